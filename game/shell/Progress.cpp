/*
 * Reads and writes progress and coins straight through the stored settings, keeping no copy here.
 */
#include "game/shell/Progress.h"

#include "game/shell/SettingKeys.h"

namespace game {

namespace {
constexpr int32_t kLastLevel = 50;
}  // namespace

void UnlockAfterFinishing(int32_t finishedLevel) {
  int32_t unlocked = ReadSetting(keys::kLevelAtUnlock);
  // With 7 unlocked, finishing 7 stores 8 and finishing 5 stores nothing; at 50 nothing is
  // written.
  if (finishedLevel >= unlocked && unlocked < kLastLevel) WriteSetting(keys::kLevel, finishedLevel + 1);
}

bool IsLevelUnlocked(int32_t unlockMeAt) {
  return ReadSetting(keys::kLevel) >= unlockMeAt;
}

int32_t LoadCoinBalance() {
  return ReadSetting(keys::kCoins);
}

void SaveCoinBalance(int32_t balance) {
  WriteSetting(keys::kCoins, balance);
}

}  // namespace game
