// The express window's way to the worksheet.
#include "case/Form1.h"
#include "mainwindow/MDIForm1.h"
#include "worksheet/Form9.h"

// Shows the main window with the worksheet at the top of its client area and
// the worksheet's toolbar.
void Form1::RunWaWs_Click() {
  MDIForm1& main = Forms::Get<MDIForm1>();
  main.Show();
  Form9& ws = Forms::Get<Form9>();
  ws.C(QStringLiteral("Picture1")).SetFontSize(10);
  ws.Show();
  ws.SetTop(0);
  main.ShowToolbar(MDIForm1::Toolbar::Worksheet);
}
