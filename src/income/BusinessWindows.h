#pragma once
// The business income windows, one per party: up to four businesses and the
// REIT-type income of the party (column 0) and of the party's new spouse
// (column 1), the figures of the qualified business income deduction, and
// the split of the business income for the tax computations. Created once at
// start-up and kept for the whole run: closing hides them, in yearly figures.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "income/BusinessItems.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Form.h"

class BusinessWindow : public Form {
  Q_OBJECT
 public:
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void ExitOut_Click();

  // Reads one column's 17 amount boxes into their items (index 0 the party,
  // 1 the new spouse); a box that holds no number leaves its item alone.
  void AssignBusinessVars(int16_t index);
  // Rewrites one column's boxes from their items (emptying the boxes that
  // hold no number and zeroing their items), totals both columns, shows the
  // totals and hands both columns' business income to PartyIncome.
  void AddBusinessVars(int16_t index);
  // Splits each person's business income into self-employment, wage and
  // short-term-and-pass-through income.
  void AssignNewVars();
  // The party's qualified business income deduction and net business loss
  // for the AGI handed over (which is only read).
  void GetBusinessDeduction(const float& agi);

  // The entry-period commands and the conversion they end with.
  void Yearly_Click();
  void Monthly_Click();
  void SemiWeekly_Click();
  void Weekly_Click();
  void BusinessTimeAdjust(BusinessPeriod to);

  // The handlers every amount box runs, given its column.
  void Amount_GotFocus(const BusinessBoxSpec& box, int16_t index);
  void Amount_KeyPress(const BusinessBoxSpec& box, int16_t index, int& keyAscii);
  void Amount_KeyUp(const BusinessBoxSpec& box, int16_t index, int& keyCode, int shift);
  // Takes a box's amount into its item; runs at every key release and at
  // every change the user makes without a key (pasting or dropping with the
  // mouse), which the next re-totalling would otherwise overwrite.
  void Amount_Store(const BusinessBoxSpec& box, int16_t index);
  void Amount_LostFocus(const BusinessBoxSpec& box, int16_t index);

  // The items of a column: 0 the party, 1 the new spouse.
  BusinessColumn& Column(int16_t index) { return index == 0 ? *links_.party : *links_.spouse; }

 protected:
  // An amount of the income windows, and a business result the tax
  // estimates take.
  using Item = double PartyIncomeBlock::*;
  using Result = float PartyIncomeBlock::*;
  // What differs between the two parties' windows besides the texts.
  struct PartyLinks {
    BusinessColumn* party;
    BusinessColumn* spouse;
    Item selfIncome, spouseSelfIncome;
    Result seIncome, spouseSEIncome;
    Item stIncome, spouseSTIncome;
    Result stPassIncome, spouseSTPassIncome;
    Item earnedIncome, spouseEarnedIncome;
    Result wageIncome, spouseWageIncome;
    Item itemizedAmt, ltIncome, spouseLTIncome;
    Result qbiDeduction, qbiLoss;
    int16_t PartyIncomeBlock::*age65;
    const std::string* filingStatus;
    bool claimant;  // the income window is Form13 (else Form14)
  };
  BusinessWindow(const QString& name, const QString& caption, std::span<const CtlSpec> design,
                 const PartyLinks& links);
  // The help command (HelpBus in the claimant's window, Bus in the other's).
  void ShowHelp();

 private:
  void PeriodCommand(BusinessPeriod period);
  Form& IncomeWindowForm();
  PartyLinks links_;
  // The period the user last chose from the window's menu: the window comes
  // up in it whenever it is shown or activated, for the whole run (a new or
  // opened case keeps it). Monthly until the user chooses.
  BusinessPeriod periodChosen_ = BusinessPeriod::Monthly;
};

class Form26 : public BusinessWindow {
  Q_OBJECT
 public:
  Form26();
  void HelpBus_Click();
  // The rule for one business, shared by both parties' deductions.
  void BusDeduction(const float& taxableIncome, const float& qualifiedIncome, const float& w2Wages,
                    const float& depreciableAssets, const std::string& filingStatus,
                    const int16_t& serviceTrade, float& deduction);
};

class Form27 : public BusinessWindow {
  Q_OBJECT
 public:
  Form27();
  void Bus_Click();
};
