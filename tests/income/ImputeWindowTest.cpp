// The imputation window: the minimum wage and median lookups, what closing
// writes for each option, and the worksheet-parent wording.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <cmath>
#include <functional>
#include <optional>

#include "WindowTest.h"
#include "case/Form1.h"
#include "income/Form11.h"
#include "income/ImputeGrossUp.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "shell/Startup.h"

namespace {

const char* const kClaimantMinimumWage =
    "Claimant's Income Has Been Imputed Using The Minimum Wage Of The Claimant's Residence State. ";

class ImputeWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PartyIncome = PartyIncomeBlock{};
  }

  // Opens the window for the party, lets `choose` work on it, then closes it
  // with its close box. Returns whether the first close was accepted; a
  // refused close is followed by one that changes nothing.
  bool Impute(const std::string& party, const std::function<void(Form11&)>& choose) {
    bool closed = false;
    QTimer::singleShot(0, [&] {
      Form11& f = Forms::Get<Form11>();
      choose(f);
      closed = f.close();
      if (!closed) {
        PartyIncome.ImputeParty.clear();
        f.close();
      }
    });
    OpenImputeWindow(party);
    EXPECT_FALSE(Forms::Loaded<Form11>());
    return closed;
  }
  static void Choose(Form11& f, const char* option) { f.C(option).SetValue(1); }
  void SetParentColumn2(bool column2) {
    Form1& f1 = Forms::Get<Form1>();
    f1.C(column2 ? "MParentOption" : "FParentOption").SetValue(1);
  }
};

TEST_F(ImputeWindowTest, OpensAtDoNotImputeWithTheWashingtonRow) {
  QString caption, hourly, moMin, age, net, gross, wageText;
  bool doNotEnabled = false, othersDisabled = false, noSex = false, cps = false;
  Impute("Claimant", [&](Form11& f) {
    caption = f.Caption();
    wageText = f.C("WageCombo").Text();
    hourly = f.C("Hourly").Text();
    moMin = f.C("MoMin").Text();
    age = f.C("AgeCombo").Text();
    net = f.C("NetMedian").Text();
    gross = f.C("GrossMedian").Text();
    doNotEnabled = f.C("DoNotImpute").Value() == 1 && f.C("DoNot").Enabled();
    othersDisabled = !f.C("History").Enabled() && !f.C("Hourly").Enabled() && !f.C("NetMedian").Enabled() &&
                     !f.C("Label7").Enabled();
    noSex = f.C("Option1").Value() == 0 && f.C("Option2").Value() == 0;
    cps = f.C("CPS2009").Value() == 1;
    EXPECT_EQ(f.C("WageCombo").ListCount(), 64);
    EXPECT_EQ(f.C("AgeCombo").ListCount(), 6);
  });
  EXPECT_EQ(caption, "IMPUTE CLAIMANT'S INCOME");
  EXPECT_EQ(wageText, "Washington");
  EXPECT_EQ(hourly, "$13.50");
  EXPECT_EQ(moMin, "$2,346");
  EXPECT_EQ(age, "15-24");
  EXPECT_EQ(net, "$1,832");
  float target = 1832, yearly = 0;
  GrossUpNetIncome(target, yearly);
  EXPECT_EQ(gross, Format(double(yearly) / 12, "$###,##0"));
  EXPECT_TRUE(doNotEnabled);
  EXPECT_TRUE(othersDisabled);
  EXPECT_TRUE(noSex);
  EXPECT_TRUE(cps);
  EXPECT_EQ(PartyIncome.ImputeParty, "Claimant");
  EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed");

  Impute("Other Party", [&](Form11& f) { caption = f.Caption(); });
  EXPECT_EQ(caption, "IMPUTE OTHER PARTY'S INCOME");
}

TEST_F(ImputeWindowTest, MinimumWageImputesTheMonthlyAmountUnrounded) {
  SetParentColumn2(false);
  QString alabama;
  EXPECT_TRUE(Impute("Claimant", [&](Form11& f) {
    Choose(f, "WageImpute");
    EXPECT_TRUE(f.C("Hourly").Enabled());
    EXPECT_FALSE(f.C("DoNot").Enabled());
    EXPECT_EQ(f.C("Option1").Value(), 1);  // every choice selects "Male"
    f.C("WageCombo").SetListIndex(0);
    alabama = f.C("Hourly").Text() + " " + f.C("MoMin").Text();
    f.C("WageCombo").SetText("Washington");
    f.WageCombo_Click();
  }));
  EXPECT_EQ(alabama, "$7.25 $1,260");
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, static_cast<float>(13.5 * 365 / 84 * 40));
  EXPECT_NEAR(PartyIncome.ClaimEarnedIncome, 2346.43, 0.01);
  EXPECT_EQ(PartyIncome.ClaimImputed, "Imputed");
  EXPECT_EQ(PartyIncome.ImputeNotes[0], kClaimantMinimumWage);
  EXPECT_EQ(PartyIncome.ImputeNotes[2],
            "Parent 1's Income Has Been Imputed Using The Minimum Wage Of Parent 1's Residence State. ");
  EXPECT_EQ(PartyIncome.ImputeNotes[1], "");
  Form13& income = Forms::Get<Form13>();
  if (Control* monthly = income.Find("Monthly")) {
    EXPECT_TRUE(monthly->Checked());
  }
  if (Control* label = income.Find("ImputeLabel")) {
    EXPECT_TRUE(label->Visible());
  }
  if (Control* wage = income.Find("ClaimEarned")) {
    EXPECT_EQ(wage->Text(), "$ 2,346.43");
  }

  // Column 2: the claimant is Parent 2.
  SetParentColumn2(true);
  Impute("Claimant", [](Form11& f) { Choose(f, "WageImpute"); });
  EXPECT_EQ(PartyIncome.ImputeNotes[2],
            "Parent 2's Income Has Been Imputed Using The Minimum Wage Of Parent 2's Residence State. ");
}

TEST_F(ImputeWindowTest, MedianImputesTheShownWholeDollarGross) {
  QString net, gross;
  Impute("Other Party", [&](Form11& f) {
    Choose(f, "MedianImpute");
    EXPECT_EQ(f.C("NetMedian").Text(), "$2,088");  // "Male", "15-24"
    f.C("Option2").SetValue(1);
    f.C("AgeCombo").SetListIndex(4);
    net = f.C("NetMedian").Text();
    gross = f.C("GrossMedian").Text();
  });
  EXPECT_EQ(net, "$3,288");
  float target = 3288, yearly = 0;
  GrossUpNetIncome(target, yearly);
  EXPECT_EQ(gross, Format(double(yearly) / 12, "$###,##0"));
  EXPECT_EQ(PartyIncome.OtherEarnedIncome, AmountValue(gross).value());
  EXPECT_EQ(PartyIncome.OtherImputed, "Imputed");
  EXPECT_EQ(PartyIncome.ImputeNotes[1],
            "Other Party's Income Has Been Imputed Using The Federal Approximate Median Net Monthly Income Table. ");
  EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed");
}

// A negative net is no amount: the gross of the net before it stays, and
// the close names the net's box rather than impute that gross (the written
// behaviour grossed a negative net up to $0).
TEST_F(ImputeWindowTest, AnAgeOutsideTheBandsKeepsTheNetAndANegativeNetGrossesToZero) {
  QString kept, keptGross, negativeGross, negativeNet;
  PartyIncome.ClaimEarnedIncome = 4000;
  EXPECT_FALSE(Impute("Claimant", [&](Form11& f) {
    Choose(f, "MedianImpute");
    f.C("NetMedian").SetText("$2,000");
    f.C("AgeCombo").SetText("99");
    f.AgeCombo_Click();
    kept = f.C("NetMedian").Text();
    keptGross = f.C("GrossMedian").Text();
    f.C("NetMedian").SetText("-500");
    f.AgeCombo_Click();
    negativeGross = f.C("GrossMedian").Text();
    negativeNet = f.C("NetMedian").Text();
  }));
  EXPECT_EQ(kept, "$2,000");
  float target = 2000, yearly = 0;
  GrossUpNetIncome(target, yearly);
  EXPECT_EQ(keptGross, Format(double(yearly) / 12, "$###,##0"));
  EXPECT_EQ(negativeGross, keptGross);
  EXPECT_EQ(negativeNet, "-500");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_TRUE(messages[0].text.contains("Median Net Income/Mo. After Tax")) << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.contains("Holds \"-500\", Which Is Below Zero")) << messages[0].text.toStdString();
  EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed");
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 4000);
}

TEST_F(ImputeWindowTest, HistoryMarksImputedWithTheParentWording) {
  SetParentColumn2(true);
  PartyIncome.OtherEarnedIncome = 3000;
  Impute("Other Party", [](Form11& f) { Choose(f, "HistoryImpute"); });
  EXPECT_EQ(PartyIncome.OtherEarnedIncome, 0);
  EXPECT_EQ(PartyIncome.OtherImputed, "Imputed");
  EXPECT_EQ(PartyIncome.ImputeNotes[1],
            "Other Party's Income Has Been Imputed Using The Other Party's Record Of Historical Earnings. ");
  EXPECT_EQ(PartyIncome.ImputeNotes[3],
            "Parent 1's Income Has Been Imputed Using Parent 1's Record Of Historical Earnings.");
  if (Control* label = Forms::Get<Form14>().Find("ImputeLabel")) {
    EXPECT_TRUE(label->Visible());
  }
}

TEST_F(ImputeWindowTest, ClosingWithoutAChoiceChangesNothing) {
  // A typed wage survives opening and closing the window.
  PartyIncome.ClaimEarnedIncome = 4000;
  Impute("Claimant", [](Form11&) {});
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 4000);
  EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed");

  // So does an imputation, with its sentences.
  Impute("Claimant", [](Form11& f) { Choose(f, "WageImpute"); });
  const float imputed = PartyIncome.ClaimEarnedIncome;
  Impute("Claimant", [](Form11&) {});
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, imputed);
  EXPECT_EQ(PartyIncome.ClaimImputed, "Imputed");
  EXPECT_EQ(PartyIncome.ImputeNotes[0], kClaimantMinimumWage);
  EXPECT_FALSE(PartyIncome.ImputeNotes[2].empty());
}

TEST_F(ImputeWindowTest, DoNotImputeRemovesAnImputationAndBothSentences) {
  Impute("Claimant", [](Form11& f) { Choose(f, "WageImpute"); });
  PartyIncome.ImputeNotes[1] = "other party's sentence";
  Impute("Claimant", [](Form11& f) {
    Choose(f, "MedianImpute");
    Choose(f, "DoNotImpute");
  });
  EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed");
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 0);
  EXPECT_EQ(PartyIncome.ImputeNotes[0], "");
  EXPECT_EQ(PartyIncome.ImputeNotes[2], "");
  EXPECT_EQ(PartyIncome.ImputeNotes[1], "other party's sentence");
  if (Control* label = Forms::Get<Form13>().Find("ImputeLabel")) {
    EXPECT_FALSE(label->Visible());
  }

  // Removing a history imputation keeps the earnings typed since.
  Impute("Claimant", [](Form11& f) { Choose(f, "HistoryImpute"); });
  PartyIncome.ClaimEarnedIncome = 3500;
  Impute("Claimant", [](Form11& f) { Choose(f, "DoNotImpute"); });
  EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed");
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 3500);
  EXPECT_EQ(PartyIncome.ImputeNotes[2], "");

  // Choosing it for a party that is not imputed leaves the typed wage.
  Impute("Claimant", [](Form11& f) { Choose(f, "DoNotImpute"); });
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 3500);
}

TEST_F(ImputeWindowTest, AnAmountThatIsNotANumberIsRefused) {
  PartyIncome.ClaimEarnedIncome = 4000;
  EXPECT_FALSE(Impute("Claimant", [](Form11& f) {
    Choose(f, "WageImpute");
    f.C("Hourly").SetText("twelve");
  }));
  // A rate that is no number is named by its box; the window's own words
  // ask for a rate that is missing.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_EQ(messages[0].text, "The \"Minimum Hourly Wage Rate\" Box Of The \"IMPUTE CLAIMANT'S INCOME\" "
                              "Window Holds \"twelve\", Which Is No Number. Please ReEnter It.");
  EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed");
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 4000);

  messages.clear();
  EXPECT_FALSE(Impute("Other Party", [](Form11& f) {
    Choose(f, "MedianImpute");
    f.C("GrossMedian").SetText("$");
  }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Please ReEnter The Median Gross Income/Mo.");
  EXPECT_EQ(PartyIncome.OtherImputed, "Not Imputed");

  // A hand-typed rate that is a number is what gets imputed.
  messages.clear();
  EXPECT_TRUE(Impute("Claimant", [](Form11& f) {
    Choose(f, "WageImpute");
    f.C("Hourly").SetText("$ 10");
  }));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, static_cast<float>(10.0 * 365 / 84 * 40));
}

TEST_F(ImputeWindowTest, AnyTextInTheAmountBoxesIsReadOrRefusedNeverInfinite) {
  // Whether the rate is imputed: only what plainly is an amount of zero or
  // more; an empty box is asked for, everything else named by its box.
  const struct {
    const char* text;
    bool takes;
  } texts[] = {{"", false},      {"$", false},       {"abc", false},    {"-5", false},    {"1e39", false},
               {"-1e39", false}, {"1e400", false},   {"nan", false},    {"inf", false},   {"&H10", false},
               {"1.2.3", false}, {"$ 9.5", true},    {"0", true},       {"'", false},     {"99999999999999999999", false},
               {"1e307", false}, {"-1e307", false},  {" 7. ", true},    {"1,000", true},  {"12o", false}};
  for (const auto& [t, takes] : texts) {
    const QString text = QString::fromLatin1(t);
    QString moMin, gross;
    messages.clear();
    PartyIncome = PartyIncomeBlock{};
    PartyIncome.ClaimEarnedIncome = 4000;
    // A hand-typed rate, and a net looked up under an age of no band.
    const bool closed = Impute("Claimant", [&](Form11& f) {
      Choose(f, "WageImpute");
      f.C("Hourly").SetText(text);
      f.C("WageCombo").SetText("Nowhere");
      f.WageCombo_Click();
      moMin = f.C("MoMin").Text();
      f.C("NetMedian").SetText(text);
      f.C("AgeCombo").SetText("99");
      f.AgeCombo_Click();
      gross = f.C("GrossMedian").Text();
    });
    EXPECT_TRUE(AmountValue(moMin).has_value()) << t << " " << moMin.toStdString();
    EXPECT_TRUE(AmountValue(gross).has_value()) << t << " " << gross.toStdString();
    EXPECT_TRUE(std::isfinite(PartyIncome.ClaimEarnedIncome)) << t;
    EXPECT_EQ(closed, takes) << t;
    if (takes) {
      EXPECT_EQ(PartyIncome.ClaimImputed, "Imputed") << t;
      EXPECT_TRUE(messages.empty()) << t;
    } else {
      // Refused with a message: the typed wage and the state stay.
      EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed") << t;
      EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 4000) << t;
      EXPECT_EQ(messages.size(), 1u) << t;
    }
  }
}

TEST_F(ImputeWindowTest, AnUnknownPartyChangesNothing) {
  PartyIncome.ClaimEarnedIncome = 10;
  QTimer::singleShot(0, [] {
    Form11& f = Forms::Get<Form11>();
    PartyIncome.ImputeParty = "Nobody";
    f.C("WageImpute").SetValue(1);
    f.close();
  });
  OpenImputeWindow("Claimant");
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 10);
  EXPECT_EQ(PartyIncome.ClaimImputed, "Not Imputed");
}

}  // namespace

namespace {

// Fault mended: an income window in yearly figures came back from Impute
// Income in monthly figures, a correction in progress converted with it
// ("$ 24,000.1" became "$ 2,000.01", and the "5" typed next "$ 2,000.015",
// refused), so a user typing on in yearly figures typed them twelve times
// too large. A window's period is changed only by the user. A case worked
// by hand in yearly figures, Impute Income opened midway by its menu and
// closed by its close box: the window comes back yearly with the
// correction as left, and "5" makes $24,000.15; interest of $1,200 a year
// is typed on; then a minimum wage imputation (Washington, $13.50 an hour
// of a 40-hour week: 13.50 x 40 x 365 / 84 = $2,346.43 a month, $28,157.14
// a year) comes in yearly figures too. Closed, the window hands over
// $28,157.14 + $1,200.00 = $29,357.14 a year, $2,446 a month on the
// express window.
TEST_F(ImputeWindowTest, AWindowInYearlyFiguresStaysYearlyWithItsCorrectionAcrossImputeIncome) {
  LayoutStartupForms();
  Form13& income = Forms::Get<Form13>();
  income.Show();
  QApplication::setActiveWindow(&income);
  QCoreApplication::processEvents();
  income.C(QStringLiteral("Yearly")).action()->trigger();  // the Entry Time Period menu
  ASSERT_TRUE(income.C(QStringLiteral("Yearly")).Checked());
  Control& wages = income.C(QStringLiteral("ClaimEarned"));
  auto* edit = qobject_cast<QLineEdit*>(wages.widget());
  ASSERT_TRUE(edit);
  wages.SetFocus();
  QCoreApplication::processEvents();
  QTest::keyClicks(edit, QStringLiteral("24000.10"));
  QTest::keyClick(edit, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_EQ(wages.Text(), QStringLiteral("$ 24,000.10"));
  // A click at the end of the figure, and Backspace: a correction in progress.
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
  QCoreApplication::processEvents();
  ASSERT_TRUE(edit->hasFocus());
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClick(edit, Qt::Key_Backspace);
  ASSERT_EQ(wages.Text(), QStringLiteral("$ 24,000.1"));

  // Impute Income by its menu, closed by its close box as it opened.
  QStringList shown;
  QTimer::singleShot(0, [&shown] {
    if (auto* impute = qobject_cast<Form*>(QApplication::activeModalWidget())) {
      shown << impute->Name();
      QApplication::setActiveWindow(impute);
      impute->close();
    }
  });
  QMenuBar* bar = income.menuBar();
  QAction* impute = income.C(QStringLiteral("Impute")).action();
  ASSERT_TRUE(bar && impute);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(impute).center());
  EXPECT_EQ(shown, QStringList{QStringLiteral("Form11")});
  QApplication::setActiveWindow(&income);  // as the window manager gives it back
  QCoreApplication::processEvents();
  EXPECT_TRUE(income.C(QStringLiteral("Yearly")).Checked());
  EXPECT_EQ(income.C(QStringLiteral("TimeLabel")).Caption(), QStringLiteral("YEARLY"));
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(wages.Text(), QStringLiteral("$ 24,000.1"));
  EXPECT_EQ(edit->cursorPosition(), 10);
  messages.clear();
  QTest::keyClicks(edit, QStringLiteral("5"));
  QTest::keyClick(edit, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(wages.Text(), QStringLiteral("$ 24,000.15"));
  Control& interest = income.C(QStringLiteral("ClaimST"));
  interest.SetFocus();
  QCoreApplication::processEvents();
  QTest::keyClicks(interest.widget(), QStringLiteral("1200"));
  QTest::keyClick(interest.widget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(income.C(QStringLiteral("ClaimTotal")).Text(), QStringLiteral("$ 25,200.15"));

  // The minimum wage imputed comes in the window's yearly figures.
  Impute("Claimant", [](Form11& f) { Choose(f, "WageImpute"); });
  QApplication::setActiveWindow(&income);
  QCoreApplication::processEvents();
  EXPECT_TRUE(income.C(QStringLiteral("Yearly")).Checked());
  EXPECT_EQ(wages.Text(), QStringLiteral("$ 28,157.14"));
  EXPECT_EQ(income.C(QStringLiteral("ClaimTotal")).Text(), QStringLiteral("$ 29,357.14"));
  income.ExitOut_Click();
  EXPECT_FALSE(income.isVisible());
  EXPECT_DOUBLE_EQ(PartyIncome.ClaimEarnedIncome, 28157.14);
  EXPECT_DOUBLE_EQ(PartyIncome.ClaimGrossIncome, 29357.14);
  EXPECT_EQ(Forms::Get<Form1>().C(QStringLiteral("ClaimGrossInc")).Text(), QStringLiteral("$ 2,446"));
}

}  // namespace
