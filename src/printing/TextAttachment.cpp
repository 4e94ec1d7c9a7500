#include "printing/TextAttachment.h"

#include <algorithm>
#include <limits>
#include <set>

PageNumbers::PageNumbers(QString pattern) : pattern_(std::move(pattern)) {}

QString PageNumbers::Text(int page, int pages) const { return pattern_.arg(page).arg(pages); }

void PageNumbers::Print(VSPrinter& vs, int page, int pages) {
  const QString text = Text(page, pages);
  vs.PrintText(text);
  printed_.push_back({page, vs.LastRun(), text});
}

void PageNumbers::Count(VSPrinter& vs, int pages, int pageOffset) {
  const print::Document& doc = vs.Doc();
  std::set<int> counted;
  for (Printed& p : printed_) {
    if (p.ref.page < 0 || p.ref.page >= doc.PageCount() || p.ref.page + 1 + pageOffset != p.page) continue;
    const auto& items = doc.pages[static_cast<size_t>(p.ref.page)].items;
    const auto* drawn = p.ref.item < items.size() ? std::get_if<print::TextRun>(&items[p.ref.item]) : nullptr;
    if (!drawn || drawn->text != p.text || !counted.insert(p.page).second) continue;
    p.text = Text(p.page, pages);
    vs.RewriteRun(p.ref, p.text);
  }
}

KeptAttachment::KeptAttachment(VSPrinter& vs) : vs_(vs), wasKeeping_(vs.KeepAttachment) {
  outer_.swap(vs_.Attached);
  vs_.KeepAttachment = true;
}

KeptAttachment::~KeptAttachment() {
  vs_.Attached.swap(outer_);
  vs_.KeepAttachment = wasKeeping_;
}

QStringList BreakIntoLines(const QString& text, const CanvasFont& font, double width) {
  QStringList out;
  QString all = text;
  all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const print::TextMeasure measure(font);
  qsizetype hint = 0;
  for (QString para : all.split(QLatin1Char('\n'))) {
    para.replace(QLatin1Char('\t'), QLatin1Char(' '));
    qsizetype pos = 0;
    if (para.isEmpty()) out.push_back(QString());
    while (pos < para.size()) {
      const QStringView rest = QStringView(para).mid(pos);
      const qsizetype head = measure.FittingHead(rest, width, hint);
      if (head >= rest.size()) {
        out.push_back(rest.toString());
        break;
      }
      if (head > 0) hint = head;
      qsizetype cut = std::max<qsizetype>(head, 1);
      const qsizetype blank = rest.left(cut + 1).lastIndexOf(QLatin1Char(' '));
      if (blank > 0) cut = blank + 1;
      QStringView line = rest.left(cut);
      while (line.size() > 1 && line.back() == QLatin1Char(' ')) line.chop(1);
      out.push_back(line.toString());
      pos += cut;
      while (pos < para.size() && para[pos] == QLatin1Char(' ')) ++pos;
    }
  }
  if (out.isEmpty()) out.push_back(QString());
  return out;
}

namespace {

// The pattern with each %N replaced by the N-th value, all at once (a value
// holding "%2" stays as typed).
QString FillPattern(const QString& pattern, const QStringList& values) {
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
      const qsizetype n = pattern[i + 1].digitValue() - 1;
      if (n >= 0 && n < values.size()) out += values[n];
      ++i;
      continue;
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace

QStringList FitCaption(const std::vector<CaptionLine>& caption, const CanvasFont& font, double width,
                       const std::vector<VSPrinter::AttachedText>& attached, const QString& elsewhere) {
  const print::TextMeasure measure(font);
  QStringList out;
  for (const CaptionLine& line : caption) {
    QStringList values;
    for (QString v : line.values) {
      v.remove(QLatin1Char('\r'));
      v.replace(QLatin1Char('\n'), QLatin1Char(' '));
      values << v;
    }
    const qsizetype n = values.size();
    double free = std::max(0.0, width - measure.Width(FillPattern(line.pattern, QStringList(n, QString()))));
    // A value's width, or none when it is wider than the whole free room (a
    // very long text is never measured whole).
    std::vector<double> widths(static_cast<size_t>(n));
    std::vector<qsizetype> order(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
      const QString& v = values[i];
      widths[static_cast<size_t>(i)] =
          measure.FittingHead(v, free) >= v.size() ? measure.Width(v) : std::numeric_limits<double>::infinity();
      order[static_cast<size_t>(i)] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return widths[static_cast<size_t>(a)] < widths[static_cast<size_t>(b)]; });
    qsizetype left = n;
    for (const qsizetype i : order) {
      const double share = free / static_cast<double>(left--);
      const double w = widths[static_cast<size_t>(i)];
      if (w <= share) {
        free -= w;
        continue;
      }
      free -= share;
      QString where = elsewhere;
      for (const VSPrinter::AttachedText& a : attached)
        if (a.text == values[i]) {
          where = QStringLiteral("see attachment %1").arg(a.number);
          break;
        }
      const QString mark = QString(QChar(0x2026)) + QLatin1Char(' ') + where;
      const double room = share - measure.Width(mark);
      // Whole words only: a name cut inside a word names no one.
      QString head =
          room > 0 ? values[i].left(print::WholeWordsHead(values[i], measure.FittingHead(values[i], room))) : QString();
      while (head.endsWith(QLatin1Char(' '))) head.chop(1);
      values[i] = head.isEmpty() ? where : head + mark;
    }
    out << FillPattern(line.pattern, values);
  }
  return out;
}

int DrawTextAttachment(VSPrinter& vs, const std::vector<VSPrinter::AttachedText>& texts,
                       const TextAttachmentLayout& layout) {
  if (texts.empty()) return 0;
  vs.FontName = layout.fontName;
  vs.FontSize = layout.fontSize;
  vs.FontBold = vs.FontItalic = vs.FontUnderline = false;
  const CanvasFont body = vs.CurrentFont();
  const double lh = print::LineHeightTwips(body);
  constexpr double kIndent = 360;
  int sheets = 0;
  // The caption's room is the same on every page, whatever the names: one
  // line each.
  const QStringList caption = FitCaption(layout.caption, body, layout.right - layout.left, texts,
                                         layout.captionElsewhere);

  auto startPage = [&] {
    vs.NewPage();
    ++sheets;
    vs.CurrentY = layout.top;
    vs.FontSize = 12;
    vs.FontBold = true;
    vs.CurrentX = (print::kPageWidth - vs.TextWidth(layout.title)) / 2;
    vs.ParagraphText(layout.title);
    vs.FontSize = layout.fontSize;
    vs.FontBold = false;
    vs.CurrentY += lh / 2;
    for (const QString& line : caption) {
      vs.CurrentX = layout.left;
      vs.PrintText(line);
      vs.CurrentY += lh;
    }
    vs.CurrentY += lh / 2;
    vs.PenWidth = 4;
    vs.DrawLine(layout.left, vs.CurrentY, layout.right, vs.CurrentY);
    vs.CurrentY += lh / 2;
    if (layout.footer) {
      const double y = vs.CurrentY;
      layout.footer(vs, sheets);
      vs.CurrentY = y;
    }
    vs.FontName = layout.fontName;
    vs.FontSize = layout.fontSize;
    vs.FontBold = vs.FontItalic = vs.FontUnderline = false;
  };
  auto room = [&](int lines) { return vs.CurrentY + lines * lh <= layout.bottom + 0.5; };
  auto heading = [&](int number, const QString& note) {
    vs.CurrentX = layout.left;
    vs.FontBold = true;
    vs.PrintText(QStringLiteral("%1.").arg(number));
    vs.FontBold = false;
    vs.CurrentX = layout.left + kIndent;
    vs.FontItalic = true;
    vs.PrintText(note);
    vs.FontItalic = false;
    vs.CurrentY += lh;
  };

  startPage();
  for (size_t k = 0; k < texts.size(); ++k) {
    const QStringList lines = BreakIntoLines(texts[k].text, body, layout.right - layout.left - kIndent);
    // A text's heading stays with its first line; a text that goes on to a
    // further page is headed there again, so that page says whose lines
    // it holds.
    if (!room(2)) startPage();
    heading(texts[k].number, QStringLiteral("(page %1)").arg(texts[k].page + layout.pageOffset));
    for (const QString& line : lines) {
      if (!room(1)) {
        startPage();
        heading(texts[k].number, QStringLiteral("(continued)"));
      }
      vs.CurrentX = layout.left + kIndent;
      vs.PrintText(line);
      vs.CurrentY += lh;
    }
    vs.CurrentY += lh / 2;
  }
  return sheets;
}

void DrawCaptionAbove(VSPrinter& vs, const QStringList& lines, double left, double right, double bottom) {
  const CanvasFont f = vs.CurrentFont();
  QStringList broken;
  for (const QString& l : lines) broken += BreakIntoLines(l, f, right - left);
  const double lh = print::LineHeightTwips(f);
  double y = bottom - lh * static_cast<double>(broken.size());
  for (const QString& l : broken) {
    vs.CurrentX = left;
    vs.CurrentY = y;
    vs.PrintText(l);
    y += lh;
  }
  vs.CurrentY = bottom;
}

QString AgeAfterName(const CanvasFont& font, const QString& name, const QString& separator, const QString& age,
                     double room, bool keepingAttachment) {
  const QString plain = separator + age;
  if (!keepingAttachment || age.trimmed().isEmpty()) return plain;
  // Measured as the cell prints it: line ends read as blanks.
  QString shown = name;
  shown.remove(QLatin1Char('\r'));
  shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
  if (print::FitsWhole(font, shown, room - print::TextWidthTwips(font, plain))) return plain;
  return QStringLiteral(", age ") + age;
}

bool PrintNameAndAge(VSPrinter& vs, const QString& name, const QString& separator, const QString& age, double right) {
  const QString tail =
      AgeAfterName(vs.CurrentFont(), name, separator, age, right - vs.CurrentX, vs.KeepAttachment);
  const bool whole =
      vs.PrintTextFitted(name, right - vs.TextWidth(tail), print::kSmallestTextSize, print::HeadBeforePointer::Words);
  vs.PrintText(tail);
  return whole;
}
