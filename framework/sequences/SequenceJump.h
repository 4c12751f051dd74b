#pragma once
// SequenceJump: a step that hops the object sideways by a random width up to
// jumpPowerX, peaking between half and all of jumpPowerY, landing floorHeight
// below where it started.
#include "framework/sequences/Sequence.h"
#include "platform/core/Class.h"

namespace Zindle {

class SequenceJump : public Sequence {
 public:
  float jumpPowerX = 2.0f;
  float jumpPowerY = 4.0f;
  float floorHeight = -1.0f;
  platform::Vector3 jumpCurvePoint = platform::Vector3::zero();
  platform::Vector3 jumpEndPos = platform::Vector3::zero();

  void Play(std::function<void(int)> onEndCallback) override;
  void DoProcess() override { MoveCurve(startPosition, jumpCurvePoint, jumpEndPos); }
};
ZCLASS(SequenceJump, Sequence, FIELDS(jumpPowerX, jumpPowerY, floorHeight))

}  // namespace Zindle
