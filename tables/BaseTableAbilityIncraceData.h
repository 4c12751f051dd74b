#pragma once
// Row base of the AbilityIncrace table (a character's per-level stat increase), in the generated shape:
// one stored field per sheet column in column order, a read-only property
// per column, and SetData reading cell i into column i (cell 0 the key).
#include <string>
#include <utility>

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

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_type1", _type1);
    v("_value1", _value1);
  }

 private:
  StatType _type1{};
  float _value1 = 0.0f;
};

}  // namespace Zindle::Table
