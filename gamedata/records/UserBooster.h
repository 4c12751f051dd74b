#pragma once
// UserBooster: the saved record "Booster": the booster's end time on the game
// clock. The player extends it in the steps of "DVL_BM_BOOSTER_ADD_MINUTE",
// never past their sum from now; a fresh record lies in the past (not running).
#include <cstdint>

#include "framework/serialisation/SerializeDateTime.h"
#include "gamedata/records/UserDataBase.h"
#include "platform/core/Class.h"
#include "platform/core/TimeSpan.h"

namespace UserData {

class UserBoosterData {
 public:
  Zindle::SerializeDateTime endTime;

  // The end time minus the game clock's now; negative once expired.
  platform::TimeSpan GetRemainTime() const;
  bool IsBooster() const { return GetRemainTime().TotalSeconds() > 0; }
  // The sum of the steps, each truncated to whole minutes.
  static platform::TimeSpan GetMaxMinutes();
  // The step the next extension adds: that of the first step whose preceding
  // steps sum to at least the remaining minutes; 0 when none does.
  platform::TimeSpan GetAddDuration() const;
  // An expired booster starts from now; the end moves `minutes` later, at
  // most to now plus the cap.
  void AddBoosterDuration(int32_t minutes);
};
ZCLASS(UserBoosterData, FIELDS(endTime))

class UserBooster : public UserDataRecord<UserBooster> {
 public:
  UserBoosterData booster;

  void Initialize() override {}
  void OnStart() override {}
  void OnEmpty() override {}
  // Takes another UserBooster's booster.
  void Import(IUserData* data) override;
};
ZCLASS(UserBooster, UserData::UserDataBase, FIELDS(booster))

}  // namespace UserData
