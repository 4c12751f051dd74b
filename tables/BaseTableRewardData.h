#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Class.h"
#include "tables/ITableData.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class BaseTableRewardData : public ITableData {
 public:
  BaseTableRewardData() = default;
  explicit BaseTableRewardData(std::string key) : ITableData(std::move(key)) {}

  const std::vector<RewardType>& rewardTypeList() const { return _rewardTypeList; }
  std::vector<RewardType>& rewardTypeList() { return _rewardTypeList; }
  const std::vector<float>& rewardProbabilityList() const { return _rewardProbabilityList; }
  std::vector<float>& rewardProbabilityList() { return _rewardProbabilityList; }
  const std::vector<std::string>& rewardItemKeyList() const { return _rewardItemKeyList; }
  std::vector<std::string>& rewardItemKeyList() { return _rewardItemKeyList; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::vector<RewardType> _rewardTypeList;
  std::vector<float> _rewardProbabilityList;
  std::vector<std::string> _rewardItemKeyList;
};
ZCLASS(BaseTableRewardData, ITableData, FIELDS(_rewardTypeList, _rewardProbabilityList, _rewardItemKeyList))

}  // namespace Zindle::Table
