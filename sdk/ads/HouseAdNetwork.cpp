/*
 * Plays the part of an ad network inside the process. Calls are written to the stage's record, and
 * initialization and loads are answered through the stage's queueing calls, not by the request
 * itself. The game holds banner and full-screen handles, which share the ad's state object with
 * the code that loads or shows it, so a change such as the destroyed flag is seen on both sides.
 * Each operation that needs the stage locks its weak pointer first; once the stage is gone, loads
 * are dropped without an answer, CreateBanner returns null and showing a full-screen ad throws.
 */
#include "sdk/ads/HouseAdNetwork.h"

#include <stdexcept>

namespace sdk {

namespace {

constexpr const char* kNoFill = "No fill: the house network was told to fail";

nlohmann::json BannerParameters(const HouseBanner& b) {
  return {
      {"format", "banner"}, {"size", AdSizeName(b.size)}, {"position", AdPositionName(b.position)}, {"unit", b.unitId}};
}

nlohmann::json FullScreenParameters(const HouseFullScreenAd& ad) {
  return {{"format", FullScreenFormatName(ad.format)}, {"unit", ad.unitId}};
}

// The handles the game holds point at the stage weakly: one that outlives its network does nothing.
class HouseBannerView final : public BannerView {
 public:
  HouseBannerView(std::weak_ptr<HouseAdStage> stage, std::shared_ptr<HouseBanner> banner)
      : stage_(std::move(stage)), banner_(std::move(banner)) {}
  // Dropping the view takes the banner down, so the owner must keep it for as long as the banner
  // should stay.
  ~HouseBannerView() override { Destroy(); }

  void SetLoadedHandler(std::function<void()> handler) override { banner_->loadedHandler = std::move(handler); }

  void Load(const AdRequest& request) override {
    auto stage = stage_.lock();
    if (!stage || banner_->destroyed) return;
    nlohmann::json parameters = RequestParameters("banner", banner_->unitId, request);
    parameters["size"] = AdSizeName(banner_->size);
    stage->record.Add(AdRecord::kSdk, "load", parameters);
    // Held weakly so that a waiting answer does not keep a dropped banner alive.
    std::weak_ptr<HouseBanner> weak = banner_;
    // The callback uses the stage by plain pointer, which relies on the stage running it only
    // while the stage itself exists.
    HouseAdStage* s = stage.get();
    stage->AnswerLater(&HouseAdSettings::failLoads, kNoFill, [s, weak](std::optional<std::string> error) {
      auto banner = weak.lock();
      // A banner destroyed between request and answer gets neither a record entry nor a handler
      // call.
      if (!banner || banner->destroyed) return;
      nlohmann::json which = BannerParameters(*banner);
      // A failure leaves the loaded flag as it was, and the handler is not told; the record is the
      // only trace.
      if (error) {
        which["error"] = *error;
        s->record.Add(AdRecord::kSdk, "loadFailed", which);
        return;
      }
      banner->loaded = true;
      s->record.Add(AdRecord::kSdk, "loaded", which);
      // The handler is copied before the call because it may destroy the banner or set another
      // handler, which would otherwise replace the function while it runs.
      if (auto handler = banner->loadedHandler) handler();
    });
  }

  void Show() override { SetVisible(true, "show"); }
  void Hide() override { SetVisible(false, "hide"); }

  void Destroy() override {
    auto stage = stage_.lock();
    // The flag makes a second call do nothing, so an explicit Destroy followed by the destructor
    // records one "destroy".
    if (!stage || banner_->destroyed) return;
    banner_->destroyed = true;
    banner_->loadedHandler = nullptr;
    stage->record.Add(AdRecord::kSdk, "destroy", BannerParameters(*banner_));
  }

 private:
  // Works before a load as well: the wish is kept in the shared banner. Repeated calls are
  // recorded even when the visibility does not change.
  void SetVisible(bool visible, std::string_view call) {
    auto stage = stage_.lock();
    if (!stage || banner_->destroyed) return;
    banner_->visible = visible;
    stage->record.Add(AdRecord::kSdk, call, BannerParameters(*banner_));
  }

  std::weak_ptr<HouseAdStage> stage_;
  std::shared_ptr<HouseBanner> banner_;
};

// What interstitials and rewarded ads share.
class HouseFullScreenHandle {
 public:
  HouseFullScreenHandle(std::weak_ptr<HouseAdStage> stage, std::shared_ptr<HouseFullScreenAd> ad)
      : stage_(std::move(stage)), ad_(std::move(ad)) {}
  // The destructor destroys the ad, so a copy going out of scope would end the ad the other handle
  // still uses. This also rules out moving; the wrappers below build the handle in place.
  HouseFullScreenHandle(const HouseFullScreenHandle&) = delete;
  ~HouseFullScreenHandle() { Destroy(); }

  bool CanShow() const {
    auto stage = stage_.lock();
    return stage && stage->CanShowFullScreen(*ad_);
  }

  // Callers ask CanShow first: an ad that cannot be shown now, or whose stage is gone, raises
  // std::logic_error instead of being skipped.
  void Show(std::function<void(const Reward&)> onReward) {
    auto stage = stage_.lock();
    if (!stage || !stage->CanShowFullScreen(*ad_))
      throw std::logic_error("the " + std::string(FullScreenFormatName(ad_->format)) + " ad " + ad_->unitId +
                             " cannot be shown now");
    // Stored before the ad goes up, so the reward callback is in place from the moment the stage
    // has the ad.
    ad_->onReward = std::move(onReward);
    stage->record.Add(AdRecord::kSdk, "show", FullScreenParameters(*ad_));
    stage->ShowFullScreen(ad_);
  }

  void SetClosedHandler(std::function<void()> handler) { ad_->closedHandler = std::move(handler); }

  void Destroy() {
    auto stage = stage_.lock();
    if (!stage || ad_->destroyed) return;
    ad_->destroyed = true;
    // Both callbacks are cleared before Dismiss, so taking the ad down this way cannot report a
    // close or pay a reward through them.
    ad_->closedHandler = nullptr;
    ad_->onReward = nullptr;
    stage->Dismiss(*ad_);
    stage->record.Add(AdRecord::kSdk, "destroy", FullScreenParameters(*ad_));
  }

 private:
  std::weak_ptr<HouseAdStage> stage_;
  std::shared_ptr<HouseFullScreenAd> ad_;
};

class HouseInterstitialAd final : public InterstitialAd {
 public:
  HouseInterstitialAd(std::weak_ptr<HouseAdStage> stage, std::shared_ptr<HouseFullScreenAd> ad)
      : handle_(std::move(stage), std::move(ad)) {}
  bool CanShow() const override { return handle_.CanShow(); }
  // No callback means there is no reward to pay, unlike the rewarded ad below, which substitutes
  // an empty one.
  void Show() override { handle_.Show(nullptr); }
  void SetClosedHandler(std::function<void()> handler) override { handle_.SetClosedHandler(std::move(handler)); }
  void Destroy() override { handle_.Destroy(); }

 private:
  HouseFullScreenHandle handle_;
};

class HouseRewardedAd final : public RewardedAd {
 public:
  HouseRewardedAd(std::weak_ptr<HouseAdStage> stage, std::shared_ptr<HouseFullScreenAd> ad)
      : handle_(std::move(stage), std::move(ad)) {}
  bool CanShow() const override { return handle_.CanShow(); }
  void Show(std::function<void(const Reward&)> onReward) override {
    // A reward callback that does nothing is still a reward the ad pays.
    handle_.Show(onReward ? std::move(onReward) : [](const Reward&) {});
  }
  void SetClosedHandler(std::function<void()> handler) override { handle_.SetClosedHandler(std::move(handler)); }
  void Destroy() override { handle_.Destroy(); }

 private:
  HouseFullScreenHandle handle_;
};

}  // namespace

// Banner and full-screen loads both build their "load" entry here, so the two can be compared
// field by field.
nlohmann::json RequestParameters(std::string_view format, const std::string& unitId, const AdRequest& request) {
  return {{"format", format},
          {"unit", unitId},
          {"childDirected", request.tagForChildDirectedTreatment},
          {"maxAdContentRating", request.maxAdContentRating},
          {"nonPersonalized", request.nonPersonalized}};
}

void HouseAdNetwork::SetRaiseEventsOnMainThread(bool enabled) {
  // The house network has only the main thread; the request is recorded all the same.
  if (auto stage = stage_.lock()) stage->record.Add(AdRecord::kSdk, "raiseEventsOnMainThread", {{"enabled", enabled}});
}

void HouseAdNetwork::Initialize(std::function<void(const InitializationStatus&)> completion) {
  auto stage = stage_.lock();
  if (!stage) return;
  stage->record.Add(AdRecord::kSdk, "initialize");
  HouseAdStage* s = stage.get();
  // Completion runs from a later tick, so the caller's code after Initialize runs first. The
  // initialized flag is set before the completion is called, which lets the completion rely on it.
  stage->RunNextTick([s, completion = std::move(completion)] {
    s->initialized = true;
    s->record.Add(AdRecord::kSdk, "initialized");
    if (completion) completion({true, "house ads ready"});
  });
}

void HouseAdNetwork::RunOnMainThreadNextFrame(std::function<void()> action) {
  auto stage = stage_.lock();
  if (!stage) return;
  // Records the request, not the run: the entry appears when the action is queued.
  stage->record.Add(AdRecord::kSdk, "runOnMainThreadNextFrame");
  stage->RunNextTick(std::move(action));
}

std::unique_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
  auto stage = stage_.lock();
  if (!stage) return nullptr;
  std::shared_ptr<HouseBanner> banner = stage->AddBanner(unitId, size, position);
  stage->record.Add(AdRecord::kSdk, "createBanner", BannerParameters(*banner));
  // The view gets the weak stage pointer, not the locked one, so a banner kept by the game does
  // not prolong the stage's life.
  return std::make_unique<HouseBannerView>(stage_, std::move(banner));
}

// The common path of both full-screen formats. The answer delivers either an ad or an error, not
// both, and the callers wrap the ad in the handle type of their format.
void HouseAdNetwork::LoadFullScreen(
    FullScreenFormat format, const std::string& unitId, const AdRequest& request,
    std::function<void(std::shared_ptr<HouseFullScreenAd>, std::optional<AdError>)> deliver) {
  auto stage = stage_.lock();
  if (!stage) return;
  stage->record.Add(AdRecord::kSdk, "load", RequestParameters(FullScreenFormatName(format), unitId, request));
  HouseAdStage* s = stage.get();
  stage->AnswerLater(&HouseAdSettings::failLoads, kNoFill,
                     [s, format, unitId, deliver = std::move(deliver)](std::optional<std::string> error) {
                       // Created only when the answer comes. On failure it just supplies the
                       // format and unit for the record and is then discarded.
                       auto ad = std::make_shared<HouseFullScreenAd>();
                       ad->format = format;
                       ad->unitId = unitId;
                       nlohmann::json which = FullScreenParameters(*ad);
                       if (error) {
                         which["error"] = *error;
                         s->record.Add(AdRecord::kSdk, "loadFailed", which);
                         deliver(nullptr, AdError{*error});
                         return;
                       }
                       // Recorded before delivery, so if the receiver shows the ad at once,
                       // "loaded" still precedes "show".
                       s->record.Add(AdRecord::kSdk, "loaded", which);
                       deliver(std::move(ad), std::nullopt);
                     });
}

void HouseAdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                      InterstitialLoaded completion) {
  // The callback captures a copy of the weak stage pointer rather than this, so the answer does
  // not depend on the network object still existing.
  LoadFullScreen(FullScreenFormat::Interstitial, unitId, request,
                 [stage = stage_, completion = std::move(completion)](auto ad, std::optional<AdError> error) {
                   completion(ad ? std::make_unique<HouseInterstitialAd>(stage, std::move(ad)) : nullptr, error);
                 });
}

void HouseAdNetwork::LoadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded completion) {
  LoadFullScreen(FullScreenFormat::Rewarded, unitId, request,
                 [stage = stage_, completion = std::move(completion)](auto ad, std::optional<AdError> error) {
                   completion(ad ? std::make_unique<HouseRewardedAd>(stage, std::move(ad)) : nullptr, error);
                 });
}

}  // namespace sdk
