#pragma once
// UIRootTitle: the UI root of the title scene. Its views are filled in the scene by the
// screens that own them.
#include "gamedata/ui/UIBaseRoot.h"

class UIRootTitle : public UIBaseRoot {
 public:
  platform::Ref<platform::Component> UITitleView;
};
ZCLASS(UIRootTitle, UIBaseRoot, FIELDS(UITitleView))
