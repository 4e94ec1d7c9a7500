// The worksheet synopses: what each command prepares, the pages they draw for
// every custody method, their refusals, and the case, windows and results
// left exactly as they were.
#include <algorithm>
#include <cmath>
#include <functional>

#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CaseEntry.h"
#include "DocLines.h"
#include "PageCheck.h"
#include "PdfPages.h"
#include "PrintToFile.h"
#include "../worksheet/WorksheetFixture.h"
#include "income/IncomeWindows.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
#include "case/CaseState.h"
#include "reports/CSReport.h"
#include "reports/Synopsis.h"
#include "shell/SettingNames.h"
#include "shell/Startup.h"
#include "support/ChildSupport.h"
#include "calculators/Form16.h"

namespace {

class Synopsis : public WorksheetFixture, protected CaseEntry {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    OpenCaseWindows();
    express->Show();
    TwoChildrenInCustody("FParentOption");
    NoChildExpenses();
    X("ClaimHeadHouse").SetValue(1);
    X("PayerSingle").SetValue(1);
    // The worksheet: Parent 1 (the left name box) earns 6000 a month, Parent 2 3000.
    Put("NameFather", "John Smith");
    Put("NameMother", "Mary Jones");
    Put("County", "King");
    Put("CaseNumber", "20-3-01234-5");
    Children({{"Ann", "9"}, {"Bob", "4"}, {"Cy", "12"}});
    NetsOf4841And2620();
    main->AssignWSVars();
    main->CalculateWS();
    messages.clear();
  }

  // The express window on split custody with the worksheet's three children.
  // The shared synopsis of five children, one of whose names no page holds
  // and four `others`; `ownPages` pages come before its attachment.
  void NameNoPageHolds(int ownPages, const QStringList& others);

  void ThreeChildrenSplit() {
    X("SplitOption").SetValue(1);
    X("NumChild").SetText(QStringLiteral("3"));
    X("MinChild").SetText(QStringLiteral("3"));
    X("Child", 0).SetText(QStringLiteral("4"));
    X("Child", 1).SetText(QStringLiteral("9"));
    X("Child", 2).SetText(QStringLiteral("12"));
  }
  // What every method's synopsis asks: the claimant's share of the time
  // (.400, 146 nights), and the three children split, the claimant keeping
  // the youngest.
  void EntriesForEveryMethod() {
    X("PercentOfTimeValue").SetText(QStringLiteral(".400"));
    X("ClaimDays").SetText(QStringLiteral("146"));
    ThreeChildrenSplit();
    X("ClaimChild", 0).SetValue(1);
    X("OtherChild", 1).SetValue(1);
    X("OtherChild", 2).SetValue(1);
  }
  // The claimant's income window: one more child, aged 3, at home.
  static IncomeWindow& ClaimantHasAChildAtHome() {
    IncomeWindow& claimant = Forms::Get<Form13>();
    claimant.Box("SecFamCheck").SetValue(1);
    claimant.Box("NumOther").SetText(QStringLiteral("1"));
    claimant.Box("NumOtherNot").SetText(QStringLiteral("0"));
    claimant.C(claimant.BoxName("OtherChildAge"), 0).SetText(QStringLiteral("3"));
    return claimant;
  }
  const print::Document& Doc() { return VS().Doc(); }
  // The deviations page of a two-page synopsis of the fixture's case read
  // as lines under its caption (whose case it is) and above its number.
  QStringList DeviationsPageBody() {
    QStringList lines = DocLines(Doc(), 2);
    const QStringList furniture = {QStringLiteral("Parent 1: John Smith     Parent 2: Mary Jones"),
                                   QStringLiteral("County: King     Superior Court Case Number: 20-3-01234-5"),
                                   QStringLiteral("Page 2 of 2")};
    EXPECT_EQ(lines.mid(0, 2) << lines.mid(lines.size() - 1), furniture);
    return lines.mid(2, lines.size() - 3);
  }
  // The express window's custody the synopsis of `command` describes, chosen
  // as the user chooses it, then the command run (Run).
  void RunOnItsCustody(void (Form9::*command)()) {
    X(command == &Form9::PreviewCustodial_Click ? "CustodialOption"
      : command == &Form9::PreviewSplit_Click   ? "SplitOption"
                                                : "SharedOption")
        .SetValue(1);
    Run(command);
  }
  // Runs a synopsis command and checks that it left everything as it found it.
  void Run(void (Form9::*command)()) {
    // Called through std::invoke on a copy of the pointer: the sanitizer build
    // of the compiler miscompiles the member-pointer call on the fixture here.
    Form9* const worksheet = ws;
    const QByteArray saved = SavedCase();
    ASSERT_FALSE(saved.isEmpty());
    const CaseState before = CaseState::Capture();
    std::invoke(command, worksheet);
    const QStringList changed = CaseState::Differences(before, CaseState::Capture());
    EXPECT_TRUE(changed.isEmpty()) << changed.join(QStringLiteral(", ")).toStdString();
    // Checked apart from that list: the case the user would save.
    EXPECT_EQ(SavedCase(), saved);
    if (qEnvironmentVariableIsSet("PAX_DUMP"))
      for (int p = 1; p <= Doc().PageCount(); ++p)
        for (const QString& l : DocLines(Doc(), p)) fprintf(stderr, "%d[%s]\n", p, qPrintable(l));
    if (qEnvironmentVariableIsSet("PAX_KEEP_PDF") && Doc().PageCount() > 0)
      print::WritePdf(Doc(), qEnvironmentVariable("PAX_KEEP_PDF"));
    if (qEnvironmentVariableIsSet("PAX_DUMP"))
      for (const auto& m : messages) fprintf(stderr, "MSG %s\n", qPrintable(m.text));
  }
};

TEST_F(Synopsis, CustodialPageHeadingAndWorksheetLines) {
  Run(&Form9::PreviewCustodial_Click);
  EXPECT_EQ(PreviewKind, "Syn");
  EXPECT_TRUE(messages.empty());
  const print::Document& doc = Doc();
  ASSERT_EQ(doc.PageCount(), 1);
  const print::TextRun* title = doc.FindRun(QStringLiteral("Washington State Child Support Schedule"));
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->y, 1160);
  EXPECT_NEAR(title->x + title->width / 2, 12240 / 2.0, 1);
  const print::TextRun* sub = doc.FindRun(QStringLiteral("WorkSheet Synopsis"));
  EXPECT_TRUE(sub->font.bold && sub->font.italic);
  EXPECT_NEAR(sub->x + sub->width / 2, 12240 / 2.0, 1);
  // Parent 1 is the worksheet's first column: the left name box.
  EXPECT_EQ(LineWith(doc, 1, "Parent 1  "), "Parent 1  John Smith|Parent 2  Mary Jones");
  EXPECT_EQ(LineWith(doc, 1, "County  "), "County  King|Superior Court Case Number  20-3-01234-5");
  EXPECT_TRUE(HasLine(doc, 1, "Bob  4|Ann  9|Cy  12"));
  const print::TextRun* label = doc.FindRun(QStringLiteral("Children and Ages: "));
  // The names stand on their label's line.
  EXPECT_DOUBLE_EQ(doc.FindRun(QStringLiteral("Ann"))->y, label->y);

  EXPECT_EQ(LineWith(doc, 1, "Monthly Net Incomes"), "Monthly Net Incomes  (Line 3 of CSW)");
  EXPECT_TRUE(HasLine(doc, 1, "USING THE 2019 ECONOMIC TABLE"));
  EXPECT_FALSE(HasLine(doc, 1, "**EXTRAPOLATED**"));
  EXPECT_EQ(LineWith(doc, 1, "Standard Calculation/Transfer Payment"),
            "Standard Calculation/Transfer Payment  (Line 17 of CSW)");
  EXPECT_TRUE(HasLine(doc, 1, "Combined Monthly Net Income Does Not Exceed $12,000."));
  EXPECT_FALSE(HasLine(doc, 1, "Custody Adjustment"));
  // The amounts are the worksheet's, formatted.
  EXPECT_TRUE(HasLine(doc, 1,
                      Format(WSVars.a3f, QStringLiteral("$ ###,##0")) + QLatin1Char('|') +
                          Format(WSVars.a3m, QStringLiteral("$ ###,##0"))));
  EXPECT_TRUE(HasLine(doc, 1, ws->C(QStringLiteral("CSupport"), 0).Text()));
}

// Every worksheet line of the synopsis with a different figure for each
// parent: Parent 1's amount in the Parent 1 column (7852 twips), Parent 2's on
// the same row in the Parent 2 column (9439 twips).
TEST_F(Synopsis, EachParentsWorksheetFigureStandsInThatParentsColumn) {
  // Expenses and credits that differ between the parents, so that lines 14
  // and 16d differ too.
  Put("a8f", "$ 300");
  Put("b8m", "$ 120");
  Put("a14f", "$ 100");
  Put("b14m", "$ 40");
  main->AssignWSVars();
  main->CalculateWS();
  const WorksheetVars v = WSVars;  // what the synopsis's own recalculation gives
  Run(&Form9::PreviewCustodial_Click);
  const print::Document& doc = Doc();
  ASSERT_GE(doc.PageCount(), 1);
  struct Line {
    const char* tag;
    const WSField* one;
    const WSField* two;
    const char* pattern;
  };
  const Line kLines[] = {{"3", &v.a3f, &v.a3m, "$ ###,##0"},         {"6", &v.a6f, &v.a6m, ".##0"},
                         {"7", &v.a7f, &v.a7m, "$ ###,##0"},         {"9", &v.a9NEWf, &v.a9NEWm, "$ ###,##0"},
                         {"14", &v.a12f, &v.a12m, "$ ###,##0"},      {"16d", &v.d14f, &v.d14m, "$ ###,##0"},
                         {"17", &v.a17NEWf, &v.a17NEWm, "$ ###,##0"}, {"18", &v.a18NEWf, &v.a18NEWm, "$ ###,##0"},
                         {"19", &v.a19NEWf, &v.a19NEWm, "$ ###,##0"}};
  for (const Line& l : kLines) {
    SCOPED_TRACE(l.tag);
    ASSERT_TRUE(l.one->has_value() && l.two->has_value());
    const QString one = Format(**l.one, QLatin1String(l.pattern));
    const QString two = Format(**l.two, QLatin1String(l.pattern));
    ASSERT_NE(one, two);  // otherwise a swap would pass unseen
    const print::TextRun* a = nullptr;
    for (const print::TextRun* r : doc.Texts(1))
      if (r->text == one && std::fabs(r->x - 7852) < 1) a = r;
    ASSERT_NE(a, nullptr) << one.toStdString();
    bool found = false;
    for (const print::TextRun* r : doc.Texts(1))
      found = found || (r->text == two && std::fabs(r->x - 9439) < 1 && std::fabs(r->y - a->y) < 1);
    EXPECT_TRUE(found) << two.toStdString();
  }
}

TEST_F(Synopsis, ArveyAdjustmentKeepsTheCaseSplitCounts) {
  // The claimant keeps the youngest child, the other party the two older.
  ThreeChildrenSplit();
  X("ClaimChild", 0).SetValue(1);
  X("OtherChild", 1).SetValue(1);
  X("OtherChild", 2).SetValue(1);
  ASSERT_EQ(X("ClaimantPossessionSplit").Text(), "1");
  ASSERT_EQ(X("OtherPossessionSplit").Text(), "2");
  messages.clear();
  Run(&Form9::PreviewSplit_Click);
  const print::Document& doc = Doc();
  ASSERT_EQ(doc.PageCount(), 1);
  EXPECT_DOUBLE_EQ(doc.FindRun(QStringLiteral("Washington State Child Support Schedule"))->y, 720);
  EXPECT_TRUE(HasLine(doc, 1, "Split Custody Adjustment Using The Arvey Formula|Parent 1|Parent 2"));
  // The claimant is Parent 1 with one child; Parent 1's obligation is
  // weighed by Parent 2's two children.
  EXPECT_TRUE(HasLine(doc, 1, "Parent 1 Provides The Primary Residence For |1 Child(ren)"));
  EXPECT_TRUE(HasLine(doc, 1, "Parent 2 Provides The Primary Residence For |2 Child(ren)"));
  // Nets 6000 - 700 - 459 = 4841 and 3000 - 150 - 230 = 2620, combined 7461:
  // the 7500 row, 740 for each of three children, 2220. Line 17 is line 7
  // (no limitation, no expenses): 2220 x 4841 / 7461 = 1440.40 and
  // 2220 x 2620 / 7461 = 779.60. Two thirds of the first, 960.27, less one
  // third of the second, 259.87: Parent 1 pays 700.40.
  EXPECT_EQ(LineWith(doc, 1, " Is Parent 1's Net Support Obligation"),
            "2/3 Of $1440 Is Parent 1's Net Support Obligation|$960");
  EXPECT_EQ(LineWith(doc, 1, " Is Parent 2's Net Support Obligation"),
            "1/3 Of $780 Is Parent 2's Net Support Obligation|$260");
  EXPECT_EQ(LineWith(doc, 1, "Transfers The Difference: "),
            "Parent 1 Transfers The Difference: $700 Per Month To Parent 2");
}

// The children's names in the synopsis box print whole: names of 22 letters
// share the line by need, a name longer than the line goes on below it.
TEST_F(Synopsis, ChildrensNamesPrintWholeInTheBox) {
  ThreeChildrenSplit();
  X("ClaimChild", 0).SetValue(1);
  X("OtherChild", 1).SetValue(1);
  X("OtherChild", 2).SetValue(1);
  const QString longest = QStringLiteral(
      "Cyrus Bartholomew Maximilian Alexander Fairweather-Worthington of the House of Quill and Morrow");
  const std::vector<std::vector<QString>> families = {
      {QStringLiteral("Annabelle Worthington"), QStringLiteral("Maximilian Fairweather"), QStringLiteral("Cy")},
      {QStringLiteral("Ann"), QStringLiteral("Bob"), longest},
  };
  for (const auto& names : families) {
    for (int k = 0; k < 3; ++k) Put("ChildText", names[k], k);
    messages.clear();
    Run(&Form9::PreviewSplit_Click);
    ASSERT_EQ(Doc().PageCount(), 1);
    const QString page = Doc().PageText(1);
    EXPECT_FALSE(page.contains(QChar(0x2026)));
    QString flat = page;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    flat = flat.simplified();
    const char* ages[] = {"4", "9", "12"};  // as the recalculation takes them from the express window
    for (int k = 0; k < 3; ++k)
      EXPECT_TRUE(flat.contains(names[k] + QStringLiteral(" ") + QLatin1String(ages[k]))) << names[k].toStdString();
    const QStringList faults = pagecheck::Faults(Doc());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
  // Names of 22 letters stand whole at the box's size.
  Put("ChildText", QStringLiteral("Annabelle Worthington"), 0);
  Put("ChildText", QStringLiteral("Maximilian Fairweather"), 1);
  Run(&Form9::PreviewSplit_Click);
  for (const char* n : {"Annabelle Worthington", "Maximilian Fairweather"}) {
    const print::TextRun* r = Doc().FindRun(QLatin1String(n));
    ASSERT_NE(r, nullptr) << n;
    EXPECT_EQ(r->text, QLatin1String(n));
    EXPECT_EQ(r->font.size, 10);
  }
}

TEST_F(Synopsis, RefusedEntriesLeaveNoPagesAndNothingChanged) {
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"0", "2", "For an Arvey Split Family Calculation"},
      {"6", "1", "For an Arvey Split Family Calculation"},
      {"abc", "1", "For an Arvey Split Family Calculation"},
  };
  ThreeChildrenSplit();
  for (const auto& [claimCount, otherCount, message] : rows) {
    messages.clear();
    X("ClaimantPossessionSplit").SetText(QString::fromLatin1(claimCount));
    X("OtherPossessionSplit").SetText(QString::fromLatin1(otherCount));
    Run(&Form9::PreviewSplit_Click);
    ASSERT_FALSE(messages.empty()) << claimCount;
    EXPECT_TRUE(messages.back().text.startsWith(QLatin1String(message)));
    EXPECT_EQ(messages.back().title, "Entry Error");
  }
  // Counts that do not add up to the worksheet's children: refused before
  // any preview opens.
  messages.clear();
  X("ClaimChild", 0).SetValue(1);
  X("OtherChild", 1).SetValue(1);
  ASSERT_EQ(X("OtherPossessionSplit").Text(), "1");
  messages.clear();
  VS().KillDoc();
  Run(&Form9::PreviewSplit_Click);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().text.startsWith(
      QStringLiteral("The Number Of Children In Each Parent's Possession Does Not Equal")));
  EXPECT_EQ(Doc().PageCount(), 0);
  EXPECT_FALSE(PreviewOpen());

  messages.clear();
  X("SharedOption").SetValue(1);
  X("PercentOfTimeValue").SetText(QString());
  Run(&Form9::PreviewSharedSum_Click);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().text.startsWith(QStringLiteral("For A Shared Calculation, Please Enter")));
}

TEST_F(Synopsis, SharedAdjustmentWeighsEachObligationByTheOtherParentsTime) {
  X("SharedOption").SetValue(1);
  X("PercentOfTimeValue").SetText(QStringLiteral(".400"));
  X("ClaimDays").SetText(QStringLiteral("146"));
  Run(&Form9::PreviewSharedSum_Click);
  const print::Document& doc = Doc();
  ASSERT_EQ(doc.PageCount(), 1);
  EXPECT_TRUE(HasLine(doc, 1, "Shared Custody Adjustment: Sum Of Days Formula|Parent 1|Parent 2"));
  EXPECT_TRUE(HasLine(doc, 1, "Number Of Overnights At Parent 1's Residence|146.0"));
  EXPECT_TRUE(HasLine(doc, 1, "Number Of Overnights At Parent 2's Residence|219.0"));
  const QString p1 = LineWith(doc, 1, " Is Parent 1's Net Support Obligation");
  EXPECT_TRUE(p1.startsWith(QStringLiteral(".600 Of "))) << p1.toStdString();
  const double d = *WSVars.a17NEWf * 0.6 - *WSVars.a17NEWm * 0.4;
  EXPECT_TRUE(HasLine(doc, 1, QStringLiteral("Parent %1 Transfers The Difference: %2 Per Month To Parent %3")
                                  .arg(d > 0 ? 1 : 2)
                                  .arg(Format(std::fabs(d), QStringLiteral("$######0")))
                                  .arg(d > 0 ? 2 : 1)));

  // The claimant as Parent 2: its 146 nights are Parent 2's.
  X("MParentOption").SetValue(1);
  Run(&Form9::PreviewSharedColorado_Click);
  EXPECT_TRUE(HasLine(Doc(), 1, "Number Of Overnights At Parent 2's Residence|146.0"));
  EXPECT_TRUE(HasLine(Doc(), 1, "Sum Of Days Using 1.5 Times Basic Obligation|Parent 1|Parent 2"));
  const QString colorado = LineWith(Doc(), 1, " Is Parent 1's Net Support Obligation");
  // Line 17 and half of line 9, as the worksheet prints them: $1,440 and
  // $720.
  EXPECT_TRUE(colorado.startsWith(QStringLiteral(".400 Of $2160 Is"))) << colorado.toStdString();
}

// A shared case states one transfer on every paper. Parent 1 (the
// claimant) nets 6000 - 700 - 459 = 4841 a month, Parent 2 3000 - 150 - 230
// = 2620: combined 7461, the 7500 row, 740 for each of the three children,
// 2220. Line 17 is line 9 (no limitation, expenses or credits): 2220 x
// 4841 / 7461 = 1440.43, printed $1,440, and 2220 x 2620 / 7461 = 779.57,
// printed $780. The claimant has 165 nights, Parent 2 200.
// Sum of days: Parent 1's obligation weighs 200 / 365 = .548: $1440 x .548
// = 789.04, $789; Parent 2's 165 / 365 = .452: $780 x .452 = 352.60, $353.
// Parent 1 transfers 436.44, $436. (The unrounded 1440.43 and 779.57 gave
// 789.28 - 352.41 = 436.86, "$437", and "$352" for .452 of $780.)
// Sum of days squared: 200 x 200 / (165 x 165 + 200 x 200) = 40000 / 67225
// = .595 of $1440 = 856.82, $857; 27225 / 67225 = .405 of $780 = 315.89,
// $316; the transfer 540.94, $541.
// 1.5 times the basic obligation: line 17 and half of line 9, 1440 + 720 =
// $2160 and 780 + 390 = $1170; .548 of $2160 = 1183.56, $1184; .452 of
// $1170 = 528.90, $529; the transfer 654.66, $655.
// The child support computation of the case weighs the same whole-dollar
// obligations, 1440 and 780: (165 x 780 - 200 x 1440) / 365 = -436.44 for
// the sum of days, the claimant paying; its report says so.
TEST_F(Synopsis, SharedSynopsisStatesTheTransferTheComputationStates) {
  X("SharedOption").SetValue(1);
  X("PercentOfTimeValue").SetText(QStringLiteral(".452"));
  X("ClaimDays").SetText(QStringLiteral("165"));
  struct Row {
    void (Form9::*command)();
    const char* method;
    const char* one;
    const char* two;
    const char* transfer;
  };
  const Row rows[] = {
      {&Form9::PreviewSharedSum_Click, "SumDays", ".548 Of $1440 Is Parent 1's Net Support Obligation|$789",
       ".452 Of $780 Is Parent 2's Net Support Obligation|$353", "$436"},
      {&Form9::PreviewSharedSquared_Click, "SquaredDays", ".595 Of $1440 Is Parent 1's Net Support Obligation|$857",
       ".405 Of $780 Is Parent 2's Net Support Obligation|$316", "$541"},
      {&Form9::PreviewSharedColorado_Click, "SumDaysColorado",
       ".548 Of $2160 Is Parent 1's Net Support Obligation|$1184",
       ".452 Of $1170 Is Parent 2's Net Support Obligation|$529", "$655"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.method);
    messages.clear();
    Run(r.command);
    ASSERT_TRUE(messages.empty());
    ASSERT_EQ(Doc().PageCount(), 1);
    EXPECT_EQ(LineWith(Doc(), 1, " Is Parent 1's Net Support Obligation"), QLatin1String(r.one));
    EXPECT_EQ(LineWith(Doc(), 1, " Is Parent 2's Net Support Obligation"), QLatin1String(r.two));
    const QStringList paper = pdfpages::Read(Doc());
    ASSERT_EQ(paper.size(), 1);
    EXPECT_EQ(pdfpages::Flat(paper[0]).count(QStringLiteral("Parent 1 Transfers The Difference: ") +
                                             QLatin1String(r.transfer) + QStringLiteral(" Per Month To Parent 2")),
              1)
        << pdfpages::Flat(paper[0]).right(200).toStdString();
  }
  // The computation's own figure, and its report, for the same case: the
  // parenting time window's 165 nights for each child with the claimant.
  X("SharedOption").SetValue(1);
  for (int row = 0; row < 3; ++row)
    Forms::Get<Form16>().C(QStringLiteral("ClaimDays"), row).SetText(QStringLiteral("165"));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.method);
    for (const char* method : {"SumDays", "SquaredDays", "SumDaysColorado"})
      X(method).SetChecked(qstrcmp(method, r.method) == 0);
    ASSERT_TRUE(RecalcForSynopsis());
    VSPrinter vs;
    vs.StartDoc();
    PrintCSReport(vs);
    vs.EndDoc();
    QString report;
    for (const QString& page : pdfpages::Read(vs.Doc())) report += pdfpages::Flat(page) + QLatin1Char(' ');
    EXPECT_TRUE(report.contains(QStringLiteral("Child Support Is -") + QLatin1String(r.transfer) +
                                QStringLiteral(" Per Month. Payable By Claimant.")))
        << report.toStdString();
  }
}

// The overnights weigh as the parenting-time window works them out, not as
// the express window's box shows them. Parent 1 pays 626 of health
// insurance: line 14 is 626 x 4841 / 7461 = 406.17, $406, and 626 x 2620 /
// 7461 = 219.83, $220; line 17 1440 + 406 - 626 = $1,220 and 780 + 220 =
// $1,000. The claimant has the three children 150, 160 and 157 nights, on
// average 467 / 3 = 155.667 nights, the box shows 155.7:
// Parent 2's $1,000 weighs 155.667 / 365 = .42648, 426.48, $426 (by 155.7,
// 426.58, $427); Parent 1's $1,220 weighs .57352, 699.69, $700. Parent 1
// transfers $274.
TEST_F(Synopsis, SharedSynopsisWeighsTheNightsAsComputedNotAsTheBoxShowsThem) {
  X("SharedOption").SetValue(1);
  Put("a8f", "$ 626");
  main->AssignWSVars();
  main->CalculateWS();
  ASSERT_EQ(WSVars.a17NEWf, 1220.0);
  ASSERT_EQ(WSVars.a17NEWm, 1000.0);
  const char* const nights[] = {"150", "160", "157"};
  for (int row = 0; row < 3; ++row)
    Forms::Get<Form16>().C(QStringLiteral("ClaimDays"), row).SetText(QLatin1String(nights[row]));
  X("ClaimDays").SetText(QStringLiteral("155.7"));
  X("PercentOfTimeValue").SetText(QStringLiteral(".427"));
  messages.clear();
  Run(&Form9::PreviewSharedSum_Click);
  ASSERT_TRUE(messages.empty());
  EXPECT_EQ(LineWith(Doc(), 1, " Is Parent 2's Net Support Obligation"),
            QLatin1String(".426 Of $1000 Is Parent 2's Net Support Obligation|$426"));
  EXPECT_EQ(LineWith(Doc(), 1, " Is Parent 1's Net Support Obligation"),
            QLatin1String(".574 Of $1220 Is Parent 1's Net Support Obligation|$700"));
  const QStringList paper = pdfpages::Read(Doc());
  ASSERT_FALSE(paper.isEmpty());
  EXPECT_TRUE(pdfpages::Flat(paper[0]).contains(
      QStringLiteral("Parent 1 Transfers The Difference: $274 Per Month To Parent 2")));
}

// A shared case saved and opened again prints the synopsis it printed:
// both pages weigh by the overnights the parenting-time window holds for
// each child, though only the child support request (or that window's
// close) had worked them out before the save. The claimant (Parent 1) has
// the three children 220, 111 and 198 nights, on average 529 / 3 = 176.333
// (the express window shows 176.3), the other party 188.667; the claimant
// has a child of 3 at home.
//
// Page 1, 1.5 times the basic obligation: Parent 1's 1,440 raised to 2,160
// weighs 188.667 / 365 = .51689, 1,116.49, $1,116 (by 176.3, 1,116.69,
// $1,117); Parent 2's 1,170 weighs .48311, 565.23, $565: $551.
// Page 2, the sum of days with the whole family deviation: four children
// at the 7,500 row, 620 each, so the case's three take 1,860 of 2,220;
// Parent 1's share of the 360 lost is 360 x 4841 / 7461 = 233.58, $234 (a
// share, in whole dollars where it is formed), and its obligation 1,440 -
// 234 = 1,206 weighs .51689, 623.38, $623; Parent 2's 780 weighs .48311,
// 376.82, $377: Parent 1 pays $246.
TEST_F(Synopsis, ASharedSynopsisOfACaseOpenedAgainWeighsTheNightsItWeighedBefore) {
  X("SharedOption").SetValue(1);
  X("NumChild").SetText(QStringLiteral("3"));
  X("MinChild").SetText(QStringLiteral("3"));
  for (int i = 0; i < 3; ++i) X("Child", i).SetText(QLatin1String(i == 0 ? "4" : i == 1 ? "9" : "12"));
  ClaimantHasAChildAtHome();
  // The nights typed on the parenting-time window, as the user enters them
  // (the window is modal: its rows are typed while it is up).
  QTimer::singleShot(0, [] {
    Form16& time = Forms::Get<Form16>();
    QApplication::processEvents();
    const char* const nights[] = {"220", "111", "198"};
    for (int row = 0; row < 3; ++row) {
      QLineEdit* box = qobject_cast<QLineEdit*>(time.C(QStringLiteral("ClaimDays"), row).widget());
      if (!box) continue;
      box->clear();
      QTest::keyClicks(box, QLatin1String(nights[row]));
    }
    time.close();
  });
  X("SharedCalc").RunClick();
  ASSERT_FALSE(Forms::Get<Form16>().isVisible());
  ASSERT_EQ(X("ClaimDays").Text(), QStringLiteral("176.3"));
  messages.clear();

  struct Printed {
    void (Form9::*command)();
    QStringList page1, page2;
  };
  std::vector<Printed> papers = {{&Form9::PreviewSharedColorado_Click, {}, {}},
                                 {&Form9::PreviewSharedSum_Click, {}, {}},
                                 {&Form9::PreviewSharedSquared_Click, {}, {}}};
  auto print = [&](Printed& paper) {
    Run(paper.command);
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    ASSERT_EQ(Doc().PageCount(), 2);
    if (paper.command == &Form9::PreviewSharedColorado_Click) {
      EXPECT_EQ(LineWith(Doc(), 1, " Is Parent 1's Net Support Obligation"),
                QLatin1String(".517 Of $2160 Is Parent 1's Net Support Obligation|$1116"));
      EXPECT_EQ(LineWith(Doc(), 1, " Is Parent 2's Net Support Obligation"),
                QLatin1String(".483 Of $1170 Is Parent 2's Net Support Obligation|$565"));
    }
    const QStringList pages = pdfpages::Read(Doc());
    ASSERT_EQ(pages.size(), 2);
    paper.page1 = pages[0].split(QLatin1Char('\n'));
    paper.page2 = pages[1].split(QLatin1Char('\n'));
  };
  for (Printed& paper : papers) print(paper);
  const QString colorado = pdfpages::Flat(papers[0].page1.join(QLatin1Char('\n')));
  EXPECT_TRUE(colorado.contains(QStringLiteral("Parent 1 Transfers The Difference: $551 Per Month To Parent 2")))
      << colorado.toStdString();
  const QString sum = pdfpages::Flat(papers[1].page2.join(QLatin1Char('\n')));
  EXPECT_TRUE(sum.contains(QStringLiteral("Child Support Is $246 Per Month. Payable By Parent 1.")))
      << sum.toStdString();

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("shared.ZPK"));
  ASSERT_TRUE(express->SaveData(file));
  // Opened as in a new copy of the program, whose globals are as it starts.
  ResetCase();
  ASSERT_TRUE(express->OpenData(file, true));
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  for (const Printed& before : papers) {
    Printed after{before.command, {}, {}};
    print(after);
    EXPECT_EQ(after.page1, before.page1);
    EXPECT_EQ(after.page2, before.page2);
  }
}

TEST_F(Synopsis, SecondFamilyPageIsComputedAndTheCaseComesBack) {
  // An earlier request left results, a maintenance and the express boxes.
  MaintenanceMonthly = 900;
  CSResults.ChildSupportAmount = 1234;
  claim->C(QStringLiteral("ClaimSecFamCheck")).SetValue(1);
  messages.clear();
  Run(&Form9::PreviewCustodial_Click);
  EXPECT_EQ(CSResults.ChildSupportAmount, 1234);
  EXPECT_EQ(MaintenanceMonthly, 900);
  const print::Document& doc = Doc();
  ASSERT_EQ(doc.PageCount(), 2);
  // The page starts at the synopsis's page top with its caption, the
  // heading under it.
  const print::TextRun* caption = doc.FindRun(QStringLiteral("Parent 1: John Smith"));
  const print::TextRun* heading = doc.FindRun(QStringLiteral("Suggested Deviations For Children"));
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(heading, nullptr);
  EXPECT_DOUBLE_EQ(caption->y, 1160);
  EXPECT_GT(heading->y, caption->y + 2 * caption->height);
  // The claimant (Parent 1) has the custody; the other party pays its share,
  // 2220 x 2620 / 7461 = 779.59. Its own household has no second family, so
  // there is no deviation.
  EXPECT_EQ(DeviationsPageBody(), (QStringList{"Suggested Deviations For Children From Other Relationships",
                                           "Child Support Is $780 Per Month.  Payable By Parent 2.",
                                           " ($780 Minus A Whole Family Deviation Of $0)"}));
}

TEST_F(Synopsis, ANonCustodialPayersDeviationIsTakenFromItsObligation) {
  // The claimant (Parent 1) pays, and has one more child, aged 3, at home.
  X("NonCustodialOption").SetValue(1);
  ClaimantHasAChildAtHome();
  messages.clear();
  Run(&Form9::PreviewCustodial_Click);
  EXPECT_TRUE(messages.empty());
  const print::Document& doc = Doc();
  ASSERT_EQ(doc.PageCount(), 2);
  // Parent 1's obligation 2220 x 4841 / 7461 = 1440.42. Whole family: four
  // children at the 7500 row, 620 each, so the case's three get 1860 of the
  // 2220; Parent 1's share of the 360 lost is 360 x 4841 / 7461 = 233.58, and
  // it pays 1440 - 233.58 = 1206.42.
  EXPECT_EQ(DeviationsPageBody(), (QStringList{"Suggested Deviations For Children From Other Relationships",
                                           "Child Support Is $1,206 Per Month.  Payable By Parent 1.",
                                           " ($1440 Minus A Whole Family Deviation Of $234)"}));
}

TEST_F(Synopsis, ARecalculationTheEntryCheckRefusesAbandonsTheSynopsis) {
  claim->C(QStringLiteral("ClaimSecFamCheck")).SetValue(1);
  X("NumChild").SetText(QStringLiteral("99999"));
  bool closed = false;
  RegisterPreviewReturn(QStringLiteral("Syn"), [&closed] { closed = true; });
  messages.clear();
  VS().KillDoc();
  Run(&Form9::PreviewCustodial_Click);
  RegisterPreviewReturn(QStringLiteral("Syn"), nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Please ReEnter Number Of Children Born During Marriage");
  // Refused before any preview opened: no page of the previous
  // computation's results, no preview behind the message.
  EXPECT_EQ(Doc().PageCount(), 0);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(PreviewOpen());
  // The page's own recalculation refuses such a case the same way, and
  // computes nothing.
  messages.clear();
  CSResults.ChildSupportAmount = 1234;
  EXPECT_FALSE(RecalcForSynopsis());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Please ReEnter Number Of Children Born During Marriage");
  EXPECT_EQ(CSResults.ChildSupportAmount, 1234);
}

// The preview covers the main window's toolbars, and the shared and split
// synopses also put away the worksheet; a synopsis refused before its
// preview leaves both where they were.
TEST_F(Synopsis, EachSynopsisHidesWhatItsPreviewCovers) {
  EntriesForEveryMethod();
  X("CustodialOption").SetValue(1);
  Control& toolbar = main->C(QStringLiteral("Picture1"));
  const auto showSheet = [&] {
    if (Forms::Loaded<FormVS>()) Forms::Unload<FormVS>();
    main->Show();
    ws->Show();
    main->ShowToolbar(MDIForm1::Toolbar::Worksheet);
  };
  for (const auto& [command, sheetStays] : {std::pair{&Form9::PreviewCustodial_Click, true},
                                           std::pair{&Form9::PreviewSharedSum_Click, false},
                                           std::pair{&Form9::PreviewSplit_Click, false}}) {
    showSheet();
    messages.clear();
    RunOnItsCustody(command);
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    ASSERT_TRUE(PreviewOpen());
    EXPECT_FALSE(toolbar.Visible());
    EXPECT_EQ(ws->isVisible(), sheetStays);
  }
  // Refused by the page of deviations' check: nothing hidden, no preview.
  showSheet();
  claim->C(QStringLiteral("ClaimSecFamCheck")).SetValue(1);
  X("NumChild").SetText(QStringLiteral("99999"));
  messages.clear();
  RunOnItsCustody(&Form9::PreviewSharedSum_Click);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(PreviewOpen());
  EXPECT_TRUE(toolbar.Visible());
  EXPECT_TRUE(ws->isVisible());
}

// Fault mended: the custodial synopsis of a shared case whose other party
// pays day care for a child living with it more than half the year opened
// a blank "Page 1 of 2" preview, then refused the case with "Since Children
// Do Not Reside With Other Party, There Are No Children Qualified for Other
// Party's Day Care Tax Credit...": the synopsis's own custody, not the
// case's. The page of deviations takes its taxes from the worksheet, so the
// children counted for the care credit play no part in it: the case's own
// synopsis prints both its pages without a message. The custodial one, of
// a custody the case does not have, is refused before any page.
TEST_F(Synopsis, EachSynopsisOfASharedCaseLeavesTheDayCareChildrenToTheExpressRoad) {
  X("SharedOption").SetValue(1);
  X("PercentOfTimeValue").SetText(QStringLiteral(".400"));
  X("ClaimDays").SetText(QStringLiteral("146"));
  X("OtherDayCare").SetText(QStringLiteral("$300"));
  X("OtherNumCare").SetText(QStringLiteral("1"));
  OtherCareChildren = 1;  // as the case's last child support request counted them
  Put("a9m", "$ 300");
  claim->C(QStringLiteral("ClaimSecFamCheck")).SetValue(1);
  messages.clear();
  Run(&Form9::PreviewSharedSum_Click);
  for (const ShownMessage& m : messages) ADD_FAILURE() << m.text.toStdString();
  ASSERT_EQ(Doc().PageCount(), 2);
  EXPECT_EQ(DeviationsPageBody().value(0), "Suggested Deviations For Children From Other Relationships");
  ReturnFromPreview(true);
  messages.clear();
  VS().KillDoc();
  Run(&Form9::PreviewCustodial_Click);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("\"Children are in Shared Possession\"")))
      << messages[0].text.toStdString();
  EXPECT_EQ(Doc().PageCount(), 0);
}

// Every synopsis over every custody of the case: each states the case's
// own transfer, or is refused before any preview opens with nothing printed
// and the case as it was, the case's custody named. The case's child
// support request runs first, as a user's does: on a custodial or split
// case, whose parenting-time window holds no nights, it writes a share of
// ".000" into the express window, every night at one parent's residence.
// (Faults mended: the three shared-custody synopses of such a case printed
// "Number Of Overnights At Parent 1's Residence 365.0" and a transfer the
// case does not have, under the case's caption; the custodial synopsis of a
// split or shared case stated, with a second family, a sole-custody
// transfer the case does not have on its page of deviations.)
// The worksheet's line 17 is $1,440 for Parent 1 (the claimant) and $780
// for Parent 2 (SharedSynopsisStatesTheTransferTheComputationStates):
// - custodial, the claimant keeping the children: Parent 2 pays its $780;
//   non-custodial: the claimant, Parent 1, pays its $1,440; page 1 of the
//   synopsis states both lines 17;
// - split, the claimant keeping the youngest of three: 2/3 of $1440, $960,
//   less 1/3 of $780, $260: Parent 1 pays $700;
// - shared, the claimant 165 nights with each child: $436 by the sum of
//   days, $541 by its squares, $655 by 1.5 times the basic obligation;
// - shared with a single night at the other parent's, the claimant 364:
//   by the sum of days Parent 1 owes $1,440 x 1 / 365 = 3.95, $4, and
//   Parent 2 $780 x 364 / 365 = 777.86, $778: Parent 2 pays $774. One
//   night is shared time, and its synopsis prints;
// - no minor children: no synopsis describes the case.
TEST_F(Synopsis, EachSynopsisOfEachCustodyStatesTheCasesTransferOrIsRefused) {
  enum class Custody { Custodial, Split, Shared, SharedOneNight, NonCustodial, NoMinors };
  const char* const custodialNeeds =
      "A Custodial/Non-Custodial Synopsis Needs Children Living With One Parent, And This Case's Custody On The "
      "Express Screen Is ";
  const char* const splitNeeds = "A Split Custody Synopsis Needs Split Custody, And This Case's Custody On The "
                                 "Express Screen Is ";
  const char* const sharedNeeds = "A Shared Custody Synopsis Needs Shared Custody, And This Case's Custody On The "
                                  "Express Screen Is ";
  struct Row {
    Custody custody;
    void (Form9::*command)();
    const char* states;   // what the page says of the transfer, or
    const char* refused;  // the refusal, up to the case's custody
    const char* custodyNamed = nullptr;
  };
  const char* const line17 = "$ 1,440|$ 780";
  const char* const custodial = "\"Custodial Parent is the Claimant\". ";
  const char* const nonCustodial = "\"Non-Custodial Parent is Claimant\". ";
  const char* const split = "\"Children are in Split Possession\". ";
  const char* const shared = "\"Children are in Shared Possession\". ";
  const char* const noMinors = "\"No Minor Children\". No Synopsis Describes A Case Without Minor Children. ";
  const Row rows[] = {
      {Custody::Custodial, &Form9::PreviewCustodial_Click, line17, nullptr},
      {Custody::Custodial, &Form9::PreviewSplit_Click, nullptr, splitNeeds, custodial},
      {Custody::Custodial, &Form9::PreviewSharedSum_Click, nullptr, sharedNeeds, custodial},
      {Custody::Custodial, &Form9::PreviewSharedSquared_Click, nullptr, sharedNeeds, custodial},
      {Custody::Custodial, &Form9::PreviewSharedColorado_Click, nullptr, sharedNeeds, custodial},
      {Custody::Split, &Form9::PreviewCustodial_Click, nullptr, custodialNeeds, split},
      {Custody::Split, &Form9::PreviewSplit_Click, "Parent 1 Transfers The Difference: $700 Per Month To Parent 2",
       nullptr},
      {Custody::Split, &Form9::PreviewSharedSum_Click, nullptr, sharedNeeds, split},
      {Custody::Split, &Form9::PreviewSharedSquared_Click, nullptr, sharedNeeds, split},
      {Custody::Split, &Form9::PreviewSharedColorado_Click, nullptr, sharedNeeds, split},
      {Custody::Shared, &Form9::PreviewCustodial_Click, nullptr, custodialNeeds, shared},
      {Custody::Shared, &Form9::PreviewSplit_Click, nullptr, splitNeeds, shared},
      {Custody::Shared, &Form9::PreviewSharedSum_Click,
       "Parent 1 Transfers The Difference: $436 Per Month To Parent 2", nullptr},
      {Custody::Shared, &Form9::PreviewSharedSquared_Click,
       "Parent 1 Transfers The Difference: $541 Per Month To Parent 2", nullptr},
      {Custody::Shared, &Form9::PreviewSharedColorado_Click,
       "Parent 1 Transfers The Difference: $655 Per Month To Parent 2", nullptr},
      {Custody::SharedOneNight, &Form9::PreviewSharedSum_Click,
       "Parent 2 Transfers The Difference: $774 Per Month To Parent 1", nullptr},
      {Custody::NonCustodial, &Form9::PreviewCustodial_Click, line17, nullptr},
      {Custody::NonCustodial, &Form9::PreviewSplit_Click, nullptr, splitNeeds, nonCustodial},
      {Custody::NonCustodial, &Form9::PreviewSharedSum_Click, nullptr, sharedNeeds, nonCustodial},
      {Custody::NonCustodial, &Form9::PreviewSharedSquared_Click, nullptr, sharedNeeds, nonCustodial},
      {Custody::NonCustodial, &Form9::PreviewSharedColorado_Click, nullptr, sharedNeeds, nonCustodial},
      {Custody::NoMinors, &Form9::PreviewCustodial_Click, nullptr, custodialNeeds, noMinors},
      {Custody::NoMinors, &Form9::PreviewSplit_Click, nullptr, splitNeeds, noMinors},
      {Custody::NoMinors, &Form9::PreviewSharedSum_Click, nullptr, sharedNeeds, noMinors},
      {Custody::NoMinors, &Form9::PreviewSharedSquared_Click, nullptr, sharedNeeds, noMinors},
      {Custody::NoMinors, &Form9::PreviewSharedColorado_Click, nullptr, sharedNeeds, noMinors},
  };
  // The express window's entries the request asks for, and the incomes.
  X("ClaimDepend17").SetText(QStringLiteral("0"));
  X("PayerDepend17").SetText(QStringLiteral("0"));
  X("ClaimStateTaxCombo").SetText(QStringLiteral("As Rate"));
  X("PayerStateTaxCombo").SetText(QStringLiteral("As Rate"));
  X("ClaimStateTax").SetText(QStringLiteral(".00"));
  X("PayerStateTax").SetText(QStringLiteral(".00"));
  X("CurrentMaintTransfer").SetText(QStringLiteral("$0"));
  X("ClaimAge").SetText(QStringLiteral("40"));
  X("YrsMarriage").SetText(QStringLiteral("15"));
  X("EdSkillScore").SetText(QStringLiteral("8"));
  X("CharOption1").SetValue(1);
  claim->Yearly_Click();
  other->Yearly_Click();
  Type(*claim, "Earned", "72000");
  Type(*other, "Earned", "36000");
  TakeIncomes();
  std::optional<Custody> entered;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(r.custody) << " " << (r.states ? r.states : r.custodyNamed));
    if (entered != r.custody) {
      entered = r.custody;
      ThreeChildrenSplit();
      Form16& time = Forms::Get<Form16>();
      const bool shared = r.custody == Custody::Shared || r.custody == Custody::SharedOneNight;
      const bool oneNight = r.custody == Custody::SharedOneNight;
      for (int k = 0; k < 3; ++k)
        time.C(QStringLiteral("ClaimDays"), k)
            .SetText(!shared ? QString() : oneNight ? QStringLiteral("364") : QStringLiteral("165"));
      switch (r.custody) {
        case Custody::Custodial: X("CustodialOption").SetValue(1); break;
        case Custody::NonCustodial:
          // The other party keeps the children and files as head of household.
          X("NonCustodialOption").SetValue(1);
          X("ClaimSingle").SetValue(1);
          X("PayerHeadHouse").SetValue(1);
          break;
        case Custody::NoMinors: X("MinChild").SetText(QStringLiteral("0")); break;
        case Custody::Split:
          X("ClaimChild", 0).SetValue(1);
          X("OtherChild", 1).SetValue(1);
          X("OtherChild", 2).SetValue(1);
          break;
        case Custody::Shared:
        case Custody::SharedOneNight:
          // No child with either party alone, and the time as the
          // parenting-time window's close leaves the express window.
          for (int k = 0; k < 3; ++k) {
            X("ClaimChild", k).SetValue(0);
            X("OtherChild", k).SetValue(0);
          }
          X("SharedOption").SetValue(1);
          X("ClaimantPossessionSplit").SetText(QString());
          X("OtherPossessionSplit").SetText(QString());
          X("ClaimDays").SetText(oneNight ? QStringLiteral("364.0") : QStringLiteral("165.0"));
          X("PercentOfTimeValue").SetText(oneNight ? QStringLiteral(".997") : QStringLiteral(".452"));
          break;
      }
      answerYes = false;
      messages.clear();
      if (r.custody == Custody::NoMinors) {
        ASSERT_EQ(X("NoMinorOption").Value(), 1);
      } else {
        X("ChildSupportButton").RunClick();
      }
      // A claimant with most of the nights is asked whether the case is
      // custodial; the user keeps the time entered.
      if (oneNight) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(QLatin1String("If The Percentage Of Time Children Are In Claimant's "
                                                              "Possession Is Greater Than 65%")));
        messages.clear();
      }
      ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
      express->Show();
      if (!shared && r.custody != Custody::NoMinors) {
        ASSERT_EQ(X("PercentOfTimeValue").Text(), ".000");
      }
      main->Show();
      ws->Show();
    }
    if (Forms::Loaded<FormVS>()) Forms::Unload<FormVS>();
    VS().KillDoc();
    bool opened = false;
    RegisterPreviewReturn(QStringLiteral("Syn"), [&opened] { opened = true; });
    messages.clear();
    Run(r.command);
    RegisterPreviewReturn(QStringLiteral("Syn"), nullptr);
    if (r.refused) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].text.startsWith(QLatin1String(r.refused) + QLatin1String(r.custodyNamed)))
          << messages[0].text.toStdString();
      EXPECT_EQ(messages[0].title, "Entry Error");
      EXPECT_EQ(Doc().PageCount(), 0);
      EXPECT_FALSE(PreviewOpen());
      EXPECT_FALSE(opened);
      continue;
    }
    for (const ShownMessage& m : messages) ADD_FAILURE() << m.text.toStdString();
    ASSERT_EQ(Doc().PageCount(), 1);
    const QStringList paper = pdfpages::Read(Doc());
    ASSERT_EQ(paper.size(), 1);
    const QString page = pdfpages::Flat(paper[0]);
    if (r.states == line17) {
      EXPECT_TRUE(HasLine(Doc(), 1, QLatin1String(r.states)));
      EXPECT_FALSE(page.contains(QStringLiteral("Transfers The Difference")));
    } else {
      EXPECT_EQ(page.count(QLatin1String(r.states)), 1) << page.right(300).toStdString();
    }
    ReturnFromPreview(true);
  }
}

// Fault mended: a refused shared synopsis brought the express window to
// the front in place of the worksheet the command came from, and the
// user's next click on the menu bar opened the express window's menu. Every
// refusal of the worksheet's print and synopsis commands leaves the
// worksheet in front with the keyboard where it was; an entry the express
// window lacks waits there with the focus, for when the user goes to it.
TEST_F(Synopsis, EveryRefusedPrintOrSynopsisLeavesTheWorksheetInFront) {
  ThreeChildrenSplit();
  struct Row {
    const char* what;
    std::function<void()> enter;
    void (Form9::*command)();
    const char* refusal;  // the start of the message
    const char* box;      // the express window's box that waits, if any
    int index = -1;
  };
  const Row rows[] = {
      {"a custody the case does not have", [&] { X("CustodialOption").SetValue(1); }, &Form9::PreviewSplit_Click,
       "A Split Custody Synopsis Needs Split Custody", nullptr},
      {"no time share", [&] {
         X("SharedOption").SetValue(1);
         X("PercentOfTimeValue").SetText(QString());
       }, &Form9::PreviewSharedSum_Click, "For A Shared Calculation, Please Enter", "PercentOfTimeValue"},
      {"no shared time", [&] {
         X("PercentOfTimeValue").SetText(QStringLiteral(".000"));
         X("ClaimDays").SetText(QStringLiteral("0"));
       }, &Form9::PreviewSharedSquared_Click, "A Shared Custody Synopsis Needs Shared Parenting Time", "PercentOfTimeValue"},
      {"no split counts", [&] {
         X("SplitOption").SetValue(1);
         X("ClaimantPossessionSplit").SetText(QString());
       }, &Form9::PreviewSplit_Click, "For an Arvey Split Family Calculation, Enter", "ClaimantPossessionSplit"},
      {"counts that miss a child", [&] {
         X("ClaimChild", 0).SetValue(1);
         X("OtherChild", 1).SetValue(1);
       }, &Form9::PreviewSplit_Click, "The Number Of Children In Each Parent's Possession Does Not Equal",
       "ClaimantPossessionSplit"},
      {"the attachment's child with neither parent", [] {}, &Form9::PreviewPrintWS_Click,
       "For an Arvey Split Family Calculation, Select The Parent Each Child Lives With", "ClaimChild", 2},
      {"the attachment without split counts", [&] { X("ClaimantPossessionSplit").SetText(QString()); },
       &Form9::PreviewPrintWS_Click, "For an Arvey Split Family Calculation, Enter", "ClaimantPossessionSplit"},
  };
  // (The window manager's activation, which the offscreen screen does not
  // give back after a message, is tried by hand under one.)
  express->Hide();
  main->Show();
  ws->Show();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.enter();
    X("ClaimantName").SetFocus();  // where the user left the express window
    messages.clear();
    VS().KillDoc();
    std::invoke(r.command, ws);
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QLatin1String(r.refusal))) << messages[0].text.toStdString();
    EXPECT_FALSE(PreviewOpen());
    EXPECT_FALSE(express->isVisible());
    EXPECT_TRUE(main->isVisible() && ws->isVisible());
    EXPECT_EQ(express->focusWidget(), X(r.box ? r.box : "ClaimantName", r.index).widget());
  }
}

TEST_F(Synopsis, RecalculationOnTheWorksheetUsesItsMaintenance) {
  // The worksheet holds 400 a month paid to the claimant (Parent 1) by the
  // other party in this marriage; an earlier request left 900.
  Put("f2mCM", "$ 400.00");
  MaintenanceMonthly = 900;
  SilentRecalc = 0;
  main->AssignWSVars();
  main->CalculateWS();
  ASSERT_TRUE(RecalcForSynopsis());
  EXPECT_EQ(MaintenanceMonthly, 400);
  EXPECT_EQ(SilentRecalc, 0);
}

}  // namespace

namespace {

TEST_F(Synopsis, ArveyWithASecondFamilyPrintsTheDeviationPage) {
  // The case above, and the claimant (Parent 1, the payer) has one more
  // child, aged 3, at home.
  ThreeChildrenSplit();
  X("ClaimChild", 0).SetValue(1);
  X("OtherChild", 1).SetValue(1);
  X("OtherChild", 2).SetValue(1);
  IncomeWindow& claimant = ClaimantHasAChildAtHome();
  messages.clear();
  Run(&Form9::PreviewSplit_Click);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(claimant.Box("SecFamCheck").Value(), 1);
  const print::Document& doc = Doc();
  ASSERT_EQ(doc.PageCount(), 2);
  // Whole family method: the three children counted with the other child,
  // four at the 7500 row, 620 each; the case's three then get 1860 of the
  // 2220. Parent 1's share 4841 / 7461 of the 360 lost is 233.58. Parent 1
  // owes 2/3 of (1440 - 233.58) = 804.28, less 1/3 of 780: 544.28.
  EXPECT_EQ(DeviationsPageBody(),
            (QStringList{
                "Suggested Deviations For Children From Other Relationships",
                "Child Support Is $544 Per Month.  Payable By Parent 1.",
                " Uses Arvey Split Custody Formula.",
                "(1/3 Of $780) Minus (2/3 Of $1440 Minus A Whole Family Deviation Of $234)  Is The Net "
                "Transfer. "}));
}

}  // namespace

namespace {

// A name of about `chars` characters, its words its own.
QString LongName(int chars, const QString& first) {
  QString n = first;
  for (int k = 0; n.size() < chars; ++k) n += QStringLiteral(" %1x%2").arg(first).arg(k);
  n = n.left(chars).trimmed();
  while (n.endsWith(QLatin1Char('x'))) n.chop(1);
  return n.trimmed();
}

// Five children with long names under the longest adjustment (1.5 times the
// basic obligation, two heading lines) and under sole custody: the synopsis
// is its one page, its last line and its box's closing rule on it; names the
// page cannot hold over its few name lines keep their cells and print whole
// on the attachment, which carries the caption. Read back from the PDF.
TEST_F(Synopsis, FiveLongNamedChildrenKeepTheSynopsisOnItsPage) {
  X("PercentOfTimeValue").SetText(QStringLiteral(".400"));
  X("ClaimDays").SetText(QStringLiteral("146"));
  // The last round: incomes above the table, extrapolated (the limitations
  // box at its longest).
  for (const int chars : {30, 45, 95, 2000, -45}) {
    if (chars < 0) {
      Nets("$ 11,000.00", "$ 7,000.00");
      ws->Curve_Click();
    }
    QStringList names;
    for (int k = 0; k < 5; ++k) names << LongName(std::abs(chars), QStringLiteral("Kid%1").arg(k + 1));
    for (int k = 0; k < 5; ++k) {
      Put("ChildText", names[k], k);
      Put("Age", QString::number(3 + 2 * k), k);
    }
    main->AssignWSVars();
    main->CalculateWS();
    for (void (Form9::*command)() : {&Form9::PreviewSharedColorado_Click, &Form9::PreviewCustodial_Click}) {
      messages.clear();
      RunOnItsCustody(command);
      ASSERT_TRUE(messages.empty()) << chars;
      const print::Document& doc = Doc();
      ASSERT_GE(doc.PageCount(), 1);
      const QStringList paper = pdfpages::Read(doc, true);
      ASSERT_EQ(paper.size(), doc.PageCount());
      const QString page1 = pdfpages::Flat(paper[0]);
      EXPECT_TRUE(page1.contains(QStringLiteral("Per Month To Parent")) || page1.contains(QStringLiteral("There Is No Transfer")) ||
                  command == &Form9::PreviewCustodial_Click)
          << chars << page1.right(300).toStdString();
      EXPECT_TRUE(page1.contains(QStringLiteral("WSCSS Economic Table Limitations"))) << chars;
      // Every further page is the attachment, under the caption.
      QString attachment;
      for (int p = 2; p <= doc.PageCount(); ++p) {
        const QString page = pdfpages::Flat(paper[p - 1]);
        EXPECT_TRUE(page.startsWith(QStringLiteral("Attachment to WorkSheet Synopsis Parent 1: John Smith Parent 2: Mary Jones")))
            << chars << " page " << p << ": " << page.left(200).toStdString();
        attachment += page + QLatin1Char(' ');
      }
      // Each name whole: on page 1, or on the attachment its cell points to.
      for (int k = 0; k < 5; ++k) {
        bool onPage1 = true;
        for (const QString& w : names[k].split(QLatin1Char(' ')))
          onPage1 = onPage1 && page1.contains(QLatin1Char(' ') + w + QLatin1Char(' '));
        EXPECT_TRUE(onPage1 || attachment.contains(names[k])) << chars << " child " << k + 1;
      }
      if (chars < 0) {
        EXPECT_TRUE(page1.contains(QStringLiteral("**EXTRAPOLATED**"))) << page1.toStdString();
      }
      if (chars == 30) {
        EXPECT_EQ(doc.PageCount(), 1);
      }
      if (chars == 2000) {
        EXPECT_TRUE(page1.contains(QStringLiteral("see attachment 5")));
      }
      // The last rule of page 1 closes its box above the bottom margin.
      double lowest = 0;
      for (const print::Item& it : doc.pages[0].items)
        if (const auto* l = std::get_if<print::LineItem>(&it)) lowest = std::max(lowest, std::max(l->y1, l->y2));
      EXPECT_LE(lowest, 15840 - 720) << chars;
      const QStringList faults = pagecheck::Faults(doc);
      EXPECT_TRUE(faults.isEmpty()) << chars << faults.join(QLatin1Char('\n')).toStdString();
      if (doc.PageCount() > 1) {
        EXPECT_EQ(pagecheck::ColumnFaults(doc, 2, doc.PageCount(), 1440, 10800, 14400, 1440 + 360), QStringList());
      }
    }
  }
}

// Each synopsis is named by its method in the file Save As PDF proposes and
// in the one the preview's Print proposes for "print to file", as the
// worksheet's menu names it, after the case: "Smith v. Jones - Shared
// Custody Synopsis (Sum of Days).pdf" in the data folder. Printed there,
// the file holds the synopsis previewed. Read back from the PDF.
TEST_F(Synopsis, EachSynopsisProposesAFileNamedByItsMethod) {
  QTemporaryDir folder;
  InstallPrintFileProposal();
  struct Uninstall {
    ~Uninstall() { SetPrintFileProposal(nullptr); }
  } uninstall;
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), folder.path());
  X("ClaimantName").SetText(QStringLiteral("Smith v. Jones"));
  EntriesForEveryMethod();
  struct Row {
    void (Form9::*command)();
    const char* file;
    const char* heading;  // what the synopsis says of its method
  };
  const Row rows[] = {
      {&Form9::PreviewCustodial_Click, "Smith v. Jones - Custodial Synopsis.pdf", "WSCSS Economic Table Limitations"},
      {&Form9::PreviewSplit_Click, "Smith v. Jones - Split Custody Synopsis (Arvey Formula).pdf",
       "Split Custody Adjustment Using The Arvey Formula"},
      {&Form9::PreviewSharedSum_Click, "Smith v. Jones - Shared Custody Synopsis (Sum of Days).pdf",
       "Shared Custody Adjustment: Sum Of Days Formula"},
      {&Form9::PreviewSharedColorado_Click,
       "Smith v. Jones - Shared Custody Synopsis (Sum of Days Using 1.5 Times Basic).pdf",
       "Sum Of Days Using 1.5 Times Basic Obligation"},
      {&Form9::PreviewSharedSquared_Click, "Smith v. Jones - Shared Custody Synopsis (Sum of Days Squared).pdf",
       "Shared Custody Adjustment: Sum Of Days Squared Formula"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    messages.clear();
    RunOnItsCustody(row.command);
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    ASSERT_EQ(Doc().PageCount(), 1);
    FormVS& preview = Forms::Get<FormVS>();
    const QString file = QDir(folder.path()).filePath(QLatin1String(row.file));
    const FileDialogOptions saveAs = preview.SaveAsPdfOptions();
    EXPECT_EQ(QDir(saveAs.initialFolder).filePath(saveAs.fileName), file);
    EXPECT_EQ(PrintToTheProposedFile([&] { preview.PrintDocument_Click(); }), file);
    const QStringList paper = pdfpages::ReadFile(file);
    ASSERT_EQ(paper.size(), 1);
    const QString page = pdfpages::Flat(paper[0]);
    EXPECT_TRUE(page.startsWith(QStringLiteral("Washington State Child Support Schedule WorkSheet Synopsis Parent 1 John Smith")))
        << page.left(100).toStdString();
    EXPECT_EQ(page.count(QLatin1String(row.heading)), 1);
    preview.Exit_Click();
  }
}

// The heading's values its cells cannot hold go whole to the attachment,
// their cells keeping only whole words before the pointer: a parent of many
// words shows the words that fit, a parent whose name is one long word, and
// a case number of one, show the pointer alone. Numbered in the order the
// cells are drawn: Parent 1, Parent 2, the case number. Read back from the
// PDF.
TEST_F(Synopsis, AHeadingValueSentToTheAttachmentKeepsOnlyWholeWordsBeforeItsPointer) {
  const QString parent1 = LongName(300, QStringLiteral("Johnathan"));
  const QString parent2 = QStringLiteral("Maryjones") + QString(120, QLatin1Char('q'));
  const QString number = QStringLiteral("20-3-") + QString(100, QLatin1Char('7'));
  Put("NameFather", parent1);
  Put("NameMother", parent2);
  Put("CaseNumber", number);
  main->AssignWSVars();
  main->CalculateWS();
  Run(&Form9::PreviewCustodial_Click);
  ASSERT_TRUE(messages.empty());
  const QStringList paper = pdfpages::Read(Doc());
  ASSERT_EQ(paper.size(), Doc().PageCount());
  ASSERT_GE(paper.size(), 2);
  const QString page1 = pdfpages::Flat(paper[0]);
  const QString ellipsis(QChar(0x2026));
  const qsizetype at1 = page1.indexOf(QStringLiteral("Parent 1 Johnathan"));
  const qsizetype pointer1 = page1.indexOf(ellipsis + QStringLiteral(" see attachment 1 Parent 2 see attachment 2"));
  ASSERT_GE(at1, 0) << page1.left(300).toStdString();
  ASSERT_GT(pointer1, at1) << page1.left(300).toStdString();
  // The words before the pointer: Parent 1's first words, each whole.
  const QString shown = page1.mid(at1 + 9, pointer1 - at1 - 9);
  EXPECT_TRUE(!shown.isEmpty() && parent1.startsWith(shown + QLatin1Char(' '))) << shown.toStdString();
  EXPECT_TRUE(page1.contains(QStringLiteral("County King Superior Court Case Number see attachment 3")))
      << page1.left(400).toStdString();
  EXPECT_FALSE(page1.contains(QStringLiteral("Maryjones")));
  // Whole on the attachment, a word wider than its line broken over lines.
  QString attachment;
  for (qsizetype p = 1; p < paper.size(); ++p) attachment += paper[p];
  attachment.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
  for (const QString& whole : {parent1, parent2, number})
    EXPECT_TRUE(attachment.contains(QString(whole).remove(QLatin1Char(' ')))) << whole.left(20).toStdString();
}

// Every synopsis as it reads on paper (the PDF read back): each label of
// the design once, and each worksheet line's figures, as the worksheet
// window shows them, on the row under (or beside) its label, Parent 1's
// before Parent 2's.
TEST_F(Synopsis, EachKindPrintsItsDesignsLabelsAndTheWindowsFigures) {
  X("PercentOfTimeValue").SetText(QStringLiteral(".400"));
  X("ClaimDays").SetText(QStringLiteral("146"));
  // The design's labels, as the court's form gives them.
  const QStringList labels = {
      "Washington State Child Support Schedule", "WorkSheet Synopsis", "Parent 1 John Smith", "Parent 2 Mary Jones",
      "County King", "Superior Court Case Number 20-3-01234-5", "Children and Ages:",
      "Monthly Net Incomes (Line 3 of CSW)", "Combined Monthly Net Income (Line 4 of CSW)",
      "Total Basic Child Support Obligation (Line 5 of CSW)", "USING THE 2019 ECONOMIC TABLE",
      "Proportional Share of Income (Line 6 of CSW)", "Without Low-Income Limitations (Line 7 of CSW)",
      "After Calculating Limitations (Line 9 of CSW)", "Each Parent's Obligation for Health Care,",
      "Day Care, and Special Expenses (Line 14 of CSW)", "Total Support Credits (Line 16d of CSW)",
      "Standard Calculation/Transfer Payment (Line 17 of CSW)", "45% of Each Parent's Net Income (Line 18 of CSW)",
      "25% of Each Parent's Basic Support Obligation (Line 19 of CSW)", "WSCSS Economic Table Limitations"};
  // Each line's label and its boxes; `beside`: the figures stand on the label's row.
  struct Row {
    const char* label;
    const char* f;
    const char* m;
    bool beside;
  };
  const Row rows[] = {{"Monthly Net Incomes", "a3f", "a3m", false},
                      {"Proportional Share of Income", "a6f", "a6m", false},
                      {"Without Low-Income Limitations", "a7f", "a7m", false},
                      {"After Calculating Limitations", "a9NEWf", "a9NEWm", false},
                      {"Day Care, and Special Expenses", "a12f", "a12m", false},
                      {"Total Support Credits", "d14f", "d14m", false},
                      {"Standard Calculation/Transfer Payment", "a17NEWf", "a17NEWm", false},
                      {"45% of Each Parent's Net Income", "a18NEWf", "a18NEWm", true},
                      {"25% of Each Parent's Basic Support Obligation", "a19NEWf", "a19NEWm", true}};
  const std::pair<void (Form9::*)(), const char*> kinds[] = {
      {&Form9::PreviewCustodial_Click, nullptr},
      {&Form9::PreviewSharedColorado_Click, "Sum Of Days Using 1.5 Times Basic Obligation"},
      {&Form9::PreviewSharedSum_Click, "Shared Custody Adjustment: Sum Of Days Formula"},
      {&Form9::PreviewSharedSquared_Click, "Shared Custody Adjustment: Sum Of Days Squared Formula"}};
  for (const auto& [command, heading] : kinds) {
    messages.clear();
    RunOnItsCustody(command);
    ASSERT_TRUE(messages.empty());
    ASSERT_EQ(Doc().PageCount(), 1);
    const QStringList paper = pdfpages::Read(Doc(), true);
    ASSERT_EQ(paper.size(), 1);
    const QString page = pdfpages::Flat(paper[0]);
    for (const QString& l : labels) EXPECT_EQ(page.count(l), 1) << l.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("Each Parent's Basic Child Support Obligation")), 2);
    if (heading) {
      EXPECT_EQ(page.count(QLatin1String(heading)), 1) << heading;
    }
    QStringList lines = paper[0].split(QLatin1Char('\n'));
    for (QString& l : lines) l = l.simplified();
    lines.removeAll(QString());
    for (const Row& r : rows) {
      qsizetype at = -1;
      for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].startsWith(QLatin1String(r.label))) at = i;
      ASSERT_GE(at, 0) << r.label;
      ASSERT_LT(at + 1, lines.size());
      // Blanks aside: a reader of the PDF may not see the narrow one after "$".
      const QString row = QString(r.beside ? lines[at] : lines[at + 1]).remove(QLatin1Char(' '));
      const QString f = W(r.f).Text().remove(QLatin1Char(' ')), m = W(r.m).Text().remove(QLatin1Char(' '));
      ASSERT_FALSE(f.isEmpty() || f == QStringLiteral("$")) << r.f;
      const qsizetype fAt = row.indexOf(f), mAt = row.lastIndexOf(m);
      EXPECT_GE(fAt, 0) << r.label << ": " << row.toStdString() << " lacks " << f.toStdString();
      EXPECT_GT(mAt, fAt) << r.label << ": " << row.toStdString() << " lacks " << m.toStdString();
    }
    // Lines 4 and 5: the combined figures in the single column.
    const QString bare = QString(page).remove(QLatin1Char(' '));
    EXPECT_TRUE(bare.contains(QStringLiteral("(Line4ofCSW)") + W("a4").Text().remove(QLatin1Char(' ')))) << page.toStdString();
    EXPECT_TRUE(bare.contains(W("a5").Text().remove(QLatin1Char(' '))));
  }
}

// The five synopsis commands, each with what it is called in a trace.
const std::pair<void (Form9::*)(), const char*> kEveryKind[] = {
    {&Form9::PreviewCustodial_Click, "custodial"},
    {&Form9::PreviewSplit_Click, "split"},
    {&Form9::PreviewSharedSquared_Click, "sum of days squared"},
    {&Form9::PreviewSharedSum_Click, "sum of days"},
    {&Form9::PreviewSharedColorado_Click, "1.5 times basic"}};

// Every synopsis, with and without the deviations page and the attachment,
// read back from the PDF: each sheet says once which of how many it is, and
// each sheet after the first says whose case it is, the deviations page
// under its caption and the attachment's under its title and caption. A
// Parent 1 of 300 letters goes to the attachment; the captions show whole
// words of it before the pointer.
TEST_F(Synopsis, EverySheetOfEverySynopsisIsNumberedAndEachAfterTheFirstNamesTheCase) {
  EntriesForEveryMethod();
  IncomeWindow& claimant = ClaimantHasAChildAtHome();
  const QString longParent = LongName(300, QStringLiteral("Johnathan"));
  for (const bool attached : {false, true}) {
    Put("NameFather", attached ? longParent : QStringLiteral("John Smith"));
    for (const bool secondFamily : {false, true}) {
      claimant.Box("SecFamCheck").SetValue(secondFamily ? 1 : 0);
      for (const auto& [command, what] : kEveryKind) {
        SCOPED_TRACE(QStringLiteral("%1%2%3")
                         .arg(QLatin1String(what), secondFamily ? QStringLiteral(", deviations") : QString(),
                              attached ? QStringLiteral(", attachment") : QString())
                         .toStdString());
        messages.clear();
        RunOnItsCustody(command);
        ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
        const int n = Doc().PageCount();
        ASSERT_EQ(n, 1 + (secondFamily ? 1 : 0) + (attached ? 1 : 0));
        const QStringList paper = pdfpages::Read(Doc(), true);
        ASSERT_EQ(paper.size(), n);
        // Parent 1's caption value: the name, or its first words whole and
        // the pointer to the attachment.
        QString parent1 = QStringLiteral("John Smith");
        if (attached) {
          const QString last = pdfpages::Flat(paper[n - 1]);
          const qsizetype from = last.indexOf(QStringLiteral("Parent 1: ")) + 10;
          const qsizetype to = last.indexOf(QStringLiteral("\u2026 see attachment 1 Parent 2: Mary Jones"));
          ASSERT_GT(to, from) << last.left(300).toStdString();
          parent1 = last.mid(from, to - from);
          EXPECT_TRUE(longParent.startsWith(parent1 + QLatin1Char(' '))) << parent1.toStdString();
          parent1 += QStringLiteral("\u2026 see attachment 1");
        }
        const QString caption = QStringLiteral("Parent 1: %1 Parent 2: Mary Jones County: King Superior Court Case "
                                               "Number: 20-3-01234-5 ")
                                    .arg(parent1);
        for (int p = 1; p <= n; ++p) {
          const QString page = pdfpages::Flat(paper[p - 1]);
          EXPECT_EQ(page.count(QRegularExpression(QStringLiteral("Page \\d+ of \\d+"))), 1) << "page " << p;
          EXPECT_EQ(page.count(QStringLiteral("Page %1 of %2").arg(p).arg(n)), 1) << "page " << p;
          if (p == 1) {
            EXPECT_TRUE(page.startsWith(QStringLiteral("Washington State Child Support Schedule"))) << "page 1";
          } else if (secondFamily && p == 2) {
            EXPECT_TRUE(page.startsWith(caption + QStringLiteral("Suggested Deviations For Children")))
                << page.left(300).toStdString();
          } else {
            EXPECT_TRUE(page.startsWith(QStringLiteral("Attachment to WorkSheet Synopsis ") + caption))
                << page.left(300).toStdString();
          }
        }
        const QStringList faults = pagecheck::Faults(Doc());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
      }
    }
  }
}

// Five children whose names run 35 to 43 letters, their ages 3 to 11.
const QStringList kLongNames = {
    QStringLiteral("Iñaki Bartholomew Fairweather-Quill"), QStringLiteral("Maximiliana Rosalind Worthington-Ashby"),
    QStringLiteral("Cornelius Augustin Delacroix-Vanderbilt"), QStringLiteral("Anastasia Seraphina Montgomery-Whitfield"),
    QStringLiteral("Bartholomew Ignatius Featherstonehaugh-Lees")};

// Names the page has room for print whole on every synopsis, each on its one
// page: the box takes the lines the page leaves, whatever the adjustment
// below it. Read back from the PDF.
TEST_F(Synopsis, FiveLongNamesPrintWholeOnEverySynopsisPage) {
  X("PercentOfTimeValue").SetText(QStringLiteral(".400"));
  X("ClaimDays").SetText(QStringLiteral("146"));
  // Five children split: the claimant keeps the two youngest.
  X("SplitOption").SetValue(1);
  X("NumChild").SetText(QStringLiteral("5"));
  X("MinChild").SetText(QStringLiteral("5"));
  for (int k = 0; k < 5; ++k) {
    X("Child", k).SetText(QString::number(3 + 2 * k));
    Put("ChildText", kLongNames[k], k);
    Put("Age", QString::number(3 + 2 * k), k);
  }
  for (int k = 0; k < 5; ++k) X(k < 2 ? "ClaimChild" : "OtherChild", k).SetValue(1);
  ASSERT_EQ(X("ClaimantPossessionSplit").Text(), "2");
  ASSERT_EQ(X("OtherPossessionSplit").Text(), "3");
  main->AssignWSVars();
  main->CalculateWS();
  for (const auto& [command, what] : kEveryKind) {
    SCOPED_TRACE(what);
    messages.clear();
    RunOnItsCustody(command);
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    ASSERT_EQ(Doc().PageCount(), 1);
    const QStringList paper = pdfpages::Read(Doc());
    ASSERT_EQ(paper.size(), 1);
    const QString page = pdfpages::Flat(paper[0]);
    for (int k = 0; k < 5; ++k)
      EXPECT_TRUE(page.contains(kLongNames[k] + QStringLiteral(" ") + QString::number(3 + 2 * k)))
          << kLongNames[k].toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("attachment")));
    EXPECT_FALSE(page.contains(QChar(0x2026)));
    const QStringList faults = pagecheck::Faults(Doc());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

// Five names of 120, 200 and 400 letters on every synopsis, read back from
// the PDF. Page 1 ends above its bottom margin (half an inch from the foot
// of the 11 inch sheet: 756 points down), its number alone below it, and no
// sheet is blank; a line of names is as high as its text (two lines of 8
// point names 9.65 points apart, not a 10 point line's 12.07). Every sheet
// says which of how many it is, once; each name prints whole on page 1 or
// on the attachment.
TEST_F(Synopsis, VeryLongNamesKeepPageOneWithinItsMarginAndNumberEverySheet) {
  X("PercentOfTimeValue").SetText(QStringLiteral(".400"));
  X("ClaimDays").SetText(QStringLiteral("146"));
  X("SplitOption").SetValue(1);
  X("NumChild").SetText(QStringLiteral("5"));
  X("MinChild").SetText(QStringLiteral("5"));
  for (int k = 0; k < 5; ++k) X("Child", k).SetText(QString::number(3 + 2 * k));
  for (int k = 0; k < 5; ++k) X(k < 2 ? "ClaimChild" : "OtherChild", k).SetValue(1);
  for (const int chars : {120, 200, 400}) {
    QStringList names;
    for (int k = 0; k < 5; ++k) {
      names << LongName(chars, QStringLiteral("Kid%1").arg(k + 1));
      Put("ChildText", names[k], k);
      Put("Age", QString::number(3 + 2 * k), k);
    }
    main->AssignWSVars();
    main->CalculateWS();
    for (const auto& [command, what] : kEveryKind) {
      SCOPED_TRACE(QStringLiteral("%1 letters, %2").arg(chars).arg(QLatin1String(what)).toStdString());
      messages.clear();
      RunOnItsCustody(command);
      ASSERT_TRUE(messages.empty());
      const int n = Doc().PageCount();
      const QStringList paper = pdfpages::Read(Doc());
      const std::vector<std::vector<pdfpages::Word>> words = pdfpages::Words(Doc());
      ASSERT_EQ(paper.size(), n);
      ASSERT_EQ(static_cast<int>(words.size()), n);
      const QString page1 = pdfpages::Flat(paper[0]);
      const bool attached = page1.contains(QStringLiteral("see attachment"));
      if (!attached) {
        EXPECT_EQ(n, 1);
      }
      // A name pointing to the attachment keeps before its pointer only
      // words of it, whole, or nothing: no letters cut from a word.
      for (const QString& word : page1.split(QLatin1Char(' ')))
        if (word.endsWith(QChar(0x2026))) {
          bool whole = false;
          for (const QString& name : names) whole = whole || name.split(QLatin1Char(' ')).contains(word.chopped(1));
          EXPECT_TRUE(whole) << word.toStdString();
        }
      QString all;
      for (int p = 1; p <= n; ++p) {
        const QString page = pdfpages::Flat(paper[p - 1]);
        all += page + QLatin1Char(' ');
        EXPECT_EQ(page.count(QStringLiteral("Page %1 of %2").arg(p).arg(n)), 1) << "page " << p;
        if (p > 1) {
          EXPECT_TRUE(page.startsWith(QStringLiteral("Attachment to WorkSheet Synopsis Parent 1: John Smith")))
              << "page " << p << ": " << page.left(100).toStdString();
        }
      }
      QStringList below;
      for (const pdfpages::Word& w : words[0])
        if (w.yMax > 756.05) below << w.text;
      EXPECT_EQ(below.join(QLatin1Char(' ')), QStringLiteral("Page 1 of %1").arg(n));
      for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(page1.contains(names[k] + QStringLiteral(" ") + QString::number(3 + 2 * k)) ||
                    all.contains(names[k]))
            << "child " << k + 1;
      // The box's lines, from its label's down: each the next below by no
      // more than its own text's height allows.
      struct Line {
        double base, height;
      };
      std::vector<Line> lines;
      for (const pdfpages::Word& w : words[0]) {
        if (w.text != QLatin1String("Children") && !w.text.startsWith(QLatin1String("Kid")) &&
            w.text != QLatin1String("attachment"))
          continue;
        auto same = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return std::fabs(l.base - w.yMax) < 1.5; });
        if (same == lines.end()) lines.push_back({w.yMax, w.yMax - w.yMin});
        else same->height = std::max(same->height, w.yMax - w.yMin);
      }
      std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.base < b.base; });
      ASSERT_GE(lines.size(), 2u);
      for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_LE(lines[i + 1].base - lines[i].base, 1.3 * lines[i].height) << "name line " << i + 1;
      const QStringList faults = pagecheck::Faults(Doc());
      EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
  }
}

// A name no page holds whole beside four that fit: only that name keeps its
// cell and points to the attachment, its age named after the pointer, and
// every page of the document says which of how many it is; the attachment
// pages say whose case they hold. With a second family the deviations page
// comes between and is numbered too. Read back from the PDF.
// The four others of 35 to 43 letters print at the box's size; of 70
// letters they need a smaller size, which every one of them takes rather
// than follow the endless name to the attachment.
TEST_F(Synopsis, OnlyANameThePageCannotHoldPointsToTheNumberedAttachment) {
  QStringList seventy;
  for (int k = 0; k < 4; ++k) seventy << LongName(70, QStringLiteral("Kid%1").arg(k + 1));
  for (const QStringList& others : {kLongNames.mid(0, 4), seventy}) {
    for (const bool secondFamily : {false, true}) {
      SCOPED_TRACE(secondFamily ? "with the deviations page" : "synopsis page alone");
      SCOPED_TRACE(others[0].toStdString());
      claim->C(QStringLiteral("ClaimSecFamCheck")).SetValue(secondFamily ? 1 : 0);
      NameNoPageHolds(secondFamily ? 2 : 1, others);
    }
  }
}

void Synopsis::NameNoPageHolds(int ownPages, const QStringList& others) {
  X("PercentOfTimeValue").SetText(QStringLiteral(".400"));
  X("ClaimDays").SetText(QStringLiteral("146"));
  QString endless = QStringLiteral("Zebulon");
  for (int k = 0; endless.size() < 2000; ++k) endless += QStringLiteral(" Quillfeather%1").arg(k);
  QStringList names = others;
  names.insert(2, endless);
  for (int k = 0; k < 5; ++k) {
    Put("ChildText", names[k], k);
    Put("Age", QString::number(3 + 2 * k), k);
  }
  main->AssignWSVars();
  main->CalculateWS();
  RunOnItsCustody(&Form9::PreviewSharedColorado_Click);
  const print::Document& doc = Doc();
  ASSERT_GE(doc.PageCount(), 2);
  const QStringList paper = pdfpages::Read(doc);
  ASSERT_EQ(paper.size(), doc.PageCount());
  const QString page1 = pdfpages::Flat(paper[0]);
  for (int k : {0, 1, 3, 4})
    EXPECT_TRUE(page1.contains(names[k] + QStringLiteral(" ") + QString::number(3 + 2 * k))) << k;
  // The third child, aged 7: its age does not read as a second attachment.
  EXPECT_EQ(page1.count(QStringLiteral("see attachment")), 1);
  EXPECT_TRUE(page1.contains(QStringLiteral("see attachment 1, age 7"))) << page1.toStdString();
  const int n = doc.PageCount();
  QString attachment;
  for (int p = 1; p <= n; ++p) {
    const QString page = pdfpages::Flat(paper[p - 1]);
    EXPECT_EQ(page.count(QStringLiteral("Page %1 of %2").arg(p).arg(n)), 1) << "page " << p;
    if (p == 2 && ownPages == 2) {
      EXPECT_TRUE(page.startsWith(QStringLiteral("Parent 1: John Smith Parent 2: Mary Jones County: King Superior "
                                                 "Court Case Number: 20-3-01234-5 Suggested Deviations For Children")))
          << page.toStdString();
    }
    if (p > ownPages) {
      EXPECT_TRUE(page.startsWith(
          QStringLiteral("Attachment to WorkSheet Synopsis Parent 1: John Smith Parent 2: Mary Jones County: King")))
          << p;
      attachment += page + QLatin1Char(' ');
    }
  }
  EXPECT_TRUE(attachment.contains(QStringLiteral("1. (page 1)")));
  EXPECT_TRUE(attachment.contains(QStringLiteral("Zebulon Quillfeather0 Quillfeather1")));
  const QStringList faults = pagecheck::Faults(doc);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
