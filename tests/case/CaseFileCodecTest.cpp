#include "case/CaseFileCodec.h"

#include "case/CaseFileAnsi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>
#include <random>
#include <string>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "NonRegularFiles.h"
#endif

namespace {

using V = CaseFileValue;

QByteArray Line(std::initializer_list<V> values)
{
    return WriteCaseFileLine(std::span<const V>(values.begin(), values.size())).value();
}

std::vector<V> ReadAll(const QByteArray& bytes)
{
    std::vector<V> out;
    CaseFileInput in(bytes);
    while (!in.atEnd()) {
        V v;
        EXPECT_EQ(in.read(v), CaseFileError::None) << bytes.constData();
        out.push_back(v);
    }
    return out;
}

// A record with every position filled by its kind: texts with commas, a line
// break in the other-factors box, Windows-1252 characters and empty texts.
std::vector<V> FullRecord()
{
    std::vector<V> r(size_t(CaseFileRecord::FieldCount));
    for (const CaseField& f : CaseFileRecord::Fields()) {
        V& v = r[size_t(f.position - 1)];
        const int p = f.position;
        switch (f.kind) {
        case CaseFieldKind::Text:
            if (p == 219)
                v = V::Text(QStringLiteral("Line one, with a comma\r\nLine two"));
            else if (p % 11 == 0)
                v = V::Text(QString());
            else if (p % 7 == 0)
                v = V::Text(QStringLiteral("$ %1,250").arg(p));
            else if (p % 5 == 0)
                v = V::Text(QStringLiteral("Caf\u00E9 \u20AC \u201C%1\u201D").arg(p));
            else
                v = V::Text(QString::number(p));
            break;
        case CaseFieldKind::Option:
            v = V::Boolean(p % 2 == 0);
            break;
        case CaseFieldKind::Check:
            v = V::Number(p % 3);
            break;
        case CaseFieldKind::Number:
            v = p == 278 ? V::Single(9.75f) : V::Number(10);
            break;
        case CaseFieldKind::Choice:
            v = V::Text(QString::fromLatin1(f.control).section(QLatin1Char(' '), -1));
            break;
        case CaseFieldKind::Spare:
        case CaseFieldKind::Empty:
            break;
        }
    }
    return r;
}

QByteArray FullRecordBytes()
{
    const auto w = WriteCaseFile(FullRecord());
    EXPECT_TRUE(w.ok()) << w.badPosition;
    return w.bytes;
}

// The record's bytes cut after its first n values, ending in CR LF.
QByteArray FirstValues(const QByteArray& record, int n)
{
    CaseFileInput in(record);
    V v;
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(in.read(v), CaseFileError::None);
    QByteArray cut = record.left(in.offset());
    if (cut.endsWith(','))
        cut.chop(1);
    if (!cut.endsWith("\r\n"))
        cut += "\r\n";
    return cut;
}

QByteArray WithValueAt(const QByteArray& record, int position, const QByteArray& replacement)
{
    CaseFileInput in(record);
    V v;
    for (int i = 1; i < position; ++i)
        in.read(v);
    const qsizetype start = in.offset();
    in.read(v);
    qsizetype end = in.offset() - 1;  // the separator stays
    return record.left(start) + replacement + record.mid(end);
}

}  // namespace

TEST(CaseFileWriter, EachKindInItsForm)
{
    struct Case {
        V value;
        QByteArray written;
    };
    const Case cases[] = {
        {V::Text(QStringLiteral("Smith")), "\"Smith\""},
        {V::Text(QString()), "\"\""},
        {V::Text(QStringLiteral("  padded  ")), "\"  padded  \""},
        {V::Boolean(true), "#TRUE#"},
        {V::Boolean(false), "#FALSE#"},
        {V(), ""},
        {V::Number(0), "0"},
        {V::Number(-0.0), "0"},
        {V::Number(1), "1"},
        {V::Number(10), "10"},
        {V::Number(9.75), "9.75"},
        {V::Number(-1234.5), "-1234.5"},
        {V::Number(0.5), ".5"},
        {V::Number(-0.05), "-.05"},
        {V::Number(0.1 + 0.2), ".3"},
        {V::Number(123456789012345.0), "123456789012345"},
        {V::Number(1e15), "1E+15"},
        {V::Number(1.5e-5), "1.5E-05"},
        {V::Single(9.6f), "9.6"},
        {V::Single(12345678.0f), "1.234568E+07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Line({c.value}), c.written + "\r\n") << c.written.constData();
        // Read back, every kind comes back as it was (a 4-byte number as the
        // number its written form stands for).
        const auto back = ReadAll(Line({c.value}));
        ASSERT_EQ(back.size(), 1u);
        if (c.value.type() == V::Type::Number)
            EXPECT_EQ(back[0].toNumber(), c.written.toDouble()) << c.written.constData();
        else
            EXPECT_EQ(back[0], c.value) << c.written.constData();
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(WriteCaseFileLine(std::vector<V>{V::Number(nan)}).has_value());
}

TEST(CaseFileWriter, SeparatorsAndEmptyValues)
{
    const QByteArray line = Line({V::Text(QString()), V::Boolean(false), V::Boolean(true), V(),
                                  V::Boolean(true), V::Boolean(false), V(),
                                  V::Text(QStringLiteral("4,250"))});
    EXPECT_EQ(line, QByteArray("\"\",#FALSE#,#TRUE#,,#TRUE#,#FALSE#,,\"4,250\"\r\n"));
    const auto back = ReadAll(line);
    ASSERT_EQ(back.size(), 8u);
    EXPECT_TRUE(back[3].isEmpty());
    EXPECT_EQ(back[7], V::Text(QStringLiteral("4,250")));
}

TEST(CaseFileWriter, TextsStayWholeAndNeverBreakTheRecord)
{
    struct Case {
        QString text;
        QByteArray written;
        QString readBack;
    };
    const Case cases[] = {
        {QStringLiteral("1,234, and more"), "\"1,234, and more\"", QStringLiteral("1,234, and more")},
        {QStringLiteral("first\r\nsecond"), "\"first\r\nsecond\"", QStringLiteral("first\r\nsecond")},
        {QStringLiteral("tab\there"), "\"tab\there\"", QStringLiteral("tab\there")},
        // No escape exists for a double quote: it becomes an apostrophe.
        {QStringLiteral("12\" pipe, \"quoted\""), "\"12' pipe, 'quoted'\"",
         QStringLiteral("12' pipe, 'quoted'")},
        // Control characters that a text file cannot carry become visible.
        {QStringLiteral("a") + QChar(0) + QChar(0x0B) + QStringLiteral("b"), "\"a??b\"",
         QStringLiteral("a??b")},
    };
    for (const Case& c : cases) {
        const QByteArray line = Line({V::Text(c.text), V::Number(1)});
        EXPECT_EQ(line, c.written + ",1\r\n");
        const auto back = ReadAll(line);
        ASSERT_EQ(back.size(), 2u) << line.constData();
        EXPECT_EQ(back[0].toText(), c.readBack);
        EXPECT_EQ(back[1], V::Number(1));
    }
}

TEST(CaseFileWriter, Windows1252BothWays)
{
    const QString text = QStringLiteral("Caf\u00E9 \u20AC5 \u201Cfair\u201D \u2013 na\u00EFve");
    const QByteArray bytes = "\"Caf\xE9 \x80" "5 \x93" "fair\x94 \x96 na\xEFve\"\r\n";
    EXPECT_EQ(Line({V::Text(text)}), bytes);
    const auto back = ReadAll(bytes);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].toText(), text);

    // Outside the code page: replaced visibly, nothing dropped.
    EXPECT_EQ(Line({V::Text(QStringLiteral("\u03A9mega \u4E2D"))}), QByteArray("\"?mega ?\"\r\n"));
}

TEST(CaseFileWriter, PointIsTheDecimalSeparatorInAnyLocale)
{
    const QByteArray inC = FullRecordBytes();

    const std::locale oldGlobal;
    const QLocale oldQt;
    const std::string oldC = std::setlocale(LC_ALL, nullptr);
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));  // also sets the C locale
    } catch (const std::runtime_error&) {
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(QLocale().toString(9.75), QStringLiteral("9,75"));
    ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');

    EXPECT_EQ(Line({V::Number(9.75), V::Single(9.4f), V::Number(-1234.5)}),
              QByteArray("9.75,9.4,-1234.5\r\n"));
    EXPECT_EQ(FullRecordBytes(), inC);
    const auto back = ReadAll("9.75,1.5E+3\r\n");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], V::Number(9.75));
    EXPECT_EQ(back[1], V::Number(1500));
    EXPECT_EQ(ReadCaseFile(inC).values[277].toNumber(), 9.75);

    QLocale::setDefault(oldQt);
    std::locale::global(oldGlobal);
    std::setlocale(LC_ALL, oldC.c_str());
}

TEST(CaseFileInput, SequentialInputRules)
{
    struct Case {
        QByteArray input;
        std::vector<V> values;
    };
    auto bare = [](const char* s) {
        auto v = ReadAll(QByteArray(s) + "\r\n");
        return v.at(0);
    };
    const Case cases[] = {
        // Blanks around values are skipped; a line end separates like a comma.
        {"  \"a b\"  , 12  ,#TRUE#\r\n", {V::Text("a b"), V::Number(12), V::Boolean(true)}},
        {"1\r2\n3\r\n4", {V::Number(1), V::Number(2), V::Number(3), V::Number(4)}},
        // Nothing between separators is an empty value, also before a line end.
        {",,\r\n", {V(), V(), V()}},
        {"1,\r\n", {V::Number(1), V()}},
        // A trailing separator at the end of the file adds no value.
        {"1,", {V::Number(1)}},
        // Numbers in the forms sequential input takes.
        {"+5,-.5,007,1D3,2e-2,5.", {V::Number(5), V::Number(-0.5), V::Number(7), V::Number(1000),
                                     V::Number(0.02), V::Number(5)}},
        {"#false#,#True#", {V::Boolean(false), V::Boolean(true)}},
        // The line break inside quotes belongs to the text.
        {"\"x\r\ny\",\"\"", {V::Text("x\r\ny"), V::Text(QString())}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.input), c.values) << c.input.constData();

    // Unquoted values that are not numbers are texts, marked as unquoted.
    for (const char* s : {"abc", "1.2.3", "12abc", "#", "1E", "-"}) {
        const V v = bare(s);
        EXPECT_EQ(v.type(), V::Type::Text) << s;
        EXPECT_FALSE(v.isQuoted()) << s;
        EXPECT_EQ(v.toText(), QString::fromLatin1(s));
    }
}

TEST(CaseFileInput, DamagedValuesAreErrors)
{
    struct Case {
        QByteArray input;
        CaseFileError error;
        qsizetype offset;
    };
    const Case cases[] = {
        {"", CaseFileError::EndInsideBlock, 0},
        {"\"never closed,1,2\r\n", CaseFileError::UnterminatedQuote, 0},
        {"\"abc\"def,1", CaseFileError::TextAfterQuote, 5},
        {"\"a\"\"b\",1", CaseFileError::TextAfterQuote, 3},
        {QByteArray("\"a\0b\"", 5), CaseFileError::ControlCharacter, 2},
        {QByteArray("12\x01", 3), CaseFileError::ControlCharacter, 2},
        // A null, an error value or a date is no value of any box.
        {" #NULL# ,2", CaseFileError::ValueDoesNotFit, 1},
        {"#ERROR 5#", CaseFileError::ValueDoesNotFit, 0},
        {"#2020-01-01#", CaseFileError::ValueDoesNotFit, 0},
    };
    for (const Case& c : cases) {
        CaseFileInput in(c.input);
        V v;
        EXPECT_EQ(in.read(v), c.error) << c.input.constData();
        EXPECT_EQ(in.offset(), c.offset) << c.input.constData();
    }
}

TEST(CaseFileRecordIo, FullRecordRoundTripsToTheSameBytes)
{
    const std::vector<V> record = FullRecord();
    const QByteArray first = FullRecordBytes();

    // Fields 20, 23 and 259 are two commas in a row; spare fields empty texts;
    // the record ends with the two age-65 checks and CR LF, on one logical line.
    const auto firstRead = ReadCaseFile(first);
    ASSERT_TRUE(firstRead.ok()) << int(firstRead.error) << " at " << firstRead.position;
    EXPECT_EQ(firstRead.valueCount, 601);
    ASSERT_EQ(firstRead.values.size(), 601u);
    for (int p : {20, 23, 259})
        EXPECT_TRUE(firstRead.values[size_t(p - 1)].isEmpty()) << p;
    EXPECT_TRUE(first.startsWith("\"1\",\"2\",\"3\",\"4\",\"Caf\xE9 \x80 \x93" "5\x94\","));
    EXPECT_TRUE(first.contains(",\"17\",#TRUE#,#FALSE#,,#FALSE#,#TRUE#,,\"24\","));
    EXPECT_TRUE(first.contains(",\"\",\"\",\"\",\"\",\"" ));
    EXPECT_TRUE(first.endsWith(",0,1\r\n"));
    EXPECT_EQ(first.count("\r\n"), 2);  // the line end and the break inside field 219

    for (const CaseField& f : CaseFileRecord::Fields()) {
        const V& got = firstRead.values[size_t(f.position - 1)];
        const V& put = record[size_t(f.position - 1)];
        switch (f.kind) {
        case CaseFieldKind::Text:
        case CaseFieldKind::Option:
        case CaseFieldKind::Choice:
            EXPECT_EQ(got, put) << f.position;
            break;
        case CaseFieldKind::Check:
        case CaseFieldKind::Number:
            EXPECT_EQ(got.toNumber(), put.toNumber()) << f.position;
            break;
        case CaseFieldKind::Spare:
            EXPECT_EQ(got, V::Text(QString())) << f.position;
            break;
        case CaseFieldKind::Empty:
            break;
        }
    }

    const auto second = WriteCaseFile(firstRead.values);
    ASSERT_TRUE(second.ok()) << second.badPosition;
    EXPECT_EQ(second.bytes, first);
}

TEST(CaseFileRecordIo, ShorterRecordsOfEveryEditionLoad)
{
    const QByteArray full = FullRecordBytes();
    const std::vector<V> all = ReadCaseFile(full).values;
    for (int length : CaseFileRecord::ValidLengths) {
        const auto r = ReadCaseFile(FirstValues(full, length));
        ASSERT_TRUE(r.ok()) << length << ": " << int(r.error) << " at " << r.position;
        EXPECT_EQ(r.valueCount, length);
        ASSERT_EQ(r.values.size(), 601u);
        for (int p = 1; p <= 601; ++p) {
            if (p <= length)
                EXPECT_EQ(r.values[size_t(p - 1)], all[size_t(p - 1)]) << length << "/" << p;
            else
                EXPECT_TRUE(r.values[size_t(p - 1)].isEmpty()) << length << "/" << p;
        }
    }
    // Values after the 601st are not read.
    QByteArray longer = full;
    longer.insert(longer.size() - 2, ",\"extra\",junk");
    const auto r = ReadCaseFile(longer);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valueCount, 601);
    EXPECT_EQ(r.values, all);
}

TEST(CaseFileRecordIo, RecordsEndingInsideABlockAreRefused)
{
    const QByteArray full = FullRecordBytes();
    for (int length : {1, 277, 279, 281, 283, 300, 332, 395, 600}) {
        const auto r = ReadCaseFile(FirstValues(full, length));
        EXPECT_FALSE(r.ok()) << length;
        EXPECT_EQ(r.error, CaseFileError::EndInsideBlock) << length;
        EXPECT_EQ(r.position, length + 1);
        EXPECT_TRUE(r.values.empty());
    }
    // A blank line after a short record starts another block and fails in it.
    EXPECT_EQ(ReadCaseFile(FirstValues(full, 278) + "\r\n").error, CaseFileError::EndInsideBlock);
}

TEST(CaseFileRecordIo, ValuesThatTheirPositionCannotTakeAreRefused)
{
    const QByteArray full = FullRecordBytes();
    struct Case {
        int position;
        QByteArray value;
    };
    const Case cases[] = {
        {18, "\"yes\""},  // option
        {307, "3"},       // check box
        {307, "#TRUE#"},  // check box
        {308, "-1"},      // check box
        {278, "\"9\""},   // font size
        {394, ""},        // print size
        {394, "ten"},     // print size
    };
    for (const Case& c : cases) {
        const auto r = ReadCaseFile(WithValueAt(full, c.position, c.value));
        EXPECT_EQ(r.error, CaseFileError::ValueDoesNotFit) << c.position << " " << c.value.constData();
        EXPECT_EQ(r.position, c.position);
        EXPECT_TRUE(r.values.empty());
    }
    // What sequential input converts is taken: an empty option is off, a
    // number at an option is on unless 0 (past the express window's first
    // choices, where a bare number makes a line of figures no case: see
    // NoRecordAtAll), an empty check box is unticked, a bare number in a
    // text box is its text.
    // A choice written as the number of a truth value, as other writers put
    // it, is one (-1 or 1 chosen, 0 not), bare or between quotes; any other
    // number there is a line of figures.
    for (const char* truth : {"-1", "1", "0", "\"-1\"", "\" 0 \""}) {
        const auto r = ReadCaseFile(WithValueAt(full, 8, truth));
        ASSERT_TRUE(r.ok()) << truth;
        EXPECT_EQ(r.values[7].toOption(), QByteArray(truth).contains('1')) << truth;
    }
    for (const char* figure : {"2", "-2", ".5", "\"7\"", "1e3"})
        EXPECT_EQ(ReadCaseFile(WithValueAt(full, 8, figure)).error, CaseFileError::NotARecord) << figure;
    const struct {
        int position;
        QByteArray value;
        CaseFieldKind kind;
    } accepted[] = {{7, "", CaseFieldKind::Option}, {18, "1", CaseFieldKind::Option},
                    {307, "", CaseFieldKind::Check},  {308, "2", CaseFieldKind::Check},
                    {24, "4250", CaseFieldKind::Text}};
    for (const auto& a : accepted) {
        const auto r = ReadCaseFile(WithValueAt(full, a.position, a.value));
        ASSERT_TRUE(r.ok()) << a.position;
        const V& v = r.values[size_t(a.position - 1)];
        EXPECT_TRUE(CaseFileValueFits(a.kind, v));
    }
    EXPECT_EQ(ReadCaseFile(WithValueAt(full, 18, "1")).values[17].toOption(), true);
    EXPECT_EQ(ReadCaseFile(WithValueAt(full, 307, "")).values[306].toCheck(), 0);
    EXPECT_EQ(ReadCaseFile(WithValueAt(full, 24, "4250")).values[23].toText(), QStringLiteral("4250"));
}

TEST(CaseFileRecordIo, WriterRefusesARecordItCannotWriteTruly)
{
    std::vector<V> r = FullRecord();
    EXPECT_EQ(WriteCaseFile(std::span<const V>(r.data(), 600)).badPosition, 601);

    struct Case {
        int position;
        V value;
    };
    const Case cases[] = {
        {1, V::Boolean(true)},          // text box
        {1, V()},                       // text box
        {7, V::Text("#TRUE#")},         // option
        {307, V::Number(3)},            // check box
        {307, V::Number(0.5)},          // check box
        {278, V::Number(std::numeric_limits<double>::infinity())},
        {394, V::Text("10")},
    };
    for (const Case& c : cases) {
        std::vector<V> bad = r;
        bad[size_t(c.position - 1)] = c.value;
        const auto w = WriteCaseFile(bad);
        EXPECT_EQ(w.badPosition, c.position);
        EXPECT_TRUE(w.bytes.isEmpty());
    }
    // Spare and never-assigned positions are written by their kind alone.
    r[19] = V::Text("not written");
    r[111] = V::Number(5);
    EXPECT_EQ(WriteCaseFile(r).bytes, FullRecordBytes());
}

TEST(CaseFileRecordIo, DamagedFilesNeverLoadPartly)
{
    const QByteArray full = FullRecordBytes();
    // Cut at every byte: a prefix loads only when it ends after a whole block.
    for (qsizetype n = 0; n < full.size(); ++n) {
        const auto r = ReadCaseFile(full.left(n));
        if (r.ok()) {
            EXPECT_TRUE(CaseFileRecord::IsValidLength(r.valueCount)) << n;
            EXPECT_EQ(r.values.size(), 601u);
        } else {
            EXPECT_TRUE(r.values.empty()) << n;
        }
    }
    // Binary junk, alone and spliced into a good record.
    std::mt19937 rng(2020);
    for (int round = 0; round < 200; ++round) {
        QByteArray junk(qsizetype(rng() % 8192), Qt::Uninitialized);
        for (char& c : junk)
            c = char(rng());
        EXPECT_FALSE(ReadCaseFile(junk).ok()) << round;
        QByteArray spliced = full;
        spliced.replace(qsizetype(rng() % quint32(full.size())), junk.size() % 64, junk.left(64));
        const auto r = ReadCaseFile(spliced);
        EXPECT_EQ(r.ok(), !r.values.empty());
    }
    EXPECT_EQ(ReadCaseFile(QByteArray(MaxCaseFileBytes + 1, ',')).error, CaseFileError::TooLarge);
}

// A saved case cut short opens only as the older edition that ends where it
// was cut: after the separator that follows a block's last value. Cut
// anywhere else, and above all inside a value, it is damaged.
TEST(CaseFileRecordIo, ACutFileOpensOnlyAsTheOlderEditionItMatches)
{
    std::vector<V> record = FullRecord();
    record[277] = V::Number(10);  // the worksheet font: 10 points
    const QByteArray whole = WriteCaseFile(record).bytes;
    const auto full = ReadCaseFile(whole);
    ASSERT_TRUE(full.ok());
    // Where each value's separator ends: after[p] is the first byte of value
    // p + 1.
    std::vector<qsizetype> after(602, 0);
    {
        CaseFileInput in(whole);
        V v;
        for (int p = 1; p <= 601; ++p) {
            ASSERT_EQ(in.read(v), CaseFileError::None) << p;
            after[size_t(p)] = in.offset();
        }
    }
    // The ends of blocks 1 to 24: where the older editions end.
    const int blockEnds[] = {278, 280, 282, 333, 349, 353, 358, 363, 387, 389, 391, 394,
                             426, 429, 431, 439, 444, 457, 505, 509, 511, 555, 595, 599};
    struct Cut {
        qsizetype at;
        int opensAs;  // values of the edition it opens as; 0: refused
        std::string what;
    };
    std::vector<Cut> cuts = {
        {qsizetype(whole.size()), 601, "the whole file"},
        {qsizetype(whole.size()) - 1, 601, "the whole file but its line feed"},
        // Its last value, a check box's one digit, is whole without them.
        {qsizetype(whole.size()) - 2, 601, "the whole file but its line end"},
        {after[277] + 1, 0, "inside the font size of 10, leaving 1"},
        {after[277], 0, "before the font size, the last value of block 1"},
        {after[100] + 1, 0, "inside a value within block 1"},
        {after[300], 0, "between two values of block 4"},
        {qsizetype(whole.size()) - 3, 0, "inside the last value"},
        {0, 0, "an empty file"},
    };
    for (int end : blockEnds) {
        cuts.push_back({after[size_t(end)], end, "after the separator ending a block"});
        // Right after the last value: a text its closing quote ended is whole,
        // and so is a truth value its closing mark ended, a check box's one
        // digit and a font size of six points or more (10 here) written to its
        // last digit; any other bare value may be the first characters of a
        // longer one.
        const bool quoted = whole[after[size_t(end)] - 2] == '"';
        const CaseFieldKind kind = CaseFileRecord::Field(end).kind;
        const bool complete = quoted || kind == CaseFieldKind::Option || kind == CaseFieldKind::Check ||
                              kind == CaseFieldKind::Number;
        cuts.push_back({after[size_t(end)] - 1, complete ? end : 0, "right after a block's last value"});
    }
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what + " at byte " + std::to_string(c.at));
        const auto r = ReadCaseFile(whole.left(c.at));
        if (c.opensAs == 0) {
            EXPECT_FALSE(r.ok()) << "opened with " << r.valueCount << " values";
            continue;
        }
        ASSERT_TRUE(r.ok()) << int(r.error) << " at " << r.position;
        EXPECT_EQ(r.valueCount, c.opensAs);
        for (int p = 1; p <= 601; ++p)
            EXPECT_EQ(r.values[size_t(p - 1)], p <= c.opensAs ? full.values[size_t(p - 1)] : V()) << p;
    }
}

TEST(CaseFileRecordIo, FilesOnDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("Smith.ZPK"));
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FullRecordBytes());
    }
    const auto r = ReadCaseFileAt(good);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.values, ReadCaseFile(FullRecordBytes()).values);

    EXPECT_EQ(ReadCaseFileAt(dir.filePath(QStringLiteral("missing.ZPK"))).error,
              CaseFileError::CannotOpen);
    EXPECT_EQ(ReadCaseFileAt(dir.path()).error, CaseFileError::CannotOpen);

    const QString huge = dir.filePath(QStringLiteral("huge.ZPK"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(MaxCaseFileBytes) + 1));
    }
    EXPECT_EQ(ReadCaseFileAt(huge).error, CaseFileError::TooLarge);
}

// A UTF-8 byte-order mark before the record is no part of the first value,
// and the texts after it are UTF-8.
TEST(CaseFileRecordIo, AByteOrderMarkIsSkippedAndAnnouncesUtf8)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const auto plain = ReadCaseFile(FullRecordBytes());
    ASSERT_TRUE(plain.ok());
    const auto marked = ReadCaseFile(bom + DecodeWindows1252(FullRecordBytes()).toUtf8());
    ASSERT_TRUE(marked.ok()) << int(marked.error) << " at " << marked.position;
    EXPECT_EQ(marked.values, plain.values);

    const std::vector<V> read = ReadAll(bom + "\"Caf\xC3\xA9 \xE2\x82\xAC\",King,5\r\n");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].toText(), QStringLiteral("Caf\u00E9 \u20AC"));
    EXPECT_EQ(read[1].toText(), QStringLiteral("King"));
    EXPECT_EQ(read[2].toNumber(), 5.0);
    // Only at the start: elsewhere the same bytes are Windows-1252 text.
    EXPECT_EQ(ReadAll("x," + bom)[1].toText(), QStringLiteral("\u00EF\u00BB\u00BF"));
}

#ifdef Q_OS_UNIX
// Only a regular file is read; anything else cannot be opened, and a named
// pipe without a writer is refused at once rather than waited on for ever.
TEST(CaseFileRecordIo, WhatIsNotARegularFileCannotBeOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("x.ZPK"));
    ASSERT_TRUE(MakeFifo(fifo));
    const QString socket = dir.filePath(QStringLiteral("s.ZPK"));
    const int s = MakeBoundSocket(socket);
    ASSERT_GE(s, 0);
    const QString fifoLink = dir.filePath(QStringLiteral("link.ZPK"));
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    const QString good = dir.filePath(QStringLiteral("good.ZPK"));
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FullRecordBytes());
    }
    const QString goodLink = dir.filePath(QStringLiteral("good-link.ZPK"));
    ASSERT_TRUE(QFile::link(good, goodLink));

    for (const QString& path : {fifo, fifoLink, socket, QStringLiteral("/dev/null"), QStringLiteral("/dev/zero"),
                                dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        const PipeRelease release(fifo, std::chrono::seconds(3));
        EXPECT_EQ(ReadCaseFileAt(path).error, CaseFileError::CannotOpen);
        EXPECT_FALSE(release.released()) << "the reader waited for a writer";
    }
    // A link to a case file is that case file.
    EXPECT_TRUE(ReadCaseFileAt(goodLink).ok());
    ::close(s);
}
#endif
