#pragma once
// UIRootPvP: the UI root of the race scenes: the HUD's views and the parent
// of the controller screens. Its views are filled in the scene by the
// screens that own them.
#include "gamedata/ui/UIBaseRoot.h"

class UIRootPvP : public UIBaseRoot {
 public:
  platform::Ref<platform::Component> UIPvPView;
  platform::Ref<platform::Transform> OffsetController;
  platform::Ref<platform::Component> UIPvPControllerView;
  platform::Ref<platform::Component> UIPvPUnitPointView;
  platform::Ref<platform::Component> UIPvPRankTableView;
  platform::Ref<platform::Component> UIPvPEmojiCollectionView;
  platform::Ref<platform::Component> UIPvPCountDownView;
  platform::Ref<platform::Component> UITeamBoardView;
};
ZCLASS(UIRootPvP, UIBaseRoot,
       FIELDS(UIPvPView, OffsetController, UIPvPControllerView, UIPvPUnitPointView, UIPvPRankTableView,
              UIPvPEmojiCollectionView, UIPvPCountDownView, UITeamBoardView))
