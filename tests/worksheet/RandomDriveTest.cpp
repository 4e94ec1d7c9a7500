// The case windows driven at random, with fixed seeds, as a careless or
// hurried user might: odd texts typed or pasted into any box, options and
// check boxes toggled, the computing commands pressed in any order, windows
// opened on top answered with more of the same and closed. Whatever happens,
// nothing fails and every amount the computations leave is a number.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "WorksheetFixture.h"
#include "income/IncomeWindows.h"
#include "maintenance/MaintenanceGlobals.h"

namespace {

// Rand takes its pick modulo the length of this list, so adding or removing an entry changes what
// the fixed seeds play. The magnitudes differ on purpose: 1e300 fits a double but not a float,
// 3.4e38 lies just inside a float's range, and 1e400 is beyond both.
const QStringList kTexts = {
    // Plausible entries, so that the checks often let the computations run.
    "0", "1", "2", "5", "12", "17", "40", "219", ".5", "0.25", "1000", "$3,500", "25000", "-500", "As Amount",
    // Odd ones.
    "", " ", "$", "%", ",", "-", ".", "1.5.5", "(5)", "$-5", "-0", "nan", "inf", "-inf", "abc", "\"", "1,,0", "12%",
    "&HFFFF", "1d300", "1e-45", "\t", "\r\n", "€", "١٢", "💰",
    // Amounts far beyond any real case.
    "1e400", "-1e400", "99999999999999999999", "3.4e38", "-3.4e38", "1e300", "1.7e308", "-1.7e308"};

class RandomDrive : public WorksheetFixture {
 protected:
  // The single source of randomness. An extra draw anywhere shifts the choices after it, so a
  // failing seed and step can only be replayed with the same code. Drive seeds it afresh.
  std::mt19937 rng;
  QTemporaryDir files;

  // Gives 0 to n - 1; Rand(20) gives 0 to 19. For n of 0 or 1 it returns 0 without drawing, so
  // callers must rule out an empty list before indexing with it.
  int Rand(size_t n) { return n <= 1 ? 0 : static_cast<int>(rng() % n); }
  bool Chance(int percent) { return Rand(100) < percent; }
  QString Text() {
    if (Chance(3)) {  // a very long entry, or NULs
      // Two even draws give four cases: 3000 nines, 3000 NULs, a single 9 or a single NUL.
      const int length = Chance(50) ? 3000 : 1;
      return QString(length, Chance(50) ? QChar(0) : QChar(u'9'));
    }
    return kTexts[Rand(kTexts.size())];
  }

  // Visible, enabled and on the page shown.
  static bool Usable(const Control& c) {
    if (!c.Visible() || !c.Enabled() || !c.widget()) return false;
    // A control can be visible itself while the page holding it is hidden, so its parents are
    // checked too. The walk stops at the form, whose own visibility is not asked about here.
    for (QWidget* w = c.widget(); w && w != c.form(); w = w->parentWidget())
      if (w->isHidden()) return false;
    return true;
  }
  // The pointers still belong to the form, so they must not be kept beyond its life. Locked
  // controls are left out, as a user could not change them.
  std::vector<Control*> ControlsOf(Form& f, std::initializer_list<CtlKind> kinds) {
    std::vector<Control*> out;
    for (const auto& c : f.Controls())
      if (std::find(kinds.begin(), kinds.end(), c->kind()) != kinds.end() && Usable(*c) && !c->Locked())
        out.push_back(c.get());
    return out;
  }

  void Type(Form& f) {
    const auto boxes = ControlsOf(f, {CtlKind::TextBox, CtlKind::Combo});
    if (boxes.empty()) return;
    Control& box = *boxes[Rand(boxes.size())];
    // Half the time a combo with entries gets a pick from its list; otherwise it is treated as a
    // text box below.
    if (box.kind() == CtlKind::Combo && box.ListCount() > 0 && Chance(50)) {
      box.SetListIndex(Rand(box.ListCount()));
      return;
    }
    const QString t = Text();
    QLineEdit* edit = qobject_cast<QLineEdit*>(box.widget());
    // A combo that is not editable has no line edit, so edit becomes null and nothing is entered.
    if (auto* combo = qobject_cast<QComboBox*>(box.widget())) edit = combo->lineEdit();
    bool keys = t.size() < 30;
    // Only short, printable ASCII can be sent as key clicks; a tab, "€" or 3000 nines goes the
    // paste way. An empty text passes this test and types nothing, though the box may still be
    // cleared.
    for (QChar ch : t) keys = keys && ch.unicode() >= 32 && ch.unicode() < 127;
    if (edit && keys && Chance(50)) {
      // Without the clear, the keys join what the box already holds, which makes further odd
      // texts.
      if (Chance(50)) edit->clear();
      QTest::keyClicks(edit, t);
    } else if (edit) {  // pasted: the box's own edit signal, as a person's paste raises it
      // setText raises textChanged but not textEdited, so the latter is emitted by hand. It
      // carries the box's text rather than t, since a maximum length may have cut it.
      edit->setText(t);
      emit edit->textEdited(edit->text());
    }
  }

  void Toggle(Form& f) {
    const auto options = ControlsOf(f, {CtlKind::Option, CtlKind::Check});
    if (options.empty()) return;
    Control& o = *options[Rand(options.size())];
    // An option is only ever switched on, as a click would do; a check box flips, 0 to 1 and
    // anything else to 0.
    o.SetValue(o.kind() == CtlKind::Option || o.Value() == 0 ? 1 : 0);
  }

  // A name listed twice is pressed twice as often: ChildSupportButton has 2 of Form1's 25 places.
  // An empty list also keeps a window from being picked in Drive, though one opened on top still
  // gets typing and toggling.
  static QStringList Commands(const Form& f) {
    const QString n = f.Name();
    if (n == "Form1")
      return {"ChildSupportButton", "ChildSupportButton", "AlimonyButton", "RunWaWs", "Clear", "EnterClaimIncome", "EnterPayerIncome",
              "SharedCalc", "Save", "Open", "FedPovGuide", "Arvey", "DualWS", "SumDays", "SumDaysColorado",
              "SquaredDays", "WholeMethod", "IncomeMethod", "Dont", "Curve", "Linear", "AutoCalc", "DontAutoCalc",
              "Current", "OldTable"};
    if (n == "Form13" || n == "Form14") return {"Yearly", "Monthly", "SemiWeekly", "Weekly", "Hourly", "Impute", "Business"};
    if (n == "Form26" || n == "Form27") return {"Yearly", "Monthly", "SemiWeekly", "Weekly"};
    if (n == "Form16") return {"CopyTime"};
    if (n == "Form5")
      return {"ChangeClaimant", "ChangeOther", "ResetClaimant", "ResetOther", "ApplyLimits", "ApplyDev", "ButtonPlus1",
              "ReturnToDataCommand", "Dont", "Curve", "Linear", "ChangeSubsistence"};
    if (n == "Form3")
      return {"ChangeAward", "UseSuggested", "PresentValueButton", "PreviewMaint", "ReturnToDataCommand"};
    if (n == "Form9") return {"SaveWorksheet", "OpenWorksheet", "Subsistence", "Dont", "Curve", "Linear", "ButtonPlus1"};
    if (n == "MDIForm1") return {"Clear", "GetDataFromCommand", "Return", "EstimateTaxes", "CalculateWSCommand"};
    return {};
  }

  // Presses a command; a window it opens on top (not a message box, which
  // the fixture's answer handles) gets random actions and is then closed.
  void Press(Form& f, const QString& name) {
    // A name the form lacks is passed over silently. Buttons must also be usable on the page
    // shown; other kinds need only be enabled.
    Control* c = f.Find(name);
    if (!c || !c->Enabled() || (c->kind() == CtlKind::Button && !Usable(*c))) return;
    auto pressing = std::make_shared<bool>(true);
    // Must come before RunClick, which may not return while a modal window is open. The window
    // already on top is passed along so that a nested press doesn't mistake it for a new one.
    WatchForWindow(pressing, QApplication::activeModalWidget());
    c->RunClick();
    *pressing = false;
  }
  void WatchForWindow(const std::shared_ptr<bool>& pressing, QWidget* before) {
    // The timer can fire after Press has returned, hence the shared flag rather than a reference
    // to a local. While the press lasts, it rearms itself until a new window appears.
    QTimer::singleShot(0, [this, pressing, before] {
      if (!*pressing) return;
      auto* f = qobject_cast<Form*>(QApplication::activeModalWidget());
      if (!f || f == before || f->Name() == QLatin1String("Box")) return WatchForWindow(pressing, before);
      // Becomes null if an action destroys the form, which open() then reports as closed.
      QPointer<Form> w(f);
      const auto open = [&] { return w && w->IsShownModal() && w->isVisible(); };
      for (int i = Rand(20); i > 0 && open(); --i) Act(*w);
      // A window that refuses to close gets more entries, as a person would try.
      for (int tries = 0; tries < 5 && open(); ++tries) {
        Forms::UnloadForm(w);
        if (open()) Type(*w);
      }
      // Last resort after five refused tries, since Drive requires that no modal window remains
      // after a step.
      if (open()) w->Hide();
    });
  }

  void Act(Form& f) {
    // 45 in 100 actions type, 15 toggle and 40 press; with no commands, those 40 do nothing.
    const int r = Rand(100);
    const QStringList commands = Commands(f);
    if (r < 45) Type(f);
    else if (r < 60) Toggle(f);
    else if (!commands.isEmpty()) Press(f, commands[Rand(commands.size())]);
  }

  // Every amount of the worksheet and the main results is a number.
  void ExpectFiniteAmounts(int step) {
    // A blank field passes. A failed ASSERT leaves only this function, so Drive carries on and the
    // first step reported is the one to look at.
    for (const auto& field : WorksheetFields()) {
      const WSField& v = field.Ref(WSVars);
      ASSERT_TRUE(!v || std::isfinite(*v)) << "step " << step << ": worksheet " << field.name << " = " << *v;
    }
    const ChildSupportResults& r = CSResults;
    // A braced list in a range-for needs one element type, so doubles and floats are checked in
    // separate loops.
    for (double v : {r.ClaimNetMonthly, r.OtherNetMonthly, r.CombinedNetIncome, r.BasicSupportTotal,
                     r.ClaimBasicObligation, r.OtherBasicObligation, r.ClaimNetObligation, r.OtherNetObligation,
                     r.ChildSupportAmount, PartyIncome.ClaimGrossIncome, PartyIncome.OtherGrossIncome})
      ASSERT_TRUE(std::isfinite(v)) << "step " << step << ": a child support result or gross income is " << v;
    for (float v : {r.ClaimIncomeShare, r.OtherIncomeShare, TaxResults.ClaimFederalTax, TaxResults.OtherFederalTax,
                    TaxResults.ClaimTaxCredits, TaxResults.OtherTaxCredits, TaxResults.ClaimFICA,
                    TaxResults.OtherFICA})
      ASSERT_TRUE(std::isfinite(v)) << "step " << step << ": a share or tax result is " << v;
    for (double v : r.TierSupport) ASSERT_TRUE(std::isfinite(v)) << "step " << step << ": a tier's support";
    const MaintenanceResults& m = MaintResults;
    for (float v : {m.CaseScore, m.MaintAward, m.SuggestedMaintAward, m.ClaimNetAfterMaint, m.OtherNetAfterMaint,
                    m.ClaimExpenseCredit, m.OtherExpenseCredit})
      ASSERT_TRUE(std::isfinite(v)) << "step " << step << ": a maintenance result is " << v;
    ASSERT_TRUE(!m.PVResult || std::isfinite(*m.PVResult)) << "step " << step << ": the present value";
  }

  // A custodial case with two children and both parties' wages, which the
  // checks accept: the drive comes back to it now and then.
  void EnterGoodCase() {
    Form1& e = Forms::Get<Form1>();
    const std::pair<const char*, const char*> boxes[] = {
        {"ClaimantName", "Smith v. Jones"}, {"NumChild", "2"}, {"MinChild", "2"}, {"ClaimDayCare", "$0"},
        {"OtherDayCare", "$0"}, {"ClaimSpecial", "$0"}, {"OtherSpecial", "$0"}, {"ClaimHealthCare", "$0"},
        {"OtherHealthCare", "$0"}, {"ClaimNumCare", "0"}, {"OtherNumCare", "0"}, {"ClaimDepend17", "2"},
        {"PayerDepend17", "0"}, {"ClaimStateTax", ".00"}, {"PayerStateTax", ".00"}, {"ClaimAge", "40"},
        {"YrsMarriage", "15"}, {"EdSkillScore", "8"}};
    for (const auto& [name, text] : boxes) e.C(QLatin1String(name)).SetText(QLatin1String(text));
    e.C(QStringLiteral("Child"), 0).SetText(QStringLiteral("4"));
    e.C(QStringLiteral("Child"), 1).SetText(QStringLiteral("9"));
    for (const char* option : {"CustodialOption", "ClaimHeadHouse", "PayerSingle", "CharOption1"})
      e.C(QLatin1String(option)).SetValue(1);
    for (IncomeWindow* w : {static_cast<IncomeWindow*>(&Forms::Get<Form13>()),
                            static_cast<IncomeWindow*>(&Forms::Get<Form14>())}) {
      // Emptied first because key clicks add to the text already there.
      w->Box("Earned").SetText(QString());
      QTest::keyClicks(w->Box("Earned").widget(), QStringLiteral("4000"));
      Forms::UnloadForm(w);
    }
  }

  void Drive(unsigned seed, int steps) {
    rng.seed(seed);
    StartupPaintPauseMs = 0;
    ASSERT_TRUE(Main());
    Forms::Get<frmSplash>().Command3_Click();
    EnterGoodCase();
    SetMsgBoxAutoAnswer([this](Box& box) {
      if (box.C("Command2").Visible() && Chance(50)) box.Command2_Click();
      else box.Command1_Click();
    });
    // Opening and saving share one path, so Open can read back what an earlier Save wrote.
    const QString caseFile = files.filePath(QStringLiteral("case.ZPK"));
    SetDialogAnswers(DialogAnswers{[this, caseFile](const QString& kind, const QString&) -> std::optional<QString> {
                                     if (kind == "open" || kind == "save") return caseFile;
                                     if (kind == "input") return Text();
                                     return std::nullopt;
                                   },
                                   [](const QString&) { return false; }});
    for (int step = 0; step < steps; ++step) {
      // Gathered anew each step, since the previous action may have shown or closed windows.
      std::vector<Form*> shown;
      for (Form* f : Forms::All())
        if (f->isVisible() && !Commands(*f).isEmpty()) shown.push_back(f);
      Form& f = shown.empty() ? Forms::Get<Form1>() : *shown[Rand(shown.size())];
      if (shown.empty()) f.Show();
      if (f.Name() == QLatin1String("Form1") && Chance(6)) EnterGoodCase();
      else Act(f);
      ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "step " << step << ": a window stayed open on top";
      ExpectFiniteAmounts(step);
    }
  }
};

TEST_F(RandomDrive, OddEntriesAndCommandsInAnyOrderNeverFailAndLeaveNumbers) {
  for (unsigned seed : {11u, 12u, 13u}) {
    // Puts the seed into failure messages, which together with the step number locates the
    // failure.
    SCOPED_TRACE(seed);
    Drive(seed, 400);
    // Forms and case are both reset so that the next seed starts from a fresh Main, not from what
    // this drive left.
    Forms::Reset();
    ResetCase();
  }
}

}  // namespace
