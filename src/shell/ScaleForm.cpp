#include <QString>
#include <cmath>

#include "platform/Convert.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "platform/TextFit.h"
#include "platform/WindowPlace.h"
#include "platform/Settings.h"
#include "shell/Display.h"
#include "shell/Helpers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <QTabBar>
#include <algorithm>
#include "shell/SettingNames.h"

float TwipsPerPixelX = 15;
float TwipsPerPixelY = 15;
float ScreenWidthPx = 800;
float ScreenHeightPx = 600;
double ScaleX = 1;
double ScaleY = 1;
double ScaleMin = 1;
OleColor ScreenBackColor = QvBackColor;
int16_t Quitting = 0;

namespace {


// Font sizes are kept to four decimals, as the font objects hold them.
double fontSize4(double v) { return std::round(v * 10000.0) / 10000.0; }

bool parseBool(const QString& t, bool& out) {
  const QString s = t.trimmed();
  if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) { out = true; return true; }
  if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) { out = false; return true; }
  bool ok = false;
  const double v = s.toDouble(&ok);
  if (!ok) return false;
  out = v != 0;
  return true;
}

void scaleFontIf(Control& c, bool when) {
  if (when && c.Has(Prop::Font)) c.SetFontSize(fontSize4(c.Font().size * ScaleMin));
}

// A label's caption keeps its words within the label: a font scaled up to a
// large screen grows its text a little faster than the layout, so the end of
// a long caption would be cut by the label's edge (one-line captions, such as
// a row caption with its dot leader) or wrap onto a line the label has no
// room for. Such a caption steps down a quarter point at a time until its
// words fit; a dot leader still runs on to the edge.
constexpr int kFrameBorderPx = 3;

bool IsEntryBoxWidget(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

void fitCaptions(Form& f) {
  for (const auto& cp : f.Controls()) {
    Control& c = *cp;
    auto* label = qobject_cast<QLabel*>(c.widget());
    if (!label) continue;
    QString words = label->text();
    if (const qsizetype dots = words.indexOf(QLatin1String("....")); dots >= 0) words = words.left(dots);
    words = words.trimmed();
    if (words.isEmpty()) continue;
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // Inside a frame the text stays off the frame's border: a label that
    // reaches it is narrowed until its text ends before the border. A label
    // that paints its own background would hide the border wherever it lies
    // over it, so such a label ends before the border whatever its text.
    if (const auto* frame = qobject_cast<const QGroupBox*>(label->parentWidget())) {
      const int inner = frame->width() - kFrameBorderPx;
      const bool opaque = label->autoFillBackground();
      auto textRight = [&] {
        return ScreenTextBox(label->font(), QRect(label->x(), 0, label->width(), 100000), flags, words).right();
      };
      const float twipsPerPixel = CurrentScreen().twipsPerPixelX;
      while (label->width() > 10 && label->x() + label->width() > inner && (opaque || textRight() >= inner))
        c.SetWidth(c.Width() - twipsPerPixel);
      // The same for the frame's bottom border: the label ends above it, and
      // its words step down below if they no longer fit.
      const int innerBottom = frame->height() - kFrameBorderPx;
      auto textBottom = [&] {
        return ScreenTextBox(label->font(), QRect(0, label->y(), label->width(), label->height()), flags, words)
            .bottom();
      };
      const float twipsPerPixelY = CurrentScreen().twipsPerPixelY;
      while (label->height() > 10 && label->y() + label->height() > innerBottom && (opaque || textBottom() >= innerBottom))
        c.SetHeight(c.Height() - twipsPerPixelY);
    }
    // Nor do its words run under an entry box that stands beside it on its
    // line (a dot leader may: it leads to the box): where the words would
    // reach the box, the label ends at the box and its words step down.
    {
      int boxLeft = -1;
      for (const auto& other : f.Controls()) {
        // A box of the same container and tab page, shown when its page is.
        const QWidget* w = other->widget();
        if (!w || w->parentWidget() != label->parentWidget() || other->TabPage() != c.TabPage() ||
            !other->Visible() || !IsEntryBoxWidget(w))
          continue;
        const bool beside = w->y() < label->y() + label->height() && w->y() + w->height() > label->y() &&
                            w->x() > label->x() && w->x() < label->x() + label->width();
        if (beside && (boxLeft < 0 || w->x() < boxLeft)) boxLeft = w->x();
      }
      if (boxLeft >= 0) {
        const QRect drawn = ScreenTextBox(label->font(), QRect(label->x(), 0, label->width(), 100000), flags, words);
        if (drawn.right() >= boxLeft)
          c.SetWidth(static_cast<float>((boxLeft - label->x()) * CurrentScreen().twipsPerPixelX));
      }
    }
    auto fits = [&] {
      const QRect need = ScreenTextBox(label->font(), QRect(0, 0, label->width(), 100000), flags, words);
      return need.width() <= label->width() + 1 && need.height() <= label->height() + 1;
    };
    double size = c.Font().size;
    while (size > 6 && !fits()) {
      size -= 0.25;
      c.SetFontSize(size);
    }
  }
}

// A tab control's row of page captions ends above the controls of its pages:
// the captions' font, grown twice by the fitting, steps down a quarter point
// at a time until the row (its captions wrapped as the tabs need) fits the
// room the design leaves above the pages.
void fitTabCaptions(Form& f) {
  for (const auto& cp : f.Controls()) {
    Control& tab = *cp;
    if (tab.kind() != CtlKind::Tab || !tab.widget()) continue;
    const QTabBar* bar = tab.widget()->findChild<const QTabBar*>();
    if (!bar) continue;
    int room = -1;
    for (const auto& other : f.Controls()) {
      const QWidget* w = other->widget();
      if (!w || w->parentWidget() != tab.widget() || other->TabPage() < 0) continue;
      room = room < 0 ? w->y() : std::min(room, w->y());
    }
    if (room < 0) continue;
    double size = tab.Font().size;
    while (size > 6 && bar->height() > room) {
      size -= 0.25;
      tab.SetFontSize(size);
    }
  }
}

// A window of its own lies within the screen, its menu bar and the title bar
// and the borders the desktop adds included. A design that a screen of the design's shape
// cannot hold (a full-height window) is pressed together from top to bottom
// just enough, and a full-width one from side to side by its borders; the
// captions that no longer fit then step down. The main
// window's children are left alone: they scroll inside it.

// Presses the window and its placed controls together by `k`, across (their
// left edges and widths) or down (their tops and heights), the window to the
// screen's edge.
void pressTogether(Form& f, bool across, double k) {
  const auto scaled = [k](float v) { return static_cast<float>(v * k); };
  for (const auto& cp : f.Controls()) {
    Control& c = *cp;
    if (!c.Has(Prop::Position)) continue;
    if (across) {
      c.SetLeft(scaled(c.Left()));
      c.SetWidth(scaled(c.Width()));
    } else {
      c.SetTop(scaled(c.Top()));
      c.SetHeight(scaled(c.Height()));
    }
  }
  if (across) {
    f.SetWidth(scaled(f.Width()));
    f.SetLeft(0);
  } else {
    f.SetHeight(scaled(f.Height()));
    f.SetTop(0);
  }
}

void keepWithinScreen(Form& f) {
  if (f.HostedInMainWindow) return;
  const ScreenMetrics m = CurrentScreen();
  // Across: a window the screen's width (the income windows) would run past
  // it by the borders on either side.
  const double acrossPx = m.widthTwips / m.twipsPerPixelX - 2 * kSideBorderPx;
  const double widthPx = TwipsToPixelsX(f.Width());
  if (acrossPx > 0 && widthPx > acrossPx) pressTogether(f, true, acrossPx / widthPx);
  const double screenPx = m.heightTwips / m.twipsPerPixelY;
  const int menu = f.menuBar() && f.menuBar()->parentWidget() == &f ? f.menuBar()->sizeHint().height() : 0;
  const double roomPx = screenPx - menu - kTitleBarPx - kBottomBorderPx;
  const double heightPx = TwipsToPixelsY(f.Height());
  if (roomPx > 0 && heightPx > roomPx) pressTogether(f, false, roomPx / heightPx);
}

// What a note shows: blank lines after its text (a design text ending in a
// line break) are no text, and need no room.
QString noteText(const QPlainTextEdit& e) {
  QString text = e.toPlainText();
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

// The height in pixels a read-only box needs for its whole text, wrapped as
// it wraps it, at a width that leaves room for a scroll bar.
int noteHeightNeeded(const QPlainTextEdit& e) {
  const int margins = 2 * e.frameWidth() + 2 * int(std::ceil(e.document()->documentMargin()));
  const int scrollBar = e.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &e);
  const int width = std::max(1, e.width() - margins - scrollBar);
  const double height = WrappedTextHeightPx(e.font(), noteText(e), width);
  // A few pixels more: the box's own count of what it can show is stricter
  // than its lines' heights, and shows a scroll bar for a text that only
  // just fits.
  return int(std::ceil(height)) + margins + 4;
}

// A note (a read-only box holding a few lines of explanation) shows its
// whole text: a box that the fitting left a line short steps its font down
// a quarter point at a time, to four fifths of its size at most. A text that
// even then would not fit (a help text) keeps its size and scrolls. A note
// whose text fits shows no scroll bar (the box would show one for the blank
// line after its text) until code puts another text in it.
void fitNotes(Form& f) {
  for (const auto& cp : f.Controls()) {
    Control& c = *cp;
    auto* e = qobject_cast<QPlainTextEdit*>(c.widget());
    if (!e || !e->isReadOnly() || noteText(*e).isEmpty() || !c.Has(Prop::Font)) continue;
    const auto fitsWhole = [e] {
      e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      QObject::connect(e, &QPlainTextEdit::textChanged, e,
                       [e] { e->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); }, Qt::SingleShotConnection);
    };
    if (noteHeightNeeded(*e) <= e->height()) {
      fitsWhole();
      continue;
    }
    const double size = c.Font().size;
    c.SetFontSize(size * 0.8);
    const bool canFit = noteHeightNeeded(*e) <= e->height();
    c.SetFontSize(size);
    if (!canFit) continue;
    double smaller = size;
    while (noteHeightNeeded(*e) > e->height()) {
      smaller -= 0.25;
      c.SetFontSize(smaller);
    }
    fitsWhole();
  }
}

void applyScheme(Control& c, const QString& scheme) {
  if (c.Has(Prop::ForeColor)) c.SetForeColor(MapSchemeForeColor(scheme, c.ForeColor()));
  if (c.Has(Prop::BackColor)) c.SetBackColor(MapSchemeBackColor(scheme, c.BackColor()));
}

void schemeWindowBack(Form& f, const QString& scheme) {
  if (scheme == QLatin1String("QV")) f.SetBackColor(QvBackColor);
  else if (scheme == QLatin1String("Sys")) f.SetBackColor(SysColor::ButtonFace);
}

void scaleWindow(Form& f) {
  f.SetWidth(static_cast<float>(f.Width() * ScaleX));
  f.SetHeight(static_cast<float>(f.Height() * ScaleY));
  f.SetTop(static_cast<float>(f.Top() * ScaleY));
}

}  // namespace

// The width factor is the screen width in twips over the design's 12000 (800
// pixels at 15 twips per pixel), which is exact for the design screens (640 at
// 12 gives exactly 0.64).
void RefreshScreenMetrics() {
  const ScreenMetrics m = CurrentScreen();
  TwipsPerPixelX = m.twipsPerPixelX;
  TwipsPerPixelY = m.twipsPerPixelY;
  ScreenHeightPx = m.heightTwips / TwipsPerPixelY;
  ScreenWidthPx = m.widthTwips / TwipsPerPixelX;
  ScaleY = static_cast<double>(m.heightTwips) / 9000.0;
  ScaleX = static_cast<double>(m.widthTwips) / 12000.0;
  ScaleMin = ScaleX > ScaleY ? ScaleY : ScaleX;
}

double MonitorAdjustment() { return Val(NumberSetting(kWaApp, QStringLiteral("MonAdj"))); }

OleColor MapSchemeForeColor(const QString& scheme, OleColor c) {
  if (scheme == QLatin1String("QV")) {
    if (c == SysColor::ActiveTitleBar) return 0xC00001;
    if (c == SysColor::ButtonText) return 1;
  } else if (scheme == QLatin1String("Sys")) {
    if (c == 0xC00001) return SysColor::ActiveTitleBar;
    if (c == 1) return SysColor::ButtonText;
  }
  return c;
}

OleColor MapSchemeBackColor(const QString& scheme, OleColor c) {
  if (scheme == QLatin1String("QV") && c == SysColor::ButtonFace) return QvBackColor;
  if (scheme == QLatin1String("Sys") && c == QvBackColor) return SysColor::ButtonFace;
  return c;
}

ButtonTheme ButtonTheme::FromSettings() {
  ButtonTheme t;
  auto get = [](const char* k) { return GetSetting(kDisplayApp, kPrefs, QString::fromLatin1(k)); };
  t.hasTheme = ParseOleColor(get("ThemeColor"), t.theme);
  t.hasBack = ParseOleColor(get("BackColor"), t.back);
  t.hasFore = ParseOleColor(get("ForeColor"), t.fore);
  t.hasVisual = parseBool(get("VisualStyle"), t.visualStyles);
  bool ok = false;
  const int b = NumberSetting(kDisplayApp, QStringLiteral("BorderStyle")).trimmed().toInt(&ok);
  if (ok) { t.hasBorder = true; t.borderStyle = b; }
  return t;
}

void ButtonTheme::ApplyTo(Control& c) const {
  if (c.Tag() != QLatin1String("1000")) return;
  if (hasBack && c.Has(Prop::BackColor)) c.SetBackColor(back);
  if (hasFore && c.Has(Prop::ForeColor)) c.SetForeColor(fore);
  if (!c.Has(Prop::Theme)) return;
  if (hasTheme) c.SetThemeColor(theme);
  if (hasVisual) c.SetUseVisualStyles(visualStyles);
  if (hasBorder) c.SetBorderStyle(borderStyle);
}

void ScaleForm(Form& f) {
  RefreshScreenMetrics();
  const double unadjustedMin = ScaleMin;
  const QString name = f.Name();
  if (ScreenWidthPx == 1280 && ScreenHeightPx == 960 && name == QLatin1String("Form5")) {
    if (TwipsPerPixelX == 12) ScaleMin = 1.24;
    else if (TwipsPerPixelX == 15) ScaleMin = 1.58;
  }
  const ButtonTheme theme = ButtonTheme::FromSettings();
  const QString scheme = GetSetting(kDisplayApp, kPrefs, QStringLiteral("ScreenDefault"));
  if (name != QLatin1String("FormVS")) {
    const double adj = MonitorAdjustment();
    ScaleX *= adj;
    ScaleY *= adj;
    ScaleMin *= adj;
  }
  scaleWindow(f);
  const bool schemeBack = name == QLatin1String("Box") || name == QLatin1String("Form16") ||
                          name == QLatin1String("frmSplash");
  for (const auto& cp : f.Controls()) {
    Control& c = *cp;
    scaleFontIf(c, ScaleMin <= 1);
    if (c.Has(Prop::Position)) {
      c.Move(static_cast<float>(c.Left() * ScaleX), static_cast<float>(c.Top() * ScaleY),
             static_cast<float>(c.Width() * ScaleX), static_cast<float>(c.Height() * ScaleY));
    }
    scaleFontIf(c, ScaleMin > 1);
    theme.ApplyTo(c);
    applyScheme(c, scheme);
    if (schemeBack) schemeWindowBack(f, scheme);
  }
  if (name == QLatin1String("Form20")) {
    if (Control* p = f.Find(QStringLiteral("Picture4"))) p->SetBackColor(QvBackColor);
    if (Control* p = f.Find(QStringLiteral("Picture5"))) p->SetBackColor(SysColor::ButtonFace);
  }
  if (name == QLatin1String("Form5")) ScaleMin = unadjustedMin;
  if (name == QLatin1String("FormVS"))
    if (Control* vs = f.Find(QStringLiteral("VS"))) vs->SetBackColor(0xFFFFFF);
  if (name == QLatin1String("Form16")) f.SetWindowState(2);
  else keepWithinScreen(f);
  fitCaptions(f);
  fitNotes(f);
}

void ScaleTabbedForm(Form& f) {
  const ButtonTheme theme = ButtonTheme::FromSettings();
  RefreshScreenMetrics();
  const double adj = MonitorAdjustment();
  ScaleX *= adj;
  ScaleY *= adj;
  ScaleMin *= adj;
  const QString scheme = GetSetting(kDisplayApp, kPrefs, QStringLiteral("ScreenDefault"));
  scaleWindow(f);
  Control* tab = f.Find(QStringLiteral("SSTab1"));
  for (const auto& cp : f.Controls()) {
    Control& c = *cp;
    if (tab) tab->SetTab(0);
    scaleFontIf(c, ScaleMin <= 1);
    if (c.Has(Prop::Position)) {
      c.SetTop(static_cast<float>(c.Top() * ScaleY));
      // Across, a control grows by the factor its left moves by (below):
      // grown by ScaleX while its left moved by the smaller ScaleMin, a box
      // ran over its neighbour on every screen wider than 4:3 (by 49 pixels
      // at 1920 by 1080) and a caption under the box beside it.
      c.SetWidth(static_cast<float>(c.Width() * ScaleMin));
      c.SetHeight(static_cast<float>(c.Height() * ScaleY));
    }
    scaleFontIf(c, ScaleMin > 1);
    theme.ApplyTo(c);
    if (c.Has(Prop::Position)) {
      if (tab) {
        // The control is reachable once the page that holds it is current;
        // each page change runs the window's page-change handler.
        const int page = c.TabPage();
        for (int p = 0; p < 4; ++p) {
          tab->SetTab(p);
          if (page < 0 || page == p || &c == tab) {
            if (c.Left() >= 0) c.SetLeft(static_cast<float>(c.Left() * ScaleMin));
            break;
          }
        }
      } else if (c.Left() >= 0) {
        c.SetLeft(static_cast<float>(c.Left() * ScaleMin));
      }
    }
    applyScheme(c, scheme);
  }
  if (tab) {
    tab->TabMaxWidth = static_cast<float>(tab->TabMaxWidth * ScaleX);
    tab->TabHeight = static_cast<float>(tab->TabHeight * ScaleY);
    tab->SetFontSize(fontSize4(tab->Font().size * ScaleMin));
    if (ScaleX == 0.8) tab->SetWidth(static_cast<float>(tab->Width() * 0.8));
    if (ScaleX == 0.64) tab->SetWidth(static_cast<float>(tab->Width() * 0.64));
  }
  // The income windows ask to be maximized, which a desktop may not grant:
  // their own size, too, lies within the screen.
  keepWithinScreen(f);
  if (f.Name() == QLatin1String("Form13") || f.Name() == QLatin1String("Form14")) f.SetWindowState(2);
  fitTabCaptions(f);
  fitCaptions(f);
  fitNotes(f);
}
