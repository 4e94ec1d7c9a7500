#include "tax/PartyTaxes.h"

#include "case/CaseGlobals.h"
#include "income/MonthlyIncome.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Numeric.h"
#include "tax/TaxEngine.h"

PartyTaxResults TaxResults;

namespace {
// Keeps a divisor off zero (a joint income of 0 gives a share of 0).
constexpr double kTinyDivisor = 0.0000000001;
constexpr double kMonthsPerYear = 12;

// One party's inputs and results, so that every step is written once.
struct Party {
  // Filing status and case entries.
  const std::string& status;
  int16_t under17Children;
  int16_t careChildren;
  float dayCareMonthly;
  float stateTaxEntry;
  float& stateTaxRate;
  // Sign of the maintenance for this party: +1 for the claimant, who
  // receives a positive MaintenanceMonthly, -1 for the other party.
  double maintenanceSign;
  // Custody under which this party gets no care credit.
  const char* careDeniedCustody;
  // Income items. The party's total income and earned income subject only
  // to FICA are those its gross counts (no FICA-only pay when imputed), so
  // that the joint share, the social security's other income and the
  // payroll tax are those of the income counted.
  float totalIncome, spouseTotalIncome;
  float earnedExemptIncome, spouseEarnedExemptIncome;
  float wageIncome, spouseWageIncome;
  float& seIncome;
  float& spouseSEIncome;
  float ssIncome, spouseSSIncome;
  float agiAdjust;
  float fedAGI;
  float ltIncome, spouseLTIncome;
  float stPassIncome, spouseSTPassIncome;
  float freeIncome, spouseFreeIncome;
  float itemizedAmt;
  int16_t age65;
  float niiBase;
  int16_t eicChildren;
  float otherCreditsAmt;
  const float& qbiDeduction;
  // Window entries.
  const std::string& stateTaxCombo;
  int16_t eicCheck;
  const std::function<void(float)>& businessDeduction;
  // Results.
  float& agi;
  float& fica;
  float& halfSE;
  float& spouseFICA;
  float& spouseHalfSE;
  float& federalTax;
  float& childTaxCredit;
  float& careCredit;
  float& eic;
  float& taxCredits;
  float& addChildTaxCredit;
  float& mfjShare;
  float& stateTax;

  bool Joint() const { return status == "MFJ"; }
};

Party Claimant(const TaxSequenceControls& c) {
  PartyIncomeBlock& in = PartyIncome;
  PartyTaxResults& r = TaxResults;
  return Party{ClaimFilingStatus, ClaimUnder17Children, ClaimCareChildren, ToSingle(ClaimDayCareAmt),
               ClaimStateTaxEntry, ClaimStateTaxRate, +1.0, "NonCust",
               ToSingle(CountedTotalIncome(in, true)), ToSingle(in.ClaimSpouseTotalIncome),
               ToSingle(FicaOnlyEarnings(in, true)), ToSingle(in.ClaimSpouseEarnedExemptIncome),
               in.ClaimWageIncome, in.ClaimSpouseWageIncome,
               in.ClaimSEIncome, in.ClaimSpouseSEIncome,
               ToSingle(in.ClaimSSIncome), ToSingle(in.ClaimSpouseSSIncome),
               ToSingle(in.ClaimAGIAdjust), ToSingle(in.ClaimFedAGI),
               ToSingle(in.ClaimLTIncome), ToSingle(in.ClaimSpouseLTIncome),
               in.ClaimSTPassIncome, in.ClaimSpouseSTPassIncome,
               ToSingle(in.ClaimFreeIncome), ToSingle(in.ClaimSpouseFreeIncome),
               ToSingle(in.ClaimItemizedAmt), in.ClaimAge65, ToSingle(in.ClaimNIIBase), in.ClaimEICChildren,
               ToSingle(in.ClaimOtherCreditsAmt), in.ClaimQBIDeduction,
               c.claimStateTaxCombo, c.claimEICCheck, c.claimBusinessDeduction,
               r.ClaimAGI, r.ClaimFICA, r.ClaimHalfSE, r.ClaimSpouseFICA, r.ClaimSpouseHalfSE,
               r.ClaimFederalTax, r.ClaimChildTaxCredit, r.ClaimCareCredit, r.ClaimEIC,
               r.ClaimTaxCredits, r.ClaimAddChildTaxCredit, r.ClaimMFJShare, r.ClaimStateTax};
}

Party OtherParty(const TaxSequenceControls& c) {
  PartyIncomeBlock& in = PartyIncome;
  PartyTaxResults& r = TaxResults;
  return Party{OtherFilingStatus, OtherUnder17Children, OtherCareChildren, ToSingle(OtherDayCareAmt),
               OtherStateTaxEntry, OtherStateTaxRate, -1.0, "Cust",
               ToSingle(CountedTotalIncome(in, false)), ToSingle(in.OtherSpouseTotalIncome),
               ToSingle(FicaOnlyEarnings(in, false)), ToSingle(in.OtherSpouseEarnedExemptIncome),
               in.OtherWageIncome, in.OtherSpouseWageIncome,
               in.OtherSEIncome, in.OtherSpouseSEIncome,
               ToSingle(in.OtherSSIncome), ToSingle(in.OtherSpouseSSIncome),
               ToSingle(in.OtherAGIAdjust), ToSingle(in.OtherFedAGI),
               ToSingle(in.OtherLTIncome), ToSingle(in.OtherSpouseLTIncome),
               in.OtherSTPassIncome, in.OtherSpouseSTPassIncome,
               ToSingle(in.OtherFreeIncome), ToSingle(in.OtherSpouseFreeIncome),
               ToSingle(in.OtherItemizedAmt), in.OtherAge65, ToSingle(in.OtherNIIBase), in.OtherEICChildren,
               ToSingle(in.OtherOtherCreditsAmt), in.OtherQBIDeduction,
               c.payerStateTaxCombo, c.payerEICCheck, c.otherBusinessDeduction,
               r.OtherAGI, r.OtherFICA, r.OtherHalfSE, r.OtherSpouseFICA, r.OtherSpouseHalfSE,
               r.OtherFederalTax, r.OtherChildTaxCredit, r.OtherCareCredit, r.OtherEIC,
               r.OtherTaxCredits, r.OtherAddChildTaxCredit, r.OtherMFJShare, r.OtherStateTax};
}

// 1. The party's share of the joint income.
void JointShare(Party& p) {
  if (!p.Joint()) return;
  p.mfjShare = ToSingle(p.totalIncome /
                                  (static_cast<double>(p.totalIncome) + p.spouseTotalIncome +
                                   kTinyDivisor));
}

// 2. Payroll tax of the party, and of the new spouse on a joint return. The
// self-employment income goes in as the income item itself, so a loss is
// reset to 0 there; the wage sum is a temporary.
void PayrollTax(Party& p) {
  float wages = ToSingle(static_cast<double>(p.earnedExemptIncome) + p.wageIncome);
  CalcFicaTax(p.status, wages, p.seIncome, p.fica, p.halfSE);
  if (p.Joint()) {
    float spouseWages =
        ToSingle(static_cast<double>(p.spouseEarnedExemptIncome) + p.spouseWageIncome);
    CalcFicaTax(p.status, spouseWages, p.spouseSEIncome, p.spouseFICA, p.spouseHalfSE);
    p.halfSE = ToSingle(static_cast<double>(p.halfSE) + p.spouseHalfSE);
  }
}

// 3. The non-taxable part of the social security benefits.
double NonTaxableSocialSecurity(const Party& p) {
  double benefits = p.ssIncome;
  double otherIncome = static_cast<double>(p.totalIncome) - p.ssIncome;
  if (p.Joint()) {
    benefits += p.spouseSSIncome;
    otherIncome = static_cast<double>(p.totalIncome) + p.spouseTotalIncome - p.ssIncome -
                  p.spouseSSIncome;
  }
  const double adjustments = static_cast<double>(p.agiAdjust) + p.halfSE;
  double nonTaxable = 0;
  CalcTaxableSocialSecurity(ToSingle(benefits), ToSingle(otherIncome),
                            p.status, adjustments, nonTaxable);
  return nonTaxable;
}

// 4. AGI; with maintenance taxable to the payee it is income to the party who
// receives it and a deduction for the one who pays.
void AdjustedGrossIncome(Party& p, double nonTaxableSS, bool maintTaxableToPayee) {
  double agi = static_cast<double>(p.fedAGI) - p.halfSE - nonTaxableSS;
  if (maintTaxableToPayee) agi += p.maintenanceSign * kMonthsPerYear * MaintenanceMonthly;
  p.agi = ToSingle(agi);
}

// 5. The business deduction, from a copy of the AGI.
void BusinessDeduction(Party& p) {
  if (p.businessDeduction) p.businessDeduction(p.agi);
}

// 6. Income tax on the AGI less the business deduction; the AGI is restored,
// so the deduction lowers only the income tax.
void IncomeTax(Party& p) {
  p.agi = ToSingle(static_cast<double>(p.agi) - p.qbiDeduction);
  const float preferential =
      p.Joint() ? ToSingle(static_cast<double>(p.ltIncome) + p.spouseLTIncome)
                : p.ltIncome;
  CalcFederalIncomeTax(p.agi, preferential, p.itemizedAmt, p.age65, p.status, p.federalTax,
                       p.niiBase);
  p.agi = ToSingle(static_cast<double>(p.agi) + p.qbiDeduction);
}

// 7. Child tax credit.
void ChildTaxCredit(Party& p) {
  CalcChildTaxCredit(p.agi, p.status, p.under17Children, p.childTaxCredit);
}

// 8. Care credit on the yearly day care.
void CareCredit(Party& p) {
  CalcDependentCareCredit(p.agi, ToSingle(kMonthsPerYear * p.dayCareMonthly),
                          p.careChildren, p.careCredit);
}

// 8, after both parties: no care credit for a party filing separately or
// whose children do not live with them.
void DenyCareCredit(Party& p) {
  if (p.status == "MarriedSep" || CustodyType == p.careDeniedCustody) p.careCredit = 0;
}

// 9. Earned income credit, only when the party's box asks for it.
void EarnedIncomeCredit(Party& p) {
  if (p.eicCheck != 1) {
    p.eic = 0;
    return;
  }
  double earned = static_cast<double>(p.earnedExemptIncome) + p.wageIncome + p.seIncome;
  double investment = static_cast<double>(p.stPassIncome) + p.ltIncome + p.freeIncome;
  if (p.Joint()) {
    earned += static_cast<double>(p.spouseWageIncome) + p.spouseEarnedExemptIncome +
              p.spouseSEIncome;
    investment += static_cast<double>(p.spouseSTPassIncome) + p.spouseLTIncome +
                  p.spouseFreeIncome;
  }
  CalcEarnedIncomeCredit(p.agi, ToSingle(earned), ToSingle(investment),
                         p.halfSE, p.status, p.eicChildren, p.eic);
}

// 10. Credits limited to the tax, with the party's own payroll tax.
void CreditsApplied(Party& p) {
  double wages = static_cast<double>(p.earnedExemptIncome) + p.wageIncome;
  double selfEmployment = p.seIncome;
  if (p.Joint()) {
    wages += static_cast<double>(p.spouseWageIncome) + p.spouseEarnedExemptIncome;
    selfEmployment += p.spouseSEIncome;
  }
  ApplyTaxCredits(ToSingle(wages), ToSingle(selfEmployment),
                  p.under17Children, p.federalTax, p.fica, p.halfSE, p.careCredit,
                  p.childTaxCredit, p.eic, p.otherCreditsAmt, p.taxCredits, p.addChildTaxCredit);
}

// 11. On a joint return the party bears its share of the tax and credits;
// the individual credits stay the joint return's.
void JointProration(Party& p) {
  if (!p.Joint()) return;
  p.federalTax = ToSingle(RoundWhole(static_cast<double>(p.federalTax) * p.mfjShare));
  p.taxCredits = ToSingle(RoundWhole(static_cast<double>(p.taxCredits) * p.mfjShare));
}

// 12. State tax by the typed rate, or from the typed amount: the amount is
// turned into a rate of the income before maintenance and applied to the AGI;
// with maintenance taxable to the payer the amount is used as entered.
void StateTax(Party& p, bool maintTaxableToPayee) {
  if (p.stateTaxCombo == "As Rate") {
    double tax = RoundWhole(static_cast<double>(p.stateTaxRate) * p.agi);
    if (tax < 0) tax = 0;
    p.stateTax = ToSingle(tax);
    return;
  }
  const double incomeBeforeMaintenance =
      static_cast<double>(p.agi) - p.maintenanceSign * kMonthsPerYear * MaintenanceMonthly;
  p.stateTaxRate = ToSingle(p.stateTaxEntry / (incomeBeforeMaintenance + kTinyDivisor));
  double tax = RoundWhole(static_cast<double>(p.stateTaxRate) * p.agi);
  if (tax < 0) tax = 0;
  p.stateTax = ToSingle(tax);
  if (!maintTaxableToPayee) p.stateTax = p.stateTaxEntry;
}

// 13. The party's share of a joint return's state tax.
void JointStateTaxProration(Party& p) {
  if (!p.Joint()) return;
  p.stateTax = ToSingle(RoundWhole(static_cast<double>(p.stateTax) * p.mfjShare));
}
}  // namespace

void EstimatePartyTaxes(const TaxSequenceControls& controls) {
  Party claimant = Claimant(controls);
  Party other = OtherParty(controls);
  const bool payee = controls.maintTaxableToPayee;

  // Each step runs for the claimant, then the other party.
  JointShare(claimant);
  JointShare(other);

  PayrollTax(claimant);
  PayrollTax(other);

  const double claimNonTaxableSS = NonTaxableSocialSecurity(claimant);
  const double otherNonTaxableSS = NonTaxableSocialSecurity(other);

  AdjustedGrossIncome(claimant, claimNonTaxableSS, payee);
  AdjustedGrossIncome(other, otherNonTaxableSS, payee);

  BusinessDeduction(claimant);
  BusinessDeduction(other);

  IncomeTax(claimant);
  IncomeTax(other);

  ChildTaxCredit(claimant);
  ChildTaxCredit(other);

  CareCredit(claimant);
  CareCredit(other);
  DenyCareCredit(claimant);
  DenyCareCredit(other);

  EarnedIncomeCredit(claimant);
  EarnedIncomeCredit(other);

  CreditsApplied(claimant);
  CreditsApplied(other);

  JointProration(claimant);
  JointProration(other);

  // The state tax runs for the other party first.
  StateTax(other, payee);
  StateTax(claimant, payee);

  JointStateTaxProration(claimant);
  JointStateTaxProration(other);
}
