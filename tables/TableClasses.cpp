/*
 * Keeps the table classes in registration order and finds them by exact, case-sensitive name; the
 * first class under a name stays.
 */
#include "tables/TableClasses.h"

#include <algorithm>

namespace Zindle::Table {
namespace {

std::vector<TableClass>& All() {
  // Built on the first call, so registrations from other files' static initialisers can run in any
  // order.
  static std::vector<TableClass> classes;  // code, not state: see the header
  return classes;
}

}  // namespace

bool TableClasses::Add(TableClass table) {
  if (Find(table.name) != nullptr) return false;
  All().push_back(std::move(table));
  return true;
}

const TableClass* TableClasses::Find(std::string_view name) {
  for (const TableClass& table : All()) {
    // Points into the vector, so a later Add may invalidate it.
    if (table.name == name) return &table;
  }
  return nullptr;
}

std::vector<std::string> TableClasses::Names() {
  std::vector<std::string> names;
  for (const TableClass& table : All()) names.push_back(table.name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace Zindle::Table
