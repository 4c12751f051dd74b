#pragma once
// A small list of key-value pairs in insertion order; equal keys may repeat
// and lookups take the first. Positions outside 0..Count()-1 are a
// precondition violation, as for any list index.
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace Zindle {

template <class TKey, class TValue>
struct KeyValueData {
  TKey Key{};
  TValue Value{};

  KeyValueData() = default;
  KeyValueData(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
};

template <class TKey, class TValue>
class KeyValueList {
 public:
  std::vector<KeyValueData<TKey, TValue>> list;

  KeyValueData<TKey, TValue>& operator[](int index) {
    assert(index >= 0 && index < Count());
    return list[static_cast<std::size_t>(index)];
  }
  const KeyValueData<TKey, TValue>& operator[](int index) const {
    assert(index >= 0 && index < Count());
    return list[static_cast<std::size_t>(index)];
  }

  // The value of the first pair with an equal key; the default when none.
  TValue GetValue(const TKey& key) const {
    for (const auto& pair : list) {
      if (pair.Key == key) return pair.Value;
    }
    return TValue{};
  }

  void Add(TKey key, TValue value) { list.emplace_back(std::move(key), std::move(value)); }

  int Count() const { return static_cast<int>(list.size()); }
};

}  // namespace Zindle
