#include "printing/VSPrinter.h"

#include "printing/Fitting.h"

#include <QStringList>
#include <algorithm>

using namespace print;

CanvasFont VSPrinter::CurrentFont() const {
  CanvasFont f;
  f.name = FontName;
  f.size = FontSize;
  f.bold = FontBold;
  f.italic = FontItalic;
  f.underline = FontUnderline;
  return f;
}

void VSPrinter::SetCurrentFont(const CanvasFont& f) {
  FontName = f.name;
  FontSize = f.size;
  FontBold = f.bold;
  FontItalic = f.italic;
  FontUnderline = f.underline;
}

void VSPrinter::StartDoc() {
  doc_ = Document{};
  doc_.pages.emplace_back();
  page_ = 0;
  open_ = true;
  overlayPage_ = -1;
  TextColor = 0xff000000;
  CurrentX = MarginLeft;
  CurrentY = MarginTop;
  PreviewPage = 1;
  AttachmentNumbersGiven = 0;
}

void VSPrinter::EndDoc() {
  if (!open_) return;
  open_ = false;
  if (OnEndDoc) OnEndDoc(*this);
}

void VSPrinter::KillDoc() {
  doc_ = Document{};
  page_ = 0;
  open_ = false;
  overlayPage_ = -1;
}

void VSPrinter::NewPage() {
  if (doc_.pages.empty()) doc_.pages.emplace_back();
  doc_.pages.emplace_back();
  page_ = static_cast<int>(doc_.pages.size()) - 1;
  CurrentX = MarginLeft;
  CurrentY = MarginTop;
  if (OnNewPage) OnNewPage(*this);
}

void VSPrinter::KeepPages(int first, int last) {
  const int n = doc_.PageCount();
  if (n == 0) return;
  first = std::clamp(first, 1, n);
  last = std::clamp(last, first, n);
  doc_.pages.erase(doc_.pages.begin() + last, doc_.pages.end());
  doc_.pages.erase(doc_.pages.begin(), doc_.pages.begin() + (first - 1));
  page_ = doc_.PageCount() - 1;
}

std::vector<Item>& VSPrinter::target() {
  if (doc_.pages.empty()) doc_.pages.emplace_back();
  if (overlayPage_ >= 0 && overlayPage_ < doc_.PageCount()) return doc_.pages[overlayPage_].overlay;
  if (overlayPage_ == kNoPage) {
    // An overlay of a page that does not exist: what is drawn goes nowhere.
    discard_.clear();
    return discard_;
  }
  return doc_.pages[std::clamp(page_, 0, doc_.PageCount() - 1)].items;
}

void VSPrinter::PrintText(const QString& text) {
  const CanvasFont f = CurrentFont();
  QString t = text;
  t.remove(QLatin1Char('\r'));
  t.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const double w = TextWidthTwips(f, t);
  if (!t.isEmpty()) target().push_back(TextRun{CurrentX, CurrentY, t, f, TextColor, w, LineHeightTwips(f)});
  CurrentX += w;
}

void VSPrinter::ParagraphText(const QString& text) {
  const CanvasFont f = CurrentFont();
  const double h = LineHeightTwips(f);
  const double right = kPageWidth - MarginRight;
  const double bottom = kPageHeight - MarginBottom;
  auto breakPageIfFull = [&] {
    if (overlayPage_ == -1 && CurrentY + h > bottom + 0.5 && CurrentY > MarginTop) {
      const double x = CurrentX;
      NewPage();
      CurrentX = std::max(x, MarginLeft);
    }
  };
  auto endLine = [&] {
    CurrentX = MarginLeft;
    CurrentY += h;
  };
  QString all = text;
  all.remove(QLatin1Char('\r'));
  const TextMeasure measure(f);
  qsizetype hint = 0;  // the last broken line's length
  for (const QString& hard : all.split(QLatin1Char('\n'))) {
    if (hard.isEmpty()) {
      breakPageIfFull();
      endLine();
      continue;
    }
    // Lines are taken off the front by position; only the head near each
    // line's end is measured.
    qsizetype pos = 0;
    while (pos < hard.size()) {
      breakPageIfFull();
      const double avail = std::max(0.0, right - CurrentX);
      const QStringView rest = QStringView(hard).mid(pos);
      qsizetype cut = measure.FittingHead(rest, avail, hint);
      if (cut < rest.size()) {
        // The longest head that fits, broken after a blank where there is one.
        if (cut > 0) hint = cut;
        const qsizetype blank = rest.left(cut + 1).lastIndexOf(QLatin1Char(' '));
        if (blank > 0) cut = blank + 1;
        if (cut <= 0) {
          // Nothing fits after an open line's text: go on at the margin; at
          // the margin itself take one character so the text always moves on.
          if (CurrentX > MarginLeft) {
            endLine();
            continue;
          }
          cut = 1;
        }
      }
      const QStringView line = rest.left(cut);
      pos += cut;
      QStringView shown = line;
      if (pos < hard.size())
        while (!shown.isEmpty() && shown.back() == QLatin1Char(' ')) shown.chop(1);
      if (!shown.isEmpty())
        target().push_back(TextRun{CurrentX, CurrentY, shown.toString(), f, TextColor, measure.Width(shown), h});
      endLine();
    }
  }
}

namespace {
// The longest head of `text` that fits `room` in `f` followed by `mark`,
// whole words only by `Words`; empty when not even the mark fits after one
// character (after the first word).
QString HeadWithMark(const CanvasFont& f, const QString& text, const QString& mark, double room,
                     HeadBeforePointer rule) {
  int lo = 0, hi = static_cast<int>(text.size()), fit = 0;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (TextWidthTwips(f, text.left(mid) + mark) <= room) {
      fit = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (rule == HeadBeforePointer::Words) {
    // A head that ends inside a word gives the word back.
    fit = static_cast<int>(WholeWordsHead(text, fit));
    if (text.left(fit).trimmed().isEmpty()) return QString();
  }
  return fit > 0 ? text.left(fit).trimmed() + mark : QString();
}
}  // namespace

bool VSPrinter::PrintTextFitted(const QString& text, double right, double minSize, HeadBeforePointer head) {
  QString t = text;
  t.remove(QLatin1Char('\r'));
  t.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const CanvasFont base = CurrentFont();
  const double room = right - CurrentX;
  TextFit fit = FitText(base, t, room, minSize);
  if (fit.size == base.size && fit.whole) {
    PrintText(t);
    return true;
  }
  CanvasFont f = base;
  f.size = fit.size;
  if (!fit.whole && KeepAttachment) {
    // The text goes whole to the attachment; the cell shows what fits of it
    // and where the rest is. A cell too narrow for any head shows the
    // pointer alone, stepped down as far as an amount may be if it must.
    Attached.push_back(AttachedText{CurrentPage(), t, ++AttachmentNumbersGiven});
    const QString pointer = QStringLiteral("see attachment %1").arg(AttachmentNumbersGiven);
    QString shown = HeadWithMark(f, t, QString(QChar(0x2026)) + QLatin1Char(' ') + pointer, room, head);
    if (shown.isEmpty()) {
      shown = pointer;
      f.size = print::FittingSize(f, pointer, room, std::min(print::kSmallestAmountSize, f.size));
    }
    fit.shown = shown;
    fit.size = f.size;
    fit.width = TextWidthTwips(f, shown);
  }
  if (fit.shown.isEmpty()) return false;
  const double baseLine = CurrentY + AscentTwips(base) - AscentTwips(f);
  target().push_back(
      TextRun{CurrentX, baseLine, fit.shown, f, TextColor, fit.width, LineHeightTwips(f), t, base.size, CurrentX});
  CurrentX += fit.width;
  return fit.whole;
}

void VSPrinter::PrintTextSized(const QString& text, double size) {
  const CanvasFont base = CurrentFont();
  if (size == base.size) {
    PrintText(text);
    return;
  }
  CanvasFont f = base;
  f.size = size;
  const double w = TextWidthTwips(f, text);
  const double baseLine = CurrentY + AscentTwips(base) - AscentTwips(f);
  if (!text.isEmpty()) target().push_back(TextRun{CurrentX, baseLine, text, f, TextColor, w, LineHeightTwips(f)});
  CurrentX += w;
}

bool VSPrinter::ParagraphTextFitted(const QString& text, double right, double minSize) {
  const bool whole = PrintTextFitted(text, right, minSize);
  CurrentX = MarginLeft;
  CurrentY += LineHeightTwips(CurrentFont());
  return whole;
}

VSPrinter::RunRef VSPrinter::LastRun() const {
  if (overlayPage_ != -1 || doc_.pages.empty()) return {};
  const int page = std::clamp(page_, 0, doc_.PageCount() - 1);
  const std::vector<Item>& items = doc_.pages[static_cast<size_t>(page)].items;
  if (items.empty() || !std::holds_alternative<TextRun>(items.back())) return {};
  return RunRef{page, items.size() - 1};
}

void VSPrinter::RewriteRun(RunRef ref, const QString& text) {
  if (ref.page < 0 || ref.page >= doc_.PageCount()) return;
  std::vector<Item>& items = doc_.pages[static_cast<size_t>(ref.page)].items;
  if (ref.item >= items.size()) return;
  TextRun* r = std::get_if<TextRun>(&items[ref.item]);
  if (!r) return;
  r->text = text;
  r->width = TextWidthTwips(r->font, text);
}

void VSPrinter::PrintAmountFitted(const QString& text, double leftmost, double right, double minSize) {
  const CanvasFont base = CurrentFont();
  if (text.isEmpty() || (CurrentX >= leftmost && TextWidthTwips(base, text) <= right - CurrentX)) {
    PrintText(text);
    return;
  }
  // Left as far as the cell allows, then smaller.
  const double x = std::max(leftmost, right - TextWidthTwips(base, text));
  CanvasFont f = base;
  f.size = FittingSize(base, text, right - x, minSize);
  const double w = TextWidthTwips(f, text);
  const double at = std::max(leftmost, right - w);
  const double baseLine = CurrentY + AscentTwips(base) - AscentTwips(f);
  TextRun run{at, baseLine, text, f, TextColor, w, LineHeightTwips(f)};
  // Moved left for want of room on the right (not set smaller for a label
  // that reaches past where it was to start).
  if (at < CurrentX - 0.5) {
    run.given = text;
    run.givenSize = base.size;
    run.givenX = CurrentX;
  }
  target().push_back(std::move(run));
  CurrentX = at + w;
}

double VSPrinter::TextWidth(const QString& text) const {
  const CanvasFont f = CurrentFont();
  double w = 0;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line.remove(QLatin1Char('\r'));
    w = std::max(w, TextWidthTwips(f, line));
  }
  return w;
}

double VSPrinter::TextHeight(const QString& text) const {
  const double lines = static_cast<double>(text.count(QLatin1Char('\n')) + 1);
  return LineHeightTwips(CurrentFont()) * lines;
}

void VSPrinter::DrawLine(double x1, double y1, double x2, double y2) {
  target().push_back(LineItem{x1, y1, x2, y2, PenWidth, PenColor, PenStyle});
}

void VSPrinter::DrawRectangle(double x1, double y1, double x2, double y2) {
  target().push_back(RectItem{x1, y1, x2, y2, PenWidth, PenColor, PenStyle, BrushStyle == 0, BrushColor});
}

int VSPrinter::FindText(const QString& text, int page, double& position) {
  if (text.isEmpty() || doc_.PageCount() == 0) return 0;
  if (page < 1 || page > doc_.PageCount()) {
    // A page kept from a longer, earlier document: search from the start.
    page = 1;
    position = 0;
  }
  for (int p = page; p <= doc_.PageCount(); ++p) {
    const double from = p == page ? position : 0;
    // Runs in reading order: top to bottom, then left to right.
    std::vector<const TextRun*> runs = doc_.Texts(p);
    std::stable_sort(runs.begin(), runs.end(), [](const TextRun* a, const TextRun* b) {
      return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    for (const TextRun* r : runs) {
      if (r->y + 0.5 < from) continue;
      const int at = r->text.indexOf(text, 0, Qt::CaseInsensitive);
      if (at < 0) continue;
      FoundLeft = r->x + TextWidthTwips(r->font, r->text.left(at));
      FoundRight = FoundLeft + TextWidthTwips(r->font, r->text.mid(at, text.size()));
      FoundTop = r->y;
      FoundBottom = r->y + r->height;
      position = FoundBottom;
      return p;
    }
  }
  return 0;
}

void VSPrinter::StartOverlay(int page) {
  if (page < 1 || page > doc_.PageCount()) {
    overlayPage_ = kNoPage;
    return;
  }
  overlayPage_ = page - 1;
  doc_.pages[overlayPage_].overlay.clear();
}

void VSPrinter::EndOverlay() { overlayPage_ = -1; }

void VSPrinter::ScrollIntoView(double x1, double y1, double x2, double y2) {
  if (OnScrollIntoView) OnScrollIntoView(*this, PreviewPage, x1, y1, x2, y2);
}
