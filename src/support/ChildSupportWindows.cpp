// What a child support run reads from the windows and shows back on them.
#include "case/Form1.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "support/ChildSupport.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

// A menu item or box that a window does not have counts as unchecked / empty.
bool MenuChecked(Form& f, const char* name) {
  const Control* c = f.Find(QLatin1String(name));
  return c && c->Checked();
}

int16_t ValueOf(Control& c) { return static_cast<int16_t>(c.Value()); }

QString TextOf(Form& f, const char* name) {
  const Control* c = f.Find(QLatin1String(name));
  return c ? c->Text() : QString();
}

// The results window's switch: offered (enabled, bold, "Show ...") or not
// (disabled, regular, "No ...").
void SetSwitch(Control& button, bool offered, const char* showCaption, const char* noneCaption) {
  button.SetEnabled(offered);
  button.SetFontBold(offered);
  button.SetCaption(QLatin1String(offered ? showCaption : noneCaption));
}

}  // namespace

CalculationMenus ReadCalculationMenus() {
  Form1& express = Forms::Get<Form1>();
  CalculationMenus m;
  m.dont = MenuChecked(express, "Dont");
  m.curve = MenuChecked(express, "Curve");
  m.linear = MenuChecked(express, "Linear");
  m.oldTable = MenuChecked(express, "OldTable");
  m.arvey = MenuChecked(express, "Arvey");
  m.dualWS = MenuChecked(express, "DualWS");
  m.sumDays = MenuChecked(express, "SumDays");
  m.squaredDays = MenuChecked(express, "SquaredDays");
  m.sumDaysColorado = MenuChecked(express, "SumDaysColorado");
  m.wholeMethod = MenuChecked(express, "WholeMethod");
  m.incomeMethod = MenuChecked(express, "IncomeMethod");
  return m;
}

ChildSupportInputs GatherChildSupportInputs() {
  ChildSupportInputs in;
  Form1& express = Forms::Get<Form1>();
  Form9& worksheet = Forms::Get<Form9>();
  Form13& claimIncome = Forms::Get<Form13>();
  Form14& otherIncome = Forms::Get<Form14>();

  static_cast<CalculationMenus&>(in) = ReadCalculationMenus();
  // The extrapolation rule counts as chosen when it is checked on the express
  // or the worksheet window (the three windows keep the same check marks).
  const bool curve = in.curve || MenuChecked(worksheet, "Curve");
  const bool linear = in.linear || MenuChecked(worksheet, "Linear");
  in.rule = linear ? ExtrapolationRule::Linear : curve ? ExtrapolationRule::Curve : ExtrapolationRule::Dont;
  in.mParentOption = express.C(QStringLiteral("MParentOption")).Value() != 0;

  in.claimSecFamCheck = ValueOf(claimIncome.Box("SecFamCheck"));
  in.payerSecFamCheck = ValueOf(otherIncome.Box("SecFamCheck"));

  // The what-if nets as the results window accepted them; a results window
  // not loaded holds none (it is not loaded to be asked).
  if (Forms::Loaded<Form5>()) {
    const Form5& results = Forms::Get<Form5>();
    in.newClaimNet = results.NetInForce(true);
    in.newOtherNet = results.NetInForce(false);
  }
  in.needLimit = TextOf(worksheet, "NeedLimit");

  // Worksheet lines 2a and 2b as the last worksheet reading took them, used
  // only for a recalculation on the worksheet's own taxes; an empty field
  // counts 0.
  in.a2f = WSVars.a2f.value_or(0.0);
  in.a2m = WSVars.a2m.value_or(0.0);
  in.b2f = WSVars.b2f.value_or(0.0);
  in.b2m = WSVars.b2m.value_or(0.0);

  in.taxControls = GatherTaxControls();
  return in;
}

TaxSequenceControls GatherTaxControls() {
  Form1& express = Forms::Get<Form1>();
  TaxSequenceControls t;
  t.maintTaxableToPayee = express.C(QStringLiteral("OptionTaxedToPayee")).Value() != 0;
  t.claimStateTaxCombo = express.C(QStringLiteral("ClaimStateTaxCombo")).Text().toStdString();
  t.payerStateTaxCombo = express.C(QStringLiteral("PayerStateTaxCombo")).Text().toStdString();
  t.claimEICCheck = ValueOf(Forms::Get<Form13>().Box("EICCheck"));
  t.payerEICCheck = ValueOf(Forms::Get<Form14>().Box("EICCheck"));
  t.claimBusinessDeduction = [](float agi) { Forms::Get<Form26>().GetBusinessDeduction(agi); };
  t.otherBusinessDeduction = [](float agi) { Forms::Get<Form27>().GetBusinessDeduction(agi); };
  return t;
}

void ApplyChildSupportWindowUpdates(const ChildSupportWindowUpdates& updates) {
  if (updates.resetReserveBox) Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).SetText(QStringLiteral("$ 1329"));
  if (updates.passes <= 0) return;
  Form5& results = Forms::Get<Form5>();
  SetSwitch(results.C(QStringLiteral("ApplyLimits")), CSResults.LimitationFound, "Show Limits", "No Limitations");
  SetSwitch(results.C(QStringLiteral("ApplyDev")), CSResults.DeviationFound, "Show Deviation", "No 2nd Families");
}
