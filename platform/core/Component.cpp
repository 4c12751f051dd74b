#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return live_ && IsAlive(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !IsAlive()) return;
  if (enabled)
    Activate();
  else
    Deactivate();
}

void Component::Activate() {
  World& w = *world();
  if (!awoken_) {
    awoken_ = true;
    w.Guard("Awake", this, [this] { Awake(); });
  }
  // Awake may have switched the object or this component off, or destroyed it.
  if (!IsAlive() || !enabled_ || live_ || !gameObject_->activeInHierarchy()) return;
  live_ = true;
  w.Guard("OnEnable", this, [this] { OnEnable(); });
  if (!IsAlive()) return;
  if (ReceivesFrameHooks() && !started_) w.QueueStart(this);
  if (started_ && live_) w.ListBehaviour(this);
}

void Component::Deactivate() {
  if (!live_) return;
  live_ = false;
  if (listed_) world()->UnlistBehaviour(this);
  world()->Guard("OnDisable", this, [this] { OnDisable(); });
}

}  // namespace platform
