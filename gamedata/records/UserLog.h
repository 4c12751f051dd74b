#pragma once
// UserLog: the saved record "Log": play statistics: the best level, the
// latest gold and trophy gains, the total play time (a span of ticks that
// grows only when read, by the engine game time since the last read), races
// played and ads watched.
#include <cstdint>

#include "framework/serialisation/SerializeDateTime.h"
#include "gamedata/records/UserDataBase.h"
#include "platform/core/Class.h"

namespace UserData {

class UserLog : public UserDataRecord<UserLog> {
 public:
  int32_t bestLevel = 0;
  int32_t accuGold = 0;    // the latest gold gain
  int32_t accuTrophy = 0;  // the latest trophy gain
  Zindle::SerializeDateTime playTime;
  int32_t playCount = 0;
  int32_t watchRv = 0;
  int32_t watchIV = 0;
  float playDeltaTime = 0;  // not saved: engine game time of the last play-time update

  void Initialize() override {}
  // Play time counts from now.
  void OnStart() override;
  void OnEmpty() override {}
  // Copies the seven saved fields of another UserLog.
  void Import(IUserData* data) override;

  int32_t GetPlayTimeMinute();
  int32_t GetPlayTimeHour();
  void SetBestLevel(int32_t level);
  void AddGold(int32_t amount) { accuGold = amount; }
  void AddTrophy(int32_t amount) { accuTrophy = amount; }
  // Whole 24-hour days from the main record's start instant to the game
  // clock's now (0 without a data root).
  int32_t GetPlayDay() const;
  int32_t GetTotalBuildCount() const { return 0; }

 private:
  void AddPlayTime();
};
ZCLASS(UserLog, UserData::UserDataBase, FIELDS(bestLevel, accuGold, accuTrophy, playTime, playCount, watchRv, watchIV))

}  // namespace UserData
