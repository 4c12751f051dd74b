/*
 * Switches the global manager's state through one shared template, and sends it the popup request
 * for a lost connection.
 */
#include "flow/startup/StartupGlobals.h"

#include <utility>

#include "flow/global/BaseGlobalState.h"
#include "flow/global/GlobalNetworkConnectPopup.h"
#include "framework/events/EventName.h"
#include "framework/states/GlobalStateManager.h"

namespace StartupGlobals {

namespace {

template <class T>
void EnterGlobal() {
  Zindle::GlobalStateManager* global = Zindle::GlobalStateManager::Instance();
  // The test makes repeated calls harmless: the current state is not left and entered again.
  if (!global->IsState<T>()) global->SetNextStateImmediately<T>();
}

}  // namespace

void EnterTitle() { EnterGlobal<GlobalTitleState>(); }
void EnterLobby() { EnterGlobal<GlobalLobbyState>(); }
void EnterPvP() { EnterGlobal<GlobalPvPState>(); }

void OpenNetworkLost(std::function<void()> onClose) {
  // The close callback is attached before the send, so the popup has it from the moment it handles
  // the message.
  GlobalNetworkConnectPopupParam* param =
      GlobalNetworkConnectPopupParam::Create()->SetCloseCallback(std::move(onClose));
  Zindle::GlobalStateManager::Send(Zindle::EventName::Popup::NetworkConnect, param);
}

}  // namespace StartupGlobals
