/*
 * Fills the screen registry with the game UI's popup routes and screen sub-states. Classes with
 * their own static registration are called in turn; for the others a screen, a route name and a
 * state type are paired here. It hands over types rather than popup objects and keeps no state of
 * its own, so the registry is the one place the result lives.
 */
#include "ui/GameUI.h"

#include "flow/screens/ScreenRegistry.h"
#include "ui/hud/UIPvPState.h"
#include "ui/lobby/UILobbyState.h"
#include "ui/popups/UIAlertPopup.h"
#include "ui/popups/UILevelUpPopup.h"
#include "ui/popups/friend/UIMatchFriendAttendPopup.h"
#include "ui/popups/friend/UIMatchFriendGuestPopup.h"
#include "ui/popups/friend/UIMatchFriendMasterPopup.h"
#include "ui/popups/friend/UIMatchFriendPopup.h"
#include "ui/popups/lobby/UIAttendancePopup.h"
#include "ui/popups/lobby/UIBoosterPopup.h"
#include "ui/popups/lobby/UICharacterCollectionPopup.h"
#include "ui/popups/lobby/UICharacterInfoPopup.h"
#include "ui/popups/lobby/UILeaderboardPopup.h"
#include "ui/popups/lobby/UIShopPopup.h"
#include "ui/popups/lobby/UITownBuildCompletePopup.h"
#include "ui/popups/match/UIMatchLoadingPopup.h"
#include "ui/popups/option/UIDataComparisonPopup.h"
#include "ui/popups/option/UILanguagePopup.h"
#include "ui/popups/option/UINickNamePopup.h"
#include "ui/popups/option/UIOptionPopup.h"
#include "ui/popups/result/UIDungeonResultPopup.h"
#include "ui/tutorial/UITutorialState.h"

// A new popup needs an entry here or in a function called from here. The route given must be the
// name its openers send, which is why most entries use the state's own ROUTE constant.
void RegisterGameUI() {
  using Screen = ScreenRegistry::Screen;
  ScreenRegistry* registry = ScreenRegistry::Instance();
  UIPvPState::Register();
  UILobbyState::Register();
  // Comes after the lobby, although the overlay has to be added before the lobby's main screen;
  // the lobby test in TutorialPages_test.cpp checks that order.
  UITutorialState::Register();
  UIAlertPopupState::RegisterRoute();
  // This route is spelled out instead of taken from a ROUTE constant, so a change to the name must
  // be made here too.
  registry->RegisterPopup(Screen::Lobby, "Popup.LevelUp", Zindle::StateType::Of<UILevelUpPopupState>());
  UIAttendancePopupState::Register();
  UIBoosterPopupState::Register();
  UICharacterCollectionPopupState::Register();
  UICharacterInfoPopupState::Register();
  UIShopPopupState::Register();
  UILeaderboardPopupState::Register();
  UITownBuildCompletePopupState::Register();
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
  // Routes are held per screen, so a popup that opens from both the lobby and the title needs one
  // entry for each.
  for (Screen screen : {Screen::Lobby, Screen::Title})
    registry->RegisterPopup(screen, UINickNamePopupState::ROUTE, Zindle::StateType::Of<UINickNamePopupState>());
  RegisterMatchPopups();
  UIDungeonResultPopupState::RegisterRoute();
}
