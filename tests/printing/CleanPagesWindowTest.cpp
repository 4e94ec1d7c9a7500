// Every printed document of the program, filled with long texts in every
// text box and the largest amount the program takes (9,999,999, some
// negative) in every amount box, keeps each text inside its own cell and on
// the paper: no text over another, no rule through a text, nothing outside
// the printable area or the form's frame.
#include <functional>

#include "../worksheet/WorksheetFixture.h"
#include "CaseEntry.h"
#include "PageCheck.h"
#include "calculators/Form16.h"
#include "calculators/FormBonusCS.h"
#include "calculators/FormBonusVez.h"
#include "calculators/BonusShared.h"
#include "courtforms/FinDecForm.h"
#include "courtforms/RSAttachment.h"
#include "courtforms/WSPrint.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "income/PartyIncomeBlock.h"
#include "maintenance/Maintenance.h"
#include "printing/DirectPrinter.h"
#include "printing/IncomePopups.h"
#include "platform/Settings.h"
#include "printing/Preview.h"
#include "reports/CSReport.h"
#include "reports/Form15.h"
#include "reports/SummaryReport.h"
#include "reports/Synopsis.h"
#include "tax/Form10.h"
#include "shell/SettingNames.h"
#include "worksheet/Form5.h"

namespace {

// What a case file may hold in a description: far more than its cell shows.
const QString kLong = QStringLiteral("Wide Words Written Whole Into A Box From An Opened Case File, Well Past Its Cell");
// The largest amount an entry, a case file or a declaration file can hold.
const QString kLargest = QStringLiteral("$ 9,999,999");
const QString kLargestNegative = QStringLiteral("-$ 9,999,999");

class CleanPages : public WorksheetFixture, protected CaseEntry {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    OpenCaseWindows();
    TwoChildrenInCustody("FParentOption");
    NoChildExpenses();
    X("ClaimHeadHouse").SetValue(1);
    X("PayerSingle").SetValue(1);
    X("ClaimantName").SetText(kLong);
    // The preparer's name and office as long as the preparer dialog takes
    // them: every header prints them.
    SaveSetting(kWaApp, kPrefs, QStringLiteral("PreparerName"), kLong);
    SaveSetting(kWaApp, kPrefs, QStringLiteral("PreparerOffice"), kLong + QLatin1Char(' ') + kLong);
    Children({{"Annabelle Christina Worthington", "9"}, {"Bartholomew Maximilian Quill", "4"}});
    Nets("$ 960,000.00", "$ 930,000.00");
    main->AssignWSVars();
    main->CalculateWS();
    messages.clear();
    SetDirectPrintSink([this](const print::Document& d, QString*) {
      printed = d;
      return true;
    });
  }
  void TearDown() override {
    SetDirectPrintSink(nullptr);
    WorksheetFixture::TearDown();
  }

  // Every text box of the worksheet window as a case file could leave it: a
  // long description, a large amount (some negative) in an amount box, a
  // child's age in an age box, and a line 26 text of several pages.
  void FillWorksheet() {
    Form::HandlerSuspension hold(*ws);
    int n = 0;
    for (const auto& cp : ws->Controls()) {
      Control& c = *cp;
      if (c.kind() != CtlKind::TextBox) continue;
      const QString name = c.Name();
      if (name == QLatin1String("OFText") || name == QLatin1String("NeedLimit")) continue;
      if (name == QLatin1String("Age")) {
        c.SetText(c.Index() < 2 ? QStringLiteral("17") : QString());
      } else if (WSVars.Field(name, c.Index())) {
        c.SetText(++n % 3 == 0 ? kLargestNegative : kLargest);
      } else {
        c.SetText(kLong);
      }
    }
    QStringList lines;
    for (int k = 0; k < 120; ++k) lines << kLong;
    W("OFText").SetText(lines.join(QLatin1Char('\n')));
    for (int k = 0; k < 5; ++k) W("ChildText", k).SetText(kLong);
  }

  // The worksheet's first `n` children with long names.
  void FillChildren(int n) {
    for (int k = 0; k < n; ++k) {
      W("ChildText", k).SetText(kLong);
      W("Age", k).SetText(QStringLiteral("17"));
    }
  }

  // Every text box of a window: the largest amounts (every third one
  // negative) where `amount` says so, long texts elsewhere.
  static void FillBoxes(Form& f, const std::function<bool(const Control&)>& amount) {
    int n = 0;
    for (const auto& cp : f.Controls()) {
      Control& c = *cp;
      if (c.kind() != CtlKind::TextBox) continue;
      if (amount(c)) c.SetText(++n % 3 == 0 ? kLargestNegative : kLargest);
      else c.SetText(kLong);
    }
  }

  // A drawing on the preview's control between its start and end.
  static const print::Document& OnControl(const std::function<void(VSPrinter&)>& draw,
                                          PreviewMargins m = {1440, 1440, 1440, 1440}) {
    VSPrinter& vs = VS();
    vs.StartDoc();
    vs.MarginLeft = m.left;
    vs.MarginTop = m.top;
    vs.MarginRight = m.right;
    vs.MarginBottom = m.bottom;
    draw(vs);
    vs.EndDoc();
    return vs.Doc();
  }

  print::Document printed;
};

TEST_F(CleanPages, EveryDocumentKeepsItsTextsInTheirCellsAndOnThePaper) {
  struct Case {
    const char* name;
    std::function<print::Document()> draw;
    // A filed form or a report on typed texts: no text of it is cut without
    // pointing to its attachment (Kept), and the long text of its boxes is
    // there whole (KeptWhole).
    enum { Cut, Kept, KeptWhole } texts = Cut;
  };
  const std::vector<Case> cases = {
      {"worksheet court form with its continuation pages",
       [&] {
         FillWorksheet();
         main->AssignWSVars();
         return OnControl([](VSPrinter&) { PrintWSCSSWorksheets(1, 6); });
       },
       Case::KeptWhole},
      {"residential split attachment",
       [&] {
         RSAttachmentInputs in;
         in.numChildren = 5;
         for (int k = 0; k < 5; ++k) {
           in.names[k] = kLong;
           in.ages[k] = QStringLiteral("17");
           in.perChild(k + 1) = 99999;
           in.claimChild[k] = k % 2 == 0;
           in.otherChild[k] = k % 2 == 1;
         }
         in.vars.a9NEWf = in.vars.a9NEWm = 9999999;
         in.vars.a12f = in.vars.a12m = 9999999;
         in.vars.d14f = in.vars.d14m = 9999999;
         const RSAttachment att = ComputeRSAttachment(in);
         return OnControl([&](VSPrinter& vs) { DrawRSAttachment(vs, att); });
       },
       Case::KeptWhole},
      {"financial declaration",
       [&] {
         FDPrintFont.name = QStringLiteral("Tahoma");
         FDPrintFontSize = 10;
         Form12& fd = Forms::Get<Form12>();
         FillBoxes(fd, [](const Control& c) { return FinDecVars.Find(c.Name().toLatin1().constData()) != nullptr; });
         fd.C(QStringLiteral("x53")).SetText(QStringLiteral("12"));
         Forms::Get<MDIForm1>().AssignFDVars();
         Forms::Get<MDIForm1>().CalculateFinDec();
         return OnControl([](VSPrinter& vs) {
           int from = 1, to = 6;
           courtforms::PrintFinDec(vs, from, to);
         });
       },
       Case::KeptWhole},
      {"child support report",
       [&] {
         Forms::Get<Form5>().C(QStringLiteral("ClaimantName")).SetText(kLong);
         PartyIncome.ClaimGrossIncome = PartyIncome.OtherGrossIncome = 99999999;
         TaxResults.ClaimFICA = TaxResults.OtherFICA = TaxResults.ClaimFederalTax = TaxResults.OtherFederalTax =
             9999999;
         ChildSupportResults& r = CSResults;
         r.ClaimPreAdjNet = r.ClaimNetMonthly = r.OtherPreAdjNet = r.OtherNetMonthly = 8888888;
         r.CombinedNetIncome = 17777776;
         r.ClaimIncomeShare = r.OtherIncomeShare = 0.5f;
         r.BasicSupportTotal = r.ClaimBasicObligation = r.OtherBasicObligation = 999999;
         r.ClaimLimitedObligation = r.OtherLimitedObligation = r.ClaimNetObligation = r.OtherNetObligation = 999999;
         r.ClaimExpenseObligation = r.OtherExpenseObligation = r.ClaimExpenseCredit = r.OtherExpenseCredit = 999999;
         r.ChildSupportAmount = -999999;
         return OnControl([](VSPrinter& vs) { PrintCSReport(vs); }, {700, 360, 720, 720});
       }},
      {"maintenance report",
       [&] { return OnControl([](VSPrinter& vs) { PrintMaintReport(vs); }, {700, 720, 360, 720}); }},
      {"custodial synopsis",
       [&] {
         ws->PreviewCustodial_Click();
         return VS().Doc();
       },
       Case::KeptWhole},
      {"split synopsis",
       [&] {
         X("SplitOption").SetValue(1);
         FillChildren(2);
         X("ClaimChild", 0).SetValue(1);
         X("OtherChild", 1).SetValue(1);
         ws->PreviewSplit_Click();
         return VS().Doc();
       }},
      {"order summary",
       [&] {
         Form15& s = Forms::Get<Form15>();
         FillBoxes(s, [](const Control& c) {
           const QString n = c.Name();
           return n.startsWith(QLatin1String("sum")) || n.startsWith(QLatin1String("ob"));
         });
         for (const char* age : {"Age1", "Age2", "Age3", "Age4", "Age5"}) s.C(QLatin1String(age)).SetText("17");
         return OnControl([](VSPrinter& vs) { PrintSummaryReport(vs); });
       },
       Case::KeptWhole},
      {"tax credits",
       [&] {
         printed = {};
         EXPECT_TRUE(PrintTaxCredits(CurrentTaxCreditsRun()));
         return printed;
       }},
      {"income details",
       [&] {
         printed = {};
         PartyIncome.ClaimEarnedIncome = PartyIncome.OtherEarnedIncome = 99999999;
         PrintIncomePopups();
         return printed;
       }},
      {"parenting time",
       [&] {
         printed = {};
         Forms::Get<Form16>().PrintTime();
         return printed;
       }},
      {"child support bonus report",
       [&] {
         printed = {};
         dialogAnswer = QStringLiteral("printer");
         PrintBonusReport(nullptr, QStringLiteral("CHILD SUPPORT BONUS CALCULATOR"),
                          Forms::Get<FormBonusCS>().ReportBody());
         return printed;
       }},
      {"maintenance bonus report",
       [&] {
         printed = {};
         dialogAnswer = QStringLiteral("printer");
         PrintBonusReport(nullptr, QStringLiteral("ALIMONY BONUS CALCULATOR"),
                          Forms::Get<FormBonusVez>().ReportBody());
         return printed;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const print::Document doc = c.draw();
    EXPECT_GT(doc.PageCount(), 0);
    if (qEnvironmentVariableIsSet("PAX_KEEP_PDF"))
      print::WritePdf(doc, qEnvironmentVariable("PAX_KEEP_PDF") + QLatin1Char('/') + QString::fromLatin1(c.name) +
                               QStringLiteral(".pdf"));
    QStringList faults = pagecheck::Faults(doc);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    if (c.texts == Case::Cut) continue;
    QString all;
    for (int p = 1; p <= doc.PageCount(); ++p) {
      for (const print::TextRun* r : doc.Texts(p)) {
        const int cut = r->text.indexOf(QChar(0x2026));
        EXPECT_TRUE(cut < 0 || r->text.mid(cut).contains(QStringLiteral("see attachment"))) << r->text.toStdString();
      }
      all += doc.PageText(p) + QLatin1Char('\n');
    }
    if (c.texts == Case::KeptWhole) {
      EXPECT_TRUE(all.simplified().contains(kLong)) << "the long text is printed nowhere whole";
    }
  }
}

}  // namespace
