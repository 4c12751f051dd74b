#pragma once
// Insertion-ordered hash dictionary that the serializer stores as two parallel
// arrays, m_keys and m_values: the store hook fills them, the load hook turns
// them back into pairs (of equal keys the later value wins) and drops them.
// Outside that window both arrays are absent; mismatched arrays load nothing.
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/OrderedMap.h"

namespace Zindle {

// Holder of one stored value, for values that are arrays themselves.
template <class T>
struct Storage {
  T data{};
};
ZCLASS_TEMPLATE((class T), (Storage<T>), void, FIELDS(data))

template <class TKey, class TValue, class TValueStorage, class Hash = std::hash<TKey>, class Eq = std::equal_to<TKey>>
class SerializableDictionaryBase : public platform::OrderedMap<TKey, TValue, Hash, Eq> {
 public:
  using Map = platform::OrderedMap<TKey, TValue, Hash, Eq>;
  using KeyArray = std::vector<TKey>;
  using StorageArray = std::vector<TValueStorage>;

  SerializableDictionaryBase() = default;
  // A later pair with an equal key replaces the earlier one.
  explicit SerializableDictionaryBase(const Map& other) { Assign(other); }
  SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
  SerializableDictionaryBase(SerializableDictionaryBase&&) noexcept = default;
  SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;
  SerializableDictionaryBase& operator=(SerializableDictionaryBase&&) noexcept = default;
  virtual ~SerializableDictionaryBase() = default;

  void CopyFrom(const Map& other) {
    this->clear();
    Assign(other);
  }

  // Store hook: both arrays in enumeration order.
  virtual void OnBeforeStore() {
    const int n = static_cast<int>(this->size());
    m_keys.emplace();
    m_keys->reserve(static_cast<std::size_t>(n));
    m_values.emplace(static_cast<std::size_t>(n));
    int i = 0;
    for (const auto& [key, value] : static_cast<const Map&>(*this)) {
      m_keys->push_back(key);
      SetValue(*m_values, i++, value);
    }
  }

  // Load hook: nothing changes unless both arrays are there with one length.
  virtual void OnAfterLoad() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    this->clear();
    const int n = static_cast<int>(m_keys->size());
    for (int i = 0; i < n; ++i) {
      this->insert_or_assign((*m_keys)[static_cast<std::size_t>(i)], GetValue(*m_values, i));
    }
    m_keys.reset();
    m_values.reset();
  }

  virtual void SetValue(StorageArray& storage, int index, const TValue& value) const = 0;
  virtual TValue GetValue(const StorageArray& storage, int index) const = 0;

  // The engine serializer's hooks (platform/core/JsonTraits.h).
  void OnBeforeSerialize() { OnBeforeStore(); }
  void OnAfterDeserialize() { OnAfterLoad(); }

  const std::optional<KeyArray>& storedKeys() const { return m_keys; }
  const std::optional<StorageArray>& storedValues() const { return m_values; }

  ZCLASS_FRIEND;

 protected:
  // Written by the store hook, which the writer runs on a const record.
  mutable std::optional<KeyArray> m_keys;
  mutable std::optional<StorageArray> m_values;

 private:
  void Assign(const Map& other) {
    for (const auto& [key, value] : other) this->insert_or_assign(key, value);
  }
};
ZCLASS_TEMPLATE((class TKey, class TValue, class TValueStorage, class Hash, class Eq),
                (SerializableDictionaryBase<TKey, TValue, TValueStorage, Hash, Eq>), void, FIELDS(m_keys, m_values))

// The stored value array holds holders (TValueStorage derives from Storage<TValue>);
// every store makes a fresh holder per value.
template <class TKey, class TValue, class TValueStorage = TValue, class Hash = std::hash<TKey>,
          class Eq = std::equal_to<TKey>>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage, Hash, Eq> {
  using Base = SerializableDictionaryBase<TKey, TValue, TValueStorage, Hash, Eq>;
  static_assert(std::is_default_constructible_v<TValueStorage>);

 public:
  using Base::Base;
  using typename Base::StorageArray;

  void SetValue(StorageArray& storage, int index, const TValue& value) const override {
    TValueStorage holder{};
    holder.data = value;
    storage[static_cast<std::size_t>(index)] = std::move(holder);
  }
  TValue GetValue(const StorageArray& storage, int index) const override {
    return storage[static_cast<std::size_t>(index)].data;
  }
};

// The stored value array holds the values themselves.
template <class TKey, class TValue, class Hash, class Eq>
class SerializableDictionary<TKey, TValue, TValue, Hash, Eq>
    : public SerializableDictionaryBase<TKey, TValue, TValue, Hash, Eq> {
  using Base = SerializableDictionaryBase<TKey, TValue, TValue, Hash, Eq>;

 public:
  using Base::Base;
  using typename Base::StorageArray;

  void SetValue(StorageArray& storage, int index, const TValue& value) const override {
    storage[static_cast<std::size_t>(index)] = value;
  }
  TValue GetValue(const StorageArray& storage, int index) const override {
    return storage[static_cast<std::size_t>(index)];
  }

  // Positional reads of the stored arrays: the default when they are absent
  // (as after a load) or the index is outside them.
  TKey GetKey(int index) const { return At(this->m_keys, index); }
  TValue GetValue(int index) const { return At(this->m_values, index); }

 private:
  template <class T>
  static T At(const std::optional<std::vector<T>>& array, int index) {
    if (index < 0 || !array || static_cast<std::size_t>(index) >= array->size()) return T{};
    return (*array)[static_cast<std::size_t>(index)];
  }
};
// Both forms above: the fields are the base's.
ZCLASS_TEMPLATE((class TKey, class TValue, class TValueStorage, class Hash, class Eq),
                (SerializableDictionary<TKey, TValue, TValueStorage, Hash, Eq>),
                (SerializableDictionaryBase<TKey, TValue, TValueStorage, Hash, Eq>))

}  // namespace Zindle
