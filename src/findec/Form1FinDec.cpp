// The express window's "Run A Financial Declaration".
#include "case/Form1.h"
#include "findec/Form12.h"
#include "mainwindow/MDIForm1.h"

// Shows the declaration in the main window under its own toolbar; the
// express window stays visible and no other child window is hidden.
void Form1::FinDec_Click() {
  // The main window first, so that the declaration shows inside it.
  MDIForm1& main = Forms::Get<MDIForm1>();
  Form12& fd = Forms::Get<Form12>();
  fd.Show();
  fd.SetTop(0);
  main.ShowToolbar(MDIForm1::Toolbar::FinDec);
}
