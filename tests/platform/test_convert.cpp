// Reading numbers from entry texts, the numeric test, amount cleaning and the
// whole-number roundings.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/Convert.h"
#include "platform/Numeric.h"

namespace {

const QChar Nul(0);

QString WithNuls(const char* text, int nuls) {
  QString s = QString::fromUtf8(text);
  for (int i = 0; i < nuls; ++i) s += Nul;
  return s;
}

// Shows NULs visibly in failure messages.
std::string Visible(const QString& s) {
  QString v = s;
  v.replace(Nul, QStringLiteral("\\0"));
  return v.toStdString();
}

// ---------------------------------------------------------------------------
// Val

TEST(Val, ReadsTheNumberAtTheStartOfATextAndZeroWhenThereIsNone) {
  struct Case {
    QString text;
    double expected;
  };
  const Case cases[] = {
      {"", 0},
      {"   ", 0},
      {"12", 12},
      {"   12", 12},
      {"12.5", 12.5},
      {".5", 0.5},
      {"5.", 5},
      {"0.1", 0.1},
      {"-5", -5},
      {"+5", 5},
      {"00012", 12},
      // Blanks, tabs and line feeds are skipped wherever they stand.
      {" 1615 198th Street N.E.", 1615198},
      {" 2 45 7", 2457},
      {"- 5", -5},
      {"12\t5", 125},
      {"12\n5", 125},
      {"12\r5", 12},
      // Reading stops at the first character that cannot continue the number.
      {"24 and 57", 24},
      {"1,250", 1},
      {"$5", 0},
      {"12%", 12},
      {"50.5%", 50.5},
      {"1.2.3", 1.2},
      {"--5", 0},
      {"abc", 0},
      {".", 0},
      {"-", 0},
      {"(12)", 0},
      {"12€", 12},
      {QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92"), 0},  // full-width digits are not digits
      // Exponents, "E" or "D", need at least one digit.
      {"1e3", 1000},
      {"1E3", 1000},
      {"1d3", 1000},
      {"1D-2", 0.01},
      {"-1.5e+2", -150},
      {"2.5e1x", 25},
      {"1e", 1},
      {"1e+", 1},
      {"e5", 0},
      // Radix prefixes.
      {"&HFF", 255},
      {"&hff", 255},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&O17", 15},
      {"&o177777", -1},
      {"& H 1 F", 31},
      {"&H", 0},
      {"&X1", 0},
      {"-&H10", 0},
      // Beyond 32 bits, beyond a double's range, or below it: 0.
      {"&H1FFFFFFFF", 0},
      {"1e400", 0},
      {"-1e400", 0},
      {"1e-400", 0},
      {"1e99999999999999999999", 0},
      {"0e99999999999999999999", 0},
      {"1" + QString(400, u'0'), 0},
      {QString(400, u'0') + "7.25", 7.25},
      // A cleaned value ends at its first NUL.
      {WithNuls("1250", 2), 1250},
      {WithNuls("", 1) + "5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Visible(c.text));
    EXPECT_DOUBLE_EQ(Val(c.text), c.expected);
  }
}

TEST(Val, NeverGivesNegativeZero) {
  EXPECT_FALSE(std::signbit(Val("-0")));
  EXPECT_FALSE(std::signbit(Val("-0.000")));
}

TEST(Val, SurvivesAHugeText) {
  QString huge(1 << 20, u'9');
  EXPECT_EQ(Val(huge), 0.0);  // beyond a double: reads 0
  huge[0] = u'x';
  EXPECT_EQ(Val(huge), 0.0);
}

// ---------------------------------------------------------------------------
// IsNumeric

TEST(IsNumeric, AcceptsPlainDecimalNumbersThatValReadsWhole) {
  struct Case {
    QString text;
    double value;
  };
  const Case cases[] = {
      {"12", 12},
      {" 12 ", 12},
      {"\t12\r\n", 12},
      {"-12", -12},
      {"+12", 12},
      {"12.5", 12.5},
      {".5", 0.5},
      {"5.", 5},
      {"0", 0},
      {"00012", 12},
      {"1e3", 1000},
      {"1E-3", 0.001},
      {"1d3", 1000},
      {"-1.5e+2", -150},
      {"1e-400", 0},  // too small to represent: reads 0, still a number
      {WithNuls("1250", 2), 1250},
      {WithNuls("12", 1) + "x", 12},  // only the text before the NUL counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Visible(c.text));
    EXPECT_TRUE(IsNumeric(c.text));
    EXPECT_DOUBLE_EQ(Val(c.text), c.value);
  }
}

TEST(IsNumeric, RefusesEverythingElse) {
  const QString cases[] = {
      "",
      " ",
      WithNuls("", 1),
      WithNuls("", 1) + "12",
      "$",
      "$12",
      "1,250",  // Val would read 1
      "12%",
      "(12)",
      "12-",
      "1 2",
      "- 12",
      "1.2.3",
      ".",
      "-",
      "+",
      "e5",
      "1e",
      "1e+",
      "&H10",
      "abc",
      "12a",
      "12'",
      "1e400",
      "-1e400",
      QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92"),
      QString::fromUtf8("12\xC2\xA0"),  // no-break space is not a blank
  };
  for (const QString& c : cases) {
    SCOPED_TRACE(Visible(c));
    EXPECT_FALSE(IsNumeric(c));
  }
}

// ---------------------------------------------------------------------------
// Amount cleaning

TEST(RemoveCurrencyChars, RemovesInPlaceAndPadsWithNulsToTheSameLength) {
  struct Case {
    QString entry;
    QString cleaned;
  };
  const Case cases[] = {
      {"$1,250", WithNuls("1250", 2)},
      {"12.5 %", WithNuls("12.5", 2)},
      {"-$300", WithNuls("-300", 1)},
      {"12,5", WithNuls("125", 1)},
      {"$", WithNuls("", 1)},
      {"", ""},
      {"$$$", WithNuls("", 3)},
      {"$ $1", WithNuls("1", 3)},
      {"$ 1,200.00", WithNuls("1200.00", 3)},
      {"-$ 40", WithNuls("-40", 2)},
      {"(1.2.3)abc", "(1.2.3)abc"},
      {"\t5$", WithNuls("\t5", 1)},
      {QString::fromUtf8("€5,0"), WithNuls("€50", 1)},
      {WithNuls("1", 1) + "$2", WithNuls("1", 1) + WithNuls("2", 1)},  // a NUL is kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Visible(c.entry));
    QString value = c.entry;
    RemoveCurrencyChars(value);
    EXPECT_EQ(Visible(value), Visible(c.cleaned));
    EXPECT_EQ(value.size(), c.entry.size());
  }
}

TEST(RemoveCurrencyChars, LeavesOtherCopiesOfTheTextAlone) {
  const QString box = "$1,250";
  QString copy = box;
  RemoveCurrencyChars(copy);
  EXPECT_EQ(box, "$1,250");
}

TEST(AmountValue, ReadsAnEntryTheWayTheAmountBoxesAreRead) {
  struct Case {
    QString entry;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"$1,250", 1250},
      {"12.5 %", 12.5},
      {"-$300", -300},
      {"12,5", 125},
      {"$ 1,200.00", 1200},
      {"-$ 40", -40},
      {"1e3", 1000},
      {"$", std::nullopt},
      {"", std::nullopt},
      {"$$$", std::nullopt},
      {"abc", std::nullopt},
      {"12'", std::nullopt},
      {"(100)", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Visible(c.entry));
    EXPECT_EQ(AmountValue(c.entry), c.value);
  }
}

TEST(AmountOutOfRange, RefusesOnlyNumbersNoAmountCanBe) {
  // The largest amount is 9,999,999 either way; a cent more, or any number
  // no amount can be, is refused.
  struct Case {
    QString entry;
    bool outOfRange;
  };
  const Case cases[] = {
      {"NaN", true},          {"-inf", true},        {"Infinity", true},   {"$ INF", true},
      {"1e400", true},        {"-1e400", true},      {"3.5E+38", true},    {"$ 340,282,400,000,000,000,000,000,000,000,000,000,000", true},
      {"3.4e38", true},       {"-3.4e38", true},     {"1e12", true},       {"1e7", true},
      {"$ 9,999,999.01", true}, {"-$9,999,999.01", true}, {"10000000", true}, {"$ 999,999,999.99", true},
      {"$ 9,999,999", false}, {"-9999999.00", false}, {"9.999999e6", false}, {"$ 9,999,998.99", false},
      {"1e-400", false},      {"$1,250", false},     {"-$ 5,000", false},
      {"", false},            {"$", false},          {"Nan Smith", false}, {"abc", false},
      {"1e", false},          {"nan1", false},
      // Copied from a web page, with its no-break space.
      {QStringLiteral("10000000\u00A0"), true}, {QStringLiteral("$\u00A09,999,999\u202F"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Visible(c.entry));
    EXPECT_EQ(AmountOutOfRange(c.entry), c.outOfRange);
  }
}

TEST(TextBeforeNul, CutsAtTheFirstNul) {
  EXPECT_EQ(TextBeforeNul(WithNuls("1250", 2)), "1250");
  EXPECT_EQ(TextBeforeNul(WithNuls("", 3)), "");
  EXPECT_EQ(TextBeforeNul("abc"), "abc");
  EXPECT_EQ(TextBeforeNul(WithNuls("a", 1) + "b"), "a");
}

TEST(StripChars, RemovesEveryCharacterOfTheSet) {
  const QString fileChars = "\\/:*?<>|";
  EXPECT_EQ(StripChars("Smith: J/R? Jones", fileChars), "Smith JR Jones");
  EXPECT_EQ(StripChars("a<b>c|d*e\\f\"g", fileChars), "abcdef\"g");
  EXPECT_EQ(StripChars("::::", fileChars), "");
  EXPECT_EQ(StripChars("", fileChars), "");
  EXPECT_EQ(StripChars("O'Brien-Núñez", fileChars), "O'Brien-Núñez");
  EXPECT_EQ(StripChars("aAbB", "a"), "AbB");  // case-sensitive
  EXPECT_EQ(StripChars("abc", ""), "abc");
}

// ---------------------------------------------------------------------------
// Roundings and number types

TEST(RoundWhole, RoundsHalvesAwayFromZero) {
  const struct {
    double value, expected;
  } cases[] = {
      {0.5, 1},   {-0.5, -1},  {2.49, 2},     {-7.5, -8},     {2.5, 3},  {-2.5, -3},
      {-2.4, -2}, {0.4, 0},    {0, 0},        {1234.5, 1235}, {-0.4, 0}, {1e15 + 0.5, 1e15 + 1},
      {static_cast<double>(412.6f), 413},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundWhole(c.value), c.expected);
  }
  EXPECT_TRUE(std::isnan(RoundWhole(std::nan(""))));
}

TEST(RoundHalfEven, SendsExactHalvesToTheEvenNeighbour) {
  const struct {
    double value, expected;
  } cases[] = {
      {0.5, 0},       {1.5, 2},       {2.5, 2},        {3.5, 4},         {-2.5, -2},
      {-3.5, -4},     {-0.5, 0},      {2.4, 2},        {2.6, 3},         {-2.6, -3},
      {1000.5, 1000}, {1001.5, 1002}, {1e300, 1e300},  {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfEven(c.value), c.expected);
  }
  EXPECT_DOUBLE_EQ(RoundHalfEven(12.125, 2), 12.12);
  EXPECT_DOUBLE_EQ(RoundHalfEven(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(RoundHalfEven(45.2134, 2), 45.21);
  EXPECT_DOUBLE_EQ(RoundHalfEven(1e300, 2), 1e300);
}

TEST(CIntBankers, RoundsHalvesToEvenAndReportsOverflow) {
  EXPECT_EQ(CIntBankers(0.5), int16_t{0});
  EXPECT_EQ(CIntBankers(1.5), int16_t{2});
  EXPECT_EQ(CIntBankers(2.5), int16_t{2});
  EXPECT_EQ(CIntBankers(-2.5), int16_t{-2});
  EXPECT_EQ(CIntBankers(2.51), int16_t{3});
  EXPECT_EQ(CIntBankers(32767.4), int16_t{32767});
  EXPECT_EQ(CIntBankers(-32768.5), int16_t{-32768});
  EXPECT_EQ(CIntBankers(32767.5), std::nullopt);
  EXPECT_EQ(CIntBankers(-32768.6), std::nullopt);
  EXPECT_EQ(CIntBankers(1e300), std::nullopt);
  EXPECT_EQ(CIntBankers(std::nan("")), std::nullopt);
  EXPECT_EQ(CIntBankers(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(CLngBankers, RoundsHalvesToEvenAndReportsOverflow) {
  EXPECT_EQ(CLngBankers(2.5), int32_t{2});
  EXPECT_EQ(CLngBankers(-3.5), int32_t{-4});
  EXPECT_EQ(CLngBankers(40000.5), int32_t{40000});
  EXPECT_EQ(CLngBankers(2147483647.4), int32_t{2147483647});
  EXPECT_EQ(CLngBankers(-2147483648.5), int32_t{-2147483647 - 1});
  EXPECT_EQ(CLngBankers(2147483647.5), std::nullopt);
  EXPECT_EQ(CLngBankers(1e10), std::nullopt);
  EXPECT_EQ(CLngBankers(std::nan("")), std::nullopt);
}

TEST(ToSingle, TakesTheNearestFloatAndSaturatesBeyondTheRange) {
  EXPECT_EQ(ToSingle(0.1), 0.1f);
  EXPECT_EQ(ToSingle(1234.56), 1234.56f);
  EXPECT_EQ(ToSingle(1e300), FLT_MAX);
  EXPECT_EQ(ToSingle(-1e300), -FLT_MAX);
  EXPECT_TRUE(std::isinf(ToSingle(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(ToSingle(std::nan(""))));
}

TEST(IntAndFix, FloorAndTruncate) {
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Fix(2.7), 2);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Int(-3.0), -3);
  EXPECT_EQ(Int(10.5 + 0.999999), 11);
}

}  // namespace

// ---------------------------------------------------------------------------
// ReadTypedNumber: what an entry plainly means, by its box's kind, and every
// slip refused rather than read as 0 or as its first digits.

TEST(ReadTypedNumber, TakesWhatAnEntryPlainlyMeansAndRefusesEverythingElse) {
  using K = NumberKind;
  constexpr double kNo = -12345.678;  // marks a refused entry in the table
  struct Row {
    const char* text;
    NumberKind kind;
    double expected;
  };
  const Row rows[] = {
      // Taken: "$", thousands commas, blanks around, "7.", ".5".
      {"", K::Amount, 0},           {"  ", K::Count, 0},            {"3790", K::Amount, 3790},
      {"$500", K::Amount, 500},     {"$ 500", K::WholeAmount, 500}, {"1,000", K::Amount, 1000},
      {"12,345,678", K::Amount, kNo}, {"1,234,567.25", K::Amount, 1234567.25},
      {" 7 ", K::Count, 7},         {"\t7\n", K::Nights, 7},        {"\r\n7\r\n", K::Count, 7},        {"7.", K::Amount, 7},
      {".5", K::Amount, 0.5},       {"-5", K::SignedAmount, -5},    {"$-5", K::SignedAmount, -5},
      {"-$5", K::SignedAmount, -5}, {"-0", K::Amount, 0},           {"+5", K::Count, 5},
      {"182.5", K::Nights, 182.5},  {"365", K::Nights, 365},        {".25", K::Percent, 0.25},
      {"1", K::Percent, 1},         {"12.5", K::Years, 12.5},       {"130", K::Age, 130},
      {"9,999,999", K::Amount, 9999999}, {"1,000", K::Count, 1000},
      // Refused: letters, other notations, a second number, misplaced commas.
      {"379o", K::Amount, kNo},     {"21o", K::Nights, kNo},        {"abc", K::Amount, kNo},
      {"0x10", K::Amount, kNo},     {"&H10", K::Amount, kNo},       {"1e3", K::Amount, kNo},
      {"1e309", K::Amount, kNo},    {"5%", K::Percent, kNo},        {"(5)", K::SignedAmount, kNo},
      {"1 000", K::Amount, 1000},   {"$1,200 .00", K::Amount, 1200},  {"1 000 000", K::Amount, 1000000},
      {"7 8", K::Amount, kNo},      {"12 5", K::Amount, kNo},        {"1.5 0", K::Amount, kNo},
      {"1, 000", K::Amount, kNo},    {"7\n8", K::Amount, kNo},       {"1,00", K::Amount, kNo},
      {"1,0000", K::Amount, kNo},   {",100", K::Amount, kNo},       {"1,000,", K::Amount, kNo},
      {"1.000,5", K::Amount, kNo},  {"1..5", K::Amount, kNo},       {".", K::Amount, kNo},
      {"$", K::Amount, 0},          {"-$", K::SignedAmount, kNo},   {"-", K::SignedAmount, kNo},    {"--5", K::SignedAmount, kNo},
      {"5-", K::SignedAmount, kNo}, {"$$5", K::Amount, kNo},        {"１２", K::Amount, kNo},
      {"nan", K::SignedAmount, kNo}, {"inf", K::SignedAmount, kNo},
      {"123456789012345678901234567890", K::Amount, kNo},
      {"10,000,000", K::SignedAmount, kNo}, {"9999999.01", K::Amount, kNo},
      // Refused by the kind.
      {"-5", K::Amount, kNo},       {"-5", K::Nights, kNo},         {"-5", K::Age, kNo},
      {"-.01", K::WholeAmount, kNo}, {"7.5", K::WholeAmount, kNo},  {".5", K::Count, kNo},
      {"1,000", K::Age, kNo},       {"131", K::Age, kNo},           {"1,000", K::Nights, kNo},
      {"365.5", K::Nights, kNo},    {"1.01", K::Percent, kNo},      {"$500", K::Nights, kNo},
      {"$5", K::Age, kNo},
      // Grouping slips a user makes: a $1,000.50 day care typed "1,00.50"
      // is named, never read as $100.50.
      {"1,00.50", K::Amount, kNo},  {"1,0000.50", K::Amount, kNo},  {"10,00", K::Amount, kNo},
      {"1,000.5,0", K::Amount, kNo}, {"1,00,000", K::Amount, kNo},  {"100,0.50", K::Amount, kNo},
      {"1.000.50", K::Amount, kNo}, {"$1,00.50", K::Amount, kNo},   {"-1,00.50", K::SignedAmount, kNo},
      {"1,000.50", K::Amount, 1000.5}, {"$1,000.50", K::Amount, 1000.5}, {"-1,234.56", K::SignedAmount, -1234.56},
      {"1,000.", K::Amount, 1000},
      // Money is kept in cents: a digit past them is named, never rounded
      // away ("12" dropped after the cents of "$ 3,000.00"); zeros past them
      // change nothing. Numbers that are no money keep their digits.
      {"1,234.567", K::Amount, kNo}, {"$ 3,000.0012", K::Amount, kNo}, {"-1.005", K::SignedAmount, kNo},
      {"0.001", K::Amount, kNo},    {"1,234.560", K::Amount, 1234.56}, {"-7.5000", K::SignedAmount, -7.5},
      {"0.0425", K::Rate, 0.0425},  {"12.125", K::Years, 12.125},   {".125", K::Percent, 0.125},
      // A rate keeps the decimals of the rate published (120 % of a
      // mid-term rate of 1.0375 % is 1.245 %); a rate of either sign takes
      // a loss, one that is not signed names it.
      {"1.245", K::SignedRate, 1.245}, {"4.125", K::Rate, 4.125},  {"-3.125", K::SignedRate, -3.125},
      {"-3.125", K::Rate, kNo},     {"$1.245", K::SignedRate, kNo}, {"1.245%", K::SignedRate, kNo},
      // A figure copied from a web page or a document ends in a no-break
      // space, or groups its thousands by one: read as a blank.
      {"1234.56\u00A0", K::Amount, 1234.56}, {"\u00A0$1,234.56\u202F", K::Amount, 1234.56},
      {"1\u202F234.56", K::Amount, 1234.56}, {"1\u00A0000", K::Count, 1000}, {"$\u00A0500", K::Amount, 500},
      {"1.245\u00A0", K::SignedRate, 1.245}, {"7\u00A08", K::Amount, kNo},   {"12\u00A05", K::Amount, kNo},
      // The figure space a document groups its thousands by ("1 234.56").
      {"1\u2007234.56", K::Amount, 1234.56}, {"$\u20071\u2007000.50\u2007", K::Amount, 1000.5},
      {"12\u20075", K::Amount, kNo},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " as kind " + std::to_string(int(r.kind)));
    const TypedNumber read = ReadTypedNumber(QString::fromUtf8(r.text), r.kind);
    if (r.expected == kNo) {
      EXPECT_FALSE(read.value.has_value());
      EXPECT_FALSE(read.problem.isEmpty());
    } else {
      ASSERT_TRUE(read.value.has_value()) << read.problem.toStdString();
      EXPECT_EQ(*read.value, r.expected);
      EXPECT_TRUE(read.problem.isEmpty());
    }
  }
}

TEST(ReadTypedNumber, NamesWhatIsWrong) {
  EXPECT_EQ(ReadTypedNumber(QStringLiteral("379o"), NumberKind::Amount).problem, QStringLiteral("Is No Number"));
  EXPECT_EQ(ReadTypedNumber(QStringLiteral("-5"), NumberKind::Amount).problem, QStringLiteral("Is Below Zero"));
  EXPECT_EQ(ReadTypedNumber(QStringLiteral("400"), NumberKind::Nights).problem,
            QStringLiteral("Is More Nights Than A Year Has"));
  EXPECT_EQ(ReadTypedNumber(QStringLiteral("1e309"), NumberKind::Amount).problem, QStringLiteral("Is No Number"));
  EXPECT_EQ(ReadTypedNumber(QStringLiteral("1,234.567"), NumberKind::Amount).problem,
            QStringLiteral("Has Digits Beyond The Cents"));
  EXPECT_EQ(ReadTypedNumber(QStringLiteral("1,234.567"), NumberKind::WholeAmount).problem,
            QStringLiteral("Is Not In Whole Dollars"));
  EXPECT_EQ(ReadTypedNumber(QStringLiteral("-3.125"), NumberKind::Rate).problem, QStringLiteral("Is Below Zero"));
  EXPECT_EQ(ReadTypedNumber(QStringLiteral("1.245x"), NumberKind::SignedRate).problem, QStringLiteral("Is No Number"));
  EXPECT_EQ(ReadTypedNumber(QString(30, QLatin1Char('9')), NumberKind::Count).problem,
            QStringLiteral("Is Larger Than Any Number The Program Can Carry"));
}
