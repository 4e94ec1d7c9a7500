// The overnight count estimator: the count by schedule, the checks in their
// order, a slip named before anything is counted, and the screen image.
#include <QTest>

#include "CalculatorFixture.h"
#include "calculators/FormOnight.h"
#include "calculators/OvernightCount.h"
#include "printing/Form6.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"

namespace {

using VC = VacationChoice;

OvernightSchedule Typical() {
  OvernightSchedule s;
  s.schoolNights = 6;
  s.schoolNightsEmpty = false;
  s.xmass = VC::Halves;
  s.breaks = VC::Continue;
  s.summer = VC::ContinuePlus;
  s.summerConWeeks = 2;
  return s;
}

TEST(OvernightCount, CountsAndChecks) {
  struct Case {
    const char* what;
    std::function<void(OvernightSchedule&)> change;
    OvernightCheck check;
    double total;
  };
  const Case cases[] = {
      {"the worked schedule", [](OvernightSchedule&) {}, OvernightCheck::Passed, 159},
      // Two weeks of breaks split in halves are one week's 7 nights.
      {"breaks split in halves", [](OvernightSchedule& s) { s.breaks = VC::Halves; }, OvernightCheck::Passed,
       111 + 7 + 7 + 35},
      {"weeks of 36.5 and 2.5", [](OvernightSchedule& s) { s.schoolWeeks = 36.5, s.xmassWeeks = 2.5; },
       OvernightCheck::Passed, 109.5 + 8.75 + 6 + 35},
      // 30.1 + 1.3 + 2 + 18.6 adds up to 52.00000000000001 in doubles: only a
      // tolerance lets it pass.
      {"weeks in tenths",
       [](OvernightSchedule& s) {
         s.schoolWeeks = 30.1, s.xmassWeeks = 1.3, s.summerWeeks = 18.6, s.summerConWeeks = 0;
       },
       OvernightCheck::Passed, 6 * 30.1 / 2 + 1.3 / 2 * 7 + 6 + 6 * 18.6 / 2},
      {"51 weeks", [](OvernightSchedule& s) { s.summerWeeks = 10; }, OvernightCheck::WeeksNot52, 0},
      {"negative weeks", [](OvernightSchedule& s) { s.schoolWeeks = 41, s.summerWeeks = -2; },
       OvernightCheck::NegativeWeeks, 0},
      {"negative other nights", [](OvernightSchedule& s) { s.otherNights = -10; }, OvernightCheck::NegativeNights, 0},
      {"14 school nights", [](OvernightSchedule& s) { s.schoolNights = 14; }, OvernightCheck::Passed,
       259 + 7 + 14 + 14 * 7 / 2.0 + 14},
      {"14.5 school nights", [](OvernightSchedule& s) { s.schoolNights = 14.5; },
       OvernightCheck::SchoolNightsAbove14, 0},
      {"no summer choice", [](OvernightSchedule& s) { s.summer = VC::None; }, OvernightCheck::NoSummerChoice, 0},
      {"14 Christmas nights of 2 weeks",
       [](OvernightSchedule& s) { s.xmass = VC::Other, s.xmassNights = 14, s.xmassNightsEmpty = false; },
       OvernightCheck::Passed, 111 + 14 + 6 + 35},
      {"15 Christmas nights", [](OvernightSchedule& s) { s.xmass = VC::Other, s.xmassNights = 15, s.xmassNightsEmpty = false; },
       OvernightCheck::XMassNightsAboveWeeks, 0},
      {"Christmas nights beside another choice", [](OvernightSchedule& s) { s.xmassNights = 20; },
       OvernightCheck::XMassNightsAboveWeeks, 0},
      {"other break nights left empty", [](OvernightSchedule& s) { s.breaks = VC::Other; },
       OvernightCheck::BreakNightsEmpty, 0},
      {"5.5 of 11 summer weeks", [](OvernightSchedule& s) { s.summerConWeeks = 5.5; }, OvernightCheck::Passed,
       111 + 7 + 6 + 38.5},
      {"6 of 11 summer weeks", [](OvernightSchedule& s) { s.summerConWeeks = 6; },
       OvernightCheck::SummerConWeeksAboveHalf, 0},
      {"no other nights", [](OvernightSchedule& s) { s.otherNightsEmpty = true; }, OvernightCheck::OtherNightsEmpty, 0},
      {"exactly 365", [](OvernightSchedule& s) { s.otherNights = 206; }, OvernightCheck::Passed, 365},
      {"365.5", [](OvernightSchedule& s) { s.otherNights = 206.5; }, OvernightCheck::TotalAbove365, 0},
  };
  for (const Case& c : cases) {
    OvernightSchedule s = Typical();
    c.change(s);
    const OvernightCount r = CountOvernights(s);
    EXPECT_EQ(r.check, c.check) << c.what;
    if (c.check == OvernightCheck::Passed) {
      EXPECT_NEAR(r.total, c.total, 1e-9) << c.what;
    }
  }
}

class FormOnightTest : public CalculatorFixture {
 protected:
  void SetUp() override {
    CalculatorFixture::SetUp();
    express->OnightCount_Click();
    form = &Forms::Get<FormOnight>();
  }
  Control& O(const char* name) { return form->C(QString::fromLatin1(name)); }
  void Put(const char* name, const char* text) { O(name).SetText(QString::fromLatin1(text)); }
  void Calculate() { O("OvernightCalc").RunClick(); }
  FormOnight* form = nullptr;
};

TEST_F(FormOnightTest, TheWindowReadsItsBoxesAndShowsTheTotal) {
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(O("SchoolWeeks").Text(), "37");
  Calculate();
  EXPECT_EQ(TakeMessages(),
            QStringList{"Please Enter The Number Of Overnights Per Two-Week Period During The School Year."});
  EXPECT_EQ(form->focusWidget(), O("SchoolNights").widget());

  // The worked schedule, with blanks around an entry and an empty weeks box,
  // which counts its usual weeks and shows them.
  Put("SchoolWeeks", "");
  Put("SchoolNights", " 6 ");
  O("XMassHalf").SetValue(1);
  O("BreakCon").SetValue(1);
  O("SummerConPlus").SetValue(1);
  Put("SummerConWeeks", "2");
  Calculate();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(O("TotalNights").Text(), "159.0");
  EXPECT_EQ(O("SchoolWeeks").Text(), "37");
  EXPECT_EQ(O("SchoolNights").Text(), " 6 ");

  // A refusal keeps the earlier total and every box as it is. What is no
  // number of the box's kind is named by the box's words (the old reading
  // put 37 weeks back over "abc" and emptied "many" without a word); an empty
  // box keeps the calculator's words.
  const auto named = [](const char* words, const char* typed, const char* problem) {
    return QStringLiteral("The \"%1\" Box Of The \"Overnight Count Organizer/Estimator\" Window Holds \"%2\", "
                          "Which %3. Please ReEnter It.")
        .arg(QLatin1String(words), QLatin1String(typed), QLatin1String(problem));
  };
  struct Slip {
    const char* box;
    const char* typed;
    QString message;
  };
  const Slip slips[] = {
      {"SchoolWeeks", "abc", named("Number of Weeks in School Year (Typically 37 Wks)", "abc", "Is No Number")},
      {"SchoolNights", "$6", named("Number of Overnights Per Two-Week School Period", "$6", "Is No Number")},
      {"OtherNights", "many", named("Number of Other Overnights Not Indicated Above", "many", "Is No Number")},
      {"OtherNights", "-3", named("Number of Other Overnights Not Indicated Above", "-3", "Is Below Zero")},
      {"OtherNights", "", "Please Enter The Number Of Other Possible Overnights."},
  };
  for (const Slip& slip : slips) {
    const QString kept = O(slip.box).Text();
    Put(slip.box, slip.typed);
    Calculate();
    EXPECT_EQ(TakeMessages(), QStringList{slip.message}) << slip.typed;
    EXPECT_EQ(O(slip.box).Text(), slip.typed);
    EXPECT_EQ(O("TotalNights").Text(), "159.0");
    EXPECT_EQ(O("SchoolWeeks").Text(), slip.box == QLatin1String("SchoolWeeks") ? slip.typed : "37");
    EXPECT_EQ(form->focusWidget(), O(slip.box).widget()) << slip.typed;
    Put(slip.box, kept.toLatin1().constData());
  }

  // Choosing another summer option empties the boxes it does not use.
  O("SummerOther").SetValue(1);
  EXPECT_EQ(O("SummerConWeeks").Text(), "");
  Put("SummerNights", "0.5");
  Put("SchoolNights", "0");
  O("XMassOther").SetValue(1);
  Put("XMassNights", "0");
  O("BreakOther").SetValue(1);
  Put("BreakNights", "0");
  Put("OtherNights", "0");
  Calculate();
  EXPECT_EQ(O("TotalNights").Text(), ".5");

  O("Clear").RunClick();
  EXPECT_EQ(O("TotalNights").Text(), "");
  EXPECT_EQ(O("SummerOther").Value(), 0);
  EXPECT_EQ(O("OtherNights").Text(), "0");
  Calculate();
  EXPECT_EQ(TakeMessages().size(), 1);
}

// Each choice of a vacation period, clicked as the user clicks it, counts
// its own nights: 6 nights a fortnight over 37 school weeks are 111; two
// weeks split in halves are 7, continued on the school schedule 6; eleven
// summer weeks in halves 38.5, continued 33, continued with 2 weeks each
// 6 x 7 / 2 + 14 = 35.
TEST_F(FormOnightTest, EachVacationChoiceCountsItsOwnNights) {
  struct Row {
    const char *xmass, *breaks, *summer;
    const char* summerConWeeks;
    const char* total;
  };
  const Row rows[] = {
      {"XMassHalf", "BreakHalf", "SummerConPlus", "2", "160.0"},  // 111 + 7 + 7 + 35
      {"XMassCon", "BreakHalf", "SummerHalf", "", "162.5"},       // 111 + 6 + 7 + 38.5
      {"XMassHalf", "BreakCon", "SummerCon", "", "157.0"},        // 111 + 7 + 6 + 33
  };
  Put("SchoolNights", "6");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.total);
    for (const char* option : {r.xmass, r.breaks, r.summer}) O(option).SetValue(1);
    Put("SummerConWeeks", r.summerConWeeks);
    Calculate();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(O("TotalNights").Text(), r.total);
  }
}

TEST_F(FormOnightTest, TheScreenImageGivesTheWindowBack) {
  Put("SchoolNights", "6");
  form->PrintImage_Click();
  EXPECT_EQ(PrintImageCaller, 17);
  EXPECT_FALSE(form->isVisible());  // hidden behind the print screen image dialog
  Forms::UnloadForm(&Forms::Get<Form6>());  // the dialog closed: the window comes back
  EXPECT_TRUE(O("Clear").Visible());
  EXPECT_TRUE(O("OvernightCalc").Visible());
  EXPECT_EQ(O("Frame1").BackColor(), ScreenBackColor);
  EXPECT_EQ(O("SummerConPlus").BackColor(), ScreenBackColor);
  EXPECT_EQ(O("SchoolNights").Text(), "6");
  EXPECT_TRUE(form->isVisible());
  // Opened again from the results window: the same entries.
  Results().ONE_Click();
  EXPECT_EQ(O("SchoolNights").Text(), "6");
}

}  // namespace
