#pragma once
// Reading and writing the case file: one record of comma-separated values.
//
// The line is written the way a classic BASIC `Write #` statement writes it:
// texts between double quotes, truth values as #TRUE# and #FALSE#, numbers
// bare in their shortest form with a point as decimal separator whatever the
// locale, a never-assigned value as nothing between two commas, a comma
// between values and CR LF after the last. It is read back by the rules of
// sequential `Input #`. Text is 8-bit Windows-1252 (read as UTF-8 after a
// UTF-8 byte-order mark, which the reader skips).
//
// The format has no escape for a double quote inside a text, so the writer
// turns every double quote of a text into an apostrophe (the entry windows do
// the same while the user types); a character outside the code page becomes
// '?', and so does a control character other than tab, CR and LF.
//
// A damaged file is refused as a whole: the reader returns either all the
// values of a valid record, every one fit for its position, or an error.
#include "case/CaseFileRecord.h"
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

// One value of a record.
class CaseFileValue {
public:
    enum class Type : uint8_t {
        Empty,    // nothing between the separators
        Text,     // quoted text, or an unquoted value that is not a number
        Boolean,  // #TRUE# or #FALSE#
        Number,   // a bare number
    };

    CaseFileValue() = default;  // empty
    static CaseFileValue Text(QString text);
    static CaseFileValue Boolean(bool value);
    // A number written with up to 15 significant digits (an 8-byte value).
    static CaseFileValue Number(double value);
    // A number written with up to 7 significant digits (a 4-byte value).
    static CaseFileValue Single(float value);

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    // Whether a Text value stood between quotes in the file.
    bool isQuoted() const { return quoted_; }

    // The value as a text box takes it: a text as it is, a number in its
    // written form, a truth value as "True" or "False", nothing as "".
    QString toText() const;
    // The value as a message quotes what the file holds: as toText, but a
    // truth value as the file writes it, "#TRUE#" or "#FALSE#".
    QString heldText() const;
    // The value as an option button takes it: empty is off, a number is on
    // unless 0; nullopt for a text.
    std::optional<bool> toOption() const;
    // The value as a check box takes it: 0, 1 or 2; empty is 0.
    std::optional<int> toCheck() const;
    // The number of a Number value.
    std::optional<double> toNumber() const;

    bool operator==(const CaseFileValue&) const = default;

private:
    friend class CaseFileInput;  // marks unquoted text

    Type type_ = Type::Empty;
    bool quoted_ = false;
    bool single_ = false;
    bool boolean_ = false;
    double number_ = 0;
    QString text_;
};

// A number in the file's form: "10", "9.75", ".5", "-1234.5", "1.5E+16".
// significantDigits is 15 for an 8-byte value and 7 for a 4-byte value.
QByteArray FormatCaseFileNumber(double value, int significantDigits = 15);

// Whether a value read from a file can go into a position of this kind.
// Text and spare positions take any value (text positions no bare truth
// value); option positions a truth value, a number or nothing; check
// positions 0, 1, 2 or nothing; number positions a number. Empty positions
// are never used and take anything; a choice's position, spare in earlier
// editions, takes anything here and is judged by the window's reader.
bool CaseFileValueFits(CaseFieldKind kind, const CaseFileValue& value);

// Whether a value read from a file for an amount box is one that no amount
// can be: NaN, an infinity or a number beyond kLargestAmount, bare or as a
// text ("$ 1e39", "-Infinity"; see AmountOutOfRange), or a text in the #...#
// form that files use for nulls, errors and dates ("#NULL#"). Both file
// readers refuse a file holding one as damaged: opened, such a figure would
// show where no total can carry it and then count as 0 or as the largest
// amount.
bool StoredAmountUnfit(const CaseFileValue& value);

// The figures the program works out from amounts within kLargestAmount and
// keeps beside them may pass it, and a file the program wrote must open
// again; each is bounded by the largest figure its working can give, so that
// a damaged file cannot bring a figure no case can have into a computation.
//
// The largest factor from an entry period to a year: an hourly amount of a
// 40-hour week, 365 / 7 weeks a year.
inline constexpr double kLargestYearlyFactor = 365.0 / 7 * 40;
// One item of an income window, kept yearly: at most the largest amount
// entered hourly, 9,999,999 x 14,600 / 7 = 20,857,140,771.43, rounded up
// to leave room for the 4-byte float rounding of the period factors.
inline constexpr double kLargestYearlyItem = 2.1e10;
// Every other figure: a total of an income window adds ten yearly items;
// a worksheet line is monthly and adds at most both parents' lines 1 and 2
// (42 entries, each at most a twelfth of a yearly item: 3.5 yearly items);
// the express window's monthly gross income is a twelfth of a total. The
// business income of an income window is the only item that can pass
// kLargestYearlyItem: the worksheet gives it back as its line 1c less its
// line 2g, so each round of transfers may add twelve largest amounts.
inline constexpr double kLargestFigure = 10 * kLargestYearlyItem;

// The same as StoredAmountUnfit for a figure the program works out and
// keeps beside the entries (a total, a yearly figure of a monthly entry, a
// worksheet line): refused when beyond `limit` either way, NaN, an infinity
// or in the #...# form.
bool StoredFigureUnfit(const CaseFileValue& value, double limit = kLargestFigure);

// ---- What is wrong, in the program's words
//
// A refused file is named by what is wrong with it: the box and what it
// holds, or that the file ends early, or that it is no such file at all.
// These give the parts of those sentences that both file readers share; the
// windows name the boxes.

// A value as a message shows it: its text as the file holds it, the first
// 40 letters of a longer one followed by "...", between double quotes.
QString ShownValue(const QString& text);
// The value that starts at byte `at` as the file wrote it, up to the
// separator after it (a quoted text with whatever follows its closing
// quote), for a message.
QString WrittenValueAt(QByteArrayView bytes, qsizetype at);
// Why a value that a reader refused for an amount or a figure is unfit
// (StoredAmountUnfit, StoredFigureUnfit with `limit`, or words where a
// number belongs), as the end of the sentence that names its box: "Which Is
// Not A Number" (NaN), "Which Is Beyond Any Amount The Program Can Carry"
// (an infinity, a number beyond the bound either way), "Which Is Not An
// Amount" (words, a #...# text).
QString WhyNoAmount(const CaseFileValue& value, double limit);

// Why a record whose file would take `bytes` cannot be saved: its reader
// refuses a file larger than `largest` unread, so a save of it would write a
// file that never opens again. The box holding the longest text makes it so
// (numbers are bounded, texts are not): `boxes` gives each text box's name
// and text (asked only of a record that does not fit), and the sentence
// names the longest with its start and length, and `file` ("Case File")
// with what it can hold. Empty when the record fits.
struct BoxText {
    QString box;
    QString text;
};
QString RecordTooLargeToOpen(qsizetype bytes, qsizetype largest,
                             const std::function<std::vector<BoxText>()>& boxes, const QString& file);

// Why a file holds no record at all (NoRecordAtAll), as the end of "It Is
// Not A ... File: ": its values on `lines` lines where `file` ("A Case
// File") holds its `recordValues` on one, or else its value `misfit`
// holding `held` where `file` holds `expected` ("A Choice").
QString NoRecordReason(int lines, int count, int recordValues, int misfit, const QString& held,
                       const QString& expected, const QString& file);

// ---- Writing

// One `Write #` line of any values: each value in its form, commas between,
// CR LF after the last. nullopt when a number is not finite.
std::optional<QByteArray> WriteCaseFileLine(std::span<const CaseFileValue> values);

struct CaseFileWriteResult {
    QByteArray bytes;      // the whole file; empty unless ok
    int badPosition = 0;   // first position whose value does not fit, 0 when ok
    bool ok() const { return badPosition == 0; }
};

// The case file for a record of 601 values. Text and choice positions need a Text value,
// option positions a Boolean, check positions a Number of 0, 1 or 2 and number
// positions a finite Number; spare and empty positions are written by their
// kind whatever they hold. A record of another size fails at position 1
// (or the first missing one).
CaseFileWriteResult WriteCaseFile(std::span<const CaseFileValue> record);

// ---- Reading

enum class CaseFileError : uint8_t {
    None,
    CannotOpen,         // the file could not be opened or read
    TooLarge,           // larger than any case file can be
    ControlCharacter,   // a byte that no text file holds (binary data)
    UnterminatedQuote,  // a text whose closing quote never comes
    TextAfterQuote,     // something other than a separator after a closing quote
    EndInsideBlock,     // the file ends inside a block (or before the first ends)
    ValueDoesNotFit,    // a value its position cannot take
    NotARecord,         // what it holds, whatever its length, is no case's record (NoRecordAtAll)
};

// Case files hold a few kilobytes; anything near this is not one. A save
// writes nothing its reader refuses, so no case file the program wrote, nor
// any copy a stopped save kept of one, is larger (kLargestKeptFile).
inline constexpr qsizetype MaxCaseFileBytes = kLargestKeptFile;

struct CaseFileReadResult {
    CaseFileError error = CaseFileError::None;
    int position = 0;       // position (1-601) at which reading failed, else 0
    qsizetype offset = -1;  // byte offset of the failure, -1 when none
    // Values the record held: a valid length when ok; on a failure, the
    // values read whole before it.
    int valueCount = 0;
    // What the failing position holds as the file wrote it (a value that
    // does not fit, a text with more after its closing quote); else empty.
    QString held;
    // For NotARecord: the lines its values stand on, all the file's values
    // in valueCount, and in position the first of the values that cannot
    // stand where it does (0 when they all can).
    int lines = 1;
    // When ok, 601 values, one per position: those the file held, then empty
    // values for the blocks it did not hold. Empty when not ok.
    std::vector<CaseFileValue> values;
    // For CannotOpen: why, as the clause that ends "The File ... Could Not
    // Be Opened: " (UnreadableFileProblem).
    QString unreadable;
    bool ok() const { return error == CaseFileError::None; }
};

// Sequential input over the bytes of a file: values separated by commas or
// line ends (CR LF, CR or LF). A UTF-8 byte-order mark at the start, which
// some editors put before what they save, is no value: it is skipped, and the
// texts after it are read as the UTF-8 it announces.
class CaseFileInput {
public:
    explicit CaseFileInput(QByteArrayView data);
    // True when no byte is left: the file's end-of-file test.
    bool atEnd() const { return pos_ >= data_.size(); }
    qsizetype offset() const { return pos_; }
    // Reads the next value. Reading at the end fails with EndInsideBlock.
    CaseFileError read(CaseFileValue& out);
    // Whether the value read last is whole: a separator (comma or line end)
    // came after it, or it is a text that its closing quote ended, or a
    // truth value that its closing mark ended (#TRUE#). A file that stops
    // right after any other bare value may have been cut inside it (a "10"
    // cut to "1").
    bool lastValueWhole() const { return whole_; }
    // The lines the values read so far stand on: one, and one more for each
    // line end after which a value stands (a blank line holds none). A
    // record stands on one line.
    int lines() const { return lines_; }
    // Reads every value left, whatever it holds, and gives how many there
    // were: a value the reader refuses counts as one and is passed over to
    // its separator, a text whose closing quote never comes is the rest of
    // the file. lines() then counts the lines of the whole file. A file
    // that is no record is told by all it holds, not by the part a reader
    // took of it.
    int readToTheEnd();

private:
    QString decode(QByteArrayView bytes) const;
    // Passes the comma or line end after a value, if any, and notes that
    // the value was whole.
    void takeSeparator();

    QByteArrayView data_;
    qsizetype pos_ = 0;
    bool utf8_ = false;
    bool whole_ = false;
    bool afterLineEnd_ = false;
    int lines_ = 1;
};

// Whether a file, whatever its length, is no record at all rather than a
// record cut short or one whose boxes hold bad values: the writer puts a
// whole record on one line, so values on more than one line are not one;
// and the first `head` values of a record are of the kinds of its first
// positions (`fits`). The first of them that does not fit, or 0, goes to
// `misfit`. The readers ask it before they judge any box.
bool NoRecordAtAll(const CaseFileInput& in, int count, int head, const std::function<bool(int position)>& fits,
                   int& misfit);

// Why the reader refused a file (any error but CannotOpen), in the program's
// words, as a clause that ends the sentence "The File ... Was Not Opened: ":
// "It Is Empty", "It Is Not A Case File: ..." (also for a file of any
// length that holds no record at all: NoRecordAtAll), "It Ends Early: ..." or the
// position's box (`box`, named by the caller, who knows the windows) and
// what it holds.
QString CaseFileReadProblem(const CaseFileReadResult& read, const std::function<QString(int position)>& box);

// Reads a case record: block 1, then each further block only while the file is
// not at its end. Values after the 601st are not read. A file that stops
// right after a bare value, with no separator, is taken as cut inside that
// value and fails with EndInsideBlock, unless the value is whole by what it
// is: a truth value, or one digit where a check box stands (a whole record
// whose last line end is missing).
CaseFileReadResult ReadCaseFile(QByteArrayView bytes);
// The same for a file on disk; a file larger than MaxCaseFileBytes is refused
// before it is read, and so is anything that is not a regular file
// (ReadRegularFileAt). Case files are written through WriteFileAt.
CaseFileReadResult ReadCaseFileAt(const QString& path);
