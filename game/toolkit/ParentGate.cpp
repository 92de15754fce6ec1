/*
 * Times an unbroken hold on a button and runs a stored action once it has lasted long enough. Ask
 * passes the action to the instance that Awake recorded, Open stores it and shows the panel, and
 * Update then counts the hold until the action runs or Cancel drops it. Both endings go through
 * Close, which gives back the hold on the game.
 */
#include "game/toolkit/ParentGate.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/toolkit/NamedObjects.h"

namespace game {

void ParentGate::Ask(std::function<void()> passed) {
  if (!instance_) {
    engine::Log::Error("No grown-ups' check in this scene: the link stays closed");
    return;
  }
  instance_->Open(std::move(passed));
}

bool ParentGate::IsOpen() const {
  return panel && panel->ActiveSelf();
}

void ParentGate::Awake() {
  instance_ = this;
}

void ParentGate::OnDestroy() {
  // Another gate may have woken before this one is destroyed; the comparison keeps that newer one
  // registered.
  if (instance_ == this) instance_ = nullptr;
}

// The clock stands still while the check is up, so the hold is timed on the unscaled clock.
void ParentGate::Update() {
  if (!IsOpen()) return;
  if (engine::GameInput().KeyPressedThisFrame(engine::Key::Back)) return Cancel();
  const auto* button = holdBtn ? holdBtn->GetComponent<engine::Button>() : nullptr;
  // A frame without the press sets the count back to 0, so presses do not add up: two seconds, a
  // release and two more never reach three.
  heldSeconds_ = button && button->IsHeld() ? heldSeconds_ + engine::GameClock().UnscaledDeltaTime() : 0;
  ShowRing(heldSeconds_);
  if (heldSeconds_ < kHoldSeconds) return;
  // The action is taken out and the gate closed before it runs, so it may call Ask again without
  // its new request being wiped by this one's closing.
  std::function<void()> passed = std::exchange(passed_, nullptr);
  Close();
  engine::Log::Info("Grown-ups' check passed");
  if (passed) passed();
}

void ParentGate::Open(std::function<void()> passed) {
  if (!panel) return;
  passed_ = std::move(passed);
  heldSeconds_ = 0;
  ShowRing(0);
  panel->SetActive(true);
  hold_.Begin();
}

void ParentGate::Cancel() {
  if (!IsOpen()) return;
  passed_ = nullptr;
  Close();
  PlaySoundOf("ButtonClick");
}

// Uses the panel unchecked: both callers have passed IsOpen first, which also proves the panel is
// set.
void ParentGate::Close() {
  hold_.Release();
  panel->SetActive(false);
}

// Each dot of the ring lights when its share of the hold has passed.
void ParentGate::ShowRing(float heldSeconds) {
  if (!holdBtn) return;
  const auto& dots = holdBtn->Children();
  // With six dots a share is 0.5 s, so the first lights at 0.5 s and the last at 3 s.
  const float share = kHoldSeconds / static_cast<float>(dots.size());
  for (size_t i = 0; i < dots.size(); ++i)
    if (auto* image = dots[i]->GetComponent<engine::Image>())
      image->sprite = heldSeconds >= share * static_cast<float>(i + 1) ? dotOn : dotOff;
}

const engine::MethodTableBase* ParentGate::Methods() const {
  static const engine::MethodTable<ParentGate> methods{{"Cancel", &ParentGate::Cancel}};
  return &methods;
}

}  // namespace game
