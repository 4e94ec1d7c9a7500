#include "reports/Form15.h"

#include <vector>

#include "case/CheckFlags.h"
#include "findec/Form12.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/DirectPrinter.h"
#include "printing/Preview.h"
#include "printing/PrintDocument.h"
#include "reports/ReportGlobals.h"
#include "reports/SummaryReport.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/MouseScroll.h"
#include "worksheet/Form9.h"

namespace {

// The paper form, top to bottom, at design size (twips).
constexpr float kLeft = 240;
constexpr float kRow = 375;
constexpr float kBoxH = 285;
constexpr float kAmountX = 9480;
constexpr float kAmountW = 1700;
constexpr float kWidth = 11400;
constexpr float kReasonW = 10515;

class Sheet {
 public:
  std::vector<CtlSpec> rows;
  float y = 120;

  void Menu(const char* name, const char* caption, const char* parent = nullptr) {
    rows.push_back(MenuRow(name, caption, parent));
  }
  CtlSpec& Label(const char* caption, float left, float width, bool bold = false, float height = kBoxH) {
    rows.push_back(SheetLabelRow("Label", labels_++, left, y + 30, width, height, caption, bold));
    return rows.back();
  }
  CtlSpec& Text(const char* name, float left, float width, const char* text = "") {
    CtlSpec s;
    s.kind = CtlKind::TextBox;
    s.name = name;
    s.left = left;
    s.top = y;
    s.width = width;
    s.height = kBoxH;
    s.caption = text;
    rows.push_back(s);
    return rows.back();
  }
  void Amount(const char* name) { Text(name, kAmountX, kAmountW, "$").amount = true; }
  // A frame of its own for one item's choices, so that they form one group.
  void Frame(const char* name, float left, float width) {
    CtlSpec s;
    s.kind = CtlKind::Frame;
    s.name = name;
    s.left = left;
    s.top = y - 30;
    s.width = width;
    s.height = kBoxH + 60;
    s.caption = "";
    rows.push_back(s);
  }
  void Choice(CtlKind kind, const char* name, const char* caption, const char* frame, float left, float width) {
    CtlSpec s;
    s.kind = kind;
    s.name = name;
    s.container = frame;
    s.left = left;
    s.top = frame ? 30 : y;
    s.width = width;
    s.height = kBoxH - 30;
    s.caption = caption;
    rows.push_back(s);
  }
  void Option(const char* name, const char* caption, const char* frame, float left, float width) {
    Choice(CtlKind::Option, name, caption, frame, left, width);
  }
  void Check(const char* name, const char* caption, float left, float width) {
    Choice(CtlKind::Check, name, caption, nullptr, left, width);
  }
  void Next(float rows = 1) { y += kRow * rows; }

 private:
  int labels_ = 0;
};

Sheet Build() {
  Sheet s;
  s.Menu("FileMenu", "     File");
  s.Menu("Quit", "Quit", "FileMenu");
  s.Menu("PrintMenu", "     Print");
  s.Menu("PrSR", "Print Summary Report", "PrintMenu");
  s.Menu("lnnnrrr", "-", "PrintMenu");
  s.Menu("PrintReport", "Preview And Print This Summary Report", "PrintMenu");
  s.Menu("SizeMenu", "     Size");
  s.Menu("ReduceSummary", "Reduce Sheet Size", "SizeMenu");
  s.Menu("lner1", "-", "SizeMenu");
  s.Menu("FullSize", "Full Size", "SizeMenu");

  CtlSpec& title = s.Label("CHILD SUPPORT ORDER SUMMARY REPORT", kLeft, kWidth - kLeft, true, 330);
  title.fontSize = 12;
  title.alignment = 2;
  s.Next(1.5f);
  s.Label("Father's Name", kLeft, 1300);
  s.Text("FatherName", 1560, 3600);
  s.Label("Mother's Name", 5760, 1300);
  s.Text("MotherName", 7080, 4080);
  s.Next();
  s.Label("Case Number", kLeft, 1300);
  s.Text("CauseNumber", 1560, 3600);
  s.Label("County", 5760, 1300);
  s.Text("County", 7080, 4080);
  s.Next();
  s.Label("Date of Order", kLeft, 1300);
  s.Text("DateOfOrder", 1560, 2400);
  s.Label("Summary Report Filed By: ", 5760, 2100);
  s.Frame("FiledFrame", 7920, 3000);
  s.Option("FatherFiled", "Father", "FiledFrame", 60, 1200);
  s.Option("MotherFiled", "Mother", "FiledFrame", 1500, 1200);
  s.Next(1.3f);

  s.Label("1. Type of Order (check one):", kLeft, 3600);
  s.Frame("OrderTypeFrame", 4560, 6000);
  s.Option("SupCourt", "Superior Court", "OrderTypeFrame", 60, 2000);
  s.Option("AdminJudge", "Administrative Law Judge", "OrderTypeFrame", 2400, 3000);
  s.Next();
  s.Label("2. Was the order for child support (check one):", kLeft, 4300);
  s.Frame("OrderKindFrame", 4560, 6000);
  s.Option("OrigOrder", "Original Order for Support", "OrderKindFrame", 60, 2300);
  s.Option("ModOrder", "Order Modifying Support", "OrderKindFrame", 2400, 3000);
  s.Next();
  s.Label("3. Number of children of the parties:", kLeft, 3600);
  s.Text("NumChildren", 3960, 600);
  s.Next();
  s.Label("4. List each child's age below:", kLeft, 3600);
  s.Next();
  static const char* const kChildLabels[] = {"Child 1", "Child 2", "Child 3", "Child 4", "Child 5"};
  static const char* const kAges[] = {"Age1", "Age2", "Age3", "Age4", "Age5"};
  static const char* const kObs[] = {"ob1", "ob2", "ob3", "ob4", "ob5"};
  for (int k = 0; k < 5; ++k) {
    s.Label(kChildLabels[k], 600 + k * 2100, 700);
    s.Text(kAges[k], 1320 + k * 2100, 600);
  }
  s.Next(1.3f);

  s.Label("Complete lines 5-13 using the amounts entered on the child support worksheets signed by the "
          "judge/reviewing officer.",
          kLeft, kWidth - kLeft, true);
  s.Next();
  s.Label("5. Father's monthly net income (Support Worksheet page 1, Line 3)", kLeft, 8000);
  s.Amount("sum5");
  s.Next();
  s.Label("6. Mother's monthly net income (Support Worksheet page 1, Line 3)", kLeft, 8000);
  s.Amount("sum6");
  s.Next();
  s.Label("7. List the basic child support obligation for each child (from Worksheet page 1, Line 5, individual "
          "amounts)",
          kLeft, kWidth - kLeft);
  s.Next();
  for (int k = 0; k < 5; ++k) {
    s.Label(kChildLabels[k], 600 + k * 2100, 700);
    s.Text(kObs[k], 1320 + k * 2100, 1140).amount = true;
  }
  s.Next();
  s.Label("8. Health Care Expenses (Support Worksheet page 2, Line 8f)", kLeft, 8000);
  s.Amount("sum8");
  s.Next();
  s.Label("9. Day Care and Special Expenses (Support Worksheet page 2, Line 9)", kLeft, 8000);
  s.Next();
  s.Label("a. Day Care Expenses", 600, 6000);
  s.Amount("sum9a");
  s.Next();
  s.Label("b. Education Expenses", 600, 6000);
  s.Amount("sum9b");
  s.Next();
  s.Label("c. Long Distance Transportation Expenses", 600, 6000);
  s.Amount("sum9c");
  s.Next();
  s.Label("d. Other", 600, 900);
  s.Text("sum9dtext", 1560, 5400);
  s.Amount("sum9d");
  s.Next();
  s.Label("e. Other", 600, 900);
  s.Text("sum9etext", 1560, 5400);
  s.Amount("sum9e");
  s.Next();
  s.Label("f. Other", 600, 900);
  s.Text("Sum9ftext", 1560, 5400);
  s.Amount("sum9f");
  s.Next();
  s.Label("10. a. Father's standard calculation support obligation (Support Worksheet page 3, Line 15b)", kLeft,
          9000);
  s.Amount("sum10a");
  s.Next();
  s.Label("b. Mother's  standard calculation support obligation (Support Worksheet page 3, Line 15b)", 600, 8700);
  s.Amount("sum10b");
  s.Next(1.3f);

  s.Label("Actual Transfer Payment Ordered and Deviation (if any)", kLeft, 8000, true);
  s.Next();
  s.Label("11. Which Parent is Payor?", kLeft, 3600);
  s.Frame("PayorFrame", 4560, 4000);
  s.Option("FatherPayor", "Father", "PayorFrame", 60, 1500);
  s.Option("MotherPayor", "Mother", "PayorFrame", 2000, 1500);
  s.Next();
  s.Label("12. Transfer Payment Ordered By Court", kLeft, 8000);
  s.Amount("sum12");
  s.Next();
  s.Label("13. a. If the Court deviated (amount from line 12 differs from amount on Line 10 for the payor), was "
          "the ",
          kLeft, kWidth - kLeft);
  s.Next(0.8f);
  s.Label("deviation due to:", 840, 1800);
  s.Check("NeedCheck", "Child Needs", 3000, 1800);
  s.Check("ParentalCheck", "Parental Factors", 5160, 2200);
  s.Next();
  s.Label("b. If the Court deviated, what were the reasons stated by the Court for the deviation?", 600, 9000);
  s.Next();
  s.Text("ReasonsText", kLeft, kReasonW);
  s.Next();
  s.Text("ReasonsText2", kLeft, kReasonW);
  s.Next();
  s.Label("14. a. Was post-secondary education provided for?", kLeft, 5600);
  s.Frame("PostFrame", 6000, 3600);
  s.Option("PostYes", "Yes", "PostFrame", 60, 900);
  s.Option("PostNo", "No", "PostFrame", 1200, 900);
  s.Next();
  s.Label("b. If provided for, was a dollar amount ordered?", 600, 5300);
  s.Frame("DollarFrame", 6000, 3600);
  s.Option("DollarYes", "Yes", "DollarFrame", 60, 900);
  s.Option("DollarNo", "No", "DollarFrame", 1200, 900);
  s.Option("Option3", "N/A", "DollarFrame", 2340, 900);
  s.Next();
  s.Label("c. If a dollar amount was ordered, enter Payor's amount", 600, 8000);
  s.Amount("sum14c");
  s.Next(1.3f);

  s.Label("Answer remaining questions only if this was an order modifying support.", kLeft, 8000, true);
  s.Next();
  s.Label("15. Total amount of the support transfer payment in the previous order.", kLeft, 8000);
  s.Amount("sum15");
  s.Next();
  s.Label("16. Which parent paid the transfer payment in the previous order?", kLeft, 6300);
  s.Frame("PrevFrame", 6720, 4200);
  s.Option("FatherPrev", "Father", "PrevFrame", 60, 1200);
  s.Option("MotherPrev", "Mother", "PrevFrame", 1440, 1200);
  s.Option("Option2", "N/A", "PrevFrame", 2820, 900);
  s.Next();
  s.Label("17. Was the change in the support transfer payment, if any phased in?", kLeft, 6300);
  s.Frame("PhaseFrame", 6720, 4200);
  s.Option("PhaseYes", "Yes", "PhaseFrame", 60, 1200);
  s.Option("PhaseNo", "No", "PhaseFrame", 1440, 1200);
  s.Option("Option1", "N/A", "PhaseFrame", 2820, 900);
  s.Next();
  s.Label("18. The change in the suppport order was due to: (check all applicable categories)", kLeft, 8000);
  s.Next();
  s.Check("ResCheck", "Change in residential schedules", 600, 3000);
  s.Check("IncomeCheck", "Change in parent income", 3720, 2500);
  s.Check("AgeCheck", "Age of Children", 6360, 1800);
  s.Check("SchedCheck", "Change in support schedule", 600 , 3000);
  s.rows.back().top += kRow;
  s.Check("OtherCheck", "Other", 3720, 1200);
  s.rows.back().top += kRow;
  s.Next(3);
  return s;
}

const Sheet& Design() {
  static const Sheet s = Build();
  return s;
}

}  // namespace

Form15::Form15()
    : Form(QStringLiteral("Form15"), QStringLiteral("Order Summary"), kWidth + 300, Design().y, Design().rows) {
  KeyPreview = true;
  HostedInMainWindow = true;
  auto click = [this](const char* name, void (Form15::*fn)()) {
    C(QLatin1String(name)).Click = [this, fn] { (this->*fn)(); };
  };
  click("Quit", &Form15::Quit_Click);
  click("FullSize", &Form15::FullSize_Click);
  click("ReduceSummary", &Form15::ReduceSummary_Click);
  click("PrintReport", &Form15::PrintReport_Click);
  click("PrSR", &Form15::PrSR_Click);
  // The reasons, like every text of the summary, are kept as typed however
  // long: the report prints a text whole, in its cell or on the attachment
  // its cell points to, never stopped at the cell's width.
}

void Form15::Form_Activate() { HookMouseWheel(this); }

void Form15::Form_Deactivate() { UnhookMouseWheel(this); }

void Form15::Form_Unload(int& cancel) {
  // First, before any close handling: a window kept open stays unhooked
  // until it is activated again.
  UnhookMouseWheel(this);
  // The window holds entries for the whole run: it never closes on its own.
  cancel = 1;
  if (Quitting != 1) ConfirmAndQuit();
}

// A mouse move made from a wheel turn carries its direction: one line up for
// a forward turn, one line down for a backward one.
void Form15::Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
  const int16_t d = TakeWheelDirection(this);
  if (d == 1) Forms::Get<MDIForm1>().ClientVScroll(0);
  else if (d == -1) Forms::Get<MDIForm1>().ClientVScroll(1);
}

void Form15::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 34) keyAscii = 39;
}

void Form15::Quit_Click() { ConfirmAndQuit(); }

// ---------------------------------------------------------------------------
// Sheet size

double Form15::ReductionFactor() {
  double factor = 0.75;
  if (ScaleX == 1 || ScaleX == 0.8 || ScaleX == 1.024) factor = 0.78;
  if (ScreenWidthPx < 800) factor = 0.86;
  return factor;
}

void Form15::FullSize_Click() {
  if (SummarySheetSize != QLatin1String("Small")) return;
  SummarySheetSize = QStringLiteral("Large");
  SummaryZoomFull();
}

void Form15::ReduceSummary_Click() {
  if (SummarySheetSize != QLatin1String("Large")) return;
  SummarySheetSize = QStringLiteral("Small");
  SummaryZoomReduced();
}

void Form15::SummaryZoomFull() {
  Hide();
  SummaryZoom = 1 / ReductionFactor();
  Rescale(SummaryZoom);
}

void Form15::SummaryZoomReduced() {
  Hide();
  SummaryZoom = ReductionFactor();
  Rescale(SummaryZoom);
}

// Every control scaled by the factor: a shrinking font before its box
// shrinks, a growing one after its box has grown.
void Form15::Rescale(double factor) {
  const float f = static_cast<float>(factor);
  for (const auto& c : Controls()) {
    const bool font = c->Has(Prop::Font);
    if (font && factor <= 1) c->SetFontSize(c->Font().size * factor);
    if (c->Has(Prop::Position)) {
      c->SetLeft(c->Left() * f);
      c->SetTop(c->Top() * f);
      c->SetHeight(c->Height() * f);
      c->SetWidth(c->Width() * f);
    }
    if (font && factor > 1) c->SetFontSize(c->Font().size * factor);
  }
  Show();
  SetTop(0);
}

// ---------------------------------------------------------------------------
// The report

void Form15::PrintReport_Click() {
  PreviewKind = QStringLiteral("SR");
  HideMainWindowScreens(true);
  PreviewDocument(QStringLiteral("SR"), [](VSPrinter& vs) { PrintSummaryReport(vs); }, SummaryReportMargins());
}

void Form15::PrSR_Click() {
  PrinterDialogOptions o;  // no selection, no page range
  o.documentName = QStringLiteral("Summary Report");
  const auto choice = ShowPrinterDialog(this, o);
  if (!choice) return;
  FollowPrinterChoice(*choice);
  VSPrinter& vs = VS();
  vs.Preview = false;
  vs.StartDoc();
  const PreviewMargins m = SummaryReportMargins();
  vs.MarginLeft = m.left;
  vs.MarginTop = m.top;
  vs.MarginRight = m.right;
  vs.MarginBottom = m.bottom;
  PrintSummaryReport(vs);
  vs.EndDoc();
}
