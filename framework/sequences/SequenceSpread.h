#pragma once
// SequenceSpread: a step that moves the object in a line to a random point
// within spreadRange of where the step starts.
#include "framework/sequences/Sequence.h"
#include "platform/core/Class.h"

namespace Zindle {

class SequenceSpread : public Sequence {
 public:
  float spreadRange = 1.5f;
  platform::Vector3 spreadDestPos = platform::Vector3::zero();

  void Play(std::function<void(int)> onEndCallback) override;
  void DoProcess() override { MoveStraight(startPosition, spreadDestPos); }
};
ZCLASS(SequenceSpread, Sequence, FIELDS(spreadRange))

}  // namespace Zindle
