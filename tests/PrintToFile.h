#pragma once
// The toolkit's printer dialog answered as a person answers it: "Print to
// File (PDF)" chosen, the file the dialog proposes kept, Print. What the
// user sees in the dialog's file box is what the test reads.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <functional>

#include "platform/Dialogs.h"

// Runs `command`, which opens the printer dialog, and prints to the file
// the dialog proposes; returns that file, empty when no dialog came. The
// test's scripted dialog answers are off from then on.
inline QString PrintToTheProposedFile(const std::function<void()>& command) {
  SetDialogAnswers(std::nullopt);
  QString proposed;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    poll.stop();
    auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !file || printers->count() == 0) {
      d->reject();
      return;
    }
    printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)"
    proposed = file->text();
    d->accept();
  });
  poll.start(20);
  command();
  return proposed;
}
