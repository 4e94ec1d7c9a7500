#pragma once
// Seams of the one writer (SafeFile.h), for tests only: they reach the steps
// of a save that no test can otherwise bring about for an ordinary user, such
// as a disk that fails to sync, a program killed between two steps, or a file
// that only the superuser could give back to its owner.
#include <cstdint>
#include <functional>

namespace safe_file_seams {

enum class Step : uint8_t {
    LockBusy,            // another copy holds the lock; this save waits (once a save)
    LockHeld,            // the lock is held; the check and the replacement are next
    SyncNewFile,         // the new file's bytes go to the disk before it takes the earlier one's place
    SyncCopy,            // the safety copy of a write in place goes to the disk
    BeforeWriteInPlace,  // the copy is on the disk; the write in place is next
    SyncInPlace,         // the bytes written in place go to the disk
    SyncPutBack,         // the earlier bytes, put back after a failed write in place, go to the disk
    RecordLine,          // the record of kept copies learns of the save, its line left open, before the file
                         // is replaced (an error: the record takes nothing, as on a full disk)
    RecordLineEnd,       // the file holds the new bytes; the record's line of the save is ended next
    MadeOwnFile,         // a file of the save (its temporary, the safety copy, the lock file of a new name,
                         // the record of who saves) was just made under a temporary name; its lock is next
    NumberingBusy,       // another user is numbering facts of the record of kept copies; this one waits (once
                         // an update)
};

// Called at each step; an error number (errno) other than 0 makes the step
// fail as the system would with it. No hook: every step runs as usual.
void SetStepHook(std::function<int(Step)> hook);

// The system's call that puts an open file's bytes on the disk (fsync),
// wrapped: the wrapper is called in its place and must call the real one,
// so a test sees each sync the writer really makes, and when. No wrapper:
// the system's call.
void SetSyncCall(std::function<int(int fd)> call);

// Writes every existing file in place, as when the saver cannot give a new
// file the earlier one's owner or group.
void SetAlwaysInPlace(bool inPlace);

// Makes every file of a save under its name from the start, as on a disk
// that makes no file without a name (a network disk), where a file is
// locked the moment after it is made.
void SetNoUnnamedFiles(bool none);

}  // namespace safe_file_seams
