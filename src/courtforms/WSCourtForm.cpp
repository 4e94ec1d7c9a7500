// The worksheets court form: set-up, page dispatch, the shared drawing rules,
// and pages 1 (income) and 2 (basic obligation, expenses, gross obligation).
#include "courtforms/WSCourtForm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "courtforms/WSPageDraw.h"
#include "printing/TextAttachment.h"

using namespace wsform;

int OFLineIndex = 0;
QString OFLineBuffer;
// Has no value until page 4 has been drawn. It then holds the index of the last line in the page 4
// box, not the number of lines.
std::optional<int> OFLinesPerPage;
std::optional<int> OFSignaturePageLines;

// ---------------------------------------------------------------------------
// The snapshot of the worksheet window

QString WSFormSource::Key(const QString& name, int index) {
  // A negative index stands for a box that is not part of an array: ("County", -1) gives "County",
  // while ("SText", 4) gives "SText(4)". The snapshot's texts and values must be stored under
  // exactly these keys to be found.
  return index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// A box absent from the snapshot reads as an empty string, which is not the same as "$":
// `Pen::tested` and `Pen::sum` treat only "$" as a box left blank, so an absent box still prints
// its field's value.
QString WSFormSource::T(const char* name, int index) const {
  const auto it = texts.find(Key(QLatin1String(name), index));
  return it == texts.end() ? QString() : it->second;
}

// An absent control reads as 0, so an option button that was not captured counts as not chosen.
int WSFormSource::V(const char* name, int index) const {
  const auto it = values.find(Key(QLatin1String(name), index));
  return it == values.end() ? 0 : it->second;
}

bool WSFormSource::Checked(const char* name) const {
  const auto it = menus.find(QLatin1String(name));
  return it != menus.end() && it->second;
}

// The two ends are not treated alike: 10 and above drops to 9.75, but anything under 8 goes up to
// 9, not to 8. So 12 becomes 9.75, 7 becomes 9, and 8.25 stays as it is.
double ClampWSPrintSize(double size) {
  if (size >= 10) size = 9.75;
  if (size < 8) size = 9;
  return size;
}

WSFormRun::WSFormRun(WSFormSource& s, WorksheetVars& v, const QString& font, double size)
    : src(s), vars(v), fontName(font), fontSize(size),
      footers(QString::fromLatin1(kFooter) + QStringLiteral("Page %1 of %2")) {
  // The control array is read at index 1, so the key looked up is "TypeMF(1)".
  rdp = src.V("TypeMF", 1) != 0;
  CanvasFont f;
  f.name = fontName;
  f.size = fontSize;
  ofLines = WrapBoxLines(src.otherFactors, f, kOFTextWrapWidth);
}

// An index outside the text gives an empty line rather than failing, so the page 4 loop can run to
// the full capacity of the box even when the text is shorter.
QString WSFormRun::OFLine(int index) const {
  return index >= 0 && index < ofLines.size() ? ofLines[index] : QString();
}

// ---------------------------------------------------------------------------
// Line breaking of the line 26 box

QStringList WrapBoxLines(const QString& text, const CanvasFont& font, double width) {
  QStringList out;
  QString all = text;
  // The pair must be replaced before the lone carriage return; the other way round, each "\r\n"
  // would become two line feeds and add an empty line.
  all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const print::TextMeasure measure(font);
  qsizetype hint = 0;  // the last broken line's length: the next one is much the same
  for (QString para : all.split(QLatin1Char('\n'))) {
    // A tab becomes a single blank, so it is measured as one and a line can break at it.
    para.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // An empty paragraph never enters the loop below, so it is added here to keep the user's blank
    // lines and the line count that goes with them.
    if (para.isEmpty()) {
      out.push_back(para);
      continue;
    }
    // Lines are taken off the front of the paragraph by position; only the
    // head near each line's end is measured.
    qsizetype pos = 0;
    while (pos < para.size()) {
      const QStringView rest = QStringView(para).mid(pos);
      // `head` is how many characters from the front of the rest fit the width. If that is all of
      // them, the paragraph's last line has been found.
      const qsizetype head = measure.FittingHead(rest, width, hint);
      if (head == rest.size()) {
        out.push_back(rest.toString());
        break;
      }
      // At least one character is taken even when none fits. Without this `pos` would not advance
      // and the loop would never end for a width narrower than a character.
      const qsizetype fit = std::max<qsizetype>(head, 1);
      if (head > 0) hint = head;
      // Break after the last blank of the head (blanks at the break stay on
      // the line, as a box shows them); a word wider than the box breaks at
      // the edge.
      qsizetype cut = fit;
      // The search looks one character past the head, so a blank standing just after a word that
      // exactly fits still counts as the break. For "aaaa bbbb" with a head of 4, the first 5
      // characters are searched, the blank is found at 4, and the line is "aaaa ". Searching only
      // 4 would find no blank and start the next line with it.
      const qsizetype blank = rest.left(fit + 1).lastIndexOf(QLatin1Char(' '));
      if (blank >= 0) {
        // The cut goes after the blank and then past any blanks that follow, so the next line
        // starts with a word. Those trailing blanks may reach beyond the width.
        cut = blank + 1;
        while (cut < rest.size() && rest[cut] == QLatin1Char(' ')) ++cut;
      }
      out.push_back(rest.left(cut).toString());
      pos += cut;
    }
  }
  if (out.isEmpty()) out.push_back(QString());
  return out;
}

// ---------------------------------------------------------------------------
// Shared drawing rules

namespace wsform {

// Returns the field's present value by name, or an empty field when the worksheet has no such
// name. It leaves the variables as they are, unlike `tested`.
WSField Pen::field(const char* box, int index) {
  WSField* f = run.vars.Field(QLatin1String(box), index);
  return f ? *f : WSField{};
}

WSField Pen::tested(const char* box, int index) {
  WSField* f = run.vars.Field(QLatin1String(box), index);
  if (!f) return {};
  if (run.src.T(box, index) == QLatin1String("$")) *f = std::nullopt;
  return *f;
}

// Adds the boxes that make up one line of the form, leaving out those that show only "$". If all
// of them do, the result is empty and the cell prints nothing; if one box shows "$ 0" and the rest
// "$", the result is 0 and "$ 0" is printed. The variables are not changed.
WSField Pen::sum(std::initializer_list<BoxName> boxes) {
  double total = 0;
  bool any = false;
  for (const BoxName& b : boxes) {
    if (run.src.T(b.name, b.index) == QLatin1String("$")) continue;
    any = true;
    total += field(b.name, b.index).value_or(0);
  }
  return any ? WSField{total} : WSField{};
}

// An empty field gives an empty string. A small negative amount such as -0.3 rounds to "$ 0" and
// would lose its sign, so when a box is named and its own text starts with a minus, "-$ 0" is
// returned to match the window. Callers that pass no box, as the summed lines do, skip that check.
QString Pen::money(const WSField& v, const char* box, int index) const {
  if (!v) return {};
  const QString shown = Format(v, QStringLiteral("$ ###,##0"));
  if (box && shown == QLatin1String("$ 0") && run.src.T(box, index).trimmed().startsWith(QLatin1Char('-')))
    return QStringLiteral("-$ 0");
  return shown;
}

// An empty field returns before anything is moved, so the current position stays where the label
// left it. The amount is then fitted between the edges of the cell that `x` belongs to.
void Pen::amount(double x, const WSField& v, const char* box, int index) {
  if (!v) return;
  // The cell a column's amounts stand in: the first column ends at the
  // second's rule, the combined amounts at the second column's shading.
  double right = kRightEdge;
  // Combined amounts are recognised by equality with kMidColX, so callers must pass that constant
  // itself. Another x left of the second column's rule is taken as column 1, and anything from
  // that rule on as column 2, which ends at the right edge.
  if (x < kCol2X - 227) right = x == kMidColX ? kCol2X + 623 : kCol2X - 227;
  vs.CurrentX = x;
  // The left edges match what the pages draw: kCol1X + 510 is where the shading beside a combined
  // amount ends, and the two -227 positions are the column rules. If the shading or the rules
  // move, these numbers have to move with them.
  const double left = x == kMidColX ? kCol1X + 510 : (x < kCol2X - 227 ? kCol1X - 227 : kCol2X - 227);
  vs.PrintAmountFitted(money(v, box, index), left + kCellPad, right - kCellPad);
}

// Jumps to the fixed footer height whatever the rows above reached, so the pages save the heights
// they need before calling it. The total printed here is the run's page count at this moment;
// PrintWSCSSWorksheets has the recorded footers counted again once the real number is known.
void Pen::footer(int page, bool emptyParagraph) {
  vs.CurrentY = kFooterY;
  if (emptyParagraph) row();
  italic(true);
  at(kSubLabelX);
  run.footers.Print(vs, page, run.pageCount);
  italic(false);
}

// ---------------------------------------------------------------------------
// Page 1

double Page1(Pen& p) {
  // Rows are drawn from top to bottom, and the heights where cells begin and end are saved along
  // the way. The shading and the vertical rules come last, since their lengths are known only
  // then. The returned height of the table's bottom is what FittedPage1 measures its trials by.
  VSPrinter& vs = p.vs;
  const WSFormSource& src = p.run.src;
  // Title.
  vs.FontBold = true;
  // Size and weight are set before the title is measured; the centring below would be off if
  // TextWidth were taken in the body font.
  vs.FontSize = 16;
  vs.CurrentY = 4320;
  const QString title = QStringLiteral("Washington State Child Support Schedule Worksheets");
  vs.CurrentX = (print::kPageWidth - vs.TextWidth(title)) / 2;
  p.para(title);
  p.at(kLabelX);
  p.down(0.25);
  vs.FontSize = p.body;
  p.italic(false);
  p.bold(false);
  // These margins hold only for the proposer and signing rows; both are set back to 400 before the
  // county row.
  vs.MarginLeft = 1553;
  vs.MarginRight = 1400;

  // Who proposes the worksheets.
  const double stateChoiceWidth = vs.TextWidth(QStringLiteral("[X] State of WA (CSWP)  "));
  const QString spaces70(70, QLatin1Char(' '));
  p.at(kLabelX);
  p.text(QStringLiteral("[ ] Proposed by"));
  p.text(QStringLiteral("  "));
  // Button 0 is tested before button 2, so it wins if both are set, and with neither set all the
  // boxes print empty. Button 4, the judicial signature, is read separately on the next row.
  if (src.V("ProposedOption", 0) != 0) {
    p.text(QStringLiteral("[X] "));
    p.underline(true);
    const QString name = src.T("SText", 4);
    // With no name typed, 70 underlined blanks leave a line to write on. A typed name is fitted to
    // end before the "State of WA" choice, whose width was measured beforehand in the body font.
    if (name.isEmpty()) p.text(spaces70);
    else p.fit(name, kRightEdge - stateChoiceWidth);
    p.underline(false);
    p.text(QStringLiteral("  "));
    p.textAt(kRightEdge - stateChoiceWidth, QStringLiteral("[ ] State of WA (CSWP)"));
  } else if (src.V("ProposedOption", 2) != 0) {
    p.text(QStringLiteral("[ ] (name)"));
    p.underline(true);
    p.text(QString(69, QLatin1Char(' ')));
    p.underline(false);
    p.text(QStringLiteral("  "));
    p.textAt(kRightEdge - stateChoiceWidth, QStringLiteral("[X] State of WA (CSWP)"));
  } else {
    p.text(QStringLiteral("[ ] (name)"));
    p.underline(true);
    p.text(spaces70);
    p.underline(false);
    p.text(QStringLiteral("  "));
    p.textAt(kRightEdge - stateChoiceWidth, QStringLiteral("[ ] State of WA (CSWP)"));
    p.text(QStringLiteral("  "));
  }

  // Signing row.
  p.row();
  p.at(kLabelX);
  p.text(QStringLiteral("Or, "));
  p.text(Pen::check(src.V("ProposedOption", 4) != 0 ? 1 : 0));
  p.text(QStringLiteral("Signed by the Judicial/Reviewing Officer. (CSW)"));
  vs.MarginLeft = 400;
  vs.MarginRight = 400;
  p.para(QStringLiteral(" "));

  // County and case number.
  vs.FontSize = 10;
  p.bold(true);
  p.pen(kThinPen);
  p.down(0.25);
  p.textAt(kLabelX, QStringLiteral("County  "));
  // The place where the label ends is kept so that the line drawn beneath the row starts under the
  // value and not under the label. caseNoX serves the case number in the same way.
  const double countyX = vs.CurrentX;
  p.bold(false);
  vs.FontSize = p.body;
  p.fit(src.T("County"), kLeftEdge + 5000);
  p.bold(true);
  vs.FontSize = 10;
  p.textAt(kLeftEdge + 5000, QStringLiteral("Case No.  "));
  const double caseNoX = vs.CurrentX;
  p.bold(false);
  vs.FontSize = p.body;
  p.fit(src.T("CaseNumber"), kRightEdge);
  p.row();
  p.bold(true);
  // Drawn after row() has moved down, so the lines run beneath the text just printed.
  vs.DrawLine(countyX, vs.CurrentY, 6000, vs.CurrentY);
  vs.DrawLine(caseNoX, vs.CurrentY, kRightEdge, vs.CurrentY);
  p.down(0.25);

  // Children and their ages.
  p.textAt(kLabelX, QStringLiteral("Child/ren and Age/s: "));
  const double childrenX = vs.CurrentX;
  p.bold(false);
  // Each child has a cell up to the next child's, three on the first line and
  // two on the second. Names too long for their cells share the lines by
  // need and continue on a further line, so no name is cut, unless the lines
  // would push the table past the footer: then each name is fitted to its
  // own cell, one it cannot hold showing whole words of it before its
  // pointer to the attachment and its age named after the pointer.
  std::vector<print::SharedText> kids;
  const double cellStarts[] = {childrenX, kLeftEdge + 4536, kLeftEdge + 6804, childrenX, kLeftEdge + 4536};
  const double cellEnds[] = {kLeftEdge + 4536, kLeftEdge + 6804, kRightEdge, kLeftEdge + 4536, kRightEdge};
  for (int i = 0; i < 5; ++i)
    kids.push_back({src.T("ChildText", i), QStringLiteral("  ") + src.T("Age", i), i < 3 ? 0 : 1, cellStarts[i],
                    cellEnds[i] - kCellPad});
  // The names are measured with the control's current font, so bold has to be off by now; measured
  // in bold, they would be given more room than they are printed with.
  const print::SharedLayout kidLines =
      print::ShareLines(vs.CurrentFont(), kids, {childrenX, kLeftEdge + 4536, kLeftEdge + 6804}, kRightEdge - kCellPad,
                        2 * kCellPad);
  // Both ways of printing share this loop. With namesInCells there are exactly two lines, three
  // children and then two; otherwise there are as many as the shared layout needs.
  for (int line = 0; line < (p.namesInCells ? 2 : kidLines.lines); ++line) {
    if (p.namesInCells) {
      for (size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].line != line) continue;
        p.at(kids[i].x);
        PrintNameAndAge(vs, kids[i].text, QStringLiteral("  "), src.T("Age", static_cast<int>(i)), kids[i].right);
      }
    }
    for (const print::SharedPiece& piece : kidLines.pieces) {
      if (p.namesInCells || piece.line != line) continue;
      p.at(piece.x);
      vs.PrintTextSized(piece.text, piece.size);
      // A name may be split over several pieces, so its age is printed only after the last one.
      if (piece.last) p.text(kids[static_cast<size_t>(piece.item)].tail);
    }
    p.row();
    vs.DrawLine(childrenX, vs.CurrentY, kRightEdge, vs.CurrentY);
    p.down(line + 1 < (p.namesInCells ? 2 : kidLines.lines) ? 0.5 : 0.25);
  }

  // Parents' names, each over that parent's column.
  p.bold(true);
  p.textAt(kLabelX, QStringLiteral("Parents' names: "));
  const double namesX = vs.CurrentX;
  p.bold(false);
  vs.FontSize = p.body;
  p.fitName(src.T("NameFather"), 6840 + kCellPad);
  p.at(6984);
  p.fitName(src.T("NameMother"), kRightEdge);
  p.row();
  vs.DrawLine(namesX, vs.CurrentY, 6840, vs.CurrentY);
  vs.DrawLine(6984, vs.CurrentY, kRightEdge, vs.CurrentY);
  p.bold(true);
  p.textAt(namesX, QStringLiteral("        (Column 1)  "));
  p.at(6984);
  p.para(QStringLiteral("        (Column 2)"));
  p.bold(false);
  p.down(0.5);

  // Table top and column headings.
  vs.FontSize = p.body;
  p.at(kLabelX);
  const double tableTopY = vs.CurrentY;
  p.pen(kThickPen);
  p.rule();
  vs.CurrentY += 50;
  p.bold(true);
  p.textAt(kCol1X + 50, QStringLiteral("Column 1"));
  p.textAt(kCol2X + 50, QStringLiteral("Column 2"));
  p.bold(false);
  vs.CurrentY += 50;
  p.row();
  const double headBottomY = vs.CurrentY;

  // Part I heading.
  p.at(kLabelX);
  p.bold(true);
  // The title is lowered by a quarter line and the position raised again afterwards, so it sits
  // clear of the rule above without changing where the next row falls.
  p.down(0.25);
  p.text(QStringLiteral("Part I: Income  "));
  p.bold(false);
  p.text(QStringLiteral(" (see Instructions, page 6)"));
  p.down(-0.25);
  vs.DrawLine(kLeftEdge, headBottomY, kRightEdge, headBottomY);
  p.row();
  p.down(0.5);

  // Line 1.
  p.textAt(kLabelX, QStringLiteral("1. Gross Monthly Income"));
  p.rule();
  const double line1TopY = vs.CurrentY;
  p.pen(kThinPen);
  p.row();
  auto sub = [&](const QString& label, const WSField& f, const WSField& m, bool ruled = true) {
    p.textAt(kSubLabelX, label);
    p.amount(kCol1X, f);
    p.amount(kCol2X, m);
    if (ruled) p.rule();
    p.row();
  };
  sub(QStringLiteral("a. Wages and Salaries"), p.sum({{"a1f", 0}, {"a1f", 1}}), p.sum({{"a1m", 0}, {"a1m", 1}}));
  sub(QStringLiteral("b. Interest and Dividend Income"), p.tested("b1f"), p.tested("b1m"));
  sub(QStringLiteral("c. Business Income"), p.tested("c1f"), p.tested("c1m"));
  sub(QStringLiteral("d. Maintenance Received"), p.sum({{"d1fPM"}, {"d1fCM"}}), p.sum({{"d1mPM"}, {"d1mCM"}}));
  sub(QStringLiteral("e. Other Income"), p.sum({{"e1fLT"}, {"e1fTF"}, {"e1fRet"}, {"e1fPT"}, {"e1fSS"}}),
      p.sum({{"e1mLT"}, {"e1mRet"}, {"e1mTF"}, {"e1mPT"}, {"e1mSS"}}));
  sub(QStringLiteral("f. Imputed Income"), p.tested("g1f"), p.tested("g1m"));
  sub(QStringLiteral("g. Total Gross Monthly Income"), {}, {});
  sub(QStringLiteral("   (add lines 1a through 1f)"), p.tested("f1f"), p.tested("f1m"), false);

  // Line 2.
  p.pen(kThickPen);
  p.textAt(kLabelX, QStringLiteral("2. Monthly Deductions from Gross Income"));
  p.rule();
  p.row();
  p.pen(kThinPen);
  sub(QStringLiteral("a. Income Taxes (Federal and State)"), p.tested("a2f"), p.tested("a2m"));
  sub(QStringLiteral("b. FICA (Soc. Sec. + Medicare)/Self-Employment Taxes"), p.tested("b2f"), p.tested("b2m"));
  sub(QStringLiteral("c. State Industrial Insurance Deductions"), p.tested("c2f"), p.tested("c2m"));
  p.textAt(kSubLabelX, QStringLiteral("d."));
  p.text(QStringLiteral(" Mandatory "));
  p.text(QStringLiteral("Union/Professional Dues"));
  p.amount(kCol1X, p.tested("d2f"));
  p.amount(kCol2X, p.tested("d2m"));
  p.rule();
  p.row();
  sub(QStringLiteral("e. Mandatory Pension Plan Payments"), p.tested("e2f"), p.tested("e2m"));
  sub(QStringLiteral("f. Voluntary Retirement Contributions"), p.tested("i2f"), p.tested("i2m"));
  sub(QStringLiteral("g. Maintenance Paid"), p.sum({{"f2fPM"}, {"f2fCM"}}), p.sum({{"f2mPM"}, {"f2mCM"}}));
  sub(QStringLiteral("h. Normal Business Expenses"), p.tested("g2f"), p.tested("g2m"));
  sub(QStringLiteral("i. Total Deductions from Gross Income"), {}, {});
  p.textAt(kSubLabelX, QStringLiteral("   (add lines 2a through 2h)"));
  p.amount(kCol1X, p.tested("h2f"));
  p.amountPara(kCol2X, p.tested("h2m"));

  // Line 3.
  p.pen(kThickPen);
  p.at(kLabelX);
  p.rule();
  p.down(0.25);
  p.text(QStringLiteral("3. Monthly Net Income (line 1g minus 2i)"));
  p.amount(kCol1X, p.tested("a3f"));
  p.amount(kCol2X, p.tested("a3m"));
  p.down(0.25);
  p.row();

  // Line 4.
  p.textAt(kLabelX, QStringLiteral("4. Combined Monthly Net Income"));
  p.rule();
  // Start of the cells that hold combined amounts. From here to line6TopY the outer parts of both
  // columns are shaded and the second column's rule is left out.
  const double line4TopY = vs.CurrentY;
  p.row();
  p.textAt(kLabelX, QStringLiteral("  (add both parents' monthly net incomes from line 3)"));
  p.amountPara(kMidColX, p.tested("a4"));

  // Line 5.
  const WSField a4 = p.run.vars.a4;
  p.textAt(kLabelX, QStringLiteral("5. Basic Child Support Obligation "));
  // The comparison is strict, so an income of exactly 12000 is not marked and 12000.01 is. An
  // empty a4 is never beyond the table.
  const bool beyondTable = a4 && *a4 > 12000;
  if (src.Checked("Linear") && beyondTable) p.textAt(kMidColX, QStringLiteral("*Extrapolated*"));
  if (src.Checked("Curve") && beyondTable) p.textAt(kMidColX, QStringLiteral("*Extrapolated*"));
  p.rule();
  p.row();
  if (src.oldTable) {
    p.at(kLabelX);
    p.italic(true);
    p.para(QStringLiteral("Combined Support For All Children Using The 2009 Economic Table."));
    p.textAt(kLabelX, QStringLiteral("For Informational Purposes As Different From Current 2019 Table. "));
    p.italic(false);
  } else {
    p.textAt(kSubLabelX, QStringLiteral("Number of children: "));
    p.underline(true);
    p.text(QStringLiteral("  "));
    p.fit(Format(src.T("NewNumKids"), QStringLiteral("##")), vs.CurrentX + 1000);
    p.text(QStringLiteral("  "));
    p.underline(false);
    p.text(QStringLiteral(" X "));
    p.underline(true);
    const QString perChild = src.T("CSupport", 0);
    p.text(QStringLiteral(" "));
    // Without an amount, a "$" with underlined blanks is left to be filled in. Otherwise the
    // amount is fitted so that it and the words after it end before the first column's rule.
    if (perChild.isEmpty()) {
      p.text(QStringLiteral("$          "));
    } else {
      p.fit(perChild, kCol1X - 227 - vs.TextWidth(QStringLiteral("  per child")));
      p.text(QStringLiteral(" "));
    }
    p.underline(false);
    p.para(QStringLiteral(" per child"));
    p.textAt(kSubLabelX, QStringLiteral("(enter total amount in box -->)"));
  }
  p.amountPara(kMidColX, p.tested("a5"));
  p.down(0.25);
  p.pen(kThickPen);
  p.rule();
  const double line6TopY = vs.CurrentY;

  // Line 6.
  p.textAt(kLabelX, QStringLiteral("6. Proportional Share of Income"));
  p.row();
  p.textAt(kLabelX, QStringLiteral("  (divide line 3 by line 4 for each parent)"));
  const WSField a6f = p.tested("a6f");
  const WSField a6m = p.tested("a6m");
  if (a6f) p.textAt(kCol1X, Format(a6f, QStringLiteral(".##0")));
  // Printing column 2 as a paragraph is what ends this row, so when that share is empty row() has
  // to do it; otherwise the bottom rule would be drawn one row too high.
  if (a6m) {
    p.at(kCol2X);
    p.para(Format(a6m, QStringLiteral(".##0")));
  } else {
    p.row();
  }
  p.pen(kThickPen);
  p.rule();
  const double bottomY = vs.CurrentY;

  p.footer(1, true);

  // Shaded cells beside the combined amounts of lines 4 and 5.
  vs.BrushColor = kShade;
  vs.BrushStyle = 0;
  vs.DrawRectangle(kCol1X - 227, line4TopY, kCol1X + 510, line6TopY);
  vs.DrawRectangle(kCol2X + 623, line4TopY, kRightEdge, line6TopY);

  p.pen(kThickPen);
  p.vline(kLeftEdge, tableTopY, bottomY);
  p.vline(kRightEdge, tableTopY, bottomY);
  p.vline(kCol1X - 227, tableTopY, headBottomY);
  p.vline(kCol2X - 227, tableTopY, headBottomY);
  p.vline(kCol1X - 227, line1TopY, bottomY);
  p.vline(kCol2X - 227, line1TopY, line4TopY);
  p.vline(kCol2X - 227, line6TopY, bottomY);
  p.pen(kThinPen);
  return bottomY;
}

void FittedPage1(Pen& p) {
  // Measured first on a scratch control, by a copy of the run: the footer
  // and cells the trial draws are not the form's. The half and quarter
  // lines between rows give way in proportion when the rows would reach the
  // footer.
  auto measure = [&](double gapScale) {
    WSFormRun trial = p.run;
    VSPrinter scratch;
    scratch.StartDoc();
    // The trial must lay out exactly as the real page will, so it takes over the font and margins
    // as well as the pen's line height and body size.
    scratch.FontName = p.vs.FontName;
    scratch.FontSize = p.vs.FontSize;
    scratch.TakeMarginsOf(p.vs);
    // No page break: the rows run on so their true end is measured.
    scratch.MarginBottom = -print::kPageHeight;
    Pen probe{scratch, trial, p.lh, p.body};
    probe.gapScale = gapScale;
    const double bottom = Page1(probe);
    // Rows that ran on past even that margin ended on a further page.
    return scratch.Doc().PageCount() > 1 ? std::numeric_limits<double>::max() : bottom;
  };
  const double natural = measure(1);
  // Half a line is kept free between the table's bottom and the footer.
  const double limit = kFooterY - p.lh / 2;
  if (natural > limit) {
    // The trial with no gaps gives the least height the page can have. Height grows evenly with
    // the gap scale, so the scale that just fits is found by proportion: with a natural bottom of
    // 13600, a tight one of 13000 and a limit of 13300, it is 300 / 600 = 0.5. If even the tight
    // trial is too long, the gaps stay whole and the children go back to two fixed lines.
    const double tight = measure(0);
    if (tight > limit) p.namesInCells = true;  // each name then fits its cell as far as it can
    else if (natural > tight) p.gapScale = std::max(0.0, (limit - tight) / (natural - tight));
  }
  Page1(p);
  // The same pen goes on to draw the later pages, so page 1's adjustments must not stay on it.
  p.gapScale = 1;
  p.namesInCells = false;
}

// ---------------------------------------------------------------------------
// Page 2

void Page2(Pen& p) {
  // As on page 1, the rows come first and save their heights, and the footer, shading and vertical
  // rules follow. Nothing is measured beforehand here, so an added row moves everything below it
  // closer to the fixed footer.
  VSPrinter& vs = p.vs;
  const WSFormSource& src = p.run.src;
  auto heading = [&](const QString& boldPart, const QString& plain) {
    p.at(kLabelX);
    p.bold(true);
    p.down(0.25);
    p.text(boldPart);
    p.bold(false);
    if (!plain.isEmpty()) p.text(plain);
    p.down(-0.25);
  };
  auto boldText = [&](const QString& t) {
    p.bold(true);
    p.text(t);
    p.bold(false);
  };

  // 1. Column heading.
  const double topY = ColumnBand(p);

  // 2. Part II heading.
  heading(QStringLiteral("Part II: Basic Child Support Obligation  "), QStringLiteral(" (see Instructions, page 7)"));
  p.pen(kThickPen);
  p.rule();
  p.row();
  p.down(0.5);

  // 3. Line 7.
  const double line7TopY = vs.CurrentY;
  p.textAt(kLabelX, QStringLiteral("7. Each Parent's Basic Child Support Obligation without consideration"));
  p.rule();
  p.pen(kThinPen);
  p.row();
  p.textAt(kLabelX, QStringLiteral("  of low income limitations. (Multiply each number on line 6 by line 5.)"));
  p.pair("a7f", "a7m");
  p.row();
  p.pen(kThickPen);
  p.rule();
  const double line7BottomY = vs.CurrentY;

  // 4. Line 8 heading.
  p.at(kLabelX);
  p.rule();
  p.down(0.25);
  p.text(QStringLiteral("8. Calculating low income limitations: Fill in only those that apply."));
  p.row();
  p.down(0.25);
  // Start of the self-support reserve's cell. It holds one amount for both parents, so it is laid
  // out like a combined amount, shaded on both sides and without the second column's rule.
  const double reserveTopY = vs.CurrentY;

  // 5. Self-support reserve.
  p.at(kLabelX);
  p.rule();
  p.down(0.25);
  p.para(QStringLiteral("Self-Support Reserve: (125% of the Federal Poverty Guideline for a"));
  p.textAt(kLabelX, QStringLiteral("one-person family.)"));
  p.at(kMidColX);
  p.para(Format(src.selfSupportReserve, QStringLiteral("$ ###,##0")));
  p.down(0.25);
  const double reserveBottomY = vs.CurrentY;

  // 8a and 8b: the underlined question, " If yes, " and the first words of
  // the answer on one row; the rest of the answer and the pair on the next.
  auto presumptiveLine = [&](const QString& letter, const QString& question, const QString& answerStart,
                             const QString& answerRest, const char* f, const char* m) {
    p.textAt(kSubLabelX, letter);
    p.underline(true);
    p.text(question);
    p.underline(false);
    boldText(QStringLiteral(" If yes, "));
    if (!answerStart.isEmpty()) p.text(answerStart);
    p.rule();
    p.row();
    p.textAt(kSubLabelX, answerRest);
    boldText(QStringLiteral("per child."));
    p.pair(f, m);
    p.row();
    p.pen(kThinPen);
    p.rule();
  };

  // 6. 8a.
  presumptiveLine(QStringLiteral("a. "), QStringLiteral("Is Combined Net Income Less Than $1,000?"),
                  QStringLiteral("for each"), QStringLiteral("parent enter the presumptive $50 "), "a8NEWf", "a8NEWm");

  // 7. 8b.
  presumptiveLine(QStringLiteral("b. "), QStringLiteral("Is Monthly Net Income Less Than Self-Support Reserve?"),
                  QString(), QStringLiteral("for that parent enter the presumptive $50 "), "b8NEWf", "b8NEWm");

  // 8. 8c.
  p.textAt(kSubLabelX, QStringLiteral("c. "));
  // Underlining stays on across the row change, since the question continues with "Reserve?" on
  // the next row.
  p.underline(true);
  p.text(QStringLiteral("Is Monthly Net Income equal to or more than Self-Support"));
  p.rule();
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("Reserve?"));
  p.underline(false);
  boldText(QStringLiteral(" If yes, "));
  p.para(QStringLiteral("for each parent subtract the self-support"));
  p.at(kSubLabelX);
  p.para(QStringLiteral("reserve from line 3. If that amount is less than line 7, enter that"));
  p.textAt(kSubLabelX, QStringLiteral("amount or the presumptive $50 per child, whichever is greater."));
  p.pair("c8NEWf", "c8NEWm");
  p.row();
  p.pen(kThickPen);
  p.rule();

  // 9. Line 9.
  p.textAt(kLabelX, QStringLiteral("9. Each parent's basic child support obligation after calculating"));
  p.rule();
  p.row();
  p.at(kSubLabelX);
  p.para(QStringLiteral("applicable limitations. For each parent, enter the lowest amount"));
  p.textAt(kSubLabelX, QStringLiteral("from line 7, 8a-8c, but not less than the presumptive $50 per child."));
  p.pair("a9NEWf", "a9NEWm");
  p.row();
  p.pen(kThickPen);
  p.rule();
  const double line9BottomY = vs.CurrentY;

  // 10. Part III heading.
  heading(QStringLiteral("Part III: Health Care, Day Care, and Special Child Rearing Expenses"),
          QStringLiteral(" (see Instructions, page 8)"));
  p.pen(kThickPen);
  p.rule();
  p.row();
  p.down(0.5);

  // 11. Line 10.
  p.textAt(kLabelX, QStringLiteral("10. Health Care Expenses"));
  p.rule();
  const double line10TopY = vs.CurrentY;
  p.row();
  p.pen(kThinPen);
  auto pairRow = [&](const QString& label, const char* f, const char* m) {
    p.textAt(kSubLabelX, label);
    p.pair(f, m);
    p.rule();
    p.row();
  };
  pairRow(QStringLiteral("a. Monthly Health Insurance Premiums Paid for Child(ren)"), "a8f", "a8m");
  pairRow(QStringLiteral("b. Uninsured Monthly Health Care Expenses Paid for Child(ren)"), "b8f", "b8m");
  p.textAt(kSubLabelX, QStringLiteral("c. Total Monthly Health Care Expenses"));
  p.rule();
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("   (line 10a plus line 10b)"));
  p.amount(kCol1X, p.tested("c8f"));
  p.amountPara(kCol2X, p.tested("c8m"));
  p.textAt(kSubLabelX, QStringLiteral("d. Combined Monthly Health Care Expenses"));
  p.rule();
  // From here to line11TopY the row holds one combined amount, so the second column's rule stops
  // and the shading begins.
  const double line10dTopY = vs.CurrentY;
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("   (add both parents' totals from line 10c)"));
  p.amountPara(kMidColX, p.tested("d8"));

  // 16. Line 11.
  p.textAt(kLabelX, QStringLiteral("11. Day Care and Special Expenses"));
  p.pen(kThickPen);
  p.rule();
  p.pen(kThinPen);
  const double line11TopY = vs.CurrentY;
  p.row();
  pairRow(QStringLiteral("a. Day Care Expenses"), "a9f", "a9m");
  pairRow(QStringLiteral("b. Education Expenses"), "b9f", "b9m");
  pairRow(QStringLiteral("c. Long Distance Transportation Expenses"), "c9f", "c9m");
  const char* descF[] = {"d9f", "e9f", "f9f"};
  const char* descM[] = {"d9m", "e9m", "f9m"};
  for (int i = 0; i < 3; ++i) {
    p.textAt(kSubLabelX, i == 0 ? QStringLiteral("d. Other Special Expenses (describe)  ") : QStringLiteral("   "));
    p.italicFit(src.T("SText", i + 1), kCol1X - 227);
    p.pair(descF[i], descM[i]);
    p.rule();
    p.row();
  }
  p.textAt(kSubLabelX, QStringLiteral("e. Total Day Care and Special Expenses"));
  p.rule();
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("   (add lines 11a through 11d)"));
  p.pair("g9f", "g9m");
  p.row();

  // 24. Line 12.
  p.textAt(kLabelX, QStringLiteral("12. Combined Monthly Total Day Care and Special Expenses"));
  p.pen(kThickPen);
  p.rule();
  const double line12TopY = vs.CurrentY;
  p.row();
  p.at(kLabelX);
  p.para(QStringLiteral("    (add both parent's day care and special expenses"));
  p.textAt(kLabelX, QStringLiteral("     from line 11e)"));
  p.amount(kMidColX, p.tested("a10"));
  p.pen(kThickPen);
  p.row();

  // 25. Line 13.
  p.textAt(kLabelX, QStringLiteral("13. Total Health Care, Day Care and Special Expenses"));
  p.rule();
  p.row();
  p.textAt(kLabelX, QStringLiteral("     (line 10d plus line 12)"));
  p.amount(kMidColX, p.tested("a11"));
  p.row();

  // 26. Line 14.
  p.textAt(kLabelX, QStringLiteral("14. Each Parent's Obligation for Health Care, Day Care and Special"));
  p.rule();
  const double line14TopY = vs.CurrentY;
  p.row();
  p.textAt(kLabelX, QStringLiteral("      Expenses (multiply each number on line 6 by line 13)"));
  p.pair("a12f", "a12m");
  p.pen(kThickPen);
  p.row();

  // 27. Part IV heading.
  p.bold(true);
  heading(QStringLiteral("Part IV: Gross Child Support Obligation"), QString());
  p.rule();
  const double partIVTopY = vs.CurrentY;
  p.row();
  p.down(0.5);

  // 28. Line 15 and the table's bottom.
  p.textAt(kLabelX, QStringLiteral("15. Gross Child Support Obligation"));
  p.rule();
  // The column rules start again here, below the Part IV heading, which spans the whole width.
  const double line15TopY = vs.CurrentY;
  p.row();
  p.textAt(kLabelX, QStringLiteral("     (line 9 plus line 14)"));
  p.pair("a13f", "a13m");
  p.pen(kThickPen);
  p.row();
  p.rule();
  const double bottomY = vs.CurrentY;
  p.row();

  // Extrapolation notes.
  const WSField a4 = p.run.vars.a4;
  const bool beyondTable = a4 && *a4 > 12000;
  for (const char* item : {"Linear", "Curve"}) {
    if (!src.Checked(item) || !beyondTable) continue;
    p.down(0.25);
    p.textAt(kLeftEdge, QStringLiteral("* Basic Child Support Has Been Extrapolated Beyond The WSCSS Economic Table."));
  }

  p.footer(2, true);

  vs.BrushColor = kShade;
  vs.BrushStyle = 0;
  vs.DrawRectangle(kCol1X - 227, reserveTopY, kCol1X + 510, reserveBottomY);
  vs.DrawRectangle(kCol2X + 623, reserveTopY, kRightEdge, reserveBottomY);
  vs.DrawRectangle(kCol1X - 227, line12TopY, kCol1X + 510, line14TopY);
  vs.DrawRectangle(kCol2X + 624, line12TopY, kRightEdge, line14TopY);
  vs.DrawRectangle(kCol1X - 227, line10dTopY, kCol1X + 510, line11TopY);
  vs.DrawRectangle(kCol2X + 624, line10dTopY, kRightEdge, line11TopY);

  p.pen(kThickPen);
  p.vline(kLeftEdge, topY, bottomY);
  p.vline(kRightEdge, topY, bottomY);
  p.vline(kCol1X - 227, line7TopY, line7BottomY);
  p.vline(kCol1X - 227, reserveTopY, line9BottomY);
  p.vline(kCol2X - 227, line7TopY, line7BottomY);
  p.vline(kCol2X - 227, reserveBottomY, line9BottomY);
  p.vline(kCol1X - 227, line10TopY, partIVTopY);
  p.vline(kCol2X - 227, line10TopY, line10dTopY);
  p.vline(kCol2X - 227, line11TopY, line12TopY);
  p.vline(kCol2X - 227, line14TopY, partIVTopY);
  p.vline(kCol1X - 227, line15TopY, bottomY);
  p.vline(kCol2X - 227, line15TopY, bottomY);
  p.pen(kThinPen);
}

}  // namespace wsform

// ---------------------------------------------------------------------------
// Set-up and page dispatch

namespace {

// The body font and the margins every page relies on. Only the line 26 text
// is ever printed as a wrapped paragraph, and the footers stand below the
// 10-inch frame, so the bottom margin leaves them on their page.
Pen SetUp(VSPrinter& vs, WSFormRun& run) {
  vs.TextColor = 0xff000000;
  vs.DocStartSetting = 0;
  vs.FontSize = run.fontSize;
  vs.FontName = run.fontName;
  vs.FontBold = vs.FontItalic = vs.FontUnderline = false;
  vs.MarginLeft = 400;
  vs.MarginRight = 400;
  vs.MarginTop = 1440;
  vs.MarginBottom = 360;
  // The pen's line height is measured last, after the font, size and styles are set; every row
  // step depends on it. The body size is read back from the control.
  return Pen{vs, run, vs.TextHeight(QStringLiteral("N")), vs.FontSize};
}

}  // namespace

namespace {

// The pages fromPage to toPage as the form designs them.
void DrawWSPages(VSPrinter& vs, WSFormRun& run, int fromPage, int toPage) {
  Pen p = SetUp(vs, run);
  // Pages 5 and 6 do not go through the loop below. The signature page routine gets both ends of
  // the range and draws them itself.
  if (fromPage == 5 || fromPage == 6) {
    PrintWSSignaturePage(vs, run, toPage, fromPage);
    return;
  }
  for (int page = fromPage; page <= 4; ++page) {
    switch (page) {
      case 1: FittedPage1(p); break;
      case 2: Page2(p); break;
      case 3: FittedPage3(p); break;
      default: {
        const double boxTop = Page4(p);
        vs.FontSize = p.body;
        const double h = vs.TextHeight(QStringLiteral("N"));
        OFLinesPerPage = static_cast<int>(std::floor((kFrameBottomY - boxTop - 2 * h) / h));
        vs.CurrentY = boxTop;
        vs.FontBold = vs.FontItalic = vs.FontUnderline = false;
        // The counter is the global one on purpose: leaving the loop, it points to the line that
        // comes after the box. Lines past the end of the text print as empty paragraphs.
        for (OFLineIndex = 0; OFLineIndex <= *OFLinesPerPage; ++OFLineIndex) {
          OFLineBuffer = run.OFLine(OFLineIndex);
          vs.CurrentX = kLeftEdge + 200;
          vs.ParagraphText(OFLineBuffer);
        }
      }
    }
    // Returning before NewPage keeps a blank sheet from following the last page asked for. For 2
    // to 3 that means page 2, a new page, page 3, and out. When no page from 1 to 4 matches
    // toPage, the loop ends on a fresh page ready for the signature page.
    if (toPage == page) return;
    vs.NewPage();
  }
  PrintWSSignaturePage(vs, run, toPage, fromPage);
}

// The attachment pages for the texts the cells could not hold; returns how
// many were drawn. `pageOffset` turns a document page into the form's.
int DrawWSAttachment(VSPrinter& vs, WSFormRun& run, int pageOffset) {
  TextAttachmentLayout layout;
  layout.title = QStringLiteral("Attachment to the Child Support Schedule Worksheets");
  layout.caption = WSCaseCaption(run.src);
  layout.fontName = run.fontName;
  layout.fontSize = run.fontSize;
  layout.left = kLeftEdge;
  layout.right = kRightEdge;
  layout.bottom = kFrameBottomY;
  layout.pageOffset = pageOffset;
  // Copied before the footer function is made, so the attachment's numbers go on from the form's
  // designed pages even if run.pageCount changes later.
  const int designed = run.pageCount;
  layout.footer = [&run, designed](VSPrinter& v, int sheet) {
    v.FontName = run.fontName;
    v.FontSize = run.fontSize;
    v.FontItalic = true;
    v.CurrentY = kFooterY;
    v.CurrentX = kSubLabelX;
    run.footers.Print(v, designed + sheet, run.pageCount);
    v.FontItalic = false;
  };
  const int pages = DrawTextAttachment(vs, vs.Attached, layout);
  // The attachment's drawing may leave another font set, so the form's own is put back.
  vs.FontName = run.fontName;
  vs.FontSize = run.fontSize;
  return pages;
}

}  // namespace

// Each line is returned as a pattern with its values beside it, not yet filled in. A value absent
// from the snapshot comes through as an empty string.
std::vector<CaptionLine> WSCaseCaption(const WSFormSource& src) {
  return {{QStringLiteral("County: %1     Case No.: %2"), {src.T("County"), src.T("CaseNumber")}},
          {QStringLiteral("Parents: %1 (Column 1) and %2 (Column 2)"), {src.T("NameFather"), src.T("NameMother")}}};
}

// Draws the pages asked for and then has their footers counted with the full number of pages. A
// partial print first draws the whole form on a scratch control to learn that number and the
// attachment numbering. That inner call asks for 1 to 6, which is the whole form, so it does not
// repeat itself.
void PrintWSCSSWorksheets(VSPrinter& vs, WSFormRun& run, int fromPage, int toPage) {
  run.fontSize = ClampWSPrintSize(run.fontSize);
  // A start outside 1 to 6 means page 1. An end outside 1 to 5 means everything, attachment
  // included, so 0 and 6 print the attachment while 5 stops before it.
  if (fromPage < 1 || fromPage > 6) fromPage = 1;
  const bool toTheEnd = toPage < 1 || toPage > 5;
  // The form's own page number of the document's pages drawn from here.
  const int pageOffset = fromPage - vs.CurrentPage();
  const int designed = WSFormPageCount(run);

  KeptAttachment kept(vs);
  int pageCount = designed;
  if (fromPage != 1 || !toTheEnd) {
    // Part of the form: its footers count the whole form, and its cells
    // point to the attachment by the numbers the whole form gives them.
    const std::optional<int> page4Lines = OFLinesPerPage, page5Lines = OFSignaturePageLines;
    const int lineIndex = OFLineIndex;
    const QString lineBuffer = OFLineBuffer;
    VSPrinter whole;
    whole.StartDoc();
    // A run of its own keeps the trial's footers and attached texts out of the caller's run.
    WSFormRun wholeRun(run.src, run.vars, run.fontName, run.fontSize);
    PrintWSCSSWorksheets(whole, wholeRun, 1, 6);
    // Counts the attachment's pages too, so a partial print shows the same total as the full one.
    pageCount = whole.Doc().PageCount();
    OFLinesPerPage = page4Lines;
    OFSignaturePageLines = page5Lines;
    OFLineIndex = lineIndex;
    OFLineBuffer = lineBuffer;
    // Texts sent to the attachment by pages not being printed are put in first, in the whole
    // form's order, and use up their numbers. If page 1 sent two, the first from page 2 comes
    // after them, as in the full print. Their page is stored in document terms, so it can be zero
    // or negative.
    for (const VSPrinter::AttachedText& t : wholeRun.attached)
      if (t.page < fromPage) vs.Attached.push_back({t.page - pageOffset, t.text, ++vs.AttachmentNumbersGiven});
  }

  // Footers left from an earlier print with this run would otherwise be counted again with the new
  // ones.
  run.footers.Clear();
  // Must be set before drawing: the footers print it for the time being, and DrawWSAttachment
  // takes it as the number of designed pages.
  run.pageCount = designed;
  DrawWSPages(vs, run, fromPage, toPage);
  if (toTheEnd) {
    const int attachment = DrawWSAttachment(vs, run, pageOffset);
    // Only a print from page 1 knows the total from its own attachment. A later start keeps the
    // total from the scratch print.
    if (fromPage == 1) pageCount = designed + attachment;
  }
  run.attached = vs.Attached;
  // Turns document pages into the form's own. Printing from form page 3 on document page 1 gives
  // an offset of 2, so document page 2 becomes form page 4, and a page 1 text stored above as -1
  // becomes 1 again.
  for (auto& t : run.attached) t.page += pageOffset;
  run.pageCount = pageCount;
  // Only the footers this run drew on this document are counted again, each
  // page's once: a footer recorded elsewhere names a run of another page.
  run.footers.Count(vs, pageCount, pageOffset);
}

int OFPage4Capacity(const WSFormRun& run) {
  // Page 4's rows are fixed, so its box top is the same for every worksheet:
  // drawn once on a scratch control for each font.
  static std::map<std::pair<QString, double>, int> known;
  // The result is kept for each font name and size, so the scratch page is drawn once per pair.
  const auto key = std::make_pair(run.fontName, run.fontSize);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  // An empty snapshot is enough, as only the height of the box top is wanted and no value printed
  // above it changes that.
  WSFormSource src;
  WorksheetVars vars;
  WSFormRun scratch(src, vars, run.fontName, run.fontSize);
  VSPrinter vs;
  vs.StartDoc();
  Pen p = SetUp(vs, scratch);
  const double boxTop = Page4(p);
  vs.FontSize = p.body;
  const double h = vs.TextHeight(QStringLiteral("N"));
  // As with OFLinesPerPage, this is the index of the box's last line, so the box holds one line
  // more than the number returned.
  return known[key] = static_cast<int>(std::floor((kFrameBottomY - boxTop - 2 * h) / h));
}
