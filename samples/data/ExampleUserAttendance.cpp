/*
 * Runs the check-in ladder: fills it from the attendance table, moves it on when a new day comes
 * and answers which day can be claimed. A day record holds its own key and claimed flag, so to
 * learn whether it is today's it goes through the current records to the ladder. The ladder's
 * order matters, since curIndex is a plain position in it.
 */
#include "samples/data/ExampleUserAttendance.h"

#include <algorithm>

#include "samples/data/ExampleUserDataManager.h"
#include "samples/tables/ExampleTableAccess.h"

namespace Zindle::UserData {

namespace {

// A null day or one without a row counts as day 0, ahead of any positive table day.
int AttendanceTableDay(const ExampleUserAttendanceData* day) {
  const Table::TableExampleAttendanceData* row = day ? day->TableData() : nullptr;
  return row ? row->day() : 0;
}

}  // namespace

const Table::TableExampleAttendanceData* ExampleUserAttendanceData::TableData() const {
  return Table::ExampleTableAccess::GetTableExampleAttendanceData(key);
}

const ExampleRewardData& ExampleUserAttendanceData::GetReward() {
  if (!reward) {
    const Table::TableExampleAttendanceData* row = TableData();
    reward = row ? ExampleRewardData(row->rewardKey(), row->rewardAmount()) : ExampleRewardData();
  }
  // The reference points into this record, so it must not outlive it.
  return *reward;
}

bool ExampleUserAttendanceData::IsReward() const {
  const ExampleUserDatas* records = ExampleUserDataManager::UserData().get();
  return records != nullptr && records->attendances.IsAttendanceReward(this);
}

bool ExampleUserAttendanceData::IsPastAndPresentRewardDay() const {
  const ExampleUserDatas* records = ExampleUserDataManager::UserData().get();
  const Table::TableExampleAttendanceData* row = TableData();
  // Table days count from 1 and curIndex from 0: day 3 is reached once curIndex is 2.
  return records != nullptr && row != nullptr && records->attendances.curIndex >= row->day() - 1;
}

void ExampleUserAttendance::Copy(const IUserData* other) {
  const auto* attendance = dynamic_cast<const ExampleUserAttendance*>(other);
  if (attendance == nullptr) return;
  curIndex = attendance->curIndex;
  datas = attendance->datas;
}

void ExampleUserAttendance::RefreshData() {
  // Claiming day seven takes the index from 6 to 7, which lands here; clearing the records lets
  // the code below build unclaimed ones.
  if (curIndex > MAX_DAY - 1) {
    curIndex = 0;
    datas.clear();
  }
  if (!datas.empty()) return;
  const auto* rows = Table::ExampleTableAccess::GetTableExampleAttendanceDictionary();
  if (rows == nullptr) return;
  for (const auto& [key, row] : *rows) {
    const bool listed = std::any_of(datas.begin(), datas.end(), [&](const auto& day) { return day->key == key; });
    if (!listed) datas.push_back(std::make_shared<ExampleUserAttendanceData>(key));
  }
}

ExampleUserAttendanceData* ExampleUserAttendance::CurrentAttendanceData() const {
  if (curIndex < 0 || static_cast<std::size_t>(curIndex) >= datas.size()) return nullptr;
  return datas[static_cast<std::size_t>(curIndex)].get();
}

void ExampleUserAttendance::OnNewDay() {
  ExampleUserAttendanceData* today = CurrentAttendanceData();
  if (today == nullptr) return;
  // An unclaimed day stays current, however many new days pass.
  if (today->IsRewarded()) ++curIndex;
  RefreshData();
}

bool ExampleUserAttendance::IsAttendanceReward(const ExampleUserAttendanceData* day) const {
  const ExampleUserAttendanceData* today = CurrentAttendanceData();
  // Compared by address, so a record kept from before a restart is not today's, even with the same
  // key.
  return today != nullptr && day == today && !today->IsRewarded();
}

bool ExampleUserAttendance::IsPrevAttendanceRewarded(const ExampleUserAttendanceData* day) const {
  const int before = AttendanceTableDay(day);
  for (const auto& entry : datas) {
    // Stopping here relies on ascending day order: for day 3, days 1 and 2 are checked.
    if (AttendanceTableDay(entry.get()) >= before) break;
    if (!entry->IsRewarded()) return false;
  }
  return true;
}

}  // namespace Zindle::UserData
