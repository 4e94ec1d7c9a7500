#pragma once
// Each party's monthly income and deductions, as every paper of the case
// states them: the worksheet's lines 1 and 2 (Get Data), the child support
// computation's monthly nets (and so the results window, the report, the
// synopses and the maintenance tables that take them), the express window's
// monthly gross and the financial declaration's income section (its Get
// Data). The sworn declaration and the worksheet filed with it thus state
// one gross and one net for each party.
//
// The items are the income window's, kept yearly; a month is the figure
// the income window shows for it (its monthly figure to the cent as shown,
// `MonthlyItemCents`), and counts as those cents' whole dollars. A sum counts the whole dollars of its items, as
// the worksheet adds its printed lines.
//
// An imputed income stands for the party's earning capacity in place of
// what the party earns (`IncomeImputed`): the imputed wages are line 1f,
// and no earned income of either kind counts beside them, neither in the
// gross nor in the taxes on it (`FicaOnlyEarnings`, `CountedTotalIncome`).
#include <optional>

#include "income/PartyIncomeBlock.h"

// One item a month: the cents the income window shows for it, and the
// whole dollars it counts.
struct MonthlyItem {
  double cents = 0;
  double dollars = 0;
};

struct PartyMonthlyIncome {
  bool imputed = false;
  // Line 1a: wages subject to federal tax and FICA, and earned income
  // subject only to FICA (none when the income is imputed).
  MonthlyItem wages, ficaOnly;
  // Line 1f: the imputed wages (none unless imputed).
  MonthlyItem imputedWages;
  // Line 1b: interest, dividends and short-term gains.
  MonthlyItem interest;
  // Line 1c: business income.
  MonthlyItem business;
  // Line 1d: maintenance received from prior marriages.
  MonthlyItem priorMaintenance;
  // Line 1e: long-term gains, pensions and retirement plans, rentals and
  // royalties, income not subject to tax, social security.
  MonthlyItem longTermGains, pensions, passive, taxFree, socialSecurity;
  // Lines 2c to 2f.
  MonthlyItem industrialInsurance, dues, pensionPlan, voluntaryRetirement;
  // Line 2g: maintenance paid to prior spouses, under orders before 2019
  // and after 2018, each made a month and added as one line.
  MonthlyItem priorMaintenancePaid;

  // Line 1a as a sum of its two parts.
  double Wages() const { return wages.dollars + ficaOnly.dollars; }
  // Line 1e.
  double OtherIncome() const {
    return longTermGains.dollars + pensions.dollars + passive.dollars + taxFree.dollars + socialSecurity.dollars;
  }
  // Line 1g without the current maintenance: the items' whole dollars.
  double ItemsGross() const {
    return Wages() + imputedWages.dollars + interest.dollars + business.dollars + priorMaintenance.dollars +
           OtherIncome();
  }
  // Lines 2c to 2g: the items' whole dollars (no taxes, no current
  // maintenance).
  double ItemsDeductions() const {
    return industrialInsurance.dollars + dues.dollars + pensionPlan.dollars + voluntaryRetirement.dollars +
           priorMaintenancePaid.dollars;
  }
  // The gross and the deductions every computation counts: the items' sums;
  // for a gross income (or worksheet deductions) set without its items,
  // that total a month in whole dollars.
  double gross = 0;
  double deductions = 0;
};

// The current maintenance a month as the papers state it. The case keeps
// one signed figure, what the other party pays the claimant (negative when
// the claimant pays); a paper states it as the court reads its lines: the
// amount, never below zero, as maintenance received by the party who
// receives it and as maintenance paid by the party who pays it. A negative
// amount received would understate the receiver's gross (worksheet line 1g,
// the declaration's gross income) and a negative amount paid the payer's
// deductions (line 2i), though both nets come out the same.
struct CurrentMaintenance {
  double claimantReceives = 0;  // and the other party pays
  double claimantPays = 0;      // and the other party receives
  double Received(bool claimant) const { return claimant ? claimantReceives : claimantPays; }
  double Paid(bool claimant) const { return claimant ? claimantPays : claimantReceives; }
};
CurrentMaintenance CurrentMaintenanceOf(double otherPaysClaimant);

// One party's two current maintenance lines of a paper (received, paid),
// each as its box holds it.
struct MaintenanceLines {
  double received = 0, paid = 0;
};
// Those lines as the court reads them, by the rule above: an amount below
// zero received is that amount paid, one below zero paid is received, so
// the party's gross less its deductions, and so its net, stays as it was.
// A worksheet an earlier edition's Get Data filled holds the signed figure
// on the claimant's line 1d and the other party's line 2g; a user may type
// a received line's payment as a negative. No value where a line below zero
// stands beside an amount the other way on the party's other line: putting
// it as the court reads it would add two entries into one line.
std::optional<MaintenanceLines> CurrentMaintenanceOf(const MaintenanceLines& asHeld);

// The party's monthly income and deductions from the yearly items (the
// state the income windows keep whenever no command runs on them).
PartyMonthlyIncome MonthlyIncomeOf(const PartyIncomeBlock& p, bool claimant);

// The party's earned income subject only to FICA, yearly, as its taxes
// count it: none when the income is imputed, since the gross leaves it out
// and the payroll tax belongs to the income counted (the net is the gross
// less what that gross costs); otherwise the item.
double FicaOnlyEarnings(const PartyIncomeBlock& p, bool claimant);

// The party's total income from all sources, yearly, as its gross and its
// taxes count it: the income window's total, less the earned income subject
// only to FICA that an imputed income leaves out. It sets the party's share
// of a joint return and the other income beside social security, so every
// tax taken from an imputed income is the tax on that income alone.
double CountedTotalIncome(const PartyIncomeBlock& p, bool claimant);
