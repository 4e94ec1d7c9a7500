#pragma once
#include "platform/Form.h"
#include "support/ChildSupportRecord.h"

// The child support results window "Child Support": both parties' income
// statements, the case data, the basic obligation, the standard calculation
// (or the tier view) and the transfer statement, all drawn by ShowCSResults.
// The window computes nothing: its switches set a global and run CalculateCS
// again, which redraws it. Any run of CalculateCS draws into it, loading it
// without showing it when needed.
class Form5 : public Form {
  Q_OBJECT
 public:
  Form5();

  // Frames and labels white for a screen image, and back to the scheme colour.
  void MakeForm5White();
  void MakeForm5Grey();

  // Limitation, deviation and tier view switches; leaving the window.
  void ApplyLimits_Click();
  void ApplyDev_Click();
  void ButtonPlus1_Click();
  void ReturnToDataCommand_Click();
  void QuitProgram_Click();
  void ClaimCreditButton_Click();
  void OtherCreditsButton_Click();

  // What-if net incomes and calculation defaults.
  void ChangeClaimant_Click();
  void ChangeOther_Click();
  void ResetClaimant_Click();
  void ResetOther_Click();
  void Dont_Click();
  void Curve_Click();
  void Linear_Click();
  void ChangeSubsistence_Click();

  // Calculators, preparer defaults, printing and the screen image.
  void DefinedBenefitCalculator_Click();
  void FinCalc_Click();
  void t72_Click();
  void ONE_Click();
  void RunCSBonus_Click();
  void RunFlip_Click();
  void ChangeName_Click();
  void DFolder_Click();
  void PrinterSetup_Click();
  void PreviewCS_Click();
  void PrintScreenImage_Click();

  // The results window's own computation (the request and this window's
  // commands): CalculateCS, then the record of the run that its report
  // prints, whatever other commands compute afterwards. False when the
  // computation refused the case; the record is then the earlier one, and
  // the caller puts back whatever it changed before.
  [[nodiscard]] bool Recalculate();
  // Records the run that has just ended as the window's own.
  void KeepShownRun() { shownRun_ = CaptureChildSupportRecord(); }
  const ChildSupportRecord& ShownRun() const { return shownRun_; }
  void SetShownRun(const ChildSupportRecord& run) { shownRun_ = run; }

  // A party's what-if monthly net as typed when its "Adjust Income" was last
  // pressed and the entry accepted; empty while none is in force. The
  // computation takes this, not the box: a box edited or emptied afterwards
  // counts only once its "Adjust Income" accepts it.
  const QString& NetInForce(bool claimant) const { return netInForce_[claimant ? 0 : 1]; }
  void SetNetInForce(bool claimant, const QString& typed) { netInForce_[claimant ? 0 : 1] = typed; }

  // Leaving the window (by Return or the close box): the express window comes
  // back and no what-if income stays in force. Never cancels.
  void Form_Unload(int& cancel) override;
  // A typed double quote becomes an apostrophe.
  void Form_KeyPress(int& keyAscii) override;

 private:
  // One party's what-if net: `claimant` picks the box, messages and states.
  void AdjustIncome(bool claimant);
  void ResetIncome(bool claimant);
  void SetExtrapolation(const char* chosen);

  QString netInForce_[2];
  ChildSupportRecord shownRun_;
};
