#pragma once
// Row base of the LogParameter table (analytics parameter names), in the generated shape:
// one stored field per sheet column in column order, a read-only property
// per column, and SetData reading cell i into column i (cell 0 the key).
#include <string>
#include <utility>

#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableLogParameterData : public ITableData {
 public:
  BaseTableLogParameterData() = default;
  explicit BaseTableLogParameterData(std::string key) : ITableData(std::move(key)) {}

  const std::string& name() const { return _name; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_name", _name);
  }

 private:
  std::string _name;
};

}  // namespace Zindle::Table
