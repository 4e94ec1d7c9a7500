#include "reports/CSReport.h"

#include <algorithm>
#include <cmath>

#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "platform/Settings.h"
#include "printing/DirectFrame.h"
#include "printing/Preview.h"
#include "printing/TextAttachment.h"
#include "reports/ReportText.h"
#include "shell/SettingNames.h"
#include "support/ChildSupportRecord.h"
#include "support/WholeDollars.h"
#include "tax/PartyTaxes.h"

namespace {

// The layout grid, from the page width of 12240 twips.
constexpr double kThird = 12240.0 / 3;
constexpr double kClaimAmountEdge = kThird + 200;      // 4280
constexpr double kOtherColumnX = kThird + 700;         // 4780
constexpr double kOtherAmountEdge = 2 * kThird + 200;  // 8360
constexpr double kThirdColumnX = 2 * kThird + 700;     // 8860
constexpr double kFooterY = 14840;

const QString kWide = QStringLiteral("$##,###,##0");
const QString kWideMinus = QStringLiteral("-$##,###,##0");
const QString kWidePlus = QStringLiteral("+$##,###,##0");
const QString kMoney = QStringLiteral("$###,##0");
const QString kMoneyMinus = QStringLiteral("-$###,##0");
const QString kPlain = QStringLiteral("$######0");


// Lines printed in the third column wrap inside it, not under the party
// columns.
class ColumnMargin {
 public:
  ColumnMargin(VSPrinter& vs, double left) : vs_(vs), keep_(vs.MarginLeft) { vs_.MarginLeft = left; }
  // A line the column ended starts again at the page's left margin.
  ~ColumnMargin() {
    if (vs_.CurrentX == vs_.MarginLeft) vs_.CurrentX = keep_;
    vs_.MarginLeft = keep_;
  }
  ColumnMargin(const ColumnMargin&) = delete;
  ColumnMargin& operator=(const ColumnMargin&) = delete;

 private:
  VSPrinter& vs_;
  double keep_;
};

class Report {
 public:
  Report(VSPrinter& vs, const ChildSupportRecord& run) : vs_(vs), run_(run) {}
  void Draw();

 private:
  void DrawBody();
  void DrawPages();
  // A line of text begins where the flow stands: a line the page's rest
  // cannot hold starts the next page, as a paragraph's line does.
  void T(const QString& s) {
    if (vs_.CurrentX == vs_.MarginLeft && vs_.CurrentY > vs_.MarginTop &&
        vs_.CurrentY + print::LineHeightTwips(vs_.CurrentFont()) > PageBottom() + 0.5)
      vs_.NewPage();
    vs_.PrintText(s);
  }
  void P(const QString& s = QString()) { vs_.ParagraphText(s); }
  void Size(double pt) { vs_.FontSize = pt; }
  void Bold(bool b) { vs_.FontBold = b; }
  double PageBottom() const { return print::kPageHeight - vs_.MarginBottom; }
  // The text printed so that it ends at `edge`.
  // An amount ending at `edge`; a wide one steps down rather than run into
  // its label.
  void AtEdge(double edge, const QString& s, bool paragraph) {
    const double labelEnd = std::min(vs_.CurrentX, edge - 400);
    vs_.CurrentX = edge - vs_.TextWidth(s);
    vs_.PrintAmountFitted(s, labelEnd, edge);
    if (paragraph) P();
  }

  // A heading and the block under it are drawn where the flow stands as
  // one: a block the rest of the page cannot hold starts a page, where a
  // block a page holds stands whole and a longer one goes on over further
  // pages. The heights come from trial drawings of the same procedures, so
  // the room measured is the room drawn; each block takes a room of its
  // own, whatever came before it, so more text, above a block or in it,
  // never gives fewer pages.
  using Part = void (Report::*)();
  void Block(std::initializer_list<Part> parts);
  // The height the parts take from a line's start, drawn on a scratch
  // control whose page has no end.
  double Height(std::initializer_list<Part> parts) const;

  void Heading();
  void CaseData();
  void PartyColumn(bool claimant);
  void CaseColumn();
  void StandardCalculation();
  void PerChildColumn();
  void Transfer();
  void Notes();
  void Tiers();
  void Closing();
  void Footer();

  VSPrinter& vs_;
  const ChildSupportRecord& run_;
  double caseDataTopY_ = 0, blockTopY_ = 0;
  QString deviationText_, deviationShortText_, deviationNotApplyText_;
  // "Page 2 of 3", once on every page of a report of more pages: at the top
  // right of the first, in the running head of the others. A report of one
  // page says "Page 1 of 1" in its footer.
  PageNumbers numbers_;
  int firstPage_ = 1;
  bool morePages_ = false;  // the report takes more than one page, as its trial drawing tells
};

// A report page's number at the right of its top line (at `y`), in the
// running head's size, placed for the widest count so that the number
// rewritten with the count ends within the margin. The font and position
// stay.
void NumberAtTop(VSPrinter& vs, PageNumbers& numbers, int page, double top) {
  const CanvasFont keep = vs.CurrentFont();
  const double x = vs.CurrentX, y = vs.CurrentY;
  vs.FontSize = 8;
  vs.FontBold = vs.FontItalic = vs.FontUnderline = false;
  vs.CurrentX = print::kPageWidth - vs.MarginRight - vs.TextWidth(numbers.Text(99, 99));
  vs.CurrentY = top;
  numbers.Print(vs, page, page);
  vs.SetCurrentFont(keep);
  vs.CurrentX = x;
  vs.CurrentY = y;
}

// The running head's font: the closing notes' size, plain.
CanvasFont HeadFont(const VSPrinter& vs) {
  CanvasFont f = vs.CurrentFont();
  f.size = 8;
  f.bold = f.italic = f.underline = false;
  return f;
}

// How far below the top margin a page after the first starts its text.
double RunningHeadDepth(const VSPrinter& vs) { return 1.5 * print::LineHeightTwips(HeadFont(vs)); }

// The running head of a report page after the first: whose report it is
// and which page, in the closing notes' size, above the page's text, from
// the page's left margin `left` (a page a column started keeps the page's).
void RunningHead(VSPrinter& vs, const QString& name, PageNumbers& numbers, int page, double left) {
  const CanvasFont keep = vs.CurrentFont();
  const double top = vs.CurrentY;
  const double right = print::kPageWidth - vs.MarginRight;
  const double depth = RunningHeadDepth(vs);
  vs.SetCurrentFont(HeadFont(vs));
  const QString number = numbers.Text(99, 99);
  const double numberX = right - vs.TextWidth(number);
  vs.CurrentX = left;
  vs.PrintTextFitted(QStringLiteral("Child Support Report") +
                         (name.trimmed().isEmpty() ? QString() : QStringLiteral(" For:  ") + name),
                     numberX - 2 * print::kCellPad);
  NumberAtTop(vs, numbers, page, top);
  vs.CurrentY = top + depth;
  vs.CurrentX = vs.MarginLeft;
  vs.SetCurrentFont(keep);
}

// Installs the running head for one drawing and takes it away after.
class HeadOnEveryPage {
 public:
  HeadOnEveryPage(VSPrinter& vs, const QString& name, PageNumbers& numbers, int firstPage)
      : vs_(vs), kept_(vs.OnNewPage) {
    vs_.OnNewPage = [name, &numbers, firstPage, left = vs.MarginLeft](VSPrinter& v) {
      RunningHead(v, name, numbers, v.CurrentPage() - firstPage + 1, left);
    };
  }
  ~HeadOnEveryPage() { vs_.OnNewPage = kept_; }
  HeadOnEveryPage(const HeadOnEveryPage&) = delete;
  HeadOnEveryPage& operator=(const HeadOnEveryPage&) = delete;

 private:
  VSPrinter& vs_;
  std::function<void(VSPrinter&)> kept_;
};

void Report::Draw() {
  {
    // The trial draws the same report on a control of its own, with the
    // document's margins; it leaves nothing in the document. A report of
    // one page has its number in its footer.
    VSPrinter trial;
    trial.TakeMarginsOf(vs_);
    trial.StartDoc();
    Report t(trial, run_);
    t.DrawBody();
    morePages_ = trial.Doc().PageCount() > 1;
  }
  DrawBody();
}

void Report::DrawBody() {
  firstPage_ = vs_.CurrentPage();
  numbers_.Clear();
  {
    HeadOnEveryPage head(vs_, run_.claimantName, numbers_, firstPage_);
    DrawPages();
  }
  numbers_.Count(vs_, vs_.CurrentPage() - firstPage_ + 1, 1 - firstPage_);
}

void Report::DrawPages() {
  vs_.DocStartSetting = 0;
  vs_.FontName = QStringLiteral("Tahoma");
  vs_.FontItalic = false;
  vs_.FontBold = false;
  vs_.FontUnderline = false;
  Size(12);
  vs_.CurrentY = 400;
  if (morePages_) NumberAtTop(vs_, numbers_, 1, vs_.MarginTop);
  P();
  Heading();
  Block({&Report::CaseData});
  Block({&Report::StandardCalculation});
  Block({&Report::Transfer, &Report::Notes});
  // The tiered table and the closing notes under it: no page holds a few
  // notes parted from what they speak of.
  Block({&Report::Tiers, &Report::Closing});
  Footer();
}

double Report::Height(std::initializer_list<Part> parts) const {
  VSPrinter trial;
  trial.TakeMarginsOf(vs_);
  // A page with no end: nothing breaks.
  trial.MarginBottom = -1e9;
  trial.StartDoc();
  trial.SetCurrentFont(vs_.CurrentFont());
  trial.TextColor = vs_.TextColor;
  const double top = trial.MarginTop;
  trial.CurrentX = trial.MarginLeft;
  trial.CurrentY = top;
  Report t(trial, run_);
  for (Part part : parts) (t.*part)();
  // What the parts drew, not the blank lines they leave after it.
  double lowest = top;
  for (const print::Item& item : trial.Doc().pages[0].items) {
    if (const auto* r = std::get_if<print::TextRun>(&item)) lowest = std::max(lowest, r->y + r->height);
    else if (const auto* l = std::get_if<print::LineItem>(&item)) lowest = std::max(lowest, std::max(l->y1, l->y2));
    else if (const auto* b = std::get_if<print::RectItem>(&item)) lowest = std::max(lowest, std::max(b->y1, b->y2));
  }
  return lowest - top;
}

void Report::Block(std::initializer_list<Part> parts) {
  const double freshTop = vs_.MarginTop + RunningHeadDepth(vs_);
  const double whole = Height(parts);
  // A page that holds nothing yet is as fresh as the next.
  if (whole > PageBottom() - vs_.CurrentY + 0.5 && vs_.CurrentY > freshTop + 0.5) vs_.NewPage();
  vs_.CurrentX = vs_.MarginLeft;
  if (whole > PageBottom() - freshTop + 0.5) {
    for (Part part : parts) (this->*part)();
    return;
  }
  // A block the page holds is drawn as it was measured: the blank lines
  // after its last line start no page (the next line that prints does),
  // and its columns stand on one page.
  const double bottom = vs_.MarginBottom;
  vs_.MarginBottom = -1e9;
  for (Part part : parts) (this->*part)();
  vs_.MarginBottom = bottom;
}

// Title and preparer lines, which go on where they must.
void Report::Heading() {
  const QString& name = run_.claimantName;
  if (name != QLatin1String(" ") && !name.isEmpty()) {
    T(QStringLiteral("Child Support Report For:  "));
    P(name);
    P();
  }
  const QString preparer = GetSetting(kWaApp, kPrefs, QStringLiteral("PreparerName"));
  const QString office = GetSetting(kWaApp, kPrefs, QStringLiteral("PreparerOffice"));
  if (GetSetting(kWaApp, kPrefs, QStringLiteral("NameCheck")) != QLatin1String("No")) {
    T(QStringLiteral("    Prepared By:  "));
    P(preparer);
  }
  if (GetSetting(kWaApp, kPrefs, QStringLiteral("OfficeCheck")) != QLatin1String("No")) {
    T(QStringLiteral("    Office:  "));
    P(office);
  }
  if (GetSetting(kWaApp, kPrefs, QStringLiteral("DateCheck")) != QLatin1String("No")) {
    T(QStringLiteral("    Date:  "));
    P(ShortDateToday());
  }
  P();
}

// The custody heading row, "Case Data" and the three columns under them.
void Report::CaseData() {
  Size(14);
  Bold(true);
  QString claimWord, otherWord;
  if (run_.custodyType == "Cust") {
    claimWord = QStringLiteral("(custodial)");
    otherWord = QStringLiteral("(non-custodial)");
  } else if (run_.custodyType == "NonCust") {
    claimWord = QStringLiteral("(non-custodial)");
    otherWord = QStringLiteral("(custodial)");
  } else if (run_.custodyType == "Shared") {
    claimWord = otherWord = QStringLiteral("(shared custody)");
  } else if (run_.custodyType == "Split") {
    claimWord = otherWord = QStringLiteral("(split custody)");
  }
  if (!claimWord.isEmpty()) {
    auto party = [this](const QString& label, const QString& word) {
      Bold(true);
      T(label);
      Bold(false);
      Size(13);
      T(word);
      Size(14);
    };
    party(QStringLiteral("Claimant "), claimWord);
    vs_.CurrentX = kOtherColumnX;
    party(QStringLiteral("Other Parent "), otherWord);
  }
  Bold(true);
  vs_.CurrentX = kThirdColumnX;
  P(QStringLiteral("Case Data"));
  Bold(false);
  Size(10);
  P();
  caseDataTopY_ = vs_.CurrentY;
  PartyColumn(true);
  vs_.CurrentY = caseDataTopY_;
  PartyColumn(false);
  P();
  blockTopY_ = vs_.CurrentY;
  vs_.CurrentY = caseDataTopY_;
  {
    // A case line too long for the column goes on inside the column.
    ColumnMargin column(vs_, kThirdColumnX);
    CaseColumn();
  }
  vs_.CurrentY = blockTopY_;
  Size(14);
  Bold(true);
}

void Report::PartyColumn(bool claimant) {
  const ChildSupportResults& r = run_.results;
  const PartyIncomeBlock& in = run_.income;
  const PartyTaxResults& tx = run_.taxes;
  const double edge = claimant ? kClaimAmountEdge : kOtherAmountEdge;
  auto label = [&](const QString& s) {
    if (!claimant) vs_.CurrentX = kOtherColumnX;
    T(s);
  };
  auto amount = [&](const QString& s) { AtEdge(edge, s, true); };
  auto row = [&](const QString& l, double value, const QString& pattern) {
    label(l);
    amount(Format(value, pattern));
  };
  auto rule = [&] { AtEdge(edge, QStringLiteral("----------"), true); };
  const bool mfj = (claimant ? run_.claimFilingStatus : run_.otherFilingStatus) == "MFJ";
  auto taxLabel = [&](const QString& l) {
    label(l);
    if (mfj) {
      Size(8);
      T(QStringLiteral(" (prorated)"));
      Size(10);
    }
  };

  // The yearly block: each line twelve months of the whole dollars the net
  // counts, so that it adds to the yearly net it prints.
  const MonthlyNetLines m = PartyMonthlyNetLines(in, tx, run_.maintenanceMonthly, claimant);
  const bool imputed = (claimant ? in.ClaimImputed : in.OtherImputed) == "Imputed";
  row(imputed ? QStringLiteral(" Imputed Gross Income") : QStringLiteral(" Gross Income"), 12 * m.gross, kWide);
  row(QStringLiteral(" Income Deductions"), 12 * m.deductions, kWideMinus);
  if (run_.maintenanceMonthly != 0) {
    const bool receives = claimant ? run_.maintenanceMonthly > 0 : run_.maintenanceMonthly < 0;
    const double yearly = 12 * m.maintenance;
    if (receives) row(QStringLiteral(" Current Maint. Received"), yearly, kWidePlus);
    else if (claimant) row(QStringLiteral(" Current Maint. Paid"), yearly, kWide);
    else row(QStringLiteral(" Current Maint. Paid"), -yearly, kWideMinus);
  }
  row(QStringLiteral(" FICA/SE"), 12 * m.fica, kWideMinus);
  taxLabel(QStringLiteral(" State Tax"));
  amount(Format(12 * m.stateTax, kWideMinus));
  taxLabel(QStringLiteral(" Federal Tax"));
  amount(Format(12 * m.federalTax, kWideMinus));
  row(QStringLiteral(" Federal Tax Credits"), 12 * m.credits, kWide);
  rule();
  const double preAdj = claimant ? r.ClaimPreAdjNet : r.OtherPreAdjNet;
  row(QStringLiteral(" Pre Adj Income"), preAdj * 12, kWide);
  rule();
  row(QStringLiteral(" Pre Adj Net/Month"), preAdj, kWide);
  if (run_.netOverrideState >= 1 && run_.netOverrideState <= 4) {
    label(QStringLiteral(" Manual Adj/Month"));
    const bool handSet = claimant ? (run_.netOverrideState == 2 || run_.netOverrideState == 4)
                                  : (run_.netOverrideState == 3 || run_.netOverrideState == 4);
    const double adj = claimant ? r.ClaimManualAdj : r.OtherManualAdj;
    if (!handSet) amount(QStringLiteral("-$0"));
    else if (adj > 0) amount(Format(adj, kWideMinus));
    else amount(Format(-adj, kWide));
    rule();
  }
  const double net = claimant ? r.ClaimNetMonthly : r.OtherNetMonthly;
  row(QStringLiteral(" Adj Net/Month"), net, kWide);
  row(QStringLiteral(" Child Support/Month"),
      claimant ? r.ChildSupportAmount : -r.ChildSupportAmount, kWide);
  const double credit = claimant ? r.ClaimExpenseCredit : r.OtherExpenseCredit;
  row(QStringLiteral(" Care & Health Paid"), credit, kWideMinus);
  rule();
  row(QStringLiteral(" Income/Month"), IncomeAfterSupport(net, r.ChildSupportAmount, credit, claimant), kWide);
  P();
  row(QStringLiteral(" Pays Share Of Expenses At"), claimant ? r.ClaimIncomeShare : r.OtherIncomeShare,
      QStringLiteral("##.0%"));
  row(QStringLiteral(" 45 Percent Of Net Income = "), static_cast<double>(net) * 0.45, kWide);
}

void Report::CaseColumn() {
  vs_.CurrentX = kThirdColumnX;
  const double valueX = kThirdColumnX + vs_.TextWidth(QStringLiteral(" Claimant's Exemptions "));
  // The column's lines are short and end their line without wrapping: a
  // value that reaches into the right margin stays beside its label.
  auto line = [&](const QString& s) {
    vs_.CurrentX = kThirdColumnX;
    vs_.PrintTextFitted(s, print::kPageWidth - vs_.MarginRight);
    P();
  };
  auto value = [&](const QString& label, const QString& v) {
    vs_.CurrentX = kThirdColumnX;
    T(label);
    vs_.CurrentX = valueX;
    T(QStringLiteral(" = ") + v);
    P();
  };
  value(QStringLiteral(" Number Of Children"), QString::number(run_.numChildren));
  value(QStringLiteral(" Number Of Minors"), QString::number(run_.numMinors));
  const bool claimSec = run_.claimSecondFamily, otherSec = run_.otherSecondFamily;
  if (claimSec && otherSec) line(QStringLiteral(" Both Have Other Children"));
  else if (claimSec) line(QStringLiteral(" Claimant Has Other Children"));
  else if (otherSec) line(QStringLiteral(" Other Parent Has Other Children"));
  if (run_.custodyType == "Split") {
    line(QString());
    line(QStringLiteral("    - Split Custody -"));
    value(QStringLiteral(" Claimant's Children"), QString::number(run_.claimSplitCount));
    value(QStringLiteral(" Other's Children"), QString::number(run_.otherSplitCount));
  }
  if (run_.custodyType == "Shared") {
    line(QString());
    line(QStringLiteral("    - Shared Custody - "));
    value(QStringLiteral(" Claimant's Nights "), Format(run_.claimYearNights, QStringLiteral("###.0")));
    value(QStringLiteral(" Other's Nights"), Format(run_.otherYearNights, QStringLiteral("###.0")));
  }
  line(QString());
  line(QStringLiteral(" Children Claimed Under Age 17"));
  line(QStringLiteral(" Claimant = ") + QString::number(run_.claimUnder17Children));
  line(QStringLiteral(" Other Parent = ") + QString::number(run_.otherUnder17Children));
  line(QString());
  line(QString());
  auto status = [&](const QString& label, const std::string& s) {
    vs_.CurrentX = kThirdColumnX;
    T(label);
    T(FilingAbbreviation(s));
    P();
  };
  status(QStringLiteral(" Claimant's File Status: "), run_.claimFilingStatus);
  status(QStringLiteral(" Other's File Status: "), run_.otherFilingStatus);
  line(QString());
  line(QStringLiteral(" Manual Inc Adj = ") + HandSetWord(run_.netOverrideState));
}

void Report::StandardCalculation() {
  const ChildSupportResults& r = run_.results;
  T(QStringLiteral("Standard Support Calculation"));
  vs_.CurrentX = kThirdColumnX;
  P(QStringLiteral("Basic Obligation"));
  Size(10);
  Bold(false);
  P();
  blockTopY_ = vs_.CurrentY;

  // One line: the claimant's label and amount, then the other party's.
  auto pair = [&](const QString& claimLabel, double claim, const QString& otherLabel, double other,
                  const QString& pattern) {
    T(claimLabel);
    AtEdge(kClaimAmountEdge, Format(claim, pattern), false);
    vs_.CurrentX = kOtherColumnX;
    T(otherLabel);
    AtEdge(kOtherAmountEdge, Format(other, pattern), true);
  };
  const bool dual = run_.custodyType == "Split" && run_.dualWS;
  const bool times15 = run_.custodyType == "Shared" && run_.sumDaysColorado;
  if (!dual) {
    if (times15)
      pair(QStringLiteral(" Claimant's Basic Ob.(Times 1.5) "), r.ClaimBasicObligation,
           QStringLiteral(" Other's Basic Ob.(Times 1.5)  "), r.OtherBasicObligation, kMoney);
    else
      pair(QStringLiteral(" Claimant's Basic Obligation  "), r.ClaimBasicObligation,
           QStringLiteral(" Other's Basic Obligation  "), r.OtherBasicObligation, kMoney);
    pair(QStringLiteral(" Claimant's Expenses Obligation  "), r.ClaimExpenseObligation,
         QStringLiteral(" Other's Expenses Obligation  "), r.OtherExpenseObligation, kMoney);
    pair(QStringLiteral(" Claimant's Expenses Credit "), r.ClaimExpenseCredit,
         QStringLiteral(" Other's Expenses Credit  "), r.OtherExpenseCredit, kMoneyMinus);
  } else {
    pair(QStringLiteral(" Claimant's Basic Ob. To Fam 2 "), r.ClaimObligationFam2,
         QStringLiteral(" Other's Basic Ob. To Fam 1 "), r.OtherBasicObligation, kMoney);
    // The halves the net obligations are made of, so each column adds.
    pair(QStringLiteral(" 1/2 Claimant's Expenses Obligation  "), r.ClaimHalfExpenseObligation,
         QStringLiteral(" 1/2 Other's Expenses Obligation  "), r.OtherHalfExpenseObligation, kMoney);
    pair(QStringLiteral(" 1/2 Claimant's Expenses Credit "), r.ClaimHalfExpenseCredit,
         QStringLiteral(" 1/2 Other's Expenses Credit  "), r.OtherHalfExpenseCredit, kMoneyMinus);
  }
  const QString rule = QStringLiteral("----------");
  AtEdge(kClaimAmountEdge, rule, false);
  AtEdge(kOtherAmountEdge, rule, true);
  pair(QStringLiteral(" Claimant's Net Obligation "), r.ClaimNetObligation,
       QStringLiteral(" Other's Net Obligation  "), r.OtherNetObligation, kMoney);

  if (r.ResultLimited == 1) {
    const QString mark = QStringLiteral(" Basic Support Shown Is The Limitation ");
    if (LimitationChanged(r.BasicSupportTotal, r.ClaimIncomeShare, r.ClaimLimitedObligation)) T(mark);
    if (LimitationChanged(r.BasicSupportTotal, r.OtherIncomeShare, r.OtherLimitedObligation)) {
      vs_.CurrentX = kOtherColumnX;
      T(mark);
    }
  }
  P();
  const double pairsEnd = vs_.CurrentY;
  PerChildColumn();
  vs_.CurrentY = std::max(pairsEnd, vs_.CurrentY);
  Size(14);
  Bold(true);
}

// Basic support per child beside the standard calculation, from its first
// line down, and under it the economic table's limit where it applied.
void Report::PerChildColumn() {
  const ChildSupportResults& r = run_.results;
  const bool shared = run_.custodyType == "Shared", split = run_.custodyType == "Split";
  vs_.CurrentY = blockTopY_;
  ColumnMargin column(vs_, kThirdColumnX);
  auto child = [&](int n, double amount) {
    vs_.CurrentX = kThirdColumnX;
    T(QStringLiteral(" Child #"));
    T(QString::number(n));
    T(QStringLiteral(": ") + Format(amount, kMoney) + QStringLiteral(" /Month"));
    P();
  };
  auto perChild = [](const PerChildAmounts& a, int n) { return n >= 1 && n <= PerChildAmounts::Size ? a(n) : 0.0; };
  if (run_.custodyType == "Cust" || run_.custodyType == "NonCust" || shared || (split && run_.arvey)) {
    int n = 1;
    do {
      child(n, perChild(r.PerChildSupport, n));
      ++n;
    } while (n < run_.numMinors + 1 && n <= PerChildAmounts::Size);
  } else if (split && run_.dualWS) {
    vs_.CurrentX = kThirdColumnX;
    P(QStringLiteral("     -Claimant's Family-"));
    int n = 1;
    do {
      child(n, perChild(r.PerChildSupport, n));
      ++n;
    } while (n <= run_.claimSplitCount && n <= PerChildAmounts::Size);
    P();
    vs_.CurrentX = kThirdColumnX;
    P(QStringLiteral("     -Other Parent's Family-"));
    n = 1;
    do {
      child(n, perChild(r.PerChildSupportFam2, n));
      ++n;
    } while (n <= run_.otherSplitCount && n <= PerChildAmounts::Size);
  }
  if (run_.results.CombinedNetIncome < 1000) {
    vs_.CurrentX = kThirdColumnX;
    P();
    vs_.CurrentX = kThirdColumnX;
    P(QStringLiteral("Economic Table Limit For"));
    vs_.CurrentX = kThirdColumnX;
    P(QStringLiteral("Combined Income = $1,000"));
  }
}

void Report::Transfer() {
  const ChildSupportResults& r = run_.results;
  T(QStringLiteral("Presumptive Transfer And Limitation Adjustments"));
  Size(10);
  Bold(false);
  P();
  P();
  if (run_.applyDevFlag == 1) {
    if (run_.wholeMethod) {
      deviationText_ = QStringLiteral(" Minus A Whole Family Deviation Of ");
      deviationShortText_ = QStringLiteral(" - WFM Deviation Of ");
      deviationNotApplyText_ = QStringLiteral(" (WFM Deviation Does Not Apply) ");
    }
    if (run_.incomeMethod) {
      deviationText_ = QStringLiteral(" Minus A Second Family Deviation Of ");
      deviationShortText_ = QStringLiteral(" - SFM Deviation Of ");
      deviationNotApplyText_ = QStringLiteral(" (SFM Deviation Does Not Apply) ");
    }
  }
  // The amount and the payer are both taken from the transfer in whole
  // dollars, so that a transfer of a few cents reads as no transfer.
  const double transfer = RoundedTransfer(r.ChildSupportAmount);
  P(QStringLiteral("Child Support Is ") + Format(transfer, kMoney) + QStringLiteral(" Per Month. "));
  if (run_.applyDevFlag == 1 && (run_.custodyType == "Cust" || run_.custodyType == "NonCust")) {
    const bool cust = run_.custodyType == "Cust";
    const std::string& marker = cust ? r.OtherLimitMarker : r.ClaimLimitMarker;
    if (marker == "NA" && run_.applyLimitsFlag == 1) {
      T(deviationNotApplyText_);
    } else {
      // The payer's net obligation, before its deviation.
      const double obligation = cust ? r.OtherNetObligation : r.ClaimNetObligation;
      const double deviation = cust ? r.OtherDeviation : r.ClaimDeviation;
      T(QStringLiteral(" (") + Format(obligation, kPlain));
      T(deviationText_);
      P(Format(deviation, kPlain) + QStringLiteral(")"));
    }
  }
  T(PayerSentence(transfer));
}

void Report::Notes() {
  const ChildSupportResults& r = run_.results;
  // Step 1: the custody formula of shared and split custody.
  const bool shared = run_.custodyType == "Shared", split = run_.custodyType == "Split";
  enum class Method { None, Squared, Sum, Colorado, Dual, Arvey } method = Method::None;
  if (shared && run_.squaredDays) method = Method::Squared;
  else if (shared && run_.sumDays) method = Method::Sum;
  else if (shared && run_.sumDaysColorado) method = Method::Colorado;
  else if (split && run_.dualWS) method = Method::Dual;
  else if (split && run_.arvey) method = Method::Arvey;

  if (method != Method::None) {
    switch (method) {
      case Method::Squared: P(QStringLiteral(" Shared: Sum Of Days Squared Formula.")); break;
      case Method::Sum: P(QStringLiteral(" Shared: Simple Sum Of Days Formula.")); break;
      case Method::Colorado: P(QStringLiteral(" Shared: Sum Of Days Using 1.5 Times Basic Support.")); break;
      case Method::Dual: P(QStringLiteral(" Uses Dual Worksheets For Split Custody.")); break;
      default: P(QStringLiteral(" Uses Arvey Split Custody Formula.")); break;
    }
    FormulaParts parts;
    parts.otherNet = r.OtherNetObligation;
    parts.claimNet = r.ClaimNetObligation;
    parts.otherDeviation = r.OtherDeviation;
    parts.claimDeviation = r.ClaimDeviation;
    bool shares = true;  // false when the overnights weigh nothing: no formula
    if (method == Method::Squared || method == Method::Sum || method == Method::Colorado) {
      const double c = r.ClaimPassNights, o = r.OtherPassNights;
      const double cw = method == Method::Squared ? c * c : c;
      const double ow = method == Method::Squared ? o * o : o;
      const double total = cw + ow;
      shares = total != 0 && std::isfinite(total);
      if (shares) {
        parts.claimShare = Format(static_cast<float>(cw / total), QStringLiteral(".##0")) + QStringLiteral(" Of ");
        parts.otherShare = Format(static_cast<float>(ow / total), QStringLiteral(".##0")) + QStringLiteral(" Of ");
      }
    } else if (method == Method::Arvey) {
      const int total = run_.claimSplitCount + run_.otherSplitCount;
      parts.claimShare = Format(run_.claimSplitCount, QStringLiteral("#")) + QStringLiteral("/") +
                         Format(total, QStringLiteral("#")) + QStringLiteral(" Of ");
      parts.otherShare = Format(run_.otherSplitCount, QStringLiteral("#")) + QStringLiteral("/") +
                         Format(total, QStringLiteral("#")) + QStringLiteral(" Of ");
    }
    // The deviations the transfer took, each named in the formula.
    const FormulaDeviations named = DeviationsInFormula(r, run_.claimSecondFamily, run_.otherSecondFamily);
    const bool arvey = method == Method::Arvey;
    QString tail;  // printed after the formula on its own paragraph (A and E)
    bool withTail = false;
    if (run_.applyDevFlag == 0) {
      withTail = true;
    } else if (named == FormulaDeviations::Both) {
      parts.otherWording = parts.claimWording = deviationShortText_;
    } else if (named == FormulaDeviations::Other) {
      parts.otherWording = deviationText_;
    } else if (named == FormulaDeviations::Claimant) {
      parts.claimWording = deviationText_;
    } else {
      withTail = true;
    }
    const bool narrowClose = method == Method::Squared && !withTail;
    const QString formula = ComposeFormula(parts, narrowClose);
    if (withTail) {
      if (arvey) {
        if (shares) P(formula);
        P(deviationNotApplyText_);
      } else {
        if (shares) T(formula);
        P(deviationNotApplyText_);
      }
    } else if (shares) {
      P(formula);
    }
  }

  // Step 2: presumption and extrapolation.
  if (r.CombinedNetIncome <= 12000) {
    P(QStringLiteral(" Combined Net Income Is < = $12,000. Support Is Presumptive."));
  } else if (run_.dont) {
    P(QStringLiteral(" Support Is Not Extrapolated. It Is The Presumptive Amount For A $12,000 Combined Net "
                     "Income Level."));
  } else if (run_.curve) {
    P(QStringLiteral(" Support Is Not Presumptive."));
    P(QStringLiteral(" It Is Linearly (11k-12K) Extrapolated For A Combined Net Income Level > $12,000."));
  } else if (run_.linear) {
    P(QStringLiteral(" Support Is Not Presumptive."));
    P(QStringLiteral(" It Is Linearly (9K-12K) Extrapolated For A Combined Net Income Level > $12,000."));
  }
  // Step 3: the prior table.
  if (run_.oldTable) {
    Bold(true);
    P(QStringLiteral("Using The Economic Table From 2009. Not Presumptive As This Is Support From That Prior "
                     "Guideline."));
    Bold(false);
  }
  // Step 4: the limitation notes.
  if (r.ResultLimited == 1) {
    P();
    if (!r.ClaimLimitNote.empty()) P(QString::fromStdString(r.ClaimLimitNote));
    P(QString::fromStdString(r.OtherLimitNote));
  }
}

void Report::Tiers() {
  const ChildSupportResults& r = run_.results;
  constexpr double kHeadingX = 12240.0 / 2 + 1000;  // 7120
  constexpr double kFirstValueX = kHeadingX + 1000;  // 8120
  double secondHeadingX = kHeadingX;
  if (run_.numMinors > 1) {
    Size(14);
    Bold(true);
    P();
    P(QStringLiteral("Tiered Child Support "));
    Size(10);
    Bold(false);
    T(QStringLiteral(" Without Net Expense Obligation Of ") + Format(r.TierExpenseObligation[1], kMoney));
    Bold(true);
    auto headings = [&](const QString& first, const QString& second) {
      vs_.CurrentX = kHeadingX;
      T(first);
      secondHeadingX = vs_.CurrentX;
      T(second);
    };
    if (run_.custodyType == "Shared")
      headings(QStringLiteral("Claimant's Av. Nights   "), QStringLiteral("Other's Av. Nights"));
    else if (run_.custodyType == "Split")
      headings(QStringLiteral("Claimant's Children      "), QStringLiteral("Other's Children"));
  }
  Bold(false);
  P();
  if (run_.numMinors < 5) P();
  const double labelEnd = vs_.CurrentX + vs_.TextWidth(QStringLiteral("6 Children: "));
  static const char* const kLabels[] = {"", "1 Child: ", "2 Children: ", "3 Children: ", "4 Children: ",
                                        "5 Children: "};
  for (int n = 5; n >= 1; --n) {
    const bool shown = n == 1 ? run_.numMinors > 1 : run_.numMinors >= n;
    if (!shown || run_.childAgesByTier[n][n - 1] == 19) continue;
    T(QLatin1String(kLabels[n]));
    vs_.CurrentX = labelEnd;
    T(QStringLiteral(" Basic Ob./Mo. Is ") + Format(r.TierSupport[static_cast<size_t>(n)], kMoney));
    T(n == 1 ? QStringLiteral(" (Age: ") : QStringLiteral(" (Ages: "));
    for (int j = 0; j < n; ++j)
      T(TierAge(run_.childAgesByTier[n][j]) + (j < n - 1 ? QStringLiteral(", ") : QStringLiteral(")")));
    if (run_.custodyType == "Shared") {
      vs_.CurrentX = kFirstValueX;
      T(Format(run_.claimNightsByTier[n], QStringLiteral("###.0")));
      vs_.CurrentX = secondHeadingX + 500;
      T(Format(run_.otherNightsByTier[n], QStringLiteral("###.0")));
    } else if (run_.custodyType == "Split") {
      vs_.CurrentX = kFirstValueX;
      T(Format(run_.claimSplitByTier[n - 1], QStringLiteral("##0")));
      vs_.CurrentX = secondHeadingX + 500;
      T(Format(run_.otherSplitByTier[n - 1], QStringLiteral("##0")));
    }
    P();
  }
  P();
  Size(8);
}

void Report::Closing() {
  P(QStringLiteral("Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent."));
  if (run_.numMinors > 1) {
    P(QStringLiteral("The Support Numbers For Fewer Minor Children Than Entered Are Based Upon The Shown Income "
                     "And Parenting Time Conditions."));
    P(QStringLiteral("You May Need To Run The Program With Redefined Exemptions and Expenses For Accurate Tiered "
                     "Support Numbers."));
  }
  P();
  if (run_.income.ClaimImputed == "Imputed") P(QString::fromStdString(run_.income.ImputeNotes[0]));
  if (run_.income.OtherImputed == "Imputed") P(QString::fromStdString(run_.income.ImputeNotes[1]));
}

void Report::Footer() {
  // The footer stands below the body of the last page: a body that reaches
  // its height continues the report on a page of its own.
  if (vs_.CurrentY > kFooterY) vs_.NewPage();
  vs_.CurrentY = kFooterY;
  vs_.CurrentX = vs_.MarginLeft;
  // Below the flow's bottom margin, where no line of the body goes.
  vs_.PrintText(QStringLiteral("Paxwold 2020"));
  if (!morePages_) {
    // Placed for the widest count, so the number rewritten with it ends
    // within the margin.
    vs_.CurrentX = 12240 - vs_.MarginRight - vs_.TextWidth(numbers_.Text(99, 99));
    numbers_.Print(vs_, 1, 1);
  }
  Size(10);
}

}  // namespace

void PrintCSReport(VSPrinter& vs, const ChildSupportRecord& run) { Report(vs, run).Draw(); }

void PrintCSReport(VSPrinter& vs) { PrintCSReport(vs, CaptureChildSupportRecord()); }

void PrintCSReport() { PrintCSReport(VS()); }
