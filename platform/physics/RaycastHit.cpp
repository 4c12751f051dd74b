/*
 * Both lookups go through collider() on every call, so a destroyed collider makes them return
 * null.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace platform {

Transform* RaycastHit::transform() const {
  Collider* c = collider();
  return c ? c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider();
  return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace platform
