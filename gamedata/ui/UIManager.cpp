/*
 * Finds the UI root that belongs to the new scene kind and answers the parent getters from it. The
 * getters share one helper that takes a pointer to member, so the test for a missing root stands
 * in a single place.
 */
#include "gamedata/ui/UIManager.h"

namespace {

template <class TRoot>
UIBaseRoot* UIManagerFindRoot() {
  return platform::FindObjectOfType<TRoot>();
}

platform::Transform* UIManagerParent(const UIBaseRoot* root, platform::Ref<platform::Transform> UIBaseRoot::*parent) {
  return root ? (root->*parent).get() : nullptr;
}

}  // namespace

// The search result is stored as it comes: when nothing of that type is found, the null replaces
// the previous root, and the getters answer null from then on.
void UIManager::OnChangeScene(SceneType sceneType) {
  switch (sceneType) {
    case SceneType::Title: uiRoot = UIManagerFindRoot<UIRootTitle>(); break;
    case SceneType::Tutorial: uiRoot = UIManagerFindRoot<UIRootTutorial>(); break;
    case SceneType::Lobby: uiRoot = UIManagerFindRoot<UIRootLobby>(); break;
    case SceneType::PvP: uiRoot = UIManagerFindRoot<UIRootPvP>(); break;
    default: break;  // Arena has no root: the previous one stays
  }
}

platform::Transform* UIManager::UICanvasRoot() const {
  return UIManagerParent(uiRoot.get(), &UIBaseRoot::UICanvasRoot);
}
platform::Transform* UIManager::UIPopupRoot() const { return UIManagerParent(uiRoot.get(), &UIBaseRoot::UIPopupRoot); }
platform::Transform* UIManager::UIEffectRoot() const {
  return UIManagerParent(uiRoot.get(), &UIBaseRoot::UIEffectRoot);
}
platform::Transform* UIManager::UIToastRoot() const { return UIManagerParent(uiRoot.get(), &UIBaseRoot::UIToastRoot); }
platform::Transform* UIManager::UIPopoverRoot() const {
  return UIManagerParent(uiRoot.get(), &UIBaseRoot::UIPopoverRoot);
}

void UIManager::SetLockScreen(bool isLock) {
  // Without a live lock object the request is dropped, not remembered.
  if (platform::GameObject* lock = goLockScreen.get()) lock->SetActive(isLock);
}
