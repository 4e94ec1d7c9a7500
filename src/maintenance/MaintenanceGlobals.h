#pragma once
// What the last maintenance computation leaves behind: the case score and its
// assessment, the award and term, both parties' prior support, expenses and
// nets with the award, and the present value of the award. Read by the
// maintenance window, the maintenance report and the bonus calculator; each
// maintenance request or window command overwrites it.
//
// Amounts are yearly dollars in 4-byte floats. The party tax results of the
// run are in TaxResults (tax/PartyTaxes.h), as the computation leaves them,
// and kept in Basis with the rest of what the run was worked from.
#include <cstdint>
#include <optional>
#include <string>

#include "case/CaseFacts.h"
#include "income/PartyIncomeBlock.h"
#include "maintenance/MaintenanceCalc.h"
#include "tax/PartyTaxes.h"

// What a maintenance run was worked from, as its report prints it: the tax
// results and incomes it left, the child support it used and the case (its
// facts, the base). The
// shared figures are computed over by other commands afterwards (a child
// support request, the worksheet, the calculators); the report prints these.
struct MaintenanceBasis : CaseFacts {
  PartyTaxResults taxes;
  PartyIncomeBlock income;
  // CSForCalculator as the run left it: monthly.
  double childSupport = 0;

  bool operator==(const MaintenanceBasis&) const = default;
};

struct MaintenanceResults {
  // Case score, 1 to 100 with two decimals, and its assessment (one to three
  // lines joined by CR LF).
  float CaseScore = 0;
  std::string CaseAssessment;
  // The yearly award in use: the recommended award in whole months, the
  // user's new award, or the award converted for maintenance taxed to the
  // payer; and the recommended award.
  float MaintAward = 0;
  float SuggestedMaintAward = 0;
  // The term recommendation and the tax-treatment note.
  std::string MaintTermLine1;
  std::string MaintTermLine2;
  std::string MaintTaxMessage;
  // Maintenance paid under prior orders plus child support paid for children
  // of other relationships.
  float ClaimPriorSupportPaid = 0, OtherPriorSupportPaid = 0;
  // Day care, health care and special expenses each party pays, yearly. The
  // child support computation keeps its own monthly figures in CSResults.
  float ClaimExpenseCredit = 0, OtherExpenseCredit = 0;
  // Nets after maintenance, taxes and child support.
  float ClaimNetAfterMaint = 0, OtherNetAfterMaint = 0;
  // Each party's yearly table of the run, every line in whole dollars and
  // the net their sum, as the window and the report print it.
  MaintIncomeLines ClaimLines, OtherLines;
  // Present value entries as last read, and the value; no value until the
  // present value is computed after the last maintenance computation.
  float PVDurationYears = 0;
  float PVTaxRate = 0;
  float PVDiscountRate = 0;  // the monthly rate after a computation
  std::optional<double> PVResult;
  // The entries of the valuation PVResult holds, as the report prints them:
  // the duration, the tax rate and the discount rate as typed.
  float PVValuedYears = 0;
  float PVValuedTaxRate = 0;
  std::string PVValuedDiscount;
  // What the last run was worked from (written at the end of every run).
  MaintenanceBasis Basis;
  // The last run's recommendation (MaintAward, SuggestedMaintAward) is
  // larger than the other party's net income can carry: only the score, the
  // recommendation and its term stand; no taxes, nets or Basis were figured
  // with it, so nothing that prints or builds on them may run.
  bool AwardAboveNet = false;
  // With AwardAboveNet: the other party's worksheet line 3 net a month
  // without the award and with it, as the notice names them.
  float OtherNetWithout = 0, OtherNetWith = 0;

  bool operator==(const MaintenanceResults&) const = default;
};

// The one maintenance record of the running program.
extern MaintenanceResults MaintResults;

// Tax treatment of the maintenance: 0 taxed to the payee, 2 taxed to the
// payer (set by the maintenance request); 3 only inside a computation, in
// its pass without award.
extern int16_t MaintTaxTreatment;

