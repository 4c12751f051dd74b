#pragma once
// Delivers one UI event to the handlers of an object: every enabled component
// on it that implements the interface, each call guarded (an error is logged
// and the others still run). ExecuteHierarchy bubbles up to the first object
// that has such a handler.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

struct ExecuteEvents {
  // The object itself when it can take `Handler` events.
  template <class Handler>
  static bool CanHandle(const GameObject* object) {
    if (IsNull(object) || !object->activeInHierarchy()) return false;
    for (auto& c : object->components())
      if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
  }

  // The first object from `object` up its parents that can take the event.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* at = object; !IsNull(at);) {
      if (CanHandle<Handler>(at)) return at;
      Transform* parent = at->transform()->parent();
      at = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
  }

  // Calls `call(handler)` on each handler of the object; true when it had any.
  template <class Handler, class F>
  static bool Execute(GameObject* object, F&& call) {
    if (!CanHandle<Handler>(object)) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->components())
      if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    World& world = *object->world();
    for (auto& ref : targets) {
      Component* c = ref.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      world.Guard("UI event", c, [&] { call(*dynamic_cast<Handler*>(c)); });
    }
    return true;
  }

  // Execute on the first object up from `object` that handles the event;
  // that object, or null.
  template <class Handler, class F>
  static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, call);
    return target;
  }
};

}  // namespace platform
