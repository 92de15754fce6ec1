#include "engine/app/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/app/Options.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

// Why the folder cannot hold the saves; empty when it can (it exists then).
std::string Unusable(const fs::path& folder) {
  if (folder.empty()) return "no folder named";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return ec.message();
  if (!fs::is_directory(folder, ec)) return "not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "cannot write there";
  return "";
}

// Where the user keeps application data, best first, with what was wrong with each one skipped.
std::vector<fs::path> UserDataFolders() {
  std::vector<fs::path> folders;
  // Only an absolute path counts; an empty or relative one is ignored.
  auto offer = [&folders](const char* variable, const char* value, const fs::path& below) {
    if (!value || !*value) return;
    if (fs::path(value).is_relative()) {
      Log::Info(std::string(variable) + " is not an absolute path and is ignored: " + value);
      return;
    }
    folders.push_back(fs::path(value) / below);
  };
  offer("XDG_DATA_HOME", std::getenv("XDG_DATA_HOME"), "");
  offer("HOME", std::getenv("HOME"), ".local/share");
  if (const passwd* user = ::getpwuid(::getuid())) offer("the account's home", user->pw_dir, ".local/share");
  return folders;
}
}  // namespace

std::optional<fs::path> ChooseDataFolder(const Options& options, std::string& error) {
  if (options.dataDir) {
    if (std::string problem = Unusable(*options.dataDir); !problem.empty()) {
      error = "--data-dir " + options.dataDir->string() + ": " + problem;
      return std::nullopt;
    }
    return *options.dataDir;
  }
  for (const fs::path& base : UserDataFolders()) {
    const fs::path folder = base / "BusyOffice" / "busyoffice";
    if (std::string problem = Unusable(folder); !problem.empty()) {
      Log::Info("Cannot save into " + folder.string() + " (" + problem + "); trying the next place");
      continue;
    }
    Log::Info("Saving into " + folder.string());
    return folder;
  }
  error = "no folder to save into: set HOME or XDG_DATA_HOME to a folder this user can write, or give --data-dir";
  return std::nullopt;
}

}  // namespace engine
