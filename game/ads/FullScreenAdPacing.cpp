#include "game/ads/FullScreenAdPacing.h"

#include <algorithm>
#include <cmath>

#include "game/shell/SceneRouting.h"
#include "game/shell/SettingKeys.h"

namespace game {

namespace {
// Often enough that a run ended by force loses little play, seldom enough that the store is not
// written every frame.
constexpr int32_t kSaveEverySeconds = 10;

bool IsStation(int32_t buildIndex) {
  return buildIndex == BuildIndex::kLobby || buildIndex == BuildIndex::kCounter || buildIndex == BuildIndex::kAtm ||
         buildIndex == BuildIndex::kCafeteria;
}

float Gap() {
  return static_cast<float>(std::max(0, ReadSetting(keys::kFullScreenAdGap)));
}
}  // namespace

void FullScreenAdPacing::Resume() {
  saved_ = std::max(0, ReadSetting(keys::kPlaySinceFullScreenAd));
  played_ = static_cast<float>(saved_);
}

void FullScreenAdPacing::CountPlay(int32_t buildIndex, float seconds) {
  // A count that has reached the gap has nothing more to tell, nor to write.
  if (!IsStation(buildIndex) || seconds <= 0 || MayShow()) return;
  played_ = std::min(played_ + seconds, Gap());
  if (played_ >= static_cast<float>(saved_ + kSaveEverySeconds)) Save();
}

bool FullScreenAdPacing::MayShow() const {
  return SecondsToGo() == 0;
}

float FullScreenAdPacing::SecondsToGo() const {
  return std::max(0.0f, Gap() - played_);
}

void FullScreenAdPacing::Restart() {
  played_ = 0;
  Save();
}

void FullScreenAdPacing::Save() {
  saved_ = static_cast<int32_t>(std::floor(played_));
  WriteSetting(keys::kPlaySinceFullScreenAd, saved_);
}

}  // namespace game
