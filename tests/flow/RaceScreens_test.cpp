// The race's screens and ways out on one client: the run screen routes its
// popups and its HUD through the screen registry and ignores what nobody
// registered, asks whether to quit when the back key finds nothing to close,
// and a failed local racer or "OnDungeonLeave" leaves the room, the latter
// switching under the covered screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "FlowWorld.h"
#include "LogTail.h"
#include "flow/popups/UIAlertPopupParam.h"
#include "flow/pvp/BaseUIPvPState.h"
#include "flow/pvp/GamePvPRunState.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/states/GameStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/ui/UIToastState.h"
#include "platform/assets/SceneManager.h"
#include "racers/unit/UnitManager.h"

namespace {

using flowtest::OfflineRoomWorld;
using Zindle::StateType;
using Zindle::UIStateManager;

// Empty types are enough here: the registry and the lookups work by StateType, so a popup needs
// only a type of its own to be told apart from the others.
class FakeHud : public Zindle::BaseUISubState<> {};
class FakeResultPopup : public Zindle::BaseUISubState<> {};
class FakeEmojiPopup : public Zindle::BaseUISubState<> {};
class FakeAlertPopup : public Zindle::BaseUISubState<> {};

// The pointer is borrowed from the state manager's shared pointer. Ask again after a state change
// instead of keeping it, since the current screen is then another object.
Zindle::BaseUIState* Screen() { return UIStateManager::Instance()->GetCurState().get(); }

TEST(RaceScreens, TheRunScreenRoutesWhatTheRegistryHoldsAndIgnoresTheRest) {
  OfflineRoomWorld w;
  Data::Instance()->Initialize();
  ScreenRegistry* registry = ScreenRegistry::Instance();
  // Registration comes before the run screen is entered, because the check for FakeHud follows the
  // switch directly, with no step between.
  registry->RegisterScreenSubStates(ScreenRegistry::Screen::Race, {StateType::Of<FakeHud>()});
  registry->RegisterPopup(ScreenRegistry::Screen::Race, "Popup.DungeonResult", StateType::Of<FakeResultPopup>());
  registry->RegisterPopup(ScreenRegistry::Screen::Race, "Popup.DungeonEmoji", StateType::Of<FakeEmojiPopup>(),
                          ScreenRegistry::PopupMode::Single);
  registry->RegisterPopup(ScreenRegistry::Screen::Race, "Popup.Alert", StateType::Of<FakeAlertPopup>());

  UIStateManager* ui = UIStateManager::Instance();
  ui->SetNextStateImmediately<UIPvPReadyState>();
  // This event moves the ready screen on to the run screen inside the send itself: the assertion
  // below sees UIPvPRunState without a step.
  UIStateManager::Send("OnStateLoadingComplete");
  ASSERT_NE(dynamic_cast<UIPvPRunState*>(Screen()), nullptr);
  EXPECT_NE(ui->GetSubState<FakeHud>(), nullptr);
  // UIToastState is not in the list registered above, so its presence does not depend on that
  // registration.
  EXPECT_NE(ui->GetSubState<UIToastState>(), nullptr);

  UIStateManager::Send("Popup.DungeonPause");  // nobody registered it
  EXPECT_TRUE(Screen()->IsEmptyPopup());
  UIStateManager::Send("Popup.DungeonResult");
  w->Step(0.1);
  EXPECT_NE(Screen()->FindSubPopup(StateType::Of<FakeResultPopup>()), nullptr);
  // The result popup is still open when the emoji popup, registered as Single, is asked for; it
  // must be found all the same.
  UIStateManager::Send("Popup.DungeonEmoji");
  w->Step(0.1);
  EXPECT_NE(Screen()->FindSubPopup(StateType::Of<FakeEmojiPopup>()), nullptr);

  // The back key with nothing open asks whether to quit.
  UIStateManager::Send("ClearPopup", true);
  w->Step(0.1);
  // An empty popup list is the precondition for what follows: with something open, "ClosePopup"
  // would have a popup to close and no reason to ask.
  ASSERT_TRUE(Screen()->IsEmptyPopup());
  UIStateManager::Send("ClosePopup");
  w->Step(0.1);
  auto alert = Screen()->FindSubPopup(StateType::Of<FakeAlertPopup>());
  ASSERT_NE(alert, nullptr);
  UIAlertPopupParam* param = nullptr;
  // The cast fills param only if the alert carries this parameter type; the second operand also
  // rejects a null pointer before the fields are read.
  ASSERT_TRUE(Zindle::TryCast(alert->StateParams, param) && param);
  EXPECT_EQ(param->ButtonType, UIAlertButtonFlags::ConfirmOrCancel);
  EXPECT_EQ(param->Description, LocalizeManager::Localize("LOC_Common_43"));
  EXPECT_EQ(param->ConfirmText, LocalizeManager::Localize("LOC_Common_15"));
  // Path and name are compared joined, so the test holds wherever the string is split between the
  // two fields.
  EXPECT_EQ(param->popupPath + param->popupName, "Popup/UIAlertPopup");
  EXPECT_EQ(param->onConfirmCallback.size(), 1u);

  // Leaving the run screen takes its sub-states.
  ui->SetNextStateImmediately<UIPvPReadyState>();
  w->Step(0.1);
  EXPECT_EQ(ui->GetSubState<FakeHud>(), nullptr);
  EXPECT_EQ(ui->GetSubState<UIToastState>(), nullptr);
}

TEST(RaceScreens, TheAlertParameterDefaultsToConfirmOrClose) {
  test::TestWorld w;
  Data::Instance()->Initialize();
  UIAlertPopupParam* param = UIAlertPopupParam::Create("Text");
  EXPECT_EQ(param->Description, "Text");
  EXPECT_EQ(param->ButtonType, UIAlertButtonFlags::ConfirmOrClose);
  // ConfirmOrClose and ConfirmOrCancel differ in their second button: the default has the Close
  // flag and lacks the Cancel flag.
  EXPECT_TRUE(HasAlertButton(param->ButtonType, UIAlertButtonFlags::Close));
  EXPECT_FALSE(HasAlertButton(param->ButtonType, UIAlertButtonFlags::Cancel));
  EXPECT_EQ(param->Title, LocalizeManager::Localize("LOC_Common_14"));
  EXPECT_EQ(param->CancelText, LocalizeManager::Localize("LOC_Common_17"));
  // The parameter is made dirty with one callback and a close lock, then ended with OnExit, so
  // that a parameter created afterwards would show a leftover callback.
  param->AddConfirmCallback([] {})->SetLockClose(true);
  param->OnExit();
  UIAlertPopupParam* again = UIAlertPopupParam::Create();
  EXPECT_EQ(again->Description, "Desc");
  EXPECT_TRUE(again->onConfirmCallback.empty()) << "a pooled parameter starts clean";
}

TEST(RaceScreens, AFailedLocalRacerIsLoggedAndTheClientLeavesTheRace) {
  OfflineRoomWorld w;
  harness::LogTail log(w.world(), 50);
  Data::Instance()->Initialize();
  ASSERT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
  ASSERT_TRUE(platform::SceneManager::LoadScene("PvPScene_1"));
  // A factory that returns null makes the creation of the local racer fail, which is the failure
  // this test needs. It is set before the run state is entered, as the racer is asked for on that
  // entry.
  platform::room::RoomClient::Current().SetInstantiateFunction(
      [](const std::string&, const platform::Vector3&, const platform::Quaternion&) -> platform::GameObject* {
        return nullptr;
      });
  // A count instead of a flag, so that a second call of the exit would fail the test too.
  int toLobby = 0;
  RaceExits::Instance()->toLobby = [&toLobby] { ++toLobby; };
  Zindle::GameStateManager::Instance()->SetNextStateImmediately<GamePvPRunState>();
  const auto lines = log.Lines();
  // rfind with position 0 matches at the start of the line only, so the line must begin with
  // "Error:" and also name the prefab that could not be made.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("Error:", 0) == 0 && l.find("Unit/PlayerUnit") != std::string::npos;
  }));
  // The room is left during the state's entry, before any time passes, while the lobby exit waits
  // for the transition.
  EXPECT_FALSE(platform::room::RoomClient::Current().InRoom());
  // The exit switches once the transition covers the screen.
  w.Run(3.0);
  EXPECT_EQ(toLobby, 1);
  EXPECT_EQ(UnitManager::Instance()->GetUnitCount(), 0);
}

}  // namespace
