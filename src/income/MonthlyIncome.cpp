#include "income/MonthlyIncome.h"

#include "platform/Numeric.h"
#include "platform/ShownCents.h"
#include "support/WholeDollars.h"

namespace {

// A yearly item a month as the income window shows it: its 4-byte monthly
// figure to the cent, and the whole dollars the worksheet counts of it.
MonthlyItem OfYear(float yearly) {
  return {CentsAsShown(ToSingle(static_cast<double>(yearly) * kYearToMonth)), MonthlyItemWholeDollars(yearly)};
}

using B = PartyIncomeBlock;
using M = PartyMonthlyIncome;

// An item of both parties and the line it makes.
struct Line {
  float B::*claim;
  float B::*other;
  MonthlyItem M::*item;
};

// The gross items after the earned income, in the order the income window
// totals them.
constexpr Line kGrossLines[] = {
    {&B::ClaimSelfIncome, &B::OtherSelfIncome, &M::business},
    {&B::ClaimSTIncome, &B::OtherSTIncome, &M::interest},
    {&B::ClaimSSIncome, &B::OtherSSIncome, &M::socialSecurity},
    {&B::ClaimPTIncome, &B::OtherPTIncome, &M::passive},
    {&B::ClaimLTIncome, &B::OtherLTIncome, &M::longTermGains},
    {&B::ClaimPensionIncome, &B::OtherPensionIncome, &M::pensions},
    {&B::ClaimFreeIncome, &B::OtherFreeIncome, &M::taxFree},
    {&B::ClaimPriorMaintIncome, &B::OtherPriorMaintIncome, &M::priorMaintenance},
};

// Lines 2c to 2f, in the order the income window totals them.
constexpr Line kDeductionLines[] = {
    {&B::ClaimDuesAmt, &B::OtherDuesAmt, &M::dues},
    {&B::ClaimStIndusAmt, &B::OtherStIndusAmt, &M::industrialInsurance},
    {&B::ClaimPensionPayAmt, &B::OtherPensionPayAmt, &M::pensionPlan},
    {&B::ClaimRetireAmt, &B::OtherRetireAmt, &M::voluntaryRetirement},
};

}  // namespace

float FicaOnlyEarnings(const PartyIncomeBlock& p, bool claimant) {
  if (IncomeImputed(p, claimant)) return 0.0f;
  return claimant ? p.ClaimEarnedExemptIncome : p.OtherEarnedExemptIncome;
}

float CountedTotalIncome(const PartyIncomeBlock& p, bool claimant) {
  if (!IncomeImputed(p, claimant)) return claimant ? p.ClaimTotalIncome : p.OtherTotalIncome;
  // The items in the order the window totals them, the FICA-only pay left
  // out.
  double items = claimant ? p.ClaimEarnedIncome : p.OtherEarnedIncome;
  items += FicaOnlyEarnings(p, claimant);
  for (const Line& l : kGrossLines) items += p.*(claimant ? l.claim : l.other);
  return ToSingle(items);
}

PartyMonthlyIncome MonthlyIncomeOf(const PartyIncomeBlock& p, bool claimant) {
  const auto of = [&](float B::*claim, float B::*other) { return p.*(claimant ? claim : other); };
  PartyMonthlyIncome m;
  m.imputed = IncomeImputed(p, claimant);
  const float earned = of(&B::ClaimEarnedIncome, &B::OtherEarnedIncome);
  const float ficaOnly = FicaOnlyEarnings(p, claimant);
  (m.imputed ? m.imputedWages : m.wages) = OfYear(earned);
  m.ficaOnly = OfYear(ficaOnly);
  // Whether the items make the gross the window totalled (a gross set
  // without its items does not): added in the window's order.
  double items = static_cast<double>(earned) + ficaOnly;
  for (const Line& l : kGrossLines) {
    m.*l.item = OfYear(of(l.claim, l.other));
    items += of(l.claim, l.other);
  }
  const float gross = of(&B::ClaimGrossIncome, &B::OtherGrossIncome);
  m.gross = ToSingle(items) == gross ? m.ItemsGross() : MonthlyWholeDollars(gross);

  double deductionItems = 0;
  for (const Line& l : kDeductionLines) {
    m.*l.item = OfYear(of(l.claim, l.other));
    deductionItems += of(l.claim, l.other);
  }
  const float paidOld = of(&B::ClaimMaintPaidOld, &B::OtherMaintPaidOld);
  const float paidNew = of(&B::ClaimMaintPaidNew, &B::OtherMaintPaidNew);
  deductionItems += paidOld;
  deductionItems += paidNew;
  // Both kinds a month each, added in the 4-byte figure the window shows.
  const float paidMonthly = ToSingle(static_cast<double>(ToSingle(static_cast<double>(paidNew) * kYearToMonth)) +
                                     ToSingle(static_cast<double>(paidOld) * kYearToMonth));
  m.priorMaintenancePaid = {CentsAsShown(paidMonthly), WholeDollarsOfCents(paidMonthly)};
  const float deductions = of(&B::ClaimWSDeductions, &B::OtherWSDeductions);
  m.deductions = ToSingle(deductionItems) == deductions ? m.ItemsDeductions() : MonthlyWholeDollars(deductions);
  return m;
}
