#pragma once

class Form;

// Asks for the self-support reserve (the express, results and worksheet
// windows each offer it, by the menu item `command` of `asking`; the prompt
// is listed in NumberPrompts). An amount read becomes the setting
// "SelfSupport", `SelfSupportReserve` and the worksheet's reserve box; a
// slip is named and asked again; an empty answer (Cancel) leaves them and
// says nothing. True when the reserve was changed.
bool PromptSelfSupportReserve(const Form& asking, const char* command);

// The reserve of the setting "SelfSupport" made the one in force:
// `SelfSupportReserve` and the worksheet's reserve box, "$ 1,329" (at
// start-up, and for every case that keeps no reserve of its own).
void TakeSettingsReserve();
