// The counter desk's shop: coins buy four decorations for the desk, kept for good. While it is
// open the customer's patience bar stands still.
#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/shell/Progress.h"
#include "game/shell/SettingKeys.h"
#include "game/stations/counter/KeyBoard.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/NotYet.h"
#include "game/toolkit/SpriteTint.h"
#include "game/toolkit/money/PriceLabel.h"

namespace game {

namespace {
struct Decoration {
  SettingKey key;
  std::string_view button;
  std::string_view shownAt;  // faded in when bought; empty for the counter, whose picture changes
};

constexpr std::array<Decoration, 4> kDecorations{{
    {keys::kGlass, "Item1Btn", "Pen holder"},
    {keys::kLemp, "Item2Btn", "Lamp"},
    {keys::kAtmReader, "Item3Btn", "Card Machine Back"},
    {keys::kTable, "Item4Btn", ""},
}};

constexpr int kArrowAboveShop = 20;
constexpr engine::Color kPriceInReach{0.169f, 0.176f, 0.259f, 1};  // the shop's dark ink
constexpr engine::Color kPriceTooDear{0.839f, 0.157f, 0.224f, 1};

void ShowDecoration(const Decoration& item, bool bought) {
  if (item.shownAt.empty()) return SetSpriteOf("Counter", bought ? "CounterScene/Counter 1" : "CounterScene/Counter");
  if (engine::GameObject* decoration = FindNamed(item.shownAt)) TintSprite(*decoration, bought ? 1.0f : 0.0f);
}

bool IsBought(const Decoration& item) {
  return ReadSetting(item.key) == 1;
}

// The price printed on the item's button; none when the text is not a price.
std::optional<int32_t> PriceOf(int num) {
  return ReadPrice(TextOf(FindNamed("Amount" + std::to_string(num))));
}

// The shop's card of item `num`, 1 to 4.
engine::GameObject* CardOf(int num) {
  if (num < 1 || num > static_cast<int>(kDecorations.size())) return nullptr;
  return FindNamed(kDecorations[static_cast<size_t>(num - 1)].button);
}

engine::GameObject* ChildNamed(const engine::GameObject& parent, const std::string& name) {
  for (const auto& child : parent.Children())
    if (child->name == name) return child.get();
  return nullptr;
}

// A card shows at a glance whether it is bought (a tick), out of reach of the coins (a lock and
// its price in red) or to be had.
void ShowCardState(int num, const Decoration& item, int32_t coins) {
  engine::GameObject* card = CardOf(num);
  if (!card) return;
  const bool bought = IsBought(item);
  const std::optional<int32_t> price = PriceOf(num);
  const bool tooDear = !bought && price && coins < *price;
  const std::string n = std::to_string(num);
  if (engine::GameObject* tick = ChildNamed(*card, "Item" + n + "Tick")) tick->SetActive(bought);
  if (engine::GameObject* lock = ChildNamed(*card, "Item" + n + "Lock")) lock->SetActive(tooDear);
  SetTextColorOf("Amount" + n, tooDear ? kPriceTooDear : kPriceInReach);
}

void ShowCardStates(int32_t coins) {
  for (size_t i = 0; i < kDecorations.size(); ++i) ShowCardState(static_cast<int>(i + 1), kDecorations[i], coins);
}
}  // namespace

// Any stored value other than 0 or 1 leaves the decoration as the scene has it.
void KeyBoard::ShowDecorations() {
  for (const Decoration& item : kDecorations) {
    const int32_t stored = ReadSetting(item.key);
    if (stored == 0 || stored == 1) ShowDecoration(item, stored == 1);
  }
}

void KeyBoard::StoreBtn() {
  motionKit.SortingOrders("Arrow", kArrowAboveShop);
  if (Store) Store->SetActive(true);
  SetTextOf("CoinsText", std::to_string(StoreCoins));
  TimerS = false;
  Slip = false;
  for (const Decoration& item : kDecorations)
    if (IsBought(item)) SetInteractableOf(item.button, false);
  ShowCardStates(StoreCoins);
}

// Closed while the customer is still walking in, the slip is not on the counter yet: it is
// pointed at and armed when the customer arrives.
void KeyBoard::CrossB() {
  motionKit.SortingOrders("Arrow", kArrowAboveShop);
  if (Store) Store->SetActive(false);
  TimerS = true;
  engine::GameObject* slip = FindNamed("FormSlip");
  if (slip && IsSpriteShown(*slip)) PointAtWaitingSlip();
}

// A card the coins do not reach answers with a soft "not yet" and a little shake.
void KeyBoard::StorePurchase(int num) {
  if (!TryBuy(num)) {
    if (engine::GameObject* card = CardOf(num))
      NudgeNotYet(*card);
    else
      SoundNotYet();
  }
  SetTextOf("CoinsText", std::to_string(StoreCoins));
  SetTextOf("LevelCoins", std::to_string(StoreCoins));
  ShowBoughtItems();
  ShowCardStates(StoreCoins);
}

bool KeyBoard::TryBuy(int num) {
  if (num < 1 || num > static_cast<int>(kDecorations.size())) return false;
  const std::optional<int32_t> price = PriceOf(num);
  if (!price) {
    engine::Log::Error("KeyBoard: the price of item " + std::to_string(num) + " is not a whole number from 0 to " +
                       std::to_string(kDearestPrice));
    return false;
  }
  if (StoreCoins < *price) return false;
  StoreCoins -= *price;
  SaveCoinBalance(StoreCoins);
  WriteSetting(kDecorations[static_cast<size_t>(num - 1)].key, 1);
  PlaySoundOf("Currency");
  return true;
}

void KeyBoard::ShowBoughtItems() {
  for (const Decoration& item : kDecorations)
    if (IsBought(item)) {
      SetInteractableOf(item.button, false);
      ShowDecoration(item, true);
    }
}

}  // namespace game
