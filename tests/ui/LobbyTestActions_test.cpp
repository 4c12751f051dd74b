// The lobby view's developer test actions: the settings hold their
// placeholders; only a test build sends the platform login, which the backend
// refuses for the placeholder token and which goes back to the lobby anyway.
#include <gtest/gtest.h>

#include "LobbyPopupWorld.h"
#include "framework/states/BaseGameSubState.h"
#include "framework/states/GameStateManager.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/GlobalDataAsset.h"
#include "ui/lobby/LobbyTestSettings.h"
#include "ui/lobby/UILobbyState.h"

namespace {

int lobbyTestSceneCalls = 0;
struct LobbyTestGameEar : Zindle::BaseGameSubState<> {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseGameSubState<>::OnEvent(msg);
    lobbyTestSceneCalls += msg.Msg == "OnLobbyScene";
  }
};

using LobbyTestActionsTest = lobbytest::LobbyPopupTest;

TEST_F(LobbyTestActionsTest, OnlyATestBuildSendsThePlaceholderLoginWhichGoesBackToTheLobbyWhenRefused) {
  In([] {
    const LobbyTestSettings* settings = LobbyTestSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->gameCenterId.empty());
    EXPECT_FALSE(settings->loginToken.empty());
    Zindle::GameStateManager::Instance()->AddSubStateImmediately<LobbyTestGameEar>();
  });
  for (bool testMode : {false, true}) {
    SCOPED_TRACE(testMode ? "test build" : "normal build");
    lobbyTestSceneCalls = 0;
    In([&] {
      GlobalData::Data()->IsTestMode = testMode;
      UILobbyView* view = UIManager::Instance()->UILobbyView<UILobbyView>();
      ASSERT_NE(view, nullptr);
      view->OnLogin();
    });
    h->StepSeconds(1);
    EXPECT_EQ(lobbyTestSceneCalls, testMode ? 1 : 0);
  }
}

}  // namespace
