// The main window's data transfers between the express window, the income
// windows and the worksheet, and the worksheet's Estimate Taxes.
#include <QtTest/QTest>
#include <map>
#include <vector>

#include "CaseEntry.h"
#include "WorksheetFixture.h"
#include "calculators/Form16.h"
#include "income/BusinessWindows.h"
#include "support/ChildSupport.h"
#include "income/IncomeWindows.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "shell/NumberBoxes.h"
#include "tax/PartyTaxes.h"

namespace {

class MainWindowTransferTest : public WorksheetFixture, protected CaseEntry {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    OpenCaseWindows();
    express->Show();
    claim->Yearly_Click();
    other->Yearly_Click();
    messages.clear();
  }
  // A custodial case with two children; the claimant in column 2 unless told.
  void ExpressCase(bool claimantInColumn2 = true) {
    TwoChildrenInCustody(claimantInColumn2 ? "MParentOption" : "FParentOption");
    X("ClaimDayCare").SetText(QStringLiteral("$ 300"));
    X("OtherDayCare").SetText(QStringLiteral("$0"));
    X("ClaimSpecial").SetText(QStringLiteral("$ 40"));
    X("OtherSpecial").SetText(QStringLiteral("$0"));
    X("ClaimHealthCare").SetText(QStringLiteral("$ 120"));
    X("OtherHealthCare").SetText(QStringLiteral("$0"));
    X("ClaimNumCare").SetText(QStringLiteral("1"));
    X("OtherNumCare").SetText(QStringLiteral("0"));
    X("CurrentMaintTransfer").SetText(QStringLiteral("$500"));
    Type(*claim, "Earned", "60000");
    Type(*claim, "ST", "1200");
    Type(*claim, "StIndus", "240");
    Type(*claim, "PriorMaintPaid", "1200");
    Type(*claim, "PriorMaintPaid2", "600");
    Type(*other, "Earned", "36000");
    Type(*other, "EarnedExempt", "2400");
    // The other party's business income window: 3,000 of self-employment
    // income, 6,000 of S-corporation wages and 3,000 of distributions.
    Form27& business = Forms::Get<Form27>();
    business.C(QStringLiteral("AWages"), 0).SetText(QStringLiteral("3000"));
    business.C(QStringLiteral("CWages"), 0).SetText(QStringLiteral("6000"));
    business.C(QStringLiteral("CPass"), 0).SetText(QStringLiteral("3000"));
    business.AssignBusinessVars(0);
    business.AddBusinessVars(0);
    business.AddBusinessVars(1);
    TakeIncomes();
  }
  // What every command does first: both income windows yearly, with their
  // globals refreshed.
  void PrepareIncomes() {
    claim->AddIncomeVars();
    claim->Yearly_Click();
    claim->AssignDeductVars();
    other->AddIncomeVars();
    other->Yearly_Click();
    other->AssignDeductVars();
  }
  // The express window's remaining entries that its checks ask for, and the
  // child support request of the express window.
  void CompleteForRequest() {
    X("ClaimDepend17").SetText(QStringLiteral("2"));
    X("PayerDepend17").SetText(QStringLiteral("0"));
    X("ClaimStateTaxCombo").SetText(QStringLiteral("As Rate"));
    X("PayerStateTaxCombo").SetText(QStringLiteral("As Rate"));
    X("ClaimStateTax").SetText(QStringLiteral(".00"));
    X("PayerStateTax").SetText(QStringLiteral(".00"));
    X("ClaimHeadHouse").SetValue(1);
    X("PayerSingle").SetValue(1);
    X("ClaimAge").SetText(QStringLiteral("40"));
    X("YrsMarriage").SetText(QStringLiteral("15"));
    X("EdSkillScore").SetText(QStringLiteral("8"));
    X("CharOption1").SetValue(1);
  }

  // The express window's and both income windows' boxes: a box's amount
  // when it shows one, else its text.
  using Snapshot = std::map<QString, QString>;
  static Snapshot Boxes(Form& f) {
    Snapshot s;
    for (const auto& c : f.Controls()) {
      if (c->kind() != CtlKind::TextBox) continue;
      QString t = c->Text();
      QString amount = t;
      RemoveCurrencyChars(amount);
      const QString key = c->Name() + (c->Index() >= 0 ? QStringLiteral("(%1)").arg(c->Index()) : QString());
      s[key] = IsNumeric(amount) && t.trimmed() != QLatin1String(".") ? QString::number(Val(amount), 'f', 2) : t;
    }
    return s;
  }
  Snapshot CaseBoxes() {
    Snapshot s;
    for (Form* f : std::initializer_list<Form*>{express, claim, other})
      for (const auto& [name, value] : Boxes(*f)) s[f->Name() + QLatin1Char('.') + name] = value;
    return s;
  }
  // The yearly figures the computations read of both parties.
  static std::vector<double> IncomeFigures() {
    const PartyIncomeBlock& p = PartyIncome;
    return {p.ClaimGrossIncome, p.OtherGrossIncome, p.ClaimFedAGI, p.OtherFedAGI, p.ClaimAGIAdjust,
            p.OtherAGIAdjust, p.ClaimWSDeductions, p.OtherWSDeductions, p.ClaimMaintPaidOld, p.ClaimMaintPaidNew,
            p.ClaimSelfIncome, p.OtherSelfIncome, p.ClaimSEIncome, p.OtherSEIncome, p.ClaimWageIncome,
            p.OtherWageIncome, p.ClaimSTPassIncome, p.OtherSTPassIncome};
  }
  // Get Data into a cleared worksheet, the calculation, and the worksheet
  // carried back, as a synopsis does.
  void RoundTrip() {
    answerYes = true;
    main->GetDataFrom();
    main->CalculateWS();
    main->TransferDataTo();
  }

};

TEST_F(MainWindowTransferTest, GetDataFillsTheListedLinesInTheClaimantsColumn) {
  ExpressCase();
  Put("a2m", "$ 700");     // never written by the transfer
  Put("ChildText", "Ann", 0);
  answerYes = false;       // keep what the worksheet holds
  main->GetDataFromCommand_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Data Transfer Option");
  EXPECT_EQ(messages[0].buttons, 4);
  EXPECT_EQ(messages[0].text,
            "Do You Want To Clear All Previous Entries In This Worksheet Before Transfering New Data From The "
            "Express Screen? Click YES To Clear Your Worksheet Before Transfering New Data. Click NO To Transfer New "
            "Data Without Clearing Any Other Existing Worksheet Entries.");

  EXPECT_EQ(T("Age", 0), "4");
  EXPECT_EQ(T("Age", 1), "9");
  EXPECT_EQ(T("Age", 2), "");
  EXPECT_EQ(T("NameMother"), "Smith");
  EXPECT_EQ(T("NameFather"), "");
  // The claimant's monthly amounts in column 2, the other party's in column 1.
  EXPECT_EQ(T("a1m", 0), "$ 5,000.00");
  EXPECT_EQ(T("a1m", 1), "$");          // a zero swept to the empty amount
  EXPECT_EQ(T("b1m"), "$ 100.00");
  EXPECT_EQ(T("c2m"), "$ 20.00");
  EXPECT_EQ(T("f2mPM"), "$ 150.00");
  EXPECT_EQ(T("a1f", 0), "$ 3,000.00");
  EXPECT_EQ(T("a1f", 1), "$ 200.00");
  EXPECT_EQ(T("c1f"), "$ 1,000.00");
  EXPECT_EQ(T("f2fPM"), "$");
  // The current maintenance: received by the claimant, paid by the other party.
  EXPECT_EQ(T("d1mCM"), "$ 500.00");
  EXPECT_EQ(T("f2fCM"), "$ 500.00");
  EXPECT_EQ(T("d1fCM"), "$");
  // Expenses as typed on the express window.
  EXPECT_EQ(T("a9m"), "$ 300");
  EXPECT_EQ(T("d9m"), "$ 40");
  EXPECT_EQ(T("a8m"), "$ 120");
  EXPECT_EQ(T("a8f"), "$0");
  // Not imputed: line 1f is not written.
  EXPECT_EQ(T("g1m"), "$");
  // Untouched boxes keep their text.
  EXPECT_EQ(T("a2m"), "$ 700");
  EXPECT_EQ(T("ChildText", 0), "Ann");
  // The income windows are yearly again.
  EXPECT_EQ(claim->CheckedPeriod(), IncomePeriod::Yearly);
  EXPECT_EQ(other->CheckedPeriod(), IncomePeriod::Yearly);
  EXPECT_EQ(claim->Box("Earned").Text(), "$ 60,000.00");
  EXPECT_DOUBLE_EQ(MaintenanceMonthly, 500);
}

// Maintenance the claimant pays stands as the court reads lines 1d and 2g:
// the amount on the claimant's paid line and the other party's received
// line, never a negative amount received and paid. A sheet kept from a
// transfer the other way (No to clearing) keeps no maintenance received by
// the claimant. A month, the claimant in column 2: 5,000 of wages and 100
// of interest, gross $5,100; 20 of industrial insurance, 150 of maintenance
// to a prior spouse and 2,150.40 ($2,150) to the other party: $2,320 of
// deductions, net $2,780. The other party: 3,000 and 200 of wages, 1,000 of
// business income and the $2,150 received: gross $6,350, net $6,350.
TEST_F(MainWindowTransferTest, GetDataStatesMaintenanceTheClaimantPaysAsPaidByTheClaimant) {
  ExpressCase();
  answerYes = true;
  main->GetDataFrom();
  ASSERT_EQ(T("d1mCM"), "$ 500.00");
  X("CurrentMaintTransfer").SetText(QStringLiteral("-2,150.40"));
  answerYes = false;
  main->GetDataFrom();
  EXPECT_EQ(T("d1mCM"), "$");
  EXPECT_EQ(T("f2mCM"), "$ 2,150.40");
  EXPECT_EQ(T("d1fCM"), "$ 2,150.40");
  EXPECT_EQ(T("f2fCM"), "$");
  // The case keeps its one signed figure.
  EXPECT_EQ(X("CurrentMaintTransfer").Text(), "-2,150.40");
  EXPECT_DOUBLE_EQ(MaintenanceMonthly, -2150.40);
  main->CalculateWS();
  EXPECT_EQ(T("f1m"), "$ 5,100");
  EXPECT_EQ(T("h2m"), "$ 2,320");
  EXPECT_EQ(T("a3m"), "$ 2,780");
  EXPECT_EQ(T("f1f"), "$ 6,350");
  EXPECT_EQ(T("a3f"), "$ 6,350");

  // Back into the express window, the one signed figure again.
  main->TransferDataTo();
  EXPECT_DOUBLE_EQ(NumberBoxValue(X("CurrentMaintTransfer")), -2150.40);
}

// Each current maintenance on the lines of the party who receives it and the
// party who pays it, whatever its size, and on no other (the claimant in
// column 2); a part of a dollar is an amount too.
TEST_F(MainWindowTransferTest, GetDataPutsTheCurrentMaintenanceOnlyOnTheReceiversAndThePayersLines) {
  struct Row {
    const char* typed;
    const char *claimantReceives, *claimantPays;  // and the other party pays, receives
  };
  const Row rows[] = {
      {"$500", "$ 500.00", "$"}, {"0.40", "$ .40", "$"},     {"-0.40", "$", "$ .40"},
      {"-1", "$", "$ 1.00"},     {"$ 0", "$", "$"},          {"", "$", "$"},
  };
  ExpressCase();
  answerYes = true;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    X("CurrentMaintTransfer").SetText(QLatin1String(r.typed));
    main->GetDataFrom();
    EXPECT_EQ(T("d1mCM"), r.claimantReceives);
    EXPECT_EQ(T("f2fCM"), r.claimantReceives);
    EXPECT_EQ(T("f2mCM"), r.claimantPays);
    EXPECT_EQ(T("d1fCM"), r.claimantPays);
  }
}

// The current maintenance reaches lines 1d and 2g to the cent as typed at
// sizes a 4-byte float keeps no cents of: 1,234,567.89 was "$ 1,234,568.00".
TEST_F(MainWindowTransferTest, GetDataWritesALargeCurrentMaintenanceToTheCent) {
  ExpressCase();
  X("CurrentMaintTransfer").SetText(QString());
  QTest::keyClicks(X("CurrentMaintTransfer").widget(), QStringLiteral("1234567.89"));
  answerYes = true;
  main->GetDataFrom();
  EXPECT_EQ(T("d1mCM"), "$ 1,234,567.89");
  EXPECT_EQ(T("f2fCM"), "$ 1,234,567.89");
}

TEST_F(MainWindowTransferTest, GetDataLeavesOutTheExpensesTheExpressChecksRefuseAndSaysWhich) {
  ExpressCase();
  X("ClaimDayCare").SetText(QStringLiteral("-$1,000,000,000,000"));
  X("OtherSpecial").SetText(QStringLiteral("lots"));
  X("OtherHealthCare").SetText(QStringLiteral("$ 5e38"));
  X("OtherDayCare").SetText(QStringLiteral("$"));  // no amount: nothing to refuse
  answerYes = true;
  main->GetDataFrom();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].title, "Data Entry");
  EXPECT_EQ(messages[1].text,
            "These Expenses On The Express Screen Are Not Valid Amounts And Were Not Transferred To The Worksheet: "
            "Claimant's Day Care (-$1,000,000,000,000), Other Party's Special Expenses (lots), Other Party's Health "
            "Care ($ 5e38). Please Correct Them On The Express Screen Or Enter Them In The Worksheet.");
  // The claimant in column 2, the other party in column 1.
  EXPECT_EQ(T("a9m"), "$");
  EXPECT_EQ(T("a9f"), "$");
  EXPECT_EQ(T("d9f"), "$");
  EXPECT_EQ(T("a8f"), "$");
  EXPECT_EQ(T("d9m"), "$ 40");
  EXPECT_EQ(T("a8m"), "$ 120");
}

TEST_F(MainWindowTransferTest, GetDataWithAnImputedPartyAndTheClaimantInColumn1) {
  ExpressCase(false);
  PartyIncome.OtherImputed = "Imputed";
  X("CurrentMaintTransfer").SetText(QString());
  Put("a1f", "$ 9", 0);
  Put("a1f", "$ 8", 1);
  answerYes = false;
  main->GetDataFrom();
  EXPECT_EQ(T("NameFather"), "Smith");
  EXPECT_EQ(T("a1f", 0), "$ 5,000.00");
  // The imputed other party's wages go to line 1f of column 2 only.
  EXPECT_EQ(T("g1m"), "$ 3,000.00");
  EXPECT_EQ(T("a1m", 0), "$");
  EXPECT_EQ(T("d1fCM"), "$");
  EXPECT_EQ(T("f2mCM"), "$");

  // Yes clears the worksheet first.
  Put("County", "King");
  answerYes = true;
  main->GetDataFrom();
  EXPECT_EQ(T("County"), "");
  EXPECT_EQ(T("g1m"), "$ 3,000.00");
}

// A slip in what Get Data takes of the income windows (the other party's
// wages as a case file keeps them) is named before the worksheet or an
// income window changes, as every computation names it: never carried onto
// the worksheet, never counted as the last amount its box took.
TEST_F(MainWindowTransferTest, GetDataNamesASlipInTheIncomeWindowsBeforeAnythingChanges) {
  ExpressCase();
  Control& wages = other->Box("Earned");
  {
    const Form::HandlerSuspension quiet(*wages.form());
    wages.SetText(QStringLiteral("379o"));
  }
  Put("County", "King");
  const CaseState before = CaseState::Capture();
  messages.clear();
  main->GetDataFrom();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QLatin1String("Holds \"379o\", Which Is No Number")))
      << messages[0].text.toStdString();
  EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty());
  EXPECT_EQ(T("County"), "King");
}

TEST_F(MainWindowTransferTest, TheWorksheetGoesBackIntoTheExpressAndIncomeWindows) {
  X("MParentOption").SetValue(1);
  X("NumChild").SetText(QStringLiteral("5"));
  X("MinChild").SetText(QStringLiteral("1"));
  Children({{"Ann", "4"}, {"Bob", "9"}, {"Cy", "12"}});
  Put("NameMother", "Smith");
  Put("NameFather", "Jones");
  Put("a1m", "$ 5,000", 0);
  Put("a1f", "$ 3,000", 0);
  Put("c1m", "$ 4,000");
  Put("g2m", "$ 1,500");
  Put("c1f", "$ 100");
  Put("g2f", "$ 300");
  Put("f2fCM", "$ 500.00");
  Put("e1mSS", "$ 1,000");
  Put("a8m", "$ 80");
  Put("a9m", "$ 200");
  Put("b9m", "$ 300");
  main->CalculateWS();
  main->TransferDataTo();
  EXPECT_EQ(X("NumChild").Text(), "5");  // never lowered
  EXPECT_EQ(X("MinChild").Text(), "3");
  EXPECT_EQ(X("Child", 2).Text(), "12");
  EXPECT_EQ(X("ClaimantName").Text(), "Smith");
  EXPECT_EQ(X("CurrentMaintTransfer").Text(), "$ 500.00");
  // Health care and day care as shown; special expenses are 11e less 11a.
  EXPECT_EQ(X("ClaimHealthCare").Text(), "$ 80");
  EXPECT_EQ(X("OtherHealthCare").Text(), "$ 0");
  EXPECT_EQ(X("ClaimDayCare").Text(), "$ 200");
  EXPECT_EQ(X("OtherDayCare").Text(), "$ 0");
  EXPECT_EQ(X("ClaimSpecial").Text(), "$ 300");
  EXPECT_EQ(X("OtherSpecial").Text(), "$ 0");
  // The income windows hold twelve times the monthly amounts, yearly.
  EXPECT_EQ(claim->CheckedPeriod(), IncomePeriod::Yearly);
  EXPECT_EQ(claim->Box("Earned").Text(), "$ 60,000.00");
  EXPECT_EQ(claim->Box("SS").Text(), "$ 12,000.00");
  EXPECT_EQ(claim->Box("Self").Text(), "$ 30,000.00");
  EXPECT_FLOAT_EQ(PartyIncome.ClaimEarnedIncome, 60000);
  EXPECT_EQ(other->Box("Earned").Text(), "$ 36,000.00");
  // A business loss after expenses stays negative.
  EXPECT_FLOAT_EQ(PartyIncome.OtherSelfIncome, -2400);

  // A day care with cents goes back as typed, and its half dollar does not
  // come back as a special expense: line 11e counts $501, and $302 with the
  // 100.50 of transportation ($101), less line 11a's $501 and $201.
  Put("a9m", "$ 500.50");
  Put("b9m", "$");
  Put("a9f", "$ 200.50");
  Put("c9f", "$ 100.50");
  main->CalculateWS();
  main->TransferDataTo();
  EXPECT_EQ(X("ClaimDayCare").Text(), "$ 500.50");
  EXPECT_EQ(X("ClaimSpecial").Text(), "$ 0");
  EXPECT_EQ(X("OtherDayCare").Text(), "$ 200.50");
  EXPECT_EQ(X("OtherSpecial").Text(), "$ 101");

  // Fewer children on the express window are raised to the worksheet's.
  X("NumChild").SetText(QStringLiteral("2"));
  main->TransferDataTo();
  EXPECT_EQ(X("NumChild").Text(), "3");
  EXPECT_EQ(X("MinChild").Text(), "3");
}

TEST_F(MainWindowTransferTest, EstimateTaxesWritesLines2aAnd2bAndRecalculates) {
  ExpressCase(false);
  X("ClaimHeadHouse").SetValue(1);
  X("PayerSingle").SetValue(1);
  X("ClaimDepend17").SetText(QStringLiteral("2"));
  X("PayerDepend17").SetText(QStringLiteral("0"));
  X("ClaimStateTaxCombo").SetText(QStringLiteral("As Rate"));
  X("PayerStateTaxCombo").SetText(QStringLiteral("As Rate"));
  X("ClaimStateTax").SetText(QStringLiteral(".00"));
  X("PayerStateTax").SetText(QStringLiteral(".00"));
  X("CurrentMaintTransfer").SetText(QStringLiteral("$0"));
  Children({{"Ann", "4"}, {"Bob", "9"}});
  Nets("5000", "3000");
  messages.clear();
  main->EstimateTaxes_Click();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].title, "Tax Estimate");
  EXPECT_EQ(messages[0].text,
            "A tax estimate will be based on the income data that you entered on the Express Data Entry Screen and "
            "not the income data on this Worksheet. You may want to transfer income data directly to this Worksheet "
            "from the Express Data Entry Screen by clicking on the Get Data Command Button located at the top of "
            "this Worksheet.");
  ASSERT_EQ(messages.size(), 1u) << messages.back().text.toStdString();
  const PartyTaxResults& t = TaxResults;
  // Each tax and credit a month in whole dollars by itself.
  auto month = [](float yearly) { return RoundWhole(yearly / 12.0); };
  const double claimTax = month(t.ClaimFederalTax) - month(t.ClaimTaxCredits) + month(t.ClaimStateTax);
  const double otherTax = month(t.OtherFederalTax) - month(t.OtherTaxCredits) + month(t.OtherStateTax);
  // The claimant is in column 1: wages of 60,000 carry 4,590 of payroll tax.
  EXPECT_EQ(t.ClaimFICA, 4590.0f);
  EXPECT_EQ(T("b2f"), "$ 383");
  EXPECT_EQ(T("a2f"), Format(claimTax, QStringLiteral("$ ###,##0")));
  EXPECT_EQ(T("a2m"), Format(otherTax, QStringLiteral("$ ###,##0")));
  EXPECT_EQ(T("b2m"), Format(t.OtherFICA / 12.0f, QStringLiteral("$ ###,##0")));
  // The worksheet was recalculated with them.
  EXPECT_EQ(WSVars.b2f, 383.0);
  EXPECT_EQ(*WSVars.h2f, 383.0 + RoundWhole(claimTax));
  EXPECT_EQ(main->EstimatingTaxes, 0);
  EXPECT_EQ(TaxEstimateRunning, 0);

  // Column 2 swaps them.
  X("MParentOption").SetValue(1);
  main->EstimateTaxes_Click();
  EXPECT_EQ(T("b2m"), "$ 383");

  // A refused entry stops the estimate and leaves the worksheet as the user
  // has it: lines 2a and 2b keep their taxes, nothing is recalculated.
  X("PayerSingle").SetValue(0);
  X("PayerHeadHouse").SetValue(0);
  X("PayerMarried").SetValue(0);
  X("PayerMFJ").SetValue(0);
  X("NumChild").SetText(QStringLiteral("x"));
  Put("a2f", "$ 410");
  Put("b2f", "$ 95");
  Put("a3f", "$ 1");
  const WorksheetVars before = WSVars;
  messages.clear();
  main->EstimateTaxes_Click();
  EXPECT_GE(messages.size(), 2u);
  EXPECT_EQ(messages.back().title, "Entry Error");
  EXPECT_EQ(T("a2f"), "$ 410");
  EXPECT_EQ(T("b2f"), "$ 95");
  EXPECT_EQ(T("a2m"), Format(claimTax, QStringLiteral("$ ###,##0")));  // the claimant's, from column 2's estimate
  EXPECT_EQ(T("b2m"), "$ 383");
  EXPECT_EQ(WSVars.a2f, before.a2f);
  EXPECT_EQ(WSVars.b2m, before.b2m);
  EXPECT_EQ(T("a3f"), "$ 1");
  EXPECT_EQ(main->EstimatingTaxes, 0);
  EXPECT_EQ(TaxEstimateRunning, 0);
}

// Estimate Taxes through the main window on a case whose taxes were worked
// by hand: each party's line 2a is its own federal tax, less its own
// credits, plus its state tax, each a month in whole dollars by itself.
//
// The other party (column 2) files as head of household with one child
// under 17 and earns 46,025 a year: taxable 46,025 - 18,650 = 27,375, tax
// 1,410 + 12% of 13,275 = 3,003.00; the child tax credit of 2,000 lies
// within it. Line 2a: 3,003 / 12 = 250.25, $250, less 2,000 / 12 = 166.67,
// $167: $83 (the tax after the credits a month, 1,003 / 12 = 83.58, would
// give $84). Line 2b: 7.65% of 46,025 = 3,520.91, 293.41 a month, $293.
//
// The claimant (column 1) files single with 18,000 of social security
// benefits and 20,000 of self-employment income (the business window's sole
// proprietorship, the one road of business income):
// - self-employment tax on 92.35% of 20,000 = 18,470 at 15.3% = 2,825.91,
//   2,826 in whole dollars, 235.50 a month: line 2b $236; half of it,
//   1,412.955, is an adjustment;
// - the taxable benefits: half the benefits, 9,000, plus the other income
//   less the adjustments, 20,000 - 1,412.955, is 27,587.045, 2,587.045 above
//   the 25,000 base (and below the 34,000 one): half of that, 1,293.5225,
//   less than half the benefits, is taxable;
// - adjusted gross income 20,000 - 1,412.955 + 1,293.5225 = 19,880.5675,
//   $19,880.57; taxable before the business deduction 19,880.5675 - 12,400
//   = 7,480.5675, whose 20%, 1,496.11, is less than 20% of the business
//   income and is the deduction: 5,984.45 taxed at 10%, 598.45, 49.87 a
//   month, line 2a $50.
// Leaving the half of the self-employment tax out of the taxable benefits'
// income would tax 2,000 of them: adjusted gross income 20,587.05, taxable
// 8,187.05 less its 20% = 6,549.64, tax 654.96, line 2a $55.
TEST_F(MainWindowTransferTest, EstimateTaxesGivesEachPartysTaxesWorkedByHand) {
  X("FParentOption").SetValue(1);
  X("ClaimantName").SetText(QStringLiteral("Smith"));
  X("NumChild").SetText(QStringLiteral("1"));
  X("MinChild").SetText(QStringLiteral("1"));
  X("Child", 0).SetText(QStringLiteral("4"));
  X("NonCustodialOption").SetValue(1);
  NoChildExpenses();
  X("ClaimSingle").SetValue(1);
  X("PayerHeadHouse").SetValue(1);
  X("ClaimDepend17").SetText(QStringLiteral("0"));
  X("PayerDepend17").SetText(QStringLiteral("1"));
  X("ClaimStateTaxCombo").SetText(QStringLiteral("As Rate"));
  X("PayerStateTaxCombo").SetText(QStringLiteral("As Rate"));
  X("ClaimStateTax").SetText(QStringLiteral(".00"));
  X("PayerStateTax").SetText(QStringLiteral(".00"));
  X("CurrentMaintTransfer").SetText(QStringLiteral("$0"));
  Type(*claim, "SS", "18000");
  Type(*other, "Earned", "46025");
  Form26& business = Forms::Get<Form26>();
  business.C(QStringLiteral("AWages"), 0).SetText(QStringLiteral("20000"));
  business.AssignBusinessVars(0);
  business.AddBusinessVars(0);
  business.AddBusinessVars(1);
  TakeIncomes();
  answerYes = true;
  main->GetDataFrom();
  messages.clear();
  main->EstimateTaxes_Click();
  ASSERT_EQ(messages.size(), 1u) << messages.back().text.toStdString();
  EXPECT_EQ(TaxResults.OtherFederalTax, 3003.0f);
  EXPECT_EQ(TaxResults.OtherTaxCredits, 2000.0f);
  EXPECT_EQ(T("a2m"), "$ 83");
  EXPECT_EQ(T("b2m"), "$ 293");
  EXPECT_EQ(Format(TaxResults.ClaimAGI, QStringLiteral("#,##0.00")), "19,880.57");
  EXPECT_EQ(T("a2f"), "$ 50");
  EXPECT_EQ(T("b2f"), "$ 236");

  // Each party's state tax, typed as a yearly amount, goes on its own line
  // 2a a month in whole dollars; the federal taxes (standard deductions)
  // stay. Only the claimant paying 2,400: $200 more on line 2a, $250, the
  // other party's $83 as before. Both paying, the claimant 2,500 ($208.33,
  // $208) and the other party 4,000 ($333.33, $333): $258 and $416.
  struct StateTaxRow {
    const char* claimant;
    const char* other;
    const char* a2f;
    const char* a2m;
  };
  const StateTaxRow rows[] = {{"2400", "0", "$ 250", "$ 83"}, {"2500", "4000", "$ 258", "$ 416"}};
  for (const StateTaxRow& r : rows) {
    SCOPED_TRACE(std::string("state taxes ") + r.claimant + " and " + r.other);
    X("ClaimStateTaxCombo").SetText(QStringLiteral("As Amount"));
    X("PayerStateTaxCombo").SetText(QStringLiteral("As Amount"));
    X("ClaimStateTax").SetText(QString::fromLatin1(r.claimant));
    X("PayerStateTax").SetText(QString::fromLatin1(r.other));
    messages.clear();
    main->EstimateTaxes_Click();
    ASSERT_EQ(messages.size(), 1u) << messages.back().text.toStdString();
    EXPECT_EQ(T("a2f"), r.a2f);
    EXPECT_EQ(T("a2m"), r.a2m);
    EXPECT_EQ(T("b2f"), "$ 236");
    EXPECT_EQ(T("b2m"), "$ 293");
  }
}

TEST_F(MainWindowTransferTest, AGetDataRoundTripLeavesTheExpressAndIncomeWindowsAsTheyWere) {
  ExpressCase();
  PrepareIncomes();
  // The current maintenance either way: the claimant receives $500 (the
  // case), or pays 2,150.40.
  for (const char* maintenance : {"", "-2,150.40"}) {
    SCOPED_TRACE(maintenance);
    if (*maintenance) X("CurrentMaintTransfer").SetText(QLatin1String(maintenance));
    const Snapshot before = CaseBoxes();
    const std::vector<double> figures = IncomeFigures();
    ASSERT_EQ(PartyIncome.ClaimMaintPaidOld, 1200.0f);
    ASSERT_EQ(PartyIncome.ClaimMaintPaidNew, 600.0f);
    ASSERT_EQ(PartyIncome.OtherSEIncome, 3000.0f);

    // Twice, so that nothing grows from one cycle to the next.
    for (int cycle = 1; cycle <= 2; ++cycle) {
      SCOPED_TRACE(cycle);
      RoundTrip();
      EXPECT_EQ(T("f2mPM"), "$ 150.00");  // both kinds of maintenance paid on line 2g
      const Snapshot after = CaseBoxes();
      for (const auto& [box, value] : before) EXPECT_EQ(after.at(box), value) << box.toStdString();
      EXPECT_EQ(IncomeFigures(), figures);
    }
    // Only the maintenance ordered before 2019 adjusts the claimant's income.
    EXPECT_EQ(claim->Box("PriorMaintPaid").Text(), "$ 1,200");
    EXPECT_EQ(claim->Box("PriorMaintPaid2").Text(), "$ 600");
    EXPECT_EQ(PartyIncome.ClaimAGIAdjust, 1200.0f);
  }
}

TEST_F(MainWindowTransferTest, TheWriteBackKeepsPost2018MaintenanceApartAndSplitsTheBusinessIncomeAgain) {
  ExpressCase();
  PrepareIncomes();
  answerYes = true;
  main->GetDataFrom();
  main->CalculateWS();

  // The user changes the worksheet before the synopsis carries it back.
  Put("f2mPM", "$ 200");    // the claimant: 50 a month of it ordered after 2018
  Put("f2fPM", "$ 25");     // the other party: none ordered after 2018
  Put("a1f", "$ 4,000", 0);  // the other party's wages
  Put("g2f", "$ 100");      // the other party's business expenses
  main->CalculateWS();
  main->TransferDataTo();
  EXPECT_EQ(claim->Box("PriorMaintPaid").Text(), "$ 1,800");
  EXPECT_EQ(claim->Box("PriorMaintPaid2").Text(), "$ 600");
  EXPECT_EQ(PartyIncome.ClaimAGIAdjust, 1800.0f);
  EXPECT_EQ(PartyIncome.ClaimWSDeductions, 240.0f + 1800.0f + 600.0f);
  EXPECT_EQ(other->Box("PriorMaintPaid").Text(), "$ 300");
  EXPECT_EQ(other->Box("PriorMaintPaid2").Text(), "$ 0");
  // The business income split follows the new wages and business income.
  EXPECT_EQ(PartyIncome.OtherEarnedIncome, 48000.0f);
  EXPECT_EQ(PartyIncome.OtherWageIncome, 48000.0f + 6000.0f);
  EXPECT_EQ(PartyIncome.OtherSelfIncome, 10800.0f);
  EXPECT_EQ(PartyIncome.OtherSEIncome, 10800.0f - 6000.0f - 3000.0f);
  EXPECT_EQ(PartyIncome.OtherSTPassIncome, 3000.0f);

  // A line 2g below the post-2018 maintenance is post-2018 maintenance alone.
  Put("f2mPM", "$ 30");
  main->CalculateWS();
  main->TransferDataTo();
  EXPECT_EQ(claim->Box("PriorMaintPaid").Text(), "$ 0");
  EXPECT_EQ(claim->Box("PriorMaintPaid2").Text(), "$ 360");
  EXPECT_EQ(PartyIncome.ClaimAGIAdjust, 0.0f);
  EXPECT_EQ(PartyIncome.ClaimWSDeductions, 240.0f + 360.0f);

  // Cents on line 2g, read by the one reader: $75.50 a month less the $30
  // ordered after 2018 leaves $45.50 a month, $546 a year, ordered before 2019.
  Put("f2mPM", "$ 75.50");
  main->CalculateWS();
  main->TransferDataTo();
  EXPECT_EQ(claim->Box("PriorMaintPaid2").Text(), "$ 360");
  EXPECT_EQ(PartyIncome.ClaimAGIAdjust, 546.0f);
}

// The worksheet filled from a typed case and given its taxes by Estimate
// Taxes against the express window's child support request on the same case.
// Both roads take the same taxes, incomes, deductions and expenses, and both
// round each basic and expense obligation to the dollar where it is formed,
// so the net incomes, shares and obligations agree to the dollar.
TEST_F(MainWindowTransferTest, TheWorksheetGivesTheTransferOfTheChildSupportComputation) {
  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "shared" : "custodial");
    ExpressCase();  // the claimant in column 2
    CompleteForRequest();
    X("ApplyMaintToCS").SetValue(1);  // the current maintenance counts on both roads
    if (shared) {
      X("SharedOption").SetValue(1);
      X("ClaimNumCare").SetText(QStringLiteral("0"));  // no care credit without a majority of the nights
      X("PercentOfTimeValue").SetText(QStringLiteral(".548"));
      X("ClaimDays").SetText(QStringLiteral("200.0"));
      Form16& time = Forms::Get<Form16>();
      for (int i : {0, 1, 6}) time.C(QStringLiteral("ClaimDays"), i).SetText(QStringLiteral("200"));
    }
    messages.clear();
    X("ChildSupportButton").RunClick();
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    const ChildSupportResults cs = CSResults;

    answerYes = true;
    main->GetDataFrom();
    main->EstimateTaxes_Click();
    ASSERT_EQ(messages.size(), 2u) << messages.back().text.toStdString();
    const WorksheetVars& v = WSVars;
    // Column 2 is the claimant's, column 1 the other party's.
    EXPECT_EQ(*v.a3m, cs.ClaimNetMonthly);
    EXPECT_EQ(*v.a3f, cs.OtherNetMonthly);
    EXPECT_NEAR(*v.a6m, cs.ClaimIncomeShare, 1e-6);
    EXPECT_EQ(*v.a5, cs.BasicSupportTotal);
    EXPECT_EQ(*v.a9NEWm, cs.ClaimBasicObligation);
    EXPECT_EQ(*v.a9NEWf, cs.OtherBasicObligation);
    // Line 17 is each parent's net obligation: the standard calculation.
    EXPECT_EQ(*v.a17NEWm, cs.ClaimNetObligation);
    EXPECT_EQ(*v.a17NEWf, cs.OtherNetObligation);
    if (!shared) {
      // The custodial claimant receives the other party's line 17: here both
      // roads show $905.
      EXPECT_EQ(*v.a17NEWf, cs.ChildSupportAmount);
      EXPECT_EQ(T("a17NEWf"), "$ 905");
      EXPECT_EQ(X("ChildSupport").Text(), "$905");
    } else {
      // The shared transfer weighs each parent's line 17 by the other parent's
      // overnights, each in whole dollars, which the worksheet does not do
      // itself.
      const double c = cs.ClaimPassNights, o = cs.OtherPassNights;
      EXPECT_EQ(c, 200.0);
      EXPECT_EQ(RoundWhole(c / (c + o) * *v.a17NEWf) - RoundWhole(o / (c + o) * *v.a17NEWm), cs.ChildSupportAmount);
      EXPECT_GT(std::abs(*v.a17NEWf - cs.ChildSupportAmount), 100.0);
    }
  }
}

// The other way round, as a synopsis recalculates: a worksheet typed by hand,
// taxes included, carried back into the express window, and the child support
// computation run on the worksheet's own taxes. One child of 4; column 1 nets
// 2,500 - 300 - 200 = 2,000 and column 2 (the custodial claimant) 5,000 -
// 617 - 383 = 4,000, so line 5 is $1,048 and column 1's share one third.
// Column 1's line 7 and line 9 are 349.33, $349 (above the reserve by 671),
// its share of the health care and day care (90 + 300) is 130, and it has no
// credits: line 17 is $479, and the child support computation transfers
// $479. Column 2's line 9 is 698.67, $699, its share of the expenses $260,
// line 15 $959, less its credits of $390: line 17 $569.
TEST_F(MainWindowTransferTest, AWorksheetTypedByHandGivesItsTransferToTheChildSupportComputation) {
  X("MParentOption").SetValue(1);
  X("CustodialOption").SetValue(1);
  X("ClaimNumCare").SetText(QStringLiteral("1"));
  X("OtherNumCare").SetText(QStringLiteral("0"));
  X("CurrentMaintTransfer").SetText(QStringLiteral("$0"));
  CompleteForRequest();
  PrepareIncomes();
  Children({{"Ann", "4"}});
  Put("NameMother", "Smith");
  Put("a1f", "$ 2,500", 0);
  Put("a2f", "$ 300");
  Put("b2f", "$ 200");
  Put("a1m", "$ 5,000", 0);
  Put("a2m", "$ 617");
  Put("b2m", "$ 383");
  Put("a8m", "$ 90");
  Put("a9m", "$ 300");
  main->CalculateWS();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();

  struct Line {
    const char* box;
    const char* shows;
  };
  const Line lines[] = {
      {"a3f", "$ 2,000"},  {"a3m", "$ 4,000"},  {"a5", "$ 1,048"},    {"a6f", ".333"},     {"a6m", ".667"},
      {"a7f", "$ 349"},    {"a7m", "$ 699"},    {"c8NEWf", ""},       {"c8NEWm", ""},      {"a9NEWf", "$ 349"},
      {"a9NEWm", "$ 699"}, {"a11", "$ 390"},    {"a12f", "$ 130"},    {"a12m", "$ 260"},   {"a13f", "$ 479"},
      {"a13m", "$ 959"},   {"d14f", "$ 0"},     {"d14m", "$ 390"},    {"a17NEWf", "$ 479"}, {"a17NEWm", "$ 569"},
      {"a18NEWf", "$ 900"}, {"a19NEWf", "$ 87"},
  };
  for (const Line& l : lines) EXPECT_EQ(T(l.box), QLatin1String(l.shows)) << l.box;

  // The synopsis recalculation: silent, with the worksheet's taxes.
  SilentRecalc = 1;
  main->TransferDataTo();
  PrepareIncomes();
  X("ChildSupportButton").RunClick();
  SilentRecalc = 0;
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(CSResults.OtherNetMonthly, 2000.0f);
  EXPECT_EQ(CSResults.ClaimNetMonthly, 4000.0f);
  EXPECT_EQ(CSResults.BasicSupportTotal, 1048.0f);
  EXPECT_EQ(CSResults.ChildSupportAmount, 479.0f);
  EXPECT_EQ(X("ChildSupport").Text(), "$479");
}

}  // namespace
