// A disk that takes no writes (mounted read-only, write-protected) is named
// as such when a save fails on it, never taken for a matter of permissions.
// The disk is a small memory disk mounted read-only in a mount namespace of
// a child process of its own; without the rights to make one, the test is
// skipped.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/SafeFile.h"

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kNoRights = 77;

TEST(ReadOnlyDiskTest, ASaveOnAReadOnlyDiskNamesTheDisk) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray mountPoint = QFile::encodeName(dir.path());
  const pid_t child = ::fork();
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
      ::_exit(kNoRights);
    {
      QFile earlier(dir.filePath(QStringLiteral("case.ZPK")));
      if (!earlier.open(QIODevice::WriteOnly) || earlier.write("earlier") != 7) ::_exit(2);
    }
    if (::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ::_exit(kNoRights);
    int failures = 0;
    for (const char* name : {"case.ZPK", "new.ZPK"}) {
      const FileWriteResult r = WriteFileAt(dir.filePath(QLatin1String(name)), "new", IfChangedOnDisk::Replace);
      if (r.ok() || r.problem != QLatin1String("The Disk It Is On Is Read-Only")) ++failures;
    }
    QFile kept(dir.filePath(QStringLiteral("case.ZPK")));
    if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != "earlier") ++failures;
    ::_exit(failures == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoRights) GTEST_SKIP() << "no rights to mount a read-only disk";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
#endif
