#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/rating/HouseRatePrompt.h"

namespace sdk {

// The package's object in a scene, as its vendor would ship it: it lives across scene loads, the
// first one of a run starts the prompt (which counts the launch) and copies that come with later
// scenes remove themselves. Its rules are set in the scene.
class RatePromptPackage : public engine::ComponentOf<RatePromptPackage, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "RatePromptPackage";

  std::string storeLink;
  int32_t launchesUntilPrompt = 3;
  int32_t eventsUntilPrompt = 3;

  void Awake() override;
  void OnDestroy() override;
  // Null on a copy that is removing itself.
  HouseRatePrompt* Prompt() const { return live_.prompt.get(); }

 private:
  // A copy of the component takes the rules, never the running prompt.
  struct Live {
    Live() = default;
    Live(const Live&) {}
    Live& operator=(const Live&) = delete;
    std::unique_ptr<HouseRatePrompt> prompt;
  };
  Live live_;
};

// The prompt of the running game; null while no package has started.
RatePrompt* CurrentRatePrompt();

}  // namespace sdk
