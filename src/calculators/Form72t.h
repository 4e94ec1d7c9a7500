#pragma once
// The 72(t) IRA withdrawal calculator "72(t) IRA Withdrawals".
#include "calculators/CalculatorFrame.h"
#include "calculators/Ira72t.h"

class Form72t : public CalculatorWindow {
  Q_OBJECT
 public:
  Form72t();

  // Checks the entries in order and fills the inputs; 1 after a refused
  // entry (its message shown), 0 when every entry is good.
  int16_t CheckDataEntry4();
  void Run72TReport_Click();
  void VScroll1_Change();
  void About_Click();
  void AboutInterest_Click();

  // Puts back the colours of the picture look (the screen-image dialog calls it).
  void MakeForm72Grey();

  const IraWithdrawalInputs& Inputs() const { return inputs_; }

 protected:
  void HideButtons() override;
  void MakeWhite() override;
  int16_t ImageCode() const override { return 72; }

 private:
  int16_t Refuse(const char* box, const char* message);
  void Calculate72tWithdrawals();

  IraWithdrawalInputs inputs_;
};
