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

class BaseTableNickNameData : public ITableData {
 public:
  BaseTableNickNameData() = default;
  explicit BaseTableNickNameData(std::string key) : ITableData(std::move(key)) {}

  const std::string& nickName() const { return _nickName; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _nickName;
};
ZCLASS(BaseTableNickNameData, ITableData, FIELDS(_nickName))

}  // namespace Zindle::Table
