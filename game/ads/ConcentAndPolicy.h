#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A plainer consent panel than the privacy gate: accept or decline, with a privacy text to read.
// Either answer is kept and sets up the ads; after a decline they are non-personalised.
class ConcentAndPolicy : public engine::ComponentOf<ConcentAndPolicy, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ConcentAndPolicy";

  engine::GameObject* consentPanel = nullptr;
  engine::GameObject* privacyPanel = nullptr;

  void Start() override;
  const engine::MethodTableBase* Methods() const override;

  void Accept();
  void Decline();
  void ShowPrivacy();
  void PrivacyOkay();

 private:
  void Answer(int32_t consentSet);
};

}  // namespace game
