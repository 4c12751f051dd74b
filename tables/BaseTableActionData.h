#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tables/ITableData.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class BaseTableActionData : public ITableData {
 public:
  BaseTableActionData() = default;
  explicit BaseTableActionData(std::string key) : ITableData(std::move(key)) {}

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
  std::vector<std::string>& abnormalKeyList() { return _abnormalKeyList; }
  const std::vector<std::string>& effectNames() const { return _effectNames; }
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
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_targetMask", _targetMask);
    v("_hitTargetType", _hitTargetType);
    v("_applyType", _applyType);
    v("_areaType", _areaType);
    v("_areaShapeType", _areaShapeType);
    v("_radiusStatType", _radiusStatType);
    v("_actuationType", _actuationType);
    v("_durationRootType", _durationRootType);
    v("_durationStatType", _durationStatType);
    v("_dotStatType", _dotStatType);
    v("_isOverlap", _isOverlap);
    v("_applyCount", _applyCount);
    v("_abnormalKeyList", _abnormalKeyList);
    v("_effectNames", _effectNames);
    v("_effectRootType", _effectRootType);
    v("_effectPointType", _effectPointType);
    v("_sountEffectKey", _sountEffectKey);
    v("_isActionShake", _isActionShake);
    v("_isDamageShake", _isDamageShake);
    v("_isHitShake", _isHitShake);
    v("_hitEffectName", _hitEffectName);
    v("_hitEffectPositionType", _hitEffectPositionType);
    v("_soundActurationKey", _soundActurationKey);
    v("_isClear", _isClear);
  }

 private:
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

}  // namespace Zindle::Table
