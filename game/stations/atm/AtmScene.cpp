/*
 * Runs the ATM level as a chain of steps in which a press or a finished tween names the step that
 * follows. The customers walk up one after another; then each is served in turn: tap the machine,
 * put the card in, type the PIN, choose the balance slip or cash. A tap on the finished slip or
 * cash hands it over, and NextCustomer starts the next turn or completes the level. Count says
 * whose turn it is, while MachineIsOk, SlipALert and PriceALert decide which presses on the world
 * count. Objects are found by name, so the names used here must match the scene's.
 */
#include "game/stations/atm/AtmScene.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/AskAdManager.h"
#include "game/shell/BtnsLevel.h"
#include "game/stations/atm/DragAtm.h"
#include "game/toolkit/DropMark.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/NotYet.h"
#include "game/toolkit/SpriteTint.h"
#include "game/toolkit/guidance/GuideArrow.h"
#include "game/toolkit/outcome/TaskCheer.h"
#include "game/toolkit/voice/Voice.h"
#include "game/toolkit/voice/VoiceLines.h"

namespace game {

namespace {
constexpr int kLinear = static_cast<int>(engine::Ease::Linear);
constexpr int kKeypadKeys = 13;
constexpr int kPinLength = 4;
// Both ends have four digits, so std::to_string gives exactly kPinLength characters for every PIN
// drawn, with no padding needed. A wider range would break the length check in Pressed.
constexpr int32_t kLowestPin = 1111;
constexpr int32_t kHighestPin = 9998;
constexpr float kStandY = -1.9f;
constexpr float kKeyArrowSize = 0.6f;
constexpr engine::Vec2 kReaderPoint{-1.11f, 0.575f};  // the card reader on the zoomed face
constexpr float kWalkTime = 2;
constexpr float kWalkDelay = 0.5f;
constexpr float kWayOutX = 8.48f;
constexpr engine::Vec2 kCardArrow{2.32f, 1.58f};
constexpr engine::Color kInk{0.19f, 0.19f, 0.19f, 1};
// The ink with zero alpha: it hides a text or sprite while its object stays active and can still
// be found and written to.
constexpr engine::Color kGone{0.19f, 0.19f, 0.19f, 0};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWrongPin{1, 0, 0, 1};

// Where each customer stands, the guide arrow over their machine, and the cheer when it opens.
struct Stand {
  float x;
  float arrowX;
  engine::Vec2 cheer;
};
constexpr Stand kStands[] = {
    {2.56f, 2.47f, {2.45f, -0.75f}},
    {-0.5f, -0.5f, {-0.53f, -0.75f}},
    {-3.59f, -3.81f, {-3.72f, -0.75f}},
};
constexpr float kMachineArrowY = 0.3f;

// Customers count from 1 and the table from 0: customer 3 gets kStands[2], at x -3.59. Any number
// outside 1 to 3 gives null, which callers must test before use.
const Stand* StandOf(int32_t customer) {
  return customer >= 1 && customer <= 3 ? &kStands[customer - 1] : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Changes the alpha alone and keeps the text's colour. Like the helpers around it, it does nothing
// when the object or its component is not there.
void SetTextColorAlpha(std::string_view name, float alpha) {
  engine::GameObject* object = FindNamed(name);
  if (auto* text = object ? object->GetComponent<engine::Text>() : nullptr) text->color.a = alpha;
}

// The game:: prefix is needed: inside the unnamed namespace this function hides the toolkit's
// overload that takes an object.
std::string TextOf(std::string_view name) {
  return game::TextOf(FindNamed(name));
}

void SetSpriteColor(std::string_view name, engine::Color color) {
  engine::GameObject* object = FindNamed(name);
  if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->tint = color;
}

void Tint(std::string_view name, float alpha) {
  if (engine::GameObject* object = FindNamed(name)) TintSprite(*object, alpha);
}

void ShowImage(std::string_view name) {
  engine::GameObject* object = FindNamed(name);
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->color.a = 1;
}

int32_t DrawPin() {
  return engine::GameRandom().RangeInclusive(kLowestPin, kHighestPin);
}
}  // namespace

const StationOutcome& AtmScene::Outcome() const {
  return station_outcome::kAtm;
}

// Tweens and scene buttons reach these methods by string, as in the "SlipBtnAl" that ChekBalance
// passes on. A renamed method needs its entry here and each string that names it changed together.
// The table of LevelOutcome is passed along so that its methods can be reached as well.
const engine::MethodTableBase* AtmScene::Methods() const {
  static const engine::MethodTable<AtmScene> methods{{{"CustomerM", &AtmScene::CustomerM},
                                                      {"CardEnter", &AtmScene::CardEnter},
                                                      {"AfterCardEnter", &AtmScene::AfterCardEnter},
                                                      {"Pressed", &AtmScene::Pressed},
                                                      {"ClearBtn", &AtmScene::ClearBtn},
                                                      {"EnterBtn", &AtmScene::EnterBtn},
                                                      {"PleaseWait", &AtmScene::PleaseWait},
                                                      {"ChekBalance", &AtmScene::ChekBalance},
                                                      {"Withdrawal", &AtmScene::Withdrawal},
                                                      {"AmountShow", &AtmScene::AmountShow},
                                                      {"SlipBtnAl", &AtmScene::SlipBtnAl},
                                                      {"PriceBtnAl", &AtmScene::PriceBtnAl},
                                                      {"SlipRem", &AtmScene::SlipRem},
                                                      {"PriceRem", &AtmScene::PriceRem},
                                                      {"DoneBtn", &AtmScene::DoneBtn},
                                                      {"NextCustomer", &AtmScene::NextCustomer}},
                                                     LevelOutcome::Methods()};
  return &methods;
}

// Clears what an earlier run may have left before any customer is made. The number of customers
// comes from the static value of the pressed level button, which outlives the scene, so a replay
// makes the same number again.
void AtmScene::Start() {
  if (engine::Camera* camera = engine::Camera::Main()) camera->aspect = 1.5f;
  BeginOutcome();
  SlipALert = PriceALert = false;
  CharGenerate = BtnsLevel::NumbersOfCustomers;
  PCode = DrawPin();
  EnterBtnReset = false;
  MachineIsOk = false;
  Starik.clear();
  words.clear();
  for (int32_t a = 1; a <= CharGenerate; ++a) CreateCustomer(a);
  Count = 1;
  AskAdManager(&MobAdsNetwork::ShowBanner);
}

void AtmScene::CreateCustomer(int32_t a) {
  engine::GameObject* parent = FindNamed("CustomersM");
  if (!Customers || !parent) {
    engine::Log::Error("AtmScene: no customer template or no CustomersM");
    return;
  }
  const engine::Vec3 at = Customers->transform.Position();
  engine::GameObject& customer = engine::Instantiate(*Customers, parent);
  // The copy starts at the template's x and y with z set to 0. The name set next, "Char1" for the
  // first customer, is how the walking, picture and hand-over steps find it.
  customer.transform.SetPosition({at.x, at.y, 0});
  customer.name = Numbered("Char", a);
  customer.SetActive(true);
}

// The countdown and its time-out come first, so a time-out wins over a tap in the same frame.
void AtmScene::Update() {
  engine::GamePlatform().RequestLandscape();
  RunClock();
  TakeWorldPress();
}

// The machines are tested first, while an open view still shields them. The other way round,
// taking the slip would close the view and the same press could then land on a machine behind it
// and sound "not yet".
void AtmScene::PressPlayAt(engine::Vec2 world) {
  TapMachine(world);
  TapHandOver(world);
}

// The target card has gone: the customers get their looks and the first one walks up.
void AtmScene::AfterTargetCard() {
  DrawOrderValue();
  // The second bound keeps j inside OrderValue, whatever CharGenerate says; customers beyond it
  // keep the template's picture.
  for (int32_t j = 1; j <= CharGenerate && j < static_cast<int32_t>(OrderValue.size()); ++j)
    SetSpriteOf(Numbered("Char", j), Numbered("MainMenu/C", OrderValue[j]));
  WalkToStand(Count);
}

// Each number is drawn until it is one not yet taken, so the three pictures always differ.
void AtmScene::DrawOrderValue() {
  // The dashes keep each number apart in the search. After drawing 2 and 3 the string is "-2-3-",
  // so a further 2 or 3 is found and drawn again until 1 comes. Slot 0 of the order is a filler,
  // so that customers can be looked up by their number from 1.
  std::string taken = "-";
  int32_t order[4] = {0, 0, 0, 0};
  engine::Random& random = engine::GameRandom();
  for (int i = 1; i <= 3; ++i) {
    int32_t n = random.RangeInclusive(1, 3);
    while (taken.find("-" + std::to_string(n) + "-") != std::string::npos) n = random.RangeInclusive(1, 3);
    taken += std::to_string(n) + "-";
    order[i] = n;
  }
  OrderValue.insert(OrderValue.end(), std::begin(order), std::end(order));
}

// The customers' parent stands at the origin, so their local places are the world's.
void AtmScene::WalkToStand(int32_t customer) {
  const Stand* stand = StandOf(customer);
  if (!stand) return;
  motionKit.Moves(Numbered("Char", customer), stand->x, kStandY, kWalkTime, kWalkDelay, kLinear, "CustomerM",
                  &gameObject());
}

// Called at the end of each walk. Count is the walker's number until all have arrived, then goes
// back to 1 and means the customer being served. With two customers, the first call makes it 2 and
// sends Char2; the second makes it 3, finds only two children and opens the machines.
void AtmScene::CustomerM() {
  ++Count;
  engine::GameObject* customers = FindNamed("CustomersM");
  // Every child of CustomersM counts as a customer, so nothing else may be placed under that
  // object.
  const auto arrived = static_cast<int32_t>(customers ? customers->Children().size() : 0);
  if (arrived >= Count) {
    WalkToStand(Count);
    return;
  }
  Count = 1;
  // Each extra customer adds 60 to num; any other count leaves num as it was.
  switch (CharGenerate) {
    case 1:
      num = 61;
      break;
    case 2:
      num = 121;
      break;
    case 3:
      num = 181;
      break;
    default:
      break;
  }
  timerS = true;
  ShowImage("TimerBoard");
  ShowImage("TimerIcon");
  downArrow(kStands[0].arrowX, kMachineArrowY);
  Voice::Say("Atm/TapMachine");
  MachineIsOk = true;
}

void AtmScene::TapMachine(engine::Vec2 world) {
  if (ViewOpen() || PopupShown()) return;  // the view or the popup covers the machines
  if (MachineIsOk && SpriteContains(Numbered("Machine", Count), world)) {
    OpenMachineView();
    return;
  }
  // Reached when the press missed the current customer's machine or when no machine may be opened
  // yet; a press on any of the three then gets the soft sound.
  for (int32_t machine = 1; machine <= 3; ++machine)
    if (SpriteContains(Numbered("Machine", machine), world)) SoundNotYet();
}

void AtmScene::OpenMachineView() {
  SetShown(ATMZoom, true);
  SetShown(CanevUi, true);
  if (const Stand* stand = StandOf(Count)) PlayTaskCheerAt(stand->cheer.x, stand->cheer.y);
  engine::GameObject* holder = FindNamed("AtmZoom");
  // HandOver leaves the slip or the cash under the customer who took it, so both are fetched back
  // for each new turn. Height 0 folds them flat; ChekBalance and AmountShow later grow them to
  // full height, as if they came out of the machine.
  auto collapse = [holder](std::string_view name, engine::Vec3 local) {
    engine::GameObject* item = FindNamed(name);
    if (!item || !holder) return;
    item->SetParent(holder);
    item->transform.localPosition = local;
    item->transform.localScale = {1, 0, 1};
  };
  collapse("ATMSlip", {-1.0078f, -0.7045f, 0});
  collapse("Price", {-3.271f, -0.644f, 0});
  Tint("ATMSlip", 1);
  Tint("Price", 0);
  if (engine::GameObject* done = FindNamed("DoneBtn"))
    if (auto* button = done->GetComponent<engine::Button>()) button->interactable = false;
  downArrow(kCardArrow.x, kCardArrow.y);
  Voice::Say("Atm/PutCardIn");
  if (engine::GameObject* card = FindNamed("DebitCard")) {
    // The card stays in the scene from one customer to the next, so the component is added on the
    // first turn only; otherwise they would pile up.
    if (!card->GetComponent<DragAtm>()) card->AddComponent<DragAtm>();
    TintSprite(*card, 1);
  }
  LightDropMark(kReaderPoint);
  SetTextColorOf("BalanceText", {0, 0, 0, 0});
  SetShown(AtmSelectionBtns, false);
  SetShown(WithdrawalBtns, false);
  // The entry box went with the last correct PIN; every customer needs it back.
  SetSpriteColor("CodBox", engine::Color::White());
  // One opening per turn: the machine stays shut to taps until NextCustomer sets this again.
  MachineIsOk = false;
}

void AtmScene::CardEnter() {
  PutOutDropMark();
  PlaySoundOf("CardSound");
  // The inserted card shrinks to height 0 as if drawn into the reader, and the keypad is enabled
  // only when that has finished. CloseMachineView gives it its full size back.
  motionKit.Scales("DebitCardEnter", 1, 0, 0.5f, 0.5f, kLinear, "AfterCardEnter", &gameObject());
}

void AtmScene::AfterCardEnter() {
  SetTextColorOf("EnterText", kInk);
  SetKeypadEnabled(true);
  SetShown(CodeSlip, true);
  // EnterBtn compares the typed digits with this label, while the arrow works from PCode. PCode
  // must therefore stay the same from here until the right code has been entered.
  SetTextOf("CodeText", std::to_string(PCode));
  Voice::Spell("Atm/TypeCode", std::to_string(PCode));
  GuidePinEntry();
}

void AtmScene::Pressed(std::string word) {
  // The first digit after an Enter starts a new entry. This must come before the length check,
  // since after a wrong code the four stars are still shown and would block the press. It also
  // brings back the black that a wrong code turned red, or that a right one made invisible for the
  // next customer.
  if (EnterBtnReset) {
    Starik.clear();
    words.clear();
    SetTextOf("PinText", "");
    SetTextColorOf("PinText", kBlack);
    EnterBtnReset = false;
  }
  // The limit is read from the stars on show, one per digit, so a fifth digit is ignored.
  if (TextOf("PinText").size() > kPinLength - 1) return;
  words += word;
  if (!word.empty()) Voice::Say(KeyLineOf(word.front()));
  Starik += "*";
  SetTextOf("PinText", Starik);
  GuidePinEntry();
}

void AtmScene::ClearBtn() {
  Starik.clear();
  words.clear();
  SetTextOf("PinText", "");
  GuidePinEntry();
}

void AtmScene::EnterBtn() {
  // Set for a right code as well as a wrong one: the next customer's first digit relies on it to
  // make PinText visible again, and GuidePinEntry takes it to mean that nothing has been typed.
  EnterBtnReset = true;
  if (TextOf("CodeText") != words) {
    SetTextColorOf("PinText", kWrongPin);
    Voice::Spell("Atm/WrongCode", TextOf("CodeText"));
    GuidePinEntry();
    return;
  }
  SetKeypadEnabled(false);
  Starik.clear();
  words.clear();
  SetTextOf("PinText", "");
  SetTextColorOf("EnterText", kGone);
  SetTextColorOf("PinText", kGone);
  SetSpriteColor("CodBox", kGone);
  HideGuideArrow();
  PleaseWait();
}

void AtmScene::PleaseWait() {
  StartRoutine(PleaseWaitRoutine());
}

engine::Routine AtmScene::PleaseWaitRoutine() {
  co_await engine::WaitSeconds{0.1f};
  SetTextColorOf("WaitText", kInk);
  Voice::SayShown("Please wait...");
  co_await engine::WaitSeconds{2};
  SetTextColorAlpha("WaitText", 0);
  SetShown(AtmSelectionBtns, true);
  GuideToServices();
  Voice::Say("Atm/Choose");
}

void AtmScene::ChekBalance() {
  engine::Log::Info("Chek Balance");
  SetShown(AtmSelectionBtns, false);
  HideGuideArrow();
  SetTextColorOf("BalanceText", kBlack);
  // A number made up for each request, with three digits throughout; it has nothing to do with the
  // player's coins.
  const int32_t balance = engine::GameRandom().RangeInclusive(100, 998);
  SetTextOf("BalanceText", "Your Current Account Balance:" + std::to_string(balance) + " $ ");
  std::vector<std::string> said{"Atm/Balance"};
  for (std::string& digit : SpelledOut(std::to_string(balance))) said.push_back(std::move(digit));
  said.insert(said.end(), {"Common/Dollars", "Atm/TakeSlip"});
  Voice::SayAll(std::move(said));
  PlaySoundOf("PrintSound");
  motionKit.Scales("ATMSlip", 1, 1, 0.5f, 0.5f, kLinear, "SlipBtnAl", &gameObject());
}

// A receipt that finishes printing after the time has run out stays where it is.
void AtmScene::SlipBtnAl() {
  if (!timerS) return;
  downArrow(-1, -0.72f);
  SlipALert = true;
}

void AtmScene::Withdrawal() {
  engine::Log::Info("Chek Withdrawal");
  SetShown(AtmSelectionBtns, false);
  SetShown(WithdrawalBtns, true);
  GuideToObject(WithdrawalBtns ? WithdrawalBtns->Child(0) : nullptr);
  Voice::Say("Atm/ChooseCash");
}

// The parameter hides the num that CustomerM sets, so the amount does not touch that value. It
// picks the picture: 20 looks up "ATM/Cash 20". The cash was transparent until now and is tinted
// only once it has the right picture.
void AtmScene::AmountShow(int num) {
  SetShown(WithdrawalBtns, false);
  HideGuideArrow();
  SetSpriteOf("Price", "ATM/Cash " + std::to_string(num));
  Tint("Price", 1);
  PlaySoundOf("CashOutSound");
  motionKit.Scales("Price", 1, 1, 0.5f, 0.5f, kLinear, "PriceBtnAl", &gameObject());
}

// Cash that finishes coming out after the time has run out stays where it is.
void AtmScene::PriceBtnAl() {
  if (!timerS) return;
  downArrow(-3.29f, -0.46f);
  Voice::Say("Atm/TakeMoney");
  PriceALert = true;
}

void AtmScene::TapHandOver(engine::Vec2 world) {
  // The flag is up only between the end of printing and this tap. Dropping it afterwards keeps a
  // second tap from handing the slip over again; the cash below follows the same rule.
  if (SlipALert && SpriteContains("ATMSlip", world)) {
    HandOver("ATMSlip", {-1.01f, -1.1f}, "SlipRem");
    SlipALert = false;
    return;
  }
  if (PriceALert && SpriteContains("Price", world)) {
    PlaySoundOf("Currency");
    HandOver("Price", {-3.26f, -0.9f}, "PriceRem");
    PriceALert = false;
    return;
  }
  if (ViewOpen() && !PopupShown() && (SpriteContains("ATMSlip", world) || SpriteContains("Price", world)))
    SoundNotYet();
}

void AtmScene::HandOver(const std::string& item, engine::Vec2 cheerPoint, const std::string& landed) {
  engine::Log::Info("OK");
  HideGuideArrow();
  engine::GameObject* object = FindNamed(item);
  engine::GameObject* customer = FindNamed(CurrentCustomer());
  // Under the customer, the item's target of (-0.03, 2.65) is measured from them, and the item
  // goes along when they move. This has to happen before the tweens below start.
  if (object && customer) object->SetParent(customer);
  CloseMachineView();
  PlayTaskCheerAt(cheerPoint.x, cheerPoint.y);
  motionKit.Moves(item, -0.03f, 2.65f, 0.5f, 0, kLinear, landed, &gameObject());
  // It shrinks on the way, to the size of something held in a hand.
  motionKit.Scales(item, 0.4f, 0.4f, 0.5f, 0, kLinear);
}

// The code slip goes, and the card comes back out for the next customer.
void AtmScene::CloseMachineView() {
  SetShown(CodeSlip, false);
  motionKit.LocalPosition("DebitCard", 2.3f, 1.05f);
  // CardEnter squashed this card to height 0. It gets its size back but is made transparent, so
  // only the card to be dragged is seen at the start of the next turn.
  if (engine::GameObject* inserted = FindNamed("DebitCardEnter")) {
    inserted->transform.localScale = {1, 1, 1};
    TintSprite(*inserted, 0);
  }
  SetShown(ATMZoom, false);
  SetShown(CanevUi, false);
}

void AtmScene::SlipRem() {
  CustomerLeaves("ATMSlip");
}

void AtmScene::PriceRem() {
  CustomerLeaves("Price");
}

// The walk must be started before NextCustomer, which raises Count: after that, CurrentCustomer
// would name the wrong person. The next turn begins at once, while this customer is still on the
// way out. The item stays under them, transparent, until OpenMachineView takes it back.
void AtmScene::CustomerLeaves(const std::string& item) {
  Tint(item, 0);
  motionKit.Moves(CurrentCustomer(), kWayOutX, kStandY, kWalkTime, kWalkDelay, kLinear);
  NextCustomer();
}

// Ends the turn with nothing handed over and no cheer: the slip is folded away and the customer
// walks off. As in CustomerLeaves, the walk comes before NextCustomer.
void AtmScene::DoneBtn() {
  motionKit.LocalScale("ATMSlip", 0, 0);
  CloseMachineView();
  motionKit.Moves(CurrentCustomer(), kWayOutX, kStandY, kWalkTime, kWalkDelay, kLinear);
  NextCustomer();
}

// With two customers, Count goes from 1 to 2 and a new PIN is drawn for the second; the next call
// makes it 3, which is past CharGenerate, and the level is complete.
void AtmScene::NextCustomer() {
  ++Count;
  if (CharGenerate >= Count) {
    PCode = DrawPin();
    MachineIsOk = true;
    PointAtMachine();
    return;
  }
  engine::Log::Info("Nextbtn");
  MachineIsOk = false;
  SetShown(ATMZoom, false);
  SetShown(CanevUi, false);
  CompleteLevel();
}

// Drops all the flags that let a press act, so neither a machine nor a waiting slip or cash can be
// used behind the popup.
void AtmScene::BeforeFailedPopup() {
  HideGuideArrow();
  MachineIsOk = false;
  SlipALert = PriceALert = false;
  SetShown(ATMZoom, false);
  SetShown(CanevUi, false);
}

void AtmScene::downArrow(float pX, float pY) {
  PlaceGuideArrow(pX, pY);
}

void AtmScene::PointAtMachine() {
  if (const Stand* stand = StandOf(Count)) downArrow(stand->arrowX, kMachineArrowY);
  Voice::Say("Atm/TapMachine");
}

void AtmScene::SetKeypadEnabled(bool enabled) {
  engine::GameObject* keypad = FindNamed("OtherUi");
  for (int i = 0; keypad && i < kKeypadKeys; ++i)
    if (engine::GameObject* key = keypad->Child(i))
      if (auto* button = key->GetComponent<engine::Button>()) button->SetEnabled(enabled);
}

// The keypad key whose press calls `method` (with `argument`, for a digit).
engine::GameObject* AtmScene::KeyPressing(const std::string& method, const std::string& argument) const {
  engine::GameObject* keypad = FindNamed("OtherUi");
  for (int i = 0; keypad && i < kKeypadKeys; ++i) {
    engine::GameObject* key = keypad->Child(i);
    auto* button = key ? key->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // The key is recognised by the call bound to it, not by its place, so the digits may stand in
    // any order among the first kKeypadKeys children. An empty argument accepts whatever the call
    // carries, which suits Clear and Enter.
    for (const engine::PressCall& call : button->onClick)
      if (call.method == method && (argument.empty() || engine::CallArgAsString(call.arg) == argument)) return key;
  }
  return nullptr;
}

// The arrow shows the next key of the code on the slip: its next digit, Enter once all four are
// in, Clear after a slip of the finger; after a wrong Enter the next digit starts again.
void AtmScene::GuidePinEntry() {
  const std::string code = std::to_string(PCode);
  const std::string typed = EnterBtnReset ? std::string{} : words;
  engine::GameObject* key = nullptr;
  // For the code 4821, "48" matches the start and leads to the key 2, "49" does not and leads to
  // Clear, and "4821" leads to Enter.
  if (code.compare(0, typed.size(), typed) != 0)
    key = KeyPressing("ClearBtn");
  else if (typed.size() < code.size())
    key = KeyPressing("Pressed", code.substr(typed.size(), 1));
  else
    key = KeyPressing("EnterBtn");
  GuideToObject(key, kKeyArrowSize);
}

// Either service serves the customer; the arrow takes turns so both get seen.
void AtmScene::GuideToServices() {
  if (!AtmSelectionBtns) return;
  // Customers 1 and 3 are shown the first button, customer 2 the second.
  GuideToObject(AtmSelectionBtns->Child(Count % 2 == 1 ? 0 : 1));
}

// The arrow's point on the top edge of the thing to touch: over the edge, not over the digit or
// the word a child must see. Over the keypad it is smaller, so that it stays off the key above too.
void AtmScene::GuideToObject(engine::GameObject* target, float arrowSize) {
  auto* sprite = target ? target->GetComponent<engine::SpriteRenderer>() : nullptr;
  // With no target or no sprite on it, the arrow is left as it was, neither moved nor hidden.
  if (!sprite) return;
  const engine::Bounds bounds = sprite->WorldBounds();
  PlaceGuideArrow((bounds.min.x + bounds.max.x) / 2, bounds.max.y, arrowSize);
}

bool AtmScene::ViewOpen() const {
  return ATMZoom && ATMZoom->ActiveSelf();
}

bool AtmScene::PopupShown() const {
  return FinalBoxShow && FinalBoxShow->ActiveSelf();
}

std::string AtmScene::CurrentCustomer() const {
  return Numbered("Char", Count);
}

}  // namespace game
