#pragma once
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Behaviour;
class Clock;

// Runs the routines of all behaviours; a routine ends with the behaviour that started it.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first wait, then keeps it until it finishes or is stopped.
  void Start(Behaviour& owner, Routine routine);
  void StopAll(const Behaviour& owner);
  // Resumes every routine whose wait is over, each at most once a frame.
  void ResumeDue(const Clock& clock);
  size_t Count() const;

 private:
  struct Entry {
    Behaviour* owner;
    Routine::Handle handle;
    bool stopped = false;
  };
  void Resume(size_t index);
  void Sweep();

  std::vector<Entry> entries_;
  int running_ = 0;
};

}  // namespace engine
