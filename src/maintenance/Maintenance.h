#pragma once
// The maintenance computation on the windows: reads the case from the
// globals and the express, income and maintenance windows, runs the pure
// computation (maintenance/MaintenanceCalc.h), stores its results in
// MaintResults, TaxResults and the case globals, and draws them on the
// maintenance window Form3.
#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "maintenance/MaintenanceCalc.h"

class VSPrinter;
struct MaintenanceResults;
struct PartyIncomeBlock;

// Scores the case from MarriageYears, ClaimAgeYears, ClaimEdSkill,
// NumChildren, CaregiverType and both gross incomes; writes CaseScore and
// CaseAssessment, sets UseNewAwardFlag to "N", and shows both on Form3
// (loading it without showing it when needed).
void ComputeCaseScore();

// What a run of CalculateMaint came to.
enum class MaintRun : int8_t {
  // The award is computed and drawn.
  Computed,
  // The program's own recommendation is larger than the other party's net
  // income can carry. Drawn (the maintenance request): the case score, the
  // recommendation and its term are kept and drawn, with no taxes or nets
  // figured with it (MaintenanceResults::AwardAboveNet). Otherwise only told:
  // nothing changed, the award in force stays. Either way the user is told
  // so plainly, with the payer's net.
  Recommendation,
  // Refused, its message shown: nothing changed.
  Refused,
};

// The recommended award, its term, both parties' taxes and nets with the
// award and the child support reruns the case asks for; ends by drawing the
// results (ShowMaintResults). Reads the new award from Form3.NewAward while
// UseNewAwardFlag is "Y".
// A refused run (a net the income windows leave below zero, an award the
// other party's line 3 net cannot carry, or the child support rerun with the
// award refused the case) shows its message instead and changes nothing: no
// result, no shared value, no window (what a child support rerun changed is
// put back). A recommendation of the program that the payer cannot carry is
// no entry to correct: see MaintRun; `drawRecommendation` says whether it is
// drawn. Every caller stops unless the run was Computed; the maintenance
// request goes on to show a drawn Recommendation.
[[nodiscard]] MaintRun CalculateMaint(bool drawRecommendation = false);

// The message of a refused run ("Entry Error"); empty for None. It names the
// real cause: a party's own deductions (as the child support computation
// names them), a negative reserve, or, for the paying other party, the award
// (yearly) larger than that party's line 3 net can carry, with that net a
// month without and with the award, and asks for a smaller award.
QString MaintenanceRefusalMessage(MaintenanceRefusal refusal, float award, float netWithout, float netWith);

// The plain notice that the program's recommendation is larger than the
// other party's net income can carry, with that net without and with it;
// `shown`: the recommendation is drawn on the window (the request), else the
// award in force stays.
QString RecommendationAboveNetMessage(float award, float netWithout, float netWith, bool shown);
// The same for the recommendation the maintenance window shows.
QString RecommendationAboveNetMessage();

// One row of a party's yearly income table as the window and the report
// print it: the label, the amount as printed (right-aligned at the table's
// edge; the rule has no label), and whether " (prorated)" follows the label
// (a tax of a party filing jointly). A blank row holds the place of the
// prior payments row that only the other party has, so both tables stay
// level.
struct MaintTableRow {
  QString label{};
  QString amount{};
  bool prorated = false;
  bool blank = false;
};

// The rows of a party's table from the run's results (`m`, its lines in
// whole dollars), the incomes it was worked from (the imputed and prior
// payment labels), the custody and the party's filing status.
std::vector<MaintTableRow> MaintTableRows(const MaintenanceResults& m, const PartyIncomeBlock& income,
                                          const std::string& custodyType, const std::string& filingStatus,
                                          bool claimant);

// Draws the last computation on Form3: term lines, award sentence, case
// data and both parties' income tables.
void ShowMaintResults();

// The one-page maintenance report of the last computation, drawn on a
// document already started.
void PrintMaintReport(VSPrinter& vs);
