#include "platform/SafeFile.h"

#include "platform/Clock.h"
#include "platform/SafeFileParts.h"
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
#include <limits>
#include <set>
#include <tuple>
#include <vector>
#include <functional>
#include <mutex>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

// What the seams set, and the files known: the writer's own state, outside
// what it shares with the kept copies' rules.
namespace {

std::function<int(safe_file_seams::Step)>& StepHook()
{
    static std::function<int(safe_file_seams::Step)> hook;
    return hook;
}
bool g_alwaysInPlace = false;
bool g_noUnnamedFiles = false;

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

// Where a case lives: the file the links at its name led to when the
// program last read it through that name, or, for a name it never read, the
// name itself where its first save found the folder. The folder is held
// open (a handle on it, taken once, the links on the way to it resolved
// then), so every later save of the name writes into that very folder
// whatever its path leads to by then (see SaveFolder). By the name as the
// program was given it, made absolute.
struct Route {
    QString to;          // the file reached (cleaned), when read through links
    int folder = -1;     // the handle on the folder it lives in
    QString folderPath;  // where that folder was when the handle was taken
    QString name;        // the file's name in it
    quint64 order = 0;   // when it was noted, for letting the oldest go
};
QHash<QString, Route>& Routes()
{
    static QHash<QString, Route> routes;
    return routes;
}
// How many folders stay held: the cases of a session, and more.
constexpr qsizetype kMostHeldFolders = 64;

std::function<int(int)>& SyncCall()
{
    static std::function<int(int)> call;
    return call;
}

}  // namespace

namespace safe_file_parts {

// The longest chain of links followed to the file.
constexpr int kMostLinks = 40;
// A file larger than this is compared with what was read or written by its
// identity alone.
constexpr qint64 kLargestCompared = 64 << 20;

const QString kTooLong = QStringLiteral("The File Name Is Too Long");
const QString kBusy = QStringLiteral("Another Copy Of The Program Is Saving This File Right Now");
const QString kTryAgain = QStringLiteral(". Please Try Again In A Moment");
QString NumberingBusyText()
{
    return QStringLiteral("Another Copy Of The Program Is Writing The Record Of The Copies Kept Beside This File Right "
                          "Now") +
           kTryAgain;
}

// 0, or the error a test makes the step fail with.
int Fault(safe_file_seams::Step step)
{
    return StepHook() ? StepHook()(step) : 0;
}
// A disk mounted read-only (or write-protected) is no matter of permissions.
const QString kReadOnlyDisk = QStringLiteral("The Disk It Is On Is Read-Only");

// The sum by which a file read or written is known again, taken a piece at
// a time, so that a file on disk is summed without being held in memory.
constexpr qsizetype kSumPiece = 64 * 1024;
size_t SumOf(QByteArrayView bytes)
{
    size_t sum = 0x5afe;
    for (qsizetype at = 0; at < bytes.size(); at += kSumPiece)
        sum = qHash(bytes.sliced(at, std::min(kSumPiece, bytes.size() - at)), sum);
    return sum;
}

#ifdef Q_OS_UNIX
// Reads up to `want` bytes of an open file from `at` into `into`: how many
// it read (fewer only at the file's end), or -1 on an error.
qsizetype ReadAt(int fd, char* into, qsizetype want, qint64 at)
{
    qsizetype got = 0;
    while (got < want) {
        const ssize_t n = ::pread(fd, into + got, size_t(want - got), off_t(at + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    return got;
}

// The same sum of the first `size` bytes of an open file (of fewer, should
// it be shorter by now); false when they could not be read.
bool SumOfFile(int fd, qint64 size, size_t& sum)
{
    sum = 0x5afe;
    std::vector<char> piece(size_t(std::min<qint64>(size, kSumPiece)));
    qint64 at = 0;
    while (at < size) {
        const qsizetype want = qsizetype(std::min<qint64>(kSumPiece, size - at));
        const qsizetype got = ReadAt(fd, piece.data(), want, at);
        if (got < 0)
            return false;
        if (got > 0)
            sum = qHash(QByteArrayView(piece.data(), got), sum);
        if (got < want)
            break;
        at += got;
    }
    return true;
}
#endif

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
    const Known now{IdentityOf(st), SumOf(bytes)};
    // The file's other names (hard links) know it as it is now too: a save
    // through one name is no change on disk to the next save through another.
    for (auto it = KnownFiles().begin(); it != KnownFiles().end(); ++it)
        if (it->id.device == now.id.device && it->id.node == now.id.node)
            *it = now;
    KnownFiles().insert(key, now);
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
    const qsizetype got = ReadAt(fd, out.data(), out.size(), 0);
    if (got < 0)
        return false;
    out.resize(got);
    return true;
}

// Whether the file at `path` is no longer the one remembered for it, or
// one the program never read, wrote or showed the user (`unseen`): neither
// is replaced without the user's word.
bool ChangedSinceKnown(const QString& path, bool& unseen)
{
    unseen = false;
    const QString key = KnownKey(path);
    if (key.isEmpty())
        return false;
    Known known;
    {
        std::lock_guard lock(g_knownMutex);
        auto it = KnownFiles().constFind(key);
        // Another name of a file known (a hard link): the same file.
        struct stat named {};
        if (it == KnownFiles().constEnd() && ::stat(QFile::encodeName(key).constData(), &named) == 0)
            for (it = KnownFiles().constBegin(); it != KnownFiles().constEnd(); ++it) {
                // Only a name that still leads to this file: a file removed
                // since may have left its node to another.
                struct stat other {};
                if (it->id.device == quint64(named.st_dev) && it->id.node == quint64(named.st_ino) &&
                    ::stat(QFile::encodeName(it.key()).constData(), &other) == 0 && other.st_dev == named.st_dev &&
                    other.st_ino == named.st_ino)
                    break;
            }
        if (it == KnownFiles().constEnd()) {
            unseen = true;
            return true;
        }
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
        size_t sum = 0;
        changed = !SumOfFile(fd, now.st_size, sum) || sum != known.sum;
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

// The name a route is kept under: absolute, as given (a folder on the way
// that is a link is no link at the name).
QString RouteKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The path through which the open folder `fd` is reached itself, whatever
// its name leads to by then; empty where the system shows no such path.
QString ThroughHandle(int fd)
{
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    struct stat via {}, held {};
    if (::stat(self, &via) != 0 || ::fstat(fd, &held) != 0 || via.st_dev != held.st_dev || via.st_ino != held.st_ino)
        return QString();
    return QString::fromLatin1(self);
}

// Where the open folder `fd` is now, as the system tells it; empty when it
// cannot.
QString HeldFolderNow(int fd)
{
    const QString through = ThroughHandle(fd);
    if (through.isEmpty())
        return QString();
    QByteArray to(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(through).constData(), to.data(), size_t(to.size()));
    if (n <= 0 || n >= to.size())
        return QString();
    to.resize(n);
    return QFile::decodeName(to);
}

// A handle on `folder`, the links on the way to it followed once; -1 with
// errno.
int HoldFolder(const QString& folder)
{
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Keeps `route` (and its handle) for the name `path`, in place of any
// earlier one; the oldest let go past the most held.
void KeepRoute(const QString& path, Route route)
{
    static quint64 noted = 0;
    route.order = ++noted;
    const QString key = RouteKey(path);
    std::lock_guard lock(g_knownMutex);
    QHash<QString, Route>& routes = Routes();
    if (const auto it = routes.find(key); it != routes.end()) {
        ::close(it->folder);
        routes.erase(it);
    }
    while (routes.size() >= kMostHeldFolders) {
        auto oldest = routes.begin();
        for (auto it = routes.begin(); it != routes.end(); ++it)
            if (it->order < oldest->order)
                oldest = it;
        ::close(oldest->folder);
        routes.erase(oldest);
    }
    if (route.folder >= 0)
        routes.insert(key, std::move(route));
}

// Notes, after a read through `path`, that the case lives at `to`, the file
// `file` read: its folder is held from now on. Where `to` is not that file
// by now, no route is kept, nor the one before.
void NoteRoute(const QString& path, const QString& to, const struct stat& file)
{
    Route route;
    if (to.isEmpty()) {
        KeepRoute(path, std::move(route));
        return;
    }
    route.to = QDir::cleanPath(to);
    route.name = QFileInfo(route.to).fileName();
    route.folder = HoldFolder(FolderOf(route.to));
    struct stat there {};
    if (route.folder >= 0 &&
        (::fstatat(route.folder, QFile::encodeName(route.name).constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
         there.st_dev != file.st_dev || there.st_ino != file.st_ino)) {
        ::close(route.folder);
        route.folder = -1;
    }
    route.folderPath = route.folder >= 0 ? HeldFolderNow(route.folder) : QString();
    if (route.folderPath.isEmpty())
        route.folderPath = FolderOf(route.to);
    KeepRoute(path, std::move(route));
}

// The folder a save writes into, and the name of its file there: every name
// of the save (the file, its temporary, its safety copy, its locks, its
// record) is made through `path`, which leads through the save's handle to
// that very folder, following no link at the file's name.
struct SaveFolder {
    int fd = -1;
    QString path;     // the folder as the save names it: through the handle
    QString shown;    // where the folder is, as the user is told
    QString name;     // the file's name in it
    QString problem;  // why the save writes nowhere
    bool held = false;  // the case's held folder, noted when it was read or first saved
    SaveFolder() = default;
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The held folder of the save under way, as `ShownPath` tells it.
const SaveFolder* g_saving = nullptr;

// A path of the save as the user is told it: where its folder is, never the
// handle it is reached through.
QString ShownPath(const QString& path)
{
    if (g_saving && !g_saving->path.isEmpty() && g_saving->path != g_saving->shown &&
        (path == g_saving->path || path.startsWith(g_saving->path + QLatin1Char('/'))))
        return QDir::toNativeSeparators(g_saving->shown + path.mid(g_saving->path.size()));
    return QDir::toNativeSeparators(path);
}

// What a save says of a link at the name of the file it saves that leads
// elsewhere than the program read (or first saved) through that name, to
// `to`: it writes nothing there, neither outside the folder nor onto another
// file.
QString LinkMadeText(const QString& to)
{
    return QStringLiteral("Its Name Was Made A Link To ") + ShownPath(to) +
           QStringLiteral(" Since You Opened, Saved Or Chose It, And A Save Follows No Such Link");
}

// What a save says of a link at a name the program never read a file
// through: a save makes no file, nor writes one, through it.
QString LinkAtNameText(const QString& to)
{
    return QStringLiteral("Its Name Is A Link To ") + ShownPath(to) +
           QStringLiteral(", And A Save Writes Nothing Through A Link");
}

// Whether `path` is a link now that leads to `to`, elsewhere than the route
// noted for it; empty, or what the save says.
QString LinkMadeSince(const QString& path, const QString& to)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return QString();
    std::lock_guard lock(g_knownMutex);
    const auto it = Routes().constFind(RouteKey(path));
    return it == Routes().constEnd() || it->to == QDir::cleanPath(to) ? QString() : LinkMadeText(to);
}

// Whether the name `finalPath` of the file a save followed its links to is
// a link itself now (put there while the save ran): the save then writes
// nothing, and says so in `r`.
bool LinkPutAtName(const QString& finalPath, FileWriteResult& r)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(finalPath).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    QString to;
    if (!FollowLinks(finalPath, to))
        to = finalPath;
    r.status = FileWriteStatus::Failed;
    r.problem = LinkMadeText(to);
    return true;
}

// The folder and name a save of `path` writes: the held folder of the case
// read or saved through that name (the folder it was opened from or chosen
// in, whatever the path leads to now), else the folder the path leads to
// now, held from here on. A link at the file's name is followed only where
// the case was read through it. A held folder removed or moved since is
// said, and nothing written.
void ResolveSaveFolder(const QString& path, SaveFolder& at)
{
    const QString key = RouteKey(path);
    QString to;
    {
        std::lock_guard lock(g_knownMutex);
        if (const auto it = Routes().constFind(key); it != Routes().constEnd()) {
            at.fd = ::fcntl(it->folder, F_DUPFD_CLOEXEC, 0);
            at.held = at.fd >= 0;
            at.name = it->name;
            at.shown = it->folderPath;
            to = it->to;
        }
    }
    if (at.fd >= 0) {
        const QString folder = QDir::toNativeSeparators(at.shown);
        struct stat held {};
        if (::fstat(at.fd, &held) != 0 || held.st_nlink == 0) {
            at.problem = QStringLiteral("The Folder ") + folder +
                         QStringLiteral(" Was Removed Since You Opened, Saved Or Chose The File");
            return;
        }
        if (const QString now = HeldFolderNow(at.fd); !now.isEmpty() && now != at.shown) {
            at.problem = QStringLiteral("The Folder ") + folder + QStringLiteral(" Was Moved Or Renamed To ") +
                         QDir::toNativeSeparators(now) + QStringLiteral(" Since You Opened, Saved Or Chose The File");
            return;
        }
        // Read through a link at the name, which leads elsewhere now.
        QString now;
        if (to != key && FollowLinks(path, now))
            at.problem = LinkMadeSince(path, now);
    } else {
        at.fd = HoldFolder(FolderOf(key));
        if (at.fd < 0) {
            at.problem = errno == ENOENT || errno == ENOTDIR ? QStringLiteral("The Folder Does Not Exist")
                         : errno == EACCES                  ? QStringLiteral("You Are Not Allowed To Open The Folder ") +
                                                                  QDir::toNativeSeparators(FolderOf(key))
                                                            : ErrorText(errno);
            return;
        }
        at.name = QFileInfo(key).fileName();
        at.shown = HeldFolderNow(at.fd);
        if (at.shown.isEmpty())
            at.shown = FolderOf(key);
    }
    at.path = ThroughHandle(at.fd);
    if (at.path.isEmpty())
        at.path = at.shown;
    if (!at.problem.isEmpty() || !to.isEmpty())
        return;
    // A name never read through: whatever link is at it, none is followed.
    struct stat st {};
    const QString named = at.path + QLatin1Char('/') + at.name;
    if (::lstat(QFile::encodeName(named).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        QString leads;
        if (!FollowLinks(named, leads))
            leads = named;
        const SaveFolder* before = g_saving;
        g_saving = &at;
        at.problem = LinkAtNameText(leads);
        g_saving = before;
    }
}

QString MachineName()
{
    static const QString name = QSysInfo::machineHostName();
    return name;
}

QString KeyOf(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// The sum that names the files a save keeps beside a new name (its lock,
// what the saving copy records): from the name without regard to case (a
// shared folder may not tell cases apart), so every copy of the program,
// however it spells the name, waits for the same lock.
QString NameKey(const QString& name)
{
    return KeyOf(name.toCaseFolded());
}

// The safety copies of a file are named by a sum of the file's name exactly
// as the folder spells it: on a disk that tells cases apart, "C.ZPK" and
// "c.ZPK" are two files, and neither is told of the other's copies. (Earlier
// editions summed the name without regard to case.)
QString CopyPrefix(const QString& key)
{
    return QStringLiteral(".paxwold-copy-") + key + QLatin1Char('-');
}


// The name of the existing file `name` in `folder` (whose entries are
// `names`) as the folder spells it: on a disk that does not tell cases
// apart, the name typed may differ. Names are compared without regard to
// case only when the folder has no entry of the name exactly as typed.
QString StoredName(const QString& folder, const QString& name, const FolderNames& names)
{
    struct stat file {};
    if (::lstat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &file) != 0 ||
        names.Has(QFile::encodeName(name)))
        return name;
    QString stored = name;
    names.Any([&](QByteArrayView e) {
        const QString entry = QFile::decodeName(e.toByteArray());
        struct stat st {};
        if (entry.compare(name, Qt::CaseInsensitive) != 0 ||
            ::lstat(QFile::encodeName(folder + QLatin1Char('/') + entry).constData(), &st) != 0 ||
            st.st_dev != file.st_dev || st.st_ino != file.st_ino)
            return false;
        stored = entry;
        return true;
    });
    return stored;
}

// A save refused because the record of the file's kept copies took nothing
// of it (a full disk, or another user numbering its facts all the while this
// one waited: Busy): the file is left as it was, since a save the record
// does not know of would leave an older copy vouched for as its last.
void RecordNotWritten(const QString& why, FileWriteResult& r)
{
    if (why == NumberingBusyText()) {
        r.status = FileWriteStatus::Busy;
        r.problem = why;
        return;
    }
    r.problem = QStringLiteral("The Record Of The Copies Kept Beside It Could Not Be Written (") + why + QLatin1Char(')');
}

// A save that replaced the file but could not end its line in that record:
// said at the save, since those copies lose their standing.
QString RecordNotEnded(const QString& why)
{
    if (why.isEmpty())
        return QString();
    return QStringLiteral("The Record Of The Copies Kept Beside It Could Not Be Finished (") + why +
           QStringLiteral("): Should The File Be Damaged, Those Copies Will Be Named As Possibly Older");
}

// Where the whole earlier file is when a save written in place could not put
// its bytes back: the hidden copy by its folder and name, since no file
// dialog shows it, and how the user gets it back. The next open of the file
// names and offers a copy of a file it would open (`offered`: one no larger
// than the largest of its kind); of any other (a printout, a file larger than
// any case) no open of the program ever tells, so the user is told to copy it
// back over the file (`over`), which keeps every name of the file.
QString WhereTheEarlierFileIs(const QString& copyPath, bool offered, const QString& over)
{
    const QString kept = QStringLiteral("The Whole Earlier File Is Kept In The Folder ") +
                         ShownPath(FolderOf(copyPath)) + QStringLiteral(" As The Hidden File \"") +
                         QFileInfo(copyPath).fileName() + QLatin1Char('"');
    if (offered)
        return kept + QStringLiteral(", Which The Next Open Of The File Names And Offers");
    return kept + QStringLiteral(". To Get It Back, Copy That File Over ") + over;
}

// Why no file of ours could be made in `folder`: the folder named when it is
// the folder that refuses.
QString CannotCreateIn(const QString& folder, int error)
{
    if (error == EACCES || error == EPERM)
        return QStringLiteral("You Are Not Allowed To Create Files In The Folder ") + ShownPath(folder);
    return OnReadOnlyDisk(folder) ? kReadOnlyDisk : ErrorText(error);
}

// A write lock on the whole of a file, from its start to whatever its end.
struct flock WholeFileWriteLock()
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    return fl;
}

// A write lock on the whole of an open file, held by the system for this
// open file (not for the process) until it is closed or the holder ends,
// however it ends; network disks pass it on to their server. 0 when held,
// EAGAIN while another holds it, or the system's reason it keeps no locks.
int TryLock(int fd)
{
    struct flock fl = WholeFileWriteLock();
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return 0;
    return errno == EACCES ? EAGAIN : errno;
}

// Whether another open file holds a lock on the open file `fd` (of any mode).
bool LockedByAnother(int fd)
{
    struct flock fl = WholeFileWriteLock();
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

// Whether `path` names the very file open as `fd`.
bool NamesOpenFile(const QByteArray& path, int fd)
{
    struct stat named {}, open {};
    return ::lstat(path.constData(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

// Makes a new temporary file of ours in `folder` that no one else has (the
// owner's alone), locked before another save can take it for a killed
// save's: where the disk can, it is made without a name, locked, and only
// then given its name; elsewhere it is locked the moment after it is made,
// and one that another save's clean-up took in that moment (the clean-up
// holds a file locked while it removes it) is left to it and another one
// made. Its descriptor, holding the lock, or -1 with errno.
int CreateOwnFile(const QString& folder, QString& made)
{
    using safe_file_seams::Step;
    const QByteArray folderName = QFile::encodeName(folder);
    bool unnamed = !g_noUnnamedFiles;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray letters = RandomLetters(10);
        const QByteArray name = ".paxwold-save-" + letters + '-' + TemporaryCheck(letters);
        made = folder + QLatin1Char('/') + QString::fromLatin1(name);
        const QByteArray path = QFile::encodeName(made);
        int fd = -1;
        if (unnamed) {
            do {
                fd = ::open(folderName.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
            } while (fd < 0 && errno == EINTR);
            if (fd >= 0) {
                if (const int fault = Fault(Step::MadeOwnFile)) {
                    ::close(fd);
                    errno = fault;
                    return -1;
                }
                TryLock(fd);
                char self[32];
                std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
                if (::linkat(AT_FDCWD, self, AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0)
                    return fd;
                const int error = errno;
                ::close(fd);
                if (error == EEXIST)
                    continue;
            }
            // A disk (or a system) that makes no file without a name, or
            // cannot give it one afterwards: each file is made under its name.
            unnamed = false;
        }
        do {
            fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fd;
        if (const int fault = Fault(Step::MadeOwnFile)) {
            ::close(fd);
            ::unlink(path.constData());
            errno = fault;
            return -1;
        }
        const int locked = TryLock(fd);
        if (locked == EAGAIN || (locked == 0 && !NamesOpenFile(path, fd))) {
            // Taken by another save's clean-up a moment before the lock.
            ::close(fd);
            continue;
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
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


// The system's call that puts an open file's bytes on the disk, or the
// test's wrapper of it.
int SystemSync(int fd)
{
    return SyncCall() ? SyncCall()(fd) : ::fsync(fd);
}

// Puts the file's bytes on the disk; 0 or the error.
int Sync(int fd, safe_file_seams::Step step)
{
    if (const int fault = Fault(step))
        return fault;
    return SystemSync(fd) == 0 ? 0 : errno;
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

QString CopyBytes(int from, int to, qint64 size)
{
    if (::ftruncate(to, 0) != 0 || ::ftruncate(to, off_t(size)) != 0)
        return ErrorText(errno);
    // One piece in memory at a time, whatever the size of the file.
    std::vector<char> piece(std::min<qint64>(size, qint64(1) << 20));
    off_t at = 0;
    while (at < size) {
        // Only what the file holds: its holes stay holes (and read as zeros).
        off_t data = ::lseek(from, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break;
        if (data < 0)
            data = at;  // a disk that does not tell holes: every byte is read
        if (data >= size)
            break;
        off_t hole = ::lseek(from, data, SEEK_HOLE);
        if (hole < 0 || hole > size)
            hole = off_t(size);
        for (off_t p = data; p < hole;) {
            const ssize_t n = ::pread(from, piece.data(), size_t(std::min<off_t>(hole - p, off_t(piece.size()))), p);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return ErrorText(errno);
            if (n == 0)
                return ErrorText(EIO);  // shorter than it was: cut by another meanwhile
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::pwrite(to, piece.data() + done, size_t(n - done), p + done);
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0)
                    return ErrorText(w < 0 ? errno : EIO);
                done += w;
            }
            p += n;
        }
        at = hole;
    }
    return QString();
}

void SyncFolder(const QString& folder)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        SystemSync(dir);
        ::close(dir);
    }
}

// The lock file `lockPath` in `folder`, made if there is none. It is made
// whole (open to every user who may write in the folder, whatever their
// umask) under a name of its own and then put in place, so no one ever finds
// it unusable.
int OpenLockFile(const QString& folder, const QByteArray& lockPath, QString& problem)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fd = ::open(lockPath.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
            ::close(fd);
            return kNoLockFile;
        }
        if (fd >= 0)
            return fd;
        // A folder, a link or anything but a file of ours where the lock
        // file goes is no one holding the lock now, and not ours to remove:
        // the work goes on without the lock, as below.
        const int error = errno;
        if (::lstat(lockPath.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return kNoLockFile;
        errno = error;
        if (errno == EACCES) {
            // Not one of ours (each is open to all): it goes if it may.
            if (::unlink(lockPath.constData()) == 0 || errno == ENOENT)
                continue;
            // Another user's file of that name that no one may move (a
            // shared folder where only a file's owner removes it) is no one
            // holding the lock now: the work goes on without the lock (a
            // save's new name still taken only while no file has it).
            return kNoLockFile;
        }
        if (errno != ENOENT) {
            problem = ErrorText(errno);
            return -1;
        }
        QString made;
        fd = CreateOwnFile(folder, made);
        if (fd < 0) {
            problem = CannotCreateIn(folder, errno);
            return -1;
        }
        const QByteArray madeName = QFile::encodeName(made);
        ::fchmod(fd, 0666);
        const int linked = ::link(madeName.constData(), lockPath.constData()) == 0 ? 0 : errno;
        ::unlink(madeName.constData());
        if (linked == 0)
            return fd;
        ::close(fd);
        if (linked == EEXIST)
            continue;
        // A disk without hard links: made in place, then opened to all.
        fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::fchmod(fd, 0666);
            return fd;
        }
        if (errno != EEXIST) {
            problem = CannotCreateIn(folder, errno);
            return -1;
        }
    }
    problem = ErrorText(EEXIST);
    return -1;
}

#endif
}  // namespace safe_file_parts

using namespace safe_file_parts;

namespace {
#ifdef Q_OS_UNIX

// The lock of one save. Where the file exists, the lock is on the file
// itself, so every name of it (hard links) shares it; for a new name, on a
// lock file beside it named by the name. The system holds the lock and lets
// it go when its holder ends, so no lock outlives its save and none is judged
// by a process number, a machine's name or a clock. Beside the file, the
// holder records which machine saves and since when, for the message of a
// copy that must wait: shown, never used to judge.
class SaveLock {
public:
    SaveLock(QString folder, QString finalPath)
        : folder_(std::move(folder)),
          finalPath_(std::move(finalPath)),
          finalName_(QFile::encodeName(finalPath_)),
          key_(NameKey(QFileInfo(finalPath_).fileName())),
          lockPath_(QFile::encodeName(folder_ + QStringLiteral("/.paxwold-newname-") + key_)),
          recordPath_(folder_ + QStringLiteral("/.paxwold-saving-") + key_)
    {
    }
    ~SaveLock() { Release(); }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Takes the lock, waiting a moment for another copy's save to end.
    // FileWriteStatus::Written when held; Busy, or Failed, with `problem`.
    // `appeared` tells that the file was not there when the save began and
    // is there now: another copy made it meanwhile.
    FileWriteStatus Take(QString& problem, bool& appeared)
    {
        QElapsedTimer waited;
        waited.start();
        struct stat st {};
        const bool existedAtStart = ::lstat(finalName_.constData(), &st) == 0;
        bool toldBusy = false;
        for (;;) {
            const bool exists = ::lstat(finalName_.constData(), &st) == 0;
            if (exists && !S_ISREG(st.st_mode)) {
                // A link put at the name since the save followed the links to
                // it is named, never followed.
                FileWriteResult link;
                problem = LinkPutAtName(finalPath_, link) ? link.problem : QStringLiteral("It Is Not A Regular File");
                return FileWriteStatus::Failed;
            }
            const int fd = exists ? OpenFile(problem) : OpenNewNameLock(problem);
            if (fd == kGone)
                continue;
            if (fd == kNoLock) {
                unlocked_ = true;
                Record();
                return FileWriteStatus::Written;
            }
            if (fd < 0)
                return FileWriteStatus::Failed;
            const int got = TryLock(fd);
            // A disk that keeps no locks at all: the save goes on as before
            // locks, its check for a change on disk still made.
            if (got != EAGAIN) {
                if (NamesOpenFile(exists ? finalName_ : lockPath_, fd)) {
                    fd_ = fd;
                    onFile_ = exists;
                    if (!onFile_ && ::lstat(finalName_.constData(), &st) == 0) {
                        // The file came while this save waited: its own lock now.
                        Release();
                        continue;
                    }
                    appeared = !existedAtStart && onFile_;
                    Record();
                    return FileWriteStatus::Written;
                }
                // Replaced or removed while this save waited: the name leads
                // elsewhere now.
                ::close(fd);
                continue;
            }
            ::close(fd);
            if (!toldBusy) {
                toldBusy = true;
                Fault(safe_file_seams::Step::LockBusy);
            }
            if (waited.elapsed() >= kLockWaitMs) {
                problem = BusyText();
                return FileWriteStatus::Busy;
            }
            ::usleep(useconds_t(2000 + QRandomGenerator::system()->bounded(8000)));
        }
    }

    // Whether the lock still guards the file: the name still leads to the
    // file (or the lock file) locked. A program that does not take the lock
    // may have replaced the file, or removed the lock file, so that another
    // copy took a lock of its own meanwhile: this save then writes nothing.
    bool StillHeld() const { return unlocked_ || (fd_ >= 0 && NamesOpenFile(onFile_ ? finalName_ : lockPath_, fd_)); }
    // Whether the lock was taken on the file itself (it existed).
    bool OnFile() const { return onFile_; }

    void Release()
    {
        // What this save recorded goes before the lock does.
        if (!recorded_.isEmpty()) {
            struct stat st {};
            if (::lstat(QFile::encodeName(recordPath_).constData(), &st) == 0 && st.st_dev == recordDevice_ &&
                st.st_ino == recordNode_)
                ::unlink(QFile::encodeName(recordPath_).constData());
            recorded_.clear();
        }
        if (recordFd_ >= 0) {
            ::close(recordFd_);
            recordFd_ = -1;
        }
        if (fd_ < 0)
            return;
        if (!onFile_ && NamesOpenFile(lockPath_, fd_))
            ::unlink(lockPath_.constData());
        ::close(fd_);
        fd_ = -1;
    }

private:
    static constexpr int kGone = -2;    // the name changed on the way: look again
    static constexpr int kNoLock = kNoLockFile;  // a lock file no one can use: the save goes on without

    // The file itself, open for the lock (a lock to write needs a file open
    // to write, and only one who may write it saves it).
    int OpenFile(QString& problem)
    {
        int fd = -1;
        do {
            fd = ::open(finalName_.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0)
            return fd;
        if (errno == ENOENT || errno == ELOOP)
            return kGone;
        problem = errno == EACCES || errno == EPERM ? QStringLiteral("You Are Not Allowed To Change This File")
                                                    : ErrorText(errno);
        return -1;
    }

    // The lock file of a new name (OpenLockFile).
    int OpenNewNameLock(QString& problem) { return OpenLockFile(folder_, lockPath_, problem); }

    // Which machine saves and since when, written whole under a name of its
    // own and then put in place, for a copy that must wait. It stays locked
    // while this save runs: a record nobody holds is a stopped save's (one
    // that a shared folder did not let this save replace), and is not shown.
    // A folder that takes no such file leaves the message without it.
    void Record()
    {
        QString made;
        const int fd = CreateOwnFile(folder_, made);
        if (fd < 0)
            return;
        const QByteArray text = "machine " + MachineName().toUtf8() + "\nsince " +
                                QByteArray::number(ClockNow().toSecsSinceEpoch()) + '\n';
        struct stat st {};
        const bool written = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size()) &&
                             ::fchmod(fd, 0644) == 0 && ::fstat(fd, &st) == 0 && TryLock(fd) == 0;
        const QByteArray madeName = QFile::encodeName(made);
        if (written && ::rename(madeName.constData(), QFile::encodeName(recordPath_).constData()) == 0) {
            recorded_ = recordPath_;
            recordDevice_ = st.st_dev;
            recordNode_ = st.st_ino;
            recordFd_ = fd;
        } else {
            ::close(fd);
            ::unlink(madeName.constData());
        }
    }

    // What the live holder of the lock recorded: only a record that a save
    // holds now.
    QByteArray LiveRecord() const
    {
        const int fd =
            ::open(QFile::encodeName(recordPath_).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return QByteArray();
        QByteArray bytes;
        struct stat st {};
        if (!LockedByAnother(fd) || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
            !ReadWhole(fd, std::min<qint64>(st.st_size, 4096), bytes))
            bytes.clear();
        ::close(fd);
        return bytes;
    }

    // The message of a save that found another copy saving the file.
    QString BusyText() const
    {
        QString machine;
        qint64 since = 0;
        for (const QByteArray& line : LiveRecord().split('\n')) {
            if (line.startsWith("machine "))
                machine = QString::fromUtf8(line.mid(8)).trimmed();
            else if (line.startsWith("since "))
                since = line.mid(6).toLongLong();
        }
        QString text = kBusy;
        if (!machine.isEmpty() && since > 0)
            text += QStringLiteral(" (On The Computer \"") + machine + QStringLiteral("\", Since ") +
                    QDateTime::fromSecsSinceEpoch(since).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
                    QLatin1Char(')');
        return text + kTryAgain;
    }

    QString folder_, finalPath_;
    QByteArray finalName_;
    QString key_;
    QByteArray lockPath_;
    QString recordPath_, recorded_;
    dev_t recordDevice_ = 0;
    ino_t recordNode_ = 0;
    int fd_ = -1, recordFd_ = -1;
    bool onFile_ = false, unlocked_ = false;
};

// A save that was killed part-way leaves its temporary file behind. Only a
// file the writer can tell it made itself is removed: one of its own names,
// whose check is right, owned by the user, and that no save holds: a save
// keeps its temporary locked until it is renamed into place, and the system
// lets the lock go when the save ends, however it ends. A temporary of a
// save still running in another copy of the program is locked and stays, and
// so does every one on a disk that keeps no locks, where no fact tells a
// killed save's from a running one's. A file of any other name, such as a
// user's own hidden backup, stays. The copy of an earlier file kept while one
// is written in place (".paxwold-copy-...") is never removed here: when it is
// left, it may be the only whole copy of that file, and the next open of the
// file names it.
//
// Whether, on the way, a name was found that the record of kept copies
// learns from once the save wrote the file whole (a copy a stopped save
// kept, hidden or under a kept name beginning `keptStart`, or a mark an
// earlier edition left: KeptCopiesConcern, NoteWholeSave).
bool RemoveLeftoverTemporaries(const QString& folder, const FolderNames& names, const QByteArray& keptStart)
{
    // The save's one read of the folder: a folder of thousands of files is
    // gone through once, and only the names that begin as ours are looked at
    // further.
    static const QByteArray start = QByteArrayLiteral(".paxwold-save-");
    bool copies = false;
    names.Any([&](QByteArrayView entry) {
        if (!entry.startsWith(start)) {
            copies = copies || KeptCopiesConcern(entry, keptStart);
            return false;
        }
        const QString name = QFile::decodeName(entry.toByteArray());
        const QRegularExpressionMatch m = TemporaryName().match(name);
        if (!m.hasMatch() || TemporaryCheck(m.captured(1).toLatin1()) != m.captured(2).toLatin1())
            return false;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            st.st_nlink != 1)
            return false;
        const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return false;
        if (TryLock(fd) == 0 && NamesOpenFile(path, fd))
            ::unlink(path.constData());
        ::close(fd);
        return false;
    });
    return copies;
}




// The lock no longer guards the file: its name leads elsewhere than the file
// (or the lock file of a new name) locked. That is no other copy saving (the
// next look at the lock tells that, by its holder's record), but the file
// moved, removed or replaced meanwhile: a link put there is named, a name
// left free is saved anew (`went`), a file put there is a change on disk.
void LockLost(const QString& finalPath, bool onFile, FileWriteResult& r, bool& went)
{
    if (LinkPutAtName(finalPath, r))
        return;
    struct stat st {};
    if (::lstat(QFile::encodeName(finalPath).constData(), &st) != 0 && errno == ENOENT) {
        went = true;
        return;
    }
    r.status = FileWriteStatus::ChangedOnDisk;
    r.unseen = !onFile;
}

// The safety copy a save written in place kept because the file lost every
// name while it was written: where it is, and whether the next open of the
// file offers it (WhereTheEarlierFileIs).
struct KeptCopy {
    QString path;
    bool offered = false;
};

// The earlier file cannot be replaced by a new one of ours without changing
// its owner or group, or without losing its other names: its bytes are
// written over in place, which keeps the file itself. A copy of what it held
// is on the disk first under a name that tells whose copy it is; the earlier
// bytes go back should the write fail.
//
// `went` tells that the file was written, but its name no longer leads to it
// (its owner removed it, or put another file in its place, while it was
// written): no file of that name holds the save, which is taken back from
// the record of kept copies, and the save must begin again under the name as
// it is now. Where the file lost its every name, the earlier bytes may be
// nowhere else (a move to another disk copies the file, then removes it):
// the safety copy stays, and `kept` tells of it.
FileWriteResult ReplaceInPlace(const QString& finalPath, const QString& folder, const FolderNames& names,
                               bool copies, QByteArrayView bytes, qint64 largestOfKind, SaveLock& lock, bool& went,
                               KeptCopy& kept)
{
    using safe_file_seams::Step;
    FileWriteResult r;
    const QByteArray finalName = QFile::encodeName(finalPath);
    int fd = -1;
    for (bool madeReadable = false;;) {
        do {
            fd = ::open(finalName.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || (errno != EACCES && errno != EPERM))
            break;
        // The user's own file that not even its owner may read (mode 200):
        // the saved file is one its owner can open, as after a save that
        // replaces it.
        struct stat own {};
        if (madeReadable || ::stat(finalName.constData(), &own) != 0 || own.st_uid != ::geteuid() ||
            (own.st_mode & S_IRUSR) || ::chmod(finalName.constData(), (own.st_mode & 07777) | S_IRUSR) != 0)
            break;
        madeReadable = true;
    }
    if (fd < 0 && errno == ELOOP && LinkPutAtName(finalPath, r))
        return r;
    if (fd < 0) {
        // Written in place, the file must be read first, for the copy that
        // keeps it should the write fail: a file the user may write but not
        // read is refused for that, its true cause.
        r.problem = errno != EACCES && errno != EPERM ? ErrorText(errno)
                    : ::faccessat(AT_FDCWD, finalName.constData(), R_OK, AT_EACCESS) != 0
                        ? QStringLiteral("You Are Not Allowed To Read The File, So No Copy Of It Can Be Kept While "
                                         "It Is Written Over")
                        : QStringLiteral("The File's Owner And Group Could Not Be Kept");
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
    const qint64 earlierSize = st.st_size;

    // The copy, readable by those who could read the file. It is made whole
    // under a temporary name and only then put in place under its own name,
    // which tells whose copy it is (the next open of the file looks for
    // that), before the file is touched. It stays locked while this save
    // runs: a copy nobody holds is one a stopped save left. The file is
    // copied a piece at a time: whatever its size, nothing of it is held
    // whole in memory.
    QString madePath;
    const int copy = CreateOwnFile(folder, madePath);
    if (copy < 0) {
        r.problem = CannotCreateIn(folder, errno);
        return r;
    }
    struct CopyLock {
        int fd;
        ~CopyLock() { ::close(fd); }
    } copyLock{copy};
    const QByteArray madeName = QFile::encodeName(madePath);
    QString problem = CopyBytes(fd, copy, earlierSize);
    // The file's own group, where the saver is of it: in a folder whose new
    // files take their maker's group, a colleague of the file's group could
    // otherwise neither read the copy nor name it.
    if (problem.isEmpty()) {
        struct stat made {};
        if (::fstat(copy, &made) == 0 && made.st_gid != st.st_gid)
            (void)!::fchown(copy, uid_t(-1), st.st_gid);
        ::fchmod(copy, (st.st_mode & 0666) | S_IRUSR | S_IWUSR);
    }
    if (problem.isEmpty())
        if (const int error = Sync(copy, Step::SyncCopy))
            problem = ErrorText(error);
    const QString stored = StoredName(folder, QFileInfo(finalPath).fileName(), names);
    QString copyPath;
    if (problem.isEmpty()) {
        const QString prefix = folder + QLatin1Char('/') + CopyPrefix(KeyOf(stored));
        for (int attempt = 0; attempt < 100 && copyPath.isEmpty(); ++attempt) {
            const QString name = prefix + QString::fromLatin1(RandomLetters(6));
            const QByteArray encoded = QFile::encodeName(name);
            if (::link(madeName.constData(), encoded.constData()) == 0) {
                copyPath = name;
            } else if (errno != EEXIST) {
                // A disk without hard links.
                struct stat taken {};
                if (::lstat(encoded.constData(), &taken) == 0)
                    continue;
                if (::rename(madeName.constData(), encoded.constData()) != 0) {
                    problem = CannotCreateIn(folder, errno);
                    break;
                }
                copyPath = name;
            }
        }
        if (copyPath.isEmpty() && problem.isEmpty())
            problem = ErrorText(EEXIST);
    }
    ::unlink(madeName.constData());
    if (!problem.isEmpty()) {
        r.problem = problem;
        return r;
    }
    const QByteArray copyName = QFile::encodeName(copyPath);
    SyncFolder(folder);
    if (!lock.StillHeld()) {
        ::unlink(copyName.constData());
        LockLost(finalPath, lock.OnFile(), r, went);
        return r;
    }
    // The record of the copies kept learns of the save before the file is
    // touched (see WholeSaveNote).
    WholeSaveNote note;
    if (copies)
        if (const QString notWritten = note.Begin(folder, stored, names, bytes, largestOfKind); !notWritten.isEmpty()) {
            ::unlink(copyName.constData());
            SyncFolder(folder);
            RecordNotWritten(notWritten, r);
            return r;
        }

    // The earlier bytes back over the file written (wherever its name is
    // now), from the copy. The record learns first that the copy holds them
    // whole, before the file is touched again: should the program be stopped
    // while they go back, the next open offers that copy as the last whole
    // save. Empty, or why they could not go back (the copy then stays, and
    // the record keeps what it says of it).
    auto putBack = [&]() -> QString {
        note.PuttingBack(copyName, earlierSize);
        QString why = CopyBytes(copy, fd, earlierSize);
        if (why.isEmpty())
            if (const int error = Sync(fd, Step::SyncPutBack))
                why = ErrorText(error);
        if (why.isEmpty()) {
            note.TakeBack();
            ::unlink(copyName.constData());
            SyncFolder(folder);
        } else {
            (void)note.Done();
        }
        return why;
    };
    // Whether the next open of the file names and offers the copy: only a
    // copy of a file the open reads (the program opens no printout, and no
    // file larger than the largest of its kind).
    const bool offered = largestOfKind > 0 && earlierSize <= largestOfKind;

    if (const int fault = Fault(Step::BeforeWriteInPlace))
        problem = ErrorText(fault);
    else
        problem = WriteInPlace(fd, bytes, Step::SyncInPlace);
    if (!problem.isEmpty()) {
        if (const QString notBack = putBack(); !notBack.isEmpty()) {
            r.problem = problem +
                        QStringLiteral(". The File Could Not Be Put Back As It Was Either, So It May Be Damaged: ") +
                        WhereTheEarlierFileIs(copyPath, offered, ShownPath(finalPath));
            r.earlierNotPutBack = true;
            return r;
        }
        r.problem = problem;
        return r;
    }
    // The name must still lead to the file written before the copy goes: the
    // lock keeps other saves out, not its owner's hand, who may remove the
    // file (in a shared folder only its owner may), move it to another name
    // or put another in its place meanwhile. The bytes then went to a file
    // the name no longer holds, and "Written" would be false: a file that
    // still has a name (moved, or of a second name) gets its earlier bytes
    // back, and the save begins again under the name as it is now; a file
    // removed took its bytes with it.
    if (!NamesOpenFile(finalName, fd)) {
        struct stat now {};
        if (::fstat(fd, &now) != 0 || now.st_nlink > 0) {
            if (const QString notBack = putBack(); !notBack.isEmpty()) {
                r.problem = QStringLiteral("The File Was Moved Or Removed While It Was Written, And Its Earlier Bytes "
                                           "Could Not Be Put Back Into It (") +
                            notBack + QStringLiteral("), So It May Be Damaged Wherever It Is Now: ") +
                            WhereTheEarlierFileIs(copyPath, offered, QStringLiteral("The File That Was Moved"));
                r.earlierNotPutBack = true;
                return r;
            }
        } else {
            // No name holds the file: whether its earlier bytes went with it
            // or were copied elsewhere first, none can tell. The copy stays,
            // as a stopped save's, which the next open names and offers.
            kept = KeptCopy{copyPath, offered};
        }
        went = true;
        return r;
    }
    // Its owner can read what was saved (the mode is the file's own), where
    // this user may change its mode.
    if (!(st.st_mode & S_IRUSR))
        (void)::fchmod(fd, (st.st_mode & 07777) | S_IRUSR);
    ::unlink(copyName.constData());
    SyncFolder(folder);
    r.notice = RecordNotEnded(note.Done());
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
void SetSyncCall(std::function<int(int)> call)
{
    SyncCall() = std::move(call);
}
void SetAlwaysInPlace(bool inPlace)
{
    g_alwaysInPlace = inPlace;
}
void SetNoUnnamedFiles(bool none)
{
    g_noUnnamedFiles = none;
}
}  // namespace safe_file_seams

#ifdef Q_OS_UNIX
namespace {

// What a file that is no regular file is, by its type.
DiskFileRead NotAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return DiskFileRead::Folder;
    if (S_ISFIFO(mode))
        return DiskFileRead::NamedPipe;
    if (S_ISSOCK(mode))
        return DiskFileRead::Socket;
    return DiskFileRead::Device;
}

// Why a file could not be opened for reading, from the system's answer.
DiskFileRead CannotOpenFor(const QByteArray& name, int error)
{
    struct stat st {};
    switch (error) {
    case ENOENT:
        // The name is there but leads nowhere: a link whose file is gone.
        if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return DiskFileRead::DanglingLink;
        return DiskFileRead::NoSuchFile;
    case ENOTDIR:
        return DiskFileRead::NoSuchFile;
    case ELOOP:
        return DiskFileRead::LinkLoop;
    case EACCES:
    case EPERM:
        return DiskFileRead::NotAllowed;
    case EISDIR:
        return DiskFileRead::Folder;
    case ENXIO:
    case ENODEV:
    case EOPNOTSUPP:
        // A socket, or a device without its driver, refuses to be opened.
        if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return NotAFile(st.st_mode);
        break;
    default:
        break;
    }
    return DiskFileRead::Failed;
}

}  // namespace
#endif

DiskFileRead ReadRegularFileAt(const QString& path, qsizetype maxBytes, QByteArray& bytes, int* systemError)
{
    bytes.clear();
    int ignored = 0;
    int& error = systemError ? *systemError : ignored;
    error = 0;
#ifdef Q_OS_UNIX
    // Opened without waiting, then asked what it is: the answer is about the
    // file actually opened, so nothing can swap it in between.
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = errno;
        return CannotOpenFor(name, error);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = errno;
        return DiskFileRead::Failed;
    }
    if (!S_ISREG(st.st_mode))
        return NotAFile(st.st_mode);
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
            error = errno;
            bytes.clear();
            return DiskFileRead::Failed;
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
    // The file as it was read is the one a later save expects to replace,
    // and where the links at its name led is where a later save through
    // that name writes (when they still lead to the file read).
    if (::fstat(fd, &st) == 0) {
        Remember(path, st, bytes);
        QString to;
        if (!FollowLinks(path, to))
            to.clear();
        NoteRoute(path, to, st);
    }
    return DiskFileRead::Ok;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return info.isSymLink() ? DiskFileRead::DanglingLink : DiskFileRead::NoSuchFile;
    if (info.isDir())
        return DiskFileRead::Folder;
    if (!info.isFile())
        return DiskFileRead::Device;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.error() == QFileDevice::PermissionsError ? DiskFileRead::NotAllowed : DiskFileRead::Failed;
    if (file.size() > maxBytes)
        return DiskFileRead::TooLarge;
    bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return DiskFileRead::Failed;
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return DiskFileRead::TooLarge;
    }
    return DiskFileRead::Ok;
#endif
}

QString UnreadableFileProblem(const QString& path, DiskFileRead why, int systemError)
{
    switch (why) {
    case DiskFileRead::Ok:
    case DiskFileRead::TooLarge:
        break;
    case DiskFileRead::NoSuchFile:
        return QStringLiteral("There Is No File Of That Name");
    case DiskFileRead::DanglingLink: {
#ifdef Q_OS_UNIX
        QString to;
        if (FollowLinks(path, to) && to != path)
            return QStringLiteral("It Is A Link To ") + QDir::toNativeSeparators(to) +
                   QStringLiteral(", Which Is Not There");
#endif
        return QStringLiteral("It Is A Link To A File That Is Not There");
    }
    case DiskFileRead::LinkLoop:
        return QStringLiteral("It Is A Link That Leads Back To Itself Or Round A Loop Of Links, Never To A File");
    case DiskFileRead::NotAllowed:
        return QStringLiteral("You Are Not Allowed To Read It");
    case DiskFileRead::Folder:
        return QStringLiteral("It Is A Folder, Not A File");
    case DiskFileRead::NamedPipe:
        return QStringLiteral("It Is A Named Pipe, Not A File");
    case DiskFileRead::Socket:
        return QStringLiteral("It Is A Socket, Not A File");
    case DiskFileRead::Device:
        return QStringLiteral("It Is A Device, Not A File");
    case DiskFileRead::Failed:
#ifdef Q_OS_UNIX
        if (systemError != 0)
            return QStringLiteral("It Could Not Be Read: ") + ErrorText(systemError);
#endif
        return QStringLiteral("It Could Not Be Read");
    }
    return QString();
}

ShownFile FileAsShown(const QString& path)
{
    ShownFile shown;
#ifdef Q_OS_UNIX
    shown.name = path;
    const QString key = KnownKey(path);
    if (key.isEmpty())
        return shown;
    const int fd = ::open(QFile::encodeName(key).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    size_t sum = SumOf(QByteArrayView());
    bool read = false;
    if (fd >= 0) {
        read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
               (st.st_size > kLargestCompared || SumOfFile(fd, st.st_size, sum));
        ::close(fd);
    } else {
        // A file this user may write but not read: by its identity alone.
        read = ::stat(QFile::encodeName(key).constData(), &st) == 0 && S_ISREG(st.st_mode);
    }
    if (!read)
        return shown;
    const Identity id = IdentityOf(st);
    shown.key = key;
    shown.device = id.device;
    shown.node = id.node;
    shown.size = id.size;
    shown.seconds = id.seconds;
    shown.nanoseconds = id.nanoseconds;
    shown.sum = sum;
#else
    Q_UNUSED(path);
#endif
    return shown;
}

void NameChosen(const QString& path)
{
#ifdef Q_OS_UNIX
    KeepRoute(path, Route());
#else
    Q_UNUSED(path);
#endif
}

void AgreeToReplace(const ShownFile& shown)
{
    if (shown.key.isEmpty())
        return;
    Known agreed;
    agreed.id = Identity{shown.device, shown.node, shown.size, shown.seconds, shown.nanoseconds};
    agreed.sum = shown.sum;
    std::lock_guard lock(g_knownMutex);
    KnownFiles().insert(shown.key, agreed);
}

namespace {

// One save of WriteFileAt into the folder `at`; `went` and `kept` as for
// ReplaceInPlace.
#ifdef Q_OS_UNIX
FileWriteResult WriteOnce(const SaveFolder& at, QByteArrayView bytes, IfChangedOnDisk ifChanged,
                          qint64 largestOfKind, bool& went, KeptCopy& kept)
{
    FileWriteResult r;
    using safe_file_seams::Step;
    // The file's name in the folder the case lives in, reached through the
    // save's handle on it: a link at the name is followed by no step.
    const QString finalPath = at.path + QLatin1Char('/') + at.name;
    const QFileInfo target(finalPath);
#else
FileWriteResult WriteOnce(const QString& path, QByteArrayView bytes, IfChangedOnDisk ifChanged,
                          qint64 largestOfKind, bool& went)
{
    FileWriteResult r;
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
    const QString& folder = at.path;
    // From the check to the replacement, no other copy of the program saves
    // this file.
    SaveLock lock(folder, finalPath);
    bool appeared = false;
    r.status = lock.Take(r.problem, appeared);
    if (r.status != FileWriteStatus::Written)
        return r;
    r.status = FileWriteStatus::Failed;
    if (const int fault = Fault(Step::LockHeld)) {
        r.problem = ErrorText(fault);
        return r;
    }
    // A link put at the name while the save waited for the lock.
    if (LinkPutAtName(finalPath, r))
        return r;
    // Whether a file is there is taken before the check: one that comes
    // after it is not replaced (the new name is taken only while free).
    const QByteArray finalName = QFile::encodeName(finalPath);
    struct stat existing {};
    const bool replacing = ::lstat(finalName.constData(), &existing) == 0;
    // A file this program never read, wrote or showed the user is a change
    // on disk too: a name that was free when the user chose it and that
    // another copy or user saved since (a moment before, or while this save
    // waited for its lock) is not replaced without a word.
    if (ifChanged == IfChangedOnDisk::Refuse) {
        bool unseen = false;
        if (ChangedSinceKnown(finalPath, unseen) || appeared) {
            r.status = FileWriteStatus::ChangedOnDisk;
            r.unseen = unseen || appeared;
            return r;
        }
    }
    // The folder is read once for the whole save, after the lock is held.
    const FolderNames names(folder);
    const bool copies =
        RemoveLeftoverTemporaries(folder, names, QFile::encodeName(KeptNameStart(QFileInfo(finalPath))));
    // A file of more than one name keeps them all only when written in place.
    if (replacing && S_ISREG(existing.st_mode) && (existing.st_nlink > 1 || g_alwaysInPlace))
        return ReplaceInPlace(finalPath, folder, names, copies, bytes, largestOfKind, lock, went, kept);

    QString tempPath;
    const int fd = CreateOwnFile(folder, tempPath);
    if (fd < 0) {
        r.problem = CannotCreateIn(folder, errno);
        return r;
    }
    // Locked from the moment it was made, and kept open until it has its
    // final name: a temporary nobody holds is one a killed save left, which a
    // later save removes.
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
        // Its owner can read what was saved, even over a file of theirs that
        // they could only write (mode 200): a case saved is one to open.
        mode = (existing.st_mode & 07777) | S_IRUSR;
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
            return ReplaceInPlace(finalPath, folder, names, copies, bytes, largestOfKind, lock, went, kept);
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
    if (!lock.StillHeld()) {
        LockLost(finalPath, lock.OnFile(), r, went);
        return r;
    }
    // The record of the copies kept learns of the save before the file is
    // replaced (see WholeSaveNote); should it take nothing, nothing is.
    WholeSaveNote note;
    if (copies)
        if (const QString notWritten = note.Begin(folder, target.fileName(), names, bytes, largestOfKind);
            !notWritten.isEmpty()) {
            RecordNotWritten(notWritten, r);
            return r;
        }
    // A new name is taken only while no file has it: one that a program
    // without the lock made meanwhile is a change on disk.
    int renamed = replacing ? -1 : ::renameat2(AT_FDCWD, tempName.constData(), AT_FDCWD, finalName.constData(),
                                                RENAME_NOREPLACE);
    // A link put at the name since the first look refuses the new file, as
    // anything there does, and is named.
    if (renamed != 0 && !replacing && errno == EEXIST && LinkPutAtName(finalPath, r))
        return r;
    if (renamed != 0 && !replacing && errno == EEXIST && ifChanged == IfChangedOnDisk::Refuse) {
        r.status = FileWriteStatus::ChangedOnDisk;
        r.unseen = true;
        return r;
    }
    if (renamed != 0)
        renamed = ::rename(tempName.constData(), finalName.constData());
    if (renamed != 0) {
        r.problem = ErrorText(errno);
        return r;
    }
    temp.keep = true;
    // The new name itself on the disk too, before the record says the file
    // holds the save: the copies kept of the file by stopped saves hold no
    // longer its last whole save, unless one holds the very bytes written.
    SyncFolder(folder);
    r.notice = RecordNotEnded(note.Done());
    struct stat written {};
    if (::stat(finalName.constData(), &written) == 0)
        Remember(finalPath, written, bytes);
    r.status = FileWriteStatus::Written;
    return r;
#else
    Q_UNUSED(ifChanged);
    Q_UNUSED(largestOfKind);
    Q_UNUSED(went);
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

}  // namespace

FileWriteResult WriteFileAt(const QString& path, QByteArrayView bytes, IfChangedOnDisk ifChanged, qint64 largestOfKind)
{
#ifdef Q_OS_UNIX
    // The folder is found once for the whole save, and held.
    SaveFolder at;
    ResolveSaveFolder(path, at);
    if (!at.problem.isEmpty()) {
        FileWriteResult r;
        r.problem = at.problem;
        return r;
    }
    const SaveFolder* const before = g_saving;
    g_saving = &at;
    struct Restore {
        const SaveFolder* before;
        ~Restore() { g_saving = before; }
    } restore{before};
    // A file written in place whose name went meanwhile is saved again under
    // its name as it is now: as a new file where the name is free, as the
    // save that renames a new file over it does; a file put there meanwhile
    // is a change on disk. Only a file of that name holding the bytes is
    // "Written". Where the earlier bytes were kept on the way, the answer
    // says where, whatever it is.
    std::vector<KeptCopy> keptCopies;
    FileWriteResult r;
    bool went = true;
    for (int attempt = 0; attempt < 3 && went; ++attempt) {
        went = false;
        KeptCopy keptNow;
        r = WriteOnce(at, bytes, ifChanged, largestOfKind, went, keptNow);
        if (!keptNow.path.isEmpty())
            keptCopies.push_back(keptNow);
    }
    // Each copy kept by the way, where it is once the save is done (a copy
    // whose very bytes a kept name of the file holds, which the user was
    // told of at an open, goes as the save looks at the copies).
    QString kept;
    for (const KeptCopy& copy : keptCopies) {
        struct stat st {};
        if (::lstat(QFile::encodeName(copy.path).constData(), &st) != 0)
            continue;
        kept += (kept.isEmpty() ? QString() : QStringLiteral(". ")) +
                QStringLiteral("The File Was Moved Or Removed While It Was Written: ") +
                WhereTheEarlierFileIs(copy.path, copy.offered, QStringLiteral("The File"));
    }
    if (went) {
        r = FileWriteResult();
        r.problem = QStringLiteral("The File Was Removed Or Replaced Each Time It Was Written");
    }
    if (r.ok() && !at.held) {
        // The case is this program's now: its folder is held from here on.
        Route route;
        route.to = RouteKey(path);
        route.folder = ::fcntl(at.fd, F_DUPFD_CLOEXEC, 0);
        route.folderPath = at.shown;
        route.name = at.name;
        KeepRoute(path, std::move(route));
    }
    if (!kept.isEmpty()) {
        if (r.ok() || r.status == FileWriteStatus::ChangedOnDisk)
            r.notice = r.notice.isEmpty() ? kept : kept + QStringLiteral(". ") + r.notice;
        else
            r.problem += QStringLiteral(". ") + kept;
    }
    return r;
#else
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool went = false;
        const FileWriteResult r = WriteOnce(path, bytes, ifChanged, largestOfKind, went);
        if (!went)
            return r;
    }
    FileWriteResult r;
    r.problem = QStringLiteral("The File Was Removed Or Replaced Each Time It Was Written");
    return r;
#endif
}
