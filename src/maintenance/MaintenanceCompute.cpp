// The maintenance computation of one run: the recommended award from the
// parties' maintenance base incomes, then both parties' taxes and nets with
// the award.
#include <algorithm>
#include <cmath>

#include "income/MonthlyIncome.h"
#include "maintenance/MaintenanceCalc.h"
#include "platform/Numeric.h"
#include "support/WholeDollars.h"
#include "tax/TaxEngine.h"

namespace {

constexpr double kTinyDivisor = 0.0000000001;

// One party's view of the income block, the tax results and the case, so
// that each step is written once.
struct Side {
  bool claimant;
  const std::string& status;
  const PartyIncomeBlock& in;
  PartyTaxResults& r;
  const TaxSequenceControls& controls;

  bool Joint() const { return status == "MFJ"; }
  float Gross() const { return claimant ? in.ClaimGrossIncome : in.OtherGrossIncome; }
  // As the party's gross counts it (no FICA-only pay when imputed).
  float TotalIncome() const { return CountedTotalIncome(in, claimant); }
  float SpouseTotalIncome() const { return claimant ? in.ClaimSpouseTotalIncome : in.OtherSpouseTotalIncome; }
  // As the party's gross counts it (none when imputed), so that the payroll
  // tax is the tax on the income counted.
  float EarnedExempt() const { return FicaOnlyEarnings(in, claimant); }
  float SpouseEarnedExempt() const {
    return claimant ? in.ClaimSpouseEarnedExemptIncome : in.OtherSpouseEarnedExemptIncome;
  }
  float Wage() const { return claimant ? in.ClaimWageIncome : in.OtherWageIncome; }
  float SpouseWage() const { return claimant ? in.ClaimSpouseWageIncome : in.OtherSpouseWageIncome; }
  // A self-employment loss counts as no self-employment income, as the
  // payroll tax leaves it.
  float SE() const { return std::max(0.0f, claimant ? in.ClaimSEIncome : in.OtherSEIncome); }
  float SpouseSE() const { return std::max(0.0f, claimant ? in.ClaimSpouseSEIncome : in.OtherSpouseSEIncome); }
  float Free() const { return claimant ? in.ClaimFreeIncome : in.OtherFreeIncome; }
  float SpouseFree() const { return claimant ? in.ClaimSpouseFreeIncome : in.OtherSpouseFreeIncome; }
  float LT() const { return claimant ? in.ClaimLTIncome : in.OtherLTIncome; }
  float SpouseLT() const { return claimant ? in.ClaimSpouseLTIncome : in.OtherSpouseLTIncome; }
  float SS() const { return claimant ? in.ClaimSSIncome : in.OtherSSIncome; }
  float SpouseSS() const { return claimant ? in.ClaimSpouseSSIncome : in.OtherSpouseSSIncome; }
  float STPass() const { return claimant ? in.ClaimSTPassIncome : in.OtherSTPassIncome; }
  float SpouseSTPass() const { return claimant ? in.ClaimSpouseSTPassIncome : in.OtherSpouseSTPassIncome; }
  float AGIAdjust() const { return claimant ? in.ClaimAGIAdjust : in.OtherAGIAdjust; }
  float FedAGI() const { return claimant ? in.ClaimFedAGI : in.OtherFedAGI; }
  float Itemized() const { return claimant ? in.ClaimItemizedAmt : in.OtherItemizedAmt; }
  int16_t Age65() const { return claimant ? in.ClaimAge65 : in.OtherAge65; }
  float NIIBase() const { return claimant ? in.ClaimNIIBase : in.OtherNIIBase; }
  int16_t EICChildren() const { return claimant ? in.ClaimEICChildren : in.OtherEICChildren; }
  float OtherCredits() const { return claimant ? in.ClaimOtherCreditsAmt : in.OtherOtherCreditsAmt; }
  float QBI() const { return claimant ? in.ClaimQBIDeduction : in.OtherQBIDeduction; }
  float MaintPaidOld() const { return claimant ? in.ClaimMaintPaidOld : in.OtherMaintPaidOld; }
  float MaintPaidNew() const { return claimant ? in.ClaimMaintPaidNew : in.OtherMaintPaidNew; }
  float SecFamSupport() const { return claimant ? in.ClaimSecFamSupport : in.OtherSecFamSupport; }
  const std::string& StateTaxCombo() const {
    return claimant ? controls.claimStateTaxCombo : controls.payerStateTaxCombo;
  }
  int16_t EICCheck() const { return claimant ? controls.claimEICCheck : controls.payerEICCheck; }

  float& AGI() { return claimant ? r.ClaimAGI : r.OtherAGI; }
  float& FICA() { return claimant ? r.ClaimFICA : r.OtherFICA; }
  float& HalfSE() { return claimant ? r.ClaimHalfSE : r.OtherHalfSE; }
  float& SpouseFICA() { return claimant ? r.ClaimSpouseFICA : r.OtherSpouseFICA; }
  float& SpouseHalfSE() { return claimant ? r.ClaimSpouseHalfSE : r.OtherSpouseHalfSE; }
  float& FederalTax() { return claimant ? r.ClaimFederalTax : r.OtherFederalTax; }
  float& CareCredit() { return claimant ? r.ClaimCareCredit : r.OtherCareCredit; }
  float& ChildTaxCredit() { return claimant ? r.ClaimChildTaxCredit : r.OtherChildTaxCredit; }
  float& EIC() { return claimant ? r.ClaimEIC : r.OtherEIC; }
  float& TaxCredits() { return claimant ? r.ClaimTaxCredits : r.OtherTaxCredits; }
  float& AddChildTaxCredit() { return claimant ? r.ClaimAddChildTaxCredit : r.OtherAddChildTaxCredit; }
  float& MFJShare() { return claimant ? r.ClaimMFJShare : r.OtherMFJShare; }
  float& StateTax() { return claimant ? r.ClaimStateTax : r.OtherStateTax; }

  void BusinessDeduction() {
    const auto& hook = claimant ? controls.claimBusinessDeduction : controls.otherBusinessDeduction;
    if (hook) hook(AGI());
  }

  // Income tax on the AGI less the business deduction; the AGI gets the
  // deduction back.
  void IncomeTax() {
    AGI() = ToSingle(static_cast<double>(AGI()) - QBI());
    const float preferential = Joint() ? ToSingle(static_cast<double>(LT()) + SpouseLT()) : LT();
    CalcFederalIncomeTax(AGI(), preferential, Itemized(), Age65(), status, FederalTax(), NIIBase());
    AGI() = ToSingle(static_cast<double>(AGI()) + QBI());
  }

  // The non-taxable social security benefits with `maintenance` added to the
  // other income (received: positive, paid: negative).
  double NonTaxableBenefits(double adjustments, double maintenance) const {
    double benefits = SS();
    double otherIncome = static_cast<double>(TotalIncome()) + maintenance - SS();
    if (Joint()) {
      benefits += SpouseSS();
      otherIncome = static_cast<double>(TotalIncome()) + maintenance + SpouseTotalIncome() - SS() - SpouseSS();
    }
    double nonTaxable = 0;
    CalcTaxableSocialSecurity(ToSingle(benefits), ToSingle(otherIncome), status, adjustments, nonTaxable);
    return nonTaxable;
  }

  double Earned() const {
    double e = static_cast<double>(EarnedExempt()) + Wage() + SE();
    if (Joint()) e += static_cast<double>(SpouseWage()) + SpouseEarnedExempt() + SpouseSE();
    return e;
  }
};

// A factor 1 / (1 - ratio) whose ratio is a tax over an income. A party whose
// tax reaches its income, or whose income is not above 0, counts as paying
// no tax, so the factor never becomes infinite or negative.
double SafeRatio(double numerator, double denominator) {
  if (!(denominator > 0)) return 0;
  const double ratio = numerator / denominator;
  if (!std::isfinite(ratio) || !(1 - ratio > 0)) return 0;
  return ratio;
}

struct Run {
  const MaintenanceCase& mc;
  const PartyIncomeBlock& in;
  const TaxSequenceControls& controls;
  PartyTaxResults& taxes;
  const ChildSupportRerun& rerun;
  Side claim;
  Side other;
  MaintenanceOutcome out;
  // Monthly expenses, the child ones cleared without minors.
  float claimDayCare, otherDayCare, claimHealth, otherHealth, claimSpecial, otherSpecial;
  double claimAdjustments = 0, otherAdjustments = 0;
  double cs = 0;  // monthly child support as the run stands
  float claimBaseExpenses = 0, otherBaseExpenses = 0;  // yearly

  Run(const MaintenanceCase& m, const PartyIncomeBlock& i, const TaxSequenceControls& c, PartyTaxResults& t,
      const ChildSupportRerun& rr)
      : mc(m), in(i), controls(c), taxes(t), rerun(rr),
        claim{true, m.claimFilingStatus, i, t, c}, other{false, m.otherFilingStatus, i, t, c},
        claimDayCare(m.claimDayCareAmt), otherDayCare(m.otherDayCareAmt), claimHealth(m.claimHealthCareAmt),
        otherHealth(m.otherHealthCareAmt), claimSpecial(m.claimSpecialAmt), otherSpecial(m.otherSpecialAmt),
        cs(m.csForCalculator) {
    out.caseAssessment = m.caseAssessment;
    out.claimStateTaxRate = m.claimStateTaxRate;
    out.otherStateTaxRate = m.otherStateTaxRate;
    out.suggestedMaintAward = m.suggestedMaintAward;
    out.csForCalculator = m.csForCalculator;
  }

  // --- The tax steps of both passes ----------------------------------------

  // Federal income tax on the AGIs as they stand: both business deductions
  // first (each reads its party's AGI), then both taxes.
  void FederalTaxes() {
    claim.BusinessDeduction();
    other.BusinessDeduction();
    claim.IncomeTax();
    other.IncomeTax();
  }

  // Dependent care credits on the AGIs as they stand; none for a party
  // filing separately or without the children.
  void CareCredits() {
    CalcDependentCareCredit(claim.AGI(), ToSingle(12.0 * claimDayCare), mc.claimCareChildren, claim.CareCredit());
    CalcDependentCareCredit(other.AGI(), ToSingle(12.0 * otherDayCare), mc.otherCareChildren, other.CareCredit());
    if (mc.claimFilingStatus == "MarriedSep" || mc.custodyType == "NonCust") claim.CareCredit() = 0;
    if (mc.otherFilingStatus == "MarriedSep" || mc.custodyType == "Cust") other.CareCredit() = 0;
  }

  // --- Taxes and nets with the award A ------------------------------------

  void StateTax(Side& p, float& rate, float entry, double award) {
    double tax = 0;
    if (p.StateTaxCombo() == "As Rate") {
      tax = RoundWhole(static_cast<double>(rate) * p.AGI());
    } else {
      // The entered amount is turned into a rate of the AGI before maintenance.
      const double before = static_cast<double>(p.AGI()) + (p.claimant ? -award : award);
      rate = ToSingle(entry / (before + kTinyDivisor));
      if (rate > 0 && rate < 0.4f)
        tax = RoundWhole(static_cast<double>(rate) * p.AGI());
      else
        tax = entry;
      tax = RoundWhole(tax);
    }
    if (!(tax >= 0)) tax = 0;
    p.StateTax() = ToSingle(tax);
  }

  void PriorSupport() {
    out.claimPriorSupportPaid = claim.MaintPaidNew() + claim.MaintPaidOld() + claim.SecFamSupport();
    out.otherPriorSupportPaid = other.MaintPaidNew() + other.MaintPaidOld() + other.SecFamSupport();
  }

  // The day care, health care and special expenses a party pays, yearly:
  // twelve times the whole dollars each box shows a month, as the child
  // support computation counts them.
  static float YearlyExpenses(float health, float dayCare, float special) {
    return ToSingle(12.0 * (WholeDollars(health) + WholeDollars(dayCare) + WholeDollars(special)));
  }

  void ChildSupportRerunStep(float award) {
    if (!rerun) return;
    const float monthly = MonthlyMaintenance(award);
    ChildSupportRerunResult cr = rerun(monthly);
    if (cr.refusal != MaintenanceRefusal::None) {
      out.refusal = cr.refusal;
      return;
    }
    out.childSupportRerun = true;
    out.maintenanceMonthly = monthly;
    taxes = cr.taxes;
    PriorSupport();
    out.claimExpenseCredit = ToSingle(12.0 * cr.claimExpenseMonthly);
    out.otherExpenseCredit = ToSingle(12.0 * cr.otherExpenseMonthly);
    // The transfer in the whole dollars the results window states.
    cs = WholeDollars(cr.csForCalculator);
  }

  // A party's table with the award: each line in whole dollars, from the
  // prior support and expenses of the bases (step 12) and the taxes as they
  // stand; the net is the sum of the lines as printed.
  MaintIncomeLines Lines(Side& p, double award, float prior, float expenses) const {
    MaintIncomeLines l;
    l.gross = YearlyWholeDollars(p.Gross());
    l.priorSupportPaid = YearlyWholeDollars(prior);
    l.fica = YearlyWholeDollars(p.FICA());
    l.maintenance = YearlyWholeDollars(award);
    l.stateTax = YearlyWholeDollars(p.StateTax());
    l.federalTax = YearlyWholeDollars(p.FederalTax());
    l.taxCredits = YearlyWholeDollars(p.TaxCredits());
    l.net = l.gross - l.priorSupportPaid - l.fica + (p.claimant ? l.maintenance : -l.maintenance) - l.stateTax -
            l.federalTax + l.taxCredits;
    if (mc.custodyType != "NoMinors") {
      // The claimant receives a positive amount, except a non-custodial
      // claimant, who pays it.
      const bool claimantPays = mc.custodyType == "NonCust" ? cs > 0 : !(cs > 0);
      l.careAndHealthPaid = YearlyWholeDollars(expenses);
      l.childSupport = std::fabs(YearOfWholeMonths(cs));
      l.paysChildSupport = p.claimant ? claimantPays : !claimantPays;
      l.net += -l.careAndHealthPaid + (l.paysChildSupport ? -l.childSupport : l.childSupport);
    }
    return l;
  }

  void Nets(float award) {
    out.claimLines = Lines(claim, award, out.claimPriorSupportPaid, claimBaseExpenses);
    out.otherLines = Lines(other, award, out.otherPriorSupportPaid, otherBaseExpenses);
    out.claimExpenseCredit = ToSingle(out.claimLines.careAndHealthPaid);
    out.otherExpenseCredit = ToSingle(out.otherLines.careAndHealthPaid);
    out.claimNetAfterMaint = ToSingle(out.claimLines.net);
    out.otherNetAfterMaint = ToSingle(out.otherLines.net);
  }

  void TaxesAndNets(float award, int16_t treatment) {
    const double a = award;
    // 1. AGIs with the award.
    const double claimNT = claim.NonTaxableBenefits(claimAdjustments, a);
    const double otherNT = other.NonTaxableBenefits(otherAdjustments, -a);
    claim.AGI() = ToSingle(static_cast<double>(claim.FedAGI()) - claim.HalfSE() - claimNT + a);
    other.AGI() = ToSingle(static_cast<double>(other.FedAGI()) - other.HalfSE() - otherNT - a);
    // 2. Federal income tax.
    FederalTaxes();
    // 3. Care credits, limited later with the other credits.
    CareCredits();
    // 4. Child tax credits.
    CalcChildTaxCredit(claim.AGI(), mc.claimFilingStatus, mc.claimUnder17Children, claim.ChildTaxCredit());
    CalcChildTaxCredit(other.AGI(), mc.otherFilingStatus, mc.otherUnder17Children, other.ChildTaxCredit());
    // 5. Earned income credits, only where asked for.
    for (Side* p : {&claim, &other}) {
      if (p->EICCheck() != 1) {
        p->EIC() = 0;
        continue;
      }
      double investment = static_cast<double>(p->STPass()) + p->LT() + p->Free();
      if (p->Joint()) investment += static_cast<double>(p->SpouseSTPass()) + p->SpouseLT() + p->SpouseFree();
      CalcEarnedIncomeCredit(p->AGI(), ToSingle(p->Earned()), ToSingle(investment), p->HalfSE(), p->status,
                             p->EICChildren(), p->EIC());
    }
    // 6. Credits applied.
    const int16_t under17[2] = {mc.claimUnder17Children, mc.otherUnder17Children};
    int i = 0;
    for (Side* p : {&claim, &other}) {
      double wages = static_cast<double>(p->EarnedExempt()) + p->Wage();
      double se = p->SE();
      if (p->Joint()) {
        wages += static_cast<double>(p->SpouseWage()) + p->SpouseEarnedExempt();
        se += p->SpouseSE();
      }
      ApplyTaxCredits(ToSingle(wages), ToSingle(se), under17[i++], p->FederalTax(), p->FICA(), p->HalfSE(),
                      p->CareCredit(), p->ChildTaxCredit(), p->EIC(), p->OtherCredits(), p->TaxCredits(),
                      p->AddChildTaxCredit());
    }
    // 7. Joint returns bear their share.
    for (Side* p : {&claim, &other}) {
      if (!p->Joint()) continue;
      p->FederalTax() = ToSingle(RoundWhole(static_cast<double>(p->FederalTax()) * p->MFJShare()));
      p->TaxCredits() = ToSingle(RoundWhole(static_cast<double>(p->TaxCredits()) * p->MFJShare()));
    }
    // 8. State taxes, the other party first.
    StateTax(other, out.otherStateTaxRate, mc.otherStateTaxEntry, a);
    StateTax(claim, out.claimStateTaxRate, mc.claimStateTaxEntry, a);
    for (Side* p : {&claim, &other})
      if (p->Joint()) p->StateTax() = ToSingle(RoundWhole(static_cast<double>(p->StateTax()) * p->MFJShare()));
    // 9, 10. Prior support and yearly expenses.
    PriorSupport();
    out.claimExpenseCredit = YearlyExpenses(claimHealth, claimDayCare, claimSpecial);
    out.otherExpenseCredit = YearlyExpenses(otherHealth, otherDayCare, otherSpecial);
    // 11. Child support with the monthly award.
    if (mc.applyMaintToCSFlag == 1 && mc.computeCSFlag == 1 && treatment == 0) ChildSupportRerunStep(award);
    // 12. The expenses of the bases, kept for the nets after a payer
    // conversion.
    claimBaseExpenses = out.claimExpenseCredit;
    otherBaseExpenses = out.otherExpenseCredit;
    // 13. Nets.
    Nets(award);
  }

  // --- The award ------------------------------------------------------------

  void Compute() {
    taxes.ClaimHalfSE = 0;
    taxes.OtherHalfSE = 0;
    out.maintTaxMessage = " ";

    // 2. Target share.
    const double share = TargetShare(mc.custodyType, mc.claimSplitCount, mc.otherSplitCount,
                                     mc.claimTimeFraction, mc.numMinors);

    // 3. Joint-return shares.
    for (Side* p : {&claim, &other})
      if (p->Joint())
        p->MFJShare() = ToSingle(p->TotalIncome() /
                                 (static_cast<double>(p->TotalIncome()) + p->SpouseTotalIncome() + kTinyDivisor));

    // 4. Payroll taxes; a loss counts as no self-employment income.
    for (Side* p : {&claim, &other}) {
      float wages = ToSingle(static_cast<double>(p->EarnedExempt()) + p->Wage());
      float se = p->SE();
      CalcFicaTax(p->status, wages, se, p->FICA(), p->HalfSE());
    }
    for (Side* p : {&claim, &other}) {
      if (!p->Joint()) continue;
      float wages = ToSingle(static_cast<double>(p->SpouseEarnedExempt()) + p->SpouseWage());
      float se = p->SpouseSE();
      CalcFicaTax(p->status, wages, se, p->SpouseFICA(), p->SpouseHalfSE());
      p->HalfSE() = ToSingle(static_cast<double>(p->HalfSE()) + p->SpouseHalfSE());
    }

    // 5. Non-taxable benefits.
    claimAdjustments = static_cast<double>(claim.AGIAdjust()) + claim.HalfSE();
    otherAdjustments = static_cast<double>(other.AGIAdjust()) + other.HalfSE();
    const double claimNT = claim.NonTaxableBenefits(claimAdjustments, 0);
    const double otherNT = other.NonTaxableBenefits(otherAdjustments, 0);

    // 6, 7. First AGI and federal tax estimate.
    claim.AGI() = ToSingle(static_cast<double>(claim.FedAGI()) - claim.HalfSE() - claimNT);
    other.AGI() = ToSingle(static_cast<double>(other.FedAGI()) - other.HalfSE() - otherNT);
    FederalTaxes();

    // 8. Care credits, limited to the tax of the first estimate.
    CareCredits();
    for (Side* p : {&claim, &other})
      if (!(p->CareCredit() < p->FederalTax())) p->CareCredit() = p->FederalTax();

    // 9. Second federal tax estimate, with the tax-free income.
    for (Side* p : {&claim, &other}) {
      double agi = static_cast<double>(p->FedAGI()) - p->HalfSE() + p->Free();
      if (p->Joint()) agi += p->SpouseFree();
      p->AGI() = ToSingle(agi);
    }
    FederalTaxes();

    // 10. Factors.
    struct Factors {
      double grossUp = 1, expense = 1.2, taxFreeGrossUp = 0;
    };
    auto factors = [](Side& p, double nonTaxable, double guard) {
      Factors f;
      const double g = static_cast<double>(p.Gross()) + guard;
      double t = p.FederalTax();
      double spent = 0.05 * p.AGI() + p.FederalTax();
      if (p.Joint()) {
        t *= p.MFJShare();
        spent *= p.MFJShare();
      }
      f.grossUp = 1 / (1 - SafeRatio(t, g));
      f.expense = 1.2 / (1 - SafeRatio(spent, g));
      f.taxFreeGrossUp = (nonTaxable + p.Free() + p.QBI()) * (f.grossUp - 1);
      return f;
    };
    const Factors cf = factors(claim, claimNT, 0.00001);
    const Factors of = factors(other, otherNT, 0.0000001);

    // 11. Day care after the credit; a case without minors has no child
    // expenses for either party.
    double claimCare = 12.0 * claimDayCare - claim.CareCredit();
    double otherCare = 12.0 * otherDayCare - other.CareCredit();
    if (mc.custodyType == "NoMinors") {
      cs = 0;
      claimCare = 0;
      otherCare = 0;
      claimDayCare = otherDayCare = 0;
      claimHealth = otherHealth = claimSpecial = otherSpecial = 0;
      out.clearedChildExpenses = true;
    }

    // 12. Maintenance base incomes.
    const double csYear = 12.0 * cs;
    const double csSign = mc.custodyType == "NonCust" ? -1 : 1;
    const double claimBaseIncome = claim.Gross() + cf.taxFreeGrossUp - claim.FICA() - claim.MaintPaidOld() -
                                   claim.MaintPaidNew() - cf.expense * claim.SecFamSupport() -
                                   cf.expense * claimCare -
                                   cf.expense * 12 * (static_cast<double>(claimSpecial) + claimHealth) +
                                   csSign * cf.expense * csYear;
    const double otherBaseIncome = other.Gross() + of.taxFreeGrossUp - other.FICA() - other.MaintPaidOld() -
                                   other.MaintPaidNew() - of.expense * other.SecFamSupport() -
                                   of.expense * otherCare -
                                   of.expense * 12 * (static_cast<double>(otherSpecial) + otherHealth) -
                                   csSign * of.expense * csYear;

    // 13 - 15. Differential, band factor, score factor.
    const double differential = (other.Gross() + of.taxFreeGrossUp - other.FICA()) -
                                (claim.Gross() + cf.taxFreeGrossUp - claim.FICA());
    const double band = IncomeBandFactor(differential);
    const double scoreFactor = mc.custodyType == "NonCust"
                                   ? (static_cast<double>(mc.caseScore) - 3.0 * mc.numMinors) / 100
                                   : static_cast<double>(mc.caseScore) / 100;

    // 16. Recommended award.
    float award = ToSingle((share * (claimBaseIncome + otherBaseIncome) - claimBaseIncome) * band * scoreFactor);

    // 17 - 21. Reductions, floors and cap.
    const LimitedAward limited = LimitAward(award, mc.caseScore, mc.numMinors, claim.Gross(), other.Gross());
    award = limited.award;
    if (limited.unlikely)
      out.caseAssessment = " This Is An Unlikely Maintenance Case,\r\n Barring Some Unusual Or Compelling Circumstance.";

    // 22. Term.
    out.term = MaintTermLines(mc.caseScore, mc.marriageYears, award);

    // 23. Whole months.
    award = WholeMonths(award);
    if (mc.useNewAwardFlag == "N") out.suggestedMaintAward = award;

    // 24. New award, payee message.
    if (mc.maintTaxTreatment == 0) {
      if (mc.useNewAwardFlag == "Y") {
        award = mc.newAward;
        out.maintTaxMessage =
            "Calculation Shown Has Maintenance Taxed To Payee. The Suggested Maintenance Award Has Been Modified.";
      } else {
        out.maintTaxMessage = "Calculation Shown Has Maintenance Taxed To Payee ";
      }
    }

    // 25. Taxes and nets with the award.
    TaxesAndNets(award, mc.maintTaxTreatment);

    // 26. Taxed to the payer: the award that leaves the claimant the same
    // share of the combined nets once the taxes no longer see it.
    if (mc.maintTaxTreatment == 2) {
      const double combined = static_cast<double>(out.otherNetAfterMaint) + out.claimNetAfterMaint;
      const double p = combined > 0 ? out.claimNetAfterMaint / (combined + 0.0000001) : 0;
      const bool noAward = !(award > 0);
      TaxesAndNets(0, 3);
      const double combinedWithout = static_cast<double>(out.otherNetAfterMaint) + out.claimNetAfterMaint;
      double converted = p * combinedWithout - out.claimNetAfterMaint;
      if (noAward || !(combined > 0) || !(combinedWithout > 0) || !(converted >= 0) || !std::isfinite(converted))
        converted = 0;
      award = ToSingle(converted);
      out.suggestedMaintAward = award;
      out.maintTaxMessage = "Calculation Shown Has Maintenance Taxed To Payer ";
      if (mc.useNewAwardFlag == "Y") {
        award = mc.newAward;
        out.maintTaxMessage =
            "Calculation Shown Has Maintenance Taxed To Payer. The Suggested Maintenance Award Has Been Modified.";
      }
      if (mc.applyMaintToCSFlag == 1 && mc.computeCSFlag == 1) ChildSupportRerunStep(award);
      Nets(award);
    }
    out.maintAward = award;
    out.csForCalculator = cs;
  }
};

}  // namespace

LimitedAward LimitAward(float award, float caseScore, int16_t numMinors, float claimGross, float otherGross) {
  LimitedAward out;
  // 17. Low-score reduction.
  const float grossGap = ToSingle(static_cast<double>(otherGross) - claimGross);
  if (caseScore < 42.0f) {
    const float limit = ToSingle(1250000.0 / caseScore);
    if (limit > grossGap) {
      const double k = numMinors < 1 ? 0.35 : 0.2;
      award = ToSingle(award - k * (1250000.0 / caseScore - grossGap));
      if (award < 0) award = 0;
    }
    out.unlikely = award < 250.0f;
  }
  // 18. Floor.
  if (award < 250.0f) award = 0;
  // 19. Low score and small differential.
  if (caseScore < 19.0f && grossGap < 70000.0f) award = 0;
  // 20. High-income reduction: one percent per 10000 above 70000, at most 90.
  if (award > 0 && claimGross > 80000.0f) {
    double r = (static_cast<double>(claimGross) - 70000) * 0.02 / 20000;
    if (r > 0.9) r = 0.9;
    award = ToSingle(award * (1 - r));
  }
  // 21. Cap at half the other party's income; an income below 0 caps at 0.
  const float cap = std::max(0.0f, otherGross / 2.0f);
  if (award > cap) award = cap;
  if (!(award >= 0) || !std::isfinite(award)) award = 0;
  out.award = award;
  return out;
}

MaintenanceOutcome ComputeMaintenance(const MaintenanceCase& mc, const PartyIncomeBlock& income,
                                      const TaxSequenceControls& controls, PartyTaxResults& taxes,
                                      const ChildSupportRerun& rerun, const WorksheetNetsWith& nets) {
  const PartyTaxResults found = taxes;
  // A net the income windows leave below zero is refused before anything is
  // computed, as the child support computation refuses it; the claimant is
  // named first.
  WorksheetNets without;
  if (nets) {
    without = nets(0);
    MaintenanceOutcome refused;
    if (without.claim < 0) refused.refusal = MaintenanceRefusal::ClaimantNetBelowZero;
    else if (without.other < 0) refused.refusal = MaintenanceRefusal::OtherDeductionsExceedIncome;
    if (refused.refusal != MaintenanceRefusal::None) {
      refused.caseAssessment = mc.caseAssessment;
      refused.suggestedMaintAward = mc.suggestedMaintAward;
      refused.otherNetWithout = refused.otherNetWith = without.other;
      return refused;
    }
  }
  Run run(mc, income, controls, taxes, rerun);
  run.Compute();
  // The payer's line 3 net must carry the award, whichever road the run
  // took; what is left after child support and care is a result.
  MaintenanceOutcome& out = run.out;
  if (nets && (out.refusal == MaintenanceRefusal::None || out.refusal == MaintenanceRefusal::OtherNetBelowZero)) {
    const float monthly = MonthlyMaintenance(out.maintAward);
    const WorksheetNets with = monthly == 0 ? without : nets(monthly);
    out.otherNetWithout = without.other;
    out.otherNetWith = with.other;
    if (out.refusal == MaintenanceRefusal::None && with.other < 0) out.refusal = MaintenanceRefusal::OtherNetBelowZero;
  }
  if (out.refusal != MaintenanceRefusal::None) {
    // Nothing of a refused run is kept but the recommendation and its term:
    // the taxes go back as they came.
    taxes = found;
    MaintenanceOutcome refused;
    refused.refusal = out.refusal;
    refused.caseAssessment = out.caseAssessment;
    refused.maintAward = out.maintAward;
    refused.suggestedMaintAward = out.suggestedMaintAward;
    refused.term = out.term;
    refused.otherNetWithout = out.otherNetWithout;
    refused.otherNetWith = out.otherNetWith;
    return refused;
  }
  return out;
}
