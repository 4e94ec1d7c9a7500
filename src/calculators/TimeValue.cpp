#include "calculators/TimeValue.h"

#include <cmath>

namespace {
// (g - 1) / i with g = (1 + i)^n, exact near and at i = 0.
double growthOverRate(double i, double n) {
  if (i == 0) return n;
  return std::expm1(n * std::log1p(i)) / i;
}
}  // namespace

double FV(double i, double n, double pmt, double pv, int t) {
  const double g = std::pow(1 + i, n);
  return -(pv * g + pmt * (1 + i * t) * growthOverRate(i, n));
}

double PV(double i, double n, double pmt, double fv, int t) {
  const double g = std::pow(1 + i, n);
  return -(fv + pmt * (1 + i * t) * growthOverRate(i, n)) / g;
}

double PMT(double i, double n, double pv, double fv, int t) {
  const double g = std::pow(1 + i, n);
  return -(fv + pv * g) / ((1 + i * t) * growthOverRate(i, n));
}

double IPMT(double i, double k, double n, double pv) {
  if (i == 0) return 0;
  return i * FV(i, k - 1, PMT(i, n, pv, 0, 0), pv, 0);
}

std::optional<double> RATE(double n, double pmt, double pv, double fv, int t, double guess) {
  // The root at 0 exactly: the payments add up to the amount.
  if (pv + pmt * n + fv == 0) return 0.0;
  auto f = [&](double i) {
    return pv * std::pow(1 + i, n) + pmt * (1 + i * t) * growthOverRate(i, n) + fv;
  };
  double i = guess;
  for (int step = 0; step < 100; ++step) {
    if (!(i > -1) || !std::isfinite(i)) return std::nullopt;
    const double h = std::max(1e-7, std::fabs(i) * 1e-6);
    const double y = f(i);
    const double slope = (f(i + h) - f(i - h)) / (2 * h);
    if (!std::isfinite(y) || !std::isfinite(slope) || slope == 0) return std::nullopt;
    const double next = i - y / slope;
    if (std::fabs(next - i) < 1e-12) {
      if (std::fabs(next) < 1e-12) return 0.0;
      return next;
    }
    i = next;
  }
  return std::nullopt;
}

FinResult FinCalculate(int mode, double t1, double t2, double t3, double t4) {
  FinResult r;
  auto valid = [&](double v) {
    if (!std::isfinite(v) || v < 0) return false;
    r.answer = v;
    r.outcome = FinOutcome::Answer;
    return true;
  };
  switch (mode) {
    case 1: {
      const double i = t3 / 1200;
      valid(PMT(i, t2, -t1, 0, 0));
      return r;
    }
    case 2:
    case 3: {
      if (mode == 3 && t4 > t2) {
        r.outcome = FinOutcome::OptionPeriod;
        return r;
      }
      // Guesses 0.005, 0.010, ... as a running sum. A guess whose rate does
      // not settle, or whose later steps give no finite number, gives way to
      // the next one; past 1 the rate is illogical.
      for (double guess = 0.005; guess <= 1; guess += 0.005) {
        const std::optional<double> i = RATE(t2, t3, -t1, 0, 0, guess);
        if (!i) continue;
        if (*i < 0) return r;
        if (mode == 2) {
          const double yearly = *i * 12 * 100;
          if (!std::isfinite(yearly)) continue;
          valid(yearly);
          return r;
        }
        // The interest parts of the whole periods made, IPMT summed over k = 1
        // to floor(K): the level payments less the principal they repaid, which
        // a typed count of millions of periods does not turn into a long wait.
        const double made = std::floor(t4);
        double interest = 0;
        if (made >= 1) {
          const double level = PMT(*i, t2, -t1, 0, 0);
          interest = made * level - (t1 - FV(*i, made, level, -t1, 0));
        }
        const double totalPaid = t3 * t4;
        const double balance = t1 - (totalPaid - interest);
        if (!std::isfinite(interest) || !std::isfinite(totalPaid) || !std::isfinite(balance)) continue;
        r.totalPaid = totalPaid;
        r.interestPaid = interest;
        r.answer = balance;
        r.outcome = FinOutcome::Answer;
        return r;
      }
      r.outcome = FinOutcome::IllogicalRate;
      return r;
    }
    case 4: {
      const double i = t3 / (t4 * 100);
      valid(PV(i, t4 * t2, 0, -t1, 1));
      return r;
    }
    case 5: {
      const double i = t4 / (t3 * 100);
      valid(FV(i, t3 * t2, -t1, 0, 1));
      return r;
    }
    case 6: {
      const double i = t4 / (t3 * 100);
      valid(PV(i, t3 * t2, -t1, 0, 0));
      return r;
    }
    case 7: {
      const double i = t3 / (t4 * 100);
      valid(FV(i, t4 * t2, 0, -t1, 0));
      return r;
    }
    default:
      return r;
  }
}
