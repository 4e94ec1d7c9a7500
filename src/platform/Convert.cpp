#include "platform/Convert.h"
#include "platform/ShownCents.h"

#include <bit>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number read from the start of an ASCII text.
struct DecimalRead {
  size_t end = 0;         // characters taken
  bool found = false;     // at least one mantissa digit
  bool overflow = false;  // beyond the range of a double
  double value = 0.0;
};

// Saturating parse of an exponent's digits, enough to tell overflow from
// underflow for exponents of any length.
long long ExponentValue(std::string_view digits, bool negative) {
  long long e = 0;
  for (char c : digits) {
    e = e * 10 + (c - '0');
    if (e > 1000000000LL) {
      e = 1000000000LL;
      break;
    }
  }
  return negative ? -e : e;
}

// The longest number of the form [sign] digits [. digits] [E|D [sign] digits]
// at the start of s. An exponent marker without digits is not taken.
DecimalRead ReadDecimal(std::string_view s) {
  DecimalRead r;
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  const size_t intStart = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  const size_t intEnd = i;
  size_t fracStart = i, fracEnd = i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    fracStart = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    fracEnd = i;
  }
  if (intEnd == intStart && fracEnd == fracStart) return r;  // no digits at all
  r.found = true;
  const size_t mantissaEnd = i;

  bool expNegative = false;
  std::string_view expDigits;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      expNegative = s[j] == '-';
      ++j;
    }
    const size_t digitsStart = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    if (j > digitsStart) {
      expDigits = s.substr(digitsStart, j - digitsStart);
      i = j;
    }
  }
  r.end = i;

  // from_chars takes no leading "+" and no "D" exponent: rebuild the number.
  std::string text(s.substr(intStart, mantissaEnd - intStart));
  if (!expDigits.empty()) {
    text += expNegative ? "e-" : "e";
    text += expDigits;
  }
  double v = 0.0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v,
                                   std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Tell a number too large from one too small by its decimal magnitude.
    long long magnitude = 0;
    bool nonzero = false;
    for (size_t k = intStart; k < intEnd; ++k) {
      if (s[k] != '0') {
        magnitude = static_cast<long long>(intEnd - k);
        nonzero = true;
        break;
      }
    }
    if (!nonzero) {
      for (size_t k = fracStart; k < fracEnd; ++k) {
        if (s[k] != '0') {
          magnitude = -static_cast<long long>(k - fracStart);
          nonzero = true;
          break;
        }
      }
    }
    const long long total = magnitude + ExponentValue(expDigits, expNegative);
    if (nonzero && total > 0) r.overflow = true;
    v = 0.0;
  } else if (res.ec != std::errc() || !std::isfinite(v)) {
    r.overflow = true;
    v = 0.0;
  }
  if (r.overflow) v = 0.0;
  r.value = (negative && v != 0.0) ? -v : v;
  return r;
}

// "&H..." or "&O..." after the "&": the value as a 16-bit Integer when the
// digits fit in 16 bits, else as a 32-bit Long; 0 beyond 32 bits.
double ReadRadix(std::string_view s) {
  if (s.empty()) return 0.0;
  int base = 0;
  if (s[0] == 'h' || s[0] == 'H') base = 16;
  else if (s[0] == 'o' || s[0] == 'O') base = 8;
  else return 0.0;
  uint64_t value = 0;
  bool any = false;
  for (size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0 || d >= base) break;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    any = true;
    if (value > 0xFFFFFFFFull) return 0.0;
  }
  if (!any) return 0.0;
  if (value <= 0xFFFFull) return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(value)));
  return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

bool IsOuterBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// A blank within a line: a space, a tab, or a no-break space (U+00A0, the
// figure space U+2007, the narrow U+202F), which a figure copied from a web
// page or a document carries after it or between its thousands.
bool LineBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u2007' || c == u'\u202F';
}

bool Blank(QChar c) { return LineBlank(c) || c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

QStringView BeforeNul(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(0));
  return nul < 0 ? QStringView(text) : QStringView(text).left(nul);
}

// ---------------------------------------------------------------------------
// Display patterns

// A non-negative finite value as decimal digits: value = 0.D × 10^pointPos,
// that is pointPos digits of D stand before the decimal point.
struct DecimalDigits {
  std::string digits;
  long long pointPos = 0;
};

template <typename F>
DecimalDigits ToDigits(F value, int significant) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                 significant - 1);
  DecimalDigits d;
  const char* p = buf;
  for (; p < res.ptr && *p != 'e'; ++p)
    if (IsDigit(*p)) d.digits.push_back(*p);
  long long exp = 0;
  if (p < res.ptr) {
    ++p;
    bool neg = false;
    if (p < res.ptr && (*p == '+' || *p == '-')) neg = *p++ == '-';
    for (; p < res.ptr; ++p) exp = exp * 10 + (*p - '0');
    if (neg) exp = -exp;
  }
  d.pointPos = exp + 1;
  return d;
}

struct PatternToken {
  bool place;  // a digit place ("#" or "0") rather than a character shown as written
  QChar ch;
};

struct ParsedPattern {
  std::vector<PatternToken> whole;     // before the decimal point
  std::vector<PatternToken> fraction;  // after it
  bool hasPoint = false;
  bool grouping = false;
  int percent = 0;
  int wholePlaces = 0;
  int minWhole = 0;  // whole digits always shown
  int maxFrac = 0;
  int minFrac = 0;   // decimals always shown
};

ParsedPattern ParsePattern(const QString& pattern) {
  ParsedPattern p;
  const qsizetype point = pattern.indexOf(u'.');
  const QStringView whole = point < 0 ? QStringView(pattern) : QStringView(pattern).left(point);
  const QStringView fraction =
      point < 0 ? QStringView() : QStringView(pattern).mid(point + 1);
  p.hasPoint = point >= 0;

  auto isPlace = [](QChar c) { return c == u'#' || c == u'0'; };
  qsizetype firstPlace = -1, lastPlace = -1;
  for (qsizetype i = 0; i < whole.size(); ++i) {
    if (isPlace(whole[i])) {
      if (firstPlace < 0) firstPlace = i;
      lastPlace = i;
    }
  }
  bool zeroSeen = false;
  for (qsizetype i = 0; i < whole.size(); ++i) {
    const QChar c = whole[i];
    if (isPlace(c)) {
      p.whole.push_back({true, c});
      ++p.wholePlaces;
      if (c == u'0') zeroSeen = true;
      if (zeroSeen) ++p.minWhole;
    } else if (c == u',' && i > firstPlace && i < lastPlace && firstPlace >= 0) {
      p.grouping = true;
    } else {
      if (c == u'%') ++p.percent;
      p.whole.push_back({false, c});
    }
  }
  for (const QChar c : fraction) {
    if (isPlace(c)) {
      p.fraction.push_back({true, c});
      ++p.maxFrac;
      if (c == u'0') p.minFrac = p.maxFrac;
    } else {
      if (c == u'%') ++p.percent;
      p.fraction.push_back({false, c});
    }
  }
  return p;
}

// Rounds the digits to `decimals` places after the point, halves away from zero.
void RoundDigits(DecimalDigits& d, long long decimals) {
  const long long keep = d.pointPos + decimals;
  if (keep >= static_cast<long long>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (!up) return;
  long long i = keep - 1;
  for (; i >= 0; --i) {
    char& c = d.digits[static_cast<size_t>(i)];
    if (c == '9') {
      c = '0';
    } else {
      ++c;
      break;
    }
  }
  if (i < 0) {
    // Carried out of the first digit (or nothing was kept): one more place.
    d.digits.insert(d.digits.begin(), '1');
    ++d.pointPos;
  }
}

QString FormatDigits(bool negative, DecimalDigits d, const QString& pattern) {
  const ParsedPattern p = ParsePattern(pattern);
  d.pointPos += 2LL * p.percent;
  RoundDigits(d, p.maxFrac);

  // Whole part without leading zeros, then padded to the places always shown.
  std::string whole;
  if (d.pointPos > 0) {
    const size_t n = static_cast<size_t>(d.pointPos);
    whole = d.digits.substr(0, std::min(n, d.digits.size()));
    if (whole.size() < n) whole.append(n - whole.size(), '0');
    const size_t nz = whole.find_first_not_of('0');
    whole.erase(0, nz == std::string::npos ? whole.size() : nz);
  }
  if (static_cast<int>(whole.size()) < p.minWhole)
    whole.insert(0, static_cast<size_t>(p.minWhole) - whole.size(), '0');

  std::string frac;
  for (int k = 0; k < p.maxFrac; ++k) {
    const long long idx = d.pointPos + k;
    frac.push_back(idx >= 0 && idx < static_cast<long long>(d.digits.size())
                       ? d.digits[static_cast<size_t>(idx)]
                       : '0');
  }
  while (static_cast<int>(frac.size()) > p.minFrac && frac.back() == '0') frac.pop_back();

  QString out;
  out.reserve(pattern.size() + static_cast<qsizetype>(whole.size() * 4 / 3 + frac.size()) + 2);
  if (negative) out += u'-';

  const long long len = static_cast<long long>(whole.size());
  auto emitWholeDigits = [&](long long from, long long to) {
    for (long long i = from; i < to; ++i) {
      if (p.grouping && i > 0 && (len - i) % 3 == 0) out += u',';
      out += QLatin1Char(whole[static_cast<size_t>(i)]);
    }
  };
  if (p.wholePlaces == 0) {
    for (const PatternToken& t : p.whole) out += t.ch;
    emitWholeDigits(0, len);
  } else {
    // Digits fill the places from the right; the first place takes the rest.
    int place = 0;
    for (const PatternToken& t : p.whole) {
      if (!t.place) {
        out += t.ch;
        continue;
      }
      const long long fromRight = p.wholePlaces - place;  // this place and those after it
      if (place == 0) {
        emitWholeDigits(0, std::max(0LL, len - (fromRight - 1)));
      } else {
        const long long idx = len - fromRight;
        if (idx >= 0) emitWholeDigits(idx, idx + 1);
      }
      ++place;
    }
  }

  if (p.hasPoint) out += u'.';
  int fracPlace = 0;
  for (const PatternToken& t : p.fraction) {
    if (!t.place) {
      out += t.ch;
      continue;
    }
    if (fracPlace < static_cast<int>(frac.size())) out += QLatin1Char(frac[static_cast<size_t>(fracPlace)]);
    ++fracPlace;
  }
  return out;
}

template <typename F>
QString CStrOf(F value, int significant) {
  if (!std::isfinite(value)) return QString();
  if (value == 0) return QStringLiteral("0");
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significant);
  QString s = QString::fromLatin1(buf, res.ptr - buf);
  s.replace(u'e', u'E');
  return s;
}

QString StrFrom(QString s, bool negative) {
  if (s.isEmpty()) return s;
  if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
  else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
  return negative ? s : QLatin1Char(' ') + s;
}

}  // namespace

double Val(const QString& text) {
  std::string buf;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u' ' || u == u'\t' || u == u'\n') continue;
    const bool numberChar = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') ||
                            (u >= u'A' && u <= u'Z') || u == u'+' || u == u'-' ||
                            u == u'.' || u == u'&';
    if (!numberChar) break;
    buf.push_back(static_cast<char>(u));
  }
  if (!buf.empty() && buf[0] == '&') return ReadRadix(std::string_view(buf).substr(1));
  const DecimalRead r = ReadDecimal(buf);
  return r.found && !r.overflow ? r.value : 0.0;
}

bool IsNumeric(const QString& text) {
  QStringView t = BeforeNul(text);
  while (!t.isEmpty() && IsOuterBlank(t.front())) t = t.mid(1);
  while (!t.isEmpty() && IsOuterBlank(t.back())) t.chop(1);
  if (t.isEmpty()) return false;
  std::string buf;
  buf.reserve(static_cast<size_t>(t.size()));
  for (const QChar c : t) {
    if (c.unicode() > 127) return false;
    buf.push_back(static_cast<char>(c.unicode()));
  }
  const DecimalRead r = ReadDecimal(buf);
  return r.found && !r.overflow && r.end == buf.size();
}

QString Format(double value, const QString& pattern) {
  if (!std::isfinite(value)) return QString();
  if (pattern.isEmpty()) return CStr(value);
  return FormatDigits(value < 0, ToDigits(std::fabs(value), 15), pattern);
}

namespace {
template <class T>
QString AmountBoxTextOf(T amount, bool wholeDollars) {
  const QString pattern = wholeDollars ? QStringLiteral("$ ###,##0") : QStringLiteral("$ ###,###.#0");
  // An amount that shows as no amount shows no sign either.
  const QString zero = Format(T(0), pattern);
  const QString shown = Format(amount, pattern);
  return shown == QLatin1Char('-') + zero ? zero : shown;
}
}  // namespace

QString AmountBoxText(double amount, bool wholeDollars) { return AmountBoxTextOf(amount, wholeDollars); }
QString AmountBoxText(float amount, bool wholeDollars) { return AmountBoxTextOf(amount, wholeDollars); }

QString Format(float value, const QString& pattern) {
  if (!std::isfinite(value)) return QString();
  if (pattern.isEmpty()) return CStr(value);
  return FormatDigits(value < 0, ToDigits(std::fabs(value), 7), pattern);
}

namespace {

// What Format shows of a 4-byte amount to the cent, worked out in integers
// rather than through its decimal text: a box showing an income item is read
// a few times in every computation.
//
// Format takes the amount's decimal form of seven significant digits (the
// float's exact value rounded to nearest, a tie to the even digit), then
// rounds that to the cent, halves away from zero. Here the seven digits are
// the integer T with 10^6 <= T < 10^7 and the amount's decimal exponent e
// (the amount shows as T x 10^(e-6)), found from the float's own integer
// significand; the cents follow from T as the digits did.

using Wide = unsigned __int128;

constexpr uint64_t kTenPow[] = {1ULL,
                                10ULL,
                                100ULL,
                                1000ULL,
                                10000ULL,
                                100000ULL,
                                1000000ULL,
                                10000000ULL,
                                100000000ULL,
                                1000000000ULL,
                                10000000000ULL,
                                100000000000ULL,
                                1000000000000ULL,
                                10000000000000ULL,
                                100000000000000ULL,
                                1000000000000000ULL,
                                10000000000000000ULL,
                                100000000000000000ULL,
                                1000000000000000000ULL};
constexpr uint64_t kFifteenDigits = 1000000000000000;  // one more than the largest T of a double
// The doubles nearest to 10^-3 ... 10^13.
constexpr double kTenPowDouble[] = {1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2,  1e3,  1e4,  1e5,
                                    1e6,  1e7,  1e8,  1e9, 1e10, 1e11, 1e12, 1e13};
constexpr uint64_t kSevenDigits = 10000000;  // one more than the largest T
// The floats nearest to 10^-3 ... 10^6.
constexpr float kTenPowFloat[] = {1e-3f, 1e-2f, 1e-1f, 1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f};

// A quotient rounded to nearest, a tie to the even neighbour.
template <typename U>
U RoundedHalfEven(U quotient, U remainder, U divisor) {
  const U twice = 2 * remainder;
  return twice > divisor || (twice == divisor && (quotient & 1) != 0) ? quotient + 1 : quotient;
}

struct SevenDigits {
  uint64_t t = 0;  // 10^6 <= t < 10^7
  int exponent = 0;
};

// The seven significant digits of a positive finite float of at least
// 0.004, the amount being significand x 2^-shift.
SevenDigits SevenDigitsOf(float amount, uint64_t significand, int shift) {
  SevenDigits d;
  if (shift > 0) {
    // Below 2^23, so below 10^7: the amount times 10^(6-e) has at most 54
    // bits, its last `shift` bits after the point.
    int e = 6;
    while (e > -3 && amount < kTenPowFloat[e + 3]) --e;
    uint64_t scaled = significand * kTenPow[6 - e];
    // A power of ten a float does not hold exactly can put the guess one
    // too high.
    if ((scaled >> shift) < kSevenDigits / 10) scaled = significand * kTenPow[6 - --e];
    const uint64_t unit = uint64_t{1} << shift;
    d.t = RoundedHalfEven<uint64_t>(scaled >> shift, scaled & (unit - 1), unit);
    d.exponent = e;
  } else {
    // 2^23 and above: a whole number below 2^128, and 10^38 the largest
    // power of ten below it.
    const Wide whole = static_cast<Wide>(significand) << -shift;
    Wide unit = 1;  // 10^(e-6)
    int e = 6;
    while (e < 38 && whole >= unit * kSevenDigits) {
      unit *= 10;
      ++e;
    }
    d.t = static_cast<uint64_t>(RoundedHalfEven<Wide>(whole / unit, whole % unit, unit));
    d.exponent = e;
  }
  if (d.t == kSevenDigits) {  // 9,999,999.5 and the like carry into one more place
    d.t = kSevenDigits / 10;
    ++d.exponent;
  }
  return d;
}

}  // namespace

double CentsAsShown(float amount) {
  if (!std::isfinite(amount)) return amount;
  const float size = std::fabs(amount);
  double cents = 0;
  // Anything below 0.004 shows as 0.00 whatever its seven digits are.
  if (size >= 0.004f) {
    const uint32_t bits = std::bit_cast<uint32_t>(size);
    // At least 0.004, so a normal float: its 24-bit significand and scale.
    const uint64_t significand = (bits & 0x7FFFFFu) | 0x800000u;
    const int shift = 150 - static_cast<int>(bits >> 23);
    const SevenDigits d = SevenDigitsOf(size, significand, shift);
    if (d.exponent >= 4) {
      // The seven digits end at the cents or before them (a large amount
      // keeps fewer than its whole places): the cents are those digits,
      // then zeros.
      cents = static_cast<double>(d.t);
      for (int k = d.exponent - 4; k > 0; --k) cents *= 10;
    } else {
      // The digits past the cents are rounded off, halves away from zero.
      const uint64_t unit = kTenPow[4 - d.exponent];
      const uint64_t kept = d.t / unit;
      cents = static_cast<double>(2 * (d.t % unit) >= unit ? kept + 1 : kept);
    }
  }
  return (amount < 0 ? -cents : cents) / 100;
}

double CentsAsShown(double amount) {
  if (!std::isfinite(amount)) return amount;
  const double size = std::fabs(amount);
  double cents = 0;
  if (size >= 1e14) {
    // Beyond any amount a case holds: the digits of the text, then zeros.
    DecimalDigits d = ToDigits(size, 15);
    RoundDigits(d, 2);
    for (const char c : d.digits) cents = cents * 10 + (c - '0');
    for (long long k = d.pointPos + 2 - static_cast<long long>(d.digits.size()); k > 0; --k) cents *= 10;
  } else if (size >= 0.001) {
    // Anything below 0.001 shows as 0.00 whatever its fifteen digits are.
    // Here the fifteen significant digits are the integer T with 10^14 <=
    // T < 10^15 and the amount shows as T x 10^(e-14); the amount is
    // significand x 2^-shift with 0 < shift, and significand x 10^(14-e)
    // (at most 10^17) fits in 128 bits.
    const uint64_t bits = std::bit_cast<uint64_t>(size);
    const uint64_t significand = (bits & 0xFFFFFFFFFFFFFull) | (uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);
    int e = 13;
    while (e > -3 && size < kTenPowDouble[e + 3]) --e;
    const Wide unit = Wide{1} << shift;
    Wide scaled = static_cast<Wide>(significand) * kTenPow[14 - e];
    // A power of ten a double does not hold exactly can put the guess one
    // too high.
    if ((scaled >> shift) < kFifteenDigits / 10) scaled = static_cast<Wide>(significand) * kTenPow[14 - --e];
    uint64_t t = static_cast<uint64_t>(RoundedHalfEven<Wide>(scaled >> shift, scaled & (unit - 1), unit));
    if (t == kFifteenDigits) {  // 9,999,999.999999995 and the like carry into one more place
      t = kFifteenDigits / 10;
      ++e;
    }
    if (e >= 12) {
      // The fifteen digits end at the cents or before them.
      cents = static_cast<double>(t);
      for (int k = e - 12; k > 0; --k) cents *= 10;
    } else {
      // The digits past the cents are rounded off, halves away from zero.
      const uint64_t drop = kTenPow[12 - e];
      const uint64_t kept = t / drop;
      cents = static_cast<double>(2 * (t % drop) >= drop ? kept + 1 : kept);
    }
  }
  return (amount < 0 ? -cents : cents) / 100;
}

QString Format(const std::optional<double>& value, const QString& pattern) {
  return value ? Format(*value, pattern) : QString();
}

QString Format(const QString& text, const QString& pattern) {
  if (IsNumeric(text)) return Format(Val(text), pattern);
  return TextBeforeNul(text);
}

QString CStr(double value) { return CStrOf(value, 15); }
QString CStr(float value) { return CStrOf(value, 7); }

QString Str(double value) { return StrFrom(CStr(value), value < 0); }
QString Str(float value) { return StrFrom(CStr(value), value < 0); }

QString StripChars(const QString& text, const QString& chars) {
  QString out = text;
  for (const QChar c : chars) out.remove(c, Qt::CaseSensitive);
  return out;
}

void RemoveCurrencyChars(QString& value) {
  const qsizetype n = value.size();
  if (n == 0) return;
  QChar* d = value.data();
  qsizetype kept = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = d[i];
    if (c == u',' || c == u'$' || c == u' ' || c == u'%') continue;
    d[kept++] = c;
  }
  for (; kept < n; ++kept) d[kept] = QChar(0);
}

QString TextBeforeNul(const QString& text) { return BeforeNul(text).toString(); }

std::optional<double> AmountValue(const QString& text) {
  QString cleaned = text;
  RemoveCurrencyChars(cleaned);
  if (!IsNumeric(cleaned)) return std::nullopt;
  return Val(cleaned);
}

namespace {
// Whether the text spells NaN, an infinity or a number beyond `limit` either
// way, once cleaned of "$", ",", blanks and "%"; any other text does not.
bool BeyondLimit(const QString& text, double limit) {
  QString cleaned = text;
  RemoveCurrencyChars(cleaned);
  QStringView t = BeforeNul(cleaned);
  while (!t.isEmpty() && Blank(t.front())) t = t.mid(1);
  while (!t.isEmpty() && Blank(t.back())) t.chop(1);
  if (t.isEmpty()) return false;
  std::string buf;
  buf.reserve(static_cast<size_t>(t.size()));
  for (const QChar c : t) {
    if (c.unicode() > 127) return false;
    buf.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c.unicode()))));
  }
  std::string_view word(buf);
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.remove_prefix(1);
  if (word == "nan" || word == "inf" || word == "infinity") return true;
  const DecimalRead r = ReadDecimal(buf);
  if (!r.found || r.end != buf.size()) return false;
  return r.overflow || !(std::fabs(r.value) <= limit);
}
}  // namespace

bool AmountOutOfRange(const QString& text) { return BeyondLimit(text, kLargestAmount); }

bool NumberOutOfRange(const QString& text, double limit) { return BeyondLimit(text, limit); }

namespace {

bool AsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// The digits of a plain entry ("1,234.5" -> "1234.5"), or nothing when the
// text is no plain number: digits with at most one point, the whole part
// plain or grouped in thousands by commas.
std::optional<std::string> PlainDigits(QStringView t) {
  std::string digits;
  qsizetype i = 0, wholeDigits = 0, group = -1;  // group: digits since the last comma, -1 before one
  bool point = false, anyDigit = false;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    // Blanks stand before the point (a box the program shows as "$ .00"
    // takes its digits after the "$": "$1,200 .00") or group thousands as
    // a comma does ("1 000"); "7 8" is two numbers, not 78.
    if (LineBlank(c)) {
      while (i + 1 < t.size() && LineBlank(t[i + 1])) ++i;
      if (i + 1 < t.size() && t[i + 1] == QLatin1Char('.') && !point) continue;
      if (point || wholeDigits == 0 || (group < 0 ? wholeDigits > 3 : group != 3)) return std::nullopt;
      group = 0;
      continue;
    }
    if (AsciiDigit(c)) {
      digits.push_back(char(c.unicode()));
      anyDigit = true;
      if (!point) {
        ++wholeDigits;
        if (group >= 0 && ++group > 3) return std::nullopt;
      }
    } else if (c == QLatin1Char(',') && !point) {
      // A comma groups thousands: after one to three digits first, then
      // after exactly three.
      if (wholeDigits == 0 || (group < 0 ? wholeDigits > 3 : group != 3)) return std::nullopt;
      group = 0;
    } else if (c == QLatin1Char('.') && !point) {
      if (group >= 0 && group != 3) return std::nullopt;
      point = true;
      digits.push_back('.');
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit || (!point && group >= 0 && group != 3)) return std::nullopt;
  return digits;
}

}  // namespace

TypedNumber ReadTypedNumber(const QString& text, NumberKind kind) {
  return ReadTypedNumber(text, kind, kLargestAmount);
}

TypedNumber ReadTypedNumber(const QString& text, NumberKind kind, double largest) {
  const auto refused = [](const char* problem) { return TypedNumber{std::nullopt, QString::fromLatin1(problem)}; };
  QStringView t(text);
  while (!t.isEmpty() && Blank(t.front())) t = t.mid(1);
  while (!t.isEmpty() && Blank(t.back())) t.chop(1);
  if (t.isEmpty()) return {0.0, {}};
  bool negative = false, sign = false, dollar = false;
  // A sign and a "$", in either order, each at most once, blanks after them.
  for (;;) {
    if (!t.isEmpty() && (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+')) && !sign) {
      sign = true;
      negative = t.front() == QLatin1Char('-');
    } else if (!t.isEmpty() && t.front() == QLatin1Char('$') && !dollar) {
      dollar = true;
    } else {
      break;
    }
    t = t.mid(1);
    while (!t.isEmpty() && Blank(t.front())) t = t.mid(1);
  }
  // A lone "$" is how an empty amount box shows.
  if (t.isEmpty() && dollar && !sign) return {0.0, {}};
  const std::optional<std::string> digits = PlainDigits(t);
  if (!digits) return refused("Is No Number");
  double v = 0;
  const auto [end, ec] = std::from_chars(digits->data(), digits->data() + digits->size(), v);
  if (ec == std::errc::result_out_of_range || !std::isfinite(v) || v > largest)
    return refused("Is Larger Than Any Number The Program Can Carry");
  if (ec != std::errc() || end != digits->data() + digits->size()) return refused("Is No Number");
  // Money is kept in cents: a digit past them other than 0 is a slip
  // ("1,234.567", or "12" dropped after the cents of "$ 3,000.00"), never a
  // figure rounded without a word.
  if (kind == NumberKind::Amount || kind == NumberKind::SignedAmount) {
    const size_t point = digits->find('.');
    if (point != std::string::npos && digits->find_first_not_of('0', point + 3) != std::string::npos)
      return refused("Has Digits Beyond The Cents");
  }
  if (negative && v != 0) {
    if (kind != NumberKind::SignedAmount && kind != NumberKind::SignedRate) return refused("Is Below Zero");
    v = -v;
  }
  const bool whole = v == std::floor(v);
  switch (kind) {
    case NumberKind::WholeAmount:
      if (!whole) return refused("Is Not In Whole Dollars");
      break;
    case NumberKind::Count:
      if (!whole) return refused("Is Not A Whole Number");
      break;
    case NumberKind::Age:
      if (v > kLargestAge) return refused("Is No Age");
      break;
    case NumberKind::Nights:
      if (v > 365) return refused("Is More Nights Than A Year Has");
      break;
    case NumberKind::Percent:
      if (v > 1) return refused("Is More Than The Whole (1)");
      break;
    default:
      break;
  }
  if (dollar && kind != NumberKind::Amount && kind != NumberKind::SignedAmount && kind != NumberKind::WholeAmount)
    return refused("Is No Number");
  return {v, {}};
}
