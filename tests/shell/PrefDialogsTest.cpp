// The preparer dialog (filled from the settings, saved on every close) and the
// monitor adjustment dialog (bounds of the entry, reset, and a start-up with
// the smallest factors it lets through).
#include <QTest>

#include "WindowTest.h"
#include "shell/Display.h"
#include "shell/PrefDialogs.h"
#include "shell/Startup.h"

namespace {

class PreparerTest : public WindowTest {
 protected:
  QString Pref(const char* key) { return Get("Paxwold_Wa", key); }
  void StorePreparer(const char* name, const char* office, const char* n, const char* o, const char* d) {
    Set("Paxwold_Wa", "PreparerName", name);
    Set("Paxwold_Wa", "PreparerOffice", office);
    Set("Paxwold_Wa", "NameCheck", n);
    Set("Paxwold_Wa", "OfficeCheck", o);
    Set("Paxwold_Wa", "DateCheck", d);
  }
};

TEST_F(PreparerTest, AFirstOpeningShowsEmptyBoxesAllCheckedAndClosingStoresThat) {
  OpenPreparerDialog();
  FormNameOffice& f = Forms::Get<FormNameOffice>();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.IsShownModal());
  EXPECT_EQ(f.C("PreparerName").Text(), "");
  EXPECT_EQ(f.C("PreparerOffice").Text(), "");
  for (const char* c : {"PrintNameCheck", "PrintOfficeCheck", "PrintDateCheck"}) EXPECT_EQ(f.C(c).Value(), 1) << c;
  f.close();
  EXPECT_FALSE(Forms::Loaded<FormNameOffice>());
  EXPECT_EQ(Pref("PreparerName"), "");
  EXPECT_EQ(Pref("PreparerOffice"), "");
  EXPECT_EQ(Pref("NameCheck"), "Yes");
  EXPECT_EQ(Pref("OfficeCheck"), "Yes");
  EXPECT_EQ(Pref("DateCheck"), "Yes");
}

// Fault mended: the dialog opened in the office box, so the Shift+Tab that
// should reach the name landed on "Show Date On Printed Reports", and a name
// typed there with a space cleared it.
TEST_F(PreparerTest, TheDialogOpensOnTheNameAndTabGoesDownTheBoxes) {
  OpenPreparerDialog();
  FormNameOffice& f = Forms::Get<FormNameOffice>();
  EXPECT_EQ(f.focusWidget(), f.C("PreparerName").widget());
  QTest::keyClicks(f.focusWidget(), "Jo Smith");
  EXPECT_EQ(f.C("PreparerName").Text(), "Jo Smith");
  const char* const order[] = {"PreparerOffice", "PrintNameCheck", "PrintOfficeCheck", "PrintDateCheck",
                               "PreparerName"};
  for (const char* next : order) {
    QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.focusWidget(), f.C(next).widget()) << next;
  }
  for (const char* c : {"PrintNameCheck", "PrintOfficeCheck", "PrintDateCheck"}) EXPECT_EQ(f.C(c).Value(), 1) << c;
  f.close();
}

TEST_F(PreparerTest, OnlyTheExactNoClearsACheckBox) {
  struct Case { const char* stored; int shown; };
  const Case cases[] = {{"No", 0}, {"no", 1}, {"NO", 1}, {" No", 1}, {"No ", 1}, {"", 1}, {"Yes", 1}, {"abc", 1}};
  for (const Case& c : cases) {
    Forms::Reset();
    StorePreparer("", "", c.stored, c.stored, c.stored);
    OpenPreparerDialog();
    FormNameOffice& f = Forms::Get<FormNameOffice>();
    for (const char* box : {"PrintNameCheck", "PrintOfficeCheck", "PrintDateCheck"})
      EXPECT_EQ(f.C(box).Value(), c.shown) << '"' << c.stored << "\" " << box;
    f.close();
    // What was shown is what is saved: anything but the exact "No" comes back as "Yes".
    EXPECT_EQ(Pref("NameCheck"), c.shown ? "Yes" : "No") << c.stored;
  }
}

TEST_F(PreparerTest, ClosingSavesTextsAsTheyStandAndEachClearedBoxAsNo) {
  StorePreparer("Old Name", "Old Office", "Yes", "Yes", "Yes");
  OpenPreparerDialog();
  FormNameOffice& f = Forms::Get<FormNameOffice>();
  EXPECT_EQ(f.C("PreparerName").Text(), "Old Name");
  EXPECT_EQ(f.C("PreparerOffice").Text(), "Old Office");
  f.C("PreparerName").SetText("  Jo Smith  ");
  f.C("PreparerOffice").SetText("");
  f.C("PrintNameCheck").SetValue(0);
  f.C("PrintOfficeCheck").SetValue(0);
  f.C("PrintDateCheck").SetValue(0);
  // Nothing is written while the dialog stays open.
  EXPECT_EQ(Pref("PreparerName"), "Old Name");
  ASSERT_TRUE(Forms::UnloadForm(&f));  // as the quit sequence unloads it
  EXPECT_EQ(Pref("PreparerName"), "  Jo Smith  ");
  EXPECT_EQ(Pref("PreparerOffice"), "");
  EXPECT_EQ(Pref("NameCheck"), "No");
  EXPECT_EQ(Pref("OfficeCheck"), "No");
  EXPECT_EQ(Pref("DateCheck"), "No");
}

TEST_F(PreparerTest, ClosingSavesEvenWhenNothingWasChanged) {
  StorePreparer("A", "B", "No", "Yes", "No");
  OpenPreparerDialog();
  // Someone else changes the settings behind the open dialog.
  StorePreparer("X", "Y", "Yes", "No", "Yes");
  Forms::Get<FormNameOffice>().close();
  EXPECT_EQ(Pref("PreparerName"), "A");
  EXPECT_EQ(Pref("PreparerOffice"), "B");
  EXPECT_EQ(Pref("NameCheck"), "No");
  EXPECT_EQ(Pref("OfficeCheck"), "Yes");
  EXPECT_EQ(Pref("DateCheck"), "No");
}

TEST_F(PreparerTest, ATypedDoubleQuoteBecomesAnApostropheInBothBoxes) {
  OpenPreparerDialog();
  FormNameOffice& f = Forms::Get<FormNameOffice>();
  QTest::keyClicks(f.C("PreparerName").widget(), "Jo \"JJ\" Smith");
  QTest::keyClicks(f.C("PreparerOffice").widget(), "\"Law\" Office");
  EXPECT_EQ(f.C("PreparerName").Text(), "Jo 'JJ' Smith");
  EXPECT_EQ(f.C("PreparerOffice").Text(), "'Law' Office");
  f.close();
  EXPECT_EQ(Pref("PreparerName"), "Jo 'JJ' Smith");
  EXPECT_EQ(Pref("PreparerOffice"), "'Law' Office");
}

TEST_F(PreparerTest, OpeningAgainWhileOpenRefillsButDoesNotFitTwice) {
  SetScreenOverride(ScreenOf(1024, 768, 15));
  OpenPreparerDialog();
  FormNameOffice& f = Forms::Get<FormNameOffice>();
  const float width = f.Width();
  EXPECT_FLOAT_EQ(width, 9135 * 1.28f);
  f.C("PreparerName").SetText("typed");
  OpenPreparerDialog();
  EXPECT_FLOAT_EQ(Forms::Get<FormNameOffice>().Width(), width);
  EXPECT_EQ(Forms::Get<FormNameOffice>().C("PreparerName").Text(), "");
}

class ScalingDialogTest : public WindowTest {};

TEST_F(ScalingDialogTest, ApplyKeepsTheEntryBetweenHalfAndOneAndShowsWhatWasSaved) {
  struct Case { const char* typed; const char* saved; };
  const Case cases[] = {{"0.49", "1"},     {"0.5", "0.5"},  {"1", "1"},      {"1.01", "1"},
                        {"0.75abc", "0.75"}, {".75", "0.75"}, {"0.8x", "0.8"}, {"abc", "1"},
                        {"", "1"},         {"-0.7", "1"},   {"1e3", "1"},    {"0.64", "0.64"}};
  FormScaling& f = Forms::Get<FormScaling>();
  for (const Case& c : cases) {
    f.C("Adjustment").SetText(c.typed);
    f.ApplyScaling_Click();
    EXPECT_EQ(f.C("Adjustment").Text(), c.saved) << c.typed;
    EXPECT_EQ(Get("Paxwold_Wa", "MonAdj"), c.saved) << c.typed;
  }
  EXPECT_TRUE(Forms::Loaded<FormScaling>());  // the window stays open
  EXPECT_TRUE(messages.empty());
}

TEST_F(ScalingDialogTest, ResetSavesOneWhateverTheBoxHoldsAndTheDialogOpensWithOne) {
  Set("Paxwold_Wa", "MonAdj", "0.75");
  FormScaling& f = Forms::Get<FormScaling>();
  EXPECT_EQ(f.C("Adjustment").Text(), "1");  // not filled from the setting
  f.C("Adjustment").SetText("0.6");
  f.ReSetScaling_Click();
  EXPECT_EQ(Get("Paxwold_Wa", "MonAdj"), "1");
  EXPECT_EQ(f.C("Adjustment").Text(), "1");
}

// The smallest adjustments the dialog lets through give a width factor of
// exactly 0.64 on the design screen, the factor of the 640 by 480 large-font
// screen. Start-up must still run: only the screen itself is refused.
TEST_F(ScalingDialogTest, AStoredAdjustmentOf064DoesNotEndTheProgramAtTheNextStart) {
  FormScaling& f = Forms::Get<FormScaling>();
  f.C("Adjustment").SetText("0.64");
  f.ApplyScaling_Click();
  ASSERT_EQ(Get("Paxwold_Wa", "MonAdj"), "0.64");
  Forms::Reset();

  const int pause = StartupPaintPauseMs;
  StartupPaintPauseMs = 0;
  SetScreenOverride(ScreenOf(800, 600, 15));
  const bool started = Main();
  StartupPaintPauseMs = pause;

  EXPECT_TRUE(started);
  EXPECT_FALSE(programEnded);
  EXPECT_DOUBLE_EQ(ScaleX, 0.64);  // the adjustment itself still applies
  for (const ShownMessage& m : messages) EXPECT_FALSE(m.text.contains("640 X 480")) << qPrintable(m.text);
}

}  // namespace
