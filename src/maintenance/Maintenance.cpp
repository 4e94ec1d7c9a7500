// The maintenance computation on the windows: gathers the case, runs the
// computation and draws its results on the maintenance window.
#include "maintenance/Maintenance.h"

#include <optional>

#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/PartyIncomeBlock.h"
#include "maintenance/Form3.h"
#include "maintenance/MaintenanceCalc.h"
#include "maintenance/MaintenanceGlobals.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "case/CaseState.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "support/WholeDollars.h"
#include "tax/PartyTaxes.h"

namespace {

const QString kAmount = QStringLiteral("$##,###,##0");
const QString kAmountPaid = QStringLiteral("-$##,###,##0");
const QString kAward = QStringLiteral("$###,###,##0");

// A number printed as a number: a blank (or the minus sign) in front and a
// blank after.
QString NumberText(double n) { return Str(n) + QLatin1Char(' '); }
QString NumberText(float n) { return Str(n) + QLatin1Char(' '); }

QString FilingCode(const std::string& status) {
  if (status == "Single") return QStringLiteral("S");
  if (status == "Head") return QStringLiteral("HH");
  if (status == "MFJ") return QStringLiteral("MFJ");
  if (status == "MarriedSep") return QStringLiteral("MFS");
  return QString();
}

// One picture box as a text surface.
class Area {
 public:
  explicit Area(Control& pic) : pic_(pic), c_(*pic.canvas()) {
    c_.ForeColor = pic.ForeColor();
    c_.Cls();
  }
  ~Area() { pic_.widget()->update(); }
  Area(const Area&) = delete;
  Area& operator=(const Area&) = delete;

  void Put(const QString& text) { c_.Print(text, false); }
  void Line(const QString& text = QString()) { c_.Print(text, true); }
  void At(double x) { c_.CurrentX = x; }
  void AmountAt(const QString& amount, double edge) {
    c_.CurrentX = edge - c_.TextWidth(amount);
    Line(amount);
  }
  void Bold(bool on) { pic_.SetFontBold(on); }
  double Width() const { return pic_.Width(); }
  double TextWidth(const QString& t) const { return c_.TextWidth(t); }

 private:
  Control& pic_;
  Canvas& c_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Case score

void ComputeCaseScore() {
  const CaseFacts c = TakeCaseFacts();
  CaseScoreInputs in;
  in.marriageYears = c.marriageYears;
  in.claimAgeYears = c.claimAgeYears;
  in.claimEdSkill = c.claimEdSkill;
  in.numChildren = c.numChildren;
  in.caregiverType = c.caregiverType;
  in.claimGrossIncome = PartyIncome.ClaimGrossIncome;
  in.otherGrossIncome = PartyIncome.OtherGrossIncome;
  const CaseScore s = ScoreCase(in);
  MaintResults.CaseScore = s.score;
  MaintResults.CaseAssessment = s.assessment;
  Form3& f = Forms::Get<Form3>();
  f.C(QStringLiteral("CaseScore")).SetText(Format(s.score, QStringLiteral("##0.00")));
  f.ShowAssessment();
  UseNewAwardFlag = std::string(1, 'N');  // a new score drops the new award
}

// ---------------------------------------------------------------------------
// The computation

namespace {

const QString kMonthly = QStringLiteral("$###,###,##0");

// What the payer's net comes to, as the notice and the refusal of an award
// name it: the award, then the other party's line 3 net without and with it.
QString PayerNetText(const QString& what, float award, float netWithout, float netWith) {
  return what + QStringLiteral(" Of ") + Format(award, kAward) + QStringLiteral(" A Year (") +
         Format(MonthlyMaintenance(award), kMonthly) +
         QStringLiteral(" A Month) Is Larger Than The Other Party's Net Income Can Carry: The Other Party's Net "
                        "Income On Worksheet Line 3, After Every Deduction Of The Income Windows, Is ") +
         Format(netWithout, kMonthly) + QStringLiteral(" A Month Without The Award And Would Be ") +
         Format(netWith, kMonthly) + QStringLiteral(" A Month With It.");
}

}  // namespace

QString MaintenanceRefusalMessage(MaintenanceRefusal refusal, float award, float netWithout, float netWith) {
  switch (refusal) {
    case MaintenanceRefusal::None:
      return QString();
    case MaintenanceRefusal::ClaimantNetBelowZero:
      // The income windows themselves leave the claimant's net below zero.
      return ChildSupportRefusalMessage(ChildSupportRefusal::ClaimantNetBelowZero);
    case MaintenanceRefusal::OtherDeductionsExceedIncome:
      return ChildSupportRefusalMessage(ChildSupportRefusal::OtherNetBelowZero);
    case MaintenanceRefusal::NegativeReserve:
      return ChildSupportRefusalMessage(ChildSupportRefusal::NegativeReserve);
    case MaintenanceRefusal::OtherNetBelowZero:
      break;
  }
  return PayerNetText(QStringLiteral("The Maintenance Award"), award, netWithout, netWith) +
         QStringLiteral(" Please Enter A Smaller Award. The Award In Force Stays.");
}

QString RecommendationAboveNetMessage(float award, float netWithout, float netWith, bool shown) {
  return PayerNetText(QStringLiteral("The Recommended Maintenance"), award, netWithout, netWith) +
         (shown ? QStringLiteral(" The Case Score And The Recommendation Are Shown Without Taxes Or Net Incomes; "
                                 "The Maintenance In Force Stays As It Was.")
                : QStringLiteral(" The Award In Force Stays."));
}

QString RecommendationAboveNetMessage() {
  const MaintenanceResults& m = MaintResults;
  return RecommendationAboveNetMessage(m.SuggestedMaintAward, m.OtherNetWithout, m.OtherNetWith, true);
}

namespace {

// A child support refusal met by the rerun with a monthly award, as the
// maintenance computation tells it.
MaintenanceRefusal RerunRefusal(ChildSupportRefusal refusal, float monthly) {
  switch (refusal) {
    case ChildSupportRefusal::None:
      return MaintenanceRefusal::None;
    case ChildSupportRefusal::ClaimantNetBelowZero:
      return MaintenanceRefusal::ClaimantNetBelowZero;
    case ChildSupportRefusal::NegativeReserve:
      return MaintenanceRefusal::NegativeReserve;
    case ChildSupportRefusal::OtherNetBelowZero:
      break;
  }
  return monthly > 0 ? MaintenanceRefusal::OtherNetBelowZero : MaintenanceRefusal::OtherDeductionsExceedIncome;
}

}  // namespace

MaintRun CalculateMaint(bool drawRecommendation) {
  Form3& f = Forms::Get<Form3>();
  MaintenanceResults& m = MaintResults;
  // The user's own award in force is read from its box: a slip typed there
  // since (the express window's request or a bonus run reads it without the
  // new-award command) is named, nothing changed, never taken as $0.
  if (UseNewAwardFlag == "Y" && RefuseUnreadNumberBoxes({&f.C(QStringLiteral("NewAward"))})) return MaintRun::Refused;

  MaintenanceCase mc(TakeCaseFacts());
  mc.caseScore = m.CaseScore;
  mc.caseAssessment = m.CaseAssessment;
  mc.maintTaxTreatment = MaintTaxTreatment;
  mc.applyMaintToCSFlag = ApplyMaintToCSFlag;
  mc.computeCSFlag = ComputeCSFlag;
  mc.csForCalculator = CSForCalculator;
  mc.useNewAwardFlag = UseNewAwardFlag;
  mc.suggestedMaintAward = m.SuggestedMaintAward;
  if (UseNewAwardFlag == "Y") {
    // Read above; it holds 0 or more.
    mc.newAward = ToSingle(NumberBoxValue(f.C(QStringLiteral("NewAward"))));
  }

  const TaxSequenceControls controls = GatherTaxControls();

  // The child support computation with the monthly award; it recomputes
  // both parties' taxes and redraws the results window and the express
  // window's child support box.
  // A case the child support computation refuses with the award changes
  // nothing and is told in the maintenance computation's words. What a
  // computed rerun changes (the child support results, the shared values
  // and what the windows show) is kept first: a run refused after it (the
  // payer's net with the award and the child support) puts it back.
  std::optional<CaseState> beforeRerun;
  const ChildSupportRerun rerun = [&beforeRerun](float monthly) {
    ChildSupportRerunResult r;
    if (!beforeRerun) beforeRerun = CaseState::Capture();
    const double found = MaintenanceMonthly;
    MaintenanceMonthly = monthly;
    r.refusal = RerunRefusal(RunChildSupport(), monthly);
    if (r.refusal != MaintenanceRefusal::None) {
      MaintenanceMonthly = found;
      return r;
    }
    r.taxes = TaxResults;
    r.csForCalculator = CSForCalculator;
    r.claimExpenseMonthly = CSResults.ClaimExpenseCredit;
    r.otherExpenseMonthly = CSResults.OtherExpenseCredit;
    return r;
  };

  // The payer's net that must carry the award: worksheet line 3, every
  // deduction of the income windows counted, the same on every road.
  const WorksheetNetsWith nets = [&controls](float monthly) {
    const MonthlyNetIncomes n = WorksheetNetIncomes(controls, monthly);
    return WorksheetNets{ToSingle(n.claim), ToSingle(n.other)};
  };

  // The business deduction hooks write the income block's deductions.
  const PartyIncomeBlock foundIncome = PartyIncome;
  PartyTaxResults taxes = TaxResults;
  MaintenanceOutcome o = ComputeMaintenance(mc, PartyIncome, controls, taxes, rerun, nets);
  // The score, the award and the term, which a run shows whether or not the
  // payer's net carries the award.
  auto takeRecommendation = [&](bool aboveNet) {
    m.PVResult.reset();
    m.AwardAboveNet = aboveNet;
    m.CaseAssessment = std::move(o.caseAssessment);
    m.MaintAward = o.maintAward;
    m.SuggestedMaintAward = o.suggestedMaintAward;
    m.MaintTermLine1 = std::move(o.term.line1);
    m.MaintTermLine2 = std::move(o.term.line2);
  };
  if (o.refusal != MaintenanceRefusal::None) {
    if (beforeRerun) beforeRerun->Restore();
    PartyIncome = foundIncome;
    // The program's own recommendation is no entry to correct. The request
    // shows it with the score; a command of the maintenance window or a
    // calculator only tells it, and the award in force stays.
    if (o.refusal == MaintenanceRefusal::OtherNetBelowZero && mc.useNewAwardFlag != "Y") {
      if (!drawRecommendation) {
        ShowMsgBox(RecommendationAboveNetMessage(o.suggestedMaintAward, o.otherNetWithout, o.otherNetWith, false), 0,
                   QStringLiteral("Recommended Spousal Maintenance"));
        return MaintRun::Recommendation;
      }
      takeRecommendation(true);
      m.OtherNetWithout = o.otherNetWithout;
      m.OtherNetWith = o.otherNetWith;
      m.MaintTaxMessage = "The Recommendation Is Larger Than The Other Party's Net Income: No Taxes Or Nets Are "
                          "Figured.";
      f.ShowAssessment();
      f.ShowTaxMessage();
      ShowMaintResults();
      ShowMsgBox(RecommendationAboveNetMessage(), 0, QStringLiteral("Recommended Spousal Maintenance"));
      return MaintRun::Recommendation;
    }
    ShowMsgBox(MaintenanceRefusalMessage(o.refusal, o.maintAward, o.otherNetWithout, o.otherNetWith), 0,
               QStringLiteral("Entry Error"));
    return MaintRun::Refused;
  }
  TaxResults = taxes;
  takeRecommendation(false);
  m.MaintTaxMessage = std::move(o.maintTaxMessage);
  m.ClaimPriorSupportPaid = o.claimPriorSupportPaid;
  m.OtherPriorSupportPaid = o.otherPriorSupportPaid;
  m.ClaimExpenseCredit = o.claimExpenseCredit;
  m.OtherExpenseCredit = o.otherExpenseCredit;
  m.ClaimNetAfterMaint = o.claimNetAfterMaint;
  m.OtherNetAfterMaint = o.otherNetAfterMaint;
  m.ClaimLines = o.claimLines;
  m.OtherLines = o.otherLines;
  ClaimStateTaxRate = o.claimStateTaxRate;
  OtherStateTaxRate = o.otherStateTaxRate;
  CSForCalculator = o.csForCalculator;
  if (o.childSupportRerun) MaintenanceMonthly = o.maintenanceMonthly;
  if (o.clearedChildExpenses) {
    ClaimHealthCareAmt = OtherHealthCareAmt = 0;
    ClaimSpecialAmt = OtherSpecialAmt = 0;
  }

  MaintenanceBasis& b = m.Basis;
  static_cast<CaseFacts&>(b) = TakeCaseFacts();
  b.taxes = TaxResults;
  b.income = PartyIncome;
  b.childSupport = CSForCalculator;

  f.ShowAssessment();
  f.ShowTaxMessage();
  ShowMaintResults();
  return MaintRun::Computed;
}

// ---------------------------------------------------------------------------
// The results display

std::vector<MaintTableRow> MaintTableRows(const MaintenanceResults& m, const PartyIncomeBlock& in,
                                          const std::string& custodyType, const std::string& filingStatus,
                                          bool claimant) {
  const MaintIncomeLines& l = claimant ? m.ClaimLines : m.OtherLines;
  std::vector<MaintTableRow> rows;
  auto received = [&](const QString& label, double amount) { rows.push_back({label, Format(amount, kAmount)}); };
  auto paid = [&](const QString& label, double amount, bool prorated = false) {
    rows.push_back({label, Format(amount, kAmountPaid), prorated});
  };
  const bool imputed = (claimant ? in.ClaimImputed : in.OtherImputed) == "Imputed";
  received(imputed ? QStringLiteral(" Imputed Gross Income") : QStringLiteral(" Gross Income"), l.gross);
  if (m.ClaimPriorSupportPaid > 0 || m.OtherPriorSupportPaid > 0) {
    if ((claimant ? m.ClaimPriorSupportPaid : m.OtherPriorSupportPaid) > 0) {
      const double maint = claimant ? in.ClaimMaintPaidOld + in.ClaimMaintPaidNew
                                    : in.OtherMaintPaidOld + in.OtherMaintPaidNew;
      const double cs = claimant ? in.ClaimSecFamSupport : in.OtherSecFamSupport;
      QString label = QStringLiteral(" Prior Support Paid");  // a negative part: no finer label
      if (maint > 0 && cs > 0) label = QStringLiteral(" Prior CS and Maint Paid");
      else if (maint == 0 && cs > 0) label = QStringLiteral(" Prior Child Sup. Paid");
      else if (maint > 0 && cs == 0) label = QStringLiteral(" Prior Maint Paid");
      paid(label, l.priorSupportPaid);
    } else {
      rows.push_back({.blank = true});
    }
  }
  paid(QStringLiteral(" FICA/SE"), l.fica);
  if (claimant) received(QStringLiteral(" Maintenance"), l.maintenance);
  else paid(QStringLiteral(" Maintenance"), l.maintenance);
  const bool joint = filingStatus == "MFJ";
  paid(QStringLiteral(" State Tax"), l.stateTax, joint);
  paid(QStringLiteral(" Federal Tax"), l.federalTax, joint);
  received(QStringLiteral(" Fed Tax Credits"), l.taxCredits);
  if (custodyType != "NoMinors") {
    paid(QStringLiteral(" Care & Health Paid"), l.careAndHealthPaid);
    if (l.paysChildSupport) paid(QStringLiteral(" Child Support"), l.childSupport);
    else received(QStringLiteral(" Child Support"), l.childSupport);
  }
  rows.push_back({QString(), QStringLiteral("------------")});
  received(claimant ? QStringLiteral(" Net Income") : QStringLiteral(" Net Income "), l.net);
  return rows;
}

namespace {

void DrawIncomeTable(Control& pic, bool claimant) {
  Area a(pic);
  const double edge = ToSingle(a.Width() - 200 * ScaleX);
  for (const MaintTableRow& row : MaintTableRows(MaintResults, PartyIncome, CustodyType,
                                                 claimant ? ClaimFilingStatus : OtherFilingStatus, claimant)) {
    if (row.blank) {
      a.Line();
      continue;
    }
    a.Put(row.label);
    if (row.prorated) {
      a.Bold(false);
      a.Put(QStringLiteral(" (prorated)"));
      a.Bold(true);
    }
    a.AmountAt(row.amount, edge);
  }
}

}  // namespace

void ShowMaintResults() {
  Form3& f = Forms::Get<Form3>();
  const MaintenanceResults& m = MaintResults;

  {
    Area term(f.C(QStringLiteral("Picture4")));
    term.Line(QString::fromStdString(m.MaintTermLine1));
    term.Line(QString::fromStdString(m.MaintTermLine2));
  }

  {
    Area award(f.C(QStringLiteral("Picture3")));
    const float a = m.SuggestedMaintAward;
    const QString yearly = Format(a, kAward);
    const QString monthly = Format(a / 12.0f, kAward);
    if (!(a > 0))
      award.Line(QStringLiteral(" No Maintenance Is Recommended."));
    else if (m.CaseScore >= 25.0f)
      award.Line(QStringLiteral(" Recommended Maintenance Is ") + yearly + QStringLiteral(" Per Year  Or  ") + monthly +
                 QStringLiteral(" Per Month."));
    else
      award.Line(QStringLiteral(" If Maintenance Is Awarded, ") + yearly + QStringLiteral(" Per Year  Or  ") +
                 monthly + QStringLiteral(" Per Month Is Suggested."));
  }

  {
    Area data(f.C(QStringLiteral("Picture7")));
    const double w = data.TextWidth(QStringLiteral(" Claimant's Exemptions "));
    auto row = [&](const QString& label, const QString& value) {
      data.Put(label);
      data.At(w);
      data.Line(value);
    };
    row(QStringLiteral(" Years Of Marriage"), QStringLiteral(" = ") + NumberText(MarriageYears));
    row(QStringLiteral(" Age Of Claimant"), QStringLiteral(" = ") + NumberText(ClaimAgeYears));
    row(QStringLiteral(" Claimant Ed/Skill"), QStringLiteral(" = ") + NumberText(ClaimEdSkill));
    row(QStringLiteral(" Number Of Children"), QStringLiteral(" = ") + NumberText(static_cast<double>(NumChildren)));
    row(QStringLiteral(" Number Of Minors"), QStringLiteral(" = ") + NumberText(static_cast<double>(NumMinors)));
    if (NumMinors != 0) {
      data.Line(QStringLiteral(" Children Claimed Under Age 17"));
      data.Line(QStringLiteral(" Claimant = ") + NumberText(static_cast<double>(ClaimUnder17Children)));
      data.Line(QStringLiteral(" Other Party = ") + NumberText(static_cast<double>(OtherUnder17Children)));
    }
    if (CustodyType == "Split") {
      data.Line(QStringLiteral("       - Split Custody -"));
      row(QStringLiteral(" Claimant's Children"), QStringLiteral(" =") + NumberText(static_cast<double>(ClaimSplitCount)));
      row(QStringLiteral(" Other's Children"), QStringLiteral(" =") + NumberText(static_cast<double>(OtherSplitCount)));
    }
    if (CustodyType == "Shared") {
      data.Line(QStringLiteral("       - Shared Custody -"));
      row(QStringLiteral(" Claimant's Nights "), QStringLiteral(" = ") + Format(ClaimYearNights, QStringLiteral("###.0")));
      row(QStringLiteral(" Other's Nights "), QStringLiteral(" = ") + Format(OtherYearNights, QStringLiteral("###.0")));
    }
    data.Line(QStringLiteral(" Claimant's File Status: ") + FilingCode(ClaimFilingStatus));
    data.Line(QStringLiteral(" Other's File Status: ") + FilingCode(OtherFilingStatus));
    if (NumChildren != 0) {
      if (CaregiverType == 1) data.Line(QStringLiteral(" Primary Caregiver: Claimant"));
      else if (CaregiverType == 2) data.Line(QStringLiteral(" Caregiving: Shared Equally"));
      else if (CaregiverType == 3) data.Line(QStringLiteral(" Primary Caregiver: Other"));
    }
  }

  static const std::pair<const char*, std::pair<const char*, const char*>> kCaptions[] = {
      {"NoMinors", {"Claimant (no minors)", "Other (no minors)"}},
      {"Cust", {"Claimant (custodial)", "Other (noncustodial)"}},
      {"NonCust", {"Claimant (noncustodial)", "Other (custodial)"}},
      {"Shared", {"Claimant (shared cust.)", "Other (shared custody)"}},
      {"Split", {"Claimant (split custody)", "Other (split custody)"}},
  };
  for (const auto& [custody, captions] : kCaptions) {
    if (CustodyType != custody) continue;
    f.C(QStringLiteral("Frame1")).SetCaption(QLatin1String(captions.first));
    f.C(QStringLiteral("Frame2")).SetCaption(QLatin1String(captions.second));
  }

  if (m.AwardAboveNet) {
    // No taxes or nets were figured with an award the payer cannot carry.
    for (const char* table : {"Picture5", "Picture6"}) {
      Area a(f.C(QLatin1String(table)));
      a.Line(QStringLiteral(" Not Figured: The Award Is"));
      a.Line(QStringLiteral(" Larger Than The Other"));
      a.Line(QStringLiteral(" Party's Net Income."));
    }
  } else {
    DrawIncomeTable(f.C(QStringLiteral("Picture5")), true);
    DrawIncomeTable(f.C(QStringLiteral("Picture6")), false);
  }

  Control& p10 = f.C(QStringLiteral("Picture10"));
  p10.canvas()->Cls();
  p10.widget()->update();
}
