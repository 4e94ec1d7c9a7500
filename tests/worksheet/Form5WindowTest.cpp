// The child support results window: its layout and menus, the switches that
// rerun the computation, the what-if net incomes, the calculation defaults,
// and leaving the window.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/Convert.h"
#include "platform/Printer.h"
#include "shell/PrefDialogs.h"
#include "shell/Display.h"
#include "shell/HelpWindows.h"
#include "tax/Form10.h"
#include "worksheet/Form9.h"
#include "worksheet/ResultsFixture.h"

namespace {

// Fixture for the tests below. They work the window by control name through R(), then read the
// painted text of the picture boxes, the shared globals (CSResults, NetOverrideState,
// ApplyLimitsFlag) and the messages and dialogs the fixture has recorded. Dialog and yes/no
// answers have to be set before the click that asks for them.
class Form5WindowTest : public ResultsFixture {
 protected:
  // A custodial claimant earning 4000 a month and an other party earning
  // 1500, whose net income leaves no room above the self-support reserve: a
  // limitation exists, no deviation does.
  void RequestLimitedCase() {
    // The ASSERT lines end only this helper when they fail, not the test that called it, so a
    // failure here is usually followed by further ones in the caller. Read the first failure
    // first.
    EnterCase("4000", "1500");
    Request();
    ASSERT_TRUE(messages.empty());
    ASSERT_TRUE(Forms::Loaded<Form5>());
  }
  // The transfer sentence is found by position, not by its text: it has to stay the first line
  // painted in Picture3.
  static QString Transfer() { return Lines("Picture3").at(0); }
  void Click(const char* name) { R(name).RunClick(); }
};

// --- Layout ----------------------------------------------------------------------------------------

TEST_F(Form5WindowTest, LayoutAsDesigned) {
  // No case is requested here, so the values read are those of the design, before any computation
  // has changed captions or colours.
  Form5& f = Results();
  EXPECT_EQ(f.Caption(), "Child Support");
  EXPECT_FLOAT_EQ(f.Width(), 11925);
  EXPECT_FLOAT_EQ(f.Height(), 8040);
  EXPECT_TRUE(f.KeyPreview);
  EXPECT_EQ(f.Font().name, "Tahoma");

  // A null container means the control sits directly on the form's client area. A null caption
  // means the caption is not checked, which suits pictures and entry boxes.
  struct Row { const char* name; const char* container; float left, top, width, height; const char* caption; };
  const Row rows[] = {
      {"Frame1", nullptr, 135, 60, 4095, 4935, "Claimant"},
      {"Picture5", "Frame1", 240, 270, 3645, 4170, nullptr},
      {"ResetClaimant", "Frame1", 120, 4440, 945, 450, "Reset Income"},
      {"ChangeClaimant", "Frame1", 1155, 4440, 1065, 450, "Adjust Income"},
      {"Label1", "Frame1", 2240, 4485, 690, 390, "New Net Per Month"},
      {"NewClaimNet", "Frame1", 2935, 4530, 1120, 345, nullptr},
      {"ClaimCreditButton", "Frame1", 2550, 0, 1545, 285, "Show Tax Credits"},
      {"Frame2", nullptr, 4290, 60, 4095, 4935, "Other Party"},
      {"Picture6", "Frame2", 240, 270, 3645, 4170, nullptr},
      {"ResetOther", "Frame2", 120, 4440, 945, 450, "Reset Income"},
      {"ChangeOther", "Frame2", 1155, 4440, 1065, 450, "Adjust Income"},
      {"Label2", "Frame2", 2240, 4485, 690, 390, "New Net Per Month"},
      {"NewOtherNet", "Frame2", 2935, 4530, 1120, 340, nullptr},
      {"OtherCreditsButton", "Frame2", 2550, 0, 1545, 285, "Show Tax Credits"},
      {"Frame9", nullptr, 8445, 60, 3375, 735, "Case Name"},
      {"ClaimantName", "Frame9", 125, 260, 3135, 360, nullptr},
      {"Frame6", nullptr, 8445, 840, 3375, 3525, "Case Data"},
      {"Picture7", "Frame6", 125, 210, 3135, 3225, nullptr},
      {"ReturnToDataCommand", "Frame6", 120, 3060, 3135, 420, "Return To Data Entry Screen"},
      {"TradeMark", "Frame6", 120, 3060, 3150, 468, nullptr},
      {"lblProductName", "TradeMark", 960, 30, 1260, 210, "Paxwold 2020"},
      {"Frame7", nullptr, 8445, 4440, 3375, 2225, "Basic Support Obligation"},
      {"Picture2", "Frame7", 120, 270, 3135, 1905, nullptr},
      {"ButtonPlus1", "Picture2", 330, 1530, 2415, 375, "Show/Hide Tier"},
      {"Frame5", nullptr, 120, 5070, 8265, 1590, "Standard Support Calculation"},
      {"Picture1", "Frame5", 90, 270, 3990, 1260, nullptr},
      {"Picture4", "Frame5", 4185, 270, 3990, 1290, nullptr},
      {"Picture8", "Frame5", 90, 240, 8085, 1275, nullptr},
      {"Frame10", nullptr, 120, 6720, 11715, 1170, "Presumptive Transfer And Limitation Adjustments"},
      {"Picture3", "Frame10", 90, 240, 11565, 855, nullptr},
      {"ApplyLimits", "Frame10", 10095, 255, 1575, 375, "Show Limits"},
      {"ApplyDev", "Frame10", 10095, 675, 1575, 375, "Show Deviation"},
  };
  // One pass checks position, size, caption and parent of each row, then the rules that hold for a
  // whole kind of control. A new row therefore has to meet its kind's font and colour rules as
  // well.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Control& c = R(r.name);
    EXPECT_FLOAT_EQ(c.Left(), r.left);
    EXPECT_FLOAT_EQ(c.Top(), r.top);
    EXPECT_FLOAT_EQ(c.Width(), r.width);
    EXPECT_FLOAT_EQ(c.Height(), r.height);
    if (r.caption) {
      EXPECT_EQ(c.Caption(), QString::fromLatin1(r.caption));
    }
    // Children of a container hang on the widget ChildParent() gives, and the check compares with
    // that one. Left and top are relative to the container, which is why the same figures recur in
    // Frame1 and Frame2.
    QWidget* parent = r.container ? R(r.container).ChildParent() : f.client();
    EXPECT_EQ(c.widget()->parentWidget(), parent);
    if (c.kind() == CtlKind::Picture) {
      EXPECT_EQ(c.BackColor(), 0xFFFFFFu);
      EXPECT_EQ(c.ForeColor(), 0u);
      EXPECT_TRUE(c.Font().bold);
      EXPECT_EQ(c.Font().size, 8.25);
    }
    // TradeMark is left out because the heading font of the other frames, 9.75 and bold, is not
    // asked of it.
    if (c.kind() == CtlKind::Frame && QLatin1String(r.name) != QLatin1String("TradeMark")) {
      EXPECT_EQ(c.Font().size, 9.75);
      EXPECT_TRUE(c.Font().bold);
    }
    if (c.kind() == CtlKind::Button) {
      EXPECT_EQ(c.Tag(), "1000");
      // The rule goes by the name: the two buttons with "Credit" in it, ClaimCreditButton and
      // OtherCreditsButton, must be plain, and the other buttons bold. A new button with that word
      // in its name would be expected plain too.
      EXPECT_EQ(c.Font().bold, !QString::fromLatin1(r.name).contains(QLatin1String("Credit")));
    }
  }
  // Hidden at design: the tier view and the screen-image trade mark.
  EXPECT_FALSE(R("Picture8").Visible());
  EXPECT_FALSE(R("TradeMark").Visible());
  EXPECT_TRUE(R("ClaimantName").Font().bold);
  EXPECT_FALSE(R("Label1").Font().bold);
  EXPECT_EQ(R("lblProductName").Font().name, "Arial");
  EXPECT_TRUE(R("lblProductName").Font().italic);
}

TEST_F(Form5WindowTest, MenuBarReadsAsDesigned) {
  // Each menu as its caption and its items, submenus indented by ">".
  std::vector<QString> seen;
  // A std::function rather than auto, because the lambda calls itself for submenus and needs a
  // name it can capture by reference.
  std::function<void(QMenu*, const QString&)> walk = [&](QMenu* m, const QString& indent) {
    for (QAction* a : m->actions()) {
      // A separator becomes "-" and a checked item gets " [x]", so the comparison at the end also
      // pins the grouping and the default choice.
      if (a->isSeparator()) seen.push_back(indent + "-");
      else seen.push_back(indent + a->text() + (a->isChecked() ? " [x]" : ""));
      // A submenu's items follow straight after the item that opens it, one ">" deeper: ">
      // Extrapolation Defaults" comes first, then its ">>" lines.
      if (a->menu()) walk(a->menu(), indent + ">");
    }
  };
  for (QAction* top : Results().menuBar()->actions()) {
    // Only the menu bar's own captions lose the mark. An access key added to an item further down
    // would show up as a difference.
    seen.push_back(top->text().remove(QLatin1Char('&')));  // without the access key's mark
    if (top->menu()) walk(top->menu(), ">");
  }
  const std::vector<QString> expected = {
      "     File", ">Quit Program",
      "     Print", ">Print Screen Image", ">-", ">Print/Preview A Child Support Report Or Save As PDF", ">-",
      ">Printer Setup",
      "     Preparer Defaults", ">Change Preparer's Name And Office", ">-",
      ">Change Default Folder Location For Saved Data",
      "Calculation Defaults", "> Extrapolation Defaults", ">>Don't Extrapolate For Combined Net  > $12000 [x]", ">>-",
      ">>Extapolate With A Linear Regression Using Data Points Between 11K and 12K Combined Net", ">>-",
      ">>Extapolate With A Linear Regression Using Data Points Between 9K and 12K Combined Net", ">-",
      ">Self-Support Reserve Default", ">>Change Self-Support Reserve",
      "     Tools", ">Defined Benefit Calculator", ">-", ">Financial Calculator", ">-", ">72(t) Withdrawal Calculator",
      ">-", ">Overnight Count Estimator",
      "     Bonus Calculator", ">Run A Bonus Calculation",
      "     Dependency/Overnight Flip Calculator", ">Run A Dependency/Overnight Flip Calculation",
  };
  // Comparing the whole list catches a missing, extra or moved item. Spaces count: the five before
  // "File" and the one in "> Extrapolation Defaults" belong to the captions.
  EXPECT_EQ(seen, expected);
}

TEST_F(Form5WindowTest, ScreenImageColoursTurnWhiteAndBack) {
  Form5& f = Results();
  f.MakeForm5White();
  for (const char* n : {"Frame1", "Frame2", "Frame5", "Frame6", "Frame7", "Frame9", "Label1", "Label2", "Frame10"})
    EXPECT_EQ(R(n).BackColor(), 0xFFFFFFu) << n;
  // Set before the call so that the colour expected afterwards is known, whatever an earlier test
  // or the user's settings left in the global.
  ScreenBackColor = QvBackColor;
  f.MakeForm5Grey();
  for (const char* n : {"Frame1", "Frame2", "Frame5", "Frame6", "Frame7", "Frame9", "Label1", "Label2", "Frame10"})
    EXPECT_EQ(R(n).BackColor(), QvBackColor) << n;
}

// --- Switches --------------------------------------------------------------------------------------

TEST_F(Form5WindowTest, LimitationSwitchRerunsAndRelabels) {
  RequestLimitedCase();
  // The reference stays good across the clicks because the window is relabelled, not rebuilt, by a
  // recalculation.
  Control& button = R("ApplyLimits");
  EXPECT_EQ(button.Caption(), "Show Limits");
  EXPECT_TRUE(button.Enabled());
  EXPECT_TRUE(button.Font().bold);
  EXPECT_EQ(Transfer(), "Child Support Is $385 Per Month. Paid By Other Parent. ");

  // The first press turns the limitation on and reruns the case: $385 falls to $100, which fits
  // the minimum of $50 a child for two children.
  Click("ApplyLimits");
  EXPECT_EQ(ApplyLimitsFlag, 1);
  EXPECT_EQ(CSResults.ResultLimited, 1);
  EXPECT_EQ(button.Caption(), "Hide Limits");
  EXPECT_TRUE(button.Font().bold);
  EXPECT_EQ(Transfer(), "Child Support Is $100 Per Month. Paid By Other Parent. ");
  EXPECT_EQ(Lines("Picture4").back(), " Basic Support Shown Is The Limitation ");
  EXPECT_EQ(LineOf("Picture1", " Basic Support Shown"), "<none>");
  EXPECT_EQ(LineOf("Picture3", "Other Parent's Basic Obligation"),
            "Other Parent's Basic Obligation Gives Net Income Below The Self-Support Reserve. Minimum Is $50/Child.");

  // The second press has to undo everything the first one did: flag, result, caption, amount and
  // the note in Picture4.
  Click("ApplyLimits");
  EXPECT_EQ(ApplyLimitsFlag, 0);
  EXPECT_EQ(CSResults.ResultLimited, 0);
  EXPECT_EQ(button.Caption(), "Show Limits");
  EXPECT_TRUE(button.Font().bold);
  EXPECT_EQ(Transfer(), "Child Support Is $385 Per Month. Paid By Other Parent. ");
  EXPECT_EQ(LineOf("Picture4", " Basic Support Shown"), "<none>");
}

TEST_F(Form5WindowTest, DeviationSwitchWithoutSecondFamilies) {
  RequestLimitedCase();
  Control& button = R("ApplyDev");
  EXPECT_EQ(button.Caption(), "No 2nd Families");
  EXPECT_FALSE(button.Enabled());
  EXPECT_FALSE(button.Font().bold);
  // Its caption offers nothing: no recalculation.
  CSResults.ChildSupportAmount = -1;
  // The -1 put into the amount is a marker. A recalculation would overwrite it, as the 385 after
  // the later press shows, so finding it unchanged proves that none ran.
  Click("ApplyDev");
  EXPECT_EQ(ApplyDevFlag, 0);
  EXPECT_EQ(CSResults.ChildSupportAmount, -1.0f);

  // A caption left at "Show Deviation" while the flag is already on sets it
  // again and relabels the button after the recalculation.
  button.SetCaption(QStringLiteral("Show Deviation"));
  ApplyDevFlag = 1;
  Click("ApplyDev");
  EXPECT_EQ(ApplyDevFlag, 1);
  // The marker is gone, so this press did recalculate. The amount is the plain $385 again, since
  // without second families there is nothing to deviate for.
  EXPECT_EQ(CSResults.ChildSupportAmount, 385.0f);
  EXPECT_EQ(button.Caption(), "Hide Deviation");
  EXPECT_TRUE(button.Font().bold);
}

TEST_F(Form5WindowTest, TierViewSwitch) {
  RequestLimitedCase();
  // Fixes the figure that goes into the caption, so that the expected text does not hang on the
  // case's own expenses.
  CSResults.TierExpenseObligation[1] = 0;
  Click("ButtonPlus1");
  EXPECT_TRUE(R("Picture8").Visible());
  EXPECT_EQ(R("Frame5").Caption(), "Tier - Without Net Expense Obligation of $0");
  EXPECT_EQ(R("Frame5").ForeColor(), 255u);

  Click("ButtonPlus1");
  EXPECT_FALSE(R("Picture8").Visible());
  // Hiding the tier view does not bring back the design caption "Standard Support Calculation" but
  // sets this other one. The test of the fresh window further down relies on that difference.
  EXPECT_EQ(R("Frame5").Caption(), "Child Support Calculation");
  EXPECT_EQ(R("Frame5").ForeColor(), 0xC00001u);

  // The one-child entry is shown, whatever the number of children.
  CSResults.TierExpenseObligation[1] = 1234.5f;
  // A different figure in the next entry, so that reading the wrong index would show $99 in the
  // caption.
  CSResults.TierExpenseObligation[2] = 99;
  // Has to be stored before the tier view is hidden again: with "Sys" the frame's colour then
  // comes from the system's title bar instead of the fixed one expected above.
  Set("Quorvantel2020", "ScreenDefault", QStringLiteral("Sys"));
  Click("ButtonPlus1");
  // 1,234.5 is shown as $1,235: the half goes up, where rounding to the even neighbour would give
  // $1,234.
  EXPECT_EQ(R("Frame5").Caption(), "Tier - Without Net Expense Obligation of $1,235");
  Click("ButtonPlus1");
  EXPECT_EQ(R("Frame5").ForeColor(), SysColor::ActiveTitleBar);
}

// --- What-if net incomes ---------------------------------------------------------------------------

TEST_F(Form5WindowTest, WhatIfNetIncomesMoveTheStateAndTheResult) {
  RequestLimitedCase();
  // Both nets are noted before any adjustment. They are what the resets must bring back, and what
  // the manual adjustment is measured from.
  const float claimNet = CSResults.ClaimNetMonthly;  // 3752
  const float otherNet = CSResults.OtherNetMonthly;  // 1338

  // The box takes a dollar sign, grouping commas and cents. 3,700.5 has an exact float value, so
  // the plain comparison below is sound.
  R("NewClaimNet").SetText(QStringLiteral("$3,700.50"));
  Click("ChangeClaimant");
  EXPECT_TRUE(messages.empty());
  // NetOverrideState as these tests see it: 0 with the results window left, 1 with no adjusted
  // net, 2 for the claimant only, 3 for the other party only, 4 for both.
  EXPECT_EQ(NetOverrideState, 2);
  EXPECT_EQ(CSResults.ClaimNetMonthly, 3700.5f);
  EXPECT_EQ(CSResults.ClaimPreAdjNet, claimNet);
  EXPECT_EQ(R("NewClaimNet").Text(), "$3,700.50");  // the box keeps the text as typed
  // 3,700.50 less the computed 3,752 is -51.50, shown as -$52.
  EXPECT_EQ(LineOf("Picture5", " Manual Adj/Month"), " Manual Adj/Month|-$52");
  EXPECT_EQ(LineOf("Picture6", " Manual Adj/Month"), " Manual Adj/Month|-$0");
  EXPECT_EQ(LineOf("Picture7", " Manual Inc Adj"), " Manual Inc Adj = Claimant");

  // A second press with a changed box: the state stays, the new value counts.
  R("NewClaimNet").SetText(QStringLiteral("4000"));
  Click("ChangeClaimant");
  EXPECT_EQ(NetOverrideState, 2);
  // The adjustment is counted from the computed net, not from the last adjusted one: 4,000 - 3,752
  // = 248, where 4,000 - 3,700.50 would have given about 300.
  EXPECT_EQ(LineOf("Picture5", " Manual Adj/Month"), " Manual Adj/Month|$248");

  // Zero is a valid net income and must count as an adjustment, not as an empty box: the state
  // goes from 2 to 4.
  R("NewOtherNet").SetText(QStringLiteral("0"));
  Click("ChangeOther");
  EXPECT_EQ(NetOverrideState, 4);
  EXPECT_EQ(CSResults.OtherNetMonthly, 0.0f);
  EXPECT_EQ(LineOf("Picture7", " Manual Inc Adj"), " Manual Inc Adj = Both");

  // Editing or emptying a box of an overridden party changes nothing until
  // its "Adjust Income" accepts the new entry: a later recalculation keeps
  // the net that was checked.
  R("NewOtherNet").SetText(QStringLiteral("1000"));
  // The limits button serves here only to force a recalculation. The 1000 waiting in the box must
  // not slip into it.
  Click("ApplyLimits");
  EXPECT_EQ(CSResults.OtherNetMonthly, 0.0f);
  R("NewClaimNet").SetText(QString());
  Click("ApplyLimits");
  EXPECT_EQ(CSResults.ClaimNetMonthly, 4000.0f);
  EXPECT_EQ(CSResults.OtherNetMonthly, 0.0f);
  // Now the waiting 1000 is accepted. The claimant's box is empty at this point, but this button
  // reads only its own party's box.
  Click("ChangeOther");
  EXPECT_EQ(CSResults.OtherNetMonthly, 1000.0f);

  // Resetting one party leaves the other's adjustment and box alone, so the state goes from 4 to 3
  // and not to 1.
  Click("ResetClaimant");
  EXPECT_EQ(NetOverrideState, 3);
  EXPECT_EQ(R("NewClaimNet").Text(), "");
  EXPECT_EQ(R("NewOtherNet").Text(), "1000");
  EXPECT_EQ(CSResults.ClaimNetMonthly, claimNet);
  EXPECT_EQ(CSResults.OtherNetMonthly, 1000.0f);

  Click("ResetOther");
  EXPECT_EQ(NetOverrideState, 1);
  EXPECT_EQ(CSResults.OtherNetMonthly, otherNet);
  EXPECT_EQ(LineOf("Picture7", " Manual Inc Adj"), " Manual Inc Adj = None");
}

// With the nets in force adjusted on the results window (the claimant's to
// 1,600, the other party's to 3,400: combined 5,000), the 2009 table and one
// child with the claimant, worked by hand: the table at 5,000 gives 738 for a
// child of 0 to 11 and 912 for one of 12 to 18; the other party's share
// 3,400 / 5,000 = .68 of it is 501.84, $502, or 620.16, $620. A child of
// exactly 12 counts among the older children. Each party's "45% Of Net
// Income" is 45% of its net in force: 720 and 1,530.
TEST_F(Form5WindowTest, AdjustedNetsAndTheChildsAgeGiveTheTransferAndThe45PercentLine) {
  struct Row {
    const char* age;
    double transfer;
  };
  // The entered incomes only have to give a valid case. Both nets are replaced on the results
  // window, so the worked figures do not depend on these two.
  EnterCase("4000", "3000");
  Enter("NumChild", "1");
  Enter("MinChild", "1");
  // Empties the second child's age, since the case now has one child.
  Enter("Child", "", 1);
  Enter("ClaimDepend17", "1");
  C("OldTable").RunClick();
  answerYes = true;  // go on with the 2009 table
  // The ages lie just below, at and just above the border between the two age groups, so a
  // comparison off by one fails on the row for 12.
  for (const Row& row : {Row{"11", 502}, Row{"12", 620}, Row{"13", 620}}) {
    SCOPED_TRACE(testing::Message() << "a child of " << row.age);
    Enter("Child", row.age, 0);
    // Clears the question of the round before, so that the count after the request belongs to this
    // round alone.
    messages.clear();
    Request();
    ASSERT_EQ(messages.size(), 1u);  // the 2009 table's question
    ASSERT_TRUE(Forms::Loaded<Form5>());
    R("NewClaimNet").SetText(QStringLiteral("1,600"));
    Click("ChangeClaimant");
    R("NewOtherNet").SetText(QStringLiteral("3,400"));
    Click("ChangeOther");
    // Still only the table's question: neither adjustment raised an entry error.
    ASSERT_EQ(messages.size(), 1u) << messages.back().text.toStdString();
    EXPECT_EQ(Transfer(), QStringLiteral("Child Support Is $%1 Per Month. Paid By Other Parent. ").arg(row.transfer));
    EXPECT_EQ(LineOf("Picture5", " Adj Net/Month"), " Adj Net/Month|$1,600");
    EXPECT_EQ(LineOf("Picture6", " Adj Net/Month"), " Adj Net/Month|$3,400");
    EXPECT_EQ(LineOf("Picture5", " 45% Of Net Income"), " 45% Of Net Income|$720");
    EXPECT_EQ(LineOf("Picture6", " 45% Of Net Income"), " 45% Of Net Income|$1,530");
    // Leaves the window so that the next age starts from a new results window without adjusted
    // nets.
    Click("ReturnToDataCommand");
  }
}

TEST_F(Form5WindowTest, WhatIfEntriesThatAreRefused) {
  RequestLimitedCase();
  struct Case { const char* box; const char* button; const char* typed; const char* message; };
  // The rows cover three kinds of refusal: text that is no number, an empty box, and a number
  // below zero. "-$1,000" is read as a number first and refused only for its sign, so it gets the
  // other message.
  const Case cases[] = {
      // A slip is read by the one reader and named with its box, kept as typed.
      {"NewClaimNet", "ChangeClaimant", "abc",
       "The \"New Net Per Month\" Box 1 Of The \"Child Support\" Window Holds \"abc\", Which Is No Number. Please "
       "ReEnter It."},
      {"NewClaimNet", "ChangeClaimant", "1e3",
       "The \"New Net Per Month\" Box 1 Of The \"Child Support\" Window Holds \"1e3\", Which Is No Number. Please "
       "ReEnter It."},
      {"NewClaimNet", "ChangeClaimant", "1,00",
       "The \"New Net Per Month\" Box 1 Of The \"Child Support\" Window Holds \"1,00\", Which Is No Number. Please "
       "ReEnter It."},
      {"NewClaimNet", "ChangeClaimant", "12%",
       "The \"New Net Per Month\" Box 1 Of The \"Child Support\" Window Holds \"12%\", Which Is No Number. Please "
       "ReEnter It."},
      {"NewClaimNet", "ChangeClaimant", "", "Please Enter The Claimant's New Monthly Net Income"},
      {"NewClaimNet", "ChangeClaimant", "-5", "Claimant's New Net Income Must Be $0 Or Greater"},
      {"NewOtherNet", "ChangeOther", "12a",
       "The \"New Net Per Month\" Box 2 Of The \"Child Support\" Window Holds \"12a\", Which Is No Number. Please "
       "ReEnter It."},
      {"NewOtherNet", "ChangeOther", "-$1,000", "The Other Parent's New Net Income Must Be $0 Or Greater"},
  };
  Results().Show();
  // All rows run in one window, and refused text stays in its box. When the rows reach ChangeOther
  // the claimant's box still holds "-5", yet exactly one message may come, about the button's own
  // box.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.clear();
    R(c.box).SetText(QString::fromLatin1(c.typed));
    CSResults.ChildSupportAmount = -1;  // no recalculation
    Click(c.button);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromLatin1(c.message));
    EXPECT_EQ(messages[0].title, "Entry Error");
    // A refused entry must not mark the party as adjusted, or a later recalculation would go by a
    // net that was never accepted.
    EXPECT_EQ(NetOverrideState, 1);
    EXPECT_EQ(CSResults.ChildSupportAmount, -1.0f);
    EXPECT_EQ(R(c.box).Text(), QString::fromLatin1(c.typed));  // kept as typed
  }
}

TEST_F(Form5WindowTest, AnEntryRefusedByTheExpressChecksStopsTheIncomeButtons) {
  RequestLimitedCase();
  R("NewClaimNet").SetText(QStringLiteral("3000"));
  Click("ChangeClaimant");
  ASSERT_EQ(NetOverrideState, 2);
  // A valid entry, so that a refusal below can come only from the case itself.
  R("NewOtherNet").SetText(QStringLiteral("2000"));

  // An entry of the case that the checks now refuse.
  express->C("NumChild").SetText(QString());
  CSResults.ChildSupportAmount = -1;  // no recalculation
  // One button that would adjust and one that would reset: both have to check the express window's
  // entries before touching the state, the boxes or the result.
  for (const char* button : {"ChangeOther", "ResetClaimant"}) {
    SCOPED_TRACE(button);
    messages.clear();
    Click(button);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(NetOverrideState, 2);
    EXPECT_EQ(CSResults.ChildSupportAmount, -1.0f);
  }
  EXPECT_EQ(R("NewClaimNet").Text(), "3000");  // not reset
}

TEST_F(Form5WindowTest, TypedDoubleQuotesBecomeApostrophes) {
  RequestLimitedCase();
  for (const char* box : {"NewClaimNet", "NewOtherNet", "ClaimantName"}) {
    R(box).SetText(QString());
    // Real key events sent to the widget, because the replacement is a matter of typing. SetText
    // above only empties the box.
    QTest::keyClicks(R(box).widget(), QStringLiteral("1\"2"));
    EXPECT_EQ(R(box).Text(), "1'2") << box;
  }
}

// --- Calculation defaults --------------------------------------------------------------------------

TEST_F(Form5WindowTest, ExtrapolationItemsMirrorAndDropWhatIfIncomes) {
  RequestLimitedCase();
  R("NewClaimNet").SetText(QStringLiteral("3000"));
  Click("ChangeClaimant");
  // Typed but never accepted with "Adjust Income", so the state stays at 2. The box must be
  // emptied all the same by the change of method.
  R("NewOtherNet").SetText(QStringLiteral("900"));
  ASSERT_EQ(NetOverrideState, 2);

  Click("Linear");
  EXPECT_EQ(ExtrapolateFlag, 1);
  // Both windows carry the same three menu items, and a choice made in one has to show in the
  // other. The element type is spelled out so that both pointers convert to Form*.
  for (Form* f : std::initializer_list<Form*>{&Results(), express}) {
    EXPECT_FALSE(f->C("Dont").Checked());
    EXPECT_FALSE(f->C("Curve").Checked());
    EXPECT_TRUE(f->C("Linear").Checked());
  }
  // The worksheet window may have no such item. Find gives null then, and the check is skipped.
  if (Control* c = Forms::Get<Form9>().Find(QStringLiteral("Linear"))) {
    EXPECT_TRUE(c->Checked());
  }
  EXPECT_EQ(NetOverrideState, 1);
  EXPECT_EQ(R("NewClaimNet").Text(), "");
  EXPECT_EQ(R("NewOtherNet").Text(), "");
  // With the adjustment dropped, the net in force is the computed one again.
  EXPECT_EQ(CSResults.ClaimNetMonthly, CSResults.ClaimPreAdjNet);

  // Choosing the checked item again runs every step too.
  R("NewOtherNet").SetText(QStringLiteral("900"));
  Click("Dont");
  Click("Dont");
  EXPECT_EQ(ExtrapolateFlag, 0);
  // After two presses the item is still checked: it acts as one choice among three, not as a
  // toggle that a second press would clear.
  EXPECT_TRUE(express->C("Dont").Checked());
  EXPECT_FALSE(R("Linear").Checked());
  EXPECT_EQ(R("NewOtherNet").Text(), "");
}

TEST_F(Form5WindowTest, SelfSupportReservePrompt) {
  RequestLimitedCase();
  Control& needLimit = Forms::Get<Form9>().C("NeedLimit");

  // Stored as a plain number, shown on the worksheet, and the run uses it:
  // with a reserve of 1,000 the other party keeps room above it.
  dialogAnswer = QStringLiteral("$1,000");
  Click("ChangeSubsistence");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(dialogs.back(), "input:Data Entry");
  // The dollar sign and comma typed at the prompt are gone from both the global and the stored
  // setting. Only the worksheet's box shows them.
  EXPECT_EQ(SelfSupportReserve, "1000");
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1000");
  EXPECT_EQ(needLimit.Text(), "$ 1,000");
  Click("ApplyLimits");
  // The other party's net of 1,338 less the reserve of 1,000 leaves 338. That is below the $385
  // obligation, so the limitation gives $338 instead of the $100 minimum.
  EXPECT_EQ(Transfer(), "Child Support Is $338 Per Month. Paid By Other Parent. ");

  // Refused: Cancel, quietly; letters and a negative number are named once
  // and asked again, then cancelled. Nothing changes.
  const std::optional<QString> refused[] = {std::nullopt, QStringLiteral("abc"), QStringLiteral("-5")};
  for (const auto& answer : refused) {
    messages.clear();
    // The second answer is the Cancel that ends the repeated prompt after a refused entry. Without
    // it the test would depend on what the prompt is told next.
    dialogAnswersInTurn = {answer, std::nullopt};
    CSResults.ChildSupportAmount = -1;
    Click("ChangeSubsistence");
    ASSERT_EQ(messages.size(), answer ? 1u : 0u);
    if (answer) {
      // Only the start of the message is compared, up to the text that was typed. Its remaining
      // wording is not fixed here.
      EXPECT_TRUE(messages[0].text.startsWith(
          QStringLiteral("The \"Self-Support Reserve\" Prompt Of The \"Child Support\" Window Holds \"") + *answer))
          << messages[0].text.toStdString();
      EXPECT_EQ(messages[0].title, "Entry Error");
    }
    EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1000");
    EXPECT_EQ(needLimit.Text(), "$ 1,000");
    EXPECT_EQ(CSResults.ChildSupportAmount, -1.0f);
  }

  // 0 is a reserve, and a Cancel after it keeps it.
  messages.clear();
  dialogAnswer = QStringLiteral("0");
  Click("ChangeSubsistence");
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "0");
  // A cancelled prompt is no value at all, which has to be told apart from an entry of 0.
  // Otherwise the stored reserve would be lost or changed here.
  dialogAnswer = std::nullopt;
  Click("ChangeSubsistence");
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "0");
  EXPECT_EQ(needLimit.Text(), "$ 0");
}

// --- Leaving the window ----------------------------------------------------------------------------

TEST_F(Form5WindowTest, ReturnGivesTheExpressWindowAndAFreshWindowNextTime) {
  RequestLimitedCase();
  // This and the next three steps move the window away from its starting state: limits on, tier
  // view open, claimant's net adjusted. Whatever survived the return would show in the checks
  // after the second request.
  Click("ApplyLimits");
  Click("ButtonPlus1");
  R("NewClaimNet").SetText(QStringLiteral("3000"));
  Click("ChangeClaimant");

  Click("ReturnToDataCommand");
  EXPECT_TRUE(express->isVisible());
  EXPECT_FALSE(Forms::Loaded<Form5>());
  EXPECT_FALSE(Forms::Loaded<Form4>());
  EXPECT_EQ(NetOverrideState, 0);

  Request();
  EXPECT_EQ(R("ApplyLimits").Caption(), "Show Limits");
  EXPECT_EQ(ApplyLimitsFlag, 0);
  EXPECT_EQ(NetOverrideState, 1);
  EXPECT_FALSE(R("Picture8").Visible());
  // The design caption proves that the window was built anew, since switching the tier view back
  // would have left "Child Support Calculation".
  EXPECT_EQ(R("Frame5").Caption(), "Standard Support Calculation");
  EXPECT_EQ(R("NewClaimNet").Text(), "");
  EXPECT_EQ(Transfer(), "Child Support Is $385 Per Month. Paid By Other Parent. ");
}

TEST_F(Form5WindowTest, TheCloseBoxAlsoReturnsWithoutWhatIfIncomes) {
  RequestLimitedCase();
  R("NewClaimNet").SetText(QStringLiteral("3000"));
  Click("ChangeClaimant");
  // Goes through the window's own close handling instead of the return button. Both ways have to
  // show the express window, unload the results and set the state to 0.
  Results().close();
  EXPECT_TRUE(express->isVisible());
  EXPECT_FALSE(Forms::Loaded<Form5>());
  EXPECT_EQ(NetOverrideState, 0);
}

TEST_F(Form5WindowTest, QuitAsksAndNoKeepsTheWindow) {
  RequestLimitedCase();
  // Queues a "No" for the question that the Quit item asks.
  answers = {false};
  Click("QuitProgram");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Exit");
  EXPECT_FALSE(programEnded);
  EXPECT_TRUE(Results().isVisible());
}

TEST_F(Form5WindowTest, TaxCreditButtonsShowEachPartysCredits) {
  RequestLimitedCase();
  Click("ClaimCreditButton");
  ASSERT_TRUE(Forms::Loaded<Form10>());
  EXPECT_TRUE(Forms::Get<Form10>().isVisible());
  EXPECT_TRUE(Results().isVisible());
  // Pressed while the credits window of the first party is still open. Only the visibility of the
  // windows is checked, not the credits they list.
  Click("OtherCreditsButton");
  EXPECT_TRUE(Forms::Get<Form10>().isVisible());
}

TEST_F(Form5WindowTest, CommandsOfLaterWindowsDoNothingYet) {
  RequestLimitedCase();
  // Each of these items may be pressed without a message, a dialog or a change of window. One that
  // gains a function has to be taken out of this list.
  for (const char* item : {"ONE", "RunCSBonus", "RunFlip"})
    Click(item);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(Results().isVisible());
}

TEST_F(Form5WindowTest, PreferenceAndPrinterCommandsLeaveTheResultsShown) {
  RequestLimitedCase();
  // A copy, not a reference, so that the comparison at the end can notice a change in the global
  // results.
  const ChildSupportResults before = CSResults;
  // Both settings are stored before the window opens, because it fills its boxes from them: the
  // name as it stands, "No" as an unchecked box.
  Set("Paxwold_Wa", "PreparerName", "A. Preparer");
  Set("Paxwold_Wa", "OfficeCheck", "No");
  Click("ChangeName");
  ASSERT_TRUE(Forms::Loaded<FormNameOffice>());
  FormNameOffice& names = Forms::Get<FormNameOffice>();
  EXPECT_TRUE(names.isVisible());
  // The window must not be modal, so the results window stays usable beside it and the commands
  // below can run while it is open.
  EXPECT_FALSE(names.IsShownModal());
  EXPECT_EQ(names.C("PreparerName").Text(), "A. Preparer");
  EXPECT_EQ(names.C("PrintOfficeCheck").Value(), 0);

  Set("Paxwold_2020_Wa", "DataLoc", "/old/Zpk Data");
  dialogAnswer = std::nullopt;  // a cancelled folder choice keeps the folder
  Click("DFolder");
  EXPECT_EQ(Get("Paxwold_2020_Wa", "DataLoc"), "/old/Zpk Data");
  dialogAnswer = "/home/me/cases";
  Click("DFolder");
  EXPECT_EQ(Get("Paxwold_2020_Wa", "DataLoc"), "/home/me/cases");
  // The confirmation is recorded among the dialogs, not the messages, so the check for no messages
  // at the end still holds.
  EXPECT_EQ(dialogs.back(), "standard:This Folder Is Now Your Default Location For Data Saves");

  dialogAnswer = "Office Laser";
  Click("PrinterSetup");
  EXPECT_EQ(dialogs.back(), "printer:");
  EXPECT_EQ(Printer().DeviceName, "Office Laser");

  EXPECT_TRUE(Results().isVisible());
  EXPECT_EQ(CSResults.ChildSupportAmount, before.ChildSupportAmount);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
