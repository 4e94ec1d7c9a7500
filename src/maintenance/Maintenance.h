#pragma once
// The maintenance computation on the windows: reads the case from the
// globals and the express, income and maintenance windows, runs the pure
// computation (maintenance/MaintenanceCalc.h), stores its results in
// MaintResults, TaxResults and the case globals, and draws them on the
// maintenance window Form3.
#include <cstdint>

#include <QString>

#include "maintenance/MaintenanceCalc.h"

class VSPrinter;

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
  // income can carry: the case score, the recommendation and its term are
  // kept and drawn, with no taxes or nets figured with it
  // (MaintenanceResults::AwardAboveNet), and the user is told so plainly.
  Recommendation,
  // Refused, its message shown: nothing changed.
  Refused,
};

// The recommended award, its term, both parties' taxes and nets with the
// award and the child support reruns the case asks for; ends by drawing the
// results (ShowMaintResults). Reads the new award from Form3.NewAward while
// UseNewAwardFlag is "Y".
// A refused run (an award the other party's net cannot carry, or the child
// support rerun with the award refused the case) shows its message instead
// and changes nothing: no result, no shared value, no window (what a child
// support rerun changed is put back). A recommendation of the program that
// the payer cannot carry is no entry to correct: see MaintRun. Every caller
// stops unless the run was Computed; the maintenance request and Use
// Suggested show a Recommendation.
[[nodiscard]] MaintRun CalculateMaint();

// The message of a refused run ("Entry Error"); empty for None. It names the
// party it is about; for the paying other party it says the award is
// larger than that party's net income and asks for a smaller award.
QString MaintenanceRefusalMessage(MaintenanceRefusal refusal);

// The plain notice that the program's recommendation is larger than the
// other party's net income (no award was entered).
QString RecommendationAboveNetMessage();

// Draws the last computation on Form3: term lines, award sentence, case
// data and both parties' income tables.
void ShowMaintResults();

// The one-page maintenance report of the last computation, drawn on a
// document already started.
void PrintMaintReport(VSPrinter& vs);
