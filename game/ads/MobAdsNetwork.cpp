/*
 * Loads, shows, replaces and destroys the game's banners, interstitials and rewarded ad. Awake
 * builds the network, InitializeAds opens the gate for show calls, and the network's answer starts
 * one request for each ad. Loaded interstitials and rewarded ads arrive through callbacks that
 * move them into the members; a banner's view exists from the moment of its request. A show call
 * is recorded first, then dropped if the ads are not initialized, and otherwise shows what is
 * ready or asks for a new load. Interstitials must also pass the play-time pacing.
 */
#include "game/ads/MobAdsNetwork.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/shell/SettingKeys.h"
#include "sdk/ads/HouseAds.h"

namespace game {

namespace {
// Letters, digits, dots and underscores, not starting or ending with a dot: nothing that could turn
// the store link into another address.
bool IsPackageName(std::string_view name) {
  // The empty test comes first because front() and back() are undefined on an empty string.
  // "com.game.app" passes, while ".game" and "game&x" do not.
  if (name.empty() || name.front() == '.' || name.back() == '.') return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_'; });
}

// Every request first destroys the ad it replaces.
template <class Ad>
void DestroyAd(std::unique_ptr<Ad>& ad) {
  // The pointer is taken by reference, so the manager's own member becomes null and a later show
  // sees that there is no ad.
  if (!ad) return;
  ad->Destroy();
  ad.reset();
}

// A load can fail with neither an ad nor an error, and the log line then ends without a reason.
std::string ErrorText(const std::optional<sdk::AdError>& error) {
  return error ? error->message : std::string();
}
}  // namespace

MobAdsNetwork* MobAdsNetwork::instance = nullptr;

// Written out by hand because the unique_ptr members cannot be copied. A new scene setting must be
// added to this list, or copies silently get its default. Ads, callbacks, consent state and the
// pacing count start fresh in the copy.
MobAdsNetwork::MobAdsNetwork(const MobAdsNetwork& o)
    : ComponentOf(o),
      PackageName(o.PackageName),
      storeLinkPrefix(o.storeLinkPrefix),
      _bannerType(o._bannerType),
      _bannerPosition(o._bannerPosition),
      statusOfBanner(o.statusOfBanner),
      _customBannerPosition(o._customBannerPosition),
      statusOfCustomBanner(o.statusOfCustomBanner),
      AdUnit_Banner(o.AdUnit_Banner),
      AdUnit_Custom_Banner(o.AdUnit_Custom_Banner),
      AdUnit_Interstitial1(o.AdUnit_Interstitial1),
      AdUnit_Interstitial2(o.AdUnit_Interstitial2),
      AdUnit_Interstitial3(o.AdUnit_Interstitial3),
      AdUnit_Rewarded(o.AdUnit_Rewarded),
      tagForChildDirectedTreatment(o.tagForChildDirectedTreatment),
      maxAdContentRating(o.maxAdContentRating) {}

MobAdsNetwork::MobAdsNetwork() = default;

// Defined here because the header only forward-declares sdk::HouseAds, and unique_ptr needs the
// complete type to delete it.
MobAdsNetwork::~MobAdsNetwork() = default;

const engine::MethodTableBase* MobAdsNetwork::Methods() const {
  // The table is built once, on the first call. ShowRewardedAd has two overloads, so the cast
  // picks the one without parameters.
  static const engine::MethodTable<MobAdsNetwork> methods{
      {"InitializeAds", &MobAdsNetwork::InitializeAds},
      {"InitializeConsentBasedAds", &MobAdsNetwork::InitializeConsentBasedAds},
      {"ShowBanner", &MobAdsNetwork::ShowBanner},
      {"HideBanner", &MobAdsNetwork::HideBanner},
      {"RemoveBanner", &MobAdsNetwork::RemoveBanner},
      {"ShowCustomBanner", &MobAdsNetwork::ShowCustomBanner},
      {"HideCustomBanner", &MobAdsNetwork::HideCustomBanner},
      {"ShowInterstitial", &MobAdsNetwork::ShowInterstitial},
      {"ShowRewardedAd", static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::ShowRewardedAd)},
      {"RateUs", &MobAdsNetwork::RateUs},
  };
  return &methods;
}

void MobAdsNetwork::Awake() {
  gameObject().surviveLoads = true;
  if (instance && instance != this) {
    // The copy that came with a later scene: the first manager keeps its ads.
    gameObject().GetScene()->Destroy(gameObject());
    // Returning here leaves network_ and houseAds_ null in the duplicate, so it makes no requests
    // and writes no ad records.
    return;
  }
  instance = this;
  // Making the house network touches nothing: no request is made before InitializeAds.
  houseAds_ = std::make_unique<sdk::HouseAds>();
  network_ = &houseAds_->Network();
  // A consent service that was set before Awake is kept.
  if (!_consentController) _consentController = &houseAds_->Consent();
  pacing_.Resume();
}

// The manager outlives every scene, so it is the one to count the play between full-screen ads.
void MobAdsNetwork::Update() {
  // A duplicate that has not been destroyed yet must not count, or it would keep a second tally in
  // the same stored setting.
  if (instance == this) pacing_.CountPlay(engine::Scenes().BuildIndex(), engine::GameClock().DeltaTime());
}

void MobAdsNetwork::OnDestroy() {
  // A duplicate's end must not clear `instance` or overwrite the stored play count of the real
  // manager.
  if (instance != this) return;
  instance = nullptr;
  pacing_.Save();
  // The ads go before houseAds_, which owns the network that made them.
  DestroyAllAds();
  _consentController = nullptr;
  network_ = nullptr;
  houseAds_.reset();
}

void MobAdsNetwork::DestroyAllAds() {
  DestroyAd(bannerView);
  DestroyAd(customBannerView);
  for (int slot = 1; slot <= 3; ++slot) DestroyAd(Slot(slot));
  slotOnScreen_ = 0;
  DestroyAd(rewardedAd);
}

void MobAdsNetwork::Note(std::string_view operation, nlohmann::json parameters) {
  if (houseAds_) houseAds_->Record().Add(sdk::AdRecord::kManager, operation, std::move(parameters));
}

sdk::AdRequest MobAdsNetwork::NewRequest() const {
  // The flags are read at request time, so a changed consent answer affects later requests and not
  // ads already loaded. SetNonPersonalizedAds therefore has to come before the first requests if
  // they are to carry it.
  return {tagForChildDirectedTreatment, maxAdContentRating, nonPersonalizedAds_};
}

void MobAdsNetwork::SetNonPersonalizedAds(bool nonPersonalized) {
  Note("SetNonPersonalizedAds", {{"nonPersonalized", nonPersonalized}});
  nonPersonalizedAds_ = nonPersonalized;
}

// ----- Initialization

void MobAdsNetwork::InitializeAds() {
  Note("InitializeAds");
  if (!network_) return;
  // Set before the network answers, so a show call made in between passes the gate and may request
  // its own banner; RequestAllAds later replaces it.
  initialized_ = true;
  network_->SetRaiseEventsOnMainThread(true);
  network_->Initialize(
      [this](const sdk::InitializationStatus&) { network_->RunOnMainThreadNextFrame([this] { RequestAllAds(); }); });
}

// Nothing reaches the network before the player has accepted the policy and the ads are set up,
// whichever scene the run began in.
bool MobAdsNetwork::DroppedBeforeInitialize(std::string_view call) const {
  if (initialized_) return false;
  engine::Log::Info(std::string(call) + " before the ads are initialized: dropped");
  return true;
}

void MobAdsNetwork::RequestAllAds() {
  RequestBanner(StandardBanner());
  RequestBanner(CustomBanner());
  for (int slot = 1; slot <= 3; ++slot) RequestInterstitial(slot);
  LoadRewardedAd();
}

void MobAdsNetwork::InitializeConsentBasedAds() {
  Note("InitializeConsentBasedAds");
  if (!_consentController) return;
  // If the service already allows requests, the ads start without waiting for Gather.
  // ConsentGathered asks the same question again once the answer is in.
  if (_consentController->CanRequestAds()) InitializeAds();
  _consentController->Gather([this](std::optional<std::string> error) { ConsentGathered(std::move(error)); });
}

void MobAdsNetwork::ConsentGathered(std::optional<std::string> error) {
  if (error) {
    engine::Log::Error("Failed to gather consent with error: " + *error);
    WriteSetting(keys::kConsent, 0);
  } else {
    engine::Log::Info("Consent updated.");
  }
  // Also reached after an error: a failed gathering does not stop the ads by itself, the service's
  // own answer decides.
  if (_consentController->CanRequestAds()) InitializeAds();
}

// ----- Banners: the standard one and the medium-rectangle custom one behave alike.

MobAdsNetwork::BannerSlot MobAdsNetwork::StandardBanner() {
  // The slot is built anew on each call and refers to the members, so passing it by value still
  // changes the manager's view and status.
  sdk::AdSize size = _bannerType == AdSizes::SmartBanner ? sdk::AdSize::SmartBanner : sdk::AdSize::Banner;
  return {bannerView,      statusOfBanner, AdUnit_Banner, size,
          _bannerPosition, "ShowBanner",   "HideBanner",  "BannerAdLoaded"};
}

MobAdsNetwork::BannerSlot MobAdsNetwork::CustomBanner() {
  return {customBannerView,      statusOfCustomBanner, AdUnit_Custom_Banner, sdk::AdSize::MediumRectangle,
          _customBannerPosition, "ShowCustomBanner",   "HideCustomBanner",   "CustomBannerAdLoaded"};
}

void MobAdsNetwork::RequestBanner(BannerSlot slot) {
  if (!network_) return;
  DestroyAd(slot.view);
  slot.view = network_->CreateBanner(slot.unit, slot.size, slot.position);
  // The two slots are told apart by the address of the view they refer to. The handler keeps just
  // this flag and builds a fresh slot when the load ends.
  bool custom = &slot.view == &customBannerView;
  slot.view->SetLoadedHandler([this, custom] { BannerLoaded(custom ? CustomBanner() : StandardBanner()); });
  slot.view->Load(NewRequest());
}

void MobAdsNetwork::BannerLoaded(BannerSlot slot) {
  // The status is read when the load ends, so a banner hidden while it was loading stays hidden.
  if (slot.status == BannerStatus::Hide)
    slot.view->Hide();
  else
    Show(slot, {{"from", slot.loadedHandler}});
}

void MobAdsNetwork::Show(BannerSlot slot, nlohmann::json asker) {
  Note(slot.showCall, std::move(asker));
  // A dropped call leaves the status as it was; the record above still shows that it was made.
  if (DroppedBeforeInitialize(slot.showCall)) return;
  slot.status = BannerStatus::Show;
  if (slot.view)
    slot.view->Show();
  else
    RequestBanner(slot);
}

void MobAdsNetwork::Hide(BannerSlot slot) {
  Note(slot.hideCall);
  // Hiding has no initialization gate: a hide asked for early is remembered and applied when the
  // banner loads.
  slot.status = BannerStatus::Hide;
  if (slot.view) slot.view->Hide();
}

void MobAdsNetwork::ShowBanner() {
  Show(StandardBanner(), nlohmann::json::object());
}

void MobAdsNetwork::HideBanner() {
  Hide(StandardBanner());
}

void MobAdsNetwork::ShowCustomBanner() {
  Show(CustomBanner(), nlohmann::json::object());
}

void MobAdsNetwork::HideCustomBanner() {
  Hide(CustomBanner());
}

void MobAdsNetwork::RemoveBanner() {
  Note("RemoveBanner");
  if (!bannerView) return;
  try {
    bannerView->Destroy();
  } catch (const std::exception& e) {
    engine::Log::Info(e.what());
  }
  // Outside the try, so the view is let go even if Destroy throws. The status is untouched, and
  // the next ShowBanner finds no view and requests a new one.
  bannerView.reset();
}

// ----- Interstitials

std::unique_ptr<sdk::InterstitialAd>& MobAdsNetwork::Slot(int slot) {
  // Slots are numbered from 1; any number other than 1 or 2 gives the third, so callers must keep
  // to 1..3.
  return slot == 1 ? interstitial1 : slot == 2 ? interstitial2 : interstitial3;
}

const std::string& MobAdsNetwork::SlotUnit(int slot) const {
  return slot == 1 ? AdUnit_Interstitial1 : slot == 2 ? AdUnit_Interstitial2 : AdUnit_Interstitial3;
}

void MobAdsNetwork::RequestInterstitial(int slot) {
  if (!network_) return;
  // Replacing the ad on screen ends its showing, and FullScreenAdOnScreen must not go on reporting
  // it.
  if (slot == slotOnScreen_) slotOnScreen_ = 0;
  DestroyAd(Slot(slot));
  network_->LoadInterstitial(SlotUnit(slot), NewRequest(),
                             [this, slot](std::unique_ptr<sdk::InterstitialAd> ad, std::optional<sdk::AdError> error) {
                               InterstitialLoaded(slot, std::move(ad), std::move(error));
                             });
}

void MobAdsNetwork::InterstitialLoaded(int slot, std::unique_ptr<sdk::InterstitialAd> ad,
                                       std::optional<sdk::AdError> error) {
  // Slots count from 1 and the array from 0, so slot 3 reads entry 2.
  const SlotMessages& messages = kSlotMessages[slot - 1];
  if (!ad || error) {
    engine::Log::Error(std::string(messages.loadFailure) + ErrorText(error));
    // The slot stays empty, with no retry here; ShowInterstitial requests again when it finds no
    // slot ready.
    return;
  }
  Slot(slot) = std::move(ad);
  Slot(slot)->SetClosedHandler([this, slot, closed = messages.closed] {
    slotOnScreen_ = 0;
    engine::Log::Info(closed);
    RequestInterstitial(slot);
  });
}

void MobAdsNetwork::ShowInterstitial() {
  // Too soon after the last full-screen ad: this ad point passes without one, and no slot is touched.
  const bool tooSoon = !pacing_.MayShow();
  // The wait is rounded up for the record: with a gap of 180 seconds and 100.5 played, 79.5 remain
  // and playToGo is 80.
  Note("ShowInterstitial",
       tooSoon ? nlohmann::json{{"playToGo", std::ceil(pacing_.SecondsToGo())}} : nlohmann::json::object());
  if (DroppedBeforeInitialize("ShowInterstitial") || tooSoon) return;
  try {
    // The lowest-numbered ready slot wins, so slot 2 gets its turn while slot 1 is empty or cannot
    // show.
    for (int slot = 1; slot <= 3; ++slot)
      if (Slot(slot) && Slot(slot)->CanShow()) {
        Slot(slot)->Show();
        // Marked, and the pacing restarted, after Show returns: if Show throws, no ad counts as
        // shown and the next ad point may try again.
        slotOnScreen_ = slot;
        pacing_.Restart();
        return;
      }
    // With nothing ready, all three slots are requested afresh. The pacing is not restarted, so a
    // later call can show an ad as soon as one has loaded.
    for (int slot = 1; slot <= 3; ++slot) RequestInterstitial(slot);
  } catch (const std::exception& e) {
    engine::Log::Info(e.what());
  }
}

// ----- Rewarded ad

void MobAdsNetwork::LoadRewardedAd() {
  if (!network_) return;
  DestroyAd(rewardedAd);
  network_->LoadRewarded(AdUnit_Rewarded, NewRequest(),
                         [this](std::unique_ptr<sdk::RewardedAd> ad, std::optional<sdk::AdError> error) {
                           RewardedAdLoaded(std::move(ad), std::move(error));
                         });
}

void MobAdsNetwork::RewardedAdLoaded(std::unique_ptr<sdk::RewardedAd> ad, std::optional<sdk::AdError> error) {
  if (!ad || error) {
    engine::Log::Error("Rewarded ad failed to load an ad with error : " + ErrorText(error));
    isRewardedAdLoaded = false;
    return;
  }
  rewardedAd = std::move(ad);
  isRewardedAdLoaded = true;
  rewardedAd->SetClosedHandler([this] {
    LoadRewardedAd();
    engine::Log::Info("Rewarded ad full screen content closed.");
  });
}

// Rewarded ads neither consult nor restart the interstitial pacing. This overload ignores the
// reward; a caller that must grant something uses the one with callbacks.
void MobAdsNetwork::ShowRewardedAd() {
  Note("ShowRewardedAd");
  if (DroppedBeforeInitialize("ShowRewardedAd")) return;
  if (!rewardedAd || !rewardedAd->CanShow()) {
    LoadRewardedAd();
    return;
  }
  rewardedAd->Show([](const sdk::Reward&) {});
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  Note("ShowRewardedAd", {{"callbacks", true}});
  successAction = std::move(Success);
  // Copied rather than moved, because Fail itself is still called below.
  failAction = Fail;
  if (DroppedBeforeInitialize("ShowRewardedAd")) {
    // The caller is told at once, since a dropped call will bring no later answer.
    if (Fail) Fail();
    return;
  }
  try {
    if (!isRewardedAdLoaded) {
      if (Fail) Fail();
      LoadRewardedAd();
      return;
    }
    if (rewardedAd && rewardedAd->CanShow())
      rewardedAd->Show([this](const sdk::Reward&) {
        // A copy: the handler may ask for the next rewarded ad and replace the callbacks.
        if (auto success = successAction) success();
      });
  } catch (const std::exception& e) {
    engine::Log::Info(e.what());
  }
}

// ----- Rating

void MobAdsNetwork::RateUs() {
  Note("RateUs");
  // The name is appended to the link unescaped, so it is checked first; an empty or malformed one
  // opens nothing.
  if (!IsPackageName(PackageName)) {
    engine::Log::Error("RateUs: \"" + PackageName + "\" is not a package name; no store page opened");
    return;
  }
  engine::GamePlatform().OpenLink(storeLinkPrefix + PackageName);
}

}  // namespace game
