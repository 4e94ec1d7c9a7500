// The main window's financial declaration: reading its amounts into
// FinDecVars, its totals, and its toolbar's Calculate, Clear and Get Data
// commands.
#include "case/Form1.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "income/CurrentMaintenanceLines.h"
#include "income/IncomeWindows.h"
#include "income/MonthlyIncome.h"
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
  const std::span<Control* const> boxes = fd.FieldControls();
  for (size_t i = 0; i < boxes.size(); ++i) {
    Control* box = boxes[i];
    if (!box || IsFinDecTotal(FinDecFields::Fields()[i].field) || FinDecBoxAmount(*box)) continue;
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
  // The current maintenance as the court reads it, typed or opened.
  Control* held = nullptr;
  if (const QString refusal = fd.PutCurrentMaintenanceAsCourtReads(&held); !refusal.isEmpty()) {
    ShowMsgBox(refusal, 0, QStringLiteral("Entry Error"));
    held->SetFocus();
    return false;
  }
  const std::span<Control* const> boxes = fd.FieldControls();
  for (size_t i = 0; i < boxes.size(); ++i) {
    Control* box = boxes[i];
    if (!box) continue;
    FinDecVars.*FinDecFields::Fields()[i].field = FinDecBoxAmount(*box).value_or(0.0);
    // An empty box shows as one.
    if (NumberBoxBlank(*box)) box->SetText(QStringLiteral("$"));
  }
  return true;
}

void MDIForm1::CalculateFinDec() {
  Form12& fd = Forms::Get<Form12>();
  CalculateFinDecTotals(FinDecVars);
  const std::span<const std::array<Control*, 2>> boxes = fd.TotalControls();
  for (size_t i = 0; i < boxes.size(); ++i) {
    const QString text = FormatFinDecAmount((FinDecVars.*FinDecTotals()[i].field).value_or(0.0));
    for (Control* box : boxes[i])
      if (box) box->SetText(text);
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

// Get Data From Express Form: both parties' monthly incomes and deductions
// into section 3, then the declaration read and totalled again; the income
// windows end in their yearly period as always.
//
// Each party's lines are the worksheet's (`MonthlyIncomeOf`), each in the
// whole dollars worksheet lines 1 and 2 count, so that the declaration's
// gross and net are worksheet lines 1g and 3: the wage line is line 1a (or
// the imputed wages of line 1f alone: no earned income of either kind
// counts beside them), the other income line is line 1e, the deductions
// lines 2c to 2g. The current maintenance goes over as the worksheet's
// lines 1d and 2g state it: received by one party, paid by the other.
void MDIForm1::Testing_Click() {
  // A slip in the declaration, or in what it takes from the income windows
  // and the express window's current maintenance, is named before any box
  // or window changes.
  if (RefuseUnreadFinDec()) return;
  if (RefuseUnreadIncomeWindows() ||
      RefuseUnreadNumberBoxes({&Forms::Get<Form1>().C(QStringLiteral("CurrentMaintTransfer"))}))
    return;
  PrepareIncomes();
  const PartyMonthlyIncome claimant = MonthlyIncomeOf(PartyIncome, true);
  const PartyMonthlyIncome otherParty = MonthlyIncomeOf(PartyIncome, false);

  Form12& fd = Forms::Get<Form12>();
  // The current maintenance, as the court reads it (`CurrentMaintenanceOf`):
  // received by one party and paid by the other, each line an amount to the
  // cent in the form of the worksheet's lines 1d and 2g ("$ 2,150.40",
  // `PutMaintenanceAmount`), whichever party pays and however the express
  // window's box was typed.
  const Control& transferBox = Forms::Get<Form1>().C(QStringLiteral("CurrentMaintTransfer"));
  const CurrentMaintenance current = CurrentMaintenanceOf(NumberBoxValue(transferBox));
  auto putMaintenance = [&](const char* box, double amount) { PutMaintenanceAmount(fd.C(QLatin1String(box)), amount); };
  const QString pattern = QStringLiteral("$ ###,###");
  auto put = [&](const char* box, double dollars) { fd.C(QLatin1String(box)).SetText(Format(dollars, pattern)); };
  auto putText = [&](const char* box, const QString& text) { fd.C(QLatin1String(box)).SetText(text); };

  // The gross income of one party into one column; the claimant receives
  // the current maintenance the other party pays.
  auto income = [&](bool isClaimant, bool declarantColumn) {
    auto b = [&](const char* p, const char* r) { return declarantColumn ? p : r; };
    const PartyMonthlyIncome& m = isClaimant ? claimant : otherParty;
    put(b("a31p", "a31r"), m.Wages() + m.imputedWages.dollars);
    put(b("b31p", "b31r"), m.interest.dollars);
    put(b("c31p", "c31r"), m.business.dollars);
    put(b("d31p", "d31r"), m.priorMaintenance.dollars);
    putMaintenance(b("d31pCurrent", "d31rCurrent"), current.Received(isClaimant));
    put(b("e31p", "e31r"), m.OtherIncome());
  };
  // The deductions of one party into one column.
  auto deductions = [&](bool isClaimant, bool declarantColumn) {
    auto b = [&](const char* p, const char* r) { return declarantColumn ? p : r; };
    const PartyMonthlyIncome& m = isClaimant ? claimant : otherParty;
    put(b("c32p", "c32r"), m.industrialInsurance.dollars);
    put(b("d32p", "d32r"), m.dues.dollars);
    put(b("e32p", "e32r"), m.pensionPlan.dollars);
    put(b("e132p", "e132r"), m.voluntaryRetirement.dollars);
    put(b("f32p", "f32r"), m.priorMaintenancePaid.dollars);
    putMaintenance(b("f32pCurrent", "f32rCurrent"), current.Paid(isClaimant));
    putText(b("g32p", "g32r"), QString());
  };

  // The declarant's column first, then the other one.
  const bool claimantYou = fd.ClaimantIsDeclarant();
  income(claimantYou, true);
  income(!claimantYou, false);
  deductions(claimantYou, true);
  deductions(!claimantYou, false);

  if (AssignFDVars()) CalculateFinDec();
}
