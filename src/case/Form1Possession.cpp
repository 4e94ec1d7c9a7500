// Split and shared possession entries of the express window.
#include <QApplication>
#include <algorithm>
#include <optional>

#include "shell/Helpers.h"
#include "calculators/Form16.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "shell/MsgBox.h"

namespace {

const QString kEntryError = QStringLiteral("Entry Error");
constexpr float kNightsPerYear = 365;

// Row captions by birth order for n minor children (rows 0 to 4).
QStringList birthOrderCaptions(int n) {
  if (n >= 5)
    return {QStringLiteral("Youngest Child"), QStringLiteral("2nd Youngest Child"), QStringLiteral("Middle Child"),
            QStringLiteral("2nd Oldest Child"), QStringLiteral("Oldest Child(ren)")};
  if (n == 4)
    return {QStringLiteral("Youngest Child"), QStringLiteral("2nd Youngest Child"), QStringLiteral("2nd Oldest Child"),
            QStringLiteral("Oldest Child"), QString()};
  if (n == 3)
    return {QStringLiteral("Youngest Child"), QStringLiteral("Middle Child"), QStringLiteral("Oldest Child"),
            QString(), QString()};
  if (n == 2) return {QStringLiteral("Youngest Child"), QStringLiteral("Oldest Child"), QString(), QString(), QString()};
  return {QStringLiteral("Only Child"), QString(), QString(), QString(), QString()};
}

// The value of a shared box as the key handlers read it: by the one reader
// (a lone "." counts 0 while it is typed); no value for a slip, from which
// nothing is derived.
std::optional<double> typedValue(const Control& box) {
  if (box.Text().trimmed() == QLatin1String(".")) return 0.0;
  return ReadNumberBox(box).value;
}

// A shared or split box's own check, after the one reader: a slip is named
// with the box and kept as it stands (true); a number is left to the
// window's check of its range.
bool RefusedAsSlip(Control& box, NumberKind asNumber) {
  if (ReadNumberBox(box).value || !ReadTypedNumber(box.Text(), asNumber).value) return RefuseNumberBox(box);
  return false;
}

bool isEscape(const QString& t) { return t.size() == 1 && t[0].unicode() == 27; }

}  // namespace

void Form1::LabelSplitRows(int shown) {
  const QStringList captions = birthOrderCaptions(shown);
  for (int i = 0; i <= 4; ++i) {
    C("ChildFrame", i).SetVisible(i < shown);
    C("ChildLabel", i).SetCaption(captions[i]);
  }
}

void Form1::SplitOption_Click() {
  const double n = NumberBoxValue(C("MinChild"));
  if (n >= 5) {
    LabelSplitRows(5);
  } else if (n == 4 || n == 3 || n == 2) {
    LabelSplitRows(static_cast<int>(n));
  } else {
    ShowMsgBox(QStringLiteral("There Must Be At Least 2 Minor Children For A Split Case. Please Re-Enter The Number "
                              "Of Minor Children"),
               0, kEntryError);
    C("MinChild").SetText(QString());
    C("CustodialOption").SetValue(1);
    C("SplitOption").SetValue(0);
    LabelSplitRows(0);
    C("ClaimantPossessionSplit").SetText(QString());
    C("OtherPossessionSplit").SetText(QString());
    return;
  }
  ApplyCustodyLayout();
  ClaimChild_Click(0);
  ClaimantPossessionSplit_Change();
}

void Form1::ClaimChild_Click(int /*index*/) {
  C("ClaimantPossessionSplit").SetText(QString());
  C("OtherPossessionSplit").SetText(QString());
  for (int i = 0; i <= 5; ++i) {
    ClaimSplitByTier[i] = 0;
    OtherSplitByTier[i] = 0;
  }
  ClaimSplitCount = 0;
  OtherSplitCount = 0;
  for (int i = 0; i <= 4; ++i) {
    const bool inUse = C("ChildFrame", i).Visible();
    if (inUse && C("ClaimChild", i).Value() == 1) ++ClaimSplitCount;
    if (inUse && C("OtherChild", i).Value() == 1) ++OtherSplitCount;
    ClaimSplitByTier[i] = ClaimSplitCount;
    OtherSplitByTier[i] = OtherSplitCount;
  }
  C("ClaimantPossessionSplit").SetText(Format(ClaimSplitCount, QStringLiteral("#0")));
  C("OtherPossessionSplit").SetText(Format(OtherSplitCount, QStringLiteral("#0")));
}

void Form1::OtherChild_Click(int index) { ClaimChild_Click(index); }

void Form1::ClaimantPossessionSplit_Change() {
  if (C("SplitOption").Value() != 1) return;
  Control& box = C("ClaimantPossessionSplit");
  const QString t = box.Text();
  if (t.isEmpty() || isEscape(t)) return;
  if (RefusedAsSlip(box, NumberKind::Count)) return;
  const std::optional<double> minors = ReadNumberBox(C("MinChild")).value;
  if (minors && *minors < NumberBoxValue(box)) {
    box.SetFocus();
    ShowMsgBox(QStringLiteral("The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number "
                              "Of Minors, Or The Entry Is Not Numeric - Please ReEnter The Split Custody"),
               0, kEntryError);
    box.SetText(QString());
  }
}

void Form1::OtherPossessionSplit_Change() {
  if (C("SplitOption").Value() != 1) return;
  Control& box = C("OtherPossessionSplit");
  const QString t = box.Text();
  if (t.isEmpty() || isEscape(t)) return;
  if (RefusedAsSlip(box, NumberKind::Count)) return;
  const std::optional<double> minors = ReadNumberBox(C("MinChild")).value;
  const std::optional<double> claimant = ReadNumberBox(C("ClaimantPossessionSplit")).value;
  if (minors && claimant && *minors < *claimant + NumberBoxValue(box)) {
    box.SetFocus();
    ShowMsgBox(QStringLiteral("The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number "
                              "Of Minors, Or The Entry Is Not Numeric  - Please ReEnter The Split Custody"),
               0, kEntryError);
    box.SetText(QString());
  }
}

void Form1::SharedCalc_Click() {
  if (RefuseNumberBox(C("MinChild"))) return;
  const QString t = C("MinChild").Text();
  if (!(NumberBoxValue(C("MinChild")) > 0)) {
    C("MinChild").SetFocus();
    QApplication::beep();
    ShowMsgBox(QStringLiteral("Please Enter Number Of Children To Be Supported"), 0, kEntryError);
    return;
  }
  NumMinors = CIntBankers(NumberBoxValue(C("MinChild"))).value_or(0);
  Form16& f16 = Forms::Get<Form16>();
  if (NumMinors > 0) {
    const int shown = std::min<int>(NumMinors, 5);
    const QStringList captions = birthOrderCaptions(shown);
    for (int i = 0; i <= 5; ++i) {
      f16.C(QStringLiteral("ShareFrame"), i).SetCaption(i <= 4 ? captions[i] : QString());
      f16.C(QStringLiteral("ShareFrame"), i).SetVisible(i < shown);
    }
  }
  f16.Show(true);
  // The overnights worked out from the rows the user left are the
  // program's, not entries.
  const WorkedOutFigures figures;
  f16.AssignTierVars();
  f16.CalculateAvTime();
  f16.CalculateTierTotal();
}

// The four shared boxes: each key released in one of them derives the other
// three from it. The year has 365 nights.

void Form1::ClaimDays_KeyUp() {
  const std::optional<double> typed = typedValue(C("ClaimDays"));
  if (!typed) return;
  const float c = ToSingle(*typed);
  ClaimYearNights = c;
  OtherYearNights = kNightsPerYear - c;
  C("PayerDays").SetText(Format(OtherYearNights, QStringLiteral("###.0")));
  C("PayerPerCent").SetText(Format(double(OtherYearNights) / 365.0, QStringLiteral(".##0")));
  C("PercentOfTimeValue").SetText(Format(double(ClaimYearNights) / 365.0, QStringLiteral(".##0")));
}

void Form1::PayerDays_KeyUp() {
  const std::optional<double> typed = typedValue(C("PayerDays"));
  if (!typed) return;
  const float o = ToSingle(*typed);
  ClaimYearNights = kNightsPerYear - o;
  OtherYearNights = o;
  C("ClaimDays").SetText(Format(ClaimYearNights, QStringLiteral("###.0")));
  C("PayerPerCent").SetText(Format(double(o) / 365.0, QStringLiteral(".##0")));
  C("PercentOfTimeValue").SetText(Format(double(ClaimYearNights) / 365.0, QStringLiteral(".##0")));
}

void Form1::PayerPerCent_KeyUp() {
  const std::optional<double> typed = typedValue(C("PayerPerCent"));
  if (!typed) return;
  const double p = *typed;
  ClaimYearNights = ToSingle(365.0 - 365.0 * p);
  OtherYearNights = kNightsPerYear - ClaimYearNights;
  C("ClaimDays").SetText(Format(ClaimYearNights, QStringLiteral("###.0")));
  C("PayerDays").SetText(Format(OtherYearNights, QStringLiteral("###.0")));
  C("PercentOfTimeValue").SetText(Format(1.0 - p, QStringLiteral(".##0")));
}

void Form1::PercentOfTimeValue_KeyUp() {
  const std::optional<double> typed = typedValue(C("PercentOfTimeValue"));
  if (!typed) return;
  const double p = *typed;
  OtherYearNights = ToSingle(365.0 - 365.0 * p);
  ClaimYearNights = kNightsPerYear - OtherYearNights;
  C("ClaimDays").SetText(Format(ClaimYearNights, QStringLiteral("###.0")));
  C("PayerDays").SetText(Format(OtherYearNights, QStringLiteral("###.0")));
  C("PayerPerCent").SetText(Format(1.0 - p, QStringLiteral(".##0")));
}

void Form1::PercentOfTimeValue_Change() {
  Control& box = C("PercentOfTimeValue");
  const QString t = box.Text();
  if (t.isEmpty() || t == QLatin1String(".") || isEscape(t)) return;
  if (RefusedAsSlip(box, NumberKind::SignedAmount)) return;
  if (!ReadNumberBox(box).value) {
    box.SetFocus();
    ShowMsgBox(QStringLiteral("Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A "
                              "Decimal)"),
               0, kEntryError);
    box.SetText(QString());
  }
}
