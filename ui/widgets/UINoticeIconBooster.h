#pragma once
// UINoticeIconBooster: the booster button's mark. While the booster runs (no
// mark asked for) the label counts its remaining time down as "mm:ss" on the
// game-clock timer "BoosterRemain", in green on the running icon, and at its
// end the notice manager renews the booster mark; with the Notice mark the
// label is white on the idle icon. Nothing happens before the data root exists.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UINoticeIcon.h"

class UINoticeIconBooster : public UINoticeIcon {
 public:
  static constexpr const char* kTimerKey = "BoosterRemain";
  static constexpr const char* kLabelKey = "LOC_Boost_5";
  static constexpr const char* kRunningSprite = "UI_BoostB";
  static constexpr const char* kIdleSprite = "UI_BoostA";

  platform::Ref<platform::Text> textBooster;
  platform::Ref<platform::Image> imageBooster;

  void OnRenewal(NoticeMarkType mark) override;

 private:
  void SetLabel(const char* spriteName, const platform::Color& color);
};
ZCLASS(UINoticeIconBooster, UINoticeIcon, FIELDS(textBooster, imageBooster))
