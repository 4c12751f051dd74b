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

class BaseTableExampleParameterData : public ITableData {
 public:
  BaseTableExampleParameterData() = default;
  explicit BaseTableExampleParameterData(std::string key) : ITableData(std::move(key)) {}

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}
};
ZCLASS(BaseTableExampleParameterData, ITableData)

}  // namespace Zindle::Table
