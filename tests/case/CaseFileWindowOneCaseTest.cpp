// One case at a time: a copy of the program that has worked on one case and
// then opens another (or clears and types it) shows and prints exactly what
// a new copy shows and prints for that case. The new copy is a process of
// its own (this program run again for one case), so the comparison holds
// against a real start, not against the reset under test.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <vector>

#include "CaseEntry.h"
#include "CaseGlobalsReset.h"
#include "MemoryStops.h"
#include "PdfPages.h"
#include "RecordLine.h"
#include "WindowTest.h"
#include "calculators/Form16.h"
#include "calculators/FormBonusCS.h"
#include "case/CaseFileCodec.h"
#include "case/CaseFileRecord.h"
#include "case/CaseState.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "income/IncomeWindows.h"
#include "maintenance/Form3.h"
#include "maintenance/MaintenanceGlobals.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Canvas.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
#include "printing/VSPrinter.h"
#include "shell/Startup.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A case as a practitioner types it. Every case is one the checks accept:
// both parties' wages, no child expenses, filing statuses that fit the
// custody.
struct TypedCase {
  const char* name;
  int minors;
  const char* custody;             // the custody option
  std::vector<const char*> nights; // shared: the claimant's nights per child
  int withClaimant = 0;            // split: the first children live with the claimant
  const char* claimWages;          // monthly
  const char* otherWages;
  const char* maintenance;         // the maintenance in force, "" for none
  const char* claimStatus = "ClaimHeadHouse";
  const char* otherStatus = "PayerSingle";
};

const TypedCase kCases[] = {
    {"One Shared", 1, "SharedOption", {"182"}, 0, "4000", "4200", "", "ClaimSingle", "PayerHeadHouse"},
    {"Two Shared", 2, "SharedOption", {"190", "160"}, 0, "3000", "5000", "$1,667", "ClaimSingle", "PayerHeadHouse"},
    {"Two Custodial", 2, "CustodialOption", {}, 0, "2500", "6500", "$1,000"},
    {"Five Split", 5, "SplitOption", {}, 2, "3500", "4500", "", "ClaimHeadHouse", "PayerHeadHouse"},
};

class OneCaseAtATime : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A new copy started by a test runs on that test's screen.
    if (const QStringList size = qEnvironmentVariable("PAX_FRESH_SCREEN").split(QLatin1Char('x')); size.size() == 2)
      screen = {size[0].toInt(), size[1].toInt()};
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(folder.isValid());
  }
  // The program started anew on `screen`, up to the express window.
  void Start() {
    Forms::Reset();
    ResetCaseGlobals();
    SetScreenOverride(ScreenOf(screen.first, screen.second, 15));
    StartupPaintPauseMs = 0;
    ASSERT_TRUE(Main());
    Forms::Get<frmSplash>().Command3_Click();
    express = &Forms::Get<Form1>();
  }
  void TearDown() override {
    Forms::Reset();
    ResetCaseGlobals();
    WindowTest::TearDown();
  }

  Control& X(const char* name, int index = -1) { return express->C(QLatin1String(name), index); }

  // Types the case into the express, income and parenting-time windows.
  void Type(const TypedCase& c) {
    seen.clear();
    QApplication::processEvents();
    seen << QStringLiteral("the express window has the focus on ") + FocusOf(*express);
    const QString n = QString::number(c.minors);
    const std::pair<const char*, QString> boxes[] = {
        {"ClaimantName", QString::fromLatin1(c.name)}, {"NumChild", n}, {"MinChild", n},
        {"ClaimDayCare", "$0"}, {"OtherDayCare", "$0"}, {"ClaimSpecial", "$0"}, {"OtherSpecial", "$0"},
        {"ClaimHealthCare", "$0"}, {"OtherHealthCare", "$0"}, {"ClaimNumCare", "0"}, {"OtherNumCare", "0"},
        {"ClaimDepend17", n}, {"PayerDepend17", "0"}, {"ClaimStateTax", ".00"}, {"PayerStateTax", ".00"},
        {"ClaimAge", "40"}, {"YrsMarriage", "15"}, {"EdSkillScore", "8"}};
    for (const auto& [box, text] : boxes) X(box).SetText(text);
    for (int i = 0; i < c.minors; ++i) X("Child", i).SetText(QString::number(3 + 2 * i));
    for (const char* option : {c.claimStatus, c.otherStatus}) X(option).SetValue(1);
    X(c.custody).SetValue(1);
    X("CharOption1").SetValue(1);
    if (QLatin1String(c.custody) == QLatin1String("SplitOption"))
      for (int i = 0; i < c.minors; ++i) X(i < c.withClaimant ? "ClaimChild" : "OtherChild", i).SetValue(1);
    if (!c.nights.empty()) {
      // The parenting-time window is modal: its rows are typed while it is up.
      QTimer::singleShot(0, [&] {
        Form16& f16 = Forms::Get<Form16>();
        QApplication::processEvents();
        Look(f16);
        for (size_t i = 0; i < c.nights.size(); ++i)
          TypeEntry(f16.C(QStringLiteral("ClaimDays"), int(i)), QLatin1String(c.nights[i]));
        f16.close();
      });
      express->SharedCalc_Click();
    }
    X("CurrentMaintTransfer").SetText(QLatin1String(c.maintenance));
    TypeWages(QLatin1String(c.claimWages), QLatin1String(c.otherWages));
  }

  // Each income window opened with the express window's button, as a user
  // opens it: once for a look at the party's business window (Tab there,
  // Exit, Exit), then again for the monthly wages, typed where the focus
  // is, Tab, Exit. `replace`: the typed wages replace what the box holds
  // (select all first).
  void TypeWages(const QString& claimWages, const QString& otherWages, bool replace = false) {
    for (const bool claimant : {true, false}) {
      IncomeWindow& w = claimant ? static_cast<IncomeWindow&>(Forms::Get<Form13>())
                                 : static_cast<IncomeWindow&>(Forms::Get<Form14>());
      Form& business = claimant ? static_cast<Form&>(Forms::Get<Form26>()) : static_cast<Form&>(Forms::Get<Form27>());
      auto open = [&] { claimant ? express->EnterClaimIncome_Click() : express->EnterPayerIncome_Click(); };
      WhileUp(w, open, [&] {
        WhileUp(business, [&] { w.Business_Click(); }, [&] {
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          Forms::UnloadForm(&business);
        });
        w.ExitOut_Click();
      });
      WhileUp(w, open, [&] {
        QWidget* focus = QApplication::focusWidget();
        if (replace) QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, claimant ? claimWages : otherWages);
        QTest::keyClick(focus, Qt::Key_Tab);
        w.ExitOut_Click();
      });
    }
  }

  // Opens a modal window with `open` and, once it is up, notes what it
  // shows the user (`Look`) and lets `user` work in it and close it.
  void WhileUp(Form& window, const std::function<void()>& open, const std::function<void()>& user) {
    bool up = false;
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      up = window.isVisible() && QApplication::focusWidget();
      Look(window);
      if (up) user();
      else window.Hide();
    });
    open();
    EXPECT_TRUE(up) << window.objectName().toStdString() << " did not come up with the focus";
  }

  // The control of `f` that holds the focus.
  static QString FocusOf(Form& f) {
    for (QWidget* w = f.focusWidget(); w; w = w->parentWidget())
      for (const auto& cp : f.Controls())
        if (cp->widget() == w)
          return cp->Name() + (cp->Index() >= 0 ? QStringLiteral("(%1)").arg(cp->Index()) : QString());
    return QStringLiteral("none");
  }

  // What a window shows as it comes up: where the focus is, where the
  // window and each of its controls lie (in twips, as the fitting placed them).
  void Look(Form& f) {
    seen << QStringLiteral("%1 came up with the focus on %2").arg(f.objectName(), FocusOf(f));
    seen << QStringLiteral("%1 window at %2 %3 %4 %5")
                .arg(f.objectName())
                .arg(f.Left())
                .arg(f.Top())
                .arg(f.Width())
                .arg(f.Height());
    for (const auto& cp : f.Controls())
      if (cp->widget())
        seen << QStringLiteral("%1.%2(%3) at %4 %5 %6 %7")
                    .arg(f.objectName(), cp->Name())
                    .arg(cp->Index())
                    .arg(cp->Left())
                    .arg(cp->Top())
                    .arg(cp->Width())
                    .arg(cp->Height());
  }

  QString Saved(const TypedCase& c) {
    const QString path = folder.filePath(QLatin1String(c.name) + QStringLiteral(".ZPK"));
    if (!QFile::exists(path)) {
      express->Clear_Click();
      Type(c);
      EXPECT_TRUE(express->SaveData(path)) << c.name;
      // PAX_KEEP_CASE_DIR keeps a copy of every case saved, to be opened by hand.
      if (qEnvironmentVariableIsSet("PAX_KEEP_CASE_DIR"))
        QFile::copy(path, QDir(qEnvironmentVariable("PAX_KEEP_CASE_DIR")).filePath(QFileInfo(path).fileName()));
    }
    return path;
  }

  // The text a preview holds, page by page, as the PDF reads back; the
  // preview then goes as its Exit does.
  QStringList PreviewPages(const char* what) {
    QStringList out;
    if (!Forms::Loaded<FormVS>()) return {QStringLiteral("%1: no preview").arg(QLatin1String(what))};
    for (const QString& page : pdfpages::Read(VS().Doc()))
      out << QLatin1String(what) + QStringLiteral(": ") + pdfpages::Flat(page);
    Forms::Unload<FormVS>();
    return out;
  }

  static void Describe(QStringList& out, Form& f) {
    for (const auto& cp : f.Controls()) {
      const Control& c = *cp;
      QString line = f.objectName() + QLatin1Char('.') + c.Name();
      if (c.Index() >= 0) line += QStringLiteral("(%1)").arg(c.Index());
      if (c.Has(Prop::Text)) line += QStringLiteral(" text=") + c.Text();
      if (c.Has(Prop::Value)) line += QStringLiteral(" value=%1").arg(c.Value());
      if (c.kind() == CtlKind::Menu) line += QStringLiteral(" checked=%1").arg(c.Checked());
      line += QStringLiteral(" shown=%1 enabled=%2").arg(c.Visible()).arg(c.Enabled());
      if (const Canvas* canvas = c.canvas())
        for (const CanvasOp& op : canvas->Ops())
          if (const auto* t = std::get_if<CanvasText>(&op)) line += QStringLiteral(" [") + t->text + QLatin1Char(']');
      out << line;
    }
  }

  // What the case shows and prints, command by command, as a user runs
  // them after opening it: every box of the case windows; the child support
  // request, its results window, report and bonus calculator; the
  // maintenance request; the worksheet printed before and after Get Data;
  // the financial declaration after Get Data From Express; and the case as
  // saved afterwards. `work` adds what the user does beyond looking (typed
  // entries of an earlier case), so that it has something to leave behind.
  QStringList Observe(bool work) {
    QStringList out;
    messages.clear();
    for (Form* f : {static_cast<Form*>(express), static_cast<Form*>(&Forms::Get<Form13>()),
                    static_cast<Form*>(&Forms::Get<Form14>()), static_cast<Form*>(&Forms::Get<Form16>()),
                    static_cast<Form*>(&Forms::Get<Form9>()), static_cast<Form*>(&Forms::Get<Form12>())})
      Describe(out, *f);
    out << QStringLiteral("focus of the parenting-time window: ") +
               (Forms::Get<Form16>().focusWidget() ? Forms::Get<Form16>().focusWidget()->objectName()
                                                    : QStringLiteral("none"));

    express->ChildSupportButton_Click();
    if (Forms::Loaded<Form5>()) {
      Form5& results = Forms::Get<Form5>();
      Describe(out, results);
      results.PreviewCS_Click();
      out << PreviewPages("child support report");
      results.RunCSBonus_Click();
      FormBonusCS& bonus = Forms::Get<FormBonusCS>();
      if (work) {
        bonus.C(QStringLiteral("Text2")).SetText(QStringLiteral("15000"));
        bonus.C(QStringLiteral("ButtonPlus1")).RunClick();
      }
      for (const QString& l : bonus.ReportBody()) out << QStringLiteral("bonus: ") + l;
      Forms::UnloadForm(&results);
    }
    express->Show();

    express->AlimonyButton_Click();
    const MaintenanceResults& m = MaintResults;
    out << QStringLiteral("maintenance: score %1 award %2 suggested %3 above net %4 term %5")
               .arg(m.CaseScore)
               .arg(m.MaintAward)
               .arg(m.SuggestedMaintAward)
               .arg(m.AwardAboveNet)
               .arg(QString::fromStdString(m.MaintTermLine1));
    if (Forms::Loaded<Form3>()) {
      Describe(out, Forms::Get<Form3>());
      Forms::Unload<Form3>();
    }
    express->Show();

    express->RunWaWs_Click();
    Form9& ws = Forms::Get<Form9>();
    ws.PreviewPrintWS_Click();
    out << PreviewPages("worksheet before Get Data");
    MDIForm1& main = Forms::Get<MDIForm1>();
    main.GetDataFromCommand_Click();
    main.CalculateWSCommand_Click();
    Describe(out, ws);
    ws.PreviewPrintWS_Click();
    out << PreviewPages("worksheet");

    express->FinDec_Click();
    Form12& fd = Forms::Get<Form12>();
    if (work) fd.C(QStringLiteral("a51")).SetText(QStringLiteral("$1,850"));
    main.Testing_Click();
    main.CalculateFD_Click();
    fd.PreviewFinDec_Click();
    out << PreviewPages("declaration");
    main.ReturnToExpress_Click();

    out << QStringLiteral("print sizes %1 %2").arg(WSPrintFontSize).arg(FDPrintFontSize);
    const QString again = folder.filePath(QStringLiteral("again.ZPK"));
    QFile::remove(again);
    EXPECT_TRUE(express->SaveData(again));
    QFile saved(again);
    saved.open(QIODevice::ReadOnly);
    out << QStringLiteral("saved: ") + QString::fromLatin1(saved.readAll());
    for (const ShownMessage& msg : messages) out << QStringLiteral("message: ") + msg.text;
    messages.clear();
    return out;
  }

  // What a new copy of the program shows and prints for the case: this
  // program run again for that case alone. Both copies read the clock the
  // window tests fix, so their reports carry one date whenever they run.
  QStringList FreshCopy(const QString& casePath, int typed = -1, bool retyped = false, bool tell = false) {
    const QString out = folder.filePath(QStringLiteral("fresh-%1.txt").arg(++freshRuns));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PAX_FRESH_CASE"), casePath);
    env.insert(QStringLiteral("PAX_FRESH_TYPED"), QString::number(typed));
    env.insert(QStringLiteral("PAX_FRESH_OUT"), out);
    env.insert(QStringLiteral("PAX_FRESH_SCREEN"), QStringLiteral("%1x%2").arg(screen.first).arg(screen.second));
    if (retyped) env.insert(QStringLiteral("PAX_FRESH_RETYPED"), QStringLiteral("1"));
    if (tell) env.insert(QStringLiteral("PAX_FRESH_TELL"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=OneCaseAtATime.ChildProcessObservesANewCopy")});
    EXPECT_TRUE(p.waitForFinished(300000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("no output from the new copy")};
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\n\x1e\n"));
  }

  // `skip`: the lines, by their beginning, left out of the comparison.
  static void ExpectSame(QStringList fresh, QStringList after, const QString& what, const QStringList& skip = {}) {
    for (QStringList* lines : {&fresh, &after})
      lines->removeIf([&](const QString& l) {
        return std::any_of(skip.begin(), skip.end(), [&](const QString& s) { return l.startsWith(s); });
      });
    QStringList differ;
    for (qsizetype i = 0; i < std::max(fresh.size(), after.size()); ++i) {
      const QString a = i < fresh.size() ? fresh[i] : QStringLiteral("<none>");
      const QString b = i < after.size() ? after[i] : QStringLiteral("<none>");
      if (a != b) differ << QStringLiteral("new copy: ") + a.left(400) + QStringLiteral("\n   after: ") + b.left(400);
    }
    EXPECT_TRUE(differ.isEmpty()) << what.toStdString() << ": " << differ.size() << " differences, first:\n"
                                  << differ.mid(0, 6).join(QLatin1Char('\n')).toStdString();
  }

  // The wages typed again over an opened case, as the case has them.
  void Retype() {
    seen.clear();
    QApplication::processEvents();
    seen << QStringLiteral("the express window has the focus on ") + FocusOf(*express);
    TypeWages(QStringLiteral("3000"), QStringLiteral("7000"), true);
  }

  Form1* express = nullptr;
  QTemporaryDir folder;
  int freshRuns = 0;
  std::pair<int, int> screen{800, 600};
  QStringList seen;  // what the windows showed as the case was typed
};

// The run in a process of its own that stands for a new copy of the
// program: it opens (or types) the one case it is given and writes what it
// observes. Skipped when the program is not run for that.
TEST_F(OneCaseAtATime, ChildProcessObservesANewCopy) {
  const QString path = qEnvironmentVariable("PAX_FRESH_CASE");
  const QString out = qEnvironmentVariable("PAX_FRESH_OUT");
  if (out.isEmpty()) GTEST_SKIP() << "run by the other tests of this program as a new copy";
  const int typed = qEnvironmentVariable("PAX_FRESH_TYPED").toInt();
  if (typed >= 0) {
    Type(kCases[typed]);
  } else {
    ASSERT_TRUE(express->OpenData(path));
    if (qEnvironmentVariableIsSet("PAX_FRESH_RETYPED")) Retype();
  }
  // Asked for: what the open told, and the settings as they stand, before
  // and after the case is worked and then cleared.
  const bool tell = qEnvironmentVariableIsSet("PAX_FRESH_TELL");
  QStringList told;
  auto settings = [&](const char* when) {
    told << QStringLiteral("settings %1: SelfSupport %2, MaintMode %3")
                .arg(QLatin1String(when), Get("Paxwold_2020_Wa", "SelfSupport"), Get("Paxwold_Wa", "MaintMode"));
  };
  if (tell) {
    for (const ShownMessage& m : messages) told << QStringLiteral("told at the open: ") + m.title + QStringLiteral(": ") + m.text;
    settings("after the open");
  }
  QStringList lines = seen + Observe(false);
  if (tell) {
    settings("after the case is worked");
    // The child support report with the limitations applied.
    express->ChildSupportButton_Click();
    if (Forms::Loaded<Form5>()) {
      Form5& results = Forms::Get<Form5>();
      results.ApplyLimits_Click();
      results.PreviewCS_Click();
      told << PreviewPages("limited report");
      Forms::UnloadForm(&results);
    }
    express->Show();
    express->Clear_Click();
    told << QStringLiteral("after Clear Data: reserve %1, maintenance first %2, apply %3, squared days %4, payee %5, "
                           "column 1 %6")
                .arg(Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).Text())
                .arg(X("AutoCalc").Checked())
                .arg(X("ApplyMaintToCS").Value())
                .arg(X("SquaredDays").Checked())
                .arg(X("OptionTaxedToPayee").Value())
                .arg(X("FParentOption").Value());
    lines += told;
  }
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(lines.join(QStringLiteral("\n\x1e\n")).toUtf8());
}

// A case worked by every choice away from its start-up value: the claimant
// in "Column 1", dual worksheets, the sum of days squared, the second family
// method, the 2009 table, the linear extrapolation, child support before
// maintenance (which unticks "Apply This Maint To The Child Support Calc"),
// maintenance taxable to the payee, and a self-support reserve of $1,500,
// the last two this copy's settings. Saved, and opened in a new copy whose
// settings are a new copy's ($1,329, maintenance first), it shows, computes
// and prints exactly what it did before the save: every box and menu, the
// child support request, its results window and report, the bonus
// calculator, the maintenance request, the worksheet before and after Get
// Data and Calculate, the declaration, and the case saved again. The open
// says which of the case's choices differ from the settings, which it
// leaves as they were; Clear Data then goes back to them.
//
// By hand: the claimant, head of household with 195 nights on average,
// earns $1,550 a month, $18,600 a year, below the standard deduction of
// $18,650: no income tax; payroll tax 7.65%, $1,428 a year, $119 a month;
// net $1,431 a month. Squared days: 195² / (195² + 170²) = 38,025 / 66,925
// = .568 weighs the other party's obligation, .432 the claimant's; of the
// 2009 table's $922 and $322, $524 less $139: $385 from the other party.
TEST_F(OneCaseAtATime, ACaseComputesAndPrintsByItsOwnChoicesInANewCopyWithOtherSettings) {
  dialogAnswer = QStringLiteral("$1,500");
  express->FedPovGuide_Click();
  ASSERT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), QStringLiteral("1500"));
  express->DontAutoCalc_Click();
  ASSERT_EQ(Get("Paxwold_Wa", "MaintMode"), QStringLiteral("CSFirst"));
  express->DualWS_Click();
  express->SquaredDays_Click();
  express->IncomeMethod_Click();
  express->OldTable_Click();
  express->Linear_Click();
  X("FParentOption").SetValue(1);  // its question answered Yes
  X("OptionTaxedToPayee").SetValue(1);
  const TypedCase worked{"Every Choice", 2, "SharedOption", {"200", "190"}, 0, "1550", "5000", "$1,200",
                         "ClaimHeadHouse", "PayerSingle"};
  Type(worked);
  X("ClaimDepend17").SetText(QStringLiteral("0"));  // no child tax credit
  X("ChildSupport").SetText(QStringLiteral("$ 480"));
  ASSERT_EQ(X("ApplyMaintToCS").Value(), 0);
  const QString path = folder.filePath(QStringLiteral("Every Choice.ZPK"));
  messages.clear();
  ASSERT_TRUE(express->SaveData(path));
  QStringList before = Observe(false);

  QStringList fresh = FreshCopy(path, -1, false, true);
  QStringList told, limited;
  fresh.removeIf([&](const QString& l) {
    if (l.startsWith(QLatin1String("limited report: "))) {
      limited << l;
      return true;
    }
    const bool tellLine = l.startsWith(QLatin1String("told at the open: ")) || l.startsWith(QLatin1String("settings ")) ||
                          l.startsWith(QLatin1String("after Clear Data: "));
    if (tellLine) told << l;
    return tellLine;
  });
  // Whether the hidden income and parenting-time windows show their
  // joint-return column and share frames, and where the parenting-time
  // window's focus was left, is laid out as each window's button opens it,
  // in either copy: no paper reads it.
  for (QStringList* lines : {&fresh, &before})
    for (QString& l : *lines)
      if (l.startsWith(QLatin1String("Form13.")) || l.startsWith(QLatin1String("Form14.")) ||
          l.startsWith(QLatin1String("Form16.")))
        l.replace(QRegularExpression(QStringLiteral(" shown=\\d")), QString());
      else if (l.startsWith(QLatin1String("focus of the parenting-time window: ")))
        l = QStringLiteral("focus of the parenting-time window");
  ExpectSame(fresh, before, QStringLiteral("the case worked by every choice, saved and opened in a new copy"));
  EXPECT_EQ(told, (QStringList{
                      "told at the open: Entry Information: This Case Was Worked With Choices That Differ From Your "
                      "Settings, And The Case's Choices Stand For This Case: The Self-Support Reserve Is The Case's $ 1,500 "
                      "(Your Setting: $ 1,329); The Express Screen's Choice \"Sequencing\" Is The Case's \"Child "
                      "Support Is Calculated Before Maintenance\" (Your Setting: \"Maintenance Is Calculated Before "
                      "Child Support\"). Your Settings Are Unchanged, And Clear Data Goes Back To Them.",
                      "settings after the open: SelfSupport 1329, MaintMode MaintFirst",
                      "settings after the case is worked: SelfSupport 1329, MaintMode MaintFirst",
                      "after Clear Data: reserve $ 1,329, maintenance first 1, apply 1, squared days 1, payee 1, "
                      "column 1 1"}));
  // The figures worked by hand, as the new copy shows and prints them.
  EXPECT_TRUE(fresh.contains(QStringLiteral("Form9.NeedLimit text=$ 1,500 shown=1 enabled=1")));
  auto expectPrinted = [](const QStringList& pages, std::initializer_list<const char*> byHand) {
    ASSERT_FALSE(pages.isEmpty());
    for (const char* words : byHand)
      EXPECT_TRUE(pages[0].contains(QLatin1String(words))) << words << "\n" << pages[0].toStdString();
  };
  expectPrinted(fresh.filter(QRegularExpression(QStringLiteral("^child support report: "))),
                {"Income/Month $18,600 -$0 -$1,428 -$0 -$0 $0 ---------$17,172 ---------$1,431",
                 "Child Support Is $385 Per Month. Payable By Other Parent. Shared: Sum Of Days Squared Formula. "
                 "(.568 Of $922) Minus (.432 Of $322) Is The Net Transfer.",
                 "Using The Economic Table From 2009."});
  // With the limitations applied: the claimant's $1,431 is below the
  // case's $1,500, so the obligation is the presumptive $50 a child, $100;
  // .568 of $922 is $524, .432 of $100 is $43: $481. (By the setting's
  // $1,329 it would be $1,431 less $1,329, $102, and $480.)
  expectPrinted(limited,
                {"Claimant's Net Obligation $100 Basic Support Shown Is The Limitation",
                 "Child Support Is $481 Per Month. Payable By Other Parent. Shared: Sum Of Days Squared Formula. "
                 "(.568 Of $922) Minus (.432 Of $100) Is The Net Transfer.",
                 "Claimant's Basic Obligation Gives Net Income Below The Self-Support Reserve. Minimum Is $50/Child."});
}

// A file of an earlier edition keeps none of the choices: the open names
// those the case's figures depend on, the claimant's column first, with
// what they stand at. The reserve and the sequencing are the settings'
// (not the $1,500 of the case opened before), the other choices as the user
// left them. The shared case has maintenance in force, worked maintenance
// first, no children of other relationships and a combined gross of $8,000
// a month: neither the split nor the other family method nor an
// extrapolation enters its figures, and none is named.
TEST_F(OneCaseAtATime, AnEarlierEditionsFileNamesTheChoicesItDoesNotKeep) {
  dialogAnswer = QStringLiteral("$1,500");
  express->FedPovGuide_Click();
  Type(kCases[1]);
  const QString kept = folder.filePath(QStringLiteral("Kept.ZPK"));
  ASSERT_TRUE(express->SaveData(kept));
  // The same case as an earlier edition wrote it: its choice positions empty.
  CaseFileReadResult read = ReadCaseFileAt(kept);
  ASSERT_TRUE(read.ok());
  for (const CaseField& f : CaseFileRecord::Fields())
    if (f.kind == CaseFieldKind::Choice) read.values[size_t(f.position - 1)] = CaseFileValue::Text(QString());
  const QString earlier = folder.filePath(QStringLiteral("Earlier.ZPK"));
  {
    QFile f(earlier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WriteCaseFile(read.values).bytes);
  }
  dialogAnswer = QStringLiteral("$1,329");
  express->FedPovGuide_Click();

  messages.clear();
  ASSERT_TRUE(express->OpenData(kept, true));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("This Case Was Worked With Choices That Differ From Your Settings, And "
                                             "The Case's Choices Stand For This Case: The Self-Support Reserve Is The Case's "
                                             "$ 1,500 (Your Setting: $ 1,329). Your Settings Are Unchanged, And "
                                             "Clear Data Goes Back To Them."));
  X("FParentOption").SetValue(1);  // its question answered Yes
  express->SquaredDays_Click();
  X("OptionTaxedToPayee").SetValue(1);
  X("ApplyMaintToCS").SetValue(0);
  messages.clear();
  ASSERT_TRUE(express->OpenData(earlier));
  ASSERT_EQ(messages.size(), 2u);  // the case changed is asked about first
  EXPECT_EQ(messages[1].title, QStringLiteral("Entry Information"));
  EXPECT_EQ(messages[1].text.toStdString(),
            "This File Was Saved By An Earlier Edition Of The Program, Which Did Not Keep These Choices The Case's "
            "Figures Depend On; They Stand As They Are Now: The Express Screen's Choice \"On Worksheet, Claimant "
            "is:\" Is \"Column 1\"; The Express Screen's Choice \"Shared Calculation Default\" Is \"Use Sum Of Days "
            "Squared Method\"; The Express Screen's Choice \"Economic TableTo Use\" Is \"Use Current (2019) Table\"; "
            "The Express Screen's Choice \"Sequencing\" Is \"Maintenance Is Calculated Before Child Support\"; The "
            "Express Screen's Choice \"Apply This Maint To The Child Support Calc\" Is Not Ticked; The Express "
            "Screen's Choice \"Maint Taxable to Payer / Payee\" Is \"Maint Taxable to Payee\"; The Self-Support "
            "Reserve Is $ 1,329. If The Case Was Worked By Other Choices, Choose Them Again Before You Compute Or "
            "Print It.");
  EXPECT_EQ(Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).Text(), QStringLiteral("$ 1,329"));
  EXPECT_EQ(SelfSupportReserve, QStringLiteral("1329"));
  // Saved, the file keeps them all: opened again, nothing is told.
  ASSERT_TRUE(express->SaveData(earlier));
  messages.clear();
  ASSERT_TRUE(express->OpenData(earlier));
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
}

// The two cases of the report, worked by hand. A one-child shared case of
// 182 nights with the claimant: 182 / 365 = .4986, shown .499, the other
// party 183 nights, .501. A two-child case of 190 and 160 nights: on
// average 175 nights, 175 / 365 = .4795, shown .479; the other party 190,
// .521. Either opened after the other has been worked shows these, on the
// express window, in the parenting-time window's average row and in the
// results window's case data.
TEST_F(OneCaseAtATime, SharedNightsAreTheOpenedCasesWhateverCaseCameBefore) {
  const struct {
    const TypedCase& before;
    const TypedCase& opened;
    const char *claimNights, *claimShare, *otherNights, *otherShare;
  } rows[] = {
      {kCases[1], kCases[0], "182.0", ".499", "183.0", ".501"},
      {kCases[0], kCases[1], "175.0", ".479", "190.0", ".521"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.opened.name);
    const QString before = Saved(row.before);
    const QString opened = Saved(row.opened);
    ASSERT_TRUE(express->OpenData(before));
    express->ChildSupportButton_Click();
    ASSERT_TRUE(Forms::Loaded<Form5>()) << (messages.empty() ? "" : messages.back().text.toStdString());
    Forms::Unload<Form5>();

    ASSERT_TRUE(express->OpenData(opened));
    EXPECT_EQ(X("ClaimDays").Text(), row.claimNights);
    EXPECT_EQ(X("PercentOfTimeValue").Text(), row.claimShare);
    EXPECT_EQ(X("PayerDays").Text(), row.otherNights);
    EXPECT_EQ(X("PayerPerCent").Text(), row.otherShare);
    Form16& f16 = Forms::Get<Form16>();
    EXPECT_EQ(f16.C(QStringLiteral("ClaimDays"), 6).Text(), row.claimNights);
    EXPECT_EQ(f16.C(QStringLiteral("PayerPerCent"), 6).Text(), row.otherShare);

    messages.clear();
    express->ChildSupportButton_Click();
    ASSERT_TRUE(Forms::Loaded<Form5>());
    QStringList shown;
    for (const auto& cp : Forms::Get<Form5>().Controls())
      if (const Canvas* canvas = cp->canvas())
        for (const CanvasOp& op : canvas->Ops())
          if (const auto* t = std::get_if<CanvasText>(&op)) shown << t->text;
    const qsizetype at = shown.indexOf(QStringLiteral(" Claimant's Nights "));
    ASSERT_GE(at, 0);
    EXPECT_EQ(shown.value(at + 2), row.claimNights) << shown.mid(at, 4).join(QLatin1Char('|')).toStdString();
    Forms::Unload<Form5>();
  }
}

// The parenting-time window opened for a one-child case after a two-child
// case takes typed nights at once: its focus is where a new copy's is,
// in an entry box of the first child's row, never in a read-only share box.
TEST_F(OneCaseAtATime, TheParentingTimeWindowTakesTypedNightsAfterAnotherCase) {
  const QString one = Saved(kCases[0]);
  ASSERT_TRUE(express->OpenData(Saved(kCases[1])));
  Form16& f16 = Forms::Get<Form16>();
  QTimer::singleShot(0, [&] {
    f16.C(QStringLiteral("PercentOfTimeValue"), 1).SetFocus();
    f16.close();
  });
  express->SharedCalc_Click();

  ASSERT_TRUE(express->OpenData(one));
  QWidget* focus = nullptr;
  QTimer::singleShot(0, [&] {
    QApplication::processEvents();
    focus = QApplication::focusWidget();
    f16.close();
  });
  express->SharedCalc_Click();
  ASSERT_NE(focus, nullptr);
  Control* box = nullptr;
  for (const auto& cp : f16.Controls())
    if (cp->widget() == focus) box = cp.get();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->Locked()) << box->Name().toStdString() << "(" << box->Index() << ")";
  EXPECT_EQ(box->Index(), 0) << box->Name().toStdString();
}

// Printing leaves the print sizes as the case has them: the forms print a
// size of 10 at 9.75, and the case file goes on keeping 10.
TEST_F(OneCaseAtATime, PrintingKeepsThePrintSizes) {
  ASSERT_TRUE(express->OpenData(Saved(kCases[2])));
  ASSERT_EQ(WSPrintFontSize, 10);
  ASSERT_EQ(FDPrintFontSize, 10);
  express->RunWaWs_Click();
  Forms::Get<MDIForm1>().GetDataFromCommand_Click();
  Forms::Get<MDIForm1>().CalculateWSCommand_Click();
  Forms::Get<Form9>().PreviewPrintWS_Click();
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  Forms::Unload<FormVS>();
  express->FinDec_Click();
  Forms::Get<MDIForm1>().Testing_Click();
  Forms::Get<MDIForm1>().CalculateFD_Click();
  // Printed once more, each document leaves the case as it found it.
  const CaseState before = CaseState::Capture();
  Forms::Get<Form12>().PreviewFinDec_Click();
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  Forms::Unload<FormVS>();
  Forms::Get<Form9>().PreviewPrintWS_Click();
  ASSERT_TRUE(Forms::Loaded<FormVS>());
  Forms::Unload<FormVS>();
  EXPECT_EQ(WSPrintFontSize, 10);
  EXPECT_EQ(FDPrintFontSize, 10);
  EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
  const QString path = folder.filePath(QStringLiteral("printed.ZPK"));
  ASSERT_TRUE(express->SaveData(path));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The print size is the record's 394th value.
  EXPECT_EQ(SplitRecordLine(f.readAll())[393], QByteArray("10"));
}

// Clear All Data and opening a case file start from what the program held
// when it was ready for its first case, save the user's way of working.
TEST_F(OneCaseAtATime, ClearingAfterACaseGivesTheFreshStartBack) {
  const CaseState fresh = CaseState::Capture();
  ASSERT_TRUE(express->OpenData(Saved(kCases[1])));
  (void)Observe(true);
  ASSERT_GT(MaintResults.MaintAward, 0.0f);
  express->Clear_Click();
  // The maintenance run goes with its case: what a maintenance window, its
  // report or the alimony bonus calculator (its award as the maintenance
  // without the bonus) would read of it is the fresh start's.
  EXPECT_TRUE(MaintResults == MaintenanceResults{});
  EXPECT_EQ(MaintResults.MaintAward, 0.0f);
  EXPECT_EQ(MaintResults.CaseScore, 0.0f);
  // A clear writes its own values where a start leaves others: the boxes a
  // start fills with "No" and ".00", the imputation marks (empty, where a
  // start says "Not Imputed") and the split frame the custody layout it
  // runs sets up.
  QStringList expected{"Form1.ClaimDependents.Text", "Form1.PayerDependents.Text", "Form1.ClaimStateTax.Text",
                       "Form1.PayerStateTax.Text", "Form13.ClaimItemizedNoLimit.Text",
                       "Form14.PayerItemizedNoLimit.Text", "PartyIncome", "Form1.ShareSplitFrame.Caption",
                       "Form1.ShareSplitFrame.Enabled",
                       // and the case kept is the cleared one, with those values
                       "Form1.KeptCase"};
  QStringList differ = CaseState::Differences(fresh, CaseState::Capture());
  for (const QString& d : expected) differ.removeAll(d);
  EXPECT_EQ(differ, QStringList());
}

// An Open stopped for want of memory at any step of putting the file's case
// into the windows leaves one whole case and says which: the case it was to
// replace (typed over, not saved) put back as it was, still unsaved; where
// putting that back runs out of memory too, the case cleared to what a new
// copy starts with; where both tries at clearing run out as well, the
// notice says that the screen holds part of each. With no room for the
// file's case the Open stops before it changes anything. The Open is the
// user's (File > Open, delivered through the application object, the
// program going on); once memory is there again the file opens whole.
TEST_F(OneCaseAtATime, AnOpenStoppedForWantOfMemoryLeavesOneWholeCaseAndSaysWhich) {
  using memory_seams::Step;
  const QString earlierFile = Saved(kCases[2]);
  // The file's case in a print font of its own, which the worksheet takes
  // on the way in.
  const QString file = folder.filePath(QStringLiteral("in Verdana.ZPK"));
  ASSERT_TRUE(express->OpenData(Saved(kCases[3]), true));
  WSPrintFont.name = QStringLiteral("Verdana");
  WSPrintFont.size = 9;
  ASSERT_TRUE(express->SaveData(file));
  Control& factors = Forms::Get<Form9>().C(QStringLiteral("OFText"));
  const QString opened = QStringLiteral("There Was Not Enough Memory To Open The File, So ");
  const QString tryAgain = QStringLiteral("Close Other Programs And Try Again.");
  const QString unchanged = opened + QStringLiteral("It Was Not Opened: The Case On The Screen Has Not Been Changed. ") +
                            tryAgain;
  const QString putBack = opened +
                          QStringLiteral("The Open Was Stopped And The Case You Were Working On Was Put Back As It "
                                         "Was. ") +
                          tryAgain;
  const QString cleared = opened +
                          QStringLiteral("The Open Was Stopped, And The Case You Were Working On Could Not Be Put "
                                         "Back, So The Case Was Cleared: Nothing Of Either Case Is On The Screen. ") +
                          tryAgain;
  const QString partOfEach =
      opened + QStringLiteral("The Open Was Stopped, And The Case On The Screen Could Be Neither Put Back Nor Cleared: "
                              "It Holds Part Of Each Case. Close Other Programs, Then Use Clear Data Before You Work "
                              "On It Or Save It.");
  enum class Leaves { TheEarlierCase, ANewCopysCase, PartOfEach };
  struct Stop {
    const char* where;
    std::vector<MemoryRunsOutAt::At> at;
    Leaves leaves;
    const QString& notice;
  };
  // The Open's steps: 0 the case reset, then each of the 601 values of the
  // record once it is in, then what follows them: 602 the oldest records'
  // wages, 603 the income and business windows' figures, 604 the second
  // families' ages, 605 the worksheet's print font, 606 the parenting time,
  // 607 the case kept and the file noted.
  const Stop stops[] = {
      {"no room for the file's case", {{Step::Room, 0}}, Leaves::TheEarlierCase, unchanged},
      {"the reset to a new copy's case", {{Step::PuttingBack, 0}}, Leaves::TheEarlierCase, putBack},
      {"the case reset", {{Step::OpenCase, 0}}, Leaves::TheEarlierCase, putBack},
      {"the case name in", {{Step::OpenCase, 1}}, Leaves::TheEarlierCase, putBack},
      {"the split custody in", {{Step::OpenCase, 11}}, Leaves::TheEarlierCase, putBack},
      {"the other factors in", {{Step::OpenCase, 219}}, Leaves::TheEarlierCase, putBack},
      {"the last value in", {{Step::OpenCase, 601}}, Leaves::TheEarlierCase, putBack},
      {"the oldest records' wages", {{Step::OpenCase, 602}}, Leaves::TheEarlierCase, putBack},
      {"the windows' figures", {{Step::OpenCase, 603}}, Leaves::TheEarlierCase, putBack},
      {"the second families' ages", {{Step::OpenCase, 604}}, Leaves::TheEarlierCase, putBack},
      {"the print font", {{Step::OpenCase, 605}}, Leaves::TheEarlierCase, putBack},
      {"the parenting time", {{Step::OpenCase, 606}}, Leaves::TheEarlierCase, putBack},
      {"the case kept", {{Step::OpenCase, 607}}, Leaves::TheEarlierCase, putBack},
      {"putting back stopped too", {{Step::OpenCase, 300}, {Step::PuttingBack, 0}}, Leaves::ANewCopysCase, cleared},
      {"putting back stopped before the print font",
       {{Step::OpenCase, 605}, {Step::PuttingBack, 1}},
       Leaves::ANewCopysCase,
       cleared},
      {"the first clearing stopped as well",
       {{Step::OpenCase, 300}, {Step::PuttingBack, 0}, {Step::Clearing, 0}},
       Leaves::ANewCopysCase,
       cleared},
      {"both clearings stopped as well",
       {{Step::OpenCase, 300}, {Step::PuttingBack, 0}, {Step::Clearing, 0}, {Step::Clearing, 1}},
       Leaves::PartOfEach,
       partOfEach},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.where);
    ASSERT_TRUE(express->OpenData(earlierFile, true));
    X("ClaimantName").SetText(QStringLiteral("Two Custodial, typed over"));
    // The user of the earlier case said No to re-entering an age above 18:
    // the case put back keeps that answer, which the Open had cleared.
    ReEnterAnsweredNo.insert(QStringLiteral("ages above 18"), QStringLiteral("19"));
    const CaseState earlier = CaseState::Capture();
    messages.clear();
    dialogAnswer = file;
    {
      const MemoryRunsOutAt runsOut(stop.at);
      RunAsCommand([this] { X("Open").action()->trigger(); });
      EXPECT_TRUE(runsOut.NotReached().empty());
    }
    EXPECT_FALSE(programEnded);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Open Another Case?"));
    EXPECT_EQ(messages[1].title, QStringLiteral("Warning"));
    EXPECT_EQ(messages[1].text, stop.notice);
    // The worksheet shows the print font of the case on the screen.
    if (stop.leaves != Leaves::PartOfEach) {
      EXPECT_EQ(factors.Font().name, WSPrintFont.name);
    }
    const CaseState now = CaseState::Capture();
    switch (stop.leaves) {
      case Leaves::TheEarlierCase:
        EXPECT_EQ(CaseState::Differences(earlier, now), QStringList());
        EXPECT_TRUE(express->HoldsUnsavedCase());
        break;
      case Leaves::ANewCopysCase:
        EXPECT_EQ(CaseState::Differences(CaseState::FreshStart(), now), QStringList());
        break;
      case Leaves::PartOfEach:
        EXPECT_NE(CaseState::Differences(earlier, now), QStringList());
        EXPECT_NE(CaseState::Differences(CaseState::FreshStart(), now), QStringList());
        break;
    }
  }
  // Memory enough: the same Open opens the file, and says nothing more.
  ASSERT_TRUE(express->OpenData(earlierFile, true));
  messages.clear();
  RunAsCommand([this] { X("Open").action()->trigger(); });
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(X("ClaimantName").Text(), QLatin1String(kCases[3].name));
  EXPECT_EQ(X("MinChild").Text(), QStringLiteral("5"));
  EXPECT_EQ(factors.Font().name, QStringLiteral("Verdana"));
  EXPECT_FALSE(express->HoldsUnsavedCase());
}

// Every ordered pair of the cases: opened after the other has been worked
// (every command run, entries typed into the declaration and the bonus
// calculator), a case shows and prints what a new copy does. Two pairs go
// the other road: Clear All Data, then the case typed.
TEST_F(OneCaseAtATime, EveryCaseOpenedAfterAnotherShowsWhatANewCopyShows) {
  std::vector<QString> paths;
  for (const TypedCase& c : kCases) paths.push_back(Saved(c));
  std::vector<QStringList> fresh;
  for (const QString& p : paths) fresh.push_back(FreshCopy(p));
  for (size_t a = 0; a < paths.size(); ++a) {
    for (size_t b = 0; b < paths.size(); ++b) {
      if (a == b) continue;
      ASSERT_TRUE(express->OpenData(paths[a]));
      (void)Observe(true);
      messages.clear();
      ASSERT_TRUE(express->OpenData(paths[b]));
      // The declaration typed for the earlier case goes only on the user's word.
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The Financial Declaration Holds Entries")));
      ExpectSame(fresh[b], Observe(false), QStringLiteral("%1 after %2").arg(kCases[b].name, kCases[a].name));
    }
  }
  for (const auto& [a, b] : {std::pair{0, 3}, std::pair{3, 1}}) {
    ASSERT_TRUE(express->OpenData(paths[size_t(a)]));
    (void)Observe(true);
    express->Clear_Click();
    Type(kCases[b]);
    // Clear All Data empties the boxes a start fills with "No", which the
    // case file keeps: those and the saved record are left out here (the
    // opened cases above compare the saved record whole).
    ExpectSame(FreshCopy(QString(), b), seen + Observe(false),
               QStringLiteral("%1 typed after %2").arg(kCases[b].name, kCases[a].name),
               {"Form1.ClaimDependents ", "Form1.PayerDependents ", "Form13.ClaimItemizedNoLimit ",
                "Form14.PayerItemizedNoLimit ", "saved: "});
  }
}

// The windows the express window opens come back after Open and Clear All
// Data as a new copy shows them, on a wide and a narrow screen: the focus on
// their first box (so that wages typed at once are wages, not earnings only
// subject to FICA) and every control where the fitting put it (a case not
// filed jointly no longer pushes the income columns further right each
// time). The user types into them as into a new copy's: after an earlier
// case whose windows were left with the focus beyond their first box, a
// case is opened and its wages typed again, then the case is cleared and
// another typed; what the windows showed and what the program works out
// and prints are a new copy's.
TEST_F(OneCaseAtATime, WindowsOpenedAfterOpenAndClearAreANewCopys) {
  for (const std::pair<int, int>& size : {std::pair{1366, 768}, std::pair{1024, 768}}) {
    const QString at = QStringLiteral(" at %1x%2").arg(size.first).arg(size.second);
    screen = size;
    ASSERT_NO_FATAL_FAILURE(Start());
    const QString opened = Saved(kCases[2]);
    express->Clear_Click();
    Type(kCases[3]);
    // The user was in another box of the express window.
    X("YrsMarriage").SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(express->isActiveWindow());
    // The typed case let go (the question is the leaving table's).
    ASSERT_TRUE(express->OpenData(opened, true));
    Retype();
    ExpectSame(FreshCopy(opened, -1, true), seen + Observe(false),
               QStringLiteral("wages typed after opening %1").arg(kCases[2].name) + at);

    // The user was in another box of the express window.
    X("EdSkillScore").SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(express->isActiveWindow());
    express->Clear_Click();
    Type(kCases[1]);
    ExpectSame(FreshCopy(QString(), 1), seen + Observe(false),
               QStringLiteral("%1 typed after Clear All Data").arg(kCases[1].name) + at,
               {"Form1.ClaimDependents ", "Form1.PayerDependents ", "Form13.ClaimItemizedNoLimit ",
                "Form14.PayerItemizedNoLimit ", "saved: "});
  }
}

// The declaration typed for a case and not saved stays on the user's No:
// nothing on the screen changes, neither the case nor the declaration.
TEST_F(OneCaseAtATime, UnsavedDeclarationEntriesStayOnTheUsersNo) {
  const QString other = Saved(kCases[0]);
  ASSERT_TRUE(express->OpenData(Saved(kCases[2])));
  express->FinDec_Click();
  Forms::Get<Form12>().C(QStringLiteral("a51")).SetText(QStringLiteral("$1,850"));
  const CaseState typed = CaseState::Capture();
  messages.clear();
  answers = {false};
  EXPECT_FALSE(express->OpenData(other));
  answers = {true, false};
  express->Clear_Click();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].title, QStringLiteral("Financial Declaration"));
  EXPECT_EQ(messages[2].title, QStringLiteral("Financial Declaration"));
  EXPECT_EQ(CaseState::Differences(typed, CaseState::Capture()), QStringList());
  EXPECT_EQ(Forms::Get<Form12>().C(QStringLiteral("a51")).Text(), QStringLiteral("$1,850"));
}

// Both File > Open commands ask about the declaration's unsaved entries
// before the file dialog: on No no dialog comes and nothing changes; on Yes
// the dialog follows and the chosen case opens without a second question.
TEST_F(OneCaseAtATime, TheOpenCommandsAskAboutTheDeclarationBeforeTheFileIsChosen) {
  const QString start = Saved(kCases[2]);
  const QString other = Saved(kCases[0]);
  // How many messages had come when each file dialog came.
  std::vector<size_t> dialogAfter;
  SetDialogAnswers(DialogAnswers{[&](const QString& kind, const QString&) -> std::optional<QString> {
                                   EXPECT_EQ(kind, QStringLiteral("open"));
                                   dialogAfter.push_back(messages.size());
                                   return other;
                                 },
                                 [](const QString&) { return true; }});
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"express window", [this] { express->Open_Click(); }},
      {"worksheet", [] { Forms::Get<Form9>().OpenWorksheet_Click(); }},
  };
  for (const auto& [where, open] : commands) {
    SCOPED_TRACE(where);
    ASSERT_TRUE(express->OpenData(start));
    express->FinDec_Click();
    Forms::Get<Form12>().C(QStringLiteral("a51")).SetText(QStringLiteral("$1,850"));
    const CaseState typed = CaseState::Capture();
    messages.clear();
    dialogAfter.clear();
    answers = {false};
    open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Financial Declaration"));
    EXPECT_EQ(messages[0].text,
              QStringLiteral("The Financial Declaration Holds Entries That Have Not Been Saved To A Financial "
                             "Declaration File. Clear Them With This Case? Click No To Keep Everything As It Is, So "
                             "That You Can Save The Declaration First."));
    EXPECT_EQ(dialogAfter, std::vector<size_t>());
    EXPECT_EQ(CaseState::Differences(typed, CaseState::Capture()), QStringList());
    EXPECT_EQ(Forms::Get<Form12>().C(QStringLiteral("a51")).Text(), QStringLiteral("$1,850"));

    messages.clear();
    answers = {true};
    open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Financial Declaration"));
    EXPECT_EQ(dialogAfter, std::vector<size_t>{1});
    // The other case (one child) is on the screen, the declaration as a
    // new copy shows it.
    EXPECT_EQ(X("NumChild").Text(), QStringLiteral("1"));
    EXPECT_EQ(Forms::Get<Form12>().C(QStringLiteral("a51")).Text(), QStringLiteral("$"));
  }
}

// The choices stay as the user left them when the case is cleared: the
// sequencing (child support first shows the child support box and hides
// the maintenance entries; the setting keeps it), the maintenance choices
// ("Apply This Maint To The Child Support Calc" left unchecked stays
// unchecked, and the child support run goes on without the maintenance),
// the claimant's column and the extrapolation. A case opened brings every
// one of them from its file: this one was saved as a new copy has them
// (maintenance first, "Apply ..." ticked, taxable to the payer, the
// claimant in column 2, no extrapolation).
TEST_F(OneCaseAtATime, TheWayOfWorkingStaysFromCaseToCase) {
  for (const bool csFirst : {false, true}) {
    SCOPED_TRACE(csFirst ? "child support first" : "maintenance first");
    ASSERT_NO_FATAL_FAILURE(Start());
    const QString path = Saved(kCases[2]);
    if (csFirst) {
      express->DontAutoCalc_Click();
      express->Curve_Click();
      answers = {true};
      X("FParentOption").SetValue(1);
      X("OptionTaxedToPayee").SetValue(1);
    }
    X("ApplyMaintToCS").SetValue(0);
    for (const bool open : {false, true}) {
      SCOPED_TRACE(open ? "opened" : "cleared");
      if (open) ASSERT_TRUE(express->OpenData(path));
      else express->Clear_Click();
      const bool kept = csFirst && !open;  // the user's choices; else a new copy's, as the file has them
      EXPECT_EQ(X("DontAutoCalc").Checked(), kept);
      EXPECT_EQ(X("AutoCalc").Checked(), !kept);
      EXPECT_EQ(X("Curve").Checked(), kept);
      EXPECT_EQ(Forms::Get<Form9>().C(QStringLiteral("Curve")).Checked(), kept);
      EXPECT_EQ(ComputeCSFlag, kept ? 0 : 1);
      EXPECT_EQ(ExtrapolateFlag, kept ? 1 : 0);
      EXPECT_EQ(X("ChildSupport").Visible(), kept);
      EXPECT_EQ(X("CurrentMaintTransfer").Visible(), !kept);
      EXPECT_EQ(X("FParentOption").Value(), kept ? 1 : 0);
      EXPECT_EQ(X("MParentOption").Value(), kept ? 0 : 1);
      EXPECT_EQ(X("OptionTaxedToPayee").Value(), kept ? 1 : 0);
      EXPECT_EQ(X("ApplyMaintToCS").Value(), open ? 1 : 0);
      EXPECT_EQ(ApplyMaintToCSFlag, open ? 1 : 0);
    }
  }
}

}  // namespace
