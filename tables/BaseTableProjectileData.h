#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>

#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableProjectileData : public ITableData {
 public:
  BaseTableProjectileData() = default;
  explicit BaseTableProjectileData(std::string key) : ITableData(std::move(key)) {}

  const std::string& projectileName() const { return _projectileName; }
  const std::string& actionKey() const { return _actionKey; }
  bool isNetworkSpawn() const { return _isNetworkSpawn; }
  const std::string& soundKey() const { return _soundKey; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_projectileName", _projectileName);
    v("_actionKey", _actionKey);
    v("_isNetworkSpawn", _isNetworkSpawn);
    v("_soundKey", _soundKey);
  }

 private:
  std::string _projectileName;
  std::string _actionKey;
  bool _isNetworkSpawn = false;
  std::string _soundKey;
};

}  // namespace Zindle::Table
