#include "courtforms/WSPrint.h"

#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/ReEnterQuestions.h"
#include "platform/Convert.h"
#include "printing/DirectFrame.h"
#include "printing/Preview.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "support/ChildSupportRecord.h"
#include "support/WorksheetCalc.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

WSFormSource SnapshotWorksheet() {
  Form9& ws = Forms::Get<Form9>();
  WSFormSource src;
  for (const auto& cp : ws.Controls()) {
    const Control& c = *cp;
    const QString key = WSFormSource::Key(c.Name(), c.Index());
    switch (c.kind()) {
      case CtlKind::TextBox: src.texts[key] = c.Text(); break;
      case CtlKind::Option:
      case CtlKind::Check: src.values[key] = c.Value(); break;
      case CtlKind::Menu: src.menus[key] = c.Checked(); break;
      default: break;
    }
  }
  src.otherFactors = ws.C(QStringLiteral("OFText")).Text();
  src.oldTable = Forms::Get<Form1>().C(QStringLiteral("OldTable")).Checked();
  src.selfSupportReserve = Val(SelfSupportReserve);
  return src;
}

namespace {

// The size every road of the worksheets prints at (the preview, the Print
// command's page count and its drawing): the case's print size within the
// form's bounds. Only read, never written back: the case, and a file saved
// from it, keep the size the user chose.
double FormPrintSize() { return ClampWSPrintSize(WSPrintFontSize); }

}  // namespace

void PrintWSCSSWorksheets(int fromPage, int toPage) {
  ResetPrinterFont();
  WSFormSource src = SnapshotWorksheet();
  WSFormRun run(src, WSVars, WSPrintFont.name, FormPrintSize());
  PrintWSCSSWorksheets(VS(), run, fromPage, toPage);
}

int WSCSSWorksheetsPageCount() {
  WSFormSource src = SnapshotWorksheet();
  WorksheetVars vars = WSVars;
  WSFormRun run(src, vars, WSPrintFont.name, FormPrintSize());
  VSPrinter scratch;
  scratch.StartDoc();
  PrintWSCSSWorksheets(scratch, run, 1, 6);
  return scratch.Doc().PageCount();
}

namespace {

const QString kEntryError = QStringLiteral("Entry Error");

// The split transfer the case computes, positive when the other party pays
// the claimant: the child support request's run on the case as the express
// window holds it, worked as the worksheet works it, where it is of a split
// family by the Arvey formula; whether or not the results window is open
// (its Return To Data Entry Screen unloads it).
std::optional<double> CaseArveyTransfer() {
  const std::optional<ChildSupportRecord> run = Forms::Get<Form1>().QuietChildSupportRun();
  if (!run || run->custodyType != "Split" || !run->arvey) return std::nullopt;
  return run->results.ChildSupportAmount;
}

ExtrapolationRule ChosenRule(Form1& express, Form9& ws) {
  auto checked = [&](const char* item) {
    return express.C(QLatin1String(item)).Checked() || ws.C(QLatin1String(item)).Checked();
  };
  if (checked("Curve")) return ExtrapolationRule::Curve;
  if (checked("Linear")) return ExtrapolationRule::Linear;
  return ExtrapolationRule::Dont;
}

}  // namespace

std::optional<RSAttachment> PrepareRSAttachment(bool askOver18) {
  Form9& ws = Forms::Get<Form9>();
  Form1& express = Forms::Get<Form1>();

  std::array<QString, 5> ageTexts, names;
  for (int k = 0; k < 5; ++k) {
    ageTexts[static_cast<size_t>(k)] = ws.C(QStringLiteral("Age"), k).Text();
    names[static_cast<size_t>(k)] = ws.C(QStringLiteral("ChildText"), k).Text();
  }
  const WorksheetChildCount count = CountWorksheetChildren(ageTexts);
  if (const int16_t row = RefusedWorksheetAgeRow(count); row >= 0) {
    ShowMsgBox(WorksheetAgeRefusalMessage(
                   count, [&ws](int k) { return BoxCalled(ws.C(QStringLiteral("Age"), k), WindowCalled(ws)); }),
               0, kEntryError);
    ws.C(QStringLiteral("Age"), row).SetFocus();
    return std::nullopt;
  }
  if (count.numChildren == 0) {
    ShowMsgBox(QStringLiteral("You Have Selected The Split Residential Option On The Express Form. To Print The Split "
                              "Residence Worksheet Attachment, Please Enter The Child(ren) And Their Ages"),
               0, kEntryError);
    ws.C(QStringLiteral("ChildText"), 0).SetFocus();
    return std::nullopt;
  }
  auto possession = [&](const char* box) { return Val(express.C(QLatin1String(box)).Text()); };
  // An entry of the express window is told there: the box waits with the
  // focus for the user, while the worksheet keeps the front and the keyboard.
  if (possession("ClaimantPossessionSplit") == 0 || possession("OtherPossessionSplit") == 0) {
    express.C(QStringLiteral("ClaimantPossessionSplit")).SetFocus();
    ShowMsgBox(QStringLiteral("For an Arvey Split Family Calculation, Enter The Number Of Children In Each Parent's "
                              "Possession - In Split Custody Each Parent Will Have At Least One Minor Child"),
               0, kEntryError);
    return std::nullopt;
  }

  // The worksheet recalculated on a copy: its children youngest first.
  RSAttachmentInputs in;
  std::array<std::optional<double>, 5> ages = count.ages;
  SortWorksheetChildren(ages, names);
  in.numChildren = count.numChildren;
  for (size_t k = 0; k < 5; ++k) {
    in.names[k] = names[k];
    in.ages[k] = ages[k] ? Format(*ages[k], QStringLiteral("#0")) : QString();
    const int i = static_cast<int>(k);
    in.claimChild[k] = express.C(QStringLiteral("ClaimChild"), i).Value() != 0;
    in.otherChild[k] = express.C(QStringLiteral("OtherChild"), i).Value() != 0;
    in.claimVisible[k] = express.C(QStringLiteral("ClaimChild"), i).Visible();
    in.otherVisible[k] = express.C(QStringLiteral("OtherChild"), i).Visible();
  }
  in.claimantInColumn2 = express.C(QStringLiteral("MParentOption")).Value() != 0;
  in.vars = WSVars;
  WorksheetLineInputs lines;
  lines.numChildren = count.numChildren;
  lines.kids0To11 = count.kids0To11;
  lines.kids12To18 = count.kids12To18;
  lines.reserve = Val(SelfSupportReserve);
  lines.oldTable = express.C(QStringLiteral("OldTable")).Checked();
  lines.extrapolateFlag = ws.C(QStringLiteral("Dont")).Checked() ? 0 : 1;
  lines.rule = ChosenRule(express, ws);
  double total = 0;
  // The worksheet was recalculated on screen just before, which refuses
  // the same lines; a refusal here is told and draws nothing.
  if (const WorksheetRefusal refusal = ComputeWorksheetLines(in.vars, lines, in.perChild, total);
      refusal != WorksheetRefusal::None) {
    ShowMsgBox(WorksheetRefusalMessage(refusal), 0, kEntryError);
    return std::nullopt;
  }

  RSAttachment att = ComputeRSAttachment(in);
  att.caption = WSCaseCaption(SnapshotWorksheet());
  // In column terms: column 1 pays column 2 when it is the paying party's.
  if (const std::optional<double> computed = CaseArveyTransfer())
    att.caseTransfer = in.claimantInColumn2 ? *computed : -*computed;
  if (att.unplacedChild > 0) {
    express.C(QStringLiteral("ClaimChild"), att.unplacedChild - 1).SetFocus();
    ShowMsgBox(QStringLiteral("For an Arvey Split Family Calculation, Select The Parent Each Child Lives With - "
                              "Child #%1 Is In Neither Parent's Possession")
                   .arg(att.unplacedChild),
               0, kEntryError);
    return std::nullopt;
  }
  if (askOver18 && count.over18 > 0 && WantsToReEnterAgesAbove18(count.ages)) {
    ws.C(QStringLiteral("ChildText"), 0).SetFocus();
    return std::nullopt;
  }
  return att;
}

void PrintRSAttachment(const RSAttachment& att) {
  VS().NewPage();
  DrawRSAttachment(VS(), att);
}
