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

// The recommended award, its term, both parties' taxes and nets with the
// award and the child support reruns the case asks for; ends by drawing the
// results (ShowMaintResults). Reads the new award from Form3.NewAward while
// UseNewAwardFlag is "Y".
// A refused run (the child support rerun with the award refused the case)
// shows its message instead and changes nothing: no result, no shared value,
// no window. Returns whether the award was computed; every caller stops
// when it was not.
bool CalculateMaint();

// The message of a refused run ("Entry Error"); empty for None. For the
// paying party it says the award is larger than that party's net income.
QString MaintenanceRefusalMessage(MaintenanceRefusal refusal);

// Draws the last computation on Form3: term lines, award sentence, case
// data and both parties' income tables.
void ShowMaintResults();

// The one-page maintenance report of the last computation, drawn on a
// document already started.
void PrintMaintReport(VSPrinter& vs);
