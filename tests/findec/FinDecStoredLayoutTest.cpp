// The declaration file against its layout, written here by hand: a record
// with a different value in each of its 239 items opens with every value in
// its own box, and saving writes each value back at its own item. The table
// below is the file's layout as documented, item by item, kept apart from the
// program's own item table so that a slip in one shows against the other.
#include <QFile>
#include <string>
#include <vector>

#include "RecordLine.h"
#include "FinDecFixture.h"

namespace stored_findec_layout {

// A text box, an amount box, a total box, a check box, the font size, the
// font name, the print size, the declarant, a reserved item.
enum Kind { Tx, Am, Tot, Chk, FSz, FNm, PSz, Dcl, Res };

struct Item {
  const char* box;
  Kind kind;
};

// Items 1 to 239 in file order.
const Item kItems[] = {
    {"County", Tx}, {"Petit", Tx}, {"Respond", Tx}, {"No", Tx}, {nullptr, Res},   // 5
    {nullptr, Res}, {"Nameof", Tx}, {nullptr, Dcl}, {nullptr, Res}, {"a1", Tot},   // 10
    {"b1", Tot}, {"c1", Tot}, {"d1", Tot}, {"e1", Tot}, {"a21", Tx},   // 15
    {"a22", Tx}, {nullptr, Res}, {nullptr, Res}, {"X23a", Chk}, {"X23b", Chk},   // 20
    {nullptr, Res}, {nullptr, Res}, {nullptr, Res}, {"b23", Tx}, {"c23", Tx},   // 25
    {"d23", Am}, {"e23", Tx}, {"f23", Tx}, {"a31p", Am}, {"b31p", Am},   // 30
    {"c31p", Am}, {"d31p", Am}, {"e31p", Am}, {"f31p", Tot}, {"g31p", Am},   // 35
    {"a31r", Am}, {"b31r", Am}, {"c31r", Am}, {"d31r", Am}, {"e31r", Am},   // 40
    {"f31r", Tot}, {"g31r", Am}, {"a32p", Am}, {"b32p", Am}, {"c32p", Am},   // 45
    {"d32p", Am}, {"e32p", Am}, {"f32p", Am}, {"g32p", Am}, {"a32r", Am},   // 50
    {"b32r", Am}, {"c32r", Am}, {"d32r", Am}, {"e32r", Am}, {"f32r", Am},   // 55
    {"g32r", Am}, {"h32p", Tot}, {"h32r", Tot}, {"a33p", Tot}, {"a33r", Tot},   // 60
    {"a34p", Am}, {"b34p", Am}, {"c34p", Am}, {"d34p", Am}, {"e34p", Am},   // 65
    {"f34p", Tot}, {"a35p", Am}, {"a34r", Am}, {"b34r", Am}, {"c34r", Am},   // 70
    {"d34r", Am}, {"e34r", Am}, {"f34r", Tot}, {"a36", Tx}, {"b36", Tx},   // 75
    {"c36", Tx}, {"a41", Am}, {"a42", Am}, {"a43", Am}, {"a44", Am},   // 80
    {nullptr, Res}, {"a51", Am}, {"b51", Am}, {"c51", Am}, {"d51", Tot},   // 85
    {"a52", Am}, {nullptr, Res}, {"c52", Am}, {"d52", Am}, {"e52", Am},   // 90
    {"f52", Am}, {"g52", Tot}, {"a53", Am}, {"b53", Am}, {"c53", Am},   // 95
    {"d53", Am}, {"e53", Tot}, {"a54", Am}, {"b54", Am}, {"c54", Am},   // 100
    {"d54", Am}, {"e54", Tot}, {"a55", Am}, {"b55", Am}, {"c55", Am},   // 105
    {"d55", Am}, {"e55", Am}, {"f55", Tot}, {"a56", Am}, {"b56", Am},   // 110
    {"c56", Am}, {"d56", Tot}, {"a57", Am}, {"b57", Am}, {"c57", Am},   // 115
    {"d57", Am}, {"e57", Am}, {nullptr, Res}, {nullptr, Res}, {"h57", Tot},   // 120
    {"a58", Am}, {"b58", Am}, {"c58", Am}, {"d58", Tot}, {"a58o", Tx},   // 125
    {"b58o", Tx}, {"a59", Tot}, {"a510c", Tx}, {"b510c", Tx}, {"c510c", Tx},   // 130
    {"d510c", Tx}, {"a510d", Tx}, {"b510d", Tx}, {"c510d", Tx}, {"d510d", Tx},   // 135
    {"a510b", Am}, {"b510b", Am}, {"c510b", Am}, {"d510b", Am}, {"a510l", Tx},   // 140
    {"b510l", Tx}, {"c510l", Tx}, {"d510l", Tx}, {"a511c", Tx}, {"b511c", Tx},   // 145
    {"c511c", Tx}, {"d511c", Tx}, {"e511c", Tx}, {"f511c", Tx}, {"g511c", Tx},   // 150
    {"a511d", Tx}, {"b511d", Tx}, {"c511d", Tx}, {"d511d", Tx}, {"e511d", Tx},   // 155
    {"f511d", Tx}, {"g511d", Tx}, {"a511b", Am}, {"b511b", Am}, {"c511b", Am},   // 160
    {"d511b", Am}, {"e511b", Am}, {"f511b", Am}, {"g511b", Am}, {"a511l", Tx},   // 165
    {"b511l", Tx}, {"c511l", Tx}, {"d511l", Tx}, {"e511l", Tx}, {"f511l", Tx},   // 170
    {"g511l", Tx}, {"a511m", Am}, {"b511m", Am}, {"c511m", Am}, {"d511m", Am},   // 175
    {"e511m", Am}, {"f511m", Am}, {"g511m", Am}, {"h511", Tot}, {nullptr, Res},   // 180
    {"a61", Am}, {"a62", Tx}, {"a63", Am}, {"a64", Tx}, {"a65", Tx},   // 185
    {"a35r", Am}, {"b34o", Tx}, {"c34o", Tx}, {"d34o", Tx}, {"e34o", Tx},   // 190
    {nullptr, Res}, {nullptr, Res}, {"x53", Tx}, {"petit2", Tx}, {"Respond2", Tx},   // 195
    {nullptr, FSz}, {nullptr, FNm}, {nullptr, Res}, {nullptr, Res}, {nullptr, Res},   // 200
    {nullptr, Res}, {nullptr, Res}, {nullptr, Res}, {nullptr, Res}, {nullptr, Res},   // 205
    {"Other2", Tx}, {"Other3", Tx}, {"Other4", Tx}, {"Other5", Tx}, {"Other6", Tx},   // 210
    {nullptr, Res}, {"d31", Tx}, {nullptr, PSz}, {nullptr, Res}, {nullptr, Res},   // 215
    {"e132p", Am}, {"e132r", Am}, {"a45", Tot}, {"d36", Tx}, {"e36", Tx},   // 220
    {"a35a", Tx}, {"b35a", Tx}, {"b35p", Am}, {"b35r", Am}, {"c35p", Tot},   // 225
    {"c35r", Tot}, {"e51", Am}, {"g51", Am}, {"e58", Am}, {"c58o", Tx},   // 230
    {"b63", Tot}, {"f52o", Tx}, {"d53o", Tx}, {"Name1", Tx}, {"a66", Tx},   // 235
    {"d31pCurrent", Am}, {"d31rCurrent", Am}, {"f32pCurrent", Am}, {"f32rCurrent", Am}};
static_assert(std::size(kItems) == 239);

// The value each item holds in the file, as it stands between the commas.
QByteArray Stored(int item) {
  const Item& it = kItems[item - 1];
  const QByteArray n = QByteArray::number(item).rightJustified(3, '0');
  switch (it.kind) {
    case Tx: return "\"Entry " + n + ", as typed\"";
    case Am: return "\"$ 1," + n + "\"";
    case Tot: return "\"$ 2," + n + "\"";
    case Chk: return item == 19 ? "1" : "0";
    case FSz: return "9.75";
    case FNm: return "\"Courier New\"";
    case PSz: return "9";  // sizes run from 9 to 10 points
    case Dcl: return "\"Other Party\"";
    case Res: return "\"\"";
  }
  return {};
}

QString BoxText(int item) { return QString::fromLatin1(Stored(item).mid(1).chopped(1)); }

class FinDecStoredLayoutTest : public FinDecFixture {
 protected:
  QByteArray HandMadeRecord(bool reservedFilled) {
    QByteArray line;
    for (int i = 1; i <= 239; ++i) {
      if (i > 1) line += ',';
      // What an earlier edition left in a reserved item is of no account.
      line += kItems[i - 1].kind == Res && reservedFilled ? "\"spare " + QByteArray::number(i) + "\"" : Stored(i);
    }
    return line + "\r\n";
  }
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

TEST_F(FinDecStoredLayoutTest, EveryItemOpensInItsOwnBoxAndIsSavedAtItsOwnPlace) {
  const QString in = Path("hand.FIN");
  WriteFile(in, HandMadeRecord(true));
  ASSERT_TRUE(fd->OpenFinDec(in));
  EXPECT_TRUE(messages.empty());

  for (int i = 1; i <= 239; ++i) {
    const Item& it = kItems[i - 1];
    SCOPED_TRACE(i);
    if (it.kind == Tx || it.kind == Am || it.kind == Tot) {
      EXPECT_EQ(T(it.box), BoxText(i)) << it.box;
    }
  }
  EXPECT_EQ(W("X23a").Value(), 1);
  EXPECT_EQ(W("X23b").Value(), 0);
  EXPECT_DOUBLE_EQ(FDPrintFont.size, 9.75);
  EXPECT_EQ(FDPrintFont.name, "Courier New");
  EXPECT_DOUBLE_EQ(FDPrintFontSize, 9);
  // Item 8 says whose declaration it is.
  EXPECT_EQ(W("FDFather").Value(), 1);

  const QString out = Path("saved.FIN");
  ASSERT_TRUE(fd->SaveFinDec(out));
  const QByteArray saved = Bytes(out);
  EXPECT_TRUE(saved.endsWith("\r\n"));
  EXPECT_EQ(saved.count('\n'), 1);
  const std::vector<QByteArray> items = SplitRecordLine(saved);
  ASSERT_EQ(items.size(), 239u);
  for (int i = 1; i <= 239; ++i)
    EXPECT_EQ(items[size_t(i - 1)].toStdString(), Stored(i).toStdString())
        << "item " << i << " " << (kItems[i - 1].box ? kItems[i - 1].box : "");
  // With the reserved items left empty, that is the hand-made record itself.
  EXPECT_EQ(saved, HandMadeRecord(false));
}

// Item 8 keeps whose declaration a file is, whatever its name; a file of
// an earlier edition, which left the item empty or put something else
// there, leaves the declarant as it was (its name, "hand.FIN", tells none).
TEST_F(FinDecStoredLayoutTest, TheDeclarantIsReadFromItsOwnItem) {
  struct Row {
    const char* held;  // item 8
    const char* before;
    const char* after;  // the declarant option shown once it is open
  };
  const Row rows[] = {
      {"\"Claimant\"", "FDFather", "FDMother"}, {"\"Other Party\"", "FDMother", "FDFather"},
      {"\"\"", "FDFather", "FDFather"},         {"\"spare 8\"", "FDMother", "FDMother"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.held);
    std::vector<QByteArray> items = SplitRecordLine(HandMadeRecord(false));
    items[7] = r.held;
    QByteArray joined;
    for (size_t i = 0; i < items.size(); ++i) joined += (i ? "," : "") + items[i];
    WriteFile(Path("hand.FIN"), joined + "\r\n");
    W(r.before).SetValue(1);
    ASSERT_TRUE(fd->OpenFinDec(Path("hand.FIN")));
    EXPECT_EQ(W(r.after).Value(), 1);
    // Saved again, the file says the declarant on the screen.
    ASSERT_TRUE(fd->SaveFinDec(Path("again.FIN")));
    const std::vector<QByteArray> saved = SplitRecordLine(Bytes(Path("again.FIN")));
    ASSERT_EQ(saved.size(), 239u);
    EXPECT_EQ(saved[7], qstrcmp(r.after, "FDMother") == 0 ? "\"Claimant\"" : "\"Other Party\"");
  }
}

// The two check boxes the other way round, so that neither value can come
// from the other's item.
TEST_F(FinDecStoredLayoutTest, TheWorkingNowChecksKeepTheirOwnItems) {
  std::vector<QByteArray> items = SplitRecordLine(HandMadeRecord(false));
  items[18] = "0";
  items[19] = "1";
  QByteArray joined;
  for (size_t i = 0; i < items.size(); ++i) joined += (i ? "," : "") + items[i];
  WriteFile(Path("checks.FIN"), joined + "\r\n");
  ASSERT_TRUE(fd->OpenFinDec(Path("checks.FIN")));
  EXPECT_EQ(W("X23a").Value(), 0);
  EXPECT_EQ(W("X23b").Value(), 1);
  ASSERT_TRUE(fd->SaveFinDec(Path("checks2.FIN")));
  const std::vector<QByteArray> saved = SplitRecordLine(Bytes(Path("checks2.FIN")));
  ASSERT_EQ(saved.size(), 239u);
  EXPECT_EQ(saved[18], "0");
  EXPECT_EQ(saved[19], "1");
}

}  // namespace stored_findec_layout
