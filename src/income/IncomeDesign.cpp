#include "income/IncomeDesign.h"

#include "income/IncomeWindows.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What differs between the two windows' tables.
struct Wording {
  const char* prefix;        // box names: Claim / Payer
  const char* rowLabel;      // row captions: LabelC / LabelP
  const char* rowLabelLow;   // the long-term gains row caption: labelC / labelP
  const char* age65;         // ClaimantAge65 / OtherAge65
  const char* iraPicture;
  const char* deductPicture;
  const char* eicPicture;
  const char* creditsPicture;
  const char* iraLabel;
  const char* menuBlanks;
  const char* partyHead;
  const char* mfjNote;
  const char* mfjMaintNote;
  const char* selfFrame;
  const char* yearlyNote;
  const char* pensionRow;
  const char* retireRow;
  const char* secFamCheck;
  const char* numOther;
  const char* numOtherNot;
  const char* ages;
  const char* support;
  const char* standard;
  const char* itemized;
  const char* age65Caption;
  const char* eicCheck;
  const char* eicNone;
  const char* eicOne;
  const char* eicTwo;
  const char* eicThree;
};

const Wording kClaimant = {
    .prefix = "Claim",
    .rowLabel = "LabelC",
    .rowLabelLow = "labelC",
    .age65 = "ClaimantAge65",
    .iraPicture = "Picture5",
    .deductPicture = "Picture2",
    .eicPicture = "Picture3",
    .creditsPicture = "Picture4",
    .iraLabel = "IRADeductLabel",
    .menuBlanks = "          ",
    .partyHead = "Claimant",
    .mfjNote = "To Prorate Taxes, Claimant's MFJ Status Requires Income Entries For New Spouse",
    .mfjMaintNote = " MFJ Tax Status Requires Prior Maintenance Entries For New Spouse If Applicable",
    .selfFrame = "Federal Tax Income Deductions Available Only To Self Employed Individuals",
    .yearlyNote = "Enter All As YEARLY Values ",
    .pensionRow = "Qualifed Retirement Plans, Unemployment, Non-Investment Income (Subject to Fed Tax)",
    .retireRow = "Voluntary Retirement Contibutions ",
    .secFamCheck =
        "Check if Claimant has Children from Additional Relationships to whom a Duty of Support is owed. "
        "This may include Other Children for whom Child Support is being paid, or Other Children in the "
        "Claimant's 2nd Family Household.",
    .numOther = "Number of Children from Additional \nRelationships in Claimant's Household ",
    .numOtherNot = "Number of Children from Additional \nRelationships not in Claimant's Household",
    .ages = "Ages of Children from\nClaimant's Additional Relationships\n(list In-Household Children first)",
    .support = "Child Support Paid for Children\nfrom Additional Relationships\n(not in Claimant's Household)",
    .standard = "Claimant Uses the Standard Deduction for Federal Taxes (12.4K for Single or MFS, 24.8K MFJ, "
                "18.65K HH)",
    .itemized = "Claimant Uses an Itemized Deduction for Federal Taxes (Enter Total Yearly Recurring Itemized "
                "Deductions)",
    .age65Caption = "Check Here if Claimant is Age 65 or Older (adds $1650 to Standard Deduction for HH or "
                    "Single or $1300 for MFS, MFJ)",
    .eicCheck = "Check If You Want Program To Calculate, If Applicable, An Earned Income Credit (EIC) ",
    .eicNone = "Claimant has No Qualifying Children",
    .eicOne = "There is One Qualifying Child that resides with Claimant at Least One Half of the Year",
    .eicTwo = "There are Two Qualifying Children that reside with Claimant at Least One Half of the Year",
    .eicThree = "There are Three or More Qualifying Children that reside with Claimant at Least One Half of "
                "the Year",
};

const Wording kOtherParty = {
    .prefix = "Payer",
    .rowLabel = "LabelP",
    .rowLabelLow = "labelP",
    .age65 = "OtherAge65",
    .iraPicture = "Picture3",
    .deductPicture = "Picture4",
    .eicPicture = "Picture5",
    .creditsPicture = "Picture6",
    .iraLabel = "Label19",
    .menuBlanks = "        ",
    .partyHead = "This Party",
    .mfjNote = "To Prorate Taxes, This Party's MFJ Tax Status Requires Income Entries For New Spouse",
    .mfjMaintNote = "MFJ Tax Status Requires Prior Maintenance Entries For New Spouse If Applicable",
    .selfFrame = "Federal Tax Income Adjustments Available Only To Self Employed Individuals",
    .yearlyNote = "Enter All As YEARLY Values",
    .pensionRow = "Qualified Retirement Plans, Unemployment, Non-Investment Income (Subject to Fed Tax)",
    .retireRow = "Voluntary Retirement Contributions",
    .secFamCheck =
        "Check if Other Party has Children from Additional  Relationships to whom a Duty of Support is owed. "
        "This may include Other Children for whom Child Support is being paid, or Additional Children in the "
        "Other Party's 2nd Family Household.",
    .numOther = "Number of Children from Additional\nRelationships in Other's Household ",
    .numOtherNot = "Number of Children from Additional\nRelationships not in Other's Household",
    .ages = "Ages of Children from\nOther's Additional Relationships\n(list In-Household Children first)",
    .support = "Child Support Paid for Children\nfrom Additional Relationships\n(not in Other Party's Household)",
    .standard = "Other Party Uses the Standard Deduction for Federal Taxes (12.4K for Single or MFS, 24.8K MFJ, "
                "18.65K HH)",
    .itemized = "Other Party Uses an Itemized Deduction for Federal Taxes (Enter Total Yearly Recurring "
                "Itemized Deductions)",
    .age65Caption = "Check Here if Other Party is Age 65 or Older (adds $1650 to Standard Deduction for HH or "
                    "Single or $1300 for MFS, MFJ)",
    .eicCheck = "Check If You Want Program To Calculate An Earned Income Credit (If Applicable)",
    .eicNone = "Other Party has No Qualifying Children",
    .eicOne = "There is One Qualifying Child that resides with Other Party at Least One Half of the Year",
    .eicTwo = "There are Two Qualifying Children that reside with Other Party at Least One Half of the Year",
    .eicThree = "There are Three or More Qualifying Children that reside with Other Party at Least One Half "
                "of the Year",
};

const char* const kTabCaptions =
    "Gross Income|Adjustments To Gross Income For Fed Tax Calculation|Fed Tax Credits And Deductions|"
    "Other Worksheet Income Deductions And 2nd Family Data";

const char* const kAdjustmentsNote =
    "There are currently 11 AGI deductions allowed by the IRS (see lines 23 thru 33 of Form 1040 Schedule 1) "
    "some of which are only available to self-employed individuals. These AGI deductions represent "
    "discretionary tax-deferred or tax-exempt use of an individual's income. Consequently, an entry here may "
    "not be relevant for purposes of estimating the taxes deducted from the party's income as used in the "
    "child support formulas. The AGI entries shown here are provided to allow for the level of tax estimate "
    "accuracy desired. Note that \u00bd of an individual's SE Tax is always automatically used in the tax "
    "estimates generated by this program and should not be entered here. Also any prior alimony paid, which "
    "qualifies as both an AGI deduction (if ordered prior to 2019) and an allowable deduction from income for a "
    "child support calculation, should not be entered here but instead is entered on Tab 4.\n";

// A run of dots that leads a row caption to its box; the caption label
// clips it at its right edge.
const char* const kDots =
    " .............................................................................................."
    "..............................................................................................";

// Rows of the gross income tab, top to bottom: box suffix, row caption
// number, caption (nullptr for the window's own pension wording).
struct GrossRow {
  const char* suffix;
  const char* label;  // "1" gives LabelC1; "6" is the lower-case labelC6
  const char* caption;
  bool loss = false;  // the line takes a loss: a negative amount
};
const GrossRow kGrossRows[] = {
    {"Earned", "1", "Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)"},
    {"EarnedExempt", "2",
     "Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)"},
    {"Self", "3", "Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)", true},
    {"ST", "4", "Short Term Capital Gains, Investment Interest (Subject to Fed and NII Tax but not FICA or SE Tax)",
     true},
    {"LT", "6", "Long Term Capital Gains (Subject to Lower Federal Tax Rates and NII Tax)", true},
    {"PT", "5", "Rentals, Royalties, Annuities (Subject to Fed and NII Tax but not FICA/SE)", true},
    {"Pension", "20", nullptr},
    {"Free", "7", "Income Not Subject to Fed Taxes (Int. on Tax Free Bonds, Prior Alimony/Maint Ordered After 2018)"},
    {"PriorMaint", "8", "Alimony/Maint Received From Prior Marriages (Ordered Before 2019 and Subject to Fed Tax)"},
    {"SS", "9", "Social Security Benefits Received (Portion May Be Subject to Fed Tax)"},
    {"Total", "10", "Total Income From All Sources"},
};

// Column positions shared by the gross tab and the deduction frame.
constexpr float kCaptionLeft = 240, kCaptionWidth = 7200;
constexpr float kPartyLeft = 7600, kSpouseLeft = 9400, kBoxWidth = 1650, kBoxHeight = 315;

struct Design {
  std::vector<CtlSpec> rows;
  std::deque<std::string> strings;  // names and captions the rows point into
  std::vector<const char*> dotted;
};

class Builder {
 public:
  Builder(Design& d, const Wording& w) : d_(d), w_(w) {}

  const char* Keep(std::string s) {
    d_.strings.push_back(std::move(s));
    return d_.strings.back().c_str();
  }
  const char* Name(const char* suffix) { return Keep(std::string(w_.prefix) + suffix); }
  const char* RowLabel(const char* number) {
    return Keep(std::string(std::string(number) == "6" ? w_.rowLabelLow : w_.rowLabel) + number);
  }
  void Add(const CtlSpec& s) { d_.rows.push_back(s); }

  // A row caption whose dots run to the box.
  void DottedCaption(const char* name, const char* container, float left, float top, float width,
                     const char* caption) {
    Add({.kind = CtlKind::Label, .name = name, .container = container, .left = left, .top = top + 45,
         .width = width, .height = 270, .caption = Keep(std::string(caption) + kDots)});
    d_.dotted.push_back(name);
  }
  // An amount box, of the kind its line can hold (`signedLine`: a loss, an
  // adjustment entered as a negative, a figure of the program's own);
  // wages, benefits, deductions and credits are never below zero.
  void AmountBox(const char* name, const char* container, float left, float top, bool locked = false,
                 bool signedLine = false) {
    Add({.kind = CtlKind::TextBox, .name = name, .container = container, .left = left, .top = top,
         .width = kBoxWidth, .height = kBoxHeight, .locked = locked,
         .number = locked || signedLine ? NumberKind::SignedAmount : NumberKind::Amount,
         .numberLargest = IncomeBoxLargest(QLatin1String(name))});
  }

 private:
  Design& d_;
  const Wording& w_;
};

void Build(Design& d, const Wording& w) {
  Builder b(d, w);

  // Menus.
  b.Add({.kind = CtlKind::Menu, .name = "Time", .caption = "Entry Time Period"});
  for (const char* p : {"Yearly", "Monthly", "SemiWeekly", "Weekly", "Hourly"})
    b.Add({.kind = CtlKind::Menu, .name = p, .container = "Time", .caption = p,
           .checked = std::string(p) == "Monthly"});
  b.Add({.kind = CtlKind::Menu, .name = "Impute", .caption = b.Keep(std::string(w.menuBlanks) + "Impute Income")});
  b.Add({.kind = CtlKind::Menu, .name = "ExitOut", .caption = b.Keep(std::string(w.menuBlanks) + "Exit")});

  b.Add({.kind = CtlKind::Tab, .name = "SSTab1", .left = 60, .top = 60, .width = 11820, .height = 7860,
         .tabs = 4, .tabCaptions = kTabCaptions});

  // --- Tab 0: gross income --------------------------------------------------
  b.Add({.kind = CtlKind::Frame, .name = "Frame1", .container = "SSTab1", .tabPage = 0, .left = 120, .top = 600,
         .width = 11580, .height = 7140, .caption = ""});
  b.Add({.kind = CtlKind::Label, .name = "TimeLabel", .container = "Frame1", .left = 240, .top = 180,
         .width = 2400, .height = 300, .caption = "MONTHLY", .fontSize = 9.75f, .bold = true,
         .foreColor = 0x0000C0});
  b.Add({.kind = CtlKind::Label, .name = "ImputeLabel", .container = "Frame1", .left = 5400, .top = 180,
         .width = 1500, .height = 300, .caption = "IMPUTED", .fontSize = 9.75f, .bold = true,
         .foreColor = 0x0000FF, .visible = false});
  b.Add({.kind = CtlKind::Label, .name = "MFJLabel1", .container = "Frame1", .left = kPartyLeft, .top = 300,
         .width = kBoxWidth, .height = 255, .caption = w.partyHead, .bold = true,
         .foreColor = SysColor::ActiveTitleBar, .alignment = 2});
  b.Add({.kind = CtlKind::Label, .name = "MFJLabel2", .container = "Frame1", .left = kSpouseLeft, .top = 300,
         .width = kBoxWidth, .height = 255, .caption = "New Spouse", .bold = true,
         .foreColor = SysColor::ActiveTitleBar, .alignment = 2});
  float top = 600;
  for (const GrossRow& r : kGrossRows) {
    const bool total = std::string(r.suffix) == "Total";
    const char* caption = r.caption ? r.caption : w.pensionRow;
    const char* label = b.RowLabel(r.label);
    if (total)
      b.Add({.kind = CtlKind::Label, .name = label, .container = "Frame1", .left = kCaptionLeft, .top = top + 45,
             .width = kCaptionWidth, .height = 270, .caption = caption, .bold = true, .alignment = 1});
    else
      b.DottedCaption(label, "Frame1", kCaptionLeft, top, kCaptionWidth, caption);
    const bool locked = total || std::string(r.suffix) == "Self";
    b.AmountBox(b.Name(r.suffix), "Frame1", kPartyLeft, top, locked, r.loss);
    b.AmountBox(b.Keep(std::string(w.prefix) + r.suffix + "1"), "Frame1", kSpouseLeft, top, locked, r.loss);
    top += 480;
  }
  b.Add({.kind = CtlKind::Label, .name = "MFJLabel3", .container = "Frame1", .left = kPartyLeft, .top = top + 60,
         .width = kSpouseLeft + kBoxWidth - kPartyLeft, .height = 480, .caption = w.mfjNote, .fontSize = 7.5f,
         .alignment = 2});
  b.Add({.kind = CtlKind::Button, .name = "Business", .container = "Frame1", .left = kCaptionLeft,
         .top = top + 120, .width = 3600, .height = 480, .caption = "Enter Business and REIT Income",
         .bold = true, .tag = "1000"});

  // --- Tab 1: adjustments to gross income -----------------------------------
  b.Add({.kind = CtlKind::TextBox, .name = "Text5", .container = "SSTab1", .tabPage = 1, .left = 240, .top = 660,
         .width = 11340, .height = 2280, .caption = kAdjustmentsNote, .locked = true, .multiLine = true});
  b.Add({.kind = CtlKind::Picture, .name = w.iraPicture, .container = "SSTab1", .tabPage = 1, .left = 240,
         .top = 3060, .width = 11340, .height = 1020});
  b.DottedCaption(w.iraLabel, w.iraPicture, 120, 120, 8400,
                  "Yearly IRA Deduction on Schedule 1 (Up to $6,000, or $7,000 if over age 50)");
  b.AmountBox(b.Name("IRADeduct"), w.iraPicture, 8640, 120);
  b.DottedCaption("OtherDeductLabel", w.iraPicture, 120, 570, 8400,
                  "Other Yearly Income Adjustments Entered on Form 1040 Schedule 1");
  b.AmountBox(b.Name("OtherDeduct"), w.iraPicture, 8640, 570, false, true);  // an adjustment either way
  b.Add({.kind = CtlKind::Frame, .name = "SelfDeductionFrame", .container = "SSTab1", .tabPage = 1, .left = 240,
         .top = 4260, .width = 11340, .height = 1380, .caption = w.selfFrame, .bold = true});
  b.Add({.kind = CtlKind::Label, .name = "Text2", .container = "SelfDeductionFrame", .left = 120, .top = 405,
         .width = 8400, .height = 270,
         .caption = "SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions"});
  b.AmountBox(b.Name("SelfRetirementDeduct"), "SelfDeductionFrame", 8640, 360);
  b.Add({.kind = CtlKind::Label, .name = "Text3", .container = "SelfDeductionFrame", .left = 120, .top = 885,
         .width = 8400, .height = 270,
         .caption = "Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)"});
  b.AmountBox(b.Name("SelfHealthDeduct"), "SelfDeductionFrame", 8640, 840);
  b.Add({.kind = CtlKind::Label, .name = "Label10", .container = "SSTab1", .tabPage = 1, .left = 240, .top = 5820,
         .width = 6000, .height = 300, .caption = w.yearlyNote, .fontSize = 9.75f, .bold = true,
         .foreColor = 0x0000C0});

  // --- Tab 2: federal tax credits and deductions ----------------------------
  b.Add({.kind = CtlKind::Label, .name = "Label17", .container = "SSTab1", .tabPage = 2, .left = 240, .top = 660,
         .width = 6000, .height = 300, .caption = "Enter All As YEARLY Values", .fontSize = 9.75f, .bold = true,
         .foreColor = 0x0000C0});
  b.Add({.kind = CtlKind::Picture, .name = w.deductPicture, .container = "SSTab1", .tabPage = 2, .left = 240,
         .top = 960, .width = 11340, .height = 2460});
  b.Add({.kind = CtlKind::Option, .name = b.Name("StandardDeduction"), .container = w.deductPicture, .left = 120,
         .top = 90, .width = 11100, .height = 300, .caption = w.standard, .value = 1});
  b.Add({.kind = CtlKind::Option, .name = b.Name("ItemizedDeduction"), .container = w.deductPicture, .left = 120,
         .top = 450, .width = 11100, .height = 300, .caption = w.itemized});
  b.Add({.kind = CtlKind::TextBox, .name = b.Name("ItemizedAmount"), .container = w.deductPicture, .left = 480,
         .top = 840, .width = kBoxWidth, .height = kBoxHeight, .visible = false, .locked = true,
         .number = NumberKind::Amount});  // itemized deductions: never below zero
  b.Add({.kind = CtlKind::Label, .name = "Label1", .container = w.deductPicture, .left = 2340, .top = 810,
         .width = 8880, .height = 255,
         .caption = "Mortgage Interest Incurred after 2017 Limited to Indebtedness of 750K (375K MFS), 1000K "
                    "(500K MFS) if Incurred before 2018",
         .fontSize = 7.5f, .visible = false});
  b.Add({.kind = CtlKind::Label, .name = "Label2", .container = w.deductPicture, .left = 2340, .top = 1065,
         .width = 8880, .height = 255,
         .caption = "Up to 10K (5K MFS) for State and Property Taxes Combined, (2% floor misc. deducts are no "
                    "longer allowed)",
         .fontSize = 7.5f, .visible = false});
  b.Add({.kind = CtlKind::Check, .name = w.age65, .container = w.deductPicture, .left = 120, .top = 1440,
         .width = 11100, .height = 300, .caption = w.age65Caption});
  // Kept with the case; no computation of this tax year uses it.
  b.Add({.kind = CtlKind::Check, .name = b.Name("RealSDCheck"), .container = w.deductPicture, .left = 120,
         .top = 1800, .width = 11100, .height = 300, .caption = "Add Real Estate Taxes To The Standard Deduction",
         .visible = false});
  b.Add({.kind = CtlKind::TextBox, .name = b.Name("ItemizedNoLimit"), .container = w.deductPicture, .left = 120,
         .top = 2100, .width = 600, .height = kBoxHeight, .caption = "No", .visible = false});
  b.Add({.kind = CtlKind::Picture, .name = w.eicPicture, .container = "SSTab1", .tabPage = 2, .left = 240,
         .top = 3540, .width = 11340, .height = 1800});
  b.Add({.kind = CtlKind::Check, .name = b.Name("EICCheck"), .container = w.eicPicture, .left = 120, .top = 90,
         .width = 11100, .height = 300, .caption = w.eicCheck});
  float eicTop = 450;
  for (auto [suffix, caption] : {std::pair{"EICNone", w.eicNone}, std::pair{"EICOne", w.eicOne},
                                 std::pair{"EICTwo", w.eicTwo}, std::pair{"EICThree", w.eicThree}}) {
    b.Add({.kind = CtlKind::Option, .name = b.Name(suffix), .container = w.eicPicture, .left = 480, .top = eicTop,
           .width = 10740, .height = 300, .caption = caption, .visible = false});
    eicTop += 320;
  }
  b.Add({.kind = CtlKind::Picture, .name = w.creditsPicture, .container = "SSTab1", .tabPage = 2, .left = 240,
         .top = 5460, .width = 11340, .height = 570});
  b.DottedCaption("OtherCreditsLabel", w.creditsPicture, 120, 120, 8400,
                  "Other Yearly Federal Tax Credits (Non-Refundable Credits, Credit for Other Dependents)");
  b.AmountBox(b.Name("OtherCredits"), w.creditsPicture, 8640, 120);

  // --- Tab 3: worksheet deductions and second family ------------------------
  b.Add({.kind = CtlKind::Label, .name = "TimeLabel2", .container = "SSTab1", .tabPage = 3, .left = 360,
         .top = 630, .width = 2400, .height = 300, .caption = "MONTHLY", .fontSize = 9.75f, .bold = true,
         .foreColor = 0x0000C0});
  b.Add({.kind = CtlKind::Frame, .name = "Frame2", .container = "SSTab1", .tabPage = 3, .left = 120, .top = 900,
         .width = 11580, .height = 3420, .caption = ""});
  b.Add({.kind = CtlKind::Label, .name = "MFJLabel5", .container = "Frame2", .left = kPartyLeft, .top = 120,
         .width = kBoxWidth, .height = 255, .caption = w.partyHead, .bold = true,
         .foreColor = SysColor::ActiveTitleBar, .alignment = 2});
  b.Add({.kind = CtlKind::Label, .name = "MFJLabel6", .container = "Frame2", .left = kSpouseLeft, .top = 120,
         .width = kBoxWidth, .height = 255, .caption = "New Spouse", .bold = true,
         .foreColor = SysColor::ActiveTitleBar, .alignment = 2});
  struct DeductRow {
    const char* suffix;
    const char* spouse;
    const char* label;
    const char* caption;
  };
  const DeductRow deductRows[] = {
      {"StIndus", nullptr, "11", "State Industrial Insurance Deductions"},
      {"Dues", nullptr, "12", "Mandatory Union and/or Professional Dues"},
      {"PensionPay", nullptr, "13", "Manadatory Pension Plan Payments"},
      {"Retire", nullptr, "17", w.retireRow},
      {"PriorMaintPaid", "PriorMaintPaid1", "14",
       "Maintenance Paid to Prior Spouses (Ordered Before 2019) and a Fed AGI Deduction"},
      {"PriorMaintPaid2", "PriorMaintPaid3", "16",
       "Maintenance Paid to Prior Spouses (Ordered After 2018) and Not a Fed AGI Deduction"},
  };
  float rowTop = 420;
  for (const DeductRow& r : deductRows) {
    b.DottedCaption(b.RowLabel(r.label), "Frame2", kCaptionLeft, rowTop, kCaptionWidth, r.caption);
    b.AmountBox(b.Name(r.suffix), "Frame2", kPartyLeft, rowTop);
    if (r.spouse) b.AmountBox(b.Name(r.spouse), "Frame2", kSpouseLeft, rowTop);
    rowTop += 400;
  }
  b.Add({.kind = CtlKind::Label, .name = b.RowLabel("15"), .container = "Frame2", .left = kCaptionLeft,
         .top = rowTop + 60, .width = kCaptionWidth, .height = 480,
         .caption = "Maintenance Paid to Spouse of Current Case is Entered (or Calculated by Program) on the "
                    "Express Screen ",
         .italic = true});
  b.Add({.kind = CtlKind::Label, .name = "MFJLabel4", .container = "Frame2", .left = kPartyLeft, .top = rowTop + 60,
         .width = kSpouseLeft + kBoxWidth - kPartyLeft, .height = 480, .caption = w.mfjMaintNote,
         .fontSize = 7.5f, .alignment = 2});

  b.Add({.kind = CtlKind::Picture, .name = "Picture7", .container = "SSTab1", .tabPage = 3, .left = 120,
         .top = 4380, .width = 11580, .height = 3360});
  b.Add({.kind = CtlKind::Check, .name = b.Name("SecFamCheck"), .container = "Picture7", .left = 120, .top = 60,
         .width = 11340, .height = 690, .caption = w.secFamCheck});
  b.Add({.kind = CtlKind::Picture, .name = "OtherChildPicture", .container = "Picture7", .left = 120, .top = 840,
         .width = 11340, .height = 2520, .visible = false});
  b.Add({.kind = CtlKind::Label, .name = "NumOtherLabel", .container = "OtherChildPicture", .left = 120,
         .top = 120, .width = 3240, .height = 480, .caption = w.numOther});
  b.Add({.kind = CtlKind::TextBox, .name = b.Name("NumOther"), .container = "OtherChildPicture", .left = 3420,
         .top = 180, .width = 600, .height = kBoxHeight, .number = NumberKind::Count});
  b.Add({.kind = CtlKind::Label, .name = "NumOtherNotLabel", .container = "OtherChildPicture", .left = 120,
         .top = 840, .width = 3240, .height = 480, .caption = w.numOtherNot});
  b.Add({.kind = CtlKind::TextBox, .name = b.Name("NumOtherNot"), .container = "OtherChildPicture", .left = 3420,
         .top = 900, .width = 600, .height = kBoxHeight, .number = NumberKind::Count});
  b.Add({.kind = CtlKind::Label, .name = "AgesLabel", .container = "OtherChildPicture", .left = 4380, .top = 120,
         .width = 3360, .height = 720, .caption = w.ages, .alignment = 2});
  for (int i = 0; i < 5; ++i)
    b.Add({.kind = CtlKind::TextBox, .name = b.Name("OtherChildAge"), .index = i, .container = "OtherChildPicture",
           .left = 4380 + i * 690.0f, .top = 900, .width = 600, .height = kBoxHeight,
           .number = NumberKind::Age});
  b.Add({.kind = CtlKind::Label, .name = "OtherSupportLabel", .container = "OtherChildPicture", .left = 8040,
         .top = 120, .width = 3120, .height = 720, .caption = w.support, .alignment = 2});
  b.Add({.kind = CtlKind::TextBox, .name = b.Name("OtherSupport"), .container = "OtherChildPicture", .left = 8760,
         .top = 900, .width = kBoxWidth, .height = kBoxHeight, .number = NumberKind::Amount,
         .numberLargest = IncomeBoxLargest(QLatin1String(b.Name("OtherSupport")))});
}

const Design& DesignFor(bool claimant) {
  static const Design claim = [] {
    Design d;
    Build(d, kClaimant);
    return d;
  }();
  static const Design other = [] {
    Design d;
    Build(d, kOtherParty);
    return d;
  }();
  return claimant ? claim : other;
}

}  // namespace

std::span<const CtlSpec> IncomeWindowDesign(bool claimant) { return DesignFor(claimant).rows; }

std::span<const char* const> IncomeDottedCaptions(bool claimant) { return DesignFor(claimant).dotted; }
