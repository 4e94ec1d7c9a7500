#pragma once
// The financial calculator "Financial Calculations": seven loan, annuity and
// compound-interest calculations.
#include "calculators/CalculatorFrame.h"

class FormFin : public CalculatorWindow {
  Q_OBJECT
 public:
  FormFin();
  void Form_Load() override;

  void Option_Click(int mode);
  void CmdClear_Click();
  void CmdAnswer_Click();
  // Drops a typed character (sets it to 0) unless it is a digit, a blank,
  // Backspace or a decimal point.
  void FilterAmountKey(int& keyAscii);

  // Puts back the colours of the picture look (the screen-image dialog calls it).
  void MakeFormFinGrey();

  int16_t FinCalcMode = 0;

 protected:
  void HideButtons() override;
  void MakeWhite() override;
  int16_t ImageCode() const override { return 9; }

 private:
  void ClearFormFin();
  void SetFinCalcMode();
  void Message(const char* text);
};
