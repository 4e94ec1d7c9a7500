#pragma once
// The financial declaration file: one record of 239 comma-separated values
// holding what the declaration window shows, box by box, and its font.
//
// The line follows the case file's rules (case/CaseFileCodec.h): texts
// between double quotes, Windows-1252, numbers bare with a point as decimal
// separator whatever the locale, a comma between values, CR LF after the
// last. Amounts and totals are kept as the text their boxes show.
//
// Records of earlier editions are shorter: the reader takes the items in
// eight segments and reads a segment only while the file goes on, so the
// valid lengths are 197, 211, 212, 213, 215, 234, 235 and 239 (items after
// the 239th are not read). A damaged file is refused as a whole: the reader
// gives either every item of a valid record, each fit for its place, or an
// error. An amount or total item fits unless it holds what no amount can be
// (StoredAmountUnfit, the rule of the case file's amounts: NaN, an infinity,
// a number beyond the item's largest figure (Largest), a #NULL#); words
// ("abc") open as saved, as in the case file's amount boxes.
//
// Item 8, which earlier editions left empty and no reader used, keeps whose
// declaration the file is: "Claimant" or "Other Party", the party of the
// express window whose figures stand in the declarant's column ("You").
// Read only for that: a file of an earlier edition, whatever it left there,
// keeps no declarant (its name may tell it, Form12::ClaimantDeclaresByName).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "case/CaseFileCodec.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

enum class FinDecItemKind : uint8_t {
  Text,       // the text of a text box
  Amount,     // the text of an amount box, as shown
  Total,      // the text of a total box, as shown
  Check,      // a check box: 0 or 1
  FontSize,   // item 196: the size of the declaration's font in points
  FontName,   // item 197: its face
  PrintSize,  // item 213: the printed size in points
  Declarant,  // item 8: whose declaration it is, "Claimant" or "Other Party"
  Reserved,   // always written "", never used
};

struct FinDecItem {
  FinDecItemKind kind;
  const char* box;  // the window's control for a text, amount, total or check item
};

namespace FinDecFileRecord {
inline constexpr int ItemCount = 239;
inline constexpr int FontSizeItem = 196;
inline constexpr int FontNameItem = 197;
inline constexpr int PrintSizeItem = 213;
inline constexpr int DeclarantItem = 8;
// The last item of each segment.
inline constexpr std::array<int, 8> SegmentEnds = {197, 211, 212, 213, 215, 234, 235, 239};
// The items in order; Item(1) is the first.
std::span<const FinDecItem> Items();
const FinDecItem& Item(int item);
// Whether a file of that many items is a whole record of some edition.
bool IsValidLength(int items);
// The largest figure an amount or total item may hold either way: the
// largest amount for a box only the user fills; kLargestFigure for a total
// and for an amount box the program fills too, whose figures may pass it.
double Largest(int item);
// Font sizes a declaration file can hold: the font command offers 9 to 10 points.
inline constexpr double SmallestFontSize = 9;
inline constexpr double LargestFontSize = 10;
}  // namespace FinDecFileRecord

// The declaration as its file keeps it.
struct FinDecFileData {
  // The text of every text, amount and total item by item number (index 0 is
  // item 1); other items and items the file did not hold are empty.
  std::array<QString, FinDecFileRecord::ItemCount> texts;
  int x23a = 0, x23b = 0;  // the two check boxes, 0 or 1
  double fontSize = 9.75;
  QString fontName = QStringLiteral("Tahoma");
  // The printed size; none for a record that stops before item 213.
  std::optional<double> printSize;
  // Items the file held: a valid length, at most 239.
  int itemCount = FinDecFileRecord::ItemCount;
  // Whether the claimant of the express window is the declarant (true) or
  // the other party (false); none for a file that does not say (an earlier
  // edition's).
  std::optional<bool> claimantDeclares;
};

// The whole file for the declaration: 239 items, one line. A double quote in
// a text becomes an apostrophe; the font sizes are written with at most four
// decimals.
QByteArray WriteFinDecFile(const FinDecFileData& data);

enum class FinDecFileError : uint8_t {
  None,
  CannotOpen,         // the file could not be opened or read
  TooLarge,           // larger than any declaration file can be
  Damaged,            // not a line of values: binary data, a quote never closed, text after a quote
  EndInsideSegment,   // the file ends inside a segment (or before item 197)
  BadAmount,          // an amount or total no amount can be: NaN, infinite, beyond the largest amount, words, #NULL#
  BadCheck,           // a check box item other than 0 or 1
  BadFontSize,        // a font size that is not a number from 9 to 10
  BadFontName,        // no font face
  NotARecord,         // what it holds, whatever its length, is no declaration's record (NoRecordAtAll)
};

// Declaration files hold a few kilobytes; anything near this is not one
// (nor any copy of one: kLargestKeptFile, as for case files).
inline constexpr qsizetype MaxFinDecFileBytes = kLargestKeptFile;

struct FinDecReadResult {
  FinDecFileError error = FinDecFileError::None;
  int item = 0;  // the item at which reading failed, 0 when none
  int itemsRead = 0;  // on a failure, the items read whole before it
  QString held;  // what the failing item holds as the file wrote it, if read
  // For Damaged and EndInsideSegment: what the line's reader found (a text
  // whose quote never closes, text after a closing quote, a #NULL#).
  CaseFileError lineError = CaseFileError::None;
  // For NotARecord: the lines its items stand on, all the file's items in
  // itemsRead (NoRecordAtAll).
  int lines = 1;
  FinDecFileData data;  // meaningful only when ok
  // For CannotOpen: why, as the clause that ends "The File ... Could Not Be
  // Opened: " (UnreadableFileProblem).
  QString unreadable;
  bool ok() const { return error == FinDecFileError::None; }
};

FinDecReadResult ReadFinDecFile(QByteArrayView bytes);

// Why the reader refused a file (any error but CannotOpen), in the program's
// words, as a clause that ends the sentence "The File ... Was Not Opened: ":
// "It Is Empty", "It Is Not A Financial Declaration File: ...", "It Ends
// Early: ..." or the item's box (`box`, named by the caller, who knows the
// window) and what it holds.
QString FinDecReadProblem(const FinDecReadResult& read, const std::function<QString(int item)>& box);
// The same for a file on disk; a file larger than MaxFinDecFileBytes is
// refused before it is read, and so is anything that is not a regular file
// (ReadRegularFileAt).
FinDecReadResult ReadFinDecFileAt(const QString& path);
