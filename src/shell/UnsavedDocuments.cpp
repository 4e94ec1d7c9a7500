#include "shell/UnsavedDocuments.h"

#include "platform/Form.h"
#include "shell/MsgBox.h"

namespace {

// The case is asked about as each command has always asked: no record of
// its changes is kept, so the question is put every time.
bool CaseMayGo(Leaving how) {
  switch (how) {
    case Leaving::Quit:
      return ShowMsgBox(QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"), 4,
                        QStringLiteral("Exit")) == kMsgYes;
    case Leaving::ClearCase:
      return ShowMsgBox(
                 QStringLiteral("Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All Entries?"),
                 4, QStringLiteral("Clear All Data?")) == kMsgYes;
    case Leaving::OpenCase:
    case Leaving::OpenDeclaration:
      return true;
  }
  return true;
}

QString WhatBecomesOfThem(Leaving how) {
  switch (how) {
    case Leaving::Quit: return QStringLiteral("Quit The Program All The Same?");
    case Leaving::ClearCase:
    case Leaving::OpenCase: return QStringLiteral("Clear Them With This Case?");
    case Leaving::OpenDeclaration: return QStringLiteral("Replace Them With The File You Choose?");
  }
  return {};
}

}  // namespace

bool DocumentsMayGo(Leaving how) {
  if (!CaseMayGo(how)) return false;
  for (Form* f : Forms::All()) {
    const auto* doc = dynamic_cast<const KeptDocument*>(f);
    if (!doc || !f->IsLoaded() || !doc->LostBy(how) || !doc->HoldsUnsavedEntries()) continue;
    const QString question = doc->UnsavedEntriesNotice() + QLatin1Char(' ') + WhatBecomesOfThem(how) +
                             QStringLiteral(" Click No To Keep Everything As It Is, So That You Can Save ") +
                             doc->CalledShort() + QStringLiteral(" First.");
    if (ShowMsgBox(question, 4, f->Caption()) != kMsgYes) return false;
  }
  return true;
}
