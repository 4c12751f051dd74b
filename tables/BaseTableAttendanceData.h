#pragma once
// Row base of the Attendance table (the daily login rewards of a seven-day cycle), in the generated shape:
// one stored field per sheet column in column order, a read-only property
// per column, and SetData reading cell i into column i (cell 0 the key).
#include <cstdint>
#include <string>
#include <utility>

#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableAttendanceData : public ITableData {
 public:
  BaseTableAttendanceData() = default;
  explicit BaseTableAttendanceData(std::string key) : ITableData(std::move(key)) {}

  int32_t day() const { return _day; }
  const std::string& rewardKey() const { return _rewardKey; }
  float rewardAmount() const { return _rewardAmount; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_day", _day);
    v("_rewardKey", _rewardKey);
    v("_rewardAmount", _rewardAmount);
  }

 private:
  int32_t _day = 0;
  std::string _rewardKey;
  float _rewardAmount = 0.0f;
};

}  // namespace Zindle::Table
