#pragma once
// Row base of the UnitLevel table (a character's upgrade cost per level), in the generated shape:
// one stored field per sheet column in column order, a read-only property
// per column, and SetData reading cell i into column i (cell 0 the key).
#include <cstdint>
#include <string>
#include <utility>

#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableUnitLevelData : public ITableData {
 public:
  BaseTableUnitLevelData() = default;
  explicit BaseTableUnitLevelData(std::string key) : ITableData(std::move(key)) {}

  int32_t level() const { return _level; }
  int32_t costGold() const { return _costGold; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_level", _level);
    v("_costGold", _costGold);
  }

 private:
  int32_t _level = 0;
  int32_t _costGold = 0;
};

}  // namespace Zindle::Table
