/*
 * Templates that search, walk and sample a map through its iterators, reading values from each
 * entry's second member. Single-value queries return copies, with a default-constructed value when
 * nothing fits. The filtered picks first collect matches with FindAll and then leave the choice to
 * the list helpers, so the map itself is not reordered.
 */
#pragma once
// Queries and random picks on insertion-ordered dictionaries; predicates test
// values, first and last follow insertion order. Random draws from this class's
// own generator (RandomSource::Owner::DictionayExtensions), Random(match) via
// the list's engine pick, RandomRange via the list shuffle.
#include <iterator>
#include <type_traits>
#include <vector>

#include "framework/utilities/ListExtensions.h"
#include "framework/utilities/RandomSource.h"

namespace Zindle {

class DictionayExtensions {
 public:
  template <class M, class P>
  static bool Exist(const M& map, const P& match) {
    for (const auto& entry : map) {
      if (match(entry.second)) return true;
    }
    return false;
  }

  // A stored value equal to the default looks the same as no match; Exist tells the two apart.
  template <class M, class P>
  static typename M::mapped_type Find(const M& map, const P& match) {
    for (const auto& entry : map) {
      if (match(entry.second)) return entry.second;
    }
    return typename M::mapped_type{};
  }

  template <class M, class P>
  static std::vector<typename M::mapped_type> FindAll(const M& map, const P& match) {
    std::vector<typename M::mapped_type> out;
    for (const auto& entry : map) {
      if (match(entry.second)) out.push_back(entry.second);
    }
    return out;
  }

  template <class M, class F>
  static void Foreach(const M& map, const F& action) {
    // An empty std::function would throw when called, so an unset action makes the walk do
    // nothing.
    if (!IsSet(action)) return;
    for (const auto& entry : map) action(entry.first, entry.second);
  }
  template <class M, class F>
  static void ForeachKey(const M& map, const F& action) {
    if (!IsSet(action)) return;
    for (const auto& entry : map) action(entry.first);
  }
  template <class M, class F>
  static void ForeachValue(const M& map, const F& action) {
    if (!IsSet(action)) return;
    for (const auto& entry : map) action(entry.second);
  }

  template <class M>
  static typename M::mapped_type GetFirst(const M& map) {
    return map.empty() ? typename M::mapped_type{} : map.begin()->second;
  }
  template <class M>
  static typename M::mapped_type GetLast(const M& map) {
    // Must come before the step count below: size() - 1 on an empty map would wrap to a huge
    // unsigned number.
    if (map.empty()) return typename M::mapped_type{};
    auto last = map.begin();
    std::advance(last, map.size() - 1);
    return last->second;
  }

  // The value of the key at a position drawn from this class's generator.
  template <class M>
  static typename M::mapped_type Random(const M& map) {
    if (map.empty()) return typename M::mapped_type{};
    int k = RandomSource::Of(RandomSource::Owner::DictionayExtensions).Range(0, static_cast<int>(map.size()));
    auto it = map.begin();
    // k has to stay below size(), since advancing by size() lands on end(), which cannot be
    // dereferenced. With three entries, k = 2 reaches the last.
    std::advance(it, k);
    return it->second;
  }

  template <class M, class P>
  static typename M::mapped_type Random(const M& map, const P& match) {
    return ListExtensions::Random(FindAll(map, match));
  }

  template <class M, class P>
  static std::vector<typename M::mapped_type> RandomRange(const M& map, int max, const P& match) {
    // A local copy of the matches, which the list helper can rearrange freely.
    std::vector<typename M::mapped_type> work = FindAll(map, match);
    return std::move(ListExtensions::RandomRange(work, max));
  }

  template <class M>
  static std::vector<typename M::mapped_type> ToList(const M& map) {
    std::vector<typename M::mapped_type> out;
    out.reserve(map.size());
    for (const auto& entry : map) out.push_back(entry.second);
    return out;
  }

 private:
  template <class F>
  static bool IsSet(const F& action) {
    // Function pointers and std::function convert to bool and can be empty. A capturing lambda has
    // no such conversion, so it takes the other branch and counts as set.
    if constexpr (std::is_constructible_v<bool, const F&>) {
      return static_cast<bool>(action);
    } else {
      return true;
    }
  }
};

}  // namespace Zindle
