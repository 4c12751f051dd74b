/*
 * Gives the lock manager a pointer to the cover, whose callbacks then switch its object on or off;
 * locked and inactive look alike.
 */
#include "ui/widgets/UILockContents.h"

#include "gamedata/lobby/LockContentsManager.h"
#include "platform/core/GameObject.h"

void UIBaseLockContents::AssignLockContents() {
  LockContentsManager::Instance()->AssignLockContents(lockContentsType, this);
}

void UILockContents::SetLock() { gameObject()->SetActive(false); }
void UILockContents::SetUnlock() { gameObject()->SetActive(true); }
void UILockContents::OnInactive() { gameObject()->SetActive(false); }
