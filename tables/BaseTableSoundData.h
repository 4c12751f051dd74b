#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <cstdint>
#include <string>
#include <utility>

#include "platform/assets/AudioClip.h"
#include "platform/core/Class.h"
#include "tables/AssetRef.h"
#include "tables/ITableData.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class BaseTableSoundData : public ITableData {
 public:
  BaseTableSoundData() = default;
  explicit BaseTableSoundData(std::string key) : ITableData(std::move(key)) {}

  int32_t table() const { return _table; }
  SoundPlayType playType() const { return _playType; }
  const AssetRef<platform::AudioClip>& clip() const { return _clip; }
  float volum() const { return _volum; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  int32_t _table = 0;
  SoundPlayType _playType{};
  AssetRef<platform::AudioClip> _clip;
  float _volum = 0.0f;
};
ZCLASS(BaseTableSoundData, ITableData, FIELDS(_table, _playType, _clip, _volum))

}  // namespace Zindle::Table
