/*
 * Works out seven mortgage and investment questions in one window, with the same four input rows
 * serving them all. Choosing an option stores its number in FinCalcMode, which selects the
 * captions and number kinds from kLabels and later the formula in FinCalculate. Choosing an option
 * and Clear both wipe the window first and then lay the rows out again. Calculate reads the rows
 * from top to bottom, refuses unreadable or zero entries, and turns the outcome into a message or
 * a formatted answer. The order of the rows in kLabels must therefore match the order of
 * FinCalculate's arguments.
 */
#include "calculators/FormFin.h"

#include "calculators/TimeValue.h"
#include "platform/Convert.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/Helpers.h"
#include "shell/NumberKindInForce.h"

namespace {

constexpr OleColor kWhite = kCalcWhite;
// Blue sits in the high byte of an OleColor, so this is a dark blue.
constexpr OleColor kNavy = 0x800000;

// The number is pasted into the control's name, giving Option1 to Option7, the names that
// Row("Option", k) builds at run time.
#define PAX_FIN_OPTION(N, TOP, CAPTION)                                                                         \
  {.kind = CtlKind::Option, .name = "Option" #N, .container = "Frame1", .left = 120, .top = TOP, .width = 5640, \
   .height = 900, .caption = CAPTION}
// One input row: a label and a text box sharing a number, the label set 30 units lower to sit
// level with the text. The box starts hidden and is shown by SetFinCalcMode when an option needs
// it.
#define PAX_FIN_ROW(N, TOP)                                                                                     \
  {.kind = CtlKind::Label, .name = "Label" #N, .container = "Frame2", .left = 120, .top = TOP + 30,           \
   .width = 3120, .height = 225, .alignment = 1},                                                               \
  {.kind = CtlKind::TextBox, .name = "Text" #N, .container = "Frame2", .left = 3360, .top = TOP, .width = 1920, \
   .height = 285, .backColor = kWhite, .visible = false, .number = NumberKind::Amount}

// clang-format off
const CtlSpec kDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 120, .top = 120, .width = 5880, .height = 6660,
     .caption = "Calculation Options", .bold = true, .foreColor = kNavy},
    PAX_FIN_OPTION(1, 270, "MORTGAGE PAYMENT: Calculates a monthly mortgage payment based upon the total mortgage "
                           "amount, a fixed interest rate, and a defined number of equal monthly payments."),
    PAX_FIN_OPTION(2, 1200, "MORTGAGE INTEREST: Calculates a mortgage interest rate based upon the total mortgage "
                            "amount and a defined number of equal monthly payments."),
    PAX_FIN_OPTION(3, 2130, "MORTGAGE BALANCE, PRINCIPAL, AND INTEREST PAID: Calculates the remaining mortgage "
                            "balance, and the total amount of interest and principal paid after a defined number of "
                            "equal monthly payments."),
    PAX_FIN_OPTION(4, 3060, "PRESENT VALUE OF A SINGLE FUTURE PAYMENT: Calculates the current investment necessary "
                            "to create a single, lump sum payment at a future date, given a certain fixed interest "
                            "rate and compounding frequency."),
    PAX_FIN_OPTION(5, 3990, "FUTURE VALUE OF A SERIES OF EQUAL PAYMENTS: Calculates the future value of a series of "
                            "regular deposits made over a defined number of years. Calculation assumes deposits are "
                            "made at the beginning of each period and interest is compounded per payment period."),
    PAX_FIN_OPTION(6, 4920, "PRESENT VALUE OF A SERIES OF EQUAL FUTURE PAYMENTS: Calculates the current investment "
                            "necessary to fund a defined number of equal withdrawals over a future number of years. "
                            "Interest is compounded per withdrawal period, and withdrawals are made at the end of "
                            "each period."),
    PAX_FIN_OPTION(7, 5760, "FUTURE VALUE OF A SINGLE PAYMENT: Calculates the future value in a defined number of "
                            "years of a single current investment, given a certain nominal yearly interest rate and "
                            "compounding frequency."),

    {.kind = CtlKind::Frame, .name = "Frame2", .left = 6120, .top = 120, .width = 5400, .height = 3060,
     .caption = "Data", .bold = true, .foreColor = kNavy},
    PAX_FIN_ROW(1, 360),
    PAX_FIN_ROW(2, 840),
    PAX_FIN_ROW(3, 1320),
    PAX_FIN_ROW(4, 1800),
    {.kind = CtlKind::Button, .name = "CmdAnswer", .container = "Frame2", .left = 480, .top = 2340, .width = 2040,
     .height = 450, .caption = "Calculate Result", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "CmdClear", .container = "Frame2", .left = 2880, .top = 2340, .width = 2040,
     .height = 450, .caption = "Clear Data", .bold = true, .tag = "1000"},

    {.kind = CtlKind::Frame, .name = "Frame3", .left = 6120, .top = 3300, .width = 5400, .height = 3480,
     .caption = "Answer", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Label, .name = "lblAnswer", .container = "Frame3", .left = 120, .top = 330, .width = 5160,
     .height = 225, .bold = true, .visible = false},
    {.kind = CtlKind::TextBox, .name = "txtAnswer", .container = "Frame3", .left = 120, .top = 630, .width = 2400,
     .height = 315, .fontSize = 9.75f, .bold = true, .backColor = kWhite, .visible = false},
    {.kind = CtlKind::Label, .name = "lblAnswerNote", .container = "Frame3", .left = 120, .top = 1080,
     .width = 5160, .height = 1440, .visible = false},
    {.kind = CtlKind::Button, .name = "cmdReturn", .container = "Frame3", .left = 1680, .top = 2760, .width = 2040,
     .height = 450, .caption = "Return", .bold = true, .tag = "1000"},

    {.kind = CtlKind::Menu, .name = "FileMenu", .caption = "File"},
    {.kind = CtlKind::Menu, .name = "Quit", .container = "FileMenu", .caption = "Quit Program"},
    {.kind = CtlKind::Menu, .name = "PrintMenu", .caption = "     Print"},
    {.kind = CtlKind::Menu, .name = "PrintScreen", .container = "PrintMenu", .caption = "Print Screen Image"},
    {.kind = CtlKind::Menu, .name = "anotherline", .container = "PrintMenu", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PrinterSetup", .container = "PrintMenu", .caption = "Printer Setup"},
};
// clang-format on
#undef PAX_FIN_OPTION
#undef PAX_FIN_ROW

// What the shared rows mean for one option. An option with three inputs has a null caption and
// kNone in the fourth place, so users of the table must stop at its row count. The entry for
// option m is kLabels[m - 1].
struct ModeLabels {
  const char* rows[4];
  const char* answer;
  // What each row holds: an amount in dollars and cents, a number of years,
  // or a rate: a yearly percentage, or a count of payments or periods, which
  // the computations take with every decimal typed.
  NumberKind kinds[4];
};
constexpr NumberKind kDollars = NumberKind::Amount, kYears = NumberKind::Years, kRate = NumberKind::Rate,
                     kNone = NumberKind::None;
// clang-format off
const ModeLabels kLabels[7] = {
    {{"Mortgage Amount ($):", "Total No. Of Payments:", "Yearly Interest Rate (As %):", nullptr}, "Each Payment Is ($):",
     {kDollars, kRate, kRate, kNone}},
    {{"Mortgage Amount ($):", "Total No. Of Payments:", "Monthly Payment ($):", nullptr},
     "Implied Yearly Interest Rate Is (As %):", {kDollars, kRate, kDollars, kNone}},
    {{"Mortgage Amount ($):", "Total No. Of Pmts", "Amount Each Pmt ($):", "Option After No. Of Pmts:"},
     "The Balance To Be Paid Is ($): ", {kDollars, kRate, kDollars, kRate}},
    {{"Future Withdrawal Amount:", "Due No. Of Years From Now:", "Yearly Interest Rate (As %):",
      "No. Of Compounding Periods Per Yr:"}, "Present Value Is ($):", {kDollars, kYears, kRate, kRate}},
    {{"Deposit Per Period ($):", "No. Of Years:", "No. Of Deposits Per Year:", "Yearly Interest Rate (As %):"},
     "Future Value Is ($):", {kDollars, kYears, kRate, kRate}},
    {{"Withdrawal Per Period ($):", "No. Of Years:", "No. Of Withdrawals Per Year:", "Yearly Interest Rate (As %):"},
     "Present Value Is ($):", {kDollars, kYears, kRate, kRate}},
    {{"Deposit Amount ($):", "No. Of Years:", "Yearly Interest Rate (As %):", "No. Of Compounding Periods Per Yr:"},
     "Future Value Is ($):", {kDollars, kYears, kRate, kRate}},
};
// clang-format on

QString Row(const char* prefix, int k) { return QLatin1String(prefix) + QString::number(k); }

// Changes a copy of the widget's present font and sets it back, so that size and weight stay as
// they are.
void setUnderline(Control& c, bool on) {
  QFont f = c.widget()->font();
  f.setUnderline(on);
  c.widget()->setFont(f);
}

// Counterpart of HideButtons, naming the same three buttons. It is a free function that looks the
// form up, since the image callback passes it no form.
void restoreButtons() {
  FormFin& f = Forms::Get<FormFin>();
  for (const char* b : {"CmdAnswer", "CmdClear", "cmdReturn"}) f.C(QLatin1String(b)).SetVisible(true);
}

}  // namespace

FormFin::FormFin()
    : CalculatorWindow(QStringLiteral("FormFin"), QStringLiteral("Financial Calculations"), 11760, 7590, kDesign) {
  BindFrame("cmdReturn", "Quit", "PrintScreen", "PrinterSetup");
  // k is captured by value, so each option's handler keeps its own number after the loop has moved
  // on.
  for (int k = 1; k <= 7; ++k) C(Row("Option", k)).Click = [this, k] { Option_Click(k); };
  C("CmdClear").Click = [this] { CmdClear_Click(); };
  C("CmdAnswer").Click = [this] { CmdAnswer_Click(); };
  for (int k = 1; k <= 4; ++k) C(Row("Text", k)).KeyPress = [this](int& key) { FilterAmountKey(key); };
  C("txtAnswer").KeyPress = [this](int& key) { FilterAmountKey(key); };
  // Run when the screen image is done with the window: buttons back, grey backgrounds back, window
  // shown again.
  RegisterImageCaller(9, {restoreButtons, [] { Forms::Get<FormFin>().MakeFormFinGrey(); },
                          [] { Forms::Get<FormFin>().Show(); }});
}

void FormFin::Form_Load() { ClearFormFin(); }

// The order matters: SetFinCalcMode reads the stored mode, and clearing after it would hide the
// rows it has just shown.
void FormFin::Option_Click(int mode) {
  FinCalcMode = static_cast<int16_t>(mode);
  ClearFormFin();
  SetFinCalcMode();
}

// FinCalcMode is kept, so the rows of the chosen option come back empty and the option stays
// underlined.
void FormFin::CmdClear_Click() {
  ClearFormFin();
  SetFinCalcMode();
}

// Hides all four rows and takes every underline away, because SetFinCalcMode only adds what its
// option needs. Without this, going from option 3 to option 1 would leave the fourth row on show.
void FormFin::ClearFormFin() {
  for (int k = 1; k <= 4; ++k) C(Row("Label", k)).SetCaption(QString());
  for (int k = 1; k <= 4; ++k) C(Row("Text", k)).SetText(QString());
  for (int k = 1; k <= 4; ++k) C(Row("Text", k)).SetVisible(false);
  for (int k = 1; k <= 7; ++k) setUnderline(C(Row("Option", k)), false);
  C("lblAnswerNote").SetCaption(QString());
  C("lblAnswerNote").SetVisible(false);
  C("lblAnswer").SetCaption(QString());
  C("lblAnswer").SetVisible(false);
  C("txtAnswer").SetText(QString());
  C("txtAnswer").SetVisible(false);
}

void FormFin::SetFinCalcMode() {
  // With no option chosen there is nothing to lay out; the test also keeps the index into kLabels
  // within 0 to 6.
  if (FinCalcMode < 1 || FinCalcMode > 7) return;
  const ModeLabels& m = kLabels[FinCalcMode - 1];
  // Options 1 and 2 take three inputs, options 3 to 7 take four. CmdAnswer_Click counts its rows
  // by the same rule, and the two must agree.
  const int rows = FinCalcMode >= 3 ? 4 : 3;
  for (int k = 1; k <= rows; ++k) C(Row("Label", k)).SetCaption(QString::fromLatin1(m.rows[k - 1]));
  for (int k = 1; k <= rows; ++k) {
    // A box changes its meaning with the option: Text2 is a count of payments under option 1 but a
    // number of years under option 4, so its number kind has to be set anew each time.
    SetNumberKindInForce(C(Row("Text", k)), m.kinds[k - 1]);
    C(Row("Text", k)).SetVisible(true);
  }
  // Only the wording is set here; the label stays hidden until CmdAnswer_Click has an answer to
  // show.
  C("lblAnswer").SetCaption(QString::fromLatin1(m.answer));
  // Comes after the loop has made Text1 visible, as a hidden box cannot hold the focus.
  C("Text1").SetFocus();
  setUnderline(C(Row("Option", FinCalcMode)), true);
}

// Lets digits, spaces, the decimal point and backspace (8) through and drops other keys by setting
// them to 0, so a minus sign or a comma cannot be typed. It sees one key at a time and would pass
// 1.2.3; the text as a whole is judged in CmdAnswer_Click.
void FormFin::FilterAmountKey(int& keyAscii) {
  const bool allowed = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ' ' || keyAscii == 8 || keyAscii == '.';
  if (!allowed) keyAscii = 0;
}


void FormFin::Message(const char* text) { ShowMsgBox(QString::fromLatin1(text), 0, QStringLiteral("Entry Error")); }

void FormFin::CmdAnswer_Click() {
  // The fourth value stays 0 for the options with three rows and is passed on as such.
  double v[4] = {0, 0, 0, 0};
  if (FinCalcMode >= 1 && FinCalcMode <= 7) {
    const int rows = FinCalcMode >= 3 ? 4 : 3;
    // A slip in a row (a paste the key filter never saw) is named before
    // anything is worked out.
    if (RefuseUnreadNumberBoxes({&C(Row("Text", 1)), &C(Row("Text", 2)), &C(Row("Text", 3)),
                                 rows == 4 ? &C(Row("Text", 4)) : nullptr}))
      return;
    // Stops at the first zero from the top, tells the user, and puts the cursor in that box once
    // the message is closed. A rate of 0 is refused like any other zero.
    for (int k = 1; k <= rows; ++k) {
      Control& box = C(Row("Text", k));
      v[k - 1] = NumberBoxValue(box);
      if (v[k - 1] == 0) {
        Message("Cannot have a zero entry value");
        box.SetFocus();
        return;
      }
    }
    // The values go in by position, so v[1] is the number of payments for option 1 but the number
    // of years for option 5.
    const FinResult r = FinCalculate(FinCalcMode, v[0], v[1], v[2], v[3]);
    // Every outcome but Answer shows its message and returns, so the formatting below works on a
    // valid result only.
    switch (r.outcome) {
      case FinOutcome::OptionPeriod:
        Message("Your option period exceeds the number of periods of the mortgage. Try changing your entries.");
        return;
      case FinOutcome::IllogicalRate:
        Message("Calculated interest rate seems illogical. Try changing your entries.");
        return;
      case FinOutcome::NotValid:
        Message("Cannot calculate a valid answer. Try changing your entries.");
        return;
      case FinOutcome::Answer:
        break;
    }
    // The answer of option 2 is a yearly percentage and gets three decimals; the other options
    // answer in dollars and get two.
    if (FinCalcMode == 2) {
      C("txtAnswer").SetText(Format(r.answer, QStringLiteral("##,###.##0")));
    } else if (FinCalcMode == 3) {
      const QString pattern = QStringLiteral("###,###,##0.#0");
      // The principal is not returned separately but is the total paid less the interest: of 12000
      // paid with 9000 interest, 3000 is principal. Option 3 alone has this note, so ClearFormFin
      // hides it for the others.
      C("lblAnswerNote").SetCaption(QStringLiteral("Of a total of $") + Format(r.totalPaid, QStringLiteral("##,##0.#0")) +
                                    QStringLiteral(" paid so far: $") + Format(r.interestPaid, pattern) +
                                    QStringLiteral(" is interest portion,") + QStringLiteral("  $") +
                                    Format(r.totalPaid - r.interestPaid, pattern) +
                                    QStringLiteral(" is principal portion."));
      C("lblAnswerNote").SetVisible(true);
      C("txtAnswer").SetText(Format(r.answer, QStringLiteral("##,##0.#0")));
    } else {
      C("txtAnswer").SetText(Format(r.answer, QStringLiteral("##,###.#0")));
    }
  }
  C("lblAnswer").SetVisible(true);
  C("txtAnswer").SetVisible(true);
}

void FormFin::HideButtons() {
  for (const char* b : {"CmdAnswer", "CmdClear", "cmdReturn"}) C(QLatin1String(b)).SetVisible(false);
}

// For the screen image. The text boxes are white by design and need no change. MakeFormFinGrey
// must cover the same controls, or some would stay white on the screen afterwards.
void FormFin::MakeWhite() {
  SetBackRange("Frame", 1, 3, kWhite);
  SetBackRange("Label", 1, 4, kWhite);
  SetBack({"lblAnswer", "lblAnswerNote"}, kWhite);
  SetBackRange("Option", 1, 7, kWhite);
}

void FormFin::MakeFormFinGrey() {
  SetBackRange("Frame", 1, 3, ScreenBackColor);
  SetBackRange("Label", 1, 4, ScreenBackColor);
  SetBack({"lblAnswer", "lblAnswerNote"}, ScreenBackColor);
  SetBackRange("Option", 1, 7, ScreenBackColor);
}
