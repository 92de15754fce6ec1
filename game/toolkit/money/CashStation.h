#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/toolkit/outcome/LevelOutcome.h"

namespace game {

struct DrawerVariant;

// A station that takes money in bank notes (the cafeteria, the counter desk): the amount is split
// into notes that spring out into a fanned row, each tap files the top note under the pointer into
// its compartment, and the drawer closes half a second after the last one. Both such stations
// end their level through the level outcome, so this builds on it; the station names its row of
// the drawer table in Drawer() and its method table inherits Methods().
class CashStation : public LevelOutcome {
 public:
  int32_t totalCash = 0;    // still to be split; generation leaves it at 0
  bool PriceAlert = false;  // loose notes wait to be tapped
  // Note pictures by value, the 1 first (BankNotes.h); set in the scene.
  std::vector<engine::SpriteHandle> arrayOfNotesTextures;
  std::vector<engine::GameObject*> arrayOfGeneratedNotes;  // the loose notes in creation order
  std::vector<engine::GameObject*> MyNotes;                // the tagged notes when the last one was made
  engine::GameObject* CashRegister = nullptr;              // the counter's drawer; set in the scene
  bool CashRegistrShow = false;                            // the counter's cash bundle may be tapped

  virtual const DrawerVariant& Drawer() const = 0;
  const engine::MethodTableBase* Methods() const override;

  int32_t GetNotesOf(int32_t money);
  void generateNotes();
  // The press of this frame on the loose notes, at a world point; nothing unless PriceAlert.
  void FileNotesAt(engine::Vec2 world);

  // The cafeteria's drawer: once the order is served the customer's bubble shrinks away and
  // "Cash box" slides in, then the notes come.
  void OpenCashBox(int32_t customerCount);
  void CashBoxBM();
  // The counter's drawer: the cash bundle is armed, then a tap on it opens the drawer (true
  // when this press did).
  void CashAl();
  bool OpenCashRegisterAt(engine::Vec2 world);
  void CashRegisterBack();

 protected:
  CashStation() = default;
  CashStation(const CashStation&) = default;

 private:
  engine::GameObject& CreateNote(size_t rank, engine::GameObject* noteParent);
  void FileNote(engine::GameObject& note);
  void RefreshMyNotes();
  void GuideToNextNote();
  engine::Routine CashBoxRoutine();
  engine::Routine CashRegisterRoutine();
};

}  // namespace game
