#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

// What the lobby needs of the scene data before a child can play it: every lobby level of the
// grid brings at least one customer and no more than there are character templates (element 0
// aside), and every template has a picture as its child 3 and a character number as the fifth
// character of its name.
// Each problem is one line naming the level or the template; none when the data is playable.
std::vector<std::string> LobbyDataProblems(const std::vector<std::unique_ptr<engine::GameObject>>& levelSelection,
                                           const std::vector<std::unique_ptr<engine::GameObject>>& lobby);
// The same for the two scene files; a file that cannot be read is one problem.
std::vector<std::string> LobbyDataProblems(const std::filesystem::path& levelSelection,
                                           const std::filesystem::path& lobby);

}  // namespace game
