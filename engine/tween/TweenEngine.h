#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneListener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRequest.h"

namespace engine {

// Runs every motion of the game on the scaled game clock; the main loop advances it once a frame
// after the routines. Register it with the scene (`scene.AddListener(tweens)`, and remove it before
// it goes if the scene lives longer) so that a destroyed object's motions vanish with it, without
// their completions.
//
// Choices the game leaves to the engine:
// - A motion that starts (after its delay) on an object where an earlier motion of the same kind
//   still runs replaces it, so two tweens never fight over an axis; fade and colour count as one
//   kind. The replaced one ends without its completion.
// - A fade or colour change reaches only the object's own material colour, never its children
//   (Tween::MaterialColorOf is the one place that picks the colour; UI graphics join there).
// - A motion pauses, delay included, while its object is inactive in the hierarchy.
// - Rotation targets are run straight there: -1080 from 0 is three whole turns.
class TweenEngine : public SceneListener {
 public:
  TweenEngine() = default;
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // The start values are read when the motion starts, after its delay.
  void Start(TweenRequest request);
  // Ends every motion of the object, waiting ones included, without completions; a completion
  // already due this frame is dropped as well.
  void StopAll(GameObject& object);
  // Moves every motion on by one frame, then calls the completions of those that ended, in the
  // order they were requested. Completions may start and stop motions.
  void Advance(float scaledDeltaTime);
  // Motions requested and not yet ended, waiting ones included.
  size_t Count() const { return live_; }
  bool IsTweening(const GameObject& object) const;

  void OnObjectDestroyed(GameObject& object) override;
  void OnComponentDestroyed(Component& component) override;

 private:
  // Where a motion lives: its kind's pool and its slot there, which it keeps for life.
  struct TweenId {
    TweenKind kind;
    std::uint32_t slot;
    bool operator==(const TweenId&) const = default;
  };
  struct Completion {
    std::string method;
    GameObject* target = nullptr;
  };
  // The motions of one kind. A frame walks the pools one after the other, so the work per motion
  // does not change from one motion to the next; freed slots are reused.
  struct Pool {
    std::vector<Tween> tweens;            // a free slot has no object
    std::vector<Completion> completions;  // parallel to tweens, kept out of the per-frame pass
    std::vector<std::uint32_t> freeSlots;
    void Clear() {
      tweens.clear();
      completions.clear();
      freeSlots.clear();
    }
  };
  struct DueCompletion {
    std::uint64_t serial;
    GameObject* object;  // the object that moved, so that stopping it drops the call
    Completion completion;
    bool dropped = false;
  };

  Pool& PoolOf(TweenKind kind) { return pools_[static_cast<size_t>(kind)]; }
  Tween& At(TweenId id) { return PoolOf(id.kind).tweens[id.slot]; }
  const Tween& At(TweenId id) const { return pools_[static_cast<size_t>(id.kind)].tweens[id.slot]; }
  Completion& CompletionAt(TweenId id) { return PoolOf(id.kind).completions[id.slot]; }

  void Step(TweenId id, float dt);
  void ReplaceEarlier(TweenId id);
  void Finish(TweenId id);
  void Free(TweenId id);
  void Index(const GameObject& object, TweenId id);
  void Unindex(const GameObject& object, TweenId id);
  void CallDueCompletions();

  std::array<Pool, kTweenKindCount> pools_;
  // The motions that move an object or call it on completion.
  std::unordered_map<const GameObject*, std::vector<TweenId>> byObject_;
  std::vector<DueCompletion> due_;
  std::uint64_t nextSerial_ = 0;
  size_t live_ = 0;
};

// The tween engine of the running game.
TweenEngine& Tweens();

}  // namespace engine
