// The event order the windows rely on: assignments run handlers before the
// assigning code goes on, clearing an option runs nothing, key hooks run on
// locked boxes, and a window-wide key preview can change a typed character.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <algorithm>
#include <QTest>
#include <QTimer>
#include <tuple>
#include <vector>

#include "platform/Form.h"
#include "platform/OleColor.h"

namespace {

const CtlSpec kDesign[] = {
    {.kind = CtlKind::TextBox, .name = "Box1", .left = 100, .top = 100, .width = 1500, .height = 300},
    {.kind = CtlKind::TextBox, .name = "Locked1", .left = 100, .top = 500, .width = 1500, .height = 300,
     .locked = true},
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 2000, .top = 100, .width = 3000, .height = 1500,
     .caption = "Custody"},
    {.kind = CtlKind::Option, .name = "Opt", .index = 0, .container = "Frame1", .left = 100, .top = 300,
     .width = 1500, .height = 255, .caption = "A", .value = 1},
    {.kind = CtlKind::Option, .name = "Opt", .index = 1, .container = "Frame1", .left = 100, .top = 600,
     .width = 1500, .height = 255, .caption = "B"},
    {.kind = CtlKind::Option, .name = "Other", .left = 100, .top = 900, .width = 1500, .height = 255,
     .caption = "C"},
    {.kind = CtlKind::Check, .name = "Check1", .left = 100, .top = 1300, .width = 1500, .height = 255},
    {.kind = CtlKind::Menu, .name = "File", .caption = "File"},
    {.kind = CtlKind::Menu, .name = "Save", .container = "File", .caption = "Save"},
    {.kind = CtlKind::Line, .name = "L", .index = 3, .left = 0, .top = 50, .width = 3000, .height = 50},
    {.kind = CtlKind::TextBox, .name = "Short", .left = 100, .top = 1700, .width = 600, .height = 300,
     .maxLength = 2},
};

class TestForm : public Form {
 public:
  TestForm() : Form("TestForm", "Test", 6000, 4000, kDesign) {}
  void Form_KeyPress(int& k) override {
    if (k == '"') k = '\'';
  }
};

TEST(Controls, AssigningADifferentTextRunsChangeBeforeTheCallerGoesOn) {
  TestForm f;
  std::vector<QString> log;
  f.C("Box1").Change = [&] { log.push_back("change:" + f.C("Box1").Text()); };
  f.C("Box1").SetText("12");
  log.push_back("after");
  f.C("Box1").SetText("12");  // same text: no change event
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "change:12");
  EXPECT_EQ(log[1], "after");
}

TEST(Controls, SelectingAnOptionByAssignmentRunsClickAndClearingRunsNothing) {
  TestForm f;
  int clicks0 = 0, clicks1 = 0;
  f.C("Opt", 0).Click = [&] { ++clicks0; };
  f.C("Opt", 1).Click = [&] { ++clicks1; };
  f.C("Opt", 1).SetValue(1);
  EXPECT_EQ(clicks1, 1);
  // Options are grouped by their container: selecting B cleared A, the
  // option outside the frame is a group of its own.
  EXPECT_EQ(f.C("Opt", 0).Value(), 0);
  f.C("Other").SetValue(1);
  EXPECT_EQ(f.C("Opt", 1).Value(), 1);
  f.C("Opt", 1).SetValue(0);
  EXPECT_EQ(clicks1, 1);
  EXPECT_EQ(clicks0, 0);
  EXPECT_EQ(f.C("Opt", 1).Value(), 0);
}

TEST(Controls, CheckBoxAssignmentRunsClickOnlyWhenTheValueChanges) {
  TestForm f;
  int clicks = 0;
  f.C("Check1").Click = [&] { ++clicks; };
  f.C("Check1").SetValue(1);
  f.C("Check1").SetValue(1);
  f.C("Check1").SetValue(0);
  EXPECT_EQ(clicks, 2);
}

TEST(Controls, KeyHooksRunOnLockedBoxesAndThePreviewTurnsAQuoteIntoAnApostrophe) {
  TestForm f;
  f.KeyPreview = true;
  f.Show();
  std::vector<int> downs, ups, presses;
  Control& locked = f.C("Locked1");
  locked.KeyDown = [&](int& k, int) { downs.push_back(k); };
  locked.KeyUp = [&](int& k, int) { ups.push_back(k); };
  locked.KeyPress = [&](int& k) { presses.push_back(k); };
  QTest::keyClick(locked.widget(), Qt::Key_5, Qt::NoModifier);
  QTest::keyClick(locked.widget(), Qt::Key_Return);
  EXPECT_EQ(downs, (std::vector<int>{'5', 13}));
  EXPECT_EQ(ups, (std::vector<int>{'5', 13}));
  EXPECT_EQ(presses, (std::vector<int>{'5', 13}));
  EXPECT_EQ(locked.Text(), QString());  // locked: nothing typed

  Control& box = f.C("Box1");
  QTest::keyClicks(box.widget(), "O\"Neil");
  EXPECT_EQ(box.Text(), "O'Neil");
}

// An edit that does not fit the maximum length is refused whole and told,
// never cut: "1,000" pasted into a two-character box would otherwise become
// "1,", and "$500" "$5".
TEST(Controls, AMaximumLengthRefusesAnEntryThatDoesNotFitWholeButNotWhatCodeAssigns) {
  TestForm f;
  f.KeyPreview = true;  // a typed '"' goes in as '\''
  f.Show();
  Control& box = f.C("Short");
  int changes = 0;
  box.Change = [&] { ++changes; };
  std::vector<std::pair<QString, int>> told;
  SetLengthLimitNotice([&](Control& c, const QString& refused, int limit) {
    EXPECT_EQ(&c, &box);
    told.emplace_back(refused, limit);
  });
  struct Case {
    const char* before;  // assigned by code, kept whole
    int selStart, selLength;
    const char* input;
    bool paste;  // else typed
    const char* after;
    const char* refused;  // the text told of, or null when all went in
  };
  const Case cases[] = {
      {"", 0, 0, "12", false, "12", nullptr},
      // A refused key sends the box back to what it held before the typing
      // began, and the keys after it belong to the refused entry, told once.
      {"", 0, 0, "123", false, "", "123"},
      {"1", 1, 0, "12", false, "1", "112"},  // an age of 1, never 11
      {"", 0, 0, "7 8", false, "", "7 8"},
      {"", 0, 0, "$500", false, "", "$500"},
      {"", 0, 0, "123456789012345678901234567890", false, "", "123456789012345678901234567890"},
      {"1", 1, 0, "\"\"", false, "1", "1''"},  // a character changed by a key handler
      {"12", 1, 0, "5", false, "12", "152"},
      {"12", 0, 2, "7", false, "7", nullptr},
      {"", 0, 0, "1,000", true, "", "1,000"},
      {"", 0, 0, "$500", true, "", "$500"},
      {"", 0, 0, "98", true, "98", nullptr},
      {"1", 0, 0, "abc", true, "1", "abc1"},
      {"12", 1, 1, "xyz", true, "12", "1xyz"},
      // Longer than the limit: kept, shortened, never lengthened.
      {"10.5", 4, 0, "9", false, "10.5", "10.59"},
      {"10.5", 4, 0, "\b9", false, "10.5", "10.9"},
      {"10.5", 4, 0, "\b", false, "10.", nullptr},
      {"10.5", 0, 1, "7", false, "10.5", "70.5"},
      {"10.5", 2, 2, "987", true, "10.5", "10987"},
      {"10.5", 0, 4, "9", true, "9", nullptr},
      // Two letters that take two places each do not fit two places.
      {"", 0, 0, "\U0001F600\U0001F601", true, "", "\U0001F600\U0001F601"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " + " + c.input);
    box.SetText(QString());
    box.SetText(QString::fromUtf8(c.before));
    ASSERT_EQ(box.Text(), QString::fromUtf8(c.before));
    box.SetSelStart(c.selStart);
    box.SetSelLength(c.selLength);
    changes = 0;
    told.clear();
    if (c.paste) {
      QGuiApplication::clipboard()->setText(QString::fromUtf8(c.input));
      QTest::keyClick(box.widget(), Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(box.widget(), QString::fromUtf8(c.input));
    }
    QCoreApplication::processEvents();  // the notice comes once the edit is over
    // A refused typed entry is told once the user pauses.
    if (c.refused && !c.paste) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000)) << "no notice of the refused entry";
    }
    EXPECT_EQ(box.Text(), QString::fromUtf8(c.after));
    if (c.paste || !c.refused) {
      EXPECT_EQ(changes > 0, box.Text() != QString::fromUtf8(c.before));  // a refused paste changes nothing
    }
    if (c.refused) {
      ASSERT_EQ(told.size(), 1u);  // once for the whole edit
      EXPECT_EQ(told[0].first, QString::fromUtf8(c.refused));
      EXPECT_EQ(told[0].second, 2);
    } else {
      EXPECT_TRUE(told.empty());
    }
  }
  SetLengthLimitNotice(nullptr);
  EXPECT_EQ(box.MaxLength(), 2);
}

// An amount box takes a paste wherever the caret stands: into the empty
// amount the program shows it takes that amount's place, an entry with its
// own "$" put over the figure takes the place of the box's "$" and blank,
// and anything else goes in as pasted. A limit holds the entry as it goes
// in: one that fits exactly is taken, one longer refused whole.
TEST(Controls, AnAmountBoxTakesAPasteWhereverTheCaretStandsWithinItsLength) {
  const CtlSpec design[] = {
      {.kind = CtlKind::TextBox, .name = "Money", .left = 100, .top = 100, .width = 1500, .height = 300,
       .amount = true, .maxLength = 10},
  };
  SetAmountBoxRule([](Control&) {});
  Form f("AmountForm", "Amounts", 3000, 1000, design);
  f.Show();
  Control& box = f.C("Money");
  auto* edit = qobject_cast<QLineEdit*>(box.widget());
  std::vector<QString> told;
  SetLengthLimitNotice([&](Control&, const QString& refused, int) { told.push_back(refused); });
  struct Case {
    const char* before;  // put in by the program
    int selStart, selLength;
    const char* pasted;
    const char* after;
    const char* refused;  // the text told of, or null
  };
  const Case cases[] = {
      // Exactly the limit once in its meant form, and one more.
      {"$ .00", 5, 0, "$23,456.78", "$23,456.78", nullptr},
      {"$ .00", 5, 0, "$123,456.78", "$ .00", "$123,456.78"},
      {"$ .00", 5, 0, "23,456.78", "$ .00", "$ 23,456.78"},
      // The empty amount gives way wherever the caret stands.
      {"$ .00", 0, 0, "5", "5", nullptr},
      {"$ .00", 3, 0, "-5", "$ -5", nullptr},
      // Digits after its point are its cents, never dollars.
      {"$ .00", 3, 0, "75", "$ .75", nullptr},
      {"$ .00", 3, 2, "75", "$ .75", nullptr},
      {"$ .00", 4, 0, "5", "$ .05", nullptr},
      {"$ .00", 5, 0, "75", "$ 75", nullptr},
      {"$", 0, 0, "5", "5", nullptr},
      {"$ 0", 3, 0, "5", "$ 5", nullptr},
      // Zeros alone are a number, not an empty amount.
      {"0", 1, 0, "5", "05", nullptr},
      // A "$" of the entry's own over the figure: the box's "$" gives way.
      {"$ 3,000.00", 2, 8, "$5", "$5", nullptr},
      {"$ 3,000.00", 2, 8, "5", "$ 5", nullptr},
      // Beyond the limit after the figure: refused whole.
      {"$ 3,000.00", 2, 8, "$12,000,000", "$ 3,000.00", "$12,000,000"},
      // Put beside a figure: a slip, as pasted.
      {"$ 3,000.00", 10, 0, "$5", "$ 3,000.00", "$ 3,000.00$5"},
      {"$ 300", 5, 0, "$5", "$ 300$5", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " + " + c.pasted);
    box.SetText(QString());
    box.SetText(QString::fromUtf8(c.before));
    edit->setSelection(c.selStart, c.selLength);
    told.clear();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();  // a refusal is told once the paste is over
    EXPECT_EQ(box.Text().toStdString(), c.after);
    // What went in is the user's edit.
    if (!c.refused) {
      EXPECT_TRUE(edit->isModified());
    }
    if (c.refused) {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].toStdString(), c.refused);
      EXPECT_EQ(edit->selectedText(), box.Text());
    } else {
      EXPECT_TRUE(told.empty());
    }
  }
  // After a refusal the text stays selected when the focus comes back with
  // the window; once the box is left, coming to it places the caret again,
  // after the "$", the figure after it selected for the entry typed.
  box.GotFocus = [&box] { box.PlaceCaretOnFocus(1); };
  box.SetText(QStringLiteral("$ 3,000.00"));
  edit->setSelection(2, 8);
  QGuiApplication::clipboard()->setText(QStringLiteral("$12,000,000"));
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
  ASSERT_EQ(told.size(), 1u);
  const auto focus = [edit](QEvent::Type type, Qt::FocusReason why) {
    QFocusEvent e(type, why);
    QCoreApplication::sendEvent(edit, &e);
    QCoreApplication::processEvents();
  };
  focus(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("$ 3,000.00"));
  focus(QEvent::FocusOut, Qt::TabFocusReason);
  focus(QEvent::FocusIn, Qt::TabFocusReason);
  EXPECT_EQ(edit->selectedText(), QStringLiteral(" 3,000.00"));
  EXPECT_EQ(edit->cursorPosition(), 1);
  SetLengthLimitNotice(nullptr);
  SetAmountBoxRule(nullptr);
}

// Digits put after the point of the figure an amount box held are its
// cents, the box's empty amount or a filled figure alike: each takes the
// place of the cent it is typed over, and one typed past the two cents is
// told (CentsTypedPastTwo, which the box's reader names), never read as
// cents with the rest dropped. The point is the figure's: the program's,
// the one the box held as the user came to it (not as a window or menu came
// back), or one an undo put back; a point the entry brings with it is the
// entry's, whose zeros change nothing.
TEST(Controls, DigitsTypedAfterTheFiguresPointAreItsCentsWhileThatPointStays) {
  const CtlSpec design[] = {
      {.kind = CtlKind::TextBox, .name = "Money", .left = 100, .top = 100, .width = 1500, .height = 300,
       .amount = true},
  };
  SetAmountBoxRule([](Control&) {});
  Form f("CentsForm", "Cents", 3000, 1000, design);
  f.Show();
  Control& box = f.C("Money");
  auto* edit = qobject_cast<QLineEdit*>(box.widget());
  const auto focus = [edit](QEvent::Type type, Qt::FocusReason why) {
    QFocusEvent e(type, why);
    QCoreApplication::sendEvent(edit, &e);
  };
  struct Case {
    const char* before;  // put in by the program
    int caret;           // -1: all of it selected
    // Keys: Backspace \b, Delete \x7f, Home \x01, End \x05, Ctrl+Z \x1a, the box
    // left by Tab and come to again \t, a window gone and back \x0e.
    const char* keys;
    const char* after;
    bool pastTwo;
  };
  const Case cases[] = {
      {"$ 1,500.00", 8, "15", "$ 1,500.15", false},
      {"$ 1,500.00", 8, "1", "$ 1,500.10", false},
      {"$ 1,500.00", 9, "5", "$ 1,500.05", false},
      {"$ 1,500.00", 8, "150", "$ 1,500.150", true},
      {"$ 1,500.00", 8, "1500", "$ 1,500.1500", true},
      {"$ 1,500.00", 10, "0", "$ 1,500.000", true},
      {"$ 1,500.00", 10, "\b5", "$ 1,500.05", false},
      // The caret stands after the cent typed: the next key goes there.
      {"$ 1,500.00", 8, "1\x7f" "5", "$ 1,500.15", false},
      {"$ 1,500.00", 8, "1\b2", "$ 1,500.20", false},
      // A cent deleted: the one typed in its place pushes none out.
      {"$ 1,862.12", 9, "\b5", "$ 1,862.52", false},
      {"$ .00", 3, "7", "$ .70", false},
      {"$ .00", 3, "150", "$ .150", true},
      // The express window's empty amount has no "$": its point comes first.
      {".00", 1, "75", ".75", false},
      {".00", 1, "150", ".150", true},
      {".50", 3, "0", ".500", true},
      // Before the point: no cents.
      {"$ 1,500.00", 5, "2", "$ 1,5200.00", false},
      // A point of the entry's own.
      {"$ 1,500.00", -1, "1,500.000", "1,500.000", false},
      {"$ 1,500.00", 10, "\b\b\b.150", "$ 1,500.150", false},
      {"", 0, "1,862.1\x0e\x05" "00", "1,862.100", false},
      // Come to again, the figure the box holds is a filled one.
      {"", 0, "1,862.1\t\x05" "00", "1,862.100", true},
      // A deletion and its undo move the figure's point with the text.
      {"$ 1,500.00", 0, "\x7f\x05\x01" "2\x1a\x05" "0", " 1,500.000", true},
      {"$ 1,500.00", 0, "\x7f\x7f\x05\x01\x7f\x1a\x05" "0", "1,500.000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " typed " + c.keys);
    box.SetText(QStringLiteral("x"));
    box.SetText(QString::fromUtf8(c.before));
    if (c.caret < 0) edit->selectAll();
    else edit->setCursorPosition(c.caret);
    for (const char* k = c.keys; *k; ++k) {
      switch (*k) {
        case '\b': QTest::keyClick(edit, Qt::Key_Backspace); break;
        case '\x7f': QTest::keyClick(edit, Qt::Key_Delete); break;
        case '\x01': QTest::keyClick(edit, Qt::Key_Home); break;
        case '\x05': QTest::keyClick(edit, Qt::Key_End); break;
        case '\x1a': QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); break;
        case '\t':
          focus(QEvent::FocusOut, Qt::TabFocusReason);
          focus(QEvent::FocusIn, Qt::MouseFocusReason);
          break;
        case '\x0e':
          focus(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
          focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
          break;
        default: QTest::keyClicks(edit, QString(QLatin1Char(*k)));
      }
    }
    EXPECT_EQ(box.Text().toStdString(), c.after);
    EXPECT_EQ(box.CentsTypedPastTwo(), c.pastTwo);
  }
  SetAmountBoxRule(nullptr);
}

// A correction in progress as the focus goes to another window and comes
// back: as the user left it, its undo too; rewritten meanwhile by the
// program as the same amount in its own form, given back with its caret;
// rewritten as another amount, the program's text stays.
TEST(Controls, ACorrectionInProgressComesBackAsTheUserLeftIt) {
  const CtlSpec design[] = {
      {.kind = CtlKind::TextBox, .name = "Money", .left = 100, .top = 100, .width = 1500, .height = 300,
       .amount = true, .number = NumberKind::Amount},
  };
  SetAmountBoxRule([](Control&) {});
  Form f("BackForm", "Back", 3000, 1000, design);
  f.Show();
  Control& box = f.C("Money");
  auto* edit = qobject_cast<QLineEdit*>(box.widget());
  const auto focus = [edit](QEvent::Type type) {
    QFocusEvent e(type, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(edit, &e);
  };
  struct Case {
    const char* before;     // put in by the program
    int caret;
    const char* typed;      // then the user's keys (Backspace \\b)
    const char* meanwhile;  // what the program writes while the window is away, if anything
    const char* after;
    int caretAfter;
    bool modified;
  };
  const Case cases[] = {
      {"$ 1,862.12", 10, "\b", nullptr, "$ 1,862.1", 9, true},
      {"$ 1,862.12", 10, "\b", "$ 1,862.10", "$ 1,862.1", 9, true},
      // Another amount: the program's text stays.
      {"$ 1,862.12", 10, "\b", "$ 22,345.20", "$ 22,345.20", 11, false},
      // A slip (cents typed past two) is no amount the program's text is.
      {"$ 1,500.00", 8, "1500", "$ 1,500.15", "$ 1,500.15", 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " typed " + c.typed + " meanwhile " + (c.meanwhile ? c.meanwhile : "nothing"));
    box.SetText(QString::fromUtf8(c.before));
    edit->setCursorPosition(c.caret);
    for (const char* k = c.typed; *k; ++k) {
      if (*k == '\b') QTest::keyClick(edit, Qt::Key_Backspace);
      else QTest::keyClicks(edit, QString(QLatin1Char(*k)));
    }
    // The caret as the user leaves the box (where it stays if given back).
    edit->setCursorPosition(c.caretAfter);
    focus(QEvent::FocusOut);
    if (c.meanwhile) box.SetText(QString::fromUtf8(c.meanwhile));
    focus(QEvent::FocusIn);
    EXPECT_EQ(box.Text().toStdString(), c.after);
    EXPECT_EQ(edit->cursorPosition(), c.caretAfter);
    EXPECT_EQ(edit->isModified(), c.modified);
    if (!c.meanwhile) {
      // Nothing was rewritten: Ctrl+Z takes the Backspace back.
      QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(box.Text(), QStringLiteral("$ 1,862.12"));
    } else if (c.modified) {
      // The entry goes on where it stood: a cent digit, two in all.
      QTest::keyClicks(edit, QStringLiteral("5"));
      EXPECT_EQ(box.Text(), QStringLiteral("$ 1,862.15"));
      EXPECT_FALSE(box.CentsTypedPastTwo());
    }
  }
  SetAmountBoxRule(nullptr);
}

TEST(Controls, GeometryIsKeptInTwipsAndLinesHaveNoPosition) {
  TestForm f;
  Control& b = f.C("Box1");
  b.SetLeft(b.Left() * 1.28f);
  EXPECT_FLOAT_EQ(b.Left(), 128.0f);
  EXPECT_TRUE(b.Has(Prop::Position));
  Control& l = f.C("L", 3);
  EXPECT_FALSE(l.Has(Prop::Position));
  EXPECT_FALSE(l.Has(Prop::Font));
  EXPECT_TRUE(l.Has(Prop::LineEnds));
  EXPECT_EQ(f.Find("L", 4), nullptr);
  EXPECT_EQ(f.Find("box1"), &b);  // names compare without regard to case
}

// A frame and the controls on it show the frame's back colour exactly: the
// program's scheme colour must not come out shaded inside frames, and an image
// control, which has no back colour, shows its container.
TEST(Controls, FramesShowTheirBackColourExactly) {
  TestForm f;
  Control& frame = f.C("Frame1");
  frame.SetBackColor(0xD8E9ED);
  f.C("Opt", 0).SetBackColor(0xD8E9ED);
  const QImage img = frame.widget()->grab().toImage();
  const QColor want(0xED, 0xE9, 0xD8);
  const int w = img.width(), h = img.height();
  for (const QPoint p : {QPoint(w * 3 / 4, h / 2), QPoint(w - 20, h - 20), QPoint(30, 28)})
    EXPECT_EQ(img.pixelColor(p), want) << p.x() << "," << p.y();
  EXPECT_NE(img.pixelColor(0, h - 2), want);  // the border is drawn

  const CtlSpec design[] = {
      {.kind = CtlKind::Image, .name = "Logo", .left = 150, .top = 150, .width = 600, .height = 600}};
  Form g("ImageForm", "Image", 1500, 1500, design);
  g.SetBackColor(0xD8E9ED);
  const QImage gi = g.grab().toImage();
  QWidget* logo = g.C("Logo").widget();
  const QPoint mid = logo->mapTo(&g, logo->rect().center());
  EXPECT_EQ(gi.pixelColor(mid), want);
}

// A disabled option, check box or label is drawn in the system's disabled
// text colour, not in its (black) font colour; enabled again, in its font
// colour.
TEST(Controls, DisabledControlsAreDrawnInTheDisabledTextColour) {
  TestForm f;
  f.show();
  const QColor gray = ToQColor(SysColor::GrayText);
  ASSERT_NE(gray, QColor(Qt::black));
  // The darkest pixel of the control's caption.
  auto darkest = [](QWidget* w) {
    const QImage img = w->grab().toImage();
    int least = 255;
    for (int y = 0; y < img.height(); ++y)
      for (int x = img.width() / 4; x < img.width(); ++x) least = std::min(least, qGray(img.pixel(x, y)));
    return least;
  };
  for (const char* name : {"Other", "Check1"}) {
    Control& c = f.C(name);
    c.SetCaption(QStringLiteral("Annuity"));
    c.SetBackColor(0xFFFFFF);
    c.SetForeColor(0x000000);
    c.SetEnabled(false);
    const QPalette pal = c.widget()->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      EXPECT_EQ(pal.color(QPalette::Disabled, role), gray) << name;
      EXPECT_EQ(pal.color(QPalette::Active, role), QColor(Qt::black)) << name;
    }
    EXPECT_GE(darkest(c.widget()), qGray(gray.rgb()) - 40) << name;
    c.SetEnabled(true);
    EXPECT_LT(darkest(c.widget()), 60) << name;
  }
}

// Every button look shows the back colour and the font colour; only the
// shading differs.
TEST(Controls, EachButtonLookShowsTheBackColour) {
  const CtlSpec design[] = {{.kind = CtlKind::Button, .name = "B", .left = 150, .top = 150, .width = 1500,
                             .height = 600, .caption = "", .tag = "1000"}};
  struct Case { bool visual; int border; };
  for (const Case c : {Case{false, 5}, Case{true, 3}, Case{false, 3}}) {
    Form g("ButtonForm", "Buttons", 2000, 1000, design);
    Control& b = g.C("B");
    b.SetBackColor(0x0000FF);  // red
    b.SetThemeColor(0x0000FF);
    b.SetUseVisualStyles(c.visual);
    b.SetBorderStyle(c.border);
    const QImage img = b.widget()->grab().toImage();
    const QColor mid = img.pixelColor(img.width() / 2, img.height() / 2);
    // Red, however shaded.
    EXPECT_GT(mid.red() - mid.green(), 80) << c.visual << c.border;
    EXPECT_GT(mid.red() - mid.blue(), 80) << c.visual << c.border;
  }
}

// Tab captions that do not fit side by side wrap onto as few lines as lets
// them all fit, and each tab is tall enough to show all its lines.
TEST(Controls, TabCaptionsWrapOntoFewLinesAndTheTabsShowThemWhole) {
  const CtlSpec design[] = {{.kind = CtlKind::Tab, .name = "SSTab1", .left = 0, .top = 0, .width = 9000,
                             .height = 3000, .tabs = 4,
                             .tabCaptions = "Gross Income|Adjustments To Gross Income For Fed Tax Calculation|"
                                            "Fed Tax Credits And Deductions|"
                                            "Other Worksheet Income Deductions And 2nd Family Data"}};
  Form g("TabForm", "Tabs", 9000, 3000, design);
  g.show();
  auto* bar = g.C("SSTab1").widget()->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  const int lineSpacing = bar->fontMetrics().lineSpacing();
  int widest = 0;
  for (int i = 0; i < bar->count(); ++i) {
    const int lines = int(bar->tabText(i).count('\n')) + 1;
    EXPECT_LE(lines, 3) << i;
    EXPECT_GE(bar->tabRect(i).height(), lines * lineSpacing) << i;
    widest = std::max(widest, bar->tabRect(i).right());
  }
  EXPECT_LE(widest, bar->width());
  EXPECT_GT(bar->tabText(1).count('\n'), 0);
  EXPECT_EQ(bar->tabText(1).simplified(), "Adjustments To Gross Income For Fed Tax Calculation");
}

// A button's caption is wrapped for the font it has now: a larger font
// wraps it, the smaller one again shows it on one line; the colours follow
// each change, and setting the same colour again leaves the palette as it is.
TEST(Controls, AButtonCaptionAndColoursFollowEachFontAndColourChange) {
  const CtlSpec design[] = {{.kind = CtlKind::Button, .name = "B", .left = 150, .top = 150, .width = 3200,
                             .height = 600, .caption = "Enter Claimant's Income and Deductions"},
                            {.kind = CtlKind::Label, .name = "L", .left = 150, .top = 900, .width = 3200,
                             .height = 300, .caption = "Total"}};
  Form g("WrapForm", "Wrap", 4000, 1500, design);
  Control& b = g.C("B");
  auto* button = qobject_cast<QAbstractButton*>(b.widget());
  ASSERT_NE(button, nullptr);
  b.SetFontSize(8);
  ASSERT_EQ(button->text(), "Enter Claimant's Income and Deductions");
  b.SetFontSize(14);
  EXPECT_TRUE(button->text().contains(QLatin1Char('\n'))) << button->text().toStdString();
  EXPECT_EQ(button->text().simplified(), "Enter Claimant's Income and Deductions");
  b.SetFontSize(8);
  EXPECT_EQ(button->text(), "Enter Claimant's Income and Deductions");

  Control& label = g.C("L");
  label.SetForeColor(0x0000FF);  // red
  label.SetBackColor(0xFFFFFF);
  EXPECT_EQ(label.widget()->palette().color(QPalette::WindowText), QColor(Qt::red));
  const qint64 before = label.widget()->palette().cacheKey();
  label.SetForeColor(0x0000FF);
  EXPECT_EQ(label.widget()->palette().cacheKey(), before);
  label.SetForeColor(0xFF0000);  // blue
  EXPECT_EQ(label.widget()->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(label.widget()->palette().color(QPalette::Window), QColor(Qt::white));
}

// A bordered picture box draws inside its edge: text printed at the top-left
// corner of the drawing area leaves the edge whole and is not cut by it.
TEST(Controls, BorderedPictureDrawsInsideItsEdge) {
  const CtlSpec design[] = {{.kind = CtlKind::Picture, .name = "Pic", .left = 150, .top = 150, .width = 3000,
                             .height = 900, .foreColor = 0x000000, .backColor = 0xFFFFFF, .border = true}};
  Form g("PictureForm", "Picture", 4000, 1500, design);
  Control& pic = g.C("Pic");
  const QImage empty = pic.widget()->grab().toImage();
  pic.canvas()->Print(QStringLiteral("Claimant - Mother's Tax Credits"));
  pic.widget()->update();
  const QImage drawn = pic.widget()->grab().toImage();
  ASSERT_EQ(empty.size(), drawn.size());
  int changed = 0, leftmost = drawn.width(), topmost = drawn.height();
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.pixel(x, y) != empty.pixel(x, y)) {
        ++changed;
        leftmost = std::min(leftmost, x);
        topmost = std::min(topmost, y);
      }
  EXPECT_GT(changed, 0);
  EXPECT_GE(leftmost, 2);
  EXPECT_GE(topmost, 2);
  // Near the corner the text shows: the drawing area starts right inside the edge.
  EXPECT_LE(leftmost, 4);
}

TEST(Controls, MenuItemsClickAndCheck) {
  TestForm f;
  int clicks = 0;
  f.C("Save").Click = [&] { ++clicks; };
  f.C("Save").action()->trigger();
  EXPECT_EQ(clicks, 1);
  f.C("Save").SetChecked(true);
  EXPECT_TRUE(f.C("Save").Checked());
}

class HidingForm : public Form {
 public:
  HidingForm() : Form("HidingForm", "Hides", 3000, 2000, {}) {}
  void Form_Unload(int& cancel) override {
    cancel = 1;
    Hide();
  }
};

TEST(Forms, OneInstanceLoadedOnFirstUseAndACancelledCloseHidesInstead) {
  Forms::Reset();
  EXPECT_FALSE(Forms::Loaded<HidingForm>());
  HidingForm& f = Forms::Get<HidingForm>();
  EXPECT_EQ(&Forms::Get<HidingForm>(), &f);
  f.Show();
  EXPECT_FALSE(Forms::Unload<HidingForm>());
  EXPECT_TRUE(Forms::Loaded<HidingForm>());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(Forms::ByName("hidingform"), &f);
  Forms::Reset();
  EXPECT_FALSE(Forms::Loaded<HidingForm>());
}

TEST(Forms, AModalShowReturnsWhenTheWindowHides) {
  Forms::Reset();
  HidingForm& f = Forms::Get<HidingForm>();
  QTimer::singleShot(0, &f, [&f] { f.Hide(); });
  f.Show(true);
  EXPECT_FALSE(f.isVisible());
  Forms::Reset();
}

TEST(Waits, AWaitRunsEventsAndSleepsBetweenThem) {
  // A wait lets events run (a timer due in it fires), lasts its time, and
  // sleeps between events: the event loop blocks for its next event, where
  // a loop polling for events would wake tens of thousands of times.
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
  ASSERT_TRUE(d);
  int wakes = 0, blocks = 0;
  const auto a = QObject::connect(d, &QAbstractEventDispatcher::awake, [&] { ++wakes; });
  const auto b = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [&] { ++blocks; });
  bool fired = false;
  QTimer::singleShot(50, [&] { fired = true; });
  QElapsedTimer t;
  t.start();
  WaitProcessingEvents(300);
  const qint64 elapsed = t.elapsed();
  QObject::disconnect(a);
  QObject::disconnect(b);
  EXPECT_TRUE(fired);
  EXPECT_GE(elapsed, 299);
  EXPECT_GE(blocks, 1);
  EXPECT_LT(wakes + blocks, 1000);
}

}  // namespace
