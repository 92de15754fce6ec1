/*
 * Compares the lobby's customer templates with the levels that use them and returns each mismatch
 * as a readable message; an empty list means none was found. The checks mirror what HighSchool
 * relies on when it creates customers: a picture at child 3, a digit in the name and enough
 * templates for the level's count. The overload taking paths reads both scenes and passes them to
 * the one that does the checking.
 */
#include "game/stations/lobby/LobbyDataCheck.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFile.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/SceneRouting.h"
#include "game/stations/lobby/CharacterNumber.h"
#include "game/stations/lobby/HighSchool.h"
#include "game/toolkit/SceneData.h"

namespace game {

namespace {
using Roots = SceneRoots;

// An empty string means the template passes. Otherwise the text completes a sentence begun by
// CheckTemplates, and only the first problem of a template is given.
std::string TemplateProblem(const engine::GameObject* model) {
  if (!model) return "is empty";
  const engine::GameObject* picture = model->Child(3);
  if (!picture || !picture->GetComponent<engine::SpriteRenderer>())
    return "\"" + model->name + "\" has no picture as its child 3";
  if (!CharacterNumberOf(model->name))
    return "\"" + model->name + "\" has no character number as the fifth character of its name";
  return {};
}

void CheckTemplates(const HighSchool& lobby, std::vector<std::string>& problems) {
  // Starts at 1 because HighSchool draws from 1 upward, so element 0 may be empty.
  for (size_t d = 1; d < lobby.Customers.size(); ++d)
    if (std::string problem = TemplateProblem(lobby.Customers[d]); !problem.empty())
      problems.push_back("lobby customer template " + std::to_string(d) + " " + problem);
}

void CheckLevels(const Roots& levelSelection, size_t templates, std::vector<std::string>& problems) {
  for (const BtnsLevel* button : ComponentsIn<BtnsLevel>(levelSelection)) {
    // Levels routed to other stations are skipped, as their customer counts do not concern the
    // lobby.
    if (StationOfLevel(button->unlockMeAt) != BuildIndex::kLobby) continue;
    const std::string level = "level " + std::to_string(button->unlockMeAt);
    // Without a customer nobody ever sits down, so "NextBtn" would never come.
    if (button->Customer < 1)
      problems.push_back(level + " brings no customers to the lobby");
    else if (static_cast<size_t>(button->Customer) > templates)
      problems.push_back(level + " asks the lobby for " + std::to_string(button->Customer) + " customers, but it has " +
                         std::to_string(templates) + " character templates");
  }
}
}  // namespace

std::vector<std::string> LobbyDataProblems(const Roots& levelSelection, const Roots& lobby) {
  std::vector<const HighSchool*> controllers = ComponentsIn<HighSchool>(lobby);
  if (controllers.empty()) return {"the lobby scene has no HighSchool controller"};
  const HighSchool& controller = *controllers.front();
  std::vector<std::string> problems;
  CheckTemplates(controller, problems);
  // Element 0 is not counted, so six elements make five templates: a level with 5 customers passes
  // and one with 6 is reported. The test for an empty list keeps the unsigned subtraction from
  // wrapping to a huge number.
  size_t templates = controller.Customers.empty() ? 0 : controller.Customers.size() - 1;
  CheckLevels(levelSelection, templates, problems);
  return problems;
}

std::vector<std::string> LobbyDataProblems(const std::filesystem::path& levelSelection,
                                           const std::filesystem::path& lobby) {
  // A SceneError from either file becomes a single message, so callers get it in the same form as
  // the other problems.
  try {
    return LobbyDataProblems(engine::ReadSceneFile(levelSelection), engine::ReadSceneFile(lobby));
  } catch (const engine::SceneError& e) {
    return {std::string("the lobby's data cannot be checked: ") + e.what()};
  }
}

}  // namespace game
