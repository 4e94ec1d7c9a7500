#include <QApplication>
#include <QStyleFactory>

#include "platform/CommandApplication.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
  // A command that runs out of memory is stopped and said, not the program.
  CommandApplication app(argc, argv);
  // The name the desktop shows for the program, and in the title bar of the
  // main window, which has no caption of its own.
  QApplication::setApplicationName(QStringLiteral("Paxwold 2020"));
  // Fusion honours the colours the windows set on each control.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  if (!Main()) return 0;
  return QApplication::exec();
}
