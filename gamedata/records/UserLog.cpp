/*
 * Turns the engine's running clock into a total play time beside a few counters. OnStart sets a
 * mark, and each minute or hour read first adds the time since the mark and moves it on, so no
 * stretch counts twice.
 */
#include "gamedata/records/UserLog.h"

#include "gamedata/Data.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/core/Time.h"

namespace UserData {

void UserLog::OnStart() { playDeltaTime = platform::Time::time(); }

void UserLog::Import(IUserData* data) {
  auto* other = dynamic_cast<UserLog*>(data);
  if (!other) return;
  bestLevel = other->bestLevel;
  accuGold = other->accuGold;
  accuTrophy = other->accuTrophy;
  playTime = other->playTime;
  playCount = other->playCount;
  watchRv = other->watchRv;
  watchIV = other->watchIV;
}

// With the mark at 10 s and the clock at 12.5 s, 2.5 s are added and the mark becomes 12.5.
void UserLog::AddPlayTime() {
  const float now = platform::Time::time();
  const double seconds = static_cast<double>(now) - static_cast<double>(playDeltaTime);
  playTime.Ticks += static_cast<int64_t>(seconds * static_cast<double>(platform::TimeSpan::TicksPerSecond));
  playDeltaTime = now;
}

int32_t UserLog::GetPlayTimeMinute() {
  AddPlayTime();
  return static_cast<int32_t>(platform::TimeSpan(playTime.Ticks).TotalMinutes());
}

int32_t UserLog::GetPlayTimeHour() {
  AddPlayTime();
  return static_cast<int32_t>(platform::TimeSpan(playTime.Ticks).TotalHours());
}

void UserLog::SetBestLevel(int32_t level) {
  if (bestLevel < level) bestLevel = level;
}

// Started on Monday at 23:00, this gives 0 on Tuesday at 22:00, while UserMain::GetPassDay already
// gives 1.
int32_t UserLog::GetPlayDay() const {
  const UserMain* main = Data::User::Main();
  if (!main) return 0;
  return static_cast<int32_t>((UtilTime::Now() - UtilTime::GetTime(main->startTime)).TotalDays());
}

}  // namespace UserData
