#pragma once
// Insertion-ordered map: iteration follows first insertion; assigning to an
// existing key keeps its place. Lookup, insert and erase are O(1) on average
// (a hash index over a linked list of entries); references and iterators stay
// valid until their entry is erased. Keys need a hash and an equality.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace platform {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
  using Entries = std::list<std::pair<const K, V>>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> items) {
    for (const value_type& item : items) insert_or_assign(item.first, item.second);
  }
  OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      Entries copy(other.entries_);  // entries hold const keys: rebuild, not assign
      entries_.swap(copy);
      Reindex();
    }
    return *this;
  }
  // Moving a list keeps its nodes, so the index stays valid.
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  iterator find(const K& key) {
    auto it = index_.find(std::cref(key));
    return it == index_.end() ? entries_.end() : it->second;
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(std::cref(key));
    return it == index_.end() ? entries_.end() : const_iterator(it->second);
  }
  bool contains(const K& key) const { return index_.contains(std::cref(key)); }

  // Inserts V{} at the end when the key is new.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Adds at the end when new; otherwise leaves the existing entry alone.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    if (auto it = find(key); it != end()) return {it, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    iterator added = std::prev(entries_.end());
    index_.emplace(std::cref(added->first), added);
    return {added, true};
  }

  // Adds at the end when new; otherwise replaces the value in place.
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    auto [it, added] = try_emplace(key, std::forward<M>(value));
    if (!added) it->second = std::forward<M>(value);
    return {it, added};
  }

  std::size_t erase(const K& key) {
    auto it = index_.find(std::cref(key));
    if (it == index_.end()) return 0;
    iterator entry = it->second;
    index_.erase(it);
    entries_.erase(entry);
    return 1;
  }
  // Returns the entry after the erased one.
  iterator erase(const_iterator pos) {
    index_.erase(std::cref(pos->first));
    return entries_.erase(pos);
  }

  // Same entries in the same order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  struct RefHash {
    std::size_t operator()(std::reference_wrapper<const K> key) const { return Hash{}(key.get()); }
  };
  struct RefEq {
    bool operator()(std::reference_wrapper<const K> a, std::reference_wrapper<const K> b) const {
      return Eq{}(a.get(), b.get());
    }
  };

  void Reindex() {
    index_.clear();
    index_.reserve(entries_.size());
    for (iterator it = entries_.begin(); it != entries_.end(); ++it) {
      index_.emplace(std::cref(it->first), it);
    }
  }

  Entries entries_;
  // Keys are referenced from the list nodes, which never move.
  std::unordered_map<std::reference_wrapper<const K>, iterator, RefHash, RefEq> index_;
};

}  // namespace platform
