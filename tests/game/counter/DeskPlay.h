#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/app/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/stations/counter/DragCounter.h"
#include "game/stations/counter/KeyBoard.h"

namespace countertest {

// Playing the counter desk as a child does, by taps and drags on whatever desk the harness runs:
// shared by the desk's own tests and the whole-level playthroughs.
class DeskPlay {
 public:
  virtual ~DeskPlay() = default;

 protected:
  static constexpr int kPatience = 60 * 60;  // frames: far longer than any step of the desk takes
  static constexpr float kFullBar = 2.1f;

  virtual engine::Harness& Played() const = 0;

  engine::GameObject& Object(const std::string& name) const {
    engine::GameObject* object = Played().Find(name);
    if (!object) throw std::runtime_error("the desk has no " + name);
    return *object;
  }
  game::KeyBoard& Desk() const { return *Object("CounterScene").GetComponent<game::KeyBoard>(); }
  engine::SpriteRenderer& Sprite(const std::string& name) const {
    return *Object(name).GetComponent<engine::SpriteRenderer>();
  }
  std::string Text(const std::string& name) const { return Object(name).GetComponent<engine::Text>()->text; }
  engine::Color TextColor(const std::string& name) const { return Object(name).GetComponent<engine::Text>()->color; }
  float BarHeight() const { return Sprite("Bar").size.y; }
  void SetBarHeight(float height) const { Sprite("Bar").size = {0.17f, height}; }
  bool Draggable(const std::string& name) const { return Object(name).GetComponent<game::DragCounter>() != nullptr; }
  bool Interactable(const std::string& button) const {
    return Object(button).GetComponent<engine::Button>()->interactable;
  }
  int StoredCoins() const { return Played().Game().GetSettings().GetInt("coins", 0); }

  // Frames until the condition holds; fails the test when it does not within `limit` frames.
  bool RunUntil(const std::function<bool()>& condition, const std::string& what, int limit = kPatience) {
    for (int frame = 0; frame < limit; ++frame) {
      if (condition()) return true;
      Played().Frames(1);
    }
    ADD_FAILURE() << "never happened: " << what;
    return false;
  }

  // The on-screen key whose press types `label` ("A", "7") or calls `method`.
  engine::Button* Key(const std::string& method, const std::string& label = {}) const {
    for (const auto& child : Object("Canvas").Children())
      if (auto* button = child->GetComponent<engine::Button>())
        for (const engine::PressCall& call : button->onClick)
          if (call.method == method && engine::CallArgAsString(call.arg) == label) return button;
    throw std::runtime_error("the keyboard has no key for " + method + " " + label);
  }
  void TapKey(engine::Button& key) {
    std::optional<engine::Bounds> bounds = Played().WorldBoundsOf(key.gameObject());
    ASSERT_TRUE(bounds.has_value());
    Played().Tap({(bounds->min.x + bounds->max.x) / 2, (bounds->min.y + bounds->max.y) / 2});
  }
  // The button anywhere in the scene whose press calls `method` (the shop's close button, ...).
  void TapButtonCalling(const std::string& method, int arg = -1) {
    engine::GameObject* found = nullptr;
    Played().GetScene().Walk([&](engine::GameObject& o) {
      if (auto* button = o.GetComponent<engine::Button>(); button && o.ActiveInHierarchy())
        for (const engine::PressCall& call : button->onClick)
          if (call.method == method && (arg < 0 || engine::CallArgAsInt(call.arg) == arg)) found = &o;
      return found == nullptr;
    });
    ASSERT_NE(found, nullptr) << "no button calls " << method;
    TapKey(*found->GetComponent<engine::Button>());
  }
  void TypeOnScreen(const std::string& text) {
    for (char c : text) TapKey(*Key("Pressed", std::string(1, c)));
  }
  void PressEnter() { TapKey(*Key("EnterBtn")); }
  void PressBackspace() { TapKey(*Key("BackSpaceBtn")); }
  bool KeysEnabled() const { return Key("Pressed", "A")->interactable; }

  std::string FieldToType() const {
    const game::KeyBoard& desk = Desk();
    const auto& fields = desk.arrayOfCurrentFormFields;
    const auto i = static_cast<size_t>(desk.FormCounter);
    return i < fields.size() ? fields[i]->GetComponent<engine::Text>()->text : "";
  }

  void UntilSlipWaiting() {
    RunUntil([this] { return Desk().Slip; }, "the form slip waiting on the counter");
  }
  void OpenForm() {
    UntilSlipWaiting();
    Played().TapObject("FormSlip");
  }
  void UntilKeysEnabled() {
    RunUntil([this] { return KeysEnabled(); }, "the keys enabled");
  }
  // Every field typed right and entered, from the slip tap to the processing.
  void TypeForm() {
    OpenForm();
    const int last = Desk().FormDetailCount;
    for (int field = 0; field <= last; ++field) {
      RunUntil([this, field] { return KeysEnabled() && Desk().FormCounter == field; }, "the prompt typed out");
      TypeOnScreen(FieldToType());
      PressEnter();
    }
  }
  // The notes filed one tap each, once they have sprung into their row.
  void PayIfAsked() {
    Played().Seconds(1);
    if (!Desk().CashRegistrShow) return;
    Played().TapObject("Cash");
    FileNotes();
  }
  void FileNotes() {
    Played().Seconds(1.2f);
    while (engine::GameObject* note = Object("NoteParent").Child(0)) {
      Played().TapObject(note->name);
      Played().Frames(1);
    }
  }
  void Stamp() {
    RunUntil([this] { return Draggable("Stamp"); }, "the stamp draggable");
    Played().Drag("Stamp", {-0.5f, -1.6f});
  }
  void HandBack() {
    RunUntil([this] { return Draggable("FormSlip"); }, "the slip draggable");
    Played().Drag("FormSlip", {-1.5f, -0.2f});
  }
  // One form from the slip tap to the hand-back.
  void ServeForm() {
    TypeForm();
    RunUntil([this] { return !Object("FormScene").ActiveSelf(); }, "the form processed");
    PayIfAsked();
    if (Desk().CurentForm->name != "Form2") Stamp();
    HandBack();
  }
};

}  // namespace countertest
