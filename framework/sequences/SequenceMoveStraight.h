#pragma once
// SequenceMoveStraight: a step that moves the object along a line from its
// start to its destination.
#include "framework/sequences/Sequence.h"
#include "platform/core/Class.h"

namespace Zindle {

class SequenceMoveStraight : public Sequence {
 public:
  void DoProcess() override { MoveStraight(startPosition, destPosition); }
};
ZCLASS(SequenceMoveStraight, Sequence)

}  // namespace Zindle
