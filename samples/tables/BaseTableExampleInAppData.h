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

class BaseTableExampleInAppData : public ITableData {
 public:
  BaseTableExampleInAppData() = default;
  explicit BaseTableExampleInAppData(std::string key) : ITableData(std::move(key)) {}

  const std::string& googleID() const { return _googleID; }
  const std::string& appleID() const { return _appleID; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _googleID;
  std::string _appleID;
};
ZCLASS(BaseTableExampleInAppData, ITableData, FIELDS(_googleID, _appleID))

}  // namespace Zindle::Table
