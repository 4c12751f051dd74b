// The booster popup in the lobby: the offer by the minutes left (steps 30,
// 30, 60), a watched ad (scripted kit) extends and saves, a failed one
// changes nothing; the clock runs on the game clock, shows "00:00" at zero
// without a new offer, and stops with the view.
#include "LobbyPopupWorld.h"
#include "gamedata/settings/UtilTime.h"
#include "gamedata/timers/TimerManager.h"
#include "platform/sdk/AdsKit.h"
#include "ui/popups/lobby/UIBoosterPopup.h"

namespace lobbytest {
namespace {

// Sets the saved end time directly, opens the popup through its normal message, and reads the
// result back from the model, the view and the saved record. Left has to run before OpenBooster,
// because the offer is worked out for the minutes left at the opening and a running clock does not
// renew it. An ad test calls WaitForAd before it presses the button, so that the press has a
// loaded ad to show. The end time belongs to the player's data and outlives the popup, so each
// test sets its own.
class BoosterPopupTest : public LobbyPopupTest {
 protected:
  void Left(double minutes) {
    In([&] { Data::User::Booster()->booster.endTime = UtilTime::Now().AddMinutes(minutes).value(); });
  }
  std::shared_ptr<UIBoosterPopupState> OpenBooster() {
    Open("Popup.Booster");
    auto popup = Top<UIBoosterPopupState>();
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  void Close() {
    In([] { Zindle::UIStateManager::Send("ClosePopup"); });
    h->StepRounds(2);
  }
  void WaitForAd() {
    Await([] { return Zindle::AdsMediationManager::Instance()->IsRewadedAdLoaded(); }, "a rewarded ad");
  }
  double MinutesLeft() {
    return In([] { return Data::User::Booster()->booster.GetRemainTime().TotalMinutes(); });
  }
};

TEST_F(BoosterPopupTest, TheOfferFollowsTheMinutesLeft) {
  struct Case {
    double left;
    int offer;
  };
  // An offer of 0 means the booster is full: 61 minutes left swaps the ad button for the max
  // button, while 45 still gets "+60 min".
  for (const Case& c : {Case{0, 30}, Case{20, 30}, Case{45, 60}, Case{61, 0}}) {
    SCOPED_TRACE(c.left);
    Left(c.left);
    auto popup = OpenBooster();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Model->addMinute, c.offer);
    UIBoosterPopupView* view = popup->View.get();
    In([&] {
      EXPECT_EQ(view->goAdButton->activeSelf(), c.offer != 0);
      EXPECT_EQ(view->goMaxButton->activeSelf(), c.offer == 0);
      if (c.offer != 0) {
        EXPECT_EQ(view->textAddMinute->text(), "+" + std::to_string(c.offer) + " min");
      }
    });
    // The next pass needs a fresh opening, or it would read the offer made for this pass's
    // minutes.
    Close();
  }
}

TEST_F(BoosterPopupTest, AWatchedAdExtendsAndSavesAFailedOneChangesNothing) {
  WaitForAd();
  // Set after the wait for the ad, so that waiting cannot eat into the 20 minutes.
  Left(20);
  auto popup = OpenBooster();
  ASSERT_NE(popup, nullptr);
  Press(popup->View.get(), "Body/AdButton");
  h->StepRounds(12);
  // 20 left plus the offered 30 gives 50; the half minute of tolerance covers the time that passes
  // while the rounds run. With 50 left the next offer is 60.
  EXPECT_NEAR(MinutesLeft(), 50, 0.5);
  EXPECT_EQ(popup->Model->addMinute, 60);
  JsonValue saved = Saved("booster");
  ASSERT_TRUE(saved.contains("booster")) << saved;
  // The end time may be saved as an object with "Ticks" or as a bare integer, and both are read as
  // ticks.
  const int64_t savedEnd = saved["booster"]["endTime"].is_object()
                               ? saved["booster"]["endTime"].value("Ticks", int64_t{0})
                               : saved["booster"]["endTime"].get<int64_t>();
  EXPECT_EQ(savedEnd, In([] { return Data::User::Booster()->booster.endTime.Ticks; }));

  WaitForAd();
  In([] { platform::AdsKit::Current().settings.rewardedShow = platform::AdShowOutcome::ClosedEarly; });
  Press(popup->View.get(), "Body/AdButton");
  h->StepRounds(12);
  EXPECT_NEAR(MinutesLeft(), 50, 0.5);
  EXPECT_EQ(popup->Model->addMinute, 60);
}

TEST_F(BoosterPopupTest, TheClockRunsDownToZeroWithoutANewOfferAndStopsWithTheView) {
  // The extra half second keeps the text at "01:05" while the popup opens.
  In([] { Data::User::Booster()->booster.endTime = UtilTime::Now().AddSeconds(65.5).value(); });
  auto popup = OpenBooster();
  ASSERT_NE(popup, nullptr);
  UIBoosterPopupView* view = popup->View.get();
  EXPECT_EQ(In([&] { return view->textRemianMinute->text(); }), "01:05");
  h->StepSeconds(10);
  const std::string tenLater = In([&] { return view->textRemianMinute->text(); });
  // 65.5 - 10 leaves 55.5 seconds, or slightly under 55 if the opening took longer.
  EXPECT_TRUE(tenLater == "00:55" || tenLater == "00:54") << tenLater;
  EXPECT_GT(In([&] { return view->sliderFill->value(); }), 0.0f);
  // 70 seconds in all pass the 65.5 set above, so the text and the slider must stop at zero and
  // not go below it.
  h->StepSeconds(60);
  EXPECT_EQ(In([&] { return view->textRemianMinute->text(); }), "00:00");
  EXPECT_EQ(In([&] { return view->sliderFill->value(); }), 0.0f);
  EXPECT_TRUE(In([&] { return view->goAdButton->activeSelf(); })) << "the offer of the opening stays";

  // With five minutes left the clock cannot run out by itself, so a missing timer after Close is
  // due to the closing.
  Left(5);
  Close();
  Open("Popup.Booster");
  EXPECT_TRUE(In([] { return TimerManager::Instance()->IsTimer(UIBoosterPopupView::kTimerKey); }));
  Close();
  EXPECT_FALSE(In([] { return TimerManager::Instance()->IsTimer(UIBoosterPopupView::kTimerKey); }));
}

}  // namespace
}  // namespace lobbytest
