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

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_count", _count);
    v("_rate", _rate);
    v("_enabled", _enabled);
    v("_kind", _kind);
    v("_tags", _tags);
    v("_values", _values);
    v("_tint", _tint);
    v("_clip", _clip);
  }

 private:
  int32_t _count = 0;
  float _rate = 0.0f;
  bool _enabled = false;
  FixtureKind _kind = FixtureKind::None;
  std::vector<std::string> _tags;
  std::vector<float> _values;
  SerializeColor _tint;
  AssetRef<platform::AudioClip> _clip;
};

class TableFixtureData : public BaseTableFixtureData {
 public:
  using RowBase = BaseTableFixtureData;
  using BaseTableFixtureData::BaseTableFixtureData;
  void Initialize() override;
};

class TableFixture : public ITable<TableFixtureData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableFixtureData> _tableDatas;
};

}  // namespace Zindle::Table
