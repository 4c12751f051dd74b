#pragma once
// GameLockContents: the level-lock rules of the lobby contents, on the game
// side of the data root (one rule: the team race opens at the level
// "DV_TEAMMATCH_LOCK_LEVEL"). With the build flag IsContentLock off, or for a
// content without a rule, every content is active and unlocked. The player's
// level is the main record's (0 without a data root).
#include <memory>

#include "gamedata/lobby/LockContentsType.h"
#include "platform/core/OrderedMap.h"

namespace UserData {

class LockContentsData {
 public:
  virtual ~LockContentsData() = default;
  virtual bool IsLockContents() const = 0;
  virtual bool IsActive() const = 0;
};

// A rule by level: locked below LockLevel; active from ActiveLevel (0: always).
class LockContentsLevelData : public LockContentsData {
 public:
  bool IsLockContents() const override;
  bool IsActive() const override;
  virtual int ActiveLevel() const { return 0; }
  virtual int LockLevel() const = 0;
};

class LockContentsData_TeamMatch : public LockContentsLevelData {
 public:
  // "DV_TEAMMATCH_LOCK_LEVEL", truncated, read on every call.
  int LockLevel() const override;
};

class GameLockContents {
 public:
  platform::OrderedMap<LockContentsType, std::unique_ptr<LockContentsData>> lockContentsDic;

  void OnInitialize();
  bool IsLockContentsActive(LockContentsType type) const;
  bool IsLockContents(LockContentsType type) const;
  const LockContentsData* GetLockContents(LockContentsType type) const;
  // The rule's lock level for a level rule; 0 otherwise.
  int GetLockContentsLevel(LockContentsType type) const;
  // Some level rule opens its content at exactly `level`.
  bool IsNewLockContents(int level) const;
};

}  // namespace UserData
