/*
 * Passes the frame callbacks to a StateProcess, which sends ClosePopup on the back key once the
 * state tree's own update has run.
 */
#include "framework/states/GlobalStateManager.h"

#include "framework/events/EventName.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace Zindle {

void StateProcess::Update() {
  StateTreeProcess::Update();
  if (platform::Input::backKeyDown()) Send(EventName::ClosePopup);
}

void GlobalStateManager::OnCreate() {
  MonoSingletonWithCreateDontDestory::OnCreate();
  platform::GameObject* child = platform::GameObject::Create("Owner");
  owner = child->AddComponent<StateOwner>();
  child->transform()->SetParent(transform(), true);
  // Comes last because the constructor takes the owner component, which must already exist on the
  // child.
  process = std::make_unique<StateProcess>(owner);
}

void GlobalStateManager::Update() {
  if (process) process->Update();
}

void GlobalStateManager::LateUpdate() {
  if (process) process->LateUpdate();
}

}  // namespace Zindle
