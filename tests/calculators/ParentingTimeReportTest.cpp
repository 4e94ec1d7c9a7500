// The parenting-time report: the tables by child and by family size, their
// labels for each number of children, the header, and Cancel.
#include "CalculatorFixture.h"
#include "calculators/Form16.h"
#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseState.h"
#include "platform/Convert.h"
#include "printing/DirectFrame.h"

namespace {

class ParentingTimeReportTest : public CalculatorFixture {
 protected:
  void SetUp() override {
    CalculatorFixture::SetUp();
    time = &Forms::Get<Form16>();
    dialogAnswer = QString();
  }
  // The claimant's overnights of each child, youngest first.
  QString Print(int minors, std::initializer_list<const char*> nights) {
    NumMinors = static_cast<int16_t>(minors);
    int row = 0;
    // Typed as the user does: the key's release fills the rest of the row.
    for (const char* n : nights) {
      Control& box = time->C(QStringLiteral("ClaimDays"), row++);
      TypeEntry(box, QString::fromLatin1(n));
    }
    printed.clear();
    time->PrintParentingTime_Click();
    EXPECT_EQ(printed.size(), 1u);
    if (printed.empty()) return QString();
    EXPECT_EQ(printed[0].pages.size(), 1u);
    return printed[0].PageText(1);
  }
  Form16* time = nullptr;
};

TEST_F(ParentingTimeReportTest, TwoChildrenByChildAndByFamilySize) {
  Enter("ClaimantName", "Smith v. Jones");
  const QString page = Print(2, {"200", "100"});
  // Each row: label, claimant's value, other party's value, one run each.
  const QString expected[] = {
      "Case Name:  \nSmith v. Jones",
      "Parenting Time\nClaimant's Nights\nOther Party's Nights\n(By Child)\n",
      "Oldest Child\n100.0\n265.0\nYoungest Child\n200.0\n165.0",
      "2 Children\n150.0\n215.0\n1 Child\n200.0\n165.0",
      "Shared Sum of Days Factor\nClaimant's Factor\nOther Party's Factor\n(By Family Size)\n",
      "2 Children\n.411\n.589\n1 Child\n.548\n.452",
      "2 Children\n.327\n.673\n1 Child\n.595\n.405",
      "Note: Other Party's Factor Equals: (Other Party's Av. Nights) Divided By (365 Nights)",
      "Other Party's Factor Equals: (Other Party's Av. Nights Squared) Divided By (The Sum Of The Other Party's Av. "
      "Nights Squared Plus The Claimant's Av. Nights Squared)",
  };
  for (const QString& e : expected) EXPECT_TRUE(page.contains(e)) << e.toStdString() << "\n---\n" << page.toStdString();
  // The parent labels follow the express window's choice.
  EXPECT_EQ(page.contains("(Mother)"), C("MParentOption").Visible());
  // The frame runs from above the first table to below the last.
  const auto& items = printed[0].pages[0].items;
  const auto frame = std::find_if(items.begin(), items.end(),
                                  [](const auto& i) { return std::holds_alternative<print::RectItem>(i); });
  ASSERT_NE(frame, items.end());
  const auto& r = std::get<print::RectItem>(*frame);
  EXPECT_LT(r.y1, printed[0].FindRun("Parenting Time")->y);
  EXPECT_GT(r.y2, printed[0].FindRun("Shared Sum of Days Squared Factor")->y);
}

// The whole page of the two-children case, line by line: every figure worked
// by hand from the nights (the family-size averages, the shares of 365
// nights, the squared shares), each party's figure under its own heading.
TEST_F(ParentingTimeReportTest, TheWholePageOfTwoChildrenReadsAsWorked) {
  Enter("ClaimantName", "Smith v. Jones");
  Set("Paxwold_Wa", "PreparerName", QStringLiteral("Jo Reyes"));
  Set("Paxwold_Wa", "PreparerOffice", QStringLiteral("North Office"));
  Set("Paxwold_Wa", "NameCheck", QStringLiteral("Yes"));
  Set("Paxwold_Wa", "OfficeCheck", QStringLiteral("Yes"));
  Set("Paxwold_Wa", "DateCheck", QStringLiteral("No"));
  Print(2, {"200", "100"});
  ASSERT_EQ(printed.size(), 1u);
  const QStringList lines = PageLines(printed[0], 1);
  // The parent labels under the two headings, when the express window shows them.
  const bool labelled = C("MParentOption").Visible();
  const QString parents = C("MParentOption").Value() ? QStringLiteral("(By Child)|(Mother)|(Father)")
                                                     : QStringLiteral("(By Child)|(Father)|(Mother)");
  auto second = [&](const char* title) {
    QString l = parents;
    return labelled ? l.replace(QStringLiteral("(By Child)"), QLatin1String(title)) : QString::fromLatin1(title);
  };
  const QStringList expected = {
      "Case Name:  Smith v. Jones",
      "    Prepared By:  Jo Reyes",
      "    Office:  North Office",
      "Parenting Time|Claimant's Nights|Other Party's Nights",
      second("(By Child)"),
      "Oldest Child|100.0|265.0",   // the older child: 100 nights, 365 - 100 with the other party
      "Youngest Child|200.0|165.0",
      "Average Parenting Time|Claimant's Av. Nights|Other Party's Av. Nights",
      second("(By Family Size)"),
      "2 Children|150.0|215.0",     // (200 + 100) / 2
      "1 Child|200.0|165.0",        // the youngest child alone
      "Shared Sum of Days Factor|Claimant's Factor|Other Party's Factor",
      second("(By Family Size)"),
      "2 Children|.411|.589",       // 150 / 365 = .41096
      "1 Child|.548|.452",          // 200 / 365 = .54795
      "Shared Sum of Days Squared Factor|Claimant's Factor|Other Party's Factor",
      second("(By Family Size)"),
      "2 Children|.327|.673",       // 22500 / (22500 + 46225) = .32679
      "1 Child|.595|.405",          // 40000 / (40000 + 27225) = .59502
      "Note: Claimant's Factor Equals: (Claimant's Av. Nights) Divided By (365 Nights)",
      "Note: Other Party's Factor Equals: (Other Party's Av. Nights) Divided By (365 Nights)",
      "Sum of Days Squared",
      "Claimant's Factor Equals: (Claimant's Av. Nights Squared) Divided By (The Sum Of The Other Party's Av. "
      "Nights Squared Plus The Claimant's Av. Nights Squared)",
      "Other Party's Factor Equals: (Other Party's Av. Nights Squared) Divided By (The Sum Of The Other Party's Av. "
      "Nights Squared Plus The Claimant's Av. Nights Squared)"};
  EXPECT_EQ(lines, expected);
  // Each party's figures stand at its heading: the claimant's at 75 mm, the
  // other party's at 115 mm.
  for (const auto* r : printed[0].Texts(1)) {
    if (r->text == QLatin1String("265.0") || r->text == QLatin1String(".589")) {
      EXPECT_NEAR(r->x, 115 * print::kTwipsPerMm, 1) << r->text.toStdString();
    }
    if (r->text == QLatin1String("100.0") || r->text == QLatin1String(".411")) {
      EXPECT_NEAR(r->x, 75 * print::kTwipsPerMm, 1) << r->text.toStdString();
    }
  }
}

TEST_F(ParentingTimeReportTest, LabelsForEachNumberOfChildren) {
  EXPECT_TRUE(Print(1, {"182.5"}).contains("Only Child\n182.5\n182.5"));
  EXPECT_TRUE(Print(1, {"182.5"}).contains("1 Child\n.500\n.500"));
  const QString four = Print(4, {"100", "100", "100", "100"});
  EXPECT_TRUE(four.contains("Oldest Child\n100.0\n265.0\n2nd Oldest Child\n100.0\n265.0\n2nd Youngest Child"));
  const QString six = Print(6, {"100", "100", "100", "100", "100"});
  EXPECT_TRUE(six.contains("Oldest Child(ren)\n100.0\n265.0\n2nd Oldest Child\n100.0\n265.0\nMiddle Child"));
  EXPECT_TRUE(six.contains("5 or More Children\n100.0"));
  EXPECT_FALSE(six.contains("6 Children"));
}

// The printout works the averages and tiers out of the typed rows as the
// window's close would, but it only prints them: the tiers, the averages and
// every other part of the case are as before, until the window is closed.
TEST_F(ParentingTimeReportTest, ThePrintoutLeavesTheCaseAsItFoundIt) {
  NumMinors = 2;
  TypeEntry(time->C(QStringLiteral("ClaimDays"), 0), QStringLiteral("200"));
  TypeEntry(time->C(QStringLiteral("ClaimDays"), 1), QStringLiteral("100"));
  ClaimNightsByTier[2] = OtherNightsByTier[2] = 0;
  const CaseState before = CaseState::Capture();
  printed.clear();
  time->PrintParentingTime_Click();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_TRUE(printed[0].PageText(1).contains("2 Children\n150.0\n215.0"));
  const QStringList changed = CaseState::Differences(before, CaseState::Capture());
  EXPECT_TRUE(changed.isEmpty()) << changed.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(ClaimNightsByTier[2], 0);
  // Nights that are no number are named before anything is printed.
  time->C(QStringLiteral("ClaimDays"), 1).SetText(QStringLiteral("1oo"));
  printed.clear();
  messages.clear();
  time->PrintParentingTime_Click();
  EXPECT_TRUE(printed.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QLatin1String("Holds \"1oo\", Which Is No Number")));
}

TEST_F(ParentingTimeReportTest, CancelPrintsNothing) {
  dialogAnswer = std::nullopt;
  NumMinors = 1;
  time->PrintParentingTime_Click();
  EXPECT_TRUE(printed.empty());
  EXPECT_TRUE(messages.empty());
}

}  // namespace

namespace {

// A printout that stops half-way (an error while drawing) drops its pages:
// nothing of it goes out with the next printout.
TEST_F(ParentingTimeReportTest, APrintoutStoppedHalfWayLeavesNothingForTheNext) {
  {
    DirectPrintJob job;
    SysPrinter().Print(QStringLiteral("half a page"));
  }
  EXPECT_TRUE(SysPrinter().Doc().pages.empty());
  SysPrinter().Print(QStringLiteral("left over"));  // drawn outside any job
  const QString page = Print(1, {"200"});
  EXPECT_FALSE(page.contains("half a page"));
  EXPECT_FALSE(page.contains("left over"));
  EXPECT_TRUE(page.contains("Only Child"));
  // A printer that takes nothing: no message, and nothing left behind.
  SetDirectPrintSink([](const print::Document&, QString* error) {
    *error = QStringLiteral("offline");
    return false;
  });
  time->PrintParentingTime_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(SysPrinter().Doc().pages.empty());
}

}  // namespace
