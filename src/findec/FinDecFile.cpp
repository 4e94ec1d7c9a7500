#include "findec/FinDecFile.h"

#include <cmath>
#include <vector>

#include "case/CaseFileCodec.h"
#include "platform/Convert.h"

namespace {

using K = FinDecItemKind;

constexpr FinDecItem kItems[] = {
    {K::Text, "County"}, {K::Text, "Petit"}, {K::Text, "Respond"}, {K::Text, "No"}, {K::Reserved, nullptr},
    {K::Reserved, nullptr}, {K::Text, "Nameof"}, {K::Declarant, nullptr}, {K::Reserved, nullptr}, {K::Total, "a1"},
    {K::Total, "b1"}, {K::Total, "c1"}, {K::Total, "d1"}, {K::Total, "e1"}, {K::Text, "a21"}, {K::Text, "a22"},
    {K::Reserved, nullptr}, {K::Reserved, nullptr}, {K::Check, "X23a"}, {K::Check, "X23b"}, {K::Reserved, nullptr},
    {K::Reserved, nullptr}, {K::Reserved, nullptr}, {K::Text, "b23"}, {K::Text, "c23"}, {K::Amount, "d23"},
    {K::Text, "e23"}, {K::Text, "f23"}, {K::Amount, "a31p"}, {K::Amount, "b31p"}, {K::Amount, "c31p"},
    {K::Amount, "d31p"}, {K::Amount, "e31p"}, {K::Total, "f31p"}, {K::Amount, "g31p"}, {K::Amount, "a31r"},
    {K::Amount, "b31r"}, {K::Amount, "c31r"}, {K::Amount, "d31r"}, {K::Amount, "e31r"}, {K::Total, "f31r"},
    {K::Amount, "g31r"}, {K::Amount, "a32p"}, {K::Amount, "b32p"}, {K::Amount, "c32p"}, {K::Amount, "d32p"},
    {K::Amount, "e32p"}, {K::Amount, "f32p"}, {K::Amount, "g32p"}, {K::Amount, "a32r"}, {K::Amount, "b32r"},
    {K::Amount, "c32r"}, {K::Amount, "d32r"}, {K::Amount, "e32r"}, {K::Amount, "f32r"}, {K::Amount, "g32r"},
    {K::Total, "h32p"}, {K::Total, "h32r"}, {K::Total, "a33p"}, {K::Total, "a33r"}, {K::Amount, "a34p"},
    {K::Amount, "b34p"}, {K::Amount, "c34p"}, {K::Amount, "d34p"}, {K::Amount, "e34p"}, {K::Total, "f34p"},
    {K::Amount, "a35p"}, {K::Amount, "a34r"}, {K::Amount, "b34r"}, {K::Amount, "c34r"}, {K::Amount, "d34r"},
    {K::Amount, "e34r"}, {K::Total, "f34r"}, {K::Text, "a36"}, {K::Text, "b36"}, {K::Text, "c36"},
    {K::Amount, "a41"}, {K::Amount, "a42"}, {K::Amount, "a43"}, {K::Amount, "a44"}, {K::Reserved, nullptr},
    {K::Amount, "a51"}, {K::Amount, "b51"}, {K::Amount, "c51"}, {K::Total, "d51"}, {K::Amount, "a52"},
    {K::Reserved, nullptr}, {K::Amount, "c52"}, {K::Amount, "d52"}, {K::Amount, "e52"}, {K::Amount, "f52"},
    {K::Total, "g52"}, {K::Amount, "a53"}, {K::Amount, "b53"}, {K::Amount, "c53"}, {K::Amount, "d53"},
    {K::Total, "e53"}, {K::Amount, "a54"}, {K::Amount, "b54"}, {K::Amount, "c54"}, {K::Amount, "d54"},
    {K::Total, "e54"}, {K::Amount, "a55"}, {K::Amount, "b55"}, {K::Amount, "c55"}, {K::Amount, "d55"},
    {K::Amount, "e55"}, {K::Total, "f55"}, {K::Amount, "a56"}, {K::Amount, "b56"}, {K::Amount, "c56"},
    {K::Total, "d56"}, {K::Amount, "a57"}, {K::Amount, "b57"}, {K::Amount, "c57"}, {K::Amount, "d57"},
    {K::Amount, "e57"}, {K::Reserved, nullptr}, {K::Reserved, nullptr}, {K::Total, "h57"}, {K::Amount, "a58"},
    {K::Amount, "b58"}, {K::Amount, "c58"}, {K::Total, "d58"}, {K::Text, "a58o"}, {K::Text, "b58o"},
    {K::Total, "a59"}, {K::Text, "a510c"}, {K::Text, "b510c"}, {K::Text, "c510c"}, {K::Text, "d510c"},
    {K::Text, "a510d"}, {K::Text, "b510d"}, {K::Text, "c510d"}, {K::Text, "d510d"}, {K::Amount, "a510b"},
    {K::Amount, "b510b"}, {K::Amount, "c510b"}, {K::Amount, "d510b"}, {K::Text, "a510l"}, {K::Text, "b510l"},
    {K::Text, "c510l"}, {K::Text, "d510l"}, {K::Text, "a511c"}, {K::Text, "b511c"}, {K::Text, "c511c"},
    {K::Text, "d511c"}, {K::Text, "e511c"}, {K::Text, "f511c"}, {K::Text, "g511c"}, {K::Text, "a511d"},
    {K::Text, "b511d"}, {K::Text, "c511d"}, {K::Text, "d511d"}, {K::Text, "e511d"}, {K::Text, "f511d"},
    {K::Text, "g511d"}, {K::Amount, "a511b"}, {K::Amount, "b511b"}, {K::Amount, "c511b"}, {K::Amount, "d511b"},
    {K::Amount, "e511b"}, {K::Amount, "f511b"}, {K::Amount, "g511b"}, {K::Text, "a511l"}, {K::Text, "b511l"},
    {K::Text, "c511l"}, {K::Text, "d511l"}, {K::Text, "e511l"}, {K::Text, "f511l"}, {K::Text, "g511l"},
    {K::Amount, "a511m"}, {K::Amount, "b511m"}, {K::Amount, "c511m"}, {K::Amount, "d511m"}, {K::Amount, "e511m"},
    {K::Amount, "f511m"}, {K::Amount, "g511m"}, {K::Total, "h511"}, {K::Reserved, nullptr}, {K::Amount, "a61"},
    {K::Text, "a62"}, {K::Amount, "a63"}, {K::Text, "a64"}, {K::Text, "a65"}, {K::Amount, "a35r"}, {K::Text, "b34o"},
    {K::Text, "c34o"}, {K::Text, "d34o"}, {K::Text, "e34o"}, {K::Reserved, nullptr}, {K::Reserved, nullptr},
    {K::Text, "x53"}, {K::Text, "petit2"}, {K::Text, "Respond2"}, {K::FontSize, nullptr}, {K::FontName, nullptr},
    {K::Reserved, nullptr}, {K::Reserved, nullptr}, {K::Reserved, nullptr}, {K::Reserved, nullptr},
    {K::Reserved, nullptr}, {K::Reserved, nullptr}, {K::Reserved, nullptr}, {K::Reserved, nullptr},
    {K::Text, "Other2"}, {K::Text, "Other3"}, {K::Text, "Other4"}, {K::Text, "Other5"}, {K::Text, "Other6"},
    {K::Reserved, nullptr}, {K::Text, "d31"}, {K::PrintSize, nullptr}, {K::Reserved, nullptr},
    {K::Reserved, nullptr}, {K::Amount, "e132p"}, {K::Amount, "e132r"}, {K::Total, "a45"}, {K::Text, "d36"},
    {K::Text, "e36"}, {K::Text, "a35a"}, {K::Text, "b35a"}, {K::Amount, "b35p"}, {K::Amount, "b35r"},
    {K::Total, "c35p"}, {K::Total, "c35r"}, {K::Amount, "e51"}, {K::Amount, "g51"}, {K::Amount, "e58"},
    {K::Text, "c58o"}, {K::Total, "b63"}, {K::Text, "f52o"}, {K::Text, "d53o"}, {K::Text, "Name1"}, {K::Text, "a66"},
    {K::Amount, "d31pCurrent"}, {K::Amount, "d31rCurrent"}, {K::Amount, "f32pCurrent"}, {K::Amount, "f32rCurrent"},
};
static_assert(std::size(kItems) == FinDecFileRecord::ItemCount);

// The amount boxes that the program fills as well as the user: Get Data From
// Express Form puts the parties' monthly incomes and deductions there (sums
// of yearly items, a twelfth each, and the express window's current
// maintenance, which may be a maintenance award), Estimate Taxes the
// estimated taxes. A file the program wrote holds its figures there, which
// may pass the largest amount; they are bounded as the totals are.
bool FilledByTheProgram(const char* box) {
  static const char* const kFilled[] = {
      "a31p", "a31r", "b31p", "b31r", "c31p", "c31r", "d31p", "d31r", "e31p", "e31r", "d31pCurrent", "d31rCurrent",
      "a32p", "a32r", "b32p", "b32r", "c32p", "c32r", "d32p", "d32r", "e32p", "e32r", "e132p", "e132r",
      "f32p", "f32r", "f32pCurrent", "f32rCurrent"};
  for (const char* f : kFilled)
    if (qstrcmp(f, box) == 0) return true;
  return false;
}

// A font size as the file keeps it: at most four decimals.
double FourDecimals(double v) { return std::round(v * 10000.0) / 10000.0; }

QString WithoutQuotes(QString text) {
  text.replace(QLatin1Char('"'), QLatin1Char('\''));
  return text;
}

// The declarant as item 8 keeps it.
const QString kClaimant = QStringLiteral("Claimant");
const QString kOtherParty = QStringLiteral("Other Party");

std::optional<bool> DeclarantHeld(const CaseFileValue& v) {
  if (v.type() != CaseFileValue::Type::Text) return std::nullopt;
  const QString held = v.toText().simplified();
  if (held.compare(kClaimant, Qt::CaseInsensitive) == 0) return true;
  if (held.compare(kOtherParty, Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

FinDecReadResult Failure(FinDecFileError e, int item, int itemsRead = 0, QString held = QString()) {
  FinDecReadResult r;
  r.error = e;
  r.item = item;
  r.itemsRead = itemsRead;
  r.held = std::move(held);
  return r;
}

// Fewer items than the heading of the form (county, names, case number) are
// not a declaration that ends early but no declaration at all.
constexpr int kItemsOfADeclaration = 10;

// A font size item: a number from 9 to 10 points.
std::optional<double> FontSize(const CaseFileValue& v) {
  std::optional<double> n = v.toNumber();
  // An older file may hold the size as quoted text.
  if (!n && v.type() == CaseFileValue::Type::Text) {
    bool ok = false;
    const double d = v.toText().trimmed().toDouble(&ok);
    if (ok) n = d;
  }
  if (!n || !std::isfinite(*n) || *n < FinDecFileRecord::SmallestFontSize ||
      *n > FinDecFileRecord::LargestFontSize)
    return std::nullopt;
  return *n;
}

}  // namespace

std::span<const FinDecItem> FinDecFileRecord::Items() { return kItems; }

const FinDecItem& FinDecFileRecord::Item(int item) { return kItems[size_t(item - 1)]; }

bool FinDecFileRecord::IsValidLength(int items) {
  if (items >= ItemCount) return true;
  for (int end : SegmentEnds)
    if (items == end) return true;
  return false;
}

double FinDecFileRecord::Largest(int item) {
  const FinDecItem& it = Item(item);
  const bool figure = it.kind == K::Total || (it.kind == K::Amount && FilledByTheProgram(it.box));
  return figure ? kLargestFigure : kLargestAmount;
}

QByteArray WriteFinDecFile(const FinDecFileData& data) {
  std::vector<CaseFileValue> values;
  values.reserve(FinDecFileRecord::ItemCount);
  for (int i = 1; i <= FinDecFileRecord::ItemCount; ++i) {
    const FinDecItem& it = FinDecFileRecord::Item(i);
    switch (it.kind) {
      case K::Text:
      case K::Amount:
      case K::Total:
        values.push_back(CaseFileValue::Text(WithoutQuotes(data.texts[size_t(i - 1)])));
        break;
      case K::Check: {
        const int v = i == 19 ? data.x23a : data.x23b;
        values.push_back(CaseFileValue::Number(v != 0 ? 1 : 0));
        break;
      }
      case K::FontSize:
        values.push_back(CaseFileValue::Number(std::isfinite(data.fontSize) ? FourDecimals(data.fontSize) : 9.75));
        break;
      case K::FontName:
        values.push_back(CaseFileValue::Text(WithoutQuotes(data.fontName)));
        break;
      case K::PrintSize: {
        const double p = data.printSize.value_or(data.fontSize < 9.4 ? 9 : 10);
        values.push_back(CaseFileValue::Number(std::isfinite(p) ? FourDecimals(p) : 10));
        break;
      }
      case K::Declarant:
        values.push_back(CaseFileValue::Text(!data.claimantDeclares   ? QString()
                                              : *data.claimantDeclares ? kClaimant
                                                                       : kOtherParty));
        break;
      case K::Reserved:
        values.push_back(CaseFileValue::Text(QString()));
        break;
    }
  }
  // Every number is finite, so the line is always written.
  return WriteCaseFileLine(values).value_or(QByteArray());
}

namespace {

// Why item `i` cannot hold `v`, or None.
FinDecFileError ItemProblem(int i, const CaseFileValue& v) {
  const FinDecItem& it = FinDecFileRecord::Item(i);
  switch (it.kind) {
    case K::Amount:
    case K::Total:
      // A total adds amounts within the largest amount and may pass it, as
      // may a figure the program puts in an amount box. Words ("abc") open
      // as saved, as they were typed: the file carries them whole.
      if (const double largest = FinDecFileRecord::Largest(i);
          largest == kLargestAmount ? StoredAmountUnfit(v) : StoredFigureUnfit(v, largest))
        return FinDecFileError::BadAmount;
      break;
    case K::Check: {
      const std::optional<double> n = v.toNumber();
      if (!n || (*n != 0 && *n != 1)) return FinDecFileError::BadCheck;
      break;
    }
    case K::FontSize:
    case K::PrintSize:
      if (!FontSize(v)) return FinDecFileError::BadFontSize;
      break;
    case K::FontName:
      if (WithoutQuotes(v.toText()).trimmed().isEmpty()) return FinDecFileError::BadFontName;
      break;
    case K::Text:
    case K::Declarant:
    case K::Reserved:
      break;
  }
  return FinDecFileError::None;
}

// The items that open every declaration, through its two check boxes: a
// file that ends early is a declaration cut short only when those it holds
// can stand there (NoRecordAtAll).
constexpr int kHeadOfADeclaration = 20;

// A file (`bytes`) whose `count` items read so far are no declaration's record
// (NoRecordAtAll over its first twenty, whatever the file's length: a case
// file's truth values where its check boxes stand, a text of many lines):
// the failure that says so, before any box is judged, with all the items the
// file holds; nullopt for what may be a declaration, whole or cut short. A file that ends before ten items
// (`endsEarly`) is told by how few it holds.
std::optional<FinDecReadResult> NoDeclaration(QByteArrayView bytes, const CaseFileInput& in,
                                              const std::vector<CaseFileValue>& values, int count, bool endsEarly) {
  if (count <= 0 || (endsEarly && count < kItemsOfADeclaration)) return std::nullopt;
  int misfit = 0;
  // Its two check boxes hold 0 or 1, as every writer of the record puts
  // them; its texts and amounts never a bare truth value.
  const auto fits = [&](int i) {
    const CaseFileValue& v = values[size_t(i - 1)];
    if (FinDecFileRecord::Item(i).kind == K::Check) return ItemProblem(i, v) == FinDecFileError::None;
    return v.type() != CaseFileValue::Type::Boolean;
  };
  if (!NoRecordAtAll(in, count, kHeadOfADeclaration, fits, misfit)) return std::nullopt;
  // Told by all it holds, however far the reader read.
  CaseFileInput whole(bytes);
  FinDecReadResult r = Failure(FinDecFileError::NotARecord, misfit, whole.readToTheEnd(),
                               misfit > 0 ? values[size_t(misfit - 1)].heldText() : QString());
  r.lines = whole.lines();
  return r;
}

}  // namespace

FinDecReadResult ReadFinDecFile(QByteArrayView bytes) {
  if (bytes.size() > MaxFinDecFileBytes) return Failure(FinDecFileError::TooLarge, 0);

  std::vector<CaseFileValue> values(static_cast<size_t>(FinDecFileRecord::ItemCount));
  CaseFileInput in(bytes);
  int count = 0;
  for (size_t s = 0; s < FinDecFileRecord::SegmentEnds.size(); ++s) {
    // Segment 1 is always read; every later one only while the file goes on.
    if (s > 0 && in.atEnd()) break;
    for (; count < FinDecFileRecord::SegmentEnds[s]; ++count) {
      const qsizetype at = in.offset();
      const CaseFileError e = in.read(values[size_t(count)]);
      if (e == CaseFileError::EndInsideBlock) {
        // Blanks and line ends only: an empty file.
        if (bytes.trimmed().isEmpty()) return Failure(FinDecFileError::EndInsideSegment, 1);
        if (const std::optional<FinDecReadResult> none = NoDeclaration(bytes, in, values, count, true)) return *none;
        return Failure(FinDecFileError::EndInsideSegment, count + 1, count);
      }
      if (e != CaseFileError::None)
        if (const std::optional<FinDecReadResult> none =
                NoDeclaration(bytes, in, values, count, e == CaseFileError::UnterminatedQuote))
          return *none;
      if (e != CaseFileError::None) {
        const bool shown = e == CaseFileError::TextAfterQuote || e == CaseFileError::ValueDoesNotFit;
        FinDecReadResult r =
            Failure(FinDecFileError::Damaged, count + 1, count, shown ? WrittenValueAt(bytes, at) : QString());
        r.lineError = e;
        return r;
      }
    }
  }

  // The last item must be whole: a cut inside a number at a segment's end
  // is a damaged file, not an older edition.
  if (!in.lastValueWhole()) {
    if (const std::optional<FinDecReadResult> none = NoDeclaration(bytes, in, values, count - 1, true)) return *none;
    return Failure(FinDecFileError::EndInsideSegment, count, count - 1);
  }
  // What the file is, before any of its boxes is judged.
  if (const std::optional<FinDecReadResult> none = NoDeclaration(bytes, in, values, count, false)) return *none;

  // Every item is checked before any is handed out.
  for (int i = 1; i <= count; ++i)
    if (const FinDecFileError e = ItemProblem(i, values[size_t(i - 1)]); e != FinDecFileError::None)
      return Failure(e, i, count, values[size_t(i - 1)].toText());
  FinDecReadResult r;
  FinDecFileData& d = r.data;
  d.itemCount = count;
  for (int i = 1; i <= count; ++i) {
    const FinDecItem& it = FinDecFileRecord::Item(i);
    const CaseFileValue& v = values[size_t(i - 1)];
    switch (it.kind) {
      case K::Amount:
      case K::Total:
      case K::Text:
        d.texts[size_t(i - 1)] = WithoutQuotes(v.toText());
        break;
      case K::Check:
        (i == 19 ? d.x23a : d.x23b) = static_cast<int>(*v.toNumber());
        break;
      case K::FontSize:
        d.fontSize = *FontSize(v);
        break;
      case K::FontName:
        d.fontName = WithoutQuotes(v.toText()).trimmed();
        break;
      case K::PrintSize:
        d.printSize = *FontSize(v);
        break;
      case K::Declarant:
        d.claimantDeclares = DeclarantHeld(v);
        break;
      case K::Reserved:
        break;
    }
  }
  return r;
}

QString FinDecReadProblem(const FinDecReadResult& read, const std::function<QString(int item)>& box) {
  const int n = read.itemsRead;
  const QString notADeclaration = QStringLiteral("It Is Not A Financial Declaration File: ");
  auto holds = [&](const QString& why) {
    return box(read.item) + QStringLiteral(" Holds ") + ShownValue(read.held) + QStringLiteral(", ") + why;
  };
  switch (read.error) {
    case FinDecFileError::None:
    case FinDecFileError::CannotOpen:
      return QString();
    case FinDecFileError::TooLarge:
      return notADeclaration + QStringLiteral("It Is Larger Than Any Financial Declaration File Can Be");
    case FinDecFileError::Damaged:
      switch (read.lineError) {
        case CaseFileError::TextAfterQuote: return holds(QStringLiteral("Which Has More After The End Of Its Text"));
        case CaseFileError::ValueDoesNotFit: return holds(QStringLiteral("Which No Box Can Hold"));
        case CaseFileError::UnterminatedQuote:
          if (n < kItemsOfADeclaration) return notADeclaration + QStringLiteral("A Text In It Never Ends");
          return QStringLiteral("It Ends Early: It Stops Inside The Text Of ") + box(read.item);
        default:
          return notADeclaration + QStringLiteral("It Holds Characters That No Financial Declaration File Holds");
      }
    case FinDecFileError::EndInsideSegment:
      if (n == 0 && read.item <= 1) return QStringLiteral("It Is Empty");
      if (n < kItemsOfADeclaration)
        return notADeclaration + QStringLiteral("It Holds Only %1 %2, Where A Financial Declaration File Holds %3")
                                     .arg(n)
                                     .arg(n == 1 ? QStringLiteral("Value") : QStringLiteral("Values"))
                                     .arg(FinDecFileRecord::ItemCount);
      return QStringLiteral("It Ends Early: It Stops After %1 Of The %2 Values Of A Financial Declaration File, So "
                            "Part Of The Declaration Is Missing")
          .arg(n)
          .arg(FinDecFileRecord::ItemCount);
    case FinDecFileError::BadAmount: {
      return holds(WhyNoAmount(CaseFileValue::Text(read.held), FinDecFileRecord::Largest(read.item)));
    }
    case FinDecFileError::BadCheck:
      return holds(QStringLiteral("Which Is Not A Check Mark"));
    case FinDecFileError::NotARecord: {
      QString expected = QStringLiteral("A Value Of Another Kind");
      if (read.item > 0) {
        switch (FinDecFileRecord::Item(read.item).kind) {
          case K::Amount:
          case K::Total: expected = QStringLiteral("An Amount"); break;
          case K::Check: expected = QStringLiteral("A Check Mark"); break;
          case K::FontSize:
          case K::PrintSize: expected = QStringLiteral("A Font Size"); break;
          case K::FontName: expected = QStringLiteral("The Name Of A Font"); break;
          default: break;
        }
      }
      return notADeclaration + NoRecordReason(read.lines, n, FinDecFileRecord::ItemCount, read.item, read.held,
                                              expected, QStringLiteral("A Financial Declaration File"));
    }
    case FinDecFileError::BadFontSize:
      return holds(QStringLiteral("Which Is No Font Size Of The Declaration (9 To 10 Points)"));
    case FinDecFileError::BadFontName:
      return box(read.item) + QStringLiteral(" Is Empty, Where The File Keeps The Name Of A Font");
  }
  return QString();
}

FinDecReadResult ReadFinDecFileAt(const QString& path) {
  QByteArray bytes;
  int systemError = 0;
  const DiskFileRead disk = ReadRegularFileAt(path, MaxFinDecFileBytes, bytes, &systemError);
  if (disk == DiskFileRead::Ok) return ReadFinDecFile(bytes);
  if (disk == DiskFileRead::TooLarge) return Failure(FinDecFileError::TooLarge, 0);
  FinDecReadResult r = Failure(FinDecFileError::CannotOpen, 0);
  r.unreadable = UnreadableFileProblem(path, disk, systemError);
  return r;
}
