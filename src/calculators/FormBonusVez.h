#pragma once
#include <QString>

#include "platform/Form.h"

// What one calculation of the alimony bonus calculator finds: the two
// awards compared and, from the same runs, the child support each of them
// used (monthly); the window and its printout show these.
struct AlimonyBonusFigures {
  float maintWithout = 0, maintWith = 0;  // yearly
  float csWithout = 0, csWith = 0;        // monthly
  // The user's own award was in force: both awards are the recommended one.
  bool comparedRecommended = false;
  QString savedPayerEarned;
  // A child support or maintenance run refused the case, or the award it
  // gives is one the payer cannot carry (its message shown): no figure
  // above holds; the case is put back all the same.
  bool refused = false;
};

// The calculation on the case as it stands, with `bonus` added to the other
// party's yearly wages: without an own award, the award and support of the
// last maintenance request against a rerun with the bonus; with one, a rerun
// without and one with the bonus. The case, its results and windows and the
// maintenance results are put back as found, not computed again.
[[nodiscard]] AlimonyBonusFigures RunAlimonyBonus(float bonus);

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
