// The copies that stopped saves kept beside a file: naming them to the user
// once, and telling which holds the file's last whole save, by the program's
// record of what each copy holds and what the program did
// (SafeFileCopiesRecord.h).
#include "platform/SafeFile.h"
#include "platform/SafeFileCopiesRecord.h"
#include "platform/SafeFileParts.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifdef Q_OS_UNIX
namespace safe_file_parts {

// How every kept name of `file` begins.
QString KeptNameStart(const QFileInfo& file)
{
    return file.completeBaseName() + QStringLiteral(" (Kept From A Stopped Save");
}

namespace {

const QByteArray kCopyStart = QByteArrayLiteral(".paxwold-copy-");

// The name "Smith (Kept From A Stopped Save N).ZPK" of a kept copy of
// `file` (N from 2 on; 1 has no number).
QString KeptName(const QFileInfo& file, int n)
{
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return file.completeBaseName() +
           (n == 1 ? QStringLiteral(" (Kept From A Stopped Save)") : QStringLiteral(" (Kept From A Stopped Save %1)").arg(n)) +
           suffix;
}

// The N of the folder's name `name` when it is a kept name of the file
// whose kept names begin `start` and end `end` (KeptName), whatever N; 0
// when it is no such name. Told apart as the folder spells the names, with
// no text made for a name.
int KeptNumber(QByteArrayView name, QByteArrayView start, QByteArrayView end)
{
    if (name.size() < start.size() + end.size() || !name.startsWith(start) || !name.endsWith(end))
        return 0;
    const QByteArrayView number = name.sliced(start.size(), name.size() - start.size() - end.size());
    if (number.isEmpty())
        return 1;
    // " N", spelt as KeptName spells it: digits alone, no leading zero.
    const QByteArrayView digits = number.sliced(1);
    if (number.front() != ' ' || digits.isEmpty() || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && n >= 2 ? n : 0;
}

// The end ")" or ").ZPK" of every kept name of `file`, as the folder spells it.
QByteArray KeptNameEnd(const QFileInfo& file)
{
    return QFile::encodeName(QLatin1Char(')') + (file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix()));
}

// The marks an earlier edition kept as further hard names of a copy:
// ".paxwold-older-<sum>-<letters>" (saved whole since), ".paxwold-kept-..."
// (named while it held the last whole save), ".paxwold-named-..." (the
// hidden copy of those letters was named).
const QRegularExpression& EarlierMark()
{
    static const QRegularExpression re(
        QStringLiteral("^\\.paxwold-(older|kept|named)-([0-9a-f]{16})-([a-z0-9]{6})$"));
    return re;
}

bool MaybeEarlierMark(QByteArrayView e)
{
    // Asked of every name of the folder: most are the user's own, which do
    // not begin with a dot.
    if (e.isEmpty() || e.front() != '.')
        return false;
    return e.startsWith(".paxwold-older-") || e.startsWith(".paxwold-kept-") || e.startsWith(".paxwold-named-");
}

// The marks an earlier edition left in the folder go, each once what it
// said is in the record of its file: a mark is a further name of its copy,
// so that removing the copy left its bytes on the disk under the mark. A
// mark whose copy is gone (its only name left) holds a removed copy's bytes
// and goes without a word. Nothing else is touched; a mark this user may not
// remove (a colleague's, in a shared folder) stays for its owner's next open
// or save, its word carried again (the record holds it once).
void ClearEarlierMarks(const QString& folder, const FolderNames& names, qint64 largest)
{
    if (!names.Any(MaybeEarlierMark))
        return;
    struct Mark {
        QByteArray path;
        QString kind;
        QByteArray hidden;  // the hidden copy a "named" mark names
    };
    std::map<QString, std::vector<Mark>> byKey;
    const QByteArray start = QFile::encodeName(folder + QLatin1Char('/'));
    names.Any([&](QByteArrayView e) {
        if (!MaybeEarlierMark(e))
            return false;
        const QRegularExpressionMatch m = EarlierMark().match(QString::fromLatin1(e));
        if (!m.hasMatch())
            return false;
        const QByteArray path = start + e.toByteArray();
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > largest)
            return false;
        if (st.st_nlink <= 1) {
            ::unlink(path.constData());
            return false;
        }
        byKey[m.captured(2)].push_back(
            {path, m.captured(1), kCopyStart + m.captured(2).toLatin1() + '-' + m.captured(3).toLatin1()});
        return false;
    });
    for (const auto& [key, marks] : byKey) {
        CopiesRecord record(folder, key, names);
        std::vector<QByteArray> digests;
        for (const Mark& mark : marks) {
            struct stat st {};
            const QByteArray digest =
                ::lstat(mark.path.constData(), &st) == 0 ? DigestOfFileAt(mark.path, st.st_size) : QByteArray();
            digests.push_back(digest);
            if (digest.isEmpty())
                continue;
            // An earlier edition could mark one copy both named while it
            // held the last whole save and older since: older holds.
            if (mark.kind == QLatin1String("older"))
                record.AddOlder(digest);
            else if (mark.kind == QLatin1String("kept") && !record.Knows(digest))
                record.AddCopy(digest);
            else if (mark.kind == QLatin1String("named"))
                record.AddNamed(digest, mark.hidden);
        }
        if (!record.Write())
            continue;
        for (size_t i = 0; i < marks.size(); ++i)
            if (!digests[i].isEmpty())
                ::unlink(marks[i].path.constData());
    }
}

// The sum of the name of the file whose record the folder's name `entry`
// keeps: a file of the user's is its own, a kept name that of the file it was
// kept of, a hidden copy the sum its name holds; the program's other names
// keep none (empty).
QByteArray FileKeyOf(QByteArrayView entry)
{
    constexpr qsizetype kKey = 16;
    if (entry.startsWith(kCopyStart))
        return entry.size() > kCopyStart.size() + kKey ? entry.sliced(kCopyStart.size(), kKey).toByteArray()
                                                       : QByteArray();
    if (entry.startsWith(".paxwold-"))
        return QByteArray();
    QByteArray file = entry.toByteArray();
    const qsizetype kept = entry.indexOf(" (Kept From A Stopped Save");
    const qsizetype end = kept < 0 ? -1 : entry.indexOf(')', kept);
    if (end > 0 &&
        KeptNumber(entry.first(end + 1), entry.first(kept).toByteArray() + " (Kept From A Stopped Save", ")") > 0)
        file = entry.first(kept).toByteArray() + entry.sliced(end + 1).toByteArray();
    return KeyOf(QFile::decodeName(file)).toLatin1();
}

// Of the records' sums `keys`, those no name of the folder keeps.
std::set<QByteArray> Unkept(const FolderNames& names, std::set<QByteArray> keys)
{
    names.Any([&](QByteArrayView e) {
        keys.erase(FileKeyOf(e));
        return keys.empty();
    });
    return keys;
}

// A record names a file and the copies kept of it, and those names name the
// client: once the file and every copy are gone from the folder, its record
// goes too (the records users made beside it with it). `own` is the sum of the
// name of the file being opened or saved, whose record stays. Every record of
// the file goes under its lock, the folder read again once all are held, so
// that a save of a file of that name meanwhile keeps them; while another
// user is adding to any of them, all are left for a later look, and one this
// user may not remove for its owner's.
void ClearRecordsOfGoneFiles(const QString& folder, const FolderNames& names, const QByteArray& own)
{
    std::set<QByteArray> keys;
    names.Any([&](QByteArrayView e) {
        const QByteArrayView key = RecordKeyOf(e);
        if (!key.isEmpty() && key != QByteArrayView(own))
            keys.insert(key.toByteArray());
        return false;
    });
    if (keys.empty())
        return;
    const QByteArray start = QFile::encodeName(folder + QLatin1Char('/'));
    for (const QByteArray& key : Unkept(names, keys)) {
        std::map<QByteArray, int> held;  // each record of the file, open and locked
        // Whether every record of the file among `in` is held.
        auto holdAll = [&](const FolderNames& in) {
            return !in.Any([&](QByteArrayView e) {
                if (RecordKeyOf(e) != QByteArrayView(key) || held.count(e.toByteArray()))
                    return false;
                const int fd = ::open((start + e.toByteArray()).constData(),
                                      O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                held[e.toByteArray()] = fd;
                return fd >= 0 && TryLock(fd) == EAGAIN;
            });
        };
        if (holdAll(names)) {
            const FolderNames now(folder);
            if (!Unkept(now, {key}).empty() && holdAll(now))
                for (const auto& [name, fd] : held)
                    ::unlink((start + name).constData());
        }
        for (const auto& [name, fd] : held)
            if (fd >= 0)
                ::close(fd);
    }
}

using FileId = std::pair<dev_t, ino_t>;

// A copy beside the file: hidden (as a stopped save left it) or under a
// name the user sees.
struct Copy {
    QByteArray name;  // in the folder
    QByteArray digest;
    qint64 seconds = 0, nanoseconds = 0;
    FileId id;
    nlink_t links = 1;
    qint64 place = 0;  // NewestFirst's
};

// The copies kept of `file` (its name `stored` as the folder spells it)
// among the folder's `names`: the hidden ones no save holds now, and those
// under a kept name, with the numbers those take; each known by the digest
// of what it holds now, read here: never by its name or size, which a copy
// put back or rewritten under its name keeps. A file larger than `largest`,
// the largest file of the kind, is no copy of it and is never read.
struct Beside {
    std::vector<Copy> hidden, shown;
    std::set<int> taken;
};
Beside CopiesOf(const QString& folder, const QString& stored, const FolderNames& names, qint64 largest)
{
    Beside b;
    const QFileInfo file(folder + QLatin1Char('/') + stored);
    const QByteArray ownPrefix = CopyPrefix(KeyOf(stored)).toLatin1();
    const QByteArray earlierPrefix = CopyPrefix(NameKey(stored)).toLatin1();
    const QByteArray keptStart = QFile::encodeName(KeptNameStart(file));
    const QByteArray keptEnd = KeptNameEnd(file);
    const QByteArray start = QFile::encodeName(folder + QLatin1Char('/'));
    bool earlier = false;
    std::vector<QByteArray> hidden;
    int folderFd = -2;  // not opened yet
    names.Any([&](QByteArrayView e) {
        // One letter tells most names apart from the few looked at further.
        if (e.front() != '.' && e.front() != keptStart.front())
            return false;
        if (e.startsWith(kCopyStart)) {
            const bool own = e.startsWith(ownPrefix);
            if (!own && !e.startsWith(earlierPrefix))
                return false;
            const qsizetype prefix = own ? ownPrefix.size() : earlierPrefix.size();
            const QByteArrayView letters = e.sliced(prefix);
            if (letters.size() != 6 ||
                !std::all_of(letters.begin(), letters.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }))
                return false;
            earlier = earlier || !own;
            hidden.push_back(e.toByteArray());
        } else if (e.startsWith(keptStart)) {
            const int number = KeptNumber(e, keptStart, keptEnd);
            if (number == 0)
                return false;
            b.taken.insert(number);
            // Looked at in the folder opened once, with no path made for it.
            if (folderFd == -2)
                folderFd = ::open(start.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const QByteArray name = e.toByteArray();
            struct stat st {};
            if ((folderFd >= 0 ? ::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW)
                               : ::lstat((start + name).constData(), &st)) != 0 ||
                !S_ISREG(st.st_mode) || st.st_size > largest)
                return false;
            b.shown.push_back({name, DigestOfFileAt(start + name, st.st_size),
                               qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec), FileId(st.st_dev, st.st_ino),
                               st.st_nlink});
        }
        return false;
    });
    if (folderFd >= 0)
        ::close(folderFd);
    // The copies an earlier edition named by the name without regard to
    // case are taken while no other file of the folder has the name in
    // another case (the only place where every name is compared so, and only
    // when there is such a copy).
    if (earlier && earlierPrefix != ownPrefix) {
        const QString folded = stored.toCaseFolded();
        const bool alone = !names.Any([&](QByteArrayView e) {
            const QString entry = QFile::decodeName(e.toByteArray());
            return entry != stored && entry.toCaseFolded() == folded;
        });
        if (!alone)
            hidden.erase(std::remove_if(hidden.begin(), hidden.end(),
                                        [&](const QByteArray& h) { return !h.startsWith(ownPrefix); }),
                         hidden.end());
    }
    for (const QByteArray& name : hidden) {
        const QByteArray path = start + name;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        // The copy of a save under way is locked by it: that one is not left.
        const bool saving = LockedByAnother(fd);
        ::close(fd);
        if (!regular || saving || st.st_size > largest)
            continue;
        b.hidden.push_back({name, DigestOfFileAt(path, st.st_size), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec),
                            FileId(st.st_dev, st.st_ino), st.st_nlink});
    }
    return b;
}

// Whether the hidden copy `c` was named already: its visible name is beside
// it (another name of the very file), a kept name of the file holds its very
// bytes (a hidden copy put back by a restore over a folder where it was
// named since, with a record from before that), or an earlier open named it
// and the record says so, whatever became of its visible name since (a
// restore included). Such a hidden name is never named again, and goes where
// this user may remove it: its bytes stay in sight.
bool NamedAlready(const Copy& c, const Beside& b, const CopiesRecord& record)
{
    const bool shown = std::any_of(b.shown.begin(), b.shown.end(), [&](const Copy& s) {
        return (c.links > 1 && s.id == c.id) || (!c.digest.isEmpty() && s.digest == c.digest);
    });
    return shown || (!c.digest.isEmpty() && record.WasNamed(c.digest, c.name));
}

// A safety copy a stopped save left, about to be named to the user: it is
// given a name beside the file that the user sees and the program's own
// dialogs list ("Smith (Kept From A Stopped Save).ZPK"), so it goes from the
// program's hidden files once the user has been told of it. No file is
// replaced: a name that is taken (the numbers in `taken`, or found taken on
// the way) is passed over, however many are. Where the folder lets the
// user remove no hidden name (another user's copy in a shared folder), the
// copy keeps it beside the visible one, and the record says it was named;
// where the folder lets the user make no name, the copy keeps its own. Its
// name in the folder.
QByteArray KeepInSight(const QString& folder, const QFileInfo& file, const Copy& copy, std::set<int>& taken)
{
    const QByteArray start = QFile::encodeName(folder + QLatin1Char('/'));
    const QByteArray from = start + copy.name;
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        if (taken.count(n))
            continue;
        const QByteArray name = QFile::encodeName(KeptName(file, n));
        if (name.size() > MaxFileNameBytes)
            break;
        const QByteArray to = start + name;
        // Each number is tried once: it is the copy's now, or another file's.
        taken.insert(n);
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return name;
        }
        if (errno == EEXIST)
            continue;
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return copy.name;
}

// The newest first, by the record's order of the copies' standing (a copy
// the record does not know yet came after all it knows), then by the order
// the disk stamped.
void NewestFirst(std::vector<Copy>& copies, const CopiesRecord& record)
{
    for (Copy& c : copies) {
        const qint64 p = record.PlaceOf(c.digest);
        c.place = p < 0 ? std::numeric_limits<qint64>::max() : p;
    }
    std::stable_sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        return std::tie(a.place, a.seconds, a.nanoseconds, a.name) > std::tie(b.place, b.seconds, b.nanoseconds, b.name);
    });
}

}  // namespace

bool KeptCopiesConcern(QByteArrayView entry, QByteArrayView keptStart)
{
    if (entry.front() != '.')
        return entry.front() == keptStart.front() && entry.startsWith(keptStart);
    return entry.startsWith(kCopyStart) || MaybeEarlierMark(entry) || entry.startsWith(kRecordStart);
}

WholeSaveNote::WholeSaveNote() = default;

WholeSaveNote::~WholeSaveNote()
{
    TakeBack();
}

QString WholeSaveNote::Begin(const QString& folder, const QString& name, const FolderNames& names,
                             QByteArrayView bytes, qint64 largest)
{
    ClearEarlierMarks(folder, names, largest);
    const QString stored = StoredName(folder, name, names);
    ClearRecordsOfGoneFiles(folder, names, KeyOf(stored).toLatin1());
    if (largest <= 0)
        return QString();
    const QByteArray start = QFile::encodeName(folder + QLatin1Char('/'));
    auto record = std::make_unique<CopiesRecord>(folder, KeyOf(stored), names);
    const Beside b = CopiesOf(folder, stored, names, largest);
    if (b.hidden.empty() && b.shown.empty() && !record->Exists())
        return QString();
    // Every copy beside the file was kept before this save: the record
    // learns of those it did not know, then of the save, which every copy
    // told before it is older than unless it holds what the save wrote.
    for (const Copy& c : b.hidden)
        if (NamedAlready(c, b, *record))
            ::unlink((start + c.name).constData());
    for (const std::vector<Copy>* copies : {&b.hidden, &b.shown})
        for (const Copy& c : *copies)
            if (!c.digest.isEmpty() && !record->Knows(c.digest))
                record->AddCopy(c.digest);
    record->AddWhole(DigestOf(bytes));
    const QString problem = record->BeginWhole();
    if (problem.isEmpty()) {
        record_ = std::move(record);
        largest_ = largest;
    }
    return problem;
}

QString WholeSaveNote::Done()
{
    if (!record_)
        return QString();
    const QString problem = record_->EndWhole();
    record_.reset();
    return problem;
}

void WholeSaveNote::PuttingBack(const QByteArray& copyPath, qint64 size)
{
    // Should the record not take it, the line is gone, and the next open
    // tells of the copy as one the record does not know.
    if (record_ && size <= largest_)
        (void)record_->WholeBecomesCopy(DigestOfFileAt(copyPath, size));
}

void WholeSaveNote::TakeBack()
{
    if (record_)
        record_->TakeBackWhole();
    record_.reset();
}

}  // namespace safe_file_parts

using namespace safe_file_parts;
#endif

QString UnfinishedSaveNotice(const QString& path, KeptCopies* kept, qint64 largest)
{
    if (kept)
        *kept = KeptCopies();
#ifdef Q_OS_UNIX
    QString finalPath;
    if (!FollowLinks(path, finalPath))
        return QString();
    const QString folder = FolderOf(finalPath);
    // The folder is read once; only the few names that are the program's
    // own beside this file are looked at further.
    const FolderNames names(folder);
    ClearEarlierMarks(folder, names, largest);
    const QString stored = StoredName(folder, QFileInfo(finalPath).fileName(), names);
    ClearRecordsOfGoneFiles(folder, names, KeyOf(stored).toLatin1());
    const QFileInfo file(folder + QLatin1Char('/') + stored);
    const QByteArray start = QFile::encodeName(folder + QLatin1Char('/'));
    CopiesRecord record(folder, KeyOf(stored), names);
    Beside b = CopiesOf(folder, stored, names, largest);
    // A copy's path as the user is told it.
    auto pathOf = [&](const Copy& c) { return QDir::toNativeSeparators(folder + QLatin1Char('/') + QFile::decodeName(c.name)); };

    std::vector<Copy> left;
    for (const Copy& c : b.hidden) {
        if (NamedAlready(c, b, record))
            ::unlink((start + c.name).constData());
        else
            left.push_back(c);
    }
    // The newest first: the last whole save has the first name free. A copy
    // the record does not know was kept since the last whole save (every
    // whole save tells the record of the copies beside it); the oldest is
    // told first, so the newest has the last place.
    NewestFirst(left, record);
    for (auto it = left.rbegin(); it != left.rend(); ++it)
        if (!it->digest.isEmpty() && !record.Knows(it->digest))
            record.AddCopy(it->digest);
    for (Copy& c : left) {
        const QByteArray shown = KeepInSight(folder, file, c, b.taken);
        if (shown != c.name && !c.digest.isEmpty())
            record.AddNamed(c.digest, c.name);
        c.name = shown;
    }
    // A save whose line the record ends with, still open, ended before the
    // line did: whether the file holds what it wrote, or a copy of the file
    // the record does not know tells it was stopped while it wrote in place,
    // settles it; anything else leaves the line a lost fact.
    if (!record.OpenWhole().isEmpty()) {
        struct stat st {};
        const QByteArray own = QFile::encodeName(file.filePath());
        if (::stat(own.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= largest)
            record.SettleOpenWhole(DigestOfFileAt(own, st.st_size),
                                   std::any_of(left.begin(), left.end(), [&](const Copy& c) {
                                       return !c.digest.isEmpty() && !record.Knows(c.digest);
                                   }));
    }
    // Should the record not take what this open learnt, the copies it did
    // not know stay unknown: none is offered as the last whole save.
    record.Write();
    if (kept) {
        // Every copy beside the file, those named now and those named
        // earlier, newest first; which holds the last whole save is told by
        // the record alone.
        std::vector<Copy> all = left;
        all.insert(all.end(), b.shown.begin(), b.shown.end());
        NewestFirst(all, record);
        std::vector<const Copy*> newer;
        for (const Copy& c : all) {
            switch (record.StandingOf(c.digest)) {
            case CopiesRecord::Standing::Older:
                kept->older.push_back(pathOf(c));
                break;
            case CopiesRecord::Standing::Newer:
                kept->newer.push_back(pathOf(c));
                newer.push_back(&c);
                break;
            case CopiesRecord::Standing::Unknown:
                kept->unsure.push_back(pathOf(c));
                break;
            }
        }
        // The file is what its last whole save wrote when it holds the bytes
        // the record tells that save by, or those of the oldest copy kept
        // since it (the file as it was when the first stopped save began);
        // otherwise every copy of other bytes is named, oldest first.
        if (!newer.empty()) {
            struct stat st {};
            const QByteArray own = QFile::encodeName(file.filePath());
            const QByteArray now = ::stat(own.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= largest
                                       ? DigestOfFileAt(own, st.st_size)
                                       : QByteArray();
            if (!now.isEmpty() && !record.IsLastWholeSave(now) && now != newer.back()->digest)
                for (auto it = newer.rbegin(); it != newer.rend(); ++it)
                    if ((*it)->digest != now)
                        kept->notTheFile.push_back(pathOf(**it));
        }
        if (!left.empty()) {
            kept->count = int(left.size());
            kept->newest = pathOf(left.front());
        } else if (!all.empty()) {
            kept->count = int(all.size());
            kept->newest = pathOf(all.front());
        }
    }
    if (left.empty())
        return QString();
    if (left.size() == 1)
        return QStringLiteral("A Save Of This File Was Stopped Before It Ended. The File As It Was Before That Save Is "
                              "Kept As ") +
               pathOf(left[0]) + QLatin1Char('.');
    return QStringLiteral("%1 Saves Of This File Were Stopped Before They Ended. The File As It Was Before Each Of "
                          "Them Is Kept In The Folder %2, Newest First, From \"%3\" To \"%4\".")
        .arg(left.size())
        .arg(QDir::toNativeSeparators(folder), QFile::decodeName(left.front().name),
             QFile::decodeName(left.back().name));
#else
    Q_UNUSED(path);
    Q_UNUSED(largest);
    return QString();
#endif
}
