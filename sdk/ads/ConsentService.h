#pragma once
#include <functional>
#include <optional>
#include <string>

namespace sdk {

// The privacy-consent service that decides whether ads may be requested at all.
class ConsentService {
 public:
  virtual ~ConsentService() = default;

  virtual bool CanRequestAds() const = 0;
  // Asks the player (or the stored answer) for consent; the completion gets an error text or none.
  virtual void Gather(std::function<void(std::optional<std::string> error)> completion) = 0;
};

}  // namespace sdk
