#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vec2.h"
#include "game/toolkit/MotionKit.h"
#include "game/toolkit/outcome/StationOutcome.h"

namespace game {

// How every station's level ends, written once: the target card, the time limit, the complete and
// failed popups with their buttons, the coins, the unlock, the rate box and the advertisement
// point. A station controller derives from it (or from CashStation), names its row of the station
// table in Outcome(), calls the building blocks from its own steps, and lets its method table
// inherit Methods() so that scene data and completions reach the operations by their names.
class LevelOutcome : public engine::Behaviour {
 public:
  int32_t StoreCoins = 0;  // the coin balance, loaded from "coins" when the scene starts
  bool timerS = false;     // the countdown runs
  float num = 60;          // seconds left on the countdown
  bool TimerS = false;     // the patience bar runs
  bool TaskComplete = false;
  bool Final = false;  // the popup buttons take presses
  // Set in the scene.
  engine::GameObject* FinalBoxShow = nullptr;
  engine::GameObject* TargetShow = nullptr;
  // The rate box and the two popup buttons it stands in for (counter desk).
  engine::GameObject* rateUsBox = nullptr;
  engine::GameObject* nextButton = nullptr;
  engine::GameObject* replayBtn = nullptr;

  // This station's row of the station table.
  virtual const StationOutcome& Outcome() const = 0;
  const engine::MethodTableBase* Methods() const override;
  // Once the level's end is on screen, only the outcome's own operations may still be called.
  bool TakesNamedCall(std::string_view name) const override;

  // The outcome's share of the scene start: the balance shown, the flags cleared, the panels
  // hidden where the station wants it, the rate prompt asked. Starts Targt at target-card stations.
  void BeginOutcome();
  // Every frame: advances the countdown or tests the patience bar; on running out, the station's
  // own share (BeforeFailedPopup) and then the failed popup.
  void RunClock();
  // From the moment the station declares its level complete: the clock stops, the coins are
  // paid once and the complete popup comes up the station's way.
  void CompleteLevel();
  void PayLevelCoins();
  // Every frame, after the clock: this frame's press, unless something above the world took it,
  // goes to the popup's buttons once the level's end is on screen, else to the station's play.
  void TakeWorldPress();
  // The level's end is on screen: the station behind the popup has stopped.
  bool IsClosed() const { return closed_; }
  // The level ends (or may still end) well: its time did not run out.
  bool Won() const { return verdict_ != Verdict::Failed; }

  // Operations by the game's names.
  void Targt();
  void BoxSound();
  void FinalPopup();
  void FinalPopShow();
  void BtnsM();
  void FianlBtnsAL();
  void NextScene();
  void TryScene();
  void ReplayScene();
  void RateScene();
  void showRateUs();
  void ShowAdOnComplete();
  void CoinsLanded();

 protected:
  LevelOutcome() = default;
  LevelOutcome(const LevelOutcome&) = default;

  // The station's start sequence, run when the target card has gone.
  virtual void AfterTargetCard() {}
  // The station's own share of a time-out, before the failed popup.
  virtual void BeforeFailedPopup() {}
  // This frame's press at a world point, while the level is played.
  virtual void PressPlayAt(engine::Vec2 /*world*/) {}

  MotionKit motionKit;

 private:
  engine::Routine TargtRoutine();
  engine::Routine BoxSoundRoutine();
  engine::Routine FinalPopupRoutine();
  engine::Routine LoadAfterPause(int32_t buildIndex, int32_t loadingTarget);
  engine::Routine PauseRoutine();
  engine::Routine AdRoutine();

  enum class Verdict { Open, Complete, Failed };

  void CountDown();
  void TimeOut();
  void CloseStation();
  void PressFinalButtons(engine::Vec2 world);
  void ShowPopup(bool complete);
  void MoveButtonsIn(bool complete);
  bool PatienceBarEmpty() const;
  void Click();
  void PulseForwardButton();

  // Decided once: a time-out after the completion, or a completion after the time-out, changes nothing.
  Verdict verdict_ = Verdict::Open;
  bool closed_ = false;
  // The popup's way on: "NextBtn" on a completed level, "TryBtn" on a failed one.
  std::string forwardButton_;
  // The buttons this popup brought in: the only ones a press may reach.
  std::vector<std::string> liveButtons_;
};

}  // namespace game
