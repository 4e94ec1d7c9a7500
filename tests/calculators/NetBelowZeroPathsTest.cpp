// Every command that runs the child support computation refuses a case whose
// monthly net income is below zero, through the computation's own refusal:
// the same message naming the party, nothing computed and nothing changed.
// A net of exactly zero is computed on every road.
#include <QtTest/QTest>
#include <tuple>

#include "CalculatorFixture.h"
#include "MemoryStops.h"
#include "calculators/FormBonusCS.h"
#include "calculators/FormBonusVez.h"
#include "calculators/FormDepends.h"
#include "maintenance/MaintenanceGlobals.h"
#include "case/CaseState.h"
#include "shell/MsgBox.h"

namespace {

// The claimant earns 4000 a month; the other party 500 (6000 a year: no
// income tax, payroll tax 459, 38 a month) and pays union dues, typed yearly:
// 4800 (400 a month) leave 500 - 38 - 400 = 62, the case every command starts
// from; 7200 (600 a month) leave -138; 5544 (462 a month) leave exactly 0.
class NetBelowZeroPathsTest : public CalculatorFixture {
 protected:
  void TearDown() override {
    MaintResults = MaintenanceResults{};
    CalculatorFixture::TearDown();
  }
  // The dues typed on the other party's income window and carried into the
  // income globals, as a request would carry them: the commands that do not
  // read the windows again compute from the globals.
  static void TypeOtherDues(const char* yearly) {
    Control& box = IncomeOf(false).Box("Dues");
    box.SetText(QString());
    QTest::keyClicks(box.widget(), QString::fromLatin1(yearly));
    Forms::UnloadForm(&IncomeOf(false));
    for (bool claimant : {true, false}) {
      IncomeWindow& w = IncomeOf(claimant);
      w.AddIncomeVars();
      w.Yearly_Click();
      w.AssignDeductVars();
    }
  }
};

const QString kRefusal = QStringLiteral(
    "The Other Party's Deductions Exceed The Other Party's Income: The Monthly Net Income Is Below Zero. Please "
    "Correct The Income Or The Deductions.");

// Every road to the child support computation.
enum class Road {
  Request,
  MaintenanceRequest,
  ShowLimits,
  ChildSupportBonus,
  AlimonyBonus,
  ChangeInDependency,
  Computation,
};
const char* const kRoadNames[] = {"ChildSupportRequest", "MaintenanceRequest", "ShowLimits", "ChildSupportBonus",
                                  "AlimonyBonus",        "ChangeInDependency", "Computation"};

class EveryRoad : public NetBelowZeroPathsTest, public ::testing::WithParamInterface<std::tuple<Road, bool>> {
 protected:
  static void Calculate(Form& f, const char* button, const char* bonus = nullptr) {
    if (bonus) f.C(QStringLiteral("Text2")).SetText(QString::fromLatin1(bonus));
    f.C(QLatin1String(button)).RunClick();
  }
  void Take(Road road) {
    switch (road) {
      case Road::Request: Request(); break;
      case Road::MaintenanceRequest: C("AlimonyButton").RunClick(); break;
      case Road::ShowLimits: Results().ApplyLimits_Click(); break;
      case Road::ChildSupportBonus:
        Results().RunCSBonus_Click();
        Calculate(Forms::Get<FormBonusCS>(), "ButtonPlus1", "6000");
        break;
      case Road::AlimonyBonus: Calculate(Forms::Get<FormBonusVez>(), "ButtonPlus1", "6000"); break;
      case Road::ChangeInDependency:
        Results().RunFlip_Click();
        Calculate(Forms::Get<FormDepends>(), "Calculate");
        break;
      case Road::Computation: {
        const ChildSupportWindowUpdates u = ComputeChildSupport(GatherChildSupportInputs());
        if (u.refusal != ChildSupportRefusal::None)
          ShowMsgBox(ChildSupportRefusalMessage(u.refusal), 0, QStringLiteral("Entry Error"));
        break;
      }
    }
  }
};

TEST_P(EveryRoad, RefusesANetBelowZeroAndComputesANetOfZero) {
  const auto [road, belowZero] = GetParam();
  EnterCase("4000", "500");
  TypeOtherDues("4800");
  Request();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  ASSERT_EQ(CSResults.OtherNetMonthly, 62);
  // Below the reserve: the limitation is offered.
  ASSERT_EQ(R("ApplyLimits").Caption(), "Show Limits");
  if (road == Road::AlimonyBonus) {
    express->Show();
    C("AlimonyButton").RunClick();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  }
  TypeOtherDues(belowZero ? "7200" : "5544");
  // The maintenance request first reads the maintenance case (ages, years,
  // caregiving) from the express window: read the same way here, so that
  // what is compared is what the request computes.
  if (road == Road::MaintenanceRequest) {
    ASSERT_EQ(express->CheckDataEntry2(), 0);
  }
  const CaseState before = CaseState::Capture();
  const ChildSupportResults results = CSResults;

  Take(road);

  if (belowZero) {
    EXPECT_EQ(TakeMessages(), QStringList{kRefusal});
    EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList{});
    EXPECT_EQ(CSResults, results);
  } else {
    EXPECT_EQ(TakeMessages(), QStringList{});
    // Computed: the other party's share of the combined net is 0, so it owes
    // no basic support without the limitation and the presumptive $50 a child
    // (2 x 50 = 100) with it. The maintenance request and Show Limits apply
    // the limitation; the other roads run as the request left the switch
    // (off). The alimony bonus and the change-in-dependency calculators
    // measure and put the case back exactly as they found it, their own
    // figures aside.
    switch (road) {
      case Road::AlimonyBonus:
        EXPECT_FALSE(Forms::Get<FormBonusVez>().C(QStringLiteral("Text1")).Text().isEmpty());
        EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList{});
        break;
      case Road::ChangeInDependency:
        EXPECT_EQ(Forms::Get<FormDepends>().ChildSupportBefore, 0.0f);
        EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList{});
        break;
      default: {
        const bool limited = road == Road::MaintenanceRequest || road == Road::ShowLimits;
        EXPECT_EQ(CSResults.OtherPreAdjNet, 0);
        EXPECT_EQ(CSResults.OtherIncomeShare, 0);
        EXPECT_EQ(CSResults.ChildSupportAmount, limited ? 100 : 0);
      }
    }
  }
}

// A refusal whose putting back of the case runs out of memory leaves one
// whole case and says which: put back at a second try, the refusal alone is
// said; where that runs out too, the case is cleared to what a new copy
// starts with, and the notice says so after the refusal.
TEST_F(NetBelowZeroPathsTest, ARefusalWhosePuttingBackRunsOutOfMemoryLeavesOneWholeCase) {
  using memory_seams::Step;
  CaseState::RecordFreshStart();
  EnterCase("4000", "500");
  TypeOtherDues("7200");
  const CaseState before = CaseState::Capture();
  {
    const MemoryRunsOutAt runsOut({{Step::PuttingBack, 0}});
    RunAsCommand([this] { Request(); });
    EXPECT_TRUE(runsOut.NotReached().empty());
  }
  EXPECT_EQ(TakeMessages(), QStringList{kRefusal});
  EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList{});
  {
    const MemoryRunsOutAt runsOut({{Step::PuttingBack, 0}, {Step::PuttingBack, 0}});
    RunAsCommand([this] { Request(); });
    EXPECT_TRUE(runsOut.NotReached().empty());
  }
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, kRefusal);
  EXPECT_EQ(messages[1].title, QStringLiteral("Warning"));
  EXPECT_EQ(messages[1].text,
            QStringLiteral("There Was Not Enough Memory To Finish What You Asked, So It Was Stopped, And The Case "
                           "Could Not Be Put Back As It Was, So It Was Cleared: Nothing Of It Is On The Screen. Close "
                           "Other Programs, Then Open Or Enter The Case Again."));
  EXPECT_EQ(CaseState::Differences(CaseState::FreshStart(), CaseState::Capture()), QStringList{});
  EXPECT_FALSE(programEnded);
}

INSTANTIATE_TEST_SUITE_P(NetBelowZeroAndZero, EveryRoad,
                         ::testing::Combine(::testing::Values(Road::Request, Road::MaintenanceRequest,
                                                              Road::ShowLimits, Road::ChildSupportBonus,
                                                              Road::AlimonyBonus, Road::ChangeInDependency,
                                                              Road::Computation),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Road, bool>>& info) {
                           return std::string(kRoadNames[static_cast<int>(std::get<0>(info.param))]) +
                                  (std::get<1>(info.param) ? "_NetBelowZero" : "_NetOfZero");
                         });

}  // namespace
