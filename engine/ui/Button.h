#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/PressCall.h"

namespace engine {

class UiGraphic;

// A pressable element: a press that is released over it runs its press calls in order. It shows
// whether it can be pressed by tinting the graphic on its object.
class Button : public ComponentOf<Button, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Button";

  bool interactable = true;
  std::vector<PressCall> onClick;  // from the scene, plus calls added at run time
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.82f, 0.82f, 0.82f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.75f};

  // The scene's press calls learn to notice a target that is freed later.
  void Awake() override;
  // Can be pressed now: enabled, interactable and active.
  bool IsPressable() const { return interactable && IsActiveAndEnabled(); }
  void AddPressCall(GameObject& target, std::string method, CallArg arg = {});
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  // Told of a press while the button shows it cannot be pressed, so the game can answer gently.
  void AddRefusedListener(std::function<void()> listener) { refusedListeners_.push_back(std::move(listener)); }
  // The answer every refused press gets, before the button's own listeners (set once by the game).
  static void SetRefusedAnswer(std::function<void()> answer);
  void Click();
  void RefusePress();
  void SetHeld(bool held) { held_ = held; }
  // A press on it has not ended yet.
  bool IsHeld() const { return held_; }
  // The tint the button gives its graphic in its present state.
  Color StateTint() const;

 private:
  std::vector<std::function<void()>> listeners_;
  std::vector<std::function<void()>> refusedListeners_;
  bool held_ = false;
};

}  // namespace engine
