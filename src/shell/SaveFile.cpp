#include "shell/SaveFile.h"

#include <QDir>

#include "platform/SafeFile.h"
#include "shell/MsgBox.h"

UserSave SaveAskingUser(QWidget* owner, const QString& path, QByteArrayView bytes, const QString& what,
                        const FileDialogOptions& anotherName) {
  UserSave out;
  out.path = path;
  IfChangedOnDisk ifChanged = IfChangedOnDisk::Refuse;
  for (;;) {
    const FileWriteResult r = WriteFileAt(out.path, bytes, ifChanged);
    if (r.ok()) {
      out.saved = true;
      return out;
    }
    // Not written, and nothing to ask: a failure, or another copy saving the file right now.
    if (r.status == FileWriteStatus::Failed || r.status == FileWriteStatus::Busy) {
      out.problem = r.problem;
      return out;
    }
    const QString shown = QDir::toNativeSeparators(out.path);
    const QString title = QStringLiteral("Warning");
    if (ShowMsgBox(QStringLiteral("The File ") + shown +
                       QStringLiteral(" Has Been Changed Since This Program Opened Or Last Saved It, Perhaps By "
                                      "Another Copy Of The Program. Do You Want To Replace It With The ") +
                       what + QStringLiteral(" On The Screen?"),
                   4, title) == kMsgYes) {
      ifChanged = IfChangedOnDisk::Replace;
      continue;
    }
    if (ShowMsgBox(QStringLiteral("Do You Want To Save The ") + what +
                       QStringLiteral(" Under Another Name? If Not, Nothing Is Saved And The File ") + shown +
                       QStringLiteral(" Stays As It Is."),
                   4, title) != kMsgYes)
      return out;
    const std::optional<QString> chosen = ShowSaveDialog(owner, anotherName);
    if (!chosen || chosen->trimmed().isEmpty()) return out;
    out.path = anotherName.defaultExt.isEmpty() ? *chosen : WithDefaultExtension(*chosen, anotherName.defaultExt);
    ifChanged = IfChangedOnDisk::Refuse;
  }
}
