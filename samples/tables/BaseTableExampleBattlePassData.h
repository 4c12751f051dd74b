#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Class.h"
#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableExampleBattlePassData : public ITableData {
 public:
  BaseTableExampleBattlePassData() = default;
  explicit BaseTableExampleBattlePassData(std::string key) : ITableData(std::move(key)) {}

  int32_t level() const { return _level; }
  int32_t day() const { return _day; }
  const std::string& freeRewardKey() const { return _freeRewardKey; }
  int32_t freeAmount() const { return _freeAmount; }
  const std::string& premiumRewardKey() const { return _premiumRewardKey; }
  int32_t premiumAmount() const { return _premiumAmount; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  int32_t _level = 0;
  int32_t _day = 0;
  std::string _freeRewardKey;
  int32_t _freeAmount = 0;
  std::string _premiumRewardKey;
  int32_t _premiumAmount = 0;
};
ZCLASS(BaseTableExampleBattlePassData, ITableData,
       FIELDS(_level, _day, _freeRewardKey, _freeAmount, _premiumRewardKey, _premiumAmount))

}  // namespace Zindle::Table
