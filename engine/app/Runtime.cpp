#include "engine/app/Runtime.h"

#include "engine/app/GameHooks.h"
#include "engine/render/DrawContext.h"
#include "engine/storage/SaveFolderLock.h"

namespace engine {

namespace {
std::unique_ptr<Renderer> RendererFor(const Runtime::Config& config) {
  if (config.sdlRenderer) return std::make_unique<Renderer>(config.sdlRenderer);
  if (config.outputToCome) return std::make_unique<Renderer>(*config.outputToCome);
  return nullptr;
}
}  // namespace

Runtime::Runtime(Config config)
    : random_(config.seed),
      audio_(std::move(config.audio)),
      platform_(std::move(config.platform)),
      settings_(config.dataDir / "settings.txt", [](const std::string& message) { Log::Error(message); }),
      renderer_(RendererFor(config)),
      scenes_(scene_, config.scenesFolder),
      services_(MakeServices()),
      waitForPictures_(config.waitForPictures) {
  if (renderer_ && config.redrawChangesOnly) renderer_->RedrawChangesOnly();
  if (renderer_ && !config.waitForPictures) renderer_->Textures().MakeNewSizesBehindFrames();
  if (renderer_ && config.pictureStore) renderer_->Textures().KeepPicturesIn(*config.pictureStore);
  platform_->SetNetworkOverride(config.network);
  scene_.AddListener(tweens_);
  scene_.AddListener(physics_);
  scene_.AddListener(ui_);
  scene_.AddListener(pointers_);
  scenes_.OnSceneLoaded([this](int) {
    // A key held while one scene ends must not act in the next one.
    input_.ForgetHeldKeys();
    scenePrepared_ = false;
  });
  if (Hooks().onRunStart) Hooks().onRunStart();
  overlays_.Add(saveNotice_);
}

void Runtime::AttachOutput(SDL_Renderer* sdl, bool redrawChangesOnly) {
  if (!renderer_->Attach(sdl)) scenePrepared_ = false;
  if (redrawChangesOnly) renderer_->RedrawChangesOnly();
}

void Runtime::StopSaving(const std::string& reason) {
  Log::Error(reason + "; nothing this game changes will be saved");
  settings_.StopWriting(reason);
  hadError_ = true;
}

void Runtime::GuardSaving(SaveFolderLock& lock) {
  if (!lock.Held()) return StopSaving(lock.Problem());
  settings_.CheckBeforeEachWrite([&lock] { return lock.Confirm(); });
}

Runtime::~Runtime() {
  // Behaviours may still reach the services while the scene is taken down.
  scene_.Clear(false);
  audio_->Shutdown();
}

Services Runtime::MakeServices() {
  Services s;
  s.clock = &clock_;
  s.routines = &routines_;
  s.delayedCalls = &delayedCalls_;
  s.random = &random_;
  s.input = &input_;
  s.scenes = &scenes_;
  s.tweens = &tweens_;
  s.renderer = renderer_.get();
  s.audio = audio_.get();
  s.platform = platform_.get();
  s.settings = &settings_;
  s.physics = &physics_;
  s.ui = &ui_;
  s.overlays = &overlays_;
  return s;
}

CameraView Runtime::View() const {
  return renderer_ ? renderer_->MainView() : CameraView{Letterbox(1350, 900, 1.5f), {0, 0}, 5};
}

void Runtime::Frame(float realStep) {
  loadedThisFrame_ = false;
  // An overlay that held the game when the press came has it, even if it lets go in this frame.
  if (overlays_.HoldsGame()) input_.TakePointerPress();
  overlays_.Tick(realStep, input_, View());
  if (held_ || overlays_.HoldsGame() || waitingForPictures_) return;
  StepGame(realStep);
}

void Runtime::StepGame(float realStep) {
  clock_.BeginFrame(realStep);
  scene_.StartPending();
  CameraView view = View();
  pointers_.Dispatch(scene_, input_, ui_, view);
  physics_.NotifyTriggerContacts(scene_);
  scene_.UpdateBehaviours();
  routines_.ResumeDue(clock_);
  tweens_.Advance(clock_.DeltaTime());
  delayedCalls_.RunDue(clock_);
  scene_.FlushDestroyed();
  bool pending = scenes_.HasPendingLoad();
  if (!scenes_.ApplyPendingLoad(waitForPictures_)) hadError_ = true;
  loadedThisFrame_ = pending && !scenes_.HasPendingLoad();
}

// Just before the new scene's first drawn frame: by then its behaviours have started and run once,
// so what they hide or move away at once is left for later instead of holding up that frame.
bool Runtime::PrepareScene() {
  if (scenePrepared_ || !renderer_) return false;
  scenePrepared_ = true;
  renderer_->PrepareScene(scene_);
  return true;
}

bool Runtime::Draw(bool always) {
  // A scene that asks for the next one before it was ever drawn (in a window, its read may outlast
  // that frame) is never drawn, as when the load came at once.
  bool replacedUnseen = !scenePrepared_ && scenes_.HasPendingLoad();
  if (!renderer_ || ((loadedThisFrame_ || replacedUnseen) && !always)) return false;
  bool preparedNow = PrepareScene();
  // Until the last picture is in, the game shows nothing new and holds, so it never moves on unseen;
  // before the window is open the pictures can only be made.
  if (!renderer_->HasOutput()) {
    waitingForPictures_ = true;
    return false;
  }
  // The frame that prepares the scene has had its share of time: it only sets the workers going.
  waitingForPictures_ = !waitForPictures_ && !always && (preparedNow || renderer_->PicturesPending(scene_));
  if (waitingForPictures_) return false;
  // A window has taken everything in by now, a slice of a frame at a time; a fixed-step run waits here.
  if (waitForPictures_ || always) renderer_->FinishPictures(scene_);
  bool drawn = renderer_->DrawFrame(scene_, [this](DrawContext& context) { overlays_.Draw(context); });
  return drawn || always;
}

}  // namespace engine
