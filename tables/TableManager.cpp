/*
 * Finds registered types by name and derives the keys that GetSchema looks up in tables.
 */
#include "tables/TableManager.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

const platform::TypeInfo* TableManager::GetType(std::string_view name) {
  return platform::TypeRegistry::FindByName(name);
}

std::string TableManager::SchemaKey(std::string typeName) {
  constexpr std::string_view word = "Table";
  // Erases each "Table", not just a prefix, resuming where the last one was cut: "TableShop" gives
  // "Shop".
  for (std::size_t at = typeName.find(word); at != std::string::npos; at = typeName.find(word, at)) {
    typeName.erase(at, word.size());
  }
  return typeName;
}

ZREGISTER_OBJECT_TYPE(TableManager, "Zindle.Table.TableManager", platform::ScriptableObject)

}  // namespace Zindle::Table
