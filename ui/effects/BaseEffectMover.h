#pragma once
// BaseEffectMover: a pooled effect (effect pool) that pops out from its start
// and then travels to its target: an optional pop (an out-circular move to a
// random point around the start that sinks by its mass, then a short fall),
// then, once the pop and the start animation are over, a wait of moveDelay
// and the travel over `duration` seconds, scaling from startScale to endScale;
// at the end it goes back to the pool and its completion runs. The pop and the
// travel run on the scheduler's real-time segment, bound to the object; the
// travel counts scaled time, unscaled while the time scale is 0 or less. The
// base travel does not move (a subclass moves in OnEnterMove / OnUpdateMove).
// EffectMoverEase moves on an ease curve from where the travel starts.
#include <functional>

#include "framework/singletons/ZindleBehaviour.h"
#include "framework/utilities/Easing.h"
#include "gamedata/common/AnimatorPlayer.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/Timing.h"

class BaseEffectMover : public Zindle::ZindleBehaviour {
 public:
  std::function<void()> onComplete;
  platform::Ref<platform::Transform> startTransform;
  platform::Vector3 startPosition;
  platform::Ref<platform::Transform> targetTransform;
  platform::Vector3 targetPosition;
  float moveDelay = 0;
  bool isStartMoveEnd = true;
  bool isAnimationEnd = true;
  platform::Vector3 startMovePopPosition;
  float startMoveDuration = 0;
  float startMoveMass = 0;
  float startScale = 1;
  float endScale = 1;
  platform::Ref<AnimatorPlayer> startAnimaion;
  float duration = 0;
  float elapsedTime = 0;

  // No callbacks or transforms, zero positions, both conditions met, scale 1.
  virtual void Initialize();
  virtual void Play(std::function<void()> endAction);
  virtual void OnEnterMove() {}
  virtual void OnUpdateMove() {}
  virtual void OnUpdateScale();
  // Back to the effect pool, then the completion.
  virtual void End();

  BaseEffectMover& SetStart(platform::Transform* start);
  BaseEffectMover& SetStart(const platform::Vector3& start);
  BaseEffectMover& SetTarget(platform::Transform* target);
  BaseEffectMover& SetTarget(const platform::Vector3& target);
  // The pop point: startPosition plus a random point of the unit sphere's x
  // and y times popRange.
  BaseEffectMover& SetStartMove(float popRange, float mass, float moveDuration);
  BaseEffectMover& SetScale(float scaleAtStart, float scaleAtEnd);
  // The completion, kept only when isComplete is set (otherwise none).
  BaseEffectMover& OnComplete(std::function<void()> complete, bool isComplete);
  // Hidden for `delay` seconds of real time first when delay > 0.
  void OnPlay(float delay);

  // The start and the target: the transform's position when set (z 0 for the start).
  platform::Vector3 StartPoint() const;
  platform::Vector3 TargetPoint() const;

 protected:
  bool ReceivesFrameHooks() const override { return false; }
  void OnRelease() override;

 private:
  static platform::Routine StartMove(BaseEffectMover* self);
  static platform::Routine Move(BaseEffectMover* self);
  void CheckMove();

  platform::TaskHandle popTask_;
  platform::TaskHandle moveTask_;
};
ZCLASS(BaseEffectMover, Zindle::ZindleBehaviour, FIELDS(moveDelay, startScale, endScale, startAnimaion, duration))

class EffectMoverEase : public BaseEffectMover {
 public:
  Zindle::EaseType easyType = Zindle::EaseType::Linear;

  void OnEnterMove() override;
  void OnUpdateMove() override;
  void OnUpdateScale() override;

 private:
  platform::Vector3 _startPosition;
};
ZCLASS(EffectMoverEase, BaseEffectMover, FIELDS(easyType))
