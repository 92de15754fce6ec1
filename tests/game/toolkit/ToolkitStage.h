#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/RegisterGame.h"

namespace game {

// The toolkit's test stage (fixtures/toolkit/stage.json) in a headless game, advanced by real frames.
class ToolkitStage : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  ToolkitStage() : harness(Registered()) {
    harness.LoadSceneFile(std::string(BUSY_TEST_FIXTURES) + "/toolkit/stage.json");
  }

  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* object = harness.Find(name);
    if (!object) ADD_FAILURE() << "the stage has no " << name;
    return *object;
  }
  // A behaviour attached the way scene data attaches it: by its registered type name.
  engine::Component& Attach(const std::string& objectName, const std::string& typeName) {
    const engine::ComponentType* type = engine::Components().Find(typeName);
    if (!type) ADD_FAILURE() << typeName << " is not registered";
    return Object(objectName).AddComponent(type->create());
  }
  // Frames whose clock steps land exactly on round readings.
  void ClockSteps(int count, float step) {
    for (int i = 0; i < count; ++i) harness.Game().Frame(step);
  }
  float Clock() { return harness.Game().GetClock().Time(); }

  engine::Harness harness;

 private:
  static engine::Harness::Setup Registered() {
    engine::RegisterEngineComponents();
    RegisterGame();
    return {.draw = false};
  }
};

}  // namespace game
