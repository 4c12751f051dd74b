/*
 * Resolves the keys held in a unit row to rows of other tables through TableAccess, storing no
 * pointer in the row.
 */
#include "tables/TableUnit.h"

#include "framework/utilities/Util.h"
#include "tables/TableAccess.h"

namespace Zindle::Table {

const ::Zindle::Table::TableAbilityData* TableUnitData::TableAbilityData() const {
  return TableAccess::GetTableAbilityData(abilityKey());
}

const ::Zindle::Table::TableActionData* TableUnitData::GetTableActionData(int index) const {
  // Checked before indexing, so TableActionData2 on a row with one action key gives null.
  if (Util::OutOfRange(index, actionKeyList())) return nullptr;
  return TableAccess::GetTableActionData(actionKeyList()[static_cast<std::size_t>(index)]);
}

const ::Zindle::Table::TableProjectileData* TableUnitData::TableProjectileData() const {
  return TableAccess::GetTableProjectileData(projectileKey());
}

}  // namespace Zindle::Table
