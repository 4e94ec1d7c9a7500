#pragma once
// Saves the file tests stop part-way, and the save dialog answered from a
// list, shared by the case and declaration window tests.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <csignal>
#include <deque>
#include <optional>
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

// Every save dialog from now on answers the next of `picked` (Cancel once
// they are used up); the list is the caller's, so it can see what was asked.
inline void AnswerSaveDialogsFrom(std::deque<std::optional<QString>>& picked) {
  SetDialogAnswers(DialogAnswers{[&picked](const QString&, const QString&) -> std::optional<QString> {
    const std::optional<QString> next = picked.empty() ? std::nullopt : picked.front();
    if (!picked.empty()) picked.pop_front();
    return next;
  }, {}});
}
