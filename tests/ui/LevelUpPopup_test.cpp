// The level-up popup on the lobby's popup root, against the in-process
// backend: one gold card per level gained, the highest level first, as many
// as the template has; one claim per opening; the reply redraws; the continue
// button (clicked as a person does) runs the opener's close action, then the
// lobby hears "OnClosedLevelUpPopup".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "SourceContentHarness.h"
#include "backend/FunctionContext.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Json.h"
#include "platform/ui/UITest.h"
#include "ui/popups/UILevelUpPopup.h"

namespace {

using harness::HarnessWorld;
using platform::JsonValue;

// Needs no routes, because Open adds the popup to this state directly.
struct LevelUpLobby : Zindle::BaseUIState {};

// A global that outlives a single test, which is why SetUp empties it. Arrival order is kept, and
// one test relies on it to compare replies, callbacks and events in a single list.
std::vector<std::string> levelUpHeard;
struct LevelUpEarshot : Zindle::BaseUISubState<> {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    if (msg.Msg == "OnClosedLevelUpPopup" || msg.Msg == "RES.RewardLevelUp") levelUpHeard.push_back(msg.Msg);
  }
};

class LevelUpPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = test::StartOnSourceContent({harness::WorldSpec("A")});
    ASSERT_TRUE(h);
    // Stands in for the server's claim function. It notes the count sent, or -1 if the parameter
    // has none, and replies with a fixed 777 gold that a test can recognise in the user data.
    h->backend().Register("RewardLevelUp", [this](platform::FunctionContext&, const JsonValue& parameter) {
      claims.push_back(parameter.value("levelUpCount", -1));
      return platform::FunctionOutcome::Return(JsonValue{{"ret", 0}, {"gold", 777}});
    });
    // The steps report through a bool, so a scene that fails to load stops SetUp itself and not
    // just the lambda.
    ASSERT_TRUE(w().Do([] {
      if (!platform::SceneManager::LoadScene("GlobalScene") || !platform::SceneManager::LoadScene("LobbyScene_2"))
        return false;
      UIManager::Instance()->OnChangeScene(SceneType::Lobby);
      Data::Instance()->Initialize();
      NetworkManager::Instance()->Initialize();
      // Only sends the request; the reply needs the worlds to be stepped, hence the wait below.
      // The claim goes to the same backend, so a test may open the popup only after the login.
      NetworkManager::GameProxy()->REQ_Login("level-up");
      Zindle::UIStateManager::Instance()->SetNextStateImmediately<LevelUpLobby>();
      Zindle::UIStateManager::Instance()->AddSubStateImmediately<LevelUpEarshot>();
      return true;
    }));
    auto in = h->StepUntil([&] { return w().backend().IsClientLoggedIn(); }, 10, "logged in");
    ASSERT_TRUE(in) << in.failure;
    levelUpHeard.clear();
  }

  HarnessWorld& w() { return h->world(0); }
  // The popup opened on the lobby screen with the levels `from` (last shown) and `to` (saved).
  std::shared_ptr<UILevelUpPopupState> Open(int32_t from, int32_t to, Zindle::PopupAction onClose = nullptr) {
    // The popup takes the levels gained from the gap between the cached and the saved level, so
    // both are set before it is added: 3 and 5 give two levels. A null `onClose` adds no callback.
    return w().Do([&] {
      Data::User::Main()->level = to;
      Data::Game::Cach()->level = from;
      auto lobby = std::dynamic_pointer_cast<LevelUpLobby>(Zindle::UIStateManager::Instance()->GetCurState());
      UILevelUpPopupParam* param = UILevelUpPopupParam::Create();
      if (onClose) param->onCloseCallback.push_back(std::move(onClose));
      lobby->AddPopup(Zindle::StateType::Of<UILevelUpPopupState>(), Zindle::WrapEventParam(param));
      return lobby->GetCurrentPopupState<UILevelUpPopupState>();
    });
  }
  // The amounts of the cards shown, in order.
  std::vector<std::string> Cards(UILevelUpPopupView& view) {
    // The template has a fixed set of cards and unused ones are switched off, so only active cards
    // count.
    std::vector<std::string> shown;
    for (const auto& card : view.rewardCards)
      if (card->gameObject()->activeSelf()) shown.push_back(card->textAmount->text());
    return shown;
  }
  // Asks the model itself, so the card tests check order and number, while the formula has a test
  // of its own.
  std::string Amount(int32_t level) {
    return w().Do([&] { return std::to_string(UILevelUpPopupModel::GetRewardAmount(level)); });
  }

  std::unique_ptr<harness::GameHarness> h;
  std::vector<int> claims;
};

TEST_F(LevelUpPopupTest, TwoLevelsGainedShowTwoCardsHighestFirstAndClaimTwoOnce) {
  auto popup = Open(3, 5);
  ASSERT_NE(popup, nullptr);
  UILevelUpPopupView* view = popup->View.get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform()->parent(), w().Do([] { return UIManager::Instance()->UIPopupRoot(); }));
  EXPECT_EQ(view->textLevel->text(), "5");
  // A reward belongs to the level that was left: going from 3 to 5 passes 3 and 4, so the cards
  // show the amounts for 4 and then 3.
  EXPECT_EQ(Cards(*view), (std::vector<std::string>{Amount(4), Amount(3)}));
  EXPECT_TRUE(view->goContinewButton->activeSelf());
  auto claimed = h->StepUntil([&] { return !levelUpHeard.empty(); }, 10, "the reply");
  ASSERT_TRUE(claimed) << claimed.failure;
  // Leaves time for a second claim to arrive, which the exact comparison of `claims` would then
  // reveal.
  h->StepRounds(3);
  EXPECT_EQ(claims, std::vector<int>{2});
  EXPECT_EQ(w().Do([] { return Data::User::Main()->gold; }), 777);
  EXPECT_EQ(levelUpHeard, std::vector<std::string>{"RES.RewardLevelUp"});
}

TEST_F(LevelUpPopupTest, MoreLevelsThanCardsShowTheHighestOnes) {
  auto popup = Open(1, 12);
  ASSERT_NE(popup, nullptr);
  UILevelUpPopupView* view = popup->View.get();
  ASSERT_NE(view, nullptr);
  // Going from 1 to 12 gains 11 levels; the test means something only if the template has fewer
  // cards than that.
  ASSERT_LT(view->rewardCards.size(), 11u);
  std::vector<std::string> highest;
  // Builds the expected list from level 11 downwards and stops once there is one amount for each
  // card.
  for (int32_t level = 11; highest.size() < view->rewardCards.size(); --level) highest.push_back(Amount(level));
  EXPECT_EQ(Cards(*view), highest);
  // The limit is in the view only: the model keeps the rewards of all 11 levels.
  EXPECT_EQ(popup->Model->rewardDatas.size(), 11u);
}

// Level 0 counts as level 1: the bare formula would give about 80 there, yet 100 is expected.
TEST_F(LevelUpPopupTest, TheGoldGrowsByTheDefineValuesFormula) {
  // 100 + (level - 1) x 20 + 1.05^(level - 1) - 1, to the nearest integer.
  EXPECT_EQ(Amount(0), "100");
  EXPECT_EQ(Amount(1), "100");
  EXPECT_EQ(Amount(2), "120");
  EXPECT_EQ(Amount(4), "160");
  // 100 + 9 x 20 + 1.05^9 - 1 is about 280.55, so this value shows rounding to the nearest
  // integer, where cutting off would give 280.
  EXPECT_EQ(Amount(10), "281");
}

TEST_F(LevelUpPopupTest, ContinueRunsTheOpenersCloseThenTellsTheLobby) {
  bool closed = false;
  // The callback writes into the same list as the events, so one comparison proves the order of
  // all three.
  auto popup = Open(2, 3, [&] {
    closed = true;
    levelUpHeard.push_back("close action");
  });
  ASSERT_NE(popup, nullptr);
  // Waits for the reply before clicking, so that it is sure to be the first entry in the list.
  h->StepUntil([&] { return !levelUpHeard.empty(); }, 10, "the reply");
  platform::GameObject* button = popup->View->goContinewButton.get();
  w().Do([&] {
    auto centre = platform::UITest::ScreenCenter(button);
    ASSERT_TRUE(centre) << centre.message();
    // ClickAt returns the object that took the click, so equality shows that nothing lies over the
    // button.
    EXPECT_EQ(platform::UITest::ClickAt(*centre), button);
  });
  h->StepRounds(2);
  EXPECT_TRUE(closed);
  EXPECT_EQ(levelUpHeard, (std::vector<std::string>{"RES.RewardLevelUp", "close action", "OnClosedLevelUpPopup"}));
  // Null means that the popup is no longer the lobby's current one, so the click closed it as well
  // as sending the event.
  EXPECT_EQ(w().Do([] {
    auto lobby = std::dynamic_pointer_cast<LevelUpLobby>(Zindle::UIStateManager::Instance()->GetCurState());
    return lobby->GetCurrentPopupState<UILevelUpPopupState>();
  }),
            nullptr);
}

}  // namespace
