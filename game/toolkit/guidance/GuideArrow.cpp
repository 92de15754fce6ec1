#include "game/toolkit/guidance/GuideArrow.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenEngine.h"
#include "game/toolkit/ArrowBob.h"
#include "game/toolkit/SpriteTint.h"

namespace game {

namespace {
template <class Effect>
void RemoveAll(engine::GameObject& object) {
  // A removed component stops being found at once, so a second placement in the same frame
  // never sees the first one's bob.
  while (Effect* effect = object.GetComponent<Effect>()) object.DestroyComponent(*effect);
}
}  // namespace

void PlaceGuideArrow(float pX, float pY, float size) {
  engine::GameObject* arrow = engine::Scenes().ActiveScene().Find("Arrow");
  if (!arrow) return;
  TintSprite(*arrow, 0);
  // The old bob must not carry on from the old point, nor drift the new one.
  engine::Tweens().StopAll(*arrow);
  RemoveAll<DownArrowEffect>(*arrow);
  RemoveAll<LeftArrowEffect>(*arrow);
  arrow->transform.SetPosition({pX, pY, 0});
  arrow->transform.localScale = {size, size, 1};
  arrow->AddComponent<DownArrowEffect>();
  TintSprite(*arrow, 1);
}

void HideGuideArrow() {
  if (engine::GameObject* arrow = engine::Scenes().ActiveScene().Find("Arrow")) TintSprite(*arrow, 0);
}

// Asked every frame by a running countdown: the lookup is remembered until the scene changes shape.
bool IsChildWaiting() {
  engine::GameObject* arrow = engine::Scenes().ActiveScene().FindRemembered("Arrow");
  auto* sprite = arrow ? arrow->GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite && sprite->tint.a == 0;
}

}  // namespace game
