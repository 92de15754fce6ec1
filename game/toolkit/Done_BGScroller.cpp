#include "game/toolkit/Done_BGScroller.h"

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "game/toolkit/Repeat.h"

namespace game {

void Done_BGScroller::Start() {
  startPosition = gameObject().transform.Position();
}

// From the clock rather than summed per frame, so the strip never drifts off its tile.
void Done_BGScroller::Update() {
  const float travelled = Repeat(engine::GameClock().Time() * scrollSpeed, tileSizeZ);
  gameObject().transform.SetPosition(startPosition + engine::Vec3{-1, 0, 0} * travelled);
}

}  // namespace game
