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
// Where the arrow stands and how it is turned, so that it covers a locked level if it can: from the
// right beside the next level, from below at the end of a row, from above on the very last level.
struct ArrowPlace {
  engine::Vec3 tipFromCentre;
  float turn;  // degrees; 0 points down
};
constexpr ArrowPlace kFromTheRight{{58, 0, 0}, -90};
constexpr ArrowPlace kFromBelow{{0, -58, 0}, 180};
constexpr ArrowPlace kFromAbove{{0, 58, 0}, 0};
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

// The grid's "Arrow" moves onto the board after every button, so nothing is drawn over it.
void BtnsLevel::PointGuideArrowHere() {
  engine::GameObject* arrow = gameObject().GetScene()->Find("Arrow");
  engine::GameObject* board = gameObject().Parent();
  if (!arrow || !board) return;
  const engine::GameObject* next = gameObject().GetScene()->Find("Level" + std::to_string(unlockMeAt + 1));
  const engine::Vec3 here = gameObject().transform.localPosition;
  const ArrowPlace& place = !next ? kFromAbove : next->transform.localPosition.y == here.y ? kFromTheRight : kFromBelow;
  arrow->SetParent(board);
  arrow->transform.localPosition = here + place.tipFromCentre;
  arrow->transform.localEulerAngles = {0, 0, place.turn};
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
