#pragma once
// The financial declaration court form "Financial Declaration" (FL All
// Family 131), five pages drawn on the printing control from the
// declaration window's boxes and their numbers.
class VSPrinter;

namespace courtforms {

// Draws pages `fromPage` to `toPage` (1 to 5; a last page of 6 means to the
// end) into the document the caller has started, with a new page between
// pages. A run that reaches page 5 ends with the attachment for the texts
// its cells could not hold, whose pages the footers count ("p. 6 of 6").
void PrintFinDec(VSPrinter& vs, int& fromPage, int& toPage);

// Connects the declaration window's print and preview commands to this form.
void InstallFinDecForm();

}  // namespace courtforms
