// The one-page maintenance report: the score, term and award on the left,
// the case data on the right, then both parties' yearly income tables beside
// the present value, the notes and the footer. It only draws.
#include "case/CaseGlobals.h"
#include "income/PartyIncomeBlock.h"
#include "maintenance/Form3.h"
#include "maintenance/Maintenance.h"
#include "maintenance/MaintenanceGlobals.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "platform/Settings.h"
#include "printing/DirectFrame.h"
#include "printing/TextAttachment.h"
#include "printing/VSPrinter.h"
#include "shell/SettingNames.h"
#include "tax/PartyTaxes.h"

namespace {

// Positions are in units of 1440 to the inch, as the half inch of 720 below shows, so the footer
// at 14440 stands just over ten inches down. The two amount edges are right edges, which amounts
// end at. The label and column values are left edges, which text starts from.
constexpr double kFirstY = 600;
constexpr double kClaimAmountEdge = 4280;   // 4080 + 200
constexpr double kOtherLabels = 4780;       // 4080 + 700
constexpr double kOtherAmountEdge = 8360;   // 2 x 4080 + 200
constexpr double kRightColumn = 8860;       // 2 x 4080 + 700
// The case column's lines end where the child support report's do, half an
// inch in from the paper's edge, though this report's right margin is less.
constexpr double kCaseColumnRight = 12240 - 720;
constexpr double kFooterY = 14440;

const QString kAmount = QStringLiteral("$##,###,##0");
const QString kAmountPaid = QStringLiteral("-$##,###,##0");
const QString kAward = QStringLiteral("$###,###,##0");

// A status outside these four gives an empty string, so the report then prints the file status
// label with nothing after it.
QString FilingCode(const std::string& status) {
  if (status == "Single") return QStringLiteral("S");
  if (status == "Head") return QStringLiteral("HH");
  if (status == "MFJ") return QStringLiteral("MFJ");
  if (status == "MarriedSep") return QStringLiteral("MFS");
  return QString();
}

// Plain numbers as short decimal text (12.5, 40, 0.25).
QString Short(float v) { return CStr(v); }
// Goes through double so that whole numbers take the same CStr path as the fractional ones.
QString Short(int v) { return CStr(static_cast<double>(v)); }

// The drawing steps share one cursor and one font, both held in vs, so each step starts from
// whatever position, size and weight the step before it left. The vs member must stay declared
// before firstPage, whose initializer reads the current page from it.
struct Report {
  VSPrinter& vs;
  // The report's own first page: it is numbered among its own pages, as
  // every other paper is, whatever document it is drawn into.
  int firstPage = vs.CurrentPage();
  // What the maintenance run was worked from, not what computed since.
  const MaintenanceBasis& b = MaintResults.Basis;

  void Font(double size, bool bold) {
    vs.FontSize = size;
    vs.FontBold = bold;
  }
  void Para(const QString& text = QString()) { vs.ParagraphText(text); }
  void Text(const QString& text) { vs.PrintText(text); }
  void At(double x) { vs.CurrentX = x; }
  // Right-aligns by measuring the text in the font now set, so any change of size or weight has to
  // come before the call. With an edge of 4280 and a text 600 wide, printing starts at 3680.
  void AmountAt(const QString& amount, double edge) {
    vs.CurrentX = edge - vs.TextWidth(amount);
    Para(amount);
  }

  void Header(const QString& caseName) {
    vs.DocStartSetting = 0;
    vs.FontName = QStringLiteral("Tahoma");
    vs.FontItalic = false;
    Font(12, false);
    vs.CurrentY = kFirstY;
    Para();
    // A name of one space counts as no name, and the whole title line is then left out.
    if (!caseName.isEmpty() && caseName != QLatin1String(" ")) {
      Text(QStringLiteral("Spousal Maintenance Report For:  "));
      Para(caseName);
      Para();
    }
    // The three lines below are left out only when their setting is exactly "No"; any other value,
    // an empty one included, prints them.
    auto setting = [](const char* key) { return GetSetting(kWaApp, kPrefs, QLatin1String(key)); };
    if (setting("NameCheck") != QLatin1String("No")) {
      Text(QStringLiteral("    Prepared By:  "));
      Para(setting("PreparerName"));
    }
    if (setting("OfficeCheck") != QLatin1String("No")) {
      Text(QStringLiteral("    Office:  "));
      Para(setting("PreparerOffice"));
    }
    if (setting("DateCheck") != QLatin1String("No")) {
      Text(QStringLiteral("    Date:  "));
      Para(ShortDateToday());
    }
    Para();
    Para();
  }

  // The score is printed as the text handed in, while the wording of the award further down is
  // chosen from the number in MaintResults.
  void LeftColumn(const QString& scoreText) {
    const MaintenanceResults& m = MaintResults;
    Font(14, true);
    Para(QStringLiteral("Case Score Summary"));
    Font(10, false);
    Para();
    Text(QStringLiteral("The Case Score on a Scale of 0 to 100 is: "));
    vs.FontBold = true;
    Para(scoreText);
    vs.FontBold = false;
    Para();
    Para(QString::fromStdString(m.CaseAssessment));
    Para();

    Font(14, true);
    Para(QStringLiteral("Spousal Maintenance Term Recommendations"));
    Font(10, false);
    Para();
    Para(QString::fromStdString(m.MaintTermLine1));
    Para(QString::fromStdString(m.MaintTermLine2));
    Para();

    Font(14, true);
    Para(QStringLiteral("Suggested Spousal Maintenance Award"));
    Font(10, false);
    Para();
    const float a = m.SuggestedMaintAward;
    const QString yearly = Format(a, kAward);
    // The monthly figure is rounded on its own for display: an award of 10000 shows as $10,000 a
    // year and $833 a month, which does not multiply back to the yearly figure.
    const QString monthly = Format(a / 12.0f, kAward);
    // Written as a negated test so that a value that is not a number also lands here, along with
    // zero and negative awards. Above zero, a score of exactly 25 already gets the firmer
    // "Recommended" wording.
    if (!(a > 0))
      Para(QStringLiteral(" No Maintenance Is Recommended"));
    else if (m.CaseScore >= 25.0f)
      Para(QStringLiteral(" Recommended Maintenance Is ") + yearly + QStringLiteral(" Per Year  Or  ") + monthly +
           QStringLiteral(" Per Month."));
    else
      Para(QStringLiteral(" If Maintenance Is Awarded, ") + yearly + QStringLiteral(" Per Year  Or  ") + monthly +
           QStringLiteral(" Per Month Is Suggested."));
    // These blank lines are part of the layout: the height reached after them is where the table
    // headings start. The case data on the right has no say in that height, so rows added there
    // need room within it.
    for (int i = 0; i < 7; ++i) Para();
  }

  void CaseData(double y0) {
    vs.CurrentY = y0;
    At(kRightColumn);
    Font(14, true);
    Para(QStringLiteral("Case Data"));
    Font(10, false);
    Para();
    // This label is only measured, to set where the values begin. The measuring must follow the
    // change to 10 points above, or the column would be spaced for the 14 point heading.
    const double valueColumn = kRightColumn + vs.TextWidth(QStringLiteral(" Claimant's Exemptions "));
    auto row = [&](const QString& label, const QString& value) {
      At(kRightColumn);
      Text(label);
      At(valueColumn);
      Para(QStringLiteral(" = ") + value);
    };
    auto line = [&](const QString& text) {
      At(kRightColumn);
      vs.ParagraphTextFitted(text, kCaseColumnRight);
    };
    row(QStringLiteral(" Years Of Marriage"), Short(b.marriageYears));
    row(QStringLiteral(" Age Of Claimant"), Short(b.claimAgeYears));
    row(QStringLiteral(" Claimant Ed/Skill"), Short(b.claimEdSkill));
    Para();
    row(QStringLiteral(" Number Of Children"), Short(b.numChildren));
    row(QStringLiteral(" Number Of Minors"), Short(b.numMinors));
    if (b.custodyType == "Split") {
      Para();
      line(QStringLiteral("    - Split Custody -"));
      row(QStringLiteral(" Claimant's Children"), Short(b.claimSplitCount));
      row(QStringLiteral(" Other's Children"), Short(b.otherSplitCount));
    }
    if (b.custodyType == "Shared") {
      Para();
      line(QStringLiteral("    - Shared Custody - "));
      // One decimal is kept because nights can be halves: 182.5 prints as 182.5 and 110 as 110.0.
      row(QStringLiteral(" Claimant's Nights "), Format(b.claimYearNights, QStringLiteral("###.0")));
      row(QStringLiteral(" Other's Nights "), Format(b.otherYearNights, QStringLiteral("###.0")));
    }
    // This tests minors, while the caregiver line below tests all children, so a case whose
    // children are all grown skips this block and can still name a caregiver.
    if (b.numMinors != 0) {
      Para();
      line(QStringLiteral(" Children Claimed Under Age 17"));
      line(QStringLiteral(" Claimant = ") + Short(b.claimUnder17Children));
      line(QStringLiteral(" Other Party = ") + Short(b.otherUnder17Children));
    }
    Para();
    At(kRightColumn);
    Text(QStringLiteral(" Claimant's File Status: "));
    Para(FilingCode(b.claimFilingStatus));
    At(kRightColumn);
    Text(QStringLiteral(" Other's File Status: "));
    Para(FilingCode(b.otherFilingStatus));
    if (b.numChildren != 0) {
      Para(QStringLiteral(" "));
      if (b.caregiverType == 1) line(QStringLiteral(" Primary Caregiver: Claimant"));
      else if (b.caregiverType == 2) line(QStringLiteral(" Caregiving: Shared Equally"));
      else if (b.caregiverType == 3) line(QStringLiteral(" Primary Caregiver: Other"));
    }
    for (int i = 0; i < 3; ++i) Para();
  }

  // At most one table entry matches the custody type, and it supplies the words after each party's
  // name. With no match the two party headings are left out, but Present Value is still printed
  // and the cursor still ends where the tables begin.
  void Headings(double y1) {
    static const std::pair<const char*, std::pair<const char*, const char*>> kHeadings[] = {
        {"NoMinors", {"(no minors)", "(no minors)"}},
        {"Cust", {"(custodial)", "(non-custodial)"}},
        {"NonCust", {"(non-custodial)", "(custodial)"}},
        {"Shared", {"(shared custody)", "(shared custody)"}},
        {"Split", {"(split custody)", "(split custody)"}},
    };
    vs.CurrentY = y1;
    Font(14, true);
    for (const auto& [custody, qualifiers] : kHeadings) {
      if (b.custodyType != custody) continue;
      auto heading = [&](double x, const QString& name, const char* qualifier) {
        At(x);
        Font(14, true);
        Text(name);
        Font(13, false);
        Text(QLatin1String(qualifier));
        // Both headings are printed without ending the line, so they share it with Present Value.
        // Going back to 14 points keeps that last heading at full size.
        vs.FontSize = 14;
      };
      heading(vs.MarginLeft, QStringLiteral("Claimant "), qualifiers.first);
      heading(kOtherLabels,
              b.custodyType == "NoMinors" ? QStringLiteral("Other Party ") : QStringLiteral("Other Parent "),
              qualifiers.second);
    }
    // The qualifiers above leave bold off, so it is turned on again for this heading.
    vs.FontBold = true;
    At(kRightColumn);
    Para(QStringLiteral("Present Value"));
    Para();
    Font(10, false);
  }

  // Draws one party's rows as MaintTableRows builds them, from the income, custody and filing
  // status kept with the run. The caller gives both tables the same top, and they stay level line
  // by line because both parties get the same number of rows.
  void Table(bool claimant, double top) {
    const double left = claimant ? vs.MarginLeft : kOtherLabels;
    const double edge = claimant ? kClaimAmountEdge : kOtherAmountEdge;
    vs.CurrentY = top;
    for (const MaintTableRow& row :
         MaintTableRows(MaintResults, b.income, b.custodyType,
                        claimant ? b.claimFilingStatus : b.otherFilingStatus, claimant)) {
      // A blank row holds the place of a prior support line that only the other party has;
      // skipping it would lift the rest of this table by one line.
      if (row.blank) {
        Para();
        continue;
      }
      // The dashes above the net income come with no label and go straight to AmountAt, which sets
      // its own position.
      if (!row.label.isEmpty()) {
        At(left);
        Text(row.label);
      }
      if (row.prorated) {
        vs.FontSize = 8;
        Text(QStringLiteral(" (prorated)"));
        // The size must be back at 10 before AmountAt measures the amount, or it would miss the
        // right edge.
        vs.FontSize = 10;
      }
      AmountAt(row.amount, edge);
    }
  }

  void Notes() {
    const PartyIncomeBlock& in = b.income;
    Para();
    // Entry 0 of the notes belongs to the claimant and entry 1 to the other party; each prints
    // only if that party's income was imputed.
    if (in.ClaimImputed == "Imputed") Para(QString::fromStdString(in.ImputeNotes[0]));
    if (in.OtherImputed == "Imputed") Para(QString::fromStdString(in.ImputeNotes[1]));
    Para();
    Font(10, true);
    Para(QString::fromStdString(MaintResults.MaintTaxMessage));
    vs.FontBold = false;
  }

  void PresentValueBlock(double top) {
    const MaintenanceResults& m = MaintResults;
    At(kRightColumn);
    vs.CurrentY = top;
    // The result is empty after each maintenance run that stores its recommendation, since
    // CalculateMaint resets it. A present value of zero is still printed as an amount. Returning
    // here leaves the font at 8 points, which the caller sets back before the notes.
    if (!m.PVResult || *m.PVResult < 0) {
      vs.FontSize = 8;
      Para(QStringLiteral("No Present Value Calculation"));
      return;
    }
    vs.FontSize = 10;
    Para(QStringLiteral("  ") + Format(*m.PVResult, kAmount));
    Para();
    Para();
    vs.FontSize = 8;
    At(kRightColumn);
    Para(QStringLiteral("Duration In Years = ") + Short(m.PVValuedYears));
    Para();
    At(kRightColumn);
    Para(QStringLiteral("Tax Rate = ") + Short(m.PVValuedTaxRate));
    Para();
    At(kRightColumn);
    Para(QStringLiteral("Discount Rate = ") + QString::fromStdString(m.PVValuedDiscount));
    Para();
  }

  void Footer() {
    Font(8, false);
    vs.CurrentY = kFooterY;
    At(vs.MarginLeft);
    Text(QStringLiteral("Paxwold 2020        "));
    // The report never adds a page: the footer stands on its last, which
    // also gives the count.
    const int pages = vs.CurrentPage() - firstPage + 1;
    PageNumbers numbers;
    // The last page is both the page number and the count. A report that starts on page 3 of its
    // document and stays there gives 3 - 3 + 1 = 1 for both.
    numbers.Print(vs, pages, pages);
    Para();
  }
};

}  // namespace

// Draws the columns by going back up the page: heights are saved as they are reached and handed to
// the step that has to start there. The claimant's name and the score text are read from the
// maintenance window's controls, the other figures from MaintResults.
void PrintMaintReport(VSPrinter& vs) {
  Form3& f = Forms::Get<Form3>();
  // Must be built before anything is drawn, because it notes the current page as the report's
  // first.
  Report r{vs};
  r.Header(f.C(QStringLiteral("ClaimantName")).Text());
  r.Font(12, false);
  r.Font(14, true);
  // Saved before the left column moves the cursor, so that the case data starts level with it.
  const double y0 = vs.CurrentY;
  r.LeftColumn(f.C(QStringLiteral("CaseScore")).Text());
  const double y1 = vs.CurrentY;
  r.CaseData(y0);
  r.Headings(y1);
  const double top = vs.CurrentY;
  r.Table(true, top);
  r.Table(false, top);
  // Read after the second table only, which serves for both because they have equally many rows.
  const double belowTables = vs.CurrentY;
  r.PresentValueBlock(top);
  // The present value block has moved the cursor in the right column, so the notes are put back
  // under the tables at the left margin.
  vs.CurrentY = belowTables;
  r.At(vs.MarginLeft);
  r.Font(10, false);
  r.Notes();
  r.Footer();
  // Leaves the printer in plain 10 point Tahoma, not the footer's 8 points, for whatever is drawn
  // next.
  vs.FontName = QStringLiteral("Tahoma");
  r.Font(10, false);
  vs.FontItalic = false;
}
