// The main window's financial declaration: reading its amounts into
// FinDecVars, its totals, and its toolbar's Calculate, Clear and Get Data
// commands.
#include "case/Form1.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"

namespace {

// Whether a box's field is a total, which CalculateFinDec works out again
// whatever the box held.
bool IsFinDecTotal(FDField FinDecFields::*field) {
  for (const FinDecTotal& t : FinDecTotals())
    if (t.field == field) return true;
  return false;
}

// The number an amount box of the declaration holds: what the user typed as
// the reader reads it; a figure the program wrote itself beyond the largest
// typed amount (Get Data's income) as the program wrote it. No value for a
// text that is no number at all.
std::optional<double> FinDecBoxAmount(const Control& box) {
  const TypedNumber typed = ReadNumberBox(box);
  return typed.value ? std::optional<double>(WithinSingleRange(*typed.value)) : FinDecAmount(box.Text());
}

// A box of a field that still holds words after the typed boxes were read:
// one the user cannot type in (a file put them there), or a caller that did
// not ask. It is named as RefuseNumberBox names it; a total's box is left to
// be worked out again.
bool RefuseWordsInFinDec(Form12& fd) {
  for (const FinDecFields::Ref& r : FinDecFields::Fields()) {
    Control* box = fd.Find(QLatin1String(r.box));
    if (!box || IsFinDecTotal(r.field) || FinDecBoxAmount(*box)) continue;
    RefuseNumberBox(*box);
    return true;
  }
  return false;
}

}  // namespace

bool MDIForm1::RefuseUnreadFinDec() {
  Form12& fd = Forms::Get<Form12>();
  return RefuseUnreadNumberBoxes({static_cast<Form*>(&fd)}) || RefuseWordsInFinDec(fd);
}

bool MDIForm1::AssignFDVars() {
  Form12& fd = Forms::Get<Form12>();
  // Words never count as $0 without a word, whoever calls.
  if (RefuseWordsInFinDec(fd)) return false;
  for (const FinDecFields::Ref& r : FinDecFields::Fields()) {
    Control* box = fd.Find(QLatin1String(r.box));
    if (!box) continue;
    FinDecVars.*r.field = FinDecBoxAmount(*box).value_or(0.0);
    // An empty box shows as one.
    if (NumberBoxBlank(*box)) box->SetText(QStringLiteral("$"));
  }
  return true;
}

void MDIForm1::CalculateFinDec() {
  Form12& fd = Forms::Get<Form12>();
  CalculateFinDecTotals(FinDecVars);
  for (const FinDecTotal& t : FinDecTotals()) {
    const QString text = FormatFinDecAmount((FinDecVars.*t.field).value_or(0.0));
    for (const char* name : t.boxes)
      if (name)
        if (Control* box = fd.Find(QLatin1String(name))) box->SetText(text);
  }
}

void MDIForm1::CalculateFD_Click() {
  if (RefuseUnreadFinDec() || !AssignFDVars()) return;
  CalculateFinDec();
}

// Only a Yes clears: closing the question keeps the declaration.
void MDIForm1::ClearFinDec_Click() {
  if (ShowMsgBox(QStringLiteral("Are You Sure That You Want To Delete All Entries In This Financial Declaration?"), 4,
                 QStringLiteral("Warning")) == kMsgYes)
    ClearFDEntries();
}

void MDIForm1::ClearFDEntries() { Forms::Get<Form12>().ClearEntries(); }

namespace {

// Whether the claimant of the express window fills the declarant's column
// ("You"): the claimant is the declarant and the hidden pair says
// petitioner, or the other party is and it says respondent.
bool claimantIsDeclarant(Form12& fd) {
  auto on = [&](const char* option) { return fd.C(QLatin1String(option)).Value() != 0; };
  return (on("FDPetit") && on("FDMother")) || (on("FDRespond") && on("FDFather"));
}

}  // namespace

// Get Data From Express Form: both parties' monthly incomes and deductions
// into section 3, then the declaration read and totalled again; the income
// windows end in their yearly period as always.
void MDIForm1::Testing_Click() {
  // A slip in the declaration, or in what it takes from the income windows
  // and the express window's current maintenance, is named before any box
  // or window changes.
  if (RefuseUnreadFinDec()) return;
  if (RefuseUnreadNumberBoxes({Forms::ByName(QStringLiteral("Form13")), Forms::ByName(QStringLiteral("Form14")),
                               Forms::ByName(QStringLiteral("Form26")), Forms::ByName(QStringLiteral("Form27"))}) ||
      RefuseUnreadNumberBoxes({&Forms::Get<Form1>().C(QStringLiteral("CurrentMaintTransfer"))}))
    return;
  Form13& claim = Forms::Get<Form13>();
  Form14& other = Forms::Get<Form14>();
  claim.Monthly_Click();
  other.Monthly_Click();

  Form12& fd = Forms::Get<Form12>();
  const PartyIncomeBlock& p = PartyIncome;
  const QString maintenance = Forms::Get<Form1>().C(QStringLiteral("CurrentMaintTransfer")).Text();
  const QString pattern = QStringLiteral("$ ###,###");
  auto put = [&](const char* box, float amount) { fd.C(QLatin1String(box)).SetText(Format(amount, pattern)); };
  auto putText = [&](const char* box, const QString& text) { fd.C(QLatin1String(box)).SetText(text); };

  // The gross income of one party into one column (sums in single precision).
  auto income = [&](bool claimant, bool declarantColumn) {
    auto b = [&](const char* p, const char* r) { return declarantColumn ? p : r; };
    if (claimant) {
      put(b("a31p", "a31r"), p.ClaimEarnedExemptIncome + p.ClaimEarnedIncome);
      put(b("b31p", "b31r"), p.ClaimSTIncome);
      put(b("c31p", "c31r"), p.ClaimSelfIncome);
      put(b("d31p", "d31r"), p.ClaimPriorMaintIncome);
      putText(b("d31pCurrent", "d31rCurrent"), maintenance);
      put(b("e31p", "e31r"),
          p.ClaimPTIncome + p.ClaimSSIncome + p.ClaimLTIncome + p.ClaimPensionIncome + p.ClaimFreeIncome);
    } else {
      put(b("a31p", "a31r"), p.OtherEarnedExemptIncome + p.OtherEarnedIncome);
      put(b("b31p", "b31r"), p.OtherSTIncome);
      put(b("c31p", "c31r"), p.OtherSelfIncome);
      put(b("d31p", "d31r"), p.OtherPriorMaintIncome);
      putText(b("d31pCurrent", "d31rCurrent"), QString());
      put(b("e31p", "e31r"),
          p.OtherPTIncome + p.OtherSSIncome + p.OtherLTIncome + p.OtherPensionIncome + p.OtherFreeIncome);
    }
  };
  // The deductions of one party into one column.
  auto deductions = [&](bool claimant, bool declarantColumn) {
    auto b = [&](const char* p, const char* r) { return declarantColumn ? p : r; };
    if (claimant) {
      put(b("c32p", "c32r"), p.ClaimStIndusAmt);
      put(b("d32p", "d32r"), p.ClaimDuesAmt);
      put(b("e32p", "e32r"), p.ClaimPensionPayAmt);
      put(b("e132p", "e132r"), p.ClaimRetireAmt);
      put(b("f32p", "f32r"), p.ClaimMaintPaidNew + p.ClaimMaintPaidOld);
      putText(b("f32pCurrent", "f32rCurrent"), QString());
    } else {
      put(b("c32p", "c32r"), p.OtherStIndusAmt);
      put(b("d32p", "d32r"), p.OtherDuesAmt);
      put(b("e32p", "e32r"), p.OtherPensionPayAmt);
      put(b("e132p", "e132r"), p.OtherRetireAmt);
      put(b("f32p", "f32r"), p.OtherMaintPaidNew + p.OtherMaintPaidOld);
      putText(b("f32pCurrent", "f32rCurrent"), maintenance);
    }
    putText(b("g32p", "g32r"), QString());
  };

  // The declarant's column first, then the other one.
  const bool claimantYou = claimantIsDeclarant(fd);
  income(claimantYou, true);
  income(!claimantYou, false);
  deductions(claimantYou, true);
  deductions(!claimantYou, false);

  if (AssignFDVars()) CalculateFinDec();

  PrepareIncomes();
}
