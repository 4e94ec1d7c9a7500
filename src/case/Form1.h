#pragma once
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "case/CaseFileCodec.h"
#include "platform/Form.h"
#include "shell/UnsavedDocuments.h"

struct FileDialogOptions;
struct ChildSupportRecord;

// The express entry window: the home screen, holding the case. Its entry
// controls are the case; its menus carry the program-wide calculation
// switches (checked menu items read by the computations).
// What a party's state tax box holds, as the list beside it shows: a rate
// ("As Rate") or a yearly amount ("As Amount"); nothing for any other text
// (typed in the list, or kept by a case file), which is named, never read
// as an amount.
std::optional<NumberKind> StateTaxBoxHolds(const QString& listText);

class Form1 : public Form, public KeptCase {
  Q_OBJECT
 public:
  Form1();
  // Maintenance and child support sequencing, applied from the "MaintMode" setting.
  void SetMaintFirst();
  void SetCSFirst();
  // Whether the setting "MaintMode" puts maintenance first: anything but
  // "CSFirst" does, as at start-up.
  static bool SettingPutsMaintFirst();
  // The sequencing of the setting made the one in force (SetMaintFirst or
  // SetCSFirst).
  void TakeSettingsSequencing();

  // Entry checks: 1 when an entry is refused (the caller stops), 0 when all
  // entries are good. They fill the case globals as they go.
  int16_t CheckDataEntry1();
  int16_t CheckDataEntry2();
  int16_t CheckDataEntry3();
  // The child support request's run on the case as the windows hold it now,
  // worked as the papers state it: the limitations applied, no deviation and
  // no what-if income. Quiet (HeldMessages): it shows nothing, moves no
  // focus and leaves the case as it found it. None where the request would
  // not compute the case: an entry it refuses or asks about, a computation
  // it refuses.
  std::optional<ChildSupportRecord> QuietChildSupportRun();
  // The first of the window's number boxes, in the order the user goes
  // through them, that holds no number of its kind is named (its text kept),
  // and so is a state tax list that shows neither of its items (before its
  // box, which it says how to read); true then. Asked before any
  // computation reads the window.
  bool RefuseUnreadNumberBoxesInTabOrder();
  // A state tax list that shows neither of its items is named, the focus on
  // it; true then.
  bool RefuseStateTaxList(Control& list);

  // Amount cleaning: removes ",", "$", " " and "%" in place, keeping the
  // length (NULs at the end); and turns every double quote into an apostrophe.
  void RemoveCurrencyChars(QString& value);
  void RemoveParenthesisChars(QString& value);

  // Custody layout: what is shown, enabled, captioned or emptied for the
  // chosen custody arrangement and numbers of children.
  void ApplyCustodyLayout();
  // The picture look for a screen image (white backgrounds, no command
  // buttons, the trademark shown) and the working look again.
  void MakeScreenWhite();
  void MakeScreenGrey();
  void ShowChildFields();
  void HideChildFields();
  void HidePossessionPanel();
  void ShowSplitPanel();
  void ShowSharedPanel();
  void EnableCaregiverPanel();
  void DisableCaregiverPanel();
  void LockNoMinors();
  void UnlockCustodyOptions();

  void NoMinorOption_Click();
  void CustodialOption_Click();
  void NonCustodialOption_Click();
  void SharedOption_Click();
  void NumChild_Change();
  void MinChild_Change();

  // Split and shared possession.
  void SplitOption_Click();
  void ClaimChild_Click(int index);
  void OtherChild_Click(int index);
  void ClaimantPossessionSplit_Change();
  void OtherPossessionSplit_Change();
  void SharedCalc_Click();
  void ClaimDays_KeyUp();
  void PayerDays_KeyUp();
  void PayerPerCent_KeyUp();
  void PercentOfTimeValue_KeyUp();
  void PercentOfTimeValue_Change();

  // Calculation switches and sequencing.
  void Arvey_Click();
  void DualWS_Click();
  void SumDays_Click();
  void SumDaysColorado_Click();
  void SquaredDays_Click();
  void WholeMethod_Click();
  void IncomeMethod_Click();
  void Dont_Click();
  void Curve_Click();
  void Linear_Click();
  void AutoCalc_Click();
  void DontAutoCalc_Click();
  void Current_Click();
  void OldTable_Click();
  void ApplyMaintToCS_Click();
  void OptionTaxedToPayee_Click();

  // Commands and menus.
  void Save_Click();
  void Open_Click();
  // The case file. SaveData writes the whole case to the file, replacing an
  // existing file only once the new record is complete; OpenData puts a case
  // file into the windows only when its whole record is sound. Both tell the
  // user about a failure and then return false. `documentsMayGo`: the
  // user was asked before choosing the file and let every document the open
  // loses go (DocumentsMayGo(Leaving::OpenCase)), so OpenData does not ask
  // again.
  bool SaveData(const QString& path);
  bool OpenData(const QString& path, bool documentsMayGo = false);
  // The case as a case file keeps it: the record as last saved, opened or
  // cleared, or as the program started (`FileCaseRecord`), and the same
  // with the figures the program worked out since taken in
  // (`KeptCaseRecord`, WorkedOutFigures). A case whose record, gathered as a
  // save would gather it, differs from both at a position holds what the
  // user entered or chose and no file keeps, and an Open asks before it
  // goes (shell/UnsavedDocuments.h); a figure typed back as the file holds
  // it differs no more.
  const std::vector<CaseFileValue>& KeptCaseRecord() const { return keptCase_; }
  const std::vector<CaseFileValue>& FileCaseRecord() const { return fileCase_; }
  void SetKeptCaseRecord(const std::vector<CaseFileValue>& kept, const std::vector<CaseFileValue>& file) {
    keptCase_ = kept;
    fileCase_ = file;
  }
  void MarkCaseKept();
  bool HoldsUnsavedCase() const override;
  // The record a save would write now.
  std::vector<CaseFileValue> CaseRecord() const;
  // Takes into the record kept every value that differs from `found` (the
  // record before a command that works out figures) where `found` held what
  // the file keeps; where it held the user's change, the change stays
  // counted whatever was written over it.
  void KeepFiguresWorkedOut(const std::vector<CaseFileValue>& found);
  // The control of each position of the case file record, found by name
  // once for the windows as they are loaded (Form1File.cpp).
  struct RecordControls;
  RecordControls& CaseFileControls() const;
  // The case file dialog of the express window's and the worksheet's File
  // menus: the "DataLoc" folder, the case file filter and extension and, for
  // saving, the case name as the proposed file name.
  static FileDialogOptions CaseFileDialogOptions(bool forSave);
  void Quit_Click();
  void PrinterSetup_Click();
  void PrintScreenImage_Click();
  void PrintPopup_Click();
  void FedPovGuide_Click();
  void ChangePreparer_Click();
  void DefaultFolder_Click();
  void Color_Click();
  void Scaling_Click();
  void DB_Click();
  void IRA_Click();
  void FinCalc_Click();
  void OnightCount_Click();
  void BVCalc_Click();
  void InteractiveHelp_Click();
  void UserManual_Click();
  void EdSkillsCommand_Click();
  void RunWaWs_Click();
  void FinDec_Click();
  void EnterClaimIncome_Click();
  void EnterPayerIncome_Click();
  void Clear_Click();
  // State tax: a choice from the combo's list says whether the box holds a rate or an amount.
  void ClaimStateTaxCombo_Click();
  void PayerStateTaxCombo_Click();
  // Each setting of a party's state tax list keeps its own figure: a
  // switch of the list puts the figure the box showed aside and shows the
  // one the new setting held (".00" for a rate, "$0" for an amount, before
  // it held any). Party 0 is the claimant, 1 the other party. The figure
  // put aside is the case's (CaseState keeps it).
  const QString& StateTaxFigureAside(int party) const { return stateTaxAside_[party & 1]; }
  void SetStateTaxFigureAside(int party, const QString& figure) { stateTaxAside_[party & 1] = figure; }
  void FParentOption_Click();
  void ChildSupportButton_Click();
  void AlimonyButton_Click();

  // A typed double quote becomes an apostrophe.
  void Form_KeyPress(int& keyAscii) override;
  // The close box never unloads the window: either the program ends or the
  // window stays.
  void Form_Unload(int& cancel) override;

 private:
  std::vector<CaseFileValue> keptCase_;  // empty until first kept: unsaved
  std::vector<CaseFileValue> fileCase_;  // the record as its file holds it
  mutable std::shared_ptr<RecordControls> recordControls_;
  int figuresWorkedOut_ = 0;  // the WorkedOutFigures under way, one in another
  // The setting each party's state tax box shows its figure in, and the
  // figure of the other setting, put aside by the last switch.
  NumberKind stateTaxShownAs_[2] = {NumberKind::Rate, NumberKind::Rate};
  QString stateTaxAside_[2];
  void StateTaxSwitched(int party);
  friend class WorkedOutFigures;
  void BindHandlers();
  void KeepQuotesOut();
  // Checks one item of a switch group and unchecks the others.
  void CheckOnly(std::initializer_list<const char*> group, const char* item);
  void SetExtrapolation(const char* item);
  // Birth-order captions of the split rows for n minor children.
  void LabelSplitRows(int shown);
};

// A command that works out figures and writes them into the case (the child
// support box, the maintenance figure in force, the worksheet's lines): what
// it writes there is the program's, not an entry. Made before the command
// changes anything, it notes the case's record; when it goes, the record
// kept takes every value the command changed where the case still held what
// the file keeps, so that an Open asks only about what the user entered or
// chose. A value the user had changed stays counted, whatever the command
// wrote over it; a command that did not go on and put the case back took
// nothing in. One made while another is under way (the run of a request)
// leaves it to that one. Does nothing while no case is kept.
class WorkedOutFigures {
 public:
  WorkedOutFigures();
  ~WorkedOutFigures();
  WorkedOutFigures(const WorkedOutFigures&) = delete;
  WorkedOutFigures& operator=(const WorkedOutFigures&) = delete;

 private:
  QPointer<Form1> express_;
  std::vector<CaseFileValue> found_;
};
