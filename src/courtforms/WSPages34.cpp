// Worksheet court form pages 3 (credits, standard calculation, additional
// factors) and 4 (other household income, other children, line 26).
#include <algorithm>

#include "courtforms/WSPageDraw.h"

namespace wsform {

namespace {

// A Part heading: the bold part a quarter line below the heading's rule.
void Heading(Pen& p, const QString& boldPart, const QString& plain) {
  // CurrentY must stand at the y wanted for the heading's rule: the caller draws that rule after
  // the words, at the height restored below.
  p.bold(true);
  p.at(kLabelX);
  p.down(0.25);
  p.text(boldPart);
  p.bold(false);
  if (!plain.isEmpty()) p.text(plain);
  // Both quarter steps are scaled by the same gapScale, so they cancel at any spacing and the
  // caller's next rule() lies above the words, not through them.
  p.down(-0.25);
}

}  // namespace

// Sets CurrentY to 1440 itself, so a page can be drawn again on the same control from the same
// start, as FittedPage3 does when it measures. The top it returns is where the callers start the
// frame's vertical rules.
double ColumnBand(Pen& p) {
  VSPrinter& vs = p.vs;
  vs.CurrentY = 1440;
  const double top = vs.CurrentY;
  p.pen(kThickPen);
  p.rule();
  p.down(0.25);
  p.bold(true);
  p.textAt(kCol1X + 50, QStringLiteral("Column 1"));
  p.at(kCol2X + 50);
  // para() ends the line, which moves CurrentY below the two headings, so the band's closing rule
  // falls under them.
  p.para(QStringLiteral("Column 2"));
  p.down(0.25);
  p.bold(false);
  p.rule();
  // Column rules stand 227 twips left of the column's text: 7852 - 227 = 7625 for column 1 and
  // 9439 - 227 = 9212 for column 2. The pages repeat this offset for their own column rules and as
  // the right limit of typed descriptions, so it must change everywhere together.
  p.vline(kCol1X - 227, top, vs.CurrentY);
  p.vline(kCol2X - 227, top, vs.CurrentY);
  return top;
}

// Page 3. The worksheet window has two rows beyond the printed form's own,
// a fourth "other" asset on line 20f and a fifth debt on line 21; when one
// of them holds a description or an amount it prints as a further row of
// its line (FittedPage3 keeps the page within its footer).
double Page3(Pen& p) {
  VSPrinter& vs = p.vs;
  const WSFormSource& src = p.run.src;
  const double top = ColumnBand(p);

  Heading(p, QStringLiteral("Part V: Child Support Credits  "), QStringLiteral(" (see Instructions, page 9)"));
  p.pen(kThickPen);
  p.rule();

  // Line 16.
  p.row();
  p.down(0.5);
  const double line16TopY = vs.CurrentY;
  p.textAt(kLabelX, QStringLiteral("16. Child Support Credits"));
  // A rule is drawn at CurrentY, which is still the height of the row just written, so it forms
  // the top edge of that row rather than its bottom.
  p.rule();
  p.pen(kThinPen);
  auto testedRow = [&](const QString& label, const char* f, const char* m, bool ruled) {
    p.row();
    p.textAt(kSubLabelX, label);
    p.pair(f, m);
    if (ruled) p.rule();
  };
  testedRow(QStringLiteral("a. Monthly Health Care Expenses Credit"), "a14f", "a14m", true);
  testedRow(QStringLiteral("b. Day Care and Special Expenses Credit"), "b14f", "b14m", true);
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("c. Other Ordinary Expenses Credit (describe)"));
  p.rule();
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("  "));
  // Italic stays on over the three description rows and goes off before the amounts, which print
  // upright on the last of the three.
  p.italic(true);
  p.fit(src.T("OEText"), kCol1X - 227);
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("  "));
  p.fit(src.T("OE1Text"), kCol1X - 227);
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("  "));
  p.fit(src.T("OE2Text"), kCol1X - 227);
  p.italic(false);
  p.pair("c14f", "c14m");
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("d. Total Support Credits"));
  p.rule();
  // No rule here, so the label's two lines read as one row with the amounts on the second.
  testedRow(QStringLiteral("   (add lines 16a through 16c)"), "d14f", "d14m", false);

  // Part VI and line 17.
  p.row();
  p.pen(kThickPen);
  p.rule();
  const double partVITopY = vs.CurrentY;
  Heading(p, QStringLiteral("Part VI: Standard Calculation/Presumptive Transfer Payment  "),
          QStringLiteral(" (see Instructions, page 9)"));
  p.rule();
  p.row();
  p.down(0.5);
  const double line17TopY = vs.CurrentY;
  p.textAt(kLabelX, QStringLiteral("17. Standard Calculation (line 15 minus line 16d or $50 per child"));
  p.rule();
  p.pen(kThinPen);
  testedRow(QStringLiteral(" whichever is greater)"), "a17NEWf", "a17NEWm", false);
  p.down(0.25);
  p.row();

  // Part VII: lines 18 and 19.
  p.pen(kThickPen);
  const double partVIITopY = vs.CurrentY;
  Heading(p, QStringLiteral("Part VII:  Additional Informational Calculations "), QString());
  p.rule();
  p.row();
  p.down(0.5);
  const double line18TopY = vs.CurrentY;
  p.textAt(kLabelX, QStringLiteral("18. 45% of each parent's net income from line 3 (.45 X amount from"));
  p.rule();
  testedRow(QStringLiteral(" line 3 for each parent)"), "a18NEWf", "a18NEWm", false);
  p.row();
  p.textAt(kLabelX, QStringLiteral("19. 25% of each parent's basic support obligation from line 9 (.25 X"));
  p.rule();
  testedRow(QStringLiteral(" amount from line 9 for each parent)"), "a19NEWf", "a19NEWm", false);

  // Part VIII: line 20.
  p.row();
  p.pen(kThickPen);
  const double partVIIITopY = vs.CurrentY;
  Heading(p, QStringLiteral("Part VIII:  Additional Factors for Consideration "),
          QStringLiteral(" (see Instructions, page 9)"));
  p.rule();
  p.row();
  p.down(0.5);
  const double line20TopY = vs.CurrentY;
  p.textAt(kLabelX, QStringLiteral("20. Household Assets"));
  p.rule();
  p.row();
  p.pen(kThinPen);
  p.textAt(kLabelX, QStringLiteral("    (List the estimated present value of all major household assets.)"));
  // Prints the amounts without the "$" test and rules off the top of the row.
  auto valueRow = [&](const QString& label, const char* f, const char* m) {
    p.row();
    p.textAt(kSubLabelX, label);
    p.pair(f, m, false);
    p.rule();
  };
  // The field letters do not follow the printed ones: row d reads e16f and e16m, row e reads g16f
  // and g16m, and row f below starts at h16f.
  valueRow(QStringLiteral("a. Real Estate"), "a16f", "a16m");
  valueRow(QStringLiteral("b. Investments"), "b16f", "b16m");
  valueRow(QStringLiteral("c. Vehicles and Boats"), "c16f", "c16m");
  valueRow(QStringLiteral("d. Bank Accounts and Cash"), "e16f", "e16m");
  valueRow(QStringLiteral("e. Retirement Accounts"), "g16f", "g16m");
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("f. Other (describe)"));
  p.at(kLeftEdge + 2551);
  p.italicFit(src.T("OText", 1), kCol1X - 227);
  p.pair("h16f", "h16m", false);
  p.rule();
  // A description alone, or an amount in either column alone, is enough to make the further row
  // print.
  auto used = [&](const QString& desc, const char* f, const char* m) {
    return !desc.isEmpty() || p.field(f) || p.field(m);
  };
  const char* otherF[] = {"i16f", "j16f", "k16f"};
  const char* otherM[] = {"i16m", "j16m", "k16m"};
  // Row i shows OText(i + 2), since OText(1) is already on line f. With three rows the last, i =
  // 2, shows OText(4) beside k16f and k16m, the same boxes tested here.
  const int otherRows = used(src.T("OText", 4), "k16f", "k16m") ? 3 : 2;
  for (int i = 0; i < otherRows; ++i) {
    p.row();
    p.textAt(kSubLabelX, QStringLiteral("   "));
    p.italicFit(src.T("OText", i + 2), kCol1X - 227);
    p.pair(otherF[i], otherM[i], false);
    p.rule();
  }

  // Line 21.
  p.row();
  p.pen(kThickPen);
  p.rule();
  const double line21TopY = vs.CurrentY;
  p.textAt(kLabelX, QStringLiteral("21. Household Debt"));
  p.rule();
  p.pen(kThinPen);
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("(List liens against household assets, extraordinary debt.)"));
  const char* debtF[] = {"a17f", "b17f", "c17f", "d17f", "e17f"};
  const char* debtM[] = {"a17m", "b17m", "c17m", "d17m", "e17m"};
  double firstDebtTopY = 0;
  // The debt boxes count from 1, so row i = 4 shows DText(5) beside e17f and e17m. Without any
  // entry there the loop stops after DText(4).
  const int debtRows = used(src.T("DText", 5), "e17f", "e17m") ? 5 : 4;
  for (int i = 0; i < debtRows; ++i) {
    p.row();
    if (i == 0) firstDebtTopY = vs.CurrentY;
    p.at(kSubLabelX);
    p.italicFit(src.T("DText", i + 1), kCol1X - 227);
    p.pair(debtF[i], debtM[i], false);
    p.rule();
  }

  // Line 22, rows a to d.
  p.row();
  const double line22TopY = vs.CurrentY;
  p.textAt(kLabelX, QStringLiteral("22. Other Household Income"));
  p.pen(kThickPen);
  p.rule();
  p.pen(kThinPen);
  p.row();
  const double line22aTopY = vs.CurrentY;
  p.textAt(kSubLabelX, QStringLiteral("a. Income Of Current Spouse or Domestic Partner"));
  p.rule();
  p.row();
  p.textAt(kSubLabelX, QStringLiteral("   (if not the other parent of this action)"));
  p.down(0.25);
  // Takes an index for each column's box because some of these boxes share one name; -1 stands for
  // a box without an index.
  auto nameRow = [&](int nameBox, const char* f, int fi, const char* m, int mi) {
    p.row();
    p.textAt(kSubLabelX + 286, QStringLiteral("Name   "));
    p.italicFit(src.T("NText", nameBox), kCol1X - 227);
    p.amount(kCol1X, p.field(f, fi), f, fi);
    p.amount(kCol2X, p.field(m, mi), m, mi);
  };
  nameRow(1, "a18f", -1, "a18m", -1);
  nameRow(2, "a18f2", -1, "a18m2", -1);
  p.row();
  p.down(0.5);
  p.textAt(kSubLabelX, QStringLiteral("b. Income Of Other Adults In Household"));
  p.rule();
  p.down(0.25);
  nameRow(3, "b18f", -1, "b18m", -1);
  nameRow(4, "b18f2", -1, "b18m2", -1);
  p.row();
  p.down(0.5);
  p.textAt(kSubLabelX, QStringLiteral("c. Gross income from overtime or from second jobs the party is"));
  p.rule();
  p.row();
  p.at(kSubLabelX + 286);
  // para() rather than text(), so that the description and the amounts go on the line below.
  p.para(QStringLiteral("asking the court to exclude per Instructions, page 8"));
  p.down(0.25);
  p.at(kSubLabelX + 286);
  p.italicFit(src.T("NText", 0), kCol1X - 227);
  // Rows c and d share the names c18f and c18m: index 1 is the overtime row here, index 0 the
  // first children's row below. Swapping them would print the amounts under the wrong heading.
  p.amount(kCol1X, p.field("c18f", 1), "c18f", 1);
  p.amount(kCol2X, p.field("c18m", 1), "c18m", 1);
  p.row();
  p.down(0.5);
  p.textAt(kSubLabelX, QStringLiteral("d. Income Of Child(ren) (if considered extraordinary)"));
  p.rule();
  p.down(0.25);
  nameRow(5, "c18f", 0, "c18m", 0);
  nameRow(6, "c18f2", -1, "c18m2", -1);

  // Bottom of the table, footer and frame.
  p.row();
  p.down(0.5);
  p.pen(kThickPen);
  p.rule();
  // The end of the frame's sides, and the height FittedPage3 compares with its limit.
  const double bottomY = vs.CurrentY;
  p.footer(3, false);
  p.pen(kThickPen);
  p.vline(kLeftEdge, top, bottomY);
  p.vline(kRightEdge, top, bottomY);
  for (double x : {kCol1X - 227, kCol2X - 227}) {
    p.vline(x, line16TopY, partVITopY);
    p.vline(x, line17TopY, partVIITopY);
    p.vline(x, line18TopY, partVIIITopY);
  }
  p.vline(kCol1X - 227, line20TopY, bottomY);
  p.vline(kCol2X - 227, line20TopY, line21TopY);
  p.vline(kCol2X - 227, firstDebtTopY, line22TopY);
  p.vline(kCol2X - 227, line22aTopY, bottomY);
  return bottomY;
}

// Draws Page3 twice to measure it and once for the form. The copied run has its own footers and
// attached texts, but still refers to the same src and vars, so "$" fields are set to no value in
// the real record already during the trial; the final drawing tests the same boxes.
void FittedPage3(Pen& p) {
  // Measured first on a scratch control, by a copy of the run: the footer
  // and cells the trial draws are not the form's. The half and quarter
  // lines between rows give way in proportion when the rows would reach the
  // footer.
  WSFormRun trial = p.run;
  VSPrinter scratch;
  scratch.StartDoc();
  // Font, size and bottom margin must match the real control, or the measured height would not be
  // the one the form gets.
  scratch.FontName = p.vs.FontName;
  scratch.FontSize = p.vs.FontSize;
  scratch.MarginBottom = p.vs.MarginBottom;
  Pen probe{scratch, trial, p.lh, p.body};
  const double natural = Page3(probe);
  // With no spacing the rows alone give the least height the table can have.
  probe.gapScale = 0;
  const double tight = Page3(probe);
  const double limit = kFooterY - p.lh / 2;
  // The height grows in a straight line with gapScale, from tight at 0 to natural at 1. With a
  // line height of 240 the limit is 14760 - 120 = 14640; a natural bottom of 15000 and a tight one
  // of 13800 give 840 / 1200 = 0.7, which ends the table at 14640. Where even the tight table
  // passes the limit the scale is 0. Requiring natural > tight keeps the divisor above zero.
  if (natural > limit && natural > tight) p.gapScale = std::max(0.0, (limit - tight) / (natural - tight));
  Page3(p);
  // Back to full spacing, so that a page drawn later with the same Pen is not narrowed too.
  p.gapScale = 1;
}

double Page4(Pen& p) {
  VSPrinter& vs = p.vs;
  const WSFormSource& src = p.run.src;
  const double top = ColumnBand(p);

  // Line 22, rows e to g.
  p.pen(kThinPen);
  p.rule();
  p.pen(kThickPen);
  p.rule();
  p.textAt(kSubLabelX, QStringLiteral("e. Income From Child Support"));
  auto named = [&](const QString& label, int nameBox, const char* f, const char* m, bool first) {
    p.row();
    if (first) p.down(0.25);
    // A row without a label starts its description at the sub-label position; a labelled one is
    // indented by 286 twips more.
    p.textAt(label.isEmpty() ? kSubLabelX : kSubLabelX + 286, label);
    p.italicFit(src.T("NText", nameBox), kCol1X - 227);
    p.pair(f, m, false);
  };
  const QString name = QStringLiteral("Name   ");
  const QString program = QStringLiteral("Program   ");
  named(name, 7, "d18f", "d18m", true);
  named(name, 8, "d18f2", "d18m2", false);
  p.row();
  p.down(0.5);
  p.pen(kThinPen);
  p.rule();
  p.textAt(kSubLabelX, QStringLiteral("f. Income From Assistance Programs"));
  p.rule();
  named(program, 9, "e18f", "e18m", true);
  named(program, 10, "e18f2", "e18m2", false);
  p.row();
  p.down(0.5);
  p.textAt(kSubLabelX, QStringLiteral("g. Other Income (describe)"));
  p.rule();
  named(QString(), 11, "f18f", "f18m", true);
  named(QString(), 12, "f18f2", "f18m2", false);

  // Line 23.
  p.row();
  p.down(0.5);
  p.pen(kThickPen);
  p.textAt(kLabelX, QStringLiteral("23. Non-Recurring Income (describe)"));
  p.rule();
  named(QString(), 13, "a19f", "a19m", true);
  named(QString(), 14, "a19f2", "a19m2", false);
  p.down(0.5);
  p.row();

  // Line 24.
  p.rule();
  p.textAt(kLabelX, QStringLiteral("24. Monthly Child Support Ordered for Other Child(ren)"));
  p.row();
  p.pen(kThinPen);
  p.row();
  p.down(0.25);
  const char* owedF[] = {"a20f", "a20f2", "a20f3", "a20f4"};
  const char* owedM[] = {"a20m", "a20m2", "a20m3", "a20m4"};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      p.row();
      p.at(kSubLabelX);
      p.down(0.5);
    }
    p.textAt(kSubLabelX, QStringLiteral("Name/age:   "));
    // The name must end before 5760 twips, where "Paid" starts on the same line.
    p.italicFit(src.T("NAText", i), kLeftEdge + 4320);
    p.textAt(kLeftEdge + 4320, QStringLiteral("Paid "));
    // The Yes boxes are DeviationCheck 8 to 11 and the No boxes 12 to 15, so the third child, i =
    // 2, reads 10 and 14. With neither set to 1, both print empty.
    p.text(Pen::check(src.V("DeviationCheck", 8 + i)));
    p.text(QStringLiteral("Yes  "));
    p.text(Pen::check(src.V("DeviationCheck", 12 + i)));
    p.text(QStringLiteral("No"));
    p.pair(owedF[i], owedM[i], false);
    p.rule();
  }
  p.row();
  p.down(0.5);

  // Line 25.
  p.pen(kThickPen);
  // Kept before the heading is written, so the thick rule lies along the top of its line.
  const double line25Y = vs.CurrentY;
  p.textAt(kLabelX, QStringLiteral("25. Other Child(ren) Living In Each Household"));
  vs.DrawLine(kLeftEdge, line25Y, kRightEdge, line25Y);
  p.row();
  p.pen(kThinPen);
  p.at(kSubLabelX);
  p.down(0.5);
  // These boxes hold names and ages, not amounts, so they are read as texts and fitted to their
  // cells instead of going through pair().
  const char* kidsF[] = {"a21f", "b21f", "c21f", "d21f", "e21f"};
  const char* kidsM[] = {"a21m", "b21m", "c21m", "d21m", "e21m"};
  for (int i = 0; i < 5; ++i) {
    if (i == 0) p.textAt(kSubLabelX, QStringLiteral("(First name(s) and age(s))"));
    p.at(kCol1X - 170);
    p.fit(src.T(kidsF[i]), kCol2X - 227);
    p.at(kCol2X - 170);
    p.fit(src.T(kidsM[i]), kRightEdge);
    // Starts at the column 1 rule, which leaves the label area at the left open over the five
    // rows.
    vs.DrawLine(kCol1X - 227, vs.CurrentY, kRightEdge, vs.CurrentY);
    // Set after the last row's own thin rule is drawn, so that the rule closing the table below
    // comes out thick.
    if (i == 4) p.pen(kThickPen);
    p.row();
  }
  p.rule();
  const double columnsEndY = vs.CurrentY;

  // Line 26.
  p.at(kLabelX);
  p.down(0.5);
  p.text(QStringLiteral("26. Other Factors For Consideration "));
  p.down(0.5);
  p.row();
  p.pen(kThinPen);
  p.rule();
  p.row();
  // Must be read before CurrentY jumps to the frame's bottom below, since it is the start of the
  // text handed back to the caller.
  const double boxTopY = vs.CurrentY;

  vs.CurrentY = kFrameBottomY;
  p.pen(kThickPen);
  p.rule();
  p.footer(4, false);
  p.pen(kThickPen);
  p.vline(kLeftEdge, top, kFrameBottomY);
  p.vline(kRightEdge, top, kFrameBottomY);
  p.vline(kCol1X - 227, top, columnsEndY);
  p.vline(kCol2X - 227, top, columnsEndY);
  return boxTopY;
}

}  // namespace wsform
