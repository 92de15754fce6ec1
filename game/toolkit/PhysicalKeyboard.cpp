/*
 * Turns typed characters, Backspace and Enter into clicks on the matching on-screen buttons.
 * Update counts down the keys already held before it presses new ones, so a key does not lose a
 * frame in the update that pressed it.
 */
#include "game/toolkit/PhysicalKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/toolkit/ButtonLookup.h"

namespace game {

namespace {
// Long enough for the key's pressed look to be seen.
constexpr int kFramesShownPressed = 6;
}  // namespace

void PhysicalKeyboard::Update() {
  ReleaseHeldKeys();
  engine::Input& input = engine::GameInput();
  for (char c : input.TypedThisFrame()) PressKeyCalling("Pressed", std::string_view(&c, 1));
  if (input.KeyPressedThisFrame(engine::Key::Backspace)) PressKeyCalling(backspaceCall);
  if (input.KeyPressedThisFrame(engine::Key::Enter)) PressKeyCalling("EnterBtn");
}

void PhysicalKeyboard::ReleaseHeldKeys() {
  // Handles are kept instead of pointers because a key may go away while it is shown pressed; such
  // an entry is simply dropped.
  std::erase_if(held_, [](HeldKey& held) {
    engine::GameObject* object = held.key.Get();
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return true;
    // Starting from 6, the count reaches 0 in the sixth update after the press, and the key is let
    // go there.
    if (--held.framesLeft > 0) return false;
    button->SetHeld(false);
    return true;
  });
}

void PhysicalKeyboard::PressKeyCalling(std::string_view method, std::string_view argument) {
  engine::Button* key = ChildButtonCalling(gameObject(), method, argument);
  if (!key || !key->IsPressable()) return;
  key->SetHeld(true);
  // Recorded before the click, since the click's handler may change the scene and the key is not
  // touched after it.
  held_.push_back({key->gameObject().Handle(), kFramesShownPressed});
  key->Click();
}

}  // namespace game
