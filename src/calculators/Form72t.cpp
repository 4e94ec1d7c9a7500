#include "calculators/Form72t.h"

#include <QApplication>
#include <QScrollBar>

#include "calculators/CalculatorHelp.h"
#include "calculators/IraLifeTables.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/Helpers.h"

namespace {

constexpr OleColor kWhite = kCalcWhite;
constexpr OleColor kNavy = 0x800000;
const QString kMoney = QStringLiteral("$###,###,###");

// clang-format off
// The interest rates are percentages of either sign (a loss of 3 %), with
// as many decimals as the published rate has (1.245); the calculator's own
// checks bound them, with their own words.
constexpr NumberKind kSignedPercent = NumberKind::SignedRate;

const CtlSpec kDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 120, .top = 120, .width = 4560, .height = 4935,
     .caption = "IRA Holder's Personal And Account Status", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Frame, .name = "Frame2", .container = "Frame1", .left = 120, .top = 270, .width = 4320,
     .height = 630, .caption = "IRA Holder's Name", .bold = true},
    {.kind = CtlKind::TextBox, .name = "HolderName", .container = "Frame2", .left = 120, .top = 255, .width = 4080,
     .height = 285, .backColor = kWhite},
    {.kind = CtlKind::Frame, .name = "Frame3", .container = "Frame1", .left = 120, .top = 1020, .width = 4320,
     .height = 630, .caption = "Current Age of IRA Holder", .bold = true},
    {.kind = CtlKind::TextBox, .name = "CurrentAgeYrs", .container = "Frame3", .left = 120, .top = 255,
     .width = 720, .height = 285, .backColor = kWhite, .number = NumberKind::Age},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame3", .left = 960, .top = 285, .width = 3240,
     .height = 225, .caption = "Yrs (59 Maximum)"},
    {.kind = CtlKind::Frame, .name = "Frame4", .container = "Frame1", .left = 120, .top = 1770, .width = 4320,
     .height = 630, .caption = "Holder's Age When 72(t) Withdrawals End", .bold = true},
    {.kind = CtlKind::TextBox, .name = "AgeEndYrs", .container = "Frame4", .left = 120, .top = 255, .width = 720,
     .height = 285, .backColor = kWhite, .number = NumberKind::Age},
    {.kind = CtlKind::Label, .name = "Label2", .container = "Frame4", .left = 960, .top = 285, .width = 3240,
     .height = 225, .caption = "Yrs (Minimum 5 yrs from Current Age)"},
    {.kind = CtlKind::Frame, .name = "Frame5", .container = "Frame1", .left = 120, .top = 2520, .width = 4320,
     .height = 630, .caption = "Current Balance in IRA Account", .bold = true},
    {.kind = CtlKind::TextBox, .name = "IRAAmount", .container = "Frame5", .left = 120, .top = 255, .width = 1920,
     .height = 285, .backColor = kWhite, .number = NumberKind::SignedAmount},
    {.kind = CtlKind::Frame, .name = "Frame7", .container = "Frame1", .left = 120, .top = 3270, .width = 4320,
     .height = 630, .caption = "120% of Federal Mid-Term Interest Rate", .bold = true},
    {.kind = CtlKind::TextBox, .name = "InterestRate", .container = "Frame7", .left = 120, .top = 255, .width = 720,
     .height = 285, .backColor = kWhite, .number = kSignedPercent},
    {.kind = CtlKind::Label, .name = "Label3", .container = "Frame7", .left = 960, .top = 285, .width = 2040,
     .height = 225, .caption = "(As a Percentage)"},
    {.kind = CtlKind::Button, .name = "AboutInterest", .container = "Frame7", .left = 3720, .top = 210,
     .width = 420, .height = 345, .caption = "?", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Frame, .name = "Frame8", .container = "Frame1", .left = 120, .top = 4020, .width = 4320,
     .height = 630, .caption = "Expected Interest Earned on IRA Account", .bold = true},
    {.kind = CtlKind::TextBox, .name = "IraInterestRate", .container = "Frame8", .left = 120, .top = 255,
     .width = 720, .height = 285, .backColor = kWhite, .number = kSignedPercent},
    {.kind = CtlKind::Label, .name = "Label4", .container = "Frame8", .left = 960, .top = 285, .width = 2040,
     .height = 225, .caption = "(As a Percentage)"},

    {.kind = CtlKind::Frame, .name = "Frame13", .left = 120, .top = 5160, .width = 4560, .height = 1230,
     .caption = "72(t) Method (for projected account balance)", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Option, .name = "MethodMin", .container = "Frame13", .left = 120, .top = 270, .width = 4200,
     .height = 255, .caption = "Life Expectancy (Minimum)"},
    {.kind = CtlKind::Option, .name = "MethodAmort", .container = "Frame13", .left = 120, .top = 570, .width = 4200,
     .height = 255, .caption = "Amortization"},
    {.kind = CtlKind::Option, .name = "MethodAnnuity", .container = "Frame13", .left = 120, .top = 870,
     .width = 4200, .height = 255, .caption = "Annuity"},

    {.kind = CtlKind::Frame, .name = "Frame14", .left = 4800, .top = 120, .width = 6960, .height = 2055,
     .caption = "Allowable Penalty-Free Withdrawals (By 72(t) Method)", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Label, .name = "Label5", .container = "Frame14", .left = 3000, .top = 255, .width = 1800,
     .height = 225, .caption = "Yearly Withdrawal", .alignment = 2},
    {.kind = CtlKind::Label, .name = "Label6", .container = "Frame14", .left = 4920, .top = 255, .width = 1800,
     .height = 225, .caption = "Monthly Withdrawals", .alignment = 2},
    {.kind = CtlKind::Label, .name = "Label7", .container = "Frame14", .left = 120, .top = 555, .width = 2820,
     .height = 225, .caption = "Life Expectancy (Minimum) Method"},
    {.kind = CtlKind::TextBox, .name = "LEYearly", .container = "Frame14", .left = 3000, .top = 525, .width = 1800,
     .height = 285, .bold = true, .backColor = kWhite, .locked = true, .alignment = 2},
    {.kind = CtlKind::TextBox, .name = "LEMonthly", .container = "Frame14", .left = 4920, .top = 525,
     .width = 1800, .height = 285, .bold = true, .backColor = kWhite, .locked = true, .alignment = 2},
    {.kind = CtlKind::Label, .name = "Label8", .container = "Frame14", .left = 120, .top = 915, .width = 2820,
     .height = 225, .caption = "Amortization Method"},
    {.kind = CtlKind::TextBox, .name = "AmortYearly", .container = "Frame14", .left = 3000, .top = 885,
     .width = 1800, .height = 285, .bold = true, .backColor = kWhite, .locked = true, .alignment = 2},
    {.kind = CtlKind::TextBox, .name = "AmortMonthly", .container = "Frame14", .left = 4920, .top = 885,
     .width = 1800, .height = 285, .bold = true, .backColor = kWhite, .locked = true, .alignment = 2},
    {.kind = CtlKind::Label, .name = "Label9", .container = "Frame14", .left = 120, .top = 1275, .width = 2820,
     .height = 225, .caption = "Annuity Method"},
    {.kind = CtlKind::TextBox, .name = "AnnuityYearly", .container = "Frame14", .left = 3000, .top = 1245,
     .width = 1800, .height = 285, .bold = true, .backColor = kWhite, .locked = true, .alignment = 2},
    {.kind = CtlKind::TextBox, .name = "AnnuityMonthly", .container = "Frame14", .left = 4920, .top = 1245,
     .width = 1800, .height = 285, .bold = true, .backColor = kWhite, .locked = true, .alignment = 2},
    {.kind = CtlKind::Label, .name = "Label10", .container = "Frame14", .left = 120, .top = 1620, .width = 6720,
     .height = 375, .caption = "The annuity method is not available in this edition: the mortality table it needs "
     "is not built in.", .italic = true, .foreColor = 0x000080},

    {.kind = CtlKind::Frame, .name = "Frame12", .left = 4800, .top = 2280, .width = 6960, .height = 4110,
     .caption = "Projected IRA Account Balance/Yr ", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Picture, .name = "Picture2", .container = "Frame12", .left = 120, .top = 270, .width = 6420,
     .height = 3720, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Picture, .name = "Picture1", .container = "Picture2", .left = -30, .top = -75, .width = 6480,
     .height = 20000, .backColor = kWhite},
    {.kind = CtlKind::VScroll, .name = "VScroll1", .container = "Frame12", .left = 6555, .top = 270, .width = 285,
     .height = 3720},

    {.kind = CtlKind::Frame, .name = "Frame16", .left = 120, .top = 6480, .width = 11640, .height = 780},
    {.kind = CtlKind::Button, .name = "Run72TReport", .container = "Frame16", .left = 240, .top = 195,
     .width = 3000, .height = 450, .caption = "Calculate 72(t) Withdrawals", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "About", .container = "Frame16", .left = 4320, .top = 195, .width = 3000,
     .height = 450, .caption = "About These Methods", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "Return", .container = "Frame16", .left = 8400, .top = 195, .width = 3000,
     .height = 450, .caption = "Return", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Frame, .name = "TradeMark", .container = "Frame16", .left = 120, .top = 120, .width = 11400,
     .height = 600, .visible = false},
    {.kind = CtlKind::Label, .name = "lblCompanyProduct", .container = "TradeMark", .left = 120, .top = 150,
     .width = 5400, .height = 300, .caption = "72(t) IRA Withdrawal Calculator", .fontSize = 12, .bold = true,
     .foreColor = kNavy},
    {.kind = CtlKind::Label, .name = "lblProductName", .container = "TradeMark", .left = 5880, .top = 180,
     .width = 5400, .height = 270, .caption = "Paxwold for Washington", .fontSize = 9.75f, .bold = true,
     .alignment = 1},

    {.kind = CtlKind::Menu, .name = "FileMenu", .caption = "     File"},
    {.kind = CtlKind::Menu, .name = "QuitProgram", .container = "FileMenu", .caption = "Quit Program"},
    {.kind = CtlKind::Menu, .name = "PrintMenu", .caption = "     Print"},
    {.kind = CtlKind::Menu, .name = "PrintScreenImage", .container = "PrintMenu", .caption = "Print Screen Image"},
    {.kind = CtlKind::Menu, .name = "line2", .container = "PrintMenu", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PrinterSetup", .container = "PrintMenu", .caption = "Printer Setup"},
};
// clang-format on

constexpr const char* kWhiteFrames[] = {"Frame2",  "Frame3",  "Frame4",  "Frame5",  "Frame7",  "Frame8",
                                        "Frame12", "Frame13", "Frame14", "Frame16", "Frame17", "Frame19"};
constexpr const char* kWhiteOptions[] = {"MethodAmort", "MethodMin", "MethodAnnuity"};

void restoreButtons() {
  Form72t& f = Forms::Get<Form72t>();
  f.C(QStringLiteral("About")).SetVisible(true);
  f.C(QStringLiteral("AboutInterest")).SetVisible(true);
  f.C(QStringLiteral("TradeMark")).SetVisible(false);
}

}  // namespace

Form72t::Form72t() : CalculatorWindow(QStringLiteral("Form72t"), QStringLiteral("72(t) IRA Withdrawals"), 12000, 8100, kDesign) {
  BindFrame("Return", "QuitProgram", "PrintScreenImage", "PrinterSetup");
  C("Run72TReport").Click = [this] { Run72TReport_Click(); };
  C("About").Click = [this] { About_Click(); };
  C("AboutInterest").Click = [this] { AboutInterest_Click(); };
  C("VScroll1").Change = [this] { VScroll1_Change(); };
  if (auto* bar = qobject_cast<QScrollBar*>(C("VScroll1").widget())) {
    bar->setRange(0, 10000);
    bar->setSingleStep(100);
    bar->setPageStep(1000);
  }
  // Without its mortality table the annuity method cannot be offered; the
  // life expectancy method is chosen in its place.
  C("MethodAnnuity").SetEnabled(kAnnuityMethodAvailable);
  C("Label10").SetVisible(!kAnnuityMethodAvailable);
  C(kAnnuityMethodAvailable ? "MethodAnnuity" : "MethodMin").SetValue(1);
  RegisterImageCaller(72, {restoreButtons, [] { Forms::Get<Form72t>().MakeForm72Grey(); },
                           [] { Forms::Get<Form72t>().Show(); }});
}

int16_t Form72t::Refuse(const char* box, const char* message) {
  C(QLatin1String(box)).SetFocus();
  QApplication::beep();
  ShowMsgBox(QString::fromLatin1(message), 0, QStringLiteral("Entry Error"));
  return 1;
}

int16_t Form72t::CheckDataEntry4() {
  // A slip in any box is named before anything is checked or kept.
  if (RefuseUnreadNumberBoxes({&C("CurrentAgeYrs"), &C("AgeEndYrs"), &C("IRAAmount"), &C("InterestRate"),
                               &C("IraInterestRate")}))
    return 1;
  // A box's value; an empty box is asked for as a value out of its range is.
  auto read = [this](const char* box) -> std::optional<double> {
    const Control& c = C(QLatin1String(box));
    if (NumberBoxBlank(c)) return std::nullopt;
    return NumberBoxValue(c);
  };
  std::optional<double> v = read("CurrentAgeYrs");
  const auto age = v ? CIntBankers(*v) : std::nullopt;
  if (!(v && *v >= 18 && *v < 60 && age))
    return Refuse("CurrentAgeYrs", "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)");
  inputs_.HolderAgeYrs = *age;

  v = read("AgeEndYrs");
  const auto end = v ? CIntBankers(*v) : std::nullopt;
  if (!(v && *v - inputs_.HolderAgeYrs >= 5))
    return Refuse("AgeEndYrs", "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 "
                               "Years From Current Age)");
  // The projection needs the life table at the age of every projected year.
  if (!end || *end > kIraLatestEndAge)
    return Refuse("AgeEndYrs", "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (No Later Than Age "
                               "112, Where The Life Expectancy Table Ends)");
  inputs_.EndAgeYrs = *end;
  inputs_.WithdrawalYrs = static_cast<int16_t>(inputs_.EndAgeYrs - inputs_.HolderAgeYrs);

  inputs_.WithdrawalMethod = C("MethodMin").Value()     ? "LE"
                             : C("MethodAmort").Value() ? "Amortization"
                                                        : "Annuity";

  v = read("IRAAmount");
  if (!v) return Refuse("IRAAmount", "Please ReEnter The Current IRA Amount");
  inputs_.IraBalance = ToSingle(*v);

  v = read("InterestRate");
  // A rate of -100 % or below has no meaning as interest.
  if (!(v && *v < 100 && *v > -100)) return Refuse("InterestRate", "Please ReEnter The Interest Rate(As A Percentage)");
  inputs_.InterestPct = static_cast<float>(*v);

  v = read("IraInterestRate");
  if (!(v && *v < 100)) return Refuse("IraInterestRate", "Please ReEnter Annual Gain of the IRA (As A Percentage)");
  inputs_.GainPct = static_cast<float>(*v);
  return 0;
}

void Form72t::Run72TReport_Click() {
  if (CheckDataEntry4() == 1) return;
  Calculate72tWithdrawals();
}

void Form72t::Calculate72tWithdrawals() {
  const IraFirstYear first = IraFirstYearWithdrawals(inputs_);
  if (kAnnuityMethodAvailable) {
    C("AnnuityYearly").SetText(QString());
    C("AnnuityMonthly").SetText(QString());
  } else {
    C("AnnuityYearly").SetText(QStringLiteral("n/a"));
    C("AnnuityMonthly").SetText(QStringLiteral("n/a"));
  }
  C("LEYearly").SetText(Format(first.leYearly, kMoney));
  C("LEMonthly").SetText(Format(first.leMonthly, kMoney));
  C("AmortYearly").SetText(Format(first.amortYearly, kMoney));
  C("AmortMonthly").SetText(Format(first.amortMonthly, kMoney));

  const std::string& method = inputs_.WithdrawalMethod;
  C("Frame12").SetCaption(method == "LE"          ? QStringLiteral("Projected IRA Account Balance/Yr (Minimum Withdrawal Method)")
                          : method == "Annuity" ? QStringLiteral("Projected IRA Account Balance/Yr (Annuity Method)")
                                                : QStringLiteral("Projected IRA Account Balance/Yr (Amortization Method)"));

  Control& pic = C("Picture1");
  Canvas& c = *pic.canvas();
  c.Cls();
  const double step = (pic.Width() - 400) / 5;
  auto at = [&c](double x, const QString& text) {
    c.CurrentX = x;
    c.Print(text, false);
  };
  c.CurrentY = 150;
  at(100, QStringLiteral("Age"));
  at(600, QStringLiteral("Begin Balance"));
  at(600 + step, QStringLiteral("Withdrawal"));
  at(600 + 2 * step, QStringLiteral("Expected Gain"));
  at(600 + 3 * step, QStringLiteral("End Balance"));
  c.Print(QString(), true);
  c.Print(QString(), true);
  for (const IraProjectionRow& r : IraProjection(inputs_, first)) {
    at(100, Format(r.age, QStringLiteral("###")));
    at(600, Format(r.beginBalance, QStringLiteral("###,###")));
    at(600 + step, Format(r.withdrawal, kMoney));
    at(600 + 2 * step, Format(r.gain, QStringLiteral("###,###")));
    at(600 + 3 * step, Format(r.endBalance, QStringLiteral("###,###")));
    c.Print(QString(), true);
  }
  // Long projections run below the picture's design height: it grows to hold them.
  if (c.CurrentY + 200 > pic.Height()) pic.SetHeight(static_cast<float>(c.CurrentY + 200));
  pic.widget()->update();
}

void Form72t::VScroll1_Change() {
  const int p = C("VScroll1").Value();
  C("Picture1").SetTop(p != 0 ? static_cast<float>(-p) : -75.0f);
}

void Form72t::About_Click() { OpenAbout72tMethods(); }
void Form72t::AboutInterest_Click() { OpenAbout72tInterest(); }

void Form72t::HideButtons() {
  C("About").SetVisible(false);
  C("AboutInterest").SetVisible(false);
  C("TradeMark").SetVisible(true);
}

void Form72t::MakeWhite() {
  for (const char* n : kWhiteFrames)
    if (Control* f = Find(QLatin1String(n))) f->SetBackColor(kWhite);
  SetBackRange("Label", 1, 10, kWhite);
  for (const char* n : kWhiteOptions) C(QLatin1String(n)).SetBackColor(kWhite);
}

void Form72t::MakeForm72Grey() {
  for (const char* n : kWhiteFrames)
    if (Control* f = Find(QLatin1String(n))) f->SetBackColor(ScreenBackColor);
  SetBackRange("Label", 1, 10, ScreenBackColor);
  for (const char* n : kWhiteOptions) C(QLatin1String(n)).SetBackColor(ScreenBackColor);
}
