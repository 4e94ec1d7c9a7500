// The express window's income commands: opening each party's income window
// prepared for the party's filing status, the state-tax entries, and
// Clear All Data.
#include <utility>

#include "calculators/Form16.h"
#include "case/CaseState.h"
#include "case/Form1.h"
#include "income/BusinessItems.h"
#include "income/BusinessWindows.h"
#include "income/IncomeGlobals.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "shell/JointColumn.h"
#include "shell/MsgBox.h"
#include "shell/UnsavedDocuments.h"

namespace {

// What differs between the two parties' income commands.
struct IncomeLaunch {
  const char* prefix;  // filing-status options and income boxes: Claim / Payer
  const char* missingStatus;
  int16_t* shifted;
  void (*shift)(int16_t direction);
  const std::string* imputed;
};

// The new spouse's column on the income windows, shown only for a joint return.
const char* const kJointReturnBoxes[] = {"Earned1", "Self1", "EarnedExempt1", "Free1", "SS1", "ST1", "PT1",
                                         "LT1", "Pension1", "PriorMaint1", "Total1", "PriorMaintPaid1",
                                         "PriorMaintPaid3"};
const char* const kJointReturnLabels[] = {"MFJLabel1", "MFJLabel2", "MFJLabel3", "MFJLabel4", "MFJLabel5", "MFJLabel6"};

QString Named(const char* prefix, const char* suffix) {
  return QString::fromLatin1(prefix) + QString::fromLatin1(suffix);
}

void LaunchIncomeWindow(Form1& f1, IncomeWindow& window, const IncomeLaunch& party) {
  bool anyStatus = false;
  for (const char* s : {"Single", "HeadHouse", "Married", "MFJ"})
    if (f1.C(Named(party.prefix, s)).Value() == 1) anyStatus = true;
  if (!anyStatus) {
    ShowMsgBox(QString::fromLatin1(party.missingStatus), 0, QStringLiteral("Entry Error"));
    return;
  }
  window.C(QStringLiteral("SSTab1")).SetTab(0);

  const bool joint = f1.C(Named(party.prefix, "MFJ")).Value() == 1;
  for (const char* b : kJointReturnBoxes) window.C(Named(party.prefix, b)).SetVisible(joint);
  for (const char* l : kJointReturnLabels) window.C(QLatin1String(l)).SetVisible(joint);

  // The flag records where the block stands, so it moves once per change of
  // filing status however often the window is opened.
  if (joint && *party.shifted == 1) {
    *party.shifted = 0;
    party.shift(2);
  } else if (!joint && *party.shifted == 0) {
    *party.shifted = 1;
    party.shift(1);
  }

  window.C(QStringLiteral("ImputeLabel")).SetVisible(*party.imputed == "Imputed");
  window.Show(true);
}

// Clear All Data: the income windows' text boxes, by the name after the
// party prefix, in the order they are emptied. Both Pension boxes of the
// other party are emptied with the claimant's second pass over them.
const char* const kIncomeBoxesToEmpty[] = {
    "Earned", "Self", "Free", "LT", "Pension", "ST", "Total", "PriorMaint", "ItemizedAmount", "ItemizedNoLimit",
    "SelfRetirementDeduct", "SelfHealthDeduct", "IRADeduct", "PriorMaintPaid", "PriorMaintPaid2", "OtherDeduct",
    "OtherCredits", "StIndus", "Dues", "PensionPay", "Retire", "NumOther", "NumOtherNot", "OtherSupport",
    "OtherChildAge", "PT", "EarnedExempt", "Earned1", "EarnedExempt1", "Self1", "Free1", "Pension1", "LT1", "PT1",
    "ST1", "PriorMaint1", "SS1", "Total1", "PriorMaintPaid1", "PriorMaintPaid3", "SS"};

void EmptyIncomeBox(IncomeWindow& w, const char* prefix, const char* suffix) {
  if (qstrcmp(suffix, "OtherChildAge") == 0) {
    for (int i = 0; i <= 4; ++i) w.C(Named(prefix, suffix), i).SetText(QString());
    return;
  }
  w.C(Named(prefix, suffix)).SetText(QString());
}

}  // namespace

// ---------------------------------------------------------------------------
// Income windows

void Form1::EnterClaimIncome_Click() {
  static const IncomeLaunch claimant = {"Claim", "Please Enter Claimant's Tax Filing Status",
                                        &ClaimIncomeShifted, &ShiftClaimIncomeColumns, &PartyIncome.ClaimImputed};
  LaunchIncomeWindow(*this, Forms::Get<Form13>(), claimant);
}

void Form1::EnterPayerIncome_Click() {
  static const IncomeLaunch other = {"Payer", "Please Enter Other Party's Tax Filing Status",
                                     &OtherIncomeShifted, &ShiftOtherIncomeColumns, &PartyIncome.OtherImputed};
  LaunchIncomeWindow(*this, Forms::Get<Form14>(), other);
}

// ---------------------------------------------------------------------------
// State tax: the combo tells whether the box holds a decimal rate or a
// yearly amount; a choice from its list discards what the box held.

void Form1::ClaimStateTaxCombo_Click() { StateTaxSwitched(0); }

void Form1::PayerStateTaxCombo_Click() { StateTaxSwitched(1); }

// A switch of the list, by any road (chosen from it, or typed or pasted in
// whole), keeps the figure the box held for the setting it leaves and shows
// the one the setting it comes to held: a rate switched away and back is
// the rate again, never $0 (once, a typed 0.05 came back as ".00"). A
// setting that held no figure yet shows its empty figure, ".00" for a rate
// and "$0" for an amount, so a rate is never read as a yearly amount. The
// same setting chosen again changes nothing.
void Form1::StateTaxSwitched(int party) {
  const QLatin1String who(party == 0 ? "Claim" : "Payer");
  const std::optional<NumberKind> setting = StateTaxBoxHolds(C(who + QStringLiteral("StateTaxCombo")).Text());
  if (!setting || *setting == stateTaxShownAs_[party]) return;
  Control& box = C(who + QStringLiteral("StateTax"));
  const QString shown = box.Text();
  const QString aside = std::exchange(stateTaxAside_[party], shown);
  stateTaxShownAs_[party] = *setting;
  box.SetText(!aside.isEmpty() ? aside : *setting == NumberKind::Rate ? QStringLiteral(".00") : QStringLiteral("$0"));
}

// ---------------------------------------------------------------------------
// Clear All Data
//
// After the user's Yes (and the declaration's, when it holds entries no
// file keeps), the whole case goes back to the fresh start: the results and
// maintenance windows go, and the worksheet, the financial declaration and
// the order summary hold nothing of the earlier case. The user's way of
// working (the calculation switches and their menus, the claimant's column,
// the maintenance tax treatment, the declarant choice, the self-support
// reserve: CaseState.h) and the settings stay. A run of assignments then gives
// the entries the values a cleared case has; the windows' own reactions to
// them (the custody layout, the income windows' option and check handlers)
// do the rest.

void Form1::Clear_Click() {
  if (!DocumentsMayGo(Leaving::ClearCase)) return;
  // Everything of the earlier case goes (its results, the worksheet, the
  // declaration, the windows' own figures); the entries below then take the
  // values a cleared case has.
  CaseState::ResetToFreshStart();

  // The express window.
  for (const char* n : {"ClaimantName", "NumChild", "MinChild", "ClaimAge", "YrsMarriage", "EdSkillScore",
                        "ClaimantPossessionSplit", "PercentOfTimeValue", "OtherPossessionSplit", "ClaimGrossInc",
                        "ClaimDependents", "ClaimDepend17", "PayGrossInc", "PayerDependents", "PayerDepend17",
                        "ChildSupport", "ClaimDayCare", "ClaimNumCare", "OtherDayCare", "OtherNumCare"})
    C(QLatin1String(n)).SetText(QString());
  // A rate of nothing, as a new copy shows it and as choosing "As Rate" writes it.
  C("ClaimStateTax").SetText(QStringLiteral(".00"));
  C("PayerStateTax").SetText(QStringLiteral(".00"));
  for (const char* n : {"ClaimSpecial", "OtherHealthCare", "OtherSpecial", "ClaimantPossession18",
                        "OtherPossession18", "ClaimHealthCare", "PayerDays", "ClaimDays", "PayerPerCent",
                        "CurrentMaintTransfer"})
    C(QLatin1String(n)).SetText(QString());
  for (int i = 0; i <= 4; ++i) C("Child", i).SetText(QString());
  // Their text only: the choice reaction (which rewrites the boxes) does not run.
  C("ClaimStateTaxCombo").SetText(QStringLiteral("As Rate"));
  C("PayerStateTaxCombo").SetText(QStringLiteral("As Rate"));
  C("CustodialOption").SetValue(1);  // runs the custody layout

  // The income windows.
  Form13& f13 = Forms::Get<Form13>();
  Form14& f14 = Forms::Get<Form14>();
  for (const char* suffix : kIncomeBoxesToEmpty) {
    EmptyIncomeBox(f13, "Claim", suffix);
    if (qstrcmp(suffix, "Pension") != 0 && qstrcmp(suffix, "Pension1") != 0) EmptyIncomeBox(f14, "Payer", suffix);
  }
  f13.C(QStringLiteral("ClaimSecFamCheck")).SetValue(0);
  f14.C(QStringLiteral("PayerSecFamCheck")).SetValue(0);
  f13.C(QStringLiteral("ClaimStandardDeduction")).SetValue(1);
  f14.C(QStringLiteral("PayerStandardDeduction")).SetValue(1);
  f13.C(QStringLiteral("ClaimEICCheck")).SetValue(0);
  f14.C(QStringLiteral("PayerEICCheck")).SetValue(0);
  for (const char* o : {"ClaimEICOne", "ClaimEICTwo", "ClaimEICThree"}) f13.C(QLatin1String(o)).SetValue(0);
  for (const char* o : {"PayerEICOne", "PayerEICTwo", "PayerEICThree"}) f14.C(QLatin1String(o)).SetValue(0);
  f13.C(QStringLiteral("ClaimantAge65")).SetValue(0);
  f14.C(QStringLiteral("OtherAge65")).SetValue(0);

  for (const char* o : {"ClaimSingle", "ClaimHeadHouse", "ClaimMarried", "ClaimMFJ", "PayerSingle",
                        "PayerHeadHouse", "PayerMarried", "PayerMFJ"})
    C(QLatin1String(o)).SetValue(0);

  // The parenting-time window, row by row, the average row last.
  Form16& f16 = Forms::Get<Form16>();
  for (int row = 0; row <= 6; ++row)
    for (const char* n : {"ClaimDays", "PayerDays", "PercentOfTimeValue", "PayerPerCent"})
      f16.C(QLatin1String(n), row).SetText(QString());

  for (int i = 0; i <= 4; ++i) C("ClaimChild", i).SetValue(0);
  for (int i = 0; i <= 4; ++i) C("OtherChild", i).SetValue(0);

  f13.C(QStringLiteral("ClaimPension")).SetText(QString());
  f13.C(QStringLiteral("ClaimPension1")).SetText(QString());
  f14.C(QStringLiteral("PayerPension")).SetText(QString());
  f14.C(QStringLiteral("PayerPension1")).SetText(QString());

  // Imputation: an empty flag counts as not imputed.
  f13.C(QStringLiteral("ImputeLabel")).SetVisible(false);
  f14.C(QStringLiteral("ImputeLabel")).SetVisible(false);
  PartyIncome.ClaimImputed.clear();
  PartyIncome.OtherImputed.clear();
  for (std::string& note : PartyIncome.ImputeNotes) note.clear();

  // The business windows, both columns (0 the party, 1 the new spouse).
  Form26& f26 = Forms::Get<Form26>();
  Form27& f27 = Forms::Get<Form27>();
  auto emptyBoxes = [&](std::initializer_list<const char*> names, int index) {
    for (const char* n : names) {
      f26.C(QLatin1String(n), index).SetText(QString());
      f27.C(QLatin1String(n), index).SetText(QString());
    }
  };
  auto untick = [&](std::initializer_list<const char*> names, int index) {
    for (const char* n : names) {
      f26.C(QLatin1String(n), index).SetValue(0);
      f27.C(QLatin1String(n), index).SetValue(0);
    }
  };
  for (int index : {0, 1}) emptyBoxes({"AWages", "BWages", "CWages", "DWages", "CPass", "DPass", "REIT"}, index);
  for (int index : {0, 1}) untick({"ATrade", "BTrade", "CTrade", "DTrade"}, index);
  for (int index : {0, 1}) emptyBoxes({"AW2", "BW2", "CW2", "DW2"}, index);
  for (int index : {0, 1}) emptyBoxes({"ACap", "BCap", "CCap", "DCap"}, index);
  for (int index : {0, 1}) emptyBoxes({"ANot", "BNot"}, index);

  // The business amounts behind the emptied boxes, and the split of the
  // business income made from them, go with the boxes: no computation
  // re-reads them before a business window is opened again, so the next
  // case would otherwise be taxed on the earlier case's S-corporation wages
  // and pass-through income.
  ClaimBus = ClaimSpouseBus = OtherBus = OtherSpouseBus = BusinessColumn{};
  PartyIncomeBlock& p = PartyIncome;
  for (float* split : {&p.ClaimSEIncome, &p.ClaimSpouseSEIncome, &p.ClaimSTPassIncome, &p.ClaimSpouseSTPassIncome,
                       &p.ClaimWageIncome, &p.ClaimSpouseWageIncome, &p.OtherSEIncome, &p.OtherSpouseSEIncome,
                       &p.OtherSTPassIncome, &p.OtherSpouseSTPassIncome, &p.OtherWageIncome,
                       &p.OtherSpouseWageIncome})
    *split = 0;
  // The cleared case is what the user starts from: nothing of it is lost
  // until something is entered.
  MarkCaseKept();
}

// Choosing "Column 1" for the claimant is confirmed, since every transfer to
// the worksheet and every printout follows it; going back asks nothing.
void Form1::FParentOption_Click() {
  if (ShowMsgBox(QStringLiteral("Are You Sure That You Want To Change The Claimant To Be Parent 1 On The WA Child "
                                "Support Worksheet?"),
                 4, QStringLiteral("Data Check")) == kMsgYes)
    return;
  C(QStringLiteral("FParentOption")).SetValue(0);
  C(QStringLiteral("MParentOption")).SetValue(1);
}
