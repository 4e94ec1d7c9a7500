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
// sheet sizes are no part of a case.
#include <QString>
#include <QStringList>
#include <memory>
#include <span>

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
  void Restore() const;
  // Names of what differs between two states (empty when none): a global's
  // name, "Window.member", or "Window.Control(index).property".
  static QStringList Differences(const CaseState& a, const CaseState& b);

  // Records the state of a program ready for its first case (start-up, once
  // the express window is up). Until it is recorded, or once the windows it
  // was recorded on are gone, FreshStartRecorded is false.
  static void RecordFreshStart();
  static bool FreshStartRecorded();
  // The recorded fresh start, for tests that compare a reset with it.
  static const CaseState& FreshStart();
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
};

// Captures the state when made and restores it when destroyed (the
// user's answers given meanwhile staying, as every Restore keeps them).
class CaseStateGuard {
 public:
  CaseStateGuard() : saved_(CaseState::Capture()) {}
  ~CaseStateGuard() { saved_.Restore(); }
  CaseStateGuard(const CaseStateGuard&) = delete;
  CaseStateGuard& operator=(const CaseStateGuard&) = delete;

 private:
  CaseState saved_;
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
  ~CaseKeptUnlessDone() {
    if (!goesOn_) found_.Restore();
  }
  CaseKeptUnlessDone(const CaseKeptUnlessDone&) = delete;
  CaseKeptUnlessDone& operator=(const CaseKeptUnlessDone&) = delete;
  // The command went on: what it changed is what it is for.
  void GoesOn() { goesOn_ = true; }

 private:
  CaseState found_;
  bool goesOn_ = false;
};
