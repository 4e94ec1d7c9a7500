#pragma once
// The attachment for a residential split adjustment: one page after the
// worksheets for a split family computed by the Arvey method. Its lines are
// worked out first from a recalculated copy of the worksheet, then drawn.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "printing/TextAttachment.h"
#include "printing/VSPrinter.h"
#include "support/EconomicTable.h"
#include "support/WorksheetVars.h"

struct RSAttachmentInputs {
  WorksheetVars vars;                   // the worksheet, recalculated
  PerChildAmounts perChild;             // line 5 per child, youngest first
  int numChildren = 0;                  // the worksheet's children in use
  std::array<QString, 5> names, ages;   // their rows, youngest first
  bool claimantInColumn2 = false;       // the express window's "Column 2" choice
  // The express window's possession options per child frame, youngest first.
  std::array<bool, 5> claimChild{}, otherChild{};
  std::array<bool, 5> claimVisible{true, true, true, true, true}, otherVisible{true, true, true, true, true};
};

struct RSChildRow {
  int number;  // 1 to 5
  QString name, age;
  double amount;
};

struct RSAttachment {
  std::array<WSField, 2> a, c, d, e, f, g;  // column 1, column 2
  std::array<std::vector<RSChildRow>, 2> listed;
  std::array<double, 2> b{};
  // The first child (1-based) of the worksheet that lives with neither
  // parent, or 0: the attachment cannot be drawn for such a family.
  int unplacedChild = 0;
  // Whose case it is, as the worksheets say (WSCaseCaption): printed above
  // the title, since the page may be parted from the worksheets.
  std::vector<CaptionLine> caption;
  // The transfer the case computes for this family by the Arvey formula
  // (`ArveyWeighedObligations`), positive when column 1 pays column 2.
  WSField transfer;
  // The transfer the case computes, in the same terms: the child support
  // request's run on the case as the express window holds it, worked as the
  // worksheet works it (with its limitations, no deviation, no what-if
  // income), where it is of a split family by the Arvey formula; whether or
  // not the results window is open. No value otherwise.
  WSField caseTransfer;
};

// Lines A to G and the children of line B. Only the worksheet's children in
// use are listed; each goes to the column of the parent it lives with.
RSAttachment ComputeRSAttachment(const RSAttachmentInputs& in);

// Draws the attachment on the current page of the open document, with its
// own font and shading. Starts no page but those of its own attachment, for
// a child's name its line cannot hold: names too long for the page even
// over further lines are each fitted to their line and point there.
void DrawRSAttachment(VSPrinter& vs, const RSAttachment& att);

// What the user is told before the attachment goes to paper when the higher
// line G, which the form tells the reader to enter as the transfer payment,
// is not the transfer the case computes: both figures, each parent's line
// G, and which the case computes. The page stays the state's form, line for
// line: its lines C to G subtract from a parent's basic obligation the
// support of the children living with that parent, while the case nets the
// two parents' obligations, each weighed by the children living with the
// other. The two part where a line C is held at 0 or a limitation lowers
// line 9: a lower income paying support because the other household pays
// most of the expenses. Also, where the worksheet's transfer is not the
// case's (caseTransfer: a worksheet changed by hand, or entries changed
// since its Get Data), both, each paper stating its own.
// Empty when they agree, or when there is no amount to compare.
QString RSAttachmentNotice(const RSAttachment& att);
inline const QString kRSAttachmentNoticeTitle = QStringLiteral("Split Attachment");
