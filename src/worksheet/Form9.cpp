#include "worksheet/SelfSupportPrompt.h"
#include "worksheet/Form9.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/CurrentMaintenanceLines.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "reports/Synopsis.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/MouseScroll.h"
#include "shell/MsgBox.h"
#include "shell/NumberBoxes.h"
#include "shell/SettingNames.h"
#include "support/WorksheetVars.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9Design.h"
#include "worksheet/WorksheetGlobals.h"

namespace {


// A line of the reduced-sheet measurement when the other-factors box is
// nearly empty, so that the width ratio is always taken on a long text.
const char* const kSampleSentence =
    "Now is the time for all good men to come to the aid of their country. The quick red fox jumped over the lazy "
    "brown dog. Very good fox. Bad doggy!";

constexpr Form9::BoxRef kCaretBoxes[] = {
    {"a1f", 0}, {"a1f", 1}, {"a1m", 0}, {"a1m", 1}, {"b1f", -1}, {"b1m", -1}, {"c1f", -1}, {"c1m", -1},
    {"d1fPM", -1}, {"d1mPM", -1}, {"d1fCM", -1}, {"d1mCM", -1}, {"e1fPT", -1}, {"e1mPT", -1}, {"e1fLT", -1},
    {"e1mLT", -1}, {"e1fRet", -1}, {"e1mRet", -1}, {"e1fTF", -1}, {"e1mTF", -1}, {"e1fSS", -1}, {"e1mSS", -1},
    {"g1f", -1}, {"g1m", -1}, {"a2f", -1}, {"a2m", -1}, {"b2f", -1}, {"b2m", -1}, {"c2f", -1}, {"c2m", -1},
    {"d2f", -1}, {"d2m", -1}, {"e2f", -1}, {"e2m", -1}, {"i2f", -1}, {"i2m", -1}, {"f2fPM", -1}, {"f2mPM", -1},
    {"f2fCM", -1}, {"f2mCM", -1}, {"g2f", -1}, {"g2m", -1}, {"a8f", -1}, {"a8m", -1}, {"b8f", -1}, {"b8m", -1},
    {"a9f", -1}, {"a9m", -1}, {"b9f", -1}, {"b9m", -1}, {"c9f", -1}, {"c9m", -1}, {"d9f", -1}, {"d9m", -1},
    {"e9f", -1}, {"e9m", -1}, {"f9f", -1}, {"f9m", -1}, {"c14f", -1}, {"c14m", -1},
    {"a16f", -1}, {"b16f", -1}, {"c16f", -1}, {"d16f", -1}, {"e16f", -1}, {"f16f", -1}, {"g16f", -1},
    {"h16f", -1}, {"i16f", -1}, {"j16f", -1}, {"k16f", -1},
    {"a16m", -1}, {"b16m", -1}, {"c16m", -1}, {"d16m", -1}, {"e16m", -1}, {"f16m", -1}, {"g16m", -1},
    {"h16m", -1}, {"i16m", -1}, {"j16m", -1}, {"k16m", -1},
    {"a17f", -1}, {"b17f", -1}, {"c17f", -1}, {"d17f", -1}, {"e17f", -1},
    {"a17m", -1}, {"b17m", -1}, {"c17m", -1}, {"d17m", -1}, {"e17m", -1},
    {"a18f", -1}, {"a18m", -1}, {"b18f", -1}, {"b18m", -1}, {"d18f", -1}, {"d18m", -1}, {"e18f", -1},
    {"e18m", -1}, {"f18f", -1}, {"f18m", -1}, {"a18f2", -1}, {"a18m2", -1}, {"b18f2", -1}, {"b18m2", -1},
    {"c18f2", -1}, {"c18m2", -1}, {"d18f2", -1}, {"d18m2", -1}, {"e18f2", -1}, {"e18m2", -1}, {"f18f2", -1},
    {"a19f", -1}, {"a19m", -1}, {"a19f2", -1}, {"a19m2", -1}, {"a20f", -1}, {"a20m", -1}, {"a20f2", -1},
    {"a20m2", -1}, {"a20f3", -1}, {"a20m3", -1}, {"a20f4", -1}, {"a20m4", -1},
};

// No text of the sheet is kept within its printed width: every paper
// prints a text whole, in its cell or, when the cell cannot hold it at the
// smallest print size, on the attachment its cell points to (the
// worksheets, the split attachment, the synopses, the order summary). A
// case number, a county, a description or a name is kept as typed however
// long: stopped at its cell's width with only a beep, it would be filed
// cut.

void setChecked(Form& f, const char* item, bool on) {
  if (Control* c = f.Find(QLatin1String(item))) c->SetChecked(on);
}

}  // namespace

std::span<const Form9::BoxRef> Form9::CaretBoxes() { return kCaretBoxes; }

Form9::Form9()
    : Form(QStringLiteral("Form9"), QStringLiteral("Worksheet"), Form9DesignWidth() + 300, Form9DesignHeight(),
           Form9Design()) {
  KeyPreview = true;
  HostedInMainWindow = true;
  // The other factors box always shows its vertical scroll bar, so its lines
  // wrap at the same width whatever their number.
  if (auto* of = qobject_cast<QPlainTextEdit*>(C(QStringLiteral("OFText")).widget()))
    of->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  maintenanceLines_ = {MaintenanceLineBoxes{&C(QStringLiteral("d1fCM")), &C(QStringLiteral("f2fCM"))},
                       MaintenanceLineBoxes{&C(QStringLiteral("d1mCM")), &C(QStringLiteral("f2mCM"))}};
  BindHandlers();
}

// Loading the worksheet loads the main window that hosts it.
void Form9::Form_Load() { Forms::Get<MDIForm1>(); }

// ---------------------------------------------------------------------------
// Whether the sheet is current

QStringList Form9::CalculationState() const {
  QStringList state;
  auto* self = const_cast<Form9*>(this);
  for (const auto& c : Controls()) {
    switch (c->kind()) {
      case CtlKind::TextBox:
        state << c->Text();
        break;
      case CtlKind::Option:
      case CtlKind::Check:
        state << QString::number(c->Value());
        break;
      default:
        break;
    }
  }
  for (const char* item : {"Dont", "Curve", "Linear"})
    if (Control* c = self->Find(QLatin1String(item))) state << QString::number(c->Checked());
  // The express window's switches that the calculation reads.
  Form1& express = Forms::Get<Form1>();
  for (const char* item : {"OldTable", "Dont", "Curve", "Linear"})
    if (Control* c = express.Find(QLatin1String(item))) state << QString::number(c->Checked());
  state << SelfSupportReserve;
  return state;
}

std::span<Control* const> Form9::FieldBoxes() const {
  if (fieldBoxes_.empty()) {
    auto* self = const_cast<Form9*>(this);
    for (const WorksheetFieldInfo& f : WorksheetFields()) fieldBoxes_.push_back(&self->C(QLatin1String(f.name), f.index));
  }
  return fieldBoxes_;
}

bool Form9::BlankSheet() const {
  auto* self = const_cast<Form9*>(this);
  const std::span<Control* const> boxes = FieldBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) {
    // The lines no longer used keep their words out of sight: no entry.
    if (WorksheetFields()[i].rule == WSReadRule::None || !boxes[i]->Visible()) continue;
    // Any entry counts, a slip too: the calculation names it.
    if (!NumberBoxBlank(*boxes[i])) return false;
  }
  for (int k = 0; k < 5; ++k)
    if (!self->C(QStringLiteral("Age"), k).Text().trimmed().isEmpty() ||
        !self->C(QStringLiteral("ChildText"), k).Text().trimmed().isEmpty())
      return false;
  return true;
}

bool Form9::IsCalculated() const { return BlankSheet() || CalculationState() == calculated_; }

void Form9::MarkCalculated() { calculated_ = CalculationState(); }

void Form9::ApplyPrintFont() {
  for (const auto& cp : Controls()) {
    Control& c = *cp;
    if (!c.Has(Prop::Font)) continue;
    c.SetFontName(WSPrintFont.name);
    c.SetFontSize(WSPrintFont.size * ScaleMin);
  }
  if (Control* title = Find(QStringLiteral("t"), 24)) title->SetFontSize(14 * ScaleMin);
  if (Control* ruler = Find(QStringLiteral("Picture1"))) ruler->SetFontSize(WSPrintFont.size);
}

void Form9::ShowCountedFigure(Control& box) {
  const auto* edit = qobject_cast<const QLineEdit*>(box.widget());
  if (!edit || !edit->isModified() || box.Locked()) return;
  const std::span<Control* const> boxes = FieldBoxes();
  const auto at = std::find(boxes.begin(), boxes.end(), &box);
  if (at == boxes.end()) return;
  const WSReadRule rule = WorksheetFields()[static_cast<size_t>(at - boxes.begin())].rule;
  if (const std::optional<QString> shown = CountedBoxText(box.Text(), ReadNumberBox(box), rule)) box.SetText(*shown);
}

QString Form9::PutCurrentMaintenanceAsCourtReads(Control** held) {
  return ::PutCurrentMaintenanceAsCourtReads(maintenanceLines_, held);
}

bool Form9::CalculateForPrinting(bool* recalculated) {
  if (recalculated) *recalculated = false;
  if (IsCalculated()) return true;
  MDIForm1& main = Forms::Get<MDIForm1>();
  main.AssignWSVars();
  main.CalculateWS();
  if (recalculated) *recalculated = true;
  return main.CalcFlag != 1;
}

void Form9::BindHandlers() {
  auto click = [this](const char* name, void (Form9::*handler)()) {
    C(QLatin1String(name)).Click = [this, handler] { (this->*handler)(); };
  };
  click("ButtonPlus1", &Form9::ButtonPlus1_Click);
  click("Dont", &Form9::Dont_Click);
  click("Curve", &Form9::Curve_Click);
  click("Linear", &Form9::Linear_Click);
  click("Subsistence", &Form9::Subsistence_Click);
  click("Quit", &Form9::Quit_Click);
  click("ZoomIn", &Form9::ZoomIn_Click);
  click("ZoomOut", &Form9::ZoomOut_Click);
  click("ChangeFont", &Form9::ChangeFont_Click);
  click("SaveWorksheet", &Form9::SaveWorksheet_Click);
  click("OpenWorksheet", &Form9::OpenWorksheet_Click);
  click("PreviewPrintWS", &Form9::PreviewPrintWS_Click);
  click("PreviewCustodial", &Form9::PreviewCustodial_Click);
  click("PreviewSplit", &Form9::PreviewSplit_Click);
  click("PreviewSharedSum", &Form9::PreviewSharedSum_Click);
  click("PreviewSharedColorado", &Form9::PreviewSharedColorado_Click);
  click("PreviewSharedSquared", &Form9::PreviewSharedSquared_Click);
  click("WSInstruct2", &Form9::WSInstruct2_Click);
  click("PrintWS", &Form9::PrintWS_Click);
  click("WSInstructions", &Form9::WSInstructions_Click);

  // The caret stands after the "$" of an empty amount when an input amount
  // box takes the focus.
  for (const BoxRef& b : kCaretBoxes) {
    Control* c = Find(QLatin1String(b.name), b.index);
    if (!c) continue;
    c->GotFocus = [c] { c->PlaceCaretOnFocus(1); };
  }
  C(QStringLiteral("ProposedOther")).KeyDown = [](int&, int) {};
  // Every entry line shows the figure it counts once the user leaves it.
  for (Control* box : FieldBoxes())
    if (!box->Locked()) box->LostFocus = [this, box] { ShowCountedFigure(*box); };

  // Result boxes are written by the calculation; the Tab key passes them by.
  for (const auto& cp : Controls())
    if (cp->kind() == CtlKind::TextBox && cp->Locked() && cp->widget()) cp->widget()->setFocusPolicy(Qt::ClickFocus);
}

// ---------------------------------------------------------------------------
// Entry handling

// The data files keep texts in double quotes, so a typed double quote becomes
// an apostrophe.
void Form9::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 34) keyAscii = 39;
}

// ---------------------------------------------------------------------------
// Wheel scrolling and closing

void Form9::Form_Activate() { HookMouseWheel(this); }

void Form9::Form_Deactivate() { UnhookMouseWheel(this); }

// A mouse move made from a wheel turn carries its direction: one line up for
// a forward turn, one line down for a backward one.
void Form9::Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
  const int16_t d = TakeWheelDirection(this);
  if (d == 1) Forms::Get<MDIForm1>().ClientVScroll(0);
  else if (d == -1) Forms::Get<MDIForm1>().ClientVScroll(1);
}

// The worksheet never closes: it holds the case until the program ends.
void Form9::Form_Unload(int& cancel) {
  // First, before the question: a window kept open stays unhooked until it is
  // activated again.
  UnhookMouseWheel(this);
  cancel = 1;
  if (Quitting == 1) return;
  ConfirmAndQuit();
}

void Form9::Quit_Click() { ConfirmAndQuit(); }

// ---------------------------------------------------------------------------
// Calculation switches

void Form9::ButtonPlus1_Click() {
  const WorkedOutFigures figures;  // the lines worked out are the program's
  MDIForm1& main = Forms::Get<MDIForm1>();
  main.CalculateWS();
  const double floor = 50.0 * WSNumChildren;
  if (WSVars.a17NEWf.value_or(0) < floor) WSVars.a17NEWf = floor;
  if (WSVars.a17NEWm.value_or(0) < floor) WSVars.a17NEWm = floor;
  C(QStringLiteral("a17NEWf")).SetText(Format(WSVars.a17NEWf, QStringLiteral("$ ###,##0")));
  C(QStringLiteral("a17NEWm")).SetText(Format(WSVars.a17NEWm, QStringLiteral("$ ###,##0")));
  // The floor is part of this calculation: printing keeps it.
  if (main.CalcFlag == 0) MarkCalculated();
}

// The extrapolation choice is one switch on three windows: each item is set
// on the worksheet, the results window and the express window in turn. The
// results window takes it only while it is loaded: a request sets its items
// from the express window's when it opens it, so the switch loads no
// results window of its own.
void Form9::SetExtrapolation(const char* chosen) {
  ExtrapolateFlag = qstrcmp(chosen, "Dont") == 0 ? 0 : 1;
  Form& express = Forms::Get<Form1>();
  for (const char* item : {"Dont", "Curve", "Linear"}) {
    const bool on = qstrcmp(item, chosen) == 0;
    setChecked(*this, item, on);
    if (Forms::Loaded<Form5>()) setChecked(Forms::Get<Form5>(), item, on);
    setChecked(express, item, on);
  }
  // The choice is the user's, and the case file keeps it; the lines worked
  // out again are the program's.
  const WorkedOutFigures figures;
  Forms::Get<MDIForm1>().CalculateWS();
}

void Form9::Dont_Click() { SetExtrapolation("Dont"); }
void Form9::Curve_Click() { SetExtrapolation("Curve"); }
void Form9::Linear_Click() { SetExtrapolation("Linear"); }

void Form9::Subsistence_Click() { PromptSelfSupportReserve(*this, "Subsistence"); }

// ---------------------------------------------------------------------------
// Sheet size and print font

double Form9::ReductionFactor() {
  double f = (ScaleX == 1 || ScaleX == 0.8 || ScaleX == 1.024) ? 0.78 : 0.75;
  if (ScreenWidthPx < 800) f = 0.86;
  return f;
}

void Form9::RewrapOFText() {
  Control& of = C(QStringLiteral("OFText"));
  const float w = of.Width();
  of.SetWidth(w + 15);
  of.SetWidth(w);
}

void Form9::ZoomIn_Click() {
  if (WorksheetSheetSize != QLatin1String("Large")) return;
  WorksheetSheetSize = QStringLiteral("Small");
  LayoutReducedSheet();
}

void Form9::ZoomOut_Click() {
  if (WorksheetSheetSize != QLatin1String("Small")) return;
  WorksheetSheetSize = QStringLiteral("Large");
  WSZoomOutOK();
}

void Form9::LayoutReducedSheet() {
  Hide();
  Control& of = C(QStringLiteral("OFText"));
  Control& ruler = C(QStringLiteral("Picture2"));
  OrigTextBoxWidth = of.Width();
  ruler.SetFontSize(of.Font().size);
  ruler.SetFontName(of.Font().name);
  QString sample = of.Text();
  if (ruler.canvas()->TextWidth(sample) < of.Width() - 340) sample = QString::fromLatin1(kSampleSentence);
  const double before = ruler.canvas()->TextWidth(sample);

  WorksheetZoom = ReductionFactor();
  const double zoom = WorksheetZoom;
  for (const auto& cp : Controls()) {
    Control& c = *cp;
    if (c.Has(Prop::Font)) c.SetFontSize(WSPrintFont.size * ScaleMin * zoom * 0.98);
    if (!c.Has(Prop::Position)) continue;
    c.SetLeft(static_cast<float>(c.Left() * zoom));
    c.SetTop(static_cast<float>(c.Top() * zoom));
    c.SetHeight(static_cast<float>(c.Height() * zoom));
    c.SetWidth(static_cast<float>(c.Width() * zoom));
  }
  C(QStringLiteral("t"), 24).SetFontSize(14 * ScaleMin * zoom);
  for (int i = 0; i <= 130; ++i)
    if (Control* l = Find(QStringLiteral("L"), i))
      l->SetLine(static_cast<float>(l->X1() * zoom), static_cast<float>(l->Y1() * zoom),
                 static_cast<float>(l->X2() * zoom), static_cast<float>(l->Y2() * zoom));

  // The box's text shrinks with its font, so it keeps its line breaks.
  ruler.SetFontSize(of.Font().size);
  ruler.SetFontName(of.Font().name);
  const double after = ruler.canvas()->TextWidth(sample);
  of.SetWidth(static_cast<float>(340 + (OrigTextBoxWidth - 340) * after / before));
  RewrapOFText();
  Show();
  SetTop(0);
}

void Form9::WSZoomOutOK() {
  Hide();
  WorksheetZoom = 1 / ReductionFactor();
  const double zoom = WorksheetZoom;
  for (const auto& cp : Controls()) {
    Control& c = *cp;
    if (c.Has(Prop::Position)) {
      c.SetLeft(static_cast<float>(c.Left() * zoom));
      c.SetTop(static_cast<float>(c.Top() * zoom));
      c.SetHeight(static_cast<float>(c.Height() * zoom));
      c.SetWidth(static_cast<float>(c.Width() * zoom));
    }
    if (c.Has(Prop::Font)) c.SetFontSize(WSPrintFont.size * ScaleMin);
  }
  C(QStringLiteral("t"), 24).SetFontSize(14 * ScaleMin);
  for (int i = 0; i <= 130; ++i)
    if (Control* l = Find(QStringLiteral("L"), i))
      l->SetLine(static_cast<float>(l->X1() * zoom), static_cast<float>(l->Y1() * zoom),
                 static_cast<float>(l->X2() * zoom), static_cast<float>(l->Y2() * zoom));
  C(QStringLiteral("OFText")).SetWidth(OrigTextBoxWidth);
  RewrapOFText();
  Show();
  SetTop(0);
}

void Form9::ChangeFont_Click() {
  QFont initial(WSPrintFont.name);
  initial.setPointSizeF(WSPrintFont.size);
  const std::optional<QFont> chosen = ShowFontDialog(this, initial);
  if (!chosen) return;
  // Printer fonts of 9 or 10 points only: a size outside comes back to the
  // nearer limit.
  const double size = std::clamp(chosen->pointSizeF(), 9.0, 10.0);
  const QString name = chosen->family();
  Printer().Font.name = name;
  WSPrintFont.name = name;
  WSPrintFont.size = size;
  Printer().Font.size = size;
  if (size == 10) {
    WSPrintFont.size = WSBaseFontSize;
    WSPrintFontSize = 10;
  } else if (size == 9) {
    WSPrintFont.size = 9;
    WSPrintFontSize = 9;
  } else {
    WSPrintFont.size = WSBaseFontSize;
  }
  if (WorksheetSheetSize == QLatin1String("Small")) {
    WorksheetSheetSize = QStringLiteral("Large");
    WSZoomOutOK();
  }
  for (const auto& cp : Controls()) {
    Control& c = *cp;
    if (!c.Has(Prop::Font)) continue;
    c.SetFontName(WSPrintFont.name);
    c.SetFontItalic(false);
    c.SetFontSize(WSPrintFont.size * ScaleMin);
  }
  C(QStringLiteral("t"), 24).SetFontSize(14 * ScaleMin);
  RewrapOFText();
}

// ---------------------------------------------------------------------------
// Commands of the subsystems that are still to come.

// The worksheet synopses, one per custody method.
void Form9::PreviewCustodial_Click() { PreviewSynopsis(QStringLiteral("Custodial")); }
void Form9::PreviewSplit_Click() { PreviewSynopsis(QStringLiteral("Arvey")); }
void Form9::PreviewSharedSum_Click() { PreviewSynopsis(QStringLiteral("SharedSum")); }
void Form9::PreviewSharedColorado_Click() { PreviewSynopsis(QStringLiteral("SharedColorado")); }
void Form9::PreviewSharedSquared_Click() { PreviewSynopsis(QStringLiteral("SharedSquared")); }
