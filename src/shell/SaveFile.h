#pragma once
// Saving a file the user chose, through the one writer (platform/SafeFile.h).
//
// When the file changed on disk since this program opened or last saved it
// (another copy of the program or a colleague saved it meanwhile), nothing is
// written until the user has chosen: replace it, save under another name, or
// save nothing. The questions go through the program's message box. While
// another copy of the program is saving the file, nothing is written and the
// problem says so.
#include <QByteArrayView>
#include <QString>

#include "platform/Dialogs.h"

class QWidget;

struct UserSave {
  bool saved = false;
  QString path;     // the file written, or the one last tried
  QString problem;  // why it was not written; empty when saved or when the user chose not to save
};

// `what` names the contents in the questions ("Case", "Financial
// Declaration"); `anotherName` sets up the save dialog offered for another
// name.
UserSave SaveAskingUser(QWidget* owner, const QString& path, QByteArrayView bytes, const QString& what,
                        const FileDialogOptions& anotherName);
