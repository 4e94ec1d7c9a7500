#include "platform/CommandApplication.h"

#include <QThread>

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include "platform/MemorySeams.h"

namespace {

struct NoticeHooks {
  std::function<bool(const char*)> show;
  const char* everyCommand = nullptr;
};

NoticeHooks& Notice() {
  static NoticeHooks hooks;
  return hooks;
}

// The words a stop of the command now running would be told in (nullptr:
// the notice's for every command). The main thread's commands only.
const char*& StopWords() {
  static const char* words = nullptr;
  return words;
}

std::atomic<bool>& StartedUp() {
  static std::atomic<bool> done{false};
  return done;
}

// A notice on the screen: a stop meanwhile is told on the standard error.
bool& Telling() {
  static bool telling = false;
  return telling;
}

// Memory held back and never touched, mapped writable: it counts against
// the address space and the memory committed, and takes none of the
// computer's memory. Given up from any thread.
class RoomHeldBack {
 public:
  explicit RoomHeldBack(std::size_t bytes) : bytes_(bytes) {}
  // Held, should memory allow.
  void Take() noexcept {
    if (at_.load()) return;
    void* at = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return;
    void* none = nullptr;
    if (!at_.compare_exchange_strong(none, at)) ::munmap(at, bytes_);
  }
  // True when there was room to give up.
  bool GiveUp() noexcept {
    void* at = at_.exchange(nullptr);
    if (!at) return false;
    ::munmap(at, bytes_);
    return true;
  }

 private:
  std::atomic<void*> at_{nullptr};
  const std::size_t bytes_;
};

// For the notice of a stopped command and for putting back its work.
RoomHeldBack& NoticeRoom() {
  static RoomHeldBack room(kRoomForTheNotice);
  return room;
}

// For an allocation that fails on its way (a window the toolkit is making):
// given, rather than a stop in the middle of the toolkit's own work, which
// leaves its half-made object to end the program when it is let go.
RoomHeldBack& SpareRoom() {
  static RoomHeldBack room(kSpareRoom);
  return room;
}

// The allocator's call when it finds no memory: at start-up the program
// ends at once; later the spare room is given up and the allocation tried
// again, once; without it the allocation fails (std::bad_alloc).
void AllocationFailed() {
  if (!StartedUp()) EndForWantOfMemoryAtStartUp();
  if (SpareRoom().GiveUp()) return;
  throw std::bad_alloc();
}

std::function<void(memory_seams::Step, int)>& StepHook() {
  static std::function<void(memory_seams::Step, int)> hook;
  return hook;
}

// Writes the words and a line end on the standard error, asking for no
// memory on the way.
void WriteToStandardError(const char* words) noexcept {
  auto put = [](const char* at, std::size_t left) {
    while (left > 0) {
      const ssize_t n = ::write(STDERR_FILENO, at, left);
      if (n <= 0) return;
      at += n;
      left -= std::size_t(n);
    }
  };
  put(words, std::strlen(words));
  put("\n", 1);
}

constexpr const char* kStartUpOutOfMemory =
    "The Program Could Not Start: There Was Not Enough Memory. Close Other Programs And Start It Again.";

void TellStopped(const char* words) noexcept {
  // What the stopped command let go of is free again; the room held back
  // for this moment goes too.
  NoticeRoom().GiveUp();
  if (!words) words = Notice().everyCommand;
  if (words) {
    bool shown = false;
    if (!Telling() && Notice().show) {
      Telling() = true;
      try {
        shown = Notice().show(words);
      } catch (const std::bad_alloc&) {
      }
      Telling() = false;
    }
    if (!shown) WriteToStandardError(words);
  }
  // Held again should memory allow now; else once a later command ends.
  NoticeRoom().Take();
  SpareRoom().Take();
}

}  // namespace

CommandApplication::CommandApplication(int& argc, char** argv) : QApplication(argc, argv) {
  NoticeRoom().Take();
  SpareRoom().Take();
  std::set_new_handler(&AllocationFailed);
}

CommandApplication::~CommandApplication() {
  std::set_new_handler(nullptr);
  NoticeRoom().GiveUp();
  SpareRoom().GiveUp();
}

void CommandApplication::StartUpDone() { StartedUp() = true; }

bool CommandApplication::notify(QObject* receiver, QEvent* event) {
  if (QThread::currentThread() != thread()) {
    // The toolkit's own workers (a file dialog's reading of a folder) run
    // no command: an event of theirs that runs out of memory is dropped.
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  // Each command names what its own stop leaves; one that runs inside
  // another (a message's own loop) does not speak for the outer one.
  const char* const outer = std::exchange(StopWords(), nullptr);
  try {
    const bool done = QApplication::notify(receiver, event);
    StopWords() = outer;
    // Room given up on the way is held again once memory allows.
    NoticeRoom().Take();
    SpareRoom().Take();
    return done;
  } catch (const std::bad_alloc&) {
    const char* const words = std::exchange(StopWords(), outer);
    if (!StartedUp()) EndForWantOfMemoryAtStartUp();
    TellStopped(words);
    return false;
  }
}

void SetOutOfMemoryNotice(std::function<bool(const char*)> show, const char* everyCommand) {
  Notice().show = std::move(show);
  Notice().everyCommand = everyCommand;
}

StopTold::StopTold(const char* words)
    : outer_(std::exchange(StopWords(), words)), exceptionsAtStart_(std::uncaught_exceptions()) {}

StopTold::~StopTold() {
  if (std::uncaught_exceptions() == exceptionsAtStart_) StopWords() = outer_;
}

void TellStopAs(const char* words) { StopWords() = words; }

void GiveUpRoomForTheNotice() noexcept { NoticeRoom().GiveUp(); }

std::size_t RoomForText(long long characters) { return characters > 0 ? std::size_t(characters) * 16 : 0; }

void EnsureRoom(std::size_t bytes) {
  memory_seams::Reached(memory_seams::Step::Room);
  HeldRoom room(bytes);
}

HeldRoom::HeldRoom(std::size_t bytes) {
  if (bytes == 0) return;
  // Mapped writable but never touched: it counts against the address space
  // and the memory committed, and takes none of the computer's memory.
  void* at = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) throw std::bad_alloc();
  at_ = at;
  bytes_ = bytes;
}

HeldRoom::~HeldRoom() { Release(); }

void HeldRoom::Release() noexcept {
  if (at_) ::munmap(at_, bytes_);
  at_ = nullptr;
}

void EndForWantOfMemoryAtStartUp() noexcept {
  WriteToStandardError(kStartUpOutOfMemory);
  std::_Exit(EXIT_FAILURE);
}

namespace memory_seams {

void SetStepHook(std::function<void(Step, int)> hook) { StepHook() = std::move(hook); }

void Reached(Step step, int index) {
  if (StepHook()) StepHook()(step, index);
}

}  // namespace memory_seams
