#include "game/shell/BtnsLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/Progress.h"

namespace game {

void BtnsLevel::Start() {
  auto* image = gameObject().GetComponent<engine::Image>();
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!image || !button) {
    engine::Log::Error("BtnsLevel: \"" + gameObject().name + "\" needs an Image and a Button");
    return;
  }
  image->sprite = engine::TryLoadSprite("LevelSelection/Locked");
  if (!IsLevelUnlocked(unlockMeAt)) return;
  image->sprite = engine::TryLoadSprite("LevelSelection/Level" + std::to_string(unlockMeAt));
  button->SetEnabled(true);
  button->interactable = true;
  button->AddPressCall(gameObject(), "Gos");
}

void BtnsLevel::Gos() {
  NumbersOfCustomers = Customer;
  NumbersOfCoins = Total_Coins;
}

const engine::MethodTableBase* BtnsLevel::Methods() const {
  static const engine::MethodTable<BtnsLevel> methods{{"Gos", &BtnsLevel::Gos}};
  return &methods;
}

}  // namespace game
