#pragma once
// Base of the framework's components: the engine hooks carry the framework's
// names. Awake is OnCreate, OnDestroy is OnRelease and OnApplicationQuit is
// OnQuit; an override calls the base hook first.
#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace Zindle {

class ZindleBehaviour : public platform::Component {
 protected:
  virtual void OnCreate() {}
  virtual void OnRelease() {}
  virtual void OnQuit() {}

 private:
  void Awake() final { OnCreate(); }
  void OnDestroy() final { OnRelease(); }
  void OnApplicationQuit() final { OnQuit(); }
};
ZCLASS(ZindleBehaviour, platform::Component)

}  // namespace Zindle
