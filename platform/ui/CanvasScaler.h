#pragma once
// Sets its canvas's scale factor: a constant one, or one that scales a
// reference resolution to the screen (matching width, height or a blend,
// expanding or shrinking). Read by the canvas whenever it places its rect.
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector2.h"

namespace platform {

class CanvasScaler : public Component {
 public:
  ZENUM_IN_CLASS(ScaleMode, int32_t, ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2)
  ZENUM_IN_CLASS(ScreenMatchMode, int32_t, MatchWidthOrHeight = 0, Expand = 1, Shrink = 2)

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float s) { scaleFactor_ = s; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(const Vector2& r) { referenceResolution_ = r; }
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = m; }

  // The factor for a screen of this size (physical size is taken as pixel size).
  float ScaleFor(float screenWidth, float screenHeight) const;

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;
};
ZCLASS(CanvasScaler, Component,
       FIELDS(FIELD("uiScaleMode", uiScaleMode_), FIELD("scaleFactor", scaleFactor_),
              FIELD("referenceResolution", referenceResolution_), FIELD("screenMatchMode", screenMatchMode_),
              FIELD("matchWidthOrHeight", matchWidthOrHeight_)))

}  // namespace platform
