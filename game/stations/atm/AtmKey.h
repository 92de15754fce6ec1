#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Vec3.h"

namespace engine {
class Button;
}

namespace game {

// A key or a button on the machine's face. It stands in the world with the machine view, so the
// guide arrow can point at it, and is pressed through its hit area; the engine Button beside it
// holds whether it can be pressed and the press calls the scene binds. A key that cannot be
// pressed yet looks dimmed and answers a press with a soft sound; every click, by pointer or by
// keyboard, dips the key and plays its own sound.
class AtmKey : public engine::ComponentOf<AtmKey, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "AtmKey";

  std::string clickSound = "KeyBeep";  // the audio source played on a click

  void Awake() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  engine::Button* PressTarget() const;
  bool Contains(engine::Vec2 world) const;
  void Clicked();

  engine::Vec3 restScale_{1, 1, 1};
  float dip_ = 0;  // seconds left of the dip a click shows
  bool held_ = false;
};

}  // namespace game
