#include "platform/Controls.h"
#include "platform/FocusNotes.h"
#include "platform/TextFit.h"

#include <unordered_map>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Form.h"
#include "platform/Screen.h"

namespace {

// A picture box: a container that also paints its canvas. With a border,
// the drawing area begins inside the sunken two-pixel edge, as a classic
// picture box's does, so text printed at 0, 0 is not cut by the edge.
class PictureWidget : public QWidget {
 public:
  PictureWidget(QWidget* parent, Canvas* c) : QWidget(parent), canvas_(c) {}
  bool border = false;
  static constexpr int kBorderPx = 2;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (border) {
      const QPalette& pal = palette();
      // One sunken edge: `upper` above and left, `lower` below and right.
      const auto edge = [&p, &pal](const QRect& r, QPalette::ColorRole upper, QPalette::ColorRole lower) {
        p.setPen(pal.color(upper));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(lower));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
      };
      // Outer edge: shadow above and left, light below and right; inner edge
      // darker above and left.
      const QRect r = rect().adjusted(0, 0, -1, -1);
      edge(r, QPalette::Mid, QPalette::Light);
      edge(r.adjusted(1, 1, -1, -1), QPalette::Dark, QPalette::Midlight);
      p.setClipRect(rect().adjusted(kBorderPx, kBorderPx, -kBorderPx, -kBorderPx));
      p.translate(kBorderPx, kBorderPx);
    }
    // Each printed text is drawn whole within the box, stepped down where
    // it would run past the right edge.
    const double pixelsPerTwip = TwipsToPixelsX(1.0);
    canvas_->Render(p, pixelsPerTwip, (width() - (border ? 2 * kBorderPx : 0)) / pixelsPerTwip);
  }

 private:
  Canvas* canvas_;
};

// A frame: a plain etched border in place of the style's shaded panel, so
// the inside shows the frame's own back colour exactly, as the controls on it
// do; the caption interrupts the top border near the left.
class FrameWidget : public QGroupBox {
 public:
  FrameWidget(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics fm(font());
    const QString t = title();
    const QRect r = rect().adjusted(0, t.isEmpty() ? 0 : fm.height() / 2, 0, 0);
    const QColor back = palette().color(QPalette::Window);
    p.setPen(back.darker(150));
    p.drawRect(r.adjusted(0, 0, -2, -2));
    p.setPen(back.lighter(115));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    if (t.isEmpty()) return;
    const QRect tr(6, 0, fm.horizontalAdvance(t) + 4, fm.height());
    p.fillRect(tr, back);
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Disabled, QPalette::Dark));
    p.drawText(tr, Qt::AlignCenter | Qt::TextSingleLine, t);
  }
};

// A line control: drawn inside its bounding box.
class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QPointF a, b;
  QColor color = Qt::black;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color, 1));
    p.drawLine(a, b);
  }
};

// The text broken into lines of at most `room` pixels, at blanks.
QString wrapToWidth(const QFont& font, const QString& text, int room) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '))) {
    const QString trial = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && ScreenTextWidth(font, trial) > room) {
      lines << line;
      line = word;
    } else {
      line = trial;
    }
  }
  lines << line;
  return lines.join(QLatin1Char('\n'));
}

// The tab bar of a tab control: a tab is as tall as its caption's lines.
class WrappingTabBar : public QTabBar {
 public:
  explicit WrappingTabBar(QWidget* parent) : QTabBar(parent) {}

 protected:
  QSize tabSizeHint(int index) const override {
    QSize s = QTabBar::tabSizeHint(index);
    const int extraLines = int(tabText(index).count(QLatin1Char('\n')));
    s.rheight() += extraLines * fontMetrics().lineSpacing();
    return s;
  }
};

// The least width in pixels at which the text wraps into at most `lines` lines.
int widthForLines(const QFont& font, const QString& text, int lines) {
  int lo = 1, hi = std::max(1, ScreenTextWidth(font, text));
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (wrapToWidth(font, text, mid).count(QLatin1Char('\n')) < lines) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

// A tab control: page captions on top, controls of the current page shown.
// When the captions do not fit side by side on one line, they wrap onto as
// few lines as lets them all fit, as the classic tab control does.
class TabWidget : public QWidget {
 public:
  explicit TabWidget(QWidget* parent) : QWidget(parent), bar(new WrappingTabBar(this)) {
    bar->setDrawBase(true);
    bar->setExpanding(false);
    // The control takes the focus on its tabs, as the Tab key brings it there.
    setFocusProxy(bar);
  }
  QTabBar* bar;
  QStringList captions;  // as designed; the bar may show them wrapped

  void FitCaptions() {
    const int n = std::min(int(captions.size()), bar->count());
    // The fitting measures each caption at many widths; a window gets
    // resized and its fonts set many times while it is laid out, mostly
    // without a change that matters to the captions.
    const QString key = captions.join(QLatin1Char('\n')) + QLatin1Char('\x1f') + QString::number(width()) +
                        QLatin1Char('\x1f') + bar->font().key() + QLatin1Char('\x1f') + QString::number(n);
    bool fitted = key == fittedKey_ && int(fittedTexts_.size()) == n;
    for (int i = 0; fitted && i < n; ++i) fitted = bar->tabText(i) == fittedTexts_[i];
    if (n > 0 && !fitted) {
      const QFont font = bar->font();
      const int pad = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) + 8;
      std::vector<int> room(n);
      for (int lines = 1; lines <= 8; ++lines) {
        int total = 0;
        for (int i = 0; i < n; ++i) total += (room[i] = widthForLines(font, captions[i], lines)) + pad;
        if (total <= width()) break;
        if (lines == 8) std::fill(room.begin(), room.end(), std::max(1, width() / n - pad));
      }
      fittedTexts_.clear();
      for (int i = 0; i < n; ++i) {
        fittedTexts_ << wrapToWidth(font, captions[i], room[i]);
        bar->setTabText(i, fittedTexts_.back());
      }
      fittedKey_ = key;
    }
    bar->setGeometry(0, 0, width(), bar->sizeHint().height());
  }

 private:
  QString fittedKey_;        // what the captions were last fitted to
  QStringList fittedTexts_;  // and the texts that fitting gave the tabs

 public:

 protected:
  void resizeEvent(QResizeEvent*) override { FitCaptions(); }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) FitCaptions();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    const int top = bar->height();
    p.drawRect(QRect(0, top - 1, width() - 1, height() - top));
  }
};

std::function<void(Control&, const QString&, int)>& lengthLimitNotice() {
  static std::function<void(Control&, const QString&, int)> notice;
  return notice;
}

// Whether a text the program put in an amount box shows the box's empty
// amount: a "$" and then blanks, zeros and at most one point ("$ .00",
// "$ 0", "$"), or blanks and zeros around a point (" .00"). Zeros alone
// ("0") are a number.
bool EmptyAmountShown(QStringView t) {
  bool dollar = false, point = false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == QLatin1Char('$') && i == 0) dollar = true;
    else if (c == QLatin1Char('.') && !point) point = true;
    else if (c != QLatin1Char('0') && c != QLatin1Char(' ')) return false;
  }
  return dollar || point;
}

// Whether a text has more than two digits after its (first) point.
bool DigitsPastTheCents(QStringView t) {
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  return point >= 0 && std::count_if(t.begin() + point + 1, t.end(), [](QChar c) { return c.isDigit(); }) > 2;
}

bool DollarAndBlanksOnly(QStringView t) {
  return std::all_of(t.begin(), t.end(), [](QChar c) { return c == QLatin1Char('$') || c == QLatin1Char(' '); });
}

// What an edit of the user plainly means in an amount box, given what it
// kept of the text before it (`head` before the caret's stretch, `tail`
// after it) and what it put in between:
//  - in a box still showing its empty amount ("$ .00", or what deleting left
//    of it), the entry takes the empty amount's place wherever the caret
//    stands, behind the box's "$" and blank before the caret when it brings
//    no "$" of its own: "1,862.12" typed after the ".00" makes "$ 1,862.12",
//    "$1,234.56" pasted after the "$" makes "$1,234.56", and once the "$" is
//    deleted, "1,862.12" typed before " .00" makes "1,862.12";
//  - but digits put after the empty amount's point, in place of its zeros
//    or before them, are its cents, as after a filled figure's point below;
//    an entry with a sign, a point or a comma of its own is a whole amount
//    as above;
//  - an entry with its own "$", put where the box keeps only a "$" and
//    blanks, takes their place: "$1,234.56" pasted over the figure of
//    "$ 3,000.00" makes "$1,234.56";
//  - anything else goes in where it was put, a slip as it was typed; but
//    digits put after the point of the figure the box held (`centsBefore`:
//    how many characters stand between a point the user's entry did not
//    bring and the caret's stretch; -1 when none) are its cents: each takes
//    the place of the cent it is typed over, as a figure's two cents are
//    mended in place ("15" typed just after the "." of "$ 1,500.00" makes
//    "$ 1,500.15", "1" makes "$ 1,500.10", "75" after the "." of "$ .00"
//    makes "$ .75", never $75), and one typed past the two cents stays as
//    typed, a slip the box's reader names (`cents` tells so: "1500" there
//    makes "$ 1,500.1500", never $1,500.15 with the rest dropped).
// `caret` is where the caret stands in what the edit means: after the entry.
QString AmountEntryMeant(QStringView head, QStringView replaced, QStringView inserted, QStringView tail,
                         bool emptyAmountShown, qsizetype centsBefore, bool& cents, qsizetype& caret) {
  const bool digits =
      !inserted.isEmpty() && std::all_of(inserted.begin(), inserted.end(), [](QChar c) { return c.isDigit(); });
  cents = false;
  caret = head.size() + inserted.size();
  // Digits among the cents take the places of the cents after the caret
  // they are typed over, one for one, as far as the figure would otherwise
  // have more than two cents: after a cent deleted, the one typed in its
  // place pushes none out.
  const auto typedOverCents = [&](qsizetype before) {
    qsizetype after = 0;
    while (after < tail.size() && tail[after].isDigit()) ++after;
    const qsizetype over =
        std::min({after, inserted.size(), std::max<qsizetype>(0, before + inserted.size() + after - 2)});
    cents = true;
    return head.toString() + inserted.toString() + tail.mid(over).toString();
  };
  const bool ownDollar = inserted.contains(QLatin1Char('$'));
  if (emptyAmountShown) {
    const qsizetype point = head.indexOf(QLatin1Char('.'));
    const bool amongTheCents = point >= 0 && !(replaced.isEmpty() && tail.isEmpty());
    if (!ownDollar && amongTheCents && digits) return typedOverCents(head.size() - point - 1);
    QString meant;
    if (!ownDollar)
      for (const QChar c : head)
        if (c == QLatin1Char('$') || c == QLatin1Char(' ')) meant += c;
    meant += inserted;
    caret = meant.size();
    return meant;
  }
  if (ownDollar && !(head.isEmpty() && tail.isEmpty()) && DollarAndBlanksOnly(head) && DollarAndBlanksOnly(tail)) {
    caret = inserted.size();
    return inserted.toString();
  }
  if (centsBefore >= 0 && digits) return typedOverCents(centsBefore);
  return head.toString() + inserted.toString() + tail.toString();
}

// The rule every edit of the user in a text box passes (a typed character,
// a paste by key or menu, a drop), for the boxes that have one: a box with a
// maximum length, and every amount box.
//
// An amount box takes what the user puts in wherever the caret stands, as
// AmountEntryMeant says: the box's own "$ .00" never makes a pasted or typed
// figure a slip, and the box's own text, copied, pastes back as itself. A
// slip stays as it was put in, for the box's reader to name.
//
// The maximum length of a text box bounds what the user puts in: a typed
// character, a paste or a drop that does not fit whole is refused whole, and
// the user is told (see SetLengthLimitNotice). Cutting it to what fits would
// keep another entry than the one typed ("1,000" pasted into a two-character
// age box would become age 1). Text assigned by code is kept whole, even
// beyond the limit (a case file value, a computed figure); the user may then
// shorten it, but no edit of theirs lengthens it while it is over the limit.
//
// Each edit replaces a stretch of the text before it (the selection, or
// nothing) by an inserted stretch that ends at the caret; it fits when the
// inserted stretch fits the room the limit leaves beside the text kept.
//
// A refused paste or drop leaves the box as it was before it. A refused key
// ends the whole entry typed since the typing began (since the box took the
// focus, or the program last put text in it): the box goes back to what it
// held then, so that no part of the refused entry stays to be read ("12"
// typed after "1" in an age box leaves "1", never "11"), and the keys typed
// after it, until the user pauses, leaves the box or presses a key that is
// no character, belong to the same entry: they go in nowhere, and the
// notice quotes the whole entry once ("$500" typed into a two-character box,
// not "$50" and then another message). The box's text is then selected, so
// that the entry typed again replaces it ("4" refused "412" keeps "4", and
// "12" typed next makes "12").
class EntryRule : public QValidator {
 public:
  EntryRule(int limit, bool amount, QLineEdit* box, Control* control)
      : QValidator(box),
        limit_(limit),
        amount_(amount),
        box_(box),
        control_(control),
        before_(box->text()),
        start_(box->text()),
        emptyAmountShown_(amount && EmptyAmountShown(box->text())),
        boxPoint_(box->text().indexOf(QLatin1Char('.'))) {
    // Connected ahead of the Change handler and the amount rule, so that
    // text a handler assigns is what the next edit starts from, and an
    // entry this rule put in its meant form is the user's edit for them.
    connect(box, &QLineEdit::textEdited, this, [this] { TakeMeantAsEdited(); });
    connect(box, &QLineEdit::textChanged, this, [this] {
      TakeMeantAsEdited();
      before_ = box_->text();
      if (!box_->isModified()) {  // put in by the program
        start_ = before_;
        emptyAmountShown_ = amount_ && EmptyAmountShown(before_);
        boxPoint_ = before_.indexOf(QLatin1Char('.'));
        centsTyped = false;
      }
    });
    box->installEventFilter(this);
    // Only a box with a length limit waits for the rest of a refused entry.
    if (limit_ > 0) {
      pause_ = new QTimer(this);
      pause_->setSingleShot(true);
      pause_->setInterval(kTypingPauseMs);
      connect(pause_, &QTimer::timeout, this, [this] { TellPending(); });
    }
  }
  bool assigning = false;  // text set by code: taken whole
  // The box's text was selected after a refusal: it stays so when the focus
  // comes back to the box with its window, until the box is edited or left.
  mutable bool selectedForReentry = false;
  // Digits the user put after the point of the box's figure (its empty
  // amount's or a filled one's), as its cents: the point they went after is
  // still there.
  mutable bool centsTyped = false;

  // The focus goes to another window or a menu, to come back (FocusNotes.h):
  // the entry as the user leaves it.
  void NoteLeft() {
    leftAs_ = LeftAs{box_->text(), start_, box_->isModified(), emptyAmountShown_, centsTyped, boxPoint_};
  }
  void ForgetLeft() { leftAs_.reset(); }
  // The focus is back. A correction in progress (the user's own text, not
  // yet left) that the program rewrote meanwhile as the same amount in its
  // own form (an income window's re-total as it comes back: "$ 1,862.1"
  // made "$ 1,862.10") is put back as the user left it, the entry's state
  // with it, unseen by the handlers: the window derived the same amount
  // from either text. A slip, a text the program put in, or another amount
  // (a period changed, a figure a command wrote) stays as the program left
  // it.
  void GiveBackCorrection() {
    const std::optional<LeftAs> was = std::exchange(leftAs_, std::nullopt);
    if (!was || !was->modified || !amount_ || box_->text() == was->text) return;
    const NumberKind kind = control_->NumberInForce();
    if (kind == NumberKind::None || (was->centsTyped && DigitsPastTheCents(was->text))) return;
    const std::optional<double> typed = ReadTypedNumber(was->text, kind, control_->NumberLargest()).value;
    if (!typed || ReadTypedNumber(box_->text(), kind, control_->NumberLargest()).value != typed) return;
    {
      const QSignalBlocker quiet(box_);
      box_->setText(was->text);
      box_->setModified(true);
    }
    before_ = was->text;
    start_ = was->start;
    emptyAmountShown_ = was->emptyAmountShown;
    centsTyped = was->centsTyped;
    boxPoint_ = was->boxPoint;
  }

  State validate(QString& input, int& pos) const override {
    // Text the program puts in (which leaves the box unmodified) is taken
    // whole, as is the entry this rule itself put in its meant form.
    if (assigning || replaying_ || !box_->isModified()) return Acceptable;
    const qsizetype n = input.size(), old = before_.size();
    const qsizetype tail = n - pos;  // text after the caret, kept from before
    if (pos < 0 || tail < 0 || tail > old || QStringView(input).mid(pos) != QStringView(before_).right(tail)) {
      // Not an insertion at the caret (an undo): may not grow past the limit.
      if (limit_ > 0 && n > limit_ && n > old) return Invalid;
      selectedForReentry = false;
      // A figure an undo puts back is one the box held: its point is the
      // box's (where the undo put it).
      boxPoint_ = input.indexOf(QLatin1Char('.'));
      return Acceptable;
    }
    qsizetype start = 0;
    const qsizetype headRoom = std::min<qsizetype>(pos, old - tail);
    while (start < headRoom && input[start] == before_[start]) ++start;
    const QStringView inserted = QStringView(input).mid(start, pos - start);
    const qsizetype replacedEnd = old - tail;
    // An edit that takes the point away takes the cents typed after it.
    if (QStringView(before_).mid(start, replacedEnd - start).contains(QLatin1Char('.'))) centsTyped = false;
    // Where the box's own point stands once the edit is in: gone with the
    // stretch it stood in, moved with the text after it.
    qsizetype pointAfter = boxPoint_;
    if (boxPoint_ >= start && boxPoint_ < replacedEnd) pointAfter = -1;
    else if (boxPoint_ >= replacedEnd) pointAfter += inserted.size() - (replacedEnd - start);
    if (amount_ && !inserted.isEmpty()) {
      bool cents = false;
      qsizetype caret = pos;
      const QString meant =
          AmountEntryMeant(QStringView(before_).left(start), QStringView(before_).mid(start, replacedEnd - start),
                           inserted, QStringView(before_).right(tail), emptyAmountShown_,
                           boxPoint_ >= 0 && boxPoint_ < start ? start - boxPoint_ - 1 : -1, cents, caret);
      if (meant != input) {
        if (limit_ > 0 && meant.size() > limit_) {
          Refuse(meant);
          return Invalid;
        }
        // The entry takes the empty amount's place, its point too, unless
        // it went in as the cents behind that point.
        if (cents) centsTyped = true;
        else boxPoint_ = -1;
        Accepted(true);
        putMeant_ = true;
        meantCaret_ = int(caret);
        input = meant;
        pos = int(caret);
        return Acceptable;
      }
      if (cents) centsTyped = true;
    }
    if (limit_ > 0 && n > limit_) {
      const qsizetype kept = start + tail;
      const qsizetype room = std::max<qsizetype>(0, limit_ - kept);
      if (pos - start > room) {
        Refuse(input);
        return Invalid;
      }
    }
    boxPoint_ = pointAfter;
    Accepted(!inserted.isEmpty());
    return Acceptable;
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != box_) return false;
    if (e->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(e);
      // A key of the keyboard's own (Shift for "$") is part of no entry.
      switch (key->key()) {
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
        case Qt::Key_CapsLock: case Qt::Key_NumLock:
          return false;
        default: break;
      }
      const QString text = key->text();
      const bool character = !text.isEmpty() && text.at(0).isPrint() &&
                             !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
      if (pending_) {
        if (character) {
          // The refused entry goes on: it goes in nowhere and is told whole.
          refused_ += text;
          pause_->start();
          return true;
        }
        // Any other key ends the entry: told now, and the key (Tab, Enter)
        // does nothing more, so the entry is made again in this box.
        TellPending();
        return true;
      }
      typing_ = character;
      return false;
    }
    if (e->type() == QEvent::KeyRelease) {
      typing_ = false;  // the key's edit is over: a paste by code or menu is no key
      return false;
    }
    if (e->type() == QEvent::FocusIn) {
      start_ = box_->text();
      // The box holds a figure as the user comes to it: its point is the
      // box's, whoever typed it (a window or a menu coming back is no coming).
      if (!FocusPauses(static_cast<QFocusEvent*>(e)->reason())) boxPoint_ = start_.indexOf(QLatin1Char('.'));
      // The program's focus enters an amount box as Tab does: its figure
      // selected, so that what is typed replaces it (a box's own caret rule,
      // PlaceCaretOnFocus, places it anew once the focus handling is over).
      if (amount_ && static_cast<QFocusEvent*>(e)->reason() == Qt::OtherFocusReason && !box_->hasSelectedText())
        box_->selectAll();
    } else if (e->type() == QEvent::FocusOut) {
      const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
      if (!FocusPauses(why)) selectedForReentry = false;
      if (pending_) TellPending();
      else start_ = box_->text();
    } else if (e->type() == QEvent::InputMethod || e->type() == QEvent::Drop || e->type() == QEvent::MouseButtonPress) {
      typing_ = false;
    }
    return false;
  }

 private:
  // An edit of the user goes in: the box's empty amount is gone once
  // anything was put in, and a selection made for the entry to be typed
  // again has served.
  void Accepted(bool insertion) const {
    if (insertion) emptyAmountShown_ = false;
    selectedForReentry = false;
  }

  // The entry this rule put in its meant form reaches the box as the
  // toolkit puts in a text of its own: unmodified, and with no step to undo
  // (Ctrl+Z would leave "$1,234.56" pasted over "$ .00" as it is). It is
  // made again, unseen by the handlers, as an edit of the box's own over the
  // text before it: the handlers after this one see the user's edit, and
  // Ctrl+Z takes the box back to that text (the steps before it are gone
  // with the toolkit's rewrite).
  void TakeMeantAsEdited() {
    if (!putMeant_) return;
    putMeant_ = false;
    const QString meant = box_->text();
    const QSignalBlocker quiet(box_);
    replaying_ = true;
    box_->setText(before_);
    box_->selectAll();
    box_->insert(meant);
    box_->setCursorPosition(meantCaret_);
    replaying_ = false;
  }

  // The refused entry: a paste or drop is told once it is over, with the box
  // as it was; a key sends the box back to the text before the typing began
  // and waits for the rest of the entry.
  void Refuse(const QString& refused) const {
    if (pending_) return;
    pending_ = true;
    refused_ = refused;
    const bool typed = typing_ || box_->property("paxTypedKey").toBool();
    revert_ = typed;
    QTimer::singleShot(0, box_, [this, typed] {
      if (!pending_) return;
      if (typed) {
        Revert();
        pause_->start();
      } else {
        TellPending();
      }
    });
  }

  void Revert() const {
    if (box_->text() == start_) return;
    control_->SetText(start_);
    // What the window derived from the entry's first keys follows the text
    // put back.
    if (control_->AmountRestored) control_->AmountRestored();
    else if (control_->AmountEdit) control_->AmountEdit();
  }

  void TellPending() const {
    if (!pending_) return;
    pause_->stop();
    if (revert_) Revert();
    pending_ = false;
    control_->SelectForReentry();
    const QString refused = refused_;
    const auto& notice = lengthLimitNotice();
    if (notice) notice(*control_, refused, limit_);
    else QApplication::beep();
  }

  int limit_;  // 0: none
  bool amount_;
  QLineEdit* box_;
  Control* control_;
  QString before_;
  QString start_;  // the text before the typing began
  mutable bool emptyAmountShown_;  // the box still shows the program's empty amount, or what deleting left of it
  // Where the point of the figure the box held stands in its text (the
  // program's figure, or the one the box held when the user came to it), -1
  // once the user's edit took it away: digits typed after it are cents.
  mutable qsizetype boxPoint_;
  struct LeftAs {
    QString text, start;
    bool modified, emptyAmountShown, centsTyped;
    qsizetype boxPoint;
  };
  std::optional<LeftAs> leftAs_;  // as the focus went to another window or a menu
  mutable bool putMeant_ = false;  // the edit under way went in in its meant form
  mutable int meantCaret_ = 0;     // where its caret stands: after the entry
  bool replaying_ = false;  // that entry is being made again as an edit to undo
  bool typing_ = false;  // the edit under way comes from a typed character
  mutable bool pending_ = false;  // a refused entry not yet told
  mutable bool revert_ = false;   // it was typed: the box goes back to before the typing
  mutable QString refused_;
  QTimer* pause_ = nullptr;  // a box with a length limit: the pause that ends a refused entry
};

// The rule of a drop-down list's own box (ListTakesText), for every edit of
// the user: a key the window let through, a paste by key or menu, a drop,
// an undo. An edit that puts in text the list does not take is refused
// whole, the box as it was, and told once it is over (a key the window
// refused never reaches the box: the window names the figure as typed).
// An edit that only takes text away goes in (Backspace over "As Rate"
// leaves the start of it, or words the list's reader names).
class ListEntryRule : public QValidator {
 public:
  ListEntryRule(QComboBox* list, Control* control)
      : QValidator(list->lineEdit()), list_(list), box_(list->lineEdit()), control_(control) {
    // The box as the next edit finds it: its text, caret and selection.
    const auto note = [this] {
      before_ = box_->text();
      caret_ = box_->cursorPosition();
      selStart_ = box_->hasSelectedText() ? box_->selectionStart() : -1;
      selLength_ = box_->hasSelectedText() ? box_->selectedText().size() : 0;
    };
    note();
    connect(box_, &QLineEdit::textChanged, this, note);
    connect(box_, &QLineEdit::cursorPositionChanged, this, note);
    connect(box_, &QLineEdit::selectionChanged, this, note);
  }
  State validate(QString& input, int&) const override {
    // Text the program puts in (which leaves the box unmodified) is taken whole.
    if (!box_->isModified() || ListTakesText(list_, input)) return Acceptable;
    // What the edit put in: over the selection, else at the caret.
    const qsizetype at = selStart_ >= 0 ? selStart_ : caret_;
    const qsizetype length = input.size() - (before_.size() - selLength_);
    if (length <= 0) return Acceptable;  // it only took text away
    const QString inserted = at + length <= input.size() ? input.mid(at, length) : input;
    if (!telling_) {
      telling_ = true;
      QTimer::singleShot(0, box_, [this, inserted] {
        telling_ = false;
        TellEntryNotTaken(*control_, inserted);
      });
    }
    return Invalid;
  }

 private:
  QComboBox* list_;
  QLineEdit* box_;
  Control* control_;
  QString before_;
  qsizetype caret_ = 0, selStart_ = -1, selLength_ = 0;
  mutable bool telling_ = false;  // a refusal waits to be told: one edit, one message
};

EntryRule* entryRuleOf(QWidget* w) {
  auto* e = qobject_cast<QLineEdit*>(w);
  return e ? dynamic_cast<EntryRule*>(const_cast<QValidator*>(e->validator())) : nullptr;
}

OleColor defaultFore(CtlKind k) {
  switch (k) {
    case CtlKind::TextBox: case CtlKind::Combo: case CtlKind::List: case CtlKind::RichText:
      return SysColor::WindowText;
    default: return SysColor::ButtonText;
  }
}
OleColor defaultBack(CtlKind k) {
  switch (k) {
    case CtlKind::TextBox: case CtlKind::Combo: case CtlKind::List: case CtlKind::RichText:
      return SysColor::WindowBackground;
    default: return SysColor::ButtonFace;
  }
}

int px(double twips) { return static_cast<int>(std::lround(TwipsToPixelsX(twips))); }
int py(double twips) { return static_cast<int>(std::lround(TwipsToPixelsY(twips))); }

QString hex(const QColor& c) { return c.name(QColor::HexRgb); }

// One palette for each set of colours that scroll bars and lists are drawn
// in. The style keeps a scroll bar's or a drop-down list's drawn parts in the process-wide pixmap cache
// under a name that holds its palette's serial number, and every widget's
// palette is a new one: each scroll bar of a window opened anew added new
// entries, and the toolkit keeps their names even after the pixmaps go, so
// a calculator kept about 3 KiB a scroll bar or list on every visit for as
// long as the program ran. Drawn with the shared palette of the same colours, the
// parts are found again in the cache.
const QPalette& SharedPaletteLike(const QPalette& p) {
  static std::vector<QPalette> shared;
  for (const QPalette& s : shared)
    if (s == p) return s;
  if (shared.size() >= 64) shared.clear();  // bounded: a window recoloured often
  shared.push_back(p);
  return shared.back();
}

// Option buttons and check boxes put their caption as close to the
// indicator as the classic controls do, so a caption that fits the designed
// width beside a classic indicator also fits here. Scroll bars and drop-down
// lists are drawn in their colours' shared palette.
class ClassicIndicatorStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    if (m == PM_RadioButtonLabelSpacing || m == PM_CheckBoxLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(m, o, w);
  }
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                          const QWidget* w) const override {
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(o); slider && cc == CC_ScrollBar) {
      QStyleOptionSlider shared = *slider;
      shared.palette = SharedPaletteLike(slider->palette);
      QProxyStyle::drawComplexControl(cc, &shared, p, w);
      return;
    }
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(o); combo && cc == CC_ComboBox) {
      QStyleOptionComboBox shared = *combo;
      shared.palette = SharedPaletteLike(combo->palette);
      QProxyStyle::drawComplexControl(cc, &shared, p, w);
      return;
    }
    QProxyStyle::drawComplexControl(cc, o, p, w);
  }
};

QStyle* classicIndicatorStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new ClassicIndicatorStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

bool ListTakesText(const QComboBox* list, const QString& text) {
  if (!list || list->count() == 0) return true;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i).startsWith(text, Qt::CaseInsensitive)) return true;
  return false;
}

void SetLengthLimitNotice(std::function<void(Control&, const QString&, int)> notice) {
  lengthLimitNotice() = std::move(notice);
}


void UseControlStyle(QWidget* w) {
  w->setStyle(classicIndicatorStyle());
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
    area->horizontalScrollBar()->setStyle(classicIndicatorStyle());
    area->verticalScrollBar()->setStyle(classicIndicatorStyle());
  }
}

namespace {

// A command button, check box or option button shows a caption too long for
// its width on further lines, as the classic multi-line buttons do; the
// caption itself stays as it is.
void refreshButtonText(Control* c) {
  if (c->kind() != CtlKind::Check && c->kind() != CtlKind::Option && c->kind() != CtlKind::Button) return;
  auto* b = qobject_cast<QAbstractButton*>(c->widget());
  if (!b) return;
  const QString caption = c->Caption();
  int room = b->width() - 6;  // a command button's frame
  if (c->kind() != CtlKind::Button) {
    const bool radio = c->kind() == CtlKind::Option;
    const QStyle* st = b->style();
    const int indicator =
        st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
    const int spacing =
        st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    // The style draws the caption from just after the indicator and its
    // spacing to the right edge; nothing further is reserved.
    room = b->width() - indicator - spacing;
  }
  // Geometry and font are applied many times while a window is laid out:
  // measure again only when the caption, the room or the font changed, or
  // the text shown is no longer the one given last.
  const QFont font = b->font();
  const QString key = caption + QLatin1Char('\x1f') + QString::number(room);
  if (b->property("paxFitKey").toString() == key && b->property("paxFitFont").value<QFont>() == font &&
      b->property("paxFitText").toString() == b->text())
    return;
  const QString shown =
      room <= 0 || ScreenTextWidth(font, caption) <= room ? caption : wrapToWidth(font, caption, room);
  b->setText(shown);
  b->setProperty("paxFitKey", key);
  b->setProperty("paxFitFont", font);
  b->setProperty("paxFitText", b->text());
}

}  // namespace

Control::Control(Form* form, const CtlSpec& s)
    : form_(form), kind_(s.kind), name_(QString::fromLatin1(s.name)), index_(s.index) {
  left_ = s.left;
  top_ = s.top;
  width_ = s.width;
  height_ = s.height;
  designLeft_ = s.left;
  designTop_ = s.top;
  designWidth_ = s.width;
  designHeight_ = s.height;
  caption_ = s.caption ? QString::fromUtf8(s.caption) : QString();
  visible_ = s.visible;
  enabled_ = s.enabled;
  locked_ = s.locked;
  amount_ = (s.amount || s.number != NumberKind::None) && s.kind == CtlKind::TextBox;
  if (amount_) number_ = s.number != NumberKind::None ? s.number : NumberKind::SignedAmount;
  numberInForce_ = number_;
  if (s.numberLargest > 0) numberLargest_ = s.numberLargest;
  maxLength_ = s.maxLength;
  tag_ = s.tag ? QString::fromLatin1(s.tag) : QString();
  foreColor_ = s.foreColor == kDefaultColor ? defaultFore(kind_) : s.foreColor;
  backColor_ = s.backColor == kDefaultColor ? defaultBack(kind_) : s.backColor;
  transparent_ = s.transparent;
  font_.name = QString::fromLatin1(s.fontName ? s.fontName : "Tahoma");
  font_.size = s.fontSize;
  font_.bold = s.bold;
  font_.italic = s.italic;
  tabPage_ = s.tabPage;
  value_ = s.value;
}

Control::~Control() {
  if (timer_) timer_->stop();
}

bool Control::Has(Prop p) const {
  switch (p) {
    case Prop::Position:
      return kind_ != CtlKind::Line && kind_ != CtlKind::Timer && kind_ != CtlKind::Menu;
    case Prop::Font:
      return kind_ != CtlKind::Line && kind_ != CtlKind::Shape && kind_ != CtlKind::Image &&
             kind_ != CtlKind::Timer && kind_ != CtlKind::Menu && kind_ != CtlKind::VScroll &&
             kind_ != CtlKind::HScroll;
    case Prop::ForeColor:
      return Has(Prop::Font) && kind_ != CtlKind::Tab;
    case Prop::BackColor:
      return Has(Prop::Font) || kind_ == CtlKind::Shape;
    case Prop::Theme:
      return kind_ == CtlKind::Button;
    case Prop::Caption:
      return kind_ == CtlKind::Label || kind_ == CtlKind::Button || kind_ == CtlKind::Option ||
             kind_ == CtlKind::Check || kind_ == CtlKind::Frame || kind_ == CtlKind::Menu;
    case Prop::Text:
      return kind_ == CtlKind::TextBox || kind_ == CtlKind::Combo || kind_ == CtlKind::RichText ||
             kind_ == CtlKind::List;
    case Prop::Value:
      return kind_ == CtlKind::Option || kind_ == CtlKind::Check || kind_ == CtlKind::VScroll ||
             kind_ == CtlKind::HScroll;
    case Prop::LineEnds:
      return kind_ == CtlKind::Line;
  }
  return false;
}

QWidget* Control::ChildParent() const { return widget_; }

void Control::AttachChild(Control* child) {
  child->container_ = this;
  children_.push_back(child);
  if (kind_ == CtlKind::Tab) {
    child->hiddenByTab_ = child->tabPage_ >= 0 && child->tabPage_ != currentTab_;
    child->UpdateVisibility();
  }
}

void Control::RunClick() {
  if (form_ && form_->HandlersSuspended()) return;
  if (Click) Click();
}
void Control::RunChange() {
  if (form_ && form_->HandlersSuspended()) return;
  if (Change) Change();
}

void Control::ApplyGeometry() {
  if (!widget_) return;
  if (kind_ == CtlKind::Line) {
    auto* lw = static_cast<LineWidget*>(widget_.data());
    const double x1 = TwipsToPixelsX(left_), y1 = TwipsToPixelsY(top_);
    const double x2 = TwipsToPixelsX(width_), y2 = TwipsToPixelsY(height_);
    const int l = static_cast<int>(std::floor(std::min(x1, x2))), t = static_cast<int>(std::floor(std::min(y1, y2)));
    lw->setGeometry(l, t, static_cast<int>(std::ceil(std::fabs(x2 - x1))) + 2,
                    static_cast<int>(std::ceil(std::fabs(y2 - y1))) + 2);
    lw->a = QPointF(x1 - l, y1 - t);
    lw->b = QPointF(x2 - l, y2 - t);
    lw->update();
    return;
  }
  widget_->setGeometry(px(left_), py(top_), std::max(0, px(width_)), std::max(0, py(height_)));
  refreshButtonText(this);
}

void Control::SetLeft(float v) { left_ = v; ApplyGeometry(); }
void Control::SetTop(float v) { top_ = v; ApplyGeometry(); }
void Control::SetWidth(float v) { width_ = v; ApplyGeometry(); }
void Control::SetHeight(float v) { height_ = v; ApplyGeometry(); }
void Control::Move(float l, float t, float w, float h) {
  left_ = l; top_ = t; width_ = w; height_ = h;
  ApplyGeometry();
}
void Control::SetLine(float x1, float y1, float x2, float y2) { Move(x1, y1, x2, y2); }

QString MenuText(const QString& caption, QChar accessKey) {
  QString text = caption;
  text.replace(QLatin1Char('&'), QLatin1String("&&"));
  if (accessKey.isNull()) return text;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) { ++i; continue; }
    if (text[i].toUpper() == accessKey.toUpper()) {
      text.insert(i, QLatin1Char('&'));
      break;
    }
  }
  return text;
}

QString Control::Caption() const {
  if (kind_ == CtlKind::Menu) return caption_;
  if (Has(Prop::Text)) return Text();
  return caption_;
}

void Control::SetCaption(const QString& c) {
  if (Has(Prop::Text)) { SetText(c); return; }
  caption_ = c;
  if (kind_ == CtlKind::Menu) {
    if (action_) action_->setText(MenuText(c, accessKey_));
    if (menu_) menu_->setTitle(MenuText(c, accessKey_));
    return;
  }
  if (!widget_) return;
  if (auto* l = qobject_cast<QLabel*>(widget_)) l->setText(c);
  else if (auto* b = qobject_cast<QAbstractButton*>(widget_)) {
    b->setText(QString(c).replace(QLatin1String("&&"), QLatin1String("&&")));
    refreshButtonText(this);
  }
  else if (auto* g = qobject_cast<QGroupBox*>(widget_)) g->setTitle(c);
}

QString Control::Text() const {
  if (!widget_) return caption_;
  if (auto* e = qobject_cast<QLineEdit*>(widget_)) return e->text();
  if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) return e->toPlainText();
  if (auto* e = qobject_cast<QTextEdit*>(widget_)) return e->toPlainText();
  if (auto* c = qobject_cast<QComboBox*>(widget_)) return c->currentText();
  if (auto* l = qobject_cast<QListWidget*>(widget_))
    return l->currentItem() ? l->currentItem()->text() : QString();
  return Caption();
}

void Control::SetText(const QString& t) {
  if (!Has(Prop::Text)) { SetCaption(t); return; }
  if (!widget_) return;
  if (Text() == t) return;  // an unchanged text raises no change
  if (auto* e = qobject_cast<QLineEdit*>(widget_)) {
    EntryRule* limit = static_cast<EntryRule*>(entryRule_.data());
    const bool wasAssigning = limit && limit->assigning;  // a Change handler may assign in turn
    if (limit) limit->assigning = true;
    e->setText(t);  // textChanged runs Change
    if (limit) limit->assigning = wasAssigning;
  }
  else if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) e->setPlainText(t);
  else if (auto* e = qobject_cast<QTextEdit*>(widget_)) e->setPlainText(t);
  else if (auto* c = qobject_cast<QComboBox*>(widget_)) {
    if (c->isEditable()) c->setEditText(t);
    else {
      const int i = c->findText(t);
      if (i >= 0) c->setCurrentIndex(i);
    }
  }
}

int Control::Value() const {
  if (auto* b = qobject_cast<QRadioButton*>(widget_)) return b->isChecked() ? 1 : 0;
  if (auto* c = qobject_cast<QCheckBox*>(widget_)) {
    switch (c->checkState()) {
      case Qt::Checked: return 1;
      case Qt::PartiallyChecked: return 2;
      default: return 0;
    }
  }
  if (auto* s = qobject_cast<QScrollBar*>(widget_)) return s->value();
  return value_;
}

void Control::SetValue(int v) {
  if (auto* b = qobject_cast<QRadioButton*>(widget_)) {
    if (v) {
      b->setChecked(true);
      RunClick();
    } else if (b->isChecked()) {
      b->setAutoExclusive(false);
      b->setChecked(false);
      b->setAutoExclusive(true);
    }
    return;
  }
  if (auto* c = qobject_cast<QCheckBox*>(widget_)) {
    if (Value() == v) return;
    c->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    RunClick();
    return;
  }
  if (auto* s = qobject_cast<QScrollBar*>(widget_)) {
    s->setValue(v);
    return;
  }
  value_ = v;
}

void Control::UpdateVisibility() {
  if (widget_) widget_->setVisible(visible_ && !hiddenByTab_);
}

void Control::SetVisible(bool v) {
  visible_ = v;
  if (kind_ == CtlKind::Menu) {
    if (action_) action_->setVisible(v);
    if (menu_) menu_->menuAction()->setVisible(v);
    return;
  }
  UpdateVisibility();
}

void Control::SetEnabled(bool e) {
  enabled_ = e;
  if (action_) action_->setEnabled(e);
  if (menu_) menu_->setEnabled(e);
  if (timer_) {
    if (e) timer_->start(); else timer_->stop();
  }
  if (widget_) widget_->setEnabled(e);
}

void Control::SetLocked(bool l) {
  locked_ = l;
  if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setReadOnly(l);
  else if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) e->setReadOnly(l);
  else if (auto* e = qobject_cast<QTextEdit*>(widget_)) e->setReadOnly(l);
}

bool Control::Checked() const { return action_ && action_->isChecked(); }
void Control::SetChecked(bool c) {
  if (action_) {
    action_->setCheckable(true);
    action_->setChecked(c);
  }
}

// A control's widget takes its colours and font when it is made; setting one
// to what it already is changes nothing on screen, and windows are laid out
// with their colours and fonts set again and again (each change reaches
// every child widget and the caption fitting).
void Control::SetForeColor(OleColor c) {
  if (c == foreColor_ && widget_) return;
  foreColor_ = c;
  ApplyColours();
}
void Control::SetBackColor(OleColor c) {
  if (c == backColor_ && widget_) return;
  backColor_ = c;
  ApplyColours();
}

void Control::ApplyColours() {
  if (!widget_) return;
  if (kind_ == CtlKind::Button) { ApplyTheme(); return; }
  if (kind_ == CtlKind::Line) {
    static_cast<LineWidget*>(widget_.data())->color = ToQColor(foreColor_);
    widget_->update();
    return;
  }
  const QColor fore = ToQColor(foreColor_), back = ToQColor(backColor_);
  // The font colour is the enabled look; a disabled control is drawn in the
  // system's disabled text colour, whatever its font colour.
  const QColor grayText = ToQColor(SysColor::GrayText);
  // Only these roles are set: the widget takes the others from its window
  // and the style, as it would without a palette of its own. Most controls
  // share their colours, so each such palette is made once and then shared.
  struct Key {
    QRgb fore, back, gray;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return qHashMulti(0, k.fore, k.back, k.gray); }
  };
  static std::unordered_map<Key, QPalette, KeyHash> made;
  const Key key{fore.rgba(), back.rgba(), grayText.rgba()};
  auto it = made.find(key);
  if (it == made.end()) {
    if (made.size() > 256) made.clear();
    QPalette pal;
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      pal.setColor(QPalette::Active, role, fore);
      pal.setColor(QPalette::Inactive, role, fore);
      pal.setColor(QPalette::Disabled, role, grayText);
    }
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, back);
    it = made.emplace(key, pal).first;
  }
  widget_->setPalette(it->second);
  // A control without a back colour of its own (an image) shows its container.
  const bool fill = !transparent_ && Has(Prop::BackColor);
  if (widget_->autoFillBackground() != fill) widget_->setAutoFillBackground(fill);
  widget_->update();
}

void Control::ApplyFont() {
  if (!widget_ || !Has(Prop::Font)) return;
  widget_->setFont(font_.ToQFont());
  if (canvas_) canvas_->Font = font_;
  refreshButtonText(this);
}

void Control::SetFontSize(double pt) {
  if (pt == font_.size && widget_) return;
  font_.size = pt;
  ApplyFont();
}
void Control::SetFontName(const QString& n) {
  if (n == font_.name && widget_) return;
  font_.name = n;
  ApplyFont();
}
void Control::SetFontBold(bool b) {
  if (b == font_.bold && widget_) return;
  font_.bold = b;
  ApplyFont();
}
void Control::SetFontItalic(bool i) {
  if (i == font_.italic && widget_) return;
  font_.italic = i;
  ApplyFont();
}

void Control::SetThemeColor(OleColor c) { themeColor_ = c; ApplyTheme(); }
void Control::SetUseVisualStyles(bool b) { useVisualStyles_ = b; ApplyTheme(); }
void Control::SetBorderStyle(int s) { borderStyle_ = s; ApplyTheme(); }

// The themed button looks: Themed (visual styles off, border 5) shades from
// the back colour to the theme colour; Standard (visual styles on) is the
// toolkit's own button in the back colour; Solid (off, any other border) is
// flat with a border in the theme colour.
void Control::ApplyTheme() {
  auto* b = qobject_cast<QPushButton*>(widget_);
  if (!b) return;
  const QColor back = ToQColor(backColor_), fore = ToQColor(foreColor_), theme = ToQColor(themeColor_);
  if (useVisualStyles_) {
    // The toolkit's own button, shaded from the back colour.
    if (!b->styleSheet().isEmpty()) b->setStyleSheet(QString());
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, fore);
    pal.setColor(QPalette::Button, back);
    if (!b->testAttribute(Qt::WA_SetPalette) || !(pal == b->palette())) b->setPalette(pal);
    return;
  }
  QString css;
  if (borderStyle_ == 5) {
    css = QStringLiteral(
              "QPushButton{color:%1;border:1px solid %3;border-radius:4px;"
              "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 %2,stop:1 %3);}"
              "QPushButton:pressed{background:%3;}")
              .arg(hex(fore), hex(back), hex(theme));
  } else {
    css = QStringLiteral(
              "QPushButton{color:%1;background:%2;border:2px solid %3;}"
              "QPushButton:pressed{background:%3;}")
              .arg(hex(fore), hex(back), hex(theme));
  }
  css += QStringLiteral("QPushButton:disabled{color:gray;}");
  // A button that carries a picture on its right part keeps its caption left.
  if (b->property("captionLeft").toBool()) css += QStringLiteral("QPushButton{text-align:left;padding-left:6px;}");
  if (b->styleSheet() != css) b->setStyleSheet(css);
}

int Control::SelStart() const {
  if (auto* e = qobject_cast<QLineEdit*>(widget_)) return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) return e->textCursor().selectionStart();
  if (auto* e = qobject_cast<QTextEdit*>(widget_)) return e->textCursor().selectionStart();
  if (auto* c = qobject_cast<QComboBox*>(widget_)) return c->lineEdit() ? c->lineEdit()->cursorPosition() : 0;
  return 0;
}

void Control::SetSelStart(int s) {
  s = std::max(0, s);
  if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setCursorPosition(std::min(s, int(e->text().size())));
  else if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) {
    QTextCursor c = e->textCursor();
    c.setPosition(std::min(s, int(e->toPlainText().size())));
    e->setTextCursor(c);
  } else if (auto* e = qobject_cast<QTextEdit*>(widget_)) {
    QTextCursor c = e->textCursor();
    c.setPosition(std::min(s, int(e->toPlainText().size())));
    e->setTextCursor(c);
  } else if (auto* c = qobject_cast<QComboBox*>(widget_)) {
    if (c->lineEdit()) c->lineEdit()->setCursorPosition(std::min(s, int(c->currentText().size())));
  }
}

int Control::SelLength() const {
  if (auto* e = qobject_cast<QLineEdit*>(widget_)) return int(e->selectedText().size());
  if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) return int(e->textCursor().selectedText().size());
  if (auto* e = qobject_cast<QTextEdit*>(widget_)) return int(e->textCursor().selectedText().size());
  return 0;
}

namespace {
constexpr const char* kFocusReason = "paxFocusReason";
constexpr const char* kFocusOrPress = "paxFocusOrPress";  // counts the focuses and mouse presses the box got
constexpr const char* kLeftAs = "paxLeftAs";  // text, selection's anchor and caret as the focus went to a window or menu
constexpr const char* kCameBack = "paxCameBack";  // the last focus came back from a window or menu

void PlaceCaret(QLineEdit* e, int position) {
  // A text selected after a refusal stays selected for the entry typed again.
  if (const EntryRule* rule = entryRuleOf(e); rule && rule->selectedForReentry) return;
  const int size = int(e->text().size());
  // The caret goes after the box's "$" (and blank), never between the
  // digits of a figure: "1862.12" is entered at its start, not after its
  // "1".
  int at = std::min(position, size);
  if (!DollarAndBlanksOnly(QStringView(e->text()).left(at))) at = 0;
  // What follows the caret is selected, so that what the user types is the
  // amount meant: "5" over "$ 1,500.00" makes "$5", over "1862.12" makes
  // "5", and "1,234.56" over "$ .00" makes "$1,234.56", never a figure
  // merged with the one the box showed.
  if (at < size) e->setSelection(size, at - size);
  else {
    e->deselect();
    e->setCursorPosition(at);
  }
}

}  // namespace

// The selection's other end and the caret's end of a box (both the caret
// where nothing is selected).
static std::pair<int, int> AnchorAndCaret(const QLineEdit* e) {
  const int caret = e->cursorPosition();
  if (!e->hasSelectedText()) return {caret, caret};
  const int start = e->selectionStart();
  return {caret == start ? start + int(e->selectedText().size()) : start, caret};
}

bool FocusPauses(Qt::FocusReason why) {
  return why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason || why == Qt::MenuBarFocusReason;
}

void NoteFocusOut(QWidget* box, Qt::FocusReason why) {
  auto* e = qobject_cast<QLineEdit*>(box);
  EntryRule* rule = entryRuleOf(box);
  if (!e || !FocusPauses(why)) {
    box->setProperty(kLeftAs, QVariant());
    if (rule) rule->ForgetLeft();
    return;
  }
  if (rule) rule->NoteLeft();
  // The caret's end and the selection's other end, as the user left them.
  const auto [anchor, caret] = AnchorAndCaret(e);
  box->setProperty(kLeftAs, QVariantList{e->text(), anchor, caret});
}

void ForgetFocusLeftWithWindow(QWidget* box) {
  if (!box) return;
  box->setProperty(kLeftAs, QVariant());
  if (EntryRule* rule = entryRuleOf(box)) rule->ForgetLeft();
}

void NoteFocusIn(QWidget* box, Qt::FocusReason why) {
  box->setProperty(kFocusReason, int(why));
  box->setProperty(kFocusOrPress, box->property(kFocusOrPress).toInt() + 1);
  const QVariant left = box->property(kLeftAs);
  box->setProperty(kLeftAs, QVariant());
  const bool back = left.isValid() && FocusPauses(why);
  box->setProperty(kCameBack, back);
  auto* e = qobject_cast<QLineEdit*>(box);
  EntryRule* rule = entryRuleOf(box);
  if (!back || !e) {
    if (rule) rule->ForgetLeft();
    return;
  }
  // The same text: the caret and selection as they were (a menu bar's focus
  // drops the selection); so too a correction in progress the program
  // rewrote meanwhile as the same amount, which goes back as the user left
  // it. Any other text the program put in meanwhile keeps the caret where
  // the rewriting put it, never a figure selected to be typed over.
  if (rule) rule->GiveBackCorrection();
  const QVariantList was = left.toList();
  if (was.size() != 3 || was[0].toString() != e->text()) return;
  const int anchor = was[1].toInt(), caret = was[2].toInt();
  if (anchor == caret) {
    e->deselect();
    e->setCursorPosition(caret);
  } else {
    e->setSelection(anchor, caret - anchor);
  }
}

CaretLeft CaretOf(QWidget* box) {
  auto* e = qobject_cast<QLineEdit*>(box);
  if (!e) return {};
  if (!e->hasFocus()) {
    const QVariantList left = box->property(kLeftAs).toList();
    if (left.size() == 3) return {true, left[0].toString(), left[1].toInt(), left[2].toInt()};
  }
  const auto [anchor, caret] = AnchorAndCaret(e);
  return {true, e->text(), anchor, caret};
}

void GiveFocusBack(QWidget* box, const CaretLeft& left) {
  auto* e = qobject_cast<QLineEdit*>(box);
  if (e && left.noted && e->text() == left.text) {
    if (e->hasFocus()) {
      if (left.anchor == left.caret) {
        e->deselect();
        e->setCursorPosition(left.caret);
      } else {
        e->setSelection(left.anchor, left.caret - left.anchor);
      }
      return;
    }
    // As the focus went to another window: the focus coming back takes
    // the caret and selection from the note (NoteFocusIn).
    box->setProperty(kLeftAs, QVariantList{left.text, left.anchor, left.caret});
  }
  box->setFocus(Qt::ActiveWindowFocusReason);
}

bool FocusPlacesCaret(const QWidget* box) {
  if (box->property(kCameBack).toBool()) return false;
  const QVariant why = box->property(kFocusReason);
  return !(why.isValid() && (why.toInt() == Qt::MouseFocusReason || why.toInt() == Qt::PopupFocusReason));
}

void NoteMousePress(QWidget* box) { box->setProperty(kFocusOrPress, box->property(kFocusOrPress).toInt() + 1); }

void Control::PlaceCaretOnFocus(int position) {
  auto* e = qobject_cast<QLineEdit*>(widget_);
  if (!e) return;
  // Only a focus that comes by the keyboard or by the program places the
  // caret: a click leaves it where the user clicked (to mend the cents of
  // "$ 1,862.12" at its right end), and the window or a menu coming back
  // leaves the box as the user had it (FocusNotes.h).
  if (!FocusPlacesCaret(e)) return;
  PlaceCaret(e, position);
  // A click into the box after the focus came (into a window that click
  // brings back) has placed the caret where the user clicked.
  const int placedAt = e->property(kFocusOrPress).toInt();
  QTimer::singleShot(0, e, [e, position, placedAt] {
    if (e->hasFocus() && e->property(kFocusOrPress).toInt() == placedAt) PlaceCaret(e, position);
  });
}

bool Control::CentsTypedPastTwo() const {
  const auto* rule = static_cast<const EntryRule*>(entryRule_.data());
  return rule && rule->centsTyped && DigitsPastTheCents(Text());
}

void Control::SelectForReentry() {
  auto* e = qobject_cast<QLineEdit*>(widget_);
  if (!e) return;
  e->selectAll();
  if (EntryRule* rule = entryRuleOf(e)) rule->selectedForReentry = true;
}

void Control::SetSelLength(int n) {
  const int start = SelStart();
  if (auto* e = qobject_cast<QLineEdit*>(widget_)) e->setSelection(start, std::max(0, std::min(n, int(e->text().size()) - start)));
  else if (auto* e = qobject_cast<QTextEdit*>(widget_)) {
    QTextCursor c = e->textCursor();
    c.setPosition(start);
    c.setPosition(std::min(start + std::max(0, n), int(e->toPlainText().size())), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(widget_)) {
    QTextCursor c = e->textCursor();
    c.setPosition(start);
    c.setPosition(std::min(start + std::max(0, n), int(e->toPlainText().size())), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
  }
}

void Control::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void Control::AddItem(const QString& item) {
  if (auto* c = qobject_cast<QComboBox*>(widget_)) {
    const QSignalBlocker block(c);  // adding the first item must not raise a click
    const QString keep = c->isEditable() ? c->currentText() : QString();
    c->addItem(item);
    if (c->isEditable()) c->setEditText(keep);
    else if (c->count() == 1) c->setCurrentIndex(-1);
  } else if (auto* l = qobject_cast<QListWidget*>(widget_)) {
    l->addItem(item);
  }
}

void Control::Clear() {
  if (auto* c = qobject_cast<QComboBox*>(widget_)) c->clear();
  else if (auto* l = qobject_cast<QListWidget*>(widget_)) l->clear();
  else if (canvas_) { canvas_->Cls(); widget_->update(); }
  else if (Has(Prop::Text)) SetText(QString());
}

int Control::ListCount() const {
  if (auto* c = qobject_cast<QComboBox*>(widget_)) return c->count();
  if (auto* l = qobject_cast<QListWidget*>(widget_)) return l->count();
  return 0;
}

QString Control::List(int i) const {
  if (auto* c = qobject_cast<QComboBox*>(widget_)) return c->itemText(i);
  if (auto* l = qobject_cast<QListWidget*>(widget_)) return l->item(i) ? l->item(i)->text() : QString();
  return QString();
}

int Control::ListIndex() const {
  if (auto* c = qobject_cast<QComboBox*>(widget_)) return c->currentIndex();
  if (auto* l = qobject_cast<QListWidget*>(widget_)) return l->currentRow();
  return -1;
}

void Control::SetListIndex(int i) {
  if (auto* c = qobject_cast<QComboBox*>(widget_)) {
    if (c->currentIndex() == i) return;
    {
      const QSignalBlocker block(c);
      c->setCurrentIndex(i);
    }
    RunClick();
  } else if (auto* l = qobject_cast<QListWidget*>(widget_)) {
    l->setCurrentRow(i);
  }
}

void Control::SetTab(int page) {
  if (kind_ != CtlKind::Tab) return;
  auto* t = static_cast<TabWidget*>(widget_.data());
  if (page < 0 || page >= t->bar->count()) return;
  if (t->bar->currentIndex() == page) return;
  t->bar->setCurrentIndex(page);  // currentChanged runs the page change
}

void Control::UpdateTabVisibility() {
  for (Control* c : children_) {
    c->hiddenByTab_ = c->tabPage_ >= 0 && c->tabPage_ != currentTab_;
    c->UpdateVisibility();
  }
}

// ---------------------------------------------------------------------------
// Widget creation lives with the form, which knows the containers.

QWidget* CreateControlWidget(Control* c, const CtlSpec& s, QWidget* parent);

namespace {
void connectCommon(Control* c) { (void)c; }
}  // namespace

QWidget* CreateControlWidget(Control* c, const CtlSpec& s, QWidget* parent) {
  QWidget* w = nullptr;
  const QString cap = s.caption ? QString::fromUtf8(s.caption) : QString();
  switch (s.kind) {
    case CtlKind::Label: {
      auto* l = new QLabel(cap, parent);
      l->setWordWrap(true);
      l->setAlignment((s.alignment == 1 ? Qt::AlignRight : s.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
      if (s.border) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      QObject::connect(l, &QLabel::linkActivated, l, [c](const QString&) { c->RunClick(); });
      w = l;
      break;
    }
    case CtlKind::TextBox:
      if (s.multiLine) {
        auto* e = new QPlainTextEdit(parent);
        UseControlStyle(e);
        e->setPlainText(cap);
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [c] { c->RunChange(); });
        w = e;
      } else {
        auto* e = new QLineEdit(cap, parent);
        if (s.maxLength > 0 || c->IsAmountBox()) {
          c->entryRule_ = new EntryRule(s.maxLength, c->IsAmountBox(), e, c);
          e->setValidator(c->entryRule_);
        }
        e->setAlignment(s.alignment == 1 ? Qt::AlignRight : s.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
        e->setFrame(true);
        QObject::connect(e, &QLineEdit::textChanged, e, [c](const QString&) { c->RunChange(); });
        w = e;
      }
      break;
    case CtlKind::RichText: {
      auto* e = new QTextEdit(parent);
      UseControlStyle(e);
      e->setPlainText(cap);
      QObject::connect(e, &QTextEdit::textChanged, e, [c] { c->RunChange(); });
      w = e;
      break;
    }
    case CtlKind::Button: {
      auto* b = new QPushButton(cap, parent);
      b->setAutoDefault(false);
      QObject::connect(b, &QPushButton::clicked, b, [c] { c->RunClick(); });
      w = b;
      break;
    }
    case CtlKind::Option: {
      auto* b = new QRadioButton(cap, parent);
      b->setStyle(classicIndicatorStyle());
      b->setChecked(s.value != 0);
      QObject::connect(b, &QRadioButton::clicked, b, [c] { c->RunClick(); });
      w = b;
      break;
    }
    case CtlKind::Check: {
      auto* b = new QCheckBox(cap, parent);
      b->setStyle(classicIndicatorStyle());
      b->setCheckState(s.value == 1 ? Qt::Checked : s.value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
      QObject::connect(b, &QCheckBox::clicked, b, [c] { c->RunClick(); });
      w = b;
      break;
    }
    case CtlKind::Frame: {
      auto* g = new FrameWidget(cap, parent);
      w = g;
      break;
    }
    case CtlKind::Picture: {
      auto* p = new PictureWidget(parent, c->canvas());
      p->border = s.border;
      w = p;
      break;
    }
    case CtlKind::Combo: {
      auto* cb = new QComboBox(parent);
      cb->setStyle(classicIndicatorStyle());
      cb->setEditable(true);
      // The wheel does not bring the focus to a list (see Form::eventFilter).
      cb->setFocusPolicy(Qt::StrongFocus);
      cb->setInsertPolicy(QComboBox::NoInsert);
      cb->setEditText(cap);
      // Every road into the list's own box passes one rule (ListTakesText).
      cb->lineEdit()->setValidator(new ListEntryRule(cb, c));
      // What the user leaves typed, pasted or dropped in the list that names
      // one of its items (in any letter case, or the start of that item
      // alone) is that item, chosen as a choice from the list is (its Click
      // runs); any other text stays as it was put, for its reader to name.
      // `edited`: whether the user put anything in since the list's last
      // choice (the list's own completion of a typed start is no edit).
      auto edited = std::make_shared<bool>(false);
      QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb, [edited] { *edited = true; });
      QObject::connect(cb, &QComboBox::activated, cb, [edited] { *edited = false; });
      QObject::connect(cb->lineEdit(), &QLineEdit::editingFinished, cb, [cb, c, edited] {
        if (!std::exchange(*edited, false)) return;
        const QString typed = cb->currentText();
        if (!typed.isEmpty() && cb->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
          int named = -1;
          for (int i = 0; i < cb->count(); ++i) {
            if (!cb->itemText(i).startsWith(typed, Qt::CaseInsensitive)) continue;
            if (cb->itemText(i).compare(typed, Qt::CaseInsensitive) == 0) {
              named = i;
              break;
            }
            if (named >= 0) return;  // the start of two items
            named = i;
          }
          if (named < 0) return;
          cb->setEditText(cb->itemText(named));
        }
        if (!typed.isEmpty()) c->RunClick();
      });
      QObject::connect(cb, &QComboBox::activated, cb, [c](int) { c->RunClick(); });
      QObject::connect(cb, &QComboBox::editTextChanged, cb, [c](const QString&) { c->RunChange(); });
      w = cb;
      break;
    }
    case CtlKind::List: {
      auto* l = new QListWidget(parent);
      QObject::connect(l, &QListWidget::currentRowChanged, l, [c](int) { c->RunClick(); });
      w = l;
      break;
    }
    case CtlKind::Line:
      w = new LineWidget(parent);
      break;
    case CtlKind::Shape: {
      auto* f = new QFrame(parent);
      f->setFrameStyle(QFrame::Box | QFrame::Plain);
      w = f;
      break;
    }
    case CtlKind::Image:
      w = new QLabel(parent);
      break;
    case CtlKind::Tab: {
      auto* t = new TabWidget(parent);
      const QStringList caps = QString::fromUtf8(s.tabCaptions ? s.tabCaptions : "").split(QLatin1Char('|'));
      for (int i = 0; i < std::max(1, s.tabs); ++i) {
        t->captions << (i < caps.size() ? caps[i] : QString());
        t->bar->addTab(t->captions.back());
      }
      QObject::connect(t->bar, &QTabBar::currentChanged, t, [c](int i) {
        c->currentTab_ = i;
        c->UpdateTabVisibility();
        c->RunClick();
      });
      w = t;
      break;
    }
    case CtlKind::VScroll:
    case CtlKind::HScroll: {
      auto* sb = new QScrollBar(s.kind == CtlKind::VScroll ? Qt::Vertical : Qt::Horizontal, parent);
      sb->setStyle(classicIndicatorStyle());
      QObject::connect(sb, &QScrollBar::valueChanged, sb, [c](int) { c->RunChange(); });
      w = sb;
      break;
    }
    case CtlKind::Timer:
    case CtlKind::Menu:
      break;
  }
  connectCommon(c);
  return w;
}
