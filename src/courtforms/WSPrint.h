#pragma once
// The worksheets court form and the residential split attachment drawn from
// the worksheet window on the preview window's printing control.
#include <optional>

#include "courtforms/RSAttachment.h"
#include "courtforms/WSCourtForm.h"

// What the court form reads of the worksheet window, now.
WSFormSource SnapshotWorksheet();

// Draws the worksheet pages fromPage to toPage (6: the continuation pages)
// on VS(), from the worksheet window and WSVars, at the case's print size
// within the form's bounds (the case keeps its own size). The caller starts
// and ends the document.
void PrintWSCSSWorksheets(int fromPage, int toPage);

// The number of pages PrintWSCSSWorksheets(1, 6) draws for the worksheet
// as it stands: the form's, its line 26 continuation pages and its
// attachment's. Drawn on a scratch control; changes nothing of the case.
int WSCSSWorksheetsPageCount();

// The attachment for the worksheet as it stands, worked out on a copy of it:
// no box, no worksheet number and no express window entry changes. Unset,
// after a message and with the focus on the entry to correct, when the
// family cannot have one (a child without an age, a possession count of 0,
// a child in neither parent's possession, or an age above 18 the user wants
// to correct; asked only with `askOver18`, for a caller that has not just
// asked it, and not over ages the user answered No about on any road).
std::optional<RSAttachment> PrepareRSAttachment(bool askOver18 = true);

// Draws the attachment on a new page of the document open on VS().
void PrintRSAttachment(const RSAttachment& att);
