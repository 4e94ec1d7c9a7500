#include "shell/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <optional>
#include <set>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "platform/SafeFile.h"
#include "shell/MsgBox.h"

namespace {

const QString kTitle = QStringLiteral("Warning");

// What a file was when the screen last took it from the disk or put it
// there. The writer keeps the same for its own refusal; this one only
// chooses which question the user gets before it, so that no file is asked
// about twice.
struct Seen {
  qint64 device = -1, node = -1, size = -1, seconds = 0, nanoseconds = 0;
  bool operator==(const Seen&) const = default;
};

QHash<QString, Seen>& SeenFiles() {
  static QHash<QString, Seen> seen;
  return seen;
}

std::optional<Seen> SeenNow(const QString& canonical) {
#ifdef Q_OS_UNIX
  struct stat st {};
  if (::stat(QFile::encodeName(canonical).constData(), &st) != 0) return std::nullopt;
  return Seen{qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
              qint64(st.st_mtim.tv_nsec)};
#else
  const QFileInfo info(canonical);
  if (!info.exists()) return std::nullopt;
  return Seen{0, 0, info.size(), info.lastModified().toMSecsSinceEpoch(), 0};
#endif
}

void Note(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (canonical.isEmpty()) return;
  if (const std::optional<Seen> now = SeenNow(canonical)) SeenFiles().insert(canonical, *now);
}

// Whether the screen took this file from the disk or put it there, and it
// changed since.
bool ChangedSinceSeen(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  const auto it = SeenFiles().constFind(canonical);
  if (canonical.isEmpty() || it == SeenFiles().constEnd()) return false;
  const std::optional<Seen> now = SeenNow(canonical);
  return now && !(*now == *it);
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

QString ChangedOnDiskQuestion(const QString& what, const QString& path) {
  return QStringLiteral("This ") + what +
         QStringLiteral(" Was Changed On Disk By Another Copy Of The Program Or Another User Since You Opened It Or "
                        "Last Saved It (") +
         Shown(path) + QStringLiteral("). Do You Want To Replace Those Changes With The ") + what +
         QStringLiteral(" On The Screen? Choose No To Save The ") + what +
         QStringLiteral(" Under A New Name Instead, Or To Save Nothing.");
}

QString SavedMeanwhileQuestion(const QString& what, const QString& path) {
  return QStringLiteral("Another Copy Of The Program Or Another User Saved A File Named ") + Shown(path) +
         QStringLiteral(" After You Chose That Name. Do You Want To Replace That File With The ") + what +
         QStringLiteral(" On The Screen? Choose No To Save The ") + what +
         QStringLiteral(" Under A New Name Instead, Or To Save Nothing.");
}

QString ReplaceQuestion(const QString& what, const QString& path) {
  return QStringLiteral("The File ") + Shown(path) + QStringLiteral(" Already Exists. Do You Want To Replace It With The ") +
         what + QStringLiteral(" On The Screen?");
}

QString NewFileNameBeside(const QString& path) {
  const QFileInfo info(path);
  static const QRegularExpression numbered(QStringLiteral("^(.*) \\((\\d+)\\)$"));
  QString base = info.completeBaseName();
  int n = 2;
  if (const QRegularExpressionMatch m = numbered.match(base); m.hasMatch() && m.captured(2).size() < 9) {
    base = m.captured(1);
    n = m.captured(2).toInt() + 1;
  }
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  const QDir folder = info.dir();
  for (;; ++n) {
    const QString candidate = folder.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) return candidate;
  }
}

QString SaveFailedText(const QString& what, const UserSave& save) {
  return QStringLiteral("The ") + what + QStringLiteral(" Could Not Be Saved To ") + Shown(save.path) +
         QStringLiteral(": ") + save.problem +
         (save.earlierNotPutBack ? QStringLiteral(". The ")
                                 : QStringLiteral(". Any Earlier File Of That Name Is Unchanged, And The ")) +
         what + QStringLiteral(" Is Still On The Screen.");
}

void AskBeforeReplacing(FileDialogOptions& o, const QString& what) {
  o.overwritePrompt = true;
  o.confirmReplace = [what](const QString& path) {
    if (ChangedSinceSeen(path)) return true;  // the save asks about the change
    // The file as the question shows it is the one the save may replace.
    const ShownFile shown = FileAsShown(path);
    if (ShowMsgBox(ReplaceQuestion(what, path), 4, kTitle) != kMsgYes) return false;
    AgreeToReplace(shown);
    return true;
  };
}

void NoteFileOnScreen(const QString& path) { Note(path); }

UserSave SaveAskingUser(QWidget* owner, const QString& path, QByteArrayView bytes, const QString& what,
                        const FileDialogOptions& anotherName, qint64 largestOfKind) {
  UserSave out;
  out.path = path;
  // A change this program saw is asked about before the writer looks; one
  // it could not see (a file saved under the name after the user chose it
  // too), the writer refuses.
  bool askFirst = ChangedSinceSeen(out.path);
  for (;;) {
    bool unseen = false;
    if (!askFirst) {
      const FileWriteResult r = WriteFileAt(out.path, bytes, IfChangedOnDisk::Refuse, largestOfKind);
      if (r.ok()) {
        Note(out.path);
        out.saved = true;
        if (!r.notice.isEmpty())
          ShowMsgBox(QStringLiteral("The ") + what + QStringLiteral(" Was Saved To ") + Shown(out.path) +
                         QStringLiteral(", But ") + r.notice + QLatin1Char('.'),
                     0, kTitle);
        return out;
      }
      // Not written, and nothing to ask: a failure, or another copy saving
      // the file right now.
      if (r.status == FileWriteStatus::Failed || r.status == FileWriteStatus::Busy) {
        out.problem = r.problem;
        out.earlierNotPutBack = r.earlierNotPutBack;
        return out;
      }
      // Said before the question: where the earlier file went on the way.
      if (!r.notice.isEmpty()) ShowMsgBox(r.notice + QLatin1Char('.'), 0, kTitle);
      unseen = r.unseen;
    }
    askFirst = false;
    // The file as the question shows it is the only one the user's Yes
    // replaces: should it change again before the write, the user is asked
    // again.
    const ShownFile shown = FileAsShown(out.path);
    const QString question =
        unseen ? SavedMeanwhileQuestion(what, out.path) : ChangedOnDiskQuestion(what, out.path);
    if (ShowMsgBox(question, 4, kTitle) == kMsgYes) {
      AgreeToReplace(shown);
      continue;
    }
    // Another name: one that is free, beside the file, with the program's
    // own question should the user pick an existing file after all.
    FileDialogOptions another = anotherName;
    const QString proposal = NewFileNameBeside(out.path);
    another.initialFolder = QFileInfo(proposal).absolutePath();
    another.fileName = QFileInfo(proposal).fileName();
    AskBeforeReplacing(another, what);
    const std::optional<QString> chosen = ShowSaveDialog(owner, another);
    if (!chosen || chosen->trimmed().isEmpty()) return out;
    out.path = another.defaultExt.isEmpty() ? *chosen : WithDefaultExtension(*chosen, another.defaultExt);
    askFirst = ChangedSinceSeen(out.path);
  }
}

namespace {

// The text cut into letters as the reader sees them: a letter with its
// marks, a pair of surrogates, emoji joined into one, each whole.
QStringList LettersAsSeen(const QString& text) {
  QStringList out;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype from = 0;
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    out << text.mid(from, at - from);
    from = at;
  }
  return out;
}

// A character that shows nothing of its own: a joiner or another format
// character, a variation selector. (An accent does show: on its letter.)
bool ShowsNothing(char32_t c) {
  return QChar::category(c) == QChar::Other_Format || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180D);
}

}  // namespace

QString LettersLostQuestion(const QString& what, const std::vector<LettersLost>& lost) {
  QString list;
  for (const LettersLost& l : lost) {
    const QStringList seen = LettersAsSeen(l.text.simplified());
    QString shown = seen.mid(0, 40).join(QString());
    if (seen.size() > 40) shown = seen.mid(0, 39).join(QString()) + QChar(0x2026);
    // Each letter the file cannot keep once, whole as the box shows it; a
    // character that shows nothing (a joiner beside a letter the file keeps)
    // is no letter to name.
    const QList<uint> lostCodes = l.letters.toUcs4();
    const std::set<char32_t> lostSet(lostCodes.begin(), lostCodes.end());
    QStringList letters;
    for (const QString& letter : LettersAsSeen(l.text)) {
      bool loses = false;
      for (const uint c : letter.toUcs4()) loses = loses || (lostSet.count(c) > 0 && !ShowsNothing(c));
      if (loses && !letters.contains(letter)) letters << letter;
    }
    list += QStringLiteral("\r\n") + l.box + QStringLiteral(" (\"") + shown + QStringLiteral("\"): ") +
            (letters.isEmpty() ? QStringLiteral("characters that do not show") : letters.join(QLatin1Char(' ')));
  }
  return QStringLiteral("The ") + what +
         QStringLiteral(" File Keeps Its Text In The Western European Code Page, Which Has No Place For These "
                        "Letters: Saved, Each Would Read \"?\" When The ") +
         what + QStringLiteral(" Is Opened Again.\r\n") + list +
         QStringLiteral("\r\n\r\nDo You Want To Save The ") + what +
         QStringLiteral(" Anyway? Choose No To Go Back And Change Them.");
}

QString RefusedOpenNotice(const KeptCopies& kept, const QString& notice, const QString& onScreen,
                          const std::function<bool(const QString& copy)>& opensWhole) {
  const QString afterward = notice.isEmpty() ? QString() : QLatin1Char(' ') + notice;
  // The last whole save: the newest copy made since it that opens whole (a
  // copy of the file already torn holds the same damage).
  QString whole;
  for (const QString& copy : kept.newer)
    if (opensWhole(copy)) {
      whole = copy;
      break;
    }
  if (whole.isEmpty()) {
    // Copies the record cannot place (it knows nothing of them, or lost a
    // fact since) are named, each that opens whole, as possibly older.
    QStringList unsure;
    for (const QString& copy : kept.unsure)
      if (opensWhole(copy)) unsure << copy;
    if (unsure.size() == 1)
      return onScreen + afterward + QStringLiteral(" A Stopped Save Kept A Copy Of It As ") + unsure.front() +
             QStringLiteral(", But The Program Cannot Tell Whether The File Was Written Again Since, So That Copy "
                            "May Be Older.");
    if (unsure.size() > 1)
      return onScreen + afterward + QStringLiteral(" Stopped Saves Kept Copies Of It As ") +
             unsure.mid(0, unsure.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" And ") + unsure.back() +
             QStringLiteral(", Newest First, But The Program Cannot Tell Whether The File Was Written Again Since, So "
                            "Those Copies May Be Older.");
    // An older copy that opens whole is worth naming; one that holds the
    // same damage as the file (kept by a save over it once torn) is not.
    for (const QString& copy : kept.older)
      if (opensWhole(copy))
        return onScreen + afterward + QStringLiteral(" A Stopped Save Kept A Copy Of It As ") + copy +
               QStringLiteral(", But The File Was Written Again Since, So That Copy Is Older.");
    return onScreen + afterward;
  }
  QString text = QStringLiteral(" A Save Of It Was Stopped While It Wrote The File. The Last Whole Save Of It Is "
                                "Kept As ") +
                 whole + QStringLiteral(": Open That File Instead.");
  // The copies this open named, unless that one alone.
  if (kept.count > 1 || whole != kept.newest) text += afterward;
  return text + onScreen;
}

QString NotAsLastSavedNotice(const KeptCopies& kept, const std::function<bool(const QString& copy)>& opensWhole) {
  for (const QString& copy : kept.notTheFile)
    if (opensWhole(copy))
      return QStringLiteral(" It Is Not What Its Last Whole Save Wrote: A Save Of It Was Stopped Since. The Last Whole "
                            "Save Of It Is Kept As ") +
             copy + QLatin1Char('.');
  return QString();
}

bool SaveLosingLetters(const QString& what, const std::vector<LettersLost>& lost) {
  return lost.empty() || ShowMsgBoxFitted(LettersLostQuestion(what, lost), 4, kTitle) == kMsgYes;
}
