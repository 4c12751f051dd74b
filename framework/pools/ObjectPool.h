#pragma once
// ObjectPool<T>: idle plain objects kept for re-use, handed out oldest first.
// The pool owns every object it made or was given, in use or idle, while it
// lives; an object returned while already idle is ignored, so no two callers
// ever share one. Get and Return lock the queue: safe from any thread.
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Zindle {

template <class T>
class ObjectPool {
 public:
  ObjectPool() = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // The oldest idle object, or a new default-constructed one when none is idle.
  T* Get() {
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (size_ > 0) {
        Entry* entry = ring_[head_];
        head_ = (head_ + 1) % ring_.size();
        --size_;
        count_.store(static_cast<int>(size_), std::memory_order_relaxed);
        entry->idle = false;
        return entry->object.get();
      }
    }
    auto made = std::make_unique<T>();  // made outside the lock
    T* item = made.get();
    std::lock_guard<std::mutex> guard(lock_);
    known_.emplace(item, Entry{std::move(made), false});
    return item;
  }

  // Queues `item` for re-use; null and an item already idle are ignored. An
  // object this pool did not make (made with new) is adopted.
  void Return(T* item) {
    if (item == nullptr) return;
    std::lock_guard<std::mutex> guard(lock_);
    auto it = known_.find(item);
    if (it == known_.end()) {
      it = known_.emplace(item, Entry{std::unique_ptr<T>(item), true}).first;
    } else {
      if (it->second.idle) return;
      it->second.idle = true;
    }
    Push(&it->second);
    count_.store(static_cast<int>(size_), std::memory_order_relaxed);
  }

  // The number of idle objects.
  int Count() const { return count_.load(std::memory_order_relaxed); }

 private:
  struct Entry {
    std::unique_ptr<T> object;
    bool idle;
  };

  void Push(Entry* entry) {
    if (size_ == ring_.size()) {
      std::vector<Entry*> grown(ring_.empty() ? 8 : ring_.size() * 2);
      for (size_t i = 0; i < size_; ++i) grown[i] = ring_[(head_ + i) % ring_.size()];
      ring_.swap(grown);
      head_ = 0;
    }
    ring_[(head_ + size_) % ring_.size()] = entry;
    ++size_;
  }

  std::mutex lock_;
  std::unordered_map<const T*, Entry> known_;  // everything this pool owns (nodes never move)
  std::vector<Entry*> ring_;                   // idle objects, oldest at head_
  size_t head_ = 0;
  size_t size_ = 0;
  std::atomic<int> count_{0};
};

}  // namespace Zindle
