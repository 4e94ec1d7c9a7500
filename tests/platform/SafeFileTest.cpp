// The one writer of the program's files: whole or not at all, what the file
// was kept (owner, group, permissions) for whoever may write it, no save lost
// to another copy of the program, any name the system takes.
#include "platform/Clock.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include "platform/SafeFileCopiesRecord.h"
#include "platform/SafeFileSeams.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <fcntl.h>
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

// The user was asked whether to replace the file as it is now, and agreed
// (the save dialog's question).
void Agreed(const QString& path) { AgreeToReplace(FileAsShown(path)); }

// Files in the folder that a save made on the side and left.
// The program's hidden files beside the user's, but for its record of the
// copies kept (Facts).
QStringList SideFiles(const QString& folder) {
  QStringList files =
      QDir(folder).entryList({QStringLiteral(".paxwold*")}, QDir::Files | QDir::Hidden | QDir::System);
  files.removeIf([](const QString& f) { return f.startsWith(QLatin1String(".paxwold-record-")); });
  return files;
}
QStringList SideFiles(const QTemporaryDir& dir) { return SideFiles(dir.path()); }

// The facts of one kind ("copy", "whole", "named", ...) in the records of
// the copies kept beside the files of `folder`, each with its digest.
QStringList Facts(const QString& folder, const char* kind) {
  QStringList facts;
  for (const QString& r :
       QDir(folder).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden))
    for (const QByteArray& line : Contents(folder + QLatin1Char('/') + r).split('\n')) {
      const QList<QByteArray> words = line.split(' ');
      if (words.size() >= 3 && words[1] == kind) facts << QString::fromLatin1(words[2]);
    }
  return facts;
}

// The numbers that more than one fact holds among the records of one file's
// copies kept (the file's record and its users' own), for every file of
// `folder`: "<sum of the file's name> <number>".
QStringList NumbersGivenTwice(const QString& folder) {
  std::map<QString, int> count;
  for (const QString& r :
       QDir(folder).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden))
    for (const QByteArray& line : Contents(folder + QLatin1Char('/') + r).split('\n'))
      if (!line.isEmpty() && !line.startsWith('#') && line.contains(' '))
        ++count[r.mid(16, 16) + u' ' + QString::fromLatin1(line.left(line.indexOf(' ')))];
  QStringList twice;
  for (const auto& [number, n] : count)
    if (n > 1) twice << number;
  return twice;
}

// The digest by which the record knows bytes: the first half of their
// SHA-256, in hex.
QString Digest(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32));
}

// The newest of the copies the file was saved whole after; empty when none.
QString NewestOlder(const KeptCopies& k) { return k.older.empty() ? QString() : k.older.front(); }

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

// What `fn`, run in a child process as RunAs runs it, answers.
QString AnsweredAs(uid_t uid, gid_t gid, std::vector<gid_t> groups, const std::function<QByteArray()>& fn) {
  int out[2];
  EXPECT_EQ(::pipe(out), 0);
  RunAs(uid, gid, std::move(groups), [&] {
    const QByteArray said = fn();
    (void)!::write(out[1], said.constData(), size_t(said.size()));
    return 0;
  });
  ::close(out[1]);
  QByteArray said(8192, '\0');
  const ssize_t got = ::read(out[0], said.data(), size_t(said.size()));
  ::close(out[0]);
  said.resize(std::max<ssize_t>(got, 0));
  return QString::fromUtf8(said);
}

using Step = safe_file_seams::Step;

// The seams put back as they were, whatever a test ends with.
struct Seams {
  Seams() = default;
  Seams(const Seams&) = delete;
  Seams& operator=(const Seams&) = delete;
  ~Seams() {
    safe_file_seams::SetStepHook(nullptr);
    safe_file_seams::SetAlwaysInPlace(false);
    safe_file_seams::SetNoUnnamedFiles(false);
  }
  void Hook(std::function<int(Step)> h) { safe_file_seams::SetStepHook(std::move(h)); }
  void InPlace(bool on) { safe_file_seams::SetAlwaysInPlace(on); }
  void NamedFiles(bool on) { safe_file_seams::SetNoUnnamedFiles(on); }
};

// A copy of the program that is killed at `step` of its save of `path`, as
// when the machine goes down there; it leaves what it made until then.
void SaveKilledAt(const QString& path, const QByteArray& bytes, Step step, bool inPlace = false) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    safe_file_seams::SetAlwaysInPlace(inPlace);
    safe_file_seams::SetStepHook([step](Step s) {
      if (s == step) ::raise(SIGKILL);
      return 0;
    });
    WriteFileAt(path, bytes, IfChangedOnDisk::Replace);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not stopped there";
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

  // A file replaced keeps its permissions; through a link the file was
  // opened through, the linked file is replaced and the link stays.
  const QString kept = Make(dir, QStringLiteral("kept.pdf"), QByteArray(20000, 'z'));
  ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
  const QString link = dir.filePath(QStringLiteral("link.pdf"));
  ASSERT_TRUE(QFile::link(kept, link));
  QByteArray read;
  ASSERT_EQ(ReadRegularFileAt(link, 1 << 20, read), DiskFileRead::Ok);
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

  // Written over in place with as many bytes within the same tick of the
  // file system's clock: the same file, size and time, other bytes.
  ASSERT_EQ(ReadRegularFileAt(path, 1000, read), DiskFileRead::Ok);
  const struct stat known = Info(path);
  ASSERT_EQ(RunAs(::geteuid(), ::getegid(), {}, [&] {
              QFile f(path);
              if (!f.open(QIODevice::ReadWrite)) return 3;
              f.write("OURS, FOURTH");
              f.close();
              const timespec times[2] = {known.st_atim, known.st_mtim};
              return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0 ? 0 : 4;
            }),
            0);
  ASSERT_EQ(Info(path).st_mtim.tv_nsec, known.st_mtim.tv_nsec);
  EXPECT_EQ(WriteFileAt(path, "ours, fifth").status, FileWriteStatus::ChangedOnDisk);
  EXPECT_EQ(Contents(path), QByteArray("OURS, FOURTH"));

  // A file this program never read or wrote, nor showed the user: not
  // replaced. The user agreed to replace it as it was shown; changed again
  // after that, it is asked about again.
  const QString other = Make(dir, QStringLiteral("other.ZPK"), "someone's");
  r = WriteFileAt(other, "ours");
  EXPECT_EQ(r.status, FileWriteStatus::ChangedOnDisk);
  EXPECT_TRUE(r.unseen);
  EXPECT_EQ(Contents(other), QByteArray("someone's"));
  const ShownFile shown = FileAsShown(other);
  ASSERT_EQ(RunAs(::geteuid(), ::getegid(), {}, [&] {
              QFile f(other);
              return f.open(QIODevice::ReadWrite) && f.write("SOMEONE'S") == 9 ? 0 : 3;
            }),
            0);
  AgreeToReplace(shown);
  r = WriteFileAt(other, "ours");
  EXPECT_EQ(r.status, FileWriteStatus::ChangedOnDisk);
  EXPECT_FALSE(r.unseen);
  EXPECT_EQ(Contents(other), QByteArray("SOMEONE'S"));
  Agreed(other);
  EXPECT_TRUE(WriteFileAt(other, "ours").ok());
  EXPECT_EQ(Contents(other), QByteArray("ours"));
}

// Whoever may write a file can save it, and it stays what it was: its owner,
// group and permissions. Where no new file can be given them, the file is
// written in place after a copy of it is on the disk. Every row runs both
// ways: as the system lets it, and written in place (the writer's seam), so
// that the write in place runs for an ordinary user too.
TEST(SafeFile, WhoeverMayWriteAFileSavesItAndItKeepsItsOwnerGroupAndMode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const bool root = ::geteuid() == 0;
  if (root) { ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0); }
  // The ordinary user: whoever runs the test, or one made up by the superuser.
  const uid_t me = root ? kUser : ::geteuid();
  const gid_t myGroup = root ? kOwnGroup : ::getegid();
  // Another group of the ordinary user's, for a file whose group a new file
  // is given by a change of group.
  gid_t myOtherGroup = root ? kOffice : gid_t(-1);
  if (!root) {
    std::vector<gid_t> groups(size_t(std::max(::getgroups(0, nullptr), 0)));
    if (!groups.empty() && ::getgroups(int(groups.size()), groups.data()) > 0)
      for (gid_t g : groups)
        if (g != myGroup) myOtherGroup = g;
  }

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
    mode_t keeps = 0;             // the mode after the save, where it is not the file's own
    const char* said = nullptr;   // why the save was refused, where it was
  };
  const std::vector<Case> cases = {
      // Runs as an ordinary user too: a user over their own group-writable file.
      {"a user over their own file", false, me, myGroup, {myGroup}, me, myGroup, 0660, kWritten},
      {"a user over their own file of another of their groups", false, me, myGroup, {myGroup, myOtherGroup}, me,
       myOtherGroup, 0664, kWritten},
      {"the superuser over a user's file", true, 0, 0, {}, kColleague, kOffice, 0640, kWritten},
      {"a group member over a colleague's group-writable file", true, kUser, kOwnGroup, {kOwnGroup, kOffice},
       kColleague, kOffice, 0664, kWritten},
      {"a user over their own file of a group they are not in", true, kUser, kOwnGroup, {kOwnGroup}, kUser,
       kOffice, 0664, kWritten},
      {"a user who may not write a colleague's file", true, kUser, kOwnGroup, {kOwnGroup}, kColleague, kOffice,
       0644, kFailed},
      // An ordinary user's own: the group may write it, its owner may not.
      {"a user who may not write their own file", false, me, myGroup, {myGroup}, me, myGroup, 0464, kFailed},
      // A file its owner could only write: the case saved is one they can open.
      {"a user over their own file they may only write", false, me, myGroup, {myGroup}, me, myGroup, 0200, kWritten,
       0600},
      // Written in place for a colleague, a file must be read first, for
      // the copy kept while it is written: that is what refuses it.
      {"a group member over a colleague's file they may write but not read", true, kUser, kOwnGroup,
       {kOwnGroup, kOffice}, kColleague, kOffice, 0620, kFailed, 0,
       "You Are Not Allowed To Read The File, So No Copy Of It Can Be Kept While It Is Written Over"},
  };
  QStringList skipped;
  int n = 0;
  for (const bool inPlace : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (inPlace ? ", written in place" : ""));
      // What an ordinary user cannot set up is named below, not passed over.
      if ((c.needsRoot && !root) || c.group == gid_t(-1)) {
        if (!inPlace) skipped << QString::fromLatin1(c.what);
        continue;
      }
      const QString path = Make(dir, QStringLiteral("case%1.ZPK").arg(++n), "the earlier, longer record");
      // The superuser gives the file away; a user may give their own file to another of their groups.
      ASSERT_EQ(::chown(QFile::encodeName(path).constData(), root ? c.owner : uid_t(-1), c.group), 0);
      ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
      const struct stat before = Info(path);
      Agreed(path);

      const QString answer = AnsweredAs(c.saver, c.saverGroup, c.saverGroups, [&] {
        safe_file_seams::SetAlwaysInPlace(inPlace);
        const FileWriteResult r = WriteFileAt(path, "later");
        return QByteArray::number(Code(r)) + '|' + r.problem.toUtf8();
      });
      EXPECT_EQ(answer.section(u'|', 0, 0), QString::number(c.expected));
      if (c.said) {
        EXPECT_EQ(answer.section(u'|', 1), QString::fromUtf8(c.said));
      }
      const struct stat after = Info(path);
      EXPECT_EQ(Contents(path), QByteArray(c.expected == kWritten ? "later" : "the earlier, longer record"));
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_gid, before.st_gid);
      EXPECT_EQ(after.st_mode & 07777, c.keeps ? c.keeps : c.mode);
      // Written in place, the file is the same file.
      if (inPlace && c.expected == kWritten) {
        EXPECT_EQ(after.st_ino, before.st_ino);
      }
      EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
    }
  }
  if (!skipped.isEmpty())
    GTEST_SKIP() << "not run, needing the superuser or a second group: " << skipped.join(QStringLiteral("; ")).toStdString();
}

// A save that fails part-way (a full disk) leaves the earlier file whole:
// a user's own file, replaced by a new one or written in place, and a
// colleague's, written in place, which gets its earlier bytes back.
TEST(SafeFile, ASaveThatFailsPartWayLeavesTheEarlierFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const bool root = ::geteuid() == 0;
  if (root) { ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0); }
  // The ordinary user: whoever runs the test, or one made up by the superuser.
  const uid_t me = root ? kUser : ::geteuid();
  const gid_t myGroup = root ? kOwnGroup : ::getegid();
  struct Case {
    const char* what;
    bool needsRoot;
    bool inPlace;
    uid_t owner;
    gid_t group;
  };
  const Case cases[] = {
      {"the user's own file", false, false, me, myGroup},
      {"the user's own file, written in place", false, true, me, myGroup},
      {"a colleague's group-writable file", true, false, kColleague, kOffice},
  };
  QStringList skipped;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && !root) {
      skipped << QString::fromLatin1(c.what);
      continue;
    }
    const QString path = Make(dir, QStringLiteral("shared%1.FIN").arg(++n), "earlier");
    if (root) { ASSERT_EQ(::chown(QFile::encodeName(path).constData(), c.owner, c.group), 0); }
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    Agreed(path);
    const int code = RunAs(me, myGroup, {myGroup, kOffice}, [&] {
      safe_file_seams::SetAlwaysInPlace(c.inPlace);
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
  if (!skipped.isEmpty())
    GTEST_SKIP() << "not run, needing the superuser: " << skipped.join(QStringLiteral("; ")).toStdString();
}

// The memory this process has mapped, in bytes (the system's count).
qint64 MemoryMapped() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmSize:")) return line.mid(7).trimmed().split(' ').front().toLongLong() * 1024;
  return -1;
}

// A file of 2 GiB with a second name (so written in place), three pieces of
// it written and the rest holes, saved over by a program whose memory is
// bounded far below the file's size and the pieces' together: the save
// holds none of it whole (its copy is made, and the earlier bytes put back
// when the write fails, a piece at a time), and ends as a save does.
TEST(SafeFile, SavingOverAFileOfAnySizeHoldsNoneOfItInMemory) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Smith.ZPK")), second = dir.filePath(QStringLiteral("Smith 2.ZPK"));
  constexpr qint64 kSize = qint64(2) << 30, kPiece = qint64(32) << 20;
  const qint64 pieces[] = {0, qint64(1) << 30, kSize - kPiece};
  auto pieceAt = [](int i) { return QByteArray(int(kPiece), char('a' + i)); };
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kSize));
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(f.seek(pieces[i]));
      ASSERT_EQ(f.write(pieceAt(i)), kPiece);
    }
  }
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
  const ino_t node = Info(path).st_ino;
  for (const bool writeFails : {true, false}) {
    SCOPED_TRACE(writeFails ? "the write in place fails" : "the write in place succeeds");
    Agreed(path);
    const int code = RunAs(::geteuid(), ::getegid(), {::getegid()}, [&] {
      // Room for the program as it is and 64 MiB more.
      rlimit bound{};
      bound.rlim_cur = bound.rlim_max = rlim_t(MemoryMapped() + (qint64(64) << 20));
      if (::setrlimit(RLIMIT_AS, &bound) != 0) return 3;
      if (writeFails) safe_file_seams::SetStepHook([](Step s) { return s == Step::SyncInPlace ? EIO : 0; });
      return Code(WriteFileAt(path, "the case saved over it"));
    });
    EXPECT_EQ(Info(path).st_ino, node);
    EXPECT_EQ(Info(second).st_ino, node);
    EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
    if (writeFails) {
      // The earlier bytes are back, to the last one.
      ASSERT_EQ(code, kFailed);
      ASSERT_EQ(Info(path).st_size, kSize);
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(f.seek(pieces[i]));
        EXPECT_TRUE(f.read(kPiece) == pieceAt(i)) << "piece " << i;
      }
      for (const qint64 hole : {kPiece, (qint64(1) << 30) - 4096, kSize - kPiece - 4096}) {
        ASSERT_TRUE(f.seek(hole));
        EXPECT_EQ(f.read(4096), QByteArray(4096, '\0')) << hole;
      }
    } else {
      EXPECT_EQ(code, kWritten);
      EXPECT_EQ(Contents(second), "the case saved over it");
    }
  }
}

// The disk says it could not keep the bytes (a sync fails): the save fails
// with the system's reason and the earlier file is whole, for a new file that
// was to take its place, for the safety copy of a write in place, and for the
// write in place itself, whose earlier bytes go back: a longer file written
// over by a shorter record is the longer file again, to its last byte.
TEST(SafeFile, ASyncThatFailsFailsTheSaveAndLeavesTheEarlierFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray earlier = QByteArray("the earlier record, longer than the new one ") + QByteArray(5000, 'e');
  const QByteArray shorter("a shorter record");
  struct Case {
    const char* what;
    bool inPlace;
    Step failing;
  };
  const Case cases[] = {
      {"the new file", false, Step::SyncNewFile},
      {"the safety copy", true, Step::SyncCopy},
      {"the write in place", true, Step::SyncInPlace},
      {"a fault between the copy and the write in place", true, Step::BeforeWriteInPlace},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = Make(dir, QStringLiteral("synced%1.ZPK").arg(++n), earlier);
    Agreed(path);
    const ino_t node = Info(path).st_ino;
    Seams seams;
    seams.InPlace(c.inPlace);
    std::vector<Step> seen;
    seams.Hook([&](Step s) {
      seen.push_back(s);
      return s == c.failing ? EIO : 0;
    });
    const FileWriteResult r = WriteFileAt(path, shorter);
    EXPECT_EQ(r.status, FileWriteStatus::Failed);
    EXPECT_EQ(r.problem, QString::fromLocal8Bit(std::strerror(EIO)));
    EXPECT_EQ(Contents(path), earlier);
    EXPECT_EQ(Info(path).st_ino, node);
    EXPECT_NE(std::find(seen.begin(), seen.end(), c.failing), seen.end());
    EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
  }

  // Neither the write in place nor the earlier bytes put back reach the disk,
  // or the program is stopped while they go back (the file left cut): the
  // copy stays, and the answer says plainly that the file may be damaged and
  // where the whole earlier file is (never that it is unchanged). The next
  // open names that copy and offers it as the last whole save, also beside
  // a record that holds those bytes as older (a copy of them kept, named and
  // removed, the file saved whole with others since, and then those bytes
  // put back by another program).
  struct PutBack {
    const char* what;
    bool recordHoldsThemOlder;
    bool stopped;  // the program is stopped while the bytes go back
  };
  const PutBack putBacks[] = {
      {"the put-back refused", false, false},
      {"the put-back refused, beside a record that holds those bytes as older", true, false},
      {"the program stopped during the put-back", false, true},
      {"the program stopped during the put-back, beside a record that holds those bytes as older", true, true},
  };
  for (const PutBack& p : putBacks) {
    SCOPED_TRACE(p.what);
    const QString path = Make(dir, QStringLiteral("lost%1.ZPK").arg(++n), earlier);
    Agreed(path);
    if (p.recordHoldsThemOlder) {
      SaveKilledAt(path, "never written", Step::BeforeWriteInPlace, true);
      KeptCopies named;
      ASSERT_FALSE(UnfinishedSaveNotice(path, &named).isEmpty());
      ASSERT_EQ(Contents(named.newest), earlier);
      ASSERT_TRUE(QFile::remove(named.newest));
      ASSERT_TRUE(WriteFileAt(path, "saved whole with other bytes", IfChangedOnDisk::Replace).ok());
      Make(dir, QFileInfo(path).fileName(), earlier);
      Agreed(path);
    }
    const QString hiddenStart = QStringLiteral(".paxwold-copy-") +
                                QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(QFileInfo(path).fileName()),
                                                                             QCryptographicHash::Sha1)
                                                        .toHex()
                                                        .left(16));
    auto hidden = [&] { return QDir(dir.path()).entryList({hiddenStart + u'*'}, QDir::Files | QDir::Hidden); };
    if (p.stopped) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        safe_file_seams::SetAlwaysInPlace(true);
        safe_file_seams::SetStepHook([&](Step s) {
          if (s == Step::SyncPutBack) {
            // Stopped with a third of the earlier bytes back.
            (void)QFile::resize(path, earlier.size() / 3);
            ::raise(SIGKILL);
          }
          return s == Step::SyncInPlace ? EIO : 0;
        });
        WriteFileAt(path, shorter);
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status));
    } else {
      Seams seams;
      seams.InPlace(true);
      seams.Hook([](Step s) { return s == Step::SyncInPlace ? EIO : s == Step::SyncPutBack ? ENOSPC : 0; });
      const FileWriteResult r = WriteFileAt(path, shorter);
      EXPECT_EQ(r.status, FileWriteStatus::Failed);
      EXPECT_TRUE(r.earlierNotPutBack);
      ASSERT_EQ(hidden().size(), 1);
      EXPECT_EQ(r.problem, QString::fromLocal8Bit(std::strerror(EIO)) +
                               QStringLiteral(". The File Could Not Be Put Back As It Was Either, So It May Be Damaged: "
                                              "The Whole Earlier File Is Kept In The Folder ") +
                               dir.path() + QStringLiteral(" As The Hidden File \"") + hidden()[0] +
                               QStringLiteral("\", Which The Next Open Of The File Names And Offers"));
      // Damaged, as a full disk leaves it.
      ASSERT_TRUE(QFile::resize(path, 0));
    }
    ASSERT_EQ(hidden().size(), 1);
    EXPECT_EQ(Contents(dir.filePath(hidden()[0])), earlier);
    for (int open = 0; open < 2; ++open) {
      KeptCopies kept;
      EXPECT_EQ(UnfinishedSaveNotice(path, &kept).isEmpty(), open == 1);
      EXPECT_EQ(kept.newer.empty() ? QByteArray() : Contents(kept.newer.front()), earlier);
      EXPECT_TRUE(kept.unsure.empty());
    }
    EXPECT_TRUE(hidden().isEmpty());
    EXPECT_EQ(NumbersGivenTwice(dir.path()), QStringList());
  }

  // A file no open of the program reads (a printout, a file larger than the
  // largest of its kind): the answer says how to get the whole earlier file
  // back, since no open will ever offer it.
  struct NotOffered {
    const char* what;
    const char* name;
    QByteArray bytes;
    qint64 largest;
  };
  const NotOffered notOffered[] = {
      {"a printout", "printout.pdf", earlier, 0},
      {"a file larger than any case", "archive.ZPK", QByteArray(kLargestKeptFile + 1, 'a'), kLargestKeptFile},
  };
  for (const NotOffered& o : notOffered) {
    SCOPED_TRACE(o.what);
    const QString path = Make(dir, QString::fromLatin1(o.name), o.bytes);
    Agreed(path);
    Seams seams;
    seams.InPlace(true);
    seams.Hook([](Step s) { return s == Step::SyncInPlace ? EIO : s == Step::SyncPutBack ? ENOSPC : 0; });
    const FileWriteResult r = WriteFileAt(path, shorter, IfChangedOnDisk::Refuse, o.largest);
    EXPECT_TRUE(r.earlierNotPutBack);
    const QStringList hidden = SideFiles(dir).filter(QStringLiteral(".paxwold-copy-"));
    ASSERT_EQ(hidden.size(), 1) << SideFiles(dir).join(u' ').toStdString();
    EXPECT_TRUE(r.problem.endsWith(QStringLiteral(" As The Hidden File \"") + hidden[0] +
                                   QStringLiteral("\". To Get It Back, Copy That File Over ") + path))
        << r.problem.toStdString();
    EXPECT_EQ(Contents(dir.filePath(hidden[0])), o.bytes);
    ASSERT_TRUE(QFile::remove(dir.filePath(hidden[0])));
  }
}

// The copy of a file written in place is on the disk under its own name
// before the write begins, and gone once the write is done; while the save
// runs, an open of the file leaves it alone. Saves killed between the two
// leave their copies, which later saves do not forget: the next open names
// every one, newest first, under names beside the file that the user sees
// (a file of the user's with such a name is passed over), and then says
// nothing more.
TEST(SafeFile, TheSafetyCopyOfAWriteInPlaceIsOnTheDiskUntilTheWriteIsDone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray earlier("the earlier record");
  const QString path = Make(dir, QStringLiteral("Smith.ZPK"), earlier);
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  Agreed(path);
  auto copies = [&] {
    return QDir(dir.path()).entryList({QStringLiteral(".paxwold-copy-*")}, QDir::Files | QDir::Hidden);
  };
  {
    Seams seams;
    seams.InPlace(true);
    int checked = 0;
    seams.Hook([&](Step s) {
      if (s != Step::BeforeWriteInPlace) return 0;
      ++checked;
      const QStringList made = copies();
      EXPECT_EQ(made.size(), 1);
      if (made.size() == 1) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.paxwold-copy-[0-9a-f]{16}-[a-z0-9]{6}$")).match(made[0]).hasMatch());
        EXPECT_EQ(Contents(dir.filePath(made[0])), earlier);
        // Readable by whoever could read the file, and by no one else.
        EXPECT_EQ(Info(dir.filePath(made[0])).st_mode & 07777, 0640u);
      }
      EXPECT_EQ(Contents(path), earlier);
      // The copy of a save under way is not one a stopped save left.
      EXPECT_TRUE(UnfinishedSaveNotice(path).isEmpty());
      EXPECT_EQ(copies(), made);
      return 0;
    });
    ASSERT_TRUE(WriteFileAt(path, "the new record").ok());
    EXPECT_EQ(checked, 1);
  }
  EXPECT_EQ(Contents(path), QByteArray("the new record"));
  EXPECT_TRUE(copies().isEmpty());
  EXPECT_TRUE(UnfinishedSaveNotice(path).isEmpty());

  // Killed between the copy and the write, twice; the file saved between
  // and after.
  SaveKilledAt(path, "a record never written", Step::BeforeWriteInPlace, true);
  ASSERT_EQ(copies().size(), 1);
  const QString first = dir.filePath(copies()[0]);
  ASSERT_TRUE(WriteFileAt(path, "saved again", IfChangedOnDisk::Replace).ok());
  SaveKilledAt(path, "another record never written", Step::BeforeWriteInPlace, true);
  ASSERT_TRUE(WriteFileAt(path, "saved once more", IfChangedOnDisk::Replace).ok());
  ASSERT_EQ(copies().size(), 2);
  // The first copy is the older.
  QFile older(first);
  ASSERT_TRUE(older.open(QIODevice::ReadWrite));
  ASSERT_TRUE(older.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(9, 0)), QFileDevice::FileModificationTime));
  older.close();
  // A file of the user's with the name a kept copy would take.
  const QString users = Make(dir, QStringLiteral("Smith (Kept From A Stopped Save).ZPK"), "the user's own");
  // Another file of the folder is told nothing.
  const QString other = Make(dir, QStringLiteral("Jones.ZPK"), "theirs");
  EXPECT_TRUE(UnfinishedSaveNotice(other).isEmpty());

  const QString kept2 = dir.filePath(QStringLiteral("Smith (Kept From A Stopped Save 2).ZPK"));
  const QString kept3 = dir.filePath(QStringLiteral("Smith (Kept From A Stopped Save 3).ZPK"));
  KeptCopies named;
  EXPECT_EQ(UnfinishedSaveNotice(path, &named),
            QStringLiteral("2 Saves Of This File Were Stopped Before They Ended. The File As It Was Before Each Of "
                           "Them Is Kept In The Folder ") +
                dir.path() +
                QStringLiteral(", Newest First, From \"Smith (Kept From A Stopped Save 2).ZPK\" To \"Smith (Kept From "
                               "A Stopped Save 3).ZPK\"."));
  EXPECT_EQ(named.count, 2);
  EXPECT_EQ(named.newest, kept2);
  EXPECT_EQ(Contents(kept2), QByteArray("saved again"));
  EXPECT_EQ(Contents(kept3), QByteArray("the new record"));
  EXPECT_EQ(Contents(users), QByteArray("the user's own"));
  EXPECT_TRUE(copies().isEmpty());
  EXPECT_TRUE(UnfinishedSaveNotice(path).isEmpty());
  EXPECT_EQ(Contents(path), QByteArray("saved once more"));
}

// However many saves of one file were stopped, each copy they kept is named
// once, the newest first, so that the last whole save has the first name;
// a later open names none again, and the newest is still the file's last
// whole save.
TEST(SafeFile, EveryCopyOfManyStoppedSavesIsNamedOnceTheNewestFirst) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = Make(dir, QStringLiteral("Smith.ZPK"), "the file");
  const QString key = QString::fromLatin1(
      QCryptographicHash::hash(QByteArray("Smith.ZPK"), QCryptographicHash::Sha1).toHex().left(16));
  // Copies as stopped saves leave them, a minute apart, the last the newest.
  constexpr int kCopies = 130;
  const QDateTime now(QDate(2020, 1, 1), QTime(12, 0));
  for (int i = 0; i < kCopies; ++i) {
    QFile copy(dir.filePath(QStringLiteral(".paxwold-copy-%1-c%2").arg(key).arg(i, 5, 10, QLatin1Char('0'))));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(QByteArray("copy ") + QByteArray::number(i));
    ASSERT_TRUE(copy.setFileTime(now.addSecs(60 * (i - kCopies)), QFileDevice::FileModificationTime));
  }
  auto kept = [&](int n) {
    return dir.filePath(n == 1 ? QStringLiteral("Smith (Kept From A Stopped Save).ZPK")
                               : QStringLiteral("Smith (Kept From A Stopped Save %1).ZPK").arg(n));
  };
  KeptCopies named;
  EXPECT_EQ(UnfinishedSaveNotice(path, &named),
            QStringLiteral("130 Saves Of This File Were Stopped Before They Ended. The File As It Was Before Each Of "
                           "Them Is Kept In The Folder ") +
                dir.path() +
                QStringLiteral(", Newest First, From \"Smith (Kept From A Stopped Save).ZPK\" To \"Smith (Kept From "
                               "A Stopped Save 130).ZPK\"."));
  EXPECT_EQ(named.count, kCopies);
  EXPECT_EQ(named.newest, kept(1));
  for (int n = 1; n <= kCopies; ++n)
    EXPECT_EQ(Contents(kept(n)), QByteArray("copy ") + QByteArray::number(kCopies - n)) << n;
  EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
  // Each named while it holds the file's last whole save, known by its
  // bytes, told in the order kept (the newest last).
  EXPECT_EQ(Facts(dir.path(), "copy").size(), kCopies);
  EXPECT_EQ(Facts(dir.path(), "copy").last(), Digest("copy 129"));
  EXPECT_EQ(Facts(dir.path(), "named").size(), kCopies);
  EXPECT_EQ(named.newer.size(), size_t(kCopies));
  EXPECT_EQ(named.newer.front(), kept(1));

  KeptCopies later;
  EXPECT_EQ(UnfinishedSaveNotice(path, &later), QString());
  EXPECT_EQ(later.count, kCopies);
  EXPECT_EQ(later.newest, kept(1));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), kCopies + 1);

  // A whole save of the file makes every one of them older; each whole
  // save is told, a save of the same bytes again once.
  Agreed(path);
  ASSERT_TRUE(WriteFileAt(path, "saved whole").ok());
  ASSERT_TRUE(WriteFileAt(path, "saved whole").ok());
  ASSERT_TRUE(WriteFileAt(path, "saved whole again").ok());
  EXPECT_EQ(Facts(dir.path(), "whole"), (QStringList{Digest("saved whole"), Digest("saved whole again")}));
  KeptCopies saved;
  EXPECT_EQ(UnfinishedSaveNotice(path, &saved), QString());
  EXPECT_TRUE(saved.newer.empty());
  ASSERT_EQ(saved.older.size(), size_t(kCopies));
  EXPECT_EQ(saved.older.front(), kept(1));
}

// After a save written in place, the file is the one this program wrote: the
// next save finds no change on disk, through either name of a file of two.
TEST(SafeFile, AfterASaveWrittenInPlaceTheNextSaveFindsNoChange) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = Make(dir, QStringLiteral("inplace.ZPK"), "earlier");
  QByteArray read;
  ASSERT_EQ(ReadRegularFileAt(path, 100, read), DiskFileRead::Ok);
  {
    Seams seams;
    seams.InPlace(true);
    ASSERT_TRUE(WriteFileAt(path, "first").ok());
  }
  EXPECT_TRUE(WriteFileAt(path, "second").ok());
  const QString other = dir.filePath(QStringLiteral("other name.ZPK"));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
  ASSERT_TRUE(WriteFileAt(other, "third").ok());
  EXPECT_TRUE(WriteFileAt(path, "fourth").ok());
  EXPECT_TRUE(WriteFileAt(other, "fifth").ok());
  EXPECT_EQ(Contents(path), QByteArray("fifth"));
}

// Every sync is the system's own, really made: the new file's bytes are on
// the disk before it takes the earlier one's place, and a write in place
// puts its copy on the disk before the file is touched, then the file.
TEST(SafeFile, TheBytesAreOnTheDiskBeforeTheFileIsReplaced) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray earlier("the earlier record, longer than the new one");
  const QByteArray later("the new record");
  struct Synced {
    QString file;
    qint64 size;
    QByteArray target;  // what the file to be saved held then
  };
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "written in place" : "replaced");
    const QString path = Make(dir, inPlace ? QStringLiteral("b.ZPK") : QStringLiteral("a.ZPK"), earlier);
    Agreed(path);
    Seams seams;
    seams.InPlace(inPlace);
    std::vector<Synced> synced;
    safe_file_seams::SetSyncCall([&](int fd) {
      const int done = ::fsync(fd);
      struct stat st {};
      ::fstat(fd, &st);
      // The file synced by its name in the folder then.
      QString file;
      for (const QString& n : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        if (Info(dir.filePath(n)).st_ino == st.st_ino) file = n;
      synced.push_back({file, qint64(st.st_size), Contents(path)});
      return done;
    });
    ASSERT_TRUE(WriteFileAt(path, later).ok());
    safe_file_seams::SetSyncCall(nullptr);
    EXPECT_EQ(Contents(path), later);
    auto syncOf = [&](const QRegularExpression& name, qint64 size, const QByteArray& target) {
      return std::count_if(synced.begin(), synced.end(), [&](const Synced& s) {
        return name.match(QFileInfo(s.file).fileName()).hasMatch() && s.size == size && s.target == target;
      });
    };
    if (!inPlace) {
      // The new file, whole, while the earlier one was still in place.
      EXPECT_EQ(syncOf(QRegularExpression(QStringLiteral("^\\.paxwold-save-")), later.size(), earlier), 1);
    } else {
      EXPECT_EQ(syncOf(QRegularExpression(QStringLiteral("^\\.paxwold-")), earlier.size(), earlier), 1);
      EXPECT_EQ(syncOf(QRegularExpression(QStringLiteral("^b\\.ZPK$")), later.size(), later), 1);
    }
  }
}

// Links: the file a chain of links leads to is the one replaced, and every
// link stays; a file of two names is written in place, so both names see
// the new bytes. A chain without end is refused.
TEST(SafeFile, LinksLeadToTheFileAndEveryNameOfItKeepsIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
  const QString real = Make(dir, QStringLiteral("real/case.ZPK"), "earlier");
  // A link in the folder to a link elsewhere, named relatively, to the file.
  const QString middle = dir.filePath(QStringLiteral("middle.ZPK"));
  const QString outer = dir.filePath(QStringLiteral("real/outer.ZPK"));
  ASSERT_EQ(::symlink("real/case.ZPK", QFile::encodeName(middle).constData()), 0);
  ASSERT_EQ(::symlink("../middle.ZPK", QFile::encodeName(outer).constData()), 0);
  QByteArray read;
  ASSERT_EQ(ReadRegularFileAt(outer, 1000, read), DiskFileRead::Ok);
  ASSERT_TRUE(WriteFileAt(outer, "through two links").ok());
  EXPECT_EQ(Contents(real), QByteArray("through two links"));
  EXPECT_TRUE(QFileInfo(middle).isSymLink());
  EXPECT_TRUE(QFileInfo(outer).isSymLink());
  EXPECT_EQ(QFileInfo(outer).symLinkTarget(), QFileInfo(middle).absoluteFilePath());
  // A link to a file not there yet makes no file, there or in its place.
  const QString ahead = dir.filePath(QStringLiteral("ahead.pdf"));
  ASSERT_EQ(::symlink("real/new.pdf", QFile::encodeName(ahead).constData()), 0);
  EXPECT_EQ(WriteFileAt(ahead, "%PDF").problem, QStringLiteral("Its Name Is A Link To ") + dir.path() +
                                                   QStringLiteral("/real/new.pdf, And A Save Writes Nothing Through A Link"));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("real/new.pdf"))));
  EXPECT_TRUE(QFileInfo(ahead).isSymLink());

  // Two hard names of one file: both see the new bytes, and it keeps both.
  const QString first = Make(dir, QStringLiteral("first.FIN"), "earlier, of both names");
  const QString second = dir.filePath(QStringLiteral("real/second.FIN"));
  ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);
  Agreed(first);
  ASSERT_TRUE(WriteFileAt(second, "new").ok());
  EXPECT_EQ(Contents(first), QByteArray("new"));
  EXPECT_EQ(Contents(second), QByteArray("new"));
  EXPECT_EQ(Info(first).st_ino, Info(second).st_ino);
  EXPECT_EQ(Info(first).st_nlink, 2u);

  // Links that lead round in a circle, and a chain longer than any real one.
  const QString loop = dir.filePath(QStringLiteral("loop.ZPK"));
  ASSERT_EQ(::symlink("loop.ZPK", QFile::encodeName(loop).constData()), 0);
  EXPECT_TRUE(WriteFileAt(loop, "x").problem.startsWith(QStringLiteral("Its Name Is A Link To ")));
  QString previous = real;
  for (int i = 0; i < 41; ++i) {
    const QString link = dir.filePath(QStringLiteral("chain%1").arg(i));
    ASSERT_TRUE(QFile::link(previous, link));
    previous = link;
  }
  EXPECT_NE(ReadRegularFileAt(previous, 1000, read), DiskFileRead::Ok);
  EXPECT_EQ(WriteFileAt(previous, "x").status, FileWriteStatus::Failed);
  ASSERT_EQ(ReadRegularFileAt(dir.filePath(QStringLiteral("chain39")), 1000, read), DiskFileRead::Ok);
  EXPECT_TRUE(WriteFileAt(dir.filePath(QStringLiteral("chain39")), "forty links").ok());
  EXPECT_EQ(Contents(real), QByteArray("forty links"));
  EXPECT_TRUE(SideFiles(dir).isEmpty());
  EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("real"))).entryList({QStringLiteral(".paxwold*")},
                                                                   QDir::Files | QDir::Hidden).isEmpty());
}

// A file reached through a folder that is a link (a linked share): what was
// read through one name is known through the other, so a save through either
// sees another copy's save through either.
TEST(SafeFile, AFileInALinkedFolderIsKnownUnderEveryNameOfIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("share")));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("share")), dir.filePath(QStringLiteral("linked"))));
  const QString real = Make(dir, QStringLiteral("share/Smith.ZPK"), "first");
  const QString linked = dir.filePath(QStringLiteral("linked/Smith.ZPK"));
  auto otherCopySaves = [&](const QString& through, const QByteArray& bytes) {
    ASSERT_EQ(RunAs(::geteuid(), ::getegid(), {}, [&] { return Code(WriteFileAt(through, bytes)); }), kWritten);
  };
  QByteArray read;
  for (const auto& [opened, savedByOther] : {std::pair{linked, real}, std::pair{real, linked}}) {
    SCOPED_TRACE(opened.toStdString());
    ASSERT_EQ(ReadRegularFileAt(opened, 1000, read), DiskFileRead::Ok);
    otherCopySaves(savedByOther, "theirs");
    EXPECT_EQ(WriteFileAt(opened, "ours").status, FileWriteStatus::ChangedOnDisk);
    EXPECT_EQ(WriteFileAt(savedByOther, "ours").status, FileWriteStatus::ChangedOnDisk);
    EXPECT_EQ(Contents(real), QByteArray("theirs"));
    // Read again through the link, saved through the other name at once.
    ASSERT_EQ(ReadRegularFileAt(opened, 1000, read), DiskFileRead::Ok);
    EXPECT_TRUE(WriteFileAt(savedByOther, "ours").ok());
    EXPECT_EQ(Contents(real), QByteArray("ours"));
  }
}

// Another copy of the program, a process of its own, that saves `path` and
// stops at `step` until told to go on; its answer is its exit code, and what
// it says, its problem. `as`, when given, makes the process another user's
// first (false: it could not).
class PausedCopy {
 public:
  PausedCopy(const QString& path, const QByteArray& bytes, Step step, IfChangedOnDisk ifChanged = IfChangedOnDisk::Replace,
             const std::function<bool()>& as = {}) {
    if (::pipe(ready_) != 0 || ::pipe(go_) != 0 || ::pipe(said_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      if (as && !as()) ::_exit(99);
      safe_file_seams::SetStepHook([this, step](Step s) {
        if (s == step) {
          (void)!::write(ready_[1], "x", 1);
          char c = 0;
          (void)!::read(go_[0], &c, 1);
        }
        return 0;
      });
      const FileWriteResult r = WriteFileAt(path, bytes, ifChanged);
      const QByteArray problem = (r.problem.isEmpty() ? r.notice : r.problem).toUtf8();
      (void)!::write(said_[1], problem.constData(), size_t(problem.size()));
      ::_exit(Code(r));
    }
    ::close(said_[1]);
    said_[1] = -1;
    char c = 0;
    stopped_ = pid_ > 0 && ::read(ready_[0], &c, 1) == 1;
  }
  ~PausedCopy() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {ready_[0], ready_[1], go_[0], go_[1], said_[0], said_[1]}) ::close(fd);
  }
  bool Stopped() const { return stopped_; }
  // What it said (once Finish is done): why not, or what the file it wrote
  // came with (empty for a plain save).
  const QString& Problem() const { return problem_; }
  // Lets it go on; its answer.
  int Finish() {
    (void)!::write(go_[1], "x", 1);
    char buffer[1024];
    for (ssize_t got; (got = ::read(said_[0], buffer, sizeof buffer)) > 0;) problem_ += QString::fromUtf8(buffer, got);
    int status = 0;
    ended_ = ::waitpid(pid_, &status, 0) == pid_;
    return ended_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    ended_ = ::waitpid(pid_, nullptr, 0) == pid_;
  }

 private:
  int ready_[2] = {-1, -1}, go_[2] = {-1, -1}, said_[2] = {-1, -1};
  QString problem_;
  pid_t pid_ = -1;
  bool stopped_ = false, ended_ = false;
};

constexpr int kBusyCode = 2;  // Busy and Failed share the code

// While another copy of the program saves the file, through any name of it,
// a save waits a moment and then says so, writing nothing: which machine
// saves and since when, as that copy recorded them, and to try again. Once
// that copy ends, however it ends, the next save goes at once.
TEST(SafeFile, ASaveWaitsOnlyForAnotherCopyThatIsSavingNow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = Make(dir, QStringLiteral("Smith.ZPK"), "earlier");
  const QString second = dir.filePath(QStringLiteral("Smith, second name.ZPK"));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
  // The holder records the moment its clock reads (fixed here, so that the
  // message is known whatever the hour the test runs).
  const QDateTime since(QDate(2021, 3, 15), QTime(10, 0, 5));
  SetClockOverride(since);
  {
    PausedCopy holder(path, "theirs", Step::LockHeld);
    SetClockOverride(std::nullopt);
    ASSERT_TRUE(holder.Stopped());
    const FileWriteResult r = WriteFileAt(path, "ours", IfChangedOnDisk::Replace);
    EXPECT_EQ(r.status, FileWriteStatus::Busy);
    EXPECT_EQ(r.problem.toStdString(),
              ("Another Copy Of The Program Is Saving This File Right Now (On The Computer \"" +
               QSysInfo::machineHostName() + "\", Since 2021-03-15 10:00:05). Please Try Again In A Moment")
                  .toStdString());
    // The file's other name shares its lock.
    const FileWriteResult through = WriteFileAt(second, "ours", IfChangedOnDisk::Replace);
    EXPECT_EQ(through.status, FileWriteStatus::Busy);
    EXPECT_TRUE(through.problem.startsWith(QStringLiteral("Another Copy Of The Program Is Saving This File Right Now")))
        << through.problem.toStdString();
    EXPECT_EQ(Contents(path), QByteArray("earlier"));

    // It is killed: the next save goes at once.
    holder.Kill();
  }
  EXPECT_TRUE(WriteFileAt(path, "ours", IfChangedOnDisk::Replace).ok());
  EXPECT_EQ(Contents(second), QByteArray("ours"));
  EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();

  // Nothing left beside a file holds a save back: not a lock file nobody
  // holds (empty, unreadable, of an earlier edition naming a process of
  // this machine that another program has now), nor a record of another
  // machine whose clock runs ahead. The program's own go with the save that
  // took them over: one nobody could open would otherwise leave every later
  // save of the name without a lock.
  struct Left {
    const char* what;
    const char* name;  // "%1": the sum of the file's name
    QByteArray bytes;
    mode_t mode;
    bool goes;
  };
  const QString key = QString::fromLatin1(
      QCryptographicHash::hash(QByteArray("new.zpk"), QCryptographicHash::Sha1).toHex().left(16));
  const Left leftovers[] = {
      {"an empty lock file", ".paxwold-newname-%1", "", 0666, true},
      {"a lock file no one may read", ".paxwold-newname-%1", "", 0000, true},
      {"an earlier edition's lock naming a process now another's", ".paxwold-lock-%1",
       "paxwold save lock\npid 1\nmachine " + QSysInfo::machineHostName().toUtf8() + "\n", 0600, false},
      {"another machine's record, its clock ahead", ".paxwold-saving-%1", "machine elsewhere\nsince 4102444800\n", 0600,
       true},
  };
  if (::geteuid() == 0) { ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0); }
  int n = 0;
  for (const Left& l : leftovers) {
    SCOPED_TRACE(l.what);
    const QString lock = Make(dir, QString::fromLatin1(l.name).arg(key), l.bytes);
    ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), l.mode), 0);
    const QString fresh = dir.filePath(QStringLiteral("new.zpk"));
    QFile::remove(fresh);
    // As an ordinary user: the superuser reads any file.
    // The save that takes a lock file nobody could open over holds the lock
    // it makes in its place: another save meanwhile waits.
    auto save = [&] {
      if (l.mode != 0000) return Code(WriteFileAt(fresh, QByteArray::number(n)));
      PausedCopy holding(fresh, QByteArray::number(n), Step::LockHeld);
      if (!holding.Stopped()) return 10;
      if (WriteFileAt(fresh, "another copy's", IfChangedOnDisk::Replace).status != FileWriteStatus::Busy) return 11;
      return holding.Finish();
    };
    const int code = ::geteuid() == 0 ? RunAs(kUser, kOwnGroup, {kOwnGroup}, save) : save();
    EXPECT_EQ(code, kWritten);
    EXPECT_EQ(Contents(fresh), QByteArray::number(n++));
    EXPECT_EQ(QFileInfo::exists(lock), !l.goes);
    QFile::remove(lock);
  }
}

// A save in a folder other users share, sticky (only a file's owner may
// remove it): a colleague's save killed there holds no later save back.
TEST(SafeFile, AColleaguesKilledSaveInAStickyFolderHoldsNoSaveBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "a colleague needs the superuser";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "an existing file" : "a new name");
    const QString path = dir.filePath(existing ? QStringLiteral("old.ZPK") : QStringLiteral("new.ZPK"));
    if (existing) {
      Make(dir, QStringLiteral("old.ZPK"), "earlier");
      ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
      Agreed(path);
    }
    // The colleague, whose umask lets no one else read what they make.
    const int killed = RunAs(kColleague, kOffice, {kOffice}, [&] {
      ::umask(077);
      SaveKilledAt(path, "the colleague's", Step::LockHeld);
      return 0;
    });
    ASSERT_EQ(killed, 0);
    EXPECT_EQ(RunAs(kUser, kOwnGroup, {kOwnGroup}, [&] { return Code(WriteFileAt(path, "mine")); }), kWritten);
    EXPECT_EQ(Contents(path), QByteArray("mine"));
  }
  // A file of a new name's lock file's name that the colleague made no one
  // may open (another program's, not the program's own lock files, which
  // are open to all), and that the user may not remove.
  const QString fresh = dir.filePath(QStringLiteral("fresh.ZPK"));
  const QString blocking = dir.filePath(
      QStringLiteral(".paxwold-newname-") +
      QString::fromLatin1(QCryptographicHash::hash(QByteArray("fresh.zpk"), QCryptographicHash::Sha1).toHex().left(16)));
  ASSERT_EQ(RunAs(kColleague, kOffice, {kOffice}, [&] {
              const int fd = ::open(QFile::encodeName(blocking).constData(), O_CREAT | O_WRONLY, 0000);
              return fd < 0 ? 1 : 0;
            }),
            0);
  EXPECT_EQ(RunAs(kUser, kOwnGroup, {kOwnGroup}, [&] { return Code(WriteFileAt(fresh, "mine")); }), kWritten);
  EXPECT_EQ(Contents(fresh), QByteArray("mine"));
  EXPECT_TRUE(QFileInfo::exists(blocking));

  // The record of a killed save, which the folder lets no one else replace:
  // a save that finds a live copy saving names no machine and no time, not
  // the killed save's.
  const QString shared = dir.filePath(QStringLiteral("shared.ZPK"));
  const qsizetype records = SideFiles(dir).filter(QStringLiteral(".paxwold-saving-")).size();
  ASSERT_EQ(RunAs(kColleague, kOffice, {kOffice}, [&] {
              SaveKilledAt(shared, "the colleague's", Step::LockHeld);
              return 0;
            }),
            0);
  ASSERT_EQ(SideFiles(dir).filter(QStringLiteral(".paxwold-saving-")).size(), records + 1);
  EXPECT_EQ(RunAs(kUser, kOwnGroup, {kOwnGroup}, [&] {
              PausedCopy holder(shared, "mine", Step::LockHeld);
              if (!holder.Stopped()) return 10;
              const FileWriteResult r = WriteFileAt(shared, "another copy's");
              const bool plain =
                  r.status == FileWriteStatus::Busy &&
                  r.problem == QStringLiteral(
                                   "Another Copy Of The Program Is Saving This File Right Now. Please Try Again In A Moment");
              return holder.Finish() == kWritten && plain ? 0 : 11;
            }),
            0);
  EXPECT_EQ(Contents(shared), QByteArray("mine"));
}

// Two copies save one new name at the same moment: the second to have the
// lock finds the file the first made, and asks, rather than replace it.
TEST(SafeFile, TwoCopiesSavingOneNewNameAtOnceDoNotReplaceEachOther) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Smith v. Jones.ZPK"));
  PausedCopy first(path, "the first's", Step::LockHeld, IfChangedOnDisk::Refuse);
  ASSERT_TRUE(first.Stopped());
  // The second waits for the lock; once it does, the first goes on.
  PausedCopy second(path, "the second's", Step::LockBusy, IfChangedOnDisk::Refuse);
  ASSERT_TRUE(second.Stopped());
  EXPECT_EQ(first.Finish(), kWritten);
  EXPECT_EQ(second.Finish(), kChanged);
  EXPECT_EQ(Contents(path), QByteArray("the first's"));
  EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
}

// A copy whose lock no longer guards the file (a program that takes no lock
// replaced the file, or someone removed the lock file of a new name, and
// another copy saved meanwhile) does not replace what that copy saved. A
// live copy's temporary file, which it holds locked, stays while another
// copy saves in the folder, and its save ends well.
TEST(SafeFile, ASaveWhoseLockWasTakenOverWritesNothingAndALiveSavesTemporaryStays) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString key = [] {
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray("taken.zpk"), QCryptographicHash::Sha1).toHex().left(16));
  }();
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "an existing file replaced meanwhile" : "a new name whose lock file was removed");
    const QString path = dir.filePath(QStringLiteral("taken.ZPK"));
    QFile::remove(path);
    if (existing) Make(dir, QStringLiteral("taken.ZPK"), "earlier");
    PausedCopy stale(path, "the first's", Step::SyncNewFile);
    ASSERT_TRUE(stale.Stopped());
    if (existing) {
      const QString other = Make(dir, QStringLiteral("by another program"), "another program's");
      ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    } else {
      ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral(".paxwold-newname-") + key)));
    }
    ASSERT_TRUE(WriteFileAt(path, "the second's", IfChangedOnDisk::Replace).ok());
    EXPECT_NE(stale.Finish(), kWritten);
    EXPECT_EQ(Contents(path), QByteArray("the second's"));
  }
  QFile::remove(dir.filePath(QStringLiteral(".paxwold-saving-") + key));

  const QString live = dir.filePath(QStringLiteral("live.ZPK"));
  PausedCopy saving(live, "the live save's", Step::SyncNewFile);
  ASSERT_TRUE(saving.Stopped());
  const QStringList temporaries = SideFiles(dir).filter(QStringLiteral(".paxwold-save-"));
  ASSERT_EQ(temporaries.size(), 1);
  ASSERT_TRUE(WriteFileAt(dir.filePath(QStringLiteral("other.ZPK")), "another save in the folder").ok());
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(temporaries[0])));
  EXPECT_EQ(saving.Finish(), kWritten);
  EXPECT_EQ(Contents(live), QByteArray("the live save's"));
  EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
}

// A save written in place whose file's name went while it ran (its owner
// removed the file, moved it to another name, or put another in its place:
// the lock keeps saves out, not them) says "Written" only where a file of
// that name holds what it wrote: a name left free is saved anew, as a new
// file, and a file put there is asked about, never replaced unasked. The
// earlier bytes are never under no name: a file moved, or one keeping a
// second name, holds them again, whether it went just before the write or
// between the write and its sync; a file that lost every name (removed, or
// moved to another disk, which copies and then removes) leaves them in the
// safety copy, kept, and the answer says where. The record of kept copies
// tells the save once, of the file that holds it.
TEST(SafeFile, ASaveInPlaceWhoseFileWentMeanwhileIsWrittenOnlyUnderItsName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* what;
    Step when;                // the step at which the name goes
    bool secondName;          // the file has another name, which stays
    bool moved;               // moved to another name in the folder, not removed
    const char* putThere;     // what is put in its place; none: the name is left free
    int expected;
    bool kept;                // the safety copy stays, and the answer says where
  };
  const Case cases[] = {
      {"the file removed", Step::BeforeWriteInPlace, false, false, nullptr, kWritten, true},
      {"another file put in its place", Step::BeforeWriteInPlace, false, false, "another program's", kChanged, true},
      {"one of its two names removed", Step::BeforeWriteInPlace, true, false, nullptr, kWritten, false},
      {"moved just before the write", Step::BeforeWriteInPlace, false, true, nullptr, kWritten, false},
      {"moved between the write and its sync", Step::SyncInPlace, false, true, nullptr, kWritten, false},
      {"moved, and another file put in its place", Step::SyncInPlace, false, true, "another program's", kChanged,
       false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = QStringLiteral("case%1.ZPK").arg(++n);
    const QByteArray ours = "ours " + QByteArray::number(n);
    const QString path = Make(dir, name, "first");
    const QString second = dir.filePath(QStringLiteral("case%1, second name.ZPK").arg(n));
    if (c.secondName) {
      ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    }
    // A copy a stopped save kept beside it, named: the record tells of it.
    Agreed(path);
    SaveKilledAt(path, "never written", Step::BeforeWriteInPlace, true);
    ASSERT_FALSE(UnfinishedSaveNotice(path).isEmpty());
    ASSERT_TRUE(WriteFileAt(path, "earlier").ok());
    Seams seams;
    seams.InPlace(!c.secondName);
    {
      PausedCopy saving(path, ours, c.when, IfChangedOnDisk::Refuse, [&] {
        Agreed(path);
        return true;
      });
      ASSERT_TRUE(saving.Stopped());
      if (c.moved) {
        ASSERT_EQ(::rename(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
      } else {
        ASSERT_TRUE(QFile::remove(path));
      }
      if (c.putThere) Make(dir, name, c.putThere);
      EXPECT_EQ(saving.Finish(), c.expected);
      const QStringList copies = SideFiles(dir);
      if (c.kept) {
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(Contents(dir.filePath(copies[0])), QByteArray("earlier"));
        EXPECT_EQ(saving.Problem(), QStringLiteral("The File Was Moved Or Removed While It Was Written: The Whole "
                                                   "Earlier File Is Kept In The Folder ") +
                                        dir.path() + QStringLiteral(" As The Hidden File \"") + copies[0] +
                                        QStringLiteral("\", Which The Next Open Of The File Names And Offers"));
        ASSERT_TRUE(QFile::remove(dir.filePath(copies[0])));
      } else {
        EXPECT_TRUE(copies.isEmpty()) << copies.join(u' ').toStdString();
        EXPECT_TRUE(saving.Problem().isEmpty()) << saving.Problem().toStdString();
      }
    }
    EXPECT_EQ(Contents(path), c.putThere ? QByteArray(c.putThere) : ours);
    if (c.secondName || c.moved) {
      EXPECT_EQ(Contents(second), QByteArray("earlier"));
    }
    EXPECT_EQ(Facts(dir.path(), "whole").count(Digest(ours)), c.expected == kWritten ? 1 : 0);
  }

  // Moved between the write and its sync, and the earlier bytes not put
  // back either (a full disk): nothing is saved under the name, the answer
  // says so plainly and where the whole earlier file is, and the next open
  // of the name offers it.
  const QString path = Make(dir, QStringLiteral("full.ZPK"), "earlier");
  const QString moved = dir.filePath(QStringLiteral("full, moved.ZPK"));
  Agreed(path);
  Seams seams;
  seams.InPlace(true);
  seams.Hook([&](Step s) {
    if (s == Step::SyncInPlace) {
      EXPECT_EQ(::rename(QFile::encodeName(path).constData(), QFile::encodeName(moved).constData()), 0);
    }
    return s == Step::SyncPutBack ? ENOSPC : 0;
  });
  const FileWriteResult r = WriteFileAt(path, "ours");
  seams.Hook(nullptr);
  EXPECT_EQ(r.status, FileWriteStatus::Failed);
  EXPECT_TRUE(r.earlierNotPutBack);
  const QStringList hidden = SideFiles(dir);
  ASSERT_EQ(hidden.size(), 1);
  EXPECT_EQ(r.problem, QStringLiteral("The File Was Moved Or Removed While It Was Written, And Its Earlier Bytes Could "
                                      "Not Be Put Back Into It (") +
                           QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                           QStringLiteral("), So It May Be Damaged Wherever It Is Now: The Whole Earlier File Is Kept In "
                                          "The Folder ") +
                           dir.path() + QStringLiteral(" As The Hidden File \"") + hidden[0] +
                           QStringLiteral("\", Which The Next Open Of The File Names And Offers"));
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(Contents(dir.filePath(hidden[0])), QByteArray("earlier"));
  KeptCopies kept;
  EXPECT_FALSE(UnfinishedSaveNotice(path, &kept).isEmpty());
  EXPECT_EQ(kept.newer.empty() ? QByteArray() : Contents(kept.newer.front()), QByteArray("earlier"));
}

// A save's own files (its temporary, the safety copy of a file written in
// place, the lock file of a new name, the record of who saves) are its own
// from the moment they exist: another save in the folder at that very
// moment, which clears the temporaries killed saves left, takes none of them
// from it, and the first save ends well, its record in place while it runs.
// Where the disk makes files only under their names, the other save may take
// a file in the moment before its lock: the save makes another (were each
// taken in turn, no save could end, so the other save runs at every other
// file made).
TEST(SafeFile, AnotherSaveInTheFolderTakesNoFileASaveHasJustMade) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* what;
    bool existing, inPlace;
  };
  const Case cases[] = {
      {"a new name", false, false}, {"a file replaced", true, false}, {"a file written in place", true, true}};
  // Whether this disk makes a file without a name at all.
  const int probe = ::open(QFile::encodeName(dir.path()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  const bool unnamedMade = probe >= 0;
  if (probe >= 0) ::close(probe);
  for (const bool named : {!unnamedMade, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(named ? "files made under their names" : "files made without a name first");
      SCOPED_TRACE(c.what);
      const QString name = QString::fromLatin1(c.what) + (named ? QStringLiteral(" 2.ZPK") : QStringLiteral(".ZPK"));
      const QString path = dir.filePath(name);
      if (c.existing) {
        Make(dir, name, "earlier");
        Agreed(path);
      }
      Seams seams;
      seams.InPlace(c.inPlace);
      seams.NamedFiles(named);
      int made = 0, recorded = 0;
      seams.Hook([&](Step s) {
        if (s == Step::SyncNewFile || s == Step::SyncCopy)
          recorded += SideFiles(dir).filter(QStringLiteral(".paxwold-saving-")).size() == 1;
        if (s != Step::MadeOwnFile || (named && made++ % 2 == 1)) return 0;
        // Another copy of the program saves another file of the folder now.
        EXPECT_EQ(RunAs(::geteuid(), ::getegid(), {}, [&] {
                    safe_file_seams::SetStepHook(nullptr);
                    safe_file_seams::SetAlwaysInPlace(false);
                    return Code(WriteFileAt(dir.filePath(QStringLiteral("another.ZPK")), "another copy's",
                                            IfChangedOnDisk::Replace));
                  }),
                  kWritten);
        return 0;
      });
      const FileWriteResult r = WriteFileAt(path, "ours");
      EXPECT_TRUE(r.ok()) << r.problem.toStdString();
      EXPECT_EQ(Contents(path), QByteArray("ours"));
      EXPECT_EQ(recorded, 1);
      EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
    }
}

// Two copies of the program save one file by turns as fast as they can, each
// opening it, adding one to the count it holds and saving: every save either
// reaches the file or is refused with a word (changed on disk, another copy
// saving), so the count at the end is the number of saves reported done.
// One name replaced by new files, one name written in place, two hard names
// of the file (one copy through each, written in place), and two group
// members over a colleague's file in a setgid folder. The copies are
// ordinary users: the superuser's test makes them so.
TEST(SafeFile, TwoCopiesSavingAtOnceLoseNoSaveWithoutAWord) {
  constexpr uid_t kSecondUser = 61003;
  const bool root = ::geteuid() == 0;
  struct Race {
    const char* what;
    bool inPlace;
    bool twoNames;
    bool office;  // two group members: the superuser sets them up
  };
  const Race races[] = {
      {"one name, replaced", false, false, false},
      {"one name, written in place", true, false, false},
      {"two hard names of the file", false, true, false},
      {"two group members over a colleague's file in a setgid folder", false, false, true},
  };
  QStringList skipped;
  for (const Race& race : races) {
    SCOPED_TRACE(race.what);
    if (race.office && !root) {
      skipped << QString::fromLatin1(race.what);
      continue;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString folder = dir.path();
    if (root) { ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0); }
    // The ordinary user's own folder, or the office's.
    folder = dir.filePath(QStringLiteral("office"));
    ASSERT_TRUE(QDir().mkdir(folder));
    if (root) {
      ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), race.office ? kColleague : kUser,
                        race.office ? kOffice : kOwnGroup),
                0);
      ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), race.office ? 02775 : 0755), 0);
    }
    const QString path = folder + QStringLiteral("/count.ZPK");
    const QString other = folder + QStringLiteral("/count, second name.ZPK");
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("0");
    }
    if (root) {
      ASSERT_EQ(::chown(QFile::encodeName(path).constData(), race.office ? kColleague : kUser,
                        race.office ? kOffice : kOwnGroup),
                0);
      ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    }
    if (race.twoNames) { ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0); }
    struct Tally {
      int saved = 0, refused = 0, failed = 0;
    };
    // One copy of the program, a process of its own, as the given user.
    auto copy = [&](uid_t user, const QString& through, int out) {
      const pid_t p = ::fork();
      if (p != 0) return p;
      if (root) {
        const gid_t groups[] = {kOwnGroup, kOffice};
        if (::setgroups(race.office ? 2 : 1, groups) != 0 || ::setgid(kOwnGroup) != 0 || ::setuid(user) != 0)
          ::_exit(99);
      }
      safe_file_seams::SetAlwaysInPlace(race.inPlace);
      Tally t;
      QByteArray bytes;
      for (int tries = 0; t.saved < 150 && tries < 3000; ++tries) {
        if (ReadRegularFileAt(through, 100, bytes) != DiskFileRead::Ok) continue;
        bool number = false;
        const int count = bytes.toInt(&number);
        if (!number) continue;  // read during another's write in place: a damaged file, not opened
        const FileWriteResult r = WriteFileAt(through, QByteArray::number(count + 1));
        if (r.ok()) ++t.saved;
        else if (r.status == FileWriteStatus::ChangedOnDisk || r.status == FileWriteStatus::Busy) ++t.refused;
        else ++t.failed;
      }
      (void)!::write(out, &t, sizeof t);
      ::_exit(0);
    };
    int tally[2];
    ASSERT_EQ(::pipe(tally), 0);
    const pid_t first = copy(kUser, path, tally[1]);
    const pid_t second = copy(race.office ? kSecondUser : kUser, race.twoNames ? other : path, tally[1]);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    Tally ours, theirs;
    ASSERT_EQ(::read(tally[0], &ours, sizeof ours), ssize_t(sizeof ours));
    ASSERT_EQ(::read(tally[0], &theirs, sizeof theirs), ssize_t(sizeof theirs));
    ASSERT_EQ(::waitpid(first, nullptr, 0), first);
    ASSERT_EQ(::waitpid(second, nullptr, 0), second);
    ::close(tally[0]);
    ::close(tally[1]);
    // Which copy saves more is the machine's choice (a busy machine may
    // leave one of them waiting throughout); together they saved.
    EXPECT_GT(ours.saved + theirs.saved, 1);
    EXPECT_EQ(ours.failed + theirs.failed, 0);
    EXPECT_EQ(Contents(path).toInt(), ours.saved + theirs.saved)
        << "saves lost without a word; saved " << ours.saved << " + " << theirs.saved << ", refused with a word "
        << ours.refused + theirs.refused;
    const struct stat after = Info(path);
    if (race.office) {
      // Still the colleague's, in the office's group.
      EXPECT_EQ(after.st_uid, kColleague);
      EXPECT_EQ(after.st_gid, kOffice);
    }
    if (race.twoNames) { EXPECT_EQ(after.st_nlink, 2u); }
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral(".paxwold*")}, QDir::Files | QDir::Hidden).isEmpty());
  }
  if (!skipped.isEmpty()) GTEST_SKIP() << "as an ordinary user, not run: " << skipped.join(QStringLiteral("; ")).toStdString();
}

// A folder in which the user may make no file, the file itself writable: the
// save names the folder, for a file replaced, one written in place and a
// new name.
TEST(SafeFile, AFolderThatTakesNoNewFileIsNamed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const bool root = ::geteuid() == 0;
  if (root) { ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0); }
  const QString folder = dir.filePath(QStringLiteral("closed"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString path = folder + QStringLiteral("/Smith.ZPK");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("earlier");
  }
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
  Agreed(path);
  const QString named = QStringLiteral("You Are Not Allowed To Create Files In The Folder ") + folder;
  struct Case {
    const char* what;
    QString path;
    bool inPlace;
  };
  const Case cases[] = {
      {"the file replaced", path, false},
      {"the file written in place", path, true},
      {"a new name", folder + QStringLiteral("/Jones.ZPK"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int pipeOut[2];
    ASSERT_EQ(::pipe(pipeOut), 0);
    // As an ordinary user: the superuser makes files anywhere.
    const int code = RunAs(root ? kUser : ::geteuid(), root ? kOwnGroup : ::getegid(), {root ? kOwnGroup : ::getegid()}, [&] {
      safe_file_seams::SetAlwaysInPlace(c.inPlace);
      const FileWriteResult r = WriteFileAt(c.path, "later");
      const QByteArray problem = r.problem.toUtf8();
      (void)!::write(pipeOut[1], problem.constData(), size_t(problem.size()));
      return Code(r);
    });
    ::close(pipeOut[1]);
    QByteArray problem(4096, '\0');
    const ssize_t got = ::read(pipeOut[0], problem.data(), size_t(problem.size()));
    ::close(pipeOut[0]);
    problem.resize(std::max<ssize_t>(got, 0));
    EXPECT_EQ(code, kFailed);
    EXPECT_EQ(QString::fromUtf8(problem), named);
    EXPECT_EQ(Contents(path), QByteArray("earlier"));
  }
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
}

// A save removes the temporary files that killed saves left in its folder,
// and only those: the writer's own names with their check, the user's own,
// that no save holds, however young. A live save's temporary, a user's
// hidden files with names like them, and the temporaries of earlier editions
// (whose names a user's files share), stay.
TEST(SafeFile, ASaveRemovesOnlyTheTemporaryFilesThatKilledSavesLeft) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto age = [](const QString& p, int seconds) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)).addSecs(-seconds),
                              QFileDevice::FileModificationTime));
  };
  auto make = [&](const char* name, int ageSeconds) {
    const QString p = Make(dir, QLatin1String(name), "part of a record");
    age(p, ageSeconds);
    return p;
  };
  // Temporaries of killed saves, as the writer left them.
  auto leftBehind = [&](int ageSeconds) {
    const QStringList before = SideFiles(dir);
    SaveKilledAt(dir.filePath(QStringLiteral("killed.ZPK")), "part of a record", Step::SyncNewFile);
    QStringList made = SideFiles(dir).filter(QStringLiteral(".paxwold-save-"));
    for (const QString& b : before) made.removeAll(b);
    EXPECT_EQ(made.size(), 1);
    const QString p = made.isEmpty() ? QString() : dir.filePath(made[0]);
    if (!p.isEmpty()) age(p, ageSeconds);
    return p;
  };
  const QString leftOver = leftBehind(3600);
  const QString justKilled = leftBehind(0);  // killed a moment ago: nobody holds it
  ASSERT_FALSE(leftOver.isEmpty());
  ASSERT_FALSE(justKilled.isEmpty());
  // A save still under way in another copy of the program.
  const QStringList beforeLive = SideFiles(dir);
  PausedCopy saving(dir.filePath(QStringLiteral("live.ZPK")), "the live save's", Step::SyncNewFile);
  ASSERT_TRUE(saving.Stopped());
  QStringList live = SideFiles(dir).filter(QStringLiteral(".paxwold-save-"));
  for (const QString& b : beforeLive) live.removeAll(b);
  ASSERT_EQ(live.size(), 1);
  const QString running = dir.filePath(live[0]);
  // The writer's name with a check that is not right.
  QString forged = leftOver;
  forged[forged.size() - 1] = forged.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
  forged = Make(dir, QFileInfo(forged).fileName(), "a user's");
  age(forged, 3600);
  QStringList kept = {running, forged};
  // The user's own hidden files, and temporaries of earlier editions.
  for (const char* name : {".case.ZPK.backup", ".decl.FIN.backup", ".decl.FIN.2020v2", ".pdf-drafts",
                           ".paxwold-backup", ".paxwold-a1B2c3", ".Smith v. Jones.ZPK.a1B2c3", ".notes.txt.a1b2c3",
                           "case.ZPK.a1b2c3", ".paxwold-save-backup"})
    kept << make(name, 3600);
  // The only whole copy of a file a killed write in place left.
  kept << make(".paxwold-copy-a1b2c3", 3600);
  if (::geteuid() == 0) {
    // Another user's is theirs to clear.
    const QString theirs = leftBehind(3600);
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    kept << theirs;
  }

  ASSERT_TRUE(WriteFileAt(dir.filePath(QStringLiteral("new.pdf")), "%PDF").ok());
  EXPECT_FALSE(QFileInfo::exists(leftOver)) << leftOver.toStdString();
  EXPECT_FALSE(QFileInfo::exists(justKilled)) << justKilled.toStdString();
  for (const QString& k : kept) EXPECT_TRUE(QFileInfo::exists(k)) << k.toStdString();
  EXPECT_EQ(saving.Finish(), kWritten);
  EXPECT_EQ(Contents(dir.filePath(QStringLiteral("live.ZPK"))), QByteArray("the live save's"));
}

// A name that was free when the user chose it and that another copy of the
// program or another user saved a file under since, whenever that was (a
// moment before this save, not only while it waited for the lock), is a
// change on disk: the file there is not replaced and the answer says it was
// never shown. Once the user agrees to replace it as it is then, it is.
TEST(SafeFile, ANameSavedByAnotherSinceTheUserChoseItIsNotReplaced) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Another copy of the program, run as the same user, saves the name after
  // the user chose it: a moment before this save begins, with the very
  // bytes this save writes, or stamped with any time (a clock behind, a
  // copy that keeps times): what tells is that this program never saw that
  // file, never when it was written.
  struct Meanwhile {
    const char* what;
    QByteArray theirs;
    qint64 stamped;  // seconds since 1970 set on their file; 0 leaves the disk's own
  };
  const Meanwhile meanwhile[] = {
      {"a moment before", "the first's", 0},
      {"the same bytes", "the second's", 0},
      {"stamped years back", "the first's", 946684800},
      {"stamped far ahead", "the first's", 4102444800},
  };
  int gap = 0;
  for (const Meanwhile& m : meanwhile) {
    SCOPED_TRACE(m.what);
    const QString path = dir.filePath(QStringLiteral("Smith v. Jones %1.ZPK").arg(gap++));
    ASSERT_EQ(RunAs(::geteuid(), ::getegid(), {}, [&] { return Code(WriteFileAt(path, m.theirs)); }), kWritten);
    if (m.stamped) {
      const timespec times[2] = {{time_t(m.stamped), 0}, {time_t(m.stamped), 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    const FileWriteResult r = WriteFileAt(path, "the second's");
    EXPECT_EQ(r.status, FileWriteStatus::ChangedOnDisk);
    EXPECT_TRUE(r.unseen);
    EXPECT_EQ(Contents(path), m.theirs);
  }
  // A program that takes no lock makes the file while the save syncs its
  // own: the last step takes the name only while it is free.
  {
    const QString path = dir.filePath(QStringLiteral("last step.ZPK"));
    Seams seams;
    seams.Hook([&](Step s) {
      if (s == Step::SyncNewFile) Make(dir, QStringLiteral("last step.ZPK"), "another program's");
      return 0;
    });
    const FileWriteResult r = WriteFileAt(path, "ours");
    EXPECT_EQ(r.status, FileWriteStatus::ChangedOnDisk);
    EXPECT_TRUE(r.unseen);
    EXPECT_EQ(Contents(path), QByteArray("another program's"));
  }
  EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
  // Agreed to, it is replaced.
  const QString path = dir.filePath(QStringLiteral("Smith v. Jones 0.ZPK"));
  Agreed(path);
  EXPECT_TRUE(WriteFileAt(path, "the second's").ok());
  EXPECT_EQ(Contents(path), QByteArray("the second's"));

  // Two users of one office folder (setgid, sticky): the colleague saves the
  // name first; the user's save of it, begun after, replaces nothing.
  if (::geteuid() != 0) GTEST_SKIP() << "two users of one folder need the superuser";
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString office = dir.filePath(QStringLiteral("office"));
  ASSERT_TRUE(QDir().mkdir(office));
  ASSERT_EQ(::chown(QFile::encodeName(office).constData(), kColleague, kOffice), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(office).constData(), 03775), 0);
  const QString shared = office + QStringLiteral("/Brown.ZPK");
  ASSERT_EQ(RunAs(kColleague, kOffice, {kOffice}, [&] {
              ::umask(002);
              return Code(WriteFileAt(shared, "the colleague's"));
            }),
            kWritten);
  EXPECT_EQ(RunAs(kUser, kOwnGroup, {kOwnGroup, kOffice}, [&] { return Code(WriteFileAt(shared, "mine")); }),
            kChanged);
  EXPECT_EQ(Contents(shared), QByteArray("the colleague's"));
  EXPECT_EQ(Info(shared).st_uid, kColleague);
}

// Anything but a file of ours where a new name's lock file goes (a folder,
// a link, a link to nowhere) holds no save back and stays as it was.
TEST(SafeFile, ALockFileThatIsNoFileHoldsNoSaveBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString key = QString::fromLatin1(
      QCryptographicHash::hash(QByteArray("jones.zpk"), QCryptographicHash::Sha1).toHex().left(16));
  const QString lock = dir.filePath(QStringLiteral(".paxwold-newname-") + key);
  const QString elsewhere = Make(dir, QStringLiteral("elsewhere.txt"), "a file of the user's");
  struct Case {
    const char* what;
    std::function<bool()> make;
  };
  const Case cases[] = {
      {"a folder", [&] { return QDir().mkdir(lock); }},
      {"a link to a file", [&] { return QFile::link(elsewhere, lock); }},
      {"a link to nowhere", [&] { return QFile::link(dir.filePath(QStringLiteral("nowhere")), lock); }},
      {"a link to itself", [&] { return ::symlink(QFile::encodeName(lock).constData(), QFile::encodeName(lock).constData()) == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(QStringLiteral("Jones.ZPK"));
    QFile::remove(path);
    ASSERT_TRUE(c.make());
    const FileWriteResult r = WriteFileAt(path, "saved");
    EXPECT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_EQ(Contents(path), QByteArray("saved"));
    EXPECT_EQ(Contents(elsewhere), QByteArray("a file of the user's"));
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(lock).constData(), &st), 0);
    if (!QDir().rmdir(lock)) QFile::remove(lock);
  }
}

// A save killed between its safety copy and its write, in an office folder
// (setgid, sticky) where the user may not remove the colleague's copy: the
// user's open names it once, under one visible name, and the next opens say
// nothing, however it ends: the colleague's open clears its hidden name, and
// once the visible copy is removed (by the colleague, whose it is, or by an
// administrator) no open names the hidden one again. Which copy holds the
// file's last whole save is told by the program's record, at every open,
// whoever opens it: the copy is older once either of them saved the file
// whole after it was kept, and after that whatever an administrator, a
// backup or a clock does to the folder; until then it is the last whole save,
// whatever they do, a write by another program included.
TEST(SafeFile, AColleaguesStoppedSaveInAnOfficeFolderIsNamedOnce) {
  if (::geteuid() != 0) GTEST_SKIP() << "a colleague needs the superuser";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString office = dir.filePath(QStringLiteral("office"));
  ASSERT_TRUE(QDir().mkdir(office));
  ASSERT_EQ(::chown(QFile::encodeName(office).constData(), kColleague, kOffice), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(office).constData(), 03775), 0);
  auto opened = [&](const QString& path, uid_t who, gid_t group) {
    return AnsweredAs(who, group, {group, kOffice}, [&] {
      KeptCopies kept;
      QByteArray said = UnfinishedSaveNotice(path, &kept).toUtf8();
      if (!kept.newer.empty()) said += "(the last whole save)";
      else if (!kept.older.empty()) said += "(older)";
      return said;
    });
  };
  auto removedAs = [&](uid_t who, const QString& file) {
    return RunAs(who, kOffice, {kOffice}, [&] { return QFile::remove(file) ? 0 : 1; });
  };
  auto fileOf = [](const QString& kept) { return kept.left(kept.indexOf(QLatin1Char(' '))) + QStringLiteral(".ZPK"); };
  auto savedWholeAs = [&](uid_t who, gid_t group, const QString& kept) {
    EXPECT_EQ(RunAs(who, group, {group, kOffice},
                    [&] { return WriteFileAt(fileOf(kept), "saved whole", IfChangedOnDisk::Replace).ok() ? 0 : 1; }),
              0);
  };
  auto setTime = [](const QString& file, time_t when) {
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
  };
  // What the office's administration and backups do to the folder.
  auto everyFile = [&](const std::function<void(const QString&)>& step) {
    for (const QFileInfo& f : QDir(office).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
      step(f.absoluteFilePath());
  };
  auto chmodGroup = [&](const QString&) {
    everyFile([](const QString& f) {
      ::chmod(QFile::encodeName(f).constData(), (Info(f).st_mode & 07777) | S_IRGRP | S_IWGRP);
    });
  };
  auto chownAll = [&](const QString&) {
    everyFile([](const QString& f) { ::lchown(QFile::encodeName(f).constData(), kColleague, kOffice); });
  };
  auto linkCopy = [&](const QString& kept) {
    ASSERT_EQ(::link(QFile::encodeName(kept).constData(), QFile::encodeName(dir.filePath("backup.ZPK")).constData()),
              0);
    QFile::remove(dir.filePath("backup.ZPK"));
  };
  auto fileTimeBack = [&](const QString& kept) { setTime(fileOf(kept), 946684800); };  // as cp -p, rsync -t
  // The disk's own time now (touch), and a time far ahead of any clock.
  auto touchFile = [&](const QString& kept) {
    const timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(fileOf(kept)).constData(), now, 0), 0);
  };
  auto fileTimeAhead = [&](const QString& kept) { setTime(fileOf(kept), 4102444800); };
  auto copyTimeAhead = [&](const QString& kept) { setTime(kept, 4102444800); };
  const QString older = QStringLiteral("(older)"), whole = QStringLiteral("(the last whole save)");
  struct Ending {
    const char* what;
    std::function<void(const QString& kept)> end;
    bool keptStays;
    QString said;     // at each open after the ending
  };
  const Ending endings[] = {
      {"the colleague opens it", [&](const QString&) {}, true, whole},
      {"the colleague removes the visible copy",
       [&](const QString& kept) { EXPECT_EQ(removedAs(kColleague, kept), 0); }, false, QString()},
      {"an administrator removes the visible copy", [&](const QString& kept) { EXPECT_TRUE(QFile::remove(kept)); },
       false, QString()},
      {"the user saves the file whole", [&](const QString& kept) { savedWholeAs(kUser, kOwnGroup, kept); }, true,
       older},
      {"the colleague saves the file whole", [&](const QString& kept) { savedWholeAs(kColleague, kOffice, kept); },
       true, older},
      // Nothing an administrator, a backup or a clock does changes what the
      // program did.
      {"saved whole, then chmod -R g+rw",
       [&](const QString& kept) {
         savedWholeAs(kUser, kOwnGroup, kept);
         chmodGroup(kept);
       },
       true, older},
      {"saved whole, then chown -R",
       [&](const QString& kept) {
         savedWholeAs(kUser, kOwnGroup, kept);
         chownAll(kept);
       },
       true, older},
      {"saved whole, then a hard link to the copy (cp -al)",
       [&](const QString& kept) {
         savedWholeAs(kUser, kOwnGroup, kept);
         linkCopy(kept);
       },
       true, older},
      {"saved whole, then the file's time set back (cp -p, rsync -t)",
       [&](const QString& kept) {
         savedWholeAs(kColleague, kOffice, kept);
         fileTimeBack(kept);
       },
       true, older},
      {"saved whole, then the copy's time set ahead", [&](const QString& kept) {
         savedWholeAs(kColleague, kOffice, kept);
         copyTimeAhead(kept);
       },
       true, older},
      {"chmod -R g+rw", chmodGroup, true, whole},
      {"chown -R", chownAll, true, whole},
      {"a hard link to the copy (cp -al)", linkCopy, true, whole},
      {"the file touched", touchFile, true, whole},
      {"the file's time set an hour ahead", fileTimeAhead, true, whole},
      {"the file written by another program", [&](const QString& kept) {
         QFile f(fileOf(kept));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("written otherwise");
       },
       true, whole},
  };
  int n = 0;
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    const QString name = QStringLiteral("Smith%1").arg(++n);
    const QString path = office + QLatin1Char('/') + name + QStringLiteral(".ZPK");
    const QString kept = office + QLatin1Char('/') + name + QStringLiteral(" (Kept From A Stopped Save).ZPK");
    ASSERT_EQ(RunAs(kColleague, kOffice, {kOffice}, [&] {
                ::umask(002);
                if (!WriteFileAt(path, "the colleague's case").ok()) return 1;
                SaveKilledAt(path, "never written", Step::BeforeWriteInPlace, true);
                return 0;
              }),
              0);
    auto visible = [&] { return QDir(office).entryList({name + QLatin1Char('*')}, QDir::Files); };
    auto hidden = [&] {
      return QDir(office).entryList({QStringLiteral(".paxwold-copy-*"), QStringLiteral(".paxwold-named-*")},
                                    QDir::Files | QDir::Hidden);
    };
    EXPECT_EQ(opened(path, kUser, kOwnGroup),
              QStringLiteral("A Save Of This File Was Stopped Before It Ended. The File As It Was Before That Save Is "
                             "Kept As ") +
                  kept + QLatin1Char('.') + whole);
    EXPECT_EQ(opened(path, kUser, kOwnGroup), whole);
    EXPECT_EQ(visible(), QStringList({name + QStringLiteral(" (Kept From A Stopped Save).ZPK"), name + ".ZPK"}));
    EXPECT_EQ(Contents(kept), QByteArray("the colleague's case"));
    e.end(kept);
    for (int again = 0; again < 2; ++again) {
      EXPECT_EQ(opened(path, kUser, kOwnGroup), e.said);
      EXPECT_EQ(opened(path, kColleague, kOffice), e.said);
    }
    EXPECT_EQ(visible(), e.keptStays ? QStringList({name + QStringLiteral(" (Kept From A Stopped Save).ZPK"),
                                                    name + ".ZPK"})
                                     : QStringList({name + ".ZPK"}));
    if (e.keptStays) {
      EXPECT_EQ(Contents(kept), QByteArray("the colleague's case"));
    }
    // The colleague's opens cleared every hidden name of the copy.
    EXPECT_TRUE(hidden().isEmpty()) << hidden().join(u' ').toStdString();
  }
  // No further name of any file: a removed copy took its bytes with it.
  for (const QFileInfo& f : QDir(office).entryInfoList(QDir::Files | QDir::Hidden))
    EXPECT_EQ(Info(f.absoluteFilePath()).st_nlink, 1u) << f.fileName().toStdString();
}

// Every name in `folder` and what it holds, for a look at what is left.
std::map<QString, QByteArray> Everything(const QString& folder) {
  std::map<QString, QByteArray> all;
  for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
    all[f] = Contents(folder + QLatin1Char('/') + f);
  return all;
}

// The names in `folder` that hold `bytes`.
QStringList Holding(const QString& folder, const QByteArray& bytes) {
  QStringList names;
  for (const auto& [name, held] : Everything(folder))
    if (held == bytes) names << name;
  return names;
}

// The marks an earlier edition kept as further hard names of its copies
// (".paxwold-older-", ".paxwold-kept-", ".paxwold-named-" and the sum of the
// file's name) are carried into the record at the next open in the folder,
// of any file, and go: what they said still holds, and removing a copy then
// removes its bytes. A mark whose copy was removed held that copy's bytes:
// it goes too. A copy an earlier edition named before it kept any mark is
// neither offered nor called older, and a user's own file of a like name
// stays.
TEST(SafeFile, AnEarlierEditionsMarksAreCarriedIntoTheRecordAndGo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto sum = [](const char* name) {
    return QString::fromLatin1(QCryptographicHash::hash(QByteArray(name), QCryptographicHash::Sha1).toHex().left(16));
  };
  auto link = [&](const QString& from, const QString& to) {
    ASSERT_EQ(::link(QFile::encodeName(from).constData(), QFile::encodeName(dir.filePath(to)).constData()), 0);
  };
  const QString smith = sum("Smith.ZPK"), jones = sum("Jones.ZPK");
  const QString path = Make(dir, QStringLiteral("Smith.ZPK"), "torn");
  const QString older = Make(dir, QStringLiteral("Smith (Kept From A Stopped Save).ZPK"), "version 1");
  link(older, QStringLiteral(".paxwold-older-") + smith + QStringLiteral("-aaaaaa"));
  const QString newer = Make(dir, QStringLiteral("Smith (Kept From A Stopped Save 2).ZPK"), "version 2");
  link(newer, QStringLiteral(".paxwold-kept-") + smith + QStringLiteral("-bbbbbb"));
  link(newer, QStringLiteral(".paxwold-copy-") + smith + QStringLiteral("-cccccc"));
  link(newer, QStringLiteral(".paxwold-named-") + smith + QStringLiteral("-cccccc"));
  // Named by the edition before the marks.
  const QString unmarked = Make(dir, QStringLiteral("Smith (Kept From A Stopped Save 3).ZPK"), "version 0");
  // The mark of a copy its owner removed: that copy's bytes.
  Make(dir, QStringLiteral(".paxwold-older-") + smith + QStringLiteral("-dddddd"), "a removed copy");
  const QString theirs = Make(dir, QStringLiteral("Jones (Kept From A Stopped Save).ZPK"), "Jones's");
  Make(dir, QStringLiteral("Jones.ZPK"), "Jones torn");
  link(theirs, QStringLiteral(".paxwold-kept-") + jones + QStringLiteral("-eeeeee"));
  const QString users = Make(dir, QStringLiteral(".paxwold-older-notes"), "the user's own");
  // The user's own files whose names only look like a kept copy's.
  const QString likeKept = Make(dir, QStringLiteral("Smith (Kept From A Stopped Save 2a).ZPK"), "the user's 2a");
  const QString likeKept02 = Make(dir, QStringLiteral("Smith (Kept From A Stopped Save 02).ZPK"), "the user's 02");

  KeptCopies k;
  EXPECT_EQ(UnfinishedSaveNotice(path, &k), QString());
  EXPECT_EQ(NewestOlder(k), older);
  EXPECT_EQ(k.newer, std::vector<QString>{newer});
  EXPECT_EQ(k.count, 3);
  // No name holds another's bytes; the user's file stays.
  for (const auto& [name, held] : Everything(dir.path()))
    EXPECT_EQ(Info(dir.filePath(name)).st_nlink, 1u) << name.toStdString();
  EXPECT_TRUE(Holding(dir.path(), "a removed copy").isEmpty());
  EXPECT_EQ(Contents(users), QByteArray("the user's own"));
  EXPECT_EQ(Contents(likeKept), QByteArray("the user's 2a"));
  EXPECT_EQ(Contents(likeKept02), QByteArray("the user's 02"));
  EXPECT_EQ(Facts(dir.path(), "older"), QStringList{Digest("version 1")});
  EXPECT_EQ(Facts(dir.path(), "copy"), QStringList({Digest("version 2"), Digest("Jones's")}));
  EXPECT_EQ(Facts(dir.path(), "named").size(), 1);
  // The named mark's word is of the hidden copy beside it, its bytes and
  // its hidden name, so that a restored hidden copy is never named again.
  QStringList namedHidden;
  for (const QString& r :
       QDir(dir.path()).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden))
    for (const QByteArray& line : Contents(dir.filePath(r)).split('\n')) {
      const QList<QByteArray> words = line.split(' ');
      if (words.size() >= 4 && words[1] == "named") namedHidden << QString::fromLatin1(words[2] + ' ' + words[3]);
    }
  EXPECT_EQ(namedHidden, QStringList{Digest("version 2") + QStringLiteral(" .paxwold-copy-") + smith +
                                     QStringLiteral("-cccccc")});
  EXPECT_EQ(Holding(dir.path(), "version 0"), QStringList{QFileInfo(unmarked).fileName()});
  // Jones's mark, carried by Smith's open, says what it said.
  KeptCopies j;
  EXPECT_EQ(UnfinishedSaveNotice(dir.filePath(QStringLiteral("Jones.ZPK")), &j), QString());
  EXPECT_EQ(j.newer, std::vector<QString>{theirs});

  // Again, and after the copies' owner removed the older one: the same,
  // and its bytes are gone from the folder.
  ASSERT_TRUE(QFile::remove(older));
  EXPECT_TRUE(Holding(dir.path(), "version 1").isEmpty());
  EXPECT_EQ(UnfinishedSaveNotice(path, &k), QString());
  EXPECT_TRUE(k.older.empty());
  EXPECT_EQ(k.newer, std::vector<QString>{newer});
  // An earlier edition still running on another computer of the office
  // saves the case whole and marks the copy older: the record takes that
  // word over its own.
  link(newer, QStringLiteral(".paxwold-older-") + smith + QStringLiteral("-ffffff"));
  EXPECT_EQ(UnfinishedSaveNotice(path, &k), QString());
  EXPECT_TRUE(k.newer.empty());
  EXPECT_EQ(NewestOlder(k), newer);
  EXPECT_EQ(Info(newer).st_nlink, 1u);
  // A whole save makes every copy older, the one an earlier edition named
  // without a mark too.
  Agreed(path);
  ASSERT_TRUE(WriteFileAt(path, "version 3").ok());
  EXPECT_EQ(UnfinishedSaveNotice(path, &k), QString());
  EXPECT_TRUE(k.newer.empty());
  EXPECT_FALSE(k.older.empty());
  ASSERT_TRUE(QFile::remove(newer));
  ASSERT_TRUE(QFile::remove(unmarked));
  EXPECT_TRUE(Holding(dir.path(), "version 2").isEmpty());
  EXPECT_TRUE(Holding(dir.path(), "version 0").isEmpty());
}

// On a disk that tells "C.ZPK" from "c.ZPK", each is told of its own kept
// copies only; a copy an earlier edition named without regard to case is
// named while no other file of the folder has the name in another case.
TEST(SafeFile, KeptCopiesAreMatchedByTheFilesExactName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString lower = Make(dir, QStringLiteral("c.ZPK"), "Smith");
  const QString upper = Make(dir, QStringLiteral("C.ZPK"), "Jones");
  if (Contents(lower) != QByteArray("Smith")) GTEST_SKIP() << "the disk does not tell cases apart";
  Agreed(lower);
  SaveKilledAt(lower, "never written", Step::BeforeWriteInPlace, true);
  EXPECT_EQ(UnfinishedSaveNotice(upper), QString());
  const QString kept = dir.filePath(QStringLiteral("c (Kept From A Stopped Save).ZPK"));
  EXPECT_EQ(UnfinishedSaveNotice(lower),
            QStringLiteral("A Save Of This File Was Stopped Before It Ended. The File As It Was Before That Save Is "
                           "Kept As ") +
                kept + QLatin1Char('.'));
  EXPECT_EQ(Contents(kept), QByteArray("Smith"));

  // An earlier edition's copy, its name summed without regard to case.
  const QString folded = QString::fromLatin1(
      QCryptographicHash::hash(QByteArray("c.zpk"), QCryptographicHash::Sha1).toHex().left(16));
  const QString old = Make(dir, QStringLiteral(".paxwold-copy-") + folded + QStringLiteral("-a1b2c3"), "an old copy");
  EXPECT_EQ(UnfinishedSaveNotice(upper), QString());
  EXPECT_EQ(UnfinishedSaveNotice(lower), QString());
  ASSERT_TRUE(QFile::remove(upper));
  EXPECT_EQ(UnfinishedSaveNotice(lower),
            QStringLiteral("A Save Of This File Was Stopped Before It Ended. The File As It Was Before That Save Is "
                           "Kept As ") +
                dir.filePath(QStringLiteral("c (Kept From A Stopped Save 2).ZPK")) + QLatin1Char('.'));
  EXPECT_FALSE(QFileInfo::exists(old));
}

// A record as the program writes it is read as written: its names
// percent-encoded (a case named with a per cent sign), each copy judged by
// what it holds, whatever an earlier edition noted of its name and size
// ("seen"), and a copy named earlier never named again.
TEST(SafeFile, ARecordWrittenEarlierIsReadAsWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = Make(dir, QStringLiteral("50% Smith.ZPK"), "the case as saved last");
  const QByteArray key =
      QCryptographicHash::hash(QByteArray("50% Smith.ZPK"), QCryptographicHash::Sha1).toHex().left(16);
  auto digest = [](const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32);
  };
  const QByteArray oldBytes = "the first version", laterBytes = "the second version";
  const QString first = Make(dir, QStringLiteral("50% Smith (Kept From A Stopped Save).ZPK"), oldBytes);
  const QString second = Make(dir, QStringLiteral("50% Smith (Kept From A Stopped Save 2).ZPK"), laterBytes);
  // The earlier open named a hidden copy of the first version; its hidden
  // name comes back from a restore that kept no links, as a file of its own.
  const QString hidden = dir.filePath(QStringLiteral(".paxwold-copy-") + QString::fromLatin1(key) + QStringLiteral("-q1w2e3"));
  const QByteArray saved = digest("the case as saved last"), d1 = digest(oldBytes), d2 = digest(laterBytes);
  struct Case {
    const char* what;
    QByteArray lines;
    const char* older;   // the copy called older, if any
    const char* newest;  // the copy that holds the last whole save, if any
  };
  const QByteArray named = "2 named " + d1 + " .paxwold-copy-" + key + "-q1w2e3\n";
  const QByteArray seenFirst = "3 seen " + d1 + ' ' + QByteArray::number(oldBytes.size()) +
                               " 50%25%20Smith%20%28Kept%20From%20A%20Stopped%20Save%29.ZPK\n";
  const Case cases[] = {
      {"both kept before the last whole save", "1 copy " + d1 + '\n' + named + seenFirst + "4 copy " + d2 + "\n5 whole " + saved + '\n',
       "50% Smith (Kept From A Stopped Save 2).ZPK", nullptr},
      {"the second kept since", "1 copy " + d1 + '\n' + named + seenFirst + "4 whole " + saved + "\n5 copy " + d2 + '\n',
       "50% Smith (Kept From A Stopped Save).ZPK", "50% Smith (Kept From A Stopped Save 2).ZPK"},
      // An earlier edition's note that the second's name and size held the
      // last whole save: it holds the second version, saved whole over since.
      {"the second as an earlier edition saw it", "1 copy " + d1 + '\n' + named + seenFirst + "4 copy " + d2 +
           "\n5 whole " + saved + "\n6 seen " + saved + ' ' + QByteArray::number(laterBytes.size()) +
           " 50%25%20Smith%20%28Kept%20From%20A%20Stopped%20Save%202%29.ZPK\n",
       "50% Smith (Kept From A Stopped Save 2).ZPK", nullptr},
      // A line without its number is no fact: the second stays unknown,
      // neither offered nor called older, and the fact lost there may have
      // been a later whole save, so the first is no longer vouched for.
      {"a line without its number", "1 whole " + saved + "\n2 copy " + d1 + "\n3 named " + d1 + " .paxwold-copy-" +
           key + "-q1w2e3\n" + seenFirst + " copy " + d2 + '\n',
       "", nullptr},
      {"a number with more than digits", "1 whole " + saved + "\n2 copy " + d1 + "\n3 named " + d1 +
           " .paxwold-copy-" + key + "-q1w2e3\n" + seenFirst + "4x copy " + d2 + '\n',
       "", nullptr},
      // The fact just before a cut line (the second kept) vouches for
      // nothing, though a fact follows the cut.
      {"a fact just before a cut line", "1 whole " + saved + "\n2 copy " + d2 + "\n3 whole " + saved.left(9) +
           "!\n3 named " + d1 + " .paxwold-copy-" + key + "-q1w2e3\n",
       "", nullptr},
      // A fact after the damaged line was written by one who read it: it
      // vouches as before.
      {"a damaged line, then the second kept", "1 whole " + saved + "\n2 copy " + d1 + "\n3 named " + d1 +
           " .paxwold-copy-" + key + "-q1w2e3\n" + seenFirst + "4 whole " + saved.left(9) + "\n4 copy " + d2 + '\n',
       "", "50% Smith (Kept From A Stopped Save 2).ZPK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(dir, QStringLiteral(".paxwold-record-") + QString::fromLatin1(key),
         "# The copies that stopped saves kept of one file, and the file's whole saves, as the program learnt them.\n" +
             c.lines);
    Make(dir, QFileInfo(hidden).fileName(), oldBytes);
    KeptCopies kept;
    EXPECT_EQ(UnfinishedSaveNotice(path, &kept), QString());
    EXPECT_FALSE(QFileInfo::exists(hidden));
    EXPECT_EQ(QFileInfo(NewestOlder(kept)).fileName(), QString::fromUtf8(c.older));
    EXPECT_EQ(kept.newer.empty() ? QString() : QFileInfo(kept.newer.front()).fileName(),
              QString::fromUtf8(c.newest ? c.newest : ""));
    EXPECT_EQ(Contents(second), laterBytes);
  }
}

// A backup taken while a stopped save's copy was still hidden, restored over
// the folder once an open had named that copy (cp -a of the backup into the
// folder): the hidden copy and the record from before the naming come back
// beside the named copy. The copy's bytes are in sight under its kept name,
// so it is not named again, neither at that open nor at a save, and the
// folder keeps one copy of it.
TEST(SafeFile, AHiddenCopyRestoredOverItsNamedCopyIsNotNamedAgain) {
  for (const bool bySave : {false, true}) {
    SCOPED_TRACE(bySave ? "a save comes first" : "an open comes first");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = Make(dir, QStringLiteral("Smith.ZPK"), "the case as saved last");
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray("Smith.ZPK"), QCryptographicHash::Sha1).toHex().left(16));
    const QString hiddenName = QStringLiteral(".paxwold-copy-") + key + QStringLiteral("-r4e3w2");
    const QString recordName = QStringLiteral(".paxwold-record-") + key;
    // An earlier whole save is in the record before the backup.
    const QByteArray record = "# The copies that stopped saves kept of one file, and the file's whole saves, as the "
                              "program learnt them.\n1 whole " +
                              Digest("the case as saved before").toLatin1() + '\n';
    Make(dir, recordName, record);
    const QByteArray copyBytes = "the case as it was before the stopped save";
    const QString hidden = Make(dir, hiddenName, copyBytes);
    const QString kept = dir.filePath(QStringLiteral("Smith (Kept From A Stopped Save).ZPK"));
    EXPECT_EQ(UnfinishedSaveNotice(path),
              QStringLiteral("A Save Of This File Was Stopped Before It Ended. The File As It Was Before That Save Is "
                             "Kept As ") +
                  QDir::toNativeSeparators(kept) + QLatin1Char('.'));
    ASSERT_FALSE(QFileInfo::exists(hidden));
    // The backup put back over the folder.
    Make(dir, hiddenName, copyBytes);
    Make(dir, recordName, record);
    if (bySave) {
      Agreed(path);
      ASSERT_TRUE(WriteFileAt(path, "the case saved whole").ok());
    }
    EXPECT_EQ(UnfinishedSaveNotice(path), QString());
    EXPECT_FALSE(QFileInfo::exists(hidden));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Smith (Kept From A Stopped Save).ZPK"), QStringLiteral("Smith.ZPK")}));
    EXPECT_EQ(Contents(kept), copyBytes);
  }
}

// The record of a case with a copy kept (named, the case saved whole since:
// that copy older) as a stopped write or damage left it, then one whole save
// of the case and a tear of the file: the copy is still older, never offered
// as the last whole save. A fact of a stopped append without its line end
// takes nothing with it, and a number no record reaches is no fact.
TEST(SafeFile, ADamagedRecordStillTellsTheOlderCopyAfterTheNextWholeSave) {
  const QByteArray v1 = "the first version", v2 = "the second version", v3 = "the third version";
  struct Case {
    const char* what;
    std::function<void(const QString& record)> damage;
  };
  auto append = [](const QByteArray& bytes) {
    return [bytes](const QString& record) {
      QFile f(record);
      ASSERT_TRUE(f.open(QIODevice::Append));
      f.write(bytes);
    };
  };
  const Case cases[] = {
      {"a whole save's fact cut inside its line", append("9 whole " + Digest(v2).toLatin1().left(12))},
      {"the record cut inside its last line",
       [](const QString& record) { ASSERT_TRUE(QFile::resize(record, QFileInfo(record).size() - 7)); }},
      {"a number at the top of its range", append("9223372036854775807 copy " + Digest("another").toLatin1() + '\n')},
      {"a number past it", append("92233720368547758070 copy " + Digest("another").toLatin1() + '\n')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = Make(dir, QStringLiteral("Smith.ZPK"), v1);
    const QString kept = dir.filePath(QStringLiteral("Smith (Kept From A Stopped Save).ZPK"));
    Agreed(path);
    SaveKilledAt(path, "never written", Step::BeforeWriteInPlace, true);
    ASSERT_FALSE(UnfinishedSaveNotice(path).isEmpty());
    ASSERT_EQ(Contents(kept), v1);
    const QStringList records = QDir(dir.path()).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(records.size(), 1);
    c.damage(dir.filePath(records[0]));
    ASSERT_TRUE(WriteFileAt(path, v3, IfChangedOnDisk::Replace).ok());
    // The save's facts start on a line of their own, and no empty line is
    // added where the record ended with its line end.
    const QByteArray text = Contents(dir.filePath(records[0]));
    EXPECT_TRUE(text.endsWith("whole " + Digest(v3).toLatin1() + '\n')) << text.toStdString();
    EXPECT_FALSE(text.contains("\n\n")) << text.toStdString();
    Make(dir, QStringLiteral("Smith.ZPK"), "torn");
    KeptCopies told;
    EXPECT_EQ(UnfinishedSaveNotice(path, &told), QString());
    EXPECT_TRUE(told.newer.empty()) << told.newer.front().toStdString();
    EXPECT_EQ(NewestOlder(told), kept);
    EXPECT_TRUE(Facts(dir.path(), "whole").contains(Digest(v3)));
  }
}

// A whole save whose record's line is lost (the program killed once the
// file holds the new bytes, or the line not ended for a full disk) leaves
// no copy vouched for as the last whole save, whichever way the file was
// written; a record that takes nothing before the file is touched (a full
// disk) refuses the save and leaves the file as it was. The line of a lost
// save never becomes a fact afterwards, and the next whole save is told as
// usual.
TEST(SafeFile, ASaveWhoseRecordLineIsLostLeavesNoOlderCopyVouchedFor) {
  const QByteArray v1 = "the first version", v2 = "the second version", v3 = "the third version";
  enum class Loss { Killed, NotEnded, Refused };
  struct Case {
    const char* what;
    bool inPlace;
    Loss loss;
    bool openedWhole = false;  // opened before the damage, holding what the save wrote
    bool copyHidden = false;   // the copy not yet named when the save is lost
  };
  const Case cases[] = {
      {"killed between the rename and the record's line", false, Loss::Killed},
      {"killed between the write in place and the record's line", true, Loss::Killed},
      // The open that finds the file holding what the save wrote tells the
      // save: the copy is older from then on.
      {"killed between the rename and the record's line, opened whole", false, Loss::Killed, true},
      {"killed between the write in place and the record's line, opened whole", true, Loss::Killed, true},
      // A copy the save told of before its line is no copy of its own: the
      // line stays a lost fact.
      {"killed between the rename and the record's line, the copy still hidden", false, Loss::Killed, false, true},
      {"the line not ended for a full disk", false, Loss::NotEnded},
      {"the line not ended for a full disk, in place", true, Loss::NotEnded},
      {"a full disk before the record's line", false, Loss::Refused},
      {"a full disk before the record's line, in place", true, Loss::Refused},
  };
  const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = Make(dir, QStringLiteral("Smith.ZPK"), v1);
    const QString kept = dir.filePath(QStringLiteral("Smith (Kept From A Stopped Save).ZPK"));
    Agreed(path);
    SaveKilledAt(path, "never written", Step::BeforeWriteInPlace, true);
    if (!c.copyHidden) {
      ASSERT_FALSE(UnfinishedSaveNotice(path).isEmpty());
      ASSERT_EQ(Contents(kept), v1);
    }
    switch (c.loss) {
      case Loss::Killed:
        SaveKilledAt(path, v2, Step::RecordLineEnd, c.inPlace);
        break;
      case Loss::NotEnded:
      case Loss::Refused: {
        Seams seams;
        seams.InPlace(c.inPlace);
        const Step at = c.loss == Loss::Refused ? Step::RecordLine : Step::RecordLineEnd;
        seams.Hook([at](Step s) { return s == at ? ENOSPC : 0; });
        const FileWriteResult r = WriteFileAt(path, v2, IfChangedOnDisk::Replace);
        if (c.loss == Loss::Refused) {
          EXPECT_EQ(r.status, FileWriteStatus::Failed);
          EXPECT_EQ(r.problem, QStringLiteral("The Record Of The Copies Kept Beside It Could Not Be Written (") + full +
                                   QLatin1Char(')'));
        } else {
          EXPECT_TRUE(r.ok());
          EXPECT_EQ(r.notice, QStringLiteral("The Record Of The Copies Kept Beside It Could Not Be Finished (") + full +
                                  QStringLiteral("): Should The File Be Damaged, Those Copies Will Be Named As "
                                                 "Possibly Older"));
        }
        break;
      }
    }
    EXPECT_EQ(Contents(path), c.loss == Loss::Refused ? v1 : v2);
    if (c.loss != Loss::Killed) {
      EXPECT_TRUE(SideFiles(dir).isEmpty()) << SideFiles(dir).join(u' ').toStdString();
    }
    if (c.openedWhole) {
      EXPECT_EQ(UnfinishedSaveNotice(path), QString());
    }
    // The file damaged: the copy holds its last whole save only where the
    // save was refused.
    Make(dir, QStringLiteral("Smith.ZPK"), "torn");
    KeptCopies told;
    EXPECT_EQ(UnfinishedSaveNotice(path, &told).isEmpty(), !c.copyHidden);
    if (c.openedWhole) {
      EXPECT_TRUE(told.newer.empty() && told.unsure.empty());
      EXPECT_EQ(NewestOlder(told), kept);
    } else if (c.loss == Loss::Refused) {
      EXPECT_EQ(told.newer, std::vector<QString>{kept});
    } else {
      EXPECT_TRUE(told.newer.empty()) << told.newer.front().toStdString();
      EXPECT_EQ(told.unsure, std::vector<QString>{kept});
    }
    // Saved whole again: a lost save is never told as one (but by the open
    // that found the file holding it), the copy is older than the new save.
    ASSERT_TRUE(WriteFileAt(path, v3, IfChangedOnDisk::Replace).ok());
    EXPECT_EQ(Facts(dir.path(), "whole").contains(Digest(v2)), c.openedWhole);
    EXPECT_TRUE(Facts(dir.path(), "whole").contains(Digest(v3)));
    Make(dir, QStringLiteral("Smith.ZPK"), "torn");
    EXPECT_EQ(UnfinishedSaveNotice(path, &told), QString());
    EXPECT_TRUE(told.newer.empty() && told.unsure.empty());
    EXPECT_EQ(NewestOlder(told), kept);
  }
}

// Once the case has a record, a whole save with no copy beside the file is
// told too: a copy put back from a backup afterwards is older than it.
TEST(SafeFile, AWholeSaveWithNoCopyBesideTheFileIsToldOnceThereIsARecord) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray v1 = "the first version";
  const QString path = Make(dir, QStringLiteral("Smith.ZPK"), v1);
  const QString kept = dir.filePath(QStringLiteral("Smith (Kept From A Stopped Save).ZPK"));
  Agreed(path);
  SaveKilledAt(path, "never written", Step::BeforeWriteInPlace, true);
  ASSERT_FALSE(UnfinishedSaveNotice(path).isEmpty());
  ASSERT_TRUE(QFile::remove(kept));
  ASSERT_TRUE(WriteFileAt(path, "the second version", IfChangedOnDisk::Replace).ok());
  EXPECT_EQ(Facts(dir.path(), "whole"), QStringList{Digest("the second version")});
  // The night's backup of the copy put back, then the file damaged.
  Make(dir, QFileInfo(kept).fileName(), v1);
  Make(dir, QStringLiteral("Smith.ZPK"), "torn");
  KeptCopies told;
  EXPECT_EQ(UnfinishedSaveNotice(path, &told), QString());
  EXPECT_TRUE(told.newer.empty() && told.unsure.empty());
  EXPECT_EQ(NewestOlder(told), kept);
}

// The bytes this process has read from files so far (the system's count).
qint64 BytesRead() {
  QFile io(QStringLiteral("/proc/self/io"));
  if (!io.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : io.readAll().split('\n'))
    if (line.startsWith("rchar: ")) return line.mid(7).toLongLong();
  return -1;
}

// A file of 8 GB that takes no room on the disk (sparse).
void MakeSparse(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, off_t(8) << 30), 0);
  ::close(fd);
}

// A copy is judged by what it holds each time it is looked at: two kept
// copies of one size swapped under their names (as a restore with `cp -p`
// of one of them leaves them) swap which is offered as the last whole save.
// A file larger than any case file, named like a kept copy or a hidden one
// (8 GB), is no copy: no open or save reads it, names it or offers it.
TEST(SafeFile, AKeptCopyIsJudgedByWhatItHoldsNotByItsNameOrSize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = Make(dir, QStringLiteral("Smith.ZPK"), "torn by a stopped save");
  const QByteArray key = QCryptographicHash::hash(QByteArray("Smith.ZPK"), QCryptographicHash::Sha1).toHex().left(16);
  const QString big = dir.filePath(QStringLiteral("Smith (Kept From A Stopped Save 3).ZPK"));
  const QString bigHidden = dir.filePath(QStringLiteral(".paxwold-copy-") + QString::fromLatin1(key) +
                                         QStringLiteral("-b1g8gb"));
  MakeSparse(big);
  MakeSparse(bigHidden);
  const QByteArray older = "version 1", newer = "version 2";
  const QString first = dir.filePath(QStringLiteral("Smith (Kept From A Stopped Save).ZPK"));
  const QString second = dir.filePath(QStringLiteral("Smith (Kept From A Stopped Save 2).ZPK"));
  // The first kept, then a whole save, then the second kept of that save.
  Make(dir, QStringLiteral(".paxwold-record-") + QString::fromLatin1(key),
       "1 copy " + Digest(older).toLatin1() + "\n2 whole " + Digest(newer).toLatin1() + "\n3 copy " +
           Digest(newer).toLatin1() + '\n');
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "swapped" : "as kept");
    Make(dir, QFileInfo(first).fileName(), swapped ? newer : older);
    Make(dir, QFileInfo(second).fileName(), swapped ? older : newer);
    for (int open = 0; open < 2; ++open) {
      KeptCopies told;
      const qint64 before = BytesRead();
      EXPECT_EQ(UnfinishedSaveNotice(path, &told), QString());
      EXPECT_LT(BytesRead() - before, 1 << 20);
      EXPECT_EQ(told.newer, std::vector<QString>{swapped ? first : second});
      EXPECT_EQ(NewestOlder(told), swapped ? second : first);
      EXPECT_TRUE(told.unsure.empty());
    }
  }
  // A save beside them reads neither, and the record learns nothing of them.
  const qint64 before = BytesRead();
  ASSERT_TRUE(WriteFileAt(path, "version 3", IfChangedOnDisk::Replace).ok());
  EXPECT_LT(BytesRead() - before, 1 << 20);
  EXPECT_TRUE(Facts(dir.path(), "whole").contains(Digest("version 3")));
  EXPECT_EQ(Facts(dir.path(), "copy").size(), 2);
  EXPECT_EQ(QFileInfo(big).size(), qint64(8) << 30);
  EXPECT_EQ(QFileInfo(bigHidden).size(), qint64(8) << 30);
}

// The record of a case names the case and its copies: once the case and
// every copy it names are gone from the folder, the next open or save of
// another case there removes it, with the records users made beside it; while
// the case, a kept copy or a hidden one is there, it stays.
TEST(SafeFile, TheRecordOfACaseGoneFromTheFolderGoesWithIt) {
  struct Case {
    const char* what;
    std::vector<const char*> removed;
    bool stays;
    // The record another user is adding to at that moment: the file's
    // (""), or the one a user made beside it.
    const char* held = nullptr;
  };
  const char* const kCase = "Smith v. Jones.ZPK";
  const char* const kKept = "Smith v. Jones (Kept From A Stopped Save).ZPK";
  const Case cases[] = {
      {"nothing removed", {}, true},
      {"the case removed, its kept copy there", {kCase}, true},
      {"the kept copy removed, the case there", {kKept}, true},
      {"the case and its copy removed, a hidden copy there", {kCase, kKept}, true},
      {"the case and every copy removed", {kCase, kKept}, false},
      {"the case and every copy removed, the record held by a user adding to it", {kCase, kKept}, true, ""},
      {"the case and every copy removed, a user's own record held by its maker adding to it", {kCase, kKept}, true,
       "-k3x9q2"},
  };
  for (const bool bySave : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (bySave ? ", then another case saved" : ", then another case opened"));
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const QString path = Make(dir, QLatin1String(kCase), "the case");
      const QString other = Make(dir, QStringLiteral("Brown.ZPK"), "another case");
      Agreed(path);
      SaveKilledAt(path, "never written", Step::BeforeWriteInPlace, true);
      ASSERT_FALSE(UnfinishedSaveNotice(path).isEmpty());
      const QString key = QString::fromLatin1(
          QCryptographicHash::hash(QByteArray(kCase), QCryptographicHash::Sha1).toHex().left(16));
      Make(dir, QStringLiteral(".paxwold-record-") + key + QStringLiteral("-k3x9q2"), "");
      if (c.stays && !c.held && c.removed.size() == 2)
        Make(dir, QStringLiteral(".paxwold-copy-") + key + QStringLiteral("-h1d2e3"), "a hidden copy");
      for (const char* name : c.removed) ASSERT_TRUE(QFile::remove(dir.filePath(QLatin1String(name))));
      // The writer's lock, as another program holds it while it appends.
      int holder = -1;
      if (c.held) {
        holder = ::open(QFile::encodeName(dir.filePath(QStringLiteral(".paxwold-record-") + key +
                                                       QLatin1String(c.held)))
                            .constData(),
                        O_RDWR | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &fl), 0);
      }
      if (bySave) {
        ASSERT_TRUE(WriteFileAt(other, "another case saved", IfChangedOnDisk::Replace).ok());
      } else {
        EXPECT_EQ(UnfinishedSaveNotice(other), QString());
      }
      EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".paxwold-record-") + key + QLatin1Char('*')},
                                           QDir::Files | QDir::Hidden).size(),
                c.stays ? 2 : 0);
      EXPECT_EQ(Contents(other), bySave ? QByteArray("another case saved") : QByteArray("another case"));
      if (holder >= 0) ::close(holder);
    }
}

// The people of an office folder: three users, each with a group of their
// own, all of the office's group.
struct Person {
  const char* who;
  uid_t uid;
  gid_t own;
};
constexpr Person kAnn{"Ann", kColleague, 61201}, kBob{"Bob", kUser, kOwnGroup}, kCal{"Cal", 61004, 61202};

// The process becomes `p`, in the office's group, as the helpers below run
// each user; false when it could not.
bool Become(const Person& p) {
  const gid_t groups[] = {p.own, kOffice};
  if (::setgroups(2, groups) != 0 || ::setgid(p.own) != 0 || ::setuid(p.uid) != 0) return false;
  ::umask(002);
  return true;
}

// What an open of `path` by `p` tells: the notice, then which copy the
// record holds for the last whole save, those it cannot place ("(possibly
// older: NAME, NAME)", by name: a restore that keeps no times leaves no
// order among them), or the older one ("(older: NAME)").
QString OpenedBy(const Person& p, const QString& path) {
  return AnsweredAs(p.uid, p.own, {p.own, kOffice}, [&] {
    ::umask(002);
    KeptCopies kept;
    QByteArray said = UnfinishedSaveNotice(path, &kept).toUtf8();
    QStringList unsure;
    for (const QString& copy : kept.unsure) unsure << QFileInfo(copy).fileName();
    unsure.sort();
    if (!kept.newer.empty()) said += "(the last whole save: " + QFileInfo(kept.newer.front()).fileName().toUtf8() + ')';
    else if (!unsure.empty()) said += "(possibly older: " + unsure.join(QStringLiteral(", ")).toUtf8() + ')';
    else if (!kept.older.empty()) said += "(older: " + QFileInfo(NewestOlder(kept)).fileName().toUtf8() + ')';
    return said;
  });
}

// A save of `path` by `p`: whole, or stopped between its safety copy and
// its write in place (the program killed there).
bool SavedBy(const Person& p, const QString& path, const QByteArray& bytes, bool stopped = false) {
  return RunAs(p.uid, p.own, {p.own, kOffice}, [&] {
           ::umask(002);
           if (stopped) {
             SaveKilledAt(path, bytes, Step::BeforeWriteInPlace, true);
             return ::testing::Test::HasFailure() ? 1 : 0;
           }
           return WriteFileAt(path, bytes, IfChangedOnDisk::Replace).ok() ? 0 : 1;
         }) == 0;
}

// A save of `path` by `p` killed once the file holds the new bytes, before
// the record's line of the save is ended: whether it stopped there.
bool StoppedBeforeItsLineEnded(const Person& p, const QString& path, const QByteArray& bytes) {
  return RunAs(p.uid, p.own, {p.own, kOffice}, [&] {
           ::umask(002);
           SaveKilledAt(path, bytes, Step::RecordLineEnd);
           return ::testing::Test::HasFailure() ? 1 : 0;
         }) == 0 &&
         Contents(path) == bytes;
}

// A save of `path` by `p` on a disk so full that the record takes nothing:
// whether the save said the file was written.
bool SavedOnAFullDisk(const Person& p, const QString& path, const QByteArray& bytes) {
  return RunAs(p.uid, p.own, {p.own, kOffice}, [&] {
           ::umask(002);
           safe_file_seams::SetStepHook([](Step s) { return s == Step::RecordLine ? ENOSPC : 0; });
           return WriteFileAt(path, bytes, IfChangedOnDisk::Replace).ok() ? 0 : 1;
         }) == 0;
}

// A way of backing a folder up and restoring it: which of its files' hard
// links, owners and times come back (as the superuser restores them).
struct Restore {
  const char* way;
  bool links, owners, times;
};
const Restore kRestores[] = {
    {"cp -r", false, false, false},      {"rsync -a", false, true, true}, {"tar --hard-dereference", false, true, true},
    {"zip, unzip", false, false, true},  {"rsync -aH", true, true, true}, {"cp -a", true, true, true},
};

// The folder `from` restored as `to`, as `how` brings it back.
void Restored(const QString& from, const QString& to, const Restore& how) {
  const struct stat folder = Info(from);
  ASSERT_TRUE(QDir().mkdir(to));
  ASSERT_EQ(::chown(QFile::encodeName(to).constData(), folder.st_uid, folder.st_gid), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(to).constData(), folder.st_mode & 07777), 0);
  std::map<ino_t, QString> first;
  for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString source = from + QLatin1Char('/') + name, target = to + QLatin1Char('/') + name;
    const struct stat st = Info(source);
    if (how.links && first.count(st.st_ino)) {
      ASSERT_EQ(::link(QFile::encodeName(first[st.st_ino]).constData(), QFile::encodeName(target).constData()), 0);
      continue;
    }
    first[st.st_ino] = target;
    QFile out(target);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(Contents(source));
    out.close();
    const QByteArray t = QFile::encodeName(target);
    if (how.owners) {
      ASSERT_EQ(::chown(t.constData(), st.st_uid, st.st_gid), 0);
    }
    ASSERT_EQ(::chmod(t.constData(), how.owners ? st.st_mode & 07777 : st.st_mode & 0755), 0);
    if (how.times) {
      const timespec times[2] = {st.st_atim, st.st_mtim};
      ASSERT_EQ(::utimensat(AT_FDCWD, t.constData(), times, 0), 0);
    }
  }
}

// Which copy a stopped save kept holds the file's last whole save, and
// which is older, is told alike by every user of an office folder (setgid or
// not, where each user's files take the user's own group), before and
// after the folder is backed up and restored in every way: by what the
// copies hold and what the program did, never by links, owners or times. A
// restored copy is not named again.
TEST(SafeFile, EveryUserIsToldTheLastWholeSaveAfterEveryRestore) {
  if (::geteuid() != 0) GTEST_SKIP() << "three users need the superuser";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString kept1 = QStringLiteral("Smith (Kept From A Stopped Save).ZPK");
  const QString kept2 = QStringLiteral("Smith (Kept From A Stopped Save 2).ZPK");
  auto damaged = [](const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write("damaged by another program");
  };
  // The record of kept copies beside `path`.
  auto recordOf = [](const QString& path) {
    return QFileInfo(path).path() + QStringLiteral("/.paxwold-record-") +
           QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(QFileInfo(path).fileName()),
                                                        QCryptographicHash::Sha1)
                                   .toHex()
                                   .left(16));
  };
  // A stopped save of Ann's, its copy of the first version named at Bob's
  // open.
  auto firstCopyNamed = [&](const QString& path) {
    EXPECT_TRUE(SavedBy(kAnn, path, "never written", true));
    EXPECT_FALSE(OpenedBy(kBob, path).isEmpty());
  };
  // The case saved whole with its record's last fact cut inside its line,
  // as a full disk or a crash while the record was added to leaves it.
  auto savedWithItsFactCut = [&](const QString& path, const QByteArray& bytes) {
    EXPECT_TRUE(SavedBy(kCal, path, bytes));
    const QString record = recordOf(path);
    ASSERT_TRUE(Contents(record).endsWith("whole " + Digest(bytes).toLatin1() + '\n'));
    ASSERT_TRUE(QFile::resize(record, QFileInfo(record).size() - 7));
  };
  struct History {
    const char* what;
    std::function<void(const QString& path)> steps;
    QString said;          // at every open after the restore
    QByteArray lastWhole;  // what the copy named as the last whole save holds
    int copies;            // the kept copies the user sees
  };
  const History histories[] = {
      // A stopped save tore the file: its copy holds the last whole save.
      {"torn by a stopped save",
       [&](const QString& path) {
         EXPECT_TRUE(SavedBy(kAnn, path, "never written", true));
         EXPECT_EQ(OpenedBy(kBob, path),
                   QStringLiteral("A Save Of This File Was Stopped Before It Ended. The File As It Was Before That "
                                  "Save Is Kept As ") +
                       QFileInfo(path).path() + QLatin1Char('/') + kept1 + QStringLiteral(".(the last whole save: ") +
                       kept1 + QLatin1Char(')'));
       },
       QStringLiteral("(the last whole save: ") + kept1 + QLatin1Char(')'), "version 1", 1},
      // The copy named, then the case saved whole twice, then damaged.
      {"saved whole twice since, then damaged",
       [&](const QString& path) {
         EXPECT_TRUE(SavedBy(kAnn, path, "never written", true));
         EXPECT_FALSE(OpenedBy(kBob, path).isEmpty());
         EXPECT_TRUE(SavedBy(kCal, path, "version 2"));
         EXPECT_TRUE(SavedBy(kBob, path, "version 3"));
         damaged(path);
       },
       QStringLiteral("(older: ") + kept1 + QLatin1Char(')'), QByteArray(), 1},
      // The next whole save finds the stopped save's copy still hidden: it
      // is older from then on, and a later stopped save's copy (of that
      // whole save) is the one offered.
      {"a hidden copy, a whole save, another stopped save",
       [&](const QString& path) {
         EXPECT_TRUE(SavedBy(kAnn, path, "never written", true));
         EXPECT_TRUE(SavedBy(kBob, path, "version 2"));
         EXPECT_TRUE(SavedBy(kCal, path, "never written either", true));
         damaged(path);
         EXPECT_FALSE(OpenedBy(kCal, path).isEmpty());
       },
       QStringLiteral("(the last whole save: ") + kept1 + QLatin1Char(')'), "version 2", 2},
      // The first copy removed, the case saved whole twice with no copy
      // beside it, then torn by a stopped save whose copy takes the first
      // copy's name; the night's backup of the first copy is then put back
      // under that name (cp -p, its time too): it holds the first version,
      // older than the saves the record knows of since.
      {"the night's copy put back under a newer copy's name",
       [&](const QString& path) {
         firstCopyNamed(path);
         const QString kept = QFileInfo(path).path() + QLatin1Char('/') + kept1;
         ASSERT_EQ(Contents(kept), "version 1");
         const struct stat night = Info(kept);
         ASSERT_TRUE(QFile::remove(kept));
         EXPECT_TRUE(SavedBy(kCal, path, "version 3"));
         EXPECT_TRUE(SavedBy(kBob, path, "version 3"));
         EXPECT_TRUE(SavedBy(kAnn, path, "never written either", true));
         damaged(path);
         EXPECT_FALSE(OpenedBy(kCal, path).isEmpty());
         ASSERT_EQ(Contents(kept), "version 3");
         QFile back(kept);
         ASSERT_TRUE(back.open(QIODevice::WriteOnly | QIODevice::Truncate));
         back.write("version 1");
         back.close();
         const timespec times[2] = {night.st_atim, night.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(kept).constData(), times, 0), 0);
       },
       QStringLiteral("(older: ") + kept1 + QLatin1Char(')'), QByteArray(), 1},
      // The record's last fact, the whole save of the second version, cut;
      // then the file damaged with no further copy: the record vouches for
      // no copy, and the first is named as possibly older.
      {"the last fact cut, then the file damaged",
       [&](const QString& path) {
         firstCopyNamed(path);
         savedWithItsFactCut(path, "version 2");
         damaged(path);
       },
       QStringLiteral("(possibly older: ") + kept1 + QLatin1Char(')'), QByteArray(), 1},
      // The same cut, then a stopped save tore the file: its copy, told
      // after the cut, holds the last whole save.
      {"the last fact cut, then a tear",
       [&](const QString& path) {
         firstCopyNamed(path);
         savedWithItsFactCut(path, "version 2");
         EXPECT_TRUE(SavedBy(kBob, path, "never written either", true));
         damaged(path);
         EXPECT_FALSE(OpenedBy(kAnn, path).isEmpty());
       },
       QStringLiteral("(the last whole save: ") + kept2 + QLatin1Char(')'), "version 2", 2},
      // The owner's save (a new file renamed over the case) and a
      // colleague's (written in place) stopped between the file taking the
      // second version and the record's line of it: the line lost, no copy
      // is vouched for once the file is damaged.
      {"the owner's whole save stopped before its record's line, then damaged",
       [&](const QString& path) {
         firstCopyNamed(path);
         EXPECT_TRUE(StoppedBeforeItsLineEnded(kAnn, path, "version 2"));
         damaged(path);
       },
       QStringLiteral("(possibly older: ") + kept1 + QLatin1Char(')'), QByteArray(), 1},
      {"a colleague's save in place stopped before its record's line, then damaged",
       [&](const QString& path) {
         firstCopyNamed(path);
         EXPECT_TRUE(StoppedBeforeItsLineEnded(kBob, path, "version 2"));
         damaged(path);
       },
       QStringLiteral("(possibly older: ") + kept1 + QLatin1Char(')'), QByteArray(), 1},
      // A disk so full that the record takes nothing: the save is refused,
      // the file left as it was, so the copy still holds its last whole save.
      {"a whole save refused by a full disk before its record's line, then damaged",
       [&](const QString& path) {
         firstCopyNamed(path);
         EXPECT_FALSE(SavedOnAFullDisk(kCal, path, "version 2"));
         EXPECT_EQ(Contents(path), "version 1");
         damaged(path);
       },
       QStringLiteral("(the last whole save: ") + kept1 + QLatin1Char(')'), "version 1", 1},
      // A colleague's open while another's whole save holds the record's
      // lock longer than a user waits for it (a big file written in place,
      // a busy disk): the open adds to a record of its own, its facts
      // numbered after the save's line, which is still open. The copy a
      // later stopped save keeps holds that save.
      {"an open while a save holds the record past the wait",
       [&](const QString& path) {
         EXPECT_TRUE(SavedBy(kAnn, path, "never written", true));
         {
           PausedCopy cal(path, "version 2", Step::RecordLineEnd, IfChangedOnDisk::Replace, [] { return Become(kCal); });
           ASSERT_TRUE(cal.Stopped());
           EXPECT_FALSE(OpenedBy(kBob, path).isEmpty());
           EXPECT_EQ(cal.Finish(), kWritten);
         }
         ASSERT_EQ(Contents(path), "version 2");
         EXPECT_EQ(QDir(QFileInfo(path).path()).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden).size(), 2);
         EXPECT_TRUE(SavedBy(kBob, path, "never written either", true));
         damaged(path);
         EXPECT_FALSE(OpenedBy(kAnn, path).isEmpty());
         EXPECT_EQ(NumbersGivenTwice(QFileInfo(path).path()), QStringList());
       },
       QStringLiteral("(the last whole save: ") + kept2 + QLatin1Char(')'), "version 2", 2},
      // The owner removes the case (a shared folder lets only its owner)
      // while a colleague's save, written in place, is between its record
      // line and its write: that save writes the case anew under its name,
      // and says "Written" only once the name holds it. Its line of the
      // file removed goes from the record; the new file's whole save is
      // told, so the copy kept before is older.
      {"the owner removes the case while a colleague's save in place runs",
       [&](const QString& path) {
         firstCopyNamed(path);
         {
           PausedCopy bob(path, "version 2", Step::BeforeWriteInPlace, IfChangedOnDisk::Refuse, [&] {
             if (!Become(kBob)) return false;
             Agreed(path);
             return true;
           });
           ASSERT_TRUE(bob.Stopped());
           EXPECT_EQ(RunAs(kAnn.uid, kAnn.own, {kAnn.own, kOffice}, [&] { return QFile::remove(path) ? 0 : 1; }), 0);
           EXPECT_EQ(bob.Finish(), kWritten);
         }
         EXPECT_EQ(Contents(path), "version 2");
         EXPECT_EQ(Info(path).st_uid, kBob.uid);
         damaged(path);
       },
       QStringLiteral("(older: ") + kept1 + QLatin1Char(')'), QByteArray(), 1},
      // A torn case and its copies moved out of the folder while another
      // case there is saved, which removes the record of the case gone;
      // moved back, its copies are named as possibly older.
      {"a torn case moved out and back",
       [&](const QString& path) {
         firstCopyNamed(path);
         EXPECT_TRUE(SavedBy(kCal, path, "version 2"));
         EXPECT_TRUE(SavedBy(kBob, path, "never written either", true));
         damaged(path);
         EXPECT_FALSE(OpenedBy(kAnn, path).isEmpty());
         const QString folder = QFileInfo(path).path(), away = folder + QStringLiteral("-away");
         ASSERT_TRUE(QDir().mkdir(away));
         // With the hidden name a colleague's copy keeps beside its kept one.
         const QString hidden = QStringLiteral(".paxwold-copy-") + recordOf(path).section(u'-', -1) + u'*';
         const QStringList moved =
             QDir(folder).entryList({QStringLiteral("Smith*"), hidden}, QDir::Files | QDir::Hidden);
         ASSERT_GE(moved.size(), 3);
         for (const QString& name : moved) ASSERT_TRUE(QFile::rename(folder + '/' + name, away + '/' + name));
         // By the record's maker, who may remove it from the sticky folder.
         EXPECT_TRUE(SavedBy(kBob, folder + QStringLiteral("/Brown.ZPK"), "another case"));
         ASSERT_FALSE(QFileInfo::exists(recordOf(path)));
         for (const QString& name : moved) ASSERT_TRUE(QFile::rename(away + '/' + name, folder + '/' + name));
       },
       QStringLiteral("(possibly older: ") + kept2 + QStringLiteral(", ") + kept1 + QLatin1Char(')'), QByteArray(), 2},
  };
  int n = 0;
  for (const bool setgid : {true, false})
    for (const History& h : histories) {
      // The office as it was before the backup, each way restored.
      const QString office = dir.filePath(QStringLiteral("office%1").arg(++n));
      ASSERT_TRUE(QDir().mkdir(office));
      ASSERT_EQ(::chown(QFile::encodeName(office).constData(), 0, kOffice), 0);
      ASSERT_EQ(::chmod(QFile::encodeName(office).constData(), setgid ? 03775 : 01775), 0);
      const QString path = office + QStringLiteral("/Smith.ZPK");
      ASSERT_TRUE(SavedBy(kAnn, path, "version 1"));
      // Where new files take their maker's group, the office shares its case.
      ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kAnn.uid, kOffice), 0);
      h.steps(path);
      const auto before = Everything(office);
      for (const Restore& r : kRestores) {
        SCOPED_TRACE(std::string(setgid ? "setgid folder, " : "folder without setgid, ") + h.what + ", " + r.way);
        const QString restored = office + QLatin1Char('-') + QString::fromLatin1(r.way).remove(QLatin1Char(' '));
        Restored(office, restored, r);
        const QString file = restored + QStringLiteral("/Smith.ZPK");
        for (int again = 0; again < 2; ++again)
          for (const Person& p : {kAnn, kBob, kCal}) EXPECT_EQ(OpenedBy(p, file), h.said) << p.who;
        // No copy named twice: the visible copies as they were, each
        // holding what it held.
        auto visible = [](const QString& folder) {
          return QDir(folder).entryList({QStringLiteral("Smith*")}, QDir::Files);
        };
        EXPECT_EQ(visible(restored), visible(office));
        for (const QString& name : visible(office))
          EXPECT_EQ(Contents(restored + QLatin1Char('/') + name), before.at(name)) << name.toStdString();
        if (!h.lastWhole.isEmpty()) {
          const QString named = h.said.section(QStringLiteral(": "), 1).chopped(1);
          EXPECT_EQ(Contents(restored + QLatin1Char('/') + named), h.lastWhole);
        }
      }
      EXPECT_EQ(QDir(office).entryList({QStringLiteral("Smith (Kept*")}, QDir::Files).size(), h.copies);
    }
}

// An office folder (setgid or not, sticky) with a case file of Ann's that
// the office's group shares.
QString OfficeCase(const QTemporaryDir& dir, const QString& name, bool setgid) {
  const QString office = dir.filePath(name);
  EXPECT_TRUE(QDir().mkdir(office));
  EXPECT_EQ(::chown(QFile::encodeName(office).constData(), 0, kOffice), 0);
  EXPECT_EQ(::chmod(QFile::encodeName(office).constData(), setgid ? 03775 : 01775), 0);
  const QString path = office + QStringLiteral("/Smith.ZPK");
  EXPECT_TRUE(SavedBy(kAnn, path, "version 1"));
  EXPECT_EQ(::chown(QFile::encodeName(path).constData(), kAnn.uid, kOffice), 0);
  return path;
}

// Copies kept by stopped saves of each user, named by another user or by
// their maker, the case saved whole between some of them: once each
// copy's maker removes it and each user opens the case once more, no name
// in the folder holds a removed copy's bytes.
TEST(SafeFile, ACopyItsMakerRemovesLeavesNoNameHoldingItsBytes) {
  if (::geteuid() != 0) GTEST_SKIP() << "three users need the superuser";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  struct Round {
    const Person* stops;  // whose save is stopped
    const Person* opens;  // who opens the file next, and names the copy
    bool savedWhole;      // whether that user then saves the case whole
  };
  const Round rounds[] = {
      {&kAnn, &kBob, true}, {&kBob, &kCal, false}, {&kCal, &kAnn, true},
      {&kAnn, &kAnn, false}, {&kBob, &kAnn, true}, {&kCal, &kBob, true},
  };
  int folders = 0;
  for (const bool setgid : {true, false}) {
    SCOPED_TRACE(setgid ? "setgid folder" : "folder without setgid");
    const QString path = OfficeCase(dir, QStringLiteral("office%1").arg(++folders), setgid);
    const QString office = QFileInfo(path).path();
    int round = 0;
    for (const Round& r : rounds) {
      const QByteArray version = "case " + QByteArray::number(++round);
      ASSERT_TRUE(SavedBy(*r.stops, path, version));
      ASSERT_TRUE(SavedBy(*r.stops, path, "never written", true));
      EXPECT_FALSE(OpenedBy(*r.opens, path).isEmpty());
      if (r.savedWhole) {
        ASSERT_TRUE(SavedBy(*r.opens, path, "saved whole " + version));
      }
    }
    const QStringList copies = QDir(office).entryList({QStringLiteral("Smith (*")}, QDir::Files);
    ASSERT_EQ(copies.size(), int(std::size(rounds)));
    std::vector<QByteArray> removed;
    for (const QString& c : copies) {
      const QString copy = office + QLatin1Char('/') + c;
      removed.push_back(Contents(copy));
      const uid_t maker = Info(copy).st_uid;
      EXPECT_EQ(RunAs(maker, kOffice, {kOffice}, [&] { return QFile::remove(copy) ? 0 : 1; }), 0) << c.toStdString();
    }
    for (const Person& p : {kAnn, kBob, kCal}) EXPECT_EQ(OpenedBy(p, path), QString()) << p.who;
    for (const QByteArray& bytes : removed)
      EXPECT_TRUE(Holding(office, bytes).isEmpty()) << bytes.toStdString() << ": "
                                                     << Holding(office, bytes).join(u' ').toStdString();
    // What is left: the case, its record, and the records stopped saves
    // made of who was saving.
    QStringList left = QDir(office).entryList(QDir::Files | QDir::Hidden);
    left.removeIf([](const QString& f) { return f.startsWith(QLatin1String(".paxwold-saving-")); });
    EXPECT_EQ(left, QStringList({QStringLiteral(".paxwold-record-") +
                                     QString::fromLatin1(QCryptographicHash::hash("Smith.ZPK", QCryptographicHash::Sha1)
                                                             .toHex()
                                                             .left(16)),
                                 QStringLiteral("Smith.ZPK")}));
  }
}

// A record a user may not add to (a colleague's, closed to the group, as a
// restore by that colleague leaves it) fails safe: a whole save by the user
// is told in a record of the user's own, read by every user, so the older
// copy is never offered as the last whole save; a record no user but its
// owner may read makes the copies' standing unknown to the others: neither
// offered nor called older.
TEST(SafeFile, ARecordAUserMayNotAddToFailsSafe) {
  if (::geteuid() != 0) GTEST_SKIP() << "three users need the superuser";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString path = OfficeCase(dir, QStringLiteral("office"), true);
  const QString office = QFileInfo(path).path();
  const QString kept = QStringLiteral("Smith (Kept From A Stopped Save).ZPK");
  ASSERT_TRUE(SavedBy(kAnn, path, "never written", true));
  EXPECT_FALSE(OpenedBy(kBob, path).isEmpty());
  const QStringList records = QDir(office).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden);
  ASSERT_EQ(records.size(), 1);
  const QByteArray record = QFile::encodeName(office + QLatin1Char('/') + records[0]);
  ASSERT_EQ(::chown(record.constData(), kAnn.uid, kAnn.own), 0);
  ASSERT_EQ(::chmod(record.constData(), 0644), 0);
  ASSERT_TRUE(SavedBy(kCal, path, "version 2"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.write("damaged");
  f.close();
  for (const Person& p : {kAnn, kBob, kCal})
    EXPECT_EQ(OpenedBy(p, path), QStringLiteral("(older: ") + kept + QLatin1Char(')')) << p.who;
  EXPECT_EQ(QDir(office).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden).size(), 2);
  // Closed to all but Ann: to the others the copy is possibly older.
  ASSERT_EQ(::chmod(record.constData(), 0600), 0);
  EXPECT_EQ(OpenedBy(kAnn, path), QStringLiteral("(older: ") + kept + QLatin1Char(')'));
  EXPECT_EQ(OpenedBy(kBob, path), QStringLiteral("(possibly older: ") + kept + QLatin1Char(')'));
  // What Cal learns next goes to the record of Cal's own, not to a new one.
  auto recordsOf = [&](const Person& p) {
    int n = 0;
    for (const QString& r : QDir(office).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden))
      n += Info(office + QLatin1Char('/') + r).st_uid == p.uid;
    return n;
  };
  ASSERT_EQ(recordsOf(kCal), 1);
  ASSERT_TRUE(SavedBy(kCal, path, "version 3", true));
  EXPECT_FALSE(OpenedBy(kCal, path).isEmpty());
  EXPECT_EQ(recordsOf(kCal), 1);
}

// Three users adding to one file's record at once (opens naming copies,
// saves telling of themselves) lose none of one another's facts, and a
// reader in the middle of it sees each fact whole or not at all.
TEST(SafeFile, UsersAddingToTheRecordAtOnceLoseNoneOfOneAnothersFacts) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const bool root = ::geteuid() == 0;
  QString folder = dir.path();
  if (root) {
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    folder = QFileInfo(OfficeCase(dir, QStringLiteral("office"), true)).path();
  }
  constexpr int kEach = 40;
  const QString key = QStringLiteral("0123456789abcdef");
  auto adds = [&](const Person& p) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    if (root && (::setgroups(1, &kOffice) != 0 || ::setgid(p.own) != 0 || ::setuid(p.uid) != 0)) ::_exit(99);
    ::umask(022);
    int written = 0;
    for (int i = 0; i < kEach; ++i) {
      safe_file_parts::CopiesRecord record(folder, key, safe_file_parts::FolderNames(folder));
      record.AddCopy(safe_file_parts::DigestOf(QByteArray(p.who) + QByteArray::number(i)));
      written += record.Write() ? 1 : 0;
    }
    ::_exit(written == kEach ? 0 : 1);
  };
  std::vector<pid_t> children;
  for (const Person& p : {kAnn, kBob, kCal}) children.push_back(adds(p));
  // A reader meanwhile: every fact it takes is one a user added.
  QStringList added;
  for (const Person& p : {kAnn, kBob, kCal})
    for (int i = 0; i < kEach; ++i) added << Digest(QByteArray(p.who) + QByteArray::number(i));
  for (int look = 0; look < 200; ++look)
    for (const QString& fact : Facts(folder, "copy")) ASSERT_TRUE(added.contains(fact)) << fact.toStdString();
  for (const pid_t c : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(c, &status, 0), c);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  QStringList facts = Facts(folder, "copy");
  facts.sort();
  added.sort();
  EXPECT_EQ(facts, added);
  // Numbered in one order: no number given twice.
  std::set<QByteArray> numbers;
  int lines = 0;
  for (const QString& r : QDir(folder).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden))
    for (const QByteArray& line : Contents(folder + QLatin1Char('/') + r).split('\n'))
      if (!line.isEmpty() && !line.startsWith('#')) {
        ++lines;
        numbers.insert(line.left(line.indexOf(' ')));
      }
  EXPECT_EQ(lines, 3 * kEach);
  EXPECT_EQ(int(numbers.size()), lines);

  // A user who finds another numbering facts of the file (between its read
  // of the records and its lines, held here as a program holds that lock)
  // waits, and numbers after the line that one writes meanwhile: never from
  // what it could read before.
  const QString other = QStringLiteral("fedcba9876543210");
  const QString record = folder + QStringLiteral("/.paxwold-record-") + other;
  QFile made(record);
  ASSERT_TRUE(made.open(QIODevice::WriteOnly));
  made.write("# The copies that stopped saves kept of one file, and the file's whole saves, as the program learnt "
             "them.\n1 copy " + Digest("before").toLatin1() + '\n');
  made.close();
  ASSERT_EQ(::chmod(QFile::encodeName(record).constData(), 0666), 0);
  const QByteArray numbering = QFile::encodeName(folder + QStringLiteral("/.paxwold-numbering-") + other);
  const int held = ::open(numbering.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::fchmod(held, 0666), 0);
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &fl), 0);
  int waits[2], released[2];
  ASSERT_EQ(::pipe(waits), 0);
  ASSERT_EQ(::pipe(released), 0);
  const pid_t user = ::fork();
  ASSERT_GE(user, 0);
  if (user == 0) {
    ::close(waits[0]);
    ::close(released[1]);
    if (root && (::setgroups(1, &kOffice) != 0 || ::setgid(kCal.own) != 0 || ::setuid(kCal.uid) != 0)) ::_exit(99);
    // It finds the lock held, and looks again once the holder let go.
    safe_file_seams::SetStepHook([&](Step s) {
      if (s == Step::NumberingBusy) {
        (void)!::write(waits[1], "x", 1);
        char go = 0;
        (void)!::read(released[0], &go, 1);
      }
      return 0;
    });
    safe_file_parts::CopiesRecord r(folder, other, safe_file_parts::FolderNames(folder));
    r.AddCopy(safe_file_parts::DigestOf("the user's"));
    ::_exit(r.Write() ? 0 : 1);
  }
  ::close(waits[1]);
  char c = 0;
  // 1: it waits; 0: it ended without waiting.
  EXPECT_EQ(::read(waits[0], &c, 1), 1);
  ::close(waits[0]);
  QFile holder(record);
  ASSERT_TRUE(holder.open(QIODevice::Append));
  holder.write("2 copy " + Digest("the holder's").toLatin1() + '\n');
  holder.close();
  ASSERT_EQ(::unlink(numbering.constData()), 0);
  ::close(held);
  ::close(released[0]);
  (void)!::write(released[1], "x", 1);
  ::close(released[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(user, &status, 0), user);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(Contents(record).endsWith("2 copy " + Digest("the holder's").toLatin1() + "\n3 copy " +
                                         Digest("the user's").toLatin1() + '\n'))
      << Contents(record).toStdString();
  EXPECT_EQ(NumbersGivenTwice(folder), QStringList());
}

// The sum that names the program's files beside `name` in its folder.
QString SumOfName(const QByteArray& name) {
  return QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(16));
}

// While a save holds the record's lock across its write, two users each
// add a copy and a whole save's fact: both wait past that lock and start a
// record of their own, each having read the folder before the other's
// record was there. Whoever numbers second reads every record of the
// file as it is then, the other's among them: no two facts share a number,
// and none is lost, in a setgid office folder and a plain sticky one.
TEST(SafeFile, TwoUsersStartingRecordsOfTheirOwnAtOnceGiveNoNumberTwice) {
  if (::geteuid() != 0) GTEST_SKIP() << "three users need the superuser";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  int folders = 0;
  for (const bool setgid : {true, false}) {
    SCOPED_TRACE(setgid ? "setgid folder" : "folder without setgid");
    const QString path = OfficeCase(dir, QStringLiteral("office%1").arg(++folders), setgid);
    const QString office = QFileInfo(path).path();
    // A record of some facts: a stopped save's copy, named, and a whole save.
    ASSERT_TRUE(SavedBy(kAnn, path, "never written", true));
    EXPECT_FALSE(OpenedBy(kBob, path).isEmpty());
    ASSERT_TRUE(SavedBy(kCal, path, "version 2"));
    PausedCopy saving(path, "version 3", Step::RecordLineEnd, IfChangedOnDisk::Replace, [] { return Become(kAnn); });
    ASSERT_TRUE(saving.Stopped());
    int listed[2], go[2][2];
    ASSERT_EQ(::pipe(listed), 0);
    ASSERT_EQ(::pipe(go[0]), 0);
    ASSERT_EQ(::pipe(go[1]), 0);
    auto adds = [&](const Person& p, const int* goes) {
      const pid_t child = ::fork();
      if (child != 0) return child;
      if (!Become(p)) ::_exit(99);
      safe_file_parts::CopiesRecord record(office, SumOfName("Smith.ZPK"), safe_file_parts::FolderNames(office));
      (void)!::write(listed[1], "x", 1);
      char c = 0;
      (void)!::read(goes[0], &c, 1);
      record.AddCopy(safe_file_parts::DigestOf(QByteArray(p.who) + "'s copy"));
      record.AddWhole(safe_file_parts::DigestOf(QByteArray(p.who) + "'s save"));
      ::_exit(record.Write() ? 0 : 1);
    };
    const pid_t users[] = {adds(kBob, go[0]), adds(kCal, go[1])};
    for (int i = 0; i < 2; ++i) {
      char c = 0;
      ASSERT_EQ(::read(listed[0], &c, 1), 1);
    }
    // One after the other, each having read the folder before either
    // record was there.
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(::write(go[i][1], "x", 1), 1);
      int status = 0;
      ASSERT_EQ(::waitpid(users[i], &status, 0), users[i]);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int fd : {listed[0], listed[1], go[0][0], go[0][1], go[1][0], go[1][1]}) ::close(fd);
    EXPECT_EQ(saving.Finish(), kWritten);
    EXPECT_EQ(QDir(office).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden).size(), 3);
    EXPECT_EQ(NumbersGivenTwice(office), QStringList());
    const QStringList copies = Facts(office, "copy"), wholes = Facts(office, "whole");
    for (const char* who : {"Bob", "Cal"}) {
      EXPECT_TRUE(copies.contains(Digest(QByteArray(who) + "'s copy"))) << who;
      EXPECT_TRUE(wholes.contains(Digest(QByteArray(who) + "'s save"))) << who;
    }
    EXPECT_TRUE(wholes.contains(Digest("version 3")));
  }
}

// A user who read the folder before a colleague, waiting past a save's
// hold on the record, started a record of their own and numbered facts in
// it, adds to the record itself once the save is done: that colleague's
// record is read with it, and no two facts share a number, in a setgid
// office folder and a plain sticky one.
TEST(SafeFile, ARecordAColleagueStartedSinceTheFolderWasReadIsNumberedAfter) {
  if (::geteuid() != 0) GTEST_SKIP() << "three users need the superuser";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  int folders = 0;
  for (const bool setgid : {true, false}) {
    SCOPED_TRACE(setgid ? "setgid folder" : "folder without setgid");
    const QString path = OfficeCase(dir, QStringLiteral("since%1").arg(++folders), setgid);
    const QString office = QFileInfo(path).path();
    ASSERT_TRUE(SavedBy(kAnn, path, "never written", true));
    EXPECT_FALSE(OpenedBy(kBob, path).isEmpty());
    ASSERT_TRUE(SavedBy(kCal, path, "version 2"));
    int listed[2], go[2];
    ASSERT_EQ(::pipe(listed), 0);
    ASSERT_EQ(::pipe(go), 0);
    // Cal reads the folder, then waits.
    const pid_t cal = ::fork();
    if (cal == 0) {
      if (!Become(kCal)) ::_exit(99);
      safe_file_parts::CopiesRecord record(office, SumOfName("Smith.ZPK"), safe_file_parts::FolderNames(office));
      (void)!::write(listed[1], "x", 1);
      char c = 0;
      (void)!::read(go[0], &c, 1);
      record.AddCopy(safe_file_parts::DigestOf("Cal's copy"));
      record.AddWhole(safe_file_parts::DigestOf("Cal's save"));
      ::_exit(record.Write() ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(listed[0], &c, 1), 1);
    {
      // Bob adds while Ann's save holds the record: to a record of his own.
      PausedCopy saving(path, "version 3", Step::RecordLineEnd, IfChangedOnDisk::Replace, [] { return Become(kAnn); });
      ASSERT_TRUE(saving.Stopped());
      EXPECT_EQ(RunAs(kBob.uid, kBob.own, {kBob.own, kOffice}, [&] {
                  ::umask(002);
                  safe_file_parts::CopiesRecord record(office, SumOfName("Smith.ZPK"),
                                                       safe_file_parts::FolderNames(office));
                  record.AddCopy(safe_file_parts::DigestOf("Bob's copy"));
                  record.AddWhole(safe_file_parts::DigestOf("Bob's save"));
                  return record.Write() ? 0 : 1;
                }),
                0);
      EXPECT_EQ(saving.Finish(), kWritten);
    }
    ASSERT_EQ(::write(go[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(cal, &status, 0), cal);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {listed[0], listed[1], go[0], go[1]}) ::close(fd);
    EXPECT_EQ(QDir(office).entryList({QStringLiteral(".paxwold-record-*")}, QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(NumbersGivenTwice(office), QStringList());
    const QStringList wholes = Facts(office, "whole");
    for (const char* who : {"Bob", "Cal"}) EXPECT_TRUE(wholes.contains(Digest(QByteArray(who) + "'s save"))) << who;
  }
}

// A colleague's own file given a second name at the record's name of a case,
// in a setgid office folder and a plain sticky one: no open or save by any
// user reads or grows it, and it keeps both its names. The record is
// damaged to every user, so the copy a stopped save kept is named as
// possibly older, at each open, even after whole saves.
TEST(SafeFile, AFileLinkedAtTheRecordsNameIsNeitherReadNorWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "three users need the superuser";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QByteArray notes = "Cal's notes, nothing of the program's.\n";
  for (const bool setgid : {true, false}) {
    SCOPED_TRACE(setgid ? "setgid office folder" : "plain sticky folder");
    const QString path = OfficeCase(dir, setgid ? QStringLiteral("setgid") : QStringLiteral("plain"), setgid);
    const QString office = QFileInfo(path).path();
    const QString own = office + QStringLiteral("/notes.txt");
    {
      QFile f(own);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      ASSERT_EQ(f.write(notes), notes.size());
    }
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), kCal.uid, kOffice), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0664), 0);
    const QByteArray record =
        QFile::encodeName(office + QStringLiteral("/.paxwold-record-") + SumOfName("Smith.ZPK"));
    ASSERT_EQ(::link(QFile::encodeName(own).constData(), record.constData()), 0);
    const QString possiblyOlder = QStringLiteral("(possibly older: Smith (Kept From A Stopped Save).ZPK)");
    ASSERT_TRUE(SavedBy(kAnn, path, "never written", true));
    const QString first = OpenedBy(kBob, path);
    EXPECT_TRUE(first.startsWith(QStringLiteral("A Save Of This File Was Stopped")) && first.endsWith(possiblyOlder))
        << first.toStdString();
    EXPECT_TRUE(SavedBy(kCal, path, "version 2"));
    EXPECT_TRUE(SavedBy(kBob, path, "version 3"));
    for (const Person& p : {kAnn, kBob, kCal}) EXPECT_EQ(OpenedBy(p, path), possiblyOlder) << p.who;
    EXPECT_EQ(Contents(path), QByteArray("version 3"));
    EXPECT_EQ(Contents(own), notes);
    EXPECT_EQ(Contents(QFile::decodeName(record)), notes);
    EXPECT_EQ(Info(own).st_nlink, nlink_t(2));
  }
}

// A program stopped while it numbers the facts of a file's record (the lock
// held here as it holds it) holds another user's save of the file back no
// longer than another copy's save does: the save says so and writes nothing,
// the file and its record as they were, whether it replaces the file or
// writes it in place; once the lock is let go, the save goes.
TEST(SafeFile, AStoppedNumberingHoldsASaveBackNoLongerThanAStoppedSave) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "written in place" : "replaced");
    const QString name = inPlace ? QStringLiteral("inplace.ZPK") : QStringLiteral("replaced.ZPK");
    const QString path = Make(dir, name, "earlier");
    Agreed(path);
    SaveKilledAt(path, "never written", Step::BeforeWriteInPlace, true);
    ASSERT_FALSE(UnfinishedSaveNotice(path).isEmpty());
    const QString record = dir.filePath(QStringLiteral(".paxwold-record-") + SumOfName(QFile::encodeName(name)));
    const QByteArray before = Contents(record);
    ASSERT_FALSE(before.isEmpty());
    const QByteArray numbering =
        QFile::encodeName(dir.filePath(QStringLiteral(".paxwold-numbering-") + SumOfName(QFile::encodeName(name))));
    const int held = ::open(numbering.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(held, 0);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &fl), 0);
    Seams seams;
    seams.InPlace(inPlace);
    QElapsedTimer waited;
    waited.start();
    const FileWriteResult r = WriteFileAt(path, "ours");
    const qint64 ms = waited.elapsed();
    EXPECT_EQ(r.status, FileWriteStatus::Busy);
    EXPECT_EQ(r.problem, QStringLiteral("Another Copy Of The Program Is Writing The Record Of The Copies Kept Beside "
                                        "This File Right Now. Please Try Again In A Moment"));
    // As long as a save waits for another's lock, and not much longer: a few
    // times that leaves room for a loaded machine, never a wait of minutes.
    EXPECT_GE(ms, safe_file_parts::kLockWaitMs);
    EXPECT_LT(ms, 4 * safe_file_parts::kLockWaitMs);
    EXPECT_EQ(Contents(path), QByteArray("earlier"));
    EXPECT_EQ(Contents(record), before);
    EXPECT_TRUE(SideFiles(dir).filter(QStringLiteral(".paxwold-copy-")).isEmpty());
    ASSERT_EQ(::unlink(numbering.constData()), 0);
    ::close(held);
    EXPECT_TRUE(WriteFileAt(path, "ours").ok());
    EXPECT_EQ(Contents(path), QByteArray("ours"));
    EXPECT_TRUE(Facts(dir.path(), "whole").contains(Digest("ours")));
  }
}

// A link put at the case's name by its owner since a colleague opened it,
// while the colleague's save waits for another's or holds its own lock, makes its copy, or once the
// copy is made and the write is next (or, saving the user's own file, the
// new file is made and takes the name next), to a free name outside the office folder (in the
// colleague's own folder, where the colleague may make files) or to the
// colleague's own private file: the save is refused and writes nothing,
// neither outside the folder nor onto that file, and the link stays as its
// owner made it; in a setgid office folder and a plain sticky one. A link
// the colleague opened the case through is where the case lives: saved
// through it.
TEST(SafeFile, ASaveFollowsNoLinkPutAtTheCasesNameSinceItWasOpened) {
  if (::geteuid() != 0) GTEST_SKIP() << "three users need the superuser";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString home = dir.filePath(QStringLiteral("bob"));
  ASSERT_TRUE(QDir().mkdir(home));
  ASSERT_EQ(::chown(QFile::encodeName(home).constData(), kBob.uid, kBob.own), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(home).constData(), 0700), 0);
  const QByteArray mine = "Bob's private case";
  int n = 0;
  for (const bool setgid : {true, false})
    for (const bool toPrivate : {false, true})
      for (const Step step : {Step::LockBusy, Step::LockHeld, Step::SyncCopy, Step::BeforeWriteInPlace}) {
        ++n;
        SCOPED_TRACE(std::string(setgid ? "setgid folder, " : "folder without setgid, ") +
                     (toPrivate ? "to the saver's private file, " : "to a free name outside, ") +
                     (step == Step::LockBusy   ? "waiting for another's lock"
                      : step == Step::LockHeld ? "the lock held"
                      : step == Step::SyncCopy ? "the copy made"
                                               : "the write next"));
        const QString path = OfficeCase(dir, QStringLiteral("office%1").arg(n), setgid);
        const QString office = QFileInfo(path).path();
        const QString target = home + (toPrivate ? QStringLiteral("/private%1.ZPK") : QStringLiteral("/free%1.ZPK")).arg(n);
        if (toPrivate) {
          Make(dir, QStringLiteral("bob/private%1.ZPK").arg(n), mine);
          ASSERT_EQ(::chown(QFile::encodeName(target).constData(), kBob.uid, kBob.own), 0);
        }
        // Another save holds the file's lock, for the save that waits.
        const int held = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(held, 0);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (step == Step::LockBusy) {
          ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &fl), 0);
        }
        PausedCopy saving(path, "Bob's save", step, IfChangedOnDisk::Refuse, [&] {
          QByteArray read;
          return Become(kBob) && ReadRegularFileAt(path, 4096, read) == DiskFileRead::Ok;
        });
        ASSERT_TRUE(saving.Stopped());
        // Ann puts a link in place of her case.
        ASSERT_EQ(RunAs(kAnn.uid, kAnn.own, {kAnn.own, kOffice}, [&] {
                    const QByteArray link = QFile::encodeName(office + QStringLiteral("/link"));
                    return ::symlink(QFile::encodeName(target).constData(), link.constData()) == 0 &&
                                   ::rename(link.constData(), QFile::encodeName(path).constData()) == 0
                               ? 0
                               : 1;
                  }),
                  0);
        ::close(held);
        EXPECT_EQ(saving.Finish(), kFailed);
        // Written in place, the file lost its name after the write: the
        // earlier case stays in the safety copy, and the answer says where.
        const QStringList copies = SideFiles(office).filter(QStringLiteral(".paxwold-copy-"));
        const bool written = step == Step::BeforeWriteInPlace;
        ASSERT_EQ(copies.size(), written ? 1 : 0);
        EXPECT_EQ(saving.Problem(), QStringLiteral("Its Name Was Made A Link To ") + target +
                                        QStringLiteral(" Since You Opened, Saved Or Chose It, And A Save Follows No "
                                                       "Such Link") +
                                        (written ? QStringLiteral(". The File Was Moved Or Removed While It Was "
                                                                  "Written: The Whole Earlier File Is Kept In The "
                                                                  "Folder ") +
                                                       office + QStringLiteral(" As The Hidden File \"") + copies[0] +
                                                       QStringLiteral("\", Which The Next Open Of The File Names And "
                                                                      "Offers")
                                                 : QString()));
        if (written) {
          EXPECT_EQ(Contents(office + QLatin1Char('/') + copies[0]), QByteArray("version 1"));
          ASSERT_TRUE(QFile::remove(office + QLatin1Char('/') + copies[0]));
        }
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
        if (toPrivate) {
          EXPECT_EQ(Contents(target), mine);
        } else {
          EXPECT_FALSE(QFileInfo::exists(target));
        }
        EXPECT_TRUE(SideFiles(office).filter(QStringLiteral(".paxwold-copy-")).isEmpty());
      }

  // Ann's own save of her case, the new file made and taking the name next.
  {
    const QString path = OfficeCase(dir, QStringLiteral("office%1").arg(++n), true);
    const QString own = dir.filePath(QStringLiteral("ann"));
    ASSERT_TRUE(QDir().mkdir(own));
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), kAnn.uid, kAnn.own), 0);
    const QString target = own + QStringLiteral("/free.ZPK");
    PausedCopy saving(path, "Ann's save", Step::SyncNewFile, IfChangedOnDisk::Refuse, [&] {
      QByteArray read;
      return Become(kAnn) && ReadRegularFileAt(path, 4096, read) == DiskFileRead::Ok;
    });
    ASSERT_TRUE(saving.Stopped());
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_EQ(saving.Finish(), kFailed);
    EXPECT_TRUE(saving.Problem().startsWith(QStringLiteral("Its Name Was Made A Link To "))) << saving.Problem().toStdString();
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
    EXPECT_FALSE(QFileInfo::exists(target));
  }

  // Bob's own link to the case, which he opened it through.
  const QString path = OfficeCase(dir, QStringLiteral("office%1").arg(++n), true);
  const QString link = home + QStringLiteral("/Smith.ZPK");
  ASSERT_EQ(RunAs(kBob.uid, kBob.own, {kBob.own, kOffice}, [&] {
              QByteArray read;
              return ::symlink(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0 &&
                             ReadRegularFileAt(link, 4096, read) == DiskFileRead::Ok &&
                             WriteFileAt(link, "saved through Bob's link").ok()
                         ? 0
                         : 1;
            }),
            0);
  EXPECT_EQ(Contents(path), QByteArray("saved through Bob's link"));
  EXPECT_EQ(Info(path).st_uid, kAnn.uid);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A save makes or writes a file only in the folder its case lives in, never
// through a link at a name it never read a file through, whatever the link
// leads to and whenever it was put there: the link is named, nothing is
// made where it leads, and the link stays. The user agreeing to replace the
// name as shown follows no link either.
TEST(SafeFile, NoFileIsMadeOrWrittenThroughALinkAtANameNeverOpened) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("office")));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("public")));
  const QString office = dir.filePath(QStringLiteral("office"));
  const QString outsideFile = Make(dir, QStringLiteral("public/theirs.ZPK"), "someone else's");
  const QString made = QStringLiteral(" Since You Opened, Saved Or Chose It, And A Save Follows No Such Link");
  struct Case {
    const char* what;
    const char* leadsTo;  // under the public folder
    bool agreed;          // the user agreed to replace the name as shown
    Step putAt;           // when the link is put; LockBusy: before the save
    bool toldMadeSince;   // named as made since the save chose the name
    IfChangedOnDisk ifChanged;
  };
  constexpr IfChangedOnDisk kRefuse = IfChangedOnDisk::Refuse, kReplace = IfChangedOnDisk::Replace;
  const Case cases[] = {
      {"a link to no file", "free.ZPK", false, Step::LockBusy, false, kRefuse},
      {"a link to another's file", "theirs.ZPK", false, Step::LockBusy, false, kRefuse},
      {"a link to another's file, agreed to", "theirs.ZPK", true, Step::LockBusy, false, kRefuse},
      {"a link put once the lock is held", "free.ZPK", false, Step::LockHeld, true, kRefuse},
      {"a link put as the new file goes to the disk", "free.ZPK", false, Step::SyncNewFile, true, kRefuse},
      {"a link put as the new file goes to the disk, saved over whatever is there", "free.ZPK", false,
       Step::SyncNewFile, true, kReplace},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool declaration : {false, true}) {
      const QString path = office + QStringLiteral("/new%1.%2").arg(++n).arg(declaration ? "FIN" : "ZPK");
      const QString target = dir.filePath(QStringLiteral("public/")) + QString::fromLatin1(c.leadsTo);
      const QByteArray link = QFile::encodeName(path);
      auto putLink = [&] { EXPECT_EQ(::symlink(QFile::encodeName(target).constData(), link.constData()), 0); };
      Seams seams;
      if (c.putAt == Step::LockBusy) {
        putLink();
        if (c.agreed) Agreed(path);
      } else {
        seams.Hook([&](Step s) {
          if (s == c.putAt) putLink();
          return 0;
        });
      }
      const FileWriteResult r = WriteFileAt(path, "the user's case", c.ifChanged);
      seams.Hook(nullptr);
      EXPECT_EQ(r.status, FileWriteStatus::Failed);
      EXPECT_EQ(r.problem, c.toldMadeSince ? QStringLiteral("Its Name Was Made A Link To ") + target + made
                                           : QStringLiteral("Its Name Is A Link To ") + target +
                                                 QStringLiteral(", And A Save Writes Nothing Through A Link"));
      EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
      EXPECT_EQ(Contents(outsideFile), QByteArray("someone else's"));
      EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("public/free.ZPK"))));
      EXPECT_TRUE(SideFiles(office).isEmpty()) << SideFiles(office).join(u' ').toStdString();
    }
  }

  // A case opened, its name made a link since, before the save looks.
  const QString opened = Make(dir, QStringLiteral("office/opened.ZPK"), "opened");
  QByteArray read;
  ASSERT_EQ(ReadRegularFileAt(opened, 1000, read), DiskFileRead::Ok);
  ASSERT_TRUE(QFile::remove(opened));
  const QString free = dir.filePath(QStringLiteral("public/free.ZPK"));
  ASSERT_TRUE(QFile::link(free, opened));
  EXPECT_EQ(WriteFileAt(opened, "the user's case").problem, QStringLiteral("Its Name Was Made A Link To ") + free + made);
  EXPECT_FALSE(QFileInfo::exists(free));

  // In an office folder: Ann puts a link to no file at a name not yet used,
  // into a folder every user may write; Bob saves a new case under it.
  if (::geteuid() != 0) return;
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString shared = OfficeCase(dir, QStringLiteral("shared"), true);
  const QString open = dir.filePath(QStringLiteral("open"));
  ASSERT_TRUE(QDir().mkdir(open));
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 01777), 0);
  const QString name = QFileInfo(shared).path() + QStringLiteral("/Jones.ZPK");
  const QString there = open + QStringLiteral("/Jones.ZPK");
  ASSERT_EQ(RunAs(kAnn.uid, kAnn.own, {kAnn.own, kOffice}, [&] {
              return ::symlink(QFile::encodeName(there).constData(), QFile::encodeName(name).constData()) == 0 ? 0 : 1;
            }),
            0);
  EXPECT_EQ(AnsweredAs(kBob.uid, kBob.own, {kBob.own, kOffice},
                       [&] {
                         ::umask(002);
                         return WriteFileAt(name, "Bob's new case").problem.toUtf8();
                       }),
            QStringLiteral("Its Name Is A Link To ") + there + QStringLiteral(", And A Save Writes Nothing Through A Link"));
  EXPECT_FALSE(QFileInfo::exists(there));
  EXPECT_TRUE(QFileInfo(name).isSymLink());
}

// The folder a case was opened from, or first saved in, is held while the
// program has the case: a path to it that is a link re-pointed meanwhile
// leads the save nowhere else, and a held folder moved or removed is said,
// nothing written anywhere.
TEST(SafeFile, ASaveWritesIntoTheFolderItsCaseWasOpenedFromOrFirstSavedIn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString office = dir.filePath(QStringLiteral("office"));
  auto pointOffice = [&](const char* to) {
    const QByteArray fresh = QFile::encodeName(dir.filePath(QStringLiteral("office.new")));
    ASSERT_EQ(::symlink(to, fresh.constData()), 0);
    ASSERT_EQ(::rename(fresh.constData(), QFile::encodeName(office).constData()), 0);
  };
  struct Case {
    const char* what;
    bool opened;        // opened from the folder; else first saved in it
    bool otherHasFile;  // the folder the link leads to next holds a file of the name
    const char* then;   // "repoint", "move", "remove"; "chosen": re-pointed, then chosen in a save dialog
  };
  const Case cases[] = {
      {"opened, the link re-pointed to a folder with a file of its name", true, true, "repoint"},
      {"opened, the link re-pointed to a folder without", true, false, "repoint"},
      {"first saved, the link re-pointed", false, false, "repoint"},
      {"opened, the link re-pointed, the name chosen again", true, false, "chosen"},
      {"opened, the link re-pointed, the name chosen again over a file there", true, true, "chosen"},
      {"opened, its folder moved", true, false, "move"},
      {"first saved, its folder removed", false, false, "remove"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++n;
    const QString a = dir.filePath(QStringLiteral("a%1").arg(n)), b = dir.filePath(QStringLiteral("b%1").arg(n));
    ASSERT_TRUE(QDir().mkdir(a) && QDir().mkdir(b));
    pointOffice(QFile::encodeName(a).constData());
    const QString file = QStringLiteral("/Smith%1.ZPK").arg(n);
    const QString path = office + file;
    if (c.opened) {
      Make(dir, QStringLiteral("a%1").arg(n) + file, "opened");
      QByteArray read;
      ASSERT_EQ(ReadRegularFileAt(path, 1000, read), DiskFileRead::Ok);
    } else {
      ASSERT_TRUE(WriteFileAt(path, "first saved").ok());
    }
    if (c.otherHasFile) Make(dir, QStringLiteral("b%1").arg(n) + file, "the other folder's");
    pointOffice(QFile::encodeName(b).constData());
    const QString c2 = dir.filePath(QStringLiteral("c%1").arg(n));
    if (QByteArray(c.then) == "move") {
      ASSERT_EQ(::rename(QFile::encodeName(a).constData(), QFile::encodeName(c2).constData()), 0);
    } else if (QByteArray(c.then) == "remove") {
      ASSERT_TRUE(QDir(a).removeRecursively());
    } else if (QByteArray(c.then) == "chosen") {
      NameChosen(path);
    }
    const FileWriteResult r = WriteFileAt(path, "saved");
    if (QByteArray(c.then) == "chosen") {
      // Into the folder the path leads to now; a file there is one never shown.
      EXPECT_EQ(r.status, c.otherHasFile ? FileWriteStatus::ChangedOnDisk : FileWriteStatus::Written);
      EXPECT_EQ(Contents(b + file), c.otherHasFile ? QByteArray("the other folder's") : QByteArray("saved"));
      EXPECT_EQ(Contents(a + file), QByteArray("opened"));
      continue;
    }
    EXPECT_EQ(Contents(b + file),
              c.otherHasFile ? QByteArray("the other folder's") : QByteArray());
    EXPECT_TRUE(SideFiles(b).isEmpty());
    if (QByteArray(c.then) == "repoint") {
      EXPECT_TRUE(r.ok()) << r.problem.toStdString();
      EXPECT_EQ(Contents(a + file), QByteArray("saved"));
      EXPECT_TRUE(SideFiles(a).isEmpty());
      // And again, as the program saves the case it holds.
      EXPECT_TRUE(WriteFileAt(path, "saved again").ok());
      EXPECT_EQ(Contents(a + file), QByteArray("saved again"));
    } else if (QByteArray(c.then) == "move") {
      EXPECT_EQ(r.status, FileWriteStatus::Failed);
      EXPECT_EQ(r.problem, QStringLiteral("The Folder ") + a + QStringLiteral(" Was Moved Or Renamed To ") + c2 +
                               QStringLiteral(" Since You Opened, Saved Or Chose The File"));
      EXPECT_EQ(Contents(c2 + file), QByteArray("opened"));
      EXPECT_TRUE(SideFiles(c2).isEmpty());
    } else {
      EXPECT_EQ(r.status, FileWriteStatus::Failed);
      EXPECT_EQ(r.problem, QStringLiteral("The Folder ") + a + QStringLiteral(" Was Removed Since You Opened, Saved Or "
                                                                             "Chose The File"));
      EXPECT_FALSE(QFileInfo::exists(a));
    }
  }
}

// The owner moves the file to another disk while a colleague's save runs: a
// move across disks copies the file, then removes it. At whatever step of the
// save that comes, the save is written under the name, now free, and the
// earlier case is under a name: on the other disk, or, where the copy there
// may hold the new bytes (the file moved after the write), in the safety
// copy, kept, which the answer names. A file moved within its folder meanwhile
// is no other copy saving: never Busy.
TEST(SafeFile, AFileMovedToAnotherDiskDuringASaveLeavesNoEarlierCaseUnderNoName) {
  QTemporaryDir dir, disk;
  ASSERT_TRUE(dir.isValid() && disk.isValid());
  // A second filesystem where the superuser can mount one; otherwise a folder
  // of the same disk, the same copy and removal.
  const bool mounted = ::geteuid() == 0 && std::system(("mount -t tmpfs -o size=8m none '" +
                                                         disk.path().toStdString() + "' 2>/dev/null")
                                                            .c_str()) == 0;
  struct Unmount {
    bool on;
    QString at;
    ~Unmount() {
      if (on) (void)!std::system(("umount '" + at.toStdString() + "'").c_str());
    }
  } unmount{mounted, disk.path()};
  SCOPED_TRACE(mounted ? "to a second filesystem" : "to another folder, copied and removed as across disks");
  struct Case {
    const char* what;
    bool inPlace;
    Step at;
    bool withinFolder;     // moved to another name in the folder instead
    bool movedHoldsOurs;   // the copy elsewhere holds the save's bytes
    bool kept;             // the safety copy stays, and the answer names it
  };
  const Case cases[] = {
      {"the lock held", false, Step::LockHeld, false, false, false},
      {"the new file going to the disk", false, Step::SyncNewFile, false, false, false},
      {"the new file going to the disk, moved within the folder", false, Step::SyncNewFile, true, false, false},
      {"in place, the lock held", true, Step::LockHeld, false, false, false},
      {"in place, the copy going to the disk", true, Step::SyncCopy, false, false, false},
      {"in place, the copy going to the disk, moved within the folder", true, Step::SyncCopy, true, false, false},
      {"in place, the write next", true, Step::BeforeWriteInPlace, false, false, true},
      {"in place, between the write and its sync", true, Step::SyncInPlace, false, true, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = QStringLiteral("moved%1.ZPK").arg(++n);
    const QString path = Make(dir, name, "the owner's earlier case");
    const QString away = c.withinFolder ? dir.filePath(QStringLiteral("moved%1, renamed.ZPK").arg(n))
                                        : disk.filePath(name);
    Agreed(path);
    Seams seams;
    seams.InPlace(c.inPlace);
    seams.Hook([&](Step s) {
      if (s != c.at || QFileInfo::exists(away)) return 0;
      if (c.withinFolder) {
        EXPECT_EQ(::rename(QFile::encodeName(path).constData(), QFile::encodeName(away).constData()), 0);
      } else {
        // As `mv` across disks: a copy with its mode, then the removal.
        QFile to(away);
        EXPECT_TRUE(to.open(QIODevice::WriteOnly));
        to.write(Contents(path));
        to.close();
        EXPECT_EQ(::chmod(QFile::encodeName(away).constData(), Info(path).st_mode & 07777), 0);
        EXPECT_TRUE(QFile::remove(path));
      }
      return 0;
    });
    const FileWriteResult r = WriteFileAt(path, "the colleague's save");
    seams.Hook(nullptr);
    EXPECT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_EQ(Contents(path), QByteArray("the colleague's save"));
    EXPECT_EQ(Contents(away), c.movedHoldsOurs ? QByteArray("the colleague's save") : QByteArray("the owner's earlier case"));
    const QStringList copies = SideFiles(dir).filter(QStringLiteral(".paxwold-copy-"));
    if (c.kept) {
      ASSERT_EQ(copies.size(), 1);
      EXPECT_EQ(Contents(dir.filePath(copies[0])), QByteArray("the owner's earlier case"));
      EXPECT_EQ(r.notice, QStringLiteral("The File Was Moved Or Removed While It Was Written: The Whole Earlier File "
                                         "Is Kept In The Folder ") +
                              dir.path() + QStringLiteral(" As The Hidden File \"") + copies[0] +
                              QStringLiteral("\", Which The Next Open Of The File Names And Offers"));
      // The next open names it where the user sees it.
      EXPECT_FALSE(UnfinishedSaveNotice(path).isEmpty());
      EXPECT_EQ(Contents(dir.filePath(QStringLiteral("moved%1 (Kept From A Stopped Save).ZPK").arg(n))),
                QByteArray("the owner's earlier case"));
    } else {
      EXPECT_TRUE(copies.isEmpty()) << copies.join(u' ').toStdString();
      EXPECT_TRUE(r.notice.isEmpty()) << r.notice.toStdString();
    }
    EXPECT_TRUE(SideFiles(dir).filter(QStringLiteral(".paxwold-save-")).isEmpty());
  }
}
