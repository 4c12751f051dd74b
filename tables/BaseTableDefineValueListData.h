#pragma once
// Row base of the DefineValueList table (named number lists (keys "DVL_" + name)), in the generated shape:
// one stored field per sheet column in column order, a read-only property
// per column, and SetData reading cell i into column i (cell 0 the key).
#include <string>
#include <utility>
#include <vector>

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

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_list", _list);
  }

 private:
  std::vector<float> _list;
};

}  // namespace Zindle::Table
