#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/Form.h"

// Overnights worked out from overnights the user typed in the box beside
// them, in the form typed: whole nights where no decimals were typed, else
// as many decimals as typed, up to two.
QString NightsAsTyped(float nights, const QString& typed);

// The parenting-time window: each minor child's overnights per year with
// each party (rows 0 to 5, youngest first) and the all-children average
// (row 6). Loaded at start-up and kept for the whole run: its close hides it,
// so its boxes hold the residential schedule of the case.
class Form16 : public Form {
  Q_OBJECT
 public:
  Form16();

  // Asked before the nights of the rows in use (min(NumMinors, 5), or the
  // given count) are read by a computation: the first of their boxes that
  // holds no number of its kind is named, its text kept; true then.
  bool RefuseUnreadNights();
  bool RefuseUnreadNights(int rows);
  // Copies every row's overnight boxes (read by their kind; 0 for a box that
  // holds none, which RefuseUnreadNights names first) into
  // ClaimNightsByChild and OtherNightsByChild.
  void AssignTierVars();
  // Derives the average row from ClaimNightsByChild[6] and writes it here and
  // into the express window's four shared boxes.
  void CalculateAvTime();
  // The tier overnights every shared computation weighs by (tiers 1 to
  // min(NumMinors, 5)), worked out from the rows' boxes: at tier k the
  // claimant's mean over the first k rows, the other party's the rest of
  // the year. A computation or paper that weighs by them works them out
  // here for the children it counts, never taking them as an earlier
  // command (or an open) left them.
  void WorkOutTierNights();
  // Whether a row in use holds the claimant's nights: a case whose nights
  // were never entered here has only the express window's.
  bool RowsHoldNights();
  // The tier overnights, then the average row.
  void CalculateTierTotal();
  // The parenting-time report on the system printer: the tiers refreshed
  // from the boxes first, then one page drawn and sent.
  void PrintTime();

  void ClaimDays_KeyUp(int index);
  void PayerDays_KeyUp(int index);
  void PayerPerCent_KeyUp(int index);
  void PercentOfTimeValue_KeyUp(int index);
  void CopyTime_Click();
  void PrintParentingTime_Click();

  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;

 protected:
  // Escape closes the window as its close box does.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The rows in use: min(NumMinors, 5), never below 0.
  int RowsInUse() const;
  // A box as the row's key handlers read it while the user types: its
  // number, 0 for a lone "." on the way to ".5", nothing for a slip.
  std::optional<float> TypedBox(const char* name, int row);
  float ReadBox(const char* name, int row);
  // The claimant's mean over the rows in use into the average row.
  void AverageRow();
  void TypingTail();
  void KeepWidth();

  // What the window shows that a key in a row's box derives: the four boxes
  // of every row, the express window's four shared boxes, and the nights
  // and shares behind them.
  struct Derived {
    QStringList texts;
    std::array<float, 7> claimNights{}, otherNights{}, claimShare{}, otherShare{};
  };
  std::vector<Control*> DerivedBoxes();
  Derived TakeDerived();
  void PutDerived(const Derived& shown, const Control& typedIn);
  // A key that changed a row's box: the row follows the number the box
  // takes; a key that leaves a slip puts back what the window showed when
  // the edit of the box began, so no figure on the screen is worked from a
  // slip's first digits.
  void KeyChanged(const char* name, int row, void (Form16::*derive)(int));
  // The box whose edit `atEditStart_` holds the window before, and the text
  // the edit began from: text the program puts in the box begins another.
  const Control* editing_ = nullptr;
  QString editedFrom_;
  Derived atEditStart_;
};
