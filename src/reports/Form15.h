#pragma once
#include <cstdint>

#include "platform/Form.h"

// The order summary window: an on-screen copy of the court's child support
// order summary report. A child window of the main window, created at
// start-up and never closed, so its entries last the whole run; the main
// window's summary toolbar fills and clears it. It previews and prints the
// report, switches between a full and a reduced sheet, and keeps each
// deviation reason to one printed line.
class Form15 : public Form {
  Q_OBJECT
 public:
  Form15();

  // Wheel scrolling of the main window's client area while this window is active.
  void Form_Activate() override;
  void Form_Deactivate() override;
  // Always refused; asks the quit question unless the program is quitting.
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // A typed double quote becomes an apostrophe.
  void Form_KeyPress(int& keyAscii) override;

  void Quit_Click();
  void FullSize_Click();
  void ReduceSummary_Click();
  void PrintReport_Click();
  void PrSR_Click();

 private:
  void SummaryZoomFull();
  void SummaryZoomReduced();
  void Rescale(double factor);
  // The reduction factor for the screen in use.
  static double ReductionFactor();
};
