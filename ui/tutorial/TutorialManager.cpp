/*
 * Keeps a lookup from key to focus target, filled by the targets themselves on creation and read
 * by the tutorial pages.
 */
#include "ui/tutorial/TutorialManager.h"

void TutorialFocusObject::OnCreate() {
  ZindleBehaviour::OnCreate();
  if (!Key.empty()) TutorialManager::Instance()->AddFocusObject(this);
}

void TutorialManager::AddFocusObject(TutorialFocusObject* obj) {
  if (!obj || obj->Key.empty()) return;
  FocusObjectDic[obj->Key] = obj;
}

TutorialFocusObject* TutorialManager::GetFocusObject(const std::string& key) const {
  auto it = FocusObjectDic.find(key);
  return it == FocusObjectDic.end() ? nullptr : it->second.get();
}

void TutorialManager::RemoveFocusObject(TutorialFocusObject* obj) {
  if (!obj) return;
  auto it = FocusObjectDic.find(obj->Key);
  // A target replaced under the same key no longer owns the entry, so removing it leaves its
  // successor registered.
  if (it != FocusObjectDic.end() && it->second.get() == obj) FocusObjectDic.erase(it);
}
