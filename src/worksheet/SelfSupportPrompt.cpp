#include "worksheet/SelfSupportPrompt.h"

#include "platform/Convert.h"
#include "platform/Settings.h"
#include "shell/Helpers.h"
#include "shell/NumberPrompt.h"
#include "shell/SettingNames.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

bool PromptSelfSupportReserve(const Form& asking, const char* command) {
  SelfSupportReserve = NumberSetting(kDataApp, QStringLiteral("SelfSupport"));
  const QString prompt =
      QStringLiteral("Please Enter the Self-Support Reserve (125% of the Federal Poverty Guidline for One Person). "
                     "The initial default (as of 1/17/2020) was $1,329. The Current Value In Use Is ") +
      Format(SelfSupportReserve, QStringLiteral("$###,###")) +
      QStringLiteral(". Your Entry Will Remain the Default Until Changed. You Can Find the Fed Poverty Guideline "
                     "at: https://aspe.hhs.gov/topics/poverty-economic-mobility/poverty-guidelines ");
  // The answer is read by the one reader: a slip ("1,3290", "1e3") is named
  // and asked again, and the setting, which every later case carries, is
  // saved only from an answer read. Cancel (or no answer) leaves the reserve
  // as it is and says nothing: the slip named before it was its one message.
  const std::optional<double> reserve =
      AskTypedNumber(asking, command, prompt, QStringLiteral("Data Entry"), SelfSupportReserve);
  if (!reserve) return false;
  SelfSupportReserve = CStr(*reserve);
  SaveSetting(kDataApp, kPrefs, QStringLiteral("SelfSupport"), SelfSupportReserve);
  Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).SetText(Format(*reserve, QStringLiteral("$ ###,##0")));
  return true;
}

void TakeSettingsReserve() {
  SelfSupportReserve = NumberSetting(kDataApp, QStringLiteral("SelfSupport"));
  Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).SetText(Format(SelfSupportReserve, QStringLiteral("$ ###,##0")));
}
