#pragma once
// ILockContent: a lockable element of the lobby (a UI component): hidden while
// its content is locked or inactive, shown once it is unlocked.
class ILockContent {
 public:
  virtual ~ILockContent() = default;
  virtual void SetLock() = 0;
  virtual void SetUnlock() = 0;
  virtual void OnInactive() = 0;
};
