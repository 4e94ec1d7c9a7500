// Case files through the real windows: a whole case saved and opened again,
// records of every earlier edition, damaged files that must leave the case on
// the screen alone, and the file commands of the express window and the
// worksheet.
#include <cmath>
#include <csignal>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <set>
#include <string>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
#endif

#include "CaseFileFixture.h"
#include "NonRegularFiles.h"
#include "StoppedSave.h"
#include "WindowTest.h"
#include "calculators/Form16.h"
#include "case/CaseFileCodec.h"
#include "case/CaseFileRecord.h"
#include "case/CaseGlobals.h"
#include "case/ExpressGlobals.h"
#include "case/SwitchGlobals.h"
#include "case/Form1.h"
#include "findec/FinDecFile.h"
#include "findec/Form12.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "maintenance/Form3.h"
#include "mainwindow/MDIForm1.h"
#include "worksheet/Form5.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "platform/SafeFile.h"
#include "platform/SafeFileSeams.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/SaveFile.h"
#include "findec/FinDecGlobals.h"
#include "shell/Startup.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

using V = CaseFileValue;

const CaseField& Field(int position) { return CaseFileRecord::Field(position); }

// What an Open asks of a case no file keeps.
const QString kOpenQuestion = QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Open Another Case?");

// Amounts as the income and business windows show them once they have read
// their boxes.
QString Gross(double v) { return Format(ToSingle(v), QStringLiteral("$ ###,###.#0")); }
QString Deduct(double v) { return Format(ToSingle(v), QStringLiteral("$ ###,##0")); }

// The part of an income window's control name after "Claim" or "Payer".
QString Role(const CaseField& f) {
  const QString n = QLatin1String(f.control);
  if (n.startsWith(QLatin1String("Claim")) || n.startsWith(QLatin1String("Payer"))) return n.mid(5);
  return n;
}

bool IsGross(const QString& role) {
  static const std::set<QString> kGross = {"Earned", "EarnedExempt", "Self", "ST", "LT", "PT", "Pension",
                                           "Free", "PriorMaint", "SS"};
  return kGross.count(role) || (role.endsWith(QLatin1Char('1')) && kGross.count(role.chopped(1)));
}

// A whole case with a distinct value at every used position, written as the
// windows show it once they have read it: loading it and saving it again
// gives the same record back.
//
// A split case of three minors (claimant with the first and third child),
// claimant single with the standard deduction, two earned-income children, a
// second family and age 65; the other party head of household with an
// itemized deduction (which hides the ticked age-65 box).
std::vector<V> CaseFixture() {
  std::vector<V> r(static_cast<size_t>(CaseFileRecord::FieldCount));
  const std::map<int, QString> express = {
      {1, "Case One, Smith"}, {2, "4"}, {3, "3"}, {4, "41"}, {5, "12"}, {6, "9"},
      // Recounted from the children's split choices.
      {15, "2"}, {17, "1"},
      {25, "2"}, {26, "1"}, {28, "3"}, {29, "5"}, {30, "$ 830"}, {31, "$ 331"}, {32, "1"}, {33, "$ 333"},
      {34, "2"}, {35, "$1,235"}, {36, ".05"}, {37, "$ 337"}, {38, "$ 338"}, {39, "$ 339"}, {40, "4"}, {41, "41"},
      {42, "$ 342"}, {107, "3"}, {108, "7"}, {109, "11"}, {110, "15"}, {111, "17"},
      // The parenting-time average row (200 nights with the claimant) is
      // copied to the express window.
      {16, ".548"}, {325, "165.0"}, {326, "200.0"}, {327, ".452"},
      {358, "$ 1,358"}, {388, "As Amount"}, {389, "As Rate"}};
  const std::set<QString> options = {"SplitOption",    "CharOption2",           "ClaimSingle",
                                     "PayerHeadHouse", "ClaimEICTwo",           "ClaimStandardDeduction",
                                     "PayerEICNone",   "PayerItemizedDeduction"};
  const std::set<QString> checks = {"ClaimEICCheck", "ClaimSecFamCheck", "ClaimRealSDCheck", "ClaimantAge65",
                                    "OtherAge65"};
  double claimTotal = 0, claimTotal1 = 0, otherTotal = 0, otherTotal1 = 0;
  // Each party's gross a month as counted: each item's whole dollars a month
  // (a half goes up), the claimant's earned income only subject to FICA
  // left out.
  double claimCounted = 0, otherCounted = 0;

  for (const CaseField& f : CaseFileRecord::Fields()) {
    V& v = r[size_t(f.position - 1)];
    const int p = f.position;
    const QString name = QLatin1String(f.control);
    switch (f.kind) {
      case CaseFieldKind::Spare:
        v = V::Text(QString());
        break;
      case CaseFieldKind::Choice:  // each as a new copy has it: its group's first item, the reserve, ticked
        v = V::Text(name == QLatin1String("NeedLimit")        ? QStringLiteral("$ 1,329")
                    : name == QLatin1String("ApplyMaintToCS") ? QStringLiteral("1")
                                                              : QString::fromLatin1(f.control).section(QLatin1Char(' '), 0, 0));
        break;
      case CaseFieldKind::Empty:
        break;
      case CaseFieldKind::Number:
        v = V::Number(9);  // a 9-point worksheet font that prints at 9
        break;
      case CaseFieldKind::Option: {
        bool on = options.count(name) > 0;
        if (name == QLatin1String("ProposedOption")) on = f.index == 3;
        if (name == QLatin1String("ClaimChild")) on = f.index == 0 || f.index == 2;
        if (name == QLatin1String("OtherChild")) on = f.index == 1;
        v = V::Boolean(on);
        break;
      }
      case CaseFieldKind::Check: {
        int on = checks.count(name) > 0;
        if (name == QLatin1String("DeviationCheck")) on = f.index % 2 == 0;
        if (f.window == CaseFieldWindow::Form26 || f.window == CaseFieldWindow::Form27) on = p % 3 == 0;
        v = V::Number(on);
        break;
      }
      case CaseFieldKind::Text: {
        QString t;
        switch (f.window) {
          case CaseFieldWindow::Form1:
            if (express.count(p)) t = express.at(p);  // the gross incomes are set below
            break;
          case CaseFieldWindow::Form9:
            if (name == QLatin1String("Age")) t = QString::number(10 + f.index);
            else if (name == QLatin1String("OFText")) t = QStringLiteral("Other factors, line one\r\nline two");
            else t = f.index >= 0 ? QStringLiteral("%1 %2").arg(name).arg(f.index) : name;
            break;
          case CaseFieldWindow::Form12:
            t = QStringLiteral("Paid by J. \"Jack\" Jones");
            break;
          case CaseFieldWindow::Form13:
          case CaseFieldWindow::Form14: {
            const QString role = Role(f);
            const bool claim = f.window == CaseFieldWindow::Form13;
            if (role == QLatin1String("Total") || role == QLatin1String("Total1")) break;  // below
            if (IsGross(role)) {
              t = Gross(1000 + p);
              (claim ? (role.endsWith(QLatin1Char('1')) ? claimTotal1 : claimTotal)
                     : (role.endsWith(QLatin1Char('1')) ? otherTotal1 : otherTotal)) += 1000 + p;
              if (!role.endsWith(QLatin1Char('1')) && !(claim && role == QLatin1String("EarnedExempt")))
                (claim ? claimCounted : otherCounted) += std::floor((1000 + p) / 12.0 + 0.5);
            } else if (role == QLatin1String("NumOther") || role == QLatin1String("NumOtherNot")) {
              t = QString::number(p % 4);
            } else if (role == QLatin1String("OtherChildAge")) {
              t = QString::number(4 + p % 10);
            } else if (role == QLatin1String("ItemizedNoLimit")) {
              t = claim ? QStringLiteral("No") : QStringLiteral("Yes");
            } else if (name == QLatin1String("ClaimItemizedAmount")) {
              t = QStringLiteral("$");  // emptied by the standard deduction
            } else {
              t = Deduct(1000 + p);
            }
            break;
          }
          case CaseFieldWindow::Form16: {
            static const char* const kRows[7][4] = {
                {"150.0", "215.0", ".411", ".589"}, {"160.0", "205.0", ".438", ".562"},
                {"170.0", "195.0", ".466", ".534"}, {"180.0", "185.0", ".493", ".507"},
                {"190.0", "175.0", ".521", ".479"}, {"210.0", "155.0", ".575", ".425"},
                {"200.0", "165.0", ".548", ".452"}};
            t = QLatin1String(kRows[f.index][(p - 458) % 4]);
            break;
          }
          case CaseFieldWindow::Form26:
          case CaseFieldWindow::Form27:
            t = Gross(2000 + p);
            break;
          case CaseFieldWindow::ProgramState:
            if (p == 277) t = QStringLiteral("Verdana");
            else if (p == 506) t = QStringLiteral("Imputed");
            else if (p == 507) t = QStringLiteral("Not Imputed");
            else t = QStringLiteral("Imputation sentence %1, with a comma").arg(f.index);
            break;
          case CaseFieldWindow::None:
            break;
        }
        v = V::Text(t);
        break;
      }
    }
  }
  // What the income windows total and hand to the express window, the gross
  // a month as worksheet line 1g counts it: the claimant's income is imputed
  // (position 506), so its gross leaves out its earned income only subject
  // to FICA.
  r[292] = V::Text(Gross(claimTotal));
  r[293] = V::Text(Gross(otherTotal));
  r[381] = V::Text(Gross(claimTotal1));
  r[382] = V::Text(Gross(otherTotal1));
  r[23] = V::Text(Deduct(claimCounted));
  r[26] = V::Text(Deduct(otherCounted));
  return r;
}

// The first `count` values as a file of an edition whose record ends there.
QByteArray FileOf(const std::vector<V>& record, int count = CaseFileRecord::FieldCount) {
  return WriteCaseFileLine(std::span<const V>(record.data(), size_t(count))).value();
}

class CaseFileWindowTest : public CaseFileFixture {
 protected:
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }

  static QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The case now on the screen, as the writer saves it.
  QByteArray Saved() {
    const QString path = Path(QStringLiteral("snapshot.ZPK"));
    QFile::remove(path);
    EXPECT_TRUE(express->SaveData(path));
    return Read(path);
  }

  bool Open(const QByteArray& bytes) { return express->OpenData(Write(QStringLiteral("in.ZPK"), bytes)); }

  // Every position whose value differs, with both values.
  static std::string Differences(const QByteArray& got, const QByteArray& want) {
    const CaseFileReadResult a = ReadCaseFile(got), b = ReadCaseFile(want);
    if (!a.ok() || !b.ok()) return "unreadable record";
    std::string out;
    for (int p = 1; p <= CaseFileRecord::FieldCount; ++p) {
      const V& x = a.values[size_t(p - 1)];
      const V& y = b.values[size_t(p - 1)];
      if (x.toText() != y.toText() || x.type() != y.type())
        out += "\n  " + std::to_string(p) + " " + Field(p).control + ": got '" + x.toText().toStdString() +
               "', want '" + y.toText().toStdString() + "'";
    }
    return out;
  }

  Control& Ctl(Form& f, const char* name, int index = -1) { return f.C(QLatin1String(name), index); }
};

// --- The windows and the record --------------------------------------------------

TEST_F(CaseFileWindowTest, EveryPositionNamesAControlOfItsKindOnItsWindow) {
  Forms::Get<Form9>();
  std::map<CaseFieldWindow, Form*> windows = {
      {CaseFieldWindow::Form1, express},
      {CaseFieldWindow::Form9, &Forms::Get<Form9>()},
      {CaseFieldWindow::Form12, &Forms::Get<Form12>()},
      {CaseFieldWindow::Form13, &Forms::Get<Form13>()},
      {CaseFieldWindow::Form14, &Forms::Get<Form14>()},
      {CaseFieldWindow::Form16, &Forms::Get<Form16>()},
      {CaseFieldWindow::Form26, &Forms::Get<Form26>()},
      {CaseFieldWindow::Form27, &Forms::Get<Form27>()}};
  for (const CaseField& f : CaseFileRecord::Fields()) {
    const auto w = windows.find(f.window);
    if (w == windows.end()) continue;  // globals and spares
    if (f.kind == CaseFieldKind::Choice) {
      // A group of two or three option buttons or menu items of the window,
      // or one control of its own: the worksheet's reserve box, a check box.
      const QStringList items = QString::fromLatin1(f.control).split(QLatin1Char(' '));
      if (items.size() == 1) {
        const Control* c = w->second->Find(items[0]);
        ASSERT_NE(c, nullptr) << f.position;
        EXPECT_TRUE(f.window == CaseFieldWindow::Form9 ? c->kind() == CtlKind::TextBox && items[0] == "NeedLimit"
                                                       : c->kind() == CtlKind::Check)
            << f.position;
        continue;
      }
      EXPECT_GE(items.size(), 2) << f.position;
      for (const QString& item : items) {
        const Control* c = w->second->Find(item);
        ASSERT_NE(c, nullptr) << f.position << " " << item.toStdString();
        EXPECT_TRUE(c->kind() == CtlKind::Option || c->kind() == CtlKind::Menu) << f.position;
      }
      continue;
    }
    const Control* c = w->second->Find(QLatin1String(f.control), f.index);
    ASSERT_NE(c, nullptr) << f.position << " " << f.control << "(" << int(f.index) << ")";
    switch (f.kind) {
      case CaseFieldKind::Text:
        EXPECT_TRUE(c->kind() == CtlKind::TextBox || c->kind() == CtlKind::Combo) << f.position;
        break;
      case CaseFieldKind::Option:
        EXPECT_EQ(c->kind(), CtlKind::Option) << f.position;
        break;
      case CaseFieldKind::Check:
        EXPECT_EQ(c->kind(), CtlKind::Check) << f.position;
        break;
      default:
        ADD_FAILURE() << f.position;
    }
  }
}

TEST_F(CaseFileWindowTest, AWholeCaseComesBackFieldByField) {
  const QByteArray fixture = FileOf(CaseFixture());
  ASSERT_TRUE(Open(fixture));
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();

  // Spot checks of the loaded windows, one or two per window and kind.
  Form9& ws = Forms::Get<Form9>();
  Form13& claim = Forms::Get<Form13>();
  Form14& other = Forms::Get<Form14>();
  EXPECT_EQ(Ctl(*express, "ClaimantName").Text(), "Case One, Smith");
  EXPECT_EQ(Ctl(*express, "SplitOption").Value(), 1);
  EXPECT_EQ(Ctl(*express, "CharOption2").Value(), 1);
  EXPECT_EQ(Ctl(*express, "ClaimStateTaxCombo").Text(), "As Amount");
  EXPECT_EQ(Ctl(*express, "ClaimStateTax").Text(), "$1,235");
  EXPECT_TRUE(Ctl(*express, "ChildFrame", 2).Visible());
  EXPECT_FALSE(Ctl(*express, "ChildFrame", 3).Visible());
  EXPECT_EQ(Ctl(ws, "a14m").Text(), "a14m");
  EXPECT_EQ(Ctl(ws, "OFText").Text(), "Other factors, line one\nline two");
  EXPECT_EQ(Ctl(ws, "ProposedOption", 3).Value(), 1);
  EXPECT_EQ(Ctl(ws, "DeviationCheck", 8).Value(), 1);
  EXPECT_EQ(Ctl(claim, "ClaimEICTwo").Value(), 1);
  EXPECT_TRUE(Ctl(claim, "ClaimEICTwo").Visible());
  EXPECT_FALSE(Ctl(other, "PayerEICNone").Visible());
  EXPECT_EQ(Ctl(other, "OtherAge65").Value(), 1);
  EXPECT_FALSE(Ctl(other, "OtherAge65").Visible());
  EXPECT_EQ(Ctl(Forms::Get<Form16>(), "ClaimDays", 5).Text(), "210.0");
  EXPECT_EQ(Ctl(Forms::Get<Form26>(), "REIT", 1).Text(), Gross(2000 + 538));
  EXPECT_EQ(PartyIncome.ClaimImputed, "Imputed");
  EXPECT_EQ(PartyIncome.ImputeNotes[3], "Imputation sentence 4, with a comma");
  EXPECT_EQ(WSPrintFont.name, "Verdana");
  EXPECT_EQ(WSPrintFont.size, 9);
  EXPECT_EQ(WSPrintFontSize, 9);
  EXPECT_EQ(ClaimNightsByChild[6], 200);

  const QByteArray saved = Saved();
  EXPECT_EQ(saved, fixture) << Differences(saved, fixture);

  // A second round trip gives the very same bytes.
  ASSERT_TRUE(Open(saved));
  EXPECT_EQ(Saved(), saved);
}

TEST_F(CaseFileWindowTest, ASecondRoundTripOfARawRecordGivesTheSameBytes) {
  // Amounts as typed, numbers where texts belong, a double quote: the first
  // save shows them the windows' way, after which nothing changes any more.
  std::vector<V> r = CaseFixture();
  r[282] = V::Number(52000);                                // wages, unquoted
  r[298] = V::Text(QStringLiteral("1234.5"));               // a deduction as typed
  r[511] = V::Text(QStringLiteral("4,321"));                // a business amount with a separator
  r[42] = V::Text(QStringLiteral("Mother's \"name\""));     // unlikely but possible
  r[218] = V::Text(QStringLiteral("Quoted \"factor\"\r\nsecond line"));
  ASSERT_TRUE(Open(FileOf(r)));
  const QByteArray first = Saved();
  EXPECT_FALSE(first.contains("\"factor\""));
  ASSERT_TRUE(Open(first));
  const QByteArray second = Saved();
  EXPECT_EQ(second, first) << Differences(second, first);
  const CaseFileReadResult read = ReadCaseFile(second);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.values[282].toText(), Gross(52000));
  // Line breaks are written as earlier editions wrote them; the box holds bare line feeds.
  EXPECT_EQ(read.values[218].toText(), "Quoted 'factor'\r\nsecond line");
  EXPECT_EQ(Ctl(Forms::Get<Form9>(), "OFText").Text(), "Quoted 'factor'\nsecond line");
}

// --- Earlier editions ----------------------------------------------------------------

// A record that ends after a block opens exactly as the whole record with
// every later position empty would.
TEST_F(CaseFileWindowTest, RecordsOfEveryEarlierLengthOpenAsIfTheirMissingBlocksWereEmpty) {
  const std::vector<V> fixture = CaseFixture();
  for (int count : CaseFileRecord::ValidLengths) {
    SCOPED_TRACE(count);
    // The same case with the positions after `count` empty, as a whole record.
    std::vector<V> padded = fixture;
    for (int p = count + 1; p <= CaseFileRecord::FieldCount; ++p) {
      const CaseFieldKind k = Field(p).kind;
      padded[size_t(p - 1)] = k == CaseFieldKind::Spare ? V::Text(QString()) : V();
    }
    padded[393] = V::Number(9);  // a 9-point screen font prints at 9 when the record has no print size
    if (CaseFileRecord::IsOldLayout(count)) {
      // The oldest layout gives the income windows twelve times the monthly gross incomes.
      padded[282] = V::Text(QString::number(12 * AmountValue(fixture[23].toText()).value()));
      padded[283] = V::Text(QString::number(12 * AmountValue(fixture[26].toText()).value()));
    }
    ASSERT_TRUE(Open(FileOf(padded)));
    const QByteArray want = Saved();

    ASSERT_TRUE(Open(FileOf(fixture, count)));
    EXPECT_TRUE(messages.empty());
    const QByteArray got = Saved();
    EXPECT_EQ(got, want) << Differences(got, want);
  }
}

TEST_F(CaseFileWindowTest, MissingBlocksLeaveTheirEmptyForms) {
  // A previous case with everything filled, then a record of 511 values.
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  std::vector<V> r = CaseFixture();
  r[387] = V::Text(QString());  // no state tax mode: a rate
  ASSERT_TRUE(Open(FileOf(r, 511)));
  Form26& claimBusiness = Forms::Get<Form26>();
  Form27& otherBusiness = Forms::Get<Form27>();
  for (const CaseField& f : CaseFileRecord::Fields()) {
    if (f.position <= 511 || (f.window != CaseFieldWindow::Form26 && f.window != CaseFieldWindow::Form27)) continue;
    const Control& c = Ctl(f.window == CaseFieldWindow::Form26 ? static_cast<Form&>(claimBusiness) : otherBusiness,
                           f.control, f.index);
    if (f.kind == CaseFieldKind::Text) EXPECT_EQ(c.Text(), "") << f.position;
    else EXPECT_EQ(c.Value(), 0) << f.position;
  }
  EXPECT_EQ(Ctl(Forms::Get<Form13>(), "ClaimantAge65").Value(), 0);
  EXPECT_EQ(Ctl(Forms::Get<Form14>(), "OtherAge65").Value(), 0);
  EXPECT_EQ(Ctl(Forms::Get<Form13>(), "ClaimPriorMaintPaid2").Text(), "$");  // empty, shown as an amount box
  EXPECT_EQ(Ctl(*express, "ClaimStateTaxCombo").Text(), "As Rate");
  EXPECT_EQ(Ctl(*express, "PayerStateTaxCombo").Text(), "As Rate");
  EXPECT_EQ(PartyIncome.ClaimImputed, "Imputed");

  // A record of 391 values has no imputation state, parenting time or print size.
  ASSERT_TRUE(Open(FileOf(CaseFixture(), 391)));
  EXPECT_EQ(PartyIncome.ClaimImputed, "");
  EXPECT_EQ(PartyIncome.ImputeNotes[0], "");
  EXPECT_EQ(Ctl(Forms::Get<Form16>(), "ClaimDays", 0).Text(), "");
  EXPECT_EQ(Ctl(*express, "ClaimChild", 0).Value(), 0);
}

TEST_F(CaseFileWindowTest, TheOldestLayoutTakesTheMonthlyIncomesTimesTwelveAsWages) {
  std::vector<V> r = CaseFixture();
  r[23] = V::Text(QStringLiteral("$3,500"));
  r[26] = V::Text(QString());
  for (int count : {278, 280, 282}) {
    ASSERT_TRUE(Open(FileOf(r, count)));
    EXPECT_EQ(Ctl(Forms::Get<Form13>(), "ClaimEarned").Text(), Gross(42000));
    EXPECT_EQ(Ctl(Forms::Get<Form14>(), "PayerEarned").Text(), Gross(0));  // an empty income is 0
    EXPECT_EQ(Ctl(*express, "ClaimGrossInc").Text(), "$ 3,500");
  }
  // From block 4 on the wages are the record's own.
  ASSERT_TRUE(Open(FileOf(r, 333)));
  EXPECT_EQ(Ctl(Forms::Get<Form13>(), "ClaimEarned").Text(), Gross(1283));
}

TEST_F(CaseFileWindowTest, RecordsWithoutAPrintSizeTakeItFromTheScreenFont) {
  struct Case {
    double screenSize;
    int count;
    double stored;
    double printSize;
  };
  for (const Case& c : {Case{9, 391, 0, 9}, Case{9.35, 278, 0, 9}, Case{9.4, 391, 0, 10}, Case{9.75, 391, 0, 10},
                        Case{10, 391, 0, 10}, Case{8.25, 394, 10, 10}, Case{9.75, 601, 9, 9},
                        Case{10, 601, 9.75, 9.75}}) {
    std::vector<V> r = CaseFixture();
    r[277] = V::Number(c.screenSize);
    r[393] = V::Number(c.stored);
    ASSERT_TRUE(Open(FileOf(r, c.count))) << c.count;
    EXPECT_EQ(WSPrintFont.size, c.screenSize);
    EXPECT_EQ(WSPrintFontSize, c.printSize) << c.screenSize << " " << c.count;
  }
}

// --- Reactions held back while a case goes in ---------------------------------------

TEST_F(CaseFileWindowTest, StoredValuesAreNotRefusedAgainstThePreviousCase) {
  // On the screen: a split case of three minors.
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  // The record: one minor child with the claimant, a parenting-time share
  // out of range, more minors than children in a second record.
  std::vector<V> r = CaseFixture();
  r[2] = V::Text(QStringLiteral("1"));
  r[7] = V::Boolean(true);   // custodial
  r[10] = V::Boolean(false);  // not split
  for (int p : {486, 488, 493}) r[size_t(p - 1)] = V::Boolean(false);
  r[14] = V::Text(QString());
  r[16] = V::Text(QString());
  r[467] = V::Text(QStringLiteral("1.5"));
  ASSERT_TRUE(Open(FileOf(r)));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Ctl(*express, "MinChild").Text(), "1");
  EXPECT_EQ(Ctl(*express, "CustodialOption").Value(), 1);
  EXPECT_EQ(Ctl(*express, "SplitOption").Value(), 0);
  EXPECT_EQ(Ctl(Forms::Get<Form16>(), "PercentOfTimeValue", 2).Text(), "1.5");
  EXPECT_FALSE(Ctl(*express, "ShareSplitFrame").Enabled());

  r[1] = V::Text(QStringLiteral("1"));
  r[2] = V::Text(QStringLiteral("3"));
  ASSERT_TRUE(Open(FileOf(r)));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Ctl(*express, "MinChild").Text(), "3");

  // A split case whose minor count was emptied afterwards.
  r = CaseFixture();
  r[2] = V::Text(QString());
  ASSERT_TRUE(Open(FileOf(r)));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Ctl(*express, "SplitOption").Value(), 1);
  EXPECT_EQ(Ctl(*express, "MinChild").Text(), "");
}

TEST_F(CaseFileWindowTest, TheExpressLayoutFollowsTheLoadedCase) {
  // No minors: the custody choice is locked and the child boxes hidden.
  std::vector<V> r = CaseFixture();
  r[1] = V::Text(QStringLiteral("0"));
  r[2] = V::Text(QString());
  for (int p = 7; p <= 11; ++p) r[size_t(p - 1)] = V::Boolean(p == 7);
  for (int p = 30; p <= 42; ++p) r[size_t(p - 1)] = V::Text(QString());
  ASSERT_TRUE(Open(FileOf(r)));
  EXPECT_EQ(Ctl(*express, "NoMinorOption").Value(), 1);
  EXPECT_FALSE(Ctl(*express, "CustodialOption").Enabled());
  EXPECT_FALSE(Ctl(*express, "MinChild").Enabled());
  EXPECT_FALSE(Ctl(*express, "ClaimDayCare").Visible());
  EXPECT_FALSE(Ctl(*express, "CharOption2").Visible());  // no caregiver question without children

  // A shared case: the shared panel shows, the caregiver choice keeps its value.
  r = CaseFixture();
  r[10] = V::Boolean(false);
  r[9] = V::Boolean(true);
  ASSERT_TRUE(Open(FileOf(r)));
  EXPECT_TRUE(Ctl(*express, "SharedCalc").Visible());
  EXPECT_FALSE(Ctl(*express, "Frame10").Visible());
  EXPECT_EQ(Ctl(*express, "CharOption2").Value(), 1);
  EXPECT_TRUE(Ctl(*express, "Child", 0).Enabled());
}

// --- Damaged files ---------------------------------------------------------------

// Fault mended: the worksheet's first age was "The "Children and Ages" Box 1
// (Age) Of The Worksheet" when left, "The "Age" Box Of Child #1 Of The
// Worksheet" at Calculate and "Child 1's Age On The Worksheet" when a file
// was refused. An age box has one name on every road: left holding a slip,
// read by a computation, refused in a file.
TEST_F(CaseFileWindowTest, AnAgeBoxHasOneNameOnEveryRoad) {
  Form9& ws = Forms::Get<Form9>();
  Form13& claim = Forms::Get<Form13>();
  struct Row {
    Form* window;
    const char* box;
    int index;
    int position;  // in the case file
    const char* name;
  };
  const Row rows[] = {
      {&ws, "Age", 0, 50, "The \"Children and Ages\" Box 1 (Age) Of The Worksheet"},
      {express, "Child", 0, 107, "The \"Ages of Remaining Minor Children\" Box 1 Of The Express Screen"},
      {&claim, "ClaimOtherChildAge", 1, 341, "The \"Ages of Children from Claimant's Additional Relationships (list In-Household Children first)\" "
            "Box 2 Of The Claimant's Income"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box);
    Control& c = r.window->C(QLatin1String(r.box), r.index);
    const QString name = QString::fromLatin1(r.name);
    EXPECT_EQ(BoxCalled(c, WindowCalled(*r.window)).toStdString(), r.name);

    // Refused in a file.
    std::vector<V> record = CaseFixture();
    record[size_t(r.position - 1)] = V::Text(QStringLiteral("nan"));
    messages.clear();
    EXPECT_FALSE(Open(FileOf(record)));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral(": ") + name + QStringLiteral(" Holds \"nan\"")))
        << messages[0].text.toStdString();

    // Left holding a slip, and read by the computation that counts it.
    if (r.window == &claim) {
      claim.C(QStringLiteral("ClaimSecFamCheck")).SetValue(1);
      c.SetVisible(true);
    }
    c.SetText(QStringLiteral("1o"));
    messages.clear();
    EXPECT_TRUE(RefuseNumberBox(c));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(name + QStringLiteral(" Holds \"1o\""))) << messages[0].text.toStdString();
    messages.clear();
    if (r.window == &ws) Forms::Get<MDIForm1>().CalculateWS();
    else express->CheckDataEntry1();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(name + QStringLiteral(" Holds \"1o\""))) << messages[0].text.toStdString();
    c.SetText(QString());
  }
}

TEST_F(CaseFileWindowTest, DamagedFilesAreRefusedAndTheCaseOnTheScreenStays) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  Forms::Get<Form13>().Monthly_Click();
  const QByteArray before = Saved();
  const QString fontBefore = WSPrintFont.name;

  const std::vector<V> fixture = CaseFixture();
  auto withValue = [&](int position, const QByteArray& raw) {
    QByteArray bytes = FileOf(fixture);
    // Replace the written form of one position by raw bytes.
    QList<QByteArray> parts;
    CaseFileInput in(bytes);
    qsizetype start = 0;
    for (int p = 1; p <= CaseFileRecord::FieldCount; ++p) {
      V v;
      EXPECT_EQ(in.read(v), CaseFileError::None);
      const qsizetype end = in.offset();
      QByteArray part = bytes.mid(start, end - start);
      if (p == position) part = raw + (p == CaseFileRecord::FieldCount ? "\r\n" : ",");
      parts << part;
      start = end;
    }
    return parts.join();
  };
  QByteArray hugeLine(3 * 1024 * 1024, 'x');
  QByteArray binary;
  for (int i = 0; i < 4096; ++i) binary += char((i * 37) & 0xFF);
  QByteArray withNul = FileOf(fixture);
  withNul[100] = '\0';
  const std::vector<V> old = fixture;
  // A letter of 700 lines: "Line 1 of a long letter" and so on.
  const auto letter = [](const char* afterNumber, const char* lineEnd) {
    QByteArray text;
    for (int i = 1; i <= 700; ++i)
      text += "Line " + QByteArray::number(i) + afterNumber + " a long letter" + lineEnd;
    return text;
  };

  // Each refusal says what is wrong, in the program's words: which box and
  // what it holds, that the file ends early, or that it is no case file.
  const QString wages = QStringLiteral(
      "The \"Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)\" Box "
      "(Claimant) Of The Claimant's Income");
  const QString beyond = QStringLiteral("Which Is Beyond Any Amount The Program Can Carry");
  struct Bad {
    const char* what;
    QByteArray bytes;
    QString reason;
  };
  const std::vector<Bad> bad = {
      {"empty", QByteArray(), "It Is Empty"},
      {"blank lines", QByteArray(" \r\n\r\n"), "It Is Empty"},
      {"binary", binary, "It Is Not A Case File: It Holds Characters That No Case File Holds"},
      {"a file of zeros", QByteArray(4096, '\0'), "It Is Not A Case File: It Holds Characters That No Case File Holds"},
      {"one huge line", hugeLine, "It Is Not A Case File: It Holds Only 1 Value, Where A Case File Holds 601"},
      {"a few words", QByteArray("Dear Ann, see you Monday.\r\n"),
       "It Is Not A Case File: It Holds Only 2 Values, Where A Case File Holds 601"},
      {"embedded NUL", withNul, "It Is Not A Case File: It Holds Characters That No Case File Holds"},
      {"unbalanced quote", [&] {
         // A text that never ends where box "a20f3" (position 272) begins.
         const QByteArray whole = FileOf(fixture);
         CaseFileInput in(whole);
         V v;
         for (int p = 1; p < 272; ++p) EXPECT_EQ(in.read(v), CaseFileError::None);
         return whole.left(in.offset()) + "\"no end";
       }(),
       "It Ends Early: It Stops Inside The Text Of The \"Paid\" Box 3 (Column 1) Of The Worksheet"},
      {"600 values", FileOf(fixture).chopped(4),
       "It Ends Early: It Stops After 600 Of The 601 Values Of A Case File, So Part Of The Case Is Missing"},
      // Fewer than the express window's first fourteen values are no case.
      {"13 values", FileOf(fixture, 13),
       "It Is Not A Case File: It Holds Only 13 Values, Where A Case File Holds 601"},
      {"14 values", FileOf(fixture, 14),
       "It Ends Early: It Stops After 14 Of The 601 Values Of A Case File, So Part Of The Case Is Missing"},
      {"300 values", FileOf(fixture, 300),
       "It Ends Early: It Stops After 300 Of The 601 Values Of A Case File, So Part Of The Case Is Missing"},
      // Cut short inside a text of several lines: still one record's line.
      {"300 values with lines in a text", [&] {
         std::vector<V> r = fixture;
         r[218] = V::Text(QStringLiteral("first factor\r\nsecond factor"));
         return FileOf(r, 300);
       }(),
       "It Ends Early: It Stops After 300 Of The 601 Values Of A Case File, So Part Of The Case Is Missing"},
      // Lines of words are no case cut short, nor a line of values of
      // other kinds where the express window's choices stand.
      {"lines of words", QByteArray("Hello, this is not a case file\r\n").repeated(20),
       "It Is Not A Case File: It Holds 40 Values On 20 Lines, Where A Case File Holds Its 601 Values On One Line"},
      {"the record's values on two lines", FileOf(fixture, 100) + FileOf(std::vector<V>(fixture.begin() + 100, fixture.end()), 200),
       "It Is Not A Case File: It Holds 300 Values On 2 Lines, Where A Case File Holds Its 601 Values On One Line"},
      {"a line of words", QByteArray("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t\r\n"),
       "It Is Not A Case File: Its Value 7 Is \"g\", Where A Case File Holds A Choice"},
      {"words cut inside a text", QByteArray("a,b,c,d,e,f,g,h,i,j,k,l,m,n,\"o"),
       "It Is Not A Case File: Its Value 7 Is \"g\", Where A Case File Holds A Choice"},
      {"text after a quote", withValue(5, "\"12\"x"),
       "The \"Years of Marriage\" Box Of The Express Screen Holds \"\"12\"x\", Which Has More After The End Of "
       "Its Text"},
      {"1e400 as font size", withValue(278, "1e400"),
       "The Worksheet's Font Size Holds \"1e400\", Which Is Not A Number"},
      // The sizes no edition writes: a font of 6 to 10 points, a print
      // size of 9 or 10 (a tear joined "8.25" into "825").
      {"font size 0", withValue(278, "0"),
       "The Worksheet's Font Size Holds \"0\", Which Is No Font Size Of The Worksheet (6 To 10 Points)"},
      {"font size below 6", withValue(278, "5.99"),
       "The Worksheet's Font Size Holds \"5.99\", Which Is No Font Size Of The Worksheet (6 To 10 Points)"},
      {"font size torn from 8.25", withValue(278, "825"),
       "The Worksheet's Font Size Holds \"825\", Which Is No Font Size Of The Worksheet (6 To 10 Points)"},
      {"font size past 10", withValue(278, "10.01"),
       "The Worksheet's Font Size Holds \"10.01\", Which Is No Font Size Of The Worksheet (6 To 10 Points)"},
      {"negative print size", withValue(394, "-10"),
       "The Worksheet's Print Size Holds \"-10\", Which Is No Print Size Of The Worksheet (9 To 10 Points)"},
      {"print size below 9", withValue(394, "8.99"),
       "The Worksheet's Print Size Holds \"8.99\", Which Is No Print Size Of The Worksheet (9 To 10 Points)"},
      {"print size past 10", withValue(394, "11"),
       "The Worksheet's Print Size Holds \"11\", Which Is No Print Size Of The Worksheet (9 To 10 Points)"},
      {"print size beyond any font", withValue(394, "40000"),
       "The Worksheet's Print Size Holds \"40000\", Which Is No Print Size Of The Worksheet (9 To 10 Points)"},
      {"check box 3", withValue(307, "3"),
       "The \"Check If You Want Program To Calculate, If Applicable, An Earned Income Credit (EIC)\" Check Box Of "
       "The Claimant's Income Holds \"3\", Which Is Not A Check Mark"},
      // A choice names one of its group's items, or none (an earlier
      // edition's spare).
      {"a column no worksheet has", withValue(264, "\"Column 3\""),
       "The Express Screen's Choice \"On Worksheet, Claimant is:\" Holds \"Column 3\", Which Is None Of Its Choices"},
      {"a table by another name", withValue(267, "\"2009\""),
       "The Express Screen's Choice \"Economic TableTo Use\" Holds \"2009\", Which Is None Of Its Choices"},
      {"a shared method of another group", withValue(269, "\"Arvey\""),
       "The Express Screen's Choice \"Shared Calculation Default\" Holds \"Arvey\", Which Is None Of Its Choices"},
      {"a tax treatment by its caption", withValue(229, "\"Maint Taxable to Payee\""),
       "The Express Screen's Choice \"Maint Taxable to Payer / Payee\" Holds \"Maint Taxable to Payee\", Which Is "
       "None Of Its Choices"},
      {"a check box's choice as a word", withValue(271, "\"yes\""),
       "The Express Screen's Choice \"Apply This Maint To The Child Support Calc\" Holds \"yes\", Which Is None Of "
       "Its Choices"},
      {"a check box's choice bare", withValue(271, "1"),
       "The Express Screen's Choice \"Apply This Maint To The Child Support Calc\" Holds \"1\", Which Is None Of "
       "Its Choices"},
      {"a reserve of words", withValue(230, "\"none\""), "The Self-Support Reserve Holds \"none\", Which Is No Amount"},
      {"a reserve beyond any amount", withValue(230, "\"$ 99,999,999,999\""),
       "The Self-Support Reserve Holds \"$ 99,999,999,999\", Which Is No Amount"},
      {"check box as a word", withValue(600, "\"yes\""),
       "The \"Check Here if Claimant is Age 65 or Older (adds $1650 to Standard Deduction for HH or Single or $1300 "
       "for MFS, MFJ)\" Check Box Of The Claimant's Income Holds \"yes\", Which Is Not A Check Mark"},
      // What the file is comes before any box: a text or a line of values
      // of any length is no case whose box holds a bad value.
      {"option as word", withValue(7, "yes"),
       "It Is Not A Case File: Its Value 7 Is \"yes\", Where A Case File Holds A Choice"},
      // A choice is a truth value in any of its forms, a number among them
      // (-1, 1 or 0); another number there makes a line of figures.
      {"option as the number 2", withValue(9, "2"),
       "It Is Not A Case File: Its Value 9 Is \"2\", Where A Case File Holds A Choice"},
      {"option as the text \"2\"", withValue(12, "\"2\""),
       "It Is Not A Case File: Its Value 12 Is \"2\", Where A Case File Holds A Choice"},
      // Told by all it holds: each line of the letter holds one value, or
      // two where a comma parts it.
      {"a letter of 700 lines", letter(" of", "\r\n"),
       "It Is Not A Case File: It Holds 700 Values On 700 Lines, Where A Case File Holds Its 601 Values On One Line"},
      {"a letter of 700 lines ended by line feeds alone", letter(" of", "\n"),
       "It Is Not A Case File: It Holds 700 Values On 700 Lines, Where A Case File Holds Its 601 Values On One Line"},
      {"a letter of 700 lines, two values a line", letter(", of", "\r\n"),
       "It Is Not A Case File: It Holds 1400 Values On 700 Lines, Where A Case File Holds Its 601 Values On One Line"},
      // A quote never closed makes the rest of the file one value.
      {"a letter of 700 lines and a quoted line never closed", letter(" of", "\r\n") + "\"P.S. see you\r\nMonday",
       "It Is Not A Case File: It Holds 701 Values On 701 Lines, Where A Case File Holds Its 601 Values On One Line"},
      // 61,440 bytes as base64 are 81,920 letters: 1,078 lines of 76 (the
      // last of 68), one value each.
      {"a long base64 file", [&] {
         const QByteArray text = binary.repeated(15).toBase64();
         QByteArray lines;
         for (qsizetype at = 0; at < text.size(); at += 76) lines += text.mid(at, 76) + "\r\n";
         return lines;
       }(),
       "It Is Not A Case File: It Holds 1078 Values On 1078 Lines, Where A Case File Holds Its 601 Values On One "
       "Line"},
      {"a line of 700 numbers", [] {
         QByteArrayList numbers;
         for (int i = 1; i <= 700; ++i) numbers << QByteArray::number(i);
         return numbers.join(',') + "\r\n";
       }(),
       "It Is Not A Case File: Its Value 7 Is \"7\", Where A Case File Holds A Choice"},
      {"a line of 20 numbers", QByteArray("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\n"),
       "It Is Not A Case File: Its Value 7 Is \"7\", Where A Case File Holds A Choice"},
      // A bare truth value is no age, as a bare #NULL# is none.
      {"a claimant's age of #TRUE#", withValue(4, "#TRUE#"),
       "The \"Age of Claimant\" Box Of The Express Screen Holds \"#TRUE#\", Which No Box Can Hold"},
      {"a child's age of #TRUE#", withValue(107, "#TRUE#"),
       "The \"Ages of Remaining Minor Children\" Box 1 Of The Express Screen Holds \"#TRUE#\", Which No Box Can Hold"},
      {"a worksheet age of #FALSE#", withValue(50, "#FALSE#"),
       "The \"Children and Ages\" Box 1 (Age) Of The Worksheet Holds \"#FALSE#\", Which No Box Can Hold"},
      {"a second family's age of #TRUE#", withValue(341, "#TRUE#"),
       "The \"Ages of Children from Claimant's Additional Relationships (list In-Household Children first)\" Box 2 Of "
       "The Claimant's Income Holds \"#TRUE#\", Which No Box Can Hold"},
      {"a worksheet age of #ERROR 2042#", withValue(52, "#ERROR 2042#"),
       "The \"Children and Ages\" Box 3 (Age) Of The Worksheet Holds \"#ERROR 2042#\", Which No Box Can Hold"},
      {"a null name", withValue(1, "#NULL#"), "The Case Name Holds \"#NULL#\", Which No Box Can Hold"},
      {"null wages", withValue(283, "#NULL#"), wages + " Holds \"#NULL#\", Which No Box Can Hold"},
      {"null wages as a text", withValue(283, "\"#NULL#\""), wages + " Holds \"#NULL#\", Which Is Not An Amount"},
      {"wages that are no number", withValue(283, "NaN"), wages + " Holds \"NaN\", Which Is Not A Number"},
      {"infinite wages", withValue(283, "\"-inf\""), wages + " Holds \"-inf\", " + beyond},
      {"wages beyond a double", withValue(283, "\"$ 1e400\""), wages + " Holds \"$ 1e400\", " + beyond},
      {"wages of $999,999,999,999,999,999", withValue(283, "\"$999,999,999,999,999,999\""),
       wages + " Holds \"$999,999,999,999,999,999\", " + beyond},
      {"day care beyond a 4-byte float", withValue(31, "\"$ 5e38\""),
       "The \"Claimant's Monthly Day Care\" Box Of The Express Screen Holds \"$ 5e38\", " + beyond},
      {"business wages beyond a 4-byte float", withValue(512, "\"4E+38\""),
       "The \"Business A\" Box (Claimant's Business Income Net Income Subject to SE And Qualified For Deduction) Of "
       "The Claimant's Business Income Holds \"4E+38\", " + beyond},
      // An age that no number can be is no age the file can carry: a
      // figure beyond every bound, as in any box that holds a number.
      {"a child's age that is no number", withValue(107, "\"nan\""),
       "The \"Ages of Remaining Minor Children\" Box 1 Of The Express Screen Holds \"nan\", Which Is Not A Number"},
      {"a child's age beyond a double", withValue(108, "\"1e309\""),
       "The \"Ages of Remaining Minor Children\" Box 2 Of The Express Screen Holds \"1e309\", " + beyond},
      {"a worksheet age that is no number", withValue(52, "\"nan\""),
       "The \"Children and Ages\" Box 3 (Age) Of The Worksheet Holds \"nan\", Which Is Not A Number"},
      {"a worksheet age beyond a double", withValue(53, "\"1e309\""),
       "The \"Children and Ages\" Box 4 (Age) Of The Worksheet Holds \"1e309\", " + beyond},
      {"an infinite worksheet age", withValue(54, "\"inf\""),
       "The \"Children and Ages\" Box 5 (Age) Of The Worksheet Holds \"inf\", " + beyond},
      {"a null worksheet age", withValue(50, "\"#NULL#\""),
       "The \"Children and Ages\" Box 1 (Age) Of The Worksheet Holds \"#NULL#\", Which Is Not An Amount"},
      {"a second family's age that is no number", withValue(341, "\"NaN\""),
       "The \"Ages of Children from Claimant's Additional Relationships (list In-Household Children first)\" Box 2 Of "
       "The Claimant's Income Holds \"NaN\", Which Is Not A Number"},
      {"old record with a word for income", [&] {
         std::vector<V> r = old;
         r[23] = V::Text(QStringLiteral("about 3000"));
         return FileOf(r, 278);
       }(),
       "The \"Claimant's Total Gross Income/Mo\" Box Of The Express Screen Holds \"about 3000\", Which Is Not An "
       "Amount"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    messages.clear();
    EXPECT_FALSE(Open(b.bytes));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Warning");
    EXPECT_EQ(messages[0].text, QStringLiteral("The File ") + QDir::toNativeSeparators(Path(QStringLiteral("in.ZPK"))) +
                                    QStringLiteral(" Was Not Opened: ") + b.reason +
                                    QStringLiteral(". The Case On The Screen Has Not Been Changed."));
    EXPECT_TRUE(Ctl(Forms::Get<Form13>(), "Monthly").Checked());
    EXPECT_EQ(WSPrintFont.name, fontBefore);
    EXPECT_EQ(Saved(), before);
  }

  // Words like those are names where a name belongs.
  messages.clear();
  EXPECT_TRUE(Open(withValue(1, "\"Nan Inf\"")));
  EXPECT_TRUE(messages.empty());
  // An age the entry checks only warn about, a child under one year (age
  // 0, as typed or as a bare number), no age at all, and words its window
  // would refuse as typed (a letter o for a zero, letters, a negative age,
  // hexadecimal) open as saved, in every box that holds an age, the
  // parties' own ages too: the window names them when the case is
  // calculated, as when they are typed (the income window empties a blank
  // one as it reads its second family's ages).
  struct AgeBox {
    int position;
    Form* window;
    const char* box;
    int index;
    bool blankKept;
  };
  for (const AgeBox& a : {AgeBox{110, express, "Child", 3, true}, AgeBox{53, &Forms::Get<Form9>(), "Age", 3, true},
                          AgeBox{343, &Forms::Get<Form13>(), "ClaimOtherChildAge", 3, false},
                          AgeBox{349, &Forms::Get<Form14>(), "PayerOtherChildAge", 4, true},
                          AgeBox{4, express, "ClaimAge", -1, true}}) {
    for (const char* age : {"\"25\"", "\"0\"", "0", "\" \"", "\"\"", "\"1o\"", "\"abc\"", "\"-5\"", "-5", "\"0x4\""}) {
      SCOPED_TRACE(std::to_string(a.position) + age);
      messages.clear();
      EXPECT_TRUE(Open(withValue(a.position, age)));
      EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text.toStdString());
      QString expected = QString::fromLatin1(age).remove(QLatin1Char('"'));
      if (!a.blankKept) expected = expected.trimmed();
      EXPECT_EQ(Ctl(*a.window, a.box, a.index).Text(), expected);
    }
  }
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  Forms::Get<Form13>().Monthly_Click();

  // A file far larger than any case file is refused before it is read.
  {
    messages.clear();
    QFile big(Path(QStringLiteral("big.ZPK")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(100LL * 1024 * 1024));
    big.close();
    EXPECT_FALSE(express->OpenData(big.fileName()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Saved(), before);
    QFile::remove(big.fileName());
  }
  // A file that is not there.
  messages.clear();
  EXPECT_FALSE(express->OpenData(Path(QStringLiteral("missing.ZPK"))));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("Could Not Be Opened"));
  EXPECT_EQ(Saved(), before);
}

// A name the program cannot read is told by its cause, and opening it
// changes neither the case on the screen nor anything in its folder.
TEST_F(CaseFileWindowTest, ANameThatCannotBeReadIsToldByItsCause) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  const QByteArray before = Saved();
  const QString folder = QFileInfo(Path(QStringLiteral("x"))).absolutePath();
  const UnreadableNames unreadable(folder, QStringLiteral(".ZPK"));
  ASSERT_TRUE(unreadable.whole());
  std::vector<UnreadableNames::Name> names = unreadable.names();
  const QString locked = Write(QStringLiteral("locked.ZPK"), FileOf(CaseFixture()));
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
  names.push_back({"a file its user may not read", locked, QStringLiteral("You Are Not Allowed To Read It")});
  const QStringList listed = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
  for (const UnreadableNames::Name& n : names) {
    SCOPED_TRACE(n.what);
    messages.clear();
    bool opened = true;
    {
      const AsAnotherUser other(folder);
      ASSERT_TRUE(other.active());
      const PipeRelease release(Path(QStringLiteral("pipe.ZPK")), std::chrono::seconds(3));
      opened = express->OpenData(n.path);
    }
    EXPECT_FALSE(opened);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The File ") + QDir::toNativeSeparators(n.path) +
                                    QStringLiteral(" Could Not Be Opened: ") + n.cause +
                                    QStringLiteral(". The Case On The Screen Has Not Been Changed."));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), listed);
  }
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0644), 0);
  EXPECT_EQ(Read(locked), FileOf(CaseFixture()));
  EXPECT_EQ(Saved(), before);
}

// A box holding what the reader refuses would make a file that never opens
// again: the save names it and writes nothing, and once it is corrected the
// case saves and opens. Words a window would refuse as typed (ages that are
// no ages) are no such thing: they are saved, and open again as typed.
TEST_F(CaseFileWindowTest, ASaveNeverWritesAFileItsOwnReaderRefuses) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  const QString target = Path(QStringLiteral("slip.ZPK"));
  auto type = [](Control& box, const char* text) {
    QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box.widget(), QString::fromLatin1(text));
  };
  struct Slip {
    Form* window;
    const char* box;
    int index;
    const char* typed;
  };
  const Slip kept[] = {
      {&Forms::Get<Form9>(), "Age", 0, "1o"},
      {express, "Child", 1, "ab"},
      {&Forms::Get<Form13>(), "ClaimOtherChildAge", 0, "-5"},
      {express, "ClaimAge", -1, "abc"},
  };
  for (const Slip& slip : kept) type(Ctl(*slip.window, slip.box, slip.index), slip.typed);
  messages.clear();
  ASSERT_TRUE(express->SaveData(target));
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text.toStdString());
  for (const Slip& slip : kept) type(Ctl(*slip.window, slip.box, slip.index), "7");
  ASSERT_TRUE(express->OpenData(target));
  // Only the question about the case changed since it was saved.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, kOpenQuestion);
  for (const Slip& slip : kept) {
    SCOPED_TRACE(slip.box);
    EXPECT_EQ(Ctl(*slip.window, slip.box, slip.index).Text(), QLatin1String(slip.typed));
  }
  ASSERT_TRUE(QFile::remove(target));

  // An age no number can be, put in its box by no typing the box allows.
  Control& age = Ctl(*express, "Child", 2);
  const QString was = age.Text();
  age.SetText(QStringLiteral("nan"));
  messages.clear();
  EXPECT_FALSE(express->SaveData(target));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("The Case Was Not Saved: The \"Ages of Remaining Minor Children\" Box 3 Of The "
                                             "Express Screen Holds \"nan\", Which Is Not A Number. Please Correct It "
                                             "And Save Again. Any Earlier File Of That Name Is Unchanged."));
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_EQ(age.Text(), "nan");
  age.SetText(was);
  messages.clear();
  ASSERT_TRUE(express->SaveData(target));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(express->OpenData(target));
  EXPECT_TRUE(messages.empty());
}

TEST_F(CaseFileWindowTest, OddButReadableFilesOpenAsTheRecordSays) {
  const QByteArray whole = FileOf(CaseFixture());
  // Values after the 601st are not read.
  ASSERT_TRUE(Open(whole.chopped(2) + ",\"extra\",5\r\n"));
  EXPECT_EQ(Saved(), whole);
  // A carriage return alone ends the line too.
  ASSERT_TRUE(Open(whole.chopped(1)));
  EXPECT_EQ(Saved(), whole);
  // Without any line end: the last value, a check box's one digit, is
  // whole, and so is the case.
  ASSERT_TRUE(Open(whole.chopped(2)));
  EXPECT_EQ(Saved(), whole);
  // An earlier edition's record without its line end, whose last value is
  // the worksheet's font size (9.75 points at 278 values, a print size of 10
  // at 394): the same case as with it. A size of one digit below six is a
  // size cut short ("10" cut to "1"), and so is one cut after its point: the
  // file is damaged.
  std::vector<V> sized = CaseFixture();
  sized[277] = V::Number(9.75);
  sized[393] = V::Number(10);
  for (const int count : {278, 394}) {
    SCOPED_TRACE(count);
    const QByteArray file = FileOf(sized, count);
    ASSERT_TRUE(file.endsWith(count == 278 ? ",9.75\r\n" : ",10\r\n"));
    ASSERT_TRUE(Open(file));
    const QByteArray opened = Saved();
    messages.clear();
    ASSERT_TRUE(Open(file.chopped(2)));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Saved(), opened);
  }
  const QByteArray before = Saved();
  for (const auto& [cut, count] : {std::pair{FileOf(sized, 394).chopped(3), 393}, {FileOf(sized, 278).chopped(4), 277}}) {
    SCOPED_TRACE(cut.right(8).toStdString());
    messages.clear();
    EXPECT_FALSE(Open(cut));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(
        QStringLiteral("Was Not Opened: It Ends Early: It Stops After %1 Of The 601 Values").arg(count)))
        << messages[0].text.toStdString();
    EXPECT_EQ(Saved(), before);
  }
  // The express window's choices written as the numbers of truth values,
  // -1 or 1 for chosen and 0 for not, as other writers put them: the same
  // case as the one written with #TRUE# and #FALSE#.
  for (const double chosen : {-1.0, 1.0}) {
    SCOPED_TRACE(chosen);
    std::vector<V> numbers = CaseFixture();
    for (int p = 7; p <= 14; ++p) numbers[size_t(p - 1)] = V::Number(*numbers[size_t(p - 1)].toOption() ? chosen : 0);
    messages.clear();
    ASSERT_TRUE(Open(FileOf(numbers)));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Ctl(*express, "SplitOption").Value(), 1);
    EXPECT_EQ(Ctl(*express, "CharOption2").Value(), 1);
    EXPECT_EQ(Saved(), whole);
  }
  // Texts that spell a number or a truth value at option and check box
  // positions, as other writers may put them.
  {
    std::vector<V> spelled = CaseFixture();
    spelled[599] = V::Text(QStringLiteral("1"));    // ClaimantAge65, a check box
    spelled[600] = V::Text(QStringLiteral(" 0 "));  // OtherAge65
    spelled[10] = V::Text(QStringLiteral("true"));  // SplitOption
    ASSERT_TRUE(Open(FileOf(spelled)));
    EXPECT_EQ(Ctl(Forms::Get<Form13>(), "ClaimantAge65").Value(), 1);
    EXPECT_EQ(Ctl(Forms::Get<Form14>(), "OtherAge65").Value(), 0);
    EXPECT_EQ(Ctl(*express, "SplitOption").Value(), 1);
  }
  // A number too large for any variable at a text position is a text.
  std::vector<V> r = CaseFixture();
  r[0] = V();
  QByteArray bytes = FileOf(r);
  bytes.insert(0, "1e400");
  ASSERT_TRUE(Open(bytes));
  EXPECT_EQ(Ctl(*express, "ClaimantName").Text(), "1e400");
}

TEST_F(CaseFileWindowTest, AValueLongerThanItsBoxOpensAndSavesWhole) {
  // A box's length limit bounds typing only: a stored value is never cut.
  std::vector<V> r = CaseFixture();
  r[4] = V::Text(QStringLiteral("12.375"));  // YrsMarriage, five characters
  r[106] = V::Text(QStringLiteral("3.5"));   // Child(0), two characters
  const QByteArray file = FileOf(r);
  ASSERT_TRUE(Open(file));
  EXPECT_EQ(Ctl(*express, "YrsMarriage").Text(), "12.375");
  EXPECT_EQ(Ctl(*express, "Child", 0).Text(), "3.5");
  const QByteArray saved = Saved();
  EXPECT_EQ(saved, file) << Differences(saved, file);
}

// The choices the papers are laid out by are the file's once it opens; a
// file of the edition before, whose positions 264 to 268 were spare empty
// texts, keeps none, those on the screen stay, and the open names those the
// case's figures depend on with what they stand at (the user chooses the
// case's again). Here the user has the claimant in "Column 1", dual
// worksheets, the second family method, the 2009 table and the linear
// extrapolation on the screen; the case is split, with a second family,
// and its combined gross is far below $12,000 a month, where no
// extrapolation enters.
TEST_F(CaseFileWindowTest, AnEarlierEditionsFileLeavesTheChoicesOnTheScreen) {
  const char* const chosen[] = {"FParentOption", "DualWS", "IncomeMethod", "OldTable", "Linear"};
  const char* const others[] = {"MParentOption", "Arvey", "WholeMethod", "Current", "Dont", "Curve"};
  auto onScreen = [&](const char* item) {
    const Control& c = Ctl(*express, item);
    return c.kind() == CtlKind::Menu ? c.Checked() : c.Value() == 1;
  };
  std::vector<V> earlier = CaseFixture();
  for (int p = 264; p <= 268; ++p) earlier[size_t(p - 1)] = V::Text(QString());
  Ctl(*express, "FParentOption").SetValue(1);  // its question answered Yes
  express->DualWS_Click();
  express->IncomeMethod_Click();
  express->OldTable_Click();
  express->Linear_Click();
  messages.clear();
  // The choices are the case's: changed, the case is one no file keeps, and
  // the open asks first (answered Yes).
  ASSERT_TRUE(Open(FileOf(earlier)));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Have You Saved Your Case Data? -  Do You Want To Open Another Case?");
  EXPECT_EQ(messages[1].text.toStdString(),
            "This File Was Saved By An Earlier Edition Of The Program, Which Did Not Keep These Choices The Case's "
            "Figures Depend On; They Stand As They Are Now: The Express Screen's Choice \"On Worksheet, Claimant "
            "is:\" Is \"Column 1\"; The Express Screen's Choice \"Split Calculation Default\" Is \"Use Dual "
            "Worksheet Method\"; The Express Screen's Choice \"Other Family Calculation Default\" Is \"Use "
            "\"Second Family\" Method (SFM)\"; The Express Screen's Choice \"Economic TableTo Use\" Is \"Use Prior "
            "Table (2009)\". If The Case Was Worked By Other Choices, Choose Them Again Before You Compute Or Print "
            "It.");
  EXPECT_EQ(messages[1].title, "Entry Information");
  for (const char* item : chosen) EXPECT_TRUE(onScreen(item)) << item;
  for (const char* item : others) EXPECT_FALSE(onScreen(item)) << item;
  EXPECT_TRUE(Ctl(Forms::Get<Form9>(), "Linear").Checked());
  // Saved, the file names them: from now on they are the case's.
  const CaseFileReadResult saved = ReadCaseFile(Saved());
  ASSERT_TRUE(saved.ok());
  for (int p = 264; p <= 268; ++p) EXPECT_EQ(saved.values[size_t(p - 1)].toText(), chosen[p - 264]) << p;

  // A file of this edition makes its own choices, whatever the screen holds.
  ASSERT_TRUE(Open(FileOf(CaseFixture())));  // a new copy's: column 2, Arvey, WFM, 2019 table, no extrapolation
  for (const char* item : chosen) EXPECT_FALSE(onScreen(item)) << item;
  for (const char* item : {"MParentOption", "Arvey", "WholeMethod", "Current", "Dont"})
    EXPECT_TRUE(onScreen(item)) << item;
  EXPECT_TRUE(Ctl(Forms::Get<Form9>(), "Dont").Checked());
  EXPECT_EQ(ExtrapolateFlag, 0);
  // Nothing of the file counts as changed since it was opened; a choice
  // changed since is a change of the case, on whichever window it is made.
  EXPECT_FALSE(express->HoldsUnsavedCase());
  Forms::Get<Form9>().Curve_Click();
  EXPECT_TRUE(express->HoldsUnsavedCase());
}

TEST_F(CaseFileWindowTest, LaterCopiesWinAndUnusedPositionsChangeNothing) {
  const std::vector<V> fixture = CaseFixture();
  const QByteArray whole = FileOf(fixture);
  Form9& ws = Forms::Get<Form9>();

  // One value more than a record holds is not read.
  ASSERT_TRUE(Open(whole.chopped(2) + ",5\r\n"));
  EXPECT_EQ(Saved(), whole);

  // Copies of a worksheet box that differ: the last one in the record stays.
  std::vector<V> r = fixture;
  r[101] = V::Text(QStringLiteral("100"));  // a14m at 102, 116 and 249
  r[115] = V::Text(QStringLiteral("150"));
  r[248] = V::Text(QStringLiteral("200"));
  r[103] = V::Text(QStringLiteral("c14m first"));  // c14m at 104 and 118
  r[117] = V::Text(QStringLiteral("c14m second"));
  r[193] = V::Text(QStringLiteral("Ann, 4"));  // NAText(3) at 194 and 260
  r[259] = V::Text(QStringLiteral("Ben, 6"));
  // Two custody choices marked: the later one is the case's.
  r[7] = V::Boolean(true);  // custodial, before split at 11
  ASSERT_TRUE(Open(FileOf(r)));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Ctl(ws, "a14m").Text(), "200");
  EXPECT_EQ(Ctl(ws, "c14m").Text(), "c14m second");
  EXPECT_EQ(Ctl(ws, "NAText", 3).Text(), "Ben, 6");
  EXPECT_EQ(Ctl(*express, "CustodialOption").Value(), 0);
  EXPECT_EQ(Ctl(*express, "SplitOption").Value(), 1);
  // Saved again, every copy holds the box's one text.
  const CaseFileReadResult again = ReadCaseFile(Saved());
  ASSERT_TRUE(again.ok());
  for (int p : {102, 116, 249}) EXPECT_EQ(again.values[size_t(p - 1)].toText(), "200") << p;

  // Whatever the unused positions hold, the case is the same.
  r = fixture;
  r[111] = V::Number(5);                              // spare in the first block
  r[280] = V::Boolean(true);                          // spare block 3
  r[400] = V::Text(QStringLiteral("left by another edition"));
  r[490] = V::Number(1);                              // spare between the split choices
  r[19] = V::Text(QStringLiteral("never assigned"));  // 20
  r[258] = V::Number(3);                              // 259
  ASSERT_TRUE(Open(FileOf(r)));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Saved(), whole);
}

TEST_F(CaseFileWindowTest, AStateTaxModeKeepsTheStoredTextAndBoxes) {
  // The stored state tax boxes stay as saved whatever the mode says; only a
  // mode left empty becomes a rate. A mode that is neither item opens as
  // kept, and the child support request names the list and works nothing
  // out: its box is never read as a yearly amount for it.
  struct Case {
    const char* stored;
    const char* mode;
  };
  for (const Case& c : {Case{"", "As Rate"}, Case{"As Amount", "As Amount"}, Case{"As Rate", "As Rate"},
                        Case{"Per Month", "Per Month"}}) {
    SCOPED_TRACE(c.stored);
    std::vector<V> r = CaseFixture();
    r[387] = V::Text(QLatin1String(c.stored));
    r[388] = V::Text(QLatin1String(c.stored));
    ASSERT_TRUE(Open(FileOf(r)));
    EXPECT_EQ(Ctl(*express, "ClaimStateTaxCombo").Text(), c.mode);
    EXPECT_EQ(Ctl(*express, "PayerStateTaxCombo").Text(), c.mode);
    EXPECT_EQ(Ctl(*express, "ClaimStateTax").Text(), "$1,235");
    EXPECT_EQ(Ctl(*express, "PayerStateTax").Text(), ".05");
    messages.clear();
    express->C(QStringLiteral("ChildSupportButton")).RunClick();
    if (QLatin1String(c.mode) != QLatin1String("Per Month")) continue;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.toStdString(),
              "The \"State Income Tax\" List (Claimant's Income And Tax Status) Of The Express Screen Holds \"Per "
              "Month\", Which Is Neither \"As Rate\" Nor \"As Amount\". Please Choose One Of Them.");
    EXPECT_FALSE(Forms::Loaded<Form5>() && Forms::Get<Form5>().isVisible());
  }
}

// --- Saving ----------------------------------------------------------------------

TEST_F(CaseFileWindowTest, SavingReplacesAFileWholeOrNotAtAll) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  const QByteArray record = Saved();

  // An existing longer file holds only the new record afterwards.
  const QString target = Write(QStringLiteral("case.ZPK"), QByteArray(20000, 'z'));
  ASSERT_TRUE(express->SaveData(target));
  EXPECT_EQ(Read(target), record);
  EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden).filter("case").size(), 1);

  // A folder that does not exist, and a folder in place of a file: a message,
  // and nothing changed.
  for (const QString& path : {Path(QStringLiteral("no such folder/case.ZPK")), Path(QString())}) {
    messages.clear();
    EXPECT_FALSE(express->SaveData(path)) << path.toStdString();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("The Case Could Not Be Saved To")) << messages[0].text.toStdString();
  }
  EXPECT_EQ(Read(target), record);

  // A link at a name never opened, to no file in another folder (a colleague
  // put it there): named, and no case made where it leads.
  ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("elsewhere"))));
  const QString link = Path(QStringLiteral("new.ZPK")), there = Path(QStringLiteral("elsewhere/new.ZPK"));
  ASSERT_TRUE(QFile::link(there, link));
  messages.clear();
  EXPECT_FALSE(express->SaveData(link));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("The Case Could Not Be Saved To ") + QDir::toNativeSeparators(link) +
                                  QStringLiteral(": Its Name Is A Link To ") + QDir::toNativeSeparators(there) +
                                  QStringLiteral(", And A Save Writes Nothing Through A Link. Any Earlier File Of That "
                                                 "Name Is Unchanged, And The Case Is Still On The Screen."));
  EXPECT_FALSE(QFileInfo::exists(there));

  // A value that no record can hold stops the save before the saved case is
  // touched: the earlier file stays whole and the user is told.
  WSPrintFontSize = std::nan("");
  messages.clear();
  EXPECT_FALSE(express->SaveData(target));
  WSPrintFontSize = 10;
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Read(target), record);
}

#ifdef Q_OS_UNIX
// Two copies of the program on one case file: the save of the other copy is
// never lost without a word; the user chooses to replace it, to save under
// another name, or to save nothing.
TEST_F(CaseFileWindowTest, AFileSavedByAnotherCopyMeanwhileIsReplacedOnlyWhenTheUserSaysSo) {
  const QString shared = Write(QStringLiteral("shared.ZPK"), FileOf(CaseFixture()));
  ASSERT_TRUE(express->OpenData(shared));
  Ctl(*express, "ClaimantName").SetText(QStringLiteral("Ours"));
  const QByteArray ours = Saved();
  // The other copy, a process of its own, saves its case over the file.
  auto otherCopySaves = [&](const QByteArray& bytes) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(WriteFileAt(shared, bytes).ok() ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  };
  std::vector<V> theirCase = CaseFixture();
  theirCase[0] = V::Text(QStringLiteral("Theirs"));
  const QByteArray theirs = FileOf(theirCase);
  otherCopySaves(theirs);

  // One question, in the program's words; No offers a new name beside the
  // file that does not exist yet, and Cancel there saves nothing.
  Write(QStringLiteral("shared (2).ZPK"), "a file of the user's");
  const QString question = QStringLiteral(
                               "This Case Was Changed On Disk By Another Copy Of The Program Or Another User Since "
                               "You Opened It Or Last Saved It (%1). Do You Want To Replace Those Changes With The "
                               "Case On The Screen? Choose No To Save The Case Under A New Name Instead, Or To Save "
                               "Nothing.")
                               .arg(shared);
  messages.clear();
  answers = {false};
  dialogAnswer = std::nullopt;
  EXPECT_FALSE(express->SaveData(shared));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, question);
  EXPECT_EQ(messages[0].title, "Warning");
  EXPECT_EQ(messages[0].buttons, 4);
  EXPECT_EQ(LastSaveDialogOptions().fileName, "shared (3).ZPK");
  EXPECT_EQ(LastSaveDialogOptions().initialFolder, QFileInfo(shared).absolutePath());
  EXPECT_EQ(Read(shared), theirs);

  // The same through the save command: the save dialog asks nothing of its
  // own about the changed file, the program asks once. The user picks the
  // file, says No, and cancels the dialog of the new name.
  std::deque<std::optional<QString>> picked = {shared, std::nullopt};
  AnswerSaveDialogsFrom(picked);
  messages.clear();
  answers = {false};
  express->Save_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, question);
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(Read(shared), theirs);
  SetDialogAnswers(DialogAnswers{[this](const QString&, const QString&) { return dialogAnswer; }, {}});

  // Saved under the new name proposed: the other copy's file stays as it is.
  messages.clear();
  answers = {false};
  dialogAnswer = Path(QStringLiteral("shared (3)"));
  EXPECT_TRUE(express->SaveData(shared));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Read(Path(QStringLiteral("shared (3).ZPK"))), ours);
  EXPECT_EQ(Read(shared), theirs);

  // Replaced when the user says so; after that, saved again without a word.
  messages.clear();
  answers = {true};
  EXPECT_TRUE(express->SaveData(shared));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Read(shared), ours);
  messages.clear();
  EXPECT_TRUE(express->SaveData(shared));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Read(shared), ours);

  // An existing file that nobody changed, chosen in the save dialog: the
  // program's question whether to replace it, once; No saves nothing.
  messages.clear();
  answers = {false};
  dialogAnswer = Path(QStringLiteral("shared (2).ZPK"));
  express->Save_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The File " + Path(QStringLiteral("shared (2).ZPK")) +
                                  " Already Exists. Do You Want To Replace It With The Case On The Screen?");
  EXPECT_EQ(Read(Path(QStringLiteral("shared (2).ZPK"))), "a file of the user's");
  messages.clear();
  answers = {true};
  express->Save_Click();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Read(Path(QStringLiteral("shared (2).ZPK"))), ours);
}

// A name that was free when the user chose it, and that a colleague saves
// a case under while the letters question is on the screen: the save asks
// about that file, in the program's words, and No and Cancel leave it.
TEST_F(CaseFileWindowTest, ANameAColleagueSavedWhileTheUserAnsweredIsNotReplaced) {
  const QString path = Path(QStringLiteral("Łukasz.ZPK"));
  std::vector<V> theirCase = CaseFixture();
  theirCase[0] = V::Text(QStringLiteral("The colleague's"));
  const QByteArray theirs = FileOf(theirCase);
  Ctl(*express, "ClaimantName").SetText(QStringLiteral("Łukasz"));
  std::vector<QString> asked;
  SetMsgBoxAutoAnswer([&](Box& box) {
    const QString text = box.C("Text1").Text();
    asked.push_back(text);
    if (!text.contains(QStringLiteral("Western European Code Page"))) {
      box.Command2_Click();  // No
      return;
    }
    // While the question waits, the colleague's copy saves the name.
    const pid_t colleague = ::fork();
    if (colleague == 0) ::_exit(WriteFileAt(path, theirs).ok() ? 0 : 1);
    int status = 0;
    ::waitpid(colleague, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    box.Command1_Click();  // Yes, save anyway
  });
  std::deque<std::optional<QString>> picked = {path, std::nullopt};
  AnswerSaveDialogsFrom(picked);
  express->Save_Click();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], QStringLiteral("Another Copy Of The Program Or Another User Saved A File Named ") +
                          QDir::toNativeSeparators(path) +
                          QStringLiteral(" After You Chose That Name. Do You Want To Replace That File With The Case "
                                         "On The Screen? Choose No To Save The Case Under A New Name Instead, Or To "
                                         "Save Nothing."));
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(Read(path), theirs);
}

TEST(NewFileNameBesideTest, ProposesTheFirstNameThatIsFree) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto touch = [&](const char* name) {
    QFile f(dir.filePath(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  EXPECT_EQ(NewFileNameBeside(dir.filePath("Smith.ZPK")), dir.filePath("Smith (2).ZPK"));
  touch("Smith (2).ZPK");
  touch("Smith (3).ZPK");
  EXPECT_EQ(NewFileNameBeside(dir.filePath("Smith.ZPK")), dir.filePath("Smith (4).ZPK"));
  // A name that is already numbered counts on.
  EXPECT_EQ(NewFileNameBeside(dir.filePath("Smith (2).ZPK")), dir.filePath("Smith (4).ZPK"));
  EXPECT_EQ(NewFileNameBeside(dir.filePath("v. Jones.2020.FIN")), dir.filePath("v. Jones.2020 (2).FIN"));
  EXPECT_EQ(NewFileNameBeside(dir.filePath("plain")), dir.filePath("plain (2)"));
}

// Another copy of the program saving the case at this moment: the save waits
// a moment, then says so and writes nothing.
TEST_F(CaseFileWindowTest, ACaseAnotherCopyIsSavingRightNowIsNotSavedOver) {
  const QByteArray earlier = FileOf(CaseFixture());
  const QString shared = Write(QStringLiteral("shared.ZPK"), earlier);
  ASSERT_TRUE(express->OpenData(shared));
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    safe_file_seams::SetStepHook([&](safe_file_seams::Step s) {
      if (s == safe_file_seams::Step::LockHeld) {
        (void)!::write(ready[1], "x", 1);
        ::pause();
      }
      return 0;
    });
    WriteFileAt(shared, "theirs");
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  messages.clear();
  const bool saved = express->SaveData(shared);
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_FALSE(saved);
  ASSERT_EQ(messages.size(), 1u);
  // Which machine saves, and since when, as that copy recorded them.
  const QRegularExpression said(
      QStringLiteral("^The Case Could Not Be Saved To ") + QRegularExpression::escape(QDir::toNativeSeparators(shared)) +
      QStringLiteral(": Another Copy Of The Program Is Saving This File Right Now \\(On The Computer \"") +
      QRegularExpression::escape(QSysInfo::machineHostName()) +
      QStringLiteral("\", Since \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\)\\. Please Try Again In A Moment\\. "
                     "Any Earlier File Of That Name Is Unchanged, And The Case Is Still On The Screen\\.$"));
  EXPECT_TRUE(said.match(messages[0].text).hasMatch()) << messages[0].text.toStdString();
  EXPECT_EQ(Read(shared), earlier);
}

// A save written in place (a group member's over a colleague's case) that
// was stopped between its copy of the file and its write: the file is cut
// where the machine went down, the copy is on the disk, and the next open
// says what is wrong with the file and where the copy is, under a name
// beside the case that the user sees. Every later open of the cut file,
// through either window's Open command, names that copy again as the whole
// one; once the case was saved whole again, a later damage of any kind is
// told by what it is, and the copy named as older.
TEST_F(CaseFileWindowTest, TheOpenOfACaseWhoseSaveWasStoppedNamesTheCopyKept) {
  const QByteArray earlier = FileOf(CaseFixture());
  const QString shared = Write(QStringLiteral("shared.ZPK"), earlier);
  KillASaveBetweenItsCopyAndItsWrite(shared, QByteArray("a record never written"));
  if (HasFatalFailure()) return;
  // Cut before its last value.
  ASSERT_TRUE(QFile::resize(shared, earlier.size() - 3));
  const QString cut = QStringLiteral(
      "It Ends Early: It Stops After 600 Of The 601 Values Of A Case File, So Part Of The Case Is Missing");
  const QStringList copies =
      QDir(QFileInfo(shared).path()).entryList({QStringLiteral(".paxwold-copy-*")}, QDir::Files | QDir::Hidden);
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(Read(Path(copies[0])), earlier);

  messages.clear();
  EXPECT_FALSE(express->OpenData(shared));
  ASSERT_EQ(messages.size(), 1u);
  const QString copy = Path(QStringLiteral("shared (Kept From A Stopped Save).ZPK"));
  // What is wrong with the file, that a stopped save damaged it, and that
  // the copy is the whole one.
  EXPECT_EQ(messages[0].text,
            QStringLiteral("The File ") + QDir::toNativeSeparators(shared) + QStringLiteral(" Was Not Opened: ") + cut +
                QStringLiteral(". A Save Of It Was Stopped While It Wrote The File. The Last Whole Save Of It Is Kept "
                               "As ") +
                QDir::toNativeSeparators(copy) +
                QStringLiteral(": Open That File Instead. The Case On The Screen Has Not Been Changed."));
  const QString said = messages[0].text;
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"express window", [this] { express->Open_Click(); }},
      {"worksheet", [] { Forms::Get<Form9>().OpenWorksheet_Click(); }},
  };
  dialogAnswer = shared;
  for (const auto& [where, open] : commands) {
    SCOPED_TRACE(where);
    messages.clear();
    open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, said);
  }
  // Nothing done to the times of the torn file (a touch, a client's fast
  // clock) makes its only whole copy pass for older, and a file of 8 GB
  // named like a kept copy, sparse, is no copy: never read, nor named.
  const QString big = Path(QStringLiteral("shared (Kept From A Stopped Save 3).ZPK"));
  {
    const int fd = ::open(QFile::encodeName(big).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(8) << 30), 0);
    ::close(fd);
  }
  for (const timespec when : {timespec{0, UTIME_NOW}, timespec{4102444800, 0}}) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(shared).constData(), times, 0), 0);
    messages.clear();
    EXPECT_FALSE(express->OpenData(shared));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, said);
  }
  ASSERT_TRUE(QFile::remove(big));
  // A further save over the torn file, stopped too, keeps a copy of the
  // torn file: holding the same damage, it is named but never offered as
  // the last whole save, which is still the first copy.
  KillASaveBetweenItsCopyAndItsWrite(shared, QByteArray("another record never written"));
  const QString second = Path(QStringLiteral("shared (Kept From A Stopped Save 2).ZPK"));
  messages.clear();
  EXPECT_FALSE(express->OpenData(shared));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            QStringLiteral("The File ") + QDir::toNativeSeparators(shared) + QStringLiteral(" Was Not Opened: ") + cut +
                QStringLiteral(". A Save Of It Was Stopped While It Wrote The File. The Last Whole Save Of It Is Kept "
                               "As ") +
                QDir::toNativeSeparators(copy) +
                QStringLiteral(": Open That File Instead. A Save Of This File Was Stopped Before It Ended. The File As "
                               "It Was Before That Save Is Kept As ") +
                QDir::toNativeSeparators(second) +
                QStringLiteral(". The Case On The Screen Has Not Been Changed."));
  EXPECT_EQ(Read(second), earlier.chopped(3));
  ASSERT_TRUE(QFile::remove(second));

  // The copy is the case as it was; saved over the cut file, it is whole
  // again and its open says nothing more.
  ASSERT_TRUE(express->OpenData(copy));
  ASSERT_TRUE(express->SaveData(shared));
  messages.clear();
  EXPECT_TRUE(express->OpenData(shared));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Read(shared), earlier);
  auto with = [](int position, const char* text) {
    std::vector<V> r = CaseFixture();
    r[size_t(position - 1)] = V::Text(QString::fromLatin1(text));
    return FileOf(r);
  };
  // The copy holds what that whole save wrote: should the file be damaged
  // now, it is still the last whole save.
  Write(QStringLiteral("shared.ZPK"), earlier.chopped(3));
  messages.clear();
  EXPECT_FALSE(express->OpenData(shared));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, said);
  // Saved whole with another case.
  const QString other = Write(QStringLiteral("other.ZPK"), with(50, "9"));
  ASSERT_TRUE(express->OpenData(other));
  ASSERT_TRUE(express->SaveData(shared));
  EXPECT_NE(Read(shared), earlier);

  // The refusal of the file, damaged for `reason`, that names the copy as
  // older.
  auto olderNamed = [&](const QString& reason) {
    return QStringLiteral("The File ") + QDir::toNativeSeparators(shared) + QStringLiteral(" Was Not Opened: ") +
           reason +
           QStringLiteral(". The Case On The Screen Has Not Been Changed. A Stopped Save Kept A Copy Of It As ") +
           QDir::toNativeSeparators(copy) +
           QStringLiteral(", But The File Was Written Again Since, So That Copy Is Older.");
  };
  // Damaged after that whole save: the open says what is wrong, and that the
  // copy is older, whatever an administrator or a backup did to the folder
  // since (the file's time set back as cp -p and rsync -t do, a hard link to
  // the copy as cp -al makes, the folder's permissions changed).
  const std::pair<QByteArray, QString> damaged[] = {
      {with(50, "nan"), "The \"Children and Ages\" Box 1 (Age) Of The Worksheet Holds \"nan\", Which Is Not A Number"},
      {with(107, "inf"), "The \"Ages of Remaining Minor Children\" Box 1 Of The Express Screen Holds \"inf\", Which Is Beyond Any Amount The Program Can Carry"},
      {earlier.chopped(3), cut},
  };
  for (const auto& [bytes, reason] : damaged) {
    SCOPED_TRACE(reason.toStdString());
    Write(QStringLiteral("shared.ZPK"), bytes);
    const timespec back[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(shared).constData(), back, 0), 0);
    const QByteArray link = QFile::encodeName(Path(QStringLiteral("backup.ZPK")));
    ASSERT_EQ(::link(QFile::encodeName(copy).constData(), link.constData()), 0);
    ::unlink(link.constData());
    for (const QString& f : QDir(QFileInfo(shared).path()).entryList(QDir::Files | QDir::Hidden))
      ::chmod(QFile::encodeName(Path(f)).constData(), 0664);
    for (const auto& [where, open] : commands) {
      SCOPED_TRACE(where);
      messages.clear();
      open();
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, olderNamed(reason));
    }
  }
  // A save over the torn file, stopped too, keeps a copy of the torn file,
  // named at the next open. Saved whole again and then torn, the case has
  // two older copies: the one named is the newest that opens whole, never
  // the newer copy holding the same damage as the file once had.
  KillASaveBetweenItsCopyAndItsWrite(shared, QByteArray("a record never written again"));
  EXPECT_FALSE(express->OpenData(shared));
  const QString tornCopy = Path(QStringLiteral("shared (Kept From A Stopped Save 2).ZPK"));
  ASSERT_EQ(Read(tornCopy), earlier.chopped(3));
  ASSERT_TRUE(express->OpenData(other));
  ASSERT_TRUE(express->SaveData(shared));
  Write(QStringLiteral("shared.ZPK"), Read(shared).chopped(3));
  messages.clear();
  EXPECT_FALSE(express->OpenData(shared));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, olderNamed(cut));
  // Where no older copy opens whole, none is named.
  ASSERT_TRUE(QFile::remove(copy));
  messages.clear();
  EXPECT_FALSE(express->OpenData(shared));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("The File ") + QDir::toNativeSeparators(shared) +
                                  QStringLiteral(" Was Not Opened: ") + cut +
                                  QStringLiteral(". The Case On The Screen Has Not Been Changed."));

  // A torn case with two whole copies moved out of the folder and back
  // while another case there was saved, which removed the record of the
  // case gone: the record knows nothing of the copies, and each that opens
  // whole is named as possibly older, newest first.
  const QString moved = Write(QStringLiteral("moved.ZPK"), earlier);
  KillASaveBetweenItsCopyAndItsWrite(moved, QByteArray("a record never written"));
  EXPECT_TRUE(express->OpenData(moved));
  ASSERT_TRUE(express->OpenData(other));
  ASSERT_TRUE(express->SaveData(moved));
  KillASaveBetweenItsCopyAndItsWrite(moved, QByteArray("a record never written"));
  Write(QStringLiteral("moved.ZPK"), with(50, "9").chopped(3));
  const QString movedFirst = Path(QStringLiteral("moved (Kept From A Stopped Save).ZPK"));
  const QString movedSecond = Path(QStringLiteral("moved (Kept From A Stopped Save 2).ZPK"));
  messages.clear();
  EXPECT_FALSE(express->OpenData(moved));
  ASSERT_EQ(Read(movedSecond), with(50, "9"));
  const QString away = Path(QStringLiteral("away"));
  ASSERT_TRUE(QDir().mkdir(away));
  for (const QString& f : {moved, movedFirst, movedSecond})
    ASSERT_TRUE(QFile::rename(f, away + QLatin1Char('/') + QFileInfo(f).fileName()));
  ASSERT_TRUE(express->SaveData(other));
  for (const QString& f : {moved, movedFirst, movedSecond})
    ASSERT_TRUE(QFile::rename(away + QLatin1Char('/') + QFileInfo(f).fileName(), f));
  const QString movedRefused = QStringLiteral("The File ") + QDir::toNativeSeparators(moved) +
                               QStringLiteral(" Was Not Opened: ") + cut +
                               QStringLiteral(". The Case On The Screen Has Not Been Changed.");
  for (int open = 0; open < 2; ++open) {
    messages.clear();
    EXPECT_FALSE(express->OpenData(moved));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              movedRefused + QStringLiteral(" Stopped Saves Kept Copies Of It As ") +
                  QDir::toNativeSeparators(movedSecond) + QStringLiteral(" And ") +
                  QDir::toNativeSeparators(movedFirst) +
                  QStringLiteral(", Newest First, But The Program Cannot Tell Whether The File Was Written Again "
                                 "Since, So Those Copies May Be Older."));
  }
  // One that holds the same damage is not named; the other alone is.
  Write(QStringLiteral("moved (Kept From A Stopped Save).ZPK"), earlier.chopped(3));
  messages.clear();
  EXPECT_FALSE(express->OpenData(moved));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, movedRefused + QStringLiteral(" A Stopped Save Kept A Copy Of It As ") +
                                  QDir::toNativeSeparators(movedSecond) +
                                  QStringLiteral(", But The Program Cannot Tell Whether The File Was Written Again "
                                                 "Since, So That Copy May Be Older."));
}

// A save written in place, stopped part-way through its write, left a file
// that is not what any save wrote: one whose tear still reads as a case (the
// start of another case over the earlier one) opens, and one whose tear made
// a figure no edition writes (a font size of "8.25" joined into "825") is
// refused. Either way every open, through either window's Open command, not
// only the first, says so and names the copy of the last whole save, until
// the case is saved whole again.
TEST_F(CaseFileWindowTest, ATornCaseIsNamedAtEveryOpenWhetherOrNotItReads) {
  std::vector<V> r = CaseFixture();
  r[277] = V::Number(8.25);  // an earlier edition's worksheet font
  const QByteArray earlier = FileOf(r);
  std::vector<V> other = r;
  other[0] = V::Text(QStringLiteral("Case Two, Jones"));
  struct Tear {
    const char* what;
    QByteArray bytes;
    QString refusal;  // empty where the reader takes it
  };
  QByteArray joined = earlier;
  ASSERT_EQ(joined.count(",8.25,"), 1);
  joined.replace(",8.25,", ",825,");
  const Tear tears[] = {
      {"a tear that reads", FileOf(other).left(40) + earlier.mid(40), QString()},
      {"a font size torn into 825", joined,
       "The Worksheet's Font Size Holds \"825\", Which Is No Font Size Of The Worksheet (6 To 10 Points)"},
  };
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"express window", [this] { express->Open_Click(); }},
      {"worksheet", [] { Forms::Get<Form9>().OpenWorksheet_Click(); }},
  };
  int n = 0;
  for (const Tear& t : tears) {
    SCOPED_TRACE(t.what);
    const QString base = QStringLiteral("torn%1").arg(++n);
    const QString shared = Write(base + QStringLiteral(".ZPK"), earlier);
    KillASaveBetweenItsCopyAndItsWrite(shared, QByteArray("a record never written"));
    if (HasFatalFailure()) return;
    Write(base + QStringLiteral(".ZPK"), t.bytes);
    const QString copy = QDir::toNativeSeparators(Path(base + QStringLiteral(" (Kept From A Stopped Save).ZPK")));
    const QString file = QStringLiteral("The File ") + QDir::toNativeSeparators(shared);
    const QString first =
        t.refusal.isEmpty()
            ? file + QStringLiteral(": A Save Of This File Was Stopped Before It Ended. The File As It Was Before That "
                                    "Save Is Kept As ") +
                  copy + QLatin1Char('.')
            : file + QStringLiteral(" Was Not Opened: ") + t.refusal +
                  QStringLiteral(". A Save Of It Was Stopped While It Wrote The File. The Last Whole Save Of It Is "
                                 "Kept As ") +
                  copy + QStringLiteral(": Open That File Instead. The Case On The Screen Has Not Been Changed.");
    const QString later =
        t.refusal.isEmpty()
            ? file + QStringLiteral(": It Is Not What Its Last Whole Save Wrote: A Save Of It Was Stopped Since. The "
                                    "Last Whole Save Of It Is Kept As ") +
                  copy + QLatin1Char('.')
            : first;
    messages.clear();
    EXPECT_EQ(express->OpenData(shared), t.refusal.isEmpty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, first);
    dialogAnswer = shared;
    for (int round = 0; round < 2; ++round)
      for (const auto& [where, open] : commands) {
        SCOPED_TRACE(where);
        messages.clear();
        open();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, later);
      }
    if (t.refusal.isEmpty()) {
      EXPECT_EQ(Ctl(*express, "ClaimantName").Text(), "Case Two, Jones");
      // A further save over the torn file, stopped too, kept a copy of the
      // torn file: never named as the last whole save, which is still the
      // first copy; and once that copy is put back over the file by hand,
      // the file is its last whole save again and its opens say nothing.
      KillASaveBetweenItsCopyAndItsWrite(shared, QByteArray("another record never written"));
      if (HasFatalFailure()) return;
      const QString second = Path(base + QStringLiteral(" (Kept From A Stopped Save 2).ZPK"));
      messages.clear();
      EXPECT_TRUE(express->OpenData(shared));
      EXPECT_EQ(Read(second), t.bytes);
      for (int round = 0; round < 2; ++round) {
        messages.clear();
        EXPECT_TRUE(express->OpenData(shared));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, later);
      }
      Write(base + QStringLiteral(".ZPK"), earlier);
      messages.clear();
      EXPECT_TRUE(express->OpenData(shared));
      EXPECT_TRUE(messages.empty()) << messages[0].text.toStdString();
      ASSERT_TRUE(QFile::remove(second));
    }
    EXPECT_EQ(Read(Path(base + QStringLiteral(" (Kept From A Stopped Save).ZPK"))), earlier);
    // The last whole save opened and saved over the torn file: its opens say
    // nothing more.
    ASSERT_TRUE(express->OpenData(QDir::fromNativeSeparators(copy)));
    ASSERT_TRUE(express->SaveData(shared));
    messages.clear();
    EXPECT_TRUE(express->OpenData(shared));
    EXPECT_TRUE(messages.empty()) << messages[0].text.toStdString();
  }
}

// A colleague's save of the owner's case in an office folder (setgid,
// sticky), written in place and stopped, tore the file: every open of it,
// by either user and through either window's Open command, names the kept
// copy as the last whole save, whichever of them opened it first.
TEST_F(CaseFileWindowTest, EveryOpenOfATornCaseByEitherUserNamesTheKeptCopy) {
  if (::geteuid() != 0) GTEST_SKIP() << "a colleague needs the superuser";
  const QByteArray earlier = FileOf(CaseFixture());
  const OfficeFolder office(QFileInfo(Path(QStringLiteral("case.ZPK"))).path());
  ASSERT_FALSE(office.path.isEmpty());
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"express window", [this] { express->Open_Click(); }},
      {"worksheet", [] { Forms::Get<Form9>().OpenWorksheet_Click(); }},
  };
  for (const bool colleagueFirst : {true, false}) {
    SCOPED_TRACE(colleagueFirst ? "the colleague opens it first" : "the owner opens it first");
    const QString name = colleagueFirst ? QStringLiteral("Smith") : QStringLiteral("Jones");
    const QString path = office.path + QLatin1Char('/') + name + QStringLiteral(".ZPK");
    ASSERT_TRUE(office.OwnersFile(path, earlier));
    ASSERT_TRUE(office.ColleaguesSaveTore(path, "a record never written"));
    const QString kept = office.path + QLatin1Char('/') + name + QStringLiteral(" (Kept From A Stopped Save).ZPK");
    // What the reader found (the file cut in two), then the kept copy as
    // the remedy.
    const QString head = QStringLiteral("The File ") + QDir::toNativeSeparators(path) +
                         QStringLiteral(" Was Not Opened: It Ends Early: It Stops ");
    const QString tail = QStringLiteral(". A Save Of It Was Stopped While It Wrote The File. The Last Whole Save Of It "
                                        "Is Kept As ") +
                         QDir::toNativeSeparators(kept) +
                         QStringLiteral(": Open That File Instead. The Case On The Screen Has Not Been Changed.");
    for (const bool owner : {!colleagueFirst, colleagueFirst})
      for (const auto& [where, open] : commands) {
        SCOPED_TRACE(owner ? "the owner" : "the colleague");
        SCOPED_TRACE(where);
        const QByteArray told = OfficeFolder::As(owner, [&, &open = open] {
          dialogAnswer = path;
          messages.clear();
          open();
          QStringList texts;
          for (const ShownMessage& m : messages) texts << m.text;
          return texts.join(QStringLiteral("\n--\n")).toUtf8();
        });
        const QString said = QString::fromUtf8(told);
        EXPECT_TRUE(said.startsWith(head) && said.endsWith(tail) && !said.contains(QLatin1Char('\n')))
            << said.toStdString();
      }
    EXPECT_EQ(Read(kept), earlier);
  }
}

// A case whose kept copy the record of kept copies vouches for, saved on a
// disk too full for the record: where the record takes nothing before the
// file is touched, the save is refused and says why, the file as it was;
// where the record's line of the save cannot be ended, the case is saved and
// the save says so. Damaged afterwards, the case's open offers the copy as
// its last whole save only where that is still true.
TEST_F(CaseFileWindowTest, ASaveTheRecordOfKeptCopiesCannotTakeIsSaidAtTheSave) {
  const QByteArray earlier = FileOf(CaseFixture());
  const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "nothing taken before the file is touched" : "the line not ended");
    const QString base = refused ? QStringLiteral("refused") : QStringLiteral("unended");
    const QString shared = Write(base + QStringLiteral(".ZPK"), earlier);
    KillASaveBetweenItsCopyAndItsWrite(shared, QByteArray("a record never written"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(express->OpenData(shared));
    const QString copy = QDir::toNativeSeparators(Path(base + QStringLiteral(" (Kept From A Stopped Save).ZPK")));
    ASSERT_EQ(Read(copy), earlier);
    Ctl(*express, "ClaimantName").SetText(QStringLiteral("A Name Saved Since"));
    const safe_file_seams::Step at = refused ? safe_file_seams::Step::RecordLine : safe_file_seams::Step::RecordLineEnd;
    safe_file_seams::SetStepHook([at](safe_file_seams::Step s) { return s == at ? ENOSPC : 0; });
    messages.clear();
    const bool saved = express->SaveData(shared);
    safe_file_seams::SetStepHook(nullptr);
    ASSERT_EQ(messages.size(), 1u);
    if (refused) {
      EXPECT_FALSE(saved);
      EXPECT_EQ(messages[0].text, QStringLiteral("The Case Could Not Be Saved To ") + QDir::toNativeSeparators(shared) +
                                      QStringLiteral(": The Record Of The Copies Kept Beside It Could Not Be Written (") +
                                      full +
                                      QStringLiteral("). Any Earlier File Of That Name Is Unchanged, And The Case Is "
                                                     "Still On The Screen."));
      EXPECT_EQ(Read(shared), earlier);
    } else {
      EXPECT_TRUE(saved);
      EXPECT_EQ(messages[0].text, QStringLiteral("The Case Was Saved To ") + QDir::toNativeSeparators(shared) +
                                      QStringLiteral(", But The Record Of The Copies Kept Beside It Could Not Be "
                                                     "Finished (") +
                                      full +
                                      QStringLiteral("): Should The File Be Damaged, Those Copies Will Be Named As "
                                                     "Possibly Older."));
      EXPECT_TRUE(Read(shared).contains("A Name Saved Since"));
    }
    // Cut before its last value.
    ASSERT_TRUE(QFile::resize(shared, QFileInfo(shared).size() - 3));
    messages.clear();
    EXPECT_FALSE(express->OpenData(shared));
    ASSERT_EQ(messages.size(), 1u);
    const QString offered = QStringLiteral(" The Last Whole Save Of It Is Kept As ") + copy;
    const QString unsure = QStringLiteral(" A Stopped Save Kept A Copy Of It As ") + copy +
                           QStringLiteral(", But The Program Cannot Tell Whether The File Was Written Again Since, So "
                                          "That Copy May Be Older.");
    EXPECT_TRUE(messages[0].text.contains(refused ? offered : unsure)) << messages[0].text.toStdString();
    if (!refused) {
      EXPECT_FALSE(messages[0].text.contains(QStringLiteral("Last Whole Save"))) << messages[0].text.toStdString();
    }
  }
}

// A save whose write fails part-way (a full disk) says so, and that any
// earlier file of that name is unchanged: it is, byte for byte, with nothing
// of the attempt beside it. Written in place (a file with a second name),
// where its earlier bytes could not be put back either, it never says
// "unchanged": it says the file may be damaged and where the whole earlier
// file is, and the next open offers that copy as the last whole save.
TEST_F(CaseFileWindowTest, AWriteThatFailsPartWayLeavesTheEarlierFileWhole) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  const QByteArray record = Saved();
  const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
  for (const bool putBack : {true, false}) {
    SCOPED_TRACE(putBack ? "the earlier bytes put back" : "the earlier bytes not put back either");
    const QString name = putBack ? QStringLiteral("kept.ZPK") : QStringLiteral("lost.ZPK");
    const QString target = Write(name, record);
    const QString folder = QFileInfo(target).path();
    if (!putBack) {
      ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(Path(QStringLiteral("lost, second name.ZPK"))).constData()), 0);
    }
    AgreeToReplace(FileAsShown(target));  // chosen in the save dialog
    Ctl(*express, "ClaimantName").SetText(QStringLiteral("A case that does not fit"));
    messages.clear();
    bool saved = true;
    if (putBack) {
      // No file may grow past a kilobyte: the new record's write fails
      // part-way, as on a full disk.
      rlimit before{};
      ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
      const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
      rlimit small = before;
      small.rlim_cur = 1024;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      saved = express->SaveData(target);
      setrlimit(RLIMIT_FSIZE, &before);
      std::signal(SIGXFSZ, previousSignal);
    } else {
      safe_file_seams::SetStepHook([](safe_file_seams::Step s) {
        return s == safe_file_seams::Step::SyncInPlace || s == safe_file_seams::Step::SyncPutBack ? ENOSPC : 0;
      });
      saved = express->SaveData(target);
      safe_file_seams::SetStepHook(nullptr);
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(messages.size(), 1u);
    const QStringList beside = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (putBack) {
      EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The Case Could Not Be Saved To ") +
                                              QDir::toNativeSeparators(target) + QStringLiteral(": ")))
          << messages[0].text.toStdString();
      EXPECT_TRUE(messages[0].text.endsWith(
          QStringLiteral(". Any Earlier File Of That Name Is Unchanged, And The Case Is Still On The Screen.")))
          << messages[0].text.toStdString();
      EXPECT_EQ(Read(target), record);
      // Nothing of the failed attempt is left beside it.
      EXPECT_EQ(beside.filter("kept").size(), 1);
      EXPECT_TRUE(beside.filter(".paxwold").isEmpty());
      continue;
    }
    const QStringList hidden = beside.filter(QStringLiteral(".paxwold-copy-"));
    ASSERT_EQ(hidden.size(), 1);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("The Case Could Not Be Saved To ") + QDir::toNativeSeparators(target) + QStringLiteral(": ") +
                  full +
                  QStringLiteral(". The File Could Not Be Put Back As It Was Either, So It May Be Damaged: The Whole "
                                 "Earlier File Is Kept In The Folder ") +
                  QDir::toNativeSeparators(folder) + QStringLiteral(" As The Hidden File \"") + hidden[0] +
                  QStringLiteral("\", Which The Next Open Of The File Names And Offers. The Case Is Still On The "
                                 "Screen."));
    EXPECT_EQ(Read(folder + QLatin1Char('/') + hidden[0]), record);
    // Damaged, as a full disk leaves it: the next open offers the copy.
    ASSERT_TRUE(QFile::resize(target, record.size() / 2));
    messages.clear();
    EXPECT_FALSE(express->OpenData(target));
    ASSERT_EQ(messages.size(), 1u);
    const QString copy = QDir::toNativeSeparators(Path(QStringLiteral("lost (Kept From A Stopped Save).ZPK")));
    EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral(" The Last Whole Save Of It Is Kept As ") + copy +
                                          QStringLiteral(": Open That File Instead. The Case On The Screen Has Not "
                                                         "Been Changed.")))
        << messages[0].text.toStdString();
    EXPECT_EQ(Read(copy), record);
  }

  // Saved As over a file that is no case file, larger than any, with a
  // second name: no open of the program ever offers a copy of it, so the
  // message says how the whole earlier file comes back instead.
  const QByteArray archive = QByteArray(kLargestKeptFile + 1, 'a');
  const QString target = Write(QStringLiteral("archive.ZPK"), archive);
  ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                   QFile::encodeName(Path(QStringLiteral("archive, second name.ZPK"))).constData()),
            0);
  AgreeToReplace(FileAsShown(target));  // chosen in the save dialog
  safe_file_seams::SetStepHook([](safe_file_seams::Step s) {
    return s == safe_file_seams::Step::SyncInPlace || s == safe_file_seams::Step::SyncPutBack ? ENOSPC : 0;
  });
  messages.clear();
  EXPECT_FALSE(express->SaveData(target));
  safe_file_seams::SetStepHook(nullptr);
  const QStringList hidden =
      QDir(QFileInfo(target).path()).entryList({QStringLiteral(".paxwold-copy-*")}, QDir::Files | QDir::Hidden);
  ASSERT_EQ(hidden.size(), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            QStringLiteral("The Case Could Not Be Saved To ") + QDir::toNativeSeparators(target) + QStringLiteral(": ") +
                full +
                QStringLiteral(". The File Could Not Be Put Back As It Was Either, So It May Be Damaged: The Whole "
                               "Earlier File Is Kept In The Folder ") +
                QDir::toNativeSeparators(QFileInfo(target).path()) + QStringLiteral(" As The Hidden File \"") +
                hidden[0] + QStringLiteral("\". To Get It Back, Copy That File Over ") +
                QDir::toNativeSeparators(target) + QStringLiteral(". The Case Is Still On The Screen."));
  EXPECT_EQ(Read(QFileInfo(target).path() + QLatin1Char('/') + hidden[0]), archive);
}
#endif

TEST_F(CaseFileWindowTest, TheWriterKeepsDoubleQuotesOutOfEveryText) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  Form9& ws = Forms::Get<Form9>();
  Ctl(ws, "OFText").SetText(QStringLiteral("He said \"no\""));
  Ctl(Forms::Get<Form26>(), "AWages", 0).SetText(QStringLiteral("12\"000"));
  Ctl(ws, "County").SetText(QStringLiteral("\"King\""));
  PartyIncome.ImputeNotes[1] = "Imputed at \"minimum wage\"";
  const QByteArray saved = Saved();
  // The other-factors box keeps what it holds.
  EXPECT_EQ(Ctl(ws, "OFText").Text(), "He said \"no\"");
  const CaseFileReadResult read = ReadCaseFile(saved);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.values[218].toText(), "He said 'no'");
  EXPECT_EQ(read.values[511].toText(), "12'000");
  EXPECT_EQ(read.values[105].toText(), "'King'");
  EXPECT_EQ(read.values[508].toText(), "Imputed at 'minimum wage'");
  // Every text of the file is closed by the quote that opened it.
  EXPECT_EQ(read.valueCount, CaseFileRecord::FieldCount);
}

// --- The commands ------------------------------------------------------------------

TEST_F(CaseFileWindowTest, TheSaveCommandProposesTheCaseNameInTheDataFolder) {
  Set("Paxwold_2020_Wa", "DataLoc", Path(QStringLiteral("cases")));
  Ctl(*express, "ClaimantName").SetText(QStringLiteral("Case A/B: 2020? <x>|*\\"));
  const FileDialogOptions o = Form1::CaseFileDialogOptions(true);
  EXPECT_EQ(o.fileName, "Case AB 2020 x");
  EXPECT_EQ(o.defaultExt, "ZPK");
  EXPECT_EQ(o.filter, "Paxwold 2020 Data and WorkSheet|*.ZPK");
  EXPECT_EQ(o.initialFolder, Path(QStringLiteral("cases")));
  EXPECT_TRUE(o.overwritePrompt);
  EXPECT_EQ(DataFolder, Path(QStringLiteral("cases")));
  const FileDialogOptions open = Form1::CaseFileDialogOptions(false);
  EXPECT_EQ(open.fileName, "");
  EXPECT_EQ(open.initialFolder, Path(QStringLiteral("cases")));

  // The folder is made when first needed, quietly.
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("cases"))).isDir());
  EXPECT_TRUE(messages.empty());

  // One that cannot be made is named before the user chooses where to save.
  Write(QStringLiteral("a file"), "x");
  Set("Paxwold_2020_Wa", "DataLoc", Path(QStringLiteral("a file/cases")));
  Form1::CaseFileDialogOptions(false);
  EXPECT_TRUE(messages.empty());
  Form1::CaseFileDialogOptions(true);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("a file/cases Cannot Be Used: It Could Not Be Created"))
      << messages[0].text.toStdString();

  // Without the setting the dialog starts in its own folder.
  messages.clear();
  Set("Paxwold_2020_Wa", "DataLoc", QString());
  EXPECT_EQ(Form1::CaseFileDialogOptions(true).initialFolder, "");
  EXPECT_TRUE(messages.empty());
}

TEST_F(CaseFileWindowTest, TheExpressCommandsSaveAndOpenAndCancelQuietly) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  const QByteArray record = Saved();
  Form9& ws = Forms::Get<Form9>();
  ws.Show();

  // Cancel: nothing written, no message, the express window in front.
  dialogAnswer = std::nullopt;
  express->Save_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(express->isVisible());
  EXPECT_FALSE(ws.isVisible());
  EXPECT_FALSE(Forms::Get<MDIForm1>().isVisible());

  // A name without extension gets ZPK; so does one with a dot in it, and a
  // name that ends in the extension in any case keeps it.
  dialogAnswer = Path(QStringLiteral("fromExpress"));
  express->Save_Click();
  EXPECT_EQ(Read(Path(QStringLiteral("fromExpress.ZPK"))), record);
  EXPECT_EQ(dialogs.back(), "save:");
  for (const auto& [typed, saved] : std::vector<std::pair<QString, QString>>{
           {"Smith v. Jones", "Smith v. Jones.ZPK"}, {"J. Doe.txt", "J. Doe.txt.ZPK"}, {"doe.zpk", "doe.zpk"},
           {"Doe.Zpk", "Doe.Zpk"}}) {
    dialogAnswer = Path(typed);
    express->Save_Click();
    EXPECT_EQ(Read(Path(saved)), record) << typed.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Smith v. Jones"))));

  // Open: Cancel changes nothing; a file loads and shows the express window.
  Ctl(*express, "ClaimantName").SetText(QStringLiteral("Another case"));
  express->Hide();
  dialogAnswer = std::nullopt;
  express->Open_Click();
  EXPECT_EQ(Ctl(*express, "ClaimantName").Text(), "Another case");
  EXPECT_FALSE(express->isVisible());
  dialogAnswer = Path(QStringLiteral("fromExpress.ZPK"));
  express->Open_Click();
  EXPECT_EQ(Ctl(*express, "ClaimantName").Text(), "Case One, Smith");
  EXPECT_TRUE(express->isVisible());
  // The case changed since it was saved is asked about by each Open.
  EXPECT_EQ(messages.size(), 2u);
  for (const ShownMessage& m : messages) EXPECT_EQ(m.text, kOpenQuestion);
  messages.clear();

  // A failed save says so, and still leaves the express window in front.
  dialogAnswer = Path(QStringLiteral("no such folder/x.ZPK"));
  express->Save_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(express->isVisible());
}

TEST_F(CaseFileWindowTest, TheWorksheetCommandsShareTheFileAndLeaveTheWorksheetInFront) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  const QByteArray record = Saved();
  Form9& ws = Forms::Get<Form9>();
  ws.Show();
  express->Hide();

  dialogAnswer = Path(QStringLiteral("fromWorksheet"));
  ws.SaveWorksheet_Click();
  EXPECT_EQ(Read(Path(QStringLiteral("fromWorksheet.ZPK"))), record);
  EXPECT_TRUE(ws.isVisible());
  EXPECT_FALSE(express->isVisible());

  // Opened from the worksheet while it is reduced: full size again, in the
  // case's print font, the express window left where it was.
  Ctl(*express, "ClaimantName").SetText(QStringLiteral("Another case"));
  ws.ZoomIn_Click();
  ASSERT_EQ(WorksheetSheetSize, "Small");
  dialogAnswer = Path(QStringLiteral("fromWorksheet.ZPK"));
  ws.OpenWorksheet_Click();
  EXPECT_EQ(WorksheetSheetSize, "Large");
  EXPECT_EQ(Ctl(*express, "ClaimantName").Text(), "Case One, Smith");
  EXPECT_FALSE(express->isVisible());
  EXPECT_TRUE(ws.isVisible());
  ASSERT_EQ(messages.size(), 1u);  // the case changed since it was saved
  EXPECT_EQ(messages[0].text, kOpenQuestion);
  messages.clear();
  for (const auto& c : ws.Controls()) {
    if (!c->Has(Prop::Font)) continue;
    EXPECT_EQ(c->Font().name, "Verdana") << c->Name().toStdString();
    if (c->Name() == QLatin1String("t") && c->Index() == 24) EXPECT_EQ(c->Font().size, 14 * ScaleMin);
    else if (c->Name() == QLatin1String("Picture1")) EXPECT_EQ(c->Font().size, 9);
    else EXPECT_EQ(c->Font().size, 9 * ScaleMin) << c->Name().toStdString();
  }
  EXPECT_EQ(Saved(), record);

  // Cancel in either dialog does nothing.
  dialogAnswer = std::nullopt;
  ws.OpenWorksheet_Click();
  ws.SaveWorksheet_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(ws.isVisible());
}

// --- The handler guard ---------------------------------------------------------------

TEST_F(CaseFileWindowTest, HeldBackHandlersRunAgainOnceTheGuardsAreGone) {
  Control& box = Ctl(*express, "ClaimAge");
  Control& option = Ctl(*express, "ClaimMFJ");
  Control& check = Ctl(*express, "ApplyMaintToCS");
  int changes = 0, clicks = 0;
  box.Change = [&] { ++changes; };
  option.Click = [&] { ++clicks; };
  check.Click = [&] { ++clicks; };
  {
    const Form::HandlerSuspension outer(*express);
    {
      const Form::HandlerSuspension inner(*express);
      box.SetText(QStringLiteral("50"));
    }
    box.SetText(QStringLiteral("51"));
    option.SetValue(1);
    check.SetValue(check.Value() == 1 ? 0 : 1);
    EXPECT_TRUE(express->HandlersSuspended());
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(box.Text(), "51");
  EXPECT_EQ(option.Value(), 1);
  EXPECT_FALSE(express->HandlersSuspended());
  box.SetText(QStringLiteral("52"));
  option.SetValue(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// Amounts the entry rule takes, whose yearly figures and totals pass the
// largest amount: a monthly wage of 900,000 is kept as 10,800,000 a year,
// and the gross income adds several such incomes. The case saves, and the saved
// file opens again with every amount as it was: a file the program wrote is
// never refused as damaged.
TEST_F(CaseFileWindowTest, ACaseWhoseYearlyFiguresPassTheLargestAmountOpensAgain) {
  Form13& claim = Forms::Get<Form13>();
  claim.Show();
  claim.Form_Activate();
  for (const char* box : {"Earned", "Self", "LT"}) {
    claim.Box(box).SetText(QString());
    QTest::keyClicks(claim.Box(box).widget(), "900000");
  }
  claim.ExitOut_Click();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  ASSERT_EQ(PartyIncome.ClaimEarnedIncome, 10800000);
  const float gross = PartyIncome.ClaimGrossIncome;
  ASSERT_GT(gross, 20000000);
  const QByteArray saved = Saved();
  PartyIncome = PartyIncomeBlock{};
  ASSERT_TRUE(Open(saved));
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 10800000);
  EXPECT_EQ(PartyIncome.ClaimGrossIncome, gross);
}

// A business figure typed in a shorter period is kept yearly: above the
// largest amount a user types, yet the box took it, every computation used
// it, and the case saves and opens again with it. Worked by hand: a week is
// 7 of the year's 365 days, two weeks 14.
TEST_F(CaseFileWindowTest, ABusinessFigureTypedWeeklyIsSavedAndOpensAgain) {
  struct Row {
    bool claimant;
    const char* period;
    const char* box;
    int column;  // 0 the party, 1 the new spouse
    const char* typed;
    const char* yearly;  // the typed figure x 365 / 7 (or / 14), to the cent
  };
  const Row rows[] = {
      {true, "Weekly", "AWages", 0, "258464.39", "$ 13,477,071.76"},    // 94,339,502.35 / 7
      {false, "Weekly", "DPass", 1, "9999999", "$ 521,428,519.29"},     // 3,649,999,635 / 7
      {true, "SemiWeekly", "BWages", 0, "9999999", "$ 260,714,259.64"},  // 3,649,999,635 / 14
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    ASSERT_TRUE(Open(FileOf(CaseFixture())));
    BusinessWindow& w = row.claimant ? static_cast<BusinessWindow&>(Forms::Get<Form26>())
                                     : static_cast<BusinessWindow&>(Forms::Get<Form27>());
    w.Show();
    w.Form_Activate();
    w.C(QLatin1String(row.period)).RunClick();
    Control& box = w.C(QLatin1String(row.box), row.column);
    box.SetFocus();
    box.SetText(QString());
    QTest::keyClicks(box.widget(), QString::fromLatin1(row.typed));
    QTest::keyClick(box.widget(), Qt::Key_Tab);
    w.C(QStringLiteral("ExitOut")).RunClick();
    ASSERT_FALSE(w.isVisible());
    ASSERT_EQ(box.Text(), QLatin1String(row.yearly));
    const QString path = Path(QStringLiteral("business.ZPK"));
    QFile::remove(path);
    messages.clear();
    ASSERT_TRUE(express->SaveData(path));
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    ASSERT_TRUE(Open(FileOf(CaseFixture())));
    ASSERT_NE(box.Text(), QLatin1String(row.yearly));
    messages.clear();
    ASSERT_TRUE(express->OpenData(path));
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(box.Text(), QLatin1String(row.yearly));
  }
}

// A case whose file would be larger than any case file the reader opens is
// not saved: the box whose text makes it so is named with what it holds,
// before anything is asked or replaced, and the earlier file stays. A case
// whose file is the largest the reader opens saves and opens again.
TEST_F(CaseFileWindowTest, ACaseTooLargeToOpenAgainIsNamedAndNotSaved) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  Control& factors = Ctl(Forms::Get<Form9>(), "OFText");
  factors.SetText(QString());
  // The record without the text: the rest of the case, as the file keeps it.
  const qsizetype rest = Saved().size();
  const QString target = Path(QStringLiteral("large.ZPK"));
  ASSERT_TRUE(express->SaveData(target));
  const QByteArray earlier = Read(target);
  const qsizetype largest = 4 * 1024 * 1024;
  struct Row {
    const char* what;
    qsizetype length;
    bool saves;
  };
  const Row rows[] = {
      {"the issue's 4.5 million characters", 4500000, false},
      {"one character past the largest file", largest - rest + 1, false},
      {"the largest file", largest - rest, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const QString text = QStringLiteral("Factors ") + QString(row.length - 8, QLatin1Char('x'));
    factors.SetText(text);
    messages.clear();
    answers.clear();
    EXPECT_EQ(express->SaveData(target), row.saves);
    if (!row.saves) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text,
                QStringLiteral("The Case Was Not Saved: The Other Factors On The Worksheet Holds \"Factors ") +
                    QString(32, QLatin1Char('x')) + QStringLiteral("...\" (") +
                    QLocale(QLocale::English).toString(qlonglong(row.length)) +
                    QStringLiteral(" Characters), Which Makes The File Larger Than Any Case File Can Be (4,194,304 "
                                   "Characters In All), So It Would Never Open Again. Please Shorten It And Save "
                                   "Again. Any Earlier File Of That Name Is Unchanged."));
      EXPECT_EQ(Read(target), earlier);
      EXPECT_EQ(factors.Text(), text);
      continue;
    }
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(QFileInfo(target).size(), largest);
    ASSERT_TRUE(Open(FileOf(CaseFixture())));
    messages.clear();
    ASSERT_TRUE(express->OpenData(target));
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(factors.Text(), text);
  }
}

// A save written in place (a colleague's over the owner's file) whose file
// the owner moves to another name just before the write or between the
// write and its sync: the case is saved under its name, as a new file, and
// the moved file holds the earlier case again, whole.
TEST_F(CaseFileWindowTest, ASaveWhoseFileIsMovedMeanwhileLosesNoEarlierCase) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  const QByteArray earlier = Saved();
  for (const safe_file_seams::Step when : {safe_file_seams::Step::BeforeWriteInPlace, safe_file_seams::Step::SyncInPlace}) {
    SCOPED_TRACE(when == safe_file_seams::Step::SyncInPlace ? "between the write and its sync" : "just before the write");
    const QString path = Write(QStringLiteral("moved.ZPK"), earlier);
    const QString moved = Path(QStringLiteral("moved, kept.ZPK"));
    ASSERT_TRUE(express->OpenData(path));
    Ctl(*express, "ClaimantName").SetText(QStringLiteral("Saved while the file was moved"));
    safe_file_seams::SetAlwaysInPlace(true);
    safe_file_seams::SetStepHook([&](safe_file_seams::Step s) {
      if (s == when) {
        EXPECT_TRUE(QFile::rename(path, moved));
      }
      return 0;
    });
    messages.clear();
    EXPECT_TRUE(express->SaveData(path));
    safe_file_seams::SetStepHook(nullptr);
    safe_file_seams::SetAlwaysInPlace(false);
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(Read(moved), earlier);
    EXPECT_TRUE(Read(path).contains("Saved while the file was moved"));
    EXPECT_TRUE(QDir(Path(QString())).entryList({QStringLiteral(".paxwold-copy-*")}, QDir::Files | QDir::Hidden).isEmpty());
    ASSERT_TRUE(QFile::remove(moved));
  }
}

// A link put at the case's name since it was opened (by another user of the
// folder), to a free name outside the folder or to another file: the save
// names it, asks nothing and writes nothing, neither there nor anywhere,
// and the case stays on the screen. A case opened through a link is saved
// through it.
TEST_F(CaseFileWindowTest, ASaveFollowsNoLinkPutAtTheCasesNameSinceItWasOpened) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  const QByteArray record = Saved();
  ASSERT_TRUE(QDir().mkdir(Path(QStringLiteral("elsewhere"))));
  const QByteArray another = "another case, kept elsewhere";
  const QString anotherFile = Write(QStringLiteral("elsewhere/another.ZPK"), another);
  const QString free = Path(QStringLiteral("elsewhere/free.ZPK"));
  for (const QString& to : {free, anotherFile}) {
    SCOPED_TRACE(to.toStdString());
    const QString path = Write(QStringLiteral("shared.ZPK"), record);
    ASSERT_TRUE(express->OpenData(path));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(to, path));
    messages.clear();
    EXPECT_FALSE(express->SaveData(path));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The Case Could Not Be Saved To ") + QDir::toNativeSeparators(path) +
                                    QStringLiteral(": Its Name Was Made A Link To ") + QDir::toNativeSeparators(to) +
                                    QStringLiteral(" Since You Opened, Saved Or Chose It, And A Save Follows No Such "
                                                   "Link. Any Earlier File Of That Name Is Unchanged, And The Case Is "
                                                   "Still On The Screen."));
    EXPECT_EQ(Read(anotherFile), another);
    EXPECT_FALSE(QFileInfo::exists(free));
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), to);
    ASSERT_TRUE(QFile::remove(path));
  }
  const QString real = Write(QStringLiteral("elsewhere/real.ZPK"), record);
  const QString link = Path(QStringLiteral("link.ZPK"));
  ASSERT_TRUE(QFile::link(real, link));
  ASSERT_TRUE(express->OpenData(link));
  Ctl(*express, "ClaimantName").SetText(QStringLiteral("Saved through the link"));
  messages.clear();
  EXPECT_TRUE(express->SaveData(link));
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_TRUE(Read(real).contains("Saved through the link"));
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
}

// The business windows' figures, typed a month at sizes a 4-byte float
// keeps no cents of (5,555,555.55 is 5,555,555.5 there), are saved as the
// close leaves them, yearly, and open to the cent in both windows and both
// columns: each box, each item and the column's wage total, by hand
// 12 x 5,555,555.55 = 66,666,666.60, 12 x 131,072.01 = 1,572,864.12,
// 12 x 9,999,998.99 = 119,999,987.88, 12 x 1,048,576.05 = 12,582,912.60,
// wages 119,999,987.88 + 12,582,912.60 = 132,582,900.48. (A yearly figure
// beyond the largest amount typed made the case unsavable.)
TEST_F(CaseFileWindowTest, TheBusinessWindowsFiguresOpenToTheCent) {
  struct Typed {
    const char* box;
    const char* text;
    const char* shown;
    double BusinessColumn::*item;
    double yearly;
  };
  const Typed typed[] = {{"DW2", "5555555.55", "$ 66,666,666.60", &BusinessColumn::DW2, 66666666.60},
                         {"DPass", "131072.01", "$ 1,572,864.12", &BusinessColumn::DPass, 1572864.12},
                         {"AWages", "9999998.99", "$ 119,999,987.88", &BusinessColumn::AWages, 119999987.88},
                         {"BWages", "1048576.05", "$ 12,582,912.60", &BusinessColumn::BWages, 12582912.60}};
  Form26& claimBusiness = Forms::Get<Form26>();
  Form27& otherBusiness = Forms::Get<Form27>();
  const auto typeAll = [&](bool large) {
    for (BusinessWindow* w : {static_cast<BusinessWindow*>(&claimBusiness), static_cast<BusinessWindow*>(&otherBusiness)}) {
      w->Show();
      w->Form_Activate();
      for (const int column : {0, 1})
        for (const Typed& t : typed) {
          Control& c = w->C(QLatin1String(t.box), column);
          c.SetText(QString());
          QTest::keyClicks(c.widget(), large ? QString::fromLatin1(t.text) : QStringLiteral("1"));
          QTest::keyClick(c.widget(), Qt::Key_Tab);
        }
      int cancel = 0;
      w->Form_Unload(cancel);
    }
  };
  typeAll(true);
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  const QByteArray saved = Saved();
  typeAll(false);
  ASSERT_TRUE(Open(saved));
  const std::pair<Form*, BusinessColumn*> columns[] = {{&claimBusiness, &ClaimBus}, {&claimBusiness, &ClaimSpouseBus},
                                                      {&otherBusiness, &OtherBus}, {&otherBusiness, &OtherSpouseBus}};
  for (int k = 0; k < 4; ++k) {
    const auto& [window, items] = columns[k];
    SCOPED_TRACE(k);
    for (const Typed& t : typed) {
      EXPECT_EQ(Ctl(*window, t.box, k % 2).Text(), t.shown) << t.box;
      EXPECT_EQ((*items).*t.item, t.yearly) << t.box;
    }
    EXPECT_EQ(Ctl(*window, "TotalWages", k % 2).Text(), "$ 132,582,900.48");
  }
}

}  // namespace

namespace {

// Every number of a case file is bounded by the largest value the program
// can keep at its position, worked out from how it is kept:
// - an amount kept as the user typed it: the largest amount, 9,999,999;
// - an item of the income and business windows, kept yearly whatever
//   period it was typed in: at most 9,999,999 typed hourly, 9,999,999 x
//   365 / 7 x 40 = 20,857,140,771.43 a year, bounded at 21,000,000,000;
// - an expense of the express window that the worksheet gives back as the
//   sum of two (health care) or five (special expenses) of its lines:
//   19,999,998 and 49,999,995;
// - a figure the program adds up (an income window's total, a worksheet
//   line, the express window's monthly gross income, the business income the
//   worksheet gives back): ten such items, bounded at 210,000,000,000.
// A figure beyond its bound, either way, is damage: the file is refused and
// the case on the screen stays; the bound itself opens.
TEST_F(CaseFileWindowTest, EveryStoredFigureIsBoundedByWhatTheProgramCanKeepThere) {
  struct Row {
    int position;
    const char* what;
    double bound;
  };
  const std::vector<Row> rows = {
      {283, "the claimant's wage, yearly", 21e9},
      {284, "the other party's wage, yearly", 21e9},
      {364, "the new spouse's wage, yearly", 21e9},
      {321, "union dues, yearly", 21e9},
      {305, "maintenance paid, yearly", 21e9},
      {285, "the business income the worksheet gives back", 210e9},
      {293, "the claimant's gross income total", 210e9},
      {303, "an IRA deduction, as typed", 9999999},
      {313, "other credits, as typed", 9999999},
      {59, "worksheet line 1a", 210e9},
      {222, "worksheet line 3", 210e9},
      {24, "the express window's monthly gross income", 210e9},
      {31, "the claimant's day care, as typed", 9999999},
      // The worksheet's lines 10a plus 10b, and 11b to 11d, transferred.
      {42, "the claimant's health care", 2 * 9999999.0},
      {37, "the claimant's special expenses", 5 * 9999999.0},
      // The award Return To Data writes, or the worksheet's line 2f
      // Transfer To Express Form gives back.
      {358, "the current maintenance", 210e9},
      {30, "the child support the request works out", 210e9},
      {253, "the worksheet's support for the first child", 210e9},
      {257, "the worksheet's support for the fifth child", 210e9},
      // Kept yearly whatever period it was typed in, as an income item.
      {512, "a business's wages, kept yearly", 21e9},
  };
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  const QByteArray before = Saved();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto opens = [&](const QString& text) {
      std::vector<V> r = CaseFixture();
      r[size_t(row.position - 1)] = V::Text(text);
      messages.clear();
      const bool opened = Open(FileOf(r));
      EXPECT_EQ(messages.size(), opened ? 0u : 1u);
      return opened;
    };
    const QString bound = QString::number(row.bound, 'f', 0);
    for (const QString& damaged : {QStringLiteral("3.4e38"), QStringLiteral("$ -3.4E+38"), bound + ".01",
                                   QStringLiteral("-") + bound + ".01", QStringLiteral("#NULL#"), QStringLiteral("nan")}) {
      EXPECT_FALSE(opens(damaged)) << damaged.toStdString();
      EXPECT_EQ(Saved(), before) << damaged.toStdString();
    }
    EXPECT_TRUE(opens(bound));
    EXPECT_TRUE(opens(QStringLiteral("-") + bound));
    ASSERT_TRUE(Open(FileOf(CaseFixture())));
  }
  // The wage of the report: 3.4e38 at position 283, as the file keeps it.
  std::vector<V> r = CaseFixture();
  r[282] = V::Text(QStringLiteral("$ 340,000,000,000,000,000,000,000,000,000,000,000,000.00"));
  EXPECT_FALSE(Open(FileOf(r)));
  // The worksheet's support per child as the worksheet shows it.
  r = CaseFixture();
  r[252] = V::Text(QStringLiteral("  $ 999,999,999,999"));
  EXPECT_FALSE(Open(FileOf(r)));
  r[252] = V::Text(QStringLiteral("  $ 1,234"));
  EXPECT_TRUE(Open(FileOf(r)));
}

// The largest amount typed hourly in every gross box of both parties and
// their new spouses, and in the yearly deductions; the child support request
// and the maintenance request run on them (Return To Data writes the award
// as the current maintenance), and Get Data takes them to the worksheet and
// to the financial declaration: the largest figures the program keeps. The
// case and the declaration save and open again as they were.
TEST_F(CaseFileWindowTest, ACaseOfTheLargestFiguresTheProgramKeepsOpensAgain) {
  // A custodial claimant with two children of 4 and 9, no expenses, and the
  // facts the maintenance request needs.
  auto enter = [&](const char* box, const char* text, int index = -1) {
    Ctl(*express, box, index).SetText(QString::fromLatin1(text));
  };
  enter("ClaimantName", "Largest v. Figures");
  enter("NumChild", "2");
  enter("MinChild", "2");
  enter("Child", "4", 0);
  enter("Child", "9", 1);
  Ctl(*express, "CustodialOption").SetValue(1);
  for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimSpecial", "OtherSpecial", "ClaimHealthCare",
                          "OtherHealthCare"})
    enter(box, "$0");
  for (const char* box : {"ClaimNumCare", "OtherNumCare", "PayerDepend17"}) enter(box, "0");
  enter("ClaimDepend17", "2");
  enter("ClaimStateTaxCombo", "As Rate");
  enter("PayerStateTaxCombo", "As Rate");
  enter("ClaimStateTax", ".00");
  enter("PayerStateTax", ".00");
  Ctl(*express, "ClaimHeadHouse").SetValue(1);
  Ctl(*express, "PayerSingle").SetValue(1);
  enter("ClaimAge", "40");
  enter("YrsMarriage", "15");
  enter("EdSkillScore", "8");
  Ctl(*express, "CharOption1").SetValue(1);
  Ctl(*express, "OptionTaxedToPayee").SetValue(1);
  // The economic table carried on in a line past its last row, so that the
  // support grows with the incomes.
  express->Linear_Click();
  // The declaration as the program lays it out at start-up; put back after.
  LayoutFinDecForm();
  struct PutBack {
    Form1* express;
    ~PutBack() {
      express->Dont_Click();
      FDPrintFont = CanvasFont{};
      FDPrintFontSize = 10;
    }
  } putBack{express};
  messages.clear();  // the note on maintenance taxed to the payee
  static const char* const kPeriodic[] = {"Earned", "EarnedExempt", "Self", "ST", "LT", "PT", "Pension", "Free",
                                          "PriorMaint", "SS", "Earned1", "EarnedExempt1", "Self1", "ST1", "LT1",
                                          "PT1", "Pension1", "Free1", "PriorMaint1", "SS1", "StIndus", "Dues",
                                          "PensionPay", "Retire", "PriorMaintPaid", "PriorMaintPaid1",
                                          "PriorMaintPaid2", "PriorMaintPaid3"};
  for (IncomeWindow* w : {static_cast<IncomeWindow*>(&Forms::Get<Form13>()),
                          static_cast<IncomeWindow*>(&Forms::Get<Form14>())}) {
    w->Show();
    w->Form_Activate();
    w->Hourly_Click();
    for (const char* box : kPeriodic) {
      w->Box(box).SetText(QStringLiteral("9999999"));
      w->Box_UserEdit(w->BoxName(box));  // as typed
    }
    w->ExitOut_Click();
  }
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  // 9,999,999 an hour of a 40-hour week is 20,857,140,771 a year.
  EXPECT_NEAR(PartyIncome.ClaimEarnedIncome, 20857140771.0, 20857140771.0 * 1e-6);
  EXPECT_NEAR(PartyIncome.ClaimGrossIncome, 208571407714.0, 208571407714.0 * 1e-6);
  // The child support the request works out passes the largest amount.
  express->C(QStringLiteral("ChildSupportButton")).RunClick();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_GT(AmountValue(Ctl(*express, "ChildSupport").Text()).value_or(0), kLargestAmount);
  Forms::Get<Form5>().ReturnToDataCommand_Click();
  answers = {false};  // no deviation
  express->C(QStringLiteral("AlimonyButton")).RunClick();
  ASSERT_TRUE(Forms::Loaded<Form3>());
  Forms::Get<Form3>().ReturnToDataCommand_Click();
  messages.clear();
  const QString maintenance = Ctl(*express, "CurrentMaintTransfer").Text();
  EXPECT_GT(AmountValue(maintenance).value_or(0), kLargestAmount) << maintenance.toStdString();
  answers = {true};  // Get Data clears the worksheet first
  Forms::Get<MDIForm1>().GetDataFrom();
  Forms::Get<MDIForm1>().Testing_Click();
  messages.clear();
  Form12& fd = Forms::Get<Form12>();
  const QString declared = Ctl(fd, "a31p").Text();
  EXPECT_GT(AmountValue(declared).value_or(0), kLargestAmount) << declared.toStdString();
  const QString declaration = Path(QStringLiteral("largest.FIN"));
  ASSERT_TRUE(fd.SaveFinDec(declaration));
  const QByteArray saved = Saved();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  const QString wage = Ctl(Forms::Get<Form9>(), "a1f", 0).Text();
  PartyIncome = PartyIncomeBlock{};
  ASSERT_TRUE(Open(saved));
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(Ctl(*express, "CurrentMaintTransfer").Text(), maintenance);
  Ctl(fd, "a31p").SetText(QString());
  ASSERT_TRUE(fd.OpenFinDec(declaration));
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(Ctl(fd, "a31p").Text(), declared);
  EXPECT_NEAR(PartyIncome.ClaimEarnedIncome, 20857140771.0, 20857140771.0 * 1e-6);
  EXPECT_EQ(Ctl(Forms::Get<Form9>(), "a1f", 0).Text(), wage);
  // Every figure of the income windows and the worksheet as it was saved.
  const CaseFileReadResult before = ReadCaseFile(saved), after = ReadCaseFile(Saved());
  ASSERT_TRUE(before.ok() && after.ok());
  int figures = 0;
  for (const CaseField& f : CaseFileRecord::Fields()) {
    if (f.window != CaseFieldWindow::Form13 && f.window != CaseFieldWindow::Form14 &&
        f.window != CaseFieldWindow::Form9)
      continue;
    const QString was = before.values[size_t(f.position - 1)].toText();
    EXPECT_EQ(after.values[size_t(f.position - 1)].toText(), was) << f.position << " " << f.control;
    figures += was.size() > 14;  // "$ 1,738,095,064.25" and longer
  }
  EXPECT_GT(figures, 40);
}

}  // namespace

namespace {

// Letters the case file's code page cannot keep are named before the case
// is saved, box by box; No saves nothing, Yes saves them as "?". Western
// European letters keep round-tripping without a word.
TEST_F(CaseFileWindowTest, LettersTheFileCannotKeepAreNamedBeforeSaving) {
  ASSERT_TRUE(Open(FileOf(CaseFixture())));
  Form9& ws = Forms::Get<Form9>();
  const QString target = Path(QStringLiteral("letters.ZPK"));

  // Kept: no question, every letter back.
  const QString kept = QStringLiteral("Renée Muñoz-Brückner, Straße, Åsa Øberg");
  Ctl(*express, "ClaimantName").SetText(kept);
  Ctl(ws, "County").SetText(QStringLiteral("Œuvre € Ÿ"));
  messages.clear();
  ASSERT_TRUE(express->SaveData(target));
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(express->OpenData(target));
  EXPECT_EQ(Ctl(*express, "ClaimantName").Text(), kept);
  EXPECT_EQ(Ctl(ws, "County").Text(), QStringLiteral("Œuvre € Ÿ"));

  // Lost: the question names the boxes by the words beside them ("Case
  // Name" on the express window), their words and the letters. Typed key by
  // key over what each box held.
  const QByteArray before = Read(target);
  auto type = [](Control& box, const QString& text) {
    QWidget* w = box.widget();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_A, QString(c), Qt::NoModifier);
  };
  type(Ctl(*express, "ClaimantName"), QStringLiteral("Łukasz Dvořák"));
  type(Ctl(ws, "ChildText", 1), QStringLiteral("Kamiński"));
  type(Ctl(ws, "County"), QStringLiteral("Nguyễn"));
  ASSERT_EQ(Ctl(*express, "ClaimantName").Text(), QStringLiteral("Łukasz Dvořák"));
  messages.clear();
  answers = {false};
  EXPECT_FALSE(express->SaveData(target));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].buttons, 4);
  EXPECT_EQ(messages[0].title, "Warning");
  EXPECT_EQ(messages[0].text,
            QStringLiteral("The Case File Keeps Its Text In The Western European Code Page, Which Has No Place For "
                           "These Letters: Saved, Each Would Read \"?\" When The Case Is Opened Again.\n"
                           "\nThe Case Name (\"Łukasz Dvořák\"): Ł ř"
                           "\nChild 2's Name On The Worksheet (\"Kamiński\"): ń"
                           "\nThe County On The Worksheet (\"Nguyễn\"): ễ"
                           "\n\nDo You Want To Save The Case Anyway? Choose No To Go Back And Change Them."));
  EXPECT_EQ(Read(target), before);
  EXPECT_EQ(Ctl(*express, "ClaimantName").Text(), "Łukasz Dvořák");

  // Saved anyway: the letters read "?" once the case is opened again.
  messages.clear();
  answers = {true};
  EXPECT_TRUE(express->SaveData(target));
  EXPECT_EQ(messages.size(), 1u);
  ASSERT_TRUE(express->OpenData(target));
  EXPECT_EQ(Ctl(*express, "ClaimantName").Text(), "?ukasz Dvo?ák");
  EXPECT_EQ(Ctl(ws, "ChildText", 1).Text(), "Kami?ski");
}

}  // namespace
