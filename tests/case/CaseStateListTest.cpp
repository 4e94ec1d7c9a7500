// Every shared global is either a piece of the case (CaseState's list, which
// capture, restore, the reset to the fresh start and the tests' reset all go
// through) or named as no part of a case, with why; and it is declared in a
// header that docs/architecture.md names under "Globals" ("Nothing else is
// global"). A global added to a header without either fails here.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "CaseGlobalsReset.h"
#include "WindowTest.h"
#include "case/CaseState.h"
#include "maintenance/Form3.h"
#include "maintenance/MaintenanceGlobals.h"

namespace {

QString SourceRoot() { return QString::fromUtf8(PAX_SOURCE_ROOT); }

QString ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// The names declared by one declaration after its keyword: "T a, b" or
// "std::array<std::array<float, 7>, 7> c = {}" (commas inside brackets do
// not part declarators).
QStringList DeclaredNames(QString decl) {
  QStringList parts;
  int depth = 0;
  QString part;
  for (QChar ch : decl) {
    if (ch == QLatin1Char('<') || ch == QLatin1Char('(') || ch == QLatin1Char('{') || ch == QLatin1Char('['))
      ++depth;
    if (ch == QLatin1Char('>') || ch == QLatin1Char(')') || ch == QLatin1Char('}') || ch == QLatin1Char(']'))
      --depth;
    if (ch == QLatin1Char(',') && depth == 0) {
      parts << part;
      part.clear();
    } else {
      part += ch;
    }
  }
  parts << part;
  QStringList names;
  static const QRegularExpression lastWord(QStringLiteral("([A-Za-z_][A-Za-z_0-9]*)\\s*$"));
  for (QString p : parts) {
    const qsizetype eq = p.indexOf(QLatin1Char('='));
    if (eq >= 0) p.truncate(eq);
    const qsizetype brace = p.indexOf(QLatin1Char('{'));
    if (brace >= 0) p.truncate(brace);
    const QRegularExpressionMatch m = lastWord.match(p);
    if (m.hasMatch()) names << m.captured(1);
  }
  return names;
}

// Every variable a header of src/ declares at namespace scope and that can
// change (constants are no state), with the header it lies in.
QMap<QString, QString> GlobalsInHeaders() {
  QMap<QString, QString> out;
  const QString src = SourceRoot() + QStringLiteral("/src");
  static const QRegularExpression global(
      QStringLiteral("^(?:extern|inline|static)\\s+(?!\"C\")(?!const\\b)(?!constexpr\\b)([^;(]*?)\\s*;"),
      QRegularExpression::MultilineOption);
  QDirIterator it(src, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString rel = QStringLiteral("src/") + QDir(src).relativeFilePath(path);
    QRegularExpressionMatchIterator m = global.globalMatch(ReadAll(path));
    while (m.hasNext())
      for (const QString& name : DeclaredNames(m.next().captured(1))) out.insert(name, rel);
  }
  return out;
}

// The headers the architecture's "Globals" names, in backquotes.
QSet<QString> HeadersNamedInTheArchitecture() {
  const QString doc = ReadAll(SourceRoot() + QStringLiteral("/docs/architecture.md"));
  const qsizetype start = doc.indexOf(QStringLiteral("\n## Globals\n"));
  const qsizetype end = doc.indexOf(QStringLiteral("\n## "), start + 1);
  QSet<QString> out;
  if (start < 0) return out;
  static const QRegularExpression header(QStringLiteral("`(src/[A-Za-z0-9_/]+\\.h)`"));
  QRegularExpressionMatchIterator m = header.globalMatch(doc.mid(start, end - start));
  while (m.hasNext()) out.insert(m.next().captured(1));
  return out;
}

TEST(CaseStateList, EveryGlobalIsCaseStateOrNamedAsNot) {
  const QMap<QString, QString> globals = GlobalsInHeaders();
  // The scan itself finds what it must (a header's path or layout changed).
  ASSERT_EQ(globals.value(QStringLiteral("MaintResults")), QStringLiteral("src/maintenance/MaintenanceGlobals.h"));
  ASSERT_EQ(globals.value(QStringLiteral("OtherSpouseBus")), QStringLiteral("src/income/BusinessItems.h"));
  ASSERT_EQ(globals.value(QStringLiteral("ChildAgesByTier")), QStringLiteral("src/case/CaseGlobals.h"));
  ASSERT_FALSE(globals.contains(QStringLiteral("SingleLifeTable")));  // a constant

  const QStringList caseState = CaseState::GlobalNames();
  QSet<QString> notCaseState;
  for (const CaseState::NotCaseState& g : CaseState::GlobalsNotCaseState()) {
    const QString name = QString::fromLatin1(g.name);
    EXPECT_FALSE(QString::fromLatin1(g.why).trimmed().isEmpty()) << g.name << " is named without why";
    EXPECT_FALSE(caseState.contains(name)) << g.name << " is named both case state and not";
    EXPECT_FALSE(notCaseState.contains(name)) << g.name << " is named twice";
    notCaseState.insert(name);
  }
  for (auto it = globals.cbegin(); it != globals.cend(); ++it)
    EXPECT_TRUE(caseState.contains(it.key()) || notCaseState.contains(it.key()))
        << it.key().toStdString() << " (" << it.value().toStdString()
        << ") is neither in CaseState's list nor named there as no part of a case";
  // Every name of both lists is a global of a header, so neither keeps a
  // name that is gone.
  for (const QString& name : caseState)
    EXPECT_TRUE(globals.contains(name)) << name.toStdString() << " is no global of a header";
  for (const QString& name : notCaseState)
    EXPECT_TRUE(globals.contains(name)) << name.toStdString() << " is no global of a header";
}

TEST(CaseStateList, NothingElseIsGlobal) {
  const QSet<QString> named = HeadersNamedInTheArchitecture();
  ASSERT_TRUE(named.contains(QStringLiteral("src/case/CaseGlobals.h")));
  QSet<QString> holding;
  const QMap<QString, QString> globals = GlobalsInHeaders();
  for (auto it = globals.cbegin(); it != globals.cend(); ++it) {
    holding.insert(it.value());
    EXPECT_TRUE(named.contains(it.value()))
        << it.key().toStdString() << " lies in " << it.value().toStdString()
        << ", which docs/architecture.md does not name under \"Globals\"";
  }
  for (const QString& header : named)
    EXPECT_TRUE(holding.contains(header)) << header.toStdString() << " is named under \"Globals\" and holds none";
}

// The tests' reset goes through the same list: a case's maintenance run,
// score and award do not pass to the next test.
TEST(CaseStateList, TheTestsResetTakesAwayTheMaintenanceRunOfTheTestBefore) {
  MaintResults.CaseScore = 45.86f;
  MaintResults.MaintAward = 5415.12f;
  MaintResults.CaseAssessment = "the earlier case";
  ResetCaseGlobals();
  EXPECT_EQ(MaintResults.CaseScore, 0.0f);
  EXPECT_EQ(MaintResults.MaintAward, 0.0f);
  EXPECT_TRUE(MaintResults == MaintenanceResults{});
}

class CaseStateWindowMembers : public WindowTest {};

// The maintenance window's maintenance in force (what the express window's
// box held when the request opened it, which Return puts back on a notice)
// is the case's: a command that restores the case restores it too.
TEST_F(CaseStateWindowMembers, TheMaintenanceWindowsMaintenanceInForceIsCaseState) {
  Form3& maint = Forms::Get<Form3>();
  maint.SetMaintenanceInForce(QStringLiteral("$1,000"));
  const CaseState found = CaseState::Capture();
  maint.SetMaintenanceInForce(QStringLiteral("$2,500"));
  EXPECT_EQ(CaseState::Differences(found, CaseState::Capture()), QStringList{QStringLiteral("Form3.MaintenanceInForce")});
  found.Restore();
  EXPECT_EQ(maint.MaintenanceInForce(), QStringLiteral("$1,000"));
}

}  // namespace
