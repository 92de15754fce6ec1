/*
 * Plays customers' orders in the cafeteria scene and checks what the child sees and hears: bubble,
 * dishes, cash box, notes, voice and guiding arrow. An order depends on the seed, so
 * OpenWithOrderOf and the returning-dish test open seed after seed until a fitting order turns up.
 * The dishes are read after UntilOrdered, the twins are dragged onto the tray, and notes are
 * tapped or measured once PriceAlert is set. OpenCafeteria replaces the harness, so a reference to
 * a scene object must not be used after the next opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/toolkit/voice/Voice.h"
#include "game/toolkit/voice/VoiceLines.h"
#include "tests/game/cafeteria/CafeteriaTest.h"
#include "tests/game/toolkit/money/NotesInSight.h"

namespace {

using cafeteriatest::CafeteriaTest;

class OrderTest : public CafeteriaTest {
 protected:
  // Follows CustomerCount, so the same call names another bubble once a customer has left.
  std::string Bubble() const { return "Order Bubble" + std::to_string(Cafe().CustomerCount); }
  // std::atoi reads the leading digits and gives 0 for a text that starts with anything else, so a
  // tag must begin with its number.
  int PriceOnTag(int dish) const {
    return std::atoi(Object("P" + std::to_string(dish)).GetComponent<engine::Text>()->text.c_str());
  }
  // DishPlace and TwinPlace are local positions; the tests compare them exactly to tell that a
  // twin lies back over its dish.
  engine::Vec2 DishPlace(int dish) const { return Object("Deal" + std::to_string(dish)).transform.localPosition.xy(); }
  engine::Vec2 TwinPlace(int dish) const { return Object(Twin(dish)).transform.localPosition.xy(); }
  // Lists the dishes in ascending order, whatever order the bubble shows them in.
  std::vector<int> DraggableDishes() const {
    std::vector<int> dishes;
    for (int k = 0; k < 8; ++k)
      if (Draggable(k)) dishes.push_back(k);
    return dishes;
  }
  // A note carries its value at the start of its object name: "20" adds 20, and a name without a
  // leading number adds nothing.
  int NotesTotal() const {
    int total = 0;
    for (const auto& note : Object("NoteParent").Children()) total += std::atoi(note->name.c_str());
    return total;
  }
  // The first seed from `seed` on whose first customer orders `dishes` dishes.
  void OpenWithOrderOf(int dishes, int customers = 2) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      OpenCafeteria(customers, seed);
      UntilOrdered();
      // A seed with another order size is given up, and the next one starts in a fresh harness. On
      // a match the scene stays open with the order up and nothing served yet.
      if (static_cast<int>(OrderedDishes().size()) == dishes) return;
    }
    FAIL() << "no seed orders " << dishes << " dishes";
  }
  // The arrow must be centred on the target and lie within 0.2 of its top edge: for a top at 1.0,
  // heights from 0.8 to 1.2 pass. It must also be fully opaque, since a hidden arrow keeps a
  // position too.
  void ExpectArrowOver(const engine::GameObject& object) const {
    const engine::Bounds target = object.GetComponent<engine::SpriteRenderer>()->WorldBounds();
    const engine::Vec3 arrow = Object("Arrow").transform.Position();
    EXPECT_NEAR(arrow.x, target.Center().x, 1e-4f) << object.name;
    EXPECT_GE(arrow.y, target.max.y - 0.2f) << object.name;
    EXPECT_LE(arrow.y, target.max.y + 0.2f) << object.name;
    EXPECT_EQ(Alpha("Arrow"), 1) << object.name;
  }
  void ExpectArrowOver(const std::string& name) const { ExpectArrowOver(Object(name)); }
};

TEST_F(OrderTest, TheBubbleShowsOneOrTwoDifferentDishesEitherServedFirstAndTheNotesPayTheTaggedPrices) {
  struct Case {
    const char* name;
    int dishes;
    bool secondFirst;
  };
  const Case cases[] = {
      {"one dish", 1, false}, {"two dishes in turn", 2, false}, {"two dishes, second first", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithOrderOf(c.dishes);
    const std::vector<int> ordered = OrderedDishes();
    std::vector<int> sorted = ordered;
    std::sort(sorted.begin(), sorted.end());
    // DraggableDishes counts upwards, so an order of 6 then 2 has to be compared as {2, 6}.
    EXPECT_EQ(DraggableDishes(), sorted) << "only the ordered dishes can be picked up";
    // A set drops repeats, so equal sizes prove that the dishes differ.
    EXPECT_EQ(std::set<int>(ordered.begin(), ordered.end()).size(), ordered.size()) << "no dish twice";

    engine::GameObject& bubble = Object(Bubble());
    // The bubble has two picture slots; with one dish ordered, the second must be fully
    // transparent.
    for (size_t i = 0; i < 2; ++i) {
      const engine::SpriteRenderer& picture = *bubble.Child(i)->GetComponent<engine::SpriteRenderer>();
      const bool shown = i < ordered.size();
      EXPECT_EQ(picture.tint.a, shown ? 1 : 0) << i;
      if (shown) {
        EXPECT_EQ(picture.sprite->ResourcePath(), "Cafeteria/Dish" + std::to_string(ordered[i]));
      }
    }
    // A lone dish has its own place and size, while two dishes share the bubble at other places.
    if (c.dishes == 1) {
      EXPECT_EQ(bubble.Child(0)->transform.localPosition.xy(), (engine::Vec2{0.259f, 0.596f}));
      EXPECT_EQ(bubble.Child(0)->transform.localScale.x, 0.8f);
    } else {
      EXPECT_EQ(bubble.Child(0)->transform.localPosition.xy(), (engine::Vec2{0.045f, 0.776f}));
      EXPECT_EQ(bubble.Child(1)->transform.localPosition.xy(), (engine::Vec2{0.457f, 0.514f}));
      EXPECT_EQ(bubble.Child(1)->transform.localScale.x, 0.4347827f);
    }

    // The serving sequence is a copy, because the bubble's own order is still needed for the
    // price.
    std::vector<int> order = ordered;
    if (c.secondFirst) std::reverse(order.begin(), order.end());
    // Taken before the first dish is served, as the box's later positions are judged against it.
    const float boxAtRest = Object("Cash box").transform.localPosition.x;
    for (size_t i = 0; i < order.size(); ++i) {
      // With one dish on the tray, the arrow must lead to the one still owed.
      if (i > 0) ExpectArrowOver("Deal" + std::to_string(order[i]));
      Serve(order[i]);
      harness->Seconds(0.6f);
      const bool last = i + 1 == order.size();
      // For two dishes the box must still be at rest after the first (last is false) and have
      // moved after the second.
      EXPECT_EQ(Object("Cash box").transform.localPosition.x == boxAtRest, !last) << "the box comes after the last";
    }
    // No further wait comes before this, so the slide has to be finished 0.6 s after the last
    // drag.
    EXPECT_EQ(Object("Cash box").transform.localPosition.xy(), (engine::Vec2{-3.53f, 1.23f}));
    EXPECT_EQ(bubble.transform.localScale.x, 0) << "the bubble has shrunk away";
    const int price = std::accumulate(ordered.begin(), ordered.end(), 0,
                                      [this](int sum, int dish) { return sum + PriceOnTag(dish); });
    // Tags of 5 and 10 would call for notes that add up to 15, however they are split.
    EXPECT_EQ(NotesTotal(), price);
  }
}

// The customer says the order as the bubble shows it, and what it costs once it is served.
TEST_F(OrderTest, TheOrderAndItsPriceAreSaid) {
  for (int dishes : {1, 2}) {
    SCOPED_TRACE(dishes);
    OpenWithOrderOf(dishes);
    const std::vector<int> ordered = OrderedDishes();
    // Builds the expected clips in bubble order: dishes 3 and 5 give "Cafeteria/Dish3
    // Cafeteria/And Cafeteria/Dish5".
    std::string said;
    for (size_t i = 0; i < ordered.size(); ++i)
      said += std::string(i > 0 ? " Cafeteria/And " : "") + "Cafeteria/Dish" + std::to_string(ordered[i]);
    // Has to be read before the serving, which puts the price sentence in its place.
    EXPECT_EQ(game::Voice::Inst().sentence, said + " Cafeteria/Please Cafeteria/DragDish");

    int price = 0;
    for (int dish : ordered) {
      price += PriceOnTag(dish);
      Serve(dish);
    }
    std::string amount;
    // Each word brings its own leading space, so the joined sentence has single spaces throughout.
    for (const std::string& word : game::NumberSaid(price)) amount += " " + word;
    EXPECT_EQ(game::Voice::Inst().sentence, "Cafeteria/Pay" + amount + " Common/Dollars Common/CountMoney");
  }
}

TEST_F(OrderTest, ADishCountsTheMomentItEntersTheServingAreaAndOneLetGoElsewhereGoesBackAndVanishes) {
  // Two dishes are needed so that the order stays open after one is served and Numbers can be seen
  // going from 2 to 1.
  OpenWithOrderOf(2);
  const int dish = OrderedDishes()[0];
  const std::string twin = Twin(dish);
  const int restingOrder = Sprite(twin).sortingOrder;

  harness->Press(Sprite(twin).WorldBounds().Center());
  // A point away from the serving area: the dish is carried but not yet counted, and the arrow
  // shows where to take it.
  harness->Move({-2, -1.2f});
  EXPECT_EQ(Alpha(twin), 1) << "the carried dish shows above the display";
  EXPECT_EQ(Sprite(twin).sortingOrder, 50);
  ExpectArrowOver("ServingTray");
  harness->Release();
  EXPECT_EQ(TwinPlace(dish), DishPlace(dish));
  EXPECT_EQ(Alpha(twin), 0);
  EXPECT_EQ(Sprite(twin).sortingOrder, restingOrder);
  EXPECT_TRUE(Draggable(dish));
  EXPECT_EQ(Cafe().Numbers.size(), 2u);
  ExpectArrowOver("Deal" + std::to_string(dish));

  harness->Press(Sprite(twin).WorldBounds().Center());
  harness->Move({0.2f, -1.2f});
  harness->Move(kTray);
  // The press is still held here, so it is entering the area that serves the dish and takes its
  // drag component away.
  EXPECT_FALSE(Draggable(dish)) << "served before the release";
  EXPECT_EQ(Alpha(twin), 1) << "the served dish shows on the tray";
  EXPECT_EQ(Cafe().Numbers.size(), 1u);
  // Once served, the dish must no longer follow the pointer, even though the same press goes on
  // and ends far from the tray.
  harness->Move({-3, -3});
  harness->Release();
  harness->Seconds(0.3f);
  const engine::Bounds tray = Sprite("ServingTray").WorldBounds();
  EXPECT_TRUE(tray.Contains(Object(twin).transform.Position().xy())) << "it settles on the tray";
  EXPECT_EQ(Alpha(twin), 1);
  EXPECT_EQ(Cafe().Numbers.size(), 1u);
}

TEST_F(OrderTest, AServedDishCannotBeServedAgainInThatOrderButALaterCustomerMayOrderIt) {
  // Four customers, the first ordering two dishes, one of which a later customer orders again.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    OpenCafeteria(4, seed);
    UntilOrdered();
    // A second dish must still be owed after the first is served, so seeds that open with a single
    // dish are passed over.
    if (OrderedDishes().size() != 2) continue;
    const std::vector<int> first = OrderedDishes();
    Serve(first[0]);
    harness->Seconds(0.3f);  // settled on the tray
    const engine::Vec2 servedAt = Object(Twin(first[0])).transform.Position().xy();
    // Tries both ways to serve it twice: dragging the twin off the tray, and dragging from its old
    // place on the display. Neither may move the twin or lower the count.
    harness->Drag(Twin(first[0]), {-3, -3});
    harness->Drag("Deal" + std::to_string(first[0]), kTray);
    EXPECT_EQ(Object(Twin(first[0])).transform.Position().xy(), servedAt);
    EXPECT_EQ(Cafe().Numbers.size(), 1u) << "the second dish is still owed";
    Serve(first[1]);
    FileNotes();

    for (int k = 2; k <= 4; ++k) {
      UntilOrdered();
      const std::vector<int> now = OrderedDishes();
      // Finds the first dish of this order that was also in the first one: with {2, 6} before and
      // {4, 6} now, it is 6.
      const auto again = std::find_first_of(now.begin(), now.end(), first.begin(), first.end());
      // Nothing repeated, so this customer is served in full to bring up the next. If customer 4
      // repeats nothing either, the next seed is tried.
      if (again == now.end()) {
        ServeCustomer();
        continue;
      }
      EXPECT_EQ(TwinPlace(*again), DishPlace(*again)) << "back over its dish";
      EXPECT_TRUE(Draggable(*again));
      // This order may hold one or two dishes, so the count is checked as a drop by one and not as
      // a fixed number.
      const size_t owed = Cafe().Numbers.size();
      Serve(*again);
      EXPECT_EQ(Cafe().Numbers.size(), owed - 1);
      return;
    }
  }
  FAIL() << "no seed brings a dish back";
}

TEST_F(OrderTest, APressOnADishNotOrderedShakesItAndTheArrowLeadsToEachNextThingToTouch) {
  OpenWithOrderOf(1);
  const int dish = OrderedDishes()[0];
  ExpectArrowOver("Deal" + std::to_string(dish));
  // Never equal to dish and always from 0 to 7: dish 6 gives 9 % 8 = 1. As the order has one dish,
  // this one is not part of it.
  const int other = (dish + 3) % 8;
  harness->Tap(Sprite("Deal" + std::to_string(other)).WorldBounds().Center());
  // Looks in the middle of the shake; by 0.8 s later it must be over.
  harness->Frames(4);
  EXPECT_NE(Object("Deal" + std::to_string(other)).transform.localEulerAngles.z, 0) << "a little shake";
  EXPECT_FALSE(Draggable(other));
  harness->Seconds(0.8f);
  EXPECT_EQ(Object("Deal" + std::to_string(other)).transform.localEulerAngles.z, 0) << "and back upright";

  Serve(dish);
  harness->Frames(1);
  EXPECT_EQ(Alpha("Arrow"), 0) << "nothing to touch while the box slides in";
  RunUntil([this] { return Cafe().PriceAlert; }, "the notes out");
  harness->Seconds(1.2f);
  // The arrow marks the front note, whereas FileNotes taps from the back of the list.
  ExpectArrowOver(*Cafe().arrayOfGeneratedNotes.front());
  FileNotes();
  EXPECT_EQ(Alpha("Arrow"), 0);
}

// Every total an order can come to (one dish or two different ones, by the tags): its notes lie in
// view above the box, none over another, over the box, the clock or the coin counter.
TEST_F(OrderTest, EveryOrdersNotesLieInViewWithTheirValuesUncovered) {
  // Eight single prices and 28 pairs make at most 36 totals; equal sums are tried once.
  std::set<int> totals;
  // This first opening serves only to read the price tags.
  OpenCafeteria(2, 1);
  for (int a = 0; a < 8; ++a) {
    totals.insert(PriceOnTag(a));
    for (int b = a + 1; b < 8; ++b) totals.insert(PriceOnTag(a) + PriceOnTag(b));
  }
  for (int total : totals) {
    SCOPED_TRACE(total);
    OpenCafeteria(2, 1);
    UntilOrdered();
    const std::vector<int> ordered = OrderedDishes();
    // Serves all but the last dish; for a one-dish order the loop does not run.
    for (size_t i = 0; i + 1 < ordered.size(); ++i) Serve(ordered[i]);
    // Set while a dish is still owed, because the notes come out after the last one. The seed
    // stays the same, so the total is what differs between rounds.
    Cafe().totalCash = total;
    Serve(ordered.back());
    RunUntil([this] { return Cafe().PriceAlert; }, "the notes out");
    // The notes need time to come to rest before their bounds mean anything.
    harness->Seconds(1.5f);
    std::vector<std::pair<std::string, engine::Bounds>> inUse;
    for (const char* other : {"Cash box", "CoinBadge", "TimerPanel"})
      inUse.emplace_back(other, harness->WorldBoundsOf(Object(other)).value());
    money_test::ExpectNotesInSight(Cafe().arrayOfGeneratedNotes, inUse);
  }
}

}  // namespace
