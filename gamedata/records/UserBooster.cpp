/*
 * Keeps the booster as an end time and derives the remaining time from the clock on each call, so
 * nothing has to count down.
 */
#include "gamedata/records/UserBooster.h"

#include "gamedata/settings/UtilTime.h"
#include "tables/TableAccess.h"

namespace UserData {

platform::TimeSpan UserBoosterData::GetRemainTime() const { return endTime - UtilTime::Now(); }

platform::TimeSpan UserBoosterData::GetMaxMinutes() {
  return platform::TimeSpan(0, Zindle::Table::TableAccess::GetBoosterMaxMinute(), 0);
}

platform::TimeSpan UserBoosterData::GetAddDuration() const {
  const int minutes = Zindle::Table::TableAccess::GetBoosterAddMinute(GetRemainTime().TotalMinutes());
  return platform::TimeSpan(0, minutes, 0);
}

// With a cap of 60 minutes and 50 left, adding 30 gives 80, cut to 60. Both limits use one reading
// of the clock, so they cannot drift apart.
void UserBoosterData::AddBoosterDuration(int32_t minutes) {
  const platform::DateTime now = UtilTime::Now();
  platform::DateTime end = endTime;
  if (end <= now) end = now;
  end += platform::TimeSpan(0, minutes, 0);
  const platform::DateTime cap = now + GetMaxMinutes();
  if (end > cap) end = cap;
  endTime = end;
}

void UserBooster::Import(IUserData* data) {
  auto* other = dynamic_cast<UserBooster*>(data);
  if (!other) return;
  booster = other->booster;
}

}  // namespace UserData
