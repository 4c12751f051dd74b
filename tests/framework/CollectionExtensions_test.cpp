/*
 * Checks the shuffle, pick, query and conversion helpers for arrays, lists and insertion-ordered
 * dictionaries. Randomness is scripted: a test queues the integers that the next draws return, so
 * each shuffle or pick has one exact result. Four separate sources are scripted at once, which
 * makes the tests pin down which generator a helper uses as well as what it returns. The last test
 * leaves the scripts out and checks the default sources against a seeded world.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "TestWorld.h"
#include "framework/serialisation/SerializeDictionary.h"
#include "framework/utilities/ArrayExtensions.h"
#include "framework/utilities/DictionayExtensions.h"
#include "framework/utilities/ListExtensions.h"
#include "platform/core/OrderedMap.h"

namespace {

using Owner = Zindle::RandomSource::Owner;
using fwtest::ScriptedFor;
using Zindle::ArrayExtensions;
using Zindle::DictionayExtensions;
using Zindle::ListExtensions;

// Every test scripts all four sources: a draw from the wrong one fails.
class CollectionExtensions : public ::testing::Test {
 protected:
  test::TestWorld w;
  ScriptedFor engine{Owner::Engine};
  ScriptedFor arrays{Owner::ArrayExtensions};
  ScriptedFor lists{Owner::ListExtensions};
  ScriptedFor dicts{Owner::DictionayExtensions};
};

// The shuffle walks from the last index down to 1 and draws one partner for each, so n elements
// take n - 1 draws, and none or one element takes no draw.
TEST_F(CollectionExtensions, ShuffleSwapsFromTheBackWithTheClassGenerator) {
  std::vector<int> empty, one{7};
  ListExtensions::Shuffle(empty);
  ListExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_EQ(lists->intDraws, 0);

  std::vector<char> list{'a', 'b', 'c', 'd'};
  // a b c d becomes d b c a, stays so when index 2 swaps with itself, and ends as b d c a.
  lists->ints = {0, 2, 0};  // swap(3,0), swap(2,2), swap(1,0)
  ListExtensions::Shuffle(list);
  EXPECT_EQ(list, (std::vector<char>{'b', 'd', 'c', 'a'}));

  std::array<int, 3> array{1, 2, 3};
  arrays->ints = {1, 0};  // swap(2,1), swap(1,0)
  ArrayExtensions::Shuffle(array);
  EXPECT_EQ(array, (std::array<int, 3>{3, 1, 2}));
}

TEST_F(CollectionExtensions, PlainPicksUseTheEngineAndPredicatePicksTheListShuffle) {
  const std::vector<int> list{10, 20, 30, 40};
  engine->ints = {2, 1};
  EXPECT_EQ(ListExtensions::Random(list), 30);
  EXPECT_EQ(ArrayExtensions::Random(list), 20);
  // An empty list gives a default value. Both scripted engine draws are already used up, so there
  // is none left for this call.
  EXPECT_EQ(ListExtensions::Random(std::vector<int>{}), 0);

  // Index order shuffled to [3, 1, 2, 0]: 40 and 20 fail, 30 is the pick.
  auto odd = [](int v) { return (v / 10) % 2 == 1; };
  lists->ints = {0, 2, 1};
  EXPECT_EQ(ListExtensions::Random(list, odd), 30);
  // The array form with a predicate also draws from the list generator, not from the array one.
  lists->ints = {0, 2, 1};
  EXPECT_EQ(ArrayExtensions::Random(list, odd), 30);
  lists->ints = {3, 2, 1};  // identity order
  EXPECT_EQ(ArrayExtensions::Random(list, [](int v) { return v > 100; }), 0);
}

// The matching elements are shuffled and then trimmed from the front, so the last ones in shuffled
// order are kept.
TEST_F(CollectionExtensions, RandomRangeKeepsAtMostMaxInRandomOrder) {
  std::vector<int> list{1, 2, 3, 4, 5};
  auto small = [](int v) { return v <= 2; };
  // Only 1 and 2 match, so one draw is enough: swapping index 1 with 0 gives 2, 1. Fewer matches
  // than the maximum are all returned.
  lists->ints = {0};
  auto two = ListExtensions::RandomRange(list, 3, small);
  EXPECT_EQ(two, (std::vector<int>{2, 1}));

  // Each index swaps with itself here, which leaves the order as it was and makes the trimming
  // visible: 3, 4, 5 remain of five.
  lists->ints = {4, 3, 2, 1};
  auto three = ListExtensions::RandomRange(list, 3, [](int) { return true; });
  EXPECT_EQ(three, (std::vector<int>{3, 4, 5}));

  lists->ints = {4, 3, 2, 1};
  auto copy = ListExtensions::RandomRangeCopy(list, 1);
  EXPECT_EQ(copy, std::vector<int>{5});
  EXPECT_EQ(list.size(), 5u);

  lists->ints = {4, 3, 2, 1};
  // Without a predicate the list itself is shuffled and cut down, and the reference returned is to
  // that same list. Callers that still need the full list have to use the copying form above.
  std::vector<int>& same = ListExtensions::RandomRange(list, 2);
  EXPECT_EQ(&same, &list);
  EXPECT_EQ(list, (std::vector<int>{4, 5}));

  lists->ints = {4, 3, 2, 1};
  EXPECT_TRUE(ListExtensions::RandomRange(list = {1, 2, 3, 4, 5}, 0).empty());
}

// The id tells elements with equal values apart, and its default of -1 reveals a
// default-constructed result when nothing matches.
struct Tagged {
  int value = 0;
  int id = -1;
};

TEST_F(CollectionExtensions, QueriesOnArraysAndLists) {
  const std::vector<Tagged> items{{1, 0}, {2, 1}, {3, 2}, {2, 3}};
  auto isTwo = [](const Tagged& t) { return t.value == 2; };
  EXPECT_EQ(ListExtensions::GetLast(items, isTwo).id, 3);
  EXPECT_EQ(ArrayExtensions::GetLast(items, isTwo).id, 3);
  EXPECT_EQ(ArrayExtensions::GetLast(items, [](const Tagged&) { return false; }).id, -1);
  EXPECT_EQ(ArrayExtensions::IndexOf(items, isTwo), 1);
  EXPECT_EQ(ArrayExtensions::IndexOf(items, [](const Tagged& t) { return t.value == 9; }), -1);
  EXPECT_TRUE(ArrayExtensions::Exist(items, isTwo));
  EXPECT_EQ(ArrayExtensions::GetFirst(std::vector<int>{}), 0);
  EXPECT_EQ(ListExtensions::GetLast(std::vector<std::string>{}), "");

  int sum = 0;
  ArrayExtensions::For(items, [&](int i, const Tagged& t) { sum += i * t.value; });
  EXPECT_EQ(sum, 0 * 1 + 1 * 2 + 2 * 3 + 3 * 2);
  std::function<void(int, const Tagged&)> none;
  ListExtensions::For(items, none);  // an absent action does nothing

  // The destination vector is passed in, which fixes the target element type, and the result can
  // be used directly as well.
  std::vector<long> wide;
  EXPECT_EQ(ListExtensions::Cast(std::vector<int>{1, 2}, wide), (std::vector<long>{1, 2}));
}

// The 3 after the gap is lost, so the result can be shorter than the input. A null list gives an
// empty result.
TEST_F(CollectionExtensions, ToStringListStopsAtTheFirstAbsentElement) {
  const std::vector<std::optional<int>> list{1, std::nullopt, 3};
  EXPECT_EQ(ListExtensions::ToStringList(list), std::vector<std::string>{"1"});
  const std::vector<float> floats{1.5f, 0.1f};
  EXPECT_EQ(ListExtensions::ToStringList(floats), (std::vector<std::string>{"1.5", "0.1"}));
  const std::vector<int>* absent = nullptr;
  EXPECT_TRUE(ListExtensions::ToStringList(absent).empty());
}

TEST_F(CollectionExtensions, DictionariesFollowInsertionOrder) {
  Zindle::SerializeDictionaryString<int> d;
  EXPECT_EQ(DictionayExtensions::GetFirst(d), 0);
  d["a"] = 1;
  d["b"] = 2;
  d["c"] = 3;
  d["a"] = 4;  // keeps its place
  auto any = [](int) { return true; };
  EXPECT_EQ(DictionayExtensions::Find(d, any), 4);
  EXPECT_EQ(DictionayExtensions::GetLast(d), 3);
  EXPECT_EQ(DictionayExtensions::FindAll(d, [](int v) { return v > 2; }), (std::vector<int>{4, 3}));
  EXPECT_EQ(DictionayExtensions::ToList(d), (std::vector<int>{4, 2, 3}));
  EXPECT_FALSE(DictionayExtensions::Exist(d, [](int v) { return v == 1; }));
  std::string keys;
  DictionayExtensions::ForeachKey(d, [&](const std::string& k) { keys += k; });
  EXPECT_EQ(keys, "abc");

  // Opposite to lists: the plain pick uses the dictionary generator, while the pick with a
  // predicate uses the engine. The predicate leaves 4 and 3, and a draw of 1 takes the 3.
  dicts->ints = {1};
  EXPECT_EQ(DictionayExtensions::Random(d), 2);
  engine->ints = {1};
  EXPECT_EQ(DictionayExtensions::Random(d, [](int v) { return v != 2; }), 3);
  EXPECT_EQ(DictionayExtensions::Random(platform::OrderedMap<int, int>{}), 0);

  // The range helper draws from the list generator. Values 4, 2, 3 become 3, 2, 4 and then 2, 3,
  // 4, of which the last two are kept.
  lists->ints = {0, 0};
  EXPECT_EQ(DictionayExtensions::RandomRange(d, 2, any), (std::vector<int>{3, 4}));
}

TEST(RandomSource, DefaultsDrawFromTheWorldAndItsOwnGenerators) {
  test::TestWorld w;
  // Seeding with the same number before each engine draw makes the results comparable. If a class
  // generator shared the engine's state, the five draws below would shift the third result.
  w->random().InitState(42);
  int first = Zindle::RandomSource::Engine().Range(0, 1000);
  w->random().InitState(42);
  EXPECT_EQ(Zindle::RandomSource::Engine().Range(0, 1000), first);

  // The class generators never touch the engine's sequence.
  w->random().InitState(42);
  for (int i = 0; i < 5; ++i) Zindle::RandomSource::Of(Owner::ListExtensions).Range(0, 10);
  EXPECT_EQ(Zindle::RandomSource::Engine().Range(0, 1000), first);
  float f = Zindle::RandomSource::Of(Owner::DictionayExtensions).Range(2.0f, 3.0f);
  EXPECT_GE(f, 2.0f);
  EXPECT_LE(f, 3.0f);
}

}  // namespace
