#include "game/stations/cafeteria/Cafeteria.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "game/shell/BtnsLevel.h"
#include "game/stations/cafeteria/CustomerOrder.h"
#include "game/stations/cafeteria/DragCafeteria.h"
#include "game/stations/cafeteria/PriceLabel.h"
#include "game/toolkit/DrawerVariant.h"
#include "game/toolkit/GuideArrow.h"
#include "game/toolkit/HappyWave.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/NotYet.h"
#include "game/toolkit/SpriteTint.h"

namespace game {

namespace {
constexpr int kLinear = static_cast<int>(engine::Ease::Linear);
constexpr int kEaseOutElastic = static_cast<int>(engine::Ease::OutElastic);
constexpr int kDishes = 8;
constexpr float kCounterY = -2.73f;
// The lobby's four people come to the cafeteria too, in turn.
constexpr int kCharacters = 4;
// The notes spring out for a second before they come to rest in their row.
constexpr float kNotesLanding = 1.2f;
// The arrow's tip stands a little above what it points at.
constexpr float kArrowGap = 0.1f;
// The serving tray, and how far apart two dishes of one order sit on it.
constexpr engine::Vec2 kTray{0.245f, 0.02f};
constexpr float kTraySpacing = 1.0f;
// Two dishes share the bubble at a little under half size.
constexpr float kPairScale = 0.4347827f;

// The twin is the draggable object over a dish: dish 3 is shown by "Deal3" and dragged as
// "DealD3".
engine::GameObject* Twin(int32_t dish) {
  return FindNamed(Numbered("DealD", dish));
}

// Null passes straight through, so the result of Twin can be handed in unchecked.
DragCafeteria* DragOf(engine::GameObject* object) {
  return object ? object->GetComponent<DragCafeteria>() : nullptr;
}

// The scene check makes sure every label holds a whole number.
int32_t PriceOf(int32_t dish) {
  // An unreadable label is logged and priced 0: the dish still gets its entry in Numbers and must
  // be served, but adds nothing to the total.
  const std::string name = Numbered("P", dish);
  engine::GameObject* label = FindNamed(name);
  const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  const std::optional<int32_t> price = text ? ReadPrice(text->text) : std::nullopt;
  if (!price) engine::Log::Error("Cafeteria: the price label " + name + " holds no whole number");
  return price.value_or(0);
}

// The arrow is centred on the sprite and stands above its top edge: a top at y 1.5 puts it at 1.6.
// An object without a sprite leaves the arrow where it was.
void PlaceArrowOver(const engine::GameObject& object) {
  const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  const engine::Bounds bounds = sprite->WorldBounds();
  PlaceGuideArrow(bounds.Center().x, bounds.max.y + kArrowGap);
}

void PlacePicture(engine::GameObject* picture, float x, float y, float scale) {
  if (!picture) return;
  picture->transform.localPosition = {x, y, picture->transform.localPosition.z};
  picture->transform.localScale = {scale, scale, 1};
}

const engine::GameObject* ChildNamed(const engine::GameObject& parent, std::string_view name) {
  for (const auto& child : parent.Children())
    if (child->name == name) return child.get();
  return nullptr;
}

}  // namespace

const StationOutcome& Cafeteria::Outcome() const {
  return station_outcome::kCafeteria;
}

const DrawerVariant& Cafeteria::Drawer() const {
  return drawer_variant::kCafeteria;
}

const engine::MethodTableBase* Cafeteria::Methods() const {
  // Built once, on the first call. A method named in a Moves call or in Invoke needs its entry
  // here under exactly that string; CashStation's own table is passed along as the base.
  static const engine::MethodTable<Cafeteria> methods{{{"CharterStp", &Cafeteria::CharterStp},
                                                       {"CashRegisterOn", &Cafeteria::CashRegisterOn},
                                                       {"generateNotes", &Cafeteria::generateNotes},
                                                       {"CustomerBM", &Cafeteria::CustomerBM},
                                                       {"AgainCustomerM", &Cafeteria::AgainCustomerM},
                                                       {"PointAtLooseNote", &Cafeteria::PointAtLooseNote}},
                                                      CashStation::Methods()};
  return &methods;
}

void Cafeteria::Start() {
  if (engine::Camera* camera = engine::Camera::Main()) camera->aspect = 1.5f;
  CustomerCount = 1;
  // The chosen level decides the number of customers, whatever the scene file set. They are all
  // created now and wait to the right of the counter until WalkIn fetches them.
  CharGenerate = BtnsLevel::NumbersOfCustomers;
  for (int32_t p = 1; p <= CharGenerate; ++p) CreateCustomer(p);
  BeginOutcome();
}

void Cafeteria::Update() {
  engine::GamePlatform().RequestLandscape();
  RunClock();
  TakeWorldPress();
}

void Cafeteria::PressPlayAt(engine::Vec2 point) {
  NudgeUnorderedDishAt(point);
  const size_t loose = arrayOfGeneratedNotes.size();
  FileNotesAt(point);
  if (arrayOfGeneratedNotes.size() != loose) PointAtLooseNote();
}

void Cafeteria::CreateCustomer(int32_t p) {
  if (!Customer) {
    engine::Log::Error("Cafeteria: no customer template");
    return;
  }
  engine::GameObject& copy = engine::Instantiate(*Customer);
  copy.transform.SetPosition({6.74f, kCounterY, 0});
  copy.transform.SetEulerAngles({0, 0, 0});
  // Later steps find the customer and the bubble by these names, such as "Char2" and "Order
  // Bubble2". The template must keep the bubble as child 0 and the figure as child 1.
  copy.name = Numbered("Char", p);
  if (engine::GameObject* bubble = copy.Child(0)) bubble->name = Numbered("Order Bubble", p);
  engine::GameObject* figure = copy.Child(1);
  auto* picture = figure ? figure->GetComponent<engine::SpriteRenderer>() : nullptr;
  // The four pictures repeat: customers 1 to 4 get Stand1 to Stand4, and customer 5 gets (5 - 1) %
  // 4 + 1 = 1 again.
  if (picture)
    picture->sprite =
        engine::TryLoadSprite(Numbered("HighSchool/Characters/Front Pose/Stand", (p - 1) % kCharacters + 1));
}

void Cafeteria::AfterTargetCard() {
  WalkIn();
}

void Cafeteria::WalkIn() {
  motionKit.Moves(Numbered("Char", CustomerCount), 0.17f, kCounterY, 1, 0.5f, kLinear, "CharterStp", &gameObject());
}

// Runs when the walk-in ends. The shuffle has to come before the pictures and the arming, which
// both index OrderValue, and the arming before the sum, because it fills Numbers. With two dishes
// priced 3 and 5, Result and totalCash become 8.
void Cafeteria::CharterStp() {
  if (PopupShown()) return;
  timerS = true;
  ShuffleOrderValue();
  RendomOOrder = engine::GameRandom().RangeInclusive(0, 1);
  engine::GameObject* bubble = FindNamed(CurrentBubble());
  engine::GameObject* firstBubble = FindNamed("Order Bubble1");
  if (!bubble || !firstBubble) return;
  // The customers are copies of one template, so the first bubble's picture count holds for the
  // current bubble too.
  const auto pictures = static_cast<int32_t>(firstBubble->Children().size());
  for (int32_t i = 0; i < pictures; ++i) ShowOrderPicture(*bubble, i);
  motionKit.Scales(CurrentBubble(), 1, 1, 0.5f, 0, kEaseOutElastic);
  // RendomOOrder is 0 or 1, so this loop arms one dish or two, taken from the front of the
  // shuffled list.
  for (int32_t i = 0; i <= RendomOOrder; ++i) ArmOrderedDish(*bubble, i);
  Result = std::accumulate(Numbers.begin(), Numbers.end(), 0);
  totalCash = Result;
  ResetCountdown();
  PointAtNextDish();
}

// Each dish is drawn again while it was already taken.
void Cafeteria::ShuffleOrderValue() {
  engine::Random& random = engine::GameRandom();
  // OrderValue must be empty here, which AgainCustomerM sees to between customers. If it still
  // held all eight dishes, no draw would be new and the inner loop would not end.
  for (int entry = 0; entry < kDishes; ++entry) {
    int32_t dish = random.RangeInclusive(0, kDishes - 1);
    while (std::find(OrderValue.begin(), OrderValue.end(), dish) != OrderValue.end())
      dish = random.RangeInclusive(0, kDishes - 1);
    OrderValue.push_back(dish);
  }
}

void Cafeteria::ShowOrderPicture(engine::GameObject& bubble, int32_t i) {
  engine::GameObject* picture = bubble.Child(static_cast<size_t>(i));
  auto* sprite = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
  // The unsigned index is checked against Images, so a dish without a picture leaves the sprite as
  // it was.
  const auto dish = static_cast<size_t>(OrderValue[static_cast<size_t>(i)]);
  if (sprite && dish < Images.size()) sprite->sprite = Images[dish];
}

// Makes entry i of the shuffle an ordered dish: its price joins Numbers, its picture in the bubble
// is shown, and its twin gets the order tag and the drag.
void Cafeteria::ArmOrderedDish(engine::GameObject& bubble, int32_t i) {
  const int32_t dish = OrderValue[static_cast<size_t>(i)];
  Numbers.push_back(PriceOf(dish));
  engine::GameObject* picture = bubble.Child(static_cast<size_t>(i));
  if (picture) TintSprite(*picture, 1);
  engine::GameObject* twin = Twin(dish);
  // Serving a dish removes its drag but not this tag, so a dish ordered again by a later customer
  // may already carry it.
  if (twin && !twin->GetComponent<CustomerOrder>()) twin->AddComponent<CustomerOrder>();
  // With two dishes both passes place both pictures at the same spots, so the second pass changes
  // nothing in the layout.
  if (RendomOOrder == 1) {
    engine::Log::Info("My Rand is Two");
    PlacePicture(bubble.Child(0), 0.045f, 0.776f, kPairScale);
    PlacePicture(bubble.Child(1), 0.457f, 0.514f, kPairScale);
  } else {
    engine::Log::Info("My Rand is One");
    PlacePicture(picture, 0.259f, 0.596f, 0.8f);
  }
  if (twin && !DragOf(twin)) twin->AddComponent<DragCafeteria>();
}

// Two- and four-customer levels give every customer the full time again; others keep the clock.
void Cafeteria::ResetCountdown() {
  if (CharGenerate == 2) num = 60;
  if (CharGenerate == 4) num = 161;
}

// A drag on the twin marks a dish as still waiting, because Serve removes it before calling
// CashRegisterOn. With dishes 5 and 2 ordered and 5 served, the arrow goes over "Deal2". If none
// is waiting, the arrow stays as it is.
void Cafeteria::PointAtNextDish() {
  for (int32_t i = 0; i <= RendomOOrder && static_cast<size_t>(i) < OrderValue.size(); ++i) {
    const int32_t dish = OrderValue[static_cast<size_t>(i)];
    engine::GameObject* shown = FindNamed(Numbered("Deal", dish));
    if (shown && DragOf(Twin(dish))) {
      PlaceArrowOver(*shown);
      return;
    }
  }
}

void Cafeteria::CashRegisterOn() {
  // Numbers works as a count of dishes still to serve: the first entry goes whichever dish was
  // delivered. Result was summed beforehand and keeps the full price.
  if (!Numbers.empty()) Numbers.erase(Numbers.begin());
  if (!Numbers.empty()) {
    PointAtNextDish();
    return;
  }
  HideGuideArrow();
  if (engine::GameObject* served = FindNamed(Numbered("Char", CustomerCount)))
    if (engine::GameObject* figure = served->Child(1)) WaveHappily(*figure);
  OpenCashBox(CustomerCount);
}

void Cafeteria::generateNotes() {
  CashStation::generateNotes();
  Invoke("PointAtLooseNote", kNotesLanding);
}

// Called a moment after the notes spring out, by which time the popup may be showing its own button.
void Cafeteria::PointAtLooseNote() {
  if (PopupShown()) return;
  // Update calls this after each filing as well, so the arrow moves on to the next loose note and
  // disappears with the last.
  if (PriceAlert && !arrayOfGeneratedNotes.empty())
    PlaceArrowOver(*arrayOfGeneratedNotes.front());
  else
    HideGuideArrow();
}

engine::Vec2 Cafeteria::TraySpot() const {
  const int32_t ordered = RendomOOrder + 1;
  const auto served = static_cast<float>(ordered - static_cast<int32_t>(Numbers.size()));
  return {kTray.x + (served - static_cast<float>(ordered - 1) * 0.5f) * kTraySpacing, kTray.y};
}

// The customer takes the order along.
void Cafeteria::CustomerBM() {
  for (int32_t k = 0; k < kDishes; ++k)
    if (engine::GameObject* twin = Twin(k)) TintSprite(*twin, 0);
  motionKit.Moves(Numbered("Char", CustomerCount), -6.72f, kCounterY, 1, 0.5f, kLinear, "AgainCustomerM",
                  &gameObject());
}

void Cafeteria::AgainCustomerM() {
  Result = 0;
  totalCash = 0;
  OrderValue.clear();
  Numbers.clear();
  arrayOfGeneratedNotes.clear();
  // A note may have been destroyed earlier while its pointer stayed in the list, so it is tested
  // before being destroyed here.
  for (engine::GameObject* note : MyNotes)
    if (note && !note->IsDestroyed()) gameObject().GetScene()->Destroy(*note);
  MyNotes.clear();
  ResetDisplay();
  ++CustomerCount;
  if (PopupShown()) return;
  // The count has already been raised: with two customers, 1 becomes 2 and the second walks in,
  // then 2 becomes 3 and the level finishes.
  if (CustomerCount <= CharGenerate)
    WalkIn();
  else
    FinishLevel();
}

// A served twin still lies where it was dropped. Copying local x and y brings it back over its
// dish only because the two share a parent, which the scene check requires.
void Cafeteria::ResetDisplay() {
  for (int32_t k = 0; k < kDishes; ++k) {
    engine::GameObject* shown = FindNamed(Numbered("Deal", k));
    engine::GameObject* twin = Twin(k);
    if (shown && twin)
      twin->transform.localPosition = {shown->transform.localPosition.x, shown->transform.localPosition.y, 0};
  }
}

void Cafeteria::FinishLevel() {
  engine::Log::Info("NextBtn");
  CloseCounter();
  PointAtPopupButton(Outcome().next);
  CompleteLevel();
}

void Cafeteria::BeforeFailedPopup() {
  PriceAlert = false;
  CloseCounter();
  PointAtPopupButton(Outcome().tryAgain);
}

// The popup's right-hand button goes on (or plays again); the arrow waits where it lands.
void Cafeteria::PointAtPopupButton(const ButtonMove& move) {
  // The popup may not be up yet, so its button is looked for inside it.
  const engine::GameObject* button = FinalBoxShow ? ChildNamed(*FinalBoxShow, "NextBtn") : nullptr;
  const auto* sprite = button ? button->GetComponent<engine::SpriteRenderer>() : nullptr;
  const float halfHeight = sprite ? sprite->WorldBounds().Size().y / 2 : 0;
  // The target is the button's centre, so half its height is added: a target y of -1 and a half
  // height of 0.5 put the arrow at -0.4. Without a button the half height is 0.
  downArrow(move.target.x, move.target.y + halfHeight + kArrowGap);
}

// The popup covers the counter: nothing behind it may still be picked up, and the price tags go,
// since their words are drawn over the world and so over the popup.
void Cafeteria::CloseCounter() {
  for (int32_t k = 0; k < kDishes; ++k)
    if (DragCafeteria* drag = DragOf(Twin(k))) {
      // A dish may be in mid-carry, so it goes back to rest while its drag still exists to do it.
      drag->PutBack();
      engine::RemoveWithHitArea(*drag);
    }
  if (engine::GameObject* tags = FindNamed("PriceTags")) tags->SetActive(false);
}

void Cafeteria::NudgeUnorderedDishAt(engine::Vec2 world) {
  if (PopupShown()) return;
  for (int32_t k = 0; k < kDishes; ++k) {
    engine::GameObject* shown = FindNamed(Numbered("Deal", k));
    // A twin without a drag was either not ordered or already served, so pressing its dish only
    // nudges it.
    if (shown && SpriteContains(*shown, world) && !DragOf(Twin(k))) NudgeNotYet(*shown);
  }
}

void Cafeteria::downArrow(float pX, float pY) {
  PlaceGuideArrow(pX, pY);
}

// Once the countdown has run out, a customer still walking neither orders nor ends the level: the
// clock would start again behind the popup, and the last one leaving would pay for a failed level.
bool Cafeteria::PopupShown() const {
  return FinalBoxShow && FinalBoxShow->ActiveSelf();
}

std::string Cafeteria::CurrentBubble() const {
  return Numbered("Order Bubble", CustomerCount);
}

}  // namespace game
