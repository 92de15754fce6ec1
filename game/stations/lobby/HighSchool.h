#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "game/toolkit/outcome/LevelOutcome.h"

namespace game {

// The office lobby: the level's customers come in through the door one at a time, take a token
// for their forms at the machine and sit down; the roster they leave behind (LobbyRoster) is what
// the counter desk serves. "NextBtn" after the last seating leads there through the loading screen.
class HighSchool : public engine::ComponentOf<HighSchool, LevelOutcome> {
 public:
  static constexpr std::string_view kTypeName = "HighSchool";
  // The camera's size once it has zoomed in on the token machine, where its keys are pressed.
  static constexpr float kZoomedIn = 4;

  // The ten forms in the random order drawn for the customer at the machine; entry 0 is always 0.
  static inline std::vector<int32_t> OrderValue;

  // Set in the scene: the character templates. Element 0 is never drawn.
  std::vector<engine::GameObject*> Customers;
  int32_t CharGenerate = 0;                   // N, the level's customers
  int32_t CustomerCount = 1;                  // k, the customer being served; N + 1 once all are seated
  int32_t SitSpriteChange = 0;                // the roster entry of the customer who sits down next
  int32_t PressCount = 0;                     // forms the current customer asks for
  int32_t TokenBtnCount = 0;                  // token buttons pressed so far for the current customer
  engine::GameObject* CustomerRem = nullptr;  // the current customer's walking figure
  bool Next = false;                          // "NextBtn" takes a press

  const StationOutcome& Outcome() const override;
  const engine::MethodTableBase* Methods() const override;
  void Start() override;
  void Update() override;

  // The queue through the door.
  void CharM();
  void CharterStp();
  void AgainCustomerM();
  void NextBtnAL();
  // The token machine and the seats.
  void CameraZoom();
  void TokenMachine(int num);
  void SlipD();
  void ChartrMAgain();
  void CameraZoomB();
  void Charter3M();
  void CharterSeat();
  void downArrow(float pX, float pY);
  void DoorChime();
  // The arrow on the printed slip, small enough to stay off the machine's keys above it.
  static void PointAtSlip();

 protected:
  void AfterTargetCard() override;
  void PressPlayAt(engine::Vec2 world) override;

 private:
  engine::Routine ZoomIn();
  engine::Routine ZoomOut();
  void CreateCustomer(int32_t i);
  void PrepareCustomer();
  void OpenDoor();
  void DrawOrderValue();
  void LightTokenButtons();
  void PrintSlip();
  void PressNextBtn();
  engine::GameObject* SeatPicture(const std::string& name);
  std::string CurrentFigure() const;

  float zoomedOutY_ = 0;  // the camera's height before it zoomed in, where zooming out brings it back
};

}  // namespace game
