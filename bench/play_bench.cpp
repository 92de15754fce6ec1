// Levels played through as a child plays them, headless with drawing and paced as a window paces
// its frames: a lobby level into the counter desk, an ATM level and a cafeteria level, each from
// the level grid. Prints for every scene of a play (and for the lobby's zoom on its own) the time
// its entry took, from its load to its first frame drawn, the median and longest frame after that,
// its peak memory and its allocations per frame. The plays run twice: pinned to two cores, as on a
// small phone, and free; each way twice, in a process each, with the store of made pictures empty
// as on a first start, then as a later start finds it.
#include <SDL.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/ProcessMeasures.h"
#include "engine/app/Harness.h"
#include "engine/app/RunApp.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/ads/AdsConsent.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SceneRouting.h"
#include "game/stations/atm/AtmScene.h"
#include "game/stations/cafeteria/Cafeteria.h"
#include "sdk/ads/HouseAdLayout.h"
#include "sdk/ads/HouseAds.h"
#include "tests/game/counter/DeskPlay.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using game::BuildIndex;

constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr auto kPicturesPoll = std::chrono::milliseconds(1);
constexpr int kPatience = 60 * 60;  // frames: far longer than any step of a level takes

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::string SceneName(int index) {
  static const std::map<int, std::string> names = {
      {BuildIndex::kMainMenu, "menu"},  {BuildIndex::kLevelSelection, "grid"},
      {BuildIndex::kLobby, "lobby"},    {BuildIndex::kCounter, "desk"},
      {BuildIndex::kAtm, "atm"},        {BuildIndex::kCafeteria, "cafeteria"},
      {BuildIndex::kLoading, "loading"}};
  auto it = names.find(index);
  return it != names.end() ? it->second : "scene " + std::to_string(index);
}

// One stretch of a play: a scene, or the lobby while its camera is zoomed in.
struct Stretch {
  std::string name;
  double entryMs = -1;  // none for a stretch the scene did not load into
  std::vector<double> frames;
  bench::Allocations allocations;
  long peakKb = 0;
};

// Times every frame of one play and splits the play into stretches.
class PlayRecorder {
 public:
  explicit PlayRecorder(Harness& h) : h_(h) {
    bench::ResetPeakMemory();
    h_.AfterEachFrame([this](Clock::duration took) { OnFrame(took); });
  }
  ~PlayRecorder() { h_.AfterEachFrame({}); }

  std::vector<Stretch> Finish() {
    Close();
    return std::move(done_);
  }

 private:
  std::string NameNow() const {
    std::string scene = SceneName(h_.BuildIndex());
    Camera* camera = Camera::Main();
    if (h_.BuildIndex() == BuildIndex::kLobby && camera && camera->orthographicSize < lobbySize_ - 1e-3f)
      return "lobby zoom";
    return scene;
  }

  void Close() {
    if (current_.name.empty()) return;
    current_.peakKb = bench::PeakMemoryKilobytes();
    bench::Allocations now = bench::AllocationsSoFar();
    current_.allocations = {now.count - allocationsAtStart_.count, now.bytes - allocationsAtStart_.bytes};
    done_.push_back(std::move(current_));
    current_ = {};
  }

  void OnFrame(Clock::duration took) {
    Clock::time_point end = Clock::now(), start = end - took;
    int index = h_.BuildIndex();
    if (index != index_) {
      // The scene loaded at the end of this frame: its entry runs from here to its first frame drawn.
      index_ = index;
      entryStart_ = start;
      entering_ = true;
      if (Camera* camera = Camera::Main(); camera && index == BuildIndex::kLobby) lobbySize_ = camera->orthographicSize;
      Open(SceneName(index));
    } else if (entering_) {
      if (!h_.Game().WaitingForPictures()) {
        entering_ = false;
        current_.entryMs = Milliseconds(end - entryStart_);
        allocationsAtStart_ = bench::AllocationsSoFar();
      }
    } else {
      if (std::string name = NameNow(); name != current_.name) Open(name);
      current_.frames.push_back(Milliseconds(took));
    }
    // As a window waits: it looks in again at once while finished pictures wait to be taken in.
    if (h_.Game().WaitingForPictures() || h_.Game().SceneLoadedThisFrame()) {
      if (!h_.Game().PictureWorkInHand()) std::this_thread::sleep_for(kPicturesPoll);
    } else
      std::this_thread::sleep_until(start + kFramePeriod);
  }

  void Open(const std::string& name) {
    Close();
    current_.name = name;
    bench::ResetPeakMemory();
    allocationsAtStart_ = bench::AllocationsSoFar();
  }

  Harness& h_;
  int index_ = -1;
  float lobbySize_ = 0;
  bool entering_ = false;
  Clock::time_point entryStart_;
  bench::Allocations allocationsAtStart_;
  Stretch current_;
  std::vector<Stretch> done_;
};

// The store of made pictures the starts of one way share: empty at first, as on the first start after
// an install.
std::filesystem::path pictureStore;

// A game on a fresh data folder, as a new process, with the privacy panel accepted long ago.
class Play : public countertest::DeskPlay {
 public:
  explicit Play(uint64_t seed)
      : dataDir_(std::filesystem::temp_directory_path() /
                 ("busyoffice-play-" + std::to_string(std::random_device{}()))) {
    game::AdsConsent::isFirstTime = true;
    game::LoadingScreen::stop_ads_at_play = false;
    game::LoadingScreen::loadlevelindex = 0;
    std::filesystem::create_directories(dataDir_);
    Harness::Setup setup;
    setup.seed = seed;
    setup.dataDir = dataDir_;
    setup.network = true;
    setup.waitForPictures = false;  // as a window: a new scene's pictures are made behind paced frames
    setup.pictureStore = pictureStore;
    h_ = std::make_unique<Harness>(setup);
    h_->Game().GetSettings().SetInt("PolicyOff", 100);
  }
  ~Play() override {
    h_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  Harness& Played() const override { return *h_; }

  bool Until(const std::function<bool()>& condition, const char* what) {
    for (int frame = 0; frame < kPatience; ++frame) {
      if (condition()) return true;
      h_->Frames(1);
    }
    std::fprintf(stderr, "the play never reached: %s\n", what);
    return false;
  }
  bool Shown(const std::string& name) const {
    GameObject* o = h_->Find(name);
    return o && o->ActiveInHierarchy();
  }

  // From the level grid, through its interstitial, into the level's first scene.
  bool OpenLevel(int level, int scene) {
    h_->Game().GetSettings().SetInt("level", level);
    h_->LoadBuildIndex(BuildIndex::kLevelSelection);
    h_->Seconds(1);
    if (!h_->TapObject("Level" + std::to_string(level))) return false;
    return PassInterstitials(scene);
  }
  // Closes each interstitial on the way, as a child would, until that scene has opened.
  bool PassInterstitials(int scene) {
    for (int frame = 0; frame < kPatience; ++frame) {
      if (h_->BuildIndex() == scene) {
        h_->Frames(1);
        return true;
      }
      if (sdk::HouseAds::Current()->Stage().CloseButtonVisible()) {
        CameraView view = h_->Game().GetRenderer()->MainView();
        h_->Tap(view.PixelToWorld(sdk::house_layout::CloseButtonOf(view).center));
      } else {
        h_->Frames(1);
      }
    }
    std::fprintf(stderr, "the play never reached scene %d\n", scene);
    return false;
  }

  std::string Picture(const std::string& name) const {
    const auto* sprite = Object(name).GetComponent<SpriteRenderer>();
    return sprite && sprite->sprite ? sprite->sprite->ResourcePath() : "";
  }
  std::vector<int> LitTokenButtons() const {
    std::vector<int> lit;
    for (int n = 1; n <= 10; ++n)
      if (Picture("Btn" + std::to_string(n)) == "HighSchool/BtnLit" + std::to_string(n)) lit.push_back(n);
    return lit;
  }

  // Level 1: its customer through the token machine (the camera's zoom) to a seat, then every form
  // at the desk to the complete popup.
  bool LobbyIntoDesk() {
    if (!OpenLevel(1, BuildIndex::kLobby)) return false;
    if (!Until([this] { return !LitTokenButtons().empty(); }, "lit token buttons")) return false;
    std::vector<int> lit = LitTokenButtons();
    for (auto n = lit.rbegin(); n != lit.rend(); ++n) h_->TapObject("Btn" + std::to_string(*n));
    if (!Until([this] { return Object("Arrow").GetComponent<SpriteRenderer>()->tint.a == 1; }, "the slip"))
      return false;
    h_->Drag("Token Slip", Object("F_Hand").transform.Position().xy());
    if (!Until([this] { return h_->Find("StandChartr1") && Object("StandChartr1").Parent() == &Object("MyCustomers"); },
               "the customer seated"))
      return false;
    Vec3 last = Object("NextBtn").transform.localPosition;
    if (!Until(
            [&] {
              Vec3 now = Object("NextBtn").transform.localPosition;
              bool resting = now == last && std::abs(now.x - 7.27f) < 1e-4f && std::abs(now.y + 5.05f) < 1e-4f;
              last = now;
              return resting;
            },
            "NextBtn at rest"))
      return false;
    h_->TapObject("NextBtn");
    if (!PassInterstitials(BuildIndex::kCounter)) return false;
    for (size_t form = 0; form < lit.size(); ++form) ServeForm();
    return Until([this] { return Desk().Final; }, "the desk's complete popup");
  }

  // Level 31: a balance for the first customer, cash for the second.
  bool Atm() {
    if (!OpenLevel(31, BuildIndex::kAtm)) return false;
    for (int machine = 1; machine <= 2; ++machine) {
      if (!Until([this] { return Object("ATMScene").GetComponent<game::AtmScene>()->MachineIsOk; }, "the customers"))
        return false;
      h_->TapObject("Machine" + std::to_string(machine));
      h_->Drag("DebitCard", {-1.1f, 0.2f});
      if (!Until([this] { return Object("Key1").GetComponent<Button>()->IsPressable(); }, "the keypad")) return false;
      for (char digit : DeskPlay::Text("CodeText")) h_->TapObject(std::string("Key") + digit);
      h_->TapObject("KeyEnter");
      if (!Until([this] { return Shown("AtmSelectionBtns"); }, "the services")) return false;
      if (machine == 1) {
        h_->TapObject("BalanceBtn");
        if (!Until([this] { return Object("ATMScene").GetComponent<game::AtmScene>()->SlipALert; }, "the receipt"))
          return false;
        h_->Seconds(0.5f);
        h_->TapObject("ATMSlip");
      } else {
        h_->TapObject("WithdrawalBtn");
        h_->TapObject("Amount50");
        h_->Seconds(3);
        h_->TapObject("Price");
      }
    }
    return Until([this] { return Shown("FinalPopup"); }, "the ATM's complete popup");
  }

  // Level 21: every customer's dishes onto the tray and the notes into the box.
  bool Cafeteria() {
    if (!OpenLevel(21, BuildIndex::kCafeteria)) return false;
    auto& cafe = *Object("Cafeteria").GetComponent<game::Cafeteria>();
    for (int customer = 1; customer <= 2; ++customer) {
      std::string bubble = "Order Bubble" + std::to_string(customer);
      if (!Until([&] { return Object(bubble).transform.localScale.x == 1; }, "the order")) return false;
      std::vector<int> dishes;
      for (int i = 0; i <= cafe.RendomOOrder && i < static_cast<int>(cafe.OrderValue.size()); ++i)
        dishes.push_back(cafe.OrderValue[static_cast<size_t>(i)]);
      for (int dish : dishes) h_->Drag("DealD" + std::to_string(dish), {0.245f, -0.06f});
      if (!Until([&] { return cafe.PriceAlert; }, "the notes out")) return false;
      h_->Seconds(1.2f);
      for (int round = 0; round < 20 && !cafe.arrayOfGeneratedNotes.empty(); ++round)
        h_->Tap(cafe.arrayOfGeneratedNotes.back()->GetComponent<SpriteRenderer>()->WorldBounds().Center());
    }
    return Until([this] { return Shown("FinalPopup"); }, "the cafeteria's complete popup");
  }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<Harness> h_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void Report(const char* play, bool finished, const std::vector<Stretch>& stretches, long peakKb) {
  std::printf("%s%s, peak memory %.1f MB\n", play, finished ? "" : " (NOT FINISHED)", peakKb / 1024.0);
  for (const Stretch& s : stretches) {
    if (s.frames.empty() && s.entryMs < 0) continue;
    double longest = s.frames.empty() ? 0 : *std::max_element(s.frames.begin(), s.frames.end());
    double perFrame = s.frames.empty() ? 0 : static_cast<double>(s.allocations.count) / s.frames.size();
    char entry[32] = "-";
    if (s.entryMs >= 0) std::snprintf(entry, sizeof entry, "%.1f", s.entryMs);
    std::printf(
        "  %-11s entry %6s ms  median %5.2f ms  longest %6.2f ms  peak %5.1f MB  %6.0f allocations/frame  %5zu "
        "frames\n",
        s.name.c_str(), entry, Median(s.frames), longest, s.peakKb / 1024.0, perFrame, s.frames.size());
  }
}

// The plays to run: all, or those whose name holds this (for a profile of one).
std::string onlyPlays;

template <typename Level>
void Time(const char* name, uint64_t seed, Level level) {
  if (std::string(name).find(onlyPlays) == std::string::npos) return;
  Play play(seed);
  bench::ResetPeakMemory();
  PlayRecorder recorder(play.Played());
  bool finished = level(play);
  std::vector<Stretch> stretches = recorder.Finish();
  long peak = 0;
  for (const Stretch& s : stretches) peak = std::max(peak, s.peakKb);
  Report(name, finished, stretches, peak);
}

void PlayAll(const char* where) {
  std::printf("== %s\n", where);
  Time("lobby level 1 into the desk", 6, [](Play& p) { return p.LobbyIntoDesk(); });
  Time("ATM level 31", 3, [](Play& p) { return p.Atm(); });
  Time("cafeteria level 21", 9, [](Play& p) { return p.Cafeteria(); });
  std::fflush(stdout);
}

// Runs this program again for one start of one way, and waits for it.
void RunStart(const char* self, const std::string& way, const char* start, const std::string& store) {
  pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", self, way.c_str(), "--start", start, store.c_str(), onlyPlays.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  // play_bench [--free | --two-cores [PLAY]]: one way only, and only the plays whose name holds PLAY.
  // Each start of each way runs in a process of its own, as a game's starts do, so one's memory never
  // shows in another's peaks; the two starts of a way share a store of made pictures.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 4 && args[1] == "--start") {
    const bool pinned = args[0] == "--two-cores";
    if (pinned) {
      cpu_set_t cpus;
      CPU_ZERO(&cpus);
      CPU_SET(0, &cpus);
      CPU_SET(1, &cpus);
      sched_setaffinity(0, sizeof cpus, &cpus);
    }
    pictureStore = args[3];
    if (args.size() > 4) onlyPlays = args[4];
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
    engine::RegisterEngineComponents();
    game::RegisterGame();
    TTF_Init();
    PlayAll(((pinned ? "pinned to cores 0 and 1, " : "free, ") + args[2] + " start").c_str());
    engine::CloseGameFonts();
    return 0;
  }
  std::vector<std::string> ways = {"--two-cores", "--free"};
  if (!args.empty()) ways = {args[0]};
  if (args.size() > 1) onlyPlays = args[1];
  for (const std::string& way : ways) {
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("busyoffice-pictures-" + std::to_string(std::random_device{}()));
    for (const char* start : {"first", "later"}) RunStart(argv[0], way, start, store.string());
    std::filesystem::remove_all(store);
  }
  return 0;
}
