#include "shell/BoxNames.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QPointF>
#include <QStringList>
#include <QTabBar>

#include "platform/Controls.h"
#include "platform/Form.h"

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
  const Control* after = nullptr;
  float rowRight = 0, aboveBottom = 0, afterLeft = 0;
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
    // Words that go on just after the box on its row, too long for a unit
    // (an option's sentence that the box stands in: "... But With [box]
    // Uninterrupted Week(s) With Each Parent").
    const float gapAfter = lat.x() - (left + box.DesignWidth());
    if (onRow && gapAfter >= 0 && gapAfter <= 150) {
      if (!after || lat.x() < afterLeft) {
        after = &l;
        afterLeft = lat.x();
      }
      continue;
    }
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
  // Words after the box that lead on to another box of the row are that
  // box's.
  if (after) {
    const QPointF afterAt = sameContainer ? QPointF(after->DesignLeft(), after->DesignTop()) : PlaceInWindow(*after);
    const float afterEnd = afterAt.x() + after->DesignWidth();
    for (const auto& cp : form->Controls()) {
      const Control& t = *cp;
      const bool takesWords =
          t.kind() == CtlKind::TextBox || t.kind() == CtlKind::Combo || t.kind() == CtlKind::List;
      if (&t == &box || !takesWords || t.TabPage() != box.TabPage()) continue;
      const QPointF tAt = sameContainer ? QPointF(t.DesignLeft(), t.DesignTop()) : PlaceInWindow(t);
      if (sameContainer && !SamePlace(t, box)) continue;
      const float tMiddle = tAt.y() + t.DesignHeight() / 2;
      if (tAt.x() >= afterAt.x() && tAt.x() - afterEnd <= 150 && tMiddle >= afterAt.y() - 150 &&
          tMiddle <= afterAt.y() + after->DesignHeight() + 150)
        after = nullptr;
      if (!after) break;
    }
  }
  // Words after the box name it in place of a caption further up its frame
  // (the frame's heading, over other controls); a wide caption just over it
  // is its own, and a box alone in a captioned frame is named by the frame
  // (the words after it a remark on its unit).
  const bool farOver = above && !heading && top - aboveBottom > 400;
  if (row && !rowIsAnothers) out.row = CaptionWords(row->Caption());
  else if (after && farOver) out.row = CaptionWords(after->Caption());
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

namespace {

// The words a choice, check box, button or list shows as its own: its
// caption, or a list's the label on its row.
QString OwnWords(const Control& c) {
  if (c.kind() == CtlKind::Combo || c.kind() == CtlKind::List) return CaptionsOfBox(c).row;
  return CaptionWords(c.Caption());
}

bool NamedByOwnWords(const Control& c) {
  switch (c.kind()) {
    case CtlKind::Option: case CtlKind::Check: case CtlKind::Button: case CtlKind::Combo: case CtlKind::List:
      return true;
    default:
      return false;
  }
}

// The words of the row a control stands on (a label on its left) or, for a
// check box drawn just under a row of boxes (a business's "Service Trade"
// check box under its row), that row's words.
QString RowWords(const Control& c) {
  const Form* form = c.form();
  if (!form) return {};
  const QPointF at = PlaceInWindow(c);
  const float top = at.y(), bottom = at.y() + c.DesignHeight(), middle = (top + bottom) / 2;
  const Control* left = nullptr;
  const Control* over = nullptr;
  float leftRight = 0, overBottom = 0;
  for (const auto& cp : form->Controls()) {
    const Control& o = *cp;
    if (&o == &c || o.TabPage() != c.TabPage()) continue;
    const QPointF oat = PlaceInWindow(o);
    const float oTop = oat.y(), oBottom = oat.y() + o.DesignHeight(), oMiddle = (oTop + oBottom) / 2;
    if (o.kind() == CtlKind::Label && HasCaptionWords(o.Caption()) && Encloses(o.Container(), c) &&
        oat.x() + o.DesignWidth() <= at.x() + 15 &&
        ((oMiddle >= top && oMiddle <= bottom) || (middle >= oTop && middle <= oBottom))) {
      if (!left || oat.x() + o.DesignWidth() > leftRight) {
        left = &o;
        leftRight = oat.x() + o.DesignWidth();
      }
    }
    if (c.kind() == CtlKind::Check && o.kind() == CtlKind::TextBox && o.Number() != NumberKind::None && oBottom <= top + 15 &&
        top - oBottom <= 60 && oat.x() < at.x() + c.DesignWidth() && at.x() < oat.x() + o.DesignWidth()) {
      if (!over || oBottom > overBottom) {
        over = &o;
        overBottom = oBottom;
      }
    }
  }
  if (left) return CaptionWords(left->Caption());
  return over ? CaptionsOfBox(*over).row : QString();
}

// The caption of the innermost captioned frame that holds the control but
// not every one of `others`: where the control stands among them.
QString FrameWords(const Control& c, const std::vector<const Control*>& others) {
  for (const Control* k = c.Container(); k; k = k->Container()) {
    if (!HasCaptionWords(k->Caption())) continue;
    const bool holdsAll = std::all_of(others.begin(), others.end(), [k](const Control* o) { return Encloses(k, *o); });
    if (!holdsAll) return CaptionWords(k->Caption());
  }
  return {};
}

// Whether the control is shown whenever its window is: it and every
// container it stands in (a strip of a toolbar shown in turn with others).
bool ShownWithItsWindow(const Control& c) {
  for (const Control* k = &c; k; k = k->Container())
    if (!k->Visible()) return false;
  return true;
}

// Controls of the box's kind and window shown together with it whose words
// are the same.
std::vector<const Control*> SharingWords(const Control& c, const QString& words) {
  std::vector<const Control*> out;
  if (!c.form()) return out;
  const bool shown = ShownWithItsWindow(c);
  for (const auto& cp : c.form()->Controls()) {
    const Control& o = *cp;
    if (&o == &c || o.kind() != c.kind() || o.TabPage() != c.TabPage() || ShownWithItsWindow(o) != shown) continue;
    if (OwnWords(o) == words) out.push_back(&o);
  }
  return out;
}

// What tells a choice, check box, button or list apart from those of its
// window that show the same words: the row it stands on or under, then
// where it stands among the frames, then its order from the top; empty for
// one alone with its words.
QString WhichOne(const Control& c, const QString& words) {
  std::vector<const Control*> sharing = SharingWords(c, words);
  if (sharing.empty()) return {};
  QStringList which;
  // Lists are named by the words of their row already.
  const bool list = c.kind() == CtlKind::Combo || c.kind() == CtlKind::List;
  const QString row = list ? QString() : RowWords(c);
  if (!row.isEmpty()) which << row;
  if (!list) std::erase_if(sharing, [&](const Control* o) { return RowWords(*o) != row; });
  if (!sharing.empty()) {
    std::vector<const Control*> all = sharing;
    all.push_back(&c);
    const QString frame = FrameWords(c, all);
    if (!frame.isEmpty()) which << frame;
    std::erase_if(sharing, [&](const Control* o) { return FrameWords(*o, all) != frame; });
  }
  if (!sharing.empty()) {
    const QPointF at = PlaceInWindow(c);
    int before = 0;
    for (const Control* o : sharing) {
      const QPointF oat = PlaceInWindow(*o);
      if (oat.y() < at.y() || (oat.y() == at.y() && oat.x() < at.x())) ++before;
    }
    which << QString::number(before + 1);
  }
  return which.join(QStringLiteral(", "));
}

}  // namespace

QString BoxCalled(const Control& box, const QString& window) {
  const QString of = QStringLiteral(" Of ") + window;
  if (NamedByOwnWords(box)) {
    const QString words = OwnWords(box);
    const QString kind = box.kind() == CtlKind::Option  ? QStringLiteral("Choice")
                         : box.kind() == CtlKind::Check ? QStringLiteral("Check Box")
                         : box.kind() == CtlKind::Button ? QStringLiteral("Button")
                                                         : QStringLiteral("List");
    if (!words.isEmpty()) {
      const QString which = WhichOne(box, words);
      return QStringLiteral("The \"%1\" %2").arg(words, kind) +
             (which.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(which)) + of;
    }
  }
  // A tab control by the page it shows.
  if (const QTabBar* bar = box.kind() == CtlKind::Tab && box.widget() ? box.widget()->findChild<const QTabBar*>() : nullptr) {
    const QString page = CaptionWords(bar->tabText(bar->currentIndex()));
    if (!page.isEmpty()) return QStringLiteral("The \"%1\" Tab").arg(page) + of;
  }
  const BoxCaptions words = CaptionsOfBox(box);
  QString name = words.row.isEmpty() ? QStringLiteral("A Box") : QStringLiteral("The \"%1\" Box").arg(words.row);
  // Boxes of a window that share their words are told apart by their order
  // among them: elements of one array by index, the lowest first; other
  // boxes shown together (a box for the user's words and the figure beside
  // it among them), from the top and then from the left.
  if (box.form()) {
    const QPointF at = PlaceInWindow(box);
    int sharing = 0, before = 0;
    for (const auto& cp : box.form()->Controls()) {
      const Control& other = *cp;
      if (&other == &box || other.kind() != box.kind() || other.TabPage() != box.TabPage()) continue;
      const bool sibling = other.Name() == box.Name() && box.Index() >= 0;
      // A box shown in turn with this one in its place is never seen beside it.
      if (!sibling && other.Visible() != box.Visible()) continue;
      const QPointF o2 = PlaceInWindow(other);
      const BoxCaptions o = CaptionsOfBox(other);
      if (o.row != words.row || o.column != words.column) continue;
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
      // Around the worksheet, the declaration and the summary, with their
      // toolbars; it has no caption of its own.
      {"MDIForm1", "The Main Window"},
  };
  for (const auto& [name, called] : kNames)
    if (window.Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return QString::fromLatin1(called);
  return QStringLiteral("The \"%1\" Window").arg(CaptionWords(window.Caption()));
}

// A box as an entry's message names it, with its window.
QString BoxOfItsWindow(const Control& box) {
  return BoxCalled(box, box.form() ? WindowCalled(*box.form()) : QStringLiteral("The Window"));
}
