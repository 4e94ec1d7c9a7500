#include "case/Form1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "case/SwitchGlobals.h"
#include "platform/Convert.h"
#include "shell/BoxNames.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "shell/NumberKindInForce.h"

namespace {

constexpr OleColor kRed = 0x0000FF;
constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kCyan = 0xFFFFC0;  // read-only boxes: red 192, green 255, blue 255
constexpr OleColor kTitle = SysColor::ActiveTitleBar;
constexpr float kOuter = 9.75f;  // outer frame captions

// clang-format off
const CtlSpec kDesign[] = {
    // --- Case status ---------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame4", .left = 105, .top = 45, .width = 4725, .height = 3555,
     .caption = "Case Status", .fontSize = kOuter, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Label, .name = "NameLabel", .container = "Frame4", .left = 120, .top = 300, .width = 945,
     .height = 255, .caption = "Case Name"},
    {.kind = CtlKind::TextBox, .name = "ClaimantName", .container = "Frame4", .left = 1080, .top = 270,
     .width = 3480, .height = 285, .backColor = kWhite},
    {.kind = CtlKind::Label, .name = "ParentLabel", .container = "Frame4", .left = 120, .top = 1905, .width = 2070,
     .height = 255, .caption = "On Worksheet, Claimant is:"},
    {.kind = CtlKind::Option, .name = "MParentOption", .container = "Frame4", .left = 2220, .top = 1890,
     .width = 1110, .height = 255, .caption = "Column 2", .value = 1},
    {.kind = CtlKind::Option, .name = "FParentOption", .container = "Frame4", .left = 3390, .top = 1890,
     .width = 1110, .height = 255, .caption = "Column 1"},
    {.kind = CtlKind::Label, .name = "ClaimAgeLabel", .container = "Frame4", .left = 120, .top = 2235,
     .width = 1290, .height = 255, .caption = "Age of Claimant", .foreColor = kRed},
    {.kind = CtlKind::TextBox, .name = "ClaimAge", .container = "Frame4", .left = 1440, .top = 2205, .width = 555,
     .height = 285, .backColor = kWhite, .number = NumberKind::Age, .maxLength = 5},
    {.kind = CtlKind::Label, .name = "YrsMarriageLabel", .container = "Frame4", .left = 2160, .top = 2235,
     .width = 1500, .height = 255, .caption = "Years of Marriage", .foreColor = kRed},
    {.kind = CtlKind::TextBox, .name = "YrsMarriage", .container = "Frame4", .left = 3720, .top = 2205,
     .width = 555, .height = 285, .backColor = kWhite, .number = NumberKind::Years, .maxLength = 5},
    {.kind = CtlKind::Label, .name = "EdSkillLabel", .container = "Frame4", .left = 120, .top = 2550,
     .width = 3585, .height = 255, .caption = "Claimant's Weighted Education And Skills Score", .foreColor = kRed},
    {.kind = CtlKind::TextBox, .name = "EdSkillScore", .container = "Frame4", .left = 3720, .top = 2520,
     .width = 555, .height = 285, .backColor = kWhite, .number = NumberKind::Rate, .maxLength = 5},
    {.kind = CtlKind::Button, .name = "EdSkillsCommand", .container = "Frame4", .left = 120, .top = 2865,
     .width = 4485, .height = 315, .caption = "View Education/Skills Score Table", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "RunWaWs", .container = "Frame4", .left = 120, .top = 3210, .width = 2310,
     .height = 300, .caption = "Run A Washington Worksheet", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "FinDec", .container = "Frame4", .left = 2460, .top = 3210, .width = 2160,
     .height = 300, .caption = "Run A Financial Declaration", .tag = "1000"},

    // --- Children: drawn in front of the case status frame --------------------
    {.kind = CtlKind::Frame, .name = "AgesFrame", .left = 210, .top = 780, .width = 4425, .height = 1095},
    {.kind = CtlKind::Label, .name = "NumChildLabel", .container = "AgesFrame", .left = 120, .top = 135,
     .width = 3450, .height = 255, .caption = "Number of Children Born during Marriage"},
    {.kind = CtlKind::TextBox, .name = "NumChild", .container = "AgesFrame", .left = 3720, .top = 105,
     .width = 555, .height = 285, .backColor = kWhite, .number = NumberKind::Count, .maxLength = 2},
    {.kind = CtlKind::Label, .name = "MinChildLabel", .container = "AgesFrame", .left = 120, .top = 435,
     .width = 3450, .height = 255, .caption = "Number of Minor Children Remaining"},
    {.kind = CtlKind::TextBox, .name = "MinChild", .container = "AgesFrame", .left = 3720, .top = 405,
     .width = 555, .height = 285, .backColor = kWhite, .number = NumberKind::Count, .maxLength = 2},
    {.kind = CtlKind::Label, .name = "AgesLabel", .container = "AgesFrame", .left = 120, .top = 660,
     .width = 2250, .height = 420, .caption = "Ages of Remaining Minor Children"},
    {.kind = CtlKind::TextBox, .name = "Child", .index = 0, .container = "AgesFrame", .left = 2400, .top = 705,
     .width = 375, .height = 285, .backColor = kWhite, .number = NumberKind::Age, .maxLength = 2},
    {.kind = CtlKind::TextBox, .name = "Child", .index = 1, .container = "AgesFrame", .left = 2790, .top = 705,
     .width = 375, .height = 285, .backColor = kWhite, .number = NumberKind::Age, .maxLength = 2},
    {.kind = CtlKind::TextBox, .name = "Child", .index = 2, .container = "AgesFrame", .left = 3180, .top = 705,
     .width = 375, .height = 285, .backColor = kWhite, .number = NumberKind::Age, .maxLength = 2},
    {.kind = CtlKind::TextBox, .name = "Child", .index = 3, .container = "AgesFrame", .left = 3570, .top = 705,
     .width = 375, .height = 285, .backColor = kWhite, .number = NumberKind::Age, .maxLength = 2},
    {.kind = CtlKind::TextBox, .name = "Child", .index = 4, .container = "AgesFrame", .left = 3960, .top = 705,
     .width = 375, .height = 285, .backColor = kWhite, .number = NumberKind::Age, .maxLength = 2},

    // --- Custody ----------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 4875, .top = 45, .width = 7020, .height = 2205,
     .caption = "Family Custodial Status", .fontSize = kOuter, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Option, .name = "NoMinorOption", .container = "Frame1", .left = 120, .top = 300,
     .width = 2800, .height = 255, .caption = "No Minor Children"},
    {.kind = CtlKind::Option, .name = "CustodialOption", .container = "Frame1", .left = 120, .top = 600,
     .width = 2800, .height = 255, .caption = "Custodial Parent is the Claimant", .value = 1},
    {.kind = CtlKind::Option, .name = "NonCustodialOption", .container = "Frame1", .left = 120, .top = 900,
     .width = 2800, .height = 255, .caption = "Non-Custodial Parent is Claimant"},
    {.kind = CtlKind::Option, .name = "SharedOption", .container = "Frame1", .left = 120, .top = 1200,
     .width = 2860, .height = 255, .caption = "Children are in Shared Possession"},
    {.kind = CtlKind::Option, .name = "SplitOption", .container = "Frame1", .left = 120, .top = 1500,
     .width = 2800, .height = 255, .caption = "Children are in Split Possession"},
    {.kind = CtlKind::Button, .name = "SharedCalc", .container = "Frame1", .left = 120, .top = 1815, .width = 2760,
     .height = 315, .caption = "Enter Shared Parenting Time", .tag = "1000", .visible = false},
    // The shared frame lies behind the split frame at the same place.
    {.kind = CtlKind::Frame, .name = "ShareSplitFrame", .container = "Frame1", .left = 3000, .top = 30,
     .width = 3900, .height = 2115, .caption = "Shared Possession", .bold = true, .foreColor = kTitle,
     .visible = false},
    {.kind = CtlKind::Label, .name = "Label17", .container = "ShareSplitFrame", .left = 1965, .top = 285,
     .width = 900, .height = 420, .caption = "As Nights Per Year", .visible = false, .alignment = 2},
    {.kind = CtlKind::Label, .name = "PercentOfTime", .container = "ShareSplitFrame", .left = 2865, .top = 285,
     .width = 1020, .height = 420, .caption = "% of Time As a Decimal", .visible = false, .alignment = 2},
    {.kind = CtlKind::Label, .name = "Label18", .container = "ShareSplitFrame", .left = 120, .top = 705,
     .width = 1830, .height = 420, .caption = "Time Children Are In Claimant's Possession", .visible = false},
    {.kind = CtlKind::TextBox, .name = "ClaimDays", .container = "ShareSplitFrame", .left = 2010, .top = 735,
     .width = 810, .height = 285, .backColor = kCyan, .visible = false, .locked = true,
     .number = NumberKind::Nights},
    {.kind = CtlKind::TextBox, .name = "PercentOfTimeValue", .container = "ShareSplitFrame", .left = 2940,
     .top = 735, .width = 810, .height = 285, .backColor = kCyan, .visible = false, .locked = true,
     .number = NumberKind::Percent},
    {.kind = CtlKind::Label, .name = "Label19", .container = "ShareSplitFrame", .left = 120, .top = 1200,
     .width = 1830, .height = 420, .caption = "Time Children Are In Other's Possession", .visible = false},
    {.kind = CtlKind::TextBox, .name = "PayerDays", .container = "ShareSplitFrame", .left = 2010, .top = 1230,
     .width = 810, .height = 285, .backColor = kCyan, .visible = false, .locked = true, .number = NumberKind::Nights},
    {.kind = CtlKind::TextBox, .name = "PayerPerCent", .container = "ShareSplitFrame", .left = 2940, .top = 1230,
     .width = 810, .height = 285, .backColor = kCyan, .visible = false, .locked = true, .number = NumberKind::Percent},
    {.kind = CtlKind::Frame, .name = "Frame10", .container = "Frame1", .left = 3000, .top = 30, .width = 3900,
     .height = 2145, .caption = "Split Possession", .bold = true, .foreColor = kTitle, .visible = false},
#define PAX_SPLIT_ROW(I, TOP, LABEL)                                                                            \
    {.kind = CtlKind::Frame, .name = "ChildFrame", .index = I, .container = "Frame10", .left = 50, .top = TOP,  \
     .width = 3800, .height = 235, .visible = false},                                                           \
    {.kind = CtlKind::Label, .name = "ChildLabel", .index = I, .container = "ChildFrame", .containerIndex = I,   \
     .left = 60, .top = 0, .width = 1395, .height = 235, .caption = LABEL},                                     \
    {.kind = CtlKind::Option, .name = "ClaimChild", .index = I, .container = "ChildFrame", .containerIndex = I,  \
     .left = 1590, .top = 0, .width = 1080, .height = 235, .caption = "Claimant"},                              \
    {.kind = CtlKind::Option, .name = "OtherChild", .index = I, .container = "ChildFrame", .containerIndex = I,  \
     .left = 2760, .top = 0, .width = 960, .height = 235, .caption = "Other"}
    PAX_SPLIT_ROW(0, 240, "Youngest Child:"),
    PAX_SPLIT_ROW(1, 504, ""),
    PAX_SPLIT_ROW(2, 768, ""),
    PAX_SPLIT_ROW(3, 1032, ""),
    PAX_SPLIT_ROW(4, 1296, ""),
#undef PAX_SPLIT_ROW
    {.kind = CtlKind::TextBox, .name = "ClaimantPossessionSplit", .container = "Frame10", .left = 1650,
     .top = 1530, .width = 375, .height = 285, .backColor = kCyan, .visible = false, .locked = true,
     .number = NumberKind::Count, .maxLength = 2},
    {.kind = CtlKind::TextBox, .name = "OtherPossessionSplit", .container = "Frame10", .left = 2850, .top = 1530,
     .width = 375, .height = 285, .backColor = kCyan, .visible = false, .locked = true,
     .number = NumberKind::Count, .maxLength = 2},
    {.kind = CtlKind::TextBox, .name = "ClaimantPossession18", .container = "Frame10", .left = 1650, .top = 1830,
     .width = 375, .height = 285, .backColor = kCyan, .visible = false, .locked = true,
     .number = NumberKind::Count, .maxLength = 2},
    {.kind = CtlKind::TextBox, .name = "OtherPossession18", .container = "Frame10", .left = 2850, .top = 1830,
     .width = 375, .height = 285, .backColor = kCyan, .visible = false, .locked = true,
     .number = NumberKind::Count, .maxLength = 2},

    // --- Day care -----------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame9", .left = 4875, .top = 2310, .width = 7020, .height = 1290,
     .caption = "Child Day Care Expenses", .fontSize = kOuter, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Label, .name = "ClaimDayCareLabel", .container = "Frame9", .left = 120, .top = 330,
     .width = 2160, .height = 255, .caption = "Claimant's Monthly Day Care"},
    {.kind = CtlKind::TextBox, .name = "ClaimDayCare", .container = "Frame9", .left = 2280, .top = 300,
     .width = 1125, .height = 285, .backColor = kWhite, .number = NumberKind::Amount},
    {.kind = CtlKind::Label, .name = "ClaimNumCareLabel", .container = "Frame9", .left = 120, .top = 660,
     .width = 2640, .height = 450, .caption = "No. of Children Qualified for Day Care Tax Credit"},
    {.kind = CtlKind::TextBox, .name = "ClaimNumCare", .container = "Frame9", .left = 2820, .top = 735,
     .width = 555, .height = 285, .backColor = kWhite, .number = NumberKind::Count, .maxLength = 5},
    {.kind = CtlKind::Label, .name = "OtherDayCareLabel", .container = "Frame9", .left = 3630, .top = 330,
     .width = 2250, .height = 255, .caption = "Other Party's Monthly Day Care"},
    {.kind = CtlKind::TextBox, .name = "OtherDayCare", .container = "Frame9", .left = 5880, .top = 300,
     .width = 1110, .height = 285, .backColor = kWhite, .number = NumberKind::Amount},
    {.kind = CtlKind::Label, .name = "PayerNumCareLabel", .container = "Frame9", .left = 3630, .top = 660,
     .width = 2640, .height = 450, .caption = "No. of Children Qualified for Day Care Tax Credit"},
    {.kind = CtlKind::TextBox, .name = "OtherNumCare", .container = "Frame9", .left = 6360, .top = 735,
     .width = 555, .height = 285, .backColor = kWhite, .number = NumberKind::Count, .maxLength = 5},

    // --- Health care and special expenses -------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame8", .left = 8190, .top = 3645, .width = 3720, .height = 1050,
     .caption = "Child Health Care Expenses", .fontSize = kOuter, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Label, .name = "ClaimHealthCareLabel", .container = "Frame8", .left = 120, .top = 240,
     .width = 2400, .height = 390, .caption = "Claimant's Health Care Expenses Paid/Mo. for Children"},
    {.kind = CtlKind::TextBox, .name = "ClaimHealthCare", .container = "Frame8", .left = 2540, .top = 270,
     .width = 1110, .height = 285, .backColor = kWhite, .number = NumberKind::Amount},
    {.kind = CtlKind::Label, .name = "OtherHealthCareLabel", .container = "Frame8", .left = 120, .top = 630,
     .width = 2400, .height = 390, .caption = "Other Party's Health Care Expenses Paid/Mo. for Children"},
    {.kind = CtlKind::TextBox, .name = "OtherHealthCare", .container = "Frame8", .left = 2540, .top = 660,
     .width = 1110, .height = 285, .backColor = kWhite, .number = NumberKind::Amount},
    {.kind = CtlKind::Frame, .name = "FrameSpecial", .left = 8190, .top = 4740, .width = 3705, .height = 1050,
     .caption = "Child Special Expenses", .fontSize = kOuter, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Label, .name = "ClaimSpecialLabel", .container = "FrameSpecial", .left = 120, .top = 240,
     .width = 2400, .height = 390, .caption = "Claimant's Education And Special Expenses/Mo."},
    {.kind = CtlKind::TextBox, .name = "ClaimSpecial", .container = "FrameSpecial", .left = 2540, .top = 270,
     .width = 1110, .height = 285, .backColor = kWhite, .number = NumberKind::Amount},
    {.kind = CtlKind::Label, .name = "OtherSpecialLabel", .container = "FrameSpecial", .left = 120, .top = 630,
     .width = 2400, .height = 390, .caption = "Other Party's Education And Special   Expenses/Mo."},
    {.kind = CtlKind::TextBox, .name = "OtherSpecial", .container = "FrameSpecial", .left = 2540, .top = 660,
     .width = 1110, .height = 285, .backColor = kWhite, .number = NumberKind::Amount},

    // --- Transfers and requests --------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame7", .left = 8190, .top = 5835, .width = 3720, .height = 1995},
    {.kind = CtlKind::Label, .name = "MaintLabel", .container = "Frame7", .left = 120, .top = 165, .width = 2420,
     .height = 255, .caption = "Maint Transfer: Other to Claimant"},
    {.kind = CtlKind::TextBox, .name = "CurrentMaintTransfer", .container = "Frame7", .left = 2555, .top = 135,
     .width = 1120, .height = 285, .backColor = kCyan, .amount = true},
    {.kind = CtlKind::Label, .name = "CSLabel2", .container = "Frame7", .left = 120, .top = 165, .width = 2420,
     .height = 255, .caption = "Child Support Transfer:", .visible = false},
    {.kind = CtlKind::TextBox, .name = "ChildSupport", .container = "Frame7", .left = 2555, .top = 135,
     .width = 1120, .height = 285, .backColor = kCyan, .visible = false, .amount = true},
    {.kind = CtlKind::Label, .name = "CSLabel", .container = "Frame7", .left = 120, .top = 435, .width = 3480,
     .height = 390, .caption = "(Will be negative if claimant pays, rather than receives child support)",
     .visible = false},
    {.kind = CtlKind::Check, .name = "ApplyMaintToCS", .container = "Frame7", .left = 120, .top = 465,
     .width = 3480, .height = 255, .caption = "Apply This Maint To The Child Support Calc", .value = 1},
    {.kind = CtlKind::Option, .name = "OptionTaxedToPayer", .container = "Frame7", .left = 120, .top = 840,
     .width = 3480, .height = 240, .caption = "Maint Taxable to Payer", .value = 1},
    {.kind = CtlKind::Option, .name = "OptionTaxedToPayee", .container = "Frame7", .left = 120, .top = 1080,
     .width = 3480, .height = 240, .caption = "Maint Taxable to Payee"},
    {.kind = CtlKind::Button, .name = "ChildSupportButton", .container = "Frame7", .left = 120, .top = 1350,
     .width = 3480, .height = 285, .caption = "Child Support Calculator", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "AlimonyButton", .container = "Frame7", .left = 120, .top = 1665,
     .width = 2400, .height = 285, .caption = "Maintenance Recommendation", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "Clear", .container = "Frame7", .left = 2550, .top = 1665, .width = 1050,
     .height = 285, .caption = "Clear Data", .tag = "1000"},

    // --- Incomes and tax status -------------------------------------------------------------
#define PAX_PARTY_FRAME(FRAME, LEFT, WIDTH, CAPTION, GROUP, PRE, GROSS, GROSS_CAPTION, DEPEND17, STATE_LABEL,        \
                        DEPENDENTS, DEPENDENTS_MAX, ENTER, ENTER_CAPTION)                                           \
    {.kind = CtlKind::Frame, .name = FRAME, .left = LEFT, .top = 3645, .width = WIDTH, .height = 3015,              \
     .caption = CAPTION, .fontSize = kOuter, .bold = true, .foreColor = kTitle},                                    \
    {.kind = CtlKind::Frame, .name = GROUP, .container = FRAME, .left = 60, .top = 255, .width = 3870,               \
     .height = 630},                                                                                               \
    {.kind = CtlKind::Option, .name = PRE "HeadHouse", .container = GROUP, .left = 60, .top = 75, .width = 1860,    \
     .height = 255, .caption = "Head of Household"},                                                               \
    {.kind = CtlKind::Option, .name = PRE "Single", .container = GROUP, .left = 1980, .top = 75, .width = 1800,     \
     .height = 255, .caption = "Single"},                                                                          \
    {.kind = CtlKind::Option, .name = PRE "Married", .container = GROUP, .left = 60, .top = 345, .width = 1860,     \
     .height = 255, .caption = "Married Filing Sep."},                                                             \
    {.kind = CtlKind::Option, .name = PRE "MFJ", .container = GROUP, .left = 1980, .top = 345, .width = 1830,       \
     .height = 255, .caption = "Married Filing Jointly"},                                                          \
    {.kind = CtlKind::Label, .name = PRE "NoteLabel", .container = FRAME, .left = 75, .top = 915, .width = 3870,    \
     .height = 255, .caption = "Note: No Personal Exemptions under 2018 Tax Law", .italic = true},                 \
    {.kind = CtlKind::Label, .name = GROSS "Label", .container = FRAME, .left = 120, .top = 1170, .width = 2460,    \
     .height = 420, .caption = GROSS_CAPTION},                                                                      \
    {.kind = CtlKind::TextBox, .name = GROSS, .container = FRAME, .left = 2640, .top = 1215, .width = 1230,         \
     .height = 285, .backColor = kCyan, .locked = true},                                                           \
    {.kind = CtlKind::Label, .name = DEPEND17 "Label", .container = FRAME, .left = 120, .top = 1605, .width = 3120,  \
     .height = 420, .caption = "Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit"},        \
    {.kind = CtlKind::TextBox, .name = DEPEND17, .container = FRAME, .left = 3315, .top = 1650, .width = 555,       \
     .height = 285, .backColor = kWhite, .number = NumberKind::Count, .maxLength = 2},                              \
    {.kind = CtlKind::Label, .name = PRE "StateTaxLabel", .container = FRAME, .left = 120, .top = 2115,             \
     .width = 1380, .height = 255, .caption = STATE_LABEL},                                                         \
    {.kind = CtlKind::Combo, .name = PRE "StateTaxCombo", .container = FRAME, .left = 1500, .top = 2085,           \
     .width = 1230, .height = 315, .caption = "As Rate", .backColor = kWhite},                                     \
    {.kind = CtlKind::TextBox, .name = PRE "StateTax", .container = FRAME, .left = 2790, .top = 2100,               \
     .width = 1080, .height = 285, .caption = ".00", .backColor = kWhite, .number = NumberKind::Amount},           \
    {.kind = CtlKind::Label, .name = PRE "StateTaxLabel2", .container = FRAME, .left = 2145, .top = 2400,           \
     .width = 1725, .height = 255, .caption = "As Rate or Amount/Yr", .alignment = 1},                             \
    {.kind = CtlKind::TextBox, .name = DEPENDENTS, .container = FRAME, .left = 120, .top = 2385, .width = 375,      \
     .height = 285, .caption = "No", .backColor = kWhite, .visible = false, .maxLength = DEPENDENTS_MAX},           \
    {.kind = CtlKind::Button, .name = ENTER, .container = FRAME, .left = 120, .top = 2670, .width = 3750,           \
     .height = 285, .caption = ENTER_CAPTION, .tag = "1000"}
    PAX_PARTY_FRAME("Frame3", 105, 3990, "Claimant's Income And Tax Status", "Frame5", "Claim", "ClaimGrossInc",
                    "Claimant's Total Gross Income/Mo.", "ClaimDepend17", "State Income Tax ", "ClaimDependents", 2,
                    "EnterClaimIncome", "Enter Claimant's Income and Deductions"),
    PAX_PARTY_FRAME("Frame2", 4140, 4005, "Other Party's Income And Tax Status", "Frame6", "Payer", "PayGrossInc",
                    "Other Party's Total Gross Income/Mo.", "PayerDepend17", "State Income Tax", "PayerDependents", 0,
                    "EnterPayerIncome", "Enter Other Party's Income and Deductions"),
#undef PAX_PARTY_FRAME

    // --- Caregiver characterization -------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "CharacterizationFrame", .left = 105, .top = 6705, .width = 8040,
     .height = 1125, .caption = "Caregiver Characterization", .fontSize = kOuter, .bold = true,
     .foreColor = kTitle},
    {.kind = CtlKind::Option, .name = "CharOption1", .container = "CharacterizationFrame", .left = 120, .top = 255,
     .width = 7800, .height = 255,
     .caption = "The Claimant was the Primary Day To Day Caregiver of the Child(ren).", .foreColor = kRed},
    {.kind = CtlKind::Option, .name = "CharOption2", .container = "CharacterizationFrame", .left = 120, .top = 525,
     .width = 7800, .height = 255,
     .caption = "Claimant Provided At Least Half the Daily Care of the Child(ren) for an Appreciable Time.",
     .foreColor = kRed},
    {.kind = CtlKind::Option, .name = "CharOption3", .container = "CharacterizationFrame", .left = 120, .top = 795,
     .width = 7800, .height = 255,
     .caption = "The Other Parent was the Primary Day To Day Caregiver of the Child(ren).", .foreColor = kRed},

    // --- Product name, shown only while a screen image is taken ---------------------------------
    {.kind = CtlKind::Frame, .name = "TradeMark", .left = 11820, .top = 6510, .width = 3645, .height = 1290,
     .visible = false},
    {.kind = CtlKind::Label, .name = "TradeMarkLabel", .container = "TradeMark", .left = 120, .top = 360,
     .width = 3400, .height = 480, .caption = "Paxwold 2020", .fontSize = 14, .bold = true},

    // --- Menu bar -------------------------------------------------------------------------------
    {.kind = CtlKind::Menu, .name = "File", .caption = "      File"},
    {.kind = CtlKind::Menu, .name = "Save", .container = "File", .caption = "Save Client Data To File"},
    {.kind = CtlKind::Menu, .name = "FileSep1", .container = "File", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Open", .container = "File", .caption = "Open Client Data From File"},
    {.kind = CtlKind::Menu, .name = "FileSep2", .container = "File", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Quit", .container = "File", .caption = "Quit Program"},

    {.kind = CtlKind::Menu, .name = "Print", .caption = "     Print"},
    {.kind = CtlKind::Menu, .name = "PrinterSetup", .container = "Print", .caption = "Printer Setup"},
    {.kind = CtlKind::Menu, .name = "PrintSep1", .container = "Print", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PrintScreenImage", .container = "Print", .caption = "Print Screen Image"},
    {.kind = CtlKind::Menu, .name = "PrintSep2", .container = "Print", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PrintPopup", .container = "Print", .caption = "Print Income Popups"},

    {.kind = CtlKind::Menu, .name = "Defaults", .caption = "     Calculation Default Settings"},
    {.kind = CtlKind::Menu, .name = "FedPov", .container = "Defaults", .caption = "Self-Support Reserve Default"},
    {.kind = CtlKind::Menu, .name = "FedPovGuide", .container = "FedPov", .caption = "Change Self-Support Reserve"},
    {.kind = CtlKind::Menu, .name = "DefSep1", .container = "Defaults", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Split", .container = "Defaults", .caption = "Split Calculation Default"},
    {.kind = CtlKind::Menu, .name = "Arvey", .container = "Split", .caption = "Use \"Arvey\" Method",
     .checked = true},
    {.kind = CtlKind::Menu, .name = "SplitSep1", .container = "Split", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "DualWS", .container = "Split", .caption = "Use Dual Worksheet Method"},
    {.kind = CtlKind::Menu, .name = "DefSep2", .container = "Defaults", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Shared", .container = "Defaults", .caption = "Shared Calculation Default"},
    {.kind = CtlKind::Menu, .name = "SumDays", .container = "Shared", .caption = "Use Sum Of Days Method",
     .checked = true},
    {.kind = CtlKind::Menu, .name = "SharedSep1", .container = "Shared", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "SumDaysColorado", .container = "Shared",
     .caption = "Use Sum Of Days With 1.5 Times The Basic CS Obligation"},
    {.kind = CtlKind::Menu, .name = "SharedSep2", .container = "Shared", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "SquaredDays", .container = "Shared", .caption = "Use Sum Of Days Squared Method"},
    {.kind = CtlKind::Menu, .name = "DefSep3", .container = "Defaults", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "DeviationType", .container = "Defaults",
     .caption = "Other Family Calculation Default"},
    {.kind = CtlKind::Menu, .name = "WholeMethod", .container = "DeviationType",
     .caption = "Use \"Whole Family\" Method (WFM)", .checked = true},
    {.kind = CtlKind::Menu, .name = "DevSep1", .container = "DeviationType", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "IncomeMethod", .container = "DeviationType",
     .caption = "Use \"Second Family\" Method (SFM)"},
    {.kind = CtlKind::Menu, .name = "DefSep4", .container = "Defaults", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Extrap", .container = "Defaults", .caption = "Economic Table Extrapolation"},
    {.kind = CtlKind::Menu, .name = "Dont", .container = "Extrap",
     .caption = "Don't Extrapolate For Combined Net > $12000", .checked = true},
    {.kind = CtlKind::Menu, .name = "ExtrapSep1", .container = "Extrap", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Curve", .container = "Extrap",
     .caption = "Extapolate With A Linear Regression Using Data Points Between 11K and 12K Combined Net"},
    {.kind = CtlKind::Menu, .name = "ExtrapSep2", .container = "Extrap", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Linear", .container = "Extrap",
     .caption = "Extapolate With A Linear Regression Using Data Points Between 9K and 12K Combined Net"},
    {.kind = CtlKind::Menu, .name = "DefSep5", .container = "Defaults", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "linej", .container = "Defaults", .caption = "Sequencing"},
    {.kind = CtlKind::Menu, .name = "AutoCalc", .container = "linej",
     .caption = "Maintenance Is Calculated Before Child Support", .checked = true},
    {.kind = CtlKind::Menu, .name = "SeqSep1", .container = "linej", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "DontAutoCalc", .container = "linej",
     .caption = "Child Support Is Calculated Before Maintenance "},
    {.kind = CtlKind::Menu, .name = "DefSep6", .container = "Defaults", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Table", .container = "Defaults", .caption = "Economic TableTo Use"},
    {.kind = CtlKind::Menu, .name = "Current", .container = "Table", .caption = "Use Current (2019) Table",
     .checked = true},
    {.kind = CtlKind::Menu, .name = "TableSep1", .container = "Table", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "OldTable", .container = "Table", .caption = "Use Prior Table (2009)"},

    {.kind = CtlKind::Menu, .name = "PD", .caption = "     Preparer Defaults"},
    {.kind = CtlKind::Menu, .name = "ChangePreparer", .container = "PD",
     .caption = "Change Preparer's Default Name And Office"},
    {.kind = CtlKind::Menu, .name = "PDSep1", .container = "PD", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "DefaultFolder", .container = "PD",
     .caption = "Change Default Folder Location For Saved Data"},
    {.kind = CtlKind::Menu, .name = "PDSep2", .container = "PD", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Color", .container = "PD", .caption = "Change Command Button Style And Colors"},
    {.kind = CtlKind::Menu, .name = "PDSep3", .container = "PD", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Scaling", .container = "PD", .caption = "Program Display Scaling"},

    {.kind = CtlKind::Menu, .name = "Tools", .caption = "     Tools"},
    {.kind = CtlKind::Menu, .name = "DB", .container = "Tools", .caption = "Defined Benefit Plan Calculator"},
    {.kind = CtlKind::Menu, .name = "ToolsSep1", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "IRA", .container = "Tools", .caption = "72(t) Withdrawal Calculator"},
    {.kind = CtlKind::Menu, .name = "ToolsSep2", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "FinCalc", .container = "Tools", .caption = "Financial Calculator"},
    {.kind = CtlKind::Menu, .name = "ToolsSep3", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "OnightCount", .container = "Tools", .caption = "Overnight Count Estimator"},
    {.kind = CtlKind::Menu, .name = "ToolsSep4", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "BVCalc", .container = "Tools", .caption = "Business Valuation Calculator"},

    {.kind = CtlKind::Menu, .name = "View", .caption = "     Help"},
    {.kind = CtlKind::Menu, .name = "InteractiveHelp", .container = "View", .caption = "Interactive Help"},
    {.kind = CtlKind::Menu, .name = "ViewSep1", .container = "View", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "UserManual", .container = "View", .caption = "View and Print User Manual"},
};
// clang-format on

// The amount boxes and the other entries emptied or hidden with the children.
const char* const kChildExpenseBoxes[] = {"ClaimDayCare",    "OtherDayCare",    "ClaimNumCare", "OtherNumCare",
                                          "ClaimHealthCare", "OtherHealthCare", "ClaimSpecial", "OtherSpecial"};
const char* const kChildExpenseLabels[] = {"ClaimDayCareLabel",   "OtherDayCareLabel", "ClaimHealthCareLabel",
                                           "OtherHealthCareLabel", "ClaimSpecialLabel", "OtherSpecialLabel",
                                           "ClaimNumCareLabel",    "PayerNumCareLabel"};

}  // namespace

namespace {
// The window's controls in the order the user goes through them (Tab): as
// the window shows them, frame by frame from the top, and in each frame
// from the top, every control after the row it is drawn under. The case
// status (the case name, the children and their ages, the worksheet column
// under them, the claimant's age, years and score, its commands), the
// custody (its options, then the split or shared entries beside them), the
// day care row by row (both parties' day care, then both counts of children
// for the credit), each party's income and tax status (the filing status over the
// gross income, the children for the credit, the state tax's list and box,
// the income button), the health care and special expenses, the transfers
// with their choices and commands, and the caregiver. A figure typed on a
// stop that takes none is named (Form::NamesStrayFigures). An element of a
// control array is named with its index: "Child(0)".
const char* const kTabOrder[] = {
    "ClaimantName", "NumChild", "MinChild", "Child(0)", "Child(1)", "Child(2)", "Child(3)", "Child(4)",
    "MParentOption", "FParentOption", "ClaimAge", "YrsMarriage", "EdSkillScore", "EdSkillsCommand", "RunWaWs",
    "FinDec",
    "NoMinorOption", "CustodialOption", "NonCustodialOption", "SharedOption", "SplitOption", "SharedCalc",
    "ClaimChild(0)", "OtherChild(0)", "ClaimChild(1)", "OtherChild(1)", "ClaimChild(2)", "OtherChild(2)",
    "ClaimChild(3)", "OtherChild(3)", "ClaimChild(4)", "OtherChild(4)", "ClaimantPossessionSplit",
    "OtherPossessionSplit", "ClaimantPossession18", "OtherPossession18", "ClaimDays", "PercentOfTimeValue",
    "PayerDays", "PayerPerCent",
    "ClaimDayCare", "OtherDayCare", "ClaimNumCare", "OtherNumCare",
    "ClaimHeadHouse", "ClaimSingle", "ClaimMarried", "ClaimMFJ", "ClaimGrossInc", "ClaimDependents",
    "ClaimDepend17", "ClaimStateTaxCombo", "ClaimStateTax", "EnterClaimIncome",
    "PayerHeadHouse", "PayerSingle", "PayerMarried", "PayerMFJ", "PayGrossInc", "PayerDependents",
    "PayerDepend17", "PayerStateTaxCombo", "PayerStateTax", "EnterPayerIncome",
    "ClaimHealthCare", "OtherHealthCare", "ClaimSpecial", "OtherSpecial",
    "CurrentMaintTransfer", "ChildSupport", "ApplyMaintToCS", "OptionTaxedToPayer", "OptionTaxedToPayee",
    "ChildSupportButton", "AlimonyButton", "Clear",
    "CharOption1", "CharOption2", "CharOption3"};
}  // namespace

Form1::Form1() : Form(QStringLiteral("Form1"), QStringLiteral("Case Data Express Entry"), 11985, 7920, kDesign) {
  KeyPreview = true;
  // After the worksheet frame, the window a message falls back to.
  MainWindowRank = 1;
  for (const char* combo : {"ClaimStateTaxCombo", "PayerStateTaxCombo"}) {
    C(QLatin1String(combo)).AddItem(QStringLiteral("As Rate"));
    C(QLatin1String(combo)).AddItem(QStringLiteral("As Amount"));
  }
  // A party's state tax box holds a rate (0.0475, digits past any cents) or
  // a yearly amount, as the list beside it says, whoever set the list. The
  // figure the box shows is in the setting the list named when the figure
  // was put in: a case going in (its handlers held back) sets the list and
  // the box together, and a figure put in the box is in the list's setting.
  for (const int party : {0, 1}) {
    const QLatin1String who(party == 0 ? "Claim" : "Payer");
    Control& list = C(who + QStringLiteral("StateTaxCombo"));
    Control& box = C(who + QStringLiteral("StateTax"));
    const auto follow = [this, party, &list, &box] {
      const std::optional<NumberKind> setting = StateTaxBoxHolds(list.Text());
      SetNumberKindInForce(box, setting.value_or(NumberKind::Amount));
      if (setting && HandlersSuspended()) stateTaxShownAs_[party] = *setting;
    };
    follow();
    if (auto* combo = qobject_cast<QComboBox*>(list.widget()))
      QObject::connect(combo, &QComboBox::currentTextChanged, this, follow);
    if (auto* edit = qobject_cast<QLineEdit*>(box.widget()))
      QObject::connect(edit, &QLineEdit::textChanged, this, [this, party, &list] {
        if (const std::optional<NumberKind> setting = StateTaxBoxHolds(list.Text()))
          stateTaxShownAs_[party] = *setting;
      });
  }
  // Every item of a switch group shows a check mark when it is the group's choice.
  for (const char* item : {"Arvey", "DualWS", "SumDays", "SumDaysColorado", "SquaredDays", "WholeMethod",
                           "IncomeMethod", "Dont", "Curve", "Linear", "AutoCalc", "DontAutoCalc", "Current",
                           "OldTable"}) {
    Control& c = C(QLatin1String(item));
    c.SetChecked(c.Checked());
  }
  BindHandlers();
  KeepQuotesOut();  // wraps the change handlers bound above: bind every box's Change before it
  // A refused entry in a shared box derives the others again from the text
  // put back: they followed the refused digits as they were typed.
  C("ClaimDays").AmountRestored = [this] { ClaimDays_KeyUp(); };
  C("PayerDays").AmountRestored = [this] { PayerDays_KeyUp(); };
  C("PayerPerCent").AmountRestored = [this] { PayerPerCent_KeyUp(); };
  C("PercentOfTimeValue").AmountRestored = [this] { PercentOfTimeValue_KeyUp(); };
  SetTabOrder(kTabOrder);
}

void Form1::BindHandlers() {
  auto click = [this](const char* name, void (Form1::*h)()) { C(QLatin1String(name)).Click = [this, h] { (this->*h)(); }; };
  // Custody and children.
  click("NoMinorOption", &Form1::NoMinorOption_Click);
  click("CustodialOption", &Form1::CustodialOption_Click);
  click("NonCustodialOption", &Form1::NonCustodialOption_Click);
  click("SharedOption", &Form1::SharedOption_Click);
  click("SplitOption", &Form1::SplitOption_Click);
  click("SharedCalc", &Form1::SharedCalc_Click);
  C("NumChild").Change = [this] { NumChild_Change(); };
  C("MinChild").Change = [this] { MinChild_Change(); };
  for (int i = 0; i <= 4; ++i) {
    C("ClaimChild", i).Click = [this, i] { ClaimChild_Click(i); };
    C("OtherChild", i).Click = [this, i] { OtherChild_Click(i); };
  }
  C("ClaimantPossessionSplit").Change = [this] { ClaimantPossessionSplit_Change(); };
  C("OtherPossessionSplit").Change = [this] { OtherPossessionSplit_Change(); };
  // The shared boxes derive the others only from a key that changed the box:
  // Tab through them, or a key in a locked one, would otherwise rebuild them
  // from a rounded share.
  auto onKeyUp = [this](const char* box, void (Form1::*handler)()) {
    C(QLatin1String(box)).KeyChange = [this, handler] { (this->*handler)(); };
  };
  onKeyUp("ClaimDays", &Form1::ClaimDays_KeyUp);
  onKeyUp("PayerDays", &Form1::PayerDays_KeyUp);
  onKeyUp("PayerPerCent", &Form1::PayerPerCent_KeyUp);
  onKeyUp("PercentOfTimeValue", &Form1::PercentOfTimeValue_KeyUp);
  C("PercentOfTimeValue").Change = [this] { PercentOfTimeValue_Change(); };

  // Switches and sequencing.
  click("Arvey", &Form1::Arvey_Click);
  click("DualWS", &Form1::DualWS_Click);
  click("SumDays", &Form1::SumDays_Click);
  click("SumDaysColorado", &Form1::SumDaysColorado_Click);
  click("SquaredDays", &Form1::SquaredDays_Click);
  click("WholeMethod", &Form1::WholeMethod_Click);
  click("IncomeMethod", &Form1::IncomeMethod_Click);
  click("Dont", &Form1::Dont_Click);
  click("Curve", &Form1::Curve_Click);
  click("Linear", &Form1::Linear_Click);
  click("AutoCalc", &Form1::AutoCalc_Click);
  click("DontAutoCalc", &Form1::DontAutoCalc_Click);
  click("Current", &Form1::Current_Click);
  click("OldTable", &Form1::OldTable_Click);
  click("ApplyMaintToCS", &Form1::ApplyMaintToCS_Click);
  click("OptionTaxedToPayee", &Form1::OptionTaxedToPayee_Click);

  // Commands.
  click("Save", &Form1::Save_Click);
  click("Open", &Form1::Open_Click);
  click("Quit", &Form1::Quit_Click);
  click("PrinterSetup", &Form1::PrinterSetup_Click);
  click("PrintScreenImage", &Form1::PrintScreenImage_Click);
  click("PrintPopup", &Form1::PrintPopup_Click);
  click("FedPovGuide", &Form1::FedPovGuide_Click);
  click("ChangePreparer", &Form1::ChangePreparer_Click);
  click("DefaultFolder", &Form1::DefaultFolder_Click);
  click("Color", &Form1::Color_Click);
  click("Scaling", &Form1::Scaling_Click);
  click("DB", &Form1::DB_Click);
  click("IRA", &Form1::IRA_Click);
  click("FinCalc", &Form1::FinCalc_Click);
  click("OnightCount", &Form1::OnightCount_Click);
  click("BVCalc", &Form1::BVCalc_Click);
  click("InteractiveHelp", &Form1::InteractiveHelp_Click);
  click("UserManual", &Form1::UserManual_Click);
  click("EdSkillsCommand", &Form1::EdSkillsCommand_Click);
  click("RunWaWs", &Form1::RunWaWs_Click);
  click("FinDec", &Form1::FinDec_Click);
  click("EnterClaimIncome", &Form1::EnterClaimIncome_Click);
  click("EnterPayerIncome", &Form1::EnterPayerIncome_Click);
  click("Clear", &Form1::Clear_Click);
  click("ChildSupportButton", &Form1::ChildSupportButton_Click);
  click("AlimonyButton", &Form1::AlimonyButton_Click);
  click("ClaimStateTaxCombo", &Form1::ClaimStateTaxCombo_Click);
  click("PayerStateTaxCombo", &Form1::PayerStateTaxCombo_Click);
  click("FParentOption", &Form1::FParentOption_Click);
}

// Both data files store text between double quotes, so no box of this window
// may hold one. Typed quotes are turned by Form_KeyPress; a quote that
// arrives otherwise (pasted, dragged in) is turned here, before the box's own
// change reaction runs, which then sees only the cleaned text.
void Form1::KeepQuotesOut() {
  for (const auto& cp : Controls()) {
    Control* c = cp.get();
    if (c->kind() != CtlKind::TextBox && c->kind() != CtlKind::Combo) continue;
    c->Change = [c, own = std::move(c->Change)] {
      const QString t = c->Text();
      if (t.contains(QLatin1Char('"'))) {
        const int caret = c->SelStart();
        c->SetText(QString(t).replace(QLatin1Char('"'), QLatin1Char('\'')));  // runs this again, cleaned
        c->SetSelStart(caret);
        return;
      }
      if (own) own();
    };
  }
}


std::optional<NumberKind> StateTaxBoxHolds(const QString& listText) {
  if (listText == QLatin1String("As Rate")) return NumberKind::Rate;
  if (listText == QLatin1String("As Amount")) return NumberKind::Amount;
  return std::nullopt;
}

bool Form1::RefuseStateTaxList(Control& list) {
  if (StateTaxBoxHolds(list.Text())) return false;
  list.SetFocus();
  ShowMsgBox(QStringLiteral("%1 Holds \"%2\", Which Is Neither \"As Rate\" Nor \"As Amount\". Please Choose One Of "
                            "Them.")
                 .arg(BoxOfItsWindow(list), list.Text()),
             0, QStringLiteral("Entry Error"));
  list.SetFocus();
  return true;
}

bool Form1::RefuseUnreadNumberBoxesInTabOrder() {
  for (const char* n : kTabOrder) {
    Control* c = FindListed(n);
    if (c && c->kind() == CtlKind::Combo && RefuseStateTaxList(*c)) return true;
    if (RefuseUnreadNumberBoxes({c})) return true;
  }
  return false;
}

void Form1::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 34) keyAscii = 39;
}

void Form1::RemoveCurrencyChars(QString& value) { ::RemoveCurrencyChars(value); }

void Form1::RemoveParenthesisChars(QString& value) { value.replace(QLatin1Char('"'), QLatin1Char('\'')); }

// ---------------------------------------------------------------------------
// Custody layout

void Form1::ShowChildFields() {
  C("ParentLabel").SetVisible(true);
  C("MParentOption").SetVisible(true);
  C("FParentOption").SetVisible(true);
  C("RunWaWs").SetEnabled(true);
  C("ChildSupportButton").SetEnabled(true);
  C("ChildSupport").SetVisible(true);
  C("CSLabel").SetVisible(true);
  C("CSLabel2").SetVisible(true);
  for (const char* n : kChildExpenseBoxes) C(QLatin1String(n)).SetVisible(true);
  for (const char* n : kChildExpenseLabels) C(QLatin1String(n)).SetVisible(true);
  const bool maintFirst = C("AutoCalc").Checked();
  if (maintFirst) {
    ComputeCSFlag = 1;
  } else {
    ComputeCSFlag = 0;
    ApplyMaintToCSFlag = 0;
  }
  C("ChildSupport").SetVisible(!maintFirst);
  C("CSLabel").SetVisible(!maintFirst);
  C("CSLabel2").SetVisible(!maintFirst);
  C("ApplyMaintToCS").SetVisible(maintFirst);
  C("MaintLabel").SetVisible(maintFirst);
  C("CurrentMaintTransfer").SetVisible(maintFirst);
}

void Form1::HideChildFields() {
  C("ParentLabel").SetVisible(false);
  C("MParentOption").SetVisible(false);
  C("FParentOption").SetVisible(false);
  C("RunWaWs").SetEnabled(false);
  C("ChildSupportButton").SetEnabled(false);
  C("ChildSupport").SetVisible(false);
  C("CSLabel").SetVisible(false);
  C("CSLabel2").SetVisible(false);
  C("ChildSupport").SetText(QString());
  for (const char* n : kChildExpenseBoxes) C(QLatin1String(n)).SetVisible(false);
  for (const char* n : kChildExpenseLabels) C(QLatin1String(n)).SetVisible(false);
  C("ApplyMaintToCS").SetVisible(false);
  for (const char* n : kChildExpenseBoxes) C(QLatin1String(n)).SetText(QString());
}

namespace {
struct PanelState {
  const char* caption;
  bool enabled;
  std::optional<bool> frameVisible;  // unset: left as it is
  bool splitVisible;
  bool sharedVisible;                // shared labels, boxes and the parenting-time button
  std::optional<bool> countsVisible;
};

void applyPanel(Form1& f, const PanelState& s) {
  Control& frame = f.C(QStringLiteral("ShareSplitFrame"));
  frame.SetCaption(QString::fromLatin1(s.caption));
  frame.SetEnabled(s.enabled);
  if (s.frameVisible) frame.SetVisible(*s.frameVisible);
  f.C(QStringLiteral("Frame10")).SetVisible(s.splitVisible);
  for (const char* n : {"PercentOfTime", "Label17", "Label18", "Label19", "PercentOfTimeValue", "ClaimDays",
                        "PayerDays", "PayerPerCent", "SharedCalc"})
    f.C(QLatin1String(n)).SetVisible(s.sharedVisible);
  if (s.countsVisible) {
    f.C(QStringLiteral("ClaimantPossessionSplit")).SetVisible(*s.countsVisible);
    f.C(QStringLiteral("OtherPossessionSplit")).SetVisible(*s.countsVisible);
  }
}
}  // namespace

void Form1::HidePossessionPanel() {
  applyPanel(*this, {"Shared/Split Possession", false, false, false, false, false});
}

void Form1::ShowSplitPanel() { applyPanel(*this, {"Split Possession", true, std::nullopt, true, false, true}); }

void Form1::ShowSharedPanel() { applyPanel(*this, {"Shared Possession", true, true, false, true, std::nullopt}); }

void Form1::EnableCaregiverPanel() {
  for (const char* n : {"CharOption1", "CharOption2", "CharOption3"}) {
    C(QLatin1String(n)).SetVisible(true);
    C(QLatin1String(n)).SetValue(0);
  }
  C("CharacterizationFrame").SetEnabled(true);
}

void Form1::DisableCaregiverPanel() {
  for (const char* n : {"CharOption1", "CharOption2", "CharOption3"}) {
    C(QLatin1String(n)).SetVisible(false);
    C(QLatin1String(n)).SetValue(0);
  }
  C("CharacterizationFrame").SetEnabled(false);
}

void Form1::LockNoMinors() {
  C("NoMinorOption").SetEnabled(true);
  C("NoMinorOption").SetValue(1);
  for (const char* n : {"CustodialOption", "SplitOption", "SharedOption", "NonCustodialOption"})
    C(QLatin1String(n)).SetEnabled(false);
}

void Form1::UnlockCustodyOptions() {
  C("NoMinorOption").SetEnabled(true);
  C("NoMinorOption").SetValue(0);
  for (const char* n : {"CustodialOption", "SplitOption", "SharedOption", "NonCustodialOption"})
    C(QLatin1String(n)).SetEnabled(true);
}

void Form1::ApplyCustodyLayout() {
  const bool noMinors = C("NoMinorOption").Value() == 1;
  if (noMinors) {
    HidePossessionPanel();
    EnableCaregiverPanel();
    HideChildFields();
  } else {
    if (C("NonCustodialOption").Value() == 1 || C("CustodialOption").Value() == 1) {
      HidePossessionPanel();
      EnableCaregiverPanel();
    } else if (C("SharedOption").Value() == 1) {
      ShowSharedPanel();
      EnableCaregiverPanel();
    } else if (C("SplitOption").Value() == 1) {
      ShowSplitPanel();
      EnableCaregiverPanel();
    } else {
      EnableCaregiverPanel();
      HidePossessionPanel();
    }
    ShowChildFields();
  }
  // A count that is no number (a slip, named when it is read) is no 0.
  if (C("NoMinorOption").Value() == 1 && ReadNumberBox(C("NumChild")).value == 0.0) {
    HidePossessionPanel();
    DisableCaregiverPanel();
    HideChildFields();
  }
}

void Form1::NoMinorOption_Click() { ApplyCustodyLayout(); }
void Form1::CustodialOption_Click() { ApplyCustodyLayout(); }
void Form1::NonCustodialOption_Click() { ApplyCustodyLayout(); }
void Form1::SharedOption_Click() { ApplyCustodyLayout(); }

namespace {
void enableAges(Form1& f, bool enabled) {
  for (int i = 0; i <= 4; ++i) f.C(QStringLiteral("Child"), i).SetEnabled(enabled);
}
void emptyAges(Form1& f) {
  for (int i = 0; i <= 4; ++i) f.C(QStringLiteral("Child"), i).SetText(QString());
}
}  // namespace

// Typing in the two counts lays the window out from each number the box
// takes; a slip lays out nothing and is named when the box is left.
void Form1::NumChild_Change() {
  if (C("NumChild").Text().isEmpty()) return;
  const std::optional<double> born = ReadNumberBox(C("NumChild")).value;
  if (!born) return;
  if (*born == 0) {
    LockNoMinors();
    HideChildFields();
    C("MinChildLabel").SetEnabled(false);
    C("MinChild").SetEnabled(false);
    C("MinChild").SetText(QString());
    C("AgesLabel").SetEnabled(false);
    enableAges(*this, false);
    emptyAges(*this);
  } else {
    C("AgesLabel").SetEnabled(true);
    C("MinChildLabel").SetEnabled(true);
    C("MinChild").SetEnabled(true);
    enableAges(*this, true);
    UnlockCustodyOptions();
    ShowChildFields();
  }
  ApplyCustodyLayout();
}

void Form1::MinChild_Change() {
  const QString minors = C("MinChild").Text();
  if (minors.isEmpty()) return;
  const std::optional<double> minorCount = ReadNumberBox(C("MinChild")).value;
  if (!minorCount) return;
  const std::optional<double> born = ReadNumberBox(C("NumChild")).value;
  if (born && *born < *minorCount) {
    ShowMsgBox(QStringLiteral("Minor Children Can Not Exceed Number Of Children Born"), 0,
               QStringLiteral("Entry Error"));
    C("MinChild").SetText(QString());
    return;
  }
  if (*minorCount == 0 && minors != QLatin1String(" ")) {
    LockNoMinors();
    HideChildFields();
    C("AgesLabel").SetEnabled(false);
    enableAges(*this, false);
    emptyAges(*this);
  } else {
    UnlockCustodyOptions();
    ShowChildFields();
    C("NoMinorOption").SetEnabled(false);
    C("AgesLabel").SetEnabled(true);
    C("MinChildLabel").SetEnabled(true);
    C("MinChild").SetEnabled(true);
    enableAges(*this, true);
  }
  if (C("SplitOption").Value() == 1) {
    C("ClaimantPossessionSplit").SetText(QString());
    C("OtherPossessionSplit").SetText(QString());
    SplitOption_Click();
    ClaimChild_Click(0);
  }
  ApplyCustodyLayout();
}
