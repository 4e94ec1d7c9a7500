#include "case/CaseState.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <iterator>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "calculators/Form16.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "income/BusinessWindows.h"
#include "maintenance/Form3.h"
#include "maintenance/MaintenanceGlobals.h"
#include "reports/Form15.h"
#include "income/BusinessItems.h"
#include "income/IncomeGlobals.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Canvas.h"
#include "platform/CommandApplication.h"
#include "platform/Controls.h"
#include "platform/MemorySeams.h"
#include "platform/Convert.h"
#include "shell/SettingNames.h"
#include "shell/Helpers.h"
#include "support/ChildSupportResults.h"
#include "tax/PartyTaxes.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"
#include "worksheet/SelfSupportPrompt.h"
#include "worksheet/WorksheetGlobals.h"

// Every global that holds the case, a computation's working or its result.
// The print fonts are the case's (the case file keeps the worksheet's, the
// declaration file the declaration's). Every other shared global is named in
// kNotCaseState below, with why.
#define PAX_CASE_GLOBALS(X)                                                                               \
  X(CustodyType) X(ClaimFilingStatus) X(OtherFilingStatus) X(NumChildren) X(NumMinors) X(WSNumChildren)  \
  X(ChildrenUnder12) X(Children12Plus) X(ChildAges) X(TierYoungCount) X(TierOldCount) X(ChildAgesByTier) \
  X(ClaimSecFamUnder12ByTier) X(ClaimSecFam12PlusByTier) X(ClaimSecFamInHomeByTier)                      \
  X(OtherSecFamUnder12ByTier) X(OtherSecFam12PlusByTier) X(OtherSecFamInHomeByTier)                      \
  X(ClaimSplitYoungByTier) X(ClaimSplitOldByTier) X(OtherSplitYoungByTier) X(OtherSplitOldByTier)        \
  X(ClaimSplitCount) X(OtherSplitCount) X(ClaimSplitByTier) X(OtherSplitByTier) X(ClaimSplitUnder12)     \
  X(ClaimSplit12Plus) X(OtherSplitUnder12) X(OtherSplit12Plus) X(ClaimTimeFraction) X(ClaimYearNights)   \
  X(OtherYearNights) X(ClaimNightsByChild) X(OtherNightsByChild) X(ClaimUnder17Children)                 \
  X(OtherUnder17Children) X(ClaimDependentCount) X(OtherDependentCount) X(ClaimCareChildren)             \
  X(OtherCareChildren) X(ClaimDayCareAmt) X(OtherDayCareAmt) X(ClaimSpecialAmt) X(OtherSpecialAmt)       \
  X(ClaimHealthCareAmt) X(OtherHealthCareAmt) X(MaintenanceMonthly) X(ClaimAgeYears) X(MarriageYears)    \
  X(CaregiverType) X(ClaimEdSkill) X(CSForCalculator) X(UseNewAwardFlag) X(UseUnallocatedFlag)           \
  X(UseNewUnallocatedFlag) X(ClaimStateTaxEntry) X(OtherStateTaxEntry) X(ClaimStateTaxRate)              \
  X(OtherStateTaxRate) X(ComputeCSFlag) X(ApplyMaintToCSFlag) X(ExtrapolateFlag) X(ApplyLimitsFlag)      \
  X(ApplyDevFlag) X(SilentRecalc) X(TaxEstimateRunning) X(NetOverrideState) X(ClaimShareByChild)         \
  X(OtherShareByChild) X(ClaimNightsByTier) X(OtherNightsByTier) X(SelfSupportReserve) X(WSVars)         \
  X(WSKids0To11) X(WSKids12To18) X(ClaimIncomeShifted) X(OtherIncomeShifted) X(PartyIncome)              \
  X(TaxResults) X(ClaimBus) X(ClaimSpouseBus) X(OtherBus) X(OtherSpouseBus) X(BusinessTimeFactor)        \
  X(CSResults) X(MaintResults) X(MaintTaxTreatment) X(WSPrintFont) X(WSPrintFontSize) X(FDPrintFont)         \
  X(FDPrintFontSize) X(FinDecVars) X(ReEnterAnsweredNo)

// The globals that are no part of a case: what the program, the screen or a
// view keeps, and the working of a printout or a calculator that sets it
// before it reads it; then each file's own. Every object that lives for the
// whole run and can change (a variable at namespace scope in a header or a
// .cpp file, a class's static, a function's static) is in one of the two
// lists: a test reads the sources for every shape and holds it so.
constexpr CaseState::NotCaseState kNotCaseState[] = {
    {"TwipsPerPixelX", "the screen"},
    {"TwipsPerPixelY", "the screen"},
    {"ScreenWidthPx", "the screen"},
    {"ScreenHeightPx", "the screen"},
    {"ScaleX", "the window fitting to the screen"},
    {"ScaleY", "the window fitting to the screen"},
    {"ScaleMin", "the window fitting to the screen"},
    {"ScreenBackColor", "the colour scheme, a setting"},
    {"Quitting", "the program ending"},
    {"DataFolder", "the folder of the user's files, a setting"},
    {"PreviewKind", "the preview being shown and the screen it returns to"},
    {"CalculatorCaller", "the window a calculator returns to"},
    {"PrintImageCaller", "the window a screen image restores"},
    {"WSBaseFontSize", "the size the worksheet's font changes return to"},
    {"WorksheetSheetSize", "the worksheet's view"},
    {"WorksheetZoom", "the worksheet's view"},
    {"FDBaseFontSize", "the size the declaration's font changes return to"},
    {"FDSheetSize", "the declaration's view"},
    {"FDZoom", "the declaration's view"},
    {"SummarySheetSize", "the order summary's view"},
    {"SummaryZoom", "the order summary's view"},
    {"SummaryPrintFactor", "the order summary's view"},
    {"OFLineIndex", "the worksheets' printout's working, set by each printout before it is read"},
    {"OFLineBuffer", "the worksheets' printout's working, set by each printout before it is read"},
    {"OFLinesPerPage", "the worksheets' printout's working, set by each printout before it is read"},
    {"OFSignaturePageLines", "the worksheets' printout's working, set by each printout before it is read"},
    {"PrintFinDec", "the declaration's court form, set at start-up"},
    {"DirectTopY", "a direct printout's frame, set by each printout"},
    {"DirectLeftEdge", "a direct printout's frame, set by each printout"},
    {"DirectRightEdge", "a direct printout's frame, set by each printout"},
    {"DirectLabelX", "a direct printout's frame, set by each printout"},
    {"DirectCol1X", "a direct printout's frame, set by each printout"},
    {"DirectCol2X", "a direct printout's frame, set by each printout"},
    {"DirectMidColX", "a direct printout's frame, set by each printout"},
    {"DirectBodyTopY", "a direct printout's frame, set by each printout"},
    {"DirectQualityFactor", "a direct printout's frame, set by each printout"},
    {"DirectLineHeight", "a direct printout's frame, set by each printout"},
    {"LastDirectPrintOk", "whether the last direct printout was printed, read right after it"},
    {"FindPage", "the preview's search, carried from one Find to the next"},
    {"FindPosition", "the preview's search, carried from one Find to the next"},
    {"print::LongParagraphChars", "how the rich-text reader cuts a long paragraph"},
    {"WheelHooks", "the windows the mouse wheel scrolls"},
    {"WheelHookCount", "the windows the mouse wheel scrolls"},
    {"MsgBoxAnswer", "the message box's answer, read right after it"},
    {"MsgBoxLines", "the message box's line factor"},
    {"StartupPaintPauseMs", "the splash's pause at start-up"},
    {"PensionInputs", "the defined benefit calculator's entries, read from its boxes before each computation"},
    // A file's own globals, named by file (and function): the platform's
    // and the windows' machinery, what is measured once, and what tests
    // install. A piece of the case never lives here: the list above can
    // only reach a global that a header shares.
    {"src/case/CaseState.cpp: Fresh()::record", "the fresh start itself, which the reset puts back"},
    {"src/case/CaseState.cpp: ProgramStart()::start", "the case globals as the program began"},
    {"src/courtforms/WSCourtForm.cpp: OFPage4Capacity()::known", "the rows page 4 holds in each font, measured once"},
    {"src/courtforms/WSSignaturePage.cpp: OFPage5Capacity()::known",
     "the rows page 5 holds in each font, measured once"},
    {"src/income/BusinessWindows.cpp: ClaimantDesign()::builder", "the claimant's business window's design"},
    {"src/income/BusinessWindows.cpp: OtherDesign()::builder", "the other party's business window's design"},
    {"src/platform/Clock.cpp: g_override", "the moment a test fixes the clock at"},
    {"src/platform/CommandApplication.cpp: Notice()::hooks", "what tells that a command ran out of memory"},
    {"src/platform/CommandApplication.cpp: NoticeRoom()::room", "the memory held back for the notice of a stop"},
    {"src/platform/CommandApplication.cpp: SpareRoom()::room", "the memory held back for an allocation that fails"},
    {"src/platform/CommandApplication.cpp: StartedUp()::done", "the program's start-up being done"},
    {"src/platform/CommandApplication.cpp: StepHook()::hook", "a test's stop for want of memory at a step"},
    {"src/platform/CommandApplication.cpp: StopWords()::words", "what a stop of the command now running is told in"},
    {"src/platform/CommandApplication.cpp: Telling()::telling", "a notice of a stop being on the screen"},
    {"src/platform/Controls.cpp: Control::ApplyColours()::made", "the palette of each pair of colours, shared"},
    {"src/platform/Controls.cpp: SharedPaletteLike()::shared", "the palettes scroll bars and lists share"},
    {"src/platform/Controls.cpp: classicIndicatorStyle()::style", "the style of options and check boxes"},
    {"src/platform/Dialogs.cpp: PrintFileProposer()::propose", "how \"print to file\" names a PDF, set at start-up"},
    {"src/platform/Dialogs.cpp: g_answers", "the dialog answers a test gives"},
    {"src/platform/Dialogs.cpp: lastSaveOptions()::o", "the last file dialog's options, read right after it"},
    {"src/platform/Form.cpp: activeForm()::f", "the window the program counts as active"},
    {"src/platform/Form.cpp: pendingLender()::f", "the window hidden with the keyboard, lending it to the window shown next"},
    {"src/platform/Form.cpp: amountBoxRule()::rule", "the amount entry rule, installed at start-up"},
    {"src/platform/Controls.cpp: lengthLimitNotice()::notice", "the message of an entry too long for its box, installed at start-up"},
    {"src/platform/Form.cpp: strayFigureNotice()::notice", "the message of a figure typed on a control that takes none, installed at start-up"},
    {"src/shell/NumberBoxes.cpp: WatchAmountBox()::telling", "set only while a box's leaving names a slip"},
    {"src/platform/Form.cpp: exitHook()::h", "what ends the program, which tests replace"},
    {"src/platform/Form.cpp: registry()::r", "the windows loaded"},
    {"src/platform/Printer.cpp: Printer()::p", "the system printer and the last printer dialog's choices"},
    {"src/platform/SafeFile.cpp: KnownFiles()::known", "the files as last read or written, which a save compares"},
    {"src/platform/SafeFile.cpp: Routes()::routes", "the folder each case was read from or first saved in, held for its saves"},
    {"src/platform/SafeFile.cpp: safe_file_parts::KeepRoute()::noted", "the order the held folders were noted in"},
    {"safe_file_parts::g_saving", "set only while a save runs, for the folder its messages name"},
    {"src/platform/SafeFile.cpp: StepHook()::hook", "a test's stop inside a save"},
    {"src/platform/SafeFile.cpp: SyncCall()::call", "the system's sync call, which tests wrap"},
    {"src/platform/SafeFile.cpp: g_alwaysInPlace", "a test's forcing of the write in place"},
    {"src/platform/SafeFile.cpp: g_noUnnamedFiles", "a test's forcing of files made under a name from the start"},
    {"src/platform/SafeFile.cpp: g_knownMutex", "guards the files known and where each name led"},
    {"src/platform/Screen.cpp: g_override", "the screen a test gives"},
    {"src/platform/Settings.cpp: SaveProblemHook()::hook", "what tells that a setting could not be saved"},
    {"src/platform/TextFit.cpp: ScreenTextBox()::boxes", "text boxes measured once per process"},
    {"src/platform/TextFit.cpp: ScreenTextWidth()::widths", "caption widths measured once per process"},
    {"src/printing/DirectPrinter.cpp: SysPrinter()::p", "the system printer's drawing surface, set by each printout"},
    {"src/printing/DirectPrinter.cpp: defaultSlot()::s", "where direct printouts go, set at start-up"},
    {"src/printing/DirectPrinter.cpp: sinkSlot()::s", "where a test takes direct printouts"},
    {"src/printing/Preview.cpp: VS()::vs", "the preview's printing control, set by each document it draws"},
    {"src/printing/Preview.cpp: hiddenForPreview()::hidden", "the main window's screens a preview put away"},
    {"src/printing/Preview.cpp: returns()::r", "the screen each kind of preview returns to"},
    {"src/printing/PreviewClose.cpp: closer()::c", "what closes the preview, set at start-up"},
    {"src/printing/PrintDocument.cpp: print::boldStandIn()::cache", "fonts looked up once per process"},
    {"src/printing/PrintDocument.cpp: print::cachedFont()::cache", "fonts made once per process"},
    {"src/printing/PrintDocument.cpp: print::verticalMetrics()::cache", "font heights measured once per process"},
    {"src/printing/ScreenImage.cpp: rows()::r", "the window each screen image restores"},
    {"src/shell/NumberBoxes.cpp: amountFocusWatch()::w", "the watch over the amount boxes' focus"},
    {"src/shell/MouseScroll.cpp: wheelFilter()::f", "the mouse wheel's filter"},
    {"src/shell/MsgBox.cpp: g_autoAnswer", "the message box answers a test gives"},
    {"src/shell/MsgBox.cpp: g_held", "the messages a quiet run holds back, counted while it runs"},
    {"src/shell/SaveFile.cpp: SeenFiles()::seen", "the files as the user was last shown them"},
};

namespace {

struct ControlState {
  QString name;
  int index;
  QString text, caption;
  int value = 0, listIndex = -1, tab = 0;
  bool checked = false, visible = true, enabled = true, locked = false, bold = false;
  bool hasCanvas = false;
  Canvas canvas;
};

// A window's controls and the members it keeps of the case beside them.
struct FormState {
  QString name;
  std::vector<ControlState> controls;
  QString synFlag;               // the worksheet's synopsis mark
  QStringList calculatedMark;    // what the worksheet's last calculation left
  QStringList keptEntries;       // the declaration as last saved, opened or cleared
  QString openedName;            // and the name of its file, when that tells no party
  bool openedClaimant = true;    // and the declarant it was opened or saved with
  std::vector<CaseFileValue> keptCase;  // the case as last saved, opened or cleared, with the program's figures since
  std::vector<CaseFileValue> fileCase;  // and without them: as its file holds it
  ChildSupportRecord shownRun;   // the results window's run on the screen
  QString netInForce[2];         // the results window's nets in force
  int16_t requestDeviation = 0;  // the maintenance window's request setting
  QString maintenanceInForce;    // and the express window's maintenance it found
  int16_t secondFamily[3] = {};  // an income window's second-family counts
  QString stateTaxAside[2];      // the express window's state tax figures put aside
};

ControlState CaptureControl(const Control& c) {
  ControlState s;
  s.name = c.Name();
  s.index = c.Index();
  if (c.Has(Prop::Text)) s.text = c.Text();
  if (c.Has(Prop::Caption)) s.caption = c.Caption();
  if (c.Has(Prop::Value)) s.value = c.Value();
  if (c.kind() == CtlKind::Menu) s.checked = c.Checked();
  if (c.kind() == CtlKind::Combo || c.kind() == CtlKind::List) s.listIndex = c.ListIndex();
  if (c.kind() == CtlKind::Tab) s.tab = c.Tab();
  s.visible = c.Visible();
  s.enabled = c.Enabled();
  s.locked = c.Locked();
  s.bold = c.Font().bold;
  if (c.canvas()) {
    s.hasCanvas = true;
    s.canvas = *c.canvas();
  }
  return s;
}

template <class F>
Form* IfLoaded() {
  return Forms::Loaded<F>() ? &Forms::Get<F>() : nullptr;
}

// Every window that holds a piece of the case: the express, income and
// worksheet windows always (a capture loads them); the parenting-time,
// business, declaration and order summary windows, which the program loads
// at start-up and keeps; the results and maintenance windows while loaded.
std::vector<Form*> CaseWindows() {
  std::vector<Form*> forms{&Forms::Get<Form1>(), &Forms::Get<Form13>(), &Forms::Get<Form14>(),
                           &Forms::Get<Form9>()};
  for (Form* f : {IfLoaded<Form16>(), IfLoaded<Form26>(), IfLoaded<Form27>(), IfLoaded<Form12>(),
                  IfLoaded<Form15>(), IfLoaded<Form5>(), IfLoaded<Form3>()})
    if (f) forms.push_back(f);
  return forms;
}

bool SameCanvas(const Canvas& a, const Canvas& b) {
  const auto& x = a.Ops();
  const auto& y = b.Ops();
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i].index() != y[i].index()) return false;
    if (const auto* t = std::get_if<CanvasText>(&x[i])) {
      const auto& u = std::get<CanvasText>(y[i]);
      if (t->x != u.x || t->y != u.y || t->text != u.text || t->color != u.color || t->font.bold != u.font.bold ||
          t->font.size != u.font.size)
        return false;
    } else if (const auto* l = std::get_if<CanvasLine>(&x[i])) {
      const auto& m = std::get<CanvasLine>(y[i]);
      if (l->x1 != m.x1 || l->y1 != m.y1 || l->x2 != m.x2 || l->y2 != m.y2 || l->color != m.color) return false;
    } else {
      const auto& r = std::get<CanvasRect>(x[i]);
      const auto& q = std::get<CanvasRect>(y[i]);
      if (r.x != q.x || r.y != q.y || r.w != q.w || r.h != q.h || r.color != q.color || r.filled != q.filled)
        return false;
    }
  }
  return true;
}

void RestoreControls(Form& f, const FormState& fs) {
  Form::HandlerSuspension quiet(f);
  const auto& controls = f.Controls();
  const size_t n = std::min(controls.size(), fs.controls.size());
  // Options are cleared before any is selected, so that selecting one in a
  // group does not clear a later one that was selected too.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      Control& c = *controls[i];
      const ControlState& s = fs.controls[i];
      if (c.Has(Prop::Value) && (pass == 0) == (s.value == 0) && c.Value() != s.value) c.SetValue(s.value);
      if (pass == 1) continue;
      if (c.Has(Prop::Text) && c.kind() != CtlKind::Combo && c.Text() != s.text) c.SetText(s.text);
      if (c.kind() == CtlKind::Combo || c.kind() == CtlKind::List) {
        if (c.ListIndex() != s.listIndex) c.SetListIndex(s.listIndex);
        if (c.kind() == CtlKind::Combo && c.Text() != s.text) c.SetText(s.text);
      }
      if (c.Has(Prop::Caption) && c.Caption() != s.caption) c.SetCaption(s.caption);
      if (c.kind() == CtlKind::Menu && c.Checked() != s.checked) c.SetChecked(s.checked);
      if (c.kind() == CtlKind::Tab && c.Tab() != s.tab) c.SetTab(s.tab);
      if (c.Visible() != s.visible) c.SetVisible(s.visible);
      if (c.Enabled() != s.enabled) c.SetEnabled(s.enabled);
      if (c.Locked() != s.locked) c.SetLocked(s.locked);
      if (c.Font().bold != s.bold) c.SetFontBold(s.bold);
      if (s.hasCanvas && c.canvas() && !SameCanvas(*c.canvas(), s.canvas)) {
        *c.canvas() = s.canvas;
        if (c.widget()) c.widget()->update();
      }
    }
  }
}

// A window loaded since the capture goes again; its leaving brings the
// express window forward, which the code restoring the state did not ask for.
template <class F>
void UnloadQuietly() {
  if (!Forms::Loaded<F>()) return;
  Form1& express = Forms::Get<Form1>();
  const bool expressShown = express.isVisible();
  Forms::Unload<F>();
  if (!expressShown) express.Hide();
}

// Whether a window's being loaded is itself a piece of the case: the results
// and maintenance windows show a run. The other windows are loaded once and
// kept; one loaded since a capture (by a test, or a computation reading it)
// holds its design state, so only its contents compare.
bool LoadedIsState(const QString& name) {
  return name == QLatin1String("Form5") || name == QLatin1String("Form3");
}

bool Holds(const std::vector<FormState>& forms, const char* name) {
  for (const FormState& fs : forms)
    if (fs.name == QLatin1String(name)) return true;
  return false;
}

}  // namespace

struct CaseState::Data {
#define PAX_DECLARE(n) std::remove_cvref_t<decltype(::n)> n;
  PAX_CASE_GLOBALS(PAX_DECLARE)
#undef PAX_DECLARE
  int16_t calcFlag = 0;  // the main window's
  std::vector<FormState> forms;
};

CaseState::CaseState() : d_(std::make_unique<Data>()) {}
CaseState::~CaseState() = default;
CaseState::CaseState(const CaseState& o) : d_(std::make_unique<Data>(*o.d_)) {}
CaseState& CaseState::operator=(const CaseState& o) {
  *d_ = *o.d_;
  return *this;
}

QStringList CaseState::GlobalNames() {
  QStringList names;
#define PAX_NAME(n) names << QStringLiteral(#n);
  PAX_CASE_GLOBALS(PAX_NAME)
#undef PAX_NAME
  return names;
}

std::span<const CaseState::NotCaseState> CaseState::GlobalsNotCaseState() { return kNotCaseState; }

namespace {
struct ProgramStartGlobals {
#define PAX_DECLARE(n) std::remove_cvref_t<decltype(::n)> n = ::n;
  PAX_CASE_GLOBALS(PAX_DECLARE)
#undef PAX_DECLARE
};

std::optional<ProgramStartGlobals>& ProgramStart() {
  static std::optional<ProgramStartGlobals> start;
  return start;
}
}  // namespace

void CaseState::RecordProgramStart() {
  if (!ProgramStart()) ProgramStart().emplace();
}

void CaseState::ResetGlobalsToProgramStart() {
  RecordProgramStart();
  const ProgramStartGlobals& start = *ProgramStart();
#define PAX_RESET(n) ::n = start.n;
  PAX_CASE_GLOBALS(PAX_RESET)
#undef PAX_RESET
}

CaseState CaseState::Capture() {
  CaseState s;
  Data& d = *s.d_;
#define PAX_CAPTURE(n) d.n = ::n;
  PAX_CASE_GLOBALS(PAX_CAPTURE)
#undef PAX_CAPTURE
  for (Form* f : CaseWindows()) {
    FormState fs;
    fs.name = f->objectName();
    for (const auto& c : f->Controls()) fs.controls.push_back(CaptureControl(*c));
    if (auto* ws = qobject_cast<Form9*>(f)) {
      fs.synFlag = ws->SynFlag;
      fs.calculatedMark = ws->CalculatedMark();
    }
    if (auto* fd = qobject_cast<Form12*>(f)) {
      fs.keptEntries = fd->KeptEntries();
      fs.openedName = fd->OpenedName();
      fs.openedClaimant = fd->OpenedClaimant();
    }
    if (auto* express = qobject_cast<Form1*>(f)) {
      fs.keptCase = express->KeptCaseRecord();
      fs.fileCase = express->FileCaseRecord();
      for (const int party : {0, 1}) fs.stateTaxAside[party] = express->StateTaxFigureAside(party);
    }
    if (auto* results = qobject_cast<Form5*>(f)) {
      fs.shownRun = results->ShownRun();
      fs.netInForce[0] = results->NetInForce(true);
      fs.netInForce[1] = results->NetInForce(false);
    }
    if (auto* maint = qobject_cast<Form3*>(f)) {
      fs.requestDeviation = maint->RequestDeviation();
      fs.maintenanceInForce = maint->MaintenanceInForce();
    }
    if (auto* income = qobject_cast<IncomeWindow*>(f)) {
      fs.secondFamily[0] = income->SecFamAgeCount;
      fs.secondFamily[1] = income->SecFamOver18Count;
      fs.secondFamily[2] = income->SecFamReEnter;
    }
    d.forms.push_back(std::move(fs));
  }
  d.calcFlag = Forms::Get<MDIForm1>().CalcFlag;
  return s;
}

void CaseState::Restore() const { PutBack(false); }

void CaseState::PutBack(bool itsAnswers) const {
  memory_seams::Reached(memory_seams::Step::PuttingBack, 0);
  const Data& d = *d_;
  const QMap<QString, QString> answers = ReEnterAnsweredNo;
  if (!Holds(d.forms, "Form5")) UnloadQuietly<Form5>();
  if (!Holds(d.forms, "Form3")) UnloadQuietly<Form3>();
  for (const FormState& fs : d.forms) {
    Form* f = nullptr;
    for (Form* candidate : CaseWindows())
      if (candidate->objectName() == fs.name) f = candidate;
    if (!f) continue;
    RestoreControls(*f, fs);
    if (auto* ws = qobject_cast<Form9*>(f)) {
      ws->SynFlag = fs.synFlag;
      ws->SetCalculatedMark(fs.calculatedMark);
    }
    if (auto* fd = qobject_cast<Form12*>(f)) {
      fd->SetKeptEntries(fs.keptEntries);
      fd->SetOpenedName(fs.openedName, fs.openedClaimant);
    }
    if (auto* express = qobject_cast<Form1*>(f)) {
      express->SetKeptCaseRecord(fs.keptCase, fs.fileCase);
      for (const int party : {0, 1}) express->SetStateTaxFigureAside(party, fs.stateTaxAside[party]);
    }
    if (auto* results = qobject_cast<Form5*>(f)) {
      results->SetShownRun(fs.shownRun);
      results->SetNetInForce(true, fs.netInForce[0]);
      results->SetNetInForce(false, fs.netInForce[1]);
    }
    if (auto* maint = qobject_cast<Form3*>(f)) {
      maint->SetRequestDeviation(fs.requestDeviation);
      maint->SetMaintenanceInForce(fs.maintenanceInForce);
    }
    if (auto* income = qobject_cast<IncomeWindow*>(f)) {
      income->SecFamAgeCount = fs.secondFamily[0];
      income->SecFamOver18Count = fs.secondFamily[1];
      income->SecFamReEnter = fs.secondFamily[2];
    }
  }
  Forms::Get<MDIForm1>().CalcFlag = d.calcFlag;
  // The globals last: restoring the windows runs no handler, but a results
  // window's leaving above resets what-if state.
#define PAX_RESTORE(n) ::n = d.n;
  PAX_CASE_GLOBALS(PAX_RESTORE)
#undef PAX_RESTORE
  if (!itsAnswers) ReEnterAnsweredNo = answers;
}

long long CaseState::TextLength() const {
  long long characters = 0;
  for (const FormState& fs : d_->forms)
    for (const ControlState& s : fs.controls) characters += s.text.size();
  return characters;
}

namespace {

// The windows in the print fonts the case has: a command stopped part-way
// may have changed a font and not yet the windows, or the windows as well.
void ShowThePrintFonts() {
  Forms::Get<Form9>().ApplyPrintFont();
  if (Forms::Loaded<Form12>()) Forms::Get<Form12>().ApplyFDFont();
}

constexpr CaseState::StopWords kCaseStopWords = {
    "There Was Not Enough Memory To Finish What You Asked, So It Was Stopped And The Case Was Put Back As It Was "
    "Before. Save Your Work, Close Other Programs And Try Again.",
    "There Was Not Enough Memory To Finish What You Asked, So It Was Stopped, And The Case Could Not Be Put Back As "
    "It Was, So It Was Cleared: Nothing Of It Is On The Screen. Close Other Programs, Then Open Or Enter The Case "
    "Again.",
    "There Was Not Enough Memory To Finish What You Asked, So It Was Stopped, And The Case Could Be Neither Put Back "
    "Nor Cleared: The Screen Holds Part Of What Was Being Changed. Close Other Programs, Then Use Clear Data Before "
    "You Work On The Case Or Save It.",
};

}  // namespace

const char* CaseState::PutBackAfterStop(bool itsAnswers, const StopWords& words,
                                        const std::function<bool()>& clear) const noexcept {
  GiveUpRoomForTheNotice();
  try {
    PutBack(itsAnswers);
    memory_seams::Reached(memory_seams::Step::PuttingBack, 1);
    ShowThePrintFonts();
    return words.putBack;
  } catch (const std::bad_alloc&) {
  }
  // Clearing empties the boxes the first try reached before it ran out,
  // which gives their memory back for the second.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      memory_seams::Reached(memory_seams::Step::Clearing, attempt);
      if (!clear || !clear()) break;
      return words.cleared;
    } catch (const std::bad_alloc&) {
    }
  }
  return words.notWhole;
}

const CaseState::StopWords& CaseState::CaseStopWords() { return kCaseStopWords; }

bool CaseState::ClearCaseAfterStop() {
  if (!FreshStartRecorded()) return false;
  ResetToFreshStart();
  ShowThePrintFonts();
  return true;
}

void PutBackAsGuardLeaves(const CaseState& state, bool commandStopped) {
  if (!commandStopped) {
    try {
      state.Restore();
      return;
    } catch (const std::bad_alloc&) {
    }
  }
  const CaseState::StopWords& words = CaseState::CaseStopWords();
  const char* const left = state.PutBackAfterStop(false, words, &CaseState::ClearCaseAfterStop);
  if (commandStopped) {
    TellStopAs(left);
  } else if (left != words.putBack) {
    // The command would go on as if its case were there.
    TellStopAs(left);
    throw std::bad_alloc();
  }
}

QStringList CaseState::Differences(const CaseState& a, const CaseState& b) {
  QStringList out;
  const Data& x = *a.d_;
  const Data& y = *b.d_;
#define PAX_COMPARE(n) \
  if (!(x.n == y.n)) out << QStringLiteral(#n);
  PAX_CASE_GLOBALS(PAX_COMPARE)
#undef PAX_COMPARE
  if (x.calcFlag != y.calcFlag) out << QStringLiteral("MDIForm1.CalcFlag");
  for (const FormState& fx : x.forms) {
    const FormState* match = nullptr;
    for (const FormState& fy : y.forms)
      if (fx.name == fy.name) match = &fy;
    if (!match) {
      if (LoadedIsState(fx.name)) out << fx.name + QStringLiteral(" loaded");
      continue;
    }
    const FormState& fy = *match;
    if (fx.synFlag != fy.synFlag) out << fx.name + QStringLiteral(".SynFlag");
    if (fx.calculatedMark != fy.calculatedMark) out << fx.name + QStringLiteral(".CalculatedMark");
    if (fx.keptEntries != fy.keptEntries) out << fx.name + QStringLiteral(".KeptEntries");
    if (fx.openedName != fy.openedName || fx.openedClaimant != fy.openedClaimant)
      out << fx.name + QStringLiteral(".OpenedName");
    // The case as its file holds it and as kept with the program's figures
    // since are one piece.
    if (fx.keptCase != fy.keptCase || fx.fileCase != fy.fileCase) out << fx.name + QStringLiteral(".KeptCase");
    if (!(fx.shownRun == fy.shownRun)) out << fx.name + QStringLiteral(".ShownRun");
    if (fx.netInForce[0] != fy.netInForce[0] || fx.netInForce[1] != fy.netInForce[1])
      out << fx.name + QStringLiteral(".NetInForce");
    if (fx.requestDeviation != fy.requestDeviation) out << fx.name + QStringLiteral(".RequestDeviation");
    if (fx.maintenanceInForce != fy.maintenanceInForce) out << fx.name + QStringLiteral(".MaintenanceInForce");
    for (const int party : {0, 1})
      if (fx.stateTaxAside[party] != fy.stateTaxAside[party])
        out << fx.name + (party == 0 ? QStringLiteral(".ClaimStateTaxAside") : QStringLiteral(".PayerStateTaxAside"));
    if (!std::equal(std::begin(fx.secondFamily), std::end(fx.secondFamily), std::begin(fy.secondFamily)))
      out << fx.name + QStringLiteral(".SecondFamilyCounts");
    const size_t n = std::min(fx.controls.size(), fy.controls.size());
    for (size_t i = 0; i < n; ++i) {
      const ControlState& s = fx.controls[i];
      const ControlState& t = fy.controls[i];
      const QString id = fx.name + QLatin1Char('.') + s.name +
                         (s.index >= 0 ? QStringLiteral("(%1)").arg(s.index) : QString()) + QLatin1Char('.');
      if (s.text != t.text) out << id + QStringLiteral("Text");
      if (s.caption != t.caption) out << id + QStringLiteral("Caption");
      if (s.value != t.value) out << id + QStringLiteral("Value");
      if (s.checked != t.checked) out << id + QStringLiteral("Checked");
      if (s.listIndex != t.listIndex) out << id + QStringLiteral("ListIndex");
      if (s.tab != t.tab) out << id + QStringLiteral("Tab");
      if (s.visible != t.visible) out << id + QStringLiteral("Visible");
      if (s.enabled != t.enabled) out << id + QStringLiteral("Enabled");
      if (s.locked != t.locked) out << id + QStringLiteral("Locked");
      if (s.bold != t.bold) out << id + QStringLiteral("Bold");
      if (s.hasCanvas != t.hasCanvas || (s.hasCanvas && !SameCanvas(s.canvas, t.canvas)))
        out << id + QStringLiteral("Drawing");
    }
  }
  for (const FormState& fy : y.forms)
    if (LoadedIsState(fy.name) && !Holds(x.forms, fy.name.toLatin1().constData()))
      out << fy.name + QStringLiteral(" loaded");
  return out;
}

// ---------------------------------------------------------------------------
// The fresh start

namespace {

// A window as the fitting laid it out for the first case: its own place and
// size and each control's, in twips.
struct FittedLayout {
  QPointer<Form> form;
  float place[4] = {};
  std::vector<std::array<float, 4>> controls;
};

struct FreshStartRecord {
  std::optional<CaseState> state;
  QPointer<Form1> express;  // the window it was recorded on
  QStringList windows;      // the windows loaded then
  std::vector<FittedLayout> layouts;
};

FreshStartRecord& Fresh() {
  static FreshStartRecord record;
  return record;
}

// The user's way of working, kept from case to case: the check marks of
// the express and worksheet windows' menu items (the income windows' entry
// periods follow the case: a case file is read yearly), the choices of
// these express window controls, the declarant choice and the switch
// globals. The sequencing and the self-support reserve are the settings'
// ("MaintMode", "SelfSupport"): a case opened with its own kept them for
// that case only. The sequencing entries show as the sequencing then in
// force has them; "Apply This Maint To The Child Support Calc" stays as it
// was unless the sequencing changes, which sets it as its menu item does.
const char* const kKeptExpressControls[] = {"MParentOption", "FParentOption", "OptionTaxedToPayee",
                                            "OptionTaxedToPayer", "ApplyMaintToCS"};

struct KeptWorkingWay {
  int16_t computeCS = ComputeCSFlag, applyMaint = ApplyMaintToCSFlag, extrapolate = ExtrapolateFlag,
          limits = ApplyLimitsFlag, deviation = ApplyDevFlag;
  bool maintFirst = Forms::Get<Form1>().C(QStringLiteral("AutoCalc")).Checked();
  QString reserve = SelfSupportReserve;
  QString reserveShown = Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).Text();
  std::vector<std::pair<Control*, ControlState>> controls;

  KeptWorkingWay() {
    Form1& express = Forms::Get<Form1>();
    for (Form* f : {static_cast<Form*>(&express), static_cast<Form*>(&Forms::Get<Form9>())})
      for (const auto& c : f->Controls())
        if (c->kind() == CtlKind::Menu && !(f == &express && IsSequencingItem(*c)))
          controls.emplace_back(c.get(), CaptureControl(*c));
    for (const char* n : kKeptExpressControls)
      if (Control* c = express.Find(QLatin1String(n))) controls.emplace_back(c, CaptureControl(*c));
    if (Forms::Loaded<Form12>())
      for (const char* n : {"FDPetit", "FDRespond"})
        if (Control* c = Forms::Get<Form12>().Find(QLatin1String(n))) controls.emplace_back(c, CaptureControl(*c));
  }

  static bool IsSequencingItem(const Control& c) {
    return c.Name() == QLatin1String("AutoCalc") || c.Name() == QLatin1String("DontAutoCalc");
  }

  void PutBack() const {
    Form1& express = Forms::Get<Form1>();
    const bool sameSequencing = Form1::SettingPutsMaintFirst() == maintFirst;
    {
      Form::HandlerSuspension quiet(express);
      express.TakeSettingsSequencing();
    }
    for (const auto& [c, s] : controls) {
      if (!sameSequencing && c->Name() == QLatin1String("ApplyMaintToCS")) continue;
      Form::HandlerSuspension quiet(*c->form());
      if (c->kind() == CtlKind::Menu && c->Checked() != s.checked) c->SetChecked(s.checked);
      if (c->Has(Prop::Value) && c->Value() != s.value) c->SetValue(s.value);
    }
    if (sameSequencing) {
      ComputeCSFlag = computeCS;
      ApplyMaintToCSFlag = applyMaint;
    }
    ExtrapolateFlag = extrapolate;
    ApplyLimitsFlag = limits;
    ApplyDevFlag = deviation;
    // A reserve in force of the setting's figure, or of none, stays as it
    // was shown: only a case's own gives way to the setting.
    const std::optional<double> shown = AmountValue(reserveShown);
    if (!shown || shown == AmountValue(NumberSetting(kDataApp, QStringLiteral("SelfSupport")))) {
      Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).SetText(reserveShown);
      SelfSupportReserve = reserve;
    } else {
      TakeSettingsReserve();
    }
  }
};

FittedLayout LayoutOf(Form& f) {
  FittedLayout l;
  l.form = &f;
  l.place[0] = f.Left();
  l.place[1] = f.Top();
  l.place[2] = f.Width();
  l.place[3] = f.Height();
  for (const auto& c : f.Controls()) l.controls.push_back({c->Left(), c->Top(), c->Width(), c->Height()});
  return l;
}

// Every window a new copy has loaded shows as a new copy shows it. Its
// controls go back where the fitting put them: the earlier case may have
// moved some (the income windows' columns follow a joint return), and the
// flags that tell where they stand went back with the rest of the case. The
// windows hosted in the main window are laid out by the zoom and sheet size
// the user chose, which the reset keeps. A window put back where the fitting
// placed it keeps a size the user gave it by hand (the twips hold the
// program's own placing).
void PutBackFittedLayout(const FittedLayout& l) {
  Form* f = l.form.data();
  if (!f || f->HostedInMainWindow) return;
  for (size_t i = 0; i < std::min(l.controls.size(), f->Controls().size()); ++i) {
    Control& c = *f->Controls()[i];
    const auto& [left, top, width, height] = l.controls[i];
    if (c.Left() != left || c.Top() != top || c.Width() != width || c.Height() != height)
      c.Move(left, top, width, height);
  }
  if (f->Left() != l.place[0]) f->SetLeft(l.place[0]);
  if (f->Top() != l.place[1]) f->SetTop(l.place[1]);
  if (f->Width() != l.place[2]) f->SetWidth(l.place[2]);
  if (f->Height() != l.place[3]) f->SetHeight(l.place[3]);
}

// A window keeps no focus of the earlier case. A hidden one, shown again,
// starts where a new copy's does (the desktop's activation, the income and
// business windows' own opening put the focus on the first box); the window
// the user is working in takes the focus now as a new copy's took it when
// it was first shown: its first control in Tab order.
void GiveUpFocus(Form& f) {
  QWidget* focus = f.focusWidget();
  if (!focus) return;
  focus->clearFocus();
  if (!f.isVisible() || !f.isActiveWindow()) return;
  for (QWidget* w = f.nextInFocusChain(); w && w != &f; w = w->nextInFocusChain()) {
    if (!f.isAncestorOf(w) || !w->isVisibleTo(&f) || !w->isEnabled() || w->focusProxy()) continue;
    if ((w->focusPolicy() & Qt::TabFocus) == 0) continue;
    w->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
}

}  // namespace

void CaseState::RecordFreshStart() {
  // The case the program starts with is kept: nothing of it is lost until
  // something is entered.
  Forms::Get<Form1>().MarkCaseKept();
  Fresh().state = Capture();
  Fresh().express = &Forms::Get<Form1>();
  Fresh().windows.clear();
  Fresh().layouts.clear();
  for (Form* f : Forms::All()) {
    Fresh().windows << f->objectName();
    Fresh().layouts.push_back(LayoutOf(*f));
  }
}

bool CaseState::FreshStartRecorded() {
  const FreshStartRecord& r = Fresh();
  return r.state && r.express && Forms::Loaded<Form1>() && r.express.data() == &Forms::Get<Form1>();
}

const CaseState& CaseState::FreshStart() {
  static const CaseState none;
  return Fresh().state ? *Fresh().state : none;
}

void CaseState::CloseWindowsOfTheEarlierCase() {
  if (!FreshStartRecorded()) return;
  // The windows a fresh start has not loaded hold nothing of the next case:
  // the results and maintenance windows, a calculator left open with the
  // earlier case's figures, a preview of its documents.
  Form1& express = Forms::Get<Form1>();
  const bool expressShown = express.isVisible();
  std::vector<QPointer<Form>> extra;
  for (Form* f : Forms::All())
    if (!Fresh().windows.contains(f->objectName())) extra.emplace_back(f);
  // A preview left open brings back no screen of the earlier case.
  PreviewKind.clear();
  for (const QPointer<Form>& f : extra)
    if (f) Forms::UnloadForm(f.data());
  if (!expressShown && express.isVisible()) express.Hide();
}

void CaseState::ResetToFreshStart() {
  if (!FreshStartRecorded()) return;
  const KeptWorkingWay kept;
  const CanvasFont wsFont = WSPrintFont, fdFont = FDPrintFont;
  CloseWindowsOfTheEarlierCase();
  Fresh().state->Restore();
  // The earlier case's answers are no answers of the next.
  ReEnterAnsweredNo.clear();
  kept.PutBack();
  // The windows show the fresh start's print fonts.
  if (!(WSPrintFont == wsFont)) Forms::Get<Form9>().ApplyPrintFont();
  if (!(FDPrintFont == fdFont) && Forms::Loaded<Form12>()) Forms::Get<Form12>().ApplyFDFont();
  // Every window left is laid out and focused as a new copy's.
  for (const FittedLayout& l : Fresh().layouts) {
    if (!l.form) continue;
    PutBackFittedLayout(l);
    GiveUpFocus(*l.form);
  }
}
