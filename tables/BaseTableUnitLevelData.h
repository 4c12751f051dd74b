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

class BaseTableUnitLevelData : public ITableData {
 public:
  BaseTableUnitLevelData() = default;
  explicit BaseTableUnitLevelData(std::string key) : ITableData(std::move(key)) {}

  int32_t level() const { return _level; }
  int32_t costGold() const { return _costGold; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  int32_t _level = 0;
  int32_t _costGold = 0;
};
ZCLASS(BaseTableUnitLevelData, ITableData, FIELDS(_level, _costGold))

}  // namespace Zindle::Table
