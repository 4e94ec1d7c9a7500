#pragma once
// The one owner of the case's state. The case lives, as designed, in the
// shared globals and in the boxes of the windows that stay loaded; what a
// computation leaves (results, the results window's shown run, the nets in
// force, the maintenance record, the worksheet's calculated mark) lives
// beside it. CaseState lists every one of those pieces in one place
// (CaseState.cpp), so the whole case can be captured, put back, compared and
// brought back to what the program held when it was ready for a first case.
//
// Every global is either in that list or named in the list of globals that
// are no part of a case (GlobalsNotCaseState, each with why): every object
// that lives for the whole run and can change, at namespace scope in a
// header or a .cpp file, a class's static or a function's static. A test
// reads the sources and holds each to one of the two.
//
// What the reset to the fresh start keeps (the user's way of working, kept
// from case to case): the calculation switches and their menus, the
// claimant's column on the worksheet, the maintenance tax treatment and
// "Apply This Maint To The Child Support Calc", the declarant choice of the
// financial declaration, the self-support reserve. Window sizes, zoom and
// sheet sizes are no part of a case. An Open then makes the choices its file
// keeps, those the case's papers are laid out by (the claimant's column, the
// split and other family methods, the economic table and its extrapolation);
// a file of an earlier edition keeps none of them, and they stay as they
// stand.
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "platform/CommandApplication.h"

class CaseState {
 public:
  // The state as it stands now.
  static CaseState Capture();
  // Puts the globals and the windows back as captured, without running any
  // window's handlers. A results or maintenance window loaded since the
  // capture goes again. What the user answered to the questions to re-enter
  // a figure since the capture (ReEnterAnsweredNo) stays: it is what the
  // user said of those figures, which no command putting the case back
  // takes back (a request or a print that then stops, a what-if run, a
  // synopsis), so the next road does not ask it again. Only a new case
  // (ResetToFreshStart) starts without any.
  // Its seam for a stop for want of memory:
  // memory_seams::Step::PuttingBack, index 0.
  void Restore() const;
  // Names of what differs between two states (empty when none): a global's
  // name, "Window.member", or "Window.Control(index).property".
  static QStringList Differences(const CaseState& a, const CaseState& b);

  // The characters of text its windows hold: what putting it back puts into
  // the text boxes (RoomForText).
  long long TextLength() const;

  // What a command stopped for want of memory leaves, and the words its
  // notice tells it in: the state put back as Restore puts it (with the
  // answers it had where `itsAnswers`: an Open stopped part-way puts the
  // whole earlier case back), the windows
  // in the print fonts put back (`putBack`); where memory runs out on the
  // way, what the command replaced cleared by `clear` (tried twice, each
  // try giving back more of what was there; `cleared`); where that fails
  // too, part of the command's change stays (`notWhole`). Gives up the room
  // held for the notice first: the notice is next. Never fails.
  struct StopWords {
    const char* putBack;
    const char* cleared;
    const char* notWhole;
  };
  // `clear` returns false where it cannot clear at all.
  const char* PutBackAfterStop(bool itsAnswers, const StopWords& words,
                               const std::function<bool()>& clear) const noexcept;
  // The words of a command that puts the whole case back (the case cleared
  // where it cannot), and the clearing of the whole case: the fresh start
  // (false where none was recorded).
  static const StopWords& CaseStopWords();
  static bool ClearCaseAfterStop();

  // Records the state of a program ready for its first case (start-up, once
  // the express window is up). Until it is recorded, or once the windows it
  // was recorded on are gone, FreshStartRecorded is false.
  static void RecordFreshStart();
  static bool FreshStartRecorded();
  // The recorded fresh start, for tests that compare a reset with it.
  static const CaseState& FreshStart();
  // The windows a fresh start has not loaded go: the results and maintenance
  // windows, a calculator left open with the earlier case's figures, a
  // preview of its documents. The first thing a reset to the fresh start
  // does; an Open does it before it captures the case it may have to put
  // back.
  static void CloseWindowsOfTheEarlierCase();
  // Brings every piece of the case back to the fresh start, keeping the
  // user's way of working (the list above). Opening a case file and Clear
  // All Data begin here, so nothing of the earlier case stays behind. Every
  // window the fresh start had loaded gives up its focus and takes back the
  // layout the fitting gave it then (the windows hosted in the main window
  // keep the zoom the user chose). Does nothing when no fresh start was
  // recorded.
  static void ResetToFreshStart();

  // The names of the globals in the list (the case's), and the globals that
  // are no part of a case, each with why (a file's own as "file: name").
  static QStringList GlobalNames();
  struct NotCaseState {
    const char* name;
    const char* why;
  };
  static std::span<const NotCaseState> GlobalsNotCaseState();

  // The globals of the list as the program began, before any case: kept by
  // RecordProgramStart (when first needed, if not called before), put back
  // by ResetGlobalsToProgramStart. For tests and benchmarks, which begin
  // each case from there without the windows of a fresh start.
  static void RecordProgramStart();
  static void ResetGlobalsToProgramStart();

  CaseState();
  ~CaseState();
  CaseState(const CaseState&);
  CaseState& operator=(const CaseState&);

 private:
  struct Data;
  std::unique_ptr<Data> d_;
  void PutBack(bool itsAnswers) const;
};

// Puts `state` back as a guard leaves: as Restore does; where memory runs
// out on the way, or the command is being stopped for want of it, as
// PutBackAfterStop does, which names what is left for the notice. A guard
// that could not put the case back on its usual way out stops the command
// (std::bad_alloc), so that the notice says what is left.
void PutBackAsGuardLeaves(const CaseState& state, bool commandStopped);

// Captures the state when made and restores it when destroyed (the
// user's answers given meanwhile staying, as every Restore keeps them).
class CaseStateGuard {
 public:
  CaseStateGuard() : saved_(CaseState::Capture()) {}
  ~CaseStateGuard() noexcept(false) {
    PutBackAsGuardLeaves(saved_, std::uncaught_exceptions() > exceptionsAtStart_);
  }
  CaseStateGuard(const CaseStateGuard&) = delete;
  CaseStateGuard& operator=(const CaseStateGuard&) = delete;

 private:
  CaseState saved_;
  int exceptionsAtStart_ = std::uncaught_exceptions();
};

// The one owner of what a command leaves when it does not go on: captures
// the state when made, before the command touches anything, and restores it
// when destroyed unless the command said it went on (`GoesOn`). A refusal,
// an entry error or the user's No thus leaves the whole case as found; a
// results or maintenance window loaded meanwhile goes with it. What the user
// answered No to a question to re-enter a figure on the way stays (see
// CaseState::Restore): a later refusal or a Yes to the next question does
// not take it back, so the next request does not ask it again.
class CaseKeptUnlessDone {
 public:
  CaseKeptUnlessDone() : found_(CaseState::Capture()) {}
  ~CaseKeptUnlessDone() noexcept(false) {
    if (!goesOn_) PutBackAsGuardLeaves(found_, std::uncaught_exceptions() > exceptionsAtStart_);
  }
  CaseKeptUnlessDone(const CaseKeptUnlessDone&) = delete;
  CaseKeptUnlessDone& operator=(const CaseKeptUnlessDone&) = delete;
  // The command went on: what it changed is what it is for.
  void GoesOn() { goesOn_ = true; }

 private:
  CaseState found_;
  bool goesOn_ = false;
  int exceptionsAtStart_ = std::uncaught_exceptions();
};

// The one owner of what an Open leaves when it is stopped for want of
// memory part-way: made right before its first change, once the case it
// replaces is captured and the room to put that back is held (HeldRoom,
// RoomForText). Destroyed on the way out of an Open stopped before Done, it
// gives the room up and puts the captured case back, or where that too runs
// out of memory clears what the Open replaces (`clear`), and names which for
// the notice (CaseState::PutBackAfterStop). Done: the Open has put in all
// it opened.
class CaseBackIfStopped {
 public:
  CaseBackIfStopped(const CaseState& earlier, HeldRoom& room, const CaseState::StopWords& words,
                    std::function<bool()> clear)
      : earlier_(earlier), room_(room), words_(words), clear_(std::move(clear)) {}
  ~CaseBackIfStopped() {
    if (done_) return;
    room_.Release();
    TellStopAs(earlier_.PutBackAfterStop(/*itsAnswers=*/true, words_, clear_));
  }
  CaseBackIfStopped(const CaseBackIfStopped&) = delete;
  CaseBackIfStopped& operator=(const CaseBackIfStopped&) = delete;
  void Done() { done_ = true; }

 private:
  const CaseState& earlier_;
  HeldRoom& room_;
  CaseState::StopWords words_;
  std::function<bool()> clear_;
  bool done_ = false;
};
