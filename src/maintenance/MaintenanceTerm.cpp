// Target share, income-band factor, term recommendation and whole months.
#include <cmath>

#include "maintenance/MaintenanceCalc.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "support/WholeDollars.h"

namespace {

double SplitShare(double r) {
  const double third = 1.0 / 3.0;
  const double twoThirds = 2.0 / 3.0;
  if (r <= 0.2) return 0.36;
  if (r < 0.25) return 0.37;
  if (r == 0.25) return 0.38;
  if (r < third) return 0.40;
  if (r == third) return 0.45;
  if (r < 0.4) return 0.46;
  if (r == 0.4) return 0.47;
  if (r < 0.5) return 0.48;
  if (r == 0.5) return 0.50;
  if (r < 0.6) return 0.52;
  if (r == 0.6) return 0.53;
  if (r < twoThirds) return 0.54;
  if (r == twoThirds) return 0.55;
  if (r < 0.75) return 0.60;
  if (r == 0.75) return 0.62;
  if (r < 0.8) return 0.63;
  return 0.64;
}

double SharedShare(float t, int16_t n) {
  const double nd = n;
  double share = 0;
  if (t > 0.65f) share = n <= 1 ? 0.55 : n == 2 ? 0.60 : 0.64;
  else if (t < 0.35f) share = n <= 1 ? 0.45 : n == 2 ? 0.40 : 0.36;
  else if (t < 0.45f) share = 0.48 - 0.02 * (nd - 1) - (0.45 - t) / 5;
  else if (t <= 0.48f) share = 0.48;
  else if (t <= 0.52f) share = 0.50;
  else if (t <= 0.55f) share = 0.52;
  else if (t <= 0.65f) share = 0.52 + 0.02 * (nd - 1) + (t - 0.55) / 5;
  else share = 0.50;  // no overnight share at all
  if (share < 0.36) share = 0.36;
  if (share > 0.64) share = 0.64;
  return share;
}

std::string Years(double value) { return Format(value, QStringLiteral("#0.0")).toStdString(); }
// A 4-byte duration is rounded on its own seven digits: 4.35 held as
// 4.3499999 reads "4.4", as every other 4-byte value of the program does.
std::string Years(float value) { return Format(value, QStringLiteral("#0.0")).toStdString(); }

}  // namespace

double TargetShare(const std::string& custodyType, int16_t claimSplitCount, int16_t otherSplitCount,
                   float claimTimeFraction, int16_t numMinors) {
  if (custodyType == "Split") {
    const double total = static_cast<double>(claimSplitCount) + otherSplitCount;
    // The checks keep at least one child with each party; without children
    // the split is even.
    const double r = total > 0 ? claimSplitCount / total : 0.5;
    return SplitShare(r);
  }
  if (custodyType == "Shared") return SharedShare(claimTimeFraction, numMinors);
  if (custodyType == "Cust") {
    if (numMinors <= 1) return 0.55;
    if (numMinors == 2) return 0.60;
    if (numMinors == 3) return 0.64;
    if (numMinors == 4) return 0.65;
    return 0.66;
  }
  if (custodyType == "NonCust") {
    if (numMinors <= 1) return 0.45;
    if (numMinors == 2) return 0.40;
    if (numMinors == 3) return 0.36;
    if (numMinors == 4) return 0.35;
    return 0.34;
  }
  return 0.50;
}

double IncomeBandFactor(double d) {
  double factor = 1;
  if (d <= 20000) factor = 1;
  else if (d <= 25000) factor = 0.98;
  else if (d <= 30000) factor = 0.96;
  else if (d <= 35000) factor = 0.94;
  else if (d <= 40000) factor = 0.92;
  else if (d <= 90000) factor = 0.91;
  else if (d <= 290000) factor = 0.91 - 0.212 * (d - 90000) / 200000;
  else factor = 0.698 - 0.01 * (d - 290000) / 25000;
  if (!(factor >= 0.48)) factor = 0.48;
  return factor;
}

TermLines MaintTermLines(float s, float yF, float a) {
  const double y = yF;
  const double v = y * 0.3;
  // The 4-byte products of the short-term rows.
  const float y3 = ToSingle(static_cast<double>(ToSingle(y * 3)) / 10);
  const float y32 = ToSingle(static_cast<double>(ToSingle(y * 32)) / 100);
  TermLines t;
  if (!(a > 0)) {
    if (s < 50.0f) {
      t.line1 = " Barring Unusual Circumstances, This Case Does Not Justify An Award";
    } else {
      t.line1 = " While This Case Has Maintenance Aspects, No Award Is Suggested.";
      t.line2 = " A Greater Income Differential Would Justify An Award.";
    }
    return t;
  }
  if (s >= 83.0f) {
    t.line1 = " Maintenance Should Not Be Limited By Any Term Of Years.";
  } else if (s >= 78.0f) {
    if (yF >= 22.0f) {
      t.line1 = " Permanent Maintenance Is Advised.";
      t.line2 = " A Term, If Chosen, Should Run For " + Years(y * 0.5) + " Years.";
    } else {
      t.line1 = " Permanent Maintenance Should Be Considered.";
      t.line2 = " Long Term Maintenance Should Run For " + Years(y * 0.48) + " Years";
    }
  } else if (s >= 73.0f) {
    if (yF >= 20.0f) {
      t.line1 = " Permanent Maintenance Could Be Considered.";
      t.line2 = " Maintenance Should Continue For " + Years(y * 0.46) + " Years.";
    } else if (y * 0.45 > 6) {
      t.line1 = " Maintenance Should Continue For " + Years(y * 0.45) + " Years.";
    } else {
      t.line1 = " Maintenance Should Continue For 6 Years.";
    }
  } else if (s >= 66.0f) {
    t.line1 = " Maintenance Should Run For A Period Of " + Years(y * 0.395) + " Years.";
  } else if (s >= 60.0f) {
    if (yF >= 17.8f) {
      t.line1 = " Maintenance Should Run For A period Between 6 And " + Years(y * 3.5 / 10) + " Years.";
    } else {
      const double low = y * 3.3 / 10;
      // Past 15.15 years the computed bound exceeds five years: the range is
      // written low end first.
      if (low > 5)
        t.line1 = " Maintenance Should Run For A Period Between 5 And " + Years(low) + " Years.";
      else
        t.line1 = " Maintenance Should Run For A Period Between " + Years(low) + " And 5 Years.";
    }
  } else if (s >= 50.0f) {
    if (v <= 5)
      t.line1 = " Maintenance Should Run For " + Years(y3) + " To 5 Years.";
    else
      t.line1 = " Maintenance Should Run For 5 To " + Years(y32) + " Years.";
  } else if (s >= 25.0f) {
    if (v < 3) {
      t.line1 = " Maintenance Should Run For " + Years(y3) + " Years.";
      t.line2 = " Assuming An Award, The Maximum Duration Is 3 Years.";
    } else if (v <= 4.2) {
      t.line1 = " Three Years Of Maintenance Should Be Awarded.";
    } else {
      t.line1 = " Maintenance Should Run From 3 To 5 Years.";
    }
  } else if (s >= 19.0f) {
    if (v < 3) {
      t.line1 = " If Maintenance Is Awarded, Maintenance Should Run For " + Years(y3) + " Years.";
      t.line2 = " Assuming An Award, A Period No Longer Than 3 Years is Suggested.";
    } else if (v <= 4.2) {
      t.line1 = " If Maintenance is Awarded, A Maximum Duration Of 3 Years Is Suggested.";
    } else {
      t.line1 = " If Maintenance is Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.";
    }
  } else {
    t.line1 = " No Maintenance Is Recommended.";
    if (v < 3)
      t.line2 = " But If Awarded, Maintenance Should Run For " + Years(y3) + " Years.";
    else if (v <= 4.2)
      t.line2 = " But If Awarded, A Maximum Duration Of 3 Years Is Suggested.";
    else
      t.line2 = " But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.";
  }
  return t;
}

float WholeMonths(float yearlyAward) { return ToSingle(12.0 * MonthlyMaintenance(yearlyAward)); }

PresentValue ComputePresentValueOf(float yearlyAward, float durationYears, float taxRate,
                                   float yearlyDiscountRate) {
  PresentValue pv;
  const float afterTax = 1.0f - taxRate;
  const double payment = static_cast<double>(yearlyAward) / 12 * afterTax;
  pv.monthlyRate = yearlyDiscountRate / 12.0f;
  const float months = durationYears * 12.0f;
  const double n = months > 0 ? std::floor(static_cast<double>(months)) : 0.0;
  const float factor = 1.0f - pv.monthlyRate;
  // Payments at the start of each month: P (1 + q + ... + q^(n-1)).
  if (factor == 1.0f) {
    pv.value = n * payment;
  } else {
    const double q = factor;
    pv.value = payment * (1 - std::pow(q, n)) / (1 - q);
  }
  return pv;
}
