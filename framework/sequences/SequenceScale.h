#pragma once
// SequenceScale: a step that scales the object uniformly from startScale to
// endScale, and puts it back at scale one when it ends.
#include "framework/sequences/Sequence.h"

namespace Zindle {

class SequenceScale : public Sequence {
 public:
  float startScale = 0.5f;
  float endScale = 1.0f;

  void DoProcess() override { Scaling(startScale, endScale); }
  void End() override;

  template <class V>
  void VisitFields(V& v) {
    Sequence::VisitFields(v);
    v("startScale", startScale);
    v("endScale", endScale);
  }
};

}  // namespace Zindle
