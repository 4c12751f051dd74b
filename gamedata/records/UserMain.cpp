/*
 * Applies changes of level, currency and experience to the player's progress, and works out the
 * day count and the time left in the day. SetCurrency takes absolute counts and derives the gain
 * for the log record itself, while the Add and Sub methods take amounts. The day arithmetic reads
 * the game clock through UtilTime, not the device clock directly.
 */
#include "gamedata/records/UserMain.h"

#include <algorithm>

#include "framework/utilities/Util.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/core/Application.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace UserData {

namespace {

// Integer division drops the time of day, leaving the number of the calendar day.
int64_t UserMainWholeDays(platform::DateTime date) { return date.Ticks() / platform::TimeSpan::TicksPerDay; }

}  // namespace

void UserMain::Initialize() {
  localTimeOffset = Zindle::SerializeDateTime(platform::Device::UtcOffset().Ticks());
  passDay = 0;
}

void UserMain::Import(IUserData* data) {
  auto* other = dynamic_cast<UserMain*>(data);
  if (!other) return;
  if (level >= 1 && level != other->level) LogManager::SetUserProperty();
  level = other->level;
  exp = other->exp;
  trophy = other->trophy;
  gold = other->gold;
  if (UserLog* log = Data::User::Log()) log->SetBestLevel(level);
  if (other->startTime > 0) startTime = other->startTime;
  // West of UTC the offset is negative: any offset but none is taken, or the
  // day would turn at UTC midnight after every reload.
  if (other->localTimeOffset.Ticks != 0) localTimeOffset = other->localTimeOffset;
  if (other->passDay > 0) passDay = other->passDay;
  cNick = other->cNick;
}

void UserMain::SetCurrency(std::string_view code, int32_t count) {
  UserLog* log = Data::User::Log();
  if (code == CurrencyGold) {
    // Compared before the assignment, since the gain is the difference to the old count: from 300
    // to 450 the log gets 150, and a lower count leaves the log as it was.
    if (count > gold && log) log->AddGold(count - gold);
    gold = count;
  } else if (code == CurrencyTrophy) {
    if (count > trophy && log) log->AddTrophy(count - trophy);
    trophy = count;
  }
  LogManager::SetUserProperty();
}

void UserMain::SetCurrency(const platform::OrderedMap<std::string, int32_t>& counts) {
  for (const auto& [code, count] : counts) SetCurrency(code, count);
}

void UserMain::AddReward(const RewardData& reward) {
  if (reward.type == Zindle::Table::RewardType::Gold) AddGold(static_cast<int32_t>(reward.amount));
}

void UserMain::AddReward(const std::vector<RewardData>& rewards) {
  for (const RewardData& reward : rewards) AddReward(reward);
}

void UserMain::AddGold(int32_t amount) {
  gold += amount;
  if (UserLog* log = Data::User::Log()) log->AddGold(amount);
}

void UserMain::SubGold(int32_t amount) { gold = std::max(gold - amount, 0); }

void UserMain::AddTrophy(int32_t amount) { trophy += amount; }

void UserMain::SubTrophy(int32_t amount) { trophy = std::max(trophy - amount, 0); }

float UserMain::GetLevelUserExp(int32_t playerLevel) {
  using Zindle::Table::TableAccess;
  using Keys = Zindle::Table::TableItemKeys;
  return Zindle::Util::CalcValueToIncrease(playerLevel, TableAccess::GetDefineValue(Keys::DV_NEED_EXP),
                                           TableAccess::GetDefineValue(Keys::DV_NEED_EXP_INCREACE));
}

bool UserMain::IsLevelUp() const {
  const GameCach* cach = Data::Game::Cach();
  return cach && cach->level < level;
}

void UserMain::AddExp(int32_t amount) {
  int32_t total = exp + amount;
  // With needs of 100 at level 1 and 150 at level 2, a total of 260 at level 1 pays 100, then 150,
  // and leaves 10 at level 3. The need is looked up again on each turn, so each step is priced at
  // its own level.
  while (level < MaxLevel && GetLevelUserExp(level) <= static_cast<float>(total)) {
    total -= static_cast<int32_t>(GetLevelUserExp(level));
    ++level;
  }
  exp = total;
}

int32_t UserMain::GetPassDay() const {
  const platform::DateTime now = UtilTime::Now();
  const platform::DateTime start = UtilTime::GetTime(startTime);
  // Each side is cut to its day before subtracting, so two minutes across midnight, 23:59 to
  // 00:01, already count as 1.
  return static_cast<int32_t>(UserMainWholeDays(now) - UserMainWholeDays(start));
}

platform::TimeSpan UserMain::GetRemainDayTime() const {
  const platform::DateTime now = UtilTime::Now();
  // At 18:30 this adds 24 hours and takes 18:30 off, giving the next midnight, 5:30 away; at
  // midnight exactly a full day remains.
  const platform::DateTime nextMidnight = now + platform::TimeSpan(1, 0, 0, 0) - now.TimeOfDay();
  return nextMidnight - now;
}

}  // namespace UserData
