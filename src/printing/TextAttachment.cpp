#include "printing/TextAttachment.h"

#include <algorithm>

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
    for (const QString& c : layout.caption) {
      for (const QString& line : BreakIntoLines(c, body, layout.right - layout.left)) {
        vs.CurrentX = layout.left;
        vs.PrintText(line);
        vs.CurrentY += lh;
      }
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

  startPage();
  for (size_t k = 0; k < texts.size(); ++k) {
    const QStringList lines = BreakIntoLines(texts[k].text, body, layout.right - layout.left - kIndent);
    // A text's heading stays with its first line.
    if (!room(2)) startPage();
    vs.CurrentX = layout.left;
    vs.FontBold = true;
    vs.PrintText(QStringLiteral("%1.").arg(k + 1));
    vs.FontBold = false;
    vs.CurrentX = layout.left + kIndent;
    vs.FontItalic = true;
    vs.PrintText(QStringLiteral("(page %1)").arg(texts[k].page + layout.pageOffset));
    vs.FontItalic = false;
    vs.CurrentY += lh;
    for (const QString& line : lines) {
      if (!room(1)) startPage();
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
