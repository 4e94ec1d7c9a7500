// The drawing of the results window from given results: the income
// statements, the case data, the standard calculation, the transfer
// statement with its notes, the per-child amounts and the tiered support.
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "shell/Display.h"
#include "worksheet/ResultsFixture.h"

namespace {

// In the strings that Lines gives, a bar marks the gap before a separately placed piece. The
// leading bar therefore says that nothing is printed at the left edge and the dashes stand alone
// in the amount column.
const QString kRule = QStringLiteral("|----------");

// Feeds the results window with results set by hand, so a failure here points at the drawing and
// not at a calculation. A test changes the case data or the results, calls Draw and compares the
// lines or runs of an area. State stays as it was left from one Draw to the next within a test, so
// the order of the steps inside a test matters.
class Form5DrawTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    // The form is scaled before anything is drawn. The margin checks below multiply their twips by
    // ScaleX and so depend on the scaled widths.
    ScaleForm(Results());
    // A custodial claimant with two minors, receiving 412.50 a month.
    CustodyType = "Cust";
    ClaimFilingStatus = "Head";
    OtherFilingStatus = "Single";
    NumChildren = 2;
    NumMinors = 2;
    ClaimUnder17Children = 2;
    OtherUnder17Children = 0;
    NetOverrideState = 1;
    PartyIncome.ClaimImputed = "Imputed";
    PartyIncome.ClaimGrossIncome = 48000;
    PartyIncome.ClaimWSDeductions = 1200;
    PartyIncome.OtherGrossIncome = 30000;
    // 3672 is 12 x 306 exactly, so rounding to whole months leaves this line unchanged, unlike the
    // federal tax of 2000 below it.
    TaxResults.ClaimFICA = 3672;
    TaxResults.ClaimFederalTax = 2000;
    TaxResults.ClaimTaxCredits = 4000;
    TaxResults.OtherFICA = 2295;
    TaxResults.OtherFederalTax = 1500;
    ChildSupportResults r;
    r.ClaimPreAdjNet = r.ClaimNetMonthly = 3500;
    r.OtherPreAdjNet = r.OtherNetMonthly = 2400;
    r.CombinedNetIncome = 5900;
    // The shares belong to the basic support of 1000 and not to the nets above: 0.5556 x 1000
    // gives the 556 and 0.4444 x 1000 the 444 set below. From the nets the claimant's share would
    // be 3500 / 5900 = 0.593.
    r.ClaimIncomeShare = 0.5556f;
    r.OtherIncomeShare = 0.4444f;
    r.ClaimExpenseCredit = 100;
    r.OtherExpenseCredit = 50;
    // Half a dollar on purpose. It prints as $413, and the income line shows which figure is
    // carried on: 2400 - 413 - 50 = 1937, while the unrounded 412.50 would leave 1937.50.
    r.ChildSupportAmount = 412.5f;
    r.BasicSupportTotal = 1000;
    r.ClaimBasicObligation = r.ClaimLimitedObligation = 556;
    r.OtherBasicObligation = r.OtherLimitedObligation = 444;
    // The net obligations are given figures too. They do not follow from the obligation and credit
    // lines (556 - 100 would be 456), so a change to those lines leaves 606 and 450 as they are.
    r.ClaimNetObligation = 606;
    r.OtherNetObligation = 450;
    // The per-child amounts are numbered from 1, like the printed child numbers. The two of 500
    // add up to the basic support of 1000.
    r.PerChildSupport(1) = 500;
    r.PerChildSupport(2) = 500;
    // The whole struct is replaced, so a result not named above has its default. The expense
    // obligations, for example, print as $0 until a test sets them.
    CSResults = r;
  }
  // Draws from the state as it stands. Nothing is worked out again first, so amounts that
  // contradict each other are shown as given.
  static void Draw() { ShowCSResults(); }
  // Chooses a menu item by running its click on the express window, so the choice takes the same
  // route as a user's and stays in force for later draws in the same test.
  void Menu(const char* item) { express->C(QLatin1String(item)).RunClick(); }
  // Sets both boxes on each call, so a party passed as false is cleared again after an earlier
  // call. The claimant's box is on Form13, the other party's on Form14.
  static void SecondFamily(bool claimant, bool other) {
    Forms::Get<Form13>().Box("SecFamCheck").SetValue(claimant ? 1 : 0);
    Forms::Get<Form14>().Box("SecFamCheck").SetValue(other ? 1 : 0);
  }
  // The area's lines with the gaps of placed pieces left out.
  static std::vector<QString> Plain(const char* picture) {
    std::vector<QString> out;
    // The loop takes a copy because QString::remove changes the string in place and returns a
    // reference to it.
    for (QString l : Lines(picture)) out.push_back(l.remove(QLatin1Char('|')));
    return out;
  }
};

// --- Income statements -----------------------------------------------------------------------------

// Each yearly line is twelve of the whole-dollar months the net counts: the
// claimant's federal tax of 2,000 a year is 166.67, $167 a month, $2,004 a
// year; its credits of 4,000 333.33, $333, $3,996; the other party's
// payroll tax of 2,295 191.25, $191, $2,292. (The fixture's nets are set,
// not worked out from these lines.)
TEST_F(Form5DrawTest, IncomeStatementsLineByLine) {
  // A positive amount is received by the claimant and paid by the other party: 12 x 500 = 6000,
  // added in one statement and taken off in the other.
  MaintenanceMonthly = 500;
  Draw();
  const std::vector<QString> claimant = {
      " Imputed Gross Income|$48,000", " Income Deductions|-$1,200", " Current Maint. Received|+$6,000",
      " FICA/SE|-$3,672", " State Tax|-$0", " Federal Tax|-$2,004", " Federal Tax Credits|$3,996", kRule,
      " Pre Adj Income|$42,000", kRule, " Pre Adj Net/Month|$3,500", " Manual Adj/Month|-$0", kRule,
      " Adj Net/Month|$3,500", " Child Support/Month|$413", " Care & Health Paid|-$100", kRule,
      " Income/Month|$3,813", " Pays % Of Expenses At|55.6%", " 45% Of Net Income|$1,575"};
  EXPECT_EQ(Lines("Picture5"), claimant);
  const std::vector<QString> other = {
      " Gross Income|$30,000", " Income Deductions|-$0", " Current Maint. Paid|-$6,000", " FICA/SE|-$2,292",
      " State Tax|-$0", " Federal Tax|-$1,500", " Federal Tax Credits|$0", kRule, " Pre Adj Income|$28,800", kRule,
      " Pre Adj Net/Month|$2,400", " Manual Adj/Month|-$0", kRule, " Adj Net/Month|$2,400",
      " Child Support/Month|-$413", " Care & Health Paid|-$50", kRule, " Income/Month|$1,937",
      " Pays % Of Expenses At|44.4%", " 45% Of Net Income|$1,080"};
  EXPECT_EQ(Lines("Picture6"), other);
  EXPECT_EQ(R("Frame1").Caption(), "Claimant (custodial)");
  EXPECT_EQ(R("Frame2").Caption(), "Other (noncustodial)");

  // Every amount ends on the margin, 200 twips (scaled) inside the area, and
  // the last two lines are in the regular weight.
  for (const char* pic : {"Picture5", "Picture6"}) {
    // The text is right-aligned, so its start differs from line to line and only start plus width
    // can be compared. The width is measured in the run's own font, since bold and regular text
    // differ. Runs that do not begin with a blank are checked, which takes in the dashes as well
    // as the amounts.
    const double margin = R(pic).Width() - 200 * ScaleX;
    const std::vector<CanvasText> runs = Runs(pic);
    for (const CanvasText& t : runs) {
      if (t.text.startsWith(QLatin1Char(' '))) continue;  // labels
      EXPECT_NEAR(t.x + MeasureTextWidthTwips(t.font.ToQFont(), t.text), margin, 0.01) << t.text.toStdString();
    }
    // The last two lines are a label and an amount each, four runs together. Adding 4 to i,
    // instead of taking 4 from the unsigned size, cannot wrap around when there are fewer than
    // four runs.
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].font.bold, i + 4 < runs.size()) << i;
    EXPECT_TRUE(R(pic).Font().bold);  // bold again for the next drawing
  }
}

TEST_F(Form5DrawTest, MaintenancePaidJointReturnAndTheWhatIfAdjustment) {
  // 500.50 a month paid by the claimant counts $501 a month, as worksheet
  // lines 1d and 2f show it: $6,012 a year.
  MaintenanceMonthly = -500.5f;
  // A state tax of 1,234 a year is 102.83, $103 a month: $1,236 a year.
  TaxResults.ClaimStateTax = 1234;
  // Only the claimant files jointly here, so its tax lines carry the prorated mark while the other
  // party, still Single, keeps the plain label.
  ClaimFilingStatus = "MFJ";
  struct Case { int16_t state; double claimAdj, otherAdj; const char* claimLine; const char* otherLine; };
  // State 2 adjusts the claimant, 3 the other party, 4 both, and 0 drops the line even though
  // amounts are set. An adjustment is an amount taken off, so 100 prints as -$100 and -250 as
  // $250. A zero reads $0 for the adjusted party but -$0 for the one not adjusted. -99.5 rounds to
  // $100.
  const Case cases[] = {
      {2, 100, 0, " Manual Adj/Month|-$100", " Manual Adj/Month|-$0"},
      {2, 0, 0, " Manual Adj/Month|$0", " Manual Adj/Month|-$0"},
      {3, 0, -250, " Manual Adj/Month|-$0", " Manual Adj/Month|$250"},
      {4, -99.5, 30, " Manual Adj/Month|$100", " Manual Adj/Month|-$30"},
      {0, 100, 100, "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    NetOverrideState = c.state;
    CSResults.ClaimManualAdj = c.claimAdj;
    CSResults.OtherManualAdj = c.otherAdj;
    Draw();
    EXPECT_EQ(LineOf("Picture5", " Manual Adj"), c.claimLine);
    EXPECT_EQ(LineOf("Picture6", " Manual Adj"), c.otherLine);
    // The adjustment's rule comes and goes with it.
    const std::vector<QString> lines = Lines("Picture5");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kRule), c.state == 0 ? 3 : 4);
  }
  // These lines come from the last draw of the loop, in state 0: maintenance and taxes are shown
  // whether or not there is an adjustment.
  EXPECT_EQ(LineOf("Picture5", " Current Maint."), " Current Maint. Paid|-$6,012");
  EXPECT_EQ(LineOf("Picture6", " Current Maint."), " Current Maint. Received|+$6,012");
  EXPECT_EQ(LineOf("Picture5", " State Tax"), " State Tax (prorated)|-$1,236");
  // The open parenthesis tells this line from Federal Tax Credits, which begins with the same
  // words.
  EXPECT_EQ(LineOf("Picture5", " Federal Tax ("), " Federal Tax (prorated)|-$2,004");
  EXPECT_EQ(LineOf("Picture6", " State Tax"), " State Tax|-$0");
  // The mark is a run of its own, set in regular weight behind the bold label. The two label
  // checks above make sure that it is present, because this loop would pass without any such run.
  for (const CanvasText& t : Runs("Picture5"))
    if (t.text == " (prorated)") {
      EXPECT_FALSE(t.font.bold);
    }

  // Without maintenance the line is left out of both statements instead of showing $0.
  MaintenanceMonthly = 0;
  Draw();
  EXPECT_EQ(LineOf("Picture5", " Current Maint."), "<none>");
  EXPECT_EQ(LineOf("Picture6", " Current Maint."), "<none>");
}

// --- Case data and the standard calculation --------------------------------------------------------

TEST_F(Form5DrawTest, CaseDataForEachArrangement) {
  // With both boxes set the note reads Both Have Other Children. The next draw sets only the other
  // party's and expects that party to be named.
  SecondFamily(true, true);
  CustodyType = "Split";
  ClaimSplitCount = OtherSplitCount = 1;
  // The status is stored as MarriedSep but printed as MFS, whereas MFJ is printed as it is stored.
  ClaimFilingStatus = "MarriedSep";
  OtherFilingStatus = "MFJ";
  NetOverrideState = 3;
  Draw();
  const std::vector<QString> split = {
      " Number Of Children| =  2 ", " Number Of Minors| =  2 ", " Children Claimed Under Age 17", " Claimant =  2 ",
      " Other Parent =  0 ", " Both Have Other Children", "", "    - Split Custody -", " Claimant's Children| =  1 ",
      " Other's Children| =  1 ", " Claimant's File Status: MFS", " Other's File Status: MFJ", "",
      " Manual Inc Adj = Other"};
  EXPECT_EQ(Lines("Picture7"), split);
  EXPECT_EQ(R("Frame1").Caption(), "Claimant (split custody)");
  EXPECT_EQ(R("Frame2").Caption(), "Other (split custody)");

  // The values stand in one column, measured on a text never printed.
  const double column = R("Picture7").canvas()->TextWidth(QStringLiteral(" Claimant's Exemptions "));
  for (const CanvasText& t : Runs("Picture7"))
    if (t.text == " = ") {
      EXPECT_DOUBLE_EQ(t.x, column);
    }

  SecondFamily(false, true);
  CustodyType = "Shared";
  // The two halves make up 365 nights, and 182.5 is exact in a float. The nights print with one
  // decimal, unlike the child counts of the split layout.
  ClaimYearNights = OtherYearNights = 182.5f;
  NetOverrideState = 4;
  Draw();
  const std::vector<QString> shared = {
      " Number Of Children| =  2 ", " Number Of Minors| =  2 ", " Children Claimed Under Age 17", " Claimant =  2 ",
      " Other Parent =  0 ", " Other Parent Has Other Children", "", "    - Shared Custody - ",
      " Claimant's Nights | = 182.5", " Other's Nights | = 182.5", " Claimant's File Status: MFS",
      " Other's File Status: MFJ", "", " Manual Inc Adj = Both"};
  EXPECT_EQ(Lines("Picture7"), shared);
  EXPECT_EQ(R("Frame1").Caption(), "Claimant (shared cust.)");
  EXPECT_EQ(R("Frame2").Caption(), "Other (shared custody)");

  // Without minors the captions stay; without second families no note line.
  SecondFamily(false, false);
  CustodyType = "NoMinors";
  NetOverrideState = 0;
  Draw();
  EXPECT_EQ(R("Frame1").Caption(), "Claimant (shared cust.)");
  // With the note line gone, the filing status follows directly on the five lines of child counts,
  // at index 5. There is no custody block and no blank line between them.
  EXPECT_EQ(Lines("Picture7").at(5), " Claimant's File Status: MFS");
  EXPECT_EQ(Lines("Picture7").back(), " Manual Inc Adj = None");
  EXPECT_EQ(Lines("Picture5").at(0), " Imputed Gross Income|$48,000");
}

TEST_F(Form5DrawTest, StandardCalculationLayouts) {
  Draw();
  // The blanks before the bar belong to the labels and differ from line to line, some having one
  // and some two. The comparison is exact, so evening them out in the drawing breaks it.
  EXPECT_EQ(Lines("Picture1"),
            (std::vector<QString>{" Claimant's Basic Obligation  |$556", " Claimant's Expenses Obligation  |$0",
                                  " Claimant's Expenses Credit |-$100", kRule, " Claimant's Net Obligation |$606"}));
  EXPECT_EQ(Lines("Picture4"),
            (std::vector<QString>{" Other's Basic Obligation  |$444", " Other's Expenses Obligation  |$0",
                                  " Other's Expenses Credit  |-$50", kRule, " Other's Net Obligation  |$450"}));
  for (const char* pic : {"Picture1", "Picture4"}) {
    // The margin of these two areas is 100 twips, half that of the income statements.
    const double margin = R(pic).Width() - 100 * ScaleX;
    for (const CanvasText& t : Runs(pic))
      if (!t.text.startsWith(QLatin1Char(' '))) {
        EXPECT_NEAR(t.x + MeasureTextWidthTwips(t.font.ToQFont(), t.text), margin, 0.01);
      }
  }

  // Shared custody on 1.5 times the basic obligation.
  CustodyType = "Shared";
  // Only the label changes. The 556 and 444 are printed as given and not multiplied by 1.5 while
  // drawing.
  Menu("SumDaysColorado");
  Draw();
  EXPECT_EQ(Lines("Picture1").at(0), " Claimant's Basic Ob. (Times 1.5) |$556");
  EXPECT_EQ(Lines("Picture4").at(0), " Other's Basic Ob. (Times 1.5)  |$444");

  // Split custody by two worksheets: the obligations toward the other
  // household and half of each expense line.
  CustodyType = "Split";
  ClaimSplitCount = OtherSplitCount = 1;
  Menu("DualWS");
  // The claimant's first line now takes this 300 in place of 556, while the other party's keeps
  // its 444 under a new label. The half amounts replace the whole credits of 100 and 50, and the
  // net lines stay 606 and 450.
  CSResults.ClaimObligationFam2 = 300;
  CSResults.ClaimHalfExpenseObligation = 151;
  CSResults.OtherHalfExpenseObligation = 100;
  CSResults.ClaimHalfExpenseCredit = 50;
  CSResults.OtherHalfExpenseCredit = 25;
  Draw();
  EXPECT_EQ(Lines("Picture1"),
            (std::vector<QString>{" Claimant's Basic Ob. To Fam 2 |$300", " 1/2 Claimant's Expenses Obligation  |$151",
                                  " 1/2 Claimant's Expenses Credit |-$50", kRule,
                                  " Claimant's Net Obligation |$606"}));
  EXPECT_EQ(Lines("Picture4"),
            (std::vector<QString>{" Other's Basic Ob. To Fam 1 |$444", " 1/2 Other's Expenses Obligation  |$100",
                                  " 1/2 Other's Expenses Credit  |-$25", kRule, " Other's Net Obligation  |$450"}));
}

TEST_F(Form5DrawTest, LimitationMarksOnlyWhileTheLimitationsApply) {
  // The other party's obligation was limited from 444 to 100.
  CSResults.OtherLimitedObligation = 100;
  // The caption is set beforehand so that the check after Draw can tell a caption left alone from
  // one written again.
  R("ApplyLimits").SetCaption(QStringLiteral("Show Limits"));
  Draw();
  EXPECT_EQ(R("ApplyLimits").Caption(), "Show Limits");
  EXPECT_EQ(Lines("Picture4").size(), 5u);

  ApplyLimitsFlag = 1;
  // The obligation on view is now 100, while the other party's share of the basic support is
  // 0.4444 x 1000 = 444. With the limitations on, that earns a sixth line. The claimant's 556
  // agrees with its share, so its area stays at five lines.
  CSResults.OtherBasicObligation = 100;
  Draw();
  EXPECT_EQ(R("ApplyLimits").Caption(), "Hide Limits");
  EXPECT_EQ(Lines("Picture4").back(), " Basic Support Shown Is The Limitation ");
  EXPECT_EQ(Lines("Picture1").size(), 5u);  // the claimant's share of 1000 is its obligation
}

// --- Transfer statement and notes ------------------------------------------------------------------

TEST_F(Form5DrawTest, TransferStatementsByArrangement) {
  struct Case {
    const char* name;
    const char* custody;
    const char* method;  // menu item chosen on the express window
    int16_t dev, limits;
    bool claimBox, otherBox;
    const char* claimMarker;
    const char* otherMarker;
    float transfer;
    std::vector<QString> lines;  // the first lines of the statement
  };
  const QString presumptive = QStringLiteral("Combined Net Income Is < = $12,000. Support Is Presumptive.");
  // The sign of the transfer names the payer: positive is the other parent, negative the claimant.
  // An amount that rounds to zero, such as -0.4, is no transfer. The statement quotes the given
  // figures without working them out, so the transfer need not equal the formula printed beside
  // it.
  const Case cases[] = {
      {"custodial with the other party's deviation", "Cust", "WholeMethod", 1, 0, false, true, "", "", 380,
       {"Child Support Is $380 Per Month ($450 Minus A Whole Family Deviation Of $70). Paid By Other Parent. ",
        presumptive}},
      {"deviation kept out by a limitation", "Cust", "WholeMethod", 1, 1, false, true, "", "NA", 380,
       {"Child Support Is $380 Per Month (WFM Deviation Does Not Apply) . Paid By Other Parent. ", presumptive}},
      {"non-custodial claimant paying", "NonCust", "IncomeMethod", 1, 0, true, false, "", "", -300,
       {"Child Support Is -$300 Per Month ($606 Minus A Second Family Deviation Of $60). Paid By Claimant. ",
        presumptive}},
      {"no transfer", "Cust", "WholeMethod", 0, 0, false, false, "", "", 0,
       {"Child Support Is $0 Per Month. There Is No Transfer.", presumptive}},
      {"a transfer of cents is no transfer", "Cust", "WholeMethod", 0, 0, false, false, "", "", -0.4f,
       {"Child Support Is $0 Per Month. There Is No Transfer.", presumptive}},
      {"shared, simple sum", "Shared", "SumDays", 0, 0, false, false, "", "", 240,
       {"Child Support Is $240 Per Month. Paid By Other Parent.  Shared: Simple Sum Of Days Formula.",
        "(.400 Of $450) Minus (.600 Of $606)  Is The Net Transfer. ", presumptive}},
      {"shared, squared, claimant's deviation", "Shared", "SquaredDays", 1, 0, true, false, "", "", 240,
       {"Child Support Is $240 Per Month. Paid By Other Parent.  Shared: Sum Of Days Squared Formula.",
        "(.308 Of $450) Minus (.692 Of $606 Minus A Whole Family Deviation Of $60) Is The Net Transfer. ",
        presumptive}},
      {"shared, simple sum, claimant's deviation", "Shared", "SumDays", 1, 0, true, false, "", "", 240,
       {"Child Support Is $240 Per Month. Paid By Other Parent.  Shared: Simple Sum Of Days Formula.",
        "(.400 Of $450) Minus (.600 Of $606 Minus A Whole Family Deviation Of $60)  Is The Net Transfer. ",
        presumptive}},
      {"shared, 1.5 times, deviation on but not applying", "Shared", "SumDaysColorado", 1, 0, false, false, "", "",
       240,
       {"Child Support Is $240 Per Month. Paid By Other Parent.  Shared: Sum Of Days Using 1.5 Times Basic Support.",
        "(.400 Of $450) Minus (.600 Of $606)  Is The Net Transfer. ",
        " (WFM Deviation Does Not Apply) " + presumptive}},
      {"split by the Arvey formula", "Split", "Arvey", 0, 0, false, false, "", "", 150,
       {"Child Support Is $150 Per Month. Paid By Other Parent.  Uses Arvey Split Custody Formula.",
        "(1/2 Of $450) Minus (1/2 Of $606)  Is The Net Transfer. ", presumptive}},
      {"split by dual worksheets, both deviations", "Split", "DualWS", 1, 0, true, true, "", "", 150,
       {"Child Support Is $150 Per Month. Paid By Other Parent.  Uses Dual Worksheets For Split Custody.",
        "($450 - WFM Deviation Of $70) Minus ($606 - WFM Deviation Of $60)  Is The Net Transfer. ", presumptive}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CustodyType = c.custody;
    ClaimSplitCount = OtherSplitCount = 1;
    Menu(c.method);
    // The cases share one window, so the Second Family choice of the non-custodial case would
    // otherwise carry over into the shared and split ones. Wrapping the texts in QLatin1String
    // compares their characters and not the pointers.
    if (QLatin1String(c.method) != QLatin1String("IncomeMethod")) Menu("WholeMethod");
    ApplyDevFlag = c.dev;
    ApplyLimitsFlag = c.limits;
    SecondFamily(c.claimBox, c.otherBox);
    CSResults.ClaimLimitMarker = c.claimMarker;
    CSResults.OtherLimitMarker = c.otherMarker;
    // A party without other children has no deviation; the transfer takes
    // each deviation its custody weighs unless a limitation keeps it out.
    CSResults.ClaimDeviation = c.claimBox ? 60 : 0;
    CSResults.OtherDeviation = c.otherBox ? 70 : 0;
    const bool limitsApply = c.limits == 1;
    // The claimant's deviation weighs in except when it has sole custody, the other party's except
    // when the claimant is non-custodial. An NA marker cancels it only while the limitations are
    // on. The flag alone is not enough for the wording: in the 1.5 times case both flags are true,
    // but the deviations are 0 and the statement says that none applies.
    CSResults.ClaimDeviationApplied = c.dev == 1 && std::string(c.custody) != "Cust" &&
                                      !(std::string(c.claimMarker) == "NA" && limitsApply);
    CSResults.OtherDeviationApplied = c.dev == 1 && std::string(c.custody) != "NonCust" &&
                                      !(std::string(c.otherMarker) == "NA" && limitsApply);
    // 146 / 365 = .400 and 219 / 365 = .600. Squared, 21316 / 69277 = .308 and 47961 / 69277 =
    // .692. The claimant's part of the nights is applied to the other party's 450, and the other
    // party's part to the claimant's 606.
    CSResults.ClaimPassNights = 146;
    CSResults.OtherPassNights = 219;
    CSResults.ChildSupportAmount = c.transfer;
    // Reset for each case, or the label written by an earlier case could pass for one written by
    // this draw.
    R("ApplyDev").SetCaption(QStringLiteral("Show Deviation"));
    Draw();
    const std::vector<QString> lines = Lines("Picture3");
    // Stops the test before the range below could run past the end. Lines after the expected ones,
    // such as the tiered-support warning, are not compared here.
    ASSERT_GE(lines.size(), c.lines.size());
    EXPECT_EQ(std::vector<QString>(lines.begin(), lines.begin() + static_cast<long>(c.lines.size())), c.lines);
    const double whole = RoundWhole(c.transfer);
    // A negative zero also equals 0, so the -0.4 case is formatted from a plain 0.0 whatever sign
    // the rounding leaves.
    EXPECT_EQ(express->C("ChildSupport").Text(), Format(whole == 0 ? 0.0 : whole, QStringLiteral("$###,##0")));
    // Only a custodial or non-custodial claimant's deviation relabels the switch.
    const bool relabel = c.dev == 1 && (QLatin1String(c.custody) == QLatin1String("Cust") ||
                                        QLatin1String(c.custody) == QLatin1String("NonCust"));
    EXPECT_EQ(R("ApplyDev").Caption(), relabel ? "Hide Deviation" : "Show Deviation");
  }
}

TEST_F(Form5DrawTest, TableAndLimitationNotes) {
  const QString limitNote = QStringLiteral("Economic Table Limit For Combined Income = $1,000");
  const QString presumptive = QStringLiteral("Combined Net Income Is < = $12,000. Support Is Presumptive.");
  const QString tiers =
      QStringLiteral("You May Need To Run The Program With Redefined Exemptions and Expenses For Accurate Tiered "
                     "Support.");
  struct Case { float combined; const char* menu; std::vector<QString> notes; };
  // 12000 itself is still presumptive and 12000.50 is the first amount beyond the table, where the
  // menu choice decides the wording. The table-limit note comes with 800, below the $1,000 it
  // names.
  const Case cases[] = {
      {800, "Dont", {limitNote, presumptive, tiers}},
      {12000, "Dont", {presumptive, tiers}},
      {12000.5f, "Dont",
       {"Combined Net Income Is > $12,000. Support Is Not Extrapolated Beyond The Economic Table.", tiers}},
      {12000.5f, "Curve",
       {"Combined Net Income Is > $12,000. Support Is Linearly (11K-12K) Extrapolated Beyond The Economic Table",
        tiers}},
      {15000, "Linear",
       {"Combined Net Income Is > $12,000. Support Is Linearly (9K-12K) Extrapolated Beyond The Economic Table",
        tiers}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combined);
    CSResults.CombinedNetIncome = c.combined;
    Menu(c.menu);
    Draw();
    const std::vector<QString> lines = Lines("Picture3");
    // The first line is the transfer itself. Everything after it is compared, so a surplus note
    // fails as well as a missing or misplaced one.
    EXPECT_EQ(std::vector<QString>(lines.begin() + 1, lines.end()), c.notes);
  }

  // The limitation notes, only while the limitations apply.
  Menu("Dont");
  CSResults.CombinedNetIncome = 5000;
  CSResults.ClaimLimitNote = "Claimant note.";
  CSResults.OtherLimitNote = "Other note.";
  NumMinors = 1;  // and no tiered-support warning for a single child
  // Skips the transfer line and the presumptive line, which holds only while custody is not shared
  // and the combined income stays at 5000.
  auto notes = [] {
    const std::vector<QString> lines = Lines("Picture3");
    return std::vector<QString>(lines.begin() + 2, lines.end());
  };
  Draw();
  EXPECT_EQ(notes(), std::vector<QString>{});
  ApplyLimitsFlag = 1;
  Draw();
  EXPECT_EQ(notes(), (std::vector<QString>{"Claimant note.", "Other note."}));
  CSResults.ClaimLimitNote.clear();
  Draw();
  EXPECT_EQ(notes(), std::vector<QString>{"Other note."});
  CSResults.OtherLimitNote.clear();
  CSResults.ClaimLimitNote = "Claimant note.";
  Draw();
  EXPECT_EQ(notes(), std::vector<QString>{"Claimant note."});
  // The limitations are still on and both notes are filled in, yet a shared-custody statement
  // leaves them out. The lines are looked up by text because that statement has an extra formula
  // line, so the fixed offset of notes would not fit.
  CustodyType = "Shared";
  CSResults.OtherLimitNote = "Other note.";
  Draw();
  EXPECT_EQ(LineOf("Picture3", "Claimant note."), "<none>");
  EXPECT_EQ(LineOf("Picture3", "Other note."), "<none>");
}

// --- Per-child amounts and tiered support ----------------------------------------------------------

TEST_F(Form5DrawTest, PerChildAmounts) {
  Draw();
  EXPECT_EQ(Lines("Picture2"), (std::vector<QString>{" Child # 1 : $500 /Month", " Child # 2 : $500 /Month"}));

  // Split custody by two worksheets: each family numbers its children from 1.
  CustodyType = "Split";
  NumMinors = 3;
  ClaimSplitCount = 2;
  OtherSplitCount = 1;
  Menu("DualWS");
  // These are the two children of the claimant's family; the Fam2 amounts belong to the other
  // parent's. 449.50 rounds up, so both children show $450.
  CSResults.PerChildSupport(1) = 450;
  CSResults.PerChildSupport(2) = 449.5f;
  CSResults.PerChildSupportFam2(1) = 700;
  Draw();
  EXPECT_EQ(Lines("Picture2"),
            (std::vector<QString>{"     -Claimant's Family-", " Child # 1 : $450 /Month", " Child # 2 : $450 /Month",
                                  "     -Other Parent's Family-", " Child # 1 : $700 /Month"}));

  // A run without minors shows none of the earlier amounts.
  CustodyType = "NoMinors";
  // The amounts set above are still in CSResults, so the empty areas show that the drawing goes by
  // the case data and clears what it drew before.
  NumMinors = 0;
  Draw();
  EXPECT_TRUE(Lines("Picture2").empty());
  EXPECT_TRUE(Lines("Picture8").empty());
}

TEST_F(Form5DrawTest, TieredSupportLines) {
  NumMinors = 3;
  // The index is the number of children still supported. The ages follow on from each other: when
  // the eldest goes from 15 to 19, 4 and 9 become 8 and 13; when the 13-year-old reaches 19, the
  // 8-year-old is 14.
  ChildAgesByTier[3] = {4, 9, 15};
  ChildAgesByTier[2] = {8, 13};
  ChildAgesByTier[1] = {14};
  // Indexed by the number of children as well, with entry 0 unused by the lines expected here.
  // 650.50 prints as $651.
  CSResults.TierSupport = {0, 300, 500, 650.5f, 0, 0};
  Draw();
  EXPECT_EQ(Plain("Picture8"), (std::vector<QString>{"3 Children:  Basic Ob./Mo. Is $651 (Ages: 4, 9, 15)",
                                                     "2 Children:  Basic Ob./Mo. Is $500 (Ages: 8, 13)",
                                                     "1 Child:  Basic Ob./Mo. Is $300 (Age: 14)"}));
  // The amounts start at one column, the width of a label never printed.
  const double x1 = R("Picture8").canvas()->TextWidth(QStringLiteral("6 Children: "));
  for (const CanvasText& t : Runs("Picture8"))
    if (t.text.startsWith(QLatin1String(" Basic"))) {
      EXPECT_DOUBLE_EQ(t.x, x1);
    }

  // A stage whose next older child turns 19 with it is left out; a newborn's
  // age shows as 0.
  ChildAgesByTier[3] = {0, 6, 15};
  // The 19 in this stage drops its line although a support amount of 500 is still set for two
  // children. The stage for one child, unchanged, is still printed.
  ChildAgesByTier[2] = {4, 19};
  Draw();
  EXPECT_EQ(Plain("Picture8"), (std::vector<QString>{"3 Children:  Basic Ob./Mo. Is $651 (Ages: 0, 6, 15)",
                                                     "1 Child:  Basic Ob./Mo. Is $300 (Age: 14)"}));
}

TEST_F(Form5DrawTest, TieredSupportSplitAndSharedPartsAlign) {
  ChildAgesByTier[2] = {4, 9};
  ChildAgesByTier[1] = {14};
  CSResults.TierSupport = {0, 300, 500, 0, 0, 0};

  CustodyType = "Split";
  ClaimSplitCount = OtherSplitCount = 1;
  // The split counts are indexed from 0, one less than the number of children, unlike the ages and
  // the nights. Entry 1 therefore gives 1,1 for two children and entry 0 gives 1,0 for one.
  ClaimSplitByTier[0] = 1;
  ClaimSplitByTier[1] = 1;
  OtherSplitByTier[0] = 0;
  OtherSplitByTier[1] = 1;
  Draw();
  // The age texts before these parts differ in length, so equal starts show that the parts are
  // placed at a column and do not simply follow the text. The size check guards the two
  // subscripts.
  std::vector<double> starts;
  for (const CanvasText& t : Runs("Picture8"))
    if (t.text.startsWith(QLatin1String(" - "))) starts.push_back(t.x);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_DOUBLE_EQ(starts[0], starts[1]);
  std::vector<QString> lines = Plain("Picture8");
  EXPECT_TRUE(lines.at(0).endsWith(" (Ages: 4, 9) - 1,1 Split"));
  EXPECT_TRUE(lines.at(1).endsWith(" (Age: 14) - 1,0 Split"));

  CustodyType = "Shared";
  // Indexed by the number of children: entry 2 belongs to the first line and entry 1 to the
  // second. Whole nights keep their decimal, so 200 prints as 200.0.
  ClaimNightsByTier[2] = OtherNightsByTier[2] = 182.5f;
  ClaimNightsByTier[1] = 200;
  OtherNightsByTier[1] = 165;
  Draw();
  lines = Plain("Picture8");
  EXPECT_TRUE(lines.at(0).endsWith(" - 182.5 / 182.5 Av. Nights"));
  EXPECT_TRUE(lines.at(1).endsWith(" - 200.0 / 165.0 Av. Nights"));
}

}  // namespace
