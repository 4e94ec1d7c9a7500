#include "case/CaseFileCodec.h"

#include "case/CaseFileAnsi.h"
#include "platform/Convert.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kTrue = "#TRUE#";
constexpr std::string_view kFalse = "#FALSE#";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Bytes that no text of a case holds: control characters other than tab,
// line feed and carriage return.
bool IsForbiddenControl(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\n' && b != '\r';
}

bool EqualsNoCase(QByteArrayView a, std::string_view b)
{
    if (a.size() != qsizetype(b.size()))
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != b[size_t(i)])
            return false;
    }
    return true;
}

// A bare number as sequential input takes it: an optional sign, digits with
// at most one point, an optional exponent (E or D). The point is the only
// decimal separator, whatever the locale.
bool ParseNumber(QByteArrayView raw, double& out)
{
    std::string s;
    qsizetype i = 0;
    const qsizetype n = raw.size();
    auto isDigit = [&](qsizetype k) { return k < n && raw[k] >= '0' && raw[k] <= '9'; };
    if (i < n && (raw[i] == '+' || raw[i] == '-')) {
        if (raw[i] == '-')
            s += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (isDigit(i)) {
        s += raw[i++];
        ++mantissaDigits;
    }
    if (i < n && raw[i] == '.') {
        s += raw[i++];
        while (isDigit(i)) {
            s += raw[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && (raw[i] == 'E' || raw[i] == 'e' || raw[i] == 'D' || raw[i] == 'd')) {
        s += 'e';
        ++i;
        if (i < n && (raw[i] == '+' || raw[i] == '-'))
            s += raw[i++];
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            s += raw[i++];
    }
    if (i != n)
        return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// A text between quotes: Windows-1252, no double quote inside (it becomes an
// apostrophe) and no control character but tab, CR and LF (it becomes '?').
void AppendText(QByteArray& out, const QString& text)
{
    QByteArray bytes = EncodeWindows1252(text);
    for (char& c : bytes) {
        if (c == '"')
            c = '\'';
        else if (IsForbiddenControl(c))
            c = '?';
    }
    out += '"';
    out += bytes;
    out += '"';
}

bool AppendValue(QByteArray& out, const CaseFileValue& v)
{
    switch (v.type()) {
    case CaseFileValue::Type::Empty:
        return true;
    case CaseFileValue::Type::Text:
        AppendText(out, v.toText());
        return true;
    case CaseFileValue::Type::Boolean:
        out += (*v.toOption() ? kTrue : kFalse);
        return true;
    case CaseFileValue::Type::Number: {
        // toText() gives the written form; a non-finite number has none.
        if (!std::isfinite(*v.toNumber()))
            return false;
        out += v.toText().toLatin1();
        return true;
    }
    }
    return false;
}

bool FitsForWriting(CaseFieldKind kind, const CaseFileValue& v)
{
    switch (kind) {
    case CaseFieldKind::Text:
    case CaseFieldKind::Choice:
        return v.type() == CaseFileValue::Type::Text;
    case CaseFieldKind::Option:
        return v.type() == CaseFileValue::Type::Boolean;
    case CaseFieldKind::Check:
        return v.type() == CaseFileValue::Type::Number && v.toCheck().has_value();
    case CaseFieldKind::Number:
        return v.type() == CaseFileValue::Type::Number && std::isfinite(*v.toNumber());
    case CaseFieldKind::Spare:
    case CaseFieldKind::Empty:
        return true;
    }
    return false;
}

// The number a text spells ("1", " 0 "), as a text converts when a number is
// asked of it.
std::optional<double> SpelledNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (QChar c : trimmed)
        if (c.unicode() > 0x7f)
            return std::nullopt;
    double v = 0;
    if (!ParseNumber(trimmed.toLatin1(), v))
        return std::nullopt;
    return v;
}

CaseFileReadResult Failure(CaseFileError error, int position, qsizetype offset, int valueCount = 0,
                           QString held = QString())
{
    CaseFileReadResult r;
    r.error = error;
    r.position = position;
    r.offset = offset;
    r.valueCount = valueCount;
    r.held = std::move(held);
    return r;
}

}  // namespace

QString WrittenValueAt(QByteArrayView bytes, qsizetype at)
{
    const qsizetype n = bytes.size();
    while (at < n && IsBlank(bytes[at]))
        ++at;
    qsizetype end = at;
    if (end < n && bytes[end] == '"') {
        ++end;
        while (end < n && bytes[end] != '"')
            ++end;
        if (end < n)
            ++end;
    }
    while (end < n && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    return DecodeWindows1252(bytes.sliced(at, end - at)).trimmed();
}

namespace {

// Fewer values than the express window's first fourteen (its name, counts
// and custody choices) are not a case that ends early but no case at all.
constexpr int kValuesOfACase = 14;

// Whether the value at a position of a case's first fourteen is of the
// kind a writer of the record puts there: a choice written as a truth value
// in any of its forms (#TRUE#, #FALSE#, the number a truth value is, -1 or
// 1 for chosen and 0 for not, bare or between quotes, the words True and
// False between quotes) or nothing; never another number or a bare word,
// which a line of figures or of words holds there.
bool FitsTheHead(int position, const CaseFileValue& v)
{
    const CaseFieldKind kind = CaseFileRecord::Field(position).kind;
    if (kind != CaseFieldKind::Option)
        return kind == CaseFieldKind::Text || CaseFileValueFits(kind, v);
    if (v.type() == CaseFileValue::Type::Boolean || v.isEmpty())
        return true;
    if (v.type() == CaseFileValue::Type::Text && !v.isQuoted())
        return false;
    const std::optional<double> n = v.type() == CaseFileValue::Type::Number ? v.toNumber() : SpelledNumber(v.toText());
    if (n)
        return *n == 0 || *n == 1 || *n == -1;
    return v.toOption().has_value();  // "True", "False"
}

// A file (`bytes`) whose `count` values read so far are no case's record
// (NoRecordAtAll over the express window's first fourteen, whatever the
// file's length): the failure that says so, before any box is judged, with
// all the values the file holds and the lines they stand on; nullopt for
// what may be a case file, whole or cut short. A file that ends before
// fourteen values (`endsEarly`) is told by how few it holds.
std::optional<CaseFileReadResult> NoCase(QByteArrayView bytes, const CaseFileInput& in,
                                         const std::vector<CaseFileValue>& values, int count, bool endsEarly)
{
    if (count <= 0 || (endsEarly && count < kValuesOfACase))
        return std::nullopt;
    int misfit = 0;
    const auto fits = [&](int p) { return FitsTheHead(p, values[size_t(p - 1)]); };
    if (!NoRecordAtAll(in, count, kValuesOfACase, fits, misfit))
        return std::nullopt;
    CaseFileInput whole(bytes);
    CaseFileReadResult r = Failure(CaseFileError::NotARecord, misfit, -1, whole.readToTheEnd(),
                                   misfit > 0 ? values[size_t(misfit - 1)].heldText() : QString());
    r.lines = whole.lines();
    return r;
}

}  // namespace

bool NoRecordAtAll(const CaseFileInput& in, int count, int head, const std::function<bool(int position)>& fits,
                   int& misfit)
{
    misfit = 0;
    for (int p = 1; p <= std::min(count, head); ++p) {
        if (!fits(p)) {
            misfit = p;
            break;
        }
    }
    return misfit > 0 || in.lines() > 1;
}

// ---- CaseFileValue

CaseFileValue CaseFileValue::Text(QString text)
{
    CaseFileValue v;
    v.type_ = Type::Text;
    v.quoted_ = true;
    v.text_ = std::move(text);
    return v;
}

CaseFileValue CaseFileValue::Boolean(bool value)
{
    CaseFileValue v;
    v.type_ = Type::Boolean;
    v.boolean_ = value;
    return v;
}

CaseFileValue CaseFileValue::Number(double value)
{
    CaseFileValue v;
    v.type_ = Type::Number;
    v.number_ = value;
    return v;
}

CaseFileValue CaseFileValue::Single(float value)
{
    CaseFileValue v = Number(double(value));
    v.single_ = true;
    return v;
}

QString CaseFileValue::toText() const
{
    switch (type_) {
    case Type::Empty:
        return QString();
    case Type::Text:
        return text_;
    case Type::Boolean:
        return boolean_ ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Number:
        return QString::fromLatin1(FormatCaseFileNumber(number_, single_ ? 7 : 15));
    }
    return QString();
}

QString CaseFileValue::heldText() const
{
    if (type_ == Type::Boolean)
        return QString::fromLatin1(boolean_ ? kTrue : kFalse);
    return toText();
}

std::optional<bool> CaseFileValue::toOption() const
{
    switch (type_) {
    case Type::Empty:
        return false;
    case Type::Boolean:
        return boolean_;
    case Type::Number:
        return number_ != 0;
    case Type::Text:
        // A text counts when it spells a number or a truth value.
        if (const std::optional<double> n = SpelledNumber(text_))
            return *n != 0;
        if (text_.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text_.trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        break;
    }
    return std::nullopt;
}

std::optional<int> CaseFileValue::toCheck() const
{
    if (type_ == Type::Empty)
        return 0;
    std::optional<double> n;
    if (type_ == Type::Number)
        n = number_;
    else if (type_ == Type::Text)
        n = SpelledNumber(text_);  // a text that spells 0, 1 or 2
    if (n && (*n == 0 || *n == 1 || *n == 2))
        return int(*n);
    return std::nullopt;
}

std::optional<double> CaseFileValue::toNumber() const
{
    if (type_ == Type::Number)
        return number_;
    return std::nullopt;
}

// ---- Numbers

QByteArray FormatCaseFileNumber(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return QByteArray();
    if (value == 0)
        return QByteArrayLiteral("0");
    const int sig = std::clamp(significantDigits, 1, 17);

    // d.ddddde±xx, correctly rounded to sig digits, independent of the locale.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, sig - 1);
    std::string_view s(buf, size_t(res.ptr - buf));
    const bool negative = s.front() == '-';
    if (negative)
        s.remove_prefix(1);
    const size_t e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e))
        if (c != '.')
            digits += c;
    std::string_view expText = s.substr(e + 1);
    if (!expText.empty() && expText.front() == '+')
        expText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (negative)
        out += '-';
    if (exponent >= sig || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int a = std::abs(exponent);
        if (a < 10)
            out += '0';
        out += std::to_string(a);
    } else if (exponent >= 0) {
        const size_t whole = size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole);
            out += '.';
            out += digits.substr(whole);
        }
    } else {
        // No zero before the point, as the classic statement writes it.
        out += '.';
        out.append(size_t(-exponent - 1), '0');
        out += digits;
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}

bool CaseFileValueFits(CaseFieldKind kind, const CaseFileValue& value)
{
    switch (kind) {
    case CaseFieldKind::Text:
        // A truth value written bare (#TRUE#) is no box's words: no writer
        // puts one where words or a figure stand.
        return value.type() != CaseFileValue::Type::Boolean;
    case CaseFieldKind::Spare:
    case CaseFieldKind::Empty:
    // A choice's position was spare in earlier editions: the window's
    // reader judges what it holds (Form1File.cpp).
    case CaseFieldKind::Choice:
        return true;
    case CaseFieldKind::Option:
        return value.toOption().has_value();
    case CaseFieldKind::Check:
        return value.toCheck().has_value();
    case CaseFieldKind::Number:
        return value.toNumber().has_value();
    }
    return false;
}

bool StoredAmountUnfit(const CaseFileValue& value)
{
    const QString text = value.toText();
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= 2 && trimmed.front() == u'#' && trimmed.back() == u'#')
        return true;
    return AmountOutOfRange(text);
}

QString ShownValue(const QString& text)
{
    constexpr qsizetype kShown = 40;
    QString shown = text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text;
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString RecordTooLargeToOpen(qsizetype bytes, qsizetype largest,
                             const std::function<std::vector<BoxText>()>& boxes, const QString& file)
{
    if (bytes <= largest)
        return QString();
    const std::vector<BoxText> texts = boxes();
    const QLocale grouped(QLocale::English, QLocale::UnitedStates);
    if (texts.empty())
        return QStringLiteral("It Is Larger Than Any ") + file + QStringLiteral(" Can Be (") +
               grouped.toString(qlonglong(largest)) + QStringLiteral(" Characters In All), So It Would Never Open Again");
    const auto longest = std::max_element(texts.begin(), texts.end(), [](const BoxText& a, const BoxText& b) {
        return a.text.size() < b.text.size();
    });
    return longest->box + QStringLiteral(" Holds ") + ShownValue(longest->text) + QStringLiteral(" (") +
           grouped.toString(qlonglong(longest->text.size())) +
           QStringLiteral(" Characters), Which Makes The File Larger Than Any ") + file +
           QStringLiteral(" Can Be (") + grouped.toString(qlonglong(largest)) +
           QStringLiteral(" Characters In All), So It Would Never Open Again");
}

QString WhyNoAmount(const CaseFileValue& value, double limit)
{
    const QString trimmed = value.toText().trimmed();
    const bool hashed = trimmed.size() >= 2 && trimmed.front() == u'#' && trimmed.back() == u'#';
    QString word = trimmed.toLower();
    if (word.startsWith(QLatin1Char('+')) || word.startsWith(QLatin1Char('-')))
        word.remove(0, 1);
    if (!hashed && word == QLatin1String("nan"))
        return QStringLiteral("Which Is Not A Number");
    if (!hashed && NumberOutOfRange(value.toText(), limit))
        return QStringLiteral("Which Is Beyond Any Amount The Program Can Carry");
    return QStringLiteral("Which Is Not An Amount");
}

bool StoredFigureUnfit(const CaseFileValue& value, double limit)
{
    const QString trimmed = value.toText().trimmed();
    if (trimmed.size() >= 2 && trimmed.front() == u'#' && trimmed.back() == u'#')
        return true;
    return NumberOutOfRange(value.toText(), limit);
}

QString NoRecordReason(int lines, int count, int recordValues, int misfit, const QString& held,
                       const QString& expected, const QString& file)
{
    if (lines > 1 || misfit <= 0)
        return QStringLiteral("It Holds %1 Values On %2 Lines, Where %3 Holds Its %4 Values On One Line")
            .arg(count)
            .arg(lines)
            .arg(file)
            .arg(recordValues);
    return QStringLiteral("Its Value %1 Is %2, Where %3 Holds %4").arg(misfit).arg(ShownValue(held), file, expected);
}

// ---- Writing

std::optional<QByteArray> WriteCaseFileLine(std::span<const CaseFileValue> values)
{
    QByteArray out;
    out.reserve(qsizetype(values.size()) * 4 + 2);
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ',';
        if (!AppendValue(out, values[i]))
            return std::nullopt;
    }
    out += "\r\n";
    return out;
}

CaseFileWriteResult WriteCaseFile(std::span<const CaseFileValue> record)
{
    CaseFileWriteResult result;
    const int n = int(record.size());
    if (n != CaseFileRecord::FieldCount) {
        result.badPosition = std::min(n, CaseFileRecord::FieldCount) + 1;
        return result;
    }
    QByteArray out;
    out.reserve(4096);
    for (const CaseField& f : CaseFileRecord::Fields()) {
        const CaseFileValue& v = record[size_t(f.position - 1)];
        if (!FitsForWriting(f.kind, v)) {
            result.badPosition = f.position;
            return result;
        }
        if (f.position > 1)
            out += ',';
        switch (f.kind) {
        case CaseFieldKind::Spare:
            out += "\"\"";
            break;
        case CaseFieldKind::Empty:
            break;
        default:
            AppendValue(out, v);
            break;
        }
    }
    out += "\r\n";
    result.bytes = std::move(out);
    return result;
}

// ---- Reading

CaseFileInput::CaseFileInput(QByteArrayView data) : data_(data)
{
    if (data_.startsWith(QByteArrayView("\xEF\xBB\xBF"))) {
        pos_ = 3;
        utf8_ = true;
    }
}

QString CaseFileInput::decode(QByteArrayView bytes) const
{
    return utf8_ ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
}

// After a value: a comma, or a line end (CR LF, CR or LF), or the end.
void CaseFileInput::takeSeparator()
{
    const qsizetype n = data_.size();
    if (pos_ >= n)
        return;
    whole_ = true;
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < n && data_[pos_] == '\n')
            ++pos_;
        afterLineEnd_ = true;
    } else if (data_[pos_] == '\n') {
        ++pos_;
        afterLineEnd_ = true;
    }
}

int CaseFileInput::readToTheEnd()
{
    int values = 0;
    CaseFileValue v;
    while (!atEnd()) {
        const CaseFileError e = read(v);
        if (e == CaseFileError::UnterminatedQuote)
            return values + 1;
        if (e != CaseFileError::None) {
            const qsizetype n = data_.size();
            while (pos_ < n && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
                ++pos_;
            takeSeparator();
        }
        ++values;
    }
    return values;
}

CaseFileError CaseFileInput::read(CaseFileValue& out)
{
    const qsizetype n = data_.size();
    whole_ = false;
    if (pos_ >= n)
        return CaseFileError::EndInsideBlock;
    // A value after a line end starts a line; a blank line holds none.
    const bool newLine = afterLineEnd_;
    afterLineEnd_ = false;
    while (pos_ < n && IsBlank(data_[pos_]))
        ++pos_;

    if (pos_ < n && data_[pos_] == '"') {
        if (newLine)
            ++lines_;
        const qsizetype start = pos_ + 1;
        qsizetype close = start;
        while (close < n && data_[close] != '"') {
            if (IsForbiddenControl(data_[close])) {
                pos_ = close;
                return CaseFileError::ControlCharacter;
            }
            ++close;
        }
        if (close >= n)
            return CaseFileError::UnterminatedQuote;
        out = CaseFileValue::Text(decode(data_.sliced(start, close - start)));
        whole_ = true;
        pos_ = close + 1;
        while (pos_ < n && IsBlank(data_[pos_]))
            ++pos_;
        if (pos_ < n && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
            return CaseFileError::TextAfterQuote;
        takeSeparator();
        return CaseFileError::None;
    }

    const qsizetype start = pos_;
    while (pos_ < n) {
        const char c = data_[pos_];
        if (c == ',' || c == '\r' || c == '\n')
            break;
        if (IsForbiddenControl(c))
            return CaseFileError::ControlCharacter;
        ++pos_;
    }
    qsizetype end = pos_;
    while (end > start && IsBlank(data_[end - 1]))
        --end;
    takeSeparator();

    const QByteArrayView raw = data_.sliced(start, end - start);
    if (newLine && !raw.isEmpty())
        ++lines_;
    double number = 0;
    if (raw.isEmpty()) {
        out = CaseFileValue();
    } else if (EqualsNoCase(raw, kTrue) || EqualsNoCase(raw, kFalse)) {
        // Its closing mark ends it, as a closing quote ends a text: no cut
        // leaves a truth value.
        out = CaseFileValue::Boolean(EqualsNoCase(raw, kTrue));
        whole_ = true;
    } else if (raw.size() >= 2 && raw.front() == '#' && raw.back() == '#') {
        // #NULL#, #ERROR n# and dates are values no box or state holds: the
        // file is damaged, not a text.
        pos_ = start;
        return CaseFileError::ValueDoesNotFit;
    } else if (ParseNumber(raw, number)) {
        out = CaseFileValue::Number(number);
    } else {
        out = CaseFileValue::Text(decode(raw));
        out.quoted_ = false;
    }
    return CaseFileError::None;
}

namespace {

// Whether the bare value `written` that ends a file with no line end after
// it, read as `value` at a position of `kind`, is all of the value: a check
// box's one digit, as every writer writes it; the worksheet's font size that
// ends an earlier edition's record (278 or 394 values), written to its last
// digit and of six points or more. No case prints smaller, so a size of one
// digit below that is a size of two digits cut short ("10" cut to "1").
bool WholeByWhatItIs(CaseFieldKind kind, const CaseFileValue& value, const QString& written)
{
    if (kind == CaseFieldKind::Check)
        return value.toCheck().has_value() && written.size() == 1;
    const std::optional<double> size = value.toNumber();
    return kind == CaseFieldKind::Number && size && *size >= 6 && !written.isEmpty() && written.back().isDigit();
}

}  // namespace

CaseFileReadResult ReadCaseFile(QByteArrayView bytes)
{
    if (bytes.size() > MaxCaseFileBytes)
        return Failure(CaseFileError::TooLarge, 0, -1);

    std::vector<CaseFileValue> values(static_cast<size_t>(CaseFileRecord::FieldCount));
    CaseFileInput in(bytes);
    int count = 0;
    qsizetype at = 0;  // where the value read last begins
    for (int b = 0; b < CaseFileRecord::BlockCount; ++b) {
        // Block 1 is always read; every later block only when the file goes on.
        if (b > 0 && in.atEnd())
            break;
        for (int i = 0; i < CaseFileRecord::BlockSizes[size_t(b)]; ++i) {
            at = in.offset();
            const CaseFileError e = in.read(values[size_t(count)]);
            if (e == CaseFileError::EndInsideBlock && bytes.trimmed().isEmpty())
                return Failure(e, 1, in.offset());  // blanks and line ends only: an empty file
            if (e != CaseFileError::None) {
                const bool endsEarly = e == CaseFileError::EndInsideBlock || e == CaseFileError::UnterminatedQuote;
                if (const std::optional<CaseFileReadResult> none = NoCase(bytes, in, values, count, endsEarly))
                    return *none;
                const bool shown = e == CaseFileError::ValueDoesNotFit || e == CaseFileError::TextAfterQuote;
                return Failure(e, count + 1, in.offset(), count, shown ? WrittenValueAt(bytes, at) : QString());
            }
            ++count;
        }
    }

    // The record's last value must be whole: a cut that leaves a number's
    // first digits at a block's end is a damaged file, not an older edition.
    if (!in.lastValueWhole() &&
        !WholeByWhatItIs(CaseFileRecord::Field(count).kind, values[size_t(count - 1)], WrittenValueAt(bytes, at))) {
        if (const std::optional<CaseFileReadResult> none = NoCase(bytes, in, values, count - 1, true))
            return *none;
        return Failure(CaseFileError::EndInsideBlock, count, in.offset(), count - 1);
    }
    // What the file is, before any of its boxes is judged.
    if (const std::optional<CaseFileReadResult> none = NoCase(bytes, in, values, count, false))
        return *none;

    // Check every value before handing any out, so that a load either takes
    // the whole record or leaves everything as it was.
    for (int p = 1; p <= count; ++p) {
        const CaseFileValue& v = values[size_t(p - 1)];
        if (!CaseFileValueFits(CaseFileRecord::Field(p).kind, v))
            return Failure(CaseFileError::ValueDoesNotFit, p, -1, count, v.heldText());
    }

    CaseFileReadResult r;
    r.valueCount = count;
    r.values = std::move(values);
    return r;
}

QString CaseFileReadProblem(const CaseFileReadResult& read, const std::function<QString(int position)>& box)
{
    const int n = read.valueCount;
    const QString notACase = QStringLiteral("It Is Not A Case File: ");
    switch (read.error) {
    case CaseFileError::None:
    case CaseFileError::CannotOpen:
        return QString();
    case CaseFileError::TooLarge:
        return notACase + QStringLiteral("It Is Larger Than Any Case File Can Be");
    case CaseFileError::ControlCharacter:
        return notACase + QStringLiteral("It Holds Characters That No Case File Holds");
    case CaseFileError::EndInsideBlock:
        if (n == 0 && read.position <= 1)
            return QStringLiteral("It Is Empty");
        if (n < kValuesOfACase)
            return notACase + QStringLiteral("It Holds Only %1 %2, Where A Case File Holds %3")
                                  .arg(n)
                                  .arg(n == 1 ? QStringLiteral("Value") : QStringLiteral("Values"))
                                  .arg(CaseFileRecord::FieldCount);
        return QStringLiteral("It Ends Early: It Stops After %1 Of The %2 Values Of A Case File, So Part Of The "
                              "Case Is Missing")
            .arg(n)
            .arg(CaseFileRecord::FieldCount);
    case CaseFileError::UnterminatedQuote:
        if (n < kValuesOfACase)
            return notACase + QStringLiteral("A Text In It Never Ends");
        return QStringLiteral("It Ends Early: It Stops Inside The Text Of ") + box(read.position);
    case CaseFileError::TextAfterQuote:
        return box(read.position) + QStringLiteral(" Holds ") + ShownValue(read.held) +
               QStringLiteral(", Which Has More After The End Of Its Text");
    case CaseFileError::NotARecord: {
        QString expected = QStringLiteral("A Value Of Another Kind");
        if (read.position > 0) {
            switch (CaseFileRecord::Field(read.position).kind) {
            case CaseFieldKind::Option: expected = QStringLiteral("A Choice"); break;
            case CaseFieldKind::Check: expected = QStringLiteral("A Check Mark"); break;
            case CaseFieldKind::Number: expected = QStringLiteral("A Number"); break;
            default: break;
            }
        }
        return notACase + NoRecordReason(read.lines, n, CaseFileRecord::FieldCount, read.position, read.held, expected,
                                         QStringLiteral("A Case File"));
    }
    case CaseFileError::ValueDoesNotFit: {
        QString why = QStringLiteral("Which No Box Can Hold");
        switch (CaseFileRecord::Field(read.position).kind) {
        case CaseFieldKind::Option: why = QStringLiteral("Which Is Neither Chosen Nor Not Chosen"); break;
        case CaseFieldKind::Check: why = QStringLiteral("Which Is Not A Check Mark"); break;
        case CaseFieldKind::Number: why = QStringLiteral("Which Is Not A Number"); break;
        default: break;
        }
        return box(read.position) + QStringLiteral(" Holds ") + ShownValue(read.held) + QStringLiteral(", ") + why;
    }
    }
    return QString();
}

CaseFileReadResult ReadCaseFileAt(const QString& path)
{
    QByteArray bytes;
    int systemError = 0;
    const DiskFileRead disk = ReadRegularFileAt(path, MaxCaseFileBytes, bytes, &systemError);
    if (disk == DiskFileRead::Ok)
        return ReadCaseFile(bytes);
    if (disk == DiskFileRead::TooLarge)
        return Failure(CaseFileError::TooLarge, 0, -1);
    CaseFileReadResult r = Failure(CaseFileError::CannotOpen, 0, -1);
    r.unreadable = UnreadableFileProblem(path, disk, systemError);
    return r;
}
