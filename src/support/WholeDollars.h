#pragma once
// The one rounding of a case's child support figures. The child support
// computation, the worksheet's lines and the synopses all work their figures
// out through these, so every paper of a case states the same figures; the
// maintenance computation takes its monthly award, the child support and
// the lines of its yearly tables through them too.
//
// Every figure a paper prints is a whole dollar worked out from whole
// dollars: an entered expense counts as the whole dollars its box shows;
// each share (a parent's share of the basic support or of the expenses, the
// limitation to the net above the reserve, the basic obligation raised by
// half, an obligation weighed by the other parent's time or children) is
// rounded once, where it is formed; every sum and difference is taken of
// the rounded figures. The worksheet's line 17 is then the computation's
// transfer, each of its printed lines adds as printed, and a synopsis's
// difference is the difference of the two obligations it prints.
//
// This departs on purpose from a worksheet that carries each line unrounded
// behind boxes showing whole dollars: there line 15 could read 2,280 +
// 2,197 = 4,478 and line 17 a dollar more than the results window, so the
// filed form's own arithmetic was wrong and two papers of one case named
// two transfers.
#include <cmath>
#include <optional>

#include "platform/Numeric.h"
#include "platform/ShownCents.h"

// Keeps the share divisor off zero.
inline constexpr double kIncomeShareGuard = 1e-8;

// An entered amount (an expense, a credit) as it counts: whole dollars,
// halves away from zero, as its box shows it.
inline double WholeDollars(double amount) { return RoundWhole(amount); }

// A yearly amount a month (a tax, a gross income or deduction without its
// items), in whole dollars.
inline double MonthlyWholeDollars(double yearly) { return RoundWhole(yearly / 12); }

// A party's income tax a month (worksheet line 2a): the federal tax less
// the credits plus the state tax, each a month in whole dollars by itself,
// as the monthly net income counts them. Refundable credits can make it
// negative.
inline double MonthlyIncomeTax(float federalTax, float credits, float stateTax) {
  return MonthlyWholeDollars(federalTax) - MonthlyWholeDollars(credits) + MonthlyWholeDollars(stateTax);
}

// An amount a box shows to the cent (the current maintenance, kept as the
// express window's box reads it, 8 bytes), in the whole dollars the
// worksheet reads from the box Get Data copies it to: the cents exactly as
// the box shows them (`CentsAsShown`), then the dollars. $100,000.45 counts
// $100,000 on every paper; its 4-byte copy, 100,000.453125, shows as
// 100,000.5 on its 7 digits and counted $100,001 beside line 1d's $100,000.
inline double WholeDollarsOfCents(double amount) { return RoundWhole(CentsAsShown(amount)); }

// The income windows' factor from a year to a month (`IncomePeriodFactor`).
inline constexpr double kYearToMonth = 1.0 / 12;

// A yearly income item (a gross income item, a worksheet deduction) a month
// as the income window shows it: its monthly figure to the cent, exactly as
// the box shows it (the figure Get Data copies to the worksheet's line 1 or
// 2). $17,165.94 a year is 1,430.495 a month, which shows as 1,430.50.
inline double MonthlyItemCents(double yearly) { return CentsAsShown(yearly * kYearToMonth); }

// The same in whole dollars, as the worksheet's line 1 or 2 counts it. A
// party's monthly gross income is the sum of its items so counted, as line
// 1g is.
inline double MonthlyItemWholeDollars(double yearly) { return RoundWhole(MonthlyItemCents(yearly)); }

// A monthly amount a year (the child support between the parties, an
// expense): twelve times the whole dollars a month, as the maintenance
// window and its report state it yearly.
inline double YearOfWholeMonths(double monthly) { return 12 * RoundWhole(monthly); }

// A yearly line of the maintenance window's and report's income tables (an
// income, a tax, a credit, the award), in whole dollars; each party's net
// after maintenance is the sum of its lines.
inline double YearlyWholeDollars(double yearly) { return RoundWhole(yearly); }

// The monthly maintenance of a yearly award, as the child support
// computation takes it: the award over 12 (a 4-byte quotient) to the nearest
// whole dollar, a half going to the even neighbour.
inline float MonthlyMaintenance(float yearlyAward) {
  return ToSingle(RoundHalfEven(static_cast<double>(yearlyAward / 12.0f)));
}

// A parent's share of the combined monthly net income, kept as a 4-byte
// float (worksheet line 6).
inline float IncomeShare(double net, double combined) { return ToSingle(net / (combined + kIncomeShareGuard)); }

// A part of an amount by a share or a weight, in whole dollars: the one
// rounding of every share (worksheet lines 7 and 14, the weighed
// obligations of the shared and split formulas).
inline double ShareOf(double amount, double share) { return RoundWhole(amount * share); }

// Half an amount in whole dollars: a dual worksheet halves each party's
// expense obligation (its share of the expenses, unrounded) and its expense
// credit, each half rounded once, and the net obligations add the halves.
inline double HalfOf(double amount) { return RoundWhole(amount / 2); }

// What a parent's net income leaves above the self-support reserve, in
// whole dollars (worksheet line 8c).
inline double RoomAboveReserve(double net, double reserve) { return RoundWhole(net - reserve); }

// The basic obligation raised by half for the sum of days with 1.5 times the
// basic obligation.
inline double RaisedBasicObligation(double basic) { return RoundWhole(basic * 1.5); }

// The weights of the shared-custody formulas: the other party's obligation
// is weighed by the claimant's overnights over both parties' (their squares
// for the sum of days squared), the claimant's by the other party's. None
// when the overnights weigh nothing (none entered, or no number).
struct TimeWeights {
  double ofOtherObligation = 0;
  double ofClaimObligation = 0;
};
inline std::optional<TimeWeights> SharedTimeWeights(double claimNights, double otherNights, bool squaredDays) {
  const double c = squaredDays ? claimNights * claimNights : claimNights;
  const double o = squaredDays ? otherNights * otherNights : otherNights;
  const double weight = c + o;
  if (!std::isfinite(weight) || weight == 0) return std::nullopt;
  return TimeWeights{c / weight, o / weight};
}

// The weight of a parent's obligation by the Arvey formula: the share of the
// children living with the other parent, a 4-byte float.
inline float ResidenceWeight(float childrenWithOtherParent, float children) {
  return childrenWithOtherParent / children;
}

// A party's monthly income after the transfer and the expenses it paid:
// the net, plus the transfer received or less the transfer paid, less the
// expenses, each in whole dollars.
inline double IncomeAfterSupport(double net, double transfer, double expensesPaid, bool receives) {
  const double paid = WholeDollars(transfer);
  return (receives ? net + paid : net - paid) - WholeDollars(expensesPaid);
}

// The split transfer by the Arvey formula, the one owner of it: each
// parent's obligation weighed by the share of the children living with the
// other parent (`ResidenceWeight`, of `children`), in whole dollars
// (`ShareOf`), and the difference of the two. The child support computation
// weighs a pass's net obligations by the case's split of its children (the
// results window, the report and the order summary state it); the split
// synopsis and the split attachment's notice weigh the worksheet's lines 17
// by the children each column's parent keeps (`ArveyWeighedObligations`,
// support/WorksheetCalc.h). Where the worksheet was changed by hand, each
// paper still states the one transfer of its own figures, and the
// worksheets preview tells where the two differ (`RSAttachmentNotice`).
struct ArveyWeighed {
  double first = 0, second = 0;  // each parent's obligation, weighed
  // What the first parent pays the second (below zero: the second pays).
  double Transfer() const { return first - second; }
};
inline ArveyWeighed WeighedByArvey(double firstObligation, float childrenWithFirst, double secondObligation,
                                   float childrenWithSecond, float children) {
  return {ShareOf(firstObligation, ResidenceWeight(childrenWithSecond, children)),
          ShareOf(secondObligation, ResidenceWeight(childrenWithFirst, children))};
}

// The transfer from the other party to the claimant of two weighed
// obligations: the difference of the two, each in whole dollars.
inline double WeighedTransfer(double otherObligation, double otherWeight, double claimObligation,
                              double claimWeight) {
  return ShareOf(otherObligation, otherWeight) - ShareOf(claimObligation, claimWeight);
}
