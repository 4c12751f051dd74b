/*
 * Keeps the settings of a tutorial row, from its type and page number to its focus target, timing
 * and localize keys. The fields begin as zeros, false or empty strings, and SetData fills them by
 * cell position, using what they hold as the fallback. Outside code can only read them, since
 * there is no setter or mutable accessor. Strings are returned by reference, so such a reference
 * must not outlive the row and shows new text after another SetData.
 */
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
#include "tables/TableEnums.h"

namespace Zindle::Table {

class BaseTableTutorialData : public ITableData {
 public:
  BaseTableTutorialData() = default;
  explicit BaseTableTutorialData(std::string key) : ITableData(std::move(key)) {}

  TutorialType tutorialType() const { return _tutorialType; }
  int32_t pageNum() const { return _pageNum; }
  int32_t exceptionNum() const { return _exceptionNum; }
  const std::string& systemScriptKey() const { return _systemScriptKey; }
  bool isSystemStartAnim() const { return _isSystemStartAnim; }
  int32_t missionCount() const { return _missionCount; }
  float duration() const { return _duration; }
  TutorialFocusType focusType() const { return _focusType; }
  const std::string& focusObjectKey() const { return _focusObjectKey; }
  float nextDelay() const { return _nextDelay; }
  const std::string& battle_ability_desc_localize_key() const { return _battle_ability_desc_localize_key; }
  const std::string& sling_ability_desc_localize_key() const { return _sling_ability_desc_localize_key; }

  void SetData(const CellList& cells) override;
  // An empty hook for derived rows. SetData does not call it, so work placed in an override needs
  // its own call after the row is filled.
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  TutorialType _tutorialType{};
  int32_t _pageNum = 0;
  int32_t _exceptionNum = 0;
  std::string _systemScriptKey;
  bool _isSystemStartAnim = false;
  int32_t _missionCount = 0;
  float _duration = 0.0f;
  TutorialFocusType _focusType{};
  std::string _focusObjectKey;
  float _nextDelay = 0.0f;
  std::string _battle_ability_desc_localize_key;
  std::string _sling_ability_desc_localize_key;
};
ZCLASS(BaseTableTutorialData, ITableData,
       FIELDS(_tutorialType, _pageNum, _exceptionNum, _systemScriptKey, _isSystemStartAnim, _missionCount, _duration,
              _focusType, _focusObjectKey, _nextDelay, _battle_ability_desc_localize_key,
              _sling_ability_desc_localize_key))

}  // namespace Zindle::Table
