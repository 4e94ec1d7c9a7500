// The main window's screen data transfers between the express window, the
// income windows and the worksheet.
#include <cfloat>
#include <optional>

#include "case/CaseFileCodec.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "income/BusinessWindows.h"
#include "income/CurrentMaintenanceLines.h"
#include "income/IncomeWindows.h"
#include "income/MonthlyIncome.h"
#include "income/PartyIncomeBlock.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "support/WholeDollars.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {


// Worksheet boxes are named per column: the f box is column 1, the m box
// column 2. The express window says which column is the claimant's.
struct Columns {
  bool claimantInColumn2;
  // The claimant's and the other party's box of a line given by its two names.
  const char* Claimant(const char* f, const char* m) const { return claimantInColumn2 ? m : f; }
  const char* Other(const char* f, const char* m) const { return claimantInColumn2 ? f : m; }
};

Columns columnsOf(Form1& express) { return {express.C(QStringLiteral("MParentOption")).Value() != 0}; }

void setZeroExpense(Control& box) {
  if (box.Text() == QLatin1String("$")) box.SetText(QStringLiteral("$ 0"));
}

// A difference of two worksheet numbers; no value when either has none.
WSField difference(const WSField& a, const WSField& b) {
  if (!a || !b) return std::nullopt;
  return *a - *b;
}

// The special expenses of a column: line 11e less line 11a as line 11e
// counts it, in the whole dollars its box shows. The day care goes back as
// typed, so its cents must not come back a second time as a special expense
// nobody entered.
WSField specialExpenses(const WSField& line11e, const WSField& line11a) {
  return difference(line11e, line11a ? WSField(WholeDollars(*line11a)) : std::nullopt);
}

// Line 2g brings both kinds of maintenance paid to prior spouses, which Get
// Data adds up; only the kind ordered before 2019 is an adjustment to income
// for the tax. So the post-2018 amount the income window holds stays, and
// the rest of the line goes back as pre-2019 maintenance; a line below the
// post-2018 amount is all post-2018 maintenance. With no post-2018 amount the
// line goes back as it reads.
//
// Both are read by the one reader. A slip in the post-2018 box splits
// nothing: both boxes stay as they are, and the income windows' check names
// it. A line that is no number goes back as it reads, to be named there too,
// never split as $0.
void putMaintenancePaid(IncomeWindow& w, const QString& line2g) {
  Control& after2018 = w.Box("PriorMaintPaid2");
  const std::optional<double> newer = ReadNumberBox(after2018).value;
  if (!newer) return;
  const std::optional<double> total = ReadTypedNumber(line2g, NumberKind::SignedAmount, kLargestFigure).value;
  if (*newer == 0 || !total) {
    w.Box("PriorMaintPaid").SetText(line2g);
    return;
  }
  if (*total >= *newer) {
    w.Box("PriorMaintPaid").SetText(AmountBoxText(*total - *newer));
  } else {
    w.Box("PriorMaintPaid").SetText(AmountBoxText(0.0));
    after2018.SetText(AmountBoxText(*total));
  }
}

// The express window's one signed current maintenance, from the two
// parties' maintenance paid in this marriage (line 2g): what the other
// party pays less what the claimant pays. A sheet where the claimant pays
// nothing gives the other party's box as it reads, as it always did (a
// sheet kept from before holds the signed figure there, a slip goes on to
// be named by the express window's check); one where the claimant pays
// gives the difference, negative when the claimant pays.
QString currentMaintenanceTransfer(const QString& otherPays, const QString& claimantPays) {
  const std::optional<double> claimant =
      ReadTypedNumber(claimantPays, NumberKind::SignedAmount, kLargestFigure).value;
  if (!claimant || *claimant == 0) return otherPays;
  const std::optional<double> other = ReadTypedNumber(otherPays, NumberKind::SignedAmount, kLargestFigure).value;
  if (!other) return otherPays;
  return AmountBoxText(*other - *claimant);
}

// An expense the express window's checks take, read by the one reader: no
// amount at all (the empty box), or a number from 0 up to the largest amount.
bool ExpenseTakes(const Control& box) {
  const std::optional<double> v = ReadNumberBox(box).value;
  return v && *v >= 0;
}

}  // namespace

bool MDIForm1::RefuseUnreadIncomeWindows() {
  return RefuseUnreadNumberBoxes({Forms::ByName(QStringLiteral("Form13")), Forms::ByName(QStringLiteral("Form14")),
                                  Forms::ByName(QStringLiteral("Form26")), Forms::ByName(QStringLiteral("Form27"))});
}

void MDIForm1::GetDataFrom() {
  Form9& ws = Forms::Get<Form9>();
  Form1& express = Forms::Get<Form1>();
  // The income items and the current maintenance are read by the one
  // reader: a slip is named before anything changes, never carried over.
  if (RefuseUnreadIncomeWindows() || RefuseUnreadNumberBoxes({&express.C(QStringLiteral("CurrentMaintTransfer"))}))
    return;

  if (ShowMsgBox(QStringLiteral("Do You Want To Clear All Previous Entries In This Worksheet Before Transfering New "
                                "Data From The Express Screen? Click YES To Clear Your Worksheet Before Transfering "
                                "New Data. Click NO To Transfer New Data Without Clearing Any Other Existing "
                                "Worksheet Entries."),
                 4, QStringLiteral("Data Transfer Option")) != kMsgNo)
    ClearWSEntries();

  for (int k = 0; k <= 4; ++k)
    ws.C(QStringLiteral("Age"), k).SetText(express.C(QStringLiteral("Child"), k).Text());
  const Columns col = columnsOf(express);
  ws.C(col.claimantInColumn2 ? QStringLiteral("NameMother") : QStringLiteral("NameFather"))
      .SetText(express.C(QStringLiteral("ClaimantName")).Text());

  // Each party's monthly items as the income window shows them to the cent,
  // from the items every computation reads (the income windows yearly).
  PrepareIncomes();
  const PartyMonthlyIncome claimant = MonthlyIncomeOf(PartyIncome, true);
  const PartyMonthlyIncome otherParty = MonthlyIncomeOf(PartyIncome, false);

  auto box = [&](const char* name, int index = -1) -> Control& { return ws.C(QLatin1String(name), index); };
  auto cents = [](const MonthlyItem& item) { return AmountBoxText(item.cents); };
  // One line: the claimant's item into the claimant's box, the other
  // party's into the other box.
  auto line = [&](const char* f, const char* m, MonthlyItem PartyMonthlyIncome::*item) {
    box(col.Claimant(f, m)).SetText(cents(claimant.*item));
    box(col.Other(f, m)).SetText(cents(otherParty.*item));
  };

  // An imputed party's earned income is line 1f only; otherwise line 1a.
  auto wages = [&](const PartyMonthlyIncome& m, const char* column1f, const char* column1a) {
    if (m.imputed) {
      box(column1f).SetText(cents(m.imputedWages));
    } else {
      box(column1a, 0).SetText(cents(m.wages));
      box(column1a, 1).SetText(cents(m.ficaOnly));
    }
  };
  wages(claimant, col.Claimant("g1f", "g1m"), col.Claimant("a1f", "a1m"));
  wages(otherParty, col.Other("g1f", "g1m"), col.Other("a1f", "a1m"));
  line("b1f", "b1m", &PartyMonthlyIncome::interest);
  line("c1f", "c1m", &PartyMonthlyIncome::business);

  // The current maintenance as the court reads lines 1d and 2g: the amount
  // received by the party who receives it and paid by the party who pays
  // it, whichever way it goes; the two other boxes hold none, so a sheet
  // kept from an earlier transfer the other way says nothing twice.
  const double transfer = NumberBoxValue(express.C(QStringLiteral("CurrentMaintTransfer")));
  MaintenanceMonthly = transfer;
  const CurrentMaintenance current = CurrentMaintenanceOf(transfer);
  for (const bool claimant : {true, false}) {
    auto own = [&](const char* f, const char* m) { return claimant ? col.Claimant(f, m) : col.Other(f, m); };
    PutMaintenanceAmount(box(own("d1fCM", "d1mCM")), current.Received(claimant));
    PutMaintenanceAmount(box(own("f2fCM", "f2mCM")), current.Paid(claimant));
  }

  line("d1fPM", "d1mPM", &PartyMonthlyIncome::priorMaintenance);
  line("e1fLT", "e1mLT", &PartyMonthlyIncome::longTermGains);
  line("e1fRet", "e1mRet", &PartyMonthlyIncome::pensions);
  line("e1fPT", "e1mPT", &PartyMonthlyIncome::passive);
  line("e1fTF", "e1mTF", &PartyMonthlyIncome::taxFree);
  line("e1fSS", "e1mSS", &PartyMonthlyIncome::socialSecurity);
  line("c2f", "c2m", &PartyMonthlyIncome::industrialInsurance);
  line("d2f", "d2m", &PartyMonthlyIncome::dues);
  line("e2f", "e2m", &PartyMonthlyIncome::pensionPlan);
  line("i2f", "i2m", &PartyMonthlyIncome::voluntaryRetirement);
  line("f2fPM", "f2mPM", &PartyMonthlyIncome::priorMaintenancePaid);
  // The expenses as the express window's checks would take them: one that
  // they refuse (a negative or absurd amount, a word) is left out, and the
  // user is told which, rather than summed into the worksheet unchecked.
  auto copy = [&](const char* f, const char* m, const QString& claimantText, const QString& otherText) {
    box(col.Claimant(f, m)).SetText(claimantText);
    box(col.Other(f, m)).SetText(otherText);
  };
  QStringList leftOut;
  auto expense = [&](const char* name, const char* what) {
    Control& c = express.C(QLatin1String(name));
    if (ExpenseTakes(c)) return c.Text();
    leftOut << QStringLiteral("%1 (%2)").arg(QLatin1String(what), c.Text());
    return QStringLiteral("$");
  };
  copy("a9f", "a9m", expense("ClaimDayCare", "Claimant's Day Care"), expense("OtherDayCare", "Other Party's Day Care"));
  copy("d9f", "d9m", expense("ClaimSpecial", "Claimant's Special Expenses"),
       expense("OtherSpecial", "Other Party's Special Expenses"));
  copy("a8f", "a8m", expense("ClaimHealthCare", "Claimant's Health Care"),
       expense("OtherHealthCare", "Other Party's Health Care"));
  if (!leftOut.isEmpty())
    ShowMsgBox(QStringLiteral("These Expenses On The Express Screen Are Not Valid Amounts And Were Not Transferred To "
                              "The Worksheet: ") +
                   leftOut.join(QStringLiteral(", ")) +
                   QStringLiteral(". Please Correct Them On The Express Screen Or Enter Them In The Worksheet."),
               0, QStringLiteral("Data Entry"));

  // Zero amounts of the income windows show as the empty amount.
  static const std::pair<const char*, int> kSwept[] = {
      {"a1f", 0}, {"a1m", 0}, {"a1f", 1}, {"a1m", 1}, {"b1f", -1}, {"b1m", -1}, {"c1f", -1}, {"c1m", -1},
      {"d1fPM", -1}, {"d1mPM", -1}, {"e1fTF", -1}, {"e1mTF", -1}, {"e1fLT", -1}, {"e1fRet", -1}, {"e1mLT", -1},
      {"e1mRet", -1}, {"e1fPT", -1}, {"e1mPT", -1}, {"e1fSS", -1}, {"e1mSS", -1}, {"c2f", -1}, {"c2m", -1},
      {"d2f", -1}, {"d2m", -1}, {"e2f", -1}, {"e2m", -1}, {"f2fPM", -1}, {"f2mPM", -1}, {"i2f", -1}, {"i2m", -1},
  };
  for (const auto& [name, index] : kSwept)
    if (box(name, index).Text() == QLatin1String("$ .00")) box(name, index).SetText(QStringLiteral("$"));
}

void MDIForm1::TransferDataTo() {
  Form9& ws = Forms::Get<Form9>();
  Form1& express = Forms::Get<Form1>();
  Form13& claim = Forms::Get<Form13>();
  Form14& other = Forms::Get<Form14>();
  const Columns col = columnsOf(express);

  // The express window's children: raised to the worksheet's count, never
  // lowered; its minor children always the worksheet's count. Both counts
  // go in before the ages, whose boxes their change handling shows or empties.
  const QString count = Format(WSNumChildren, QStringLiteral("#0"));
  if (Val(express.C(QStringLiteral("NumChild")).Text()) < WSNumChildren) {
    express.C(QStringLiteral("NumChild")).SetText(count);
    express.C(QStringLiteral("MinChild")).SetText(count);
  }
  express.C(QStringLiteral("MinChild")).SetText(count);
  for (int k = 0; k <= 4; ++k)
    express.C(QStringLiteral("Child"), k).SetText(ws.C(QStringLiteral("Age"), k).Text());
  express.C(QStringLiteral("ClaimantName"))
      .SetText(ws.C(col.claimantInColumn2 ? QStringLiteral("NameMother") : QStringLiteral("NameFather")).Text());

  claim.Monthly_Click();
  other.Monthly_Click();

  auto text = [&](const char* name, int index = -1) { return ws.C(QLatin1String(name), index).Text(); };
  auto claimBox = [&](const char* f, const char* m, int index = -1) { return text(col.Claimant(f, m), index); };
  auto otherBox = [&](const char* f, const char* m, int index = -1) { return text(col.Other(f, m), index); };

  if (!IncomeImputed(PartyIncome, true)) {
    claim.Box("Earned").SetText(claimBox("a1f", "a1m", 0));
    claim.Box("EarnedExempt").SetText(claimBox("a1f", "a1m", 1));
  } else {
    claim.Box("Earned").SetText(claimBox("g1f", "g1m"));
  }
  if (!IncomeImputed(PartyIncome, false)) {
    other.Box("Earned").SetText(otherBox("a1f", "a1m", 0));
    other.Box("EarnedExempt").SetText(otherBox("a1f", "a1m", 1));
  } else {
    other.Box("Earned").SetText(otherBox("g1f", "g1m"));
  }
  claim.Box("ST").SetText(claimBox("b1f", "b1m"));
  other.Box("ST").SetText(otherBox("b1f", "b1m"));
  // Business income net of the normal business expenses.
  const WSField colF = difference(WSVars.c1f, WSVars.g2f);
  const WSField colM = difference(WSVars.c1m, WSVars.g2m);
  claim.Box("Self").SetText(Format(col.claimantInColumn2 ? colM : colF, QStringLiteral("$###,##0")));
  other.Box("Self").SetText(Format(col.claimantInColumn2 ? colF : colM, QStringLiteral("$###,##0")));
  claim.Box("PriorMaint").SetText(claimBox("d1fPM", "d1mPM"));
  other.Box("PriorMaint").SetText(otherBox("d1fPM", "d1mPM"));
  // The maintenance the other party pays the claimant in this marriage.
  express.C(QStringLiteral("CurrentMaintTransfer")).SetText(currentMaintenanceTransfer(otherBox("f2fCM", "f2mCM"),
                                                                                      claimBox("f2fCM", "f2mCM")));
  claim.Box("LT").SetText(claimBox("e1fLT", "e1mLT"));
  claim.Box("Pension").SetText(claimBox("e1fRet", "e1mRet"));
  other.Box("LT").SetText(otherBox("e1fLT", "e1mLT"));
  other.Box("Pension").SetText(otherBox("e1fRet", "e1mRet"));
  claim.Box("Free").SetText(claimBox("e1fTF", "e1mTF"));
  other.Box("Free").SetText(otherBox("e1fTF", "e1mTF"));
  claim.Box("PT").SetText(claimBox("e1fPT", "e1mPT"));
  other.Box("PT").SetText(otherBox("e1fPT", "e1mPT"));
  claim.Box("SS").SetText(claimBox("e1fSS", "e1mSS"));
  other.Box("SS").SetText(otherBox("e1fSS", "e1mSS"));
  claim.Box("StIndus").SetText(claimBox("c2f", "c2m"));
  other.Box("StIndus").SetText(otherBox("c2f", "c2m"));
  claim.Box("Dues").SetText(claimBox("d2f", "d2m"));
  other.Box("Dues").SetText(otherBox("d2f", "d2m"));
  claim.Box("PensionPay").SetText(claimBox("e2f", "e2m"));
  claim.Box("Retire").SetText(claimBox("i2f", "i2m"));
  other.Box("PensionPay").SetText(otherBox("e2f", "e2m"));
  other.Box("Retire").SetText(otherBox("i2f", "i2m"));
  putMaintenancePaid(claim, claimBox("f2fPM", "f2mPM"));
  putMaintenancePaid(other, otherBox("f2fPM", "f2mPM"));

  // Health care, day care and special expenses of the express window.
  Control& claimHealth = express.C(QStringLiteral("ClaimHealthCare"));
  Control& otherHealth = express.C(QStringLiteral("OtherHealthCare"));
  claimHealth.SetText(claimBox("c8f", "c8m"));
  otherHealth.SetText(otherBox("c8f", "c8m"));
  setZeroExpense(claimHealth);
  setZeroExpense(otherHealth);
  Control& claimCare = express.C(QStringLiteral("ClaimDayCare"));
  claimCare.SetText(claimBox("a9f", "a9m"));
  setZeroExpense(claimCare);
  Control& otherCare = express.C(QStringLiteral("OtherDayCare"));
  otherCare.SetText(otherBox("a9f", "a9m"));
  setZeroExpense(otherCare);
  const WSField specialF = specialExpenses(WSVars.g9f, WSVars.a9f);
  const WSField specialM = specialExpenses(WSVars.g9m, WSVars.a9m);
  Control& claimSpecial = express.C(QStringLiteral("ClaimSpecial"));
  claimSpecial.SetText(Format(col.claimantInColumn2 ? specialM : specialF, QStringLiteral("$ ###,##0")));
  setZeroExpense(claimSpecial);
  Control& otherSpecial = express.C(QStringLiteral("OtherSpecial"));
  otherSpecial.SetText(Format(col.claimantInColumn2 ? specialF : specialM, QStringLiteral("$ ###,##0")));
  setZeroExpense(otherSpecial);

  // The copied monthly amounts become the income windows' yearly ones, and
  // the business income is split again for the tax computations, as when
  // the income windows close.
  claim.AssignPopUpVars();
  other.AssignPopUpVars();
  PrepareIncomes();
  Forms::Get<Form26>().AssignNewVars();
  Forms::Get<Form27>().AssignNewVars();
}
