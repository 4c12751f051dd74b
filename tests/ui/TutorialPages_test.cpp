// The tutorial overlay on a test screen of the lobby scene: a focus click
// passes the click on to the control and advances once; the next page plays
// 0.05 s plus the left row's nextDelay after an advance, and an advance in the
// meantime is ignored; a plain page whose target never registers gives way
// after 2 s; completing marks the type and saves; a tutorial cut short leaves
// saving on; a hidden build, a completed type or no type starts nothing; the
// Battle sequencer runs its lessons to "OnDungeonLeave" and completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "UIWorld.h"
#include "flow/screens/ScreenRegistry.h"
#include "flow/startup/GameStartManager.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseGameSubState.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/GlobalDataAsset.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "tables/TableAccess.h"
#include "ui/lobby/UILobbyState.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/UITutorialState.h"

namespace {

using Zindle::Table::TutorialType;

// An empty main state, set first so that the sub-states added after it have a screen under them.
struct TutorialPagesScreen : Zindle::BaseUIState {};

// Notes the name of each UI event it receives, after the base class has handled it. Parameters are
// dropped, so tests can count sends but not inspect what they carried.
struct TutorialPagesEar : Zindle::BaseUISubState<> {
  std::vector<std::string> heard;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    heard.push_back(msg.Msg);
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }
};

// Kept outside the ear because the fixture holds no pointer to the game-side sub-state. The list
// outlives a test, so the fixture's constructor clears it, or counts would carry over into the
// next one.
std::vector<std::string> tutorialGameHeard;
struct TutorialPagesGameEar : Zindle::BaseGameSubState<> {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseGameSubState<>::OnEvent(msg);
    tutorialGameHeard.push_back(msg.Msg);
  }
};

// Brings up global data and the lobby scene, then a blank screen with the ear and the tutorial
// state on top. Tests drive the tutorial by the events it answers to and read the results from the
// overlay, the user data and the two ears.
class TutorialPagesTest : public ::testing::Test {
 protected:
  TutorialPagesTest() {
    GameStartManager::Instance();  // the scene's start component leaves the game unstarted
    EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
    EXPECT_TRUE(platform::SceneManager::LoadScene("LobbyScene_2"));
    UIManager::Instance()->OnChangeScene(SceneType::Lobby);
    PoolManager::Instance()->Initialize();
    LocalizeManager::Instance()->Initialize();
    GlobalData::Data()->IsShowTutorial = true;
    // The scenes, pools and texts are loaded by now, ahead of the tutorial state. The ear goes in
    // before that state too, so it is already listening when a test starts a tutorial.
    Zindle::UIStateManager* ui = Zindle::UIStateManager::Instance();
    ui->SetNextStateImmediately<TutorialPagesScreen>();
    ear = ui->AddSubStateImmediately<TutorialPagesEar>().get();
    state = ui->AddSubStateImmediately<UITutorialState>().get();
    tutorialGameHeard.clear();
    Zindle::GameStateManager::Instance()->AddSubStateImmediately<TutorialPagesGameEar>();
  }
  static void Start(TutorialType type) { Zindle::UIStateManager::Send("OnStartTutorial", type); }
  static void Send(std::string_view name) { Zindle::UIStateManager::Send(name); }
  static UITutorialView* Overlay() { return UITutorialView::Current(); }
  // Null counts as not shown, and an active part under an inactive parent does too.
  static bool Shown(const platform::Component* part) { return part && part->gameObject()->activeInHierarchy(); }
  static bool Locked() { return Data::User::Datas()->isLockSaveData; }
  static std::string SystemText() { return Overlay()->CutSceneSystem->textSystem->text(); }
  // The running page's index, or -1 when no tutorial runs. Completion clears CurrentTutorialData,
  // so the index then drops to -1 rather than moving one past the last page.
  int Index() const {
    return state->Model && state->Model->CurrentTutorialData ? state->Model->CurrentTutorialData->Index : -1;
  }

  uitest::UIWorld w;
  TutorialPagesEar* ear = nullptr;
  UITutorialState* state = nullptr;
};

TEST_F(TutorialPagesTest, AFocusClickPassesTheClickOnAndAdvancesOnceThenTheNextPageWaitsItsDelay) {
  ASSERT_NE(Overlay(), nullptr);
  ASSERT_NE(TutorialManager::Instance()->GetFocusObject("Tuto_PersonalButton"), nullptr);
  Start(TutorialType::PersonalMatch);
  EXPECT_TRUE(Overlay()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Locked());
  EXPECT_EQ(ear->Count("SetLockClosePopup"), 1);
  UICutsceneFocus* focus = Overlay()->CutSceneFocus.get();
  ASSERT_TRUE(Shown(focus));
  EXPECT_TRUE(Shown(Overlay()->CutSceneSystem.get()));
  // The index moves at the moment of the advance, ahead of the visuals: it already reads 1 after
  // the click while the first page is still on screen.
  EXPECT_EQ(Index(), 0);

  focus->OnFocusClick();
  EXPECT_EQ(ear->Count("Popup.Match"), 1) << "the personal button's own click";
  EXPECT_EQ(ear->Count("OnNextTutorialPage"), 1);
  EXPECT_EQ(Index(), 1);
  focus->OnFocusClick();
  EXPECT_EQ(ear->Count("OnNextTutorialPage"), 1) << "one advance per page";

  w.Seconds(0.03);
  EXPECT_TRUE(Shown(Overlay()->CutSceneSystem.get())) << "hidden only after 0.05 s";
  w.Seconds(0.05);
  EXPECT_FALSE(Shown(Overlay()->CutSceneSystem.get()));
  // Sent at 0.08 s, after the old page is hidden and before the next one plays, which is the gap
  // where a second advance could skip a page.
  Send("OnNextTutorialPage");
  EXPECT_EQ(Index(), 1) << "an advance while leaving is ignored";
  const float delay =
      Zindle::Table::TableAccess::GetTutorialDataList(TutorialType::PersonalMatch)[0]->nextDelay();  // 0.3
  // Keeps the wait below longer than zero: it comes to delay - 0.07 s, or 0.23 s for a delay of
  // 0.3.
  ASSERT_GT(delay, 0.1f);
  w.Seconds(0.05 + delay - 0.1 - 0.02);
  EXPECT_FALSE(Shown(Overlay()->CutSceneSystem.get()));
  w.Seconds(0.05);
  EXPECT_TRUE(Shown(Overlay()->CutSceneSystem.get())) << "the second page at 0.05 s + nextDelay";
}

// The page plays at about 0.35 s and the checks fall at 0.5, 1.7 and 2.7 s. The middle one lies
// inside the 2 s search, the last one beyond it even when the search is counted from the page's
// start.
TEST_F(TutorialPagesTest, APlainPageWithoutItsTargetGivesWayAfterTwoSecondsAndTheTutorialCompletes) {
  Start(TutorialType::PersonalMatch);
  // Advancing by event instead of by a focus click leaves the personal button unpressed, so the
  // popup holding the next target never opens.
  Send("OnNextTutorialPage");
  w.Seconds(0.5);
  ASSERT_EQ(Index(), 1);
  EXPECT_FALSE(Shown(Overlay()->CutSceneFocus.get())) << "no quick-match button outside its popup";
  w.Seconds(1.2);
  EXPECT_EQ(ear->Count("OnTutorialComplete"), 0) << "still looking";
  w.Seconds(1.0);
  EXPECT_EQ(ear->Count("OnTutorialComplete"), 1);
  EXPECT_TRUE(Data::User::Tutorial()->IsTutorialComplete(TutorialType::PersonalMatch));
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(Overlay()->gameObject()->activeInHierarchy());
  EXPECT_EQ(state->Model->CurrentTutorialData, nullptr);
}

// The target appears 1 s after the advance, about 0.65 s into the search, so the page has to keep
// looking rather than check once.
TEST_F(TutorialPagesTest, ATargetThatRegistersLateIsFound) {
  Start(TutorialType::PersonalMatch);
  Send("OnNextTutorialPage");
  w.Seconds(1.0);
  // Built inactive so that Key and the RectTransform are in place before Wake() activates it;
  // woken earlier, it would have no key to be found by.
  TutorialFocusObject* late = uitest::Dormant<TutorialFocusObject>("QuickMatchButton");
  late->Key = "Tuto_QuickMatchButton";
  platform::RectTransform::Require(late->gameObject());
  uitest::Wake(late);
  w.Seconds(0.1);
  EXPECT_TRUE(Shown(Overlay()->CutSceneFocus.get()));
  // Longer than the whole 2 s search, which shows that finding the target ends the time limit.
  w.Seconds(3);
  EXPECT_EQ(ear->Count("OnTutorialComplete"), 0) << "waits for the click";
}

// Each refusal is tried alone: the build flag goes back on before the completed type is tested, so
// one cause can't hide another. The last start carries no type at all. None of them may lock
// saving or popups.
TEST_F(TutorialPagesTest, NothingStartsForAHiddenBuildACompletedTypeOrNoType) {
  GlobalData::Data()->IsShowTutorial = false;
  Start(TutorialType::NickChange);
  EXPECT_EQ(state->Model->CurrentTutorialData, nullptr);
  GlobalData::Data()->IsShowTutorial = true;
  // Written straight into the completed set, so the type counts as done without its tutorial
  // having run.
  Data::User::Tutorial()->TutorialCompletes.insert(static_cast<int>(TutorialType::NickChange));
  Start(TutorialType::NickChange);
  EXPECT_EQ(state->Model->CurrentTutorialData, nullptr);
  Send("OnStartTutorial");
  EXPECT_EQ(state->Model->CurrentTutorialData, nullptr);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(ear->Count("SetLockClosePopup"), 0);
}

// Removing the state in mid-tutorial has to undo the save lock and empty the page list, yet leave
// the type unmarked. Save() is called as well, to prove that saving works and not just that the
// flag is down.
TEST_F(TutorialPagesTest, ATutorialCutShortLeavesSavingOnAndMarksNothing) {
  Start(TutorialType::NickChange);
  ASSERT_TRUE(Locked());
  Zindle::UIStateManager::Instance()->RemoveSubState<UITutorialState>();
  w.Seconds(0.1);
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(Data::User::Tutorial()->CurrenTableTutorialDataList.empty());
  EXPECT_FALSE(Data::User::Tutorial()->IsTutorial());
  EXPECT_FALSE(Data::User::Tutorial()->IsTutorialComplete(TutorialType::NickChange));
  EXPECT_TRUE(Data::User::Datas()->Save());
}

// Plays the whole Battle table page by page. Timed pages are left to run out; the others get the
// events their lesson number calls for. Expected times and mission counts come from the table, so
// edits to those values need no change here, while a change in the number of pages does.
TEST_F(TutorialPagesTest, TheBattleLessonsCountTheirMissionsAndTheLastPageLeavesBeforeCompleting) {
  Start(TutorialType::Battle);
  const auto pages = Zindle::Table::TableAccess::GetTutorialDataList(TutorialType::Battle);
  ASSERT_EQ(pages.size(), 21u);
  int countDowns = 0;
  // Steps until the page index moves; the simulated seconds that took.
  auto untilAdvance = [&](double limit) {
    // Also returns when the tutorial completes, as the index then becomes -1. The limit keeps a
    // stuck page from looping forever: the caller's time comparison fails instead.
    const int start = Index();
    const double from = platform::Time::timeAsDouble();
    while (Index() == start && platform::Time::timeAsDouble() - from < limit) w.Seconds(0.01);
    return platform::Time::timeAsDouble() - from;
  };
  for (size_t page = 0; page < pages.size(); ++page) {
    ASSERT_EQ(Index(), static_cast<int>(page));
    const int lesson = pages[page]->exceptionNum();
    const int mission = pages[page]->missionCount();
    // The index moves at the advance but the page plays later, after 0.05 s plus the previous
    // page's nextDelay. Page 0 has no predecessor and plays at once.
    const double plays = page == 0 ? 0.0 : 0.05 + pages[page - 1]->nextDelay();
    // These five lessons wait for the player's events; the rest advance by duration alone.
    const bool timed = lesson != 11 && lesson != 22 && lesson != 31 && lesson != 41 && lesson != 51;
    if (timed) {
      ASSERT_GT(pages[page]->duration(), 0) << page;
      EXPECT_NEAR(untilAdvance(10), plays + pages[page]->duration(), 0.05) << "page " << page;
      // Skips the index check at the foot of the loop, which a last page couldn't pass: completion
      // gives -1, not 21.
      continue;
    }
    // Goes just past the page's start, so that the lesson is running when its events arrive.
    w.Seconds(plays + 0.02);
    if (lesson == 22) {
      EXPECT_EQ(ear->Count("OnStartCountDown"), ++countDowns) << "the skill's cool-down starts";
      // One release counts as one mission step. The page must hold until the final one, and the
      // text is read only before that, since the last release advances the page.
      for (int n = 1; n <= mission; ++n) {
        EXPECT_EQ(Index(), static_cast<int>(page));
        Send("Tutorial.UnitControlEnd");
        if (n < mission) {
          EXPECT_NE(SystemText().find(std::to_string(n) + "/" + std::to_string(mission)), std::string::npos)
              << SystemText();
        }
      }
    } else if (lesson == 41) {
      // An effect counts only after a release, and once per release. With a mission of 3, release,
      // effect, effect gives 1/3, not 2/3. In the last round the first effect advances the page,
      // so the second one reaches the next page and must not move it.
      Send("OnAffect");
      EXPECT_NE(SystemText().find("0/" + std::to_string(mission)), std::string::npos) << "no release yet";
      for (int n = 1; n <= mission; ++n) {
        Send("Tutorial.UnitControlEnd");
        Send("OnAffect");
        Send("OnAffect");
        if (n < mission) {
          EXPECT_NE(SystemText().find(std::to_string(n) + "/" + std::to_string(mission)), std::string::npos)
              << SystemText();
        }
      }
    } else if (lesson == 11 || lesson == 51) {
      Send("Tutorial.UnitGoalLine");
    } else {
      Send("Tutorial.UnitControlEnd");
    }
    EXPECT_EQ(Index(), static_cast<int>(page) + 1) << "page " << page << " lesson " << lesson;
  }
  EXPECT_EQ(std::count(tutorialGameHeard.begin(), tutorialGameHeard.end(), "OnDungeonLeave"), 1);
  EXPECT_EQ(ear->Count("OnTutorialComplete"), 1);
  EXPECT_TRUE(Data::User::Tutorial()->IsTutorialComplete(TutorialType::Battle));
  EXPECT_FALSE(Locked());
}

TEST_F(TutorialPagesTest, TheLobbyRegistersTheOverlayBeforeItsScreen) {
  // The lobby registers first, as in RegisterGameUI, so the overlay's earlier place can't come
  // from the order of these calls.
  ScreenRegistry::Instance()->RegisterScreenSubStates(ScreenRegistry::Screen::Lobby, {});
  UILobbyState::Register();
  UITutorialState::Register();
  // Added in order: the overlay exists when the main screen asks for a lobby tutorial.
  Zindle::UIStateManager::Instance()->RemoveSubState<UITutorialState>();
  // Gives the removal time to finish, so that the state found below is the one added through the
  // registry.
  w.Seconds(0.1);
  // With Battle already done, the lobby asks for the personal-match tutorial instead.
  Data::User::Tutorial()->TutorialCompletes.insert(static_cast<int>(TutorialType::Battle));
  ScreenRegistry::Instance()->AddScreenSubStates(ScreenRegistry::Screen::Lobby);
  auto overlay = Zindle::UIStateManager::Instance()->GetSubState<UITutorialState>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_NE(overlay->Model->CurrentTutorialData, nullptr) << "the personal-match tutorial runs";
}

}  // namespace

namespace {

// Checks table against scene without playing a page: each first page's key must name a registered
// target that sits on a button with one persistent click event. A renamed key or an unwired button
// fails here by name.
TEST_F(TutorialPagesTest, TheLobbyScenesTargetsCarryTheFirstPagesOfTheLobbyTutorials) {
  for (TutorialType type : {TutorialType::PersonalMatch, TutorialType::NickChange, TutorialType::TeamMatch}) {
    const auto pages = Zindle::Table::TableAccess::GetTutorialDataList(type);
    ASSERT_FALSE(pages.empty());
    TutorialFocusObject* target = TutorialManager::Instance()->GetFocusObject(pages[0]->focusObjectKey());
    ASSERT_NE(target, nullptr) << pages[0]->focusObjectKey();
    auto* button = target->gameObject()->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr) << pages[0]->focusObjectKey();
    EXPECT_EQ(button->onClick().GetPersistentEventCount(), 1) << pages[0]->focusObjectKey();
  }
}

// Starts at page 1, as the first pages have their own test. A later target may be on the lobby
// screen or in the popup.
TEST_F(TutorialPagesTest, EveryLaterLobbyPageFindsItsTargetInTheScreenOrInThePopupItsFirstPageOpens) {
  struct Case {
    TutorialType type;
    const char* popup;  // the template the first page's button opens
  };
  for (const Case& c : {Case{TutorialType::PersonalMatch, "Popup/UIMatchPopup"},
                        Case{TutorialType::NickChange, "Popup/UIOptionPopup"}}) {
    SCOPED_TRACE(c.popup);
    const auto pages = Zindle::Table::TableAccess::GetTutorialDataList(c.type);
    ASSERT_GE(pages.size(), 2u);
    platform::GameObject* popup = platform::Resources::Load<platform::GameObject>(c.popup);
    ASSERT_NE(popup, nullptr);
    for (size_t i = 1; i < pages.size(); ++i) {
      const std::string key = pages[i]->focusObjectKey();
      const TutorialFocusObject* target = TutorialManager::Instance()->GetFocusObject(key);
      // The popup is loaded but not opened, so its targets are sought by key among its children,
      // inactive ones included. A match here takes precedence over a registered target.
      for (const TutorialFocusObject* in : popup->GetComponentsInChildren<TutorialFocusObject>(true))
        if (in->Key == key) target = in;
      ASSERT_NE(target, nullptr) << key;
      const auto* button = target->gameObject()->GetComponent<platform::Button>();
      ASSERT_NE(button, nullptr) << key;
      EXPECT_EQ(button->onClick().GetPersistentEventCount(), 1) << key;
    }
  }
}

}  // namespace
