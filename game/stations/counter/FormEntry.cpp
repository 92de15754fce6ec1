// The counter desk's form: opened from the slip, each field's prompt typed out, the player's
// entry checked on every key, and the finished form processed back into a slip on the desk.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/AskAdManager.h"
#include "game/stations/counter/FormTable.h"
#include "game/stations/counter/KeyBoard.h"
#include "game/toolkit/ButtonLookup.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/SpriteTint.h"
#include "game/toolkit/outcome/TaskCheer.h"
#include "game/toolkit/voice/Voice.h"
#include "game/toolkit/voice/VoiceLines.h"

namespace game {

namespace {
// "Canvas" holds the 40 keys as its children 2 to 41.
constexpr size_t kFirstKey = 2;
constexpr size_t kLastKey = 41;
// An entry holds at most 11 characters: a press is refused once it has more than 10.
constexpr size_t kLongestEntryBeforeAPress = 10;
constexpr int kFormThatEnablesKeysAtOnce = 3;

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0.1f, 0.55f, 0.2f, 1};
constexpr engine::Color kHidden{1, 1, 1, 0};

constexpr float kGuideSwell = 1.1f;
// The key to press next is lit warm as well as breathing, so it stands out among forty.
constexpr engine::Color kKeyLit{1, 0.86f, 0.4f, 1};
constexpr float kGuideBreath = 0.45f;

void SetWidgetText(engine::GameObject* widget, const std::string& text) {
  if (auto* t = widget ? widget->GetComponent<engine::Text>() : nullptr) t->text = text;
}

// What breathes to show the next thing to touch: the value to copy, the next key.
void StartPulse(engine::GameObject& object) {
  engine::Tweens().Start(engine::TweenRequest::ScaleTo(object, {kGuideSwell, kGuideSwell})
                             .Time(kGuideBreath)
                             .Ease(engine::Ease::InOutSine)
                             .Loop(engine::LoopType::PingPong));
}

void StopPulse(engine::ObjectHandle& pulsing) {
  if (engine::GameObject* object = pulsing.Get()) {
    engine::Tweens().StopAll(*object);
    object->transform.localScale = {1, 1, 1};
    if (auto* key = object->GetComponent<engine::Button>()) key->normalColor = engine::Color::White();
  }
  pulsing = {};
}

engine::Button* KeyCalling(std::string_view method, std::string_view argument = {}) {
  engine::GameObject* keyboard = FindNamed("Canvas");
  return keyboard ? ChildButtonCalling(*keyboard, method, argument) : nullptr;
}

engine::AudioSource* TypingSound() {
  engine::GameObject* object = FindNamed("TextTyping");
  return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void KeyBoard::OpenForm() {
  PlayTaskCheerAt(-1.63f, -0.29f);
  motionKit.Clr("Arrow", 0);
  motionKit.Clr("FormSlip", 0);
  if (FormScene) FormScene->SetActive(true);
  // The form fills the screen; the banner waits until it is put away.
  AskAdManager(&MobAdsNetwork::HideBanner);
  SetInteractableOf("ShopBtn", false);
  if (Store) Store->SetActive(false);
  StartRoutine(BarRemove());
  if (engine::GameObject* barFrame = FindNamed("BarBg")) {
    barFrame->transform.localPosition = {-3.46f, 2.95f, 0};
    SetSortingOrderOf(barFrame, 20);
    SetSortingOrderOf(barFrame->Child(0), 21);
  }
  ShowPatienceBar(true);
  words.clear();
  for (const char* line : {"KeyboardText", "AutoTypeText", "TextMassage"}) SetTextOf(line, "");
  const int32_t form = arrayOfCurrentFormSelect[SceneRepeat];
  CurentForm = static_cast<size_t>(form) < FormsSelect.size() ? FormsSelect[form] : nullptr;
  if (CurentForm) CurentForm->SetActive(true);
  FillOpenForm();
  StartRoutine(AutoType());
  Slip = false;
}

// Only the panel just opened is active, so its widgets are the ones found by name.
void KeyBoard::FillOpenForm() {
  for (int k = 1; k <= kFormCount; ++k) {
    if (static_cast<size_t>(k) >= FormsSelect.size() || !FormsSelect[k] || !FormsSelect[k]->ActiveSelf()) continue;
    const FormPaper& paper = *FormNumbered(k);
    FormDetailCount = static_cast<int32_t>(paper.fields.size()) - 1;
    for (std::string_view widget : paper.shows) SetTextOf(widget, ShownValue(widget, formData));
    ShowHolderPhoto();
    const auto& fields = FieldsOf(k);
    arrayOfCurrentFormFields.insert(arrayOfCurrentFormFields.end(), fields.begin(), fields.end());
    if (k == kFormThatEnablesKeysAtOnce) SetKeysInteractable(true);
  }
}

// A card carries its holder's photo: the customer at the desk.
void KeyBoard::ShowHolderPhoto() {
  engine::GameObject* photo = FindNamed("CardPhoto");
  if (auto* image = photo ? photo->GetComponent<engine::Image>() : nullptr)
    image->sprite =
        engine::TryLoadSprite(Numbered("HighSchool/Characters/Portrait/Face", CustomerPicture(CurrentCustomerCount)));
}

engine::Routine KeyBoard::AutoType() {
  const auto served = static_cast<size_t>(SceneRepeat);
  const FormPaper* paper =
      served < arrayOfCurrentFormSelect.size() ? FormNumbered(arrayOfCurrentFormSelect[served]) : nullptr;
  MyAutoType = paper && static_cast<size_t>(FormCounter) < paper->fields.size()
                   ? PromptFor(paper->fields[static_cast<size_t>(FormCounter)])
                   : std::string();
  // On a level's first form the keys stay live while the prompt appears, so a quick child can
  // move on before it is out; the newer prompt then owns the line and this one stops.
  const uint32_t typing = ++promptsStarted_;
  const std::string promptText = MyAutoType;
  co_await engine::WaitSeconds{0.1f};
  if (typing != promptsStarted_) co_return;
  SayPrompt(promptText);
  if (engine::AudioSource* sound = TypingSound(); sound && !sound->IsPlaying()) sound->Play();
  for (char c : promptText) {
    engine::GameObject* line = FindNamed("AutoTypeText");
    SetWidgetText(line, TextOf(line) + c);
    co_await engine::WaitSeconds{0.05f};
    if (typing != promptsStarted_) co_return;
  }
  StopTypingSound();
  SetKeysInteractable(true);
  GuideTyping();
}

void KeyBoard::StopTypingSound() {
  if (engine::AudioSource* sound = TypingSound(); sound && sound->IsPlaying()) sound->Stop();
}

// The prompt is said the way a child understands it, then the value to copy letter by letter.
void KeyBoard::SayPrompt(const std::string& promptText) const {
  const auto field = static_cast<size_t>(FormCounter);
  const std::optional<std::string> line = GameVoiceLines().KeyShowing(promptText);
  if (line && field < arrayOfCurrentFormFields.size()) Voice::Spell(*line, TextOf(arrayOfCurrentFormFields[field]));
}

void KeyBoard::Pressed(std::string word) {
  PlaySoundOf("ButtonClick");
  if (TextOf(FindNamed("KeyboardText")).size() > kLongestEntryBeforeAPress) return;
  words += word;
  SetTextOf("KeyboardText", words);
  ShowVerdict(word.empty() ? std::string() : KeyLineOf(word.front()));
}

void KeyBoard::BackSpaceBtn() {
  PlaySoundOf("ButtonClick");
  if (!words.empty()) {
    words.pop_back();
    SetTextOf("KeyboardText", words);
    ShowVerdict({});
  }
  if (words.empty()) SetTextColorOf("TextMassage", kHidden);
}

EntryVerdict KeyBoard::Verdict() const {
  const auto field = static_cast<size_t>(FormCounter);
  if (field >= arrayOfCurrentFormFields.size()) return EntryVerdict::Wrong;
  const std::string typed = TextOf(FindNamed("KeyboardText"));
  const std::string value = TextOf(arrayOfCurrentFormFields[field]);
  if (typed == value) return EntryVerdict::Complete;
  return value.starts_with(typed) ? EntryVerdict::OnTheWay : EntryVerdict::Wrong;
}

bool KeyBoard::EntryMatchesField() const {
  return Verdict() == EntryVerdict::Complete;
}

// A correct start of the value reads as progress; red is kept for a wrong key. The key just
// pressed is said, then what comes next when that is Enter or Backspace.
void KeyBoard::ShowVerdict(const std::string& keyLine) {
  const EntryVerdict verdict = Verdict();
  static constexpr const char* kShown[] = {"Good, keep going", "Your Data is Correct. Please Press Enter Button.",
                                           "Your Data is Wrong...."};
  static constexpr engine::Color kVerdictColors[] = {kGreen, kBlack, kRed};
  const char* shown = kShown[static_cast<int>(verdict)];
  SetTextOf("TextMassage", shown);
  SetTextColorOf("TextMassage", kVerdictColors[static_cast<int>(verdict)]);
  std::vector<std::string> said;
  if (!keyLine.empty()) said.push_back(keyLine);
  if (auto line = verdict == EntryVerdict::OnTheWay ? std::nullopt : GameVoiceLines().KeyShowing(shown))
    said.push_back(*line);
  if (!said.empty()) Voice::SayAll(std::move(said));
  GuideTyping();
}

// The value to copy breathes until the entry matches it, and so does the key to press next: the
// value's next letter, Backspace after a wrong key, Enter once the value is complete.
void KeyBoard::GuideTyping() {
  StopTypingGuide();
  const auto field = static_cast<size_t>(FormCounter);
  if (field >= arrayOfCurrentFormFields.size()) return;
  engine::GameObject* value = arrayOfCurrentFormFields[field];
  const EntryVerdict verdict = Verdict();
  if (value && verdict != EntryVerdict::Complete) {
    typingGuide_ = value->Handle();
    StartPulse(*value);
  }
  if (engine::Button* key = NextKey(verdict)) {
    keyGuide_ = key->gameObject().Handle();
    key->normalColor = kKeyLit;
    StartPulse(key->gameObject());
  }
}

engine::Button* KeyBoard::NextKey(EntryVerdict verdict) const {
  if (verdict == EntryVerdict::Complete) return KeyCalling("EnterBtn");
  if (verdict == EntryVerdict::Wrong) return KeyCalling("BackSpaceBtn");
  const std::string typed = TextOf(FindNamed("KeyboardText"));
  const std::string value = TextOf(arrayOfCurrentFormFields[static_cast<size_t>(FormCounter)]);
  return KeyCalling("Pressed", std::string_view(value).substr(typed.size(), 1));
}

void KeyBoard::StopTypingGuide() {
  StopPulse(typingGuide_);
  StopPulse(keyGuide_);
}

void KeyBoard::EnterBtn() {
  PlaySoundOf("ButtonClick");
  if (!EntryMatchesField()) return;
  StopTypingGuide();
  ++promptsStarted_;  // a prompt still appearing gives way
  StopTypingSound();
  ++FormCounter;
  if (FormCounter > FormDetailCount) {
    SetKeysInteractable(false);
    SetTextOf("AutoTypeText", "Please Wait! Data Processing.....");
    Voice::SayShown("Please Wait! Data Processing.....");
    StartRoutine(ProcessComplete());
    return;
  }
  words.clear();
  for (const char* line : {"KeyboardText", "TextMassage", "AutoTypeText"}) SetTextOf(line, "");
  MyAutoType.clear();
  SetKeysInteractable(false);
  StartRoutine(AutoType());
}

engine::Routine KeyBoard::ProcessComplete() {
  co_await engine::WaitSeconds{2};
  SetTextOf("AutoTypeText", "Data Processing is Successfully Completed..");
  Voice::SayShown("Data Processing is Successfully Completed..");
  co_await engine::WaitSeconds{1};
  if (FormScene) FormScene->SetActive(false);
  AskAdManager(&MobAdsNetwork::ShowBanner);
  if (engine::GameObject* slip = FindNamed("FormSlip")) {
    TintSprite(*slip, 1);
    slip->transform.localPosition = {-0.47f, -1.948f, 0};
    slip->transform.localEulerAngles = {0, 0, 0};
    slip->transform.localScale = {0.1380346f, 0.2f, 0};
    SetSortingOrderOf(slip, 10);
    SetSortingOrderOf(slip->Child(0), 11);
  }
  ChooseRoute();
}

void KeyBoard::SetKeysInteractable(bool interactable) {
  engine::GameObject* keyboard = FindNamed("Canvas");
  if (!keyboard) return;
  for (size_t i = kFirstKey; i <= kLastKey; ++i)
    if (auto* key = keyboard->Child(i) ? keyboard->Child(i)->GetComponent<engine::Button>() : nullptr)
      key->interactable = interactable;
}

const std::vector<engine::GameObject*>& KeyBoard::FieldsOf(int form) const {
  static const std::vector<engine::GameObject*> KeyBoard::*const kFields[kFormCount] = {
      &KeyBoard::Form1, &KeyBoard::Form2, &KeyBoard::Form3, &KeyBoard::Form4, &KeyBoard::Form5,
      &KeyBoard::Form6, &KeyBoard::Form7, &KeyBoard::Form8, &KeyBoard::Form9, &KeyBoard::Form10};
  return this->*kFields[form - 1];
}

}  // namespace game
