// The express window's menu bar: the calculation switch groups, the
// sequencing and its setting, the preference and printer commands, the
// self-support reserve, and quitting.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QTimer>

#include "WindowTest.h"
#include "calculators/Form16.h"
#include "case/ExpressGlobals.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "platform/Printer.h"
#include "shell/Display.h"
#include "shell/Form20.h"
#include "shell/PrefDialogs.h"
#include "shell/Startup.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

// The quit tests compare the message with this text as a whole, so the spacing around the dash
// counts as much as the words.
const char* const kQuitQuestion = "Have You Saved Your Case Data? -  Do You Want To Quit Program?";

// Each test starts from a freshly shown express window and global flags set to known values.
// Commands go through the real menu actions, and the results are read back from controls, global
// flags, stored settings and the recorded messages and dialogs.
class Form1MenusTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // These flags are globals that outlive a window, so a value left by an earlier test would
    // carry over. They are set before the form is fetched, so nothing the form does on creation or
    // showing sees an old value.
    Quitting = 0;
    ComputeCSFlag = 1;
    ApplyMaintToCSFlag = 1;
    ExtrapolateFlag = 0;
    // The printer name is global too. With it empty, a name found later can only have come from
    // the test's own choice.
    Printer().DeviceName.clear();
    form = &Forms::Get<Form1>();
    form->Show();
    form->MarkCaseKept();  // as the program starts: nothing to lose yet
  }
  void TearDown() override {
    // Two of the quitting tests leave this at 1, and while it is set the close box asks nothing.
    // It goes back to 0 before the base class clears up.
    Quitting = 0;
    WindowTest::TearDown();
  }

  Control& c(const char* name, int index = -1) { return form->C(QLatin1String(name), index); }
  // The user chooses a menu item (a checkable item toggles before its command runs).
  void Choose(const char* item) { c(item).action()->trigger(); }
  bool Checked(const char* item) { return c(item).Checked(); }

  // Not owned. After Forms::Reset() this must be pointed at the new window before c(), Choose() or
  // Checked() are used again.
  Form1* form = nullptr;
};

// --- The menu bar ---------------------------------------------------------------

TEST_F(Form1MenusTest, TheMenuBarReadsAsDesigned) {
  QStringList top;
  // Each with its access key: the first free letter that starts a word.
  for (QAction* a : form->menuBar()->actions()) top << a->text();
  // The leading spaces are part of the captions, and the ampersand marks the access key. "Preparer
  // Defaults" gets D because P already belongs to "Print".
  EXPECT_EQ(top, QStringList({"      &File", "     &Print", "     &Calculation Default Settings",
                              "     Preparer &Defaults", "     &Tools", "     &Help"}));
  // Separators are listed as "-", so the comparisons below fix the grouping and order of the
  // entries as well as their wording. The name passed in must be that of an item with a submenu,
  // since menu() is followed without a check.
  auto items = [&](const char* menu) {
    QStringList out;
    for (QAction* a : c(menu).menu()->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  };
  EXPECT_EQ(items("File"), QStringList({"Save Client Data To File", "-", "Open Client Data From File", "-",
                                        "Quit Program"}));
  EXPECT_EQ(items("Print"), QStringList({"Printer Setup", "-", "Print Screen Image", "-", "Print Income Popups"}));
  // The argument is the control's name, not its caption: "Defaults" holds the calculation
  // settings, while the preparer's entries are under "PD" below.
  EXPECT_EQ(items("Defaults"),
            QStringList({"Self-Support Reserve Default", "-", "Split Calculation Default", "-",
                         "Shared Calculation Default", "-", "Other Family Calculation Default", "-",
                         "Economic Table Extrapolation", "-", "Sequencing", "-", "Economic TableTo Use"}));
  EXPECT_EQ(items("FedPov"), QStringList({"Change Self-Support Reserve"}));
  EXPECT_EQ(items("Split"), QStringList({"Use \"Arvey\" Method", "-", "Use Dual Worksheet Method"}));
  EXPECT_EQ(items("Extrap"),
            QStringList({"Don't Extrapolate For Combined Net > $12000", "-",
                         "Extapolate With A Linear Regression Using Data Points Between 11K and 12K Combined Net", "-",
                         "Extapolate With A Linear Regression Using Data Points Between 9K and 12K Combined Net"}));
  EXPECT_EQ(items("linej"), QStringList({"Maintenance Is Calculated Before Child Support", "-",
                                         "Child Support Is Calculated Before Maintenance "}));
  EXPECT_EQ(items("PD"), QStringList({"Change Preparer's Default Name And Office", "-",
                                      "Change Default Folder Location For Saved Data", "-",
                                      "Change Command Button Style And Colors", "-", "Program Display Scaling"}));
  EXPECT_EQ(items("Tools"), QStringList({"Defined Benefit Plan Calculator", "-", "72(t) Withdrawal Calculator", "-",
                                         "Financial Calculator", "-", "Overnight Count Estimator", "-",
                                         "Business Valuation Calculator"}));
  EXPECT_EQ(items("View"), QStringList({"Interactive Help", "-", "View and Print User Manual"}));
  // The state before any choice: the six items here and the eight below make up six switch groups,
  // with one item on in each.
  for (const char* on : {"Arvey", "SumDays", "WholeMethod", "Dont", "AutoCalc", "Current"}) EXPECT_TRUE(Checked(on));
  for (const char* off : {"DualWS", "SumDaysColorado", "SquaredDays", "IncomeMethod", "Curve", "Linear",
                          "DontAutoCalc", "OldTable"})
    EXPECT_FALSE(Checked(off));
}

// --- Switch groups ----------------------------------------------------------------

TEST_F(Form1MenusTest, EachSwitchGroupHasExactlyOneItemChecked) {
  // The AutoCalc and DontAutoCalc pair is left out here. Choosing either also shows a message and
  // changes the entry fields, which the sequencing tests cover.
  const std::vector<std::vector<const char*>> groups = {
      {"Arvey", "DualWS"}, {"SumDays", "SumDaysColorado", "SquaredDays"}, {"WholeMethod", "IncomeMethod"},
      {"Dont", "Curve", "Linear"}, {"Current", "OldTable"}};
  for (const auto& group : groups) {
    // Every item in turn, each twice: choosing the checked item keeps it checked.
    for (const char* chosen : group) {
      // On the second round the item is already checked, so the trigger toggles it off first and
      // its command has to check it again.
      for (int twice = 0; twice < 2; ++twice) {
        Choose(chosen);
        // This compares pointers, not text. It works because both loops read the same vector.
        for (const char* item : group) EXPECT_EQ(Checked(item), item == chosen) << chosen << " / " << item;
      }
    }
  }
}

TEST_F(Form1MenusTest, TheSplitMethodItemsApplyTheLayoutAgain) {
  c("NumChild").SetText("2");
  c("MinChild").SetText("2");
  // A marker: seeing this option back at 0 after the menu choice shows that the layout ran again,
  // even though the chosen item was already checked.
  c("CharOption1").SetValue(1);
  Choose("Arvey");  // already checked
  EXPECT_TRUE(Checked("Arvey"));
  EXPECT_FALSE(Checked("DualWS"));
  EXPECT_EQ(c("CharOption1").Value(), 0);
  c("CharOption2").SetValue(1);
  Choose("DualWS");
  EXPECT_EQ(c("CharOption2").Value(), 0);
}

// Curve and Linear both set the flag to 1, so the flag alone does not tell them apart; only the
// check marks do. Dont returns it to 0.
TEST_F(Form1MenusTest, ExtrapolationSetsTheFlagAndTheWorksheetsMirror) {
  Choose("Curve");
  EXPECT_EQ(ExtrapolateFlag, 1);
  // The test never asks for the worksheet itself before this, so it is the menu choice that loads
  // it.
  EXPECT_TRUE(Forms::Loaded<Form9>());
  Choose("Linear");
  EXPECT_EQ(ExtrapolateFlag, 1);
  EXPECT_FALSE(Checked("Curve"));
  Choose("Dont");
  EXPECT_EQ(ExtrapolateFlag, 0);
  EXPECT_TRUE(Checked("Dont"));
  EXPECT_FALSE(Checked("Linear"));
}

// --- Sequencing ---------------------------------------------------------------------

TEST_F(Form1MenusTest, ChildSupportFirstEmptiesTheMaintenanceAndIsRemembered) {
  // An amount is entered first so that the emptying below has something to remove.
  c("CurrentMaintTransfer").SetText("$500");
  Choose("DontAutoCalc");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("This default will show Child Support as an entry"));
  EXPECT_EQ(messages[0].title, "");
  EXPECT_TRUE(Checked("DontAutoCalc"));
  EXPECT_FALSE(Checked("AutoCalc"));
  EXPECT_EQ(c("CurrentMaintTransfer").Text(), "");
  EXPECT_FALSE(c("CurrentMaintTransfer").Visible());
  EXPECT_FALSE(c("MaintLabel").Visible());
  EXPECT_FALSE(c("ApplyMaintToCS").Visible());
  EXPECT_EQ(c("ApplyMaintToCS").Value(), 0);
  EXPECT_TRUE(c("ChildSupport").Visible());
  EXPECT_TRUE(c("CSLabel").Visible());
  EXPECT_TRUE(c("CSLabel2").Visible());
  EXPECT_EQ(ComputeCSFlag, 0);
  EXPECT_EQ(ApplyMaintToCSFlag, 0);
  // The sequencing is stored under "Paxwold_Wa", unlike the reserve and the data folder, which the
  // later tests find under "Paxwold_2020_Wa".
  EXPECT_EQ(Get("Paxwold_Wa", "MaintMode"), "CSFirst");

  // A later layout keeps the sequencing's choice.
  c("NumChild").SetText("2");
  c("MinChild").SetText("1");
  EXPECT_TRUE(c("ChildSupport").Visible());
  EXPECT_FALSE(c("CurrentMaintTransfer").Visible());

  // The next start opens in the same state.
  Forms::Reset();
  // With no pause the second start runs straight through.
  StartupPaintPauseMs = 0;
  ASSERT_TRUE(Main());
  // The start stops at the splash window, so its button has to be clicked before the express
  // window is looked at.
  Forms::Get<frmSplash>().Command3_Click();
  Form1& again = Forms::Get<Form1>();
  EXPECT_TRUE(again.C("DontAutoCalc").Checked());
  EXPECT_TRUE(again.C("ChildSupport").Visible());
  EXPECT_FALSE(again.C("CurrentMaintTransfer").Visible());
  // The pointer from SetUp belongs to the window from before the reset, so the fixture is moved
  // over to the new one.
  form = &again;
}

// The two directions differ: child support first empties the maintenance entry, while maintenance
// first hides the child support and leaves its text, here "-350", in place.
TEST_F(Form1MenusTest, MaintenanceFirstOnlyHidesTheChildSupport) {
  Choose("DontAutoCalc");
  c("ChildSupport").SetText("-350");
  // The first choice has already shown its own message. Without this the count below would be 2.
  messages.clear();
  Choose("AutoCalc");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("This default will show Current Maintenance as an entry"));
  EXPECT_TRUE(messages[0].text.contains("if desired.  Under"));
  EXPECT_EQ(c("ChildSupport").Text(), "-350");
  EXPECT_FALSE(c("ChildSupport").Visible());
  EXPECT_TRUE(c("CurrentMaintTransfer").Visible());
  EXPECT_EQ(c("ApplyMaintToCS").Value(), 1);
  EXPECT_EQ(ComputeCSFlag, 1);
  EXPECT_EQ(ApplyMaintToCSFlag, 1);
  EXPECT_EQ(Get("Paxwold_Wa", "MaintMode"), "MaintFirst");
}

TEST_F(Form1MenusTest, TheApplyBoxSetsItsFlagAtOnceAndThePayeeOptionNotesTheLaw) {
  c("ApplyMaintToCS").SetValue(0);
  EXPECT_EQ(ApplyMaintToCSFlag, 0);
  c("ApplyMaintToCS").SetValue(1);
  EXPECT_EQ(ApplyMaintToCSFlag, 1);
  c("OptionTaxedToPayer").SetValue(1);
  EXPECT_TRUE(messages.empty());
  // Setting the option to 1 a second time changes nothing in its value but still shows the note,
  // so two messages are expected. The payer option shows none.
  c("OptionTaxedToPayee").SetValue(1);
  c("OptionTaxedToPayee").SetValue(1);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].title, "Entry Information");
  EXPECT_TRUE(messages[1].text.startsWith("NOTE: For separation agreements executed after December 31, 2018"));
  EXPECT_EQ(c("OptionTaxedToPayee").Value(), 1);
}

// --- Self-support reserve ---------------------------------------------------------------

TEST_F(Form1MenusTest, ANewSelfSupportReserveIsStoredAndShownOnTheWorksheet) {
  Set("Paxwold_2020_Wa", "SelfSupport", "1329");
  // The dollar sign and comma are accepted in the answer but not stored: "$1,400" is kept as
  // "1400" in the setting and in the global, and the worksheet formats it again as "$ 1,400".
  dialogAnswer = "$1,400";
  Choose("FedPovGuide");
  EXPECT_EQ(dialogs.back(), "input:Data Entry");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1400");
  EXPECT_EQ(SelfSupportReserve, "1400");
  EXPECT_EQ(Forms::Get<Form9>().C("NeedLimit").Text(), "$ 1,400");
  // The next prompt starts from the new value; Cancel keeps it quietly.
  dialogAnswer = std::nullopt;
  Choose("FedPovGuide");
  EXPECT_EQ(dialogs.back(), "input:Data Entry");
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1400");
}

TEST_F(Form1MenusTest, ABadSelfSupportReserveChangesNothing) {
  Set("Paxwold_2020_Wa", "SelfSupport", "1329");
  // An empty answer (Cancel): nothing said, nothing saved.
  for (const std::optional<QString>& answer : {std::optional<QString>(""), std::optional<QString>()}) {
    messages.clear();
    // A fresh one-answer list for each round, so nothing is left over from the round before.
    dialogAnswersInTurn = {answer};
    Choose("FedPovGuide");
    EXPECT_TRUE(messages.empty()) << answer.value_or("(cancel)").toStdString();
    EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1329");
  }
  // A slip is named with the prompt and asked again; cancelled then, nothing
  // more is said and nothing is saved. A lone "$" is an empty amount: a
  // reserve of $0.
  for (const char* answer : {"-5", "abc", "1.2.3", "1e999", "1,3290", "12 34", "1e3"}) {
    // The slips cover a minus sign, letters, two decimal points, exponents, a misplaced comma and
    // a space inside the number. "1e3" is refused although it could be read as 1000, so the
    // notation itself is not accepted.
    SCOPED_TRACE(answer);
    messages.clear();
    // The first answer is the slip and the second cancels the repeated prompt. One message in
    // total then shows that the slip was reported once and the cancel added nothing.
    dialogAnswersInTurn = {QString::fromLatin1(answer), std::nullopt};
    Choose("FedPovGuide");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(
        QStringLiteral("The \"Self-Support Reserve\" Prompt Of The Express Screen Holds \"%1\", Which ")
            .arg(QLatin1String(answer))))
        << messages[0].text.toStdString();
    EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1329");
  }
}

// The prompt is the real dialog here, as a person sees it: on the smallest
// screen in use its long text wraps, the dialog lies within the screen with
// OK and Cancel on it, and it opens over the express window.
TEST_F(Form1MenusTest, TheSelfSupportReservePromptFitsTheSmallestScreen) {
  Set("Paxwold_2020_Wa", "SelfSupport", "1329");
  // The override comes before the window is shown again, so the window and its prompt are laid out
  // for the small screen.
  SetScreenOverride(ScreenOf(1024, 768, 15));
  Form1& express = Forms::Get<Form1>();
  express.Show();
  // Clears the scripted answer so that the real dialog opens and can be measured.
  SetDialogAnswers(std::nullopt);
  QRect dialog;
  QRect okButton, cancelButton;
  bool wraps = false, shown = false;
  QPoint ownerCentre;
  // Choose() does not return until the modal dialog closes, so the measuring is queued beforehand
  // and runs inside the dialog's own event loop. The captured locals are still alive then, because
  // the test is waiting in Choose().
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    // With no input dialog active, shown stays false and the assertion after Choose() fails.
    if (!d) return;
    shown = true;
    dialog = d->frameGeometry();
    // The label is recognised by how its text starts. Word wrap being switched on is not enough:
    // the label must also be taller than two lines of its font.
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->text().startsWith(QLatin1String("Please Enter"))) wraps = l->wordWrap() && l->height() > 2 * l->fontMetrics().height();
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
      // The position is taken relative to the dialog, which is why the later checks use a
      // rectangle starting at 0, 0 instead of the dialog's place on the screen. A button without
      // "OK" in its text is taken as Cancel.
      const QRect r(b->mapTo(d, QPoint(0, 0)), b->size());
      (b->text().contains(QLatin1String("OK")) ? okButton : cancelButton) = r;
    }
    // Without a parent the point is -1, -1, which will not match the centre of the express window.
    ownerCentre = d->parentWidget() ? d->parentWidget()->window()->geometry().center() : QPoint(-1, -1);
    // A value is entered and accepted so that the last check can show the real dialog's answer
    // being stored, just as a scripted one is.
    d->setTextValue(QStringLiteral("1400"));
    d->accept();
  });
  Choose("FedPovGuide");
  ASSERT_TRUE(shown);
  EXPECT_TRUE(wraps);
  EXPECT_LE(dialog.width(), 1024);
  EXPECT_LE(dialog.height(), 768);
  EXPECT_TRUE(QRect(0, 0, dialog.width(), dialog.height()).contains(okButton));
  EXPECT_TRUE(QRect(0, 0, dialog.width(), dialog.height()).contains(cancelButton));
  EXPECT_EQ(ownerCentre, express.geometry().center());
  EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), "1400");
}

// --- Preferences, printer, help --------------------------------------------------------------

TEST_F(Form1MenusTest, TheDataFolderIsSavedAndConfirmed) {
  Set("Paxwold_2020_Wa", "DataLoc", "/old/Zpk Data");
  dialogAnswer = std::nullopt;
  Choose("DefaultFolder");
  // Choosing the item reads the stored folder into the global, even when the folder dialog is then
  // cancelled.
  EXPECT_EQ(DataFolder, "/old/Zpk Data");
  // The folder prompt is the only dialog after a cancel; no confirmation follows.
  EXPECT_EQ(dialogs, std::vector<QString>({"folder:Click On The Folder To Set As Default For Your Data Saves"}));
  EXPECT_EQ(Get("Paxwold_2020_Wa", "DataLoc"), "/old/Zpk Data");
  dialogs.clear();
  dialogAnswer = "/home/me/cases/";
  Choose("DefaultFolder");
  // The trailing slash of the answer is dropped before the folder is stored.
  EXPECT_EQ(Get("Paxwold_2020_Wa", "DataLoc"), "/home/me/cases");
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[1], "standard:This Folder Is Now Your Default Location For Data Saves");
  // The choice changes the stored setting only. The global keeps the folder it had when the prompt
  // opened.
  EXPECT_EQ(DataFolder, "/old/Zpk Data");
  EXPECT_TRUE(messages.empty());
}

// A printer is chosen first so that the cancelled second round has a name to keep.
TEST_F(Form1MenusTest, PrinterSetupChoosesThePrinterForDirectPrinting) {
  dialogAnswer = "Office Laser";
  Choose("PrinterSetup");
  EXPECT_EQ(dialogs.back(), "printer:");
  EXPECT_EQ(Printer().DeviceName, "Office Laser");
  dialogAnswer = std::nullopt;  // Cancel keeps the printer
  Choose("PrinterSetup");
  EXPECT_EQ(Printer().DeviceName, "Office Laser");
}

TEST_F(Form1MenusTest, PreferenceWindowsOpen) {
  Set("Paxwold_Wa", "PreparerName", "A. Preparer");
  Set("Paxwold_Wa", "NameCheck", "no");
  Set("Paxwold_Wa", "DateCheck", "No");
  Choose("ChangePreparer");
  ASSERT_TRUE(Forms::Loaded<FormNameOffice>());
  FormNameOffice& names = Forms::Get<FormNameOffice>();
  EXPECT_TRUE(names.isVisible());
  EXPECT_EQ(names.C("PreparerName").Text(), "A. Preparer");
  // The stored text is compared with case: "no" leaves the name box ticked, while "No" clears the
  // date box below.
  EXPECT_EQ(names.C("PrintNameCheck").Value(), 1);
  EXPECT_EQ(names.C("PrintDateCheck").Value(), 0);

  bool scalingModal = false;
  // The window opens modally and holds up Choose(), so it is examined from a queued call that runs
  // while it is open. Hiding it there is what lets Choose() return.
  QTimer::singleShot(0, form, [&] {
    FormScaling& s = Forms::Get<FormScaling>();
    scalingModal = s.isVisible() && s.IsShownModal();
    s.Hide();
  });
  Choose("Scaling");
  EXPECT_TRUE(scalingModal);

  bool pickerModal = false;
  // The same arrangement as for the scaling window: look at it while it is modal, then hide it to
  // release Choose().
  QTimer::singleShot(0, form, [&] {
    Form20& p = Forms::Get<Form20>();
    pickerModal = p.isVisible() && p.IsShownModal();
    p.Hide();
  });
  Choose("Color");
  EXPECT_TRUE(pickerModal);
}

TEST_F(Form1MenusTest, InteractiveHelpOpensTheHelpFile) {
  Choose("InteractiveHelp");
  ASSERT_EQ(dialogs.size(), 1u);  // absent next to the test program: the user is told
  // Only the file name is looked for, so the folder in front of it may differ from one machine to
  // another.
  EXPECT_TRUE(dialogs[0].contains("PaxwoldWaHelp.chm"));
}

TEST_F(Form1MenusTest, CommandsOfLaterWindowsDoNothingYet) {
  for (const char* item : {"Save", "Open", "OnightCount"})
    Choose(item);
  // This one is a button on the window and has no menu action, so it is clicked directly.
  for (const char* button : {"FinDec"})
    c(button).RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(form->isVisible());
}

// --- Quitting -----------------------------------------------------------------------------------

TEST_F(Form1MenusTest, QuitAnsweredNoKeepsEverything) {
  c("ClaimantName").SetText("Case A");
  answerYes = false;
  Choose("Quit");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kQuitQuestion);
  EXPECT_EQ(messages[0].buttons, 4);
  EXPECT_EQ(messages[0].title, "Exit");
  EXPECT_EQ(Quitting, 0);
  EXPECT_FALSE(programEnded);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(c("ClaimantName").Text(), "Case A");
  // The close box, answered No: the close is cancelled.
  messages.clear();
  // The close box leads to the same question as the menu item, and No leaves the window loaded and
  // visible.
  form->close();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Forms::Loaded<Form1>());
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(programEnded);
}

TEST_F(Form1MenusTest, QuitAnsweredYesEndsTheProgramWithOneQuestion) {
  // Two more windows are loaded first, so that quitting has more than the express window to deal
  // with.
  Form16& f16 = Forms::Get<Form16>();
  Forms::Get<Form9>();
  answerYes = true;
  Choose("Quit");
  // One question covers all the loaded windows. Once Quitting is 1 the express window closes
  // without asking again, as the last test shows.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Quitting, 1);
  EXPECT_TRUE(programEnded);
  // The express and parenting-time windows keep themselves; everything is hidden.
  EXPECT_TRUE(Forms::Loaded<Form1>());
  EXPECT_TRUE(Forms::Loaded<Form16>());
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(f16.isVisible());
}

// The close box answered Yes has the same outcome as the Quit item: the flag is set, the program
// ends and the form stays loaded.
TEST_F(Form1MenusTest, TheCloseBoxAnsweredYesEndsTheProgram) {
  answerYes = true;
  form->close();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Quitting, 1);
  EXPECT_TRUE(programEnded);
  EXPECT_TRUE(Forms::Loaded<Form1>());
}

TEST_F(Form1MenusTest, WhileQuittingTheCloseBoxAsksNothing) {
  // Set by hand, without the question having been answered. Closing then asks nothing, but it does
  // not end the program either, so programEnded stays false.
  Quitting = 1;
  form->close();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Forms::Loaded<Form1>());
  EXPECT_FALSE(programEnded);
}

}  // namespace
