/*
 * Passes trigger events on to a target looked up anew for each event, so changing goTriggerable
 * takes effect at the next one.
 */
#include "gamedata/common/TriggerReceiver.h"

ITriggerable* TriggerReceiver::Target() const {
  platform::GameObject* target = goTriggerable.get();
  return target ? target->GetComponent<ITriggerable>() : nullptr;
}

void TriggerReceiver::OnTriggerEnter(platform::Collider* other) {
  if (ITriggerable* target = Target()) target->OnReceiveTriggerEnter(other);
}

void TriggerReceiver::OnTriggerExit(platform::Collider* other) {
  if (ITriggerable* target = Target()) target->OnReceiveTriggerExit(other);
}

void TriggerReceiver::OnClick() {
  ITriggerable* found = gameObject()->GetComponentInParent<ITriggerable>(true);
  // ITriggerable is no component type, so the cast is needed to reach the object; finding none
  // clears goTriggerable.
  auto* component = dynamic_cast<platform::Component*>(found);
  goTriggerable = component ? component->gameObject() : nullptr;
}
