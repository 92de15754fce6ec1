#pragma once
#include <functional>

namespace sdk {

// The rate-prompt package as the game sees it: it decides by its own rules when to ask the player
// for a store rating, and counts the game's custom events towards those rules.
class RatePrompt {
 public:
  virtual ~RatePrompt() = default;
  // Shows the rating prompt if the package's conditions are met now; otherwise nothing happens.
  virtual void ShowIfDue() = 0;
  // One custom event of the game (a finished level) towards the conditions.
  virtual void AddCustomEvent() = 0;
};

// What a kids' app puts before the store link: given the opening of the link, it runs it once a
// grown-up has passed its check (or never). Without one the prompt opens the link at once.
using StoreLinkGate = std::function<void(std::function<void()> openLink)>;
void SetStoreLinkGate(StoreLinkGate gate);

}  // namespace sdk
