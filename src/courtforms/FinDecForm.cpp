#include "courtforms/FinDecForm.h"

#include <QRegularExpression>
#include <functional>
#include <string_view>
#include <vector>

#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "findec/PrintFinDec.h"
#include "platform/Form.h"
#include "printing/DirectFrame.h"
#include "printing/TextAttachment.h"
#include "printing/VSPrinter.h"

namespace courtforms {
namespace {

constexpr double LeftMargin = 1440;
constexpr double RightEdge = LeftMargin + 9360;
constexpr double ThinPen = 4;
constexpr double HeavyPen = 26;
// What is typed or read from a file is fitted to its cell by the fitting
// rule of printed text. A cell's text stands a tenth of an inch right of the
// rule before it and keeps the rule's pad clear of the rule after it.
constexpr double CellInset = 144;
using print::kCellPad;

// One drawing run on the control: the declaration window's boxes, the
// document font and the steps every page is built from.
// The footers' page numbers drawn in one run of the form, rewritten with
// the form's page count when the run ends.
using FooterNumberRuns = std::vector<std::pair<int, VSPrinter::RunRef>>;

QString PageNumberText(int page, int pages) {
  return QStringLiteral("FL All Family 131                                  p. %1 of %2").arg(page).arg(pages);
}

// The size the form prints the declaration's entries at: the declaration's
// print size within the form's bounds (10 and over prints at 9.75, below 8
// at 9). A print leaves the declaration's own size as it was chosen.
double FDPrintSize() {
  double size = FDPrintFontSize;
  if (size >= 10) size = 9.75;
  if (size < 8) size = 9;
  return size;
}

struct Run {
  VSPrinter& vs;
  Form& f;
  FooterNumberRuns& pageNumbers;
  double LineHeight = 0;

  QString T(const char* box) { return f.C(QString::fromLatin1(box)).Text(); }

  // An amount box that shows only "$" was never given an amount: its cell
  // prints empty, but still takes its place. Printing leaves the amounts as
  // they are.
  QString Amount(const char* box) {
    const FDField* v = FinDecVars.Find(box);
    if (T(box) == QLatin1String("$")) return {};
    if (!v || !v->has_value()) return {};
    return FormatFinDecAmount(**v);
  }

  // A typed text from the position, ending before the rule at `right`.
  void Fit(const QString& s, double right) { vs.PrintTextFitted(s, right - kCellPad); }
  void FitPara(const QString& s, double right) { vs.ParagraphTextFitted(s, right - kCellPad); }
  // The amount of a box in the cell between the rules at `border` and `right`.
  void AmountCell(double border, double right, const char* box, bool endLine) {
    const QString a = Amount(box);
    At(border + CellInset);
    vs.PrintAmountFitted(a, border + kCellPad, right - kCellPad);
    if (endLine) Para();
  }

  void At(double x) { vs.CurrentX = x; }
  void Text(const QString& s) { vs.PrintText(s); }
  void Para(const QString& s = QString()) { vs.ParagraphText(s); }
  void Bold(bool on) { vs.FontBold = on; }
  void Italic(bool on) { vs.FontItalic = on; }
  void Size(double pt) { vs.FontSize = pt; }
  void Half() { vs.CurrentY += LineHeight / 2; }
  void Quarter() { vs.CurrentY += LineHeight / 4; }
  void Line() { vs.CurrentY += LineHeight; }
  void Rule(double x1, double x2) { vs.DrawLine(x1, vs.CurrentY, x2, vs.CurrentY); }
  void Vertical(double x, double y1, double y2) { vs.DrawLine(x, y1, x, y2); }
  double Y() const { return vs.CurrentY; }

  void BoldText(const QString& s) { Bold(true), Text(s), Bold(false); }
  void ItalicText(const QString& s) { Italic(true), Text(s), Italic(false); }
  void BoldItalicText(const QString& s) { Bold(true), Italic(true), Text(s), Bold(false), Italic(false); }

  // Entry line: label, the box's text to the end of the line, and a rule
  // under it from the end of the label.
  void EntryTail(const char* box, double ruleEnd = RightEdge) {
    const double x = vs.CurrentX;
    FitPara(T(box), ruleEnd);
    Rule(x, ruleEnd);
  }

  void SectionHeading(const QString& number, double x, const QString& title) {
    At(LeftMargin);
    Bold(true);
    Text(number);
    At(x);
    Para(title);
    Bold(false);
  }

  void Footer(double y, int page) {
    Size(8);
    vs.CurrentY = y;
    Rule(LeftMargin, RightEdge);
    At(LeftMargin);
    Para(QStringLiteral("RCW 26.18.220(1)                             Financial Declaration"));
    At(LeftMargin);
    Text(QStringLiteral("Mandatory Form "));
    Italic(true);
    Para(QStringLiteral("(09/2016)"));
    Italic(false);
    At(LeftMargin);
    Bold(true);
    Para(PageNumberText(page, 5));
    pageNumbers.emplace_back(page, vs.LastRun());
    Bold(false);
    Size(FDPrintSize());
  }
};

// Both drawing procedures start alike: the printer reset, the document font
// and the line height.
Run SetUp(VSPrinter& vs, FooterNumberRuns& pageNumbers) {
  ResetPrinterFont();
  // The form places every line itself, and its footers lie below the
  // control's default bottom margin: no margin may move a line to a new page
  // or wrap a typed text short of the paper's edge.
  vs.MarginRight = 0;
  vs.MarginBottom = 0;
  vs.DocStartSetting = 0;
  vs.FontSize = FDPrintSize();
  vs.FontName = FDPrintFont.name;
  vs.FontBold = false;
  vs.FontItalic = false;
  vs.FontUnderline = false;
  // Every rule of the form is a thin one but the caption's two heavy rules,
  // whichever page a run starts on.
  vs.PenWidth = ThinPen;
  Run r{vs, Forms::Get<Form12>(), pageNumbers};
  r.LineHeight = vs.TextHeight(QStringLiteral("N"));
  return r;
}

// ---------------------------------------------------------------- page 1
void Page1(Run& r) {
  VSPrinter& vs = r.vs;
  const double L = LeftMargin;
  const auto checkText = [&](const char* box, const QString& words) {
    return (r.f.C(QString::fromLatin1(box)).Value() == 1 ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + words;
  };

  // Caption.
  vs.CurrentY = 3960;
  r.Bold(true);
  r.Size(12);
  r.At(2736);
  r.Text(QStringLiteral("Superior Court of Washington, "));
  r.Text(QStringLiteral("County of  "));
  r.EntryTail("County");
  r.Size(FDPrintSize());
  r.Bold(false);
  r.Para();
  r.At(L);
  r.Para(QStringLiteral("In re:  "));
  r.At(L);
  r.Half();
  r.Text(QStringLiteral("Petitioner/s "));
  r.ItalicText(QStringLiteral("(person/s who started this case):"));
  r.At(6480);
  r.Text(QStringLiteral("No. "));
  r.EntryTail("No");
  r.At(L + 360);
  r.FitPara(r.T("Petit"), 6192);
  r.Rule(L + 360, 6192);
  r.At(L + 360);
  r.Fit(r.T("petit2"), 6192);
  r.At(6480);
  r.Para(QStringLiteral("Financial Declaration of"));
  r.Rule(L + 360, 6192);
  r.At(L);
  r.Half();
  r.Text(QStringLiteral("And Respondent/s "));
  r.ItalicText(QStringLiteral("(other party/parties):"));
  r.At(6480);
  r.ItalicText(QStringLiteral("(name): "));
  r.EntryTail("Name1");
  r.At(L + 360);
  r.FitPara(r.T("Respond"), 6192);
  r.Rule(L + 360, 6192);
  r.At(L + 360);
  r.Fit(r.T("Respond2"), 6192);
  r.At(6480);
  r.Para(QStringLiteral("(FNDCLR)"));
  r.Rule(L + 360, 6192);
  r.Para();
  vs.PenWidth = HeavyPen;
  r.Rule(L, RightEdge);
  r.Vertical(6336, 3960 + 567, r.Y());
  vs.PenWidth = ThinPen;

  // Title.
  r.Half();
  r.Bold(true);
  r.At(L + 2835);
  r.Size(16);
  r.Para(QStringLiteral("Financial Declaration"));
  r.Size(FDPrintSize());
  r.Half();

  // 1. Personal information.
  r.SectionHeading(QStringLiteral("1. "), L + 360, QStringLiteral("Your personal information"));
  const std::pair<QString, const char*> entries[] = {
      {QStringLiteral("Name:  "), "Nameof"},
      {QStringLiteral("Highest year of education you completed:  "), "a22"},
      {QStringLiteral("Your job/profession is:  "), "a21"},
  };
  for (const auto& [label, box] : entries) {
    r.Half();
    r.At(L + 360);
    r.Text(label);
    r.EntryTail(box);
  }
  r.Half();
  r.At(L + 360);
  r.Para(QStringLiteral("Are you working now?"));
  r.At(L + 360);
  r.Half();
  r.Text(checkText("X23a", QStringLiteral("Yes. ")));
  r.Text(QStringLiteral("List the date you were hired "));
  r.ItalicText(QStringLiteral("(month/year): "));
  r.EntryTail("b23");
  r.Half();
  r.At(L + 360);
  r.Text(checkText("X23b", QStringLiteral("No. ")));
  const double notWorking = vs.CurrentX;
  r.Text(QStringLiteral("List the last date you worked "));
  r.ItalicText(QStringLiteral("(month/year): "));
  r.EntryTail("c23");
  r.Half();
  r.At(notWorking);
  r.Text(QStringLiteral("What was your monthly pay"));
  r.ItalicText(QStringLiteral(" before "));
  r.Text(QStringLiteral("taxes? "));
  {
    const double x = vs.CurrentX;
    vs.PrintAmountFitted(r.Amount("d23"), x, RightEdge - kCellPad);
    r.Para();
    r.Rule(x, RightEdge);
  }
  r.Half();
  r.At(notWorking);
  r.Para(QStringLiteral("Why are you not working now?"));
  r.At(notWorking);
  r.Half();
  r.FitPara(r.T("e23"), RightEdge);
  r.Rule(notWorking, RightEdge);
  r.At(notWorking);
  r.FitPara(r.T("f23"), RightEdge);
  r.Rule(notWorking, RightEdge);
  r.Para();

  // 2. Summary.
  r.At(L);
  r.Bold(true);
  r.Text(QStringLiteral("2."));
  r.At(L + 360);
  r.Para(QStringLiteral("Summary of your financial information"));
  r.Bold(false);
  r.Half();
  r.At(L + 360);
  r.Italic(true);
  r.Text(QStringLiteral("(Complete this section"));
  r.Bold(true);
  r.Text(QStringLiteral(" after"));
  r.Bold(false);
  r.Para(QStringLiteral(" filling out the rest of this form.)"));
  r.Italic(false);
  r.Half();
  r.Rule(L + 360, RightEdge);
  const double box1Top = r.Y();
  // Label pieces: 0 plain, 1 italic, 2 bold italic, 3 bold.
  using Piece = std::pair<int, QString>;
  const auto pieces = [&](std::initializer_list<Piece> ps) {
    for (const auto& [style, s] : ps) {
      r.Bold(style >= 2);
      r.Italic(style == 1 || style == 2);
      r.Text(s);
    }
    r.Bold(false);
    r.Italic(false);
  };
  const auto summaryRow = [&](std::initializer_list<Piece> ps, const char* box) {
    r.Half();
    r.At(L + 504);
    pieces(ps);
    r.AmountCell(L + 7371, RightEdge, box, true);
    r.Rule(L + 360, RightEdge);
  };
  summaryRow({{0, QStringLiteral("1. Total Monthly Net Income ")},
              {1, QStringLiteral("(copy from section")},
              {2, QStringLiteral(" 3")},
              {1, QStringLiteral(", line")},
              {2, QStringLiteral(" C.3.")},
              {1, QStringLiteral(")")}},
             "a1");
  summaryRow({{0, QStringLiteral("2. Total Monthly Expenses After Separation ")},
              {1, QStringLiteral("(copy from section ")},
              {2, QStringLiteral("7")},
              {1, QStringLiteral(", line")},
              {2, QStringLiteral(" I.")},
              {1, QStringLiteral(")")}},
             "b1");
  summaryRow({{0, QStringLiteral("3. Total Monthly Payments for Other Debts ")},
              {1, QStringLiteral("(copy from section ")},
              {2, QStringLiteral("9")},
              {1, QStringLiteral(")")}},
             "c1");
  summaryRow({{0, QStringLiteral("4. Total Monthly Expenses + Payments for Other Debts ")},
              {1, QStringLiteral("(add line 2 and line 3)")}},
             "d1");
  const double box1Bottom = r.Y();
  r.Para();
  r.At(L + 504);
  r.Rule(L + 360, RightEdge);
  const double box2Top = r.Y();
  pieces({{0, QStringLiteral("Gross Monthly Income of ")},
          {3, QStringLiteral("Other Party ")},
          {1, QStringLiteral("(copy from section")},
          {2, QStringLiteral(" 3. A.")},
          {1, QStringLiteral(")")}});
  r.AmountCell(L + 7371, RightEdge, "e1", true);
  r.Rule(L + 360, RightEdge);
  const double box2Bottom = r.Y();
  for (const auto& [top, bottom] : {std::pair{box1Top, box1Bottom}, std::pair{box2Top, box2Bottom}})
    for (const double x : {L + 360, L + 7371, RightEdge}) r.Vertical(x, top, bottom);

  r.Footer(14544, 1);
}

// The tip's second line on pages 2 and 3: how to turn other pay periods
// into a month.
void MonthlyConversionLine(Run& r) {
  r.At(LeftMargin + 360);
  r.Text(QStringLiteral("Monthly income = Weekly X 4.3 "));
  r.BoldText(QStringLiteral("or"));
  r.Text(QStringLiteral(" 2-week X 2.15 "));
  r.BoldText(QStringLiteral("or"));
  r.Para(QStringLiteral(" Twice a month X 2"));
}

// ---------------------------------------------------------------- page 2
// Columns of the two-party tables of pages 2 and 3.
constexpr double YouX = LeftMargin + 5954;
constexpr double OtherX = LeftMargin + 7938;

// A row of a two-party table: label (already printed by `label`), the
// declarant's cell as text, the other party's cell ending the line, the rule.
void PartyCells(Run& r, const char* you, const char* other) {
  r.AmountCell(YouX, OtherX, you, false);
  r.AmountCell(OtherX, RightEdge, other, true);
}

void PartyRow(Run& r, const std::function<void()>& label, const char* you, const char* other) {
  r.Half();
  r.At(LeftMargin + 504);
  label();
  PartyCells(r, you, other);
  r.Rule(LeftMargin + 360, RightEdge);
}

void PartyHeader(Run& r, bool half = true) {
  if (half) r.Half();
  r.At(YouX + 144);
  r.Text(QStringLiteral("You "));
  r.At(OtherX + 144);
  r.Para(QStringLiteral("Other Party"));
  r.Rule(LeftMargin + 360, RightEdge);
}

void GridVerticals(Run& r, double top, double bottom) {
  for (const double x : {LeftMargin + 360, YouX, OtherX, RightEdge}) r.Vertical(x, top, bottom);
}

void Page2(Run& r) {
  VSPrinter& vs = r.vs;
  const double L = LeftMargin;
  vs.CurrentY = 1440;
  r.LineHeight = vs.TextHeight(QStringLiteral("N"));
  const auto plain = [&](const QString& s) { return [&r, s] { r.Text(s); }; };

  r.SectionHeading(QStringLiteral("3. "), L + 360, QStringLiteral("Income"));
  r.Half();
  r.At(L + 360);
  r.Para(QStringLiteral("List monthly income and deductions below for you and the other person in your case. If your "));
  r.At(L + 360);
  r.Text(QStringLiteral("case involves child support, this same information is required on your "));
  r.Italic(true);
  r.Para(QStringLiteral("Child Support Worksheets."));
  r.Italic(false);
  r.At(L + 360);
  r.Para(QStringLiteral("If you do not know the other person's financial information, give an estimate."));
  r.Line();
  r.At(L + 360);
  r.BoldItalicText(QStringLiteral("Tip:"));
  r.Text(QStringLiteral(" If you do not get paid once a month, calculate your "));
  r.ItalicText(QStringLiteral("monthly"));
  r.Para(QStringLiteral(" income like this:"));
  MonthlyConversionLine(r);
  r.Line();

  // A. Gross monthly income.
  r.At(L + 504);
  r.BoldText(QStringLiteral("A. Gross Monthly Income"));
  r.Para(QStringLiteral(" (before taxes, deductions, or retirement contributions) "));
  r.Rule(L + 360, RightEdge);
  const double aTop = r.Y();
  PartyHeader(r);
  PartyRow(r, plain(QStringLiteral("Monthly wage / salary")), "a31p", "a31r");
  PartyRow(r, plain(QStringLiteral("Income from interest / dividends")), "b31p", "b31r");
  PartyRow(r, plain(QStringLiteral("Income from business")), "c31p", "c31r");
  // Maintenance received: the payer, then prior and current marriages.
  r.Half();
  r.At(L + 504);
  r.Text(QStringLiteral("Spousal support / maintenance "));
  r.Bold(true);
  r.Para(QStringLiteral("received"));
  r.Bold(false);
  r.At(L + 504);
  r.Text(QStringLiteral("(Paid by: "));
  r.At(L + 360 + 1000);
  const QString payer = r.T("d31");
  if (payer.isEmpty()) {
    r.Para(QString(56, QLatin1Char(' ')) + QLatin1Char(')'));
  } else {
    r.Fit(payer, YouX - vs.TextWidth(QStringLiteral(" )")));
    r.Para(QStringLiteral(" )"));
  }
  r.At(L + 504);
  r.Text(QStringLiteral("Prior Marriages"));
  PartyCells(r, "d31p", "d31r");
  r.At(L + 504);
  r.Text(QStringLiteral("Current Marriage"));
  PartyCells(r, "d31pCurrent", "d31rCurrent");
  r.Rule(L + 360, RightEdge);
  PartyRow(r, plain(QStringLiteral("Other income")), "e31p", "e31r");
  PartyRow(
      r,
      [&] {
        r.BoldText(QStringLiteral("Total Gross Monthly Income"));
        r.Text(QStringLiteral(" (add all lines above)"));
      },
      "f31p", "f31r");
  PartyRow(
      r,
      [&] {
        r.Para(QStringLiteral("Total gross income for this year before deductions"));
        r.At(L + 504);
        r.ItalicText(QStringLiteral("(starting January 1 of this year until now)"));
      },
      "g31p", "g31r");
  const double aBottom = r.Y();

  // B. Monthly deductions.
  r.Para();
  r.At(L + 504);
  r.Bold(true);
  r.Para(QStringLiteral("B. Monthly Deductions"));
  r.Bold(false);
  r.Rule(L + 360, RightEdge);
  const double bTop = r.Y();
  PartyHeader(r);
  PartyRow(r, plain(QStringLiteral("Income taxes (federal and state)")), "a32p", "a32r");
  PartyRow(r, plain(QStringLiteral("FICA (Soc. Sec. + Medicare) or self-employment taxes")), "b32p", "b32r");
  PartyRow(r, plain(QStringLiteral("State Industrial Insurance (Workers' Comp.)")), "c32p", "c32r");
  PartyRow(r, plain(QStringLiteral("Mandatory union or professional dues")), "d32p", "d32r");
  PartyRow(r, plain(QStringLiteral("Mandatory pension plan payments")), "e32p", "e32r");
  PartyRow(
      r,
      [&] {
        r.Para(QStringLiteral("Voluntary retirement contributions"));
        r.At(L + 504);
        r.Text(QStringLiteral("(up to the limit in RCW 26.19.071(5)(g))"));
      },
      "e132p", "e132r");
  r.Half();
  r.At(L + 504);
  r.Text(QStringLiteral("Spousal support / maintenance "));
  r.Bold(true);
  r.Para(QStringLiteral("paid"));
  r.Bold(false);
  r.At(L + 504);
  r.Text(QStringLiteral("Prior Marriages"));
  PartyCells(r, "f32p", "f32r");
  r.At(L + 504);
  r.Text(QStringLiteral("Current Marriage"));
  PartyCells(r, "f32pCurrent", "f32rCurrent");
  r.Rule(L + 360, RightEdge);
  PartyRow(r, plain(QStringLiteral("Normal business expenses")), "g32p", "g32r");
  PartyRow(
      r,
      [&] {
        r.BoldText(QStringLiteral("Total Monthly Deductions"));
        r.Text(QStringLiteral(" (add all lines above)"));
      },
      "h32p", "h32r");
  const double bBottom = r.Y();
  r.Line();

  // C. Net monthly income.
  r.At(L + 504);
  r.Bold(true);
  r.Para(QStringLiteral("C. Net Monthly Income"));
  r.Bold(false);
  r.Rule(L + 360, RightEdge);
  const double cTop = r.Y();
  PartyHeader(r);
  PartyRow(r, plain(QStringLiteral("1. Total Gross Monthly Income (from A above)")), "f31p", "f31r");
  PartyRow(r, plain(QStringLiteral("2. Total Monthly Deductions (from B above)")), "h32p", "h32r");
  PartyRow(
      r,
      [&] {
        r.Text(QStringLiteral("3. "));
        r.BoldText(QStringLiteral("Net Monthly Income"));
        r.Text(QStringLiteral(" (Line 1 minus Line 2)"));
      },
      "a33p", "a33r");
  const double cBottom = r.Y();
  GridVerticals(r, aTop, aBottom);
  GridVerticals(r, bTop, bBottom);
  GridVerticals(r, cTop, cBottom);
  r.Footer(14400, 2);
}

// ---------------------------------------------------------------- page 3
void Page3(Run& r) {
  VSPrinter& vs = r.vs;
  const double L = LeftMargin;
  vs.CurrentY = 1440;
  r.LineHeight = vs.TextHeight(QStringLiteral("N"));

  r.SectionHeading(QStringLiteral("4. "), L + 360, QStringLiteral("Other Income and Household Income"));
  r.Half();
  r.At(L + 360);
  r.BoldItalicText(QStringLiteral("Tip:"));
  r.Text(QStringLiteral(" If this income is not once a month, calculate the "));
  r.ItalicText(QStringLiteral("monthly"));
  r.Para(QStringLiteral(" amount like this:"));
  MonthlyConversionLine(r);
  r.Para();

  // A. Other income.
  r.At(L + 504);
  r.BoldText(QStringLiteral("A. Other Income"));
  r.Italic(true);
  r.Para(QStringLiteral(" (Do not repeat income you already listed on page 2.) "));
  r.Italic(false);
  r.Rule(L + 360, RightEdge);
  const double otherTop = r.Y();
  PartyHeader(r);
  PartyRow(
      r,
      [&] {
        r.Text(QStringLiteral("Child support "));
        r.BoldText(QStringLiteral("received"));
        r.Text(QStringLiteral(" from other relationships"));
      },
      "a34p", "a34r");
  const char* const sources[][3] = {
      {"b34o", "b34p", "b34r"}, {"c34o", "c34p", "c34r"}, {"d34o", "d34p", "d34r"}, {"e34o", "e34p", "e34r"}};
  for (const auto& row : sources) {
    PartyRow(
        r,
        [&] {
          r.Text(QStringLiteral("Other income (From: "));
          r.Fit(r.T(row[0]), YouX - r.vs.TextWidth(QStringLiteral(" )")));
          r.Text(QStringLiteral(" )"));
        },
        row[1], row[2]);
  }
  PartyRow(
      r,
      [&] {
        r.BoldText(QStringLiteral("Total Other Income"));
        r.Text(QStringLiteral(" (add all lines above)"));
      },
      "f34p", "f34r");
  const double otherBottom = r.Y();
  r.Para();

  // B. Household income: no half steps between its rows.
  r.At(L + 504);
  r.BoldText(QStringLiteral("B. Household Income "));
  r.Italic(true);
  r.Para(QStringLiteral("(Monthly income of other adults living in the home)"));
  r.Italic(false);
  r.Rule(L + 360, RightEdge);
  const double houseTop = r.Y();
  r.At(YouX + 144);
  r.Text(QStringLiteral("Your Home "));
  r.At(OtherX + 144);
  r.Para(QStringLiteral("Other Party's"));
  r.At(OtherX + 288);
  r.Para(QStringLiteral("Home"));
  r.Rule(L + 360, RightEdge);
  const char* const adults[][3] = {{"a35a", "a35p", "a35r"}, {"b35a", "b35p", "b35r"}};
  for (const auto& row : adults) {
    r.At(L + 504);
    r.Para(QStringLiteral("Other adult's gross income"));
    r.At(L + 504);
    r.Italic(true);
    r.Text(QStringLiteral("(Name: "));
    r.Fit(r.T(row[0]), YouX - vs.TextWidth(QStringLiteral(" )")));
    r.Text(QStringLiteral(" )"));
    r.Italic(false);
    PartyCells(r, row[1], row[2]);
    r.Rule(L + 360, RightEdge);
  }
  r.At(L + 504);
  r.BoldText(QStringLiteral("Total Household Income"));
  r.Para(QStringLiteral(" of other adults in the home"));
  r.At(L + 504);
  r.Text(QStringLiteral("(add all lines above)"));
  PartyCells(r, "c35p", "c35r");
  r.Rule(L + 360, RightEdge);
  const double houseBottom = r.Y();
  r.Para();

  // 5. Disputed income.
  r.At(L);
  r.BoldText(QStringLiteral("5. "));
  r.At(L + 504);
  r.BoldText(QStringLiteral("Disputed Income"));
  r.Para(QStringLiteral(" - If you disagree with the other party's statements about anyone's income,"));
  r.At(L + 504);
  r.Para(QStringLiteral("explain why the other party's statements are not correct, and your statements are correct:"));
  r.Half();
  for (const char* box : {"a36", "b36", "c36", "d36", "e36"}) {
    r.At(L + 504);
    r.FitPara(r.T(box), RightEdge);
    r.Rule(L + 360, RightEdge);
  }
  r.Para();
  r.Para();

  // 6. Available assets.
  r.SectionHeading(QStringLiteral("6. "), L + 360, QStringLiteral("Available Assets"));
  r.At(L + 360);
  r.BoldText(QStringLiteral("List "));
  r.BoldItalicText(QStringLiteral("your "));
  r.Bold(true);
  r.Para(QStringLiteral("liquid assets, like cash, stocks, bonds, that can be easily cashed."));
  r.Bold(false);
  r.Rule(L + 360, RightEdge);
  const double assetsTop = r.Y();
  const auto assetRow = [&](double x, const std::function<void()>& label, const char* box) {
    r.Half();
    r.At(x);
    label();
    r.AmountCell(L + 7371, RightEdge, box, true);
    r.Rule(L + 360, RightEdge);
  };
  const std::pair<const char*, QString> assets[] = {
      {"a41", QStringLiteral("Cash on hand and money in all checking and saving accounts")},
      {"a42", QStringLiteral("Stocks, bonds, CD's and other liquid financial accounts")},
      {"a43", QStringLiteral("Cash value of life insurance")},
      {"a44", QStringLiteral("Other liquid assets")},
  };
  for (const auto& [box, label] : assets) assetRow(L + 504, [&] { r.Text(label); }, box);
  assetRow(
      L + 504,
      [&] {
        r.BoldText(QStringLiteral("Total Available Assets"));
        r.Text(QStringLiteral(" (add all lines above)"));
      },
      "a45");
  const double assetsBottom = r.Y();

  GridVerticals(r, otherTop, otherBottom);
  GridVerticals(r, houseTop, houseBottom);
  for (const double x : {L + 360, L + 7371, RightEdge}) r.Vertical(x, assetsTop, assetsBottom);
  r.Footer(14400, 3);
}

// ---------------------------------------------------------------- page 4
// Columns of the two-block expense table.
constexpr double LeftAmountX = 5616;
constexpr double DividerX = 6480;
constexpr double RightLabelX = 6624;
constexpr double RightAmountX = 9936;

// A label of plain (0), italic (1) and bold (3) pieces.
using Label = std::vector<std::pair<int, QString>>;
Label Plain(const QString& s) { return {{0, s}}; }

// The label ends before the rule at `right`; a typed part in it is fitted.
void PrintLabel(Run& r, const Label& label, double right) {
  for (const auto& [style, s] : label) {
    r.Bold(style == 3);
    r.Italic(style == 1);
    r.Fit(s, right);
  }
  r.Bold(false);
  r.Italic(false);
}

struct ExpenseRow {
  Label left;
  const char* leftBox;
  Label right;
  const char* rightBox;
  QString firstLine = {};  // a left label that needs a line of its own first
};

void ExpenseCells(Run& r, const Label& left, const char* leftBox, const Label& right, const char* rightBox) {
  r.At(LeftMargin + 504);
  PrintLabel(r, left, LeftAmountX);
  r.AmountCell(LeftAmountX, DividerX, leftBox, false);
  r.At(RightLabelX);
  PrintLabel(r, right, RightAmountX);
  r.AmountCell(RightAmountX, RightEdge, rightBox, true);
}

void ExpenseBlock(Run& r, const QString& leftHeading, const std::function<void()>& rightHeading,
                  const std::vector<ExpenseRow>& rows, const ExpenseRow& total) {
  r.At(LeftMargin + 504);
  r.Bold(true);
  r.Rule(LeftMargin + 360, RightEdge);
  const double top = r.Y();
  r.Text(leftHeading);
  r.At(RightLabelX);
  rightHeading();
  r.Bold(false);
  r.Rule(LeftMargin + 360, RightEdge);
  const double headBottom = r.Y();
  for (const ExpenseRow& row : rows) {
    if (!row.firstLine.isEmpty()) {
      r.At(LeftMargin + 504);
      r.Para(row.firstLine);
    }
    ExpenseCells(r, row.left, row.leftBox, row.right, row.rightBox);
    r.Rule(LeftMargin + 360, RightEdge);
  }
  r.At(LeftMargin + 504);
  r.Quarter();
  ExpenseCells(r, total.left, total.leftBox, total.right, total.rightBox);
  r.Quarter();
  r.Rule(LeftMargin + 360, RightEdge);
  const double bottom = r.Y();
  r.Vertical(LeftMargin + 360, top, bottom);
  r.Vertical(LeftAmountX, headBottom, bottom);
  r.Vertical(DividerX, top, bottom);
  r.Vertical(RightAmountX, headBottom, bottom);
  r.Vertical(RightEdge, top, bottom);
  r.Para();
}

Label Specify(Run& r, const char* box) {
  return {{0, QStringLiteral("Other ")}, {1, QStringLiteral("(specify): ")}, {0, r.T(box)}};
}

void Page4(Run& r) {
  VSPrinter& vs = r.vs;
  const double L = LeftMargin;
  vs.CurrentY = 1440;
  r.SectionHeading(QStringLiteral("7. "), L + 360, QStringLiteral("Monthly Expenses After Separation"));
  r.Half();
  for (const QString& s :
       {QStringLiteral("Tell the court what your monthly expenses are (or will be) after separation. If you have"),
        QStringLiteral("dependent children, your expenses must be based on the parenting plan or schedule you"),
        QStringLiteral("expect to have for the children.")}) {
    r.At(L + 360);
    r.Para(s);
  }
  r.Half();
  r.Size(9);
  const auto boldPara = [&](const QString& s) { return [&r, s] { r.Para(s); }; };

  ExpenseBlock(r, QStringLiteral("A. Housing Expenses"), boldPara(QStringLiteral("F. Transportation Expenses")),
               {
                   {Plain(QStringLiteral("Rent / Mortgage Payment")), "a51",
                    {{0, QStringLiteral("Automobile payment ")}, {1, QStringLiteral("(loan or lease)")}}, "a55"},
                   {Plain(QStringLiteral("Property Tax (if not in monthly payment)")), "b51",
                    Plain(QStringLiteral("Auto insurance, license, registration")), "b55"},
                   {Plain(QStringLiteral("Homeowner's or Rental Insurance")), "c51",
                    Plain(QStringLiteral("Gas and auto maintenance")), "c55"},
                   {Plain(QStringLiteral("payments based on equity in your home")), "e51",
                    Plain(QStringLiteral("Parking, tolls, public transportation")), "d55",
                    QStringLiteral("Other mortgage, contract, or debt")},
                   {Plain(QStringLiteral("Homeowner's Association dues or fees")), "g51",
                    Plain(QStringLiteral("Other transportation expenses")), "e55"},
               },
               {Plain(QStringLiteral("        Total Housing Expenses")), "d51",
                Plain(QStringLiteral("        Total Transportation Expenses")), "f55"});

  ExpenseBlock(
      r, QStringLiteral("B. Utilities Expenses"),
      [&] {
        r.Text(QStringLiteral("G. Personal Expenses"));
        r.Bold(false);
        r.Para(QStringLiteral("(not children's)"));
      },
      {
          {Plain(QStringLiteral("Electricity and heating (gas and oil)")), "a52", Plain(QStringLiteral("Clothes")),
           "a57"},
          {Plain(QStringLiteral("Water, sewer, garbage")), "c52", Plain(QStringLiteral("Hair care, personal care")),
           "b57"},
          {Plain(QStringLiteral("Telephone(s)")), "d52", Plain(QStringLiteral("Recreation, clubs, gifts")), "c57"},
          {Plain(QStringLiteral("Cable, Internet")), "e52", Plain(QStringLiteral("Education, books, magazines")),
           "d57"},
          {Specify(r, "f52o"), "f52", Plain(QStringLiteral("Other Personal Expenses")), "e57"},
      },
      {Plain(QStringLiteral("        Total Utilities Expenses")), "g52",
       Plain(QStringLiteral("        Total Personal Expenses")), "h57"});

  const QString people = r.T("x53");
  ExpenseBlock(r, QStringLiteral("C. Food and Household Expenses"), boldPara(QStringLiteral("H. Other Expenses")),
               {
                   {{{0, QStringLiteral("Groceries for ")},
                     {1, QStringLiteral("(number of people): ")},
                     {0, people.isEmpty() ? QStringLiteral("   ") : people}},
                    "a53", Plain(QStringLiteral("Life insurance (not deducted from pay)")), "a58"},
                   {Plain(QStringLiteral("Household Supplies (cleaning, paper, pets)")), "b53", Specify(r, "a58o"),
                    "b58"},
                   {Plain(QStringLiteral("Eating out")), "c53", Specify(r, "b58o"), "c58"},
                   {Specify(r, "d53o"), "d53", {{0, QStringLiteral("Other (specify): ")}, {0, r.T("c58o")}}, "e58"},
               },
               {Plain(QStringLiteral("        Total Food and Household Expenses")), "e53",
                Plain(QStringLiteral("        Total Other Expenses")), "d58"});

  // D and E beside the column of expense totals.
  r.At(L + 504);
  r.Bold(true);
  r.Rule(L + 360, RightEdge);
  const double blockTop = r.Y();
  r.Text(QStringLiteral("D. Children's Expenses"));
  r.At(RightLabelX);
  r.Para(QStringLiteral("List all Total Expenses from above:"));
  r.Bold(false);
  r.Rule(L + 360, RightEdge);
  const double dRowsTop = r.Y();
  const ExpenseRow dRows[] = {
      {Plain(QStringLiteral("Childcare, babysitting")), "a54", Plain(QStringLiteral("A. Total Housing Expenses")),
       "d51"},
      {Plain(QStringLiteral("Clothes, diapers")), "b54", Plain(QStringLiteral("B. Total Utilities Expenses")), "g52"},
      {Plain(QStringLiteral("Tuition, after-school programs, lessons")), "c54",
       Plain(QStringLiteral("C. Total Food and Household Expenses")), "e53"},
      {Plain(QStringLiteral("Other expenses for children")), "d54",
       Plain(QStringLiteral("D. Total Children's Expenses")), "e54"},
  };
  for (const ExpenseRow& row : dRows) {
    ExpenseCells(r, row.left, row.leftBox, row.right, row.rightBox);
    r.Rule(L + 360, RightEdge);
  }
  r.At(L + 504);
  r.Quarter();
  ExpenseCells(r, Plain(QStringLiteral("        Total Children's Expenses")), "e54",
               Plain(QStringLiteral("E. Total Health Care Expenses")), "d56");
  r.Rule(L + 360, RightEdge);
  r.At(RightLabelX);
  r.Text(QStringLiteral("F. Total Transportation Expenses"));
  r.AmountCell(RightAmountX, RightEdge, "f55", true);
  r.Rule(L + 360, RightEdge);
  const double eTop = r.Y();
  r.At(L + 504);
  r.BoldText(QStringLiteral("E. Health Care Expenses"));
  r.At(RightLabelX);
  r.Text(QStringLiteral("G. Total Personal Expenses"));
  r.AmountCell(RightAmountX, RightEdge, "h57", true);
  r.Rule(L + 360, RightEdge);
  const double eRowsTop = r.Y();
  ExpenseCells(r, Plain(QStringLiteral("Insurance premium (health, vision, dental)")), "a56",
               Plain(QStringLiteral("H. Total Other Expenses")), "d58");
  r.Rule(L + 360, RightEdge);
  r.At(L + 504);
  r.Para(QStringLiteral("Health, vision, dental, orthodontia, mental"));
  ExpenseCells(r, Plain(QStringLiteral("health expenses not covered by insurance")), "b56",
               {{3, QStringLiteral("I. Total Expenses (add A-H above)")}}, "a59");
  r.Rule(L + 360, RightEdge);
  const double iBottom = r.Y();
  // The note row: its right half holds the pointer to section 10.
  r.At(L + 504);
  r.Text(QStringLiteral("Other health expenses not covered"));
  r.At(RightLabelX);
  r.Italic(true);
  r.Text(QStringLiteral("Use Section"));
  r.Bold(true);
  r.Text(QStringLiteral(" 10 "));
  r.Bold(false);
  r.Para(QStringLiteral("below to explain any unusual"));
  r.Italic(false);
  r.At(L + 504);
  r.Text(QStringLiteral("by insurance"));
  r.AmountCell(LeftAmountX, DividerX, "c56", false);
  r.At(RightLabelX);
  r.Italic(true);
  r.Para(QStringLiteral("expenses, or attach additional pages"));
  r.Italic(false);
  r.Rule(L + 360, DividerX);
  r.At(L + 504);
  r.Quarter();
  r.Text(QStringLiteral("        Total Health Care Expenses"));
  r.AmountCell(LeftAmountX, DividerX, "d56", true);
  r.Quarter();
  r.Rule(L + 360, RightEdge);
  const double blockBottom = r.Y();
  r.Vertical(L + 360, blockTop, blockBottom);
  r.Vertical(LeftAmountX, dRowsTop, eTop);
  r.Vertical(LeftAmountX, eRowsTop, blockBottom);
  r.Vertical(DividerX, blockTop, blockBottom);
  r.Vertical(RightAmountX, dRowsTop, iBottom);
  r.Vertical(RightEdge, blockTop, blockBottom);

  // 8. Debts included in the monthly expenses.
  r.Para();
  r.Para();
  constexpr double Col2Border = 4464, Col2X = 4608, Col3Border = 6912, Col3X = 7056, Col4Border = 8928,
                   Col4X = 9072;
  r.At(L);
  r.Bold(true);
  r.Text(QStringLiteral("8. "));
  r.At(L + 360);
  r.Para(QStringLiteral("Debts included in Monthly Expenses listed in section 7 above"));
  r.Bold(false);
  r.Para();
  r.Rule(L + 360, RightEdge);
  const double debtsTop = r.Y();
  r.At(L + 504);
  r.Text(QStringLiteral("Debt for what expense"));
  r.At(Col2X);
  r.Text(QStringLiteral("Who do you owe"));
  r.At(Col3X);
  r.Text(QStringLiteral("Amount you owe this"));
  r.At(Col4X);
  r.Para(QStringLiteral("Last Monthly"));
  r.Italic(true);
  r.At(L + 504);
  r.Text(QStringLiteral("(mortgage, car loan, etc)"));
  r.At(Col2X);
  r.Text(QStringLiteral("(Name of creditor)"));
  r.Italic(false);
  r.At(Col3X);
  r.Text(QStringLiteral("creditor now"));
  r.At(Col4X);
  r.Para(QStringLiteral("Payment made"));
  r.Rule(L + 360, RightEdge);
  for (const char row : {'a', 'b', 'c', 'd'}) {
    const QByteArray d = QByteArray(1, row) + "510d", c = QByteArray(1, row) + "510c",
                     b = QByteArray(1, row) + "510b", l = QByteArray(1, row) + "510l";
    r.At(L + 504);
    r.Fit(r.T(d.constData()), Col2Border);
    r.At(Col2X);
    r.Fit(r.T(c.constData()), Col3Border);
    r.AmountCell(Col3Border, Col4Border, b.constData(), false);
    r.At(Col4X);
    r.FitPara(r.T(l.constData()), RightEdge);
    r.Rule(L + 360, RightEdge);
  }
  const double debtsBottom = r.Y();
  for (const double x : {L + 360, Col2Border, Col3Border, Col4Border, RightEdge})
    r.Vertical(x, debtsTop, debtsBottom);
  r.Footer(14400, 4);
}

// ---------------------------------------------------------------- page 5
void Page5(Run& r) {
  VSPrinter& vs = r.vs;
  const double L = LeftMargin;
  vs.CurrentY = 1440;
  // Section 9 grid.
  constexpr double Border = 1800, Col1X = 1944, Line12 = 4032, Col2X = 4176, Line23 = 6336, Col3X = 6480,
                   Line34 = 8064, Col4X = 8208, Line45 = 9360;

  r.At(L);
  r.Bold(true);
  r.Text(QStringLiteral("9. "));
  r.At(Border);
  r.Text(QStringLiteral("Monthly payments for other debts ("));
  vs.FontUnderline = true;
  r.Text(QStringLiteral("not"));
  vs.FontUnderline = false;
  r.Para(QStringLiteral(" included in expenses listed in Section 7)"));
  r.Bold(false);
  r.Para();

  r.Rule(Border, RightEdge);
  const double tableTop = r.Y();
  r.At(Col1X);
  r.Text(QStringLiteral("Describe Debt"));
  r.At(Col2X);
  r.Text(QStringLiteral("Who do you owe"));
  r.At(Col3X);
  r.Text(QStringLiteral("Amount you owe"));
  r.At(Col4X);
  r.Para(QStringLiteral("Last Monthly Payment"));
  r.At(Col1X);
  r.Italic(true);
  r.Text(QStringLiteral("(credit card, loan, etc.)"));
  r.At(Col2X);
  r.Text(QStringLiteral("(Name of creditor)"));
  r.Italic(false);
  r.At(Col3X);
  r.Text(QStringLiteral("this creditor now"));
  r.At(Col4X);
  r.Italic(true);
  r.Para(QStringLiteral("(Date and Amount)"));
  r.Italic(false);
  r.Rule(Border, RightEdge);
  const double headerBottom = r.Y();
  for (const char row : std::string_view("abcdefg")) {
    const auto box = [row](const char* suffix) { return QByteArray(1, row) + suffix; };
    r.At(Col1X);
    r.Fit(r.T(box("511d").constData()), Line12);
    r.At(Col2X);
    r.Fit(r.T(box("511c").constData()), Line23);
    r.AmountCell(Line23, Line34, box("511b").constData(), false);
    r.At(Col4X);
    r.Fit(r.T(box("511l").constData()), Line45);
    r.AmountCell(Line45, RightEdge, box("511m").constData(), true);
    r.Rule(Border, RightEdge);
  }
  const double lastRowBottom = r.Y();
  r.At(Col1X);
  r.Quarter();
  r.Text(QStringLiteral("Total Monthly Payments for Debts"));
  r.AmountCell(Line45, RightEdge, "h511", true);
  r.Quarter();
  r.Rule(Border, RightEdge);
  const double tableBottom = r.Y();
  r.Vertical(Border, tableTop, tableBottom);
  r.Vertical(Line12, tableTop, lastRowBottom);
  r.Vertical(Line23, tableTop, lastRowBottom);
  r.Vertical(Line34, tableTop, lastRowBottom);
  r.Vertical(Line45, headerBottom, tableBottom);
  r.Vertical(RightEdge, tableTop, tableBottom);

  // 10. Explanation.
  r.Para();
  r.At(L);
  r.Bold(true);
  r.Text(QStringLiteral("10. "));
  r.At(Border);
  r.Para(QStringLiteral("Explanation of expenses or debts (if any needed):"));
  r.Bold(false);
  r.Para();
  for (const char* box : {"a65", "Other2", "Other3", "Other4", "Other5", "Other6"}) {
    r.At(Col1X);
    r.FitPara(r.T(box), RightEdge);
    r.Rule(Border, RightEdge);
  }
  r.Para();

  // 11. Lawyer fees.
  r.At(L);
  r.Bold(true);
  r.Text(QStringLiteral("11. "));
  r.At(Border);
  r.Para(QStringLiteral("Lawyer Fees"));
  r.Bold(false);
  r.At(Border);
  r.Para(QStringLiteral("List your total lawyer fees and costs for this case as of today."));
  constexpr double LabelX = 1944, AmountLine = 3744, DescLine = 5328, DescX = 5472;
  r.Para();
  const double feeTop = r.Y();
  r.Rule(Border, RightEdge);
  r.At(LabelX);
  r.Text(QStringLiteral("Amount paid"));
  r.AmountCell(AmountLine, DescLine, "a61", false);
  r.At(DescX);
  r.BoldText(QStringLiteral("Source "));
  r.Para(QStringLiteral("of the money used to pay for these fees and costs:"));
  r.At(DescX);
  r.Quarter();
  r.FitPara(r.T("a62"), RightEdge);
  r.Rule(Border, RightEdge);
  r.At(LabelX);
  r.Text(QStringLiteral("Amount still owed"));
  r.AmountCell(AmountLine, DescLine, "a63", false);
  r.At(DescX);
  r.Para(QStringLiteral("Describe agreement with lawyer to pay your fees and costs:"));
  r.At(DescX);
  r.Quarter();
  r.FitPara(r.T("a64"), RightEdge);
  r.At(DescX);
  r.Fit(r.T("a66"), RightEdge);
  r.Rule(Border, DescLine);
  r.At(LabelX);
  r.Bold(true);
  r.Quarter();
  r.Text(QStringLiteral("Total Fees/Costs"));
  r.Bold(false);
  r.AmountCell(AmountLine, DescLine, "b63", true);
  r.Quarter();
  r.Rule(Border, RightEdge);
  const double feeBottom = r.Y();
  for (const double x : {Border, AmountLine, DescLine, RightEdge}) r.Vertical(x, feeTop, feeBottom);

  // Declaration and signature.
  r.Para();
  r.Para();
  r.At(L);
  r.Para(QStringLiteral("I declare under penalty of perjury under the laws of the state of Washington that the facts I have "));
  r.At(L);
  r.Para(QStringLiteral("provided on this form are true."));
  r.Para();
  r.At(L);
  r.Text(QStringLiteral("Signed at "));
  r.ItalicText(QStringLiteral("(city and state):"));
  // The date's blank runs to the form's right edge, not past it.
  const QString place = QString(44, QLatin1Char('_')) + QStringLiteral("  Date:");
  int blank = 23;
  while (blank > 8 && vs.CurrentX + vs.TextWidth(place + QString(blank, QLatin1Char('_'))) > RightEdge) --blank;
  r.Para(place + QString(blank, QLatin1Char('_')));
  r.Para();
  r.Para();
  r.Para();
  r.Rule(L, L + 4320);
  r.Rule(RightEdge - 4320, RightEdge);
  r.At(L);
  r.Italic(true);
  r.Text(QStringLiteral("Sign Here "));
  r.At(RightEdge - 4320);
  r.Text(QStringLiteral("Print Name"));
  r.Italic(false);
  r.Para();
  r.Para();

  // Financial records.
  r.Bold(true);
  r.At(L);
  r.Text(QStringLiteral("Financial Records - "));
  r.Bold(false);
  r.Para(QStringLiteral("You must provide financial records as required by statute and state and "));
  r.At(L);
  r.Para(QStringLiteral("local court rules.  These records may include:"));
  r.Para();
  r.At(L);
  r.Text(QStringLiteral("Personal Income Tax Returns"));
  r.At(5760);
  r.Para(QStringLiteral("Partnership or Corporate Income Tax Returns"));
  r.At(L);
  r.Text(QStringLiteral("Pay stubs"));
  r.At(5760);
  r.Para(QStringLiteral("Other financial records"));
  r.Para();

  // The framed warning.
  r.Size(8);
  const double frameTop = r.Y();
  r.Rule(L, RightEdge);
  r.Bold(true);
  r.Italic(true);
  r.At(L);
  r.Text(QStringLiteral("   Important! "));
  r.Bold(false);
  r.Italic(false);
  r.Para(QStringLiteral("   Do not attach financial records to this form.  Financial records should be served on the other party and"));
  r.At(L);
  r.Text(QStringLiteral("   filed with the court separately using the"));
  r.ItalicText(QStringLiteral(" Sealed Financial Source Documents "));
  r.Para(QStringLiteral("cover sheet (FL All Family 011). If filed"));
  r.At(L);
  r.Para(QStringLiteral("   separately using the cover sheet, the records will be sealed to protect your privacy (although they will be available to"));
  r.At(L);
  r.Para(QStringLiteral("   all parties and lawyers in this case, court personnel and certain state agencies and boards.)  See GR 22(c)(2)."));
  r.Rule(L, RightEdge);
  const double frameBottom = r.Y();
  r.Vertical(L, frameTop, frameBottom);
  r.Vertical(RightEdge, frameTop, frameBottom);

  r.Footer(14544, 5);
}


// Pages 4 and 5 (from page 5 when asked); true when page 5 was drawn.
bool PrintFinDecExpenses(VSPrinter& vs, int fromPage, int toPage, FooterNumberRuns& pageNumbers) {
  Run r = SetUp(vs, pageNumbers);
  if (fromPage != 5) {
    Page4(r);
    if (toPage == 4) return false;
    vs.NewPage();
  }
  Page5(r);
  return true;
}

// The second of two names after a comma, when both are there.
QString Joined(const QString& first, const QString& second) {
  if (second.isEmpty()) return QString();
  return first.isEmpty() ? second : QStringLiteral(", ") + second;
}

// Whose declaration it is: the court, the parties and the case number; each
// name a value of its own, so a long one points to where it prints whole.
std::vector<CaptionLine> Caption(Form& f) {
  auto t = [&](const char* box) { return f.C(QString::fromLatin1(box)).Text().trimmed(); };
  return {{QStringLiteral("Superior Court of Washington, County of %1     No. %2"), {t("County"), t("No")}},
          {QStringLiteral("In re: Petitioner/s %1%2 and Respondent/s %3%4"),
           {t("Petit"), Joined(t("Petit"), t("petit2")), t("Respond"), Joined(t("Respond"), t("Respond2"))}},
          {QStringLiteral("Financial Declaration of %1"), {t("Name1")}}};
}

}  // namespace

void PrintFinDec(VSPrinter& vs, int& fromPage, int& toPage) {
  KeptAttachment kept(vs);
  FooterNumberRuns pageNumbers;
  const int firstDocPage = vs.CurrentPage();
  int first = fromPage;
  bool ended = false;
  if (fromPage >= 4 && fromPage <= 6) {
    first = fromPage == 5 ? 5 : 4;
    ended = PrintFinDecExpenses(vs, fromPage, toPage, pageNumbers);
  } else {
    Run r = SetUp(vs, pageNumbers);
    first = (fromPage == 2 || fromPage == 3) ? fromPage : 1;
    bool stopped = false;
    for (int page = first; page <= 3 && !stopped; ++page) {
      switch (page) {
        case 1: Page1(r); break;
        case 2: Page2(r); break;
        default: Page3(r); break;
      }
      if (toPage == page) stopped = true;
      else vs.NewPage();
    }
    if (!stopped) ended = PrintFinDecExpenses(vs, fromPage, toPage, pageNumbers);
  }
  // A run that reaches the form's end prints what its cells could not hold
  // on pages of its own, counted with the form's.
  int pages = 5;
  if (ended && !kept.Texts().empty()) {
    Form& f = Forms::Get<Form12>();
    TextAttachmentLayout layout;
    layout.title = QStringLiteral("Attachment to Financial Declaration");
    layout.caption = Caption(f);
    layout.fontName = FDPrintFont.name;
    layout.fontSize = FDPrintSize();
    layout.left = LeftMargin;
    layout.right = RightEdge;
    layout.bottom = 14400 - 2 * print::LineHeightTwips(vs.CurrentFont());
    layout.pageOffset = first - firstDocPage;
    layout.footer = [&](VSPrinter& v, int sheet) {
      Run r = SetUp(v, pageNumbers);
      r.Footer(14400, 5 + sheet);
    };
    pages += DrawTextAttachment(vs, kept.Texts(), layout);
  }
  for (const auto& [page, ref] : pageNumbers) vs.RewriteRun(ref, PageNumberText(page, pages));
}

void InstallFinDecForm() {
  ::PrintFinDec = [](VSPrinter& vs, int& fromPage, int& toPage) { courtforms::PrintFinDec(vs, fromPage, toPage); };
}

}  // namespace courtforms
