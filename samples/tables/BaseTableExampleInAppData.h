#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>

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

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_googleID", _googleID);
    v("_appleID", _appleID);
  }

 private:
  std::string _googleID;
  std::string _appleID;
};

}  // namespace Zindle::Table
