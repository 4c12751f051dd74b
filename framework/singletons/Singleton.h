#pragma once
// Singleton<T>: the plain-object singleton of the current world. Instance()
// creates the T (default constructor) on first use; Clear() empties the slot
// so the next Instance() makes a new one. The slot shares ownership: holders
// of Shared() keep the old object after a Clear, a T* is valid until then.
#include <memory>

#include "platform/core/World.h"

namespace Zindle {

template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T* Instance() {
    auto& slot = Slot();
    if (!slot.InInstance) slot.InInstance.reset(new T());
    return slot.InInstance.get();
  }
  // Instance() as a share of ownership.
  static std::shared_ptr<T> Shared() {
    Instance();
    return Slot().InInstance;
  }
  // Whether the instance exists; never creates it.
  static bool IsValid() {
    auto* slot = platform::World::Current().template FindSlot<SlotData>();
    return slot && slot->InInstance;
  }

  // Empties the slot. Overrides do their own work first and call this last:
  // when the slot was the only holder the object is gone once it returns.
  virtual void Clear() { std::shared_ptr<T> released = std::move(Slot().InInstance); }

 protected:
  Singleton() = default;

 private:
  struct SlotData {
    std::shared_ptr<T> InInstance;
  };
  static SlotData& Slot() { return platform::World::Current().template Slot<SlotData>(); }
};

}  // namespace Zindle
