#pragma once
// Base of every table row: the stored key "_key" and SetData, which fills a row from one imported sheet
// row (cell 0 the key, cell i the i-th field of the row class). Cells hold any value, in practice text;
// CellAt reads past the end of a short row as a missing cell, which every parser answers with its default.
#include <any>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Class.h"

namespace Zindle::Table {

using CellList = std::vector<std::any>;

// The value of a cell that the row does not have.
struct MissingCell {};

// cells[index], or a missing cell beyond the end.
const std::any& CellAt(const CellList& cells, std::size_t index);

class ITableData {
 public:
  ITableData() = default;
  explicit ITableData(std::string key) : _key(std::move(key)) {}
  virtual ~ITableData() = default;

  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }

  virtual void SetData(const CellList& cells) = 0;

 protected:
  ZCLASS_FRIEND;

  ITableData(const ITableData&) = default;
  ITableData& operator=(const ITableData&) = default;

  std::string _key;
};
ZCLASS(ITableData, FIELDS(_key))

}  // namespace Zindle::Table
