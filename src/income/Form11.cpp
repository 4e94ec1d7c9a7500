#include "income/Form11.h"

#include "income/ImputeGrossUp.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/Helpers.h"

const MinimumWageRow kMinimumWages[64] = {
    {"Alabama", "$7.25"},
    {"Alaska", "$10.19"},
    {"Arizona", "$12.00"},
    {"Arkansas", "$10.00"},
    {"California", "$13.00"},
    {"Colorado", "$12.00"},
    {"Connecticut", "$11.00"},
    {"Delaware", "$9.25"},
    {"Wash D.C.", "$15.00"},
    {"Florida", "$8.56"},
    {"Georgia", "$7.25"},
    {"Hawaii", "$10.10"},
    {"Idaho", "$7.25"},
    {"Illinois", "$9.25"},
    {"Indiana", "$7.25"},
    {"Iowa", "$7.25"},
    {"Kansas", "$7.25"},
    {"Kentucky", "$7.25"},
    {"KY-Lexington(repealed)", "$10.10"},
    {"KY-Louisville(repealed)", "$9.00"},
    {"Louisiana", "$7.25"},
    {"Maine", "$12.00"},
    {"Maryland", "$11.00"},
    {"MD-Montgomery (51+ employees)", "$14.00"},
    {"MD-Montgomery (11-50 employees)", "$13.25"},
    {"MD-Montgomery (<11 employees)", "$13.00"},
    {"MD-Prince George's", "$11.50"},
    {"Massachusetts", "$12.75"},
    {"Michigan", "$9.65"},
    {"MI-Ypsilanti (Living Wage)", "$13.24"},
    {"MI-Washtenaw (Living Wage)", "$13.24"},
    {"Minnesota", "$10.00"},
    {"Mississippi", "$7.25"},
    {"Missouri", "$9.45"},
    {"Montana", "$8.65"},
    {"Nebraska", "$9.00"},
    {"Nevada", "$9.00"},
    {"New Hampshire", "$7.25"},
    {"New Jersey", "$11.00"},
    {"New Mexico", "$9.00"},
    {"New York", "$11.80"},
    {"North Carolina", "$7.25"},
    {"North Dakota", "$7.25"},
    {"Ohio", "$8.70"},
    {"Oklahoma", "$7.25"},
    {"Oregon", "$11.25"},
    {"Pennsylvania", "$7.25"},
    {"Rhode Island", "$10.50"},
    {"South Carolina", "$7.25"},
    {"South Dakota", "$9.30"},
    {"Tennessee", "$7.25"},
    {"Texas", "$7.25"},
    {"Utah", "$7.25"},
    {"Vermont", "$10.96"},
    {"Virginia", "$7.25"},
    {"Washington", "$13.50"},
    {"WA-Seatac", "$16.34"},
    {"WA-Seattle-Large Employer", "$16.39"},
    {"WA-Seattle-Small without Med.", "$15.75"},
    {"WA-Seattle-Small with Med.", "$13.50"},
    {"WA-Tacoma", "$13.50"},
    {"West Virginia", "$8.75"},
    {"Wisconsin", "$7.25"},
    {"Wyoming", "$7.25"},
};

namespace {

// Census median net monthly income, by age band: male, female.
struct MedianRow {
  const char* band;
  const char* male;
  const char* female;
};
constexpr MedianRow kMedianNet[] = {
    {"15-24", "$2,088", "$1,934"}, {"25-34", "$3,243", "$2,816"}, {"35-44", "$4,098", "$3,321"},
    {"45-54", "$4,232", "$3,365"}, {"55-64", "$4,318", "$3,288"}, {"65+", "$4,972", "$3,858"},
};

// 40 hours a week, 365 / 84 weeks a month... times 40: about 173.81 hours a
// month. A rate typed beyond the largest amount counts as that amount, so
// that the monthly figure stays a number.
double MonthlyOfHourly(double rate) {
  return WithinSingleRange(rate) * 365 / 84 * 40;
}

const QString kWholeDollars = QStringLiteral("$###,##0");

const CtlSpec kForm11Design[] = {
    {.kind = CtlKind::Option, .name = "DoNotImpute", .left = 240, .top = 120, .width = 4800, .height = 255,
     .caption = "Do Not Impute", .bold = true, .value = 1},
    {.kind = CtlKind::TextBox, .name = "DoNot", .left = 480, .top = 420, .width = 8280, .height = 900,
     .caption = "If either of the Income Imputation Options are selected below, then this party's income will be "
                "Imputed and entered as Earned Wages. The Median Income Tables are based on the US Bureau of  "
                "Census Current Population Survey (CPS) published in 2018 using 2017 data. Minimum Wage for each "
                "state is current as of 1/1/2020. 40 Hour work week is assumed\n",
     .locked = true, .multiLine = true},
    {.kind = CtlKind::Line, .name = "Line1", .left = 120, .top = 1440, .width = 8880, .height = 1440},
    {.kind = CtlKind::Option, .name = "HistoryImpute", .left = 240, .top = 1560, .width = 6000, .height = 255,
     .caption = "Impute Using the Party's Historical Earnings", .bold = true},
    {.kind = CtlKind::TextBox, .name = "History", .left = 480, .top = 1860, .width = 8280, .height = 900,
     .caption = "By using the \"Entry Time Period\" Menu at the top of the Tabbed Income Entry Form, you can enter "
                "Historical Earnings for this party under any time frame (Hourly, Weekly, Semi-Weekly, Monthly, or "
                "Yearly). If this Imputation Option is selected, Income will be shown as Imputed on the Child "
                "Support Worksheet.\n",
     .enabled = false, .locked = true, .multiLine = true},
    {.kind = CtlKind::Line, .name = "Line2", .left = 120, .top = 2880, .width = 8880, .height = 2880},
    {.kind = CtlKind::Option, .name = "MedianImpute", .left = 240, .top = 3000, .width = 6600, .height = 255,
     .caption = "Impute Using US Census Median Income For Full Time Workers", .bold = true},
    {.kind = CtlKind::Frame, .name = "Frame2", .left = 480, .top = 3300, .width = 1320, .height = 900},
    {.kind = CtlKind::Option, .name = "Option1", .container = "Frame2", .left = 120, .top = 240, .width = 1080,
     .height = 255, .caption = "Male", .enabled = false},
    {.kind = CtlKind::Option, .name = "Option2", .container = "Frame2", .left = 120, .top = 540, .width = 1080,
     .height = 255, .caption = "Female", .enabled = false},
    {.kind = CtlKind::Label, .name = "Label1", .left = 1980, .top = 3360, .width = 1200, .height = 255,
     .caption = "Age", .enabled = false},
    {.kind = CtlKind::Combo, .name = "AgeCombo", .left = 1980, .top = 3600, .width = 1200, .height = 315,
     .caption = "15-24", .enabled = false},
    {.kind = CtlKind::Frame, .name = "Frame3", .left = 3360, .top = 3300, .width = 1440, .height = 900},
    {.kind = CtlKind::Option, .name = "CPS2009", .container = "Frame3", .left = 120, .top = 360, .width = 1200,
     .height = 255, .caption = "CPS 2018", .enabled = false, .value = 1},
    {.kind = CtlKind::Label, .name = "Label4", .left = 4980, .top = 3330, .width = 2640, .height = 255,
     .caption = "Median Net Income/Mo. After Tax", .enabled = false, .alignment = 1},
    {.kind = CtlKind::TextBox, .name = "NetMedian", .left = 7680, .top = 3300, .width = 1110, .height = 285,
     .caption = "$1,832", .enabled = false, .number = NumberKind::Amount},
    {.kind = CtlKind::Label, .name = "Label5", .left = 4980, .top = 3690, .width = 2640, .height = 255,
     .caption = "Median Gross Income/Mo.", .enabled = false, .alignment = 1},
    {.kind = CtlKind::TextBox, .name = "GrossMedian", .left = 7680, .top = 3660, .width = 1110, .height = 285,
     .enabled = false, .number = NumberKind::Amount},
    {.kind = CtlKind::Label, .name = "Label7", .left = 4980, .top = 4020, .width = 3780, .height = 255,
     .caption = "(Single Filing - Standard Deduction)", .enabled = false, .alignment = 1},
    {.kind = CtlKind::Line, .name = "Line3", .left = 120, .top = 4440, .width = 8880, .height = 4440},
    {.kind = CtlKind::Option, .name = "WageImpute", .left = 240, .top = 4560, .width = 4800, .height = 255,
     .caption = "Impute Using State Min Wage (2020)", .bold = true},
    // The three captions end where the boxes under them begin, so that each
    // names the box under it (not the box beside it) when a box is named.
    {.kind = CtlKind::Label, .name = "Label2", .left = 480, .top = 4920, .width = 2880, .height = 240,
     .caption = "Select State", .enabled = false},
    {.kind = CtlKind::Combo, .name = "WageCombo", .left = 480, .top = 5160, .width = 2880, .height = 315,
     .enabled = false},
    {.kind = CtlKind::Label, .name = "Label3", .left = 3600, .top = 4920, .width = 2520, .height = 240,
     .caption = "Minimum Hourly Wage Rate", .enabled = false},
    {.kind = CtlKind::TextBox, .name = "Hourly", .left = 3600, .top = 5160, .width = 1200, .height = 285,
     .enabled = false, .number = NumberKind::Amount},
    {.kind = CtlKind::Label, .name = "Label6", .left = 6120, .top = 4920, .width = 2640, .height = 240,
     .caption = "Minimum Gross Income/Mo.", .enabled = false},
    {.kind = CtlKind::TextBox, .name = "MoMin", .left = 6120, .top = 5160, .width = 1200, .height = 285,
     .enabled = false, .number = NumberKind::Amount},
};

// The controls each imputation option enables (every other group is disabled).
const char* const kHistoryGroup[] = {"History"};
const char* const kMedianGroup[] = {"Option1", "Option2", "Label1",    "Label4", "Label5",
                                    "AgeCombo", "GrossMedian", "NetMedian", "CPS2009"};
const char* const kWageGroup[] = {"Label2", "Label3", "Label6", "WageCombo", "Hourly", "MoMin"};

// The party the window is working for, and the texts of its imputation.
struct PartySide {
  bool claimant;
  double PartyIncomeBlock::*earned;
  int note;        // the party's sentence in ImputeNotes (0-based)
  int parentNote;  // the same in the Parent 1 / Parent 2 wording
  const char* wageBox;
  const char* minimumWageSentence;
  const char* medianSentence;
  const char* historySentence;
};
constexpr PartySide kClaimantSide{
    true, &PartyIncomeBlock::ClaimEarnedIncome, 0, 2, "ClaimEarned",
    "Claimant's Income Has Been Imputed Using The Minimum Wage Of The Claimant's Residence State. ",
    "Claimant's Income Has Been Imputed Using The Federal Approximate Median Net Monthly Income Table. ",
    "Claimant's Income Has Been Imputed Using The Claimants Record Of Historical Earnings. "};
constexpr PartySide kOtherSide{
    false, &PartyIncomeBlock::OtherEarnedIncome, 1, 3, "PayerEarned",
    "The Other Party's Income Has Been Imputed Using The Minimum Wage Of The Other Party's Residence State. ",
    "Other Party's Income Has Been Imputed Using The Federal Approximate Median Net Monthly Income Table. ",
    "Other Party's Income Has Been Imputed Using The Other Party's Record Of Historical Earnings. "};

enum class Method { MinimumWage, Median, History };

std::string ParentSentence(Method m, int parent) {
  const std::string p = "Parent " + std::to_string(parent) + "'s";
  switch (m) {
    case Method::MinimumWage:
      return p + " Income Has Been Imputed Using The Minimum Wage Of " + p + " Residence State. ";
    case Method::Median:
      return p + " Income Has Been Imputed Using The Federal Approximate Median Net Monthly Income Table. ";
    case Method::History:
      return p + " Income Has Been Imputed Using " + p + " Record Of Historical Earnings.";
  }
  return {};
}

Form& IncomeWindowOf(const PartySide& side) {
  if (side.claimant) return Forms::Get<Form13>();
  return Forms::Get<Form14>();
}

// The express window's "Column 2" choice: the claimant is then Parent 2.
bool ClaimantIsParent2() {
  Form* f1 = Forms::ByName(QStringLiteral("Form1"));
  Control* option = f1 ? f1->Find(QStringLiteral("MParentOption")) : nullptr;
  return option && option->Value() != 0;
}

void SetImputed(const PartySide& side, const char* flag) {
  (side.claimant ? PartyIncome.ClaimImputed : PartyIncome.OtherImputed) = flag;
}

bool IsImputed(const PartySide& side) {
  return (side.claimant ? PartyIncome.ClaimImputed : PartyIncome.OtherImputed) == "Imputed";
}

void ShowImputedLabel(const PartySide& side, bool visible) {
  if (Control* label = IncomeWindowOf(side).Find(QStringLiteral("ImputeLabel"))) label->SetVisible(visible);
}

// The wage item and its box: the income window keeps an amount only while
// its box holds a number, so the box carries the imputed wage.
void SetWage(const PartySide& side, double amount) {
  PartyIncome.*side.earned = amount;
  if (Control* box = IncomeWindowOf(side).Find(QString::fromLatin1(side.wageBox)))
    box->SetText(AmountBoxText(amount));
}

// A monthly wage imputed, in the income window's entry period, which only
// the user changes: "$ 2,346.43" a month is "$ 28,157.14" in a window left
// yearly.
void SetMonthlyWage(const PartySide& side, float monthly) {
  auto& window = static_cast<IncomeWindow&>(IncomeWindowOf(side));
  const IncomePeriod period = window.CheckedPeriod().value_or(IncomePeriod::Monthly);
  SetWage(side, InPeriod(monthly, IncomePeriodFactor(IncomePeriod::Monthly, period), period));
}

void Impute(const PartySide& side, Method m, const char* sentence, int parent) {
  SetImputed(side, "Imputed");
  PartyIncome.ImputeNotes[side.note] = sentence;
  PartyIncome.ImputeNotes[side.parentNote] = ParentSentence(m, parent);
  ShowImputedLabel(side, true);
}

}  // namespace

// ---------------------------------------------------------------------------

Form11::Form11() : Form(QStringLiteral("Form11"), QStringLiteral("IMPUTE INCOME"), 9120, 5760, kForm11Design) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  C("DoNotImpute").Click = [this] { DoNotImpute_Click(); };
  C("HistoryImpute").Click = [this] { HistoryImpute_Click(); };
  C("MedianImpute").Click = [this] { MedianImpute_Click(); };
  C("WageImpute").Click = [this] { WageImpute_Click(); };
  C("WageCombo").Click = [this] { WageCombo_Click(); };
  C("Option1").Click = [this] { Option1_Click(); };
  C("Option2").Click = [this] { Option2_Click(); };
  C("AgeCombo").Click = [this] { AgeCombo_Click(); };
  C("CPS2009").Click = [this] { CPS2009_Click(); };
}

void Form11::Form_Load() {
  Control& wages = C("WageCombo");
  for (const MinimumWageRow& row : kMinimumWages) wages.AddItem(QString::fromLatin1(row.entry));
  for (const MedianRow& row : kMedianNet) C("AgeCombo").AddItem(QString::fromLatin1(row.band));
  C("AgeCombo").SetText(QStringLiteral("15-24"));
  // The window opens on Washington with that row's rate and monthly amount
  // (choosing the entry runs the lookup).
  for (int i = 0; i < wages.ListCount(); ++i) {
    if (wages.List(i) == QLatin1String("Washington")) wages.SetListIndex(i);
  }
  LookupMedianIncome();
}

void Form11::EnableGroup(const QString& option) {
  C("DoNot").SetEnabled(option == QLatin1String("DoNotImpute"));
  for (const char* n : kHistoryGroup) C(QString::fromLatin1(n)).SetEnabled(option == QLatin1String("HistoryImpute"));
  for (const char* n : kWageGroup) C(QString::fromLatin1(n)).SetEnabled(option == QLatin1String("WageImpute"));
  for (const char* n : kMedianGroup) C(QString::fromLatin1(n)).SetEnabled(option == QLatin1String("MedianImpute"));
  // "Male" is selected with every choice; selecting it runs the median lookup.
  if (C("Option1").Value() == 0) C("Option1").SetValue(1);
}

void Form11::DoNotImpute_Click() {
  choiceMade_ = true;
  EnableGroup(QStringLiteral("DoNotImpute"));
}
void Form11::HistoryImpute_Click() {
  choiceMade_ = true;
  EnableGroup(QStringLiteral("HistoryImpute"));
}
void Form11::MedianImpute_Click() {
  choiceMade_ = true;
  EnableGroup(QStringLiteral("MedianImpute"));
}
void Form11::WageImpute_Click() {
  choiceMade_ = true;
  EnableGroup(QStringLiteral("WageImpute"));
}

void Form11::WageCombo_Click() {
  const QString entry = C("WageCombo").Text();
  for (const MinimumWageRow& row : kMinimumWages) {
    if (entry == QLatin1String(row.entry)) {
      C("Hourly").SetText(QString::fromLatin1(row.hourly));
      break;
    }
  }
  if (const std::optional<double> rate = ReadNumberBox(C("Hourly")).value)
    C("MoMin").SetText(Format(MonthlyOfHourly(*rate), kWholeDollars));
}

void Form11::Option1_Click() { LookupMedianIncome(); }
void Form11::Option2_Click() { LookupMedianIncome(); }
void Form11::AgeCombo_Click() { LookupMedianIncome(); }
void Form11::CPS2009_Click() { LookupMedianIncome(); }

void Form11::LookupMedianIncome() {
  const bool male = C("Option1").Value() != 0;
  const bool female = C("Option2").Value() != 0;
  if (male || female) {
    const QString band = C("AgeCombo").Text();
    for (const MedianRow& row : kMedianNet) {
      if (band == QLatin1String(row.band)) {
        C("NetMedian").SetText(QString::fromLatin1(male ? row.male : row.female));
        break;
      }
    }
  }
  const std::optional<double> typedNet = ReadNumberBox(C("NetMedian")).value;
  if (!typedNet) return;  // a slip is named when the box is left or the window closes
  float net = ToSingle(*typedNet);
  float gross = 0;
  GrossUpNetIncome(net, gross);
  C("GrossMedian").SetText(Format(static_cast<double>(gross) / 12, kWholeDollars));
}

void Form11::GrossUpNetIncome(float& net, float& gross) { ::GrossUpNetIncome(net, gross); }

void Form11::Form_Unload(int& cancel) {
  const std::string& party = PartyIncome.ImputeParty;
  if (party != "Claimant" && party != "Other Party") return;
  const PartySide& side = party == "Claimant" ? kClaimantSide : kOtherSide;
  const bool parent2 = side.claimant == ClaimantIsParent2();
  const int parent = parent2 ? 2 : 1;

  // The boxes the chosen option enables are read first: one holding a slip
  // ("12o", "-500") is named and the window stays open, nothing imputed
  // (nor from the figure derived from it before it was typed).
  if (Quitting != 1 && RefuseUnreadNumberBoxes({static_cast<Form*>(this)})) {
    cancel = 1;
    return;
  }

  // A minimum wage or median imputation needs an amount to impute.
  auto amountOf = [&](const char* box, const char* message) -> std::optional<double> {
    Control& c = C(QString::fromLatin1(box));
    const std::optional<double> v = ReadNumberBox(c).value;
    if (v && !NumberBoxBlank(c)) return v;
    if (Quitting != 1) {
      // A slip is named as every box names it; an empty box asks for the amount.
      if (!RefuseNumberBox(c)) {
        ShowMsgBox(QString::fromLatin1(message), 0, QStringLiteral("Entry Error"));
        c.SetFocus();
      }
      cancel = 1;
    }
    return std::nullopt;
  };

  if (C("DoNotImpute").Value() != 0) {
    // Closing without a choice keeps whatever the party has.
    if (!choiceMade_) return;
    const bool wasImputed = IsImputed(side);
    // A history imputation's wage is the earnings the user typed: it stays.
    const bool fromHistory = PartyIncome.ImputeNotes[side.note] == side.historySentence;
    SetImputed(side, "Not Imputed");
    PartyIncome.ImputeNotes[side.note].clear();
    PartyIncome.ImputeNotes[side.parentNote].clear();
    ShowImputedLabel(side, false);
    if (wasImputed && !fromHistory) SetWage(side, 0);
  } else if (C("WageImpute").Value() != 0) {
    const std::optional<double> rate = amountOf("Hourly", "Please ReEnter The Minimum Hourly Wage Rate");
    if (!rate) return;
    SetMonthlyWage(side, ToSingle(MonthlyOfHourly(*rate)));
    Impute(side, Method::MinimumWage, side.minimumWageSentence, parent);
  } else if (C("MedianImpute").Value() != 0) {
    const std::optional<double> gross = amountOf("GrossMedian", "Please ReEnter The Median Gross Income/Mo.");
    if (!gross) return;
    SetMonthlyWage(side, ToSingle(*gross));
    Impute(side, Method::Median, side.medianSentence, parent);
  } else if (C("HistoryImpute").Value() != 0) {
    SetWage(side, 0);
    Impute(side, Method::History, side.historySentence, parent);
  }
}

// ---------------------------------------------------------------------------

void OpenImputeWindow(const std::string& party) {
  PartyIncome.ImputeParty = party;
  // Closing unloads the window, so each opening loads and fits it afresh;
  // a window still loaded is not fitted twice.
  const bool wasLoaded = Forms::Loaded<Form11>();
  Form11& f = Forms::Get<Form11>();
  if (!wasLoaded) ScaleForm(f);
  f.SetCaption(party == "Claimant" ? QStringLiteral("IMPUTE CLAIMANT'S INCOME")
                                   : QStringLiteral("IMPUTE OTHER PARTY'S INCOME"));
  // Lines are not fitted with the other controls.
  for (const char* name : {"Line1", "Line2", "Line3"}) {
    if (wasLoaded) break;
    Control& line = f.C(QString::fromLatin1(name));
    line.SetLine(static_cast<float>(line.X1() * ScaleX), static_cast<float>(line.Y1() * ScaleY),
                 static_cast<float>(line.X2() * ScaleX), static_cast<float>(line.Y2() * ScaleY));
  }
  f.Show(true);
}
