#pragma once
// SequenceDelay: a step that only waits its duration.
#include "framework/sequences/Sequence.h"
#include "platform/core/Class.h"

namespace Zindle {

class SequenceDelay : public Sequence {
 public:
  void DoProcess() override {}
};
ZCLASS(SequenceDelay, Sequence)

}  // namespace Zindle
