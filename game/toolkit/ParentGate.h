#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "game/toolkit/pause/GameHold.h"

namespace game {

// The grown-ups' check before anything leaves the game (a web page, the store): the hand button
// must be held down for three seconds while a ring of dots lights up. A child's tap or a short
// press starts the ring again from nothing; the cross or the back key closes the check and opens
// nothing. While it is up the game holds still, and it changes nothing of the game.
class ParentGate : public engine::ComponentOf<ParentGate, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ParentGate";
  static constexpr float kHoldSeconds = 3;

  // Set in the prefab.
  engine::GameObject* panel = nullptr;    // the dimming layer with the check on it
  engine::GameObject* holdBtn = nullptr;  // the hand button; its children are the ring's dots
  engine::SpriteHandle dotOn;
  engine::SpriteHandle dotOff;

  // Runs `passed` once a grown-up has held the button long enough; with no check in the scene
  // the link stays closed (and the log says why).
  static void Ask(std::function<void()> passed);

  bool IsOpen() const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  const engine::MethodTableBase* Methods() const override;

  void Cancel();

 private:
  void Open(std::function<void()> passed);
  void Close();
  void ShowRing(float heldSeconds);

  std::function<void()> passed_;
  float heldSeconds_ = 0;
  GameHold hold_;
  static inline ParentGate* instance_ = nullptr;
};

}  // namespace game
