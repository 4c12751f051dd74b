#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <cstdint>
#include <string>
#include <utility>

#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableExampleAttendanceData : public ITableData {
 public:
  BaseTableExampleAttendanceData() = default;
  explicit BaseTableExampleAttendanceData(std::string key) : ITableData(std::move(key)) {}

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
