/*
 * Checks that a record's fields can be listed with their types and set one at a time by name from
 * JSON. FieldsOf describes UserMain without needing an object, while SetFieldFromJson changes a
 * live one and reports trouble through its result and a ReadContext.
 */
#include "platform/core/Fields.h"

#include <gtest/gtest.h>

#include "platform/JsonRecords.h"

namespace {

using jsontest::UserMain;
using platform::FieldInfo;
using platform::JsonValue;

TEST(Fields, NamesTypeNamesAndKindsInDeclarationOrder) {
  struct Row {
    const char* name;
    const char* typeName;
    bool isEnum, isList, isMap, isRecord;
  };
  // Type names follow the .NET style, with the number of type arguments after a backquote. The
  // base field version comes before the record's own. The flags describe the outermost type, so a
  // list of records sets isList but not isRecord, and Nullable and Vector3 set none.
  const std::vector<Row> expected = {
      {"version", "Int64", false, false, false, false},
      {"level", "Int32", false, false, false, false},
      {"nickName", "String", false, false, false, false},
      {"list", "List`1[Int32]", false, true, false, false},
      {"stat", "StatType", true, false, false, false},
      {"gold", "Int64", false, false, false, false},
      {"counts", "Dictionary`2[String,Int32]", false, false, true, false},
      {"sub", "SubRecord", false, false, false, true},
      {"subs", "List`1[SubRecord]", false, true, false, false},
      {"speed", "Single", false, false, false, false},
      {"ratio", "Double", false, false, false, false},
      {"big", "UInt64", false, false, false, false},
      {"slots", "Dictionary`2[Int32,String]", false, false, true, false},
      {"maybe", "Nullable`1[Int32]", false, false, false, false},
      {"pos", "Vector3", false, false, false, false},
      {"flag", "Boolean", false, false, false, false},
      {"pair", "SByte[]", false, true, false, false},
      {"b", "Byte", false, false, false, false},
      {"s", "Int16", false, false, false, false},
      {"us", "UInt16", false, false, false, false},
      {"u", "UInt32", false, false, false, false},
      {"byStat", "Dictionary`2[StatType,List`1[SubRecord]]", false, false, true, false},
  };
  const std::vector<FieldInfo> fields = platform::FieldsOf<UserMain>();
  ASSERT_EQ(fields.size(), expected.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(fields[i].name, expected[i].name);
    EXPECT_EQ(fields[i].typeName, expected[i].typeName);
    EXPECT_EQ(fields[i].isEnum, expected[i].isEnum);
    EXPECT_EQ(fields[i].isList, expected[i].isList);
    EXPECT_EQ(fields[i].isMap, expected[i].isMap);
    EXPECT_EQ(fields[i].isRecord, expected[i].isRecord);
  }
  // Index 4 is stat; this compares the C++ type itself, not its printed name.
  EXPECT_EQ(fields[4].type, typeid(jsontest::StatType));
}

TEST(Fields, SetOneFieldByName) {
  UserMain user;
  platform::ReadContext ctx;

  // There are three outcomes: true when the field was set, false when no field has that name, and
  // an error when the value does not fit the type.
  auto set = platform::SetFieldFromJson(user, "level", JsonValue(12), ctx);
  ASSERT_TRUE(set.ok()) << set.message();
  EXPECT_TRUE(*set);
  EXPECT_EQ(user.level, 12);

  set = platform::SetFieldFromJson(user, "version", JsonValue(3), ctx);  // a base field
  ASSERT_TRUE(set.ok());
  EXPECT_EQ(user.version, 3);

  set = platform::SetFieldFromJson(user, "subs", JsonValue::parse(R"([{"level":4}])"), ctx);
  ASSERT_TRUE(set.ok());
  ASSERT_EQ(user.subs.size(), 1u);
  EXPECT_EQ(user.subs[0].level, 4);

  set = platform::SetFieldFromJson(user, "noSuchField", JsonValue(1), ctx);
  ASSERT_TRUE(set.ok());
  EXPECT_FALSE(*set);

  // A failed read must leave the earlier 12 in place.
  set = platform::SetFieldFromJson(user, "level", JsonValue("high"), ctx);
  ASSERT_FALSE(set.ok());
  EXPECT_EQ(set.message(), "UserMain.level: expected Int32, got string");
  EXPECT_EQ(user.level, 12);
  // The context is reused from call to call, so a failure must not leave a path behind for the
  // next one.
  EXPECT_EQ(ctx.path(), "");
}

}  // namespace
