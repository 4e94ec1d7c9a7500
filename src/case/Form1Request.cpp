// The express window's child support request: checks the case, brings both
// parties' incomes and the overnights into the globals the computation reads,
// replaces the express window by the results window and runs the computation.
// The order of the calls is binding: each step reads what the one before left.
#include <QApplication>
#include <QPointer>
#include <utility>
#include <vector>

#include "calculators/Form16.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/IncomeWindows.h"
#include "maintenance/Form3.h"
#include "maintenance/Maintenance.h"
#include "maintenance/MaintenanceGlobals.h"
#include "mainwindow/MDIForm1.h"
#include "shell/Helpers.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "case/CaseState.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportRecord.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"

namespace {

// The claimant's overnights per child from the parenting-time window, then
// its per-child, average and per-tier overnights.
void PrepareOvernights() {
  Form16& time = Forms::Get<Form16>();
  for (int i = 0; i <= 5; ++i) {
    ClaimNightsByChild[static_cast<size_t>(i)] = ToSingle(NumberBoxValue(time.C(QStringLiteral("ClaimDays"), i)));
  }
  time.AssignTierVars();
  time.CalculateAvTime();
  time.CalculateTierTotal();
}

// The results and worksheet windows' extrapolation items follow the express
// window's; when none of its three is checked they are left as they are.
void MirrorExtrapolation(Form1& express, Form5& results, Form9& worksheet) {
  auto set = [](Form& f, const char* item, bool on) {
    if (Control* c = f.Find(QLatin1String(item))) c->SetChecked(on);
  };
  for (const char* chosen : {"Dont", "Curve", "Linear"}) {
    if (!express.C(QLatin1String(chosen)).Checked()) continue;
    for (const char* item : {"Dont", "Curve", "Linear"}) {
      const bool on = qstrcmp(item, chosen) == 0;
      set(results, item, on);
      set(worksheet, item, on);
    }
  }
}

// The shared formulas weigh each parent's obligation by the other parent's
// overnights; a pass without any has no transfer to compute. True (after
// telling the user) when shared custody lacks them.
bool RefuseSharedWithoutOvernights(Form1& express) {
  if (CustodyType != "Shared" ||
      !SharedOvernightsMissing(NumMinors, express.C(QStringLiteral("SquaredDays")).Checked()))
    return false;
  ShowMsgBox(QStringLiteral("Shared Custody Needs Each Parent's Overnights. Please Enter The Overnights Of Each "
                            "Child With The Enter Shared Parenting Time Button."),
             0, QStringLiteral("Entry Error"));
  return true;
}

// The focus each window of the program holds, given back when it ends: a
// quiet run's checks focus the box they would name.
class FocusKept {
 public:
  FocusKept() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->focusWidget()) kept_.emplace_back(w, w->focusWidget());
  }
  ~FocusKept() {
    for (const auto& [window, focus] : kept_)
      if (window && focus && window->focusWidget() != focus) focus->setFocus(Qt::OtherFocusReason);
  }
  FocusKept(const FocusKept&) = delete;
  FocusKept& operator=(const FocusKept&) = delete;

 private:
  std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> kept_;
};

}  // namespace

std::optional<ChildSupportRecord> Form1::QuietChildSupportRun() {
  const CaseStateGuard kept;
  const FocusKept focus;
  const HeldMessages held;
  if (CheckDataEntry1() == 1 || CheckDataEntry3() == 1) return std::nullopt;
  PrepareIncomes();
  PrepareOvernights();
  if (RefuseSharedWithoutOvernights(*this)) return std::nullopt;
  // As the request starts the results window: no what-if income, no
  // deviation; and as the papers apply them, the limitations.
  ApplyMaintToCSFlag = C(QStringLiteral("ApplyMaintToCS")).Value() == 1 ? 1 : 0;
  if (ApplyMaintToCSFlag != 1) MaintenanceMonthly = 0;
  NetOverrideState = 1;
  ApplyDevFlag = 0;
  ApplyLimitsFlag = 1;
  ChildSupportInputs inputs = GatherChildSupportInputs();
  inputs.newClaimNet.clear();
  inputs.newOtherNet.clear();
  if (held.Told()) return std::nullopt;
  if (ComputeChildSupport(inputs).refusal != ChildSupportRefusal::None || held.Told()) return std::nullopt;
  return CaptureChildSupportRecord();
}

void Form1::ChildSupportButton_Click() {
  // Captured before the entry checks set their globals and the overnights
  // are brought over: every way out but the one that goes on puts it back.
  CaseKeptUnlessDone found;
  // The overnights it works out and the transfer it computes are the
  // program's, not entries.
  const WorkedOutFigures figures;
  if (CheckDataEntry1() == 1) return;
  if (CheckDataEntry3() == 1) return;
  if (C(QStringLiteral("OldTable")).Checked()) {
    const int16_t answer = ShowMsgBox(
        QStringLiteral("You Are Running A Child Support Calculation Using The Year 2009 Economic Table Which Has "
                       "Been Replaced By The 2019 Table. If This Is Not Your Intention, Then Select The 2019 Table "
                       "Option Under the Calculation Default Settings Menu From The Menu Line At The Top Of This "
                       "Screen. Do You Want To Continue With This 2009 Support Calculation?"),
        4, QStringLiteral("Entry Error"));
    if (answer == kMsgNo) return;
  }
  PrepareIncomes();
  PrepareOvernights();
  if (RefuseSharedWithoutOvernights(*this)) return;
  // The computation's own refusal, asked before any window changes.
  {
    const double maintenance = C(QStringLiteral("ApplyMaintToCS")).Value() == 1 ? MaintenanceMonthly : 0.0;
    const ChildSupportInputs inputs = GatherChildSupportInputs();
    const ChildSupportRefusal refusal = CheckChildSupportRun(inputs, maintenance);
    if (refusal != ChildSupportRefusal::None) {
      ShowMsgBox(ChildSupportRefusalMessage(refusal, inputs, maintenance), 0, QStringLiteral("Entry Error"));
      return;
    }
  }

  Form5& results = Forms::Get<Form5>();
  ScaleForm(results);
  if (C(QStringLiteral("ApplyMaintToCS")).Value() == 1) {
    ApplyMaintToCSFlag = 1;
  } else {
    ApplyMaintToCSFlag = 0;
    MaintenanceMonthly = 0;
  }
  results.Show();
  Hide();
  Form9& worksheet = Forms::Get<Form9>();
  worksheet.Hide();
  Forms::Get<MDIForm1>().Hide();
  results.C(QStringLiteral("ClaimantName")).SetText(QStringLiteral(" ") + C(QStringLiteral("ClaimantName")).Text());

  // Every request starts without what-if incomes, deviation or limitations.
  NetOverrideState = 1;
  ApplyDevFlag = 0;
  ApplyLimitsFlag = 0;
  MirrorExtrapolation(*this, results, worksheet);
  // The computation's refusal was asked above, before any window changed;
  // should the run still refuse, the express window comes back and the case
  // goes back as found (the results window loaded here goes with it).
  if (!results.Recalculate()) {
    results.Hide();
    Show();
    return;
  }
  found.GoesOn();
}

// The maintenance request: the child support first when the program computes
// it, then the case score and the maintenance computation on the maintenance
// window, which replaces the express window.
void Form1::AlimonyButton_Click() {
  // Captured before the entry checks set their globals and the overnights
  // are brought over: every way out but the one that goes on puts it back.
  CaseKeptUnlessDone found;
  // The overnights it works out, the child support it computes and the
  // current maintenance it clears are the program's, not entries.
  const WorkedOutFigures figures;
  if (C(QStringLiteral("OptionTaxedToPayer")).Value() == 1) MaintTaxTreatment = 2;
  else if (C(QStringLiteral("OptionTaxedToPayee")).Value() == 1) MaintTaxTreatment = 0;
  Control& apply = C(QStringLiteral("ApplyMaintToCS"));
  if (apply.Value() == 1) {
    apply.SetValue(1);
    ApplyMaintToCSFlag = 1;
  } else {
    apply.SetValue(0);
    ApplyMaintToCSFlag = 0;
  }
  // The maintenance is what is computed: no current maintenance enters it.
  MaintenanceMonthly = 0;
  // The child support typed on the window; a slip there is named by the
  // entry check below before anything is computed from it.
  if (ComputeCSFlag == 0) CSForCalculator = NumberBoxValue(C(QStringLiteral("ChildSupport")));
  if (CheckDataEntry1() == 1 || CheckDataEntry2() == 1) return;
  // The current maintenance the user typed is cleared before the entry check
  // reads it, since the maintenance is what is computed; a request that does
  // not go on puts it back with the rest of the case.
  Control& current = C(QStringLiteral("CurrentMaintTransfer"));
  const QString typedMaintenance = current.Text();
  current.SetText(QString());

  PrepareIncomes();
  PrepareOvernights();

  if (ComputeCSFlag == 1 && NumMinors != 0) {
    if (CheckDataEntry3() == 1) return;
    // The award rests on the child support paid: a shared case that cannot
    // compute it would be figured as if none were paid.
    if (RefuseSharedWithoutOvernights(*this)) return;
    // Nor is an award figured on support the computation refuses (a net
    // income below zero); asked before the deviation question.
    if (RefuseChildSupportCase(MaintenanceMonthly)) return;
    if (Forms::Get<Form13>().Box("SecFamCheck").Value() == 1 || Forms::Get<Form14>().Box("SecFamCheck").Value() == 1) {
      const int16_t answer = ShowMsgBox(QStringLiteral("Do You Wish To Apply A Deviation For The Children From Other "
                                                       "Relationships When Calculating The Maintenance "
                                                       "Recommendation?"),
                                        4, QStringLiteral("Apply Deviation"));
      ApplyDevFlag = answer == kMsgYes ? 1 : 0;
    }
    ApplyLimitsFlag = 1;
    const bool computed = CalculateCS();
    ApplyLimitsFlag = 0;
    if (!computed) return;
  }

  Form3& maint = Forms::Get<Form3>();
  // Fitted once per load: a second fitting would scale the window again.
  if (!maint.Fitted) {
    ScaleForm(maint);
    maint.Fitted = true;
  }
  Control& pv = maint.C(QStringLiteral("Picture8"));
  pv.canvas()->Cls();
  pv.widget()->update();
  ComputeCaseScore();
  maint.C(QStringLiteral("ClaimantName")).SetText(QStringLiteral(" ") + C(QStringLiteral("ClaimantName")).Text());
  maint.C(QStringLiteral("NewAward")).SetText(QString());
  Control& note = maint.C(QStringLiteral("Picture9"));
  note.canvas()->Cls();
  note.widget()->update();
  // The window's own reruns keep this request's child support settings.
  maint.SetRequestDeviation(ApplyDevFlag);
  ApplyLimitsFlag = 1;
  // A recommendation the payer cannot carry opens the window on the score
  // and the recommendation (told by the computation).
  maint.SetMaintenanceInForce(typedMaintenance);
  const bool awarded = CalculateMaint(true) != MaintRun::Refused;
  ApplyLimitsFlag = 0;
  // The award the case gives is refused (its message shown): the maintenance
  // window is not opened on figures of another case, and the score, the
  // child support run and the window loaded for it go with the rest.
  if (!awarded) return;

  maint.Show();
  Hide();
  Forms::Get<Form9>().Hide();
  Forms::Get<MDIForm1>().Hide();
  ApplyDevFlag = 0;
  found.GoesOn();
}

void Form1::EdSkillsCommand_Click() {
  // A table already open is shown again as it is, not fitted twice.
  const bool opening = !Forms::Loaded<Form2>();
  Form2& table = Forms::Get<Form2>();
  if (opening) ScaleTabbedForm(table);
  // The table opens on "Score By Income".
  table.C(QStringLiteral("SSTab1")).SetTab(1);
  table.Show();
}
