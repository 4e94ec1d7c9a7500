#include "platform/CommandApplication.h"

#include <new>

namespace {
std::function<void()>& Notice() {
  static std::function<void()> tell;
  return tell;
}
}  // namespace

CommandApplication::CommandApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CommandApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    // What the command allocated is given back as it unwinds, so the notice
    // has room; should it not, the command is still stopped without a word.
    try {
      if (Notice()) Notice()();
    } catch (const std::bad_alloc&) {
    }
    return false;
  }
}

void SetOutOfMemoryNotice(std::function<void()> tell) { Notice() = std::move(tell); }
