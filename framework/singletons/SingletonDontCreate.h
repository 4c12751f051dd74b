#pragma once
// SingletonDontCreate<T>: a plain-object singleton that registers the first T
// constructed in the current world and never creates one: Instance() is null
// until then. The slot does not own the object; destroying the registered
// object empties it.
#include <memory>

#include "platform/core/World.h"

namespace Zindle {

template <class T>
class SingletonDontCreate {
 public:
  virtual ~SingletonDontCreate() {
    if (auto state = state_.lock(); state && state->InInstance == this) state->InInstance = nullptr;
  }
  SingletonDontCreate(const SingletonDontCreate&) = delete;
  SingletonDontCreate& operator=(const SingletonDontCreate&) = delete;

  static T* Instance() { return static_cast<T*>(State()->InInstance); }
  static bool IsValid() { return Instance() != nullptr; }
  virtual void Clear() { State()->InInstance = nullptr; }

 protected:
  SingletonDontCreate() {
    auto state = State();
    state_ = state;
    if (state->InInstance == nullptr) state->InInstance = this;
  }

 private:
  struct SlotState {
    SingletonDontCreate* InInstance = nullptr;
  };
  // Shared so that an object outliving its world never writes into a dead slot.
  struct SlotData {
    std::shared_ptr<SlotState> state = std::make_shared<SlotState>();
  };
  static const std::shared_ptr<SlotState>& State() {
    return platform::World::Current().template Slot<SlotData>().state;
  }

  std::weak_ptr<SlotState> state_;
};

}  // namespace Zindle
