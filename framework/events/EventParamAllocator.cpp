#include "framework/events/EventParamAllocator.h"

#include <array>

namespace Zindle::detail {
namespace {

constexpr std::size_t kGranule = alignof(std::max_align_t);
constexpr std::size_t kClasses = 16;            // blocks up to 16 granules are recycled
constexpr std::size_t kMaxIdlePerClass = 4096;  // beyond this, blocks go back to the heap

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destructible, so it can still be read while the thread's other
// locals are torn down: a block freed after the cache is gone goes to the heap.
thread_local bool t_cacheGone = false;

class BlockCache {
 public:
  ~BlockCache() {
    t_cacheGone = true;
    for (FreeBlock*& head : heads_)
      while (head) {
        FreeBlock* next = head->next;
        ::operator delete(head);
        head = next;
      }
  }
  void* Take(std::size_t cls) {
    FreeBlock* block = heads_[cls];
    if (!block) return ::operator new((cls + 1) * kGranule);
    heads_[cls] = block->next;
    --counts_[cls];
    return block;
  }
  void Give(void* memory, std::size_t cls) {
    if (counts_[cls] >= kMaxIdlePerClass) {
      ::operator delete(memory);
      return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = heads_[cls];
    heads_[cls] = block;
    ++counts_[cls];
  }

 private:
  std::array<FreeBlock*, kClasses> heads_{};
  std::array<std::size_t, kClasses> counts_{};
};

BlockCache& LocalCache() {
  thread_local BlockCache cache;
  return cache;
}

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }

}  // namespace

void* AllocateTupleBlock(std::size_t bytes) {
  std::size_t cls = ClassOf(bytes);
  if (cls >= kClasses) return ::operator new(bytes);
  if (t_cacheGone) return ::operator new((cls + 1) * kGranule);
  return LocalCache().Take(cls);
}

void FreeTupleBlock(void* block, std::size_t bytes) noexcept {
  std::size_t cls = ClassOf(bytes);
  if (cls >= kClasses || t_cacheGone) return ::operator delete(block);
  LocalCache().Give(block, cls);
}

}  // namespace Zindle::detail
