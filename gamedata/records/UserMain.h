#pragma once
// UserMain: the saved record "Main": the progress the backend owns (level,
// experience, gold, trophies), the clock anchors of the daily reset (the
// player's start time, the local time offset, the days already counted) and
// whether the nickname was changed. The arithmetic here mirrors locally what
// the backend decides. The operations that touch the log record or the
// race-start snapshot reach them through the data root and skip them while
// there is none.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/serialisation/SerializeDateTime.h"
#include "gamedata/records/RewardData.h"
#include "gamedata/records/UserDataBase.h"
#include "platform/core/Class.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/TimeSpan.h"

namespace UserData {

class UserMain : public UserDataRecord<UserMain> {
 public:
  static constexpr const char* CurrencyGold = "GO";
  static constexpr const char* CurrencyTrophy = "TP";
  static constexpr int MaxLevel = 100;

  int32_t level = 0;
  int32_t exp = 0;
  int32_t gold = 0;
  int32_t trophy = 0;
  // The device's UTC offset when the record was first made, a span (west of
  // UTC it is negative): the game clock and every stored Unix time are
  // shifted by it.
  Zindle::SerializeDateTime localTimeOffset;
  int64_t startTime = 0;  // Unix milliseconds, from the backend: the origin of the day count
  int32_t passDay = 0;    // the day count the daily reset has applied
  bool cNick = false;

  // First start: the device's UTC offset, no day counted.
  void Initialize() override;
  void OnStart() override {}
  void OnEmpty() override {}
  // Takes another UserMain's values: level, experience, trophies and gold
  // (refreshing the analytics properties first when a known level changes, and
  // raising the best level), the start time and the day count only when above
  // 0, the local time offset whenever it is not zero, and the nickname flag.
  void Import(IUserData* data) override;

  // "GO" sets the gold, "TP" the trophies, keeping a gain as the log record's
  // latest gain; any code then refreshes the analytics properties.
  void SetCurrency(std::string_view code, int32_t count);
  void SetCurrency(const platform::OrderedMap<std::string, int32_t>& counts);
  // Gold rewards add their amount, truncated; other rewards change nothing here.
  void AddReward(const RewardData& reward);
  void AddReward(const std::vector<RewardData>& rewards);
  void AddGold(int32_t amount);
  void SubGold(int32_t amount);  // not below 0
  void AddTrophy(int32_t amount);
  void SubTrophy(int32_t amount);  // not below 0

  // Experience needed at `playerLevel`: "DV_NEED_EXP", plus (level - 1) times
  // "DV_NEED_EXP_INCREACE" from level 2.
  static float GetLevelUserExp(int32_t playerLevel);
  float GetNextLevelUserExp() const { return GetLevelUserExp(level + 1); }
  static int32_t GetMaxLevel() { return MaxLevel; }
  bool IsMaxLevel() const { return level >= MaxLevel; }
  // The race-start snapshot's level is below the current one.
  bool IsLevelUp() const;
  // Levels up while the experience covers the level's need, up to level 100,
  // where experience keeps adding up.
  void AddExp(int32_t amount);

  // Local midnights passed from the start instant to the game clock's now.
  int32_t GetPassDay() const;
  // From the game clock's now to the next local midnight (above 0, at most a day).
  platform::TimeSpan GetRemainDayTime() const;
  // The stored offset as a span.
  platform::TimeSpan LocalTimeOffset() const { return platform::TimeSpan(localTimeOffset.Ticks); }
};
ZCLASS(UserMain, UserData::UserDataBase, FIELDS(level, exp, gold, trophy, localTimeOffset, startTime, passDay, cNick))

}  // namespace UserData
