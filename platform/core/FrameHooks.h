#pragma once
// Which of the per-frame hooks (FixedUpdate, Update, LateUpdate) a component
// class overrides, read from the class at compile time, so that the frame
// loop visits a component only in the passes it takes part in. A hook counts
// as overridden unless the class's name for it is plainly the Component
// default: an override out of reach (private, protected) or a name hidden by
// an overload counts as overridden, which only costs a visit.
#include <concepts>
#include <cstdint>

namespace platform {

class Component;

enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
inline constexpr uint8_t kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;

template <class T>
constexpr uint8_t FrameHooksOf() {
  using Default = void (Component::*)();
  uint8_t hooks = 0;
  if constexpr (!requires {
                  { &T::FixedUpdate } -> std::same_as<Default>;
                })
    hooks |= kFixedUpdateHook;
  if constexpr (!requires {
                  { &T::Update } -> std::same_as<Default>;
                })
    hooks |= kUpdateHook;
  if constexpr (!requires {
                  { &T::LateUpdate } -> std::same_as<Default>;
                })
    hooks |= kLateUpdateHook;
  return hooks;
}

}  // namespace platform
