#pragma once
// The program's application object: every command the user gives (a click,
// a key, a menu, a timer) is delivered through it, so one place sees each
// command end. A command that runs out of memory is stopped there and said,
// rather than ending the program and every unsaved window with it.
//
// What makes that hold when memory runs short:
// - Room held back from the start (kRoomForTheNotice): the moment a command
//   is stopped it is given up, so that what puts the work back and the
//   notice itself have room; it is held again once the notice is gone. The
//   notice is the program's message box; where even that cannot be built,
//   its words go to the standard error and the program goes on.
// - The toolkit is built to carry on when memory fails it, not to stop: a
//   text box or layout that cannot have memory goes on without it and ends
//   the program (a segmentation fault), and one whose making is stopped
//   half-way ends it when it is let go. So an allocation that fails is
//   first given the spare room held back (kSpareRoom), and tried again; and
//   a command that puts much text into the windows (an Open) first makes
//   sure of the room for it (EnsureRoom), and holds the room to put back
//   what it replaces (HeldRoom), before anything changes.
// - The notice says what the stop left: the code that knows (an Open, a
//   command that puts the case back) names it (StopTold) while it runs.
// - Start-up is no command: until it is done (StartUpDone) a stop for want
//   of memory ends the program with a plain message on the standard error
//   and exit status 1 (EndForWantOfMemoryAtStartUp).
#include <QApplication>

#include <cstddef>
#include <functional>

class CommandApplication : public QApplication {
 public:
  // Holds the room for the notice and the spare room (as memory allows:
  // start-up makes sure of it first), and makes the allocator give up the
  // spare room before it fails.
  CommandApplication(int& argc, char** argv);
  ~CommandApplication() override;
  bool notify(QObject* receiver, QEvent* event) override;

  // Start-up is done: from now on a command that runs out of memory is
  // stopped and told, and the program goes on.
  static void StartUpDone();
};

// Shows the notice of a command stopped for want of memory, in the words
// given: true once shown, false where it cannot be (the program's message
// box is busy with another message). Where it returns false or itself runs
// out of memory, the words go to the standard error. `everyCommand`: the
// words of a stop whose command names nothing it left (a literal, as every
// notice's words are: they must be there when no memory is).
void SetOutOfMemoryNotice(std::function<bool(const char* words)> show, const char* everyCommand);

// While it lives, a command stopped for want of memory is told in these
// words (a literal) instead of the notice's own for every command: the code
// that knows what a stop leaves names it before it changes anything. Gone
// the usual way, the words before it hold again; gone because the command
// is being stopped, they stay for its notice (or for the words of what put
// its work back on the way out, TellStopAs).
class StopTold {
 public:
  explicit StopTold(const char* words);
  ~StopTold();
  StopTold(const StopTold&) = delete;
  StopTold& operator=(const StopTold&) = delete;

 private:
  const char* outer_;
  int exceptionsAtStart_;
};

// The words of the stop of the command now on its way out (called by the
// code that put its work back or cleared it as the command is stopped).
void TellStopAs(const char* words);

// Gives up the room held for the notice, for the code that puts back the
// work of a stopped command before the notice (held again after it).
void GiveUpRoomForTheNotice() noexcept;

// Room the windows need for text: what a text box takes to hold and show
// that many characters (a multi-line box of several megabytes took 15 bytes
// a character, its layout and the undo of its document with it).
std::size_t RoomForText(long long characters);

// Room beyond the texts that an Open needs for the windows it fills.
inline constexpr std::size_t kRoomBeyondTexts = std::size_t(8) << 20;
// Room held from the start for the notice and for putting back the work of
// a stopped command (a message box and its window took under 1 MiB), and
// room spare for an allocation that fails on its way.
inline constexpr std::size_t kRoomForTheNotice = std::size_t(8) << 20;
inline constexpr std::size_t kSpareRoom = std::size_t(8) << 20;

// Throws std::bad_alloc unless `bytes` of memory can be had now (they are
// had and given back at once): a command calls it before it changes
// anything, so that it stops with nothing changed rather than in the
// toolkit, which cannot stop.
void EnsureRoom(std::size_t bytes);

// Memory held (and never touched) until given up: room that what follows
// may count on. Throws std::bad_alloc where it cannot be had.
class HeldRoom {
 public:
  explicit HeldRoom(std::size_t bytes);
  ~HeldRoom();
  HeldRoom(const HeldRoom&) = delete;
  HeldRoom& operator=(const HeldRoom&) = delete;
  // Gives the room up for what comes next.
  void Release() noexcept;

 private:
  void* at_ = nullptr;
  std::size_t bytes_ = 0;
};

// Ends the program at once: the words that start-up ran out of memory on
// the standard error, then exit status 1. Start-up has no work to keep.
[[noreturn]] void EndForWantOfMemoryAtStartUp() noexcept;
