#include "ui/GameUI.h"

#include "flow/screens/ScreenRegistry.h"
#include "ui/hud/UIPvPState.h"
#include "ui/popups/UIAlertPopup.h"
#include "ui/popups/UILevelUpPopup.h"
#include "ui/popups/match/UIMatchLoadingPopup.h"
#include "ui/popups/result/UIDungeonResultPopup.h"

void RegisterGameUI() {
  using Screen = ScreenRegistry::Screen;
  ScreenRegistry* registry = ScreenRegistry::Instance();
  UIPvPState::Register();
  UIAlertPopupState::RegisterRoute();
  registry->RegisterPopup(Screen::Lobby, "Popup.LevelUp", Zindle::StateType::Of<UILevelUpPopupState>());
  RegisterMatchPopups();
  UIDungeonResultPopupState::RegisterRoute();
}
