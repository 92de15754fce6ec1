/*
 * Queues named calls with a due time and the frame of the request, then moves the due ones into a
 * separate batch before calling them, so a called method can schedule more without disturbing the
 * loop.
 */
#include "engine/time/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/time/Clock.h"

namespace engine {

void DelayedCalls::Schedule(Behaviour& target, std::string method, float delay, const Clock& clock) {
  calls_.push_back({&target, std::move(method), clock.Time() + delay, clock.FrameCount()});
}

void DelayedCalls::Cancel(const Behaviour& target) {
  std::erase_if(calls_, [&](const Call& c) { return c.target == &target; });
}

void DelayedCalls::RunDue(const Clock& clock) {
  std::vector<Call> due;
  std::erase_if(calls_, [&](const Call& c) {
    // The frame check holds a call back until a later frame, even with delay 0.
    if (c.afterFrame >= clock.FrameCount() || clock.Time() < c.due) return false;
    due.push_back(c);
    return true;
  });
  // Stable, so calls due at the same time keep the order they were scheduled in.
  std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
  for (const Call& c : due) {
    // A call made earlier in this batch may have removed a later target.
    bool stillScheduledTarget = !c.target->IsDestroyed();
    if (stillScheduledTarget) c.target->CallMethod(c.method, {});
  }
}

}  // namespace engine
