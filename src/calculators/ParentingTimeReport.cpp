// The parenting-time report: each child's overnights, the average overnights
// for each family size and the two shared-custody factors for each family
// size, on one page printed straight on the system printer.
#include <algorithm>
#include <cmath>

#include "calculators/Form16.h"
#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CaseState.h"
#include "case/Form1.h"
#include "platform/Convert.h"
#include "printing/DirectFrame.h"
#include "printing/DirectPrinter.h"

namespace {

constexpr double kLeft = 15;
constexpr double kLabelX = 17;
constexpr double kClaimX = 75;
constexpr double kOtherX = 115;
constexpr double kRight = 191;
const QString kNights = QStringLiteral("###.0");
const QString kFactor = QStringLiteral("###.##0");

void At(double x, const QString& text, bool lineEnd) {
  DirectPrinter& p = SysPrinter();
  p.CurrentX = x;
  p.Print(text, lineEnd);
}

// The bold block that opens a table: title and column headings, the second
// title line and, when the express window shows the parent choice, the
// parent labels.
void TableHead(const QString& title, const QString& claimHead, const QString& otherHead, const QString& second) {
  DirectPrinter& p = SysPrinter();
  p.FontBold = true;
  At(kLabelX, title, false);
  At(kClaimX, claimHead, false);
  At(kOtherX, otherHead, true);
  At(kLabelX, second, false);
  Control& mother = Forms::Get<Form1>().C(QStringLiteral("MParentOption"));
  if (mother.Visible()) {
    const bool claimantIsMother = mother.Value() != 0;
    At(kClaimX, claimantIsMother ? QStringLiteral("(Mother)") : QStringLiteral("(Father)"), false);
    At(kOtherX, claimantIsMother ? QStringLiteral("(Father)") : QStringLiteral("(Mother)"), true);
  }
  p.Print(QString());
  p.FontBold = false;
}

void Row(const QString& label, double claim, double other, const QString& pattern) {
  At(kLabelX, label, false);
  At(kClaimX, Format(claim, pattern), false);
  At(kOtherX, Format(other, pattern), true);
}

QString ChildLabel(int row, int n) {
  // Row r of n children, counted from the youngest (row 0).
  if (row == n - 1 || (row == 4 && n > 5)) {
    if (n == 1) return QStringLiteral("Only Child");
    return n > 5 ? QStringLiteral("Oldest Child(ren)") : QStringLiteral("Oldest Child");
  }
  if (row == 0) return QStringLiteral("Youngest Child");
  if (n == 3) return QStringLiteral("Middle Child");
  if (row == 1) return QStringLiteral("2nd Youngest Child");
  if (row == 2) return n == 4 ? QStringLiteral("2nd Oldest Child") : QStringLiteral("Middle Child");
  return QStringLiteral("2nd Oldest Child");
}

QString TierLabel(int k, int n) {
  if (k == 1) return QStringLiteral("1 Child");
  if (k == 5 && n > 5) return QStringLiteral("5 or More Children");
  return QStringLiteral("%1 Children").arg(k);
}

}  // namespace

void Form16::PrintTime() {
  // The printout works the tiers and averages out of the boxes as the
  // window's close would, writing them into the case as it goes: a print
  // leaves the case as it found it, so everything goes back when it ends.
  const CaseStateGuard kept;
  AssignTierVars();
  CalculateAvTime();
  CalculateTierTotal();

  // What is drawn goes to the printer only when the whole page is done.
  DirectPrintJob job;
  DirectPrinter& p = SysPrinter();
  ResetPrinterFont();
  p.Orientation = 1;
  p.ScaleMode = 6;
  double f = p.PrintQuality / 300.0;
  if (f < 0.6) f = 0.6;
  const int frameWidth = std::max(3, static_cast<int>(std::nearbyint(5 * f)));

  p.CurrentY = kLeft;
  PrintPreparerHeader(12, 10);
  p.FontSize = 12;
  p.Print(QString());
  p.Print(QString());

  p.FontName = QStringLiteral("Tahoma");
  p.FontSize = 8;
  const double top = p.CurrentY;
  p.Print(QString());

  const int n = NumMinors;
  TableHead(QStringLiteral("Parenting Time"), QStringLiteral("Claimant's Nights"),
            QStringLiteral("Other Party's Nights"), QStringLiteral("(By Child)"));
  for (int r = 4; r >= 0; --r)
    if (n >= r + 1) Row(ChildLabel(r, n), ClaimNightsByChild[r], OtherNightsByChild[r], kNights);
  p.Print(QString());
  p.Print(QString());

  struct Table {
    const char* title;
    const char* claimHead;
    const char* otherHead;
  };
  const Table tables[] = {
      {"Average Parenting Time", "Claimant's Av. Nights", "Other Party's Av. Nights"},
      {"Shared Sum of Days Factor", "Claimant's Factor", "Other Party's Factor"},
      {"Shared Sum of Days Squared Factor", "Claimant's Factor", "Other Party's Factor"},
  };
  for (int t = 0; t < 3; ++t) {
    TableHead(QString::fromLatin1(tables[t].title), QString::fromLatin1(tables[t].claimHead),
              QString::fromLatin1(tables[t].otherHead), QStringLiteral("(By Family Size)"));
    for (int k = 5; k >= 1; --k) {
      if (n < k) continue;
      const double ck = ClaimNightsByTier[k];
      const double ok = OtherNightsByTier[k];
      if (t == 0) Row(TierLabel(k, n), ck, ok, kNights);
      else if (t == 1) Row(TierLabel(k, n), ck / (ck + ok), ok / (ck + ok), kFactor);
      else Row(TierLabel(k, n), ck * ck / (ck * ck + ok * ok), ok * ok / (ck * ck + ok * ok), kFactor);
    }
    p.Print(QString());
    if (t < 2) p.Print(QString());
  }

  p.DrawWidth = frameWidth;
  p.FillStyle = 1;
  const double bottom = p.CurrentY;
  p.Box(kLeft, top, kRight, bottom);
  p.CurrentX = 0;
  p.CurrentY = bottom;

  p.Print(QString());
  p.Print(QString());
  p.FontSize = 8;
  At(kLeft, QStringLiteral("Note: Claimant's Factor Equals: (Claimant's Av. Nights) Divided By (365 Nights)"), true);
  At(kLeft, QStringLiteral("Note: Other Party's Factor Equals: (Other Party's Av. Nights) Divided By (365 Nights)"),
     true);
  p.Print(QString());
  p.Print(QString());
  p.FontSize = 6;
  const QString rest = QStringLiteral(
      " Divided By (The Sum Of The Other Party's Av. Nights Squared Plus The Claimant's Av. Nights Squared)");
  At(kLeft, QStringLiteral("Sum of Days Squared"), true);
  At(kLeft, QStringLiteral("Claimant's Factor Equals: (Claimant's Av. Nights Squared)") + rest, true);
  At(kLeft, QStringLiteral("Other Party's Factor Equals: (Other Party's Av. Nights Squared)") + rest, true);
  job.End();
}

void Form16::PrintParentingTime_Click() {
  if (RefuseUnreadNights()) return;
  if (!ChooseDirectPrinter(this)) return;
  try {
    PrintTime();
  } catch (...) {
    // Ends quietly; the print job has dropped what was drawn.
  }
}
