/*
 * Restores scale one after the base End has reported the step's end.
 */
#include "framework/sequences/SequenceScale.h"

namespace Zindle {

void SequenceScale::End() {
  Sequence::End();
  if (platform::Transform* t = cTrf.get()) t->SetLocalScale(platform::Vector3::one());
}

}  // namespace Zindle
