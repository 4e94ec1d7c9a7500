#pragma once
// The Child Support Report: a child support run of the results
// window set out on paper (case data, standard calculation, transfer and
// deviations, custody formula and notes, economic-table limit and tiered
// support). It only draws, on a document its caller has started.
class VSPrinter;
struct ChildSupportRecord;

// Appends the report of the run `run` recorded to the open document of
// `vs`; changes nothing.
void PrintCSReport(VSPrinter& vs, const ChildSupportRecord& run);
// The report of the run that has just ended: the results of the last
// CalculateCS and the windows as they stand.
void PrintCSReport(VSPrinter& vs);
// The same on the preview window's printing control.
void PrintCSReport();
