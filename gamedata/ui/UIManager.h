#pragma once
// UIManager: the UI's one long-lived object, placed in "GlobalScene" and kept
// across scene loads: the current scene's UI root, found by kind at each
// OnChangeScene, and the overlays that outlive scene changes (loading,
// transition, fade, letter box, lock screen) with the parent of global popups.
// The root is held by weak handle: once its scene is unloaded every root,
// parent and view getter answers null, never a destroyed root. Arena keeps
// the root it had.
#include "framework/singletons/MonoSingletonDontDestory.h"
#include "gamedata/ui/SceneType.h"
#include "gamedata/ui/UIBaseRoot.h"
#include "gamedata/ui/UIFade.h"
#include "gamedata/ui/UILetterBox.h"
#include "gamedata/ui/UILoading.h"
#include "gamedata/ui/UIRootLobby.h"
#include "gamedata/ui/UIRootPvP.h"
#include "gamedata/ui/UIRootTitle.h"
#include "gamedata/ui/UIRootTutorial.h"
#include "gamedata/ui/UITransition.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

class UIManager : public Zindle::MonoSingletonDontDestory<UIManager> {
 public:
  platform::Ref<UIBaseRoot> uiRoot;
  platform::Ref<platform::Transform> GlobalPopupRoot;
  platform::Ref<platform::Component> TutorialView;
  platform::Ref<UILoading> Loading;
  platform::Ref<UITransition> Transition;
  platform::Ref<UIFade> Fade;
  platform::Ref<UILetterBox> LetterBox;
  platform::Ref<platform::GameObject> goLockScreen;

  void OnChangeScene(SceneType sceneType);

  // The current root when it is of that kind (or derives from it), else null.
  UIRootTitle* GetRootTitle() const { return dynamic_cast<UIRootTitle*>(uiRoot.get()); }
  UIRootTutorial* GetRootTutorial() const { return dynamic_cast<UIRootTutorial*>(uiRoot.get()); }
  UIRootLobby* GetRootLobby() const { return dynamic_cast<UIRootLobby*>(uiRoot.get()); }
  UIRootPvP* GetRootPvP() const { return dynamic_cast<UIRootPvP*>(uiRoot.get()); }

  // The current root's parents; null without a live root.
  platform::Transform* UICanvasRoot() const;
  platform::Transform* UIPopupRoot() const;
  platform::Transform* UIEffectRoot() const;
  platform::Transform* UIToastRoot() const;
  platform::Transform* UIPopoverRoot() const;

  // The main view of the title, lobby or race root as a T; null when the
  // current root is of another kind or its view is not a T.
  template <class T = platform::Component>
  T* UITitleView() const {
    const UIRootTitle* root = GetRootTitle();
    return root ? UIBaseRoot::View<T>(root->UITitleView) : nullptr;
  }
  template <class T = platform::Component>
  T* UILobbyView() const {
    const UIRootLobby* root = GetRootLobby();
    return root ? UIBaseRoot::View<T>(root->UILobbyView) : nullptr;
  }
  template <class T = platform::Component>
  T* UIPvPView() const {
    const UIRootPvP* root = GetRootPvP();
    return root ? UIBaseRoot::View<T>(root->UIPvPView) : nullptr;
  }

  platform::Transform* Root() const { return transform(); }
  void SetLockScreen(bool isLock);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIManager, Zindle::ZindleBehaviour,
       FIELDS(uiRoot, GlobalPopupRoot, TutorialView, Loading, Transition, Fade, LetterBox, goLockScreen))
