#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}

namespace game {

// The scene objects the shared flows reach by name at the moment of use: only active ones are
// found, and a name that is not there leaves the step out.
engine::GameObject* FindNamed(std::string_view name);
// A name made at run time: the prefix followed by the number, no separator ("Char" + 3).
std::string Numbered(std::string_view prefix, int32_t n);
// The words of a text widget.
void SetTextOf(std::string_view name, const std::string& text);
// The words of a text widget; empty for an object without one.
std::string TextOf(const engine::GameObject* object);
// The colour of a text widget's words.
void SetTextColorOf(std::string_view name, engine::Color color);
// The sorting order of an object's sprite; an object without one is left alone.
void SetSortingOrderOf(engine::GameObject* object, int order);
// Whether a button takes presses.
void SetInteractableOf(std::string_view buttonName, bool interactable);
// The picture of a sprite, by resource path (a missing picture logs an error and draws nothing).
void SetSpriteOf(std::string_view name, const std::string& resourcePath);
// Plays an audio source from the start; with `unlessPlaying`, one already sounding is left alone.
void PlaySoundOf(std::string_view name, bool unlessPlaying = false);
// The sprite hit test: the world point lies in the object's sprite bounds.
bool SpriteContains(const engine::GameObject& object, engine::Vec2 world);
bool SpriteContains(std::string_view name, engine::Vec2 world);

}  // namespace game
