// The UI root manager of "GlobalScene": the current scene's root by kind, the
// loading overlay on real time, and the wipe, fade and letter box played
// through their animator players.
#include "gamedata/ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tasks/Timing.h"

namespace uitest {

// Journals the "SetLockClosePopup" values the screens hear.
class LockJournal : public Zindle::BaseUISubState<> {
 public:
  // Static because the state manager creates the sub state from its type and the test does not
  // keep the instance. The list therefore outlives a test and has to be cleared before use.
  static std::vector<bool>& Heard() {
    static std::vector<bool> heard;
    return heard;
  }
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    bool locked = false;
    // A message with the right name but without a bool is left out, so the initial false is not
    // recorded as if it had been heard.
    if (msg.Msg == "SetLockClosePopup" && Zindle::TryCast(msg.InParams, locked)) Heard().push_back(locked);
  }
};

}  // namespace uitest

namespace {

using platform::SceneManager;

// "GlobalScene" loaded, its manager found.
class UIManagerTest : public ::testing::Test {
 protected:
  UIManagerTest() {
    EXPECT_TRUE(SceneManager::LoadScene("GlobalScene"));
    // The manager is an object of the scene, so it is looked up after the load. The first test
    // checks that it was found.
    ui = UIManager::Instance();
  }
  void Seconds(double s) { w->StepSeconds(s); }

  test::TestWorld w;
  UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, TheGlobalSceneHoldsTheManagerAndItsOverlays) {
  ASSERT_NE(ui, nullptr);
  EXPECT_NE(ui->Loading.get(), nullptr);
  EXPECT_NE(ui->Transition.get(), nullptr);
  EXPECT_NE(ui->Fade.get(), nullptr);
  EXPECT_NE(ui->LetterBox.get(), nullptr);
  EXPECT_NE(ui->GlobalPopupRoot.get(), nullptr);
  ASSERT_NE(ui->goLockScreen.get(), nullptr);
  EXPECT_FALSE(ui->goLockScreen->activeSelf());
  // The lock screen starts inactive and is switched within the call, with no frame needed.
  ui->SetLockScreen(true);
  EXPECT_TRUE(ui->goLockScreen->activeSelf());
  // No scene root has been chosen yet; Root() is the manager's own transform, not that of a scene.
  EXPECT_EQ(ui->Root(), ui->transform());
  EXPECT_FALSE(ui->Loading->IsDisplay());
  EXPECT_FALSE(ui->Transition->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, EachSceneKindFindsItsRootAndArenaKeepsThePrevious) {
  ASSERT_TRUE(SceneManager::LoadScene("LobbyScene_2"));
  ASSERT_NE(UIManager::Instance(), nullptr) << "kept across the load";
  // Loading a scene does not select its root; this call does. The getters for the other kinds then
  // return null instead of a root of the wrong type.
  ui->OnChangeScene(SceneType::Lobby);
  UIRootLobby* lobby = ui->GetRootLobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(ui->GetRootTitle(), nullptr);
  EXPECT_EQ(ui->GetRootPvP(), nullptr);
  ASSERT_NE(ui->UIToastRoot(), nullptr);
  EXPECT_EQ(ui->UIToastRoot()->name(), "ToastRoot");
  EXPECT_EQ(ui->UIPopupRoot()->name(), "PopupRoot");
  EXPECT_EQ(ui->UIEffectRoot()->name(), "EffectRoot");
  EXPECT_EQ(ui->UICanvasRoot()->name(), "CanvasRoot");
  EXPECT_EQ(ui->UIPopoverRoot()->name(), "PopoverRoot");

  // Arena looks up no root of its own, so the lobby's root and its layers remain in use.
  ui->OnChangeScene(SceneType::Arena);
  EXPECT_EQ(ui->GetRootLobby(), lobby);
  EXPECT_EQ(ui->UIToastRoot()->name(), "ToastRoot");

  // The race root's main view; the lobby has none of that kind.
  EXPECT_EQ(ui->UIPvPView(), nullptr);
  ASSERT_TRUE(SceneManager::LoadScene("PvPScene_1"));
  ui->OnChangeScene(SceneType::PvP);
  UIRootPvP* race = ui->GetRootPvP();
  ASSERT_NE(race, nullptr);
  EXPECT_NE(race->OffsetController.get(), nullptr);
  // The field is filled after OnChangeScene, and the manager still returns it. The getter reads
  // through the current root at the time of the call and keeps no copy of its own.
  race->UIPvPView = race->UIToastRoot.get();
  EXPECT_EQ(ui->UIPvPView(), race->UIToastRoot.get());
  EXPECT_EQ(ui->UIPvPView<UIRootPvP>(), nullptr) << "a view of another type reads null";
  EXPECT_EQ(ui->UILobbyView(), nullptr);
}

TEST_F(UIManagerTest, TheRootReadsNullOnceItsSceneIsUnloaded) {
  ASSERT_TRUE(SceneManager::LoadScene("TitleScene"));
  ui->OnChangeScene(SceneType::Title);
  ASSERT_NE(ui->GetRootTitle(), nullptr);
  ASSERT_TRUE(SceneManager::LoadScene("LobbyScene_2"));
  // Lets the replaced scene's objects finish going away. No OnChangeScene follows the load, so the
  // null results come from the root's destruction and not from a new choice.
  w->Step();
  EXPECT_EQ(ui->GetRootTitle(), nullptr);
  EXPECT_EQ(ui->uiRoot.get(), nullptr);
  EXPECT_EQ(ui->UIToastRoot(), nullptr);
  EXPECT_EQ(ui->UITitleView(), nullptr);
  // Arena keeps the previous root, and here that is none. It does not pick up the lobby's root
  // although that scene is loaded.
  ui->OnChangeScene(SceneType::Arena);
  EXPECT_EQ(ui->uiRoot.get(), nullptr);
}

// --- the loading overlay ----------------------------------------------------

TEST_F(UIManagerTest, ALaterShowReplacesTheCallbackAndTheTimerOfTheFirst) {
  UILoading* loading = ui->Loading.get();
  int a = 0;
  int b = 0;
  platform::Time::SetTimeScale(0);  // real time, not game time
  loading->Show(0, [&] { ++a; });
  Seconds(2);
  // The second Show takes over while the overlay is still up. The first callback is dropped
  // without being called, and the 10 s count from here, so the 2 s already spent do not shorten
  // them: visible at 9.9 s, hidden at 10.1 s.
  loading->Show(10, [&] { ++b; });
  EXPECT_TRUE(loading->IsDisplay());
  EXPECT_TRUE(loading->GoFrame->activeSelf());
  Seconds(9.9);
  EXPECT_TRUE(loading->IsDisplay());
  Seconds(0.2);
  EXPECT_FALSE(loading->IsDisplay());
  EXPECT_FALSE(loading->GoFrame->activeSelf());
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  // The overlay is already hidden, so this finds no callback left to run.
  loading->Hide();
  EXPECT_EQ(b, 1) << "the callback runs once";
}

TEST_F(UIManagerTest, ANegativeOrZeroMaximumNeverHidesByItself) {
  UILoading* loading = ui->Loading.get();
  int hidden = 0;
  for (float maximum : {-1.0f, 0.0f}) {
    loading->Show(maximum, [&] { ++hidden; });
    Seconds(120);
    EXPECT_TRUE(loading->IsDisplay()) << maximum;
    // No timer is scheduled at all for these values, which is stronger than a wait of 120 s alone
    // could show.
    EXPECT_EQ(platform::Timing::Current().CountByTag(loading->TimerTag()), 0);
    loading->Hide();
    EXPECT_FALSE(loading->IsDisplay());
  }
  // One manual Hide in each of the two rounds. The callback belongs to hiding as such, not to the
  // timeout.
  EXPECT_EQ(hidden, 2);
}

TEST_F(UIManagerTest, DelayHideReplacesTheAutomaticHide) {
  UILoading* loading = ui->Loading.get();
  loading->Show(10);
  // Both calls share one timer: the 1 s delay takes the place of the 10 s maximum instead of
  // running beside it.
  loading->DelayHide(1);
  Seconds(1.1);
  EXPECT_FALSE(loading->IsDisplay());
}

TEST_F(UIManagerTest, TheOverlayLocksClosingPopupsUntilItHides) {
  Zindle::UIStateManager::Instance()->AddSubStateImmediately<uitest::LockJournal>();
  uitest::LockJournal::Heard().clear();
  ui->Loading->Show(0);
  ui->Loading->Show(0);
  ui->Loading->Hide();
  // Shows are not counted against hides. Two of them send true twice, and a single Hide releases
  // the lock.
  EXPECT_EQ(uitest::LockJournal::Heard(), (std::vector<bool>{true, true, false}));
}

// --- the wipe -----------------------------------------------------------------

// What the wipe's callbacks saw: their order and the frame of each.
struct WipeJournal {
  std::vector<std::string> lines;
  // Filled together with the lines, so the same index gives the frame in which that callback ran.
  std::vector<int> frames;
  void Note(const char* what) {
    lines.push_back(what);
    frames.push_back(platform::Time::frameCount());
  }
};

TEST_F(UIManagerTest, AWipeRunsOutThenItsPredicateThenIn) {
  UITransition* wipe = ui->Transition.get();
  WipeJournal j;
  bool ready = false;
  // Show starts the wipe and returns it for chaining. The callbacks can still be set afterwards
  // because they run in later frames, not inside Show.
  wipe->Show()
      .SetFadeOut([&] { j.Note("out"); })
      .SetFadeWait([&] { j.Note("wait"); }, [&] { return ready; })
      .SetFadeIn([&] { j.Note("in"); });
  EXPECT_TRUE(wipe->gameObject()->activeSelf());
  Seconds(0.5);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"out"}));
  Seconds(2);
  EXPECT_EQ(j.lines.size(), 1u) << "the predicate holds it";
  ready = true;
  // Long enough for the predicate to be asked again, too short for the way in to finish, so "wait"
  // is there and "in" is not.
  Seconds(0.15);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"out", "wait"}));
  Seconds(0.5);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"out", "wait", "in"}));
  EXPECT_FALSE(wipe->gameObject()->activeSelf());
  EXPECT_FALSE(wipe->IsShowing());

  // The callbacks ran once and were dropped; the predicate stays.
  wipe->Show();
  // ready is still true, so the predicate kept from the first run lets this wipe through. No new
  // lines appear because the three callbacks are gone.
  Seconds(1);
  EXPECT_EQ(j.lines.size(), 3u);
  EXPECT_FALSE(wipe->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, AWipeWhosePredicateAlreadyHoldsStartsInInTheSameFrame) {
  UITransition* wipe = ui->Transition.get();
  WipeJournal j;
  wipe->Show().SetFadeOut([&] { j.Note("out"); }).SetFadeWait([&] { j.Note("wait"); }, [] { return true; });
  Seconds(0.5);
  ASSERT_EQ(j.lines, (std::vector<std::string>{"out", "wait"}));
  // The predicate is asked as soon as the way out is done. Equal frame numbers show that no frame
  // is spent waiting when it already holds.
  EXPECT_EQ(j.frames[0], j.frames[1]);
}

TEST_F(UIManagerTest, AWipeWaitsItsDurationOnRealTime) {
  UITransition* wipe = ui->Transition.get();
  WipeJournal j;
  platform::Time::SetTimeScale(0.5f);
  wipe->ShowForce().SetFadeOut([&] { j.Note("out"); }).SetFadeWait([&] { j.Note("wait"); }, 1.0f);
  // At half speed a clip on game time would be 0.125 s in. "out" is there already, so the clip
  // runs on real time as well.
  Seconds(0.25);  // the forced clip is 0.2 s
  ASSERT_EQ(j.lines, (std::vector<std::string>{"out"}));
  // The wait of 1 s began at about 0.2 s. At 1.15 s it is still running, at 1.35 s it is over; on
  // game time it would have taken 2 s.
  Seconds(0.9);
  EXPECT_EQ(j.lines.size(), 1u);
  Seconds(0.2);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"out", "wait"}));
}

TEST_F(UIManagerTest, AShowDuringAWipeStartsItOver) {
  UITransition* wipe = ui->Transition.get();
  WipeJournal j;
  wipe->Show().SetFadeOut([&] { j.Note("out"); }).SetFadeWait([&] { j.Note("wait"); }, 0.5f);
  Seconds(0.5);
  ASSERT_EQ(j.lines.size(), 1u);
  // The restart comes during the first wait. That wait began by 0.5 s and would be due by 1.0 s,
  // yet at that point the journal has "out again" and no "wait".
  wipe->Show().SetFadeOut([&] { j.Note("out again"); }).SetFadeWait([&] { j.Note("wait again"); }, 0.5f);
  Seconds(0.3);
  EXPECT_EQ(j.lines.size(), 1u) << "the first wait was dropped with the restart";
  Seconds(0.2);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"out", "out again"}));
  // The new wait of 0.5 s counts from the second way out, so 0.6 s are enough for it.
  Seconds(0.6);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"out", "out again", "wait again"}));
}

TEST_F(UIManagerTest, TheFadePaintsBlackOnShowAndTakesAColourAfter) {
  UIFade* fade = ui->Fade.get();
  ASSERT_NE(fade->imageFade.get(), nullptr);
  // A colour unlike opaque black, so that the next check sees what Show itself painted.
  fade->imageFade->SetColor({1, 1, 1, 0});
  WipeJournal j;
  // A null callback and a wait of 0 let the fade go straight from out to in.
  fade->Show().SetFadeWait(nullptr, 0.0f).SetFadeIn([&] { j.Note("in"); });
  EXPECT_EQ(fade->imageFade->color(), (platform::Color{0, 0, 0, 1}));
  // The colour has to follow Show, which would paint over one set earlier.
  fade->SetColor({1, 0, 0, 1});
  EXPECT_EQ(fade->imageFade->color(), (platform::Color{1, 0, 0, 1}));
  Seconds(1.2);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"in"}));
  EXPECT_FALSE(fade->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, TheLetterBoxShowsItsFrameAndPlaysShow) {
  UILetterBox* box = ui->LetterBox.get();
  box->Show();
  ASSERT_TRUE(box->goFrame->activeSelf());
  // The frame is active at once, but the animator needs an update before it reports the state it
  // was told to play.
  w->Step();
  EXPECT_TRUE(box->animatorPlayer->animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
  // Hiding switches the frame off in the call itself, without waiting for an animation.
  box->Hide();
  EXPECT_FALSE(box->goFrame->activeSelf());
}

}  // namespace
