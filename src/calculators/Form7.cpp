#include "calculators/Form7.h"

#include <QApplication>
#include <cmath>

#include "calculators/PensionValue.h"
#include "platform/Convert.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"
#include "shell/HelpWindows.h"
#include "shell/MsgBox.h"
#include "shell/Helpers.h"

namespace {

constexpr OleColor kWhite = kCalcWhite;
constexpr OleColor kNavy = 0x800000;

// Months of an age are a decimal count (6.5 counts as 6); the pension's
// amount shows a negative figure as typed.
constexpr NumberKind kMonths = NumberKind::Rate;

// clang-format off
const CtlSpec kDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 120, .top = 120, .width = 5400, .height = 660,
     .caption = "Pension Holder's Name", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::TextBox, .name = "HolderName", .container = "Frame1", .left = 120, .top = 270, .width = 5160,
     .height = 285, .backColor = kWhite},

    {.kind = CtlKind::Frame, .name = "Frame2", .left = 120, .top = 900, .width = 2640, .height = 660,
     .caption = "Current Age of Pension Holder", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::TextBox, .name = "CurrentAgeYrs", .container = "Frame2", .left = 120, .top = 270, .width = 600,
     .height = 285, .backColor = kWhite, .number = NumberKind::Age},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame2", .left = 780, .top = 300, .width = 420,
     .height = 225, .caption = "Yrs"},
    {.kind = CtlKind::TextBox, .name = "CurrentAgeMos", .container = "Frame2", .left = 1260, .top = 270,
     .width = 600, .height = 285, .backColor = kWhite, .number = kMonths},
    {.kind = CtlKind::Label, .name = "Label2", .container = "Frame2", .left = 1920, .top = 300, .width = 660,
     .height = 225, .caption = "Months"},

    {.kind = CtlKind::Frame, .name = "Frame3", .left = 2880, .top = 900, .width = 2640, .height = 660,
     .caption = "Age When Pension is Payable", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::TextBox, .name = "AgePayableYrs", .container = "Frame3", .left = 120, .top = 270, .width = 600,
     .height = 285, .backColor = kWhite, .number = NumberKind::Age},
    {.kind = CtlKind::Label, .name = "Label3", .container = "Frame3", .left = 780, .top = 300, .width = 420,
     .height = 225, .caption = "Yrs"},
    {.kind = CtlKind::TextBox, .name = "AgePayableMos", .container = "Frame3", .left = 1260, .top = 270,
     .width = 600, .height = 285, .backColor = kWhite, .number = kMonths},
    {.kind = CtlKind::Label, .name = "Label4", .container = "Frame3", .left = 1920, .top = 300, .width = 660,
     .height = 225, .caption = "Months"},

    {.kind = CtlKind::Frame, .name = "Frame5", .left = 120, .top = 1680, .width = 5400, .height = 1020,
     .caption = "Age When Pension Terminates", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Option, .name = "AtDeath", .container = "Frame5", .left = 120, .top = 270, .width = 1500,
     .height = 255, .caption = "At Death", .value = 1},
    {.kind = CtlKind::Option, .name = "AtAge", .container = "Frame5", .left = 120, .top = 620, .width = 1200,
     .height = 255, .caption = "At Age"},
    {.kind = CtlKind::TextBox, .name = "AgeTerminateYrs", .container = "Frame5", .left = 1380, .top = 600,
     .width = 600, .height = 285, .backColor = kWhite, .enabled = false, .number = NumberKind::Age},
    {.kind = CtlKind::Label, .name = "Yrs", .container = "Frame5", .left = 2040, .top = 630, .width = 420,
     .height = 225, .caption = "Yrs", .enabled = false},
    {.kind = CtlKind::TextBox, .name = "AgeTerminateMos", .container = "Frame5", .left = 2520, .top = 600,
     .width = 600, .height = 285, .backColor = kWhite, .enabled = false, .number = kMonths},
    {.kind = CtlKind::Label, .name = "Months", .container = "Frame5", .left = 3180, .top = 630, .width = 660,
     .height = 225, .caption = "Months", .enabled = false},

    {.kind = CtlKind::Frame, .name = "Frame6", .left = 120, .top = 2820, .width = 1800, .height = 960,
     .caption = "Gender", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Option, .name = "SexMale", .container = "Frame6", .left = 120, .top = 270, .width = 1500,
     .height = 255, .caption = "Male"},
    {.kind = CtlKind::Option, .name = "SexFemale", .container = "Frame6", .left = 120, .top = 600, .width = 1500,
     .height = 255, .caption = "Female"},

    {.kind = CtlKind::Frame, .name = "Frame9", .left = 2040, .top = 2820, .width = 3480, .height = 960,
     .caption = "Model Type To Use", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Option, .name = "ModelKestrel", .container = "Frame9", .left = 120, .top = 270, .width = 3240,
     .height = 255, .caption = "By Gender Only"},
    {.kind = CtlKind::Option, .name = "ModelDB", .container = "Frame9", .left = 120, .top = 600, .width = 3240,
     .height = 255, .caption = "By Gender and Race/Ethnicity", .value = 1},

    {.kind = CtlKind::Frame, .name = "Frame4", .left = 120, .top = 3900, .width = 5400, .height = 660,
     .caption = "Race/Ethnicity", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Option, .name = "RaceWhite", .container = "Frame4", .left = 120, .top = 290, .width = 1560,
     .height = 255, .caption = "White/ Other"},
    {.kind = CtlKind::Option, .name = "RaceBlack", .container = "Frame4", .left = 1920, .top = 290, .width = 1300,
     .height = 255, .caption = "Black"},
    {.kind = CtlKind::Option, .name = "RaceHispanic", .container = "Frame4", .left = 3480, .top = 290,
     .width = 1560, .height = 255, .caption = "Hispanic"},

    {.kind = CtlKind::Frame, .name = "Frame7", .left = 120, .top = 4680, .width = 5400, .height = 660,
     .caption = "Pension Amount", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Label, .name = "Label5", .container = "Frame7", .left = 120, .top = 300, .width = 2400,
     .height = 225, .caption = "Gross Amount Per Month"},
    {.kind = CtlKind::TextBox, .name = "PensionAmount", .container = "Frame7", .left = 2640, .top = 270,
     .width = 1800, .height = 285, .backColor = kWhite, .number = NumberKind::SignedAmount},

    {.kind = CtlKind::Frame, .name = "Frame8", .left = 120, .top = 5460, .width = 5400, .height = 1020,
     .caption = "Discount And Tax Rates", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Label, .name = "Label6", .container = "Frame8", .left = 120, .top = 300, .width = 2460,
     .height = 225, .caption = "Discount Rate (As a Decimal)"},
    {.kind = CtlKind::TextBox, .name = "DiscountRate", .container = "Frame8", .left = 2640, .top = 270,
     .width = 1200, .height = 285, .backColor = kWhite, .number = NumberKind::Rate},
    {.kind = CtlKind::Label, .name = "Label7", .container = "Frame8", .left = 120, .top = 660, .width = 2460,
     .height = 225, .caption = "Tax Rate (As a Decimal)"},
    {.kind = CtlKind::TextBox, .name = "TaxRate", .container = "Frame8", .left = 2640, .top = 630, .width = 1200,
     .height = 285, .backColor = kWhite, .number = NumberKind::Rate},

    {.kind = CtlKind::Frame, .name = "Frame10", .left = 5760, .top = 120, .width = 5400, .height = 4800,
     .caption = "Defined Benefit Report", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Frame, .name = "Frame11", .container = "Frame10", .left = 120, .top = 270, .width = 5160,
     .height = 2040, .caption = "Pension Payment Expectations", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Label, .name = "Label11", .container = "Frame11", .left = 120, .top = 270, .width = 4920,
     .height = 225, .caption = "Pre-Payout Death Possibility (As a Percentage Likelihood)"},
    {.kind = CtlKind::Picture, .name = "Picture3", .container = "Frame11", .left = 120, .top = 540, .width = 2400,
     .height = 390, .fontSize = 9.75f, .bold = true, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Label, .name = "Label12", .container = "Frame11", .left = 120, .top = 1080, .width = 4920,
     .height = 225, .caption = "Expected Period of Payments "},
    {.kind = CtlKind::Picture, .name = "Picture4", .container = "Frame11", .left = 120, .top = 1350, .width = 2400,
     .height = 390, .fontSize = 9.75f, .bold = true, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Frame, .name = "Frame12", .container = "Frame10", .left = 120, .top = 2430, .width = 5160,
     .height = 1020, .caption = "Present Value of Gross Pension", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Picture, .name = "Picture1", .container = "Frame12", .left = 120, .top = 330, .width = 3000,
     .height = 450, .fontSize = 12, .bold = true, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Frame, .name = "Frame13", .container = "Frame10", .left = 120, .top = 3570, .width = 5160,
     .height = 1020, .caption = "Post Tax Present Value of Pension", .bold = true, .foreColor = kNavy},
    {.kind = CtlKind::Picture, .name = "Picture2", .container = "Frame13", .left = 120, .top = 330, .width = 3000,
     .height = 450, .fontSize = 12, .bold = true, .backColor = kWhite, .border = true},

    {.kind = CtlKind::Frame, .name = "Frame14", .left = 5760, .top = 5040, .width = 5400, .height = 1440},
    {.kind = CtlKind::Button, .name = "RunDBReport", .container = "Frame14", .left = 120, .top = 240, .width = 2520,
     .height = 480, .caption = "Calculate Plan Value", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "About", .container = "Frame14", .left = 2760, .top = 240, .width = 2520,
     .height = 480, .caption = "About These Models", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "Return", .container = "Frame14", .left = 1440, .top = 840, .width = 2520,
     .height = 480, .caption = "Return", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Frame, .name = "TradeMark", .container = "Frame14", .left = 120, .top = 150, .width = 5160,
     .height = 1200, .visible = false},
    {.kind = CtlKind::Label, .name = "lblCompanyProduct", .container = "TradeMark", .left = 120, .top = 180,
     .width = 4920, .height = 300, .caption = "Defined Benefit Calculator", .fontSize = 12, .bold = true,
     .foreColor = kNavy, .alignment = 2},
    {.kind = CtlKind::Label, .name = "lblProductName", .container = "TradeMark", .left = 120, .top = 540,
     .width = 4920, .height = 270, .caption = "Paxwold for Washington", .fontSize = 9.75f, .bold = true,
     .alignment = 2},
    {.kind = CtlKind::Label, .name = "lblVersion", .container = "TradeMark", .left = 120, .top = 870,
     .width = 4920, .height = 225, .caption = "Paxwold 2020 - Valuation and Planning Calculators", .alignment = 2},

    {.kind = CtlKind::Menu, .name = "FileMenu", .caption = "     File"},
    {.kind = CtlKind::Menu, .name = "QuitProgram", .container = "FileMenu", .caption = "Quit Program"},
    {.kind = CtlKind::Menu, .name = "PrintMenu", .caption = "     Print"},
    {.kind = CtlKind::Menu, .name = "PrintScreenImage", .container = "PrintMenu", .caption = "Print Screen Image"},
    {.kind = CtlKind::Menu, .name = "line2", .container = "PrintMenu", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PrinterSetup", .container = "PrintMenu", .caption = "Printer Setup"},
};
// clang-format on

constexpr const char* kWhiteOptions[] = {"ModelKestrel", "ModelDB", "AtDeath",   "AtAge",    "RaceBlack",
                                         "RaceWhite",    "RaceHispanic", "SexMale", "SexFemale"};

void restoreButtons() {
  Form7& f = Forms::Get<Form7>();
  for (const char* b : {"About", "RunDBReport", "Return"}) f.C(QLatin1String(b)).SetVisible(true);
  f.C(QStringLiteral("TradeMark")).SetVisible(false);
}

// Whole years or months: the value rounded down.
float Whole(double v) { return static_cast<float>(std::floor(v)); }

}  // namespace

Form7::Form7() : CalculatorWindow(QStringLiteral("Form7"), QStringLiteral("Defined Benefit Plans"), 11400, 7260, kDesign) {
  BindFrame("Return", "QuitProgram", "PrintScreenImage", "PrinterSetup");
  C("RunDBReport").Click = [this] { RunDBReport_Click(); };
  C("AtAge").Click = [this] { AtAge_Click(); };
  C("AtDeath").Click = [this] { AtDeath_Click(); };
  C("ModelDB").Click = [this] { ModelDB_Click(); };
  C("ModelKestrel").Click = [this] { ModelKestrel_Click(); };
  C("About").Click = [this] { About_Click(); };
  RegisterImageCaller(7, {restoreButtons, [] { Forms::Get<Form7>().MakeForm7Grey(); },
                          [] { Forms::Get<Form7>().Show(); }});
}

int16_t Form7::Refuse(const char* box, const char* message) {
  if (box) C(QLatin1String(box)).SetFocus();
  QApplication::beep();
  ShowMsgBox(QString::fromLatin1(message), 0, QStringLiteral("Entry Error"));
  return 1;
}

int16_t Form7::CheckDataEntry4() {
  PensionInputRecord& p = PensionInputs;
  // A box's value and whether it holds an entry; the months boxes count an
  // empty box as 0.
  struct Entry {
    double value;
    bool numeric;
  };
  auto read = [this](const char* box, bool emptyIsZero) {
    const Control& c = C(QLatin1String(box));
    return Entry{NumberBoxValue(c), emptyIsZero || !NumberBoxBlank(c)};
  };
  // A slip in a box the check reads is named before anything is kept (the
  // terminating age's boxes are shut while the pension ends at death).
  if (RefuseUnreadNumberBoxes({static_cast<Form*>(this)})) return 1;

  Entry e = read("CurrentAgeYrs", false);
  if (!(e.numeric && e.value >= 1 && e.value < 100))
    return Refuse("CurrentAgeYrs", "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)");
  p.AgeYrs = Whole(e.value);

  e = read("CurrentAgeMos", true);
  if (!(e.numeric && e.value >= 0 && e.value <= 12))
    return Refuse("CurrentAgeMos", "Please ReEnter The Number Of Months In Holder's Current Age");
  p.AgeMos = Whole(e.value);

  e = read("AgePayableYrs", false);
  if (!(e.numeric && e.value >= 1 && e.value < 99))
    return Refuse("AgePayableYrs", "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable");
  p.PayableYrs = Whole(e.value);

  e = read("AgePayableMos", true);
  if (!(e.numeric && e.value >= 0 && e.value <= 12))
    return Refuse("AgePayableMos", "Please ReEnter The Number Of Months In Holder's Age When Pension Is Payable");
  p.PayableMos = Whole(e.value);
  p.PayableAge = p.PayableMos / 12 + p.PayableYrs;

  if (C("AtDeath").Value()) {
    p.EndYrs = 0;
    p.EndMos = 0;
  } else {
    e = read("AgeTerminateYrs", false);
    if (!(e.numeric && e.value >= 2 && e.value < 100))
      return Refuse("AgeTerminateYrs",
                    "Please ReEnter The Number Of Years In Holder's Age When Pension Terminates");
    p.EndYrs = Whole(e.value);
    e = read("AgeTerminateMos", true);
    if (!(e.numeric && e.value >= 0 && e.value <= 12))
      return Refuse("AgeTerminateMos",
                    "Please ReEnter The Number Of Months In Holder's Age When Pension Terminates");
    p.EndMos = Whole(e.value);
    // A pension that stops before it starts has no payments to value.
    if (12 * p.EndYrs + p.EndMos <= 12 * p.PayableYrs + p.PayableMos)
      return Refuse("AgeTerminateYrs",
                    "Please ReEnter The Holder's Age When Pension Terminates (It Must Be Later Than The Age When "
                    "Pension Is Payable)");
    // Nor can one that stopped before today: the period would run backwards.
    if (12 * p.EndYrs + p.EndMos <= 12 * p.AgeYrs + p.AgeMos)
      return Refuse("AgeTerminateYrs",
                    "Please ReEnter The Holder's Age When Pension Terminates (It Must Be Later Than The Holder's "
                    "Current Age)");
  }

  p.Model = C("ModelKestrel").Value() ? 1 : C("ModelDB").Value() ? 2 : p.Model;
  p.HolderName = C("HolderName").Text().toStdString();

  if (C("SexMale").Value()) p.Sex = "m";
  else if (C("SexFemale").Value()) p.Sex = "f";
  else return Refuse(nullptr, "Please Enter The Pension Holder's Sex");

  if (p.Model == 1) {
    p.Race = "arace";
  } else if (C("RaceBlack").Value()) {
    p.Race = "b";
  } else if (C("RaceWhite").Value()) {
    p.Race = "w";
  } else if (C("RaceHispanic").Value()) {
    p.Race = "h";
  } else {
    return Refuse(nullptr, "Please Enter The Pension Holder's Race");
  }

  if (NumberBoxBlank(C("PensionAmount")))
    return Refuse("PensionAmount", "Please ReEnter The Gross Pension Amount Per Month");
  p.MonthlyAmount = NumberBoxValue(C("PensionAmount"));

  e = read("DiscountRate", false);
  if (!(e.numeric && e.value >= 0 && e.value < 1))
    return Refuse("DiscountRate", "Please ReEnter The Discount Rate(As A Decimal)");
  p.DiscountRate = static_cast<float>(e.value);

  e = read("TaxRate", false);
  if (!(e.numeric && e.value >= 0 && e.value < 1))
    return Refuse("TaxRate", "Please ReEnter The Tax Rate(As A Decimal)");
  p.TaxRate = static_cast<float>(e.value);
  return 0;
}

void Form7::RunDBReport_Click() {
  if (CheckDataEntry4() == 1) return;
  ShowPensionValue();
}

void Form7::ShowPensionValue() {
  const PensionValueResult r = CalculatePensionValue(PensionInputs);
  auto print = [this](const char* box, const QString& text) {
    Control& pic = C(QLatin1String(box));
    pic.canvas()->Print(text, true);
    pic.widget()->update();
  };
  for (const char* box : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
    C(QLatin1String(box)).canvas()->Cls();
    C(QLatin1String(box)).widget()->update();
  }
  print("Picture3", Format(r.deathProbability, QStringLiteral(" #0.00%")));
  print("Picture4", Format(r.periodYears, QStringLiteral(" ####.00")) + QStringLiteral(" Years"));
  print("Picture1", Format(std::floor(r.presentValue), QStringLiteral(" $###,###,###")));
  // A tax rate of 0 leaves the whole value after tax.
  print("Picture2", Format(std::floor(r.afterTaxValue), QStringLiteral(" $###,###,###")));
}

void Form7::AtAge_Click() {
  if (!C("AtAge").Value()) return;
  for (const char* n : {"AgeTerminateMos", "AgeTerminateYrs", "Months", "Yrs"}) C(QLatin1String(n)).SetEnabled(true);
  C("Label12").SetCaption(QStringLiteral("Period of Payments"));
}

void Form7::AtDeath_Click() {
  if (!C("AtDeath").Value()) return;
  for (const char* n : {"AgeTerminateMos", "AgeTerminateYrs", "Months", "Yrs"}) C(QLatin1String(n)).SetEnabled(false);
  C("AgeTerminateYrs").SetText(QString());
  C("AgeTerminateMos").SetText(QString());
  C("Label12").SetCaption(QStringLiteral("Expected Period of Payments"));
}

void Form7::ModelDB_Click() {
  if (!C("ModelDB").Value()) return;
  for (const char* n : {"Frame4", "RaceBlack", "RaceWhite", "RaceHispanic"}) C(QLatin1String(n)).SetEnabled(true);
}

void Form7::ModelKestrel_Click() {
  if (!C("ModelKestrel").Value()) return;
  for (const char* n : {"Frame4", "RaceBlack", "RaceWhite", "RaceHispanic"}) C(QLatin1String(n)).SetEnabled(false);
  for (const char* n : {"RaceBlack", "RaceWhite", "RaceHispanic"}) C(QLatin1String(n)).SetValue(0);
}

void Form7::About_Click() { OpenAboutDefinedBenefitPlans(); }

void Form7::HideButtons() {
  for (const char* b : {"About", "Return", "RunDBReport"}) C(QLatin1String(b)).SetVisible(false);
  C("TradeMark").SetVisible(true);
}

void Form7::MakeWhite() {
  SetBackRange("Frame", 1, 19, kWhite);
  SetBackRange("Label", 1, 7, kWhite);
  SetBack({"Label10", "Label11", "Label12", "Yrs", "Months"}, kWhite);
  for (const char* n : kWhiteOptions) C(QLatin1String(n)).SetBackColor(kWhite);
}

void Form7::MakeForm7Grey() {
  SetBackRange("Frame", 1, 19, ScreenBackColor);
  SetBackRange("Label", 1, 7, ScreenBackColor);
  SetBack({"Label10", "Label11", "Label12", "Yrs", "Months"}, ScreenBackColor);
  for (const char* n : kWhiteOptions) C(QLatin1String(n)).SetBackColor(ScreenBackColor);
}
