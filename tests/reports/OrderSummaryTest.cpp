// The order summary window (sheet size, reason boxes, closing, quotes) and
// the order summary report it previews and prints.
#include <QFile>
#include <algorithm>
#include <cmath>

#include "CaseEntry.h"
#include "DocLines.h"
#include "PageCheck.h"
#include "PdfPages.h"
#include "WindowTest.h"
#include "case/CheckFlags.h"
#include "printing/DirectPrinter.h"
#include "printing/Preview.h"
#include "reports/Form15.h"
#include "reports/ReportGlobals.h"
#include "reports/SummaryReport.h"
#include "shell/Display.h"

namespace {

class OrderSummary : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ScaleX = 1;
    ScreenWidthPx = 800;
    Quitting = 0;
    SummarySheetSize = QStringLiteral("Large");
    SummaryZoom = 1;
    form = &Forms::Get<Form15>();
  }
  void TearDown() override {
    Quitting = 0;
    SummarySheetSize = QStringLiteral("Large");
    SummaryZoom = 1;
    WindowTest::TearDown();
  }
  Control& S(const char* name) { return form->C(QLatin1String(name)); }
  const print::Document& Report() {
    form->PrintReport_Click();
    return VS().Doc();
  }
  Form15* form = nullptr;
};

TEST_F(OrderSummary, SheetSizeFactorFollowsTheScreen) {
  const std::tuple<double, float, double> rows[] = {
      {1.0, 800, 0.78}, {0.8, 640 + 160, 0.78}, {1.024, 1024, 0.78}, {1.28, 1280, 0.75},
      {1.0240001, 1024, 0.75}, {1.0, 640, 0.86},
  };
  for (const auto& [scale, width, factor] : rows) {
    ScaleX = scale;
    ScreenWidthPx = width;
    SummarySheetSize = QStringLiteral("Large");
    SummaryZoom = 1;
    const float left = S("sum5").Left();
    form->ReduceSummary_Click();
    EXPECT_EQ(SummarySheetSize, "Small");
    EXPECT_DOUBLE_EQ(SummaryZoom, factor) << scale << " " << width;
    EXPECT_FLOAT_EQ(S("sum5").Left(), left * static_cast<float>(factor));
    form->ReduceSummary_Click();  // a second click changes nothing
    EXPECT_DOUBLE_EQ(SummaryZoom, factor);
    form->FullSize_Click();
    EXPECT_EQ(SummarySheetSize, "Large");
    EXPECT_DOUBLE_EQ(SummaryZoom, 1 / factor);
    EXPECT_NEAR(S("sum5").Left(), left, 0.5);
  }
  // At start-up "Full Size" does nothing.
  SummaryZoom = 1;
  form->FullSize_Click();
  EXPECT_DOUBLE_EQ(SummaryZoom, 1);
}

// Fault mended: a reason wider than its printed line was stopped with only
// a beep and filed cut. It is kept as typed however long: the report prints
// it whole, on its line or on the attachment (tests/courtforms/
// TextLengthTest.cpp reads every box of the summary back from the PDF).
TEST_F(OrderSummary, AReasonLongerThanItsLineIsKeptWhole) {
  form->Show();
  Control& box = S("ReasonsText");
  const QString reason = QString(200, QLatin1Char('W'));
  box.SetText(QString());
  box.SetFocus();
  QTest::keyClicks(box.widget(), reason);
  EXPECT_EQ(box.Text(), reason);
  EXPECT_FALSE(box.Locked());
  EXPECT_TRUE(messages.empty());
}

TEST_F(OrderSummary, ClosingAsksTheQuitQuestionAndKeepsTheWindow) {
  answerYes = false;
  Forms::Unload<Form15>();
  EXPECT_TRUE(Forms::Loaded<Form15>());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Have You Saved Your Case Data? -  Do You Want To Quit Program?");
  EXPECT_EQ(messages[0].title, "Exit");
  EXPECT_FALSE(programEnded);
  // While the program quits the close is refused silently.
  messages.clear();
  Quitting = 1;
  Forms::Unload<Form15>();
  EXPECT_TRUE(messages.empty());
  int key = 34;
  form->Form_KeyPress(key);
  EXPECT_EQ(key, 39);
}

// Each child's basic obligation on line 7 stays in its own column: the five
// columns share the line from 1560 to the full rule's end (11136) equally,
// 1915.2 twips each, so every child has the first child's room; an amount
// of four figures prints at the report's size and its underline (737 twips
// from the amount's start) ends before the next child's label.
TEST_F(OrderSummary, ChildObligationsStayInTheirColumns) {
  const char* boxes[] = {"ob1", "ob2", "ob3", "ob4", "ob5"};
  // On the window each child's box follows its own "Child" label on the
  // line and ends before the next child's.
  for (int k = 0; k < 5; ++k) {
    const Control& box = S(boxes[k]);
    std::vector<const Control*> labels;
    for (const auto& c : form->Controls())
      if (c->kind() == CtlKind::Label && std::abs(c->Top() - box.Top() - 30) < 1 &&
          c->Caption().startsWith(QLatin1String("Child ")))
        labels.push_back(c.get());
    ASSERT_EQ(labels.size(), 5u) << k;
    std::sort(labels.begin(), labels.end(), [](const Control* a, const Control* b) { return a->Left() < b->Left(); });
    EXPECT_EQ(labels[size_t(k)]->Caption(), QStringLiteral("Child %1").arg(k + 1));
    EXPECT_GE(box.Left(), labels[size_t(k)]->Left() + labels[size_t(k)]->Width()) << k;
    if (k < 4) {
      EXPECT_LE(box.Left() + box.Width(), labels[size_t(k) + 1]->Left()) << k;
    }
  }
  const double columns[] = {1560, 3475.2, 5390.4, 7305.6, 9220.8, 11136};
  for (const char* amountText : {"$ 1,107", "$ 12,345.67"}) {
    SCOPED_TRACE(amountText);
    for (const char* b : boxes) S(b).SetText(QLatin1String(amountText));
    const print::Document& doc = Report();
    const bool fourFigures = std::string(amountText) == "$ 1,107";
    for (int k = 0; k < 5; ++k) {
      const print::TextRun* label = doc.FindRun(QStringLiteral("Child %1  ").arg(k + 1));
      ASSERT_NE(label, nullptr) << k;
      EXPECT_NEAR(label->x, columns[k], 0.5) << k;
      const print::TextRun* amount = nullptr;
      for (const print::TextRun* r : doc.Texts(1))
        if (r->text == QLatin1String(amountText) && r->x >= columns[k] && r->x < columns[k + 1]) amount = r;
      ASSERT_NE(amount, nullptr) << k;
      EXPECT_LE(amount->x + amount->width, columns[k + 1] - 72 + 0.5) << k;
      if (!fourFigures) continue;
      EXPECT_EQ(amount->font.size, label->font.size) << k;
      EXPECT_NEAR(amount->x, label->x + label->width, 0.5) << k;
      // The amount's underline, just below it, ends inside the column.
      bool underlined = false;
      for (const print::Item& it : doc.pages[0].items)
        if (const auto* l = std::get_if<print::LineItem>(&it))
          if (std::abs(l->x1 - amount->x) < 0.5 && l->y1 > amount->y) {
            underlined = true;
            EXPECT_NEAR(l->x2, amount->x + 737, 0.5);
            EXPECT_LT(l->x2, columns[k + 1]) << k;
          }
      EXPECT_TRUE(underlined) << k;
    }
  }
}

TEST_F(OrderSummary, ReportPrintsEveryEntryAsTyped) {
  S("FatherName").SetText(QStringLiteral("John Smith"));
  S("County").SetText(QStringLiteral("King"));
  S("MotherFiled").SetValue(1);
  S("ModOrder").SetValue(1);
  S("NumChildren").SetText(QStringLiteral("2"));
  S("Age1").SetText(QStringLiteral("9"));
  S("sum5").SetText(QStringLiteral("$ 4,841"));
  S("ob1").SetText(QStringLiteral("$ 740"));
  S("sum9dtext").SetText(QStringLiteral("Tutoring"));
  S("sum9d").SetText(QStringLiteral("$ 75"));
  S("Sum9ftext").SetText(QStringLiteral("Camp"));
  S("sum9f").SetText(QStringLiteral("$ 120"));
  S("NeedCheck").SetValue(1);
  S("ParentalCheck").SetValue(2);  // grayed: not selected
  S("ReasonsText").SetText(QStringLiteral("Extraordinary medical needs"));
  S("ResCheck").SetValue(1);
  S("OtherCheck").SetValue(1);
  Form1& express = Forms::Get<Form1>();
  express.C(QStringLiteral("ClaimantName")).SetText(QStringLiteral("Smith"));
  const QByteArray saved = SavedCaseBytes(express);
  ASSERT_FALSE(saved.isEmpty());
  const print::Document& doc = Report();
  EXPECT_EQ(SavedCaseBytes(express), saved);  // the report only draws
  EXPECT_EQ(PreviewKind, "SR");
  ASSERT_EQ(doc.PageCount(), 1);
  const print::TextRun* title = doc.FindRun(QStringLiteral("Child Support Order Summary  Report"));
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->y, 1000);
  EXPECT_NEAR(title->x + title->width / 2, 6120, 1);
  EXPECT_EQ(LineWith(doc, 1, "Father's Name:  "), "Father's Name:  John Smith|Mother's Name:  ");
  EXPECT_EQ(LineWith(doc, 1, "Summary Report Filed By:"),
            "Date of Order:  |Summary Report Filed By:   Father (  )   Mother ( X )   ");
  EXPECT_EQ(LineWith(doc, 1, "2. Was the order"),
            "2. Was the order for child support (check one):|Original Order for Support (  )     |Order Modifying "
            "Support ( X )     ");
  EXPECT_EQ(LineWith(doc, 1, "Child 1:  "), "Child 1:  9|Child 2:  |Child 3:  |Child 4:  |Child 5:  ");
  EXPECT_EQ(LineWith(doc, 1, "5. Father's"), "5. Father's monthly net income (Support Worksheet page 1, Line 3)|$ 4,841");
  EXPECT_EQ(LineWith(doc, 1, "d. Other"), "d. Other  Tutoring|$ 75");
  EXPECT_EQ(LineWith(doc, 1, "f. Other"), "f. Other  Camp|$ 120");
  EXPECT_EQ(LineWith(doc, 1, "6. Mother's"), "6. Mother's monthly net income (Support Worksheet page 1, Line 3)|$");
  EXPECT_TRUE(HasLine(doc, 1, "Child Needs ( X )     |Parental Factors (  )"));
  EXPECT_TRUE(HasLine(doc, 1, "Extraordinary medical needs"));
  EXPECT_TRUE(LineWith(doc, 1, "18. The change").endsWith(QStringLiteral("Change in residential schedules ( X )")));
  EXPECT_TRUE(HasLine(doc, 1, "Other ( X )"));
  EXPECT_TRUE(HasLine(doc, 1, "WSCSS/Summary Report 06-10-04"));

  // An empty box still has its whole underline: the mother's name runs to
  // the full rule's end from where its text would begin.
  const print::TextRun* mother = doc.FindRun(QStringLiteral("Mother's Name:  "));
  const double start = mother->x + mother->width;
  bool found = false;
  for (const print::Item& item : doc.pages[0].items)
    if (const auto* l = std::get_if<print::LineItem>(&item))
      found = found || (std::fabs(l->x1 - start) < 0.5 && l->x2 == 11136 && l->penWidth == 4);
  EXPECT_TRUE(found);

  if (qEnvironmentVariableIsSet("PAX_KEEP_PDF")) print::WritePdf(doc, qEnvironmentVariable("PAX_KEEP_PDF"));
}

// Every line that names both parents, each with its own entry: the father's
// on the father's line or mark, the mother's on the mother's, and the payor
// of the new order and of the previous one each the parent chosen.
TEST_F(OrderSummary, EachParentsEntryPrintsOnThatParentsLine) {
  S("FatherName").SetText(QStringLiteral("John Smith"));
  S("MotherName").SetText(QStringLiteral("Ann Smith"));
  S("FatherFiled").SetValue(1);
  S("ModOrder").SetValue(1);
  S("sum5").SetText(QStringLiteral("$ 4,841"));
  S("sum6").SetText(QStringLiteral("$ 3,652"));
  S("sum10a").SetText(QStringLiteral("$ 712"));
  S("sum10b").SetText(QStringLiteral("$ 523"));
  S("MotherPayor").SetValue(1);
  S("FatherPrev").SetValue(1);
  const print::Document& doc = Report();
  ASSERT_EQ(doc.PageCount(), 1);
  EXPECT_EQ(LineWith(doc, 1, "Father's Name:  "), "Father's Name:  John Smith|Mother's Name:  Ann Smith");
  EXPECT_TRUE(LineWith(doc, 1, "Summary Report Filed By:").endsWith("Father ( X )   Mother (  )   "));
  EXPECT_EQ(LineWith(doc, 1, "5. Father's"), "5. Father's monthly net income (Support Worksheet page 1, Line 3)|$ 4,841");
  EXPECT_EQ(LineWith(doc, 1, "6. Mother's"), "6. Mother's monthly net income (Support Worksheet page 1, Line 3)|$ 3,652");
  EXPECT_TRUE(LineWith(doc, 1, "10. a. Father's").endsWith("|$ 712"));
  EXPECT_TRUE(LineWith(doc, 1, "b. Mother's standard").endsWith("|$ 523"));
  const QString payor = LineWith(doc, 1, "11. Which Parent is Payor?");
  EXPECT_TRUE(payor.contains("Mother ( X")) << payor.toStdString();
  EXPECT_FALSE(payor.contains("Father ( X")) << payor.toStdString();
  const QString previous = LineWith(doc, 1, "16. Which parent paid");
  EXPECT_TRUE(previous.contains("Father ( X")) << previous.toStdString();
  EXPECT_FALSE(previous.contains("Mother ( X")) << previous.toStdString();
}

TEST_F(OrderSummary, DirectPrintDrawsTheSamePageAfterThePrinterDialog) {
  dialogAnswer = std::nullopt;  // Cancel
  VS().StartDoc();
  VS().EndDoc();
  form->PrSR_Click();
  EXPECT_EQ(VS().Doc().PageCount(), 1);
  EXPECT_FALSE(HasLine(VS().Doc(), 1, "WSCSS/Summary Report 06-10-04"));
  dialogAnswer = QString();
  form->PrSR_Click();
  EXPECT_FALSE(VS().Preview);
  EXPECT_TRUE(HasLine(VS().Doc(), 1, "WSCSS/Summary Report 06-10-04"));
  VS().Preview = true;
}

// A deviation reason longer than its line, as a file may hold it, prints
// whole on an attachment page under the report's caption; its line points
// there.
TEST_F(OrderSummary, ReasonsTooLongForTheirLinePrintWholeOnTheAttachment) {
  S("FatherName").SetText(QStringLiteral("John Smith"));
  S("MotherName").SetText(QStringLiteral("Mary Smith"));
  S("CauseNumber").SetText(QStringLiteral("20-3-04567-8"));
  S("County").SetText(QStringLiteral("Pierce"));
  QStringList words;
  for (int k = 0; k < 12; ++k) words << QStringLiteral("the father's travel for the children's visits, part %1").arg(k);
  const QString reason = words.join(QStringLiteral("; "));
  S("ReasonsText").SetText(reason);
  S("ReasonsText2").SetText(QStringLiteral("Extraordinary medical needs"));
  const print::Document& doc = Report();
  ASSERT_EQ(doc.PageCount(), 2);
  const print::TextRun* cell = doc.FindRun(QStringLiteral("the father's travel"));
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->text.endsWith(QStringLiteral("see attachment 1"))) << cell->text.toStdString();
  EXPECT_LE(cell->x + cell->width, 11136 + 0.5);
  EXPECT_TRUE(HasLine(doc, 1, "Extraordinary medical needs"));
  const QString attachment = doc.PageText(2).simplified();
  EXPECT_TRUE(attachment.contains(QStringLiteral("Attachment to Child Support Order Summary Report")));
  EXPECT_TRUE(attachment.contains(QStringLiteral("Father's Name: John Smith Mother's Name: Mary Smith")));
  EXPECT_TRUE(attachment.contains(QStringLiteral("Case Number: 20-3-04567-8 County: Pierce")));
  EXPECT_TRUE(attachment.contains(QStringLiteral("1. (page 1) ") + reason)) << attachment.toStdString();
  EXPECT_TRUE(attachment.contains(QStringLiteral("WSCSS/Summary Report 06-10-04")));
  // Every line of the attachment inside the report's text area, each heading with its first line.
  EXPECT_EQ(pagecheck::ColumnFaults(doc, 2, 2, 1200, 11136, 15840 - 720 - 2 * 180, 1200 + 360), QStringList());
}

// An attachment of several pages: the report and its attachment are one
// document, each page of it saying which page of how many it is, and each
// attachment page whose case it holds. Read back from the PDF.
TEST_F(OrderSummary, TheReportAndItsAttachmentNumberTheirPagesAsOne) {
  S("FatherName").SetText(QStringLiteral("John Smith"));
  S("MotherName").SetText(QStringLiteral("Mary Smith"));
  S("CauseNumber").SetText(QStringLiteral("20-3-04567-8"));
  S("County").SetText(QStringLiteral("Pierce"));
  QStringList words;
  for (int k = 0; k < 400; ++k) words << QStringLiteral("the father's travel for the children's visits, part %1").arg(k);
  S("ReasonsText").SetText(words.join(QStringLiteral("; ")));
  const print::Document& doc = Report();
  const int n = doc.PageCount();
  ASSERT_GE(n, 3);
  const QStringList paper = pdfpages::Read(doc);
  ASSERT_EQ(paper.size(), n);
  for (int p = 1; p <= n; ++p) {
    const QString page = pdfpages::Flat(paper[p - 1]);
    EXPECT_EQ(page.count(QStringLiteral("Page %1 of %2").arg(p).arg(n)), 1) << "page " << p;
    EXPECT_EQ(page.count(QStringLiteral(" of %1").arg(n)), 1) << "page " << p;
    if (p > 1) {
      EXPECT_TRUE(page.contains(QStringLiteral("Father's Name: John Smith Mother's Name: Mary Smith"))) << p;
    }
  }
  EXPECT_TRUE(pagecheck::Faults(doc).isEmpty()) << pagecheck::Faults(doc).join(QLatin1Char('\n')).toStdString();
}

// The report as it reads on paper (the PDF read back): every label of the
// court's summary form once, every figure and text typed into the window on
// its item's line, and the form's identifier once at the foot of each page.
TEST_F(OrderSummary, PaperCarriesEveryLabelOfTheFormAndEveryEntry) {
  const std::pair<const char*, const char*> entries[] = {
      {"FatherName", "John Smith"}, {"MotherName", "Mary Smith"}, {"CauseNumber", "20-3-04567-8"},
      {"County", "Pierce"}, {"DateOfOrder", "11/02/2020"}, {"NumChildren", "3"}, {"Age1", "4"}, {"Age2", "9"},
      {"Age3", "13"}, {"sum5", "$ 4,841"}, {"sum6", "$ 3,127"}, {"ob1", "$ 611"}, {"ob2", "$ 622"}, {"ob3", "$ 633"},
      {"sum8", "$ 212"}, {"sum9a", "$ 301"}, {"sum9b", "$ 302"}, {"sum9c", "$ 303"}, {"sum9dtext", "Tutoring"},
      {"sum9d", "$ 304"}, {"sum9etext", "Camp"}, {"sum9e", "$ 305"}, {"sum10a", "$ 1,011"}, {"sum10b", "$ 1,022"},
      {"sum12", "$ 1,033"}, {"ReasonsText", "Extraordinary medical needs"}, {"ReasonsText2", "Travel for visits"},
      {"sum14c", "$ 144"}, {"sum15", "$ 955"}};
  for (const auto& [box, text] : entries) S(box).SetText(QString::fromUtf8(text));
  const print::Document& doc = Report();
  ASSERT_EQ(doc.PageCount(), 1);
  const QStringList paper = pdfpages::Read(doc, true);
  ASSERT_EQ(paper.size(), 1);
  const QString page = pdfpages::Flat(paper[0]);
  const char* const labels[] = {
      "Child Support Order Summary Report", "Father's Name:", "Mother's Name:", "Case Number:", "County:",
      "Date of Order:", "Summary Report Filed By:", "1. Type of Order (check one):", "Superior Court (",
      "Administrative Law Judge (", "2. Was the order for child support (check one):", "Original Order for Support (",
      "Order Modifying Support (", "3. Number of children of the parties:", "4. List each child's age below:",
      "Complete lines 5-13 using the amounts entered on the child support worksheets signed by the",
      "judge/reviewing officer.", "5. Father's monthly net income (Support Worksheet page 1, Line 3)",
      "6. Mother's monthly net income (Support Worksheet page 1, Line 3)",
      "7. List the basic child support obligation for each child (from Worksheet page 1, line 5, individual amounts)",
      "8. Health Care Expenses (Support Worksheet page 2, Line 8f)",
      "9. Day Care and Special Expenses (Support Worksheet page 2, Line 9)", "a. Day Care Expenses",
      "b. Education Expenses", "c. Long Distance Transportation Expenses",
      "10. a. Father's standard calculation support obligation (Support Worksheet page 3, Line 15b)",
      "b. Mother's standard calculation support obligation (Support Worksheet page 3, Line 15b)",
      "Actual Transfer Payment Ordered and Deviation (if any)", "11. Which Parent is Payor?",
      "12. Transfer Payment Amount Ordered By Court",
      "13. a. If the Court deviated (amount from Line 12 differs from amount on Line 10 for the payor), was the",
      "deviation due to:", "Child Needs (", "Parental Factors (",
      "b. If the Court deviated, what were the reasons stated by the Court for the deviation?",
      "14. a. Was post-secondary education provided for?", "b. If provided for, was a dollar amount ordered?",
      "c. If a dollar amount was ordered, enter Payor's amount",
      "Answer remaining questions only if this was an order modifying support.",
      "15. Total amount of the support transfer payment on the previous order:",
      "16. Which parent paid the transfer payment in the previous order?",
      "17. Was the change in the support transfer payment, if any, phased in?",
      "18. The change in the support order was due to: (check applicable categories) Change in residential schedules (",
      "Change in parent income (", "Age of children (", "Change in support schedule (", "Other ("};
  for (const char* l : labels) EXPECT_GE(page.count(QLatin1String(l)), 1) << l;
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(page.count(QStringLiteral("Child %1:").arg(n)), 1) << n;
    EXPECT_EQ(page.count(QStringLiteral("Child %1 ").arg(n)), 1) << n;  // the obligation's label
  }
  EXPECT_EQ(page.count(QStringLiteral("WSCSS/Summary Report 06-10-04")), 1);
  // Each entry on its item's line, read from the page's own lines.
  QStringList lines = paper[0].split(QLatin1Char('\n'));
  for (QString& l : lines) l = l.simplified();
  auto lineOf = [&](const QString& label) {
    for (const QString& l : lines)
      if (l.contains(label)) return l;
    return QString();
  };
  const std::pair<const char*, const char*> onLine[] = {
      {"Father's Name:", "John Smith"}, {"Mother's Name:", "Mary Smith"}, {"Case Number:", "20-3-04567-8"},
      {"County:", "Pierce"}, {"Date of Order:", "11/02/2020"}, {"3. Number of children", "3"},
      {"Child 1:", "Child 1: 4 Child 2: 9 Child 3: 13"}, {"5. Father's monthly", "$ 4,841"},
      {"6. Mother's monthly", "$ 3,127"}, {"Child 1 $", "Child 1 $ 611 Child 2 $ 622 Child 3 $ 633"},
      {"8. Health Care", "$ 212"}, {"a. Day Care Expenses", "$ 301"}, {"b. Education Expenses", "$ 302"},
      {"c. Long Distance", "$ 303"}, {"d. Other", "d. Other Tutoring $ 304"}, {"e. Other", "e. Other Camp $ 305"},
      {"10. a. Father's", "$ 1,011"}, {"b. Mother's standard", "$ 1,022"}, {"12. Transfer Payment", "$ 1,033"},
      {"Extraordinary medical needs", "Extraordinary medical needs"}, {"Travel for visits", "Travel for visits"},
      {"c. If a dollar amount", "$ 144"}, {"15. Total amount", "$ 955"}};
  for (const auto& [label, entry] : onLine)
    EXPECT_TRUE(lineOf(QLatin1String(label)).contains(QLatin1String(entry))) << label << ": " << lineOf(QLatin1String(label)).toStdString();
}

}  // namespace
