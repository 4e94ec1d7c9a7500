#pragma once
// The tax credits window "TAX CREDITS": one party's 2020 federal credits as
// the run of the window that opened it left them, printed as text lines into
// Picture1.
// It computes nothing; a press of a "Show Tax Credits" button builds it anew
// with the values of that moment.
#include <QStringList>
#include <string>

#include "income/PartyIncomeBlock.h"
#include "platform/Form.h"
#include "tax/PartyTaxes.h"

// Whose credits a window or a block of lines shows.
enum class TaxCreditsParty { Claimant, Other };

// What the credits are worked from: one run's taxes, incomes and filing
// statuses, as the window that ran it kept them (the results window's
// ChildSupportRecord, the maintenance window's MaintResults.Basis). Other
// commands compute over the shared results afterwards.
struct TaxCreditsRun {
  PartyTaxResults taxes;
  PartyIncomeBlock income;
  std::string claimFilingStatus, otherFilingStatus;
};

// The shared results as they stand now, for a caller that has just run the
// tax computation itself.
TaxCreditsRun CurrentTaxCreditsRun();

class Form10 : public Form {
  Q_OBJECT
 public:
  Form10();

  // Clears Picture1 and prints the party's lines of `run` into it from its
  // top left corner, in the drawing area's font; the window keeps `run` for
  // its printout.
  void DrawCredits(TaxCreditsParty party, const TaxCreditsRun& run);

  // "Print Tax Credits": both parties' credits of the window's run on one
  // page of the system printer, after the printer dialog.
  void PrintCredit_Click();

 private:
  TaxCreditsRun run_;
};

// The "Show Tax Credits" buttons of the child support results window and the
// maintenance window (claimant's and other party's): replaces any open tax
// credits window by a new one, fits it to the screen, shows it modeless
// without an owner and draws the party's credits. The calling window stays
// as it is; nothing is recalculated. The credits are those of `run`.
void ShowTaxCredits(TaxCreditsParty party, const TaxCreditsRun& run);

// The party's credit block as text lines, empty lines included: the title
// (mother or father by the express window's "Column 2" choice), the three
// non-refundable credits, their subtotal limited to the federal tax (of the
// whole joint return when filing "MFJ"), the two refundable credits, the
// joint-return share line when filing "MFJ", and the total.
QStringList TaxCreditLines(TaxCreditsParty party, const TaxCreditsRun& run);

// The same block followed by the business deduction and loss lines, as the
// window shows it.
QStringList TaxCreditWindowLines(TaxCreditsParty party, const TaxCreditsRun& run);

// Prints both parties' credit blocks under the case and preparer header on
// one page of the system printer and ends the document; false, with the
// reason in `SysPrinter().LastError`, when nothing was printed.
[[nodiscard]] bool PrintTaxCredits(const TaxCreditsRun& run);
