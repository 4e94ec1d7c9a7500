#include "income/MonthlyIncome.h"

#include <initializer_list>

#include "platform/Numeric.h"
#include "platform/ShownCents.h"
#include "support/WholeDollars.h"

namespace {

// A yearly item a month as the income window shows it: its 4-byte monthly
// figure to the cent, and the whole dollars the worksheet counts of it.
MonthlyItem OfYear(float yearly) {
  return {CentsAsShown(ToSingle(static_cast<double>(yearly) * kYearToMonth)), MonthlyItemWholeDollars(yearly)};
}

// Whether the yearly items add up to the total the window made of them (a
// total set without its items does not).
bool ItemsMake(float total, std::initializer_list<float> items) {
  double sum = 0;
  for (const float item : items) sum += item;
  return ToSingle(sum) == total;
}

}  // namespace

float FicaOnlyEarnings(const PartyIncomeBlock& p, bool claimant) {
  if (IncomeImputed(p, claimant)) return 0.0f;
  return claimant ? p.ClaimEarnedExemptIncome : p.OtherEarnedExemptIncome;
}

PartyMonthlyIncome MonthlyIncomeOf(const PartyIncomeBlock& p, bool claimant) {
  const auto pick = [claimant](float c, float o) { return claimant ? c : o; };
  PartyMonthlyIncome m;
  m.imputed = IncomeImputed(p, claimant);
  const float earned = pick(p.ClaimEarnedIncome, p.OtherEarnedIncome);
  const float ficaOnly = FicaOnlyEarnings(p, claimant);
  (m.imputed ? m.imputedWages : m.wages) = OfYear(earned);
  m.ficaOnly = OfYear(ficaOnly);
  const float self = pick(p.ClaimSelfIncome, p.OtherSelfIncome);
  const float st = pick(p.ClaimSTIncome, p.OtherSTIncome);
  const float ss = pick(p.ClaimSSIncome, p.OtherSSIncome);
  const float pt = pick(p.ClaimPTIncome, p.OtherPTIncome);
  const float lt = pick(p.ClaimLTIncome, p.OtherLTIncome);
  const float pension = pick(p.ClaimPensionIncome, p.OtherPensionIncome);
  const float free = pick(p.ClaimFreeIncome, p.OtherFreeIncome);
  const float priorMaint = pick(p.ClaimPriorMaintIncome, p.OtherPriorMaintIncome);
  m.interest = OfYear(st);
  m.business = OfYear(self);
  m.priorMaintenance = OfYear(priorMaint);
  m.longTermGains = OfYear(lt);
  m.pensions = OfYear(pension);
  m.passive = OfYear(pt);
  m.taxFree = OfYear(free);
  m.socialSecurity = OfYear(ss);
  // The gross income is the items in the order the window totals them.
  const float gross = pick(p.ClaimGrossIncome, p.OtherGrossIncome);
  m.gross = ItemsMake(gross, {earned, ficaOnly, self, st, ss, pt, lt, pension, free, priorMaint})
                ? m.ItemsGross()
                : MonthlyWholeDollars(gross);

  const float stIndus = pick(p.ClaimStIndusAmt, p.OtherStIndusAmt);
  const float dues = pick(p.ClaimDuesAmt, p.OtherDuesAmt);
  const float pensionPay = pick(p.ClaimPensionPayAmt, p.OtherPensionPayAmt);
  const float retire = pick(p.ClaimRetireAmt, p.OtherRetireAmt);
  const float paidOld = pick(p.ClaimMaintPaidOld, p.OtherMaintPaidOld);
  const float paidNew = pick(p.ClaimMaintPaidNew, p.OtherMaintPaidNew);
  m.industrialInsurance = OfYear(stIndus);
  m.dues = OfYear(dues);
  m.pensionPlan = OfYear(pensionPay);
  m.voluntaryRetirement = OfYear(retire);
  // Both kinds a month each, added in the 4-byte figure the window shows.
  const float paidMonthly = ToSingle(static_cast<double>(ToSingle(static_cast<double>(paidNew) * kYearToMonth)) +
                                     ToSingle(static_cast<double>(paidOld) * kYearToMonth));
  m.priorMaintenancePaid = {CentsAsShown(paidMonthly), WholeDollarsOfCents(paidMonthly)};
  const float deductions = pick(p.ClaimWSDeductions, p.OtherWSDeductions);
  m.deductions = ItemsMake(deductions, {dues, stIndus, pensionPay, retire, paidOld, paidNew})
                     ? m.ItemsDeductions()
                     : MonthlyWholeDollars(deductions);
  return m;
}
