#include "courtforms/RSAttachment.h"

#include <cmath>

#include "platform/Convert.h"
#include "printing/TextAttachment.h"
#include "support/WholeDollars.h"
#include "support/WorksheetCalc.h"

namespace {

constexpr double kLeftMargin = 1440;
constexpr double kLetterIndent = kLeftMargin + 144;
constexpr double kTextIndent = kLeftMargin + 360;
constexpr double kColumn1Left = 7488;
constexpr double kColumn1AmountX = kColumn1Left + 144;
constexpr double kColumn2Left = 9216;
constexpr double kColumn2AmountX = kColumn2Left + 144;
constexpr double kRuleRight = 10944;
constexpr QRgb kShade = 0xffece9d8;
constexpr double kFooterY = 14112;  // the footer's rule
// Where the caption's names print whole: the page goes with the worksheets.
const QString kWholeOnWorksheets = QStringLiteral("see the Worksheets, page 1");

QString Money(const WSField& v) { return Format(v, QStringLiteral("$ ###,##0")); }

}  // namespace

RSAttachment ComputeRSAttachment(const RSAttachmentInputs& in) {
  RSAttachment att;
  att.a = {in.vars.a9NEWf, in.vars.a9NEWm};
  att.d = {in.vars.a12f, in.vars.a12m};
  att.f = {in.vars.d14f, in.vars.d14m};

  const int children = std::clamp(in.numChildren, 0, 5);
  for (int k = 1; k <= children; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    const bool claim = in.claimVisible[i] && in.claimChild[i];
    const bool other = in.otherVisible[i] && in.otherChild[i];
    int column;  // 0 or 1
    if (claim && !other) column = in.claimantInColumn2 ? 1 : 0;
    else if (other && !claim) column = in.claimantInColumn2 ? 0 : 1;
    else {
      if (att.unplacedChild == 0) att.unplacedChild = k;
      continue;
    }
    const double amount = in.perChild(k);
    att.listed[static_cast<size_t>(column)].push_back(RSChildRow{k, in.names[i], in.ages[i], amount});
    att.b[static_cast<size_t>(column)] += amount;
  }

  for (size_t col = 0; col < 2; ++col) {
    if (att.a[col]) att.c[col] = std::max(0.0, *att.a[col] - att.b[col]);
    if (att.c[col] && att.d[col]) att.e[col] = *att.c[col] + *att.d[col];
    if (att.e[col] && att.f[col]) att.g[col] = *att.e[col] - *att.f[col];
  }
  att.transfer = ArveyWeighedObligations(in.vars, static_cast<int>(att.listed[0].size()),
                                         static_cast<int>(att.listed[1].size()))
                     .Transfer();
  return att;
}

namespace {

const QString kNoticeMoney = QStringLiteral("$###,##0");

// A transfer between the columns in words: positive when column 1 pays.
QString TransferInWords(double transfer) {
  if (transfer == 0) return QStringLiteral("No Transfer Payment");
  const int payer = transfer > 0 ? 1 : 2;
  return QStringLiteral("A Transfer Payment Of %1 Per Month, Paid By The Parent In Column %2 To The Parent In "
                        "Column %3")
      .arg(Format(std::fabs(transfer), kNoticeMoney))
      .arg(payer)
      .arg(3 - payer);
}

// Whether the worksheet's transfer is the case's: it is, unless the case
// computes another (CaseNotice then tells both).
bool SheetStatesTheCase(const RSAttachment& att) {
  return !att.transfer || !att.caseTransfer || RoundWhole(*att.transfer) == RoundWhole(*att.caseTransfer);
}

// Line G against the worksheet's transfer; empty when they agree. The
// worksheet's transfer is called the case's only where it is.
QString LineGNotice(const RSAttachment& att) {
  if (!att.g[0] || !att.g[1] || !att.transfer) return QString();
  // Each figure as the page prints it: whole dollars.
  const double g1 = RoundWhole(*att.g[0]), g2 = RoundWhole(*att.g[1]);
  const double transfer = RoundWhole(*att.transfer);
  const double higher = std::max(g1, g2);
  const int higherColumn = g1 > g2 ? 1 : g2 > g1 ? 2 : 0;  // 0: the two are equal
  const int payerColumn = transfer > 0 ? 1 : transfer < 0 ? 2 : 0;
  const double amount = std::fabs(transfer);
  const bool samePayer = higherColumn == 0 || payerColumn == 0 || higherColumn == payerColumn;
  if (higher == amount && samePayer) return QString();

  auto figure = [&](double v) {
    return v < 0 ? QStringLiteral("-") + Format(-v, kNoticeMoney) : Format(v, kNoticeMoney);
  };
  QString text = QStringLiteral("Line G Of The Attachment For Residential Split Adjustment Shows %1 For Column 1 And "
                                "%2 For Column 2, And The Form Says To Enter The Higher Amount, %3, As The Amount "
                                "For The Parent Paying Support. ")
                     .arg(figure(g1), figure(g2), figure(higher));
  const bool theCase = SheetStatesTheCase(att);
  const QString computes =
      theCase ? QStringLiteral("This Case Computes") : QStringLiteral("The Worksheet's Lines 17 Give");
  if (payerColumn == 0)
    text += computes + QStringLiteral(" No Transfer Payment By The Arvey Formula.");
  else
    text += computes + QStringLiteral(" A Transfer Payment Of %1 Per Month By The Arvey Formula, Paid By The "
                                      "Parent In Column %2 To The Parent In Column %3.")
                           .arg(Format(amount, kNoticeMoney))
                           .arg(payerColumn)
                           .arg(3 - payerColumn);
  return text + (theCase ? QStringLiteral(" The Split Custody Synopsis States The Case's Figure;")
                         : QStringLiteral(" The Split Custody Synopsis States That Figure;")) +
         QStringLiteral(" The Attachment Prints As The State's Form Gives It.");
}

// The worksheet's transfer against the case's; empty when they agree or
// there is no case's transfer to compare.
QString CaseNotice(const RSAttachment& att) {
  if (SheetStatesTheCase(att)) return QString();
  const double sheet = RoundWhole(*att.transfer), computed = RoundWhole(*att.caseTransfer);
  return QStringLiteral("The Worksheet And The Case Give Two Transfers By The Arvey Formula. The Worksheet's Lines "
                        "17 (And The Split Custody Synopsis): %1. The Case As Entered On The Express Screen (The "
                        "Child Support Results Window): %2.")
      .arg(TransferInWords(sheet), TransferInWords(computed));
}

}  // namespace

QString RSAttachmentNotice(const RSAttachment& att) {
  QStringList parts;
  for (const QString& part : {LineGNotice(att), CaseNotice(att)})
    if (!part.isEmpty()) parts << part;
  if (parts.isEmpty()) return QString();
  return parts.join(QLatin1Char(' ')) + QStringLiteral(" Please Check Which Figure The Order Should State.");
}

namespace {

// The page above its footer: the caption, the title, lines A to G and the
// certification. Each child's name shares its line by need and goes on to
// further lines whole, unless `namesInCells`: then each name is fitted to
// its own line, pointing to the page's attachment when even the smallest
// size cannot hold it. True when the page's content ends above its footer.
bool DrawBody(VSPrinter& vs, const RSAttachment& att, bool namesInCells) {
  auto para = [&](const QString& t = QString()) { vs.ParagraphText(t); };
  auto textAt = [&](double x, const QString& t) {
    vs.CurrentX = x;
    vs.PrintText(t);
  };
  auto paraAt = [&](double x, const QString& t) {
    vs.CurrentX = x;
    vs.ParagraphText(t);
  };
  auto rule = [&](double x1) { vs.DrawLine(x1, vs.CurrentY, kRuleRight, vs.CurrentY); };
  // An amount cell; the second column's amount ends the line even when blank.
  auto amounts = [&](const std::array<WSField, 2>& v) {
    if (v[0]) textAt(kColumn1AmountX, Money(v[0]));
    if (v[1]) paraAt(kColumn2AmountX, Money(v[1]));
    else para();
  };

  // Every text stands at its own place; the margins only keep the notes on
  // one line each and the footer on this page.
  vs.MarginLeft = 1440;
  vs.MarginRight = 400;
  vs.MarginBottom = 360;
  vs.DocStartSetting = 0;
  vs.FontSize = 10;
  vs.FontName = QStringLiteral("Tahoma");
  vs.FontItalic = vs.FontUnderline = false;
  const double lh = vs.TextHeight(QStringLiteral("N"));
  auto closeLine = [&] {
    vs.CurrentY += lh / 2;
    rule(kLeftMargin);
  };

  const int page = vs.CurrentPage();

  // Whose case it is, above the title, in a fixed room whatever the names.
  vs.FontBold = false;
  vs.FontSize = 8;
  DrawCaptionAbove(vs, FitCaption(att.caption, vs.CurrentFont(), kRuleRight - kLeftMargin, {}, kWholeOnWorksheets),
                   kLeftMargin, kRuleRight, 1440 - lh / 2);

  // Heading.
  vs.FontBold = true;
  vs.FontSize = 14;
  vs.CurrentY = 1440;
  const QString title = QStringLiteral("Attachment for Residential Split Adjustment");
  vs.CurrentX = (print::kPageWidth - vs.TextWidth(title)) / 2;
  para(title);
  vs.FontBold = false;
  para();
  vs.FontSize = 9;
  vs.FontItalic = true;
  textAt(kLeftMargin, QStringLiteral("Attach this page to the Worksheets "));
  vs.FontBold = true;
  vs.PrintText(QStringLiteral("only"));
  vs.FontBold = false;
  para(QStringLiteral(" when each parent has at least one of the children from this relationship living"));
  paraAt(kLeftMargin, QStringLiteral("with him/her most of the time. Do not use this for 50/50 schedules. Do not include "
                                     "children from other relationships."));
  vs.FontItalic = false;
  vs.FontSize = 10;
  para();

  // Column headings.
  vs.PenWidth = 26;
  const double tableTopY = vs.CurrentY;
  rule(kLeftMargin);
  vs.CurrentY += lh / 4;
  vs.FontBold = true;
  textAt(kColumn1Left, QStringLiteral("   Column 1"));
  paraAt(kColumn2Left, QStringLiteral("   Column 2"));
  vs.FontBold = false;
  vs.CurrentY += lh / 4;
  vs.PenWidth = 26;
  rule(kLeftMargin);

  // Line A.
  paraAt(kLetterIndent, QStringLiteral("A. Copy line 9 from the Worksheets (Each parent's basic child"));
  textAt(kTextIndent, QStringLiteral("support obligation after calculating applicable limitations)"));
  amounts(att.a);
  closeLine();

  // Line B, one part per column.
  auto childRows = [&](const std::vector<RSChildRow>& rows) {
    for (const RSChildRow& r : rows) {
      textAt(kTextIndent, QStringLiteral("Child #%1 (name, age):   ").arg(r.number));
      vs.FontUnderline = true;
      // The name and age end before the amount; a name too long for that
      // steps down and then continues on further lines under its first, so
      // it is never cut.
      const double nameX = vs.CurrentX;
      const double end = kLeftMargin + 5040 - vs.TextWidth(QStringLiteral("  ")) - print::kCellPad;
      const print::SharedText name{r.name, QStringLiteral(", ") + r.age, 0, nameX, end};
      if (namesInCells) {
        PrintNameAndAge(vs, r.name, QStringLiteral(", "), r.age, end);
      } else {
        const print::SharedLayout lines = print::ShareLines(vs.CurrentFont(), {name}, {nameX}, end, 0);
        for (const print::SharedPiece& piece : lines.pieces) {
          vs.CurrentX = piece.x;
          vs.PrintTextSized(piece.text, piece.size);
          if (!piece.last) vs.ParagraphText(QString());
        }
        vs.PrintText(name.tail);
      }
      vs.FontUnderline = false;
      vs.PrintText(QStringLiteral("  "));
      vs.FontUnderline = true;
      paraAt(kLeftMargin + 5040, Format(r.amount, QStringLiteral("$###")));
      vs.FontUnderline = false;
    }
  };
  auto instruction = [&](const QString& column) {
    paraAt(kLetterIndent, QStringLiteral("B. From line 5 of the Worksheets, add up the amounts for each"));
    textAt(kTextIndent, QStringLiteral("child living with the parent in "));
    vs.FontBold = true;
    para(column);
    vs.FontBold = false;
  };
  vs.BrushColor = kShade;
  vs.BrushStyle = 0;
  const double b1Top = vs.CurrentY;
  instruction(QStringLiteral("Column 1."));
  vs.CurrentY += lh / 2;
  childRows(att.listed[0]);
  paraAt(kColumn1AmountX, Money(att.b[0]));
  vs.CurrentY += lh / 2;
  rule(kColumn1Left);
  vs.DrawRectangle(kColumn2Left, b1Top, kRuleRight, vs.CurrentY);
  const double b2Top = vs.CurrentY;
  instruction(QStringLiteral("Column 2."));
  para();
  childRows(att.listed[1]);
  paraAt(kColumn2AmountX, Money(att.b[1]));
  vs.CurrentY += lh / 2;
  rule(kLeftMargin);
  vs.DrawRectangle(kColumn1Left, b2Top, kColumn2Left, vs.CurrentY);

  // Line C.
  paraAt(kLetterIndent, QStringLiteral("C. Subtract line B from line A for each parent. If line B has a"));
  textAt(kTextIndent, QStringLiteral("higher number than line A, enter a "));
  vs.FontBold = true;
  vs.PrintText(QStringLiteral("zero"));
  vs.FontBold = false;
  vs.PrintText(QStringLiteral(" for that parent."));
  amounts(att.c);
  closeLine();
  const double bandTopY = vs.CurrentY;

  // The shaded band, its title drawn again over the shading.
  auto bandTitle = [&] {
    vs.FontBold = true;
    vs.CurrentX = kLetterIndent;
    vs.CurrentY += lh / 4;
    para(QStringLiteral("Expenses and Credits"));
    vs.CurrentY += lh / 4;
    vs.FontBold = false;
  };
  bandTitle();
  rule(kLeftMargin);
  const double bandBottomY = vs.CurrentY;
  vs.BrushColor = kShade;
  vs.BrushStyle = 0;
  vs.DrawRectangle(kLeftMargin, bandTopY, kRuleRight, bandBottomY);
  vs.CurrentY = bandTopY;
  bandTitle();

  // Lines D to G.
  paraAt(kLetterIndent, QStringLiteral("D. Copy line 14 from the Worksheets (Each Parent's Obligation for"));
  textAt(kTextIndent, QStringLiteral("Health Care, Day Care, and Special Expenses)"));
  if (att.d[0]) textAt(kColumn1AmountX, Money(att.d[0]));
  if (att.d[1]) textAt(kColumn2AmountX, Money(att.d[1]));
  para();
  closeLine();

  textAt(kLetterIndent, QStringLiteral("E. Add lines C and D for each parent."));
  amounts(att.e);
  closeLine();

  textAt(kLetterIndent, QStringLiteral("F. Copy line 16d from the Worksheets (Total Support Credits)"));
  if (att.f[0]) textAt(kColumn1AmountX, Money(att.f[0]));
  if (att.f[1]) textAt(kColumn2AmountX, Money(att.f[1]));
  para();
  closeLine();

  vs.FontBold = true;
  paraAt(kLetterIndent, QStringLiteral("G. Standard Calculation/Presumptive Transfer Payment"));
  vs.FontBold = false;
  textAt(kTextIndent, QStringLiteral("Subtract line F from line E for each parent."));
  amounts(att.g);
  closeLine();
  const double lineGRuleY = vs.CurrentY;

  // Where the higher amount goes.
  textAt(kTextIndent, QStringLiteral("Enter the "));
  vs.FontBold = true;
  vs.PrintText(QStringLiteral("higher"));
  vs.FontBold = false;
  vs.PrintText(QStringLiteral(" amount from line G into the "));
  vs.FontItalic = true;
  vs.PrintText(QStringLiteral("Child Support Order"));
  vs.FontItalic = false;
  para(QStringLiteral(" section 8, Standard Calculation,"));
  paraAt(kTextIndent, QStringLiteral("Residential Split as the amount for the parent paying support."));
  closeLine();
  const double tableBottomY = vs.CurrentY;

  vs.DrawLine(kLeftMargin, tableTopY, kLeftMargin, tableBottomY);
  vs.DrawLine(kRuleRight, tableTopY, kRuleRight, tableBottomY);
  vs.DrawLine(kColumn1Left, tableTopY, kColumn1Left, bandTopY);
  vs.DrawLine(kColumn2Left, tableTopY, kColumn2Left, bandTopY);
  vs.DrawLine(kColumn1Left, bandBottomY, kColumn1Left, lineGRuleY);
  vs.DrawLine(kColumn2Left, bandBottomY, kColumn2Left, lineGRuleY);

  // Certification.
  for (int i = 0; i < 3; ++i) para();
  vs.FontBold = true;
  vs.FontSize = 8;
  const QString certified =
      QStringLiteral("This worksheet has been certified by the State of Washington Administrative Office of the Courts.");
  vs.CurrentX = (print::kPageWidth - vs.TextWidth(QLatin1Char(' ') + certified + QLatin1Char(' '))) / 2;
  para(certified);
  const QString photocopy = QStringLiteral("Photocopying of the worksheet is permitted.");
  vs.CurrentX = (print::kPageWidth - vs.TextWidth(photocopy)) / 2;
  para(photocopy);
  vs.FontBold = false;
  return vs.CurrentPage() == page && vs.CurrentY <= kFooterY;
}

}  // namespace

void DrawRSAttachment(VSPrinter& vs, const RSAttachment& att) {
  // Names that would push the page past its footer even shared over further
  // lines are fitted to their own lines instead: measured on a scratch
  // control, so the document gets only the page drawn.
  bool namesInCells = false;
  {
    VSPrinter trial;
    trial.StartDoc();
    namesInCells = !DrawBody(trial, att, false);
  }
  KeptAttachment kept(vs);
  const int page = vs.CurrentPage();
  DrawBody(vs, att, namesInCells);
  vs.FontSize = 10;
  const double lh = vs.TextHeight(QStringLiteral("N"));

  // Footer, and the footers of the pages that hold what a name line could not.
  PageNumbers pageNumbers(QStringLiteral("p. %1 of %2"));
  auto footer = [&](VSPrinter& v, int sheet) {
    auto textAt = [&](double x, const QString& t) {
      v.CurrentX = x;
      v.PrintText(t);
    };
    auto paraAt = [&](double x, const QString& t) {
      v.CurrentX = x;
      v.ParagraphText(t);
    };
    v.FontName = QStringLiteral("Tahoma");
    v.FontSize = 9;
    v.FontBold = v.FontItalic = v.FontUnderline = false;
    v.PenWidth = 26;
    v.CurrentY = kFooterY;
    v.DrawLine(kLeftMargin, v.CurrentY, kRuleRight, v.CurrentY);
    textAt(kLeftMargin, QStringLiteral("RCW 26.19; 77 Wn. App. 817 (1995)"));
    paraAt(kLeftMargin + 4320, QStringLiteral("Attachment for"));
    textAt(kLeftMargin, QStringLiteral("Optional Form (05/16 rev. 5/2/16)"));
    paraAt(kLeftMargin + 3744, QStringLiteral("Residential Split Adjustment"));
    textAt(kLeftMargin, QStringLiteral("WSCSS-Attachment for RSA"));
    v.CurrentX = kLeftMargin + 4320;
    pageNumbers.Print(v, sheet, 1);
    v.ParagraphText(QString());
  };
  footer(vs, 1);
  if (kept.Texts().empty()) return;
  TextAttachmentLayout layout;
  layout.title = QStringLiteral("Attachment for Residential Split Adjustment (continued)");
  layout.caption = att.caption;
  layout.fontSize = 10;
  layout.left = kLeftMargin;
  layout.right = kRuleRight;
  layout.bottom = kFooterY - lh;
  layout.captionElsewhere = kWholeOnWorksheets;
  layout.pageOffset = 1 - page;
  layout.footer = [&](VSPrinter& v, int sheet) { footer(v, sheet + 1); };
  const int pages = 1 + DrawTextAttachment(vs, kept.Texts(), layout);
  pageNumbers.Count(vs, pages, 1 - page);
}
