/*
 * Turns the overnights or time share typed for one child into the other three figures of that
 * child's row, then averages the children in use into row 6 and into the same four boxes of Form1.
 * A key runs through KeyChanged to one of the four KeyUp handlers, which write the row's other
 * boxes and end in TypingTail. The tier means are left until the window closes, CopyTime is
 * pressed or a caller asks for them. The nights and shares live in ByChild arrays that the class
 * doesn't own, and AssignTierVars refills the nights from the boxes, so box texts must be written
 * before it runs. CalculateAvTime works from ClaimNightsByChild[6] alone and must follow whatever
 * sets it.
 */
#include "calculators/Form16.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "platform/Screen.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"

namespace {

constexpr OleColor kWhite = 0xFFFFFF;
// An OleColor keeps blue in the high byte and red in the low one, so this is red C0 with full
// green and blue: a pale cyan.
constexpr OleColor kCyan = 0xFFFFC0;
constexpr float kWindowWidth = 8880;
const QString kNights = QStringLiteral("##0.0");
// Shares are shown to three decimals, so a row can't be rebuilt exactly from a shown share: 110
// nights is 110 / 365 = .30137, shown as .301, and .301 * 365 gives back 109.865.
const QString kShare = QStringLiteral(".##0");


// clang-format off
#define PAX_CHILD_ROW(I, LEFT, TOP, CAPTION)                                                                         \
    {.kind = CtlKind::Frame, .name = "ShareFrame", .index = I, .left = LEFT, .top = TOP, .width = 4260,              \
     .height = 1440, .caption = CAPTION, .bold = true, .foreColor = SysColor::ActiveTitleBar},                      \
    {.kind = CtlKind::Label, .name = "NightsHead1", .index = I, .container = "ShareFrame", .containerIndex = I,      \
     .left = 2385, .top = 240, .width = 930, .height = 195, .caption = "As Nights", .alignment = 2},                \
    {.kind = CtlKind::Label, .name = "NightsHead2", .index = I, .container = "ShareFrame", .containerIndex = I,      \
     .left = 2385, .top = 420, .width = 930, .height = 195, .caption = "Per Year", .alignment = 2},                 \
    {.kind = CtlKind::Label, .name = "ShareHead1", .index = I, .container = "ShareFrame", .containerIndex = I,       \
     .left = 3255, .top = 240, .width = 990, .height = 195, .caption = "% of Time", .alignment = 2},                \
    {.kind = CtlKind::Label, .name = "ShareHead2", .index = I, .container = "ShareFrame", .containerIndex = I,       \
     .left = 3255, .top = 420, .width = 990, .height = 195, .caption = "As a Decimal", .alignment = 2},             \
    {.kind = CtlKind::Label, .name = "ClaimLabel", .index = I, .container = "ShareFrame", .containerIndex = I,       \
     .left = 120, .top = 600, .width = 2300, .height = 390,                                                         \
     .caption = "Claimant's Average Parenting Time For This Child"},                                                \
    {.kind = CtlKind::TextBox, .name = "ClaimDays", .index = I, .container = "ShareFrame", .containerIndex = I,      \
     .left = 2460, .top = 630, .width = 780, .height = 285, .backColor = kWhite, .number = NumberKind::Nights},     \
    {.kind = CtlKind::TextBox, .name = "PercentOfTimeValue", .index = I, .container = "ShareFrame",                 \
     .containerIndex = I, .left = 3360, .top = 630, .width = 780, .height = 285, .backColor = kWhite,               \
     .number = NumberKind::Percent},                                                                                \
    {.kind = CtlKind::Label, .name = "OtherLabel", .index = I, .container = "ShareFrame", .containerIndex = I,       \
     .left = 120, .top = 1005, .width = 2300, .height = 390,                                                        \
     .caption = "Other's Average Parenting Time For This Child"},                                                   \
    {.kind = CtlKind::TextBox, .name = "PayerDays", .index = I, .container = "ShareFrame", .containerIndex = I,      \
     .left = 2460, .top = 1035, .width = 780, .height = 285, .backColor = kWhite, .number = NumberKind::Nights},    \
    {.kind = CtlKind::TextBox, .name = "PayerPerCent", .index = I, .container = "ShareFrame", .containerIndex = I,   \
     .left = 3360, .top = 1035, .width = 780, .height = 285, .backColor = kWhite, .number = NumberKind::Percent}

// Name and index together identify a control, and the constructor and handlers look controls up by
// those same strings, so a renamed row control must change there too. Positions are relative to
// the container, which lets both columns share one macro. Index 6 is the average row, matching
// element 6 of the ByChild arrays; its boxes are locked because they hold worked-out figures.
const CtlSpec kDesign[] = {
    // Children in two columns: rows 0, 2, 4 on the left, 1, 3, 5 on the right.
    PAX_CHILD_ROW(0, 120, 120, "Child 1"),
    PAX_CHILD_ROW(1, 4500, 120, "Child 2"),
    PAX_CHILD_ROW(2, 120, 1620, "Child 3"),
    PAX_CHILD_ROW(3, 4500, 1620, "Child 4"),
    PAX_CHILD_ROW(4, 120, 3120, "Child 5"),
    PAX_CHILD_ROW(5, 4500, 3120, "Child 6"),
#undef PAX_CHILD_ROW
    // The all-children average across the full width.
    {.kind = CtlKind::Frame, .name = "ShareFrame", .index = 6, .left = 120, .top = 4620, .width = 8640,
     .height = 1440, .caption = "All Children - Average", .bold = true, .foreColor = SysColor::ActiveTitleBar},
    {.kind = CtlKind::Label, .name = "NightsHead1", .index = 6, .container = "ShareFrame", .containerIndex = 6,
     .left = 6315, .top = 240, .width = 990, .height = 195, .caption = "As Nights", .alignment = 2},
    {.kind = CtlKind::Label, .name = "NightsHead2", .index = 6, .container = "ShareFrame", .containerIndex = 6,
     .left = 6315, .top = 420, .width = 990, .height = 195, .caption = "Per Year", .alignment = 2},
    {.kind = CtlKind::Label, .name = "ShareHead1", .index = 6, .container = "ShareFrame", .containerIndex = 6,
     .left = 7455, .top = 240, .width = 990, .height = 195, .caption = "% of Time", .alignment = 2},
    {.kind = CtlKind::Label, .name = "ShareHead2", .index = 6, .container = "ShareFrame", .containerIndex = 6,
     .left = 7455, .top = 420, .width = 990, .height = 195, .caption = "As a Decimal", .alignment = 2},
    {.kind = CtlKind::Label, .name = "ClaimLabel", .index = 6, .container = "ShareFrame", .containerIndex = 6,
     .left = 120, .top = 660, .width = 6000, .height = 255,
     .caption = "Average Time That All Children Are In Claimant's Possession"},
    {.kind = CtlKind::TextBox, .name = "ClaimDays", .index = 6, .container = "ShareFrame", .containerIndex = 6,
     .left = 6360, .top = 630, .width = 900, .height = 285, .bold = true, .backColor = kCyan, .locked = true},
    {.kind = CtlKind::TextBox, .name = "PercentOfTimeValue", .index = 6, .container = "ShareFrame",
     .containerIndex = 6, .left = 7500, .top = 630, .width = 900, .height = 285, .bold = true, .backColor = kCyan,
     .locked = true},
    {.kind = CtlKind::Label, .name = "OtherLabel", .index = 6, .container = "ShareFrame", .containerIndex = 6,
     .left = 120, .top = 1065, .width = 6000, .height = 255,
     .caption = "Average Time That All Children Are In Other's Possession"},
    {.kind = CtlKind::TextBox, .name = "PayerDays", .index = 6, .container = "ShareFrame", .containerIndex = 6,
     .left = 6360, .top = 1035, .width = 900, .height = 285, .bold = true, .backColor = kCyan, .locked = true},
    {.kind = CtlKind::TextBox, .name = "PayerPerCent", .index = 6, .container = "ShareFrame", .containerIndex = 6,
     .left = 7500, .top = 1035, .width = 900, .height = 285, .bold = true, .backColor = kCyan, .locked = true},
    {.kind = CtlKind::Button, .name = "CopyTime", .left = 1920, .top = 6180, .width = 5040, .height = 420,
     .caption = "Copy Parenting Time Of Youngest Child To Other Children", .tag = "1000"},
    {.kind = CtlKind::Menu, .name = "Print16", .caption = "Print"},
    {.kind = CtlKind::Menu, .name = "PrintParentingTime", .container = "Print16", .caption = "Print Parenting Time"},
};
// clang-format on

}  // namespace

// The digits after the first point of `typed` choose the pattern. With "120" typed, 245 is written
// as "245"; with "120.25" typed, 244.75 is written as "244.75". No point, or a point with no digit
// after it, gives whole nights.
QString NightsAsTyped(float nights, const QString& typed) {
  const QString t = typed.trimmed();
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  qsizetype decimals = 0;
  if (point >= 0)
    while (point + 1 + decimals < t.size() && t[point + 1 + decimals].isDigit()) ++decimals;
  static const QString kPatterns[] = {QStringLiteral("##0"), QStringLiteral("##0.0"), QStringLiteral("##0.00")};
  // The cap keeps the index inside the three patterns: "120.1234" has four decimals and still uses
  // the two-decimal one.
  return Format(nights, kPatterns[std::min<qsizetype>(decimals, 2)]);
}

Form16::Form16()
    : Form(QStringLiteral("Form16"), QStringLiteral("Parenting Time - Based On Overnight Possession Of Children"),
           kWindowWidth, 6720, kDesign) {
  // A row is derived again from a box only when a key changed that box: a
  // key that moves through the boxes (Tab, arrows, Shift) or meets a locked
  // one would otherwise rebuild the row from a rounded share.
  auto onKeyUp = [this](const char* box, int i, void (Form16::*handler)(int)) {
    // The lambdas below keep the `box` pointer itself, not a copy of the text. That holds because
    // the callers pass string literals, which live as long as the program; a temporary string's
    // buffer would dangle.
    Control& c = C(QLatin1String(box), i);
    c.KeyChange = [this, box, i, handler] { KeyChanged(box, i, handler); };
    // Coming to a box begins a new edit of it.
    c.GotFocus = [this] { editing_ = nullptr; };
  };
  for (int i = 0; i <= 6; ++i) {
    onKeyUp("ClaimDays", i, &Form16::ClaimDays_KeyUp);
    onKeyUp("PayerDays", i, &Form16::PayerDays_KeyUp);
    onKeyUp("PayerPerCent", i, &Form16::PayerPerCent_KeyUp);
    onKeyUp("PercentOfTimeValue", i, &Form16::PercentOfTimeValue_KeyUp);
    // A refused entry derives the row again from the text put back: the
    // row followed the refused digits as they were typed.
    if (i < 6) {
      // These call the handler directly and not through KeyChanged, so a restored text neither
      // starts a new edit nor puts an old snapshot back.
      C("ClaimDays", i).AmountRestored = [this, i] { ClaimDays_KeyUp(i); };
      C("PayerDays", i).AmountRestored = [this, i] { PayerDays_KeyUp(i); };
      C("PayerPerCent", i).AmountRestored = [this, i] { PayerPerCent_KeyUp(i); };
      C("PercentOfTimeValue", i).AmountRestored = [this, i] { PercentOfTimeValue_KeyUp(i); };
    }
  }
  C("CopyTime").Click = [this] { CopyTime_Click(); };
  C("PrintParentingTime").Click = [this] { PrintParentingTime_Click(); };
}

// A count of 3 gives 3, a negative one gives 0 and anything above 5 gives 5, so loops bounded by
// this stay inside the row arrays and never reach the average in element 6.
int Form16::RowsInUse() const { return std::clamp<int>(NumMinors, 0, 5); }

// Each box of a row is read by its kind (nights, or a share as a decimal).
// While the user types, the row follows each number the box takes; a slip
// ("21o", "1,000", "-5") derives nothing and is named when the box is left
// or when a computation reads the nights, the text kept for mending.
std::optional<float> Form16::TypedBox(const char* name, int row) {
  const Control& box = C(QLatin1String(name), row);
  // Counting the lone point as 0 keeps KeyChanged from treating it as a slip. Typing ".5" as the
  // claimant's share thus gives 0 nights after the first key and 182.5 after the second.
  if (box.Text().trimmed() == QLatin1String(".")) return 0.0f;
  const std::optional<double> v = ReadNumberBox(box).value;
  if (!v) return std::nullopt;
  return ToSingle(*v);
}

// Unlike TypedBox, the result can't tell a slip from a real 0, so a caller for whom that matters
// checks the boxes first, as TypingTail and CopyTime_Click do.
float Form16::ReadBox(const char* name, int row) { return ToSingle(NumberBoxValue(C(QLatin1String(name), row))); }

bool Form16::RefuseUnreadNights() { return RefuseUnreadNights(RowsInUse()); }

// Goes row by row and stops at the first row with a refused box, so the user meets one complaint
// at a time. A count outside 0 to 5 is clamped, and 0 rows refuse nothing.
bool Form16::RefuseUnreadNights(int rows) {
  for (int i = 0; i < std::clamp(rows, 0, 5); ++i)
    if (RefuseUnreadNumberBoxes({&C("ClaimDays", i), &C("PercentOfTimeValue", i), &C("PayerDays", i),
                                 &C("PayerPerCent", i)}))
      return true;
  return false;
}

// The nights become what the boxes show, rounding included, while the share arrays are left alone.
// Row 6 is read too, so when no child's row is in use the average is still derived from its own
// box.
void Form16::AssignTierVars() {
  for (int i = 0; i <= 6; ++i) {
    ClaimNightsByChild[i] = ReadBox("ClaimDays", i);
    OtherNightsByChild[i] = ReadBox("PayerDays", i);
  }
}

// The claimant's average over the rows in use; with no row in use the
// average row is left as it is.
void Form16::AverageRow() {
  const int n = RowsInUse();
  // Also keeps the division below from running with n = 0.
  if (n < 1) return;
  float sum = 0;
  for (int i = 0; i < n; ++i) sum += ClaimNightsByChild[i];
  ClaimNightsByChild[6] = sum / static_cast<float>(n);
  C("ClaimDays", 6).SetText(Format(ClaimNightsByChild[6], kNights));
}

// Needs ClaimNightsByChild[6] set beforehand; the other three figures follow from it. An average
// of 120 gives 245 nights for the other party and shares of 120 / 365 = .329 and 245 / 365 = .671.
void Form16::CalculateAvTime() {
  OtherNightsByChild[6] = 365 - ClaimNightsByChild[6];
  OtherShareByChild[6] = OtherNightsByChild[6] / 365;
  ClaimShareByChild[6] = ClaimNightsByChild[6] / 365;
  const QString claimNights = Format(365 - OtherNightsByChild[6], kNights);
  const QString otherNights = Format(OtherNightsByChild[6], kNights);
  const QString otherShare = Format(OtherShareByChild[6], kShare);
  const QString claimShare = Format(ClaimShareByChild[6], kShare);
  C("ClaimDays", 6).SetText(claimNights);
  C("PayerDays", 6).SetText(otherNights);
  C("PayerPerCent", 6).SetText(otherShare);
  C("PercentOfTimeValue", 6).SetText(claimShare);
  // Form1 gets the very strings written above, so the two windows can't differ by a rounding.
  Form1& f1 = Forms::Get<Form1>();
  f1.C(QStringLiteral("ClaimDays")).SetText(claimNights);
  f1.C(QStringLiteral("PayerDays")).SetText(otherNights);
  f1.C(QStringLiteral("PayerPerCent")).SetText(otherShare);
  f1.C(QStringLiteral("PercentOfTimeValue")).SetText(claimShare);
}

// Keeps a running sum, so tier k is the mean of rows 0 to k - 1. Nights of 100, 140 and 60 give
// 100, 120 and 100 for tiers 1 to 3, and 265, 245 and 265 for the other party. Tiers count from 1:
// element 0, and the elements beyond the rows in use, are not written here.
void Form16::WorkOutTierNights() {
  AssignTierVars();
  const int n = RowsInUse();
  float sum = 0;
  for (int i = 0; i < n; ++i) {
    sum += ClaimNightsByChild[i];
    ClaimNightsByTier[i + 1] = sum / static_cast<float>(i + 1);
    OtherNightsByTier[i + 1] = 365 - ClaimNightsByTier[i + 1];
  }
}

// Tests for text only, not for a number: a typed "0" or a slip counts as holding nights, while
// spaces don't.
bool Form16::RowsHoldNights() {
  for (int i = 0; i < RowsInUse(); ++i)
    if (!C("ClaimDays", i).Text().trimmed().isEmpty()) return true;
  return false;
}

void Form16::CalculateTierTotal() {
  WorkOutTierNights();
  const int n = RowsInUse();
  if (n > 0) {
    // The last tier covers every row in use, so it is the same mean AverageRow would work out.
    // With no row in use, ClaimNightsByChild[6] stays as AssignTierVars read it from the average
    // box.
    ClaimNightsByChild[6] = ClaimNightsByTier[static_cast<size_t>(n)];
    C("ClaimDays", 6).SetText(Format(ClaimNightsByChild[6], kNights));
  }
  CalculateAvTime();
}

// After a key in a child's row: the averages follow at once; the tiers wait
// for the window to close.
void Form16::TypingTail() {
  // A row in use that holds a slip is counted in no average until mended.
  for (int i = 0; i < RowsInUse(); ++i)
    if (!TypedBox("ClaimDays", i)) return;
  // The handler must have written the row's ClaimDays and PayerDays before this, because the
  // nights are read back from the boxes and would otherwise return to their old values. The mean
  // comes next, and CalculateAvTime last, since it derives from that mean.
  AssignTierVars();
  AverageRow();
  CalculateAvTime();
}

// The order is fixed: four boxes for each of the seven rows, then Form1's four, 32 in all.
// TakeDerived and PutDerived match texts to boxes by position alone, so both must walk this same
// list. The controls are borrowed, not owned.
std::vector<Control*> Form16::DerivedBoxes() {
  std::vector<Control*> boxes;
  for (int i = 0; i <= 6; ++i)
    for (const char* name : {"ClaimDays", "PayerDays", "PayerPerCent", "PercentOfTimeValue"})
      boxes.push_back(&C(QLatin1String(name), i));
  Form1& f1 = Forms::Get<Form1>();
  for (const char* name : {"ClaimDays", "PayerDays", "PayerPerCent", "PercentOfTimeValue"})
    boxes.push_back(&f1.C(QLatin1String(name)));
  return boxes;
}

Form16::Derived Form16::TakeDerived() {
  Derived shown;
  for (const Control* c : DerivedBoxes()) shown.texts << c->Text();
  shown.claimNights = ClaimNightsByChild;
  shown.otherNights = OtherNightsByChild;
  shown.claimShare = ClaimShareByChild;
  shown.otherShare = OtherShareByChild;
  return shown;
}

void Form16::PutDerived(const Derived& shown, const Control& typedIn) {
  const std::vector<Control*> boxes = DerivedBoxes();
  // The second bound covers a snapshot with fewer texts than boxes, such as a Derived that was
  // never filled. Skipping the typed box leaves the user's slip there to be mended.
  for (size_t k = 0; k < boxes.size() && k < size_t(shown.texts.size()); ++k)
    if (boxes[k] != &typedIn) boxes[k]->SetText(shown.texts[qsizetype(k)]);
  // The arrays go back along with the texts, or they would still hold figures worked from the
  // slip's first digits. The tier arrays need no snapshot because typing doesn't change them.
  ClaimNightsByChild = shown.claimNights;
  OtherNightsByChild = shown.otherNights;
  ClaimShareByChild = shown.claimShare;
  OtherShareByChild = shown.otherShare;
}

// Say a box is retyped as "21o". The key "2" takes the snapshot and derives the row from 2, "21"
// derives it from 21, and "21o" has no number, so the figures from before the "2" return. Deleting
// the "o" derives from 21 again. The snapshot is kept throughout, so a second slip in the same
// edit goes back to the same point.
void Form16::KeyChanged(const char* name, int row, void (Form16::*derive)(int)) {
  const Control& box = C(QLatin1String(name), row);
  // An edit is new when the box differs from the last one, when GotFocus has cleared editing_, or
  // when the box's accepted text has changed since the snapshot.
  if (editing_ != &box || editedFrom_ != AcceptedText(box)) {
    // The first key of an edit: the window as it stood before it. The box's
    // own text has already changed and is not put back.
    atEditStart_ = TakeDerived();
    editing_ = &box;
    editedFrom_ = AcceptedText(box);
  }
  if (TypedBox(name, row)) (this->*derive)(row);
  else PutDerived(atEditStart_, box);
}

void Form16::ClaimDays_KeyUp(int i) {
  const std::optional<float> typed = TypedBox("ClaimDays", i);
  // KeyChanged has already made this test, but AmountRestored and outside callers come here
  // without it.
  if (!typed) return;
  ClaimNightsByChild[i] = *typed;
  OtherNightsByChild[i] = 365 - ClaimNightsByChild[i];
  OtherShareByChild[i] = OtherNightsByChild[i] / 365;
  ClaimShareByChild[i] = ClaimNightsByChild[i] / 365;
  // The typed box itself is never rewritten, so the user's text isn't reformatted under the
  // cursor. Typing 120 puts "245" in PayerDays, .671 in PayerPerCent and .329 in
  // PercentOfTimeValue.
  C("PayerDays", i).SetText(NightsAsTyped(OtherNightsByChild[i], C("ClaimDays", i).Text()));
  C("PayerPerCent", i).SetText(Format(OtherShareByChild[i], kShare));
  C("PercentOfTimeValue", i).SetText(Format(ClaimShareByChild[i], kShare));
  TypingTail();
}

// The mirror of ClaimDays_KeyUp: 245 typed here gives the claimant 120, with the decimals
// following this box's text.
void Form16::PayerDays_KeyUp(int i) {
  const std::optional<float> typed = TypedBox("PayerDays", i);
  if (!typed) return;
  OtherNightsByChild[i] = *typed;
  ClaimNightsByChild[i] = 365 - OtherNightsByChild[i];
  OtherShareByChild[i] = OtherNightsByChild[i] / 365;
  ClaimShareByChild[i] = ClaimNightsByChild[i] / 365;
  C("ClaimDays", i).SetText(NightsAsTyped(ClaimNightsByChild[i], C("PayerDays", i).Text()));
  C("PayerPerCent", i).SetText(Format(OtherShareByChild[i], kShare));
  C("PercentOfTimeValue", i).SetText(Format(ClaimShareByChild[i], kShare));
  TypingTail();
}

void Form16::PayerPerCent_KeyUp(int i) {
  const std::optional<float> typed = TypedBox("PayerPerCent", i);
  if (!typed) return;
  OtherShareByChild[i] = *typed;
  ClaimShareByChild[i] = 1 - OtherShareByChild[i];
  // A typed share of .4 gives the claimant 365 - 146 = 219 nights, the other party 146 and the
  // claimant a share of .600. Nights use the fixed one-decimal pattern here, since the decimals of
  // a share say nothing about the form of the nights.
  ClaimNightsByChild[i] = 365 - 365 * OtherShareByChild[i];
  OtherNightsByChild[i] = 365 - ClaimNightsByChild[i];
  C("ClaimDays", i).SetText(Format(ClaimNightsByChild[i], kNights));
  C("PayerDays", i).SetText(Format(OtherNightsByChild[i], kNights));
  C("PercentOfTimeValue", i).SetText(Format(ClaimShareByChild[i], kShare));
  TypingTail();
}

void Form16::PercentOfTimeValue_KeyUp(int i) {
  const std::optional<float> typed = TypedBox("PercentOfTimeValue", i);
  if (!typed) return;
  ClaimShareByChild[i] = *typed;
  OtherShareByChild[i] = 1 - ClaimShareByChild[i];
  // With .301 typed, the other party gets 255.135 nights and the claimant 109.865, shown as 109.9.
  // TypingTail then reads the boxes back, so ClaimNightsByChild ends at the shown figure while
  // ClaimShareByChild keeps .301.
  OtherNightsByChild[i] = 365 - 365 * ClaimShareByChild[i];
  ClaimNightsByChild[i] = 365 - OtherNightsByChild[i];
  C("ClaimDays", i).SetText(Format(ClaimNightsByChild[i], kNights));
  C("PayerDays", i).SetText(Format(OtherNightsByChild[i], kNights));
  C("PayerPerCent", i).SetText(Format(OtherShareByChild[i], kShare));
  TypingTail();
}

void Form16::CopyTime_Click() {
  if (NumMinors == 1) return;
  // The youngest child's nights are what is copied: a slip there is named,
  // nothing copied.
  if (RefuseUnreadNumberBoxes({&C("ClaimDays", 0)})) return;
  const int n = RowsInUse();
  // The copies keep the youngest child's form: whole nights stay whole.
  const QString youngest = C("ClaimDays", 0).Text();
  // Starts at 1 because row 0 is the source. Each copied row is derived whole from the claimant's
  // nights, so any earlier figures in it are overwritten, including a slip.
  for (int i = 1; i < n; ++i) {
    ClaimNightsByChild[i] = ReadBox("ClaimDays", 0);
    OtherNightsByChild[i] = 365 - ClaimNightsByChild[i];
    OtherShareByChild[i] = OtherNightsByChild[i] / 365;
    ClaimShareByChild[i] = ClaimNightsByChild[i] / 365;
    C("ClaimDays", i).SetText(NightsAsTyped(ClaimNightsByChild[i], youngest));
    C("PayerDays", i).SetText(NightsAsTyped(OtherNightsByChild[i], youngest));
    C("PayerPerCent", i).SetText(Format(OtherShareByChild[i], kShare));
    C("PercentOfTimeValue", i).SetText(Format(ClaimShareByChild[i], kShare));
  }
  AssignTierVars();
  AverageRow();
  CalculateAvTime();
  // Brings the tiers up to date now instead of at close. With every row in use holding 100 nights,
  // each tier comes to 100 as well.
  CalculateTierTotal();
}

// The window keeps its width; the user may change only its height.
void Form16::KeepWidth() {
  if (WindowState() != 0) SetWindowState(0);
  const float target = static_cast<float>(kWindowWidth * ScaleX);
  // Sizes are changed only when they differ. Form_Resize calls this method, so an unconditional
  // resize could set off another one without end.
  if (Width() != target) {
    SetWidth(target);
    return;
  }
  // The width in twips can already match while the widget's pixel width is still off by rounding,
  // so the pixels are compared too. The current height is passed through unchanged.
  const int px = static_cast<int>(std::lround(TwipsToPixelsX(target)));
  if (width() != px) resize(px, height());
}

void Form16::keyPressEvent(QKeyEvent* e) {
  // Escape held with a modifier isn't taken here and goes on to the base class.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  Form::keyPressEvent(e);
}

void Form16::Form_Activate() { KeepWidth(); }
void Form16::Form_Resize() { KeepWidth(); }

void Form16::Form_Unload(int& cancel) {
  // Set before anything else so that every way out keeps the window loaded with its boxes; a
  // completed close only hides it. While Quitting is 1 no box is refused, and one without a number
  // is read as ReadBox gives it.
  cancel = 1;
  // The window stays open on a box that holds no number, named, before any
  // nights are counted.
  if (Quitting != 1 && RefuseUnreadNights()) return;
  // The overnights worked out from the rows as the user leaves them are the
  // program's, not entries.
  const WorkedOutFigures figures;
  // `figures` has to stay in scope to the end of the method, so that it spans every box written
  // below.
  const int n = RowsInUse();
  for (int i = 0; i < n; ++i) ClaimNightsByChild[i] = ReadBox("ClaimDays", i);
  AssignTierVars();
  CalculateAvTime();
  // Runs last because it replaces the average read from row 6's box with the mean of the rows as
  // they now stand, then writes that average here and in Form1.
  CalculateTierTotal();
  Hide();
}
