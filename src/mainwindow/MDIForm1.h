#pragma once
#include <QPointer>
#include <cstdint>
#include <vector>

#include "platform/Form.h"

class QMdiArea;
class QMdiSubWindow;
class ChildWatcher;

// The main window: a frame whose client area hosts the worksheet (Form9),
// the financial declaration (Form12) and the order summary (Form15) as child
// windows, one shown at a time, each under its own toolbar strip:
// Picture1 the worksheet's, Picture4 the financial declaration's, Picture5
// the order summary's (shown only with the order summary, which no command
// of the program shows). Picture2 and Picture3 are empty.
//
// The window has no caption and no minimise or maximise box. Its menu bar is
// the menu bar of the child window shown.
class MDIForm1 : public Form {
  Q_OBJECT
 public:
  MDIForm1();
  ~MDIForm1() override;
  void Form_Load() override;
  // Closing the main window closes its child windows first; one that stays
  // open keeps the main window open.
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // The client area below the toolbars that holds and scrolls the child windows.
  QMdiArea* ClientArea() const { return clientArea_; }
  // Scrolls the client area by one wheel notch, the desktop's number of
  // lines of text: 0 up, 1 down; other codes do nothing.
  void ClientVScroll(int sbCode);
  // Puts a window into the client area as a child window (once); from then
  // on showing it shows the main window, and its menu bar is the main
  // window's while it is the child shown last.
  void AdoptChild(Form& child);
  // The frame of a child window in the client area, if adopted.
  QMdiSubWindow* ChildFrame(const Form& child) const;

  // The toolbar strips, one for each child window.
  enum class Toolbar { None, Worksheet, FinDec, Summary };
  // Shows the toolbar of the child window that comes up (enabled) and hides
  // the other two; None hides all three, as a preview does.
  void ShowToolbar(Toolbar shown);

  // 1 when the last worksheet calculation found no child's age or a negative
  // one, or the user chose to re-enter an age above 18; else 0.
  int16_t CalcFlag = 0;
  // 1 while an Estimate Taxes command runs: the worksheet calculation then
  // does not ask about ages above 18.
  int16_t EstimatingTaxes = 0;

  // --- The worksheet (defined with the worksheet calculation) ----------------
  // Reads every worksheet box into WSVars, the ages into ChildAges with the
  // counts, and the reserve box into SelfSupportReserve.
  void AssignWSVars();
  // Calculates the worksheet: lines 1g to 19 into WSVars and their boxes.
  void CalculateWS();
  // Empties the worksheet's boxes.
  void ClearWSEntries();

  // --- Screen data transfers -----------------------------------------------------
  // Fills the worksheet from the express window and the income windows.
  void GetDataFrom();
  // Names the first box of the income and business windows that holds what
  // it cannot take (a slip), before a Get Data takes their items; true
  // then, and the command stops before anything changes.
  [[nodiscard]] bool RefuseUnreadIncomeWindows();
  // Carries the worksheet back into the express window and the income windows
  // (for the synopsis's silent recalculation; asks nothing).
  void TransferDataTo();

  // --- The financial declaration (defined with the financial declaration) ----
  // Names the first amount box of the declaration that holds no amount (a
  // slip: "379o", "1,00") and puts the focus in it; true then, and the
  // command that asked stops before it changes anything.
  [[nodiscard]] bool RefuseUnreadFinDec();
  // Reads every amount box of the declaration into FinDecVars, once
  // RefuseUnreadFinDec has passed it; an empty box counts as 0 and shows "$".
  // A box that still holds words (but a total's, worked out again) is named
  // as RefuseNumberBox names it, nothing is read, and the answer is false.
  bool AssignFDVars();
  // Computes the declaration's totals from FinDecVars into FinDecVars and
  // their boxes.
  void CalculateFinDec();
  // Empties the declaration's boxes.
  void ClearFDEntries();

  // --- Worksheet toolbar ---------------------------------------------------------
  void Clear_Click();
  void GetDataFromCommand_Click();
  void Return_Click();
  void EstimateTaxes_Click();
  void CalculateWSCommand_Click();

  // --- Financial declaration toolbar ------------------------------------------
  void ClearFinDec_Click();
  void Testing_Click();
  void ReturnToExpress_Click();
  void EstimateTaxesFD_Click();
  void CalculateFD_Click();

  // --- Order summary toolbar ----------------------------------------------------
  // "Get Data From Worksheet": calculates the worksheet and fills the
  // summary's boxes from it and the case; when the calculation stops, the
  // worksheet comes back instead and nothing is copied.
  void GetData_Click();
  // "Clear Form": blanks the summary's boxes, choices and check boxes without
  // asking; who filed the summary stays.
  void ClearSummary_Click();
  // "Return To Worksheet".
  void ReturnSummary_Click();

 private:
  // The monthly taxes of both parties an Estimate Taxes command places.
  struct MonthlyTaxes {
    double claimIncomeTax = 0;
    double otherIncomeTax = 0;
    double claimPayroll = 0;
    double otherPayroll = 0;
  };
  // The steps both Estimate Taxes commands share: shows the notice, brings
  // the income windows up to date, checks the express entries and estimates
  // the taxes. False when an entry is refused (EstimatingTaxes is then back
  // to 0 and nothing else changes).
  bool EstimateMonthlyTaxes(const QString& notice, MonthlyTaxes& taxes);

  friend class ChildWatcher;
  void ChildShown(Form& child);
  void ChildHidden(Form& child);

  QMdiArea* clientArea_ = nullptr;
  ChildWatcher* watcher_ = nullptr;
  QObject* placer_ = nullptr;
  struct Hosted {
    QPointer<Form> form;
    QMdiSubWindow* frame;
  };
  std::vector<Hosted> children_;
  QPointer<Form> menuOwner_;
};
