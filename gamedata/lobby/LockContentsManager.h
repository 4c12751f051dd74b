#pragma once
// LockContentsManager: the lobby's lockable elements per content, told to
// lock, unlock or hide by the rules of GameLockContents. An element is held by
// weak handle (a destroyed one is skipped); a content holds only the element
// assigned last, and once unlocked its element is told so and forgotten, so a
// later refresh does nothing until the lobby assigns a new one. Before the data
// root exists nothing is assigned.
#include <vector>

#include "framework/singletons/Singleton.h"
#include "framework/utilities/InterfaceRef.h"
#include "gamedata/lobby/ILockContent.h"
#include "gamedata/lobby/LockContentsType.h"
#include "platform/core/OrderedMap.h"

class LockContentsManager : public Zindle::Singleton<LockContentsManager> {
 public:
  platform::OrderedMap<LockContentsType, std::vector<Zindle::InterfaceRef<ILockContent>>> contentsDictionary;

  void AssignLockContents(LockContentsType type, ILockContent* element);
  void OnRefreshLockContents(LockContentsType type);
  void InactiveContents(LockContentsType type);
  void LockContents(LockContentsType type);
  // `isFirst` changes nothing.
  void UnlockContents(LockContentsType type, bool isFirst);
  // Every content but None, in declaration order.
  void OnRefreshLockContentsAll();
};
