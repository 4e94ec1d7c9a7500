// The default data folder: in the user's documents folder, never one that
// removing the program (or its build folder) would delete, except a folder
// beside the program that already holds the user's files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "WindowTest.h"
#include "shell/DataFolder.h"
#include "shell/Startup.h"

namespace {

class DataFolderTest : public WindowTest {
 protected:
  QTemporaryDir scratch;
  QString program() const { return scratch.path() + QStringLiteral("/program"); }
  QString documents() const { return scratch.path() + QStringLiteral("/Documents"); }
  QString beside() const { return program() + QStringLiteral("/Zpk Data"); }
  void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  }
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(program()));
  }
};

TEST_F(DataFolderTest, TheDocumentsFolderUnlessTheFolderBesideTheProgramHoldsClientFiles) {
  const QString inDocuments = documents() + QStringLiteral("/Zpk Data");
  // Nothing beside the program: the documents folder, and nothing is made.
  EXPECT_EQ(DefaultDataFolder(program(), documents()), inDocuments);
  EXPECT_FALSE(QFileInfo::exists(beside()));
  // An empty folder beside the program, or one holding other files only.
  ASSERT_TRUE(QDir().mkpath(beside()));
  Touch(beside() + QStringLiteral("/notes.txt"));
  Touch(beside() + QStringLiteral("/Smith.pdf"));
  EXPECT_EQ(DefaultDataFolder(program(), documents()), inDocuments);
  // Case files (any letter case) or a financial declaration file keep it in use.
  for (const char* name : {"Smith v. Jones.ZPK", "Doe.zpk", "Roe.FIN"}) {
    SCOPED_TRACE(name);
    const QString file = beside() + QLatin1Char('/') + QLatin1String(name);
    Touch(file);
    EXPECT_EQ(DefaultDataFolder(program(), documents()), beside());
    QFile::remove(file);
  }
  // A desktop without a documents folder: the home folder.
  EXPECT_EQ(DefaultDataFolder(program(), QString()), QDir::homePath() + QStringLiteral("/Zpk Data"));
}

TEST_F(DataFolderTest, AFolderBesideTheProgramThatCannotBeWrittenIsNotOffered) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes in any folder";
  ASSERT_TRUE(QDir().mkpath(beside()));
  Touch(beside() + QStringLiteral("/Doe.ZPK"));
  ASSERT_TRUE(QFile::setPermissions(beside(), QFile::ReadOwner | QFile::ExeOwner));
  EXPECT_EQ(DefaultDataFolder(program(), documents()), documents() + QStringLiteral("/Zpk Data"));
  QFile::setPermissions(beside(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Start-up writes the default only where the settings name no folder: a
// folder they already name stays, wherever it is.
TEST_F(DataFolderTest, StartUpWritesTheDocumentsFolderOnlyWhereNoFolderIsSet) {
  StartupPaintPauseMs = 0;
  // The desktop's documents folder, as the desktop names it.
  QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents()).toUtf8());
  dirs.close();
  ASSERT_TRUE(Main());
  EXPECT_EQ(Get("Paxwold_2020_Wa", "DataLoc"), documents() + QStringLiteral("/Zpk Data"));

  Forms::Reset();
  Set("Paxwold_2020_Wa", "DataLoc", QStringLiteral("/srv/office/Zpk Data"));
  ASSERT_TRUE(Main());
  EXPECT_EQ(Get("Paxwold_2020_Wa", "DataLoc"), QStringLiteral("/srv/office/Zpk Data"));
}

}  // namespace
