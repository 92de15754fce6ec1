#pragma once
#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

// The complete popup's reward, for a child who cannot count the counter's change: "+N" on a coin
// over the board, then a coin that flies into the coin counter and calls "CoinsLanded" on the
// controller as it arrives. False when the scene has no reward badge: the counter shows the new
// balance at once then.
bool ShowCoinsWon(int32_t coins, engine::GameObject& controller);
// Whether the scene shows the reward that way, so the counter waits for the coin.
bool HasCoinsWonBadge();

}  // namespace game
