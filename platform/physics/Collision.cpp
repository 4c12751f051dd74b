/*
 * Reaches the other object and its transform through the collider, giving null when none is set.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

namespace platform {

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace platform
