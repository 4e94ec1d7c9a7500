// The dependency and overnights change calculator: its checks, the printed
// differences against a run made by hand, the role-change and overnights
// notes, and a case left as it was found.
#include "CalculatorFixture.h"
#include "calculators/Form16.h"
#include "calculators/FormDepends.h"
#include "calculators/PictureText.h"
#include "platform/Convert.h"
#include "shell/Display.h"

namespace {

class FormDependsTest : public CalculatorFixture {
 protected:
  // The typed case through the child support request, then the calculator
  // opened from the results window.
  void Open() {
    Request();
    ASSERT_TRUE(messages.empty());
    Results().RunFlip_Click();
    form = &Forms::Get<FormDepends>();
  }
  Control& D(const char* name, int index = -1) { return form->C(QString::fromLatin1(name), index); }
  void Type(const char* name, const char* text) {
    TypeEntry(D(name), QString::fromLatin1(text));
  }
  // Both children with the claimant `nights` a year.
  void SharedCase(const char* nights) {
    EnterCase();
    Pick("SharedOption");
    Enter("PercentOfTimeValue", ".548");
    Enter("ClaimDays", "200.0");
    Form16& time = Forms::Get<Form16>();
    for (int i : {0, 1, 6}) time.C(QStringLiteral("ClaimDays"), i).SetText(QString::fromLatin1(nights));
    messages.clear();
  }

  FormDepends* form = nullptr;
};

TEST_F(FormDependsTest, OpensWithTheCaseFigures) {
  EnterCase();
  Open();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Top(), 200);
  EXPECT_EQ(D("Frame1").Caption(), "Initial Dependencies");
  EXPECT_EQ(D("Frame3").Caption(), "New Dependencies");
  EXPECT_FALSE(D("ClaimNights").Visible());
  EXPECT_EQ(D("ClaimDepend17").Text(), "2");
  EXPECT_EQ(D("PayerDepend17").Text(), "0");
  EXPECT_EQ(PicLines(D("Picture1")), (std::vector<QString>{"(Claimant)", "   Children Under Age 17 = | 2"}));
  EXPECT_EQ(PicLines(D("Picture5")), (std::vector<QString>{"(Other Party)", "   Children Under Age 17 = | 0"}));
}

// The printed differences are those of a run made by hand on the globals,
// and the case, the results window and the express window end as before.
TEST_F(FormDependsTest, MovingTheChildTaxCreditPrintsTheDifferencesAndPutsTheCaseBack) {
  EnterCase();
  Open();
  const CaseSnapshot before = Snapshot();
  const float c0 = before.transfer;
  const float bc = TaxResults.ClaimStateTax + TaxResults.ClaimFederalTax - TaxResults.ClaimTaxCredits;
  const float bo = TaxResults.OtherStateTax + TaxResults.OtherFederalTax - TaxResults.OtherTaxCredits;
  ClaimUnder17Children = 0;
  OtherUnder17Children = 2;
  EXPECT_TRUE(CalculateCS());
  const float c1 = std::round(CSResults.ChildSupportAmount);
  const float tc = bc - (TaxResults.ClaimStateTax + TaxResults.ClaimFederalTax - TaxResults.ClaimTaxCredits);
  const float to = bo - (TaxResults.OtherStateTax + TaxResults.OtherFederalTax - TaxResults.OtherTaxCredits);
  ClaimUnder17Children = 2;
  OtherUnder17Children = 0;
  EXPECT_TRUE(CalculateCS());
  ASSERT_EQ(Snapshot(), before);
  ASSERT_LT(c0, c1);  // the other party's credit raises its net, and what it pays
  ASSERT_LT(tc, 0);   // the claimant loses the credit
  ASSERT_GT(to, 0);

  D("ClaimDepend17").SetText(QStringLiteral("0"));
  D("PayerDepend17").SetText(QStringLiteral("2"));
  D("Calculate").RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Snapshot(), before);

  auto F = [](double v) { return Format(v, QStringLiteral("$####0")); };
  const float d = c0 - c1;  // negative: the claimant, still the payee, receives more
  EXPECT_EQ(PicLines(D("Picture4")),
            (std::vector<QString>{
                " Original Child Support = $655 ($7860/Yr)",
                " Child Support/Mo After Revised Dependencies And/Or Overnights = " + F(c1) + " (" + F(12 * c1) +
                    "/Yr)",
                " Difference In Child Support Amounts = " + F(-d) + " (" + F(-12 * d) + "/Yr)"}));
  const float mc = tc - 12 * d;
  const float mo = 12 * d + to;
  auto net = [&F](float m) {
    return m > 0 ? "  Increase In Net Income/Yr:   |" + F(m) + "+" : "  Decrease In Net Income/Yr:   |" + F(m);
  };
  EXPECT_EQ(PicLines(D("Pictures", 0)),
            (std::vector<QString>{" Claimant's Income Adjustments /Yr",
                                  "  Increase In Child Support Received/Yr   |" + F(-12 * d) + "+",
                                  "  Increase In Tax Paid/Yr   |" + F(tc), "|----------", net(mc)}));
  EXPECT_EQ(PicLines(D("Pictures", 1)),
            (std::vector<QString>{" Other Party's Income Adjustments/Yr",
                                  "  Increase In Child Support Paid/Yr   |" + F(12 * d),
                                  "  Decrease In Tax Paid/Yr   |" + F(to) + "+", "|----------", net(mo)}));
  EXPECT_TRUE(PicLines(D("Picture2")).empty());
  // Amounts end on the box's margin.
  for (const CanvasOp& op : D("Pictures", 1).canvas()->Ops()) {
    if (const auto* t = std::get_if<CanvasText>(&op); t && t->x > 0) {
      EXPECT_NEAR(t->x + MeasureTextWidthTwips(t->font.ToQFont(), t->text), D("Pictures", 1).Width() - 100 * ScaleX,
                  0.5);
    }
  }

  // Unchanged figures: no difference anywhere; Reset clears the printout.
  D("ClaimDepend17").SetText(QStringLiteral("2"));
  D("PayerDepend17").SetText(QStringLiteral("0"));
  D("Calculate").RunClick();
  EXPECT_EQ(PicLines(D("Picture4")).at(2), " No Difference In Child Support Amounts = $0 ($0/Yr)");
  EXPECT_EQ(PicLines(D("Pictures", 0)).at(1), "  No Change In Child Support Received/Yr   |$0");
  EXPECT_EQ(PicLines(D("Pictures", 1)).at(2), "  No Change In Tax Paid/Yr   |$0");
  D("ClaimDepend17").SetText(QStringLiteral("1"));
  D("Reset").RunClick();
  EXPECT_TRUE(PicLines(D("Picture4")).empty());
  EXPECT_TRUE(PicLines(D("Pictures", 0)).empty());
  EXPECT_EQ(D("ClaimDepend17").Text(), "2");
  EXPECT_EQ(Snapshot(), before);
}

// Each party's taxes before and after are its taxes less its credits: an
// other party who already claims one child under 17 and gains the second.
// The claimant (head of household, 48,000) owes 3,240 with one child's credit
// of 2,000 and none without; the other party (single, 72,000, taxable 59,600)
// owes 987.50 + 3,630 + 4,284.50 = 8,902 with the credits of one child, 2,000,
// and of two, 4,000, both within its tax. A month: the claimant nets
// 4,000 - 270 + 167 - 306 = 3,591 before and 4,000 - 270 - 306 = 3,424 after;
// the other party 6,000 - 742 + 167 - 459 = 4,966 before and
// 6,000 - 742 + 333 - 459 = 5,132 after. Both combined nets read the 8,600
// row, 1,000 a child: 2,000 x 4,966 / 8,557 = 1,160.69 -> 1,161 before and
// 2,000 x 5,132 / 8,556 = 1,199.63 -> 1,200 after.
TEST_F(FormDependsTest, TheTaxesBeforeAndAfterAreLessEachPartysCredits) {
  EnterCase("4000", "6000");
  Enter("ClaimDepend17", "1");
  Enter("PayerDepend17", "1");
  Open();
  const CaseSnapshot before = Snapshot();
  D("ClaimDepend17").SetText(QStringLiteral("0"));
  D("PayerDepend17").SetText(QStringLiteral("2"));
  D("Calculate").RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(PicLines(D("Picture4")),
            (std::vector<QString>{" Original Child Support = $1161 ($13932/Yr)",
                                  " Child Support/Mo After Revised Dependencies And/Or Overnights = $1200 ($14400/Yr)",
                                  " Difference In Child Support Amounts = $39 ($468/Yr)"}));
  // The claimant pays 2,000 more tax and receives 468 more: 1,532 less a
  // year; the other party pays 2,000 less tax and 468 more support.
  EXPECT_EQ(PicLines(D("Pictures", 0)),
            (std::vector<QString>{" Claimant's Income Adjustments /Yr", "  Increase In Child Support Received/Yr   |$468+",
                                  "  Increase In Tax Paid/Yr   |-$2000", "|----------",
                                  "  Decrease In Net Income/Yr:   |-$1532"}));
  EXPECT_EQ(PicLines(D("Pictures", 1)),
            (std::vector<QString>{" Other Party's Income Adjustments/Yr", "  Increase In Child Support Paid/Yr   |-$468",
                                  "  Decrease In Tax Paid/Yr   |$2000+", "|----------",
                                  "  Increase In Net Income/Yr:   |$1532+"}));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(FormDependsTest, RefusedEntriesChangeNothing) {
  EnterCase();
  Open();
  const QString row1 =
      "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Claimant (For The Federal Child "
      "Tax Credit), Or Enter 0 If None";
  const QString row2 =
      "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Other Party (For The Federal Child "
      "Tax Credit), Or Enter 0 If None";
  const QString row3 =
      "Number Of Children That Are Claimant's Revised Dependents Under Age 17 Should Be Less Than Or Equal To The "
      "Total Number Of Minors";
  const QString row4 =
      "Number Of Children That Are Other Party's Revised Dependents Under Age 17 Should Be Less Than Or Equal To The "
      "Total Number Of Minors";
  const QString row5 =
      "The Sum Of The Children Under Age 17 Declared By Claimant And Other Party Should Be Less Than Or Equal To The "
      "Total Number Of Minors";
  struct Case {
    const char* claim;
    const char* other;
    QString message;
    const char* focus;
  };
  // What is no count of children is named by the box's words; an empty box
  // and counts beyond the minors keep the calculator's words.
  const auto named = [](const char* words, const char* typed, const char* problem) {
    return QStringLiteral("The \"%1\" Box Of The \"Change In Dependency And/Or Overnights Calculator\" Window Holds "
                          "\"%2\", Which %3. Please ReEnter It.")
        .arg(QLatin1String(words), QLatin1String(typed), QLatin1String(problem));
  };
  const char* claimWords = "Claimant's Children Under Age 17";
  const Case cases[] = {
      {"", "0", row1, "ClaimDepend17"},
      {"-1", "0", named(claimWords, "-1", "Is Below Zero"), "ClaimDepend17"},
      {"$1", "0", named(claimWords, "$1", "Is No Number"), "ClaimDepend17"},
      {"1.5", "0.5", named(claimWords, "1.5", "Is Not A Whole Number"), "ClaimDepend17"},  // children count whole
      {"0", "x", named("Other Party's Children Under Age 17", "x", "Is No Number"), "PayerDepend17"},
      {"0", "", row2, "PayerDepend17"},
      {"3", "0", row3, "ClaimDepend17"},
      {"0", "3", row4, "PayerDepend17"},
      {"1", "2", row5, "ClaimDepend17"},
  };
  D("Calculate").RunClick();  // an earlier printout stays through refusals
  const std::vector<QString> printout = PicLines(D("Picture4"));
  const CaseSnapshot before = Snapshot();
  for (const Case& c : cases) {
    D("ClaimDepend17").SetText(QString::fromLatin1(c.claim));
    D("PayerDepend17").SetText(QString::fromLatin1(c.other));
    D("Calculate").RunClick();
    EXPECT_EQ(TakeMessages(), QStringList{c.message}) << c.claim << " " << c.other;
    EXPECT_EQ(form->focusWidget(), D(c.focus).widget()) << c.claim << " " << c.other;
    EXPECT_EQ(PicLines(D("Picture4")), printout);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(FormDependsTest, PairedOvernightsFillEachOtherAndPass) {
  SharedCase("200");
  Open();
  EXPECT_EQ(D("Frame1").Caption(), "Initial Overnights and Dependencies");
  EXPECT_TRUE(D("ClaimNights").Visible());
  EXPECT_EQ(D("ClaimNights").Text(), "200.0");
  EXPECT_EQ(PicLines(D("Picture1")).at(3), "   Av. Overnights = 200.0");
  const QString sumMessage = "Total Sum Of Claimant's and Other Party's Overnights Must Equal 365";
  struct Case {
    const char* typed;  // into ClaimNights, then the key's release
    const char* payer;  // PayerNights afterwards; nullptr: as the program filled it
    const char* shown;
    QString message;
  };
  const Case cases[] = {
      // The partner box shows the rest of the year in the form typed: whole
      // nights for whole nights, else as many decimals as typed, up to two.
      {"200", nullptr, "165", QString()},
      {"190.5", nullptr, "174.5", QString()},
      {"182.25", nullptr, "182.75", QString()},
      {"100.125", nullptr, "264.88", QString()},  // 365.005: the program's own pair passes
      {"200", "160", "160", sumMessage},
      // A slip derives nothing: the partner box keeps what it showed (the old
      // reading took "abc" as 0 nights and showed 365), and Calculate names
      // the slip.
      {"abc", nullptr, "160",
       "The \"Claimant's Av. Overnights\" Box Of The \"Change In Dependency And/Or Overnights Calculator\" Window "
       "Holds \"abc\", Which Is No Number. Please ReEnter It."},
      {"-5", nullptr, "160",
       "The \"Claimant's Av. Overnights\" Box Of The \"Change In Dependency And/Or Overnights Calculator\" Window "
       "Holds \"-5\", Which Is Below Zero. Please ReEnter It."},
      {"", nullptr, "365", "Please ReEnter The Revised Overnights For The Claimant"},
  };
  for (const Case& c : cases) {
    Type("ClaimNights", c.typed);
    if (c.payer) D("PayerNights").SetText(QString::fromLatin1(c.payer));
    EXPECT_EQ(D("PayerNights").Text(), c.shown) << c.typed;
    D("Calculate").RunClick();
    EXPECT_EQ(TakeMessages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.typed;
  }
  Type("PayerNights", "65");
  EXPECT_EQ(D("ClaimNights").Text(), "300");
  Type("PayerNights", "65.0");
  EXPECT_EQ(D("ClaimNights").Text(), "300.0");
}

TEST_F(FormDependsTest, OvernightsFallingBelowHalfTheYearAreNoted) {
  SharedCase("200");
  Open();
  const CaseSnapshot before = Snapshot();
  ASSERT_EQ(ClaimNightsByTier[2], 200);
  Type("ClaimNights", "150");
  D("Calculate").RunClick();
  ASSERT_TRUE(messages.empty());
  EXPECT_EQ(PicLines(D("Picture2")),
            (std::vector<QString>{" Claimant's Overnights Decreased Below 182.5, Which May Result In A Change In The "
                                  "Filing Status Of The Parties.",
                                  " Consequently, There May Be Tax Implications Beyond This Calculation Which Uses "
                                  "Each Party's Existing Tax Filling Status."}));
  // Fewer nights with the claimant: the other party pays less.
  EXPECT_LT(CleanedValue(PicLines(D("Picture4")).at(1).section('=', 1)), before.transfer);
  EXPECT_EQ(Snapshot(), before);
  Type("ClaimNights", "190");
  D("Calculate").RunClick();
  EXPECT_TRUE(PicLines(D("Picture2")).empty());
}

// A revision that turns the payer into the payee: the role change is noted
// first, and the child support lines follow the new roles, the difference
// being the old transfer and the new one added together.
//
// The case nets 3752 for the claimant and 2550 for the other party (worked
// in AStaleChildSupportBoxIsNotTakenAsTheOriginalSupport below): two
// children at the 6300 row, 1618, give the claimant 963 and the other party
// 655. Shared by the sum of days, the other party pays
// (claimant's nights x 655 - other's nights x 963) / 365:
//   300 nights:  (300 x 655 -  65 x 963) / 365 =  366.86 -> $367
//   100 nights:  (100 x 655 - 265 x 963) / 365 = -519.71 -> -$520
//   200 nights:  (200 x 655 - 165 x 963) / 365 =  -76.42 -> -$76
TEST_F(FormDependsTest, ThePayerBecomingThePayeeIsNotedAndTheLinesFollowTheNewRoles) {
  struct Case {
    const char* what;
    const char* nights;   // the claimant's overnights in the case
    const char* revised;  // and as revised
    std::vector<QString> support;
    const char* note;
    int payee;  // 0 the claimant's column, 1 the other party's
    const char* received;
    const char* paid;
  };
  const Case cases[] = {
      {"the other party, paying 367, comes to receive 520", "300", "100",
       {" Original Child Support = $367 ($4404/Yr)",
        " Child Support/Mo After Revised Dependencies And/Or Overnights = -$520 (-$6240/Yr)",
        " Difference In Child Support Amounts = $887 ($10644/Yr)"},
       " Other Party Went From Payer To Payee", 1, "$10644+", "-$10644"},
      {"the claimant, paying 76, comes to receive 367", "200", "300",
       {" Original Child Support = -$76 (-$912/Yr)",
        " Child Support/Mo After Revised Dependencies And/Or Overnights = $367 ($4404/Yr)",
        " Difference In Child Support Amounts = $443 ($5316/Yr)"},
       " Claimant Went From Payer To Payee", 0, "$5316+", "-$5316"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case typed afresh: a request leaves the income windows in yearly
    // amounts, which wages typed again as monthly would not match.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    SharedCase(c.nights);
    Open();
    Type("ClaimNights", c.revised);
    D("Calculate").RunClick();
    ASSERT_TRUE(messages.empty());
    EXPECT_EQ(PicLines(D("Picture4")), c.support);
    ASSERT_FALSE(PicLines(D("Picture2")).empty());
    EXPECT_EQ(PicLines(D("Picture2")).front(), c.note);
    // The new payee receives more, the new payer pays more.
    EXPECT_EQ(PicLines(D("Pictures", c.payee)).at(1),
              "  Increase In Child Support Received/Yr   |" + QString::fromLatin1(c.received));
    EXPECT_EQ(PicLines(D("Pictures", 1 - c.payee)).at(1),
              "  Increase In Child Support Paid/Yr   |" + QString::fromLatin1(c.paid));
  }
}

}  // namespace

namespace {

TEST_F(FormDependsTest, AStaleChildSupportBoxIsNotTakenAsTheOriginalSupport) {
  // A figure typed into the express window's box after the request: the
  // calculator figures the case afresh instead of reading the stale box.
  EnterCase();
  Request();
  ASSERT_TRUE(messages.empty());
  Enter("ChildSupport", "$900");
  Results().RunFlip_Click();
  form = &Forms::Get<FormDepends>();
  D("Calculate").RunClick();
  EXPECT_TRUE(messages.empty());
  // The case: the claimant (head of household, 48000, two children under
  // 17: tax 3240, credits 3240 + the refundable 760 in whole hundreds, 700)
  // nets 4000 - 270 + 328 - 306 = 3752; the other party (single, 36000, tax
  // 2634.50) 3000 - 220 - 230 = 2550. Combined 6302 reads the 6300 row, 809 a
  // child: 1618 x 2550 / 6302 = 654.72.
  EXPECT_EQ(form->ChildSupportBefore, 655);
  EXPECT_EQ(PicLines(D("Picture4")),
            (std::vector<QString>{" Original Child Support = $655 ($7860/Yr)",
                                  " Child Support/Mo After Revised Dependencies And/Or Overnights = $655 ($7860/Yr)",
                                  " No Difference In Child Support Amounts = $0 ($0/Yr)"}));
}

}  // namespace
