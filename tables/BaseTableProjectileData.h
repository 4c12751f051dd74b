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

 private:
  ZCLASS_FRIEND;
  std::string _projectileName;
  std::string _actionKey;
  bool _isNetworkSpawn = false;
  std::string _soundKey;
};
ZCLASS(BaseTableProjectileData, ITableData, FIELDS(_projectileName, _actionKey, _isNetworkSpawn, _soundKey))

}  // namespace Zindle::Table
