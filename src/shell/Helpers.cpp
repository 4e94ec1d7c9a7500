#include "shell/Helpers.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFont>
#include <QFontInfo>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QPointF>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QVariant>

#include "case/CaseFileCodec.h"
#include "platform/Controls.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Settings.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/SettingNames.h"
#include "shell/UnsavedDocuments.h"

bool IsFormLoaded(const QString& formName) { return Forms::ByName(formName) != nullptr; }

bool IsFontInstalled(const QString& fontName) {
  QFont f(fontName);
  f.setStyleStrategy(QFont::NoFontMerging);
  const QFontInfo info(f);
  return info.family().compare(fontName, Qt::CaseInsensitive) == 0 && !info.bold();
}

QString GetSpecialFolder(int folderId) {
  const QString path = folderId == 0 ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                     : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  return path.isEmpty() ? QString() : path + QLatin1Char('/');
}

QString BrowseForFolder(QWidget* owner, const QString& title) {
  const auto chosen = ShowFolderDialog(owner, title);
  if (!chosen) return QString();
  QString p = *chosen;
  while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
  return p;
}

QString VersionCheckAddress() { return QStringLiteral("https://www.quorvantel.com/ChkVerWa.htm?Ver=9.01"); }

void OpenWebPage(const QString& address) {
  // The desktop opens addresses through its URL handler; without one there is
  // no browser to find. Nothing is written to disk to find it.
  if (!BrowserAvailable()) {
    ShowMsgBox(QStringLiteral("Could not find your Browser"), 48, QStringLiteral("Browser Not Found"));
    return;
  }
  if (!OpenInBrowser(address))
    ShowMsgBox(QStringLiteral("Web Page Not Opened"), 48, QStringLiteral("URL Failed"));
}

void ConfirmAndQuit() {
  if (!DocumentsMayGo(Leaving::Quit)) return;
  QuitProgram();
}

void QuitProgram() {
  Quitting = 1;
  // Unloading may show messages (the income windows' checks), whose loops may
  // delete windows unloaded earlier; guard every pointer.
  std::vector<QPointer<Form>> windows;
  for (Form* f : Forms::All()) windows.emplace_back(f);
  for (const QPointer<Form>& f : windows) {
    if (!f || !f->IsLoaded()) continue;
    try {
      Forms::UnloadForm(f.data());
    } catch (...) {
      // A failing close handler must not keep the program running.
    }
  }
  for (Form* f : Forms::All()) f->hide();
  ExitProgram(0);
}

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

// A box as an entry's message names it, with its window.
QString BoxOfItsWindow(const Control& box) {
  return BoxCalled(box, box.form() ? WindowCalled(*box.form()) : QStringLiteral("The Window"));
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

}  // namespace

void InstallAmountEntryRule() {
  SetAmountBoxRule(&WatchAmountBox);
  SetLengthLimitNotice(&TellEntryTooLong);
}

bool RefuseAmountOutOfRange(Control& box) {
  if (!AmountOutOfRange(box.Text())) return false;
  // Named as a box too short for an entry is: the box and the refused text.
  // A box of nights or of a count keeps the rule but is told of numbers.
  static_assert(kLargestAmount == 9999999, "the message states the largest amount");
  const NumberKind kind = box.Number();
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
  // The entry is to be made again in this box, whatever key brought it.
  box.SetFocus();
  ShowMsgBox(message, 0, QStringLiteral("Entry Error"));
  box.SetFocus();
  return true;
}

QString AcceptedText(const Control& box) {
  const AmountBoxState* state = AmountBoxState::Of(box.widget());
  return state ? state->accepted : box.Text();
}

void TellAmountOutOfRange() {
  ShowMsgBox(QStringLiteral("This Amount Is Larger Than Any Amount The Program Can Carry. Please ReEnter It."), 0,
             QStringLiteral("Entry Error"));
}

namespace {

struct NumberSettingRange {
  const QString& app;
  const char* key;
  double least, most;
  const char* fallback;
  const char* what;  // the setting as the user knows it
};

// The reserve is dollars a month, an amount like any other; the monitor
// adjustment shrinks windows to no less than half their size; the button
// border style is one of the button picker's styles, 3 (solid) to 5 (themed).
const NumberSettingRange kNumberSettings[] = {
    {kDataApp, "SelfSupport", 0, kLargestAmount, "1329", "Self-Support Reserve"},
    {kWaApp, "MonAdj", 0.5, 1, "1", "Monitor Adjustment (Program Display Scaling)"},
    {kDisplayApp, "BorderStyle", 3, 5, "5", "Button Border Style"},
};

}  // namespace

void InstallSettingsProblemNotice() {
  SetSettingsSaveProblemHook([told = false](const QString& file) mutable {
    if (told) return;
    told = true;
    ShowMsgBox(QStringLiteral("Your Settings Could Not Be Saved In ") + QDir::toNativeSeparators(file) +
                   QStringLiteral(": The Disk May Be Full Or Read-Only. The Settings You Change Now Hold Only Until "
                                  "The Program Ends."),
               0, QStringLiteral("Warning"));
  });
}

QString NumberSetting(const QString& appName, const QString& key) {
  const QString stored = GetSetting(appName, kPrefs, key);
  for (const NumberSettingRange& r : kNumberSettings) {
    if (r.app != appName || key != QLatin1String(r.key)) continue;
    QString cleaned = stored;
    RemoveCurrencyChars(cleaned);
    if (!IsNumeric(cleaned) || AmountOutOfRange(stored)) return QString::fromLatin1(r.fallback);
    const double v = Val(cleaned);
    return v >= r.least && v <= r.most ? stored : QString::fromLatin1(r.fallback);
  }
  return stored;
}

QStringList DamagedNumberSettings() {
  QStringList damaged;
  for (const NumberSettingRange& r : kNumberSettings) {
    const QString key = QString::fromLatin1(r.key);
    const QString stored = GetSetting(r.app, kPrefs, key);
    // An empty value was never set: its default is written at start-up.
    if (stored.isEmpty() || NumberSetting(r.app, key) == stored) continue;
    damaged << QStringLiteral("%1: \"%2\", replaced by %3")
                   .arg(QLatin1String(r.what), stored, QLatin1String(r.fallback));
  }
  return damaged;
}

namespace {

// A caption as one line of words: line breaks become blanks, the run of
// dots that leads an amount row's caption to its box goes, and so do the
// blanks around.
QString CaptionWords(QString caption) {
  caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
  caption.replace(QLatin1Char('\r'), QLatin1Char(' '));
  caption = caption.simplified();
  while (caption.endsWith(QLatin1Char('.')) || caption.endsWith(QLatin1Char(':')) ||
         caption.endsWith(QLatin1Char(' ')))
    caption.chop(1);
  return caption;
}

// Whether CaptionWords leaves any words of the caption: cheaper than it.
bool HasCaptionWords(const QString& caption) {
  for (const QChar c : caption)
    if (!c.isSpace() && c != QLatin1Char('.') && c != QLatin1Char(':')) return true;
  return false;
}

bool SamePlace(const Control& a, const Control& b) {
  return a.Container() == b.Container() && a.TabPage() == b.TabPage();
}

}  // namespace

namespace {

// Where a control stands in its window's design: its place within its
// container plus the container's own, up to the window. Boxes are named by
// the design, never by where the fitting to one screen put their labels, so
// that a box has one name whatever the screen.
QPointF PlaceInWindow(const Control& c) {
  QPointF at(c.DesignLeft(), c.DesignTop());
  for (const Control* k = c.Container(); k; k = k->Container()) at += QPointF(k->DesignLeft(), k->DesignTop());
  return at;
}

// Whether `outer` holds the control, directly or within its containers (the
// window itself, null, holds every control).
bool Encloses(const Control* outer, const Control& c) {
  if (!outer) return true;
  for (const Control* k = c.Container(); k; k = k->Container())
    if (k == outer) return true;
  return false;
}

// The text box a label stands just after on its row, if any: the label is
// then the box's unit.
const Control* UnitOf(const Control& label, const Form& form, bool sameContainer) {
  if (CaptionWords(label.Caption()).size() > 20) return nullptr;  // words of a row, not a unit
  const QPointF lat = sameContainer ? QPointF(label.DesignLeft(), label.DesignTop()) : PlaceInWindow(label);
  for (const auto& cp : form.Controls()) {
    const Control& t = *cp;
    if (t.kind() != CtlKind::TextBox || t.Number() == NumberKind::None || (sameContainer ? !SamePlace(t, label) : t.TabPage() != label.TabPage()))
      continue;
    const QPointF at = sameContainer ? QPointF(t.DesignLeft(), t.DesignTop()) : PlaceInWindow(t);
    const float gap = lat.x() - (at.x() + t.DesignWidth());
    if (gap >= 0 && gap <= 150 && lat.y() < at.y() + t.DesignHeight() && lat.y() + label.DesignHeight() > at.y()) return &t;
  }
  return nullptr;
}

// The words beside a box, among the labels `near` takes: the nearest on its
// row to its left, and the nearest over its column.
BoxCaptions WordsBeside(const Control& box, bool sameContainer) {
  BoxCaptions out;
  const Form* form = box.form();
  if (!form) return out;
  const QPointF at = sameContainer ? QPointF(box.DesignLeft(), box.DesignTop()) : PlaceInWindow(box);
  const float top = at.y(), bottom = at.y() + box.DesignHeight();
  const float left = at.x(), centre = at.x() + box.DesignWidth() / 2;
  const Control* row = nullptr;
  const Control* above = nullptr;
  float rowRight = 0, aboveBottom = 0;
  for (const auto& cp : form->Controls()) {
    const Control& l = *cp;
    if (l.kind() != CtlKind::Label || !HasCaptionWords(l.Caption())) continue;
    if (sameContainer ? !SamePlace(l, box) : !Encloses(l.Container(), box) || l.TabPage() != box.TabPage()) continue;
    const QPointF lat = sameContainer ? QPointF(l.DesignLeft(), l.DesignTop()) : PlaceInWindow(l);
    const float lTop = lat.y(), lBottom = lat.y() + l.DesignHeight();
    // A short label just after a box is that box's unit ("Yrs", "Months"):
    // the unit of this box, and no words of the row of the box after it.
    if (lTop < bottom && lBottom > top && UnitOf(l, *form, sameContainer)) {
      if (UnitOf(l, *form, sameContainer) == &box) out.unit = CaptionWords(l.Caption());
      continue;
    }
    // Beside the box on its left, on its row (the one's middle within the
    // other): the nearest; of two labels in one place, the one shown with
    // the box (a box and its label shown in turn with another pair).
    const float lMiddle = (lTop + lBottom) / 2, middle = (top + bottom) / 2;
    const bool onRow = (lMiddle >= top && lMiddle <= bottom) || (middle >= lTop && middle <= lBottom);
    if (onRow && lat.x() < left) {
      const float right = lat.x() + l.DesignWidth();
      if (!row || right > rowRight ||
          (right == rowRight && l.Visible() == box.Visible() && row->Visible() != box.Visible())) {
        row = &l;
        rowRight = right;
      }
      continue;
    }
    // Over the box's column, above it: the nearest.
    // Outside the box's own frame only a label just over it counts.
    if (lBottom <= top + 30 && (sameContainer || top - lBottom <= 400) && lat.x() <= centre &&
        lat.x() + l.DesignWidth() >= centre) {
      if (!above || lBottom > aboveBottom) {
        above = &l;
        aboveBottom = lBottom;
      }
    }
  }
  // A label above no wider than two such boxes heads the box's column; a
  // wider one over a box without a row is the box's own caption.
  const bool heading = above && above->DesignWidth() <= 2 * box.DesignWidth();
  // Words on the row that another number box stands after (a count, then
  // the ages the count asks for) are that box's; a wide caption just over
  // this one is its own. An array's elements in a row share their words.
  bool rowIsAnothers = false;
  if (row && above && !heading && top - aboveBottom <= 400) {
    const QPointF rowAt = sameContainer ? QPointF(row->DesignLeft(), row->DesignTop()) : PlaceInWindow(*row);
    const float rowEnd = rowAt.x() + row->DesignWidth();
    for (const auto& cp : form->Controls()) {
      const Control& t = *cp;
      if (&t == &box || t.Name() == box.Name() || t.kind() != CtlKind::TextBox || t.Number() == NumberKind::None ||
          !SamePlace(t, box) || t.Visible() != box.Visible())
        continue;
      const float tMiddle = t.DesignTop() + t.DesignHeight() / 2;
      if (tMiddle >= box.DesignTop() && tMiddle <= box.DesignTop() + box.DesignHeight() && t.DesignLeft() >= box.DesignLeft() - (at.x() - rowEnd) &&
          t.DesignLeft() + t.DesignWidth() <= box.DesignLeft())
        rowIsAnothers = true;
    }
  }
  if (row && !rowIsAnothers) out.row = CaptionWords(row->Caption());
  else if (above && !heading) out.row = CaptionWords(above->Caption());
  if (heading) {
    // A heading of several lines is several labels, one over the other.
    QStringList lines{CaptionWords(above->Caption())};
    for (const Control* lower = above; lower;) {
      const QPointF lowAt = sameContainer ? QPointF(lower->DesignLeft(), lower->DesignTop()) : PlaceInWindow(*lower);
      const Control* next = nullptr;
      for (const auto& cp : form->Controls()) {
        const Control& l = *cp;
        if (&l == lower || l.kind() != CtlKind::Label || !SamePlace(l, *above) || !HasCaptionWords(l.Caption()))
          continue;
        const QPointF lat = sameContainer ? QPointF(l.DesignLeft(), l.DesignTop()) : PlaceInWindow(l);
        const float gap = lowAt.y() - (lat.y() + l.DesignHeight());
        if (gap >= -15 && gap <= 60 && lat.x() <= centre && lat.x() + l.DesignWidth() >= centre) next = &l;
      }
      if (next) lines.prepend(CaptionWords(next->Caption()));
      lower = next;
      if (lines.size() > 4) break;
    }
    out.column = lines.join(QLatin1Char(' '));
  }
  return out;
}

// A box on a row that holds a text box for the user's own words and none of
// the window's (a further line of an "Other (describe)" entry, a further
// debt) continues the nearest row above that has words: it is named by them.
QString ContinuedRow(const Control& box) {
  const Form* form = box.form();
  if (!form) return {};
  const float top = box.DesignTop(), bottom = box.DesignTop() + box.DesignHeight(), middle = (top + bottom) / 2;
  const auto onRow = [&](const Control& c) {
    const float cMiddle = c.DesignTop() + c.DesignHeight() / 2;
    return (cMiddle >= top && cMiddle <= bottom) || (middle >= c.DesignTop() && middle <= c.DesignTop() + c.DesignHeight());
  };
  bool described = false;
  for (const auto& cp : form->Controls()) {
    const Control& t = *cp;
    if (t.kind() == CtlKind::TextBox && t.Number() == NumberKind::None && SamePlace(t, box) &&
        t.DesignLeft() + t.DesignWidth() <= box.DesignLeft() && onRow(t))
      described = true;
  }
  if (!described) return {};
  const Control* nearest = nullptr;
  for (const auto& cp : form->Controls()) {
    const Control& l = *cp;
    if (l.kind() != CtlKind::Label || !SamePlace(l, box) || !HasCaptionWords(l.Caption())) continue;
    // Words of the row's caption column, over the box's row.
    if (l.DesignLeft() + l.DesignWidth() > box.DesignLeft() || l.DesignTop() + l.DesignHeight() / 2 > top) continue;
    if (!nearest || l.DesignTop() + l.DesignHeight() > nearest->DesignTop() + nearest->DesignHeight()) nearest = &l;
  }
  return nearest ? CaptionWords(nearest->Caption()) : QString();
}

}  // namespace

BoxCaptions CaptionsOfBox(const Control& box) {
  // The words of the box's own frame first; a box whose frame holds no
  // words of its row (a column of boxes in a frame of its own beside the
  // row's captions) by what the window shows beside it.
  BoxCaptions out = WordsBeside(box, true);
  if (out.row.isEmpty()) {
    const BoxCaptions wide = WordsBeside(box, false);
    out.row = wide.row;
    if (out.column.isEmpty()) out.column = wide.column;
    if (out.unit.isEmpty()) out.unit = wide.unit;
  }
  if (out.row.isEmpty()) out.row = ContinuedRow(box);
  // A box alone in a captioned frame is named by the frame.
  if (out.row.isEmpty() && out.column.isEmpty() && box.Container() && box.Container()->kind() == CtlKind::Frame)
    out.row = CaptionWords(box.Container()->Caption());
  if (out.column.isEmpty()) {
    out.column = out.unit;
    if (out.column.startsWith(QLatin1Char('(')) && out.column.endsWith(QLatin1Char(')')))
      out.column = out.column.mid(1, out.column.size() - 2);
  }
  return out;
}

QString BoxCalled(const Control& box, const QString& window) {
  const QString of = QStringLiteral(" Of ") + window;
  if (box.kind() == CtlKind::Option || box.kind() == CtlKind::Check) {
    const QString caption = CaptionWords(box.Caption());
    if (!caption.isEmpty())
      return QStringLiteral("The \"%1\" %2").arg(caption, box.kind() == CtlKind::Option ? QStringLiteral("Choice")
                                                                                       : QStringLiteral("Check Box")) +
             of;
  }
  const BoxCaptions words = CaptionsOfBox(box);
  QString name = words.row.isEmpty() ? QStringLiteral("A Box") : QStringLiteral("The \"%1\" Box").arg(words.row);
  // Boxes of a window that share their words are told apart by their order
  // among them: elements of one array by index, the lowest first; other
  // boxes shown together, in one column or on one row, from the top and
  // then from the left.
  if (box.form()) {
    const QPointF at = PlaceInWindow(box);
    int sharing = 0, before = 0;
    for (const auto& cp : box.form()->Controls()) {
      const Control& other = *cp;
      if (&other == &box || other.kind() != box.kind() || other.TabPage() != box.TabPage() ||
          (other.Number() == NumberKind::None) != (box.Number() == NumberKind::None))
        continue;
      const bool sibling = other.Name() == box.Name() && box.Index() >= 0;
      // A box shown in turn with this one in its place is never seen beside it.
      if (!sibling && other.Visible() != box.Visible()) continue;
      // Boxes that share their words stand in one column or on one row.
      const QPointF o2 = PlaceInWindow(other);
      const bool column = std::abs(o2.x() - at.x()) < 1;
      const bool row = o2.y() < at.y() + box.DesignHeight() && o2.y() + other.DesignHeight() > at.y();
      if (!sibling && !column && !row) continue;
      const BoxCaptions o = CaptionsOfBox(other);
      if (o.row != words.row || o.column != words.column || o.unit != words.unit) continue;
      ++sharing;
      if (sibling) {
        if (other.Index() < box.Index()) ++before;
        continue;
      }
      if (o2.y() < at.y() || (o2.y() == at.y() && o2.x() < at.x())) ++before;
    }
    if (sharing > 0) name += QStringLiteral(" %1").arg(before + 1);
  }
  if (!words.column.isEmpty()) name += QStringLiteral(" (%1)").arg(words.column);
  return name + of;
}

QString WindowCalled(const Form& window) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"Form1", "The Express Screen"},
      {"Form9", "The Worksheet"},
      {"Form12", "The Financial Declaration"},
      {"Form13", "The Claimant's Income"},
      {"Form14", "The Other Party's Income"},
      {"Form16", "The Parenting Time Screen"},
      {"Form26", "The Claimant's Business Income"},
      {"Form27", "The Other Party's Business Income"},
  };
  for (const auto& [name, called] : kNames)
    if (window.Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return QString::fromLatin1(called);
  return QStringLiteral("The \"%1\" Window").arg(CaptionWords(window.Caption()));
}

TypedNumber ReadNumberBox(const Control& box) {
  // A figure the program worked out and wrote in an amount box (a yearly
  // figure of the income windows, a worksheet line Get Data fills) may pass
  // the largest amount a user can type; it is read as written, up to the
  // largest figure the program keeps (a file's reader bounds what a file
  // holds). What the user typed is bounded by the box's own largest.
  const auto* edit = qobject_cast<const QLineEdit*>(box.widget());
  const NumberKind kind = box.Number();
  const bool money = kind == NumberKind::Amount || kind == NumberKind::SignedAmount || kind == NumberKind::WholeAmount;
  const double largest =
      money && !(edit && edit->isModified()) ? std::max(box.NumberLargest(), kLargestFigure) : box.NumberLargest();
  return ReadTypedNumber(box.Text(), kind, largest);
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
