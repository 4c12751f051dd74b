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

class BaseTableAIControlData : public ITableData {
 public:
  BaseTableAIControlData() = default;
  explicit BaseTableAIControlData(std::string key) : ITableData(std::move(key)) {}

  float coolTimeSecond() const { return _coolTimeSecond; }
  float minSecond() const { return _minSecond; }
  float maxSecond() const { return _maxSecond; }
  float successRate() const { return _successRate; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  float _coolTimeSecond = 0.0f;
  float _minSecond = 0.0f;
  float _maxSecond = 0.0f;
  float _successRate = 0.0f;
};
ZCLASS(BaseTableAIControlData, ITableData, FIELDS(_coolTimeSecond, _minSecond, _maxSecond, _successRate))

}  // namespace Zindle::Table
