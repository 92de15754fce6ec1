#pragma once
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Clock;

// Calls of a behaviour's named operation after a delay on the scaled game clock.
class DelayedCalls {
 public:
  void Schedule(Behaviour& target, std::string method, float delay, const Clock& clock);
  void Cancel(const Behaviour& target);
  // Calls every call whose time has come, in the order they are due.
  void RunDue(const Clock& clock);
  size_t Count() const { return calls_.size(); }

 private:
  struct Call {
    Behaviour* target;
    std::string method;
    float due;
    uint64_t afterFrame;
  };
  std::vector<Call> calls_;
};

}  // namespace engine
