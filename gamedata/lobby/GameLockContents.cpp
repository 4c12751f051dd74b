/*
 * Answers whether a lobby content is open by looking up its rule and comparing the player's level
 * with the rule's. OnInitialize must run first, because a content without a registered rule counts
 * as open.
 */
#include "gamedata/lobby/GameLockContents.h"

#include "gamedata/Data.h"
#include "gamedata/settings/GlobalData.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace UserData {

namespace {

int LockContentsPlayerLevel() {
  const UserMain* main = Data::User::Main();
  return main ? main->level : 0;
}

}  // namespace

// With a lock level of 5, level 4 is locked and level 5 is open.
bool LockContentsLevelData::IsLockContents() const { return LockContentsPlayerLevel() < LockLevel(); }

bool LockContentsLevelData::IsActive() const {
  return ActiveLevel() <= 0 || LockContentsPlayerLevel() >= ActiveLevel();
}

int LockContentsData_TeamMatch::LockLevel() const {
  return static_cast<int>(
      Zindle::Table::TableAccess::GetDefineValue(Zindle::Table::TableItemKeys::DV_TEAMMATCH_LOCK_LEVEL));
}

void GameLockContents::OnInitialize() {
  lockContentsDic.insert_or_assign(LockContentsType::TeamMatch, std::make_unique<LockContentsData_TeamMatch>());
}

bool GameLockContents::IsLockContentsActive(LockContentsType type) const {
  const LockContentsData* rule = GlobalData::IsContentLock() ? GetLockContents(type) : nullptr;
  return rule ? rule->IsActive() : true;
}

bool GameLockContents::IsLockContents(LockContentsType type) const {
  const LockContentsData* rule = GlobalData::IsContentLock() ? GetLockContents(type) : nullptr;
  return rule ? rule->IsLockContents() : false;
}

const LockContentsData* GameLockContents::GetLockContents(LockContentsType type) const {
  auto it = lockContentsDic.find(type);
  return it == lockContentsDic.end() ? nullptr : it->second.get();
}

int GameLockContents::GetLockContentsLevel(LockContentsType type) const {
  // The cast gives null for a missing rule as well as for one not based on level; the build flag
  // plays no part here.
  const auto* rule = dynamic_cast<const LockContentsLevelData*>(GetLockContents(type));
  return rule ? rule->LockLevel() : 0;
}

bool GameLockContents::IsNewLockContents(int level) const {
  for (const auto& [type, rule] : lockContentsDic) {
    const auto* byLevel = dynamic_cast<const LockContentsLevelData*>(rule.get());
    // The match is exact: with a lock at 5, asking for 6 gives false, so a gain of several levels
    // needs a call for each.
    if (byLevel && byLevel->LockLevel() == level) return true;
  }
  return false;
}

}  // namespace UserData
