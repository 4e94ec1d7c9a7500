#include "support/ChildSupport.h"

#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "platform/Convert.h"
#include "shell/MsgBox.h"

namespace {
ChildSupportRefusal RunOn(const ChildSupportInputs& inputs) {
  const ChildSupportWindowUpdates updates = ComputeChildSupport(inputs);
  if (updates.refusal != ChildSupportRefusal::None) return updates.refusal;
  ApplyChildSupportWindowUpdates(updates);
  ShowCSResults();
  Forms::Get<Form1>().C(QStringLiteral("ChildSupport")).SetText(Format(CSResults.ChildSupportAmount, QStringLiteral("$###,##0")));
  FinishChildSupport();
  return ChildSupportRefusal::None;
}
}  // namespace

ChildSupportRefusal RunChildSupport() { return RunOn(GatherChildSupportInputs()); }

bool CalculateCS() {
  const ChildSupportInputs inputs = GatherChildSupportInputs();
  const ChildSupportRefusal refusal = RunOn(inputs);
  if (refusal == ChildSupportRefusal::None) return true;
  // The refused run put back every shared value, the maintenance it ran
  // with among them: the message is the same as every other road's.
  ShowMsgBox(ChildSupportRefusalMessage(refusal, inputs, MaintenanceMonthly), 0, QStringLiteral("Entry Error"));
  return false;
}

bool RefuseChildSupportCase(double maintenanceMonthly) {
  const ChildSupportInputs inputs = GatherChildSupportInputs();
  const ChildSupportRefusal refusal = CheckChildSupportRun(inputs, maintenanceMonthly);
  if (refusal == ChildSupportRefusal::None) return false;
  ShowMsgBox(ChildSupportRefusalMessage(refusal, inputs, maintenanceMonthly), 0, QStringLiteral("Entry Error"));
  return true;
}
