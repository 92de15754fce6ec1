#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"

namespace game {

// Lets a child at a desktop type on the real keyboard: a typed character presses the on-screen
// key among this object's children whose press call is "Pressed" with that character, Backspace
// the one calling `backspaceCall` and Enter the one calling "EnterBtn". The press goes through the
// button, so it only works while the key can be tapped and it looks like a tap.
class PhysicalKeyboard : public engine::ComponentOf<PhysicalKeyboard, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "PhysicalKeyboard";

  std::string backspaceCall = "BackSpaceBtn";

  void Update() override;

 private:
  struct HeldKey {
    engine::ObjectHandle key;
    int framesLeft = 0;
  };

  void ReleaseHeldKeys();
  void PressKeyCalling(std::string_view method, std::string_view argument = {});

  std::vector<HeldKey> held_;
};

}  // namespace game
