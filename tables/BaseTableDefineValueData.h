#pragma once
// Row base of the DefineValue table (named tuning numbers (keys "DV_" + name)), in the generated shape:
// one stored field per sheet column in column order, a read-only property
// per column, and SetData reading cell i into column i (cell 0 the key).
#include <string>
#include <utility>

#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableDefineValueData : public ITableData {
 public:
  BaseTableDefineValueData() = default;
  explicit BaseTableDefineValueData(std::string key) : ITableData(std::move(key)) {}

  float value() const { return _value; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_value", _value);
  }

 private:
  float _value = 0.0f;
};

}  // namespace Zindle::Table
