// Income windows: deductions, credits, adjusted gross income, second family,
// and the read-all routine.
#include <QtTest/QTest>
#include <cmath>

#include "WindowTest.h"
#include "case/Form1.h"
#include "income/IncomeWindows.h"
#include "shell/Display.h"

namespace {

class IncomeWindowDeductionsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PartyIncome = PartyIncomeBlock{};
    PartyIncome.IncomeTimeFactor = 1.0f;
    Quitting = 0;
  }
  void TearDown() override {
    PartyIncome = PartyIncomeBlock{};
    WindowTest::TearDown();
  }
  static IncomeWindow& Window(bool claimant) {
    if (claimant) return Forms::Get<Form13>();
    return Forms::Get<Form14>();
  }
  static void Type(IncomeWindow& f, const char* box, const QString& text) {
    Control& b = f.Box(box);
    b.SetText(QString());
    QTest::keyClicks(b.widget(), text);
  }
  // Files the party jointly (or not) on the express window.
  static void Joint(bool claimant, bool joint) {
    Form1& e = Forms::Get<Form1>();
    const char* party = claimant ? "Claim" : "Payer";
    e.C(QString::fromLatin1(party) + (joint ? "MFJ" : "Single")).SetValue(1);
  }
  // The window switched to yearly entry, with the preparing calls run.
  static void Prepare(IncomeWindow& f) {
    f.AddIncomeVars();
    f.Yearly_Click();
    f.AssignDeductVars();
  }
};

// One party's yearly entries and what the deduction gathering makes of them.
struct Entries {
  bool joint;
  const char* earned;
  const char* exempt;
  const char* free;
  const char* st;
  const char* lt;
  const char* pt;
  const char* spouseEarned;
  const char* spouseExempt;
  const char* spouseFree;
  const char* spouseSt;
  const char* spouseLt;
  const char* spousePt;
  const char* ira;
  const char* otherDeduct;
  const char* maintOld;
  const char* maintNew;
  const char* spouseMaintOld;
  const char* dues;
  const char* stIndus;
  float agiAdjust, fedAGI, nii, ws;
};

TEST_F(IncomeWindowDeductionsTest, AdjustmentsAGINetInvestmentIncomeAndWorksheetDeductions) {
  const Entries cases[] = {
      // Tax-free and payroll-only income stay out of the AGI; social security
      // and every other gross item stay in.
      {false, "60000", "5000", "2000", "300", "700", "1000", "", "", "", "", "", "", "6000", "500", "", "", "",
       "", "", 6500, 55500, 2000, 0},
      // Post-2018 maintenance paid is a worksheet deduction, not an adjustment.
      {false, "60000", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "6000", "", "", "", 0, 60000, 0,
       6000},
      // Pre-2019 maintenance paid is both; dues and industrial insurance too.
      {false, "60000", "", "", "", "", "", "", "", "", "", "", "", "", "", "1200", "", "", "240", "60.5", 1200,
       58800, 0, 1500.5f},
      // Joint filing adds the new spouse's totals, investments and pre-2019
      // maintenance paid.
      {true, "60000", "1000", "", "100", "200", "300", "40000", "2000", "500", "10", "20", "30", "", "", "1000", "",
       "800", "", "", 1800, 98860, 660, 1000},
      // Without joint filing the new spouse's entries are ignored.
      {false, "60000", "1000", "", "100", "200", "300", "40000", "2000", "500", "10", "20", "30", "", "", "1000",
       "", "800", "", "", 1000, 59600, 600, 1000},
  };
  for (bool claimant : {true, false}) {
    for (const Entries& c : cases) {
      PartyIncome = PartyIncomeBlock{};
      Forms::Reset();
      IncomeWindow& f = Window(claimant);
      Joint(claimant, c.joint);
      f.Yearly_Click();
      const std::pair<const char*, const char*> typed[] = {
          {"Earned", c.earned},       {"EarnedExempt", c.exempt},   {"Free", c.free},
          {"ST", c.st},               {"LT", c.lt},                 {"PT", c.pt},
          {"Earned1", c.spouseEarned}, {"EarnedExempt1", c.spouseExempt}, {"Free1", c.spouseFree},
          {"ST1", c.spouseSt},        {"LT1", c.spouseLt},          {"PT1", c.spousePt},
          {"IRADeduct", c.ira},       {"OtherDeduct", c.otherDeduct}, {"PriorMaintPaid", c.maintOld},
          {"PriorMaintPaid2", c.maintNew}, {"PriorMaintPaid1", c.spouseMaintOld}, {"Dues", c.dues},
          {"StIndus", c.stIndus},
      };
      for (auto [box, text] : typed) Type(f, box, QString::fromLatin1(text));
      Prepare(f);
      const PartyIncomeBlock& p = PartyIncome;
      const std::string who = claimant ? "claimant" : "other party";
      EXPECT_EQ(claimant ? p.ClaimAGIAdjust : p.OtherAGIAdjust, c.agiAdjust) << who << " " << c.earned;
      EXPECT_EQ(claimant ? p.ClaimFedAGI : p.OtherFedAGI, c.fedAGI) << who;
      EXPECT_EQ(claimant ? p.ClaimNIIBase : p.OtherNIIBase, c.nii) << who;
      EXPECT_EQ(claimant ? p.ClaimWSDeductions : p.OtherWSDeductions, c.ws) << who;
    }
  }
}

// A deduction box shows the figure it counts: whole dollars without cents,
// and the cents it counts when it has them (shown "$ 1,501", 1,500.60 was
// counted until the case was saved and opened again as 1,501).
TEST_F(IncomeWindowDeductionsTest, YearlyBoxesAreReadAndShowTheCentsTheyCount) {
  // In order: a slip ("abc", "12o") is no amount: the box keeps it for
  // mending and the item keeps the amount before it (the written behaviour
  // emptied the box to "$" and read it as 0).
  struct Case { const char* typed; double item; const char* shown; };
  const Case cases[] = {
      {"1,500", 1500, "$ 1,500"}, {"$ 1,500.60", 1500.6, "$ 1,500.60"}, {"abc", 1500.6, "abc"},
      {"1500.00", 1500, "$ 1,500"}, {"1234567.89", 1234567.89, "$ 1,234,567.89"},
      {"", 0, "$"},               {"12o", 0, "12o"},                   {"$", 0, "$"},
      // No deduction or credit is below zero: a slip, kept, the item as before.
      {"-250", 0, "-250"},
  };
  Form14& f = Forms::Get<Form14>();
  for (const Case& c : cases) {
    f.Box("IRADeduct").SetText(QString::fromLatin1(c.typed));
    f.Box("OtherCredits").SetText(QString::fromLatin1(c.typed));
    f.AssignDeductVars();
    EXPECT_EQ(PartyIncome.OtherIRAAmt, c.item) << c.typed;
    EXPECT_EQ(PartyIncome.OtherOtherCreditsAmt, c.item) << c.typed;
    EXPECT_EQ(f.Box("IRADeduct").Text(), QString::fromLatin1(c.shown)) << c.typed;
  }
  // A periodic deduction box is shown from its item; empty, it is reset; a
  // slip stays as typed and its item as it was.
  Type(f, "Dues", "25.25");
  f.AssignDeductVars();
  EXPECT_EQ(f.Box("Dues").Text(), "$ 25.25");
  EXPECT_EQ(PartyIncome.OtherDuesAmt, 25.25);
  f.Box("Dues").SetText("dues");
  f.AssignDeductVars();
  EXPECT_EQ(f.Box("Dues").Text(), "dues");
  EXPECT_EQ(PartyIncome.OtherDuesAmt, 25.25);
  f.Box("Dues").SetText("");
  f.AssignDeductVars();
  EXPECT_EQ(f.Box("Dues").Text(), "$");
  EXPECT_EQ(PartyIncome.OtherDuesAmt, 0);
}

TEST_F(IncomeWindowDeductionsTest, StandardOrItemizedDeductionAndAge) {
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Window(claimant);
    Control& age = f.C(claimant ? "ClaimantAge65" : "OtherAge65");
    const PartyIncomeBlock& p = PartyIncome;
    age.SetValue(1);
    f.AssignDeductVars();
    EXPECT_EQ(claimant ? p.ClaimAge65 : p.OtherAge65, -1);

    f.Box("ItemizedDeduction").SetValue(1);
    EXPECT_TRUE(f.Box("ItemizedAmount").Visible());
    EXPECT_FALSE(f.Box("ItemizedAmount").Locked());
    EXPECT_TRUE(f.C("Label1").Visible());
    EXPECT_EQ(age.Value(), 0);  // itemizing counts the party as under 65
    EXPECT_FALSE(age.Visible());
    f.Box("ItemizedAmount").SetText("22,000");
    f.AssignDeductVars();
    EXPECT_EQ(claimant ? p.ClaimItemizedAmt : p.OtherItemizedAmt, 22000);
    EXPECT_EQ(claimant ? p.ClaimAge65 : p.OtherAge65, 0);

    f.Box("StandardDeduction").SetValue(1);
    EXPECT_FALSE(f.Box("ItemizedAmount").Visible());
    EXPECT_TRUE(f.Box("ItemizedAmount").Locked());
    EXPECT_EQ(f.Box("ItemizedAmount").Text(), "");
    EXPECT_EQ(f.Box("ItemizedNoLimit").Text(), "");
    EXPECT_TRUE(age.Visible());
    EXPECT_EQ(age.Value(), 0);
    f.Box("ItemizedAmount").SetText("22,000");  // whatever the box holds
    f.AssignDeductVars();
    EXPECT_EQ(claimant ? p.ClaimItemizedAmt : p.OtherItemizedAmt, 0);
    EXPECT_EQ(claimant ? p.ClaimReservedTaxAmt : p.OtherReservedTaxAmt, 0);
  }
}

TEST_F(IncomeWindowDeductionsTest, SelfEmployedDeductionsNeedABusinessProfit) {
  struct Case { float business; float kept; };
  // A loss gives nothing to deduct against, the same as no business income.
  const Case cases[] = {{5000, 1}, {0, 0}, {-1, 0}, {-20000, 0}};
  for (bool claimant : {true, false}) {
    for (const Case& c : cases) {
      IncomeWindow& f = Window(claimant);
      (claimant ? PartyIncome.ClaimSelfIncome : PartyIncome.OtherSelfIncome) = c.business;
      f.Box("SelfRetirementDeduct").SetText("4000");
      f.Box("SelfHealthDeduct").SetText("3000");
      f.AssignDeductVars();
      const PartyIncomeBlock& p = PartyIncome;
      EXPECT_EQ(claimant ? p.ClaimSERetireAmt : p.OtherSERetireAmt, 4000 * c.kept) << c.business;
      EXPECT_EQ(claimant ? p.ClaimSEHealthAmt : p.OtherSEHealthAmt, 3000 * c.kept) << c.business;
      EXPECT_EQ(claimant ? p.ClaimAGIAdjust : p.OtherAGIAdjust, 7000 * c.kept) << c.business;
      EXPECT_EQ(f.Box("SelfHealthDeduct").Text(), "$ 3,000");  // the boxes keep what they show
    }
  }
}

TEST_F(IncomeWindowDeductionsTest, SecondFamilyAgesAndCounts) {
  Form13& f = Forms::Get<Form13>();
  f.Box("SecFamCheck").SetValue(1);
  EXPECT_TRUE(f.C("OtherChildPicture").Visible());
  f.Box("NumOther").SetText("3");
  f.Box("NumOtherNot").SetText("1");
  Type(f, "OtherSupport", "450");
  const char* ages[] = {"3", "11.5", "12", "19", ""};
  for (int i = 0; i < 5; ++i) f.C("ClaimOtherChildAge", i).SetText(ages[i]);
  f.AssignDeductVars();
  const PartyIncomeBlock& p = PartyIncome;
  EXPECT_EQ(p.ClaimSecFamInHome, 3);
  EXPECT_EQ(p.ClaimSecFamNotInHome, 1);
  EXPECT_EQ(p.ClaimSecFamSupport, 450);
  EXPECT_EQ(f.Box("OtherSupport").Text(), "$ 450");
  EXPECT_EQ(p.ClaimSecFamUnder12, 2);
  EXPECT_EQ(p.ClaimSecFam12Plus, 2);
  EXPECT_EQ(f.SecFamAgeCount, 4);
  EXPECT_EQ(f.SecFamOver18Count, 1);
  EXPECT_EQ(p.ClaimSecFamAges[1], 11.5);
  EXPECT_FALSE(p.ClaimSecFamAges[4].has_value());
  EXPECT_EQ(p.ClaimSecFamSupport, 450);
  EXPECT_EQ(p.ClaimWSDeductions, 0);  // support paid to a second family is no worksheet deduction

  // A negative age and a word are no ages: each box keeps its text for
  // mending and each age stays as it was (the written behaviour kept a
  // negative age and emptied a word's box).
  f.C("ClaimOtherChildAge", 3).SetText("-2");
  f.C("ClaimOtherChildAge", 4).SetText("x");
  f.AssignDeductVars();
  EXPECT_EQ(p.ClaimSecFamAges[3], 19.0);
  EXPECT_EQ(f.C("ClaimOtherChildAge", 3).Text(), "-2");
  EXPECT_EQ(f.C("ClaimOtherChildAge", 4).Text(), "x");
  EXPECT_FALSE(p.ClaimSecFamAges[4].has_value());
  // Mended: the fourth child is 17, the fifth box emptied.
  f.C("ClaimOtherChildAge", 3).SetText("17");
  f.C("ClaimOtherChildAge", 4).SetText("");
  f.AssignDeductVars();
  EXPECT_EQ(p.ClaimSecFamAges[3], 17.0);
  EXPECT_EQ(f.SecFamAgeCount, 4);
  EXPECT_EQ(f.SecFamOver18Count, 0);
  f.C("ClaimOtherChildAge", 3).SetText("");
  f.AssignDeductVars();
  EXPECT_FALSE(p.ClaimSecFamAges[3].has_value());
  EXPECT_EQ(f.SecFamAgeCount, 3);

  // Clearing the check box hides the entries and zeroes the numbers and the
  // support at the next gathering, but keeps the ages and their counts.
  f.Box("SecFamCheck").SetValue(0);
  EXPECT_FALSE(f.C("OtherChildPicture").Visible());
  f.AssignDeductVars();
  EXPECT_EQ(p.ClaimSecFamInHome, 0);
  EXPECT_EQ(p.ClaimSecFamNotInHome, 0);
  EXPECT_EQ(p.ClaimSecFamSupport, 0);
  EXPECT_EQ(p.ClaimSecFamUnder12, 2);
  EXPECT_EQ(f.SecFamAgeCount, 3);
  EXPECT_EQ(f.Box("NumOther").Text(), "3");
}

TEST_F(IncomeWindowDeductionsTest, EarnedIncomeCreditChildren) {
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Window(claimant);
    int16_t& n = claimant ? PartyIncome.ClaimEICChildren : PartyIncome.OtherEICChildren;
    f.Box("EICCheck").SetValue(1);
    EXPECT_TRUE(f.Box("EICThree").Visible());
    n = 7;
    f.AssignDeductVars();
    EXPECT_EQ(n, 0);  // checked with no option chosen
    f.Box("EICTwo").SetValue(1);
    f.AssignDeductVars();
    EXPECT_EQ(n, 2);
    f.Box("EICCheck").SetValue(0);
    EXPECT_FALSE(f.Box("EICTwo").Visible());
    EXPECT_EQ(f.Box("EICTwo").Value(), 1);  // hidden with its choice
    f.Box("EICThree").SetValue(1);
    f.AssignDeductVars();
    EXPECT_EQ(n, 2);  // a clear check box keeps the last count
    f.Box("EICCheck").SetValue(1);
    f.AssignPopUpVars();
    EXPECT_EQ(n, 3);
  }
}

TEST_F(IncomeWindowDeductionsTest, ReadAllTakesEveryNumericBoxAndLeavesTheRest) {
  for (bool claimant : {true, false}) {
    PartyIncome = PartyIncomeBlock{};
    IncomeWindow& f = Window(claimant);
    f.Yearly_Click();
    // Texts written by other code (a case file, a transfer): no edit stores them.
    f.Box("Earned").SetText("$ 52,000.00");
    f.Box("SS1").SetText("1,200");
    f.Box("Dues").SetText("300");
    f.Box("ItemizedAmount").SetText("9000");
    f.Box("Total").SetText("999");  // totals are not read
    f.Box("PT").SetText("rent");
    (claimant ? PartyIncome.ClaimPTIncome : PartyIncome.OtherPTIncome) = 77;
    f.AssignPopUpVars();
    const PartyIncomeBlock& p = PartyIncome;
    EXPECT_EQ(claimant ? p.ClaimEarnedIncome : p.OtherEarnedIncome, 52000);
    EXPECT_EQ(claimant ? p.ClaimSpouseSSIncome : p.OtherSpouseSSIncome, 1200);
    EXPECT_EQ(claimant ? p.ClaimDuesAmt : p.OtherDuesAmt, 300);
    EXPECT_EQ(claimant ? p.ClaimItemizedAmt : p.OtherItemizedAmt, 9000);
    EXPECT_EQ(claimant ? p.ClaimTotalIncome : p.OtherTotalIncome, 0);
    EXPECT_EQ(claimant ? p.ClaimPTIncome : p.OtherPTIncome, 77);  // not a number: unchanged
    EXPECT_EQ(f.Box("PT").Text(), "rent");

    // Second family: a count that is no number is not read (the written
    // behaviour read it as 0); the box keeps it for mending.
    f.Box("SecFamCheck").SetValue(1);
    f.Box("NumOther").SetText("two");
    f.Box("NumOtherNot").SetText("1");
    f.Box("OtherSupport").SetText("$ 100");
    f.C(f.BoxName("OtherChildAge"), 0).SetText("4");
    (claimant ? PartyIncome.ClaimSecFamInHome : PartyIncome.OtherSecFamInHome) = 5;
    f.AssignPopUpVars();
    EXPECT_EQ(claimant ? p.ClaimSecFamInHome : p.OtherSecFamInHome, 5);
    EXPECT_EQ(f.Box("NumOther").Text(), "two");
    EXPECT_EQ(claimant ? p.ClaimSecFamNotInHome : p.OtherSecFamNotInHome, 1);
    EXPECT_EQ(claimant ? p.ClaimSecFamSupport : p.OtherSecFamSupport, 100);
    EXPECT_EQ(f.SecFamAgeCount, 1);
  }
}

// Fault mended: the other party's read-all left a cleared second family's
// numbers and support in place (the claimant's zeroed them), so the income
// printout showed support paid to a second family that was no longer there.
TEST_F(IncomeWindowDeductionsTest, ReadAllZeroesAClearedSecondFamilyInBothWindows) {
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Window(claimant);
    f.Box("SecFamCheck").SetValue(1);
    f.Box("NumOther").SetText("2");
    f.Box("NumOtherNot").SetText("1");
    f.Box("OtherSupport").SetText("500");
    f.AssignPopUpVars();
    const PartyIncomeBlock& p = PartyIncome;
    ASSERT_EQ(claimant ? p.ClaimSecFamSupport : p.OtherSecFamSupport, 500);
    f.Box("SecFamCheck").SetValue(0);
    f.AssignPopUpVars();
    EXPECT_EQ(claimant ? p.ClaimSecFamInHome : p.OtherSecFamInHome, 0) << claimant;
    EXPECT_EQ(claimant ? p.ClaimSecFamNotInHome : p.OtherSecFamNotInHome, 0) << claimant;
    EXPECT_EQ(claimant ? p.ClaimSecFamSupport : p.OtherSecFamSupport, 0) << claimant;
  }
}

}  // namespace
