#include "ui/GameUI.h"

#include "flow/screens/ScreenRegistry.h"
#include "ui/hud/UIPvPState.h"
#include "ui/popups/UIAlertPopup.h"
#include "ui/popups/UILevelUpPopup.h"
#include "ui/popups/friend/UIMatchFriendAttendPopup.h"
#include "ui/popups/friend/UIMatchFriendGuestPopup.h"
#include "ui/popups/friend/UIMatchFriendMasterPopup.h"
#include "ui/popups/friend/UIMatchFriendPopup.h"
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
  registry->RegisterPopup(Screen::Lobby, UIMatchFriendPopupState::ROUTE,
                          Zindle::StateType::Of<UIMatchFriendPopupState>());
  registry->RegisterPopup(Screen::Lobby, UIMatchFriendMasterPopupState::ROUTE,
                          Zindle::StateType::Of<UIMatchFriendMasterPopupState>());
  registry->RegisterPopup(Screen::Lobby, UIMatchFriendAttendPopupState::ROUTE,
                          Zindle::StateType::Of<UIMatchFriendAttendPopupState>());
  registry->RegisterPopup(Screen::Lobby, UIMatchFriendGuestPopupState::ROUTE,
                          Zindle::StateType::Of<UIMatchFriendGuestPopupState>());
  for (Screen screen : {Screen::Lobby, Screen::Title})
    registry->RegisterPopup(screen, UINickNamePopupState::ROUTE, Zindle::StateType::Of<UINickNamePopupState>());
}
