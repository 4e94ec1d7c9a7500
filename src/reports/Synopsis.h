#pragma once
// The worksheet synopsis: a summary of the worksheet for one custody method
// (heading, worksheet lines, table limitations, the custody adjustment with
// its transfer) and, when a party has children of other relationships, a
// page of suggested deviations computed by the express road.
#include <QString>

class VSPrinter;

// Draws the synopsis of `kind` ("Custodial", "Arvey", "SharedSquared",
// "SharedSum" or "SharedColorado") on the open document of `vs`. An entry
// that the chosen method needs and that is missing, or a case the
// recomputation refuses, is told with a message, and the document is
// abandoned (no pages). The case is recomputed for the second page; the
// caller puts it back (see PreviewSynopsis).
void PrintWSSynopsis(VSPrinter& vs, QString& kind);
void PrintWSSynopsis(QString& kind);

// What the synopsis of `kind` is called in the file names its Print and
// Save As PDF propose: by its method, as the worksheet's menu names it
// ("Shared Custody Synopsis (Sum of Days)").
QString SynopsisDocumentName(const QString& kind);

// The express road recomputed from the worksheet, on the worksheet's taxes,
// with the case's current maintenance. False, after the refusal's message,
// when the express window's entry check or the child support computation
// refuses the case: the results are then not recomputed.
bool RecalcForSynopsis();

// The worksheet window's synopsis commands: the worksheet recalculated, its
// children and the method carried to the express window, and the synopsis
// previewed. The case, the windows and the results are put back as they
// were when the command ends, whatever happened.
void PreviewSynopsis(const QString& kind);
