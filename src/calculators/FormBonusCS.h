#pragma once
#include <QString>

#include "platform/Form.h"

// The child support bonus calculator "Bonus Calculator": the share of the
// other party's average yearly bonus that moves to the claimant as child
// support. The bonus is added to the other party's wages for one child
// support run, and the case is put back.
class FormBonusCS : public Form {
  Q_OBJECT
 public:
  FormBonusCS();

  // The results window's "Run A Bonus Calculation": fits the window on its
  // first load and shows it modeless; an open window keeps its entry.
  static void Open();

  void ButtonPlus1_Click();  // "Calculate Transfer"
  void ButtonPlus2_Click();  // "About This Calculator"
  void PrintTest_Click();    // "Print This Calculation"

  // The last successful calculation (all 0 until one), as printed.
  float CSWithoutBonus = 0;
  float CSWithBonus = 0;
  float CSDifference = 0;
  double SavedMaintTransfer = 0;
  QString SavedPayerEarned;
  float AverageBonus = 0;
  float TransferShare = 0;

  // The report's body lines, from the variables above.
  std::vector<QString> ReportBody() const;
};
