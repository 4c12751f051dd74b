/*
 * Ties the state tree to the singleton's life cycle, with this manager as owner of both machines.
 */
#include "framework/states/UIStateManager.h"

#include "framework/events/EventName.h"
#include "platform/input/Input.h"

namespace Zindle {

void UIStateManager::OnCreate() {
  MonoSingletonWithCreateDontDestory::OnCreate();
  BuildMachines(this);
}

void UIStateManager::Update() {
  StateTreeProcess::Update();
  // Runs after the machines' update, so a screen switched in during this frame receives the
  // message.
  if (platform::Input::backKeyDown()) Deliver(EventName::ClosePopup, nullptr);
}

void UIStateManager::LateUpdate() { StateTreeProcess::LateUpdate(); }

}  // namespace Zindle
