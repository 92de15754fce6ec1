#include "game/shell/Progress.h"

#include <limits>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "game/shell/SettingKeys.h"

namespace game {

namespace {
constexpr int32_t kLastLevel = 50;

// A stored value outside what the game could have written (a hand edit) is used as the nearest
// sound one, and the log says so once per value.
int32_t AtLeast(int32_t stored, int32_t lowest, std::string_view key) {
  if (stored >= lowest) return stored;
  static std::map<std::string_view, int32_t> reported;
  const auto [last, first] = reported.try_emplace(key, stored);
  if (first || std::exchange(last->second, stored) != stored)
    engine::Log::Warn("stored \"" + std::string(key) + "\" " + std::to_string(stored) + " reads as " +
                      std::to_string(lowest));
  return lowest;
}
}  // namespace

void UnlockAfterFinishing(int32_t finishedLevel) {
  int32_t unlocked = ReadSetting(keys::kLevelAtUnlock);
  // With 7 unlocked, finishing 7 stores 8 and finishing 5 stores nothing; at 50 nothing is
  // written.
  if (finishedLevel >= unlocked && unlocked < kLastLevel) WriteSetting(keys::kLevel, finishedLevel + 1);
}

bool IsLevelUnlocked(int32_t unlockMeAt) {
  return AtLeast(ReadSetting(keys::kLevel), 1, keys::kLevel.name) >= unlockMeAt;
}

int32_t LoadCoinBalance() {
  return AtLeast(ReadSetting(keys::kCoins), 0, keys::kCoins.name);
}

void SaveCoinBalance(int32_t balance) {
  WriteSetting(keys::kCoins, balance);
}

int32_t BalanceAfterReward(int32_t balance, int32_t reward) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  if (reward <= 0 || balance <= kMost - reward) return balance + reward;
  engine::Log::Warn("the coin balance " + std::to_string(balance) + " stops at " + std::to_string(kMost));
  return kMost;
}

}  // namespace game
