#include "platform/SafeFile.h"

#include "platform/SafeFileSeams.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSysInfo>

#include <algorithm>
#include <functional>
#include <mutex>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

// How old a temporary file of a save must be to count as left by a killed one.
constexpr qint64 kLeftoverAgeSeconds = 10 * 60;
// How long a save waits for the lock another copy holds.
constexpr int kLockWaitMs = 1500;
// A lock older than this is taken over even when its program cannot be asked
// (it runs on another machine): no save takes that long.
constexpr qint64 kStaleLockSeconds = 2 * 60;
// The longest chain of links followed to the file.
constexpr int kMostLinks = 40;
// A file larger than this is compared with what was read or written by its
// identity alone.
constexpr qint64 kLargestCompared = 64 << 20;

const QString kTooLong = QStringLiteral("The File Name Is Too Long");
const QString kBusy = QStringLiteral("Another Copy Of The Program Is Saving This File Right Now");
const QByteArray kLockMark = QByteArrayLiteral("paxwold save lock");

std::function<int(safe_file_seams::Step)>& StepHook()
{
    static std::function<int(safe_file_seams::Step)> hook;
    return hook;
}
bool g_alwaysInPlace = false;

// 0, or the error a test makes the step fail with.
int Fault(safe_file_seams::Step step)
{
    return StepHook() ? StepHook()(step) : 0;
}
// A disk mounted read-only (or write-protected) is no matter of permissions.
const QString kReadOnlyDisk = QStringLiteral("The Disk It Is On Is Read-Only");

// What a file on disk was when this program last read or wrote it: the same
// file (device and node), the same size, the same modification time, and the
// same bytes (a sum of them). Another program's save replaces the node or
// changes the bytes; a write in place within the same tick of the clock
// changes only the bytes.
struct Identity {
    quint64 device = 0, node = 0;
    qint64 size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const Identity&) const = default;
};
struct Known {
    Identity id;
    size_t sum = 0;
};

std::mutex g_knownMutex;
QHash<QString, Known>& KnownFiles()
{
    static QHash<QString, Known> known;
    return known;
}

size_t SumOf(QByteArrayView bytes)
{
    return qHash(bytes, size_t(0x5afe));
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

// The one name a file is remembered and looked up under, however it was
// reached (a linked folder, a link to the file).
QString KnownKey(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

void Remember(const QString& path, const struct stat& st, QByteArrayView bytes)
{
    const QString key = KnownKey(path);
    if (key.isEmpty())
        return;
    std::lock_guard lock(g_knownMutex);
    KnownFiles().insert(key, Known{IdentityOf(st), SumOf(bytes)});
}

QString ErrorText(int error)
{
    if (error == ENAMETOOLONG)
        return kTooLong;
    if (error == EROFS)
        return kReadOnlyDisk;
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads the whole of an open file from its start; false on an error.
bool ReadWhole(int fd, qint64 size, QByteArray& out)
{
    out.resize(qsizetype(size));
    qsizetype got = 0;
    while (got < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + got, size_t(out.size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    out.resize(got);
    return true;
}

// Whether the file at `path` is no longer the one remembered for it. A file
// the program never read or wrote has nothing to differ from.
bool ChangedSinceKnown(const QString& path)
{
    const QString key = KnownKey(path);
    if (key.isEmpty())
        return false;
    Known known;
    {
        std::lock_guard lock(g_knownMutex);
        const auto it = KnownFiles().constFind(key);
        if (it == KnownFiles().constEnd())
            return false;
        known = *it;
    }
    const int fd = ::open(QFile::encodeName(key).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat now {};
    if (fd < 0) {
        // A file this user may write but not read: by its identity alone.
        return ::stat(QFile::encodeName(key).constData(), &now) == 0 && !(IdentityOf(now) == known.id);
    }
    bool changed = ::fstat(fd, &now) != 0 || !(IdentityOf(now) == known.id);
    if (!changed && S_ISREG(now.st_mode) && now.st_size <= kLargestCompared) {
        QByteArray bytes;
        changed = !ReadWhole(fd, now.st_size, bytes) || SumOf(bytes) != known.sum;
    }
    ::close(fd);
    return changed;
}

// Random letters and digits for the names of our files, from the system's
// source, so that copies of one process (a fork) never draw the same ones.
QByteArray RandomLetters(int count)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray out(count, 'a');
    for (char& c : out)
        c = letters[QRandomGenerator::system()->bounded(36)];
    return out;
}

// The check that ends the name of a temporary file of ours: no user names a
// file so by chance, and no earlier edition's or other program's file has it.
QByteArray TemporaryCheck(QByteArrayView letters)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArrayView("paxwold temporary file "));
    h.addData(letters);
    return h.result().toHex().left(4);
}

const QRegularExpression& TemporaryName()
{
    static const QRegularExpression re(QStringLiteral("^\\.paxwold-save-([a-z0-9]{10})-([0-9a-f]{4})$"));
    return re;
}

// Makes a new file of ours in `folder` that no one else has (created
// exclusively, the owner's alone); its descriptor, or -1 with errno.
int CreateOwnFile(const QString& folder, bool temporary, QString& made)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name;
        if (temporary) {
            const QByteArray letters = RandomLetters(10);
            name = ".paxwold-save-" + letters + '-' + TemporaryCheck(letters);
        } else {
            name = ".paxwold-copy-" + RandomLetters(6);
        }
        made = folder + QLatin1Char('/') + QString::fromLatin1(name);
        int fd = -1;
        do {
            fd = ::open(QFile::encodeName(made).constData(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The name of the folder part of a path, as the system reads it (".." is not
// undone by hand: a folder on the way may be a link).
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Follows links from `path` to the file they lead to, which need not exist
// yet. False when the chain is longer than kMostLinks.
bool FollowLinks(const QString& path, QString& out)
{
    QString p = QFileInfo(path).isAbsolute() ? path : QDir::currentPath() + QLatin1Char('/') + path;
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        const QByteArray encoded = QFile::encodeName(p);
        struct stat st {};
        if (::lstat(encoded.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            out = p;
            return true;
        }
        QByteArray to(4096, '\0');
        const ssize_t n = ::readlink(encoded.constData(), to.data(), size_t(to.size()));
        if (n <= 0 || n >= to.size()) {
            out = p;
            return true;
        }
        to.resize(n);
        const QString next = QFile::decodeName(to);
        p = next.startsWith(QLatin1Char('/')) ? next : FolderOf(p) + QLatin1Char('/') + next;
    }
    return false;
}

QString MachineName()
{
    static const QString name = QSysInfo::machineHostName();
    return name;
}

// The lock of the file named `name` in `folder`: beside it, named by a sum of
// the name without regard to case (a shared folder may not tell cases apart),
// so that every copy of the program, however it spells or reaches the file,
// takes the same one.
QString LockPathOf(const QString& folder, const QString& name)
{
    const QByteArray sum =
        QCryptographicHash::hash(name.toCaseFolded().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return folder + QStringLiteral("/.paxwold-lock-") + QString::fromLatin1(sum);
}

// What a lock file says: the program that holds it, and the copy of the
// file it put on the disk for a write in place.
struct LockRecord {
    bool ours = false;  // made by the writer
    qint64 pid = 0;
    QString machine, copy;
};

LockRecord ParseLock(const QByteArray& bytes)
{
    LockRecord r;
    const QList<QByteArray> lines = bytes.split('\n');
    r.ours = !lines.isEmpty() && lines.front() == kLockMark;
    for (const QByteArray& line : lines) {
        if (line.startsWith("pid "))
            r.pid = line.mid(4).toLongLong();
        else if (line.startsWith("machine "))
            r.machine = QString::fromUtf8(line.mid(8));
        else if (line.startsWith("copy "))
            r.copy = QString::fromUtf8(line.mid(5));
    }
    return r;
}

// Whether the program that made a lock is gone: a process of this machine
// that no longer runs, or a lock older than any save takes.
bool LockIsStale(const LockRecord& r, const struct stat& st)
{
    const qint64 age = QDateTime::currentSecsSinceEpoch() - qint64(st.st_mtim.tv_sec);
    if (r.ours && r.machine == MachineName() && r.pid > 0) {
        if (r.pid == qint64(::getpid()))
            return true;  // this process saves one file at a time, and holds no lock now
        if (::kill(pid_t(r.pid), 0) != 0 && errno == ESRCH)
            return true;
        // A process of that number long after: another one.
        return age > kLeftoverAgeSeconds;
    }
    // Another machine's, or one not yet written: by its age.
    return age > kStaleLockSeconds;
}

// Reads a lock file; false when there is none (or it is no file).
bool ReadLock(const QString& lockPath, LockRecord& record, struct stat& st)
{
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    QByteArray bytes;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadWhole(fd, std::min<qint64>(st.st_size, 4096), bytes);
    ::close(fd);
    if (ok)
        record = ParseLock(bytes);
    else
        errno = EINVAL;
    return ok;
}

class SaveLock {
public:
    SaveLock(QString folder, const QString& name) : folder_(std::move(folder)), path_(LockPathOf(folder_, name)) {}
    ~SaveLock() { Release(); }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Takes the lock, waiting a moment for another copy's save to end.
    // FileWriteStatus::Written when held; Busy, or Failed with `problem`.
    FileWriteStatus Take(QString& problem)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            do {
                fd_ = ::open(QFile::encodeName(path_).constData(),
                             O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
            } while (fd_ < 0 && errno == EINTR);
            if (fd_ >= 0)
                break;
            if (errno != EEXIST) {
                problem = ErrorText(errno);
                return FileWriteStatus::Failed;
            }
            if (TakeOverIfStale() && waited.elapsed() < kLockWaitMs)
                continue;
            if (waited.elapsed() >= kLockWaitMs)
                return FileWriteStatus::Busy;
            ::usleep(useconds_t(2000 + QRandomGenerator::system()->bounded(8000)));
        }
        const QByteArray record = kLockMark + "\npid " + QByteArray::number(qint64(::getpid())) + "\nmachine " +
                                  MachineName().toUtf8() + '\n';
        struct stat st {};
        if (!WriteAllBytes(record) || ::fstat(fd_, &st) != 0) {
            // A lock that says nothing would hold every other copy back for
            // minutes: it goes at once.
            problem = ErrorText(errno);
            ::unlink(QFile::encodeName(path_).constData());
            ::close(fd_);
            fd_ = -1;
            return FileWriteStatus::Failed;
        }
        device_ = st.st_dev;
        node_ = st.st_ino;
        return FileWriteStatus::Written;
    }

    // Whether the lock is still the one this save made: a copy that took it
    // over (believing this one gone) has the file now.
    bool StillHeld() const
    {
        struct stat st {};
        return fd_ >= 0 && ::lstat(QFile::encodeName(path_).constData(), &st) == 0 && st.st_dev == device_ &&
               st.st_ino == node_;
    }

    // Notes the safety copy of a write in place in the lock, on the disk:
    // should the save be killed, the next open finds it there.
    bool NoteCopy(const QString& copy)
    {
        return WriteAllBytes("copy " + QFile::encodeName(QFileInfo(copy).fileName()) + '\n') && ::fsync(fd_) == 0;
    }

    void Release()
    {
        if (fd_ < 0)
            return;
        if (StillHeld())
            ::unlink(QFile::encodeName(path_).constData());
        ::close(fd_);
        fd_ = -1;
    }

private:
    bool WriteAllBytes(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }

    // Removes the lock of a program that is gone. Two copies may judge the
    // same lock stale at once: each moves it aside under a name of its own
    // and removes it only if it is the very lock it judged; a lock that a
    // third copy made meanwhile is put back.
    bool TakeOverIfStale()
    {
        LockRecord record;
        struct stat judged {};
        if (!ReadLock(path_, record, judged))
            return errno == ENOENT;  // gone meanwhile: try again at once
        if (!LockIsStale(record, judged))
            return false;
        const QByteArray letters = RandomLetters(10);
        const QString aside = folder_ + QStringLiteral("/.paxwold-save-") + QString::fromLatin1(letters) +
                              QLatin1Char('-') + QString::fromLatin1(TemporaryCheck(letters));
        const QByteArray lockName = QFile::encodeName(path_), asideName = QFile::encodeName(aside);
        if (::rename(lockName.constData(), asideName.constData()) != 0)
            return errno == ENOENT;
        struct stat moved {};
        if (::lstat(asideName.constData(), &moved) == 0 && moved.st_dev == judged.st_dev &&
            moved.st_ino == judged.st_ino) {
            ::unlink(asideName.constData());
            return true;
        }
        if (::link(asideName.constData(), lockName.constData()) != 0) {
            // Yet another copy holds the lock now: the one moved aside is no
            // longer its holder's, who sees so before replacing the file.
        }
        ::unlink(asideName.constData());
        return false;
    }

    QString folder_, path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t node_ = 0;
};

// A save that was killed part-way leaves its temporary file behind. Only a
// file the writer can tell it made itself is removed: one of its own names,
// whose check is right, owned by the user, older than a few minutes (one
// younger may belong to a save still running in another copy of the
// program). A file of any other name, such as a user's own hidden backup,
// stays. The copy of an earlier file kept while one is written in place
// (".paxwold-copy-XXXXXX") is never removed: when it is left, it is the only
// whole copy of that file.
void RemoveLeftoverTemporaries(const QString& folder)
{
    const qint64 settled = QDateTime::currentSecsSinceEpoch() - kLeftoverAgeSeconds;
    const QStringList names = QDir(folder).entryList({QStringLiteral(".paxwold-save-*")},
                                                     QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QRegularExpressionMatch m = TemporaryName().match(name);
        if (!m.hasMatch() || TemporaryCheck(m.captured(1).toLatin1()) != m.captured(2).toLatin1())
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            st.st_nlink != 1 || qint64(st.st_mtim.tv_sec) > settled)
            continue;
        ::unlink(path.constData());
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

// Puts the file's bytes on the disk; 0 or the error.
int Sync(int fd, safe_file_seams::Step step)
{
    if (const int fault = Fault(step))
        return fault;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Puts `bytes` in the open file from its start, cutting what lies beyond,
// and on the disk. Empty when done.
QString WriteInPlace(int fd, QByteArrayView bytes, safe_file_seams::Step sync)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return ErrorText(errno);
    QString problem = WriteAll(fd, bytes);
    if (problem.isEmpty() && ::ftruncate(fd, off_t(bytes.size())) != 0)
        problem = ErrorText(errno);
    if (problem.isEmpty())
        if (const int error = Sync(fd, sync))
            problem = ErrorText(error);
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
// its owner or group, or without losing its other names: its bytes are
// written over in place, which keeps the file itself. A copy of what it held
// goes on the disk under a name of its own first, and the lock notes it; the
// earlier bytes go back should the write fail.
FileWriteResult ReplaceInPlace(const QString& finalPath, const QString& folder, QByteArrayView bytes,
                               SaveLock& lock)
{
    using safe_file_seams::Step;
    FileWriteResult r;
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(finalPath).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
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
    if (!ReadWhole(fd, st.st_size, earlier)) {
        r.problem = ErrorText(errno);
        return r;
    }

    // The copy, readable by those who could read the file.
    QString copyPath;
    const int copy = CreateOwnFile(folder, false, copyPath);
    if (copy < 0) {
        r.problem = ErrorText(errno);
        return r;
    }
    const QByteArray copyName = QFile::encodeName(copyPath);
    QString problem = WriteAll(copy, earlier);
    if (problem.isEmpty())
        ::fchmod(copy, (st.st_mode & 0666) | S_IRUSR | S_IWUSR);
    if (problem.isEmpty())
        if (const int error = Sync(copy, Step::SyncCopy))
            problem = ErrorText(error);
    ::close(copy);
    if (problem.isEmpty()) {
        SyncFolder(folder);
        if (!lock.NoteCopy(copyPath))
            problem = ErrorText(errno);
    }
    if (problem.isEmpty() && !lock.StillHeld()) {
        r.status = FileWriteStatus::Busy;
        r.problem = kBusy;
    }
    if (!problem.isEmpty() || r.status == FileWriteStatus::Busy) {
        ::unlink(copyName.constData());
        if (r.problem.isEmpty())
            r.problem = problem;
        return r;
    }

    if (const int fault = Fault(Step::BeforeWriteInPlace))
        problem = ErrorText(fault);
    else
        problem = WriteInPlace(fd, bytes, Step::SyncInPlace);
    if (!problem.isEmpty()) {
        if (!WriteInPlace(fd, earlier, Step::SyncPutBack).isEmpty()) {
            // The earlier file could not be put back: its copy stays.
            r.problem = problem + QStringLiteral(". The Earlier File Is Kept As ") +
                        QDir::toNativeSeparators(copyPath);
            return r;
        }
        ::unlink(copyName.constData());
        SyncFolder(folder);
        r.problem = problem;
        return r;
    }
    ::unlink(copyName.constData());
    SyncFolder(folder);
    if (::fstat(fd, &st) == 0)
        Remember(finalPath, st, bytes);
    r.status = FileWriteStatus::Written;
    return r;
}
#endif

}  // namespace

namespace safe_file_seams {
void SetStepHook(std::function<int(Step)> hook)
{
    StepHook() = std::move(hook);
}
void SetAlwaysInPlace(bool inPlace)
{
    g_alwaysInPlace = inPlace;
}
}  // namespace safe_file_seams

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
        Remember(path, st, bytes);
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
#ifdef Q_OS_UNIX
    using safe_file_seams::Step;
    // Links are followed: the file they lead to is the one replaced.
    QString finalPath;
    if (!FollowLinks(path, finalPath)) {
        r.problem = ErrorText(ELOOP);
        return r;
    }
    const QFileInfo target(finalPath);
#else
    QFileInfo target(path);
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget());
#endif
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

#ifdef Q_OS_UNIX
    const QString folder = FolderOf(finalPath);
    if (!QFileInfo(folder).isDir()) {
        r.problem = QStringLiteral("The Folder Does Not Exist");
        return r;
    }
    // From the check to the replacement, no other copy of the program saves
    // this file.
    SaveLock lock(folder, target.fileName());
    r.status = lock.Take(r.problem);
    if (r.status == FileWriteStatus::Busy)
        r.problem = kBusy;
    if (r.status != FileWriteStatus::Written)
        return r;
    r.status = FileWriteStatus::Failed;
    if (const int fault = Fault(Step::LockHeld)) {
        r.problem = ErrorText(fault);
        return r;
    }
    if (ifChanged == IfChangedOnDisk::Refuse && ChangedSinceKnown(finalPath)) {
        r.status = FileWriteStatus::ChangedOnDisk;
        return r;
    }
    RemoveLeftoverTemporaries(folder);

    const QByteArray finalName = QFile::encodeName(finalPath);
    struct stat existing {};
    const bool replacing = ::lstat(finalName.constData(), &existing) == 0;
    // A file of more than one name keeps them all only when written in place.
    if (replacing && S_ISREG(existing.st_mode) && (existing.st_nlink > 1 || g_alwaysInPlace))
        return ReplaceInPlace(finalPath, folder, bytes, lock);

    QString tempPath;
    const int fd = CreateOwnFile(folder, true, tempPath);
    if (fd < 0) {
        const int error = errno;
        r.problem = OnReadOnlyDisk(folder) ? kReadOnlyDisk : ErrorText(error);
        return r;
    }
    const QByteArray tempName = QFile::encodeName(tempPath);
    struct Temporary {
        int fd;
        const QByteArray& name;
        bool keep = false;
        ~Temporary()
        {
            if (fd >= 0)
                ::close(fd);
            if (!keep)
                ::unlink(name.constData());
        }
    } temp{fd, tempName};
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
    if (replacing) {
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
            ::close(temp.fd);
            temp.fd = -1;
            ::unlink(tempName.constData());
            temp.keep = true;
            return ReplaceInPlace(finalPath, folder, bytes, lock);
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        r.problem = ErrorText(errno);
        return r;
    }
    // Every byte on the disk before the new file takes the earlier one's
    // place: a crash after the rename must not leave an empty file.
    if (const int error = Sync(fd, Step::SyncNewFile)) {
        r.problem = ErrorText(error);
        return r;
    }
    ::close(temp.fd);
    temp.fd = -1;
    if (!lock.StillHeld()) {
        r.status = FileWriteStatus::Busy;
        r.problem = kBusy;
        return r;
    }
    if (::rename(tempName.constData(), finalName.constData()) != 0) {
        r.problem = ErrorText(errno);
        return r;
    }
    temp.keep = true;
    // The new name itself on the disk too.
    SyncFolder(folder);
    struct stat written {};
    if (::stat(finalName.constData(), &written) == 0)
        Remember(finalPath, written, bytes);
    r.status = FileWriteStatus::Written;
    return r;
#else
    Q_UNUSED(ifChanged);
    QSaveFile file(target.absoluteFilePath());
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

QString UnfinishedSaveNotice(const QString& path)
{
#ifdef Q_OS_UNIX
    QString finalPath;
    if (!FollowLinks(path, finalPath))
        return QString();
    const QString folder = FolderOf(finalPath);
    LockRecord record;
    struct stat st {};
    if (!ReadLock(LockPathOf(folder, QFileInfo(finalPath).fileName()), record, st) || !record.ours ||
        !LockIsStale(record, st))
        return QString();
    static const QRegularExpression copyName(QStringLiteral("^\\.paxwold-copy-[a-z0-9]{6}$"));
    if (!copyName.match(record.copy).hasMatch())
        return QString();
    const QString copy = folder + QLatin1Char('/') + record.copy;
    struct stat kept {};
    if (::lstat(QFile::encodeName(copy).constData(), &kept) != 0 || !S_ISREG(kept.st_mode))
        return QString();
    return QStringLiteral("A Save Of This File Was Stopped Before It Ended. The File As It Was Before That Save Is "
                          "Kept As ") +
           QDir::toNativeSeparators(copy) + QLatin1Char('.');
#else
    Q_UNUSED(path);
    return QString();
#endif
}
