#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Class.h"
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

 private:
  ZCLASS_FRIEND;
  int32_t _day = 0;
  std::string _rewardKey;
  float _rewardAmount = 0.0f;
};
ZCLASS(BaseTableAttendanceData, ITableData, FIELDS(_day, _rewardKey, _rewardAmount))

}  // namespace Zindle::Table
