#pragma once
// AttributionManager: the install-attribution kit behind a surviving component
// singleton, made on demand. Initialize puts the kit on a child object with
// the keys of AttributionSettings and starts it; before that (or when the keys
// do not do) events go nowhere.
#include <string>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "platform/core/Class.h"
#include "platform/core/Object.h"
#include "platform/sdk/AttributionKit.h"
#include "platform/sdk/PurchasingKit.h"

class AttributionManager : public Zindle::MonoSingletonWithCreateDontDestory<AttributionManager> {
 public:
  void Initialize();
  void SendEvent(const std::string& eventName);
  // The kit's in-app purchase event, without extra values, not restored.
  void SendIAPEvent(const platform::Product& product);

 private:
  platform::Ref<platform::AttributionKit> kit_;
};
ZCLASS(AttributionManager, Zindle::ZindleBehaviour)
