#include "reports/SummaryReport.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "printing/DirectFrame.h"
#include "printing/TextAttachment.h"
#include "printing/VSPrinter.h"
#include "reports/Form15.h"

namespace {

constexpr double kLeftEdge = 1200;
constexpr double kSubItemX = kLeftEdge + 284;  // 1484
constexpr double kLeftRuleEnd = 5103;
constexpr double kRightLabelX = 6237;
constexpr double kFullRuleEnd = kLeftEdge + 9936;  // 11136
constexpr double kAmountX = 9360;
constexpr double kAmountRuleEnd = kAmountX + 1701;  // 11061
// The five child columns of items 4 and 7 share the line from the first
// column to the full rule's end equally, so every child's amount has the
// room the first child's has and its underline ends inside its column.
constexpr double kChildColumnWidth = (kFullRuleEnd - (kLeftEdge + 360)) / 5;  // 1915.2
constexpr double kChildX[5] = {kLeftEdge + 360, kLeftEdge + 360 + kChildColumnWidth,
                               kLeftEdge + 360 + 2 * kChildColumnWidth, kLeftEdge + 360 + 3 * kChildColumnWidth,
                               kLeftEdge + 360 + 4 * kChildColumnWidth};

class SummaryPage {
 public:
  explicit SummaryPage(VSPrinter& vs) : vs_(vs), f_(Forms::Get<Form15>()) {}
  void Draw();

 private:
  QString Box(const char* name) { return f_.C(QLatin1String(name)).Text(); }
  bool Selected(const char* name) {
    Control& c = f_.C(QLatin1String(name));
    return c.kind() == CtlKind::Check ? c.Value() == 1 : c.Value() != 0;
  }
  void T(const QString& s) { vs_.PrintText(s); }
  void At(double x) { vs_.CurrentX = x; }
  // A label followed by a box, whose text ends before `right` (a long one
  // steps down, then is cut); returns where the box's text begins.
  double Labelled(const QString& label, const char* box, double right = kFullRuleEnd, bool amount = false) {
    T(label);
    const double start = vs_.CurrentX;
    if (amount) vs_.PrintAmountFitted(Box(box), start, right - print::kCellPad);
    else vs_.PrintTextFitted(Box(box), right - print::kCellPad);
    return start;
  }
  enum class Mark { Narrow, Wide, Bare };
  void Choice(const QString& label, const char* control, Mark mark) {
    const bool x = Selected(control);
    T(label);
    switch (mark) {
      case Mark::Narrow: T(x ? QStringLiteral("X )   ") : QStringLiteral(" )   ")); break;
      case Mark::Wide: T(x ? QStringLiteral("X )     ") : QStringLiteral(" )     ")); break;
      case Mark::Bare: T(x ? QStringLiteral("X )") : QStringLiteral(" )")); break;
    }
  }
  // Ends the line, draws its underlines just under it, and leaves the gap.
  void LineEnd(std::initializer_list<std::pair<double, double>> underlines = {}, double gap = -1) {
    vs_.ParagraphText(QString());
    for (const auto& [x1, x2] : underlines) vs_.DrawLine(x1, vs_.CurrentY, x2, vs_.CurrentY);
    vs_.CurrentY += gap < 0 ? th_ / 2 : gap;
  }
  void AmountLine(const QString& label, const char* box, double labelX = kLeftEdge) {
    At(labelX);
    T(label);
    At(kAmountX);
    vs_.PrintAmountFitted(Box(box), kAmountX, kAmountRuleEnd);
    LineEnd({{kAmountX, kAmountRuleEnd}});
  }

  VSPrinter& vs_;
  Form15& f_;
  double th_ = 0;
};

void SummaryPage::Draw() {
  KeptAttachment kept(vs_);
  const int firstPage = vs_.CurrentPage();
  ResetPrinterFont();
  vs_.DocStartSetting = 0;
  vs_.FontSize = 9;
  vs_.FontName = QStringLiteral("Tahoma");
  vs_.FontItalic = vs_.FontUnderline = false;
  th_ = vs_.TextHeight(QStringLiteral("N"));
  vs_.FontBold = true;
  vs_.FontSize = 12;
  vs_.CurrentY = 1000;
  const QString title = QStringLiteral("Child Support Order Summary  Report");
  At((12240 - vs_.TextWidth(title)) / 2);
  vs_.ParagraphText(title);
  vs_.CurrentY += th_ / 2;
  vs_.FontSize = 9;
  vs_.PenWidth = 4;
  vs_.FontBold = false;

  // Parties, type of order and children.
  At(kLeftEdge);
  double a = Labelled(QStringLiteral("Father's Name:  "), "FatherName", kLeftRuleEnd + 72);
  At(kRightLabelX);
  double b = Labelled(QStringLiteral("Mother's Name:  "), "MotherName");
  LineEnd({{a, kLeftRuleEnd}, {b, kFullRuleEnd}});
  At(kLeftEdge);
  a = Labelled(QStringLiteral("Case Number:  "), "CauseNumber", kLeftRuleEnd + 72);
  At(kRightLabelX);
  b = Labelled(QStringLiteral("County:  "), "County");
  LineEnd({{a, kLeftRuleEnd}, {b, kFullRuleEnd}});
  At(kLeftEdge);
  a = Labelled(QStringLiteral("Date of Order:  "), "DateOfOrder", kLeftRuleEnd + 72);
  At(5670);
  T(QStringLiteral("Summary Report Filed By:   "));
  Choice(QStringLiteral("Father ( "), "FatherFiled", Mark::Narrow);
  Choice(QStringLiteral("Mother ( "), "MotherFiled", Mark::Narrow);
  LineEnd({{a, kLeftRuleEnd}});
  At(kLeftEdge);
  T(QStringLiteral("1. Type of Order (check one):"));
  At(5103);
  Choice(QStringLiteral("Superior Court ( "), "SupCourt", Mark::Wide);
  At(7938);
  Choice(QStringLiteral("Administrative Law Judge ( "), "AdminJudge", Mark::Wide);
  LineEnd();
  At(kLeftEdge);
  T(QStringLiteral("2. Was the order for child support (check one):"));
  At(5103 + 200);
  Choice(QStringLiteral("Original Order for Support ( "), "OrigOrder", Mark::Wide);
  At(7938);
  Choice(QStringLiteral("Order Modifying Support ( "), "ModOrder", Mark::Wide);
  LineEnd();
  At(kLeftEdge);
  a = Labelled(QStringLiteral("3. Number of children of the parties: "), "NumChildren");
  LineEnd({{a, a + 340}});
  At(kLeftEdge);
  T(QStringLiteral("4. List each child's age below: "));
  LineEnd();
  static const char* const kAges[] = {"Age1", "Age2", "Age3", "Age4", "Age5"};
  static const char* const kObs[] = {"ob1", "ob2", "ob3", "ob4", "ob5"};
  // One row of the five children: each label and box at its column, each
  // box underlined with `length`.
  auto children = [&](const char* labelForm, const char* const* boxes, double length, bool amounts) {
    std::vector<double> starts;
    for (int k = 0; k < 5; ++k) {
      At(kChildX[k]);
      starts.push_back(Labelled(QString::fromLatin1(labelForm).arg(k + 1), boxes[k], k < 4 ? kChildX[k + 1] : kFullRuleEnd,
                                amounts));
    }
    vs_.ParagraphText(QString());
    for (double s : starts) vs_.DrawLine(s, vs_.CurrentY, s + length, vs_.CurrentY);
    vs_.CurrentY += th_ / 2;
  };
  children("Child %1:  ", kAges, 340, false);

  // Worksheet amounts, items 5 to 10.
  At(kLeftEdge);
  vs_.FontBold = true;
  vs_.ParagraphText(
      QStringLiteral("Complete lines 5-13 using the amounts entered on the child support worksheets signed by the"));
  At(kLeftEdge);
  T(QStringLiteral("judge/reviewing officer."));
  vs_.FontBold = false;
  LineEnd();
  AmountLine(QStringLiteral("5. Father's monthly net income (Support Worksheet page 1, Line 3)"), "sum5");
  AmountLine(QStringLiteral("6. Mother's monthly net income (Support Worksheet page 1, Line 3)"), "sum6");
  At(kLeftEdge);
  T(QStringLiteral("7. List the basic child support obligation for each child (from Worksheet page 1, line 5, "
                   "individual amounts)"));
  LineEnd();
  children("Child %1  ", kObs, 737, true);
  AmountLine(QStringLiteral("8. Health Care Expenses (Support Worksheet page 2, Line 8f)"), "sum8");
  At(kLeftEdge);
  T(QStringLiteral("9. Day Care and Special Expenses (Support Worksheet page 2, Line 9)"));
  LineEnd();
  AmountLine(QStringLiteral("a. Day Care Expenses"), "sum9a", kSubItemX);
  AmountLine(QStringLiteral("b. Education Expenses"), "sum9b", kSubItemX);
  AmountLine(QStringLiteral("c. Long Distance Transportation Expenses"), "sum9c", kSubItemX);
  // The three described lines, the last one included: each amount the
  // window holds is on the page.
  auto described = [&](const QString& label, const char* text, const char* amount) {
    At(kSubItemX);
    const double start = Labelled(label, text, kAmountX);
    At(kAmountX);
    vs_.PrintAmountFitted(Box(amount), kAmountX, kAmountRuleEnd);
    LineEnd({{start, start + 3969}, {kAmountX, kAmountRuleEnd}});
  };
  described(QStringLiteral("d. Other  "), "sum9dtext", "sum9d");
  described(QStringLiteral("e. Other  "), "sum9etext", "sum9e");
  described(QStringLiteral("f. Other  "), "Sum9ftext", "sum9f");
  AmountLine(QStringLiteral("10. a. Father's standard calculation support obligation (Support Worksheet page 3, "
                            "Line 15b)"),
             "sum10a");
  AmountLine(QStringLiteral("      b. Mother's standard calculation support obligation (Support Worksheet page 3, "
                            "Line 15b)"),
             "sum10b");

  // Transfer payment, deviation and post-secondary education.
  At(kLeftEdge);
  vs_.FontBold = true;
  T(QStringLiteral("Actual Transfer Payment Ordered and Deviation (if any)"));
  vs_.FontBold = false;
  LineEnd();
  At(kLeftEdge);
  T(QStringLiteral("11. Which Parent is Payor?"));
  At(4320);
  Choice(QStringLiteral("Father ( "), "FatherPayor", Mark::Wide);
  At(6480);
  Choice(QStringLiteral("Mother ( "), "MotherPayor", Mark::Wide);
  LineEnd();
  AmountLine(QStringLiteral("12. Transfer Payment Amount Ordered By Court"), "sum12");
  At(kLeftEdge);
  vs_.ParagraphText(QStringLiteral(
      "13. a. If the Court deviated (amount from Line 12 differs from amount on Line 10 for the payor), was the"));
  vs_.CurrentY += th_ / 4;
  At(kLeftEdge);
  T(QStringLiteral("          deviation due to:  "));
  At(3686);
  Choice(QStringLiteral("Child Needs ( "), "NeedCheck", Mark::Wide);
  At(5954);
  Choice(QStringLiteral("Parental Factors ( "), "ParentalCheck", Mark::Wide);
  LineEnd();
  At(kLeftEdge);
  vs_.ParagraphText(QStringLiteral(
      "      b. If the Court deviated, what were the reasons stated by the Court for the deviation?  "));
  vs_.CurrentY += th_ / 4;
  At(kLeftEdge);
  vs_.ParagraphTextFitted(Box("ReasonsText"), kFullRuleEnd);
  vs_.DrawLine(kLeftEdge, vs_.CurrentY, kFullRuleEnd, vs_.CurrentY);
  At(kLeftEdge);
  vs_.ParagraphTextFitted(Box("ReasonsText2"), kFullRuleEnd);
  vs_.DrawLine(kLeftEdge, vs_.CurrentY, kFullRuleEnd, vs_.CurrentY);
  vs_.CurrentY += th_ / 2;
  auto yesNo = [&](const QString& label, const char* yes, const char* no) {
    At(kLeftEdge);
    T(label);
    At(kRightLabelX);
    Choice(QStringLiteral("Yes ( "), yes, Mark::Wide);
    At(7371);
    Choice(QStringLiteral("No ( "), no, Mark::Wide);
    LineEnd();
  };
  yesNo(QStringLiteral("14. a. Was post-secondary education provided for?"), "PostYes", "PostNo");
  yesNo(QStringLiteral("     b. If provided for, was a dollar amount ordered?"), "DollarYes", "DollarNo");
  AmountLine(QStringLiteral("     c. If a dollar amount was ordered, enter Payor's amount"), "sum14c");

  // Modification of support.
  At(kLeftEdge);
  vs_.FontBold = true;
  T(QStringLiteral("Answer remaining questions only if this was an order modifying support."));
  vs_.FontBold = false;
  LineEnd();
  AmountLine(QStringLiteral("15. Total amount of the support transfer payment on the previous order:"), "sum15");
  At(kLeftEdge);
  T(QStringLiteral("16. Which parent paid the transfer payment in the previous order?"));
  At(6940);
  Choice(QStringLiteral("Father ( "), "FatherPrev", Mark::Wide);
  At(8380);
  Choice(QStringLiteral("Mother ( "), "MotherPrev", Mark::Wide);
  LineEnd();
  At(kLeftEdge);
  T(QStringLiteral("17. Was the change in the support transfer payment, if any, phased in?"));
  At(7300);
  Choice(QStringLiteral("Yes ( "), "PhaseYes", Mark::Wide);
  At(8740);
  Choice(QStringLiteral("No ( "), "PhaseNo", Mark::Wide);
  LineEnd();
  At(kLeftEdge);
  Choice(QStringLiteral("18. The change in the support order was due to: (check applicable categories)  Change in "
                        "residential schedules ( "),
         "ResCheck", Mark::Bare);
  LineEnd();
  At(kSubItemX);
  Choice(QStringLiteral("Change in parent income ( "), "IncomeCheck", Mark::Wide);
  At(4320);
  Choice(QStringLiteral("Age of children ( "), "AgeCheck", Mark::Wide);
  At(6100);
  Choice(QStringLiteral("Change in support schedule ( "), "SchedCheck", Mark::Wide);
  At(9072);
  Choice(QStringLiteral("Other ( "), "OtherCheck", Mark::Wide);
  vs_.ParagraphText(QString());
  vs_.ParagraphText(QString());
  At(kLeftEdge);
  vs_.FontSize = 9;
  vs_.FontBold = false;
  T(QStringLiteral("WSCSS/Summary Report 06-10-04"));

  // What a box's line could not hold, whole, under the report's caption;
  // the report and its attachment number their pages as one document, at
  // the end of the form's last line.
  if (kept.Texts().empty()) return;
  PageNumbers numbers;
  const QString widest = numbers.Text(99, 99);
  const int ownPages = vs_.CurrentPage() - firstPage + 1;
  At(kFullRuleEnd - vs_.TextWidth(widest));
  numbers.Print(vs_, ownPages, ownPages);
  TextAttachmentLayout layout;
  layout.title = QStringLiteral("Attachment to Child Support Order Summary Report");
  layout.caption = {{QStringLiteral("Father's Name: %1     Mother's Name: %2"), {Box("FatherName"), Box("MotherName")}},
                    {QStringLiteral("Case Number: %1     County: %2"), {Box("CauseNumber"), Box("County")}}};
  layout.left = kLeftEdge;
  layout.right = kFullRuleEnd;
  layout.top = 1000;
  layout.bottom = 15840 - 720 - 2 * th_;
  layout.pageOffset = 1 - firstPage;
  layout.footer = [&](VSPrinter& v, int sheet) {
    v.FontName = QStringLiteral("Tahoma");
    v.FontSize = 9;
    v.FontBold = v.FontItalic = v.FontUnderline = false;
    v.CurrentY = 15840 - 720 - v.TextHeight(QStringLiteral("N"));
    v.CurrentX = kLeftEdge;
    v.PrintText(QStringLiteral("WSCSS/Summary Report 06-10-04"));
    v.CurrentX = kFullRuleEnd - v.TextWidth(widest);
    numbers.Print(v, ownPages + sheet, ownPages + sheet);
  };
  const int sheets = DrawTextAttachment(vs_, kept.Texts(), layout);
  numbers.Count(vs_, ownPages + sheets, 1 - firstPage);
}

}  // namespace

void PrintSummaryReport(VSPrinter& vs) { SummaryPage(vs).Draw(); }

void PrintSummaryReport() { PrintSummaryReport(VS()); }

PreviewMargins SummaryReportMargins() { return PreviewMargins{kLeftEdge, 1000, 12240 - kFullRuleEnd, 720}; }
