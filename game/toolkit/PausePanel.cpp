/*
 * Stops and resumes a running station from one panel, whose active flag is the only record of
 * whether the game is paused. The back key and the bound calls end up in Open or Continue, and
 * both go through HoldGame, which switches clock, banners, audio and station input together. Open
 * must come before Continue, because the time scale to restore is saved on the way in.
 */
#include "game/toolkit/PausePanel.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/shell/SceneRouting.h"
#include "game/toolkit/LevelOutcome.h"
#include "game/toolkit/NamedObjects.h"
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

bool PausePanel::IsOpen() const {
  return panel && panel->ActiveSelf();
}

void PausePanel::Update() {
  if (!engine::GameInput().KeyPressedThisFrame(engine::Key::Back)) return;
  if (IsOpen()) Continue();
  else Open();
}

void PausePanel::OnDestroy() {
  // The panel never leaves a hold behind, whichever way its scene ends.
  if (IsOpen()) engine::Audio().SetHeld(false);
}

void PausePanel::Open() {
  // Leaving early when already open protects the saved time scale: a second pass would store the
  // paused 0, and Continue would then restore 0.
  if (IsOpen() || !panel) return;
  panel->SetActive(true);
  if (pauseBtn) pauseBtn->SetActive(false);
  HoldGame(true);
}

void PausePanel::Continue() {
  if (!IsOpen()) return;
  HoldGame(false);
  panel->SetActive(false);
  if (pauseBtn) pauseBtn->SetActive(true);
  // The click comes after HoldGame(false), since the audio device is held until then.
  PlaySoundOf("ButtonClick");
}

void PausePanel::BackToGrid() {
  // Releases clock, audio and banners before the grid loads; with the panel closed it does nothing
  // and only the load happens.
  Continue();
  engine::Scenes().LoadScene(BuildIndex::kLevelSelection);
}

void PausePanel::HoldGame(bool held) {
  engine::Clock& clock = engine::GameClock();
  if (held) {
    timeScale_ = clock.TimeScale();
    banners_.Take();
  } else {
    banners_.Restore();
  }
  // Opened at scale 1, timeScale_ keeps 1 while the clock runs at 0, and Continue puts the 1 back.
  clock.SetTimeScale(held ? 0 : timeScale_);
  engine::Audio().SetHeld(held);
  SetStationInputOn(!held);
}

const engine::MethodTableBase* PausePanel::Methods() const {
  static const engine::MethodTable<PausePanel> methods{
      {"Open", &PausePanel::Open}, {"Continue", &PausePanel::Continue}, {"BackToGrid", &PausePanel::BackToGrid}};
  return &methods;
}

}  // namespace game
