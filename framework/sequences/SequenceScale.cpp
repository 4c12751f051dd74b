#include "framework/sequences/SequenceScale.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(Zindle::SequenceScale, "Zindle.SequenceScale", Zindle::Sequence)

namespace Zindle {

void SequenceScale::End() {
  Sequence::End();
  if (platform::Transform* t = cTrf.get()) t->SetLocalScale(platform::Vector3::one());
}

}  // namespace Zindle
