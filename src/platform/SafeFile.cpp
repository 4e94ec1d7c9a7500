#include "platform/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <mutex>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

// How old a temporary file of a save must be to count as left by a killed one.
constexpr qint64 kLeftoverAgeSeconds = 10 * 60;

const QString kTooLong = QStringLiteral("The File Name Is Too Long");
// A disk mounted read-only (or write-protected) is no matter of permissions.
const QString kReadOnlyDisk = QStringLiteral("The Disk It Is On Is Read-Only");

// What a file on disk was when this program last read or wrote it: the same
// file (device and node), the same size, the same modification time. Another
// program's save replaces the node or changes the time.
struct Identity {
    quint64 device = 0, node = 0;
    qint64 size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const Identity&) const = default;
};

std::mutex g_knownMutex;
QHash<QString, Identity>& Known()
{
    static QHash<QString, Identity> known;
    return known;
}

// Whether the file or folder lies on a disk that takes no writes at all.
bool OnReadOnlyDisk(const QString& path)
{
#ifdef Q_OS_UNIX
    return ::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno == EROFS;
#else
    Q_UNUSED(path);
    return false;
#endif
}

#ifdef Q_OS_UNIX
Identity IdentityOf(const struct stat& st)
{
    Identity id;
    id.device = quint64(st.st_dev);
    id.node = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.seconds = qint64(st.st_mtim.tv_sec);
    id.nanoseconds = qint64(st.st_mtim.tv_nsec);
    return id;
}

void Remember(const QString& path, const struct stat& st)
{
    const QString key = QFileInfo(path).canonicalFilePath();
    if (key.isEmpty())
        return;
    std::lock_guard lock(g_knownMutex);
    Known().insert(key, IdentityOf(st));
}

// Whether the file at `path` is no longer the one remembered for it. A file
// the program never read or wrote has nothing to differ from.
bool ChangedSinceKnown(const QString& path)
{
    const QString key = QFileInfo(path).canonicalFilePath();
    if (key.isEmpty())
        return false;
    Identity known;
    {
        std::lock_guard lock(g_knownMutex);
        const auto it = Known().constFind(key);
        if (it == Known().constEnd())
            return false;
        known = *it;
    }
    struct stat now {};
    if (::stat(QFile::encodeName(key).constData(), &now) != 0)
        return false;
    return !(IdentityOf(now) == known);
}

QString ErrorText(int error)
{
    if (error == ENAMETOOLONG)
        return kTooLong;
    if (error == EROFS)
        return kReadOnlyDisk;
    return QString::fromLocal8Bit(std::strerror(error));
}

// A save that was killed part-way leaves its temporary file behind:
// ".paxwold-XXXXXX", or from earlier editions ".NAME.ZPK.XXXXXX",
// ".NAME.FIN.XXXXXX" and ".pdf-XXXXXX". Such leftovers of ours in the folder
// are removed at the next save there, whatever it saves; one younger than a
// few minutes may belong to a save still running in another copy of the
// program and is left alone. The copy of an earlier file kept while one is
// written in place (".paxwold-copy-XXXXXX") is never removed: when it is
// left, it is the only whole copy of that file.
void RemoveLeftoverTemporaries(const QString& folder)
{
    static const QRegularExpression ours(
        QStringLiteral("^\\.(paxwold-|pdf-|.+\\.(zpk|fin)\\.)[A-Za-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& e : entries) {
        if (!ours.match(e.fileName()).hasMatch() || e.lastModified().toUTC() > settled)
            continue;
        if (e.ownerId() != ::geteuid())
            continue;
        QFile::remove(e.absoluteFilePath());
    }
}

// Every write is checked, short ones included: a full disk must not pass for
// a saved file. Empty when all of `bytes` went out.
QString WriteAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? ErrorText(errno) : QStringLiteral("Nothing More Could Be Written");
        done += qsizetype(n);
    }
    return QString();
}

// Puts `bytes` in the open file from its start, cutting what lies beyond,
// and on the disk. Empty when done.
QString WriteInPlace(int fd, QByteArrayView bytes)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return ErrorText(errno);
    QString problem = WriteAll(fd, bytes);
    if (problem.isEmpty() && ::ftruncate(fd, off_t(bytes.size())) != 0)
        problem = ErrorText(errno);
    if (problem.isEmpty() && ::fsync(fd) != 0)
        problem = ErrorText(errno);
    return problem;
}

void SyncFolder(const QString& folder)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The earlier file cannot be replaced by a new one of ours without changing
// its owner or group: its bytes are written over in place, which keeps the
// file itself. A copy of what it held goes on the disk first, and goes back
// should the write fail.
FileWriteResult ReplaceInPlace(const QString& finalPath, const QString& folder, QByteArrayView bytes)
{
    FileWriteResult r;
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(finalPath).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        r.problem = errno == EACCES || errno == EPERM
                        ? QStringLiteral("The File's Owner And Group Could Not Be Kept")
                        : ErrorText(errno);
        return r;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.problem = QStringLiteral("It Is Not A Regular File");
        return r;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    QByteArray earlier;
    earlier.resize(qsizetype(st.st_size));
    qsizetype got = 0;
    while (got < earlier.size()) {
        const ssize_t n = ::pread(fd, earlier.data() + got, size_t(earlier.size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.problem = ErrorText(errno);
            return r;
        }
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    earlier.resize(got);

    QTemporaryFile copy(folder + QStringLiteral("/.paxwold-copy-XXXXXX"));
    if (!copy.open()) {
        r.problem = copy.errorString();
        return r;
    }
    QString problem = WriteAll(int(copy.handle()), earlier);
    if (problem.isEmpty() && ::fsync(int(copy.handle())) != 0)
        problem = ErrorText(errno);
    if (!problem.isEmpty()) {
        r.problem = problem;
        return r;
    }
    SyncFolder(folder);

    problem = WriteInPlace(fd, bytes);
    if (!problem.isEmpty()) {
        if (!WriteInPlace(fd, earlier).isEmpty()) {
            // The earlier file could not be put back: its copy stays.
            copy.setAutoRemove(false);
            r.problem = problem + QStringLiteral(". The Earlier File Is Kept As ") +
                        QDir::toNativeSeparators(copy.fileName());
            return r;
        }
        r.problem = problem;
        return r;
    }
    if (::fstat(fd, &st) == 0)
        Remember(finalPath, st);
    r.status = FileWriteStatus::Written;
    return r;
}
#endif

}  // namespace

DiskFileRead ReadRegularFileAt(const QString& path, qsizetype maxBytes, QByteArray& bytes)
{
    bytes.clear();
#ifdef Q_OS_UNIX
    // Opened without waiting, then asked what it is: the answer is about the
    // file actually opened, so nothing can swap it in between.
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return DiskFileRead::CannotOpen;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return DiskFileRead::CannotOpen;
    if (st.st_size > maxBytes)
        return DiskFileRead::TooLarge;
    // A regular file never waits anyway; reads go on as usual without the flag.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Read one byte past the limit so that a file that grows meanwhile is
    // still caught.
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes)
                break;
            bytes.resize(std::min(done * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes.clear();
            return DiskFileRead::CannotOpen;
        }
        if (n == 0)
            break;
        done += qsizetype(n);
    }
    bytes.resize(done);
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return DiskFileRead::TooLarge;
    }
    // The file as it was read is the one a later save expects to replace.
    if (::fstat(fd, &st) == 0)
        Remember(path, st);
    return DiskFileRead::Ok;
#else
    if (!QFileInfo(path).isFile())
        return DiskFileRead::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DiskFileRead::CannotOpen;
    if (file.size() > maxBytes)
        return DiskFileRead::TooLarge;
    bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return DiskFileRead::CannotOpen;
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return DiskFileRead::TooLarge;
    }
    return DiskFileRead::Ok;
#endif
}

FileWriteResult WriteFileAt(const QString& path, QByteArrayView bytes, IfChangedOnDisk ifChanged)
{
    FileWriteResult r;
    QFileInfo target(path);
    // A link is followed: the file it points to is the one replaced.
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget());
    if (QFile::encodeName(target.fileName()).size() > MaxFileNameBytes) {
        r.problem = kTooLong;
        return r;
    }
    if (target.isDir()) {
        r.problem = QStringLiteral("It Is A Folder");
        return r;
    }
    // A file nobody may write is read-only for every user: the superuser,
    // whom the system would let replace it, included. One that others may
    // write is not replaced by a user who may not.
    if (target.exists()) {
        if (!(target.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther))) {
            r.problem = QStringLiteral("The File Is Read-Only");
            return r;
        }
        if (!target.isWritable()) {
            r.problem = OnReadOnlyDisk(target.absoluteFilePath())
                            ? kReadOnlyDisk
                            : QStringLiteral("You Are Not Allowed To Change This File");
            return r;
        }
    }
    const QString finalPath = target.absoluteFilePath();
    const QString folder = target.absolutePath();

#ifdef Q_OS_UNIX
    if (ifChanged == IfChangedOnDisk::Refuse && ChangedSinceKnown(finalPath)) {
        r.status = FileWriteStatus::ChangedOnDisk;
        return r;
    }
    RemoveLeftoverTemporaries(folder);
    QTemporaryFile temp(folder + QStringLiteral("/.paxwold-XXXXXX"));
    if (!temp.open()) {
        r.problem = !QFileInfo(folder).isDir() ? QStringLiteral("The Folder Does Not Exist")
                    : OnReadOnlyDisk(folder)       ? kReadOnlyDisk
                                                   : temp.errorString();
        return r;
    }
    const int fd = int(temp.handle());
    if (const QString problem = WriteAll(fd, bytes); !problem.isEmpty()) {
        r.problem = problem;
        return r;
    }
    // The owner, group and permissions of the file replaced, or those of a
    // new file. A file of another user (saved over by the superuser, or
    // through a group's write permission) stays that user's: were it
    // replaced by one of ours, its owner could no longer open it. The owner
    // goes first, since changing it may clear the set-id bits.
    mode_t mode = 0;
    struct stat existing {};
    if (::stat(QFile::encodeName(finalPath).constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
        struct stat made {};
        if (::fstat(fd, &made) != 0) {
            r.problem = ErrorText(errno);
            return r;
        }
        if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
            ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // Only the superuser gives a file away, and only a member of a
            // group gives a file to it: the file is written in place.
            temp.close();
            temp.remove();
            return ReplaceInPlace(finalPath, folder, bytes);
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        r.problem = ErrorText(errno);
        return r;
    }
    temp.close();
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        r.problem = ErrorText(errno);
        return r;
    }
    temp.setAutoRemove(false);
    // The new name itself on the disk too.
    SyncFolder(folder);
    struct stat written {};
    if (::stat(QFile::encodeName(finalPath).constData(), &written) == 0)
        Remember(finalPath, written);
    r.status = FileWriteStatus::Written;
    return r;
#else
    Q_UNUSED(ifChanged);
    QSaveFile file(finalPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        r.problem = file.errorString();
        return r;
    }
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        r.problem = file.errorString();
        return r;
    }
    if (!file.commit()) {
        r.problem = file.errorString();
        return r;
    }
    r.status = FileWriteStatus::Written;
    return r;
#endif
}
