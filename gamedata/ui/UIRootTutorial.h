#pragma once
// UIRootTutorial: the UI root of the tutorial scene. Its views are filled in the scene by the
// screens that own them.
#include "gamedata/ui/UIBaseRoot.h"

class UIRootTutorial : public UIBaseRoot {
 public:
  platform::Ref<platform::Component> UIControllerView;
};
ZCLASS(UIRootTutorial, UIBaseRoot, FIELDS(UIControllerView))
