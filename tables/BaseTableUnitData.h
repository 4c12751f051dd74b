/*
 * Describes a unit through its names, class type, cool-down numbers, ability and action keys, view
 * prefab and indicator type. Links to other data are held as plain string keys and are not checked
 * when SetData stores them, so a lookup with one may find nothing. The fields start at zero or
 * empty, and SetData fills them from the row in column order. Apart from the action key list,
 * which has a mutable accessor, outside code can only read them.
 */
#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Class.h"
#include "tables/ITableData.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class BaseTableUnitData : public ITableData {
 public:
  BaseTableUnitData() = default;
  // Sets the key alone; the other fields stay at their initial values until SetData runs, and
  // SetData then reads the key again from cell 0.
  explicit BaseTableUnitData(std::string key) : ITableData(std::move(key)) {}

  const std::string& nameKey() const { return _nameKey; }
  const std::string& roleDescKey() const { return _roleDescKey; }
  UnitClassType classType() const { return _classType; }
  float firstCoolSecond() const { return _firstCoolSecond; }
  float repeatCoolTime() const { return _repeatCoolTime; }
  const std::string& abilityKey() const { return _abilityKey; }
  const std::string& abilityIncraceKey() const { return _abilityIncraceKey; }
  const std::vector<std::string>& actionKeyList() const { return _actionKeyList; }
  // Chosen for a non-const row; adding or removing items through it can invalidate iterators and
  // item references taken earlier.
  std::vector<std::string>& actionKeyList() { return _actionKeyList; }
  const std::string& projectileKey() const { return _projectileKey; }
  const std::string& actionAnimationName() const { return _actionAnimationName; }
  const std::string& bootserKey() const { return _bootserKey; }
  const std::string& invincibleKey() const { return _invincibleKey; }
  int32_t skillButtonIndex() const { return _skillButtonIndex; }
  const std::string& viewPrefabName() const { return _viewPrefabName; }
  IndicatorType indicatorType() const { return _indicatorType; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _nameKey;
  std::string _roleDescKey;
  // Empty braces give the enum the value 0, so a row that was never filled has a defined class
  // type instead of an indeterminate one.
  UnitClassType _classType{};
  float _firstCoolSecond = 0.0f;
  float _repeatCoolTime = 0.0f;
  std::string _abilityKey;
  std::string _abilityIncraceKey;
  std::vector<std::string> _actionKeyList;
  std::string _projectileKey;
  std::string _actionAnimationName;
  std::string _bootserKey;
  std::string _invincibleKey;
  int32_t _skillButtonIndex = 0;
  std::string _viewPrefabName;
  IndicatorType _indicatorType{};
};
ZCLASS(BaseTableUnitData, ITableData,
       FIELDS(_nameKey, _roleDescKey, _classType, _firstCoolSecond, _repeatCoolTime, _abilityKey, _abilityIncraceKey,
              _actionKeyList, _projectileKey, _actionAnimationName, _bootserKey, _invincibleKey, _skillButtonIndex,
              _viewPrefabName, _indicatorType))

}  // namespace Zindle::Table
