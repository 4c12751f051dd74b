#pragma once
// Sequence: base of the sequencer's steps, components beside the object's
// ISeqObject. A step of group `order` plays for `duration` seconds of scaled
// time, moving or scaling the object each frame (DoProcess), and reports its
// group to onEnd on the first frame that reaches the duration.
#include <functional>

#include "framework/sequences/ISeqObject.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "framework/utilities/Easing.h"
#include "platform/core/Class.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace Zindle {

class Sequence : public ZindleBehaviour {
 public:
  EasingType ease;
  int order = 0;
  float duration = 1.0f;
  bool isPlaying = false;
  float elapsedTime = 0.0f;
  platform::Vector3 startPosition = platform::Vector3::zero();
  platform::Vector3 destPosition = platform::Vector3::zero();
  std::function<void(int)> onEnd;
  platform::Ref<platform::Transform> cTrf;

  // The object's ISeqObject taken at creation; null when it had none.
  ISeqObject* seqObject() const;

  // Starts from the object's start point (group 0) or where it is now (later
  // groups), towards its destination.
  virtual void Play(std::function<void(int)> onEndCallback);
  virtual void End();
  // One frame: nothing unless playing; ends once the duration is reached.
  virtual void Process();
  virtual void DoProcess() = 0;
  virtual void MoveStraight(const platform::Vector3& start, const platform::Vector3& dest);
  virtual void MoveCurve(const platform::Vector3& start, const platform::Vector3& curvePoint,
                         const platform::Vector3& dest);
  virtual void Scaling(float startScale, float endScale);

 protected:
  void OnCreate() override;
  // Where the step stands, 0 to 1 (and beyond on the last frame).
  float Progress() const { return duration > 0 ? elapsedTime / duration : 1.0f; }

 private:
  platform::Ref<platform::Component> seqObject_;
};
ZCLASS(Sequence, ZindleBehaviour, FIELDS(ease, order, duration))

}  // namespace Zindle
