// The order summary's toolbar: fill the summary from the worksheet, blank
// it, and go back to the worksheet.
#include "case/Form1.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "reports/Form15.h"
#include "support/ChildSupportResults.h"
#include "support/WholeDollars.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

// The worksheet at the top of the client area under its own toolbar, the
// summary put away.
void ShowWorksheetInsteadOfSummary(MDIForm1& main) {
  Form9& ws = Forms::Get<Form9>();
  ws.Show();
  ws.SetTop(0);
  // Hidden only after the worksheet is up, so a child window stays in view through the switch.
  Forms::Get<Form15>().Hide();
  main.ShowToolbar(MDIForm1::Toolbar::Worksheet);
}

// Both columns of a worksheet line, each in the whole dollars the
// worksheet shows and adds (support/WholeDollars.h).
double Both(const WSField& column1, const WSField& column2) {
  // An empty column counts as 0. Each column goes to whole dollars before the addition: 100.40 and
  // 200.40 give 300, though the amounts themselves add up to 300.80.
  return WholeDollars(column1.value_or(0)) + WholeDollars(column2.value_or(0));
}

}  // namespace

// The summary's figures, taken from the worksheet it calculates, are the
// program's, not entries.
void MDIForm1::GetData_Click() {
  // Lives to the end of the method, so it spans the calculation as well as the box filling, and
  // ends on the early return too.
  const WorkedOutFigures figures;
  // Must come first: the lines below read WSVars and the worksheet's boxes, which would otherwise
  // still hold the previous calculation.
  CalculateWS();
  if (CalcFlag == 1) {
    ShowWorksheetInsteadOfSummary(*this);
    return;
  }
  Form9& ws = Forms::Get<Form9>();
  Form15& summary = Forms::Get<Form15>();
  auto set = [&summary](const char* box, const QString& text) { summary.C(QLatin1String(box)).SetText(text); };
  // Index -1 stands for a box that is not part of an array; Age and SText are arrays and need
  // their index.
  auto wsText = [&ws](const char* box, int index = -1) { return ws.C(QLatin1String(box), index).Text(); };

  set("FatherName", wsText("NameFather"));
  set("MotherName", wsText("NameMother"));
  set("CauseNumber", wsText("CaseNumber"));
  set("County", wsText("County"));
  set("NumChildren", Forms::Get<Form1>().C(QStringLiteral("MinChild")).Text());
  static const char* const kAges[] = {"Age1", "Age2", "Age3", "Age4", "Age5"};
  // The worksheet's ages count from 0 and the summary's boxes from 1, so Age(0) goes into Age1 and
  // Age(4) into Age5.
  for (int k = 0; k < 5; ++k) set(kAges[k], wsText("Age", k));
  set("sum5", wsText("a3f"));
  set("sum6", wsText("a3m"));
  static const char* const kShares[] = {"ob1", "ob2", "ob3", "ob4", "ob5"};
  // PerChildSupport counts from 1: ob1 takes PerChildSupport(1), ob5 PerChildSupport(5). All five
  // boxes are written, whatever the number of children.
  for (int k = 0; k < 5; ++k) set(kShares[k], Format(CSResults.PerChildSupport(k + 1), QStringLiteral("$ ####")));
  set("sum8", wsText("d8"));
  // The sums over both columns need numbers, so they come from WSVars and not from the box texts.
  const WorksheetVars& v = WSVars;
  const QString money = QStringLiteral("$ ###0");
  set("sum9a", Format(Both(v.a9f, v.a9m), money));
  set("sum9b", Format(Both(v.b9f, v.b9m), money));
  set("sum9c", Format(Both(v.c9f, v.c9m), money));
  set("sum9d", Format(Both(v.d9f, v.d9m), money));
  set("sum9e", Format(Both(v.e9f, v.e9m), money));
  set("sum9f", Format(Both(v.f9f, v.f9m), money));
  set("sum9dtext", wsText("SText", 1));
  set("sum9etext", wsText("SText", 2));
  set("Sum9ftext", wsText("SText", 3));
}

// GetData_Click overwrites only the boxes it fills; the reasons, choices and check boxes stay
// until this command blanks them.
void MDIForm1::ClearSummary_Click() {
  Form15& summary = Forms::Get<Form15>();
  for (const char* box : {"FatherName", "MotherName", "CauseNumber", "County", "NumChildren", "DateOfOrder", "Age1",
                          "Age2", "Age3", "Age4", "Age5", "ob1", "ob2", "ob3", "ob4", "ob5", "sum9dtext", "sum9etext",
                          "Sum9ftext", "ReasonsText", "ReasonsText2"})
    summary.C(QLatin1String(box)).SetText(QString());
  // An amount box is blanked to a bare dollar sign, not to empty text.
  for (const char* box : {"sum5", "sum6", "sum8", "sum9a", "sum9b", "sum9c", "sum9d", "sum9e", "sum9f", "sum10a",
                          "sum10b", "sum12", "sum14c", "sum15"})
    summary.C(QLatin1String(box)).SetText(QStringLiteral("$"));
  // Both options of a pair go to 0, so neither answer is left chosen.
  for (const char* option : {"SupCourt", "AdminJudge", "OrigOrder", "ModOrder", "FatherPayor", "MotherPayor", "PostNo",
                             "PostYes", "DollarNo", "DollarYes", "MotherPrev", "FatherPrev", "PhaseNo", "PhaseYes"})
    summary.C(QLatin1String(option)).SetValue(0);
  for (const char* check : {"NeedCheck", "ParentalCheck", "ResCheck", "IncomeCheck", "AgeCheck", "SchedCheck",
                            "OtherCheck"})
    summary.C(QLatin1String(check)).SetValue(0);
}

// Nothing is calculated or copied on the way back.
void MDIForm1::ReturnSummary_Click() { ShowWorksheetInsteadOfSummary(*this); }
