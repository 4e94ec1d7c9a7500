// The worksheet's arithmetic without the windows: reading box texts into
// fields, counting and sorting the children, and lines 1g to 19.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>

#include "support/WorksheetCalc.h"
#include "support/WorksheetVars.h"

namespace {

// --- Reading a box -------------------------------------------------------------

// A box is read by the one reader of typed numbers (by its kind, here an
// amount of either sign); what it refuses is a slip, which stays in the box
// with the field as it was (77), never emptied, read as 0 or as its first
// digits: the calculation names it first.
TEST(WorksheetReadTest, EachRuleTakesNumbersResetsEmptyBoxesAndKeepsSlips) {
  struct Case {
    const char* text;
    WSReadRule rule;
    std::optional<double> value;
    std::optional<QString> reset;
    const char* shown;  // once the box the user typed in is left; nullptr: as typed
  };
  const Case cases[] = {
      {"$ 1,234.60", WSReadRule::W, 1235, std::nullopt, "$ 1,235"},
      {"$ 1,234.60", WSReadRule::A, 1234.6, std::nullopt, "$ 1,234.60"},
      {"2.5", WSReadRule::W, 3, std::nullopt, "$ 3"},
      {"-2.5", WSReadRule::W, -3, std::nullopt, "-$ 3"},
      {"-$ 350", WSReadRule::W, -350, std::nullopt, "-$ 350"},
      {"", WSReadRule::A, 0, QStringLiteral("$"), "$"},
      {"  ", WSReadRule::W, 0, QStringLiteral("$"), "$"},
      {"$", WSReadRule::W, 0, QStringLiteral("$"), "$"},
      {"", WSReadRule::S, std::nullopt, QString(), ""},
      {"$", WSReadRule::S, std::nullopt, QString(), ""},
      {".25", WSReadRule::S, 0.25, std::nullopt, "$ .25"},
      {"$", WSReadRule::N, std::nullopt, QStringLiteral("$"), "$"},
      {"$ 90,000", WSReadRule::N, 90000, std::nullopt, "$ 90,000.00"},
      {"$ .00", WSReadRule::W, 0, std::nullopt, "$ 0"},
      {"-0", WSReadRule::W, 0, std::nullopt, "$ 0"},
      {"$ 5", WSReadRule::None, 77, std::nullopt, nullptr},
      // Slips: kept, the field as it was, shown as typed.
      {"house", WSReadRule::N, 77, std::nullopt, nullptr},
      {"12%", WSReadRule::A, 77, std::nullopt, nullptr},
      {"12abc", WSReadRule::W, 77, std::nullopt, nullptr},
      {"1o", WSReadRule::W, 77, std::nullopt, nullptr},
      {"0x10", WSReadRule::A, 77, std::nullopt, nullptr},
      {"1.7e308", WSReadRule::W, 77, std::nullopt, nullptr},
      {"$ 3e38", WSReadRule::N, 77, std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WSField field = 77.0;
    const QString text = QString::fromUtf8(c.text);
    const TypedNumber read = ReadTypedNumber(text, NumberKind::SignedAmount);
    const auto reset = ReadWorksheetBox(text, read, c.rule, field);
    const std::optional<QString> shown = CountedBoxText(text, read, c.rule);
    EXPECT_EQ(shown.has_value(), c.shown != nullptr);
    if (shown && c.shown) {
      EXPECT_EQ(*shown, QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(field, c.value);
    EXPECT_EQ(reset.has_value(), c.reset.has_value());
    if (reset && c.reset) {
      EXPECT_EQ(*reset, *c.reset);
    }
  }
}

TEST(WorksheetReadTest, EveryFieldHasItsRuleAndOneEntry) {
  WorksheetVars v;
  std::set<std::pair<std::string, int>> seen;
  for (const WorksheetFieldInfo& f : WorksheetFields()) {
    EXPECT_TRUE(seen.insert({f.name, f.index}).second) << f.name << f.index;
    EXPECT_EQ(v.Field(QString::fromLatin1(f.name), f.index), &f.Ref(v)) << f.name;
  }
  EXPECT_EQ(seen.size(), 173u);
  // Line 22c is index 1 of c18f and c18m; index 0 is the first row of line 22d.
  EXPECT_EQ(v.Field(QStringLiteral("c18f"), 1), &v.c18f[1]);
  EXPECT_EQ(v.Field(QStringLiteral("A17NEWF")), &v.a17NEWf);
  EXPECT_EQ(v.Field(QStringLiteral("a1f")), nullptr);
  auto rule = [&](const char* name, int index = -1) {
    for (const WorksheetFieldInfo& f : WorksheetFields())
      if (QLatin1String(f.name) == QLatin1String(name) && f.index == index) return f.rule;
    return WSReadRule::None;
  };
  EXPECT_EQ(rule("a1f", 1), WSReadRule::W);
  EXPECT_EQ(rule("h2m"), WSReadRule::W);
  EXPECT_EQ(rule("a3f"), WSReadRule::A);
  EXPECT_EQ(rule("a6m"), WSReadRule::S);
  EXPECT_EQ(rule("b8NEWf"), WSReadRule::None);
  EXPECT_EQ(rule("c14m"), WSReadRule::A);
  EXPECT_EQ(rule("a19NEWm"), WSReadRule::None);
  EXPECT_EQ(rule("f16f"), WSReadRule::N);
  EXPECT_EQ(rule("a20m4"), WSReadRule::N);
}

// --- Children --------------------------------------------------------------------

TEST(WorksheetChildrenTest, AgesAreCountedByGroup) {
  const WorksheetChildCount c = CountWorksheetChildren({"5", "12", "19", "-1", ""});
  EXPECT_EQ(c.ages[0], 5.0);
  EXPECT_EQ(c.ages[3], -1.0);
  EXPECT_EQ(c.ages[4], std::nullopt);
  EXPECT_EQ(c.numChildren, 3);
  EXPECT_EQ(c.kids0To11, 1);
  EXPECT_EQ(c.kids12To18, 2);
  EXPECT_EQ(c.over18, 1);
  EXPECT_EQ(c.firstNegative, 3);

  // An age is read by the one reader: "$7" is no age (a "$" belongs to
  // amounts), neither is "abc"; neither counts nor is cut to a shorter age.
  const WorksheetChildCount d = CountWorksheetChildren({"$7", " 5", "11.5", "0", "abc"});
  EXPECT_EQ(d.numChildren, 3);
  EXPECT_EQ(d.kids0To11, 3);
  EXPECT_EQ(d.ages[0], std::nullopt);
  EXPECT_EQ(d.ages[2], 11.5);
  EXPECT_EQ(d.ages[4], std::nullopt);
  EXPECT_EQ(d.firstNegative, -1);
  EXPECT_EQ(d.firstNotANumber, 0);

  // What an age plainly means is taken ("7.", ".5", " 7 "); "1,000", a
  // 30-digit number, "12abc" and a lone "$" are named, by the reader's words.
  const WorksheetChildCount e = CountWorksheetChildren({"7.", "1,000", ".5", " 7 ", "12abc"});
  EXPECT_EQ(e.ages[0], 7.0);
  EXPECT_EQ(e.ages[1], std::nullopt);
  EXPECT_EQ(e.ages[2], 0.5);
  EXPECT_EQ(e.ages[3], 7.0);
  EXPECT_EQ(e.ages[4], std::nullopt);
  EXPECT_EQ(e.numChildren, 3);
  EXPECT_EQ(e.firstNotANumber, 1);
  const auto names = [](int row) { return QStringLiteral("Age %1").arg(row + 1); };
  EXPECT_EQ(WorksheetAgeRefusalMessage(e, names), "Age 2 Holds \"1,000\", Which Is No Age. Please ReEnter It.");
  struct Slip {
    const char* text;
    const char* problem;
  };
  for (const Slip& slip : {Slip{"$500", "Is No Age"}, Slip{"$5", "Is No Number"}, Slip{"$", "Is No Number"},
                           Slip{"123456789012345678901234567890", "Is Larger Than Any Number The Program Can Carry"},
                           Slip{"1o", "Is No Number"}, Slip{"0x10", "Is No Number"}}) {
    SCOPED_TRACE(slip.text);
    const WorksheetChildCount f = CountWorksheetChildren({"4", "", slip.text, "9", ""});
    EXPECT_EQ(f.numChildren, 2);
    EXPECT_EQ(RefusedWorksheetAgeRow(f), 2);
    EXPECT_EQ(WorksheetAgeRefusalMessage(f, names),
              QStringLiteral("Age 3 Holds \"%1\", Which %2. Please ReEnter It.")
                  .arg(QLatin1String(slip.text), QLatin1String(slip.problem)));
  }
  // A negative age keeps its own words, named first when its row comes first.
  const WorksheetChildCount g = CountWorksheetChildren({"4", "-5", "1o", "", ""});
  EXPECT_EQ(RefusedWorksheetAgeRow(g), 1);
  EXPECT_EQ(WorksheetAgeRefusalMessage(g, names), "A Child's Age Can Not Be Negative. Please ReEnter The Age.");
}

TEST(WorksheetChildrenTest, RowsSortYoungestFirstWithEmptyAgesLast) {
  struct Case {
    std::array<std::optional<double>, 5> ages;
    std::array<QString, 5> names;
    std::array<std::optional<double>, 5> sortedAges;
    std::array<QString, 5> sortedNames;
  };
  const std::optional<double> none;
  const Case cases[] = {
      {{7.0, none, 3.0, 15.0, none}, {"A", "B", "C", "D", "E"}, {3.0, 7.0, 15.0, none, none}, {"C", "A", "D", "B", "E"}},
      // Equal ages keep their order; a negative age sorts first.
      {{9.0, 4.0, 9.0, -1.0, none}, {"A", "B", "C", "D", "E"}, {-1.0, 4.0, 9.0, 9.0, none}, {"D", "B", "A", "C", "E"}},
      {{none, none, none, none, 2.0}, {"A", "B", "C", "D", "E"}, {2.0, none, none, none, none}, {"E", "A", "B", "C", "D"}},
  };
  for (const Case& c : cases) {
    auto ages = c.ages;
    auto names = c.names;
    SortWorksheetChildren(ages, names);
    EXPECT_EQ(ages, c.sortedAges);
    EXPECT_EQ(names, c.sortedNames);
  }
}

// --- Lines 1g to 19 ----------------------------------------------------------------

struct Lines {
  WorksheetVars v;
  PerChildAmounts perChild;
  double total = 0;
};

// Both parents' net incomes as wages (no deductions), the current table,
// the default reserve.
Lines Compute(int children, double netF, double netM, int16_t flag = 0, ExtrapolationRule rule = ExtrapolationRule::Dont,
              bool oldTable = false) {
  Lines l;
  l.v.a1f[0] = netF;
  l.v.a1m[0] = netM;
  WorksheetLineInputs in;
  in.numChildren = static_cast<int16_t>(children);
  in.kids0To11 = static_cast<int16_t>(children);
  in.reserve = 1329;
  in.extrapolateFlag = flag;
  in.rule = rule;
  in.oldTable = oldTable;
  EXPECT_EQ(ComputeWorksheetLines(l.v, in, l.perChild, l.total), WorksheetRefusal::None);
  return l;
}

void ExpectValue(const WSField& f, double value) {
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(*f, value);
}

TEST(WorksheetLinesTest, LowIncomeLimitations) {
  const std::optional<double> empty;
  struct Case {
    const char* what;
    int children;
    double netF, netM;
    double line5;
    std::optional<double> a8f, a8m, b8f, b8m, c8f, c8m;
    double a9f, a9m;
  };
  const Case cases[] = {
      {"combined under 1000", 2, 600, 300, 334, 100.0, 100.0, 100.0, 100.0, empty, empty, 100, 100},
      {"one near the reserve, one above", 2, 1400, 1600, 1000, empty, empty, empty, empty, 100.0, 271.0, 100, 271},
      {"both above the reserve", 2, 1500, 1500, 1000, empty, empty, empty, empty, 171.0, 171.0, 171, 171},
      // Two children at 4000, 1286: line 7 is 514.40 and 771.60, $514 and
      // $772. The father's room 271 is below his own line 7; the mother's
      // room 1071 lies above hers (and above his), so her line 9 stays her
      // line 7.
      {"each column against its own line 7", 2, 1600, 2400, 1286, empty, empty, empty, empty, 271.0, empty, 271,
       772},
      // Two children at 3000, 1000: the father's line 7 is 1000 x 1993 / 3000
      // = 664.33, $664, exactly his room 1993 - 1329: not limited, no line 8c
      // (the room is weighed against line 7 as printed, not its cents).
      {"room equal to line 7", 2, 1993, 1007, 1000, empty, empty, empty, 100.0, empty, empty, 664, 100},
      // One child at 6000, 1048: 349.33 and 698.67.
      {"both well above", 1, 2000, 4000, 1048, empty, empty, empty, empty, empty, empty, 349, 699},
      // One child at 7000, 1156: six sevenths is 990.86.
      {"one under the reserve", 1, 1000, 6000, 1156, empty, empty, 50.0, empty, empty, empty, 50, 991},
      // A negative net is refused before any line: see
      // ANetBelowZeroIsRefusedBeforeAnyLineChanges.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Lines l = Compute(c.children, c.netF, c.netM);
    EXPECT_EQ(l.v.a4, c.netF + c.netM);
    EXPECT_EQ(l.v.a5, c.line5);
    EXPECT_EQ(l.v.a8NEWf, c.a8f);
    EXPECT_EQ(l.v.a8NEWm, c.a8m);
    EXPECT_EQ(l.v.b8NEWf, c.b8f);
    EXPECT_EQ(l.v.b8NEWm, c.b8m);
    if (c.c8f) ExpectValue(l.v.c8NEWf, *c.c8f); else EXPECT_EQ(l.v.c8NEWf, empty);
    if (c.c8m) ExpectValue(l.v.c8NEWm, *c.c8m); else EXPECT_EQ(l.v.c8NEWm, empty);
    ExpectValue(l.v.a9NEWf, c.a9f);
    ExpectValue(l.v.a9NEWm, c.a9m);
    // Line 19 is a quarter of line 9, line 18 45% of line 3.
    EXPECT_DOUBLE_EQ(*l.v.a19NEWf, 0.25 * *l.v.a9NEWf);
    EXPECT_DOUBLE_EQ(*l.v.a18NEWf, 0.45 * c.netF);
    EXPECT_DOUBLE_EQ(*l.v.a18NEWm, 0.45 * c.netM);
  }
}

TEST(WorksheetLinesTest, SharesAndTheBasicObligation) {
  // One child at 4000, 843: three quarters is 632.25, $632, one quarter
  // 210.75, $211; the two add up to line 5.
  const Lines l = Compute(1, 3000, 1000);
  EXPECT_EQ(l.v.a4, 4000.0);
  EXPECT_EQ(l.v.a6f, 0.75);
  EXPECT_EQ(l.v.a6m, 0.25);
  EXPECT_EQ(l.v.a5, 843.0);
  EXPECT_EQ(l.v.a7f, 632.0);
  EXPECT_EQ(l.v.a7m, 211.0);
  EXPECT_DOUBLE_EQ(*l.v.a5, static_cast<double>(l.total));
  EXPECT_EQ(l.perChild(1), *l.v.a5);

  // Line 7 can fall below $50 per child and stays: no limitation reaches it.
  const Lines high = Compute(1, 5000, 257000);
  EXPECT_EQ(high.v.a5, 1573.0);
  EXPECT_NEAR(*high.v.a6f, 0.019, 0.0005);
  EXPECT_EQ(high.v.a7f, 30.0);  // 1573 x 5000 / 262000 = 30.02
  EXPECT_EQ(high.v.a9NEWf, high.v.a7f);
  EXPECT_EQ(high.v.c8NEWf, std::nullopt);

  // No income: shares 0, nothing owed before the limitations.
  const Lines none = Compute(2, 0, 0);
  EXPECT_EQ(none.v.a6f, 0.0);
  EXPECT_EQ(none.v.a7m, 0.0);
  EXPECT_EQ(none.v.a9NEWf, 100.0);
}

TEST(WorksheetLinesTest, ExtrapolationAndThePriorTable) {
  EXPECT_EQ(Compute(1, 8000, 7000, 1, ExtrapolationRule::Curve).v.a5, 1658.0);
  EXPECT_EQ(Compute(1, 8000, 7000, 1, ExtrapolationRule::Linear).v.a5, 1794.0);
  EXPECT_EQ(Compute(1, 8000, 7000, 0, ExtrapolationRule::Linear).v.a5, 1573.0);
  // The 2009 table gives the younger children's amounts first.
  Lines l;
  l.v.a1f[0] = 7500;
  l.v.a1m[0] = 7500;
  WorksheetLineInputs in;
  in.numChildren = 2;
  in.kids0To11 = 1;
  in.kids12To18 = 1;
  in.oldTable = true;
  EXPECT_EQ(ComputeWorksheetLines(l.v, in, l.perChild, l.total), WorksheetRefusal::None);
  EXPECT_LT(l.perChild(1), l.perChild(2));
  EXPECT_EQ(*l.v.a5, l.perChild(1) + l.perChild(2));
}

TEST(WorksheetLinesTest, IncomeDeductionsExpensesCreditsAndTheStandardCalculation) {
  Lines l;
  WorksheetVars& v = l.v;
  v.a1f = {3000.0, 200.0};
  v.b1f = 50.0;
  v.c1f = 1000.0;
  v.d1fPM = 100.0;
  v.d1fCM = 400.0;
  v.e1fPT = 10.0;
  v.e1fLT = 20.0;
  v.e1fRet = 30.0;
  v.e1fTF = 40.0;
  v.e1fSS = 50.0;
  v.g1f = 100.0;
  v.a2f = 300.0;
  v.b2f = 250.0;
  v.c2f = 10.0;
  v.d2f = 20.0;
  v.e2f = 30.0;
  v.i2f = 40.0;
  v.f2fPM = 50.0;
  v.f2fCM = 60.0;
  v.g2f = 240.0;
  v.a1m[1] = 3000.0;
  // The entered expenses count in the whole dollars their boxes show.
  v.a8f = 100.4;   // 10a, $100
  v.b8f = 49.5;    // 10b, $50
  v.a8m = 30.0;
  v.a9f = 200.0;   // 11a
  v.b9f = 10.0;
  v.c9f = 20.0;
  v.d9f = 1.49;    // $1
  v.e9f = 1.5;     // $2
  v.f9f = 3.2;     // $3
  v.b9m = 60.4;    // $60
  v.f9m = 3.5;     // $4
  v.a14f = 9999.0;  // typed credits are replaced
  v.c14f = 24.5;    // $25
  v.c14m = 5000.0;
  WorksheetLineInputs in;
  in.numChildren = 2;
  in.kids0To11 = 2;
  EXPECT_EQ(ComputeWorksheetLines(v, in, l.perChild, l.total), WorksheetRefusal::None);
  EXPECT_EQ(v.f1f, 5000.0);
  EXPECT_EQ(v.h2f, 1000.0);
  EXPECT_EQ(v.a3f, 4000.0);
  EXPECT_EQ(v.a3m, 3000.0);
  EXPECT_EQ(v.c8f, 150.0);
  EXPECT_EQ(v.c8m, 30.0);
  EXPECT_EQ(v.d8, 180.0);
  EXPECT_EQ(v.g9f, 236.0);
  EXPECT_EQ(v.g9m, 64.0);
  EXPECT_EQ(v.a10, 300.0);
  EXPECT_EQ(v.a11, 480.0);
  // Line 14: 480 x 4000 / 7000 = 274.29, $274, and 480 x 3000 / 7000 =
  // 205.71, $206: the two add up to line 13.
  EXPECT_EQ(v.a12f, 274.0);
  EXPECT_EQ(v.a12m, 206.0);
  EXPECT_DOUBLE_EQ(*v.a13f, *v.a12f + *v.a9NEWf);
  EXPECT_EQ(v.a14f, 150.0);
  EXPECT_EQ(v.b14f, 236.0);
  EXPECT_EQ(v.d14f, 411.0);
  EXPECT_DOUBLE_EQ(*v.a17NEWf, *v.a13f - 411.0);
  // Credits above line 15 leave line 17 negative.
  EXPECT_LT(*v.a17NEWm, 0);
  EXPECT_EQ(v.a18NEWf, 1800.0);
}

// The two entered amounts that meet the whole-dollar lines late: line 16c's
// other credits, and the reserve that line 8c subtracts, each with cents.
TEST(WorksheetLinesTest, TheOtherCreditsAndTheRoomAboveTheReserveCountInWholeDollars) {
  // One child at 4000, 843: line 7 $632 and $211. The mother's net 1000 is
  // under the reserve: her line 9 is the $50 minimum. Each column's 16c is
  // $ 100.50, $101: line 16d 101, line 17 632 - 101 = 531 and 50 - 101 = -51.
  Lines credits;
  credits.v.a1f[0] = 3000.0;
  credits.v.a1m[0] = 1000.0;
  credits.v.c14f = 100.5;
  credits.v.c14m = 100.5;
  WorksheetLineInputs in;
  in.numChildren = 1;
  in.kids0To11 = 1;
  ASSERT_EQ(ComputeWorksheetLines(credits.v, in, credits.perChild, credits.total), WorksheetRefusal::None);
  EXPECT_EQ(credits.v.d14f, 101.0);
  EXPECT_EQ(credits.v.d14m, 101.0);
  EXPECT_EQ(credits.v.a17NEWf, 531.0);
  EXPECT_EQ(credits.v.a17NEWm, -51.0);

  // Two children at 4000, 1286: line 7 $514 and $772. A reserve of
  // $1,329.50 leaves the father's 1600 a room of 270.50, $271 (lines 8c and
  // 9); the mother's room 1,070.50 lies above her line 7.
  Lines room;
  room.v.a1f[0] = 1600.0;
  room.v.a1m[0] = 2400.0;
  in.numChildren = 2;
  in.kids0To11 = 2;
  in.reserve = 1329.5;
  ASSERT_EQ(ComputeWorksheetLines(room.v, in, room.perChild, room.total), WorksheetRefusal::None);
  EXPECT_EQ(room.v.c8NEWf, 271.0);
  EXPECT_EQ(room.v.a9NEWf, 271.0);
  EXPECT_EQ(room.v.c8NEWm, std::nullopt);
  EXPECT_EQ(room.v.a9NEWm, 772.0);
}

// A line 3 below zero is refused by the calculation itself, naming the
// parent (the father first), before any line changes; a net of exactly 0 is
// computed. Father: 1000 income (line 1a) less 1000 or 1001 of taxes (2a);
// mother: 500 less 500 or 501.
TEST(WorksheetLinesTest, ANetBelowZeroIsRefusedBeforeAnyLineChanges) {
  struct Case {
    double fatherTax, motherTax;
    WorksheetRefusal refusal;
  } cases[] = {
      {1000, 500, WorksheetRefusal::None},
      {1001, 500, WorksheetRefusal::FatherNetBelowZero},
      {1000, 501, WorksheetRefusal::MotherNetBelowZero},
      {1001, 501, WorksheetRefusal::FatherNetBelowZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fatherTax << " / " << c.motherTax);
    WorksheetVars v;
    v.a1f[0] = 1000.0;
    v.a2f = c.fatherTax;
    v.a1m[0] = 500.0;
    v.a2m = c.motherTax;
    v.a4 = 9.0;  // what the box held
    WorksheetLineInputs in;
    in.numChildren = in.kids0To11 = 1;
    PerChildAmounts perChild;
    double total = -1;
    EXPECT_EQ(CheckWorksheetLines(v), c.refusal);
    EXPECT_EQ(ComputeWorksheetLines(v, in, perChild, total), c.refusal);
    if (c.refusal == WorksheetRefusal::None) {
      EXPECT_EQ(v.a3f, 0.0);
      EXPECT_EQ(v.a3m, 0.0);
      EXPECT_EQ(v.a6f, 0.0);  // a combined net of 0: no shares
      continue;
    }
    EXPECT_EQ(v.a4, 9.0);
    EXPECT_FALSE(v.a3f.has_value());
    EXPECT_FALSE(v.f1f.has_value());
    EXPECT_EQ(total, -1.0f);
    const QString parent = c.refusal == WorksheetRefusal::FatherNetBelowZero ? "Father" : "Mother";
    EXPECT_EQ(WorksheetRefusalMessage(c.refusal),
              QStringLiteral("The %1's Deductions (Line 2) Exceed The %1's Income (Line 1): The Monthly Net Income "
                             "(Line 3) Is Below Zero. Please Correct The Income Or The Deductions.")
                  .arg(parent));
  }
  EXPECT_EQ(WorksheetRefusalMessage(WorksheetRefusal::None), QString());
}

// Every entered field holding the largest 4-byte float either way (far
// beyond any figure the reader takes), in both columns: every line stays a
// number, under each table and rule.
TEST(WorksheetLinesTest, TheLargestEntriesEverywhereLeaveEveryLineANumber) {
  for (bool oldTable : {false, true})
    for (ExtrapolationRule rule : {ExtrapolationRule::Dont, ExtrapolationRule::Curve, ExtrapolationRule::Linear})
      for (const double largest : {double(FLT_MAX), -double(FLT_MAX)}) {
        SCOPED_TRACE(largest);
        WorksheetVars v;
        for (const WorksheetFieldInfo& f : WorksheetFields())
          if (f.rule != WSReadRule::None) f.Ref(v) = largest;
        WorksheetLineInputs in;
        in.numChildren = in.kids0To11 = 2;
        in.extrapolateFlag = 1;
        in.rule = rule;
        in.oldTable = oldTable;
        PerChildAmounts perChild;
        double total = 0;
        // Refused (a net below zero) or computed, every line stays a number.
        [[maybe_unused]] const WorksheetRefusal refusal = ComputeWorksheetLines(v, in, perChild, total);
        EXPECT_TRUE(std::isfinite(total));
        for (const WorksheetFieldInfo& f : WorksheetFields()) {
          const WSField& value = f.Ref(v);
          EXPECT_TRUE(!value || std::isfinite(*value)) << f.name;
        }
      }
}

// --- The split transfer of the worksheet ------------------------------------------

// Each line 17 weighed by the share of the children living with the other
// column's parent, in whole dollars (halves away from zero), and their
// difference, positive when column 1 pays column 2; the same weighing as
// the child support computation's (`WeighedByArvey`). Worked by hand.
TEST(WorksheetLinesTest, TheArveyTransferWeighsEachLine17ByTheOtherParentsChildren) {
  struct Row {
    const char* what;
    std::optional<double> line17f, line17m;
    int column1Children, column2Children;
    std::optional<double> weighed1, weighed2, transfer;
  };
  const Row rows[] = {
      // 1,571 / 2 = 785.5, $786; 480 / 2 = $240.
      {"a child each way", 1571, 480, 1, 1, 786, 240, 546},
      // 900 x 1/3 = $300; 600 x 2/3 = $400: column 2 pays $100.
      {"two with column 1, one with column 2", 900, 600, 2, 1, 300, 400, -100},
      // The only child lives with column 1's parent: its own line 17 weighs
      // nothing, column 2's is paid whole.
      {"the one child with column 1", 500, 300, 1, 0, 0, 300, -300},
      {"no line 17 in column 2", 500, std::nullopt, 1, 1, 250, std::nullopt, std::nullopt},
      {"no children", 500, 300, 0, 0, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    WorksheetVars v;
    v.a17NEWf = r.line17f;
    v.a17NEWm = r.line17m;
    const ArveyObligations o = ArveyWeighedObligations(v, r.column1Children, r.column2Children);
    EXPECT_EQ(o.column1, r.weighed1);
    EXPECT_EQ(o.column2, r.weighed2);
    EXPECT_EQ(o.Transfer(), r.transfer);
  }
}

}  // namespace
