#pragma once
#include <memory>

#include "sdk/ads/ConsentService.h"
#include "sdk/ads/HouseAdStage.h"

namespace sdk {

// The stand-in consent service: ads may be requested once consent has been gathered in this run.
// Gathering answers after the stage's latency and fails when the network is unreachable or a
// failure is injected.
class HouseConsentService final : public ConsentService {
 public:
  explicit HouseConsentService(std::weak_ptr<HouseAdStage> stage) : stage_(std::move(stage)) {}

  bool CanRequestAds() const override;
  void Gather(std::function<void(std::optional<std::string> error)> completion) override;

 private:
  std::weak_ptr<HouseAdStage> stage_;
};

}  // namespace sdk
