#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace engine {

void TweenEngine::Start(TweenRequest request) {
  if (!request.object) return;
  Pool& pool = PoolOf(request.kind);
  TweenId id{request.kind, static_cast<std::uint32_t>(pool.tweens.size())};
  if (pool.freeSlots.empty()) {
    pool.tweens.emplace_back();
    pool.completions.emplace_back();
  } else {
    id.slot = pool.freeSlots.back();
    pool.freeSlots.pop_back();
  }
  At(id) = Tween::Of(request, nextSerial_++);
  GameObject* target = request.completion.empty() ? nullptr : request.completionTarget;
  CompletionAt(id) = {std::move(request.completion), target};
  Index(*request.object, id);
  if (target && target != request.object) Index(*target, id);
  ++live_;
}

void TweenEngine::StopAll(GameObject& object) {
  for (DueCompletion& due : due_)
    if (due.object == &object) due.dropped = true;
  auto node = byObject_.extract(&object);
  if (node.empty()) return;
  std::vector<TweenId>& ids = node.mapped();
  for (TweenId id : ids)
    if (At(id).object == &object) Free(id);
  // What is left are motions of other objects that call this one when they end.
  std::erase_if(ids, [&](TweenId id) { return At(id).object == nullptr; });
  if (!ids.empty()) byObject_.insert(std::move(node));
}

void TweenEngine::Advance(float scaledDeltaTime) {
  // At time scale 0 nothing moves and no delay runs down.
  if (!(scaledDeltaTime > 0)) return;
  // Completions run after the pass, so nothing starts or stops while it walks the pools.
  for (size_t kind = 0; kind < kTweenKindCount; ++kind) {
    const std::vector<Tween>& tweens = pools_[kind].tweens;
    for (std::uint32_t slot = 0; slot < tweens.size(); ++slot)
      if (tweens[slot].object) Step({static_cast<TweenKind>(kind), slot}, scaledDeltaTime);
  }
  CallDueCompletions();
  if (live_ == 0)
    for (Pool& pool : pools_) pool.Clear();
}

bool TweenEngine::IsTweening(const GameObject& object) const {
  auto it = byObject_.find(&object);
  if (it == byObject_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](TweenId id) { return At(id).object == &object; });
}

void TweenEngine::OnObjectDestroyed(GameObject& object) {
  for (DueCompletion& due : due_)
    if (due.object == &object || due.completion.target == &object) due.dropped = true;
  auto node = byObject_.extract(&object);
  if (node.empty()) return;
  for (TweenId id : node.mapped()) {
    if (At(id).object == &object)
      Free(id);
    else
      CompletionAt(id).target = nullptr;  // the motion goes on and calls no one
  }
}

void TweenEngine::OnComponentDestroyed(Component& component) {
  // The colour may have belonged to that component: look it up again next frame, when the
  // component no longer counts.
  auto it = byObject_.find(&component.gameObject());
  if (it == byObject_.end()) return;
  for (TweenId id : it->second) At(id).color = nullptr;
}

void TweenEngine::Step(TweenId id, float dt) {
  Tween& tween = At(id);
  if (!tween.object->ActiveInHierarchy()) return;
  tween.elapsed += dt;
  if (!tween.running) {
    if (!tween.DelayOver()) return;
    tween.Begin();
    ReplaceEarlier(id);
  }
  if (tween.Apply()) Finish(id);
}

void TweenEngine::ReplaceEarlier(TweenId id) {
  const Tween& started = At(id);
  // Backwards, because freeing a motion removes it from this very list.
  std::vector<TweenId>& ids = byObject_.find(started.object)->second;
  for (size_t i = ids.size(); i-- > 0;) {
    const TweenId other = ids[i];
    const Tween& earlier = At(other);
    if (other != id && earlier.object == started.object && earlier.running && SameKind(earlier.kind, started.kind))
      Free(other);
  }
}

void TweenEngine::Finish(TweenId id) {
  GameObject* object = At(id).object;
  const std::uint64_t serial = At(id).serial;
  GameObject* target = CompletionAt(id).target;
  std::string method = std::move(CompletionAt(id).method);
  Free(id);
  if (target) due_.push_back({serial, object, {std::move(method), target}});
}

void TweenEngine::Free(TweenId id) {
  Tween& tween = At(id);
  Completion& completion = CompletionAt(id);
  Unindex(*tween.object, id);
  if (completion.target && completion.target != tween.object) Unindex(*completion.target, id);
  tween.object = nullptr;
  completion.method.clear();
  completion.target = nullptr;
  PoolOf(id.kind).freeSlots.push_back(id.slot);
  --live_;
}

void TweenEngine::Index(const GameObject& object, TweenId id) {
  byObject_[&object].push_back(id);
}

void TweenEngine::Unindex(const GameObject& object, TweenId id) {
  auto it = byObject_.find(&object);
  if (it == byObject_.end()) return;  // taken out by the caller while it works on that object
  std::erase(it->second, id);
  if (it->second.empty()) byObject_.erase(it);
}

void TweenEngine::CallDueCompletions() {
  std::sort(due_.begin(), due_.end(), [](const auto& a, const auto& b) { return a.serial < b.serial; });
  // By index: a completion may drop later ones (StopAll, a destroyed target) but adds none.
  for (size_t i = 0; i < due_.size(); ++i)
    if (!due_[i].dropped) due_[i].completion.target->SendMessage(due_[i].completion.method);
  due_.clear();
}

TweenEngine& Tweens() {
  return *CurrentServices().tweens;
}

}  // namespace engine
