#pragma once
// A small reader of our own for the rich-text documents the program shows
// (the user manual and the schedule documents): paragraphs with alignment,
// indents, spacing and tab stops; bold, italic, underline, font, size and
// colour; tabs, line and page breaks, and simple tables (each row one
// paragraph with its cells at tab stops). Pictures, objects, fields'
// instructions and the other destinations it does not know are left out.
// Input that is not rich text is taken as plain text.
#include <QByteArray>
#include <QString>
#include <QRgb>
#include <vector>

namespace print {

struct RtfRun {
  QString text;  // may hold '\t' and U+2028 (a line break inside the paragraph)
  QString fontName;
  double points = 12;
  bool bold = false, italic = false, underline = false;
  QRgb color = 0xff000000;
};
struct RtfParagraph {
  int align = 0;  // 0 left, 1 centre, 2 right, 3 justified
  double leftIndent = 0, firstIndent = 0, rightIndent = 0;  // twips
  double spaceBefore = 0, spaceAfter = 0;                    // twips
  std::vector<double> tabs;                                  // twips from the left edge
  bool pageBreakBefore = false;
  std::vector<RtfRun> runs;
};
struct RtfDocument {
  bool rich = false;  // false: the input was not rich text and reads as plain text
  std::vector<RtfParagraph> paragraphs;
  size_t TextLength() const;
};

// Reads a document. Never fails: what cannot be read is skipped (inside rich
// text) or shown as it stands (plain text). Bytes are Windows-1252.
RtfDocument ReadRtf(const QByteArray& bytes);

}  // namespace print

class QTextDocument;
namespace print {
// The document as a toolkit text document whose lengths are twips (a font's
// pixel size is its size in twips), ready to be laid out on a page width.
// Given that width, a paragraph longer than `LongParagraphChars` becomes
// several blocks cut at its own line ends at that width, each of at most
// about that many characters: the toolkit's layout of one block grows faster
// than its length, and a block of megabytes never finishes; blocks of 16,000
// characters still stalled it at 3 MB, blocks of 8,000 stay in step with the
// text to 10 MB. A block that goes on in the next one holds
// `kContinuesParagraph`.
void BuildTextDocument(const RtfDocument& rtf, QTextDocument& out, double width = 0);
extern int LongParagraphChars;
inline constexpr int kContinuesParagraph = 0x100000 + 1;  // QTextFormat::UserProperty + 1
}  // namespace print
