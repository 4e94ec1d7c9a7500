#include "income/BusinessWindows.h"

#include <QLineEdit>
#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "case/CaseFileCodec.h"
#include "case/CaseGlobals.h"
#include "income/BusinessDeduction.h"
#include "income/BusinessHelp.h"
#include "income/IncomeWindows.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "shell/Display.h"
#include "shell/Helpers.h"

namespace {

const QString kHandOverPattern = QStringLiteral("$###,##0.00");

constexpr OleColor kRed = 0x0000FF;
constexpr OleColor kBlue = 0xFF0000;
constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kLightGrey = 0xE0E0E0;  // red, green and blue 224
constexpr OleColor kLightCyan = 0xFFFFC0;  // red 192, green and blue 255

// ---------------------------------------------------------------------------
// Layout (twips). The party's half of each section holds the row captions and
// four box columns; the new spouse's half is a frame with the service-trade
// check box and the same four columns.

// A box is as wide as the widest figure the window writes in it once it is
// left, "-$ 9,999,999.00", so that a loss keeps its minus sign in sight. Four
// such columns a half leave the new spouse's frame no room for a margin the
// width of the row captions: its columns start near its left border, and its
// check boxes lie under their row's first box.
constexpr float kRowLabelLeft = 60, kRowLabelWidth = 1140;
constexpr float kColWidth = 1260, kColPitch = kColWidth + 10, kGroupWidth = 2 * kColWidth + 30;
constexpr float kPartyCol[4] = {1220, 1220 + kColPitch, 1220 + 2 * kColPitch, 1220 + 3 * kColPitch};
constexpr float kSpouseFrameLeft = kPartyCol[3] + kColWidth + 30, kSpouseFrameWidth = 11620 - kSpouseFrameLeft;
constexpr float kSpouseCheckLeft = 60;
// Under its row's first box, the check may reach past the row captions.
constexpr float kCheckWidth = 1240;
constexpr float kSpouseCol[4] = {115, 115 + kColPitch, 115 + 2 * kColPitch, 115 + 3 * kColPitch};
static_assert(kSpouseCol[3] + kColWidth + 100 <= kSpouseFrameWidth, "the spouse's columns lie within its frame");
constexpr float kBoxHeight = 285, kLineHeight = 170, kCheckHeight = 255;
constexpr float kSectionLeft = 60, kSectionWidth = 11655;
constexpr float kSpouseFrameTop = 195;  // below the section caption

struct Section {
  const char* frame;
  const char* spouseFrame;
  float top, height;
};
constexpr Section kBusinessAB{"Frame4", "Frame2", 720, 2280};
constexpr Section kBusinessCD{"Frame5", "Frame3", 3030, 1950};
constexpr Section kReit{"Frame6", "Frame7", 5010, 930};
constexpr float kTotalsTop = 5970;

enum class BoxLook { Income, Share, Total };

class DesignBuilder {
 public:
  std::vector<CtlSpec> rows;

  const char* Keep(const std::string& s) { return pool_.emplace_back(s).c_str(); }
  const char* NextLabel() { return Keep("Label" + std::to_string(nextLabel_++)); }

  void Label(const char* name, const char* container, float left, float top, float width, float height,
             const char* caption, OleColor fore = kDefaultColor, bool bold = false, int alignment = 0,
             float fontSize = 8.25f) {
    rows.push_back({.kind = CtlKind::Label, .name = name, .container = container, .left = left, .top = top,
                    .width = width, .height = height, .caption = caption, .fontSize = fontSize, .bold = bold,
                    .foreColor = fore, .alignment = alignment, .transparent = true});
  }
  // A heading stack over a box: one label per line, the last line just above
  // `bottom`. Named labels come first in `names`; the rest are numbered.
  // Each label is centred over the box and reaches `overhang` beyond it on
  // either side.
  void Heading(const char* container, float left, float bottom, std::initializer_list<const char*> lines,
               std::initializer_list<const char*> names = {}, float overhang = 60) {
    float top = bottom - kLineHeight * static_cast<float>(lines.size());
    auto name = names.begin();
    for (const char* line : lines) {
      const char* n = name != names.end() ? *name++ : NextLabel();
      Label(n, container, left - overhang, top, kColWidth + 2 * overhang, kLineHeight, line, kDefaultColor, false,
            2);
      top += kLineHeight;
    }
  }
  // A business's net income and its pass-thru distributions take an amount
  // of either sign (a business loss), as the totals, the program's own
  // figures, do; wages, W-2 wages paid and depreciable assets are never
  // below zero. A box shows its amount in the window's period: typed
  // weekly, made yearly, it may pass the largest amount a user types. Its
  // figure is set a quarter point below the window's 8.25: the fitting grows
  // a box's width exactly by the screen's factor, but its font to whole
  // pixels, up to a pixel more (8.25 points grown to 11 show at 15 pixels on
  // 1280 by 800), and a loss's "-$ 9,999,999.00" then ran past the box.
  void Box(const char* name, int index, const char* container, float left, float top, BoxLook look) {
    const OleColor back = look == BoxLook::Income ? kWhite : look == BoxLook::Share ? kLightGrey : kLightCyan;
    const bool wages = std::strcmp(name, "CWages") == 0 || std::strcmp(name, "DWages") == 0;
    const bool takesLoss = look == BoxLook::Total || (look == BoxLook::Income && !wages);
    rows.push_back({.kind = CtlKind::TextBox, .name = name, .index = index, .container = container,
                    .left = left, .top = top, .width = kColWidth, .height = kBoxHeight, .fontSize = 8,
                    .backColor = back,
                    .locked = look == BoxLook::Total,
                    .number = takesLoss ? NumberKind::SignedAmount : NumberKind::Amount,
                    .numberLargest = kLargestYearlyItem});
  }
  void Check(const char* name, int index, const char* container, float left, float top) {
    rows.push_back({.kind = CtlKind::Check, .name = name, .index = index, .container = container, .left = left,
                    .top = top, .width = kCheckWidth, .height = kCheckHeight, .caption = "Service Trade"});
  }
  void Frame(const char* name, const char* container, float left, float top, float width, float height,
             const char* caption, OleColor fore) {
    rows.push_back({.kind = CtlKind::Frame, .name = name, .container = container, .left = left, .top = top,
                    .width = width, .height = height, .caption = caption, .bold = true, .foreColor = fore});
  }
  void Menu(const char* name, const char* container, const char* caption, bool checked = false) {
    rows.push_back({.kind = CtlKind::Menu, .name = name, .container = container, .caption = caption,
                    .checked = checked});
  }

 private:
  std::deque<std::string> pool_;
  int nextLabel_ = 40;
};

// The texts in which the two windows differ.
struct WindowTexts {
  const char* heading;          // LabelC1
  const char* tradeNote;        // Label1
  const char* soleCaption;      // Frame4
  const char* incomeGroup;      // over the first two columns
  const char* shareGroup;       // over the W-2 wage and asset columns
  const char* reitRow;          // Label20
  const char* helpItem;         // HelpBus or Bus
  const char* exitCaption;
  const char* helpCaption;
};

constexpr WindowTexts kClaimantTexts{
    "Income and Wages from Business Entities in which Claimant Has Ownership (May Qualify for 20% Tax Deduction)",
    "Check if Business is in a Service Trade (health, law, consulting, athletics, financial, accounting, "
    "brokerage, trading) Subject to Deduction Phase-out",
    "Sole Proprietorship, LLC, or Partnership Where Net Business Income Is Subject to SE Taxes Payable by the "
    "Individual",
    "Claimant's Business Income",
    "Claimant's Allocable Share Of",
    "Claimant",
    "HelpBus",
    "           Exit",
    "           Help With Business Deduction",
};

constexpr WindowTexts kOtherTexts{
    "Income and Wages from Business Entities in which Other Party Has Ownership (May Qualify for 20% Tax "
    "Deduction)",
    "Check if Business is in a Service Trade (health, law, consulting, athletics, accounting, financial, "
    "brokerage, trading) Subject to Deduction Phase-out",
    "Sole Proprietorship, LLC, or Partnership Where Net Income Is Treated as Earned Wages Subject to SE taxes "
    "Payable by the Individual",
    "Other's Business Income",
    "Other's Allocable Share Of",
    "Other Party",
    "Bus",
    "     Exit",
    "     Help With Business Deduction",
};

// One section of two business rows (A and B, or C and D): the party's half,
// then the new spouse's frame.
void BusinessRows(DesignBuilder& d, const Section& s, const WindowTexts& t, bool soleProprietor) {
  const float stackBottom = soleProprietor ? 1085 : 745;
  const float firstRow = stackBottom + 25;
  const float rowPitch = 570;
  const char* names[2][4];
  const char* rowLabels[2];
  const char* checks[2];
  if (soleProprietor) {
    const char* n[2][4] = {{"AWages", "ANot", "AW2", "ACap"}, {"BWages", "BNot", "BW2", "BCap"}};
    std::copy(&n[0][0], &n[0][0] + 8, &names[0][0]);
    rowLabels[0] = "LabelC7";
    rowLabels[1] = "Label4";
    checks[0] = "ATrade";
    checks[1] = "BTrade";
  } else {
    const char* n[2][4] = {{"CWages", "CPass", "CW2", "CCap"}, {"DWages", "DPass", "DW2", "DCap"}};
    std::copy(&n[0][0], &n[0][0] + 8, &names[0][0]);
    rowLabels[0] = "Label3";
    rowLabels[1] = "Label7";
    checks[0] = "CTrade";
    checks[1] = "DTrade";
  }
  const BoxLook looks[4] = {BoxLook::Income, BoxLook::Income, BoxLook::Share, BoxLook::Share};

  auto headings = [&](const char* container, const float* cols, float bottom) {
    if (soleProprietor) {
      d.Heading(container, cols[0], bottom, {"Net Income", "Subject to SE", "And Qualified", "For Deduction"});
      d.Heading(container, cols[1], bottom, {"Net Income", "Subject to SE", "Not Qualified", "For Deduction"});
    } else {
      d.Heading(container, cols[0], bottom, {"W-2 Wages"});
      d.Heading(container, cols[1], bottom, {"Pass-thru", "Distributions "});
    }
    d.Heading(container, cols[2], bottom, {"Employee", "W-2 Wages"});
    d.Heading(container, cols[3], bottom, {"Depreciable", "Assets"});
  };

  // The party's half.
  d.Label(d.NextLabel(), s.frame, kPartyCol[0] - 90, 210, kGroupWidth, 195, t.incomeGroup, kBlue, false, 2);
  d.Label(d.NextLabel(), s.frame, kPartyCol[2] - 90, 210, kGroupWidth, 195, t.shareGroup, kBlue, false, 2);
  headings(s.frame, kPartyCol, stackBottom);
  for (int r = 0; r < 2; ++r) {
    const float top = firstRow + rowPitch * static_cast<float>(r);
    d.Label(rowLabels[r], s.frame, kRowLabelLeft, top, kRowLabelWidth, 255,
            soleProprietor ? (r == 0 ? "Business A" : "Business B") : (r == 0 ? "Business C" : "Business D"),
            kDefaultColor, true);
    // The check box is drawn under its row, and comes after it by Tab.
    for (int c = 0; c < 4; ++c) d.Box(names[r][c], 0, s.frame, kPartyCol[c], top, looks[c]);
    d.Check(checks[r], 0, s.frame, kRowLabelLeft, top + kBoxHeight);
  }

  // The new spouse's frame.
  d.Frame(s.spouseFrame, s.frame, kSpouseFrameLeft, kSpouseFrameTop, kSpouseFrameWidth,
          s.height - kSpouseFrameTop - 15, "New Spouse", kBlue);
  const float shift = kSpouseFrameTop;
  d.Label(d.NextLabel(), s.spouseFrame, kSpouseCol[2] - 90, 210 - shift, kGroupWidth, 195,
          "Spouse's Allocable Share Of", kBlue, false, 2);
  headings(s.spouseFrame, kSpouseCol, stackBottom - shift);
  for (int r = 0; r < 2; ++r) {
    const float top = firstRow + rowPitch * static_cast<float>(r) - shift;
    for (int c = 0; c < 4; ++c) d.Box(names[r][c], 1, s.spouseFrame, kSpouseCol[c], top, looks[c]);
    d.Check(checks[r], 1, s.spouseFrame, kSpouseCheckLeft, top + kBoxHeight);
  }
}

std::vector<CtlSpec> BuildDesign(DesignBuilder& d, const WindowTexts& t) {
  d.rows.push_back({.kind = CtlKind::Frame, .name = "Frame1", .left = 0, .top = 0, .width = 11775, .height = 7080});
  d.Label("LabelC1", "Frame1", 120, 60, 11535, 240, t.heading, kDefaultColor, true);
  d.Label("Label1", "Frame1", 120, 300, 11535, 420, t.tradeNote);

  // Sole proprietorships, LLCs and partnerships.
  d.Frame(kBusinessAB.frame, "Frame1", kSectionLeft, kBusinessAB.top, kSectionWidth, kBusinessAB.height,
          t.soleCaption, kRed);
  BusinessRows(d, kBusinessAB, t, true);

  // S corporations.
  d.Frame(kBusinessCD.frame, "Frame1", kSectionLeft, kBusinessCD.top, kSectionWidth, kBusinessCD.height,
          "S-Corp Where Earned Wages Are Subject to FICA Payable at the Corporate Level and Profit Is Passed "
          "Through to the Individual",
          kRed);
  BusinessRows(d, kBusinessCD, t, false);

  // REIT, cooperative and publicly traded partnership income.
  d.Frame(kReit.frame, "Frame1", kSectionLeft, kReit.top, kSectionWidth, kReit.height,
          "REIT Dividends, Cooperative Dividends, and Publicly Traded Partnership Income", kRed);
  d.Heading(kReit.frame, kPartyCol[1], 580, {"Pass-thru", "Distributions "});
  d.Label("Label20", kReit.frame, kRowLabelLeft, 585, kRowLabelWidth, 255, t.reitRow, kDefaultColor, true);
  d.Box("REIT", 0, kReit.frame, kPartyCol[1], 585, BoxLook::Income);
  d.Frame(kReit.spouseFrame, kReit.frame, kSpouseFrameLeft, kSpouseFrameTop, kSpouseFrameWidth,
          kReit.height - kSpouseFrameTop - 15, "New Spouse", kBlue);
  d.Heading(kReit.spouseFrame, kSpouseCol[1], 580 - kSpouseFrameTop, {"Pass-thru", "Distributions "});
  d.Box("REIT", 1, kReit.spouseFrame, kSpouseCol[1], 585 - kSpouseFrameTop, BoxLook::Income);

  // Totals row, on the window's frame.
  const float boxTop = kTotalsTop + 530;
  const float partyWages = kSectionLeft + kPartyCol[0], partyPass = kSectionLeft + kPartyCol[1];
  const float spouseWages = kSectionLeft + kSpouseFrameLeft + kSpouseCol[0];
  const float spousePass = kSectionLeft + kSpouseFrameLeft + kSpouseCol[1];
  // "Business Income" is wider than a box: its headings reach further out,
  // so that it stays on its one line.
  constexpr float kWideOverhang = 180;
  d.Heading("Frame1", partyWages, boxTop - 20, {"Business Income", "Subject to SE", "and/or FICA"}, {},
            kWideOverhang);
  d.Heading("Frame1", partyPass, boxTop - 20, {"Pass-thru", "Distributions "});
  d.Heading("Frame1", spouseWages, boxTop - 20, {"Business Income", "Subject to SE", "and/or FICA"},
            {"Label26", "Label17", "Label38"}, kWideOverhang);
  d.Heading("Frame1", spousePass, boxTop - 20, {"Pass-thru", "Distributions "}, {"Label16", "Label27"});
  d.Label("Label9", "Frame1", kSectionLeft + kRowLabelLeft, boxTop, kRowLabelWidth, 255, "Totals", kDefaultColor,
          true);
  d.Box("TotalWages", 0, "Frame1", partyWages, boxTop, BoxLook::Total);
  d.Box("TotalPass", 0, "Frame1", partyPass, boxTop, BoxLook::Total);
  // The period label stands between the party's and the new spouse's totals.
  const float timeLeft = kSectionLeft + kPartyCol[2];
  d.Label("PTimeLabel", "Frame1", timeLeft, boxTop, spouseWages - 60 - timeLeft, 285, "YEARLY", kRed, true, 2,
          9.75f);
  d.Box("TotalWages", 1, "Frame1", spouseWages, boxTop, BoxLook::Total);
  d.Box("TotalPass", 1, "Frame1", spousePass, boxTop, BoxLook::Total);

  // Menus.
  d.Menu("Time", nullptr, "Entry Time Period");
  d.Menu("Yearly", "Time", "Yearly", true);
  d.Menu("Monthly", "Time", "Monthly");
  d.Menu("SemiWeekly", "Time", "SemiWeekly");
  d.Menu("Weekly", "Time", "Weekly");
  d.Menu("ExitOut", nullptr, t.exitCaption);
  d.Menu(t.helpItem, nullptr, t.helpCaption);
  return d.rows;
}

std::span<const CtlSpec> ClaimantDesign() {
  static DesignBuilder builder;
  static const std::vector<CtlSpec> rows = BuildDesign(builder, kClaimantTexts);
  return rows;
}

std::span<const CtlSpec> OtherDesign() {
  static DesignBuilder builder;
  static const std::vector<CtlSpec> rows = BuildDesign(builder, kOtherTexts);
  return rows;
}

struct PeriodItem {
  BusinessPeriod period;
  const char* menu;
  const char* word;
};
constexpr PeriodItem kPeriods[] = {
    {BusinessPeriod::Yearly, "Yearly", "YEARLY"},
    {BusinessPeriod::Monthly, "Monthly", "MONTHLY"},
    {BusinessPeriod::SemiWeekly, "SemiWeekly", "SEMIWEEKLY"},
    {BusinessPeriod::Weekly, "Weekly", "WEEKLY"},
};

const PeriodItem& PeriodOf(BusinessPeriod p) { return kPeriods[static_cast<int>(p)]; }

}  // namespace

// ---------------------------------------------------------------------------

BusinessWindow::BusinessWindow(const QString& name, const QString& caption, std::span<const CtlSpec> design,
                               const PartyLinks& links)
    : Form(name, caption, 11775, 7080, design), links_(links) {
  for (const BusinessBoxSpec& box : kBusinessBoxes) {
    for (int16_t index = 0; index <= 1; ++index) {
      Control& c = C(QString::fromLatin1(box.name), index);
      c.GotFocus = [this, &box, index] { Amount_GotFocus(box, index); };
      c.KeyPress = [this, &box, index](int& keyAscii) { Amount_KeyPress(box, index, keyAscii); };
      c.KeyUp = [this, &box, index](int& keyCode, int shift) { Amount_KeyUp(box, index, keyCode, shift); };
      c.LostFocus = [this, &box, index] { Amount_LostFocus(box, index); };
      c.AmountEdit = [this, &box, index] { Amount_Store(box, index); };
    }
  }
  // The user's switch converts every box: one holding a slip is named first
  // and nothing is converted.
  const auto period = [this](BusinessPeriod p) {
    return [this, p] {
      if (RefuseUnreadNumberBoxes({static_cast<Form*>(this)})) return;
      PeriodCommand(p);
      periodChosen_ = p;
    };
  };
  C("Yearly").Click = period(BusinessPeriod::Yearly);
  C("Monthly").Click = period(BusinessPeriod::Monthly);
  C("SemiWeekly").Click = period(BusinessPeriod::SemiWeekly);
  C("Weekly").Click = period(BusinessPeriod::Weekly);
  C("ExitOut").Click = [this] { ExitOut_Click(); };
}

Form& BusinessWindow::IncomeWindowForm() {
  if (links_.claimant) return Forms::Get<Form13>();
  return Forms::Get<Form14>();
}

void BusinessWindow::Form_Activate() {
  // A hidden window holds yearly amounts, which every computation and the
  // case file rely on: an activation that arrives after the window was
  // hidden changes nothing.
  if (!isVisible()) return;
  // The window is shown with fresh totals in the period the user last chose
  // from its menu (monthly until then), however it is opened or come back
  // to: after its Exit, from its help or from any window of the program. A
  // slip held in another period converts to nothing: it is named, as
  // leaving its box names it, and the window stays in its period, so that
  // the slip once mended is read in the period it was typed in.
  const BusinessPeriod wanted = periodChosen_;
  bool slipHeld = false;
  // Named once, as the window is shown; come back to (from the message
  // among others) it stays in its period without a word.
  const bool anew = ShownAnew();
  if (!C(QString::fromLatin1(PeriodOf(wanted).menu)).Checked())
    for (const auto& cp : Controls())
      if (cp->Number() != NumberKind::None && !cp->Locked() && cp->Visible() && cp->Enabled() &&
          !ReadNumberBox(*cp).value)
        slipHeld = true;
  if (!slipHeld) {
    Yearly_Click();
    AddBusinessVars(0);
    AddBusinessVars(1);
    PeriodCommand(wanted);
  }
  FocusFirstEntryBoxOnOpening();
  if (slipHeld && anew) RefuseUnreadNumberBoxes({static_cast<Form*>(this)});
}

void BusinessWindow::Form_Unload(int& cancel) {
  // Never destroyed: the boxes hold the case for the whole run.
  cancel = 1;
  // The window stays open on a box that holds no amount, named, before
  // anything is converted or handed to the income window.
  if (Quitting != 1 && RefuseUnreadNumberBoxes({static_cast<Form*>(this)})) return;
  Yearly_Click();
  Form& income = IncomeWindowForm();
  // The party's income window goes yearly too, so that both hold yearly
  // amounts (a slip there named first); it comes back in the user's period
  // as it is activated again.
  auto& incomeWindow = static_cast<IncomeWindow&>(income);
  if (!incomeWindow.RefuseSlips()) incomeWindow.Yearly_Click();
  AddBusinessVars(0);
  AddBusinessVars(1);
  // The income window keeps an amount only while its box holds a number, so
  // the business income travels as the boxes' texts.
  const QString prefix = links_.claimant ? QStringLiteral("ClaimSelf") : QStringLiteral("PayerSelf");
  if (Control* self = income.Find(prefix)) self->SetText(Format(links_.party->TotalIncome, kHandOverPattern));
  if (Control* self1 = income.Find(prefix + QLatin1Char('1')))
    self1->SetText(Format(links_.spouse->TotalIncome, kHandOverPattern));
  Hide();
}

void BusinessWindow::ExitOut_Click() {
  int cancel = 1;
  Form_Unload(cancel);
}

void BusinessWindow::ShowHelp() { ShowBusinessHelp(); }

void BusinessWindow::AssignBusinessVars(int16_t index) {
  BusinessColumn& column = Column(index);
  for (const BusinessBoxSpec& box : kBusinessBoxes) {
    if (const std::optional<double> v = ReadNumberBox(C(QString::fromLatin1(box.name), index)).value)
      column.*box.item = *v;
  }
}

void BusinessWindow::AddBusinessVars(int16_t index) {
  BusinessColumn& column = Column(index);
  // A slip ("379o", "abc") is no amount: the box keeps it for mending and
  // nothing is totalled until it is mended. (The written behaviour emptied
  // such a box and counted it as 0, which changed the money without a
  // word.) Leaving the box, the close or the next computation names it.
  for (const BusinessBoxSpec& box : kBusinessBoxes)
    if (!ReadNumberBox(C(QString::fromLatin1(box.name), index)).value) return;
  for (const BusinessBoxSpec& box : kBusinessBoxes) {
    Control& c = C(QString::fromLatin1(box.name), index);
    SettleTypedAmount(c);
    if (!NumberBoxBlank(c)) {
      c.SetText(AmountBoxText(column.*box.item));
    } else {
      c.SetText(QString());
      column.*box.item = 0;
    }
  }
  TotalBusinessColumn(*links_.party);
  TotalBusinessColumn(*links_.spouse);
  C("TotalWages", 0).SetText(AmountBoxText(links_.party->TotalWages));
  C("TotalWages", 1).SetText(AmountBoxText(links_.spouse->TotalWages));
  C("TotalPass", 0).SetText(AmountBoxText(links_.party->TotalPass));
  C("TotalPass", 1).SetText(AmountBoxText(links_.spouse->TotalPass));
  PartyIncome.*links_.selfIncome = links_.party->TotalIncome;
  PartyIncome.*links_.spouseSelfIncome = links_.spouse->TotalIncome;
}

void BusinessWindow::AssignNewVars() {
  const BusinessColumn& p = *links_.party;
  const BusinessColumn& s = *links_.spouse;
  PartyIncomeBlock& in = PartyIncome;
  auto diff = [](double a, double b) { return ToSingle(a - b); };
  auto sum = [](double a, double b) { return ToSingle(a + b); };
  in.*links_.seIncome = diff(in.*links_.selfIncome, p.TotalPass + p.TotalSCorpWages);
  in.*links_.spouseSEIncome =
      diff(in.*links_.spouseSelfIncome, s.TotalPass + s.TotalSCorpWages);
  in.*links_.stPassIncome = sum(in.*links_.stIncome, p.TotalPass);
  in.*links_.spouseSTPassIncome = sum(in.*links_.spouseSTIncome, s.TotalPass);
  in.*links_.wageIncome = sum(in.*links_.earnedIncome, p.TotalSCorpWages);
  in.*links_.spouseWageIncome = sum(in.*links_.spouseEarnedIncome, s.TotalSCorpWages);
}

void BusinessWindow::GetBusinessDeduction(const float& agi) {
  auto trade = [this](const char* box, int16_t index) {
    return static_cast<int16_t>(C(QString::fromLatin1(box), index).Value());
  };
  // The deduction is worked out in 4-byte floats, as the tax estimates are.
  auto entries = [&](const BusinessColumn& c, int16_t index) {
    const auto f = [](double v) { return ToSingle(v); };
    return std::array<BusinessEntry, 4>{{
        {f(c.AWages), f(c.AW2), 0, f(c.ACap), trade("ATrade", index)},
        {f(c.BWages), f(c.BW2), 0, f(c.BCap), trade("BTrade", index)},
        {f(c.CPass), f(c.CW2), f(c.CWages), f(c.CCap), trade("CTrade", index)},
        {f(c.DPass), f(c.DW2), f(c.DWages), f(c.DCap), trade("DTrade", index)},
    }};
  };
  BusinessDeductionInputs in;
  in.filingStatus = *links_.filingStatus;
  in.age65 = PartyIncome.*links_.age65;
  in.itemizedDeductions = ToSingle(PartyIncome.*links_.itemizedAmt);
  in.ltIncome = ToSingle(PartyIncome.*links_.ltIncome);
  in.spouseLTIncome = ToSingle(PartyIncome.*links_.spouseLTIncome);
  in.party = entries(*links_.party, 0);
  in.spouse = entries(*links_.spouse, 1);
  in.reit = ToSingle(links_.party->REIT);
  in.spouseReit = ToSingle(links_.spouse->REIT);
  const BusinessDeductionResult r = ComputeBusinessDeduction(agi, in);
  PartyIncome.*links_.qbiDeduction = r.deduction;
  PartyIncome.*links_.qbiLoss = r.loss;
}

// ---------------------------------------------------------------------------
// Entry periods

void BusinessWindow::Yearly_Click() { PeriodCommand(BusinessPeriod::Yearly); }
void BusinessWindow::Monthly_Click() { PeriodCommand(BusinessPeriod::Monthly); }
void BusinessWindow::SemiWeekly_Click() { PeriodCommand(BusinessPeriod::SemiWeekly); }
void BusinessWindow::Weekly_Click() { PeriodCommand(BusinessPeriod::Weekly); }

void BusinessWindow::PeriodCommand(BusinessPeriod period) {
  // Totals first, so that an amount just typed is converted with the rest.
  AddBusinessVars(0);
  AddBusinessVars(1);
  Control& item = C(QString::fromLatin1(PeriodOf(period).menu));
  if (item.Checked()) {
    BusinessTimeFactor = 1;
  } else {
    BusinessTimeFactor = 1;
    for (const PeriodItem& old : kPeriods) {
      Control& oldItem = C(QString::fromLatin1(old.menu));
      if (oldItem.Checked()) {
        oldItem.SetChecked(false);
        BusinessTimeFactor = BusinessPeriodFactor(old.period, period);
        break;
      }
    }
    item.SetChecked(true);
    C("PTimeLabel").SetCaption(QString::fromLatin1(PeriodOf(period).word));
  }
  BusinessTimeAdjust(period);
}

void BusinessWindow::BusinessTimeAdjust(BusinessPeriod to) {
  ScaleBusinessColumn(*links_.party, BusinessTimeFactor, to);
  ScaleBusinessColumn(*links_.spouse, BusinessTimeFactor, to);
  for (const BusinessBoxSpec& box : kBusinessBoxes) {
    for (int16_t index = 0; index <= 1; ++index) {
      // The item's edit begins afresh in the new period; a slip stays as typed.
      Control& c = C(QString::fromLatin1(box.name), index);
      SettleTypedAmount(c);
      if (ReadNumberBox(c).value) c.SetText(AmountBoxText(Column(index).*box.item));
    }
  }
  for (int16_t index = 0; index <= 1; ++index)
    C("TotalWages", index).SetText(AmountBoxText(Column(index).TotalWages));
  for (int16_t index = 0; index <= 1; ++index)
    C("TotalPass", index).SetText(AmountBoxText(Column(index).TotalPass));
}

// ---------------------------------------------------------------------------
// Amount boxes

void BusinessWindow::Amount_GotFocus(const BusinessBoxSpec& box, int16_t index) {
  // The caret goes after the currency sign.
  SettleTypedAmount(C(QString::fromLatin1(box.name), index));
  C(QString::fromLatin1(box.name), index).PlaceCaretOnFocus(1);
}

void BusinessWindow::Amount_KeyPress(const BusinessBoxSpec&, int16_t, int& keyAscii) {
  if (keyAscii == Key::Return) keyAscii = 0;
}

void BusinessWindow::Amount_KeyUp(const BusinessBoxSpec& box, int16_t index, int& keyCode, int) {
  Amount_Store(box, index);
  if (keyCode == Key::Return) C(QString::fromLatin1(box.enterTarget), index).SetFocus();
}

void BusinessWindow::Amount_Store(const BusinessBoxSpec& box, int16_t index) {
  StoreTypedAmount(C(QString::fromLatin1(box.name), index), Column(index).*box.item);
}

void BusinessWindow::Amount_LostFocus(const BusinessBoxSpec&, int16_t index) { AddBusinessVars(index); }

// ---------------------------------------------------------------------------

Form26::Form26()
    : BusinessWindow(QStringLiteral("Form26"), QStringLiteral("Claimant's Business Income"), ClaimantDesign(),
                     PartyLinks{
                         .party = &ClaimBus,
                         .spouse = &ClaimSpouseBus,
                         .selfIncome = &PartyIncomeBlock::ClaimSelfIncome,
                         .spouseSelfIncome = &PartyIncomeBlock::ClaimSpouseSelfIncome,
                         .seIncome = &PartyIncomeBlock::ClaimSEIncome,
                         .spouseSEIncome = &PartyIncomeBlock::ClaimSpouseSEIncome,
                         .stIncome = &PartyIncomeBlock::ClaimSTIncome,
                         .spouseSTIncome = &PartyIncomeBlock::ClaimSpouseSTIncome,
                         .stPassIncome = &PartyIncomeBlock::ClaimSTPassIncome,
                         .spouseSTPassIncome = &PartyIncomeBlock::ClaimSpouseSTPassIncome,
                         .earnedIncome = &PartyIncomeBlock::ClaimEarnedIncome,
                         .spouseEarnedIncome = &PartyIncomeBlock::ClaimSpouseEarnedIncome,
                         .wageIncome = &PartyIncomeBlock::ClaimWageIncome,
                         .spouseWageIncome = &PartyIncomeBlock::ClaimSpouseWageIncome,
                         .itemizedAmt = &PartyIncomeBlock::ClaimItemizedAmt,
                         .ltIncome = &PartyIncomeBlock::ClaimLTIncome,
                         .spouseLTIncome = &PartyIncomeBlock::ClaimSpouseLTIncome,
                         .qbiDeduction = &PartyIncomeBlock::ClaimQBIDeduction,
                         .qbiLoss = &PartyIncomeBlock::ClaimQBILoss,
                         .age65 = &PartyIncomeBlock::ClaimAge65,
                         .filingStatus = &ClaimFilingStatus,
                         .claimant = true,
                     }) {
  C("HelpBus").Click = [this] { HelpBus_Click(); };
}

void Form26::HelpBus_Click() { ShowHelp(); }

void Form26::BusDeduction(const float& taxableIncome, const float& qualifiedIncome, const float& w2Wages,
                          const float& depreciableAssets, const std::string& filingStatus,
                          const int16_t& serviceTrade, float& deduction) {
  ::BusDeduction(taxableIncome, qualifiedIncome, w2Wages, depreciableAssets, filingStatus, serviceTrade, deduction);
}

Form27::Form27()
    : BusinessWindow(QStringLiteral("Form27"), QStringLiteral("Other Party's Business Income"), OtherDesign(),
                     PartyLinks{
                         .party = &OtherBus,
                         .spouse = &OtherSpouseBus,
                         .selfIncome = &PartyIncomeBlock::OtherSelfIncome,
                         .spouseSelfIncome = &PartyIncomeBlock::OtherSpouseSelfIncome,
                         .seIncome = &PartyIncomeBlock::OtherSEIncome,
                         .spouseSEIncome = &PartyIncomeBlock::OtherSpouseSEIncome,
                         .stIncome = &PartyIncomeBlock::OtherSTIncome,
                         .spouseSTIncome = &PartyIncomeBlock::OtherSpouseSTIncome,
                         .stPassIncome = &PartyIncomeBlock::OtherSTPassIncome,
                         .spouseSTPassIncome = &PartyIncomeBlock::OtherSpouseSTPassIncome,
                         .earnedIncome = &PartyIncomeBlock::OtherEarnedIncome,
                         .spouseEarnedIncome = &PartyIncomeBlock::OtherSpouseEarnedIncome,
                         .wageIncome = &PartyIncomeBlock::OtherWageIncome,
                         .spouseWageIncome = &PartyIncomeBlock::OtherSpouseWageIncome,
                         .itemizedAmt = &PartyIncomeBlock::OtherItemizedAmt,
                         .ltIncome = &PartyIncomeBlock::OtherLTIncome,
                         .spouseLTIncome = &PartyIncomeBlock::OtherSpouseLTIncome,
                         .qbiDeduction = &PartyIncomeBlock::OtherQBIDeduction,
                         .qbiLoss = &PartyIncomeBlock::OtherQBILoss,
                         .age65 = &PartyIncomeBlock::OtherAge65,
                         .filingStatus = &OtherFilingStatus,
                         .claimant = false,
                     }) {
  C("Bus").Click = [this] { Bus_Click(); };
}

void Form27::Bus_Click() { ShowHelp(); }
