/*
 * Picks a new random width and height for the hop on each Play, once Sequence::Play has set
 * startPosition.
 */
#include "framework/sequences/SequenceJump.h"

#include <utility>

#include "framework/utilities/RandomSource.h"

namespace Zindle {

void SequenceJump::Play(std::function<void(int)> onEndCallback) {
  Sequence::Play(std::move(onEndCallback));
  RandomSource& random = RandomSource::Engine();
  float h = random.Range(jumpPowerY * 0.5f, jumpPowerY);
  float w = random.Range(-jumpPowerX, jumpPowerX);
  const platform::Vector3 start = startPosition;
  jumpEndPos = {start.x + w, start.y + floorHeight, start.z};
  // The control point lies over the middle of the hop: from x = 0, a w of 2 gives x = 1.
  jumpCurvePoint = {start.x + w / 2.0f, start.y + h, start.z};
}

}  // namespace Zindle
