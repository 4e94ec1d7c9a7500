#pragma once
// The numeric image of the financial declaration: one field per amount box of
// the declaration window that holds a number of its own (133 boxes, totals
// included), named after its box.
//
// Box names: a row letter, a group number (the part of the court form) and a
// column suffix, p for the declarant ("You"), r for the other party. The four
// boxes of lines 1 and 2 of 3C (b33p, b33r, c33p, c33r) only show copies of
// the 3A and 3B totals and have no field.
//
// A field holds a number as read, unrounded (cents kept), or no value: never
// read yet, or set to no value by the court form for a box that shows only
// "$", so that its cell prints blank. Every user reads the boxes first
// (MDIForm1::AssignFDVars), which gives every field a number again.
#include <QString>

#include <optional>
#include <span>
#include <string_view>

using FDField = std::optional<double>;

// The fields in their declared order.
#define PAX_FINDEC_FIELDS(X)                                                                                   \
  X(a1) X(b1) X(c1) X(d1) X(e1) X(d23)                                                                         \
  X(a31p) X(a31r) X(b31p) X(b31r) X(c31p) X(c31r) X(d31p) X(d31pCurrent) X(d31r) X(d31rCurrent) X(e31p)       \
  X(e31r) X(f31r) X(f31p) X(g31r) X(g31p)                                                                      \
  X(a32p) X(a32r) X(b32p) X(b32r) X(c32p) X(c32r) X(d32p) X(d32r) X(e32p) X(e132p) X(e32r) X(e132r) X(f32r)    \
  X(f32rCurrent) X(f32p) X(f32pCurrent) X(g32r) X(g32p) X(h32p) X(h32r) X(a33p) X(a33r)                        \
  X(a34p) X(a34r) X(b34p) X(b34r) X(c34p) X(c34r) X(d34p) X(d34r) X(e34p) X(e34r) X(f34r) X(f34p)              \
  X(a35p) X(a35r) X(b35p) X(b35r) X(c35r) X(c35p)                                                              \
  X(a41) X(a42) X(a43) X(a44) X(a45)                                                                           \
  X(a51) X(b51) X(c51) X(d51) X(e51) X(g51) X(a52) X(c52) X(d52) X(e52) X(f52) X(g52)                          \
  X(a53) X(b53) X(c53) X(d53) X(e53) X(a54) X(b54) X(c54) X(d54) X(e54)                                        \
  X(a55) X(b55) X(c55) X(d55) X(e55) X(f55) X(a56) X(b56) X(c56) X(d56)                                        \
  X(a57) X(b57) X(c57) X(d57) X(e57) X(h57) X(a58) X(b58) X(c58) X(d58) X(e58) X(a59)                          \
  X(a510b) X(b510b) X(c510b) X(d510b)                                                                          \
  X(a511b) X(b511b) X(c511b) X(d511b) X(e511b) X(f511b) X(g511b)                                               \
  X(a511m) X(b511m) X(c511m) X(d511m) X(e511m) X(f511m) X(g511m) X(h511)                                       \
  X(a61) X(a63) X(b63)

struct FinDecFields {
#define PAX_FINDEC_DECLARE(name) FDField name;
  PAX_FINDEC_FIELDS(PAX_FINDEC_DECLARE)
#undef PAX_FINDEC_DECLARE

  static constexpr int Count = 133;

  // One field of the record: its box's name and where it lives.
  struct Ref {
    const char* box;
    FDField FinDecFields::*field;
  };
  // Every field, in declared order.
  static std::span<const Ref> Fields();
  // The field of a box; nullptr for a box without one.
  FDField* Find(std::string_view box);
  const FDField* Find(std::string_view box) const;

  bool operator==(const FinDecFields&) const = default;
};

// A total of the declaration: the field it sets and the boxes that show it.
struct FinDecTotal {
  FDField FinDecFields::*field;
  const char* boxes[2];  // the second is nullptr when one box shows it
};
// The 27 totals in the order they are computed: a total may use an earlier
// one. Steps 1 to 4 also show in the 3C copies b33p, b33r, c33p and c33r.
std::span<const FinDecTotal> FinDecTotals();

// Computes every total from the fields in that order, each formula added left
// to right on the whole dollars each field prints (`WholeDollars`), so that
// every total, on the window and on the court form, is the sum of the figures
// printed above it; the fields themselves keep their cents, as typed, and so
// does the declaration's file. A field without a value counts as 0. Sums are taken in double; a total beyond the largest
// amount a 4-byte float holds is kept at that amount, so that no total of
// typed amounts becomes infinite.
void CalculateFinDecTotals(FinDecFields& v);

// The number an amount box holds for the record: the box's text without its
// currency characters (",", "$", blanks, "%") when the rest is a number
// (sign, digits, at most one point, an optional exponent), kept within the
// range of a 4-byte float; no value when the text holds no number.
std::optional<double> FinDecAmount(const QString& boxText);

// The display form of an amount or total: "$ ###,##0" of its whole dollars
// (`WholeDollars`, halves away from zero, the dollars the totals count), a
// minus sign before a negative amount.
QString FormatFinDecAmount(double value);
