// The worksheet window's controls: the court worksheet laid out line by line.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "worksheet/Form9Design.h"

#include "support/WorksheetVars.h"

namespace {

// Sheet geometry in twips at design size.
constexpr float kLeft = 120;       // line captions
constexpr float kCaptionW = 6120;  // caption column
// The caption column ends at 120 + 6120 = 6240, which leaves a gap of 120 before the column 1
// boxes. Widening kCaptionW by more than that runs captions under the boxes.
constexpr float kColF = 6360;      // column 1 boxes
constexpr float kColM = 8400;      // column 2 boxes
// Halfway between the two columns: (6360 + 8400) / 2 = 7380, so a combined box of the same width
// is centred over the pair. Move it together with kColF or kColM.
constexpr float kComb = 7380;      // boxes of the combined lines
constexpr float kAmountW = 1815;   // amount boxes of the two columns
constexpr float kBoxH = 300;
// The height of a box plus 30 twips of air before the next row.
constexpr float kRow = 330;
constexpr float kLineH = 240;      // one line of a caption
constexpr float kSheetW = 10500;
constexpr float kFont = 9.75f;

constexpr OleColor kResultBack = 0xFFFFC0;  // red 192, green 255, blue 255
constexpr OleColor kInputBack = 0xFFFFFF;
// An OleColor keeps red in the lowest byte and blue in the highest, so 0x0000FF is red, not blue.
constexpr OleColor kRed = 0x0000FF;

// Lines a caption needs in its width (an average character of the sheet's
// font is about 95 twips wide, 105 in bold).
int linesFor(const char* caption, float width, bool bold, int atLeast) {
  // A plain caption in the 6120 twip column gets about 64.4 characters per line, a bold one about
  // 58.3. A plain caption of 130 characters gives 130 / 64.4 = 2.02, rounded up to 3 lines. Word
  // breaks are not looked at, so this is an estimate.
  const float perLine = width / (bold ? 105.0f : 95.0f);
  const int need = static_cast<int>(std::ceil(static_cast<float>(std::strlen(caption)) / perLine));
  // The caller's count is a minimum: the estimate can add lines but not take any away, and an
  // empty caption, which needs 0, still gets the count asked for.
  return std::max(atLeast, need);
}

// Collects the rows of the control table while a cursor, y, moves down the sheet. The row methods
// (Line, Combined, Described, Heading, Footer) place controls at y and then advance it; Label,
// Text, Amount, Rule and Box take their place from the caller and leave y alone, so code that uses
// them directly must call Advance itself. Control names are kept as character pointers, so they
// must outlive the table, as the string literals used here do.
class Sheet {
 public:
  std::vector<CtlSpec> rows;
  // Top of the next row in twips. Because each row starts where the one before ended, inserting or
  // resizing a row moves everything below it.
  float y = 120;

  // --- Menus --------------------------------------------------------------
  void Menu(const char* name, const char* caption, const char* parent = nullptr, bool visible = true,
            bool checked = false, bool enabled = true) {
    CtlSpec s = MenuRow(name, caption, parent);
    s.visible = visible;
    s.checked = checked;
    s.enabled = enabled;
    rows.push_back(s);
  }
  // Separators share the name "Sep" and are told apart by an index counted across all menus,
  // hidden ones included. Adding one therefore renumbers those after it.
  void Separator(const char* parent, bool visible = true) {
    CtlSpec s;
    s.kind = CtlKind::Menu;
    s.name = "Sep";
    s.index = sep_++;
    s.container = parent;
    s.caption = "-";
    s.visible = visible;
    rows.push_back(s);
  }

  // --- Sheet controls -------------------------------------------------------
  // A label of the t array (index chosen in order, 1 and 24 kept for the
  // line 1b caption and the title).
  CtlSpec& Label(const char* caption, float left, float top, float width, float height, bool bold = false,
                 int alignment = 0, int index = -1) {
    // An explicit index does not move the automatic counter, so one other than 1 or 24 could
    // collide with a number NextLabel hands out.
    CtlSpec s = SheetLabelRow("t", index >= 0 ? index : NextLabel(), left, top, width, height, caption, bold);
    s.fontSize = kFont;
    s.alignment = alignment;
    rows.push_back(s);
    // The reference points into the vector and holds only until the next row is added, since
    // growth can move the rows. Callers change the row at once and then let go of it.
    return rows.back();
  }
  // Adds one text box and returns it under the same short-lived reference rule as Label. An index
  // of -1 goes with names that have a single box; boxes that share a name, such as a1f 0 and 1,
  // need distinct indexes. With `result` set the box is locked and tinted, and build later reads
  // the lock to decide which numbers it may hold.
  CtlSpec& Text(const char* name, int index, float left, float top, float width, const char* text = "",
                bool result = false) {
    CtlSpec s;
    s.kind = CtlKind::TextBox;
    s.name = name;
    s.index = index;
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = kBoxH;
    s.caption = text;
    s.fontSize = kFont;
    s.locked = result;
    s.backColor = result ? kResultBack : kInputBack;
    rows.push_back(s);
    return rows.back();
  }
  // An amount box starts out holding a bare "$" rather than an empty text, so code that asks
  // whether the box is blank has to reckon with the sign.
  void Amount(const char* name, int index, float left, float top, bool result = false) {
    Text(name, index, left, top, kAmountW, "$", result);
  }
  void Rule(float x1, float y1, float x2, float y2) {
    CtlSpec s;
    s.kind = CtlKind::Line;
    s.name = "L";
    s.index = line_++;
    s.left = x1;
    s.top = y1;
    // For a line, width and height carry the end point x2, y2, not an extent. Form9DesignHeight
    // depends on this when it takes a line's height as its bottom edge.
    s.width = x2;
    s.height = y2;
    rows.push_back(s);
  }
  void Box(const char* name, float left, float top, float width, float height) {
    CtlSpec s;
    s.kind = CtlKind::Shape;
    s.name = name;
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    rows.push_back(s);
  }

  // --- Worksheet rows -------------------------------------------------------
  // A line caption of `lines` lines with its two column boxes (or none when
  // both names are null); the row ends below the taller of caption and box.
  void Line(const char* caption, const char* f, const char* m, bool result = false, int lines = 1,
            int index = -1, int labelIndex = -1) {
    lines = linesFor(caption, kCaptionW, false, lines);
    const float h = lines * kLineH;
    Label(caption, kLeft, y, kCaptionW, h, false, 0, labelIndex);
    // Lines the box up with the last line of the caption. Two lines make h = 480, so the box
    // starts at y + 210 and ends 30 below the caption. One line makes h = 240, which would put the
    // box at y - 30, over the row above, so y is used instead.
    const float boxTop = y + h - kBoxH + 30 > y ? y + h - kBoxH + 30 : y;
    // A null name leaves out that column's box. With both null the row is just a caption, as for
    // the titles of numbered groups.
    if (f) Amount(f, index, kColF, boxTop, result);
    if (m) Amount(m, index, kColM, boxTop, result);
    // Leaves 30 twips under the box in both cases: a one-line row advances 330 past a box ending
    // at 300, a two-line row advances 540 past a box ending at 510.
    Advance(h > kBoxH ? h + 60 : kRow);
  }
  // A combined line: one box between the columns.
  void Combined(const char* caption, const char* box, int lines = 1) {
    lines = linesFor(caption, kCaptionW, false, lines);
    const float h = lines * kLineH;
    Label(caption, kLeft, y, kCaptionW, h);
    // The same vertical placing as in Line, with the box locked as a result: a combined figure
    // cannot be typed.
    Amount(box, -1, kComb, y + h - kBoxH + 30 > y ? y + h - kBoxH + 30 : y, true);
    Advance(h > kBoxH ? h + 60 : kRow);
  }
  // A row whose description is typed into a text box of the given design width.
  void Described(const char* descBox, int descIndex, float descLeft, float descWidth, const char* f, const char* m,
                 int index = -1, const char* caption = nullptr, float captionWidth = 0) {
    // The caption is lowered by 30 to sit level with the text in the box beside it. Without a
    // caption the description box begins further left and takes that room.
    if (caption) Label(caption, kLeft, y + 30, captionWidth, kLineH);
    // The description has to end before column 1: descLeft + descWidth must stay below 6360. For
    // 3720 + 2355 the end is 6075.
    Text(descBox, descIndex, descLeft, y, descWidth);
    if (f) Amount(f, index, kColF, y);
    if (m) Amount(m, index, kColM, y);
    Advance(kRow);
  }
  void Heading(const char* caption, int lines = 1) {
    lines = linesFor(caption, kCaptionW, true, lines);
    Advance(90);
    // The dividing rule has 90 twips above it and 60 below, so a one-line heading takes 90 + 60 +
    // 240 + 60 = 450 in all.
    Rule(kLeft, y, kSheetW - 120, y);
    Advance(60);
    Label(caption, kLeft, y, kCaptionW, lines * kLineH, true);
    // The column titles stand on the heading's last line, directly above the boxes they name. For
    // two lines that is y + 240.
    Label("Column 1", kColF, y + (lines - 1) * kLineH, kAmountW, kLineH, true, 2);
    Label("Column 2", kColM, y + (lines - 1) * kLineH, kAmountW, kLineH, true, 2);
    Advance(lines * kLineH + 60);
  }
  void Footer() {
    Advance(60);
    Label("    WSCSS-Worksheets-Mandatory (CSW/CSWP) 05/2016", kLeft, y, 6000, kLineH, false);
    Advance(kLineH + 60);
  }
  void Advance(float dy) { y += dy; }

 private:
  int NextLabel() {
    while (label_ == 1 || label_ == 24) ++label_;
    // Numbers run 0, 2, 3 up to 23, then 25 and on. They follow the order of the calls, so a
    // caption added early shifts the automatic index of each later one.
    return label_++;
  }
  int label_ = 0;
  int line_ = 0;
  int sep_ = 0;
};

// Each item names its parent menu, and each parent is added before its items. The separators take
// their visibility separately, so an item hidden here needs the separator next to it hidden as
// well, as with PrintWS and Order.
void menus(Sheet& s) {
  s.Menu("FileMenu", "     File");
  s.Menu("SaveWorksheet", "Save Worksheet To File", "FileMenu");
  s.Separator("FileMenu");
  s.Menu("OpenWorksheet", "Open WorkSheet From File", "FileMenu");
  s.Separator("FileMenu");
  s.Menu("Quit", "Quit", "FileMenu");

  s.Menu("PrintMenu", "     Print");
  s.Menu("PrintWS", "Print Worksheet", "PrintMenu", false);
  s.Separator("PrintMenu", false);
  s.Menu("PreviewPrintWS", "Preview, Print or Save This Worksheet", "PrintMenu");
  s.Separator("PrintMenu");
  s.Menu("PreviewSynopsis", "Preview, Print, or Save A WorkSheet Synopsis", "PrintMenu");
  s.Menu("PreviewCustodial", "Custodial/Non-Custodial Synopsis", "PreviewSynopsis");
  s.Menu("PreviewSplit", "Split Custody Synopsis (Arvey Formula)", "PreviewSynopsis");
  s.Menu("PreviewSharedSum", "Shared Custody Synopsis (Sum of Days)", "PreviewSynopsis");
  s.Menu("PreviewSharedColorado", "Shared Custody Synopsis (Sum of Days Using 1.5 Times Basic)", "PreviewSynopsis");
  s.Menu("PreviewSharedSquared", "Shared Custody Synopsis (Sum of Days Squared)", "PreviewSynopsis");
  s.Separator("PrintMenu", false);
  s.Menu("Order", "Support Order Summary Report", "PrintMenu", false);

  s.Menu("FontMenu", "      Font");
  s.Menu("ChangeFont", "Change Worksheet Font", "FontMenu");

  s.Menu("SizeMenu", "     Size");
  // The names run against the captions: ZoomIn is the command that reduces the sheet and ZoomOut
  // the one that restores full size. Go by the caption when wiring or changing them.
  s.Menu("ZoomIn", "Reduce Sheet Size", "SizeMenu");
  s.Separator("SizeMenu");
  s.Menu("ZoomOut", "Full Size", "SizeMenu");

  s.Menu("ReserveMenu", "    Self-Support Reserve Default");
  s.Menu("Subsistence", "Change Self-Support Reserve Limitation", "ReserveMenu");

  s.Menu("Extrap", "    Extrapolation Defaults");
  // The one extrapolation choice that starts checked, so a new window does not extrapolate. Curve
  // and Linear start unchecked.
  s.Menu("Dont", "Don't Extrapolate For Combined Net > $12,000", "Extrap", true, true);
  s.Separator("Extrap");
  s.Menu("Curve", " Extapolate With A Linear Regression Using Data Points Between 11K and 12K Combined Net", "Extrap");
  s.Separator("Extrap");
  s.Menu("Linear", "Extapolate With A Linear Regression Using Data Points Between 9K and 12K Combined Net", "Extrap");

  s.Menu("HelpMenu", "    Help");
  // The three flags are visible, checked and enabled, so this entry is both hidden and disabled.
  s.Menu("WSInstructions", "House Bill 1794", "HelpMenu", false, false, false);
  s.Separator("HelpMenu");
  s.Menu("WSInstruct2", "WA Child Support Schedule", "HelpMenu");

  s.Menu("OtherForms", "     Financial Declaration", nullptr, false);
  s.Menu("FinDec", "Run Financial Declaration", "OtherForms");
}

void hiddenTools(Sheet& s) {
  // Measuring surfaces: Picture1 for the width limit of the text boxes,
  // Picture2 for the reduced sheet.
  for (const char* name : {"Picture1", "Picture2"}) {
    CtlSpec p;
    p.kind = CtlKind::Picture;
    p.name = name;
    p.left = 9600;
    p.top = 120;
    p.width = 600;
    p.height = 300;
    p.fontSize = kFont;
    // Both pictures lie at the same spot on top of the title row, so they must stay hidden.
    p.visible = false;
    s.rows.push_back(p);
  }
}

void heading(Sheet& s) {
  s.Label("Washington State Child Support Schedule Worksheets", 120, s.y, kSheetW - 240, 375, true, 2, 24)
      .fontSize = 14;
  s.Advance(420);
  const float top = s.y;
  // The position of the frame's row is kept instead of a reference, because the many rows added
  // before its height is known can move the vector's storage.
  const size_t frameRow = s.rows.size();
  s.Box("Shape1", 60, top - 60, kSheetW - 120, 0);

  s.Label("County:", kLeft, s.y + 30, 900, kLineH);
  s.Text("County", -1, 1080, s.y, 3555);
  s.Label("Case Number:", 4920, s.y + 30, 1400, kLineH);
  s.Text("CaseNumber", -1, 6360, s.y, 3555);
  s.Advance(kRow + 30);
  s.Label("Father:", kLeft, s.y + 30, 900, kLineH);
  s.Text("NameFather", -1, 1080, s.y, 3915);
  s.Label("Mother:", 5040, s.y + 30, 900, kLineH);
  s.Text("NameMother", -1, 6000, s.y, 3915);
  s.Advance(kRow + 60);

  s.Label("Children and Ages:", kLeft, s.y, 2000, kLineH, true);
  s.Label("Age", 3240, s.y, 495, kLineH, true, 2);
  const float childTop = s.y + kLineH + 30;
  // Box k of ChildText and box k of Age describe the same child, so the two arrays must keep the
  // same length and order.
  for (int k = 0; k < 5; ++k) {
    s.Text("ChildText", k, 1200, childTop + k * kRow, 1935);
    CtlSpec& age = s.Text("Age", k, 3240, childTop + k * kRow, 495);
    // Two characters cap an age at 99. The reference from Text is still valid here because no row
    // is added in between.
    age.maxLength = 2;
    age.number = NumberKind::Age;
  }

  // Who proposes the worksheet, beside the children.
  float py = s.y;
  // This block keeps its own cursor, py, since it stands beside the children and must not push
  // them down. s.y stays at the top of the children until both blocks are laid.
  s.Label("Proposed by: ", 4080, py, 1400, kLineH, true);
  py += kLineH + 30;
  auto option = [&](int index, const char* caption, float left, float top, float width, bool visible = true) {
    CtlSpec o;
    o.kind = CtlKind::Option;
    o.name = "ProposedOption";
    o.index = index;
    o.left = left;
    o.top = top;
    o.width = width;
    o.height = kBoxH;
    o.caption = caption;
    o.fontSize = kFont;
    o.visible = visible;
    s.rows.push_back(o);
  };
  option(0, "Name", 4080, py, 900);
  s.Text("SText", 4, 5040, py, 5295);
  py += kRow;
  option(1, "Father", 4080, py, 1200, false);
  // Takes the same place as option 1, which is hidden. The hidden options keep their numbers, so
  // the visible ones are 0, 2 and 4; closing the gaps would change what an index means.
  option(2, "State of WA (CSWP)", 4080, py, 3000);
  py += kRow;
  option(3, "Other", 7200, py, 900, false);
  // Hidden together with option 3, the choice it belongs to. Both stand in the row that option 4
  // fills, so showing them would overlap it.
  s.Text("ProposedOther", -1, 8160, py, 1800).visible = false;
  s.Label("OR, ", 4080, py + 30, 480, kLineH);
  option(4, "Signed by the Judicial/Reviewing Officer  (CSW)", 4560, py, 4800);
  py += kRow + 60;

  // The worksheet type, fixed at Mother/Father: its frame is never shown.
  CtlSpec frame;
  frame.kind = CtlKind::Frame;
  frame.name = "RDPFrame";
  frame.left = 4080;
  frame.top = py;
  frame.width = 3600;
  frame.height = 600;
  frame.caption = "Worksheet Type";
  frame.fontSize = kFont;
  frame.visible = false;
  s.rows.push_back(frame);
  for (int i = 0; i < 2; ++i) {
    CtlSpec o;
    o.kind = CtlKind::Option;
    o.name = "TypeMF";
    o.index = i;
    // A contained control is placed relative to its frame, so the left and top here count from the
    // frame's corner: the options start at 120 and 1920 inside it.
    o.container = "RDPFrame";
    o.left = 120 + i * 1800;
    o.top = 270;
    o.width = 1680;
    o.height = kBoxH;
    o.caption = i == 0 ? "Mother/Father" : "RDP";
    o.value = i == 0 ? 1 : 0;
    o.fontSize = kFont;
    s.rows.push_back(o);
  }
  // The next row is worked out from the five children, not from py. With the children starting at
  // 1560, y becomes 1560 + 5 * 330 + 90 = 3300, which also clears the hidden type frame ending at
  // 3210.
  s.y = childTop + 5 * kRow + 90;
  // The outer frame was added with height 0 and gets its real one here. It starts 60 above `top`,
  // so with top = 540 and y = 3300 it is 2760 high and runs from 480 to 3240, ending 60 short of
  // the next row.
  s.rows[frameRow].height = s.y - top;
}

void partI(Sheet& s) {
  s.Heading("Part I: Income (see Instructions, page 6)");
  s.Line("1. Gross Monthly Income", nullptr, nullptr);
  // With its leading blanks this caption has 65 characters, just over the 64.4 estimated per line,
  // so linesFor gives it two lines although one is asked for. The 0 is the index of the box: both
  // wage rows use a1f and a1m, told apart by 0 and 1.
  s.Line("   a. Wages and Salaries (subject to federal income tax and FICA)", "a1f", "a1m", false, 1, 0);
  s.Line("       Wages and Salaries (subject only to FICA)", "a1f", "a1m", false, 1, 1);
  // The -1 goes to the amount boxes and the 1 to the caption, giving it the label index that
  // NextLabel skips.
  s.Line("   b. Interest and Dividend Income ", "b1f", "b1m", false, 1, -1, 1);
  s.Line("   c. Business Income", "c1f", "c1m");
  s.Line("   d. Maintenance Received: Prior Marriages", "d1fPM", "d1mPM");
  s.Line("       Maintenance Received: Current Marriage", "d1fCM", "d1mCM");
  s.Line("   e. Other Income: Passive Income, Royalties, Rents", "e1fPT", "e1mPT");
  s.Line("       Other Income: Long-Term Capital Gains", "e1fLT", "e1mLT");
  s.Line("       Other Income: Qualified Retirement Plans, Pensions", "e1fRet", "e1mRet");
  s.Line("       Other Income: Income Not Subject To Tax", "e1fTF", "e1mTF");
  s.Line("       Other Income: Social Security Benefits", "e1fSS", "e1mSS");
  s.Line("   f. Imputed Income", "g1f", "g1m");
  s.Line("   g. Total Gross Monthly Income (add lines 1a through 1f)", "f1f", "f1m", true);
  s.Rule(kLeft, s.y + 30, kSheetW - 120, s.y + 30);
  s.Advance(90);
  s.Line("2. Monthly Deductions from Gross Income", nullptr, nullptr);
  s.Line("   a. Income Taxes (Federal and State)", "a2f", "a2m");
  s.Line("   b. FICA (Soc. Sec. + Medicare)/ Self-Employment Taxes", "b2f", "b2m");
  s.Line("   c. State Industrial Insurance Deductions", "c2f", "c2m");
  s.Line("   d. Mandatory Union/Professional Dues", "d2f", "d2m");
  s.Line("   e. Mandatory Pension Plan Payments", "e2f", "e2m");
  s.Line("   f. Voluntary Retirement Contributions", "i2f", "i2m");
  s.Line("   g. Maintenance Paid: Prior Marriages", "f2fPM", "f2mPM");
  s.Line("       Maintenance Paid: Current Marriage", "f2fCM", "f2mCM");
  s.Line("   h. Normal Business Expenses", "g2f", "g2m");
  s.Line("   i. Total Deductions From Gross Income (add lines 2a through 2h)", "h2f", "h2m", true);
  s.Rule(kLeft, s.y + 30, kSheetW - 120, s.y + 30);
  s.Advance(90);
  s.Line("3. Monthly Net Income (line 1g minus 2i)", "a3f", "a3m", true);
  s.Combined("4. Combined Monthly Net Income (add the parents' monthly net incomes from line 3)", "a4", 2);
  s.Combined("5. Basic Child Support Obligation (enter total amount from the Economic Table)", "a5", 2);

  // The family and the basic support per child.
  s.Label("Number of children:", 600, s.y + 30, 1800, kLineH);
  s.Text("NewNumKids", -1, 2400, s.y, 450, "", true);
  s.Label("X", 2940, s.y + 30, 240, kLineH, false, 2);
  // Five boxes are stacked in one place and index 0 alone starts visible. Whatever shows another
  // has to hide the one on top, or they cover each other.
  for (int k = 0; k < 5; ++k) s.Text("CSupport", k, 3240, s.y, 1500, "", true).visible = k == 0;
  s.Label("per child", 4800, s.y + 30, 1000, kLineH);
  s.Text("ExText", -1, kComb, s.y, kAmountW, "*Extrapolated*", true).visible = false;
  s.Advance(kRow + 30);

  // A hidden note built by hand, because its label has its own name and sits inside the frame. The
  // label is not marked hidden itself; its visibility rests on the frame's.
  CtlSpec frame;
  frame.kind = CtlKind::Frame;
  frame.name = "Frame2";
  frame.left = 600;
  frame.top = s.y;
  frame.width = 9600;
  frame.height = 900;
  frame.fontSize = kFont;
  frame.visible = false;
  s.rows.push_back(frame);
  CtlSpec note;
  note.kind = CtlKind::Label;
  note.name = "Label2009";
  note.container = "Frame2";
  note.left = 120;
  note.top = 150;
  note.width = 9360;
  note.height = 720;
  note.caption =
      "Calculation Using The 2009 Economic Tables. Shown Here Is The Combined Basic Support For All Children Which "
      "Will Be Different Than If Using The Current 2019 Tables. This Calculation Is For Informational Purposes "
      "Only.";
  note.fontSize = kFont;
  note.bold = true;
  note.foreColor = kRed;
  s.rows.push_back(note);
  // Room for the 900 twip frame plus 30 is set aside even while it is hidden, so showing it moves
  // no row below.
  s.Advance(930);

  s.Line("6. Proportional Share of Income (each parent's net income from line 3 divided by line 4)", "a6f", "a6m",
         true, 2);
}

// Lays out the printed Parts II and III. The function names fall behind the printed numbers from
// here on: partIII makes Part IV, partIV makes Parts V to VIII, and partVIII makes Part IX.
void partII(Sheet& s) {
  s.Heading("Part II: Basic Child Support Obligation (without consideration of low income limitations)", 2);
  s.Line("7. Each Parent's Basic Child Support Obligation without consideration of low income limitations "
         "(Multiply each number on line 6 by line 5)",
         "a7f", "a7m", true, 3);
  s.Heading("Part III: Basic Child Support Obligation (with consideration of low income limitations)", 2);
  s.Label("Self-Support Reserve: (125% of the Federal Poverty Guideline for a one-person family)", kLeft, s.y,
          kCaptionW, 2 * kLineH);
  // Starts as a locked result box and then gets red text on the white of an entry box, so it looks
  // like an entry but cannot be typed in. Its bottom, y + 180 + 300, meets the end of the two-line
  // caption at y + 480.
  CtlSpec& reserve = s.Text("NeedLimit", -1, kColF, s.y + kLineH - 60, 1455, "$", true);
  reserve.foreColor = kRed;
  reserve.backColor = kInputBack;
  s.Advance(2 * kLineH + 90);
  s.Line("8. Calculating low income limitations: Complete only those that apply:", nullptr, nullptr);
  s.Line("   a. Is Combined Net Income Less Than $1,000? If yes, for each parent enter the presumptive $50 per "
         "child.",
         "a8NEWf", "a8NEWm", true, 2);
  s.Line("   b. Is Monthly Net Income Less Than Self-Support Reserve? If yes, for that parent enter the "
         "presumptive $50 per child.",
         "b8NEWf", "b8NEWm", true, 2);
  s.Line("   c. Is Monthly Net Income equal to or more than Self-Support Reserve? If yes, for each parent subtract "
         "the self-support reserve from line 3. If that amount is less than line 7, enter that amount or the "
         "presumptive $50 per child, whichever is greater.",
         "c8NEWf", "c8NEWm", true, 4);
  s.Line("9. Each parent's basic child support obligation after calculating applicable limitations. For each "
         "parent, enter the lowest amount from line 7, 8a - 8c, but not less than the presumptive $50 per child.",
         "a9NEWf", "a9NEWm", true, 3);
}

void partIII(Sheet& s) {
  s.Heading("Part IV: Health Care, Day Care, and Special Child Rearing Expenses");
  s.Line("10. Health Care Expenses", nullptr, nullptr);
  s.Line("   a. Monthly Health Insurance Premiums Paid for Child(ren)", "a8f", "a8m");
  s.Line("   b. Uninsured Monthly Health Care Expenses Paid for Child(ren)", "b8f", "b8m");
  s.Line("   c. Total Monthly Health Care Expenses (line 10a plus line 10b)", "c8f", "c8m", true);
  s.Combined("   d. Combined Monthly Health Care Expenses (add both parents' totals from line 10c)", "d8", 2);
  s.Line("11. Day Care and Special Expenses", nullptr, nullptr);
  s.Line("   a. Day Care Expenses", "a9f", "a9m");
  s.Line("   b. Education Expenses", "b9f", "b9m");
  s.Line("   c. Long Distance Transportation Expenses", "c9f", "c9m");
  s.Described("SText", 1, 3720, 2355, "d9f", "d9m", -1, "   d. Other Special Expenses (describe)", 3600);
  s.Described("SText", 2, 720, 5440, "e9f", "e9m");
  s.Described("SText", 3, 720, 5440, "f9f", "f9m");
  s.Line("   e. Total Day Care and Special Expenses (Add lines 11a through 11d)", "g9f", "g9m", true);
  s.Combined("12. Combined Day Care and Special Expenses (add both parents' totals from line 11e)", "a10", 2);
  s.Combined("13. Total Health Care, Day Care, and Special Expenses (line 10d plus line 12)", "a11", 2);
  s.Line("14. Each Parent's Obligation for Health Care, Day Care, and Special Expenses (multiply each number on "
         "line 6 by line 13)",
         "a12f", "a12m", true, 2);
  s.Footer();
}

void partIV(Sheet& s) {
  s.Heading("Part V: Gross Child Support Obligation");
  s.Line("15. Gross Child Support Obligation (line 9 plus line 14)", "a13f", "a13m", true);
  s.Heading("Part VI: Child Support Credits (provide an explanation on line 26)");
  s.Line("16. Child Support Credits", nullptr, nullptr);
  s.Line("   a. Health Care Expenses Credit", "a14f", "a14m", true);
  s.Line("   b. Day Care and Special Expenses Credit", "b14f", "b14m", true);
  // Unlike credits 16a and 16b, which are locked results, this one is typed. Its description goes
  // into the three boxes below, which have separate names and are not an array.
  s.Line("   c. Other Ordinary Expenses Credit (describe)", "c14f", "c14m");
  s.Text("OEText", -1, 840, s.y, 5385);
  s.Advance(kRow);
  s.Text("OE1Text", -1, 840, s.y, 5385);
  s.Advance(kRow);
  s.Text("OE2Text", -1, 840, s.y, 5385);
  s.Advance(kRow);
  s.Line("   d. Total Support Credits (add lines 16a through 16c)", "d14f", "d14m", true);
  s.Heading("Part VII: Standard Calculation/Presumptive Transfer Payment (round to nearest dollar)");
  s.Line("17. Standard Calculation (line 15 minus line 16d or $50 per child whichever is greater)", "a17NEWf",
         "a17NEWm", true, 2);
  // The box reaches under the first column so that each caption beside the
  // button shows on its one line.
  s.Box("Shape2", 360, s.y - 30, 6480, 720);
  CtlSpec b;
  b.kind = CtlKind::Button;
  b.name = "ButtonPlus1";
  b.left = 480;
  b.top = s.y + 60;
  b.width = 1800;
  b.height = 420;
  b.caption = "Apply $50/Child";
  b.fontSize = kFont;
  b.bold = true;
  b.tag = "1000";
  s.rows.push_back(b);
  s.Label("Click Button To Apply $50 Per Child Where Credits", 2340, s.y + 30, 4440, kLineH);
  s.Label("Reduce Transfer Below $50/Child Presumption", 2340, s.y + 30 + kLineH, 4440, kLineH);
  // Clears the frame, which starts at y - 30 and ends at y + 690, with 90 twips to spare before
  // the next heading.
  s.Advance(780);
  s.Heading("Part VIII: Additional Informational Calculations");
  s.Line("18. 45% of each parent's net income from line 3 (.45 x amount from line 3 for each parent)", "a18NEWf",
         "a18NEWm", true, 2);
  s.Line("19. 25% of each parent's basic support obligation from line 9 (.25 x amount from line 9 for each "
         "parent)",
         "a19NEWf", "a19NEWm", true, 2);
  s.Footer();
}

void partVIII(Sheet& s) {
  s.Heading("Part IX: Additional Factors for Consideration");
  s.Line("20. Household Assets (List the estimated present value of all major household assets.)", nullptr,
         nullptr, false, 2);
  s.Line("   a. Real Estate", "a16f", "a16m");
  s.Line("   b. Investments", "b16f", "b16m");
  s.Line("   c. Vehicles and Boats", "c16f", "c16m");
  s.Line("   d. Bank Accounts and Cash", "e16f", "e16m");
  s.Line("   e. Retirement Accounts", "g16f", "g16m");
  s.Described("OText", 1, 3000, 3135, "h16f", "h16m", -1, "   f. Other: (describe)", 2760);
  s.Described("OText", 2, 840, 5385, "i16f", "i16m");
  s.Described("OText", 3, 840, 5385, "j16f", "j16m");
  s.Described("OText", 4, 840, 5385, "k16f", "k16m");
  // Two pairs of boxes the sheet no longer uses.
  s.Text("d16f", -1, kColF, s.y, kAmountW, "No Longer Used").visible = false;
  s.Text("d16m", -1, kColM, s.y, kAmountW, "No Longer Used").visible = false;
  s.Text("f16f", -1, kColF, s.y, kAmountW, "No longer used").visible = false;
  s.Text("f16m", -1, kColM, s.y, kAmountW, "No longer used").visible = false;

  s.Line("21. List Household Debt (List liens against household assets, extraordinary debt.)", nullptr, nullptr,
         false, 2);
  const char* debtF[] = {"a17f", "b17f", "c17f", "d17f", "e17f"};
  const char* debtM[] = {"a17m", "b17m", "c17m", "d17m", "e17m"};
  // The DText descriptions count from 1 to 5, one above the position in the two name arrays.
  for (int i = 0; i < 5; ++i) s.Described("DText", i + 1, 720, 5445, debtF[i], debtM[i]);

  s.Line("22. Other Household Income", nullptr, nullptr);
  s.Line("   a. Income Of Current Spouse or Domestic Partner (if not the other parent of this action)", nullptr,
         nullptr, false, 2);
  s.Described("NText", 1, 1560, 4605, "a18f", "a18m", -1, "Name", 1320);
  s.Described("NText", 2, 1560, 4605, "a18f2", "a18m2", -1, "Name", 1320);
  s.Line("   b. Income Of Other Adults In Household", nullptr, nullptr);
  s.Described("NText", 3, 1560, 4605, "b18f", "b18m", -1, "Name", 1320);
  s.Described("NText", 4, 1560, 4605, "b18f2", "b18m2", -1, "Name", 1320);
  s.Line("   c. Gross income from overtime or from second jobs the party is asking the court to exclude per "
         "Instructions, page 24",
         nullptr, nullptr, false, 2);
  s.Described("NText", 0, 1560, 4605, "c18f", "c18m", 1, "Name", 1320);
  s.Line("   d. Income Of Child(ren) (if considered extraordinary)", nullptr, nullptr);
  s.Described("NText", 5, 1560, 4605, "c18f", "c18m", 0, "Name", 1320);
  s.Described("NText", 6, 1560, 4605, "c18f2", "c18m2", -1, "Name", 1320);
  s.Line("   e. Income From Child Support", nullptr, nullptr);
  s.Described("NText", 7, 1560, 4605, "d18f", "d18m", -1, "Name", 1320);
  s.Described("NText", 8, 1560, 4605, "d18f2", "d18m2", -1, "Name", 1320);
  s.Line("   f. Income From Assistance Programs", nullptr, nullptr);
  s.Described("NText", 9, 1740, 4425, "e18f", "e18m", -1, "Program", 1500);
  s.Described("NText", 10, 1740, 4425, "e18f2", "e18m2", -1, "Program", 1500);
  s.Line("   g. Other Income (describe)", nullptr, nullptr);
  s.Described("NText", 11, 600, 5535, "f18f", "f18m");
  s.Described("NText", 12, 600, 5535, "f18f2", "f18m2");
  s.Line("23. Non-Recurring Income (describe)", nullptr, nullptr);
  s.Described("NText", 13, 600, 5535, "a19f", "a19m");
  s.Described("NText", 14, 600, 5535, "a19f2", "a19m2");
  s.Footer();

  s.Line("24. Child Support Owed, Monthly, for Biological or Legal Child(ren)", nullptr, nullptr);
  const char* owedF[] = {"a20f", "a20f2", "a20f3", "a20f4"};
  const char* owedM[] = {"a20m", "a20m2", "a20m3", "a20m4"};
  for (int i = 0; i < 4; ++i) {
    s.Label("Name/age:", kLeft, s.y + 30, 1020, kLineH);
    s.Text("NAText", i, 1140, s.y, 3555);
    s.Label("Paid", 4740, s.y + 30, 420, kLineH);
    // Yes is made before No. Row i has its Yes at index 8 + i and its No at 12 + i, so the third
    // row (i = 2) has 10 and 14. No index below 8 is on this sheet. They are check boxes, not an
    // option pair, so nothing in this layout keeps both from being ticked.
    for (int yes = 1; yes >= 0; --yes) {
      CtlSpec c;
      c.kind = CtlKind::Check;
      c.name = "DeviationCheck";
      c.index = yes ? 8 + i : 12 + i;
      c.left = yes ? 5160 : 5760;
      c.top = s.y;
      c.width = yes ? 600 : 540;
      c.height = kBoxH;
      c.caption = yes ? "Yes" : "No";
      c.fontSize = kFont;
      s.rows.push_back(c);
    }
    s.Amount(owedF[i], -1, kColF, s.y);
    s.Amount(owedM[i], -1, kColM, s.y);
    s.Advance(kRow);
  }

  s.Line("25. Other Child(ren) Living In Each Household (First name(s) and age(s))", nullptr, nullptr, false, 2);
  const char* otherF[] = {"a21f", "b21f", "c21f", "d21f", "e21f"};
  const char* otherM[] = {"a21m", "b21m", "c21m", "d21m", "e21m"};
  for (int i = 0; i < 5; ++i) {
    // Made with Text and not Amount, since these hold names and ages: they start empty, without
    // the "$".
    s.Text(otherF[i], -1, kColF, s.y, 1575);
    s.Text(otherM[i], -1, kColM, s.y, 1575);
    s.Advance(kRow);
  }

  s.Advance(60);
  // This caption may run past the left edge of column 1, because its row has no amount boxes.
  s.Label("26. Other Factors For Consideration (attach additional pages as necessary)", kLeft, s.y, kCaptionW + 600,
          kLineH);
  s.Advance(kLineH);
  s.Label("(use right mouse button to edit text)", 480, s.y, 4000, kLineH);
  s.Advance(kLineH + 30);
  s.Box("Shape3", 180, s.y - 60, 9720, 2640);
  CtlSpec of;
  of.kind = CtlKind::TextBox;
  // Built by hand because Text makes boxes of one fixed height, while this one is 2520 high and
  // takes several lines. Shape3 surrounds it with 60 twips above, below and at the left.
  of.name = "OFText";
  of.left = 240;
  of.top = s.y;
  of.width = 9300;
  of.height = 2520;
  of.caption = "";
  of.fontSize = kFont;
  of.multiLine = true;
  of.backColor = kInputBack;
  s.rows.push_back(of);
  s.Advance(2640);
  s.Footer();
}

std::vector<CtlSpec> build() {
  // The calls run in sheet order, and that order fixes both the positions and the automatic label,
  // line and separator indexes. The pass over the text boxes comes last because it needs every row
  // in place with its lock already set.
  Sheet s;
  menus(s);
  hiddenTools(s);
  heading(s);
  partI(s);
  partII(s);
  partIII(s);
  partIV(s);
  partVIII(s);
  // Every box the calculation reads as a number takes what its line can
  // hold. A negative is an amount only on a line that can be negative: a
  // business, rental or capital loss (lines 1b, 1c and 1e's passive income
  // and long-term gains, which the income windows' signed items fill), the
  // current marriage's maintenance (an earlier edition wrote it negative
  // when the claimant pays, and a negative typed there plainly means the
  // other way: the calculation puts either on the line the court reads,
  // `PutCurrentMaintenanceAsCourtReads`), line 2a (income taxes, negative
  // when refundable credits pass the tax) and the program's own figures
  // (the locked lines).
  // Wages, pensions, benefits, deductions, expenses, assets and debts are
  // never below zero: a negative there is a slip, named.
  static const char* const kSigned[] = {"b1f",   "b1m",   "c1f",   "c1m",   "d1fCM", "d1mCM", "e1fPT",
                                        "e1mPT", "e1fLT", "e1mLT", "a2f",   "a2m",   "f2fCM", "f2mCM"};
  auto signedLine = [](const char* name) {
    // Compares the characters, not the pointers, since equal literals in different places need not
    // share an address.
    return std::any_of(std::begin(kSigned), std::end(kSigned),
                       [name](const char* d) { return std::strcmp(d, name) == 0; });
  };
  for (CtlSpec& row : s.rows) {
    // Text boxes that match no field, or whose field has the rule None, keep the number kind they
    // already have. A match needs both name and index, so each box of an array is looked up by
    // itself. A locked box takes a signed amount whatever its name; an unlocked one does so when
    // its name is in kSigned.
    if (row.kind != CtlKind::TextBox) continue;
    for (const WorksheetFieldInfo& f : WorksheetFields())
      if (f.rule != WSReadRule::None && f.index == row.index && std::strcmp(f.name, row.name) == 0)
        row.number = row.locked || signedLine(row.name) ? NumberKind::SignedAmount : NumberKind::Amount;
  }
  return s.rows;
}

const std::vector<CtlSpec>& design() {
  // Built once, at the first call, and kept for the rest of the run, so the span from Form9Design
  // stays valid and the height is measured on the same rows.
  static const std::vector<CtlSpec> rows = build();
  return rows;
}

}  // namespace

std::span<const CtlSpec> Form9Design() { return design(); }

// Finds the lowest edge of the sheet. Menus have no place on it, and contained controls are
// skipped because their top counts from their frame. Hidden controls are included, so room kept
// for them counts too.
float Form9DesignHeight() {
  float bottom = 0;
  for (const CtlSpec& s : design())
    if (s.kind != CtlKind::Menu && !s.container) bottom = std::max(bottom, s.kind == CtlKind::Line ? s.height : s.top + s.height);
  // A margin of 240 twips stays below the lowest control.
  return bottom + 240;
}

// A fixed width, not measured from the rows: a control placed beyond 10500 would not widen the
// sheet. The column 2 amounts end at 8400 + 1815 = 10215.
float Form9DesignWidth() { return kSheetW; }
