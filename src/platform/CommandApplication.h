#pragma once
// The program's application object: every command the user gives (a click,
// a key, a menu, a timer) is delivered through it, so one place sees each
// command end. A command that runs out of memory is stopped there and said,
// rather than ending the program and every unsaved window with it.
#include <QApplication>

#include <functional>

class CommandApplication : public QApplication {
 public:
  CommandApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// What tells the user that a command could not finish for want of memory
// (the program's message box, once the shell is there); none: nothing is said,
// and the command is stopped all the same.
void SetOutOfMemoryNotice(std::function<void()> tell);
