// The tax credits printout: the same credit lines as the window shows, for
// both parties, straight on the system printer.
#include <algorithm>

#include "platform/Dialogs.h"
#include "printing/DirectFrame.h"
#include "printing/DirectPrinter.h"
#include "shell/MsgBox.h"
#include "tax/Form10.h"

bool PrintTaxCredits(const TaxCreditsRun& run) {
  ResetPrinterFont();
  DirectPrinter& p = SysPrinter();
  p.Orientation = 1;
  p.ScaleMode = 6;
  p.FontName = QStringLiteral("Tahoma");
  p.FontSize = 12;
  p.CurrentY = 15;
  PrintPreparerHeader(12, 10);
  // The body starts at 40 mm, or below a header that a long text made taller.
  p.FontSize = 8;
  p.CurrentY = std::max(40.0, p.CurrentY);
  for (int i = 0; i < 4; ++i) p.Print(QString());
  p.FontBold = true;
  p.Print(QStringLiteral("Federal Tax Credits"));
  p.FontBold = false;
  p.Print(QString());
  p.Print(QString());
  for (const QString& line : TaxCreditLines(TaxCreditsParty::Claimant, run)) p.Print(line);
  for (int i = 0; i < 3; ++i) p.Print(QString());
  for (const QString& line : TaxCreditLines(TaxCreditsParty::Other, run)) p.Print(line);
  return p.EndDoc();
}

void Form10::PrintCredit_Click() {
  PrinterDialogOptions o;
  o.fromPage = o.toPage = o.minPage = o.maxPage = 1;
  o.documentName = QStringLiteral("Tax Credits");
  const std::optional<PrinterChoice> choice = ShowPrinterDialog(this, o);
  if (!choice) return;
  FollowPrinterChoice(*choice);
  if (!PrintTaxCredits(run_))
    ShowMsgBox(QStringLiteral("The tax credits were not printed. ") + SysPrinter().LastError, 0,
               QStringLiteral("Warning"));
}
