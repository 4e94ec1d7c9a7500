// The small shared helpers: the loaded-window test, the font test, the
// folder choice and the names messages give boxes.
#include <QFontDatabase>

#include "WindowTest.h"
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
// a wide label above a box without a row; in a frame, a box without such words by the frame's caption and the unit
// right after it; elements of an array that share their words by their
// order; options and check boxes by their captions.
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
      // A frame whose boxes have no words on their left: the frame's caption
      // and the unit right after each box (the "Yrs" after the first box is
      // not the second box's words).
      {.kind = CtlKind::Frame, .name = "AgeFrame", .left = 100, .top = 3000, .width = 3000, .height = 700,
       .caption = "Current Age of Holder"},
      {.kind = CtlKind::TextBox, .name = "Yrs", .container = "AgeFrame", .left = 120, .top = 270, .width = 600,
       .height = 285},
      // The unit as far from its box as a unit may stand (120 twips).
      {.kind = CtlKind::Label, .name = "YrsUnit", .container = "AgeFrame", .left = 840, .top = 300, .width = 360,
       .height = 225, .caption = "Yrs"},
      {.kind = CtlKind::TextBox, .name = "Mos", .container = "AgeFrame", .left = 1260, .top = 270, .width = 600,
       .height = 285},
      {.kind = CtlKind::Label, .name = "MosUnit", .container = "AgeFrame", .left = 1920, .top = 300, .width = 900,
       .height = 225, .caption = "(Months)"},
      // A frame box without words beside it or over it: the frame.
      {.kind = CtlKind::Frame, .name = "Trip", .left = 100, .top = 3800, .width = 5000, .height = 1200,
       .caption = "Christmas Vacation"},
      {.kind = CtlKind::Label, .name = "WeeksLabel", .container = "Trip", .left = 120, .top = 300, .width = 4000,
       .height = 255, .caption = "Number of Weeks"},
      {.kind = CtlKind::TextBox, .name = "Weeks", .container = "Trip", .left = 4200, .top = 270, .width = 375,
       .height = 300},
      {.kind = CtlKind::TextBox, .name = "Nights", .container = "Trip", .left = 4200, .top = 800, .width = 375,
       .height = 300},
  };
  Form f("NamesForm", "Names", 8000, 5200, design);
  const QString window = QStringLiteral("The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Wage"), window), "The \"Monthly wage / salary\" Box (You) Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Age", 0), window), "The \"Ages of Children\" Box 1 Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Age", 1), window), "The \"Ages of Children\" Box 2 Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Shared"), window), "The \"Children are in Shared Possession\" Choice Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Age65"), window), "The \"Age 65 or Older\" Check Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Lone"), window), "A Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Yrs"), window), "The \"Current Age of Holder\" Box (Yrs) Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Mos"), window), "The \"Current Age of Holder\" Box (Months) Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Weeks"), window), "The \"Number of Weeks\" Box Of The Test Window");
  EXPECT_EQ(BoxCalled(f.C("Nights"), window), "The \"Christmas Vacation\" Box Of The Test Window");
}

}  // namespace
