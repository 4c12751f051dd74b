#pragma once
// Allocator for the shared tuple copies of event parameters: a tuple and its
// share count live in one block whose memory is recycled, so that sending
// parameters allocates nothing once a thread has warmed up. Blocks are plain
// memory (no game state), so one cache per thread serves every world.
#include <cstddef>
#include <new>

namespace Zindle::detail {

void* AllocateTupleBlock(std::size_t bytes);
void FreeTupleBlock(void* block, std::size_t bytes) noexcept;

template <class U>
struct EventParamAllocator {
  using value_type = U;
  EventParamAllocator() = default;
  template <class V>
  EventParamAllocator(const EventParamAllocator<V>&) {}

  U* allocate(std::size_t n) {
    if (n == 1 && alignof(U) <= alignof(std::max_align_t)) return static_cast<U*>(AllocateTupleBlock(sizeof(U)));
    return static_cast<U*>(::operator new(n * sizeof(U), std::align_val_t(alignof(U))));
  }
  void deallocate(U* p, std::size_t n) noexcept {
    if (n == 1 && alignof(U) <= alignof(std::max_align_t)) return FreeTupleBlock(p, sizeof(U));
    ::operator delete(p, n * sizeof(U), std::align_val_t(alignof(U)));
  }
  template <class V>
  bool operator==(const EventParamAllocator<V>&) const {
    return true;
  }
};

}  // namespace Zindle::detail
