// The express window's child support request: from a typed case to the
// drawn results window, and the steps that stop it.
#include <QLineEdit>
#include <cmath>

#include "calculators/Form16.h"
#include "calculators/FormBonusVez.h"
#include "maintenance/Form3.h"
#include "maintenance/MaintenanceGlobals.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "worksheet/Form9.h"
#include "worksheet/ResultsFixture.h"

namespace {

class Form1RequestTest : public ResultsFixture {
 protected:
  // The typed case in shared custody, the claimant having the children the
  // given overnights a year (each child alike) on the parenting-time window.
  void SharedCase(const char* claimNights) {
    EnterCase();
    Pick("SharedOption");
    Enter("PercentOfTimeValue", ".548");
    Enter("ClaimDays", "200.0");
    Form16& time = Forms::Get<Form16>();
    // Both children's rows and their average.
    for (int i : {0, 1, 6}) time.C(QStringLiteral("ClaimDays"), i).SetText(QString::fromLatin1(claimNights));
    messages.clear();
  }
  // Types yearly union dues into a party's income window, key by key.
  static void TypeDues(IncomeWindow& w, const char* yearly) {
    Control& box = w.Box("Dues");
    box.SetText(QString());
    QTest::keyClicks(box.widget(), QString::fromLatin1(yearly));
  }
};

TEST_F(Form1RequestTest, TheMaintenanceRequestRefusesSharedCustodyWithoutOvernightsLikeTheChildSupportRequest) {
  // The award rests on the child support paid: a shared case whose
  // overnights cannot be weighed would be figured as if none were paid.
  SharedCase("1e30");
  Pick("CharOption1");  // shared custody asks for the caregiver again
  ComputeCSFlag = 1;
  Enter("CurrentMaintTransfer", "$700");
  C("AlimonyButton").RunClick();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().title, "Entry Error");
  EXPECT_EQ(messages.back().text,
            "Shared Custody Needs Each Parent's Overnights. Please Enter The Overnights Of Each Child With The "
            "Enter Shared Parenting Time Button.");
  EXPECT_FALSE(Forms::Loaded<Form3>() && Forms::Get<Form3>().isVisible());
  EXPECT_TRUE(express->isVisible());
  // A refusal leaves the current maintenance the user typed.
  EXPECT_EQ(C("CurrentMaintTransfer").Text(), "$700");

  // Overnights that weigh: the maintenance window comes up.
  messages.clear();
  SharedCase("200");
  Pick("CharOption1");
  C("AlimonyButton").RunClick();
  for (const auto& m : messages) EXPECT_NE(m.title, "Entry Error") << m.text.toStdString();
  ASSERT_TRUE(Forms::Loaded<Form3>());
  EXPECT_TRUE(Forms::Get<Form3>().isVisible());
}

TEST_F(Form1RequestTest, ATypedCaseEndsDrawnOnTheResultsWindow) {
  EnterCase("4000", "3000");
  TypeWage(false, "30000");  // retyped, yearly since the window's close, and not yet gathered
  EXPECT_EQ(PartyIncome.OtherGrossIncome, 36000.0f);
  ApplyLimitsFlag = 1;  // switches left on by an earlier request do not survive
  ApplyDevFlag = 1;
  NetOverrideState = 4;
  Request();

  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(Forms::Loaded<Form5>());
  EXPECT_TRUE(Results().isVisible());
  EXPECT_FALSE(Results().IsShownModal());
  EXPECT_FALSE(express->isVisible());
  EXPECT_FALSE(Forms::Get<Form9>().isVisible());
  EXPECT_FALSE(Forms::Get<MDIForm1>().isVisible());
  EXPECT_EQ(R("ClaimantName").Text(), " Smith v. Jones");
  EXPECT_EQ(NetOverrideState, 1);
  EXPECT_EQ(ApplyLimitsFlag, 0);
  EXPECT_EQ(ApplyDevFlag, 0);

  // The incomes were gathered afresh from the income windows, yearly.
  EXPECT_EQ(PartyIncome.ClaimGrossIncome, 48000.0f);
  EXPECT_EQ(PartyIncome.OtherGrossIncome, 30000.0f);

  // Drawn from the run's results.
  const ChildSupportResults& r = CSResults;
  EXPECT_GT(r.ChildSupportAmount, 0);
  const QString transfer = Format(r.ChildSupportAmount, QStringLiteral("$###,##0"));
  EXPECT_EQ(C("ChildSupport").Text(), transfer);
  EXPECT_EQ(Lines("Picture3").at(0), "Child Support Is " + transfer + " Per Month. Paid By Other Parent. ");
  EXPECT_EQ(R("Frame1").Caption(), "Claimant (custodial)");
  EXPECT_EQ(R("Frame2").Caption(), "Other (noncustodial)");
  EXPECT_EQ(Lines("Picture5").at(0), " Gross Income|$48,000");
  EXPECT_EQ(Lines("Picture6").at(0), " Gross Income|$30,000");
  EXPECT_EQ(LineOf("Picture5", " FICA/SE"), " FICA/SE|-$3,672");  // 7.65% of the claimant's wages
  EXPECT_EQ(LineOf("Picture5", " Adj Net/Month"),
            " Adj Net/Month|" + Format(r.ClaimNetMonthly, QStringLiteral("$##,###,##0")));
  EXPECT_EQ(LineOf("Picture6", " Child Support/Month"), " Child Support/Month|-" + transfer);
  EXPECT_EQ(Lines("Picture7").at(0), " Number Of Children| =  2 ");
  EXPECT_EQ(LineOf("Picture7", " Manual Inc Adj"), " Manual Inc Adj = None");
  EXPECT_EQ(Lines("Picture2").at(0),
            " Child # 1 : " + Format(r.PerChildSupport(1), QStringLiteral("$###,##0")) + " /Month");
  EXPECT_EQ(LineOf("Picture4", " Other's Net Obligation"),
            " Other's Net Obligation  |" + Format(r.OtherNetObligation, QStringLiteral("$###,##0")));
}

TEST_F(Form1RequestTest, ATypedCaseGivesTheTransferWorkedByHand) {
  // Claimant head of household with both children under 17, 4000 a month;
  // the other party single, 3000 a month; wages only, no state tax.
  //  claimant: 48000 - 3240 income tax + 3940 credits (3240 against the tax,
  //    760 refundable rounded down to 700) - 3672 payroll tax:
  //    4000 - 270 + 328 - 306 = 3752 a month;
  //  other party: 36000 - 2634.50 income tax - 2754 payroll tax:
  //    3000 - 220 - 230 = 2550 a month;
  //  combined 6302 reads the 6300 row: 809 for each of two children, 1618;
  //  the other party's share 2550 / 6302 of it is 654.70, so 655 a month.
  EnterCase("4000", "3000");
  Request();
  ASSERT_TRUE(messages.empty());

  EXPECT_EQ(C("ChildSupport").Text(), "$655");
  EXPECT_EQ(Lines("Picture3").at(0), "Child Support Is $655 Per Month. Paid By Other Parent. ");
  EXPECT_EQ(LineOf("Picture5", " Adj Net/Month"), " Adj Net/Month|$3,752");
  EXPECT_EQ(LineOf("Picture6", " Adj Net/Month"), " Adj Net/Month|$2,550");
  EXPECT_EQ(LineOf("Picture5", " Child Support/Month"), " Child Support/Month|$655");
  EXPECT_EQ(LineOf("Picture5", " Income/Month"), " Income/Month|$4,407");
  EXPECT_EQ(LineOf("Picture6", " Income/Month"), " Income/Month|$1,895");
  EXPECT_EQ(Lines("Picture2"), (std::vector<QString>{" Child # 1 : $809 /Month", " Child # 2 : $809 /Month"}));
  EXPECT_EQ(LineOf("Picture1", " Claimant's Basic Obligation"), " Claimant's Basic Obligation  |$963");
  EXPECT_EQ(LineOf("Picture4", " Other's Net Obligation"), " Other's Net Obligation  |$655");
  EXPECT_EQ(CSResults.ChildSupportAmount, 655.0f);
}

TEST_F(Form1RequestTest, ANetIncomeBelowZeroIsRefusedNamingTheParty) {
  // The other party earns 500 a month (6000 a year: no income tax; 459
  // payroll tax, 38 a month); union dues of 7200 a year (the income windows
  // take yearly amounts once closed), 600 a month, leave a net of
  // 500 - 38 - 600 = -138, which would put the claimant's share above 1.
  EnterCase("4000", "500");
  auto expectRefusal = [this](const char* party) {
    SCOPED_TRACE(party);
    messages.clear();
    CSResults.ChildSupportAmount = -1;  // nothing is computed
    Request();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(messages[0].text, QStringLiteral("The %1's Deductions Exceed The %1's Income: The Monthly Net Income Is "
                                               "Below Zero. Please Correct The Income Or The Deductions.")
                                    .arg(QLatin1String(party)));
    EXPECT_TRUE(express->isVisible());
    EXPECT_FALSE(Forms::Loaded<Form5>() && Results().isVisible());
    EXPECT_EQ(CSResults.ChildSupportAmount, -1.0f);
    EXPECT_EQ(C("ChildSupport").Text(), "");
  };
  TypeDues(IncomeOf(false), "7200");
  Forms::UnloadForm(&IncomeOf(false));
  expectRefusal("Other Party");

  // The claimant at 6000 a year with dues of 1000 a month: below zero too,
  // whatever the child tax credit adds.
  TypeDues(IncomeOf(false), "0");
  Forms::UnloadForm(&IncomeOf(false));
  TypeWages(true, "6000");
  TypeDues(IncomeOf(true), "12000");
  Forms::UnloadForm(&IncomeOf(true));
  expectRefusal("Claimant");

  // The claimant back at 48000 a year without dues, the other party's dues
  // 400 a month: a net of 62, and the request goes through.
  TypeWages(true, "48000");
  TypeDues(IncomeOf(true), "0");
  Forms::UnloadForm(&IncomeOf(true));
  TypeDues(IncomeOf(false), "4800");
  Forms::UnloadForm(&IncomeOf(false));
  messages.clear();
  Request();
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? std::string() : messages[0].text.toStdString());
  EXPECT_EQ(CSResults.OtherNetMonthly, 62.0f);
}

TEST_F(Form1RequestTest, AnEntryErrorStopsBeforeAnyWindowChanges) {
  EnterCase();
  TypeWage(true, "72000");
  Enter("NumChild", "");
  Request();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_FALSE(Forms::Loaded<Form5>());
  EXPECT_TRUE(express->isVisible());
  // The income windows were not gathered: a wage typed since is not counted yet.
  EXPECT_EQ(PartyIncome.ClaimGrossIncome, 48000.0f);
  EXPECT_EQ(C("ChildSupport").Text(), "");
}

TEST_F(Form1RequestTest, The2009TableQuestionStopsOnNoAndGoesOnOnYes) {
  EnterCase();
  C("OldTable").RunClick();
  C("ApplyMaintToCS").SetValue(1);
  Enter("CurrentMaintTransfer", "$500");
  const QString question = QStringLiteral(
      "You Are Running A Child Support Calculation Using The Year 2009 Economic Table Which Has Been Replaced By "
      "The 2019 Table. If This Is Not Your Intention, Then Select The 2019 Table Option Under the Calculation "
      "Default Settings Menu From The Menu Line At The Top Of This Screen. Do You Want To Continue With This 2009 "
      "Support Calculation?");

  answers = {false};
  Request();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, question);
  EXPECT_EQ(messages[0].buttons, 4);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_FALSE(Forms::Loaded<Form5>());
  EXPECT_TRUE(express->isVisible());
  EXPECT_EQ(MaintenanceMonthly, 500.0f);  // the current maintenance was already taken

  messages.clear();
  answers = {true};
  Request();
  ASSERT_EQ(messages.size(), 1u);
  ASSERT_TRUE(Forms::Loaded<Form5>());
  EXPECT_TRUE(Results().isVisible());
  EXPECT_EQ(LineOf("Picture3", "Using The Economic Table From 2009"),
            "Using The Economic Table From 2009. Not Presumptive As This Is Support From That Prior Guideline.");
  // No tiered-support warning with the 2009 table.
  EXPECT_EQ(LineOf("Picture3", "You May Need"), "<none>");
}

TEST_F(Form1RequestTest, TheCurrentMaintenanceEntersOnlyWhenApplied) {
  EnterCase();
  Enter("CurrentMaintTransfer", "$500");

  C("ApplyMaintToCS").SetValue(0);
  Request();
  EXPECT_EQ(ApplyMaintToCSFlag, 0);
  EXPECT_EQ(MaintenanceMonthly, 0.0f);
  EXPECT_EQ(LineOf("Picture5", " Current Maint."), "<none>");

  C("ApplyMaintToCS").SetValue(1);
  Request();
  EXPECT_EQ(ApplyMaintToCSFlag, 1);
  EXPECT_EQ(MaintenanceMonthly, 500.0f);
  EXPECT_EQ(LineOf("Picture5", " Current Maint."), " Current Maint. Received|+$6,000");
  EXPECT_EQ(LineOf("Picture6", " Current Maint."), " Current Maint. Paid|-$6,000");
}

TEST_F(Form1RequestTest, TheExtrapolationChoiceIsMirroredOnTheResultsWindow) {
  EnterCase();
  auto checks = [](Form& f) {
    QString s;
    for (const char* item : {"Dont", "Curve", "Linear"})
      if (const Control* c = f.Find(QLatin1String(item))) s += c->Checked() ? QLatin1Char('x') : QLatin1Char('-');
    return s;
  };
  auto expressChecks = [&](bool dont, bool curve, bool linear) {
    C("Dont").SetChecked(dont);
    C("Curve").SetChecked(curve);
    C("Linear").SetChecked(linear);
  };

  expressChecks(false, false, true);
  Request();
  EXPECT_EQ(checks(Results()), "--x");
  Form9& worksheet = Forms::Get<Form9>();
  if (worksheet.Find(QStringLiteral("Linear"))) {
    EXPECT_EQ(checks(worksheet), "--x");
  }
  EXPECT_EQ(ExtrapolateFlag, 1);

  // With none of the express window's items checked nothing is copied.
  expressChecks(false, false, false);
  R("Curve").SetChecked(true);
  R("Linear").SetChecked(false);
  Request();
  EXPECT_EQ(checks(Results()), "-x-");
}

TEST_F(Form1RequestTest, SharedOvernightsThatCannotBeWeighedAreRefusedBeforeComputing) {
  // Overnights whose sum cancels out (a count far beyond a year against 365
  // less it) leave the sum-of-days formula nothing to divide by.
  SharedCase("1e30");
  CSResults.ChildSupportAmount = -1;  // nothing is computed
  Request();
  // (The express window's share box, refilled from such overnights, first
  // asks for the share again.)
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().title, "Entry Error");
  EXPECT_EQ(messages.back().buttons, 0);
  EXPECT_EQ(messages.back().text,
            "Shared Custody Needs Each Parent's Overnights. Please Enter The Overnights Of Each Child With The "
            "Enter Shared Parenting Time Button.");
  EXPECT_FALSE(Forms::Loaded<Form5>());
  EXPECT_TRUE(express->isVisible());
  EXPECT_EQ(CSResults.ChildSupportAmount, -1.0f);
  EXPECT_EQ(C("ChildSupport").Text(), "");

  // Overnights that weigh: the request goes through.
  messages.clear();
  SharedCase("200");
  Request();
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(Forms::Loaded<Form5>());
  EXPECT_EQ(CSResults.ClaimPassNights, 200.0f);
  EXPECT_EQ(CSResults.OtherPassNights, 165.0f);

  // A switch of the results window meeting a pass without overnights makes
  // no transfer rather than dividing by zero.
  ClaimNightsByTier[2] = OtherNightsByTier[2] = 0;
  R("ApplyLimits").SetCaption(QStringLiteral("Show Limits"));
  R("ApplyLimits").RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(CSResults.ChildSupportAmount, 0.0f);
  EXPECT_EQ(C("ChildSupport").Text(), "$0");
  EXPECT_EQ(LineOf("Picture3", "("), "(.000 Of " + Format(CSResults.OtherNetObligation, QStringLiteral("$######0")) +
                                         ") Minus (.000 Of " +
                                         Format(CSResults.ClaimNetObligation, QStringLiteral("$######0")) +
                                         ")  Is The Net Transfer. ");
}

TEST_F(Form1RequestTest, ACaseWithoutMinorsShowsNothingOfTheCaseBefore) {
  // A limited case with two minors first.
  EnterCase("4000", "1500");
  Request();
  ASSERT_TRUE(Forms::Loaded<Form5>());
  ApplyLimitsFlag = 1;
  CalculateCS();
  ASSERT_NE(LineOf("Picture3", "Other Parent's"), "<none>");
  ASSERT_FALSE(Lines("Picture2").empty());
  ASSERT_NE(CSResults.OtherBasicObligation, 0);

  // The same parties without minor children, computed while the results
  // window stays loaded.
  Enter("MinChild", "0");
  Enter("NumChild", "0");
  Enter("Child", "", 0);
  Enter("Child", "", 1);
  Enter("ClaimDepend17", "0");
  Pick("NoMinorOption");
  Pick("ClaimSingle");
  messages.clear();
  ASSERT_EQ(express->CheckDataEntry1(), 0) << (messages.empty() ? "" : messages[0].text.toStdString());
  ASSERT_EQ(NumMinors, 0);
  CalculateCS();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(CSResults.OtherBasicObligation, 0);
  EXPECT_EQ(CSResults.CombinedNetIncome, 0);
  EXPECT_EQ(LineOf("Picture4", " Other's Basic Obligation"), " Other's Basic Obligation  |$0");
  EXPECT_EQ(LineOf("Picture4", " Other's Net Obligation"), " Other's Net Obligation  |$0");
  EXPECT_TRUE(Lines("Picture2").empty());
  EXPECT_TRUE(Lines("Picture8").empty());
  // The transfer alone, without the earlier case's table and limitation notes.
  EXPECT_EQ(Lines("Picture3"), (std::vector<QString>{"Child Support Is $0 Per Month. There Is No Transfer."}));
}

TEST_F(Form1RequestTest, HugeAndNegativeTypedAmountsGiveADefinedResult) {
  // Amounts pasted over every unlocked income box of both parties and over
  // the express window's expense and maintenance boxes. Beyond the largest
  // amount (9,999,999 either way) each paste is refused with the entry
  // rule's message and the box keeps what it held, so the request gives the
  // typed case's own transfer, worked by hand in
  // ATypedCaseGivesTheTransferWorkedByHand: $655 a month from the other
  // party. Union dues of the largest amount are taken, leave the claimant's
  // net far below zero, and the request refuses the case.
  const QString kRule =
      QStringLiteral("This Amount Is Larger Than Any Amount The Program Can Carry. Please ReEnter It.");
  enum class Outcome { EachPasteRefusedThen655, NetBelowZeroRefused };
  struct Case {
    const char* pasted;
    const char* const* incomeBoxes;
    const char* const* expressBoxes;
    Outcome outcome;
  };
  static const char* const kIncome[] = {"Earned", "Self",         "ST",   "LT",           "SS", "Earned1", "Self1",
                                        "IRADeduct", "OtherDeduct", "OtherCredits", "Dues", "OtherSupport", nullptr};
  static const char* const kExpress[] = {"ClaimDayCare",    "OtherDayCare",    "ClaimSpecial",        "OtherSpecial",
                                         "ClaimHealthCare", "OtherHealthCare", "CurrentMaintTransfer", nullptr};
  static const char* const kDeductions[] = {"Dues", nullptr};
  static const char* const kNone[] = {nullptr};
  const Case cases[] = {
      {"1e30", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"-1e30", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"1e300", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"-1e300", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"$ 9,999,999.01", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"-10000000", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"9999999", kDeductions, kNone, Outcome::NetBelowZeroRefused},
  };
  auto paste = [](Control& box, const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    edit->insert(QString::fromLatin1(text));
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    // The same wages each time: monthly until an income window is first
    // closed, yearly after.
    if (first) EnterCase();
    else EnterCase("48000", "36000");
    first = false;
    int pasted = 0;
    for (bool claimant : {true, false}) {
      IncomeWindow& w = IncomeOf(claimant);
      for (const char* const* box = c.incomeBoxes; *box; ++box) {
        Control& b = w.Box(*box);
        if (b.Locked()) continue;
        const QString before = b.Text();
        paste(b, c.pasted);
        ++pasted;
        if (c.outcome == Outcome::EachPasteRefusedThen655) {
          EXPECT_EQ(b.Text(), before) << *box;
        }
      }
      Forms::UnloadForm(&w);
    }
    for (const char* const* box = c.expressBoxes; *box; ++box) {
      const QString before = C(*box).Text();
      paste(C(*box), c.pasted);
      ++pasted;
      EXPECT_EQ(C(*box).Text(), before) << *box;
    }
    int refusals = 0;
    for (const ShownMessage& m : messages) refusals += m.text == kRule && m.title == QLatin1String("Entry Error");
    messages.clear();
    Request();
    switch (c.outcome) {
      case Outcome::EachPasteRefusedThen655:
        EXPECT_EQ(refusals, pasted);
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text.toStdString());
        ASSERT_TRUE(Forms::Loaded<Form5>());
        EXPECT_EQ(C("ChildSupport").Text(), "$655");
        EXPECT_EQ(Lines("Picture3").at(0), "Child Support Is $655 Per Month. Paid By Other Parent. ");
        R("ReturnToDataCommand").RunClick();
        break;
      case Outcome::NetBelowZeroRefused:
        EXPECT_EQ(refusals, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Entry Error");
        EXPECT_TRUE(messages[0].text.contains(QLatin1String("The Claimant's Deductions Exceed The Claimant's Income")))
            << messages[0].text.toStdString();
        EXPECT_TRUE(express->isVisible());
        EXPECT_FALSE(Forms::Loaded<Form5>() && Results().isVisible());
        break;
    }
  }
}

}  // namespace

namespace {

// An award the paying party's net cannot carry: the child support rerun with
// it would leave the other party's monthly net below zero. Every command that
// runs the maintenance computation refuses it with the message naming the
// payer and leaves the case, its results and the windows as they were.
TEST_F(Form1RequestTest, AnAwardLargerThanThePayersNetIsRefusedByEveryCommand) {
  const QString kRefused = QStringLiteral(
      "The Maintenance Award Is Larger Than The Other Party's Net Income: The Other Party's Monthly Net Income "
      "Would Be Below Zero. Please Enter A Smaller Award.");
  Form3& maint = Forms::Get<Form3>();
  Control& newAward = maint.C(QStringLiteral("NewAward"));

  // The claimant earns 2000 a month, the other party 9000 (108000 a year).
  EnterCase("2000", "9000");
  Pick("OptionTaxedToPayee");
  messages.clear();
  C("AlimonyButton").RunClick();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  ASSERT_TRUE(maint.isVisible());
  // Just below: 60000 a year (5000 a month) leaves the other party a net
  // above zero and is computed.
  newAward.SetText(QStringLiteral("60000"));
  maint.ChangeAward_Click();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  ASSERT_EQ(MaintResults.MaintAward, 60000.0f);
  ASSERT_EQ(MaintenanceMonthly, 5000.0f);

  struct Found {
    float award, suggested, claimNet, otherNet, cs, monthly, otherTax;
    double csAmount;
    std::string useNew;
    QString childSupportBox, newAwardBox, awardLine;
  };
  auto found = [&] {
    return Found{MaintResults.MaintAward,    MaintResults.SuggestedMaintAward, MaintResults.ClaimNetAfterMaint,
                 MaintResults.OtherNetAfterMaint, CSForCalculator,           MaintenanceMonthly,
                 TaxResults.OtherFederalTax, CSResults.ChildSupportAmount,     UseNewAwardFlag,
                 C("ChildSupport").Text(),   newAward.Text(),                  PicLineOf(maint.C(QStringLiteral("Picture5")), QStringLiteral(" Maintenance"))};
  };
  auto expectUnchanged = [&](const Found& before) {
    const Found now = found();
    EXPECT_EQ(now.award, before.award);
    EXPECT_EQ(now.suggested, before.suggested);
    EXPECT_EQ(now.claimNet, before.claimNet);
    EXPECT_EQ(now.otherNet, before.otherNet);
    EXPECT_EQ(now.cs, before.cs);
    EXPECT_EQ(now.monthly, before.monthly);
    EXPECT_EQ(now.otherTax, before.otherTax);
    EXPECT_EQ(now.csAmount, before.csAmount);
    EXPECT_EQ(now.useNew, before.useNew);
    EXPECT_EQ(now.childSupportBox, before.childSupportBox);
    EXPECT_EQ(now.newAwardBox, before.newAwardBox);
    EXPECT_EQ(now.awardLine, before.awardLine);
  };
  auto expectRefused = [&] {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(messages[0].text, kRefused);
  };

  // The user's own award of 200000 a year: refused, the 60000 stays in force.
  {
    SCOPED_TRACE("new award");
    const Found before = found();
    messages.clear();
    newAward.SetText(QStringLiteral("200000"));
    maint.ChangeAward_Click();
    expectRefused();
    newAward.SetText(before.newAwardBox);
    expectUnchanged(before);
  }

  // Union dues of 78000 a year take the other party's net down to a few
  // hundred a month: the child support without maintenance still computes,
  // the suggested award does not fit (its maintenance base does not count
  // the dues).
  TypeDues(IncomeOf(false), "78000");
  Forms::UnloadForm(&IncomeOf(false));
  // The user's own award of 0 fits and is computed on the case with the dues.
  messages.clear();
  newAward.SetText(QStringLiteral("0"));
  maint.ChangeAward_Click();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  ASSERT_EQ(MaintResults.MaintAward, 0.0f);
  {
    SCOPED_TRACE("use suggested");
    const Found before = found();
    messages.clear();
    maint.UseSuggested_Click();
    expectRefused();
    expectUnchanged(before);
  }
  {
    SCOPED_TRACE("bonus calculator");
    FormBonusVez& bonus = Forms::Get<FormBonusVez>();
    bonus.C(QStringLiteral("Text2")).SetText(QStringLiteral("1000"));
    const QString share = bonus.C(QStringLiteral("Text1")).Text();
    const Found before = found();
    messages.clear();
    bonus.C(QStringLiteral("ButtonPlus1")).RunClick();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].text, kRefused);
    EXPECT_EQ(bonus.C(QStringLiteral("Text1")).Text(), share);
    expectUnchanged(before);
    Forms::UnloadForm(&bonus);
  }
  {
    SCOPED_TRACE("maintenance request");
    maint.ReturnToDataCommand_Click();
    Enter("CurrentMaintTransfer", "$700");
    messages.clear();
    C("AlimonyButton").RunClick();
    expectRefused();
    EXPECT_EQ(C("CurrentMaintTransfer").Text(), "$700");
    EXPECT_TRUE(express->isVisible());
    EXPECT_FALSE(Forms::Loaded<Form3>() && Forms::Get<Form3>().isVisible());
  }
}

}  // namespace
