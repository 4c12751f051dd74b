#pragma once
// UIBaseLockContents: a cover of level-locked lobby content. At creation it
// registers with the content lock manager under its content type, which
// applies the current rule at once. UILockContents hides its own object while
// the content is locked or inactive and shows it once unlocked.
#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/lobby/ILockContent.h"
#include "gamedata/lobby/LockContentsType.h"
#include "platform/core/Class.h"

class UIBaseLockContents : public Zindle::ZindleBehaviour, public ILockContent {
 public:
  LockContentsType lockContentsType = LockContentsType::None;

  virtual void AssignLockContents();

  ZCLASS_FRIEND;

 protected:
  void OnCreate() override { AssignLockContents(); }
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIBaseLockContents, Zindle::ZindleBehaviour, FIELDS(FIELD("LockContentsType", lockContentsType)))

class UILockContents : public UIBaseLockContents {
 public:
  void SetLock() override;
  void SetUnlock() override;
  void OnInactive() override;
};
ZCLASS(UILockContents, UIBaseLockContents)
