#include "game/shell/BtnsLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/Progress.h"
#include "game/toolkit/ArrowBob.h"
#include "game/toolkit/NotYet.h"

namespace game {

namespace {
constexpr engine::Vec3 kArrowAboveButton{0, 56, 0};
constexpr int32_t kLastLevel = 50;
}  // namespace

void BtnsLevel::Start() {
  auto* image = gameObject().GetComponent<engine::Image>();
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!image || !button) {
    engine::Log::Error("BtnsLevel: \"" + gameObject().name + "\" needs an Image and a Button");
    return;
  }
  image->sprite = engine::TryLoadSprite("LevelSelection/Locked");
  if (!IsLevelUnlocked(unlockMeAt)) {
    button->AddRefusedListener([this] { NudgeNotYet(gameObject()); });
    return;
  }
  if (unlockMeAt == kLastLevel || !IsLevelUnlocked(unlockMeAt + 1)) PointGuideArrowHere();
  image->sprite = engine::TryLoadSprite("LevelSelection/Level" + std::to_string(unlockMeAt));
  button->SetEnabled(true);
  button->interactable = true;
  button->AddPressCall(gameObject(), "Gos");
}

// The grid's "Arrow" stands on the button, so it rides with it and is drawn over the rows above.
void BtnsLevel::PointGuideArrowHere() {
  engine::GameObject* arrow = gameObject().GetScene()->Find("Arrow");
  if (!arrow) return;
  arrow->SetParent(&gameObject());
  arrow->transform.localPosition = kArrowAboveButton;
  if (!arrow->GetComponent<CanvasArrowEffect>()) arrow->AddComponent<CanvasArrowEffect>();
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
