#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace engine {

void TweenEngine::Start(TweenRequest request) {
  if (!request.object) return;
  std::uint32_t slot;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(tweens_.size());
    tweens_.emplace_back();
    completions_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  tweens_[slot] = Tween::Of(request, nextSerial_++);
  GameObject* target = request.completion.empty() ? nullptr : request.completionTarget;
  completions_[slot] = {std::move(request.completion), target};
  Index(*request.object, slot);
  if (target && target != request.object) Index(*target, slot);
  ++live_;
}

void TweenEngine::StopAll(GameObject& object) {
  for (DueCompletion& due : due_)
    if (due.object == &object) due.dropped = true;
  auto node = byObject_.extract(&object);
  if (node.empty()) return;
  std::vector<std::uint32_t>& slots = node.mapped();
  for (std::uint32_t slot : slots)
    if (tweens_[slot].object == &object) Free(slot);
  // What is left are motions of other objects that call this one when they end.
  std::erase_if(slots, [&](std::uint32_t slot) { return tweens_[slot].object == nullptr; });
  if (!slots.empty()) byObject_.insert(std::move(node));
}

void TweenEngine::Advance(float scaledDeltaTime) {
  // At time scale 0 nothing moves and no delay runs down.
  if (!(scaledDeltaTime > 0)) return;
  // Completions run after the pass, so nothing starts or stops while it walks the slots.
  for (std::uint32_t slot = 0; slot < tweens_.size(); ++slot)
    if (tweens_[slot].object) Step(slot, scaledDeltaTime);
  CallDueCompletions();
  if (live_ == 0) {
    tweens_.clear();
    completions_.clear();
    freeSlots_.clear();
  }
}

bool TweenEngine::IsTweening(const GameObject& object) const {
  auto it = byObject_.find(&object);
  if (it == byObject_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](std::uint32_t slot) { return tweens_[slot].object == &object; });
}

void TweenEngine::OnObjectDestroyed(GameObject& object) {
  for (DueCompletion& due : due_)
    if (due.object == &object || due.completion.target == &object) due.dropped = true;
  auto node = byObject_.extract(&object);
  if (node.empty()) return;
  for (std::uint32_t slot : node.mapped()) {
    if (tweens_[slot].object == &object) Free(slot);
    else completions_[slot].target = nullptr;  // the motion goes on and calls no one
  }
}

void TweenEngine::OnComponentDestroyed(Component& component) {
  // The colour may have belonged to that component: look it up again next frame, when the
  // component no longer counts.
  auto it = byObject_.find(&component.gameObject());
  if (it == byObject_.end()) return;
  for (std::uint32_t slot : it->second) tweens_[slot].color = nullptr;
}

void TweenEngine::Step(std::uint32_t slot, float dt) {
  Tween& tween = tweens_[slot];
  if (!tween.object->ActiveInHierarchy()) return;
  tween.elapsed += dt;
  if (!tween.running) {
    if (!tween.DelayOver()) return;
    tween.Begin();
    ReplaceEarlier(slot);
  }
  if (tween.Apply()) Finish(slot);
}

void TweenEngine::ReplaceEarlier(std::uint32_t slot) {
  const Tween& started = tweens_[slot];
  // Backwards, because freeing a slot removes it from this very list.
  std::vector<std::uint32_t>& slots = byObject_.find(started.object)->second;
  for (size_t i = slots.size(); i-- > 0;) {
    const std::uint32_t other = slots[i];
    const Tween& earlier = tweens_[other];
    if (other != slot && earlier.object == started.object && earlier.running && SameKind(earlier.kind, started.kind))
      Free(other);
  }
}

void TweenEngine::Finish(std::uint32_t slot) {
  GameObject* object = tweens_[slot].object;
  const std::uint64_t serial = tweens_[slot].serial;
  GameObject* target = completions_[slot].target;
  std::string method = std::move(completions_[slot].method);
  Free(slot);
  if (target) due_.push_back({serial, object, {std::move(method), target}});
}

void TweenEngine::Free(std::uint32_t slot) {
  Tween& tween = tweens_[slot];
  Completion& completion = completions_[slot];
  Unindex(*tween.object, slot);
  if (completion.target && completion.target != tween.object) Unindex(*completion.target, slot);
  tween.object = nullptr;
  completion.method.clear();
  completion.target = nullptr;
  freeSlots_.push_back(slot);
  --live_;
}

void TweenEngine::Index(const GameObject& object, std::uint32_t slot) { byObject_[&object].push_back(slot); }

void TweenEngine::Unindex(const GameObject& object, std::uint32_t slot) {
  auto it = byObject_.find(&object);
  if (it == byObject_.end()) return;  // taken out by the caller while it works on that object
  std::erase(it->second, slot);
  if (it->second.empty()) byObject_.erase(it);
}

void TweenEngine::CallDueCompletions() {
  std::sort(due_.begin(), due_.end(), [](const auto& a, const auto& b) { return a.serial < b.serial; });
  // By index: a completion may drop later ones (StopAll, a destroyed target) but adds none.
  for (size_t i = 0; i < due_.size(); ++i)
    if (!due_[i].dropped) due_[i].completion.target->SendMessage(due_[i].completion.method);
  due_.clear();
}

TweenEngine& Tweens() { return *CurrentServices().tweens; }

}  // namespace engine
