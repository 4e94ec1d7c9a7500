#pragma once
// Saving a file the user chose, through the one writer (platform/SafeFile.h).
//
// The program asks about an existing file in its own words, and once: a file
// that another copy of the program or another user changed on disk since
// this program opened or saved it gets the question of that change alone
// (replace it, or save under a new name, or nothing), any other existing file
// the question whether to replace it; a name that was free when chosen and
// holds a file at the save (another copy or user saved it meanwhile, however
// long the user took before the save) the question of that file. A Yes
// replaces the file as the question showed it, and no other. The questions
// go through the program's message box.
// While another copy of the program is saving the file, nothing is written
// and the problem says so.
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/SafeFile.h"

class QWidget;

struct UserSave {
  bool saved = false;
  QString path;     // the file written, or the one last tried
  QString problem;  // why it was not written; empty when saved or when the user chose not to save
  // Not written, and the earlier file, written over in place, could not be
  // put back: `problem` says where the whole of it is kept.
  bool earlierNotPutBack = false;
};

// `what` names the contents in the questions ("Case", "Financial
// Declaration"); `anotherName` sets up the save dialog offered for another
// name, which proposes a name beside the file that does not exist yet;
// `largestOfKind` is the largest file of the kind (WriteFileAt).
UserSave SaveAskingUser(QWidget* owner, const QString& path, QByteArrayView bytes, const QString& what,
                        const FileDialogOptions& anotherName, qint64 largestOfKind);

// What a window says of a save of its `what` ("Case") that wrote nothing to
// keep: to which file and why, then that any earlier file of that name is
// unchanged (unless it could not be put back: the problem then said so, and
// where the whole earlier file is) and that the `what` is still on the
// screen.
QString SaveFailedText(const QString& what, const UserSave& save);

// Makes a save dialog ask the program's own question about an existing file
// (`what` as above), and none about a file changed on disk since it was
// opened or saved here: SaveAskingUser asks about that change.
void AskBeforeReplacing(FileDialogOptions& o, const QString& what);

// Notes the file the screen now holds, opened from disk: a save over it
// later asks about changes another copy or user made to it meanwhile.
void NoteFileOnScreen(const QString& path);

// The questions, for tests and for the dialogs.
QString ChangedOnDiskQuestion(const QString& what, const QString& path);
QString ReplaceQuestion(const QString& what, const QString& path);
// A name that was free when the user chose it holds a file now.
QString SavedMeanwhileQuestion(const QString& what, const QString& path);

// A name for the file beside `path` that does not exist yet: "Smith.ZPK"
// gives "Smith (2).ZPK", or the first of "Smith (3).ZPK", ... that is free.
QString NewFileNameBeside(const QString& path);

// A box whose text the file's 8-bit code page cannot keep whole: what the
// user calls the box, its text, and the letters it would lose.
struct LettersLost {
  QString box;
  QString text;
  QString letters;
};

// The question whether to save although the file keeps those letters as
// "?" (`what` as above).
QString LettersLostQuestion(const QString& what, const std::vector<LettersLost>& lost);

// Asks that question when any letter would be lost; true to save (also when
// none would be), false to go back and change them.
bool SaveLosingLetters(const QString& what, const std::vector<LettersLost>& lost);

// What the open of a file the reader refused says after the reader's reason
// ("The File ... Was Not Opened: <reason>."), `kept` and `notice` from
// UnfinishedSaveNotice at this open, `onScreen` the sentence that the window
// is unchanged, `opensWhole` whether the window's reader takes a copy whole.
// Beside a copy that the record of kept copies holds for the file's last
// whole save (kept since it, or holding what it wrote) and that opens whole,
// the file was torn by that save: that is said and the copy named as the
// last whole save, first (with `notice` when it names other copies). A copy
// that holds the same damage is never named so. Beside only older copies
// (the file saved whole since with other bytes), the newest that opens whole
// is named as older after `onScreen`; beside copies the record cannot place
// (it knows nothing of them, or lost a fact since), those that open whole
// are named instead, newest first, as possibly older; otherwise (no copy, or
// none that opens whole) `notice` follows it.
QString RefusedOpenNotice(const KeptCopies& kept, const QString& notice, const QString& onScreen,
                          const std::function<bool(const QString& copy)>& opensWhole);

// What the open of a file the reader takes says, at every open, when the
// file is not what its last whole save wrote while a copy kept beside it is
// that save (`kept.notTheFile`): that, and the first of those copies that
// opens whole (`opensWhole` as above) as the last whole save. Empty when
// there is none such.
QString NotAsLastSavedNotice(const KeptCopies& kept, const std::function<bool(const QString& copy)>& opensWhole);
