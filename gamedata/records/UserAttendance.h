#pragma once
// UserAttendance: the saved record "Attendance": a cycle of seven daily
// rewards claimed one per day in order, the list following the attendance
// table and `curIndex` marking today's entry. A new day moves on only from a
// claimed entry, at most one step however many days passed, and after the
// seventh day a new cycle starts. Entry pointers are valid until the list changes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/records/IDailyData.h"
#include "gamedata/records/IData.h"
#include "gamedata/records/RewardData.h"
#include "gamedata/records/UserDataBase.h"
#include "platform/core/Class.h"
#include "tables/TableAttendance.h"

namespace UserData {

class UserAttendanceData : public IData {
 public:
  UserAttendanceData() = default;
  explicit UserAttendanceData(std::string attendanceKey) : IData(std::move(attendanceKey)) {}

  bool isRewarded = false;
  std::optional<RewardData> reward;  // not saved: drawn on first use

  const Zindle::Table::TableAttendanceData* TableData() const;
  // The day's reward from the row's reward key and amount, drawn once and kept.
  virtual const RewardData& GetReward();
  bool IsRewarded() const { return isRewarded; }
  void SetReward() { isRewarded = true; }
  // This is today's entry and not yet claimed (by the data root's record).
  bool IsReward() const;
  // This day is today or earlier (by the data root's record).
  bool IsPastAndPresentRewardDay() const;
};
ZCLASS(UserAttendanceData, UserData::IData, FIELDS(isRewarded))

class UserAttendance : public UserDataRecord<UserAttendance>, public IDailyData {
 public:
  static constexpr int32_t MAX_DAY = 7;

  int32_t curIndex = 0;
  std::vector<UserAttendanceData> datas;

  void Initialize() override {}
  void OnStart() override { RefreshData(); }
  void OnEmpty() override;
  // Takes another UserAttendance's index and list.
  void Import(IUserData* data) override;
  // With a current entry: past a claimed one, then RefreshData.
  void OnNewDay() override;

  // A new cycle once the seventh day is passed; an empty list is filled from
  // the attendance table in its order.
  void RefreshData();
  // The entry at curIndex; null outside the list.
  UserAttendanceData* CurrentAttendanceData();
  const UserAttendanceData* CurrentAttendanceData() const;
  bool IsAttendanceReward(const UserAttendanceData& entry) const;
  bool IsAttendanceReward() const;
  // Every entry of a lower table day, walking from the start until the first
  // that is not lower, is claimed.
  bool IsPrevAttendanceRewarded(const UserAttendanceData& entry) const;
};
ZCLASS(UserAttendance, UserData::UserDataBase, FIELDS(curIndex, datas))

}  // namespace UserData
