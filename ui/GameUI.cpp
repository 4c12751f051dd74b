#include "ui/GameUI.h"

#include "flow/screens/ScreenRegistry.h"
#include "ui/hud/UIPvPState.h"
#include "ui/popups/UIAlertPopup.h"
#include "ui/popups/UILevelUpPopup.h"
#include "ui/popups/lobby/UIAttendancePopup.h"
#include "ui/popups/lobby/UIBoosterPopup.h"
#include "ui/popups/lobby/UICharacterCollectionPopup.h"
#include "ui/popups/lobby/UICharacterInfoPopup.h"
#include "ui/popups/lobby/UILeaderboardPopup.h"
#include "ui/popups/lobby/UIShopPopup.h"
#include "ui/popups/lobby/UITownBuildCompletePopup.h"

void RegisterGameUI() {
  using Screen = ScreenRegistry::Screen;
  ScreenRegistry* registry = ScreenRegistry::Instance();
  UIPvPState::Register();
  UIAlertPopupState::RegisterRoute();
  registry->RegisterPopup(Screen::Lobby, "Popup.LevelUp", Zindle::StateType::Of<UILevelUpPopupState>());
  UIAttendancePopupState::Register();
  UIBoosterPopupState::Register();
  UICharacterCollectionPopupState::Register();
  UICharacterInfoPopupState::Register();
  UIShopPopupState::Register();
  UILeaderboardPopupState::Register();
  UITownBuildCompletePopupState::Register();
}
