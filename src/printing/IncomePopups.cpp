#include "printing/IncomePopups.h"

#include <algorithm>
#include <initializer_list>

#include "case/Form1.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "printing/DirectFrame.h"
#include "printing/DirectPrinter.h"
#include "support/WholeDollars.h"

namespace {

const QString kMoney = QStringLiteral("$###,##0");

// The amounts are read as the income windows keep them, 8-byte: a 4-byte
// copy holds no cents past $131,072 and printed $131,072.49 as "$131,073".
// Each prints as the whole dollars it counts.
QString money(double v) { return Format(WholeDollars(v), kMoney); }

// A column's total income as its items print: the sum of each item's whole
// dollars, so the items add to the total under them ($113,476.80 of items
// with cents printed a total a dollar short of the dollars above it).
double totalAsPrinted(std::initializer_list<double> items) {
  double total = 0;
  for (const double item : items) total += WholeDollars(item);
  return total;
}

bool selected(Form& f, const char* name) {
  Control* c = f.Find(QLatin1String(name));
  return c && c->Value() != 0;
}

// The text flow of one page: labels at the label column, values at the
// amount columns, each row ended by its last value.
struct Flow {
  DirectPrinter& p = SysPrinter();
  void at(double x, const QString& text, bool end = false) {
    p.CurrentX = x;
    p.Print(text, end);
  }
  void empty() { p.Print(QString(), true); }
  void heading(const QString& text) {
    p.FontBold = true;
    at(DirectLabelX, text, true);
    p.FontBold = false;
    empty();
  }
  void row(const QString& label, const QString& v1, const QString& v2) {
    at(DirectLabelX, label);
    at(DirectCol1X, v1);
    at(DirectCol2X, v2, true);
  }
  void halfLine() { p.CurrentY += DirectLineHeight / 2; }
  void columnRules() {
    p.Line(DirectCol1X, p.CurrentY, DirectCol1X + 15, p.CurrentY);
    p.Line(DirectCol2X, p.CurrentY, DirectCol2X + 15, p.CurrentY);
    halfLine();
  }
};

// The page start: header, two empty 12-pt lines, then the body; returns the
// y of the box's top.
double startPage(Flow& f, bool firstPage) {
  DirectPrinter& p = f.p;
  p.CurrentY = DirectTopY;
  PrintPreparerHeader(12, 10);
  const double headerEnd = p.CurrentY;
  p.FontSize = 12;
  f.empty();
  f.empty();
  if (firstPage) {
    p.FontSize = 8;
    p.CurrentY = std::max(DirectBodyTopY, headerEnd);
  } else {
    RestoreDirectBodyFont();
  }
  const double top = p.CurrentY;
  f.empty();
  return top;
}

void closePage(Flow& f, double top) {
  DirectPrinter& p = f.p;
  p.FontBold = true;
  p.Print(QString(), true);
  p.FontBold = false;
  f.empty();
  f.empty();
  const double bottom = p.CurrentY;
  p.FillStyle = 1;
  p.Box(DirectLeftEdge, top, DirectRightEdge, bottom);
  p.FillStyle = 0;
}

QString children(bool checked, float inHome, float notInHome) {
  if (!checked) return QStringLiteral("No");
  return QStringLiteral("Yes - ") + Format(static_cast<double>(inHome) + notInHome, QStringLiteral("##"));
}

void pageBothParties(Form13& claim, Form14& other) {
  const PartyIncomeBlock& b = PartyIncome;
  Flow f;
  const double top = startPage(f, true);
  DirectPrinter& p = f.p;
  p.FontBold = true;
  f.at(DirectLabelX, QStringLiteral("Gross Yearly Income"));
  f.at(DirectCol1X, QStringLiteral("Claimant"));
  f.at(DirectCol2X, QStringLiteral("Other Party"), true);
  f.empty();
  p.FontBold = false;
  f.row(QStringLiteral("Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)"),
        money(b.ClaimEarnedIncome), money(b.OtherEarnedIncome));
  f.row(QStringLiteral("Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)"),
        money(b.ClaimEarnedExemptIncome), money(b.OtherEarnedExemptIncome));
  f.row(QStringLiteral("Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)"), money(b.ClaimSelfIncome),
        money(b.OtherSelfIncome));
  f.row(QStringLiteral("Short Term Capital Gains, Investment Interest (Subject to Fed and NII Tax, but not FICA or SE Tax)"),
        money(b.ClaimSTIncome), money(b.OtherSTIncome));
  f.row(QStringLiteral("Long Term Capital Gains (Subject to Lower Federal Tax Rates and NII Tax)"), money(b.ClaimLTIncome),
        money(b.OtherLTIncome));
  f.row(QStringLiteral("Rentals, Royalties, Annuities (Subject to Fed and NII Tax, but not FICA/SE)"),
        money(b.ClaimPTIncome), money(b.OtherPTIncome));
  f.row(QStringLiteral("Qualified Retirement Plans, Unemployment, Non-Investment Income (Subject to Fed Tax)"),
        money(b.ClaimPensionIncome), money(b.OtherPensionIncome));
  f.row(QStringLiteral("Income Not Subject to Fed Taxes (Int. on Tax Free Bonds, Prior Alimony/Maint Ordered After 2018)"),
        money(b.ClaimFreeIncome), money(b.OtherFreeIncome));
  f.row(QStringLiteral("Alimony/Maint Received From Prior Marriages (Ordered Before 2019 and Subject to Fed Tax)"),
        money(b.ClaimPriorMaintIncome), money(b.OtherPriorMaintIncome));
  f.row(QStringLiteral("Social Security Benefits (Portion May Be Subject to Fed Tax)"), money(b.ClaimSSIncome),
        money(b.OtherSSIncome));
  f.columnRules();
  f.row(QStringLiteral("Total Income From All Sources"),
        money(totalAsPrinted({b.ClaimEarnedIncome, b.ClaimEarnedExemptIncome, b.ClaimSelfIncome, b.ClaimSTIncome,
                              b.ClaimLTIncome, b.ClaimPTIncome, b.ClaimPensionIncome, b.ClaimFreeIncome,
                              b.ClaimPriorMaintIncome, b.ClaimSSIncome})),
        money(totalAsPrinted({b.OtherEarnedIncome, b.OtherEarnedExemptIncome, b.OtherSelfIncome, b.OtherSTIncome,
                              b.OtherLTIncome, b.OtherPTIncome, b.OtherPensionIncome, b.OtherFreeIncome,
                              b.OtherPriorMaintIncome, b.OtherSSIncome})));
  f.empty();
  f.heading(QStringLiteral("Adjustments To Gross Income For Fed Tax Calculation"));
  f.row(QStringLiteral("Yearly IRA Deduction Taken On Form 1040"), money(b.ClaimIRAAmt), money(b.OtherIRAAmt));
  f.row(QStringLiteral("Other Yearly Income Adjustments Entered on Form 1040"), money(b.ClaimOtherDeductAmt),
        money(b.OtherOtherDeductAmt));
  f.row(QStringLiteral("SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions"),
        money(b.ClaimSERetireAmt), money(b.OtherSERetireAmt));
  f.row(QStringLiteral("Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)"),
        money(b.ClaimSEHealthAmt), money(b.OtherSEHealthAmt));
  f.empty();
  f.heading(QStringLiteral("Fed Tax Credits And Deductions"));
  const bool claimItemizes = selected(claim, "ClaimItemizedDeduction");
  const bool otherItemizes = selected(other, "PayerItemizedDeduction");
  f.row(QStringLiteral("Type of Deduction"), claimItemizes ? QStringLiteral("Itemized") : QStringLiteral("Standard"),
        otherItemizes ? QStringLiteral("Itemized") : QStringLiteral("Standard"));
  if (claimItemizes || otherItemizes) {
    f.at(DirectLabelX, QStringLiteral("   Itemized"));
    if (claimItemizes) f.at(DirectCol1X, money(b.ClaimItemizedAmt));
    if (otherItemizes) f.at(DirectCol2X, money(b.OtherItemizedAmt));
    f.empty();
  }
  f.row(QStringLiteral("Calculate An Earned Income Credit"),
        selected(claim, "ClaimEICCheck") ? QStringLiteral("Yes") : QStringLiteral("No"),
        selected(other, "PayerEICCheck") ? QStringLiteral("Yes") : QStringLiteral("No"));
  f.row(QStringLiteral("Other Federal Tax Credits Taken on Form 1040 (Except for Child Tax and Child Care Credits)"),
        money(b.ClaimOtherCreditsAmt), money(b.OtherOtherCreditsAmt));
  f.halfLine();
  f.at(DirectLabelX, QStringLiteral("Note: Child Tax and Child Care Credits are Calculated in Program"), true);
  f.empty();
  f.heading(QStringLiteral("Other Deductions Applied to Child Support Worksheet And Prior Alimony/Maintenance Paid"));
  f.row(QStringLiteral("Yearly State Industrial Insurance Deductions"), money(b.ClaimStIndusAmt), money(b.OtherStIndusAmt));
  f.row(QStringLiteral("Yearly Mandatory Union/Professional Dues"), money(b.ClaimDuesAmt), money(b.OtherDuesAmt));
  f.row(QStringLiteral("Yearly Mandatory Pension Plan Payments"), money(b.ClaimPensionPayAmt), money(b.OtherPensionPayAmt));
  f.row(QStringLiteral("Yearly Voluntary Retirement Contributions"), money(b.ClaimRetireAmt), money(b.OtherRetireAmt));
  f.row(QStringLiteral("Maintenance Paid to Prior Spouses (Ordered Before 2019) and a Fed AGI Deduction"),
        money(b.ClaimMaintPaidOld), money(b.OtherMaintPaidOld));
  f.row(QStringLiteral("Maintenance Paid to Prior Spouses (Ordered After 2018) and Not a Fed AGI Deduction."),
        money(b.ClaimMaintPaidNew), money(b.OtherMaintPaidNew));
  f.empty();
  const bool claimSecFam = selected(claim, "ClaimSecFamCheck");
  const bool otherSecFam = selected(other, "PayerSecFamCheck");
  f.row(QStringLiteral("Children From Other Relationships"),
        children(claimSecFam, b.ClaimSecFamInHome, b.ClaimSecFamNotInHome),
        children(otherSecFam, b.OtherSecFamInHome, b.OtherSecFamNotInHome));
  f.row(QStringLiteral("Other Child Support Paid"), claimSecFam ? money(b.ClaimSecFamSupport) : QStringLiteral("$0"),
        otherSecFam ? money(b.OtherSecFamSupport) : QStringLiteral("$0"));
  closePage(f, top);
}

// The values of one party and its new spouse, for the joint-return pages.
struct JointParty {
  double earned, spouseEarned, exempt, spouseExempt, self, spouseSelf, st, spouseSt, lt, spouseLt, pt, spousePt,
      pension, spousePension, free, spouseFree, priorMaint, spousePriorMaint, ss, spouseSs;
  double ira, otherDeduct, seRetire, seHealth, itemized, otherCredits;
  double stIndus, dues, pensionPay, retire, maintOld, spouseMaintOld, maintNew, spouseMaintNew;
  float secFamInHome, secFamNotInHome;
  double secFamSupport;
};

JointParty jointParty(bool claimant) {
  const PartyIncomeBlock& b = PartyIncome;
  if (claimant)
    return {b.ClaimEarnedIncome, b.ClaimSpouseEarnedIncome, b.ClaimEarnedExemptIncome, b.ClaimSpouseEarnedExemptIncome,
            b.ClaimSelfIncome, b.ClaimSpouseSelfIncome, b.ClaimSTIncome, b.ClaimSpouseSTIncome, b.ClaimLTIncome,
            b.ClaimSpouseLTIncome, b.ClaimPTIncome, b.ClaimSpousePTIncome, b.ClaimPensionIncome,
            b.ClaimSpousePensionIncome, b.ClaimFreeIncome, b.ClaimSpouseFreeIncome, b.ClaimPriorMaintIncome,
            b.ClaimSpousePriorMaintIncome, b.ClaimSSIncome, b.ClaimSpouseSSIncome, b.ClaimIRAAmt, b.ClaimOtherDeductAmt,
            b.ClaimSERetireAmt, b.ClaimSEHealthAmt,
            b.ClaimItemizedAmt, b.ClaimOtherCreditsAmt, b.ClaimStIndusAmt, b.ClaimDuesAmt, b.ClaimPensionPayAmt,
            b.ClaimRetireAmt, b.ClaimMaintPaidOld, b.ClaimSpouseMaintPaidOld, b.ClaimMaintPaidNew,
            b.ClaimSpouseMaintPaidNew, b.ClaimSecFamInHome, b.ClaimSecFamNotInHome, b.ClaimSecFamSupport};
  return {b.OtherEarnedIncome, b.OtherSpouseEarnedIncome, b.OtherEarnedExemptIncome, b.OtherSpouseEarnedExemptIncome,
          b.OtherSelfIncome, b.OtherSpouseSelfIncome, b.OtherSTIncome, b.OtherSpouseSTIncome, b.OtherLTIncome,
          b.OtherSpouseLTIncome, b.OtherPTIncome, b.OtherSpousePTIncome, b.OtherPensionIncome,
          b.OtherSpousePensionIncome, b.OtherFreeIncome, b.OtherSpouseFreeIncome, b.OtherPriorMaintIncome,
          b.OtherSpousePriorMaintIncome, b.OtherSSIncome, b.OtherSpouseSSIncome, b.OtherIRAAmt, b.OtherOtherDeductAmt,
          b.OtherSERetireAmt, b.OtherSEHealthAmt,
          b.OtherItemizedAmt, b.OtherOtherCreditsAmt, b.OtherStIndusAmt, b.OtherDuesAmt, b.OtherPensionPayAmt,
          b.OtherRetireAmt, b.OtherMaintPaidOld, b.OtherSpouseMaintPaidOld, b.OtherMaintPaidNew,
          b.OtherSpouseMaintPaidNew, b.OtherSecFamInHome, b.OtherSecFamNotInHome, b.OtherSecFamSupport};
}

void pageWithNewSpouse(bool claimant, Form& window) {
  const JointParty j = jointParty(claimant);
  const char* pre = claimant ? "Claim" : "Payer";
  auto ctl = [&](const char* name) { return QByteArray(pre) + name; };
  Flow f;
  const double top = startPage(f, false);
  DirectPrinter& p = f.p;
  p.FontBold = true;
  f.at(DirectLabelX, claimant ? QStringLiteral("Gross Yearly Income For Claimant and New Spouse (Filing Jointly)")
                              : QStringLiteral("Gross Yearly Income For Other Party and  New Spouse (Filing Jointly)"));
  f.at(DirectCol1X, claimant ? QStringLiteral("Claimant") : QStringLiteral("Other Party"));
  f.at(DirectCol2X, QStringLiteral("New Spouse"), true);
  p.FontBold = false;
  f.empty();
  f.row(QStringLiteral("Earned Wages, Salaries, and Tips Subject to FICA and Fed/State Tax (Box 1 of Form W-2, Etc)"),
        money(j.earned), money(j.spouseEarned));
  f.row(QStringLiteral("Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)"),
        money(j.exempt), money(j.spouseExempt));
  f.row(QStringLiteral("Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)"), money(j.self),
        money(j.spouseSelf));
  f.row(QStringLiteral("Short Term Capital Gains, Investment Interest (Subject to Fed and NII Tax, but not FICA or SE)"),
        money(j.st), money(j.spouseSt));
  f.row(QStringLiteral("Long Term Capital Gains (Subject to Lower Federal Tax Rates and NII Tax)"), money(j.lt),
        money(j.spouseLt));
  f.row(QStringLiteral("Rentals, Royalties, Annuities (Subject to Fed and NII Tax, but not FICA/SE)"), money(j.pt),
        money(j.spousePt));
  f.row(QStringLiteral("Qualified Retirement Plans, Unemployment, Non-Investment Income (Subject to Federal Tax)"),
        money(j.pension), money(j.spousePension));
  f.row(QStringLiteral("Income Not Subject to Fed Taxes (Int. on Tax Free Bonds, Prior Alimony/Maint Ordered After 2018)"),
        money(j.free), money(j.spouseFree));
  f.row(QStringLiteral("Alimony/Maint Received From Prior Marriages (Ordered Before 2019 and Subject to Fed Tax)"),
        money(j.priorMaint), money(j.spousePriorMaint));
  f.row(QStringLiteral("Social Security Benefits (Portion May Be Subject to Fed Tax)"), money(j.ss), money(j.spouseSs));
  f.columnRules();
  f.row(QStringLiteral("Total Income From All Sources"),
        money(totalAsPrinted({j.earned, j.exempt, j.self, j.st, j.lt, j.pt, j.pension, j.free, j.priorMaint, j.ss})),
        money(totalAsPrinted({j.spouseEarned, j.spouseExempt, j.spouseSelf, j.spouseSt, j.spouseLt, j.spousePt,
                              j.spousePension, j.spouseFree, j.spousePriorMaint, j.spouseSs})));
  f.empty();
  f.heading(claimant ? QStringLiteral("Adjustments To Gross Income")
                     : QStringLiteral("Adjustments To Gross Income For Fed Tax Calculation"));
  auto mid = [&](const QString& label, const QString& v) {
    f.at(DirectLabelX, label);
    f.at(DirectMidColX, v, true);
  };
  mid(QStringLiteral("Yearly IRA Tax Deduction Taken on Form 1040"), money(j.ira));
  mid(QStringLiteral("Other Yearly Income Adjustments Entered on Form 1040"), money(j.otherDeduct));
  mid(QStringLiteral("SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions"), money(j.seRetire));
  mid(QStringLiteral("Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)"), money(j.seHealth));
  f.empty();
  f.heading(QStringLiteral("Fed Tax Credits And Deductions"));
  const bool itemizes = selected(window, ctl("ItemizedDeduction").constData());
  mid(QStringLiteral("Type of Deduction"), itemizes ? QStringLiteral("Itemized") : QStringLiteral("Standard"));
  if (itemizes) mid(QStringLiteral("   Itemized"), money(j.itemized));
  mid(QStringLiteral("Earned Income Credit"),
      selected(window, ctl("EICCheck").constData()) ? QStringLiteral("Yes") : QStringLiteral("No"));
  mid(QStringLiteral("Other Federal Tax Credits Taken on Form 1040 (Except for Child Tax and Child Care Credits)"),
      money(j.otherCredits));
  f.halfLine();
  f.at(DirectLabelX, QStringLiteral("Note: Child Tax and Child Care Credits are Calculated in Program"), true);
  f.empty();
  f.heading(QStringLiteral("Other Deductions Applied to Child Support Worksheet And Prior Alimony/Maintenance Paid"));
  auto col1 = [&](const QString& label, const QString& v, bool end = true) {
    f.at(DirectLabelX, label);
    f.at(DirectCol1X, v, end);
  };
  col1(QStringLiteral("Yearly State Industrial Insurance Deductions"), money(j.stIndus));
  col1(QStringLiteral("Yearly Mandatory Union/Professional Dues"), money(j.dues));
  col1(QStringLiteral("Yearly Mandatory Pension Plan Payments"), money(j.pensionPay));
  col1(QStringLiteral("Yearly Voluntary Retirement Contributions"), money(j.retire));
  f.row(QStringLiteral("Maintenance Paid to Prior Spouses (Ordered Before 2019) and a Fed AGI Deduction"),
        money(j.maintOld), money(j.spouseMaintOld));
  f.row(QStringLiteral("Maintenance Paid to Prior Spouses (Ordered After 2018) and Not a Fed AGI Deduction."),
        money(j.maintNew), money(j.spouseMaintNew));
  f.empty();
  const bool secFam = selected(window, ctl("SecFamCheck").constData());
  col1(QStringLiteral("Children From Other Relationships"), children(secFam, j.secFamInHome, j.secFamNotInHome));
  // The claimant's page leaves this row's line open: the closing's bold empty
  // text ends it, so that box is one line shorter.
  col1(QStringLiteral("Other Child Support Paid"), secFam ? money(j.secFamSupport) : QStringLiteral("$0"), !claimant);
  closePage(f, top);
}

}  // namespace

bool PrintIncomePopups() {
  ResetPrinterFont();
  SetUpDirectFrame();
  Form1& express = Forms::Get<Form1>();
  Form13& claim = Forms::Get<Form13>();
  Form14& other = Forms::Get<Form14>();
  pageBothParties(claim, other);
  if (selected(express, "ClaimMFJ")) {
    SysPrinter().NewPage();
    pageWithNewSpouse(true, claim);
  }
  if (selected(express, "PayerMFJ")) {
    SysPrinter().NewPage();
    pageWithNewSpouse(false, other);
  }
  return SysPrinter().EndDoc();
}
