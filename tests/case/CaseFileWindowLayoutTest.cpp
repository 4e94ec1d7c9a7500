// The case file against its layout, written here by hand: a record with a
// different value at each of its 601 positions opens with every value in its
// own box, and saving the case writes each back at its own position. The
// runs below are the record's layout as documented, kept apart from the
// program's own position table, and the record is put together byte by byte
// here, so a position swapped in the program's table shows against them.
#include <QFile>
#include <cmath>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "CaseFileFixture.h"
#include "RecordLine.h"
#include "WindowTest.h"
#include "calculators/Form16.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "findec/Form12.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "shell/Display.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace stored_case_layout {

// Where a run of positions comes from: '1' express window, '9' worksheet,
// 'D' the declaration's one box, 'I' an income window (Claim... on the
// claimant's, Payer... and Other... on the other party's), 'B' the business
// windows (each name twice: the claimant's window, then the other party's),
// 'P' program state, '-' nothing. A position itself names its window: '3' and
// '4' the claimant's and the other party's income windows, '6' and '7' their
// business windows, 'T' the parenting-time window.
// How it is written: 't' text, 'o' option, 'c' check, 'n' number,
// 's' spare (an empty text), 'e' empty (nothing between the commas), 'h' a
// choice (the name of the option or menu item chosen of its group, as a
// text; here each group's item a new copy does not have chosen; the
// reserve's figure, "$ 1,400", and a check box's digit, "0", unticked).
struct Run {
  int first;
  char window;
  char kind;
  const char* names;  // blank-separated; Name(i) is element i of an array
  int count = 0;      // for spare and empty runs
};

const Run kRuns[] = {
    {1, '1', 't', "ClaimantName NumChild MinChild ClaimAge YrsMarriage EdSkillScore"},
    {7, '1', 'o',
     "NoMinorOption CustodialOption NonCustodialOption SharedOption SplitOption CharOption1 CharOption2 CharOption3"},
    {15, '1', 't', "ClaimantPossessionSplit PercentOfTimeValue OtherPossessionSplit"},
    {18, '1', 'o', "ClaimHeadHouse ClaimSingle"},
    {20, '-', 'e', "", 1},
    {21, '1', 'o', "PayerHeadHouse PayerSingle"},
    {23, '-', 'e', "", 1},
    {24, '1', 't',
     "ClaimGrossInc ClaimDependents ClaimDepend17 PayGrossInc PayerDependents PayerDepend17 ChildSupport "
     "ClaimDayCare ClaimNumCare OtherDayCare OtherNumCare ClaimStateTax PayerStateTax ClaimSpecial "
     "OtherHealthCare OtherSpecial ClaimantPossession18 OtherPossession18 ClaimHealthCare"},
    {43, '9', 't',
     "NameMother NameFather ChildText(0) ChildText(1) ChildText(2) ChildText(3) ChildText(4) "
     "Age(0) Age(1) Age(2) Age(3) Age(4) SText(1) SText(2) SText(3) OEText a1f(0) "
     "b1f c1f d1fPM e1fLT a2f b2f c2f d2f e2f f2fPM g2f a8f b8f a9f b9f c9f d9f e9f f9f a14f "
     "b14f c14f a1m(0) b1m c1m d1mPM e1mLT a2m b2m c2m d2m e2m f2mPM g2m a8m b8m a9m b9m c9m d9m "
     "e9m f9m a14m b14m c14m CaseNumber County"},
    {107, '1', 't', "Child(0) Child(1) Child(2) Child(3) Child(4)"},
    {112, '-', 's', "", 4},
    {116, '9', 't',
     "a14m b14m c14m a16m b16m c16m d16m e16m f16m g16m h16m i16m j16m k16m a17m b17m c17m d17m e17m a20m4 "
     "a18m b18m c18m(0) d18m e18m f18m a18m2 b18m2 c18m2 d18m2 e18m2 f18m2 a19m a19m2 a20m a20m2 "
     "a16f b16f c16f d16f e16f f16f g16f h16f i16f j16f k16f a17f b17f c17f d17f e17f a20f4 "
     "a18f b18f c18f(0) d18f e18f f18f a18f2 b18f2 c18f2 d18f2 e18f2 f18f2 a19f a19f2 a20f a20f2 "
     "OText(1) OText(2) OText(3) OText(4) DText(1) DText(2) DText(3) DText(4) DText(5) NAText(3) "
     "NText(1) NText(2) NText(3) NText(4) NText(5) NText(6) NText(7) NText(8) NText(9) NText(10) NText(11) "
     "NText(12) NText(13) NText(14) NAText(0) NAText(1) a21f b21f c21f d21f a21m b21m c21m d21m OFText "
     "f1f h2f a3f a4 a5 a6f a7f c8f d8"},
    {229, '1', 'h', "OptionTaxedToPayee"},
    {230, '9', 'h', "NeedLimit"},
    {231, '9', 't', "g9f a10 a11 a12f a13f a14f b14f d14f"},
    {239, '-', 's', "", 1},
    {240, '9', 't', "f1m h2m a3m a6m a7m c8m g9m a12m a13m a14m b14m d14m"},
    {252, '-', 's', "", 1},
    {253, '9', 't', "CSupport(0) CSupport(1) CSupport(2) CSupport(3) CSupport(4) OE2Text"},
    {259, '-', 'e', "", 1},
    {260, '9', 't', "NAText(3) NAText(2) a20f4 a20m4"},
    {264, '1', 'h', "FParentOption DualWS IncomeMethod OldTable Linear SquaredDays DontAutoCalc ApplyMaintToCS"},
    {272, '9', 't', "a20f3 a20m3 e21f e21m OE1Text"},
    {277, 'P', 't', "WSPrintFont.name"},
    {278, 'P', 'n', "WSPrintFont.size"},
    {279, '1', 'o', "ClaimMarried PayerMarried"},
    {281, '-', 's', "", 2},
    {283, 'I', 't',
     "ClaimEarned PayerEarned ClaimSelf PayerSelf ClaimFree PayerFree ClaimLT PayerLT ClaimST PayerST "
     "ClaimTotal PayerTotal ClaimPriorMaint PayerPriorMaint ClaimItemizedAmount PayerItemizedAmount "
     "ClaimSelfRetirementDeduct PayerSelfRetirementDeduct ClaimSelfHealthDeduct PayerSelfHealthDeduct "
     "ClaimIRADeduct PayerIRADeduct ClaimPriorMaintPaid PayerPriorMaintPaid"},
    {307, 'I', 'c', "ClaimEICCheck PayerEICCheck"},
    {309, 'I', 't', "ClaimOtherDeduct PayerOtherDeduct"},
    {311, 'I', 'o', "ClaimEICNone PayerEICNone"},
    {313, 'I', 't', "ClaimOtherCredits PayerOtherCredits"},
    {315, 'I', 'o', "ClaimStandardDeduction PayerStandardDeduction ClaimItemizedDeduction PayerItemizedDeduction"},
    {319, 'I', 't', "ClaimStIndus PayerStIndus ClaimDues PayerDues ClaimPensionPay PayerPensionPay"},
    {325, '1', 't', "PayerDays ClaimDays PayerPerCent"},
    {328, '9', 't', "e1fTF e1mTF"},
    {330, 'I', 'o', "ClaimEICOne PayerEICOne ClaimEICTwo PayerEICTwo"},
    {334, 'I', 'c', "PayerSecFamCheck ClaimSecFamCheck"},
    {336, 'I', 't',
     "PayerNumOther ClaimNumOther PayerOtherSupport ClaimOtherSupport ClaimOtherChildAge(0) ClaimOtherChildAge(1) "
     "ClaimOtherChildAge(2) ClaimOtherChildAge(3) ClaimOtherChildAge(4) PayerOtherChildAge(0) "
     "PayerOtherChildAge(1) PayerOtherChildAge(2) PayerOtherChildAge(3) PayerOtherChildAge(4)"},
    {350, '9', 't', "e1fPT e1mPT"},
    {352, 'I', 't', "ClaimPT PayerPT"},
    {354, '9', 't', "d1fCM d1mCM f2fCM f2mCM"},
    {358, '1', 't', "CurrentMaintTransfer"},
    {359, 'D', 't', "d31"},
    {360, 'I', 't', "ClaimEarnedExempt PayerEarnedExempt"},
    {362, '9', 't', "a1m(1) a1f(1)"},
    {364, 'I', 't',
     "ClaimEarned1 PayerEarned1 ClaimEarnedExempt1 PayerEarnedExempt1 ClaimSelf1 PayerSelf1 ClaimFree1 PayerFree1 "
     "ClaimLT1 PayerLT1 ClaimPT1 PayerPT1 ClaimST1 PayerST1 ClaimPriorMaint1 PayerPriorMaint1 ClaimSS1 PayerSS1 "
     "ClaimTotal1 PayerTotal1 ClaimPriorMaintPaid1 PayerPriorMaintPaid1 ClaimSS PayerSS"},
    {388, '1', 't', "ClaimStateTaxCombo PayerStateTaxCombo"},
    {390, '1', 'o', "ClaimMFJ PayerMFJ"},
    {392, 'I', 't', "ClaimItemizedNoLimit PayerItemizedNoLimit"},
    {394, 'P', 'n', "WSPrintFontSize"},
    {395, '9', 'o', "ProposedOption(0) ProposedOption(1) ProposedOption(2) ProposedOption(3) ProposedOption(4)"},
    {400, '9', 't', "ProposedOther"},
    {401, '-', 's', "", 26},
    {427, 'I', 'c', "ClaimRealSDCheck PayerRealSDCheck"},
    {429, '-', 's', "", 1},
    {430, 'I', 'o', "ClaimEICThree PayerEICThree"},
    {432, '9', 't', "g1f g1m i2f i2m"},
    {436, 'I', 't', "ClaimRetire PayerRetire"},
    {438, '9', 't', "SText(4)"},
    {439, '-', 's', "", 6},
    {445, '9', 'c',
     "DeviationCheck(8) DeviationCheck(9) DeviationCheck(10) DeviationCheck(11) DeviationCheck(12) "
     "DeviationCheck(13) DeviationCheck(14) DeviationCheck(15)"},
    {453, '9', 't', "NText(0) c18f(1) c18m(1) e1fSS e1mSS"},
    // 458 to 485: the parenting-time window, added below row by row.
    {486, '1', 'o', "ClaimChild(0) ClaimChild(1) ClaimChild(2) ClaimChild(3) ClaimChild(4)"},
    {491, '-', 's', "", 1},
    {492, '1', 'o', "OtherChild(0) OtherChild(1) OtherChild(2) OtherChild(3) OtherChild(4)"},
    {497, '-', 's', "", 1},
    {498, 'I', 't', "ClaimNumOtherNot PayerNumOtherNot ClaimPension ClaimPension1 PayerPension PayerPension1"},
    {504, '9', 't', "e1mRet e1fRet"},
    {506, 'P', 't', "ClaimImputed OtherImputed ImputeNotes(0) ImputeNotes(1) ImputeNotes(2) ImputeNotes(3)"},
    {512, 'B', 't',
     "AWages(0) BWages(0) CWages(0) DWages(0) CPass(0) DPass(0) REIT(0) AWages(1) BWages(1) CWages(1) "
     "DWages(1) CPass(1) DPass(1) REIT(1)"},
    {540, 'B', 'c', "ATrade(0) BTrade(0) CTrade(0) DTrade(0) ATrade(1) BTrade(1) CTrade(1) DTrade(1)"},
    {556, 'B', 't',
     "AW2(0) BW2(0) CW2(0) DW2(0) AW2(1) BW2(1) CW2(1) DW2(1) ACap(0) BCap(0) CCap(0) DCap(0) ACap(1) BCap(1) "
     "CCap(1) DCap(1) ANot(0) ANot(1) BNot(0) BNot(1)"},
    {596, 'I', 't', "ClaimPriorMaintPaid2 ClaimPriorMaintPaid3 PayerPriorMaintPaid2 PayerPriorMaintPaid3"},
    {600, 'I', 'c', "ClaimantAge65 OtherAge65"},
};

// One position of the record.
struct Pos {
  char window = '-';
  char kind = 'e';
  QString name;
  int index = -1;
};

std::vector<Pos> Layout() {
  std::vector<Pos> out(602);
  auto put = [&](int p, char w, char k, const QString& token) {
    Pos& x = out[size_t(p)];
    EXPECT_EQ(x.kind, 'e') << "position " << p << " twice";
    x.window = w;
    x.kind = k;
    const qsizetype paren = token.indexOf(QLatin1Char('('));
    x.name = paren < 0 ? token : token.left(paren);
    x.index = paren < 0 ? -1 : token.mid(paren + 1).chopped(1).toInt();
  };
  for (const Run& r : kRuns) {
    int p = r.first;
    if (r.kind == 's' || r.kind == 'e') {
      for (int i = 0; i < r.count; ++i) put(p++, '-', r.kind, QString());
      continue;
    }
    for (const QString& t : QString::fromLatin1(r.names).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (r.window == 'B') {
        put(p++, '6', r.kind, t);
        put(p++, '7', r.kind, t);
      } else if (r.window == 'I') {
        put(p++, t.startsWith(QLatin1String("Claim")) ? '3' : '4', r.kind, t);
      } else {
        put(p++, r.window, r.kind, t);
      }
    }
  }
  // The parenting-time window: for each row 0 to 6 (children 1 to 6, then
  // the average) the claimant's nights, the other party's, then the two
  // shares.
  for (int i = 0; i <= 6; ++i) {
    int p = 458 + 4 * i;
    for (const char* n : {"ClaimDays", "PayerDays", "PercentOfTimeValue", "PayerPerCent"})
      put(p++, 'T', 't', QStringLiteral("%1(%2)").arg(QLatin1String(n)).arg(i));
  }
  return out;
}

// An amount as the income and business windows show it once read: "$ 1,283.00"
// for an income, "$ 1,283" for a deduction or a monthly amount.
QString Grouped(long v) {
  QString digits = QString::number(v), out;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += QLatin1Char(',');
    out += digits[i];
  }
  return out;
}
QString Income(long v) { return QStringLiteral("$ ") + Grouped(v) + QStringLiteral(".00"); }
QString Whole(long v) { return QStringLiteral("$ ") + Grouped(v); }

bool IsIncomeItem(const QString& role) {
  static const QStringList kIncome = {"Earned", "EarnedExempt", "Self", "ST", "LT", "PT",
                                      "Pension", "Free", "PriorMaint", "SS"};
  return kIncome.contains(role) || (role.endsWith(QLatin1Char('1')) && kIncome.contains(role.chopped(1)));
}

// The case: a split case of three minors, the claimant with the first and
// third child, single with the standard deduction, two earned-income children,
// a second family and age 65; the other party head of household with an
// itemized deduction. Every text differs from every other; options and checks
// alternate where the case allows.
struct Case {
  std::vector<Pos> layout = Layout();
  std::map<int, QString> text;  // text positions: the text as stored
  std::map<int, int> state;     // option and check positions: 1 or 0
  double fontSize = 10, printSize = 9.75;

  Case() {
    const std::map<QString, QString> express = {
        {"ClaimantName", "Case One, Smith"}, {"NumChild", "4"}, {"MinChild", "3"}, {"ClaimAge", "41"},
        {"YrsMarriage", "12"}, {"EdSkillScore", "9"},
        // Counted again from the children's split choices, and the average
        // of the parenting-time window.
        {"ClaimantPossessionSplit", "2"}, {"OtherPossessionSplit", "1"}, {"PercentOfTimeValue", ".548"},
        {"PayerDays", "165.0"}, {"ClaimDays", "200.0"}, {"PayerPerCent", ".452"},
        {"ClaimDependents", "6"}, {"ClaimDepend17", "5"}, {"PayerDependents", "8"}, {"PayerDepend17", "7"},
        {"ChildSupport", "$ 830"}, {"ClaimDayCare", "$ 331"}, {"ClaimNumCare", "1"}, {"OtherDayCare", "$ 333"},
        {"OtherNumCare", "2"}, {"ClaimStateTax", "$1,235"}, {"PayerStateTax", ".05"}, {"ClaimSpecial", "$ 337"},
        {"OtherHealthCare", "$ 338"}, {"OtherSpecial", "$ 339"}, {"ClaimantPossession18", "14"},
        {"OtherPossession18", "43"}, {"ClaimHealthCare", "$ 342"}, {"CurrentMaintTransfer", "$ 1,358"},
        {"ClaimStateTaxCombo", "As Amount"}, {"PayerStateTaxCombo", "As Rate"}};
    const QStringList optionsOn = {"SplitOption",    "CharOption2",           "ClaimSingle",
                                   "PayerHeadHouse", "ClaimEICTwo",           "ClaimStandardDeduction",
                                   "PayerEICNone",   "PayerItemizedDeduction"};
    const QStringList checksOn = {"ClaimEICCheck", "ClaimSecFamCheck", "ClaimRealSDCheck", "ClaimantAge65"};
    static const char* const kNights[7][4] = {
        {"150.0", "215.0", ".411", ".589"}, {"160.0", "205.0", ".438", ".562"}, {"170.0", "195.0", ".466", ".534"},
        {"180.0", "185.0", ".493", ".507"}, {"190.0", "175.0", ".521", ".479"}, {"210.0", "155.0", ".575", ".425"},
        {"200.0", "165.0", ".548", ".452"}};
    static const char* const kChildAges[5] = {"13", "16", "11", "15", "17"};
    long totals[2][2] = {};  // [claimant, other][this year, last year]
    // Each party's gross a month as counted: each item's whole dollars a
    // month, the claimant's earned income only subject to FICA left out.
    long counted[2] = {};

    for (int p = 1; p <= 601; ++p) {
      const Pos& x = layout[size_t(p)];
      const QString role = x.name.mid(5);
      if (x.kind == 'o') {
        bool on = optionsOn.contains(x.name);
        if (x.name == QLatin1String("ProposedOption")) on = x.index == 3;
        if (x.name == QLatin1String("ClaimChild")) on = x.index == 0 || x.index == 2;
        if (x.name == QLatin1String("OtherChild")) on = x.index == 1;
        state[p] = on;
      } else if (x.kind == 'c') {
        if (x.window == '9') state[p] = x.index % 2 == 0;
        else if (x.window == '6' || x.window == '7') state[p] = p % 2 == 0;
        else state[p] = checksOn.contains(x.name);
      } else if (x.kind == 't') {
        QString& t = text[p];
        switch (x.window) {
          case '1':
            if (x.name == QLatin1String("Child")) t = QLatin1String(kChildAges[x.index]);
            else if (express.count(x.name)) t = express.at(x.name);
            else if (p != 24 && p != 27) ADD_FAILURE() << "no value for " << x.name.toStdString();
            break;  // the gross incomes are set below
          case '9':
            if (x.name == QLatin1String("OFText")) t = QStringLiteral("Other factors, line one\r\nline two");
            else if (x.name == QLatin1String("Age")) t = QString::number(p - 40);  // an age: 10 to 14
            else t = QStringLiteral("W%1").arg(p);
            break;
          case 'D': t = QStringLiteral("Paid by J. Jones"); break;
          case 'T': t = QLatin1String(kNights[x.index][(p - 458) % 4]); break;
          case '6':
          case '7': t = Income(2000 + p); break;
          case 'P':
            if (p == 277) t = QStringLiteral("Verdana");
            else if (p == 506) t = QStringLiteral("Imputed");
            else if (p == 507) t = QStringLiteral("Not Imputed");
            else t = QStringLiteral("Imputation sentence %1, with a comma").arg(p);
            break;
          case '3':
          case '4':
            if (role == QLatin1String("Total") || role == QLatin1String("Total1")) break;  // below
            if (IsIncomeItem(role)) {
              t = Income(1000 + p);
              totals[x.window == '4'][role.endsWith(QLatin1Char('1'))] += 1000 + p;
              const bool imputedAway = x.window == '3' && role == QLatin1String("EarnedExempt");
              if (!role.endsWith(QLatin1Char('1')) && !imputedAway) counted[x.window == '4'] += std::lround((1000 + p) / 12.0);
            } else if (role == QLatin1String("NumOther") || role == QLatin1String("NumOtherNot")) {
              t = QString::number(p % 4);
            } else if (role == QLatin1String("OtherChildAge")) {
              t = QString::number(4 + p % 10);
            } else if (role == QLatin1String("ItemizedNoLimit")) {
              t = x.window == '3' ? QStringLiteral("No") : QStringLiteral("Yes");
            } else if (x.name == QLatin1String("ClaimItemizedAmount")) {
              t = QStringLiteral("$");  // emptied by the standard deduction
            } else {
              t = Whole(1000 + p);
            }
            break;
        }
      }
    }
    // The income windows' totals, and the monthly gross incomes they hand to
    // the express window: the sum of the items' whole dollars a month (a
    // half goes up), as worksheet line 1g counts them. The claimant's income
    // is imputed (position 506), so its gross leaves out its earned income
    // only subject to FICA.
    text[293] = Income(totals[0][0]);
    text[294] = Income(totals[1][0]);
    text[382] = Income(totals[0][1]);
    text[383] = Income(totals[1][1]);
    text[24] = Whole(counted[0]);
    text[27] = Whole(counted[1]);
  }

  // What a choice position holds: the item's name, the reserve's figure,
  // the check box's digit.
  static QString Choice(const Pos& x) {
    if (x.name == QLatin1String("NeedLimit")) return QStringLiteral("$ 1,400");
    if (x.name == QLatin1String("ApplyMaintToCS")) return QStringLiteral("0");
    return x.name;
  }

  // The record line, written from the encoding rules: a text in double
  // quotes, an option #TRUE# or #FALSE#, a check or number bare, a spare "",
  // an empty position nothing at all.
  QByteArray Record(const std::map<int, QString>& texts) const {
    QByteArray line;
    for (int p = 1; p <= 601; ++p) {
      if (p > 1) line += ',';
      const Pos& x = layout[size_t(p)];
      switch (x.kind) {
        case 't': line += '"' + texts.at(p).toLatin1() + '"'; break;
        case 'o': line += state.at(p) ? "#TRUE#" : "#FALSE#"; break;
        case 'c': line += QByteArray::number(state.at(p)); break;
        case 'n': line += QByteArray::number(p == 278 ? fontSize : printSize); break;
        case 's': line += "\"\""; break;
        case 'h': line += '"' + Choice(x).toLatin1() + '"'; break;
        default: break;
      }
    }
    return line + "\r\n";
  }

  // The last position of the same box: the one whose text the box keeps.
  int Owner(int p) const {
    int last = p;
    const Pos& x = layout[size_t(p)];
    for (int q = p + 1; q <= 601; ++q) {
      const Pos& y = layout[size_t(q)];
      if (y.kind == x.kind && y.window == x.window && y.name == x.name && y.index == x.index) last = q;
    }
    return last;
  }

  // What saving the case writes: every box its own text at each of its positions.
  std::map<int, QString> SavedTexts() const {
    std::map<int, QString> out;
    for (const auto& [p, t] : text) out[p] = text.at(Owner(p));
    return out;
  }
};

class CaseFileWindowLayoutTest : public CaseFileFixture {
 protected:
  bool Open(const QByteArray& bytes) {
    QFile f(Path(QStringLiteral("hand.ZPK")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bytes);
    f.close();
    return express->OpenData(f.fileName());
  }

  QByteArray Saved() {
    const QString path = Path(QStringLiteral("saved.ZPK"));
    QFile::remove(path);
    EXPECT_TRUE(express->SaveData(path));
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  Form& Window(char w) {
    switch (w) {
      case '1': return *express;
      case '9': return Forms::Get<Form9>();
      case 'D': return Forms::Get<Form12>();
      case '3': return Forms::Get<Form13>();
      case '4': return Forms::Get<Form14>();
      case '6': return Forms::Get<Form26>();
      case '7': return Forms::Get<Form27>();
      default: return Forms::Get<Form16>();
    }
  }

  // What the box or the global of a position holds now.
  QString Shown(const Pos& x, int p) {
    if (x.window == 'P') {
      switch (p) {
        case 277: return WSPrintFont.name;
        case 506: return QString::fromStdString(PartyIncome.ClaimImputed);
        case 507: return QString::fromStdString(PartyIncome.OtherImputed);
        default: return QString::fromStdString(PartyIncome.ImputeNotes[size_t(p - 508)]);
      }
    }
    const Control& c = Window(x.window).C(x.name, x.index);
    return x.kind == 't' || x.kind == 'h' ? c.Text() : QString::number(c.Value());
  }
};

TEST_F(CaseFileWindowLayoutTest, EveryValueOpensInItsOwnBoxAndIsSavedAtItsOwnPosition) {
  const Case c;
  ASSERT_TRUE(Open(c.Record(c.text)));
  // The reserve and the sequencing the case keeps differ from this copy's
  // settings (those of a new copy): the case's stand, and the user is told.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text.toStdString(),
            "This Case Was Worked With Choices That Differ From Your Settings, And The Case's Choices Stand For This Case: "
            "The Self-Support Reserve Is The Case's $ 1,400 (Your Setting: $ 1,329); The Express Screen's Choice "
            "\"Sequencing\" Is The Case's \"Child Support Is Calculated Before Maintenance\" (Your Setting: "
            "\"Maintenance Is Calculated Before Child Support\"). Your Settings Are Unchanged, And Clear Data Goes "
            "Back To Them.");

  for (int p = 1; p <= 601; ++p) {
    const Pos& x = c.layout[size_t(p)];
    const std::string where = std::to_string(p) + " " + x.name.toStdString() +
                              (x.index >= 0 ? "(" + std::to_string(x.index) + ")" : std::string());
    if (x.kind == 't') {
      // A box named at several positions keeps the last copy.
      QString want = c.text.at(c.Owner(p));
      want.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      EXPECT_EQ(Shown(x, p).toStdString(), want.toStdString()) << where;
    } else if (x.kind == 'o' || x.kind == 'c') {
      EXPECT_EQ(Shown(x, p), QString::number(c.state.at(p))) << where;
    } else if (x.kind == 'h' && x.window == '9') {
      EXPECT_EQ(Shown(x, p), Case::Choice(x)) << where;
    } else if (x.kind == 'h') {
      const Control& item = express->C(x.name);
      if (item.kind() == CtlKind::Check) EXPECT_EQ(QString::number(item.Value()), Case::Choice(x)) << where;
      else EXPECT_TRUE(item.kind() == CtlKind::Menu ? item.Checked() : item.Value() == 1) << where;
    }
  }
  // The worksheet's extrapolation items follow the express window's.
  EXPECT_TRUE(Forms::Get<Form9>().C(QStringLiteral("Linear")).Checked());
  EXPECT_FALSE(Forms::Get<Form9>().C(QStringLiteral("Dont")).Checked());
  EXPECT_EQ(WSPrintFont.size, 10);
  EXPECT_EQ(WSPrintFontSize, 9.75);

  const QByteArray saved = Saved();
  const QByteArray want = c.Record(c.SavedTexts());
  const std::vector<QByteArray> got = SplitRecordLine(saved), wanted = SplitRecordLine(want);
  ASSERT_EQ(got.size(), 601u);
  ASSERT_EQ(wanted.size(), 601u);
  for (int p = 1; p <= 601; ++p)
    EXPECT_EQ(got[size_t(p - 1)].toStdString(), wanted[size_t(p - 1)].toStdString())
        << p << " " << c.layout[size_t(p)].name.toStdString();
  EXPECT_EQ(saved, want);
}

}  // namespace stored_case_layout
