#pragma once
// Running the real executable from a test, as outside checks do: a separate process whose
// standard output is read line by line.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// The game built beside the running test: build/<preset>/tests/<suite> next to build/<preset>/busyoffice.
inline std::filesystem::path GameExecutable() {
  std::error_code ec;
  std::filesystem::path beside =
      std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "busyoffice";
  if (!ec && std::filesystem::exists(beside)) return beside;
  return std::filesystem::path(BUSY_TEST_FIXTURES) / "../../build/default/busyoffice";
}

// The scene check built beside the game.
inline std::filesystem::path SceneCheckExecutable() { return GameExecutable().parent_path() / "tools" / "scenecheck"; }

// For the shell: our temporary paths hold no quote of their own.
// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) inside operator+ on a literal and a string.
inline std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  quoted.append(path.string()).append("'");
  return quoted;
}

struct ProcessOutput {
  int status = -1;                 // the exit status; -1 when it did not exit normally
  std::vector<std::string> lines;  // standard output
};

inline ProcessOutput RunCommand(const std::string& command) {
  ProcessOutput run;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  std::string text;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, out)) text += buffer;
  int status = pclose(out);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

}  // namespace test_support
