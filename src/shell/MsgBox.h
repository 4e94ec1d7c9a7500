#pragma once
// The program's own modal message box.
#include <QString>
#include <cstdint>

#include "platform/Form.h"

extern int16_t MsgBoxAnswer;  // 6 Yes, 7 No, 0 otherwise; 0 between messages
extern float MsgBoxLines;     // line factor of the last message

constexpr int16_t kMsgYes = 6;
constexpr int16_t kMsgNo = 7;

// Button code 4 gives Yes and No, any other code one OK button. Returns 6 for
// Yes, 7 for No and 0 for OK. Enter answers the focused button (Yes or OK at
// first), Escape answers No where the box has it, and a question closed with
// the title bar's button answers No, so that no caller takes it for a Yes.
// The box opens centred over the program's window that asked.
int16_t ShowMsgBox(const QString& text, int16_t buttons, const QString& title);
// As ShowMsgBox, for a text of many lines (a list): its text box is as tall
// as the wrapped text needs and a blank line, not the classic line factor
// times every line, which would leave most of the box empty.
int16_t ShowMsgBoxFitted(const QString& text, int16_t buttons, const QString& title);

// While one lives, no message is shown: a command that runs a computation
// only to learn one of its figures (the case's transfer, set beside a
// printed worksheet) says nothing of that computation's, and takes no
// figure from a run that would have said something. Each message held is
// counted (Told); a question is answered as Escape answers it (No), and a
// question whether to re-enter a figure as a Yes that remembers nothing
// (case/ReEnterQuestions.h), so the run stops there.
class HeldMessages {
 public:
  HeldMessages();
  ~HeldMessages();
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;
  // Whether a message would have been shown since it began.
  bool Told() const;

 private:
  int toldBefore_;
};
bool MessagesHeld();

class Box : public Form {
  Q_OBJECT
 public:
  Box();
  void Command1_Click();
  void Command2_Click();
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

// Tests answer message boxes through this hook: it is called with the box
// just before it is shown modally, and may press a button.
void SetMsgBoxAutoAnswer(std::function<void(Box&)> answer);
