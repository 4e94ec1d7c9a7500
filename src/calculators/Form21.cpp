/*
 * Values a practice by the excess earnings method: nine typed figures are checked against a table,
 * handed to ValuePractice, and the four results written to locked boxes. Five three-position
 * sliders also feed the multiplier box, each move adding or taking off quarter points from
 * whatever it holds. The sliders' last positions are kept in remembered_, which must agree with
 * the sliders on screen for the steps to be right. Calculate_Click uses inputs_ only after
 * CheckEntries has accepted every entry. HideButtons and MakeWhite prepare the window for a screen
 * image, and callbacks registered in the constructor bring back its buttons and colours.
 */
#include "calculators/Form21.h"

#include <QScrollBar>

#include "calculators/CalculatorHelp.h"
#include "platform/Convert.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/Helpers.h"

namespace {

constexpr OleColor kWhite = kCalcWhite;
constexpr OleColor kCyan = kCalcCyan;
// An OleColor has blue in its high byte, so 0x800000 is a dark blue, not a dark red.
constexpr OleColor kNavy = 0x800000;

// The multiplier, the likelihood and the tax rate are decimals not below
// zero; the calculator's own checks bound them, with their own words.
constexpr NumberKind kDecimal = NumberKind::Rate;

// One question fills 975 twips from TOP: the text, the slider 450 lower and the end labels 750
// lower. The calls below place TOP 1200 apart, which leaves a gap of 225 between questions; a
// taller block has to keep within that.
#define PAX_QUESTION(Q, TOP, SLIDER, LEFTLBL, LEFTCAP, MIDLBL, RIGHTLBL, RIGHTCAP, TEXT)                          \
  {.kind = CtlKind::Label, .name = Q, .container = "Frame1", .left = 120, .top = TOP, .width = 5400,             \
   .height = 420, .caption = TEXT},                                                                             \
  {.kind = CtlKind::HScroll, .name = SLIDER, .container = "Frame1", .left = 1320, .top = TOP + 450, .width = 3000, \
   .height = 255},                                                                                              \
  {.kind = CtlKind::Label, .name = LEFTLBL, .container = "Frame1", .left = 120, .top = TOP + 750, .width = 1800,  \
   .height = 225, .caption = LEFTCAP},                                                                          \
  {.kind = CtlKind::Label, .name = MIDLBL, .container = "Frame1", .left = 2520, .top = TOP + 750, .width = 600,   \
   .height = 225, .caption = "<-> ", .alignment = 2},                                                           \
  {.kind = CtlKind::Label, .name = RIGHTLBL, .container = "Frame1", .left = 3720, .top = TOP + 750,             \
   .width = 1800, .height = 225, .caption = RIGHTCAP, .alignment = 1}

// LOCKED marks a worked-out figure and also picks the colour, cyan for results and white for
// entries. The label sits 30 lower than its box so that the two texts line up.
#define PAX_ENTRY(LABEL, CAPTION, BOX, FRAME, TOP, LOCKED, KIND)                                                      \
  {.kind = CtlKind::Label, .name = LABEL, .container = FRAME, .left = 120, .top = TOP + 30, .width = 3960,       \
   .height = 225, .caption = CAPTION},                                                                          \
  {.kind = CtlKind::TextBox, .name = BOX, .container = FRAME, .left = 4200, .top = TOP, .width = 1440,          \
   .height = 285, .backColor = (LOCKED) ? kCyan : kWhite, .locked = LOCKED, .number = KIND}

// Explanatory text is a locked multi-line text box, not a label. HEIGHT must end above the frame's
// first entry row: 240 + 540 = 780 leaves room before an entry at 840.
#define PAX_NOTE(NAME, FRAME, HEIGHT, TEXT)                                                                       \
  {.kind = CtlKind::TextBox, .name = NAME, .container = FRAME, .left = 120, .top = 240, .width = 5520,           \
   .height = HEIGHT, .caption = TEXT, .backColor = kWhite, .locked = true, .multiLine = true}

// clang-format off
const CtlSpec kDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 120, .top = 120, .width = 5760, .height = 7950,
     .caption = "Excess Earnings Multiplier", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame1", .left = 120, .top = 300, .width = 2400,
     .height = 225, .caption = "Earnings Multiplier", .bold = true},
    {.kind = CtlKind::TextBox, .name = "Multiplier", .container = "Frame1", .left = 2640, .top = 270, .width = 960,
     .height = 285, .caption = "3", .bold = true, .backColor = kWhite, .number = kDecimal},
    {.kind = CtlKind::TextBox, .name = "Text6", .container = "Frame1", .left = 120, .top = 660, .width = 5520,
     .height = 1050, .caption = "The multiplier is the number of years of excess earnings a buyer would pay for. "
     "It normally lies between 1 and 5, and 3 is typical. Answer the five questions below: each answer moves the "
     "multiplier up or down by a quarter point from 3.", .backColor = kWhite, .locked = true, .multiLine = true},
    PAX_QUESTION("Label6", 1860, "HScroll2", "Label3", "Many Competitors", "Label24", "Label25", "Few Competitors",
                 "1) Does Business Have Many Competitors Or Is It One Of Few Providers In The Local Service Area?"),
    PAX_QUESTION("Label7", 3060, "HScroll4", "Label5", "New Business ", "Label26", "Label27", "Well Established",
                 "2) Is Business New (2 years or less) Or Well Established (10 or more years) And/Or Well Known?"),
    PAX_QUESTION("Label8", 4260, "HScroll1", "Label2", "Profits Decreasing", "Label28", "Label29", "Profits Increasing",
                 "3) In Recent Years, Have Business Profits Been Stable, Decreasing Or Increasing?"),
    PAX_QUESTION("Label9", 5460, "HScroll3", "Label4", "Few Customers", "Label30", "Label31", "Many Customers",
                 "4) Is Business Dependent On A Few Customers Or Does It Have A Broad Customer Base?"),
    PAX_QUESTION("Label10", 6660, "HScroll5", "Label11", "Low Attraction", "Label32", "Label33", "Highly Desirable",
                 "5) Is This A Highly Desirable Business That If For Sale Would Attract Many Potential Buyers?"),

    {.kind = CtlKind::Frame, .name = "Frame2", .left = 6000, .top = 120, .width = 5880, .height = 960,
     .caption = "Excess Earnings Model", .bold = true, .foreColor = kNavy},
    PAX_NOTE("Text2", "Frame2", 620, "The business is worth its net tangible assets plus a goodwill: the owner's net "
             "earnings above a fair salary (the excess earnings) times the multiplier. Without excess earnings there "
             "is no goodwill."),
    {.kind = CtlKind::Frame, .name = "Frame3", .left = 6000, .top = 1140, .width = 5880, .height = 1200,
     .caption = "Fair Market Annual Salary", .bold = true, .foreColor = kNavy},
    PAX_NOTE("Text4", "Frame3", 540, "A fair salary is what it would cost each year to hire someone to run the "
             "business in the owner's place."),
    PAX_ENTRY("Label12", "Owner's Fair And Resonable Salary/Yr", "FairSalary", "Frame3", 840, false, NumberKind::Amount),

    {.kind = CtlKind::Frame, .name = "Frame4", .left = 6000, .top = 2400, .width = 5880, .height = 2340,
     .caption = "Net Tangible Business Assets", .bold = true, .foreColor = kNavy},
    PAX_NOTE("Text16", "Frame4", 540, "Enter the hard assets at fair market value. Receivables count by the "
             "likelihood of collecting them; the business's debts are taken off."),
    PAX_ENTRY("Label13", "Value of Hard Business Assets", "HardAssets", "Frame4", 840, false, NumberKind::Amount),
    PAX_ENTRY("Label15", "Accounts Receivable", "Receivables", "Frame4", 1140, false, NumberKind::Amount),
    PAX_ENTRY("Label20", "Likelihood of Receivable Collection (as decimal)", "Likelihood", "Frame4", 1440, false, kDecimal),
    // Each box starts where the one above it ends (a box is 285 high): the
    // last two rows of a frame once overlapped the box above by a pixel or two.
    PAX_ENTRY("Label14", "Business Liabilities", "Liabilities", "Frame4", 1740, false, NumberKind::Amount),
    PAX_ENTRY("Label19", "Net Tangible Assets", "NetAssets", "Frame4", 2025, true, NumberKind::SignedAmount),

    {.kind = CtlKind::Frame, .name = "Frame5", .left = 6000, .top = 4800, .width = 5880, .height = 2040,
     .caption = "Business Income and Expenses", .bold = true, .foreColor = kNavy},
    PAX_NOTE("Text17", "Frame5", 540, "Net earnings are the business income less its expenses, leaving out what "
             "the owner pays himself or herself. The tax rate is the owner's combined marginal rate."),
    PAX_ENTRY("Label16", "Business Income (Before Taxes and Expenses)", "Income", "Frame5", 840, false, NumberKind::Amount),
    PAX_ENTRY("Label17", "Business Expenses (Excluding Owner's Salary)", "Expenses", "Frame5", 1140, false, NumberKind::Amount),
    PAX_ENTRY("Label18", "Net Earnings of Owner", "NetEarnings", "Frame5", 1440, true, NumberKind::SignedAmount),
    PAX_ENTRY("Label23", "Owner's Marginal Tax Rate     (as decimal)", "TaxRate", "Frame5", 1725, false, kDecimal),

    {.kind = CtlKind::Frame, .name = "Frame6", .left = 6000, .top = 6900, .width = 5880, .height = 1620,
     .caption = "Business Value (Excess Earnings Model)", .bold = true, .foreColor = kNavy},
    PAX_ENTRY("Label21", "Business Value", "Value", "Frame6", 270, true, NumberKind::SignedAmount),
    PAX_ENTRY("Label22", "Business Value (with Tax on Excess Earnings)", "ValuePostTax", "Frame6", 600, true, NumberKind::SignedAmount),
    {.kind = CtlKind::Button, .name = "Calculate", .container = "Frame6", .left = 120, .top = 1020, .width = 1860,
     .height = 495, .caption = "Calculate Business Value", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "About", .container = "Frame6", .left = 2040, .top = 1020, .width = 1260,
     .height = 495, .caption = "About This Model", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "Clear", .container = "Frame6", .left = 3360, .top = 1020, .width = 1080,
     .height = 495, .caption = "Clear Data", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "Return", .container = "Frame6", .left = 4500, .top = 1020, .width = 1260,
     .height = 495, .caption = "Return", .bold = true, .tag = "1000"},

    {.kind = CtlKind::Menu, .name = "FileMenu", .caption = "File"},
    {.kind = CtlKind::Menu, .name = "Quit", .container = "FileMenu", .caption = "Quit Program"},
    {.kind = CtlKind::Menu, .name = "PrintMenu", .caption = "     Print"},
    {.kind = CtlKind::Menu, .name = "PrintTheScreen", .container = "PrintMenu", .caption = "Print Screen Image"},
    {.kind = CtlKind::Menu, .name = "dividieit", .container = "PrintMenu", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PrinterSetup", .container = "PrintMenu", .caption = "Printer Setup"},
};
// clang-format on
#undef PAX_QUESTION
#undef PAX_ENTRY
#undef PAX_NOTE

// Ties a box to its accepted range, to the words shown when it is refused and to the input it
// fills. The member pointer lets one loop store nine different fields.
struct Check {
  const char* box;
  float low;
  float high;  // < 0: no upper bound
  const char* message;
  float PracticeInputs::*field;
};
// The order here is the order of checking, so it decides which box is named first when several are
// wrong. A new input needs a row here to be both checked and passed on to ValuePractice.
const Check kChecks[] = {
    {"Multiplier", 1, 5, "Please ReEnter The Excess Earnings Multiplier With A Value Between 1 and 5",
     &PracticeInputs::multiplier},
    {"FairSalary", 0, -1, "Please ReEnter The Owner's Fair Market Salary.", &PracticeInputs::fairSalary},
    {"HardAssets", 0, -1, "Please ReEnter The Value Of The Hard Assets.", &PracticeInputs::hardAssets},
    {"Receivables", 0, -1, "Please ReEnter The Business's Total Receivables.", &PracticeInputs::receivables},
    {"Likelihood", 0, 1,
     "Please ReEnter The Likelihood (as a decimal between .00 and 1.00) Of Collecting The Receivables.",
     &PracticeInputs::likelihood},
    {"Liabilities", 0, -1, "Please ReEnter The Business's Total Liabilities.", &PracticeInputs::liabilities},
    {"Income", 0, -1, "Please ReEnter The Business's Income Before Taxes and Expenses.", &PracticeInputs::income},
    {"Expenses", 0, -1, "Please ReEnter The Business's Total Expenses.", &PracticeInputs::expenses},
    {"TaxRate", 0, 0.999f, "Please ReEnter The Owner's Marginal Tax Rate (as a decimal between .00 and .99).",
     &PracticeInputs::taxRate},
};

// Results are shown as whole dollars with no thousands separators, so 123456.7 reads $123457.
const QString kMoney = QStringLiteral("$###0");

// Undoes HideButtons and must list the same four names. It is a free function that looks the form
// up itself, so it can be registered as a plain callback.
void restoreButtons() {
  Form21& f = Forms::Get<Form21>();
  for (const char* b : {"Clear", "Return", "Calculate", "About"}) f.C(QLatin1String(b)).SetVisible(true);
}

}  // namespace

Form21::Form21()
    : CalculatorWindow(QStringLiteral("Form21"),
                       QStringLiteral("Professional Practice/Sole Proprietorship Business Valuation Model"), 12000,
                       8640, kDesign) {
  BindFrame("Return", "Quit", "PrintTheScreen", "PrinterSetup");
  C("Calculate").Click = [this] { Calculate_Click(); };
  C("Clear").Click = [this] { Clear_Click(); };
  C("About").Click = [this] { About_Click(); };
  // Counts from 1 to match the control names HScroll1 to HScroll5; the same number is the slider's
  // index in remembered_.
  for (int k = 1; k <= 5; ++k) {
    Control& slider = C(QStringLiteral("HScroll") + QString::number(k));
    // The cast gives null when the widget is not a QScrollBar; the setup is then skipped, while
    // the Change handler is still attached.
    if (auto* bar = qobject_cast<QScrollBar*>(slider.widget())) {
      // Leaves three positions: -1 for the left answer, 0 for neutral and 1 for the right answer.
      // With both steps at 1, an arrow click and a click in the trough move the slider equally
      // far.
      bar->setRange(-1, 1);
      bar->setSingleStep(1);
      bar->setPageStep(1);
      bar->setValue(0);
    }
    // Attached after the starting value is set, so that setting up the sliders can't step the
    // multiplier.
    slider.Change = [this, k] { HScroll_Change(k); };
  }
  // The three callbacks put back the buttons, put back the colours and show the window. None
  // captures `this`: each finds the form through Forms::Get when it is called.
  RegisterImageCaller(21, {restoreButtons, [] { Forms::Get<Form21>().MakeForm21Grey(); },
                           [] { Forms::Get<Form21>().Show(); }});
}

void Form21::Form_Load() {
  // Matches the neutral position the constructor gives the sliders. A leftover 1 here would make a
  // first move to the right count as no step at all.
  for (int& r : remembered_) r = 0;
}

// Returns 1 when an entry was refused and the user told, 0 when all nine are stored. Values are
// stored as the loop goes, so after a refusal inputs_ can mix new figures with older ones and must
// not be used.
int16_t Form21::CheckEntries() {
  // A slip in any box is named before anything is checked or kept.
  if (RefuseUnreadNumberBoxes({static_cast<Form*>(this)})) return 1;
  // Stops at the first bad box. A multiplier of 6 fails against 5, a likelihood of .8 passes
  // between 0 and 1, and a salary has no upper limit because its `high` is -1.
  for (const Check& c : kChecks) {
    Control& box = C(QLatin1String(c.box));
    work_ = box.Text();
    // Blankness is tested separately below, because a blank box read as 0 would pass wherever the
    // lower bound is 0.
    const double v = NumberBoxValue(box);
    // An empty box is asked for, as a value out of the box's range is.
    const bool good = !NumberBoxBlank(box) && v >= c.low && (c.high < 0 || v <= c.high);
    if (!good) {
      // The focus moves before the message is shown, so the user is already at the box to correct
      // once it is dismissed.
      box.SetFocus();
      ShowMsgBox(QString::fromLatin1(c.message), 0, QStringLiteral("Entry Error"));
      return 1;
    }
    inputs_.*c.field = static_cast<float>(v);
  }
  return 0;
}

void Form21::Calculate_Click() {
  // On a refusal the result boxes keep the figures of the last successful calculation.
  if (CheckEntries() == 1) return;
  results_ = ValuePractice(inputs_);
  C("NetAssets").SetText(Format(results_.netAssets, kMoney));
  C("NetEarnings").SetText(Format(results_.netEarnings, kMoney));
  C("Value").SetText(Format(results_.value, kMoney));
  C("ValuePostTax").SetText(Format(results_.valuePostTax, kMoney));
}

// Steps the multiplier by the change in position, not by the position itself, so a figure typed by
// hand remains the base: with 4 typed, moving a slider from 0 to 1 gives 4.25.
void Form21::HScroll_Change(int slider) {
  const int position = C(QStringLiteral("HScroll") + QString::number(slider)).Value();
  // A quarter point for each position moved: 0 to -1 gives -.25, and -1 straight to 1 gives 2 / 4
  // = .5.
  lastStep_ = static_cast<float>(position - remembered_[slider]) / 4;
  Control& m = C("Multiplier");
  // Must come after the step is worked out and before the refusal below. When the multiplier can't
  // be read, that step is dropped, and the next move is measured from where the slider now stands.
  remembered_[slider] = position;
  // A multiplier that holds no number is named rather than stepped from its
  // first digits.
  const std::optional<double> multiplier = ReadNumberBox(m).value;
  if (!multiplier) {
    RefuseNumberBox(m);
    return;
  }
  // The sum is not held to 1 to 5 here; CheckEntries does that when Calculate is pressed. With 5
  // typed, a move to the right shows 5.25, which is then refused.
  m.SetText(Str(*multiplier + lastStep_));
  m.SetFocus();
}

void Form21::Clear_Click() {
  // Put in before the sliders move so that HScroll_Change finds a readable number and has nothing
  // to refuse.
  C("Multiplier").SetText(QStringLiteral("3"));
  // Clears entries and results on screen only; inputs_ and results_ keep their values until the
  // next accepted calculation overwrites them.
  for (const char* n : {"FairSalary", "HardAssets", "Receivables", "Liabilities", "Likelihood", "NetAssets", "Income",
                        "Expenses", "NetEarnings", "TaxRate", "Value", "ValuePostTax"})
    C(QLatin1String(n)).SetText(QString());
  for (int k = 1; k <= 5; ++k) C(QStringLiteral("HScroll") + QString::number(k)).SetValue(0);
  // Set again because a slider returning to 0 can step the multiplier through HScroll_Change: one
  // standing at 1 would take 3 down to 2.75. The handler is also what brings remembered_ back to
  // 0.
  C("Multiplier").SetText(QStringLiteral("3"));
}

void Form21::About_Click() { OpenAboutBusinessValuation(); }

// Takes the four command buttons out of view for the screen image. restoreButtons brings them
// back, so a button added to one list belongs in the other.
void Form21::HideButtons() {
  for (const char* b : {"Clear", "Return", "Calculate", "About"}) C(QLatin1String(b)).SetVisible(false);
}

// The ranges cover Frame1 to Frame6 and Label1 to Label33, the numbers used in the design table. A
// frame or label with a higher number keeps its colour unless the range is widened both here and
// in MakeForm21Grey.
void Form21::MakeWhite() {
  SetBackRange("Frame", 1, 6, kWhite);
  SetBackRange("Label", 1, 33, kWhite);
  SetBack({"NetAssets", "NetEarnings"}, kWhite);
}

// Reverses MakeWhite over the same controls. Frames and labels take ScreenBackColor, and the two
// result boxes return to the cyan that PAX_ENTRY gives locked boxes.
void Form21::MakeForm21Grey() {
  SetBackRange("Frame", 1, 6, ScreenBackColor);
  SetBackRange("Label", 1, 33, ScreenBackColor);
  SetBack({"NetAssets", "NetEarnings"}, kCyan);
}
