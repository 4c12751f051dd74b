#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>

#include "platform/core/Class.h"
#include "samples/data/RewardType.h"
#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableExampleRewardData : public ITableData {
 public:
  BaseTableExampleRewardData() = default;
  explicit BaseTableExampleRewardData(std::string key) : ITableData(std::move(key)) {}

  Zindle::Demo::RewardType rewardType() const { return _rewardType; }
  const std::string& itemKey() const { return _itemKey; }
  const std::string& nameKey() const { return _nameKey; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  Zindle::Demo::RewardType _rewardType{};
  std::string _itemKey;
  std::string _nameKey;
};
ZCLASS(BaseTableExampleRewardData, ITableData, FIELDS(_rewardType, _itemKey, _nameKey))

}  // namespace Zindle::Table
