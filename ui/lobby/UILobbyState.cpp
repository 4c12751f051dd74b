/*
 * Connects the lobby's root screen to its main screen and holds the developer test actions.
 * Register puts the lobby state on the screen registry; its OnEnter then adds UILobbyMainState,
 * which finds its own view through this root view's lobbyMain reference. Each test action first
 * asks LobbyTestAction for the settings and does nothing when it gets null, so that one helper
 * decides whether a backend call is made.
 */
#include "ui/lobby/UILobbyState.h"

#include "flow/screens/ScreenRegistry.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/ui/UIManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/core/Log.h"
#include "ui/lobby/LobbyTestSettings.h"
#include "ui/tutorial/UITutorialState.h"

namespace {

// The settings for a developer test action: null outside a test build.
const LobbyTestSettings* LobbyTestAction(const char* action) {
  if (!GlobalData::IsTestMode()) return nullptr;
  const LobbyTestSettings* settings = LobbyTestSettings::Instance();
  // Reached only in test mode, so a missing asset there leaves a warning with the action's name,
  // while elsewhere the button stays silent.
  if (!settings) platform::Debug::LogWarning(std::string("UILobbyView: no \"LobbyTestSettings\" asset for ") + action);
  return settings;
}

void LobbyTestIgnore(const platform::BackendError&) {}

}  // namespace

void UILobbyView::OnLinkApple() {
  if (const LobbyTestSettings* s = LobbyTestAction("OnLinkApple"))
    platform::BackendClient::Current().LinkGameCenterAccount({s->gameCenterId, false}, nullptr, LobbyTestIgnore);
}

void UILobbyView::OnGetApple() {
  if (const LobbyTestSettings* s = LobbyTestAction("OnGetApple"))
    platform::BackendClient::Current().GetPlayerIdsFromGameCenterIds({{s->gameCenterId}}, nullptr, LobbyTestIgnore);
}

void UILobbyView::OnUpdateNickName() {
  // Uses the settings only as a permit: none of their values goes into the call, yet without the
  // asset nothing is sent.
  if (LobbyTestAction("OnUpdateNickName"))
    platform::BackendClient::Current().UpdateUserTitleDisplayName({std::string()}, nullptr, LobbyTestIgnore);
}

void UILobbyView::OnLogin() {
  const LobbyTestSettings* s = LobbyTestAction("OnLogin");
  if (!s) return;
  // Captures nothing, so both answer callbacks can hold a copy after OnLogin has returned.
  auto toLobby = [] { Zindle::GameStateManager::Send("OnLobbyScene"); };
  NetworkManager::GameProxy()->REQ_LoginPlatform(
      PlatformType::Apple, s->loginToken, [toLobby](const platform::LoginResult&) { toLobby(); },
      [toLobby](const platform::BackendError&) { toLobby(); });
}

void UILobbyView::OnLink() {
  if (const LobbyTestSettings* s = LobbyTestAction("OnLink"))
    NetworkManager::GameProxy()->REQ_LinkPlatform(PlatformType::Google, s->serverAuthCode, false, nullptr,
                                                  LobbyTestIgnore);
}

UILobbyView* UILobbyState::GetView() {
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  return ui ? ui->UILobbyView<UILobbyView>() : nullptr;
}

void UILobbyState::OnEnter() {
  BaseUISubState::OnEnter();
  Zindle::UIStateManager::Instance()->AddSubStateImmediately<UILobbyMainState>();
}

void UILobbyState::OnExit() {
  BaseUISubState::OnExit();
  // The manager may already be gone at exit, which entry does not have to expect, hence the check
  // before the main screen is removed.
  if (Zindle::UIStateManager::IsValid()) Zindle::UIStateManager::Instance()->RemoveSubState<UILobbyMainState>();
}

void UILobbyState::Register() {
  using Zindle::StateType;
  ScreenRegistry* registry = ScreenRegistry::Instance();
  // The overlay first: the main screen's entry may start a lobby tutorial.
  registry->RegisterScreenSubStates(ScreenRegistry::Screen::Lobby,
                                    {StateType::Of<UITutorialState>(), StateType::Of<UILobbyState>()});
}
