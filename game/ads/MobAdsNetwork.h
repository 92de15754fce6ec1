#pragma once
#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/ads/AdSizes.h"
#include "game/ads/BannerStatus.h"
#include "game/ads/FullScreenAdPacing.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/ConsentService.h"
#include "sdk/ads/TestAdUnits.h"

namespace sdk {
class HouseAds;
}

namespace game {

// The game's one ad manager. It lives across scene loads; once ads are initialized it keeps a
// banner, a medium-rectangle custom banner, three interstitial slots shown in rotation and a
// rewarded ad loaded. Scenes reach it through `instance`.
class MobAdsNetwork : public engine::ComponentOf<MobAdsNetwork, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "MobAdsNetwork";

  static MobAdsNetwork* instance;

  // Set in the scene.
  std::string PackageName;
  std::string storeLinkPrefix = "market://details?id=";
  AdSizes _bannerType = AdSizes::Banner;
  sdk::AdPosition _bannerPosition = sdk::AdPosition::Top;
  BannerStatus statusOfBanner = BannerStatus::Show;
  sdk::AdPosition _customBannerPosition = sdk::AdPosition::Top;
  BannerStatus statusOfCustomBanner = BannerStatus::Show;
  // The network's published test units until the scene sets the game's own.
  std::string AdUnit_Banner = sdk::kTestBannerUnit;
  std::string AdUnit_Custom_Banner = sdk::kTestBannerUnit;
  std::string AdUnit_Interstitial1 = sdk::kTestInterstitialUnit;
  std::string AdUnit_Interstitial2 = sdk::kTestInterstitialUnit;
  std::string AdUnit_Interstitial3 = sdk::kTestInterstitialUnit;
  std::string AdUnit_Rewarded = sdk::kTestRewardedUnit;
  // Carried by every request: the players are young children.
  bool tagForChildDirectedTreatment = true;
  std::string maxAdContentRating = "G";

  // The live ads.
  std::unique_ptr<sdk::BannerView> bannerView;
  std::unique_ptr<sdk::BannerView> customBannerView;
  std::unique_ptr<sdk::InterstitialAd> interstitial1;
  std::unique_ptr<sdk::InterstitialAd> interstitial2;
  std::unique_ptr<sdk::InterstitialAd> interstitial3;
  std::unique_ptr<sdk::RewardedAd> rewardedAd;
  bool isRewardedAdLoaded = false;
  std::function<void()> successAction;
  std::function<void()> failAction;
  // The house consent service unless something else is set before InitializeConsentBasedAds.
  sdk::ConsentService* _consentController = nullptr;

  MobAdsNetwork();
  // A copy takes the scene's settings, never the live ads.
  MobAdsNetwork(const MobAdsNetwork& other);
  ~MobAdsNetwork() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  const engine::MethodTableBase* Methods() const override;

  void InitializeAds();
  void InitializeConsentBasedAds();
  void ShowBanner();
  void HideBanner();
  void RemoveBanner();
  void ShowCustomBanner();
  void HideCustomBanner();
  void ShowInterstitial();
  void ShowRewardedAd();
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
  void RateUs();
  // A consent gate turns this on after the player declines personalised ads; every request made
  // afterwards asks for non-personalised ads.
  void SetNonPersonalizedAds(bool nonPersonalized);
  bool NonPersonalizedAds() const { return nonPersonalizedAds_; }
  // An interstitial is on screen: whatever the child must see waits until it has closed.
  bool FullScreenAdOnScreen() const { return slotOnScreen_ != 0; }

 private:
  struct SlotMessages {
    std::string_view loadFailure;
    std::string_view closed;
  };
  static constexpr std::array<SlotMessages, 3> kSlotMessages{{
      {"interstitial ad1 failed to load an ad with error : ", "Interstitial ad1 full screen content closed."},
      {"interstitial ad2 failed to load an ad with error : ", "Interstitial ad2 full screen content closed."},
      {"interstitial ad3 failed to load an ad with error : ", "Interstitial ad3 full screen content closed."},
  }};

  void RequestAllAds();
  bool DroppedBeforeInitialize(std::string_view call) const;
  // One of the two banners: its view, the status asked for it, and how it is requested and recorded.
  struct BannerSlot {
    std::unique_ptr<sdk::BannerView>& view;
    BannerStatus& status;
    const std::string& unit;
    sdk::AdSize size;
    sdk::AdPosition position;
    std::string_view showCall;
    std::string_view hideCall;
    std::string_view loadedHandler;
  };
  BannerSlot StandardBanner();
  BannerSlot CustomBanner();
  void RequestBanner(BannerSlot slot);
  void BannerLoaded(BannerSlot slot);
  // A show is recorded with who asked when it is not a caller but the loaded handler.
  void Show(BannerSlot slot, nlohmann::json asker);
  void Hide(BannerSlot slot);
  void RequestInterstitial(int slot);
  void InterstitialLoaded(int slot, std::unique_ptr<sdk::InterstitialAd> ad, std::optional<sdk::AdError> error);
  void LoadRewardedAd();
  void RewardedAdLoaded(std::unique_ptr<sdk::RewardedAd> ad, std::optional<sdk::AdError> error);
  void ConsentGathered(std::optional<std::string> error);
  std::unique_ptr<sdk::InterstitialAd>& Slot(int slot);
  const std::string& SlotUnit(int slot) const;
  sdk::AdRequest NewRequest() const;
  void DestroyAllAds();
  // Writes the operation to the ad record.
  void Note(std::string_view operation, nlohmann::json parameters = nlohmann::json::object());

  bool nonPersonalizedAds_ = false;
  bool initialized_ = false;  // InitializeAds has run, after consent
  int slotOnScreen_ = 0;      // the interstitial slot shown and not yet closed or destroyed, else 0
  FullScreenAdPacing pacing_;
  std::unique_ptr<sdk::HouseAds> houseAds_;
  sdk::AdNetwork* network_ = nullptr;
};

}  // namespace game
