#pragma once
// The one owner of the case's state. The case lives, as designed, in the
// shared globals and in the boxes of the windows that stay loaded; what a
// computation leaves (results, the results window's shown run, the nets in
// force, the maintenance record, the worksheet's calculated mark) lives
// beside it. CaseState lists every one of those pieces in one place
// (CaseState.cpp), so the whole case can be captured, put back, compared and
// brought back to what the program held when it was ready for a first case.
//
// What is not case state and is left alone: the calculation switches and
// their menus, the claimant's column on the worksheet, the maintenance tax
// treatment and "Apply This Maint To The Child Support Calc" (the user's way
// of working, kept from case to case), the declarant choice of the financial
// declaration, the self-support reserve, window sizes, zoom and sheet sizes.
#include <QString>
#include <QStringList>
#include <memory>

class CaseState {
 public:
  // The state as it stands now.
  static CaseState Capture();
  // Puts the globals and the windows back as captured, without running any
  // window's handlers. A results or maintenance window loaded since the
  // capture goes again.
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

  CaseState();
  ~CaseState();
  CaseState(const CaseState&);
  CaseState& operator=(const CaseState&);

 private:
  struct Data;
  std::unique_ptr<Data> d_;
};

// Captures the state when made and restores it when destroyed.
class CaseStateGuard {
 public:
  CaseStateGuard() : saved_(CaseState::Capture()) {}
  ~CaseStateGuard() { saved_.Restore(); }
  CaseStateGuard(const CaseStateGuard&) = delete;
  CaseStateGuard& operator=(const CaseStateGuard&) = delete;

 private:
  CaseState saved_;
};
