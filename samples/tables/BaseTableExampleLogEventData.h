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

class BaseTableExampleLogEventData : public ITableData {
 public:
  BaseTableExampleLogEventData() = default;
  explicit BaseTableExampleLogEventData(std::string key) : ITableData(std::move(key)) {}

  const std::string& logName() const { return _logName; }
  bool isDefault() const { return _isDefault; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _logName;
  bool _isDefault = false;
};
ZCLASS(BaseTableExampleLogEventData, ITableData, FIELDS(_logName, _isDefault))

}  // namespace Zindle::Table
