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

class BaseTableExampleTutorialData : public ITableData {
 public:
  BaseTableExampleTutorialData() = default;
  explicit BaseTableExampleTutorialData(std::string key) : ITableData(std::move(key)) {}

  const std::string& tutorialCondition() const { return _tutorialCondition; }
  int32_t pageNum() const { return _pageNum; }
  const std::string& tutorialType() const { return _tutorialType; }
  const std::string& scriptKey() const { return _scriptKey; }
  const std::string& scriptObjectKey() const { return _scriptObjectKey; }
  const std::string& ObjectKey() const { return _ObjectKey; }
  const std::string& rewardKey() const { return _rewardKey; }
  int32_t rewardAmount() const { return _rewardAmount; }
  const std::string& logKey() const { return _logKey; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _tutorialCondition;
  int32_t _pageNum = 0;
  std::string _tutorialType;
  std::string _scriptKey;
  std::string _scriptObjectKey;
  std::string _ObjectKey;
  std::string _rewardKey;
  int32_t _rewardAmount = 0;
  std::string _logKey;
};
ZCLASS(BaseTableExampleTutorialData, ITableData,
       FIELDS(_tutorialCondition, _pageNum, _tutorialType, _scriptKey, _scriptObjectKey, _ObjectKey, _rewardKey,
              _rewardAmount, _logKey))

}  // namespace Zindle::Table
