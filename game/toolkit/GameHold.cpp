#include "game/toolkit/GameHold.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/toolkit/outcome/LevelOutcome.h"
#include "game/toolkit/PhysicalKeyboard.h"

namespace game {

namespace {
// What reads taps and keys at a station: its controller's per-frame hit tests and the real keyboard.
void SetStationInputOn(bool on) {
  engine::Scenes().ActiveScene().Walk([on](engine::GameObject& o) {
    if (auto* station = o.GetComponent<LevelOutcome>()) station->SetEnabled(on);
    if (auto* keyboard = o.GetComponent<PhysicalKeyboard>()) keyboard->SetEnabled(on);
    return true;
  });
}
}  // namespace

GameHold::~GameHold() {
  // A panel that goes with its scene leaves no hold behind; the scene's objects are gone already.
  if (!holding_) return;
  engine::Audio().SetHeld(--holders_ > 0);
  engine::GameClock().SetTimeScale(timeScale_);
}

bool GameHold::AnyHoldingThisFrame() {
  return holders_ > 0 || releasedInFrame_ == engine::GameClock().FrameCount();
}

void GameHold::Begin() {
  if (holding_) return;
  holding_ = true;
  ++holders_;
  engine::Clock& clock = engine::GameClock();
  timeScale_ = clock.TimeScale();
  clock.SetTimeScale(0);
  engine::Audio().SetHeld(true);
  SetStationInputOn(false);
  banners_.Take();
}

void GameHold::Release() {
  if (!holding_) return;
  holding_ = false;
  --holders_;
  releasedInFrame_ = engine::GameClock().FrameCount();
  banners_.Restore();
  SetStationInputOn(true);
  engine::Audio().SetHeld(holders_ > 0);
  engine::GameClock().SetTimeScale(timeScale_);
}

}  // namespace game
