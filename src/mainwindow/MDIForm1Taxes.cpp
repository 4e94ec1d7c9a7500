// The Estimate Taxes commands of the worksheet and financial declaration
// toolbars: monthly income and payroll taxes of both parties from the
// express window's case.
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "findec/Form12.h"
#include "income/IncomeWindows.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "shell/MsgBox.h"
#include "support/ChildSupport.h"
#include "support/WholeDollars.h"
#include "tax/PartyTaxes.h"
#include "worksheet/Form9.h"

bool MDIForm1::EstimateMonthlyTaxes(const QString& notice, MonthlyTaxes& taxes) {
  EstimatingTaxes = 1;
  ShowMsgBox(notice, 0, QStringLiteral("Tax Estimate"));

  Form1& express = Forms::Get<Form1>();
  PrepareIncomes();

  TaxEstimateRunning = 1;
  int16_t refused = express.CheckDataEntry1();
  if (refused == 0) refused = express.CheckDataEntry3();
  TaxEstimateRunning = 0;
  if (refused == 1) {
    EstimatingTaxes = 0;
    return false;
  }

  EstimatePartyTaxes(GatherTaxControls());
  const PartyTaxResults& t = TaxResults;
  // Each tax a month in whole dollars, as the child support computation
  // counts it in the monthly net income, so that the worksheet's line 3 is
  // that net (support/WholeDollars.h); refundable credits can make the
  // income tax negative.
  taxes.claimIncomeTax = MonthlyIncomeTax(t.ClaimFederalTax, t.ClaimTaxCredits, t.ClaimStateTax);
  taxes.otherIncomeTax = MonthlyIncomeTax(t.OtherFederalTax, t.OtherTaxCredits, t.OtherStateTax);
  taxes.claimPayroll = MonthlyWholeDollars(t.ClaimFICA);
  taxes.otherPayroll = MonthlyWholeDollars(t.OtherFICA);
  return true;
}

void MDIForm1::EstimateTaxes_Click() {
  // The estimated taxes and the lines worked out from them are the program's.
  const WorkedOutFigures figures;
  // A refused entry stops the estimate before the worksheet changes: the
  // income taxes and payroll taxes the user has on lines 2a and 2b stay.
  MonthlyTaxes m;
  if (!EstimateMonthlyTaxes(
          QStringLiteral("A tax estimate will be based on the income data that you entered on the Express Data "
                         "Entry Screen and not the income data on this Worksheet. You may want to transfer income "
                         "data directly to this Worksheet from the Express Data Entry Screen by clicking on the "
                         "Get Data Command Button located at the top of this Worksheet."),
          m))
    return;

  Form9& ws = Forms::Get<Form9>();
  const bool claimantInColumn2 = Forms::Get<Form1>().C(QStringLiteral("MParentOption")).Value() != 0;
  const QString pattern = QStringLiteral("$ ###,##0");
  ws.C(QStringLiteral("a2m")).SetText(Format(claimantInColumn2 ? m.claimIncomeTax : m.otherIncomeTax, pattern));
  ws.C(QStringLiteral("b2m")).SetText(Format(claimantInColumn2 ? m.claimPayroll : m.otherPayroll, pattern));
  ws.C(QStringLiteral("a2f")).SetText(Format(claimantInColumn2 ? m.otherIncomeTax : m.claimIncomeTax, pattern));
  ws.C(QStringLiteral("b2f")).SetText(Format(claimantInColumn2 ? m.otherPayroll : m.claimPayroll, pattern));
  CalculateWS();
  TaxEstimateRunning = 0;
  EstimatingTaxes = 0;
}

// The financial declaration toolbar's Estimate Taxes: the monthly income and
// payroll taxes of both parties into line 3B's first two rows.
void MDIForm1::EstimateTaxesFD_Click() {
  // A refused entry leaves the declaration's taxes as they were; a slip in
  // the declaration is named before the estimate starts.
  if (RefuseUnreadFinDec()) return;
  MonthlyTaxes m;
  if (!EstimateMonthlyTaxes(
          QStringLiteral("A tax estimate will be based on the income data that you entered on the Express Data "
                         "Entry Screen and not the income data on this Financial Declaration. You may want to "
                         "transfer income data directly to this Financial Declaration from the Express Data Entry "
                         "Screen by clicking on the Get Data Command Button located at the top of this Form."),
          m))
    return;

  Form12& fd = Forms::Get<Form12>();
  const bool claimantYou = fd.ClaimantIsDeclarant();
  const QString pattern = QStringLiteral("$ ###,##0");
  fd.C(QStringLiteral("a32p")).SetText(Format(claimantYou ? m.claimIncomeTax : m.otherIncomeTax, pattern));
  fd.C(QStringLiteral("b32p")).SetText(Format(claimantYou ? m.claimPayroll : m.otherPayroll, pattern));
  fd.C(QStringLiteral("a32r")).SetText(Format(claimantYou ? m.otherIncomeTax : m.claimIncomeTax, pattern));
  fd.C(QStringLiteral("b32r")).SetText(Format(claimantYou ? m.otherPayroll : m.claimPayroll, pattern));
  if (AssignFDVars()) CalculateFinDec();
  TaxEstimateRunning = 0;
  EstimatingTaxes = 0;
}
