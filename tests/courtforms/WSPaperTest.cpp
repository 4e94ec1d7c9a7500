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
#include <cmath>
#include <functional>

#include "PageLines.h"
#include "courtforms/WSPrint.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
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

}  // namespace
