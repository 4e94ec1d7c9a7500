// The worksheet's File menu: the whole case to and from a case file, with
// the express window's reader and writer. The worksheet stays in front.
#include <optional>

#include "case/Form1.h"
#include "platform/Dialogs.h"
#include "shell/UnsavedDocuments.h"
#include "worksheet/Form9.h"

void Form9::SaveWorksheet_Click() {
  const std::optional<QString> path = ShowSaveDialog(this, Form1::CaseFileDialogOptions(true));
  if (path && !path->isEmpty()) Forms::Get<Form1>().SaveData(*path);
}

void Form9::OpenWorksheet_Click() {
  // As the express window's Open: a case no file keeps and the
  // declaration's unsaved entries are asked about before a file is chosen.
  Form1& express = Forms::Get<Form1>();
  if (!DocumentsMayGo(Leaving::OpenCase)) return;
  const std::optional<QString> path = ShowOpenDialog(this, Form1::CaseFileDialogOptions(false));
  if (path && !path->isEmpty()) express.OpenData(*path, true);
}
