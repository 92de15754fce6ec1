#pragma once
#include <cstdint>

#include "engine/core/Vec2.h"
#include "game/shell/SceneRouting.h"

namespace game {

// Where one popup button comes to rest when the popup brings it in (1 s, easeOutElastic).
struct ButtonMove {
  bool moved = false;
  engine::Vec2 target;
  float delay = 0;
};

// What runs out at a station: the countdown of "Timer", the counter's patience bar, or nothing.
enum class TimeLimit { None, Countdown, PatienceBar };

// How the complete popup comes up once the level is complete.
enum class CompletePopup {
  None,            // the lobby hands over to the counter desk instead
  AfterOneSecond,  // FinalPopup: shown 1 s later, armed when its buttons land
  AtOnce,          // shown, armed and cheered in the same frame
  FadeIn,          // FinalPopShow, which the station calls when its last customer has walked off
};

// One station's row of the level outcome: everything that differs between the stations.
struct StationOutcome {
  bool targetCard = false;          // Targt shows the level's target when the scene starts
  bool hidesPanelsAtStart = false;  // the code, not the scene, hides TargetShow and FinalBoxShow
  TimeLimit timeLimit = TimeLimit::None;
  CompletePopup completePopup = CompletePopup::None;
  ButtonMove rateUs, replay;
  ButtonMove next;  // the right-hand button of the complete popup
  // The failed popup's one way on, beside its friendly face: a replay or a rate button beside it
  // would look alike or do nothing for a child who has just run out of time.
  ButtonMove tryAgain;
  bool rateUsPressable = false;                       // "RateUsBtn" is among the buttons a press is tested against
  int32_t replayScene = BuildIndex::kLevelSelection;  // what "ReplayBtn" and "TryBtn" load
  int32_t nextScene = BuildIndex::kLevelSelection;    // what "NextBtn" loads
  int32_t loadingTarget = -1;                         // set as the loading screen's target before NextScene; -1: none
  bool unlocksOnNext = false;
  bool ratePromptEvents = false;  // asks the rate-prompt package at scene start, counts "NextBtn"
};

namespace station_outcome {

constexpr float kButtonRow = -1.086f;

inline constexpr StationOutcome kAtm{
    .targetCard = true,
    .hidesPanelsAtStart = true,
    .timeLimit = TimeLimit::Countdown,
    .completePopup = CompletePopup::AfterOneSecond,
    .rateUs = {true, {-1.83f, kButtonRow}, 0.5f},
    .replay = {true, {0.02f, kButtonRow}, 0.6f},
    .next = {true, {1.89f, kButtonRow}, 0.7f},
    .tryAgain = {true, {0.95f, kButtonRow}, 0.7f},
    .rateUsPressable = true,
    .replayScene = BuildIndex::kAtm,
    .unlocksOnNext = true,
};

inline constexpr StationOutcome kCafeteria{
    .targetCard = true,
    .timeLimit = TimeLimit::Countdown,
    .completePopup = CompletePopup::AtOnce,
    .rateUs = {true, {-1.83f, kButtonRow}, 0.5f},
    .replay = {true, {0.02f, kButtonRow}, 0.6f},
    .next = {true, {1.89f, kButtonRow}, 0.7f},
    .tryAgain = {true, {0.95f, kButtonRow}, 0.7f},
    .rateUsPressable = true,
    .replayScene = BuildIndex::kCafeteria,
    .unlocksOnNext = true,
};

inline constexpr StationOutcome kCounter{
    .timeLimit = TimeLimit::PatienceBar,
    .completePopup = CompletePopup::FadeIn,
    .replay = {true, {-0.92f, kButtonRow}, 0.6f},
    .next = {true, {0.95f, kButtonRow}, 0.7f},
    .tryAgain = {true, {0.95f, kButtonRow}, 0.7f},
    .replayScene = BuildIndex::kCounter,
    .unlocksOnNext = true,
    .ratePromptEvents = true,
};

// The lobby ends with a hand-over to the counter desk, not an outcome: its "NextBtn" (moved in by
// the lobby itself) goes through the loading screen.
inline constexpr StationOutcome kLobby{
    .targetCard = true,
    .hidesPanelsAtStart = true,
    .nextScene = BuildIndex::kLoading,
    .loadingTarget = BuildIndex::kCounter,
};

}  // namespace station_outcome

}  // namespace game
