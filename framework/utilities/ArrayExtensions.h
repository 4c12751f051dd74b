/*
 * Searches, picks and reorders ranges in place through static templates that keep no state of
 * their own. Element results are copies, so changing one leaves the array untouched. A default
 * value can mean "nothing found" or be a real element; Exist and IndexOf tell the two apart.
 */
#pragma once
// Queries, random picks and shuffles on arrays (any random-access range).
// Plain picks draw from the engine's generator, Shuffle from this class's own
// (RandomSource::Owner::ArrayExtensions), predicate picks through the list
// shuffle. Empty arrays answer the element type's default.
#include <cstddef>
#include <ranges>
#include <type_traits>
#include <vector>

#include "framework/utilities/ListExtensions.h"
#include "framework/utilities/RandomSource.h"

namespace Zindle {

class ArrayExtensions {
 public:
  template <std::ranges::random_access_range A, class P>
  static bool Exist(const A& array, const P& match) {
    for (const auto& item : array) {
      if (match(item)) return true;
    }
    return false;
  }

  template <std::ranges::random_access_range A, class F>
  static void For(const A& array, const F& action) {
    // A std::function or function pointer may be empty and is then skipped. A capturing lambda has
    // no conversion to bool, so the test has to be compiled out for it.
    if constexpr (std::is_constructible_v<bool, const F&>) {
      if (!action) return;
    }
    int i = 0;
    for (const auto& item : array) action(i++, item);
  }

  template <std::ranges::random_access_range A>
  static auto GetFirst(const A& array) {
    using T = std::ranges::range_value_t<A>;
    return std::ranges::empty(array) ? T{} : T(std::ranges::begin(array)[0]);
  }
  template <std::ranges::random_access_range A>
  static auto GetLast(const A& array) {
    using T = std::ranges::range_value_t<A>;
    const auto n = std::ranges::ssize(array);
    return n == 0 ? T{} : T(std::ranges::begin(array)[n - 1]);
  }
  template <std::ranges::random_access_range A, class P>
  static auto GetLast(const A& array, const P& match) {
    using T = std::ranges::range_value_t<A>;
    // The signed size matters here: an empty array starts at -1 and skips the loop, where an
    // unsigned size would wrap to a huge index.
    for (auto i = std::ranges::ssize(array) - 1; i >= 0; --i) {
      const auto& item = std::ranges::begin(array)[i];
      if (match(item)) return T(item);
    }
    return T{};
  }

  // -1 when nothing matches.
  template <std::ranges::random_access_range A, class P>
  static int IndexOf(const A& array, const P& match) {
    int i = 0;
    for (const auto& item : array) {
      if (match(item)) return i;
      ++i;
    }
    return -1;
  }

  template <std::ranges::random_access_range A>
  static auto Random(const A& array) {
    using T = std::ranges::range_value_t<A>;
    const int n = static_cast<int>(std::ranges::size(array));
    // Returning early also means that an empty array draws nothing from the engine's generator.
    if (n == 0) return T{};
    return T(std::ranges::begin(array)[RandomSource::Engine().Range(0, n)]);
  }

  // The first match in an index order shuffled by the list shuffle.
  template <std::ranges::random_access_range A, class P>
  static auto Random(const A& array, const P& match) {
    using T = std::ranges::range_value_t<A>;
    // Indexes are shuffled instead of elements, which leaves the const array in order and copies
    // just the element returned. With the order 2, 0, 1 the predicate sees array[2] first and
    // stops at its first success. The whole index list is built and shuffled even if the first try
    // matches.
    std::vector<int> order(std::ranges::size(array));
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    ListExtensions::Shuffle(order);
    for (int index : order) {
      const auto& item = std::ranges::begin(array)[index];
      if (match(item)) return T(item);
    }
    return T{};
  }

  template <std::ranges::random_access_range A>
  static void Shuffle(A& array) {
    ListExtensions::ShuffleWith(array, RandomSource::Of(RandomSource::Owner::ArrayExtensions));
  }
};

}  // namespace Zindle
