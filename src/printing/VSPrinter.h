#pragma once
// The printing control: documents are drawn on it between StartDoc and
// EndDoc, in twips from the top-left corner of a Letter page, and shown in
// the preview window, sent to a printer or saved as PDF. Members keep the
// names and meanings the printed forms are written against.
#include <QString>
#include <functional>

#include "printing/Fitting.h"
#include "printing/PrintDocument.h"

class VSPrinter {
 public:
  // True: the document goes to the preview; false: EndDoc prints it.
  bool Preview = true;
  bool PrintFlag = true;
  // Text stays inside the margins; a paragraph that passes the bottom margin
  // continues on a new page at the top margin.
  double MarginLeft = 1440, MarginTop = 1440, MarginRight = 1440, MarginBottom = 1440;
  // The four margins of another control: a trial drawing on a scratch
  // control lays its text out as the document's does.
  void TakeMarginsOf(const VSPrinter& other) {
    MarginLeft = other.MarginLeft;
    MarginRight = other.MarginRight;
    MarginTop = other.MarginTop;
    MarginBottom = other.MarginBottom;
  }
  double CurrentX = 0, CurrentY = 0;

  QString FontName = QStringLiteral("Arial");
  double FontSize = 10;  // points
  bool FontBold = false, FontItalic = false, FontUnderline = false;
  QRgb TextColor = 0xff000000;
  QRgb BrushColor = 0xffffffff;
  QRgb PenColor = 0xff000000;
  int BrushStyle = 0;  // 0 solid, 1 none
  int PenStyle = 0;    // 0 solid
  double PenWidth = 0;  // twips
  int DocStartSetting = 0;  // kept for the forms that set it; no effect
  int PreviewPage = 1;      // page shown in the preview

  // Called when the document ends (to print it when Preview is false, or to
  // show it), and when the preview should show a page or a rectangle.
  std::function<void(VSPrinter&)> OnEndDoc;
  std::function<void(VSPrinter&, int page, double x1, double y1, double x2, double y2)> OnScrollIntoView;

  // Called when a page after the first starts (NewPage, or text flowing on
  // to a new page), the position at the top margin: a running head drawn
  // there leaves the position below it, where the page's text goes on.
  std::function<void(VSPrinter&)> OnNewPage;

  void StartDoc();  // a new, empty document with one page; position and text colour reset
  void EndDoc();
  void KillDoc();   // abandons the document: no pages
  void NewPage();   // next page; the position goes to the top-left margins
  // Keeps the pages first to last (1-based, brought within the document) and
  // drops the others: part of a document drawn whole, each page as it
  // stands there.
  void KeepPages(int first, int last);
  bool Drawing() const { return open_; }

  // Draws the text at the position; CurrentX moves to its end.
  void PrintText(const QString& text);
  // Writes the text from the position, wrapped at the right margin, and ends
  // the line; "" ends the open line or leaves an empty one. Passing the
  // bottom margin starts a new page.
  void ParagraphText(const QString& text);
  // Writes a whole rich-text document from the position, laid out between the
  // margins and continued on new pages past the bottom margin (and at its
  // page breaks); the position ends below its last line at the left margin.
  // Text that is not rich text is written as it stands.
  void RtfText(const QString& rtf);

  // Draws the text at the position so that it ends before `right`, by the
  // fitting rule of printed text (printing/Fitting.h): the font steps down a
  // quarter point at a time, no lower than `minSize`, and a text still too
  // wide is cut to its longest head that fits followed by an ellipsis
  // (print::FitsWhole tells beforehand whether it will be). While an
  // attachment is kept (`KeepAttachment`), a text that would be cut is kept
  // whole in `Attached` instead and its cell points to it: the head that
  // fits (by `head`), then "… see attachment N", N being its number there.
  // The smaller text keeps the base line of the font in force, which stays
  // set; CurrentX moves to the text's end. True when the text printed whole.
  bool PrintTextFitted(const QString& text, double right, double minSize = print::kSmallestTextSize,
                       print::HeadBeforePointer head = print::HeadBeforePointer::Letters);
  // Draws the text at `size` points on the base line of the font in force,
  // which stays set: a piece a fitting layout sized (print::ShareLines).
  // CurrentX moves to the text's end.
  void PrintTextSized(const QString& text, double size);
  // As PrintTextFitted, then the line ends as ParagraphText ends it: one line
  // of the font in force lower, at the left margin.
  bool ParagraphTextFitted(const QString& text, double right, double minSize = print::kSmallestTextSize);

  // A text that did not fit its cell, kept whole for the attachment pages of
  // the form drawing it, with the page (1-based) its cell is on and the
  // number its cell points to ("see attachment 3").
  struct AttachedText {
    int page;
    QString text;
    int number;
  };
  // Set by a form that prints the texts its cells cannot hold on attachment
  // pages of its own (`TextAttachment.h`); the form takes `Attached` when it
  // draws them.
  bool KeepAttachment = false;
  std::vector<AttachedText> Attached;
  // The attachment numbers this document has given (StartDoc begins at
  // none): forms printed as one document, such as the worksheets with the
  // residential split attachment, number their attached texts on from one
  // another, so that "see attachment 2" names one text of the packet.
  int AttachmentNumbersGiven = 0;

  // A text run already drawn, and a new text for it in the same font at the
  // same place: for what is known only when a form ends, such as its page
  // count. Nothing happens to a reference that names no text run.
  struct RunRef {
    int page = -1;
    size_t item = 0;
  };
  RunRef LastRun() const;
  void RewriteRun(RunRef ref, const QString& text);
  // An amount is never cut: one that does not fit between `leftmost` and
  // `right` from the position moves left as far as `leftmost` and steps down
  // to `minSize`.
  void PrintAmountFitted(const QString& text, double leftmost, double right,
                         double minSize = print::kSmallestAmountSize);

  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;  // each line of the text counts

  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawRectangle(double x1, double y1, double x2, double y2);

  // Searches the runs of the document from `page` on, starting on that page
  // below `position` (a y in twips); returns the page found, 0 when none, and
  // sets the Found bounds and `position`.
  int FindText(const QString& text, int page, double& position);
  double FoundLeft = 0, FoundTop = 0, FoundRight = 0, FoundBottom = 0;

  // Drawing between these goes over a finished page; starting an overlay
  // erases that page's previous one.
  void StartOverlay(int page);
  void EndOverlay();
  void ScrollIntoView(double x1, double y1, double x2, double y2);

  CanvasFont CurrentFont() const;
  // Puts back a font CurrentFont took: name, size, bold, italic, underline.
  void SetCurrentFont(const CanvasFont& f);
  const print::Document& Doc() const { return doc_; }
  print::Document& Doc() { return doc_; }
  int CurrentPage() const { return page_ + 1; }

 private:
  std::vector<print::Item>& target();
  print::Document doc_;
  int page_ = 0;
  bool open_ = false;
  static constexpr int kNoPage = -2;
  int overlayPage_ = -1;  // -1: drawing goes to the current page
  std::vector<print::Item> discard_;
};
