#pragma once
// The sample application's entry point, placed in the sample scene: at its
// creation it starts the framework context (with the framework's texts), the
// sample records and the sample pool, and switches the game manager to the
// sample's ready state.
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/core/Class.h"

namespace Zindle::Demo {

class StartDemo : public ZindleBehaviour {
 protected:
  void OnCreate() override;
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(StartDemo, ZindleBehaviour)

}  // namespace Zindle::Demo
