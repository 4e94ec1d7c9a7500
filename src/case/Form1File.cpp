// The case file commands of the express window, and the binding of the case
// file record to the windows that hold the case.
//
// Saving gathers the whole record before anything is written and replaces
// the chosen file only once the new record is complete on disk. Opening reads
// and checks the whole record before anything is touched, then fills the
// windows with their reactions held back: the layouts those reactions stand
// for are made at the record's positions without the entry checks, so a
// stored case comes back as it was saved, and a file that is not a sound case
// file leaves the case on the screen as it was.
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "calculators/Form16.h"
#include "case/CaseFileAnsi.h"
#include "case/CaseFileCodec.h"
#include "case/CaseFileRecord.h"
#include "case/CaseState.h"
#include "case/ExpressGlobals.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "findec/Form12.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "mainwindow/MDIForm1.h"
#include "platform/CommandApplication.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/MemorySeams.h"
#include "platform/Numeric.h"
#include "platform/SafeFile.h"
#include "platform/Settings.h"
#include "shell/DataFolder.h"
#include "shell/Helpers.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/SaveFile.h"
#include "shell/SettingNames.h"
#include "shell/UnsavedDocuments.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

const QString kFilter = QStringLiteral("Paxwold 2020 Data and WorkSheet|*.ZPK");
const QString kExtension = QStringLiteral("ZPK");
const QString kMessageTitle = QStringLiteral("Warning");

// The worksheet's font sizes a case file holds, in points. Its font is the
// worksheet's own (9.75 points in this edition, 8.25 in earlier ones) or the
// 9 points of the font command, never past the command's 10 or below the 6
// points no case prints under; its print size is 9 or 10, as the command
// sets it. Anything else is no size a program wrote: a file torn where it
// stands ("8.25" cut and joined to "825").
constexpr double kSmallestFontSize = 6, kLargestFontSize = 10;
constexpr double kSmallestPrintSize = 9, kLargestPrintSize = 10;

// What an Open stopped for want of memory leaves: before its first change,
// the case on the screen; after, the case it replaced put back, or the case
// cleared, or (where neither could be done) part of each.
constexpr const char* kOpenStoppedBeforeAnyChange =
    "There Was Not Enough Memory To Open The File, So It Was Not Opened: The Case On The Screen Has Not Been "
    "Changed. Close Other Programs And Try Again.";
constexpr CaseState::StopWords kOpenStopWords = {
    "There Was Not Enough Memory To Open The File, So The Open Was Stopped And The Case You Were Working On Was Put "
    "Back As It Was. Close Other Programs And Try Again.",
    "There Was Not Enough Memory To Open The File, So The Open Was Stopped, And The Case You Were Working On Could "
    "Not Be Put Back, So The Case Was Cleared: Nothing Of Either Case Is On The Screen. Close Other Programs And Try "
    "Again.",
    "There Was Not Enough Memory To Open The File, So The Open Was Stopped, And The Case On The Screen Could Be "
    "Neither Put Back Nor Cleared: It Holds Part Of Each Case. Close Other Programs, Then Use Clear Data Before You "
    "Work On It Or Save It.",
};

// The steps of an Open that its seam counts (memory_seams::Step::OpenCase):
// 0 once the case is reset, each position once it is in, then the stages
// after the positions, kOpenedPositions + 1 to + 6.
constexpr int kOpenedPositions = CaseFileRecord::FieldCount;

}  // namespace

// The windows the record was bound to and the control of each position
// (nullptr for a global, a spare or an empty one).
struct Form1::RecordControls {
  std::array<QPointer<Form>, 8> windows;
  std::array<Control*, CaseFileRecord::FieldCount> controls{};
};

Form1::RecordControls& Form1::CaseFileControls() const {
  if (!recordControls_) recordControls_ = std::make_shared<RecordControls>();
  return *recordControls_;
}

namespace {

// The windows the case file reads and writes; those not loaded yet are
// loaded, not shown. Each position's control is looked up by name only when
// a window is not the one the express window last bound the record to (a
// window loaded again is another): reading the case, which an Open does
// twice, then looks nothing up.
struct CaseFileWindows {
  Form1* f1;
  Form9* f9;
  Form12* f12;
  Form13* f13;
  Form14* f14;
  Form16* f16;
  Form26* f26;
  Form27* f27;
  Form1::RecordControls& bound;

  explicit CaseFileWindows(Form1& express)
      : f1(&express),
        f9(&Forms::Get<Form9>()),
        f12(&Forms::Get<Form12>()),
        f13(&Forms::Get<Form13>()),
        f14(&Forms::Get<Form14>()),
        f16(&Forms::Get<Form16>()),
        f26(&Forms::Get<Form26>()),
        f27(&Forms::Get<Form27>()),
        bound(express.CaseFileControls()) {
    const std::array<Form*, 8> now{f1, f9, f12, f13, f14, f16, f26, f27};
    bool same = true;
    for (size_t i = 0; i < now.size(); ++i) same = same && bound.windows[i] == now[i];
    if (same) return;
    for (size_t i = 0; i < now.size(); ++i) bound.windows[i] = now[i];
    for (const CaseField& f : CaseFileRecord::Fields()) {
      Form* form = Of(f.window);
      bound.controls[size_t(f.position - 1)] = form ? form->Find(QLatin1String(f.control), f.index) : nullptr;
    }
  }

  Form* Of(CaseFieldWindow w) const {
    switch (w) {
      case CaseFieldWindow::Form1: return f1;
      case CaseFieldWindow::Form9: return f9;
      case CaseFieldWindow::Form12: return f12;
      case CaseFieldWindow::Form13: return f13;
      case CaseFieldWindow::Form14: return f14;
      case CaseFieldWindow::Form16: return f16;
      case CaseFieldWindow::Form26: return f26;
      case CaseFieldWindow::Form27: return f27;
      case CaseFieldWindow::None:
      case CaseFieldWindow::ProgramState: break;
    }
    return nullptr;
  }

  // The control of a position; nullptr for a global, a spare or an empty one.
  Control* ControlOf(const CaseField& f) const { return bound.controls[size_t(f.position - 1)]; }
};

bool Named(const CaseField& f, const char* name) { return qstrcmp(f.control, name) == 0; }

// The items of a choice's group, in the record's order (CaseFieldKind::Choice).
QStringList ChoiceItems(const CaseField& f) { return QString::fromLatin1(f.control).split(QLatin1Char(' ')); }

// A choice kept by one control of its own: the worksheet's self-support
// reserve box, or a check box.
bool IsReserveChoice(const CaseField& f) { return Named(f, "NeedLimit"); }
bool IsOneControlChoice(const CaseField& f) { return ChoiceItems(f).size() == 1; }

// What the windows hold for a choice: the item of its group chosen (the
// option selected or the menu item checked; empty where none is), the
// reserve as its box shows it (empty where the box holds no amount: the
// computation then takes no reserve of the case's either, but its
// default), a check box "1" ticked or "0".
QString ChosenItem(const CaseFileWindows& w, const CaseField& f) {
  if (IsOneControlChoice(f)) {
    const Control* c = w.ControlOf(f);
    if (!c) return QString();
    if (IsReserveChoice(f)) return AmountValue(c->Text()) ? c->Text() : QString();
    return QLatin1String(c->Value() == 1 ? "1" : "0");
  }
  for (const QString& item : ChoiceItems(f)) {
    const Control* c = w.f1->Find(item);
    if (c && (c->kind() == CtlKind::Menu ? c->Checked() : c->Value() == 1)) return item;
  }
  return QString();
}

// What a record's choice position holds: the item, the reserve's text or
// the check box's digit, or nothing where it holds no choice (an earlier
// edition's spare, an empty text: the choice is not kept). nullopt where it
// holds none of its choices: a name of no item of the group, a reserve that
// is no amount, a check box other than "0" or "1".
std::optional<QString> StoredChoice(const CaseField& f, const CaseFileValue& v) {
  if (v.isEmpty() || (v.type() == CaseFileValue::Type::Text && v.toText().isEmpty())) return QString();
  if (v.type() != CaseFileValue::Type::Text) return std::nullopt;
  const QString text = v.toText();
  if (IsReserveChoice(f)) {
    if (!AmountValue(text) || StoredAmountUnfit(v)) return std::nullopt;
    return text;
  }
  if (IsOneControlChoice(f)) {
    if (text != QLatin1String("0") && text != QLatin1String("1")) return std::nullopt;
    return text;
  }
  if (!ChoiceItems(f).contains(text)) return std::nullopt;
  return text;
}

// The text globals of the record: the worksheet font's name, the imputation
// states and the four imputation sentences.
QString StateText(const CaseField& f) {
  const PartyIncomeBlock& p = PartyIncome;
  if (Named(f, "WSPrintFont.Name")) return WSPrintFont.name;
  if (Named(f, "ClaimImputed")) return QString::fromStdString(p.ClaimImputed);
  if (Named(f, "OtherImputed")) return QString::fromStdString(p.OtherImputed);
  if (Named(f, "ImputeNotes") && f.index >= 1 && f.index <= 4)
    return QString::fromStdString(p.ImputeNotes[size_t(f.index - 1)]);
  return QString();
}

void SetStateText(const CaseField& f, const QString& text) {
  PartyIncomeBlock& p = PartyIncome;
  if (Named(f, "ClaimImputed")) p.ClaimImputed = text.toStdString();
  else if (Named(f, "OtherImputed")) p.OtherImputed = text.toStdString();
  else if (Named(f, "ImputeNotes") && f.index >= 1 && f.index <= 4)
    p.ImputeNotes[size_t(f.index - 1)] = text.toStdString();
  // The font's name is set before the boxes are filled (OpenData).
}

// A line break in the other-factors box: the box keeps bare line feeds, files
// of earlier editions hold carriage return and line feed.
QString BoxLineBreaks(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
// And back: the file holds carriage return and line feed, as earlier
// editions wrote them.
QString FileLineBreaks(const QString& text) {
  QString lines = BoxLineBreaks(text);
  lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return lines;
}

// The record of the case as the windows and globals hold it now.
std::vector<CaseFileValue> GatherCaseRecord(const CaseFileWindows& w) {
  std::vector<CaseFileValue> record(static_cast<size_t>(CaseFileRecord::FieldCount));
  for (const CaseField& f : CaseFileRecord::Fields()) {
    CaseFileValue& v = record[size_t(f.position - 1)];
    const Control* c = w.ControlOf(f);
    switch (f.kind) {
      case CaseFieldKind::Text: {
        QString text = f.window == CaseFieldWindow::ProgramState ? StateText(f) : c ? c->Text() : QString();
        // The other-factors box is the one text the record cleans of double
        // quotes itself (the writer does it for every text all the same).
        if (f.position == 219) {
          w.f1->RemoveParenthesisChars(text);
          text = FileLineBreaks(text);
        }
        v = CaseFileValue::Text(text);
        break;
      }
      case CaseFieldKind::Option:
        v = CaseFileValue::Boolean(c && c->Value() == 1);
        break;
      case CaseFieldKind::Check:
        v = CaseFileValue::Number(c ? c->Value() : 0);
        break;
      case CaseFieldKind::Number:
        v = CaseFileValue::Number(Named(f, "WSPrintFontSize") ? double(WSPrintFontSize) : WSPrintFont.size);
        break;
      case CaseFieldKind::Choice:
        v = CaseFileValue::Text(ChosenItem(w, f));
        break;
      case CaseFieldKind::Spare:
      case CaseFieldKind::Empty:
        break;
    }
  }
  return record;
}

// What a record read from a file sets besides its boxes, worked out before
// any of it is applied.
struct LoadPlan {
  const std::vector<CaseFileValue>* values = nullptr;
  int count = 0;
  QString fontName;
  double fontSize = 0;
  double printFontSize = 10;
  // The oldest layout keeps the incomes only as the express window's monthly
  // gross incomes; the income windows' wages become twelve times those.
  bool oldLayout = false;
  QString claimEarned, otherEarned;
};

std::optional<double> FontSize(const CaseFileValue& v, double smallest, double largest) {
  const std::optional<double> size = v.toNumber();
  if (!size || !(*size >= smallest && *size <= largest)) return std::nullopt;
  return size;
}

// A monthly gross income of an old record as a number: an empty box is 0,
// an amount is read the usual way.
std::optional<double> OldMonthlyIncome(const CaseFileValue& v) {
  const QString text = v.toText();
  if (text.isEmpty()) return 0.0;
  const std::optional<double> amount = AmountValue(text);
  if (!amount || !std::isfinite(12.0 * *amount)) return std::nullopt;
  return amount;
}

// Whether a text position holds a number: an amount, a count, an age, a
// share or a worksheet line. Names, notes, the worksheet's headings and the
// state tax modes are the texts.
bool IsNumberPosition(const CaseField& f) {
  if (f.kind != CaseFieldKind::Text) return false;
  switch (f.window) {
    case CaseFieldWindow::Form12:
    case CaseFieldWindow::Form13:
    case CaseFieldWindow::Form14:
    case CaseFieldWindow::Form16:
    case CaseFieldWindow::Form26:
    case CaseFieldWindow::Form27:
      return true;
    case CaseFieldWindow::Form1:
      return !Named(f, "ClaimantName") && !Named(f, "ClaimStateTaxCombo") && !Named(f, "PayerStateTaxCombo");
    case CaseFieldWindow::Form9:
      // The worksheet's lines are named by a letter and the line's number;
      // the support per child is worked out with them.
      return (f.control[0] >= 'a' && f.control[0] <= 'k' && f.control[1] >= '0' && f.control[1] <= '9') ||
             Named(f, "CSupport") || Named(f, "Age");
    case CaseFieldWindow::None:
    case CaseFieldWindow::ProgramState:
      break;
  }
  return false;
}

// The largest value a number position can hold in a file the program
// wrote. An amount the user types and the program keeps as typed is within
// the largest amount; what the program works out is within what its working
// can give (kLargestYearlyItem, kLargestFigure): the income windows keep
// their items yearly, whatever period they were entered in, and add them up;
// the worksheet's lines hold monthly sums of those items (Get Data) and the
// sums of its own lines; the locked boxes of the other windows show what the
// program works out (the express window's monthly gross incomes, the shares
// of parenting time). The express window's child support and current
// maintenance take what the program works out too: the child support
// request's transfer, the maintenance request's award (Return To Data) and
// the worksheet's line for it (Transfer To Express Form). Counts and ages are
// words to the entry rule and are checked when the case is calculated, as
// typed; no figure is larger than the largest.
//
// Any other box the user types in keeps what its own design reads
// (NumberLargest), so that a figure its box takes is one its file keeps: an
// amount kept as typed, the largest amount; a business item, kept yearly
// whatever period it was typed in (9,999,999 typed weekly is 521,428,519.29
// a year), the income windows' bound for a yearly item.
double StoredValueLimit(const CaseFileWindows& w, const CaseField& f) {
  const Control* c = w.ControlOf(f);
  if (f.window == CaseFieldWindow::Form13 || f.window == CaseFieldWindow::Form14) {
    switch (IncomeBoxKindOf(QLatin1String(f.control))) {
      case IncomeBoxKind::Entered: return kLargestAmount;
      case IncomeBoxKind::YearlyItem: return kLargestYearlyItem;
      case IncomeBoxKind::Figure:
      case IncomeBoxKind::Other: return kLargestFigure;
    }
  }
  if (f.window == CaseFieldWindow::Form9) return kLargestFigure;
  // Transfer To Express Form gives these the worksheet's totals: the health
  // care of lines 10a and 10b, the special expenses of lines 11b to 11d.
  const QLatin1String n(f.control);
  if (n == QLatin1String("ClaimHealthCare") || n == QLatin1String("OtherHealthCare")) return 2 * kLargestAmount;
  if (n == QLatin1String("ClaimSpecial") || n == QLatin1String("OtherSpecial")) return 5 * kLargestAmount;
  if (n == QLatin1String("ChildSupport") || n == QLatin1String("CurrentMaintTransfer")) return kLargestFigure;
  return c && c->IsAmountBox() && !c->Locked() ? c->NumberLargest() : kLargestFigure;
}

bool StoredValueUnfit(const CaseFileWindows& w, const CaseField& f, const CaseFileValue& value) {
  const double limit = StoredValueLimit(w, f);
  return limit == kLargestAmount ? StoredAmountUnfit(value) : StoredFigureUnfit(value, limit);
}

// The boxes that hold a child's age: the express window's minors, the
// worksheet's child rows, and each party's children of other relationships.
bool IsAgeBox(const CaseField& f) {
  return (f.window == CaseFieldWindow::Form1 && Named(f, "Child")) ||
         (f.window == CaseFieldWindow::Form9 && Named(f, "Age")) ||
         ((f.window == CaseFieldWindow::Form13 || f.window == CaseFieldWindow::Form14) &&
          QLatin1String(f.control).endsWith(QLatin1String("OtherChildAge")));
}

// The window a position's box lies on, as a message names it.
QString WindowCalled(CaseFieldWindow window) {
  switch (window) {
    case CaseFieldWindow::Form1: return QStringLiteral("The Express Screen");
    case CaseFieldWindow::Form9: return QStringLiteral("The Worksheet");
    case CaseFieldWindow::Form12: return QStringLiteral("The Financial Declaration");
    case CaseFieldWindow::Form13: return QStringLiteral("The Claimant's Income");
    case CaseFieldWindow::Form14: return QStringLiteral("The Other Party's Income");
    case CaseFieldWindow::Form16: return QStringLiteral("The Parenting Time Screen");
    case CaseFieldWindow::Form26: return QStringLiteral("The Claimant's Business Income");
    case CaseFieldWindow::Form27: return QStringLiteral("The Other Party's Business Income");
    case CaseFieldWindow::None:
    case CaseFieldWindow::ProgramState: break;
  }
  return QStringLiteral("The Case");
}

// What the user calls a choice: the reserve by its name, the others by
// the words the express window shows over them or beside them.
QString ChoiceCalled(const CaseFileWindows& w, const CaseField& f) {
  if (IsReserveChoice(f)) return QStringLiteral("The Self-Support Reserve");
  const QString first = ChoiceItems(f).value(0);
  const Control* item = w.f1->Find(first);
  QString words;
  if (first == QLatin1String("MParentOption")) words = QStringLiteral("On Worksheet, Claimant is:");
  else if (first == QLatin1String("OptionTaxedToPayer")) words = QStringLiteral("Maint Taxable to Payer / Payee");
  else if (item && IsOneControlChoice(f)) words = item->Caption().trimmed();
  else if (item && item->Container()) words = item->Container()->Caption().trimmed();
  return QStringLiteral("The Express Screen's Choice \"") + words + QLatin1Char('"');
}

// What a choice stands at in the windows, in their words: the item's
// caption, the reserve as its box shows it, a check box ticked or not.
QString ChoiceStandsAt(const CaseFileWindows& w, const CaseField& f) {
  if (IsReserveChoice(f)) return w.ControlOf(f) ? w.ControlOf(f)->Text() : QString();
  const QString item = ChosenItem(w, f);
  if (IsOneControlChoice(f)) return item == QLatin1String("1") ? QStringLiteral("Ticked") : QStringLiteral("Not Ticked");
  const Control* c = w.f1->Find(item);
  return c ? QLatin1Char('"') + c->Caption().trimmed() + QLatin1Char('"') : QStringLiteral("None");
}

// What the user calls the box of a position, by the words the window shows
// beside it; the boxes that hold words and ages by what they hold.
QString BoxCalled(const CaseFileWindows& w, const CaseField& f) {
  const QLatin1String n(f.control);
  const int k = f.index + 1;
  if (n == QLatin1String("ClaimantName")) return QStringLiteral("The Case Name");
  if (n == QLatin1String("County")) return QStringLiteral("The County On The Worksheet");
  if (n == QLatin1String("CaseNumber")) return QStringLiteral("The Case Number On The Worksheet");
  if (n == QLatin1String("NameFather")) return QStringLiteral("The Father's Name On The Worksheet");
  if (n == QLatin1String("NameMother")) return QStringLiteral("The Mother's Name On The Worksheet");
  if (n == QLatin1String("ChildText")) return QStringLiteral("Child %1's Name On The Worksheet").arg(k);
  if (n == QLatin1String("OFText")) return QStringLiteral("The Other Factors On The Worksheet");
  if (n == QLatin1String("ImputeNotes")) return QStringLiteral("The Imputation Notes");
  if (n == QLatin1String("ClaimImputed")) return QStringLiteral("The Claimant's Imputed Income");
  if (n == QLatin1String("OtherImputed")) return QStringLiteral("The Other Party's Imputed Income");
  if (n == QLatin1String("WSPrintFont.Name")) return QStringLiteral("The Worksheet's Font");
  if (n == QLatin1String("WSPrintFont.Size")) return QStringLiteral("The Worksheet's Font Size");
  if (n == QLatin1String("WSPrintFontSize")) return QStringLiteral("The Worksheet's Print Size");
  if (f.kind == CaseFieldKind::Choice) return ChoiceCalled(w, f);
  // A box of a window is named as every message names it; the names below
  // serve a reader without the windows.
  if (const Control* c = w.ControlOf(f); c && IsAgeBox(f)) return ::BoxCalled(*c, WindowCalled(f.window));
  if (IsAgeBox(f)) {
    if (f.window == CaseFieldWindow::Form1)
      return QStringLiteral("Age %1 Of The Remaining Minor Children On The Express Screen").arg(k);
    if (f.window == CaseFieldWindow::Form9) return QStringLiteral("Child %1's Age On The Worksheet").arg(k);
    return QStringLiteral("Age %1 Of The Children From %2 Additional Relationships")
        .arg(k)
        .arg(f.window == CaseFieldWindow::Form13 ? QStringLiteral("The Claimant's")
                                                 : QStringLiteral("The Other Party's"));
  }
  if (const Control* c = w.ControlOf(f)) return ::BoxCalled(*c, WindowCalled(f.window));
  return QStringLiteral("Value %1 Of The Case File").arg(f.position);
}

// A record ready to be put into the windows, or what is wrong with it.
struct PlannedLoad {
  std::optional<LoadPlan> plan;
  QString damage;  // why the record cannot go in, in the program's words
};

// The plan for a record, or what is wrong when a value cannot go where the
// record puts it: a font size that is no font size, an old record's income
// that is not an amount, or a value that no amount or figure can be
// (StoredAmountUnfit, StoredFigureUnfit: NaN, an infinity, one beyond its
// bound, a #NULL#), which would otherwise open as an empty box counted as 0
// or as the largest amount and silently change the case. A box holding
// words its window would refuse as typed ("1o" for an age, "-5" for a
// party's age) opens as it was saved: the window names it when the case is
// calculated, as it does when it is typed. The save asks the same of the
// record it is about to write, so that a file the program wrote always
// opens again.
PlannedLoad PlanLoad(const CaseFileWindows& w, const std::vector<CaseFileValue>& v, int count) {
  PlannedLoad out;
  auto damaged = [&](const CaseField& f, const QString& why) {
    out.damage = BoxCalled(w, f) + QStringLiteral(" Holds ") + ShownValue(v[size_t(f.position - 1)].toText()) +
                 QStringLiteral(", ") + why;
    return out;
  };
  for (const CaseField& f : CaseFileRecord::Fields()) {
    const CaseFileValue& value = v[size_t(f.position - 1)];
    if (IsNumberPosition(f) && StoredValueUnfit(w, f, value))
      return damaged(f, WhyNoAmount(value, StoredValueLimit(w, f)));
    if (f.kind == CaseFieldKind::Choice && !StoredChoice(f, value))
      return damaged(f, IsReserveChoice(f) ? QStringLiteral("Which Is No Amount")
                                           : QStringLiteral("Which Is None Of Its Choices"));
  }
  LoadPlan plan;
  plan.values = &v;
  plan.count = count;
  plan.fontName = v[276].toText();
  const std::optional<double> size = FontSize(v[277], kSmallestFontSize, kLargestFontSize);
  if (!size) return damaged(CaseFileRecord::Field(278), QStringLiteral("Which Is No Font Size Of The Worksheet (6 To 10 Points)"));
  plan.fontSize = *size;
  if (plan.count >= 394) {
    // The print size is kept as read: 9.75 stays 9.75.
    const std::optional<double> print = FontSize(v[393], kSmallestPrintSize, kLargestPrintSize);
    if (!print)
      return damaged(CaseFileRecord::Field(394), QStringLiteral("Which Is No Print Size Of The Worksheet (9 To 10 Points)"));
    plan.printFontSize = *print;
  } else {
    // Records without a print size: a screen font below 9.4 points prints at 9.
    plan.printFontSize = plan.fontSize < 9.4 ? 9 : 10;
  }
  plan.oldLayout = CaseFileRecord::IsOldLayout(plan.count);
  if (plan.oldLayout) {
    const std::optional<double> claim = OldMonthlyIncome(v[23]);
    const std::optional<double> other = OldMonthlyIncome(v[26]);
    if (!claim) return damaged(CaseFileRecord::Field(24), WhyNoAmount(v[23], kLargestAmount));
    if (!other) return damaged(CaseFileRecord::Field(27), WhyNoAmount(v[26], kLargestAmount));
    plan.claimEarned = CStr(12.0 * *claim);
    plan.otherEarned = CStr(12.0 * *other);
  }
  out.plan = plan;
  return out;
}


// Puts every value into its control or global, in the record's order, and
// calls `placed` after each position.
void ApplyCaseRecord(const CaseFileWindows& w, const LoadPlan& plan, const std::function<void(int)>& placed) {
  const std::vector<CaseFileValue>& values = *plan.values;
  for (const CaseField& f : CaseFileRecord::Fields()) {
    const CaseFileValue& v = values[size_t(f.position - 1)];
    Control* c = w.ControlOf(f);
    switch (f.kind) {
      case CaseFieldKind::Text:
        if (f.window == CaseFieldWindow::ProgramState) SetStateText(f, v.toText());
        else if (c) c->SetText(f.position == 219 ? BoxLineBreaks(v.toText()) : v.toText());
        break;
      case CaseFieldKind::Option:
        if (c) c->SetValue(v.toOption().value_or(false) ? 1 : 0);
        break;
      case CaseFieldKind::Check:
        if (c) c->SetValue(v.toCheck().value_or(0));
        break;
      case CaseFieldKind::Number:  // the font sizes, set before the boxes
      case CaseFieldKind::Choice:  // made by the express window (OpenData)
      case CaseFieldKind::Spare:
      case CaseFieldKind::Empty:
        break;
    }
    // A party whose state tax mode the record leaves empty has it as a rate.
    if (f.position == 391) {
      const QString rate = QStringLiteral("As Rate");
      if (values[387].toText().isEmpty()) w.f1->C(QStringLiteral("ClaimStateTaxCombo")).SetText(rate);
      if (values[388].toText().isEmpty()) w.f1->C(QStringLiteral("PayerStateTaxCombo")).SetText(rate);
    }
    placed(f.position);
  }
}

// The characters of the record's texts: what an Open puts into the text
// boxes.
long long TextLengthOf(const LoadPlan& plan) {
  long long characters = 0;
  for (const CaseFileValue& v : *plan.values)
    if (v.type() == CaseFileValue::Type::Text) characters += v.toText().size();
  return characters;
}

// Every text of the record with the box it stands in.
std::vector<BoxText> TextsOf(const CaseFileWindows& w, const std::vector<CaseFileValue>& record) {
  std::vector<BoxText> texts;
  for (const CaseField& f : CaseFileRecord::Fields())
    if (f.kind == CaseFieldKind::Text) texts.push_back({BoxCalled(w, f), record[size_t(f.position - 1)].toText()});
  return texts;
}

// The boxes whose words the file's code page cannot keep whole, each once
// (some boxes stand at more than one position).
std::vector<LettersLost> LettersTheFileLoses(const CaseFileWindows& w, const std::vector<CaseFileValue>& record) {
  std::vector<LettersLost> lost;
  for (const CaseField& f : CaseFileRecord::Fields()) {
    if (f.kind != CaseFieldKind::Text) continue;
    const QString text = record[size_t(f.position - 1)].toText();
    const QString letters = CharactersOutsideWindows1252(text);
    if (letters.isEmpty()) continue;
    const QString box = BoxCalled(w, f);
    if (std::none_of(lost.begin(), lost.end(), [&](const LettersLost& l) { return l.box == box && l.text == text; }))
      lost.push_back({box, text, letters});
  }
  return lost;
}

// The choices an Open tells of, in the order it names them: the claimant's
// worksheet column first.
constexpr int kToldChoices[] = {264, 265, 269, 266, 267, 268, 270, 271, 229, 230};

// The choices of the case opened that its file does not keep (an earlier
// edition's, which wrote them empty) and that the case's figures depend on,
// each with what it stands at now; empty where there are none. The column,
// the table, the sequencing and the reserve enter every child support
// figure; the split and shared methods a split or shared case's; the other
// family method a case with children of other relationships; the
// extrapolation a case whose combined gross passes $12,000 a month (a net
// above $12,000 needs such a gross); "Apply This Maint ..." a case with
// maintenance in force, worked maintenance first; the tax treatment every
// maintenance figure.
QString ChoicesNotKeptNotice(const CaseFileWindows& w, const LoadPlan& plan) {
  Form1& f1 = *w.f1;
  const std::vector<CaseFileValue>& v = *plan.values;
  auto on = [&](const char* option) { return f1.C(QLatin1String(option)).Value() == 1; };
  auto amount = [&](const char* box) { return AmountValue(f1.C(QLatin1String(box)).Text()).value_or(0.0); };
  const bool minors = !on("NoMinorOption") && Val(f1.C(QStringLiteral("MinChild")).Text()) > 0;
  const bool maintenance = amount("CurrentMaintTransfer") != 0;
  const bool maintenanceCase = maintenance || !f1.C(QStringLiteral("YrsMarriage")).Text().trimmed().isEmpty();
  const bool otherFamily = plan.count >= 335 && (v[333].toCheck() == 1 || v[334].toCheck() == 1);
  const bool aboveTable = amount("ClaimGrossInc") + amount("PayGrossInc") > 12000;
  auto matters = [&](int position) {
    switch (position) {
      case 265: return minors && on("SplitOption");
      case 269: return minors && on("SharedOption");
      case 266: return minors && otherFamily;
      case 268: return minors && aboveTable;
      case 271: return minors && maintenance && f1.C(QStringLiteral("AutoCalc")).Checked();
      case 229: return maintenanceCase;
      default: return minors;
    }
  };
  QStringList named;
  for (int position : kToldChoices) {
    const CaseField& f = CaseFileRecord::Field(position);
    if (!StoredChoice(f, v[size_t(position - 1)]).value_or(QString()).isEmpty() || !matters(position)) continue;
    named << ChoiceCalled(w, f) + QStringLiteral(" Is ") + ChoiceStandsAt(w, f);
  }
  if (named.isEmpty()) return QString();
  return QStringLiteral("This File Was Saved By An Earlier Edition Of The Program, Which Did Not Keep These Choices "
                        "The Case's Figures Depend On; They Stand As They Are Now: ") +
         named.join(QStringLiteral("; ")) +
         QStringLiteral(". If The Case Was Worked By Other Choices, Choose Them Again Before You Compute Or Print It.");
}

// The choices the file keeps that differ from the settings of this copy of
// the program ("SelfSupport", "MaintMode"), each with both values; the
// case's stand for the case. Empty where none differs.
QString SettingsDifferNotice(const CaseFileWindows& w, const LoadPlan& plan) {
  const std::vector<CaseFileValue>& v = *plan.values;
  QStringList differ;
  const CaseField& reserve = CaseFileRecord::Field(230);
  const QString kept = StoredChoice(reserve, v[229]).value_or(QString());
  const QString setting = NumberSetting(kDataApp, QStringLiteral("SelfSupport"));
  if (!kept.isEmpty() && AmountValue(kept) != AmountValue(setting))
    differ << ChoiceCalled(w, reserve) + QStringLiteral(" Is The Case's ") + kept + QStringLiteral(" (Your Setting: ") +
                  Format(setting, QStringLiteral("$ ###,##0")) + QLatin1Char(')');
  const CaseField& sequencing = CaseFileRecord::Field(270);
  const QString order = StoredChoice(sequencing, v[269]).value_or(QString());
  const bool settingMaintFirst = Form1::SettingPutsMaintFirst();
  if (!order.isEmpty() && (order == QLatin1String("AutoCalc")) != settingMaintFirst) {
    auto caption = [&](const char* item) { return QLatin1Char('"') + w.f1->C(QLatin1String(item)).Caption().trimmed() + QLatin1Char('"'); };
    differ << ChoiceCalled(w, sequencing) + QStringLiteral(" Is The Case's ") + caption(settingMaintFirst ? "DontAutoCalc" : "AutoCalc") +
                  QStringLiteral(" (Your Setting: ") + caption(settingMaintFirst ? "AutoCalc" : "DontAutoCalc") + QLatin1Char(')');
  }
  if (differ.isEmpty()) return QString();
  return QStringLiteral("This Case Was Worked With Choices That Differ From Your Settings, And The Case's Choices Stand For "
                        "This Case: ") +
         differ.join(QStringLiteral("; ")) +
         QStringLiteral(". Your Settings Are Unchanged, And Clear Data Goes Back To Them.");
}

void TellFailure(const QString& text) { ShowMsgBox(text, 0, kMessageTitle); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// ---------------------------------------------------------------------------
// Commands

FileDialogOptions Form1::CaseFileDialogOptions(bool forSave) {
  DataFolder = GetSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"));
  // The data folder is made when first needed; one that cannot be made or
  // written is named before the user picks a place to save in.
  const QString problem = PrepareDataFolder(DataFolder);
  if (forSave && !problem.isEmpty())
    TellFailure(QStringLiteral("Your Data Folder ") + Shown(DataFolder) + QStringLiteral(" Cannot Be Used: ") + problem +
                QStringLiteral(". Please Choose Another Folder To Save The Case In, Or Change The Default Folder Under "
                               "Preparer Defaults."));
  FileDialogOptions o;
  o.filter = kFilter;
  o.defaultExt = kExtension;
  o.initialFolder = DataFolder;
  o.overwritePrompt = forSave;
  if (forSave) {
    o.fileName = StripChars(Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text(), QStringLiteral("\\/:*?<>|"));
    AskBeforeReplacing(o, QStringLiteral("Case"));
  }
  return o;
}

void Form1::Save_Click() {
  const std::optional<QString> path = ShowSaveDialog(this, CaseFileDialogOptions(true));
  if (path && !path->isEmpty()) SaveData(*path);
  // Whatever the outcome, the express window is in front.
  Show();
  if (Forms::Loaded<Form9>()) Forms::Get<Form9>().Hide();
  if (Forms::Loaded<MDIForm1>()) Forms::Get<MDIForm1>().Hide();
}

void Form1::Open_Click() {
  // A case no file keeps and the declaration's unsaved entries are asked
  // about before a file is chosen: on No nothing is asked further and
  // nothing changes.
  if (!DocumentsMayGo(Leaving::OpenCase)) return;
  const std::optional<QString> path = ShowOpenDialog(this, CaseFileDialogOptions(false));
  if (!path || path->isEmpty()) return;
  if (OpenData(*path, true)) Show();
}

// ---------------------------------------------------------------------------
// Writing

bool Form1::SaveData(const QString& path) {
  const CaseFileWindows windows(*this);
  const std::vector<CaseFileValue> record = GatherCaseRecord(windows);
  // A box holding what the file's reader refuses (a #...# text for a
  // count, an amount beyond any amount) would make a file that never opens
  // again: it is named, and nothing is written.
  if (const PlannedLoad check = PlanLoad(windows, record, CaseFileRecord::FieldCount); !check.plan) {
    TellFailure(QStringLiteral("The Case Was Not Saved: ") + check.damage +
                QStringLiteral(". Please Correct It And Save Again. Any Earlier File Of That Name Is Unchanged."));
    return false;
  }
  // Nor is a case whose file would be larger than the reader opens: the
  // longest text is named, before any question is asked.
  const CaseFileWriteResult out = WriteCaseFile(record);
  if (const QString tooLarge = RecordTooLargeToOpen(out.bytes.size(), MaxCaseFileBytes, [&] { return TextsOf(windows, record); },
                                                    QStringLiteral("Case File"));
      !tooLarge.isEmpty()) {
    TellFailure(QStringLiteral("The Case Was Not Saved: ") + tooLarge +
                QStringLiteral(". Please Shorten It And Save Again. Any Earlier File Of That Name Is Unchanged."));
    return false;
  }
  // Letters the file cannot keep are named before anything is written.
  if (!SaveLosingLetters(QStringLiteral("Case"), LettersTheFileLoses(windows, record))) return false;
  UserSave failed;
  failed.path = path;
  if (!out.ok()) {
    failed.problem = QStringLiteral("A Value Of The Case Could Not Be Written (Position %1)").arg(out.badPosition);
  } else {
    // The new record goes to a temporary file next to the chosen one, which
    // takes its place only once the whole record is on disk; a file changed
    // since it was opened or saved here is replaced only if the user says so.
    FileDialogOptions another;
    another.filter = kFilter;
    another.defaultExt = kExtension;
    another.initialFolder = QFileInfo(path).absolutePath();
    another.fileName = QFileInfo(path).completeBaseName();
    const UserSave saved = SaveAskingUser(this, path, out.bytes, QStringLiteral("Case"), another, MaxCaseFileBytes);
    if (saved.saved) {
      keptCase_ = fileCase_ = record;
      return true;
    }
    if (saved.problem.isEmpty()) return false;  // the user chose to save nothing
    failed = saved;
  }
  TellFailure(SaveFailedText(QStringLiteral("Case"), failed));
  return false;
}

// ---------------------------------------------------------------------------
// Reading

bool Form1::OpenData(const QString& path, bool documentsMayGo) {
  // Stopped for want of memory before the case changes, the Open leaves it
  // as it was.
  const StopTold told(kOpenStoppedBeforeAnyChange);
  // A save of this file that was stopped part-way kept a copy of the file as
  // it was: the user is told where, whatever the file holds now.
  KeptCopies kept;
  const QString keptCopy = UnfinishedSaveNotice(path, &kept, MaxCaseFileBytes);
  const QString afterward = keptCopy.isEmpty() ? QString() : QLatin1Char(' ') + keptCopy;
  const CaseFileReadResult read = ReadCaseFileAt(path);
  if (read.error == CaseFileError::CannotOpen) {
    TellFailure(QStringLiteral("The File ") + Shown(path) + QStringLiteral(" Could Not Be Opened: ") + read.unreadable +
                QStringLiteral(". The Case On The Screen Has Not Been Changed.") + afterward);
    return false;
  }
  const CaseFileWindows w(*this);
  const PlannedLoad planned = read.ok() ? PlanLoad(w, read.values, read.valueCount) : PlannedLoad{};
  const std::optional<LoadPlan>& plan = planned.plan;
  // Whether a copy a stopped save kept opens whole.
  const auto opensWhole = [&](const QString& copy) {
    const CaseFileReadResult r = ReadCaseFileAt(copy);
    return r.ok() && PlanLoad(w, r.values, r.valueCount).plan.has_value();
  };
  if (!plan) {
    // What the reader found is said first; a copy a stopped save kept is
    // named as the remedy or as older (RefusedOpenNotice).
    const QString damage = read.ok() ? planned.damage
                                     : CaseFileReadProblem(read, [&](int p) {
                                         return BoxCalled(w, CaseFileRecord::Field(p));
                                       });
    TellFailure(QStringLiteral("The File ") + Shown(path) + QStringLiteral(" Was Not Opened: ") + damage +
                QLatin1Char('.') +
                RefusedOpenNotice(kept, keptCopy, QStringLiteral(" The Case On The Screen Has Not Been Changed."),
                                  opensWhole));
    return false;
  }
  // A file the reader takes that a stopped save left other than its last
  // whole save wrote is told at every open, not only at the first.
  const QString notAsSaved = keptCopy.isEmpty() ? NotAsLastSavedNotice(kept, opensWhole) : QString();
  if (!keptCopy.isEmpty() || !notAsSaved.isEmpty())
    TellFailure(QStringLiteral("The File ") + Shown(path) + QStringLiteral(":") + afterward + notAsSaved);
  if (!documentsMayGo && !DocumentsMayGo(Leaving::OpenCase)) return false;

  // The case on the screen is captured, to be put back should the Open be
  // stopped for want of memory part-way, and the room that takes is held;
  // the room for the case in the file is made sure of, since the windows'
  // text boxes end the program rather than stop when memory runs out. Where
  // there is not that much, the Open stops here with nothing changed. The
  // windows that show the earlier case's results go first: the Open closes
  // them whatever it comes to.
  CaseState::CloseWindowsOfTheEarlierCase();
  const CaseState earlier = CaseState::Capture();
  HeldRoom putBackRoom(RoomForText(earlier.TextLength()));
  EnsureRoom(kRoomBeyondTexts + RoomForText(TextLengthOf(*plan)));
  CaseBackIfStopped backIfStopped(earlier, putBackRoom, kOpenStopWords, &CaseState::ClearCaseAfterStop);

  // The case in the file is the whole case: nothing of the case on the
  // screen (its results, the worksheet lines the file does not hold, the
  // declaration, the counts the parenting-time rows are averaged over)
  // stays behind.
  CaseState::ResetToFreshStart();
  memory_seams::Reached(memory_seams::Step::OpenCase, 0);

  Form1& f1 = *this;
  Form9& f9 = *w.f9;
  Form13& f13 = *w.f13;
  Form14& f14 = *w.f14;
  Form16& f16 = *w.f16;
  Form26& f26 = *w.f26;
  Form27& f27 = *w.f27;

  // No change or click reaction runs while the case goes in: the layouts
  // they stand for are made below, without their entry checks, which would
  // refuse counts against the previous case's choices, show messages and move
  // the focus to hidden windows, and the state tax lists would overwrite the
  // stored state tax boxes.
  const Form::HandlerSuspension holdExpress(f1), holdWorksheet(f9), holdDeclaration(*w.f12), holdClaim(f13),
      holdOther(f14), holdTime(f16), holdClaimBusiness(f26), holdOtherBusiness(f27);

  // The stored amounts are yearly.
  f13.Yearly_Click();
  f14.Yearly_Click();

  WSPrintFont.name = plan->fontName;
  WSPrintFont.size = plan->fontSize;
  WSPrintFontSize = plan->printFontSize;

  // The express window's layout after each stored count and choice, in the
  // record's order, so that every later stored value wins over what the
  // layout empties or clears.
  auto selected = [&](const char* option, int index = -1) { return f1.C(QLatin1String(option), index).Value() == 1; };
  auto layOutMinors = [&] {
    const QString minors = f1.C(QStringLiteral("MinChild")).Text();
    if (minors.isEmpty()) return;
    // More minors than children is refused when the case is calculated.
    if (Val(f1.C(QStringLiteral("NumChild")).Text()) < Val(minors)) return;
    const bool none = Val(minors) == 0 && minors != QLatin1String(" ");
    if (none) {
      f1.LockNoMinors();
      f1.HideChildFields();
    } else {
      f1.UnlockCustodyOptions();
      f1.ShowChildFields();
      f1.C(QStringLiteral("NoMinorOption")).SetEnabled(false);
      f1.C(QStringLiteral("MinChildLabel")).SetEnabled(true);
      f1.C(QStringLiteral("MinChild")).SetEnabled(true);
    }
    f1.C(QStringLiteral("AgesLabel")).SetEnabled(!none);
    for (int i = 0; i <= 4; ++i) {
      f1.C(QStringLiteral("Child"), i).SetEnabled(!none);
      if (none) f1.C(QStringLiteral("Child"), i).SetText(QString());
    }
    f1.ApplyCustodyLayout();
  };
  auto layOutSplit = [&] {
    // A split case of fewer than two minors is refused when it is calculated.
    const double n = Val(f1.C(QStringLiteral("MinChild")).Text());
    const int rows = n >= 5 ? 5 : (n == 4 || n == 3 || n == 2) ? static_cast<int>(n) : 0;
    f1.LabelSplitRows(rows);
    f1.ApplyCustodyLayout();
    f1.ClaimChild_Click(0);
  };
  // A choice the file keeps is made as the user makes it, without the
  // layouts its click stands for: the custody layout was made at its own
  // position, and the split method lays out nothing of its own.
  auto choose = [&](const CaseField& f) {
    const QString item = StoredChoice(f, (*plan->values)[size_t(f.position - 1)]).value_or(QString());
    if (item.isEmpty()) return;  // an earlier edition's file: the choice is not kept
    if (Named(f, "Dont Curve Linear")) {
      f1.SetExtrapolation(item.toLatin1().constData());  // with the worksheet's items
      return;
    }
    if (Named(f, "AutoCalc DontAutoCalc")) return;  // made before the record
    if (IsReserveChoice(f)) {
      f9.C(QStringLiteral("NeedLimit")).SetText(item);
      SelfSupportReserve = CStr(*AmountValue(item));
      return;
    }
    if (IsOneControlChoice(f)) {  // "Apply This Maint To The Child Support Calc", as its click sets it
      f1.C(QLatin1String(f.control)).SetValue(item.toInt());
      ApplyMaintToCSFlag = int16_t(item.toInt());
      return;
    }
    for (const QString& each : ChoiceItems(f)) {
      Control& c = f1.C(each);
      if (c.kind() == CtlKind::Menu) c.SetChecked(each == item);
      else c.SetValue(each == item ? 1 : 0);
    }
  };
  auto placed = [&](int position) {
    memory_seams::Reached(memory_seams::Step::OpenCase, position);
    if (const CaseField& f = CaseFileRecord::Field(position); f.kind == CaseFieldKind::Choice) choose(f);
    switch (position) {
      case 2:
        if (!f1.C(QStringLiteral("NumChild")).Text().isEmpty()) f1.NumChild_Change();
        break;
      case 3: layOutMinors(); break;
      case 7: if (selected("NoMinorOption")) f1.ApplyCustodyLayout(); break;
      case 8: if (selected("CustodialOption")) f1.ApplyCustodyLayout(); break;
      case 9: if (selected("NonCustodialOption")) f1.ApplyCustodyLayout(); break;
      case 10: if (selected("SharedOption")) f1.ApplyCustodyLayout(); break;
      case 11: if (selected("SplitOption")) layOutSplit(); break;
      case 307: f13.EICCheck_Click(); break;
      case 308: f14.EICCheck_Click(); break;
      case 315: if (f13.Box("StandardDeduction").Value() == 1) f13.StandardDeduction_Click(); break;
      case 316: if (f14.Box("StandardDeduction").Value() == 1) f14.StandardDeduction_Click(); break;
      case 317: if (f13.Box("ItemizedDeduction").Value() == 1) f13.ItemizedDeduction_Click(); break;
      case 318: if (f14.Box("ItemizedDeduction").Value() == 1) f14.ItemizedDeduction_Click(); break;
      case 334: f14.SecFamCheck_Click(); break;
      case 335: f13.SecFamCheck_Click(); break;
      default:
        // The children's split choices recount the children with each party.
        if (position >= 486 && position <= 490 && selected("ClaimChild", position - 486))
          f1.ClaimChild_Click(position - 486);
        if (position >= 492 && position <= 496 && selected("OtherChild", position - 492))
          f1.OtherChild_Click(position - 492);
        break;
    }
  };
  // The sequencing the file keeps comes first, as the case's: the custody
  // layouts at their positions show its entries, which the record then
  // fills.
  if (const QString order = StoredChoice(CaseFileRecord::Field(270), (*plan->values)[269]).value_or(QString());
      !order.isEmpty()) {
    if (order == QLatin1String("AutoCalc")) f1.SetMaintFirst();
    else f1.SetCSFirst();
  }
  ApplyCaseRecord(w, *plan, placed);

  if (plan->oldLayout) {
    f13.Box("Earned").SetText(plan->claimEarned);
    f14.Box("Earned").SetText(plan->otherEarned);
  }
  memory_seams::Reached(memory_seams::Step::OpenCase, kOpenedPositions + 1);

  // The business and income windows' figures follow the loaded boxes.
  auto business = [](BusinessWindow& b, bool split) {
    b.AssignBusinessVars(0);
    b.AssignBusinessVars(1);
    b.AddBusinessVars(0);
    b.AddBusinessVars(1);
    if (split) b.AssignNewVars();
  };
  business(f26, false);
  business(f27, false);
  f13.AssignPopUpVars();
  f14.AssignPopUpVars();
  f13.AddIncomeVars();
  f13.AssignDeductVars();
  f14.AddIncomeVars();
  f14.AssignDeductVars();
  business(f26, true);
  business(f27, true);
  memory_seams::Reached(memory_seams::Step::OpenCase, kOpenedPositions + 2);
  // Reading a second family's ages empties a box that holds no age, words
  // included; the case opens as it was saved, and the window names such a
  // box when the case is calculated.
  for (const CaseField& f : CaseFileRecord::Fields()) {
    if (!IsAgeBox(f) || (f.window != CaseFieldWindow::Form13 && f.window != CaseFieldWindow::Form14)) continue;
    const QString saved = (*plan->values)[size_t(f.position - 1)].toText();
    Control* box = w.ControlOf(f);
    if (box && box->Text().isEmpty() && !saved.trimmed().isEmpty()) box->SetText(saved);
  }
  memory_seams::Reached(memory_seams::Step::OpenCase, kOpenedPositions + 3);

  // The worksheet at full size in the case's print font.
  if (WorksheetSheetSize == QLatin1String("Small")) {
    WorksheetSheetSize = QStringLiteral("Large");
    f9.WSZoomOutOK();
  }
  f9.ApplyPrintFont();
  memory_seams::Reached(memory_seams::Step::OpenCase, kOpenedPositions + 4);

  // The parenting-time rows give the overnights of the case.
  f16.AssignTierVars();
  f16.CalculateAvTime();
  f16.CalculateTierTotal();
  memory_seams::Reached(memory_seams::Step::OpenCase, kOpenedPositions + 5);

  // The other-factors box wraps its lines again in the new font.
  Control& factors = f9.C(QStringLiteral("OFText"));
  const float width = factors.Width();
  factors.SetWidth(1440);
  factors.SetWidth(width);
  // The worksheet's current maintenance as the court reads it, whatever the
  // file's edition wrote (one that cannot be put so is named when the
  // worksheet is calculated).
  f9.PutCurrentMaintenanceAsCourtReads();
  // The declaration's one box the case file holds is kept there.
  w.f12->MarkEntriesKept();
  MarkCaseKept();
  NoteFileOnScreen(path);
  memory_seams::Reached(memory_seams::Step::OpenCase, kOpenedPositions + 6);
  backIfStopped.Done();
  // What the case keeps of its own over the settings, and what it does not
  // keep at all, is said once the case is in.
  QStringList notices;
  for (const QString& notice : {SettingsDifferNotice(w, *plan), ChoicesNotKeptNotice(w, *plan)})
    if (!notice.isEmpty()) notices << notice;
  if (!notices.isEmpty()) ShowMsgBox(notices.join(QLatin1Char(' ')), 0, QStringLiteral("Entry Information"));
  return true;
}

// ---------------------------------------------------------------------------
// The case as a file keeps it

std::vector<CaseFileValue> Form1::CaseRecord() const {
  // The windows are looked up by name, which the window offers only to its
  // own changes; gathering changes nothing.
  return GatherCaseRecord(CaseFileWindows(const_cast<Form1&>(*this)));
}

void Form1::MarkCaseKept() { keptCase_ = fileCase_ = CaseRecord(); }

bool Form1::HoldsUnsavedCase() const {
  const std::vector<CaseFileValue> now = CaseRecord();
  if (now.size() != keptCase_.size() || now.size() != fileCase_.size()) return true;
  // A value differs from its file where it is neither what the file holds
  // (typed back as it was) nor what the program worked out since.
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i] != keptCase_[i] && now[i] != fileCase_[i]) return true;
  return false;
}

void Form1::KeepFiguresWorkedOut(const std::vector<CaseFileValue>& found) {
  if (keptCase_.size() != found.size()) return;
  const std::vector<CaseFileValue> now = CaseRecord();
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i] == found[i]) continue;
    // Over a value the user had changed, the record kept takes a value of
    // a kind the case never holds there (words where it holds a truth value,
    // a truth value elsewhere): the change stays counted until the case is
    // saved, opened or cleared, even when this or a later command writes the
    // value the file keeps.
    keptCase_[i] = found[i] == keptCase_[i] ? now[i]
                   : now[i].type() == CaseFileValue::Type::Boolean ? CaseFileValue::Text(QString())
                                                                    : CaseFileValue::Boolean(false);
  }
}

WorkedOutFigures::WorkedOutFigures() {
  if (!Forms::Loaded<Form1>()) return;
  Form1& express = Forms::Get<Form1>();
  express_ = &express;
  if (express.figuresWorkedOut_++ == 0 && !express.keptCase_.empty()) found_ = express.CaseRecord();
}

WorkedOutFigures::~WorkedOutFigures() {
  if (!express_) return;
  if (--express_->figuresWorkedOut_ == 0 && !found_.empty()) express_->KeepFiguresWorkedOut(found_);
}
