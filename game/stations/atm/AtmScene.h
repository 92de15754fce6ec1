#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "game/toolkit/outcome/LevelOutcome.h"

namespace game {

// The ATM: one to three customers walk up to the three machines, and the player serves them in
// turn. A tap on the customer's machine opens its zoomed view; the card goes into the reader by
// drag, the PIN from the code slip is typed on the keypad, and after a short wait the machine
// prints a balance receipt or pushes out cash, which a tap hands to the customer. The countdown
// runs from the moment the last customer stands at a machine.
class AtmScene : public engine::ComponentOf<AtmScene, LevelOutcome> {
 public:
  static constexpr std::string_view kTypeName = "AtmScene";

  std::vector<int32_t> OrderValue;  // customer pictures: entry 0 is 0, entries 1 to 3 a shuffle of 1, 2, 3
  int32_t CharGenerate = 0;         // the level's customers, 1 to 3
  int32_t Count = 1;                // the current customer (during the walk-in, the one walking)
  std::string Starik;               // the keypad display's mask, one star a digit
  std::string words;                // the digits typed so far
  bool MachineIsOk = false;         // a tap on the current customer's machine opens its view
  int32_t PCode = 0;                // the current customer's PIN
  bool EnterBtnReset = false;       // Enter was pressed: the next digit starts a fresh entry
  bool SlipALert = false;           // the receipt waits for its tap
  bool PriceALert = false;          // the cash waits for its tap
  // Set in the scene.
  engine::GameObject* Customers = nullptr;
  engine::GameObject* ATMZoom = nullptr;
  engine::GameObject* CodeSlip = nullptr;
  engine::GameObject* AtmSelectionBtns = nullptr;
  engine::GameObject* WithdrawalBtns = nullptr;
  engine::GameObject* CanevUi = nullptr;

  const StationOutcome& Outcome() const override;
  const engine::MethodTableBase* Methods() const override;
  void Start() override;
  void Update() override;

  // Customers and the card.
  void CustomerM();
  void CardEnter();
  void AfterCardEnter();
  // The keypad.
  void Pressed(std::string word);
  void ClearBtn();
  void EnterBtn();
  void PleaseWait();
  // The services and the hand-over.
  void ChekBalance();
  void Withdrawal();
  void AmountShow(int num);
  void SlipBtnAl();
  void PriceBtnAl();
  void SlipRem();
  void PriceRem();
  void DoneBtn();
  void NextCustomer();
  void downArrow(float pX, float pY);

 protected:
  void AfterTargetCard() override;
  void BeforeFailedPopup() override;
  void PressPlayAt(engine::Vec2 world) override;

 private:
  engine::Routine PleaseWaitRoutine();
  void CreateCustomer(int32_t a);
  void DrawOrderValue();
  void WalkToStand(int32_t customer);
  void TapMachine(engine::Vec2 world);
  void OpenMachineView();
  void TapHandOver(engine::Vec2 world);
  void HandOver(const std::string& item, engine::Vec2 cheerPoint, const std::string& landed);
  void CloseMachineView();
  void CustomerLeaves(const std::string& item);
  void SetKeypadEnabled(bool enabled);
  void GuidePinEntry();
  void GuideToServices();
  void GuideToObject(engine::GameObject* target, float arrowSize = 1);
  void PointAtMachine();
  engine::GameObject* KeyPressing(const std::string& method, const std::string& argument = {}) const;
  bool ViewOpen() const;
  bool PopupShown() const;
  std::string CurrentCustomer() const;
};

}  // namespace game
