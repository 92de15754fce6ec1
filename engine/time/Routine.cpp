/*
 * Each awaiter records in the promise what its routine waits for, and RoutineScheduler reads that
 * record to decide when to resume it.
 */
#include "engine/time/Routine.h"

#include "engine/time/Clock.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {RoutineWait::Kind::ScaledTime, GameClock().Time() + seconds, GameClock().FrameCount()};
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {RoutineWait::Kind::RealTime, GameClock().UnscaledTime() + seconds, GameClock().FrameCount()};
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  // There is no deadline here, so the frame count alone decides.
  h.promise().wait = {RoutineWait::Kind::NextFrame, 0, GameClock().FrameCount()};
}

}  // namespace engine
