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

class BaseTableExampleDefineValueData : public ITableData {
 public:
  BaseTableExampleDefineValueData() = default;
  explicit BaseTableExampleDefineValueData(std::string key) : ITableData(std::move(key)) {}

  float value() const { return _value; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  float _value = 0.0f;
};
ZCLASS(BaseTableExampleDefineValueData, ITableData, FIELDS(_value))

}  // namespace Zindle::Table
