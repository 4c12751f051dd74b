#include "framework/sequences/SequenceSpread.h"

#include <utility>

#include "platform/assets/ObjectFields.h"
#include "platform/core/Random.h"

ZREGISTER_OBJECT_TYPE(Zindle::SequenceSpread, "Zindle.SequenceSpread", Zindle::Sequence)

namespace Zindle {

void SequenceSpread::Play(std::function<void(int)> onEndCallback) {
  Sequence::Play(std::move(onEndCallback));
  spreadDestPos = startPosition + platform::Random::insideUnitSphere() * spreadRange;
}

}  // namespace Zindle
