// The registered names and bases of the table types, which content files and table assets name, and
// the fields each table asset and row class lists: its bases' first, each once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/ObjectFields.h"
#include "platform/core/Fields.h"
#include "platform/core/TypeRegistry.h"
#include "tables/DesignTables.h"
#include "tables/TableZindleLocalization.h"
#include "tables/ZindleUserContextClient.h"
#include "tables/authoring/TableManager.h"
#include "tables/authoring/ZindleAdminSetting.h"
#include "tables/authoring/ZindleUserReciever.h"

namespace Zindle::Table {
namespace {

// What one type is expected to be registered as: looked up by type, it must give this name and
// this base.
struct Registered {
  std::type_index type;
  std::string name;
  std::type_index base;  // its one registered direct base
};

template <class T>
std::vector<std::string> FieldNames() {
  // Keeps the order in which FieldsOf lists the fields, since the tests below check order as well
  // as content.
  std::vector<std::string> names;
  for (const platform::FieldInfo& field : platform::FieldsOf<T>()) names.push_back(field.name);
  return names;
}

TEST(TableRegistration, EachTypeKeepsItsNameAndBaseAndObjectFields) {
  // The tables are registered under one common base, ITable with its default argument, whatever
  // their row class is.
  const std::type_index table = typeid(ITable<>);
  const std::type_index asset = typeid(platform::ScriptableObject);
  std::vector<Registered> cases = {
      {typeid(TableZindleLocalization), "Zindle.Table.TableZindleLocalization", table},
      {typeid(TableManager), "Zindle.Table.TableManager", asset},
      {typeid(ZindleUserContextClient), "Zindle.Table.ZindleUserContextClient", typeid(ZindleUserContext)},
      {typeid(ZindleAdminSetting), "Zindle.ZindleAdminSetting", asset},
      {typeid(ZindleUserReciever), "Zindle.ZindleUserReciever", asset},
  };
// Adds one case per name in ZINDLE_DESIGN_TABLES. Unit, for example, gives TableUnit with the name
// "Zindle.Table.TableUnit", so a table added to that list is checked without a change here.
#define ZINDLE_TABLE_CASE(Name) cases.push_back({typeid(Table##Name), "Zindle.Table.Table" #Name, table});
  ZINDLE_DESIGN_TABLES(ZINDLE_TABLE_CASE)
#undef ZINDLE_TABLE_CASE
  for (const Registered& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::TypeInfo* info = platform::TypeRegistry::Find(c.type);
    // Fatal because info is read next. It ends the whole test, so types after the first
    // unregistered one are not checked in that run.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->fullName, c.name);
    // Lookup by type and lookup by name must reach the same entry; otherwise a name written in an
    // asset could lead to another type than the code uses.
    EXPECT_EQ(platform::TypeRegistry::FindByName(c.name), info);
    ASSERT_EQ(info->bases.size(), 1u);
    EXPECT_EQ(info->bases[0].type, c.base);
    EXPECT_TRUE(platform::ObjectFields::IsRegistered(c.type));
  }
  const platform::TypeInfo* base = platform::TypeRegistry::Find(table);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->fullName, "Zindle.Table.ITable");
  ASSERT_EQ(base->bases.size(), 1u);
  EXPECT_EQ(base->bases[0].type, asset);
  // The base can be found by name but not created: asking for an instance gives null.
  EXPECT_EQ(platform::TypeRegistry::Create<ITable<>>("Zindle.Table.ITable"), nullptr);  // abstract
}

TEST(TableRegistration, TablesAndRowsListTheirBasesFieldsFirstAndOnce) {
  const std::vector<std::string> assetFields = {"sheetName", "_tableDatas"};
  // The table type cannot be deduced from the arguments, so the lambda takes it as an explicit
  // template argument. That is why the calls below spell out operator().
  const auto check = [&]<class TTable>(const char* name) {
    SCOPED_TRACE(name);
    using Row = typename TTable::Rows::mapped_type;
    EXPECT_EQ(FieldNames<TTable>(), assetFields);
    const std::vector<std::string> rowFields = FieldNames<Row>();
    ASSERT_FALSE(rowFields.empty());
    EXPECT_EQ(rowFields.front(), "_key");
    // RowFields leaves out the key, while FieldsOf lists it first, hence the one extra.
    EXPECT_EQ(rowFields.size(), RowFields<Row>().size() + 1);
    // A set drops repeated names, so equal sizes mean that no field is listed twice.
    EXPECT_EQ(std::set<std::string>(rowFields.begin(), rowFields.end()).size(), rowFields.size());
  };
  check.operator()<TableZindleLocalization>("ZindleLocalization");
#define ZINDLE_TABLE_CHECK(Name) check.operator()<Table##Name>(#Name);
  ZINDLE_DESIGN_TABLES(ZINDLE_TABLE_CHECK)
#undef ZINDLE_TABLE_CHECK
}

}  // namespace
}  // namespace Zindle::Table
