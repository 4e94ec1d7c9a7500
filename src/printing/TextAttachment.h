#pragma once
// The pages a printed form adds for the texts its cells could not hold:
// each text whole, numbered as its cell points to it ("see attachment N"),
// under the form's caption (whose case it is) and with the form's footer,
// so that a page separated from the others can still be matched to its case.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "printing/VSPrinter.h"

// One line of a page's caption: its own words, with %1, %2... where the
// values the user typed stand (names, a county, a case number).
struct CaptionLine {
  QString pattern;
  QStringList values;
};

struct TextAttachmentLayout {
  QString title;  // centred, bold, above the caption
  // The case's names and number, one line each, whatever their length
  // (FitCaption): a value too long for its share of the line points to
  // where it prints whole, the attached text it is or else `captionElsewhere`.
  std::vector<CaptionLine> caption;
  QString captionElsewhere = QStringLiteral("see page 1");
  QString fontName = QStringLiteral("Tahoma");
  double fontSize = 9;
  double left = 1440, right = 10800;  // the text area
  double top = 1440, bottom = 14400;
  // The form's page number of a document page (1-based): the number its
  // pointing cell's page carries.
  int pageOffset = 0;
  // Draws the footer of an attachment page, `sheet` counting the attachment's
  // pages from 1; below `bottom`.
  std::function<void(VSPrinter&, int sheet)> footer;
};

// A form's page numbers ("Page 3 of 7"): each is printed before the form
// knows how many pages it will have, with the count known so far, and
// rewritten once it does, so that every page, an attachment's among them,
// says how many there are. One per form run.
class PageNumbers {
 public:
  // `pattern` holds %1 for the page and %2 for the count.
  explicit PageNumbers(QString pattern = QStringLiteral("Page %1 of %2"));
  QString Text(int page, int pages) const;
  // Prints page `page`'s number at the position in the font in force,
  // counting `pages` for now.
  void Print(VSPrinter& vs, int page, int pages);
  // Writes `pages` into the numbers printed on `vs`'s document since the
  // last Clear, each page's once. `pageOffset` turns a document page into
  // the form's page; a number that stands on another page than its own
  // (printed on another document) or was rewritten since is left alone.
  void Count(VSPrinter& vs, int pages, int pageOffset = 0);
  void Clear() { printed_.clear(); }
  struct Printed {
    int page;
    VSPrinter::RunRef ref;
    QString text;
  };
  const std::vector<Printed>& All() const { return printed_; }

 private:
  QString pattern_;
  std::vector<Printed> printed_;
};

// Starts keeping the texts that fitted cells cannot hold (a form's start)
// and stops when it goes out of scope, whatever way the form ends: a form
// drawn inside another's keeps its own list and hands the outer one back.
class KeptAttachment {
 public:
  explicit KeptAttachment(VSPrinter& vs);
  ~KeptAttachment();
  KeptAttachment(const KeptAttachment&) = delete;
  KeptAttachment& operator=(const KeptAttachment&) = delete;
  const std::vector<VSPrinter::AttachedText>& Texts() const { return vs_.Attached; }

 private:
  VSPrinter& vs_;
  bool wasKeeping_;
  std::vector<VSPrinter::AttachedText> outer_;
};

// Draws the texts on new pages after the current one, each headed by its
// number (the one its cell points to) and the page of its cell (and again by its number and
// "(continued)" atop each further page it runs onto), broken into lines at
// the text area's width and continued on further pages, each with the
// title, caption and footer. The caption keeps a fixed room, so the pages
// grow with the texts alone. Returns the number of pages drawn (0 when
// there are no texts).
int DrawTextAttachment(VSPrinter& vs, const std::vector<VSPrinter::AttachedText>& texts,
                       const TextAttachmentLayout& layout);

// The caption's lines, one each at `width` in `font`: the line's own words,
// and each value whole while the values fit the rest of the line. A value
// too long for its share (the room the shorter values leave, shared
// equally) shows the words of its head that fit whole, "…" and where it
// prints whole, or only where when not even its first word fits: "see
// attachment N" when it is an attached text numbered N (what its cell on
// the form pointed to), else `elsewhere`. Line ends and tabs in a value
// read as blanks, as its cell prints them.
QStringList FitCaption(const std::vector<CaptionLine>& caption, const CanvasFont& font, double width,
                       const std::vector<VSPrinter::AttachedText>& attached, const QString& elsewhere);

// Draws the lines in the font in force, each at `left` and broken to end
// before `right`, the last ending at `bottom`: a caption in the top margin
// of a page whose designed content starts at `bottom`.
void DrawCaptionAbove(VSPrinter& vs, const QStringList& lines, double left, double right, double bottom);

// What follows a child's name in its cell: `separator` and the age ("  9",
// ", 9"); after a name its cell cannot hold whole, which points to the
// attachment while one is kept, ", age 9", since a bare number after "see
// attachment 2" reads as a second attachment's. `room`: the cell's room for
// the name and what follows it.
QString AgeAfterName(const CanvasFont& font, const QString& name, const QString& separator, const QString& age,
                     double room, bool keepingAttachment);

// A child's name fitted to its cell from the position to `right`, followed
// by AgeAfterName; one pointing to the attachment keeps only whole words of
// it before the pointer. True when the name printed whole.
bool PrintNameAndAge(VSPrinter& vs, const QString& name, const QString& separator, const QString& age, double right);

// The lines of a text at `width` in `font`: a line end ends a line, a line
// too wide breaks after its last blank that fits, a word wider than the
// width breaks where it reaches it. Nothing of the text is lost.
QStringList BreakIntoLines(const QString& text, const CanvasFont& font, double width);
