/*
 * Checks a hashed map that iterates in insertion order. Replacing a value keeps its place, while
 * erasing a key and adding it again moves it to the end. The tests read the sequence through Keys
 * and the values through find, so order and lookup are checked separately.
 */
#include "platform/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::OrderedMap;

template <class M>
std::vector<typename M::key_type> Keys(const M& map) {
  std::vector<typename M::key_type> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedMap, ReplacedValueKeepsItsPlace) {
  OrderedMap<std::string, int> map;
  map["b"] = 1;
  map["a"] = 2;
  map.insert_or_assign("c", 3);
  map.insert_or_assign("b", 10);
  map["a"] = 20;
  // try_emplace reports false for a key that exists and leaves its value alone, so c stays 3.
  EXPECT_FALSE(map.try_emplace("c", 99).second);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(map.find("b")->second, 10);
  EXPECT_EQ(map["a"], 20);
  EXPECT_EQ(map.find("c")->second, 3);
  EXPECT_EQ(map.find("B"), map.end());  // case-sensitive
  EXPECT_EQ(map.size(), 3u);
}

TEST(OrderedMap, EraseKeepsTheOrderOfTheRest) {
  OrderedMap<int, std::string> map{{5, "five"}, {1, "one"}, {3, "three"}, {2, "two"}};
  EXPECT_EQ(map.erase(1), 1u);
  EXPECT_EQ(map.erase(1), 0u);
  // With 1 already gone the order is 5, 3, 2, so erasing 5 returns an iterator to 3.
  auto next = map.erase(map.find(5));
  EXPECT_EQ(next->first, 3);
  map[1] = "again";  // re-added at the end
  EXPECT_EQ(Keys(map), (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(map.contains(2));
  EXPECT_FALSE(map.contains(5));
}

TEST(OrderedMap, CopiesAndMovesKeepAWorkingIndex) {
  OrderedMap<int, int> original{{1, 10}, {2, 20}};
  OrderedMap<int, int> copy = original;
  copy[1] = 11;
  copy.erase(2);
  EXPECT_EQ(original.find(1)->second, 10);
  EXPECT_TRUE(original.contains(2));

  OrderedMap<int, int> moved = std::move(original);
  // Adding to the moved map shows that its lookup still works: 3 lands behind 1 and 2.
  moved[3] = 30;
  EXPECT_EQ(moved.find(2)->second, 20);
  EXPECT_EQ(Keys(moved), (std::vector<int>{1, 2, 3}));
  copy = moved;
  EXPECT_EQ(copy, moved);
  moved.erase(1);
  EXPECT_TRUE(copy.contains(1));
}

enum class Slot { Head, Body, Feet };
struct Cell {
  int x, y;
  bool operator==(const Cell&) const = default;
};
struct CellHash {
  // Swapped coordinates feed different numbers to the hash: {2, 1} gives 63 and {1, 2} gives 33.
  size_t operator()(const Cell& c) const { return std::hash<int>{}(c.x * 31 + c.y); }
};

TEST(OrderedMap, EnumAndCustomHashedKeys) {
  OrderedMap<Slot, int> slots;
  slots[Slot::Feet] = 1;
  slots[Slot::Head] = 2;
  // Feet was added first and so comes first, although Head has the lower enum value.
  EXPECT_EQ(Keys(slots), (std::vector<Slot>{Slot::Feet, Slot::Head}));

  OrderedMap<Cell, std::string, CellHash> cells;
  cells[{2, 1}] = "b";
  cells[{1, 2}] = "a";
  EXPECT_EQ(cells.find({1, 2})->second, "a");
  EXPECT_EQ(cells.begin()->first, (Cell{2, 1}));
}

}  // namespace
