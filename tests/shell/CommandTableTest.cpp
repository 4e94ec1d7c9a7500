// Every command of every window leaves the case as it found it, unless
// changing the case is what it is for. The commands are not typed here: they
// are every command button and every menu item (one without items of its
// own) that each window's own control table holds, so a command added later
// is swept by itself. Each runs in a case the computations refuse (the
// claimant's union dues leave a net below zero) beside a worksheet calculated
// on lines of its own (so its prints draw the form), with every question
// answered No and every file and printer dialog cancelled: there a command can only
// refuse, inform, measure or print, and the whole case state after it must
// equal the state before. The few commands whose purpose is to change the
// case are named below with what they may change.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <map>
#include <memory>
#include <set>

#include "CaseGlobalsReset.h"
#include "EveryWindow.h"
#include "WindowTest.h"
#include "case/CaseState.h"
#include "printing/FormVS.h"
#include "shell/Startup.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// What a command may change: nothing (not listed), the pieces whose names
// begin with one of `pieces`, or anything (`any`: its purpose is the change,
// such as a request that computes or a command that takes entries over).
// `ends`: the command ends the program (and must change nothing on its way).
struct Allowed {
  QStringList pieces;
  bool any = false;
  bool ends = false;
};

// The commands that change the case by design, by "Window.Control" (a
// command of a control array by "Window.Control(index)").
const std::map<QString, Allowed>& ChangingCommands() {
  const Allowed any{{}, true};
  // A calculation switch: its menu items on the windows that mirror it, and
  // the flag it sets.
  const Allowed extrapolation{{"ExtrapolateFlag", "Form1.Dont.", "Form1.Curve.", "Form1.Linear.", "Form9.Dont.",
                               "Form9.Curve.", "Form9.Linear.", "Form5.Dont.", "Form5.Curve.", "Form5.Linear."}};
  const Allowed worksheetMethod{{"Form1.Arvey.", "Form1.DualWS."}};
  const Allowed overnightsMethod{{"Form1.SumDays.", "Form1.SumDaysColorado.", "Form1.SquaredDays."}};
  const Allowed shareMethod{{"Form1.WholeMethod.", "Form1.IncomeMethod."}};
  const Allowed table{{"Form1.Current.", "Form1.OldTable."}};
  // The worksheet's calculation: its lines, their boxes and the calculated
  // mark.
  const Allowed worksheetCalculation{{"WSVars", "MDIForm1.CalcFlag", "Form9."}};
  // The declaration's preview and calculation total the declaration into
  // its boxes first.
  const Allowed declarationTotals{{"FinDecVars", "Form12."}};
  static const std::map<QString, Allowed> rows = {
      // The splash's Exit, and Check For Update, which opens the address
      // and ends the program.
      {"frmSplash.Command1", {{}, false, true}},
      {"frmSplash.ChkVer", {{}, false, true}},
      // The express window's calculation switches and sequencing.
      {"Form1.Dont", extrapolation},
      {"Form1.Curve", extrapolation},
      {"Form1.Linear", extrapolation},
      {"Form1.Arvey", worksheetMethod},
      {"Form1.DualWS", worksheetMethod},
      {"Form1.SumDays", overnightsMethod},
      {"Form1.SumDaysColorado", overnightsMethod},
      {"Form1.SquaredDays", overnightsMethod},
      {"Form1.WholeMethod", shareMethod},
      {"Form1.IncomeMethod", shareMethod},
      {"Form1.Current", table},
      {"Form1.OldTable", table},
      {"Form1.AutoCalc", any},      // the sequencing shows and hides boxes
      {"Form1.DontAutoCalc", any},
      // Entry windows: the income windows open, and closing one takes its
      // entries over (its totals, the business incomes).
      {"Form1.EnterClaimIncome", any},
      {"Form1.EnterPayerIncome", any},
      {"Form1.SharedCalc", any},  // the parenting-time window
      {"Form13.ExitOut", any},
      {"Form14.ExitOut", any},
      {"Form13.Business", any},
      {"Form14.Business", any},
      {"Form13.Impute", any},
      {"Form14.Impute", any},
      {"Form26.ExitOut", any},
      {"Form27.ExitOut", any},
      // The entry period of an income or business window converts its boxes.
      {"Form13.Yearly", any}, {"Form13.Monthly", any}, {"Form13.SemiWeekly", any}, {"Form13.Weekly", any},
      {"Form13.Hourly", any}, {"Form14.Yearly", any}, {"Form14.Monthly", any}, {"Form14.SemiWeekly", any},
      {"Form14.Weekly", any}, {"Form14.Hourly", any}, {"Form26.Yearly", any}, {"Form26.Monthly", any},
      {"Form26.SemiWeekly", any}, {"Form26.Weekly", any}, {"Form27.Yearly", any}, {"Form27.Monthly", any},
      {"Form27.SemiWeekly", any}, {"Form27.Weekly", any},
      // The parenting-time window copies the nights typed to every child.
      {"Form16.CopyTime", any},
      // The worksheet: its calculation, the switches that recalculate it,
      // and its prints.
      {"Form9.ButtonPlus1", worksheetCalculation},
      {"Form9.Dont", any},
      {"Form9.Curve", any},
      {"Form9.Linear", any},
      {"Form12.PreviewFinDec", declarationTotals},
      // The main window's toolbars: transfers, tax estimates, calculations.
      {"MDIForm1.GetDataFromCommand", any},
      {"MDIForm1.GetData", any},
      {"MDIForm1.Testing", any},  // "Get Data From Express Form"
      {"MDIForm1.EstimateTaxes", any},
      {"MDIForm1.EstimateTaxesFD", any},
      {"MDIForm1.CalculateWSCommand", any},
      {"MDIForm1.CalculateFD", any},
      // The results window's switches recompute the child support; Return
      // leaves the window.
      {"Form5.Dont", any},
      {"Form5.Curve", any},
      {"Form5.Linear", any},
      {"Form5.ApplyLimits", any},
      {"Form5.ApplyDev", any},
      {"Form5.ReturnToDataCommand", {{"Form5 loaded"}}},
      {"Form5.ButtonPlus1", {{"Form5.Frame5.", "Form5.Picture8."}}},  // shows or hides the tier view
      // The maintenance window: the recommendation put in force, and Return,
      // which hands the award in force to the express window.
      {"Form3.UseSuggested", any},
      {"Form3.ReturnToDataCommand", any},
  };
  return rows;
}

QString CommandKey(const Form& f, const Control& c) {
  return c.Index() >= 0 ? QStringLiteral("%1.%2(%3)").arg(f.Name(), c.Name()).arg(c.Index())
                        : QStringLiteral("%1.%2").arg(f.Name(), c.Name());
}

// A command of a window's own control table: a command button, or a menu
// item that holds no items (a bar item without items is a command too).
bool IsCommand(const Control& c) {
  if (c.kind() == CtlKind::Button) return true;
  return c.kind() == CtlKind::Menu && c.action() && !c.menu() && c.Caption() != QLatin1String("-");
}

class CommandTableTest : public WindowTest, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ResetCaseGlobals();
    StartupPaintPauseMs = 0;
    ASSERT_TRUE(Main());
    Forms::Get<frmSplash>().Command3_Click();
    express = &Forms::Get<Form1>();
    EnterRefusedCase();
    CalculatedWorksheet();
    answerYes = false;
    dialogAnswer.reset();
  }
  void TearDown() override {
    Forms::Reset();
    ResetCaseGlobals();
    WindowTest::TearDown();
  }

  Control& X(const char* name, int index = -1) { return express->C(QLatin1String(name), index); }
  void Enter(const char* name, const char* text, int index = -1) { X(name, index).SetText(QString::fromUtf8(text)); }
  static void Type(IncomeWindow& w, const char* box, const char* amount) {
    Control& b = w.Box(box);
    b.SetText(QString());
    QTest::keyClicks(b.widget(), QString::fromLatin1(amount));
  }

  // Smith v. Jones, two children in the claimant's custody, both parties
  // earning wages (a month: the income windows' first entry period); the
  // claimant's union dues of $60,000 a month leave the claimant's net below
  // zero, so every computation refuses.
  void EnterRefusedCase() {
    Enter("ClaimantName", "Smith v. Jones");
    Enter("NumChild", "2");
    Enter("MinChild", "2");
    Enter("Child", "4", 0);
    Enter("Child", "9", 1);
    X("CustodialOption").SetValue(1);
    for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimSpecial", "OtherSpecial", "ClaimHealthCare",
                            "OtherHealthCare"})
      Enter(box, "$0");
    Enter("ClaimNumCare", "0");
    Enter("OtherNumCare", "0");
    Enter("ClaimDepend17", "2");
    Enter("PayerDepend17", "0");
    X("ClaimHeadHouse").SetValue(1);
    X("PayerSingle").SetValue(1);
    Enter("ClaimAge", "40");
    Enter("YrsMarriage", "15");
    Enter("EdSkillScore", "8");
    IncomeWindow& claim = Forms::Get<Form13>();
    Type(claim, "Earned", "4000");
    Forms::UnloadForm(&claim);
    TypeEntry(claim.Box("Dues"), QStringLiteral("60000"));
    Forms::UnloadForm(&claim);
    IncomeWindow& other = Forms::Get<Form14>();
    Type(other, "Earned", "3000");
    Forms::UnloadForm(&other);
    messages.clear();
  }

  // The worksheet holds lines of its own, calculated: its prints draw the
  // form (they do not calculate first), its Print counts the pages before
  // its printer dialog.
  void CalculatedWorksheet() {
    Form9& ws = Forms::Get<Form9>();
    ws.C(QStringLiteral("ChildText"), 0).SetText(QStringLiteral("Ann"));
    ws.C(QStringLiteral("Age"), 0).SetText(QStringLiteral("3"));
    ws.C(QStringLiteral("a1f"), 0).SetText(QStringLiteral("4000"));
    ws.C(QStringLiteral("a1m"), 0).SetText(QStringLiteral("3000"));
    MDIForm1& main = Forms::Get<MDIForm1>();
    main.CalculateWS();
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    ASSERT_TRUE(ws.IsCalculated());
  }

  // Runs the command, hiding any window it shows modally (other than the
  // message box, which the fixture answers) so that the command goes on.
  void Run(Control& c, QStringList& modalShown) {
    auto pressing = std::make_shared<bool>(true);
    Watch(pressing, &modalShown);
    c.RunClick();
    *pressing = false;
  }
  void Watch(const std::shared_ptr<bool>& pressing, QStringList* shown) {
    QTimer::singleShot(0, [this, pressing, shown] {
      if (!*pressing) return;
      auto* f = qobject_cast<Form*>(QApplication::activeModalWidget());
      if (f && f->IsShownModal() && f->Name() != QLatin1String("Box")) {
        // Closed as the user closes it; one that will not close is hidden.
        shown->push_back(f->Name());
        QPointer<Form> w(f);
        Forms::UnloadForm(f);
        if (w && w->IsShownModal()) w->Hide();
      }
      Watch(pressing, shown);
    });
  }

  // Unloads the windows loaded since `atStart`, but the window under test
  // and those named in `keep`; one that will not unload is hidden.
  static void CloseOpened(const std::set<Form*>& atStart, const char* under, const QStringList& keep) {
    for (Form* f : Forms::All()) {
      if (atStart.count(f) || f->Name() == QLatin1String(under) || keep.contains(f->Name())) continue;
      QPointer<Form> gone(f);
      Forms::UnloadForm(f);
      if (gone) gone->Hide();
    }
  }

  Form1* express = nullptr;
};

// The windows a command may open besides the ones of EveryWindow: the
// preview and its helpers, the screen image window and the message box.
bool KnownWindow(const QString& name) {
  static const std::set<QString> extra = {"FormVS", "FormFind", "Form17", "Form6", "Box"};
  if (extra.count(name)) return true;
  for (const WindowRow& row : EveryWindow())
    if (name == QLatin1String(row.name)) return true;
  return false;
}

TEST_P(CommandTableTest, EveryCommandLeavesTheCaseAsItFoundIt) {
  const WindowRow& row = EveryWindow()[GetParam()];
  SCOPED_TRACE(row.name);
  Form* window = &row.open();
  window->Show();
  // The commands as the window's own table lists them, by name and index.
  std::vector<std::pair<QString, int>> commands;
  for (const auto& c : window->Controls())
    if (IsCommand(*c)) commands.emplace_back(c->Name(), c->Index());

  const CaseState start = CaseState::Capture();
  std::set<Form*> loadedAtStart;
  for (Form* f : Forms::All()) loadedAtStart.insert(f);
  for (const auto& [name, index] : commands) {
    // The window again as it was opened, when a command before took it away.
    if (!Forms::ByName(QLatin1String(row.name))) {
      window = &row.open();
      window->Show();
    }
    Control* c = window->Find(name, index);
    ASSERT_NE(c, nullptr);
    const QString key = CommandKey(*window, *c);
    SCOPED_TRACE(key.toStdString());
    const auto listed = ChangingCommands().find(key);
    const Allowed allowed = listed == ChangingCommands().end() ? Allowed{} : listed->second;
    // A command hidden or greyed now is run all the same: the window may
    // show it in another state, and its handler is wired.

    start.Restore();
    messages.clear();
    programEnded = false;
    QStringList modalShown;
    const CaseState before = CaseState::Capture();
    Run(*c, modalShown);
    // Every window the command opened is one the program lists. Those that
    // hold no case (a preview, a calculator, a help text, the screen image)
    // are left as the user leaves them before the case is compared: their
    // way out puts back what they changed for the time they were up.
    for (Form* f : Forms::All()) {
      if (loadedAtStart.count(f)) continue;
      EXPECT_TRUE(KnownWindow(f->Name())) << key.toStdString() << " opened a window no table lists: "
                                          << f->Name().toStdString();
    }
    CloseOpened(loadedAtStart, row.name, {"Form5", "Form3"});
    QStringList changed = CaseState::Differences(before, CaseState::Capture());
    if (!allowed.any) {
      changed.removeIf([&](const QString& piece) {
        for (const QString& p : allowed.pieces)
          if (piece.startsWith(p)) return true;
        return false;
      });
      QStringList told;
      for (const ShownMessage& m : messages) told << m.text.left(80);
      EXPECT_EQ(changed, QStringList()) << key.toStdString() << " changed the case; messages: "
                                        << told.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(programEnded, allowed.ends) << key.toStdString() << (allowed.ends ? " did not end" : " ended")
                                          << " the program";
    CloseOpened(loadedAtStart, row.name, {});
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, CommandTableTest, ::testing::Range<size_t>(0, EveryWindow().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(EveryWindow()[info.param].name);
                         });

}  // namespace
