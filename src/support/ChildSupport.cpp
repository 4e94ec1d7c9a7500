#include "support/ChildSupport.h"

#include "case/Form1.h"
#include "platform/Convert.h"
#include "shell/MsgBox.h"

namespace {
void TellRefusal(ChildSupportRefusal refusal) {
  ShowMsgBox(ChildSupportRefusalMessage(refusal), 0, QStringLiteral("Entry Error"));
}
}  // namespace

ChildSupportRefusal RunChildSupport() {
  const ChildSupportWindowUpdates updates = ComputeChildSupport(GatherChildSupportInputs());
  if (updates.refusal != ChildSupportRefusal::None) return updates.refusal;
  ApplyChildSupportWindowUpdates(updates);
  ShowCSResults();
  Forms::Get<Form1>().C(QStringLiteral("ChildSupport")).SetText(Format(CSResults.ChildSupportAmount, QStringLiteral("$###,##0")));
  FinishChildSupport();
  return ChildSupportRefusal::None;
}

bool CalculateCS() {
  const ChildSupportRefusal refusal = RunChildSupport();
  if (refusal == ChildSupportRefusal::None) return true;
  TellRefusal(refusal);
  return false;
}

bool RefuseChildSupportCase(float maintenanceMonthly) {
  const ChildSupportInputs inputs = GatherChildSupportInputs();
  const ChildSupportRefusal refusal = CheckChildSupportRun(inputs, maintenanceMonthly);
  if (refusal == ChildSupportRefusal::None) return false;
  ShowMsgBox(ChildSupportRefusalMessage(refusal, inputs, maintenanceMonthly), 0, QStringLiteral("Entry Error"));
  return true;
}
