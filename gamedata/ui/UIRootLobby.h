#pragma once
// UIRootLobby: the UI root of the lobby scene. Its views are filled in the scene by the
// screens that own them.
#include "gamedata/ui/UIBaseRoot.h"

class UIRootLobby : public UIBaseRoot {
 public:
  platform::Ref<platform::Component> UILobbyView;
  platform::Ref<platform::Component> UIControllerView;
  platform::Ref<platform::Component> UILobbyTownView;
  platform::Ref<platform::Component> UICountDownView;
};
ZCLASS(UIRootLobby, UIBaseRoot, FIELDS(UILobbyView, UIControllerView, UILobbyTownView, UICountDownView))
