// A printed report prints the results of the computation it belongs to: the
// child support report the results window's run, the maintenance report the
// maintenance run. Printed again after every other command that computes
// over the shared results, each reads word for word as before.
#include <functional>

#include "CalculatorFixture.h"
#include "calculators/FormBonusCS.h"
#include "calculators/FormBonusVez.h"
#include "calculators/FormDepends.h"
#include "maintenance/Form3.h"
#include "maintenance/Maintenance.h"
#include "maintenance/MaintenanceGlobals.h"
#include "mainwindow/MDIForm1.h"
#include "printing/Preview.h"
#include "reports/CSReport.h"
#include "worksheet/Form9.h"

namespace {

class PrintedRunTest : public CalculatorFixture {
 protected:
  void TearDown() override {
    MaintResults = MaintenanceResults{};
    UseNewAwardFlag = "N";
    CalculatorFixture::TearDown();
  }
  // Every page's text of a document drawn on the printing control.
  static QString Printed(const std::function<void(VSPrinter&)>& draw) {
    VSPrinter& vs = VS();
    vs.StartDoc();
    // The reports' own margins (other previews leave theirs on the control).
    vs.MarginLeft = 700;
    vs.MarginRight = 720;
    vs.MarginTop = 360;
    vs.MarginBottom = 720;
    draw(vs);
    vs.EndDoc();
    QString text;
    for (int p = 1; p <= vs.Doc().PageCount(); ++p) text += vs.Doc().PageText(p) + QLatin1Char('\f');
    return text;
  }
  static QString CSReportText() {
    return Printed([](VSPrinter& vs) { PrintCSReport(vs, Results().ShownRun()); });
  }
  static QString MaintReportText() { return Printed([](VSPrinter& vs) { PrintMaintReport(vs); }); }
  // The custodial synopsis as its preview command prints it: worked from the
  // worksheet at the time, and from nothing else.
  static QString SynopsisText() {
    Forms::Get<Form9>().PreviewCustodial_Click();
    const print::Document& doc = VS().Doc();
    QString text;
    for (int p = 1; p <= doc.PageCount(); ++p) text += doc.PageText(p) + QLatin1Char('\f');
    VS().KillDoc();
    return text;
  }
  // The lines of `now` that differ from `then`, each as "then -> now".
  static QStringList Changed(const QString& then, const QString& now) {
    const QStringList a = then.split(QLatin1Char('\n')), b = now.split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
      const QString x = i < a.size() ? a[i] : QString(), y = i < b.size() ? b[i] : QString();
      if (x != y) out << x + QStringLiteral(" -> ") + y;
    }
    return out;
  }

  void Calculate(Form& f, const char* bonus) {
    f.C(QStringLiteral("Text2")).SetText(QString::fromLatin1(bonus));
    f.C(QStringLiteral("ButtonPlus1")).RunClick();
  }

  struct Command {
    const char* name;
    // Runs the command as the user gives it and tells whether its own work
    // is seen (its result is there, its window shows): a command refused or
    // stopped early would leave every report as it was without computing.
    std::function<bool()> run;
    // The questions it asks on its way (answered Yes); nothing else may show.
    QStringList questions;
  };
  // The worksheet's transfer asks first whether to clear the sheet.
  static QString TransferQuestion() {
    return QStringLiteral("Do You Want To Clear All Previous Entries In This Worksheet Before Transfering New "
                          "Data From The Express Screen? Click YES To Clear Your Worksheet Before Transfering "
                          "New Data. Click NO To Transfer New Data Without Clearing Any Other Existing "
                          "Worksheet Entries.");
  }
  // The commands that compute, each as the user gives it.
  std::vector<Command> Commands() {
    return {
        {"worksheet Get Data, a changed worksheet and its preview",
         [this] {
           MDIForm1& main = Forms::Get<MDIForm1>();
           Form9& ws = Forms::Get<Form9>();
           answerYes = true;
           main.GetDataFromCommand_Click();
           // Another gross income on the worksheet: a new basic support.
           ws.C(QStringLiteral("a1f"), 0).SetText(QStringLiteral("9000"));
           ws.PreviewPrintWS_Click();
           // The preview drew the worksheet as recalculated with that income.
           const bool drawn = VS().Doc().PageCount() > 0 && ws.IsCalculated() &&
                              VS().Doc().PageText(1).contains(QStringLiteral("9,000"));
           VS().KillDoc();
           return drawn;
         },
         {TransferQuestion()}},
        {"Get Data",
         [] {
           Forms::Get<MDIForm1>().GetDataFromCommand_Click();
           // The express window's 3000 a month is back on the worksheet.
           return !Forms::Get<Form9>().C(QStringLiteral("a1f"), 0).Text().contains(QStringLiteral("9"));
         },
         {TransferQuestion()}},
        {"child support bonus calculator",
         [this] {
           Results().RunCSBonus_Click();
           FormBonusCS& bonus = Forms::Get<FormBonusCS>();
           Calculate(bonus, "24000");
           return bonus.isVisible() && bonus.AverageBonus == 24000 && bonus.CSWithBonus != bonus.CSWithoutBonus;
         },
         {}},
        {"change in dependency",
         [] {
           Results().RunFlip_Click();
           FormDepends& d = Forms::Get<FormDepends>();
           d.C(QStringLiteral("ClaimDepend17")).SetText(QStringLiteral("0"));
           d.C(QStringLiteral("PayerDepend17")).SetText(QStringLiteral("2"));
           d.C(QStringLiteral("Calculate")).RunClick();
           return d.isVisible() && d.RevisedClaimUnder17 == 0 && d.RevisedOtherUnder17 == 2 &&
                  !PicLines(d.C(QStringLiteral("Picture4"))).empty();
         },
         {}},
        {"maintenance request",
         [this] {
           express->Show();
           MaintResults.MaintAward = -1;
           C("AlimonyButton").RunClick();
           return Forms::Get<Form3>().isVisible() && MaintResults.MaintAward > 0;
         },
         {}},
        {"alimony bonus calculator",
         [this] {
           FormBonusVez& bonus = Forms::Get<FormBonusVez>();
           Calculate(bonus, "24000");
           // The award with the bonus is worked out next to the one without.
           return bonus.AverageBonus == 24000 && bonus.MaintWithoutBonus > 0 &&
                  bonus.MaintWithBonus > bonus.MaintWithoutBonus;
         },
         {}},
        {"results window's Show/Hide Limits",
         [] {
           // The switch offers what the shown figures lack: after the
           // maintenance request's rerun (limits applied) it hides them.
           Control& limits = Results().C(QStringLiteral("ApplyLimits"));
           const QString offered = limits.Caption();
           const bool show = offered == QLatin1String("Show Limits");
           if (!show && offered != QLatin1String("Hide Limits")) return false;
           Results().ApplyLimits_Click();
           return ApplyLimitsFlag == (show ? 1 : 0) &&
                  limits.Caption() == QLatin1String(show ? "Hide Limits" : "Show Limits");
         },
         {}},
        {"child support request",
         [this] {
           express->Show();
           CSResults.ChildSupportAmount = -1;
           Request();
           return Results().isVisible() && CSResults.ChildSupportAmount == 1409.0f;
         },
         {}},
    };
  }
};

// The case of the alimony bonus calculator's hand-worked test: the claimant
// (head of household, 3000 a month, two children, custodial) against the
// other party (single, 8000). The child support request gives 1409 a month
// without limitations; the maintenance request's rerun with the award of
// 5415.12 a year (451 a month) gives 2080 x (6206 - 451) / 9159 -> 1307.
TEST_F(PrintedRunTest, EachReportReadsTheSameAfterEveryOtherCommandThatComputes) {
  EnterCase("3000", "8000");
  Request();
  ASSERT_TRUE(messages.empty());
  const QString csReport = CSReportText();
  ASSERT_TRUE(csReport.contains(QStringLiteral("Child Support Is $1,409 Per Month.")));
  ASSERT_TRUE(csReport.contains(QStringLiteral("$1,040 /Month")));
  express->Show();
  C("AlimonyButton").RunClick();
  ASSERT_TRUE(messages.empty());
  const QString maintReport = MaintReportText();
  ASSERT_TRUE(maintReport.contains(QStringLiteral("$15,684"))) << maintReport.toStdString();  // 12 x 1307
  answerYes = true;
  Forms::Get<MDIForm1>().GetDataFromCommand_Click();
  QString synopsis = SynopsisText();
  ASSERT_TRUE(synopsis.contains(QStringLiteral("WorkSheet Synopsis"))) << synopsis.toStdString();

  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    messages.clear();
    EXPECT_TRUE(command.run()) << "the command did not do its work";
    QStringList shown;
    for (const ShownMessage& m : messages) shown << m.text;
    EXPECT_EQ(shown, command.questions);
    messages.clear();
    const bool ownRun = QLatin1String(command.name) == QLatin1String("results window's Show/Hide Limits") ||
                        QLatin1String(command.name) == QLatin1String("child support request");
    // The results window's own commands compute its report anew.
    if (!ownRun) {
      EXPECT_EQ(Changed(csReport, CSReportText()), QStringList{});
    }
    if (QLatin1String(command.name) != QLatin1String("maintenance request")) {
      EXPECT_EQ(Changed(maintReport, MaintReportText()), QStringList{});
    }
    // The synopsis belongs to the worksheet: only a command that changes the
    // worksheet changes it.
    const bool worksheetChanged = QLatin1String(command.name).contains(QLatin1String("Get Data"));
    if (worksheetChanged) {
      synopsis = SynopsisText();
    } else {
      EXPECT_EQ(Changed(synopsis, SynopsisText()), QStringList{});
    }
    if (Forms::Loaded<FormBonusCS>()) Forms::Unload<FormBonusCS>();
    if (Forms::Loaded<FormDepends>()) Forms::Unload<FormDepends>();
  }
}

// Maintenance taxed to the payee: the maintenance run's taxes count the
// award, which the child support request's taxes afterwards do not. The
// report keeps its run's taxes.
TEST_F(PrintedRunTest, TheMaintenanceReportKeepsTheTaxesOfItsRun) {
  EnterCase("3000", "8000");
  C("OptionTaxedToPayee").SetValue(1);
  messages.clear();  // the note on the prior tax law
  express->Show();
  C("AlimonyButton").RunClick();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  const PartyTaxResults maintenanceTaxes = TaxResults;
  const QString maintReport = MaintReportText();
  express->Show();
  Request();
  ASSERT_TRUE(messages.empty());
  ASSERT_NE(TaxResults.OtherFederalTax, maintenanceTaxes.OtherFederalTax);
  EXPECT_EQ(Changed(maintReport, MaintReportText()), QStringList{});
}

}  // namespace
