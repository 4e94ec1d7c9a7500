#include "income/MonthlyIncome.h"

#include "platform/Numeric.h"
#include "platform/ShownCents.h"
#include "support/WholeDollars.h"

namespace {

// A yearly item a month as the income window shows it: its monthly figure
// to the cent, and the whole dollars the worksheet counts of it.
MonthlyItem OfYear(double yearly) {
  const double cents = MonthlyItemCents(yearly);
  return {cents, RoundWhole(cents)};
}

using B = PartyIncomeBlock;
using M = PartyMonthlyIncome;

// An item of both parties and the line it makes.
struct Line {
  double B::*claim;
  double B::*other;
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

double FicaOnlyEarnings(const PartyIncomeBlock& p, bool claimant) {
  if (IncomeImputed(p, claimant)) return 0;
  return claimant ? p.ClaimEarnedExemptIncome : p.OtherEarnedExemptIncome;
}

double CountedTotalIncome(const PartyIncomeBlock& p, bool claimant) {
  if (!IncomeImputed(p, claimant)) return claimant ? p.ClaimTotalIncome : p.OtherTotalIncome;
  // The items in the order the window totals them, the FICA-only pay left
  // out.
  double items = claimant ? p.ClaimEarnedIncome : p.OtherEarnedIncome;
  items += FicaOnlyEarnings(p, claimant);
  for (const Line& l : kGrossLines) items += p.*(claimant ? l.claim : l.other);
  return items;
}

PartyMonthlyIncome MonthlyIncomeOf(const PartyIncomeBlock& p, bool claimant) {
  const auto of = [&](double B::*claim, double B::*other) { return p.*(claimant ? claim : other); };
  PartyMonthlyIncome m;
  m.imputed = IncomeImputed(p, claimant);
  const double earned = of(&B::ClaimEarnedIncome, &B::OtherEarnedIncome);
  const double ficaOnly = FicaOnlyEarnings(p, claimant);
  (m.imputed ? m.imputedWages : m.wages) = OfYear(earned);
  m.ficaOnly = OfYear(ficaOnly);
  // Whether the items make the gross the window totalled (a gross set
  // without its items does not): added in the window's order.
  double items = earned + ficaOnly;
  for (const Line& l : kGrossLines) {
    m.*l.item = OfYear(of(l.claim, l.other));
    items += of(l.claim, l.other);
  }
  const double gross = of(&B::ClaimGrossIncome, &B::OtherGrossIncome);
  m.gross = items == gross ? m.ItemsGross() : MonthlyWholeDollars(gross);

  double deductionItems = 0;
  for (const Line& l : kDeductionLines) {
    m.*l.item = OfYear(of(l.claim, l.other));
    deductionItems += of(l.claim, l.other);
  }
  const double paidOld = of(&B::ClaimMaintPaidOld, &B::OtherMaintPaidOld);
  const double paidNew = of(&B::ClaimMaintPaidNew, &B::OtherMaintPaidNew);
  deductionItems += paidOld;
  deductionItems += paidNew;
  // Both kinds a month each, each to the cent its box shows, added as one
  // line.
  const double paidMonthly = MonthlyItemCents(paidNew) + MonthlyItemCents(paidOld);
  m.priorMaintenancePaid = {CentsAsShown(paidMonthly), RoundWhole(CentsAsShown(paidMonthly))};
  const double deductions = of(&B::ClaimWSDeductions, &B::OtherWSDeductions);
  m.deductions = deductionItems == deductions ? m.ItemsDeductions() : MonthlyWholeDollars(deductions);
  return m;
}

CurrentMaintenance CurrentMaintenanceOf(double otherPaysClaimant) {
  CurrentMaintenance m;
  if (otherPaysClaimant > 0) m.claimantReceives = otherPaysClaimant;
  if (otherPaysClaimant < 0) m.claimantPays = -otherPaysClaimant;
  return m;
}

std::optional<MaintenanceLines> CurrentMaintenanceOf(const MaintenanceLines& asHeld) {
  if ((asHeld.received < 0 && asHeld.paid > 0) || (asHeld.paid < 0 && asHeld.received > 0)) return std::nullopt;
  // Each line by the signed rule, the party standing as the one whose
  // figure it is: what the received line holds comes to it from the other
  // party, what the paid line holds goes the other way.
  const CurrentMaintenance fromReceived = CurrentMaintenanceOf(asHeld.received);
  const CurrentMaintenance fromPaid = CurrentMaintenanceOf(-asHeld.paid);
  return MaintenanceLines{fromReceived.claimantReceives + fromPaid.claimantReceives,
                          fromReceived.claimantPays + fromPaid.claimantPays};
}
