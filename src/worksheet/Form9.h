#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <array>
#include <span>
#include <vector>

#include "income/CurrentMaintenanceLines.h"
#include "platform/Form.h"

// The worksheet window "Worksheet": the Washington State Child Support
// Schedule worksheets on screen, one entry box per worksheet line and
// column, laid out line by line like the printed court form. A child window
// of the main window, created at start-up and never closed: its boxes are
// the worksheet for the whole run.
//
// Box names: see support/WorksheetVars.h (column 1 boxes carry f, column 2
// boxes m; from line 8 on the number in a name is an older line number).
class Form9 : public Form {
  Q_OBJECT
 public:
  Form9();
  void Form_Load() override;

  // Lays the reduced sheet out at full size again (the caller has set
  // WorksheetSheetSize to "Large").
  void WSZoomOutOK();

  // The synopsis a preview prints.
  QString SynFlag;
  // The full-size width of OFText, kept while the sheet is reduced.
  float OrigTextBoxWidth = 0;

  // Commands.
  void ButtonPlus1_Click();
  void Dont_Click();
  void Curve_Click();
  void Linear_Click();
  void Subsistence_Click();
  void Quit_Click();
  void ZoomIn_Click();
  void ZoomOut_Click();
  void ChangeFont_Click();
  void SaveWorksheet_Click();
  void OpenWorksheet_Click();
  void PreviewPrintWS_Click();
  void PreviewCustodial_Click();
  void PreviewSplit_Click();
  void PreviewSharedSum_Click();
  void PreviewSharedColorado_Click();
  void PreviewSharedSquared_Click();
  void WSInstruct2_Click();
  // The court worksheets straight to the printer (pages chosen in the
  // printer dialog), and the second reference document.
  void PrintWS_Click();
  void WSInstructions_Click();

  // Window events: the quote replacement, wheel scrolling of the main
  // window's client area while this window is active, and the close, which
  // is always cancelled (the quit question decides whether the program ends).
  void Form_KeyPress(int& keyAscii) override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;

  // Whether the worksheet stands as its last calculation left it: every
  // entry, line, child and switch unchanged since. A sheet without any amount
  // or child counts as current (a blank form has nothing to contradict).
  bool IsCalculated() const;
  // What the last calculation left, as MarkCalculated records it; the case
  // state captures and puts it back with the sheet.
  const QStringList& CalculatedMark() const { return calculated_; }
  void SetCalculatedMark(const QStringList& mark) { calculated_ = mark; }
  // Every box of the sheet in WSPrintFont, at its size times ScaleMin (the
  // title at 14 points), as a case file or a fresh start has it.
  void ApplyPrintFont();
  // Records the worksheet as it now stands as calculated.
  void MarkCalculated();
  // Makes the worksheet current before it is printed: recalculates it on
  // screen, as Calculate Worksheet does, when it is not. False when the
  // calculation stopped (its message already shown). `recalculated` tells
  // whether it ran.
  bool CalculateForPrinting(bool* recalculated = nullptr);

  // The box of each worksheet field, in the order of WorksheetFields(),
  // found by name once: every calculation reads them all.
  std::span<Control* const> FieldBoxes() const;
  // The current marriage's maintenance lines of both columns, line 1d
  // received and line 2g paid, put as the court reads them
  // (`CurrentMaintenanceOf`): an amount below zero moves to the parent's
  // other line as an amount above zero, to the cent, and the line it left
  // shows no amount; each net stays as it was. Run by every road that fills
  // or opens the sheet before it is printed: Get Data writes the lines so,
  // a case file opens so, and the calculation puts what was typed so. A
  // line that cannot be put so (below zero beside an amount the other way
  // on the parent's other line) is left as it holds, and so is a slip (the
  // calculation names either); the message naming it is returned, with its
  // box in `held`; empty when every line reads as the court reads it.
  QString PutCurrentMaintenanceAsCourtReads(Control** held = nullptr);

  // A worksheet entry box the user typed in shows the figure it counts once
  // it is left, and once the sheet is read with the entry in it
  // (`CountedBoxText`: "6000.50" on line 1a shows "$ 6,001", the figure
  // line 1g adds and the paper prints); a slip stays as typed, for its
  // leaving or the calculation to name. A box the program filled is left
  // as it was put.
  void ShowCountedFigure(Control& box);

  // The input amount boxes whose caret goes after the first character when
  // they take the focus, by name and control-array index.
  struct BoxRef {
    const char* name;
    int index;
  };
  static std::span<const BoxRef> CaretBoxes();

 private:
  void BindHandlers();
  void SetExtrapolation(const char* chosen);
  void LayoutReducedSheet();
  // The reduction factor of the reduced sheet for the screen in use.
  static double ReductionFactor();
  // Makes OFText wrap its lines again at its width.
  void RewrapOFText();
  // Every text, value and check mark the calculation reads or writes.
  QStringList CalculationState() const;
  bool BlankSheet() const;
  QStringList calculated_;
  mutable std::vector<Control*> fieldBoxes_;
  // Lines 1d and 2g of the current marriage, column 1's then column 2's.
  std::array<MaintenanceLineBoxes, 2> maintenanceLines_{};
};
