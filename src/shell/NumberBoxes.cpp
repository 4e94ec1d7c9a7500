#include "shell/NumberBoxes.h"
#include "shell/NumberKindInForce.h"

#include <algorithm>
#include <memory>

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVariant>

#include "case/CaseFileCodec.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/BoxNames.h"
#include "shell/MsgBox.h"

namespace {

// What the amount rule keeps of a box, beside it: the text it goes back to
// when the user's edit is refused (what the program last put in it, or what
// it held when the user last came to it or left it; a number typed key by
// key is no accepted value until the box is left: its first digits are part
// of the refused entry), and whether it holds an entry of the user that the
// reader has not taken yet (leaving the box reads it). Kept as plain fields,
// so that a box the program fills (an open fills hundreds) pays for no
// property of the widget and no event.
// (The box's widget holds it under kAmountState from its making, and the
// reactions to the box own it: it goes with the widget.)
const char* const kAmountState = "paxAmountState";
struct AmountBoxState {
  void NoteAccepted(const QString& text) {
    if (text != accepted && !AmountOutOfRange(text)) accepted = text;
  }
  static AmountBoxState* Of(const QObject* edit) {
    return edit ? static_cast<AmountBoxState*>(edit->property(kAmountState).value<void*>()) : nullptr;
  }
  QString accepted;
  bool typedUnread = false;
};

class AmountFocusWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
      if (auto* edit = qobject_cast<QLineEdit*>(watched))
        if (AmountBoxState* state = AmountBoxState::Of(edit)) state->NoteAccepted(edit->text());
    return false;
  }
};

AmountFocusWatch* amountFocusWatch() {
  static auto* w = new AmountFocusWatch;  // serves every amount box for the whole run
  return w;
}

void WatchAmountBox(Control& box) {
  auto* edit = qobject_cast<QLineEdit*>(box.widget());
  if (!edit) return;
  auto owned = std::make_shared<AmountBoxState>();
  AmountBoxState* state = owned.get();
  edit->setProperty(kAmountState, QVariant::fromValue(static_cast<void*>(state)));
  // A box left for another box of the program is read at once; a slip is
  // named then, the text stays for mending and the window's own reaction to
  // the leaving does not run. Text the program put in (a case file opened)
  // is read by the next computation instead.
  box.LeaveRefused = [&box, edit, state] {
    // Never while a leaving's own message is up: the message takes the focus
    // from the box, and that leaving is no leaving of the entry.
    static bool telling = false;
    if (telling || !state->typedUnread || !edit->isVisible()) return false;
    telling = true;
    const bool refused = RefuseNumberBox(box);
    telling = false;
    if (!refused) {
      state->typedUnread = false;
      return false;
    }
    // The focus is on its way to the next box while this runs: it comes back
    // once that move is over, so the slip is mended where it stands.
    QTimer::singleShot(0, edit, [&box] { box.SetFocus(); });
    return true;
  };
  state->NoteAccepted(edit->text());
  edit->installEventFilter(amountFocusWatch());
  // Text put in by the program (which clears the box's modified state) is
  // accepted as it is; the user's edits only once the box is left.
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, state, owned] {
    state->typedUnread = edit->isModified();
    if (!state->typedUnread) state->NoteAccepted(edit->text());
  });
  QObject::connect(edit, &QLineEdit::textEdited, edit, [&box] {
    if (!RefuseAmountOutOfRange(box) && box.AmountEdit) box.AmountEdit();
  });
}

// What a box holds as a message quotes it: a line break (put in by code or
// pasted) as a blank, so that the message keeps to its lines.
QString OnOneLine(QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

// An entry that does not fit its box is refused whole and said so, naming
// the box; cutting it would keep another number than the one typed.
void TellEntryTooLong(Control& box, const QString& refused, int limit) {
  ShowMsgBox(QStringLiteral("%1 Takes At Most %2 Characters, So \"%3\" Was Not Entered. Please ReEnter It.")
                 .arg(BoxOfItsWindow(box), QString::number(limit), OnOneLine(refused)),
             0, QStringLiteral("Entry Error"));
  box.SetFocus();
}

// A figure typed on a control that takes none went in nowhere: said so,
// naming the control, and the focus back on it, so that what the user types
// next does not land a box further on. Words pasted or dropped on a list
// that begin none of its items went in nowhere too, and are named so.
void TellStrayFigure(Control& control, const QString& figure) {
  const bool words = std::any_of(figure.begin(), figure.end(), [](QChar c) {
    return !c.isDigit() && !c.isSpace() && !QStringView(u"-+.,$").contains(c);
  });
  ShowMsgBox(QStringLiteral("%1 Takes %2, So \"%3\" Was Not Entered.")
                 .arg(BoxOfItsWindow(control),
                      words ? QStringLiteral("Only One Of Its Items") : QStringLiteral("No Figure"), OnOneLine(figure)),
             0, QStringLiteral("Entry Error"));
  control.SetFocus();
}

}  // namespace

void InstallAmountEntryRule() {
  SetAmountBoxRule(&WatchAmountBox);
  SetLengthLimitNotice(&TellEntryTooLong);
  SetStrayFigureNotice(&TellStrayFigure);
}

bool RefuseAmountOutOfRange(Control& box) {
  if (!AmountOutOfRange(box.Text())) return false;
  // Named as a box too short for an entry is: the box and the refused text.
  // A box of nights or of a count keeps the rule but is told of numbers.
  static_assert(kLargestAmount == 9999999, "the message states the largest amount");
  const NumberKind kind = NumberKindOf(box);
  const bool money = kind == NumberKind::None || kind == NumberKind::Amount || kind == NumberKind::SignedAmount ||
                     kind == NumberKind::WholeAmount;
  const QString message =
      QStringLiteral("%1 Takes No %2, So \"%3\" Was Not Entered. Please ReEnter It.")
          .arg(BoxOfItsWindow(box),
               money ? QStringLiteral("Amount Beyond $9,999,999") : QStringLiteral("Number Beyond 9,999,999"),
               OnOneLine(box.Text()));
  box.SetText(box.widget() ? AcceptedText(box) : QString());
  // What the window derived from the refused digits as they came follows the
  // accepted text again before anything else can run (the message's own
  // loop, the box's loss of focus).
  if (box.AmountRestored) box.AmountRestored();
  else if (box.AmountEdit) box.AmountEdit();
  // The entry is to be made again in this box, whatever key brought it:
  // what the user types next replaces the text put back.
  box.SetFocus();
  box.SelectForReentry();
  ShowMsgBox(message, 0, QStringLiteral("Entry Error"));
  box.SetFocus();
  return true;
}

QString AcceptedText(const Control& box) {
  const AmountBoxState* state = AmountBoxState::Of(box.widget());
  return state ? state->accepted : box.Text();
}

TypedNumber ReadNumberBox(const Control& box) {
  // A figure the program worked out and wrote in an amount box (a yearly
  // figure of the income windows, a worksheet line Get Data fills) may pass
  // the largest amount a user can type; it is read as written, up to the
  // largest figure the program keeps (a file's reader bounds what a file
  // holds). What the user typed is bounded by the box's own largest.
  const auto* edit = qobject_cast<const QLineEdit*>(box.widget());
  const NumberKind kind = NumberKindOf(box);
  const bool money = kind == NumberKind::Amount || kind == NumberKind::SignedAmount || kind == NumberKind::WholeAmount;
  const double largest =
      money && !(edit && edit->isModified()) ? std::max(box.NumberLargest(), kLargestFigure) : box.NumberLargest();
  TypedNumber read = ReadTypedNumber(box.Text(), kind, largest);
  // "1500" typed just after the point of "$ .00" is no $0.15: digits typed
  // there are cents, and the third is a slip.
  if (read.value && money && box.CentsTypedPastTwo())
    return {std::nullopt, kind == NumberKind::WholeAmount ? QStringLiteral("Is Not In Whole Dollars")
                                                          : QStringLiteral("Has Digits Beyond The Cents")};
  return read;
}

QString EntryRefusal(const QString& called, const QString& text, const QString& problem) {
  return QStringLiteral("%1 Holds \"%2\", Which %3. Please ReEnter It.").arg(called, OnOneLine(text), problem);
}

QString NumberBoxRefusal(const Control& box) {
  if (box.Number() == NumberKind::None || !box.form()) return {};
  const TypedNumber read = ReadNumberBox(box);
  if (read.value) return {};
  return EntryRefusal(BoxOfItsWindow(box), box.Text(), read.problem);
}

bool RefuseNumberBox(Control& box) {
  const QString message = NumberBoxRefusal(box);
  if (message.isEmpty()) return false;
  box.SetFocus();
  ShowMsgBox(message, 0, QStringLiteral("Entry Error"));
  box.SetFocus();
  return true;
}

double NumberBoxValue(const Control& box) { return ReadNumberBox(box).value.value_or(0.0); }

bool NumberBoxBlank(const Control& box) {
  const QString t = box.Text().trimmed();
  return t.isEmpty() || t == QLatin1String("$");
}

namespace {
// A number box the user may type in: one the design shows and leaves open.
bool TypedBox(const Control& box) {
  return box.Number() != NumberKind::None && !box.Locked() && box.Visible() && box.Enabled();
}
}  // namespace

bool RefuseUnreadNumberBoxes(std::initializer_list<Form*> windows) {
  for (Form* f : windows) {
    if (!f) continue;
    for (const auto& cp : f->Controls())
      if (TypedBox(*cp) && RefuseNumberBox(*cp)) return true;
  }
  return false;
}

bool RefuseUnreadNumberBoxes(std::initializer_list<Control*> boxes) {
  for (Control* c : boxes)
    if (c && TypedBox(*c) && RefuseNumberBox(*c)) return true;
  return false;
}
