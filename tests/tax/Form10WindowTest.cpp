// The tax credits window: what it shows of one party's stored tax results.
#include <QMenuBar>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "WindowTest.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "tax/Form10.h"
#include "tax/PartyTaxes.h"

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class Form10Test : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    TaxResults = PartyTaxResults{};
    PartyIncome = PartyIncomeBlock{};
    ClaimFilingStatus = "Single";
    OtherFilingStatus = "Single";
  }
  void TearDown() override {
    TaxResults = PartyTaxResults{};
    PartyIncome = PartyIncomeBlock{};
    ClaimFilingStatus.clear();
    OtherFilingStatus.clear();
    WindowTest::TearDown();
  }

  // Chooses the express window's "Column 2" (claimant is the mother) or "Column 1".
  static void ClaimantColumn2(bool column2) {
    Form1& f1 = Forms::Get<Form1>();
    f1.C(column2 ? "MParentOption" : "FParentOption").SetValue(1);
  }

  // The texts drawn into the window's Picture1, each with its line number
  // counted from the top of the drawing area.
  static std::vector<std::pair<int, QString>> DrawnRows() {
    Control& pic = Forms::Get<Form10>().C("Picture1");
    const double lineHeight = pic.canvas()->TextHeight(QStringLiteral("X"));
    std::vector<std::pair<int, QString>> rows;
    for (const CanvasOp& op : pic.canvas()->Ops()) {
      const auto* t = std::get_if<CanvasText>(&op);
      if (!t) continue;
      EXPECT_EQ(t->x, 0);
      rows.emplace_back(static_cast<int>(std::lround(t->y / lineHeight)), t->text);
    }
    return rows;
  }
};

TEST_F(Form10Test, ClaimantSingleFilerWindowShowsEveryLineInPlace) {
  ClaimantColumn2(true);
  TaxResults.ClaimChildTaxCredit = 2000;
  TaxResults.ClaimCareCredit = 500;
  TaxResults.ClaimFederalTax = 1800;
  TaxResults.ClaimAddChildTaxCredit = 700;
  TaxResults.ClaimEIC = 1234.5f;
  TaxResults.ClaimTaxCredits = 4234;
  PartyIncome.ClaimOtherCreditsAmt = 0;
  // The other party's values must not leak into the claimant's window.
  TaxResults.OtherChildTaxCredit = 9999;

  ShowTaxCredits(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());

  ASSERT_TRUE(Forms::Loaded<Form10>());
  Form10& f = Forms::Get<Form10>();
  EXPECT_EQ(f.Caption(), "TAX CREDITS");
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.IsShownModal());
  EXPECT_EQ(f.parentWidget(), nullptr);
  const std::vector<std::pair<int, QString>> expected = {
      {0, "Claimant - Mother's Tax Credits"},
      {2, " Child Tax Credit = $2,000"},
      {3, " Child Care Credit = $500"},
      {4, " Other Entered Credits = $0"},
      {6, " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $1,800"},
      {8, " Additional Child Tax Credit = $700"},
      {9, " Earned Income Tax Credit = $1,235"},
      {11, " Total - All Tax Credits = $4,234"},
  };
  EXPECT_EQ(DrawnRows(), expected);
}

TEST_F(Form10Test, WindowDesign) {
  ShowTaxCredits(TaxCreditsParty::Other, CurrentTaxCreditsRun());
  Form10& f = Forms::Get<Form10>();
  // An 800 by 600 screen fits the design as it stands.
  EXPECT_FLOAT_EQ(f.Width(), 6075);
  EXPECT_FLOAT_EQ(f.Height(), 3600);
  EXPECT_EQ(f.Font().size, 9.75);
  Control& pic = f.C("Picture1");
  EXPECT_FLOAT_EQ(pic.Left(), 60);
  EXPECT_FLOAT_EQ(pic.Top(), 60);
  EXPECT_FLOAT_EQ(pic.Width(), 5960);
  EXPECT_FLOAT_EQ(pic.Height(), 3465);
  EXPECT_EQ(pic.BackColor(), 0xFFFFFFu);
  EXPECT_EQ(pic.ForeColor(), 0u);
  EXPECT_EQ(pic.Font().name, "Tahoma");
  EXPECT_EQ(pic.Font().size, 8.25);
  EXPECT_FALSE(pic.Font().bold);
  EXPECT_EQ(pic.canvas()->Font.size, 8.25);
  ASSERT_NE(f.C("PrintCred").menu(), nullptr);
  EXPECT_EQ(f.C("PrintCred").Caption(), "Print");
  EXPECT_EQ(f.C("PrintCred").menu()->title(), "&Print");
  EXPECT_EQ(f.C("PrintCredit").action()->text(), "Print Tax Credits");
}

TEST_F(Form10Test, SubtotalIsLimitedToTheFederalTax) {
  struct Case {
    const char* status;
    float child, care, other, fedTax, share;
    const char* subtotal;
  };
  const Case cases[] = {
      {"Single", 2000, 500, 0, 1800, 0, " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $1,800"},
      {"Single", 2000, 500, 0, 3000, 0, " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $2,500"},
      {"Head", 2000, 500, 300, 2800, 0, " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $2,800"},
      {"MarriedSep", 0, 0, 0, 0, 0, " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $0"},
      // A joint return is limited to the whole return's tax: 3000 / 0.6.
      {"MFJ", 4000, 1000, 1000, 3000, 0.6f,
       " SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = $5,000"},
      {"MFJ", 2000, 500, 0, 3000, 0.6f, " SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = $2,500"},
      // Only the exact text "MFJ" is a joint return.
      {"mfj", 4000, 1000, 1000, 3000, 0.6f,
       " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $3,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status + std::string(" ") + std::to_string(c.fedTax));
    OtherFilingStatus = c.status;
    TaxResults.OtherChildTaxCredit = c.child;
    TaxResults.OtherCareCredit = c.care;
    PartyIncome.OtherOtherCreditsAmt = c.other;
    TaxResults.OtherFederalTax = c.fedTax;
    TaxResults.OtherMFJShare = c.share;
    EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Other, CurrentTaxCreditsRun()).at(6), c.subtotal);
  }
}

TEST_F(Form10Test, JointReturnShowsTheShareAboveTheTotal) {
  ClaimFilingStatus = "MFJ";
  TaxResults.ClaimTaxCredits = 2400;
  struct Case { float share; const char* text; };
  const Case cases[] = {{0.6f, ".6"}, {0.66667f, ".667"}, {1.0f, "1."}, {0.0005f, ".001"}, {0.0f, "."}};
  for (const Case& c : cases) {
    TaxResults.ClaimMFJShare = c.share;
    const QStringList lines = TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], QStringLiteral(" MFJ PRORATED by Claimant's Share of Income (%1)").arg(c.text));
    EXPECT_EQ(lines[12], " Total - All Tax Credits = $2,400");
  }
  OtherFilingStatus = "MFJ";
  TaxResults.OtherMFJShare = 0.4f;
  EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Other, CurrentTaxCreditsRun())[11], " MFJ PRORATED by Other's Share of Income (.4)");

  // Not filing jointly: no share line, the total follows the empty line.
  ClaimFilingStatus = "Head";
  const QStringList lines = TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], " Total - All Tax Credits = $2,400");
}

TEST_F(Form10Test, AmountPattern) {
  struct Case { float value; const char* text; };
  const Case cases[] = {
      {0, "$0"}, {0.4f, "$0"}, {0.5f, "$1"}, {999.5f, "$1,000"}, {1234.49f, "$1,234"},
      {1234567, "$1,234,567"},
      // A 4-byte amount shows its seven significant digits.
      {12345678, "$12,345,680"},
  };
  for (const Case& c : cases) {
    TaxResults.ClaimAddChildTaxCredit = c.value;
    EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun())[8], QStringLiteral(" Additional Child Tax Credit = ") + c.text);
  }
}

TEST_F(Form10Test, TitlesFollowTheClaimantsColumn) {
  // The express window not loaded: the claimant counts as the father.
  EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun())[0], "Claimant - Father's Tax Credits");
  EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Other, CurrentTaxCreditsRun())[0], "Other Parent - Mother's Tax Credits");
  ClaimantColumn2(true);
  EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun())[0], "Claimant - Mother's Tax Credits");
  EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Other, CurrentTaxCreditsRun())[0], "Other Parent - Father's Tax Credits");
  ClaimantColumn2(false);
  EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun())[0], "Claimant - Father's Tax Credits");
  EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Other, CurrentTaxCreditsRun())[0], "Other Parent - Mother's Tax Credits");
}

TEST_F(Form10Test, BusinessLinesOnlyWithBusinessIncome) {
  // No business income: no business lines, even with a deduction stored.
  PartyIncome.ClaimQBIDeduction = 3000;
  PartyIncome.ClaimQBILoss = -500;
  QStringList lines = TaxCreditWindowLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], "");

  // The party's business income shows the deduction, also when it is 0.
  PartyIncome.ClaimSelfIncome = 20000;
  PartyIncome.ClaimQBIDeduction = 0;
  PartyIncome.ClaimQBILoss = 0;
  lines = TaxCreditWindowLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  ASSERT_EQ(lines.size(), 15);
  EXPECT_EQ(lines[14], " Claimant's Business Deduction = $0");

  // A loss below 0 adds the carryover with its minus sign.
  PartyIncome.ClaimSelfIncome = -8000;
  PartyIncome.ClaimQBILoss = -8000.5f;
  lines = TaxCreditWindowLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[15], " Claimant's Business Loss Carryover = -$8,001");

  // The new spouse's business income alone is enough.
  PartyIncome.OtherSpouseSelfIncome = 15000;
  PartyIncome.OtherQBIDeduction = 2999.5f;
  PartyIncome.OtherQBILoss = -1;
  lines = TaxCreditWindowLines(TaxCreditsParty::Other, CurrentTaxCreditsRun());
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[14], " Other Party's Business Deduction = $3,000");
  EXPECT_EQ(lines[15], " Other Party's Business Loss Carryover = -$1");
}

TEST_F(Form10Test, EachPressRebuildsTheWindowForOneParty) {
  TaxResults.ClaimChildTaxCredit = 1000;
  TaxResults.OtherChildTaxCredit = 3000;
  ShowTaxCredits(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  ShowTaxCredits(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  int windows = 0;
  for (Form* f : Forms::All()) windows += f->Name() == "Form10";
  EXPECT_EQ(windows, 1);
  std::vector<std::pair<int, QString>> rows = DrawnRows();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[1].second, " Child Tax Credit = $1,000");

  // The window keeps the values of the press, until the next press.
  TaxResults.ClaimChildTaxCredit = 2000;
  EXPECT_EQ(DrawnRows()[1].second, " Child Tax Credit = $1,000");

  ShowTaxCredits(TaxCreditsParty::Other, CurrentTaxCreditsRun());
  rows = DrawnRows();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].second, "Other Parent - Mother's Tax Credits");
  EXPECT_EQ(rows[1].second, " Child Tax Credit = $3,000");
}

TEST_F(Form10Test, ValuesOfTheTaxSequence) {
  // A single claimant with 30000 of wages and two children under 17: the
  // child tax credit of 4000 exceeds the tax, so the subtotal is the tax.
  ClaimFilingStatus = "Single";
  OtherFilingStatus = "Single";
  CustodyType = "Cust";
  ClaimUnder17Children = 2;
  OtherUnder17Children = 0;
  ClaimCareChildren = OtherCareChildren = 0;
  ClaimDayCareAmt = OtherDayCareAmt = 0;
  MaintenanceMonthly = 0;
  ClaimStateTaxEntry = OtherStateTaxEntry = 0;
  ClaimStateTaxRate = OtherStateTaxRate = 0;
  PartyIncome.ClaimEarnedIncome = PartyIncome.ClaimWageIncome = 30000;
  PartyIncome.ClaimTotalIncome = PartyIncome.ClaimFedAGI = 30000;
  PartyIncome.OtherEarnedIncome = PartyIncome.OtherWageIncome = 50000;
  PartyIncome.OtherTotalIncome = PartyIncome.OtherFedAGI = 50000;
  TaxSequenceControls controls;
  controls.claimStateTaxCombo = "As Rate";
  controls.payerStateTaxCombo = "As Rate";
  EstimatePartyTaxes(controls);
  ASSERT_EQ(TaxResults.ClaimChildTaxCredit, 4000);
  ASSERT_GT(TaxResults.ClaimFederalTax, 0);
  ASSERT_LT(TaxResults.ClaimFederalTax, 4000);

  const QStringList c = TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  EXPECT_EQ(c[2], " Child Tax Credit = $4,000");
  EXPECT_EQ(c[6], " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = " +
                      Format(TaxResults.ClaimFederalTax, "$##,###,##0"));
  EXPECT_EQ(c[8], " Additional Child Tax Credit = " + Format(TaxResults.ClaimAddChildTaxCredit, "$##,###,##0"));
  EXPECT_EQ(c[11], " Total - All Tax Credits = " + Format(TaxResults.ClaimTaxCredits, "$##,###,##0"));

  // The other party has no credits at all.
  const QStringList o = TaxCreditLines(TaxCreditsParty::Other, CurrentTaxCreditsRun());
  for (int i : {2, 3, 4, 6, 8, 9, 11}) EXPECT_TRUE(o[i].endsWith(" = $0")) << o[i].toStdString();
}

TEST_F(Form10Test, EmptyAndUnusableResults) {
  // Nothing computed yet: no filing status, every amount 0.
  ClaimFilingStatus.clear();
  ShowTaxCredits(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  const QStringList lines = TaxCreditWindowLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[6], " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $0");
  EXPECT_EQ(lines[11], " Total - All Tax Credits = $0");

  // A joint return with a share of 0: the party bears none of the joint tax,
  // so its credits are limited to 0 (not shown unlimited under the limited
  // label), whatever tax is stored, and nothing fails.
  ClaimFilingStatus = "MFJ";
  TaxResults.ClaimChildTaxCredit = 2000;
  TaxResults.ClaimCareCredit = 600;
  TaxResults.ClaimFederalTax = 0;
  TaxResults.ClaimMFJShare = 0;
  EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun())[6],
            " SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = $0");
  TaxResults.ClaimFederalTax = 500;  // a share of 0 with a tax stored
  EXPECT_EQ(TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun())[6],
            " SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = $0");
  ShowTaxCredits(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  EXPECT_EQ(DrawnRows()[4].second, " SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = $0");

  // Values that are not numbers show no amount rather than a wrong one.
  ClaimFilingStatus = "Single";
  TaxResults.ClaimEIC = std::numeric_limits<float>::quiet_NaN();
  TaxResults.ClaimFederalTax = std::numeric_limits<float>::infinity();
  const QStringList bad = TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  EXPECT_EQ(bad[9], " Earned Income Tax Credit = ");
  EXPECT_EQ(bad[6], " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $2,600");
}

TEST_F(Form10Test, ExtremeStoredValuesGiveDefinedLines) {
  // The largest amounts a box can hold, both signs, with shares a joint
  // return can reach when incomes are negative or tiny: every line is drawn,
  // amounts beyond the window's digits included.
  const float kHuge = std::numeric_limits<float>::max();
  PartyIncome.ClaimSelfIncome = 1;
  for (float v : {kHuge, -kHuge}) {
    for (float share : {1e-38f, -1.0f, 2.5f, 1.0f}) {
      for (const char* status : {"MFJ", "Single"}) {
        SCOPED_TRACE(std::to_string(v) + " share " + std::to_string(share) + " " + status);
        ClaimFilingStatus = status;
        TaxResults.ClaimChildTaxCredit = TaxResults.ClaimCareCredit = v;
        PartyIncome.ClaimOtherCreditsAmt = v;
        TaxResults.ClaimFederalTax = TaxResults.ClaimAddChildTaxCredit = TaxResults.ClaimEIC = v;
        TaxResults.ClaimTaxCredits = v;
        TaxResults.ClaimMFJShare = share;
        PartyIncome.ClaimQBIDeduction = PartyIncome.ClaimQBILoss = v;
        ShowTaxCredits(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
        const std::vector<std::pair<int, QString>> rows = DrawnRows();
        const bool joint = std::string(status) == "MFJ";
        const bool loss = v < 0;
        EXPECT_EQ(rows.size(), 9u + joint + loss);
        // The child tax credit line carries the whole amount.
        EXPECT_EQ(rows[1].second, QStringLiteral(" Child Tax Credit = ") + Format(v, "$##,###,##0"));
        EXPECT_TRUE(rows[1].second.contains(QStringLiteral("340,282,3")));
        // Every amount line shows an amount.
        for (const auto& [row, text] : rows) EXPECT_FALSE(text.endsWith(QStringLiteral("= "))) << row;
      }
    }
  }
}

TEST_F(Form10Test, AJointReturnWithoutIncomeOfTheParty) {
  // The tax sequence gives a party filing "MFJ" without income of its own a
  // share of 0: its prorated tax and total are 0, and so is its subtotal.
  ClaimFilingStatus = "MFJ";
  CustodyType = "Cust";
  PartyIncome.ClaimSpouseWageIncome = PartyIncome.ClaimSpouseTotalIncome = 40000;
  PartyIncome.ClaimFedAGI = 40000;
  ClaimUnder17Children = 2;
  TaxSequenceControls controls;
  controls.claimStateTaxCombo = controls.payerStateTaxCombo = "As Rate";
  EstimatePartyTaxes(controls);
  ClaimUnder17Children = 0;
  ASSERT_EQ(TaxResults.ClaimMFJShare, 0);
  ASSERT_EQ(TaxResults.ClaimChildTaxCredit, 4000);
  const QStringList lines = TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun());
  EXPECT_EQ(lines[6], " SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = $0");
  EXPECT_EQ(lines[11], " MFJ PRORATED by Claimant's Share of Income (.)");
  EXPECT_EQ(lines[12], " Total - All Tax Credits = $0");
}

}  // namespace
