#pragma once
// The seven-day check-in ladder ("attendances"): one day record per row of the
// example attendance table, in table order, and the index of today's day. A
// claim lives in memory only (the JSON keeps each day's key), so a reload reads
// every day unclaimed. Days are shared objects: a screen holding one keeps it
// after the ladder restarts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/JsonTraits.h"
#include "samples/data/ExampleRewardData.h"
#include "samples/data/ExampleUserDataBase.h"
#include "samples/tables/TableExampleAttendanceData.h"

namespace Zindle::UserData {

class ExampleUserAttendanceData {
 public:
  std::string key;  // an example attendance row

  ExampleUserAttendanceData() = default;
  explicit ExampleUserAttendanceData(std::string key) : key(std::move(key)) {}

  // The attendance row of the key; null when the table has none.
  const Table::TableExampleAttendanceData* TableData() const;
  // The row's reward, made once; kind none and no item without a row.
  const ExampleRewardData& GetReward();
  // This is today's day of the current records' ladder, unclaimed.
  bool IsReward() const;
  void SetReward() { isRewarded = true; }
  bool IsRewarded() const { return isRewarded; }
  // Today's index has reached this day's place in the ladder.
  bool IsPastAndPresentRewardDay() const;

 private:
  bool isRewarded = false;
  std::optional<ExampleRewardData> reward;
};
ZCLASS(ExampleUserAttendanceData, FIELDS(key))

}  // namespace Zindle::UserData

namespace platform {

// A day in the JSON is the day record itself.
template <>
struct JsonTraits<std::shared_ptr<Zindle::UserData::ExampleUserAttendanceData>> {
  using Day = Zindle::UserData::ExampleUserAttendanceData;
  static constexpr const char* TypeName = "ExampleUserAttendanceData";
  static void Write(JsonValue& out, const std::shared_ptr<Day>& day, WriteContext& ctx) {
    if (day) {
      WriteJson(out, *day, ctx);
    } else {
      out = nullptr;
    }
  }
  static Result<void> Read(const JsonValue& in, std::shared_ptr<Day>& day, ReadContext& ctx) {
    auto fresh = std::make_shared<Day>();
    if (auto read = ReadJson(in, *fresh, ctx); !read) return read;
    day = std::move(fresh);
    return Ok();
  }
};

}  // namespace platform

namespace Zindle::UserData {

class ExampleUserAttendance : public ExampleUserDataBase, public IDailyData {
 public:
  static constexpr int MAX_DAY = 7;

  int curIndex = 0;
  std::vector<std::shared_ptr<ExampleUserAttendanceData>> datas;

  void InitData() override {
    curIndex = 0;
    datas.clear();
  }
  void OnStart() override { RefreshData(); }
  void SetEmptyData() override {
    curIndex = 0;
    datas.clear();
  }
  // Takes the other ladder's index and its day records themselves.
  void Copy(const IUserData* other) override;

  // Past the seventh day the ladder starts again, empty; an empty ladder gets
  // one day per table row, in table order.
  void RefreshData();
  // The day at curIndex; null outside the ladder.
  ExampleUserAttendanceData* CurrentAttendanceData() const;
  // A claimed current day moves the ladder on a day; then it is refreshed.
  // Nothing without a current day.
  void OnNewDay() override;
  // `day` is today's very record and is unclaimed.
  bool IsAttendanceReward(const ExampleUserAttendanceData* day) const;
  bool IsAttendanceReward() const { return IsAttendanceReward(CurrentAttendanceData()); }
  // Every day before `day` in the table's day order is claimed.
  bool IsPrevAttendanceRewarded(const ExampleUserAttendanceData* day) const;
};
ZCLASS(ExampleUserAttendance, ExampleUserDataBase, FIELDS(curIndex, datas))

}  // namespace Zindle::UserData
