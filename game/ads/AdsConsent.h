#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

namespace game {

class MainMenu;

// The privacy gate over the main menu. On the very first start it holds the policy text, a link
// to the policy page and the start button, and nothing of advertising is set up until that button
// is pressed; on every later start it takes itself away and the ads are set up without asking.
class AdsConsent : public engine::ComponentOf<AdsConsent, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "AdsConsent";

  // True until the ads have been set up in this run.
  static inline bool isFirstTime = true;

  std::string privacyPolicyUrl;
  MainMenu* mainMenu = nullptr;  // asked for the delayed banner on a later start

  // "PolicyOff" holds exactly 100 once the start button has been pressed.
  static bool IsPolicyAccepted();

  void Awake() override;
  void Start() override;
  const engine::MethodTableBase* Methods() const override;

  void ShowBanner();
  void StartPolicyBtnClicked();
  void VisitPolicy();

 private:
  engine::Routine Setting();
};

}  // namespace game
