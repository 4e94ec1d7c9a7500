#pragma once
// Fixture for the child support request and the results window: a typed
// express case with both parties' incomes, message boxes answered from a
// queue, and the drawing areas read back as lines of text.
#include <QtTest/QTest>
#include <cmath>
#include <deque>
#include <map>
#include <ostream>
#include <vector>

#include "CaseGlobalsReset.h"
#include "TextPrinting.h"
#include "WindowTest.h"
#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "tax/PartyTaxes.h"
#include "worksheet/Form5.h"
#include "worksheet/WorksheetGlobals.h"

// A picture box's text as lines from its top: pieces printed one after the
// other join up, a piece placed elsewhere on its line (an amount on the
// margin, a value at its column) follows a "|". Rows without text are empty.
inline std::vector<QString> PicLines(Control& pic) {
  const double lineHeight = pic.canvas()->TextHeight(QStringLiteral("X"));
  std::map<int, std::vector<const CanvasText*>> rows;
  for (const CanvasOp& op : pic.canvas()->Ops())
    if (const auto* t = std::get_if<CanvasText>(&op))
      rows[static_cast<int>(std::lround(t->y / lineHeight))].push_back(t);
  std::vector<QString> lines;
  for (const auto& [row, runs] : rows) {
    if (lines.size() < static_cast<size_t>(row) + 1) lines.resize(static_cast<size_t>(row) + 1);
    double end = 0;
    QString& line = lines[static_cast<size_t>(row)];
    for (const CanvasText* t : runs) {
      if (std::fabs(t->x - end) > 0.5) line += QLatin1Char('|');
      line += t->text;
      end = t->x + MeasureTextWidthTwips(t->font.ToQFont(), t->text);
    }
  }
  return lines;
}

// The line of a picture box that begins with `label`, or "<none>".
inline QString PicLineOf(Control& pic, const QString& label) {
  for (const QString& l : PicLines(pic))
    if (l.startsWith(label)) return l;
  return QStringLiteral("<none>");
}

class ResultsFixture : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Set("Quorvantel2020", "ScreenDefault", QStringLiteral("QV"));
    Set("Paxwold_2020_Wa", "SelfSupport", QStringLiteral("1329"));
    SelfSupportReserve = QStringLiteral("1329");
    ResetGlobals();
    express = &Forms::Get<Form1>();
    express->Show();
  }
  void TearDown() override {
    ResetGlobals();
    WindowTest::TearDown();
  }

  static void ResetGlobals() { ResetCaseGlobals(); }

  // --- The express case ------------------------------------------------------------------------

  // A custodial claimant with two children of 4 and 9, no expenses, the
  // claimant earning `claimMonthly` and the other party `otherMonthly` in wages
  // per month, typed on the income windows.
  void EnterCase(const char* claimMonthly = "4000", const char* otherMonthly = "3000") {
    Enter("ClaimantName", "Smith v. Jones");
    Enter("NumChild", "2");
    Enter("MinChild", "2");
    Enter("Child", "4", 0);
    Enter("Child", "9", 1);
    Pick("CustodialOption");
    for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimSpecial", "OtherSpecial", "ClaimHealthCare",
                            "OtherHealthCare"})
      Enter(box, "$0");
    Enter("ClaimNumCare", "0");
    Enter("OtherNumCare", "0");
    Enter("ClaimDepend17", "2");
    Enter("PayerDepend17", "0");
    Enter("ClaimStateTaxCombo", "As Rate");
    Enter("PayerStateTaxCombo", "As Rate");
    Enter("ClaimStateTax", ".00");
    Enter("PayerStateTax", ".00");
    Pick("ClaimHeadHouse");
    Pick("PayerSingle");
    Enter("ClaimAge", "40");
    Enter("YrsMarriage", "15");
    Enter("EdSkillScore", "8");
    Pick("CharOption1");
    TypeWages(true, claimMonthly);
    TypeWages(false, otherMonthly);
    messages.clear();
  }

  static IncomeWindow& IncomeOf(bool claimant) {
    if (claimant) return Forms::Get<Form13>();
    return Forms::Get<Form14>();
  }
  // Types a wage into a party's income window, key by key, in the window's
  // entry period (monthly until the window is first closed).
  static void TypeWage(bool claimant, const char* amount) {
    Control& box = IncomeOf(claimant).Box("Earned");
    box.SetText(QString());
    QTest::keyClicks(box.widget(), QString::fromLatin1(amount));
  }
  // Types a monthly wage and closes the income window, as the user does.
  static void TypeWages(bool claimant, const char* monthly) {
    TypeWage(claimant, monthly);
    Forms::UnloadForm(&IncomeOf(claimant));
  }

  Control& C(const char* name, int index = -1) { return express->C(QString::fromLatin1(name), index); }
  void Enter(const char* name, const char* text, int index = -1) {
    C(name, index).SetText(QString::fromUtf8(text));
  }
  void Pick(const char* name, int index = -1) { C(name, index).SetValue(1); }

  // Makes the request as the button's click does.
  void Request() { C("ChildSupportButton").RunClick(); }

  static Form5& Results() { return Forms::Get<Form5>(); }
  static Control& R(const char* name) { return Results().C(QString::fromLatin1(name)); }

  // --- What a drawing area holds ---------------------------------------------------------------

  // A results area's text as lines (see PicLines).
  static std::vector<QString> Lines(const char* picture) { return PicLines(R(picture)); }

  // Every text run of an area.
  static std::vector<CanvasText> Runs(const char* picture) {
    std::vector<CanvasText> out;
    for (const CanvasOp& op : R(picture).canvas()->Ops())
      if (const auto* t = std::get_if<CanvasText>(&op)) out.push_back(*t);
    return out;
  }

  // The line that begins with `label`, or "<none>".
  static QString LineOf(const char* picture, const QString& label) { return PicLineOf(R(picture), label); }

  Form1* express = nullptr;
};
