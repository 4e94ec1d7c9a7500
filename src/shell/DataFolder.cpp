#include "shell/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/Dialogs.h"

namespace {

const QString kFolderName = QStringLiteral("Zpk Data");

// Whether a file can be made in the folder: its permission bits alone do not
// tell (a read-only mount, a folder of another user, the superuser).
bool CanWriteIn(const QString& folder) {
  QTemporaryFile probe(folder + QStringLiteral("/.paxwold-XXXXXX"));
  return probe.open();
}

// Whether the folder holds a file the program saves for a client.
bool HoldsClientFiles(const QString& folder) {
  const QStringList files =
      QDir(folder).entryList({QStringLiteral("*.zpk"), QStringLiteral("*.fin")}, QDir::Files);
  return !files.isEmpty();
}

}  // namespace

QString DefaultDataFolder(const QString& programFolder, const QString& documentsFolder) {
  if (!programFolder.isEmpty()) {
    const QString beside = programFolder + QLatin1Char('/') + kFolderName;
    if (QFileInfo(beside).isDir() && HoldsClientFiles(beside) && CanWriteIn(beside)) return beside;
  }
  const QString documents = documentsFolder.isEmpty() ? QDir::homePath() : documentsFolder;
  return documents + QLatin1Char('/') + kFolderName;
}

QString DefaultDataFolder() {
  return DefaultDataFolder(ProgramFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString PrepareDataFolder(const QString& folder) {
  if (folder.isEmpty()) return QString();
  const QFileInfo info(folder);
  if (info.exists() && !info.isDir()) return QStringLiteral("It Is A File, Not A Folder");
  if (!info.exists() && !QDir().mkpath(folder)) return QStringLiteral("It Could Not Be Created");
  if (!CanWriteIn(folder)) return QStringLiteral("Files Cannot Be Written In It");
  return QString();
}
