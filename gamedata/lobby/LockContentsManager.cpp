/*
 * Passes the state of a lock rule on to the lobby element assigned for its content. Assigning an
 * element refreshes it at once, and a refresh picks one of three paths: inactive, locked or
 * unlocked. Without the rules object a content counts as active and unlocked.
 */
#include "gamedata/lobby/LockContentsManager.h"

#include "gamedata/Data.h"

namespace {

bool LockContentsIsActive(LockContentsType type) {
  const UserData::GameLockContents* rules = Data::Game::LockContents();
  return rules ? rules->IsLockContentsActive(type) : true;
}

bool LockContentsIsLocked(LockContentsType type) {
  const UserData::GameLockContents* rules = Data::Game::LockContents();
  return rules ? rules->IsLockContents(type) : false;
}

}  // namespace

void LockContentsManager::AssignLockContents(LockContentsType type, ILockContent* element) {
  if (!Data::IsValid()) return;
  auto& elements = contentsDictionary[type];
  elements.clear();
  elements.emplace_back(element);
  // If the content is already open, this call erases the entry, so the reference held in elements
  // must not be used after it.
  OnRefreshLockContents(type);
}

void LockContentsManager::OnRefreshLockContents(LockContentsType type) {
  // Tested before the lock, so an inactive content does not reach LockContents from here.
  if (!LockContentsIsActive(type)) {
    InactiveContents(type);
  } else if (LockContentsIsLocked(type)) {
    LockContents(type);
  } else {
    UnlockContents(type, true);
  }
}

void LockContentsManager::InactiveContents(LockContentsType type) {
  auto it = contentsDictionary.find(type);
  if (it == contentsDictionary.end() || it->second.empty() || !LockContentsIsLocked(type)) return;
  for (const auto& element : it->second) {
    if (element) element->OnInactive();
  }
}

void LockContentsManager::LockContents(LockContentsType type) {
  auto it = contentsDictionary.find(type);
  // The lock is tested here too, which covers callers that do not come through the refresh.
  if (it == contentsDictionary.end() || it->second.empty() || !LockContentsIsLocked(type)) return;
  for (const auto& element : it->second) {
    if (element) element->SetLock();
  }
}

void LockContentsManager::UnlockContents(LockContentsType type, bool) {
  auto it = contentsDictionary.find(type);
  if (it == contentsDictionary.end() || it->second.empty() || LockContentsIsLocked(type)) return;
  // Taken out first: an element's SetUnlock may assign a new element.
  const std::vector<Zindle::InterfaceRef<ILockContent>> elements = std::move(it->second);
  // Erasing after the calls below would also drop an element assigned during them.
  contentsDictionary.erase(type);
  for (const auto& element : elements) {
    if (element) element->SetUnlock();
  }
}

void LockContentsManager::OnRefreshLockContentsAll() {
  for (LockContentsType type : platform::EnumValues<LockContentsType>()) {
    if (type != LockContentsType::None) OnRefreshLockContents(type);
  }
}
