#include "findec/Form12.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <vector>

#include "case/CaseFileAnsi.h"
#include "case/CaseState.h"
#include "case/CheckFlags.h"
#include "case/ExpressGlobals.h"
#include "case/Form1.h"
#include "findec/FinDecFile.h"
#include "findec/FinDecGlobals.h"
#include "findec/FinDecVars.h"
#include "findec/Form12Design.h"
#include "findec/PrintFinDec.h"
#include "income/CurrentMaintenanceLines.h"
#include "mainwindow/MDIForm1.h"
#include "platform/CommandApplication.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/MemorySeams.h"
#include "platform/Printer.h"
#include "platform/SafeFile.h"
#include "platform/Settings.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
#include "reports/Form15.h"
#include "shell/DataFolder.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/MouseScroll.h"
#include "shell/MsgBox.h"
#include "shell/SaveFile.h"
#include "shell/PrefDialogs.h"
#include "shell/SettingNames.h"
#include "worksheet/Form9.h"

FinDecDrawing PrintFinDec;

namespace {

const QString kFilter = QStringLiteral("Paxwold 2020 Financial Declaration|*.FIN");
const QString kExtension = QStringLiteral("FIN");

// What an Open stopped for want of memory leaves: before its first change,
// the declaration on the screen; after, the declaration it replaced put
// back, or the declaration cleared, or (where neither could be done) part
// of each.
constexpr const char* kOpenStoppedBeforeAnyChange =
    "There Was Not Enough Memory To Open The File, So It Was Not Opened: The Financial Declaration On The Screen Has "
    "Not Been Changed. Close Other Programs And Try Again.";
constexpr CaseState::StopWords kOpenStopWords = {
    "There Was Not Enough Memory To Open The File, So The Open Was Stopped And The Financial Declaration You Were "
    "Working On Was Put Back As It Was. Close Other Programs And Try Again.",
    "There Was Not Enough Memory To Open The File, So The Open Was Stopped, And The Financial Declaration You Were "
    "Working On Could Not Be Put Back, So It Was Cleared. Close Other Programs And Try Again.",
    "There Was Not Enough Memory To Open The File, So The Open Was Stopped, And The Financial Declaration On The "
    "Screen Could Be Neither Put Back Nor Cleared: It Holds Part Of Each. Close Other Programs, Then Open A Financial "
    "Declaration Again Before You Work On It Or Save It.",
};

// The ten amount boxes that keep the platform's own caret placement.
const char* const kNoCaretRule[] = {"d31pCurrent", "d31rCurrent", "f32pCurrent", "f32rCurrent", "e34r",
                                    "b35p",        "b35r",        "e51",         "g51",         "e58"};

struct BoxLists {
  std::vector<const char*> amounts, totals, texts, caret;
};

const BoxLists& boxLists() {
  static const BoxLists lists = [] {
    BoxLists l;
    for (const CtlSpec& s : Form12Design()) {
      if (s.kind != CtlKind::TextBox) continue;
      const bool amount = s.amount;
      if (!amount) {
        l.texts.push_back(s.name);
        continue;
      }
      l.amounts.push_back(s.name);
      if (s.locked) {
        l.totals.push_back(s.name);
        continue;
      }
      const bool excepted = std::any_of(std::begin(kNoCaretRule), std::end(kNoCaretRule),
                                        [&](const char* n) { return std::strcmp(n, s.name) == 0; });
      if (!excepted) l.caret.push_back(s.name);
    }
    return l;
  }();
  return lists;
}

float designHeight() {
  float bottom = 73095;
  for (const CtlSpec& s : Form12Design())
    if (s.kind != CtlKind::Menu && !s.container)
      bottom = std::max(bottom, s.kind == CtlKind::Line ? s.height + 240 : s.top + s.height + 240);
  return bottom;
}

void TellFailure(const QString& text) { ShowMsgBox(text, 0, QStringLiteral("Warning")); }

// The case's name on the express window, which names the files proposed.
QString CaseName() { return Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text(); }

// What the user calls the box of an item: the names by what they hold,
// every other box by the words the declaration shows beside it.
QString BoxCalled(Form12& fd, int item) {
  const FinDecItem& it = FinDecFileRecord::Item(item);
  const QLatin1String box(it.box ? it.box : "");
  if (box == QLatin1String("County")) return QStringLiteral("The County");
  if (box == QLatin1String("No")) return QStringLiteral("The Case Number");
  if (box == QLatin1String("Petit") || box == QLatin1String("petit2")) return QStringLiteral("The Petitioner's Name");
  if (box == QLatin1String("Respond") || box == QLatin1String("Respond2")) return QStringLiteral("The Respondent's Name");
  if (box == QLatin1String("Name1")) return QStringLiteral("The Declarant's Name");
  switch (it.kind) {
    case FinDecItemKind::FontSize: return QStringLiteral("The Declaration's Font Size");
    case FinDecItemKind::FontName: return QStringLiteral("The Declaration's Font");
    case FinDecItemKind::PrintSize: return QStringLiteral("The Declaration's Print Size");
    case FinDecItemKind::Declarant: return QStringLiteral("The Declarant");
    default: break;
  }
  if (const Control* c = it.box ? fd.Find(box) : nullptr)
    return ::BoxCalled(*c, QStringLiteral("The Financial Declaration"));
  return QStringLiteral("Value %1 Of The File").arg(item);
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

FileDialogOptions fileDialogOptions(bool forSave) {
  DataFolder = GetSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"));
  FileDialogOptions o;
  o.filter = kFilter;
  o.defaultExt = kExtension;
  o.initialFolder = DataFolder;
  o.overwritePrompt = forSave;
  if (forSave) {
    // The declarant's role is in the name, as in the PDF the preview
    // proposes: each party's sworn declaration is a file of its own, so that
    // saving the other party's never proposes to replace the first.
    o.fileName = Forms::Get<Form12>().OwnFileName();
    AskBeforeReplacing(o, QStringLiteral("Financial Declaration"));
  }
  return o;
}

}  // namespace

std::span<const char* const> Form12::AmountBoxes() { return boxLists().amounts; }
std::span<const char* const> Form12::TotalBoxes() { return boxLists().totals; }
std::span<const char* const> Form12::TextBoxes() { return boxLists().texts; }
std::span<const char* const> Form12::CaretBoxes() { return boxLists().caret; }

std::span<Control* const> Form12::FieldControls() {
  if (fieldControls_.empty())
    for (const FinDecFields::Ref& r : FinDecFields::Fields()) fieldControls_.push_back(Find(QLatin1String(r.box)));
  return fieldControls_;
}

std::span<const std::array<Control*, 2>> Form12::TotalControls() {
  if (totalControls_.empty())
    for (const FinDecTotal& t : FinDecTotals()) {
      std::array<Control*, 2> boxes{};
      for (size_t i = 0; i < boxes.size(); ++i)
        if (t.boxes[i]) boxes[i] = Find(QLatin1String(t.boxes[i]));
      totalControls_.push_back(boxes);
    }
  return totalControls_;
}

Form12::Form12() : Form(QStringLiteral("Form12"), QStringLiteral("Financial Declaration"), 11880, designHeight(), Form12Design()) {
  KeyPreview = true;
  HostedInMainWindow = true;
  BindHandlers();
  MarkEntriesKept();
}

void Form12::BindHandlers() {
  auto click = [this](const char* name, void (Form12::*handler)()) {
    C(QLatin1String(name)).Click = [this, handler] { (this->*handler)(); };
  };
  click("SaveFinDec", &Form12::SaveFinDec_Click);
  click("OpenFinDec", &Form12::OpenFinDec_Click);
  click("Quit", &Form12::Quit_Click);
  click("PreviewFinDec", &Form12::PreviewFinDec_Click);
  click("PrinterSetup", &Form12::PrinterSetup_Click);
  click("ZoomIn", &Form12::ZoomIn_Click);
  click("ZoomOut", &Form12::ZoomOut_Click);
  click("ChangeFont", &Form12::ChangeFont_Click);
  click("FDPetit", &Form12::FDPetit_Click);
  click("FDRespond", &Form12::FDRespond_Click);

  for (const char* name : CaretBoxes()) {
    Control* c = Find(QLatin1String(name));
    if (c) c->GotFocus = [c] { c->PlaceCaretOnFocus(1); };
  }
  // No text is kept within its printed width: the court form prints every
  // text whole, in its cell or on the attachment its cell points to, so a
  // text is kept as typed however long, never stopped at its cell's width.
  // The declaration file keeps its texts between double quotes: a double
  // quote that reaches a box by any way (typed, pasted, dropped) becomes an
  // apostrophe.
  for (const auto& cp : Controls()) {
    if (cp->kind() != CtlKind::TextBox) continue;
    Control* c = cp.get();
    c->Change = [c] {
      const QString t = c->Text();
      if (!t.contains(QLatin1Char('"'))) return;
      const int caret = c->SelStart();
      QString clean = t;
      clean.replace(QLatin1Char('"'), QLatin1Char('\''));
      c->SetText(clean);
      c->SetSelStart(caret);
    };
  }
}

// ---------------------------------------------------------------------------
// Clearing

bool Form12::ClaimantIsDeclarant() {
  auto on = [&](const char* option) { return C(QLatin1String(option)).Value() != 0; };
  return (on("FDPetit") && on("FDMother")) || (on("FDRespond") && on("FDFather"));
}

void Form12::ClearEntries() {
  for (const char* name : TextBoxes())
    if (Control* c = Find(QLatin1String(name))) c->SetText(QString());
  for (const char* name : AmountBoxes())
    if (Control* c = Find(QLatin1String(name))) c->SetText(QStringLiteral("$"));
  // The monthly pay of a declarant not working is emptied with section 1.
  C(QStringLiteral("d23")).SetText(QString());
  C(QStringLiteral("X23a")).SetValue(0);
  C(QStringLiteral("X23b")).SetValue(0);
  openedName_.clear();
  MarkEntriesKept();
}

QStringList Form12::Entries() const {
  // The controls are looked up by name, which the window offers only to its
  // own changes.
  Form12& self = const_cast<Form12&>(*this);
  QStringList entries;
  for (int i = 1; i <= FinDecFileRecord::ItemCount; ++i) {
    const FinDecItem& it = FinDecFileRecord::Item(i);
    if (it.kind != FinDecItemKind::Text && it.kind != FinDecItemKind::Amount) continue;
    if (const Control* c = self.Find(QLatin1String(it.box))) entries << c->Text();
  }
  entries << QString::number(self.C(QStringLiteral("X23a")).Value())
          << QString::number(self.C(QStringLiteral("X23b")).Value());
  return entries;
}

// ---------------------------------------------------------------------------
// Editing rules

// Typed double quotes become apostrophes before the box sees them.
void Form12::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 34) keyAscii = 39;
}

// ---------------------------------------------------------------------------
// Wheel scrolling and closing

void Form12::Form_Activate() { HookMouseWheel(this); }

void Form12::Form_Deactivate() { UnhookMouseWheel(this); }

// The declaration never closes: it holds its boxes until the program ends.
void Form12::Form_Unload(int& cancel) {
  // First, before the question: a window kept open stays unhooked until it
  // is activated again.
  UnhookMouseWheel(this);
  cancel = 1;
  if (Quitting == 1) return;
  ConfirmAndQuit();
}

// A mouse move made from a wheel turn carries its direction: one line up for
// a forward turn, one line down for a backward one.
void Form12::Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
  const int16_t d = TakeWheelDirection(this);
  if (d == 1) Forms::Get<MDIForm1>().ClientVScroll(0);
  else if (d == -1) Forms::Get<MDIForm1>().ClientVScroll(1);
}

void Form12::Quit_Click() { ConfirmAndQuit(); }

// ---------------------------------------------------------------------------
// Preview and printer

void Form12::PreviewFinDec_Click() {
  MDIForm1& main = Forms::Get<MDIForm1>();
  // A declaration with a slip is not printed: the slip is named.
  if (main.RefuseUnreadFinDec() || !main.AssignFDVars()) return;
  PreviewKind = QStringLiteral("FD");
  main.CalculateFinDec();
  HideMainWindowScreens(true);
  PreviewDocument(
      QStringLiteral("FD"),
      [](VSPrinter& vs) {
        int first = 1;
        int last = 6;
        if (PrintFinDec) PrintFinDec(vs, first, last);
      },
      std::nullopt, DocumentName());
}

bool Form12::NamedByItsFile() { return !openedName_.isEmpty() && openedClaimant_ == ClaimantIsDeclarant(); }

QString Form12::DocumentName() {
  if (!NamedByItsFile())
    return FormVS::DocumentNameOf(QStringLiteral("FD")) +
           (ClaimantIsDeclarant() ? QStringLiteral(" - Claimant") : QStringLiteral(" - Other Party"));
  // The proposal puts the case's name first: a file already named by the
  // case ("Smith v. Jones.FIN", as an earlier edition proposed) does not
  // name it twice.
  const QString caseName = FileNamePart(CaseName());
  QString name = FileNamePart(openedName_);
  if (!caseName.isEmpty()) {
    const QString head = caseName + QStringLiteral(" - ");
    if (name.compare(caseName, Qt::CaseInsensitive) == 0) name.clear();
    else if (name.startsWith(head, Qt::CaseInsensitive)) name = name.mid(head.size()).trimmed();
  }
  return name.isEmpty() ? FormVS::DocumentNameOf(QStringLiteral("FD")) : name;
}

QString Form12::OwnFileName() {
  const QString ext = QLatin1Char('.') + kExtension;
  if (NamedByItsFile()) return ProposedFileName(QString(), openedName_, ext);
  return ProposedFileName(CaseName(), DocumentName(), ext);
}

std::optional<bool> Form12::ClaimantDeclaresByName(const QString& path) {
  const QString name = QFileInfo(path).completeBaseName().trimmed();
  // The party's name ends the file's name, after a dash or alone.
  auto endsWithParty = [&](QLatin1String party) {
    if (!name.endsWith(party, Qt::CaseInsensitive)) return false;
    const QStringView before = QStringView(name).chopped(party.size()).trimmed();
    return before.isEmpty() || before.endsWith(QLatin1Char('-'));
  };
  // A name that names the other party too ("Smith - Claimant v Jones -
  // Other Party") says whose case it is, not whose declaration.
  static const QRegularExpression claimant(QStringLiteral("\\bclaimant\\b"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression otherParty(QStringLiteral("\\bother\\s+party\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
  if (endsWithParty(QLatin1String("Claimant")) && !name.contains(otherParty)) return true;
  if (endsWithParty(QLatin1String("Other Party")) && !name.contains(claimant)) return false;
  return std::nullopt;
}

void Form12::ShowDeclarant(bool claimant) {
  // As ClaimantIsDeclarant reads the options with the hidden pair.
  const bool petitioner = C(QStringLiteral("FDPetit")).Value() != 0;
  C(QLatin1String(claimant == petitioner ? "FDMother" : "FDFather")).SetValue(1);
}

void Form12::NoteOwnFile(const QString& path, bool saved) {
  if (ClaimantDeclaresByName(path)) openedName_.clear();
  else if (!saved || !openedName_.isEmpty()) openedName_ = QFileInfo(path).completeBaseName();
  openedClaimant_ = ClaimantIsDeclarant();
}

void Form12::PrinterSetup_Click() { ChoosePrinterSetup(this); }

// The hidden choice of petitioner or respondent recalculates the declaration.
void Form12::FDPetit_Click() {
  MDIForm1& main = Forms::Get<MDIForm1>();
  if (main.RefuseUnreadFinDec() || !main.AssignFDVars()) return;
  main.CalculateFinDec();
}

void Form12::FDRespond_Click() { FDPetit_Click(); }

// ---------------------------------------------------------------------------
// Sheet size and font

void Form12::RecordFitting(double scaleX, double scaleMin, double screenWidthPx) {
  fitScaleX_ = scaleX;
  fitScaleMin_ = scaleMin;
  fitScreenWidthPx_ = screenWidthPx;
}

double Form12::ReductionFactor() const {
  double f = (fitScaleX_ == 1 || fitScaleX_ == 0.8 || fitScaleX_ == 1.024) ? 0.78 : 0.75;
  if (fitScreenWidthPx_ < 800) f = 0.86;
  return f;
}

void Form12::ZoomIn_Click() {
  if (FDSheetSize != QLatin1String("Large")) return;
  FDSheetSize = QStringLiteral("Small");
  ReduceSheetFD();
}

void Form12::ZoomOut_Click() {
  if (FDSheetSize != QLatin1String("Small")) return;
  FDSheetSize = QStringLiteral("Large");
  FullSizeSheetFD();
}

void Form12::ReduceSheetFD() {
  FDZoom = ReductionFactor();
  Rescale(FDZoom, true);
}

// Undoes the reduction that is in force: the factor the reduce applied.
void Form12::FullSizeSheetFD() {
  const double reducedBy = FDZoom > 0 && FDZoom < 1 ? FDZoom : ReductionFactor();
  FDZoom = 1 / reducedBy;
  Rescale(FDZoom, false);
}

void Form12::Rescale(double zoom, bool reduced) {
  Hide();
  const double fontSize = reduced ? FDPrintFont.size * fitScaleMin_ * zoom * 0.98 : FDPrintFont.size * fitScaleMin_;
  for (const auto& cp : Controls()) {
    Control& c = *cp;
    if (zoom <= 1 && c.Has(Prop::Font)) c.SetFontSize(fontSize);
    if (c.Has(Prop::Position)) {
      c.SetLeft(static_cast<float>(c.Left() * zoom));
      c.SetTop(static_cast<float>(c.Top() * zoom));
      c.SetHeight(static_cast<float>(c.Height() * zoom));
      c.SetWidth(static_cast<float>(c.Width() * zoom));
    }
    if (zoom > 1 && c.Has(Prop::Font)) c.SetFontSize(fontSize);
  }
  // Of the drawn lines only the caption block's two rules follow the sheet.
  for (const char* n : {"Line2", "Line3"})
    if (Control* l = Find(QLatin1String(n)))
      l->SetLine(static_cast<float>(l->X1() * zoom), static_cast<float>(l->Y1() * zoom),
                 static_cast<float>(l->X2() * zoom), static_cast<float>(l->Y2() * zoom));
  Show();
  SetTop(0);
}

void Form12::ApplyFDFont() {
  const bool reduced = FDSheetSize == QLatin1String("Small");
  const double size = reduced ? FDPrintFont.size * fitScaleMin_ * FDZoom * 0.98 : FDPrintFont.size * fitScaleMin_;
  for (const auto& cp : Controls()) {
    Control& c = *cp;
    if (!c.Has(Prop::Font)) continue;
    // A font already in place is left alone: setting it again costs a relayout.
    if (c.Font().name != FDPrintFont.name) c.SetFontName(FDPrintFont.name);
    if (c.Font().size != size) c.SetFontSize(size);
  }
}

void Form12::ChangeFont_Click() {
  QFont initial(FDPrintFont.name);
  initial.setPointSizeF(FDPrintFont.size);
  const std::optional<QFont> chosen = ShowFontDialog(this, initial);
  if (!chosen) return;
  // Printer fonts of 9 to 10 points only: a size outside comes back to the
  // nearer limit.
  const double size = std::clamp(chosen->pointSizeF(), 9.0, 10.0);
  const QString name = chosen->family();
  Printer().Font.name = name;
  FDPrintFont.name = name;
  FDPrintFont.size = size;
  Printer().Font.size = size;
  if (size == 10) {
    FDPrintFont.size = FDBaseFontSize;
    FDPrintFontSize = 10;
  } else if (size == 9) {
    FDPrintFont.size = 9;
    FDPrintFontSize = 9;
  } else {
    FDPrintFont.size = FDBaseFontSize;
  }
  ApplyFDFont();
}

// ---------------------------------------------------------------------------
// The declaration file

void Form12::SaveFinDec_Click() {
  const std::optional<QString> path = ShowSaveDialog(this, fileDialogOptions(true));
  if (path && !path->isEmpty()) SaveFinDec(*path);
}

void Form12::OpenFinDec_Click() {
  // Unsaved entries are asked about before a file is chosen: on No nothing
  // is asked further and nothing changes.
  if (!DocumentsMayGo(Leaving::OpenDeclaration)) return;
  const std::optional<QString> path = ShowOpenDialog(this, fileDialogOptions(false));
  if (path && !path->isEmpty()) OpenFinDec(*path);
}

bool Form12::SaveFinDec(const QString& path) {
  FinDecFileData d;
  for (int i = 1; i <= FinDecFileRecord::ItemCount; ++i) {
    const FinDecItem& it = FinDecFileRecord::Item(i);
    if (it.kind != FinDecItemKind::Text && it.kind != FinDecItemKind::Amount && it.kind != FinDecItemKind::Total)
      continue;
    if (const Control* c = Find(QLatin1String(it.box))) d.texts[size_t(i - 1)] = c->Text();
  }
  d.x23a = C(QStringLiteral("X23a")).Value();
  d.x23b = C(QStringLiteral("X23b")).Value();
  d.fontSize = FDPrintFont.size;
  d.fontName = FDPrintFont.name;
  d.printSize = FDPrintFontSize;
  // The file is its declarant's whatever its name.
  d.claimantDeclares = ClaimantIsDeclarant();
  // A box holding what the file's reader refuses (an amount beyond any amount) would
  // make a file that never opens again: it is named, and nothing is written.
  const QByteArray bytes = WriteFinDecFile(d);
  // Nor one larger than the reader opens: the longest text is named.
  const QString tooLarge = RecordTooLargeToOpen(
      bytes.size(), MaxFinDecFileBytes,
      [&] {
        std::vector<BoxText> texts;
        for (int i = 1; i <= FinDecFileRecord::ItemCount; ++i)
          texts.push_back({BoxCalled(*this, i), d.texts[size_t(i - 1)]});
        return texts;
      },
      QStringLiteral("Financial Declaration File"));
  if (!tooLarge.isEmpty()) {
    TellFailure(QStringLiteral("The Financial Declaration Was Not Saved: ") + tooLarge +
                QStringLiteral(". Please Shorten It And Save Again. Any Earlier File Of That Name Is Unchanged."));
    return false;
  }
  if (const FinDecReadResult check = ReadFinDecFile(bytes); !check.ok()) {
    TellFailure(QStringLiteral("The Financial Declaration Was Not Saved: ") +
                FinDecReadProblem(check, [this](int item) { return BoxCalled(*this, item); }) +
                QStringLiteral(". Please Correct It And Save Again. Any Earlier File Of That Name Is Unchanged."));
    return false;
  }
  // Letters the file cannot keep are named before anything is written.
  std::vector<LettersLost> lost;
  for (int i = 1; i <= FinDecFileRecord::ItemCount; ++i) {
    const FinDecItem& it = FinDecFileRecord::Item(i);
    if (it.kind != FinDecItemKind::Text) continue;
    const QString& text = d.texts[size_t(i - 1)];
    const QString letters = CharactersOutsideWindows1252(text);
    if (!letters.isEmpty()) lost.push_back({BoxCalled(*this, i), text, letters});
  }
  if (!SaveLosingLetters(QStringLiteral("Financial Declaration"), lost)) return false;
  // A file changed since it was opened or saved here is replaced only if the
  // user says so.
  FileDialogOptions another = fileDialogOptions(true);
  another.initialFolder = QFileInfo(path).absolutePath();
  another.fileName = QFileInfo(path).completeBaseName();
  const UserSave saved = SaveAskingUser(this, path, bytes, QStringLiteral("Financial Declaration"), another, MaxFinDecFileBytes);
  if (saved.saved) {
    MarkEntriesKept();
    // A declaration named by its file is named by the file it now is; one
    // saved under a name that tells a party, by its declarant, whom the
    // file now keeps.
    NoteOwnFile(saved.path, true);
    return true;
  }
  if (saved.problem.isEmpty()) return false;  // the user chose to save nothing
  TellFailure(SaveFailedText(QStringLiteral("Financial Declaration"), saved));
  return false;
}

QString Form12::PutCurrentMaintenanceAsCourtReads(Control** held) {
  const MaintenanceLineBoxes columns[] = {{&C(QStringLiteral("d31pCurrent")), &C(QStringLiteral("f32pCurrent"))},
                                          {&C(QStringLiteral("d31rCurrent")), &C(QStringLiteral("f32rCurrent"))}};
  return ::PutCurrentMaintenanceAsCourtReads(columns, held);
}

bool Form12::OpenFinDec(const QString& path) {
  // Stopped for want of memory before the declaration changes, the Open
  // leaves it as it was.
  const StopTold told(kOpenStoppedBeforeAnyChange);
  // A save of this file that was stopped part-way kept a copy of the file as
  // it was: the user is told where, whatever the file holds now.
  KeptCopies kept;
  const QString keptCopy = UnfinishedSaveNotice(path, &kept, MaxFinDecFileBytes);
  const QString afterward = keptCopy.isEmpty() ? QString() : QLatin1Char(' ') + keptCopy;
  const FinDecReadResult read = ReadFinDecFileAt(path);
  if (read.error == FinDecFileError::CannotOpen) {
    TellFailure(QStringLiteral("The File ") + Shown(path) + QStringLiteral(" Could Not Be Opened: ") + read.unreadable +
                QStringLiteral(". The Financial Declaration On The Screen Has Not Been Changed.") + afterward);
    return false;
  }
  if (!read.ok()) {
    // What the reader found is said first; a copy a stopped save kept is
    // named as the remedy or as older (RefusedOpenNotice).
    TellFailure(QStringLiteral("The File ") + Shown(path) + QStringLiteral(" Was Not Opened: ") +
                FinDecReadProblem(read, [this](int item) { return BoxCalled(*this, item); }) + QLatin1Char('.') +
                RefusedOpenNotice(kept, keptCopy,
                                  QStringLiteral(" The Financial Declaration On The Screen Has Not Been Changed."),
                                  [](const QString& copy) { return ReadFinDecFileAt(copy).ok(); }));
    return false;
  }
  // A file the reader takes that a stopped save left other than its last
  // whole save wrote is told at every open, not only at the first.
  const QString notAsSaved = keptCopy.isEmpty() ? NotAsLastSavedNotice(kept, [](const QString& copy) {
    return ReadFinDecFileAt(copy).ok();
  })
                                                : QString();
  if (!keptCopy.isEmpty() || !notAsSaved.isEmpty())
    TellFailure(QStringLiteral("The File ") + Shown(path) + QStringLiteral(":") + afterward + notAsSaved);
  const FinDecFileData& d = read.data;

  // The case on the screen is captured, to be put back should the Open be
  // stopped for want of memory part-way, and the room that takes is held;
  // the room for the declaration in the file is made sure of, since the
  // window's text boxes end the program rather than stop when memory runs
  // out. Where there is not that much, the Open stops here with nothing
  // changed.
  const CaseState earlier = CaseState::Capture();
  HeldRoom putBackRoom(RoomForText(earlier.TextLength()));
  long long characters = 0;
  for (const QString& text : d.texts) characters += text.size();
  EnsureRoom(kRoomBeyondTexts + RoomForText(characters));
  // Cleared, the declaration keeps the font it had before the Open.
  CaseBackIfStopped backIfStopped(earlier, putBackRoom, kOpenStopWords,
                                  [this, font = FDPrintFont, printSize = FDPrintFontSize] {
                                    FDPrintFont = font;
                                    FDPrintFontSize = printSize;
                                    ClearEntries();
                                    ApplyFDFont();
                                    return true;
                                  });

  FDPrintFont.size = d.fontSize;
  FDPrintFont.name = d.fontName;
  // Records without a print size: a screen font below 9.4 points prints at 9.
  FDPrintFontSize = d.printSize.value_or(FDPrintFont.size < 9.4 ? 9.0 : 10.0);
  memory_seams::Reached(memory_seams::Step::OpenDeclaration, 0);
  {
    const HandlerSuspension hold(*this);
    for (int i = 1; i <= FinDecFileRecord::ItemCount; ++i) {
      const FinDecItem& it = FinDecFileRecord::Item(i);
      // A box the file does not reach is emptied.
      if (it.kind == FinDecItemKind::Text || it.kind == FinDecItemKind::Amount || it.kind == FinDecItemKind::Total)
        if (Control* c = Find(QLatin1String(it.box))) c->SetText(d.texts[size_t(i - 1)]);
      memory_seams::Reached(memory_seams::Step::OpenDeclaration, i);
    }
    C(QStringLiteral("X23a")).SetValue(d.x23a);
    C(QStringLiteral("X23b")).SetValue(d.x23b);
  }
  // The steps after the items (the seam's index past the last item).
  const int after = FinDecFileRecord::ItemCount;
  memory_seams::Reached(memory_seams::Step::OpenDeclaration, after + 1);
  if (FDSheetSize == QLatin1String("Small")) {
    FDSheetSize = QStringLiteral("Large");
    FullSizeSheetFD();
  }
  ApplyFDFont();
  // The current maintenance as the court reads it, whatever the file's
  // edition wrote (one that cannot be put so is named when it is read).
  PutCurrentMaintenanceAsCourtReads();
  // The declarant options show whose declaration it is, as the file keeps
  // it, whatever its name; a file of an earlier edition keeps no declarant,
  // and its name tells it as the save proposed it. The names proposed, Get
  // Data and Estimate Taxes follow the options. A file whose name tells no
  // party of an earlier edition leaves the options as they were; the names
  // proposed for one whose name tells no party are the file's own, never a
  // party's that could be the other's declaration.
  if (const std::optional<bool> claimant = d.claimantDeclares ? d.claimantDeclares : ClaimantDeclaresByName(path))
    ShowDeclarant(*claimant);
  NoteOwnFile(path, false);
  memory_seams::Reached(memory_seams::Step::OpenDeclaration, after + 2);
  MarkEntriesKept();
  NoteFileOnScreen(path);
  memory_seams::Reached(memory_seams::Step::OpenDeclaration, after + 3);
  backIfStopped.Done();
  return true;
}
