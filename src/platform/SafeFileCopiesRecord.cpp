#include "platform/SafeFileCopiesRecord.h"

#ifdef Q_OS_UNIX
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace safe_file_parts {

namespace {

const QByteArray kHeading = QByteArrayLiteral(
    "# The copies that stopped saves kept of one file, and the file's whole saves, as the program learnt them.\n");
// A record larger than this is no record of the program's.
constexpr qint64 kLargestRecord = 16 << 20;

// One fact as a line of the record.
QByteArray LineOf(qint64 number, char kind, const QByteArray& digest, const QByteArray& name)
{
    QByteArray line = QByteArray::number(number) + ' ';
    switch (kind) {
    case 'c':
        line += "copy";
        break;
    case 'w':
        line += "whole";
        break;
    case 'o':
        line += "older";
        break;
    default:
        line += "named";
        break;
    }
    line += ' ' + digest;
    if (kind == 'n')
        line += ' ' + name;  // a hidden name: letters, digits, dots and dashes
    return line + '\n';
}

// The kind of a fact from its word; 0 for none.
char KindOf(QByteArrayView word)
{
    if (word.isEmpty())
        return 0;
    if (word == "copy")
        return 'c';
    if (word == "whole")
        return 'w';
    if (word == "older")
        return 'o';
    if (word == "named")
        return 'n';
    // "seen" (an earlier edition's note of what a copy under a name and of
    // a size held) tells nothing: a copy is judged by what it holds when it
    // is looked at. It is a whole line all the same, no fact lost.
    if (word == "seen")
        return 's';
    return 0;
}

// A view of a part of a record's text, which is kept while the view is.
QByteArray View(QByteArrayView part)
{
    return QByteArray::fromRawData(part.data(), part.size());
}

// A fact's number: digits only, as the program writes it. No record holds
// anywhere near 10^15 facts, so a longer number is damage and no fact: the
// numbers after it are never pushed past what a number holds.
constexpr qsizetype kLongestNumber = 15;
constexpr qint64 kLargestNumber = 999'999'999'999'999;
qint64 NumberOf(QByteArrayView part, bool& ok)
{
    ok = !part.isEmpty() && part.size() <= kLongestNumber;
    qint64 n = 0;
    if (!ok) return n;  // never read: a longer run of digits would overflow
    for (const char c : part) {
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

// The lock under which the facts added to any record of one file take their
// numbers: a lock file of its own (".paxwold-numbering-" and the sum of the
// file's name), taken by every user who adds, to the record or to a record
// of their own, after the lock of the record added to. The record's lock
// alone cannot order them: a save holds it across its whole write, so a user
// who cannot wait that long adds to a record of their own instead, and
// reading the others without this lock would number after the same facts as
// a holder adding at that moment. Its holders hold it only while they read
// the records and write their lines (never across a save, nor while a disk
// syncs), so a user waits for it as long as for a save's lock, and then adds
// nothing (Busy): a holder still holding it is stopped, not ended, and may
// yet write the numbers it took. Where no lock file can be had (a folder
// that takes no new file, a file of its name no one can use), the facts are
// numbered under the record's lock alone.
class NumberingLock {
public:
    NumberingLock(const QString& folder, const QString& key)
        : path_(QFile::encodeName(folder + QStringLiteral("/.paxwold-numbering-") + key))
    {
        QElapsedTimer waited;
        for (;;) {
            QString problem;
            const int fd = OpenLockFile(folder, path_, problem);
            if (fd < 0)
                return;
            const int got = TryLock(fd);
            // A disk that keeps no locks numbers without one.
            if (got != EAGAIN) {
                if (got != 0 || NamesOpenFile(path_, fd)) {
                    fd_ = fd;
                    return;
                }
                // Its holder let it go and removed it meanwhile.
                ::close(fd);
                continue;
            }
            ::close(fd);
            // The wait counts from the moment the user found it held.
            if (!waited.isValid()) {
                Fault(safe_file_seams::Step::NumberingBusy);
                waited.start();
            } else if (waited.elapsed() >= kLockWaitMs) {
                busy_ = true;
                return;
            }
            ::usleep(useconds_t(500 + QRandomGenerator::system()->bounded(2000)));
        }
    }
    // Whether another user held it all the while this one waited.
    bool Busy() const { return busy_; }
    NumberingLock(const NumberingLock&) = delete;
    NumberingLock& operator=(const NumberingLock&) = delete;
    ~NumberingLock() { Release(); }

    // The lock file goes before the lock does, where this user may remove it:
    // a user who opened it meanwhile finds the name no longer leads to it,
    // and takes the next.
    void Release()
    {
        if (fd_ < 0)
            return;
        if (NamesOpenFile(path_, fd_))
            ::unlink(path_.constData());
        ::close(fd_);
        fd_ = -1;
    }

private:
    QByteArray path_;
    int fd_ = -1;
    bool busy_ = false;
};

// A user's own record is named after the record, a dash and six digits: the
// count of users' records of the file made before it and one, so that each
// new one takes the first number free after those a user knows, and a user
// finds those made since by looking at the next names, one name after
// another, never reading the folder again. 0 for a name of any other letters
// (an earlier edition's, made at random, which the folder's reading finds).
constexpr qsizetype kOwnDigits = 6;
int PlaceOfOwn(QByteArrayView name, qsizetype mainSize)
{
    if (name.size() != mainSize + 1 + kOwnDigits)
        return 0;
    int place = 0;
    for (const char c : name.sliced(mainSize + 1)) {
        if (c < '0' || c > '9')
            return 0;
        place = place * 10 + (c - '0');
    }
    return place;
}
QByteArray OwnRecordAt(const QByteArray& main, int place)
{
    return main + '-' + QByteArray::number(place).rightJustified(kOwnDigits, '0');
}

// Whether a file at a record's name, as its open descriptor tells, is a
// record the program made: a plain file of one name. Anything else there (a
// further name of another file, which every fact added would grow) is a
// damaged record: never read nor written, so the copies it would tell of are
// of unknown standing, and the facts go to a record of the user's own.
bool IsOwnRecord(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_nlink == 1;
}

}  // namespace

QByteArrayView RecordKeyOf(QByteArrayView entry)
{
    constexpr qsizetype kKey = 16, kOwn = 7;
    const qsizetype start = kRecordStart.size();
    // Asked of every name of the folder, most of them the user's own files:
    // only a name of a record's length that begins with a dot is looked at.
    if ((entry.size() != start + kKey && entry.size() != start + kKey + kOwn) || entry.front() != '.' ||
        !entry.startsWith(kRecordStart) ||
        !(entry.size() == start + kKey || (entry.size() == start + kKey + kOwn && entry[start + kKey] == '-')))
        return QByteArrayView();
    return entry.sliced(start, kKey);
}

QByteArray DigestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32);
}

QByteArray DigestOfFileAt(const QByteArray& path, qint64 size)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    // Taken a piece at a time: the memory is the same whatever the size.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char piece[64 * 1024];
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, piece, size_t(std::min<qint64>(size - got, qint64(sizeof piece))), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        hash.addData(QByteArrayView(piece, n));
        got += n;
    }
    ::close(fd);
    return got == size ? hash.result().toHex().left(32) : QByteArray();
}

CopiesRecord::CopiesRecord(QString folder, QString key, const FolderNames& names)
    : folder_(std::move(folder)), key_(std::move(key))
{
    List(names);
    Read();
}

int CopiesRecord::LastOwnPlace() const
{
    int last = 0;
    for (size_t i = 1; i < files_.size(); ++i)
        last = std::max(last, PlaceOfOwn(files_[i], files_.front().size()));
    return last;
}

void CopiesRecord::FindOwnRecordsMadeSince()
{
    const QByteArray start = QFile::encodeName(folder_ + QLatin1Char('/'));
    for (int place = LastOwnPlace() + 1; place < kNoOwnPlace; ++place) {
        const QByteArray name = OwnRecordAt(files_.front(), place);
        struct stat st {};
        if (::lstat((start + name).constData(), &st) != 0)
            break;
        files_.push_back(name);
    }
}

void CopiesRecord::List(const FolderNames& names)
{
    const QByteArray main = kRecordStart + key_.toLatin1();
    files_.clear();
    files_.push_back(main);
    names.Any([&](QByteArrayView e) {
        // The records of users who could not add to the record: its name,
        // a dash and letters of their own.
        if (e.size() == main.size() + 7 && e.startsWith(main) && e[main.size()] == '-')
            files_.push_back(e.toByteArray());
        return false;
    });
}

bool CopiesRecord::ReadFile(const QByteArray& name, std::vector<Fact>& into, qint64& highest, qint64& vouchFrom,
                            std::vector<QByteArray>& texts, OpenLine& open) const
{
    const QByteArray path = QFile::encodeName(folder_ + QLatin1Char('/')) + name;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    struct stat st {};
    QByteArray bytes;
    const bool read = ::fstat(fd, &st) == 0 && IsOwnRecord(st) && st.st_size <= kLargestRecord &&
                      ReadWhole(fd, st.st_size, bytes);
    ::close(fd);
    if (!read)
        return false;
    // The facts' digests and names are views of the text, which is kept
    // while they are.
    texts.push_back(std::move(bytes));
    // Only whole lines: a line still being added has no end yet. A line that
    // is no fact is one cut by a full disk or a crash, and the fact it held
    // is lost: it may have been a whole save, so no fact before it vouches
    // for a copy, only those numbered after it (their writer read the
    // record with the cut line in it); one at the end vouches for none.
    const char* const data = texts.back().constData();
    const qsizetype size = texts.back().size();
    qsizetype at = 0;
    bool cut = false;
    while (at < size) {
        const char* const lineEnd = static_cast<const char*>(std::memchr(data + at, '\n', size_t(size - at)));
        if (!lineEnd) {
            cut = true;
            // A whole save's line, whole but for its end: the save's own,
            // left open until the file held its bytes.
            const QByteArrayView rest(data + at, size - at);
            const qsizetype space = rest.indexOf(' ');
            bool numbered = false;
            if (space > 0 && rest.size() == space + 7 + 32 && rest.sliced(space + 1, 6) == "whole ") {
                const qint64 number = NumberOf(rest.first(space), numbered);
                const QByteArrayView digest = rest.sliced(space + 7);
                if (numbered && std::all_of(digest.begin(), digest.end(), [](char c) {
                        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                    })) {
                    open = OpenLine{name, at, digest.toByteArray()};
                    // Its number is the save's, whose line is ended once
                    // the file holds its bytes: no later fact takes it.
                    highest = std::max(highest, number);
                }
            }
            break;
        }
        const qsizetype end = lineEnd - data;
        const QByteArrayView line(data + at, end - at);
        at = end + 1;
        if (line.isEmpty() || line.front() == '#')
            continue;
        QByteArrayView parts[4];
        int count = 0;
        qsizetype from = 0;
        while (count < 4 && from <= line.size()) {
            const char* space =
                count == 3 ? nullptr
                           : static_cast<const char*>(std::memchr(line.data() + from, ' ', size_t(line.size() - from)));
            const qsizetype upTo = space ? space - line.data() : line.size();
            parts[count++] = line.sliced(from, upTo - from);
            from = upTo + 1;
        }
        bool ok = false;
        Fact f{NumberOf(parts[0], ok), count > 1 ? KindOf(parts[1]) : char(0), QByteArray(), QByteArray()};
        if (!ok || f.kind == 0 || count < 3 || parts[2].size() != 32 || (f.kind == 'n' && count < 4)) {
            cut = true;
            continue;
        }
        if (cut)
            vouchFrom = std::max(vouchFrom, f.number);
        cut = false;
        if (f.kind == 's')
            continue;
        f.digest = View(parts[2]);
        if (f.kind == 'n')
            f.name = View(parts[3]);
        highest = std::max(highest, f.number);
        into.push_back(std::move(f));
    }
    if (cut)
        vouchFrom = std::numeric_limits<qint64>::max();
    return true;
}

void CopiesRecord::Read()
{
    std::vector<Fact> facts;
    std::vector<QByteArray> texts;
    highest_ = 0;
    vouchFrom_ = 0;
    complete_ = true;
    openLine_ = OpenLine();
    for (const QByteArray& file : files_)
        complete_ = ReadFile(file, facts, highest_, vouchFrom_, texts, openLine_) && complete_;
    // In the order learnt. Facts take their numbers under one lock
    // (NumberingLock), so no two share one; where two do (records an earlier
    // edition wrote, which numbered a user's own record from what it read
    // while a holder of the record numbered from the same figure, or facts
    // numbered where no lock could be had), a whole save comes last: the
    // copies another user told of at that moment were there before it. One
    // record is in that order as written.
    const auto earlier = [](const Fact& a, const Fact& b) {
        return std::make_pair(a.number, a.kind == 'w') < std::make_pair(b.number, b.kind == 'w');
    };
    if (!std::is_sorted(facts.begin(), facts.end(), earlier))
        std::stable_sort(facts.begin(), facts.end(), earlier);
    Learn(facts);
    // Only now that nothing learnt views the earlier texts may they go.
    texts_.swap(texts);
}

void CopiesRecord::Learn(const std::vector<Fact>& facts)
{
    standing_.clear();
    named_.clear();
    wholePlace_ = -1;
    wholeNumber_ = -1;
    lastPlace_ = qint64(facts.size()) - 1;
    wholeDigest_.clear();
    // Room for every fact at once: a record of many lines is learnt without
    // the tables growing step by step.
    standing_.reserve(qsizetype(facts.size()));
    named_.reserve(qsizetype(facts.size()));
    for (size_t i = 0; i < facts.size(); ++i) {
        const Fact& f = facts[i];
        switch (f.kind) {
        case 'c':
        case 'o':
            standing_.insert(f.digest, Told{qint64(i), f.number, f.kind});
            break;
        case 'w':
            wholePlace_ = qint64(i);
            wholeNumber_ = f.number;
            wholeDigest_ = f.digest;
            break;
        default:
            named_.insert(f.name, f.digest);
            break;
        }
    }
}

CopiesRecord::Standing CopiesRecord::StandingOf(const QByteArray& digest) const
{
    if (!complete_ || digest.isEmpty())
        return Standing::Unknown;
    // A copy that holds what the last whole save wrote holds that save, and
    // one kept since it does; either only while no fact lost after it may
    // have been a later whole save.
    const auto it = standing_.constFind(digest);
    if (wholePlace_ >= 0 && digest == wholeDigest_) {
        if (wholeNumber_ >= vouchFrom_)
            return Standing::Newer;
        // That save's fact is lost to a cut, but a copy of its bytes was
        // told since (a save written in place, stopped with its line still
        // open, kept it before it touched the file).
        return it != standing_.constEnd() && it->kind == 'c' && it->place > wholePlace_ && it->number >= vouchFrom_
                   ? Standing::Newer
                   : Standing::Unknown;
    }
    if (it == standing_.constEnd())
        return Standing::Unknown;
    if (it->kind == 'o' || wholePlace_ > it->place)
        return Standing::Older;
    return it->number >= vouchFrom_ ? Standing::Newer : Standing::Unknown;
}

bool CopiesRecord::IsLastWholeSave(const QByteArray& digest) const
{
    return complete_ && !digest.isEmpty() && wholePlace_ >= 0 && digest == wholeDigest_ && wholeNumber_ >= vouchFrom_;
}

QByteArray CopiesRecord::OpenWhole() const
{
    return openLine_.digest;
}

void CopiesRecord::SettleOpenWhole(const QByteArray& fileDigest, bool ownCopyFound)
{
    settle_ = true;
    fileNow_ = fileDigest;
    ownCopyFound_ = ownCopyFound;
}

bool CopiesRecord::Exists() const
{
    return !texts_.empty() || !complete_;
}

bool CopiesRecord::Knows(const QByteArray& digest) const
{
    return standing_.contains(digest);
}

qint64 CopiesRecord::PlaceOf(const QByteArray& digest) const
{
    const auto it = standing_.constFind(digest);
    return it == standing_.constEnd() ? -1 : it->place;
}

bool CopiesRecord::WasNamed(const QByteArray& digest, QByteArrayView hidden) const
{
    const auto it = named_.constFind(hidden.toByteArray());
    return it != named_.constEnd() && *it == digest;
}

void CopiesRecord::AddCopy(const QByteArray& digest)
{
    pending_.push_back(Fact{0, 'c', digest, QByteArray()});
}

void CopiesRecord::AddWhole(const QByteArray& digest)
{
    pending_.push_back(Fact{0, 'w', digest, QByteArray()});
}

void CopiesRecord::AddOlder(const QByteArray& digest)
{
    pending_.push_back(Fact{0, 'o', digest, QByteArray()});
}

void CopiesRecord::AddNamed(const QByteArray& digest, QByteArrayView hidden)
{
    pending_.push_back(Fact{0, 'n', digest, hidden.toByteArray()});
}

// Whether the record holds the fact already (another user added it since).
bool CopiesRecord::Holds(const Fact& f) const
{
    switch (f.kind) {
    case 'c':
    case 'o':
        return Knows(f.digest) && (f.kind == 'c' || standing_.value(f.digest).kind == 'o');
    case 'w':
        // The same save told again with nothing since (a save of unchanged
        // contents) adds nothing.
        return wholePlace_ >= 0 && wholePlace_ == lastPlace_ && wholeNumber_ >= vouchFrom_ && wholeDigest_ == f.digest;
    default:
        return WasNamed(f.digest, f.name);
    }
}

// The record to add to, open and locked: the file's record, made where
// there is none (whole, under a name of its own, then put in place), or,
// where this user may not add to it, a record of the user's own beside it.
// -1 when there is none.
int CopiesRecord::OpenForAdding()
{
    const QByteArray start = QFile::encodeName(folder_ + QLatin1Char('/'));
    auto locked = [](int fd) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const int got = TryLock(fd);
            // A disk that keeps no locks adds without one.
            if (got != EAGAIN)
                return true;
            if (waited.elapsed() >= kLockWaitMs)
                return false;
            ::usleep(useconds_t(1000 + QRandomGenerator::system()->bounded(4000)));
        }
    };
    auto made = [&](const QByteArray& name) {
        QString madePath;
        const int fd = CreateOwnFile(folder_, madePath);
        if (fd < 0)
            return -1;
        const QByteArray madeName = QFile::encodeName(madePath);
        // Open to the folder's group: every user who saves the file adds to it.
        struct stat folder {};
        if (::stat(QFile::encodeName(folder_).constData(), &folder) == 0)
            (void)!::fchown(fd, uid_t(-1), folder.st_gid);
        const bool whole = WriteAll(fd, kHeading).isEmpty() && ::fchmod(fd, 0664) == 0;
        // Moved into place, where the disk can, rather than given a second
        // name: a record of two names, even for a moment, is a damaged one
        // to whoever looks then. Never over a record another user put there.
        const QByteArray placed = start + name;
        const bool moved =
            whole && ::renameat2(AT_FDCWD, madeName.constData(), AT_FDCWD, placed.constData(), RENAME_NOREPLACE) == 0;
        int linked = moved ? 0 : errno;
        if (whole && !moved && linked != EEXIST)
            linked = ::link(madeName.constData(), placed.constData()) == 0 ? 0 : errno;
        if (!moved)
            ::unlink(madeName.constData());
        if (whole && linked == 0)
            return fd;
        ::close(fd);
        return linked == EEXIST ? -2 : -1;
    };
    const QByteArray main = files_.front();
    for (int attempt = 0; attempt < 10; ++attempt) {
        int fd = ::open((start + main).constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = made(main);
            if (fd == -2)
                continue;
        }
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && IsOwnRecord(st) && locked(fd)) {
                if (NamesOpenFile(start + main, fd)) {
                    heldFile_ = main;
                    return fd;
                }
                // Put in place by another user while this one waited.
                ::close(fd);
                continue;
            }
            ::close(fd);
        }
        break;
    }
    // A record of this user's own: one made earlier, or a new one.
    for (size_t i = 1; i < files_.size(); ++i) {
        const int fd =
            ::open((start + files_[i]).constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && IsOwnRecord(st) && st.st_uid == ::geteuid() && locked(fd)) {
            heldFile_ = files_[i];
            return fd;
        }
        if (fd >= 0)
            ::close(fd);
    }
    // The first place free after the records this user knows; one taken
    // meanwhile is another user's, read with the others.
    for (int place = LastOwnPlace() + 1, attempt = 0; place < kNoOwnPlace && attempt < 100; ++place, ++attempt) {
        const QByteArray own = OwnRecordAt(main, place);
        const int fd = made(own);
        files_.push_back(own);
        if (fd >= 0) {
            heldFile_ = own;
            return fd;
        }
        if (fd == -1) {
            files_.pop_back();
            break;
        }
    }
    return -1;
}

bool CopiesRecord::Write()
{
    return Add(false).isEmpty();
}

QString CopiesRecord::BeginWhole()
{
    return Add(true);
}

QString CopiesRecord::Add(bool leaveWholeOpen)
{
    const bool settle = settle_ && !leaveWholeOpen;
    settle_ = false;
    if (pending_.empty() && !settle)
        return QString();
    std::vector<Fact> facts;
    facts.swap(pending_);
    if (const int fault = leaveWholeOpen ? Fault(safe_file_seams::Step::RecordLine) : 0)
        return ErrorText(fault);
    const int fd = OpenForAdding();
    if (fd < 0)
        return ErrorText(errno != 0 ? errno : EIO);
    // What others added meanwhile counts: the facts are numbered after
    // theirs (a save's line still open among them), and none is added twice.
    // No one else numbers facts of this file until they are written. Every
    // record of the file is read as it is now, those users made since this
    // one read the folder among them: a user who waited for a lock made a
    // record of their own meanwhile, perhaps, and numbered facts in it. It
    // has the next name free, so the names after those known are looked at,
    // not the whole folder.
    NumberingLock numbering(folder_, key_);
    if (numbering.Busy()) {
        ::close(fd);
        return NumberingBusyText();
    }
    FindOwnRecordsMadeSince();
    Read();
    if (highest_ > kLargestNumber - qint64(facts.size())) {
        ::close(fd);
        return ErrorText(EOVERFLOW);
    }
    // A fact starts a line of its own, even after a line that a write
    // stopped by a full disk or a crash left without its end: that line is
    // ended with a mark no fact holds (a save's line left open by a program
    // ended before the file held its bytes is a lost fact, and must never
    // read as a whole save).
    QByteArray lines;
    struct stat st {};
    char last = '\n';
    auto lastByte = [&] {
        last = '\n';
        if (::fstat(fd, &st) != 0 || (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1))
            last = 0;
    };
    lastByte();
    // How a save whose line this record ends with, still open, ended (see
    // SettleOpenWhole).
    QByteArray wasWhole;
    if (settle && last != '\n' && openLine_.at >= 0 && openLine_.file == heldFile_ &&
        !fileNow_.isEmpty()) {
        if (openLine_.digest == fileNow_) {
            wasWhole = openLine_.digest;
        } else if (ownCopyFound_ && ::ftruncate(fd, off_t(openLine_.at)) == 0) {
            Read();
            lastByte();
        }
    }
    if (last != '\n')
        lines += "!\n";
    const qsizetype separator = lines.size();
    const qint64 before = highest_;
    qsizetype wholeAt = -1;
    qint64 wholeNumber = -1;
    for (const Fact& f : facts)
        if (!Holds(f) || (f.kind == 'w' && highest_ > before)) {
            wholeAt = f.kind == 'w' ? lines.size() : -1;
            lines += LineOf(++highest_, f.kind, f.digest, f.name);
            if (f.kind == 'w')
                wholeNumber = highest_;
        }
    if (!wasWhole.isEmpty())
        lines += LineOf(++highest_, 'w', wasWhole, QByteArray());
    if (lines.size() == separator)
        lines.clear();
    const bool open = leaveWholeOpen && wholeAt >= 0;
    if (open)
        lines.chop(1);
    QString problem = lines.isEmpty() ? QString() : WriteAll(fd, lines);
    // Written, the facts hold their numbers for whoever reads next.
    numbering.Release();
    if (problem.isEmpty() && !lines.isEmpty())
        if (const int error = SystemSync(fd))
            problem = ErrorText(error);
    if (!problem.isEmpty()) {
        // Nothing of it stays, where the record lets it go: a line cut short
        // would read as a lost fact.
        if (::ftruncate(fd, st.st_size) != 0)
            (void)WriteAll(fd, "!\n");
        ::close(fd);
        Read();
        return problem;
    }
    if (open) {
        openFd_ = fd;
        openLineAt_ = st.st_size + wholeAt;
        openNumber_ = wholeNumber;
        openEnded_ = false;
    } else {
        ::close(fd);
    }
    Read();
    return QString();
}

QString CopiesRecord::WholeBecomesCopy(const QByteArray& digest)
{
    if (openFd_ < 0 || openEnded_ || digest.isEmpty())
        return QString();
    // Under the numbering lock: no one numbers a fact while the save's
    // number is, for that moment, in no line.
    NumberingLock numbering(folder_, key_);
    QString problem = ::ftruncate(openFd_, off_t(openLineAt_)) == 0
                          ? WriteAll(openFd_, LineOf(openNumber_, 'c', digest, QByteArray()))
                          : ErrorText(errno);
    numbering.Release();
    if (problem.isEmpty())
        if (const int error = SystemSync(openFd_))
            problem = ErrorText(error);
    // Nothing of it stays where it could not be written whole; where it
    // cannot go, it is ended as a lost fact. Either way the line is ended.
    if (!problem.isEmpty() && ::ftruncate(openFd_, off_t(openLineAt_)) != 0)
        (void)WriteAll(openFd_, "!\n");
    openEnded_ = true;
    Read();
    return problem;
}

QString CopiesRecord::EndWhole()
{
    if (openFd_ < 0)
        return QString();
    if (openEnded_) {
        ::close(openFd_);
        openFd_ = -1;
        Read();
        return QString();
    }
    QString problem;
    if (const int fault = Fault(safe_file_seams::Step::RecordLineEnd))
        problem = ErrorText(fault);
    else
        problem = WriteAll(openFd_, "\n");
    if (problem.isEmpty())
        if (const int error = SystemSync(openFd_))
            problem = ErrorText(error);
    ::close(openFd_);
    openFd_ = -1;
    Read();
    return problem;
}

void CopiesRecord::TakeBackWhole()
{
    if (openFd_ < 0)
        return;
    // The line goes; where it cannot, it is ended as a lost fact.
    if (::ftruncate(openFd_, off_t(openLineAt_)) != 0)
        (void)WriteAll(openFd_, "!\n");
    (void)SystemSync(openFd_);
    ::close(openFd_);
    openFd_ = -1;
    Read();
}

CopiesRecord::~CopiesRecord()
{
    TakeBackWhole();
}

}  // namespace safe_file_parts
#endif
