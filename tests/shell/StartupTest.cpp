// Start-up: the settings defaults and their conditions, the splash window,
// the start-up windows, and the large-font screen.
#include <QApplication>
#include <QFile>
#include <QProcess>

#include <cstddef>
#include <new>
#include <vector>

#include "MemoryStops.h"
#include "WindowTest.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "calculators/Form16.h"
#include "income/IncomeGlobals.h"
#include "income/IncomeWindows.h"
#include "shell/Display.h"
#include "shell/Startup.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

class StartupTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartupPaintPauseMs = 0;
    // Start from values a previous run would have left.
    PartyIncome.ClaimImputed = "Imputed";
    ComputeCSFlag = 0;
    ClaimIncomeShifted = 1;
  }
};

TEST_F(StartupTest, AFreshSettingsFolderGetsEveryDefault) {
  ASSERT_TRUE(Main());
  EXPECT_EQ(Get("Quorvantel2020", "ThemeColor"), "8421504");
  EXPECT_EQ(Get("Quorvantel2020", "BackColor"), "12632319");
  EXPECT_EQ(Get("Quorvantel2020", "ForeColor"), "0");
  EXPECT_EQ(Get("Quorvantel2020", "VisualStyle"), "False");
  EXPECT_EQ(Get("Quorvantel2020", "BorderStyle"), "5");
  EXPECT_EQ(Get("Quorvantel2020", "ScreenDefault"), "QV");
  EXPECT_EQ(Get("Paxwold_Wa", "MonAdj"), "1");
  EXPECT_EQ(Get("Paxwold_Wa", "MaintMode"), "MaintFirst");
  EXPECT_TRUE(Get("Paxwold_2020_Wa", "DataLoc").endsWith("/Zpk Data"));
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1329");
  EXPECT_EQ(Forms::Get<Form9>().C("NeedLimit").Text(), "$ 1,329");
  EXPECT_EQ(ScreenBackColor, QvBackColor);
  EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed");
  EXPECT_EQ(PartyIncome.OtherImputed, "Not Imputed");
  EXPECT_EQ(ComputeCSFlag, 1);
  EXPECT_EQ(ApplyMaintToCSFlag, 1);
  EXPECT_EQ(ClaimIncomeShifted, 0);
  EXPECT_EQ(WSPrintFontSize, 10);
}

TEST_F(StartupTest, AnEmptyValueIsReplacedAndAPresentValueIsNeverChecked) {
  Set("Quorvantel2020", "ThemeColor", "");
  Set("Quorvantel2020", "BackColor", "abc");
  Set("Paxwold_Wa", "MonAdj", "x");
  ASSERT_TRUE(Main());
  EXPECT_EQ(Get("Quorvantel2020", "ThemeColor"), "8421504");
  EXPECT_EQ(Get("Quorvantel2020", "BackColor"), "abc");
  EXPECT_EQ(Get("Paxwold_Wa", "MonAdj"), "x");
  EXPECT_DOUBLE_EQ(ScaleX, 1.0);  // an unusable adjustment counts as 1
}

TEST_F(StartupTest, OnlyTheOldReserve1301IsReplacedAndAReserveOutOfRangeGivesTheDefault) {
  // The reserve in use is a number of dollars from 0 to 9,999,999; any
  // other stored value is left in the store but the default 1329 is used.
  struct Case { const char* stored; const char* kept; const char* used; const char* shown; };
  const Case cases[] = {{"1301", "1329", "1329", "$ 1,329"},
                        {"1300", "1300", "1300", "$ 1,300"},
                        {"1329", "1329", "1329", "$ 1,329"},
                        {"0", "0", "0", "$ 0"},
                        {"9999999", "9999999", "9999999", "$ 9,999,999"},
                        {"abc", "abc", "1329", "$ 1,329"},
                        {"-5000", "-5000", "1329", "$ 1,329"},
                        {"-0.01", "-0.01", "1329", "$ 1,329"},
                        {"9999999.01", "9999999.01", "1329", "$ 1,329"},
                        {"1e39", "1e39", "1329", "$ 1,329"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Forms::Reset();
    Set("Paxwold_2020_Wa", "SelfSupport", c.stored);
    ASSERT_TRUE(Main());
    EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), c.kept);
    EXPECT_EQ(SelfSupportReserve, c.used);
    EXPECT_EQ(Forms::Get<Form9>().C("NeedLimit").Text(), c.shown);
  }
}

TEST_F(StartupTest, DamagedNumberSettingsAreNamedInOneMessageAtStartUp) {
  // Sound values, the old reserve the program itself moves on, and values
  // never set are no damage.
  Set("Paxwold_2020_Wa", "SelfSupport", "1301");
  Set("Paxwold_Wa", "MonAdj", "0.8");
  ASSERT_TRUE(Main());
  EXPECT_TRUE(messages.empty());

  Forms::Reset();
  Set("Paxwold_2020_Wa", "SelfSupport", "-5000");
  Set("Paxwold_Wa", "MonAdj", "7");
  ASSERT_TRUE(Main());
  ASSERT_EQ(messages.size(), 1u);
  const QString& text = messages[0].text;
  EXPECT_EQ(messages[0].title, "Settings Replaced By Their Defaults");
  EXPECT_TRUE(text.contains("Self-Support Reserve: \"-5000\", replaced by 1329")) << text.toStdString();
  EXPECT_TRUE(text.contains("Monitor Adjustment (Program Display Scaling): \"7\", replaced by 1")) << text.toStdString();
  // The defaults are what the program works with.
  EXPECT_EQ(SelfSupportReserve, "1329");
  EXPECT_DOUBLE_EQ(MonitorAdjustment(), 1.0);

  // One damaged setting is the only one named.
  Forms::Reset();
  messages.clear();
  Set("Paxwold_Wa", "MonAdj", "1");
  Set("Paxwold_2020_Wa", "SelfSupport", "abc");
  ASSERT_TRUE(Main());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("Self-Support Reserve: \"abc\"")) << messages[0].text.toStdString();
  EXPECT_FALSE(messages[0].text.contains("Monitor")) << messages[0].text.toStdString();
}

TEST_F(StartupTest, AMonitorAdjustmentOrAColourOutOfRangeIsNotUsed) {
  struct Case { const char* monAdj; double scale; };
  const Case cases[] = {{"0.8", 0.8}, {"0.5", 0.5}, {"1", 1.0}, {"0.49", 1.0}, {"5", 1.0}, {"-1", 1.0},
                        {"1e39", 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monAdj);
    Set("Paxwold_Wa", "MonAdj", c.monAdj);
    EXPECT_DOUBLE_EQ(MonitorAdjustment(), c.scale);
  }
  // Colours: a fixed colour up to 0xFFFFFF or one of the system colours.
  struct Colour { const char* stored; bool usable; };
  const Colour colours[] = {{"16777215", true}, {"0", true}, {"-2147483633", true}, {"-2147483624", true},
                            {"16777216", false}, {"305419896", false}, {"-2147483623", false}, {"-1", false}};
  for (const Colour& c : colours) {
    SCOPED_TRACE(c.stored);
    Set("Quorvantel2020", "ThemeColor", c.stored);
    EXPECT_EQ(ButtonTheme::FromSettings().hasTheme, c.usable);
  }
}

TEST_F(StartupTest, AScreenDefaultOtherThanExactlyQvGivesTheSystemColours) {
  Set("Quorvantel2020", "ScreenDefault", "qv");
  ASSERT_TRUE(Main());
  EXPECT_EQ(ScreenBackColor, SysColor::ButtonFace);
}

TEST_F(StartupTest, StartUpWindowsAreLoadedFittedAndHiddenAndTheSplashShowsItsButtons) {
  SetScreenOverride(ScreenOf(1024, 768, 15));
  ASSERT_TRUE(Main());
  for (const char* name : {"Form1", "Form16", "Form13", "Form14", "Form26", "Form27", "Form9", "Form12", "Form15",
                           "MDIForm1"}) {
    Form* f = Forms::ByName(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_FALSE(f->isVisible()) << name;
  }
  // 11985 twips x 1.28 is 1,022.7 pixels, which with a pixel of border on
  // either side runs past the 1,024: pressed to 1,022 pixels of 15 twips.
  EXPECT_FLOAT_EQ(Forms::Get<Form1>().Width(), float((1024 - 2) * 15));
  Form* splash = Forms::ByName("frmSplash");
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  for (const char* b : {"Command1", "Command3", "ChkVer"}) EXPECT_TRUE(splash->C(b).Visible()) << b;
  EXPECT_FALSE(splash->C("Label2").Visible());
}

TEST_F(StartupTest, TheLargeFont640ScreenEndsAfterItsMessageButASmallFontOneStarts) {
  SetScreenOverride(ScreenOf(640, 480, 12));
  EXPECT_FALSE(Main());
  EXPECT_TRUE(programEnded);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Please Note That.....");
  EXPECT_TRUE(messages[0].text.startsWith("This Program Will Not Run At 640 X 480 Resolution Using Large Fonts."));

  Forms::Reset();
  messages.clear();
  SetScreenOverride(ScreenOf(640, 480, 15));
  EXPECT_TRUE(Main());
  EXPECT_TRUE(messages.empty());
  EXPECT_DOUBLE_EQ(ScaleX, 0.8);
}

// A stored monitor adjustment of 0.64 on an 800 by 600 screen used to give the
// same factor as the large-font screen and end the program at every start,
// with no way back to the setting. The screen itself decides now.
TEST_F(StartupTest, AMonitorAdjustmentOf064NoLongerEndsTheProgram) {
  Set("Paxwold_Wa", "MonAdj", "0.64");
  EXPECT_TRUE(Main());
  EXPECT_TRUE(messages.empty());
  EXPECT_DOUBLE_EQ(ScaleX, 0.64);
}

TEST_F(StartupTest, EnterCaseDataShowsTheExpressWindowAndClosesTheSplash) {
  ASSERT_TRUE(Main());
  Form* splash = Forms::ByName("frmSplash");
  ASSERT_NE(splash, nullptr);
  splash->C("Command3").RunClick();
  EXPECT_TRUE(Forms::Get<Form1>().isVisible());
  EXPECT_EQ(Forms::ByName("frmSplash"), nullptr);
}

TEST_F(StartupTest, CheckForUpdateOpensTheVersionPageOrSaysWhyNot) {
  ASSERT_TRUE(Main());
  Forms::ByName("frmSplash")->C("ChkVer").RunClick();
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_TRUE(urls[0].endsWith("ChkVerWa.htm?Ver=9.01"));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(programEnded);

  Forms::Reset();
  ASSERT_TRUE(Main());
  browserOpens = false;
  Forms::ByName("frmSplash")->C("ChkVer").RunClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Web Page Not Opened");
  EXPECT_EQ(messages[0].title, "URL Failed");

  Forms::Reset();
  messages.clear();
  ASSERT_TRUE(Main());
  SetDialogAnswers(DialogAnswers{nullptr, nullptr, /*hasBrowser=*/false});
  Forms::ByName("frmSplash")->C("ChkVer").RunClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Could not find your Browser");
  EXPECT_EQ(messages[0].title, "Browser Not Found");
}

TEST_F(StartupTest, ExitWithoutLoadingEndsTheProgram) {
  ASSERT_TRUE(Main());
  Forms::ByName("frmSplash")->C("Command1").RunClick();
  EXPECT_TRUE(programEnded);
  EXPECT_EQ(Forms::ByName("frmSplash"), nullptr);
}

// Start-up that runs out of memory, in an event it waits on or in an
// allocation of its own, ends the program at once with a plain message on
// the standard error and exit status 1: no crash, and no notice, as there
// is no work yet to keep. Each run is a process of its own (this program
// run again for it, its start-up not done).
TEST_F(StartupTest, StartUpThatRunsOutOfMemoryEndsWithAPlainMessage) {
  std::vector<const char*> kinds = {"event"};
  if (!AddressSanitized()) kinds.push_back("allocation");
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PAX_START_UP_OUT_OF_MEMORY"), QLatin1String(kind));
    env.insert(QStringLiteral("PAX_STARTING_UP"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=StartupTest.ChildProcessStartsUpOutOfMemory")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains(
        "The Program Could Not Start: There Was Not Enough Memory. Close Other Programs And Start It Again.\n"));
    EXPECT_FALSE(p.readAllStandardOutput().contains("start-up went on"));
  }
}

// The start-up of StartUpThatRunsOutOfMemoryEndsWithAPlainMessage; skipped
// when the program is not run for it.
TEST_F(StartupTest, ChildProcessStartsUpOutOfMemory) {
  const QByteArray kind = qgetenv("PAX_START_UP_OUT_OF_MEMORY");
  if (kind.isEmpty()) GTEST_SKIP() << "run by StartUpThatRunsOutOfMemoryEndsWithAPlainMessage";
  if (kind == "event") {
    RunAsCommand([] { throw std::bad_alloc(); });
  } else {
    volatile std::size_t huge = std::size_t(1) << 62;
    ::operator delete(::operator new(huge));
  }
  ADD_FAILURE() << "start-up went on";
}

}  // namespace

namespace {

// Settings that cannot be saved (here a folder that cannot be made, as on a
// read-only or full disk): the user is told once, naming the file, and the
// program goes on.
TEST_F(StartupTest, SettingsThatCannotBeSavedAreToldOnce) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  {
    QFile blocker(config.filePath(QStringLiteral("paxwold")));  // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  ASSERT_TRUE(Main());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Warning");
  EXPECT_TRUE(messages[0].text.startsWith("Your Settings Could Not Be Saved In " + config.filePath("paxwold")))
      << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.contains("The Disk May Be Full Or Read-Only"));
  Set("Quorvantel2020", "BorderStyle", "3");
  Set("Paxwold_Wa", "MonAdj", "0.9");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Get("Paxwold_Wa", "MonAdj"), "");
}

}  // namespace
