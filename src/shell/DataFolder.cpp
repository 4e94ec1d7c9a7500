#include "shell/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/SafeFile.h"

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

// The longest head of `text` whose UTF-8 form takes at most `bytes`, cut
// between letters as the reader sees them: never inside a pair of
// surrogates, nor between a letter and its marks or joined parts.
QString HeadWithinBytes(const QString& text, qsizetype bytes) {
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
  qsizetype head = 0, used = 0;
  for (qsizetype at = letters.toNextBoundary(); at > 0; at = letters.toNextBoundary()) {
    used += QStringView(text).mid(head, at - head).toUtf8().size();
    if (used > bytes) break;
    head = at;
  }
  return text.left(head);
}

}  // namespace

QString FileNamePart(const QString& name) { return StripChars(name, QStringLiteral("\\/:*?\"<>|")).trimmed(); }

QString ProposedFileName(const QString& caseName, const QString& document, const QString& ext) {
  const QString dash = QStringLiteral(" - ");
  auto bytes = [](const QString& s) { return s.toUtf8().size(); };
  QString what = FileNamePart(document);
  what = HeadWithinBytes(what, MaxFileNameBytes - bytes(ext)).trimmed();
  QString name = FileNamePart(caseName);
  if (!name.isEmpty()) {
    const qsizetype room = MaxFileNameBytes - bytes(ext) - (what.isEmpty() ? 0 : bytes(dash + what));
    name = HeadWithinBytes(name, std::max<qsizetype>(0, room)).trimmed();
  }
  QStringList parts;
  if (!name.isEmpty()) parts << name;
  if (!what.isEmpty()) parts << what;
  if (parts.isEmpty()) parts << QStringLiteral("Printout");
  return parts.join(dash) + ext;
}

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
