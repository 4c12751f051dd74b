// The back key in a race against AI racers on one world, with the game UI
// registered: with nothing open it brings the quit question (the alert with
// its localised texts, confirm and cancel, no close button); cancel, clicked
// as a person does, closes it and the race goes on; confirm quits the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../flow/RaceRound.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/input/Input.h"
#include "platform/ui/UITest.h"
#include "ui/GameUI.h"
#include "ui/popups/UIAlertPopup.h"

namespace {

using flowtest::RaceRound;

// Starts a race in one world with three bots, then drives the quit question through scripted
// input: a tap of the escape key and clicks at screen positions. Input and popup lookups go
// through W(0).Do, and the harness steps a few rounds after each input so the UI has reacted
// before Alert() looks again. The question is raised twice, since a cancelled alert is gone and
// confirming needs a new one; the world's quit flag is read after each answer.
constexpr int kQuitBots = 3;

// Looks the state up afresh on each call and gives a raw pointer that the state manager owns; null
// stands for no alert open.
UIAlertPopupState* Alert() { return Zindle::UIStateManager::Instance()->GetPopupState<UIAlertPopupState>().get(); }

TEST_F(RaceRound, TheBackKeyAsksWhetherToQuitAndTheAnswerIsHonoured) {
  Open(1);
  ASSERT_FALSE(HasFatalFailure());
  W(0).Do([] {
    RegisterGameUI();
    for (int i = 0; i < kQuitBots; ++i) {
      // Names and ids run from Bot1 with 2000 to Bot3 with 2002, so no two bots share either.
      UserData::PPlayer bot("Bot" + std::to_string(i + 1), 2000 + i, false, true);
      (*bot.CustomProperties)[RoomProperty::Player::LoadPvPScene] = platform::room::Value(true);
      Data::Game::Dungeon()->SetPlayer(bot);
    }
  });
  // The one player from Open(1) plus the three bots: 4 racers.
  RunAndStart(1 + kQuitBots);
  ASSERT_FALSE(HasFatalFailure());
  auto back = [&] {
    W(0).Do([] { platform::InputScript::TapKey(platform::KeyCode::Escape); });
    h->StepRounds(3);
  };
  // Clicks at the button's centre on screen and expects the hit to be that same button, so an
  // element lying over it fails the test. The ASSERT leaves the inner lambda alone; the two rounds
  // still run.
  auto click = [&](platform::GameObject* button) {
    W(0).Do([&] {
      auto centre = platform::UITest::ScreenCenter(button);
      ASSERT_TRUE(centre) << centre.message();
      EXPECT_EQ(platform::UITest::ClickAt(*centre), button);
    });
    h->StepRounds(2);
  };

  ASSERT_EQ(W(0).Do([] { return Alert(); }), nullptr);
  back();
  UIAlertPopupState* alert = W(0).Do([] { return Alert(); });
  ASSERT_NE(alert, nullptr);
  UIAlertPopupView* view = alert->View.get();
  ASSERT_NE(view, nullptr);
  W(0).Do([&] {
    // Rules out Localize handing back the key itself; otherwise the comparisons below could hold
    // with no text behind the keys.
    for (const char* key : {"LOC_Common_14", "LOC_Common_43", "LOC_Common_15", "LOC_Common_16"})
      EXPECT_NE(LocalizeManager::Localize(key), key) << "a localised text for " << key;
    EXPECT_EQ(view->textTitle->text(), LocalizeManager::Localize("LOC_Common_14"));
    EXPECT_EQ(view->textDescription->text(), LocalizeManager::Localize("LOC_Common_43"));
    EXPECT_EQ(view->textConfirm->text(), LocalizeManager::Localize("LOC_Common_15"));
    EXPECT_EQ(view->textCancel->text(), LocalizeManager::Localize("LOC_Common_16"));
  });
  EXPECT_EQ((std::vector<bool>{view->goConfirmButton->activeSelf(), view->goCancelButton->activeSelf(),
                               view->goCloseButton->activeSelf()}),
            (std::vector<bool>{true, true, false}));

  click(view->goCancelButton.get());
  EXPECT_EQ(W(0).Do([] { return Alert(); }), nullptr);
  EXPECT_FALSE(W(0).world().quitRequested());
  EXPECT_TRUE(W(0).Do([] { return InRun(); })) << "the race goes on";

  back();
  // Fetched again because the first alert was closed by cancel, and the old pointer must not be
  // used after that.
  alert = W(0).Do([] { return Alert(); });
  ASSERT_NE(alert, nullptr);
  ASSERT_NE(alert->View.get(), nullptr);
  click(alert->View->goConfirmButton.get());
  EXPECT_TRUE(W(0).world().quitRequested());
}

}  // namespace
