#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>

#include "platform/core/Class.h"
#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableLogData : public ITableData {
 public:
  BaseTableLogData() = default;
  explicit BaseTableLogData(std::string key) : ITableData(std::move(key)) {}

  const std::string& logName() const { return _logName; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _logName;
};
ZCLASS(BaseTableLogData, ITableData, FIELDS(_logName))

}  // namespace Zindle::Table
