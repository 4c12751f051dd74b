#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Class.h"
#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableDefineValueListData : public ITableData {
 public:
  BaseTableDefineValueListData() = default;
  explicit BaseTableDefineValueListData(std::string key) : ITableData(std::move(key)) {}

  const std::vector<float>& list() const { return _list; }
  std::vector<float>& list() { return _list; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::vector<float> _list;
};
ZCLASS(BaseTableDefineValueListData, ITableData, FIELDS(_list))

}  // namespace Zindle::Table
