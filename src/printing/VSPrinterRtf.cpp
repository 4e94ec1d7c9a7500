// The printing control's rich-text member: the document is read by our own
// reader, laid out by the toolkit at the width between the margins, and its
// lines are cut into pages as text runs of the document model.
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "printing/RtfReader.h"
#include "printing/VSPrinter.h"

using namespace print;

namespace print {

int LongParagraphChars = 8192;

namespace {

QTextBlockFormat blockFormatOf(const RtfParagraph& p) {
  QTextBlockFormat bf;
  bf.setAlignment(p.align == 1 ? Qt::AlignHCenter : p.align == 2 ? Qt::AlignRight
                                 : p.align == 3 ? Qt::AlignJustify : Qt::AlignLeft);
  bf.setLeftMargin(std::max(0.0, p.leftIndent));
  bf.setRightMargin(std::max(0.0, p.rightIndent));
  bf.setTextIndent(p.firstIndent);
  bf.setTopMargin(p.spaceBefore);
  bf.setBottomMargin(p.spaceAfter);
  if (p.pageBreakBefore) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QList<QTextOption::Tab> tabs;
  for (double t : p.tabs) tabs.append(QTextOption::Tab(t, QTextOption::LeftTab));
  if (!tabs.isEmpty()) bf.setTabPositions(tabs);
  return bf;
}

QTextCharFormat charFormatOf(const RtfRun& r) {
  QTextCharFormat cf;
  QFont f(r.fontName.isEmpty() ? QStringLiteral("Times New Roman") : r.fontName);
  f.setPixelSize(std::max(1, static_cast<int>(r.points * 20 + 0.5)));
  f.setBold(r.bold);
  f.setItalic(r.italic);
  f.setUnderline(r.underline);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  // Laid out letter by letter, as the runs are then drawn: no ligatures.
  f.setStyleStrategy(QFont::PreferNoShaping);
  cf.setFont(f);
  cf.setForeground(QColor::fromRgba(r.color));
  return cf;
}

// A paragraph's runs as one text: where each run starts in it.
struct ParagraphText {
  const RtfParagraph& p;
  std::vector<qsizetype> starts;  // one a run, then the length
  explicit ParagraphText(const RtfParagraph& para) : p(para) {
    qsizetype at = 0;
    for (const RtfRun& r : p.runs) {
      starts.push_back(at);
      at += r.text.size();
    }
    starts.push_back(at);
  }
  qsizetype length() const { return starts.back(); }
  QChar at(qsizetype i) const {
    const size_t k = std::upper_bound(starts.begin(), starts.end(), i) - starts.begin() - 1;
    return p.runs[k].text[i - starts[k]];
  }
  // Inserts the text from `from` to `to` with its runs' formats.
  void insert(QTextCursor& cur, qsizetype from, qsizetype to) const {
    size_t k = std::upper_bound(starts.begin(), starts.end(), from) - starts.begin() - 1;
    for (; k < p.runs.size() && starts[k] < to; ++k) {
      const qsizetype s = std::max(from, starts[k]) - starts[k];
      const qsizetype e = std::min(to, starts[k + 1]) - starts[k];
      if (e > s) cur.insertText(p.runs[k].text.mid(s, e - s), charFormatOf(p.runs[k]));
    }
  }
};

// Where the first of a long paragraph's blocks that starts at `from` ends:
// at the start of a line of the paragraph laid out at `width`, found by
// laying out about `LongParagraphChars` of it from `from`. A line's end
// depends only on the text from its start on, so the lines but the last two
// of that stretch are the paragraph's own; no block ends after a line break,
// which would start an empty line of its own.
qsizetype pieceEnd(const ParagraphText& text, qsizetype from, bool first, double width) {
  const qsizetype length = text.length();
  for (qsizetype window = std::max(LongParagraphChars, 64);; window *= 2) {
    qsizetype to = std::min(length, from + window);
    if (to == length) return length;
    if (text.at(to - 1).isHighSurrogate()) ++to;
    QTextDocument td;
    td.setDocumentMargin(0);
    td.setUndoRedoEnabled(false);
    QTextCursor cur(&td);
    // One edit block, as for the document itself: outside one, every
    // inserted run measures the block so far again.
    cur.beginEditBlock();
    QTextBlockFormat bf = blockFormatOf(text.p);
    if (!first) bf.setTextIndent(0);
    cur.setBlockFormat(bf);
    text.insert(cur, from, to);
    cur.endEditBlock();
    td.setTextWidth(width);
    (void)td.documentLayout()->documentSize();
    const QTextLayout* tl = td.begin().layout();
    for (int i = tl->lineCount() - 2; i >= 1; --i) {
      const qsizetype start = tl->lineAt(i).textStart();
      if (start <= 0) continue;
      const QChar before = text.at(from + start - 1);
      if (before != QChar(0x2028) && before != QChar::ParagraphSeparator) return from + start;
    }
  }
}

}  // namespace

void BuildTextDocument(const RtfDocument& rtf, QTextDocument& out, double width) {
  out.clear();
  out.setDocumentMargin(0);
  // The document is built once and never edited: no undo history, and one
  // edit block, so the layout is not redone after every inserted run (which
  // made a long paragraph cost the square of its length).
  out.setUndoRedoEnabled(false);
  QTextCursor cur(&out);
  cur.beginEditBlock();
  bool firstBlock = true;
  const auto startBlock = [&](const QTextBlockFormat& bf) {
    if (firstBlock) cur.setBlockFormat(bf);
    else cur.insertBlock(bf);
    firstBlock = false;
  };
  for (const RtfParagraph& p : rtf.paragraphs) {
    const QTextBlockFormat bf = blockFormatOf(p);
    if (p.runs.empty()) {
      startBlock(bf);
      // An empty paragraph is as tall as the text around it.
      QTextCharFormat cf;
      QFont f(QStringLiteral("Times New Roman"));
      f.setPixelSize(240);
      cf.setFont(f);
      cur.setBlockCharFormat(cf);
      cur.setCharFormat(cf);
      continue;
    }
    const ParagraphText text(p);
    qsizetype from = 0;
    do {
      // The paragraph's first block keeps its space above, first-line indent
      // and page break; its last keeps its space below.
      const qsizetype to =
          width > 0 && text.length() - from > LongParagraphChars ? pieceEnd(text, from, from == 0, width)
                                                                  : text.length();
      QTextBlockFormat piece = bf;
      if (from > 0) {
        piece.setTextIndent(0);
        piece.setTopMargin(0);
        piece.clearProperty(QTextFormat::PageBreakPolicy);
      }
      if (to < text.length()) {
        piece.setBottomMargin(0);
        piece.setProperty(kContinuesParagraph, true);
      }
      startBlock(piece);
      text.insert(cur, from, to);
      from = to;
    } while (from < text.length());
  }
  cur.endEditBlock();
}

}  // namespace print

namespace {
CanvasFont canvasFont(const QTextCharFormat& cf) {
  const QFont f = cf.font();
  CanvasFont c;
  c.name = f.family();
  c.size = (f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 20) / 20.0;
  c.bold = f.bold();
  c.italic = f.italic();
  c.underline = f.underline();
  return c;
}

bool isLineBreak(QChar c) { return c == QChar(0x2028) || c == QChar::ParagraphSeparator; }
}  // namespace

void VSPrinter::RtfText(const QString& rtf) {
  const QString head = rtf.left(64).trimmed();
  RtfDocument parsed;
  if (head.startsWith(QLatin1String("{\\rtf"))) {
    parsed = ReadRtf(rtf.toLatin1());
  } else {
    // Plain text, one paragraph a line.
    QString t = rtf;
    t.remove(QLatin1Char('\r'));
    for (const QString& line : t.split(QLatin1Char('\n'))) {
      RtfParagraph p;
      if (!line.isEmpty()) p.runs.push_back(RtfRun{line, QStringLiteral("Courier New"), 10});
      parsed.paragraphs.push_back(std::move(p));
    }
  }
  const double left = MarginLeft;
  const double width = std::max(720.0, kPageWidth - MarginLeft - MarginRight);
  const double bottom = kPageHeight - MarginBottom;
  QTextDocument td;
  BuildTextDocument(parsed, td, width);
  td.setTextWidth(width);
  // A long block keeps its shaping after the layout: without it every
  // cursorToX below itemises and measures the whole block again. Short ones
  // are cheap to redo and need not hold the memory.
  for (QTextBlock b = td.begin(); b.isValid(); b = b.next())
    if (b.length() > 4096) b.layout()->setCacheEnabled(true);
  QAbstractTextDocumentLayout* layout = td.documentLayout();
  (void)layout->documentSize();  // lays the document out

  struct Frag {
    int start, end;  // in the block
    CanvasFont font;
    QRgb color;
    const TextMeasure* measure;
    QTextCharFormat format;
  };
  std::vector<Frag> frags;
  TextMeasures measures;

  double base = CurrentY;  // page y of the document's y `origin`
  double origin = 0;
  double lastBottom = CurrentY;
  bool anyOnPage = CurrentY > MarginTop + 0.5;
  for (QTextBlock b = td.begin(); b.isValid(); b = b.next()) {
    QTextLayout* tl = b.layout();
    if (!tl) continue;
    const QPointF at = tl->position();
    const bool breakBefore = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    // The block's text and fragments, read once for all its lines.
    const QString blockText = b.text();
    const bool justified = b.blockFormat().alignment() & Qt::AlignJustify;
    const bool continues = b.blockFormat().boolProperty(kContinuesParagraph);
    frags.clear();
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      Frag fr;
      fr.start = frag.position() - b.position();
      fr.end = fr.start + frag.length();
      fr.font = canvasFont(frag.charFormat());
      fr.color = frag.charFormat().foreground().color().rgba();
      fr.measure = &measures.For(fr.font);
      fr.format = frag.charFormat();
      frags.push_back(std::move(fr));
    }
    size_t first = 0;
    for (int i = 0; i < tl->lineCount(); ++i) {
      const QTextLine line = tl->lineAt(i);
      const double docTop = at.y() + line.y();
      if (i == 0 && breakBefore && anyOnPage) {
        NewPage();
        base = MarginTop;
        origin = docTop;
        anyOnPage = false;
      }
      double y = base + docTop - origin;
      if (y + line.height() > bottom + 0.5 && anyOnPage) {
        NewPage();
        base = MarginTop;
        origin = docTop;
        y = MarginTop;
      }
      anyOnPage = true;
      lastBottom = y + line.height();
      const int lineStart = line.textStart();
      const int lineEnd = lineStart + line.textLength();
      // A justified line (all but a paragraph's last) widens its spaces: each
      // word then stands where the layout put it, not only each run.
      const bool lastOfBlock = i + 1 == tl->lineCount();
      const bool byWord = justified && (!lastOfBlock || continues);
      // The toolkit leaves a block's last line at its natural spacing and
      // counts its trailing spaces when it centres or right-aligns it; where
      // the paragraph goes on in the next block, that line is laid out again
      // by itself, placed like the paragraph's other lines.
      std::optional<QTextLayout> alone;
      QTextLine aloneLine;
      const Qt::Alignment align = b.blockFormat().alignment();
      if (continues && lastOfBlock && (align & (Qt::AlignJustify | Qt::AlignHCenter | Qt::AlignRight))) {
        // Without the line's trailing spaces, which forced justification
        // would widen too.
        int aloneEnd = lineEnd;
        while (aloneEnd > lineStart && blockText[aloneEnd - 1].isSpace()) --aloneEnd;
        alone.emplace(blockText.mid(lineStart, aloneEnd - lineStart), td.defaultFont());
        QList<QTextLayout::FormatRange> ranges;
        for (size_t j = first; j < frags.size() && frags[j].start < lineEnd; ++j) {
          const int s = std::max(frags[j].start, lineStart), e = std::min(frags[j].end, aloneEnd);
          if (s < e) ranges.append({s - lineStart, e - s, frags[j].format});
        }
        alone->setFormats(ranges);
        alone->setTextOption(tl->textOption());
        if (justified) alone->setFlags(Qt::TextJustificationForced);
        alone->beginLayout();
        aloneLine = alone->createLine();
        aloneLine.setLineWidth(line.width());
        aloneLine.setPosition(QPointF(line.x(), 0));
        const bool oneLine = aloneLine.textLength() == aloneEnd - lineStart && !alone->createLine().isValid();
        alone->endLayout();
        if (!oneLine) alone.reset();
      }
      const auto xAt = [&](int pos) {
        return alone ? aloneLine.cursorToX(pos - lineStart) : line.cursorToX(pos);
      };
      // Lines and fragments both run in text order: go on from the first
      // fragment that reaches into this line.
      while (first < frags.size() && frags[first].end <= lineStart) ++first;
      for (size_t j = first; j < frags.size() && frags[j].start < lineEnd; ++j) {
        const Frag& fr = frags[j];
        const int s = std::max(fr.start, lineStart);
        const int e = std::min(fr.end, lineEnd);
        if (s >= e) continue;
        const QStringView piece = QStringView(blockText).mid(s, e - s);
        // Each stretch between tabs stands where the layout put it.
        qsizetype segStart = 0;
        for (qsizetype k = 0; k <= piece.size(); ++k) {
          if (k < piece.size() && piece[k] != QLatin1Char('\t') && !isLineBreak(piece[k]) &&
              !(byWord && piece[k] == QLatin1Char(' ')))
            continue;
          // A run starts at its first letter and ends at its last.
          qsizetype lead = segStart;
          while (lead < k && piece[lead].isSpace()) ++lead;
          QStringView text = piece.mid(lead, k - lead);
          while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
          if (!text.isEmpty()) {
            const double x = left + at.x() + xAt(static_cast<int>(s + lead));
            target().push_back(
                TextRun{x, y, text.toString(), fr.font, fr.color, fr.measure->Width(text), line.height()});
          }
          segStart = k + 1;
        }
      }
    }
  }
  CurrentX = MarginLeft;
  CurrentY = lastBottom;
}
