#pragma once
#include <QString>

#include "platform/Form.h"

// The alimony bonus calculator "Bonus Calculator": the share of the other
// party's average yearly bonus that should go to the claimant as
// maintenance. The bonus is added to the other party's wages, the child
// support, case score and maintenance computations are rerun, and the case
// is put back and rerun without it.
class FormBonusVez : public Form {
  Q_OBJECT
 public:
  FormBonusVez();

  // The maintenance window's "Run A Bonus Calculation": fits the window
  // every time and shows it modal.
  static void Open();

  void ButtonPlus1_Click();  // "Calculate Transfer"
  void ButtonPlus2_Click();  // "About This Calculator"
  void PrintBonus_Click();   // "Print This Calculation"

  // The last successful calculation (all 0 until one), as printed.
  float MaintWithoutBonus = 0;
  float MaintWithBonus = 0;
  float MaintDifference = 0;
  float CSWithoutBonus = 0;
  float CSWithBonus = 0;
  QString SavedPayerEarned;
  float AverageBonus = 0;
  float TransferShare = 0;
  // The user's own award was in force: both awards compared are the
  // recommended one, without and with the bonus.
  bool ComparedRecommended = false;

  std::vector<QString> ReportBody() const;
};
