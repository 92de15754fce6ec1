/*
 * Drives a station's cash drawer from an amount of money to loose notes, filed notes and a closed
 * drawer. A test opens a counter or cafeteria stage, sets totalCash, and either calls
 * generateNotes directly or goes through the station's own way in. It then lets time run so that
 * the notes reach their places, presses them, and checks the parents, positions and flags that
 * result. The station's list of loose notes shrinks as notes are filed, so tests that follow
 * single notes work on a copy of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenEngine.h"
#include "tests/game/toolkit/outcome/OutcomeStage.h"

namespace game {
namespace {

class CashDrawerTest : public OutcomeStage {
 protected:
  // Reads the names off the children of NoteParent, so a filed note drops out as soon as it gets
  // another parent.
  std::vector<std::string> LooseNotes() {
    std::vector<std::string> names;
    for (const auto& note : Object("NoteParent").Children()) names.push_back(note->name);
    return names;
  }
  // The counter's way in: the bundle arrives, the player taps it.
  void OpenCounterDrawer(int32_t amount) {
    // The amount has to be in place before the tap, because the notes are made from totalCash.
    Station().totalCash = amount;
    Station().CashAl();
    Game().TapObject("Cash");
  }
  // The cafeteria's way in: the last dish is served and the box slides in.
  void OpenCafeteriaBox(int32_t amount) {
    Station().totalCash = amount;
    Station().OpenCashBox(1);
    // Gives the box time to slide in before a test goes on to the notes.
    Game().Seconds(0.6f);
  }
};

TEST_F(CashDrawerTest, AmountsSplitGreedilyIntoNotesNamedByValue) {
  struct Case {
    int32_t amount;
    std::vector<std::string> notes;  // in creation order
  };
  // The largest value that still fits is taken first, and repeated while it fits: 99 gives 50, 20,
  // 20, leaving 9, then 5, 2, 2. With 98 the rest after the 5 is 3, so it ends in 2 and 1. Zero
  // gives no notes at all.
  const Case cases[] = {{188, {"100", "50", "20", "10", "5", "2", "1"}},
                        {250, {"100", "100", "50"}},
                        {99, {"50", "20", "20", "5", "2", "2"}},
                        {98, {"50", "20", "20", "5", "2", "1"}},
                        {44, {"20", "20", "2", "2"}},
                        {7, {"5", "2"}},
                        {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Open(FixtureKind::Cafeteria);
    Game().Frames(1);
    Station().totalCash = c.amount;
    Station().generateNotes();
    EXPECT_EQ(LooseNotes(), c.notes);
    ASSERT_EQ(Station().arrayOfGeneratedNotes.size(), c.notes.size());
    for (const engine::GameObject* note : Station().arrayOfGeneratedNotes)
      EXPECT_EQ(PictureOf(note->name), "Notes/" + note->name);
    // Splitting uses the amount up, while PriceAlert stays raised for the notes now waiting.
    EXPECT_EQ(Station().totalCash, 0);
    EXPECT_TRUE(Station().PriceAlert);
    EXPECT_EQ(Station().MyNotes.size(), c.notes.size());
  }
}

TEST_F(CashDrawerTest, NotesSpringFromTheSpawnPointIntoRowsGroupedByValue) {
  struct Case {
    const char* name;
    FixtureKind kind;
    int32_t amount;
    std::vector<float> along;  // each note's place along the row, in creation order
  };
  // A new value moves 0.5 down the row, and a repeat sits 0.21 back from the note before it.
  // Cafeteria 250 puts the first 100 at -0.52, the second at -0.31 and the 50 at -1.02, which is
  // 0.5 from where the 100s began.
  const Case cases[] = {
      {"cafeteria 188", FixtureKind::Cafeteria, 188, {-0.52f, -1.02f, -1.52f, -2.02f, -2.52f, -3.02f, -3.52f}},
      {"cafeteria 250", FixtureKind::Cafeteria, 250, {-0.52f, -0.31f, -1.02f}},
      {"cafeteria 44", FixtureKind::Cafeteria, 44, {-1.02f, -0.81f, -1.52f, -1.31f}},
      {"cafeteria 7", FixtureKind::Cafeteria, 7, {-1.02f, -1.52f}},
      {"counter 98", FixtureKind::Counter, 98, {0.11f, -0.39f, -0.18f, -0.89f, -1.39f, -1.89f}},
      {"counter 44", FixtureKind::Counter, 44, {0.11f, 0.32f, -0.39f, -0.18f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.kind);
    Game().Frames(1);
    Station().totalCash = c.amount;
    Station().generateNotes();
    const bool cafeteria = c.kind == FixtureKind::Cafeteria;
    const engine::Vec2 spawn = cafeteria ? engine::Vec2{0.16f, -0.37f} : engine::Vec2{-6.34f, -0.13f};
    const std::vector<engine::GameObject*> notes = Station().arrayOfGeneratedNotes;
    ASSERT_EQ(notes.size(), c.along.size());
    // One frame in, the notes must still be at the spawn point; the row places are checked only
    // after the motion has ended.
    Game().Frames(1);
    for (const engine::GameObject* note : notes) {
      EXPECT_NEAR(note->transform.Position().x, spawn.x, 1e-4f);
      EXPECT_NEAR(note->transform.Position().y, spawn.y, 1e-4f);
      EXPECT_EQ(note->transform.localEulerAngles.z, cafeteria ? 90 : 0);
      EXPECT_EQ(note->GetComponent<engine::SpriteRenderer>()->sortingOrder, 110);
    }
    Game().Seconds(1.5f);
    for (size_t i = 0; i < notes.size(); ++i) {
      const engine::Vec3 at = notes[i]->transform.localPosition;
      // The cafeteria's row runs along x at a fixed y, the counter's along y at a fixed x, so the
      // two axes swap roles here.
      EXPECT_NEAR(cafeteria ? at.x : at.y, c.along[i], 1e-4f) << "note " << i;
      EXPECT_NEAR(cafeteria ? at.y : at.x, cafeteria ? -1.29f : -1.89f, 1e-4f) << "note " << i;
    }
  }
}

// Three 100s overlap where the press lands: one press files only the note drawn on top (filing
// every note under the finger once put two away with one touch); the next press files the next.
TEST_F(CashDrawerTest, OnePressFilesOnlyTheTopNoteUnderIt) {
  Open(FixtureKind::Counter);
  Game().Frames(1);
  OpenCounterDrawer(300);
  Game().Seconds(1.5f);
  const std::vector<engine::GameObject*> notes = Station().arrayOfGeneratedNotes;
  ASSERT_EQ(notes.size(), 3u);
  Game().Click({-1.89f, 0.85f});
  EXPECT_EQ(notes[0]->Parent()->name, "NoteParent");
  EXPECT_EQ(notes[1]->Parent()->name, "NoteParent");
  EXPECT_EQ(notes[2]->Parent()->name, "P100");
  // The filed note leaves the list at once, and the others keep their creation order.
  EXPECT_EQ(Station().arrayOfGeneratedNotes, (std::vector<engine::GameObject*>{notes[0], notes[1]}));
  Game().Seconds(1);
  const engine::Vec3 slot = Object("P100").transform.Position();
  EXPECT_NEAR(notes[2]->transform.Position().x, slot.x, 1e-4f);
  EXPECT_NEAR(notes[2]->transform.Position().y, slot.y, 1e-4f);
  EXPECT_TRUE(Shown("CashRegister")) << "a loose note keeps the drawer open";
  EXPECT_TRUE(Station().PriceAlert);
  Game().Tap({-1.89f, 0.85f});
  EXPECT_EQ(notes[1]->Parent()->name, "P100");
  EXPECT_EQ(notes[0]->Parent()->name, "NoteParent");
}

TEST_F(CashDrawerTest, DrawerClosesHalfASecondAfterTheLastNoteNeverEarlier) {
  struct Case {
    const char* name;
    FixtureKind kind;
  };
  for (const Case& c : {Case{"counter", FixtureKind::Counter}, Case{"cafeteria", FixtureKind::Cafeteria}}) {
    SCOPED_TRACE(c.name);
    Open(c.kind);
    Game().Frames(1);
    const bool counter = c.kind == FixtureKind::Counter;
    if (counter)
      OpenCounterDrawer(7);
    else
      OpenCafeteriaBox(7);
    Game().Seconds(1.5f);
    // The counter's drawer disappears when it closes, but the cafeteria's box slides away, so
    // there a running tween is the sign of closing.
    auto closing = [&] { return counter ? !Shown("CashRegister") : engine::Tweens().IsTweening(Object("Cash box")); };
    Game().TapObject("5");
    Game().Seconds(1);
    EXPECT_FALSE(closing()) << "a note is still loose";
    Game().TapObject("2");
    EXPECT_FALSE(Station().PriceAlert);
    Game().Seconds(0.4f);
    EXPECT_FALSE(closing());
    Game().Seconds(0.15f);
    EXPECT_TRUE(closing());
    if (counter) {
      EXPECT_NEAR(Object("Arrow").transform.Position().x, 2.24f, 1e-4f);
    } else {
      Game().Seconds(0.5f);
      EXPECT_EQ(Station().customerBM, 1);
      EXPECT_NEAR(Object("Cash box").transform.localPosition.x, -9.45f, 1e-4f);
    }
  }
}

// Closing follows from filing the last note. With no notes that moment does not come, so
// PriceAlert stays raised and the drawer is still there a full second after a tap on the table.
TEST_F(CashDrawerTest, AnAmountOfZeroMakesNoNotesAndTheDrawerStaysOpen) {
  Open(FixtureKind::Counter);
  Game().Frames(1);
  OpenCounterDrawer(0);
  EXPECT_TRUE(LooseNotes().empty());
  EXPECT_TRUE(Station().PriceAlert);
  Game().Tap({-1.89f, 0.61f});
  Game().Seconds(1);
  EXPECT_TRUE(Shown("CashRegister"));
  EXPECT_FALSE(Station().CashRegistrShow);
}

}  // namespace
}  // namespace game
