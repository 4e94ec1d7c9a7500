#include "support/WorksheetCalc.h"

#include <algorithm>
#include <array>
#include <tuple>

#include <utility>

#include "platform/Convert.h"
#include "support/WholeDollars.h"

namespace {

// A worksheet age as the one reader reads it; a lone "$" (the empty text of
// an amount box) is no age.
TypedNumber ReadAge(const QString& text) {
  if (text.trimmed() == QLatin1String("$")) return {std::nullopt, QStringLiteral("Is No Number")};
  return ReadTypedNumber(text, NumberKind::Age);
}

}  // namespace

WorksheetChildCount CountWorksheetChildren(const std::array<QString, 5>& ageTexts) {
  WorksheetChildCount c;
  for (size_t k = 0; k < ageTexts.size(); ++k) {
    c.texts[k] = ageTexts[k];
    if (ageTexts[k].trimmed().isEmpty()) continue;
    // Read as every typed number is; a negative age is told apart from a
    // text that is no age at all ("1o", "1,000", "$5").
    const TypedNumber read = ReadAge(ageTexts[k]);
    std::optional<double> negative;
    if (read.problem == QLatin1String("Is Below Zero"))
      negative = ReadTypedNumber(ageTexts[k], NumberKind::SignedAmount).value;
    if (!read.value && !negative) {
      if (c.firstNotANumber < 0) c.firstNotANumber = static_cast<int16_t>(k);
      continue;
    }
    const double age = read.value ? *read.value : *negative;
    c.ages[k] = age;
    if (age >= 0 && age < 12) {
      ++c.numChildren;
      ++c.kids0To11;
    } else if (age >= 12) {
      ++c.numChildren;
      ++c.kids12To18;
    }
    if (age > 18) ++c.over18;
    if (age < 0 && c.firstNegative < 0) c.firstNegative = static_cast<int16_t>(k);
  }
  return c;
}

int16_t RefusedWorksheetAgeRow(const WorksheetChildCount& c) {
  if (c.firstNotANumber < 0) return c.firstNegative;
  if (c.firstNegative < 0) return c.firstNotANumber;
  return std::min(c.firstNotANumber, c.firstNegative);
}

QString WorksheetAgeRefusalMessage(const WorksheetChildCount& c, const std::function<QString(int row)>& ageCalled) {
  const int16_t row = RefusedWorksheetAgeRow(c);
  if (row < 0) return QString();
  if (row == c.firstNegative) return QStringLiteral("A Child's Age Can Not Be Negative. Please ReEnter The Age.");
  const size_t k = static_cast<size_t>(row);
  // In the words every number box is refused with, the box by the one name
  // every message gives it, what is wrong as the one reader says it; a line
  // break the text may hold shows as a blank.
  QString shown = c.texts[k];
  shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
  shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return QStringLiteral("%1 Holds \"%2\", Which %3. Please ReEnter It.")
      .arg(ageCalled(row), shown, ReadAge(c.texts[k]).problem);
}

void SortWorksheetChildren(std::array<std::optional<double>, 5>& ages, std::array<QString, 5>& names) {
  for (int pass = 0; pass < 5; ++pass) {
    for (size_t i = 0; i < 4; ++i) {
      // Two rows without an age keep their order.
      const bool swap = ages[i + 1] && (!ages[i] || *ages[i] > *ages[i + 1]);
      if (!swap) continue;
      std::swap(ages[i], ages[i + 1]);
      std::swap(names[i], names[i + 1]);
    }
  }
}

namespace {

double n(const WSField& f) { return f.value_or(0.0); }
// An entered amount of lines 10 to 16 as the line counts it: the whole
// dollars its box shows.
double whole(const WSField& f) { return WholeDollars(n(f)); }

// One column's low-income limitations against the reserve (line 8c and a
// first line 9).
void reserveLimit(double net, double line7, double reserve, double floor, WSField& line8c, WSField& line9) {
  if (net >= reserve) {
    const double room = RoomAboveReserve(net, reserve);
    if (room < floor) {
      line8c = floor;
      line9 = floor;
    } else if (room < line7) {
      line8c = room;
      line9 = room;
    } else {
      line8c = std::nullopt;
      line9 = line7;
    }
  } else {
    line8c = std::nullopt;
  }
}

}  // namespace

void ComputeWorksheetNetIncomes(WorksheetVars& v) {
  // Line 1g: all twelve line-1 entries of the column.
  v.f1f = n(v.a1f[0]) + n(v.a1f[1]) + n(v.b1f) + n(v.c1f) + n(v.d1fPM) + n(v.d1fCM) + n(v.e1fLT) + n(v.e1fRet) +
          n(v.e1fTF) + n(v.e1fPT) + n(v.e1fSS) + n(v.g1f);
  v.f1m = n(v.a1m[0]) + n(v.a1m[1]) + n(v.b1m) + n(v.c1m) + n(v.d1mPM) + n(v.d1mCM) + n(v.e1mLT) + n(v.e1mRet) +
          n(v.e1mTF) + n(v.e1mPT) + n(v.e1mSS) + n(v.g1m);
  // Line 2i: all nine line-2 entries.
  v.h2f = n(v.a2f) + n(v.b2f) + n(v.c2f) + n(v.d2f) + n(v.e2f) + n(v.f2fPM) + n(v.f2fCM) + n(v.g2f) + n(v.i2f);
  v.h2m = n(v.a2m) + n(v.b2m) + n(v.c2m) + n(v.d2m) + n(v.e2m) + n(v.f2mPM) + n(v.f2mCM) + n(v.g2m) + n(v.i2m);
  // Lines 3 and 4.
  v.a3f = n(v.f1f) - n(v.h2f);
  v.a3m = n(v.f1m) - n(v.h2m);
  v.a4 = n(v.a3f) + n(v.a3m);
}

QString WorksheetRefusalMessage(WorksheetRefusal refusal) {
  if (refusal == WorksheetRefusal::None) return QString();
  const QString parent = refusal == WorksheetRefusal::FatherNetBelowZero ? QStringLiteral("Father")
                                                                          : QStringLiteral("Mother");
  return QStringLiteral("The ") + parent + QStringLiteral("'s Deductions (Line 2) Exceed The ") + parent +
         QStringLiteral("'s Income (Line 1): The Monthly Net Income (Line 3) Is Below Zero. Please Correct The "
                        "Income Or The Deductions.");
}

namespace {

// The refusal that lines 3 call for, once worked out.
WorksheetRefusal NetsRefusal(const WorksheetVars& v) {
  if (v.a3f.value_or(0) < 0) return WorksheetRefusal::FatherNetBelowZero;
  if (v.a3m.value_or(0) < 0) return WorksheetRefusal::MotherNetBelowZero;
  return WorksheetRefusal::None;
}

}  // namespace

WorksheetRefusal CheckWorksheetLines(const WorksheetVars& entered) {
  WorksheetVars v = entered;
  ComputeWorksheetNetIncomes(v);
  return NetsRefusal(v);
}

WorksheetRefusal ComputeWorksheetLines(WorksheetVars& v, const WorksheetLineInputs& in, PerChildAmounts& perChild,
                                       double& basicSupportTotal) {
  // Lines 1g to 4 are worked out first; a refusal puts back what they held.
  const std::array<WSField, 7> found{v.f1f, v.f1m, v.h2f, v.h2m, v.a3f, v.a3m, v.a4};
  ComputeWorksheetNetIncomes(v);
  if (const WorksheetRefusal refusal = NetsRefusal(v); refusal != WorksheetRefusal::None) {
    std::tie(v.f1f, v.f1m, v.h2f, v.h2m, v.a3f, v.a3m, v.a4) =
        std::tie(found[0], found[1], found[2], found[3], found[4], found[5], found[6]);
    return refusal;
  }

  // Line 5 from the economic table.
  const double combined = n(v.a4);
  if (in.oldTable)
    LookupEconomicTable2009(in.numChildren, in.kids0To11, in.kids12To18, perChild, basicSupportTotal, combined,
                            in.extrapolateFlag, in.rule);
  else
    LookupEconomicTable(in.numChildren, in.kids0To11, in.kids12To18, perChild, basicSupportTotal, combined,
                        in.extrapolateFlag, in.rule);
  v.a5 = basicSupportTotal;

  // Lines 6 and 7: the shares as the child support computation takes them,
  // and each parent's share of line 5 in whole dollars (every whole-dollar
  // line is worked out from whole-dollar lines: see support/WholeDollars.h).
  if (combined == 0) {
    v.a6f = 0.0;
    v.a6m = 0.0;
  } else {
    v.a6f = static_cast<double>(IncomeShare(n(v.a3f), combined));
    v.a6m = static_cast<double>(IncomeShare(n(v.a3m), combined));
  }
  v.a7f = ShareOf(n(v.a5), n(v.a6f));
  v.a7m = ShareOf(n(v.a5), n(v.a6m));

  // Lines 8a to 9: the low-income limitations, each step overriding line 9.
  const double floor = 50.0 * in.numChildren;
  const double netF = n(v.a3f), netM = n(v.a3m);
  reserveLimit(netF, n(v.a7f), in.reserve, floor, v.c8NEWf, v.a9NEWf);
  reserveLimit(netM, n(v.a7m), in.reserve, floor, v.c8NEWm, v.a9NEWm);
  if (combined < 1000) {
    v.a8NEWf = floor;
    v.a8NEWm = floor;
    v.a9NEWf = floor;
    v.a9NEWm = floor;
  } else {
    v.a8NEWf = std::nullopt;
    v.a8NEWm = std::nullopt;
  }
  if (netF < in.reserve) {
    v.b8NEWf = floor;
    v.a9NEWf = floor;
  } else {
    v.b8NEWf = std::nullopt;
  }
  if (netM < in.reserve) {
    v.b8NEWm = floor;
    v.a9NEWm = floor;
  } else {
    v.b8NEWm = std::nullopt;
  }

  // Lines 10 to 15, the entered expenses in the whole dollars they show.
  v.c8f = whole(v.a8f) + whole(v.b8f);
  v.c8m = whole(v.a8m) + whole(v.b8m);
  v.d8 = n(v.c8f) + n(v.c8m);
  v.g9f = whole(v.a9f) + whole(v.b9f) + whole(v.c9f) + whole(v.d9f) + whole(v.e9f) + whole(v.f9f);
  v.g9m = whole(v.a9m) + whole(v.b9m) + whole(v.c9m) + whole(v.d9m) + whole(v.e9m) + whole(v.f9m);
  v.a10 = n(v.g9f) + n(v.g9m);
  v.a11 = n(v.a10) + n(v.d8);
  v.a12f = ShareOf(n(v.a11), n(v.a6f));
  v.a12m = ShareOf(n(v.a11), n(v.a6m));
  v.a13f = n(v.a12f) + n(v.a9NEWf);
  v.a13m = n(v.a12m) + n(v.a9NEWm);

  // Line 16: the credits copy lines 10c and 11e; 16c stays as entered.
  v.a14f = v.c8f;
  v.a14m = v.c8m;
  v.b14f = v.g9f;
  v.b14m = v.g9m;
  v.d14f = n(v.a14f) + n(v.b14f) + whole(v.c14f);
  v.d14m = n(v.a14m) + n(v.b14m) + whole(v.c14m);

  // Line 17 has no floor here; lines 18 and 19 are informational.
  v.a17NEWf = n(v.a13f) - n(v.d14f);
  v.a17NEWm = n(v.a13m) - n(v.d14m);
  v.a18NEWf = 0.45 * n(v.a3f);
  v.a18NEWm = 0.45 * n(v.a3m);
  v.a19NEWf = 0.25 * n(v.a9NEWf);
  v.a19NEWm = 0.25 * n(v.a9NEWm);
  return WorksheetRefusal::None;
}

ArveyObligations ArveyWeighedObligations(const WorksheetVars& v, int column1Children, int column2Children) {
  const int total = column1Children + column2Children;
  if (total <= 0) return {};
  const ArveyWeighed w = WeighedByArvey(v.a17NEWf.value_or(0), static_cast<float>(column1Children),
                                        v.a17NEWm.value_or(0), static_cast<float>(column2Children),
                                        static_cast<float>(total));
  return {v.a17NEWf ? WSField(w.first) : std::nullopt, v.a17NEWm ? WSField(w.second) : std::nullopt};
}
