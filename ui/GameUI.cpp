#include "ui/GameUI.h"

#include "flow/screens/ScreenRegistry.h"
#include "ui/hud/UIPvPState.h"
#include "ui/popups/UIAlertPopup.h"
#include "ui/popups/UILevelUpPopup.h"
#include "ui/popups/option/UIDataComparisonPopup.h"
#include "ui/popups/option/UILanguagePopup.h"
#include "ui/popups/option/UINickNamePopup.h"
#include "ui/popups/option/UIOptionPopup.h"

void RegisterGameUI() {
  using Screen = ScreenRegistry::Screen;
  ScreenRegistry* registry = ScreenRegistry::Instance();
  UIPvPState::Register();
  UIAlertPopupState::RegisterRoute();
  registry->RegisterPopup(Screen::Lobby, "Popup.LevelUp", Zindle::StateType::Of<UILevelUpPopupState>());
  registry->RegisterPopup(Screen::Lobby, UIOptionPopupState::ROUTE, Zindle::StateType::Of<UIOptionPopupState>());
  registry->RegisterPopup(Screen::Lobby, UIDataComparisonPopupState::ROUTE,
                          Zindle::StateType::Of<UIDataComparisonPopupState>());
  registry->RegisterPopup(Screen::Lobby, UILanguagePopupState::ROUTE, Zindle::StateType::Of<UILanguagePopupState>());
  for (Screen screen : {Screen::Lobby, Screen::Title})
    registry->RegisterPopup(screen, UINickNamePopupState::ROUTE, Zindle::StateType::Of<UINickNamePopupState>());
}
