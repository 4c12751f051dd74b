#pragma once
// Row base of the Log table (analytics event names), in the generated shape:
// one stored field per sheet column in column order, a read-only property
// per column, and SetData reading cell i into column i (cell 0 the key).
#include <string>
#include <utility>

#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableLogData : public ITableData {
 public:
  BaseTableLogData() = default;
  explicit BaseTableLogData(std::string key) : ITableData(std::move(key)) {}

  const std::string& logName() const { return _logName; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_logName", _logName);
  }

 private:
  std::string _logName;
};

}  // namespace Zindle::Table
