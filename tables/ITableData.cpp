#include "tables/ITableData.h"

namespace Zindle::Table {

const std::any& CellAt(const CellList& cells, std::size_t index) {
  static const std::any missing{MissingCell{}};  // a constant, shared by every world
  return index < cells.size() ? cells[index] : missing;
}

}  // namespace Zindle::Table
