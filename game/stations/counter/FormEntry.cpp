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
#include "game/toolkit/TaskCheer.h"

namespace game {

namespace {
// "Canvas" holds the 40 keys as its children 2 to 41.
constexpr size_t kFirstKey = 2;
constexpr size_t kLastKey = 41;
// An entry holds at most 11 characters: a press is refused once it has more than 10.
constexpr size_t kLongestEntryBeforeAPress = 10;
// This form's keys go live as soon as it is filled in; on the others AutoType enables them once
// the prompt is out.
constexpr int kFormThatEnablesKeysAtOnce = 3;

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
// Zero alpha hides a line while its object stays active.
constexpr engine::Color kHidden{1, 1, 1, 0};

constexpr float kGuideSwell = 1.1f;
constexpr float kGuideBreath = 0.45f;

// A null widget or one without a Text is passed over.
void SetWidgetText(engine::GameObject* widget, const std::string& text) {
  if (auto* t = widget ? widget->GetComponent<engine::Text>() : nullptr) t->text = text;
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
  // words and the "KeyboardText" line hold the same entry, so they are emptied together; otherwise
  // the next press would bring back old characters.
  words.clear();
  for (const char* line : {"KeyboardText", "AutoTypeText", "TextMassage"}) SetTextOf(line, "");
  // SceneRepeat must already be a valid index here. The form number it yields is also the panel's
  // index in FormsSelect, and a number outside that list leaves CurentForm null.
  const int32_t form = arrayOfCurrentFormSelect[SceneRepeat];
  CurentForm = static_cast<size_t>(form) < FormsSelect.size() ? FormsSelect[form] : nullptr;
  if (CurentForm) CurentForm->SetActive(true);
  // Filling comes after the panel is activated, because FillOpenForm skips inactive panels, and
  // before the prompt, because GuideTyping needs the field list.
  FillOpenForm();
  StartRoutine(AutoType());
  Slip = false;
}

// Only the panel just opened is active, so its widgets are the ones found by name.
void KeyBoard::FillOpenForm() {
  for (int k = 1; k <= kFormCount; ++k) {
    if (static_cast<size_t>(k) >= FormsSelect.size() || !FormsSelect[k] || !FormsSelect[k]->ActiveSelf()) continue;
    const FormPaper& paper = *FormNumbered(k);
    // The index of the last field, not the count: a form with four fields gives 3.
    FormDetailCount = static_cast<int32_t>(paper.fields.size()) - 1;
    for (std::string_view widget : paper.shows) SetTextOf(widget, ShownValue(widget, formData));
    ShowHolderPhoto();
    const auto& fields = FieldsOf(k);
    // Appends without clearing. FormCounter indexes both this list and the paper's fields, so the
    // list has to be empty beforehand for prompt and answer to stay in step.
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
  // Past the last field or without a paper the prompt is empty; the routine then still runs
  // through and enables the keys.
  MyAutoType = paper && static_cast<size_t>(FormCounter) < paper->fields.size()
                   ? PromptFor(paper->fields[static_cast<size_t>(FormCounter)])
                   : std::string();
  // On a level's first form the keys stay live while the prompt appears, so a quick child can
  // move on before it is out; the newer prompt then owns the line and this one stops.
  const uint32_t typing = ++promptsStarted_;
  // A copy, because EnterBtn clears MyAutoType while this routine may be waiting.
  const std::string promptText = MyAutoType;
  co_await engine::WaitSeconds{0.1f};
  // Asked again after every wait, since Enter may have been pressed meanwhile. A routine that has
  // been overtaken leaves without touching the sound or the keys, which now belong to the newer
  // step.
  if (typing != promptsStarted_) co_return;
  if (engine::AudioSource* sound = TypingSound(); sound && !sound->IsPlaying()) sound->Play();
  for (char c : promptText) {
    engine::GameObject* line = FindNamed("AutoTypeText");
    // Adds to whatever the line already shows, so whoever starts the prompt empties the line
    // first. A prompt of 20 characters takes about 1.1 seconds: 0.1 to begin and 0.05 for each
    // character.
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

void KeyBoard::Pressed(std::string word) {
  PlaySoundOf("ButtonClick");
  // The length is measured before the press is added: with 10 characters shown one more is taken,
  // with 11 the press only clicks.
  if (TextOf(FindNamed("KeyboardText")).size() > kLongestEntryBeforeAPress) return;
  words += word;
  SetTextOf("KeyboardText", words);
  ShowVerdict();
}

void KeyBoard::BackSpaceBtn() {
  PlaySoundOf("ButtonClick");
  if (!words.empty()) {
    words.pop_back();
    SetTextOf("KeyboardText", words);
    ShowVerdict();
  }
  // Comes after ShowVerdict, which has just coloured the line for the now empty entry. The next
  // press shows it again.
  if (words.empty()) SetTextColorOf("TextMassage", kHidden);
}

bool KeyBoard::EntryMatchesField() const {
  const auto field = static_cast<size_t>(FormCounter);
  // The match is exact, slashes and capitals included, against the text on the field's own widget.
  // An index past the list counts as no match, so Enter then does nothing.
  return field < arrayOfCurrentFormFields.size() &&
         TextOf(FindNamed("KeyboardText")) == TextOf(arrayOfCurrentFormFields[field]);
}

void KeyBoard::ShowVerdict() {
  const bool right = EntryMatchesField();
  SetTextOf("TextMassage", right ? "Your Data is Correct. Please Press Enter Button." : "Your Data is Wrong....");
  SetTextColorOf("TextMassage", right ? kBlack : kRed);
  GuideTyping();
}

// The value to copy breathes until the entry matches it; then the Enter key does.
void KeyBoard::GuideTyping() {
  // The old guide ends first, so at most one object breathes and a repeated key press starts again
  // from normal size rather than from mid-swell.
  StopTypingGuide();
  const auto field = static_cast<size_t>(FormCounter);
  if (field >= arrayOfCurrentFormFields.size()) return;
  engine::GameObject* next = arrayOfCurrentFormFields[field];
  if (EntryMatchesField()) {
    engine::GameObject* keyboard = FindNamed("Canvas");
    engine::Button* enter = keyboard ? ChildButtonCalling(*keyboard, "EnterBtn") : nullptr;
    next = enter ? &enter->gameObject() : nullptr;
  }
  if (!next) return;
  // Kept as a handle, so StopTypingGuide can ask whether the object still exists before touching
  // it.
  typingGuide_ = next->Handle();
  engine::Tweens().Start(engine::TweenRequest::ScaleTo(*next, {kGuideSwell, kGuideSwell})
                             .Time(kGuideBreath)
                             .Ease(engine::Ease::InOutSine)
                             .Loop(engine::LoopType::PingPong));
}

void KeyBoard::StopTypingGuide() {
  if (engine::GameObject* guided = typingGuide_.Get()) {
    // Stops every tween on the object, not just the guide's. The loop can be cut off at any size
    // up to 1.1, so the scale is set back by hand.
    engine::Tweens().StopAll(*guided);
    guided->transform.localScale = {1, 1, 1};
  }
  typingGuide_ = {};
}

void KeyBoard::EnterBtn() {
  PlaySoundOf("ButtonClick");
  if (!EntryMatchesField()) return;
  StopTypingGuide();
  ++promptsStarted_;  // a prompt still appearing gives way
  StopTypingSound();
  ++FormCounter;
  // FormDetailCount is the last index, so with four fields the counter goes from 3 to 4 on the
  // fourth right entry, and 4 > 3 finishes the form.
  if (FormCounter > FormDetailCount) {
    SetKeysInteractable(false);
    SetTextOf("AutoTypeText", "Please Wait! Data Processing.....");
    StartRoutine(ProcessComplete());
    return;
  }
  words.clear();
  for (const char* line : {"KeyboardText", "TextMassage", "AutoTypeText"}) SetTextOf(line, "");
  MyAutoType.clear();
  // The keys stay off until AutoType has written out the next prompt, so nothing can be typed
  // against a field not yet announced.
  SetKeysInteractable(false);
  StartRoutine(AutoType());
}

// The finished form stays on screen for three seconds in all, with the keys already off, before
// the desk returns.
engine::Routine KeyBoard::ProcessComplete() {
  co_await engine::WaitSeconds{2};
  SetTextOf("AutoTypeText", "Data Processing is Successfully Completed..");
  co_await engine::WaitSeconds{1};
  if (FormScene) FormScene->SetActive(false);
  AskAdManager(&MobAdsNetwork::ShowBanner);
  if (engine::GameObject* slip = FindNamed("FormSlip")) {
    // OpenForm faded the slip out; here it is made visible and laid flat on the desk, with its
    // child drawn one order above it.
    TintSprite(*slip, 1);
    slip->transform.localPosition = {-0.47f, -1.948f, 0};
    slip->transform.localEulerAngles = {0, 0, 0};
    slip->transform.localScale = {0.1380346f, 0.2f, 0};
    SetSortingOrderOf(slip, 10);
    SetSortingOrderOf(slip->Child(0), 11);
  }
  // Runs last, and even when no slip was found, so the next step starts with the form put away.
  ChooseRoute();
}

void KeyBoard::SetKeysInteractable(bool interactable) {
  engine::GameObject* keyboard = FindNamed("Canvas");
  if (!keyboard) return;
  // The last key is included, giving 40 keys. A missing child or one without a Button is skipped
  // and the others are still set.
  for (size_t i = kFirstKey; i <= kLastKey; ++i)
    if (auto* key = keyboard->Child(i) ? keyboard->Child(i)->GetComponent<engine::Button>() : nullptr)
      key->interactable = interactable;
}

const std::vector<engine::GameObject*>& KeyBoard::FieldsOf(int form) const {
  static const std::vector<engine::GameObject*> KeyBoard::*const kFields[kFormCount] = {
      &KeyBoard::Form1, &KeyBoard::Form2, &KeyBoard::Form3, &KeyBoard::Form4, &KeyBoard::Form5,
      &KeyBoard::Form6, &KeyBoard::Form7, &KeyBoard::Form8, &KeyBoard::Form9, &KeyBoard::Form10};
  // Forms count from 1 and the table from 0. The number is not checked here, so callers must pass
  // 1 to kFormCount.
  return this->*kFields[form - 1];
}

}  // namespace game
