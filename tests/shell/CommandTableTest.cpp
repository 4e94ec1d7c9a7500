// Every command of every window leaves the case as it found it, unless
// changing the case is what it is for. The commands are not typed here: they
// are every command button and every menu item (one without items of its
// own) that each window's own control table holds, and every other control
// whose click the window handles (options, check boxes, lists), so a command
// added later is swept by itself. The windows are those of EveryWindow and
// the ones a command brings up over them: the preview with its search and
// its notice, and the screen image window.
//
// Each window is swept in two cases: one the computations refuse (the
// claimant's union dues leave a net below zero) and one they compute (shared
// custody with each child's nights typed, the maintenance and then the child
// support requested, so that both windows are up with their runs), both
// beside a worksheet calculated on lines of its own (so its prints draw the
// form). Each runs twice: every question answered No and every printer
// dialog cancelled, then every question answered Yes and every printer
// dialog completed to a file ("print to file"), Save As PDF to a file too.
// The case state after each command must equal the state before, except for
// the pieces the table below names for the commands whose purpose is to
// change the case.
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "CaseGlobalsReset.h"
#include "EveryWindow.h"
#include "WindowTest.h"
#include "case/CaseState.h"
#include "printing/Form6.h"
#include "printing/FormVS.h"
#include "shell/NumberPrompt.h"
#include "shell/Startup.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The two cases a window is swept in.
enum class CaseKind { Refused, Computed };
// How the user answers: every question No and every printer or PDF dialog
// cancelled, or every question Yes and every printer dialog completed to a
// file (Save As PDF too). Open and save dialogs of case files are cancelled
// in both.
enum class Answers { NoAndCancel, YesAndToFile };

// What a command may change: the pieces that match one of `pieces` (in
// every answer), and further `onYes` when its question is answered Yes (what
// the Yes is for). A piece is matched by its name's beginning ("Form9."
// every piece of the worksheet window) or, with a "*", by the whole name
// ("Form13.*.Text" the text of every box of the claimant's income window).
// `ends`: the command ends the program (and must change nothing on its
// way).
struct Allowed {
  QStringList pieces;
  QStringList onYes = {};
  bool ends = false;
};

bool Matches(const QString& piece, const QString& pattern) {
  if (!pattern.contains(QLatin1Char('*'))) return piece.startsWith(pattern);
  QString re = QRegularExpression::escape(pattern);
  re.replace(QStringLiteral("\\*"), QStringLiteral(".*"));
  return QRegularExpression(QRegularExpression::anchoredPattern(re)).match(piece).hasMatch();
}

// The commands that change the case by design, by "Window.Control" (a
// command of a control array by "Window.Control(index)", a window's close
// box by "Window.(close box)"). An entry control (an option, a check box, a
// list) may always change its own value and, for an option, the other
// options of its group; what its handler changes beside is named here.
const std::map<QString, Allowed>& ChangingCommands() {
  // A calculation switch: its menu items on the windows that mirror it, and
  // the flag it sets.
  const Allowed extrapolation{{"ExtrapolateFlag", "Form1.Dont.", "Form1.Curve.", "Form1.Linear.", "Form9.Dont.",
                               "Form9.Curve.", "Form9.Linear.", "Form5.Dont.", "Form5.Curve.", "Form5.Linear."}};
  // The worksheet method also lays out the custody panel again, which asks
  // for the caregiver again (as every custody click does).
  const Allowed worksheetMethod{{"Form1.Arvey.", "Form1.DualWS.", "Form1.CharOption*.Value"}};
  const Allowed overnightsMethod{{"Form1.SumDays.", "Form1.SumDaysColorado.", "Form1.SquaredDays."}};
  const Allowed shareMethod{{"Form1.WholeMethod.", "Form1.IncomeMethod."}};
  const Allowed table{{"Form1.Current.", "Form1.OldTable."}};
  // The sequencing shows and hides the boxes of the value computed second
  // and sets the flags the requests read.
  const Allowed sequencing{{"Form1.AutoCalc.", "Form1.DontAutoCalc.", "ComputeCSFlag", "ApplyMaintToCSFlag",
                            "Form1.ApplyMaintToCS.", "Form1.CSLabel*.Visible", "Form1.ChildSupport.Visible",
                            "Form1.MaintLabel.Visible", "Form1.CurrentMaintTransfer.Visible"}};
  // A custody option lays out the custody panel and the child frames for
  // it, and asks for the caregiver again.
  const Allowed custody{{"Form1.*.Visible", "Form1.*.Enabled", "Form1.ShareSplitFrame.Caption",
                         "Form1.ChildLabel(*).Caption", "Form1.CharOption*.Value", "Form1.ClaimantPossessionSplit.Text",
                         "Form1.OtherPossessionSplit.Text"}};
  // No minor children also empties the boxes of the children's expenses
  // and the child support.
  Allowed noMinors = custody;
  noMinors.pieces << "Form1.*Care.Text" << "Form1.*NumCare.Text" << "Form1.*Special.Text"
                  << "Form1.ChildSupport.Text";
  // A child of a split family: the count in each party's possession.
  const Allowed splitChild{{"Form1.ClaimantPossessionSplit.Text", "Form1.OtherPossessionSplit.Text"}};
  // An income window as its party's entries: each amount box, the entry
  // period's items and captions, the party's income record (its period
  // factor and imputed party among them) and the monthly gross income the
  // express window shows.
  const auto income = [](const char* w, const char* gross) {
    const QString f = QLatin1String(w);
    return Allowed{{f + ".*.Text", f + ".*.Checked", f + ".TimeLabel*.Caption", "PartyIncome",
                    QStringLiteral("Form1.%1.Text").arg(QLatin1String(gross))}};
  };
  const Allowed claimIncome = income("Form13", "ClaimGrossInc");
  const Allowed otherIncome = income("Form14", "PayGrossInc");
  // Opening an income window from the express window, and leaving it: its
  // entries taken over, the second column of a joint return shown or hidden.
  Allowed claimIncomeWindow = claimIncome;
  claimIncomeWindow.pieces << "Form13.*.Visible" << "ClaimIncomeShifted";
  Allowed otherIncomeWindow = otherIncome;
  otherIncomeWindow.pieces << "Form14.*.Visible" << "OtherIncomeShifted";
  // A business window's entry period: its boxes and items, and the factor.
  const auto business = [](const char* w) {
    const QString f = QLatin1String(w);
    return Allowed{{f + ".*.Text", f + ".*.Checked", f + ".PTimeLabel.Caption", "BusinessTimeFactor"}};
  };
  // Leaving a business window takes its incomes over into the party's
  // income window; opening it from there shows its boxes.
  const auto businessWindow = [](const char* w, const char* party, const char* partyIncome) {
    Allowed a{{QLatin1String(w) + ".*.Text", QLatin1String(w) + ".*.Checked", QLatin1String(w) + ".*.Visible",
               QLatin1String(w) + ".PTimeLabel.Caption", "BusinessTimeFactor"}};
    a.pieces << QLatin1String(party) + ".*.Text" << QLatin1String(party) + ".*.Checked"
             << QLatin1String(party) + ".TimeLabel*.Caption" << "PartyIncome" << QLatin1String(partyIncome);
    return a;
  };
  // The parenting-time window's nights: each child's row, the average row,
  // the tiers and the express window's four boxes of the average, which the
  // case kept takes as the program's figures.
  const Allowed nights{{"ClaimNightsByChild", "OtherNightsByChild", "ClaimShareByChild", "OtherShareByChild",
                        "ClaimNightsByTier", "OtherNightsByTier", "NumMinors", "Form16.*.Text", "Form16.*.Caption",
                        "Form16.*.Visible", "Form1.ClaimDays.Text", "Form1.PayerDays.Text", "Form1.PayerPerCent.Text",
                        "Form1.PercentOfTimeValue.Text", "Form1.KeptCase"}};
  // The worksheet's calculation: its lines, their boxes and the calculated
  // mark, the children it counts and the child support it computes; the
  // case kept takes the lines as the program's figures.
  const Allowed worksheetCalculation{{"WSVars", "MDIForm1.CalcFlag", "Form9.", "WSNumChildren", "ChildAges",
                                      "WSKids", "CSResults", "Form1.KeptCase"}};
  Allowed worksheetExtrapolation = worksheetCalculation;
  worksheetExtrapolation.pieces << extrapolation.pieces;
  // The declaration's preview and calculation total the declaration into
  // its boxes first.
  const Allowed declarationTotals{{"FinDecVars", "Form12.*.Text"}};
  // The express window's case carried into the worksheet, its taxes and
  // child support worked out on the way; the case kept takes the lines.
  const Allowed worksheetTransfer{{"Form9.", "WSVars", "PartyIncome", "WSNumChildren", "ChildAges", "WSKids", "CSResults",
                                   "TaxResults", "NumChildren", "NumMinors", "ChildrenUnder12", "Children12Plus",
                                   "ChildAgesByTier", "TierYoungCount", "TierOldCount", "ClaimFilingStatus",
                                   "OtherFilingStatus", "ClaimUnder17Children", "OtherUnder17Children", "CustodyType",
                                   "MDIForm1.CalcFlag", "Form1.KeptCase"}};
  // The express window's case and taxes carried into the declaration.
  Allowed declarationTransfer = worksheetTransfer;
  declarationTransfer.pieces.removeAll(QStringLiteral("Form9."));
  declarationTransfer.pieces.removeAll(QStringLiteral("Form1.KeptCase"));
  declarationTransfer.pieces << "FinDecVars" << "Form12.*.Text" << "PartyIncome";
  // A what-if switch of the results window: the switch, the run it shows.
  Allowed resultsExtrapolation = extrapolation;
  resultsExtrapolation.pieces << "Form5.ShownRun" << "Form5.*.Drawing" << "Form5.*.Caption" << "CSResults";
  static const std::map<QString, Allowed> rows = {
      // The splash's Exit, and Check For Update, which opens the address
      // and ends the program.
      {"frmSplash.Command1", {{}, {}, true}},
      {"frmSplash.ChkVer", {{}, {}, true}},
      // Starting keeps the case on the screen as the one nothing is lost of.
      {"frmSplash.Command3", {{"Form1.KeptCase"}}},
      // The express window's calculation switches and sequencing.
      {"Form1.Dont", extrapolation},
      {"Form1.Curve", extrapolation},
      {"Form1.Linear", extrapolation},
      {"Form1.Arvey", worksheetMethod},
      {"Form1.DualWS", worksheetMethod},
      {"Form1.SumDays", overnightsMethod},
      {"Form1.SumDaysColorado", overnightsMethod},
      {"Form1.SquaredDays", overnightsMethod},
      {"Form1.WholeMethod", shareMethod},
      {"Form1.IncomeMethod", shareMethod},
      {"Form1.Current", table},
      {"Form1.OldTable", table},
      {"Form1.DontAutoCalc", sequencing},
      // Its entries: the custody, the children of a split family, the
      // state tax as a rate or an amount, the maintenance applied to the
      // child support.
      {"Form1.NoMinorOption", noMinors},
      {"Form1.CustodialOption", custody},
      {"Form1.NonCustodialOption", custody},
      {"Form1.SharedOption", custody},
      {"Form1.SplitOption", custody},
      {"Form1.ClaimChild(0)", splitChild}, {"Form1.ClaimChild(1)", splitChild}, {"Form1.ClaimChild(2)", splitChild},
      {"Form1.ClaimChild(3)", splitChild}, {"Form1.ClaimChild(4)", splitChild}, {"Form1.OtherChild(0)", splitChild},
      {"Form1.OtherChild(1)", splitChild}, {"Form1.OtherChild(2)", splitChild}, {"Form1.OtherChild(3)", splitChild},
      {"Form1.OtherChild(4)", splitChild},
      // A switch of the list puts the box's figure aside and shows the other.
      {"Form1.ClaimStateTaxCombo", {{"Form1.ClaimStateTax.Text", "Form1.ClaimStateTaxAside"}}},
      {"Form1.PayerStateTaxCombo", {{"Form1.PayerStateTax.Text", "Form1.PayerStateTaxAside"}}},
      {"Form1.ApplyMaintToCS", {{"ApplyMaintToCSFlag"}}},
      // The entry windows: the income windows, the parenting-time window.
      {"Form1.EnterClaimIncome", claimIncomeWindow},
      {"Form1.EnterPayerIncome", otherIncomeWindow},
      {"Form1.SharedCalc", nights},
      {"Form16.CopyTime", nights},
      {"Form16.(close box)", nights},
      // The maintenance request: the maintenance computed with its child
      // support, the maintenance window up, the case kept taking the
      // program's figures. (The child support request finds its run already
      // made in the case that computes.)
      {"Form1.AlimonyButton",
       {{"MaintResults", "CSResults", "CSForCalculator", "CaregiverType", "ClaimAgeYears", "MarriageYears",
         "ClaimEdSkill", "MaintTaxTreatment", "UseNewAwardFlag", "UseUnallocatedFlag", "UseNewUnallocatedFlag",
         "Form3", "Form5.ApplyLimits.Caption", "Form1.KeptCase"}}},
      // Clear All Data, on its Yes: the whole case back to the fresh start.
      {"Form1.Clear", {{}, {"*"}}},
      // The income windows: their entry periods, leaving them, their
      // business windows, the imputation window (the party it imputes to).
      {"Form13.Yearly", claimIncome}, {"Form13.Monthly", claimIncome}, {"Form13.SemiWeekly", claimIncome},
      {"Form13.Weekly", claimIncome}, {"Form13.Hourly", claimIncome}, {"Form13.ExitOut", claimIncome},
      {"Form13.(close box)", claimIncome}, {"Form13.Impute", {{"PartyIncome"}}},
      {"Form14.Yearly", otherIncome}, {"Form14.Monthly", otherIncome}, {"Form14.SemiWeekly", otherIncome},
      {"Form14.Weekly", otherIncome}, {"Form14.Hourly", otherIncome}, {"Form14.ExitOut", otherIncome},
      {"Form14.(close box)", otherIncome}, {"Form14.Impute", {{"PartyIncome"}}},
      {"Form13.Business", businessWindow("Form26", "Form13", "BusinessTimeFactor")},
      {"Form14.Business", businessWindow("Form27", "Form14", "BusinessTimeFactor")},
      // Their deductions and the boxes each choice shows.
      {"Form13.ClaimStandardDeduction", {{"Form13.ClaimItemized*.Text"}}},
      {"Form14.PayerStandardDeduction", {{"Form14.PayerItemized*.Text"}}},
      {"Form13.ClaimItemizedDeduction",
       {{"Form13.ClaimStandardDeduction.Value", "Form13.ClaimItemizedAmount.", "Form13.*.Visible"}}},
      {"Form14.PayerItemizedDeduction",
       {{"Form14.PayerStandardDeduction.Value", "Form14.PayerItemizedAmount.", "Form14.*.Visible"}}},
      {"Form13.ClaimEICCheck", {{"Form13.ClaimEIC*.Visible"}}},
      {"Form14.PayerEICCheck", {{"Form14.PayerEIC*.Visible"}}},
      {"Form13.ClaimSecFamCheck", {{"Form13.OtherChildPicture.Visible"}}},
      {"Form14.PayerSecFamCheck", {{"Form14.OtherChildPicture.Visible"}}},
      // The business windows: their entry periods, and leaving them.
      {"Form26.Yearly", business("Form26")}, {"Form26.Monthly", business("Form26")},
      {"Form26.SemiWeekly", business("Form26")}, {"Form26.Weekly", business("Form26")},
      {"Form27.Yearly", business("Form27")}, {"Form27.Monthly", business("Form27")},
      {"Form27.SemiWeekly", business("Form27")}, {"Form27.Weekly", business("Form27")},
      {"Form26.ExitOut", businessWindow("Form26", "Form13", "BusinessTimeFactor")},
      {"Form27.ExitOut", businessWindow("Form27", "Form14", "BusinessTimeFactor")},
      {"Form26.(close box)", businessWindow("Form26", "Form13", "BusinessTimeFactor")},
      {"Form27.(close box)", businessWindow("Form27", "Form14", "BusinessTimeFactor")},
      // The worksheet: its calculation, the switches that recalculate it.
      {"Form9.ButtonPlus1", worksheetCalculation},
      {"Form9.Dont", worksheetExtrapolation},
      {"Form9.Curve", worksheetExtrapolation},
      {"Form9.Linear", worksheetExtrapolation},
      // The declaration: its declarant, its preview and calculation total it.
      {"Form12.PreviewFinDec", declarationTotals},
      {"Form12.FDPetit", declarationTotals},
      {"Form12.FDRespond", declarationTotals},
      // The main window's toolbars: transfers, tax estimates, calculations,
      // and clearing a sheet on its Yes.
      {"MDIForm1.GetDataFromCommand", worksheetTransfer},
      {"MDIForm1.EstimateTaxes", worksheetTransfer},
      {"MDIForm1.CalculateWSCommand", worksheetCalculation},
      {"MDIForm1.Clear", {{}, {"Form9.", "WSVars", "MDIForm1.CalcFlag"}}},
      {"MDIForm1.Testing", declarationTransfer},  // "Get Data From Express Form"
      {"MDIForm1.EstimateTaxesFD", declarationTransfer},
      {"MDIForm1.CalculateFD", declarationTotals},
      {"MDIForm1.ClearFinDec", {{}, {"Form12.", "FinDecVars"}}},
      // The order summary filled from the worksheet's child support.
      {"MDIForm1.GetData", {{"Form15.*.Text", "CSResults", "WSNumChildren", "ChildAges", "WSKids"}}},
      // The results window's switches recompute the child support; Return
      // leaves the window.
      {"Form5.Curve", resultsExtrapolation},
      {"Form5.Linear", resultsExtrapolation},
      {"Form5.ReturnToDataCommand", {{"Form5 loaded", "NetOverrideState"}}},
      {"Form5.(close box)", {{"Form5 loaded", "NetOverrideState"}}},
      {"Form5.ButtonPlus1", {{"Form5.Frame5.", "Form5.Picture8."}}},  // shows or hides the tier view
      // The maintenance window: the recommendation put in force, and Return,
      // which hands the award in force to the express window.
      {"Form3.UseSuggested",
       {{"MaintResults", "CSResults", "CSForCalculator", "UseNewAwardFlag", "Form3.*.Drawing", "Form3.*.Caption",
         "Form5.ApplyLimits.Caption"}}},
      {"Form3.ReturnToDataCommand", {{"Form3 loaded", "Form1.CurrentMaintTransfer.Text", "Form1.KeptCase"}}},
      {"Form3.(close box)", {{"Form3 loaded"}}},
  };
  return rows;
}

// How a control is used: a button or menu item is clicked, an option
// selected, a check box ticked or cleared, a list given another item; and
// the window's close box.
enum class Use { Click, Select, Toggle, Choose, Close };

struct Command {
  QString name;
  int index;
  Use use;
};

QString CommandKey(const Form& f, const Control& c) {
  return c.Index() >= 0 ? QStringLiteral("%1.%2(%3)").arg(f.Name(), c.Name()).arg(c.Index())
                        : QStringLiteral("%1.%2").arg(f.Name(), c.Name());
}

// The commands of a window's own control table: each command button, each
// menu item that holds no items (a bar item without items is a command too),
// and each other control whose click the window handles.
std::vector<Command> CommandsOf(const Form& f) {
  std::vector<Command> out;
  for (const auto& cp : f.Controls()) {
    const Control& c = *cp;
    switch (c.kind()) {
      case CtlKind::Button: out.push_back({c.Name(), c.Index(), Use::Click}); break;
      case CtlKind::Menu:
        if (c.action() && !c.menu() && c.Caption() != QLatin1String("-"))
          out.push_back({c.Name(), c.Index(), Use::Click});
        break;
      case CtlKind::Option:
        if (c.Click) out.push_back({c.Name(), c.Index(), Use::Select});
        break;
      case CtlKind::Check:
        if (c.Click) out.push_back({c.Name(), c.Index(), Use::Toggle});
        break;
      case CtlKind::Combo:
      case CtlKind::List:
        if (c.Click) out.push_back({c.Name(), c.Index(), Use::Choose});
        break;
      default:
        if (c.Click) out.push_back({c.Name(), c.Index(), Use::Click});
        break;
    }
  }
  out.push_back({QString(), -1, Use::Close});
  return out;
}

// What the control itself may change when it is used: an entry control its
// own value, an option also the other options of its group.
QStringList OwnPieces(const Form& f, const Control& c, Use use) {
  if (use == Use::Click || use == Use::Close) return {};
  QStringList own{CommandKey(f, c) + QLatin1Char('.')};
  if (use == Use::Select)
    for (const auto& other : f.Controls())
      if (other->kind() == CtlKind::Option && other->widget() && c.widget() &&
          other->widget()->parentWidget() == c.widget()->parentWidget())
        own << CommandKey(f, *other) + QStringLiteral(".Value");
  return own;
}

void Operate(Control& c, Use use) {
  switch (use) {
    case Use::Click: c.RunClick(); break;
    case Use::Select:
      if (c.Value() == 0) c.SetValue(1);
      else c.RunClick();  // a click on the option selected runs its handler too
      break;
    case Use::Toggle: c.SetValue(c.Value() ? 0 : 1); break;
    case Use::Choose: {
      const int n = c.ListCount();
      if (n > 1) c.SetListIndex((c.ListIndex() + 1) % n);
      else c.RunClick();
      break;
    }
    case Use::Close: break;
  }
}

// A window of the sweep: EveryWindow's, opened once and kept, or one that a
// command brings up over another, opened anew before each of its commands
// (its commands end it) and compared with the case before it was opened.
struct SweptWindow {
  const char* name;
  std::function<Form&()> open;
  bool anewEachCommand = false;
};

const std::vector<SweptWindow>& SweptWindows() {
  static const std::vector<SweptWindow> rows = [] {
    std::vector<SweptWindow> r;
    for (const WindowRow& w : EveryWindow()) r.push_back({w.name, w.open});
    // The preview, over the worksheet's court form.
    const auto preview = []() -> FormVS& {
      Forms::Get<MDIForm1>().Show();
      Forms::Get<Form9>().PreviewPrintWS_Click();
      return Forms::Get<FormVS>();
    };
    r.push_back({"FormVS", preview, true});
    // Its search, with a word of the form to find.
    r.push_back({"FormFind",
                 [preview]() -> Form& {
                   preview();
                   FormFind& f = Forms::Get<FormFind>();
                   f.Show();
                   f.C(QStringLiteral("txtFind")).SetText(QStringLiteral("Income"));
                   return f;
                 },
                 true});
    // The notice of Save As PDF.
    r.push_back({"Form17",
                 [preview]() -> Form& {
                   preview();
                   Form17& f = Forms::Get<Form17>();
                   f.Show();
                   return f;
                 },
                 true});
    // The screen image of the express window.
    r.push_back({"Form6",
                 []() -> Form& {
                   Forms::Get<Form1>().PrintScreenImage_Click();
                   return Forms::Get<Form6>();
                 },
                 true});
    return r;
  }();
  return rows;
}

// The windows a command may open besides the swept ones: the message box.
bool KnownWindow(const QString& name) {
  if (name == QLatin1String("Box")) return true;
  for (const SweptWindow& row : SweptWindows())
    if (name == QLatin1String(row.name)) return true;
  return false;
}

using Sweep = std::tuple<size_t, CaseKind, Answers>;

class CommandTableTest : public WindowTest, public ::testing::WithParamInterface<Sweep> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ResetCaseGlobals();
    StartupPaintPauseMs = 0;
    ASSERT_TRUE(Main());
    Forms::Get<frmSplash>().Command3_Click();
    express = &Forms::Get<Form1>();
    answerYes = true;
    if (std::get<1>(GetParam()) == CaseKind::Refused) {
      EnterRefusedCase();
      CalculatedWorksheet();
    } else {
      EnterComputedCase();
      CalculatedWorksheet();
      RequestMaintenance();
      RequestChildSupport();
    }
    if (HasFatalFailure()) return;
    messages.clear();
    const bool yes = std::get<2>(GetParam()) == Answers::YesAndToFile;
    answerYes = yes;
    // The question whose Yes ends the program is answered No: the sweep
    // goes on in the program that did not end.
    SetMsgBoxAutoAnswer([this](Box& box) {
      const bool yesNo = box.C("Command2").Visible();
      const QString text = box.C("Text1").Text();
      messages.push_back({text, yesNo ? 4 : 0, box.Caption()});
      if (yesNo && (!answerYes || text.contains(QLatin1String("Do You Want To Quit Program?")))) box.Command2_Click();
      else box.Command1_Click();
    });
    ASSERT_TRUE(files.isValid());
    // Printer and PDF dialogs as the sweep answers them; the case's own
    // open and save dialogs are cancelled.
    SetDialogAnswers(DialogAnswers{[this, yes](const QString& kind, const QString& title) -> std::optional<QString> {
                                     dialogs.push_back(kind + QLatin1Char(':') + title);
                                     if (!yes) return std::nullopt;
                                     if (kind == QLatin1String("printer"))
                                       return QStringLiteral("file:") + files.filePath(QStringLiteral("printed.pdf"));
                                     if (kind == QLatin1String("save") && title == QLatin1String("Save As PDF"))
                                       return files.filePath(QStringLiteral("saved.pdf"));
                                     return std::nullopt;
                                   },
                                   [this](const QString& url) {
                                     urls.push_back(url);
                                     return browserOpens;
                                   }});
  }
  void TearDown() override {
    Forms::Reset();
    ResetCaseGlobals();
    WindowTest::TearDown();
  }

  Control& X(const char* name, int index = -1) { return express->C(QLatin1String(name), index); }
  void Enter(const char* name, const char* text, int index = -1) { X(name, index).SetText(QString::fromUtf8(text)); }
  static void Type(IncomeWindow& w, const char* box, const char* amount) {
    Control& b = w.Box(box);
    b.SetText(QString());
    QTest::keyClicks(b.widget(), QString::fromLatin1(amount));
  }

  // Smith v. Jones, two children, both parties earning wages (a month: the
  // income windows' first entry period).
  void EnterCase(const char* custody) {
    Enter("ClaimantName", "Smith v. Jones");
    Enter("NumChild", "2");
    Enter("MinChild", "2");
    Enter("Child", "4", 0);
    Enter("Child", "9", 1);
    X(custody).SetValue(1);
    for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimSpecial", "OtherSpecial", "ClaimHealthCare",
                            "OtherHealthCare"})
      Enter(box, "$0");
    Enter("ClaimNumCare", "0");
    Enter("OtherNumCare", "0");
    Enter("ClaimDepend17", "2");
    Enter("PayerDepend17", "0");
    Enter("ClaimStateTax", ".00");
    Enter("PayerStateTax", ".00");
    X("ClaimHeadHouse").SetValue(1);
    X("PayerSingle").SetValue(1);
    Enter("ClaimAge", "40");
    Enter("YrsMarriage", "15");
    Enter("EdSkillScore", "8");
    X("CharOption1").SetValue(1);
    IncomeWindow& claim = Forms::Get<Form13>();
    Type(claim, "Earned", "4000");
    Forms::UnloadForm(&claim);
    IncomeWindow& other = Forms::Get<Form14>();
    Type(other, "Earned", "3000");
    Forms::UnloadForm(&other);
  }

  // In the claimant's custody; the claimant's union dues of $60,000 a month
  // leave the claimant's net below zero, so every computation refuses.
  void EnterRefusedCase() {
    EnterCase("CustodialOption");
    IncomeWindow& claim = Forms::Get<Form13>();
    TypeEntry(claim.Box("Dues"), QStringLiteral("60000"));
    Forms::UnloadForm(&claim);
    messages.clear();
  }

  // Shared custody, each child's nights with the claimant typed on the
  // parenting-time window (200 and 250, their average 225) and the
  // express window's share of the time, as a case file opened holds them:
  // the boxes the window derives from them are derived by its commands.
  void EnterComputedCase() {
    EnterCase("SharedOption");
    Enter("PercentOfTimeValue", ".616");
    Enter("ClaimDays", "225.0");
    Form16& time = Forms::Get<Form16>();
    time.C(QStringLiteral("ClaimDays"), 0).SetText(QStringLiteral("200"));
    time.C(QStringLiteral("ClaimDays"), 1).SetText(QStringLiteral("250"));
    time.C(QStringLiteral("ClaimDays"), 6).SetText(QStringLiteral("225"));
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  }

  // The child support requested: the results window is up with its run.
  void RequestChildSupport() {
    X("ChildSupportButton").RunClick();
    QStringList told;
    for (const ShownMessage& m : messages) told << m.text;
    ASSERT_TRUE(Forms::Loaded<Form5>()) << told.join(QStringLiteral(" | ")).toStdString();
    for (const ShownMessage& m : messages) EXPECT_NE(m.title, "Entry Error") << m.text.toStdString();
  }

  // The maintenance requested: the maintenance window is up with its run.
  void RequestMaintenance() {
    X("AlimonyButton").RunClick();
    QStringList told;
    for (const ShownMessage& m : messages) told << m.text;
    ASSERT_TRUE(Forms::Loaded<Form3>()) << told.join(QStringLiteral(" | ")).toStdString();
    for (const ShownMessage& m : messages) EXPECT_NE(m.title, "Entry Error") << m.text.toStdString();
  }

  // The worksheet holds lines of its own, calculated: its prints draw the
  // form (they do not calculate first), its Print counts the pages before
  // its printer dialog.
  void CalculatedWorksheet() {
    Form9& ws = Forms::Get<Form9>();
    ws.C(QStringLiteral("ChildText"), 0).SetText(QStringLiteral("Ann"));
    ws.C(QStringLiteral("Age"), 0).SetText(QStringLiteral("3"));
    ws.C(QStringLiteral("a1f"), 0).SetText(QStringLiteral("4000"));
    ws.C(QStringLiteral("a1m"), 0).SetText(QStringLiteral("3000"));
    MDIForm1& main = Forms::Get<MDIForm1>();
    main.CalculateWS();
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    ASSERT_TRUE(ws.IsCalculated());
  }

  // Uses the control, hiding any window it shows modally (other than the
  // message box, which the fixture answers) so that the command goes on.
  void Run(Form& window, Control* c, Use use, QStringList& modalShown) {
    auto pressing = std::make_shared<bool>(true);
    Watch(pressing, &modalShown, &window);
    if (use == Use::Close) window.close();
    else Operate(*c, use);
    *pressing = false;
  }
  // The window under test is not the command's to close: a modal window
  // whose own command waits (the preview saving a PDF) would otherwise be
  // deleted under its running handler.
  void Watch(const std::shared_ptr<bool>& pressing, QStringList* shown, QPointer<Form> under) {
    QTimer::singleShot(0, [this, pressing, shown, under] {
      if (!*pressing) return;
      auto* f = qobject_cast<Form*>(QApplication::activeModalWidget());
      if (f && f != under && f->IsShownModal() && f->Name() != QLatin1String("Box")) {
        // Closed as the user closes it; one that will not close is hidden.
        shown->push_back(f->Name());
        QPointer<Form> w(f);
        Forms::UnloadForm(f);
        if (w && w->IsShownModal()) w->Hide();
      }
      Watch(pressing, shown, under);
    });
  }

  // A window with a period menu comes back in the period last chosen from
  // it; the state put back is chosen again, as by the user who left the
  // window in that period, so that a period command before does not stand
  // as the user's choice under it.
  static void ChoosePeriodShown(Form& window) {
    for (const char* period : {"Yearly", "Monthly", "SemiWeekly", "Weekly", "Hourly"}) {
      Control* item = window.Find(QString::fromLatin1(period));
      if (item && item->Checked()) item->RunClick();
    }
  }

  // Unloads the windows loaded since `atStart`, but the window under test
  // and those named in `keep`; one that will not unload is hidden.
  static void CloseOpened(const std::set<QString>& atStart, const char* under, const QStringList& keep) {
    for (Form* f : Forms::All()) {
      if (atStart.count(f->Name()) || f->Name() == QLatin1String(under) || keep.contains(f->Name())) continue;
      QPointer<Form> gone(f);
      Forms::UnloadForm(f);
      if (gone) gone->Hide();
    }
    // The windows unloaded go now, as the event loop after a user's command
    // deletes them, before a command opens one of their kind again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Form1* express = nullptr;
  QTemporaryDir files;
};

TEST_P(CommandTableTest, EveryCommandLeavesTheCaseAsItFoundIt) {
  const SweptWindow& row = SweptWindows()[std::get<0>(GetParam())];
  const bool yes = std::get<2>(GetParam()) == Answers::YesAndToFile;
  SCOPED_TRACE(row.name);
  // The case before the window was opened, and the windows loaded then.
  const CaseState found = CaseState::Capture();
  // By name, one window to a name: a window unloaded and deleted meanwhile
  // may leave its address to another window loaded later.
  std::set<QString> loadedBefore;
  for (Form* f : Forms::All()) loadedBefore.insert(f->Name());
  Form* window = &row.open();
  window->Show();
  // The commands as the window's own table lists them, by name and index.
  const std::vector<Command> commands = CommandsOf(*window);
  ASSERT_FALSE(commands.empty()) << row.name << " has no command";

  const CaseState start = row.anewEachCommand ? found : CaseState::Capture();
  std::set<QString> loadedAtStart;
  for (Form* f : Forms::All())
    if (!row.anewEachCommand || loadedBefore.count(f->Name())) loadedAtStart.insert(f->Name());
  bool first = true;
  for (const Command& command : commands) {
    if (row.anewEachCommand && !first) {
      // As the user finds the window: opened again from the case as found.
      CloseOpened(loadedAtStart, "", {});
      start.Restore();
      window = &row.open();
      window->Show();
    } else if (!Forms::ByName(QLatin1String(row.name))) {
      // The window again as it was opened, when a command before took it away.
      window = &row.open();
      window->Show();
    }
    first = false;
    Control* c = nullptr;
    if (command.use != Use::Close) {
      c = window->Find(command.name, command.index);
      ASSERT_NE(c, nullptr);
    }
    const QString key = c ? CommandKey(*window, *c) : window->Name() + QStringLiteral(".(close box)");
    SCOPED_TRACE(key.toStdString());
    const auto listed = ChangingCommands().find(key);
    Allowed allowed = listed == ChangingCommands().end() ? Allowed{} : listed->second;
    if (c) allowed.pieces << OwnPieces(*window, *c, command.use);
    if (yes) allowed.pieces << allowed.onYes;
    // A command hidden or greyed now is run all the same: the window may
    // show it in another state, and its handler is wired.

    if (!row.anewEachCommand) {
      start.Restore();
      ChoosePeriodShown(*window);
    }
    // The close box is there while the window is on the screen.
    if (command.use == Use::Close && !window->isVisible()) window->Show();
    messages.clear();
    dialogs.clear();
    programEnded = false;
    QStringList modalShown;
    const CaseState before = row.anewEachCommand ? start : CaseState::Capture();
    Run(*window, c, command.use, modalShown);
    // Every window the command opened is one the program lists. Those that
    // hold no case (a preview, a calculator, a help text, the screen image)
    // are left as the user leaves them before the case is compared: their
    // way out puts back what they changed for the time they were up.
    for (Form* f : Forms::All()) {
      if (loadedAtStart.count(f->Name())) continue;
      EXPECT_TRUE(KnownWindow(f->Name())) << key.toStdString() << " opened a window no table lists: "
                                          << f->Name().toStdString();
    }
    // A command that asks for something in an input box is one of the
    // number prompts the entry table sweeps.
    for (const QString& d : dialogs) {
      if (d.startsWith(QLatin1String("input:"))) {
        EXPECT_NE(c ? NumberPromptOf(window->Name(), c->Name()) : nullptr, nullptr)
            << key.toStdString() << " asks in an input box no list of number prompts holds";
      }
    }
    EXPECT_EQ(programEnded, allowed.ends) << key.toStdString() << (allowed.ends ? " did not end" : " ended")
                                          << " the program";
    if (row.anewEachCommand) CloseOpened(loadedAtStart, "", {"Form5", "Form3"});
    else CloseOpened(loadedAtStart, row.name, {"Form5", "Form3"});
    QStringList changed = CaseState::Differences(before, CaseState::Capture());
    changed.removeIf([&](const QString& piece) {
      for (const QString& p : allowed.pieces)
        if (Matches(piece, p)) return true;
      return false;
    });
    QStringList told;
    for (const ShownMessage& m : messages) told << m.text.left(80);
    EXPECT_EQ(changed, QStringList()) << key.toStdString() << " changed the case; messages: "
                                      << told.join(QStringLiteral(" | ")).toStdString();
    CloseOpened(loadedAtStart, row.anewEachCommand ? "" : row.name, {});
  }
}

std::string SweepName(const ::testing::TestParamInfo<Sweep>& info) {
  const auto& [row, kind, answers] = info.param;
  return std::string(SweptWindows()[row].name) + (kind == CaseKind::Refused ? "_Refused" : "_Computed") +
         (answers == Answers::NoAndCancel ? "_NoAndCancel" : "_YesAndToFile");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, CommandTableTest,
                         ::testing::Combine(::testing::Range<size_t>(0, SweptWindows().size()),
                                            ::testing::Values(CaseKind::Refused, CaseKind::Computed),
                                            ::testing::Values(Answers::NoAndCancel, Answers::YesAndToFile)),
                         SweepName);

}  // namespace
