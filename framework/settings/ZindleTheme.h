#pragma once
// ZindleTheme: the framework theme (settings asset "ZindleTheme"): the text
// font and the button-press feedback. The static reads give the current
// world's asset values, or a new theme's values while there is no asset.
#include "framework/singletons/AssetSingleton.h"
#include "platform/assets/Font.h"
#include "platform/assets/Material.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector3.h"
#include "platform/tween/AnimationCurve.h"

namespace Zindle {

class ZindleTheme : public AssetSingleton<ZindleTheme> {
 public:
  platform::Ref<platform::Font> fontAsset;
  platform::Ref<platform::Material> fontMaterial;
  platform::Vector3 buttonInScale = DefaultButtonInScale();
  platform::Vector3 buttonOutScale = platform::Vector3::one();
  platform::AnimationCurve buttonInCurve = DefaultButtonInCurve();
  platform::AnimationCurve buttonOutCurve = DefaultButtonOutCurve();
  float buttonInDuration = 0.1f;
  float buttonOutDuration = 0.2f;

  static platform::Font* FontAsset();
  static platform::Material* FontMaterial();
  static platform::Vector3 ButtonInScale();
  static platform::Vector3 ButtonOutScale();
  static platform::AnimationCurve ButtonInCurve();
  static platform::AnimationCurve ButtonOutCurve();
  static float ButtonInDuration();
  static float ButtonOutDuration();

  // A straight line from (0, 0) to (1, 1).
  static platform::AnimationCurve DefaultButtonInCurve();
  // Keys (0, 0), (0.5, 2), (1, 1), all tangents 0: an overshoot.
  static platform::AnimationCurve DefaultButtonOutCurve();
  static constexpr platform::Vector3 DefaultButtonInScale() { return {0.96f, 0.96f, 0.96f}; }
};
ZCLASS(ZindleTheme, platform::ScriptableObject,
       FIELDS(fontAsset, fontMaterial, buttonInScale, buttonOutScale, buttonInCurve, buttonOutCurve, buttonInDuration,
              buttonOutDuration))

}  // namespace Zindle
