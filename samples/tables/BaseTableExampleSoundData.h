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

class BaseTableExampleSoundData : public ITableData {
 public:
  BaseTableExampleSoundData() = default;
  explicit BaseTableExampleSoundData(std::string key) : ITableData(std::move(key)) {}

  const std::string& resource() const { return _resource; }
  const std::string& path() const { return _path; }
  float volume() const { return _volume; }
  int32_t overlapMax() const { return _overlapMax; }
  const std::string& mixer() const { return _mixer; }
  const std::string& mixerGroup() const { return _mixerGroup; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _resource;
  std::string _path;
  float _volume = 0.0f;
  int32_t _overlapMax = 0;
  std::string _mixer;
  std::string _mixerGroup;
};
ZCLASS(BaseTableExampleSoundData, ITableData, FIELDS(_resource, _path, _volume, _overlapMax, _mixer, _mixerGroup))

}  // namespace Zindle::Table
