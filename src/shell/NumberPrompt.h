#pragma once
// Numbers asked for in an input box rather than typed into a box of a
// window. Each such prompt is listed here by the command that asks, and its
// answer is read by the one reader (ReadTypedNumber) by the prompt's kind
// and named by the one naming, as every number box is: a slip is named and
// asked again with the slip kept, never read as another number.
#include <QString>
#include <optional>
#include <span>

#include "platform/Convert.h"

class Form;

struct NumberPrompt {
  const char* window;   // the window whose command asks ("Form9")
  const char* command;  // its menu item or button ("Subsistence")
  const char* called;   // the entry as a message names it ("Self-Support Reserve")
  NumberKind kind;
};

// Every prompt of the program that asks for a number, by the command that
// asks it. A command that shows an input box is listed here (the command
// table holds every command to it), and the entry table types every slip
// into every prompt listed.
std::span<const NumberPrompt> NumberPrompts();

// The prompt a window's command asks; null when none is listed.
const NumberPrompt* NumberPromptOf(const QString& window, const QString& command);

// Asks the prompt listed for `command` of `asking` in an input box preset
// with `preset`, and reads the answer by the prompt's kind. A slip is named
// ("Entry Error": `The "Self-Support Reserve" Prompt Of The Worksheet Holds
// "1,3290", Which Is No Number. Please ReEnter It.`) and the prompt comes
// again holding the slip. No value for an empty answer (Cancel gives one).
std::optional<double> AskTypedNumber(const Form& asking, const char* command, const QString& prompt,
                                     const QString& title, const QString& preset);
