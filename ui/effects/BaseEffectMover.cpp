/*
 * Moves a pooled effect from a start to a target, optionally popping it out to a random point
 * first, then despawns it and reports completion. The chained setters fill in the fields, and
 * OnPlay leads through Play to the pop and the animation. CheckMove holds the travel back until
 * both flags, isStartMoveEnd and isAnimationEnd, are true. Move then calls the OnEnterMove and
 * OnUpdate hooks that a subclass such as EffectMoverEase overrides, and finishes in End.
 * Initialize has to come before the setters, since it wipes what they set.
 */
#include "ui/effects/BaseEffectMover.h"

#include "gamedata/pools/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

// Clears what an earlier use left behind. Both flags start true, meaning there is nothing to wait
// for; Play lowers them only for a pop or an animation that it starts. Durations, moveDelay and
// the pop's mass keep their values.
void BaseEffectMover::Initialize() {
  onComplete = nullptr;
  startTransform = nullptr;
  targetTransform = nullptr;
  startPosition = platform::Vector3::zero();
  targetPosition = platform::Vector3::zero();
  startMovePopPosition = platform::Vector3::zero();
  isStartMoveEnd = true;
  isAnimationEnd = true;
  startScale = 1;
  endScale = 1;
}

// A transform takes precedence over a position and is read when needed, not copied here.
BaseEffectMover& BaseEffectMover::SetStart(platform::Transform* start) {
  startTransform = start;
  return *this;
}
BaseEffectMover& BaseEffectMover::SetStart(const platform::Vector3& start) {
  startPosition = start;
  return *this;
}
BaseEffectMover& BaseEffectMover::SetTarget(platform::Transform* target) {
  targetTransform = target;
  return *this;
}
BaseEffectMover& BaseEffectMover::SetTarget(const platform::Vector3& target) {
  targetPosition = target;
  return *this;
}

// Works from startPosition at once, so the position must be set before this call. From (2, 1, 0)
// with popRange 3 and a random x of 0.5 and y of -0.2, the pop point is (3.5, 0.4, 0).
BaseEffectMover& BaseEffectMover::SetStartMove(float popRange, float mass, float moveDuration) {
  const platform::Vector3 r = platform::Random::insideUnitSphere();
  startMovePopPosition = startPosition + platform::Vector3{r.x, r.y, 0} * popRange;
  startMoveMass = mass;
  startMoveDuration = moveDuration;
  return *this;
}

BaseEffectMover& BaseEffectMover::SetScale(float scaleAtStart, float scaleAtEnd) {
  startScale = scaleAtStart;
  endScale = scaleAtEnd;
  return *this;
}

// Passing false also drops a callback set earlier.
BaseEffectMover& BaseEffectMover::OnComplete(std::function<void()> complete, bool isComplete) {
  onComplete = isComplete ? std::move(complete) : nullptr;
  return *this;
}

platform::Vector3 BaseEffectMover::StartPoint() const {
  platform::Vector3 p = startTransform ? startTransform->position() : startPosition;
  p.z = 0;
  return p;
}

platform::Vector3 BaseEffectMover::TargetPoint() const {
  return targetTransform ? targetTransform->position() : targetPosition;
}

// The object stays inactive during the delay. onComplete is read when the timer fires, so a
// callback set in the meantime is the one used.
void BaseEffectMover::OnPlay(float delay) {
  if (delay <= 0) {
    Play(onComplete);
    return;
  }
  gameObject()->SetActive(false);
  platform::Timing::Of(*world()).CallDelayed(
      delay, this,
      [this] {
        gameObject()->SetActive(true);
        Play(onComplete);
      },
      platform::Segment::RealtimeUpdate);
}

void BaseEffectMover::Play(std::function<void()> endAction) {
  onComplete = std::move(endAction);
  elapsedTime = 0;
  transform()->SetPosition(StartPoint());
  transform()->SetLocalScale(platform::Vector3::one() * startScale);
  platform::Timing& timing = platform::Timing::Of(*world());
  // Stops routines from an earlier play, which would otherwise move the same transform alongside
  // the new ones.
  timing.Kill(popTask_);
  timing.Kill(moveTask_);
  // Zero is the value Initialize leaves, and stands for no pop.
  if (startMovePopPosition != platform::Vector3::zero()) {
    isStartMoveEnd = false;
    popTask_ = timing.Run(StartMove(this), platform::Segment::RealtimeUpdate, this);
  }
  if (AnimatorPlayer* animation = startAnimaion.get()) {
    isAnimationEnd = false;
    // Its end lets the travel begin too, so a mover without a pop still moves.
    animation->OnPlay(AnimatorPlayer::Callback(this, [this] {
      if (isAnimationEnd) return;  // the pop's end came first and began the travel
      isAnimationEnd = true;
      CheckMove();
    }));
  }
  // Starts the travel at once when there is neither a pop nor an animation; otherwise the gate
  // returns and their ends call it again.
  CheckMove();
}

// With a mass, a 1 s pop eases outward for 0.8 s and drops for 0.2 s; without one it eases for the
// full second. The mass also lowers the pop point during the easing. Unscaled time keeps it
// running while the game is paused.
platform::Routine BaseEffectMover::StartMove(BaseEffectMover* self) {
  const float total = self->startMoveDuration;
  const bool falls = self->startMoveMass > 0;
  const float popTime = falls ? total * 0.8f : total;
  const float fallTime = falls ? total * 0.2f : 0.0f;
  const platform::Vector3 from = self->StartPoint();
  platform::Vector3 pop = self->startMovePopPosition;
  for (float time = 0; time < popTime;) {
    const float dt = platform::Time::unscaledDeltaTime();
    time += dt;
    pop.y -= self->startMoveMass * dt;
    self->transform()->SetPosition(Zindle::Easing::Ease(Zindle::EaseType::OutCirc, from, pop, time / popTime));
    co_await platform::NextFrame{};
  }
  for (float time = 0; time < fallTime;) {
    const float dt = platform::Time::unscaledDeltaTime();
    time += dt;
    platform::Vector3 p = self->transform()->position();
    p.y -= self->startMoveMass * dt;
    self->transform()->SetPosition(p);
    co_await platform::NextFrame{};
  }
  self->isStartMoveEnd = true;
  // The pop's end also closes the wait for the animation, so a longer animation doesn't hold up
  // the travel. Its callback then sees the flag set and returns, rather than restarting the move.
  self->isAnimationEnd = true;
  self->CheckMove();
}

void BaseEffectMover::CheckMove() {
  if (!isStartMoveEnd || !isAnimationEnd) return;
  platform::Timing& timing = platform::Timing::Of(*world());
  timing.Kill(moveTask_);
  elapsedTime = 0;
  moveTask_ = timing.Run(Move(this), platform::Segment::RealtimeUpdate, this);
}

platform::Routine BaseEffectMover::Move(BaseEffectMover* self) {
  if (self->moveDelay > 0) co_await platform::WaitRealSeconds{self->moveDelay};
  self->OnEnterMove();
  while (self->elapsedTime < self->duration) {
    // Follows game speed, but falls back to real time at a time scale of zero, where the loop
    // would otherwise never end.
    const float dt =
        platform::Time::timeScale() <= 0 ? platform::Time::unscaledDeltaTime() : platform::Time::deltaTime();
    self->elapsedTime += dt;
    self->OnUpdateMove();
    self->OnUpdateScale();
    co_await platform::NextFrame{};
  }
  self->End();
}

// The last step can overshoot the duration, hence the clamp: 0.51 of 0.5 s still gives endScale.
// Halfway from 1 to 3 the scale is 2.
void BaseEffectMover::OnUpdateScale() {
  const float t = duration > 0 ? platform::Mathf::Clamp01(elapsedTime / duration) : 1.0f;
  transform()->SetLocalScale(platform::Vector3::one() * (startScale + (endScale - startScale) * t));
}

void BaseEffectMover::End() {
  // Copied before the despawn because OnRelease clears onComplete. The callback runs last, when
  // the effect is already back in its pool.
  std::function<void()> complete = onComplete;
  if (Zindle::Pool* pool = PoolManager::EffectPool(); pool && pool->IsSpawned(this)) pool->Despawn(this);
  if (complete) complete();
}

void BaseEffectMover::OnRelease() {
  onComplete = nullptr;
  ZindleBehaviour::OnRelease();
}

// Taken once the pop and moveDelay are over, so the travel sets off from where the pop ended, not
// from StartPoint().
void EffectMoverEase::OnEnterMove() { _startPosition = transform()->position(); }

// The target is read anew each frame, so a moving target transform is followed.
void EffectMoverEase::OnUpdateMove() {
  transform()->SetPosition(Zindle::Easing::Ease(easyType, _startPosition, TargetPoint(), elapsedTime / duration));
}

// Uses the same easing as the position, so size and travel stay in step.
void EffectMoverEase::OnUpdateScale() {
  const float s = Zindle::Easing::Ease(easyType, startScale, endScale, elapsedTime / duration);
  transform()->SetLocalScale(platform::Vector3::one() * s);
}
