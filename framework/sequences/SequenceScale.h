#pragma once
// SequenceScale: a step that scales the object uniformly from startScale to
// endScale, and puts it back at scale one when it ends.
#include "framework/sequences/Sequence.h"
#include "platform/core/Class.h"

namespace Zindle {

class SequenceScale : public Sequence {
 public:
  float startScale = 0.5f;
  float endScale = 1.0f;

  void DoProcess() override { Scaling(startScale, endScale); }
  void End() override;
};
ZCLASS(SequenceScale, Sequence, FIELDS(startScale, endScale))

}  // namespace Zindle
