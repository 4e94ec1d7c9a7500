#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <QStringList>

#include "platform/Form.h"
#include "shell/UnsavedDocuments.h"

// The financial declaration window "Form12": the court form "FINANCIAL
// DECLARATION" (FNDCLR) as one tall sheet, line by line, with an amount
// column for the declarant ("You", boxes ending in p) and one for the other
// party (boxes ending in r). A child window of the main window, created at
// start-up and never closed: its boxes are the declaration for the whole run.
//
// Boxes: amount boxes show "$" when empty; total boxes (locked, light cyan)
// are written by the main window's CalculateFinDec; text boxes hold names,
// dates and descriptions and are kept within their printed width.
class Form12 : public Form, public KeptDocument {
  Q_OBJECT
 public:
  Form12();

  // --- The boxes -------------------------------------------------------------
  // Every box whose empty value is "$" (totals included), the totals, the
  // text boxes, and the amount boxes whose caret goes behind the "$" when
  // they take the focus.
  static std::span<const char* const> AmountBoxes();
  static std::span<const char* const> TotalBoxes();
  static std::span<const char* const> TextBoxes();
  static std::span<const char* const> CaretBoxes();
  // The box of each field of FinDecFields::Fields(), in its order, and the
  // boxes that show each total of FinDecTotals() (the second nullptr where
  // one box shows it), found by name once: Calculate, Get Data, Estimate
  // Taxes and the preview read and write them all.
  std::span<Control* const> FieldControls();
  std::span<const std::array<Control*, 2>> TotalControls();

  // Empties the declaration: "$" in every amount box (totals included) but
  // d23, which is emptied with the other boxes of section 1; every text box
  // empty; both check boxes unticked. The declarant options, the font and
  // the sheet size stay.
  void ClearEntries();

  // Whether the claimant of the express window fills the declarant's column
  // ("You"): the claimant is the declarant and the hidden pair says
  // petitioner, or the other party is and it says respondent.
  bool ClaimantIsDeclarant();
  // The current marriage's maintenance received and paid of both columns
  // as the court reads them, as the worksheet puts its lines 1d and 2g
  // (`PutCurrentMaintenanceAsCourtReads`, income/CurrentMaintenanceLines.h):
  // by every reading of the declaration before it is totalled or printed,
  // and as a declaration file opens.
  QString PutCurrentMaintenanceAsCourtReads(Control** held = nullptr);
  // What the declaration is called in the PDF file name its preview proposes
  // ("<case> - Financial Declaration - Claimant.pdf"): each party's sworn
  // paper a file of its own, so that printing one never offers to replace
  // the other's. A declaration opened from a file whose name tells no party
  // is called by that file ("<case> - Robert Quill.pdf" for "Robert
  // Quill.FIN"), the case's name not said twice, while its declarant stays
  // the one it was opened with.
  QString DocumentName();
  // The declaration's own file name its save proposes: "<case> - Financial
  // Declaration - Claimant.FIN" by the declarant, or the name of the file
  // it was opened from (or last saved to) when that name tells no party and
  // its declarant is still the one it was opened or saved with. No name
  // proposed is ever the other party's: a file whose name tells a party is
  // proposed by the declarant the file keeps, whatever party its name says.
  QString OwnFileName();
  // Whose declaration a file is by its name, as the save proposes it: one
  // ending "- Claimant" is the claimant's (true), "- Other Party" the other
  // party's (false); any other name, and one that names both parties
  // ("Smith - Claimant v Jones - Other Party"), tells nothing. Read for a
  // file of an earlier edition, which does not keep its declarant
  // (FinDecFileData::claimantDeclares).
  static std::optional<bool> ClaimantDeclaresByName(const QString& path);
  // The name of the file the declaration was opened from when that name
  // tells no party (then kept for the names proposed), else empty, and the
  // declarant it was opened or saved with: the names follow the file only
  // while that declarant stands.
  const QString& OpenedName() const { return openedName_; }
  bool OpenedClaimant() const { return openedClaimant_; }
  void SetOpenedName(const QString& name, bool claimant) {
    openedName_ = name;
    openedClaimant_ = claimant;
  }

  // --- The declaration as a document of its own --------------------------------
  // The entries a declaration file keeps (its texts and amounts, the two
  // check boxes), and those as last saved, opened or cleared: a declaration
  // whose entries differ holds work that no file keeps.
  QStringList Entries() const;
  const QStringList& KeptEntries() const { return kept_; }
  void SetKeptEntries(const QStringList& entries) { kept_ = entries; }
  void MarkEntriesKept() { kept_ = Entries(); }
  bool HasUnsavedEntries() const { return Entries() != kept_; }
  // As one of the documents a user can lose (shell/UnsavedDocuments.h): lost
  // with the case (Quit, Clear All Data, a case opened) and by a
  // declaration file opened.
  bool HoldsUnsavedEntries() const override { return HasUnsavedEntries(); }
  QString UnsavedEntriesNotice() const override {
    return QStringLiteral("The Financial Declaration Holds Entries That Have Not Been Saved To A Financial Declaration "
                          "File.");
  }
  QString CalledShort() const override { return QStringLiteral("The Declaration"); }
  bool LostBy(Leaving) const override { return true; }

  // --- Fitting, sheet size and font ---------------------------------------------
  // The screen fitting this window was laid out with at start-up: the
  // reduction and the length limit use these, not whatever window was fitted
  // last.
  void RecordFitting(double scaleX, double scaleMin, double screenWidthPx);
  double FitScaleX() const { return fitScaleX_; }
  double FitScaleMin() const { return fitScaleMin_; }
  // The reduction factor of the small sheet: 0.78 for a screen fitted at
  // exactly 1, 0.8 or 1.024, else 0.75; 0.86 on a screen under 800 pixels.
  double ReductionFactor() const;
  // Rescales the controls by the reduction factor (FDSheetSize already
  // "Small") or back to full size (FDSheetSize already "Large").
  void ReduceSheetFD();
  void FullSizeSheetFD();
  // Every control with a font takes the face of FDPrintFont at its size for
  // the current sheet size.
  void ApplyFDFont();

  // --- The declaration file -------------------------------------------------------
  // Writes the declaration to a file, replacing an earlier one only once the
  // new record is whole on disk; says why and returns false on a failure.
  bool SaveFinDec(const QString& path);
  // Reads a declaration file into the window; a file that is not a sound
  // declaration file is refused with a message and changes nothing.
  bool OpenFinDec(const QString& path);

  // --- Commands -------------------------------------------------------------------
  void SaveFinDec_Click();
  void OpenFinDec_Click();
  void Quit_Click();
  void PreviewFinDec_Click();
  void PrinterSetup_Click();
  void ZoomIn_Click();
  void ZoomOut_Click();
  void ChangeFont_Click();
  void FDPetit_Click();
  void FDRespond_Click();

  // Window events: the quote replacement, wheel scrolling of the main
  // window's client area while this window is active, and the close, which
  // is always cancelled (the quit question decides whether the program ends).
  void Form_KeyPress(int& keyAscii) override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void BindHandlers();
  // Selects the declarant option that shows the claimant (or the other
  // party) as the declarant.
  void ShowDeclarant(bool claimant);
  // After the declaration was opened from or saved to `path`: whether the
  // names proposed follow that file (a name that tells no party) or the
  // declarant (one that tells a party); `saved` keeps a declaration named
  // by the declarant so when saved under a name of the user's.
  void NoteOwnFile(const QString& path, bool saved);
  // Whether the names proposed are the file's own (OpenedName).
  bool NamedByItsFile();
  void Rescale(double zoom, bool reduced);
  QStringList kept_;
  QString openedName_;
  bool openedClaimant_ = true;
  std::vector<Control*> fieldControls_;
  std::vector<std::array<Control*, 2>> totalControls_;
  double fitScaleX_ = 1;
  double fitScaleMin_ = 1;
  double fitScreenWidthPx_ = 800;
};
