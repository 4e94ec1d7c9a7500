#pragma once
// The pieces the one writer (SafeFile.cpp) shares with the rules of the
// copies that stopped saves keep (SafeFileKeptCopies.cpp) and their record
// (SafeFileCopiesRecord.cpp): reading a folder's names, the sums that name
// the program's own files beside a case file, the locks, and making a file
// of the program's own. For those files only.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstring>
#include <memory>

#include "platform/SafeFileSeams.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace safe_file_parts {

// How long a save waits for the lock another copy holds.
inline constexpr int kLockWaitMs = 1500;

#ifdef Q_OS_UNIX
// The names of a folder's entries, read once, in the order the folder gives
// them: nothing here needs them sorted, and in a folder of thousands of
// files a sort, or any work on every name, would be paid at each open.
class FolderNames {
public:
    explicit FolderNames(const QString& folder)
    {
        DIR* dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return;
        while (const struct dirent* entry = ::readdir(dir)) {
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            // Each name with the zero that ends it.
            names_.append(name, qsizetype(std::strlen(name)) + 1);
        }
        ::closedir(dir);
    }

    // Gives `f` each name in turn, as the system spells it, until `f`
    // answers true; whether it did.
    template <typename F>
    bool Any(F&& f) const
    {
        const char* p = names_.constData();
        const char* const end = p + names_.size();
        while (p < end) {
            const qsizetype length = qsizetype(std::strlen(p));
            if (f(QByteArrayView(p, length)))
                return true;
            p += length + 1;
        }
        return false;
    }

    bool Has(QByteArrayView name) const
    {
        return Any([&](QByteArrayView n) { return n == name; });
    }

private:
    QByteArray names_;
};

// Why the record of a file's kept copies took nothing: another user held
// the lock its facts are numbered under all the while this one waited (a
// program stopped while it numbered). A save answers Busy with it.
QString NumberingBusyText();

// 0, or the error a test makes a step of a save fail with (SafeFileSeams.h).
int Fault(safe_file_seams::Step step);
// A system error in the messages' words.
QString ErrorText(int error);

// Random letters and digits from the system's source.
QByteArray RandomLetters(int count);

// Reads the whole of an open file from its start; false on an error.
bool ReadWhole(int fd, qint64 size, QByteArray& out);

// The folder part of a path; the file a path's links lead to (false when
// the chain is longer than the writer follows).
QString FolderOf(const QString& path);
bool FollowLinks(const QString& path, QString& out);

// A short sum of a text; of a file's name without regard to case (NameKey);
// the start of the hidden names of a file's safety copies, from the sum of
// its name as the folder spells it (CopyPrefix).
QString KeyOf(const QString& text);
QString NameKey(const QString& name);
QString CopyPrefix(const QString& key);

// The name of the existing file `name` in `folder` as the folder spells it.
QString StoredName(const QString& folder, const QString& name, const FolderNames& names);

// Locks: 0 when held, EAGAIN while another holds it; whether another open
// file holds one; whether `path` names the very file open as `fd`.
int TryLock(int fd);
bool LockedByAnother(int fd);
bool NamesOpenFile(const QByteArray& path, int fd);

// A new temporary file of the program's own in `folder`, locked; its
// descriptor, or -1 with errno.
int CreateOwnFile(const QString& folder, QString& made);

// A lock file of the program's own, `lockPath` in `folder`, open to every
// user who may write in the folder and removed by whoever held it last, where
// it may: open (not yet locked), made whole where there is none;
// kNoLockFile where what has its name is no lock file anyone can use (a
// folder, a link, another user's file no one may open or remove), so the work
// goes on without the lock; -1 with `problem` where none can be made.
inline constexpr int kNoLockFile = -3;
int OpenLockFile(const QString& folder, const QByteArray& lockPath, QString& problem);

// Every byte out, or why not; the system's sync (or a test's wrapper);
// the folder's names on the disk.
QString WriteAll(int fd, QByteArrayView bytes);
int SystemSync(int fd);
// The first `size` bytes of the open file `from` copied over the open file
// `to`, which ends there, a piece at a time, holes kept as holes; empty, or
// why not.
QString CopyBytes(int from, int to, qint64 size);
void SyncFolder(const QString& folder);

// How every name "Smith (Kept From A Stopped Save N).ZPK" of `file` begins.
QString KeptNameStart(const QFileInfo& file);

// Whether the folder's name `entry` is one the rules of kept copies look at
// when a save of the file whose kept names begin `keptStart` is done: a
// safety copy, a kept name, or a mark an earlier edition left.
bool KeptCopiesConcern(QByteArrayView entry, QByteArrayView keptStart);

class CopiesRecord;

// What the record of a file's kept copies learns of one whole save of it
// (see SafeFileKeptCopies.cpp). Its line is written before the file is
// replaced and left without its end, which a reader takes for a lost fact
// (a cut: no copy vouched for), until the file holds the new bytes: so a
// program ended between the two, or a record that takes nothing, never
// leaves an older copy vouched for as the last whole save.
class WholeSaveNote {
public:
    WholeSaveNote();
    WholeSaveNote(const WholeSaveNote&) = delete;
    WholeSaveNote& operator=(const WholeSaveNote&) = delete;
    // Taken back unless Done.
    ~WholeSaveNote();

    // Before the file `name` (as typed or as the folder spells it) is
    // replaced by `bytes`: where there is a record or a copy lies beside the
    // file, the record learns of the copies it did not know, and the save's
    // line is begun. `names` is the folder as the save read it while holding
    // the file's lock; `largest` the largest file of its kind (WriteFileAt).
    // Empty, or why the record could not be written: the save must then
    // replace nothing.
    QString Begin(const QString& folder, const QString& name, const FolderNames& names, QByteArrayView bytes,
                  qint64 largest);
    // The file holds the bytes: the line is ended. Empty, or why it could not
    // be (the record then reads as cut there: no copy is vouched for).
    QString Done();
    // The write failed, and the earlier bytes, which the safety copy at
    // `copyPath` holds whole (`size` bytes), go back over the file next: the
    // record says first that the copy holds them (the save's line becomes
    // the copy's fact), so that should the put-back be stopped too, the next
    // open offers that copy. Done keeps that fact (the put-back failed, the
    // copy stays); TakeBack takes it too (the file is as it was).
    void PuttingBack(const QByteArray& copyPath, qint64 size);
    // The file was not replaced: the line goes.
    void TakeBack();

private:
    std::unique_ptr<CopiesRecord> record_;
    qint64 largest_ = 0;
};
#endif

}  // namespace safe_file_parts
