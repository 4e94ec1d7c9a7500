#include "findec/FinDecVars.h"

#include <array>

#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "support/WholeDollars.h"

namespace {

using F = FinDecFields;

constexpr F::Ref kFields[] = {
#define PAX_FINDEC_REF(name) {#name, &F::name},
    PAX_FINDEC_FIELDS(PAX_FINDEC_REF)
#undef PAX_FINDEC_REF
};
static_assert(std::size(kFields) == F::Count);

constexpr FinDecTotal kTotals[] = {
    {&F::f31p, {"f31p", "b33p"}},  // 3A total gross monthly income; 3C line 1
    {&F::f31r, {"f31r", "b33r"}},
    {&F::h32p, {"h32p", "c33p"}},  // 3B total monthly deductions; 3C line 2
    {&F::h32r, {"h32r", "c33r"}},
    {&F::a33p, {"a33p", nullptr}},  // 3C net monthly income
    {&F::a33r, {"a33r", nullptr}},
    {&F::f34p, {"f34p", nullptr}},  // 4A total other income
    {&F::f34r, {"f34r", nullptr}},
    {&F::c35r, {"c35r", nullptr}},  // 4B household income of other adults
    {&F::c35p, {"c35p", nullptr}},
    {&F::a45, {"a45", nullptr}},    // 6 available assets
    {&F::d51, {"d51", nullptr}},    // 7A housing
    {&F::g52, {"g52", nullptr}},    // 7B utilities
    {&F::e53, {"e53", nullptr}},    // 7C food and household
    {&F::e54, {"e54", nullptr}},    // 7D children
    {&F::f55, {"f55", nullptr}},    // 7F transportation
    {&F::d56, {"d56", nullptr}},    // 7E health care
    {&F::h57, {"h57", nullptr}},    // 7G personal
    {&F::d58, {"d58", nullptr}},    // 7H other
    {&F::a59, {"a59", nullptr}},    // 7I all expenses
    {&F::h511, {"h511", nullptr}},  // 9 payments for other debts
    {&F::b63, {"b63", nullptr}},    // 11 lawyer fees
    {&F::a1, {"a1", nullptr}},      // 2 summary
    {&F::b1, {"b1", nullptr}},
    {&F::c1, {"c1", nullptr}},
    {&F::d1, {"d1", nullptr}},
    {&F::e1, {"e1", nullptr}},
};
static_assert(std::size(kTotals) == 27);

// A field as it counts in a total: the whole dollars it prints, so that
// every total is the sum of the figures printed above it.
double Printed(const FDField& field) { return WholeDollars(field.value_or(0.0)); }

// A sum of fields as printed, left to right, in double.
template <class... M>
double Sum(const F& v, M... m) {
  double s = 0;
  ((s += Printed(v.*m)), ...);
  return s;
}

}  // namespace

std::span<const F::Ref> FinDecFields::Fields() { return kFields; }

FDField* FinDecFields::Find(std::string_view box) {
  for (const Ref& r : kFields)
    if (box == r.box) return &(this->*r.field);
  return nullptr;
}

const FDField* FinDecFields::Find(std::string_view box) const { return const_cast<F*>(this)->Find(box); }

std::span<const FinDecTotal> FinDecTotals() { return kTotals; }

void CalculateFinDecTotals(FinDecFields& v) {
  auto set = [&](FDField F::*m, double value) { v.*m = WithinSingleRange(value); };
  set(&F::f31p, Sum(v, &F::a31p, &F::b31p, &F::c31p, &F::d31p, &F::d31pCurrent, &F::e31p));
  set(&F::f31r, Sum(v, &F::a31r, &F::b31r, &F::c31r, &F::d31r, &F::d31rCurrent, &F::e31r));
  set(&F::h32p, Sum(v, &F::a32p, &F::b32p, &F::c32p, &F::d32p, &F::e32p, &F::e132p, &F::f32p, &F::f32pCurrent,
                    &F::g32p));
  set(&F::h32r, Sum(v, &F::a32r, &F::b32r, &F::c32r, &F::d32r, &F::e32r, &F::e132r, &F::f32r, &F::f32rCurrent,
                    &F::g32r));
  set(&F::a33p, *v.f31p - *v.h32p);
  set(&F::a33r, *v.f31r - *v.h32r);
  set(&F::f34p, Sum(v, &F::a34p, &F::b34p, &F::c34p, &F::d34p, &F::e34p));
  set(&F::f34r, Sum(v, &F::a34r, &F::b34r, &F::c34r, &F::d34r, &F::e34r));
  set(&F::c35r, Sum(v, &F::a35r, &F::b35r));
  set(&F::c35p, Sum(v, &F::a35p, &F::b35p));
  set(&F::a45, Sum(v, &F::a41, &F::a42, &F::a43, &F::a44));
  set(&F::d51, Sum(v, &F::a51, &F::b51, &F::c51, &F::e51, &F::g51));
  set(&F::g52, Sum(v, &F::a52, &F::c52, &F::d52, &F::e52, &F::f52));
  set(&F::e53, Sum(v, &F::a53, &F::b53, &F::c53, &F::d53));
  set(&F::e54, Sum(v, &F::a54, &F::b54, &F::c54, &F::d54));
  set(&F::f55, Sum(v, &F::a55, &F::b55, &F::c55, &F::d55, &F::e55));
  set(&F::d56, Sum(v, &F::a56, &F::b56, &F::c56));
  set(&F::h57, Sum(v, &F::a57, &F::b57, &F::c57, &F::d57, &F::e57));
  set(&F::d58, Sum(v, &F::a58, &F::b58, &F::c58, &F::e58));
  set(&F::a59, Sum(v, &F::d51, &F::g52, &F::e53, &F::e54, &F::f55, &F::d56, &F::h57, &F::d58));
  set(&F::h511, Sum(v, &F::a511m, &F::b511m, &F::c511m, &F::d511m, &F::e511m, &F::f511m, &F::g511m));
  set(&F::b63, Sum(v, &F::a61, &F::a63));
  set(&F::a1, *v.a33p);
  set(&F::b1, *v.a59);
  set(&F::c1, *v.h511);
  set(&F::d1, *v.b1 + *v.c1);
  set(&F::e1, *v.f31r);
}

std::optional<double> FinDecAmount(const QString& boxText) {
  const std::optional<double> v = AmountValue(boxText);
  if (!v) return std::nullopt;
  return WithinSingleRange(*v);
}

QString FormatFinDecAmount(double value) { return Format(WholeDollars(value), QStringLiteral("$ ###,##0")); }
