// The worksheet court form as it comes out on paper, read back with
// pdftotext: a table of cases filled in the worksheet window, calculated,
// and written through the program's output paths. Every page must carry its
// own line labels once (typed here as the court's form words them), every
// figure of the worksheet window's lines on its row in its column, and
// exactly one footer with its own number and the form's page count.
//
// Every case goes through the preview and its PDF writer; a few go through
// every path: the preview's own document, Save As PDF, the preview's Print
// to a file, and the worksheet's Print command to a file (the printer stand-in
// of the printer dialog).
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <functional>

#include "CaseEntry.h"
#include "PageLines.h"
#include "PdfPages.h"
#include "calculators/Form16.h"
#include "courtforms/FinDecForm.h"
#include "courtforms/WSPrint.h"
#include "findec/Form12.h"
#include "income/Form11.h"
#include "maintenance/Form3.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
#include "worksheet/Form5.h"
#include "worksheet/ResultsFixture.h"
#include "worksheet/WorksheetFixture.h"

namespace {

// One page of a PDF as pdftotext sees it: its words with their boxes in
// points, gathered into lines from top to bottom.
struct PdfWord {
  double x0, y0, x1, y1;
  QString text;
};
struct PdfLine {
  double y = 0;  // middle of the line's words
  std::vector<PdfWord> words;  // left to right
  QString Text() const {
    QStringList t;
    for (const PdfWord& w : words) t << w.text;
    return t.join(QLatin1Char(' '));
  }
};
struct PdfPage {
  double width = 0;
  std::vector<PdfLine> lines;
};

QString Unescape(QString t) {
  t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
  t.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
  t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return t;
}

// Words whose middles lie within 3 points of each other share a line (a
// fitted amount, smaller than its line, keeps the line's base).
std::vector<PdfLine> IntoLines(std::vector<PdfWord> ws) {
  std::stable_sort(ws.begin(), ws.end(),
                   [](const PdfWord& a, const PdfWord& b) { return a.y0 + a.y1 < b.y0 + b.y1; });
  std::vector<PdfLine> lines;
  for (const PdfWord& w : ws) {
    const double mid = (w.y0 + w.y1) / 2;
    if (lines.empty() || std::fabs(lines.back().y - mid) > 3) lines.push_back({mid, {}});
    lines.back().words.push_back(w);
  }
  for (PdfLine& l : lines)
    std::stable_sort(l.words.begin(), l.words.end(), [](const PdfWord& a, const PdfWord& b) { return a.x0 < b.x0; });
  return lines;
}

std::vector<PdfPage> ReadPdf(const QString& path) {
  pdfpages::KeepToLookAt(path);
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  std::vector<PdfPage> pages;
  if (!p.waitForFinished(60000)) return pages;
  const QString xml = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression tag(
      QStringLiteral("<page width=\"([0-9.]+)\"|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  std::vector<std::vector<PdfWord>> words;
  for (auto it = tag.globalMatch(xml); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      pages.push_back({m.captured(1).toDouble(), {}});
      words.emplace_back();
    } else if (!words.empty()) {
      words.back().push_back({m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(),
                              m.captured(5).toDouble(), Unescape(m.captured(6))});
    }
  }
  for (size_t k = 0; k < pages.size(); ++k) pages[k].lines = IntoLines(std::move(words[k]));
  return pages;
}

// Whether `label` stands in `line` from the start of one of its words.
bool Holds(const QString& line, const QString& label) {
  const QString l = line.simplified(), want = label.simplified();
  for (qsizetype at = l.indexOf(want); at >= 0; at = l.indexOf(want, at + 1))
    if (at == 0 || l[at - 1] == QLatin1Char(' ')) return true;
  return false;
}

// The first line of a page holding `label` after the one holding `after`
// (from the top when none); null when there is none.
const PdfLine* FindLine(const std::vector<PdfLine>& lines, const char* label, const char* after = nullptr) {
  bool past = after == nullptr;
  for (const PdfLine& l : lines) {
    if (past && Holds(l.Text(), QLatin1String(label))) return &l;
    past = past || Holds(l.Text(), QLatin1String(after));
  }
  return nullptr;
}

// The amounts of a line with the right edge of each ("$ 1,234" is two
// words, "$1,234" one; "-$" marks a negative).
std::vector<std::pair<double, double>> PlacedAmounts(const PdfLine& l) {
  static const QRegularExpression sign(QStringLiteral("^(-?)\\$$")), joined(QStringLiteral("^(-?)\\$([0-9][0-9,]*)$")),
      digits(QStringLiteral("^[0-9][0-9,]*$"));
  auto value = [](const QString& minus, QString number) {
    const double v = number.remove(QLatin1Char(',')).toDouble();
    return minus.isEmpty() ? v : -v;
  };
  std::vector<std::pair<double, double>> out;
  for (size_t i = 0; i < l.words.size(); ++i) {
    const QString& w = l.words[i].text;
    if (const QRegularExpressionMatch m = joined.match(w); m.hasMatch()) {
      out.emplace_back(value(m.captured(1), m.captured(2)), l.words[i].x1);
    } else if (const QRegularExpressionMatch s = sign.match(w);
               s.hasMatch() && i + 1 < l.words.size() && digits.match(l.words[i + 1].text).hasMatch()) {
      out.emplace_back(value(s.captured(1), l.words[i + 1].text), l.words[i + 1].x1);
      ++i;
    }
  }
  return out;
}

// The court form's own words, page by page: each line's label (the first
// row of a label that runs over two).
const std::vector<QStringList>& DesignedLabels() {
  static const std::vector<QStringList> labels = {
      {"Washington State Child Support Schedule Worksheets", "Part I: Income", "1. Gross Monthly Income",
       "a. Wages and Salaries", "b. Interest and Dividend Income", "c. Business Income", "d. Maintenance Received",
       "e. Other Income", "f. Imputed Income", "g. Total Gross Monthly Income", "(add lines 1a through 1f)",
       "2. Monthly Deductions from Gross Income", "a. Income Taxes (Federal and State)",
       "b. FICA (Soc. Sec. + Medicare)/Self-Employment Taxes", "c. State Industrial Insurance Deductions",
       "d. Mandatory Union/Professional Dues", "e. Mandatory Pension Plan Payments",
       "f. Voluntary Retirement Contributions", "g. Maintenance Paid", "h. Normal Business Expenses",
       "i. Total Deductions from Gross Income", "(add lines 2a through 2h)",
       "3. Monthly Net Income (line 1g minus 2i)", "4. Combined Monthly Net Income",
       "(add both parents' monthly net incomes from line 3)", "5. Basic Child Support Obligation",
       "6. Proportional Share of Income", "(divide line 3 by line 4 for each parent)"},
      {"Part II: Basic Child Support Obligation",
       "7. Each Parent's Basic Child Support Obligation without consideration",
       "8. Calculating low income limitations: Fill in only those that apply.",
       "Self-Support Reserve: (125% of the Federal Poverty Guideline for a",
       "a. Is Combined Net Income Less Than $1,000?", "b. Is Monthly Net Income Less Than Self-Support Reserve?",
       "c. Is Monthly Net Income equal to or more than Self-Support",
       "9. Each parent's basic child support obligation after calculating",
       "Part III: Health Care, Day Care, and Special Child Rearing Expenses", "10. Health Care Expenses",
       "a. Monthly Health Insurance Premiums Paid for Child(ren)",
       "b. Uninsured Monthly Health Care Expenses Paid for Child(ren)", "c. Total Monthly Health Care Expenses",
       "d. Combined Monthly Health Care Expenses", "11. Day Care and Special Expenses", "a. Day Care Expenses",
       "b. Education Expenses", "c. Long Distance Transportation Expenses", "d. Other Special Expenses (describe)",
       "e. Total Day Care and Special Expenses", "12. Combined Monthly Total Day Care and Special Expenses",
       "13. Total Health Care, Day Care and Special Expenses",
       "14. Each Parent's Obligation for Health Care, Day Care and Special",
       "Part IV: Gross Child Support Obligation", "15. Gross Child Support Obligation"},
      {"Part V: Child Support Credits", "16. Child Support Credits", "a. Monthly Health Care Expenses Credit",
       "b. Day Care and Special Expenses Credit", "c. Other Ordinary Expenses Credit (describe)",
       "d. Total Support Credits", "Part VI: Standard Calculation/Presumptive Transfer Payment",
       "17. Standard Calculation (line 15 minus line 16d or $50 per child",
       "Part VII: Additional Informational Calculations",
       "18. 45% of each parent's net income from line 3 (.45 X amount from",
       "19. 25% of each parent's basic support obligation from line 9 (.25 X",
       "Part VIII: Additional Factors for Consideration", "20. Household Assets", "a. Real Estate",
       "b. Investments", "c. Vehicles and Boats", "d. Bank Accounts and Cash", "e. Retirement Accounts",
       "f. Other (describe)", "21. Household Debt", "22. Other Household Income",
       "a. Income Of Current Spouse or Domestic Partner", "b. Income Of Other Adults In Household",
       "d. Income Of Child(ren) (if considered extraordinary)"},
      {"e. Income From Child Support", "f. Income From Assistance Programs", "g. Other Income (describe)",
       "23. Non-Recurring Income (describe)", "24. Monthly Child Support Ordered for Other Child(ren)",
       "25. Other Child(ren) Living In Each Household", "26. Other Factors For Consideration"},
      {"Other Factors For Consideration (continued) (attach additional pages as necessary)", "Signature and Dates",
       "I declare, under penalty of perjury under the laws of the State of Washington, the information contained in",
       "Parent's Signature (Column 1)", "Parent's Signature (Column 2)", "Judge/Reviewing Officer",
       "This worksheet has been certified by the State of Washington Administrative Office of the Courts.",
       "Photocopying of the worksheet is permitted."},
  };
  return labels;
}

// The rows that carry a worksheet line's figures: the row's words and the
// boxes of its two columns, or of the combined column.
struct FigureRow {
  int page;
  const char* row;
  const char* col1;
  const char* col2;
  const char* combined = nullptr;
};
const std::vector<FigureRow>& FigureRows() {
  static const std::vector<FigureRow> rows = {
      {1, "(add lines 1a through 1f)", "f1f", "f1m"},
      {1, "(add lines 2a through 2h)", "h2f", "h2m"},
      {1, "3. Monthly Net Income (line 1g minus 2i)", "a3f", "a3m"},
      {1, "(add both parents' monthly net incomes from line 3)", nullptr, nullptr, "a4"},
      {1, "(enter total amount in box -->)", nullptr, nullptr, "a5"},
      {1, "(divide line 3 by line 4 for each parent)", "a6f", "a6m"},
      {2, "(Multiply each number on line 6 by line 5.)", "a7f", "a7m"},
      {2, "from line 7, 8a-8c, but not less than the presumptive $50 per child.", "a9NEWf", "a9NEWm"},
      {2, "(line 10a plus line 10b)", "c8f", "c8m"},
      {2, "(add both parents' totals from line 10c)", nullptr, nullptr, "d8"},
      {2, "(add lines 11a through 11d)", "g9f", "g9m"},
      {2, "from line 11e)", nullptr, nullptr, "a10"},
      {2, "(line 10d plus line 12)", nullptr, nullptr, "a11"},
      {2, "Expenses (multiply each number on line 6 by line 13)", "a12f", "a12m"},
      {2, "(line 9 plus line 14)", "a13f", "a13m"},
      {3, "(add lines 16a through 16c)", "d14f", "d14m"},
      {3, "whichever is greater)", "a17NEWf", "a17NEWm"},
      {3, "line 3 for each parent)", "a18NEWf", "a18NEWm"},
      {3, "amount from line 9 for each parent)", "a19NEWf", "a19NEWm"},
  };
  return rows;
}

// The columns' cells on the sheet, in points: column 1 between its rule and
// column 2's, column 2 to the right border, the combined amounts between
// the shaded cells.
constexpr double kCol1Left = (7852 - 227) / 20.0, kCol2Left = (9439 - 227) / 20.0, kRight = 10800 / 20.0;
constexpr double kMidLeft = (7852 + 510) / 20.0, kMidRight = (9439 + 623) / 20.0;

QString Words(const PdfLine& l, double left, double right) {
  QStringList t;
  for (const PdfWord& w : l.words)
    if (w.x0 >= left - 0.5 && w.x1 <= right + 0.5) t << w.text;
  return t.join(QLatin1Char(' '));
}

// A box's figure as the form prints it: whole dollars with thousands
// separators after "$ ", a share as the box shows it, nothing for "$".
QString Printed(const QString& box) {
  const QString t = box.trimmed();
  if (t.isEmpty() || t == QLatin1String("$")) return QString();
  if (!t.contains(QLatin1Char('$'))) return t;
  QString digits = t;
  digits.remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
  const double v = digits.toDouble();
  const double whole = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
  const QString n = QLocale(QLocale::English).toString(static_cast<qlonglong>(std::fabs(whole)));
  return (whole < 0 || (whole == 0 && t.startsWith(QLatin1Char('-'))) ? QStringLiteral("-$ ") : QStringLiteral("$ ")) + n;
}

enum class Custody { Custodial, SplitArvey, SplitDual, SharedSum, SharedColorado, SharedSquared };

struct PaperCase {
  const char* what;
  std::vector<std::pair<QString, QString>> children;  // name, age
  bool maintenance = false;
  Custody custody = Custody::Custodial;
  int continuationPages = 0;  // of line 26's text
  double size = 9.75;
  bool everyPath = false;
};

class WSPaperTest : public WorksheetFixture {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    ASSERT_TRUE(scratch.isValid());
    express = &Forms::Get<Form1>();
    VS().KillDoc();
    OFLinesPerPage.reset();
  }
  void TearDown() override {
    if (Forms::Loaded<FormVS>()) Forms::Unload<FormVS>();
    WorksheetFixture::TearDown();
  }
  Control& E(const char* name, int index = -1) { return express->C(QLatin1String(name), index); }

  // The case in the windows, calculated, and its preview drawn.
  void Enter(const PaperCase& c) {
    messages.clear();
    const int n = static_cast<int>(c.children.size());
    E("NumChild").SetText(QString::number(n));
    E("MinChild").SetText(QString::number(n));
    switch (c.custody) {
      case Custody::Custodial: E("CustodialOption").SetValue(1); break;
      case Custody::SplitArvey:
      case Custody::SplitDual:
        E("SplitOption").SetValue(1);
        for (int k = 0; k < n; ++k) E(k % 2 == 0 ? "ClaimChild" : "OtherChild", k).SetValue(1);
        E("ClaimantPossessionSplit").SetText(QString::number((n + 1) / 2));
        E("OtherPossessionSplit").SetText(QString::number(n / 2));
        E("Arvey").SetChecked(c.custody == Custody::SplitArvey);
        E("DualWS").SetChecked(c.custody == Custody::SplitDual);
        break;
      case Custody::SharedSum: E("SharedOption").SetValue(1); express->SumDays_Click(); break;
      case Custody::SharedColorado: E("SharedOption").SetValue(1); express->SumDaysColorado_Click(); break;
      case Custody::SharedSquared: E("SharedOption").SetValue(1); express->SquaredDays_Click(); break;
    }
    for (int k = 0; k < 5; ++k) {
      Put("ChildText", k < n ? c.children[k].first : QString(), k);
      Put("Age", k < n ? c.children[k].second : QString(), k);
    }
    Put("County", "King");
    Put("CaseNumber", "20-3-01234-5 SEA");
    Put("NameFather", "Robert Quill");
    Put("NameMother", "Anna Quill");
    Nets("$ 6,000", "$ 14,000");
    Put("b1f", "$ 120");
    Put("a2f", "$ 850");
    Put("a2m", "$ 2,600");
    Put("b2f", "$ 459");
    Put("b2m", "$ 1,071");
    Put("a8f", "$ 150");
    Put("a9m", "$ 400");
    // Line 24: the first child's support paid, the second's not.
    for (int k = 8; k <= 15; ++k) W("DeviationCheck", k).SetValue(k == 8 || k == 13 ? 1 : 0);
    Put("d1fPM", c.maintenance ? "$ 1,500" : "$");
    Put("f2mPM", c.maintenance ? "$ 1,500" : "$");
    QStringList of;
    int lines = 3;
    if (c.continuationPages > 0) {
      WSFormSource probeSrc;
      WorksheetVars probeVars;
      WSFormRun probe(probeSrc, probeVars, WSPrintFont.name, ClampWSPrintSize(c.size));
      // Page 4 and 5's share, then as many further lines as the pages hold
      // (no more than 80 lines fit a continuation page at any print size).
      lines = OFPage4Capacity(probe) + 1 + OFPage5Capacity(probe) + (c.continuationPages - 1) * 80 + 1;
    }
    for (int k = 1; k <= lines; ++k) of << QStringLiteral("Other factor line %1").arg(k);
    Put("OFText", of.join(QLatin1Char('\n')));
    WSPrintFontSize = c.size;
    main->CalculateWS();
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    ws->PreviewPrintWS_Click();
    // A split attachment whose line G is not the case's transfer says so
    // (its figures are read in OneTransferTest); nothing else is said.
    std::erase_if(messages, [](const ShownMessage& m) { return m.title == kRSAttachmentNoticeTitle; });
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    ASSERT_GE(VS().Doc().PageCount(), 5);
  }

  // The window's figures and the form's labels, page by page, on the pages
  // of one output; `what` names the output.
  void Check(const PaperCase& c, const std::vector<PdfPage>& pages, const QString& what) {
    SCOPED_TRACE(what.toStdString());
    ASSERT_FALSE(pages.empty());
    const bool arvey = c.custody == Custody::SplitArvey;
    // The split attachment is a document of its own with its own footer.
    const int formPages = static_cast<int>(pages.size()) - (arvey ? 1 : 0);
    const QString footer = QStringLiteral("WSCSS-Worksheets-Mandatory (CSW/CSWP) 01/2019 Page %1 of %2");
    int continuation = 0;
    for (int p = 1; p <= static_cast<int>(pages.size()); ++p) {
      QStringList footers;
      for (const PdfLine& l : pages[p - 1].lines) {
        if (l.Text().contains(QStringLiteral("WSCSS-Worksheets"))) footers << l.Text();
        for (const PdfWord& w : l.words) {
          EXPECT_GE(w.x0, 17.5) << "page " << p << ": " << w.text.toStdString();
          EXPECT_LE(w.x1, pages[p - 1].width - 17.5) << "page " << p << ": " << w.text.toStdString();
        }
        if (p > 5 && l.Text() == QLatin1String("Other Factors For Consideration (continued)")) ++continuation;
      }
      const QString want = p <= formPages ? footer.arg(p).arg(formPages) : QString();
      EXPECT_EQ(footers.join(QStringLiteral(" / ")).toStdString(), want.toStdString()) << "page " << p;
    }
    if (arvey) {
      bool attachment = false;
      for (const PdfLine& l : pages.back().lines)
        attachment = attachment || Holds(l.Text(), QStringLiteral("Attachment for Residential Split Adjustment"));
      EXPECT_TRUE(attachment);
    }
    if (c.continuationPages >= 20) EXPECT_GE(continuation, 20);
    else EXPECT_EQ(continuation, c.continuationPages);

    // Each label once in the form, on its own page.
    for (int p = 1; p <= 5; ++p) {
      for (const QString& label : DesignedLabels()[p - 1]) {
        std::vector<int> on;
        for (int q = 1; q <= formPages; ++q)
          for (const PdfLine& l : pages[q - 1].lines)
            if (Holds(l.Text(), label)) on.push_back(q);
        EXPECT_EQ(on, std::vector<int>{p}) << label.toStdString();
      }
    }

    // Each line's figures on its row, in its column (most lines have one:
    // a table of blanks would prove nothing).
    int figures = 0;
    for (const FigureRow& r : FigureRows()) {
      for (const char* box : {r.col1, r.col2, r.combined})
        if (box && !Printed(T(box)).isEmpty()) ++figures;
      const PdfLine* row = nullptr;
      for (const PdfLine& l : pages[r.page - 1].lines)
        if (Holds(l.Text(), QLatin1String(r.row))) row = &l;
      ASSERT_NE(row, nullptr) << r.row;
      if (r.combined) {
        EXPECT_EQ(Words(*row, kMidLeft, kMidRight).toStdString(), Printed(T(r.combined)).toStdString()) << r.row;
      } else {
        EXPECT_EQ(Words(*row, kCol1Left, kCol2Left).toStdString(), Printed(T(r.col1)).toStdString()) << r.row;
        EXPECT_EQ(Words(*row, kCol2Left, kRight).toStdString(), Printed(T(r.col2)).toStdString()) << r.row;
      }
    }
    EXPECT_GE(figures, 30);

    // Line 24's marks, each row's "Paid" answer in its own box: the first
    // row paid, the second not, the others unanswered.
    const char* paid[] = {"Paid [X] Yes [ ] No", "Paid [ ] Yes [X] No", "Paid [ ] Yes [ ] No", "Paid [ ] Yes [ ] No"};
    std::vector<QString> marks;
    for (const PdfLine& l : pages[3].lines)
      if (Holds(l.Text(), QStringLiteral("Name/age:"))) marks.push_back(l.Text());
    ASSERT_EQ(marks.size(), std::size(paid));
    for (size_t row = 0; row < marks.size(); ++row)
      EXPECT_TRUE(Holds(marks[row], QLatin1String(paid[row]))) << "line 24, row " << row + 1 << ": "
                                                                 << marks[row].toStdString();
  }

  // The preview's own document as the same words and lines: each run cut
  // into its words at their measured places, in points.
  static std::vector<PdfPage> PreviewPages() {
    std::vector<PdfPage> out;
    const print::Document& doc = VS().Doc();
    for (int p = 1; p <= doc.PageCount(); ++p) {
      std::vector<PdfWord> words;
      for (const print::TextRun* r : doc.Texts(p)) {
        const double space = print::TextWidthTwips(r->font, QStringLiteral(" "));
        const double top = (r->y + 0.25 * r->height) / 20, bottom = (r->y + 0.85 * r->height) / 20;
        double x = r->x;
        for (const QString& word : r->text.split(QLatin1Char(' '))) {
          const double w = print::TextWidthTwips(r->font, word);
          if (!word.isEmpty()) words.push_back({x / 20, top, (x + w) / 20, bottom, word});
          x += w + space;
        }
      }
      out.push_back({612, IntoLines(std::move(words))});
    }
    return out;
  }

  QString Path(const QString& name) const { return scratch.filePath(name); }

  // The table of cases; `everyPath` marks those written through every output.
  std::vector<PaperCase> Cases() {
    // Long names as a case file brings them: longer than the boxes take
    // from the keyboard, put in by the program.
    const QString file = Path(QStringLiteral("names.txt"));
    {
      QFile f(file);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("Annabelle Christina Worthington of the House of Quill and Morrow of King County\n"
              "Bartholomew Maximilian Fairweather-Hartley, called Bart by the family and friends\n"
              "Cassandra Evangeline Morrow-Quill of Seattle\n");
    }
    std::vector<std::pair<QString, QString>> longNames;
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& l : f.readAll().split('\n'))
      if (!l.isEmpty()) longNames.emplace_back(QString::fromUtf8(l), QStringLiteral("12"));
    auto kids = [](std::initializer_list<const char*> names, const char* age) {
      std::vector<std::pair<QString, QString>> out;
      for (const char* n : names) out.emplace_back(QString::fromUtf8(n), QString::fromLatin1(age));
      return out;
    };
    const auto five = kids({"Lena", "Mark", "Oscar", "Pia", "Quentin"}, "7");
    const auto two = kids({"Ann", "Bo"}, "9");
    const auto three = kids({"Ann", "Bo", "Cy"}, "9");
    const auto noNames = kids({"", ""}, "6");
    // Names page 1 cannot hold even over further lines: the attachment's
    // page is one of the form's, counted by every footer.
    std::vector<std::pair<QString, QString>> tooLong;
    for (const auto& [name, age] : five)
      tooLong.emplace_back(name + QStringLiteral(" ") + longNames[0].first + QStringLiteral(" and ") +
                               longNames[1].first,
                           age);
    return {
        {"ages without names", noNames, false, Custody::Custodial, 0, 9.75, true},
        {"short names, smallest size", two, false, Custody::Custodial, 0, 8},
        {"long names from a file", longNames, false, Custody::Custodial, 0, 9.75},
        {"five children, maintenance in force", five, true, Custody::Custodial, 0, 9.75, true},
        {"five names too long for page 1", tooLong, false, Custody::Custodial, 0, 9.75},
        {"maintenance in force, no names", noNames, true, Custody::Custodial, 0, 8},
        {"split, Arvey", three, false, Custody::SplitArvey, 0, 9.75},
        {"split, dual worksheets", three, false, Custody::SplitDual, 0, 8},
        {"shared, sum of days", two, false, Custody::SharedSum, 0, 9.75},
        {"shared, 1.5 times basic", five, false, Custody::SharedColorado, 0, 9.75},
        {"shared, days squared", longNames, true, Custody::SharedSquared, 0, 8},
        {"one continuation page, smallest size", two, false, Custody::Custodial, 1, 8, true},
        {"22 continuation pages, smallest size", noNames, true, Custody::Custodial, 22, 8},
        {"22 continuation pages, largest size", five, false, Custody::Custodial, 22, 12},
    };
  }

  Form1* express = nullptr;
  QTemporaryDir scratch;
};

// Every case through the preview and the PDF its Save As PDF writes.
TEST_F(WSPaperTest, EveryCaseSaysWhatItsDesignAndTheWorksheetSay) {
  for (const PaperCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    Enter(c);
    if (HasFatalFailure()) return;
    Check(c, PreviewPages(), QStringLiteral("preview"));
    const QString pdf = Path(QStringLiteral("preview.pdf"));
    QFile::remove(pdf);
    ASSERT_TRUE(print::WritePdf(VS().Doc(), pdf));
    Check(c, ReadPdf(pdf), QStringLiteral("the preview's PDF"));
    ReturnFromPreview(true);
  }
}

// A few cases through every output: Save As PDF, the preview's Print to a
// file, and the worksheet's Print command to the printer dialog's file.
TEST_F(WSPaperTest, EveryOutputSaysTheSame) {
  for (const PaperCase& c : Cases()) {
    if (!c.everyPath) continue;
    SCOPED_TRACE(c.what);
    Enter(c);
    if (HasFatalFailure()) return;
    const QString saved = Path(QStringLiteral("saved.pdf"));
    QFile::remove(saved);
    dialogAnswer = saved;
    Forms::Get<FormVS>().SaveAsPDFile_Click();
    if (Forms::Loaded<Form17>()) Forms::Get<Form17>().OK_Click();
    Check(c, ReadPdf(saved), QStringLiteral("Save As PDF"));
    const QString printed = Path(QStringLiteral("printed.pdf"));
    QFile::remove(printed);
    dialogAnswer = QStringLiteral("file:") + printed;
    Forms::Get<FormVS>().PrintDocument_Click();
    Check(c, ReadPdf(printed), QStringLiteral("Print to file"));
    ReturnFromPreview(true);
    // All pages (the split attachment is the preview's alone).
    const QString direct = Path(QStringLiteral("direct.pdf"));
    QFile::remove(direct);
    dialogAnswer = QStringLiteral("file:") + direct;
    ws->PrintWS_Click();
    Check(c, ReadPdf(direct), QStringLiteral("direct print"));
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  }
}

// ---------------------------------------------------------------------------
// One transfer on every paper of a case, and every printed line adding up.
//
// A case entered as the user enters it (the express window, the income and
// business windows, the parenting-time window), then every paper of it: the
// results window's figure, the child support report, the worksheet court form
// (the worksheet filled by Get Data and Estimate Taxes), the synopsis of the
// case's custody method and the maintenance window's child support. The PDFs
// are read back: each states one transfer, the worksheet's sums and
// differences add as printed column by column, and the synopsis's stated
// difference is that of the two obligations it prints.

enum class Method { Custodial, NonCustodial, SplitArvey, SharedSum, SharedSquared, SharedColorado, SplitDual };

bool IsSplit(Method m) { return m == Method::SplitArvey || m == Method::SplitDual; }

bool IsShared(Method m) { return m == Method::SharedSum || m == Method::SharedSquared || m == Method::SharedColorado; }

// A printed line by the words of its row (the first such row after the one
// holding `after`, when given), and the claimant's and the other party's
// figures on it.
struct PrintedLine {
  const char* label;
  double claimant = 0, other = 0;
  const char* after = nullptr;
};

struct TransferCase {
  std::string name;
  Method method = Method::Custodial;
  std::vector<int> ages;
  bool claimantInColumn2 = false;
  double claimWages = 0, otherWages = 0, otherBusiness = 0;  // a month, as typed
  // The filing statuses; the children under 17 are declared by the claimant
  // unless the other party keeps them.
  bool claimantHead = true, otherHead = false;
  bool declareChildren = true;
  // The express window's expenses as typed.
  QString claimDayCare = QStringLiteral("$0"), otherDayCare = QStringLiteral("$0");
  QString claimHealth = QStringLiteral("$0"), otherHealth = QStringLiteral("$0");
  QString claimSpecial = QStringLiteral("$0"), otherSpecial = QStringLiteral("$0");
  int claimCareChildren = 0;
  std::vector<double> nights;  // the claimant's overnights with each child, shared custody, as typed
  bool showLimits = false;
  // Another child of the paying party (the claimant's when it pays as a
  // non-custodial parent, the other party's otherwise), aged 5 and at home,
  // with the deviation worked by the whole family or the second family method.
  bool secondFamily = false;
  bool secondFamilyMethod = false;
  // The wages (and the earned income subject only to FICA) typed as a year
  // rather than a month; that earned income as typed; whose wages the
  // income window's Impute Income imputes from the party's earnings history
  // before they are typed.
  bool wagesYearly = false;
  double claimFicaOnly = 0, otherFicaOnly = 0;
  bool claimImputed = false, otherImputed = false;
  // The other party's earned income subject only to FICA typed as a week
  // (its wages stay a month); its business income typed as a week.
  bool otherFicaOnlyWeekly = false;
  bool otherBusinessWeekly = false;
  // A party filing jointly with a new spouse earning this much, and its
  // social security, each a year; the other party's new spouse's business
  // income a year (the business window's sole proprietorship, subject to
  // self-employment tax).
  bool claimJoint = false, otherJoint = false;
  double claimSpouseWages = 0, claimSocialSecurity = 0;
  double otherSpouseWages = 0, otherSocialSecurity = 0;
  double otherSpouseBusiness = 0;
  // The income taxes a month (line 2a) of the imputed party, or of the other
  // party when neither is imputed, worked by hand.
  std::optional<double> imputedIncomeTaxByHand;
  // Another child, as above, of the claimant or of the other party whoever
  // pays (both for both).
  bool claimFamily = false, otherFamily = false;
  // The transfer worked by hand (positive: the other party pays the
  // claimant), when it was.
  std::optional<double> byHand;
  // Items typed as a year beside the wages: the claimant's interest, its
  // maintenance paid under an order made before 2019 and union dues, the
  // other party's income not subject to tax and its maintenance paid under
  // an order made before 2019.
  double claimInterest = 0, claimMaintPaidOld = 0, claimDues = 0, otherTaxFree = 0, otherMaintPaidOld = 0;
  // Maintenance the claimant receives from a prior marriage under an order
  // made before 2019, a year; the express window's current maintenance as
  // typed (what the other party pays the claimant: negative when the
  // claimant pays), applied to the child support.
  double claimPriorMaintReceived = 0;
  QString currentMaintenance = QStringLiteral("$0");
  // That maintenance a month in the whole dollars every paper counts,
  // worked by hand (positive: the claimant receives it): the results
  // window's and the report's current maintenance lines state twelve of it.
  std::optional<double> currentMaintenanceByHand;
  // A split family whose attachment's higher line G is not the transfer.
  bool attachmentNotice = false;
  // The imputed party's payroll tax a month (line 2b) and a year (the
  // maintenance window's), worked by hand.
  std::optional<double> imputedFicaByHand, imputedYearlyFicaByHand;
  // Printed lines worked by hand, on the worksheet and on the declaration
  // (Get Data and Estimate Taxes), each party's figure a month.
  std::vector<PrintedLine> worksheetByHand, declarationByHand;
};

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

// Every whole-dollar amount of a text in the order printed: "$ 1,234",
// "-$ 5", "$1234"; a share or a count is no amount.
std::vector<double> Amounts(const QString& text) {
  static const QRegularExpression money(QStringLiteral("(-?)\\$ ?([0-9][0-9,]*)"));
  std::vector<double> out;
  for (auto it = money.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const double v = QString(m.captured(2)).remove(QLatin1Char(',')).toDouble();
    out.push_back(m.captured(1).isEmpty() ? v : -v);
  }
  return out;
}

// A line of the worksheet as printed: its column 1 and column 2 figures, or
// its combined one; a blank cell counts 0. Also how many figures it held.
struct SheetRow {
  double col1 = 0, col2 = 0, combined = 0;
  int figures = 0;
};
double Figure(const QString& cell, int& figures) {
  const std::vector<double> a = Amounts(cell);
  if (a.empty()) return 0;
  EXPECT_EQ(a.size(), 1u) << cell.toStdString();
  ++figures;
  return a[0];
}
// The combined cell lies across the columns' rule.
SheetRow RowOf(const PdfLine& l, bool combined) {
  SheetRow r;
  if (combined) {
    r.combined = Figure(Words(l, kMidLeft, kMidRight), r.figures);
  } else {
    r.col1 = Figure(Words(l, kCol1Left, kCol2Left), r.figures);
    r.col2 = Figure(Words(l, kCol2Left, kRight), r.figures);
  }
  return r;
}

// The worksheet's lines by the words of the row that holds their figures,
// page by page (1 to 3); a row that is not there is a failure.
struct Sheet {
  const std::vector<PdfPage>& pages;
  const PdfLine* Line(int page, const char* row) const {
    const PdfLine* found = nullptr;
    for (const PdfLine& l : pages[static_cast<size_t>(page - 1)].lines)
      if (Holds(l.Text(), QLatin1String(row))) found = &l;
    EXPECT_NE(found, nullptr) << row;
    return found;
  }
  SheetRow operator()(int page, const char* row) const {
    const PdfLine* l = Line(page, row);
    return l ? RowOf(*l, false) : SheetRow{};
  }
  double Combined(int page, const char* row) const {
    const PdfLine* l = Line(page, row);
    return l ? RowOf(*l, true).combined : 0;
  }
  // The rows from the one holding `first` up to the one before `next`.
  SheetRow Between(int page, const char* first, const char* next) const {
    SheetRow sum;
    bool in = false;
    for (const PdfLine& l : pages[static_cast<size_t>(page - 1)].lines) {
      if (Holds(l.Text(), QLatin1String(next))) break;
      in = in || Holds(l.Text(), QLatin1String(first));
      if (!in) continue;
      const SheetRow r = RowOf(l, false);
      sum.col1 += r.col1;
      sum.col2 += r.col2;
      sum.figures += r.figures;
    }
    EXPECT_TRUE(in) << first;
    return sum;
  }
};

// The split attachment's two line B sections, column 1's and column 2's:
// each child row listed ("Child #1 (name, age): Bob, 4 $740") and the
// section's total, line B (-1 where none is printed).
struct AttachmentLineB {
  std::array<QStringList, 2> children;
  std::array<double, 2> b{-1, -1};
};
AttachmentLineB LineBOf(const PdfPage& attachment) {
  AttachmentLineB out;
  int column = -1;
  for (const PdfLine& l : attachment.lines) {
    const QString t = l.Text();
    if (t.contains(QStringLiteral("living with the parent in Column 1."))) column = 0;
    if (t.contains(QStringLiteral("living with the parent in Column 2."))) column = 1;
    if (column < 0) continue;
    const std::vector<double> amounts = Amounts(t);
    if (t.startsWith(QStringLiteral("Child #"))) out.children[size_t(column)] << t.simplified();
    if (t.startsWith(QLatin1Char('$')) && amounts.size() == 1) out.b[size_t(column)] = amounts[0];
  }
  return out;
}

// The line after the one that starts with `label` on a page read with its
// layout, or the line itself when `beside`.
QString LineAfter(const QString& page, const QString& label, bool beside = false) {
  QStringList lines = page.split(QLatin1Char('\n'));
  for (QString& l : lines) l = l.simplified();
  lines.removeAll(QString());
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i].startsWith(label)) return beside ? lines[i] : (i + 1 < lines.size() ? lines[i + 1] : QString());
  ADD_FAILURE() << "no line " << label.toStdString();
  return QString();
}

// The line of a page that holds `text`, its blanks simplified.
QString LineHolding(const QString& page, const QString& text) {
  for (const QString& l : page.split(QLatin1Char('\n')))
    if (l.contains(text)) return l.simplified();
  ADD_FAILURE() << "no line holds " << text.toStdString();
  return QString();
}

// A shared or split formula line, "(A Of $O [wording $D]) Minus (B Of $C
// [wording $E]) Is The Net Transfer.", worked out from its own printed
// figures: each party's share of its obligation less its deviation, in
// whole dollars, the other party's less the claimant's (positive: the other
// party pays). A fraction of the children, or no share (dual worksheets), is
// the weight itself: the line works out exactly. A share of the nights is
// printed to three decimals, so the product may be off the weighed figure by
// half a thousandth of the obligation; `slack` says by how much at most.
struct WorkedFormula {
  QString line;
  double worked = 0, slack = 0;
};
std::optional<WorkedFormula> WorkFormula(const QString& text) {
  static const QString share = QStringLiteral("(?:([0-9]*\\.[0-9]+|[0-9]+/[0-9]+) Of )?");
  static const QString deviation =
      QStringLiteral("(?: (?:Minus A (?:Whole|Second) Family Deviation Of|- [WS]FM Deviation Of) (-?\\$[0-9]+))?");
  static const QRegularExpression formula(QStringLiteral("\\(") + share + QStringLiteral("(-?\\$[0-9]+)") + deviation +
                                          QStringLiteral("\\) Minus \\(") + share + QStringLiteral("(-?\\$[0-9]+)") +
                                          deviation + QStringLiteral("\\) +Is The Net Transfer"));
  const QRegularExpressionMatch m = formula.match(text);
  if (!m.hasMatch()) return std::nullopt;
  WorkedFormula w;
  w.line = m.captured(0);
  bool exact = true;
  auto weight = [&](const QString& s) {
    if (s.isEmpty()) return 1.0;
    const qsizetype slash = s.indexOf(QLatin1Char('/'));
    if (slash > 0) return s.left(slash).toDouble() / s.mid(slash + 1).toDouble();
    exact = false;
    return s.toDouble();
  };
  auto dollars = [](const QString& s) { return s.isEmpty() ? 0.0 : Amounts(s).at(0); };
  const double a = weight(m.captured(1)), b = weight(m.captured(4));
  const double other = dollars(m.captured(2)) - dollars(m.captured(3));
  const double claim = dollars(m.captured(5)) - dollars(m.captured(6));
  if (exact) {
    w.worked = std::floor(a * other + 0.5) - std::floor(b * claim + 0.5);
  } else {
    w.worked = a * other - b * claim;
    w.slack = 0.0005 * (std::fabs(other) + std::fabs(claim)) + 1;
  }
  return w;
}

// A formula line found in `text` works out to `stated`, the transfer the
// same paper states.
void ExpectFormulaWorksOut(const QString& text, double stated, const char* paper) {
  const std::optional<WorkedFormula> w = WorkFormula(text);
  ASSERT_TRUE(w) << paper << " has no formula line: " << text.toStdString();
  if (w->slack == 0) {
    EXPECT_EQ(w->worked, stated) << paper << ": " << w->line.toStdString();
  } else {
    EXPECT_NEAR(w->worked, stated, w->slack) << paper << ": " << w->line.toStdString();
  }
}

class TransferFixture : public WorksheetFixture, protected CaseEntry {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    OpenCaseWindows();
    VS().KillDoc();
    OFLinesPerPage.reset();
  }
  void TearDown() override {
    if (Forms::Loaded<FormVS>()) Forms::Unload<FormVS>();
    WorksheetFixture::TearDown();
  }

  // The case in the express window and the income, business and
  // parenting-time windows, as the user types it.
  void EnterCase(const TransferCase& c) {
    express->Show();
    const int n = static_cast<int>(c.ages.size());
    X(c.claimantInColumn2 ? "MParentOption" : "FParentOption").SetValue(1);
    X("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
    X("NumChild").SetText(QString::number(n));
    X("MinChild").SetText(QString::number(n));
    for (int k = 0; k < n; ++k) X("Child", k).SetText(QString::number(c.ages[static_cast<size_t>(k)]));
    int under17 = 0;
    for (int age : c.ages) under17 += age < 17 ? 1 : 0;
    switch (c.method) {
      case Method::Custodial: X("CustodialOption").SetValue(1); break;
      case Method::NonCustodial: X("NonCustodialOption").SetValue(1); break;
      case Method::SplitArvey:
      case Method::SplitDual:
        X("SplitOption").SetValue(1);
        // The claimant keeps the first, third and fifth child.
        for (int k = 0; k < n; ++k) X(k % 2 == 0 ? "ClaimChild" : "OtherChild", k).SetValue(1);
        X("Arvey").SetChecked(c.method == Method::SplitArvey);
        X("DualWS").SetChecked(c.method == Method::SplitDual);
        break;
      case Method::SharedSum: X("SharedOption").SetValue(1); express->SumDays_Click(); break;
      case Method::SharedSquared: X("SharedOption").SetValue(1); express->SquaredDays_Click(); break;
      case Method::SharedColorado: X("SharedOption").SetValue(1); express->SumDaysColorado_Click(); break;
    }
    X(c.claimJoint ? "ClaimMFJ" : c.claimantHead ? "ClaimHeadHouse" : "ClaimSingle").SetValue(1);
    X(c.otherJoint ? "PayerMFJ" : c.otherHead ? "PayerHeadHouse" : "PayerSingle").SetValue(1);
    const bool otherDeclares = c.method == Method::NonCustodial;
    X("ClaimDepend17").SetText(QString::number(c.declareChildren && !otherDeclares ? under17 : 0));
    X("PayerDepend17").SetText(QString::number(c.declareChildren && otherDeclares ? under17 : 0));
    X("ClaimDayCare").SetText(c.claimDayCare);
    X("OtherDayCare").SetText(c.otherDayCare);
    X("ClaimHealthCare").SetText(c.claimHealth);
    X("OtherHealthCare").SetText(c.otherHealth);
    X("ClaimSpecial").SetText(c.claimSpecial);
    X("OtherSpecial").SetText(c.otherSpecial);
    X("ClaimNumCare").SetText(QString::number(c.claimCareChildren));
    X("OtherNumCare").SetText(QStringLiteral("0"));
    X("ClaimStateTaxCombo").SetText(QStringLiteral("As Rate"));
    X("PayerStateTaxCombo").SetText(QStringLiteral("As Rate"));
    X("ClaimStateTax").SetText(QStringLiteral(".00"));
    X("PayerStateTax").SetText(QStringLiteral(".00"));
    X("CurrentMaintTransfer").SetText(c.currentMaintenance);
    X("ApplyMaintToCS").SetValue(c.currentMaintenance == QLatin1String("$0") ? 0 : 1);
    X("ClaimAge").SetText(QStringLiteral("40"));
    X("YrsMarriage").SetText(QStringLiteral("15"));
    X("EdSkillScore").SetText(QStringLiteral("8"));
    X("CharOption1").SetValue(1);

    // The wages a month in the income windows, the other party's business
    // in its business window; closing the windows keeps them yearly.
    const auto wages = [&](IncomeWindow& w, bool imputed, double earned, double ficaOnly, bool weekly) {
      if (imputed) {
        QTimer::singleShot(0, [] {
          Form11& impute = Forms::Get<Form11>();
          impute.C(QStringLiteral("HistoryImpute")).SetValue(1);
          impute.close();
        });
        w.Impute_Click();
      }
      if (c.wagesYearly) w.Yearly_Click();
      Type(w, "Earned", QByteArray::number(earned, 'f', 2).constData());
      if (weekly) w.Weekly_Click();
      if (ficaOnly != 0) Type(w, "EarnedExempt", QByteArray::number(ficaOnly, 'f', 2).constData());
    };
    // Items typed as a year, after the wages.
    const auto yearly = [&](IncomeWindow& w, std::initializer_list<std::pair<const char*, double>> items) {
      bool typed = false;
      for (const auto& [box, amount] : items) {
        if (amount == 0) continue;
        if (!typed) w.Yearly_Click();
        typed = true;
        Type(w, box, QByteArray::number(amount, 'f', 2).constData());
      }
    };
    wages(*claim, c.claimImputed, c.claimWages, c.claimFicaOnly, false);
    yearly(*claim, {{"ST", c.claimInterest},
                    {"PriorMaint", c.claimPriorMaintReceived},
                    {"SS", c.claimSocialSecurity},
                    {"Earned1", c.claimSpouseWages},
                    {"PriorMaintPaid", c.claimMaintPaidOld},
                    {"Dues", c.claimDues}});
    const auto otherChild = [](IncomeWindow& w) {
      w.Box("SecFamCheck").SetValue(1);
      w.Box("NumOther").SetText(QStringLiteral("1"));
      w.Box("NumOtherNot").SetText(QStringLiteral("0"));
      w.C(w.BoxName("OtherChildAge"), 0).SetText(QStringLiteral("5"));
    };
    const bool claimantsFamily = c.method == Method::NonCustodial;
    if ((c.secondFamily && claimantsFamily) || c.claimFamily) otherChild(*claim);
    Forms::UnloadForm(claim);
    wages(*other, c.otherImputed, c.otherWages, c.otherFicaOnly, c.otherFicaOnlyWeekly);
    yearly(*other, {{"Free", c.otherTaxFree},
                    {"PriorMaintPaid", c.otherMaintPaidOld},
                    {"SS", c.otherSocialSecurity},
                    {"Earned1", c.otherSpouseWages}});
    if ((c.secondFamily && !claimantsFamily) || c.otherFamily) otherChild(*other);
    X(c.secondFamilyMethod ? "IncomeMethod" : "WholeMethod").RunClick();
    if (c.otherBusiness > 0 || c.otherSpouseBusiness > 0) {
      Form27& business = Forms::Get<Form27>();
      business.Show();
      const auto type = [&](int column, double amount) {
        Control& box = business.C(QStringLiteral("AWages"), column);
        box.SetText(QString());
        QTest::keyClicks(box.widget(), QString::number(amount, 'f', 2));
      };
      if (c.otherBusinessWeekly) business.C(QStringLiteral("Weekly")).RunClick();
      if (c.otherBusiness > 0) type(0, c.otherBusiness);
      if (c.otherSpouseBusiness > 0) {
        business.C(QStringLiteral("Yearly")).RunClick();
        type(1, c.otherSpouseBusiness);
      }
      Forms::UnloadForm(&business);
    }
    Forms::UnloadForm(other);

    // Each child's nights with the claimant typed in the parenting-time
    // window (the other party's follow as the user types), as it takes them
    // when it closes.
    if (IsShared(c.method)) {
      Form16& time = Forms::Get<Form16>();
      NumMinors = static_cast<int16_t>(n);
      time.Show();
      for (int k = 0; k < n; ++k) {
        Control& box = time.C(QStringLiteral("ClaimDays"), k);
        box.SetText(QString());
        box.SetFocus();
        QTest::keyClicks(box.widget(), QString::number(c.nights[static_cast<size_t>(k)]));
      }
      Forms::UnloadForm(&time);
    }
  }

  // The results window's statement: "Child Support Is $X Per Month...".
  static std::optional<double> ResultsFigure() {
    const std::vector<QString> lines = PicLines(Forms::Get<Form5>().C(QStringLiteral("Picture3")));
    if (lines.empty()) return std::nullopt;
    const std::vector<double> a = Amounts(lines[0]);
    if (a.size() != 1) return std::nullopt;
    return a[0];
  }

  // The pages of the document the preview holds, read from its PDF.
  static QStringList PreviewPdf(bool layout = false) { return pdfpages::Read(VS().Doc(), layout); }

  // The transfer on the worksheet, checking that each sum and difference it
  // prints adds up: the paying party's line 17 when one party keeps the
  // children; both parties' lines 17 and 9 otherwise.
  struct SheetFigures {
    double line9[2] = {0, 0}, line14[2] = {0, 0}, line16d[2] = {0, 0}, line17[2] = {0, 0};
  };
  SheetFigures CheckWorksheet(const std::vector<PdfPage>& pages, int children) {
    const Sheet at{pages};
    auto add = [](std::initializer_list<SheetRow> rows) {
      SheetRow s;
      for (const SheetRow& r : rows) {
        s.col1 += r.col1;
        s.col2 += r.col2;
      }
      return s;
    };
    auto expectColumns = [](const SheetRow& printed, const SheetRow& worked, const char* what) {
      EXPECT_EQ(printed.col1, worked.col1) << what << ", column 1";
      EXPECT_EQ(printed.col2, worked.col2) << what << ", column 2";
    };
    // Lines 1 to 4.
    const SheetRow line1g = at(1, "(add lines 1a through 1f)");
    expectColumns(line1g,
                  add({at(1, "a. Wages and Salaries"), at(1, "b. Interest and Dividend Income"),
                       at(1, "c. Business Income"), at(1, "d. Maintenance Received"), at(1, "e. Other Income"),
                       at(1, "f. Imputed Income")}),
                  "line 1g = 1a + ... + 1f");
    const SheetRow line2i = at(1, "(add lines 2a through 2h)");
    expectColumns(line2i,
                  add({at(1, "a. Income Taxes (Federal and State)"),
                       at(1, "b. FICA (Soc. Sec. + Medicare)/Self-Employment Taxes"),
                       at(1, "c. State Industrial Insurance Deductions"), at(1, "d. Mandatory Union/Professional Dues"),
                       at(1, "e. Mandatory Pension Plan Payments"), at(1, "f. Voluntary Retirement Contributions"),
                       at(1, "g. Maintenance Paid"), at(1, "h. Normal Business Expenses")}),
                  "line 2i = 2a + ... + 2h");
    const SheetRow line3 = at(1, "3. Monthly Net Income (line 1g minus 2i)");
    expectColumns(line3, SheetRow{line1g.col1 - line2i.col1, line1g.col2 - line2i.col2}, "line 3 = 1g - 2i");
    EXPECT_EQ(at.Combined(1, "(add both parents' monthly net incomes from line 3)"), line3.col1 + line3.col2)
        << "line 4 = 3 + 3";
    // Line 5: the children times the support per child.
    for (const PdfLine& l : pages[0].lines) {
      if (!Holds(l.Text(), QStringLiteral("Number of children:"))) continue;
      const std::vector<double> perChild = Amounts(l.Text());
      EXPECT_EQ(perChild.size(), 1u) << l.Text().toStdString();
      if (perChild.size() == 1) {
        EXPECT_EQ(at.Combined(1, "(enter total amount in box -->)"), children * perChild[0]) << "line 5";
      }
    }
    // Lines 10 to 17.
    const SheetRow line10c = at(2, "(line 10a plus line 10b)");
    expectColumns(line10c,
                  add({at(2, "a. Monthly Health Insurance Premiums Paid for Child(ren)"),
                       at(2, "b. Uninsured Monthly Health Care Expenses Paid for Child(ren)")}),
                  "line 10c = 10a + 10b");
    const double line10d = at.Combined(2, "(add both parents' totals from line 10c)");
    EXPECT_EQ(line10d, line10c.col1 + line10c.col2) << "line 10d";
    const SheetRow line11e = at(2, "(add lines 11a through 11d)");
    expectColumns(line11e,
                  add({at(2, "a. Day Care Expenses"), at(2, "b. Education Expenses"),
                       at(2, "c. Long Distance Transportation Expenses"),
                       at.Between(2, "d. Other Special Expenses (describe)", "e. Total Day Care and Special Expenses")}),
                  "line 11e = 11a + ... + 11d");
    const double line12 = at.Combined(2, "from line 11e)");
    EXPECT_EQ(line12, line11e.col1 + line11e.col2) << "line 12";
    EXPECT_EQ(at.Combined(2, "(line 10d plus line 12)"), line10d + line12) << "line 13";
    const SheetRow line9 = at(2, "from line 7, 8a-8c, but not less than the presumptive $50 per child.");
    const SheetRow line14 = at(2, "Expenses (multiply each number on line 6 by line 13)");
    const SheetRow line15 = at(2, "(line 9 plus line 14)");
    expectColumns(line15, add({line9, line14}), "line 15 = 9 + 14");
    const SheetRow line16a = at(3, "a. Monthly Health Care Expenses Credit");
    const SheetRow line16b = at(3, "b. Day Care and Special Expenses Credit");
    expectColumns(line16a, line10c, "line 16a = 10c");
    expectColumns(line16b, line11e, "line 16b = 11e");
    const SheetRow line16d = at(3, "(add lines 16a through 16c)");
    expectColumns(line16d, add({line16a, line16b, at(3, "c. Other Ordinary Expenses Credit (describe)")}),
                  "line 16d = 16a + 16b + 16c");
    const SheetRow line17 = at(3, "whichever is greater)");
    expectColumns(line17, SheetRow{line15.col1 - line16d.col1, line15.col2 - line16d.col2}, "line 17 = 15 - 16d");
    EXPECT_EQ(line17.figures, 2);
    SheetFigures f;
    f.line17[0] = line17.col1;
    f.line17[1] = line17.col2;
    f.line9[0] = line9.col1;
    f.line9[1] = line9.col2;
    f.line14[0] = line14.col1;
    f.line14[1] = line14.col2;
    f.line16d[0] = line16d.col1;
    f.line16d[1] = line16d.col2;
    return f;
  }

  // The standard calculation on the results window: each party's lines above
  // the rule add up to the net obligation it prints (dual worksheets: the
  // obligation toward the other household, the half expense obligation and
  // the half credit).
  static void CheckNetObligationsOnTheWindow(Form5& results) {
    for (const char* picture : {"Picture1", "Picture4"}) {
      double sum = 0;
      int lines = 0;
      bool net = false;
      for (const QString& l : PicLines(results.C(QLatin1String(picture)))) {
        const std::vector<double> a = Amounts(l);
        if (a.size() != 1) continue;
        if (l.contains(QStringLiteral("Net Obligation"))) {
          EXPECT_EQ(lines, 3) << picture;
          EXPECT_EQ(a[0], sum) << picture << ": " << l.toStdString();
          net = true;
          break;
        }
        sum += a[0];
        ++lines;
      }
      EXPECT_TRUE(net) << picture;
    }
  }
  // The same on the child support report read back with its layout: each row
  // holds the claimant's figure, then the other party's.
  static void CheckNetObligationsOnTheReport(const QStringList& pages) {
    double sums[2] = {0, 0};
    int lines = 0;
    for (const QString& page : pages) {
      for (const QString& l : page.split(QLatin1Char('\n'))) {
        const bool net = l.contains(QStringLiteral("Claimant's Net Obligation"));
        if (!net && !l.contains(QStringLiteral("Claimant's Basic Ob")) &&
            !l.contains(QStringLiteral("Claimant's Expenses Obligation")) &&
            !l.contains(QStringLiteral("Claimant's Expenses Credit")))
          continue;
        const std::vector<double> a = Amounts(l);
        EXPECT_GE(a.size(), 2u) << l.toStdString();
        if (a.size() < 2) return;
        if (!net) {
          sums[0] += a[0];
          sums[1] += a[1];
          ++lines;
          continue;
        }
        EXPECT_EQ(lines, 3);
        EXPECT_EQ(a[0], sums[0]) << "the report's claimant's net obligation: " << l.simplified().toStdString();
        EXPECT_EQ(a[1], sums[1]) << "the report's other party's net obligation: " << l.simplified().toStdString();
        return;
      }
    }
    ADD_FAILURE() << "the report prints no net obligations";
  }

  // The yearly block of each party's income statement on the results window
  // and on the child support report it prints, worked out from its own
  // printed lines: the lines above the first rule add to " Pre Adj Income",
  // which is twelve times " Pre Adj Net/Month". The report is read back with
  // its layout, each row holding the claimant's figure, then the other
  // party's.
  static void CheckYearlyColumns(Form5& results, const QStringList& reportLayout) {
    for (const char* picture : {"Picture5", "Picture6"}) {
      SCOPED_TRACE(testing::Message() << "the results window's " << picture);
      double sum = 0, yearly = 0, monthly = 0;
      int lines = 0;
      bool above = true;
      for (const QString& l : PicLines(results.C(QLatin1String(picture)))) {
        if (l.contains(QStringLiteral("----------"))) {
          above = false;
          continue;
        }
        const std::vector<double> a = Amounts(l);
        if (a.size() != 1) continue;
        if (above) {
          sum += a[0];
          ++lines;
        }
        if (l.contains(QStringLiteral("Pre Adj Income"))) yearly = a[0];
        if (l.contains(QStringLiteral("Pre Adj Net/Month"))) monthly = a[0];
      }
      EXPECT_GE(lines, 6);
      EXPECT_EQ(yearly, sum) << "the yearly lines add to the yearly net";
      EXPECT_EQ(yearly, 12 * monthly) << "a year of the monthly net";
    }
    double sums[2] = {0, 0}, yearly[2] = {0, 0}, monthly[2] = {0, 0};
    bool inBlock = false, done = false;
    for (const QString& page : reportLayout) {
      for (const QString& l : page.split(QLatin1Char('\n'))) {
        if (done) break;
        const std::vector<double> a = Amounts(l);
        if (l.contains(QStringLiteral("Gross Income"))) inBlock = true;
        if (!inBlock || a.empty()) continue;
        EXPECT_EQ(a.size(), 2u) << l.simplified().toStdString();
        if (a.size() != 2) continue;
        if (l.contains(QStringLiteral("Pre Adj Income"))) {
          yearly[0] = a[0];
          yearly[1] = a[1];
        } else if (l.contains(QStringLiteral("Pre Adj Net/Month"))) {
          monthly[0] = a[0];
          monthly[1] = a[1];
          done = true;
        } else {
          sums[0] += a[0];
          sums[1] += a[1];
        }
      }
    }
    ASSERT_TRUE(done) << "the report prints no yearly block";
    for (int party = 0; party < 2; ++party) {
      SCOPED_TRACE(party == 0 ? "the report's claimant" : "the report's other party");
      EXPECT_EQ(yearly[party], sums[party]) << "the yearly lines add to the yearly net";
      EXPECT_EQ(yearly[party], 12 * monthly[party]) << "a year of the monthly net";
    }
  }

  // What the worksheet preview told about the split attachment.
  QStringList attachmentNotices;

  // The residential split attachment: lines A, D and F copy the worksheet's
  // lines 9, 14 and 16d, line B adds up the support of each parent's
  // children, and lines C, E and G add as printed. Where the higher line G,
  // which the page says to enter as the transfer, is not the case's
  // transfer (`papers`, positive when the other party pays the claimant),
  // the user was told both, and who pays whom, before the preview.
  static void CheckSplitAttachment(const PdfPage& attachment, const SheetFigures& sheet, double papers,
                                   int claimantColumn, const QStringList& notices) {
    auto pair = [&](const char* row) {
      for (const PdfLine& l : attachment.lines)
        if (Holds(l.Text(), QLatin1String(row))) {
          const std::vector<double> a = Amounts(l.Text());
          EXPECT_EQ(a.size(), 2u) << l.Text().toStdString();
          if (a.size() == 2) return std::array<double, 2>{a[0], a[1]};
        }
      ADD_FAILURE() << "no row " << row;
      return std::array<double, 2>{0, 0};
    };
    const auto a = pair("support obligation after calculating applicable limitations)");
    const auto c = pair("higher number than line A, enter a zero for that parent.");
    const auto d = pair("Health Care, Day Care, and Special Expenses)");
    const auto e = pair("E. Add lines C and D for each parent.");
    const auto f = pair("F. Copy line 16d from the Worksheets (Total Support Credits)");
    const auto g = pair("Subtract line F from line E for each parent.");
    const AttachmentLineB lineB = LineBOf(attachment);
    std::array<double, 2> children{0, 0};
    for (size_t col = 0; col < 2; ++col)
      for (const QString& row : lineB.children[col])
        if (const std::vector<double> amounts = Amounts(row); !amounts.empty()) children[col] += amounts.back();
    const std::array<double, 2> b{std::max(0.0, lineB.b[0]), std::max(0.0, lineB.b[1])};
    for (size_t col = 0; col < 2; ++col) {
      SCOPED_TRACE(testing::Message() << "the split attachment, column " << col + 1);
      EXPECT_EQ(a[col], sheet.line9[col]) << "A = line 9";
      EXPECT_EQ(b[col], children[col]) << "B adds the children's support";
      EXPECT_EQ(c[col], std::max(0.0, a[col] - b[col])) << "C = A - B, or 0";
      EXPECT_EQ(d[col], sheet.line14[col]) << "D = line 14";
      EXPECT_EQ(e[col], c[col] + d[col]) << "E = C + D";
      EXPECT_EQ(f[col], sheet.line16d[col]) << "F = line 16d";
      EXPECT_EQ(g[col], e[col] - f[col]) << "G = E - F";
    }
    const double higher = std::max(g[0], g[1]);
    const int higherColumn = g[0] > g[1] ? 0 : g[1] > g[0] ? 1 : -1;
    const int payer = papers > 0 ? 1 - claimantColumn : papers < 0 ? claimantColumn : -1;
    const bool agree = higher == std::fabs(papers) && (higherColumn < 0 || payer < 0 || higherColumn == payer);
    if (agree) {
      EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('\n')).toStdString();
      return;
    }
    ASSERT_EQ(notices.size(), 1) << "line G " << g[0] << " / " << g[1] << " against the transfer " << papers;
    // "$1,234", "-$225".
    auto money = [](double v) {
      QString digits = QString::number(std::fabs(v), 'f', 0);
      for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
      return (v < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
    };
    const QString& notice = notices[0];
    EXPECT_TRUE(notice.contains(QStringLiteral("Line G Of The Attachment For Residential Split Adjustment Shows %1 For "
                                               "Column 1 And %2 For Column 2")
                                    .arg(money(g[0]), money(g[1]))))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Enter The Higher Amount, %1,").arg(money(higher)))) << notice.toStdString();
    const QString computed =
        payer < 0 ? QStringLiteral("This Case Computes No Transfer Payment")
                  : QStringLiteral("This Case Computes A Transfer Payment Of %1 Per Month By The Arvey Formula, Paid By "
                                   "The Parent In Column %2 To The Parent In Column %3.")
                        .arg(money(std::fabs(papers)))
                        .arg(payer + 1)
                        .arg(2 - payer);
    EXPECT_TRUE(notice.contains(computed)) << notice.toStdString();
  }

  // The maintenance window's payroll tax of an imputed party, a year: the
  // tax on the income counted, as worked by hand.
  static void CheckTheImputedPayrollTaxOfTheMaintenance(const TransferCase& c) {
    if (!c.imputedYearlyFicaByHand) return;
    const QString line =
        PicLineOf(Forms::Get<Form3>().C(QLatin1String(c.claimImputed ? "Picture5" : "Picture6")), QStringLiteral(" FICA/SE"));
    const std::vector<double> a = Amounts(line);
    ASSERT_EQ(a.size(), 1u) << line.toStdString();
    EXPECT_EQ(std::fabs(a[0]), *c.imputedYearlyFicaByHand) << "the maintenance window's payroll tax, by hand";
  }

  // The worksheet made from the case as the user makes it: Get Data into a
  // cleared sheet, Estimate Taxes, the form written and read back.
  std::vector<PdfPage> WorksheetOfTheCase(const QString& pdf) {
    answerYes = true;
    messages.clear();
    main->GetDataFrom();
    answerYes = false;
    main->EstimateTaxes_Click();
    EXPECT_EQ(messages.size(), 2u) << (messages.empty() ? std::string() : messages.back().text.toStdString());
    messages.clear();
    ws->PreviewPrintWS_Click();
    // The split attachment's notice, told before the preview: kept for its
    // figures to be read.
    attachmentNotices.clear();
    for (const ShownMessage& m : messages)
      if (m.title == kRSAttachmentNoticeTitle) {
        EXPECT_EQ(m.buttons, 0);
        attachmentNotices << m.text;
      }
    std::erase_if(messages, [](const ShownMessage& m) { return m.title == kRSAttachmentNoticeTitle; });
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_TRUE(print::WritePdf(VS().Doc(), pdf));
    ReturnFromPreview(true);
    return ReadPdf(pdf);
  }

  // The case saved and opened again reads as it did: its worksheet, made
  // again, prints every line of every page as before, both in this copy of
  // the program and in a new one that opens the saved file.
  void ExpectTheSameWorksheetOnceSavedAndOpened(const std::vector<PdfPage>& before) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("case.ZPK"));
    messages.clear();
    ASSERT_TRUE(express->SaveData(file));
    // The claimant's worksheet column and the split method are the case's,
    // kept by its file: the new copy is left as it starts.
    const QString fresh = dir.filePath(QStringLiteral("new-copy.pdf"));
    RunANewCopy(file, fresh);
    ExpectSamePages(ReadPdf(fresh), before, "the worksheet once the case is saved and opened in a new copy");
    ASSERT_TRUE(express->OpenData(file, true));
    for (const ShownMessage& m : messages) ADD_FAILURE() << "opening the case: " << m.text.toStdString();
    ExpectSamePages(WorksheetOfTheCase(dir.filePath(QStringLiteral("worksheet.pdf"))), before,
                    "the worksheet once the case is saved and opened again");
  }

  // A new copy of the program (this program run again) opens the saved case
  // `file` and writes its worksheet to `pdf` as the user makes it
  // (ANewCopyMakesTheWorksheetOfASavedCase); given `told`, it prints the case
  // as the file holds it instead, the split synopsis to `pdf` ".synopsis.pdf",
  // and writes the messages it showed there.
  static void RunANewCopy(const QString& file, const QString& pdf, const QString& told = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PAX_SAVED_CASE"), file);
    env.insert(QStringLiteral("PAX_SAVED_CASE_WORKSHEET"), pdf);
    if (!told.isEmpty()) {
      env.insert(QStringLiteral("PAX_SAVED_CASE_AS_SAVED"), QStringLiteral("1"));
      env.insert(QStringLiteral("PAX_SAVED_CASE_MESSAGES"), told);
    }
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=TransferFixture.ANewCopyMakesTheWorksheetOfASavedCase")});
    EXPECT_TRUE(p.waitForFinished(300000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
  }

  // Every line of every page as before.
  static void ExpectSamePages(const std::vector<PdfPage>& after, const std::vector<PdfPage>& before,
                              const char* what) {
    ASSERT_EQ(after.size(), before.size()) << what;
    for (size_t p = 0; p < before.size(); ++p) {
      QStringList was, is;
      for (const PdfLine& l : before[p].lines) was << l.Text();
      for (const PdfLine& l : after[p].lines) is << l.Text();
      EXPECT_EQ(is, was) << "page " << p + 1 << " of " << what;
    }
  }

  // The financial declaration of the case as the user makes it (Run A
  // Financial Declaration, Get Data, Estimate Taxes), once with each party
  // as the declarant ("You"), its court form read back: each party's gross
  // and net are the worksheet's lines 1g and 3 and its payroll tax line 2b.
  // The imputed party's line 2b and the lines worked by hand read as the
  // hand says, on either paper.
  void CheckTheDeclarationByGetData(const TransferCase& c, const std::vector<PdfPage>& sheetPages,
                                    int claimantColumn) {
    using Parties = std::array<double, 2>;  // the claimant's figure, the other party's
    const std::vector<PdfLine>& sheet = sheetPages[0].lines;
    auto sheetRow = [&](const char* label, const char* after = nullptr) {
      const PdfLine* l = FindLine(sheet, label, after);
      EXPECT_NE(l, nullptr) << "the worksheet has no row " << label;
      const SheetRow r = l ? RowOf(*l, false) : SheetRow{};
      const double columns[2] = {r.col1, r.col2};
      return Parties{columns[claimantColumn], columns[1 - claimantColumn]};
    };
    auto expectParties = [](const Parties& printed, const Parties& want, const std::string& what) {
      EXPECT_EQ(printed[0], want[0]) << what << ", the claimant";
      EXPECT_EQ(printed[1], want[1]) << what << ", the other party";
    };
    const Parties line1g = sheetRow("(add lines 1a through 1f)");
    const Parties line2b = sheetRow("b. FICA (Soc. Sec. + Medicare)/Self-Employment Taxes");
    const Parties line3 = sheetRow("3. Monthly Net Income (line 1g minus 2i)");
    if (c.imputedFicaByHand) {
      EXPECT_EQ(line2b[c.claimImputed ? 0 : 1], *c.imputedFicaByHand) << "line 2b of the imputed party, by hand";
    }
    if (c.imputedIncomeTaxByHand) {
      const Parties line2a = sheetRow("a. Income Taxes (Federal and State)");
      EXPECT_EQ(line2a[c.claimImputed ? 0 : 1], *c.imputedIncomeTaxByHand)
          << "line 2a of the imputed party (or the other party), by hand";
    }
    for (const PrintedLine& l : c.worksheetByHand)
      expectParties(sheetRow(l.label, l.after), {l.claimant, l.other}, std::string("the worksheet's ") + l.label);

    courtforms::InstallFinDecForm();  // as the program's start-up does
    express->FinDec_Click();
    Form12& fd = Forms::Get<Form12>();
    QTemporaryDir dir;
    for (const bool claimantDeclares : {true, false}) {
      SCOPED_TRACE(claimantDeclares ? "the claimant declares" : "the other party declares");
      fd.C(QLatin1String(claimantDeclares ? "FDMother" : "FDFather")).SetValue(1);
      messages.clear();
      main->Testing_Click();
      main->EstimateTaxesFD_Click();
      ASSERT_EQ(messages.size(), 1u) << messages.back().text.toStdString();  // the estimate's notice
      fd.PreviewFinDec_Click();
      const QString pdf = dir.filePath(claimantDeclares ? QStringLiteral("claimant.pdf") : QStringLiteral("other.pdf"));
      ASSERT_TRUE(print::WritePdf(VS().Doc(), pdf));
      ReturnFromPreview(true);
      const std::vector<PdfPage> pages = ReadPdf(pdf);
      ASSERT_GE(pages.size(), 2u);
      const std::vector<PdfLine>& income = pages[1].lines;
      // The "Other Party" heading parts the declarant's column from the
      // other one (each figure stands right in its cell).
      double otherColumn = 0;
      for (const PdfLine& l : income)
        for (size_t i = 0; i + 1 < l.words.size(); ++i)
          if (l.words[i].text == QLatin1String("Other") && l.words[i + 1].text == QLatin1String("Party") &&
              otherColumn == 0)
            otherColumn = l.words[i].x0;
      ASSERT_GT(otherColumn, 0);
      auto row = [&](const char* label, const char* after = nullptr) {
        const PdfLine* l = FindLine(income, label, after);
        EXPECT_NE(l, nullptr) << "the declaration has no row " << label;
        Parties columns{0, 0};  // the declarant's, the other column's
        if (l)
          for (const auto& [amount, right] : PlacedAmounts(*l)) columns[right > otherColumn ? 1 : 0] = amount;
        return claimantDeclares ? columns : Parties{columns[1], columns[0]};
      };
      expectParties(row("1. Total Gross Monthly Income (from A above)"), line1g, "the declaration's gross, line 1g");
      expectParties(row("3. Net Monthly Income (Line 1 minus Line 2)"), line3, "the declaration's net, line 3");
      expectParties(row("FICA (Soc. Sec. + Medicare) or self-employment taxes"), line2b,
                    "the declaration's payroll tax, line 2b");
      for (const PrintedLine& l : c.declarationByHand)
        expectParties(row(l.label, l.after), {l.claimant, l.other}, std::string("the declaration's ") + l.label);
    }
  }
};

// The case's figures on each paper, signed as the computation signs the
// transfer (positive: the other party pays the claimant).
class OneTransferTest : public TransferFixture, public ::testing::WithParamInterface<TransferCase> {};

// The new copy of the program a saved case is opened in: it makes the
// worksheet of the case it is given as the user does, or, asked to print
// the case as it was saved (PAX_SAVED_CASE_AS_SAVED), prints its worksheets
// and its split synopsis as the file holds them, with no Get Data, and
// writes the messages it was shown (PAX_SAVED_CASE_MESSAGES). Skipped when
// the program is not run for that.
TEST_F(TransferFixture, ANewCopyMakesTheWorksheetOfASavedCase) {
  const QString out = qEnvironmentVariable("PAX_SAVED_CASE_WORKSHEET");
  if (out.isEmpty()) GTEST_SKIP() << "run by the transfer rows as a new copy of the program";
  messages.clear();
  ASSERT_TRUE(express->OpenData(qEnvironmentVariable("PAX_SAVED_CASE"), true));
  for (const ShownMessage& m : messages) ADD_FAILURE() << "opening the case: " << m.text.toStdString();
  if (!qEnvironmentVariableIsSet("PAX_SAVED_CASE_AS_SAVED")) {
    WorksheetOfTheCase(out);
    return;
  }
  express->RunWaWs_Click();
  messages.clear();
  ws->PreviewPrintWS_Click();
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  EXPECT_TRUE(print::WritePdf(VS().Doc(), out));
  ReturnFromPreview(true);
  ws->PreviewSplit_Click();
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  EXPECT_TRUE(print::WritePdf(VS().Doc(), out + QStringLiteral(".synopsis.pdf")));
  ReturnFromPreview(true);
  QFile told(qEnvironmentVariable("PAX_SAVED_CASE_MESSAGES"));
  ASSERT_TRUE(told.open(QIODevice::WriteOnly));
  for (const ShownMessage& m : messages) told.write((m.text + QLatin1Char('\n')).toUtf8());
}

TEST_P(OneTransferTest, EveryPaperStatesOneTransferAndEveryPrintedLineAdds) {
  const TransferCase& c = GetParam();
  EnterCase(c);
  if (HasFatalFailure()) return;
  const int claimantColumn = c.claimantInColumn2 ? 1 : 0;

  // The results window, and the report it prints.
  answerYes = false;  // every "ReEnter?" question: keep what was entered
  messages.clear();
  X("ChildSupportButton").RunClick();
  ASSERT_TRUE(Forms::Loaded<Form5>());
  Form5& results = Forms::Get<Form5>();
  std::optional<double> window = ResultsFigure();
  ASSERT_TRUE(window);
  // Each party's figure of the results window's statement (0 the claimant's).
  auto statementFigure = [&](bool claimant, const char* label) {
    const QString line = PicLineOf(results.C(QLatin1String(claimant ? "Picture5" : "Picture6")), QLatin1String(label));
    const std::vector<double> a = Amounts(line);
    return a.size() == 1 ? std::optional<double>(a[0]) : std::nullopt;
  };
  const std::optional<double> windowNet[2] = {statementFigure(true, " Adj Net/Month"),
                                              statementFigure(false, " Adj Net/Month")};
  const std::optional<double> windowImputed[2] = {statementFigure(true, " Imputed Gross Income"),
                                                  statementFigure(false, " Imputed Gross Income")};
  const bool limited = results.C(QStringLiteral("ApplyLimits")).Caption() == QLatin1String("Show Limits");
  if (c.showLimits && limited) {
    results.C(QStringLiteral("ApplyLimits")).RunClick();
    window = ResultsFigure();
    ASSERT_TRUE(window);
  }
  CheckNetObligationsOnTheWindow(results);
  results.PreviewCS_Click();
  const QStringList report = PreviewPdf();
  const QStringList reportLayout = PreviewPdf(true);
  CheckNetObligationsOnTheReport(reportLayout);
  CheckYearlyColumns(results, reportLayout);
  ReturnFromPreview(true);
  std::vector<double> reportStated, reportImputed;
  for (const QString& page : report) {
    static const QRegularExpression statement(QStringLiteral("Child Support Is (-?\\$[0-9,]+) Per Month"));
    for (auto it = statement.globalMatch(pdfpages::Flat(page)); it.hasNext();)
      reportStated.push_back(Amounts(it.next().captured(1)).at(0));
  }
  // Each party's column: the figure after its " Imputed Gross Income".
  for (const QString& page : reportLayout)
    for (const QString& line : page.split(QLatin1Char('\n')))
      for (qsizetype at = line.indexOf(QStringLiteral("Imputed Gross Income")); at >= 0;
           at = line.indexOf(QStringLiteral("Imputed Gross Income"), at + 1)) {
        const std::vector<double> after = Amounts(line.mid(at));
        if (!after.empty()) reportImputed.push_back(after[0]);
      }
  EXPECT_EQ(reportStated, std::vector<double>{*window}) << "the report states the results window's transfer";
  if (c.currentMaintenanceByHand) {
    // Received by one party and paid by the other, a year of the month
    // worked by hand, on the window and on the report (each row holds the
    // claimant's figure, then the other party's).
    const double year = 12 * *c.currentMaintenanceByHand;
    const bool claimantReceives = year > 0;
    const char* claimantLine = claimantReceives ? " Current Maint. Received" : " Current Maint. Paid";
    const char* otherLine = claimantReceives ? " Current Maint. Paid" : " Current Maint. Received";
    EXPECT_EQ(statementFigure(true, claimantLine), year) << "the results window's" << claimantLine;
    EXPECT_EQ(statementFigure(false, otherLine), -year) << "the results window's" << otherLine;
    std::vector<double> reportMaintenance;
    for (const QString& page : reportLayout)
      for (const QString& line : page.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("Current Maint."))) reportMaintenance = Amounts(line);
    EXPECT_EQ(reportMaintenance, (std::vector<double>{year, -year})) << "the report's current maintenance";
  }

  // The papers apply the limitations. As designed, the results window shows
  // none until asked to; shown, its figure is the papers'.
  double papers = *window;
  if (limited && !c.showLimits) {
    results.C(QStringLiteral("ApplyLimits")).RunClick();
    papers = *ResultsFigure();
    results.C(QStringLiteral("ApplyLimits")).RunClick();
  }
  SCOPED_TRACE(testing::Message() << "the transfer " << papers);
  if (c.byHand) {
    EXPECT_EQ(papers, *c.byHand) << "worked by hand";
  }
  // With another family, the results window's transfer with the limitations
  // and the deviation applied, as the synopsis's page of deviations states it.
  std::optional<double> deviated;
  const bool anotherFamily = c.secondFamily || c.claimFamily || c.otherFamily;
  const bool formula = c.method != Method::Custodial && c.method != Method::NonCustodial;
  Control& deviation = results.C(QStringLiteral("ApplyDev"));
  // The whole family method gives no deviation to a party whose other
  // family its custody does not weigh (the claimant's of a custodial case).
  if (c.secondFamily || (anotherFamily && deviation.Caption() == QLatin1String("Show Deviation"))) {
    Control& limits = results.C(QStringLiteral("ApplyLimits"));
    const bool showLimits = limits.Caption() == QLatin1String("Show Limits");
    if (showLimits) limits.RunClick();
    EXPECT_EQ(deviation.Caption(), QStringLiteral("Show Deviation"));
    deviation.RunClick();
    // "Child Support Is $X Per Month ($O Minus A ... Deviation Of $D)": X is
    // O less D as printed, where the payer's deviation applies.
    const std::vector<QString> lines = PicLines(results.C(QStringLiteral("Picture3")));
    ASSERT_FALSE(lines.empty());
    const std::vector<double> stated = Amounts(lines[0]);
    ASSERT_FALSE(stated.empty()) << lines[0].toStdString();
    deviated = stated[0];
    if (stated.size() == 3) {
      EXPECT_EQ(std::fabs(stated[0]), stated[1] - stated[2]) << lines[0].toStdString();
    }
    // A shared or split formula names every deviation its transfer took and
    // works out to it, on the window and on the report it prints.
    if (formula) {
      QString text;
      for (const QString& l : lines) text += l + QLatin1Char(' ');
      ExpectFormulaWorksOut(text.replace(QLatin1Char('|'), QLatin1Char(' ')), *deviated, "the results window");
      CheckNetObligationsOnTheWindow(results);
      results.PreviewCS_Click();
      QString printed;
      for (const QString& page : PreviewPdf()) printed += pdfpages::Flat(page) + QLatin1Char(' ');
      ReturnFromPreview(true);
      static const QRegularExpression statement(QStringLiteral("Child Support Is (-?\\$[0-9,]+) Per Month"));
      const QRegularExpressionMatch t = statement.match(printed);
      ASSERT_TRUE(t.hasMatch()) << printed.toStdString();
      EXPECT_EQ(Amounts(t.captured(1)).at(0), *deviated) << "the report with the deviation";
      ExpectFormulaWorksOut(printed, *deviated, "the child support report");
    }
    deviation.RunClick();
    if (showLimits) limits.RunClick();
    EXPECT_EQ(ResultsFigure(), window);
  }

  // The worksheet court form: Get Data into a cleared sheet, the taxes
  // estimated, the form written and read back.
  QTemporaryDir dir;
  const std::vector<PdfPage> sheetPages = WorksheetOfTheCase(dir.filePath(QStringLiteral("worksheet.pdf")));
  if (HasFatalFailure()) return;
  ASSERT_GE(sheetPages.size(), 5u);
  const SheetFigures sheet = CheckWorksheet(sheetPages, static_cast<int>(c.ages.size()));
  ExpectTheSameWorksheetOnceSavedAndOpened(sheetPages);
  // Line 3 is each party's net as the results window states it.
  const Sheet at{sheetPages};
  const SheetRow line3 = at(1, "3. Monthly Net Income (line 1g minus 2i)");
  const double netColumn[2] = {line3.col1, line3.col2};
  EXPECT_EQ(netColumn[claimantColumn], windowNet[0]) << "line 3, the claimant's net";
  EXPECT_EQ(netColumn[1 - claimantColumn], windowNet[1]) << "line 3, the other party's net";
  // An imputed party's wages stand on line 1f alone, and its gross income on
  // the results window and the report is those wages a year with the
  // party's social security: no earned income of either kind beside them.
  // The maintenance window works a year from the yearly items: its imputed
  // gross is the imputed wages a year in whole dollars, with the benefits.
  std::vector<double> imputedYearly, imputedYearlyItem;
  for (const bool claimant : {true, false}) {
    const bool imputed = claimant ? c.claimImputed : c.otherImputed;
    EXPECT_EQ(windowImputed[claimant ? 0 : 1].has_value(), imputed) << "the results window's imputed gross";
    if (!imputed) continue;
    SCOPED_TRACE(claimant ? "the claimant imputed" : "the other party imputed");
    const size_t column = static_cast<size_t>(claimant ? claimantColumn : 1 - claimantColumn);
    const double wages = claimant ? c.claimWages : c.otherWages;
    const double monthly = std::floor((c.wagesYearly ? wages / 12 : wages) + 0.5);
    const double benefits = claimant ? c.claimSocialSecurity : c.otherSocialSecurity;
    // The yearly column states twelve of the whole-dollar months counted.
    const double yearly = 12 * (monthly + std::floor(benefits / 12 + 0.5));
    const SheetRow line1a = at(1, "a. Wages and Salaries"), line1f = at(1, "f. Imputed Income");
    EXPECT_EQ(column == 0 ? line1f.col1 : line1f.col2, monthly) << "line 1f";
    EXPECT_EQ(column == 0 ? line1a.col1 : line1a.col2, 0) << "line 1a";
    EXPECT_EQ(windowImputed[claimant ? 0 : 1], yearly) << "the results window's imputed gross";
    imputedYearly.push_back(yearly);
    imputedYearlyItem.push_back(std::floor((c.wagesYearly ? wages : 12 * wages) + 0.5) + benefits);
  }
  EXPECT_EQ(reportImputed, imputedYearly) << "the report's imputed gross";
  CheckTheDeclarationByGetData(c, sheetPages, claimantColumn);
  // The residential split attachment goes with the Arvey formula.
  if (c.method == Method::SplitArvey)
    CheckSplitAttachment(sheetPages.back(), sheet, papers, claimantColumn, attachmentNotices);
  if (c.attachmentNotice) {
    EXPECT_EQ(attachmentNotices.size(), 1) << "the split attachment's notice";
  }
  if (c.method == Method::Custodial) {
    EXPECT_EQ(sheet.line17[1 - claimantColumn], papers) << "the worksheet's line 17";
  } else if (c.method == Method::NonCustodial) {
    EXPECT_EQ(-sheet.line17[claimantColumn], papers) << "the worksheet's line 17";
  }

  // The synopsis of the case's method.
  void (Form9::*synopsis)() = &Form9::PreviewCustodial_Click;
  switch (c.method) {
    case Method::Custodial:
    case Method::NonCustodial: break;
    case Method::SplitArvey:
    case Method::SplitDual: synopsis = &Form9::PreviewSplit_Click; break;
    case Method::SharedSum: synopsis = &Form9::PreviewSharedSum_Click; break;
    case Method::SharedSquared: synopsis = &Form9::PreviewSharedSquared_Click; break;
    case Method::SharedColorado: synopsis = &Form9::PreviewSharedColorado_Click; break;
  }
  messages.clear();
  Form9* const worksheet = ws;
  std::invoke(synopsis, worksheet);
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  const QStringList synopsisPages = PreviewPdf(true);
  ReturnFromPreview(true);
  ASSERT_FALSE(synopsisPages.isEmpty());
  const QString page = synopsisPages[0];
  // Its worksheet lines as the worksheet prints them, line 17 adding up.
  const std::vector<double> line9 = Amounts(LineAfter(page, QStringLiteral("After Calculating Limitations")));
  const std::vector<double> line14 = Amounts(LineAfter(page, QStringLiteral("Day Care, and Special Expenses")));
  const std::vector<double> line16d = Amounts(LineAfter(page, QStringLiteral("Total Support Credits")));
  const std::vector<double> line17 = Amounts(LineAfter(page, QStringLiteral("Standard Calculation/Transfer Payment")));
  ASSERT_EQ(line17.size(), 2u);
  ASSERT_EQ(line9.size(), 2u);
  ASSERT_EQ(line14.size(), 2u);
  ASSERT_EQ(line16d.size(), 2u);
  for (size_t col = 0; col < 2; ++col) {
    EXPECT_EQ(line17[col], sheet.line17[col]) << "the synopsis's line 17, column " << col + 1;
    EXPECT_EQ(line9[col], sheet.line9[col]) << "the synopsis's line 9, column " << col + 1;
    EXPECT_EQ(line17[col], line9[col] + line14[col] - line16d[col]) << "the synopsis's line 17, column " << col + 1;
  }
  // Parent 1 is column 1.
  auto claimantPays = [&](int payingParent) { return payingParent == claimantColumn + 1; };
  if (c.method == Method::Custodial) {
    EXPECT_EQ(line17[static_cast<size_t>(1 - claimantColumn)], papers) << "the synopsis's line 17";
  } else if (c.method == Method::NonCustodial) {
    EXPECT_EQ(-line17[static_cast<size_t>(claimantColumn)], papers) << "the synopsis's line 17";
  } else {
    // The two weighed obligations, and the transfer as their difference.
    const QString oneLine = LineHolding(page, QStringLiteral("Is Parent 1's Net Support Obligation"));
    const QString twoLine = LineHolding(page, QStringLiteral("Is Parent 2's Net Support Obligation"));
    const std::vector<double> o1 = Amounts(oneLine), o2 = Amounts(twoLine);
    ASSERT_EQ(o1.size(), 2u) << oneLine.toStdString();
    ASSERT_EQ(o2.size(), 2u) << twoLine.toStdString();
    // The obligations weighed: line 17, for 1.5 times the basic obligation
    // with line 9 raised by half (to whole dollars).
    auto obligation = [&](size_t col) {
      if (c.method != Method::SharedColorado) return line17[col];
      const double half = line9[col] / 2;
      return line17[col] + std::floor(half + 0.5);
    };
    EXPECT_EQ(o1[0], obligation(0)) << oneLine.toStdString();
    EXPECT_EQ(o2[0], obligation(1)) << twoLine.toStdString();
    const double difference = o1[1] - o2[1];
    static const QRegularExpression transfers(
        QStringLiteral("Parent ([12]) Transfers The Difference: \\$([0-9,]+) Per Month To Parent ([12])"));
    const QRegularExpressionMatch m = transfers.match(pdfpages::Flat(page));
    double synopsisFigure = 0;
    if (m.hasMatch()) {
      const double d = QString(m.captured(2)).remove(QLatin1Char(',')).toDouble();
      EXPECT_EQ(m.captured(1).toInt() == 1 ? d : -d, difference) << "the difference of the two printed";
      synopsisFigure = claimantPays(m.captured(1).toInt()) ? -d : d;
    } else {
      EXPECT_TRUE(pdfpages::Flat(page).contains(QStringLiteral("There Is No Transfer")));
      EXPECT_EQ(difference, 0);
    }
    // The split synopsis works the Arvey formula, whichever split method
    // the case uses.
    if (c.method != Method::SplitDual) {
      EXPECT_EQ(synopsisFigure, papers) << "the synopsis's transfer";
    }
  }

  if (deviated) {
    // The page of deviations: its transfer is the results window's with the
    // deviation (the Arvey formula's for a split case), a payer's deviation
    // is taken from the obligation it prints, and a formula works out.
    QString deviations;
    for (const QString& p : synopsisPages)
      if (p.contains(QStringLiteral("Suggested Deviations For Children From Other Relationships")))
        deviations = pdfpages::Flat(p);
    ASSERT_FALSE(deviations.isEmpty());
    static const QRegularExpression transfer(QStringLiteral(
        "Child Support Is \\$([0-9,]+) Per Month\\. +(Payable By Parent ([12])\\.|There Is No Transfer\\.)"));
    const QRegularExpressionMatch t = transfer.match(deviations);
    ASSERT_TRUE(t.hasMatch()) << deviations.toStdString();
    const double amount = QString(t.captured(1)).remove(QLatin1Char(',')).toDouble();
    const double signed_ = t.captured(3).isEmpty() ? 0 : (claimantPays(t.captured(3).toInt()) ? -amount : amount);
    if (c.method != Method::SplitDual) {
      EXPECT_EQ(signed_, *deviated) << "the page of deviations";
    }
    if (formula) ExpectFormulaWorksOut(deviations, signed_, "the synopsis's page of deviations");
    static const QRegularExpression less(
        QStringLiteral("\\(\\$([0-9]+) Minus A (Whole|Second) Family Deviation Of (-?)\\$([0-9]+)\\)"));
    const QRegularExpressionMatch d = less.match(deviations);
    if (d.hasMatch()) {
      const double dev = (d.captured(3).isEmpty() ? 1 : -1) * d.captured(4).toDouble();
      EXPECT_EQ(amount, d.captured(1).toDouble() - dev) << d.captured(0).toStdString();
    }
  }

  // The maintenance window's child support, a year.
  answerYes = false;
  messages.clear();
  express->Show();
  X("AlimonyButton").RunClick();
  ASSERT_TRUE(Forms::Loaded<Form3>());
  const QString maintenance =
      PicLineOf(Forms::Get<Form3>().C(QStringLiteral("Picture5")), QStringLiteral(" Child Support"));
  const std::vector<double> yearly = Amounts(maintenance);
  ASSERT_EQ(yearly.size(), 1u) << maintenance.toStdString();
  // The maintenance window works the child support with the award it
  // recommends, not with a current maintenance.
  if (c.currentMaintenance == QLatin1String("$0")) {
    EXPECT_EQ(std::fabs(yearly[0]), 12 * std::fabs(papers)) << "the maintenance window's child support a year";
  }
  // Its imputed gross income is the imputed wages a year.
  std::vector<double> maintImputed;
  for (const char* picture : {"Picture5", "Picture6"})
    for (const QString& l : PicLines(Forms::Get<Form3>().C(QLatin1String(picture))))
      if (l.contains(QStringLiteral("Imputed Gross Income"))) maintImputed.push_back(Amounts(l).at(0));
  EXPECT_EQ(maintImputed, imputedYearlyItem) << "the maintenance window's imputed gross";
  CheckTheImputedPayrollTaxOfTheMaintenance(c);

  // The imputed party's income taxes are those of the same return without
  // its FICA-only pay: the item emptied, the worksheet made again.
  if (c.imputedIncomeTaxByHand && (c.claimImputed || c.otherImputed)) {
    IncomeWindow& w = c.claimImputed ? static_cast<IncomeWindow&>(*claim) : *other;
    w.Box("EarnedExempt").SetText(QString());
    const std::vector<PdfPage> without = WorksheetOfTheCase(dir.filePath(QStringLiteral("without.pdf")));
    ASSERT_FALSE(without.empty());
    const SheetRow line2a = Sheet{without}(1, "a. Income Taxes (Federal and State)");
    const size_t column = static_cast<size_t>(c.claimImputed ? claimantColumn : 1 - claimantColumn);
    EXPECT_EQ(column == 0 ? line2a.col1 : line2a.col2, *c.imputedIncomeTaxByHand)
        << "line 2a of the imputed party without its FICA-only pay";
  }
}

// A case an earlier edition saved after its Get Data, where the claimant
// pays: that Get Data wrote the signed figure, -$ 2,150.40, on the
// claimant's line 1d and the other party's line 2g. Opened, it prints as
// the court reads the lines, with no message: the claimant (column 1, 2,500
// of wages) pays $2,150 on line 2g, the other party (4,000) receives it on
// line 1d. A month, by hand: the claimant's 1g $2,500, 2i $2,150, net $350;
// the other party's 1g 4,000 + 2,150 = $6,150, 2i none, net $6,150 (the
// nets of the earlier sheet, whose 1g read $350 and 2i -$2,150). The case
// keeps its one signed figure.
TEST_F(TransferFixture, AnEarlierEditionsSheetWhereTheClaimantPaysPrintsAsTheCourtReadsIt) {
  TransferCase c;
  c.method = Method::Custodial;
  c.ages = {10};
  c.claimWages = 2500;
  c.otherWages = 4000;
  c.currentMaintenance = QStringLiteral("-$ 2,150.40");
  EnterCase(c);
  if (HasFatalFailure()) return;
  answerYes = true;  // a cleared sheet
  main->GetDataFrom();
  answerYes = false;
  // The earlier edition's lines; the two it did not write show no amount.
  ws->C(QStringLiteral("d1fCM")).SetText(QStringLiteral("-$ 2,150.40"));
  ws->C(QStringLiteral("f2fCM")).SetText(QStringLiteral("$"));
  ws->C(QStringLiteral("d1mCM")).SetText(QStringLiteral("$"));
  ws->C(QStringLiteral("f2mCM")).SetText(QStringLiteral("-$ 2,150.40"));
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("earlier.ZPK"));
  ASSERT_TRUE(express->SaveData(file));
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  saved.close();
  ASSERT_EQ(bytes.count("-$ 2,150.40"), 3) << "the earlier sheet's two lines and the express window's figure";

  // Opened, then printed from the preview (which calculates the sheet) or
  // straight by the worksheet's Print command to the printer dialog's file.
  for (const bool preview : {true, false}) {
    SCOPED_TRACE(preview ? "the preview" : "the Print command");
    messages.clear();
    ASSERT_TRUE(express->OpenData(file, true));
    for (const ShownMessage& m : messages) ADD_FAILURE() << "opening the case: " << m.text.toStdString();
    // On the screen as the court reads it; the case's figure as it was,
    // and nothing to save: the file holds the same case.
    EXPECT_EQ(ws->C(QStringLiteral("d1fCM")).Text(), "$");
    EXPECT_EQ(ws->C(QStringLiteral("f2fCM")).Text(), "$ 2,150.40");
    EXPECT_EQ(ws->C(QStringLiteral("d1mCM")).Text(), "$ 2,150.40");
    EXPECT_EQ(ws->C(QStringLiteral("f2mCM")).Text(), "$");
    EXPECT_EQ(X("CurrentMaintTransfer").Text(), "-$ 2,150.40");
    EXPECT_FALSE(express->HoldsUnsavedCase());
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes) << "the file is as it was";

    main->Show();
    ws->Show();
    const QString pdf = dir.filePath(preview ? QStringLiteral("preview.pdf") : QStringLiteral("printed.pdf"));
    messages.clear();
    if (preview) {
      ws->PreviewPrintWS_Click();
      ASSERT_TRUE(Forms::Loaded<FormVS>());
      ASSERT_TRUE(print::WritePdf(VS().Doc(), pdf));
      ReturnFromPreview(true);
    } else {
      dialogAnswer = QStringLiteral("file:") + pdf;
      ws->PrintWS_Click();
    }
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    const std::vector<PdfPage> pages = ReadPdf(pdf);
    ASSERT_GE(pages.size(), 1u);
    const Sheet at{pages};
    auto expectRow = [&](const char* row, double column1, double column2) {
      const SheetRow r = at(1, row);
      EXPECT_EQ(r.col1, column1) << row << ", column 1";
      EXPECT_EQ(r.col2, column2) << row << ", column 2";
    };
    expectRow("d. Maintenance Received", 0, 2150);
    expectRow("(add lines 1a through 1f)", 2500, 6150);
    expectRow("g. Maintenance Paid", 2150, 0);
    expectRow("(add lines 2a through 2h)", 2150, 0);
    expectRow("3. Monthly Net Income (line 1g minus 2i)", 350, 6150);
    // No negative figure among page 1's incomes and deductions.
    for (const PdfLine& l : pages[0].lines)
      for (const double amount : Amounts(l.Text())) EXPECT_GE(amount, 0) << l.Text().toStdString();
  }
}

// A split family by the Arvey formula whose worksheet is changed by hand
// after Get Data: every paper states the one transfer of its own figures,
// worked by the one Arvey owner (the results window and its report from the
// case, the worksheet's attachment notice and the split synopsis from the
// worksheet's lines 17), and the worksheets preview tells both before it
// opens. The claimant (column 2) keeps the child of 4 and earns 6,000 a
// month; the other party keeps the child of 9 and earns 3,500, then 4,500
// typed on its line 1a. With a child each way, each line 17 is weighed by
// 1/2: the worksheet's transfer is half the difference of its lines 17, each
// half in whole dollars, as read from the printed page.
TEST_F(TransferFixture, ASplitSheetChangedByHandStatesItsOwnTransferAndTellsBoth) {
  TransferCase c;
  c.method = Method::SplitArvey;
  c.ages = {4, 9};
  c.claimantInColumn2 = true;
  c.claimWages = 6000;
  c.otherWages = 3500;
  c.otherHead = true;
  EnterCase(c);
  if (HasFatalFailure()) return;
  answerYes = false;
  messages.clear();
  X("ChildSupportButton").RunClick();
  ASSERT_TRUE(Forms::Loaded<Form5>());
  ASSERT_EQ(Forms::Get<Form5>().C(QStringLiteral("ApplyLimits")).Caption(), QStringLiteral("No Limitations"));
  const std::optional<double> results = ResultsFigure();
  ASSERT_TRUE(results);
  QTemporaryDir dir;
  const std::vector<PdfPage> agreed = WorksheetOfTheCase(dir.filePath(QStringLiteral("agreed.pdf")));
  EXPECT_TRUE(attachmentNotices.isEmpty()) << attachmentNotices.join(QLatin1Char('\n')).toStdString();

  // The other party's line 1a typed over, then the preview.
  QLineEdit* wages = qobject_cast<QLineEdit*>(ws->C(QStringLiteral("a1f"), 0).widget());
  ASSERT_NE(wages, nullptr);
  wages->setFocus();
  wages->selectAll();
  QTest::keyClicks(wages, QStringLiteral("4500"));
  messages.clear();
  ws->PreviewPrintWS_Click();
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  const QString pdf = dir.filePath(QStringLiteral("changed.pdf"));
  ASSERT_TRUE(print::WritePdf(VS().Doc(), pdf));
  ReturnFromPreview(true);
  const std::vector<PdfPage> pages = ReadPdf(pdf);
  ASSERT_GE(pages.size(), 3u);
  const SheetRow line17 = Sheet{pages}(3, "whichever is greater)");
  const double sheetTransfer = std::floor(line17.col1 / 2 + 0.5) - std::floor(line17.col2 / 2 + 0.5);
  // In column terms (column 1 paying): the claimant is column 2.
  const double resultsTransfer = *results;
  ASSERT_NE(sheetTransfer, resultsTransfer);
  auto inWords = [](double t) {
    if (t == 0) return QStringLiteral("No Transfer Payment");
    QString digits = QString::number(std::fabs(t), 'f', 0);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    const int payer = t > 0 ? 1 : 2;
    return QStringLiteral("A Transfer Payment Of $%1 Per Month, Paid By The Parent In Column %2 To The Parent In "
                          "Column %3")
        .arg(digits)
        .arg(payer)
        .arg(3 - payer);
  };
  const QString bothTransfers =
      QStringLiteral("The Worksheet's Lines 17 (And The Split Custody Synopsis): %1. The Case As Entered On The "
                     "Express Screen (The Child Support Results Window): %2.")
          .arg(inWords(sheetTransfer), inWords(resultsTransfer));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, kRSAttachmentNoticeTitle);
  EXPECT_TRUE(messages[0].text.contains(bothTransfers)) << messages[0].text.toStdString();
  // Only the case's figure is called the case's.
  EXPECT_FALSE(messages[0].text.contains(QStringLiteral("This Case Computes"))) << messages[0].text.toStdString();
  EXPECT_FALSE(messages[0].text.contains(QStringLiteral("The Case's Figure"))) << messages[0].text.toStdString();

  // Fault mended: the results window gone by its "Return To Data Entry
  // Screen", the usual way back to the worksheet, the same sheet printed
  // without the notice. The case's transfer is the one child support
  // computation's, whether or not the window is open.
  Forms::Get<Form5>().ReturnToDataCommand_Click();
  ASSERT_FALSE(Forms::Loaded<Form5>());
  X("RunWaWs").RunClick();
  // Working out the case's transfer brings no window forward: the notice
  // comes over the worksheet, the one the command came from.
  Form* activeAtTheNotice = nullptr;
  SetMsgBoxAutoAnswer([&](Box& box) {
    activeAtTheNotice = Form::ActiveForm();
    messages.push_back({box.C("Text1").Text(), 0, box.Caption()});
    box.Command1_Click();
  });
  messages.clear();
  ws->PreviewPrintWS_Click();
  EXPECT_EQ(activeAtTheNotice, static_cast<Form*>(ws)) << (activeAtTheNotice ? activeAtTheNotice->objectName().toStdString() : "none");
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  ReturnFromPreview(true);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, kRSAttachmentNoticeTitle);
  EXPECT_TRUE(messages[0].text.contains(bothTransfers)) << messages[0].text.toStdString();
  // The results window as the print found it: gone, and its figure the
  // case's when the user asks for it again.
  EXPECT_FALSE(Forms::Loaded<Form5>());
  X("ChildSupportButton").RunClick();
  ASSERT_TRUE(Forms::Loaded<Form5>());
  EXPECT_EQ(ResultsFigure(), results);

  // The split synopsis states the worksheet's transfer; the results window
  // keeps its own.
  messages.clear();
  ws->PreviewSplit_Click();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  const QStringList synopsis = PreviewPdf(true);
  ReturnFromPreview(true);
  ASSERT_FALSE(synopsis.isEmpty());
  static const QRegularExpression transfers(
      QStringLiteral("Parent ([12]) Transfers The Difference: \\$([0-9,]+) Per Month To Parent ([12])"));
  const QRegularExpressionMatch m = transfers.match(pdfpages::Flat(synopsis[0]));
  ASSERT_TRUE(m.hasMatch()) << pdfpages::Flat(synopsis[0]).toStdString();
  const double amount = QString(m.captured(2)).remove(QLatin1Char(',')).toDouble();
  EXPECT_EQ(m.captured(1).toInt() == 1 ? amount : -amount, sheetTransfer) << "the synopsis's transfer";
  EXPECT_EQ(ResultsFigure(), results);
}

// Fault mended: a split case whose claimant was made Parent 1 (Column 1),
// saved and opened in a new copy of the program (whose claimant starts in
// Column 2), printed its worksheets as saved with each parent's children
// under the other column on the attachment's line B, and another transfer
// on lines C to G and on the split synopsis. The file keeps the column the
// worksheet was filled in. By hand: Parent 1 (the claimant, John Smith)
// nets 6,000 - 700 - 459 = 4,841 a month, Parent 2 (Mary Jones) 3,000 - 150
// - 230 = 2,620; combined 7,461, the 7,500 row: $740 for each of three
// children, $2,220. Line 9 (no limitation, expenses or credits) is 2,220 x
// 4,841 / 7,461 = 1,440.40, $1,440, and 2,220 x 2,620 / 7,461 = 779.60, $780.
// The claimant keeps the youngest, Bob (4); Mary Jones keeps Ann (9) and Cy
// (12). The attachment: A $1,440 and $780; B $740 (Bob) and $1,480 (Ann and
// Cy); C 1,440 - 740 = $700 and $0 (B above A); G $700 and $0. The synopsis:
// 2/3 of $1,440, $960, less 1/3 of $780, $260: Parent 1 pays $700, line G's
// figure, so no notice. (The new copy had printed B $1,480 and $740, G $0
// and $40.)
TEST_F(TransferFixture, ASplitCaseOpenedInANewCopyPrintsItsColumnsAsFilled) {
  express->Show();
  answerYes = true;  // "Are You Sure That You Want To Change The Claimant To Be Parent 1 ...?"
  X("FParentOption").SetValue(1);
  ASSERT_EQ(X("FParentOption").Value(), 1);
  X("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
  X("NumChild").SetText(QStringLiteral("3"));
  X("MinChild").SetText(QStringLiteral("3"));
  for (int k = 0; k < 3; ++k) X("Child", k).SetText(QString::number(std::array{4, 9, 12}[size_t(k)]));
  X("SplitOption").SetValue(1);
  X("ClaimChild", 0).SetValue(1);
  X("OtherChild", 1).SetValue(1);
  X("OtherChild", 2).SetValue(1);
  ASSERT_EQ(X("ClaimantPossessionSplit").Text(), "1");
  Put("NameFather", "John Smith");
  Put("NameMother", "Mary Jones");
  Children({{"Bob", "4"}, {"Ann", "9"}, {"Cy", "12"}});
  NetsOf4841And2620();
  main->AssignWSVars();
  main->CalculateWS();

  // The attachment as the hand works it, and the synopsis's transfer.
  auto checkAttachment = [](const PdfPage& page, const char* where) {
    SCOPED_TRACE(where);
    auto pair = [&](const char* row) {
      for (const PdfLine& l : page.lines)
        if (Holds(l.Text(), QLatin1String(row))) return Amounts(l.Text());
      return std::vector<double>{};
    };
    EXPECT_EQ(pair("support obligation after calculating applicable limitations)"), (std::vector<double>{1440, 780}))
        << "line A";
    EXPECT_EQ(pair("higher number than line A, enter a zero for that parent."), (std::vector<double>{700, 0}))
        << "line C";
    EXPECT_EQ(pair("Subtract line F from line E for each parent."), (std::vector<double>{700, 0})) << "line G";
    const auto [children, b] = LineBOf(page);
    ASSERT_EQ(children[0].size(), 1) << children[0].join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(children[0][0].contains(QStringLiteral("Bob")) && children[0][0].endsWith(QStringLiteral("$740")))
        << children[0][0].toStdString();
    ASSERT_EQ(children[1].size(), 2) << children[1].join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(children[1][0].contains(QStringLiteral("Ann")) && children[1][1].contains(QStringLiteral("Cy")))
        << children[1].join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b, (std::array<double, 2>{740, 1480})) << "line B";
  };
  QTemporaryDir dir;
  const QString before = dir.filePath(QStringLiteral("before.pdf"));
  messages.clear();
  ws->PreviewPrintWS_Click();
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  ASSERT_TRUE(print::WritePdf(VS().Doc(), before));
  ReturnFromPreview(true);
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  const std::vector<PdfPage> printed = ReadPdf(before);
  ASSERT_GE(printed.size(), 5u);
  checkAttachment(printed.back(), "before the case is saved");

  const QString file = dir.filePath(QStringLiteral("Smith v. Jones.ZPK"));
  ASSERT_TRUE(express->SaveData(file));
  const QString fresh = dir.filePath(QStringLiteral("new-copy.pdf"));
  const QString told = dir.filePath(QStringLiteral("new-copy-messages.txt"));
  RunANewCopy(file, fresh, told);
  QFile messagesFile(told);
  ASSERT_TRUE(messagesFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(messagesFile.readAll()), QString()) << "what the new copy told";
  const std::vector<PdfPage> reopened = ReadPdf(fresh);
  ASSERT_EQ(reopened.size(), printed.size());
  checkAttachment(reopened.back(), "in a new copy of the program");
  ExpectSamePages(reopened, printed, "the worksheets printed in a new copy as saved");
  QString synopsis;
  for (const QString& page : pdfpages::ReadFile(fresh + QStringLiteral(".synopsis.pdf")))
    synopsis += pdfpages::Flat(page) + QLatin1Char(' ');
  for (const char* weighed :
       {"2/3 Of $1440 Is Parent 1's Net Support Obligation", "1/3 Of $780 Is Parent 2's Net Support Obligation"})
    EXPECT_TRUE(synopsis.contains(QLatin1String(weighed))) << weighed << ": " << synopsis.toStdString();
  EXPECT_TRUE(synopsis.contains(QStringLiteral("Parent 1 Transfers The Difference: $700 Per Month To Parent 2")))
      << synopsis.toStdString();
}

// The results window's transfer is set against the worksheet's only where it
// is worked as the worksheet works it: a deviation for another family
// taken by one parent (the other's limitation keeps the deviation from it)
// is no worksheet line, and the worksheets preview names no difference for
// it. The claimant (column 2, 1,500 a month) keeps the child of 4 and is
// held to its limitation; the other party (6,000) keeps the child of 9 and
// has a child of 5 at home from another relationship.
TEST_F(TransferFixture, AResultsWindowShowingADeviationIsNotSetAgainstTheSplitSheet) {
  TransferCase c;
  c.method = Method::SplitArvey;
  c.ages = {4, 9};
  c.claimantInColumn2 = true;
  c.claimWages = 1500;
  c.otherWages = 6000;
  c.otherHead = true;
  c.otherFamily = true;
  EnterCase(c);
  if (HasFatalFailure()) return;
  answerYes = false;
  X("ChildSupportButton").RunClick();
  ASSERT_TRUE(Forms::Loaded<Form5>());
  Form5& results = Forms::Get<Form5>();
  ASSERT_EQ(results.C(QStringLiteral("ApplyLimits")).Caption(), QStringLiteral("Show Limits"));
  results.C(QStringLiteral("ApplyLimits")).RunClick();
  const std::optional<double> limited = ResultsFigure();
  ASSERT_EQ(results.C(QStringLiteral("ApplyDev")).Caption(), QStringLiteral("Show Deviation"));
  results.C(QStringLiteral("ApplyDev")).RunClick();
  const std::optional<double> deviated = ResultsFigure();
  ASSERT_TRUE(limited && deviated);
  ASSERT_NE(*deviated, *limited) << "the other party's deviation moves the transfer";
  ASSERT_FALSE(CSResults.ClaimDeviationApplied);
  ASSERT_TRUE(CSResults.OtherDeviationApplied);
  QTemporaryDir dir;
  WorksheetOfTheCase(dir.filePath(QStringLiteral("deviated.pdf")));
  for (const QString& notice : attachmentNotices)
    EXPECT_FALSE(notice.contains(QStringLiteral("Give Two Transfers"))) << notice.toStdString();
}

// Who files as head of household, by the case's method: the claimant keeping
// the children (with `careChildren` in day care), the other party when it
// keeps them or some of them; in shared custody each files single, and the
// claimant has the children these `nights` of the year.
void FilingsOfTheMethod(TransferCase& c, int careChildren, const std::vector<double>& nights) {
  switch (c.method) {
    case Method::Custodial: c.claimCareChildren = careChildren; break;
    case Method::NonCustodial:
      c.claimantHead = false;
      c.otherHead = true;
      break;
    case Method::SplitArvey:
    case Method::SplitDual: c.otherHead = true; break;
    default:
      c.claimantHead = false;  // the nights ask nothing
      c.nights = nights;
      break;
  }
}

std::vector<TransferCase> TransferCases() {
  std::vector<TransferCase> cases;
  // Three children of 3, 9 and 14 with the claimant, who files as head of
  // household, earns 3,500 a month and pays 600 a month of day care for the
  // two younger; the other party files single, earns 4,000 a month and
  // 1,500 from a sole proprietorship, and pays 250 a month of health
  // insurance for the children. A year:
  // - Claimant: wages 42,000; payroll tax 7.65% = 3,213. Taxable 42,000 -
  //   18,650 = 23,350: tax 1,410 + 12% of 9,250 = 2,520. Care credit: 6,000 of
  //   the 7,200 for two children at 21% (AGI 41,000 to 43,000) = 1,260, under
  //   the tax; the child tax credit of 6,000 fills the rest, 1,260, and
  //   leaves 4,740, held to 1,400 a child = 4,200 refunded. Credits 6,720.
  //   Net a month: 3,500 - 210 + 560 - 268 (3,213 / 12 = 267.75) = 3,582.
  // - Other party: wages 48,000 (payroll tax 3,672) and 18,000 of business
  //   income, 92.35% of it, 16,623, taxed at 12.4% + 2.9% = 2,543.32, of which
  //   half, 1,271.66, is deducted: payroll tax 6,215.32 = 6,215; AGI 64,728.34.
  //   Business deduction 20% of 18,000 = 3,600: taxable 64,728.34 - 3,600 -
  //   12,400 = 48,728.34, tax 4,617.50 + 22% of 8,603.34 = 6,510.23 = 6,510.
  //   Net a month: 5,500 - 543 (542.50) - 518 (517.92) = 4,439.
  // - Combined 8,021: the 8,000 row, 767 for each of three children, 2,301.
  //   The other party's share 4,439 / 8,021 = .55342: of 2,301 it is
  //   1,273.42, $1,273 (line 9); of the 850 of expenses 470.41, $470 (line
  //   14); line 15 $1,743, less its 250 of credits: $1,493. (The unrounded
  //   1,273.42 + 470.41 - 250 = 1,493.83 printed $1,494 on the worksheet.)
  {
    TransferCase c;
    c.name = "ThreeChildrenWorkedByHand";
    c.ages = {3, 9, 14};
    c.claimWages = 3500;
    c.otherWages = 4000;
    c.otherBusiness = 1500;
    c.claimDayCare = QStringLiteral("$600");
    c.claimCareChildren = 2;
    c.otherHealth = QStringLiteral("$250");
    c.byHand = 1493;
    cases.push_back(c);
  }
  // Shared custody, sum of days: three children with the claimant 161, 124
  // and 182 nights of 365. Both file single and claim no child; no expenses.
  // A year:
  // - Claimant: wages 96,000; payroll tax 7,344 (612 a month); taxable
  //   83,600, tax 4,617.50 + 22% of 43,475 = 14,182 (1,181.83 a month).
  //   Net a month 8,000 - 1,182 - 612 = 6,206.
  // - Other party: wages 88,140; payroll tax 6,742.71 = 6,743 (561.92);
  //   taxable 75,740, tax 4,617.50 + 22% of 35,615 = 12,452.80 = 12,453
  //   (1,037.75). Net a month 7,345 - 1,038 - 562 = 5,745.
  // - Combined 11,951: the 12,000 row, 950 for each of three children, 2,850.
  //   The claimant's share 6,206 / 11,951 = .51929: 1,479.97, $1,480; the
  //   other party's .48071: 1,370.03, $1,370 (each line 9 and 17).
  // - The claimant has 467 / 3 = 155.667 nights: the other party's $1,370
  //   weighs .42648, 584.28, $584; the claimant's $1,480 weighs .57352,
  //   848.80, $849. The claimant pays 849 - 584 = $265, as the difference of
  //   the two printed obligations (unrounded 264.52; weighed by the 155.7 the
  //   box shows, 264.26, "$264").
  {
    TransferCase c;
    c.name = "SharedThreeChildrenWorkedByHand";
    c.method = Method::SharedSum;
    c.ages = {3, 9, 14};
    c.claimWages = 8000;
    c.otherWages = 7345;
    c.claimantHead = c.otherHead = false;
    c.declareChildren = false;
    c.nights = {161, 124, 182};
    c.byHand = -265;
    cases.push_back(c);
  }

  // Generated: every method, one to five children, the claimant in either
  // column, expenses in whole dollars and in cents (halves among them),
  // incomes low enough for the low-income limitations, shown and not.
  const Method methods[] = {Method::Custodial,     Method::NonCustodial,  Method::SplitArvey,
                            Method::SharedSum,     Method::SharedSquared, Method::SharedColorado};
  const char* methodNames[] = {"Custodial", "NonCustodial", "Split", "SharedSum", "SharedSquared", "SharedColorado"};
  const std::vector<int> ageList = {2, 5, 8, 11, 13, 15};
  const int claimWages[] = {2600, 5200, 1650, 7400, 3900};
  const int otherWages[] = {4800, 1700, 6300, 2900, 9100};
  const int nightsList[] = {150, 201, 133, 182, 175};
  for (size_t m = 0; m < std::size(methods); ++m) {
    for (int r = 0; r < 5; ++r) {
      TransferCase c;
      c.method = methods[m];
      const int children = c.method == Method::SplitArvey ? 2 + (r % 4) : 1 + (r + static_cast<int>(m)) % 5;
      for (int k = 0; k < children; ++k) c.ages.push_back(ageList[static_cast<size_t>((k + r + m) % ageList.size())]);
      c.claimantInColumn2 = (r + m) % 2 == 1;
      c.claimWages = claimWages[(r + m) % 5];
      c.otherWages = otherWages[r];
      c.otherBusiness = r == 2 ? 1250 : 0;
      const bool cents = r % 2 == 1;
      c.claimDayCare = cents ? QStringLiteral("$312.50") : QStringLiteral("$312");
      c.otherHealth = cents ? QStringLiteral("$187.49") : QStringLiteral("$187");
      c.claimHealth = cents ? QStringLiteral("$45.51") : QStringLiteral("$46");
      c.otherSpecial = r >= 3 ? (cents ? QStringLiteral("$60.50") : QStringLiteral("$61")) : QStringLiteral("$0");
      c.claimSpecial = r == 4 ? QStringLiteral("$25.25") : QStringLiteral("$0");
      c.showLimits = r % 3 != 1;
      std::vector<double> nights;
      for (int k = 0; k < children; ++k) nights.push_back(nightsList[static_cast<size_t>((k + r) % 5)]);
      FilingsOfTheMethod(c, 1, nights);
      c.name = std::string(methodNames[m]) + std::to_string(children) + (children == 1 ? "Child" : "Children") +
               (cents ? "Cents" : "Whole") + (c.showLimits ? "LimitsShown" : "LimitsNotShown") + "Row" +
               std::to_string(r + 1);
      cases.push_back(c);
    }
  }
  // Income items with cents: each worksheet line 1 item prints in whole
  // dollars, and the computation counts the same whole-dollar items. Two
  // children of 4 and 7 with the claimant, who earns 3,700.48 a month; the
  // other party earns 2,410.48 and 950.48 of business income; expenses
  // ending in 50 cents. Every method, the claimant in either column.
  for (size_t m = 0; m < std::size(methods); ++m) {
    TransferCase c;
    c.method = methods[m];
    c.ages = c.method == Method::SplitArvey ? std::vector<int>{4, 7, 12} : std::vector<int>{4, 7};
    c.claimantInColumn2 = m % 2 == 0;
    c.claimWages = 3700.48;
    c.otherWages = 2410.48 + 100 * static_cast<double>(m);
    c.otherBusiness = 950.48;
    c.claimDayCare = QStringLiteral("$500.50");
    c.otherHealth = QStringLiteral("$120.50");
    c.otherSpecial = QStringLiteral("$60.50");
    FilingsOfTheMethod(c, 2, {170, 150});
    c.name = std::string(methodNames[m]) + "IncomeItemsWithCents";
    cases.push_back(c);
    // The same with another family of the paying party, by either method.
    for (const bool secondFamilyMethod : {false, true}) {
      c.secondFamily = true;
      c.secondFamilyMethod = secondFamilyMethod;
      c.name = std::string(methodNames[m]) + (secondFamilyMethod ? "SecondFamilyMethod" : "WholeFamilyMethod");
      cases.push_back(c);
    }
  }

  // --- Imputed incomes and items ending in half a cent. ---------------------
  // One child of 10 (no day care credit). Each party files as head of
  // household when it keeps the child, single otherwise; no state tax.
  //
  // An imputed income with earned income only subject to FICA beside it: the
  // imputed party earns 2,000 a month and 250 subject only to FICA, keeps
  // the child and declares it; the other earns 5,000 a month. A year:
  // - The imputed party: its gross is the imputed wages alone (line 1f; the
  //   250 counts nothing), and so is the payroll tax: 7.65% of 24,000 =
  //   1,836, $153 a month (line 2b). Adjusted gross income 24,000 (the
  //   FICA-only income is not in it), taxable 24,000 - 18,650 = 5,350, tax
  //   535, 44.58 a month, $45. Child tax credit: 535 against the tax and the
  //   refundable 1,400 (15% of 24,000 - 2,500 is more): 1,935, 161.25 a
  //   month, $161. Line 2a 45 - 161 = -$116. Net 2,000 + 116 - 153 = 1,963.
  // - The other: payroll tax 4,590, 382.50 a month, $383; taxable 47,600,
  //   tax 4,617.50 + 22% of 7,475 = 6,262, 521.83 a month, $522. Net 5,000 -
  //   522 - 383 = 4,095.
  // - Combined 6,058: the 6,100 row, 1,054 for one child. The paying party's
  //   share 4,095 / 6,058 = .67597: 712.47, $712 (lines 9, 15 and 17).
  //   Counting the 250 in the gross would make the imputed party's net
  //   2,213, the combined 6,308 (the 6,300 row, 1,067) and the transfer
  //   $693; taking the payroll tax on it without counting it ($172) made
  //   the net 1,944 and the transfer $711.
  // On the declaration the wage line holds the imputed wages alone.
  {
    TransferCase c;
    c.name = "ClaimantImputedWithFicaOnlyEarnings";
    c.ages = {10};
    c.claimWages = 2000;
    c.claimFicaOnly = 250;
    c.claimImputed = true;
    c.otherWages = 5000;
    c.byHand = 712;
    c.imputedFicaByHand = 153;
    c.imputedYearlyFicaByHand = 1836;
    c.declarationByHand = {{"Monthly wage / salary", 2000, 5000}};
    cases.push_back(c);
  }
  {
    TransferCase c;
    c.name = "OtherPartyImputedWithFicaOnlyEarnings";
    c.method = Method::NonCustodial;
    c.ages = {10};
    c.claimantInColumn2 = true;
    c.claimWages = 5000;
    c.otherWages = 2000;
    c.otherFicaOnly = 250;
    c.otherImputed = true;
    FilingsOfTheMethod(c, 0, {});
    c.byHand = -712;
    c.imputedFicaByHand = 153;
    c.imputedYearlyFicaByHand = 1836;
    c.declarationByHand = {{"Monthly wage / salary", 5000, 2000}};
    cases.push_back(c);
  }
  // Imputed at 2,085.71 a month (25,028.52 a year) beside 478.00 a month of
  // pay subject only to FICA; the imputed claimant keeps one child of 10
  // and declares it, the other party earns 5,000 a month. A year:
  // - The claimant: line 1f $2,086 (2,085.71). Payroll tax on the counted
  //   wages, 7.65% of 25,028.52 = 1,914.68, $1,915: 159.58 a month, $160
  //   (on the 5,736 of FICA-only pay too it would be 2,353.49, $196 a
  //   month). Taxable 25,028.52 - 18,650 = 6,378.52, tax 637.85, $638, 53.17
  //   a month, $53. Child tax credit: 638 against the tax, the other 1,362
  //   refundable (under 15% of 25,028.52 - 2,500 and 1,400), in whole
  //   hundreds 1,300: credits 1,938, 161.50 a month, $162. Line 2a 53 - 162
  //   = -$109. Net 2,086 + 109 - 160 = 2,035.
  // - The other party: net 4,095, as above.
  // - Combined 6,130: the 6,100 row, 1,054. The other party's share 4,095 /
  //   6,130 = .66803: 704.10, $704. (With the FICA on the left-out pay the
  //   claimant's net is 1,999, the combined 6,094 and the transfer 708.26,
  //   $708.)
  {
    TransferCase c;
    c.name = "ImputedAt2085_71WithFicaOnlyPayOf478";
    c.ages = {10};
    c.claimWages = 2085.71;
    c.claimFicaOnly = 478;
    c.claimImputed = true;
    c.otherWages = 5000;
    c.byHand = 704;
    c.imputedFicaByHand = 160;
    c.imputedYearlyFicaByHand = 1915;
    c.worksheetByHand = {{"f. Imputed Income", 2086, 0}, {"a. Wages and Salaries", 0, 5000}};
    c.declarationByHand = {{"Monthly wage / salary", 2086, 5000},
                           {"FICA (Soc. Sec. + Medicare) or self-employment taxes", 160, 383}};
    cases.push_back(c);
  }
  // A party imputed at 2,085.71 a month (25,028.52 a year) beside 478.00 a
  // month (5,736 a year) of pay subject only to FICA; the other party keeps
  // one child of 10, declares it and earns 5,000 a month. The imputed
  // party's taxes are those of the income counted, the FICA-only pay out of
  // every figure of the return (the same for either party, each return's
  // total income its own):
  // - Filing jointly with a new spouse who earns 40,000 a year: its share of
  //   the joint return 25,028.52 / 65,028.52 = .38489 (with the FICA-only pay
  //   30,764.52 / 70,764.52 = .43475). Adjusted gross income 65,028.52,
  //   taxable 65,028.52 - 24,800 = 40,228.52, tax 1,975 + 12% of 20,478.52
  //   = 4,432.42, $4,432; its share 1,705.82, $1,706, 142.17 a month: line
  //   2a $142 (by the larger share 1,926.79, $1,927: $161).
  // - Single with social security of 18,000 a year: the other income beside
  //   the benefits 25,028.52 and half the benefits 9,000 make 34,028.52,
  //   28.52 above 34,000: taxable benefits 4,500 + 85% of 28.52 = 4,524.24.
  //   Adjusted gross income 25,028.52 + 4,524.24 = 29,552.76, taxable
  //   17,152.76, tax 987.50 + 12% of 7,277.76 = 1,860.83, $1,861, 155.08 a
  //   month: line 2a $155 (with the 5,736 beside the benefits, 39,764.52:
  //   taxable benefits 9,399.84, tax $2,446, $204).
  // Both: payroll tax 7.65% of 25,028.52 = 1,914.68, $160 a month.
  for (const bool claimantImputed : {false, true}) {
    for (const bool joint : {true, false}) {
      TransferCase c;
      c.name = std::string(claimantImputed ? "Claimant" : "OtherParty") +
               (joint ? "ImputedFilingJointlyWithAnEarningSpouse" : "ImputedWithSocialSecurity");
      c.ages = {10};
      if (claimantImputed) {
        c.method = Method::NonCustodial;
        FilingsOfTheMethod(c, 0, {});
        c.claimWages = 2085.71;
        c.claimFicaOnly = 478;
        c.claimImputed = true;
        c.claimJoint = joint;
        c.claimSpouseWages = joint ? 40000 : 0;
        c.claimSocialSecurity = joint ? 0 : 18000;
        c.otherWages = 5000;
      } else {
        c.claimWages = 5000;
        c.otherWages = 2085.71;
        c.otherFicaOnly = 478;
        c.otherImputed = true;
        c.otherJoint = joint;
        c.otherSpouseWages = joint ? 40000 : 0;
        c.otherSocialSecurity = joint ? 0 : 18000;
      }
      c.imputedFicaByHand = 160;
      c.imputedIncomeTaxByHand = joint ? 142 : 155;
      cases.push_back(c);
    }
  }
  // A new spouse's half of the self-employment tax comes off the joint
  // return's income. The other party earns 5,000 a month (60,000 a year) and
  // files jointly with a new spouse whose sole proprietorship earns 40,000 a
  // year; the claimant keeps one child of 10, declares it and earns 5,000 a
  // month. The joint return, a year:
  // - The spouse's self-employment tax: 92.35% of 40,000 = 36,940, 15.3% of
  //   it 5,651.82, half 2,825.91. Adjusted gross income 60,000 + 40,000 -
  //   2,825.91 = 97,174.09 (100,000 without the half).
  // - The business deduction: 20% of the 40,000, 8,000 (under 20% of the
  //   taxable 97,174.09 - 24,800 = 72,374.09). Taxable 97,174.09 - 8,000 -
  //   24,800 = 64,374.09, tax 1,975 + 12% of 44,624.09 = 7,329.89, $7,330.
  // - The other party's share 60,000 / 100,000 = .6: 4,398, 366.50 a month,
  //   line 2a $367. (Without the half, taxable 67,200, tax 7,669, share
  //   4,601.40, $4,601: $383.)
  // - Its own payroll tax 7.65% of 60,000 = 4,590, 382.50 a month: line 2b
  //   $383 (the spouse's is not the party's).
  {
    TransferCase c;
    c.name = "JointReturnWithASelfEmployedSpouse";
    c.ages = {10};
    c.claimWages = 5000;
    c.otherWages = 5000;
    c.otherJoint = true;
    c.otherSpouseBusiness = 40000;
    c.imputedIncomeTaxByHand = 367;
    c.worksheetByHand = {{"b. FICA (Soc. Sec. + Medicare)/Self-Employment Taxes", 383, 383}};
    cases.push_back(c);
  }
  // Pay subject only to FICA typed as a week: the other party's 94.47 a week
  // is 4,925.94 a year as its window shows it (the bare product is
  // 4,925.9355), 410.495 a month, shown 410.50: $411 beside its wages of
  // $7,083 a month, line 1a $7,494 before the case is saved and after it
  // is opened again (the bare product made it $7,493 until then).
  {
    TransferCase c;
    c.name = "FicaOnlyPayTypedAsAWeek";
    c.ages = {10};
    c.claimWages = 5000;
    c.otherWages = 7083;
    c.otherFicaOnly = 94.47;
    c.otherFicaOnlyWeekly = true;
    c.worksheetByHand = {{"a. Wages and Salaries", 5000, 7494}};
    cases.push_back(c);
  }
  // Business income typed as a week in the business window: the other
  // party's 94.47 a week is 4,925.94 a year as the window shows it once
  // closed (the bare product is 4,925.9355), 410.495 a month, shown 410.50:
  // line 1c $411 before the case is saved and after it is opened again (the
  // bare product, 410.4946 a month, shown 410.49, would make it $410).
  {
    TransferCase c;
    c.name = "BusinessIncomeTypedAsAWeek";
    c.ages = {10};
    c.claimWages = 5000;
    c.otherWages = 7083;
    c.otherBusiness = 94.47;
    c.otherBusinessWeekly = true;
    c.worksheetByHand = {{"c. Business Income", 0, 411}};
    cases.push_back(c);
  }
  // Items in cents on both sworn papers, typed as a year: the claimant
  // earns 111,151.19 and 7,581.31 subject only to FICA, and 449.94 of
  // interest; the other party, who keeps one child of 10, earns 48,000,
  // 2,400 not subject to tax, and pays 1,200 of maintenance under an order
  // made before 2019. A month, each item as its income window shows it:
  // - The claimant's wages 9,262.60 ($9,263) and 631.78 ($632): line 1a and
  //   the declaration's wage line $9,895 (the sum of the two shown, 9,894.38,
  //   would print $9,894); interest 37.495, shown 37.50: $38 on line 1b and
  //   the declaration (the 4-byte 37.49499... to the dollar is $37). Gross
  //   9,895 + 38 = $9,933.
  // - The other party: wages $4,000 and $200 not subject to tax (line 1e,
  //   the declaration's other income): gross $4,200; maintenance paid $100
  //   (line 2g, the declaration's prior marriages paid).
  {
    TransferCase c;
    c.name = "ItemsInCentsOnBothSwornPapers";
    c.method = Method::NonCustodial;
    c.ages = {10};
    c.wagesYearly = true;
    c.claimWages = 111151.19;
    c.claimFicaOnly = 7581.31;
    c.claimInterest = 449.94;
    c.otherWages = 48000;
    c.otherTaxFree = 2400;
    c.otherMaintPaidOld = 1200;
    FilingsOfTheMethod(c, 0, {});
    c.worksheetByHand = {{"a. Wages and Salaries", 9895, 4000},
                         {"b. Interest and Dividend Income", 38, 0},
                         {"e. Other Income", 0, 200},
                         {"(add lines 1a through 1f)", 9933, 4200},
                         {"g. Maintenance Paid", 0, 100}};
    c.declarationByHand = {{"Monthly wage / salary", 9895, 4000},
                           {"Income from interest / dividends", 38, 0},
                           {"Other income", 0, 200},
                           {"1. Total Gross Monthly Income (from A above)", 9933, 4200},
                           {"Prior Marriages", 0, 100, "Spousal support / maintenance paid"}};
    cases.push_back(c);
  }
  // Deductions typed with cents in the claimant's income window, a year:
  // maintenance paid under an order made before 2019, 3,924.36, and union
  // dues, 4,870.70; each box shows the cents it counts, so the case saved
  // and opened again in a new copy computes as before. The claimant keeps
  // the child, files as head of household and earns 112,607.53 a year; the
  // other party earns 48,000. A year, the claimant:
  // - Taxable 112,607.53 - 3,924.36 - 18,650 = 90,033.17: tax 1,410 + 12%
  //   of 39,600 (4,752) + 22% of 31,800 (6,996) + 24% of 4,533.17
  //   (1,087.96) = 14,245.96, less the child tax credit 2,000: 12,245.96,
  //   1,020.497 a month, $1,020 (line 2a).
  // - Payroll tax 7.65%: 8,614.48, 717.87 a month, $718 (line 2b).
  // - A month: wages 9,383.96, $9,384; dues 405.89, $406 (line 2d);
  //   maintenance 327.03, $327 (line 2g). Net 9,384 - 1,020 - 718 - 406 -
  //   327 = $6,913 (line 3).
  // The other party: tax $340, payroll tax $306, net $3,354.
  {
    TransferCase c;
    c.name = "DeductionsInCentsSavedAndOpenedInANewCopy";
    c.method = Method::Custodial;
    c.ages = {8};
    c.wagesYearly = true;
    c.claimWages = 112607.53;
    c.claimMaintPaidOld = 3924.36;
    c.claimDues = 4870.70;
    c.otherWages = 48000;
    FilingsOfTheMethod(c, 0, {});
    c.worksheetByHand = {{"a. Wages and Salaries", 9384, 4000},
                         {"a. Income Taxes (Federal and State)", 1020, 340},
                         {"b. FICA (Soc. Sec. + Medicare)/Self-Employment Taxes", 718, 306},
                         {"d. Mandatory Union/Professional Dues", 406, 0},
                         {"g. Maintenance Paid", 327, 0},
                         {"3. Monthly Net Income (line 1g minus 2i)", 6913, 3354}};
    cases.push_back(c);
  }
  // Maintenance the claimant pays, as the court reads each paper: the
  // amount, never below zero, on the payer's paid line and the receiver's
  // received line. The claimant keeps the child of 10, earns 5,000 a month
  // and receives 16,308 a year of maintenance from a prior marriage under
  // an order made before 2019 (1,359 a month); the other party earns 7,000;
  // the claimant pays the other party 2,564.57 a month ($2,565). A month:
  // - The claimant: line 1d $1,359 (the prior marriage's alone), 1g 5,000 +
  //   1,359 = $6,359; line 2g $2,565. The declaration: received from the
  //   current marriage nothing, paid $2,565; gross $6,359.
  // - The other party: line 1d $2,565, 1g 7,000 + 2,565 = $9,565; 2g none.
  //   The declaration: received $2,565, paid nothing; gross $9,565.
  {
    TransferCase c;
    c.name = "MaintenanceTheClaimantPays";
    c.method = Method::Custodial;
    c.ages = {10};
    c.claimWages = 5000;
    c.otherWages = 7000;
    c.claimPriorMaintReceived = 16308;
    c.currentMaintenance = QStringLiteral("-2,564.57");
    FilingsOfTheMethod(c, 0, {});
    c.worksheetByHand = {{"d. Maintenance Received", 1359, 2565},
                         {"(add lines 1a through 1f)", 6359, 9565},
                         {"g. Maintenance Paid", 2565, 0}};
    c.declarationByHand = {{"Current Marriage", 0, 2565, "Spousal support / maintenance received"},
                           {"1. Total Gross Monthly Income (from A above)", 6359, 9565},
                           {"Current Marriage", 2565, 0, "Spousal support / maintenance paid"}};
    cases.push_back(c);
  }
  // Current maintenance with cents above $100,000 a month counts as the
  // express window's box holds it, on every paper: $100,000.45 the other
  // party pays the claimant is $100,000 on line 1d and $1,200,000 a year on
  // the results window and the report (a 4-byte copy, 100,000.453125, read
  // as 100,000.5 on its 7 digits, counted $100,001 there); $1,234,567.49 the
  // claimant pays is $1,234,567 (its 4-byte copy counted $1,234,568). The
  // claimant keeps the child; the payer earns enough to pay.
  {
    TransferCase c;
    c.name = "MaintenanceOf100000_45WithItsCents";
    c.method = Method::Custodial;
    c.ages = {10};
    c.claimWages = 5000;
    c.otherWages = 400000;
    c.currentMaintenance = QStringLiteral("$100,000.45");
    c.currentMaintenanceByHand = 100000;
    FilingsOfTheMethod(c, 0, {});
    c.worksheetByHand = {{"d. Maintenance Received", 100000, 0},
                         {"(add lines 1a through 1f)", 105000, 400000},
                         {"g. Maintenance Paid", 0, 100000}};
    cases.push_back(c);
  }
  {
    TransferCase c;
    c.name = "MaintenanceOf1234567_49TheClaimantPays";
    c.method = Method::Custodial;
    c.ages = {10};
    c.claimWages = 4000000;
    c.otherWages = 6000;
    c.currentMaintenance = QStringLiteral("-$1,234,567.49");
    c.currentMaintenanceByHand = -1234567;
    FilingsOfTheMethod(c, 0, {});
    c.worksheetByHand = {{"d. Maintenance Received", 0, 1234567},
                         {"(add lines 1a through 1f)", 4000000, 1240567},
                         {"g. Maintenance Paid", 1234567, 0}};
    cases.push_back(c);
  }
  // The largest monthly figures the boxes take: the claimant earns
  // $9,999,999 a month and receives $9,999,999 of maintenance from the other
  // party, who earns $9,999,999 and $9,999,999 of business income; the
  // claimant pays $9,999,999 a month of health insurance and as much of
  // special expenses, the other party as much of health insurance. Nets
  // pass $10,000,000 a month and the obligations $16,777,216 (the whole
  // dollars a 4-byte figure holds): each paper states the worksheet's nets,
  // obligations and transfer, every printed line adding as printed. A month:
  // - The claimant: line 1a $9,999,999, 1d $9,999,999, 1g $19,999,998.
  // - The other party: line 1a $9,999,999, 1c $9,999,999, 1g $19,999,998,
  //   2g $9,999,999.
  {
    TransferCase c;
    c.name = "MonthlyFiguresAtTheLargestTheBoxesTake";
    c.method = Method::Custodial;
    c.ages = {10, 4};
    c.claimWages = 9999999;
    c.otherWages = 9999999;
    c.otherBusiness = 9999999;
    c.claimHealth = QStringLiteral("$9,999,999");
    c.claimSpecial = QStringLiteral("$9,999,999");
    c.otherHealth = QStringLiteral("$9,999,999");
    c.currentMaintenance = QStringLiteral("$9,999,999");
    c.currentMaintenanceByHand = 9999999;
    FilingsOfTheMethod(c, 0, {});
    c.worksheetByHand = {{"a. Wages and Salaries", 9999999, 9999999},
                         {"c. Business Income", 0, 9999999},
                         {"d. Maintenance Received", 9999999, 0},
                         {"(add lines 1a through 1f)", 19999998, 19999998},
                         {"g. Maintenance Paid", 0, 9999999}};
    cases.push_back(c);
  }
  // A split family, the claimant (the mother, column 2) paying the father
  // 2,150.40 a month of maintenance ($2,150) and most of the expenses: 600
  // a month of day care. She earns 6,000 a month, he 2,500. A month:
  // - The claimant: line 1d none, 1g $6,000, 2g $2,150.
  // - The other party: line 1d $2,150, 1g 2,500 + 2,150 = $4,650, 2g none.
  // The split attachment's line G and the transfer are read from the papers.
  {
    TransferCase c;
    c.name = "SplitFamilyTheClaimantPaysMaintenance";
    c.method = Method::SplitArvey;
    c.ages = {4, 9};
    c.claimantInColumn2 = true;
    c.claimWages = 6000;
    c.otherWages = 2500;
    c.claimDayCare = QStringLiteral("$ 600");
    c.claimCareChildren = 1;
    c.currentMaintenance = QStringLiteral("$ -2,150.40");
    FilingsOfTheMethod(c, 1, {});
    c.worksheetByHand = {{"d. Maintenance Received", 0, 2150},
                         {"(add lines 1a through 1f)", 6000, 4650},
                         {"g. Maintenance Paid", 2150, 0}};
    c.declarationByHand = {{"Current Marriage", 0, 2150, "Spousal support / maintenance received"},
                           {"1. Total Gross Monthly Income (from A above)", 6000, 4650},
                           {"Current Marriage", 2150, 0, "Spousal support / maintenance paid"}};
    cases.push_back(c);
  }
  // A split family where the page's line G is not the transfer: the
  // father (column 1) earns 3,000 a month, the mother (the claimant) 3,500
  // and pays all of 1,500 a month of day care. His line 9 is under the
  // support of the child living with him, so his line C is 0 and his line G
  // is his share of the expenses alone; the case nets that share against
  // the mother's obligation toward his child, which his line G leaves out.
  // The user is told both figures before the preview.
  {
    TransferCase c;
    c.name = "SplitFamilyWhereLineGIsNotTheTransfer";
    c.method = Method::SplitArvey;
    c.ages = {4, 9};
    c.claimantInColumn2 = true;
    c.claimWages = 3500;
    c.otherWages = 3000;
    c.claimDayCare = QStringLiteral("$ 1,500");
    c.claimCareChildren = 1;
    FilingsOfTheMethod(c, 1, {});
    c.attachmentNotice = true;
    cases.push_back(c);
  }
  // Wages typed as a year whose month ends in half a cent: 17,165.94 a year
  // is 1,430.495 a month, which the income window shows as 1,430.50 and line
  // 1a counts as $1,431; 18,125.94 is 1,510.495 a month, $1,511. The party
  // with these wages keeps the child; the other earns 48,000 a year.
  // - The party keeping the child: no income tax (taxable income 0); the
  //   refundable child tax credit 1,400 (15% of the wages above 2,500 is
  //   more), 116.67 a month, $117. Payroll tax 7.65%: 1,313.19, 109.43 a
  //   month, $109 (of 18,125.94: 1,386.63, 115.55, $116). Net 1,431 + 117 -
  //   109 = 1,439 (1,511 + 117 - 116 = 1,512).
  // - The other: payroll tax 3,672, $306; taxable 35,600, tax 987.50 + 12%
  //   of 25,725 = 4,074.50, 339.54 a month, $340. Net 4,000 - 340 - 306 =
  //   3,354.
  // - 17,165.94 with the claimant, who pays 100.50 a month of health
  //   insurance ($101): combined 4,793, the 4,800 row, 927. The other
  //   party's share 3,354 / 4,793 = .69977: 648.69, $649; of the 101 of
  //   expenses 70.68, $71; line 17 $720.
  // - 18,125.94 with the other party, who pays 60.50 of health insurance
  //   ($61): combined 4,866, the 4,900 row, 939. The claimant's share 3,354
  //   / 4,866 = .68927: 647.23, $647; of the 61, 42.05, $42; line 17 $689,
  //   paid by the claimant.
  {
    TransferCase c;
    c.name = "HalfCentWagesOf17165_94AYear";
    c.ages = {10};
    c.wagesYearly = true;
    c.claimWages = 17165.94;
    c.otherWages = 48000;
    c.claimHealth = QStringLiteral("$100.50");
    c.byHand = 720;
    cases.push_back(c);
  }
  {
    TransferCase c;
    c.name = "HalfCentWagesOf18125_94AYear";
    c.method = Method::NonCustodial;
    c.ages = {10};
    c.wagesYearly = true;
    c.claimWages = 48000;
    c.otherWages = 18125.94;
    c.otherHealth = QStringLiteral("$60.50");
    FilingsOfTheMethod(c, 0, {});
    c.byHand = -689;
    cases.push_back(c);
  }
  // ---- Every shape the express window makes ----------------------------
  // One child shared by the sum of days, the claimant's nights typed in the
  // parenting-time window as 155.667 (the other party's follow as 209.333;
  // the express window's box shows 155.7). The incomes of the shared case of
  // three children above: nets 6,206 and 5,745, combined 11,951, the 12,000
  // row, 1,573 for one child. The claimant's share .51929 of it is 816.84,
  // $817; the other party's .48071, 756.16, $756. The claimant's $817 weighs
  // 209.333 / 365 = .57352: 468.56, $469; the other party's $756 weighs
  // .42648: 322.42, $322. The claimant pays 469 - 322 = $147 (by the 155.7
  // the box shows the claimant's would weigh 468.49, $468, and $146).
  {
    TransferCase c;
    c.name = "SharedOneChildNightsAsTypedWorkedByHand";
    c.method = Method::SharedSum;
    c.ages = {9};
    c.claimWages = 8000;
    c.otherWages = 7345;
    c.claimantHead = c.otherHead = false;
    c.declareChildren = false;
    c.nights = {155.667};
    c.byHand = -147;
    cases.push_back(c);
  }
  // Each custody arrangement by each of its methods (the Arvey formula and
  // dual worksheets for a split), another family of the claimant, of the
  // other party and of both, by either deviation method, incomes and
  // expenses with cents (on dual worksheets the credits of $359 and $247,
  // 313 + 46 and 187 + 60, halve to 179.50 and 123.50). Every paper's
  // formula lines work out from their own printed figures.
  {
    const Method shapes[] = {Method::Custodial, Method::NonCustodial,  Method::SplitArvey,    Method::SplitDual,
                             Method::SharedSum, Method::SharedSquared, Method::SharedColorado};
    const char* shapeNames[] = {"Custodial", "NonCustodial",  "SplitArvey",    "SplitDual",
                                "SharedSum", "SharedSquared", "SharedColorado"};
    const char* familyNames[] = {"ClaimantsFamily", "OtherPartysFamily", "BothFamilies"};
    for (size_t m = 0; m < std::size(shapes); ++m) {
      for (int family = 0; family < 3; ++family) {
        for (const bool secondFamilyMethod : {false, true}) {
          TransferCase c;
          c.method = shapes[m];
          c.ages = IsSplit(c.method) ? std::vector<int>{4, 9, 13} : std::vector<int>{4, 9};
          c.claimantInColumn2 = (m + static_cast<size_t>(family)) % 2 == 1;
          c.claimWages = 4100.25 - 350 * family;
          c.otherWages = 3650.75 + 150 * static_cast<double>(m);
          c.claimDayCare = QStringLiteral("$312.50");
          c.claimHealth = QStringLiteral("$45.51");
          c.otherHealth = QStringLiteral("$187.49");
          c.otherSpecial = QStringLiteral("$60.49");
          FilingsOfTheMethod(c, 1, {155, 210});
          c.claimFamily = family != 1;
          c.otherFamily = family != 0;
          c.secondFamilyMethod = secondFamilyMethod;
          c.name = std::string(shapeNames[m]) + familyNames[family] +
                   (secondFamilyMethod ? "SecondFamilyMethod" : "WholeFamilyMethod");
          cases.push_back(c);
        }
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, OneTransferTest, ::testing::ValuesIn(TransferCases()),
                         [](const ::testing::TestParamInfo<TransferCase>& info) { return info.param.name; });

}  // namespace
