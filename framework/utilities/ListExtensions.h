#pragma once
// Queries, random picks and shuffles on lists (std::vector). Plain picks draw
// from the engine's shared generator; Shuffle, the predicate picks and every
// RandomRange use this class's own generator (RandomSource::Owner::
// ListExtensions). Empty lists answer the element type's default.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/utilities/RandomSource.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/Enum.h"

namespace Zindle {

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The element's text; false for an absent element (null pointer, empty optional).
template <class T>
bool ElementText(const T& value, std::string& out) {
  if constexpr (std::is_pointer_v<T>) {
    if (value == nullptr) return false;
    return ElementText(*value, out);
  } else if constexpr (IsOptional<T>::value) {
    if (!value) return false;
    return ElementText(*value, out);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (platform::RegisteredEnum<T>) {
      out = platform::EnumName(value);
    } else {
      out = platform::ToString(static_cast<std::underlying_type_t<T>>(value) + 0);
    }
    return true;
  } else {
    auto text = platform::Format("{0}", value);
    if (!text) return false;
    out = std::move(*text);
    return true;
  }
}

}  // namespace detail

class ListExtensions {
 public:
  // Clears target, appends every element converted to U, returns target.
  template <class T, class U>
  static std::vector<U>& Cast(const std::vector<T>& list, std::vector<U>& target) {
    target.clear();
    for (const T& item : list) target.push_back(static_cast<U>(item));
    return target;
  }

  template <class T, class F>
  static void For(const std::vector<T>& list, const F& action) {
    if constexpr (std::is_constructible_v<bool, const F&>) {
      if (!action) return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) action(static_cast<int>(i), list[i]);
  }

  template <class T>
  static T GetFirst(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
  }
  template <class T>
  static T GetLast(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }
  template <class T, class P>
  static T GetLast(const std::vector<T>& list, const P& match) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (match(*it)) return *it;
    }
    return T{};
  }

  // At an index drawn from the engine's generator.
  template <class T>
  static T Random(const std::vector<T>& list) {
    if (list.empty()) return T{};
    int index = RandomSource::Engine().Range(0, static_cast<int>(list.size()));
    return list[static_cast<std::size_t>(index)];
  }

  // The first match in a shuffled index order (uniform over the matches).
  template <class T, class P>
  static T Random(const std::vector<T>& list, const P& match) {
    std::vector<int> order(list.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    Shuffle(order);
    for (int index : order) {
      const T& item = list[static_cast<std::size_t>(index)];
      if (match(item)) return item;
    }
    return T{};
  }

  // Up to max matching elements, in random order, in a new list.
  template <class T, class P>
  requires std::is_invocable_r_v<bool, const P&, const T&>
  static std::vector<T> RandomRange(const std::vector<T>& list, int max, const P& match) {
    std::vector<T> work;
    for (const T& item : list) {
      if (match(item)) work.push_back(item);
    }
    Keep(work, max);
    return work;
  }
  // Up to max elements in random order, in the list itself (which is returned).
  template <class T>
  static std::vector<T>& RandomRange(std::vector<T>& list, int max) {
    Keep(list, max);
    return list;
  }
  // The same on a copy; the list is untouched.
  template <class T>
  static std::vector<T> RandomRangeCopy(const std::vector<T>& list, int max) {
    std::vector<T> work = list;
    Keep(work, max);
    return work;
  }

  // Swaps from the back with this class's generator.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    ShuffleWith(list, RandomSource::Of(RandomSource::Owner::ListExtensions));
  }

  // The text of every element in order, stopping at the first absent one.
  template <std::ranges::input_range R>
  static std::vector<std::string> ToStringList(const R& list) {
    std::vector<std::string> out;
    for (const auto& item : list) {
      std::string text;
      if (!detail::ElementText(item, text)) break;
      out.push_back(std::move(text));
    }
    return out;
  }
  template <std::ranges::input_range R>
  static std::vector<std::string> ToStringList(const R* list) {
    return list == nullptr ? std::vector<std::string>{} : ToStringList(*list);
  }

  // The shuffle itself, shared by the array and list classes.
  template <class Range>
  static void ShuffleWith(Range& items, RandomSource& random) {
    int n = static_cast<int>(std::ranges::size(items));
    auto first = std::ranges::begin(items);
    while (n > 1) {
      int k = random.Range(0, n);
      using std::swap;
      swap(first[n - 1], first[k]);
      --n;
    }
  }

 private:
  template <class T>
  static void Keep(std::vector<T>& work, int max) {
    Shuffle(work);
    std::size_t keep = max <= 0 ? 0 : std::min(static_cast<std::size_t>(max), work.size());
    work.erase(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(work.size() - keep));
  }
};

}  // namespace Zindle
