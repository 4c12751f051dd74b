#pragma once
// Row base of the Emoji table (in-race emotes), in the generated shape:
// one stored field per sheet column in column order, a read-only property
// per column, and SetData reading cell i into column i (cell 0 the key).
#include <string>
#include <utility>

#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableEmojiData : public ITableData {
 public:
  BaseTableEmojiData() = default;
  explicit BaseTableEmojiData(std::string key) : ITableData(std::move(key)) {}

  const std::string& spriteName() const { return _spriteName; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_spriteName", _spriteName);
  }

 private:
  std::string _spriteName;
};

}  // namespace Zindle::Table
