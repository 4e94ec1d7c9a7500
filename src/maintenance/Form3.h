#pragma once
// The maintenance window "Recommended Spousal Maintenance": the case score
// and its assessment, the term, the suggested award, both parties' yearly
// income tables and the case data (drawn by the maintenance computation), an
// award of the user's own, the present value of the award and the
// tax-treatment note. Nothing on it is saved with the case.
#include <cstdint>

#include <QString>

#include "platform/Form.h"

class Form3 : public Form {
  Q_OBJECT
 public:
  Form3();

  // Screen image looks: frames and labels white or back in the scheme
  // colour; the award, present value and return buttons hidden (with the
  // product frame shown) or shown again.
  void MakeForm3White();
  void MakeForm3Grey();
  void HideForm3Buttons();
  void RestoreForm3Buttons();

  // Shows the window, not modal.
  void ShowWindow() { Show(); }

  // The present value entries: 1 after a refusal, else 0; and the value.
  int16_t CheckPresentValueInputs();
  void ComputePresentValue();

  // Prints CaseAssessment into Picture1 and the tax note into Picture9.
  void ShowAssessment();
  void ShowTaxMessage();

  // The child support settings of the maintenance request that opened the
  // window: the window's own reruns use them too.
  void SetRequestDeviation(int16_t applyDev) { requestDeviation_ = applyDev; }
  int16_t RequestDeviation() const { return requestDeviation_; }

  // The express window's current maintenance as the request found it: the
  // maintenance in force, which Return puts back while the window shows a
  // recommendation the payer's net cannot carry (a notice is not an award).
  void SetMaintenanceInForce(const QString& text) { maintenanceInForce_ = text; }
  const QString& MaintenanceInForce() const { return maintenanceInForce_; }

  // Set once the window has been fitted to the screen since it was loaded.
  bool Fitted = false;

  // Commands.
  void ChangeAward_Click();
  void UseSuggested_Click();
  void PresentValueButton_Click();
  void PVHelp_Click();
  void ReturnToDataCommand_Click();
  void ClaimCreditButton_Click();
  void OtherCreditsButton_Click();
  void QuitProgram_Click();
  void PrintScreenImage_Click();
  void PreviewMaint_Click();
  void PrinterSetup_Click();
  void ChangeName_Click();
  void FoldDefault_Click();
  void DefinedBenefitCalculator_Click();
  void FinCalc_Click();
  void t72_Click();
  void ON_Click();
  void RunVezBonus_Click();

  // Closing the window brings the express window back.
  void Form_Unload(int& cancel) override;
  // A typed double quote becomes an apostrophe.
  void Form_KeyPress(int& keyAscii) override;

 private:
  int16_t requestDeviation_ = 0;
  QString maintenanceInForce_;
};

// "Education/Skills Reference Table": the two tables that guide the
// claimant's education and skills score, and a note on it.
class Form2 : public Form {
  Q_OBJECT
 public:
  Form2();
  void Form_Load() override;
};
