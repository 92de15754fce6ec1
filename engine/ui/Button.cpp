/*
 * Runs a button's press. Scene calls are bound in Awake and later ones as they are added; Click
 * then invokes them in list order, followed by the listeners. RefusePress gives the answer shared
 * by all buttons, then this button's own refused listeners.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::Awake() {
  for (PressCall& call : onClick) call.Bind();
}

void Button::AddPressCall(GameObject& target, std::string method, CallArg arg) {
  PressCall call{&target, std::move(method), std::move(arg)};
  call.Bind();
  onClick.push_back(std::move(call));
}

void Button::Click() {
  if (!IsPressable()) return;
  // Copies: a press call may add calls to this button or remove it.
  std::vector<PressCall> calls = onClick;
  std::vector<std::function<void()>> listeners = listeners_;
  for (const PressCall& call : calls) call.Invoke();
  for (const auto& listener : listeners) listener();
}

namespace {
std::function<void()>& RefusedAnswer() {
  static std::function<void()> answer;
  return answer;
}
}  // namespace

void Button::SetRefusedAnswer(std::function<void()> answer) {
  RefusedAnswer() = std::move(answer);
}

void Button::RefusePress() {
  // Empty until the game sets one, and calling an empty std::function throws.
  if (RefusedAnswer()) RefusedAnswer()();
  std::vector<std::function<void()>> listeners = refusedListeners_;
  for (const auto& listener : listeners) listener();
}

Color Button::StateTint() const {
  // Disabled wins over held: a button switched off in the middle of a press shows disabledColor.
  if (!interactable || !Enabled()) return disabledColor;
  return held_ ? pressedColor : normalColor;
}

}  // namespace engine
