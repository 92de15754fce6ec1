/*
 * Runs the counter desk's queue, from the first customer walking in to the final popup. Each walk
 * names the method that follows it: arrival draws the form's data and arms the slip, and leaving
 * calls up the next customer. Between the two, AgainScene repeats the slip step for every form the
 * customer holds. CurrentCustomerCount counts customers from 1 while SceneRepeat indexes their
 * forms from 0, and the children left under "MyCustomers" decide when the level ends. Objects are
 * found by name, so the numbered names given to the customers must match everywhere.
 */
#include "game/stations/counter/KeyBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"
#include "game/shell/AskAdManager.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SceneRouting.h"
#include "game/stations/counter/DragCounter.h"
#include "game/toolkit/DrawerVariant.h"
#include "game/toolkit/DropMark.h"
#include "game/toolkit/GuideArrow.h"
#include "game/toolkit/HappyWave.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/NotYet.h"
#include "game/toolkit/SpriteTint.h"
#include "game/toolkit/TaskCheer.h"

namespace game {

namespace {
constexpr int kLinear = static_cast<int>(engine::Ease::Linear);
constexpr int kPingPong = 2;
constexpr float kBarWidth = 0.17f;
constexpr float kFullBar = 2.1f;
// A full bar takes 2.1 / 0.001 = 2100 steps, about 420 seconds at 0.2 seconds a step, while a
// single BarRemove is running.
constexpr float kBarStep = 0.001f;
constexpr float kBarStepTime = 0.2f;

engine::SpriteRenderer* SpriteOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetMaterialAlpha(engine::GameObject* object, float alpha) {
  if (engine::SpriteRenderer* sprite = SpriteOf(object)) sprite->materialColor = {1, 1, 1, alpha};
}

// A missing bar reads as height 0, which ends BarRemove's loop at once.
float BarHeight() {
  engine::SpriteRenderer* bar = SpriteOf(FindNamed("Bar"));
  return bar ? bar->size.y : 0;
}

void SetBarHeight(float height) {
  if (engine::SpriteRenderer* bar = SpriteOf(FindNamed("Bar"))) bar->size = {kBarWidth, height};
}
}  // namespace

const StationOutcome& KeyBoard::Outcome() const {
  return station_outcome::kCounter;
}

const DrawerVariant& KeyBoard::Drawer() const {
  return drawer_variant::kCounter;
}

// Moves and the other callers pass method names as text, so a method used that way needs an entry
// here under exactly that text. CashStation's table is chained behind this one for the names it
// does not list.
const engine::MethodTableBase* KeyBoard::Methods() const {
  static const engine::MethodTable<KeyBoard> methods{{{"CustomerStop", &KeyBoard::CustomerStop},
                                                      {"AgainScene", &KeyBoard::AgainScene},
                                                      {"CustomerBack", &KeyBoard::CustomerBack},
                                                      {"AgainCustomerM", &KeyBoard::AgainCustomerM},
                                                      {"Pressed", &KeyBoard::Pressed},
                                                      {"BackSpaceBtn", &KeyBoard::BackSpaceBtn},
                                                      {"EnterBtn", &KeyBoard::EnterBtn},
                                                      {"StempSet", &KeyBoard::StempSet},
                                                      {"StempB", &KeyBoard::StempB},
                                                      {"FormSlipD", &KeyBoard::FormSlipD},
                                                      {"StoreBtn", &KeyBoard::StoreBtn},
                                                      {"CrossB", &KeyBoard::CrossB},
                                                      {"StorePurchase", &KeyBoard::StorePurchase},
                                                      {"FianlBtnsAL", &KeyBoard::FianlBtnsAL}},
                                                     CashStation::Methods()};
  return &methods;
}

// The roster is checked before anything is built, because the steps below read the first
// customer's forms and picture. CreateCustomers has to come before CallUp and WalkIn, which look
// for "StandCustomer1" by name.
void KeyBoard::Start() {
  if (engine::Camera* camera = engine::Camera::Main()) camera->aspect = 1.5f;
  // Only a desk opened straight from its build index can miss the lobby's hand-over.
  if (!HasRoster()) {
    engine::Log::Error("KeyBoard: no customers from the lobby; back to the level selection");
    engine::Scenes().LoadScene(BuildIndex::kLevelSelection);
    return;
  }
  BeginOutcome();
  CashRegistrShow = PriceAlert = Slip = Final = TimerS = false;
  SceneRepeat = FormCounter = 0;
  CurrentCustomerCount = 1;
  if (Store) Store->SetActive(false);
  if (CashRegister) CashRegister->SetActive(false);
  motionKit.Clr("Stmp", 0);
  ShowDecorations();
  CreateCustomers();
  CallUp(1, false);
  arrayOfCurrentFormSelect = LobbyRoster::AllCustomers[1];
  for (size_t k = 1; k < FormsSelect.size(); ++k)
    if (FormsSelect[k]) FormsSelect[k]->SetActive(false);
  if (FormScene) FormScene->SetActive(false);
  ShowPatienceBar(false);
  motionKit.ClrRendrerMaterial("FinalDailougeBox", 0);
  motionKit.ClrRendrerMaterial("Level Complete", 0);
  motionKit.Clr("FormSlip", 0);
  StartBob();
  WalkIn(1);
  AskAdManager(&MobAdsNetwork::ShowBanner);
}

// Every customer from 1 to the roster's size needs at least one form: with three pictures but
// forms only under 1 and 3, the answer is false. The lookup uses find, so checking adds no empty
// entries to the map. An empty roster also fails.
bool KeyBoard::HasRoster() const {
  const auto& forms = LobbyRoster::AllCustomers;
  for (size_t n = 1; n <= LobbyRoster::CustomerRandNo.size(); ++n) {
    auto it = forms.find(static_cast<int32_t>(n));
    if (it == forms.end() || it->second.empty()) return false;
  }
  return !LobbyRoster::CustomerRandNo.empty();
}

// Turns the customer number into a list index: with pictures {4, 2}, customer 2 gets picture 2. A
// number outside the list falls back to picture 1.
int32_t KeyBoard::CustomerPicture(int32_t n) const {
  const auto& pictures = LobbyRoster::CustomerRandNo;
  return n >= 1 && static_cast<size_t>(n) <= pictures.size() ? pictures[static_cast<size_t>(n - 1)] : 1;
}

// Copies the model once per roster entry and parks the copies under "MyCustomers". The number in
// each copy's name starts at 1, in step with CurrentCustomerCount.
void KeyBoard::CreateCustomers() {
  engine::GameObject* model = FindNamed("Customer1");
  engine::GameObject* queue = FindNamed("MyCustomers");
  if (!model) return;
  for (size_t i = 0; i < LobbyRoster::CustomerRandNo.size(); ++i) {
    engine::GameObject& copy = engine::Instantiate(*model);
    copy.transform.SetPosition({6.2f, -2.14f, 0});
    copy.transform.SetEulerAngles({0, 0, 0});
    copy.SetParent(queue);
    copy.name = Numbered("StandCustomer", static_cast<int32_t>(i + 1));
    if (engine::SpriteRenderer* sprite = SpriteOf(&copy))
      sprite->sprite = engine::TryLoadSprite(
          Numbered("HighSchool/Characters/Sitting Pose/Sit", CustomerPicture(static_cast<int32_t>(i + 1))));
  }
}

// The customer leaves the queue for the counter, carrying the patience bar.
void KeyBoard::CallUp(int32_t n, bool fullBar) {
  engine::GameObject* customer = FindNamed(Numbered("StandCustomer", n));
  if (!customer) return;
  // Leaving "MyCustomers" is what shortens the queue; CustomerBack and AgainCustomerM take an
  // empty queue to mean that nobody else is waiting.
  customer->SetParent(FindNamed("Obj"));
  if (engine::GameObject* barFrame = FindNamed("BarBg")) {
    // As the customer's child, the frame walks along without a movement of its own.
    barFrame->SetParent(customer);
    barFrame->transform.localPosition = {0.83f, 2.64f, 0};
  }
  if (fullBar) SetBarHeight(kFullBar);
  customer->transform.localPosition = {6.24f, -1.19f, 0};
  customer->transform.localScale = {1, 1, 1};
  if (engine::SpriteRenderer* sprite = SpriteOf(customer)) sprite->sortingOrder = 1;
}

// The frame and its first child, the bar itself, shown or hidden together by their material.
void KeyBoard::ShowPatienceBar(bool shown) {
  engine::GameObject* barFrame = FindNamed("BarBg");
  SetMaterialAlpha(barFrame, shown ? 1.0f : 0.0f);
  SetMaterialAlpha(barFrame ? barFrame->Child(0) : nullptr, shown ? 1.0f : 0.0f);
}

// The bob moves the carrier "Obj" while WalkIn moves the customer inside it, so the two movements
// add up instead of both writing the same position.
void KeyBoard::StartBob() {
  motionKit.MovesLoop("Obj", 0, 0.25f, 0.2f, 0, kLinear, kPingPong);
}

void KeyBoard::WalkIn(int32_t n) {
  motionKit.Moves(Numbered("StandCustomer", n), -1.13f, -1.82f, 3, 0.5f, kLinear, "CustomerStop", &gameObject());
}

void KeyBoard::CustomerStop() {
  formData = DrawFormData(engine::GameRandom(), CustomerPicture(CurrentCustomerCount));
  if (engine::GameObject* carrier = FindNamed("Obj")) {
    // The endless bob is stopped before the carrier is put back to zero; otherwise its next step
    // would move the carrier off again.
    engine::Tweens().StopAll(*carrier);
    carrier->transform.localPosition = {0, 0, 0};
  }
  PutSlipOnCounter(-1.575f, -0.281f);
  // With the shop open the slip stays unarmed, so a tap meant for the shop cannot open the form
  // behind it.
  if (Store && Store->ActiveSelf()) {
    Slip = false;
    return;
  }
  PointAtWaitingSlip();
}

// The slip of the form being served, in front of the customer.
void KeyBoard::PutSlipOnCounter(float x, float y) {
  engine::GameObject* slip = FindNamed("FormSlip");
  // SceneRepeat must still point at a form, since it is used as an index just below.
  if (!slip || static_cast<size_t>(SceneRepeat) >= arrayOfCurrentFormSelect.size()) return;
  SetSpriteOf("FormSlip", Numbered("CounterScene/Enrty/FormPaper", arrayOfCurrentFormSelect[SceneRepeat]));
  slip->transform.localPosition = {x, y, 0};
  TintSprite(*slip, 1);
}

// The arrow and the flag go together: PressPlayAt opens the form only while Slip is set.
void KeyBoard::PointAtWaitingSlip() {
  downArrow(-1.56f, 0.16f);
  Slip = true;
}

// Moves on to the customer's next form. With forms {6, 2}, the first call raises SceneRepeat to 1
// and puts out form 2; the second raises it to 2, the size of the list, and sends the customer
// away.
void KeyBoard::AgainScene() {
  motionKit.Clr("Stmp", 0);
  PlayTaskCheerAt(0.01f, -0.02f);
  if (engine::GameObject* served = FindNamed(Numbered("StandCustomer", CurrentCustomerCount))) WaveHappily(*served);
  ++SceneRepeat;
  if (static_cast<size_t>(SceneRepeat) >= arrayOfCurrentFormSelect.size()) return CustomerBack();
  SetInteractableOf("ShopBtn", true);
  // Typing starts again at the first field, and the old form's field list is dropped before a new
  // slip is put out.
  FormCounter = 0;
  if (CurentForm) CurentForm->SetActive(false);
  arrayOfCurrentFormFields.clear();
  PutSlipOnCounter(-1.584f, -0.305f);
  formData = DrawFormData(engine::GameRandom(), CustomerPicture(CurrentCustomerCount));
  PointAtWaitingSlip();
}

void KeyBoard::CustomerBack() {
  // Clearing TimerS ends a running BarRemove when it next tests its loop, so the bar stops
  // draining while the customer walks out.
  TimerS = false;
  ShowPatienceBar(false);
  motionKit.Clr("FormSlip", 0);
  engine::GameObject* queue = FindNamed("MyCustomers");
  // The served customer left the queue in CallUp, so an empty queue here means this was the last
  // one. The level is completed now, while the popup waits for AgainCustomerM at the end of the
  // walk.
  if (queue && queue->Children().empty()) CompleteLevel();
  StartBob();
  motionKit.Moves(Numbered("StandCustomer", CurrentCustomerCount), -6.76f, -1.82f, 3, 0, kLinear, "AgainCustomerM",
                  &gameObject());
}

void KeyBoard::AgainCustomerM() {
  if (engine::GameObject* carrier = FindNamed("Obj")) carrier->transform.localPosition = {0, 0, 0};
  // Out of the door: the served customer is not left standing at the edge of the desk.
  if (engine::GameObject* served = FindNamed(Numbered("StandCustomer", CurrentCustomerCount))) TintSprite(*served, 0);
  // The count is raised only after the served customer has been hidden by the old number; from
  // here on n is the next customer, for instance 3 after customer 2.
  const int32_t n = ++CurrentCustomerCount;
  engine::GameObject* queue = FindNamed("MyCustomers");
  if (!queue || queue->Children().empty()) {
    // The shop stays shut behind the popup.
    SetInteractableOf("ShopBtn", false);
    FinalPopShow();
    ShowAdOnComplete();
    return;
  }
  SetInteractableOf("ShopBtn", true);
  // Later customers get a refilled bar, since the one they inherit has been drained by the
  // customer before.
  CallUp(n, true);
  FormCounter = 0;
  arrayOfCurrentFormFields.clear();
  arrayOfCurrentFormSelect = LobbyRoster::AllCustomers[n];
  SceneRepeat = 0;
  for (size_t k = 1; k < FormsSelect.size(); ++k)
    if (FormsSelect[k]) FormsSelect[k]->SetActive(false);
  if (engine::GameObject* carrier = FindNamed("Obj")) carrier->transform.localPosition = {0, 0, 0};
  StartBob();
  WalkIn(n);
}

// Every opened form starts one more of these, so a customer's second form drains the bar twice as fast.
engine::Routine KeyBoard::BarRemove() {
  co_await engine::WaitSeconds{0.5f};
  TimerS = true;
  // The height ends the loop when patience runs out, and TimerS ends it early when the customer is
  // done.
  while (BarHeight() > 0 && TimerS) {
    SetBarHeight(BarHeight() - kBarStep);
    co_await engine::WaitSeconds{kBarStepTime};
  }
}

void KeyBoard::Update() {
  engine::GamePlatform().RequestLandscape();
  RunClock();
  TakeWorldPress();
}

// Several handlers see the same press, and the "not yet" answer comes last so that it judges the
// flags as the others left them. OpenCashRegisterAt stands first in its condition, so it runs even
// when there is no shop to close.
void KeyBoard::PressPlayAt(engine::Vec2 world) {
  if (Slip && SpriteContains("FormSlip", world)) OpenForm();
  if (OpenCashRegisterAt(world) && Store) Store->SetActive(false);
  FileNotesAt(world);
  AnswerPressTooEarly(world);
}

// A child who taps the stamp, the slip or the cash before their turn hears and sees "not yet".
void KeyBoard::AnswerPressTooEarly(engine::Vec2 world) {
  if (FormScene && FormScene->ActiveSelf()) return;
  // An object counts as waiting when it is under the press, visible and without a DragCounter;
  // once it can be dragged, a press on it is a proper one.
  auto waiting = [world](const char* name) {
    engine::GameObject* object = FindNamed(name);
    return object && SpriteContains(*object, world) && IsSpriteShown(*object) && !object->GetComponent<DragCounter>()
               ? object
               : nullptr;
  };
  engine::GameObject* stamp = waiting("Stamp");
  // Only a stamp lying exactly at its resting place gets the nudge, so one on its way to or from
  // the paper is left alone. Each match returns, so one press nudges one object.
  if (stamp && stamp->transform.localPosition == engine::Vec3{2.194f, -1.932f, 0}) return NudgeNotYet(*stamp);
  if (engine::GameObject* slip = waiting("FormSlip"); slip && !Slip) return NudgeNotYet(*slip);
  if (engine::GameObject* cash = waiting("Cash"); cash && !CashRegistrShow) NudgeNotYet(*cash);
}

// The failed popup covers the desk: the form, the drawer and the shop are put away, the waiting
// slip and the cash bundle disarmed.
void KeyBoard::BeforeFailedPopup() {
  StopTypingGuide();
  // The test has to come before the form is hidden on the next line, because the banner is asked
  // for only if a form was open.
  if (FormScene && FormScene->ActiveSelf()) AskAdManager(&MobAdsNetwork::ShowBanner);
  if (FormScene) FormScene->SetActive(false);
  SetInteractableOf("ShopBtn", false);
  if (CashRegister) CashRegister->SetActive(false);
  if (Store) Store->SetActive(false);
  Slip = CashRegistrShow = PriceAlert = false;
  PutOutDropMark();
}

// The popup's buttons have arrived: on a completed level the rate box may take their place.
void KeyBoard::FianlBtnsAL() {
  LevelOutcome::FianlBtnsAL();
  if (TaskComplete) showRateUs();
}

void KeyBoard::downArrow(float pX, float pY) {
  PlaceGuideArrow(pX, pY);
}

}  // namespace game
