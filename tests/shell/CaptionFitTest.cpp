// The windows as the user sees them once fitted, at the screen sizes in use:
// every caption of a command button, option button, check box, label or tab
// shows whole within its control, every text drawn on a picture box lies
// within it, a read-only note shows its whole text with no scroll bar where
// the text fits, no entry box covers a label's text, no label covers the
// border of its frame or runs under a frame it is not in, and on the screens
// in use no entry box covers another or a frame it is not in, and every
// window lies within the screen (a window in the main window within its
// width).
//
// Each window is one row of the table below: a window that lands later is one
// more row.
#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTextDocument>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextEdit>
#include <cmath>
#include <functional>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "calculators/Form16.h"
#include "calculators/BonusShared.h"
#include "calculators/CalculatorHelp.h"
#include "calculators/Form21.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/FormBonusCS.h"
#include "calculators/FormBonusVez.h"
#include "calculators/FormDepends.h"
#include "calculators/FormFin.h"
#include "calculators/FormOnight.h"
#include "case/Form1.h"
#include "findec/Form12.h"
#include "income/BusinessHelp.h"
#include "income/BusinessWindows.h"
#include "income/Form11.h"
#include "income/IncomeWindows.h"
#include "mainwindow/MDIForm1.h"
#include "maintenance/Form3.h"
#include "reports/Form15.h"
#include "shell/Display.h"
#include "shell/Form20.h"
#include "shell/HelpWindows.h"
#include "shell/NumberKindInForce.h"
#include "shell/PrefDialogs.h"
#include "shell/Startup.h"
#include "tax/Form10.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"

namespace {

class CaptionFitTest : public WindowTest {};

QString Where(const Form& f, const Control& c, QString text) {
  return QStringLiteral("%1.%2(%3) '%4'")
      .arg(f.objectName(), c.Name())
      .arg(c.Index())
      .arg(text.replace(QLatin1Char('\n'), QLatin1Char('|')));
}

// A label's words: a dot leader is meant to run on until the label cuts it
// off, or under the box it leads to, so only the words before it count.
QString Words(const QString& caption) {
  const qsizetype dots = caption.indexOf(QLatin1String("...."));
  return (dots >= 0 ? caption.left(dots) : caption).trimmed();
}

// How the label lays its text out: on as many lines as its width needs, or on
// one line that its edge cuts.
int Flags(const QLabel& l) { return int(l.alignment()) | (l.wordWrap() ? int(Qt::TextWordWrap) : 0); }

// Every control whose caption, as it is laid out, needs more height or width
// than the control has.
void CutCaptions(const Form& f, QStringList& faults) {
  for (const auto& c : f.Controls()) {
    if (!c->widget() || !c->widget()->isVisibleTo(&f)) continue;
    // A label shows its caption on as many lines as its width needs; a dot
    // leader is meant to run on until the label cuts it off.
    if (const auto* l = qobject_cast<const QLabel*>(c->widget())) {
      const QString words = Words(l->text());
      if (words.isEmpty()) continue;
      const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 100000), Flags(*l), words);
      if (need.height() > l->height() + 1 || need.width() > l->width() + 1)
        faults << QStringLiteral("cut: ") + Where(f, *c, words) +
                      QStringLiteral(" needs %1x%2, has %3x%4")
                          .arg(need.width()).arg(need.height()).arg(l->width()).arg(l->height());
      continue;
    }
    const auto* b = qobject_cast<const QAbstractButton*>(c->widget());
    if (!b || b->text().isEmpty()) continue;
    const QFontMetrics fm(b->font());
    const QStringList lines = b->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& l : lines) widest = std::max(widest, fm.horizontalAdvance(l));
    // The room the style leaves the caption: inside a button's frame, or
    // after the indicator and its gap.
    int indicator = 6;
    if (c->kind() != CtlKind::Button) {
      const bool radio = c->kind() == CtlKind::Option;
      indicator = b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth) +
                  b->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing);
    }
    const int height = int(lines.size()) * fm.height();
    if (height > b->height() || widest + indicator > b->width()) faults << QStringLiteral("cut: ") + Where(f, *c, b->text());
  }
}

// Every text printed on a picture box that runs past its right or bottom
// edge (inside a bordered box's edge).
void CutPictureTexts(const Form& f, QStringList& faults) {
  for (const auto& c : f.Controls()) {
    const Canvas* canvas = c->canvas();
    const QWidget* w = c->widget();
    if (!canvas || !w || !w->isVisibleTo(&f)) continue;
    const double twipsPerPixel = 1440.0 / TwipsToPixelsX(1440.0);
    // A bordered box draws inside its two-pixel edge; the edge is counted
    // for every box, border or not.
    const int edge = 2;
    const double width = (w->width() - 2 * edge) * twipsPerPixel, height = (w->height() - 2 * edge) * twipsPerPixel;
    for (const CanvasOp& op : canvas->Ops()) {
      const auto* t = std::get_if<CanvasText>(&op);
      if (!t) continue;
      QString text = t->text;
      while (text.endsWith(QLatin1Char(' '))) text.chop(1);
      if (text.isEmpty()) continue;
      // As the box draws it: in its fitted font, no smaller than 6 points.
      const CanvasFont fitted = FittedFont(*t, width);
      if (fitted.size < 6) faults << QStringLiteral("too small: ") + Where(f, *c, text);
      const QFont font = fitted.ToQFont();
      const double right = t->x + MeasureTextWidthTwips(font, text);
      const double bottom = t->y + MeasureTextHeightTwips(font, text);
      // A pixel's rounding is no cut.
      if (right > width + twipsPerPixel || bottom > height + twipsPerPixel)
        faults << QStringLiteral("cut: ") + Where(f, *c, text) +
                      QStringLiteral(" ends at %1x%2 twips in a picture of %3x%4")
                          .arg(right, 0, 'f', 0).arg(bottom, 0, 'f', 0).arg(width, 0, 'f', 0).arg(height, 0, 'f', 0);
    }
  }
}

// Every read-only note whose text, as the box lays it out, is cut with no
// scroll bar to reach the rest, or that shows a scroll bar its text does not
// need. Blank lines after the text are no text.
void NoteFaults(const Form& f, QStringList& faults) {
  for (const auto& c : f.Controls()) {
    const auto* e = qobject_cast<const QPlainTextEdit*>(c->widget());
    if (!e || !e->isReadOnly() || !e->isVisibleTo(&f)) continue;
    QString text = e->toPlainText();
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    if (text.isEmpty()) continue;
    const QScrollBar* bar = e->verticalScrollBar();
    const bool barShown = bar->isVisibleTo(e);
    const int across = e->viewport()->width() + (barShown ? bar->width() : 0);
    QTextDocument doc;
    doc.setDefaultFont(e->font());
    doc.setDocumentMargin(e->document()->documentMargin());
    doc.setPlainText(text);
    doc.setTextWidth(across);
    const double needed = doc.size().height();
    if (barShown && needed <= e->viewport()->height())
      faults << QStringLiteral("needless scroll bar: ") + Where(f, *c, text.left(40)) +
                    QStringLiteral(" needs %1 px, has %2").arg(needed).arg(e->viewport()->height());
    doc.setTextWidth(e->viewport()->width());
    if (!barShown && doc.size().height() > e->viewport()->height() + 1)
      faults << QStringLiteral("cut: ") + Where(f, *c, text.left(40)) +
                    QStringLiteral(" needs %1 px, has %2").arg(doc.size().height()).arg(e->viewport()->height());
  }
}

bool IsEntryBox(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// Every label whose drawn text an entry box covers, or a frame it is not in
// (the frame hides it, or it runs over the frame's border). Both must show:
// a label under a hidden box, or on another tab page, is not covered.
void CoveredLabels(const Form& f, QStringList& faults) {
  std::vector<std::pair<const Control*, QRect>> boxes, frames;
  for (const auto& c : f.Controls()) {
    const QWidget* w = c->widget();
    if (!w || !w->isVisibleTo(&f)) continue;
    if (IsEntryBox(w)) boxes.emplace_back(c.get(), QRect(w->mapTo(&f, QPoint(0, 0)), w->size()));
    else if (qobject_cast<const QGroupBox*>(w)) frames.emplace_back(c.get(), QRect(w->mapTo(&f, QPoint(0, 0)), w->size()));
  }
  for (const auto& c : f.Controls()) {
    const auto* l = qobject_cast<const QLabel*>(c->widget());
    if (!l || Words(l->text()).isEmpty() || !l->isVisibleTo(&f)) continue;
    const QString words = Words(l->text());
    QRect text = l->fontMetrics().boundingRect(l->contentsRect(), Flags(*l), words);
    text = text.intersected(l->rect()).translated(l->mapTo(&f, QPoint(0, 0)));
    // Nor may it run into the borders of the frame around it; a label that
    // paints its own background hides the border wherever the label lies.
    if (const auto* frame = qobject_cast<const QGroupBox*>(l->parentWidget())) {
      const QRect outer(frame->mapTo(&f, QPoint(0, 0)), frame->size());
      const QRect inner = outer.adjusted(2, 0, -3, -3);
      const QRect drawn = l->autoFillBackground() ? QRect(l->mapTo(&f, QPoint(0, 0)), l->size()) : text;
      if (drawn.left() < inner.left() || drawn.right() > inner.right() || drawn.bottom() > inner.bottom())
        faults << QStringLiteral("on its frame's border: ") + Where(f, *c, words) +
                      QStringLiteral(" at %1..%2, down to %3, in a frame of %4 by %5").arg(drawn.left() - outer.left())
                          .arg(drawn.right() - outer.left()).arg(drawn.bottom() - outer.top())
                          .arg(outer.width()).arg(outer.height());
    }
    for (const auto& [frame, outer] : frames) {
      if (frame->widget()->isAncestorOf(l)) continue;
      const QRect shared = text.intersected(outer);
      if (shared.width() > 1 && shared.height() > 1 && !outer.adjusted(2, 2, -2, -2).contains(text))
        faults << QStringLiteral("under a frame it is not in: ") + Where(f, *c, words) + QStringLiteral(" and ") +
                      frame->Name();
    }
    for (const auto& [box, area] : boxes) {
      // A box on the label (or the label on the box, drawn later) hides the
      // part they share; a pixel of contact is no cover.
      const QRect shared = text.intersected(area);
      if (shared.width() > 1 && shared.height() > 1)
        faults << QStringLiteral("covered: ") + Where(f, *c, l->text()) + QStringLiteral(" by ") + box->Name() +
                      (box->Index() >= 0 ? QStringLiteral("(%1)").arg(box->Index()) : QString());
    }
  }
}

// Every entry box that another entry box covers, or that a frame's border
// runs through: the one drawn later hides the border or the text of the
// other. Both must show; a pixel of contact is no cover. A box laid over a
// frame it is not a child of, wholly inside its borders, is in it as the
// user sees it.
void CoveredBoxes(const Form& f, QStringList& faults) {
  std::vector<std::pair<const Control*, QRect>> boxes, frames;
  for (const auto& c : f.Controls()) {
    const QWidget* w = c->widget();
    if (!w || !w->isVisibleTo(&f)) continue;
    if (IsEntryBox(w)) boxes.emplace_back(c.get(), QRect(w->mapTo(&f, QPoint(0, 0)), w->size()));
    else if (qobject_cast<const QGroupBox*>(w)) frames.emplace_back(c.get(), QRect(w->mapTo(&f, QPoint(0, 0)), w->size()));
  }
  const auto name = [](const Control& c) {
    return c.Name() + (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString());
  };
  for (size_t i = 0; i < boxes.size(); ++i) {
    const auto& [box, area] = boxes[i];
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const QRect shared = area.intersected(boxes[j].second);
      if (shared.width() > 1 && shared.height() > 1)
        faults << QStringLiteral("box on box: %1.%2 and %3").arg(f.objectName(), name(*box), name(*boxes[j].first));
    }
    for (const auto& [frame, outer] : frames) {
      if (frame->widget()->isAncestorOf(box->widget())) continue;
      const QRect shared = area.intersected(outer);
      if (shared.width() > 1 && shared.height() > 1 && !outer.adjusted(2, 2, -2, -2).contains(area))
        faults << QStringLiteral("box on a frame it is not in: %1.%2 and %3")
                      .arg(f.objectName(), name(*box), name(*frame));
    }
  }
}

// Every tab control whose page captions need more room than their tab has,
// or whose row of tabs runs under a control of the page below it.
void CutTabCaptions(const Form& f, QStringList& faults) {
  for (const auto& c : f.Controls()) {
    if (c->kind() != CtlKind::Tab || !c->widget()) continue;
    const auto* bar = c->widget()->findChild<const QTabBar*>();
    if (!bar) continue;
    const QFontMetrics fm(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
      const QRect need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, bar->tabText(i));
      const QRect tab = bar->tabRect(i);
      if (need.height() + 4 > tab.height() || need.width() > tab.width())
        faults << QStringLiteral("tab caption cut: %1.%2 '%3' needs %4x%5, has %6x%7")
                      .arg(f.objectName(), c->Name(), bar->tabText(i).replace(QLatin1Char('\n'), QLatin1Char('|')))
                      .arg(need.width()).arg(need.height()).arg(tab.width()).arg(tab.height());
    }
    const int barBottom = bar->mapTo(&f, QPoint(0, bar->height())).y();
    for (const auto& other : f.Controls()) {
      const QWidget* w = other->widget();
      if (!w || w->parentWidget() != c->widget() || w == bar || !w->isVisibleTo(&f)) continue;
      if (w->mapTo(&f, QPoint(0, 0)).y() < barBottom - 1)
        faults << QStringLiteral("under its tab: ") + Where(f, *other, other->Name()) +
                      QStringLiteral(" at %1 px, the tabs end at %2 px").arg(w->mapTo(&f, QPoint(0, 0)).y()).arg(barBottom);
    }
  }
}

// The checks on every page of the window's tab controls; the tabs' and the
// boxes' own only on the screens in use (from 1024 by 768 up).
QStringList Faults(Form& f, bool screenInUse) {
  QStringList faults;
  std::vector<Control*> tabs;
  for (const auto& c : f.Controls())
    if (c->kind() == CtlKind::Tab) tabs.push_back(c.get());
  if (tabs.empty()) {
    CutCaptions(f, faults);
    CoveredLabels(f, faults);
    if (screenInUse) CoveredBoxes(f, faults);
    CutPictureTexts(f, faults);
    NoteFaults(f, faults);
  }
  int pages = 1;
  for (const auto& c : f.Controls()) pages = std::max(pages, c->TabPage() + 1);
  for (Control* t : tabs) {
    const int shown = t->Tab();
    for (int page = 0; page < pages; ++page) {
      t->SetTab(page);
      CutCaptions(f, faults);
      CoveredLabels(f, faults);
      if (screenInUse) CoveredBoxes(f, faults);
      CutPictureTexts(f, faults);
      NoteFaults(f, faults);
      if (screenInUse) CutTabCaptions(f, faults);
    }
    t->SetTab(shown);
  }
  faults.removeDuplicates();
  return faults;
}

// The title bar a desktop adds above a window's client area, the border it
// may draw below it and the one it draws on either side.
constexpr int kTitleBarPx = 30;
constexpr int kBottomBorderPx = 8;
constexpr int kSideBorderPx = 1;

int Px(float twips) { return int(std::lround(TwipsToPixelsX(twips))); }
int Py(float twips) { return int(std::lround(TwipsToPixelsY(twips))); }

// A window lies within the screen, its title bar included; a maximized
// window's controls lie within the screen; a window shown inside the main
// window's frame lies within the frame's width (the worksheet and the
// declaration scroll down, never sideways).
void OffTheScreen(Form& f, int screenW, int screenH, QStringList& faults) {
  const int menu = f.menuBar() && f.menuBar()->parentWidget() == &f ? f.menuBar()->sizeHint().height() : 0;
  if (f.Host()) {
    const Form& main = Forms::Get<MDIForm1>();
    const QMdiArea* area = main.findChild<const QMdiArea*>();
    // The long windows take the area's vertical scroll bar.
    const int across = Px(main.Width()) - 2 * area->frameWidth() -
                       area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    if (f.Host()->width() > across)
      faults << QStringLiteral("%1 is %2 px wide in a main window with %3 px across")
                    .arg(f.objectName()).arg(f.Host()->width()).arg(across);
    return;
  }
  if (f.windowState() & Qt::WindowMaximized) {
    const QRect used = f.client()->childrenRect();
    if (used.right() >= screenW || used.bottom() + menu + kTitleBarPx >= screenH)
      faults << QStringLiteral("%1 maximized has controls to %2x%3 px on a %4x%5 screen")
                    .arg(f.objectName()).arg(used.right() + 1).arg(used.bottom() + 1 + menu + kTitleBarPx)
                    .arg(screenW).arg(screenH);
    return;
  }
  const int w = Px(f.Width()) + 2 * kSideBorderPx, h = Py(f.Height()) + menu + kTitleBarPx + kBottomBorderPx;
  if (w > screenW || h > screenH)
    faults << QStringLiteral("%1 takes %2x%3 px with its title bar and borders on a %4x%5 screen")
                  .arg(f.objectName()).arg(w).arg(h).arg(screenW).arg(screenH);
}

// The screens in use, the smallest (1024 by 768) first, and those of the
// design (800 by 600) and of a shape taller than 4:3 (1280 by 1024).
const std::pair<int, int> kScreensInUse[] = {{1024, 768}, {1280, 800}, {1366, 768}, {1440, 900},
                                             {1600, 900}, {1920, 1080}, {2560, 1440}};
const std::pair<int, int> kScreensAlso[] = {{800, 600}, {1280, 1024}};

TEST_F(CaptionFitTest, EveryWindowShowsEveryCaptionWholeAndUncoveredAtEveryScreenSize) {
  std::vector<std::pair<int, int>> kScreens(std::begin(kScreensAlso), std::end(kScreensAlso));
  kScreens.insert(kScreens.end(), std::begin(kScreensInUse), std::end(kScreensInUse));
  for (const auto& [w, h] : kScreens) {
    Forms::Reset();
    SetScreenOverride(ScreenOf(w, h, 15));
    LayoutStartupForms();
    for (const WindowRow& row : EveryWindow()) {
      SCOPED_TRACE(testing::Message() << row.name << " at " << w << "x" << h);
      Form& f = row.open();
      // Laid out as shown: a box decides on its scroll bars when it is.
      const bool wasShown = f.isVisible();
      const bool hosted = f.Host() != nullptr;
      if (!hosted) f.show();
      QApplication::processEvents();
      // The smallest screen in use is 1024 by 768.
      const bool inUse = w >= 1024;
      QStringList faults = Faults(f, inUse);
      if (inUse) OffTheScreen(f, w, h, faults);
      if (!hosted && !wasShown) f.hide();
      EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
  }
}

// What the windows print in their picture boxes once a case is worked out,
// at its longest: each line shows whole at every screen size.
TEST_F(CaptionFitTest, PrintedLinesShowWholeInTheirPictureBoxesAtEveryScreenSize) {
  struct Printed {
    std::function<Form&()> open;
    const char* picture;
    std::vector<QString> lines;
  };
  const Printed printed[] = {
      {[]() -> Form& { return Fitted<Form3>(); }, "Picture9",
       {QStringLiteral("Calculation Shown Has Maintenance Taxed To Payee. The Suggested Maintenance Award Has Been "
                       "Modified.")}},
      {[]() -> Form& { return Fitted<FormBonusVez>(); }, "Picture1",
       {QStringLiteral("Maint/ Mo Without Bonus: $9,999,999 ($99999999/ Yr)"),
        QStringLiteral("Difference In Maint Recommendations/ Mo: $9,999,999 ($99999999/ Yr)"),
        QStringLiteral("Child Support Amounts Used In The Alimony/Maintenance Calculations")}},
  };
  for (const auto& [w, h] : kScreensInUse) {
    Forms::Reset();
    SetScreenOverride(ScreenOf(w, h, 15));
    LayoutStartupForms();
    for (const Printed& p : printed) {
      Form& f = p.open();
      SCOPED_TRACE(testing::Message() << f.objectName().toStdString() << " at " << w << "x" << h);
      Control& pic = f.C(QLatin1String(p.picture));
      Canvas& canvas = *pic.canvas();
      canvas.Cls();
      canvas.Font.bold = true;
      canvas.Font.size = pic.Font().size;
      for (const QString& line : p.lines) canvas.Print(line);
      QStringList faults;
      CutPictureTexts(f, faults);
      EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
  }
}

// The largest figures an amount box takes, as the user types them: the
// largest amount with its thousands commas and its cents, with and without
// its sign, as much of each as the box's length lets in. A box that takes
// no negative shows the sign typed all the same: the message naming the
// slip quotes it, and the box must show what it quotes. Bare digits are
// narrower: "9999999.00" fitted boxes that cut "9,999,999.00".
QStringList LargestFigures(const Control& c) {
  QStringList figures;
  switch (NumberKindOf(c)) {
    case NumberKind::Amount:
    case NumberKind::SignedAmount: figures = {QStringLiteral("9,999,999.00"), QStringLiteral("-9,999,999.00")}; break;
    case NumberKind::WholeAmount: figures = {QStringLiteral("9,999,999"), QStringLiteral("-9,999,999")}; break;
    default: return {};
  }
  static_assert(kLargestAmount == 9999999, "the figure is the largest amount");
  if (c.MaxLength() > 0)
    for (QString& f : figures) f = f.left(c.MaxLength());
  return figures;
}

// The room a line edit leaves its text inside its frame and margins, as it
// draws it: two pixels each side of the text, and a pixel for the caret.
int TextRoom(const QLineEdit& e) {
  QStyleOptionFrame opt;
  opt.initFrom(&e);
  opt.rect = e.rect();
  opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
  const QMargins margins = e.textMargins();
  return e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).width() - margins.left() - margins.right() -
         2 * 2 - 1;
}

// Every amount box the user types in shows the largest figure it takes
// whole at every screen size in use, both as it is typed and
// as its window writes it once the box is left ("-9,999,999.00" left in a
// business box reads "-$ 9,999,999.00"): a box narrower than its figure
// scrolls its first digits, or its minus sign, out of sight (12000.35 shown
// ".2000.35"; at 1024 by 768 the express window's six expense boxes and the
// maintenance award cut "-9,999,999.00" by 1 to 5 pixels). The figure is
// typed as a user types it, each window shown as the user sees it; a box
// shown on one page or in one mode only counts too.
TEST_F(CaptionFitTest, EveryAmountBoxShowsTheLargestFigureItTakesWholeAtEveryScreenSize) {
  for (const auto& [w, h] : kScreensInUse) {
  SCOPED_TRACE(testing::Message() << w << "x" << h);
  Forms::Reset();
  SetScreenOverride(ScreenOf(w, h, 15));
  LayoutStartupForms();
  int swept = 0, left = 0;
  QStringList narrow;
  const auto measure = [&](const Form& f, const Control& c, const QLineEdit& e, const char* when) {
    const QString text = e.text();
    const int needed = e.fontMetrics().horizontalAdvance(text), room = TextRoom(e);
    if (needed > room)
      narrow << QStringLiteral("%1 needs %2 px for \"%3\" %4, has %5")
                    .arg(Where(f, c, c.Name())).arg(needed).arg(text, QLatin1String(when)).arg(room);
  };
  for (const WindowRow& row : EveryWindow()) {
    Form& f = row.open();
    const bool wasShown = f.isVisible();
    if (!f.Host()) f.Show();
    for (const auto& cp : f.Controls()) {
      Control& c = *cp;
      auto* e = qobject_cast<QLineEdit*>(c.widget());
      const QStringList figures = e && !c.Locked() ? LargestFigures(c) : QStringList();
      if (figures.isEmpty()) continue;
      ++swept;
      const QString before = c.Text();
      for (const QString& figure : figures) {
        // Pasted over the box as the user types it, then left for the next
        // box: the window writes the figure in its own way.
        c.SetFocus();
        e->selectAll();
        e->insert(figure);
        QCoreApplication::processEvents();
        measure(f, c, *e, "as typed");
        // A slip stays as typed once left: named, never rewritten.
        const bool slip = figure.startsWith(QLatin1Char('-')) && NumberKindOf(c) != NumberKind::SignedAmount;
        if (e->text() == figure && c.LeaveRefused && !slip) {
          ++left;
          QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
          QCoreApplication::sendEvent(e, &out);
          measure(f, c, *e, "once left");
        }
      }
      const Form::HandlerSuspension quiet(f);
      c.SetText(before);
    }
    if (!f.Host() && !wasShown) f.Hide();
  }
  EXPECT_GT(swept, 300);
  EXPECT_GT(left, 300);
  EXPECT_TRUE(narrow.isEmpty()) << narrow.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
