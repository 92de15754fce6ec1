#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/toolkit/money/CashStation.h"

namespace game {

// The cafeteria: customers step up to the counter one at a time and order one or two of the eight
// dishes in a bubble; the player drags each ordered dish onto the serving area, files the notes
// the customer pays with into the cash box, and the customer walks away. The level is complete
// when the last customer has left, failed when the countdown runs out first.
class Cafeteria : public engine::ComponentOf<Cafeteria, CashStation> {
 public:
  static constexpr std::string_view kTypeName = "Cafeteria";

  std::vector<int32_t> OrderValue;           // the eight dishes shuffled; the first RendomOOrder + 1 are ordered
  std::vector<engine::SpriteHandle> Images;  // dish pictures by dish number; set in the scene
  engine::GameObject* Customer = nullptr;    // the customer template; set in the scene
  int32_t CharGenerate = 0;                  // the level's customers
  int32_t CustomerCount = 1;                 // the customer at the counter, from 1
  int32_t RendomOOrder = 0;                  // 0: one dish ordered, 1: two
  std::vector<int32_t> Numbers;              // prices of the ordered dishes not yet served
  int32_t Result = 0;                        // the order's total price

  const StationOutcome& Outcome() const override;
  const DrawerVariant& Drawer() const override;
  const engine::MethodTableBase* Methods() const override;
  void Start() override;
  void Update() override;

  void CharterStp();
  void CashRegisterOn();
  void generateNotes();
  void CustomerBM();
  void AgainCustomerM();
  void downArrow(float pX, float pY);
  // The guide arrow over the first ordered dish still to be served.
  void PointAtNextDish();
  // Where the dish being served comes to rest on the tray: side by side for an order of two.
  engine::Vec2 TraySpot() const;

 protected:
  void AfterTargetCard() override;
  void BeforeFailedPopup() override;
  void PressPlayAt(engine::Vec2 point) override;

 private:
  void CreateCustomer(int32_t p);
  void WalkIn();
  void ShuffleOrderValue();
  void ShowOrderPicture(engine::GameObject& bubble, int32_t i);
  void ArmOrderedDish(engine::GameObject& bubble, int32_t i);
  void ResetCountdown();
  void ResetDisplay();
  void FinishLevel();
  void PointAtLooseNote();
  void NudgeUnorderedDishAt(engine::Vec2 world);
  void CloseCounter();
  void PointAtPopupButton(const ButtonMove& move);
  bool PopupShown() const;
  std::string CurrentBubble() const;
};

}  // namespace game
