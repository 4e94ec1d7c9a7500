#pragma once
// Seams of the stops for want of memory (CommandApplication.h), for tests
// only: they run out of memory at a chosen step, which no test can bring
// about for certain by filling the memory itself.
#include <cstdint>
#include <functional>

namespace memory_seams {

enum class Step : uint8_t {
  Room,           // EnsureRoom: the room a command makes sure of before it changes anything
  OpenCase,       // a case file's Open puts the case into the windows: its index counts what is in
  OpenDeclaration,  // a declaration file's Open puts it into its window: its index counts what is in
  PuttingBack,    // a captured case is being put back (0: CaseState::Restore begins; 1: restored, the
                  // print fonts of a command stopped for want of memory are next)
  Clearing,       // what a stopped command replaced is being cleared, its index the try (0, 1)
  MessageWindow,  // a message box's window is built; its words are next
};

// Called at each step with its index; the hook may throw std::bad_alloc, as
// the memory that step asks for would when there is none. No hook: every
// step runs as usual.
void SetStepHook(std::function<void(Step, int)> hook);

// The program's side: reaches a step.
void Reached(Step step, int index = 0);

}  // namespace memory_seams
