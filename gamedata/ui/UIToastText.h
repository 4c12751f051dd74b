#pragma once
// UIToastText: one toast line, pooled as "UIToastText" in the UI pool. OnShow
// plays "SND_SFX_UI_2", lays the record out (text, font size, anchors, pivot
// 0.5, local position, 1500 x 100, opaque), rises 30 units in 1 s (out-cubic)
// and fades out during the second second, both on unscaled time, and after
// 2.1 s of scaled game time goes back to the pool (OnLeave). Its rise tween is
// made once per instance and re-used from the new record's position. The
// removal is a scheduler task bound to the line, so a line keeps its time when
// the toast layer leaves.
#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/ui/ToastParam.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class UIToastText : public Zindle::ZindleBehaviour {
 public:
  static constexpr const char* kSound = "SND_SFX_UI_2";
  static constexpr float kRise = 30.0f;
  static constexpr float kRiseDuration = 1.0f;
  static constexpr float kFadeDelay = 1.0f;
  static constexpr float kFadeDuration = 1.0f;
  static constexpr float kLifetime = 2.1f;

  platform::Ref<platform::CanvasGroup> CanvasGroup;
  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::Text> TextDescription;

  void OnShow(const ToastParam& param);
  void OnLeave();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
  void OnRelease() override;

 private:
  platform::Tweener<platform::Vector3> moveTweener;
};
ZCLASS(UIToastText, Zindle::ZindleBehaviour, FIELDS(CanvasGroup, rectTransform, TextDescription))
