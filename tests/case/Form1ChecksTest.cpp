// The express window's entry checks: what each accepts and refuses, the
// messages and focus, and the case globals and tier arrays they leave.
#include <QApplication>
#include <cmath>
#include <deque>
#include <functional>

#include "WindowTest.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "shell/Helpers.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"

namespace {

// The two titles go with two kinds of message. In this file kError goes with button code 0, a
// plain refusal, and kWarning with button code 4, a question answered Yes or No. A refusal makes
// the check return 1. A question does so when the answer is Yes, because Yes means the user wants
// to change the entry.
const QString kError = QStringLiteral("Entry Error");
const QString kWarning = QStringLiteral("Entry Warning");

// Fixture for the tests of CheckDataEntry1, CheckDataEntry2 and CheckDataEntry3. Every test starts
// from a case the checks accept and then spoils or changes a few entries, so the message that
// follows can be put down to that change. The checks report through their return value, the
// recorded messages, the focus and global variables, and the tests read all four.
class Form1ChecksTest : public WindowTest {
 protected:
  // The globals outlive a single test, so they are put back before the window is filled. The base
  // class goes first, then the globals, then the window and its entries. Messages are cleared
  // last, so nothing shown while the boxes were being filled is counted by a test.
  void SetUp() override {
    WindowTest::SetUp();
    PartyIncome = PartyIncomeBlock{};
    // These four switch parts of the check off: a silent recalculation ends early, and a tax
    // estimate, a net override or a synopsis preview leaves out some questions. A value left over
    // from an earlier test would make a refusal or warning fail to appear.
    SilentRecalc = 0;
    TaxEstimateRunning = 0;
    NetOverrideState = 0;
    PreviewKind.clear();
    // The nights per child are read from these arrays and not from a box, so EnterGoodCase can't
    // reset them. SharedChecksTest::Nights fills the first two places.
    ClaimNightsByChild.fill(0);
    OtherNightsByChild.fill(0);
    ClaimSplitCount = OtherSplitCount = 0;
    ClaimTimeFraction = ClaimYearNights = OtherYearNights = 0;
    CustodyType.clear();
    // The check doesn't write the second-family arrays of a party whose second-family box is
    // unticked. Without this reset, figures from an earlier test would still stand there, and
    // SecondFamilyTiers, which expects 0 for the other party, would depend on the order of the
    // tests.
    for (auto* tiers : {&ClaimSecFamUnder12ByTier, &ClaimSecFam12PlusByTier, &ClaimSecFamInHomeByTier,
                        &OtherSecFamUnder12ByTier, &OtherSecFam12PlusByTier, &OtherSecFamInHomeByTier})
      tiers->fill(0);
    // The window comes from Forms::Get as a reference and the fixture keeps just its address. It
    // isn't created or deleted here, so whatever a test does to a control that EnterGoodCase
    // doesn't set can still be there in the next test.
    form = &Forms::Get<Form1>();
    form->Show();
    EnterGoodCase();
    messages.clear();
  }

  // A custodial claimant with two children of 4 and 9, nothing owed, both
  // parties' incomes and filing statuses entered.
  void EnterGoodCase() {
    // The order of entry matters. The children born come before the minors, so that the minors are
    // accepted, and both come before the custody choice, because going from no children to some
    // unlocks the custody options and clears the selection.
    Enter("NumChild", "2");
    Enter("MinChild", "2");
    Enter("Child", "4", 0);
    Enter("Child", "9", 1);
    Pick("CustodialOption");
    ZeroExpenses();
    Enter("ClaimGrossInc", "$ 4,000.00");
    Enter("PayGrossInc", "$ 3,000.00");
    Enter("ClaimDepend17", "2");
    Enter("PayerDepend17", "0");
    Enter("ClaimStateTaxCombo", "As Rate");
    Enter("PayerStateTaxCombo", "As Rate");
    // The state tax box is read by the rule its list names, so the list is set first. With "As
    // Rate" the text .00 is a rate of zero, which passes since it is below 0.5.
    Enter("ClaimStateTax", ".00");
    Enter("PayerStateTax", ".00");
    // Head of household for a custodial claimant and single for the other party are the pair the
    // filing-status check doesn't question. Any test that changes the custody must pick fitting
    // statuses again or expect warnings.
    Pick("ClaimHeadHouse");
    Pick("PayerSingle");
    // Age 40 less 15 years of marriage puts the marriage at 25, well above the lowest accepted
    // result of 13, and a skill score of 8 lies inside 0 to 15. CheckDataEntry2 therefore accepts
    // these entries as they stand.
    Enter("ClaimAge", "40");
    Enter("YrsMarriage", "15");
    Enter("EdSkillScore", "8");
    // This has to come after the custody choice, because choosing a custody option clears the
    // characterization and CheckDataEntry2 would then ask for it.
    Pick("CharOption1");
  }

  // No expenses (the child expense boxes are emptied whenever the window
  // hides them for a case without minors).
  void ZeroExpenses() {
    // A typed zero is needed here: an empty expense box is refused with a request to enter $0.
    // Tests that go from a case without minors back to one with minors call this again, since the
    // boxes have been emptied by then.
    for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimSpecial", "OtherSpecial", "ClaimHealthCare",
                            "OtherHealthCare"})
      Enter(box, "$0");
    Enter("ClaimNumCare", "0");
    Enter("OtherNumCare", "0");
  }
  // An index of -1 names a control that stands alone. Zero and above picks one of a row of
  // controls sharing a name, such as the five Child boxes.
  Control& C(const char* name, int index = -1) { return form->C(QString::fromLatin1(name), index); }
  void Enter(const char* name, const QString& text, int index = -1) { C(name, index).SetText(text); }
  void Enter(const char* name, const char* text, int index = -1) { Enter(name, QString::fromUtf8(text), index); }
  // Selects an option by assigning its value. The window reacts to this as to a choice: picking a
  // custody option clears the characterization, and picking a child's parent in a split case
  // updates the possession counts.
  void Pick(const char* name, int index = -1) { C(name, index).SetValue(1); }
  // Writes the ages from box 0 on and empties the rest of the five boxes, so a shorter list leaves
  // nothing behind from a longer one. Ages({"9", "3"}) fills boxes 0 and 1 and empties 2, 3 and 4.
  // The list may hold at most five ages.
  void Ages(std::initializer_list<const char*> ages) {
    int i = 0;
    for (const char* a : ages) Enter("Child", a, i++);
    for (; i < 5; ++i) Enter("Child", "", i);
  }
  // Children born, minors and ages in one go (born first, so the minors are accepted).
  void Children(const char* born, const char* minors, std::initializer_list<const char*> ages) {
    Enter("NumChild", born);
    Enter("MinChild", minors);
    Ages(ages);
  }
  // Asks the window which of its child widgets has its focus, which doesn't depend on the window
  // being the active one on the desktop. The tests can therefore run where no window gets
  // activated.
  bool Focused(const char* name, int index = -1) { return form->focusWidget() == C(name, index).widget(); }

  // The one message shown, or a failure naming what was shown.
  ::testing::AssertionResult OneMessage(const QString& text, int buttons, const QString& title) {
    // The count is tested first, because front() on an empty list is undefined. Two messages fail
    // as well as none, which shows that a check stops at its first refusal. On failure all the
    // texts are listed, so the log tells which check spoke instead.
    if (messages.size() != 1) {
      auto r = ::testing::AssertionFailure() << messages.size() << " messages:";
      for (const auto& m : messages) r << " [" << m.text.toStdString() << "]";
      return r;
    }
    const ShownMessage& m = messages.front();
    if (m.text != text || m.buttons != buttons || m.title != title)
      return ::testing::AssertionFailure() << "shown [" << m.text.toStdString() << "] " << m.buttons << " "
                                           << m.title.toStdString();
    return ::testing::AssertionSuccess();
  }
  // The one message the reader gives for a box holding no number of its
  // kind: the box named by the words beside it, what it holds quoted, the
  // text kept and the focus in the box.
  ::testing::AssertionResult OneSlipNamed(const char* name, int index, const QString& text) {
    Control& box = C(name, index);
    // Only the start of the message is compared, since the reader goes on to say what the box
    // should hold. The closing quotation mark belongs to the compared part, so a box holding "2%"
    // is not satisfied by a message that quotes "2".
    const QString named = BoxCalled(box, WindowCalled(*form)) + QStringLiteral(" Holds \"") + text + QLatin1Char('"');
    // The size is tested first so that front() is reached with exactly one message present. The
    // failure text below has to guard against an empty list again, because it is also built when
    // nothing was shown.
    if (messages.size() != 1 || !messages.front().text.startsWith(named) || messages.front().title != kError)
      return ::testing::AssertionFailure() << messages.size() << " messages, the first ["
                                           << (messages.empty() ? "" : messages.front().text.toStdString())
                                           << "], not naming " << named.toStdString();
    // The entry must survive the refusal, so that the user sees what was typed and can correct it.
    if (box.Text() != text) return ::testing::AssertionFailure() << "the text became " << box.Text().toStdString();
    // A disabled box can't take the focus, so the focus is demanded just for an enabled one.
    if (box.Enabled() && form->focusWidget() != box.widget()) return ::testing::AssertionFailure() << "focus elsewhere";
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult NoMessage() {
    if (messages.empty()) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << "shown:";
    for (const auto& m : messages) r << " [" << m.text.toStdString() << "]";
    return r;
  }

  // Set by SetUp before a test body runs and not owned by the fixture.
  Form1* form = nullptr;
};

// --- The whole check ------------------------------------------------------------------------

TEST_F(Form1ChecksTest, GoodCasePassesAndFillsTheGlobals) {
  // This is the baseline for the rest: if the good case itself were refused, the other tests would
  // fail for reasons of their set-up. The expected codes show how options become globals, for
  // instance the option CustodialOption becomes "Cust" and ClaimHeadHouse becomes "Head".
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  EXPECT_EQ(NumChildren, 2);
  EXPECT_EQ(NumMinors, 2);
  EXPECT_EQ(WSNumChildren, 2);
  EXPECT_EQ(CustodyType, "Cust");
  EXPECT_EQ(ClaimFilingStatus, "Head");
  EXPECT_EQ(OtherFilingStatus, "Single");
  EXPECT_EQ(ClaimUnder17Children, 2);
  EXPECT_EQ(OtherUnder17Children, 0);
  EXPECT_EQ(ClaimDayCareAmt, 0.0f);
  EXPECT_EQ(ClaimStateTaxRate, 0.0f);
}

// Every box of the window, whatever is typed in it, gets a message of the
// checks or a reading: the checks never fail, and a case they accept holds
// only finite amounts.
TEST_F(Form1ChecksTest, OddTextInAnyBoxIsRefusedOrReadNeverFails) {
  // The list mixes empty text, lone signs, negatives, percentages, stray commas, quotes and
  // control characters. The entry 1e39 matters most for the finite checks below: it is a valid
  // double but above the largest float, about 3.4e38, so storing it unchecked in a float would
  // give infinity.
  const QString odd[] = {"", " ", "$", "%", ",", "-", "abc", "-7", "1e39", "-1e39", "99999999999", "1,2,3",
                         "(5)", "12.5 %", "$-0", "\"x\"", QString(QChar(0)), QString(QChar(27))};
  std::vector<std::pair<QString, int>> boxes;
  // The boxes are collected by kind from the window itself, so a text box or list added to it
  // later is covered without a change here. Name and index are kept together because controls of a
  // row share their name.
  for (const auto& ctl : form->Controls())
    if (ctl->kind() == CtlKind::TextBox || ctl->kind() == CtlKind::Combo)
      boxes.emplace_back(ctl->Name(), ctl->Index());
  // Guards against a loop that proves nothing: if the controls were not found, the test would
  // otherwise pass without having tried a single box.
  ASSERT_GT(boxes.size(), 35u);
  // With No as the answer a warning doesn't end the check, so the odd text gets through to the
  // later steps, and a return of 1 means a real refusal.
  answerYes = false;
  // Every box with a custodial claimant; the possession boxes in shared and split custody too.
  const QStringList possession = {"NumChild", "MinChild", "ClaimDays", "PayerDays", "PercentOfTimeValue",
                                  "PayerPerCent", "ClaimantPossessionSplit", "OtherPossessionSplit"};
  for (const char* custody : {"CustodialOption", "SharedOption", "SplitOption"}) {
    const QLatin1String arrangement(custody);
    // A good case in this arrangement, and every box's text in it.
    EnterGoodCase();
    Pick(custody);
    if (arrangement == QLatin1String("SharedOption")) {
      // The two entries agree with each other: 219 of 365 nights is 0.6.
      Enter("ClaimDays", "219.0");
      Enter("PercentOfTimeValue", ".600");
    } else if (arrangement == QLatin1String("SplitOption")) {
      // One child for each parent is the smallest split the check accepts. Together they make the
      // two minors entered, so the sum rule holds too.
      Pick("ClaimChild", 0);
      Pick("OtherChild", 1);
    }
    Pick("CharOption1");  // the custody choice cleared it
    std::vector<QString> good;
    for (const auto& [name, index] : boxes) good.push_back(form->C(name, index).Text());
    // The selected options are remembered as well as the texts, because changing a text can change
    // a selection. Entering 0 children born, for example, selects the no-minors option.
    std::vector<Control*> selected;
    for (const auto& ctl : form->Controls())
      if (ctl->kind() == CtlKind::Option && ctl->Value() == 1) selected.push_back(ctl.get());
    // Texts go back first and options second. In the other order, setting the children counts
    // could clear the custody option just restored, and the next odd text would be tried in a
    // different case from the one intended.
    const auto restore = [&] {
      for (size_t b = 0; b < boxes.size(); ++b) form->C(boxes[b].first, boxes[b].second).SetText(good[b]);
      for (Control* option : selected) option->SetValue(1);
    };
    // An assertion that stops the test: if the starting case of this arrangement were refused,
    // each refusal counted below would say nothing about the odd text.
    ASSERT_EQ(form->CheckDataEntry1(), 0) << custody;
    ASSERT_EQ(form->CheckDataEntry2(), 0) << custody;
    for (const auto& [name, index] : boxes) {
      // Boxes that have nothing to do with possession are tried once, under the custodial case.
      // The possession boxes are tried in all three arrangements because which of them the check
      // reads depends on the custody.
      if (arrangement != QLatin1String("CustodialOption") && !possession.contains(name)) continue;
      for (const QString& text : odd) {
        SCOPED_TRACE((arrangement + QStringLiteral(" ") + name + QStringLiteral("(%1) [").arg(index) + text + "]")
                         .toStdString());
        restore();
        messages.clear();
        form->C(name, index).SetText(text);
        const int16_t r1 = form->CheckDataEntry1();
        // The second check relies on globals the first one sets, such as CustodyType, so it is run
        // only after the first has accepted the case.
        const int16_t r2 = r1 == 0 ? form->CheckDataEntry2() : 0;
        EXPECT_TRUE(r1 == 0 || r1 == 1);
        EXPECT_TRUE(r2 == 0 || r2 == 1);
        EXPECT_EQ(form->CheckDataEntry3(), 0);
        for (const ShownMessage& m : messages)
          EXPECT_TRUE(m.title == kError || m.title == kWarning) << m.title.toStdString();
        // A refused check stops part of the way, leaving some globals from an earlier run. Their
        // values say something about this text only when both checks accepted it.
        if (r1 != 0 || r2 != 0) continue;
        for (float v : {ClaimStateTaxRate, OtherStateTaxRate, ClaimStateTaxEntry, OtherStateTaxEntry,
                        ClaimTimeFraction, ClaimYearNights, OtherYearNights, ClaimAgeYears, MarriageYears,
                        ClaimEdSkill})
          EXPECT_TRUE(std::isfinite(v));
        // These are gathered as doubles so that amounts of either width fit one list. Widening
        // loses nothing here: an infinite float stays infinite as a double and would still be
        // caught.
        for (double v : {ClaimDayCareAmt, OtherDayCareAmt, ClaimSpecialAmt, OtherSpecialAmt, ClaimHealthCareAmt,
                         OtherHealthCareAmt, MaintenanceMonthly, CSForCalculator})
          EXPECT_TRUE(std::isfinite(v));
        for (const auto& tier : ChildAgesByTier)
          for (float age : tier) EXPECT_TRUE(std::isfinite(age));
      }
    }
  }
}

// --- Stage 1: children, ages and custody ---------------------------------------------------

struct ChildrenRefusal {
  // One row of entries and the refusal expected for it. The first three fields are handed to
  // Children in that order.
  const char* born;
  const char* minors;
  // An initializer_list is just a view of an array. The array lives as long as the table because
  // the table's braces initialise the member directly. A row filled by later assignment would be
  // left pointing at an array that is gone.
  std::initializer_list<const char*> ages;
  const char* message;  // "slip": the reader names the focus box, which holds `slip`
  const char* focus;
  int index = -1;
  const char* slip = nullptr;
};

// Runs a table of bad counts and ages, and tells apart two kinds of refusal. Entries that are
// empty or break a count rule get the window's own sentence, while text that is no count or age
// gets the reader's message quoting the box. Each row must give exactly one message.
TEST_F(Form1ChecksTest, RefusesBadChildrenCounts) {
  const QString bornMsg = QStringLiteral("Please ReEnter Number Of Children Born During Marriage");
  const QString minorsMsg = QStringLiteral(
      "Please ReEnter Number Of Minor Children Remaining From Marriage (Entry Must Be Between 0 And 5)");
  const QString countMsg =
      QStringLiteral("Number Of Minor Children Remaining Is Not The Same As Number Of Ages Entered");
  // The words born, minors and count stand for the three sentences above, and slip for the
  // reader's message. In the row with 9 born and 6 minors, the children born leave room for six,
  // so the upper limit of five minors is what refuses it.
  const ChildrenRefusal cases[] = {
      {"", "2", {"4", "9"}, "born", "NumChild"},
      // What is no count of children is named in its box's words.
      {"ab", "2", {"4", "9"}, "slip", "NumChild", -1, "ab"},
      {"-1", "2", {"4", "9"}, "slip", "NumChild", -1, "-1"},
      {"$2", "2", {"4", "9"}, "slip", "NumChild", -1, "$2"},
      {"2%", "2", {"4", "9"}, "slip", "NumChild", -1, "2%"},
      {"1,", "2", {"4", "9"}, "slip", "NumChild", -1, "1,"},
      {" ", "2", {"4", "9"}, "born", "NumChild"},
      {"9", "6", {"1", "2", "3", "4", "5"}, "minors", "MinChild"},
      {"9", "-1", {}, "slip", "MinChild", -1, "-1"},
      {"9", "x", {}, "slip", "MinChild", -1, "x"},
      {"9", "", {}, "minors", "MinChild"},
      {"2", "2", {"4"}, "count", "MinChild"},
      {"2", "2", {"4", "9", "12"}, "count", "MinChild"},
      // Fault mended: an age that is no age ("-3", "x", "1o") was emptied
      // and counted nowhere, then the count came up short. It is named now,
      // the text kept.
      {"2", "2", {"4", "-3"}, "slip", "Child", 1, "-3"},
      {"2", "2", {"4", "x"}, "slip", "Child", 1, "x"},
      {"2", "2", {"4", "1o"}, "slip", "Child", 1, "1o"},
      // No children born: the minors box counts as 0, so any age is one too many.
      {"0", "", {"4"}, "count", "MinChild"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.born) + " / " + c.minors);
    // Starting from 9 born, 2 minors and no ages wipes the previous row, so the minors of that row
    // can't clash with the children born of this one. The messages are cleared after the entries,
    // since a box may object as soon as it is changed.
    Children("9", "2", {});
    Children(c.born, c.minors, c.ages);
    messages.clear();
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    if (c.slip) {
      EXPECT_TRUE(OneSlipNamed(c.focus, c.index, QString::fromLatin1(c.slip)));
      continue;
    }
    // Anything that isn't "born" or "minors" is taken as the count message, so a misspelt word in
    // a row would silently expect that sentence.
    const QString msg = QString::fromLatin1(c.message) == QLatin1String("born")     ? bornMsg
                        : QString::fromLatin1(c.message) == QLatin1String("minors") ? minorsMsg
                                                                                   : countMsg;
    EXPECT_TRUE(OneMessage(msg, 0, kError));
    // The focus is asked for only where the box can take it, as a disabled control can't receive
    // the focus.
    if (C(c.focus).Enabled()) {
      EXPECT_TRUE(Focused(c.focus));
    }
  }
}

TEST_F(Form1ChecksTest, RefusesMoreMinorsThanChildrenBorn) {
  // Two minors are first accepted under 3 children born. Lowering the children born to 1
  // afterwards is the way to reach 2 minors against 1 born, and the focus then goes to NumChild,
  // the box changed last.
  Children("3", "2", {"4", "9"});
  Enter("NumChild", "1");  // the minors box is not re-checked by the change of the children born
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(QStringLiteral("The Number Of Minor Children Exceeds Children Born In Marriage"), 0, kError));
  EXPECT_TRUE(Focused("NumChild"));
}

TEST_F(Form1ChecksTest, RefusesAMissingCustodyStatusWithoutMovingTheFocus) {
  Enter("NumChild", "0");  // selects "No Minor Children"
  Children("2", "2", {"4", "9"});  // unlocking the options clears it: nothing selected
  // The focus is put in a box that has nothing to do with custody, so the assertion at the end
  // shows that this refusal leaves it where it was.
  C("ClaimGrossInc").SetFocus();
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(QStringLiteral("Please Enter The Family Custody Status"), 0, kError));
  EXPECT_TRUE(Focused("ClaimGrossInc"));
}

// Fault mended: a box without an age ("ab", "-3", "$5") was emptied and
// counted nowhere, or read as its digits. It is named now, before anything is
// read; empty boxes count nowhere.
TEST_F(Form1ChecksTest, ReadsAgesAndNamesABoxWithoutAnAge) {
  Enter("Child", "4", 0);
  Enter("Child", "", 2);
  // The second age stands in box 3 with empty boxes before it. Once the bad text is gone, the
  // check has to find both ages, although they aren't next to each other, to match the two minors
  // entered.
  Enter("Child", "16", 3);
  Enter("Child", "", 4);
  for (const char* slip : {"ab", "-3", "$5", "7%", "1,000"}) {
    SCOPED_TRACE(slip);
    Enter("Child", slip, 1);
    // Seven is a count the check couldn't produce from five boxes. Finding it again after the
    // refusal proves that the bad box was noticed before any counting began.
    WSNumChildren = 7;
    messages.clear();
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    EXPECT_TRUE(OneSlipNamed("Child", 1, QString::fromLatin1(slip)));
    EXPECT_EQ(WSNumChildren, 7);  // nothing was counted
  }
  Enter("Child", "", 1);
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  // The text is still in box 3, so the check sorts its own copies of the ages and doesn't move the
  // entries. Age 4 counts as under 12 and 16 as 12 or over, which gives the two children.
  EXPECT_EQ(C("Child", 3).Text(), QStringLiteral("16"));
  EXPECT_EQ(ChildrenUnder12, 1);
  EXPECT_EQ(Children12Plus, 1);
  EXPECT_EQ(WSNumChildren, 2);
  // An age with its decimals, and blanks around it, is read as meant.
  Ages({" 4 ", "9.5"});
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_EQ(ChildAgesByTier[2][0], 4.0f);
  EXPECT_EQ(ChildAgesByTier[2][1], 9.5f);
}

// The tier number is the number of children still counted. Tier 2 is today, with ages sorted
// upwards as 3 and 9. The older child reaches 19 after 10 years, so in tier 1 the younger is 3 +
// 10 = 13 and falls in the 12-and-over count, while the child of 19 is counted no longer.
TEST_F(Form1ChecksTest, TiersOfTwoChildren) {
  Ages({"9", "3"});
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_EQ(TierYoungCount[2], 2);
  EXPECT_EQ(TierOldCount[2], 0);
  EXPECT_EQ(ChildAgesByTier[2][0], 3.0f);
  EXPECT_EQ(ChildAgesByTier[2][1], 9.0f);
  // Tier 1 begins when the older child turns 19.
  EXPECT_EQ(TierYoungCount[1], 0);
  EXPECT_EQ(TierOldCount[1], 1);
  EXPECT_EQ(ChildAgesByTier[1][0], 13.0f);
  EXPECT_EQ(ChildAgesByTier[1][1], 19.0f);
  // ChildAges is left holding the ages of the last tier worked out, 13 and 19, and not those typed
  // in. Places without a child hold no value at all, which keeps them apart from an age of 0.
  EXPECT_EQ(ChildAges[0], 13.0);
  EXPECT_EQ(ChildAges[1], 19.0);
  EXPECT_FALSE(ChildAges[2].has_value());
}

TEST_F(Form1ChecksTest, TiersOfFiveChildren) {
  // The ages are entered out of order and come out sorted. From 1, 3, 5, 8, 14 the steps between
  // tiers are 5, 6, 3 and 2 years, the time each next child needs to reach 19: 19 - 14 = 5, then 8
  // + 5 = 13 and 19 - 13 = 6, and so on down to tier 1.
  Children("5", "5", {"14", "1", "8", "3", "5"});
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  const float ages[6][5] = {{},
                            {17, 19, 21, 24, 30},
                            {15, 17, 19, 22, 28},
                            {12, 14, 16, 19, 25},
                            {6, 8, 10, 13, 19},
                            {1, 3, 5, 8, 14}};
  // Index 0 is unused filler so that k can be the tier number. In tier 4 the ages 6, 8 and 10 are
  // the three young ones, 13 is old and 19 is out. In tier 3 the youngest is exactly 12 and
  // already counts as old, which leaves no young child.
  const int young[6] = {0, 0, 0, 0, 3, 4};
  const int old[6] = {0, 1, 2, 3, 1, 1};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(TierYoungCount[k], young[k]);
    EXPECT_EQ(TierOldCount[k], old[k]);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(ChildAgesByTier[k][j], ages[k][j]) << j;
  }
  EXPECT_EQ(TierYoungCount[0] + TierOldCount[0], 0);
}

TEST_F(Form1ChecksTest, TwinsLeaveTogether) {
  // Sorted, the ages are 7, 10 and 10. Nine years on, the first twin is 19 and the youngest 16, so
  // tier 2 counts one child although its number is 2: the other twin is 19 as well and out of the
  // count.
  Children("3", "3", {"10", "7", "10"});
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_EQ(TierOldCount[2], 1);
  EXPECT_EQ(TierYoungCount[2], 0);
  // The second twin turns 19 with the first: no time passes into tier 1.
  EXPECT_EQ(ChildAgesByTier[1][0], 16.0f);
  EXPECT_EQ(TierOldCount[1], 1);
}

TEST_F(Form1ChecksTest, AgesOf18And19) {
  // 18 is a minor: no warning.
  Ages({"18", "3"});
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  EXPECT_EQ(TierOldCount[2], 1);
  EXPECT_EQ(TierYoungCount[1], 1);  // 3 + 1 = 4 when the 18-year-old turns 19

  // 19: the warning; Yes stops with the focus in the minors box.
  Ages({"19", "3"});
  answerYes = true;
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(
      QStringLiteral("You Entered An Age Greater Than 18 For A Child. Do You Want To ReEnter This Age? Click On "
                     "'Yes' To ReEnter The Age. Click On 'No' To Have The Program Calculate Support For This "
                     "Non-Minor Child."),
      4, kWarning));
  // The focus goes to the minors box and not to the age that was questioned.
  EXPECT_TRUE(Focused("MinChild"));

  // No keeps the child, stored as 19.1: counted now, in no later tier.
  messages.clear();
  answerYes = false;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  // The same age is asked about again here because the earlier answer was Yes, and just a No is
  // remembered.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Children12Plus, 1);
  EXPECT_EQ(TierOldCount[2], 1);
  // The value 19.1 has no exact binary form, so a comparison with a small tolerance is used. Being
  // above 19 from the start, this child is counted in tier 2, today's tier, and left out of tier
  // 1, where the younger child alone remains.
  EXPECT_FLOAT_EQ(ChildAgesByTier[2][1], 19.1f);
  EXPECT_EQ(TierOldCount[1], 0);
  EXPECT_EQ(TierYoungCount[1], 1);
}

TEST_F(Form1ChecksTest, Over18WarningSkippedDuringSynopsisAndTaxEstimate) {
  Ages({"20", "3"});
  // With Yes as the answer, a question that was asked by mistake would make the check return 1.
  // The accepted results below therefore prove the silence as much as the empty message list does.
  answerYes = true;
  PreviewKind = QStringLiteral("Syn");
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  // The preview kind stays at "WS" to the end of the test, where the question does come. That
  // shows that "Syn" is what silences it, not just any preview.
  PreviewKind = QStringLiteral("WS");
  TaxEstimateRunning = 1;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  TaxEstimateRunning = 0;
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Form1ChecksTest, NoChildrenBornIsANoMinorsCase) {
  Enter("NumChild", "0");
  // With no minors left, two children under 17 would exceed the limit of zero, and head of
  // household would be questioned. Both entries are changed so that nothing but the missing
  // children is being tested.
  Enter("ClaimDepend17", "0");
  Pick("ClaimSingle");
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  EXPECT_EQ(NumMinors, 0);
  EXPECT_EQ(CustodyType, "NoMinors");
  EXPECT_EQ(TierYoungCount[0], 0);
  EXPECT_EQ(TierOldCount[0], 0);
}

TEST_F(Form1ChecksTest, SecondFamilyTiers) {
  // The tick on this window is what makes the check work out the claimant's second-family arrays.
  // The figures in PartyIncome alone would not do it.
  Forms::Get<Form13>().C("ClaimSecFamCheck").SetValue(1);
  PartyIncome.ClaimSecFamInHome = 1;
  PartyIncome.ClaimSecFamNotInHome = 1;
  PartyIncome.ClaimSecFamUnder12 = 2;
  // Places without a child are empty optionals, not zeros, since 0 would be the age of a baby.
  // Today both children, 2 and 9, are under 12. Ten years later they are 12 and 19: one has moved
  // to the older group and the other has dropped out.
  PartyIncome.ClaimSecFamAges = {2.0, 9.0, std::nullopt, std::nullopt, std::nullopt};
  Ages({"9", "3"});
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_EQ(ClaimSecFamUnder12ByTier[2], 2.0f);
  EXPECT_EQ(ClaimSecFamInHomeByTier[2], 1.0f);
  // Ten years on (tier 1): 12 and 19.
  EXPECT_EQ(ClaimSecFamUnder12ByTier[1], 0.0f);
  EXPECT_EQ(ClaimSecFam12PlusByTier[1], 1.0f);
  EXPECT_EQ(ClaimSecFamInHomeByTier[1], 1.0f);
  // The other party's box is not ticked: its arrays are left alone.
  EXPECT_EQ(OtherSecFamUnder12ByTier[2], 0.0f);
}

// The second-family ages are moved forward tier by tier on copies. If the check wrote its results
// back into PartyIncome, a second run would start from 15 and 20 in place of 5 and 10 and count
// different children, though the user had changed nothing.
TEST_F(Form1ChecksTest, SecondFamilyAgesAreNotAgedTwiceByRepeatedChecks) {
  // The results window's what-if commands and the tax estimates run the check
  // again without a new deduction pass of the income windows.
  Forms::Get<Form14>().C("PayerSecFamCheck").SetValue(1);
  PartyIncome.OtherSecFamInHome = 2;
  PartyIncome.OtherSecFamUnder12 = 2;
  PartyIncome.OtherSecFamAges = {5.0, 10.0, std::nullopt, std::nullopt, std::nullopt};
  Ages({"9", "3"});
  ASSERT_EQ(form->CheckDataEntry1(), 0);
  // Taken by value, so the later runs are compared with the first result and not with the arrays
  // they have just rewritten.
  const auto under12 = OtherSecFamUnder12ByTier;
  const auto plus12 = OtherSecFam12PlusByTier;
  EXPECT_EQ(under12[1], 0.0f);  // 15 and 20 in tier 1
  EXPECT_EQ(plus12[1], 1.0f);
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(form->CheckDataEntry1(), 0);
    EXPECT_EQ(OtherSecFamUnder12ByTier, under12);
    EXPECT_EQ(OtherSecFam12PlusByTier, plus12);
  }
  EXPECT_EQ(PartyIncome.OtherSecFamAges[0], 5.0);
  EXPECT_EQ(PartyIncome.OtherSecFamAges[1], 10.0);
}

TEST_F(Form1ChecksTest, SplitTiersOnDualWorksheets) {
  C("DualWS").SetChecked(true);
  // The claimant has the children of 2 and 14, the other party the one of 5. In tier 3 that is two
  // against one. By tier 1 the child of 5 has reached 19, the one of 2 is 16 and still counts, and
  // the one of 14 is long out, so the claimant has one and the other party none.
  Children("3", "3", {"2", "5", "14"});
  Pick("SplitOption");
  Pick("ClaimChild", 0);
  Pick("OtherChild", 1);
  Pick("ClaimChild", 2);
  Pick("PayerHeadHouse");  // no filing-status question in a split case
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  EXPECT_EQ(ClaimSplitYoungByTier[3] + ClaimSplitOldByTier[3], 2.0f);
  EXPECT_EQ(OtherSplitYoungByTier[3] + OtherSplitOldByTier[3], 1.0f);
  EXPECT_EQ(ClaimSplitYoungByTier[1] + ClaimSplitOldByTier[1], 1.0f);
  EXPECT_EQ(OtherSplitYoungByTier[1] + OtherSplitOldByTier[1], 0.0f);
  EXPECT_EQ(ClaimSplitYoungByTier[0], 0.0f);
}

// --- Stage 2: expenses, day care credit children, possession --------------------------------

TEST_F(Form1ChecksTest, RefusesBadExpenseAmounts) {
  // Pairs an expense box with the sentence the window uses when no amount stands in it. The
  // sentences name the party and the kind of cost, so a box read in the wrong place would show up
  // as the wrong sentence.
  struct Box {
    const char* name;
    const char* message;
  };
  const Box boxes[] = {
      {"ClaimDayCare", "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments"},
      {"OtherDayCare", "Please ReEnter Other Parent's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments"},
      {"ClaimSpecial", "Please ReEnter Claimant's Monthly Special Expenses, Or Enter A $0 If There Are No Payments"},
      {"OtherSpecial", "Please ReEnter Other Parent's Monthly Special Expenses, Or Enter A $0 If There Are No Payments"},
      {"ClaimHealthCare", "Please ReEnter Claimant's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments"},
      {"OtherHealthCare",
       "Please ReEnter Other Parent's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments"},
  };
  for (const Box& b : boxes) {
    // No amount entered: the window's own words.
    for (const char* bad : {"", "$", " "}) {
      SCOPED_TRACE(std::string(b.name) + " [" + bad + "]");
      // Empty text, a blank and a lone dollar sign all count as nothing entered, which is a
      // different refusal from text that can't be read as an amount. Zero has to be typed.
      Enter(b.name, bad);
      messages.clear();
      EXPECT_EQ(form->CheckDataEntry1(), 1);
      EXPECT_TRUE(OneMessage(QString::fromLatin1(b.message), 0, kError));
      EXPECT_TRUE(Focused(b.name));
    }
    // What is no amount: named by the reader in the box's words, kept.
    for (const char* bad : {"%", "abc", "-5", "$-1", "1e39", "12a", "12 %"}) {
      SCOPED_TRACE(std::string(b.name) + " [" + bad + "]");
      Enter(b.name, bad);
      messages.clear();
      EXPECT_EQ(form->CheckDataEntry1(), 1);
      EXPECT_TRUE(OneSlipNamed(b.name, -1, QString::fromLatin1(bad)));
    }
    // Put back to zero before the next box is spoiled. Otherwise the check would stop at this one
    // again.
    Enter(b.name, "$0");
  }
}

TEST_F(Form1ChecksTest, ReadsExpenseAmounts) {
  // The reader takes a dollar sign, thousands commas and blanks around or after the sign. The
  // cents used here, .50 and .25, are exact in binary, so the floats can be compared for equality.
  Enter("ClaimDayCare", "$1,250.50");
  Enter("OtherDayCare", " 12 ");
  Enter("ClaimSpecial", "75");
  Enter("OtherHealthCare", "$ 0.25");
  Enter("ClaimNumCare", "1");
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_EQ(ClaimDayCareAmt, 1250.5f);
  EXPECT_EQ(OtherDayCareAmt, 12.0f);
  EXPECT_EQ(ClaimSpecialAmt, 75.0f);
  EXPECT_EQ(OtherHealthCareAmt, 0.25f);
  EXPECT_EQ(ClaimCareChildren, 1);
}

TEST_F(Form1ChecksTest, NoMinorsZeroesExpensesWithoutReadingThem) {
  Enter("NumChild", "0");
  Enter("ClaimDepend17", "0");
  Pick("ClaimSingle");
  // Values other than zero are planted first, so the zeros at the end must have been written by
  // the check. The expense boxes can't be read in this case: they are empty, and an empty box is
  // otherwise refused.
  ClaimDayCareAmt = 5;
  ClaimCareChildren = 2;
  ClaimHealthCareAmt = 7;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_EQ(ClaimDayCareAmt, 0.0f);
  EXPECT_EQ(ClaimCareChildren, 0);
  EXPECT_EQ(ClaimHealthCareAmt, 0.0f);
}

TEST_F(Form1ChecksTest, RefusesBadDayCareCreditChildren) {
  const QString claimEnter =
      QStringLiteral("Please Enter The Number Of Children Qualified For The Claimant's Day Care Tax Credit");
  const QString claimExceed = QStringLiteral(
      "The Number Of Children For Which Claimant Pays Child Care Can Not Exceed The Number of Minor Children in The "
      "Family ");
  const QString otherEnter =
      QStringLiteral("Please Enter The Number Of Children Qualified For The Other Party's Day Care Tax Credit");
  const QString otherExceed = QStringLiteral(
      "The Number Of Children For Which Other Parent Pays Child Care Can Not Exceed The Number of Minor Children in "
      "The Family ");
  struct Case {
    const char* box;
    const char* text;
    QString message;
  };
  // An empty message in a row means that the reader's own message is expected. The limit is the
  // number of minors, here 2, so 3 is too many. The entry 99999 would not fit in 16 bits, and it
  // has to be reported as too many and not wrap round to some small or negative count.
  const Case cases[] = {
      {"ClaimNumCare", "", claimEnter},      {"ClaimNumCare", "3", claimExceed},
      {"ClaimNumCare", "99999", claimExceed}, {"OtherNumCare", "", otherEnter},
      {"OtherNumCare", "3", otherExceed},
      // No count of children: named by the reader, kept.
      {"ClaimNumCare", "x", {}},  {"ClaimNumCare", "-1", {}}, {"ClaimNumCare", "-9999", {}},
      {"ClaimNumCare", "2.4", {}}, {"ClaimNumCare", "$1", {}}, {"OtherNumCare", "-1", {}},
      {"OtherNumCare", "1,0", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " [" + c.text + "]");
    // Both counts go back to 0 so that the one under test is the only bad entry. Day care stays at
    // $0 throughout, which shows that the counts are read and limited even when no day care is
    // paid.
    Enter("ClaimNumCare", "0");
    Enter("OtherNumCare", "0");
    Enter(c.box, c.text);
    messages.clear();
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(OneSlipNamed(c.box, -1, QString::fromLatin1(c.text)));
      continue;
    }
    EXPECT_TRUE(OneMessage(c.message, 0, kError));
    EXPECT_TRUE(Focused(c.box));
  }
}

TEST_F(Form1ChecksTest, DayCareCreditChildrenAgainstCustody) {
  // The tail shared by both refusals. Its leading blank separates it from the sentence it is added
  // to.
  const QString only = QStringLiteral(
      " The Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% Of The Time.");
  struct Case {
    const char* custody;
    const char* claimCare;
    const char* otherCare;
    QString message;  // empty: accepted
    const char* focus;
  };
  const Case cases[] = {
      {"NonCustodialOption", "1", "0",
       QStringLiteral("Since Children Do Not Reside With Claimant, There Are No Children Qualified for Claimant's Day "
                      "Care Tax Credit. Please Enter 0 For Claimant's Qualified Children.") + only,
       "ClaimNumCare"},
      {"CustodialOption", "0", "1",
       QStringLiteral("Since Children Do Not Reside With Other Party, There Are No Children Qualified for Other "
                      "Party's Day Care Tax Credit. Please Enter 0 For The Other Party's Qualified Children.") + only,
       "OtherNumCare"},
      {"CustodialOption", "2", "0", QString(), nullptr},
      {"NonCustodialOption", "0", "2", QString(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.custody) + " " + c.claimCare + "/" + c.otherCare);
    Pick(c.custody);
    // Day care is paid by both parties in every row, because without a cost the credit children
    // are not compared with the custody. The last part of this test sets the claimant's cost to $0
    // and gets the same count accepted.
    Enter("ClaimDayCare", "$300");
    Enter("OtherDayCare", "$300");
    Enter("ClaimNumCare", c.claimCare);
    Enter("OtherNumCare", c.otherCare);
    Pick("ClaimSingle");  // a non-custodial claimant's usual status: no warning
    // Statuses that fit the custody of the row, so that the accepted rows can demand no message at
    // all.
    Pick(QString::fromLatin1(c.custody) == QLatin1String("CustodialOption") ? "ClaimHeadHouse" : "ClaimSingle");
    Pick(QString::fromLatin1(c.custody) == QLatin1String("CustodialOption") ? "PayerSingle" : "PayerHeadHouse");
    messages.clear();
    if (c.message.isEmpty()) {
      EXPECT_EQ(form->CheckDataEntry1(), 0);
      EXPECT_TRUE(NoMessage());
    } else {
      EXPECT_EQ(form->CheckDataEntry1(), 1);
      EXPECT_TRUE(OneMessage(c.message, 0, kError));
      EXPECT_TRUE(Focused(c.focus));
    }
  }
  // Without day care paid, the credit children are not questioned.
  Pick("NonCustodialOption");
  Pick("ClaimSingle");
  Pick("PayerHeadHouse");
  Enter("ClaimDayCare", "$0");
  Enter("ClaimNumCare", "1");
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry1(), 0);
}

// The shared-custody starting case for two children, built on the good case. 200 of 365 nights is
// 0.548 to three places, so share and nights agree. The characterization is cleared by the custody
// choice and not picked again, so a test that runs CheckDataEntry2 from here must pick one first.
class SharedChecksTest : public Form1ChecksTest {
 protected:
  void SetUp() override {
    Form1ChecksTest::SetUp();
    Pick("SharedOption");
    Enter("PercentOfTimeValue", ".548");
    Enter("ClaimDays", "200.0");
    Pick("ClaimHeadHouse");
    Pick("PayerSingle");
    messages.clear();
  }
  // Sets the nights of the two children for both parties, keeping each child's total at 365, the
  // rule the tie depends on. With 182.5 for one side the other also gets 182.5, which is the exact
  // half.
  void Nights(float first, float second) {
    ClaimNightsByChild[0] = first;
    ClaimNightsByChild[1] = second;
    OtherNightsByChild[0] = 365 - first;
    OtherNightsByChild[1] = 365 - second;
  }
};

TEST_F(SharedChecksTest, TakesTheShareAndNights) {
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  EXPECT_EQ(CustodyType, "Shared");
  EXPECT_FLOAT_EQ(ClaimTimeFraction, 0.548f);
  EXPECT_EQ(ClaimYearNights, 200.0f);
  // The claimant's 200 nights leave 365 - 200 = 165 for the other party.
  EXPECT_EQ(OtherYearNights, 165.0f);
}

TEST_F(SharedChecksTest, TheTieAt182AndAHalfNightsGoesToTheGreaterIncome) {
  // The first child is with the claimant for more than half the year and the second for exactly
  // half. The claimant can therefore claim one child for certain, and the second only with the
  // greater income, which makes 2 acceptable at 60000 against 40000.
  Nights(200, 182.5f);
  Enter("ClaimNumCare", "2");
  PartyIncome.ClaimGrossIncome = 60000;
  PartyIncome.OtherGrossIncome = 40000;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());

  // With the incomes reversed the tied child goes to the other party. The claimant's most is then
  // 1 while 2 is entered, and the message has an extra sentence explaining the tie.
  PartyIncome.ClaimGrossIncome = 40000;
  PartyIncome.OtherGrossIncome = 60000;
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(
      QStringLiteral(
          "1 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. 1 Child(ren) Reside(s) With Claimant "
          "Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of Overnights, The IRS Requires A Parent To "
          "Have The Greater Income To Qualify For The Care Tax Credit For That Child. You Show 2 Child(ren) Eligible "
          "For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most That Enty "
          "Could Be Is 1. Please Check Your Entries."),
      0, kError));
  EXPECT_TRUE(Focused("ClaimNumCare"));

  // Equal incomes: the tie counts for neither party.
  PartyIncome.OtherGrossIncome = 40000;
  // At 40000 each, no one has the greater income, so the most stays 1. The expected text is the
  // plain one without the explanation of the tie.
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(
      QStringLiteral("1 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time, But You Show 2 Child(ren) "
                     "Eligible For The Claimant's Day Care Tax Credit. The Most That Enty Could Be Is 1. The Care Tax "
                     "Credit Is Only Available For Children That Reside With A Party More Than 50% Of The Time. "
                     "Please Check Your Entries."),
      0, kError));
}

TEST_F(SharedChecksTest, ComposedMessagesOfBothParties) {
  // One row holds the claimant's nights for both children, the incomes, the two credit counts and
  // the result. A null message means accepted. The messages are put together from the number of
  // children above half, the number tied and the most allowed, so they are compared word for word.
  struct Case {
    float first, second;
    // Only which income is greater matters to the tie, so 1 and 2 are enough.
    float claimIncome, otherIncome;
    const char* claimCare;
    const char* otherCare;
    const char* focus;
    const char* message;
  };
  // In the third row the other party has 182.5 and 365 - 265 = 100 nights. No child is above half,
  // but the tied one counts because that party's income is greater, so the most is 1 and an entry
  // of 2 is refused. In the last row both children are tied and the claimant earns more, which
  // leaves the other party 0.
  const Case cases[] = {
      {182.5f, 182.5f, 1, 2, "1", "0", "ClaimNumCare",
       "2 Child(ren) Reside(s) The With Claimant Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of "
       "Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The Care Tax Credit For That "
       "Child. You Show 1 Child(ren) Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The "
       "Data Entered. The Most That Enty Could Be Is 0. Please Check Your Entries."},
      {182.5f, 200, 2, 1, "2", "0", "", nullptr},
      {182.5f, 265, 1, 2, "0", "2", "OtherNumCare",
       "0 Child(ren) Reside(s) With The Other Party More Than 50% Of The Time. 1 Child(ren) Reside(s) With Other "
       "Party Exactly 50 Percent Of The Time With The Other Party Having The Greater Income. You Show 2 Child(ren) "
       "Eligible For The Other Party's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most "
       "That Enty Could Be Is 1. Please Check Your Entries."},
      {100, 200, 1, 1, "0", "2", "OtherNumCare",
       "1 Child(ren) Reside(s) With The Other Party More Than 50% Of The Time, But You Show 2 Child(ren) Eligible For "
       "The Other Party's Day Care Tax Credit. The Most That Enty Could Be Is 1. The Care Tax Credit Is Only Available "
       "For Children That Reside With A Party More Than 50% Of The Time. Please ReEnter."},
      {100, 182.5f, 2, 1, "0", "2", "OtherNumCare",
       "1 Child(ren) Reside(s) With The Other Party More Than 50% Of The Time. 1 Child(ren) Reside(s) With Other "
       "Party Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of Overnights, The IRS Requires A Parent "
       "To Have The Greater Income To Qualify For The Care Tax Credit For That Child. You Show 2 Child(ren) Eligible "
       "For The Other Party's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most That Enty "
       "Could Be Is 1. Please Check Your Entries."},
      {182.5f, 182.5f, 2, 1, "0", "1", "OtherNumCare",
       "2 Child(ren) Reside(s) With The Other Party Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of "
       "Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The Care Tax Credit For That "
       "Child. You Show 1 Child(ren) Eligible For The Other Party's Day Care Tax Credit, Which Is Inconsistent With "
       "The Data Entered. The Most That Enty Could Be Is 0. Please Check Your Entries."},
  };
  for (const Case& c : cases) {
    // The null message of the accepted row needs its own label here, because a null pointer must
    // not be streamed as text.
    SCOPED_TRACE(c.message ? c.message : "accepted");
    Nights(c.first, c.second);
    PartyIncome.ClaimGrossIncome = c.claimIncome;
    PartyIncome.OtherGrossIncome = c.otherIncome;
    Enter("ClaimNumCare", c.claimCare);
    Enter("OtherNumCare", c.otherCare);
    messages.clear();
    if (!c.message) {
      EXPECT_EQ(form->CheckDataEntry1(), 0);
      EXPECT_TRUE(NoMessage());
      continue;
    }
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    EXPECT_TRUE(OneMessage(QString::fromLatin1(c.message), 0, kError));
    EXPECT_TRUE(Focused(c.focus));
  }
}

TEST_F(SharedChecksTest, ShareOutside35To65PercentIsQuestioned) {
  const QString low = QStringLiteral(
      "If The Percentage Of Time Children Are In Claimant's Possession Is Less Than 35%, Then The Claimant Is Most "
      "Likely A NonCustodial Parent. Do You Want To ReEnter This Value?");
  const QString high = QStringLiteral(
      "If The Percentage Of Time Children Are In Claimant's Possession Is Greater Than 65%, Then The Claimant Is Most "
      "Likely A Custodial Parent. Do You Want To ReEnter This Value?");
  struct Case {
    const char* share;
    QString warning;
  };
  // Statuses that fit neither side, so only the share is questioned.
  Pick("ClaimMarried");
  Pick("PayerMarried");
  // The limits themselves are accepted: .35 and .65 pass, .349 and .651 are questioned. A share of
  // 0 counts as an entered share below the limit and not as a missing one.
  const Case cases[] = {{".35", QString()}, {".65", QString()}, {".5", QString()},
                        {".349", low},      {"0", low},         {".651", high}, {"1", high}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    Enter("PercentOfTimeValue", c.share);
    // No share can be -1, so finding it afterwards means the check did not get as far as storing
    // the share.
    ClaimTimeFraction = -1;
    // Yes has to be tried before No. A No is remembered, and the same share would then not be
    // questioned again. It would also overwrite the -1 that the Yes run must leave in place.
    for (bool yes : {true, false}) {
      answerYes = yes;
      messages.clear();
      const int16_t r = form->CheckDataEntry1();
      if (c.warning.isEmpty()) {
        EXPECT_EQ(r, 0);
        EXPECT_TRUE(NoMessage());
      } else {
        EXPECT_EQ(r, yes ? 1 : 0);
        EXPECT_TRUE(OneMessage(c.warning, 4, kWarning));
      }
      // Yes stops before the share is taken.
      EXPECT_EQ(ClaimTimeFraction == -1, !c.warning.isEmpty() && yes);
    }
  }
}

// A warning answered No is kept with the figures it is about: the next
// check over the same figures does not ask it, a change of another figure
// does not bring it back, a change of one of its own does (and so does going
// back to the figures of the first No: the No now stands for the changed
// ones). Each question of the checks that asks "Do You Want To ReEnter".
TEST_F(SharedChecksTest, AWarningAnsweredNoComesAgainOnlyWhenItsFiguresChange) {
  using Step = std::function<void()>;
  // One question with three ways of changing the case: doubtful enters figures that raise it,
  // otherFigure changes something it doesn't depend on, and ownFigure changes a figure it does
  // depend on while still leaving it in doubt.
  struct Row {
    const char* what;
    Step doubtful, otherFigure, ownFigure;
    QString question;
    // The child support question comes from CheckDataEntry2, the other three from CheckDataEntry1.
    bool maintenanceStage = false;  // asked by the maintenance entries' check
  };
  const Row rows[] = {
      // The other child turning 18 is no age above 18.
      {"an age above 18", [&] { Ages({"19", "3"}); }, [&] { Ages({"19", "18"}); }, [&] { Ages({"20", "5"}); },
       QStringLiteral("You Entered An Age Greater Than 18 For A Child. Do You Want To ReEnter This Age? Click On "
                      "'Yes' To ReEnter The Age. Click On 'No' To Have The Program Calculate Support For This "
                      "Non-Minor Child.")},
      {"a share below 35%",
       [&] {
         Pick("ClaimMarried");  // statuses that fit either side
         Pick("PayerMarried");
         Enter("PercentOfTimeValue", ".3");
       },
       [&] { Ages({"4", "10"}); }, [&] { Enter("PercentOfTimeValue", ".32"); },
       QStringLiteral("If The Percentage Of Time Children Are In Claimant's Possession Is Less Than 35%, Then The "
                      "Claimant Is Most Likely A NonCustodial Parent. Do You Want To ReEnter This Value?")},
      {"the claimant's status against the share",
       [&] {
         Pick("ClaimSingle");
         Enter("PercentOfTimeValue", ".6");
       },
       [&] { Pick("PayerMarried"); }, [&] { Enter("PercentOfTimeValue", ".62"); },
       QStringLiteral("Children Reside With Claimant At Least 50% Of The Time, So Claimant's Filing Status Is "
                      "Probably Head Of Household, Do You Want To ReEnter This Value?")},
      {"a non-custodial claimant's typed child support",
       [&] {
         // The click toggles the box, so it is made only when the box isn't ticked yet.
         // EnterGoodCase doesn't reset this control.
         if (!C("DontAutoCalc").Checked()) C("DontAutoCalc").Click();  // child support is typed in
         C("ChildSupport").SetEnabled(true);
         Pick("NonCustodialOption");
         Pick("CharOption1");
         // CheckDataEntry2 takes the custody from this global. It is set by hand because
         // CheckDataEntry1, which would derive it from the options, isn't run for this row.
         CustodyType = "NonCust";
         Enter("ChildSupport", "450");
       },
       [&] { Enter("ClaimAge", "41"); }, [&] { Enter("ChildSupport", "$460"); },
       QStringLiteral("Monthly Child Support Payment For A Non-Custodial Claimant Is Generally Negative Or $0, Do "
                      "You Want To ReEnter This Value?"),
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.doubtful();
    answerYes = false;
    // Runs the row's check once, demands that it passes, and counts how often the row's question
    // was shown. Other warnings may appear but aren't counted, so a step that also raises some
    // other question doesn't disturb the result.
    const auto timesAsked = [&] {
      messages.clear();
      EXPECT_EQ(row.maintenanceStage ? form->CheckDataEntry2() : form->CheckDataEntry1(), 0);
      int n = 0;
      for (const ShownMessage& m : messages) {
        EXPECT_EQ(m.title, kWarning) << m.text.toStdString();
        n += m.text == row.question;
      }
      return n;
    };
    EXPECT_EQ(timesAsked(), 1);
    EXPECT_EQ(timesAsked(), 0) << "the same figures";
    row.otherFigure();
    EXPECT_EQ(timesAsked(), 0) << "a figure it is not about";
    row.ownFigure();
    EXPECT_EQ(timesAsked(), 1) << "one of its figures changed";
    EXPECT_EQ(timesAsked(), 0);
    // A single No is kept for each question, that of the latest figures. After the No to the
    // changed figures the first ones count as new and are asked about again.
    row.doubtful();
    EXPECT_EQ(timesAsked(), 1) << "back to the first figures";
    // A Yes forgets the earlier No: the same figures are asked about again.
    row.ownFigure();
    // The figures have just been changed, so the question is due and gets a Yes this time, which
    // refuses the case. If the Yes left any record behind, the call of timesAsked after it would
    // find nothing asked.
    answerYes = true;
    messages.clear();
    EXPECT_EQ(row.maintenanceStage ? form->CheckDataEntry2() : form->CheckDataEntry1(), 1);
    EXPECT_TRUE(OneMessage(row.question, 4, kWarning));
    answerYes = false;
    EXPECT_EQ(timesAsked(), 1) << "after a Yes";
    // The case as the fixture began for the next row.
    EnterGoodCase();
    Pick("SharedOption");
    Enter("PercentOfTimeValue", ".548");
    Enter("ClaimDays", "200.0");
    Pick("PayerSingle");
  }
}

TEST_F(SharedChecksTest, RefusesAMissingShare) {
  const QString msg = QStringLiteral(
      "Please Enter The Percentage Of Time Children Are In Claimant's Possession (As A Decimal)");
  // A lone decimal point holds no digits and is treated like an empty box, with the window's own
  // sentence and not the reader's.
  for (const char* share : {"", "."}) {
    SCOPED_TRACE(share);
    Enter("PercentOfTimeValue", share);
    messages.clear();
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    EXPECT_TRUE(OneMessage(msg, 0, kError));
  }
}

TEST_F(SharedChecksTest, TaxEstimateAndSilentRecalcKeepTheLastPossession) {
  // This full run stores the share .548 and the 200 nights. The entries are then made unusable or
  // different, so a later run that read them would either refuse the case or change the globals.
  ASSERT_EQ(form->CheckDataEntry1(), 0);
  Enter("PercentOfTimeValue", "");  // would be refused in a full run
  Enter("ClaimDays", "100.0");
  TaxEstimateRunning = 1;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  TaxEstimateRunning = 0;
  SilentRecalc = 1;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  EXPECT_FLOAT_EQ(ClaimTimeFraction, 0.548f);
  EXPECT_EQ(ClaimYearNights, 200.0f);
}

TEST_F(Form1ChecksTest, SilentRecalcKeepsTheCreditChildrenOfTheLastRun) {
  Enter("ClaimNumCare", "1");
  ASSERT_EQ(form->CheckDataEntry1(), 0);
  // An empty count would be refused in a full run. Being accepted here with the count still at 1
  // shows that the silent run doesn't read the box.
  Enter("ClaimNumCare", "");  // refused in a full run
  SilentRecalc = 1;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  EXPECT_EQ(ClaimCareChildren, 1);
}

TEST_F(Form1ChecksTest, NoMinorsCaseWithMinorsIsRefused) {
  Pick("NoMinorOption");  // assigned with two minors entered (as a case file can)
  Enter("ClaimDepend17", "0");
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(
      QStringLiteral("Please ReEnter Number Of Minor Children, There Should Be No Minors In This Type Of Case"), 0,
      kError));
  EXPECT_TRUE(Focused("MinChild"));
}

// The starting case for split custody: children of 2, 5 and 14, with both parties as head of
// household, the status that isn't questioned in a split. No child is assigned yet, so each test
// marks the parent for each row itself.
class SplitChecksTest : public Form1ChecksTest {
 protected:
  void SetUp() override {
    Form1ChecksTest::SetUp();
    Children("3", "3", {"2", "5", "14"});
    Pick("SplitOption");
    Pick("ClaimHeadHouse");
    Pick("PayerHeadHouse");
    messages.clear();
  }
  const QString atLeastOne = QStringLiteral(
      "Please Enter The Number Of Children In Each Parent's Possession - In Split Custody Each Parent Will Have At "
      "Least One Minor Child");
  const QString sumDiffers = QStringLiteral(
      "The Sum Of The Children In Each Parent's Split Possession Does Not Equal The Total Number Of Minor Children");
};

TEST_F(SplitChecksTest, CountsEachPartysChildrenByAge) {
  Pick("ClaimChild", 0);
  Pick("ClaimChild", 1);
  Pick("OtherChild", 2);
  // The count box is filled by the window from the marks. If that failed, the check below would be
  // refused for another reason, so the test stops here.
  ASSERT_EQ(C("ClaimantPossessionSplit").Text(), QStringLiteral("2"));
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  EXPECT_EQ(ClaimSplitCount, 2);
  EXPECT_EQ(OtherSplitCount, 1);
  // The claimant's children are 2 and 5, both under 12, and the other party's is 14. The two age
  // groups add up to each party's count.
  EXPECT_EQ(ClaimSplitUnder12, 2);
  EXPECT_EQ(ClaimSplit12Plus, 0);
  EXPECT_EQ(OtherSplitUnder12, 0);
  EXPECT_EQ(OtherSplit12Plus, 1);
}

TEST_F(SplitChecksTest, EachParentNeedsAChild) {
  // All three with the claimant: the other party's count is 0.
  Pick("ClaimChild", 0);
  Pick("ClaimChild", 1);
  Pick("ClaimChild", 2);
  ASSERT_EQ(C("OtherPossessionSplit").Text(), QStringLiteral("0"));
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(atLeastOne, 0, kError));
  EXPECT_TRUE(Focused("OtherPossessionSplit"));

  // All three with the other party.
  for (int r = 0; r < 3; ++r) Pick("OtherChild", r);
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(atLeastOne, 0, kError));
  EXPECT_TRUE(Focused("ClaimantPossessionSplit"));

  // An empty count is a count of 0.
  Pick("ClaimChild", 0);
  // After the mark above, the window has one child with the claimant and two with the other party.
  // Emptying the box overrides the count of two, and the refusal is about a parent without a
  // child, not about the sum.
  Enter("OtherPossessionSplit", "");
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(atLeastOne, 0, kError));
}

TEST_F(SplitChecksTest, CountsMustAddUpToTheMinors) {
  // Each parent has one child, so the rule of at least one child each is met and the sum rule
  // decides: 1 + 1 is not 3.
  Pick("ClaimChild", 0);
  Pick("OtherChild", 1);  // row 2 left unmarked
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(sumDiffers, 0, kError));
  EXPECT_TRUE(Focused("ClaimantPossessionSplit"));
}

TEST_F(SplitChecksTest, CreditChildrenCannotExceedTheChildrenWithTheParty) {
  Pick("ClaimChild", 0);
  Pick("ClaimChild", 1);
  Pick("OtherChild", 2);
  Enter("ClaimDayCare", "$200");
  Enter("OtherDayCare", "$200");
  // Two is within the three minors of the case, so the general limit lets it through. It exceeds
  // the one child living with the other party, and that is what refuses it.
  Enter("OtherNumCare", "2");
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(
      QStringLiteral("The Number Of Children That You Entered As Qualified For The Other Party's Day Care Tax Credit "
                     "Exceeds The Number Of Children Residing With Other Party. Please ReEnter The Other Party's "
                     "Qualified Children. The Care Tax Credit Is Only Available For Children That Reside With A "
                     "Party More Than 50% Of The Time."),
      0, kError));
  EXPECT_TRUE(Focused("OtherNumCare"));
  // One and two are exactly the numbers of children with each party, so the limit itself is
  // accepted.
  Enter("OtherNumCare", "1");
  Enter("ClaimNumCare", "2");
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry1(), 0);
}

// --- Stage 3: incomes, children under 17, state tax, filing status --------------------------

TEST_F(Form1ChecksTest, RefusesMissingGrossIncomes) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;
    const char* estimateMessage;
  };
  // The claimant's income is checked before the other party's. In the last row the claimant's $0
  // passes as an income, and the text "n/a" gets the window's own sentence and not the reader's.
  const Case cases[] = {
      {"ClaimGrossInc", "$", "Please ReEnter Claimant's Gross Monthly Income",
       "For a Tax Calculation on The Worksheet or Fin Dec, Please Enter Each Parent's Gross Monthly Income"},
      {"ClaimGrossInc", "", "Please ReEnter Claimant's Gross Monthly Income",
       "For a Tax Calculation on The Worksheet or Fin Dec, Please Enter Each Parent's Gross Monthly Income"},
      {"PayGrossInc", "n/a", "Please ReEnter Other Party's Gross Monthly Income",
       "For a Tax Calculation on The Worksheet or Fin Dec, Please Enter Parent's Gross Monthly Income"},
  };
  for (const Case& c : cases) {
    for (int estimate : {0, 1}) {
      SCOPED_TRACE(std::string(c.box) + " [" + c.text + "] " + std::to_string(estimate));
      Enter("ClaimGrossInc", "$0");
      Enter("PayGrossInc", "-$1,200.00");  // a business loss is still an income
      Enter(c.box, c.text);
      TaxEstimateRunning = static_cast<int16_t>(estimate);
      // The window is hidden so that the check's own showing of it can be seen. During a tax
      // estimate the user is on another screen and the express window must come up to be
      // corrected. In a full run it stays as it was.
      form->Hide();
      messages.clear();
      EXPECT_EQ(form->CheckDataEntry1(), 1);
      EXPECT_TRUE(OneMessage(QString::fromLatin1(estimate ? c.estimateMessage : c.message), 0, kError));
      EXPECT_EQ(form->isVisible(), estimate == 1);
      form->Show();
    }
  }
}

TEST_F(Form1ChecksTest, SilentRecalcEndsAfterTheGrossIncomes) {
  // A status is planted and the option behind it cleared. If the silent run went on to the filing
  // statuses, it would ask for one or change this value.
  ClaimFilingStatus = "MFJ";
  C("ClaimHeadHouse").SetValue(0);
  Enter("ClaimDepend17", "");  // refused in a full run
  SilentRecalc = 1;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  EXPECT_EQ(ClaimFilingStatus, "MFJ");
  // Even a silent run needs both incomes, so one that can't be read still ends it with 1.
  Enter("PayGrossInc", "$");
  EXPECT_EQ(form->CheckDataEntry1(), 1);
}

TEST_F(Form1ChecksTest, ChildrenUnder17) {
  const char* claimMsg =
      "Please ReEnter The Number Of Children Under Age 17 Declared By The Claimant (For The Federal Child Tax Credit), "
      "Or Enter 0 If None";
  const char* otherMsg =
      "Please ReEnter The Number Of Children Under Age 17 Declared By The Other Party (For The Federal Child Tax "
      "Credit), Or Enter 0 If None";
  const char* claimLimit =
      "The Number Of Children Under Age 17 Declared By The Claimant (For The Child Tax Credit) Should Be Less Than Or "
      "Equal To The Total Number Of Minors In This Case Plus The Number of Children From Other Relationships (if "
      "any).";
  const char* otherLimit =
      "The Number Of Children Under Age 17 Declared By The Other Party (For The Child Tax Credit) Should Be Less Than "
      "Or Equal To The Total Number Of Minors In This Case Plus The Number of Children From Other Relationships (if "
      "any).";
  const char* sumLimit =
      "The Sum Of The Children Under Age 17 Declared By Claimant And Other Party Should Be Less Than Or Equal To The "
      "Total Number Of Minors In This Case Plus The Number of Children From Other Relationships (if any).";
  struct Case {
    const char* claim;
    const char* other;
    const char* message;  // nullptr: accepted
    const char* focus;
  };
  // Two minors; the claimant has one child of another relationship at home.
  PartyIncome.ClaimSecFamInHome = 1;
  // A party's limit is the minors plus that party's own second-family children: 2 + 1 = 3 for the
  // claimant and 2 + 0 = 2 for the other party. The pair 2 and 2 keeps both limits, but its sum of
  // 4 exceeds the 3 children there are altogether.
  const Case cases[] = {
      {"3", "0", nullptr, nullptr},        {"4", "0", claimLimit, "ClaimDepend17"},
      {"0", "2", nullptr, nullptr},        {"0", "3", otherLimit, "PayerDepend17"},
      {"2", "2", sumLimit, "ClaimDepend17"}, {"", "0", claimMsg, "ClaimDepend17"},
      {"0", " ", otherMsg, "PayerDepend17"},
      // No count: named by the reader, kept.
      {"-1", "0", "slip", "ClaimDepend17"}, {"a", "0", "slip", "ClaimDepend17"},
      {"$1", "0", "slip", "ClaimDepend17"}, {"0", "1%", "slip", "PayerDepend17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.claim) + " / " + c.other);
    Enter("ClaimDepend17", c.claim);
    Enter("PayerDepend17", c.other);
    messages.clear();
    if (!c.message) {
      EXPECT_EQ(form->CheckDataEntry1(), 0);
      EXPECT_TRUE(NoMessage());
      continue;
    }
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    if (QLatin1String(c.message) == QLatin1String("slip")) {
      const bool claim = QLatin1String(c.focus) == QLatin1String("ClaimDepend17");
      EXPECT_TRUE(OneSlipNamed(c.focus, -1, QString::fromLatin1(claim ? c.claim : c.other)));
      continue;
    }
    EXPECT_TRUE(OneMessage(QString::fromLatin1(c.message), 0, kError));
    EXPECT_TRUE(Focused(c.focus));
  }
  EXPECT_EQ(ClaimDependentCount, 0);
  EXPECT_EQ(OtherDependentCount, 0);
}

TEST_F(Form1ChecksTest, ChildrenUnder17DuringATaxEstimatePointToTheExpressWindow) {
  // Five exceeds the two minors of the case. The message is the usual one with words before and
  // after it that tell the user which screen to go to, and the hidden window has to be visible
  // again afterwards.
  Enter("ClaimDepend17", "5");
  TaxEstimateRunning = 1;
  form->Hide();
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(
      QStringLiteral("For a Tax Calculation on The Worksheet or Fin Dec, The Number Of Children Under Age 17 Declared "
                     "By The Claimant (For The Child Tax Credit) Should Be Less Than Or Equal To The Total Number Of "
                     "Minors In This Case Plus The Number of Children From Other Relationships (if any). Please "
                     "ReEnter on The Data Express Form"),
      0, kError));
  EXPECT_TRUE(form->isVisible());
}

TEST_F(Form1ChecksTest, StateTaxAsRateOrAmount) {
  const char* claimRate =
      "Please ReEnter The State Tax Rate For The Claimant (As A Decimal). The Rate Entered Appears Unusual.";
  const char* claimAmount = "Please ReEnter The Amount Of Yearly State Tax Paid By The Claimant";
  const char* otherRate =
      "Please ReEnter The State Tax Rate For The Other Party (As A Decimal). The Rate Entered Appears Unusual.";
  const char* otherAmount = "Please ReEnter The Amount Of Yearly State Tax Rate Paid By The Other Party";
  struct Case {
    const char* box;
    const char* combo;
    const char* text;
    const char* message;  // nullptr: accepted; "slip": named by the reader; "list": the list named
  };
  // The rows hold these two pointers themselves and the loop compares addresses, not letters. A
  // row that wrote the word as a new literal would not be matched for certain, so use the
  // variables.
  const char* slip = "slip";
  const char* list = "list";
  // A rate must be below 0.5: 0.499 passes and 0.5 is called unusual, while the same 0.5 is fine
  // as a yearly amount. A rate may have any number of decimals, but an amount with three is a
  // slip. The last row shows that the list's wording must match in upper and lower case too.
  const Case cases[] = {
      {"ClaimStateTax", "As Rate", "0.5", claimRate},     {"ClaimStateTax", "As Rate", "5%", slip},
      {"ClaimStateTax", "As Rate", "-.01", slip},         {"ClaimStateTax", "As Rate", "", claimRate},
      {"ClaimStateTax", "As Rate", "x", slip},            {"ClaimStateTax", "As Rate", "0.499", nullptr},
      {"ClaimStateTax", "As Amount", "0.5", nullptr},     {"ClaimStateTax", "As Amount", "$1,500", nullptr},
      {"ClaimStateTax", "As Amount", "-1", slip},         {"ClaimStateTax", "As Amount", "$", claimAmount},
      {"ClaimStateTax", "As Amount", "1e40", slip},       {"PayerStateTax", "As Rate", ".5", otherRate},
      {"PayerStateTax", "As Amount", "ten", slip},        {"PayerStateTax", "As Amount", "2,400", nullptr},
      {"PayerStateTax", "As Amount", "$", otherAmount},
      // A rate has no cents: its digits are its own; a yearly amount keeps
      // its cents and no digit past them.
      {"ClaimStateTax", "As Rate", "0.0475", nullptr},    {"ClaimStateTax", "As Amount", "1,500.125", slip},
      {"PayerStateTax", "As Rate", ".0575", nullptr},
      // Fault mended: a list showing neither item (a figure typed there, a
      // text a case file kept) made its box a yearly amount. It is named
      // before its box is read: "0.0475" is no slip of an amount.
      {"ClaimStateTax", "1500", "$1,500", list},          {"ClaimStateTax", "1500", "0.0475", list},
      {"PayerStateTax", "Per Month", ".05", list},        {"PayerStateTax", "", ".05", list},
      {"PayerStateTax", "as amount", "2,400", list},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.combo + " [" + c.text + "]");
    // Both boxes and both lists go back to values that pass, so just the party named in the row
    // can be refused.
    Enter("ClaimStateTax", ".00");
    Enter("PayerStateTax", ".00");
    Enter("ClaimStateTaxCombo", "As Rate");
    Enter("PayerStateTaxCombo", "As Rate");
    Enter(QString::fromLatin1(c.box).startsWith(QLatin1String("Claim")) ? "ClaimStateTaxCombo" : "PayerStateTaxCombo",
          c.combo);
    Enter(c.box, c.text);
    messages.clear();
    if (c.message == slip) {
      EXPECT_EQ(form->CheckDataEntry1(), 1);
      EXPECT_TRUE(OneSlipNamed(c.box, -1, QString::fromLatin1(c.text)));
    } else if (c.message == list) {
      const bool claimant = QString::fromLatin1(c.box).startsWith(QLatin1String("Claim"));
      EXPECT_EQ(form->CheckDataEntry1(), 1);
      EXPECT_TRUE(OneMessage(QStringLiteral("The \"State Income Tax\" List (%1 Income And Tax Status) Of The Express "
                                            "Screen Holds \"%2\", Which Is Neither \"As Rate\" Nor \"As Amount\". "
                                            "Please Choose One Of Them.")
                                 .arg(claimant ? QStringLiteral("Claimant's") : QStringLiteral("Other Party's"),
                                      QLatin1String(c.combo)),
                             0, kError));
      EXPECT_TRUE(Focused(claimant ? "ClaimStateTaxCombo" : "PayerStateTaxCombo"));
    } else if (c.message) {
      EXPECT_EQ(form->CheckDataEntry1(), 1);
      EXPECT_TRUE(OneMessage(QString::fromLatin1(c.message), 0, kError));
      EXPECT_TRUE(Focused(c.box));
    } else {
      EXPECT_EQ(form->CheckDataEntry1(), 0);
      EXPECT_TRUE(NoMessage());
    }
  }
}

TEST_F(Form1ChecksTest, StateTaxSetsOnlyTheRateOrTheAmount) {
  // Planted to show that a run with "As Rate" leaves the yearly amount alone. After the switch to
  // "As Amount" the rate of 0.499 stays in the same way, so code using these globals has to know
  // which of the two applies.
  ClaimStateTaxEntry = 900;
  Enter("ClaimStateTax", "0.499");
  ASSERT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_FLOAT_EQ(ClaimStateTaxRate, 0.499f);
  EXPECT_EQ(ClaimStateTaxEntry, 900.0f);
  Enter("ClaimStateTaxCombo", "As Amount");
  Enter("ClaimStateTax", "$1,500");
  ASSERT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_EQ(ClaimStateTaxEntry, 1500.0f);
  EXPECT_FLOAT_EQ(ClaimStateTaxRate, 0.499f);
}

TEST_F(Form1ChecksTest, RefusesAMissingFilingStatus) {
  const QString estimate = QStringLiteral(
      "For a Tax Calculation on The Worksheet or Fin Dec, Please Enter Each Parent's Tax Filing Status on The Data "
      "Express Form");
  C("PayerSingle").SetValue(0);
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(QStringLiteral("Please Enter Other Party's Tax Filing Status"), 0, kError));
  // Now both statuses are missing, and the claimant's is asked for first. During a tax estimate
  // one sentence covers both parties and the window is shown again.
  C("ClaimHeadHouse").SetValue(0);
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(QStringLiteral("Please Enter Claimant's Tax Filing Status"), 0, kError));
  TaxEstimateRunning = 1;
  form->Hide();
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry1(), 1);
  EXPECT_TRUE(OneMessage(estimate, 0, kError));
  EXPECT_TRUE(form->isVisible());
}

TEST_F(Form1ChecksTest, ReadsEachFilingStatus) {
  const std::pair<const char*, const char*> options[] = {
      {"HeadHouse", "Head"}, {"Single", "Single"}, {"Married", "MarriedSep"}, {"MFJ", "MFJ"}};
  answerYes = false;  // accept whatever the warnings question
  for (const auto& [option, status] : options) {
    // The control name is put together from party and option. The temporary string lives until the
    // end of the statement, so the pointer is valid for as long as Pick runs.
    Pick(("Claim" + std::string(option)).c_str());
    Pick(("Payer" + std::string(option)).c_str());
    EXPECT_EQ(form->CheckDataEntry1(), 0);
    EXPECT_EQ(ClaimFilingStatus, status);
    EXPECT_EQ(OtherFilingStatus, status);
  }
}

TEST_F(Form1ChecksTest, FilingStatusWarningsByCustody) {
  struct Case {
    const char* custody;
    const char* claim;
    const char* other;
    const char* share;  // shared custody only
    // The expected questions in the order they are asked, the claimant's before the other party's.
    std::vector<const char*> warnings;
  };
  const char* noMinorsClaim =
      "With No Minors, Claimant's Filing Status Is Probably Single, Do You Want To ReEnter This Value?";
  const char* noMinorsOther =
      "With No Minors, Other Party's Filing Status Is Probably Single, Do You Want To ReEnter This Value?";
  const char* custClaim =
      "Claimant Is The Custodial Parent, So Claimant's Filing Status Is Probably Head Of Household, Do You Want To "
      "ReEnter This Value?";
  const char* custOther =
      "Other Party Is Not The Custodial Parent, So Other Party's Filing Status Is Probably Single, Do You Want To "
      "ReEnter This Value?";
  const char* nonCustClaim =
      "Claimant Is Not The Custodial Parent, So Claimant's Filing Status Is Probably Single, Do You Want To ReEnter "
      "This Value?";
  const char* nonCustOther =
      "Other Party Is The Custodial Parent, So Other Party's Filing Status Is Probably Head Of Household, Do You Want "
      "To ReEnter This Value?";
  const char* sharedClaimSingle =
      "Children Reside With Claimant At Least 50% Of The Time, So Claimant's Filing Status Is Probably Head Of "
      "Household, Do You Want To ReEnter This Value?";
  const char* sharedClaimHead =
      "Children Reside With Claimant Less Than 50% Of The Time, So Claimant's Filing Status Is Probably Single, Do "
      "You Want To ReEnter This Value?";
  const char* sharedOtherHead =
      "Children Reside With Other Party Less Than 50% Of The Time, So Other Party's Filing Status Is Probably Single, "
      "Do You Want To ReEnter This Value?";
  const char* sharedOtherSingle =
      "Children Reside With Other Party More Than 50% Of The Time, So Other Party's Filing Status Is Probably Head Of "
      "Household, Do You Want To ReEnter This Value?";
  const char* splitClaim =
      "With Split Custody, Claimant's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This Value?";
  const char* splitOther =
      "With Split Custody, Other Party's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This "
      "Value?";
  // A share of .5 raises no question for single or for head of household, while .6 and .4 question
  // the status that doesn't fit. Married and filing jointly aren't questioned in the rows that use
  // them.
  const Case cases[] = {
      {"NoMinorOption", "HeadHouse", "HeadHouse", nullptr, {noMinorsClaim, noMinorsOther}},
      {"NoMinorOption", "Single", "MFJ", nullptr, {}},
      {"CustodialOption", "Single", "HeadHouse", nullptr, {custClaim, custOther}},
      {"CustodialOption", "HeadHouse", "Single", nullptr, {}},
      {"NonCustodialOption", "HeadHouse", "Single", nullptr, {nonCustClaim, nonCustOther}},
      {"NonCustodialOption", "Single", "HeadHouse", nullptr, {}},
      {"SharedOption", "Single", "HeadHouse", ".6", {sharedClaimSingle, sharedOtherHead}},
      {"SharedOption", "HeadHouse", "Single", ".4", {sharedClaimHead, sharedOtherSingle}},
      {"SharedOption", "HeadHouse", "Single", ".6", {}},
      {"SharedOption", "Single", "HeadHouse", ".5", {}},
      {"SharedOption", "HeadHouse", "HeadHouse", ".5", {}},
      {"SplitOption", "Single", "Single", nullptr, {splitClaim, splitOther}},
      {"SplitOption", "Married", "MFJ", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.custody) + " " + c.claim + "/" + c.other + (c.share ? c.share : ""));
    Enter("ClaimDepend17", "0");
    if (QString::fromLatin1(c.custody) == QLatin1String("NoMinorOption")) {
      Enter("NumChild", "0");
    } else {
      Children("2", "2", {"4", "9"});
      Pick(c.custody);
      // A row without minors has emptied the expense boxes, and empty ones would be refused in the
      // rows that follow.
      ZeroExpenses();
    }
    if (QString::fromLatin1(c.custody) == QLatin1String("SplitOption")) {
      Pick("ClaimChild", 0);
      Pick("OtherChild", 1);
    }
    if (c.share) {
      Enter("PercentOfTimeValue", c.share);
      Enter("ClaimDays", "182.5");
    }
    Pick(("Claim" + std::string(c.claim)).c_str());
    Pick(("Payer" + std::string(c.other)).c_str());
    // No goes on to the next row. Each way of answering is asked as in a
    // case that has answered none of these questions yet.
    ReEnterAnsweredNo.clear();
    answerYes = false;
    messages.clear();
    EXPECT_EQ(form->CheckDataEntry1(), 0);
    // This stops the test on a difference, because the loop below uses the message index on the
    // list of expected warnings and would otherwise read past its end.
    ASSERT_EQ(messages.size(), c.warnings.size());
    for (size_t i = 0; i < messages.size(); ++i) {
      EXPECT_EQ(messages[i].text, QString::fromLatin1(c.warnings[i]));
      EXPECT_EQ(messages[i].buttons, 4);
      EXPECT_EQ(messages[i].title, kWarning);
    }
    if (c.warnings.empty()) continue;
    // Yes to the first stops there.
    ReEnterAnsweredNo.clear();
    answerYes = true;
    messages.clear();
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    EXPECT_EQ(messages.size(), 1u);
    // No to the first, Yes to the second.
    ReEnterAnsweredNo.clear();
    // These queued answers are used up in order and go before answerYes, which is still true here.
    // The fixed count of two messages holds because each row with warnings has exactly two. A row
    // with just one would need its own handling.
    answers = {false, true};
    messages.clear();
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    EXPECT_EQ(messages.size(), 2u);
  }
}

TEST_F(Form1ChecksTest, FilingStatusWarningsOnlyOutsideRecalculations) {
  Pick("ClaimSingle");
  Pick("PayerHeadHouse");
  // The statuses are the wrong way round for a custodial claimant, and Yes would refuse the case
  // as soon as a question came. The last run, with both switches back at 0, proves that the
  // question was really due.
  answerYes = true;
  NetOverrideState = 2;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  NetOverrideState = 0;
  TaxEstimateRunning = 1;
  EXPECT_EQ(form->CheckDataEntry1(), 0);
  EXPECT_TRUE(NoMessage());
  TaxEstimateRunning = 0;
  EXPECT_EQ(form->CheckDataEntry1(), 1);
}

// --- Maintenance entries and the current transfer ------------------------------------------

TEST_F(Form1ChecksTest, MaintenanceEntries) {
  struct Case {
    const char* age;
    const char* years;
    const char* skill;
    const char* message;  // nullptr: accepted
    const char* focus;
  };
  const char* ageMsg = "Please ReEnter Claimant's Age";
  const char* yearsMsg = "Please ReEnter Years Of Marriage";
  const char* bothMsg = "Either Claimant's Age Or Years Of Marriage Entry Must Be Incorrect, Please Reenter";
  const char* skillMsg = "Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15";
  // The limits are tried from both sides: an age of 13 or 100 is refused, 13.5 and 99.9 pass. The
  // age at marriage may not be under 13, so 30 less 17 passes and 30 less 17.5 is refused, with
  // the focus on the years. A skill score may be 0 or 15 but not 15.5.
  const Case cases[] = {
      {"13", "0.5", "8", ageMsg, "ClaimAge"},      {"13.5", "0.5", "8", nullptr, nullptr},
      {"100", "20", "8", ageMsg, "ClaimAge"},      {"99.9", "20", "8", nullptr, nullptr},
      {"", "20", "8", ageMsg, "ClaimAge"},         {"4O", "20", "8", ageMsg, "ClaimAge"},
      {"$40", "20", "8", ageMsg, "ClaimAge"},      {"40", "0", "8", yearsMsg, "YrsMarriage"},
      {"40", "-2", "8", yearsMsg, "YrsMarriage"},  {"40", "x", "8", yearsMsg, "YrsMarriage"},
      {"30", "17", "8", nullptr, nullptr},         {"30", "17.5", "8", bothMsg, "YrsMarriage"},
      {"33", "20", "8", nullptr, nullptr},         {"40", "10", "15", nullptr, nullptr},
      {"40", "10", "0", nullptr, nullptr},         {"40", "10", "15.5", skillMsg, "EdSkillScore"},
      {"40", "10", "-1", skillMsg, "EdSkillScore"}, {"40", "10", "", skillMsg, "EdSkillScore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.age) + " / " + c.years + " / " + c.skill);
    Enter("ClaimAge", c.age);
    Enter("YrsMarriage", c.years);
    Enter("EdSkillScore", c.skill);
    // CheckDataEntry2 is called on its own here, so the custody it relies on is set directly.
    CustodyType = "Cust";
    messages.clear();
    if (!c.message) {
      EXPECT_EQ(form->CheckDataEntry2(), 0);
      EXPECT_TRUE(NoMessage());
      continue;
    }
    EXPECT_EQ(form->CheckDataEntry2(), 1);
    EXPECT_TRUE(OneMessage(QString::fromLatin1(c.message), 0, kError));
    EXPECT_TRUE(Focused(c.focus));
  }
  // A refused years entry leaves the age already taken.
  Enter("ClaimAge", "45");
  Enter("YrsMarriage", "0");
  EXPECT_EQ(form->CheckDataEntry2(), 1);
  // The entries are taken one at a time and not rolled back. After a refusal, the globals can hold
  // the new age with the years of an earlier run.
  EXPECT_EQ(ClaimAgeYears, 45.0f);
}

TEST_F(Form1ChecksTest, CaregiverCharacterization) {
  CustodyType = "Cust";
  // The choice is only demanded while this frame is enabled, so a disabled frame would make the
  // refusal below impossible to reach.
  ASSERT_TRUE(C("CharacterizationFrame").Enabled());
  Pick("CharOption2");
  EXPECT_EQ(form->CheckDataEntry2(), 0);
  EXPECT_EQ(CaregiverType, 2);
  EXPECT_EQ(UseNewAwardFlag, "N");
  EXPECT_EQ(UseUnallocatedFlag, "N");
  EXPECT_EQ(UseNewUnallocatedFlag, "N");
  // Any custody click clears the characterization.
  Pick("CustodialOption");
  C("CharOption1").SetValue(0);
  C("CharOption2").SetValue(0);
  C("CharOption3").SetValue(0);
  C("ClaimAge").SetFocus();
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry2(), 1);
  EXPECT_TRUE(OneMessage(QStringLiteral("Please Enter The Primary Caregiver Characterization"), 0, kError));
  EXPECT_TRUE(Focused("ClaimAge"));
  // A disabled frame needs no choice and keeps the last type.
  C("CharacterizationFrame").SetEnabled(false);
  EXPECT_EQ(form->CheckDataEntry2(), 0);
  EXPECT_EQ(CaregiverType, 2);
}

TEST_F(Form1ChecksTest, NoMinorsEmptiesTheDayCareEntries) {
  Enter("ClaimDayCare", "$50");
  Enter("OtherNumCare", "1");
  // The boxes still hold entries made for a case with minors, and the global alone says that there
  // are none. CheckDataEntry2 then empties both parties' day care boxes and zeroes the amounts
  // behind them.
  CustodyType = "NoMinors";
  CSForCalculator = 99;
  ClaimDayCareAmt = 50;
  EXPECT_EQ(form->CheckDataEntry2(), 0);
  for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimNumCare", "OtherNumCare"})
    EXPECT_EQ(C(box).Text(), QString()) << box;
  EXPECT_EQ(ClaimDayCareAmt, 0.0f);
  EXPECT_EQ(OtherCareChildren, 0);
}

TEST_F(Form1ChecksTest, ChildSupportHandedToTheMaintenanceComputation) {
  const QString question = QStringLiteral(
      "Monthly Child Support Payment For A Non-Custodial Claimant Is Generally Negative Or $0, Do You Want To "
      "ReEnter This Value?");
  C("DontAutoCalc").Click();  // child support is typed in
  // The click toggles the box. If it had been ticked before, this stops the test, because the
  // entries below only count when child support is typed in.
  ASSERT_TRUE(C("DontAutoCalc").Checked());
  C("ChildSupport").SetEnabled(true);
  Pick("NonCustodialOption");
  Pick("CharOption1");
  CustodyType = "NonCust";
  struct Case {
    const char* text;
    bool asked;
    float cs;
    const char* boxAfter;
  };
  // The sign is turned round on the way: 450 typed becomes -450 for the computation and -450
  // becomes 450. A positive figure is the doubtful one here, so the negative and empty ones raise
  // no question. Empty text and a lone dollar sign count as 0, and the box keeps its text.
  const Case cases[] = {
      // "$450" is the figure answered No just before: not asked again.
      {"450", true, -450, "450"},        {"$450", false, -450, "$450"},  {"-450", false, 450, "-450"},
      {"-$1,200", false, 1200, "-$1,200"}, {"", false, 0, ""},           {"$", false, 0, "$"},
  };
  answerYes = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Enter("ChildSupport", c.text);
    messages.clear();
    EXPECT_EQ(form->CheckDataEntry2(), 0);
    EXPECT_EQ(messages.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_TRUE(OneMessage(question, 4, kWarning));
    }
    EXPECT_EQ(CSForCalculator, c.cs);
    EXPECT_EQ(C("ChildSupport").Text(), QString::fromLatin1(c.boxAfter));
  }
  answerYes = true;
  // A figure not used above, because 450 has been answered No and would not be asked about again.
  Enter("ChildSupport", "470");
  messages.clear();
  EXPECT_EQ(form->CheckDataEntry2(), 1);
  EXPECT_TRUE(Focused("ChildSupport"));
  // Fault mended: text that is no amount counted as none and the box was
  // emptied. The first computation names it, the text kept.
  for (const char* slip : {"abc", "1e39", "45o"}) {
    SCOPED_TRACE(slip);
    Enter("ChildSupport", slip);
    messages.clear();
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    EXPECT_TRUE(OneSlipNamed("ChildSupport", -1, QString::fromLatin1(slip)));
  }
}

TEST_F(Form1ChecksTest, CurrentMaintenanceTransfer) {
  struct Case {
    const char* text;
    float monthly;
    const char* boxAfter;
  };
  const Case cases[] = {
      {"$1,200", 1200, "$1,200"}, {"-350", -350, "-350"}, {"", 0, ""}, {"$", 0, "$"}, {" 7. ", 7, " 7. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Enter("CurrentMaintTransfer", c.text);
    // Planted so that the 0 expected for an empty box must have been written by the check. The
    // amount keeps its sign here, unlike the child support handed over by CheckDataEntry2.
    MaintenanceMonthly = 7;
    EXPECT_EQ(form->CheckDataEntry3(), 0);
    EXPECT_EQ(MaintenanceMonthly, c.monthly);
    EXPECT_EQ(C("CurrentMaintTransfer").Text(), QString::fromLatin1(c.boxAfter));
  }
  // Fault mended: text that is no amount was read as none and emptied, "12 %"
  // as 12. The first computation names it, the text kept.
  for (const char* slip : {"abc", "12 %", "1e39"}) {
    SCOPED_TRACE(slip);
    Enter("CurrentMaintTransfer", slip);
    messages.clear();
    // CheckDataEntry3 gives 0 in all the runs of this file, so text that is no amount has to be
    // caught by the first check, before the transfer is read.
    EXPECT_EQ(form->CheckDataEntry1(), 1);
    EXPECT_TRUE(OneSlipNamed("CurrentMaintTransfer", -1, QString::fromLatin1(slip)));
  }
  // A recalculation on the worksheet's own taxes keeps its caller's value.
  Enter("CurrentMaintTransfer", "$500");
  messages.clear();
  // The box says $500 but the caller has set 321. In a silent run the caller's figure has to
  // stand, or the recalculation would work with the amount in the window instead.
  MaintenanceMonthly = 321;
  SilentRecalc = 1;
  EXPECT_EQ(form->CheckDataEntry3(), 0);
  EXPECT_EQ(MaintenanceMonthly, 321.0f);
  EXPECT_TRUE(NoMessage());
}

}  // namespace
