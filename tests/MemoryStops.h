#pragma once
// Commands run as the program runs the user's, and memory that runs out at
// chosen steps of them (memory_seams), shared by the window tests of the
// stops for want of memory.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <dlfcn.h>

#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "platform/MemorySeams.h"

// Whether the program runs under the address sanitizer, whose allocator
// ends a program that asks for more than any memory its own way, before
// any std::bad_alloc. (The tests' own code is built without the sanitizers,
// so the program's runtime is asked, not the compiler.)
inline bool AddressSanitized() { return dlsym(RTLD_DEFAULT, "__asan_init") != nullptr; }

// Runs `command` as the user's commands run: delivered as an event through
// the application object, which stops a command that runs out of memory
// and tells it (CommandApplication::notify).
inline void RunAsCommand(std::function<void()> command) {
  QObject receiver;
  QMetaObject::invokeMethod(&receiver, std::move(command), Qt::QueuedConnection);
  QCoreApplication::sendPostedEvents(&receiver, QEvent::MetaCall);
}

// While it lives, memory runs out at the steps listed, in their order: at
// the first when it is reached, then at the next when it is reached after
// that, and so on; every other step has what it asks for.
class MemoryRunsOutAt {
 public:
  using At = std::pair<memory_seams::Step, int>;
  explicit MemoryRunsOutAt(std::vector<At> at) : left_(std::move(at)) {
    memory_seams::SetStepHook([this](memory_seams::Step step, int index) {
      if (left_.empty() || left_.front() != At{step, index}) return;
      left_.erase(left_.begin());
      throw std::bad_alloc();
    });
  }
  ~MemoryRunsOutAt() { memory_seams::SetStepHook(nullptr); }
  MemoryRunsOutAt(const MemoryRunsOutAt&) = delete;
  MemoryRunsOutAt& operator=(const MemoryRunsOutAt&) = delete;
  // The steps listed that were not reached.
  const std::vector<At>& NotReached() const { return left_; }

 private:
  std::vector<At> left_;
};
