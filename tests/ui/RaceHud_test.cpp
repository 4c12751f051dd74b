// The race HUD's frame and its count-down banners: the frame adds its five
// layers (six with the team board in a team room) and removes them all at
// exit, caps the round counter at the race's rounds and shows one ink splash
// per hit; the banners show numbers above 0 with their sound, and the first
// end of the race collects the results once and shows win or lose, a client
// without its own result line going back to the lobby after its banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HudWorld.h"
#include "TestWorld.h"
#include "flow/pvp/BaseUIPvPState.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/events/EventName.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/pools/PoolManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Log.h"
#include "ui/hud/UIPvPControllerState.h"
#include "ui/hud/UIPvPCountDown.h"
#include "ui/hud/UIPvPState.h"

namespace {

using racertest::ScreenJournal;
using Zindle::StateType;

// Counts exact matches in the journal's shared list, which keeps growing until it is cleared. A
// test that raises the same event in several passes has to clear the list between them.
int HudHeard(std::string_view name) {
  const auto& heard = ScreenJournal::Heard();
  return static_cast<int>(std::count(heard.begin(), heard.end(), std::string(name)));
}

// The HUD world with the frame's and the banners' views at the race root.
class RaceHudWorld : public hudtest::HudWorld {
 public:
  // Both views go into the root's fields before any test adds a state, because the tests expect
  // UIPvPState and UIPvPCountDownState to take up these very instances as their View.
  explicit RaceHudWorld(const char* kind = RoomFilter::C0Personal) : HudWorld(kind) {
    platform::Transform* parent = root->transform();
    frame = hudtest::FromTemplate<UIPvPView>("Prefab/UI/Hud/UIPvPView", parent);
    banners = hudtest::FromTemplate<UICountDownView>("Prefab/UI/Hud/UIPvPCountDownView", parent);
    root->UIPvPView = frame;
    root->UIPvPCountDownView = banners;
  }
  // Lists only the active banners, in the order of the parent's children. A banner whose animation
  // has ended drops out, so tests must fetch the list again after each change.
  std::vector<UICountDownElement*> Banners() const {
    std::vector<UICountDownElement*> shown;
    for (platform::Transform* child : banners->transform()->children())
      if (auto* e = child->gameObject()->GetComponent<UICountDownElement>(); e && child->gameObject()->activeSelf())
        shown.push_back(e);
    return shown;
  }
  // The object's name tells the kinds of banner apart, as number, go and lose banners share one
  // component type.
  std::string BannerName(UICountDownElement* e) const { return e->gameObject()->name(); }

  UIPvPView* frame = nullptr;
  UICountDownView* banners = nullptr;
};

template <class T>
bool Has(Zindle::UIStateManager* ui) {
  return ui->GetSubState<T>() != nullptr;
}

TEST(RaceHudFrame, AddsItsLayersInOrderAndTheTeamBoardOnlyInATeamRoom) {
  // Each kind gets a world of its own, so layers from the personal pass can't satisfy the checks
  // of the team pass.
  for (const char* kind : {RoomFilter::C0Personal, RoomFilter::C0Team}) {
    SCOPED_TRACE(kind);
    RaceHudWorld w(kind);
    auto hud = w.ui->AddSubStateImmediately<UIPvPState>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->View.get(), w.frame);
    EXPECT_TRUE(Has<UIPvPControllerState>(w.ui));
    EXPECT_TRUE(Has<UIPvPUnitPointState>(w.ui));
    EXPECT_TRUE(Has<UIPvPRankTableState>(w.ui));
    EXPECT_TRUE(Has<UIPvPEmojiCollectionState>(w.ui));
    EXPECT_TRUE(Has<UIPvPCountDownState>(w.ui));
    EXPECT_EQ(Has<UITeamBoardState>(w.ui), std::string(kind) == RoomFilter::C0Team);
    // A default StateType means that no controller state is current just after entry.
    EXPECT_EQ(hud->Model->GetCurrentControllerState(), StateType());

    // Only the frame is removed here; the layers it added must go with it. The checks wait two
    // steps rather than expecting the removal to be done when the call returns.
    w.ui->RemoveSubState(StateType::Of<UIPvPState>());
    w->Step();
    w->Step();
    EXPECT_FALSE(Has<UIPvPState>(w.ui));
    EXPECT_FALSE(Has<UIPvPControllerState>(w.ui));
    EXPECT_FALSE(Has<UIPvPCountDownState>(w.ui));
    EXPECT_FALSE(Has<UITeamBoardState>(w.ui));
  }
}

TEST(RaceHudFrame, RoundCounterIsCappedAndInkSplashesOverlap) {
  RaceHudWorld w;
  // Set before the frame is added, because the counter already reads "1/3" on entry.
  Data::Game::Dungeon()->maxRound = 3;
  auto hud = w.ui->AddSubStateImmediately<UIPvPState>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(w.frame->textRound->text(), "1/3");
  // With 3 rounds, 4 is cut to "3/3", while 0 stays "0/3": the counter has an upper cap but isn't
  // raised to 1.
  for (auto [round, shown] : std::vector<std::pair<int, const char*>>{{2, "2/3"}, {4, "3/3"}, {0, "0/3"}}) {
    Zindle::UIStateManager::Send(Zindle::EventName::OnTargetArrival, round);
    EXPECT_EQ(w.frame->textRound->text(), shown) << round;
  }
  // A payload of the wrong type is ignored. Were "5" parsed as a number, the cap would turn the
  // text into "3/3"; it keeps the "0/3" of the previous send.
  Zindle::UIStateManager::Send(Zindle::EventName::OnTargetArrival, std::string("5"));
  EXPECT_EQ(w.frame->textRound->text(), "0/3");

  Zindle::UIStateManager::Send(Zindle::EventName::OnUnitInk, 1.0f);
  Zindle::UIStateManager::Send(Zindle::EventName::OnUnitInk, 1.0f);
  std::vector<UIInk*> inks;
  for (platform::Transform* child : w.frame->offsetInk->children())
    if (auto* ink = child->gameObject()->GetComponent<UIInk>(); ink && child->gameObject()->activeSelf())
      inks.push_back(ink);
  ASSERT_EQ(inks.size(), 2u);
  // Ends the first splash's animation by hand. Only that splash may disappear, so each hit needs
  // its own object and its own end callback.
  inks[0]->player->CallAnim_End();
  EXPECT_FALSE(inks[0]->gameObject()->activeSelf());
  EXPECT_TRUE(inks[1]->gameObject()->activeSelf());
  inks[1]->player->CallAnim_End();
  EXPECT_FALSE(inks[1]->gameObject()->activeSelf());
}

TEST(RaceHudFrame, RegistersTheHudAndTheRacePopups) {
  RaceHudWorld w;
  UIPvPState::Register();
  ScreenRegistry* registry = ScreenRegistry::Instance();
  EXPECT_TRUE(registry->HasPopup(ScreenRegistry::Screen::Race, Zindle::EventName::Popup::DungeonEmoji));
  EXPECT_TRUE(registry->HasPopup(ScreenRegistry::Screen::Race, Zindle::EventName::Popup::DungeonPause));
  registry->AddScreenSubStates(ScreenRegistry::Screen::Race);
  EXPECT_TRUE(Has<UIPvPState>(w.ui));
  EXPECT_TRUE(Has<UIPvPCountDownState>(w.ui));
  // The registry removes a layer by its name as a string, and the check follows after one step.
  EXPECT_TRUE(registry->RemoveSubState("UIPvPCountDownState"));
  w->Step();
  EXPECT_FALSE(Has<UIPvPCountDownState>(w.ui));
}

TEST(RaceHudScenes, BothRaceScenesHoldEveryHudView) {
  for (const char* scene : {"PvPScene_1", "PvPScene_2"}) {
    SCOPED_TRACE(scene);
    // A fresh world per scene, with the views coming from the loaded scene itself and not from the
    // templates RaceHudWorld uses.
    test::TestWorld w;
    ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
    UIRootPvP* root = platform::FindObjectOfType<UIRootPvP>();
    ASSERT_NE(root, nullptr);
    UIPvPView* frame = UIBaseRoot::View<UIPvPView>(root->UIPvPView);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->textRound.get(), nullptr);
    EXPECT_NE(frame->offsetInk.get(), nullptr);
    EXPECT_NE(UIBaseRoot::View<UIControllerView>(root->UIPvPControllerView), nullptr);
    EXPECT_NE(UIBaseRoot::View<UIPvPUnitPointView>(root->UIPvPUnitPointView), nullptr);
    EXPECT_NE(UIBaseRoot::View<UIPvPRankTableView>(root->UIPvPRankTableView), nullptr);
    EXPECT_NE(UIBaseRoot::View<UIPvPEmojiCollectionView>(root->UIPvPEmojiCollectionView), nullptr);
    EXPECT_NE(UIBaseRoot::View<UICountDownView>(root->UIPvPCountDownView), nullptr);
    // The board's view is expected in both scenes, although its state is added only in a team
    // room.
    EXPECT_NE(UIBaseRoot::View<UITeamBoardView>(root->UITeamBoardView), nullptr);
  }
}

class CountDownTest : public ::testing::Test {
 protected:
  void SetUp() override { Enter(); }
  // The ASSERT macros need a function returning void. A fatal failure here, reached through SetUp,
  // keeps the test body from running with a null state.
  void Enter() {
    w.w.Journal();
    state = w.ui->AddSubStateImmediately<UIPvPCountDownState>();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->View.get(), w.banners);
  }
  // Declared before the state pointer, so the fixture lets go of the state before the world is
  // destroyed.
  RaceHudWorld w;
  std::shared_ptr<UIPvPCountDownState> state;
};

TEST_F(CountDownTest, NumbersAboveZeroThenGo) {
  // Five sends give three banners: 0 and -1 show none, and neither does the end count-down below
  // with its string payload.
  for (int n : {3, 2, 1, 0, -1}) Zindle::UIStateManager::Send(Zindle::EventName::OnStartCountDown, n);
  Zindle::UIStateManager::Send(Zindle::EventName::OnEndCountDown, std::string("2"));
  auto shown = w.Banners();
  ASSERT_EQ(shown.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(w.BannerName(shown[i]), "UICountDownElement");
    // The oldest banner comes first: index 0 reads "3" and index 2 reads "1".
    EXPECT_EQ(shown[i]->text->text(), std::to_string(3 - i));
  }
  Zindle::UIStateManager::Send(Zindle::EventName::OnStartCountDownOut);
  shown = w.Banners();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(w.BannerName(shown.back()), "UICountDownElementGo");
  // Stands for the end of the "3" banner's animation, which hides that banner alone and leaves
  // three of the four.
  shown.front()->OnAnimCall();
  EXPECT_EQ(w.Banners().size(), 3u);
}

TEST_F(CountDownTest, TheRaceEndsOnceWithTheOwnLineDecidingTheBanner) {
  Data::Game::Dungeon()->matchType = Zindle::Table::MatchType::Personal;
  // The own racer is second of two, so the collected rank is 2 and the banner is the losing one.
  PlayerUnit* mine = w.Racer("me", 2);
  PlayerUnit* other = w.Racer("rival", 1, false);
  ASSERT_TRUE(mine && other);
  // Without a backend the proxy logs each request it was asked for.
  platform::LogCapture log;
  Zindle::UIStateManager::Send(Zindle::EventName::OnEndCountDownOut);
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  ASSERT_EQ(dungeon->resultUnits.size(), 2u);
  EXPECT_EQ(dungeon->rank, 2);
  ASSERT_NE(dungeon->GetMineUnit(), nullptr);
  EXPECT_EQ(dungeon->GetMineUnit()->nickName, "me");
  EXPECT_TRUE(state->Model->IsEnd);
  auto shown = w.Banners();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(w.BannerName(shown[0]), "UICountDownElementLose");

  // The rank changes between the two ends to expose a second collection: handling the end again
  // would store rank 1 and add another banner.
  mine->UnitModel()->rank = 1;
  Zindle::UIStateManager::Send(Zindle::EventName::OnEndCountDownOut);
  EXPECT_EQ(dungeon->rank, 2);
  EXPECT_EQ(w.Banners().size(), 1u);
  // Nothing is requested while the banner is still playing; the request waits for the animation's
  // callback.
  EXPECT_EQ(log.Count(platform::LogType::Error, "DungeonPersonalResult"), 0);
  shown[0]->OnAnimCall();
  // A repeated callback must not send the request again, so the count below stays at 1.
  shown[0]->OnAnimCall();
  EXPECT_TRUE(w.Banners().empty());
  EXPECT_EQ(log.Count(platform::LogType::Error, "DungeonPersonalResult"), 1);
  EXPECT_EQ(HudHeard(Zindle::EventName::OnDungeonLeave), 0);
}

TEST_F(CountDownTest, WithoutAnOwnLineTheLoseBannerLeadsBackToTheLobby) {
  for (auto kind : {Zindle::Table::MatchType::Personal, Zindle::Table::MatchType::Team}) {
    Data::Game::Dungeon()->matchType = kind;
    // The first pass leaves this flag set, and with it the second pass's end would be ignored.
    state->Model->IsEnd = false;
    // Drops the first pass's leave event, which would otherwise make the second pass count 1
    // before its banner ends and 2 after.
    ScreenJournal::Heard().clear();
    platform::LogCapture log;
    ASSERT_NE(w.Racer("rival", 1, false), nullptr);
    Zindle::UIStateManager::Send(Zindle::EventName::OnEndCountDownOut);
    EXPECT_EQ(Data::Game::Dungeon()->GetMineUnit(), nullptr);
    auto shown = w.Banners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(w.BannerName(shown[0]), "UICountDownElementLose");
    EXPECT_EQ(HudHeard(Zindle::EventName::OnDungeonLeave), 0);
    shown[0]->OnAnimCall();
    EXPECT_EQ(HudHeard(Zindle::EventName::OnDungeonLeave), 1);
    // The shared word "Result" catches both the personal and the team requests, so neither kind
    // may be sent without an own line.
    EXPECT_EQ(log.Count(platform::LogType::Error, "Result"), 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "own result line"), 1);
  }
}

}  // namespace
