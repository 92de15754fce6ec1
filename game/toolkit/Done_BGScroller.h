#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vec3.h"

namespace game {

// An endless background strip: it slides left at `scrollSpeed` units per second by the game clock
// and jumps back by `tileSizeZ` each time it has gone that far, so a picture that repeats at that
// length never ends. The start is taken in Start, so a strip switched on later slides from there.
class Done_BGScroller : public engine::ComponentOf<Done_BGScroller, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Done_BGScroller";

  float scrollSpeed = 0;       // world units per second
  float tileSizeZ = 0;         // world units after which the picture repeats
  engine::Vec3 startPosition;  // world position when it started

  void Start() override;
  void Update() override;
};

}  // namespace game
