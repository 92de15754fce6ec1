/*
 * Plays the ATM scene through a headless harness on behalf of gtest cases derived from the
 * fixture. OpenAtm comes first, because the lookups and steps work on the harness it creates. A
 * visit then runs in order: wait for the customers, open a machine, insert the card, type the PIN
 * shown in the scene, confirm, and wait for the service buttons or the receipt. Objects are found
 * by name at each call, so no reference is kept from one opened scene to the next.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/SceneRouting.h"
#include "game/shell/SelectionS.h"
#include "game/stations/atm/AtmScene.h"
#include "game/stations/atm/DragAtm.h"

namespace atmtest {

// The ATM scene of the build in a headless game, played by tapping and dragging as a child would.
class AtmTest : public testing::Test {
 protected:
  static constexpr int kPatience = 60 * 60;  // frames: far longer than any step of the ATM takes
  static constexpr engine::Vec2 kReader{-1.1f, 0.2f};

  static void SetUpTestSuite() {
    engine::RegisterEngineComponents();
    game::RegisterGame();
  }

  // The ATM after its first frame: its scene start has run.
  void OpenAtm(int customers, uint64_t seed) {
    // These are static and outlive a harness, so each opening sets them again before the scene
    // loads.
    game::SelectionS::MyBtnNumber = 31;
    game::BtnsLevel::NumbersOfCustomers = customers;
    game::BtnsLevel::NumbersOfCoins = 80;
    // Assigning alone would destroy the old harness only after the new one had been built; the
    // reset keeps two from being alive together.
    harness.reset();
    harness = std::make_unique<engine::Harness>(engine::Harness::Setup{.seed = seed, .draw = false});
    harness->LoadBuildIndex(game::BuildIndex::kAtm);
    harness->Frames(1);
  }

  engine::GameObject& Object(const std::string& name) const {
    engine::GameObject* object = harness->Find(name);
    if (!object) throw std::runtime_error("the ATM has no " + name);
    return *object;
  }
  game::AtmScene& Atm() const { return *Object("ATMScene").GetComponent<game::AtmScene>(); }
  engine::SpriteRenderer& Sprite(const std::string& name) const {
    return *Object(name).GetComponent<engine::SpriteRenderer>();
  }
  std::string Picture(const std::string& name) const {
    const auto& sprite = Sprite(name).sprite;
    // A renderer without a sprite gives an empty path, so a comparison fails instead of
    // dereferencing null.
    return sprite ? sprite->ResourcePath() : "";
  }
  engine::Text& Words(const std::string& name) const { return *Object(name).GetComponent<engine::Text>(); }
  bool Shown(const std::string& name) const { return Object(name).ActiveInHierarchy(); }
  bool KeysPressable() const { return Object("Key1").GetComponent<engine::Button>()->IsPressable(); }
  bool ViewOpen() const { return Shown("ATMZoom"); }
  // Both alphas are compared exactly, so a card halfway through a fade, say at 0.5, does not count
  // as inserted.
  bool CardInReader() const { return Sprite("DebitCardEnter").tint.a == 1 && Sprite("DebitCard").tint.a == 0; }
  int LogCount(std::string_view text) const {
    int count = 0;
    // Adds one for each line equal to the whole text; a line that merely contains it adds nothing.
    for (const auto& line : harness->Game().GetLog().Lines()) count += line.text == text;
    return count;
  }

  // Frames until the condition holds; fails the test when it does not within `limit` frames.
  void RunUntil(const std::function<bool()>& condition, const std::string& what, int limit = kPatience) {
    // The condition is tested before each step, so one that already holds costs no frame.
    for (int frame = 0; frame < limit; ++frame) {
      if (condition()) return;
      harness->Frames(1);
    }
    // FAIL leaves only this function; the calling helper or test carries on after it.
    FAIL() << "never happened: " << what;
  }

  void UntilAllArrived() {
    RunUntil([this] { return Atm().MachineIsOk; }, "every customer at a machine");
  }
  void OpenMachine(int machine) {
    harness->TapObject("Machine" + std::to_string(machine));
    ASSERT_TRUE(ViewOpen()) << "machine " << machine << " opens";
  }
  void InsertCard() {
    harness->Drag("DebitCard", kReader);
    RunUntil([this] { return KeysPressable(); }, "the keypad ready");
  }
  void Type(const std::string& keys) {
    // One tap per character, in order: "42" taps Key4 and then Key2.
    for (char key : keys) harness->TapObject(std::string("Key") + key);
  }
  std::string Pin() const { return Words("CodeText").text; }
  // From the customer's machine to the service choice.
  void ReachServices(int machine) {
    OpenMachine(machine);
    InsertCard();
    Type(Pin());
    harness->TapObject("KeyEnter");
    RunUntil([this] { return Shown("AtmSelectionBtns"); }, "the service buttons");
  }
  void UntilReceiptReady() {
    RunUntil([this] { return Atm().SlipALert; }, "the receipt printed");
  }

  std::unique_ptr<engine::Harness> harness;
};

}  // namespace atmtest
