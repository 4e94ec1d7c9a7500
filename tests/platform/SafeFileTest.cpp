// The one writer of the program's files: whole or not at all, what the file
// was kept (owner, group, permissions) for whoever may write it, no save lost
// to another copy of the program, any name the system takes.
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct stat Info(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st;
}

QString Make(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString p = dir.filePath(name);
  QFile f(p);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return p;
}

// Files in the folder that a save made on the side and left.
QStringList SideFiles(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList({QStringLiteral(".paxwold*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// The writer's answer as an exit code of a child process.
int Code(const FileWriteResult& r) { return r.ok() ? 0 : r.status == FileWriteStatus::ChangedOnDisk ? 1 : 2; }
constexpr int kWritten = 0, kChanged = 1, kFailed = 2;

// Runs `fn` in a child process as the given user, group and supplementary
// groups, and returns what it returned (-1 when it could not run). Only the
// superuser can become another user; anyone can run as themselves.
int RunAs(uid_t uid, gid_t gid, std::vector<gid_t> groups, const std::function<int()>& fn) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (::geteuid() == 0) {
      if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(99);
    } else if (uid != ::geteuid()) {
      ::_exit(98);
    }
    ::_exit(fn());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Ids no account uses, for the people of a shared office.
constexpr uid_t kColleague = 61001, kUser = 61002;
constexpr gid_t kOffice = 61100, kOwnGroup = 61200;

}  // namespace

TEST(SafeFile, WritingAFileReplacesItWholeAndKeepsWhatItIs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray bytes("the new contents\r\n");

  // A new file gets the permissions any new file gets, not a temporary file's.
  const QString fresh = dir.filePath(QStringLiteral("new.ZPK"));
  ASSERT_TRUE(WriteFileAt(fresh, bytes).ok());
  EXPECT_EQ(Contents(fresh), bytes);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(Info(fresh).st_mode & 07777, 0666 & ~mask);

  // A file replaced keeps its permissions; through a link, the linked file
  // is replaced and the link stays.
  const QString kept = Make(dir, QStringLiteral("kept.pdf"), QByteArray(20000, 'z'));
  ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
  const QString link = dir.filePath(QStringLiteral("link.pdf"));
  ASSERT_TRUE(QFile::link(kept, link));
  ASSERT_TRUE(WriteFileAt(link, bytes).ok());
  EXPECT_EQ(Contents(kept), bytes);
  EXPECT_EQ(Info(kept).st_mode & 07777, 0640u);
  EXPECT_TRUE(QFileInfo(link).isSymLink());

  // A folder is not a file; a folder that is not there holds none.
  EXPECT_EQ(WriteFileAt(dir.path(), bytes).problem, QStringLiteral("It Is A Folder"));
  EXPECT_FALSE(WriteFileAt(dir.filePath(QStringLiteral("none/x.ZPK")), bytes).ok());
  // Nothing but the files themselves is left in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

TEST(SafeFile, AReadOnlyFileIsRefusedForEveryUser) {
  // Run as the superuser, the system itself would let the file be replaced.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = Make(dir, QStringLiteral("locked.ZPK"), "earlier");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  const FileWriteResult r = WriteFileAt(path, "later");
  EXPECT_EQ(r.status, FileWriteStatus::Failed);
  EXPECT_EQ(r.problem, QStringLiteral("The File Is Read-Only"));
  EXPECT_EQ(Contents(path), QByteArray("earlier"));
}

// The temporary name never grows with the file's, so every name the system
// takes (255 bytes) can be saved; a longer one is named as too long.
TEST(SafeFile, EveryNameTheSystemTakesCanBeSaved) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (int length : {248, 250, 255}) {
    SCOPED_TRACE(length);
    const QString name = QString(length - 4, QLatin1Char('c')) + QStringLiteral(".ZPK");
    const QString path = dir.filePath(name);
    ASSERT_TRUE(WriteFileAt(path, "first").ok());
    // Replaced too, not only made.
    const FileWriteResult again = WriteFileAt(path, "second");
    EXPECT_TRUE(again.ok()) << again.problem.toStdString();
    EXPECT_EQ(Contents(path), QByteArray("second"));
  }
  // 256 bytes: in letters, and in letters of two bytes each.
  for (const QString& name : {QString(252, QLatin1Char('c')) + QStringLiteral(".ZPK"),
                              QString(126, QChar(0xE9)) + QStringLiteral(".ZPK")}) {
    const FileWriteResult r = WriteFileAt(dir.filePath(name), "x");
    EXPECT_EQ(r.status, FileWriteStatus::Failed);
    EXPECT_EQ(r.problem, QStringLiteral("The File Name Is Too Long"));
  }
  EXPECT_TRUE(SideFiles(dir).isEmpty());
}

// Two copies of the program on one file: what the other saved meanwhile is
// never replaced without the user's word.
TEST(SafeFile, AFileAnotherProgramChangedIsNotReplacedUnlessTheUserSaysSo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Smith.ZPK"));
  ASSERT_TRUE(WriteFileAt(path, "ours, first").ok());

  // Another copy saves the file (a new file renamed over it).
  ASSERT_EQ(RunAs(::geteuid(), ::getegid(), {}, [&] { return Code(WriteFileAt(path, "theirs")); }), kWritten);
  FileWriteResult r = WriteFileAt(path, "ours, second");
  EXPECT_EQ(r.status, FileWriteStatus::ChangedOnDisk);
  EXPECT_EQ(Contents(path), QByteArray("theirs"));
  r = WriteFileAt(path, "ours, second", IfChangedOnDisk::Replace);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(Contents(path), QByteArray("ours, second"));
  // Nothing changed since: saved at once.
  EXPECT_TRUE(WriteFileAt(path, "ours, third").ok());

  // Opened here, then written over in place by another program with as many
  // bytes: still a change.
  QByteArray read;
  ASSERT_EQ(ReadRegularFileAt(path, 1000, read), DiskFileRead::Ok);
  ASSERT_EQ(RunAs(::geteuid(), ::getegid(), {}, [&] {
              QFile f(path);
              if (!f.open(QIODevice::ReadWrite)) return 3;
              f.write("OURS, THIRD");
              return 0;
            }),
            0);
  EXPECT_EQ(WriteFileAt(path, "ours, fourth").status, FileWriteStatus::ChangedOnDisk);
  EXPECT_EQ(Contents(path), QByteArray("OURS, THIRD"));
  // Read again, it is the file known.
  ASSERT_EQ(ReadRegularFileAt(path, 1000, read), DiskFileRead::Ok);
  EXPECT_TRUE(WriteFileAt(path, "ours, fourth").ok());

  // A file this program never read or wrote: the user chose to replace it in
  // the save dialog.
  const QString other = Make(dir, QStringLiteral("other.ZPK"), "someone's");
  EXPECT_TRUE(WriteFileAt(other, "ours").ok());
}

// Whoever may write a file can save it, and it stays what it was: its owner,
// group and permissions. Where no new file can be given them, the file is
// written in place after a copy of it is on the disk.
TEST(SafeFile, WhoeverMayWriteAFileSavesItAndItKeepsItsOwnerGroupAndMode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const bool root = ::geteuid() == 0;
  if (root) ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
  // The ordinary user: whoever runs the test, or one made up by the superuser.
  const uid_t me = root ? kUser : ::geteuid();
  const gid_t myGroup = root ? kOwnGroup : ::getegid();

  struct Case {
    const char* what;
    bool needsRoot;      // to give the file to others, or to act as another
    uid_t saver;         // who saves, in the groups below
    gid_t saverGroup;
    std::vector<gid_t> saverGroups;
    uid_t owner;         // the file's owner, group and mode
    gid_t group;
    mode_t mode;
    int expected;
  };
  const std::vector<Case> cases = {
      // Runs as an ordinary user too: a user over their own group-writable file.
      {"a user over their own file", false, me, myGroup, {myGroup}, me, myGroup, 0660, kWritten},
      {"the superuser over a user's file", true, 0, 0, {}, kColleague, kOffice, 0640, kWritten},
      {"a group member over a colleague's group-writable file", true, kUser, kOwnGroup, {kOwnGroup, kOffice},
       kColleague, kOffice, 0664, kWritten},
      {"a user over their own file of a group they are not in", true, kUser, kOwnGroup, {kOwnGroup}, kUser,
       kOffice, 0664, kWritten},
      {"a user who may not write a colleague's file", true, kUser, kOwnGroup, {kOwnGroup}, kColleague, kOffice,
       0644, kFailed},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && !root) continue;
    const QString path = Make(dir, QStringLiteral("case%1.ZPK").arg(++n), "earlier");
    if (root) ASSERT_EQ(::chown(QFile::encodeName(path).constData(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
    const struct stat before = Info(path);

    EXPECT_EQ(RunAs(c.saver, c.saverGroup, c.saverGroups, [&] { return Code(WriteFileAt(path, "later")); }),
              c.expected);
    const struct stat after = Info(path);
    EXPECT_EQ(Contents(path), QByteArray(c.expected == kWritten ? "later" : "earlier"));
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
  }
  if (!root) GTEST_SKIP() << "the other users' cases need the superuser";
}

// A save that fails part-way (a full disk) leaves the earlier file whole:
// a user's own file, replaced by a new one, and a colleague's, written in
// place, which gets its earlier bytes back.
TEST(SafeFile, ASaveThatFailsPartWayLeavesTheEarlierFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const bool root = ::geteuid() == 0;
  if (root) ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
  // The ordinary user: whoever runs the test, or one made up by the superuser.
  const uid_t me = root ? kUser : ::geteuid();
  const gid_t myGroup = root ? kOwnGroup : ::getegid();
  struct Case {
    const char* what;
    bool needsRoot;
    uid_t owner;
    gid_t group;
  };
  const Case cases[] = {
      {"the user's own file", false, me, myGroup},
      {"a colleague's group-writable file", true, kColleague, kOffice},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && !root) continue;
    const QString path = Make(dir, QStringLiteral("shared%1.FIN").arg(++n), "earlier");
    if (root) ASSERT_EQ(::chown(QFile::encodeName(path).constData(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    const int code = RunAs(me, myGroup, {myGroup, kOffice}, [&] {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit small{};
      small.rlim_cur = small.rlim_max = 1024;
      if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return 3;
      return Code(WriteFileAt(path, QByteArray(4096, 'n')));
    });
    EXPECT_EQ(code, kFailed);
    EXPECT_EQ(Contents(path), QByteArray("earlier"));
    EXPECT_EQ(Info(path).st_uid, c.owner);
    EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
  }
  if (!root) GTEST_SKIP() << "a colleague's file needs the superuser";
}

TEST(SafeFile, ASaveRemovesTheTemporaryFilesThatKilledSavesLeftInItsFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto make = [&](const char* name, int ageSeconds) {
    const QString p = dir.filePath(QLatin1String(name));
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("part of a record");
    f.flush();
    f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    return p;
  };
  const QString leftOver = make(".paxwold-a1B2c3", 3600);
  // Those of earlier editions: a case's, a declaration's, a PDF's.
  const QString oldCase = make(".Smith v. Jones.ZPK.a1B2c3", 3600);
  const QString oldDeclaration = make(".Smith.FIN.x9Y8z7", 3600);
  const QString oldPdf = make(".pdf-Q1w2E3", 3600);
  const QString running = make(".paxwold-q1w2e3", 0);  // a save still under way
  const QString notOurs = make(".notes.txt.a1b2c3", 3600);
  const QString nearMiss = make(".paxwold-a1b2c", 3600);  // five characters, not six
  const QString visible = make("case.ZPK.a1b2c3", 3600);
  // The only whole copy of a file a killed write in place left.
  const QString copy = make(".paxwold-copy-a1b2c3", 3600);
  QStringList kept = {running, notOurs, nearMiss, visible, copy};
  if (::geteuid() == 0) {
    // Another user's is theirs to clear.
    const QString theirs = make(".paxwold-t1b2c3", 3600);
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    kept << theirs;
  }

  ASSERT_TRUE(WriteFileAt(dir.filePath(QStringLiteral("new.pdf")), "%PDF").ok());
  for (const QString& gone : {leftOver, oldCase, oldDeclaration, oldPdf})
    EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
  for (const QString& k : kept) EXPECT_TRUE(QFileInfo::exists(k)) << k.toStdString();
}
