#pragma once
// SequenceMoveCurve: a step that moves the object along a quadratic Bezier
// whose control point is pushed `curvrature` off the middle of the flight
// (a random side when isRandomCurveDirection).
#include "framework/sequences/Sequence.h"
#include "platform/core/Class.h"

namespace Zindle {

class SequenceMoveCurve : public Sequence {
 public:
  bool isRandomCurveDirection = true;
  float curvrature = 2.0f;
  platform::Vector3 curvePoint = platform::Vector3::zero();

  void Play(std::function<void(int)> onEndCallback) override;
  void DoProcess() override { MoveCurve(startPosition, curvePoint, destPosition); }
  // Mostly horizontal flights bend up or down, others sideways; z is 0.
  platform::Vector3 GetCurvePoint(const platform::Vector3& start, const platform::Vector3& end, float curve) const;
};
ZCLASS(SequenceMoveCurve, Sequence, FIELDS(isRandomCurveDirection, curvrature))

}  // namespace Zindle
