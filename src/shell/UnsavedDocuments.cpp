#include "shell/UnsavedDocuments.h"

#include "platform/Form.h"
#include "shell/MsgBox.h"

namespace {

// Whether the case on the screen holds what no case file keeps.
bool CaseUnsaved() {
  for (Form* f : Forms::All()) {
    const auto* kept = dynamic_cast<const KeptCase*>(f);
    if (kept && f->IsLoaded() && kept->HoldsUnsavedCase()) return true;
  }
  return false;
}

// Quit and Clear All Data ask about the case as they have always asked,
// every time; an Open asks only when the case would be lost by it.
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
      return !CaseUnsaved() ||
             ShowMsgBox(QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Open Another Case?"), 4,
                        QStringLiteral("Open")) == kMsgYes;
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
