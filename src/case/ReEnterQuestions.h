#pragma once
// The one owner of the questions that ask whether to re-enter a doubtful
// figure ("... Do You Want To ReEnter This Value?", "... Do You Want To
// ReEnter This Age? ..."; Yes and No, title "Entry Warning"), on every road
// that asks one: the express window's request checks, the worksheet's
// calculation (Calculate, Get Data From Worksheet, the extrapolation items,
// a print of a sheet changed since), the split attachment's preparation and
// the income windows' close.
//
// A No says the figures the question is about stand. It is kept with them
// (ReEnterAnsweredNo, case/CheckFlags.h), and the same question over the
// same figures is not asked again in the case, on that road or any other:
// a child of 19 answered No at the child support request is not asked about
// at the worksheet's calculation, nor at the next one. Once one of the
// figures changes the question comes again; a Yes forgets the earlier No.
// What each road does on a Yes (the box it focuses, whether it stops) stays
// the road's own. A quiet run (HeldMessages, shell/MsgBox.h) that meets a
// question stops as on a Yes, asks nothing and remembers nothing.
#include <QString>
#include <functional>
#include <optional>
#include <span>

// A question of this kind as one road asks it.
struct ReEnterQuestion {
  QString text;     // as shown
  QString figures;  // what it is about, as it stands now
  // Whose figures they are, where the same text is asked over each party's
  // own (the income windows' second families); empty for the case's.
  QString whose = {};
};

// Asks the question unless the user answered No to it over the same
// figures; true when the user answers Yes (wants to re-enter). A No, or a
// question not asked, is false. `beforeAsking` runs only when the question
// is asked: the box or page it points at comes up first.
bool WantsToReEnter(const ReEnterQuestion& question, const std::function<void()>& beforeAsking = {});

// The figures of a question about ages above 18: each such age, youngest
// first. Where an age stands does not count: the worksheet's calculation
// sorts its rows youngest first, and Get Data copies the express window's
// boxes into it in their own order.
QString AgesAbove18(std::span<const std::optional<double>> ages);

// The question about the case's children above 18 (the express window's
// checks, the worksheet's calculation, the split attachment), over the
// ages as the asking road reads them: true on a Yes. Asked only when one of
// them is above 18.
bool WantsToReEnterAgesAbove18(std::span<const std::optional<double>> ages,
                               const std::function<void()>& beforeAsking = {});
