#pragma once
#include <cstdint>

namespace game {

// The unlock step of a station's "NextBtn": finishing the highest unlocked level opens the next
// one; an earlier level changes nothing, and "level" never passes 50.
void UnlockAfterFinishing(int32_t finishedLevel);
// The lock test of a level button: open once "level" has reached the button's number. A stored
// level below 1 reads as 1, so level 1 is always open.
bool IsLevelUnlocked(int32_t unlockMeAt);

// The coin balance as a station loads it when its scene starts (never below 0), and stores it
// right after each change.
int32_t LoadCoinBalance();
void SaveCoinBalance(int32_t balance);
// A level's coins added to the balance, which stops at the largest number it can hold.
int32_t BalanceAfterReward(int32_t balance, int32_t reward);

}  // namespace game
