/*
 * Turns a sum into loose note objects, files them one tap at a time and then puts the drawer away.
 * The cafeteria goes through OpenCashBox, generateNotes, FileNotesAt and CashBoxBM; the counter
 * through CashAl, OpenCashRegisterAt, generateNotes, FileNotesAt and CashRegisterBack. totalCash
 * has to be set before generateNotes runs, since the split uses it up. PriceAlert gates the taps,
 * arrayOfGeneratedNotes holds what is still loose, and an empty "NoteParent" ends the round.
 */
#include "game/toolkit/money/CashStation.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"
#include "game/toolkit/BankNotes.h"
#include "game/toolkit/DrawerVariant.h"
#include "game/toolkit/GuideArrow.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/NoteTag.h"

namespace game {

namespace {
constexpr int kNoteSortingOrder = 110;
constexpr float kClosePause = 0.5f;
constexpr float kNoteSwell = 1.15f;
constexpr float kNoteBreath = 0.4f;
constexpr int kEaseInElastic = static_cast<int>(engine::Ease::InElastic);
constexpr int kEaseOutBounce = static_cast<int>(engine::Ease::OutBounce);
// The counter's stamping follows the drawer; its drag behaviour belongs to the counter desk, so
// it is added by the name it is registered under.
constexpr std::string_view kStampDrag = "DragCounter";

engine::Vec2 RowSlot(const DrawerVariant& drawer, float along) {
  return drawer.rowAxis == RowAxis::X ? engine::Vec2{along, drawer.rowFixed} : engine::Vec2{drawer.rowFixed, along};
}
}  // namespace

// Tweens call back by these names, so the "generateNotes" passed in OpenCashBox depends on its
// entry here. The outcome's table is handed on as the base. Once the level has closed,
// TakesNamedCall refuses these four names and lets only the outcome's own through.
const engine::MethodTableBase* CashStation::Methods() const {
  static const engine::MethodTable<CashStation> methods{{{"generateNotes", &CashStation::generateNotes},
                                                         {"CashBoxBM", &CashStation::CashBoxBM},
                                                         {"CashAl", &CashStation::CashAl},
                                                         {"CashRegisterBack", &CashStation::CashRegisterBack}},
                                                        LevelOutcome::Methods()};
  return &methods;
}

// Draws on the same totalCash as generateNotes, so notes taken here are not made there: with 70,
// asking for 50 returns 1 and leaves 20. `money` must not be 0, as it is the divisor.
int32_t CashStation::GetNotesOf(int32_t money) {
  return TakeNotesOf(totalCash, money);
}

void CashStation::generateNotes() {
  PriceAlert = true;
  const DrawerVariant& drawer = Drawer();
  const NoteCounts counts = SplitIntoNotes(totalCash);
  const std::array<float, 7> starts = NoteRowStarts(counts, drawer.rowAnchor);
  engine::GameObject* noteParent = FindNamed("NoteParent");
  bool made = false;
  for (size_t rank = 0; rank < kNoteValues.size(); ++rank)
    for (int32_t i = 0; i < counts[rank]; ++i) {
      engine::GameObject& note = CreateNote(rank, noteParent);
      engine::Vec2 slot = RowSlot(drawer, starts[rank] + static_cast<float>(i) * kNoteSpacing);
      // The slot is local to the note's parent, whereas CreateNote placed the note at a world
      // point; Local() makes the tween read it that way.
      engine::Tweens().Start(
          engine::TweenRequest::MoveTo(note, slot).Local().Time(1).Delay(0.1f).Ease(engine::Ease::OutElastic));
      arrayOfGeneratedNotes.push_back(&note);
      made = true;
    }
  // One walk of the scene after the loop serves all the new notes. When none was made, MyNotes
  // keeps its earlier contents.
  if (made && drawer.tagsNotes) RefreshMyNotes();
  GuideToNextNote();
}

// No arrow points into the fan of notes, so the next one to tap breathes.
void CashStation::GuideToNextNote() {
  // front() needs a non-empty list. Creation order runs from the largest value down, so the
  // breathing note is the largest still loose.
  if (arrayOfGeneratedNotes.empty()) return;
  engine::Tweens().Start(engine::TweenRequest::ScaleTo(*arrayOfGeneratedNotes.front(), {kNoteSwell, kNoteSwell})
                             .Time(kNoteBreath)
                             .Ease(engine::Ease::InOutSine)
                             .Loop(engine::LoopType::PingPong));
}

engine::GameObject& CashStation::CreateNote(size_t rank, engine::GameObject* noteParent) {
  const DrawerVariant& drawer = Drawer();
  // The name is the note's value and doubles as its address: FileNote appends it to the
  // compartment prefix, so a "20" looks for "Price20" or "P20".
  auto object = std::make_unique<engine::GameObject>(std::to_string(kNoteValues[rank]));
  auto& sprite = object->AddComponent<engine::SpriteRenderer>();
  // A list that is too short leaves the note without a picture instead of reading past its end:
  // with six entries only the 100, at index 6, goes without.
  if (size_t index = NoteSpriteIndex(rank); index < arrayOfNotesTextures.size())
    sprite.sprite = arrayOfNotesTextures[index];
  sprite.sortingOrder = kNoteSortingOrder;
  // Ownership moves to the parent or the scene here; arrayOfGeneratedNotes and MyNotes keep plain
  // pointers and own nothing.
  engine::GameObject& note =
      noteParent ? noteParent->AddChild(std::move(object)) : gameObject().GetScene()->AddRoot(std::move(object));
  note.transform.SetPosition({drawer.spawn.x, drawer.spawn.y, 0});
  note.transform.localEulerAngles = {0, 0, drawer.noteRotation};
  if (drawer.tagsNotes) note.AddComponent<NoteTag>();
  return note;
}

// Rebuilt from nothing, so tagged notes already filed and still in the scene are gathered too,
// while destroyed ones not yet gone from it are passed over.
void CashStation::RefreshMyNotes() {
  MyNotes.clear();
  gameObject().GetScene()->Walk([this](engine::GameObject& o) {
    if (!o.IsDestroyed() && o.GetComponent<NoteTag>()) MyNotes.push_back(&o);
    return true;
  });
}

// One press files one note: of the notes fanned under the pointer, the one drawn on top (the
// later of equal sorting orders).
void CashStation::FileNotesAt(engine::Vec2 world) {
  if (!PriceAlert) return;
  auto top = std::find_if(arrayOfGeneratedNotes.rbegin(), arrayOfGeneratedNotes.rend(),
                          [world](const engine::GameObject* note) { return SpriteContains(*note, world); });
  if (top == arrayOfGeneratedNotes.rend()) return;
  engine::GameObject& note = **top;
  // A reverse iterator's base() lies one element further on, hence the step: for the note at index
  // 2, top.base() is index 3 and next(top).base() is index 2.
  arrayOfGeneratedNotes.erase(std::next(top).base());
  // Ends the breathing and any unfinished spring-out, which would otherwise compete with the
  // filing move. Breathing can stop anywhere up to 1.15, so the scale is set back by hand.
  engine::Tweens().StopAll(note);
  note.transform.localScale = {1, 1, 1};
  FileNote(note);
  PlaySoundOf("Currency", true);
  engine::GameObject* noteParent = FindNamed("NoteParent");
  // Must come after FileNote, which moves the note out from under its parent. Both drawers close
  // through a routine that pauses first, so PriceAlert drops at once and taps during the pause do
  // nothing.
  if (noteParent && noteParent->Children().empty()) {
    (this->*Drawer().closeDrawer)();
    PriceAlert = false;
  }
  if (PriceAlert) GuideToNextNote();
}

void CashStation::FileNote(engine::GameObject& note) {
  engine::Log::Info(note.name);
  const DrawerVariant& drawer = Drawer();
  engine::GameObject* compartment = FindNamed(std::string(drawer.compartmentPrefix) + note.name);
  if (!compartment) return;
  const engine::Vec3 target = compartment->transform.Position();
  engine::Tweens().Start(engine::TweenRequest::MoveTo(note, {target.x, target.y})
                             .World()
                             .Time(0.5f)
                             .Delay(0.1f)
                             .Ease(engine::Ease::OutElastic));
  if (drawer.turnsWhileFiling)
    engine::Tweens().Start(engine::TweenRequest::RotateTo(note, compartment->transform.EulerAngles().z)
                               .World()
                               .Time(0.5f)
                               .Delay(0.1f)
                               .Ease(engine::Ease::OutElastic));
  // The tweens above aim at world values, so the new parent does not change where the note ends
  // up.
  note.SetParent(compartment);
}

void CashStation::OpenCashBox(int32_t customerCount) {
  motionKit.Scales("Order Bubble" + std::to_string(customerCount), 0, 0, 0.5f, 0, kEaseInElastic);
  // The notes wait for the end of this move, so totalCash may still be set while the box slides
  // in.
  motionKit.Moves("Cash box", -3.53f, 1.23f, 0.5f, 0, kEaseOutBounce, "generateNotes", &gameObject());
}

// A plain void method fits both the closeDrawer pointer and the method table. The pause lives in
// the routine, which CloseStation stops if the level ends first.
void CashStation::CashBoxBM() {
  StartRoutine(CashBoxRoutine());
}

engine::Routine CashStation::CashBoxRoutine() {
  co_await engine::WaitSeconds{kClosePause};
  motionKit.Moves("Cash box", -9.45f, 1.23f, 0.5f, 0, kEaseOutBounce, "CustomerBM", &gameObject());
}

void CashStation::CashAl() {
  PlaceGuideArrow(0.04f, -1.8f);
  CashRegistrShow = true;
}

bool CashStation::OpenCashRegisterAt(engine::Vec2 world) {
  if (!CashRegistrShow || !SpriteContains("Cash", world)) return false;
  motionKit.Clr("Arrow", 0);
  motionKit.LocalPosition("Cash", -7.06f, -0.86f);
  if (CashRegister) CashRegister->SetActive(true);
  SetInteractableOf("ShopBtn", false);
  // This raises PriceAlert, so the same press handed on to FileNotesAt could already file a note;
  // the true result lets the caller stop there. Dropping CashRegistrShow afterwards allows one
  // opening per CashAl.
  generateNotes();
  CashRegistrShow = false;
  return true;
}

void CashStation::CashRegisterBack() {
  StartRoutine(CashRegisterRoutine());
}

engine::Routine CashStation::CashRegisterRoutine() {
  co_await engine::WaitSeconds{kClosePause};
  if (CashRegister) CashRegister->SetActive(false);
  PlaceGuideArrow(2.24f, -1.38f);
  engine::GameObject* stamp = FindNamed("Stamp");
  const engine::ComponentType* drag = engine::Components().Find(kStampDrag);
  // Added only now, so the stamp gets this drag after the drawer is away. If the object or the
  // registered type is not found, nothing is added.
  if (stamp && drag) stamp->AddComponent(drag->create());
}

}  // namespace game
