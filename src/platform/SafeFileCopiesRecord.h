#pragma once
// The program's record of the copies that stopped saves kept beside one file,
// and of the file's whole saves: a plain file beside the case files
// (".paxwold-record-" and the sum of the file's name), so that every way of
// copying, backing up and restoring a folder carries it with the copies. A
// copy is known by a digest of its bytes, a whole save by the digest of what
// it wrote: never by a file's links, node, owner or times, which copies and
// restores do not keep.
//
// Each line is one fact, numbered in the order the program learnt it:
//   <n> copy <digest>                 a copy of these bytes was kept since the
//                                     whole saves before it
//   <n> whole <digest>                the file was saved whole with these bytes
//                                     (every whole save, once there is a record)
//   <n> older <digest>                a copy of these bytes is older than the
//                                     file's last whole save (as an earlier
//                                     edition's mark said)
//   <n> named <digest> <hidden name>  the copy under that hidden name was
//                                     given a name the user sees
// The numbers are digits only, at most fifteen: anything else is no fact.
// Lines are only ever added, each whole in one write under the record's lock,
// starting a line of their own; a reader takes no line without its end, so it
// sees a record as it was before or after an update, never half of one, and a
// line a stopped write left without its end is passed over: the fact it held
// is lost, perhaps a whole save, so no fact before it vouches for a copy. The
// next writer ends such a line with a mark no fact holds, so that it never
// becomes a fact after all. A whole save's line is written so before the file
// is replaced, and ended only once the file holds what the save wrote. A copy is never
// known by its name: what it holds is read each time it is looked at. Where this user may not add
// to the record (a colleague's record that the folder's permissions or a
// restore left closed to the group), or whose lock another user holds longer
// than a user waits (a save holds it across its write), the lines go to a
// record of the user's own beside it (".paxwold-record-<sum>-<place>", the
// first place free, so that the users' records made since a user read the
// folder are found by the names after those known).
// Every user numbers the lines they add, to any record of the file, under
// one lock (".paxwold-numbering-<sum>"), after every line of all of them as
// the folder holds them then (a user's record made while this one waited
// among them), a save's line still open included: no two facts share a
// number. A user who cannot have that lock as long as a save's lock is
// waited for adds nothing (a holder that does not let go is stopped, and may
// yet write the numbers it took). A record
// no one can read makes every copy's standing unknown rather than guessed.
#include "platform/SafeFileParts.h"

#include <QHash>

#include <cstdint>
#include <vector>

namespace safe_file_parts {

#ifdef Q_OS_UNIX
// How the name of every record begins: the sum of the file's name follows,
// then, for a record a user made beside another's, a dash and six letters.
inline const QByteArray kRecordStart = QByteArrayLiteral(".paxwold-record-");
// The sum of the file's name in the name of a record `entry`; empty when
// `entry` is no record's name.
QByteArrayView RecordKeyOf(QByteArrayView entry);

// The digest by which the record knows a copy's or a whole save's bytes.
QByteArray DigestOf(QByteArrayView bytes);
// The digest of the first `size` bytes of the file at `path`; empty when
// they cannot be read.
QByteArray DigestOfFileAt(const QByteArray& path, qint64 size);

class CopiesRecord {
public:
    // What the record says of a copy holding bytes of one digest.
    enum class Standing : uint8_t {
        Unknown,  // nothing, a record that could not be read, or a fact lost after it: possibly older
        Newer,    // kept since the file's last whole save, or holding what it wrote, no fact lost since
        Older,    // the file was saved whole with other bytes since
    };

    // Reads every record of the file whose name sums to `key` among the
    // folder's `names`.
    CopiesRecord(QString folder, QString key, const FolderNames& names);

    Standing StandingOf(const QByteArray& digest) const;
    // Whether these are the bytes the file's last whole save wrote, as a
    // fact no lost fact may have followed tells.
    bool IsLastWholeSave(const QByteArray& digest) const;
    // Whether there is a record of the file at all.
    bool Exists() const;
    // Whether the record holds a fact of the copy's standing at all.
    bool Knows(const QByteArray& digest) const;
    // Where in the record the copy's standing was last told: a later copy
    // has a higher place; -1 when it was never told.
    qint64 PlaceOf(const QByteArray& digest) const;
    // Whether the hidden copy `hidden`, holding these bytes, was named.
    bool WasNamed(const QByteArray& digest, QByteArrayView hidden) const;

    // The digest a whole save's line holds that ends the record still open
    // (a save under way, or one ended before its line was); empty if none.
    QByteArray OpenWhole() const;
    // For the next Write, by an open that found how that save ended, where
    // it may add to the record that holds the line: the file holds
    // `fileDigest` now, and `ownCopyFound` tells whether a hidden copy the
    // record does not know lies beside it (the copy a save written in place
    // keeps until its write is done). A file holding the save's bytes was
    // saved whole: the save is told after the copies found. Otherwise, beside
    // such a copy, the save was stopped before its write was done: its line
    // goes, and the facts before it vouch as they did.
    void SettleOpenWhole(const QByteArray& fileDigest, bool ownCopyFound);

    // Facts to add with the next Write.
    void AddCopy(const QByteArray& digest);
    void AddWhole(const QByteArray& digest);
    void AddOlder(const QByteArray& digest);
    void AddNamed(const QByteArray& digest, QByteArrayView hidden);

    // Adds the facts noted since the last Write, each that the record does
    // not hold by then, under the record's lock; what the record says is then
    // read again. False when they could not be written (the record says what
    // it said before).
    bool Write();

    // As Write, for the facts a whole save tells, the save's own last: its
    // line is left without its end (a reader takes it for a lost fact, so
    // no copy is vouched for) and the record kept locked until EndWhole (the
    // file holds the save's bytes) or TakeBackWhole (it does not). Empty, or
    // why the record took nothing.
    QString BeginWhole();
    // Empty, or why the line could not be ended.
    QString EndWhole();
    void TakeBackWhole();
    // The save's write failed and the earlier bytes, which a copy holds
    // whole (`digest`), go back over the file next: the save's line becomes
    // that copy's fact, ended, under the save's number, so that should the
    // put-back be stopped too, the record vouches for the copy. EndWhole then
    // keeps it (the put-back failed: the copy stays), TakeBackWhole takes it
    // (the file is as it was). Empty, or why the record could not take it
    // (the line is then gone).
    QString WholeBecomesCopy(const QByteArray& digest);
    ~CopiesRecord();

private:
    QString Add(bool leaveWholeOpen);
    // The record and its users' records among the folder's names.
    void List(const FolderNames& names);
    // The highest place among the users' records known (0: none).
    int LastOwnPlace() const;
    // Adds the users' records made since the folder was read: those at the
    // places after the last known, up to the first place free.
    void FindOwnRecordsMadeSince();
    static constexpr int kNoOwnPlace = 1'000'000;
    struct Fact {
        qint64 number;
        char kind;  // 'c' copy, 'w' whole, 'o' older, 'n' named
        QByteArray digest, name;
    };
    void Read();
    // A whole save's line left open at the end of one record file.
    struct OpenLine {
        QByteArray file;
        qint64 at = -1;  // where the line begins; -1: none
        QByteArray digest;
    };
    bool ReadFile(const QByteArray& path, std::vector<Fact>& into, qint64& highest, qint64& vouchFrom,
                  std::vector<QByteArray>& texts, OpenLine& open) const;
    void Learn(const std::vector<Fact>& facts);
    bool Holds(const Fact& f) const;
    int OpenForAdding();

    QString folder_, key_;
    std::vector<QByteArray> files_;  // the record and the records of users who could not add to it
    // What the records held when last read: the facts' digests and names
    // below are views of these texts rather than copies, so that a record
    // of many lines is read without making a text of each digest and name.
    std::vector<QByteArray> texts_;
    bool complete_ = true;
    qint64 highest_ = 0;
    // The lowest number of a fact that may vouch for a copy: facts before a
    // line cut inside it (a lost fact, perhaps a whole save) vouch for none.
    qint64 vouchFrom_ = 0;
    // What the facts tell, the last of each kind winning.
    struct Told {
        qint64 place, number;
        char kind;
    };
    QHash<QByteArray, Told> standing_;
    QHash<QByteArray, QByteArray> named_;  // hidden name -> digest
    qint64 wholePlace_ = -1, wholeNumber_ = -1, lastPlace_ = -1;
    QByteArray wholeDigest_;
    std::vector<Fact> pending_;
    // While a whole save's line is open: the record, locked, and where the
    // line begins.
    int openFd_ = -1;
    qint64 openLineAt_ = -1, openNumber_ = -1;
    bool openEnded_ = false;  // WholeBecomesCopy ended it as a copy's fact
    OpenLine openLine_;
    QByteArray heldFile_;  // the record file OpenForAdding opened
    bool settle_ = false, ownCopyFound_ = false;
    QByteArray fileNow_;
};
#endif

}  // namespace safe_file_parts
