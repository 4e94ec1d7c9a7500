#pragma once
// The one reader and the one writer of the files the program keeps: case
// files, declaration files and PDF files all go through them.
//
// The writer replaces a file whole or not at all, keeps what the file was
// (owner, group, permissions) and will not silently replace a file that
// changed on disk since this program read or wrote it (another copy of the
// program, or a colleague in a shared folder, saved it meanwhile). The check
// and the replacement are one step for every copy of the program, on this
// machine or another one sharing the folder: a save holds a lock on the file
// from the check to the end.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

enum class DiskFileRead : uint8_t {
    Ok,
    TooLarge,      // more than the bytes asked for
    NoSuchFile,    // nothing has that name (or a folder on its way is missing)
    DanglingLink,  // a link that leads to nothing
    LinkLoop,      // a link that leads back to itself, or round a loop of links
    NotAllowed,    // the user may not read it, or may not look in its folder
    Folder,        // a folder, not a file
    NamedPipe,     // a named pipe, not a file
    Socket,        // a socket, not a file
    Device,        // a device, not a file
    Failed,        // opened but not read, or refused for another reason (`systemError`)
};

// Reads the whole of a small file on disk into `bytes`. Only a regular file
// (or a link to one) is read: a named pipe, a socket, a device or a folder
// cannot be opened, and opening never waits for one (a pipe without a writer
// would otherwise hold the program for ever). A file larger than maxBytes is
// refused before it is read; one that grows past it while being read, too.
// Anything else that keeps the file from being read is told by its cause;
// `systemError`, when given, receives the system's error number for Failed.
// The file read is remembered as the one the program knows (see WriteFileAt).
DiskFileRead ReadRegularFileAt(const QString& path, qsizetype maxBytes, QByteArray& bytes, int* systemError = nullptr);

// Why ReadRegularFileAt could not read the file at `path` (any answer but Ok
// and TooLarge), in the program's words, as the clause that ends the
// sentence "The File ... Could Not Be Opened: ": "There Is No File Of That
// Name", "You Are Not Allowed To Read It", "It Is A Folder, Not A File", a
// link by where it leads, and so on.
QString UnreadableFileProblem(const QString& path, DiskFileRead why, int systemError = 0);

enum class FileWriteStatus : uint8_t {
    Written,
    ChangedOnDisk,  // not written: the file is no longer the one read or written last
    Busy,           // not written: another copy of the program is saving the file (`problem` says so)
    Failed,         // not written: `problem` says why
};

struct FileWriteResult {
    FileWriteStatus status = FileWriteStatus::Failed;
    QString problem;  // why not, in the messages' style; empty unless Busy or Failed
    // ChangedOnDisk: the file there is one the program was never shown (the
    // name was free when the user chose it, and another copy or user saved a
    // file under it since).
    bool unseen = false;
    // Written, but something the user should hear of at the save (the
    // record of the file's kept copies could not be finished); empty if not.
    QString notice;
    // Failed after the file was written over in place, and the earlier bytes
    // could not be put back: the file may be damaged, and `problem` says
    // where the whole earlier file is kept (a hidden copy, which the next
    // open of the file names and offers, or, for a file no open reads, how
    // to copy it back). Never "unchanged".
    bool earlierNotPutBack = false;
    bool ok() const { return status == FileWriteStatus::Written; }
};

// The largest case or declaration file: each reader refuses a larger one
// unread (MaxCaseFileBytes, MaxFinDecFileBytes), and a save writes nothing
// its reader refuses, so no file the program wrote, and no copy of one a
// stopped save kept, is larger. A printout (a PDF) has no such bound, but the
// program opens none, so none of its copies is ever offered, and none read.
inline constexpr qint64 kLargestKeptFile = 4 * 1024 * 1024;

// What the writer does with a file that changed on disk since this program
// last read or wrote it, or that it was never shown.
enum class IfChangedOnDisk : uint8_t {
    Refuse,   // leave it and answer ChangedOnDisk, so the user can choose
    Replace,  // replace whatever file has the name now (no window saves so:
              // a user agrees to replace a file as it was shown, AgreeToReplace)
};

// A file as it was when the user was asked about it (or that the name was
// free then). Only the writer compares it.
struct ShownFile {
    QString name;   // the name asked about, as given
    QString key;    // the file's one real name; empty when there was no file
    quint64 device = 0, node = 0;
    qint64 size = 0, seconds = 0, nanoseconds = 0;
    size_t sum = 0;
};

// What is at `path` now, taken just before the user is asked whether to
// replace it.
ShownFile FileAsShown(const QString& path);

// The user agreed to replace the file as it was shown: a later save replaces
// it while it is still that file. A file that is another by then (or one
// under a name that was free) is a change on disk.
void AgreeToReplace(const ShownFile& shown);

// Puts `bytes` in the file at `path`, replacing an earlier file whole or not
// at all. A save writes only where its file lives: in the folder the file
// was read from (through the links at its name and on the way, followed once
// then) or first saved in (or, where NameChosen says the user chose the name
// since, the folder the path leads to now), held open from then on, so that
// a link on the way re-pointed since leads it nowhere else; that folder
// moved or removed since is named (Failed). No link at a name the program
// never read a file through is followed: it is named (Failed), nothing made
// where it leads. A link put at the name since the read or the save's first
// look, before the save or while it runs, is named (Failed) and nothing is
// written, neither where it leads nor in place of it. Every file of the save
// is made so that anything already at its name refuses it.
//
// A save first takes the file's lock, which the system holds for it and lets
// go when the save ends, however it ends (a killed program holds none): on
// the file itself where it exists, so every name of it shares one lock, or
// on a lock file beside a new name. A save that cannot have the lock within
// a second and a half answers Busy and writes nothing; the problem says
// which machine the saving copy runs on and since when, as that copy
// recorded it (only a record that the live copy holds), and to try again in
// a moment. Once the lock is held, the file is checked for a change on disk,
// and replaced. With Refuse, an existing file is replaced only when this
// program read or wrote it, or the user agreed to replace it as it was shown
// (AgreeToReplace), and it is still that file: a file under a name that was
// free when the user chose it, whenever another copy or user saved it, is a
// change on disk (`unseen`), and the last step takes a new name only while
// no file has it.
//
// The bytes go to a temporary file beside the target (".paxwold-save-" and a
// name with a check of its own), which takes the file's place only once every
// byte is on the disk. A file that replaces an earlier one keeps its owner,
// group and permissions. Where the system lets no new file be given the
// earlier one's owner or group (a group member saving a colleague's file, a
// user saving a file of a group they are not in), and where the file has more
// than one name (hard links), the file is written in place instead, after a
// copy of the earlier file (".paxwold-copy-", a sum of the file's name and
// letters of its own) is on the disk beside it: should the write fail, the
// earlier bytes are put back and the copy removed; should they not go back
// either, the copy stays and the answer says where (earlierNotPutBack);
// should the program be killed meanwhile, the copy stays, and
// UnfinishedSaveNotice names it (and offers it as the last whole save,
// also when the program was killed while the earlier bytes went back); of a
// file no open reads (a printout, a file larger than `largestOfKind`) the
// answer says how to copy it back instead. The copy goes only once the name
// is known to lead still to the file written: a file written so whose name
// went meanwhile (its owner moved it to another name, removed it, or put
// another in its place) gets its earlier bytes back where it still has a
// name, and is saved again under the name as it is now: a free name anew, a
// file put there as a change on disk. One that lost every name (removed, or
// moved to another disk, which copies it first, perhaps with the new bytes)
// leaves the copy kept, as a stopped save's, and the answer says where
// (`notice` when written, else after the problem). A save whose lock no
// longer guards the file (moved, removed or replaced meanwhile) is saved
// again the same way, never answered Busy. Written means a file of that name
// holds the bytes. Once the file is written whole, the record of the copies
// that stopped saves kept of it beside it learns of the save (see
// UnfinishedSaveNotice); while another user numbers that record's facts past
// the wait for a lock (a program stopped there), the save answers Busy. A
// read-only file (one no one may write) is not replaced, whoever runs the
// program. A folder in which the user may make no file is named.
//
// Temporary files of ours that killed saves left in the folder (the writer's
// own names and checks, the user's own, held by no save) are removed,
// whatever their age: a save keeps each file it makes locked until it is
// done with it, and the system lets the lock go when the save ends, however
// it ends. A file a save makes is locked before another save can take it for
// a killed save's. No file of another name is removed, nor another user's (a
// colleague's stays until that colleague saves in the folder again, and holds
// no save back); on a disk that keeps no locks none is.
//
// `largestOfKind` is the largest file of the kind written (kLargestKeptFile
// for a case or declaration file, 0 for a printout): a file beside it named
// like its kept copy but larger is no copy of it and is never read.
FileWriteResult WriteFileAt(const QString& path, QByteArrayView bytes,
                            IfChangedOnDisk ifChanged = IfChangedOnDisk::Refuse,
                            qint64 largestOfKind = kLargestKeptFile);

// The user chose `path` in a save dialog: a save of it writes into the folder
// the path leads to now (held from then on), not the folder a case read or
// saved under that name earlier was held in.
void NameChosen(const QString& path);

// The longest name of a file the writer can save, in bytes of its encoded
// name.
inline constexpr int MaxFileNameBytes = 255;

// When saves of the file at `path` were stopped (the program killed, the
// machine down) while they wrote the file in place, the sentence that tells
// the user where each copy of the file as it was before is kept; empty
// otherwise. Each such copy is given one name beside the file that the user
// sees ("Smith (Kept From A Stopped Save).ZPK", then " 2", " 3" ... however
// many), the newest copy first, where the folder allows it, and is no longer
// one of the program's hidden files; a copy is named once: a hidden name
// that another user's copy keeps beside its visible name (not this user's to
// remove) is not named again, nor once that visible name is removed, nor
// after the folder is restored from a backup. Copies are matched by the
// file's name as the folder spells it. Several are named by their count and
// folder. The copy of a save still under way is left alone. The folder is
// read once, and its names compared without regard to case only where the
// file's own name is not among them. The windows' open commands add the
// sentence to what they say; `kept`, when given, tells of the copies beside
// the file, named now or by an earlier open (by this user or another).
//
// Which copy holds the file's last whole save is told by the program's
// record beside the file (".paxwold-record-...", SafeFileCopiesRecord.h),
// which knows each copy by a digest of its bytes and each whole save by the
// digest of what it wrote, never by links, owners or times: a copy holds
// the last whole save when it holds what that save wrote, or when no whole
// save came after it was kept, and the record lost no fact since. The marks an earlier edition kept as further
// names of its copies are carried into the record and removed. A file the
// reader refuses was torn by a stopped save while such a copy is there;
// which of those opens whole, the caller's reader tells (RefusedOpenNotice).
struct KeptCopies {
    int count = 0;   // how many were named now or, when none was, how many an earlier open named
    QString newest;  // the newest of those
    // The copies made since the file's last whole save, or holding what it
    // wrote, newest first: the last whole save is the first of them that
    // opens whole.
    std::vector<QString> newer;
    // The copies the file was saved whole after (with other bytes), newest
    // first: the one named as older is the first of them that opens whole (a
    // copy of a file already torn is no remedy).
    std::vector<QString> older;
    // The copies the record can neither vouch for nor call older (it knows
    // nothing of them, or a fact it lost may have been a later whole save),
    // newest first: possibly older, each named that opens whole.
    std::vector<QString> unsure;
    // When the file is not what its last whole save wrote, while a copy kept
    // since that save, or holding what it wrote, is beside it: those copies
    // that hold other bytes than the file, oldest first (the first is the
    // file as that save left it; a later one may be a copy of a file torn
    // already). Empty otherwise. Told at every open, whether or not the
    // reader takes the file.
    std::vector<QString> notTheFile;
};
// `largestOfKind` as for WriteFileAt: a larger file is no copy, never read.
QString UnfinishedSaveNotice(const QString& path, KeptCopies* kept = nullptr,
                             qint64 largestOfKind = kLargestKeptFile);
