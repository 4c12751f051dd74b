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

class BaseTableLocalizeData : public ITableData {
 public:
  BaseTableLocalizeData() = default;
  explicit BaseTableLocalizeData(std::string key) : ITableData(std::move(key)) {}

  const std::string& ko() const { return _ko; }
  const std::string& en() const { return _en; }
  const std::string& jp() const { return _jp; }
  const std::string& tw() const { return _tw; }
  const std::string& pt() const { return _pt; }
  const std::string& fr() const { return _fr; }
  const std::string& es() const { return _es; }
  const std::string& de() const { return _de; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _ko;
  std::string _en;
  std::string _jp;
  std::string _tw;
  std::string _pt;
  std::string _fr;
  std::string _es;
  std::string _de;
};
ZCLASS(BaseTableLocalizeData, ITableData, FIELDS(_ko, _en, _jp, _tw, _pt, _fr, _es, _de))

}  // namespace Zindle::Table
