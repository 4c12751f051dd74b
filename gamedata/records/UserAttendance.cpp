/*
 * Runs the attendance cycle on a zero-based index into a list of entries, while the table counts
 * its days separately. OnStart and OnNewDay both end in RefreshData, which restarts a finished
 * cycle and fills an empty list. Entries ask the data root's record, not the one holding them,
 * whether they are due.
 */
#include "gamedata/records/UserAttendance.h"

#include "gamedata/Data.h"
#include "tables/TableAccess.h"

namespace UserData {

namespace {

int32_t AttendanceDayOf(const UserAttendanceData& entry) {
  const Zindle::Table::TableAttendanceData* row = entry.TableData();
  return row ? row->day() : 0;
}

}  // namespace

const Zindle::Table::TableAttendanceData* UserAttendanceData::TableData() const {
  return Zindle::Table::TableAccess::GetTableAttendanceData(key);
}

const RewardData& UserAttendanceData::GetReward() {
  // An entry without a table row keeps an empty reward, so it is not looked up again.
  if (!reward) {
    const Zindle::Table::TableAttendanceData* row = TableData();
    reward = row ? RewardData(row->rewardKey(), row->rewardAmount()) : RewardData();
  }
  return *reward;
}

bool UserAttendanceData::IsReward() const {
  const UserAttendance* attendance = Data::User::Attendance();
  return attendance && attendance->IsAttendanceReward(*this);
}

bool UserAttendanceData::IsPastAndPresentRewardDay() const {
  const UserAttendance* attendance = Data::User::Attendance();
  // Compares a table day with a zero-based index: at curIndex 2, days 1 to 3 pass and day 4 does
  // not. An entry without a row counts as day 0.
  return attendance && attendance->curIndex >= AttendanceDayOf(*this) - 1;
}

void UserAttendance::OnEmpty() {
  curIndex = 0;
  datas.clear();
}

void UserAttendance::Import(IUserData* data) {
  auto* other = dynamic_cast<UserAttendance*>(data);
  if (!other) return;
  curIndex = other->curIndex;
  datas = other->datas;
}

void UserAttendance::OnNewDay() {
  const UserAttendanceData* current = CurrentAttendanceData();
  if (!current) return;
  // Claiming index 6 moves the index to 7, which RefreshData turns into 0 with a new list; an
  // unclaimed entry stays current.
  if (current->IsRewarded()) ++curIndex;
  RefreshData();
}

void UserAttendance::RefreshData() {
  if (curIndex > MAX_DAY - 1) {
    curIndex = 0;
    datas.clear();
  }
  // A list with entries is left as it is, even if the table has since changed.
  if (!datas.empty()) return;
  const Zindle::Table::TableAttendance::Rows* rows = Zindle::Table::TableAccess::TableAttendanceDictionary();
  if (!rows) return;
  for (const auto& [rowKey, row] : *rows) {
    bool present = false;
    for (const UserAttendanceData& entry : datas) present = present || entry.key == rowKey;
    if (!present) datas.emplace_back(rowKey);
  }
}

UserAttendanceData* UserAttendance::CurrentAttendanceData() {
  if (curIndex < 0 || curIndex >= static_cast<int32_t>(datas.size())) return nullptr;
  return &datas[static_cast<std::size_t>(curIndex)];
}

const UserAttendanceData* UserAttendance::CurrentAttendanceData() const {
  return const_cast<UserAttendance*>(this)->CurrentAttendanceData();
}

bool UserAttendance::IsAttendanceReward(const UserAttendanceData& entry) const {
  // Compares addresses, not keys: a copy of today's entry gives false, so pass the element of
  // `datas` itself.
  return &entry == CurrentAttendanceData() && !entry.IsRewarded();
}

bool UserAttendance::IsAttendanceReward() const {
  const UserAttendanceData* current = CurrentAttendanceData();
  return current && IsAttendanceReward(*current);
}

bool UserAttendance::IsPrevAttendanceRewarded(const UserAttendanceData& entry) const {
  const int32_t day = AttendanceDayOf(entry);
  for (const UserAttendanceData& earlier : datas) {
    // Relies on the list being in ascending day order. For day 3, days 1 and 2 are checked and the
    // walk stops at 3; day 1 gives true.
    if (AttendanceDayOf(earlier) >= day) break;
    if (!earlier.IsRewarded()) return false;
  }
  return true;
}

}  // namespace UserData
