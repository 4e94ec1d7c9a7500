#include "shell/NumberPrompt.h"

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"

namespace {

// The self-support reserve is asked from the express, results and
// worksheet windows, each by its own menu item.
constexpr NumberPrompt kPrompts[] = {
    {"Form1", "FedPovGuide", "Self-Support Reserve", NumberKind::Amount},
    {"Form5", "ChangeSubsistence", "Self-Support Reserve", NumberKind::Amount},
    {"Form9", "Subsistence", "Self-Support Reserve", NumberKind::Amount},
};

}  // namespace

std::span<const NumberPrompt> NumberPrompts() { return kPrompts; }

const NumberPrompt* NumberPromptOf(const QString& window, const QString& command) {
  for (const NumberPrompt& p : kPrompts)
    if (window.compare(QLatin1String(p.window), Qt::CaseInsensitive) == 0 &&
        command.compare(QLatin1String(p.command), Qt::CaseInsensitive) == 0)
      return &p;
  return nullptr;
}

std::optional<double> AskTypedNumber(const Form& asking, const char* command, const QString& prompt,
                                     const QString& title, const QString& preset) {
  const NumberPrompt* listed = NumberPromptOf(asking.Name(), QLatin1String(command));
  const NumberKind kind = listed ? listed->kind : NumberKind::Amount;
  const QString called = QStringLiteral("The \"%1\" Prompt Of %2")
                             .arg(listed ? QLatin1String(listed->called) : QLatin1String(command), WindowCalled(asking));
  QString shown = preset;
  for (;;) {
    const QString answer = InputBox(prompt, title, shown);
    if (answer.trimmed().isEmpty()) return std::nullopt;
    const TypedNumber read = ReadTypedNumber(answer, kind);
    if (read.value) return read.value;
    ShowMsgBox(EntryRefusal(called, answer, read.problem), 0, QStringLiteral("Entry Error"));
    shown = answer;
  }
}
