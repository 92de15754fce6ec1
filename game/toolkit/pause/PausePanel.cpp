/*
 * Opens and closes the pause panel from the back key or by named calls, taking a GameHold while it
 * is up. The panel's own active flag is the open state, so a repeated Open or Continue does
 * nothing.
 */
#include "game/toolkit/pause/PausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/SceneRouting.h"
#include "game/toolkit/NamedObjects.h"

namespace game {

bool PausePanel::IsOpen() const {
  return panel && panel->ActiveSelf();
}

// The back key closes the panel it opened; it leaves another panel's hold (the grown-ups' check) alone.
void PausePanel::Update() {
  if (!engine::GameInput().KeyPressedThisFrame(engine::Key::Back)) return;
  if (IsOpen()) Continue();
  else if (!GameHold::AnyHoldingThisFrame()) Open();
}

void PausePanel::Open() {
  if (IsOpen() || !panel) return;
  panel->SetActive(true);
  if (pauseBtn) pauseBtn->SetActive(false);
  hold_.Begin();
}

void PausePanel::Continue() {
  if (!IsOpen()) return;
  // The hold keeps the sounds held, so it has to go before the click at the end is played.
  hold_.Release();
  panel->SetActive(false);
  if (pauseBtn) pauseBtn->SetActive(true);
  PlaySoundOf("ButtonClick");
}

void PausePanel::BackToGrid() {
  // Ends the hold before the load; with the panel already closed this does nothing and the scene
  // still loads.
  Continue();
  engine::Scenes().LoadScene(BuildIndex::kLevelSelection);
}

const engine::MethodTableBase* PausePanel::Methods() const {
  static const engine::MethodTable<PausePanel> methods{
      {"Open", &PausePanel::Open}, {"Continue", &PausePanel::Continue}, {"BackToGrid", &PausePanel::BackToGrid}};
  return &methods;
}

}  // namespace game
