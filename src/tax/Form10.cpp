#include "tax/Form10.h"

#include <QWidget>
#include <string>

#include "case/CaseGlobals.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "platform/Screen.h"
#include "shell/Display.h"
#include "tax/PartyTaxes.h"

namespace {

const CtlSpec kDesign[] = {
    {.kind = CtlKind::Picture, .name = "Picture1", .left = 60, .top = 60, .width = 5960, .height = 3465,
     .foreColor = 0x000000, .backColor = 0xFFFFFF, .border = true},
    {.kind = CtlKind::Menu, .name = "PrintCred", .caption = "Print"},
    {.kind = CtlKind::Menu, .name = "PrintCredit", .container = "PrintCred", .caption = "Print Tax Credits"},
};

const QString kAmount = QStringLiteral("$##,###,##0");
const QString kShare = QStringLiteral("#.###");

// One party's values as the run left them.
struct PartyCredits {
  float childTaxCredit, careCredit;
  double otherCredits;  // as the income window keeps it, to the cent at any size
  float federalTax, mfjShare, addChildTaxCredit, eic, totalCredits;
  double selfIncome, spouseSelfIncome;
  float qbiDeduction, qbiLoss;
  const std::string* filingStatus;
};

PartyCredits CreditsOf(TaxCreditsParty party, const TaxCreditsRun& run) {
  const PartyTaxResults& r = run.taxes;
  const PartyIncomeBlock& p = run.income;
  if (party == TaxCreditsParty::Claimant)
    return {r.ClaimChildTaxCredit, r.ClaimCareCredit, p.ClaimOtherCreditsAmt, r.ClaimFederalTax, r.ClaimMFJShare,
            r.ClaimAddChildTaxCredit, r.ClaimEIC, r.ClaimTaxCredits, p.ClaimSelfIncome, p.ClaimSpouseSelfIncome,
            p.ClaimQBIDeduction, p.ClaimQBILoss, &run.claimFilingStatus};
  return {r.OtherChildTaxCredit, r.OtherCareCredit, p.OtherOtherCreditsAmt, r.OtherFederalTax, r.OtherMFJShare,
          r.OtherAddChildTaxCredit, r.OtherEIC, r.OtherTaxCredits, p.OtherSelfIncome, p.OtherSpouseSelfIncome,
          p.OtherQBIDeduction, p.OtherQBILoss, &run.otherFilingStatus};
}

// The express window's "Column 2" choice: the claimant is then the mother.
bool ClaimantIsMother() {
  Form* f1 = Forms::ByName(QStringLiteral("Form1"));
  Control* option = f1 ? f1->Find(QStringLiteral("MParentOption")) : nullptr;
  return option && option->Value() != 0;
}

QString Amount(float value) { return Format(value, kAmount); }
QString Amount(double value) { return Format(value, kAmount); }

}  // namespace

TaxCreditsRun CurrentTaxCreditsRun() { return {TaxResults, PartyIncome, ClaimFilingStatus, OtherFilingStatus}; }

Form10::Form10() : Form(QStringLiteral("Form10"), QStringLiteral("TAX CREDITS"), 6075, 3600, kDesign) {
  SetFontName(QStringLiteral("Tahoma"));
  SetFontSize(9.75);
  C("PrintCredit").Click = [this] { PrintCredit_Click(); };
}

QStringList TaxCreditLines(TaxCreditsParty party, const TaxCreditsRun& run) {
  const PartyCredits c = CreditsOf(party, run);
  const bool claimant = party == TaxCreditsParty::Claimant;
  const bool mother = ClaimantIsMother();
  const bool joint = *c.filingStatus == "MFJ";

  QStringList lines;
  if (claimant)
    lines << (mother ? QStringLiteral("Claimant - Mother's Tax Credits") : QStringLiteral("Claimant - Father's Tax Credits"));
  else
    lines << (mother ? QStringLiteral("Other Parent - Father's Tax Credits")
                     : QStringLiteral("Other Parent - Mother's Tax Credits"));
  lines << QString();
  lines << QStringLiteral(" Child Tax Credit = ") + Amount(c.childTaxCredit);
  lines << QStringLiteral(" Child Care Credit = ") + Amount(c.careCredit);
  lines << QStringLiteral(" Other Entered Credits = ") + Amount(c.otherCredits);
  lines << QString();

  // The non-refundable credits go no further than the federal tax; on a joint
  // return the stored tax is the party's share, so the whole return's tax is
  // found again through the share. A party with a share of 0 bears none of
  // the joint tax (its prorated tax and total are 0): the limit is 0.
  // The sum and the limit are 4-byte floats; an amount beyond their range
  // stays at the largest float instead of becoming infinite, which no amount
  // pattern can show.
  float sum = ToSingle(static_cast<double>(c.careCredit) + c.childTaxCredit + c.otherCredits);
  QString label;
  if (joint) {
    label = QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = ");
    const float limit = c.mfjShare != 0 ? ToSingle(static_cast<double>(c.federalTax) / c.mfjShare) : 0.0f;
    if (sum > limit) sum = limit;
  } else {
    label = QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = ");
    if (sum > c.federalTax) sum = c.federalTax;
  }
  lines << label + Amount(sum);
  lines << QString();

  lines << QStringLiteral(" Additional Child Tax Credit = ") + Amount(c.addChildTaxCredit);
  lines << QStringLiteral(" Earned Income Tax Credit = ") + Amount(c.eic);
  lines << QString();
  if (joint)
    lines << (claimant ? QStringLiteral(" MFJ PRORATED by Claimant's Share of Income (")
                       : QStringLiteral(" MFJ PRORATED by Other's Share of Income (")) +
                 Format(c.mfjShare, kShare) + QStringLiteral(")");
  lines << QStringLiteral(" Total - All Tax Credits = ") + Amount(c.totalCredits);
  return lines;
}

QStringList TaxCreditWindowLines(TaxCreditsParty party, const TaxCreditsRun& run) {
  const PartyCredits c = CreditsOf(party, run);
  const bool claimant = party == TaxCreditsParty::Claimant;
  QStringList lines = TaxCreditLines(party, run);
  lines << QString() << QString();
  if (c.selfIncome != 0 || c.spouseSelfIncome != 0) {
    lines << (claimant ? QStringLiteral(" Claimant's Business Deduction = ")
                       : QStringLiteral(" Other Party's Business Deduction = ")) +
                 Amount(c.qbiDeduction);
    if (c.qbiLoss < 0)
      lines << (claimant ? QStringLiteral(" Claimant's Business Loss Carryover = ")
                         : QStringLiteral(" Other Party's Business Loss Carryover = ")) +
                   Amount(c.qbiLoss);
  }
  return lines;
}

void Form10::DrawCredits(TaxCreditsParty party, const TaxCreditsRun& run) {
  run_ = run;
  Control& pic = C(QStringLiteral("Picture1"));
  Canvas& canvas = *pic.canvas();
  canvas.Cls();
  canvas.ForeColor = pic.ForeColor();
  for (const QString& line : TaxCreditWindowLines(party, run_)) canvas.Print(line);
  pic.widget()->update();
}

void ShowTaxCredits(TaxCreditsParty party, const TaxCreditsRun& run) {
  // Every press builds a new window, so only one party is ever on screen.
  Forms::Unload<Form10>();
  Form10& f = Forms::Get<Form10>();
  ScaleForm(f);
  const ScreenMetrics m = CurrentScreen();
  f.SetLeft((m.widthTwips - f.Width()) / 2);
  f.SetTop((m.heightTwips - f.Height()) / 2);
  f.Show();
  f.DrawCredits(party, run);
}
