/*
 * Works out the control point on each Play, after the base has read the end points from the
 * object.
 */
#include "framework/sequences/SequenceMoveCurve.h"

#include <cmath>
#include <utility>

#include "framework/utilities/RandomSource.h"

namespace Zindle {

void SequenceMoveCurve::Play(std::function<void(int)> onEndCallback) {
  Sequence::Play(std::move(onEndCallback));
  curvePoint = GetCurvePoint(startPosition, destPosition, curvrature);
}

platform::Vector3 SequenceMoveCurve::GetCurvePoint(const platform::Vector3& start, const platform::Vector3& end,
                                                   float curve) const {
  if (isRandomCurveDirection && RandomSource::Engine().Range(0, 2) == 0) curve = -curve;
  // From (0, 0) to (6, 2) with a curve of 2, x spans more, so the point is (3, 2). Equal spans
  // take this branch too.
  if (std::abs(end.x - start.x) >= std::abs(end.y - start.y)) return {(start.x + end.x) / 2.0f, start.y + curve, 0.0f};
  return {start.x + curve, (start.y + end.y) / 2.0f, 0.0f};
}

}  // namespace Zindle
