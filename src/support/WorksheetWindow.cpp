// The worksheet calculation on the worksheet window: reading the boxes into
// WSVars, the children and their checks, writing every result line back, and
// clearing the sheet.
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/ReEnterQuestions.h"
#include "case/SwitchGlobals.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "support/WorksheetCalc.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

const QString kMoney = QStringLiteral("$ ###,##0");

std::array<QString, 5> ageTexts(Form9& ws) {
  std::array<QString, 5> t;
  for (int k = 0; k < 5; ++k) t[static_cast<size_t>(k)] = ws.C(QStringLiteral("Age"), k).Text();
  return t;
}

void keepCount(const WorksheetChildCount& c) {
  for (size_t k = 0; k < c.ages.size(); ++k) ChildAges[k] = c.ages[k];
  WSNumChildren = c.numChildren;
  WSKids0To11 = c.kids0To11;
  WSKids12To18 = c.kids12To18;
}

void showField(Form9& ws, const char* box, const WSField& value, const QString& pattern = kMoney) {
  ws.C(QLatin1String(box)).SetText(Format(value, pattern));
}

// The rule for incomes above the table: chosen when its item is checked on
// the express window or on the worksheet.
ExtrapolationRule extrapolationRule(Form1& express, Form9& ws) {
  auto checked = [&](const char* item) {
    return express.C(QLatin1String(item)).Checked() || ws.C(QLatin1String(item)).Checked();
  };
  if (checked("Curve")) return ExtrapolationRule::Curve;
  if (checked("Linear")) return ExtrapolationRule::Linear;
  return ExtrapolationRule::Dont;
}

void unloadPreview() {
  if (Form* vs = Forms::ByName(QStringLiteral("FormVS"))) Forms::UnloadForm(vs);
}

// A calculation stopped for an entry: the worksheet with its toolbar comes
// back (a preview being started goes), the focus on the entry to correct.
void stopForEntry(MDIForm1& main, Form9& ws, Control& entry) {
  ws.Show();
  main.C(QStringLiteral("Picture1")).SetVisible(true);
  unloadPreview();
  entry.SetFocus();
  main.CalcFlag = 1;
}

}  // namespace

void MDIForm1::AssignWSVars() {
  Form9& ws = Forms::Get<Form9>();
  keepCount(CountWorksheetChildren(ageTexts(ws)));

  const std::span<Control* const> boxes = ws.FieldBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) {
    const WorksheetFieldInfo& f = WorksheetFields()[i];
    if (f.rule == WSReadRule::None) continue;
    Control& box = *boxes[i];
    if (const auto reset = ReadWorksheetBox(box.Text(), ReadNumberBox(box), f.rule, f.Ref(WSVars)))
      box.SetText(*reset);
    else
      ws.ShowCountedFigure(box);  // an entry typed and not yet left
  }

  Control& reserveBox = ws.C(QStringLiteral("NeedLimit"));
  QString reserve = reserveBox.Text();
  RemoveCurrencyChars(reserve);
  if (IsNumeric(reserve)) {
    // A negative reserve is never taken: the calculation refuses the box.
    if (Val(reserve) >= 0) SelfSupportReserve = CStr(Val(reserve));
  } else {
    SelfSupportReserve = QStringLiteral("1329");
    reserveBox.SetText(QStringLiteral("$ 1329"));
  }
}

void MDIForm1::CalculateWS() {
  Form9& ws = Forms::Get<Form9>();
  Form1& express = Forms::Get<Form1>();
  // Every entry of the sheet is read by its box first, in the order the sheet
  // shows them (the children's ages, then the lines): the first that holds a
  // slip (typed, or kept in a case file) is named, and the sheet is left as
  // it is. An age is named with its child; a negative one keeps its own
  // message.
  const WorksheetChildCount count = CountWorksheetChildren(ageTexts(ws));
  std::array<QString, 5> names;
  for (int k = 0; k < 5; ++k) names[static_cast<size_t>(k)] = ws.C(QStringLiteral("ChildText"), k).Text();
  const auto ageCalled = [&ws](int row) { return BoxCalled(ws.C(QStringLiteral("Age"), row), WindowCalled(ws)); };
  for (const auto& cp : ws.Controls()) {
    Control& box = *cp;
    if (box.Number() == NumberKind::None || box.Locked() || !box.Visible()) continue;
    QString refusal;
    if (box.Name() == QLatin1String("Age")) {
      if (RefusedWorksheetAgeRow(count) == box.Index()) refusal = WorksheetAgeRefusalMessage(count, ageCalled);
    } else {
      refusal = NumberBoxRefusal(box);
    }
    if (refusal.isEmpty()) continue;
    ShowMsgBox(refusal, 0, QStringLiteral("Entry Error"));
    stopForEntry(*this, ws, box);
    return;
  }
  // The current maintenance as the court reads lines 1d and 2g, whatever
  // the sheet held: typed, opened or filled by an earlier edition.
  Control* held = nullptr;
  if (const QString refusal = ws.PutCurrentMaintenanceAsCourtReads(&held); !refusal.isEmpty()) {
    ShowMsgBox(refusal, 0, QStringLiteral("Entry Error"));
    stopForEntry(*this, ws, *held);
    return;
  }
  AssignWSVars();

  // Lines 8b to 9 compare each net with the reserve: a negative one would
  // change them without a word.
  Control& reserveBox = ws.C(QStringLiteral("NeedLimit"));
  if (NegativeReserveBox(reserveBox.Text())) {
    ShowMsgBox(ChildSupportRefusalMessage(ChildSupportRefusal::NegativeReserve), 0, QStringLiteral("Entry Error"));
    stopForEntry(*this, ws, reserveBox);
    return;
  }

  if (WSNumChildren == 0) {
    if (PreviewKind != QLatin1String("Syn") && express.C(QStringLiteral("SplitOption")).Value() != 0) {
      ShowMsgBox(QStringLiteral("You Have Selected The Split Residential Option On The Express Form. To Print The "
                                "Split Residence Worksheet Attachment, Please Enter The Child(ren) And Their Ages"),
                 0, QStringLiteral("Entry Error"));
      unloadPreview();
    } else {
      ShowMsgBox(QStringLiteral("To Calculate the Child Support Worksheet, Please Enter The Child(ren) And Their Ages"),
                 0, QStringLiteral("Entry Error"));
    }
    stopForEntry(*this, ws, ws.C(QStringLiteral("ChildText"), 0));
    return;
  }
  // The calculation's own refusal (a net income below zero), asked before
  // the window changes.
  const auto refuse = [&](WorksheetRefusal refusal) {
    ShowMsgBox(WorksheetRefusalMessage(refusal), 0, QStringLiteral("Entry Error"));
    const bool father = refusal == WorksheetRefusal::FatherNetBelowZero;
    stopForEntry(*this, ws, ws.C(father ? QStringLiteral("a1f") : QStringLiteral("a1m"), 0));
  };
  if (const WorksheetRefusal refusal = CheckWorksheetLines(WSVars); refusal != WorksheetRefusal::None) {
    refuse(refusal);
    return;
  }
  CalcFlag = 0;
  ws.C(QStringLiteral("NewNumKids")).SetText(Format(WSNumChildren, QStringLiteral("#0")));

  // Youngest first, each name with its age; the ages are written back as
  // whole numbers for the next calculation to read.
  std::array<std::optional<double>, 5> ages = count.ages;
  SortWorksheetChildren(ages, names);
  for (int k = 0; k < 5; ++k) {
    const size_t i = static_cast<size_t>(k);
    ws.C(QStringLiteral("ChildText"), k).SetText(names[i]);
    ChildAges[i] = ages[i];
  }
  for (int k = 0; k < 5; ++k) {
    const auto& age = ages[static_cast<size_t>(k)];
    ws.C(QStringLiteral("Age"), k).SetText(age ? Format(*age, QStringLiteral("#0")) : QString());
  }

  // Not asked again over the ages the user answered No about, here or at a
  // request: the calculation goes on either way.
  if (PreviewKind != QLatin1String("Syn") && EstimatingTaxes != 1 && count.over18 > 0 &&
      WantsToReEnterAgesAbove18(count.ages)) {
    ws.C(QStringLiteral("ChildText"), 0).SetFocus();
    CalcFlag = 1;
  }

  ExtrapolateFlag = ws.C(QStringLiteral("Dont")).Checked() ? 0 : 1;
  WorksheetLineInputs in;
  in.numChildren = WSNumChildren;
  in.kids0To11 = WSKids0To11;
  in.kids12To18 = WSKids12To18;
  in.reserve = Val(SelfSupportReserve);
  in.oldTable = express.C(QStringLiteral("OldTable")).Checked();
  in.extrapolateFlag = ExtrapolateFlag;
  in.rule = extrapolationRule(express, ws);
  // Asked above: the lines are as checked.
  if (const WorksheetRefusal refusal = ComputeWorksheetLines(WSVars, in, CSResults.PerChildSupport,
                                                             CSResults.BasicSupportTotal);
      refusal != WorksheetRefusal::None) {
    refuse(refusal);
    return;
  }

  WorksheetVars& v = WSVars;
  showField(ws, "f1f", v.f1f);
  showField(ws, "f1m", v.f1m);
  showField(ws, "h2f", v.h2f);
  showField(ws, "h2m", v.h2m);
  showField(ws, "a3f", v.a3f);
  showField(ws, "a3m", v.a3m);
  showField(ws, "a4", v.a4);
  ws.C(QStringLiteral("Frame2")).SetVisible(in.oldTable);
  showField(ws, "a5", v.a5);
  const bool extrapolates = ws.C(QStringLiteral("Linear")).Checked() || ws.C(QStringLiteral("Curve")).Checked();
  ws.C(QStringLiteral("ExText")).SetVisible(v.a4.value_or(0) > 12000 && extrapolates);
  for (int k = 0; k < 5; ++k) ws.C(QStringLiteral("CSupport"), k).SetText(QStringLiteral(" "));
  for (int i = 1; i <= WSNumChildren; ++i)
    ws.C(QStringLiteral("CSupport"), i - 1).SetText(Format(CSResults.PerChildSupport(i), QStringLiteral("  $ ###,##0")));
  showField(ws, "a6f", v.a6f, QStringLiteral(".##0"));
  showField(ws, "a6m", v.a6m, QStringLiteral(".##0"));
  showField(ws, "a7f", v.a7f);
  showField(ws, "a7m", v.a7m);

  showField(ws, "a8NEWf", v.a8NEWf);
  showField(ws, "a8NEWm", v.a8NEWm);
  showField(ws, "b8NEWf", v.b8NEWf);
  showField(ws, "b8NEWm", v.b8NEWm);
  showField(ws, "c8NEWf", v.c8NEWf);
  showField(ws, "c8NEWm", v.c8NEWm);
  showField(ws, "a9NEWf", v.a9NEWf);
  showField(ws, "a9NEWm", v.a9NEWm);

  showField(ws, "c8f", v.c8f);
  showField(ws, "c8m", v.c8m);
  showField(ws, "d8", v.d8);
  showField(ws, "g9f", v.g9f);
  showField(ws, "g9m", v.g9m);
  showField(ws, "a10", v.a10);
  showField(ws, "a11", v.a11);
  showField(ws, "a12f", v.a12f);
  showField(ws, "a12m", v.a12m);
  showField(ws, "a13f", v.a13f);
  showField(ws, "a13m", v.a13m);
  // The credits of lines 16a and 16b show exactly what lines 10c and 11e show.
  ws.C(QStringLiteral("a14f")).SetText(ws.C(QStringLiteral("c8f")).Text());
  ws.C(QStringLiteral("a14m")).SetText(ws.C(QStringLiteral("c8m")).Text());
  ws.C(QStringLiteral("b14f")).SetText(ws.C(QStringLiteral("g9f")).Text());
  ws.C(QStringLiteral("b14m")).SetText(ws.C(QStringLiteral("g9m")).Text());
  showField(ws, "d14f", v.d14f);
  showField(ws, "d14m", v.d14m);
  showField(ws, "a17NEWf", v.a17NEWf);
  showField(ws, "a17NEWm", v.a17NEWm);
  showField(ws, "a18NEWf", v.a18NEWf);
  showField(ws, "a18NEWm", v.a18NEWm);
  showField(ws, "a19NEWf", v.a19NEWf);
  showField(ws, "a19NEWm", v.a19NEWm);
  ws.MarkCalculated();
}

void MDIForm1::ClearWSEntries() {
  Form9& ws = Forms::Get<Form9>();
  // Every amount box shows its empty value; line 6 is emptied.
  for (const WorksheetFieldInfo& f : WorksheetFields()) {
    const bool share = qstrcmp(f.name, "a6f") == 0 || qstrcmp(f.name, "a6m") == 0;
    ws.C(QLatin1String(f.name), f.index).SetText(share ? QString() : QStringLiteral("$"));
  }
  for (const char* name : {"NameFather", "NameMother", "County", "CaseNumber", "ProposedOther", "OEText", "OE1Text",
                           "OE2Text", "a21f", "b21f", "c21f", "d21f", "e21f", "a21m", "b21m", "c21m", "d21m", "e21m",
                           "OFText"})
    ws.C(QLatin1String(name)).SetText(QString());
  for (int k = 0; k <= 4; ++k) {
    ws.C(QStringLiteral("ProposedOption"), k).SetValue(0);
    ws.C(QStringLiteral("ChildText"), k).SetText(QString());
    ws.C(QStringLiteral("Age"), k).SetText(QString());
    ws.C(QStringLiteral("CSupport"), k).SetText(QString());
  }
  for (int k = 1; k <= 4; ++k) ws.C(QStringLiteral("SText"), k).SetText(QString());
  for (int k = 1; k <= 4; ++k) ws.C(QStringLiteral("OText"), k).SetText(QString());
  for (int k = 1; k <= 5; ++k) ws.C(QStringLiteral("DText"), k).SetText(QString());
  for (int k = 0; k <= 14; ++k) ws.C(QStringLiteral("NText"), k).SetText(QString());
  for (int k = 0; k <= 3; ++k) ws.C(QStringLiteral("NAText"), k).SetText(QString());
  for (int k = 8; k <= 15; ++k) ws.C(QStringLiteral("DeviationCheck"), k).SetValue(0);
  ws.C(QStringLiteral("ExText")).SetVisible(false);
}
