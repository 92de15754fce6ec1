#pragma once
#include <string>

#include "game/toolkit/WorldButton.h"

namespace game {

// A key or a button on the machine's face, in the world with the machine view. A key that cannot
// be pressed yet looks dimmed and answers a press with a soft sound; every click, by pointer or by
// keyboard, dips the key and plays its own sound.
class AtmKey : public engine::ComponentOf<AtmKey, WorldButton> {
 public:
  static constexpr std::string_view kTypeName = "AtmKey";

  std::string clickSound = "KeyBeep";  // the audio source played on a click

  void Awake() override;
  void Update() override;

 private:
  void Clicked();

  float dip_ = 0;  // seconds left of the dip a click shows
};

}  // namespace game
