/*
 * Answers consent questions from a shared stage that it holds only weakly: once the stage is gone,
 * ads count as not allowed and Gather returns without calling its completion.
 */
#include "sdk/ads/HouseConsentService.h"

namespace sdk {

bool HouseConsentService::CanRequestAds() const {
  auto stage = stage_.lock();
  return stage && stage->consentGiven;
}

void HouseConsentService::Gather(std::function<void(std::optional<std::string> error)> completion) {
  auto stage = stage_.lock();
  if (!stage) return;
  stage->record.Add(AdRecord::kSdk, "gatherConsent");
  HouseAdStage* s = stage.get();
  stage->AnswerLater(&HouseAdSettings::failConsent, "Consent could not be gathered: the house network was told to fail",
                     [s, completion = std::move(completion)](std::optional<std::string> error) {
                       s->consentError = error;
                       // A failed attempt leaves the flag as it was, so consent gathered earlier
                       // in the run still stands.
                       if (!error) s->consentGiven = true;
                       s->record.Add(AdRecord::kSdk, "consentGathered",
                                     {{"error", error ? nlohmann::json(*error) : nlohmann::json()}});
                       if (completion) completion(error);
                     });
}

}  // namespace sdk
