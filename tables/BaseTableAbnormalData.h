/*
 * Describes one abnormal status as a row: how it applies, which stats it involves, whether the
 * unit may move or turn, and what is shown and heard. SetData or the registered field list puts
 * values in, and the const accessors hand them out. Sound, effect, animation and icon are kept as
 * plain text, so nothing is looked up or loaded in this class. Initialize is left for derived
 * rows.
 */
#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>

#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/ValueJson.h"
#include "tables/ITableData.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class BaseTableAbnormalData : public ITableData {
 public:
  BaseTableAbnormalData() = default;
  explicit BaseTableAbnormalData(std::string key) : ITableData(std::move(key)) {}

  AbnormalApplyType applyType() const { return _applyType; }
  AbnormalStatusType statusType() const { return _statusType; }
  StatType sourStatType() const { return _sourStatType; }
  StatType destStatType() const { return _destStatType; }
  AbnormalActuationType actuationType() const { return _actuationType; }
  StatType durationStatType() const { return _durationStatType; }
  // Text is returned by reference into the row: it stays valid only as long as the row does, and a
  // later SetData changes what it refers to.
  const std::string& animationName() const { return _animationName; }
  bool isMovable() const { return _isMovable; }
  bool isRotatable() const { return _isRotatable; }
  float cameraZoom() const { return _cameraZoom; }
  const std::string& soundKey() const { return _soundKey; }
  const std::string& effectName() const { return _effectName; }
  UnitPointType effectPointType() const { return _effectPointType; }
  const platform::Color& effectColor() const { return _effectColor; }
  float effectColorPhase() const { return _effectColorPhase; }
  bool isEffectColorPingpong() const { return _isEffectColorPingpong; }
  const std::string& iconName() const { return _iconName; }
  bool isAccumulated() const { return _isAccumulated; }

  void SetData(const CellList& cells) override;
  // SetData leaves this call to its caller, so refilling a row does not by itself refresh anything
  // an override has worked out.
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  // Empty braces set an enum to its zero value, whether or not that value has a named enumerator.
  AbnormalApplyType _applyType{};
  AbnormalStatusType _statusType{};
  StatType _sourStatType{};
  StatType _destStatType{};
  AbnormalActuationType _actuationType{};
  StatType _durationStatType{};
  std::string _animationName;
  // A row that was never filled forbids both moving and turning, since both flags start false.
  bool _isMovable = false;
  bool _isRotatable = false;
  float _cameraZoom = 0.0f;
  std::string _soundKey;
  std::string _effectName;
  UnitPointType _effectPointType{};
  // With no initializer here, the starting colour is whatever platform::Color's default
  // construction gives.
  platform::Color _effectColor;
  float _effectColorPhase = 0.0f;
  bool _isEffectColorPingpong = false;
  std::string _iconName;
  bool _isAccumulated = false;
};
// Registers the private fields under the ITableData base. A field missing from this list would
// still be filled by SetData but would not be registered with the class.
ZCLASS(BaseTableAbnormalData, ITableData,
       FIELDS(_applyType, _statusType, _sourStatType, _destStatType, _actuationType, _durationStatType, _animationName,
              _isMovable, _isRotatable, _cameraZoom, _soundKey, _effectName, _effectPointType, _effectColor,
              _effectColorPhase, _isEffectColorPingpong, _iconName, _isAccumulated))

}  // namespace Zindle::Table
