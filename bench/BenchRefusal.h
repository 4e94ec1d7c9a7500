#pragma once
// A benchmark that times a command must time the command done, never the
// command refused: a refused open of a case file costs a fifth of a real
// one, and its figure would look like a gain. These helpers stop the
// benchmark with an error (the row gets no figure, and the program and
// tools/bench-instructions.sh fail) when the command says it was not done,
// or when a message box was shown, which is how the program refuses.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include "shell/MsgBox.h"

// Whether the command was done; when not, the benchmark stops with `what`.
inline bool Done(benchmark::State& state, bool done, const char* what) {
  if (!done && !state.error_occurred()) state.SkipWithError(what);
  return done;
}

// Answers every message box with its first button, as the benchmarks must,
// and keeps the first message shown: a benchmark whose command showed one
// stops (Quiet) with its text. Checked after every iteration, with a break
// out of the loop when it fails, so that no refused iteration is timed.
class MessageWatch {
 public:
  MessageWatch() {
    SetMsgBoxAutoAnswer([this](Box& box) {
      if (first_.isEmpty()) first_ = box.C(QStringLiteral("Text1")).Text();
      box.Command1_Click();
    });
  }
  ~MessageWatch() { SetMsgBoxAutoAnswer(nullptr); }
  MessageWatch(const MessageWatch&) = delete;
  MessageWatch& operator=(const MessageWatch&) = delete;

  // Whether no message box was shown; when one was, the benchmark stops
  // with the message.
  bool Quiet(benchmark::State& state) {
    if (first_.isEmpty()) return true;
    if (!state.error_occurred()) {
      message_ = (QStringLiteral("a message box was shown: ") + first_).toUtf8();
      state.SkipWithError(message_.constData());
    }
    return false;
  }
  // Whether the command was done without a message; when not, the
  // benchmark stops with the message, or else with `what`.
  bool Done(benchmark::State& state, bool done, const char* what) { return Quiet(state) && ::Done(state, done, what); }

 private:
  QString first_;
  QByteArray message_;
};
