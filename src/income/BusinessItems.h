#pragma once
// The amounts behind the business income windows' boxes, and the arithmetic
// on them that needs no window: the column totals and the entry-period
// conversion.
//
// Each window has two columns, the party (index 0) and the party's new
// spouse (index 1); each column holds one BusinessColumn. `ClaimBus.AWages`
// is the claimant's business A income, `OtherSpouseBus.TotalPass` the other
// party's new spouse's pass-through total, and so on. Amounts are 8-byte
// doubles, to the cent at any size a box takes (as the income windows keep
// theirs), in the window's current entry period: yearly whenever the window
// is hidden.
#include <array>
#include <cstdint>

struct BusinessColumn {
  // A, B: sole proprietorship or partnership income qualified for the
  // deduction; C, D: the owner's own S-corporation wages.
  double AWages = 0, BWages = 0, CWages = 0, DWages = 0;
  // C, D: pass-through distributions; REIT, cooperative and PTP income.
  double CPass = 0, DPass = 0, REIT = 0;
  // Allocable share of each business's employee W-2 wages.
  double AW2 = 0, BW2 = 0, CW2 = 0, DW2 = 0;
  // Allocable share of each business's depreciable assets (a balance, not
  // an amount per period).
  double ACap = 0, BCap = 0, CCap = 0, DCap = 0;
  // A, B: income subject to self-employment tax but not qualified.
  double ANot = 0, BNot = 0;
  // Totals: subject to SE tax and/or FICA, pass-through, business income,
  // S-corporation owner wages.
  double TotalWages = 0, TotalPass = 0, TotalIncome = 0, TotalSCorpWages = 0;

  bool operator==(const BusinessColumn&) const = default;
};

extern BusinessColumn ClaimBus, ClaimSpouseBus, OtherBus, OtherSpouseBus;

// Factor of the last entry-period change of either business window.
extern double BusinessTimeFactor;

// One amount box of a business window: its name, its item, the box the
// Enter key moves to, and whether a change of entry period converts it.
struct BusinessBoxSpec {
  const char* name;
  double BusinessColumn::*item;
  const char* enterTarget;
  bool perPeriod;
};

// The 17 amount boxes in the order in which they are read and refreshed.
inline constexpr std::array<BusinessBoxSpec, 17> kBusinessBoxes{{
    {"AWages", &BusinessColumn::AWages, "BWages", true},
    {"BWages", &BusinessColumn::BWages, "CWages", true},
    {"CWages", &BusinessColumn::CWages, "DWages", true},
    {"DWages", &BusinessColumn::DWages, "CPass", true},
    {"CPass", &BusinessColumn::CPass, "DPass", true},
    {"DPass", &BusinessColumn::DPass, "AWages", true},
    {"REIT", &BusinessColumn::REIT, "AWages", true},
    {"AW2", &BusinessColumn::AW2, "BW2", true},
    {"BW2", &BusinessColumn::BW2, "CW2", true},
    {"CW2", &BusinessColumn::CW2, "DW2", true},
    {"DW2", &BusinessColumn::DW2, "AW2", true},
    {"ACap", &BusinessColumn::ACap, "BCap", false},
    {"BCap", &BusinessColumn::BCap, "CCap", false},
    {"CCap", &BusinessColumn::CCap, "DCap", false},
    {"DCap", &BusinessColumn::DCap, "ACap", false},
    {"ANot", &BusinessColumn::ANot, "BNot", true},
    {"BNot", &BusinessColumn::BNot, "ANot", true},
}};

// Recomputes the column's four totals from its items (each a plain sum,
// in double precision).
void TotalBusinessColumn(BusinessColumn& column);

// The business windows' entry periods, in the order of their menu.
enum class BusinessPeriod : int16_t { Yearly, Monthly, SemiWeekly, Weekly };

// The factor from one entry period to another (new amount = old x factor),
// in double precision: Yearly to Monthly 1/12, Monthly to Weekly 84/365,
// Weekly to SemiWeekly 2 ...
double BusinessPeriodFactor(BusinessPeriod from, BusinessPeriod to);

// Brings every per-period item and the two boxed totals of the column into
// the period `to` by the factor, as the income windows bring their items
// (`InPeriod`): made yearly, each is the cents its box shows, which is what
// the case file keeps; in the other periods the bare product.
// The depreciable assets, the boxless totals and the business income are
// left alone.
void ScaleBusinessColumn(BusinessColumn& column, double factor, BusinessPeriod to);
