/*
 * Checks when two overlapping areas are told of a trigger enter. Each object gets an area and a
 * sensor that writes into a shared list; the tests move the hand along x, run a frame and take
 * what was noted since the last look. Both sides hear of a contact once, and again only after they
 * have been apart. The parameter cases then vary which side is a trigger and whether the slot's
 * area is live.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxArea.h"

namespace engine {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Notes "Self<-Other" for every trigger enter it is told.
class Sensor : public ComponentOf<Sensor, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "TriggerSensor";

  explicit Sensor(std::vector<std::string>* heard = nullptr) : heard_(heard) {}
  void OnTriggerEnter(GameObject& other) override { heard_->push_back(gameObject().name + "<-" + other.name); }

 private:
  std::vector<std::string>* heard_;
};

class TriggerTest : public ::testing::Test {
 protected:
  BoxArea& Area(GameObject& o, bool isTrigger) {
    BoxArea& area = o.AddComponent<BoxArea>();
    area.isTrigger = isTrigger;
    o.AddComponent<Sensor>(&heard);
    return area;
  }
  // Contacts are looked at when a frame runs, so the move alone would tell nobody.
  void MoveHand(float x) {
    hand.transform.localPosition.x = x;
    game.Frames(1);
  }
  // Empties the list as it hands it over, so each expectation sees only the events since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  Harness game{Harness::Setup{.draw = false}};
  // The scene owns both objects. These references are built from game and must stay declared after
  // it.
  GameObject& hand = game.GetScene().AddRoot(std::make_unique<GameObject>("Hand"));
  GameObject& slot = game.GetScene().AddRoot(std::make_unique<GameObject>("Slot"));
  std::vector<std::string> heard;
};

TEST_F(TriggerTest, EnterIsToldToBothOncePerContactAndAgainOnlyAfterTheyPart) {
  Area(hand, false);
  Area(slot, true);
  // Both objects start at x 0, one upon the other, so the hand is moved away before the first
  // frame can count that as a contact.
  MoveHand(-5);
  EXPECT_THAT(Take(), IsEmpty());

  // The hand covers 0.4 to 1.4 and the slot -0.5 to 0.5.
  MoveHand(0.9f);  // the unit boxes overlap by a tenth
  EXPECT_THAT(Take(), UnorderedElementsAre("Hand<-Slot", "Slot<-Hand"));
  MoveHand(0.2f);
  game.Frames(5);
  EXPECT_THAT(Take(), IsEmpty());

  // The hand now begins at 0.7, past the slot's edge at 0.5. Parting itself is not told, but it
  // makes the next overlap a new contact.
  MoveHand(1.2f);
  EXPECT_THAT(Take(), IsEmpty());
  MoveHand(0.5f);
  EXPECT_THAT(Take(), UnorderedElementsAre("Hand<-Slot", "Slot<-Hand"));
}

struct Pair {
  const char* name;
  bool handIsTrigger;
  bool slotIsTrigger;
  std::function<void(BoxArea& hand, BoxArea& slot)> change;
  bool told;
};

class TriggerPairTest : public TriggerTest, public ::testing::WithParamInterface<Pair> {};

TEST_P(TriggerPairTest, OnlyLiveAreasWithATriggerAmongThemAreTold) {
  BoxArea& handArea = Area(hand, GetParam().handIsTrigger);
  BoxArea& slotArea = Area(slot, GetParam().slotIsTrigger);
  MoveHand(-5);
  // Runs while the areas are apart, so the change is in force before they meet. Rows that pass
  // nullptr hold an empty function and skip it.
  if (GetParam().change) GetParam().change(handArea, slotArea);
  MoveHand(0);
  if (GetParam().told)
    EXPECT_THAT(Take(), UnorderedElementsAre("Hand<-Slot", "Slot<-Hand"));
  else
    EXPECT_THAT(Take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pairs, TriggerPairTest,
                         ::testing::Values(Pair{"NeitherIsATrigger", false, false, nullptr, false},
                                           Pair{"TheMovingOneIsTheTrigger", true, false, nullptr, true},
                                           Pair{"BothAreTriggers", true, true, nullptr, true},
                                           Pair{"TriggerAreaDisabled", false, true,
                                                [](BoxArea&, BoxArea& s) { s.enabled = false; }, false},
                                           Pair{"TriggerObjectInactive", false, true,
                                                [](BoxArea&, BoxArea& s) { s.gameObject().SetActive(false); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
