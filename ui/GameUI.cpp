#include "ui/GameUI.h"

#include "flow/screens/ScreenRegistry.h"
#include "ui/hud/UIPvPState.h"
#include "ui/lobby/UILobbyState.h"
#include "ui/popups/UIAlertPopup.h"
#include "ui/popups/UILevelUpPopup.h"
#include "ui/tutorial/UITutorialState.h"

void RegisterGameUI() {
  using Screen = ScreenRegistry::Screen;
  ScreenRegistry* registry = ScreenRegistry::Instance();
  UIPvPState::Register();
  UILobbyState::Register();
  UITutorialState::Register();
  UIAlertPopupState::RegisterRoute();
  registry->RegisterPopup(Screen::Lobby, "Popup.LevelUp", Zindle::StateType::Of<UILevelUpPopupState>());
}
