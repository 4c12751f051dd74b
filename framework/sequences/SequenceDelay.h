#pragma once
// SequenceDelay: a step that only waits its duration.
#include "framework/sequences/Sequence.h"

namespace Zindle {

class SequenceDelay : public Sequence {
 public:
  void DoProcess() override {}
};

}  // namespace Zindle
