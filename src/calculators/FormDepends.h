#pragma once
#include "platform/Form.h"

// "Change In Dependency And/Or Overnights Calculator": what the child support
// transfer, each party's taxes and each party's net income would become if
// the children under 17 counted by each party for the child tax credit, and
// in shared custody the parties' overnights, were different. The revised
// figures go into the case for one child support run; the case, the results
// window and the express window end as they were before.
class FormDepends : public Form {
  Q_OBJECT
 public:
  FormDepends();

  // The results window's command: fits the window on its first load, fills
  // it from the case, places it and shows it modeless.
  static void Open();

  void Calculate_Click();
  void Reset_Click();
  void ClaimNights_KeyUp();
  void PayerNights_KeyUp();
  void PrintRevised_Click();

  // Backgrounds of the frames and labels for a screen image, and back.
  void MakeFormDependsWhite();
  void MakeFormDependsGrey();
  void RestoreDependsButtons();

  // The window's values, as the last check or key read them.
  float RevisedClaimUnder17 = 0, RevisedOtherUnder17 = 0;
  float RevisedClaimNights = 0, RevisedOtherNights = 0;
  float ChildSupportBefore = 0;

 private:
  // The partner's nights shown as the rest of the year from a box typed in.
  void DerivePartnerNights(const char* typedBox, const char* partnerBox, float& typed, float& partner);
  // 1 after refusing an entry, 0 when every entry is good.
  int16_t CheckDependsEntries();
  void CalculateDependsChange();
  void HideDependsButtons();
  // The case's figures before any change: the two boxes printed at opening
  // and the four entry boxes.
  void ShowCaseFigures();
  void FillEntries();
  void SetWhite(bool white);
};
