#pragma once
// Start-up: settings defaults, the splash window and the windows that hold the case.
#include <QString>

#include "platform/Form.h"

// Runs before any window is visible. Returns false when the program must end
// (the screen is too small); otherwise the splash window waits for the user.
bool Main();
void LayoutStartupForms();
void LayoutFinDecForm();
void LayoutWorksheetForm();

// Makes the printer dialog's "print to file" propose a PDF file in the data
// folder named by the case (the claimant's name, as a saved case is) and the
// document: "Smith - Worksheet.pdf". Main() installs it.
void InstallPrintFileProposal();

// Closes every window and ends the program.
void EndProgram();

// How long the splash window is given to paint (milliseconds); benchmarks set 0.
extern int StartupPaintPauseMs;

// True when the screen is the 640 by 480 pixel screen with large fonts, on
// which the windows cannot be laid out.
bool IsLargeFont640Screen();

class frmSplash : public Form {
  Q_OBJECT
 public:
  frmSplash();
  void Command3_Click();
  void Command1_Click();
  void ChkVer_Click();
};
