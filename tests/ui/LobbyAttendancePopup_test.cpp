// The attendance popup in the lobby on the game's backend: today's element
// claims (the mark at once, the gold flies in, the counter counts on the
// first arrival, the save holds the claim); other days send nothing; a failed
// or refused claim puts the mark back with a toast; one claim at a time.
#include "LobbyPopupWorld.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "platform/backend/BackendClient.h"
#include "ui/popups/lobby/UIAttendancePopup.h"

namespace lobbytest {
namespace {

class AttendancePopupTest : public LobbyPopupTest {
 protected:
  std::shared_ptr<UIAttendancePopupState> OpenAttendance() {
    Open("Popup.Attendance");
    auto popup = Top<UIAttendancePopupState>();
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  UIAttendanceElement* Day(UIAttendancePopupState& popup, int i) { return popup.View->elements[i].get(); }
  bool Claimed(UIAttendancePopupState& popup, int i) {
    return In([&] { return Day(popup, i)->goRewarded->activeSelf() && !Day(popup, i)->goReward->activeSelf(); });
  }
  std::string FailedToast() {
    return "OnToast " + In([] { return LocalizeManager::Localize("LOC_Toast_AttendanceFailed"); });
  }
};

TEST_F(AttendancePopupTest, TodaysElementClaimsFliesTheGoldInAndSavesTheClaim) {
  auto popup = OpenAttendance();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->View->elements.size(), 7u);
  EXPECT_EQ(In([&] { return Day(*popup, 0)->textDay->text(); }), "DAY 1");
  EXPECT_EQ(In([&] { return Day(*popup, 0)->textAmount->text(); }), "100");
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(
        In([&] { return Day(*popup, i)->goParticle.get() != nullptr && Day(*popup, i)->goParticle->activeSelf(); }),
        i == 6)
        << "only day 7 sparkles";

  // Another day sends nothing.
  Press(Day(*popup, 3), "");
  h->StepRounds(5);
  EXPECT_EQ(Calls("RewardAttendance"), 0);

  Press(Day(*popup, 0), "");
  EXPECT_TRUE(Claimed(*popup, 0)) << "the mark shows before the reply";
  EXPECT_TRUE(In([] { return UIAttendancePopupState::IsClaiming(); }));
  Await([] { return !UIAttendancePopupState::IsClaiming(); }, "the reply");
  EXPECT_EQ(Count("OnRefreshGoods"), 0u) << "the counter waits for the first icon";
  In([] { EXPECT_EQ(Data::User::Main()->gold, 100); });
  Await([&] { return Count("OnRefreshGoods") > 0; }, "the first icon", 10);
  h->StepSeconds(3);
  EXPECT_EQ(Count("OnRefreshGoods"), 1u);
  EXPECT_EQ(Calls("RewardAttendance"), 1);
  EXPECT_EQ(ServerGold(), 100);
  JsonValue saved = Saved("attendance");
  ASSERT_TRUE(saved.contains("datas")) << saved;
  EXPECT_TRUE(saved["datas"][0].value("isRewarded", false));

  // Claimed: the element sends nothing again.
  Press(Day(*popup, 0), "");
  h->StepRounds(5);
  EXPECT_EQ(Calls("RewardAttendance"), 1);
}

TEST_F(AttendancePopupTest, AFailedOrRefusedClaimPutsTheMarkBackWithAToast) {
  auto popup = OpenAttendance();
  ASSERT_NE(popup, nullptr);
  // The call never reaches the backend.
  In([] {
    platform::BackendClient::Current().FailNext(
        platform::BackendError::Of(platform::BackendErrorCode::ServiceUnavailable, "scripted"), "ExecuteFunction");
  });
  Press(Day(*popup, 0), "");
  EXPECT_TRUE(Claimed(*popup, 0));
  Press(Day(*popup, 0), "");  // a second press while the first waits
  Await([] { return !UIAttendancePopupState::IsClaiming(); }, "the failure");
  EXPECT_FALSE(Claimed(*popup, 0));
  EXPECT_EQ(Count(FailedToast()), 1u);
  EXPECT_EQ(Calls("RewardAttendance"), 0) << "one claim at a time, and that one failed";
  In([] { EXPECT_FALSE(Data::User::Attendance()->datas[0].isRewarded); });

  // Claimed for real, then a second claim that day: the backend refuses it.
  Press(Day(*popup, 0), "");
  Await([] { return !UIAttendancePopupState::IsClaiming(); }, "the claim");
  In([] { Data::User::Attendance()->datas[0].isRewarded = false; });
  Press(Day(*popup, 0), "");
  Await([] { return !UIAttendancePopupState::IsClaiming(); }, "the refusal");
  EXPECT_EQ(Calls("RewardAttendance"), 2);
  EXPECT_FALSE(Claimed(*popup, 0));
  EXPECT_EQ(Count(FailedToast()), 2u);
  h->StepSeconds(3);
  EXPECT_EQ(ServerGold(), 100) << "granted once";
}

}  // namespace
}  // namespace lobbytest
