/*
 * Builds a tween from the component's fields and relays its completion to a list of listeners.
 * Create runs at Start unless an earlier Play or Restart already made the tween, which created_
 * records. The tween's completion callback leads to FireComplete, which runs each listener under
 * the world's guard.
 */
#include "platform/tween/TweenAnimation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"

namespace platform {

Tween TweenAnimation::MakeTween() {
  switch (animationType) {
    case AnimationType::Move: return TweenMove(transform(), endValueV3, duration);
    case AnimationType::LocalMove: return TweenLocalMove(transform(), endValueV3, duration);
    case AnimationType::Scale: return TweenScale(transform(), endValueV3, duration);
    case AnimationType::None: break;
  }
  return {};
}

void TweenAnimation::Create() {
  // Set even when no tween results, so Play does not try again; Restart does, since it looks at
  // the tween itself.
  created_ = true;
  World::Scope scope(*world());
  tween_ = MakeTween();
  if (!tween_.IsActive()) return;
  // The callback holds a Ref and checks it, as the component may be gone when it runs.
  Ref<TweenAnimation> self(this);
  tween_.SetDelay(delay)
      .SetEase(easeType)
      .SetLoops(loops, loopType)
      .SetUnscaled(isIndependentUpdate)
      .SetAutoKill(autoKill)
      .OnComplete([self] {
        if (TweenAnimation* s = self.get()) s->FireComplete();
      });
  if (!autoPlay) tween_.Pause();
}

void TweenAnimation::Start() {
  if (!created_) Create();
}

void TweenAnimation::OnDestroy() { tween_.Kill(); }

void TweenAnimation::Restart() {
  if (!tween_.IsActive()) Create();
  tween_.Restart();
}

void TweenAnimation::Play() {
  if (!created_) Create();
  tween_.Play();
}

void TweenAnimation::Pause() { tween_.Pause(); }

void TweenAnimation::Kill(bool complete) { tween_.Kill(complete); }

TweenAnimation::ListenerId TweenAnimation::AddOnComplete(std::function<void()> listener) {
  // Ids count up from 1 and are not reused after a removal.
  onComplete_.emplace_back(++lastListener_, std::move(listener));
  return lastListener_;
}

bool TweenAnimation::RemoveOnComplete(ListenerId id) {
  return std::erase_if(onComplete_, [id](const auto& l) { return l.first == id; }) > 0;
}

void TweenAnimation::FireComplete() {
  // A copy: listeners may add or remove listeners.
  auto listeners = onComplete_;
  for (auto& [id, listener] : listeners) {
    // A listener may have destroyed this component.
    if (!IsAlive()) return;
    // Skips a listener that an earlier one removed; one added meanwhile is not in the copy and
    // waits for the next completion.
    bool stillThere =
        std::any_of(onComplete_.begin(), onComplete_.end(), [id = id](const auto& l) { return l.first == id; });
    if (stillThere && listener) world()->Guard("TweenAnimation.onComplete", this, listener);
  }
}

}  // namespace platform
