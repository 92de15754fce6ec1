/*
 * Runs the lobby, where each customer comes through the door, gets a token slip and takes a seat.
 * The steps form a chain in which a finished movement names the next method, while the token taps
 * and the slip reaching the hand are the points where it waits for the player. CharterSeat closes
 * the loop by starting the next customer or bringing in the next button. Along the way it fills
 * LobbyRoster with a picture number and a list of forms per customer, which the counter desk
 * reads. CustomerCount says whose turn it is and is part of the object names looked up.
 */
#include "game/stations/lobby/HighSchool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/effects/Animation.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Clock.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "game/shell/AskAdManager.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/LobbyRoster.h"
#include "game/stations/lobby/CharacterNumber.h"
#include "game/stations/lobby/Drag.h"
#include "game/toolkit/DropMark.h"
#include "game/toolkit/HappyWave.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/SpriteTint.h"
#include "game/toolkit/guidance/GuideArrow.h"
#include "game/toolkit/outcome/TaskCheer.h"
#include "game/toolkit/voice/Voice.h"

namespace game {

namespace {
constexpr int kLinear = static_cast<int>(engine::Ease::Linear);
constexpr int kEaseOutElastic = static_cast<int>(engine::Ease::OutElastic);

// Customers wait off screen to the right, beyond the door.
constexpr engine::Vec3 kWaitingPlace{25.1f, 0.75f, 0};
// The token slip at full size; it is printed from zero height.
constexpr float kSlipWidth = 0.3501541f;
constexpr float kSlipHeight = 0.2548364f;
// One zoom step a frame: the camera climbs a little as it closes in on the machine, and comes back
// down as it zooms out.
constexpr float kZoomStep = 0.02f;
// The climb goes with the number of steps: a zoom that changes the size by 2 takes 100 steps and
// raises the camera by 1.
constexpr float kZoomClimb = 0.01f;
constexpr float kZoomedOut = 6.34f;
constexpr engine::Vec2 kHandPoint{9.1f, 0.2f};  // the customer's hand at the machine
constexpr float kCameraDepth = -10;
constexpr float kSeatSpacing = 2;
constexpr float kSeatedY = -0.33f;
constexpr int kForms = 10;
constexpr int kMostForms = 3;

void SetSpriteOf(engine::GameObject* object, const std::string& resourcePath) {
  if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr)
    sprite->sprite = engine::TryLoadSprite(resourcePath);
}

// The number is the form's number, which is also part of the button's object name.
void SetPressable(int32_t tokenButton, bool pressable) {
  engine::GameObject* object = FindNamed(Numbered("Btn", tokenButton));
  if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) button->interactable = pressable;
}

// The walk is switched off in its first pose, so a standing customer stands straight.
void SetWalking(engine::GameObject* figure, bool walking) {
  auto* walk = figure ? figure->GetComponent<engine::Animation>() : nullptr;
  if (!walk) return;
  walk->SetEnabled(walking);
  if (!walking) walk->Rewind();
}

engine::Camera* MainCamera() {
  engine::GameObject* object = FindNamed("Main Camera");
  return object ? object->GetComponent<engine::Camera>() : nullptr;
}

// A zoom from the camera's size and height to others, one step of kZoomStep a frame. Its last step
// lands on them exactly: float steps would overshoot, and a size a little off the scene's own would
// draw every picture stretched from then on.
class ZoomPath {
 public:
  // The start size and height are taken here, so a path should be made just before it is stepped.
  // The step count is rounded: a change of 2 in size gives 2 / 0.02 = 100 steps.
  ZoomPath(const engine::Camera& camera, float toSize, float toY)
      : fromSize_(camera.orthographicSize),
        toSize_(toSize),
        fromY_(camera.gameObject().transform.localPosition.y),
        toY_(toY),
        steps_(static_cast<int>(std::lround(std::abs(toSize - fromSize_) / kZoomStep))) {}

  int Steps() const { return steps_; }
  // Takes the camera one step further; false once it has arrived.
  bool Step(engine::Camera& camera) {
    // This also covers a path of zero steps, which would otherwise divide by zero below.
    if (done_ == steps_) return false;
    // Each position is worked out from the start and not from the previous frame, so rounding does
    // not pile up. Step 25 of 100 gives a part of 0.25.
    const float part = static_cast<float>(++done_) / static_cast<float>(steps_);
    const bool last = done_ == steps_;
    engine::Vec3& position = camera.gameObject().transform.localPosition;
    // Only the height follows the path: x stays as it is, and the depth is set to the camera's
    // fixed value.
    position = {position.x, last ? toY_ : fromY_ + (toY_ - fromY_) * part, kCameraDepth};
    camera.orthographicSize = last ? toSize_ : fromSize_ + (toSize_ - fromSize_) * part;
    return true;
  }

 private:
  float fromSize_, toSize_, fromY_, toY_;
  int steps_;
  int done_ = 0;
};

float SittingX() {
  engine::GameObject* sitting = FindNamed("Sitting");
  return sitting ? sitting->transform.localPosition.x : 0;
}
}  // namespace

const StationOutcome& HighSchool::Outcome() const {
  return station_outcome::kLobby;
}

// The movements and Invoke refer to these methods by text, so a name used there must match its
// entry here. Names not in the list are left to LevelOutcome's table.
const engine::MethodTableBase* HighSchool::Methods() const {
  static const engine::MethodTable<HighSchool> methods{{{"CharM", &HighSchool::CharM},
                                                        {"CharterStp", &HighSchool::CharterStp},
                                                        {"AgainCustomerM", &HighSchool::AgainCustomerM},
                                                        {"NextBtnAL", &HighSchool::NextBtnAL},
                                                        {"CameraZoom", &HighSchool::CameraZoom},
                                                        {"TokenMachine", &HighSchool::TokenMachine},
                                                        {"SlipD", &HighSchool::SlipD},
                                                        {"ChartrMAgain", &HighSchool::ChartrMAgain},
                                                        {"CameraZoomB", &HighSchool::CameraZoomB},
                                                        {"Charter3M", &HighSchool::Charter3M},
                                                        {"CharterSeat", &HighSchool::CharterSeat},
                                                        {"DoorChime", &HighSchool::DoorChime}},
                                                       LevelOutcome::Methods()};
  return &methods;
}

// The roster is shared with the counter desk and outlives this object, so it is emptied before a
// new level fills it. CustomerCount starts at 1 because it numbers names, SitSpriteChange at 0
// because it indexes the picture list.
void HighSchool::Start() {
  if (engine::Camera* camera = engine::Camera::Main()) camera->aspect = 1.5f;
  Next = false;
  PressCount = 0;
  TokenBtnCount = 0;
  CustomerCount = 1;
  SitSpriteChange = 0;
  LobbyRoster::CustomerRandNo.clear();
  CharGenerate = BtnsLevel::NumbersOfCustomers;
  LobbyRoster::AllCustomers.clear();
  BeginOutcome();
  engine::GameClock().SetTimeScale(1);
  AskAdManager(&MobAdsNetwork::ShowBanner);
}

void HighSchool::Update() {
  engine::GamePlatform().RequestLandscape();
  TakeWorldPress();
}

// Next is set only when the button has arrived and is cleared by the first press, so a second
// press does nothing.
void HighSchool::PressPlayAt(engine::Vec2 world) {
  if (Next && SpriteContains("NextBtn", world)) PressNextBtn();
}

void HighSchool::PressNextBtn() {
  PlaySoundOf("ButtonClick");
  NextScene();
  Next = false;
}

// The target card has gone: the roster is drawn and the first customer comes in.
void HighSchool::AfterTargetCard() {
  // All customers are created first, since the two steps after look up the first one's objects by
  // name.
  for (int32_t i = 1; i <= CharGenerate; ++i) CreateCustomer(i);
  PrepareCustomer();
  OpenDoor();
}

// Customers may repeat a template; the draw ranges over the level's count, not the templates.
void HighSchool::CreateCustomer(int32_t i) {
  int32_t d = engine::GameRandom().RangeInclusive(1, CharGenerate);
  // Draws start at 1, so entry 0 of Customers is not used. If there is no template for the draw,
  // or it has no fourth child, the error is logged and neither a figure nor a roster entry is
  // added.
  const engine::GameObject* model = static_cast<size_t>(d) < Customers.size() ? Customers[d] : nullptr;
  engine::GameObject* picture = model ? model->Child(3) : nullptr;
  if (!picture) {
    engine::Log::Error("HighSchool: no customer template " + std::to_string(d) + " with a picture");
    return;
  }
  engine::GameObject& customer = engine::Instantiate(*model);
  customer.transform.SetPosition(kWaitingPlace);
  customer.transform.SetEulerAngles({0, 0, 0});
  customer.name = Numbered("Char", i);
  // From here picture means the copy's own child; without this line the sprite and the name would
  // be changed on the template.
  picture = customer.Child(3);
  SetSpriteOf(picture, Numbered("HighSchool/Characters/Front Pose/Stand", d));
  // The roster keeps the digit from the template's name, not the draw: "Cust3" stores 3 whatever
  // its place in Customers. A name without that digit stores 0.
  LobbyRoster::CustomerRandNo.push_back(CharacterNumberOf(model->name).value_or(0));
  // The picture gets a numbered name of its own because SeatPicture later takes it away from the
  // figure.
  picture->name = Numbered("StandChartr", i);
}

// Hides the picture that is kept for the seat and flattens the slip to zero height, ready for
// PrintSlip to grow it.
void HighSchool::PrepareCustomer() {
  motionKit.Clr(Numbered("StandChartr", CustomerCount), 0);
  motionKit.LocalScale("Token Slip", kSlipWidth, 0);
  SetSpriteOf(FindNamed("TokenNumber"), Numbered("HighSchool/Num", CustomerCount));
}

void HighSchool::OpenDoor() {
  motionKit.Scales("Door", 0, 1, 0.5f, 0.5f, kLinear, "CharM", &gameObject());
  Invoke("DoorChime", 0.5f);
  // Kept so that CharterSeat can switch off the walking figure once its picture has been taken
  // out.
  CustomerRem = FindNamed(CurrentFigure());
}

void HighSchool::DoorChime() {
  PlaySoundOf("DoorSound");
}

// Camera, customer and door move side by side, but only the customer's arrival carries the chain
// on to CharterStp.
void HighSchool::CharM() {
  motionKit.Moves("Main Camera", 6.75f, 0, 2, 2.5f, kLinear);
  motionKit.Moves(CurrentFigure(), 9.23f, 0.75f, 4, 0.5f, kLinear, "CharterStp", &gameObject());
  motionKit.Scales("Door", 1, 1, 0.5f, 2, kLinear);
}

void HighSchool::CharterStp() {
  SetWalking(FindNamed(CurrentFigure()), false);
  CameraZoom();
}

// Brings the machine back to its starting state: no taps counted, the slip at its place and its
// number visible again. PrepareCustomer relies on CustomerCount having already been raised by
// CharterSeat.
void HighSchool::AgainCustomerM() {
  TokenBtnCount = 0;
  motionKit.LocalPosition("Token Slip", 6.019f, -1.328f);
  motionKit.Clr("TokenNumber", 1);
  PrepareCustomer();
  OpenDoor();
}

void HighSchool::NextBtnAL() {
  Next = true;
  if (engine::GameObject* next = FindNamed("NextBtn"))
    if (auto* sprite = next->GetComponent<engine::SpriteRenderer>()) {
      engine::Bounds bounds = sprite->WorldBounds();
      // The arrow goes to the middle of the button's top edge: bounds from x 6 to 8 give 7.
      downArrow((bounds.min.x + bounds.max.x) / 2, bounds.max.y);
      Voice::Say("Lobby/Next");
    }
}

void HighSchool::CameraZoom() {
  StartRoutine(ZoomIn());
}

engine::Routine HighSchool::ZoomIn() {
  co_await engine::WaitSeconds{0.5f};
  if (engine::Camera* camera = MainCamera(); camera && camera->orthographicSize > kZoomedIn) {
    // The height before the climb is kept for ZoomOut, which brings the camera back to it.
    zoomedOutY_ = camera->gameObject().transform.localPosition.y;
    // This first path serves only to count the steps, because the height to climb to depends on
    // them. The second path then has the same number of steps and the right height.
    const int steps = ZoomPath(*camera, kZoomedIn, zoomedOutY_).Steps();
    ZoomPath in(*camera, kZoomedIn, zoomedOutY_ + kZoomClimb * static_cast<float>(steps));
    while (in.Step(*camera)) co_await engine::NextFrame{};
  }
  // No wait falls between these three calls, so the customer's form list is emptied before a tap
  // on a lit button can add to it.
  DrawOrderValue();
  LightTokenButtons();
  LobbyRoster::AllCustomers[CustomerCount] = {};
}

// Builds a random order of the forms 1 to 10 without repeats, behind a 0 that makes the entries
// count from 1. A form already in the list is drawn again: draws of 4, 4 and 7 give {0, 4, 7}. The
// redraw can end because a free form is left until all ten are placed.
void HighSchool::DrawOrderValue() {
  std::vector<int32_t> order{0};
  engine::Random& random = engine::GameRandom();
  for (int entry = 1; entry <= kForms; ++entry) {
    int32_t form = random.RangeInclusive(1, kForms);
    while (std::find(order.begin(), order.end(), form) != order.end()) form = random.RangeInclusive(1, kForms);
    order.push_back(form);
  }
  OrderValue = std::move(order);
}

// Every test draws afresh: one form with probability 1/3, two with 4/9, three with 2/9.
void HighSchool::LightTokenButtons() {
  engine::Random& random = engine::GameRandom();
  // Draws of 3, 2 and 1 let j = 1 and j = 2 through and stop at j = 3, so two buttons are lit.
  for (int32_t j = 1; j <= random.RangeInclusive(1, kMostForms); ++j) {
    // Ends up as the number of lit buttons, which TokenMachine waits for.
    PressCount = j;
    SetPressable(OrderValue[j], true);
  }
  Voice::Say("Lobby/TapNumbers");
}

// Notes the tapped form and prints the slip at the last one. With two buttons lit, taps on 7 and
// then 3 store {7, 3}, the order in which the counter desk serves them. The tapped button is
// switched off so that a form cannot be counted twice.
void HighSchool::TokenMachine(int num) {
  LobbyRoster::AllCustomers[CustomerCount].push_back(num);
  ++TokenBtnCount;
  SetPressable(num, false);
  PlaySoundOf("TokenSound");
  if (TokenBtnCount == PressCount) PrintSlip();
}

// The slip grows out of the machine from zero height to full height.
void HighSchool::PrintSlip() {
  motionKit.Clr("Token Slip", 1);
  motionKit.LocalPosition("TokenNumber", 0.14f, -1.85f);
  motionKit.Scales("Token Slip", kSlipWidth, kSlipHeight, 1, 0.1f, kLinear, "SlipD", &gameObject());
  PlaySoundOf("SlipSound");
}

// Attaching the drag also gives back the hit area the hand took with the last customer's slip.
void HighSchool::SlipD() {
  PointAtSlip();
  Voice::Say("Lobby/GiveSlip");
  LightDropMark(kHandPoint);
  engine::GameObject* slip = FindNamed("Token Slip");
  if (slip && !slip->GetComponent<Drag>()) slip->AddComponent<Drag>();
}

// Called by CollisionScript when the slip reaches the customer's hand; the mark on the hand is put
// out before the camera pulls back.
void HighSchool::ChartrMAgain() {
  PutOutDropMark();
  CameraZoomB();
}

void HighSchool::CameraZoomB() {
  StartRoutine(ZoomOut());
}

// Mirrors ZoomIn, ending at the height saved there. The customer starts walking only after the
// camera has arrived, and the walk leads on to Charter3M.
engine::Routine HighSchool::ZoomOut() {
  co_await engine::WaitSeconds{0.5f};
  if (engine::Camera* camera = MainCamera(); camera && camera->orthographicSize < kZoomedOut) {
    ZoomPath out(*camera, kZoomedOut, zoomedOutY_);
    while (out.Step(*camera)) co_await engine::NextFrame{};
  }
  SetWalking(FindNamed(CurrentFigure()), true);
  motionKit.Moves(CurrentFigure(), 6.87f, -0.26f, 2, 0, kLinear, "Charter3M", &gameObject());
}

void HighSchool::Charter3M() {
  motionKit.Moves("Main Camera", -10.2f, 0, 4, 0, kLinear);
  // The walk ends in line with the seat SeatPicture will use, since "Sitting" still marks the
  // previous one.
  motionKit.Moves(CurrentFigure(), SittingX() + kSeatSpacing, -0.26f, 4, 0, kLinear, "CharterSeat", &gameObject());
}

void HighSchool::CharterSeat() {
  const int32_t k = CustomerCount;
  SetWalking(FindNamed(CurrentFigure()), false);
  // The picture has to leave the figure before the figure is switched off on the next line, or it
  // would vanish with it.
  engine::GameObject* seated = SeatPicture(Numbered("StandChartr", k));
  if (CustomerRem) CustomerRem->SetActive(false);
  PlayTaskCheer();
  // SitSpriteChange runs one behind the customer's number, so customer 1 reads entry 0. The check
  // skips the sprite when the roster is shorter than the count.
  if (static_cast<size_t>(SitSpriteChange) < LobbyRoster::CustomerRandNo.size())
    SetSpriteOf(seated,
                Numbered("HighSchool/Characters/Sitting Pose/Sit", LobbyRoster::CustomerRandNo[SitSpriteChange]));
  if (seated) WaveHappily(*seated);
  CustomerCount = k + 1;
  ++SitSpriteChange;
  // With three customers, seating the second gives 3 >= 3 and calls the third; seating the third
  // gives 3 >= 4, which is false, and brings the next button.
  if (CharGenerate >= k + 1)
    motionKit.Moves("Main Camera", 13.19f, 0, 1, 0.5f, kLinear, "AgainCustomerM", &gameObject());
  else
    motionKit.Moves("NextBtn", 7.27f, -5.05f, 1, 0.5f, kEaseOutElastic, "NextBtnAL", &gameObject());
}

// The customer's picture leaves the walking figure for the next seat, which "Sitting" then marks.
engine::GameObject* HighSchool::SeatPicture(const std::string& name) {
  // With "Sitting" at x 4 this customer sits at 6, and the next one at 8 because the marker moves
  // along.
  const engine::Vec3 seat{SittingX() + kSeatSpacing, kSeatedY, 0};
  engine::GameObject* seated = FindNamed(name);
  if (seated) {
    // Detached first, so that the position below is no longer measured from the walking figure.
    seated->SetParent(nullptr);
    TintSprite(*seated, 1);
    seated->transform.localPosition = seat;
  }
  if (engine::GameObject* sitting = FindNamed("Sitting")) sitting->transform.localPosition = seat;
  if (seated) seated->SetParent(FindNamed("MyCustomers"));
  return seated;
}

// Used when the slip is printed and again by Drag when the slip is let go.
void HighSchool::PointAtSlip() {
  PlaceGuideArrow(6.03f, -1.25f, 0.55f);
}

void HighSchool::downArrow(float pX, float pY) {
  PlaceGuideArrow(pX, pY);
}

std::string HighSchool::CurrentFigure() const {
  return Numbered("Char", CustomerCount);
}

}  // namespace game
