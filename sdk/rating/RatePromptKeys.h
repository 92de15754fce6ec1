#pragma once
#include <cstdint>
#include <string_view>

namespace sdk {

// The package's own entries in the settings store; the game never touches them.
struct RatePromptKey {
  std::string_view name;
  int32_t absent;
};

namespace rate_prompt_keys {
// Launches counted since install, or since the player last chose "later".
inline constexpr RatePromptKey kLaunches{"ratePrompt.launches", 0};
// Custom events counted over the same span.
inline constexpr RatePromptKey kEvents{"ratePrompt.events", 0};
// 1 once the player chose "rate": the prompt never comes again.
inline constexpr RatePromptKey kFinished{"ratePrompt.finished", 0};
}  // namespace rate_prompt_keys

}  // namespace sdk
