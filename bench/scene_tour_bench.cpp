// A tour of every scene of the game, headless with drawing, the way a player meets them: each scene
// requested from the one before, so its load frame is part of the tour, at a window's 60 frames a
// second. Prints the milliseconds per frame of each scene, the longest frame against the median,
// peak memory, allocations per drawn frame, the teardown of many roots, and (when there is a
// display) the time a window takes to its first frame and the CPU of an idle window, with vsync on
// and off.
#include <SDL.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/ProcessMeasures.h"
#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/ui/Fonts.h"
#include "game/RegisterGame.h"
#include "game/shell/BtnsLevel.h"
#include "game/shell/LobbyRoster.h"
#include "game/shell/SelectionS.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kFramesPerScene = 120;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr auto kPicturesPoll = std::chrono::milliseconds(1);

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

long PeakRssKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void Tour() {
  // Two customers from the lobby, so the desk is toured as it is played rather than on its way
  // back to the level selection.
  game::LobbyRoster::CustomerRandNo = {1, 2};
  game::LobbyRoster::AllCustomers = {{1, {3}}, {2, {5}}};
  game::SelectionS::MyBtnNumber = 1;
  game::BtnsLevel::NumbersOfCustomers = 2;
  // As a window runs: a new scene's pictures are made behind paced frames, not waited for in one.
  Harness::Setup setup;
  setup.waitForPictures = false;
  Harness h(setup);
  std::vector<int> indices;
  for (const auto& [index, file] : h.Game().GetScenes().BuildList()) indices.push_back(index);
  std::vector<double> all;
  long drawnFrames = 0, tourAllocations = 0, tourBytes = 0;
  std::printf("%-6s %10s %10s %10s\n", "scene", "median ms", "first ms", "longest ms");
  for (int index : indices) {
    h.Game().GetScenes().LoadScene(index);
    std::vector<double> frames;
    for (int i = 0; i < kFramesPerScene; ++i) {
      bench::Allocations before = bench::AllocationsSoFar();
      auto start = Clock::now();
      h.Frames(1);
      frames.push_back(Milliseconds(Clock::now() - start));
      // While a scene's pictures are made the window only looks in now and then; otherwise it paces.
      if (h.Game().WaitingForPictures()) std::this_thread::sleep_for(kPicturesPoll);
      else std::this_thread::sleep_until(start + kFramePeriod);
      // The load frame and the scene's first frames set it up; the rest are what a player sits through.
      if (i >= 10) {
        ++drawnFrames;
        bench::Allocations after = bench::AllocationsSoFar();
        tourAllocations += after.count - before.count;
        tourBytes += after.bytes - before.bytes;
      }
    }
    std::printf("%-6d %10.2f %10.2f %10.2f\n", index, Median(frames), frames[0],
                *std::max_element(frames.begin(), frames.end()));
    all.insert(all.end(), frames.begin(), frames.end());
  }
  double longest = *std::max_element(all.begin(), all.end()), median = Median(all);
  std::printf("longest frame %.1f ms, median %.2f ms, ratio %.1fx (goal <= 4x, none over 50 ms)\n", longest, median,
              longest / median);
  std::printf("allocations per frame %.0f, %.2f MB per frame\n", double(tourAllocations) / drawnFrames,
              double(tourBytes) / drawnFrames / 1e6);
  std::printf("peak memory of the tour %.1f MB (goal <= 50)\n", PeakRssKilobytes() / 1024.0);
}

double TeardownMilliseconds(int roots) {
  Harness::Setup setup;
  setup.draw = false;
  Harness h(setup);
  for (int i = 0; i < roots; ++i) h.GetScene().AddRoot(std::make_unique<GameObject>("Root"));
  auto start = Clock::now();
  h.GetScene().Clear(false);
  return Milliseconds(Clock::now() - start);
}

void Teardown() {
  double small = TeardownMilliseconds(3000), large = TeardownMilliseconds(30000);
  std::printf("teardown of 30000 roots %.1f ms, of 3000 roots %.2f ms: %.1fx for 10x the roots (linear: ~10x)\n", large,
              small, large / small);
}

long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

long PeakRssOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Waits for the line the game writes when its first frame is on screen; milliseconds since `start`,
// or -1 if it never came.
double FirstFrameMilliseconds(int log, Clock::time_point start) {
  std::string text;
  char chunk[512];
  while (Clock::now() - start < std::chrono::seconds(10) && text.find("First frame on screen") == std::string::npos) {
    ssize_t n = read(log, chunk, sizeof chunk);
    if (n <= 0) return -1;
    text.append(chunk, static_cast<size_t>(n));
  }
  return text.find("First frame on screen") == std::string::npos ? -1 : Milliseconds(Clock::now() - start);
}

// The game started in a window: the time to its first frame on screen, then, on its main menu left
// alone, its CPU over three seconds as a share of one core.
void IdleWindow(const char* vsync) {
  std::string dataDir = "/tmp/busyoffice-tour-" + std::to_string(getpid());
  int log[2];
  if (pipe(log) != 0) return;
  auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(log[1], STDERR_FILENO);
    setenv("SDL_RENDER_VSYNC", vsync, 1);
    execl(BUSY_EXECUTABLE, BUSY_EXECUTABLE, "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(log[1]);
  double firstFrame = FirstFrameMilliseconds(log[0], start);
  std::this_thread::sleep_until(start + std::chrono::seconds(3));
  long before = CpuTicks(pid);
  auto idleStart = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  double cpu = double(CpuTicks(pid) - before) / sysconf(_SC_CLK_TCK) /
               std::chrono::duration<double>(Clock::now() - idleStart).count();
  long peak = PeakRssOf(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  close(log[0]);
  std::filesystem::remove_all(dataDir);
  std::printf("window, SDL_RENDER_VSYNC=%s: first frame on screen %.0f ms after start (goal <= 120), idle %.0f%% of a core, peak memory %.1f MB (goal <= 120)\n",
              vsync, firstFrame, cpu * 100, peak / 1024.0);
}

}  // namespace

int main() {
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
  engine::RegisterEngineComponents();
  game::RegisterGame();
  TTF_Init();
  Tour();
  Teardown();
  engine::CloseGameFonts();
  if (std::getenv("DISPLAY")) {
    IdleWindow("1");
    IdleWindow("0");
  } else {
    std::printf("no display: the idle window is not measured (run under xvfb-run)\n");
  }
  return 0;
}
