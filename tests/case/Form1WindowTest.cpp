// The express window: its controls, the custody layout as numbers of children
// and custody options are entered, the split and shared possession entries,
// the double-quote rule, and the amount cleaners.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "WindowTest.h"
#include "calculators/Form16.h"
#include "case/CaseGlobals.h"
#include "case/CaseState.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "platform/Convert.h"

namespace {

const QString kEntryError = QStringLiteral("Entry Error");
constexpr OleColor kCyan = 0xFFFFC0;

class Form1WindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ComputeCSFlag = 1;
    ApplyMaintToCSFlag = 1;
    ClaimSplitCount = OtherSplitCount = 0;
    ClaimSplitByTier.fill(0);
    OtherSplitByTier.fill(0);
    ClaimYearNights = OtherYearNights = 0;
    NumMinors = 0;
    form = &Forms::Get<Form1>();
    form->Show();
  }

  Control& c(const char* name, int index = -1) { return form->C(QLatin1String(name), index); }
  void Enter(const char* name, const QString& text, int index = -1) { c(name, index).SetText(text); }
  // An entry typed into a box: its key's release derives the other boxes.
  void TypeIn(const char* name, const QString& text) { TypeEntry(c(name), text); }
  bool Shown(const char* name, int index = -1) { return c(name, index).Visible(); }
  bool Selected(const char* name, int index = -1) { return c(name, index).Value() == 1; }
  QStringList MessageTexts() const {
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
  }

  Form1* form = nullptr;
};

// --- The window as designed -------------------------------------------------------

TEST_F(Form1WindowTest, FramesStandWhereTheyWereDesigned) {
  struct Frame {
    const char* name;
    float left, top, width, height;
    const char* caption;
  };
  const Frame frames[] = {
      {"Frame4", 105, 45, 4725, 3555, "Case Status"},
      {"AgesFrame", 210, 780, 4425, 1095, ""},
      {"Frame1", 4875, 45, 7020, 2205, "Family Custodial Status"},
      {"Frame10", 3000, 30, 3900, 2145, "Split Possession"},
      {"ShareSplitFrame", 3000, 30, 3900, 2115, "Shared Possession"},
      {"Frame9", 4875, 2310, 7020, 1290, "Child Day Care Expenses"},
      {"Frame8", 8190, 3645, 3720, 1050, "Child Health Care Expenses"},
      {"FrameSpecial", 8190, 4740, 3705, 1050, "Child Special Expenses"},
      {"Frame7", 8190, 5835, 3720, 1995, ""},
      {"Frame3", 105, 3645, 3990, 3015, "Claimant's Income And Tax Status"},
      {"Frame2", 4140, 3645, 4005, 3015, "Other Party's Income And Tax Status"},
      {"CharacterizationFrame", 105, 6705, 8040, 1125, "Caregiver Characterization"},
      {"TradeMark", 11820, 6510, 3645, 1290, ""},
  };
  EXPECT_EQ(form->Caption(), "Case Data Express Entry");
  EXPECT_EQ(form->Width(), 11985);
  EXPECT_EQ(form->Height(), 7920);
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.name);
    Control& fr = c(f.name);
    EXPECT_EQ(fr.Left(), f.left);
    EXPECT_EQ(fr.Top(), f.top);
    EXPECT_EQ(fr.Width(), f.width);
    EXPECT_EQ(fr.Height(), f.height);
    EXPECT_EQ(fr.Caption(), f.caption);
  }
  EXPECT_FALSE(Shown("TradeMark"));
  EXPECT_EQ(c("Frame4").Font().size, 9.75);
  EXPECT_TRUE(c("Frame4").Font().bold);
  EXPECT_EQ(c("Frame10").Font().size, 8.25);
  EXPECT_EQ(c("Frame1").ForeColor(), SysColor::ActiveTitleBar);
}

TEST_F(Form1WindowTest, StartsCustodialWithMaintenanceEntriesAndEmptyBoxes) {
  EXPECT_TRUE(Selected("CustodialOption"));
  EXPECT_TRUE(Selected("MParentOption"));
  EXPECT_TRUE(Selected("OptionTaxedToPayer"));
  EXPECT_EQ(c("ApplyMaintToCS").Value(), 1);
  for (const char* hidden : {"Frame10", "ShareSplitFrame", "SharedCalc", "ChildSupport", "CSLabel", "CSLabel2",
                             "ClaimDependents", "PayerDependents", "ClaimantPossession18", "OtherPossession18"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  for (const char* shown : {"CurrentMaintTransfer", "MaintLabel", "ApplyMaintToCS", "ClaimDayCare", "OtherSpecial",
                            "CharOption1", "CharOption2", "CharOption3"})
    EXPECT_TRUE(Shown(shown)) << shown;
  for (const char* none : {"NoMinorOption", "NonCustodialOption", "SharedOption", "SplitOption", "ClaimHeadHouse",
                           "ClaimSingle", "ClaimMarried", "ClaimMFJ", "PayerHeadHouse", "PayerMFJ", "CharOption1",
                           "CharOption2", "CharOption3", "FParentOption", "OptionTaxedToPayee"})
    EXPECT_FALSE(Selected(none)) << none;
  for (const char* empty : {"ClaimantName", "NumChild", "MinChild", "ClaimAge", "ClaimDayCare", "ClaimHealthCare",
                            "CurrentMaintTransfer", "ChildSupport", "ClaimGrossInc", "PayGrossInc"})
    EXPECT_EQ(c(empty).Text(), "") << empty;
  EXPECT_EQ(c("ClaimDependents").Text(), "No");
  EXPECT_EQ(c("PayerDependents").Text(), "No");
  for (const char* p : {"Claim", "Payer"}) {
    const QByteArray combo = QByteArray(p) + "StateTaxCombo";
    EXPECT_EQ(c(combo.constData()).Text(), "As Rate");
    ASSERT_EQ(c(combo.constData()).ListCount(), 2);
    EXPECT_EQ(c(combo.constData()).List(1), "As Amount");
    EXPECT_EQ(c((QByteArray(p) + "StateTax").constData()).Text(), ".00");
  }
}

TEST_F(Form1WindowTest, ReadOnlyBoxesAreLockedAndCyanAndLengthsAreLimited) {
  for (const char* ro : {"ClaimGrossInc", "PayGrossInc", "ClaimDays", "PayerDays", "PercentOfTimeValue",
                         "PayerPerCent", "ClaimantPossessionSplit", "OtherPossessionSplit"}) {
    EXPECT_TRUE(c(ro).Locked()) << ro;
    EXPECT_EQ(c(ro).BackColor(), kCyan) << ro;
  }
  // Cyan but typed into.
  for (const char* typed : {"CurrentMaintTransfer", "ChildSupport"}) {
    EXPECT_FALSE(c(typed).Locked()) << typed;
    EXPECT_EQ(c(typed).BackColor(), kCyan) << typed;
  }
  EXPECT_EQ(c("ClaimantName").BackColor(), 0xFFFFFFu);
  EXPECT_FALSE(c("ClaimantName").Locked());
  struct Max {
    const char* name;
    int index, length;
  };
  for (const Max& m : {Max{"ClaimAge", -1, 5}, Max{"YrsMarriage", -1, 5}, Max{"EdSkillScore", -1, 5},
                       Max{"NumChild", -1, 2}, Max{"MinChild", -1, 2}, Max{"Child", 4, 2}, Max{"ClaimDepend17", -1, 2},
                       Max{"PayerDepend17", -1, 2}, Max{"ClaimNumCare", -1, 5}, Max{"OtherNumCare", -1, 5},
                       Max{"ClaimantPossessionSplit", -1, 2}, Max{"ClaimDependents", -1, 2}}) {
    EXPECT_EQ(c(m.name, m.index).MaxLength(), m.length) << m.name;
    auto* edit = qobject_cast<QLineEdit*>(c(m.name, m.index).widget());
    ASSERT_NE(edit, nullptr);
    // The box takes an entry that fits; one too long it refuses whole,
    // never keeping its first characters as another number.
    const Form::HandlerSuspension quiet(*form);
    edit->selectAll();
    edit->insert(QString(m.length, QLatin1Char('7')));
    EXPECT_EQ(edit->text(), QString(m.length, QLatin1Char('7'))) << m.name;
    if (c(m.name, m.index).Locked()) continue;  // the user types nothing there
    edit->selectAll();
    edit->insert(QString(m.length + 3, QLatin1Char('8')));
    EXPECT_EQ(edit->text(), QString(m.length, QLatin1Char('7'))) << m.name;
    QCoreApplication::processEvents();  // the refusal's message
  }
  // The other party's hidden dependants box has no limit of its own.
  EXPECT_EQ(c("PayerDependents").MaxLength(), 0);
}

TEST_F(Form1WindowTest, TabKeyFollowsTheEntryOrder) {
  // As the window shows them, frame by frame from the top: the case status,
  // the custody, the day care, each party's income and tax status, the
  // health care, the transfers, the caregiver.
  const char* const order[] = {"ClaimantName", "NumChild", "MinChild", "Child0", "Child4", "MParentOption",
                               "ClaimAge", "YrsMarriage", "EdSkillScore", "RunWaWs", "CustodialOption",
                               "ClaimDayCare", "OtherDayCare", "ClaimNumCare", "OtherNumCare", "ClaimSingle",
                               "ClaimGrossInc", "ClaimDepend17", "ClaimStateTaxCombo", "ClaimStateTax",
                               "EnterClaimIncome", "PayerSingle", "PayGrossInc", "PayerDepend17",
                               "PayerStateTaxCombo", "PayerStateTax", "ClaimHealthCare", "OtherHealthCare",
                               "CurrentMaintTransfer", "OptionTaxedToPayer", "Clear", "CharOption1"};
  std::vector<QWidget*> wanted;
  for (const char* n : order) {
    const QString s = QLatin1String(n);
    wanted.push_back(s.startsWith("Child") && s.size() == 6 ? c("Child", s.right(1).toInt()).widget()
                                                            : c(n).widget());
  }
  // Walk the focus chain once from the first box and note where each one comes.
  std::vector<QWidget*> chain;
  QWidget* w = wanted.front();
  for (int guard = 0; guard < 1000; ++guard) {
    chain.push_back(w);
    w = w->nextInFocusChain();
    if (w == wanted.front()) break;
  }
  int last = -1;
  for (size_t i = 0; i < wanted.size(); ++i) {
    const auto at = std::find(chain.begin(), chain.end(), wanted[i]) - chain.begin();
    EXPECT_GT(at, last) << order[i];
    last = int(at);
  }
}

// Fault mended: Tab from the case name went to the worksheet column's option,
// which takes no digit. The children born typed there were lost without a
// word and every later figure went one box early: "3 Tab 3 Tab 2 Tab 9 Tab
// 16" made 3 born and 2 minors aged 9 and 16, and with 4, 9 and 16 the minors
// were refused as more than the children born. The keys as the user types
// them, on a new window and on one Clear Data emptied: after the name come
// the children born, the minors and the five ages, then the worksheet
// column's choice drawn under them (a figure typed there is named, never
// lost), then the claimant's age; Shift+Tab goes back the same way.
TEST_F(Form1WindowTest, FiguresTypedByTabFromTheCaseNameGoWhereTyped) {
  struct Row {
    bool clearedFirst;
    QStringList keys;  // each typed after a Tab; "" a Tab alone
    QStringList ages;  // the five age boxes afterwards
    const char* claimAge;
    const char* told;  // the message, if any
  };
  const Row rows[] = {
      {false, {"3", "3", "2", "9", "16"}, {"2", "9", "16", "", ""}, "", nullptr},
      {true, {"3", "3", "4", "9", "16", "", "", "", "40"}, {"4", "9", "16", "", ""}, "40", nullptr},
      {true, {"5", "5", "4", "9", "16", "12", "7", "", "40"}, {"4", "9", "16", "12", "7"}, "40", nullptr},
      {true, {"5", "5", "4", "9", "16", "12", "7", "40"}, {"4", "9", "16", "12", "7"}, "",
       "The \"Column 2\" Choice Of The Express Screen Takes No Figure, So \"40\" Was Not Entered."},
  };
  CaseState::RecordFreshStart();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keys.join(' ').toStdString());
    if (row.clearedFirst) {
      Enter("NumChild", "2");
      Enter("MinChild", "1");
      Enter("Child", "12", 0);
      c("Clear").RunClick();  // answered Yes
      ASSERT_EQ(c("NumChild").Text(), "");
    }
    form->activateWindow();
    QApplication::processEvents();
    messages.clear();
    QTest::mouseClick(c("ClaimantName").widget(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), c("ClaimantName").widget());
    QTest::keyClicks(QApplication::focusWidget(), "Ames v. Ames");
    for (const QString& figure : row.keys) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::keyClicks(QApplication::focusWidget(), figure);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    EXPECT_EQ(MessageTexts(), row.told ? QStringList{QLatin1String(row.told)} : QStringList());
    EXPECT_EQ(c("ClaimantName").Text(), "Ames v. Ames");
    EXPECT_EQ(c("NumChild").Text(), row.keys[0]);
    EXPECT_EQ(c("MinChild").Text(), row.keys[1]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c("Child", i).Text(), row.ages[i]) << i;
    EXPECT_EQ(c("ClaimAge").Text(), row.claimAge);
    EXPECT_TRUE(Selected("MParentOption"));  // "Column 2", as it was
    // Back from the claimant's age to the case name.
    if (row.keys.size() < 9) continue;
    ASSERT_EQ(QApplication::focusWidget(), c("YrsMarriage").widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), c("MParentOption").widget());
    for (int i = 4; i >= 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), c("Child", i).widget()) << i;
    }
    for (const char* box : {"MinChild", "NumChild", "ClaimantName"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), c(box).widget()) << box;
    }
  }
}

// --- Numbers of children and the custody layout ----------------------------------

TEST_F(Form1WindowTest, NoChildrenBornLocksNoMinorsAndHidesTheChildEntries) {
  // Fault mended: "ab" typed for the children born counted as none and
  // emptied the minors, the ages, the day care and the child support. What is
  // no count lays out nothing (it is named when the box is left).
  {
    Enter("NumChild", "3");
    Enter("MinChild", "2");
    Enter("Child", "7", 0);
    Enter("NumChild", "ab");
    EXPECT_FALSE(Selected("NoMinorOption"));
    EXPECT_TRUE(c("MinChild").Enabled());
    EXPECT_EQ(c("MinChild").Text(), "2");
    EXPECT_EQ(c("Child", 0).Text(), "7");
    // Nor do the minors: "x" empties no age and locks nothing.
    Enter("NumChild", "3");
    Enter("MinChild", "x");
    EXPECT_FALSE(Selected("NoMinorOption"));
    EXPECT_TRUE(c("Child", 0).Enabled());
    EXPECT_EQ(c("Child", 0).Text(), "7");
    EXPECT_TRUE(messages.empty());
  }
  for (const QString& none : {QStringLiteral("0")}) {
    SCOPED_TRACE(none.toStdString());
    Enter("NumChild", "3");
    Enter("MinChild", "2");
    Enter("Child", "7", 0);
    Enter("ClaimDayCare", "$300");
    Enter("ChildSupport", "250");
    c("CharOption2").SetValue(1);
    Enter("NumChild", none);
    EXPECT_TRUE(Selected("NoMinorOption"));
    for (const char* off : {"CustodialOption", "SplitOption", "SharedOption", "NonCustodialOption", "MinChild",
                            "MinChildLabel", "AgesLabel", "RunWaWs", "ChildSupportButton", "CharacterizationFrame"})
      EXPECT_FALSE(c(off).Enabled()) << off;
    EXPECT_FALSE(c("Child", 0).Enabled());
    EXPECT_EQ(c("MinChild").Text(), "");
    EXPECT_EQ(c("Child", 0).Text(), "");
    EXPECT_EQ(c("ClaimDayCare").Text(), "");
    EXPECT_EQ(c("ChildSupport").Text(), "");
    for (const char* hidden : {"ParentLabel", "MParentOption", "FParentOption", "ClaimDayCare", "ClaimNumCareLabel",
                               "OtherSpecial", "ApplyMaintToCS", "CharOption1", "CharOption2"})
      EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_FALSE(Selected("CharOption2"));
    // The maintenance entry and the expense frames stay.
    EXPECT_TRUE(Shown("CurrentMaintTransfer"));
    EXPECT_TRUE(Shown("Frame9"));
  }
}

TEST_F(Form1WindowTest, NoMinorsWithChildrenBornKeepsTheCaregiverOptions) {
  Enter("NumChild", "2");
  Enter("MinChild", "0");
  EXPECT_TRUE(Selected("NoMinorOption"));
  EXPECT_TRUE(Shown("CharOption1"));
  EXPECT_TRUE(c("CharacterizationFrame").Enabled());
  EXPECT_FALSE(Shown("ClaimDayCare"));
  EXPECT_FALSE(Shown("ParentLabel"));
  EXPECT_FALSE(c("Child", 2).Enabled());
}

TEST_F(Form1WindowTest, MinorsUnlockTheCustodyOptionsAndDisableNoMinors) {
  Enter("NumChild", "0");
  Enter("NumChild", "3");
  Enter("MinChild", "2");
  EXPECT_FALSE(c("NoMinorOption").Enabled());
  EXPECT_FALSE(Selected("NoMinorOption"));
  for (const char* on : {"CustodialOption", "SplitOption", "SharedOption", "NonCustodialOption", "AgesLabel",
                         "RunWaWs", "ChildSupportButton"})
    EXPECT_TRUE(c(on).Enabled()) << on;
  // No custody option is selected after "No Minor Children" was.
  for (const char* none : {"CustodialOption", "SplitOption", "SharedOption", "NonCustodialOption"})
    EXPECT_FALSE(Selected(none)) << none;
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(c("Child", i).Enabled());
  EXPECT_TRUE(Shown("ClaimDayCare"));
  EXPECT_TRUE(Shown("MParentOption"));
}

TEST_F(Form1WindowTest, MinorsBeyondChildrenBornAreRefused) {
  Enter("MinChild", "2");  // children born still empty: counts as 0
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Minor Children Can Not Exceed Number Of Children Born");
  EXPECT_EQ(messages[0].title, kEntryError);
  EXPECT_EQ(c("MinChild").Text(), "");
  Enter("MinChild", "0");  // accepted with no children born
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Selected("NoMinorOption"));
  Enter("NumChild", "3");
  Enter("MinChild", "4");
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(c("MinChild").Text(), "");
}

TEST_F(Form1WindowTest, ABlankMinorsEntryCountsAsNotZero) {
  Enter("NumChild", "2");
  Enter("MinChild", " ");
  EXPECT_FALSE(c("NoMinorOption").Enabled());
  EXPECT_TRUE(c("CustodialOption").Enabled());
  EXPECT_TRUE(c("Child", 0).Enabled());
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form1WindowTest, DeletingTheNumbersChangesNothing) {
  Enter("NumChild", "2");
  Enter("MinChild", "2");
  c("SharedOption").SetValue(1);
  c("CharOption1").SetValue(1);
  Enter("MinChild", "");
  Enter("NumChild", "");
  EXPECT_TRUE(Selected("SharedOption"));
  EXPECT_TRUE(Selected("CharOption1"));
  EXPECT_TRUE(Shown("ShareSplitFrame"));
}

TEST_F(Form1WindowTest, EveryCustodyClickClearsTheCaregiverCharacterization) {
  Enter("NumChild", "2");
  Enter("MinChild", "2");
  for (const char* option : {"NonCustodialOption", "CustodialOption", "SharedOption", "CustodialOption"}) {
    c("CharOption3").SetValue(1);
    c(option).SetValue(1);
    EXPECT_FALSE(Selected("CharOption3")) << option;
    EXPECT_TRUE(Shown("CharOption3"));
  }
}

TEST_F(Form1WindowTest, PossessionPanelsFollowTheCustodyOption) {
  Enter("NumChild", "3");
  Enter("MinChild", "3");
  c("SharedOption").SetValue(1);
  EXPECT_TRUE(Shown("ShareSplitFrame"));
  EXPECT_EQ(c("ShareSplitFrame").Caption(), "Shared Possession");
  EXPECT_FALSE(Shown("Frame10"));
  for (const char* n : {"SharedCalc", "ClaimDays", "PayerDays", "PercentOfTimeValue", "PayerPerCent", "Label17",
                        "Label18", "Label19", "PercentOfTime"})
    EXPECT_TRUE(Shown(n)) << n;
  // From shared to split: the split frame covers the shared one, which stays
  // behind it with the split caption.
  c("SplitOption").SetValue(1);
  EXPECT_TRUE(Shown("Frame10"));
  EXPECT_TRUE(Shown("ShareSplitFrame"));
  EXPECT_EQ(c("ShareSplitFrame").Caption(), "Split Possession");
  EXPECT_FALSE(Shown("SharedCalc"));
  EXPECT_FALSE(Shown("ClaimDays"));
  EXPECT_TRUE(Shown("ClaimantPossessionSplit"));
  c("CustodialOption").SetValue(1);
  EXPECT_FALSE(Shown("Frame10"));
  EXPECT_FALSE(Shown("ShareSplitFrame"));
  EXPECT_FALSE(c("ShareSplitFrame").Enabled());
  EXPECT_EQ(c("ShareSplitFrame").Caption(), "Shared/Split Possession");
  EXPECT_FALSE(Shown("ClaimantPossessionSplit"));
}

TEST_F(Form1WindowTest, TheChildFieldsFollowTheCheckedSequencing) {
  // Maintenance first: the layout sets ComputeCSFlag and leaves the apply flag as it is.
  ComputeCSFlag = 0;
  ApplyMaintToCSFlag = 0;
  Enter("NumChild", "2");
  Enter("MinChild", "2");
  EXPECT_EQ(ComputeCSFlag, 1);
  EXPECT_EQ(ApplyMaintToCSFlag, 0);
  for (const char* shown : {"CurrentMaintTransfer", "MaintLabel", "ApplyMaintToCS"}) EXPECT_TRUE(Shown(shown)) << shown;
  for (const char* hidden : {"ChildSupport", "CSLabel", "CSLabel2"}) EXPECT_FALSE(Shown(hidden)) << hidden;
  // Child support first (the menu's check mark alone): the reverse, and both flags 0.
  c("AutoCalc").SetChecked(false);
  c("DontAutoCalc").SetChecked(true);
  ComputeCSFlag = ApplyMaintToCSFlag = 1;
  c("NonCustodialOption").SetValue(1);
  EXPECT_EQ(ComputeCSFlag, 0);
  EXPECT_EQ(ApplyMaintToCSFlag, 0);
  for (const char* hidden : {"CurrentMaintTransfer", "MaintLabel", "ApplyMaintToCS"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  for (const char* shown : {"ChildSupport", "CSLabel", "CSLabel2"}) EXPECT_TRUE(Shown(shown)) << shown;
}

TEST_F(Form1WindowTest, OddNumbersInTheChildrenBoxesNeverFail) {
  const QString inputs[] = {"a", " ", "$", "%", ",", "-1", "99", "1e", "--", "5%", "$2", "2,", ".", "+"};
  for (const QString& born : inputs) {
    for (const QString& minors : inputs) {
      Enter("NumChild", born);
      Enter("MinChild", minors);
      c("SplitOption").SetValue(1);
      c("SharedOption").SetValue(1);
      Enter("MinChild", "");
      Enter("NumChild", "");
    }
  }
  // Whatever came before, a sound entry gives the sound layout.
  Enter("NumChild", "2");
  Enter("MinChild", "2");
  c("CustodialOption").SetValue(1);
  EXPECT_TRUE(Shown("ClaimDayCare"));
  EXPECT_FALSE(c("NoMinorOption").Enabled());
}

// --- Split possession -----------------------------------------------------------------

TEST_F(Form1WindowTest, SplitRowsAreLabelledAndCountedByBirthOrder) {
  Enter("NumChild", "3");
  Enter("MinChild", "3");
  c("SplitOption").SetValue(1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(c("ChildLabel", 0).Caption(), "Youngest Child");
  EXPECT_EQ(c("ChildLabel", 1).Caption(), "Middle Child");
  EXPECT_EQ(c("ChildLabel", 2).Caption(), "Oldest Child");
  EXPECT_EQ(c("ChildLabel", 3).Caption(), "");
  EXPECT_TRUE(Shown("ChildFrame", 2));
  EXPECT_FALSE(Shown("ChildFrame", 3));
  EXPECT_EQ(c("ClaimantPossessionSplit").Text(), "0");
  c("ClaimChild", 0).SetValue(1);
  c("OtherChild", 1).SetValue(1);
  c("ClaimChild", 2).SetValue(1);
  EXPECT_EQ(c("ClaimantPossessionSplit").Text(), "2");
  EXPECT_EQ(c("OtherPossessionSplit").Text(), "1");
  EXPECT_EQ(ClaimSplitCount, 2);
  EXPECT_EQ(OtherSplitCount, 1);
  const std::array<float, 7> claim{1, 1, 2, 2, 2, 0, 0}, other{0, 1, 1, 1, 1, 0, 0};
  EXPECT_EQ(ClaimSplitByTier, claim);
  EXPECT_EQ(OtherSplitByTier, other);
  // Each row is its own group: choosing "Other" in row 0 moves that child.
  c("OtherChild", 0).SetValue(1);
  EXPECT_FALSE(Selected("ClaimChild", 0));
  EXPECT_EQ(c("ClaimantPossessionSplit").Text(), "1");
  EXPECT_EQ(c("OtherPossessionSplit").Text(), "2");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form1WindowTest, FewerSplitRowsStopCountingAtOnce) {
  Enter("NumChild", "5");
  Enter("MinChild", "4");
  c("SplitOption").SetValue(1);
  EXPECT_EQ(c("ChildLabel", 2).Caption(), "2nd Oldest Child");
  EXPECT_EQ(c("ChildLabel", 3).Caption(), "Oldest Child");
  for (int i = 0; i < 4; ++i) c("ClaimChild", i).SetValue(1);
  EXPECT_EQ(c("ClaimantPossessionSplit").Text(), "4");
  Enter("MinChild", "2");
  EXPECT_FALSE(Shown("ChildFrame", 2));
  EXPECT_EQ(c("ChildLabel", 1).Caption(), "Oldest Child");
  EXPECT_EQ(c("ClaimantPossessionSplit").Text(), "2");
  EXPECT_EQ(ClaimSplitCount, 2);
  // The hidden rows keep their choice for later.
  EXPECT_TRUE(Selected("ClaimChild", 3));
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form1WindowTest, FiveOrMoreMinorsShareTheLastSplitRow) {
  Enter("NumChild", "9");
  Enter("MinChild", "6");
  c("SplitOption").SetValue(1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown("ChildFrame", i));
  EXPECT_EQ(c("ChildLabel", 1).Caption(), "2nd Youngest Child");
  EXPECT_EQ(c("ChildLabel", 4).Caption(), "Oldest Child(ren)");
}

TEST_F(Form1WindowTest, SplitNeedsTwoMinors) {
  for (const QString& minors : {QStringLiteral("1"), QStringLiteral(""), QStringLiteral("x")}) {
    SCOPED_TRACE(minors.toStdString());
    messages.clear();
    Enter("NumChild", "3");
    Enter("MinChild", minors);
    c("SplitOption").SetValue(1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "There Must Be At Least 2 Minor Children For A Split Case. Please Re-Enter The Number Of Minor Children");
    EXPECT_TRUE(Selected("CustodialOption"));
    EXPECT_FALSE(Selected("SplitOption"));
    EXPECT_EQ(c("MinChild").Text(), "");
    EXPECT_EQ(c("ChildLabel", 0).Caption(), "Only Child");
    EXPECT_FALSE(Shown("ChildFrame", 0));
    EXPECT_FALSE(Shown("Frame10"));
    EXPECT_EQ(c("ClaimantPossessionSplit").Text(), "");
  }
}

TEST_F(Form1WindowTest, SplitCountsAboveTheMinorsAreRefused) {
  Enter("NumChild", "3");
  Enter("MinChild", "3");
  c("SplitOption").SetValue(1);
  c("ClaimChild", 0).SetValue(1);
  c("ClaimChild", 1).SetValue(1);
  // The minors box emptied while split stays selected: a count above 0 is refused.
  Enter("MinChild", "");
  c("OtherChild", 2).SetValue(1);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text,
            "The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number Of Minors, Or The "
            "Entry Is Not Numeric - Please ReEnter The Split Custody");
  EXPECT_EQ(messages[1].text,
            "The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number Of Minors, Or The "
            "Entry Is Not Numeric  - Please ReEnter The Split Custody");
  EXPECT_EQ(c("ClaimantPossessionSplit").Text(), "");
  EXPECT_EQ(c("OtherPossessionSplit").Text(), "");
}

// --- Shared possession ------------------------------------------------------------------

TEST_F(Form1WindowTest, SharedBoxesConvertAtEveryKeyWithA365NightYear) {
  struct Case {
    const char* box;
    QString text;
    QString claimDays, payerDays, claimShare, otherShare;
    float claimNights, otherNights;
  };
  const Case cases[] = {
      {"ClaimDays", "200", "200", "165.0", ".548", ".452", 200, 165},
      {"PayerDays", "73", "292.0", "73", ".800", ".200", 292, 73},
      {"PayerPerCent", ".2", "292.0", "73.0", ".800", ".2", 292, 73},
      {"PercentOfTimeValue", ".5", "182.5", "182.5", ".5", ".500", 182.5f, 182.5f},
      {"ClaimDays", " 100 ", " 100 ", "265.0", ".274", ".726", 100, 265},
      {"ClaimDays", "$100", "$100", "", "", "", -1, -1},  // nights are no amount
      // Not a number the reader takes: nothing is derived from it, never a
      // party counted 0 and the other the whole year.
      {"ClaimDays", "$1,00", "$1,00", "", "", "", -1, -1},
      {"ClaimDays", "abc", "abc", "", "", "", -1, -1},
      {"PayerPerCent", "x", "", "", "", "x", -1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.box + (" " + k.text).toStdString());
    messages.clear();
    for (const char* b : {"ClaimDays", "PayerDays", "PercentOfTimeValue", "PayerPerCent"}) Enter(b, "");
    const float claimBefore = ClaimYearNights, otherBefore = OtherYearNights;
    TypeIn(k.box, k.text);
    EXPECT_EQ(c("ClaimDays").Text(), k.claimDays);
    EXPECT_EQ(c("PayerDays").Text(), k.payerDays);
    EXPECT_EQ(c("PercentOfTimeValue").Text(), k.claimShare);
    EXPECT_EQ(c("PayerPerCent").Text(), k.otherShare);
    EXPECT_FLOAT_EQ(ClaimYearNights, k.claimNights < 0 ? claimBefore : k.claimNights);
    EXPECT_FLOAT_EQ(OtherYearNights, k.otherNights < 0 ? otherBefore : k.otherNights);
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(Form1WindowTest, AClaimantShareOutsideZeroToOneIsRefusedAndEmptied) {
  for (const QString& nights : {QStringLiteral("400"), QStringLiteral("-5"), QStringLiteral("1e30")}) {
    SCOPED_TRACE(nights.toStdString());
    messages.clear();
    // Nights the reader refuses (more than a year has, below zero, no
    // number) derive no share at all: nothing is said until the box is read.
    Enter("PercentOfTimeValue", "");
    TypeIn("ClaimDays", nights);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(c("PercentOfTimeValue").Text(), "");
  }
  // A share beyond the whole typed in its own box keeps the window's words
  // and is emptied, as before.
  messages.clear();
  Enter("PercentOfTimeValue", "1.25");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)");
  EXPECT_EQ(messages[0].title, kEntryError);
  EXPECT_EQ(c("PercentOfTimeValue").Text(), "");
  // The check takes the text as it stands: empty, "." and Escape pass.
  messages.clear();
  for (const QString& t : {QStringLiteral("."), QString(QChar(27)), QStringLiteral("0"), QStringLiteral("1")})
    Enter("PercentOfTimeValue", t);
  EXPECT_TRUE(messages.empty());
  Enter("PercentOfTimeValue", "1.5");
  Enter("PercentOfTimeValue", "50%");
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(Form1WindowTest, OddTextInTheSharedBoxesNeverFails) {
  const QString inputs[] = {"", " ", "$", "%", ",", "-", "-365", "1e300", "999999999", "12.5 %", "(3)", "a\"b"};
  for (const char* box : {"ClaimDays", "PayerDays", "PercentOfTimeValue", "PayerPerCent"})
    for (const QString& t : inputs) {
      TypeIn(box, t);
    }
  // Each box's own text is never rewritten by its key: the other three follow it.
  TypeIn("PayerDays", "100");
  EXPECT_EQ(c("ClaimDays").Text(), "265.0");
}

// Fault mended: Tab through the read-only shared boxes rebuilt them from the
// rounded shares, 171.0/194.0 becoming 170.8/194.2.
TEST_F(Form1WindowTest, TabThroughTheSharedBoxesChangesNothing) {
  c("SharedOption").SetValue(1);
  // 171 nights of 365: shares 171/365 = .4684... and 194/365 = .5315...
  const QStringList shown = {"171.0", ".468", "194.0", ".532"};
  const char* const boxes[] = {"ClaimDays", "PercentOfTimeValue", "PayerDays", "PayerPerCent"};
  for (int i = 0; i < 4; ++i) c(boxes[i]).SetText(shown[i]);
  ClaimYearNights = 171;
  OtherYearNights = 194;
  for (const char* box : boxes) {
    SCOPED_TRACE(box);
    c(box).SetFocus();
    // The key goes down and comes up in the box; the focus has moved on.
    QTest::keyClick(c(box).widget(), Qt::Key_Tab);
    QTest::keyClick(c(box).widget(), Qt::Key_Tab, Qt::ShiftModifier);
    QStringList now;
    for (const char* b : boxes) now << c(b).Text();
    EXPECT_EQ(now, shown);
    EXPECT_EQ(ClaimYearNights, 171);
    EXPECT_EQ(OtherYearNights, 194);
  }
}

TEST_F(Form1WindowTest, SharedParentingTimeNeedsMinors) {
  // What is no count is named in the box's own words.
  messages.clear();
  Enter("NumChild", "9");
  Enter("MinChild", "x");
  c("SharedCalc").RunClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QLatin1String("Holds \"x\", Which Is No Number"))) << messages[0].text.toStdString();
  for (const QString& minors : {QStringLiteral(""), QStringLiteral("0")}) {
    messages.clear();
    Enter("NumChild", "9");
    Enter("MinChild", minors);
    c("SharedCalc").RunClick();
    ASSERT_EQ(messages.size(), 1u) << minors.toStdString();
    EXPECT_EQ(messages[0].text, "Please Enter Number Of Children To Be Supported");
    EXPECT_FALSE(Forms::Loaded<Form16>() && Forms::Get<Form16>().isVisible());
  }
}

TEST_F(Form1WindowTest, SharedParentingTimeCaptionsTheRowsAndBringsBackTheAverages) {
  Enter("NumChild", "9");
  Enter("MinChild", "7");
  Form16& f16 = Forms::Get<Form16>();
  bool shownModal = false;
  QTimer::singleShot(0, &f16, [&] {
    shownModal = f16.isVisible() && f16.IsShownModal();
    Forms::UnloadForm(&f16);  // the close box: the window hides itself
  });
  c("SharedCalc").RunClick();
  EXPECT_TRUE(shownModal);
  EXPECT_EQ(NumMinors, 7);
  const char* const captions[] = {"Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child",
                                  "Oldest Child(ren)", ""};
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(f16.C("ShareFrame", i).Caption(), captions[i]);
    EXPECT_EQ(f16.C("ShareFrame", i).Visible(), i < 5);
  }
  EXPECT_TRUE(Forms::Loaded<Form16>());

  // Two children of 200 and 100 nights with the claimant.
  Enter("MinChild", "2");
  f16.C("ClaimDays", 0).SetText("200");
  f16.C("ClaimDays", 1).SetText("100");
  QTimer::singleShot(0, &f16, [&] { Forms::UnloadForm(&f16); });
  c("SharedCalc").RunClick();
  EXPECT_EQ(f16.C("ShareFrame", 0).Caption(), "Youngest Child");
  EXPECT_EQ(f16.C("ShareFrame", 1).Caption(), "Oldest Child");
  EXPECT_FALSE(f16.C("ShareFrame", 2).Visible());
  EXPECT_EQ(c("ClaimDays").Text(), "150.0");
  EXPECT_EQ(c("PayerDays").Text(), "215.0");
  EXPECT_EQ(c("PercentOfTimeValue").Text(), ".411");
  EXPECT_EQ(c("PayerPerCent").Text(), ".589");
  EXPECT_TRUE(messages.empty());
}

// --- Keys and mouse clicks ------------------------------------------------------------------

// What the user types and clicks reaches the same handlers as assigned text
// and selected options: each key that changes a box runs its change handler,
// and a click on an option runs its click handler.
TEST_F(Form1WindowTest, TypedNumbersAndClickedOptionsDriveTheLayoutAndTheSplitCounts) {
  const auto click = [this](const char* name, int index = -1) {
    QTest::mouseClick(c(name, index).widget(), Qt::LeftButton);
  };
  QTest::keyClicks(c("NumChild").widget(), "4");
  QTest::keyClicks(c("MinChild").widget(), "3");
  EXPECT_FALSE(c("NoMinorOption").Enabled());
  EXPECT_TRUE(c("Child", 2).Enabled());
  // A second digit makes the minors exceed the children born: refused at that key.
  QTest::keyClicks(c("MinChild").widget(), "0");
  ASSERT_EQ(MessageTexts(), QStringList({"Minor Children Can Not Exceed Number Of Children Born"}));
  EXPECT_EQ(c("MinChild").Text(), "");
  messages.clear();
  QTest::keyClicks(c("MinChild").widget(), "3");

  click("SplitOption");
  EXPECT_TRUE(Selected("SplitOption"));
  EXPECT_TRUE(Shown("Frame10"));
  EXPECT_EQ(c("ChildLabel", 1).Caption(), "Middle Child");
  click("ClaimChild", 0);
  click("OtherChild", 1);
  click("ClaimChild", 2);
  EXPECT_EQ(c("ClaimantPossessionSplit").Text(), "2");
  EXPECT_EQ(c("OtherPossessionSplit").Text(), "1");
  const std::array<float, 7> claim{1, 1, 2, 2, 2, 0, 0};
  EXPECT_EQ(ClaimSplitByTier, claim);

  // Backspace down to an empty minors box changes nothing; a typed 2 hides the third row.
  c("MinChild").widget()->setFocus();
  QTest::keyClick(c("MinChild").widget(), Qt::Key_Backspace);
  EXPECT_TRUE(Shown("ChildFrame", 2));
  QTest::keyClicks(c("MinChild").widget(), "2");
  EXPECT_FALSE(Shown("ChildFrame", 2));
  EXPECT_EQ(c("ClaimantPossessionSplit").Text(), "1");
  EXPECT_EQ(c("OtherPossessionSplit").Text(), "1");

  // A click on shared possession shows the shared boxes; a key that changes
  // one converts it.
  click("CharOption2");
  click("SharedOption");
  EXPECT_TRUE(Shown("SharedCalc"));
  EXPECT_FALSE(Selected("CharOption2"));
  TypeIn("PayerDays", "146");
  EXPECT_EQ(c("ClaimDays").Text(), "219.0");
  EXPECT_EQ(c("PercentOfTimeValue").Text(), ".600");
  EXPECT_EQ(c("PayerPerCent").Text(), ".400");
  EXPECT_FLOAT_EQ(ClaimYearNights, 219);
  EXPECT_TRUE(messages.empty());

  // Typing 0 children born locks the case to no minors.
  c("NumChild").widget()->setFocus();
  QTest::keyClick(c("NumChild").widget(), Qt::Key_Backspace);
  QTest::keyClicks(c("NumChild").widget(), "0");
  EXPECT_TRUE(Selected("NoMinorOption"));
  EXPECT_FALSE(c("SharedOption").Enabled());
  EXPECT_FALSE(Shown("ShareSplitFrame"));
}

// --- Double quotes and the amount cleaners --------------------------------------------------

TEST_F(Form1WindowTest, ATypedDoubleQuoteBecomesAnApostrophe) {
  QTest::keyClicks(c("ClaimantName").widget(), "Smith \"Jr\"");
  EXPECT_EQ(c("ClaimantName").Text(), "Smith 'Jr'");
  // A state tax list takes only the start of one of its items: neither the
  // apostrophe nor a letter after its item goes in.
  auto* combo = qobject_cast<QComboBox*>(c("ClaimStateTaxCombo").widget());
  ASSERT_NE(combo, nullptr);
  combo->lineEdit()->setCursorPosition(combo->currentText().size());
  QTest::keyClicks(combo->lineEdit(), "\"x");
  EXPECT_EQ(c("ClaimStateTaxCombo").Text(), "As Rate");
}

TEST_F(Form1WindowTest, APastedOrDroppedDoubleQuoteBecomesAnApostropheToo) {
  auto* name = qobject_cast<QLineEdit*>(c("ClaimantName").widget());
  ASSERT_NE(name, nullptr);
  name->insert("O\"Brien v. \"Doe\"");  // what a paste or a drop does
  EXPECT_EQ(c("ClaimantName").Text(), "O'Brien v. 'Doe'");
  // The box's own reaction sees only the cleaned text.
  int changes = 0;
  QString seen;
  c("ClaimAge").Change = [&, inner = c("ClaimAge").Change] {
    ++changes;
    seen = c("ClaimAge").Text();
    if (inner) inner();
  };
  qobject_cast<QLineEdit*>(c("ClaimAge").widget())->insert("4\"");
  EXPECT_EQ(c("ClaimAge").Text(), "4'");
  // The wrapper above sits outside the window's own rule, so it sees both texts;
  // what counts is that the box ends clean.
  EXPECT_GE(changes, 1);
  EXPECT_EQ(seen, "4'");
  // Assigned texts are cleaned the same way, in every kind of box.
  Enter("PayerStateTaxCombo", "As \"Rate\"");
  EXPECT_EQ(c("PayerStateTaxCombo").Text(), "As 'Rate'");
  Enter("Child", "1\"", 3);
  EXPECT_EQ(c("Child", 3).Text(), "1'");
}

TEST_F(Form1WindowTest, RemoveCurrencyCharsKeepsTheLengthAndRemoveParenthesisCharsTurnsQuotes) {
  struct Case {
    QString in, kept;
  };
  for (const Case& k : {Case{"$1,250", "1250"}, Case{"12.5 %", "12.5"}, Case{"-$300", "-300"}, Case{"12,5", "125"},
                        Case{"$", ""}, Case{"", ""}, Case{"$$$", ""}, Case{"(1.2.3)a", "(1.2.3)a"}}) {
    QString v = k.in;
    form->RemoveCurrencyChars(v);
    EXPECT_EQ(v.size(), k.in.size()) << k.in.toStdString();
    EXPECT_EQ(TextBeforeNul(v), k.kept) << k.in.toStdString();
    for (qsizetype i = k.kept.size(); i < v.size(); ++i) EXPECT_EQ(v[i].unicode(), 0);
  }
  QString q = "say \"hi\" it's";
  form->RemoveParenthesisChars(q);
  EXPECT_EQ(q, "say 'hi' it's");
}

}  // namespace
