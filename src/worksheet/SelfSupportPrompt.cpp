#include "worksheet/SelfSupportPrompt.h"

#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "shell/SettingNames.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

bool PromptSelfSupportReserve() {
  SelfSupportReserve = NumberSetting(kDataApp, QStringLiteral("SelfSupport"));
  const QString prompt =
      QStringLiteral("Please Enter the Self-Support Reserve (125% of the Federal Poverty Guidline for One Person). "
                     "The initial default (as of 1/17/2020) was $1,329. The Current Value In Use Is ") +
      Format(SelfSupportReserve, QStringLiteral("$###,###")) +
      QStringLiteral(". Your Entry Will Remain the Default Until Changed. You Can Find the Fed Poverty Guideline "
                     "at: https://aspe.hhs.gov/topics/poverty-economic-mobility/poverty-guidelines ");
  QString answer = InputBox(prompt, QStringLiteral("Data Entry"), SelfSupportReserve);
  // A reserve is an amount: one beyond the largest is refused as every
  // amount entry refuses it, and the reserve in use stays.
  if (AmountOutOfRange(answer)) {
    TellAmountOutOfRange();
    return false;
  }
  RemoveCurrencyChars(answer);
  if (IsNumeric(answer) && Val(answer) >= 0) {
    const double reserve = Val(answer);
    SelfSupportReserve = CStr(reserve);
    SaveSetting(kDataApp, kPrefs, QStringLiteral("SelfSupport"), SelfSupportReserve);
    Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).SetText(Format(reserve, QStringLiteral("$ ###,##0")));
    return true;
  }
  ShowMsgBox(QStringLiteral(" Your Entry Was Not Numeric. The Current Program Value of ") +
                 Format(SelfSupportReserve, QStringLiteral("$###,###")) + QStringLiteral(" Has Not Been Changed. "),
             0, QStringLiteral("Entry Error"));
  return false;
}
