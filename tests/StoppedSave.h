#pragma once
// Saves the file tests stop part-way, two users of one office folder, and
// the save dialog answered from a list, shared by the case and declaration
// window tests.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <csignal>
#include <deque>
#include <functional>
#include <optional>
#include <vector>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Dialogs.h"
#include "platform/SafeFile.h"
#include "platform/SafeFileSeams.h"

// A save written in place whose program is killed between its copy of the
// file and its write, as a machine going down would stop it.
inline void KillASaveBetweenItsCopyAndItsWrite(const QString& path, const QByteArray& bytes) {
  const pid_t killed = ::fork();
  ASSERT_GE(killed, 0);
  if (killed == 0) {
    safe_file_seams::SetAlwaysInPlace(true);
    safe_file_seams::SetStepHook([](safe_file_seams::Step s) {
      if (s == safe_file_seams::Step::BeforeWriteInPlace) ::raise(SIGKILL);
      return 0;
    });
    AgreeToReplace(FileAsShown(path));  // as a user over a file they chose
    WriteFileAt(path, bytes);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(killed, &status, 0), killed);
  ASSERT_TRUE(WIFSIGNALED(status));
}

// Two users of one office folder (setgid and sticky, as offices share one),
// for tests the superuser runs: the owner of the files and a colleague of
// the office's group, each running the program in a process of their own.
class OfficeFolder {
 public:
  static constexpr uid_t kColleague = 61001, kOwner = 61002;
  static constexpr gid_t kOffice = 61100, kOwnGroup = 61200;

  // The office folder inside `parent`, which every user may then pass
  // through; empty when it could not be made.
  explicit OfficeFolder(const QString& parent) {
    const QString folder = parent + QStringLiteral("/office");
    if (::chmod(QFile::encodeName(parent).constData(), 0755) == 0 && QDir().mkdir(folder) &&
        ::chown(QFile::encodeName(folder).constData(), kColleague, kOffice) == 0 &&
        ::chmod(QFile::encodeName(folder).constData(), 03775) == 0)
      path = folder;
  }

  // A file of the owner's in the folder that the office's group may write.
  bool OwnersFile(const QString& file, const QByteArray& bytes) const {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    f.close();
    return ::chown(QFile::encodeName(file).constData(), kOwner, kOffice) == 0 &&
           ::chmod(QFile::encodeName(file).constData(), 0664) == 0;
  }

  // The colleague's save of `file`, written in place (no new file can be
  // the owner's), stopped between its copy of the file and its write, and
  // the file then torn as a write cut part-way leaves it. Whether the copy
  // was left.
  bool ColleaguesSaveTore(const QString& file, const QByteArray& bytes) const {
    const QByteArray left = As(false, [&] {
      ::umask(002);
      KillASaveBetweenItsCopyAndItsWrite(file, bytes);
      return QByteArray::number(
          QDir(path).entryList({QStringLiteral(".paxwold-copy-*")}, QDir::Files | QDir::Hidden).size());
    });
    return left == "1" && QFile::resize(file, QFileInfo(file).size() / 2);
  }

  // Runs `fn` as the owner (or the colleague) in a process of their own:
  // what it returned.
  static QByteArray As(bool owner, const std::function<QByteArray()>& fn) {
    int out[2];
    if (::pipe(out) != 0) return QByteArray();
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(out[0]);
      const std::vector<gid_t> groups = owner ? std::vector<gid_t>{kOwnGroup, kOffice} : std::vector<gid_t>{kOffice};
      if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(owner ? kOwnGroup : kOffice) != 0 ||
          ::setuid(owner ? kOwner : kColleague) != 0)
        ::_exit(99);
      const QByteArray said = fn();
      (void)!::write(out[1], said.constData(), size_t(said.size()));
      ::_exit(0);
    }
    ::close(out[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    ::close(out[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return said;
  }

  QString path;
};

// Every save dialog from now on answers the next of `picked` (Cancel once
// they are used up); the list is the caller's, so it can see what was asked.
inline void AnswerSaveDialogsFrom(std::deque<std::optional<QString>>& picked) {
  SetDialogAnswers(DialogAnswers{[&picked](const QString&, const QString&) -> std::optional<QString> {
    const std::optional<QString> next = picked.empty() ? std::nullopt : picked.front();
    if (!picked.empty()) picked.pop_front();
    return next;
  }, {}});
}
