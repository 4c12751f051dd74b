/*
 * Finds the scene's UIRootSample, caches it in uiRoot and hands out its transforms and view. The
 * accessors go through CurrentRoot, so one called too early gives null and a later call can still
 * succeed.
 */
#include "samples/shell/ExampleUIManager.h"

#include "platform/core/GameObject.h"

namespace Zindle::Demo {

void ExampleUIManager::OnCreate() {
  MonoSingletonDontDestory::OnCreate();
  OnChangeScene();
}

// Overwrites the cached root even when the search finds nothing, so a root from an earlier scene
// is not kept.
void ExampleUIManager::OnChangeScene() { uiRoot = platform::FindObjectOfType<UIRootSample>(); }

UIBaseRoot* ExampleUIManager::CurrentRoot() {
  // A root already held is returned without a search; while there is none, each accessor call
  // searches again.
  if (!uiRoot) OnChangeScene();
  return uiRoot.get();
}

platform::Transform* ExampleUIManager::UICanvasRoot() {
  UIBaseRoot* root = CurrentRoot();
  return root ? root->UICanvasRoot.get() : nullptr;
}
platform::Transform* ExampleUIManager::UIPopupRoot() {
  UIBaseRoot* root = CurrentRoot();
  return root ? root->UIPopupRoot.get() : nullptr;
}
platform::Transform* ExampleUIManager::UIEffectRoot() {
  UIBaseRoot* root = CurrentRoot();
  return root ? root->UIEffectRoot.get() : nullptr;
}
platform::Transform* ExampleUIManager::UIToastRoot() {
  UIBaseRoot* root = CurrentRoot();
  return root ? root->UIToastRoot.get() : nullptr;
}
platform::Transform* ExampleUIManager::UIPopoverRoot() {
  UIBaseRoot* root = CurrentRoot();
  return root ? root->UIPopoverRoot.get() : nullptr;
}

// uiRoot is held as the base type, hence the cast; a null root passes through it as null.
UIRootSample* ExampleUIManager::GetRootLobby() { return dynamic_cast<UIRootSample*>(CurrentRoot()); }

Demo::UISampleView* ExampleUIManager::UISampleView() {
  UIRootSample* root = GetRootLobby();
  return root ? root->UISampleView.get() : nullptr;
}

}  // namespace Zindle::Demo
