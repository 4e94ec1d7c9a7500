// The message box: answers, and its size from the measured text.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QScrollBar>

#include "WindowTest.h"
#include "case/Form1.h"
#include "mainwindow/MDIForm1.h"
#include "platform/WindowPlace.h"
#include "platform/Canvas.h"
#include "shell/Display.h"
#include "shell/PrefDialogs.h"
#include "shell/SaveFile.h"

namespace {

class MsgBoxTest : public WindowTest {
 protected:
  // Records the box's layout just before it is answered.
  struct Layout { float width, textHeight, yesLeft, noLeft, yesWidth; bool noVisible; };
  Layout last{};
  void RecordAndAnswer(int button) {
    SetMsgBoxAutoAnswer([this, button](Box& b) {
      last = {b.Width(), b.C("Text1").Height(), b.C("Command1").Left(), b.C("Command2").Left(),
              b.C("Command1").Width(), b.C("Command2").Visible()};
      if (button == 1) b.Command1_Click();
      else if (button == 2) b.Command2_Click();
      else b.close();
    });
  }
};

TEST_F(MsgBoxTest, AnswersYesNoOkAndClosed) {
  RecordAndAnswer(1);
  EXPECT_EQ(ShowMsgBox("Quit?", 4, "Exit"), 6);
  RecordAndAnswer(2);
  EXPECT_EQ(ShowMsgBox("Quit?", 4, "Exit"), 7);
  // Closed with the title bar's button: a question answers No, never a
  // value that a caller testing for No would take as Yes.
  RecordAndAnswer(0);
  EXPECT_EQ(ShowMsgBox("Quit?", 4, "Exit"), 7);
  EXPECT_EQ(ShowMsgBox("Saved.", 0, "Note"), 0);
  RecordAndAnswer(1);
  EXPECT_EQ(ShowMsgBox("Saved.", 0, "Note"), 0);
  EXPECT_EQ(MsgBoxAnswer, 0);
  EXPECT_FALSE(Forms::Loaded<Box>());
}

TEST_F(MsgBoxTest, EnterAnswersTheFocusedButtonAndEscapeAnswersNo) {
  struct Case {
    int16_t code;
    Qt::Key key;
    bool focusOnNo;
    int16_t answer;
    const char* typedBefore = "";  // keys typed on as the box comes up
  };
  const Case cases[] = {
      {4, Qt::Key_Return, false, 6}, {4, Qt::Key_Enter, false, 6}, {4, Qt::Key_Return, true, 7},
      {4, Qt::Key_Escape, false, 7}, {0, Qt::Key_Return, false, 0}, {0, Qt::Key_Escape, false, 0},
      // A figure typed on into the box (the rest of the entry a message
      // interrupted) goes nowhere and brings no message of its own: the
      // Enter after it answers.
      {0, Qt::Key_Return, false, 0, "6,800"}, {4, Qt::Key_Return, true, 7, "-2590.30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.key << " " << c.focusOnNo << " " << c.typedBefore);
    bool answered = false;
    int boxes = 0;
    SetMsgBoxAutoAnswer([&](Box& b) {
      if (++boxes > 1) {  // a message of the box's own: leave it
        b.Command1_Click();
        return;
      }
      QWidget* target = (c.focusOnNo ? b.C("Command2") : b.C("Command1")).widget();
      target->setFocus();
      QTest::keyClicks(target, QLatin1String(c.typedBefore));
      QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
      QApplication::sendEvent(target, &press);
      answered = !Forms::Loaded<Box>() || !b.IsLoaded();
      if (!answered) b.Command1_Click();  // not answered by the key: leave the box anyway
    });
    EXPECT_EQ(ShowMsgBox("Go on?", c.code, "Question"), c.answer);
    EXPECT_TRUE(answered);
    EXPECT_EQ(boxes, 1);
  }
}

TEST_F(MsgBoxTest, TheBoxOpensCentredOverTheWindowThatAsked) {
  SetScreenOverride(ScreenOf(1920, 1080, 15));
  QWidget asking;
  asking.setGeometry(1200, 500, 600, 400);
  asking.show();
  asking.activateWindow();
  QApplication::setActiveWindow(&asking);
  QPoint boxCentre;
  SetMsgBoxAutoAnswer([&](Box& b) {
    boxCentre = b.frameGeometry().center();
    b.Command1_Click();
  });
  ShowMsgBox("Saved.", 0, "Note");
  EXPECT_NEAR(boxCentre.x(), asking.frameGeometry().center().x(), 2);
  EXPECT_NEAR(boxCentre.y(), asking.frameGeometry().center().y(), 2);
}

// What the user sees of a box: its text box within it, every line of the
// text without a scroll bar, both buttons, and room for the whole title.
struct Seen {
  QRect client, text;
  QRect yes, no;
  bool noVisible = false;
  bool textScrolls = false;
  int titleRoom = 0;  // pixels the title bar leaves beside the title
  QPoint centre;
};

Seen Look(Box& b) {
  Seen s;
  s.client = b.client()->rect();
  auto* edit = qobject_cast<QPlainTextEdit*>(b.C("Text1").widget());
  QApplication::processEvents();
  s.text = edit->geometry();
  s.textScrolls = edit->verticalScrollBar()->maximum() > 0;
  s.yes = b.C("Command1").widget()->geometry();
  s.no = b.C("Command2").widget()->geometry();
  s.noVisible = b.C("Command2").Visible();
  QFont bold = QApplication::font();
  bold.setBold(true);
  s.titleRoom = b.width() - QFontMetrics(bold).horizontalAdvance(b.windowTitle());
  s.centre = b.geometry().center();
  return s;
}

// A one-line text as a person sees it on the 800 by 600 design screen (15
// twips a pixel): the box narrower than its designed 5340 twips (356
// pixels), the whole text shown without scrolling, and the buttons midway
// across: the OK button alone, or Yes and No with 750 twips (50 pixels)
// between them.
TEST_F(MsgBoxTest, AShortTextNarrowsTheBoxAndCentresTheButtons) {
  const QString text = QStringLiteral("This Folder Is Now Your Default Location");
  struct Case {
    const char* what;
    int16_t code;
    bool question;
  } cases[] = {{"a notice", 0, false}, {"a warning", 48, false}, {"information", 64, false}, {"a question", 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Seen s;
    SetMsgBoxAutoAnswer([&s](Box& b) {
      s = Look(b);
      b.Command1_Click();
    });
    ShowMsgBox(text, c.code, QStringLiteral("T"));
    EXPECT_LT(s.client.width(), 356);
    EXPECT_GT(s.client.width(), 150);  // the text is not squeezed to its buttons
    EXPECT_FALSE(s.textScrolls);
    EXPECT_FLOAT_EQ(MsgBoxLines, 2);
    EXPECT_EQ(s.noVisible, c.question);
    const QRect& last = c.question ? s.no : s.yes;
    const int leftGap = s.yes.left() - s.client.left();
    const int rightGap = s.client.right() - last.right();
    EXPECT_NEAR(leftGap, rightGap, 1);
    if (c.question) { EXPECT_EQ(s.no.left() - (s.yes.right() + 1), 50); }
  }
}

TEST_F(MsgBoxTest, EveryBoxShowsItsWholeTextTitleAndButtonsWithinTheScreen) {
  QString longText;
  for (int i = 1; i <= 9; ++i)
    longText += QStringLiteral("Sentence %1 of a long warning, with words of several lengths to wrap. ").arg(i);
  QString hugeText;
  for (int i = 1; i <= 120; ++i) hugeText += QStringLiteral("Line %1 of a very long list\n").arg(i);
  struct Case {
    const char* text;
    int16_t code;
    const char* title;
  };
  const QByteArray longBytes = longText.toUtf8(), hugeBytes = hugeText.toUtf8();
  const Case cases[] = {
      {"Could not find your Browser", 48, "Browser Not Found"},
      {"Quit?", 4, "Exit"},
      {"OK", 0, "Your Data Folder Cannot Be Used For Saving Files"},
      {"one\ntwo\nthree", 0, "T"},
      {longBytes.constData(), 0, "Entry Error"},
      {longBytes.constData(), 4, "Entry Warning"},
      {hugeBytes.constData(), 0, "Warning"},
  };
  for (const auto& [w, h] : {std::pair{800, 600}, {1024, 768}, {1920, 1080}}) {
    SetScreenOverride(ScreenOf(w, h, 15));
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << w << "x" << h << " " << c.title << ": " << QString(c.text).left(40).toStdString());
      Seen s;
      SetMsgBoxAutoAnswer([&](Box& b) {
        s = Look(b);
        b.Command1_Click();
      });
      ShowMsgBox(QString::fromUtf8(c.text), c.code, QString::fromLatin1(c.title));
      EXPECT_TRUE(s.client.contains(s.text)) << "text box beyond the box";
      EXPECT_TRUE(s.client.contains(s.yes));
      if (c.code == 4) {
        EXPECT_TRUE(s.noVisible);
        EXPECT_TRUE(s.client.contains(s.no)) << "No beyond the box";
      }
      EXPECT_GE(s.yes.top(), s.text.bottom()) << "buttons over the text";
      EXPECT_GE(s.titleRoom, 60) << "title cut";
      // On the screen, with room for the title bar.
      EXPECT_LE(s.client.width() + 10, w);
      EXPECT_LE(s.client.height() + 40, h);
      // Only a text taller than the screen scrolls.
      if (QString(c.text).count(QLatin1Char('\n')) < 30) { EXPECT_FALSE(s.textScrolls) << "last lines hidden"; }
      // No more than a line's room under the buttons.
      EXPECT_LE(s.client.height() - (s.yes.bottom() + 1), 2 * s.text.top() + 1);
    }
  }
}

// Right after a dialog closes the desktop has no active window: the box
// still opens over the program's window that asked, not at the corner.
TEST_F(MsgBoxTest, TheBoxOpensOverTheAskingWindowWhenTheDesktopHasNoActiveWindow) {
  SetScreenOverride(ScreenOf(1920, 1080, 15));
  Form& window = Forms::Get<FormNameOffice>();
  window.Show();
  window.setGeometry(1000, 400, 600, 400);
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  QPoint centre;
  SetMsgBoxAutoAnswer([&](Box& b) {
    centre = b.geometry().center();
    b.Command1_Click();
  });
  ShowMsgBox("The file is damaged.", 0, "Warning");
  EXPECT_NEAR(centre.x(), window.geometry().center().x(), 2);
  EXPECT_NEAR(centre.y(), window.geometry().center().y(), 2);
}

// With neither the program nor the desktop naming an active window, a
// message belongs to the worksheet frame when it is up, else to the express
// window.
TEST_F(MsgBoxTest, WithNoActiveWindowTheMainWindowsAskInTheirOrder) {
  Form1& express = Forms::Get<Form1>();
  MDIForm1& frame = Forms::Get<MDIForm1>();
  express.Show();
  frame.Show();
  Form& other = Forms::Get<FormNameOffice>();
  other.Show();
  QApplication::setActiveWindow(nullptr);
  // The window that has just gone away is never the one asked for.
  EXPECT_EQ(AskingWindow(&other), &frame);
  frame.Hide();
  EXPECT_EQ(AskingWindow(&other), &express);
}

TEST_F(MsgBoxTest, LongTextsGetMoreLinesAndKeepTheWidth) {
  const QFont f = CanvasFont{"Tahoma", 8.25}.ToQFont();
  QString text = "x";
  while (MeasureTextWidthTwips(f, text) < 4935 * 2.5) text += "x";
  RecordAndAnswer(1);
  ShowMsgBox(text, 0, "T");
  EXPECT_FLOAT_EQ(MsgBoxLines, 4);
  EXPECT_FLOAT_EQ(last.width, 5340);

  RecordAndAnswer(1);
  ShowMsgBox("one\ntwo\nthree", 0, "T");
  EXPECT_FLOAT_EQ(MsgBoxLines, 2);
  const float h = float(MeasureTextHeightTwips(f, "one\ntwo\nthree"));
  EXPECT_FLOAT_EQ(last.textHeight, h * 2 + 100);
}

// The question about letters a file cannot keep names each letter as the
// reader sees it, whole (a pair of surrogates, a letter and its mark, emoji
// joined into one), and no character that shows nothing (a joiner, a
// variation selector) as a letter; the box's words are cut between letters.
TEST_F(MsgBoxTest, TheLettersQuestionNamesWholeLettersAndNoInvisibleOnes) {
  const QString grin = QString::fromUcs4(U"\U0001F600"), smile = QString::fromUcs4(U"\U0001F603");
  const QString beam = QString::fromUcs4(U"\U0001F601");
  const QString family = QString::fromUcs4(U"\U0001F469\u200D\U0001F467");
  const QString heart = QString::fromUcs4(U"\u2764\uFE0F");
  const QString accented = QStringLiteral("e") + QChar(0x0301);
  struct Row {
    QString text;     // the box's text
    QString letters;  // what the code page lacks (CharactersOutsideWindows1252)
    QString named;    // what the question names
  };
  const Row rows[] = {
      {grin + smile, grin + smile, grin + QLatin1Char(' ') + smile},
      // Two emoji side by side in a name: each named whole, the name shown whole.
      {QStringLiteral("Ana ") + grin + beam + QStringLiteral(" Smith"), grin + beam, grin + QLatin1Char(' ') + beam},
      {QStringLiteral("Ann ") + family, QString::fromUcs4(U"\U0001F469\u200D\U0001F467"), family},
      {QStringLiteral("Love ") + heart, QString::fromUcs4(U"\u2764\uFE0F"), heart},
      {QStringLiteral("Ren") + accented, QString(QChar(0x0301)), accented},
      {QStringLiteral("Smith") + QChar(0x200C) + QStringLiteral("Jones"), QString(QChar(0x200C)),
       QStringLiteral("characters that do not show")},
      // The last of the variation selectors, after a letter the file keeps.
      {QStringLiteral("Ann") + QString::fromUcs4(U"\U000E01EF"), QString::fromUcs4(U"\U000E01EF"),
       QStringLiteral("characters that do not show")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.named.toStdString());
    const QString q = LettersLostQuestion(QStringLiteral("Case"), {{QStringLiteral("The Claimant's Name"), r.text, r.letters}});
    EXPECT_TRUE(q.contains(QStringLiteral("The Claimant's Name (\"") + r.text + QStringLiteral("\"): ") + r.named +
                           QStringLiteral("\r\n")))
        << q.toStdString();
  }
  // Sixty emoji side by side: the box's words show the first 39 whole.
  QString many;
  for (int k = 0; k < 60; ++k) many += k % 2 ? smile : grin;
  const QString q = LettersLostQuestion(QStringLiteral("Case"), {{QStringLiteral("The Claimant's Name"), many, grin + smile}});
  EXPECT_TRUE(q.contains(QStringLiteral("(\"") + many.left(78) + QChar(0x2026) + QStringLiteral("\")"))) << q.toStdString();
}

// The question lists a line for each box: its box is as tall as its lines
// need, with a blank line under them, not the classic line factor times
// every line.
TEST_F(MsgBoxTest, TheLettersQuestionIsAsTallAsItsLines) {
  std::vector<LettersLost> lost;
  for (int k = 1; k <= 5; ++k)
    lost.push_back({QStringLiteral("Child %1's Name On The Worksheet").arg(k), QStringLiteral("Kami") + QChar(0x0144) + QStringLiteral("ski"),
                    QString(QChar(0x0144))});
  const QString question = LettersLostQuestion(QStringLiteral("Case"), lost);
  Seen s;
  int lines = 0, lineHeight = 0;
  SetMsgBoxAutoAnswer([&](Box& b) {
    s = Look(b);
    auto* edit = qobject_cast<QPlainTextEdit*>(b.C("Text1").widget());
    lineHeight = edit->fontMetrics().lineSpacing();
    QApplication::processEvents();
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
      lines += block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
    b.Command2_Click();
  });
  EXPECT_FALSE(SaveLosingLetters(QStringLiteral("Case"), lost));
  ASSERT_GT(lines, 5);
  EXPECT_FALSE(s.textScrolls);
  // Its lines, a blank line or two and the box's edges: no more.
  EXPECT_LE(s.text.height(), (lines + 2) * lineHeight + 12) << lines << " lines of " << lineHeight;
}

}  // namespace
