#pragma once
// The table asset classes the importer can fill, by class name ("TableUnit"):
// how to make an empty one and how to write its asset text. Process-wide like
// the type registry (classes are code, not state): filled by ZREGISTER_TABLE
// during static initialisation, only read afterwards. Unknown names find null.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ForEachMacro.h"
#include "platform/core/TypeRegistry.h"
#include "tables/ITable.h"
#include "tables/TableResources.h"

namespace Zindle::Table {

struct TableClass {
  std::string name;
  std::function<std::unique_ptr<ITable<>>()> create;
  std::function<std::string(ITable<>&)> assetText;  // the table must be of this class
};

class TableClasses {
 public:
  template <class T>
  static bool Register(std::string_view name) {
    return Add(TableClass{std::string(name), [] { return std::make_unique<T>(); },
                          [](ITable<>& table) {
                            return TableResources::AssetText(static_cast<T&>(table));
                          }});
  }
  static const TableClass* Find(std::string_view name);
  static std::vector<std::string> Names();

 private:
  static bool Add(TableClass table);
};

}  // namespace Zindle::Table

// ZREGISTER_TABLE(TableUnit) inside namespace Zindle::Table, in a .cpp file:
// the class joins the type registry as "Zindle.Table.TableUnit" (an ITable)
// and the importer's table classes.
#define ZREGISTER_TABLE(T)                                                            \
  ZREGISTER_TYPE(T, "Zindle.Table." #T, ::Zindle::Table::ITable<>)                    \
  namespace {                                                                         \
  [[maybe_unused]] const bool ZINDLE_PP_CAT(zindleTableRegistered_, __COUNTER__) =    \
      ::Zindle::Table::TableClasses::Register<T>(#T);                                 \
  }
