#pragma once
// UIGoodsLevel: the player's level, experience text and bar, counted from the
// display cache's experience up to the main record's. When the cache's level
// is behind (a level-up since it was taken), the count starts from 0 of the
// new level. Each step writes the shown experience into the cache. Nothing is
// shown without a data root.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UIGoods.h"

class UIGoodsLevel : public UIGoods {
 public:
  static constexpr const char* kMax = "MAX";

  platform::Ref<platform::Text> textLevel;
  platform::Ref<platform::Text> textExp;
  platform::Ref<platform::Slider> slider;

  void Refresh() { RefreshEffect(); }
  void RefreshEffect();
  // The cache takes the main record's level and experience: no visible count.
  void RefreshForce();
  // The cache's level and experience, at once.
  void RefreshPrevForce();

 private:
  void ShowExp(int exp, float need);
};
ZCLASS(UIGoodsLevel, UIGoods, FIELDS(textLevel, textExp, slider))
