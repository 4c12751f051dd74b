/*
 * Turns a lost connection into a single popup that leads back to the title. The lobby and race
 * states answer the disconnect event with OpenNetworkLost, which sends a filled parameter to the
 * global manager as a popup event; BaseGlobalState::OnEvent takes that event and opens the popup.
 * Parameters are pooled, so one that is sent must end up either with a popup or back in the pool.
 */
#include "flow/global/BaseGlobalState.h"

#include "flow/callbacks/GlobalNetworkPvPCallbackState.h"
#include "flow/global/GlobalNetworkConnectPopup.h"
#include "flow/matchmaking/GlobalNetworkFriendCallbackState.h"
#include "flow/matchmaking/GlobalNetworkQuickAICallbackState.h"
#include "flow/matchmaking/GlobalNetworkQuickCallbackState.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/GlobalStateManager.h"

using Zindle::EventName;

void BaseGlobalState::OnEvent(Zindle::EventMessage& msg) {
  BaseMainState::OnEvent(msg);
  if (msg.Msg != EventName::Popup::NetworkConnect) return;
  auto popup = AddSinglePopup<GlobalNetworkConnectPopupState>(msg.InParams);
  // A popup already on top keeps its own parameter; an unused one goes back.
  GlobalNetworkConnectPopupParam* sent = nullptr;
  // An event without a parameter of this type leaves nothing to give back.
  if (!Zindle::TryCast(msg.InParams, sent) || !sent) return;
  // The pointers tell who owns the parameter. If the popup holds this very one, its OnExit
  // disposes of it later, and disposing here too would return it to the pool while still in use.
  if (!popup || !popup->Model || popup->Model->BaseParam != sent) GlobalNetworkConnectPopupParam::Dispose(sent);
}

void BaseGlobalState::OpenNetworkLost() {
  GlobalNetworkConnectPopupParam* param =
      GlobalNetworkConnectPopupParam::Create()->SetLockClose(true)->SetCloseCallback(
          [] { Zindle::GameStateManager::Send(EventName::OnTitleScene); });
  Zindle::GlobalStateManager::Send(EventName::Popup::NetworkConnect, param);
}

void GlobalLobbyState::OnExit() {
  BaseGlobalState::OnExit();
  Zindle::GlobalStateManager* global = Zindle::GlobalStateManager::Instance();
  global->RemoveSubState<GlobalNetworkQuickCallbackState>();
  global->RemoveSubState<GlobalNetworkFriendCallbackState>();
  global->RemoveSubState<GlobalNetworkQuickAICallbackState>();
}

void GlobalLobbyState::OnEvent(Zindle::EventMessage& msg) {
  BaseGlobalState::OnEvent(msg);
  if (msg.Msg == EventName::OnNetworkDisconnect) OpenNetworkLost();
}

void GlobalPvPState::OnEnter() {
  BaseGlobalState::OnEnter();
  Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<GlobalNetworkPvPCallbackState>();
}

void GlobalPvPState::OnExit() {
  BaseGlobalState::OnExit();
  Zindle::GlobalStateManager::Instance()->RemoveSubState<GlobalNetworkPvPCallbackState>();
}

void GlobalPvPState::OnEvent(Zindle::EventMessage& msg) {
  BaseGlobalState::OnEvent(msg);
  if (msg.Msg == EventName::OnNetworkDisconnect) OpenNetworkLost();
}
