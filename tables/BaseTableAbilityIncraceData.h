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

class BaseTableAbilityIncraceData : public ITableData {
 public:
  BaseTableAbilityIncraceData() = default;
  explicit BaseTableAbilityIncraceData(std::string key) : ITableData(std::move(key)) {}

  StatType type1() const { return _type1; }
  float value1() const { return _value1; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  StatType _type1{};
  float _value1 = 0.0f;
};
ZCLASS(BaseTableAbilityIncraceData, ITableData, FIELDS(_type1, _value1))

}  // namespace Zindle::Table
