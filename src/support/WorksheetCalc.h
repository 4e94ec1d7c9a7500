#pragma once
// The worksheet's arithmetic, free of the windows: counting and sorting the
// worksheet children, and lines 1g to 19 from the lines the user entered.
// MDIForm1::CalculateWS reads the boxes, runs these and writes the boxes.
#include <QString>

#include <array>
#include <functional>
#include <cstdint>
#include <optional>

#include "support/EconomicTable.h"
#include "support/WorksheetVars.h"

// The five child rows counted by their age texts: an age of 0 or more and
// under 12 counts as young, 12 or more (above 18 included) as old, a
// negative age is kept but not counted, a blank box is a row without a
// child. Any other text that is not a number once the currency characters
// are removed ("1o", "abc", "nan", "1e309") leaves the row without an age
// and is noted: counted as no child, it would drop that child from the
// support without a word.
struct WorksheetChildCount {
  std::array<std::optional<double>, 5> ages{};
  std::array<QString, 5> texts{};  // the age texts as typed
  int16_t numChildren = 0;
  int16_t kids0To11 = 0;
  int16_t kids12To18 = 0;
  int16_t over18 = 0;  // rows with an age above 18
  int16_t firstNegative = -1;  // the first row with a negative age, or -1
  int16_t firstNotANumber = -1;  // the first row whose age is no number, or -1
};
WorksheetChildCount CountWorksheetChildren(const std::array<QString, 5>& ageTexts);

// The row whose age the calculation refuses, or -1: the first row with an
// age that is not a number or a negative one. Every road that counts the
// worksheet's children (the calculation, the split attachment) refuses it
// before it changes anything, with the focus on that row's age.
int16_t RefusedWorksheetAgeRow(const WorksheetChildCount& c);
// The "Entry Error" message of that row, naming its age box as every
// message names it (`ageCalled` of the row, the row's age box by
// `BoxCalled`); empty when no age is refused.
QString WorksheetAgeRefusalMessage(const WorksheetChildCount& c, const std::function<QString(int row)>& ageCalled);

// Sorts the rows youngest first, each name staying with its age: five
// passes of neighbour swaps; a row without an age sinks below the others,
// equal ages and the rows without an age keep their order.
void SortWorksheetChildren(std::array<std::optional<double>, 5>& ages, std::array<QString, 5>& names);

struct WorksheetLineInputs {
  int16_t numChildren = 0;
  int16_t kids0To11 = 0;
  int16_t kids12To18 = 0;
  double reserve = 1329;         // the self-support reserve in dollars per month
  bool oldTable = false;         // the 2009 economic table
  int16_t extrapolateFlag = 0;   // 1: the table may be extrapolated above 12000
  ExtrapolationRule rule = ExtrapolationRule::Dont;
};

// Lines 1g, 2i, 3 and 4 (the monthly net incomes and their sum) from the
// entered lines.
void ComputeWorksheetNetIncomes(WorksheetVars& v);

// A worksheet the calculation refuses: a parent's net income (line 3)
// below zero, which would give shares of line 6 outside 0 to 1 and charge
// the other parent more than the whole basic obligation. The father (column
// 1) is named first when both are.
enum class WorksheetRefusal : int8_t { None, FatherNetBelowZero, MotherNetBelowZero };

// The message that names the refused parent ("Entry Error"); empty for None.
QString WorksheetRefusalMessage(WorksheetRefusal refusal);

// The calculation's own check of the entered lines, changing nothing: for
// the worksheet command, which asks it before it changes the window.
[[nodiscard]] WorksheetRefusal CheckWorksheetLines(const WorksheetVars& v);

// Lines 1g to 19 from the entered lines (every entered field holding a
// number, as reading the boxes leaves them). Every whole-dollar line is
// worked out from the whole-dollar lines it is made of, each share rounded
// once as the child support computation rounds it (support/WholeDollars.h),
// so line 17 is the computation's figure and the printed lines add; lines 18
// and 19, which enter no other line, keep their cents. Fills the per-child
// basic support and the family's total of the economic table lookup. A
// refused worksheet (CheckWorksheetLines) is returned before anything is
// changed.
[[nodiscard]] WorksheetRefusal ComputeWorksheetLines(WorksheetVars& v, const WorksheetLineInputs& in,
                                                     PerChildAmounts& perChild, double& basicSupportTotal);

// A split family's transfer by the Arvey formula (`WeighedByArvey`,
// support/WholeDollars.h, which the child support computation weighs its
// obligations by), from the worksheet's lines 17: each parent's obligation
// weighed by the share of the children living with the other parent, in
// whole dollars, and their difference, positive when the parent of column
// 1 pays the parent of column 2. The split custody synopsis states it, and
// the residential split attachment is checked against it. No value where a
// line 17 has none.
struct ArveyObligations {
  WSField column1, column2;
  WSField Transfer() const { return column1 && column2 ? WSField(*column1 - *column2) : std::nullopt; }
};
ArveyObligations ArveyWeighedObligations(const WorksheetVars& v, int column1Children, int column2Children);
