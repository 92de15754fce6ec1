#pragma once
#include <string>
#include <vector>

#include "game/toolkit/SceneData.h"

namespace engine {
class Button;
}

namespace game {

// How big a thing a child presses must be on the smallest screen the game is played on: a 6.1-inch
// phone in landscape, whose height (900 reference pixels) is 65 mm. Keys of a keypad or keyboard and
// the level buttons may be 7 mm, every other button and hit area 9 mm.
constexpr float kKeyMinPixels = 97;
constexpr float kButtonMinPixels = 125;

// A button is a key when its press call is one of the keypad, keyboard, token machine or level grid
// operations; the class is read from the press call so a new key cannot forget to declare itself.
bool IsKeyButton(const engine::Button& button);

// One line per button or hit area drawn smaller than its class allows, in reference pixels.
// World-space targets are measured as seen by a camera of `viewSize` (half the visible height),
// the scene camera's own size when 0.
std::vector<std::string> TouchTargetProblems(const SceneRoots& scene, float viewSize = 0);

}  // namespace game
