/*
 * Describes one action as a row: whom it may hit, its area and timing, the abnormal keys it
 * carries, and its effects, shakes and sounds. Values arrive through SetData or the registered
 * field list and are read through accessors. Stats, abnormals, effects and sounds are named by
 * enum or text rather than by pointer, so the row owns its data and other code must resolve the
 * names. Unlike the scalar columns, the two list columns can also be changed in place.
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

class BaseTableActionData : public ITableData {
 public:
  BaseTableActionData() = default;
  // Gives the row its key only: the mask and count stay 0, the flags false and the lists empty.
  explicit BaseTableActionData(std::string key) : ITableData(std::move(key)) {}

  // Returns the stored column as it is; the layer masks and race of ActionTargetHook are not mixed
  // in here.
  int32_t targetMask() const { return _targetMask; }
  ActionHitTargetType hitTargetType() const { return _hitTargetType; }
  ActionApplyType applyType() const { return _applyType; }
  ActionArea areaType() const { return _areaType; }
  ActionAreaShapeType areaShapeType() const { return _areaShapeType; }
  StatType radiusStatType() const { return _radiusStatType; }
  ActionActuationType actuationType() const { return _actuationType; }
  RootType durationRootType() const { return _durationRootType; }
  StatType durationStatType() const { return _durationStatType; }
  StatType dotStatType() const { return _dotStatType; }
  bool isOverlap() const { return _isOverlap; }
  int32_t applyCount() const { return _applyCount; }
  const std::vector<std::string>& abnormalKeyList() const { return _abnormalKeyList; }
  // On a non-const row this overload is chosen even for plain reading, and edits made through it
  // change the row itself. Holding the row as const keeps the list read-only.
  std::vector<std::string>& abnormalKeyList() { return _abnormalKeyList; }
  const std::vector<std::string>& effectNames() const { return _effectNames; }
  // A reference kept from here sees the new list after SetData, but iterators and references to
  // its elements may no longer be valid by then.
  std::vector<std::string>& effectNames() { return _effectNames; }
  RootType effectRootType() const { return _effectRootType; }
  UnitPointType effectPointType() const { return _effectPointType; }
  const std::string& sountEffectKey() const { return _sountEffectKey; }
  bool isActionShake() const { return _isActionShake; }
  bool isDamageShake() const { return _isDamageShake; }
  bool isHitShake() const { return _isHitShake; }
  const std::string& hitEffectName() const { return _hitEffectName; }
  UnitPointType hitEffectPositionType() const { return _hitEffectPositionType; }
  const std::string& soundActurationKey() const { return _soundActurationKey; }
  bool isClear() const { return _isClear; }

  void SetData(const CellList& cells) override;
  // An override that depends on the lists or enums must run after SetData, which does not trigger
  // it.
  virtual void Initialize() {}

 private:
  // Opens the private fields to the registration below, which sits outside the class.
  ZCLASS_FRIEND;
  // A signed 32-bit field still has room for 32 mask bits; with bit 31 set the value reads as
  // negative, so test bits with & rather than comparing with > 0.
  int32_t _targetMask = 0;
  ActionHitTargetType _hitTargetType{};
  ActionApplyType _applyType{};
  ActionArea _areaType{};
  ActionAreaShapeType _areaShapeType{};
  StatType _radiusStatType{};
  ActionActuationType _actuationType{};
  RootType _durationRootType{};
  StatType _durationStatType{};
  StatType _dotStatType{};
  bool _isOverlap = false;
  // Zero is the starting count, so an unfilled row cannot be told apart by this field from one
  // whose cell says 0.
  int32_t _applyCount = 0;
  std::vector<std::string> _abnormalKeyList;
  std::vector<std::string> _effectNames;
  RootType _effectRootType{};
  UnitPointType _effectPointType{};
  std::string _sountEffectKey;
  bool _isActionShake = false;
  bool _isDamageShake = false;
  bool _isHitShake = false;
  std::string _hitEffectName;
  UnitPointType _hitEffectPositionType{};
  std::string _soundActurationKey;
  bool _isClear = false;
};
// Lists the row's own columns for registration; the key comes with the ITableData base. Adding a
// column means changing this list, the field, its accessor and the cell indexes in SetData
// together.
ZCLASS(BaseTableActionData, ITableData,
       FIELDS(_targetMask, _hitTargetType, _applyType, _areaType, _areaShapeType, _radiusStatType, _actuationType,
              _durationRootType, _durationStatType, _dotStatType, _isOverlap, _applyCount, _abnormalKeyList,
              _effectNames, _effectRootType, _effectPointType, _sountEffectKey, _isActionShake, _isDamageShake,
              _isHitShake, _hitEffectName, _hitEffectPositionType, _soundActurationKey, _isClear))

}  // namespace Zindle::Table
