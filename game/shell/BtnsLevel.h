#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Vec3.h"
#include "engine/time/Routine.h"

namespace game {

// One level button of the grid: locked until "level" reaches its number, then it shows the
// number and hands its customers and coins to the level when pressed.
class BtnsLevel : public engine::ComponentOf<BtnsLevel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "BtnsLevel";

  // The pressed button's values, kept for every replay of the level.
  static inline int32_t NumbersOfCustomers = 0;
  static inline int32_t NumbersOfCoins = 0;

  // What a level may ask for: each customer is made at the station's start, so the count must stay
  // small, and a level's coins must leave the balance room to grow.
  static constexpr int32_t kMostCustomers = 50;
  static constexpr int32_t kMostCoins = 100000;
  int32_t Customer = 0;
  int32_t Total_Coins = 0;
  int32_t unlockMeAt = 0;

  void Start() override;
  const engine::MethodTableBase* Methods() const override;

  void Gos();
  // A press on the button while it is locked: it shakes its head, a padlock pops up over it and the
  // soft "not yet" sounds.
  void RefusePress();

 private:
  void PointGuideArrowHere();
  void PulseInsteadOfTheArrow();
  void PopLockHint();
  engine::Routine Shake();

  engine::Vec3 rest_;    // where the button stands on the board when it is still
  float shakeLeft_ = 0;  // seconds of shaking to go; a press while shaking starts it again
};

}  // namespace game
