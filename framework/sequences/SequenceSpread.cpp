/*
 * Picks a new random target on each Play, around the startPosition that Sequence::Play has just
 * set.
 */
#include "framework/sequences/SequenceSpread.h"

#include <utility>

#include "platform/core/Random.h"

namespace Zindle {

void SequenceSpread::Play(std::function<void(int)> onEndCallback) {
  Sequence::Play(std::move(onEndCallback));
  spreadDestPos = startPosition + platform::Random::insideUnitSphere() * spreadRange;
}

}  // namespace Zindle
