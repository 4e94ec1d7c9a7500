/*
 * Shows how child support, each party's taxes and each party's net income would move if the
 * under-17 counts and, in shared custody, the overnights were different. Opening fills the boxes
 * from the case, and typing in one overnights box derives the other. Calculate first checks the
 * entries, which also stores them in the Revised members, and then runs the child support
 * computation twice, once on the case as it stands and once with those members written into it.
 * The case is put back before the differences are drawn, so the drawing uses figures copied out
 * between the steps. Printing hides the buttons and whitens the form; the callbacks registered in
 * the constructor undo that.
 */
#include "calculators/FormDepends.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

#include "calculators/Form16.h"
#include "calculators/ParentingTimeGlobals.h"
#include "calculators/PictureText.h"
#include "calculators/WhatIfRun.h"
#include "case/CaseState.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "support/ChildSupport.h"
#include "tax/PartyTaxes.h"
#include "shell/Helpers.h"

namespace {

// OleColor values hold blue in the high byte and red in the low one, so 0xFF0000 is blue and
// 0x0000FF is red, the reverse of the usual RGB notation.
constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kBlue = 0xFF0000;
constexpr OleColor kRed = 0x0000FF;
// Ties the callbacks registered in the constructor to the ShowScreenImage call in
// PrintRevised_Click; both must use the same code.
constexpr int16_t kImageCode = 22;
const QString kMoney = QStringLiteral("$####0");
const QString kNights = QStringLiteral("##0.0");
// A year of overnights, and the pair of revised overnights accepted as one:
// the paired box shows at most two decimals (as many as were typed), so a
// pair the program filled itself may miss 365 by up to half a cent of a
// night each way.
constexpr float kYear = 365;
constexpr float kPairTolerance = 0.05f;

// clang-format off
const CtlSpec kDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 120, .top = 90, .width = 7845, .height = 1905,
     .fontSize = 9.75f, .bold = true, .foreColor = kBlue},
    {.kind = CtlKind::Picture, .name = "Picture1", .container = "Frame1", .left = 180, .top = 270, .width = 3615,
     .height = 1125, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Picture, .name = "Picture5", .container = "Frame1", .left = 4050, .top = 270, .width = 3615,
     .height = 1125, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Button, .name = "Calculate", .container = "Frame1", .left = 2250, .top = 1470, .width = 1425,
     .height = 375, .caption = "Calculate", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "Reset", .container = "Frame1", .left = 4230, .top = 1470, .width = 1425,
     .height = 375, .caption = "Reset", .tag = "1000"},
    {.kind = CtlKind::Frame, .name = "Frame3", .left = 120, .top = 2070, .width = 7845, .height = 1425,
     .fontSize = 9.75f, .bold = true, .foreColor = kBlue},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame3", .left = 120, .top = 330, .width = 7635,
     .height = 225,
     .caption = "Note: Fed. Personal Exemption Deductions are suspended, but Fed. Child Tax Credit remains available",
     .foreColor = kRed},
    {.kind = CtlKind::Label, .name = "Label6", .container = "Frame3", .left = 90, .top = 690, .width = 3195,
     .height = 225, .caption = "Claimant's Children Under Age 17"},
    {.kind = CtlKind::TextBox, .name = "ClaimDepend17", .container = "Frame3", .left = 3195, .top = 630,
     .width = 375, .height = 300, .number = NumberKind::Count, .alignment = 2},
    {.kind = CtlKind::Label, .name = "Label3", .container = "Frame3", .left = 3750, .top = 675, .width = 3435,
     .height = 225, .caption = "Other Party's Children Under Age 17"},
    {.kind = CtlKind::TextBox, .name = "PayerDepend17", .container = "Frame3", .left = 7155, .top = 630,
     .width = 375, .height = 300, .number = NumberKind::Count, .alignment = 2},
    {.kind = CtlKind::Label, .name = "Label4", .container = "Frame3", .left = 240, .top = 1095, .width = 2655,
     .height = 225, .caption = "Claimant's Av. Overnights"},
    {.kind = CtlKind::TextBox, .name = "ClaimNights", .container = "Frame3", .left = 2895, .top = 1050,
     .width = 705, .height = 300, .number = NumberKind::Nights},
    {.kind = CtlKind::Label, .name = "Label5", .container = "Frame3", .left = 3930, .top = 1095, .width = 2805,
     .height = 225, .caption = "Other Party's Av. Overnights"},
    {.kind = CtlKind::TextBox, .name = "PayerNights", .container = "Frame3", .left = 6840, .top = 1050,
     .width = 705, .height = 300, .number = NumberKind::Nights},
    {.kind = CtlKind::Frame, .name = "Frame2", .left = 120, .top = 3580, .width = 7845, .height = 3015,
     .caption = "Resulting Difference In Child Support And Net Incomes (after taxes)", .fontSize = 9.75f,
     .bold = true, .foreColor = kBlue},
    {.kind = CtlKind::Picture, .name = "Picture4", .container = "Frame2", .left = 390, .top = 270, .width = 7005,
     .height = 735, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Picture, .name = "Pictures", .index = 0, .container = "Frame2", .left = 60, .top = 1080,
     .width = 3735, .height = 1155, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Picture, .name = "Pictures", .index = 1, .container = "Frame2", .left = 3960, .top = 1110,
     .width = 3765, .height = 1155, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Picture, .name = "Picture2", .container = "Frame2", .left = 60, .top = 2310, .width = 7665,
     .height = 615, .fontSize = 6, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Menu, .name = "Printer", .caption = "Print"},
    {.kind = CtlKind::Menu, .name = "PrintRevised", .container = "Printer", .caption = "Print Image Of Calculation"},
};
// clang-format on

QString F(double v) { return Format(v, kMoney); }

// Decides whether overnights count at all: their boxes are shown, checked and commented on in the
// results only when this holds.
bool IsShared() { return CustodyType == "Shared"; }

}  // namespace

FormDepends::FormDepends()
    : Form(QStringLiteral("FormDepends"), QStringLiteral("Change In Dependency And/Or Overnights Calculator"), 8055,
           6720, kDesign) {
  // A dialog frame with just a title and a close button, and on Windows a fixed size, since the
  // controls sit at fixed positions from kDesign.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  C("Calculate").Click = [this] { Calculate_Click(); };
  C("Reset").Click = [this] { Reset_Click(); };
  // Only a key that changed the box derives the other one from it.
  C("ClaimNights").KeyChange = [this] { ClaimNights_KeyUp(); };
  C("PayerNights").KeyChange = [this] { PayerNights_KeyUp(); };
  C("PrintRevised").Click = [this] { PrintRevised_Click(); };
  // A refused count derives the other party's overnights again from the text put back.
  C("ClaimNights").AmountRestored = [this] { ClaimNights_KeyUp(); };
  C("PayerNights").AmountRestored = [this] { PayerNights_KeyUp(); };
  // The lambdas capture nothing and look the form up when they are called, so the registration
  // keeps no pointer to this instance. They bring the buttons back, restore the grey backgrounds
  // and show the window again.
  RegisterImageCaller(kImageCode, {[] { Forms::Get<FormDepends>().RestoreDependsButtons(); },
                                   [] { Forms::Get<FormDepends>().MakeFormDependsGrey(); },
                                   [] { Forms::Get<FormDepends>().Show(); }});
}

void FormDepends::Open() {
  // Asked before Get, which may itself create the form; afterwards a first opening could not be
  // told from a later one.
  const bool wasLoaded = Forms::Loaded<FormDepends>();
  FormDepends& f = Forms::Get<FormDepends>();
  // Done on the first load alone, so that a form already scaled is not scaled a second time. The
  // figures below are refreshed at every opening.
  if (!wasLoaded) ScaleForm(f);
  f.ShowCaseFigures();
  f.SetTop(200);
  f.Show();
}

// Prints the case's present figures in the two upper boxes, fills the entry boxes with the same
// figures as a starting point, and fits the captions and the overnights controls to the custody
// type.
void FormDepends::ShowCaseFigures() {
  const bool shared = IsShared();
  {
    PictureText claim(C("Picture1"));
    PictureText other(C("Picture5"));
    claim.Cls();
    other.Cls();
    // One measured width serves as the number column in both boxes, so the claimant's and the
    // other party's counts line up.
    const double w = claim.TextWidth(QStringLiteral("   Exemptions Under Age 17 = "));
    claim.Line(QStringLiteral("(Claimant)"));
    claim.Put(QStringLiteral("   Children Under Age 17 = "));
    claim.canvas().CurrentX = w;
    claim.Line(Str(static_cast<double>(ClaimUnder17Children)));
    claim.Line();
    if (shared) claim.Line(QStringLiteral("   Av. Overnights = ") + Format(ClaimYearNights, kNights));
    other.Line(QStringLiteral("(Other Party)"));
    other.Put(QStringLiteral("   Children Under Age 17 = "));
    other.canvas().CurrentX = w;
    other.Line(Str(static_cast<double>(OtherUnder17Children)));
    if (shared) {
      other.Line();
      other.Line(QStringLiteral("   Av. Overnights = ") + Format(OtherYearNights, kNights));
    }
  }
  FillEntries();
  // Without shared custody the overnights are hidden, and CheckDependsEntries returns before it
  // would read them.
  for (const char* name : {"Label4", "Label5", "ClaimNights", "PayerNights"}) C(QLatin1String(name)).SetVisible(shared);
  C("Frame1").SetCaption(shared ? QStringLiteral("Initial Overnights and Dependencies")
                                : QStringLiteral("Initial Dependencies"));
  C("Frame3").SetCaption(shared ? QStringLiteral("New Overnights and/or Dependencies")
                                : QStringLiteral("New Dependencies"));
}

// Sets the texts only. The Revised members follow when a key is typed in an overnights box or when
// Calculate checks the entries.
void FormDepends::FillEntries() {
  C("ClaimDepend17").SetText(QString::number(ClaimUnder17Children));
  C("PayerDepend17").SetText(QString::number(OtherUnder17Children));
  C("ClaimNights").SetText(Format(ClaimYearNights, kNights));
  C("PayerNights").SetText(Format(OtherYearNights, kNights));
}

// The check must come first: it is what loads the entries into the Revised members, and the
// calculation reads those members rather than the boxes.
void FormDepends::Calculate_Click() {
  if (CheckDependsEntries() == 1) return;
  CalculateDependsChange();
}

// Empties the four result pictures and puts the case's current figures back in the entry boxes.
// The two upper boxes with the initial figures are left as they are.
void FormDepends::Reset_Click() {
  for (const char* name : {"Picture4", "Picture2"}) PictureText(C(QLatin1String(name))).Cls();
  for (int i : {0, 1}) PictureText(C(QStringLiteral("Pictures"), i)).Cls();
  C("PayerDepend17").SetText(QString::number(OtherUnder17Children));
  C("ClaimDepend17").SetText(QString::number(ClaimUnder17Children));
  C("ClaimNights").SetText(Format(ClaimYearNights, kNights));
  C("PayerNights").SetText(Format(OtherYearNights, kNights));
}

// The partner box takes the rest of the year, so that a pair the program
// filled always passes the check. A text that is no count of nights (a slip,
// or an entry half typed) derives nothing: the partner box keeps what it
// shows, and Calculate names the slip.
void FormDepends::DerivePartnerNights(const char* typedBox, const char* partnerBox, float& typed, float& partner) {
  const std::optional<double> nights = ReadNumberBox(C(QLatin1String(typedBox))).value;
  if (!nights) return;
  typed = ToSingle(*nights);
  // Both members are updated together with the partner box. Typing 120.5 for one party, for
  // example, gives the other 365 - 120.5 = 244.5.
  partner = kYear - typed;
  C(QLatin1String(partnerBox)).SetText(NightsAsTyped(partner, C(QLatin1String(typedBox)).Text()));
}

// The two handlers are mirror images. Box names and members must be passed in the same order,
// typed one first, or a party's nights would land in the other party's member.
void FormDepends::ClaimNights_KeyUp() {
  DerivePartnerNights("ClaimNights", "PayerNights", RevisedClaimNights, RevisedOtherNights);
}

void FormDepends::PayerNights_KeyUp() {
  DerivePartnerNights("PayerNights", "ClaimNights", RevisedOtherNights, RevisedClaimNights);
}

// Runs from the most basic fault to the most specific: unreadable text, empty boxes, child counts
// against the number of minors, then the overnights. The first refusal ends it. Entries are stored
// as they are read, so a refused check may already have changed some of the Revised members.
int16_t FormDepends::CheckDependsEntries() {
  // Puts the cursor in the box at fault, beeps and tells the user, then returns 1 so that a caller
  // can refuse and leave in one statement.
  auto refuse = [this](const char* box, const char* message) -> int16_t {
    C(QLatin1String(box)).SetFocus();
    QApplication::beep();
    ShowMsgBox(QString::fromLatin1(message), 0, QStringLiteral("Entry Error"));
    return 1;
  };
  // A slip in a box that counts (the nights show only where the case is
  // shared) is named before anything is read: children are counted whole,
  // 1.5 children is no count. An empty box keeps the calculator's own words.
  if (RefuseUnreadNumberBoxes({static_cast<Form*>(this)})) return 1;
  // Returns false for an empty box and leaves the member at its earlier value, so an empty box is
  // told apart from a typed 0, which is a valid count.
  auto read = [this](const char* box, float& out) {
    const Control& c = C(QLatin1String(box));
    if (NumberBoxBlank(c)) return false;
    out = ToSingle(NumberBoxValue(c));
    return true;
  };
  if (!read("ClaimDepend17", RevisedClaimUnder17))
    return refuse("ClaimDepend17",
                  "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Claimant (For The "
                  "Federal Child Tax Credit), Or Enter 0 If None");
  if (!read("PayerDepend17", RevisedOtherUnder17))
    return refuse("PayerDepend17",
                  "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Other Party (For The "
                  "Federal Child Tax Credit), Or Enter 0 If None");
  const float minors = NumMinors;
  if (RevisedClaimUnder17 > minors)
    return refuse("ClaimDepend17",
                  "Number Of Children That Are Claimant's Revised Dependents Under Age 17 Should Be Less Than Or "
                  "Equal To The Total Number Of Minors");
  if (RevisedOtherUnder17 > minors)
    return refuse("PayerDepend17",
                  "Number Of Children That Are Other Party's Revised Dependents Under Age 17 Should Be Less Than Or "
                  "Equal To The Total Number Of Minors");
  // Each count can pass alone while the two together claim a child twice: with 3 minors, 2 and 2
  // both pass the tests above, but their sum of 4 is refused here.
  if (RevisedClaimUnder17 + RevisedOtherUnder17 > minors)
    return refuse("ClaimDepend17",
                  "The Sum Of The Children Under Age 17 Declared By Claimant And Other Party Should Be Less Than Or "
                  "Equal To The Total Number Of Minors");
  // Entries for a case that is not shared are complete at this point, because its overnights boxes
  // are hidden.
  if (!IsShared()) return 0;
  if (!read("ClaimNights", RevisedClaimNights))
    return refuse("ClaimNights", "Please ReEnter The Revised Overnights For The Claimant");
  if (!read("PayerNights", RevisedOtherNights))
    return refuse("PayerNights", "Please ReEnter The Revised Overnights For The Other Party");
  const float sum = RevisedClaimNights + RevisedOtherNights;
  // Accepts a sum of 365.04 and refuses 365.1. Written as a negated comparison so that a sum that
  // is not a number is refused too.
  if (!(std::fabs(sum - kYear) <= kPairTolerance))
    return refuse("ClaimNights", "Total Sum Of Claimant's and Other Party's Overnights Must Equal 365");
  return 0;
}

// Takes the figures before the change, writes the revised ones into the case, takes the figures
// again, puts the case back and only then draws. It relies on CheckDependsEntries having accepted
// the Revised members.
void FormDepends::CalculateDependsChange() {
  Form1& express = Forms::Get<Form1>();
  // The overnights are held per number of children, and n picks the entry for this case. The clamp
  // keeps the index between 0 and 6 whatever NumMinors holds.
  const int n = std::clamp<int>(NumMinors, 0, 6);
  // A case the child support computation refuses is refused before it is
  // changed.
  if (RefuseChildSupportCase(MaintenanceMonthly)) return;

  WhatIfRun run;
  // Last of the restore: the case's own figures, shared values and windows
  // exactly as found (put back, not computed again).
  run.OnRestore([found = CaseState::Capture()] { found.Restore(); });

  // The figures before the change, from the case as it stands now; the
  // check above accepted it, and a refusal (told) stops the run here.
  if (!CalculateCS()) return;
  // The result is read from the express window's text, where the computation leaves it. A positive
  // figure is support the claimant receives, a negative one support the claimant pays; the
  // branches further down depend on that sign.
  const float c0 = CleanedValue(express.C(QStringLiteral("ChildSupport")).Text());
  ChildSupportBefore = c0;
  // Copied before the revised nights go into the same entries; the filing status notes below
  // compare against these.
  const float n0c = ClaimNightsByTier[n];
  const float n0o = OtherNightsByTier[n];
  // A party's net tax is state plus federal tax less credits: 3000 + 9000 - 2000 gives 10000. It
  // has to be taken now, because the second run writes its own taxes to TaxResults.
  const float bc = TaxResults.ClaimStateTax + TaxResults.ClaimFederalTax - TaxResults.ClaimTaxCredits;
  const float bo = TaxResults.OtherStateTax + TaxResults.OtherFederalTax - TaxResults.OtherTaxCredits;

  // The revised figures, for one run.
  run.Keep(ClaimUnder17Children);
  run.Keep(OtherUnder17Children);
  run.Keep(ClaimNightsByTier[n]);
  run.Keep(OtherNightsByTier[n]);
  // The Keep calls come before these assignments so that the run holds the case's own figures and
  // not the revised ones. The entries are floats, hence the rounding before the cast, which alone
  // would cut off decimals.
  ClaimUnder17Children = static_cast<int16_t>(RoundHalfEven(RevisedClaimUnder17));
  OtherUnder17Children = static_cast<int16_t>(RoundHalfEven(RevisedOtherUnder17));
  ClaimNightsByTier[n] = RevisedClaimNights;
  OtherNightsByTier[n] = RevisedOtherNights;
  // The revised dependants change the taxes: a refused revision leaves the
  // pictures as they were, and the run puts the case back.
  if (!CalculateCS()) return;
  // The second run's support and taxes must be copied before Restore, which puts the earlier
  // results and the express window's text back.
  const float c1 = CleanedValue(express.C(QStringLiteral("ChildSupport")).Text());
  const float ac = TaxResults.ClaimStateTax + TaxResults.ClaimFederalTax - TaxResults.ClaimTaxCredits;
  const float ao = TaxResults.OtherStateTax + TaxResults.OtherFederalTax - TaxResults.OtherTaxCredits;
  run.Restore();

  PictureText claim(C(QStringLiteral("Pictures"), 0));
  PictureText other(C(QStringLiteral("Pictures"), 1));
  PictureText support(C("Picture4"));
  PictureText notes(C("Picture2"));
  claim.Cls();
  other.Cls();
  support.Cls();
  notes.Cls();

  // Positive when the party pays less tax after the change, so tc and to count as gains.
  const float tc = bc - ac;
  const float to = bo - ao;
  // Net income moves by the tax saved and by twelve months of changed support. If support falls
  // from 500 to 400 and the claimant saves 1000 in tax, mc = 1000 - 12 * 100 = -200; the other
  // party gains the same 1200, plus its own tax change.
  const float mc = tc - 12 * (c0 - c1);
  const float mo = 12 * (c0 - c1) + to;

  // Who receives the support after the change, and by how much it shrank.
  bool claimantIsPayee = true;
  // Seen from whoever receives support after the change: positive means they get less, negative
  // that they get more.
  float d = 0;
  // Two figures of the same sign, or a zero with either, keep the direction. From 500 to 400 gives
  // d = 100 with the claimant as payee; from -500 to -400 also gives 100, with the other party as
  // payee.
  if (c1 >= 0 && c0 >= 0) {
    d = c0 - c1;
  } else if (c1 <= 0 && c0 <= 0) {
    claimantIsPayee = false;
    d = c1 - c0;
  } else if (c1 > 0 && c0 < 0) {
    // The direction flips, so the whole swing counts: from -100 to 200, d is -300, an increase for
    // the claimant of what was paid plus what is now received. The last branch does the same for
    // the other party.
    d = c0 - c1;
    notes.Line(QStringLiteral(" Claimant Went From Payer To Payee"));
  } else {
    claimantIsPayee = false;
    d = c1 - c0;
    notes.Line(QStringLiteral(" Other Party Went From Payer To Payee"));
  }

  if (IsShared()) {
    const float half = kYear / 2;
    const QString consequence = QStringLiteral(
        " Consequently, There May Be Tax Implications Beyond This Calculation Which Uses Each Party's Existing Tax "
        "Filling Status.");
    // Speaks up only when the half-year line is crossed downwards: 200 to 150 nights does, 170 to
    // 150 does not. A claimant who rises above it shows in the next test, as the other party's
    // nights fall.
    if (n0c >= half && RevisedClaimNights < half) {
      notes.Line(QStringLiteral(" Claimant's Overnights Decreased Below 182.5, Which May Result In A Change In The "
                                "Filing Status Of The Parties."));
      notes.Line(consequence);
    }
    if (n0o >= half && RevisedOtherNights < half) {
      notes.Line(QStringLiteral(" Other Party's Overnights Decreased Below 182.5, Which May Result In A Change In "
                                "The Filing Status Of The Parties."));
      notes.Line(consequence);
    }
  }

  support.Line(QStringLiteral(" Original Child Support = ") + F(c0) + QStringLiteral(" (") + F(12 * c0) +
               QStringLiteral("/Yr)"));
  support.Line(QStringLiteral(" Child Support/Mo After Revised Dependencies And/Or Overnights = ") + F(c1) +
               QStringLiteral(" (") + F(12 * c1) + QStringLiteral("/Yr)"));
  // The amount is printed without its sign, since d is negative when support grew; the two party
  // boxes below say which way it went.
  if (d == 0)
    support.Line(QStringLiteral(" No Difference In Child Support Amounts = ") + F(0) + QStringLiteral(" (") + F(0) +
                 QStringLiteral("/Yr)"));
  else
    support.Line(QStringLiteral(" Difference In Child Support Amounts = ") + F(std::fabs(d)) + QStringLiteral(" (") +
                 F(12 * std::fabs(d)) + QStringLiteral("/Yr)"));

  claim.Line(QStringLiteral(" Claimant's Income Adjustments /Yr"));
  other.Line(QStringLiteral(" Other Party's Income Adjustments/Yr"));
  // Amounts are right-aligned a scaled margin inside each picture. The two pictures differ
  // slightly in width, so each has its own edge.
  const double margin = 100 * ScaleX;
  const double claimEdge = C(QStringLiteral("Pictures"), 0).Width() - margin;
  const double otherEdge = C(QStringLiteral("Pictures"), 1).Width() - margin;
  // Lets the support lines be written once for either direction. The edges have to be swapped
  // together with the boxes.
  PictureText& payee = claimantIsPayee ? claim : other;
  PictureText& payer = claimantIsPayee ? other : claim;
  const double payeeEdge = claimantIsPayee ? claimEdge : otherEdge;
  const double payerEdge = claimantIsPayee ? otherEdge : claimEdge;
  // What one party loses the other gains, so the two amounts carry opposite signs and the gain is
  // marked with a plus. With d = 100 the payee sees minus 1200 a year and the payer 1200 with a
  // plus.
  if (d > 0) {
    payee.Amount(QStringLiteral("  Decrease In Child Support Received/Yr   "), F(-12 * d), payeeEdge);
    payer.Amount(QStringLiteral("  Decrease In Child Support Paid/Yr   "), F(12 * d) + QLatin1Char('+'), payerEdge);
  } else if (d == 0) {
    payee.Amount(QStringLiteral("  No Change In Child Support Received/Yr   "), F(0), payeeEdge);
    payer.Amount(QStringLiteral("  No Change In Child Support Paid/Yr   "), F(0), payerEdge);
  } else {
    payee.Amount(QStringLiteral("  Increase In Child Support Received/Yr   "), F(-12 * d) + QLatin1Char('+'),
                 payeeEdge);
    payer.Amount(QStringLiteral("  Increase In Child Support Paid/Yr   "), F(12 * d), payerEdge);
  }
  // Adds the tax line and the net line below the support line already printed, so that each box
  // reads as a sum: support -1200 and tax saving 1000 give net income -200. t and m are both
  // positive when they favour the party.
  auto party = [](PictureText& box, float t, float m, double edge) {
    if (t > 0) box.Amount(QStringLiteral("  Decrease In Tax Paid/Yr   "), F(t) + QLatin1Char('+'), edge);
    else if (t == 0) box.Amount(QStringLiteral("  No Change In Tax Paid/Yr   "), F(t), edge);
    else box.Amount(QStringLiteral("  Increase In Tax Paid/Yr   "), F(t), edge);
    box.Amount(QString(), QStringLiteral("----------"), edge);
    if (m > 0) box.Amount(QStringLiteral("  Increase In Net Income/Yr:   "), F(m) + QLatin1Char('+'), edge);
    else if (m == 0) box.Amount(QStringLiteral("  No Change In Net Income/Yr:   "), F(m), edge);
    else box.Amount(QStringLiteral("  Decrease In Net Income/Yr:   "), F(m), edge);
  };
  party(claim, tc, mc, claimEdge);
  party(other, to, mo, otherEdge);
}

void FormDepends::HideDependsButtons() {
  C("Calculate").SetVisible(false);
  C("Reset").SetVisible(false);
}

// Undoes HideDependsButtons; called through the image callbacks registered in the constructor.
void FormDepends::RestoreDependsButtons() {
  C("Reset").SetVisible(true);
  C("Calculate").SetVisible(true);
}

// Covers the frames and labels alone, since the picture boxes are white by design. A frame or
// label added to kDesign must be listed here as well, or it keeps its screen colour in the image.
void FormDepends::SetWhite(bool white) {
  const OleColor c = white ? kWhite : ScreenBackColor;
  for (const char* name : {"Frame1", "Frame2", "Frame3", "Label1", "Label3", "Label4", "Label5", "Label6"})
    C(QLatin1String(name)).SetBackColor(c);
}

void FormDepends::MakeFormDependsWhite() { SetWhite(true); }
void FormDepends::MakeFormDependsGrey() { SetWhite(false); }

// The buttons must be hidden and the backgrounds white before the image is shown. Nothing is put
// back here; that is left to the callbacks registered under the same code.
void FormDepends::PrintRevised_Click() {
  HideDependsButtons();
  MakeFormDependsWhite();
  ShowScreenImage(*this, kImageCode, false);
}
