#pragma once
// Fixture for tests of windows: a private settings folder, a known screen,
// no windows left over from an earlier test, and message boxes answered by
// the test instead of a person.
#include <gtest/gtest.h>

#include <QString>
#include <QtTest/QTest>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "shell/MsgBox.h"

// The moment the program's clock reads in every window test (installed by
// their main()): the reports and printouts print its date.
inline const QDateTime kWindowTestClock(QDate(2021, 3, 15), QTime(10, 0));

// Puts the globals a case leaves back as the program began, so a test does
// not see the case of the test before it (the whole program's window tests;
// the platform's own have none).
void ResetProgramGlobalsForTest();

struct ShownMessage {
  QString text;
  int buttons;
  QString title;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    Forms::Reset();
    ResetProgramGlobalsForTest();
    SetScreenOverride(ScreenOf(800, 600, 15));
    messages.clear();
    programEnded = false;
    SetExitHook([this](int) { programEnded = true; });
    answers.clear();
    SetMsgBoxAutoAnswer([this](Box& box) {
      const bool yesNo = box.C("Command2").Visible();
      messages.push_back({box.C("Text1").Text(), yesNo ? 4 : 0, box.Caption()});
      bool yes = answerYes;
      if (yesNo && !answers.empty()) {
        yes = answers.front();
        answers.pop_front();
      }
      if (yesNo && !yes) box.Command2_Click();
      else box.Command1_Click();
    });
    SetDialogAnswers(DialogAnswers{[this](const QString& kind, const QString& title) -> std::optional<QString> {
                                     dialogs.push_back(kind + QLatin1Char(':') + title);
                                     if (!dialogAnswersInTurn.empty()) {
                                       const std::optional<QString> a = dialogAnswersInTurn.front();
                                       dialogAnswersInTurn.pop_front();
                                       return a;
                                     }
                                     return dialogAnswer;
                                   },
                                   [this](const QString& url) {
                                     urls.push_back(url);
                                     return browserOpens;
                                   }});
  }
  void TearDown() override {
    SetMsgBoxAutoAnswer(nullptr);
    SetExitHook(nullptr);
    SetSettingsSaveProblemHook(nullptr);
    SetDialogAnswers(std::nullopt);
    SetPrintFileProposal(nullptr);  // a test that ran Main() installed it
    SetScreenOverride(std::nullopt);
    Forms::Reset();
  }

  void Set(const char* app, const char* key, const QString& v) {
    SaveSetting(QString::fromLatin1(app), QStringLiteral("UserPrefs"), QString::fromLatin1(key), v);
  }
  QString Get(const char* app, const char* key) {
    return GetSetting(QString::fromLatin1(app), QStringLiteral("UserPrefs"), QString::fromLatin1(key));
  }

  std::vector<ShownMessage> messages;  // every message box shown, in order
  std::deque<bool> answers;            // answers to the next Yes/No boxes, in turn
  bool answerYes = true;               // how Yes/No boxes are answered after those
  std::vector<QString> dialogs;        // common dialogs asked, "kind:title"
  std::optional<QString> dialogAnswer; // what they answer (nullopt = Cancel)
  std::deque<std::optional<QString>> dialogAnswersInTurn;  // answers to the next dialogs, before dialogAnswer
  std::vector<QString> urls;           // addresses opened in the browser
  bool browserOpens = true;
  bool programEnded = false;           // the program asked to end

 private:
  QTemporaryDir dir_;
};

// A whole entry typed into a box as one key: the key goes down, the box then
// holds the text, and the key comes up in the same box, as the windows' key-up
// handlers see a key that changed the box.
inline void TypeEntry(Control& box, const QString& text) {
  QTest::sendKeyEvent(QTest::Press, box.widget(), Qt::Key_0, QString(), Qt::NoModifier);
  box.SetText(text);
  QTest::keyRelease(box.widget(), Qt::Key_0);
}
