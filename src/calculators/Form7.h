#pragma once
// The defined-benefit pension calculator "Defined Benefit Plans".
#include "calculators/CalculatorFrame.h"

class Form7 : public CalculatorWindow {
  Q_OBJECT
 public:
  Form7();

  // Checks the entries in order and fills PensionInputs; 1 after a refused
  // entry (its message shown), 0 when every entry is good.
  int16_t CheckDataEntry4();
  void RunDBReport_Click();
  void AtAge_Click();
  void AtDeath_Click();
  void ModelDB_Click();
  void ModelKestrel_Click();
  void About_Click();

  // Puts back the colours of the picture look (the screen-image dialog calls it).
  void MakeForm7Grey();

 protected:
  void HideButtons() override;
  void MakeWhite() override;
  int16_t ImageCode() const override { return 7; }

 private:
  int16_t Refuse(const char* box, const char* message);
  // Draws the last valuation into the four result boxes.
  void ShowPensionValue();
};
