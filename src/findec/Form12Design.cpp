// The financial declaration window's controls: the court form laid out line
// by line as one tall sheet.
//
// The sheet is built in its own order (captions, rules and frames), while the
// boxes are collected by name and put into the window afterwards in the
// order the Tab key visits them: the window's control order is its tab order.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "findec/Form12Design.h"

namespace {

// Sheet geometry in twips at design size.
constexpr float kLeft = 240;        // captions
constexpr float kIndent = 600;      // lines under a group heading
// The declarant's boxes run from 7440 to 9255 and the other party's from 9510 to 11325, so there
// is a gap of 255 between the columns and 315 left before kRight. Widening kAmountW uses up both.
constexpr float kColP = 7440;       // the declarant's column ("You"), or a single column
constexpr float kColR = 9510;       // the other party's column
constexpr float kAmountW = 1815;
constexpr float kBoxH = 380;
// A row is 20 twips taller than a box, which keeps boxes on neighbouring lines apart. It also
// equals one caption line plus the 160 that Line() and Single() add (240 + 160), so a one-line
// caption advances exactly one row.
constexpr float kRow = 400;         // one line of the sheet
constexpr float kLineH = 240;       // one line of a caption
constexpr float kRight = 11640;     // right edge of the sheet's rules
constexpr float kFont = 9.75f;

constexpr OleColor kTotalBack = 0xFFFFC0;  // red 192, green 255, blue 255
constexpr OleColor kInputBack = 0xFFFFFF;
// The red component is in the lowest byte, as in kTotalBack above, so this is pure red and not
// blue.
constexpr OleColor kRed = 0x0000FF;

// Lines a caption needs in its width (an average character of the sheet's
// font is about 95 twips wide, 105 in bold).
int linesFor(const char* caption, float width, bool bold) {
  // This is an estimate from the character count, not a measurement. A line break inside a caption
  // counts as one ordinary character and does not force another line, so a caption with a break
  // gets its second line only if its length calls for one.
  const float perLine = width / (bold ? 105.0f : 95.0f);
  const int need = static_cast<int>(std::ceil(static_cast<float>(std::strlen(caption)) / perLine));
  // An empty caption would need 0 lines, and the minimum of 1 still gives it a height.
  return std::max(1, need);
}

// The declaration's lines that can hold a negative: the incomes that take a
// loss (interest and capital gains, business, other income, the year's
// gross), the current marriage's maintenance (an earlier edition copied the
// express window's signed transfer there; such a line, or a negative typed
// there, is put on the line the court reads before the declaration is
// totalled or printed) and the income taxes Estimate Taxes writes
// (negative when refundable credits pass the tax). Every other amount (pay,
// deductions, expenses, assets, debts) is never below zero; the totals are
// the program's own figures of either sign.
bool SignedLine(const char* name) {
  // Names are compared whole and by case, because near twins differ: d31pCurrent may be negative,
  // while d31p, the prior marriages' line, may not. Totals need no entry here, since Box() makes
  // them signed by their own flag.
  static const char* const kSigned[] = {"b31p", "b31r", "c31p", "c31r", "e31p", "e31r", "g31p",
                                        "g31r", "d31pCurrent", "d31rCurrent", "f32pCurrent", "f32rCurrent",
                                        "a32p", "a32r"};
  for (const char* n : kSigned)
    if (std::strcmp(n, name) == 0) return true;
  return false;
}

// Collects the sheet while it is laid out from top to bottom. The row helpers place controls at
// the running height y and most then move y down, so the order of calls is the order on the sheet.
// Captions, rules, frames and menus go to `rows` in that order; boxes go to `boxes` by name, since
// build() sorts them on its own.
class Sheet {
 public:
  std::vector<CtlSpec> rows;             // menus, captions, rules and frames in sheet order
  // A map keeps its elements in place as others are added, so the references returned by Box() and
  // the pointers build() takes stay good. Names must be unique: a second Box() or Check() with the
  // same name replaces the first.
  std::map<std::string, CtlSpec> boxes;  // the boxes by name
  // The top of the next row. The declarant panel's fixed position counts on this starting value of
  // 120, so the two must change together.
  float y = 120;

  // --- Menus ------------------------------------------------------------------
  void Menu(const char* name, const char* caption, const char* parent = nullptr) {
    rows.push_back(MenuRow(name, caption, parent));
  }

  // --- Sheet controls -------------------------------------------------------------
  CtlSpec& Label(const char* caption, float left, float top, float width, float height, bool bold = false,
                 int alignment = 0) {
    // Every caption is named Label3 and told apart by a running index, so a caption inserted in
    // the middle of the sheet renumbers all those after it.
    CtlSpec s = SheetLabelRow("Label3", label_++, left, top, width, height, caption, bold);
    s.fontSize = kFont;
    s.alignment = alignment;
    rows.push_back(s);
    // The reference points into a vector and is good only until the next control is added; use it
    // in the same statement, as captionBlock() does for the title's font size.
    return rows.back();
  }
  // A caption that wraps in its width; returns its height.
  float Caption(const char* caption, float left, float top, float width, bool bold = false) {
    const float h = static_cast<float>(linesFor(caption, width, bold)) * kLineH;
    Label(caption, left, top, width, h, bold);
    return h;
  }
  // Makes a text or amount box, and the first character of `text` decides which: "$" gives an
  // amount box with its own alignment and a number kind, anything else a plain text box. `text`
  // may be empty but not null. A total is locked and tinted, so the user cannot type in it.
  CtlSpec& Box(const char* name, float left, float top, float width, const char* text, bool total = false) {
    CtlSpec s;
    s.kind = CtlKind::TextBox;
    s.name = name;
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = kBoxH;
    s.caption = text;
    s.fontSize = kFont;
    s.locked = total;
    s.backColor = total ? kTotalBack : kInputBack;
    s.foreColor = 0;
    s.alignment = text[0] == '$' ? 2 : 0;
    s.amount = text[0] == '$';
    // The total flag is tested first, so a total takes either sign whatever its name. Of the entry
    // boxes, b31p (interest) becomes SignedAmount through SignedLine(), while a31p (wages) becomes
    // Amount. Text boxes keep the default number kind.
    if (s.amount) s.number = total || SignedLine(name) ? NumberKind::SignedAmount : NumberKind::Amount;
    return boxes[name] = s;
  }
  void Amount(const char* name, float left, float top, bool total = false) { Box(name, left, top, kAmountW, "$", total); }
  CtlSpec& Text(const char* name, float left, float top, float width, const char* text = "") {
    return Box(name, left, top, width, text);
  }
  // A check box goes into `boxes` with the text boxes and not into `rows`, because it takes part
  // in the Tab order that build() works out.
  void Check(const char* name, const char* caption, float left, float top) {
    CtlSpec s;
    s.kind = CtlKind::Check;
    s.name = name;
    s.left = left;
    s.top = top;
    s.width = 855;
    s.height = 255;
    s.caption = caption;
    s.fontSize = kFont;
    s.transparent = true;
    boxes[name] = s;
  }
  void Rule(float x1, float y1, float x2, float y2, const char* name = "Line1") {
    CtlSpec s;
    s.kind = CtlKind::Line;
    s.name = name;
    // Only the default name gets a running index; a rule with a name of its own stands alone and
    // has index -1. Frame() does the same with Shape2.
    s.index = std::strcmp(name, "Line1") == 0 ? line_++ : -1;
    s.left = x1;
    s.top = y1;
    // For a line, width and height hold the end point (x2, y2) and not a size. Code that moves or
    // scales specs has to treat them as coordinates.
    s.width = x2;
    s.height = y2;
    rows.push_back(s);
  }
  void Frame(float left, float top, float width, float height, const char* name = "Shape2") {
    CtlSpec s;
    s.kind = CtlKind::Shape;
    s.name = name;
    s.index = std::strcmp(name, "Shape2") == 0 ? shape_++ : -1;
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    rows.push_back(s);
  }

  // --- Sheet rows -------------------------------------------------------------------
  // A caption left of one or two amount boxes (the declarant's and the other
  // party's; a single box stands in the declarant's column unless `right`).
  void Line(const char* caption, const char* p, const char* r, bool total = false, float left = kLeft) {
    // The caption may use the space up to 120 short of the declarant's column. For an indented
    // line that is 7440 - 600 - 120 = 6720 twips, or about 70 characters before it wraps.
    const float h = Caption(caption, left, y + 60, kColP - left - 120);
    if (p) Amount(p, kColP, y, total);
    if (r) Amount(r, kColR, y, total);
    // A wrapped caption pushes the next row down so that nothing overlaps: one line gives 240 +
    // 160 = 400, the plain row, and two lines give 480 + 160 = 640.
    Advance(std::max(kRow, h + 160));
  }
  // A single amount at the right.
  void Single(const char* caption, const char* box, bool total = false, float left = kLeft) {
    // With no box in the declarant's column, the caption may run on beneath it: 9510 - 600 - 120 =
    // 8790 twips for an indented line, about 92 characters.
    const float h = Caption(caption, left, y + 60, kColR - left - 120);
    Amount(box, kColR, y, total);
    Advance(std::max(kRow, h + 160));
  }
  // A caption with a text box right after it.
  void Described(const char* caption, float captionWidth, const char* box, float boxWidth, float left = kLeft) {
    // The caption is a single line of the width the caller gives, and it is not wrapped or
    // measured. y is left where it is, so that the caller can put amounts on the same row; the
    // caller must then call Advance() itself.
    Label(caption, left, y + 60, captionWidth, kLineH);
    Text(box, left + captionWidth + 60, y, boxWidth);
  }
  // Takes up 570 twips in all: 120 above the rule, 90 from the rule to the caption and 360 for the
  // caption with the space below it.
  void Heading(const char* caption) {
    Advance(120);
    // A flat frame rather than a drawn line, so that the rule follows the
    // sheet when it is reduced.
    Frame(kLeft, y, kRight - kLeft, 15);
    Advance(90);
    Label(caption, kLeft, y, kRight - kLeft, kLineH + 30, true);
    Advance(kLineH + 120);
  }
  void Paragraph(const char* text, bool bold = false, float left = kLeft) {
    // Unlike the caption of a row with boxes, a paragraph starts at y itself without the 60
    // offset, as there is no box beside it to line up with.
    Advance(Caption(text, left, y, kRight - left, bold) + 60);
  }
  void Group(const char* caption) {
    Label(caption, kLeft, y + 60, kRight - kLeft, kLineH, true);
    Advance(kRow);
  }
  void ColumnHeads() {
    // The heads have the left edge, width and alignment value of the amount boxes below, so they
    // stay over their columns when the column constants change.
    Label("You", kColP, y, kAmountW, kLineH, true, 2);
    Label("Other Party", kColR, y, kAmountW, kLineH, true, 2);
    Advance(kLineH + 60);
  }
  void Advance(float dy) { y += dy; }

 private:
  // Each counter belongs to one shared control name (Label3, Line1, Shape2), so every family is
  // numbered from 0 without gaps.
  int label_ = 0;
  int line_ = 0;
  int shape_ = 0;
};

// A submenu entry refers to its menu by name, and each menu is added before its entries. build()
// copies the menus in this order, so that still holds in the finished design.
void menus(Sheet& s) {
  s.Menu("File", "     File");
  s.Menu("SaveFinDec", "Save Financial Declaration To File", "File");
  s.Menu("liner2", "-", "File");
  s.Menu("OpenFinDec", "Open Financial Declaration From File", "File");
  s.Menu("liner3", "-", "File");
  s.Menu("Quit", "Quit", "File");
  s.Menu("Print", "     Print");
  s.Menu("PreviewFinDec", "Preview, Print or Save This Financial Declaration", "Print");
  s.Menu("liner", "-", "Print");
  s.Menu("PrinterSetup", "Printer Setup", "Print");
  s.Menu("Size", "     Size");
  // The names run against the captions here: ZoomIn is the entry that reduces the sheet and
  // ZoomOut the one that restores full size. Go by the captions when wiring or changing them.
  s.Menu("ZoomIn", "Reduce Sheet Size", "Size");
  s.Menu("line", "-", "Size");
  s.Menu("ZoomOut", "Full Size", "Size");
  s.Menu("Font", "     Font");
  s.Menu("ChangeFont", "Change FinDec Font", "Font");
}

// The court, the parties, the case number and the title. The declarant panel
// stands at the right, under the case number.
void captionBlock(Sheet& s) {
  // This block is placed by fixed offsets from its top and not row by row, because its left and
  // right halves stand side by side. The right half leaves room between the case number and
  // "Financial Declaration of" (top + 3495) for the declarant panel.
  const float top = s.y;
  s.Label("SUPERIOR COURT OF WASHINGTON", kLeft, top + 120, 5500, kLineH, true);
  s.Label("COUNTY OF", kLeft, top + 555, 1380, kLineH, true);
  s.Text("County", kLeft + 1440, top + 495, 2175);
  s.Label("In Re:", kLeft, top + 1035, 1000, kLineH);
  s.Text("Petit", kLeft, top + 1335, 3795);
  s.Text("petit2", kLeft, top + 1755, 3795);
  s.Label("Petitioner/s (persons who started this case)", kLeft, top + 2175, 5500, kLineH);
  s.Label("and", kLeft + 1440, top + 2535, 1000, kLineH);
  s.Text("Respond", kLeft, top + 2835, 3795);
  s.Text("Respond2", kLeft, top + 3255, 3795);
  s.Label("Respondent/s (other party/parties)", kLeft, top + 3675, 5500, kLineH);

  s.Label("NO.", 6360, top + 555, 500, kLineH, true);
  s.Text("No", 6900, top + 495, 2985);
  s.Label("Financial Declaration of", 6360, top + 3495, 3600, kLineH, true);
  s.Label("(name):", 6360, top + 3795, 800, kLineH);
  s.Text("Name1", 7200, top + 3735, 3765);
  s.Label("(FNDCLR)", 6360, top + 4215, 1500, kLineH);
  // The size is set through the reference Label() returns, before another caption can be added and
  // make that reference stale.
  s.Label("FINANCIAL DECLARATION", 6360, top + 4515, 5200, 330, true).fontSize = 12;

  // The vertical rule between the parties and the title, and the rule under the block.
  s.Rule(6120, top + 435, 6120, top + 4935, "Line2");
  s.Rule(kLeft, top + 4995, kRight, top + 4995, "Line3");
  s.Frame(120, top, kRight - 60, 5115, "Shape1");
  // Nothing above moved y, so it is set here to the lower edge of the frame; section 1 starts from
  // there.
  s.y = top + 5115;
}

void section1(Sheet& s) {
  s.Heading("1.  Your personal information");
  s.Described("Name:", 600, "Nameof", 4785, kIndent);
  s.Advance(kRow);
  s.Described("Highest year of education you completed:", 3600, "a22", 4215, kIndent);
  s.Advance(kRow);
  s.Described("Your job/profession is:", 2100, "a21", 7095, kIndent);
  s.Advance(kRow);
  s.Label("Are you working now?", kIndent, s.y + 60, 3000, kLineH);
  s.Advance(kRow);
  // The check box ends at 840 + 855 = 1695, short of the caption at 1800 on the same row. It
  // stands 60 lower than the date box but is also less high, so their middles differ by only 2.5
  // twips and build() takes them as one line.
  s.Check("X23a", "Yes.", kIndent + 240, s.y + 60);
  s.Described("List the date you were hired (month/year):", 3900, "b23", 2475, kIndent + 1200);
  s.Advance(kRow);
  s.Check("X23b", "No.", kIndent + 240, s.y + 60);
  s.Described("List the last date your worked (month/year)", 3900, "c23", 2475, kIndent + 1200);
  s.Advance(kRow);
  s.Label("What was your monthly pay before taxes?", kIndent + 1200, s.y + 60, 3900, kLineH);
  // The offset puts this box at 5760, the left edge of the two date boxes above: 600 + 1200 + 3900
  // + 60. If the caption width of those rows changes, this figure has to follow.
  s.Amount("d23", kIndent + 5160, s.y);
  s.Advance(kRow);
  s.Label("Why are you not working now?", kIndent + 1200, s.y + 60, 3900, kLineH);
  s.Advance(kRow);
  // This box is taller than the usual kBoxH, so its height is changed after it is made and the
  // next advance is 555 + 60 instead of kRow. Its left edge is worked out from the right: 11640 -
  // 120 - 8295 = 3225.
  s.Text("e23", kRight - 8295 - 120, s.y, 8295).height = 555;
  s.Advance(615);
  s.Text("f23", kRight - 8295 - 120, s.y, 8295);
  s.Advance(kRow);
}

// Every box of this section is a total, so it is locked and takes either sign. The user types
// nothing here; the figures belong to the later sections their captions name.
void section2(Sheet& s) {
  s.Heading("2.  Summary of your financial information");
  s.Single("1. Total Monthly Net Income (copy from section 3, line C. 3.)", "a1", true, kIndent);
  s.Single("2. Total Monthly Expenses After Separation (copy from section 7, line I.)", "b1", true, kIndent);
  s.Single("3. Total Monthly Payments for Other Debts (copy from section 9)", "c1", true, kIndent);
  s.Single("4. Total Monthly Expenses + Payments for Other Debts (add line 2 and line 3) ", "d1", true, kIndent);
  s.Single("Gross Monthly Income of Other Party (copy from section 3. A.)", "e1", true, kIndent);
}

void section3(Sheet& s) {
  s.Heading("3.  Income");
  s.Paragraph(
      "List monthly income and deductions below for you and the other person in your case.  If your case involves "
      "child support, this same information is required on your Child Support Worksheets.  If you do not know the "
      "other person's financial information, give an estimate.");
  s.Paragraph("Tip: If you do not get paid once a month, calculate your monthly income like this:", true);
  s.Paragraph("Monthly income = Weekly x 4.3  or  2-week x 2.15  or  Twice a month x 2  ", false, kIndent);

  // Kept because the frame around parts A to C can be sized only once all their rows are placed.
  const float frameTop = s.y;
  s.Group("A. Gross Monthly Income (before taxes, deductions, or retirement contributions)");
  s.ColumnHeads();
  s.Line("Monthly wage / salary ", "a31p", "a31r", false, kIndent);
  s.Line("Income from interest / dividends", "b31p", "b31r", false, kIndent);
  s.Line("Income from business", "c31p", "c31r", false, kIndent);
  // Maintenance received has no amount on this row: the row holds the caption and the payer's
  // name, and the amounts follow on the two further indented rows, prior marriages and current
  // marriage.
  s.Label("Spousal support / maintenance received ", kIndent, s.y + 60, 3660, kLineH);
  s.Described("Paid by:", 760, "d31", 4155, kIndent + 3660);
  s.Advance(kRow);
  s.Line("Prior Marriages............................", "d31p", "d31r", false, kIndent + 600);
  s.Line("Current Marriage..............................", "d31pCurrent", "d31rCurrent", false, kIndent + 600);
  s.Line("Other Income", "e31p", "e31r", false, kIndent);
  s.Line("Total Gross Monthly Income (add all lines above)", "f31p", "f31r", true, kIndent);
  // In spite of its caption this is an entry box and not a total: the flag is false, so the user
  // can type in it. The caption has 95 characters where about 70 fit on a line, so it gets two
  // lines and the row is 640 high.
  s.Line("Total gross income for this year before deductions\n(starting January 1 of this year until now) ", "g31p",
         "g31r", false, kIndent);

  s.Group("B. Monthly Deductions ");
  s.ColumnHeads();
  s.Line("Income taxes (federal and state)", "a32p", "a32r", false, kIndent);
  s.Line("FICA (Soc.Sec. + Medicare) or self-employment taxes", "b32p", "b32r", false, kIndent);
  s.Line("State Industrial Insurance (Workers' Comp.)", "c32p", "c32r", false, kIndent);
  s.Line("Mandatory union or professional dues ", "d32p", "d32r", false, kIndent);
  s.Line("Mandatory pension plan payments", "e32p", "e32r", false, kIndent);
  s.Line("Voluntary retirement contribution (limit RCW 26.19.071(5)(g))", "e132p", "e132r", false, kIndent);
  s.Label("Spousal support / maintenance paid", kIndent, s.y + 60, 4000, kLineH);
  s.Advance(kRow);
  s.Line("Prior Marriages.............................", "f32p", "f32r", false, kIndent + 600);
  s.Line("Current Marriage...........................", "f32pCurrent", "f32rCurrent", false, kIndent + 600);
  s.Line("Normal business expenses", "g32p", "g32r", false, kIndent);
  s.Line("Total Monthly Deductions (add all lines above)", "h32p", "h32r", true, kIndent);

  s.Group("C.  Net Monthly Income ");
  s.ColumnHeads();
  s.Line("1.  Total Gross Monthly Income (from A above)", "b33p", "b33r", true, kIndent);
  s.Line("2.  Total Monthly Deductions (from B above)", "c33p", "c33r", true, kIndent);
  s.Line("3.  Net Monthly Income (Line 1 minus Line 2)", "a33p", "a33r", true, kIndent);
  // The frame starts 60 above the first group and ends exactly at the current y. It is added after
  // the captions it encloses, which does no harm because build() moves all frames ahead of them.
  s.Frame(120, frameTop - 60, kRight - 60, s.y - frameTop + 60);
}

void section4(Sheet& s) {
  s.Heading("4.  Other Income and Household Income");
  s.Paragraph("Tip: If this income is not once a month, calculate the monthly amount like this:", true);
  s.Paragraph(" Monthly income = Weekly x 4.3  or  2-week x 2.15  or  Twice a month x 2  ", false, kIndent);
  s.Group("A. Other Income (Do not repeat income you already listed on page 2.)");
  s.ColumnHeads();
  s.Line("Child support received from other relationships  ", "a34p", "a34r", false, kIndent);
  // Each row gives the source's description box, the declarant's amount and the other party's
  // amount, in that order.
  const char* rows[][3] = {{"b34o", "b34p", "b34r"}, {"c34o", "c34p", "c34r"}, {"d34o", "d34p", "d34r"},
                           {"e34o", "e34p", "e34r"}};
  for (const auto& r : rows) {
    s.Label(" Other income", kIndent, s.y + 60, 1320, kLineH);
    s.Described("(From: )", 780, r[0], 3435, kIndent + 1320);
    // Three of the four sources start as a single blank.
    s.boxes[r[0]].caption = r[0][0] == 'e' ? "" : " ";
    s.Amount(r[1], kColP, s.y);
    s.Amount(r[2], kColR, s.y);
    s.Advance(kRow);
  }
  s.Line("Total Other Income (add all lines above) ", "f34p", "f34r", true, kIndent);

  s.Group("B. Household Income (Monthly income of other adults living in the home)");
  s.ColumnHeads();
  // Same order as the table above: the adult's name, then the two amounts. Described() leaves y
  // alone, so all three boxes share the row.
  const char* adults[][3] = {{"a35a", "a35p", "a35r"}, {"b35a", "b35p", "b35r"}};
  for (const auto& r : adults) {
    s.Described("(Name: )", 900, r[0], 3465, kIndent);
    s.Amount(r[1], kColP, s.y);
    s.Amount(r[2], kColR, s.y);
    s.Advance(kRow);
  }
  s.Line("Total Household Income of other adults in the home", "c35p", "c35r", true, kIndent);
}

void section5(Sheet& s) {
  s.Heading("5.  Disputed  Income");
  s.Paragraph(
      "If you disagree with the other party's statements about anyone's income, explain why the other party's "
      "statements are not correct, and your statements are correct: ");
  // A box added to this list must also be entered in kSheetBoxes, or build() leaves it out of the
  // window. The same goes for every box on the sheet.
  for (const char* n : {"a36", "b36", "c36", "d36", "e36"}) {
    s.Text(n, kIndent, s.y, 8115);
    s.Advance(kRow);
  }
}

void section6(Sheet& s) {
  s.Heading("6.  Available Assets ");
  s.Paragraph("List your liquid assets, like cash, stocks, bonds, that can be easily cashed. ", true);
  s.Single("Cash on hand and money in all checking and savings accounts", "a41", false, kIndent);
  s.Single("Stocks, bonds, CDs and other liquid financial accounts ", "a42", false, kIndent);
  s.Single("Cash value of life insurance", "a43", false, kIndent);
  s.Single("Other liquid assets", "a44", false, kIndent);
  s.Single("Total Available Assets (add all lines above)", "a45", true, kIndent);
}

// A line of section 7 whose description is typed in a box after its caption.
void other7(Sheet& s, const char* caption, float captionWidth, const char* box, float boxWidth, const char* amount) {
  s.Described(caption, captionWidth, box, boxWidth, kIndent);
  s.Amount(amount, kColR, s.y);
  s.Advance(kRow);
}

void section7(Sheet& s) {
  s.Heading("7.  Monthly Expenses After Separation");
  s.Paragraph(
      "Tell the court what your monthly expenses are (or will be) after separation. If you have dependent children, "
      "your expenses must be based on the parenting plan or schedule you expect to have for the children. ");
  s.Group("A.  Housing Expenses");
  s.Single("Rent / Mortgage Payment", "a51", false, kIndent);
  s.Single("Property Tax  (if not in monthly payment)", "b51", false, kIndent);
  s.Single("Homeowner's or Rental Insurance ", "c51", false, kIndent);
  s.Single("Other mortgage, contract, payments based on equity in home", "e51", false, kIndent);
  s.Single("Homeowner's  Association dues or fees", "g51", false, kIndent);
  // The letters in box names do not follow the sheet's order: d51 is the total of this group,
  // while e51 and g51 above it are entries. Look at the total flag and not at the name to tell
  // which is which.
  s.Single("Total Housing Expenses", "d51", true, kIndent);
  s.Group("B.  Utilities Expenses");
  s.Single("Electricity and heating (gas and oil)", "a52", false, kIndent);
  s.Single("Water, sewer, garbage", "c52", false, kIndent);
  s.Single("Telephone(s)", "d52", false, kIndent);
  s.Single("Cable, Internet", "e52", false, kIndent);
  other7(s, "Other (specify):  ", 1500, "f52o", 2415, "f52");
  s.Single("Total Utilities Expenses", "g52", true, kIndent);
  s.Group("C.  Food and Household Expenses");
  other7(s, "Groceries for (number of people)", 3000, "x53", 495, "a53");
  s.Single("Household supplies (cleaning, paper, pets)", "b53", false, kIndent);
  s.Single("Eating out", "c53", false, kIndent);
  other7(s, "Other (specify):", 1500, "d53o", 2415, "d53");
  s.Single("Total Food and Household Expenses", "e53", true, kIndent);
  s.Group("D.  Children's Expenses");
  s.Single("Childcare, babysitting ", "a54", false, kIndent);
  s.Single("Clothes, diapers ", "b54", false, kIndent);
  s.Single("Tuition, after-school programs, lessons", "c54", false, kIndent);
  s.Single("Other expenses for children", "d54", false, kIndent);
  s.Single("Total Children's Expenses", "e54", true, kIndent);
  // The numbers are crossed here: group E uses the boxes ending in 56 and group F those ending in
  // 55.
  s.Group("E.  Health Care Expenses");
  s.Single("Insurance premium (health, vision, dental)", "a56", false, kIndent);
  s.Single("Health, vision, dental, expenses not covered by insurance", "b56", false, kIndent);
  s.Single("Other health expenses not covered by insurance", "c56", false, kIndent);
  s.Single("Total Health Care Expenses", "d56", true, kIndent);
  s.Group("F.  Transportation Expenses");
  s.Single("Automobile payment (loan or lease)", "a55", false, kIndent);
  s.Single("Auto insurance, license, registration", "b55", false, kIndent);
  s.Single("Gas and auto maintenance", "c55", false, kIndent);
  s.Single("Parking, tolls, public transportation", "d55", false, kIndent);
  s.Single("Other transportation expenses", "e55", false, kIndent);
  // Changes the box the line above has just made, so it has to stay after it. The other boxes of
  // the sheet keep kFont.
  s.boxes["e55"].fontSize = 10.5f;
  s.Single("Total Transportation Expenses", "f55", true, kIndent);
  s.Group("G.  Personal Expenses (not children's)");
  s.Single("Clothes", "a57", false, kIndent);
  s.Single("Hair care, personal care", "b57", false, kIndent);
  s.Single("Recreation, clubs, gifts", "c57", false, kIndent);
  s.Single("Education, books, magazines", "d57", false, kIndent);
  s.Single("Other Personal Expenses", "e57", false, kIndent);
  s.Single("Total Personal Expenses", "h57", true, kIndent);
  s.Group("H.  Other Expenses");
  s.Single(" Life insurance (not deducted from pay)", "a58", false, kIndent);
  // In this group the description boxes are one letter behind their amounts: a58o describes b58,
  // b58o describes c58 and c58o describes e58. The total is d58, which falls between the last two
  // amounts by name.
  other7(s, "Other (specify):", 1500, "a58o", 2415, "b58");
  other7(s, "Other (specify):", 1500, "b58o", 2415, "c58");
  other7(s, "Other (specify):", 1500, "c58o", 2415, "e58");
  s.Single("Total Miscellaneous Expenses", "d58", true, kIndent);
  // Left out at the margin and not indented, as it adds up the groups A to H and belongs to none
  // of them.
  s.Single("I.  All Total Expenses (add A - H above)", "a59", true);
}

void section8(Sheet& s) {
  s.Heading("8.  Debts included in Monthly Expenses listed in section 7 above");
  // Columns: what the debt is for, the creditor, the amount owed, the last payment.
  constexpr float xd = kLeft, xc = xd + 2355 + 60, xb = xc + 2685 + 60, xl = xb + kAmountW + 60;
  s.Label("Debt for what expense \n(mortgage, car loan, etc.)", xd, s.y, 2355, 3 * kLineH, true, 2);
  s.Label("Who do you owe \n(Name of creditor)", xc, s.y, 2685, 3 * kLineH, true, 2);
  s.Label("Amount you owe this creditor now", xb, s.y, kAmountW, 3 * kLineH, true, 2);
  // The head is 400 wider than the boxes below it, which it can be because no column stands to its
  // right. In section 9 the date column has a neighbour, so its head keeps the box width.
  s.Label("Date Last Monthly Payment made", xl, s.y, 1185 + 400, 3 * kLineH, true, 2);
  s.Advance(3 * kLineH + 90);
  // Each row gives the purpose, the creditor, the amount owed and the date of the last payment,
  // from left to right. This table has no total box.
  const char* rows[][4] = {{"a510d", "a510c", "a510b", "a510l"},
                           {"b510d", "b510c", "b510b", "b510l"},
                           {"c510d", "c510c", "c510b", "c510l"},
                           {"d510d", "d510c", "d510b", "d510l"}};
  for (const auto& r : rows) {
    s.Text(r[0], xd, s.y, 2355);
    s.Text(r[1], xc, s.y, 2685);
    s.Amount(r[2], xb, s.y);
    s.Text(r[3], xl, s.y, 1185);
    s.Advance(kRow);
  }
}

void section9(Sheet& s) {
  s.Heading("9.  Monthly payments for other debts (not included in expenses listed in section 7)");
  // Each column starts 60 after the end of the one before, which gives 240, 2535, 4740, 6615 and
  // 7860. Changing one width moves every column to its right.
  constexpr float xd = kLeft, xc = xd + 2235 + 60, xb = xc + 2145 + 60, xl = xb + kAmountW + 60,
                  xm = xl + 1185 + 60;
  s.Label("Describe Debt \n(credit card, loan, etc", xd, s.y, 2235, 3 * kLineH, true, 2);
  s.Label("Who do you owe \n(Name of creditor)", xc, s.y, 2145, 3 * kLineH, true, 2);
  s.Label("Amount you owe this creditor now", xb, s.y, kAmountW, 3 * kLineH, true, 2);
  s.Label("Date of\nLast Payment", xl, s.y, 1185, 3 * kLineH, true, 2);
  s.Label("Last Monthly Payment", xm, s.y, kAmountW, 3 * kLineH, true, 2);
  s.Advance(3 * kLineH + 90);
  // Names ending in b are what is owed and those ending in m the last monthly payment. Both are
  // amount boxes on the same row, so they are easily confused.
  const char* rows[][5] = {{"a511d", "a511c", "a511b", "a511l", "a511m"}, {"b511d", "b511c", "b511b", "b511l", "b511m"},
                           {"c511d", "c511c", "c511b", "c511l", "c511m"}, {"d511d", "d511c", "d511b", "d511l", "d511m"},
                           {"e511d", "e511c", "e511b", "e511l", "e511m"}, {"f511d", "f511c", "f511b", "f511l", "f511m"},
                           {"g511d", "g511c", "g511b", "g511l", "g511m"}};
  for (const auto& r : rows) {
    s.Text(r[0], xd, s.y, 2235);
    s.Text(r[1], xc, s.y, 2145);
    s.Amount(r[2], xb, s.y);
    s.Text(r[3], xl, s.y, 1185);
    s.Amount(r[4], xm, s.y);
    s.Advance(kRow);
  }
  s.Label("Total Monthly Payments for Debts", xl - 2400, s.y + 60, 3500, kLineH, true);
  // The total stands under the column of monthly payments, not under the amounts owed. Its caption
  // ends at 4215 + 3500 = 7715, just short of the box at 7860.
  s.Amount("h511", xm, s.y, true);
  s.Advance(kRow);
}

void section10(Sheet& s) {
  s.Heading("10.  Explanation of expenses or debts (if any needed): ");
  for (const char* n : {"a65", "Other2", "Other3", "Other4", "Other5", "Other6"}) {
    s.Text(n, kIndent, s.y, 7695);
    s.Advance(kRow);
  }
}

void section11(Sheet& s) {
  s.Heading("11.  Lawyer Fees");
  s.Paragraph("List your total lawyer fees and costs for this case as of today.", false, kIndent);
  s.Single("Amount paid", "a61", false, kIndent);
  s.Single("Amount still owed", "a63", false, kIndent);
  // The total of the two entries above; it is the only locked box of this section.
  s.Single("Total Lawyer Fees /Costs", "b63", true, kIndent);
  s.Label("Source of the money you used to pay these fees and costs:", kIndent, s.y + 60, 7000, kLineH);
  s.Advance(kRow);
  s.Text("a62", kIndent, s.y, 5355);
  s.Advance(kRow);
  s.Label("Describe your agreement with your lawyer to pay your fees and costs: ", kIndent, s.y + 60, 7000, kLineH);
  s.Advance(kRow);
  s.Text("a64", kIndent, s.y, 5415);
  s.Advance(kRow);
  s.Text("a66", kIndent, s.y, 5415);
  s.Advance(kRow + 120);
  // The end of the form.
  s.Rule(kLeft, s.y, kRight, s.y);
  s.Advance(120);
}

// The declarant panel: which party of the express window is "You"; its
// choices stand kPanelChoicesTop below its top.
constexpr float kPanelLeft = 6360, kPanelTop = 1755 + 120, kPanelChoicesTop = 285 + 60;
// Adds the panel's controls straight to the finished list, each container before the controls
// inside it. Positions are relative to the container: Frame1 stands at 285 and its first option 60
// lower, which makes the 345 of kPanelChoicesTop. The panel's own place is fixed and not taken
// from Sheet::y, so it must be moved by hand if the caption block moves.
void declarantPanel(std::vector<CtlSpec>& out) {
  auto add = [&](CtlKind kind, const char* name, const char* container, float l, float t, float w, float h,
                 const char* caption, OleColor fore = kDefaultColor, int value = 0, bool visible = true) {
    CtlSpec s;
    s.kind = kind;
    s.name = name;
    s.container = container;
    s.left = l;
    s.top = t;
    s.width = w;
    s.height = h;
    s.caption = caption;
    s.fontSize = kFont;
    s.foreColor = fore;
    s.value = value;
    s.visible = visible;
    s.transparent = kind == CtlKind::Label;
    out.push_back(s);
  };
  add(CtlKind::Picture, "Picture1", nullptr, kPanelLeft, kPanelTop, 4965, 1590, nullptr);
  add(CtlKind::Label, "Label1", "Picture1", 60, 45, 4800, 255, "The Declarant (Shown As \"You\" On This FD) Is:", kRed);
  add(CtlKind::Frame, "Frame1", "Picture1", 60, kPanelChoicesTop - 60, 4800, 675, nullptr);
  // The value 1 makes this the option selected at the start, so a new window shows the claimant as
  // the declarant.
  add(CtlKind::Option, "FDMother", "Frame1", 120, 60, 4560, 270, "The Claimant (On The Express Form)", kDefaultColor, 1);
  add(CtlKind::Option, "FDFather", "Frame1", 120, 345, 4560, 270, "The Other Party (On The Express Form)");
  add(CtlKind::Label, "Label2", "Picture1", 60, 1020, 4800, 255, "If Getting Income Data From The Express Form", kRed);
  // The hidden pair has a frame of its own, so that choosing a declarant in Frame1 does not clear
  // the choice made here. It starts with FDPetit selected, and ClaimantIsDeclarant() depends on
  // this pair, so it is needed although nobody sees it.
  add(CtlKind::Frame, "Frame2", "Picture1", 60, 1260, 4800, 300, nullptr, kDefaultColor, 0, false);
  add(CtlKind::Option, "FDPetit", "Frame2", 120, 15, 2200, 255, "Petitioner NO LONGER VISIBLE BUTT SET TO TRUE",
      kDefaultColor, 1, false);
  add(CtlKind::Option, "FDRespond", "Frame2", 2400, 15, 2300, 255, "Respondent (Shown as \"Other Party\" on FD",
      kDefaultColor, 0, false);
}

// Every box of the sheet, each line's boxes together; "*" stands for the
// declarant panel. The Tab key visits them as the sheet shows them (see
// build()).
const char* const kSheetBoxes[] = {
    "County", "No", "Petit", "petit2", "Respond", "Respond2", "Nameof", "a1", "b1", "c1", "d1", "e1",
    "a21", "a22", "X23a", "X23b", "b23", "c23", "d23", "e23", "f23",
    "a31p", "a31r", "b31p", "b31r", "c31p", "c31r", "d31p", "d31r", "e31p", "e31r", "f31p", "f31r", "g31p", "g31r",
    "a32p", "a32r", "b32p", "b32r", "c32p", "c32r", "d32p", "d32r", "e32p", "e32r", "f32p", "f32r", "g32p", "g32r",
    "h32p", "h32r", "a33p", "a33r",
    "a34p", "a34r", "b34o", "b34p", "b34r", "c34o", "c34p", "c34r", "d34o", "d34p", "d34r", "e34o", "e34p", "e34r",
    "f34p", "f34r", "a35p", "a35r",
    "a36", "b36", "c36", "a41", "a42", "a43", "a44",
    "a51", "b51", "c51", "d51", "a52", "c52", "d52", "e52", "f52", "g52", "x53", "a53", "b53", "c53", "d53", "e53",
    "a54", "b54", "c54", "d54", "e54", "a55", "b55", "c55", "d55", "e55", "f55", "a57", "b57", "c57", "d57", "e57",
    "h57", "a58", "a58o", "b58", "b58o", "c58", "d58", "a59",
    "a510c", "a510d", "a510b", "a510l", "b510c", "b510d", "b510b", "b510l", "c510c", "c510d", "c510b", "c510l",
    "d510c", "d510d", "d510b", "d510l",
    "a511c", "a511d", "a511b", "a511l", "a511m", "b511c", "b511d", "b511b", "b511l", "b511m",
    "c511c", "c511d", "c511b", "c511l", "c511m", "d511c", "d511d", "d511b", "d511l", "d511m",
    "e511c", "e511d", "e511b", "e511l", "e511m", "f511c", "f511d", "f511b", "f511l", "f511m",
    "g511c", "g511d", "g511b", "g511l", "g511m", "h511",
    "a61", "a62", "a63", "a64", "a65", "Other2", "Other3", "Other4", "Other5", "Other6",
    "*",
    "d31", "e132r", "e132p", "a45", "e36", "d36", "b35r", "b35p", "b35a", "a35a", "c35r", "c35p", "g51", "e51", "e58",
    "c58o", "b63", "Name1", "b33p", "b33r", "c33p", "c33r", "d56", "c56", "b56", "a56", "d53o", "f52o", "a66",
    "d31pCurrent", "d31rCurrent", "f32rCurrent", "f32pCurrent",
};

// Lays out the sheet and returns its controls in window order: menus, frames, other captions and
// rules, the hidden ruler, then the boxes by Tab order. The sections must be called in sheet
// order, since each starts at the y the one before left.
std::vector<CtlSpec> build() {
  Sheet s;
  menus(s);
  captionBlock(s);
  section1(s);
  section2(s);
  section3(s);
  section4(s);
  section5(s);
  section6(s);
  section7(s);
  section8(s);
  section9(s);
  section10(s);
  section11(s);

  // Frames first, so that the captions and rules they enclose stand over them.
  std::vector<CtlSpec> out;
  // Three passes over the same rows sort them by kind while keeping the sheet order within each
  // kind, so menu entries stay behind their menus and the indexes still rise.
  for (const CtlSpec& c : s.rows)
    if (c.kind == CtlKind::Menu) out.push_back(c);
  for (const CtlSpec& c : s.rows)
    if (c.kind == CtlKind::Shape) out.push_back(c);
  for (const CtlSpec& c : s.rows)
    if (c.kind != CtlKind::Menu && c.kind != CtlKind::Shape) out.push_back(c);
  // The hidden box on which the length limit measures text.
  CtlSpec ruler;
  ruler.kind = CtlKind::Picture;
  ruler.name = "Picture2";
  ruler.left = 120;
  ruler.top = 120;
  ruler.width = 2000;
  ruler.height = 300;
  ruler.visible = false;
  // The same size the boxes are given, so that text measured on this control is comparable with
  // text shown in them.
  ruler.fontSize = kFont;
  out.push_back(ruler);
  // The boxes in the order the user sees them, which is the order the Tab
  // key visits them: line by line from the top of the sheet, and on each
  // line from the left (the boxes of one line stand at one height, a check
  // box a little lower than the box beside it); the declarant panel where
  // its choices stand, beside the caption's parties.
  struct Stop {
    // Points into s.boxes, which gets no more entries from here on; the spec is copied into `out`
    // before the sheet goes out of scope.
    const CtlSpec* box;  // null: the declarant panel
    float middle, left;
  };
  std::vector<Stop> stops;
  // Only names in this list reach the window: a box that was laid out but is not listed is dropped
  // without any message.
  for (const char* name : kSheetBoxes) {
    if (std::strcmp(name, "*") == 0) {
      // The panel's middle is 1875 + 345 = 2220. That is 155 below the middle of petit2 (2065) and
      // well above that of Respond (3145), so Tab goes from petit2 to the panel and then to
      // Respond.
      stops.push_back({nullptr, kPanelTop + kPanelChoicesTop, kPanelLeft});
      continue;
    }
    auto it = s.boxes.find(name);
    if (it == s.boxes.end()) continue;  // every name has its box (checked by the tests)
    // Middles are compared and not tops, because controls on one line can differ in height and
    // top; a check box starts 60 lower than the box beside it.
    stops.push_back({&it->second, it->second.top + it->second.height / 2, it->second.left});
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.middle < b.middle; });
  // Well under the 400 between rows, so neighbouring lines never merge, and well over the 2.5 by
  // which a check box differs from its neighbour.
  constexpr float kOneLine = 150;  // middles closer than this are on one line
  // Lines are cut out of the sorted list first and ordered from the left afterwards. A single sort
  // with this tolerance in its comparison would not be a consistent order, which std::stable_sort
  // requires. Each middle is measured against the first of its line, so small differences cannot
  // add up.
  for (auto row = stops.begin(); row != stops.end();) {
    auto end = row;
    while (end != stops.end() && end->middle - row->middle < kOneLine) ++end;
    // This is what overrides the list's order within a line: kSheetBoxes has a510c before a510d,
    // but a510d stands at 240 and a510c at 2655, so Tab reaches a510d first.
    std::stable_sort(row, end, [](const Stop& a, const Stop& b) { return a.left < b.left; });
    row = end;
  }
  for (const Stop& stop : stops) {
    // One stop of the panel becomes nine controls, placed together so that its options come at
    // this point of the Tab order.
    if (stop.box) out.push_back(*stop.box);
    else declarantPanel(out);
  }
  return out;
}

// The layout is built on the first call and kept for the rest of the run, so later calls cost
// nothing and all see the same specs.
const std::vector<CtlSpec>& design() {
  static const std::vector<CtlSpec> rows = build();
  return rows;
}

}  // namespace

// The span only refers to the list kept by design(), which is never changed or freed while the
// program runs, so a caller may hold on to it.
std::span<const CtlSpec> Form12Design() { return design(); }
