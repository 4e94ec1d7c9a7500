#include <QApplication>
#include <QStyleFactory>

#include <cstddef>
#include <memory>
#include <new>

#include "platform/CommandApplication.h"
#include "shell/Startup.h"

namespace {

// What start-up takes beyond the program's libraries: the toolkit's start
// some 15 MiB, the room held back for commands 16 MiB, the windows built
// and the splash some 26 MiB.
constexpr std::size_t kRoomForStartUp = std::size_t(64) << 20;

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<CommandApplication> app;
  // Start-up that runs out of memory ends the program with a plain message:
  // there is no work yet to keep, and no window to tell it in. It begins
  // only with room for all it takes, since the toolkit, once under way,
  // cannot stop half-way for want of memory but ends the program.
  try {
    EnsureRoom(kRoomForStartUp);
    // A command that runs out of memory is stopped and said, not the program.
    app = std::make_unique<CommandApplication>(argc, argv);
    // The name the desktop shows for the program, and in the title bar of the
    // main window, which has no caption of its own.
    QApplication::setApplicationName(QStringLiteral("Paxwold 2020"));
    // Fusion honours the colours the windows set on each control.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Main()) return 0;
  } catch (const std::bad_alloc&) {
    EndForWantOfMemoryAtStartUp();
  }
  CommandApplication::StartUpDone();
  return QApplication::exec();
}
