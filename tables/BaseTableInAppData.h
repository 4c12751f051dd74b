#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>

#include "platform/core/Class.h"
#include "tables/ITableData.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class BaseTableInAppData : public ITableData {
 public:
  BaseTableInAppData() = default;
  explicit BaseTableInAppData(std::string key) : ITableData(std::move(key)) {}

  platform::ProductType productType() const { return _productType; }
  const std::string& googleID() const { return _googleID; }
  const std::string& appleID() const { return _appleID; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  platform::ProductType _productType{};
  std::string _googleID;
  std::string _appleID;
};
ZCLASS(BaseTableInAppData, ITableData, FIELDS(_productType, _googleID, _appleID))

}  // namespace Zindle::Table
