/*
 * Works out a scale factor from the screen size and reference resolution, falling back to the
 * constant scaleFactor_ in other modes or when a size is not positive.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace platform {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
  if (uiScaleMode_ != ScaleMode::ScaleWithScreenSize) return scaleFactor_;
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenWidth <= 0 || screenHeight <= 0) {
    return scaleFactor_;
  }
  const float wide = screenWidth / referenceResolution_.x;
  const float high = screenHeight / referenceResolution_.y;
  switch (screenMatchMode_) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Blend in log space so that 0.5 halves the way between the two factors.
      const float blend = Mathf::Lerp(std::log2(wide), std::log2(high), matchWidthOrHeight_);
      // Factors 2 and 0.5 at match 0.5 have logs 1 and -1, which blend to 0 and give a scale of 1.
      return std::pow(2.0f, blend);
    }
    case ScreenMatchMode::Expand: return std::min(wide, high);
    case ScreenMatchMode::Shrink: return std::max(wide, high);
  }
  return scaleFactor_;
}

}  // namespace platform
