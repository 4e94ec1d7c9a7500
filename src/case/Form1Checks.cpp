// The express window's entry checks. Each reads the window's entries in a
// fixed order, refuses the first bad one with a message (the focus in its
// box), and fills the case globals the computations read. A refusal keeps
// whatever the check wrote before it.
#include <QApplication>
#include <algorithm>
#include <array>
#include <cfloat>
#include <optional>

#include "shell/Helpers.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "calculators/Form16.h"
#include "case/Form1.h"
#include "case/ReEnterQuestions.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "shell/MsgBox.h"

namespace {

constexpr int16_t kStop = 1;  // an entry was refused, or the user chose to re-enter
constexpr int16_t kGood = 0;

const QString& EntryError() {
  static const QString t = QStringLiteral("Entry Error");
  return t;
}

// Focus the offending box, then tell the user why it is refused.
int16_t Refuse(Control& box, const QString& text) {
  box.SetFocus();
  ShowMsgBox(text, 0, EntryError());
  return kStop;
}
int16_t Refuse(const QString& text) {
  ShowMsgBox(text, 0, EntryError());
  return kStop;
}
// A figure as a question to re-enter it keeps it (case/ReEnterQuestions.h):
// every digit the program holds.
QString Figure(double v) { return QString::number(v, 'g', 17); }

// A number box of the window as the checks read it, by its kind: nothing
// when it holds no entry at all (empty, blanks, a lone "$"), which the
// window's own messages ask for. A slip never reaches the checks: the head
// of CheckDataEntry1 names it first.
std::optional<double> Entered(const Control& box) {
  if (NumberBoxBlank(box)) return std::nullopt;
  return ReadNumberBox(box).value;
}

// A count box: the number entered, or nothing when none is entered or it
// does not fit a 16-bit count.
std::optional<int16_t> CountOf(const Control& box) {
  const std::optional<double> n = Entered(box);
  if (!n) return std::nullopt;
  return CIntBankers(*n);
}

// The gross incomes the income windows write into the express window: a
// figure, however the program formats it.
bool ShowsAFigure(const Control& box) {
  QString v = box.Text();
  RemoveCurrencyChars(v);
  return IsNumeric(v);
}

bool Selected(Form1& f, const char* name, int index = -1) {
  return f.C(QString::fromLatin1(name), index).Value() == 1;
}

// Menu items of the calculation switches; a missing item counts as unchecked.
bool MenuChecked(Form1& f, const char* name) {
  const Control* c = f.Find(QString::fromLatin1(name));
  return c && c->Checked();
}

// The second-family check box of an income window; a missing box counts as
// not ticked.
template <class IncomeForm>
bool SecondFamilyTicked(const char* name) {
  const Control* c = Forms::Get<IncomeForm>().Find(QString::fromLatin1(name));
  return c && c->Value() == 1;
}

// ---------------------------------------------------------------------------
// Stage 1: children, ages, custody and the tier arrays

struct SecondFamilyTiers {
  std::array<float, 7>& under12;
  std::array<float, 7>& plus12;
  std::array<float, 7>& inHome;
};

// Ages a party's children from other relationships to the start of tier k
// and counts them into the tier. The ages handed in are the caller's copy:
// the income window's ages stay as entered, so running the check again
// without a new deduction pass (the results window's what-if commands, the
// tax estimates, the synopsis) ages them from the same start.
void AgeSecondFamily(std::array<std::optional<double>, 5>& ages, float inHomeCount, float notInHomeCount,
                     double offset, int k, SecondFamilyTiers tiers) {
  const float last = notInHomeCount + inHomeCount - 1.0f;
  // Five ages are kept; larger counts are the income window's to refuse.
  for (int j = 0; j < static_cast<int>(ages.size()) && static_cast<float>(j) <= last; ++j) {
    const double age = ages[j].value_or(0.0) + offset;
    ages[j] = age;
    if (age >= 0 && age < 12) tiers.under12[k] += 1;
    else if (age >= 12 && age <= 18) tiers.plus12[k] += 1;
    if (static_cast<float>(j) <= inHomeCount - 1.0f) tiers.inHome[k] = tiers.under12[k] + tiers.plus12[k];
  }
}

int16_t CheckChildrenAndCustody(Form1& f) {
  Control& numChild = f.C(QStringLiteral("NumChild"));
  Control& minChild = f.C(QStringLiteral("MinChild"));

  const auto born = CountOf(numChild);
  if (!born || *born < 0)
    return Refuse(numChild, QStringLiteral("Please ReEnter Number Of Children Born During Marriage"));
  NumChildren = *born;

  const auto minors = NumChildren == 0 ? std::optional<int16_t>(0) : CountOf(minChild);
  if (!minors || *minors < 0 || *minors > 5)
    return Refuse(minChild, QStringLiteral("Please ReEnter Number Of Minor Children Remaining From Marriage "
                                           "(Entry Must Be Between 0 And 5)"));
  NumMinors = *minors;

  if (NumMinors > NumChildren)
    return Refuse(numChild, QStringLiteral("The Number Of Minor Children Exceeds Children Born In Marriage"));

  // Ages. An empty box counts nowhere, so the ages kept are exactly the
  // counted ones. A box holding what is no age ("1o", "-5") was named before
  // anything was read: it is never emptied nor counted as no age.
  WSNumChildren = 0;
  ChildrenUnder12 = 0;
  Children12Plus = 0;
  int over18 = 0;
  std::array<std::optional<double>, 5> agesEntered{};
  for (int i = 0; i < 5; ++i) {
    Control& box = f.C(QStringLiteral("Child"), i);
    const std::optional<double> entered = Entered(box);
    agesEntered[static_cast<size_t>(i)] = entered;
    if (!entered) {
      ChildAges[i].reset();
      continue;
    }
    const double age = *entered;
    ChildAges[i] = age;
    ++WSNumChildren;
    if (age < 12) ++ChildrenUnder12;
    else ++Children12Plus;
    if (age > 18) ++over18;
    // A 19-year-old must not be taken for the oldest child turning 19.
    if (age == 19) ChildAges[i] = 19.1;
  }

  if (NumMinors != WSNumChildren) {
    ShowMsgBox(QStringLiteral("Number Of Minor Children Remaining Is Not The Same As Number Of Ages Entered"), 0,
               EntryError());
    minChild.SetFocus();
    return kStop;
  }

  if (PreviewKind != QLatin1String("Syn") && TaxEstimateRunning != 1 && over18 > 0 &&
      WantsToReEnterAgesAbove18(agesEntered)) {
    minChild.SetFocus();
    return kStop;
  }

  if (Selected(f, "NoMinorOption")) CustodyType = "NoMinors";
  else if (Selected(f, "CustodialOption")) CustodyType = "Cust";
  else if (Selected(f, "NonCustodialOption")) CustodyType = "NonCust";
  else if (Selected(f, "SharedOption")) CustodyType = "Shared";
  else if (Selected(f, "SplitOption")) CustodyType = "Split";
  else return Refuse(QStringLiteral("Please Enter The Family Custody Status"));

  // The present tier.
  const bool claimSecFam = SecondFamilyTicked<Form13>("ClaimSecFamCheck");
  const bool otherSecFam = SecondFamilyTicked<Form14>("PayerSecFamCheck");
  for (int k = 0; k <= 5; ++k) {
    TierYoungCount[k] = 0;
    TierOldCount[k] = 0;
    if (claimSecFam) {
      ClaimSecFamUnder12ByTier[k] = 0;
      ClaimSecFam12PlusByTier[k] = 0;
      ClaimSecFamInHomeByTier[k] = 0;
    }
    if (otherSecFam) {
      OtherSecFamUnder12ByTier[k] = 0;
      OtherSecFam12PlusByTier[k] = 0;
      OtherSecFamInHomeByTier[k] = 0;
    }
  }
  const int n = WSNumChildren;
  TierOldCount[n] = Children12Plus;
  TierYoungCount[n] = ChildrenUnder12;
  if (claimSecFam) {
    ClaimSecFamUnder12ByTier[n] = PartyIncome.ClaimSecFamUnder12;
    ClaimSecFam12PlusByTier[n] = PartyIncome.ClaimSecFam12Plus;
    ClaimSecFamInHomeByTier[n] = PartyIncome.ClaimSecFamInHome;
  }
  if (otherSecFam) {
    OtherSecFamUnder12ByTier[n] = PartyIncome.OtherSecFamUnder12;
    OtherSecFam12PlusByTier[n] = PartyIncome.OtherSecFam12Plus;
    OtherSecFamInHomeByTier[n] = PartyIncome.OtherSecFamInHome;
  }

  // Youngest first, empty entries last.
  for (int pass = 0; pass < 5; ++pass) {
    for (int j = 0; j <= 3; ++j) {
      const auto& a = ChildAges[j];
      const auto& b = ChildAges[j + 1];
      if (!a || (b && *a > *b)) std::swap(ChildAges[j], ChildAges[j + 1]);
    }
  }
  for (int j = 0; j < n; ++j) ChildAgesByTier[n][j] = ToSingle(ChildAges[j].value_or(0.0));

  // Earlier tiers: tier k begins when child k, the youngest of those that
  // have left, turns 19.
  auto claimAges = PartyIncome.ClaimSecFamAges;
  auto otherAges = PartyIncome.OtherSecFamAges;
  for (int k = n - 1; k >= 1; --k) {
    double offset = 19.0 - ChildAges[k].value_or(0.0);
    if (offset < 0) offset = 0;
    if (k == n - 2 && ChildAges[k] == ChildAges[k + 1]) offset = 0;
    for (int j = 0; j < NumMinors; ++j) {
      ChildAges[j] = ChildAges[j].value_or(0.0) + offset;
      ChildAgesByTier[k][j] = ToSingle(*ChildAges[j]);
    }
    if (claimSecFam)
      AgeSecondFamily(claimAges, PartyIncome.ClaimSecFamInHome, PartyIncome.ClaimSecFamNotInHome, offset, k,
                      {ClaimSecFamUnder12ByTier, ClaimSecFam12PlusByTier, ClaimSecFamInHomeByTier});
    if (otherSecFam)
      AgeSecondFamily(otherAges, PartyIncome.OtherSecFamInHome, PartyIncome.OtherSecFamNotInHome, offset, k,
                      {OtherSecFamUnder12ByTier, OtherSecFam12PlusByTier, OtherSecFamInHomeByTier});
    for (int j = 0; j < NumMinors; ++j) {
      const double age = *ChildAges[j];
      if (age >= 0 && age < 12) ++TierYoungCount[k];
      else if (age >= 12 && age <= 18) ++TierOldCount[k];
    }
  }

  // Split custody on two worksheets: running counts of the rows with each party.
  if (CustodyType == "Split" && MenuChecked(f, "DualWS")) {
    for (int k = 0; k <= 5; ++k) {
      ClaimSplitYoungByTier[k] = 0;
      ClaimSplitOldByTier[k] = 0;
      OtherSplitYoungByTier[k] = 0;
      OtherSplitOldByTier[k] = 0;
    }
    for (int i = 1; i <= n; ++i) {
      const int r = i - 1;
      const bool shown = f.C(QStringLiteral("ChildFrame"), r).Visible();
      const bool young = TierYoungCount[i] >= i;
      if (shown && Selected(f, "ClaimChild", r)) (young ? ClaimSplitYoungByTier : ClaimSplitOldByTier)[i] += 1;
      if (shown && Selected(f, "OtherChild", r)) (young ? OtherSplitYoungByTier : OtherSplitOldByTier)[i] += 1;
      ClaimSplitYoungByTier[i] += ClaimSplitYoungByTier[i - 1];
      ClaimSplitOldByTier[i] += ClaimSplitOldByTier[i - 1];
      OtherSplitYoungByTier[i] += OtherSplitYoungByTier[i - 1];
      OtherSplitOldByTier[i] += OtherSplitOldByTier[i - 1];
    }
  }
  return kGood;
}

// ---------------------------------------------------------------------------
// Stage 2: expenses, day care credit children and possession

int16_t ReadAmount(Form1& f, const char* name, double& amount, const QString& message) {
  Control& box = f.C(QString::fromLatin1(name));
  const std::optional<double> a = Entered(box);
  if (!a) return Refuse(box, message);
  amount = *a;
  return kGood;
}

// The children qualifying for a party's day care credit.
int16_t ReadCareChildren(Form1& f, const char* name, int16_t& count, const QString& enterMessage,
                         const QString& exceedMessage) {
  Control& box = f.C(QString::fromLatin1(name));
  const std::optional<double> entered = Entered(box);
  if (!entered) return Refuse(box, enterMessage);
  if (*entered > NumMinors) return Refuse(box, exceedMessage);
  const auto n = CIntBankers(*entered);
  if (!n) return Refuse(box, enterMessage);
  count = *n;
  return kGood;
}

// Care credit children against a shared schedule: the messages when a party
// claims more children than live with it more than half the year (or
// exactly half, with the greater income).
QString SharedCareMessage(bool claimant, int most, int exactGreater, int exactLesser, int claimed) {
  const auto num = [](int v) { return Format(v, QStringLiteral("#0")); };
  const QString party = claimant ? QStringLiteral("Claimant") : QStringLiteral("Other Party");
  const QString withParty = claimant ? QStringLiteral("With The Claimant") : QStringLiteral("With The Other Party");
  const QString withShort = claimant ? QStringLiteral("With Claimant") : QStringLiteral("With Other Party");
  const QString credit = QStringLiteral(" Child(ren) Eligible For The ") + party +
                         QStringLiteral("'s Day Care Tax Credit");
  const QString irs = QStringLiteral(
      " Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of Overnights, The IRS Requires A Parent To Have "
      "The Greater Income To Qualify For The Care Tax Credit For That Child. You Show ");
  const QString inconsistent =
      QStringLiteral(", Which Is Inconsistent With The Data Entered. The Most That Enty Could Be Is ");
  const int more = most - exactGreater;
  const int total = most;
  if (exactLesser == 0 && exactGreater == 0)
    return num(more) + QStringLiteral(" Child(ren) Reside(s) ") + withParty +
           QStringLiteral(" More Than 50% Of The Time, But You Show ") + num(claimed) + credit +
           QStringLiteral(". The Most That Enty Could Be Is ") + num(total) +
           QStringLiteral(". The Care Tax Credit Is Only Available For Children That Reside With A Party More Than "
                          "50% Of The Time. ") +
           (claimant ? QStringLiteral("Please Check Your Entries.") : QStringLiteral("Please ReEnter."));
  if (exactLesser == 0)
    return num(more) + QStringLiteral(" Child(ren) Reside(s) ") + withParty +
           QStringLiteral(" More Than 50% Of The Time. ") + num(exactGreater) + QStringLiteral(" Child(ren) Reside(s) ") +
           withShort + QStringLiteral(" Exactly 50 Percent Of The Time With The ") + party +
           QStringLiteral(" Having The Greater Income. You Show ") + num(claimed) + credit + inconsistent + num(total) +
           QStringLiteral(". Please Check Your Entries.");
  if (more > 0)
    return num(more) + QStringLiteral(" Child(ren) Reside(s) ") + withParty +
           QStringLiteral(" More Than 50% Of The Time. ") + num(exactLesser) + QStringLiteral(" Child(ren) Reside(s) ") +
           withShort + irs + num(claimed) + credit + inconsistent + num(total) + QStringLiteral(". Please Check Your Entries.");
  return num(exactLesser) +
         (claimant ? QStringLiteral(" Child(ren) Reside(s) The With Claimant")
                   : QStringLiteral(" Child(ren) Reside(s) With The Other Party")) +
         irs + num(claimed) + credit + inconsistent + num(total) + QStringLiteral(". Please Check Your Entries.");
}

// Shared custody: children living with the party more than half the year,
// and exactly half with the party's income the greater (the party may claim
// them) or the lesser (it may not).
struct SharedCount {
  int more = 0, exactGreater = 0, exactLesser = 0;
};
SharedCount CountSharedChildren(const std::array<float, 7>& nights, float ownIncome, float otherIncome) {
  SharedCount s;
  const int children = std::min<int>(NumMinors, 5);
  for (int c = 0; c < children; ++c) {
    if (nights[c] > 182.5f) ++s.more;
    else if (nights[c] == 182.5f) {
      if (ownIncome > otherIncome) ++s.exactGreater;
      else if (otherIncome > ownIncome) ++s.exactLesser;
    }
  }
  return s;
}

int16_t RefuseCareChildren(Form1& f, const char* box, const QString& message) {
  Control& c = f.C(QString::fromLatin1(box));
  c.SetFocus();
  QApplication::beep();
  ShowMsgBox(message, 0, EntryError());
  return kStop;
}

int16_t CheckCareAgainstCustody(Form1& f) {
  const QString onlyMore = QStringLiteral(
      " The Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% Of The Time.");
  const float claimIncome = PartyIncome.ClaimGrossIncome;
  const float otherIncome = PartyIncome.OtherGrossIncome;

  // Claimant.
  if (CustodyType == "Shared") {
    const SharedCount s = CountSharedChildren(ClaimNightsByChild, claimIncome, otherIncome);
    if (s.more + s.exactGreater < ClaimCareChildren)
      return RefuseCareChildren(f, "ClaimNumCare",
                                SharedCareMessage(true, s.more + s.exactGreater, s.exactGreater, s.exactLesser,
                                                  ClaimCareChildren));
  }
  if (ClaimDayCareAmt > 0 && ClaimCareChildren > 0) {
    if (CustodyType == "NonCust")
      return RefuseCareChildren(
          f, "ClaimNumCare",
          QStringLiteral("Since Children Do Not Reside With Claimant, There Are No Children Qualified for Claimant's "
                         "Day Care Tax Credit. Please Enter 0 For Claimant's Qualified Children.") + onlyMore);
    if (CustodyType == "Cust" && ClaimCareChildren > NumMinors)
      return RefuseCareChildren(
          f, "ClaimNumCare",
          QStringLiteral("The Number Of Children That You Entered As Qualified for Claimant's Day Care Tax Credit "
                         "Exceeds The Number Of Minors. Please ReEnter The Claimant's Qualified Children.") + onlyMore);
    if (CustodyType == "Split" && ClaimCareChildren > ClaimSplitCount)
      return RefuseCareChildren(
          f, "ClaimNumCare",
          QStringLiteral("The Number Of Children That You Entered As Qualified for Claimant's Day Care Tax Credit "
                         "Exceeds The Number Of Children Residing With Claimant. Please ReEnter The Claimant's "
                         "Qualified Children.") + onlyMore);
  }

  // Other party.
  if (CustodyType == "Shared") {
    const SharedCount s = CountSharedChildren(OtherNightsByChild, otherIncome, claimIncome);
    if (s.more + s.exactGreater < OtherCareChildren)
      return RefuseCareChildren(f, "OtherNumCare",
                                SharedCareMessage(false, s.more + s.exactGreater, s.exactGreater, s.exactLesser,
                                                  OtherCareChildren));
  }
  if (OtherDayCareAmt > 0 && OtherCareChildren > 0) {
    if (CustodyType == "Cust")
      return RefuseCareChildren(
          f, "OtherNumCare",
          QStringLiteral("Since Children Do Not Reside With Other Party, There Are No Children Qualified for Other "
                         "Party's Day Care Tax Credit. Please Enter 0 For The Other Party's Qualified Children.") +
              onlyMore);
    if (CustodyType == "NonCust" && OtherCareChildren > NumMinors)
      return RefuseCareChildren(
          f, "OtherNumCare",
          QStringLiteral("The Number Of Children That You Entered As Qualified for Other party's Day Care Tax "
                         "Credit Exceeds The Number Of Minors. Please ReEnter The Other Party's Qualified Children.") +
              onlyMore);
    if (CustodyType == "Split" && OtherCareChildren > OtherSplitCount)
      return RefuseCareChildren(
          f, "OtherNumCare",
          QStringLiteral("The Number Of Children That You Entered As Qualified For The Other Party's Day Care Tax "
                         "Credit Exceeds The Number Of Children Residing With Other Party. Please ReEnter The Other "
                         "Party's Qualified Children.") + onlyMore);
  }
  return kGood;
}

int16_t CheckPossession(Form1& f) {
  if (CustodyType == "NoMinors" && NumMinors > 0)
    return Refuse(f.C(QStringLiteral("MinChild")),
                  QStringLiteral("Please ReEnter Number Of Minor Children, There Should Be No Minors In This Type Of "
                                 "Case"));

  if (CustodyType == "Shared") {
    Control& share = f.C(QStringLiteral("PercentOfTimeValue"));
    // The parenting-time window writes this box; a share that is no number
    // ("." or a leftover character in a case file) is as good as none, and
    // is entered again there.
    const std::optional<double> share_ = Entered(share);
    if (!share_)
      return Refuse(share, QStringLiteral("Please Enter The Percentage Of Time Children Are In Claimant's "
                                          "Possession (As A Decimal)"));
    const double p = *share_;
    if (p < 0.35) {
      if (WantsToReEnter({QStringLiteral("If The Percentage Of Time Children Are In Claimant's Possession Is Less "
                                         "Than 35%, Then The Claimant Is Most Likely A NonCustodial Parent. Do You "
                                         "Want To ReEnter This Value?"),
                          Figure(p)}))
        return kStop;
    } else if (p > 0.65) {
      if (WantsToReEnter({QStringLiteral("If The Percentage Of Time Children Are In Claimant's Possession Is "
                                         "Greater Than 65%, Then The Claimant Is Most Likely A Custodial Parent. Do "
                                         "You Want To ReEnter This Value?"),
                          Figure(p)}))
        return kStop;
    }
    ClaimTimeFraction = static_cast<float>(p);
    ClaimYearNights = ToSingle(NumberBoxValue(f.C(QStringLiteral("ClaimDays"))));
    OtherYearNights = 365.0f - ClaimYearNights;
  }

  if (CustodyType == "Split") {
    Control& claimBox = f.C(QStringLiteral("ClaimantPossessionSplit"));
    Control& otherBox = f.C(QStringLiteral("OtherPossessionSplit"));
    const QString atLeastOne = QStringLiteral(
        "Please Enter The Number Of Children In Each Parent's Possession - In Split Custody Each Parent Will Have At "
        "Least One Minor Child");
    const QString sumDiffers = QStringLiteral(
        "The Sum Of The Children In Each Parent's Split Possession Does Not Equal The Total Number Of Minor Children");
    // Each parent has at least one child: a count of 0 (an empty box, or
    // one the program's options did not fill with a count, included) is
    // refused for either parent.
    const auto claimCount = CIntBankers(NumberBoxValue(claimBox));
    const auto otherCount = CIntBankers(NumberBoxValue(otherBox));
    if (claimCount && *claimCount < 1) return Refuse(claimBox, atLeastOne);
    if (otherCount && *otherCount < 1) return Refuse(otherBox, atLeastOne);
    if (!claimCount || !otherCount) return Refuse(claimBox, sumDiffers);
    ClaimSplitCount = *claimCount;
    OtherSplitCount = *otherCount;

    ClaimSplitUnder12 = ClaimSplit12Plus = OtherSplitUnder12 = OtherSplit12Plus = 0;
    int youngLeft = ChildrenUnder12;
    const auto place = [&youngLeft](int16_t& under12, int16_t& plus12) {
      if (youngLeft > 0) {
        ++under12;
        --youngLeft;
      } else {
        ++plus12;
      }
    };
    // Rows in screen order; there are five rows.
    const int rows = std::min(ClaimSplitCount + OtherSplitCount, 5);
    for (int r = 0; r < rows; ++r) {
      if (Selected(f, "ClaimChild", r)) place(ClaimSplitUnder12, ClaimSplit12Plus);
      if (Selected(f, "OtherChild", r)) place(OtherSplitUnder12, OtherSplit12Plus);
    }
    if (WSNumChildren != ClaimSplitCount + OtherSplitCount) return Refuse(claimBox, sumDiffers);
  }
  return kGood;
}

int16_t CheckExpensesAndPossession(Form1& f) {
  const bool noMinors = Selected(f, "NoMinorOption");
  if (noMinors) {
    ClaimDayCareAmt = 0;
    OtherDayCareAmt = 0;
    ClaimCareChildren = 0;
    OtherCareChildren = 0;
  } else {
    if (ReadAmount(f, "ClaimDayCare", ClaimDayCareAmt,
                   QStringLiteral("Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No "
                                  "Payments")))
      return kStop;
    if (ReadAmount(f, "OtherDayCare", OtherDayCareAmt,
                   QStringLiteral("Please ReEnter Other Parent's Monthly Day Care Cost, Or Enter A $0 If There Are No "
                                  "Payments")))
      return kStop;
    // A silent recalculation (a synopsis's page of deviations) keeps the
    // counts of the last full run and checks none of them: it takes its
    // taxes from the worksheet, so the children counted for the day care
    // credit play no part in it, and it computes under the synopsis's own
    // custody, against which the case's counts would be refused in words
    // of a custody the case does not have.
    if (SilentRecalc != 1) {
      if (ReadCareChildren(f, "ClaimNumCare", ClaimCareChildren,
                           QStringLiteral("Please Enter The Number Of Children Qualified For The Claimant's Day Care "
                                          "Tax Credit"),
                           QStringLiteral("The Number Of Children For Which Claimant Pays Child Care Can Not Exceed The "
                                          "Number of Minor Children in The Family ")))
        return kStop;
      if (ReadCareChildren(f, "OtherNumCare", OtherCareChildren,
                           QStringLiteral("Please Enter The Number Of Children Qualified For The Other Party's Day "
                                          "Care Tax Credit"),
                           QStringLiteral("The Number Of Children For Which Other Parent Pays Child Care Can Not Exceed "
                                          "The Number of Minor Children in The Family ")))
        return kStop;
      if (CheckCareAgainstCustody(f)) return kStop;
    }
  }

  if (noMinors) {
    ClaimSpecialAmt = 0;
    OtherSpecialAmt = 0;
    ClaimHealthCareAmt = 0;
    OtherHealthCareAmt = 0;
  } else {
    if (ReadAmount(f, "ClaimSpecial", ClaimSpecialAmt,
                   QStringLiteral("Please ReEnter Claimant's Monthly Special Expenses, Or Enter A $0 If There Are No "
                                  "Payments")))
      return kStop;
    if (ReadAmount(f, "OtherSpecial", OtherSpecialAmt,
                   QStringLiteral("Please ReEnter Other Parent's Monthly Special Expenses, Or Enter A $0 If There Are "
                                  "No Payments")))
      return kStop;
    if (ReadAmount(f, "ClaimHealthCare", ClaimHealthCareAmt,
                   QStringLiteral("Please ReEnter Claimant's Monthly Health Care Cost, Or Enter A $0 If There Are No "
                                  "Payments")))
      return kStop;
    if (ReadAmount(f, "OtherHealthCare", OtherHealthCareAmt,
                   QStringLiteral("Please ReEnter Other Parent's Monthly Health Care Cost, Or Enter A $0 If There Are "
                                  "No Payments")))
      return kStop;
  }

  // Possession entries are the user's; recalculations away from the express
  // window keep the values of the last full run.
  if (TaxEstimateRunning == 1 || SilentRecalc == 1) return kGood;
  return CheckPossession(f);
}

// ---------------------------------------------------------------------------
// Stage 3: incomes, children under 17, state tax and filing status

// A refusal that, during a tax estimate, brings the express window forward
// and tells the user to complete it there.
int16_t RefuseForTaxes(Form1& f, Control* box, const QString& estimateText, const QString& text) {
  if (TaxEstimateRunning == 1) f.Show();
  if (box) box->SetFocus();
  ShowMsgBox(TaxEstimateRunning == 1 ? estimateText : text, 0, EntryError());
  return kStop;
}

int16_t ReadUnder17(Form1& f, const char* name, int16_t& count, const QString& estimateText, const QString& text) {
  Control& box = f.C(QString::fromLatin1(name));
  const auto n = CountOf(box);
  if (!n) return RefuseForTaxes(f, &box, estimateText, text);
  count = *n;
  return kGood;
}

int16_t ReadStateTax(Form1& f, const char* box, const char* combo, float& rate, float& amount,
                     const QString& rateMessage, const QString& amountMessage) {
  Control& c = f.C(QString::fromLatin1(box));
  // The box is read as its list's item says, never as an amount because
  // the list shows something else (named: the head of the check names it
  // first, in the order the user goes through the window).
  Control& list = f.C(QString::fromLatin1(combo));
  if (f.RefuseStateTaxList(list)) return kStop;
  const std::optional<double> entered = Entered(c);
  const double v = entered.value_or(0.0);
  if (StateTaxBoxHolds(list.Text()) == NumberKind::Rate) {
    if (!entered || !(v < 0.5)) return Refuse(c, rateMessage);
    rate = static_cast<float>(v);
  } else {
    if (!entered) return Refuse(c, amountMessage);
    amount = static_cast<float>(v);
  }
  return kGood;
}

std::optional<std::string> FilingStatus(Form1& f, const char* head, const char* single, const char* married,
                                        const char* joint) {
  if (Selected(f, head)) return "Head";
  if (Selected(f, single)) return "Single";
  if (Selected(f, married)) return "MarriedSep";
  if (Selected(f, joint)) return "MFJ";
  return std::nullopt;
}

struct FilingWarning {
  const char* custody;
  bool claimant;
  const char* status;
  int fraction;  // 0: any; 1: claimant's share above one half; -1: below
  const char* text;
};

constexpr FilingWarning kFilingWarnings[] = {
    {"NoMinors", true, "Head", 0,
     "With No Minors, Claimant's Filing Status Is Probably Single, Do You Want To ReEnter This Value?"},
    {"NoMinors", false, "Head", 0,
     "With No Minors, Other Party's Filing Status Is Probably Single, Do You Want To ReEnter This Value?"},
    {"Cust", true, "Single", 0,
     "Claimant Is The Custodial Parent, So Claimant's Filing Status Is Probably Head Of Household, Do You Want To "
     "ReEnter This Value?"},
    {"Cust", false, "Head", 0,
     "Other Party Is Not The Custodial Parent, So Other Party's Filing Status Is Probably Single, Do You Want To "
     "ReEnter This Value?"},
    {"NonCust", true, "Head", 0,
     "Claimant Is Not The Custodial Parent, So Claimant's Filing Status Is Probably Single, Do You Want To ReEnter "
     "This Value?"},
    {"NonCust", false, "Single", 0,
     "Other Party Is The Custodial Parent, So Other Party's Filing Status Is Probably Head Of Household, Do You Want "
     "To ReEnter This Value?"},
    {"Shared", true, "Single", 1,
     "Children Reside With Claimant At Least 50% Of The Time, So Claimant's Filing Status Is Probably Head Of "
     "Household, Do You Want To ReEnter This Value?"},
    {"Shared", true, "Head", -1,
     "Children Reside With Claimant Less Than 50% Of The Time, So Claimant's Filing Status Is Probably Single, Do You "
     "Want To ReEnter This Value?"},
    {"Shared", false, "Head", 1,
     "Children Reside With Other Party Less Than 50% Of The Time, So Other Party's Filing Status Is Probably Single, "
     "Do You Want To ReEnter This Value?"},
    {"Shared", false, "Single", -1,
     "Children Reside With Other Party More Than 50% Of The Time, So Other Party's Filing Status Is Probably Head Of "
     "Household, Do You Want To ReEnter This Value?"},
    {"Split", true, "Single", 0,
     "With Split Custody, Claimant's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This "
     "Value?"},
    {"Split", false, "Single", 0,
     "With Split Custody, Other Party's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This "
     "Value?"},
};

int16_t CheckIncomesAndTaxStatus(Form1& f) {
  Control& claimGross = f.C(QStringLiteral("ClaimGrossInc"));
  if (!ShowsAFigure(claimGross))
    return RefuseForTaxes(f, &claimGross,
                          QStringLiteral("For a Tax Calculation on The Worksheet or Fin Dec, Please Enter Each "
                                         "Parent's Gross Monthly Income"),
                          QStringLiteral("Please ReEnter Claimant's Gross Monthly Income"));
  Control& payGross = f.C(QStringLiteral("PayGrossInc"));
  if (!ShowsAFigure(payGross))
    return RefuseForTaxes(f, &payGross,
                          QStringLiteral("For a Tax Calculation on The Worksheet or Fin Dec, Please Enter Parent's "
                                         "Gross Monthly Income"),
                          QStringLiteral("Please ReEnter Other Party's Gross Monthly Income"));

  if (SilentRecalc == 1) return kGood;

  ClaimDependentCount = 0;
  OtherDependentCount = 0;

  if (ReadUnder17(f, "ClaimDepend17", ClaimUnder17Children,
                  QStringLiteral("For a Tax Calculation on The Worksheet or Fin Dec, Please ReEnter The Number Of "
                                 "Children Under Age 17 Declared By The Claimant (For The Federal Child Tax Credit), "
                                 "or Enter 0 If None, on The Data Express Form"),
                  QStringLiteral("Please ReEnter The Number Of Children Under Age 17 Declared By The Claimant (For "
                                 "The Federal Child Tax Credit), Or Enter 0 If None")))
    return kStop;
  if (ReadUnder17(f, "PayerDepend17", OtherUnder17Children,
                  QStringLiteral("For a Tax Calculation on The Worksheet or Fin Dec, Please ReEnter The Number Of "
                                 "Children Under Age 17 Declared By The Other Party (For The Federal Child Tax "
                                 "Credit), Or Enter 0 If None, on The Data Express Form"),
                  QStringLiteral("Please ReEnter The Number Of Children Under Age 17 Declared By The Other Party (For "
                                 "The Federal Child Tax Credit), Or Enter 0 If None")))
    return kStop;

  const float minors = NumMinors;
  const float claimOthers = PartyIncome.ClaimSecFamInHome + PartyIncome.ClaimSecFamNotInHome;
  const float otherOthers = PartyIncome.OtherSecFamInHome + PartyIncome.OtherSecFamNotInHome;
  if (static_cast<float>(ClaimUnder17Children) > minors + claimOthers)
    return RefuseForTaxes(
        f, &f.C(QStringLiteral("ClaimDepend17")),
        QStringLiteral("For a Tax Calculation on The Worksheet or Fin Dec, The Number Of Children Under Age 17 "
                       "Declared By The Claimant (For The Child Tax Credit) Should Be Less Than Or Equal To The Total "
                       "Number Of Minors In This Case Plus The Number of Children From Other Relationships (if any). "
                       "Please ReEnter on The Data Express Form"),
        QStringLiteral("The Number Of Children Under Age 17 Declared By The Claimant (For The Child Tax Credit) "
                       "Should Be Less Than Or Equal To The Total Number Of Minors In This Case Plus The Number of "
                       "Children From Other Relationships (if any)."));
  if (static_cast<float>(OtherUnder17Children) > minors + otherOthers)
    return RefuseForTaxes(
        f, &f.C(QStringLiteral("PayerDepend17")),
        QStringLiteral("For a Tax Calculation on The Worksheet or Fin Dec, The Number Of Children Under Age 17 "
                       "Declared By The Other Party (For The Child Tax Credit) Should Be Less Than Or Equal To The "
                       "Total Number Of Minors In This Case Plus The Number of Children From Other Relationships (if "
                       "any). Please ReEnter on The Data Express Form"),
        QStringLiteral("The Number Of Children Under Age 17 Declared By The Other Party (For The Child Tax Credit) "
                       "Should Be Less Than Or Equal To The Total Number Of Minors In This Case Plus The Number of "
                       "Children From Other Relationships (if any)."));
  if (static_cast<float>(ClaimUnder17Children) + static_cast<float>(OtherUnder17Children) >
      minors + PartyIncome.ClaimSecFamInHome + PartyIncome.ClaimSecFamNotInHome + PartyIncome.OtherSecFamInHome +
          PartyIncome.OtherSecFamNotInHome)
    return RefuseForTaxes(
        f, &f.C(QStringLiteral("ClaimDepend17")),
        QStringLiteral("For a Tax Calculation on The Worksheet or Fin Dec, The Sum Of The Children Under Age 17 "
                       "Declared By Claimant And Other Party Should Be Less Than Or Equal To The Total Number Of "
                       "Minors In This Case Plus The Number of Children From Other Relationships (if any)."),
        QStringLiteral("The Sum Of The Children Under Age 17 Declared By Claimant And Other Party Should Be Less Than "
                       "Or Equal To The Total Number Of Minors In This Case Plus The Number of Children From Other "
                       "Relationships (if any)."));

  if (ReadStateTax(f, "ClaimStateTax", "ClaimStateTaxCombo", ClaimStateTaxRate, ClaimStateTaxEntry,
                   QStringLiteral("Please ReEnter The State Tax Rate For The Claimant (As A Decimal). The Rate "
                                  "Entered Appears Unusual."),
                   QStringLiteral("Please ReEnter The Amount Of Yearly State Tax Paid By The Claimant")))
    return kStop;
  if (ReadStateTax(f, "PayerStateTax", "PayerStateTaxCombo", OtherStateTaxRate, OtherStateTaxEntry,
                   QStringLiteral("Please ReEnter The State Tax Rate For The Other Party (As A Decimal). The Rate "
                                  "Entered Appears Unusual."),
                   QStringLiteral("Please ReEnter The Amount Of Yearly State Tax Rate Paid By The Other Party")))
    return kStop;

  const QString noStatusForTaxes = QStringLiteral(
      "For a Tax Calculation on The Worksheet or Fin Dec, Please Enter Each Parent's Tax Filing Status on The Data "
      "Express Form");
  const auto claimStatus = FilingStatus(f, "ClaimHeadHouse", "ClaimSingle", "ClaimMarried", "ClaimMFJ");
  if (!claimStatus)
    return RefuseForTaxes(f, nullptr, noStatusForTaxes, QStringLiteral("Please Enter Claimant's Tax Filing Status"));
  ClaimFilingStatus = *claimStatus;
  const auto otherStatus = FilingStatus(f, "PayerHeadHouse", "PayerSingle", "PayerMarried", "PayerMFJ");
  if (!otherStatus)
    return RefuseForTaxes(f, nullptr, noStatusForTaxes,
                          QStringLiteral("Please Enter Other Party's Tax Filing Status"));
  OtherFilingStatus = *otherStatus;

  // Statuses that do not fit the custody, outside the results window's
  // recalculations and the tax estimates.
  if (NetOverrideState == 0 && TaxEstimateRunning != 1) {
    for (const FilingWarning& w : kFilingWarnings) {
      if (CustodyType != w.custody) continue;
      if ((w.claimant ? ClaimFilingStatus : OtherFilingStatus) != w.status) continue;
      if (w.fraction > 0 && !(ClaimTimeFraction > 0.5f)) continue;
      if (w.fraction < 0 && !(ClaimTimeFraction < 0.5f)) continue;
      // About the custody, the party's status and, in shared custody, the
      // claimant's share of the time.
      const QString figures = QString::fromStdString(CustodyType) + QLatin1Char(' ') +
                              QString::fromStdString(w.claimant ? ClaimFilingStatus : OtherFilingStatus) +
                              (w.fraction != 0 ? QLatin1Char(' ') + Figure(ClaimTimeFraction) : QString());
      if (WantsToReEnter({QString::fromLatin1(w.text), figures})) return kStop;
    }
  }
  return kGood;
}

}  // namespace

int16_t Form1::CheckDataEntry1() {
  // Every number a computation reads is read by its box first, before
  // anything is computed or changed: a slip (typed, or kept in a case file)
  // is named, never read as 0, emptied or cut to its first digits. The
  // express window in the order the user goes through it, then the nights
  // of the children it counts on the parenting-time window, then the income
  // and business windows. What is a number but out of range or missing is
  // told below in the window's own words.
  if (RefuseUnreadNumberBoxesInTabOrder()) return kStop;
  if (Form16* time = static_cast<Form16*>(Forms::ByName(QStringLiteral("Form16")))) {
    const int minors = ReadNumberBox(C(QStringLiteral("NumChild"))).value == 0.0
                           ? 0
                           : CIntBankers(NumberBoxValue(C(QStringLiteral("MinChild")))).value_or(0);
    if (time->RefuseUnreadNights(minors)) return kStop;
  }
  // The income windows' boxes on every tab page, not only the page shown.
  for (const char* income : {"Form13", "Form14"})
    if (auto* w = dynamic_cast<IncomeWindow*>(Forms::ByName(QString::fromLatin1(income))); w && w->RefuseSlips())
      return kStop;
  if (RefuseUnreadNumberBoxes({Forms::ByName(QStringLiteral("Form26")), Forms::ByName(QStringLiteral("Form27"))}))
    return kStop;
  if (CheckChildrenAndCustody(*this)) return kStop;
  if (CheckExpensesAndPossession(*this)) return kStop;
  return CheckIncomesAndTaxStatus(*this);
}

int16_t Form1::CheckDataEntry2() {
  if (CustodyType == "NoMinors") {
    for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimNumCare", "OtherNumCare"})
      C(QString::fromLatin1(box)).SetText(QString());
    ClaimDayCareAmt = 0;
    OtherDayCareAmt = 0;
    ClaimCareChildren = 0;
    OtherCareChildren = 0;
    CSForCalculator = 0;
  }

  Control& age = C(QStringLiteral("ClaimAge"));
  const double ageValue = Entered(age).value_or(0.0);
  if (!(ageValue > 13 && ageValue < 100))
    return Refuse(age, QStringLiteral("Please ReEnter Claimant's Age"));
  ClaimAgeYears = static_cast<float>(ageValue);

  Control& years = C(QStringLiteral("YrsMarriage"));
  const double yearsValue = Entered(years).value_or(0.0);
  if (!(yearsValue > 0 && yearsValue < 100))
    return Refuse(years, QStringLiteral("Please ReEnter Years Of Marriage"));
  MarriageYears = static_cast<float>(yearsValue);

  if (MarriageYears + 13.0f > ClaimAgeYears)
    return Refuse(years, QStringLiteral("Either Claimant's Age Or Years Of Marriage Entry Must Be Incorrect, Please "
                                        "Reenter"));

  if (C(QStringLiteral("CharacterizationFrame")).Enabled()) {
    if (Selected(*this, "CharOption1")) CaregiverType = 1;
    else if (Selected(*this, "CharOption2")) CaregiverType = 2;
    else if (Selected(*this, "CharOption3")) CaregiverType = 3;
    else return Refuse(QStringLiteral("Please Enter The Primary Caregiver Characterization"));
  }

  Control& skill = C(QStringLiteral("EdSkillScore"));
  const double skillValue = Entered(skill).value_or(-1.0);
  if (!(skillValue >= 0 && skillValue <= 15))
    return Refuse(skill, QStringLiteral("Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15"));
  ClaimEdSkill = static_cast<float>(skillValue);

  Control& childSupport = C(QStringLiteral("ChildSupport"));
  if (!Selected(*this, "NoMinorOption")) {
    // The box the user types it in was read first (CheckDataEntry1); hidden,
    // it holds the program's own transfer.
    CSForCalculator = NumberBoxValue(childSupport);
  }

  if (childSupport.Enabled() && CSForCalculator > 0 && CustodyType == "NonCust" &&
      MenuChecked(*this, "DontAutoCalc")) {
    if (WantsToReEnter({QStringLiteral("Monthly Child Support Payment For A Non-Custodial Claimant Is Generally "
                                       "Negative Or $0, Do You Want To ReEnter This Value?"),
                        Figure(CSForCalculator)},
                       [&childSupport] { childSupport.SetFocus(); }))
      return kStop;
  }
  // The non-custodial claimant's payment, typed as a negative amount.
  if (CustodyType == "NonCust") CSForCalculator = -CSForCalculator;

  UseNewAwardFlag = "N";
  UseUnallocatedFlag = "N";
  UseNewUnallocatedFlag = "N";
  return kGood;
}

int16_t Form1::CheckDataEntry3() {
  // A recalculation on the worksheet's own taxes keeps the maintenance its
  // caller transferred.
  if (SilentRecalc == 1) return kGood;
  // Read first by CheckDataEntry1, as every number box of the window; an
  // empty box is no maintenance.
  MaintenanceMonthly = NumberBoxValue(C(QStringLiteral("CurrentMaintTransfer")));
  return kGood;
}
