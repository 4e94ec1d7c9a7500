#pragma once
// The numeric image of the court worksheet: one field per amount box of
// worksheet lines 1 to 24, named after its box on the worksheet window.
//
// Box names keep an older line numbering: from line 8 on, the number in a
// name is not the printed line (a8f is line 10a, a14f line 16a, a17NEWf line
// 17, a16f line 20a, a20f line 24). A name with f belongs to column 1, with m
// to column 2; a4, a5, d8, a10 and a11 are combined lines with one field.
//
// A field holds a number, or no value. No value stands for a field never
// read yet, a Null read (an empty line 6, a line 20 to 24 box showing "$")
// and the empty text that the limitations leave in lines 8a to 8c: each of
// them shows as empty text.
#include <QString>

#include "platform/Convert.h"

#include <array>
#include <optional>
#include <span>

using WSField = std::optional<double>;

struct WorksheetVars {
  // --- Line 1: gross monthly income (whole dollars) -------------------------
  std::array<WSField, 2> a1f{}, a1m{};  // 1a: (0) subject to tax and FICA, (1) FICA only
  WSField b1f, b1m;                     // 1b interest and dividends
  WSField c1f, c1m;                     // 1c business income
  WSField d1fPM, d1mPM, d1fCM, d1mCM;   // 1d maintenance received: prior / current marriage
  WSField e1fPT, e1mPT, e1fLT, e1mLT, e1fRet, e1mRet, e1fTF, e1mTF, e1fSS, e1mSS;  // 1e other income
  WSField g1f, g1m;                     // 1f imputed income
  WSField f1f, f1m;                     // 1g total gross monthly income
  // --- Line 2: deductions (whole dollars) ------------------------------------
  WSField a2f, a2m;                     // 2a income taxes
  WSField b2f, b2m;                     // 2b FICA or self-employment taxes
  WSField c2f, c2m;                     // 2c state industrial insurance
  WSField d2f, d2m;                     // 2d union or professional dues
  WSField e2f, e2m;                     // 2e mandatory pension plan payments
  WSField i2f, i2m;                     // 2f voluntary retirement contributions
  WSField f2fPM, f2mPM, f2fCM, f2mCM;   // 2g maintenance paid: prior / current marriage
  WSField g2f, g2m;                     // 2h normal business expenses
  WSField h2f, h2m;                     // 2i total deductions
  // --- Lines 3 to 9 ------------------------------------------------------------
  WSField a3f, a3m;                     // 3 monthly net income
  WSField a4;                           // 4 combined monthly net income
  WSField a5;                           // 5 basic child support obligation
  WSField a6f, a6m;                     // 6 proportional share of income (a fraction)
  WSField a7f, a7m;                     // 7 basic obligation without the limitations
  WSField a8NEWf, a8NEWm;               // 8a combined net under $1,000
  WSField b8NEWf, b8NEWm;               // 8b net under the self-support reserve
  WSField c8NEWf, c8NEWm;               // 8c net less the reserve
  WSField a9NEWf, a9NEWm;               // 9 basic obligation after the limitations
  // --- Lines 10 to 16 ----------------------------------------------------------
  WSField a8f, a8m;                     // 10a health insurance premiums
  WSField b8f, b8m;                     // 10b uninsured health care
  WSField c8f, c8m;                     // 10c total health care
  WSField d8;                           // 10d combined health care
  WSField a9f, a9m;                     // 11a day care
  WSField b9f, b9m;                     // 11b education
  WSField c9f, c9m;                     // 11c long distance transportation
  WSField d9f, d9m, e9f, e9m, f9f, f9m; // 11d other special expenses, three rows
  WSField g9f, g9m;                     // 11e total day care and special expenses
  WSField a10;                          // 12 combined day care and special expenses
  WSField a11;                          // 13 total expenses
  WSField a12f, a12m;                   // 14 each parent's share of line 13
  WSField a13f, a13m;                   // 15 gross child support obligation
  WSField a14f, a14m;                   // 16a health care credit
  WSField b14f, b14m;                   // 16b day care and special expenses credit
  WSField c14f, c14m;                   // 16c other ordinary expenses credit
  WSField d14f, d14m;                   // 16d total credits
  // --- Lines 17 to 19 ----------------------------------------------------------
  WSField a17NEWf, a17NEWm;             // 17 standard calculation
  WSField a18NEWf, a18NEWm;             // 18 45% of net income
  WSField a19NEWf, a19NEWm;             // 19 25% of the basic obligation
  // --- Lines 20 to 24 (informational) -----------------------------------------
  WSField a16f, a16m, b16f, b16m, c16f, c16m, e16f, e16m, g16f, g16m;  // 20a to 20e
  WSField h16f, h16m, i16f, i16m, j16f, j16m, k16f, k16m;              // 20f, four rows
  WSField d16f, d16m, f16f, f16m;                                      // no longer used
  WSField a17f, a17m, b17f, b17m, c17f, c17m, d17f, d17m, e17f, e17m;  // 21 household debt
  WSField a18f, a18m, a18f2, a18m2;     // 22a current spouse or partner
  WSField b18f, b18m, b18f2, b18m2;     // 22b other adults
  std::array<WSField, 2> c18f{}, c18m{};  // (0) 22d income of children, (1) 22c excluded overtime
  WSField c18f2, c18m2;                 // 22d second row
  WSField d18f, d18m, d18f2, d18m2;     // 22e child support received
  WSField e18f, e18m, e18f2, e18m2;     // 22f assistance programs
  WSField f18f, f18m, f18f2, f18m2;     // 22g other income
  WSField a19f, a19m, a19f2, a19m2;     // 23 non-recurring income
  WSField a20f, a20m, a20f2, a20m2, a20f3, a20m3, a20f4, a20m4;  // 24 support for other children

  // The field of a box by its name (and control-array index), ignoring
  // letter case; nullptr for a name without a field.
  WSField* Field(const QString& name, int index = -1);

  bool operator==(const WorksheetVars&) const = default;
};

// How a box is read into its field; a box holding no entry (empty, blanks,
// a lone "$") gives the rule's empty value and shows its empty text.
//  W: the value rounded to whole dollars, empty: 0 and the box shows "$";
//  A: the value as entered, empty: 0 and "$";
//  S: the value, empty: no value and the box is emptied;
//  N: the value, empty: no value and "$";
//  None: computed only, never read from its box.
enum class WSReadRule { W, A, S, N, None };

struct WorksheetFieldInfo {
  const char* name;
  int index;  // -1, or 0 / 1 for the two-box control arrays
  WSReadRule rule;
  WSField WorksheetVars::* member;
  std::array<WSField, 2> WorksheetVars::* arrayMember;
  WSField& Ref(WorksheetVars& v) const { return member ? v.*member : (v.*arrayMember)[static_cast<size_t>(index)]; }
};

// Every field, in worksheet line order.
std::span<const WorksheetFieldInfo> WorksheetFields();

// Reads one box into its field by the rule: `text` is what the box holds,
// `read` that text read by the box's kind (ReadNumberBox, the one reader of
// typed numbers). Returns the text the box must show afterwards when it
// holds no entry (its empty text); nothing when the box keeps its text. A
// text the reader refuses is a slip: the box keeps it and the field keeps
// its last value, for the calculation to name it before it reads the sheet.
std::optional<QString> ReadWorksheetBox(const QString& text, const TypedNumber& read, WSReadRule rule,
                                        WSField& field);

// What a box shows once the user who typed in it leaves it, or the sheet is
// read with the user's entry in it: the figure the box counts, in the form
// of every amount box (AmountBoxText). Lines 1 and 2 count whole dollars
// (rule W): "6000.50" shows "$ 6,001", the figure line 1g adds and the paper
// prints; every other line its dollars and cents, "$ 6,000.50". A box
// holding no entry shows its empty text. Nothing for a slip, which stays as
// typed for the calculation to name, nor for a line only the calculation
// writes.
std::optional<QString> CountedBoxText(const QString& text, const TypedNumber& read, WSReadRule rule);
