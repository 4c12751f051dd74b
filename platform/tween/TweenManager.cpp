/*
 * Holds a world's tweens and advances them from a frame hook after the update phase. Killing a
 * tween or nesting it in a sequence only sets a flag; the entry stays in the list, skipped by
 * updates, queries and kills, until Compact takes it out. Compact does nothing while Update is
 * looping, so the loop's indices stay valid when callbacks kill tweens.
 */
#include "platform/tween/TweenManager.h"

namespace platform {

TweenManager& TweenManager::Of(World& world) {
  TweenManager& manager = world.Slot<TweenManager>();
  // A null world_ marks a manager that is not hooked up yet, so the hook is added once.
  if (!manager.world_) manager.Attach(world);
  return manager;
}

TweenManager& TweenManager::Current() { return Of(World::Current()); }

void TweenManager::Attach(World& world) {
  world_ = &world;
  hook_ = world.AddFrameHook(
      FramePhase::AfterUpdate, [this] { Update(); }, kTweensHookOrder);
}

TweenManager::~TweenManager() {
  if (world_) world_->RemoveFrameHook(hook_);
  // Moved out first, so that destructors run by Release do not meet a list that is being walked.
  std::vector<std::shared_ptr<detail::TweenCore>> tweens = std::move(tweens_);
  for (auto& t : tweens) {
    t->killed = true;
    t->manager = nullptr;
    t->Release();
  }
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
  if (!core || !world_) return;
  core->manager = this;
  core->world = world_;
  // Update skips the tween until frameCount passes this: one made in frame 10 first advances in
  // frame 11.
  core->createdFrame = world_->time().frameCount;
  tweens_.push_back(std::move(core));
}

void TweenManager::Update() {
  ++updating_;
  const TimeState& time = world_->time();
  const size_t count = tweens_.size();  // tweens made meanwhile wait for the next frame
  // Goes by index because a callback may add a tween, and the growing vector would invalidate
  // iterators.
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenCore> t = tweens_[i];  // kept alive through its callbacks
    if (t->killed || t->nested || t->createdFrame >= time.frameCount) continue;
    t->Advance(t->unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  --updating_;
  Compact();
}

void TweenManager::Compact() {
  if (updating_) return;
  std::vector<std::shared_ptr<detail::TweenCore>> dropped;
  std::erase_if(tweens_, [&](const std::shared_ptr<detail::TweenCore>& t) {
    // Only killed tweens are released; a nested one leaves the list with its callbacks intact for
    // its sequence to fire.
    if (t->killed) dropped.push_back(t);
    return t->killed || t->nested;  // nested ones belong to their sequence now
  });
  // Released after the list is settled: their captures may own tween handles.
  for (auto& t : dropped) t->Release();
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  // Collected first, as completion callbacks run by Kill may add tweens to the list.
  std::vector<std::shared_ptr<detail::TweenCore>> matches;
  for (auto& t : tweens_)
    if (!t->killed && !t->nested && t->target == target) matches.push_back(t);
  int killed = 0;
  for (auto& t : matches) {
    if (t->killed) continue;  // a completion callback killed it meanwhile
    t->Kill(complete);
    ++killed;
  }
  // During a frame the killed entries stay until the Compact at the end of an Update.
  if (!updating_ && !world_->inFrame()) Compact();
  return killed;
}

int TweenManager::KillAll(bool complete) {
  // Tweens that completion callbacks create during this call are not in the copy and survive it.
  std::vector<std::shared_ptr<detail::TweenCore>> all;
  for (auto& t : tweens_)
    if (!t->killed && !t->nested) all.push_back(t);
  int killed = 0;
  for (auto& t : all) {
    if (t->killed) continue;
    t->Kill(complete);
    ++killed;
  }
  if (!updating_ && !world_->inFrame()) Compact();
  return killed;
}

std::vector<Tween> TweenManager::TweensOf(const void* target) const {
  std::vector<Tween> out;
  if (!target) return out;
  for (auto& t : tweens_)
    if (!t->killed && !t->nested && t->target == target) out.emplace_back(t);
  return out;
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  // A tween still waiting in its delay counts, since playing is already set; a paused one does
  // not.
  for (auto& t : tweens_)
    if (!t->killed && !t->nested && t->target == target && t->playing && !t->complete) return true;
  return false;
}

int TweenManager::activeCount() const {
  int n = 0;
  // Paused tweens count too, as do completed ones kept for a restart.
  for (auto& t : tweens_) n += (!t->killed && !t->nested) ? 1 : 0;
  return n;
}

}  // namespace platform
