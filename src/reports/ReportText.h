#pragma once
// Wordings and decisions that the child support report, the worksheet
// synopsis and the results window share, so that the three never tell one
// case two ways.
#include <QString>
#include <string>

struct ChildSupportResults;

// "S", "HH", "MFJ" or "MFS" for a filing status; empty for any other text.
QString FilingAbbreviation(const std::string& status);
// "None", "Claimant", "Other" or "Both" for NetOverrideState 1 to 4.
QString HandSetWord(int state);
// Whether a limitation changed the party's basic obligation: the obligation
// after the limitations differs from the party's share of the total basic
// support in whole dollars.
bool LimitationChanged(float basicSupportTotal, float share, float limitedObligation);
// The monthly transfer in whole dollars (halves away from zero), with no
// negative zero: who pays and how much is decided on this.
double RoundedTransfer(double childSupportAmount);
// "Payable By Claimant.", "Payable By Other Parent." or "There Is No
// Transfer." for a transfer in whole dollars.
QString PayerSentence(double roundedTransfer);
// An age of a tier row: whole years, 0 printed as "0".
QString TierAge(float age);

// The net transfer formula of a shared or split case: "(" claimant's share
// "Of" the other party's obligation [wording, deviation] ") Minus ("
// the other party's share "Of" the claimant's obligation [wording,
// deviation] and the closing. A share is empty for dual worksheets; a
// wording is empty where that party's deviation is not shown.
struct FormulaParts {
  QString claimShare, otherShare;
  double otherNet = 0, claimNet = 0;
  QString otherWording, claimWording;
  double otherDeviation = 0, claimDeviation = 0;
};
// `narrowClose` closes with ") Is The Net Transfer. " (one blank), otherwise
// ")  Is The Net Transfer. ".
QString ComposeFormula(const FormulaParts& parts, bool narrowClose);

// The deviations a shared or split formula names: every deviation its
// transfer took, so the line works out to the transfer it states. A party
// whose second-family box is ticked is named by its deviation, whatever it
// is; a party whose box is not ticked is named when the transfer took a
// deviation of it other than $0 (the second family method works out both
// parties' deviations once either box is ticked). Both are named with the
// short wording, one with the long wording.
enum class FormulaDeviations { None, Other, Claimant, Both };
FormulaDeviations DeviationsInFormula(const ChildSupportResults& r, bool claimBoxTicked, bool otherBoxTicked);
