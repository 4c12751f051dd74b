#pragma once
// A tween authored on an object as fields (what: position, local position or
// scale to endValueV3, or a subclass's MakeTween; how: duration, delay, ease,
// loops, unscaled time), made at Start or an earlier Restart/Play. Completion
// listeners hear every completion; the tween dies with the component.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {

class TweenAnimation : public Component {
 public:
  enum class AnimationType { None = 0, Move = 1, LocalMove = 2, Scale = 3 };

  AnimationType animationType = AnimationType::None;
  Vector3 endValueV3;
  float duration = 1;
  float delay = 0;
  Ease easeType = kDefaultEase;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool isIndependentUpdate = false;  // unscaled time
  bool autoPlay = true;              // off: made paused, waiting for Play or Restart
  bool autoKill = true;              // off: stays after completing, to be restarted

  void Start() override;
  void OnDestroy() override;

  // From the start value, playing; makes the tween again if it was killed.
  void Restart();
  void Play();
  void Pause();
  void Kill(bool complete = false);
  // The current tween (empty before it is made, inactive once killed).
  const Tween& tween() const { return tween_; }

  using ListenerId = uint64_t;
  ListenerId AddOnComplete(std::function<void()> listener);
  // False when no such listener.
  bool RemoveOnComplete(ListenerId id);

 protected:
  // The bare tween for animationType; empty for None. Settings are applied after.
  virtual Tween MakeTween();

 private:
  void Create();
  void FireComplete();

  Tween tween_;
  bool created_ = false;
  std::vector<std::pair<ListenerId, std::function<void()>>> onComplete_;
  ListenerId lastListener_ = 0;
};
ZCLASS(TweenAnimation, Component,
       FIELDS(animationType, endValueV3, duration, delay, easeType, loops, loopType, isIndependentUpdate, autoPlay,
              autoKill))

}  // namespace platform
