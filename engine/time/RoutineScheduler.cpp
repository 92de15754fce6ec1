#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace engine {

namespace {
bool IsDue(const RoutineWait& wait, const Clock& clock) {
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return clock.FrameCount() > wait.afterFrame;
    case RoutineWait::Kind::ScaledTime: return clock.FrameCount() > wait.afterFrame && clock.Time() >= wait.until;
    case RoutineWait::Kind::RealTime:
      return clock.FrameCount() > wait.afterFrame && clock.UnscaledTime() >= wait.until;
  }
  return false;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) e.handle.destroy();
}

void RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  entries_.push_back({&owner, routine.Release()});
  Resume(entries_.size() - 1);
  Sweep();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (Entry& e : entries_)
    if (e.owner == &owner) e.stopped = true;
  Sweep();
}

void RoutineScheduler::ResumeDue(const Clock& clock) {
  // Routines started while resuming wait for the next frame: they already ran to their first wait.
  size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.stopped && !e.handle.done() && IsDue(e.handle.promise().wait, clock)) Resume(i);
  }
  Sweep();
}

size_t RoutineScheduler::Count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped && !e.handle.done(); });
}

void RoutineScheduler::Resume(size_t index) {
  Routine::Handle handle = entries_[index].handle;
  ++running_;
  handle.resume();
  --running_;
}

void RoutineScheduler::Sweep() {
  // A routine may stop itself or others while it runs; its frame is freed once nothing runs.
  if (running_ > 0) return;
  std::erase_if(entries_, [](Entry& e) {
    if (!e.stopped && !e.handle.done()) return false;
    e.handle.destroy();
    return true;
  });
}

}  // namespace engine
