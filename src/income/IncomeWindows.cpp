#include "income/IncomeWindows.h"

#include <QLabel>
#include <QLineEdit>

#include "case/CaseFileCodec.h"
#include "case/Form1.h"
#include "case/ReEnterQuestions.h"
#include "income/BusinessWindows.h"
#include "income/Form11.h"
#include "income/IncomeDesign.h"
#include "income/MonthlyIncome.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "platform/Settings.h"
#include "platform/ShownCents.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "shell/TabColour.h"
#include "shell/SettingNames.h"

// ---------------------------------------------------------------------------
// Entry periods

double IncomePeriodFactor(IncomePeriod from, IncomePeriod to) {
  // Rows: old period; columns: new period; both in the order Hourly, Weekly,
  // SemiWeekly, Monthly, Yearly. A month is 365/12 days, so a week is 84/365
  // of a month and two weeks 168/365 of one.
  static constexpr double kFactors[5][5] = {
      {1, 40, 80, 365.0 / 84 * 40, 365.0 / 7 * 40},
      {1.0 / 40, 1, 2, 365.0 / 84, 365.0 / 7},
      {1.0 / 80, 1.0 / 2, 1, 365.0 / 168, 365.0 / 14},
      {84.0 / 14600, 84.0 / 365, 168.0 / 365, 1, 12},
      {7.0 / 14600, 7.0 / 365, 14.0 / 365, 1.0 / 12, 1},
  };
  return kFactors[static_cast<int>(from)][static_cast<int>(to)];
}

double InPeriod(double item, double factor, IncomePeriod to) {
  const double converted = item * factor;
  if (to != IncomePeriod::Yearly || factor == 1.0) return converted;
  return CentsAsShown(converted);
}

namespace {

struct PeriodItem {
  IncomePeriod period;
  const char* menu;
  const char* label;
};
// In the order the re-totalling tests the menu.
const PeriodItem kPeriods[] = {
    {IncomePeriod::Yearly, "Yearly", "YEARLY"},
    {IncomePeriod::Monthly, "Monthly", "MONTHLY"},
    {IncomePeriod::SemiWeekly, "SemiWeekly", "SEMIWEEKLY"},
    {IncomePeriod::Weekly, "Weekly", "WEEKLY"},
    {IncomePeriod::Hourly, "Hourly", "HOURLY"},
};

const PeriodItem& PeriodInfo(IncomePeriod p) {
  for (const PeriodItem& i : kPeriods)
    if (i.period == p) return i;
  return kPeriods[0];
}

// A deduction, adjustment or credit as the deduction gathering shows it:
// whole dollars ("$ 1,500") when it has no cents, otherwise with the cents it
// counts ("$ 3,924.36"), so the box, the case file that keeps its text and
// every computation hold one figure. (Shown in whole dollars, 3,924.36 was
// counted until the case was saved and then opened as 3,924.)
QString DeductionText(double amount) {
  const double cents = CentsAsShown(amount);
  return AmountBoxText(amount, RoundWhole(cents) == cents);
}

// A control of the express window, when it has one of that name.
Control* ExpressControl(const char* name) { return Forms::Get<Form1>().Find(QString::fromLatin1(name)); }

}  // namespace

// The items of one party, so that both windows share one set of procedures.
struct PartyIncomeItems {
  using F = double PartyIncomeBlock::*;
  using Count = float PartyIncomeBlock::*;
  using I = int16_t PartyIncomeBlock::*;
  // Gross income, the party's and the new spouse's, with the column totals.
  F earned, earnedExempt, self, st, ss, lt, pension, pt, priorMaint, free, total;
  F sEarned, sEarnedExempt, sSelf, sSt, sSs, sLt, sPension, sPt, sPriorMaint, sFree, sTotal;
  F gross;
  // Adjustments, deductions and credits.
  F itemized, ira, otherDeduct, seRetire, seHealth, otherCredits;
  F maintPaidOld, maintPaidNew, sMaintPaidOld, sMaintPaidNew;
  F agiAdjust, fedAGI, niiBase, reservedTaxAmt;
  I age65, reservedTaxCount;
  // Worksheet deductions.
  F stIndus, dues, pensionPay, retire, wsDeductions;
  // Second family and earned income credit.
  Count secFamInHome, secFamNotInHome;
  F secFamSupport;
  std::array<std::optional<double>, 5> PartyIncomeBlock::* secFamAges;
  I secFamUnder12, secFam12Plus, eicChildren;
};

namespace {

using B = PartyIncomeBlock;
const PartyIncomeItems kClaimItems = {
    &B::ClaimEarnedIncome, &B::ClaimEarnedExemptIncome, &B::ClaimSelfIncome, &B::ClaimSTIncome,
    &B::ClaimSSIncome, &B::ClaimLTIncome, &B::ClaimPensionIncome, &B::ClaimPTIncome,
    &B::ClaimPriorMaintIncome, &B::ClaimFreeIncome, &B::ClaimTotalIncome,
    &B::ClaimSpouseEarnedIncome, &B::ClaimSpouseEarnedExemptIncome, &B::ClaimSpouseSelfIncome,
    &B::ClaimSpouseSTIncome, &B::ClaimSpouseSSIncome, &B::ClaimSpouseLTIncome, &B::ClaimSpousePensionIncome,
    &B::ClaimSpousePTIncome, &B::ClaimSpousePriorMaintIncome, &B::ClaimSpouseFreeIncome,
    &B::ClaimSpouseTotalIncome,
    &B::ClaimGrossIncome,
    &B::ClaimItemizedAmt, &B::ClaimIRAAmt, &B::ClaimOtherDeductAmt, &B::ClaimSERetireAmt, &B::ClaimSEHealthAmt,
    &B::ClaimOtherCreditsAmt,
    &B::ClaimMaintPaidOld, &B::ClaimMaintPaidNew, &B::ClaimSpouseMaintPaidOld, &B::ClaimSpouseMaintPaidNew,
    &B::ClaimAGIAdjust, &B::ClaimFedAGI, &B::ClaimNIIBase, &B::ClaimReservedTaxAmt,
    &B::ClaimAge65, &B::ClaimReservedTaxCount,
    &B::ClaimStIndusAmt, &B::ClaimDuesAmt, &B::ClaimPensionPayAmt, &B::ClaimRetireAmt, &B::ClaimWSDeductions,
    &B::ClaimSecFamInHome, &B::ClaimSecFamNotInHome, &B::ClaimSecFamSupport,
    &B::ClaimSecFamAges,
    &B::ClaimSecFamUnder12, &B::ClaimSecFam12Plus, &B::ClaimEICChildren,
};
const PartyIncomeItems kOtherItems = {
    &B::OtherEarnedIncome, &B::OtherEarnedExemptIncome, &B::OtherSelfIncome, &B::OtherSTIncome,
    &B::OtherSSIncome, &B::OtherLTIncome, &B::OtherPensionIncome, &B::OtherPTIncome,
    &B::OtherPriorMaintIncome, &B::OtherFreeIncome, &B::OtherTotalIncome,
    &B::OtherSpouseEarnedIncome, &B::OtherSpouseEarnedExemptIncome, &B::OtherSpouseSelfIncome,
    &B::OtherSpouseSTIncome, &B::OtherSpouseSSIncome, &B::OtherSpouseLTIncome, &B::OtherSpousePensionIncome,
    &B::OtherSpousePTIncome, &B::OtherSpousePriorMaintIncome, &B::OtherSpouseFreeIncome,
    &B::OtherSpouseTotalIncome,
    &B::OtherGrossIncome,
    &B::OtherItemizedAmt, &B::OtherIRAAmt, &B::OtherOtherDeductAmt, &B::OtherSERetireAmt, &B::OtherSEHealthAmt,
    &B::OtherOtherCreditsAmt,
    &B::OtherMaintPaidOld, &B::OtherMaintPaidNew, &B::OtherSpouseMaintPaidOld, &B::OtherSpouseMaintPaidNew,
    &B::OtherAGIAdjust, &B::OtherFedAGI, &B::OtherNIIBase, &B::OtherReservedTaxAmt,
    &B::OtherAge65, &B::OtherReservedTaxCount,
    &B::OtherStIndusAmt, &B::OtherDuesAmt, &B::OtherPensionPayAmt, &B::OtherRetireAmt, &B::OtherWSDeductions,
    &B::OtherSecFamInHome, &B::OtherSecFamNotInHome, &B::OtherSecFamSupport,
    &B::OtherSecFamAges,
    &B::OtherSecFamUnder12, &B::OtherSecFam12Plus, &B::OtherEICChildren,
};

// What an amount box does with its events.
enum class Role {
  Gross,          // stores on key release and edit, Enter re-totals and moves down, leaving re-totals
  Ira,            // stores, Enter moves to the other adjustments box
  Stored,         // stores, Enter does nothing
  SecFamSupport,  // stores, Enter keeps its default treatment
  CaretOnly,      // read by the deduction gathering only
  Total,          // shows a column total
};

bool Stores(Role r) { return r == Role::Gross || r == Role::Ira || r == Role::Stored || r == Role::SecFamSupport; }

}  // namespace

// Every amount box of the window, by its name without the party prefix.
struct IncomeWindow::BoxRole {
  const char* suffix;
  Role role;
  PartyIncomeItems::F PartyIncomeItems::* item;
  const char* next;  // the box Enter moves to
  bool periodic;     // held in the entry period and converted with it
};

namespace {

using P = PartyIncomeItems;

// Gross boxes in the order of the Enter chain, then the rest.
const IncomeWindow::BoxRole kBoxRoles[] = {
    {"Earned", Role::Gross, &P::earned, "EarnedExempt", true},
    {"EarnedExempt", Role::Gross, &P::earnedExempt, "Self", true},
    {"Self", Role::Gross, &P::self, "ST", true},
    {"ST", Role::Gross, &P::st, "LT", true},
    {"LT", Role::Gross, &P::lt, "PT", true},
    {"PT", Role::Gross, &P::pt, "Pension", true},
    {"Pension", Role::Gross, &P::pension, "Free", true},
    {"Free", Role::Gross, &P::free, "PriorMaint", true},
    {"PriorMaint", Role::Gross, &P::priorMaint, "SS", true},
    {"SS", Role::Gross, &P::ss, "Total", true},
    {"Total", Role::Total, &P::total, nullptr, true},
    {"Earned1", Role::Gross, &P::sEarned, "EarnedExempt1", true},
    {"EarnedExempt1", Role::Gross, &P::sEarnedExempt, "Self1", true},
    {"Self1", Role::Gross, &P::sSelf, "ST1", true},
    {"ST1", Role::Gross, &P::sSt, "LT1", true},
    {"LT1", Role::Gross, &P::sLt, "PT1", true},
    {"PT1", Role::Gross, &P::sPt, "Pension1", true},
    {"Pension1", Role::Gross, &P::sPension, "Free1", true},
    {"Free1", Role::Gross, &P::sFree, "PriorMaint1", true},
    {"PriorMaint1", Role::Gross, &P::sPriorMaint, "SS1", true},
    {"SS1", Role::Gross, &P::sSs, "Total1", true},
    {"Total1", Role::Total, &P::sTotal, nullptr, true},
    {"IRADeduct", Role::Ira, &P::ira, "OtherDeduct", false},
    {"OtherDeduct", Role::Stored, &P::otherDeduct, nullptr, false},
    {"SelfRetirementDeduct", Role::CaretOnly, &P::seRetire, nullptr, false},
    {"SelfHealthDeduct", Role::CaretOnly, &P::seHealth, nullptr, false},
    {"ItemizedAmount", Role::CaretOnly, &P::itemized, nullptr, false},
    {"OtherCredits", Role::CaretOnly, &P::otherCredits, nullptr, false},
    {"StIndus", Role::Stored, &P::stIndus, nullptr, true},
    {"Dues", Role::Stored, &P::dues, nullptr, true},
    {"PensionPay", Role::Stored, &P::pensionPay, nullptr, true},
    {"Retire", Role::Stored, &P::retire, nullptr, true},
    {"PriorMaintPaid", Role::Stored, &P::maintPaidOld, nullptr, true},
    {"PriorMaintPaid1", Role::Stored, &P::sMaintPaidOld, nullptr, true},
    {"PriorMaintPaid2", Role::Stored, &P::maintPaidNew, nullptr, true},
    {"PriorMaintPaid3", Role::Stored, &P::sMaintPaidNew, nullptr, true},
    {"OtherSupport", Role::SecFamSupport, &P::secFamSupport, nullptr, true},
};
}  // namespace

IncomeBoxKind IncomeBoxKindOf(const QString& box) {
  QStringView suffix(box);
  if (suffix.startsWith(u"Claim")) suffix = suffix.mid(5);
  else if (suffix.startsWith(u"Payer")) suffix = suffix.mid(5);
  else return IncomeBoxKind::Other;
  for (const IncomeWindow::BoxRole& r : kBoxRoles) {
    if (suffix.compare(QLatin1String(r.suffix), Qt::CaseInsensitive) != 0) continue;
    // The worksheet gives the business income back as its line 1c less its
    // line 2g: the one item a round of transfers can take past a yearly item.
    if (r.role == Role::Total || suffix.compare(u"Self", Qt::CaseInsensitive) == 0) return IncomeBoxKind::Figure;
    return r.periodic ? IncomeBoxKind::YearlyItem : IncomeBoxKind::Entered;
  }
  return IncomeBoxKind::Other;
}

double IncomeBoxLargest(const QString& box) {
  switch (IncomeBoxKindOf(box)) {
    case IncomeBoxKind::Entered: return kLargestAmount;
    case IncomeBoxKind::YearlyItem: return kLargestYearlyItem;
    case IncomeBoxKind::Figure:
    case IncomeBoxKind::Other: break;
  }
  return kLargestFigure;
}

// ---------------------------------------------------------------------------
// Typed entries

namespace {
// The item a box stood for when the user began the edit in progress.
const char* const kEditBase = "paxIncomeEditBase";
}  // namespace

void StoreTypedAmount(const Control& box, double& item) {
  QWidget* w = box.widget();
  if (w && !w->property(kEditBase).isValid()) w->setProperty(kEditBase, item);
  // An emptied box is no amount yet: the re-total or the gathering that
  // reads it sets its item to 0.
  if (NumberBoxBlank(box)) return;
  if (const std::optional<double> v = ReadNumberBox(box).value) item = *v;
  else if (w) item = w->property(kEditBase).toDouble();
}

void SettleTypedAmount(const Control& box) {
  if (QWidget* w = box.widget()) w->setProperty(kEditBase, QVariant());
}

// ---------------------------------------------------------------------------
// Construction

IncomeWindow::IncomeWindow(bool claimant)
    : Form(claimant ? QStringLiteral("Form13") : QStringLiteral("Form14"),
           claimant ? QStringLiteral("Claimant's Income") : QStringLiteral("Other Party's Income"),
           kIncomeWindowWidth, kIncomeWindowHeight, IncomeWindowDesign(claimant)),
      claimant_(claimant) {
  KeyPreview = true;

  for (const char* p : {"Yearly", "Monthly", "SemiWeekly", "Weekly", "Hourly"}) {
    const QString menu = QString::fromLatin1(p);
    // The user's switch converts every periodic box: one holding a slip is
    // named first and nothing is converted.
    C(menu).Click = [this, menu] {
      if (RefuseSlips()) return;
      for (const PeriodItem& i : kPeriods)
        if (menu == QLatin1String(i.menu)) {
          PeriodClick(i.period);
          periodChosen_ = i.period;
        }
    };
  }
  C(QStringLiteral("Impute")).Click = [this] { Impute_Click(); };
  C(QStringLiteral("ExitOut")).Click = [this] { ExitOut_Click(); };
  C(QStringLiteral("SSTab1")).Click = [this] { SSTab1_Click(); };
  C(QStringLiteral("Business")).Click = [this] { Business_Click(); };
  Box("StandardDeduction").Click = [this] { StandardDeduction_Click(); };
  Box("ItemizedDeduction").Click = [this] { ItemizedDeduction_Click(); };
  Box("EICCheck").Click = [this] { EICCheck_Click(); };
  Box("SecFamCheck").Click = [this] { SecFamCheck_Click(); };

  for (const BoxRole& r : kBoxRoles) {
    const QString name = BoxName(r.suffix);
    Control& c = C(name);
    if (Stores(r.role)) c.KeyUp = [this, name](int& code, int shift) { AmountBox_KeyUp(name, code, shift); };
    if (r.role == Role::Gross || r.role == Role::Ira || r.role == Role::Stored)
      c.KeyPress = [this, name](int& k) { AmountBox_KeyPress(name, k); };
    if (r.role == Role::Gross) c.LostFocus = [this, name] { AmountBox_LostFocus(name); };
    if (r.role != Role::Total) {
      c.GotFocus = [this, name] { AmountBox_GotFocus(name); };
    } else if (QWidget* w = c.widget()) {
      w->setFocusPolicy(Qt::ClickFocus);  // out of the Tab order; Enter may still reach it
    }
  }
  // Every change the user makes to a box's text, also without a key
  // (pasting, dropping, deleting with the mouse).
  for (const auto& cp : Controls()) {
    if (!cp->IsAmountBox()) continue;
    const QString name = cp->Name();
    const int index = cp->Index();
    cp->AmountEdit = [this, name, index] { Box_UserEdit(name, index); };
  }
  // Tab goes as the window is drawn (its design's order): row by row, the
  // party's box and then the new spouse's beside it; Enter goes down a
  // column.
  // The row captions run their dots up to the box and are clipped there.
  for (const char* n : IncomeDottedCaptions(claimant))
    if (auto* l = qobject_cast<QLabel*>(C(QString::fromLatin1(n)).widget())) l->setWordWrap(false);
}

Form13::Form13() : IncomeWindow(true) {}
Form14::Form14() : IncomeWindow(false) {}

QString IncomeWindow::BoxName(const char* suffix) const {
  return (claimant_ ? QStringLiteral("Claim") : QStringLiteral("Payer")) + QString::fromLatin1(suffix);
}

Control& IncomeWindow::Box(const char* suffix) { return C(BoxName(suffix)); }

const PartyIncomeItems& IncomeWindow::Items() const { return claimant_ ? kClaimItems : kOtherItems; }

const IncomeWindow::BoxRole* IncomeWindow::RoleOf(const QString& box) const {
  for (const BoxRole& r : kBoxRoles)
    if (BoxName(r.suffix).compare(box, Qt::CaseInsensitive) == 0) return &r;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Gross income totalling

void IncomeWindow::AddIncomeVars() {
  const PartyIncomeItems& it = Items();
  PartyIncomeBlock& p = PartyIncome;
  // A slip in a gross box ("379o", "abc") is no amount: the box keeps it
  // for mending and nothing is totalled from the window until it is mended.
  // (The written behaviour emptied such a box and counted it as 0, which
  // changed the money without a word.) Leaving the box, the close or the
  // next computation names it.
  for (const BoxRole& r : kBoxRoles)
    if (r.role == Role::Gross && !ReadNumberBox(Box(r.suffix)).value) return;
  for (const BoxRole& r : kBoxRoles) {
    if (r.role != Role::Gross) continue;
    Control& box = Box(r.suffix);
    double& item = p.*(it.*r.item);
    SettleTypedAmount(box);
    if (!NumberBoxBlank(box)) {
      box.SetText(AmountBoxText(item));  // the item wins over the text
    } else {
      box.SetText(QString());
      item = 0;
    }
  }
  p.*it.total = p.*it.earned + p.*it.earnedExempt + p.*it.self + p.*it.st + p.*it.ss + p.*it.pt + p.*it.lt +
                p.*it.pension + p.*it.free + p.*it.priorMaint;
  p.*it.sTotal = p.*it.sEarned + p.*it.sEarnedExempt + p.*it.sSelf + p.*it.sSt + p.*it.sSs + p.*it.sPt +
                 p.*it.sLt + p.*it.sPension + p.*it.sFree + p.*it.sPriorMaint;
  ShowTotals();

  const std::optional<IncomePeriod> period = CheckedPeriod();
  if (!period) return;
  // The gross income: the total as the gross counts it (no FICA-only pay
  // for an imputed income).
  const double total = CountedTotalIncome(p, claimant_);
  const double t = total;
  double yearly = 0;
  switch (*period) {
    case IncomePeriod::Yearly: yearly = t; break;
    case IncomePeriod::Monthly: yearly = t * 12; break;
    case IncomePeriod::SemiWeekly: yearly = t * 365 / 14; break;
    case IncomePeriod::Weekly: yearly = t * 365 / 7; break;
    case IncomePeriod::Hourly: yearly = t * 365 / 7 * 40; break;
  }
  p.*it.gross = *period == IncomePeriod::Yearly ? total : yearly;
  if (Control* gross = ExpressControl(claimant_ ? "ClaimGrossInc" : "PayGrossInc"))
    gross->SetText(AmountBoxText(CountedMonthlyGross(*period), true));
}

// The gross a month that every computation counts once the window keeps its
// items yearly (as its close and every computation make them): each item
// made yearly as a change of period makes it, then counted as worksheet
// line 1g counts it.
double IncomeWindow::CountedMonthlyGross(IncomePeriod period) const {
  PartyIncomeBlock yearly = PartyIncome;
  const PartyIncomeItems& it = Items();
  const double factor = IncomePeriodFactor(period, IncomePeriod::Yearly);
  for (const BoxRole& r : kBoxRoles)
    if (r.role == Role::Gross) yearly.*(it.*r.item) = InPeriod(yearly.*(it.*r.item), factor, IncomePeriod::Yearly);
  return MonthlyIncomeOf(yearly, claimant_).ItemsGross();
}

// ---------------------------------------------------------------------------
// Deductions, credits and adjusted gross income

void IncomeWindow::ReadBox(const char* suffix, double PartyIncomeBlock::* item) {
  Control& box = Box(suffix);
  double& v = PartyIncome.*item;
  const TypedNumber read = ReadNumberBox(box);
  if (!read.value) return;  // a slip stays for mending; the item keeps the last amount taken
  SettleTypedAmount(box);
  if (NumberBoxBlank(box)) {
    box.SetText(QStringLiteral("$"));
    v = 0;
  } else {
    v = *read.value;
    box.SetText(DeductionText(v));
  }
}

void IncomeWindow::ReshowBox(const char* suffix, double PartyIncomeBlock::* item) {
  Control& box = Box(suffix);
  double& v = PartyIncome.*item;
  if (!ReadNumberBox(box).value) return;  // a slip stays for mending
  SettleTypedAmount(box);
  if (NumberBoxBlank(box)) {
    box.SetText(QStringLiteral("$"));
    v = 0;
  } else {
    box.SetText(DeductionText(v));
  }
}

template <typename T>
void IncomeWindow::CountBox(const char* suffix, T PartyIncomeBlock::* item) {
  if (const auto value = ReadNumberBox(Box(suffix)).value) PartyIncome.*item = static_cast<T>(*value);
}

void IncomeWindow::ReadSecondFamilyAges() {
  const PartyIncomeItems& it = Items();
  PartyIncomeBlock& p = PartyIncome;
  SecFamAgeCount = 0;
  p.*it.secFamUnder12 = 0;
  p.*it.secFam12Plus = 0;
  SecFamOver18Count = 0;
  auto& ages = p.*it.secFamAges;
  for (int i = 0; i < 5; ++i) {
    Control& box = C(BoxName("OtherChildAge"), i);
    // An empty box holds no age. A slip ("1o", "-2") stays for mending and
    // the age keeps what it was (the computations name the box first).
    const auto typed = ReadNumberBox(box).value;
    if (typed && NumberBoxBlank(box)) {
      box.SetText(QString());
      ages[i].reset();
    } else if (typed) {
      ages[i] = *typed;
    }
    if (!ages[i]) continue;
    const double* age = &*ages[i];
    if (*age >= 0 && *age < 12) {
      ++SecFamAgeCount;
      ++(p.*it.secFamUnder12);
    } else if (*age >= 12) {
      ++SecFamAgeCount;
      ++(p.*it.secFam12Plus);
    }
    if (*age > 18) ++SecFamOver18Count;
  }
}

bool IncomeWindow::FilesJointly() {
  const Control* mfj = ExpressControl(claimant_ ? "ClaimMFJ" : "PayerMFJ");
  return mfj && mfj->Value() != 0;
}

void IncomeWindow::AssignDeductVars() {
  const PartyIncomeItems& it = Items();
  PartyIncomeBlock& p = PartyIncome;

  ReadBox("ItemizedAmount", it.itemized);
  p.*it.reservedTaxAmt = 0;
  if (Box("StandardDeduction").Value()) p.*it.itemized = 0;
  p.*it.reservedTaxCount = 0;

  ReshowBox("PriorMaintPaid", it.maintPaidOld);
  ReshowBox("PriorMaintPaid2", it.maintPaidNew);
  ReshowBox("PriorMaintPaid1", it.sMaintPaidOld);
  ReshowBox("PriorMaintPaid3", it.sMaintPaidNew);

  ReadBox("IRADeduct", it.ira);
  ReadBox("OtherDeduct", it.otherDeduct);
  ReadBox("SelfRetirementDeduct", it.seRetire);
  ReadBox("SelfHealthDeduct", it.seHealth);
  // The self-employed deductions need business profit: none without it,
  // and none with a business loss either.
  if (p.*it.self <= 0) {
    p.*it.seRetire = 0;
    p.*it.seHealth = 0;
  }
  ReadBox("OtherCredits", it.otherCredits);

  ReshowBox("StIndus", it.stIndus);
  ReshowBox("Dues", it.dues);
  ReshowBox("PensionPay", it.pensionPay);
  ReshowBox("Retire", it.retire);

  if (Box("SecFamCheck").Value() == 1) {
    CountBox("NumOther", it.secFamInHome);
    CountBox("NumOtherNot", it.secFamNotInHome);
    ReshowBox("OtherSupport", it.secFamSupport);
    ReadSecondFamilyAges();
  } else {
    p.*it.secFamInHome = 0;
    p.*it.secFamSupport = 0;
    p.*it.secFamNotInHome = 0;
  }

  if (Box("EICCheck").Value() == 1) {
    int16_t n = 0;
    if (Box("EICNone").Value()) n = 0;
    else if (Box("EICOne").Value()) n = 1;
    else if (Box("EICTwo").Value()) n = 2;
    else if (Box("EICThree").Value()) n = 3;
    p.*it.eicChildren = n;
  }

  const bool joint = FilesJointly();
  double adjust = static_cast<double>(p.*it.otherDeduct) + p.*it.ira + p.*it.seRetire + p.*it.seHealth +
                  p.*it.maintPaidOld;
  if (joint) adjust += p.*it.sMaintPaidOld;
  p.*it.agiAdjust = adjust;

  double agi = static_cast<double>(p.*it.total) - p.*it.free - p.*it.earnedExempt;
  if (joint) agi = agi + p.*it.sTotal - p.*it.sFree - p.*it.sEarnedExempt;
  p.*it.fedAGI = agi - p.*it.agiAdjust;

  double nii = static_cast<double>(p.*it.lt) + p.*it.st + p.*it.pt;
  if (joint) nii = nii + p.*it.sSt + p.*it.sLt + p.*it.sPt;
  p.*it.niiBase = nii;

  p.*it.wsDeductions =
      p.*it.dues + p.*it.stIndus + p.*it.pensionPay + p.*it.retire + p.*it.maintPaidOld + p.*it.maintPaidNew;

  p.*it.age65 = C(claimant_ ? QStringLiteral("ClaimantAge65") : QStringLiteral("OtherAge65")).Value() == 1 ? -1 : 0;
}

void IncomeWindow::StandardDeduction_Click() {
  Control& amount = Box("ItemizedAmount");
  amount.SetLocked(true);
  amount.SetVisible(false);
  amount.SetText(QString());
  Box("ItemizedNoLimit").SetText(QString());
  C(QStringLiteral("Label1")).SetVisible(false);
  C(QStringLiteral("Label2")).SetVisible(false);
  C(claimant_ ? QStringLiteral("ClaimantAge65") : QStringLiteral("OtherAge65")).SetVisible(true);
}

void IncomeWindow::ItemizedDeduction_Click() {
  Control& amount = Box("ItemizedAmount");
  amount.SetLocked(false);
  amount.SetVisible(true);
  C(QStringLiteral("Label1")).SetVisible(true);
  C(QStringLiteral("Label2")).SetVisible(true);
  Control& age = C(claimant_ ? QStringLiteral("ClaimantAge65") : QStringLiteral("OtherAge65"));
  age.SetValue(0);
  age.SetVisible(false);
}

void IncomeWindow::EICCheck_Click() {
  const bool on = Box("EICCheck").Value() == 1;
  for (const char* o : {"EICNone", "EICOne", "EICTwo", "EICThree"}) Box(o).SetVisible(on);
}

void IncomeWindow::SecFamCheck_Click() {
  C(QStringLiteral("OtherChildPicture")).SetVisible(Box("SecFamCheck").Value() == 1);
}

// ---------------------------------------------------------------------------
// Entry periods

std::optional<IncomePeriod> IncomeWindow::CheckedPeriod() {
  for (const PeriodItem& i : kPeriods)
    if (C(QString::fromLatin1(i.menu)).Checked()) return i.period;
  return std::nullopt;
}

void IncomeWindow::PeriodClick(IncomePeriod p) {
  AddIncomeVars();
  AssignDeductVars();
  const PeriodItem& to = PeriodInfo(p);
  Control& item = C(QString::fromLatin1(to.menu));
  if (item.Checked()) {
    PartyIncome.IncomeTimeFactor = 1;
  } else {
    const std::optional<IncomePeriod> old = CheckedPeriod();
    if (old) C(QString::fromLatin1(PeriodInfo(*old).menu)).SetChecked(false);
    PartyIncome.IncomeTimeFactor = old ? IncomePeriodFactor(*old, p) : 1.0;
    item.SetChecked(true);
    C(QStringLiteral("TimeLabel")).SetCaption(QString::fromLatin1(to.label));
    C(QStringLiteral("TimeLabel2")).SetCaption(QString::fromLatin1(to.label));
  }
  IncomeTimeAdjust();
}

void PrepareIncomes() {
  const auto prepare = [](IncomeWindow& w) {
    w.AddIncomeVars();
    w.Yearly_Click();
    w.AssignDeductVars();
  };
  prepare(Forms::Get<Form13>());
  prepare(Forms::Get<Form14>());
}

void IncomeWindow::IncomeTimeAdjust() {
  const PartyIncomeItems& it = Items();
  PartyIncomeBlock& p = PartyIncome;
  const double factor = PartyIncome.IncomeTimeFactor;
  const IncomePeriod to = CheckedPeriod().value_or(IncomePeriod::Monthly);
  for (const BoxRole& r : kBoxRoles)
    if (r.periodic) p.*(it.*r.item) = InPeriod(p.*(it.*r.item), factor, to);
  // No box shows it, and every reader works it out again first.
  p.*it.fedAGI *= factor;
  for (const BoxRole& r : kBoxRoles) {
    if (!r.periodic || r.role == Role::Total) continue;
    Control& box = Box(r.suffix);
    // The item's edit begins afresh in the new period; a slip stays as typed.
    SettleTypedAmount(box);
    if (ReadNumberBox(box).value) box.SetText(AmountBoxText(p.*(it.*r.item)));
  }
  ShowTotals();
}

// Outside the yearly period an item keeps the fractions of a cent its
// conversion gives, which its box rounds away: the total of those fractions
// showed a cent more than the boxes above it (9,619.3525 and 212,476.5225
// a month show 9,619.35 and 212,476.52, their total 222,095.875 showed
// 222,095.88). The item total the computations read stays as it is: made
// yearly, every item is the cents its box shows again.
void IncomeWindow::ShowTotals() {
  const PartyIncomeItems& it = Items();
  for (const bool spouse : {false, true}) {
    double shown = 0;
    for (const BoxRole& r : kBoxRoles)
      if (r.role == Role::Gross && QByteArray(r.suffix).endsWith('1') == spouse)
        shown += CentsAsShown(PartyIncome.*(it.*r.item));
    Box(spouse ? "Total1" : "Total").SetText(AmountBoxText(shown));
  }
}

// ---------------------------------------------------------------------------
// Entry boxes

void IncomeWindow::Box_UserEdit(const QString& box, int index) {
  Control& c = C(box, index);
  // A pasted or dropped double quote becomes an apostrophe, as a typed one
  // does: the case file keeps these texts inside double quotes.
  const QString text = c.Text();
  if (text.contains(QLatin1Char('"'))) {
    const int caret = c.SelStart();
    c.SetText(QString(text).replace(QLatin1Char('"'), QLatin1Char('\'')));
    c.SetSelStart(caret);
  }
  const BoxRole* r = index < 0 ? RoleOf(box) : nullptr;
  if (!r || !Stores(r->role)) return;
  StoreTypedAmount(c, PartyIncome.*(Items().*r->item));
}

void IncomeWindow::AmountBox_KeyUp(const QString& box, int& keyCode, int /*shift*/) {
  const BoxRole* r = RoleOf(box);
  if (!r || !Stores(r->role)) return;
  StoreTypedAmount(C(box), PartyIncome.*(Items().*r->item));
  if (keyCode != Key::Return) return;
  if (r->role == Role::Gross) {
    AddIncomeVars();
    Box(r->next).SetFocus();
  } else if (r->role == Role::Ira) {
    Box(r->next).SetFocus();
  }
}

void IncomeWindow::AmountBox_KeyPress(const QString& /*box*/, int& keyAscii) {
  if (keyAscii == Key::Return) keyAscii = 0;
}

void IncomeWindow::AmountBox_LostFocus(const QString& /*box*/) { AddIncomeVars(); }

void IncomeWindow::AmountBox_GotFocus(const QString& box) {
  SettleTypedAmount(C(box));
  C(box).PlaceCaretOnFocus(1);
}

void IncomeWindow::Form_KeyPress(int& keyAscii) {
  if (keyAscii == '"') keyAscii = '\'';
}

void Form13::ClaimEarned_KeyUp(int& keyCode, int& shift) { AmountBox_KeyUp(BoxName("Earned"), keyCode, shift); }
void Form13::ClaimEarnedExempt_KeyUp(int& keyCode, int& shift) {
  AmountBox_KeyUp(BoxName("EarnedExempt"), keyCode, shift);
}
void Form13::ClaimEarned1_KeyUp(int& keyCode, int& shift) { AmountBox_KeyUp(BoxName("Earned1"), keyCode, shift); }
void Form13::ClaimEarnedExempt1_KeyUp(int& keyCode, int& shift) {
  AmountBox_KeyUp(BoxName("EarnedExempt1"), keyCode, shift);
}
void Form14::PayerEarned_KeyUp(int& keyCode, int& shift) { AmountBox_KeyUp(BoxName("Earned"), keyCode, shift); }
void Form14::PayerEarnedExempt_KeyUp(int& keyCode, int& shift) {
  AmountBox_KeyUp(BoxName("EarnedExempt"), keyCode, shift);
}
void Form14::PayerEarned1_KeyUp(int& keyCode, int& shift) { AmountBox_KeyUp(BoxName("Earned1"), keyCode, shift); }
void Form14::PayerEarnedExempt1_KeyUp(int& keyCode, int& shift) {
  AmountBox_KeyUp(BoxName("EarnedExempt1"), keyCode, shift);
}

// ---------------------------------------------------------------------------
// Read-all

void IncomeWindow::AssignPopUpVars() {
  const PartyIncomeItems& it = Items();
  PartyIncomeBlock& p = PartyIncome;
  for (const BoxRole& r : kBoxRoles) {
    if (r.role == Role::Total || r.role == Role::SecFamSupport) continue;
    if (const auto value = ReadNumberBox(Box(r.suffix)).value) p.*(it.*r.item) = *value;
  }
  if (Box("EICCheck").Value() == 1) {
    int16_t n = 0;
    if (Box("EICNone").Value()) n = 0;
    else if (Box("EICOne").Value()) n = 1;
    else if (Box("EICTwo").Value()) n = 2;
    else if (Box("EICThree").Value()) n = 3;
    p.*it.eicChildren = n;
  }
  if (Box("SecFamCheck").Value() == 1) {
    CountBox("NumOther", it.secFamInHome);
    CountBox("NumOtherNot", it.secFamNotInHome);
    CountBox("OtherSupport", it.secFamSupport);
    ReadSecondFamilyAges();
  } else {
    // Both windows: a party without a second family pays it no support.
    p.*it.secFamInHome = 0;
    p.*it.secFamNotInHome = 0;
    p.*it.secFamSupport = 0;
  }
}

// ---------------------------------------------------------------------------
// The window

void IncomeWindow::Form_Load() {
  const QString scheme = GetSetting(kDisplayApp, kPrefs,
                                    QStringLiteral("ScreenDefault"));
  RecolourTabForScheme(C(QStringLiteral("SSTab1")), scheme);
}

void IncomeWindow::Form_Activate() {
  // The close's own messages hand the activation back; the close decides.
  // A hidden window holds yearly amounts, which every computation and the
  // case file rely on: an activation the desktop delivers after the window
  // was hidden (the user left it at once after its business window) changes
  // nothing.
  if (closing_ || !isVisible()) return;
  AddIncomeVars();
  AssignDeductVars();
  // The window is shown in the period the user last chose from its menu
  // (monthly until then), however it is opened or come back to: by the
  // express window's buttons after its Exit, from the impute or business
  // window, or from any window of the program, whatever their work turned
  // it to meanwhile (the close and every computation make it yearly, the
  // business window hands its income over in yearly figures). A correction
  // in progress is given back as left. A slip held in another period (kept
  // by a case file, which the hidden window holds yearly) converts to
  // nothing: it is named, as leaving its box names it, and the window stays
  // in its period, so that the slip once mended is read in the period it
  // was typed in.
  const IncomePeriod wanted = periodChosen_;
  const std::optional<IncomePeriod> period = CheckedPeriod();
  const bool slipHeld = period && *period != wanted && FirstSlip();
  // Named once, as the window is shown; come back to (from the message
  // among others) it stays in its period without a word.
  const bool anew = ShownAnew();
  if (!slipHeld) PeriodClick(wanted);
  SetWindowState(0);
  FocusFirstEntryBoxOnOpening();
  if (slipHeld && anew) RefuseSlips();
}

void IncomeWindow::Form_Resize() {
  if (WindowState() != 0) SetWindowState(0);
}

void IncomeWindow::ExitOut_Click() { Forms::UnloadForm(this); }

void IncomeWindow::SelectTab(int page) { C(QStringLiteral("SSTab1")).SetTab(page); }

Control* IncomeWindow::FirstSlip() {
  const Control* secondFamily = Find(QStringLiteral("OtherChildPicture"));
  const bool secondFamilyShown = Box("SecFamCheck").Value() == 1;
  for (const auto& cp : Controls()) {
    Control& c = *cp;
    if (c.Number() == NumberKind::None || c.Locked() || !c.Visible() || ReadNumberBox(c).value) continue;
    if (c.Container() == secondFamily && !secondFamilyShown) continue;
    return &c;
  }
  return nullptr;
}

bool IncomeWindow::RefuseSlips() {
  Control* c = FirstSlip();
  if (!c) return false;
  // The page the box stands on comes up first, which enables its boxes,
  // while the window is shown; a hidden window is left as it is, the
  // message naming it and the box.
  const Control* onPage = c;
  while (onPage && onPage->TabPage() < 0) onPage = onPage->Container();
  if (onPage && isVisible()) SelectTab(onPage->TabPage());
  return RefuseNumberBox(*c);
}

void IncomeWindow::AgeWarning() {
  // Ages of a second family count only while the second family is checked.
  if (Quitting == 1 || Box("SecFamCheck").Value() != 1 || SecFamOver18Count <= 0) return;
  // Not asked again over this party's ages the user answered No about: the
  // same text is each party's own question.
  const ReEnterQuestion question{
      QStringLiteral("You Entered An Age Greater Than 18 For A 2nd Family Child . Do You Want To ReEnter This Age? "
                     "Click On 'Yes' To ReEnter The Age. Click On 'No' To Have The Program Calculate A Deviation "
                     "Using This Non-Minor Child."),
      AgesAbove18(PartyIncome.*Items().secFamAges),
      claimant_ ? QStringLiteral("Claimant") : QStringLiteral("Other Party")};
  if (WantsToReEnter(question, [this] { SelectTab(3); })) {
    Box("NumOther").SetFocus();
    SecFamReEnter = 1;
  }
}

void IncomeWindow::SecondFamilyChecks() {
  if (Box("SecFamCheck").Value() != 1) return;
  const PartyIncomeItems& it = Items();
  bool anyAge = false;
  for (int i = 0; i < 5; ++i)
    if (!C(BoxName("OtherChildAge"), i).Text().isEmpty()) anyAge = true;
  if (Box("NumOther").Text().isEmpty() && !anyAge) {
    SelectTab(3);
    ShowMsgBox(QStringLiteral("Please Enter The Other Child(ren) And Their Ages"), 0, QStringLiteral("Entry Error"));
    Box("NumOther").SetFocus();
    SecFamReEnter = 1;
  }
  const float children =
      ToSingle(static_cast<double>(PartyIncome.*it.secFamInHome) + PartyIncome.*it.secFamNotInHome);
  if (children != static_cast<float>(SecFamAgeCount)) {
    SelectTab(3);
    ShowMsgBox(QStringLiteral("Number Of Other Minor Children Is Not The Same As Number Of Ages Entered"), 0,
               QStringLiteral("Entry Error"));
    Box("NumOther").SetFocus();
    SecFamReEnter = 1;
  }
}

void IncomeWindow::Form_Unload(int& cancel) {
  cancel = 1;  // never destroyed: the boxes keep the case
  if (closing_) return;
  // The window stays open on a box that holds no number, named, before
  // anything is totalled or handed to the express window.
  if (Quitting != 1 && RefuseSlips()) return;
  closing_ = true;
  AddIncomeVars();
  Yearly_Click();
  AssignDeductVars();
  if (claimant_) Forms::Get<Form26>().AssignNewVars();
  else Forms::Get<Form27>().AssignNewVars();
  if (claimant_) {
    AgeWarning();
    SecondFamilyChecks();
  } else {
    SecondFamilyChecks();
    AgeWarning();
  }
  closing_ = false;
  if (SecFamReEnter == 1) {
    SecFamReEnter = 0;
    SelectTab(3);
  } else {
    Hide();
  }
}

void IncomeWindow::SSTab1_Click() {
  Control& tab = C(QStringLiteral("SSTab1"));
  if (claimant_) static_cast<Form13*>(this)->ChangeTab(tab);
  else Forms::Get<Form13>().ChangeTab(tab);
  for (const char* m : {"ExitOut", "Yearly", "Monthly", "Weekly", "Hourly", "SemiWeekly", "Impute"})
    C(QString::fromLatin1(m)).SetEnabled(true);
  const int page = tab.Tab();
  C(QStringLiteral("Time")).SetEnabled(page == 0 || page == 3);
  C(QStringLiteral("Impute")).SetEnabled(page == 0);
  if (page == 1) {
    const bool profit = PartyIncome.*Items().self > 0;
    C(QStringLiteral("SelfDeductionFrame")).SetEnabled(profit);
    for (const QString& n : {QStringLiteral("Text2"), BoxName("SelfHealthDeduct"), QStringLiteral("Text3"),
                             BoxName("SelfRetirementDeduct")})
      C(n).SetVisible(profit);
  }
}

void Form13::ChangeTab(Control& tab) {
  Form* owner = tab.form();
  if (!owner) return;
  // The tab order among the page's own controls is their control order.
  int lowest = 99999;
  int order = 0;
  for (const auto& cp : owner->Controls()) {
    Control& c = *cp;
    const int index = order++;
    if (&c == &tab || !c.Has(Prop::Position)) continue;
    // Only the tab control's own children.
    if (!c.widget() || !tab.widget() || c.widget()->parentWidget() != tab.widget()) continue;
    if (c.TabPage() != tab.Tab()) {
      c.SetEnabled(false);
      continue;
    }
    c.SetEnabled(true);
    if (index < lowest) {
      QWidget* w = c.widget();
      if (w && w->focusPolicy() != Qt::NoFocus && w->isEnabled()) c.SetFocus();
      lowest = index;
    }
  }
}

void IncomeWindow::Impute_Click() { OpenImputeWindow(claimant_ ? "Claimant" : "Other Party"); }

void IncomeWindow::Business_Click() {
  const bool joint = FilesJointly();
  Form& business = claimant_ ? static_cast<Form&>(Forms::Get<Form26>()) : static_cast<Form&>(Forms::Get<Form27>());
  for (const char* n : {"Frame2", "Frame3", "Frame7", "Label16", "Label17", "Label26", "Label27", "Label38"})
    if (Control* c = business.Find(QString::fromLatin1(n))) c->SetVisible(joint);
  for (const char* n : {"AWages", "BWages", "CWages", "DWages", "CPass", "DPass", "TotalWages", "TotalPass"})
    if (Control* c = business.Find(QString::fromLatin1(n), 1)) c->SetVisible(joint);
  business.Show(true);
}
