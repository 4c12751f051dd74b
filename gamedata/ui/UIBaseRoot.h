#pragma once
// UIBaseRoot: the UI root of one scene: the parents of its screens, popups,
// effects, toasts and popovers. The kinds of root (UIRootTitle, UIRootTutorial, UIRootLobby, UIRootPvP) add the views
// their scene's states take, held as component references that the scene
// checks by type when it loads, and read through View<T>().
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class UIBaseRoot : public Zindle::ZindleBehaviour {
 public:
  platform::Ref<platform::Transform> UICanvasRoot;
  platform::Ref<platform::Transform> UIPopupRoot;
  platform::Ref<platform::Transform> UIEffectRoot;
  platform::Ref<platform::Transform> UIToastRoot;
  platform::Ref<platform::Transform> UIPopoverRoot;

  // The view as a T; null when it is missing, gone or of another type.
  template <class T>
  static T* View(const platform::Ref<platform::Component>& view) {
    return dynamic_cast<T*>(view.get());
  }

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIBaseRoot, Zindle::ZindleBehaviour, FIELDS(UICanvasRoot, UIPopupRoot, UIEffectRoot, UIToastRoot, UIPopoverRoot))
