#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct Options;

// The folder the game saves into, created when missing: the one --data-dir names, else
// BusyOffice/busyoffice in the user's data folder ($XDG_DATA_HOME, or ~/.local/share when that
// is unset, empty, relative or unusable). Nothing is written elsewhere: when no folder can be
// used, the reason is in `error` and there is no folder. The folder chosen is logged.
std::optional<std::filesystem::path> ChooseDataFolder(const Options& options, std::string& error);

}  // namespace engine
