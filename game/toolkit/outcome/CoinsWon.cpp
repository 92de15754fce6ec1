/*
 * Puts the won amount on a badge and flies a coin from there to the coin counter. ShowCoinsWon
 * readies both objects, then SendCoin measures the way in pixels and starts a tween that ends by
 * calling "CoinsLanded" on the controller. A false result means no such call will come, so the
 * caller has to update the counter itself.
 */
#include "game/toolkit/outcome/CoinsWon.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/UiLayout.h"
#include "game/toolkit/NamedObjects.h"

namespace game {

namespace {
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightTime = 0.7f;

std::optional<engine::Vec2> PixelCentreOf(std::string_view name, const engine::CameraView& view) {
  engine::GameObject* object = FindNamed(name);
  std::optional<engine::UiPlacement> placement = object ? engine::PlaceOnCanvas(*object, view) : std::nullopt;
  if (!placement) return std::nullopt;
  return placement->PixelCenter();
}

// The coin's way from the badge's coin to the counter, in its canvas's units (y up).
bool SendCoin(engine::GameObject& coin, engine::GameObject& controller) {
  engine::Renderer* renderer = engine::CurrentRenderer();
  if (!renderer) return false;
  const engine::CameraView view = renderer->MainView();
  std::optional<engine::UiPlacement> start = engine::PlaceOnCanvas(coin, view);
  std::optional<engine::Vec2> counter = PixelCentreOf("LevelCoins", view);
  // A scale of 0 would make the division below meaningless.
  if (!start || !counter || start->PixelScale() <= 0) return false;
  // Pixels become canvas units here: 300 pixels at a scale of 1.5 are 200 units.
  const engine::Vec2 offset = (*counter - start->PixelCenter()) * (1 / start->PixelScale());
  const engine::Vec3 from = coin.transform.localPosition;
  // Pixel y grows downwards and canvas y upwards, hence the minus. With the delay, the coin lands
  // after 1.2 seconds.
  engine::Tweens().Start(engine::TweenRequest::MoveTo(coin, {from.x + offset.x, from.y - offset.y})
                             .Local()
                             .Time(kFlightTime)
                             .Delay(kFlightDelay)
                             .Ease(engine::Ease::InOutSine)
                             .OnComplete("CoinsLanded", controller));
  return true;
}
}  // namespace

bool HasCoinsWonBadge() {
  return FindNamed("CoinsWonCanvas") != nullptr;
}

bool ShowCoinsWon(int32_t coins, engine::GameObject& controller) {
  engine::GameObject* canvas = FindNamed("CoinsWonCanvas");
  engine::GameObject* badge = canvas ? engine::Scene::FindBelow(*canvas, "CoinsWon", false) : nullptr;
  engine::GameObject* coin = canvas ? engine::Scene::FindBelow(*canvas, "FlyingCoin", false) : nullptr;
  if (!badge || !coin) return false;
  badge->SetActive(true);
  SetTextOf("CoinsWonText", "+" + std::to_string(coins));
  coin->SetActive(true);
  if (SendCoin(*coin, controller)) return true;
  // Without a flight the coin would hang over the board, so it is hidden again; the badge and its
  // text stay.
  coin->SetActive(false);
  return false;
}

}  // namespace game
