#pragma once
// Row base of the NickName table (names for computer-played racers), in the generated shape:
// one stored field per sheet column in column order, a read-only property
// per column, and SetData reading cell i into column i (cell 0 the key).
#include <string>
#include <utility>

#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableNickNameData : public ITableData {
 public:
  BaseTableNickNameData() = default;
  explicit BaseTableNickNameData(std::string key) : ITableData(std::move(key)) {}

  const std::string& nickName() const { return _nickName; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_nickName", _nickName);
  }

 private:
  std::string _nickName;
};

}  // namespace Zindle::Table
