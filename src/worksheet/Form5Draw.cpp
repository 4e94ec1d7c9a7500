// The drawing of the child support results window: both income statements,
// the case data, the standard calculation, the transfer statement with its
// notes, the per-child amounts and the tiered support, from what the last
// child support run left behind.
//
// Every area is a text surface: print at the current position, end a line to
// go down one line of the area's font. Amounts are right-aligned on a margin
// by measuring their text in the font they are printed in.
#include <algorithm>
#include <cmath>

#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "reports/ReportText.h"
#include "shell/Display.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "support/WholeDollars.h"
#include "tax/PartyTaxes.h"
#include "worksheet/Form5.h"

namespace {

const QString kStatement = QStringLiteral("$##,###,##0");
const QString kStatementMinus = QStringLiteral("-$##,###,##0");
const QString kStatementPlus = QStringLiteral("+$##,###,##0");
const QString kMoney = QStringLiteral("$###,##0");
const QString kMoneyMinus = QStringLiteral("-$###,##0");
const QString kFormula = QStringLiteral("$######0");
const QString kRule = QStringLiteral("----------");

// A number printed as a number: a blank (or the minus sign) in front and a
// blank after, " 2 ".
QString NumberText(double n) { return Str(n) + QLatin1Char(' '); }

// Money inside the transfer formulas.
QString M(double v) { return Format(v, kFormula); }

// One drawing area and what is drawn on it.
class Area {
 public:
  explicit Area(Control& pic) : pic_(pic), c_(*pic.canvas()) { c_.ForeColor = pic.ForeColor(); }
  ~Area() { pic_.widget()->update(); }
  Area(const Area&) = delete;
  Area& operator=(const Area&) = delete;

  void Cls() { c_.Cls(); }
  // Prints a piece and stays on the line.
  void Put(const QString& text) { c_.Print(text, false); }
  // Prints a piece (possibly empty) and ends the line.
  void Line(const QString& text = QString()) { c_.Print(text, true); }
  // Label, then the amount ending exactly on the margin, then the line's end.
  void Amount(const QString& label, const QString& amount, double margin) {
    Put(label);
    AmountOnly(amount, margin);
  }
  void AmountOnly(const QString& amount, double margin) {
    c_.CurrentX = margin - c_.TextWidth(amount);
    Line(amount);
  }
  void Rule(double margin) { Amount(QString(), kRule, margin); }
  void Bold(bool on) { pic_.SetFontBold(on); }
  double Width() const { return pic_.Width(); }
  double TextWidth(const QString& t) const { return c_.TextWidth(t); }
  double& X() { return c_.CurrentX; }

 private:
  Control& pic_;
  Canvas& c_;
};

bool Checked(Form1& f1, const char* item) { return f1.C(QLatin1String(item)).Checked(); }

int16_t SecFamCheck(bool claimant) {
  if (claimant) return static_cast<int16_t>(Forms::Get<Form13>().Box("SecFamCheck").Value());
  return static_cast<int16_t>(Forms::Get<Form14>().Box("SecFamCheck").Value());
}

// ---------------------------------------------------------------------------
// Income statements

struct StatementValues {
  bool claimant;
  bool imputed;
  bool mfj;
  // The yearly column: each line twelve months of the whole dollars the net
  // counts, so that the column adds to the yearly net it prints.
  MonthlyNetLines lines;
  double preAdjNet, netMonthly, expenseCredit;
  float incomeShare;
  double manualAdj;
};

void DrawStatement(Area& a, const StatementValues& v) {
  const double margin = a.Width() - 200 * ScaleX;
  const ChildSupportResults& r = CSResults;
  const MonthlyNetLines& m = v.lines;
  a.Cls();
  a.Amount(v.imputed ? QStringLiteral(" Imputed Gross Income") : QStringLiteral(" Gross Income"),
           Format(12 * m.gross, kStatement), margin);
  a.Amount(QStringLiteral(" Income Deductions"), Format(12 * m.deductions, kStatementMinus), margin);
  // Current maintenance: received by one party, paid by the other.
  const double yearlyMaint = 12 * m.maintenance;
  if (v.claimant) {
    if (MaintenanceMonthly > 0)
      a.Amount(QStringLiteral(" Current Maint. Received"), Format(yearlyMaint, kStatementPlus), margin);
    if (MaintenanceMonthly < 0)
      a.Amount(QStringLiteral(" Current Maint. Paid"), Format(yearlyMaint, kStatement), margin);
  } else {
    if (MaintenanceMonthly > 0)
      a.Amount(QStringLiteral(" Current Maint. Paid"), Format(-yearlyMaint, kStatementMinus), margin);
    if (MaintenanceMonthly < 0)
      a.Amount(QStringLiteral(" Current Maint. Received"), Format(yearlyMaint, kStatementPlus), margin);
  }
  a.Amount(QStringLiteral(" FICA/SE"), Format(12 * m.fica, kStatementMinus), margin);
  // On a joint return the taxes are the party's share.
  auto taxLabel = [&](const QString& label) {
    a.Put(label);
    if (v.mfj) {
      a.Bold(false);
      a.Put(QStringLiteral(" (prorated)"));
      a.Bold(true);
    }
  };
  taxLabel(QStringLiteral(" State Tax"));
  a.AmountOnly(Format(12 * m.stateTax, kStatementMinus), margin);
  taxLabel(QStringLiteral(" Federal Tax"));
  a.AmountOnly(Format(12 * m.federalTax, kStatementMinus), margin);
  a.Amount(QStringLiteral(" Federal Tax Credits"), Format(12 * m.credits, kStatement), margin);
  a.Rule(margin);
  a.Amount(QStringLiteral(" Pre Adj Income"), Format(12 * v.preAdjNet, kStatement), margin);
  a.Rule(margin);
  a.Amount(QStringLiteral(" Pre Adj Net/Month"), Format(v.preAdjNet, kStatement), margin);

  // The what-if adjustment: the computed net less the entered one, valid only
  // while this party's net is overridden.
  const int16_t s = NetOverrideState;
  const bool own = v.claimant ? (s == 2 || s == 4) : (s == 3 || s == 4);
  const bool otherOnly = v.claimant ? (s == 1 || s == 3) : (s == 1 || s == 2);
  if (otherOnly) a.Amount(QStringLiteral(" Manual Adj/Month"), QStringLiteral("-$0"), margin);
  if (own) {
    const QString adj =
        v.manualAdj > 0 ? Format(v.manualAdj, kStatementMinus) : Format(-v.manualAdj, kStatement);
    a.Amount(QStringLiteral(" Manual Adj/Month"), adj, margin);
  }
  if (own || otherOnly) a.Rule(margin);

  a.Amount(QStringLiteral(" Adj Net/Month"), Format(v.netMonthly, kStatement), margin);
  // The transfer is added to the receiver's income and taken from the payer's.
  const double support = v.claimant ? r.ChildSupportAmount : -r.ChildSupportAmount;
  a.Amount(QStringLiteral(" Child Support/Month"), Format(support, kStatement), margin);
  a.Amount(QStringLiteral(" Care & Health Paid"), Format(v.expenseCredit, kStatementMinus), margin);
  a.Rule(margin);
  a.Amount(QStringLiteral(" Income/Month"),
           Format(IncomeAfterSupport(v.netMonthly, r.ChildSupportAmount, v.expenseCredit, v.claimant), kStatement),
           margin);
  a.Bold(false);
  a.Amount(QStringLiteral(" Pays % Of Expenses At"), Format(v.incomeShare, QStringLiteral("##.0%")), margin);
  a.Amount(QStringLiteral(" 45% Of Net Income"), Format(0.45 * v.netMonthly, kStatement), margin);
  a.Bold(true);
}

void DrawStatements(Form5& f) {
  const ChildSupportResults& r = CSResults;
  const PartyTaxResults& t = TaxResults;
  const PartyIncomeBlock& p = PartyIncome;
  {
    Area a(f.C(QStringLiteral("Picture5")));
    DrawStatement(a, {true, p.ClaimImputed == "Imputed", ClaimFilingStatus == "MFJ",
                      PartyMonthlyNetLines(p, t, MaintenanceMonthly, true), r.ClaimPreAdjNet, r.ClaimNetMonthly,
                      r.ClaimExpenseCredit, r.ClaimIncomeShare, r.ClaimManualAdj});
  }
  Area a(f.C(QStringLiteral("Picture6")));
  DrawStatement(a, {false, p.OtherImputed == "Imputed", OtherFilingStatus == "MFJ",
                    PartyMonthlyNetLines(p, t, MaintenanceMonthly, false), r.OtherPreAdjNet, r.OtherNetMonthly,
                    r.OtherExpenseCredit, r.OtherIncomeShare, r.OtherManualAdj});
}

// ---------------------------------------------------------------------------
// Case data and the standard calculation

QString FilingAbbreviation(const std::string& status) {
  if (status == "Single") return QStringLiteral("S");
  if (status == "Head") return QStringLiteral("HH");
  if (status == "MFJ") return QStringLiteral("MFJ");
  if (status == "MarriedSep") return QStringLiteral("MFS");
  return QString();
}

void DrawCaseData(Form5& f) {
  Area a(f.C(QStringLiteral("Picture7")));
  const double column = a.TextWidth(QStringLiteral(" Claimant's Exemptions "));
  auto valueLine = [&](const QString& label, const QString& value) {
    a.Put(label);
    a.X() = column;
    a.Put(QStringLiteral(" = "));
    a.Line(value);
  };
  valueLine(QStringLiteral(" Number Of Children"), NumberText(NumChildren));
  valueLine(QStringLiteral(" Number Of Minors"), NumberText(NumMinors));
  a.Line(QStringLiteral(" Children Claimed Under Age 17"));
  a.Line(QStringLiteral(" Claimant = ") + NumberText(ClaimUnder17Children));
  a.Line(QStringLiteral(" Other Parent = ") + NumberText(OtherUnder17Children));

  const bool claimOthers = SecFamCheck(true) == 1;
  const bool otherOthers = SecFamCheck(false) == 1;
  QString note;
  if (claimOthers) note = QStringLiteral(" Claimant Has Other Children");
  if (otherOthers) note = QStringLiteral(" Other Parent Has Other Children");
  if (claimOthers && otherOthers) note = QStringLiteral(" Both Have Other Children");
  if (!note.isEmpty()) a.Line(note);

  if (CustodyType == "Split") {
    a.Line();
    a.Line(QStringLiteral("    - Split Custody -"));
    valueLine(QStringLiteral(" Claimant's Children"), NumberText(ClaimSplitCount));
    valueLine(QStringLiteral(" Other's Children"), NumberText(OtherSplitCount));
  }
  if (CustodyType == "Shared") {
    a.Line();
    a.Line(QStringLiteral("    - Shared Custody - "));
    valueLine(QStringLiteral(" Claimant's Nights "), Format(ClaimYearNights, QStringLiteral("###.0")));
    valueLine(QStringLiteral(" Other's Nights "), Format(OtherYearNights, QStringLiteral("###.0")));
  }
  a.Line(QStringLiteral(" Claimant's File Status: ") + FilingAbbreviation(ClaimFilingStatus));
  a.Line(QStringLiteral(" Other's File Status: ") + FilingAbbreviation(OtherFilingStatus));
  a.Line();
  // Outside the results window's own runs (state 0) no what-if income is in force.
  QString word = QStringLiteral("None");
  switch (NetOverrideState) {
    case 2: word = QStringLiteral("Claimant"); break;
    case 3: word = QStringLiteral("Other"); break;
    case 4: word = QStringLiteral("Both"); break;
    default: break;
  }
  a.Line(QStringLiteral(" Manual Inc Adj = ") + word);
}

void DrawStandardCalculation(Form5& f) {
  const ChildSupportResults& r = CSResults;
  Form1& f1 = Forms::Get<Form1>();
  const bool dual = CustodyType == "Split" && Checked(f1, "DualWS");
  const bool times15 = CustodyType == "Shared" && Checked(f1, "SumDaysColorado");
  Area claim(f.C(QStringLiteral("Picture1")));
  Area other(f.C(QStringLiteral("Picture4")));
  claim.Cls();
  other.Cls();
  const double cm = claim.Width() - 100 * ScaleX;
  const double om = other.Width() - 100 * ScaleX;
  if (dual) {
    claim.Amount(QStringLiteral(" Claimant's Basic Ob. To Fam 2 "), Format(r.ClaimObligationFam2, kMoney), cm);
    other.Amount(QStringLiteral(" Other's Basic Ob. To Fam 1 "), Format(r.OtherBasicObligation, kMoney), om);
    claim.Amount(QStringLiteral(" 1/2 Claimant's Expenses Obligation  "),
                 Format(r.ClaimHalfExpenseObligation, kMoney), cm);
    other.Amount(QStringLiteral(" 1/2 Other's Expenses Obligation  "),
                 Format(r.OtherHalfExpenseObligation, kMoney), om);
    claim.Amount(QStringLiteral(" 1/2 Claimant's Expenses Credit "),
                 Format(r.ClaimHalfExpenseCredit, kMoneyMinus), cm);
    other.Amount(QStringLiteral(" 1/2 Other's Expenses Credit  "),
                 Format(r.OtherHalfExpenseCredit, kMoneyMinus), om);
  } else {
    claim.Amount(times15 ? QStringLiteral(" Claimant's Basic Ob. (Times 1.5) ")
                         : QStringLiteral(" Claimant's Basic Obligation  "),
                 Format(r.ClaimBasicObligation, kMoney), cm);
    other.Amount(times15 ? QStringLiteral(" Other's Basic Ob. (Times 1.5)  ")
                         : QStringLiteral(" Other's Basic Obligation  "),
                 Format(r.OtherBasicObligation, kMoney), om);
    claim.Amount(QStringLiteral(" Claimant's Expenses Obligation  "), Format(r.ClaimExpenseObligation, kMoney), cm);
    other.Amount(QStringLiteral(" Other's Expenses Obligation  "), Format(r.OtherExpenseObligation, kMoney), om);
    claim.Amount(QStringLiteral(" Claimant's Expenses Credit "), Format(r.ClaimExpenseCredit, kMoneyMinus), cm);
    other.Amount(QStringLiteral(" Other's Expenses Credit  "), Format(r.OtherExpenseCredit, kMoneyMinus), om);
  }
  claim.Rule(cm);
  other.Rule(om);
  claim.Amount(QStringLiteral(" Claimant's Net Obligation "), Format(r.ClaimNetObligation, kMoney), cm);
  other.Amount(QStringLiteral(" Other's Net Obligation  "), Format(r.OtherNetObligation, kMoney), om);

  if (ApplyLimitsFlag == 1) {
    f.C(QStringLiteral("ApplyLimits")).SetCaption(QStringLiteral("Hide Limits"));
    const QString mark = QStringLiteral(" Basic Support Shown Is The Limitation ");
    if (LimitationChanged(r.BasicSupportTotal, r.ClaimIncomeShare, r.ClaimLimitedObligation)) claim.Put(mark);
    if (LimitationChanged(r.BasicSupportTotal, r.OtherIncomeShare, r.OtherLimitedObligation)) other.Put(mark);
  }
}

// ---------------------------------------------------------------------------
// Transfer statement and notes

// Prints the transfer statement; the last line stays open after N when the
// formula line had no deviation part, so that the first note continues it.
void DrawTransfer(Form5& f, Area& a) {
  const ChildSupportResults& r = CSResults;
  Form1& f1 = Forms::Get<Form1>();
  // Who pays, and how much, is decided on the transfer in whole dollars, so
  // that a few cents either way read as no transfer.
  const double rounded = RoundedTransfer(r.ChildSupportAmount);
  const QString transfer = Format(rounded, kMoney);
  f1.C(QStringLiteral("ChildSupport")).SetText(transfer);
  a.Cls();
  a.Put(QStringLiteral("Child Support Is ") + transfer + QStringLiteral(" Per Month"));

  // The deviation phrases: long, short and not applying.
  QString L, S, N;
  if (Checked(f1, "WholeMethod") && ApplyDevFlag == 1) {
    L = QStringLiteral(" Minus A Whole Family Deviation Of ");
    S = QStringLiteral(" - WFM Deviation Of ");
    N = QStringLiteral(" (WFM Deviation Does Not Apply) ");
  } else if (Checked(f1, "IncomeMethod") && ApplyDevFlag == 1) {
    L = QStringLiteral(" Minus A Second Family Deviation Of ");
    S = QStringLiteral(" - SFM Deviation Of ");
    N = QStringLiteral(" (SFM Deviation Does Not Apply) ");
  }

  // The payer's deviation, for a custodial or non-custodial claimant.
  auto payerDeviation = [&](const std::string& marker, double netObligation, double deviation) {
    f.C(QStringLiteral("ApplyDev")).SetCaption(QStringLiteral("Hide Deviation"));
    if (marker == "NA" && ApplyLimitsFlag == 1) a.Put(N);
    else a.Put(QStringLiteral(" (") + M(netObligation) + L + M(deviation) + QStringLiteral(")"));
  };
  if (CustodyType == "Cust" && ApplyDevFlag == 1)
    payerDeviation(r.OtherLimitMarker, r.OtherNetObligation, r.OtherDeviation);
  if (CustodyType == "NonCust" && ApplyDevFlag == 1)
    payerDeviation(r.ClaimLimitMarker, r.ClaimNetObligation, r.ClaimDeviation);

  if (rounded < 0) a.Put(QStringLiteral(". Paid By Claimant. "));
  else if (rounded > 0) a.Put(QStringLiteral(". Paid By Other Parent. "));
  else a.Put(QStringLiteral(". There Is No Transfer."));

  // The custody formula: its title ends the first line, the formula has its own.
  const float c = r.ClaimPassNights;
  const float o = r.OtherPassNights;
  const QString share = QStringLiteral(".##0");
  QString title, A, B;
  bool squared = false, formula = true, shares = true;
  // A party's time share of the shared formula; overnights that weigh
  // nothing (the computation then made no transfer) give shares of 0.
  auto timeShare = [&share](float part, float weight) {
    return Format(std::isfinite(weight) && weight != 0 ? part / weight : 0.0f, share);
  };
  if (CustodyType == "Shared" && Checked(f1, "SquaredDays")) {
    title = QStringLiteral(" Shared: Sum Of Days Squared Formula.");
    A = timeShare(c * c, o * o + c * c);
    B = timeShare(o * o, c * c + o * o);
    squared = true;
  } else if (CustodyType == "Shared" && (Checked(f1, "SumDays") || Checked(f1, "SumDaysColorado"))) {
    title = Checked(f1, "SumDays") ? QStringLiteral(" Shared: Simple Sum Of Days Formula.")
                                   : QStringLiteral(" Shared: Sum Of Days Using 1.5 Times Basic Support.");
    A = timeShare(c, o + c);
    B = timeShare(o, o + c);
  } else if (CustodyType == "Split" && Checked(f1, "DualWS")) {
    title = QStringLiteral(" Uses Dual Worksheets For Split Custody.");
    shares = false;
  } else if (CustodyType == "Split" && Checked(f1, "Arvey")) {
    title = QStringLiteral(" Uses Arvey Split Custody Formula.");
    const int total = ClaimSplitCount + OtherSplitCount;
    A = Format(ClaimSplitCount, QStringLiteral("#")) + QLatin1Char('/') + Format(total, QStringLiteral("#"));
    B = Format(OtherSplitCount, QStringLiteral("#")) + QLatin1Char('/') + Format(total, QStringLiteral("#"));
  } else {
    formula = false;
  }
  a.Line(title);
  if (!formula) return;

  // Which deviations the formula shows: every one its transfer took.
  using Dev = FormulaDeviations;
  const Dev dev = DeviationsInFormula(r, SecFamCheck(true) == 1, SecFamCheck(false) == 1);
  QString d1, d2;
  switch (dev) {
    case Dev::Both: d1 = S + M(r.OtherDeviation); d2 = S + M(r.ClaimDeviation); break;
    case Dev::Other: d1 = L + M(r.OtherDeviation); break;
    case Dev::Claimant: d2 = L + M(r.ClaimDeviation); break;
    case Dev::None: break;
  }
  const QString end = squared && dev != Dev::None ? QStringLiteral(") Is The Net Transfer. ")
                                                  : QStringLiteral(")  Is The Net Transfer. ");
  const QString of = QStringLiteral(" Of ");
  a.Line(QStringLiteral("(") + (shares ? A + of : QString()) + M(r.OtherNetObligation) + d1 +
         QStringLiteral(") Minus (") + (shares ? B + of : QString()) + M(r.ClaimNetObligation) + d2 + end);
  if (dev == Dev::None) a.Put(N);
}

void DrawNotes(Area& a) {
  const ChildSupportResults& r = CSResults;
  Form1& f1 = Forms::Get<Form1>();
  if (r.CombinedNetIncome < 1000) a.Line(QStringLiteral("Economic Table Limit For Combined Income = $1,000"));
  if (r.CombinedNetIncome <= 12000)
    a.Line(QStringLiteral("Combined Net Income Is < = $12,000. Support Is Presumptive."));
  else if (Checked(f1, "Dont"))
    a.Line(QStringLiteral("Combined Net Income Is > $12,000. Support Is Not Extrapolated Beyond The Economic Table."));
  else if (Checked(f1, "Curve"))
    a.Line(QStringLiteral(
        "Combined Net Income Is > $12,000. Support Is Linearly (11K-12K) Extrapolated Beyond The Economic Table"));
  else if (Checked(f1, "Linear"))
    a.Line(QStringLiteral(
        "Combined Net Income Is > $12,000. Support Is Linearly (9K-12K) Extrapolated Beyond The Economic Table"));
  if (Checked(f1, "OldTable"))
    a.Line(QStringLiteral(
        "Using The Economic Table From 2009. Not Presumptive As This Is Support From That Prior Guideline."));

  if (ApplyLimitsFlag == 1 && CustodyType != "Split" && CustodyType != "Shared") {
    const QString claimNote = QString::fromStdString(r.ClaimLimitNote);
    const QString otherNote = QString::fromStdString(r.OtherLimitNote);
    if (!claimNote.isEmpty() && !otherNote.isEmpty() && (CustodyType == "Cust" || CustodyType == "NonCust")) {
      a.Line(claimNote);
      a.Line(otherNote);
    } else if (claimNote.isEmpty()) {
      a.Line(otherNote);
    } else if (otherNote.isEmpty()) {
      a.Line(claimNote);
    }
  }
}

// ---------------------------------------------------------------------------
// Per-child amounts and tiered support

void DrawPerChild(Form5& f) {
  const ChildSupportResults& r = CSResults;
  Form1& f1 = Forms::Get<Form1>();
  Area a(f.C(QStringLiteral("Picture2")));
  auto children = [&](const PerChildAmounts& amounts, int count) {
    for (int k = 1; k <= count; ++k)
      a.Line(QStringLiteral(" Child #") + NumberText(k) + QStringLiteral(": ") + Format(amounts(k), kMoney) +
             QStringLiteral(" /Month"));
  };
  const bool split = CustodyType == "Split";
  if (CustodyType == "Cust" || CustodyType == "NonCust" || CustodyType == "Shared" ||
      (split && Checked(f1, "Arvey"))) {
    a.Cls();
    children(r.PerChildSupport, NumMinors);
  } else if (split && Checked(f1, "DualWS")) {
    a.Cls();
    a.Line(QStringLiteral("     -Claimant's Family-"));
    children(r.PerChildSupport, ClaimSplitCount);
    a.Line(QStringLiteral("     -Other Parent's Family-"));
    children(r.PerChildSupportFam2, OtherSplitCount);
  }
  // Otherwise the area keeps what an earlier run drew.
}

void DrawTiers(Form5& f) {
  const ChildSupportResults& r = CSResults;
  Area a(f.C(QStringLiteral("Picture8")));
  const double x1 = a.TextWidth(QStringLiteral("6 Children: "));
  double x2 = 0;
  static const char* const kLabels[] = {"", "1 Child: ", "2 Children: ", "3 Children: ", "4 Children: ",
                                        "5 Children: "};
  // Drawn twice: the first drawing finds the widest end of the ages lists, on
  // which the second aligns the split or overnight parts.
  for (int drawing = 0; drawing < 2; ++drawing) {
    a.Cls();
    for (int k = 5; k >= 1; --k) {
      if (NumMinors < k) continue;
      bool grownUp = false;
      for (int j = 0; j < k; ++j) grownUp = grownUp || ChildAgesByTier[k][j] == 19;
      if (grownUp) continue;
      a.Put(QLatin1String(kLabels[k]));
      a.X() = x1;
      a.Put(QStringLiteral(" Basic Ob./Mo. Is ") + Format(r.TierSupport[static_cast<size_t>(k)], kMoney));
      a.Put(k == 1 ? QStringLiteral(" (Age: ") : QStringLiteral(" (Ages: "));
      for (int j = 0; j < k; ++j)
        a.Put(TierAge(ChildAgesByTier[k][j]) +
              (j < k - 1 ? QStringLiteral(", ") : QStringLiteral(")")));
      x2 = std::max(x2, a.X());
      a.X() = x2;
      if (CustodyType == "Split")
        a.Put(QStringLiteral(" - ") + CStr(ClaimSplitByTier[k - 1]) + QLatin1Char(',') +
              CStr(OtherSplitByTier[k - 1]) + QStringLiteral(" Split"));
      if (CustodyType == "Shared")
        a.Put(QStringLiteral(" - ") + Format(ClaimNightsByTier[k], QStringLiteral("###.0")) + QStringLiteral(" / ") +
              Format(OtherNightsByTier[k], QStringLiteral("###.0")) + QStringLiteral(" Av. Nights"));
      a.Line();
    }
  }
}

}  // namespace

void ShowCSResults() {
  Form5& f = Forms::Get<Form5>();
  // Every area starts empty, so that nothing of an earlier case stays on the
  // window when this run draws less (a case without minor children).
  for (const char* name : {"Picture1", "Picture2", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8"}) {
    Area area(f.C(QLatin1String(name)));
    area.Cls();
  }
  Area transfer(f.C(QStringLiteral("Picture3")));
  transfer.Cls();

  struct Captions { const char* custody; const char* claimant; const char* other; };
  static constexpr Captions kCaptions[] = {
      {"Cust", "Claimant (custodial)", "Other (noncustodial)"},
      {"NonCust", "Claimant (noncustodial)", "Other (custodial)"},
      {"Split", "Claimant (split custody)", "Other (split custody)"},
      {"Shared", "Claimant (shared cust.)", "Other (shared custody)"},
  };
  for (const Captions& c : kCaptions) {
    if (CustodyType != c.custody) continue;
    f.C(QStringLiteral("Frame1")).SetCaption(QLatin1String(c.claimant));
    f.C(QStringLiteral("Frame2")).SetCaption(QLatin1String(c.other));
  }

  DrawStatements(f);
  DrawCaseData(f);
  DrawStandardCalculation(f);
  DrawTransfer(f, transfer);
  DrawPerChild(f);
  // The notes speak of the economic table and the limitations of the passes;
  // a run without minor children used neither.
  if (NumMinors > 0) DrawNotes(transfer);
  DrawTiers(f);
  if (NumMinors > 1 && !Forms::Get<Form1>().C(QStringLiteral("OldTable")).Checked())
    transfer.Line(QStringLiteral("You May Need To Run The Program With Redefined Exemptions and Expenses For Accurate "
                                 "Tiered Support."));
}
