#include "reports/Synopsis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <QStringList>

#include "calculators/Form16.h"
#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "findec/Form12.h"
#include "income/IncomeWindows.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "printing/Preview.h"
#include "printing/PreviewClose.h"
#include "printing/TextAttachment.h"
#include "case/CaseState.h"
#include "reports/Form15.h"
#include "reports/ReportText.h"
#include "shell/MsgBox.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "support/EconomicTable.h"
#include "support/WholeDollars.h"
#include "support/WorksheetCalc.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

// Page geometry, twips.
constexpr double kLeftEdge = 1440;
constexpr double kRightEdge = kLeftEdge + 1440 * 6.5;  // 10800
constexpr double kLabelX = kLeftEdge + 113;            // 1553
constexpr double kIndentX = kLeftEdge + 340;           // 1780
constexpr double kParent1X = kRightEdge - 2948;        // 7852
constexpr double kParent2X = kRightEdge - 1361;        // 9439
constexpr double kSingleX = kRightEdge - 2268;         // 8532
constexpr double kHeader2X = kLeftEdge + 4820;         // 6260
constexpr double kUnderlineEnd = 5103;
constexpr double kChildX[3] = {kLeftEdge + 2835, kLeftEdge + 5103, kLeftEdge + 7088};
constexpr double kPerChildX[3] = {kLeftEdge + 284, kLeftEdge + 2268, kLeftEdge + 4253};
constexpr double kThinPen = 4, kThickPen = 26;
// The lines the children's box has as designed: three children on the
// label's line, two below.
constexpr int kDesignedNameLines = 2;

const QString kMsgArvey = QStringLiteral(
    "For an Arvey Split Family Calculation, Enter The Number Of Children In Each Parent's Possession - In Split "
    "Custody Each Parent Will Have At Least One Minor Child");
const QString kMsgArveyTotal = QStringLiteral(
    "The Number Of Children In Each Parent's Possession Does Not Equal The Children Shown On Worksheet - In Split "
    "Custody Each Parent Will Have At Least One Minor Child");
const QString kMsgShared = QStringLiteral(
    "For A Shared Calculation, Please Enter The Percentage Of Time Children Are In Claimant's Possession (As A "
    "Decimal)");

const QString kMsgNoSharedTime = QStringLiteral(
    "A Shared Custody Synopsis Needs Shared Parenting Time, And None Was Entered: Every Overnight Is At One "
    "Parent's Residence, As In A Split Or Custodial Case. For A Shared Case, Enter Each Child's Overnights With The "
    "Enter Shared Parenting Time Button; Otherwise Print The Synopsis Of The Case's Own Custody.");

Form1& Express() { return Forms::Get<Form1>(); }
Control& E(const char* name, int index = -1) { return Express().C(QLatin1String(name), index); }
Control& W(const char* name, int index = -1) { return Forms::Get<Form9>().C(QLatin1String(name), index); }
bool SecondFamily() {
  return Forms::Get<Form13>().C(QStringLiteral("ClaimSecFamCheck")).Value() == 1 ||
         Forms::Get<Form14>().C(QStringLiteral("PayerSecFamCheck")).Value() == 1;
}
bool ClaimantIsParent2() { return E("MParentOption").Value() != 0; }

// The overnights both pages weigh by, worked out here for the case's
// children (NumMinors), whatever command ran last (a case just opened has
// them only in the parenting-time window's rows): that window's nights for
// each child, by their one owner; where its rows in use hold none, the
// express window's nights for every tier.
void TakeCaseOvernights() {
  Form16& time = Forms::Get<Form16>();
  if (time.RowsHoldNights()) {
    time.WorkOutTierNights();
    return;
  }
  for (int k = 1; k <= std::min<int>(NumMinors, 5); ++k) {
    ClaimNightsByTier[static_cast<size_t>(k)] = ClaimYearNights;
    OtherNightsByTier[static_cast<size_t>(k)] = OtherYearNights;
  }
}

// The claimant's and the other party's overnights as the child support
// computation weighs them for the case's children: the parenting-time
// window's average over their number, not the one-decimal box that shows it;
// the express window's nights when that window holds none.
struct Nights {
  float claim = 0, other = 0;
};
Nights CaseNights() {
  TakeCaseOvernights();
  const int k = std::min<int>(NumMinors, 5);
  if (k >= 1 && SharedTimeWeights(ClaimNightsByTier[k], OtherNightsByTier[k], false))
    return {ClaimNightsByTier[k], OtherNightsByTier[k]};
  return {ClaimYearNights, OtherYearNights};
}

// Whether the overnights the shared formulas weigh leave each parent some. A
// split or custodial case has none to share (its requests write a share of
// .000 with every night at one parent's), and a shared-custody synopsis of
// it would weigh one parent's obligation by the whole year and state a
// transfer the case does not have.
bool SharedTimeEntered() {
  const Nights nights = CaseNights();
  return nights.claim > 0 && nights.other > 0;
}

// An entry the synopsis needs of the express window, told: the box waits
// there with the focus for when the user goes back to it, while the window
// the command came from keeps the front and the keyboard (the express
// window brought forward took the user's next click on the menu bar).
void EntryError(const char* box, const QString& text) {
  E(box).SetFocus();
  ShowMsgBox(text, 0, QStringLiteral("Entry Error"));
}

// Why a synopsis of this kind would not describe the case, whose custody is
// the express window's custody option: each kind is the synopsis of one
// custody (the custodial one of children living with one parent, either
// as the claimant's custody or as the other party's; the split one of a
// split family; the shared ones of shared custody), and one of another
// custody would state a transfer the case does not have. Empty where it
// describes the case.
QString CustodyRefusal(const QString& kind) {
  struct Wanted {
    const char* synopsis;
    const char* needs;
    std::vector<const char*> options;
    const char* forSuch;
  };
  const bool custodial = kind == QLatin1String("Custodial");
  const bool split = kind == QLatin1String("Arvey");
  const Wanted wanted = custodial ? Wanted{"A Custodial/Non-Custodial Synopsis", "Children Living With One Parent",
                                           {"CustodialOption", "NonCustodialOption"}, "For Such A Case"}
                        : split   ? Wanted{"A Split Custody Synopsis", "Split Custody", {"SplitOption"}, "For A Split Case"}
                                  : Wanted{"A Shared Custody Synopsis", "Shared Custody", {"SharedOption"},
                                           "For A Shared Case"};
  QStringList choose;
  for (const char* option : wanted.options) {
    if (E(option).Value() != 0) return QString();
    choose << QLatin1Char('"') + E(option).Caption() + QLatin1Char('"');
  }
  const QString head = QLatin1String(wanted.synopsis) + QStringLiteral(" Needs ") + QLatin1String(wanted.needs);
  const QString cure = QLatin1String(wanted.forSuch) + QStringLiteral(", Choose ") +
                       choose.join(QStringLiteral(" Or ")) + QStringLiteral(" There");
  for (const char* option : {"NoMinorOption", "CustodialOption", "NonCustodialOption", "SharedOption", "SplitOption"}) {
    if (E(option).Value() == 0) continue;
    const QString custody = QStringLiteral(", And This Case's Custody On The Express Screen Is \"") +
                            E(option).Caption() + QStringLiteral("\". ");
    if (qstrcmp(option, "NoMinorOption") == 0)
      return head + custody + QStringLiteral("No Synopsis Describes A Case Without Minor Children. ") + cure +
             QStringLiteral(", With The Children.");
    return head + custody + cure + QStringLiteral("; Otherwise Print The Synopsis Of The Case's Own Custody.");
  }
  return head + QStringLiteral(", And No Custody Is Chosen On The Express Screen. ") + cure + QLatin1Char('.');
}

// A possession count of the express window, as a whole number of children a
// split family can have (1 to 5); no value otherwise.
std::optional<int16_t> PossessionCount(const char* box) {
  const std::optional<int16_t> n = CIntBankers(Val(E(box).Text()));
  if (!n || *n < 1 || *n > 5) return std::nullopt;
  return n;
}

// The worksheet field of a line box by its name.
WSField* Field(const QString& name) {
  WorksheetVars& v = WSVars;
  static const std::pair<const char*, WSField WorksheetVars::*> kFields[] = {
      {"a3f", &WorksheetVars::a3f},         {"a3m", &WorksheetVars::a3m},         {"a4", &WorksheetVars::a4},
      {"a5", &WorksheetVars::a5},           {"a6f", &WorksheetVars::a6f},         {"a6m", &WorksheetVars::a6m},
      {"a7f", &WorksheetVars::a7f},         {"a7m", &WorksheetVars::a7m},         {"a9NEWf", &WorksheetVars::a9NEWf},
      {"a9NEWm", &WorksheetVars::a9NEWm},   {"a12f", &WorksheetVars::a12f},       {"a12m", &WorksheetVars::a12m},
      {"d14f", &WorksheetVars::d14f},       {"d14m", &WorksheetVars::d14m},       {"a17NEWf", &WorksheetVars::a17NEWf},
      {"a17NEWm", &WorksheetVars::a17NEWm}, {"a18NEWf", &WorksheetVars::a18NEWf}, {"a18NEWm", &WorksheetVars::a18NEWm},
      {"a19NEWf", &WorksheetVars::a19NEWf}, {"a19NEWm", &WorksheetVars::a19NEWm},
  };
  for (const auto& [n, member] : kFields)
    if (name == QLatin1String(n)) return &(v.*member);
  return nullptr;
}

class Synopsis {
 public:
  Synopsis(VSPrinter& vs, const QString& kind) : vs_(vs), kind_(kind) {}
  void Draw();

 private:
  void T(const QString& s) { vs_.PrintText(s); }
  void P(const QString& s = QString()) { vs_.ParagraphText(s); }
  void At(double x) { vs_.CurrentX = x; }
  void Rule(double pen = -1) {
    const double keep = vs_.PenWidth;
    if (pen >= 0) vs_.PenWidth = pen;
    vs_.DrawLine(kLeftEdge, vs_.CurrentY, kRightEdge, vs_.CurrentY);
    vs_.PenWidth = keep;
  }
  // The four sides of a box from `top` to the current height.
  void CloseBox(double top) {
    const double bottom = vs_.CurrentY;
    vs_.PenWidth = kThickPen;
    vs_.DrawLine(kLeftEdge, bottom, kRightEdge, bottom);
    vs_.DrawLine(kLeftEdge, top, kLeftEdge, bottom);
    vs_.DrawLine(kRightEdge, top, kRightEdge, bottom);
  }
  // A label with its worksheet line in italics.
  void Label(const QString& label, const QString& line) {
    At(kLabelX);
    T(label);
    vs_.FontItalic = true;
    T(QStringLiteral("  (Line ") + line + QStringLiteral(" of CSW)"));
    vs_.FontItalic = false;
  }
  // A worksheet line amount: nothing where the worksheet shows no amount.
  QString Amount(const char* box, const QString& pattern = QStringLiteral("$ ###,##0"));

  void Heading();
  void Children();
  double NameRoomThePageHolds();
  void Lines();
  bool Adjustments();
  void TransferStatement(const std::optional<double>& d);
  void DeviationsPage();

  VSPrinter& vs_;
  QString kind_;
  double startY_ = 720, th_ = 0;
  // A trial measures the page: the children's box at its designed lines,
  // empty, and a refusal neither told nor abandoning a document.
  bool trial_ = false;
  double nameRoom_ = 0;  // the height the page holds for the children's lines, twips
};

QString Synopsis::Amount(const char* box, const QString& pattern) {
  const QString name = QLatin1String(box);
  WSField* field = Field(name);
  if (!field) return QString();
  if (W(box).Text() == QLatin1String("$")) {
    field->reset();
    return QString();
  }
  return Format(*field, pattern);
}

// The height the children's lines may take on this case's page: the page
// drawn on a scratch control with the box at its designed lines, and the
// room left under its last line.
double Synopsis::NameRoomThePageHolds() {
  VSPrinter trial;
  trial.TakeMarginsOf(vs_);
  trial.StartDoc();
  trial.CurrentX = vs_.CurrentX;
  trial.CurrentY = vs_.CurrentY;
  Synopsis t(trial, kind_);
  t.trial_ = true;
  t.vs_.DocStartSetting = 0;
  t.vs_.FontSize = 10;
  t.vs_.FontName = QStringLiteral("Tahoma");
  t.vs_.FontBold = t.vs_.FontItalic = t.vs_.FontUnderline = false;
  t.th_ = th_;
  t.startY_ = startY_;
  KeptAttachment kept(trial);
  t.Heading();
  t.Lines();
  CanvasFont names = trial.CurrentFont();
  names.size = 10;
  names.bold = names.italic = names.underline = false;
  const double designed = kDesignedNameLines * print::LineHeightTwips(names);
  if (!t.Adjustments() || trial.Doc().PageCount() != 1) return designed;
  double lowest = 0;
  for (const print::Item& item : trial.Doc().pages[0].items) {
    if (const auto* r = std::get_if<print::TextRun>(&item)) lowest = std::max(lowest, r->y + r->height);
    else if (const auto* l = std::get_if<print::LineItem>(&item))
      lowest = std::max(lowest, std::max(l->y1, l->y2) + l->penWidth / 2);
    else if (const auto* b = std::get_if<print::RectItem>(&item)) lowest = std::max(lowest, std::max(b->y1, b->y2));
  }
  // Where the page's text flow ended: a line ended there needs its room
  // too, or it would start a page of its own.
  lowest = std::max(lowest, trial.CurrentY);
  return designed + std::max(0.0, print::kPageHeight - vs_.MarginBottom - lowest);
}

void Synopsis::Draw() {
  vs_.DocStartSetting = 0;
  vs_.FontSize = 10;
  vs_.FontName = QStringLiteral("Tahoma");
  vs_.FontBold = vs_.FontItalic = vs_.FontUnderline = false;
  th_ = vs_.TextHeight(QStringLiteral("N"));
  startY_ = kind_ == QLatin1String("Custodial") ? 1160 : 720;
  nameRoom_ = NameRoomThePageHolds();
  KeptAttachment kept(vs_);
  const int firstPage = vs_.CurrentPage();
  // Every sheet says which of how many it is, under its bottom margin: the
  // synopsis page, the deviations page and the attachment's pages, counted
  // as one document.
  PageNumbers numbers;
  auto number = [&](VSPrinter& v, int page) {
    const CanvasFont keep = v.CurrentFont();
    const double x = v.CurrentX, y = v.CurrentY;
    v.FontName = QStringLiteral("Tahoma");
    v.FontSize = 9;
    v.FontBold = v.FontItalic = v.FontUnderline = false;
    v.CurrentY = print::kPageHeight - 660;
    v.CurrentX = kLabelX;
    numbers.Print(v, page, page);
    v.SetCurrentFont(keep);
    v.CurrentX = x;
    v.CurrentY = y;
  };
  Heading();
  Lines();
  if (!Adjustments()) return;
  number(vs_, 1);
  // Whose case it is, on every sheet after the first: the heading's names,
  // one line each, a name its line cannot hold pointing to where it prints
  // whole. Only the heading's cells point to the attachment: whether there
  // is one is known before the first page ends.
  const std::vector<CaptionLine> caption = {
      {QStringLiteral("Parent 1: %1     Parent 2: %2"), {W("NameFather").Text(), W("NameMother").Text()}},
      {QStringLiteral("County: %1     Superior Court Case Number: %2"), {W("County").Text(), W("CaseNumber").Text()}}};
  constexpr double kCaptionSize = 10;
  if (SecondFamily()) {
    // The deviations page, and any page its text flows on to, starts with
    // the caption under a rule, and is numbered.
    CanvasFont captionFont = vs_.CurrentFont();
    captionFont.size = kCaptionSize;
    captionFont.bold = captionFont.italic = captionFont.underline = false;
    const QStringList lines =
        FitCaption(caption, captionFont, kRightEdge - kLeftEdge, kept.Texts(), QStringLiteral("see page 1"));
    struct SheetHead {
      VSPrinter& vs;
      std::function<void(VSPrinter&)> kept = vs.OnNewPage;
      ~SheetHead() { vs.OnNewPage = kept; }
    } head{vs_};
    vs_.OnNewPage = [&](VSPrinter& v) {
      number(v, v.CurrentPage() - firstPage + 1);
      const CanvasFont keep = v.CurrentFont();
      const double pen = v.PenWidth;
      v.SetCurrentFont(captionFont);
      v.CurrentY = startY_;
      for (const QString& line : lines) {
        v.CurrentX = kLeftEdge;
        v.PrintText(line);
        v.CurrentY += th_;
      }
      v.CurrentY += th_ / 2;
      v.PenWidth = kThinPen;
      v.DrawLine(kLeftEdge, v.CurrentY, kRightEdge, v.CurrentY);
      v.CurrentY += th_;
      v.PenWidth = pen;
      v.SetCurrentFont(keep);
      v.CurrentX = v.MarginLeft;
    };
    DeviationsPage();
    if (vs_.Doc().PageCount() == 0) return;
  }

  // What a heading cell could not hold, whole, under the case's caption.
  const int ownPages = vs_.CurrentPage() - firstPage + 1;
  int sheets = 0;
  if (!kept.Texts().empty()) {
    TextAttachmentLayout layout;
    layout.title = QStringLiteral("Attachment to WorkSheet Synopsis");
    layout.caption = caption;
    layout.fontSize = kCaptionSize;
    layout.left = kLeftEdge;
    layout.right = kRightEdge;
    layout.pageOffset = 1 - firstPage;
    layout.footer = [&](VSPrinter& v, int sheet) { number(v, ownPages + sheet); };
    sheets = DrawTextAttachment(vs_, kept.Texts(), layout);
  }
  numbers.Count(vs_, ownPages + sheets, 1 - firstPage);
}

void Synopsis::Heading() {
  vs_.FontBold = false;
  vs_.FontSize = 14;
  vs_.CurrentY = startY_;
  const QString title = QStringLiteral("Washington State Child Support Schedule");
  At((12240 - vs_.TextWidth(title)) / 2);
  P(title);
  vs_.FontSize = 12;
  vs_.FontItalic = true;
  vs_.FontBold = true;
  const QString subtitle = QStringLiteral("WorkSheet Synopsis");
  At((12240 - vs_.TextWidth(subtitle)) / 2);
  T(subtitle);
  vs_.FontItalic = false;
  vs_.FontBold = false;
  vs_.FontSize = 11;
  vs_.PenWidth = kThinPen;
  P();
  P();

  // Case header: the left name box is Parent 1, the worksheet's first column.
  // A value its cell cannot hold shows the words that fit before its
  // pointer, or the pointer alone.
  constexpr auto kWords = print::HeadBeforePointer::Words;
  auto pair = [&](const QString& label1, const QString& value1, const QString& label2, const QString& value2) {
    At(kLabelX);
    T(label1);
    const double u1 = vs_.CurrentX;
    vs_.PrintTextFitted(value1, kUnderlineEnd, print::kSmallestTextSize, kWords);
    At(kHeader2X);
    T(label2);
    const double u2 = vs_.CurrentX;
    vs_.PrintTextFitted(value2, kRightEdge - print::kCellPad, print::kSmallestTextSize, kWords);
    P();
    vs_.DrawLine(u1, vs_.CurrentY, kUnderlineEnd, vs_.CurrentY);
    vs_.DrawLine(u2, vs_.CurrentY, kRightEdge, vs_.CurrentY);
  };
  pair(QStringLiteral("Parent 1  "), W("NameFather").Text(), QStringLiteral("Parent 2  "), W("NameMother").Text());
  P();
  pair(QStringLiteral("County  "), W("County").Text(), QStringLiteral("Superior Court Case Number  "),
       W("CaseNumber").Text());
  vs_.CurrentY += th_ / 2;

  // Children and ages.
  vs_.FontSize = 10;
  vs_.PenWidth = kThinPen;
  P();
  At(kLabelX);
  T(QStringLiteral("Children and Ages: "));
  // The box's top rule stands a little above the row.
  const double top = vs_.CurrentY - 113;
  if (trial_) {
    for (int line = 0; line < kDesignedNameLines; ++line) P();
  } else {
    Children();
  }
  vs_.PenWidth = kThickPen;
  vs_.DrawLine(kLeftEdge, top, kRightEdge, top);
  CloseBox(top);
  P();

  vs_.FontBold = true;
  At(kParent1X);
  T(QStringLiteral("Parent 1"));
  At(kParent2X);
  P(QStringLiteral("Parent 2"));
  vs_.FontBold = false;
}

// Each child has a cell up to the next child's, three on the label's line
// and two below. Names too long for their cells share the lines by need and
// continue on further lines, whole, as far as the page holds the lines:
// lines the page cannot hold at the box's size are set a quarter point
// smaller at a time, down to the smallest size, so that more names share a
// line and the lines take less room. A page that holds them at no size
// keeps a name in its designed cell, the longest first, and the others are
// stepped down again from the box's size until they fit: a name that cell
// cannot hold whole points to the synopsis's attachment, which prints it
// under the case's caption, after the words of it the cell holds, or alone
// when the cell holds not even its first word. Each line is as high as the largest text on it
// (the first stands on the label's line, in its font), an age in its
// name's size, so the height measured is the height drawn.
void Synopsis::Children() {
  const QString separator = QStringLiteral("  ");
  std::vector<print::SharedText> kids;
  const double cellEnds[] = {kChildX[1], kChildX[2], kRightEdge, kChildX[1], kRightEdge};
  for (int k = 0; k < 5; ++k)
    kids.push_back({W("ChildText", k).Text(), separator + W("Age", k).Text(), k < 3 ? 0 : 1, kChildX[k % 3],
                    cellEnds[k] - print::kCellPad});
  const CanvasFont base = vs_.CurrentFont();
  // The size a piece prints in, and its age after it: a name its cell
  // keeps is fitted to the cell.
  auto pieceSize = [&](const print::SharedPiece& piece, const CanvasFont& font) {
    return piece.width >= 0 ? print::FitText(font, piece.text, piece.width).size : piece.size;
  };
  // The size each line is drawn in: the label's on the first line, the
  // largest of its texts on the others.
  auto lineSizes = [&](const print::SharedLayout& layout, const CanvasFont& font) {
    std::vector<double> sizes(static_cast<size_t>(layout.lines), 0.0);
    for (const print::SharedPiece& piece : layout.pieces)
      sizes[static_cast<size_t>(piece.line)] =
          std::max(sizes[static_cast<size_t>(piece.line)], pieceSize(piece, font));
    for (double& size : sizes)
      if (size == 0) size = font.size;
    if (!sizes.empty()) sizes[0] = base.size;
    return sizes;
  };
  auto height = [&](const print::SharedLayout& layout, const CanvasFont& font) {
    double h = 0;
    CanvasFont line = base;
    for (const double size : lineSizes(layout, font)) {
      line.size = size;
      h += print::LineHeightTwips(line);
    }
    return h;
  };
  auto fits = [&](const print::SharedLayout& layout, const CanvasFont& font) {
    return height(layout, font) <= nameRoom_ + 0.5;
  };
  // The names that could need the attachment: those their designed cell
  // does not hold with their age even at the smallest size, longest first.
  CanvasFont smallest = base;
  smallest.size = print::kSmallestTextSize;
  std::vector<int> outgrown;
  for (int k = 0; k < 5; ++k) {
    const print::SharedText& kid = kids[static_cast<size_t>(k)];
    if (kid.x + print::TextWidthTwips(smallest, kid.text) + print::TextWidthTwips(smallest, kid.tail) > kid.right)
      outgrown.push_back(k);
  }
  std::stable_sort(outgrown.begin(), outgrown.end(), [&](int a, int b) {
    return vs_.TextWidth(kids[static_cast<size_t>(a)].text) > vs_.TextWidth(kids[static_cast<size_t>(b)].text);
  });
  // Kept in its designed cell at `font`: the room its cell leaves before the
  // age and before the next cell's start keeps its gap.
  auto keepInCell = [&](int k, const CanvasFont& font) {
    print::SharedText& kid = kids[static_cast<size_t>(k)];
    const double cell = kid.right - kid.x;
    kid.tail = AgeAfterName(font, kid.text, separator, W("Age", k).Text(), cell, vs_.KeepAttachment);
    kid.width = std::max(0.0, cell - print::TextWidthTwips(font, kid.tail) - print::kCellPad - 1);
  };
  CanvasFont font = base;
  print::SharedLayout lines;
  bool found = false;
  for (size_t kept = 0; kept <= outgrown.size() && !found; ++kept) {
    for (font = base; font.size >= print::kSmallestTextSize - 1e-9; font.size -= 0.25) {
      for (size_t j = 0; j < kept; ++j) keepInCell(outgrown[j], font);
      lines = print::ShareLines(font, kids, {kChildX[0], kChildX[1], kChildX[2]}, kRightEdge - print::kCellPad,
                                2 * print::kCellPad);
      if (fits(lines, font)) {
        found = true;
        break;
      }
    }
  }
  if (!found) font.size = print::kSmallestTextSize;  // the last layout tried, at the smallest size
  const std::vector<double> sizes = lineSizes(lines, font);
  for (int line = 0; line < lines.lines; ++line) {
    vs_.FontSize = sizes[static_cast<size_t>(line)];
    for (const print::SharedPiece& piece : lines.pieces) {
      if (piece.line != line) continue;
      At(piece.x);
      if (piece.width >= 0)
        vs_.PrintTextFitted(piece.text, piece.x + piece.width, print::kSmallestTextSize,
                            print::HeadBeforePointer::Words);
      else vs_.PrintTextSized(piece.text, piece.size);
      if (piece.last) vs_.PrintTextSized(kids[static_cast<size_t>(piece.item)].tail, pieceSize(piece, font));
    }
    P();
  }
  vs_.FontSize = base.size;
}

void Synopsis::Lines() {
  const double boxTop = vs_.CurrentY;
  vs_.PenWidth = kThinPen;
  auto amounts = [&](const char* f, const char* m, const QString& pattern, bool endRow) {
    At(kParent1X);
    T(Amount(f, pattern));
    At(kParent2X);
    if (endRow) P(Amount(m, pattern));
    else T(Amount(m, pattern));
  };
  const QString money = QStringLiteral("$ ###,##0");

  Label(QStringLiteral("Monthly Net Incomes"), QStringLiteral("3"));
  Rule(kThickPen);
  P();
  amounts("a3f", "a3m", money, true);

  Label(QStringLiteral("Combined Monthly Net Income"), QStringLiteral("4"));
  Rule();
  P();
  At(kSingleX);
  P(Amount("a4"));

  Label(QStringLiteral("Total Basic Child Support Obligation"), QStringLiteral("5"));
  Rule();
  P();
  At(kLabelX);
  vs_.FontBold = true;
  P(E("OldTable").Checked() ? QStringLiteral("USING THE 2009 ECONOMIC TABLE")
                            : QStringLiteral("USING THE 2019 ECONOMIC TABLE"));
  vs_.FontBold = false;
  At(kParent1X);
  if ((W("Curve").Checked() || W("Linear").Checked()) && WSVars.a4 && *WSVars.a4 > 12000)
    T(QStringLiteral("**EXTRAPOLATED**"));
  P();
  At(kPerChildX[0]);
  T(W("CSupport", 0).Text());
  At(kPerChildX[1]);
  T(W("CSupport", 2).Text());
  At(kPerChildX[2]);
  P(W("CSupport", 4).Text());
  At(kPerChildX[0]);
  T(W("CSupport", 1).Text());
  At(kPerChildX[1]);
  T(W("CSupport", 3).Text());
  At(kSingleX);
  P(Amount("a5"));
  vs_.CurrentY += th_ / 2;

  Rule();
  Label(QStringLiteral("Proportional Share of Income"), QStringLiteral("6"));
  P();
  amounts("a6f", "a6m", QStringLiteral(".##0"), true);

  Rule();
  At(kLabelX);
  P(QStringLiteral("Each Parent's Basic Child Support Obligation"));
  Label(QStringLiteral("Without Low-Income Limitations"), QStringLiteral("7"));
  P();
  amounts("a7f", "a7m", money, false);
  P();

  Rule();
  At(kLabelX);
  P(QStringLiteral("Each Parent's Basic Child Support Obligation"));
  Label(QStringLiteral("After Calculating Limitations"), QStringLiteral("9"));
  P();
  amounts("a9NEWf", "a9NEWm", money, false);
  P();

  At(kLabelX);
  T(QStringLiteral("Each Parent's Obligation for Health Care, "));
  Rule();
  P();
  Label(QStringLiteral("Day Care, and Special Expenses"), QStringLiteral("14"));
  P();
  amounts("a12f", "a12m", money, false);
  P();

  Label(QStringLiteral("Total Support Credits"), QStringLiteral("16d"));
  Rule();
  P();
  amounts("d14f", "d14m", money, false);
  P();

  Label(QStringLiteral("Standard Calculation/Transfer Payment"), QStringLiteral("17"));
  Rule();
  P();
  amounts("a17NEWf", "a17NEWm", money, false);
  P();

  vs_.PenWidth = kThickPen;
  Label(QStringLiteral("45% of Each Parent's Net Income"), QStringLiteral("18"));
  amounts("a18NEWf", "a18NEWm", money, false);
  Rule();
  P();

  vs_.PenWidth = kThinPen;
  Label(QStringLiteral("25% of Each Parent's Basic Support Obligation"), QStringLiteral("19"));
  amounts("a19NEWf", "a19NEWm", money, false);
  Rule();
  P();

  CloseBox(boxTop);
  P();
  At(kLabelX);
  vs_.FontItalic = true;
  vs_.FontBold = true;
}

// The table limitations box and the custody adjustment of the kind; false
// when an entry the adjustment needs is missing: the document is then
// abandoned.
bool Synopsis::Adjustments() {
  // Table limitations, for every kind.
  P(QStringLiteral("WSCSS Economic Table Limitations"));
  vs_.FontItalic = false;
  vs_.FontBold = false;
  Rule();
  double top = vs_.CurrentY;
  P();
  const WSField a4 = WSVars.a4;
  auto indented = [&](const QString& s) {
    At(kIndentX);
    P(s);
  };
  if (a4 && *a4 <= 12000) {
    indented(QStringLiteral("Combined Monthly Net Income Does Not Exceed $12,000."));
    P();
    indented(QStringLiteral("The WSCSS Economic Table Is Presumptive For Combined Monthly Net Incomes Up To"));
    indented(QStringLiteral(" And Including Twelve Thousand Dollars."));
  }
  if (a4 && *a4 > 12000) {
    indented(QStringLiteral("Combined Monthly Net Income Is Greater Than $12,000."));
    if (W("Curve").Checked() || W("Linear").Checked()) {
      P();
      indented(QStringLiteral("Basic Child Support Has Been Extrapolated Beyond The WSCSS Economic Table."));
      indented(QStringLiteral("The Child Support Obligation Shown Above Is Not Presumptive."));
    }
    if (W("Dont").Checked())
      indented(QStringLiteral("The Child Support Obligation Shown Above Is Presumptive For A $12,000 Combined Net "
                              "Income."));
    // The largest presumptive total: the table's row for 12000, never
    // extrapolated.
    PerChildAmounts perChild;
    float total = 0;
    bool looked = true;
    try {
      if (E("OldTable").Checked())
        LookupEconomicTable2009(WSNumChildren, WSKids0To11, WSKids12To18, perChild, total, 12000.0f, int16_t{0},
                                ExtrapolationRule::Dont);
      else
        LookupEconomicTable(WSNumChildren, WSKids0To11, WSKids12To18, perChild, total, 12000.0f, int16_t{0},
                            ExtrapolationRule::Dont);
    } catch (const std::out_of_range&) {
      looked = false;
    }
    At(kIndentX);
    T(QStringLiteral("The Maximum Presumptive Amount For Total Basic Child Support is: "));
    P(looked ? Format(total, QStringLiteral("$###,##0")) : QString());
  }
  P();
  CloseBox(top);
  const bool arvey = kind_ == QLatin1String("Arvey");
  const bool shared = kind_ == QLatin1String("SharedSquared") || kind_ == QLatin1String("SharedSum") ||
                      kind_ == QLatin1String("SharedColorado");
  // A blank line parts the box from the adjustment below it; with none
  // below, the page ends with the box.
  if (arvey || shared) P();
  auto refuse = [&](const char* box, const QString& text) {
    if (trial_) return false;
    EntryError(box, text);
    vs_.KillDoc();
    return false;
  };
  auto boxTop = [&](const QString& heading, const QString& second) {
    At(kLabelX);
    vs_.FontItalic = true;
    vs_.FontBold = true;
    T(heading);
    if (!second.isEmpty()) {
      P();
      At(kLabelX);
      T(second);
    }
    vs_.FontItalic = false;
    At(kParent1X);
    T(QStringLiteral("Parent 1"));
    At(kParent2X);
    P(QStringLiteral("Parent 2"));
    vs_.FontBold = false;
    Rule();
    top = vs_.CurrentY;
  };

  if (arvey) {
    if (E("SplitOption").Value() == 0) E("SplitOption").SetValue(1);
    // The counts stay in parent order here; the case's own split counts
    // (claimant's, other party's) are not touched.
    const std::optional<int16_t> claimCount = PossessionCount("ClaimantPossessionSplit");
    const std::optional<int16_t> otherCount = PossessionCount("OtherPossessionSplit");
    if (!claimCount || !otherCount) return refuse("ClaimantPossessionSplit", kMsgArvey);
    const int c1 = ClaimantIsParent2() ? *otherCount : *claimCount;
    const int c2 = ClaimantIsParent2() ? *claimCount : *otherCount;
    const int total = c1 + c2;
    if (total != WSNumChildren) return refuse("ClaimantPossessionSplit", kMsgArveyTotal);
    const WSField s1 = WSVars.a17NEWf, s2 = WSVars.a17NEWm;
    boxTop(QStringLiteral("Split Custody Adjustment Using The Arvey Formula"), QString());
    P();
    const QString count = QStringLiteral("#");
    At(kIndentX);
    T(QStringLiteral("Parent 1 Provides The Primary Residence For "));
    At(kParent1X);
    T(Format(c1, count));
    P(QStringLiteral(" Child(ren)"));
    At(kIndentX);
    T(QStringLiteral("Parent 2 Provides The Primary Residence For "));
    At(kParent2X);
    T(Format(c2, count));
    P(QStringLiteral(" Child(ren)"));
    // Each obligation weighed as the child support computation weighs it, in
    // whole dollars: the difference stated is that of the two printed.
    const ArveyObligations weighed = ArveyWeighedObligations(WSVars, c1, c2);
    const WSField o1 = weighed.column1;
    const WSField o2 = weighed.column2;
    At(kIndentX);
    T(Format(c2, count) + QStringLiteral("/") + Format(total, count) + QStringLiteral(" Of ") +
      Format(s1, QStringLiteral("$######0")) + QStringLiteral(" Is Parent 1's Net Support Obligation"));
    At(kParent1X);
    P(Format(o1, QStringLiteral("$#####0")));
    At(kIndentX);
    T(Format(c1, count) + QStringLiteral("/") + Format(total, count) + QStringLiteral(" Of ") +
      Format(s2, QStringLiteral("$######0")) + QStringLiteral(" Is Parent 2's Net Support Obligation"));
    At(kParent2X);
    P(Format(o2, QStringLiteral("$#####0")));
    P();
    TransferStatement(weighed.Transfer());
    CloseBox(top);
  } else if (shared) {
    if (E("SharedOption").Value() == 0) E("SharedOption").SetValue(1);
    if (E("PercentOfTimeValue").Text().isEmpty()) return refuse("PercentOfTimeValue", kMsgShared);
    ClaimTimeFraction = static_cast<float>(Val(E("PercentOfTimeValue").Text()));
    ClaimYearNights = static_cast<float>(Val(E("ClaimDays").Text()));
    OtherYearNights = 365 - ClaimYearNights;
    if (!SharedTimeEntered()) return refuse("PercentOfTimeValue", kMsgNoSharedTime);
    const Nights nights = CaseNights();
    const bool parent2 = ClaimantIsParent2();
    const float p1 = parent2 ? nights.other : nights.claim;
    const float p2 = parent2 ? nights.claim : nights.other;
    if (kind_ == QLatin1String("SharedSquared"))
      boxTop(QStringLiteral("Shared Custody Adjustment: Sum Of Days Squared Formula"), QString());
    else if (kind_ == QLatin1String("SharedSum"))
      boxTop(QStringLiteral("Shared Custody Adjustment: Sum Of Days Formula"), QString());
    else
      boxTop(QStringLiteral("Shared Custody Adjustment:"), QStringLiteral("Sum Of Days Using 1.5 Times Basic Obligation"));
    P();
    At(kIndentX);
    T(QStringLiteral("Number Of Overnights At Parent 1's Residence"));
    At(kParent1X);
    P(Format(p1, QStringLiteral("###.0")));
    At(kIndentX);
    T(QStringLiteral("Number Of Overnights At Parent 2's Residence"));
    At(kParent2X);
    P(Format(p2, QStringLiteral("###.0")));
    // The weights and each weighed obligation as the child support
    // computation works them out, in whole dollars, so the synopsis states
    // the transfer that the results window, the report and the worksheet
    // state, and the difference of the two obligations it prints.
    const std::optional<TimeWeights> weights =
        SharedTimeWeights(nights.claim, nights.other, kind_ == QLatin1String("SharedSquared"));
    const std::optional<double> w1 =
        weights ? std::optional(parent2 ? weights->ofOtherObligation : weights->ofClaimObligation) : std::nullopt;
    const std::optional<double> w2 =
        weights ? std::optional(parent2 ? weights->ofClaimObligation : weights->ofOtherObligation) : std::nullopt;
    // Line 17, and for 1.5 times the basic obligation line 17 with line 9
    // raised by half.
    auto obligation = [&](const WSField& line17, const WSField& line9) -> WSField {
      if (!line17) return std::nullopt;
      if (kind_ != QLatin1String("SharedColorado")) return line17;
      if (!line9) return std::nullopt;
      return *line17 - *line9 + RaisedBasicObligation(*line9);
    };
    const WSField o1 = obligation(WSVars.a17NEWf, WSVars.a9NEWf), o2 = obligation(WSVars.a17NEWm, WSVars.a9NEWm);
    auto weighed = [](const WSField& o, const std::optional<double>& w) -> WSField {
      return o && w ? WSField(ShareOf(*o, *w)) : std::nullopt;
    };
    const WSField x1 = weighed(o1, w1), x2 = weighed(o2, w2);
    At(kIndentX);
    T(Format(w1, QStringLiteral(".##0")) + QStringLiteral(" Of ") + Format(o1, QStringLiteral("$######0")) +
      QStringLiteral(" Is Parent 1's Net Support Obligation"));
    At(kParent1X);
    P(Format(x1, QStringLiteral("$#####0")));
    At(kIndentX);
    T(Format(w2, QStringLiteral(".##0")) + QStringLiteral(" Of ") + Format(o2, QStringLiteral("$######0")) +
      QStringLiteral(" Is Parent 2's Net Support Obligation"));
    At(kParent2X);
    P(Format(x2, QStringLiteral("$#####0")));
    P();
    TransferStatement(x1 && x2 ? WSField(*x1 - *x2) : std::nullopt);
    CloseBox(top);
  }
  return true;
}

// Who transfers the difference between the two weighted obligations: the
// direction and the amount are decided in whole dollars, so a few cents
// read as no transfer.
void Synopsis::TransferStatement(const std::optional<double>& d) {
  if (!d) return;  // a worksheet line without an amount states no transfer
  const double rounded = RoundedTransfer(*d);
  At(kIndentX);
  if (rounded == 0) {
    P(QStringLiteral("There Is No Transfer"));
  } else if (rounded > 0) {
    T(QStringLiteral("Parent 1 Transfers The Difference: "));
    T(Format(*d, QStringLiteral("$######0")));
    P(QStringLiteral(" Per Month To Parent 2"));
  } else {
    T(QStringLiteral("Parent 2 Transfers The Difference: "));
    T(Format(-*d, QStringLiteral("$######0")));
    P(QStringLiteral(" Per Month To Parent 1"));
  }
}

void Synopsis::DeviationsPage() {
  // The express road, recomputed from the worksheet with the deviation and
  // the limitations applied. A case its entry check refuses has no page of
  // deviations: the synopsis is abandoned after the check's message.
  ApplyDevFlag = 1;
  ApplyLimitsFlag = 1;
  if (E("DualWS").Checked() && CustodyType == "Split") {
    E("DualWS").SetChecked(false);
    E("Arvey").SetChecked(true);
  }
  if (!RecalcForSynopsis()) {
    ApplyDevFlag = ApplyLimitsFlag = 0;
    vs_.KillDoc();
    return;
  }

  // The new page starts under its caption (the head Draw installs).
  vs_.NewPage();
  At(kLabelX);
  vs_.FontBold = true;
  vs_.FontItalic = true;
  P(QStringLiteral("Suggested Deviations For Children From Other Relationships"));
  vs_.FontBold = false;
  vs_.FontItalic = false;
  At(kLabelX);
  P();
  At(kLabelX);

  const ChildSupportResults& r = CSResults;
  QString longWording, shortWording, notApply;
  if (E("WholeMethod").Checked()) {
    longWording = QStringLiteral(" Minus A Whole Family Deviation Of ");
    shortWording = QStringLiteral(" - WFM Deviation Of ");
    notApply = QStringLiteral(" (WFM Deviation Does Not Apply As Basic Obligation Is Already Limited By Low Income) ");
  } else if (E("IncomeMethod").Checked()) {
    longWording = QStringLiteral(" Minus A Second Family Deviation Of ");
    shortWording = QStringLiteral(" - SFM Deviation Of ");
    notApply = QStringLiteral(" (SFM Deviation Does Not Apply As Basic Obligation Is Already Limited By Low Income) ");
  }

  // The transfer and who pays it, both on the amount in whole dollars.
  P();
  const double transfer = RoundedTransfer(r.ChildSupportAmount);
  T(QStringLiteral("Child Support Is ") + Format(std::fabs(transfer), QStringLiteral("$###,##0")) +
    QStringLiteral(" Per Month. "));
  const bool parent2 = ClaimantIsParent2();
  if (transfer < 0) T(parent2 ? QStringLiteral(" Payable By Parent 2.") : QStringLiteral(" Payable By Parent 1."));
  else if (transfer > 0) T(parent2 ? QStringLiteral(" Payable By Parent 1.") : QStringLiteral(" Payable By Parent 2."));
  else T(QStringLiteral(" There Is No Transfer."));
  P();

  // The paying party's obligation and deviation in sole custody.
  if (CustodyType == "Cust" || CustodyType == "NonCust") {
    const bool cust = CustodyType == "Cust";
    if ((cust ? r.OtherLimitMarker : r.ClaimLimitMarker) == "NA") {
      T(notApply);
    } else {
      const double obligation = cust ? r.OtherNetObligation : r.ClaimNetObligation;
      const double deviation = cust ? r.OtherDeviation : r.ClaimDeviation;
      T(QStringLiteral(" (") + Format(obligation, QStringLiteral("$######0")));
      T(longWording);
      P(Format(deviation, QStringLiteral("$######0")) + QStringLiteral(")"));
    }
  }

  // The custody formula with the deviations.
  const bool shared = CustodyType == "Shared", split = CustodyType == "Split";
  enum class Method { None, Squared, Sum, Colorado, Dual, Arvey } method = Method::None;
  if (shared && E("SquaredDays").Checked()) method = Method::Squared;
  else if (shared && E("SumDays").Checked()) method = Method::Sum;
  else if (shared && E("SumDaysColorado").Checked()) method = Method::Colorado;
  else if (split && E("DualWS").Checked()) method = Method::Dual;
  else if (split && E("Arvey").Checked()) method = Method::Arvey;
  switch (method) {
    case Method::None: P(); break;
    case Method::Squared: P(QStringLiteral(" Shared: Sum Of Days Squared Formula.")); break;
    case Method::Sum: P(QStringLiteral(" Shared: Simple Sum Of Days Formula.")); break;
    case Method::Colorado: P(QStringLiteral(" Shared: Sum Of Days Using 1.5 Times Basic Support.")); break;
    case Method::Dual: P(QStringLiteral(" Uses Dual Worksheets For Split Custody.")); break;
    case Method::Arvey: P(QStringLiteral(" Uses Arvey Split Custody Formula.")); break;
  }
  if (method != Method::None) {
    FormulaParts parts;
    parts.otherNet = r.OtherNetObligation;
    parts.claimNet = r.ClaimNetObligation;
    parts.otherDeviation = r.OtherDeviation;
    parts.claimDeviation = r.ClaimDeviation;
    const QString share = QStringLiteral(".##0");
    if (method == Method::Squared || method == Method::Sum || method == Method::Colorado) {
      const Nights nights = CaseNights();
      if (const std::optional<TimeWeights> w =
              SharedTimeWeights(nights.claim, nights.other, method == Method::Squared)) {
        parts.claimShare = Format(w->ofOtherObligation, share) + QStringLiteral(" Of ");
        parts.otherShare = Format(w->ofClaimObligation, share) + QStringLiteral(" Of ");
      }
    } else if (method == Method::Arvey) {
      const int total = ClaimSplitCount + OtherSplitCount;
      parts.claimShare = Format(ClaimSplitCount, QStringLiteral("#")) + QStringLiteral("/") +
                         Format(total, QStringLiteral("#")) + QStringLiteral(" Of ");
      parts.otherShare = Format(OtherSplitCount, QStringLiteral("#")) + QStringLiteral("/") +
                         Format(total, QStringLiteral("#")) + QStringLiteral(" Of ");
    }
    // The deviations the transfer took, each named in the formula.
    const FormulaDeviations named =
        DeviationsInFormula(r, Forms::Get<Form13>().C(QStringLiteral("ClaimSecFamCheck")).Value() == 1,
                            Forms::Get<Form14>().C(QStringLiteral("PayerSecFamCheck")).Value() == 1);
    bool none = false;
    if (named == FormulaDeviations::Both) {
      parts.otherWording = parts.claimWording = shortWording;
    } else if (named == FormulaDeviations::Other) {
      parts.otherWording = longWording;
    } else if (named == FormulaDeviations::Claimant) {
      parts.claimWording = longWording;
    } else {
      none = true;
    }
    const QString formula = ComposeFormula(parts, method == Method::Squared && !none);
    if (!none) {
      P(formula);
    } else if (method == Method::Arvey) {
      P(formula);
      P(notApply);
    } else {
      T(formula);
      P(notApply);
    }
  }

  if (r.CombinedNetIncome > 12000) {
    if (E("Dont").Checked()) {
      P(QStringLiteral(" Support Is Not Extrapolated. It Is The Presumptive Amount For A $12,000 Combined Net Income "
                       "Level."));
    } else if (E("Curve").Checked()) {
      P(QStringLiteral(" Support Is Not Presumptive. "));
      P(QStringLiteral(" It Is Linearly (11K-12K) Extrapolated For A Combined Net Income Level > $12,000."));
    } else if (E("Linear").Checked()) {
      P(QStringLiteral(" Support Is Not Presumptive. "));
      P(QStringLiteral(" It Is Linearly (9K-12K) Extrapolated For A Combined Net Income Level > $12,000."));
    }
  }
  if (r.ResultLimited == 1) {
    P();
    if (!r.ClaimLimitNote.empty()) P(QString::fromStdString(r.ClaimLimitNote));
    P(QString::fromStdString(r.OtherLimitNote));
  }
  P();
  ApplyDevFlag = 0;
  ApplyLimitsFlag = 0;
}

// The worksheet's children counted as the worksheet calculation counts them:
// by its own count, each age read as every typed number is.
void RecountWorksheetChildren() {
  std::array<QString, 5> ages;
  for (int i = 0; i < 5; ++i) ages[static_cast<size_t>(i)] = W("Age", i).Text();
  const WorksheetChildCount count = CountWorksheetChildren(ages);
  WSNumChildren = count.numChildren;
  WSKids0To11 = count.kids0To11;
  WSKids12To18 = count.kids12To18;
  for (size_t i = 0; i < ChildAges.size() && i < count.ages.size(); ++i) ChildAges[i] = count.ages[i];
}

// The worksheet's children in the express window.
void CarryChildrenToExpress() {
  if (Val(E("NumChild").Text()) < WSNumChildren) E("NumChild").SetText(Format(WSNumChildren, QStringLiteral("#0")));
  E("MinChild").SetText(Format(WSNumChildren, QStringLiteral("#0")));
  for (int i = 0; i < 5; ++i) E("Child", i).SetText(W("Age", i).Text());
}

int16_t WholeNumber(const QString& text) { return CIntBankers(Val(text)).value_or(0); }

void HideToolbars() { HideMainWindowScreens(false); }

void HideDataWindows() { HideMainWindowScreens(true); }

}  // namespace

void PrintWSSynopsis(VSPrinter& vs, QString& kind) { Synopsis(vs, kind).Draw(); }

void PrintWSSynopsis(QString& kind) { PrintWSSynopsis(VS(), kind); }

QString SynopsisDocumentName(const QString& kind) {
  // A file name holds no "/": the custodial and non-custodial one is named
  // by its first word.
  return kind == QLatin1String("Arvey")            ? QStringLiteral("Split Custody Synopsis (Arvey Formula)")
         : kind == QLatin1String("SharedSum")      ? QStringLiteral("Shared Custody Synopsis (Sum of Days)")
         : kind == QLatin1String("SharedColorado") ? QStringLiteral("Shared Custody Synopsis (Sum of Days Using 1.5 Times Basic)")
         : kind == QLatin1String("SharedSquared")  ? QStringLiteral("Shared Custody Synopsis (Sum of Days Squared)")
         : kind == QLatin1String("Custodial")      ? QStringLiteral("Custodial Synopsis")
                                                   : QStringLiteral("Synopsis");
}

namespace {

// The worksheet carried into the express and income windows and the case
// checked as the page of deviations computes it; whether the check refused
// it (its message told).
bool SynopsisCaseRefused() {
  SilentRecalc = 1;
  Forms::Get<MDIForm1>().TransferDataTo();
  PrepareIncomes();
  Form1& express = Forms::Get<Form1>();
  SilentRecalc = 1;
  const int16_t refused = express.CheckDataEntry1();
  // The current maintenance is the one the worksheet holds (just carried
  // into the express window), not the one an earlier request left.
  SilentRecalc = 0;
  express.CheckDataEntry3();
  return refused == 1;
}

}  // namespace

bool RecalcForSynopsis() {
  if (SynopsisCaseRefused()) return false;
  // The shared formulas weigh by the overnights of the children the check
  // counted, as page 1 does.
  TakeCaseOvernights();
  SilentRecalc = 1;
  const bool computed = CalculateCS();
  SilentRecalc = 0;
  return computed;
}

void PreviewSynopsis(const QString& kind) {
  // A synopsis of a custody the case does not have is refused first: it
  // would state another transfer under the case's caption.
  if (const QString refusal = CustodyRefusal(kind); !refusal.isEmpty()) {
    ShowMsgBox(refusal, 0, QStringLiteral("Entry Error"));
    return;
  }
  // Everything the synopsis changes to compute its pages is put back when
  // this command ends, also after a refusal.
  CaseStateGuard guard;
  MDIForm1& main = Forms::Get<MDIForm1>();
  Form9& ws = Forms::Get<Form9>();
  PreviewKind = QStringLiteral("Syn");
  main.AssignWSVars();
  main.CalculateWS();
  if (main.CalcFlag == 1) return;

  const bool custodial = kind == QLatin1String("Custodial");
  const bool split = kind == QLatin1String("Arvey");
  if (custodial || split) RecountWorksheetChildren();
  CarryChildrenToExpress();
  PreviewKind = QStringLiteral("Syn");

  if (custodial) {
    NumMinors = WholeNumber(E("MinChild").Text());
    ws.SynFlag = kind;
    if (E("NonCustodialOption").Value() != 0) {
      CustodyType = "NonCust";
    } else {
      E("CustodialOption").SetValue(1);
      CustodyType = "Cust";
    }
  } else if (split) {
    E("SplitOption").SetValue(1);
    const std::optional<int16_t> claimCount = PossessionCount("ClaimantPossessionSplit");
    const std::optional<int16_t> otherCount = PossessionCount("OtherPossessionSplit");
    if (!claimCount || !otherCount) {
      EntryError("ClaimantPossessionSplit", kMsgArvey);
      return;
    }
    // The counts are the worksheet's children, or the page would refuse
    // them once its preview is up.
    if (*claimCount + *otherCount != WSNumChildren) {
      EntryError("ClaimantPossessionSplit", kMsgArveyTotal);
      return;
    }
    ClaimSplitCount = *claimCount;
    OtherSplitCount = *otherCount;
    NumMinors = WholeNumber(E("MinChild").Text());
    ClaimSplitUnder12 = ClaimSplit12Plus = OtherSplitUnder12 = OtherSplit12Plus = 0;
    int young = ChildrenUnder12;
    const int frames = std::min(ClaimSplitCount + OtherSplitCount, 5);
    for (int i = 0; i < frames; ++i) {
      auto count = [&](int16_t& under12, int16_t& plus12) {
        if (young >= 1) {
          ++under12;
          --young;
        } else {
          ++plus12;
        }
      };
      if (E("ClaimChild", i).Value() != 0) count(ClaimSplitUnder12, ClaimSplit12Plus);
      if (E("OtherChild", i).Value() != 0) count(OtherSplitUnder12, OtherSplit12Plus);
    }
    ws.SynFlag = kind;
    CustodyType = "Split";
  } else {
    E("SharedOption").SetValue(1);
    if (E("PercentOfTimeValue").Text().isEmpty()) {
      EntryError("PercentOfTimeValue", kMsgShared);
      return;
    }
    ClaimTimeFraction = static_cast<float>(Val(E("PercentOfTimeValue").Text()));
    ClaimYearNights = static_cast<float>(Val(E("ClaimDays").Text()));
    OtherYearNights = 365 - ClaimYearNights;
    NumMinors = WholeNumber(E("MinChild").Text());
    if (!SharedTimeEntered()) {
      EntryError("PercentOfTimeValue", kMsgNoSharedTime);
      return;
    }
    ws.SynFlag = kind;
    const char* own = kind == QLatin1String("SharedSquared") ? "SquaredDays"
                      : kind == QLatin1String("SharedSum")   ? "SumDays"
                                                             : "SumDaysColorado";
    // The three methods are one exclusive group: once any is checked, the
    // command's own is the one checked.
    const char* const methods[] = {"SquaredDays", "SumDays", "SumDaysColorado"};
    bool any = false;
    for (const char* method : methods) any = any || E(method).Checked();
    if (any)
      for (const char* method : methods) E(method).SetChecked(std::string_view(method) == own);
    CustodyType = "Shared";
  }

  // A case the page of deviations would refuse is refused before any
  // preview opens, the case put back as the check found it.
  if (SecondFamily()) {
    CaseStateGuard check;
    if (SynopsisCaseRefused()) return;
  }
  HideToolbars();
  if (!custodial) HideDataWindows();
  QString synKind = ws.SynFlag;
  PreviewDocument(QStringLiteral("Syn"), [&synKind](VSPrinter& vs) { PrintWSSynopsis(vs, synKind); },
                  PreviewMargins{kLeftEdge, 720, 12240 - kRightEdge, 720}, SynopsisDocumentName(kind));
  // A synopsis refused on the way leaves no page: nothing stays to preview.
  if (VS().Doc().PageCount() == 0) ClosePreview();
}
