#pragma once
// TriggerReceiver: forwards the colliders entering and leaving this object's
// trigger to the ITriggerable of goTriggerable; nothing when that object is
// gone or has none. OnClick, an editor aid, points goTriggerable at the
// nearest receiver on this object or its parents.
#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/common/ITriggerable.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"

class TriggerReceiver : public Zindle::ZindleBehaviour {
 public:
  platform::Ref<platform::GameObject> goTriggerable;
  bool isClick = false;

  void OnClick();

  void OnTriggerEnter(platform::Collider* other) override;
  void OnTriggerExit(platform::Collider* other) override;

 private:
  ITriggerable* Target() const;
};
ZCLASS(TriggerReceiver, Zindle::ZindleBehaviour, FIELDS(goTriggerable, isClick), METHODS(OnClick))
