#pragma once
// The current maintenance lines of a paper's window put as the court reads
// them: the worksheet's lines 1d and 2g of the current marriage and the
// financial declaration's received and paid lines of the current marriage.
#include <QString>
#include <span>

class Control;

// One party's two boxes: maintenance received and maintenance paid. Each
// window finds its boxes once, when it is built: the worksheet's
// calculation runs this at every Calculate.
struct MaintenanceLineBoxes {
  Control* received = nullptr;
  Control* paid = nullptr;
};

// A maintenance amount in its box, to the cent ("$ 2,150.40"); no amount is
// the bare "$". Get Data writes the worksheet's lines so.
void PutMaintenanceAmount(Control& box, double amount);

// Each party's lines as the court reads them (`CurrentMaintenanceOf`): an
// amount below zero moves to the party's other line as an amount above
// zero, to the cent (`PutMaintenanceAmount`), and the line it left shows no
// amount; the party's net stays as it was. A box
// holding a slip is left for the window's reading to name. A line below
// zero beside an amount the other way on the party's other line is left as
// it holds: the message naming both is returned, with the box below zero in
// `held`; empty when every line reads as the court reads it. Reads a number
// only from a pair of boxes one of which shows a minus sign, and writes only
// the boxes it moves.
QString PutCurrentMaintenanceAsCourtReads(std::span<const MaintenanceLineBoxes> parties, Control** held);
