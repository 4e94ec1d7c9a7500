#pragma once
// Both parties' income windows: the claimant's (Form13) and the other
// party's (Form14). Four tabs (gross income, adjustments, credits and
// deductions, worksheet deductions and second family), with a second column
// for a new spouse on a joint return. The windows hold the parties' incomes
// for the whole run: closing converts everything to yearly and hides them.
//
// The boxes hold what the user typed; PartyIncome holds what every
// computation reads. A user's edit of an amount box stores its value in the
// box's item at once; AddIncomeVars and AssignDeductVars rewrite the boxes
// from the items; AssignPopUpVars reads every box after other code filled
// them; a change of entry period rescales the periodic items.
#include <array>
#include <cstdint>
#include <optional>

#include "income/PartyIncomeBlock.h"
#include "platform/Form.h"

// The five entry periods of the income windows' "Entry Time Period" menu.
enum class IncomePeriod { Hourly, Weekly, SemiWeekly, Monthly, Yearly };

// The factor from one entry period to another (new amount = old amount x
// factor): the quotient of the period lengths in double precision. A year
// has 365 days; hourly is one hour of a 40-hour week.
double IncomePeriodFactor(IncomePeriod from, IncomePeriod to);

// An item of a periodic box brought into the period `to` by `factor`: the
// product in double precision. Brought into the yearly period, where the
// case file keeps it and every computation reads it, the item is the cents
// its box shows ("$ ###,###.#0", `CentsAsShown`): $94.47 a week is 4,925.94
// a year, never the 4,925.9355 of the bare product, so a computation before
// a save and after an open count the same figure. The other periods keep
// the product, so that opening the window (monthly) and closing it (yearly)
// gives back the yearly figure it showed, to the cent at any size: a
// 4-byte product turned $ 87,654.33 a month into $ 87,654.34 on the way to
// Yearly and back.
double InPeriod(double item, double factor, IncomePeriod to);

// What a box of the income windows holds, for the bound a value read from
// a case file must keep: an amount kept as entered (the adjustments and
// credits), an item kept yearly whatever period it was entered in (a gross
// income, a worksheet deduction, maintenance paid, second-family support),
// a figure the program adds up or gives back from the worksheet (the
// totals, the business income), or none of the amounts (counts and ages).
enum class IncomeBoxKind { Other, Entered, YearlyItem, Figure };
IncomeBoxKind IncomeBoxKindOf(const QString& box);
// The largest number such a box reads: an amount kept as entered, the largest
// amount a user types; a yearly item, the largest amount typed hourly made
// yearly; a total or the business income, the largest figure.
double IncomeBoxLargest(const QString& box);

// Which party's items a window works on.
struct PartyIncomeItems;

class IncomeWindow : public Form {
  Q_OBJECT
 public:
  // Names the first box of the window that holds what it cannot take, on
  // its tab page (any page, and the second family's boxes while it is
  // checked); true when one was named.
  bool RefuseSlips();
  // That box, unnamed; nullptr when every box holds what it takes.
  Control* FirstSlip();
  // --- Operations other windows call -------------------------------------
  // Reconciles the twenty gross boxes with their items (an empty box's item
  // is set to 0; the others show their item), totals both columns and
  // publishes the party's gross income: yearly in ClaimGrossIncome /
  // OtherGrossIncome, monthly in the express window. While a gross box holds
  // what it cannot take (a slip), nothing is reconciled or totalled.
  void AddIncomeVars();
  // Gathers the adjustments, credits, worksheet deductions and second-family
  // entries into their items and computes the AGI estimate, the adjustments,
  // the net investment income and the worksheet deductions.
  void AssignDeductVars();
  // Reads every amount box (and the second-family and credit choices) into
  // its item, after other code wrote the boxes.
  void AssignPopUpVars();
  // The entry-period commands.
  void Yearly_Click() { PeriodClick(IncomePeriod::Yearly); }
  void Monthly_Click() { PeriodClick(IncomePeriod::Monthly); }
  void SemiWeekly_Click() { PeriodClick(IncomePeriod::SemiWeekly); }
  void Weekly_Click() { PeriodClick(IncomePeriod::Weekly); }
  void Hourly_Click() { PeriodClick(IncomePeriod::Hourly); }
  // Multiplies every periodic item by IncomeTimeFactor and rewrites its box
  // (a box holding a slip keeps it for mending).
  void IncomeTimeAdjust();
  // The checked period of the window's menu (none when nothing is checked).
  std::optional<IncomePeriod> CheckedPeriod();
  // The party's gross a month as every computation counts it, the items
  // being held in `period` (the express window's monthly gross).
  double CountedMonthlyGross(IncomePeriod period) const;

  // --- Window events --------------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyPress(int& keyAscii) override;
  void ExitOut_Click();
  void SSTab1_Click();
  void Business_Click();
  // Opens the imputation window for this party.
  void Impute_Click();

  // Second-family state of the last reading and of the close checks.
  int16_t SecFamAgeCount = 0;
  int16_t SecFamOver18Count = 0;
  int16_t SecFamReEnter = 0;

  // Box events shared by every amount box, by the box's name.
  void AmountBox_KeyUp(const QString& box, int& keyCode, int shift);
  void AmountBox_KeyPress(const QString& box, int& keyAscii);
  void AmountBox_GotFocus(const QString& box);
  void AmountBox_LostFocus(const QString& box);
  // A change of a box's text made by the user (typing, pasting, dropping,
  // deleting with the mouse): double quotes become apostrophes, and an
  // amount box stores its value at once.
  void Box_UserEdit(const QString& box, int index = -1);

  // Option handlers.
  void StandardDeduction_Click();
  void ItemizedDeduction_Click();
  void EICCheck_Click();
  void SecFamCheck_Click();

  // The window's box name for a role name ("Earned" gives ClaimEarned on
  // the claimant's window and PayerEarned on the other party's).
  QString BoxName(const char* suffix) const;
  Control& Box(const char* suffix);

  // How each amount box handles its events, and its item.
  struct BoxRole;

 protected:
  IncomeWindow(bool claimant);
  bool claimant_;

 private:
  const BoxRole* RoleOf(const QString& box) const;
  void PeriodClick(IncomePeriod p);
  // Shows each column's total as the sum of its items as their boxes show
  // them, to the cent.
  void ShowTotals();
  // The items of this window's party.
  const PartyIncomeItems& Items() const;
  // Taking a box in the deduction gathering.
  void ReadBox(const char* suffix, double PartyIncomeBlock::* item);
  void ReshowBox(const char* suffix, double PartyIncomeBlock::* item);
  template <typename T>
  void CountBox(const char* suffix, T PartyIncomeBlock::* item);
  // Reads the five second-family ages and recounts them.
  void ReadSecondFamilyAges();
  bool FilesJointly();
  // Close checks; each may set SecFamReEnter.
  void AgeWarning();
  void SecondFamilyChecks();
  void SelectTab(int page);
  bool closing_ = false;
  // The period the user last chose from the window's menu: the window comes
  // up in it whenever it is shown or activated, for the whole run, whatever
  // another window's work or the window's own close turned it to (a new or
  // opened case keeps it: the items are yearly then, and the case file has
  // no period). Monthly until the user chooses.
  IncomePeriod periodChosen_ = IncomePeriod::Monthly;
};

class Form13 : public IncomeWindow {
  Q_OBJECT
 public:
  Form13();
  // Enables the controls of the shown page of any tab control, disables the
  // controls of its other pages, and moves the focus to the shown page.
  void ChangeTab(Control& tab);
  // The wage boxes' key releases, which other windows may call.
  void ClaimEarned_KeyUp(int& keyCode, int& shift);
  void ClaimEarnedExempt_KeyUp(int& keyCode, int& shift);
  void ClaimEarned1_KeyUp(int& keyCode, int& shift);
  void ClaimEarnedExempt1_KeyUp(int& keyCode, int& shift);
};

class Form14 : public IncomeWindow {
  Q_OBJECT
 public:
  Form14();
  void PayerEarned_KeyUp(int& keyCode, int& shift);
  void PayerEarnedExempt_KeyUp(int& keyCode, int& shift);
  void PayerEarned1_KeyUp(int& keyCode, int& shift);
  void PayerEarnedExempt1_KeyUp(int& keyCode, int& shift);
};

// The preparing of both income windows that every computation reading the
// income items runs first: on the claimant's window and then on the other
// party's, AddIncomeVars, Yearly_Click and AssignDeductVars. Afterwards every
// item of both windows is yearly, both windows stand on Yearly, both yearly
// gross incomes are set (and shown monthly on the express window) and the
// deductions and AGI are worked out.
void PrepareIncomes();

// A typed entry of an income or business box reaching its item at each edit
// of the user: a number the box takes is stored; a slip ("379o") leaves the
// item at what it held when the user began the edit, never at the slip's
// first digits. SettleTypedAmount begins a new edit (the box came to the
// focus, or the program rewrote it from its item).
void StoreTypedAmount(const class Control& box, double& item);
void SettleTypedAmount(const class Control& box);
