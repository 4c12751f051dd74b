/*
 * These tests pin how the dictionary moves between its live map and the two parallel arrays,
 * m_keys and m_values, that make up its JSON form. A store fills the arrays from the map in
 * enumeration order, and a load rebuilds the map from them by position and then drops them. The
 * same path is run for plain values, for values wrapped in a holder and for enum keys.
 * KeyValueList and EnumCompare are covered at the end.
 */
#include "framework/serialisation/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/serialisation/KeyValueList.h"
#include "framework/serialisation/SerializeDictionary.h"
#include "framework/serialisation/SerializeList.h"
#include "framework/utilities/EnumCompare.h"
#include "platform/core/Json.h"

namespace {

using Dict = Zindle::SerializeDictionaryString<int>;
using Pairs = std::vector<std::pair<std::string, int>>;

Pairs PairsOf(const Dict& d) {
  Pairs out;
  for (const auto& [k, v] : d) out.emplace_back(k, v);
  return out;
}

// arraysKept tells whether the key array is still present after the load, which shows whether the
// load hook consumed it.
struct LoadCase {
  const char* json;
  Pairs expected;
  bool arraysKept;
};

TEST(SerializableDictionary, LoadHookBuildsPairsOrLeavesEverythingAlone) {
  // In the first row "a" comes twice: the later 3 overwrites 1 but keeps the first position,
  // giving a=3, b=2. Two keys against three values cannot be paired, so the map stays as it was
  // and the key array remains. With only m_values given there is no key array to keep, hence false
  // although nothing was loaded. Two empty arrays are a valid load and do empty the map.
  const LoadCase cases[] = {
      {R"({"m_keys":["a","b","a"],"m_values":[1,2,3]})", {{"a", 3}, {"b", 2}}, false},
      {R"({"m_keys":["a","b"],"m_values":[1,2,3]})", {{"old", 9}}, true},
      {R"({"m_keys":["a"]})", {{"old", 9}}, true},
      {R"({"m_values":[1]})", {{"old", 9}}, false},
      {R"({"m_keys":[],"m_values":[]})", {}, false},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.json);
    Dict d;
    // This earlier entry tells a rebuilt map from an untouched one: it survives just when the
    // arrays could not be paired.
    d["old"] = 9;
    ASSERT_TRUE(platform::FromJsonOverwrite(c.json, d).ok());
    EXPECT_EQ(PairsOf(d), c.expected);
    EXPECT_EQ(d.storedKeys().has_value(), c.arraysKept);
  }
}

TEST(SerializableDictionary, StoreWritesBothArraysInEnumerationOrder) {
  Dict d;
  EXPECT_EQ(platform::ToJson(d), R"({"m_keys":[],"m_values":[]})");

  d["z"] = 1;
  d["a"] = 2;
  d["z"] = 3;  // keeps its place
  // The store goes through a const reference, yet d holds the filled arrays afterwards, which the
  // positional reads below depend on.
  const Dict& stored = d;
  std::string json = platform::ToJson(stored);
  EXPECT_EQ(json, R"({"m_keys":["z","a"],"m_values":[3,2]})");
  // The arrays stay until a load consumes them; positional reads see them.
  EXPECT_EQ(d.GetKey(1), "a");
  EXPECT_EQ(d.GetValue(0), 3);

  auto loaded = platform::FromJson<Dict>(json);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(PairsOf(*loaded), (Pairs{{"z", 3}, {"a", 2}}));
  // The load used up the arrays, so a positional read falls back to the default even though the
  // map has entries.
  EXPECT_EQ(loaded->GetKey(0), "");
  EXPECT_EQ(loaded->GetValue(0), 0);
  // Index -1 and index 2 of two entries are both outside the arrays and give defaults instead of
  // failing.
  EXPECT_EQ(d.GetKey(-1), "");
  EXPECT_EQ(d.GetValue(2), 0);
}

TEST(SerializableDictionary, StorageFormHoldsEachValueInAHolder) {
  using Holder = Zindle::Storage<std::vector<int>>;
  Zindle::SerializableDictionary<int, std::vector<int>, Holder> d;
  d[4] = {1, 2};
  d[7] = {};
  std::string json = platform::ToJson(d);
  EXPECT_EQ(json, R"({"m_keys":[4,7],"m_values":[{"data":[1,2]},{"data":[]}]})");

  auto loaded = platform::FromJson<decltype(d)>(json);
  ASSERT_TRUE(loaded.ok());
  ASSERT_EQ(loaded->size(), 2u);
  EXPECT_EQ((*loaded)[4], (std::vector<int>{1, 2}));

  // The colour form works the same in memory (colours have no JSON form yet).
  Zindle::StringColorArrayDictionary colors;
  colors["sky"] = {platform::Color::blue(), platform::Color::white()};
  colors.OnBeforeStore();
  ASSERT_TRUE(colors.storedValues().has_value());
  EXPECT_EQ((*colors.storedValues())[0].data.size(), 2u);
  // Clearing empties the map but not the stored arrays, so the load hook can still bring "sky"
  // back from them.
  colors.clear();
  colors.OnAfterLoad();
  EXPECT_EQ(colors["sky"][1], platform::Color::white());
}

TEST(SerializableDictionary, CopyConstructionAndCopyFromReplaceByKey) {
  platform::OrderedMap<std::string, int> source{{"a", 1}, {"b", 2}};
  Dict copy(source);
  EXPECT_EQ(PairsOf(copy), (Pairs{{"a", 1}, {"b", 2}}));
  copy["c"] = 5;
  // CopyFrom replaces the whole content: "a" and "c" go, and only b=7 is left.
  copy.CopyFrom(platform::OrderedMap<std::string, int>{{"b", 7}});
  EXPECT_EQ(PairsOf(copy), (Pairs{{"b", 7}}));
}

TEST(SerializableDictionary, NamedFormsStoreTheirKeyTypes) {
  Zindle::SerializeDictionarySystemLanguageString texts;
  texts[platform::SystemLanguage::Korean] = "ko";
  texts[platform::SystemLanguage::English] = "en";
  // Enum keys are written as their integers, in insertion order and not sorted, so 23 comes before
  // 10.
  EXPECT_EQ(platform::ToJson(texts), R"({"m_keys":[23,10],"m_values":["ko","en"]})");

  Zindle::SerializeDictionaryInt<Zindle::SerializeList<std::string>> grid;
  grid[3] = {"x", "y"};
  auto back = platform::FromJson<decltype(grid)>(platform::ToJson(grid));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ((*back)[3], (Zindle::SerializeList<std::string>{"x", "y"}));
}

TEST(KeyValueList, KeepsRepeatsAndFindsTheFirst) {
  Zindle::KeyValueList<std::string, int> list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetValue("a"), 0);
  list.Add("a", 1);
  list.Add("b", 2);
  list.Add("a", 3);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetValue("a"), 1);
  // Indexing gives access to the stored pair itself. Writing to position 0 changes what the lookup
  // of "a" finds, while the later "a" at position 2 keeps 3.
  list[0].Value = 8;
  EXPECT_EQ(list.GetValue("a"), 8);
  EXPECT_EQ(list[2].Value, 3);
}

enum class Aliased { None = 0, First = 1, Alias = 1, Second = 2 };

TEST(EnumCompare, ComparesAndHashesByIntegerValue) {
  Zindle::EnumCompare<Aliased> cmp;
  EXPECT_TRUE(cmp.Equals(Aliased::First, Aliased::Alias));
  EXPECT_FALSE(cmp.Equals(Aliased::First, Aliased::Second));
  EXPECT_EQ(cmp.GetHashCode(Aliased::Second), 2);

  // First and Alias are both 1, so the second write lands on the first one's entry: size 1, value
  // 2.
  platform::OrderedMap<Aliased, int, ::EnumCompare<Aliased>, ::EnumCompare<Aliased>> map;
  map[Aliased::First] = 1;
  map[Aliased::Alias] = 2;
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map[Aliased::First], 2);
}

}  // namespace
