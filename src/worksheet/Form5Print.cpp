// The results window's print commands: the child support report's preview
// and the window's screen image.
#include "printing/Preview.h"
#include "printing/ScreenImage.h"
#include "worksheet/Form5.h"
#include "reports/CSReport.h"

namespace {
const char* const kSwitchButtons[] = {"ChangeClaimant", "ChangeOther", "ResetOther", "ResetClaimant",
                                      "ReturnToDataCommand", "ApplyDev", "ApplyLimits"};

void registerImageRow() {
  RegisterImageCaller(5, ImageCallerRestore{[] {
                                              Form5& f = Forms::Get<Form5>();
                                              for (const char* b : kSwitchButtons) f.C(QLatin1String(b)).SetVisible(true);
                                              f.C(QStringLiteral("TradeMark")).SetVisible(false);
                                            },
                                            [] { Forms::Get<Form5>().MakeForm5Grey(); },
                                            [] { Forms::Get<Form5>().Show(); }});
}
}  // namespace

void Form5::PreviewCS_Click() {
  // The results window stays shown behind the preview. The report's own
  // margins: left 700, top 360, right 720, bottom 720.
  PreviewDocument(
      QStringLiteral("Form5"),
      // The run this window showed, not whatever computed last.
      [run = shownRun_](VSPrinter& vs) { PrintCSReport(vs, run); },
      PreviewMargins{700, 360, 720, 720});
}

void Form5::PrintScreenImage_Click() {
  registerImageRow();
  SetWindowState(2);
  // The switch buttons give way to the trademark, which lies where the
  // return button was.
  for (const char* b : {"ChangeClaimant", "ChangeOther", "ResetOther", "ResetClaimant", "ReturnToDataCommand"})
    C(QLatin1String(b)).SetVisible(false);
  C(QStringLiteral("TradeMark")).SetVisible(true);
  C(QStringLiteral("ApplyDev")).SetVisible(false);
  C(QStringLiteral("ApplyLimits")).SetVisible(false);
  MakeForm5White();
  ShowScreenImage(*this, 5, true);
}
