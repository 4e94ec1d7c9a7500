// The declaration file: writing, reading, the shorter records of earlier
// editions, and files that are not declaration files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <clocale>

#include "case/CaseFileAnsi.h"
#include "findec/FinDecFile.h"
#include "platform/SafeFile.h"

namespace {

using K = FinDecItemKind;
namespace R = FinDecFileRecord;

// A declaration with a different text in every box: amounts and totals as
// shown, Windows-1252 letters, commas, empty texts.
FinDecFileData Sample() {
  FinDecFileData d;
  for (int i = 1; i <= R::ItemCount; ++i) {
    const FinDecItem& it = R::Item(i);
    QString& t = d.texts[size_t(i - 1)];
    switch (it.kind) {
      case K::Text: t = i % 9 == 0 ? QString() : QStringLiteral("Caf\u00E9, %1 %2").arg(it.box).arg(i); break;
      case K::Amount: t = i % 5 == 0 ? QStringLiteral("$") : QStringLiteral("$ %1,250.5").arg(i); break;
      case K::Total: t = QStringLiteral("-$ %1").arg(i); break;
      default: break;
    }
  }
  d.x23a = 1;
  d.x23b = 0;
  d.fontSize = 9;
  d.fontName = QStringLiteral("Arial");
  d.printSize = 9.75;
  return d;
}

// The first n items of a written record, as a file of an earlier edition.
QByteArray Cut(const QByteArray& whole, int n) {
  int commas = 0;
  for (qsizetype i = 0; i < whole.size(); ++i) {
    if (whole[i] == '"') i = whole.indexOf('"', i + 1);
    else if (whole[i] == ',' && ++commas == n) return whole.left(i) + "\r\n";
  }
  return whole;
}

TEST(FinDecFileRecordTest, ItemsByKind) {
  int counts[int(K::Reserved) + 1] = {};
  for (const FinDecItem& it : R::Items()) ++counts[int(it.kind)];
  EXPECT_EQ(counts[int(K::Text)], 74);
  EXPECT_EQ(counts[int(K::Amount)], 106);
  EXPECT_EQ(counts[int(K::Total)], 27);
  EXPECT_EQ(counts[int(K::Check)], 2);
  // Item 8, empty in every earlier edition, keeps the declarant.
  EXPECT_EQ(counts[int(K::Declarant)], 1);
  EXPECT_EQ(R::Item(R::DeclarantItem).kind, K::Declarant);
  EXPECT_EQ(R::DeclarantItem, 8);
  EXPECT_EQ(counts[int(K::Reserved)], 26);
  EXPECT_EQ(R::Item(19).box, std::string("X23a"));
  EXPECT_EQ(R::Item(R::FontSizeItem).kind, K::FontSize);
  EXPECT_EQ(R::Item(R::FontNameItem).kind, K::FontName);
  EXPECT_EQ(R::Item(R::PrintSizeItem).kind, K::PrintSize);
  EXPECT_EQ(R::Item(212).box, std::string("d31"));
  EXPECT_EQ(R::Item(239).box, std::string("f32rCurrent"));
}

TEST(FinDecFileTest, ARecordReadsBackWholeAndWritesTheSameBytesAgain) {
  const FinDecFileData d = Sample();
  const QByteArray bytes = WriteFinDecFile(d);
  ASSERT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_EQ(bytes.count('\n'), 1);
  EXPECT_TRUE(bytes.startsWith("\"Caf\xE9, County 1\",")) << bytes.left(40).constData();
  // The reserved items are "", the font is bare: 9 and 9.75 with a point.
  EXPECT_TRUE(bytes.contains(",9,\"Arial\",\"\",")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("\",9.75,\"\",\"\",")) << bytes.constData();

  const FinDecReadResult r = ReadFinDecFile(bytes);
  ASSERT_TRUE(r.ok()) << int(r.error) << " at " << r.item;
  EXPECT_EQ(r.data.itemCount, 239);
  EXPECT_EQ(r.data.texts, d.texts);
  EXPECT_EQ(r.data.x23a, 1);
  EXPECT_EQ(r.data.x23b, 0);
  EXPECT_EQ(r.data.fontSize, 9);
  EXPECT_EQ(r.data.fontName, "Arial");
  EXPECT_EQ(r.data.printSize, 9.75);
  EXPECT_EQ(WriteFinDecFile(r.data), bytes);
}

// The file keeps whose declaration it is in item 8; what an earlier
// edition left there (nothing, or whatever another writer put in a spare
// item) tells no declarant and is no damage.
TEST(FinDecFileTest, TheDeclarantIsKeptInItsOwnItem) {
  struct Row {
    std::optional<bool> claimantDeclares;
    const char* written;  // item 8 as the file holds it
  };
  for (const Row& r : {Row{true, "\"Claimant\""}, Row{false, "\"Other Party\""}, Row{std::nullopt, "\"\""}}) {
    SCOPED_TRACE(r.written);
    FinDecFileData d = Sample();
    d.claimantDeclares = r.claimantDeclares;
    const QByteArray bytes = WriteFinDecFile(d);
    const qsizetype at = bytes.indexOf(",", bytes.indexOf("Nameof")) + 1;
    EXPECT_EQ(bytes.mid(at, qstrlen(r.written) + 1).toStdString(), std::string(r.written) + ",");
    const FinDecReadResult read = ReadFinDecFile(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.data.claimantDeclares, r.claimantDeclares);
  }
  const QByteArray claimant = WriteFinDecFile([] {
    FinDecFileData d = Sample();
    d.claimantDeclares = true;
    return d;
  }());
  for (const char* earlier : {"\"spare\"", "\"\"", "", "7", "\"Claimant v Other Party\""}) {
    SCOPED_TRACE(earlier);
    QByteArray bytes = claimant;
    bytes.replace("\"Claimant\"", earlier);
    const FinDecReadResult read = ReadFinDecFile(bytes);
    ASSERT_TRUE(read.ok()) << int(read.error) << " at " << read.item;
    EXPECT_EQ(read.data.claimantDeclares, std::nullopt);
  }
}

TEST(FinDecFileTest, NumbersKeepTheirPointInAnyLocale) {
  const char* const locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"};
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* l : locales)
    if (std::setlocale(LC_ALL, l)) break;
  FinDecFileData d = Sample();
  d.fontSize = 9.75;
  d.printSize = 9.4;
  const QByteArray bytes = WriteFinDecFile(d);
  const FinDecReadResult r = ReadFinDecFile(bytes);
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_TRUE(bytes.contains(",9.75,\"Arial\"")) << bytes.constData();
  EXPECT_TRUE(bytes.contains(",9.4,")) << bytes.constData();
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.data.fontSize, 9.75);
  EXPECT_EQ(r.data.printSize, 9.4);
}

TEST(FinDecFileTest, ADoubleQuoteInABoxIsWrittenAsAnApostrophe) {
  FinDecFileData d = Sample();
  d.texts[0] = QStringLiteral("The \"Big\" County");
  d.texts[14] = QStringLiteral("5\" pipe");  // a21, a text box
  const FinDecReadResult r = ReadFinDecFile(WriteFinDecFile(d));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.data.texts[0], "The 'Big' County");
  EXPECT_EQ(r.data.texts[14], "5' pipe");
}

TEST(FinDecFileTest, EveryShorterRecordOfAnEarlierEditionLoads) {
  const FinDecFileData d = Sample();
  const QByteArray whole = WriteFinDecFile(d);
  for (int n : {197, 211, 212, 213, 215, 234, 235}) {
    SCOPED_TRACE(n);
    const FinDecReadResult r = ReadFinDecFile(Cut(whole, n));
    ASSERT_TRUE(r.ok()) << int(r.error) << " at " << r.item;
    EXPECT_EQ(r.data.itemCount, n);
    for (int i = 1; i <= R::ItemCount; ++i)
      EXPECT_EQ(r.data.texts[size_t(i - 1)], i <= n ? d.texts[size_t(i - 1)] : QString()) << i;
    EXPECT_EQ(r.data.printSize.has_value(), n >= 213);
    EXPECT_EQ(r.data.fontName, "Arial");
  }
}

// A declaration cut short opens only as the earlier edition that ends where
// it was cut; a cut inside a value, such as the printed size at the end of
// its segment, is damaged.
TEST(FinDecFileTest, ACutFileOpensOnlyAsTheEarlierEditionItMatches) {
  const QByteArray whole = WriteFinDecFile(Sample());
  const qsizetype printSize = whole.indexOf(",9.75,") + 1;  // item 213, the end of a segment
  ASSERT_GT(printSize, 0);
  struct CutAt {
    QByteArray bytes;
    int opensAs;  // 0: refused
    const char* what;
  };
  const CutAt cuts[] = {
      {whole.left(printSize + 5), 213, "after the comma that ends item 213"},
      {whole.left(printSize + 4), 0, "right after 9.75, which may go on"},
      {whole.left(printSize + 3), 0, "inside 9.75, leaving 9.7"},
      {whole.left(printSize + 1), 0, "inside 9.75, leaving 9"},
      {Cut(whole, 213), 213, "an earlier edition ending at item 213"},
      {Cut(whole, 212), 212, "an earlier edition ending at item 212"},
      {whole.left(whole.size() - 2), 239, "the whole file without its line end: a closed text"},
      {whole.left(printSize - 1), 212, "right after the closing quote of item 212, a segment's end"},
  };
  for (const CutAt& c : cuts) {
    SCOPED_TRACE(c.what);
    const FinDecReadResult r = ReadFinDecFile(c.bytes);
    if (c.opensAs == 0) {
      EXPECT_FALSE(r.ok()) << "opened with " << r.data.itemCount << " items";
      continue;
    }
    ASSERT_TRUE(r.ok()) << int(r.error) << " at " << r.item;
    EXPECT_EQ(r.data.itemCount, c.opensAs);
  }
}

TEST(FinDecFileTest, ItemsAfterTheLastAreNotRead) {
  const FinDecFileData d = Sample();
  QByteArray longer = WriteFinDecFile(d);
  longer.chop(2);
  longer += ",\"more\",12,#TRUE#\r\n";
  const FinDecReadResult r = ReadFinDecFile(longer);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.data.itemCount, 239);
  EXPECT_EQ(r.data.texts, d.texts);
}

// Files that are not declaration files are refused whole, with the item at
// which reading failed.
TEST(FinDecFileTest, DamagedFilesAreRefused) {
  const QByteArray whole = WriteFinDecFile(Sample());
  auto withItem = [&](int item, const QByteArray& value) {
    int commas = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < whole.size(); ++i) {
      if (whole[i] == '"') {
        i = whole.indexOf('"', i + 1);
        continue;
      }
      if (whole[i] == ',' || whole[i] == '\r') {
        if (++commas == item) return whole.left(start) + value + whole.mid(i);
        start = i + 1;
      }
    }
    return whole;
  };
  QByteArray nul = whole;
  nul[40] = '\0';
  struct Case {
    const char* what;
    QByteArray bytes;
    FinDecFileError error;
  };
  const Case cases[] = {
      {"empty", QByteArray(), FinDecFileError::EndInsideSegment},
      {"a blank line", QByteArray("\r\n"), FinDecFileError::EndInsideSegment},
      {"binary", QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10), FinDecFileError::Damaged},
      {"a NUL byte", nul, FinDecFileError::Damaged},
      {"one huge line", QByteArray(MaxFinDecFileBytes + 1, 'x'), FinDecFileError::TooLarge},
      {"an unbalanced quote", whole.left(300) + "\"never closed", FinDecFileError::Damaged},
      {"196 items", Cut(whole, 196), FinDecFileError::EndInsideSegment},
      {"200 items", Cut(whole, 200), FinDecFileError::EndInsideSegment},
      {"220 items", Cut(whole, 220), FinDecFileError::EndInsideSegment},
      {"238 items", Cut(whole, 238), FinDecFileError::EndInsideSegment},
      // The check boxes end a declaration's heading: what no declaration
      // holds there makes the file none, whatever its length.
      {"a check of 2", withItem(19, "2"), FinDecFileError::NotARecord},
      {"a check as text", withItem(20, "\"1\""), FinDecFileError::NotARecord},
      {"a font size as a word", withItem(196, "big"), FinDecFileError::BadFontSize},
      {"a font size of 72", withItem(196, "72"), FinDecFileError::BadFontSize},
      {"a print size of 0", withItem(213, "0"), FinDecFileError::BadFontSize},
      {"no font name", withItem(197, "\"\""), FinDecFileError::BadFontName},
      // Amounts no amount can be, in amount boxes (26 d23, 29 a31p, 239
      // f32rCurrent) and a total (10 a1), as a text or bare.
      {"1e39 as a text", withItem(29, "\"1e39\""), FinDecFileError::BadAmount},
      {"$ 1e39", withItem(29, "\"$ 1e39\""), FinDecFileError::BadAmount},
      {"a bare 1e39", withItem(26, "1e39"), FinDecFileError::BadAmount},
      {"a total of -1e39", withItem(10, "\"-1e39\""), FinDecFileError::BadAmount},
      {"NaN as a text", withItem(29, "\"NaN\""), FinDecFileError::BadAmount},
      {"inf", withItem(29, "\"inf\""), FinDecFileError::BadAmount},
      {"-Infinity", withItem(239, "\"-Infinity\""), FinDecFileError::BadAmount},
      {"a bare NaN", withItem(29, "NaN"), FinDecFileError::BadAmount},
      {"1e400", withItem(29, "1e400"), FinDecFileError::BadAmount},
      {"600 digits", withItem(29, QByteArray(600, '9')), FinDecFileError::BadAmount},
      {"#NULL# as a text", withItem(10, "\"#NULL#\""), FinDecFileError::BadAmount},
      // Beyond the largest amount, 9,999,999 either way.
      {"3.4E+38", withItem(29, "\"$ 3.4E+38\""), FinDecFileError::BadAmount},
      {"a cent too much", withItem(35, "\"$ 9,999,999.01\""), FinDecFileError::BadAmount},
      // A box that Get Data or Estimate Taxes fills (29 a31p, 43 a32p, 239
      // f32rCurrent) holds what the program works out, within the largest
      // figure (210,000,000,000), as a total does.
      {"a figure Get Data cannot give", withItem(29, "\"$ 210,000,000,000.01\""), FinDecFileError::BadAmount},
      {"a tax Estimate Taxes cannot give", withItem(43, "\"-$ 210,000,000,000.01\""), FinDecFileError::BadAmount},
      {"a bare 1e12", withItem(26, "1e12"), FinDecFileError::BadAmount},
      // A total adds amounts and may pass the largest amount, not a float.
      {"a total beyond any figure", withItem(10, "\"-$ 3.5E+38\""), FinDecFileError::BadAmount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FinDecReadResult r = ReadFinDecFile(c.bytes);
    EXPECT_EQ(r.error, c.error) << r.item;
  }
  // 240 items are a whole record and one more.
  EXPECT_TRUE(ReadFinDecFile(withItem(239, "\"\",\"x\"")).ok());
  // The largest amounts open, and so do boxes holding nothing; a text box
  // takes any text.
  EXPECT_TRUE(ReadFinDecFile(withItem(35, "\"$ 9,999,999.00\"")).ok());
  // Get Data's wage line of 9,999,999 a month typed in wages and in exempt
  // wages; the current maintenance a maintenance award gave.
  EXPECT_TRUE(ReadFinDecFile(withItem(29, "\"$ 20,000,000\"")).ok());
  EXPECT_TRUE(ReadFinDecFile(withItem(239, "\"$ 210,000,000,000\"")).ok());
  EXPECT_TRUE(ReadFinDecFile(withItem(43, "\"$ 210,000,000,000\"")).ok());
  EXPECT_TRUE(ReadFinDecFile(withItem(10, "\"-$ 10,000,000\"")).ok());  // a total of several
  EXPECT_TRUE(ReadFinDecFile(withItem(10, "\"-$ 9,999,999\"")).ok());
  EXPECT_TRUE(ReadFinDecFile(withItem(29, "\"$\"")).ok());
  EXPECT_TRUE(ReadFinDecFile(withItem(29, "\" \"")).ok());
  EXPECT_TRUE(ReadFinDecFile(withItem(29, "\"\"")).ok());
  EXPECT_EQ(ReadFinDecFile(withItem(1, "\"#NULL#\"")).data.texts[0], "#NULL#");
  // Words in an amount box or a total open as saved, as they were typed.
  EXPECT_EQ(ReadFinDecFile(withItem(29, "\"abc\"")).data.texts[28], "abc");
  EXPECT_EQ(ReadFinDecFile(withItem(10, "\"$ twelve\"")).data.texts[9], "$ twelve");
  EXPECT_EQ(ReadFinDecFile(withItem(29, "\"$ 5'\"")).data.texts[28], "$ 5'");
}

// A UTF-8 byte-order mark is not part of the county, and the texts after it
// are UTF-8.
TEST(FinDecFileTest, AByteOrderMarkIsSkipped) {
  const QByteArray utf8 = "\xEF\xBB\xBF" + DecodeWindows1252(WriteFinDecFile(Sample())).toUtf8();
  const FinDecReadResult r = ReadFinDecFile(utf8);
  ASSERT_TRUE(r.ok()) << int(r.error) << " at " << r.item;
  EXPECT_EQ(r.data.texts[0], QStringLiteral("Caf\u00E9, County 1"));
  EXPECT_EQ(r.data.texts, Sample().texts);
  EXPECT_EQ(r.data.fontName, "Arial");
}

TEST(FinDecFileTest, WritingReplacesTheFileWholeAndReadingGoesThroughTheDisk) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Smith.FIN"));
  const QByteArray bytes = WriteFinDecFile(Sample());
  ASSERT_TRUE(WriteFileAt(path, bytes).ok());
  const FinDecReadResult r = ReadFinDecFileAt(path);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.data.texts, Sample().texts);
  EXPECT_EQ(ReadFinDecFileAt(dir.filePath(QStringLiteral("none.FIN"))).error, FinDecFileError::CannotOpen);
  // A folder cannot be written over; nothing is left behind.
  EXPECT_FALSE(WriteFileAt(dir.path(), bytes).ok());
}

}  // namespace
