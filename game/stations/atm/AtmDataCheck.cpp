/*
 * Walks two loaded scene trees and collects a line of text for each thing that would spoil the ATM
 * station. The path overload reads both files and hands the trees to the other overload, which
 * runs CheckLevels on the level grid and then CheckKeypad on the machine's scene, both adding to
 * one list. The trees are only read.
 */
#include "game/stations/atm/AtmDataCheck.h"

#include <functional>

#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/SceneRouting.h"

namespace game {

namespace {
using Roots = std::vector<std::unique_ptr<engine::GameObject>>;
constexpr int kMachines = 3;
// AtmScene.cpp enables and searches the same number of children, so the two must change together.
constexpr size_t kKeypadKeys = 13;

// Searches depth first, a parent before its children, and returns the first match in that order.
const engine::GameObject* FindIn(const Roots& objects, const std::string& name) {
  for (const auto& object : objects) {
    if (object->name == name) return object.get();
    if (const engine::GameObject* inside = FindIn(object->Children(), name)) return inside;
  }
  return nullptr;
}

void ForEachLevel(const Roots& objects, const std::function<void(const BtnsLevel&)>& visit) {
  for (const auto& object : objects) {
    if (const auto* button = object->GetComponent<BtnsLevel>()) visit(*button);
    ForEachLevel(object->Children(), visit);
  }
}

bool KeypadCalls(const engine::GameObject& keypad, const std::string& method, const std::string& argument) {
  for (size_t i = 0; i < kKeypadKeys; ++i) {
    const engine::GameObject* key = keypad.Child(i);
    const auto* button = key ? key->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    for (const engine::PressCall& call : button->onClick)
      if (call.method == method && engine::CallArgAsString(call.arg) == argument) return true;
  }
  return false;
}

void CheckKeypad(const Roots& atm, std::vector<std::string>& problems) {
  const engine::GameObject* keypad = FindIn(atm, "OtherUi");
  if (!keypad) {
    problems.push_back("the ATM has no keypad \"OtherUi\"");
    // Stopping here gives one line for a missing keypad instead of twelve more for its keys.
    return;
  }
  // Zero is needed too: codes run from 1111 to 9998, so 1203 can come up.
  for (char digit = '0'; digit <= '9'; ++digit)
    if (!KeypadCalls(*keypad, "Pressed", std::string(1, digit)))
      problems.push_back(std::string("the ATM keypad has no key for ") + digit + " among its first 13 children");
  for (const char* method : {"ClearBtn", "EnterBtn"})
    if (!KeypadCalls(*keypad, method, ""))
      problems.push_back(std::string("the ATM keypad has no key calling ") + method + " among its first 13 children");
}

void CheckLevels(const Roots& levelSelection, std::vector<std::string>& problems) {
  ForEachLevel(levelSelection, [&problems](const BtnsLevel& button) {
    // The range below is about the ATM's machines, so levels that lead to another station are
    // passed over.
    if (StationOfLevel(button.unlockMeAt) != BuildIndex::kAtm) return;
    // Nobody to serve never ends the level; a fourth customer has no machine to walk to.
    if (button.Customer < 1 || button.Customer > kMachines)
      problems.push_back("level " + std::to_string(button.unlockMeAt) + " brings " + std::to_string(button.Customer) +
                         " customers to the ATM's three machines");
  });
}
}  // namespace

std::vector<std::string> AtmDataProblems(const Roots& levelSelection, const Roots& atm) {
  std::vector<std::string> problems;
  CheckLevels(levelSelection, problems);
  CheckKeypad(atm, problems);
  return problems;
}

std::vector<std::string> AtmDataProblems(const std::filesystem::path& levelSelection,
                                         const std::filesystem::path& atm) {
  try {
    return AtmDataProblems(engine::ReadSceneFile(levelSelection), engine::ReadSceneFile(atm));
  } catch (const engine::SceneError& e) {
    // The first file that fails ends the check, so two unreadable files still give one line. C++
    // leaves open which argument is read first, so that line may be about either file.
    return {std::string("the ATM's data cannot be checked: ") + e.what()};
  }
}

}  // namespace game
