// The small shared helpers: the loaded-window test, the font test, the
// folder choice and the names messages give boxes.
#include <QFontDatabase>
#include <QProcess>
#include <QMouseEvent>
#include <QPushButton>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <vector>

#include "EveryWindow.h"
#include "MemoryStops.h"
#include "WindowTest.h"
#include "platform/CommandApplication.h"
#include "platform/Form.h"
#include "shell/HelpWindows.h"
#include "shell/Helpers.h"

namespace {

class HelpersTest : public WindowTest {};

TEST_F(HelpersTest, AWindowIsLoadedByNameInAnyLetterCaseEvenWhileHidden) {
  EXPECT_FALSE(IsFormLoaded("form4"));
  Form4& f = Forms::Get<Form4>();
  ASSERT_FALSE(f.isVisible());
  for (const char* name : {"Form4", "form4", "FORM4"}) EXPECT_TRUE(IsFormLoaded(name)) << name;
  EXPECT_FALSE(IsFormLoaded("Form1"));
  EXPECT_FALSE(IsFormLoaded("Form4 "));
  Forms::Unload<Form4>();
  EXPECT_FALSE(IsFormLoaded("Form4"));
}

TEST_F(HelpersTest, AFontIsInstalledOnlyWhenTheFaceItselfIsGiven) {
  EXPECT_FALSE(IsFontInstalled("No Such Face Anywhere"));
  EXPECT_FALSE(IsFontInstalled(""));
  if (!QFontDatabase::families().contains("Tahoma", Qt::CaseInsensitive))
    GTEST_SKIP() << "Tahoma is not installed on this machine";
  EXPECT_TRUE(IsFontInstalled("Tahoma"));
  EXPECT_TRUE(IsFontInstalled("tahoma"));
}

// A command that runs out of memory anywhere on its way (a click on a
// window's button whose work cannot have the memory it asks for) is stopped
// and said; the program, its windows and the next command go on. The notice
// is in the words the command's own code gave for what its stop leaves
// (while they stand: gone the usual way, they no longer speak), else that
// every window and its work is still open. Where the notice's own window
// cannot be built, its words go to the standard error, and the next notice
// is a window again.
TEST_F(HelpersTest, ACommandThatRunsOutOfMemoryIsStoppedAndTheProgramGoesOn) {
  ASSERT_NE(dynamic_cast<CommandApplication*>(QCoreApplication::instance()), nullptr);
  Form4& f = Forms::Get<Form4>();
  f.show();
  QPushButton button(QStringLiteral("Work"), &f);
  int finished = 0;
  std::function<void()> work;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    if (work) work();
    ++finished;
  });
  auto click = [&] {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
    QCoreApplication::sendEvent(&button, &release);
  };
  button.show();
  const QString everyCommand =
      QStringLiteral("There Was Not Enough Memory To Finish What You Asked, So It Was Stopped. Every Window And Its "
                     "Work Is Still Open: Save Your Work, Close Other Programs And Try Again.");
  struct Stop {
    const char* what;
    std::function<void()> work;
    QString told;
    bool windowFails = false;
  };
  std::vector<Stop> stops = {
      {"memory runs out", [] { throw std::bad_alloc(); }, everyCommand},
      {"its code names what the stop leaves",
       [] {
         const StopTold told("Stopped Before It Changed Anything.");
         throw std::bad_alloc();
       },
       QStringLiteral("Stopped Before It Changed Anything.")},
      {"its code named what a stop would leave, then went on",
       [] {
         { const StopTold told("Stopped Before It Changed Anything."); }
         throw std::bad_alloc();
       },
       everyCommand},
      {"its work is put back on the way out",
       [] {
         struct PutBack {
           ~PutBack() { TellStopAs("Put Back As It Was."); }
         } putBack;
         throw std::bad_alloc();
       },
       QStringLiteral("Put Back As It Was.")},
      {"the notice's window cannot be built", [] { throw std::bad_alloc(); }, everyCommand, true},
  };
  if (!AddressSanitized())
    stops.push_back({"an allocation larger than any memory",
                     [] {
                       volatile std::size_t huge = std::size_t(1) << 62;
                       ::operator delete(::operator new(huge));
                     },
                     everyCommand});
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.what);
    messages.clear();
    work = stop.work;
    finished = 0;
    testing::internal::CaptureStderr();
    {
      std::vector<MemoryRunsOutAt::At> at;
      if (stop.windowFails) at.push_back({memory_seams::Step::MessageWindow, 0});
      const MemoryRunsOutAt runsOut(at);
      click();
    }
    const QString standardError = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(finished, 0);
    if (stop.windowFails) {
      EXPECT_TRUE(messages.empty());
      EXPECT_TRUE(standardError.contains(stop.told + QLatin1Char('\n'))) << standardError.toStdString();
      EXPECT_FALSE(Forms::Loaded<Box>());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, stop.told);
      EXPECT_EQ(messages[0].title, QStringLiteral("Warning"));
      EXPECT_FALSE(standardError.contains(stop.told));
    }
    EXPECT_FALSE(programEnded);
    EXPECT_TRUE(IsFormLoaded("Form4"));
  }
  messages.clear();
  work = nullptr;
  click();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(messages.empty());
}

// An allocation that finds no memory is given the room held back for it
// and goes on: the command is not stopped for want of memory the program
// had kept. Each run is a process of its own, its address space limited to
// what it holds plus 4 MiB, which the 6 MiB asked for passes until the
// spare room (8 MiB) is given up.
TEST_F(HelpersTest, AnAllocationThatFindsNoMemoryIsGivenTheSpareRoom) {
  // (The address sanitizer's runtime takes an address space no limit fits.)
  if (AddressSanitized()) GTEST_SKIP() << "the address space cannot be limited under the address sanitizer";
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PAX_SPARE_ROOM_CHILD"), QStringLiteral("1"));
  p.setProcessEnvironment(env);
  p.start(QCoreApplication::applicationFilePath(),
          {QStringLiteral("--gtest_filter=HelpersTest.ChildProcessAllocatesWithTheSpareRoom")});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QByteArray out = p.readAllStandardOutput();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("allocated with the spare room")) << out.toStdString();
}

// The run of AnAllocationThatFindsNoMemoryIsGivenTheSpareRoom; skipped when
// the program is not run for it.
TEST_F(HelpersTest, ChildProcessAllocatesWithTheSpareRoom) {
  if (!qEnvironmentVariableIsSet("PAX_SPARE_ROOM_CHILD"))
    GTEST_SKIP() << "run by AnAllocationThatFindsNoMemoryIsGivenTheSpareRoom";
  long pages = 0;
  {
    std::ifstream statm("/proc/self/statm");
    ASSERT_TRUE(statm >> pages);
  }
  const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(4) << 20);
  const rlimit address{limit, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_AS, &address), 0);
  bool stopped = false;
  RunAsCommand([&] {
    try {
      std::vector<char> asked(std::size_t(6) << 20, 'x');
      if (asked.back() == 'x') std::printf("allocated with the spare room\n");
    } catch (const std::bad_alloc&) {
      stopped = true;
    }
  });
  std::fflush(stdout);
  EXPECT_FALSE(stopped);
}

TEST_F(HelpersTest, AChosenFolderLosesItsTrailingSeparatorAndCancelGivesNothing) {
  dialogAnswer = std::nullopt;
  EXPECT_EQ(BrowseForFolder(nullptr, "Click On The Folder To Set As Default For Your Data Saves"), "");
  dialogAnswer = QStringLiteral("/home/user/Cases/");
  EXPECT_EQ(BrowseForFolder(nullptr, "Click On The Folder To Set As Default For Your Data Saves"),
            "/home/user/Cases");
  dialogAnswer = QStringLiteral("/");
  EXPECT_EQ(BrowseForFolder(nullptr, "t"), "/");
}

// A message names a box by the words its window shows: the label on its
// left, the heading over its column (a label no wider than two such boxes),
// a wide label above a box without a row; elements of an array that share
// their words by their order; options and check boxes by their captions.
TEST_F(HelpersTest, ABoxIsNamedByTheWordsItsWindowShows) {
  const CtlSpec design[] = {
      {.kind = CtlKind::Label, .name = "Head", .left = 3000, .top = 100, .width = 1000, .height = 255,
       .caption = "You"},
      {.kind = CtlKind::Label, .name = "Row", .left = 100, .top = 500, .width = 2700, .height = 255,
       .caption = "Monthly wage / salary ......"},
      {.kind = CtlKind::TextBox, .name = "Wage", .left = 3000, .top = 480, .width = 1000, .height = 285},
      // Over boxes 400 wide, a label 1100 wide: the boxes' own words, not a column.
      {.kind = CtlKind::Label, .name = "AgesLabel", .left = 3000, .top = 1000, .width = 1100, .height = 255,
       .caption = "Ages of\nChildren:"},
      {.kind = CtlKind::TextBox, .name = "Age", .index = 0, .left = 3000, .top = 1300, .width = 400, .height = 285},
      {.kind = CtlKind::TextBox, .name = "Age", .index = 1, .left = 3500, .top = 1300, .width = 400, .height = 285},
      {.kind = CtlKind::Option, .name = "Shared", .left = 100, .top = 1800, .width = 2700, .height = 255,
       .caption = "Children are in Shared Possession"},
      {.kind = CtlKind::Check, .name = "Age65", .left = 100, .top = 2200, .width = 2700, .height = 255,
       .caption = "Age 65 or Older"},
      {.kind = CtlKind::TextBox, .name = "Lone", .left = 6000, .top = 2600, .width = 1000, .height = 285},
      // A frame of boxes beside the row's words, which stand outside it, with
      // a heading of two lines over its column.
      {.kind = CtlKind::Label, .name = "BizRow", .left = 100, .top = 3520, .width = 1500, .height = 255,
       .caption = "Business A"},
      {.kind = CtlKind::Frame, .name = "Cols", .left = 2000, .top = 3000, .width = 3000, .height = 1000},
      {.kind = CtlKind::Label, .name = "H1", .container = "Cols", .left = 100, .top = 100, .width = 1200,
       .height = 200, .caption = "Net Income"},
      {.kind = CtlKind::Label, .name = "H2", .container = "Cols", .left = 100, .top = 300, .width = 1200,
       .height = 200, .caption = "For Deduction"},
      {.kind = CtlKind::TextBox, .name = "Biz", .container = "Cols", .left = 100, .top = 500, .width = 1000,
       .height = 285, .number = NumberKind::SignedAmount},
      // Boxes alone in captioned frames, each with its unit after it; a
      // frame's words never name a box of another frame on the same row.
      {.kind = CtlKind::Frame, .name = "AgeFrame", .left = 100, .top = 4200, .width = 2700, .height = 660,
       .caption = "Current Age of Pension Holder"},
      {.kind = CtlKind::TextBox, .name = "Yrs", .container = "AgeFrame", .left = 120, .top = 270, .width = 600,
       .height = 285, .number = NumberKind::Years},
      {.kind = CtlKind::Label, .name = "YrsUnit", .container = "AgeFrame", .left = 780, .top = 300, .width = 420,
       .height = 225, .caption = "Yrs"},
      {.kind = CtlKind::TextBox, .name = "Mos", .container = "AgeFrame", .left = 1260, .top = 270, .width = 600,
       .height = 285, .number = NumberKind::Years},
      {.kind = CtlKind::Label, .name = "MosUnit", .container = "AgeFrame", .left = 1920, .top = 300, .width = 660,
       .height = 225, .caption = "Months"},
      {.kind = CtlKind::Frame, .name = "BalFrame", .left = 3000, .top = 4200, .width = 2700, .height = 660,
       .caption = "Current Balance"},
      {.kind = CtlKind::TextBox, .name = "Balance", .container = "BalFrame", .left = 120, .top = 270, .width = 1500,
       .height = 285, .number = NumberKind::Amount},
      // Two pairs in one place, shown in turn: each box by its own label.
      {.kind = CtlKind::Label, .name = "MaintLabel", .left = 100, .top = 5000, .width = 2500, .height = 255,
       .caption = "Maint Transfer"},
      {.kind = CtlKind::TextBox, .name = "Maint", .left = 6200, .top = 4970, .width = 900, .height = 285,
       .number = NumberKind::SignedAmount},
      {.kind = CtlKind::Label, .name = "CSLabel", .left = 100, .top = 5000, .width = 2500, .height = 255,
       .caption = "Child Support Transfer:", .visible = false},
      {.kind = CtlKind::TextBox, .name = "CS", .left = 6200, .top = 4970, .width = 900, .height = 285,
       .visible = false, .number = NumberKind::SignedAmount},
      // A label whose row only touches the box's top edge is not its row.
      {.kind = CtlKind::Label, .name = "Near", .left = 100, .top = 5500, .width = 2500, .height = 255,
       .caption = "Select State"},
      {.kind = CtlKind::Label, .name = "Over", .left = 6200, .top = 5500, .width = 2500, .height = 255,
       .caption = "Minimum Gross Income/Mo."},
      {.kind = CtlKind::TextBox, .name = "MoMin", .left = 6200, .top = 5740, .width = 900, .height = 285,
       .number = NumberKind::Amount},
      // A command button by its caption, a tab control by the page it shows.
      {.kind = CtlKind::Button, .name = "Calc", .left = 100, .top = 6300, .width = 2500, .height = 400,
       .caption = "   Calculate Value"},
      {.kind = CtlKind::Tab, .name = "Pages", .left = 3000, .top = 6300, .width = 4000, .height = 1000,
       .tabs = 2, .tabCaptions = "Gross Income|Deductions"},
  };
  Form f("NamesForm", "Names", 8000, 7400, design);
  const QString window = QStringLiteral("The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Wage"), window), "The \"Monthly wage / salary\" Box (You) Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Age", 0), window), "The \"Ages of Children\" Box 1 Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Age", 1), window), "The \"Ages of Children\" Box 2 Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Shared"), window), "The \"Children are in Shared Possession\" Choice Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Age65"), window), "The \"Age 65 or Older\" Check Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Lone"), window), "A Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Biz"), window).toStdString(), "The \"Business A\" Box (Net Income For Deduction) Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Yrs"), window).toStdString(), "The \"Current Age of Pension Holder\" Box (Yrs) Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Mos"), window).toStdString(), "The \"Current Age of Pension Holder\" Box (Months) Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Balance"), window).toStdString(), "The \"Current Balance\" Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Maint"), window).toStdString(), "The \"Maint Transfer\" Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("CS"), window).toStdString(), "The \"Child Support Transfer\" Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("MoMin"), window).toStdString(), "The \"Minimum Gross Income/Mo\" Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Calc"), window).toStdString(), "The \"Calculate Value\" Button Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Pages"), window).toStdString(), "The \"Gross Income\" Tab Of The Test Window");
  f.C("Pages").SetTab(1);
  EXPECT_EQ(BoxCalled(f.C("Pages"), window).toStdString(), "The \"Deductions\" Tab Of The Test Window");
}

// Boxes a window shows with the same words are told apart: further lines of
// an "Other (describe)" entry, whose rows hold only the user's own words,
// take the words of the row they continue and their order; the ages after a
// count are named by the caption over them, not by the count's row; two
// boxes on one row by their order from the left, a box shown in turn with
// another never counted beside it.
TEST_F(HelpersTest, BoxesSharingTheirWordsAreToldApart) {
  const CtlSpec design[] = {
      {.kind = CtlKind::Label, .name = "C1", .left = 3000, .top = 100, .width = 1000, .height = 255,
       .caption = "Column 1"},
      {.kind = CtlKind::Label, .name = "C2", .left = 4200, .top = 100, .width = 1000, .height = 255,
       .caption = "Column 2"},
      {.kind = CtlKind::Label, .name = "OtherRow", .left = 100, .top = 530, .width = 1500, .height = 255,
       .caption = "d. Other (describe)"},
      {.kind = CtlKind::TextBox, .name = "Say", .index = 1, .left = 1700, .top = 500, .width = 1200, .height = 285},
      {.kind = CtlKind::TextBox, .name = "d1", .left = 3000, .top = 500, .width = 1000, .height = 285,
       .number = NumberKind::Amount},
      {.kind = CtlKind::TextBox, .name = "d2", .left = 4200, .top = 500, .width = 1000, .height = 285,
       .number = NumberKind::Amount},
      {.kind = CtlKind::TextBox, .name = "Say", .index = 2, .left = 400, .top = 850, .width = 2500, .height = 285},
      {.kind = CtlKind::TextBox, .name = "e1", .left = 3000, .top = 850, .width = 1000, .height = 285,
       .number = NumberKind::Amount},
      {.kind = CtlKind::TextBox, .name = "e2", .left = 4200, .top = 850, .width = 1000, .height = 285,
       .number = NumberKind::Amount},
      {.kind = CtlKind::TextBox, .name = "Say", .index = 3, .left = 400, .top = 1200, .width = 2500, .height = 285},
      {.kind = CtlKind::TextBox, .name = "f1", .left = 3000, .top = 1200, .width = 1000, .height = 285,
       .number = NumberKind::Amount},
      {.kind = CtlKind::Label, .name = "Total", .left = 100, .top = 1580, .width = 2700, .height = 255,
       .caption = "e. Total"},
      {.kind = CtlKind::TextBox, .name = "t1", .left = 3000, .top = 1550, .width = 1000, .height = 285,
       .number = NumberKind::Amount},
      // A count, then the ages it asks for under their own caption.
      {.kind = CtlKind::Label, .name = "NotLabel", .left = 100, .top = 2630, .width = 2400, .height = 480,
       .caption = "Children Not in the Household"},
      {.kind = CtlKind::TextBox, .name = "NumNot", .left = 2600, .top = 2700, .width = 500, .height = 285,
       .number = NumberKind::Count},
      {.kind = CtlKind::Label, .name = "AgesLabel", .left = 3300, .top = 2100, .width = 2500, .height = 480,
       .caption = "Ages of Children\n(list the youngest first)"},
      {.kind = CtlKind::TextBox, .name = "Age", .index = 0, .left = 3300, .top = 2700, .width = 500, .height = 285,
       .number = NumberKind::Age},
      {.kind = CtlKind::TextBox, .name = "Age", .index = 1, .left = 3900, .top = 2700, .width = 500, .height = 285,
       .number = NumberKind::Age},
      // One row, a box for each party; a third shown in turn with the second.
      {.kind = CtlKind::Label, .name = "TaxLabel", .left = 100, .top = 3530, .width = 2400, .height = 255,
       .caption = "State Income Tax"},
      {.kind = CtlKind::TextBox, .name = "ClaimTax", .left = 3000, .top = 3500, .width = 1000, .height = 285,
       .number = NumberKind::Amount},
      {.kind = CtlKind::TextBox, .name = "PayerTax", .left = 5000, .top = 3500, .width = 1000, .height = 285,
       .number = NumberKind::Amount},
      {.kind = CtlKind::TextBox, .name = "PayerTaxToo", .left = 5000, .top = 3500, .width = 1000, .height = 285,
       .visible = false, .number = NumberKind::Amount},
      // Under a caption far over them, a box on a row after another, inside
      // a sentence that goes on after it: the words after it are its own.
      {.kind = CtlKind::Label, .name = "FarOver", .left = 100, .top = 3900, .width = 7000, .height = 255,
       .caption = "Weeks of Summer Vacation"},
      {.kind = CtlKind::TextBox, .name = "Nights", .left = 100, .top = 4700, .width = 500, .height = 285,
       .number = NumberKind::Count},
      {.kind = CtlKind::TextBox, .name = "ConWeeks", .left = 2000, .top = 4700, .width = 500, .height = 285,
       .number = NumberKind::Count},
      {.kind = CtlKind::Label, .name = "ConWeeksWords", .left = 2600, .top = 4730, .width = 3500, .height = 255,
       .caption = "Uninterrupted Week(s) With Each Parent"},
  };
  Form f("SharedNamesForm", "Names", 8000, 5200, design);
  const QString window = QStringLiteral("The Test Window");
  const std::pair<const char*, const char*> rows[] = {
      {"d1", "The \"d. Other (describe)\" Box 1 (Column 1) Of The Test Window"},
      {"d2", "The \"d. Other (describe)\" Box 1 (Column 2) Of The Test Window"},
      {"e1", "The \"d. Other (describe)\" Box 2 (Column 1) Of The Test Window"},
      {"e2", "The \"d. Other (describe)\" Box 2 (Column 2) Of The Test Window"},
      {"f1", "The \"d. Other (describe)\" Box 3 (Column 1) Of The Test Window"},
      {"t1", "The \"e. Total\" Box (Column 1) Of The Test Window"},
      {"NumNot", "The \"Children Not in the Household\" Box Of The Test Window"},
      {"ClaimTax", "The \"State Income Tax\" Box 1 Of The Test Window"},
      {"PayerTax", "The \"State Income Tax\" Box 2 Of The Test Window"},
      {"ConWeeks", "The \"Uninterrupted Week(s) With Each Parent\" Box Of The Test Window"},
  };
  for (const auto& [box, name] : rows) EXPECT_EQ(BoxCalled(f.C(box), window).toStdString(), name) << box;
  EXPECT_EQ(BoxCalled(f.C("Age", 0), window).toStdString(),
            "The \"Ages of Children (list the youngest first)\" Box 1 Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Age", 1), window).toStdString(),
            "The \"Ages of Children (list the youngest first)\" Box 2 Of The Test Window");
}

// Fault mended: choices, check boxes and lists that show the same words were
// all one name (each of a business window's eight "Service Trade" check
// boxes was `The "Service Trade" Check Box Of The Claimant's Business
// Income`). Each says which it is: the row it stands on, or for a check box
// the row of boxes it is drawn under; then the frame it stands in where
// others of its words stand outside it; then its order from the top. One
// alone with its words is named by them alone.
TEST_F(HelpersTest, ControlsShowingTheSameWordsSayWhichRowOrFrameTheyStandIn) {
  const CtlSpec design[] = {
      // Two businesses, each a row of boxes with its check box under it; a
      // spouse's frame with the same rows.
      {.kind = CtlKind::Label, .name = "RowA", .left = 100, .top = 500, .width = 1100, .height = 255,
       .caption = "Business A"},
      {.kind = CtlKind::TextBox, .name = "AWages", .left = 1300, .top = 500, .width = 1200, .height = 285,
       .number = NumberKind::Amount},
      {.kind = CtlKind::Check, .name = "ATrade", .index = 0, .left = 100, .top = 785, .width = 1250,
       .height = 255, .caption = "Service Trade"},
      {.kind = CtlKind::Label, .name = "RowB", .left = 100, .top = 1100, .width = 1100, .height = 255,
       .caption = "Business B"},
      {.kind = CtlKind::TextBox, .name = "BWages", .left = 1300, .top = 1100, .width = 1200, .height = 285,
       .number = NumberKind::Amount},
      {.kind = CtlKind::Check, .name = "BTrade", .left = 100, .top = 1385, .width = 1250, .height = 255,
       .caption = "Service Trade"},
      {.kind = CtlKind::Frame, .name = "Spouse", .left = 2700, .top = 200, .width = 1800, .height = 1600,
       .caption = "New Spouse"},
      {.kind = CtlKind::TextBox, .name = "SpouseA", .container = "Spouse", .left = 100, .top = 300, .width = 1200,
       .height = 285, .number = NumberKind::Amount},
      {.kind = CtlKind::Check, .name = "ATrade", .index = 1, .container = "Spouse", .left = 100, .top = 585,
       .width = 1250, .height = 255, .caption = "Service Trade"},
      // Each party's frame with its filing choices and its state tax list.
      {.kind = CtlKind::Frame, .name = "ClaimFrame", .left = 100, .top = 2000, .width = 3000, .height = 1200,
       .caption = "Claimant's Income And Tax Status"},
      {.kind = CtlKind::Option, .name = "ClaimSingle", .container = "ClaimFrame", .left = 100, .top = 300,
       .width = 1500, .height = 255, .caption = "Single"},
      {.kind = CtlKind::Label, .name = "ClaimTaxLabel", .container = "ClaimFrame", .left = 100, .top = 700,
       .width = 1300, .height = 255, .caption = "State Income Tax "},
      {.kind = CtlKind::Combo, .name = "ClaimTaxList", .container = "ClaimFrame", .left = 1500, .top = 670,
       .width = 1200, .height = 315},
      {.kind = CtlKind::Frame, .name = "PayerFrame", .left = 3200, .top = 2000, .width = 3000, .height = 1200,
       .caption = "Other Party's Income And Tax Status"},
      {.kind = CtlKind::Option, .name = "PayerSingle", .container = "PayerFrame", .left = 100, .top = 300,
       .width = 1500, .height = 255, .caption = "Single"},
      {.kind = CtlKind::Label, .name = "PayerTaxLabel", .container = "PayerFrame", .left = 100, .top = 700,
       .width = 1300, .height = 255, .caption = "State Income Tax"},
      {.kind = CtlKind::Combo, .name = "PayerTaxList", .container = "PayerFrame", .left = 1500, .top = 670,
       .width = 1200, .height = 315},
      // Two buttons alike in one place: their order from the top.
      {.kind = CtlKind::Button, .name = "Go", .index = 0, .left = 100, .top = 3400, .width = 1500, .height = 400,
       .caption = "Calculate"},
      {.kind = CtlKind::Button, .name = "Go", .index = 1, .left = 100, .top = 3900, .width = 1500, .height = 400,
       .caption = "Calculate"},
      {.kind = CtlKind::Button, .name = "Alone", .left = 2000, .top = 3400, .width = 1500, .height = 400,
       .caption = "Clear"},
  };
  Form f("SameWordsForm", "Names", 6500, 4500, design);
  const QString window = QStringLiteral("The Test Window");
  const std::pair<Control*, const char*> rows[] = {
      {&f.C("ATrade", 0), "The \"Service Trade\" Check Box (Business A) Of The Test Window"},
      {&f.C("BTrade"), "The \"Service Trade\" Check Box (Business B) Of The Test Window"},
      {&f.C("ATrade", 1), "The \"Service Trade\" Check Box (Business A, New Spouse) Of The Test Window"},
      {&f.C("ClaimSingle"), "The \"Single\" Choice (Claimant's Income And Tax Status) Of The Test Window"},
      {&f.C("PayerSingle"), "The \"Single\" Choice (Other Party's Income And Tax Status) Of The Test Window"},
      {&f.C("ClaimTaxList"), "The \"State Income Tax\" List (Claimant's Income And Tax Status) Of The Test Window"},
      {&f.C("PayerTaxList"), "The \"State Income Tax\" List (Other Party's Income And Tax Status) Of The Test Window"},
      {&f.C("Go", 0), "The \"Calculate\" Button (1) Of The Test Window"},
      {&f.C("Go", 1), "The \"Calculate\" Button (2) Of The Test Window"},
      {&f.C("Alone"), "The \"Clear\" Button Of The Test Window"},
  };
  for (const auto& [c, name] : rows) EXPECT_EQ(BoxCalled(*c, window).toStdString(), name) << c->Name().toStdString();
}

// Fault mended: a box was named by where the fitting to one screen had put
// the labels around it: the claimant's second family's second age was the
// "Number of Children ... not in Claimant's Household" Box 2 at 1366x768 and
// named right on other screens. Every box of every window is named by the
// window's design: the same names at every screen size, though the boxes
// stand elsewhere.
TEST_F(HelpersTest, EveryBoxHasOneNameAtEveryScreenSize) {
  struct Screen {
    int w, h;
  };
  std::map<QString, QString> first;
  std::map<QString, float> firstLeft;
  int moved = 0;
  for (const Screen screen : {Screen{1024, 768}, Screen{1366, 768}}) {
    SCOPED_TRACE(testing::Message() << screen.w << "x" << screen.h);
    Forms::Reset();
    ResetProgramGlobalsForTest();
    SetScreenOverride(ScreenOf(screen.w, screen.h, 15));
    LayoutStartupForms();
    std::map<QString, QString> names;
    for (const WindowRow& row : EveryWindow()) {
      Form& f = row.open();
      for (const auto& cp : f.Controls()) {
        const Control& c = *cp;
        if (c.kind() != CtlKind::TextBox && c.kind() != CtlKind::Option && c.kind() != CtlKind::Check) continue;
        const QString where =
            f.Name() + QLatin1Char('.') + c.Name() + (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString());
        names[where] = BoxCalled(c, WindowCalled(f));
        if (first.empty()) firstLeft[where] = c.Left();
        else if (firstLeft[where] != c.Left()) ++moved;
      }
    }
    if (first.empty()) {
      first = names;
      continue;
    }
    ASSERT_EQ(names.size(), first.size());
    for (const auto& [where, name] : names)
      EXPECT_EQ(name.toStdString(), first[where].toStdString()) << where.toStdString();
  }
  EXPECT_GT(moved, 100);  // the two screens do place the boxes apart
  EXPECT_EQ(first["Form13.ClaimOtherChildAge(1)"].toStdString(), "The \"Ages of Children from Claimant's Additional Relationships (list In-Household Children first)\" "
            "Box 2 Of The Claimant's Income");
  EXPECT_EQ(first["Form9.Age(0)"].toStdString(), "The \"Children and Ages\" Box 1 (Age) Of The Worksheet");
}


// Fault mended: twelve names were given to two controls of one window (six
// on the financial declaration, five on the order summary, and the overnight
// counter's "Uninterrupted Week(s)" box was named as its "Number of Weeks of
// Summer Vacation (Typically 11 Wks)" box), so a message did not say which
// one it meant. Every control a message may name (a box, a choice, a check
// box, a button, a list, a tab) of every window has a name of its own; the
// express window in each custody layout.
TEST_F(HelpersTest, NoTwoControlsOfAWindowShareAName) {
  SetScreenOverride(ScreenOf(1366, 768, 15));
  LayoutStartupForms();
  QStringList shared;
  int named = 0;
  const auto check = [&](Form& f, const QString& as) {
    std::map<QString, QString> owner;
    for (const auto& cp : f.Controls()) {
      const Control& c = *cp;
      switch (c.kind()) {
        case CtlKind::TextBox: case CtlKind::Option: case CtlKind::Check: case CtlKind::Button:
        case CtlKind::Combo: case CtlKind::List: case CtlKind::Tab:
          break;
        default:
          continue;
      }
      bool shown = true;  // never beside the others now when not
      for (const Control* k = &c; k; k = k->Container()) shown = shown && k->Visible();
      if (!shown) continue;
      const QString which = c.Name() + (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString());
      const QString name = BoxOfItsWindow(c);
      ++named;
      const auto [at, alone] = owner.emplace(name, which);
      if (!alone) shared << QStringLiteral("%1: %2 and %3 are both %4").arg(as, at->second, which, name);
    }
  };
  for (const WindowRow& row : EveryWindow()) check(row.open(), QLatin1String(row.name));
  Form1& express = Forms::Get<Form1>();
  express.C("NumChild").SetText(QStringLiteral("5"));
  express.C("MinChild").SetText(QStringLiteral("5"));
  for (const char* layout : {"SharedOption", "SplitOption", "NoMinorOption"}) {
    if (QLatin1String(layout) == QLatin1String("NoMinorOption")) express.C("MinChild").SetText(QStringLiteral("0"));
    else express.C(QLatin1String(layout)).SetValue(1);
    check(express, QLatin1String(layout));
  }
  MDIForm1& main = Forms::Get<MDIForm1>();
  for (const MDIForm1::Toolbar bar : {MDIForm1::Toolbar::FinDec, MDIForm1::Toolbar::Summary}) {
    main.ShowToolbar(bar);
    check(main, QStringLiteral("MDIForm1 toolbar %1").arg(int(bar)));
    // Alone with its words among the buttons shown: no number.
    const char* clear = bar == MDIForm1::Toolbar::FinDec ? "ClearFinDec" : "ClearSummary";
    EXPECT_EQ(BoxOfItsWindow(main.C(QLatin1String(clear))).toStdString(),
              "The \"Clear Form\" Button Of The Main Window");
  }
  EXPECT_GT(named, 1000);
  EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
  // The names the mended controls now have.
  const auto called = [](Form& f, const char* box) { return BoxOfItsWindow(f.C(QLatin1String(box))).toStdString(); };
  FormOnight& overnights = Forms::Get<FormOnight>();
  EXPECT_EQ(called(overnights, "SummerConWeeks"),
            "The \"Uninterrupted Week(s) With Each Parent\" Box Of The \"Overnight Count Organizer/Estimator\" Window");
  EXPECT_EQ(called(overnights, "SummerWeeks"), "The \"Number of Weeks of Summer Vacation (Typically 11 Wks)\" Box Of "
                                               "The \"Overnight Count Organizer/Estimator\" Window");
  // A box alone in a captioned frame keeps the frame's words, not the
  // remark after it.
  EXPECT_EQ(called(Forms::Get<Form72t>(), "AgeEndYrs"),
            "The \"Holder's Age When 72(t) Withdrawals End\" Box Of The \"72(t) IRA Withdrawals\" Window");
  Form12& declaration = Forms::Get<Form12>();
  EXPECT_EQ(called(declaration, "f52o"), "The \"Other (specify)\" Box 1 Of The Financial Declaration");
  EXPECT_EQ(called(declaration, "f52"), "The \"Other (specify)\" Box 2 Of The Financial Declaration");
  EXPECT_EQ(called(declaration, "a53"), "The \"Groceries for (number of people)\" Box 2 Of The Financial Declaration");
  Form15& summary = Forms::Get<Form15>();
  EXPECT_EQ(called(summary, "Age1"), "The \"Child 1\" Box 1 Of The \"Order Summary\" Window");
  EXPECT_EQ(called(summary, "ob1"), "The \"Child 1\" Box 2 Of The \"Order Summary\" Window");
  // Words that lead on to the next box of a row are that box's, not the
  // box before them: under a heading far over the row, the first box is
  // named by the heading, the second by the words on its left.
  const CtlSpec design[] = {
      {.kind = CtlKind::Frame, .name = "F", .left = 100, .top = 100, .width = 7000, .height = 1500,
       .caption = "Frame"},
      {.kind = CtlKind::Label, .name = "Head", .container = "F", .left = 100, .top = 200, .width = 6500,
       .height = 255, .caption = "Weeks of Summer Vacation"},
      {.kind = CtlKind::TextBox, .name = "First", .container = "F", .left = 100, .top = 900, .width = 500,
       .height = 285, .number = NumberKind::Count},
      {.kind = CtlKind::Label, .name = "Words", .container = "F", .left = 650, .top = 930, .width = 2500,
       .height = 255, .caption = "Weeks With Each Parent And"},
      {.kind = CtlKind::TextBox, .name = "Second", .container = "F", .left = 3200, .top = 900, .width = 500,
       .height = 285, .number = NumberKind::Count},
      {.kind = CtlKind::Label, .name = "Tail", .container = "F", .left = 3750, .top = 930, .width = 2500,
       .height = 255, .caption = "Weeks Away"},
  };
  Form f("AfterWordsForm", "Names", 7500, 1800, design);
  const QString window = QStringLiteral("The Test Window");
  EXPECT_EQ(BoxCalled(f.C("First"), window).toStdString(), "The \"Weeks of Summer Vacation\" Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Second"), window).toStdString(),
            "The \"Weeks With Each Parent And\" Box (Weeks Away) Of The Test Window");
}

}  // namespace
