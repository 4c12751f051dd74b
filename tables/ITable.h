#pragma once
// Table assets: ITable<> is the base of every table asset (sheet name, row count, keys, lookup, import);
// ITable<T> keeps rows of class T by exact string key and hands out the stored row, null when missing.
// Import replaces all rows from one sheet; a failing row keeps the old ones and is reported with its
// sheet, row and column, a repeated key keeps its first row with a warning (report if given, else log).
// A key cell is taken without its surrounding spaces, as the generated key constants have it.
// A table class holds its sheet name and its rows and nothing else (a TableView copies just those).
#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/serialisation/SerializableDictionary.h"
#include "platform/assets/Asset.h"
#include "platform/core/Class.h"
#include "platform/core/Fields.h"
#include "platform/core/OrderedMap.h"
#include "tables/ITableData.h"
#include "tables/SerializeTable.h"

namespace Zindle::Table {

struct ImportIssue {
  int row = 0;         // the row concerned (its sheet row when known)
  int firstRow = 0;    // a repeated key: the row that keeps it
  std::string key;     // the row's key
  std::string column;  // a failing row: the column concerned
  std::string message;
};

struct ImportReport {
  std::vector<ImportIssue> warnings;  // repeated keys
  std::optional<ImportIssue> failure;
};

template <class T = void>
class ITable;

template <>
class ITable<void> : public platform::ScriptableObject {
 public:
  std::string sheetName;

  virtual int Count() const = 0;
  // The row keys in enumeration order.
  virtual std::vector<std::string> GetKeysEnumerator() const = 0;
  virtual ITableData* GetITableData(const std::string& key) = 0;
  virtual bool Import(const SerializeTableSchema& schema, ImportReport* report) = 0;
  // Runs each row's Initialize once, in enumeration order, right after a load.
  virtual void InitializeRows() = 0;
  bool Import(const SerializeTableSchema& schema) { return Import(schema, nullptr); }

  // "_ko" gives "ko"; only one leading underscore goes; "" stays "".
  static std::string RemoveUnderBarToken(std::string_view fieldName);

 protected:
  // Helpers of ITable<T>::Import.
  static int RowLabel(const SerializeTableSheetRow& row, std::size_t index);
  static std::string TrimKey(std::string_view cell);
  static std::optional<std::size_t> FindColumn(const SerializeTableSchema& schema, std::string_view name);
  static std::string ColumnName(const SerializeTableSchema& schema, std::size_t position);
  static bool Fail(const SerializeTableSchema& schema, int row, std::string key, std::string column,
                   std::string_view reason, ImportReport* report);
  static void RepeatedKey(const SerializeTableSchema& schema, int row, int firstRow, std::string key,
                          ImportReport* report);
};
ZCLASS_NAMED(ITable<void>, "Zindle.Table.ITable", platform::ScriptableObject, FIELDS(sheetName))

// A row class names the class that declares its imported fields when it is
// not that class itself:  using RowBase = BaseTableUnitData;
template <class T>
concept HasRowBase = requires {
  typename T::RowBase;
};

// The fields that T's row base declares (not "_key"), in declaration order,
// as the engine's field metadata (serialised name and C# type name).
template <class T>
std::vector<platform::FieldInfo> RowFields() {
  T row{};
  platform::detail::FieldCollector all;
  if constexpr (HasRowBase<T>) {
    platform::VisitFields(static_cast<typename T::RowBase&>(row), all);
  } else {
    platform::VisitFields(row, all);
  }
  platform::detail::FieldCollector keyFields;
  platform::VisitFields(static_cast<ITableData&>(row), keyFields);
  all.fields.erase(all.fields.begin(), all.fields.begin() + static_cast<std::ptrdiff_t>(keyFields.fields.size()));
  return std::move(all.fields);
}

template <class T>
class ITable : public ITable<void> {
  static_assert(std::is_base_of_v<ITableData, T> && std::is_default_constructible_v<T>);

 public:
  using Rows = SerializableDictionary<std::string, T>;
  using ITable<void>::Import;

  virtual Rows& tableDatas() = 0;
  virtual const Rows& tableDatas() const = 0;

  int Count() const override { return static_cast<int>(tableDatas().size()); }

  std::vector<std::string> GetKeysEnumerator() const override {
    std::vector<std::string> keys;
    keys.reserve(tableDatas().size());
    for (const auto& entry : tableDatas()) keys.push_back(entry.first);
    return keys;
  }

  T* GetData(const std::string& key) { return const_cast<T*>(std::as_const(*this).GetData(key)); }
  const T* GetData(const std::string& key) const {
    const Rows& rows = tableDatas();
    auto it = rows.find(key);
    return it == rows.end() ? nullptr : &it->second;
  }

  ITableData* GetITableData(const std::string& key) override { return GetData(key); }

  bool Import(const SerializeTableSchema& schema, ImportReport* report) override;

  void InitializeRows() override {
    if constexpr (requires(T & row) { row.Initialize(); }) {
      for (auto& entry : tableDatas()) entry.second.Initialize();
    }
  }
};

template <class T>
bool ITable<T>::Import(const SerializeTableSchema& schema, ImportReport* report) {
  std::vector<std::string> fields;
  for (const platform::FieldInfo& field : RowFields<T>()) fields.push_back(field.name);

  // Rows are gathered apart and only replace the table's once all are taken.
  platform::OrderedMap<std::string, T> rows;
  platform::OrderedMap<std::string, int> firstRowOf;
  for (std::size_t r = 0; r < schema.rows.size(); ++r) {
    const SerializeTableSheetRow& row = schema.rows[r];
    if (row.datas.empty()) continue;  // not even a key cell
    const int label = RowLabel(row, r);
    const std::string keyCell = TrimKey(row.datas[0]);
    CellList cells;
    cells.reserve(fields.size() + 1);
    cells.emplace_back(keyCell);
    // Fields within the row's length need a column; a row shorter than the
    // header still takes the cells it has and reads missing cells for the
    // rest, which the parsers answer with the field's default.
    const std::size_t dataCells = row.datas.size() - 1;
    for (std::size_t idx = 0; idx < fields.size(); ++idx) {
      std::string name = RemoveUnderBarToken(fields[idx]);
      std::optional<std::size_t> position = FindColumn(schema, name);
      if (!position && idx < dataCells) {
        return Fail(schema, label, keyCell, name, "no column has the name of the row field " + fields[idx], report);
      }
      if (position && *position < row.datas.size()) {
        cells.emplace_back(row.datas[*position]);
      } else {
        cells.emplace_back(MissingCell{});
      }
    }
    if (dataCells > fields.size()) {
      return Fail(schema, label, keyCell, ColumnName(schema, fields.size() + 1),
                  "the row has more cells than the row class has fields", report);
    }
    T data{};
    data.SetData(cells);
    std::string key = data.Key();
    if (rows.try_emplace(key, std::move(data)).second) {
      firstRowOf.try_emplace(key, label);
    } else {
      RepeatedKey(schema, label, firstRowOf[key], key, report);
    }
  }
  static_cast<platform::OrderedMap<std::string, T>&>(tableDatas()) = std::move(rows);
  return true;
}

}  // namespace Zindle::Table
