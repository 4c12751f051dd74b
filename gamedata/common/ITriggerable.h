#pragma once
// ITriggerable: what receives the triggers a TriggerReceiver forwards (the
// town buildings): a collider entering and leaving the receiver's trigger.
// The names differ from the engine's trigger hooks so that a component that
// is both keeps its own trigger apart from the forwarded ones.
namespace platform {
class Collider;
}

class ITriggerable {
 public:
  virtual ~ITriggerable() = default;
  virtual void OnReceiveTriggerEnter(platform::Collider* other) = 0;
  virtual void OnReceiveTriggerExit(platform::Collider* other) = 0;
};
