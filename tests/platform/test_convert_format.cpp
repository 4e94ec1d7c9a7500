// Display patterns and number texts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <optional>
#include <vector>

#include "platform/Convert.h"
#include "platform/ShownCents.h"

namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

void ExpectFormats(std::initializer_list<FormatCase> cases) {
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " under \"" << c.pattern << "\"");
    EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.expected);
  }
}

// The one form of a figure in an amount box: dollars and cents, or the
// whole dollars a box counts, a sign only on an amount that shows one.
TEST(AmountBoxText, DollarsAndCentsOrWholeDollarsWithASignOnlyWhereOneShows) {
  struct Case {
    double amount;
    bool whole;
    const char* shown;
  };
  for (const Case& c : std::initializer_list<Case>{
           {6000.5, false, "$ 6,000.50"}, {6000.5, true, "$ 6,001"}, {6000.49, true, "$ 6,000"},
           {-350, false, "-$ 350.00"}, {-350, true, "-$ 350"}, {-2.5, true, "-$ 3"}, {0.5, false, "$ .50"},
           {0, false, "$ .00"}, {0, true, "$ 0"}, {-0.0, true, "$ 0"}, {-0.004, false, "$ .00"},
           {-0.4, true, "$ 0"}, {9999999.99, false, "$ 9,999,999.99"}}) {
    SCOPED_TRACE(testing::Message() << c.amount << (c.whole ? " whole" : ""));
    EXPECT_EQ(AmountBoxText(c.amount, c.whole).toStdString(), c.shown);
  }
  // A 4-byte amount shows its 7 digits: 1,430.495 is "1,430.50", never the
  // 1,430.49 its binary value would give.
  EXPECT_EQ(AmountBoxText(1430.495f).toStdString(), "$ 1,430.50");
  EXPECT_EQ(AmountBoxText(-0.001f).toStdString(), "$ .00");
}

TEST(Format, WholeDollarPatternsWithThousands) {
  ExpectFormats({
      {0, "$ ###,##0", "$ 0"},
      {2500, "$ ###,##0", "$ 2,500"},
      {-40, "$ ###,##0", "-$ 40"},
      {1234.5, "$ ###,##0", "$ 1,235"},
      {1234.49, "$ ###,##0", "$ 1,234"},
      {-1234.5, "$ ###,##0", "-$ 1,235"},
      {999.5, "$ ###,##0", "$ 1,000"},
      {0.5, "$ ###,##0", "$ 1"},
      {-0.4, "$ ###,##0", "-$ 0"},
      {1329, "$ ###,##0", "$ 1,329"},
      {1234567.8, "$ ###,##0", "$ 1,234,568"},
      {123456789012.0, "$ ###,##0", "$ 123,456,789,012"},
      {1e15, "$ ###,##0", "$ 1,000,000,000,000,000"},
      {0, "$###,##0", "$0"},
      {-12.5, "$###,##0", "-$13"},
      {-0.4, "$###,##0", "-$0"},
      {-412.6, "$###,##0", "-$413"},
      {12345678, "$###,##0", "$12,345,678"},
      {1234.5, "$##,###,##0", "$1,235"},
      {0.4, "$##,###,##0", "$0"},
      {-480, "$##,###,##0", "-$480"},
      {1234567, "$##,###,##0", "$1,234,567"},
      {999999999.5, "$##,###,##0", "$1,000,000,000"},
      {0, "$###,###,##0", "$0"},
      {1234567890, "$###,###,##0", "$1,234,567,890"},
      {5, "  $ ###,##0", "  $ 5"},
      {-5, "  $ ###,##0", "-  $ 5"},
  });
}

TEST(Format, LiteralSignsStandAsWrittenAndANegativeAddsItsOwn) {
  ExpectFormats({
      {1234, "-$##,###,##0", "-$1,234"},
      {-1234, "-$##,###,##0", "--$1,234"},
      {0, "-$##,###,##0", "-$0"},
      {250, "-$###,##0", "-$250"},
      {-250, "-$###,##0", "--$250"},
      {1234, "+$##,###,##0", "+$1,234"},
      {-5, "+$##,###,##0", "-+$5"},
  });
}

TEST(Format, PatternsWithoutAZeroShowNothingForZero) {
  ExpectFormats({
      {0, "$###,###", "$"},
      {1329, "$###,###", "$1,329"},
      {0, "$ ###,###", "$ "},
      {-0.4, "$ ###,###", "-$ "},
      {1234567, "$ ###,###", "$ 1,234,567"},
      {1234567890, "$###,###,###", "$1,234,567,890"},
      {5, " $###,###,###", " $5"},
      {0, "###,###", ""},
      {1234, "###,###", "1,234"},
      {0, "###", ""},
      {45, "###", "45"},
      {0, "#", ""},
      {0.4, "#", ""},
      {0.5, "#", "1"},
      {3, "#", "3"},
      {12, "#", "12"},
      {0, "##", ""},
      {7, "##", "7"},
      {123, "##", "123"},
      {0, "$ ####", "$ "},
      {1234, "$ ####", "$ 1234"},
      {0, "$###", "$"},
      {1234.5, "$###", "$1235"},
  });
}

TEST(Format, PatternsWithoutThousandsSeparators) {
  ExpectFormats({
      {1234.5, "$######0", "$1235"},
      {12345678, "$######0", "$12345678"},
      {0, "$######0", "$0"},
      {-480, "$######0", "-$480"},
      {-1200, "$####0", "-$1200"},
      {0, "$####0", "$0"},
      {123456, "$#####0", "$123456"},
      {0, "$###0", "$0"},
      {12345, "$###0", "$12345"},
      {5.5, "$##0", "$6"},
      {12345, "$ ###0", "$ 12345"},
      {0, "$ ###0", "$ 0"},
      {0, "#0", "0"},
      {3, "#0", "3"},
      {-3, "#0", "-3"},
      {0, "##0", "0"},
      {2.5, "##0", "3"},
      {1234, "##0", "1234"},
  });
}

TEST(Format, DecimalPatterns) {
  ExpectFormats({
      // Overnights.
      {0, "###.0", ".0"},
      {182.5, "###.0", "182.5"},
      {182.55, "###.0", "182.6"},
      {365, "###.0", "365.0"},
      {1234.56, "###.0", "1234.6"},
      {0, "##0.0", "0.0"},
      {182.5, "##0.0", "182.5"},
      {0.05, "##0.0", "0.1"},
      {-0.04, "##0.0", "-0.0"},
      {0, "#0.0", "0.0"},
      {2.25, "#0.0", "2.3"},
      // Shares.
      {0.5, ".##0", ".500"},
      {0, ".##0", ".000"},
      {1, ".##0", "1.000"},
      {0.66666, ".##0", ".667"},
      {0.0005, ".##0", ".001"},
      {0.9996, ".##0", "1.000"},
      {0.25, "###.##0", ".250"},
      {1.5, "###.##0", "1.500"},
      {0.6, "#.###", ".6"},
      {0.66667, "#.###", ".667"},
      {1, "#.###", "1."},
      {0, "#.###", "."},
      {2.5, "#.###", "2.5"},
      // Two decimals.
      {1, "##0.00", "1.00"},
      {45.2134, "##0.00", "45.21"},
      {100, "##0.00", "100.00"},
      {12.125, "##0.00", "12.13"},
      {365.00001, "##0.00", "365.00"},
      {2.675, "##0.00", "2.68"},  // rounded on the decimal form, not the binary value
      {5.5, "###.#0", "5.50"},
      {0.5, "###.#0", ".50"},
      {12.5, " ####.00", " 12.50"},
      {0, " ####.00", " .00"},
      {0, "$ ###,###.#0", "$ .00"},
      {1234.5, "$ ###,###.#0", "$ 1,234.50"},
      {1234567.891, "$ ###,###.#0", "$ 1,234,567.89"},
      {-12.345, "$ ###,###.#0", "-$ 12.35"},
      {0.005, "$ ###,###.#0", "$ .01"},
      {0.004, "$ ###,###.#0", "$ .00"},
      {-0.004, "$ ###,###.#0", "-$ .00"},
      {0, "$###,##0.00", "$0.00"},
      {1234.5, "$###,##0.00", "$1,234.50"},
      {0.5, "##,###.#0", ".50"},
      {12345.678, "##,###.#0", "12,345.68"},
      {0.5, "##,##0.#0", "0.50"},
      {1234567.5, "##,##0.#0", "1,234,567.50"},
      {0.5, "###,###,##0.#0", "0.50"},
      {98765.432, "###,###,##0.#0", "98,765.43"},
      {0.25, "##,###.##0", ".250"},
      {6, "##,###.##0", "6.000"},
      {12345.6789, "##,###.##0", "12,345.679"},
      // A pattern without whole places still shows the whole digits.
      {12.5, ".00", "12.50"},
      {12.5, "$ .00", "$ 12.50"},
  });
}

TEST(Format, PercentPatternsMultiplyByAHundred) {
  ExpectFormats({
      {0.4567, "##.0%", "45.7%"},
      {0, "##.0%", ".0%"},
      {1, "##.0%", "100.0%"},
      {0.0005, "##.0%", ".1%"},
      {-0.25, "##.0%", "-25.0%"},
      {0.1234, "##.#0%", "12.34%"},
      {0.5, "##.#0%", "50.00%"},
      {0, "##.#0%", ".00%"},
      {0.12345, "##.#0%", "12.35%"},
      {0.05, " #0.00%", " 5.00%"},
      {0.123456, " #0.00%", " 12.35%"},
      {0, " #0.00%", " 0.00%"},
  });
}

TEST(Format, LargeValuesShowEveryWholeDigit) {
  ExpectFormats({
      {1e20, "$###,##0", "$100,000,000,000,000,000,000"},
      {1.23456789012345678e18, "$###,##0", "$1,234,567,890,123,460,000"},
      {1e20, "#", "100000000000000000000"},
      {-1e20, "##.0%", "-10000000000000000000000.0%"},
  });
  const QString max = Format(std::numeric_limits<double>::max(), "$###,##0");
  EXPECT_TRUE(max.startsWith("$179,769,313,486,232,"));
  EXPECT_EQ(max.size(), 1 + 309 + 102);
  EXPECT_EQ(Format(std::numeric_limits<double>::denorm_min(), "0.00"), "0.00");
}

TEST(Format, NotANumberAndInfinitiesGiveNoText) {
  EXPECT_EQ(Format(std::nan(""), "$ ###,##0"), "");
  EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "$ ###,##0"), "");
  EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "##0.0"), "");
  EXPECT_EQ(Format(std::numeric_limits<float>::quiet_NaN(), "##0.0"), "");
}

TEST(Format, OddPatternsAreSafe) {
  EXPECT_EQ(Format(12.5, ""), "12.5");
  EXPECT_EQ(Format(5.0, "$"), "$5");
  EXPECT_EQ(Format(5.0, "abc"), "abc5");
  EXPECT_EQ(Format(1234.0, ",##0"), ",1234");      // a comma before every place is shown
  EXPECT_EQ(Format(1234.0, "##0,"), "1234,");
  EXPECT_EQ(Format(1234.0, "#;#"), "123;4");       // no sections
  EXPECT_EQ(Format(1.5, "0.0.0"), "1.5.0");        // only the first point is the point
  EXPECT_EQ(Format(0.5, "." + QString(5000, u'0')).size(), 5001);
  EXPECT_EQ(Format(7.0, QString::fromUtf8("€ #0")), QString::fromUtf8("€ 7"));
}

TEST(Format, FloatsAreShownFromTheirSevenSignificantDigits) {
  // 0.285f is 0.28499999642... in binary: its seven digits are 0.2850000.
  EXPECT_EQ(Format(0.285f, "0.00"), "0.29");
  EXPECT_EQ(Format(static_cast<double>(0.285f), "0.00"), "0.28");
  EXPECT_EQ(Format(0.4567f, "##.0%"), "45.7%");
  EXPECT_EQ(Format(1234.5f, "$ ###,##0"), "$ 1,235");
  EXPECT_EQ(Format(-412.6f, "$###,##0"), "-$413");
  EXPECT_EQ(Format(16777217.0f, "$###,##0"), "$16,777,220");
  EXPECT_EQ(Format(1.1f, "0.000000000"), "1.100000000");
}

// The cents of a 4-byte amount as a two-decimal pattern shows them: the
// float's seven significant digits, rounded to the cent halves away from
// zero, never its binary value rounded.
TEST(CentsAsShown, TheCentsTheAmountShowsWith) {
  const struct {
    float amount;
    double cents;
  } rows[] = {
      // 17,165.94 a year a month: the float 1,430.49499511..., shown 1,430.50.
      {static_cast<float>(static_cast<double>(17165.94f) * static_cast<float>(1.0 / 12)), 1430.50},
      {static_cast<float>(static_cast<double>(18125.94f) * static_cast<float>(1.0 / 12)), 1510.50},
      {1430.495f, 1430.50},
      {-1430.495f, -1430.50},
      {100.494f, 100.49},
      {0.005f, 0.01},
      {0.004f, 0},
      // Seven digits hold no cents past 99,999.99: 123,456.78 shows 123,456.80.
      {123456.78f, 123456.80},
      {2.1e10f, 2.1e10},
      {0, 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CentsAsShown(row.amount), row.cents) << row.amount;
    EXPECT_EQ(Format(row.amount, QStringLiteral("0.00")), Format(row.cents, QStringLiteral("0.00"))) << row.amount;
  }
  EXPECT_TRUE(std::isnan(CentsAsShown(std::numeric_limits<float>::quiet_NaN())));
}

// The cents an amount shows, read off the text the income windows' pattern
// makes of it: its digits in order, the sign of a leading "-".
double CentsOfTheText(float amount) {
  const QString shown = Format(amount, QStringLiteral("$ ###,###.#0"));
  double cents = 0;
  for (const QChar c : shown)
    if (c.isDigit()) cents = cents * 10 + c.digitValue();
  return (shown.startsWith(u'-') ? -cents : cents) / 100;
}

// The amount of type F nearest to `value`, with the four of that type
// either side of it; and so for half cents beside each power of ten from
// `first` up to `last`, at three sizes of digits.
template <typename F>
void Around(std::vector<F>& amounts, double value) {
  F up = static_cast<F>(value), down = up;
  amounts.push_back(up);
  for (int step = 0; step < 4; ++step) {
    up = std::nextafter(up, std::numeric_limits<F>::infinity());
    down = std::nextafter(down, F{0});
    amounts.push_back(up);
    amounts.push_back(down);
  }
}
template <typename F>
void AroundHalfCents(std::vector<F>& amounts, double first, double last) {
  for (double power = first; power < last; power *= 10) {
    for (const double half : {0.005, 0.015, 0.495, 0.505, 0.995})
      for (const double scale : {1.0, 1.234567, 9.99}) Around(amounts, power * scale + half);
    Around(amounts, power);
  }
}

// The conversion is worked out in integers; its figure must be, bit for bit,
// the one the window's text shows, for the amounts a case holds and for
// every other float: every month of a yearly item to $12,000.00 typed to
// the cent, a stride through every float, each float a few steps either
// side of a half cent at every number of digits, of a tie of the seven
// digits themselves, of every power of ten and near the largest amount, and
// each of them negative too.
TEST(CentsAsShown, IsTheFigureTheWindowsTextShowsForEveryKindOfFloat) {
  std::vector<float> amounts;
  const float yearToMonth = static_cast<float>(1.0 / 12);
  for (int cents = 0; cents <= 1200000; ++cents)
    amounts.push_back(static_cast<float>(static_cast<double>(static_cast<float>(cents / 100.0)) * yearToMonth));
  for (uint32_t bits = 0; bits < 0x7F800000u; bits += 2053) amounts.push_back(std::bit_cast<float>(bits));
  auto around = [&](double value) {
    ASSERT_LT(value, std::numeric_limits<float>::max());
    Around(amounts, value);
  };
  AroundHalfCents(amounts, 0.01, 1e9);
  for (const double tie : {12345.125, 100000.25, 1000000.5, 1000001.5, 10000005.0, 10000015.0}) around(tie);
  for (int digits = 10; digits <= 39; ++digits) around(std::pow(10.0, digits - 1));
  for (const double large : {9999999.0, 9999999.5, 9999999.995, 1e7 - 0.005, 2.1e11, 833333.33, 833333.335})
    around(large);
  for (int step = -1000; step <= 1000; ++step) amounts.push_back(9999999.0f + static_cast<float>(step));
  amounts.push_back(std::numeric_limits<float>::max());
  amounts.push_back(std::numeric_limits<float>::denorm_min());
  amounts.push_back(0.004f);
  amounts.push_back(std::nextafter(0.004f, 0.0f));

  int mismatches = 0;
  for (const float amount : amounts) {
    for (const float signed_ : {amount, -amount}) {
      const double cents = CentsAsShown(signed_), shown = CentsOfTheText(signed_);
      if (std::bit_cast<uint64_t>(cents) != std::bit_cast<uint64_t>(shown) && ++mismatches <= 10)
        ADD_FAILURE() << std::setprecision(17) << signed_ << ": " << cents << " against the text's " << shown;
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << 2 * amounts.size();
  EXPECT_EQ(std::bit_cast<uint64_t>(CentsAsShown(-0.001f)), std::bit_cast<uint64_t>(-0.0));
  EXPECT_EQ(std::bit_cast<uint64_t>(CentsAsShown(-0.0f)), std::bit_cast<uint64_t>(0.0));
  EXPECT_EQ(CentsAsShown(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
  EXPECT_EQ(CentsAsShown(-std::numeric_limits<float>::infinity()), -std::numeric_limits<double>::infinity());
}

// An 8-byte amount's cents as the windows show them: its fifteen
// significant digits rounded to the cent, halves away from zero, worked out
// in integers. By hand: 1.005 is the double 1.00499999999999989..., whose
// fifteen digits 1.00500000000000 show 1.01; 2.675 likewise 2.68; a half
// cent shows the next cent either sign; 9,999,999.995 carries into
// 10,000,000.00; large figures keep every cent.
TEST(CentsAsShown, EightByteAmountsToTheCentAtEverySize) {
  const struct {
    double amount, cents;
  } rows[] = {
      {1.005, 1.01},          {2.675, 2.68},           {-2.675, -2.68},        {0.005, 0.01},
      {-0.005, -0.01},        {0.004999, 0},           {0.0009999, 0},         {1430.495, 1430.50},
      {100000.37, 100000.37}, {250000.99, 250000.99},  {1234567.885, 1234567.89},
      {9999999.99, 9999999.99}, {9999999.995, 10000000}, {2059890.28, 2059890.28},
      {251464979.64, 251464979.64}, {9999999.0 * 40 * 365 / 7, 20857140771.43}, {0, 0},
  };
  for (const auto& row : rows) EXPECT_EQ(CentsAsShown(row.amount), row.cents) << std::setprecision(17) << row.amount;
  EXPECT_TRUE(std::isnan(CentsAsShown(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(CentsAsShown(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());

  // Bit for bit the figure the windows' text shows: every cent to $20,000.00
  // and each a twelfth, a stride through the doubles, and each amount a few
  // steps either side of a half cent at every size, of every power of ten
  // and of the limit, both signs.
  auto shownCents = [](double amount) {
    const QString shown = Format(amount, QStringLiteral("$ ###,###.#0"));
    double cents = 0;
    for (const QChar c : shown)
      if (c.isDigit()) cents = cents * 10 + c.digitValue();
    return (shown.startsWith(u'-') ? -cents : cents) / 100;
  };
  std::vector<double> amounts;
  for (int cents = 0; cents <= 2000000; ++cents) {
    amounts.push_back(cents / 100.0);
    amounts.push_back(cents / 100.0 / 12);
  }
  for (uint64_t bits = 0; bits < 0x7FF0000000000000ull; bits += 0x7FF0000000000000ull / 300007)
    amounts.push_back(std::bit_cast<double>(bits));
  AroundHalfCents(amounts, 0.001, 1e16);
  for (const double large : {9999999.99, 9999999.995, 1e7 - 0.005, 99999999999.995, 999999999999.995})
    Around(amounts, large);
  int mismatches = 0;
  for (const double amount : amounts) {
    for (const double signed_ : {amount, -amount}) {
      const double cents = CentsAsShown(signed_), shown = shownCents(signed_);
      if (std::bit_cast<uint64_t>(cents) != std::bit_cast<uint64_t>(shown) && ++mismatches <= 10)
        ADD_FAILURE() << std::setprecision(17) << signed_ << ": " << cents << " against the text's " << shown;
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << 2 * amounts.size();
}

TEST(Format, WholeNumbersNoValueAndTexts) {
  EXPECT_EQ(Format(5, "#0"), "5");
  EXPECT_EQ(Format(int16_t{-3}, "##"), "-3");
  EXPECT_EQ(Format(int32_t{1329}, "$ ###,##0"), "$ 1,329");
  EXPECT_EQ(Format(std::optional<double>(), "$ ###,##0"), "");
  EXPECT_EQ(Format(std::optional<double>(2500.0), "$ ###,##0"), "$ 2,500");
  EXPECT_EQ(Format(QString("12"), "##0"), "12");
  EXPECT_EQ(Format(QString(" 2.5 "), "##0"), "3");
  EXPECT_EQ(Format(QString("abc"), "##0"), "abc");
  EXPECT_EQ(Format(QString(""), "##0"), "");
  EXPECT_EQ(Format(QString("7") + QChar(0) + QChar(0), "##0"), "7");
}

// ---------------------------------------------------------------------------
// Number texts

TEST(CStr, ShortestTextUpToFifteenOrSevenDigits) {
  const struct {
    double value;
    const char* expected;
  } doubles[] = {
      {0.5, "0.5"},
      {-0.25, "-0.25"},
      {10, "10"},
      {9.75, "9.75"},
      {0, "0"},
      {-0.0, "0"},
      {1329, "1329"},
      {0.1 + 0.2, "0.3"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {0.0001, "0.0001"},
      {1e-5, "1E-05"},
      {-1234.5678, "-1234.5678"},
  };
  for (const auto& c : doubles) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CStr(c.value).toStdString(), c.expected);
  }
  EXPECT_EQ(CStr(0.1f), "0.1");
  EXPECT_EQ(CStr(412.6f), "412.6");
  EXPECT_EQ(CStr(1234567.0f), "1234567");
  EXPECT_EQ(CStr(12345678.0f), "1.234568E+07");
  EXPECT_EQ(CStr(std::nan("")), "");
  EXPECT_EQ(CStr(std::numeric_limits<double>::infinity()), "");
}

TEST(Str, LeadingBlankForNonNegativeAndNoZeroBeforeThePoint) {
  EXPECT_EQ(Str(12.5), " 12.5");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(-0.5), "-.5");
  EXPECT_EQ(Str(0.0), " 0");
  EXPECT_EQ(Str(-3.0), "-3");
  EXPECT_EQ(Str(2.0f), " 2");
  EXPECT_EQ(Str(0.25f), " .25");
  EXPECT_EQ(Str(std::nan("")), "");
}

}  // namespace
