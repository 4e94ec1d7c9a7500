// The questions to re-enter a figure on every road that asks them, as the
// user takes each road with the keyboard and the mouse: a No is one answer
// for the figures it was about, wherever it was given (the requests, the
// worksheet's calculation, the split attachment, the income windows); a
// changed figure asks again; a Yes does on each road what it always did and
// forgets the earlier No; a new or opened case starts without answers.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <ostream>

#include "case/CaseState.h"
#include "case/CheckFlags.h"
#include "case/ReEnterQuestions.h"
#include "maintenance/Form3.h"
#include "mainwindow/MDIForm1.h"
#include "printing/Preview.h"
#include "reports/Form15.h"
#include "shell/Startup.h"
#include "worksheet/Form9.h"
#include "worksheet/ResultsFixture.h"
#include "worksheet/WorksheetGlobals.h"

namespace reenter_questions {

const QString kAgeQuestion = QStringLiteral(
    "You Entered An Age Greater Than 18 For A Child. Do You Want To ReEnter This Age? Click On 'Yes' To ReEnter The "
    "Age. Click On 'No' To Have The Program Calculate Support For This Non-Minor Child.");
const QString kSecondFamilyQuestion = QStringLiteral(
    "You Entered An Age Greater Than 18 For A 2nd Family Child . Do You Want To ReEnter This Age? Click On 'Yes' To "
    "ReEnter The Age. Click On 'No' To Have The Program Calculate A Deviation Using This Non-Minor Child.");

// Every road that asks about the case's children above 18.
enum class AgeRoad { ChildSupport, Maintenance, GetDataAndCalculate, Calculate, SummaryGetData, SplitAttachment };

const char* NameOf(AgeRoad r) {
  switch (r) {
    case AgeRoad::ChildSupport: return "ChildSupportRequest";
    case AgeRoad::Maintenance: return "MaintenanceRequest";
    case AgeRoad::GetDataAndCalculate: return "WorksheetGetDataAndCalculate";
    case AgeRoad::Calculate: return "WorksheetCalculate";
    case AgeRoad::SummaryGetData: return "SummaryGetDataFromWorksheet";
    case AgeRoad::SplitAttachment: return "SplitAttachment";
  }
  return "";
}

void PrintTo(AgeRoad r, std::ostream* os) { *os << NameOf(r); }

constexpr AgeRoad kAgeRoads[] = {AgeRoad::ChildSupport, AgeRoad::Maintenance,    AgeRoad::GetDataAndCalculate,
                           AgeRoad::Calculate,    AgeRoad::SummaryGetData, AgeRoad::SplitAttachment};

class ReEnterQuestionsTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    LayoutWorksheetForm();
    WorksheetSheetSize = QStringLiteral("Large");
    WorksheetZoom = 1;
    ws = &Forms::Get<Form9>();
    main = &Forms::Get<MDIForm1>();
    ws->C(QStringLiteral("NeedLimit")).SetText(QStringLiteral("$ 1,329"));
    VS().KillDoc();
    // The questions under test are answered as `reEnter` says; every other
    // question with Yes (clear the worksheet before Get Data, leave the
    // case), every notice with OK.
    SetMsgBoxAutoAnswer([this](Box& box) {
      const bool yesNo = box.C(QStringLiteral("Command2")).Visible();
      const QString text = box.C(QStringLiteral("Text1")).Text();
      messages.push_back({text, yesNo ? 4 : 0, box.Caption()});
      if (text == kSecondFamilyQuestion)
        for (const bool claimant : {true, false})
          if (IncomeOf(claimant).isVisible()) pageAtQuestion = IncomeOf(claimant).C(QStringLiteral("SSTab1")).Tab();
      const bool yes = text == kAgeQuestion || text == kSecondFamilyQuestion ? reEnter : true;
      if (yesNo && !yes) box.Command2_Click();
      else box.Command1_Click();
    });
  }

  static void Click(Control& c) {
    ASSERT_NE(c.widget(), nullptr) << c.Name().toStdString();
    QTest::mouseClick(c.widget(), Qt::LeftButton);
  }
  // Typed over what a box holds, as a user does: clicked into, all of it
  // selected, the figure typed.
  static void TypeOver(Control& box, const char* text) {
    QWidget* w = box.widget();
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, QString::fromLatin1(text));
  }
  Control& M(const char* name) { return main->C(QLatin1String(name)); }
  Control& W(const char* name, int index = -1) { return ws->C(QLatin1String(name), index); }

  // How many times `question` was asked since the last count; every other
  // message so far must be no refusal nor another question to re-enter:
  // each road goes where it goes.
  int Asked(const QString& question = kAgeQuestion) {
    int n = 0;
    for (const ShownMessage& m : messages) {
      if (m.text == question) ++n;
      else
        EXPECT_TRUE(m.title != QLatin1String("Entry Error") && m.title != QLatin1String("Entry Warning"))
            << m.title.toStdString() << ": " << m.text.toStdString();
    }
    messages.clear();
    return n;
  }

  // A split family of three: the claimant keeps the oldest, of 20, and the
  // youngest, of 4; the other party the child of 19. The ages typed in the
  // express window's boxes in the order 20, 4, 19, which the worksheet's
  // calculation sorts; the worksheet filled by Get Data (not yet
  // calculated).
  void SplitFamilyWithTwoAdults() {
    EnterCase();
    TypeOver(C("NumChild"), "3");
    TypeOver(C("MinChild"), "3");
    TypeOver(C("Child", 0), "20");
    TypeOver(C("Child", 1), "4");
    TypeOver(C("Child", 2), "19");
    Click(C("SplitOption"));
    // The rows by birth order: the youngest, the middle child, the oldest.
    Click(C("ClaimChild", 0));
    Click(C("OtherChild", 1));
    Click(C("ClaimChild", 2));
    Click(C("CharOption1"));     // the caregiver, which the custody layout cleared
    Click(C("PayerHeadHouse"));  // as split custody has it: no other question
    Enter("ClaimDepend17", "1");
    ToWorksheet();
    Click(M("GetDataFromCommand"));
    ASSERT_EQ(W("Age", 2).Text(), "19");
    ASSERT_EQ(Asked(), 0);
  }

  void ToExpress() {
    if (main->isVisible()) Click(M("Return"));
  }
  void ToWorksheet() {
    if (!main->isVisible()) Click(C("RunWaWs"));
    if (Forms::Get<Form15>().isVisible()) Click(M("ReturnSummary"));
  }
  // The order summary with its toolbar, as its menu item shows it.
  void ToSummary() {
    ToWorksheet();
    Forms::Get<Form15>().Show();
    ws->Hide();
    main->ShowToolbar(MDIForm1::Toolbar::Summary);
  }

  // The road as the user takes it, back where the next one starts.
  void Run(AgeRoad r) {
    switch (r) {
      case AgeRoad::ChildSupport:
        ToExpress();
        Click(C("ChildSupportButton"));
        if (Forms::Loaded<Form5>() && Results().isVisible()) Click(Results().C(QStringLiteral("ReturnToDataCommand")));
        break;
      case AgeRoad::Maintenance:
        ToExpress();
        Click(C("AlimonyButton"));
        if (Forms::Loaded<Form3>() && Forms::Get<Form3>().isVisible())
          Click(Forms::Get<Form3>().C(QStringLiteral("ReturnToDataCommand")));
        break;
      case AgeRoad::GetDataAndCalculate:
        ToWorksheet();
        Click(M("GetDataFromCommand"));
        Click(M("CalculateWSCommand"));
        break;
      case AgeRoad::Calculate:
        ToWorksheet();
        Click(M("CalculateWSCommand"));
        break;
      case AgeRoad::SummaryGetData:
        ToSummary();
        Click(M("GetData"));
        break;
      case AgeRoad::SplitAttachment:
        // Estimate Taxes calculates the sheet without the question, so the
        // preview's attachment is the one to ask it.
        ToWorksheet();
        Click(M("EstimateTaxes"));
        VS().KillDoc();
        W("PreviewPrintWS").action()->trigger();
        previewed = VS().Doc().PageCount() > 0;
        if (previewed) ReturnFromPreview(true);
        break;
    }
  }

  // The oldest child's age typed anew wherever it stands: 20 becomes 21 in
  // the express window's box and in the worksheet's row.
  void OldestBecomes21() {
    TypeOver(C("Child", 0), "21");
    for (int k = 0; k < 5; ++k)
      if (W("Age", k).Text() == QLatin1String("20")) TypeOver(W("Age", k), "21");
    ASSERT_EQ(Asked(), 0);
  }

  // What a Yes does on each road: the request stops with the minors' box
  // focused; the worksheet's calculation goes on, flagged, with its first
  // child's name focused (the summary giving way to the worksheet); the
  // attachment makes no preview.
  void ExpectTheRoadsYes(AgeRoad r) {
    switch (r) {
      case AgeRoad::ChildSupport:
      case AgeRoad::Maintenance:
        EXPECT_TRUE(express->isVisible());
        EXPECT_FALSE(Forms::Loaded<Form5>() && Results().isVisible());
        EXPECT_FALSE(Forms::Loaded<Form3>() && Forms::Get<Form3>().isVisible());
        EXPECT_EQ(express->focusWidget(), C("MinChild").widget());
        break;
      case AgeRoad::GetDataAndCalculate:
      case AgeRoad::Calculate:
      case AgeRoad::SummaryGetData:
        EXPECT_EQ(main->CalcFlag, 1);
        EXPECT_TRUE(ws->isVisible());
        EXPECT_FALSE(Forms::Get<Form15>().isVisible());
        EXPECT_EQ(ws->focusWidget(), W("ChildText", 0).widget());
        EXPECT_TRUE(ws->IsCalculated());  // the lines worked out all the same
        break;
      case AgeRoad::SplitAttachment:
        EXPECT_FALSE(previewed);
        EXPECT_EQ(ws->focusWidget(), W("ChildText", 0).widget());
        break;
    }
  }

  bool reEnter = false;    // the answer to the questions under test
  bool previewed = false;  // the split attachment's road made a preview
  int pageAtQuestion = -1; // the income window's page behind its question
  Form9* ws = nullptr;
  MDIForm1* main = nullptr;
};

// --- The case's children above 18, every road against every road ---------

class AgeQuestionRoads : public ReEnterQuestionsTest,
                         public ::testing::WithParamInterface<std::pair<AgeRoad, AgeRoad>> {};

// Fault mended: a child above 18 answered No at the first child support
// request was asked about again at the worksheet's Get Data and Calculate,
// and at every later Calculate; the worksheet, the split attachment and the
// income windows asked without the memory of answers. Answered No on one
// road, the same ages are asked about on no road, the first one included,
// however the worksheet sorted its rows; once an age changes the road asks
// again, a Yes there does what it always did, and the question comes again
// after it.
TEST_P(AgeQuestionRoads, ANoOnOneRoadStandsOnEveryRoadUntilAnAgeChanges) {
  const auto [first, then] = GetParam();
  SplitFamilyWithTwoAdults();
  if (HasFatalFailure()) return;
  reEnter = false;
  Run(first);
  EXPECT_EQ(Asked(), 1) << "answered No on " << NameOf(first);
  if (first == AgeRoad::SplitAttachment) {
    EXPECT_TRUE(previewed);
  }
  Run(first);
  EXPECT_EQ(Asked(), 0) << "again on " << NameOf(first);
  Run(then);
  EXPECT_EQ(Asked(), 0) << "then on " << NameOf(then);

  OldestBecomes21();
  reEnter = true;
  Run(then);
  EXPECT_EQ(Asked(), 1) << "an age changed";
  ExpectTheRoadsYes(then);
  reEnter = false;
  Run(then);
  EXPECT_EQ(Asked(), 1) << "after the Yes";
  Run(then);
  EXPECT_EQ(Asked(), 0);
}

std::vector<std::pair<AgeRoad, AgeRoad>> EveryPairOfRoads() {
  std::vector<std::pair<AgeRoad, AgeRoad>> pairs;
  for (AgeRoad a : kAgeRoads)
    for (AgeRoad b : kAgeRoads) pairs.emplace_back(a, b);
  return pairs;
}

INSTANTIATE_TEST_SUITE_P(ReEnterQuestions, AgeQuestionRoads, ::testing::ValuesIn(EveryPairOfRoads()),
                         [](const ::testing::TestParamInfo<std::pair<AgeRoad, AgeRoad>>& info) {
                           return std::string(NameOf(info.param.first)) + "_Then_" + NameOf(info.param.second);
                         });

// --- A second family's children above 18, on each party's income window ----

// Fault mended: closing an income window asked about a second family's
// child above 18 at every close. A No stands for that party's ages: the
// next close does not ask; the other party's window asks about its own
// second family though its ages are the same; a changed age asks again,
// and a Yes keeps the window open on the second family's page with the
// focus in the count of children in the home, as it always did.
TEST_F(ReEnterQuestionsTest, ASecondFamilysAgeAnsweredNoIsEachPartysOwn) {
  EnterCase();
  const auto focusIs = [](Form& f, const QString& box) { return f.focusWidget() == f.C(box).widget(); };
  const auto exitKey = [](Form& f) {
    Control& exit = f.C(QStringLiteral("ExitOut"));
    const QString text = exit.action() ? exit.action()->text() : exit.menu()->title();
    return Qt::Key(text.at(text.indexOf(QLatin1Char('&')) + 1).toUpper().unicode());
  };
  // The party's income window opened from the express window as the user
  // opens it; `user` works in it once it is up.
  const auto inWindow = [&](bool claimant, const std::function<void(IncomeWindow&)>& user) {
    IncomeWindow& w = IncomeOf(claimant);
    bool ran = false;
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      ran = true;
      user(w);
    });
    Click(C(claimant ? "EnterClaimIncome" : "EnterPayerIncome"));
    EXPECT_TRUE(ran);
  };
  // Alt and the Exit item's key, in the box the window's focus is in (the
  // window active again once a question before has gone, as the desktop
  // makes it).
  const auto close = [&](IncomeWindow& w) {
    w.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(w.focusWidget(), exitKey(w), Qt::AltModifier);
  };
  // One child in the party's home, of the age typed.
  const auto secondFamily = [&](IncomeWindow& w, const char* age) {
    w.C(QStringLiteral("SSTab1")).SetTab(3);
    if (w.Box("SecFamCheck").Value() != 1) Click(w.Box("SecFamCheck"));
    TypeOver(w.Box("NumOther"), "1");
    TypeOver(w.C(w.BoxName("OtherChildAge"), 0), age);
  };

  for (const bool claimant : {true, false}) {
    SCOPED_TRACE(claimant ? "the claimant's window" : "the other party's window");
    reEnter = false;
    inWindow(claimant, [&](IncomeWindow& w) {
      secondFamily(w, "19");
      close(w);
    });
    EXPECT_EQ(Asked(kSecondFamilyQuestion), 1) << "each party's own";
    EXPECT_FALSE(IncomeOf(claimant).isVisible());
    inWindow(claimant, [&](IncomeWindow& w) { close(w); });
    EXPECT_EQ(Asked(kSecondFamilyQuestion), 0) << "the same age";
    EXPECT_FALSE(IncomeOf(claimant).isVisible());
  }
  for (const bool claimant : {true, false}) {
    SCOPED_TRACE(claimant ? "the claimant's window" : "the other party's window");
    inWindow(claimant, [&](IncomeWindow& w) {
      secondFamily(w, "20");
      w.C(QStringLiteral("SSTab1")).SetTab(0);  // back to the first page
      reEnter = true;
      pageAtQuestion = -1;
      close(w);
      EXPECT_EQ(Asked(kSecondFamilyQuestion), 1) << "an age changed";
      EXPECT_EQ(pageAtQuestion, 3) << "the second family's page behind the question";
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(w.C(QStringLiteral("SSTab1")).Tab(), 3);
      EXPECT_TRUE(focusIs(w, w.BoxName("NumOther")));
      reEnter = false;
      close(w);
      EXPECT_EQ(Asked(kSecondFamilyQuestion), 1) << "after the Yes";
    });
    EXPECT_FALSE(IncomeOf(claimant).isVisible());
  }
  // The case's children are none of the income windows' business, nor the
  // other way round: the request asks about no age.
  Run(AgeRoad::ChildSupport);
  EXPECT_EQ(Asked(kAgeQuestion), 0);
}

// --- A new case ------------------------------------------------------------

// The answers are the case's: the same figures typed again after Clear All
// Data, or the case opened from its file, are asked about again on the
// worksheet and at the income window.
TEST_F(ReEnterQuestionsTest, AClearedOrOpenedCaseIsAskedAgainOnEveryRoad) {
  CaseState::RecordFreshStart();
  const auto secondFamilyClosed = [&] {
    IncomeWindow& w = IncomeOf(true);
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      w.C(QStringLiteral("SSTab1")).SetTab(3);
      if (w.Box("SecFamCheck").Value() != 1) Click(w.Box("SecFamCheck"));
      TypeOver(w.Box("NumOther"), "1");
      TypeOver(w.C(w.BoxName("OtherChildAge"), 0), "19");
      w.C(QStringLiteral("ExitOut")).action()->trigger();
    });
    Click(C("EnterClaimIncome"));
    return Asked(kSecondFamilyQuestion);
  };
  SplitFamilyWithTwoAdults();
  if (HasFatalFailure()) return;
  reEnter = false;
  Run(AgeRoad::Calculate);
  ASSERT_EQ(Asked(), 1);
  ToExpress();
  ASSERT_EQ(secondFamilyClosed(), 1);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("adults.ZPK"));
  dialogAnswer = file;
  C("Save").action()->trigger();
  messages.clear();

  for (const bool opened : {true, false}) {
    SCOPED_TRACE(opened ? "opened" : "cleared");
    ToExpress();
    if (opened) {
      C("Open").action()->trigger();
      ASSERT_EQ(C("Child", 2).Text(), "19");
      ToWorksheet();
      Click(M("GetDataFromCommand"));
      messages.clear();
    } else {
      Click(C("Clear"));
      ASSERT_EQ(C("Child", 0).Text(), "");
      SplitFamilyWithTwoAdults();
      if (HasFatalFailure()) return;
    }
    Run(AgeRoad::Calculate);
    EXPECT_EQ(Asked(), 1);
    Run(AgeRoad::Calculate);
    EXPECT_EQ(Asked(), 0);
    ToExpress();
    EXPECT_EQ(secondFamilyClosed(), 1);
  }
}

// --- Putting the case back -------------------------------------------------

// Every command that puts the case back keeps what the user answered since
// it began: a request or a print that stops (CaseKeptUnlessDone), a
// preview's or synopsis's guard, a what-if run's capture put back. A new
// case starts without any.
TEST_F(ReEnterQuestionsTest, PuttingTheCaseBackKeepsTheAnswersANewCaseDropsThem) {
  CaseState::RecordFreshStart();
  reEnter = false;
  const std::vector<std::optional<double>> ages{19.0};
  const std::vector<std::pair<const char*, std::function<void(const std::function<void()>&)>>> ways = {
      {"a capture put back",
       [](const std::function<void()>& answer) {
         const CaseState found = CaseState::Capture();
         answer();
         found.Restore();
       }},
      {"a guard", [](const std::function<void()>& answer) {
         const CaseStateGuard kept;
         answer();
       }},
      {"a command that stops", [](const std::function<void()>& answer) {
         const CaseKeptUnlessDone found;
         answer();
       }},
  };
  for (const auto& [what, way] : ways) {
    SCOPED_TRACE(what);
    ReEnterAnsweredNo.clear();
    way([&] { EXPECT_FALSE(WantsToReEnterAgesAbove18(ages)); });
    EXPECT_EQ(Asked(), 1);
    EXPECT_FALSE(WantsToReEnterAgesAbove18(ages));
    EXPECT_EQ(Asked(), 0) << "kept";
  }
  CaseState::ResetToFreshStart();
  EXPECT_FALSE(WantsToReEnterAgesAbove18(ages));
  EXPECT_EQ(Asked(), 1) << "a new case";
}

}  // namespace reenter_questions
