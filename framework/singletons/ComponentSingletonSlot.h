#pragma once
// The per-world slot of an engine-component singleton: a weak handle, so a
// destroyed component reads as an empty slot even before its release hook
// ran. Shared by the four component singleton bases.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace Zindle::detail {

template <class Base, class T>
struct ComponentSingletonSlot {
  platform::Ref<T> InInstance;

  static ComponentSingletonSlot& Of(platform::World& world) { return world.template Slot<ComponentSingletonSlot>(); }
  // The slot of the world a component lives in.
  static ComponentSingletonSlot& Of(const platform::Object* owner) {
    return Of(owner->world() ? *owner->world() : platform::World::Current());
  }
};

// Registers `self` when the slot is empty.
template <class Slot, class T>
void RegisterIfEmpty(Slot& slot, T* self) {
  if (!slot.InInstance) slot.InInstance = self;
}

// Registers the first active T in the loaded scenes when the slot is empty.
template <class Slot, class T>
void FindIfEmpty(Slot& slot) {
  if (!slot.InInstance) slot.InInstance = platform::FindObjectOfType<T>();
}

// Creates "Singleton of <full name>" with a T when the slot is still empty.
template <class Slot, class T>
void CreateIfEmpty(Slot& slot) {
  if (slot.InInstance) return;
  platform::GameObject* object = platform::GameObject::Create("Singleton of " + platform::TypeRegistry::FullName<T>());
  slot.InInstance = object->AddComponent<T>();
}

}  // namespace Zindle::detail
