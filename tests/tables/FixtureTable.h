#pragma once
// A small design table for the tests: one column of each common kind (an
// asset column too), and an Initialize that counts its calls (world-free, as
// a table set runs it).
#include <atomic>
#include <string>
#include <vector>

#include "framework/serialisation/SerializeColor.h"
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/assets/AudioClip.h"
#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "tables/AssetRef.h"
#include "tables/ITable.h"

namespace Zindle::Table {

ZENUM(FixtureKind, int32_t, None = 0, Runner = 1, Flyer = 2)

struct FixtureInitCount {
  static inline std::atomic<int> calls{0};
};

class BaseTableFixtureData : public ITableData {
 public:
  using ITableData::ITableData;

  int32_t count() const { return _count; }
  float rate() const { return _rate; }
  bool enabled() const { return _enabled; }
  FixtureKind kind() const { return _kind; }
  const std::vector<std::string>& tags() const { return _tags; }
  const std::vector<float>& values() const { return _values; }
  const SerializeColor& tint() const { return _tint; }
  const AssetRef<platform::AudioClip>& clip() const { return _clip; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  int32_t _count = 0;
  float _rate = 0.0f;
  bool _enabled = false;
  FixtureKind _kind = FixtureKind::None;
  std::vector<std::string> _tags;
  std::vector<float> _values;
  SerializeColor _tint;
  AssetRef<platform::AudioClip> _clip;
};
ZCLASS(BaseTableFixtureData, ITableData, FIELDS(_count, _rate, _enabled, _kind, _tags, _values, _tint, _clip))

class TableFixtureData : public BaseTableFixtureData {
 public:
  using RowBase = BaseTableFixtureData;
  using BaseTableFixtureData::BaseTableFixtureData;
  void Initialize() override;
};
ZCLASS(TableFixtureData, BaseTableFixtureData)

class TableFixture : public ITable<TableFixtureData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableFixtureData> _tableDatas;
};
ZCLASS(TableFixture, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
