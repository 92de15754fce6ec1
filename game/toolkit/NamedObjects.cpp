/*
 * Helpers that reach one component of a scene object (text, sprite, button or sound source) and
 * read or change it. Those that take a name look it up through FindNamed at the time of the call
 * and keep no pointer afterwards, so a scene change cannot leave them with an old one. A missing
 * object or component makes a setter do nothing and a reader give an empty string or false, so
 * callers need no checks of their own.
 */
#include "game/toolkit/NamedObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

engine::GameObject* FindNamed(std::string_view name) {
  return engine::Scenes().ActiveScene().Find(name);
}

// The prefix is copied into a string before the number is appended. A negative number keeps its
// sign: "Char" and -1 give "Char-1".
std::string Numbered(std::string_view prefix, int32_t n) {
  return std::string(prefix) + std::to_string(n);
}

void SetTextColorOf(std::string_view name, engine::Color color) {
  engine::GameObject* object = FindNamed(name);
  if (auto* widget = object ? object->GetComponent<engine::Text>() : nullptr) widget->color = color;
}

void SetSortingOrderOf(engine::GameObject* object, int order) {
  if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->sortingOrder = order;
}

void SetTextOf(std::string_view name, const std::string& text) {
  if (engine::GameObject* object = FindNamed(name))
    if (auto* widget = object->GetComponent<engine::Text>()) widget->text = text;
}

std::string TextOf(const engine::GameObject* object) {
  const auto* widget = object ? object->GetComponent<engine::Text>() : nullptr;
  return widget ? widget->text : std::string();
}

void SetInteractableOf(std::string_view buttonName, bool interactable) {
  engine::GameObject* object = FindNamed(buttonName);
  if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) button->interactable = interactable;
}

void SetSpriteOf(std::string_view name, const std::string& resourcePath) {
  engine::GameObject* object = FindNamed(name);
  // The load's result is assigned whatever it is, so a path that fails replaces the old picture
  // instead of keeping it.
  if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr)
    sprite->sprite = engine::TryLoadSprite(resourcePath);
}

void PlaySoundOf(std::string_view name, bool unlessPlaying) {
  engine::GameObject* object = FindNamed(name);
  auto* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
  // Only the flag and a sounding source together hold the call back; without the flag Play runs
  // even over a sound in progress.
  if (source && !(unlessPlaying && source->IsPlaying())) source->Play();
}

bool SpriteContains(const engine::GameObject& object, engine::Vec2 world) {
  const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
  // An object with no sprite has no area to hit, so the answer is false.
  return sprite && sprite->WorldBounds().Contains(world);
}

bool SpriteContains(std::string_view name, engine::Vec2 world) {
  engine::GameObject* object = FindNamed(name);
  return object && SpriteContains(*object, world);
}

}  // namespace game
