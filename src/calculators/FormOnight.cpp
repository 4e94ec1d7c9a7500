#include "calculators/FormOnight.h"

#include <QApplication>

#include "calculators/OvernightCount.h"
#include "platform/Convert.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/Helpers.h"

namespace {

constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kTotalBack = 0xFFFFC0;
constexpr int16_t kImageCode = 17;

// Weeks are a decimal count of weeks (36.5); nights a count of overnights.
constexpr NumberKind kWeeks = NumberKind::Rate;
#define PAX_BOX(NAME, FRAME, LEFT, TOP, TEXT, KIND)                                                            \
  {.kind = CtlKind::TextBox, .name = NAME, .container = FRAME, .left = LEFT, .top = TOP, .width = 375,         \
   .height = 300, .caption = TEXT, .number = KIND, .alignment = 2}
#define PAX_OPTION(NAME, FRAME, TOP, CAPTION)                                                                   \
  {.kind = CtlKind::Option, .name = NAME, .container = FRAME, .left = 240, .top = TOP, .width = 3900,           \
   .height = 255, .caption = CAPTION}

// clang-format off
// Frames first; then the entries (the constructor sets the Tab order).
const CtlSpec kDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 60, .top = 90, .width = 4890, .height = 1530,
     .caption = "School Year ", .bold = true},
    {.kind = CtlKind::Frame, .name = "Frame2", .left = 5010, .top = 90, .width = 4890, .height = 1530,
     .caption = "Christmas Vacation", .bold = true},
    {.kind = CtlKind::Frame, .name = "Frame3", .left = 60, .top = 1680, .width = 4890, .height = 2070,
     .caption = "Mid-Winter and/or Spring Break", .bold = true},
    {.kind = CtlKind::Frame, .name = "Frame4", .left = 5010, .top = 1680, .width = 4890, .height = 2070,
     .caption = "Summer Vacation", .bold = true},
    {.kind = CtlKind::Frame, .name = "Frame5", .left = 60, .top = 3810, .width = 4890, .height = 750,
     .caption = "Other Overnights", .bold = true},
    {.kind = CtlKind::Frame, .name = "Frame6", .left = 5010, .top = 3810, .width = 4890, .height = 750,
     .caption = "Total Overnights ", .bold = true},
    // The buttons' strip: a frame without caption or border.
    {.kind = CtlKind::Picture, .name = "Frame7", .left = 60, .top = 4620, .width = 9840, .height = 630},
    {.kind = CtlKind::Label, .name = "Label2", .container = "Frame1", .left = 120, .top = 360, .width = 4200,
     .height = 255, .caption = " Number of Weeks in School Year (Typically 37 Wks)"},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame1", .left = 120, .top = 960, .width = 4200,
     .height = 255, .caption = " Number of Overnights Per Two-Week School Period"},
    {.kind = CtlKind::Label, .name = "Label3", .container = "Frame2", .left = 120, .top = 300, .width = 4200,
     .height = 255, .caption = "Number of Weeks of XMas Vacation (Typically 2 Wks)"},
    {.kind = CtlKind::Label, .name = "Label4", .container = "Frame3", .left = 120, .top = 300, .width = 4200,
     .height = 255, .caption = "Number of Weeks of School Breaks (Typically 2 Wks)"},
    {.kind = CtlKind::Label, .name = "Label5", .container = "Frame4", .left = 120, .top = 300, .width = 4200,
     .height = 255, .caption = "Number of Weeks of Summer Vacation (Typically 11 Wks)"},
    {.kind = CtlKind::Label, .name = "Label6", .container = "Frame5", .left = 120, .top = 330, .width = 4200,
     .height = 255, .caption = "Number of Other Overnights Not Indicated Above"},
    {.kind = CtlKind::Label, .name = "Label7", .container = "Frame6", .left = 120, .top = 330, .width = 3300,
     .height = 255, .caption = "Total Overnights Based on Above Schedule"},
    {.kind = CtlKind::Label, .name = "Label8", .container = "Frame4", .left = 960, .top = 1170, .width = 3000,
     .height = 255, .caption = "Uninterrupted Week(s) With Each Parent   "},
    PAX_BOX("SchoolWeeks", "Frame1", 4380, 330, "37", kWeeks),
    PAX_BOX("SchoolNights", "Frame1", 4380, 930, "", NumberKind::Nights),
    PAX_BOX("XMassWeeks", "Frame2", 4380, 270, "2", kWeeks),
    PAX_BOX("XMassNights", "Frame2", 4380, 1140, "", NumberKind::Nights),
    PAX_BOX("BreakWeeks", "Frame3", 4380, 270, "2", kWeeks),
    PAX_BOX("BreakNights", "Frame3", 4380, 1140, "", NumberKind::Nights),
    PAX_BOX("SummerWeeks", "Frame4", 4380, 270, "11", kWeeks),
    PAX_BOX("SummerNights", "Frame4", 4380, 1680, "", NumberKind::Nights),
    PAX_BOX("OtherNights", "Frame5", 4380, 300, "0", NumberKind::Nights),
    PAX_OPTION("XMassCon", "Frame2", 600, "Continuation of School Year Schedule"),
    PAX_OPTION("XMassHalf", "Frame2", 870, "Vacation Period Is Split Into Halves"),
    PAX_OPTION("XMassOther", "Frame2", 1170, "Other (Enter Number of Overnights)"),
    PAX_OPTION("BreakCon", "Frame3", 600, "Continuation of School Year Schedule"),
    PAX_OPTION("BreakHalf", "Frame3", 870, "Vacation Period Is Split Into Halves"),
    PAX_OPTION("BreakOther", "Frame3", 1170, "Other (Enter Number of Overnights)"),
    PAX_OPTION("SummerOther", "Frame4", 1710, "Other (Enter Number of Overnights)"),
    PAX_OPTION("SummerHalf", "Frame4", 1440, "Vacation Period Is Split Into Halves"),
    PAX_OPTION("SummerCon", "Frame4", 600, "Continuation of School Year Schedule"),
    {.kind = CtlKind::TextBox, .name = "TotalNights", .container = "Frame6", .left = 3540, .top = 300,
     .width = 1185, .height = 300, .backColor = kTotalBack, .locked = true, .alignment = 2},
    PAX_OPTION("SummerConPlus", "Frame4", 870, "Continuation of School Year Schedule But With "),
    {.kind = CtlKind::TextBox, .name = "SummerConWeeks", .container = "Frame4", .left = 480, .top = 1140,
     .width = 375, .height = 300, .number = kWeeks, .alignment = 2},
    {.kind = CtlKind::Button, .name = "Clear", .container = "Frame7", .left = 2400, .top = 90, .width = 2160,
     .height = 450, .caption = "Clear Data", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "OvernightCalc", .container = "Frame7", .left = 5280, .top = 90,
     .width = 2160, .height = 450, .caption = "Calculate Total Overnights", .tag = "1000"},
    {.kind = CtlKind::Menu, .name = "Print", .caption = "Print"},
    {.kind = CtlKind::Menu, .name = "PrintImage", .container = "Print", .caption = "Print Screen Image"},
};
// clang-format on
#undef PAX_BOX
#undef PAX_OPTION

const char* const kPictureControls[] = {
    "Frame1",   "Frame2",     "Frame3",    "Frame4",    "Frame5",     "Frame6",       "Frame7",
    "Label1",   "Label2",     "Label3",    "Label4",    "Label5",     "Label6",       "Label7",
    "Label8",   "XMassCon",   "XMassHalf", "XMassOther", "BreakCon",  "BreakHalf",    "BreakOther",
    "SummerCon", "SummerHalf", "SummerOther", "SummerConPlus"};

}  // namespace

FormOnight::FormOnight()
    : Form(QStringLiteral("FormOnight"), QStringLiteral("Overnight Count Organizer/Estimator"), 9990, 5370,
           kDesign) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  C("Clear").Click = [this] { Clear_Click(); };
  C("OvernightCalc").Click = [this] { OvernightCalc_Click(); };
  C("PrintImage").Click = [this] { PrintImage_Click(); };
  C("XMassCon").Click = [this] { XMassCon_Click(); };
  C("XMassHalf").Click = [this] { XMassHalf_Click(); };
  C("BreakCon").Click = [this] { BreakCon_Click(); };
  C("BreakHalf").Click = [this] { BreakHalf_Click(); };
  C("SummerCon").Click = [this] { SummerCon_Click(); };
  C("SummerConPlus").Click = [this] { SummerConPlus_Click(); };
  C("SummerHalf").Click = [this] { SummerHalf_Click(); };
  C("SummerOther").Click = [this] { SummerOther_Click(); };
  RegisterImageCaller(kImageCode, {nullptr, [] { Forms::Get<FormOnight>().MakeFormOnightGrey(); },
                                   [] { Forms::Get<FormOnight>().Show(); }});
  // As the window shows them: frame by frame from the top, and in each
  // frame from the top, the choices before the overnights beside the last.
  static const char* const kTabOrder[] = {
      "SchoolWeeks", "SchoolNights",
      "XMassWeeks", "XMassCon", "XMassHalf", "XMassOther", "XMassNights",
      "BreakWeeks", "BreakCon", "BreakHalf", "BreakOther", "BreakNights",
      "SummerWeeks", "SummerCon", "SummerConPlus", "SummerConWeeks", "SummerHalf", "SummerOther", "SummerNights",
      "OtherNights", "TotalNights", "Clear", "OvernightCalc"};
  SetTabOrder(kTabOrder);
}

void FormOnight::Open() {
  const bool wasLoaded = Forms::Loaded<FormOnight>();
  FormOnight& f = Forms::Get<FormOnight>();
  if (!wasLoaded) ScaleForm(f);
  f.Show();
  if (!wasLoaded) f.C("SchoolWeeks").SetFocus();
}

void FormOnight::XMassCon_Click() { C("XMassNights").SetText(QString()); }
void FormOnight::XMassHalf_Click() { C("XMassNights").SetText(QString()); }
void FormOnight::BreakCon_Click() { C("BreakNights").SetText(QString()); }
void FormOnight::BreakHalf_Click() { C("BreakNights").SetText(QString()); }
void FormOnight::SummerCon_Click() {
  C("SummerConWeeks").SetText(QString());
  C("SummerNights").SetText(QString());
}
void FormOnight::SummerHalf_Click() { SummerCon_Click(); }
void FormOnight::SummerConPlus_Click() { C("SummerNights").SetText(QString()); }
void FormOnight::SummerOther_Click() { C("SummerConWeeks").SetText(QString()); }

void FormOnight::Clear_Click() {
  C("SchoolWeeks").SetText(QStringLiteral("37"));
  C("SchoolNights").SetText(QString());
  C("XMassWeeks").SetText(QStringLiteral("2"));
  C("XMassNights").SetText(QString());
  for (const char* o : {"XMassCon", "XMassHalf", "XMassOther"}) C(QLatin1String(o)).SetValue(0);
  C("BreakWeeks").SetText(QStringLiteral("2"));
  C("BreakNights").SetText(QString());
  for (const char* o : {"BreakCon", "BreakHalf", "BreakOther"}) C(QLatin1String(o)).SetValue(0);
  C("SummerWeeks").SetText(QStringLiteral("11"));
  C("SummerNights").SetText(QString());
  C("SummerConWeeks").SetText(QString());
  for (const char* o : {"SummerCon", "SummerHalf", "SummerOther", "SummerConPlus"}) C(QLatin1String(o)).SetValue(0);
  C("OtherNights").SetText(QStringLiteral("0"));
  C("TotalNights").SetText(QString());
}

void FormOnight::OvernightCalc_Click() {
  // A slip in any box is named before anything is counted; the total
  // shown stays as it was.
  if (RefuseUnreadNumberBoxes({static_cast<Form*>(this)})) return;
  OvernightSchedule s;
  // An empty weeks box counts its usual weeks and shows them again; an empty
  // nights box is told by the count's own checks where it needs an entry.
  auto read = [this](const char* box, double fallback, const char* fallbackText, bool* empty = nullptr) {
    Control& c = C(QLatin1String(box));
    const bool blank = NumberBoxBlank(c);
    if (empty) *empty = blank;
    if (!blank) return NumberBoxValue(c);
    c.SetText(QString::fromLatin1(fallbackText));
    return fallback;
  };
  s.schoolWeeks = read("SchoolWeeks", 37, "37");
  s.schoolNights = read("SchoolNights", 0, "", &s.schoolNightsEmpty);
  s.breakWeeks = read("BreakWeeks", 2, "2");
  s.breakNights = read("BreakNights", 0, "", &s.breakNightsEmpty);
  s.xmassWeeks = read("XMassWeeks", 2, "2");
  s.xmassNights = read("XMassNights", 0, "", &s.xmassNightsEmpty);
  s.summerWeeks = read("SummerWeeks", 11, "11");
  s.summerConWeeks = read("SummerConWeeks", 0, "");
  s.summerNights = read("SummerNights", 0, "", &s.summerNightsEmpty);
  s.otherNights = read("OtherNights", 0, "", &s.otherNightsEmpty);
  auto on = [this](const char* o) { return C(QLatin1String(o)).Value() != 0; };
  s.xmass = on("XMassCon")     ? VacationChoice::Continue
            : on("XMassHalf")  ? VacationChoice::Halves
            : on("XMassOther") ? VacationChoice::Other
                               : VacationChoice::None;
  s.breaks = on("BreakCon")     ? VacationChoice::Continue
             : on("BreakHalf")  ? VacationChoice::Halves
             : on("BreakOther") ? VacationChoice::Other
                                : VacationChoice::None;
  s.summer = on("SummerCon")       ? VacationChoice::Continue
             : on("SummerConPlus") ? VacationChoice::ContinuePlus
             : on("SummerHalf")    ? VacationChoice::Halves
             : on("SummerOther")   ? VacationChoice::Other
                                   : VacationChoice::None;

  const OvernightCount r = CountOvernights(s);
  const char* focus = nullptr;
  const char* message = nullptr;
  bool beep = true;
  switch (r.check) {
    case OvernightCheck::Passed:
      C("TotalNights").SetText(Format(r.total, QStringLiteral("###.0")));
      return;
    case OvernightCheck::NegativeWeeks:
      focus = r.refusedBox;
      message = "Please ReEnter The Number Of Weeks. It Can Not Be Less Than 0.";
      break;
    case OvernightCheck::NegativeNights:
      focus = r.refusedBox;
      message = "Please ReEnter The Number Of Overnights. It Can Not Be Less Than 0.";
      break;
    case OvernightCheck::WeeksNot52:
      focus = "SchoolWeeks";
      message = "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, Break "
                "And Vacation Period Weeks.";
      break;
    case OvernightCheck::SchoolNightsEmpty:
      focus = "SchoolNights";
      message = "Please Enter The Number Of Overnights Per Two-Week Period During The School Year.";
      break;
    case OvernightCheck::SchoolNightsAbove14:
      focus = "SchoolNights";
      message = "Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not Be More "
                "Than 14 Days.";
      break;
    case OvernightCheck::NoXMassChoice:
      message = "Please Select Option For XMass Vacation Overnights.";
      break;
    case OvernightCheck::XMassNightsEmpty:
      focus = "XMassNights";
      message = "Please Enter The Number Of XMass Vacation Overnights.";
      break;
    case OvernightCheck::XMassNightsAboveWeeks:
      focus = "XMassNights";
      message = "Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days Per "
                "Week.";
      break;
    case OvernightCheck::NoBreakChoice:
      message = "Please Select Option For School Break Overnights.";
      break;
    case OvernightCheck::BreakNightsEmpty:
      focus = "BreakNights";
      message = "Please Enter The Number Of School Break Overnights.";
      break;
    case OvernightCheck::BreakNightsAboveWeeks:
      focus = "BreakNights";
      message = "Please Enter The Number Of Overnights Per School Break Periods. It Can Not Be More Than 7 Days Per "
                "Week.";
      break;
    case OvernightCheck::NoSummerChoice:
      message = "Please Select Option Of Summer Vacation Overnights.";
      break;
    case OvernightCheck::SummerNightsEmpty:
      focus = "SummerNights";
      message = "Please Enter The Number Of Summer Vacation Overnights.";
      break;
    case OvernightCheck::SummerNightsAboveWeeks:
      focus = "SummerNights";
      message = "Please Enter The Number Of Overnights Per Summer Vacation Period. It Can Not Be More Than 7 Days Per "
                "Week.";
      break;
    case OvernightCheck::SummerConWeeksAboveHalf:
      focus = "SummerConWeeks";
      message = "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It Can Not "
                "Be More Than 1/2 The Number Of Weeks In The Summer Vacation Period.";
      break;
    case OvernightCheck::OtherNightsEmpty:
      focus = "OtherNights";
      message = "Please Enter The Number Of Other Possible Overnights.";
      break;
    case OvernightCheck::TotalAbove365:
      focus = "OtherNights";
      message = "Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is Greater Than 365 days.";
      beep = false;
      break;
  }
  if (beep) QApplication::beep();
  ShowMsgBox(QString::fromLatin1(message), 0, QStringLiteral("Entry Error"));
  if (focus) C(QLatin1String(focus)).SetFocus();
}

void FormOnight::SetPictureLook(bool white) {
  const OleColor c = white ? kWhite : ScreenBackColor;
  for (const char* name : kPictureControls) C(QLatin1String(name)).SetBackColor(c);
}

void FormOnight::MakeFormOnightGrey() {
  C("Clear").SetVisible(true);
  C("OvernightCalc").SetVisible(true);
  SetPictureLook(false);
}

void FormOnight::PrintImage_Click() {
  C("Clear").SetVisible(false);
  C("OvernightCalc").SetVisible(false);
  SetPictureLook(true);
  ShowScreenImage(*this, kImageCode, false, true);
}
