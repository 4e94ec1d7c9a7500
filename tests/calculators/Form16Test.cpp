// The parenting-time window: typing in a child's row, the all-children
// average, the tier overnights, Copy Time, the share check and the close.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "WindowTest.h"
#include "calculators/Form16.h"
#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "shell/Display.h"
#include "shell/Helpers.h"

namespace {

const char* const kShareMessage =
    "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)";

class Form16Test : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ClaimNightsByChild.fill(0);
    OtherNightsByChild.fill(0);
    ClaimShareByChild.fill(0);
    OtherShareByChild.fill(0);
    ClaimNightsByTier.fill(-1);
    OtherNightsByTier.fill(-1);
    form = &Forms::Get<Form16>();
  }

  Control& c(const char* name, int row) { return form->C(QLatin1String(name), row); }
  // Typing a whole entry into a box of a row: the text, then the key's release.
  void Type(const char* name, int row, const QString& text) {
    TypeEntry(c(name, row), text);
  }
  QStringList Row(int row) {
    return {c("ClaimDays", row).Text(), c("PercentOfTimeValue", row).Text(), c("PayerDays", row).Text(),
            c("PayerPerCent", row).Text()};
  }
  QStringList ExpressBoxes() {
    Form1& f1 = Forms::Get<Form1>();
    return {f1.C("ClaimDays").Text(), f1.C("PercentOfTimeValue").Text(), f1.C("PayerDays").Text(),
            f1.C("PayerPerCent").Text()};
  }
  void Close() { Forms::UnloadForm(form); }

  Form16* form = nullptr;
};

TEST_F(Form16Test, TheWindowAsDesigned) {
  EXPECT_EQ(form->Caption(), "Parenting Time - Based On Overnight Possession Of Children");
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(c("ShareFrame", i).Caption(), QStringLiteral("Child %1").arg(i + 1));
  EXPECT_EQ(c("ShareFrame", 6).Caption(), "All Children - Average");
  // Two columns of children, the average across the full width below them.
  EXPECT_LT(c("ShareFrame", 0).Left(), c("ShareFrame", 1).Left());
  EXPECT_EQ(c("ShareFrame", 0).Left(), c("ShareFrame", 2).Left());
  EXPECT_GT(c("ShareFrame", 6).Top(), c("ShareFrame", 5).Top());
  for (const char* box : {"ClaimDays", "PercentOfTimeValue", "PayerDays", "PayerPerCent"}) {
    EXPECT_TRUE(c(box, 6).Locked()) << box;
    EXPECT_TRUE(c(box, 6).Font().bold) << box;
    EXPECT_EQ(c(box, 6).BackColor(), 0xFFFFC0u) << box;
    EXPECT_FALSE(c(box, 0).Locked()) << box;
    EXPECT_EQ(c(box, 0).BackColor(), 0xFFFFFFu) << box;
  }
  EXPECT_EQ(form->C("CopyTime").Caption(), "Copy Parenting Time Of Youngest Child To Other Children");
  EXPECT_EQ(form->C("PrintParentingTime").Caption(), "Print Parenting Time");
}

TEST_F(Form16Test, TwoChildrenGiveTheAverageAndTheTiers) {
  NumMinors = 2;
  Type("ClaimDays", 0, "200");
  EXPECT_EQ(Row(0), QStringList({"200", ".548", "165", ".452"}));
  Type("ClaimDays", 1, "100");
  EXPECT_EQ(Row(1), QStringList({"100", ".274", "265", ".726"}));
  // The average follows every key; the tiers wait for the close.
  EXPECT_EQ(Row(6), QStringList({"150.0", ".411", "215.0", ".589"}));
  EXPECT_EQ(ClaimNightsByTier[1], -1);
  Close();
  EXPECT_EQ(ClaimNightsByTier[1], 200);
  EXPECT_EQ(ClaimNightsByTier[2], 150);
  EXPECT_EQ(OtherNightsByTier[1], 165);
  EXPECT_EQ(OtherNightsByTier[2], 215);
  EXPECT_EQ(ClaimNightsByTier[0], -1);  // slot 0 is not written
  EXPECT_EQ(ClaimNightsByTier[3], -1);
  EXPECT_EQ(Row(6), QStringList({"150.0", ".411", "215.0", ".589"}));
  EXPECT_EQ(ExpressBoxes(), QStringList({"150.0", ".411", "215.0", ".589"}));
  EXPECT_FLOAT_EQ(ClaimNightsByChild[6], 150);
  EXPECT_FLOAT_EQ(OtherNightsByChild[6], 215);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form16Test, EachBoxOfARowDrivesTheOtherThree) {
  NumMinors = 1;
  // Nights typed whole give whole nights beside them; typed with decimals,
  // as many decimals. Nights worked out from a share keep one decimal.
  Type("PayerDays", 0, "73");
  EXPECT_EQ(Row(0), QStringList({"292", ".800", "73", ".200"}));
  Type("PayerDays", 0, "73.5");
  EXPECT_EQ(Row(0), QStringList({"291.5", ".799", "73.5", ".201"}));
  Type("ClaimDays", 0, "182.25");
  EXPECT_EQ(Row(0), QStringList({"182.25", ".499", "182.75", ".501"}));
  Type("PayerPerCent", 0, ".25");
  EXPECT_EQ(Row(0), QStringList({"273.8", ".750", "91.3", ".25"}));
  Type("PercentOfTimeValue", 0, ".6");
  EXPECT_EQ(Row(0), QStringList({"219.0", ".6", "146.0", ".400"}));
  // A text that is no number of nights ("$1,00": no dollars, and no
  // thousands group) derives nothing: the row stays as the share made it,
  // no message while typing. Closing names the box; the window stays open
  // and the tiers are not worked out from it.
  Type("ClaimDays", 0, "$1,00");
  EXPECT_EQ(Row(0), QStringList({"$1,00", ".6", "146.0", ".400"}));
  EXPECT_TRUE(messages.empty());
  Close();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QLatin1String("Holds \"$1,00\", Which Is No Number")))
      << messages[0].text.toStdString();
  EXPECT_EQ(ClaimNightsByTier[1], -1);
  EXPECT_EQ(c("ClaimDays", 0).Text(), "$1,00");
  // Mended, it drives the row.
  Type("ClaimDays", 0, "100");
  EXPECT_EQ(Row(0), QStringList({"100", ".274", "265", ".726"}));
  // The other party's tier is always the claimant's complement.
  c("PayerDays", 0).SetText("300");
  Close();
  EXPECT_EQ(ClaimNightsByTier[1], 100);
  EXPECT_EQ(OtherNightsByTier[1], 265);
}

TEST_F(Form16Test, OneChildCopiesNothing) {
  NumMinors = 1;
  Type("ClaimDays", 0, "120");
  c("ClaimDays", 1).SetText("7");
  form->C("CopyTime").RunClick();
  EXPECT_EQ(c("ClaimDays", 1).Text(), "7");
  EXPECT_EQ(ClaimNightsByTier[1], -1);
  Close();
  EXPECT_EQ(ClaimNightsByTier[1], 120);
  EXPECT_EQ(Row(6)[0], "120.0");
}

TEST_F(Form16Test, CopyTimeCopiesTheYoungestToTheRowsInUse) {
  NumMinors = 3;
  Type("ClaimDays", 0, "146");
  c("ClaimDays", 3).SetText("9");
  form->C("CopyTime").RunClick();
  // Copied in the form typed: whole nights stay whole.
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(Row(i), QStringList({"146", ".400", "219", ".600"})) << i;
  EXPECT_EQ(c("ClaimDays", 3).Text(), "9");  // not in use
  EXPECT_EQ(c("ClaimDays", 0).Text(), "146");  // the youngest's own row is not rewritten
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(ClaimNightsByTier[k], 146);
  EXPECT_EQ(ClaimNightsByTier[4], -1);
  EXPECT_EQ(ExpressBoxes()[0], "146.0");
  // The youngest's nights holding a slip: named, nothing copied.
  c("ClaimDays", 0).SetText("14o");
  messages.clear();
  form->C("CopyTime").RunClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QLatin1String("Holds \"14o\", Which Is No Number")));
  EXPECT_EQ(Row(1), QStringList({"146", ".400", "219", ".600"}));
}

TEST_F(Form16Test, SixOrMoreMinorsUseFiveRowsAndLeaveTierSix) {
  NumMinors = 7;
  ClaimNightsByTier[6] = 42;
  const int nights[] = {100, 200, 300, 100, 200, 365};
  for (int i = 0; i <= 5; ++i) c("ClaimDays", i).SetText(QString::number(nights[i]));
  c("PayerDays", 5).SetText("21o");  // the sixth row is no child's: not read, not named
  Close();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ClaimNightsByTier[1], 100);
  EXPECT_EQ(ClaimNightsByTier[3], 200);
  EXPECT_EQ(ClaimNightsByTier[5], 180);
  EXPECT_EQ(ClaimNightsByTier[6], 42);
  EXPECT_EQ(Row(6)[0], "180.0");  // row 5 takes part in no average
}

// Fault mended: nights beyond a year or below zero, "1,000", "$500" and the
// like brought the share box's "Please ReEnter Percent Of Time..." (another
// box's words) and emptied the whole row; "21o" counted as 0 nights while the
// box still showed it. Each is now named in its own box's words, by the
// window's close as by any computation, the row left as it was.
TEST_F(Form16Test, ASlipInANightsOrShareBoxIsNamedInItsOwnWordsAndNothingIsCleared) {
  NumMinors = 2;
  Type("ClaimDays", 1, "100");
  Type("ClaimDays", 0, "200");
  const QStringList row = {"200", ".548", "165", ".452"};
  struct Slip {
    const char* box;
    const char* text;
    bool typed;  // else put in as a case file puts it (the entry rule refuses it typed)
    const char* problem;
  };
  const Slip slips[] = {
      {"ClaimDays", "21o", true, "Is No Number"},
      {"PayerDays", "1,000", true, "Is More Nights Than A Year Has"},
      {"ClaimDays", "400", true, "Is More Nights Than A Year Has"},
      {"PayerDays", "$500", true, "Is More Nights Than A Year Has"},
      {"ClaimDays", "-5", true, "Is Below Zero"},
      {"PayerDays", "1e309", false, "Is No Number"},
      {"ClaimDays", "123456789012345678901234567890", false, "Is Larger Than Any Number The Program Can Carry"},
      {"PercentOfTimeValue", "1.5", true, "Is More Than The Whole (1)"},
      {"PayerPerCent", "-1", true, "Is Below Zero"},
      {"PercentOfTimeValue", "50%", true, "Is No Number"},
  };
  for (const Slip& sl : slips) {
    SCOPED_TRACE(std::string(sl.box) + " " + sl.text);
    const QString text = QString::fromLatin1(sl.text);
    const QString before = c(sl.box, 0).Text();
    messages.clear();
    if (sl.typed) {
      Type(sl.box, 0, text);
    } else {
      const Form::HandlerSuspension quiet(*form);
      c(sl.box, 0).SetText(text);
    }
    EXPECT_TRUE(messages.empty());
    QStringList held = row;
    held[QStringList({"ClaimDays", "PercentOfTimeValue", "PayerDays", "PayerPerCent"}).indexOf(sl.box)] = text;
    EXPECT_EQ(Row(0), held);
    EXPECT_EQ(Row(6)[0], "150.0");
    // Typing in the other row leaves the slip out of the average until mended.
    Type("ClaimDays", 1, "100.0");
    EXPECT_EQ(Row(6)[0], "150.0");
    Close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_TRUE(messages[0].text.startsWith(BoxCalled(c(sl.box, 0), WindowCalled(*form)) +
                                             QStringLiteral(" Holds \"") + text + QStringLiteral("\", Which ") +
                                             QLatin1String(sl.problem)))
        << messages[0].text.toStdString();
    EXPECT_NE(messages[0].text, kShareMessage);
    EXPECT_EQ(Row(0), held);
    EXPECT_EQ(ClaimNightsByTier[1], -1);  // the window stayed open
    c(sl.box, 0).SetText(before);
    Type("ClaimDays", 1, "100");
  }
  // The message names the box by the words beside it.
  c("ClaimDays", 0).SetText("21o");
  messages.clear();
  Close();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The \"Claimant's Average Parenting Time For This Child\"")))
      << messages[0].text.toStdString();
  // A slip in a row no child uses is no nights of the case.
  c("ClaimDays", 0).SetText("200");
  c("PayerDays", 3).SetText("21o");
  messages.clear();
  Close();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ClaimNightsByTier[1], 200);
  EXPECT_EQ(ClaimNightsByTier[2], 150);
}

TEST_F(Form16Test, EveryKeyTypedInARowRecomputesItAndTheAverage) {
  NumMinors = 2;
  form->Show();
  QWidget* nights = c("ClaimDays", 0).widget();
  const QStringList rowBefore = Row(0), averageBefore = Row(6), expressBefore = ExpressBoxes();
  nights->setFocus();
  QTest::keyClicks(nights, "20");
  EXPECT_EQ(Row(0), QStringList({"20", ".055", "345", ".945"}));
  EXPECT_EQ(Row(6)[0], "10.0");
  QTest::keyClicks(nights, "0");
  EXPECT_EQ(Row(0), QStringList({"200", ".548", "165", ".452"}));
  EXPECT_EQ(Row(6)[0], "100.0");
  EXPECT_TRUE(messages.empty());
  // One key more makes more nights than a year has: no message at the key,
  // nothing derived from it, nor from its first digits: the window shows
  // what it showed when the edit began. Leaving the box names it in its own
  // words, the text kept and the focus back in it.
  QTest::keyClicks(nights, "0");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Row(0), QStringList({"2000", rowBefore[1], rowBefore[2], rowBefore[3]}));
  EXPECT_EQ(Row(6), averageBefore);
  EXPECT_EQ(ExpressBoxes(), expressBefore);
  ASSERT_TRUE(c("ClaimDays", 0).LeaveRefused);
  EXPECT_TRUE(c("ClaimDays", 0).LeaveRefused());  // as the box is left for another
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral("Holds \"2000\", Which Is More Nights Than A Year Has. Please "
                                                       "ReEnter It.")))
      << messages[0].text.toStdString();
  EXPECT_EQ(Row(0)[0], "2000");
  EXPECT_EQ(form->focusWidget(), nights);
  form->Hide();
}

// Fault mended: "210" changed to "21o" showed the other party 344 nights and
// the shares .058/.942, worked from "21"; "1,000" showed 364 nights and
// .003/.997, worked from "1". A key that leaves a slip puts back what the
// window showed when the edit began: the figures of the entry in force.
// One child, 210 nights: the other party 155; 210/365 = .5753 and
// 155/365 = .4246; the average is the row.
TEST_F(Form16Test, AKeyThatLeavesASlipShowsTheFiguresOfTheEntryInForce) {
  NumMinors = 1;
  form->Show();
  QApplication::setActiveWindow(form);  // the focus comes and goes as on a desktop
  const QStringList row = {"210", ".575", "155", ".425"};
  const QStringList average = {"210.0", ".575", "155.0", ".425"};
  QWidget* nights = c("ClaimDays", 0).widget();
  nights->setFocus();
  QTest::keyClicks(nights, "210");
  QTest::keyClick(nights, Qt::Key_Tab);
  ASSERT_EQ(Row(0), row);
  struct Edit {
    const char* box;
    const char* keys;  // typed after the box's text is selected ("" keeps it)
    bool backspace;    // one Backspace first, at the end of the text
    const char* held;
  };
  const Edit edits[] = {
      {"ClaimDays", "", true, "21"},        // on the way: the box takes 21
      {"ClaimDays", "o", true, "21o"},      // the slip
      {"ClaimDays", "1,000", false, "1,000"},
      {"PayerDays", "1,000", false, "1,000"},
      {"PayerPerCent", ".0o", false, ".0o"},
      {"PercentOfTimeValue", "-.5", false, "-.5"},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(std::string(e.box) + " " + e.held);
    auto* edit = qobject_cast<QLineEdit*>(c(e.box, 0).widget());
    QApplication::setActiveWindow(form);      // back from the last message
    QTest::mouseClick(edit, Qt::LeftButton);  // the user comes to the box
    if (e.backspace) {
      edit->end(false);
      QTest::keyClick(edit, Qt::Key_Backspace);
      if (QByteArray(e.keys).isEmpty()) {
        // "21" is a number: the row follows it (21 and 344 nights).
        EXPECT_EQ(Row(0), QStringList({"21", ".058", "344", ".942"}));
      }
    } else {
      edit->selectAll();
    }
    QTest::keyClicks(edit, QString::fromLatin1(e.keys));
    if (QByteArray(e.keys).isEmpty()) {
      QTest::keyClicks(edit, "0");  // mended again
      EXPECT_EQ(Row(0), row);
      continue;
    }
    EXPECT_TRUE(messages.empty());
    QStringList held = row;
    held[QStringList({"ClaimDays", "PercentOfTimeValue", "PayerDays", "PayerPerCent"}).indexOf(e.box)] =
        QString::fromLatin1(e.held);
    EXPECT_EQ(Row(0), held);
    EXPECT_EQ(Row(6), average);
    EXPECT_EQ(ExpressBoxes(), average);
    EXPECT_EQ(ClaimNightsByChild[0], 210);
    EXPECT_EQ(OtherNightsByChild[0], 155);
    // Left, it is named; mended, the row follows the mended entry.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Holds \"%1\"").arg(QLatin1String(e.held))))
        << messages[0].text.toStdString();
    messages.clear();
    edit->setText(row[QStringList({"ClaimDays", "PercentOfTimeValue", "PayerDays", "PayerPerCent"}).indexOf(e.box)]);
    EXPECT_EQ(Row(0), row);
  }
  form->Hide();
}

// Fault mended: the Tab key's release reached the next box of the row,
// which rebuilt the row from its rounded share: 190 typed and left by Tab
// became 190.2 (the other party 174.8), by mouse it stayed 190.
TEST_F(Form16Test, AnEntryLeftByTabOrByMouseGivesTheSameFigures) {
  NumMinors = 1;
  form->Show();
  // 190 of 365 nights: the other party 175; shares 190/365 = .5205... and
  // 175/365 = .4794...; one child, so the average is the row.
  const QStringList row = {"190", ".521", "175", ".479"};
  const QStringList average = {"190.0", ".521", "175.0", ".479"};
  for (const char* way : {"mouse", "Tab", "Shift+Tab"}) {
    SCOPED_TRACE(way);
    for (const char* box : {"ClaimDays", "PercentOfTimeValue", "PayerDays", "PayerPerCent"}) c(box, 0).SetText("");
    QWidget* nights = c("ClaimDays", 0).widget();
    nights->setFocus();
    QTest::keyClicks(nights, "190");
    if (QByteArray(way) == "mouse") {
      QTest::mouseClick(c("PayerPerCent", 0).widget(), Qt::LeftButton);
    } else {
      const Qt::KeyboardModifiers mods = QByteArray(way) == "Tab" ? Qt::NoModifier : Qt::ShiftModifier;
      // Down in the box typed in, up in the box the key moved to.
      QTest::keyPress(form->focusWidget(), Qt::Key_Tab, mods);
      ASSERT_NE(form->focusWidget(), nights);
      QTest::keyRelease(form->focusWidget(), Qt::Key_Tab, mods);
      // And on through the row's other boxes, whose texts no key changes.
      for (int k = 0; k < 3; ++k) {
        QTest::keyPress(form->focusWidget(), Qt::Key_Tab);
        QTest::keyRelease(form->focusWidget(), Qt::Key_Tab);
      }
    }
    EXPECT_EQ(Row(0), row);
    EXPECT_EQ(Row(6), average);
    EXPECT_EQ(ExpressBoxes(), average);
  }
  EXPECT_TRUE(messages.empty());
  form->Hide();
}

// A number no amount can be is refused as it is typed or pasted; the row
// stays with the figures of the text put back.
TEST_F(Form16Test, ARefusedEntryLeavesTheRowAsItWas) {
  NumMinors = 1;
  form->Show();
  Type("ClaimDays", 0, "200");
  auto* nights = qobject_cast<QLineEdit*>(c("PayerDays", 0).widget());
  nights->setFocus();
  nights->selectAll();
  nights->insert("1e39");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_EQ(messages[0].text,
            "The \"Other's Average Parenting Time For This Child\" Box 1 (As Nights Per Year) Of The Parenting Time "
            "Screen Takes No Number Beyond 9,999,999, So \"1e39\" Was Not Entered. Please ReEnter It.");
  EXPECT_EQ(form->focusWidget(), nights);
  // 200 nights: 165 for the other party; shares .548 and .452.
  EXPECT_EQ(Row(0), QStringList({"200", ".548", "165", ".452"}));
  form->Hide();
}

TEST_F(Form16Test, ALeadingPointPassesAndCountsAsZero) {
  NumMinors = 1;
  Type("PercentOfTimeValue", 0, ".");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Row(0), QStringList({"0.0", ".", "365.0", "1.000"}));
  // Escape and the empty text pass too; the average row is never checked.
  c("PercentOfTimeValue", 0).SetText(QString(QChar(27)));
  c("PercentOfTimeValue", 0).SetText("");
  c("PercentOfTimeValue", 6).SetText("7");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form16Test, OddEntriesNeverFail) {
  NumMinors = 5;
  const QString inputs[] = {"", " ", "abc", "$", "%", ",", "-", "1e300", "-1e300", "99999999", "(5)", "1,2,3", "0.5%",
                            "$ 182.5"};
  for (const char* box : {"ClaimDays", "PayerDays", "PercentOfTimeValue", "PayerPerCent"})
    for (const QString& t : inputs) Type(box, 2, t);
  form->C("CopyTime").RunClick();
  Close();
  NumMinors = -3;  // never reached by the express window, but read safely
  Close();
  NumMinors = 0;
  Close();
  // A sound entry afterwards gives sound results.
  NumMinors = 1;
  Type("ClaimDays", 0, "182.5");
  Close();
  EXPECT_EQ(ClaimNightsByTier[1], 182.5f);
  EXPECT_EQ(Row(6), QStringList({"182.5", ".500", "182.5", ".500"}));
}

TEST_F(Form16Test, ClosingHidesAndKeepsTheBoxes) {
  NumMinors = 2;
  form->Show();
  Type("ClaimDays", 0, "210");
  EXPECT_FALSE(Forms::UnloadForm(form));
  EXPECT_TRUE(Forms::Loaded<Form16>());
  EXPECT_FALSE(form->isVisible());
  form->Show();
  EXPECT_EQ(c("ClaimDays", 0).Text(), "210");
  form->close();  // the close box
  EXPECT_TRUE(Forms::Loaded<Form16>());
  EXPECT_FALSE(form->isVisible());
  // Escape, in a box or on the window, closes it as the close box does: the
  // tiers are worked out and the boxes kept.
  for (QWidget* where : {c("ClaimDays", 1).widget(), static_cast<QWidget*>(form)}) {
    ClaimNightsByTier.fill(-1);
    form->Show();
    where->setFocus();
    QTest::keyClick(where, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Forms::Loaded<Form16>());
    EXPECT_EQ(ClaimNightsByTier[1], 210);
    EXPECT_EQ(c("ClaimDays", 0).Text(), "210");
  }
}

TEST_F(Form16Test, TheWindowKeepsItsWidthAndNormalState) {
  ScaleForm(*form);  // maximises it
  EXPECT_EQ(form->WindowState(), 2);
  form->Form_Activate();
  EXPECT_EQ(form->WindowState(), 0);
  EXPECT_FLOAT_EQ(form->Width(), static_cast<float>(8880 * ScaleX));
}

}  // namespace
