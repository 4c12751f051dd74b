// The race HUD on worlds racing through the race round on one in-process room
// server and backend, each logged in and with the game UI registered: the HUD
// layers come with the run screen (the team board only in a team room), the
// controller steers as a finger drags it, the action button waits for the
// start, the banners count down with their sounds, an emoji picked on one
// world shows over its racer on every world, and each world sends its own
// result request once, its banner having played.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../flow/RaceRound.h"
#include "backend/game/GameFunctions.h"
#include "framework/events/EventName.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/room/Teams.h"
#include "gamedata/settings/RPCName.h"
#include "gamedata/ui/UIManager.h"
#include "gamedata/ui/UIRootPvP.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UITest.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitState.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "ui/GameUI.h"
#include "ui/hud/UIControllerView.h"
#include "ui/hud/UIPvPControllerState.h"
#include "ui/hud/UIPvPCountDown.h"
#include "ui/hud/UIPvPEmoji.h"
#include "ui/hud/UIPvPRankTable.h"
#include "ui/hud/UIPvPState.h"
#include "ui/hud/UIPvPUnitPoint.h"
#include "ui/hud/UITeamBoard.h"
#include "ui/popups/UIDungeonEmojiCollentionPopup.h"
#include "ui/popups/UIDungeonPausePopup.h"

namespace {

using harness::HarnessWorld;
using platform::Vector2;
using platform::Vector3;
using Zindle::UIStateManager;

constexpr const char* kControllerArea = "/UIRoot/CanvasRoot/UIPvPControllerView";
constexpr const char* kBubble = "/UIRoot/CanvasRoot/UIPvPEmojiCollectionView/Bubble";
constexpr const char* kPause = "/UIRoot/CanvasRoot/UIPvPView/PauseButton";

UIRootPvP* Root() { return UIManager::Instance()->GetRootPvP(); }
UICountDownView* Banners() { return Root() ? UIBaseRoot::View<UICountDownView>(Root()->UIPvPCountDownView) : nullptr; }
UIControllerView* Pad() { return UIBaseRoot::View<UIControllerView>(Root()->UIPvPControllerView); }
UIPvPEmojiCollectionView* EmojiLayer() {
  return UIBaseRoot::View<UIPvPEmojiCollectionView>(Root()->UIPvPEmojiCollectionView);
}

// The banners a world's count-down view showed, in order: the number, or
// "go", "finish", "win", "lose". A banner counts when it turns visible or its
// number changes (a pooled banner comes back with another number).
class BannerWatch {
 public:
  void Poll() {
    UICountDownView* view = Banners();
    if (!view) return;
    for (platform::Transform* child : view->transform()->children()) {
      auto* e = child->gameObject()->GetComponent<UICountDownElement>();
      if (!e) continue;
      const bool active = child->gameObject()->activeSelf();
      const std::string label = Label(*e);
      auto& [wasActive, wasLabel] = last_[e];
      if (active && (!wasActive || label != wasLabel)) seen.push_back(label);
      wasActive = active;
      wasLabel = label;
    }
  }
  std::vector<std::string> seen;

 private:
  static std::string Label(UICountDownElement& e) {
    const std::string& name = e.gameObject()->name();
    if (name == UICountDownView::kNumberTemplate) return e.text ? e.text->text() : "?";
    for (auto [tmpl, label] :
         {std::pair{UICountDownView::kGoTemplate, "go"}, std::pair{UICountDownView::kFinishTemplate, "finish"},
          std::pair{UICountDownView::kWinTemplate, "win"}, std::pair{UICountDownView::kLoseTemplate, "lose"}})
      if (name == tmpl) return label;
    return name;
  }
  std::map<UICountDownElement*, std::pair<bool, std::string>> last_;
};

class HudRace : public flowtest::RaceRound {
 protected:
  // `worlds` worlds in one room of `kind`, logged in, the game UI registered;
  // in a team room the first half plays Red, the rest Blue.
  void OpenHud(int worlds, const char* kind) {
    Open(worlds, kind);
    ASSERT_FALSE(HasFatalFailure());
    auto registered = GameServer::RegisterGameFunctions(h->backend());
    ASSERT_TRUE(registered) << registered.message();
    watches.assign(h->size(), BannerWatch());
    for (size_t i = 0; i < h->size(); ++i) {
      W(i).Do([&] {
        NetworkManager::Instance()->Initialize();
        NetworkManager::GameProxy()->REQ_Login("hud-" + W(i).name());
        RegisterGameUI();
        // The lobby's Personal or Team button picks the kind of race.
        Data::Game::Dungeon()->matchType = std::string(kind) == RoomFilter::C0Team ? Zindle::Table::MatchType::Team
                                                                                   : Zindle::Table::MatchType::Personal;
        if (std::string(kind) == RoomFilter::C0Team)
          TeamExtensions::SetTeam(W(i).room().LocalPlayer().get(),
                                  2 * i < h->size() ? Teams::Team::Red : Teams::Team::Blue);
        return true;
      });
    }
    auto logged = h->StepUntil(All([](HarnessWorld& w) { return w.backend().IsClientLoggedIn(); }), 10, "logged in");
    ASSERT_TRUE(logged) << logged.failure;
    if (std::string(kind) == RoomFilter::C0Team) {
      auto sided = h->StepUntil(All([this](HarnessWorld& w) {
                                  for (const auto& [actor, p] : w.room().CurrentRoom()->Players())
                                    if (TeamExtensions::GetTeam(p.get()) == Teams::Team::None) return false;
                                  return static_cast<size_t>(w.room().CurrentRoom()->PlayerCount()) == h->size();
                                }),
                                10, "every player on a side everywhere");
      ASSERT_TRUE(sided) << sided.failure;
      for (size_t i = 0; i < h->size(); ++i)
        W(i).Do([&] {
          Data::Game::Dungeon()->SynchronizePlayer(W(i).room().CurrentRoom()->Players());
          return true;
        });
    }
    for (size_t i = 0; i < h->size(); ++i)
      gold.push_back(W(i).Do([] { return Data::User::Main() ? Data::User::Main()->gold : -1; }));
  }

  // Steps until `condition`, the banners watched each round.
  testing::AssertionResult Until(const std::function<bool()>& condition, double seconds, const char* what) {
    auto result = h->StepUntil(
        [&] {
          for (size_t i = 0; i < h->size(); ++i) W(i).Do([&] { watches[i].Poll(); });
          return condition();
        },
        seconds, what);
    if (result) return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.failure;
  }

  int ResultCalls(size_t i, const std::string& function) {
    int n = 0;
    for (const auto& call : h->backend().FunctionCalls(W(i).backend().playerId()))
      n += call.functionName == function && call.outcome == "result";
    return n;
  }
  static std::vector<UIEmoji*> Emojis() {
    std::vector<UIEmoji*> shown;
    UIPvPEmojiCollectionView* view = EmojiLayer();
    for (platform::Transform* child : view->transform()->children())
      if (auto* e = child->gameObject()->GetComponent<UIEmoji>(); e && child->gameObject()->activeSelf())
        shown.push_back(e);
    return shown;
  }
  static int MineId() {
    GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
    return mine ? mine->viewID() : 0;
  }
  void Drive() {
    for (size_t i = 0; i < h->size(); ++i)
      ASSERT_NE(W(i).Do([] { return ScriptedRacerDriver::Attach(UnitManager::Instance()->GetMinePlayerUnit()); }),
                nullptr);
  }

  // Where each world stands, for a failure's message: its banners, its ends
  // heard and the server-side functions it called.
  std::string Progress() {
    std::string out;
    for (size_t i = 0; i < h->size(); ++i) {
      out += W(i).name() + ": banners";
      for (const std::string& b : watches[i].seen) out += " " + b;
      out += "; ends heard " + std::to_string(J(i).Count("OnEndCountDownOut")) + "; calls";
      for (const auto& call : h->backend().FunctionCalls(W(i).backend().playerId()))
        out += " " + call.functionName + " (" + call.outcome + ")";
      out += "\n";
    }
    return out;
  }
  std::vector<BannerWatch> watches;
  std::vector<int32_t> gold;  // each world's gold at login
};

TEST_F(HudRace, APersonalRaceOfTwoWorldsThroughTheHud) {
  OpenHud(2, RoomFilter::C0Personal);
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < 2; ++i) RequestRace(W(i));
  ASSERT_TRUE(Until(All([](HarnessWorld&) {
                      return InRun() && UIStateManager::Instance()->GetSubState<UIPvPCountDownState>() != nullptr;
                    }),
                    30, "the HUD on every world"));
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(W(i).name());
    W(i).Do([] {
      UIStateManager* ui = UIStateManager::Instance();
      EXPECT_NE(ui->GetSubState<UIPvPState>(), nullptr);
      EXPECT_NE(ui->GetSubState<UIPvPControllerState>(), nullptr);
      EXPECT_NE(ui->GetSubState<UIPvPUnitPointState>(), nullptr);
      EXPECT_NE(ui->GetSubState<UIPvPRankTableState>(), nullptr);
      EXPECT_NE(ui->GetSubState<UIPvPEmojiCollectionState>(), nullptr);
      EXPECT_EQ(ui->GetSubState<UITeamBoardState>(), nullptr);
    });
  }

  // The action button stays covered through the start count-down, though the
  // record's stamp alone would uncover it.
  HarnessWorld& a = W(0);
  auto fill = [&] {
    return a.Do([] {
      platform::Image* image = Pad()->imageActionButtonFill.get();
      return std::pair{image->gameObject()->activeSelf(), image->fillAmount()};
    });
  };
  ASSERT_TRUE(Until([&] { return J(0).Count("OnStartCountDown 1") == 1; }, 30, "the start's last second on A"));
  EXPECT_EQ(fill(), (std::pair{true, 1.0f}));
  EXPECT_FALSE(a.Do([] { return Data::Game::Dungeon()->isStartCountDownOut; }));
  ASSERT_TRUE(
      Until(All([&](HarnessWorld& w) { return RacerCount() == 2 && J(w.index()).Count("OnStartCountDownOut") == 1; }),
            30, "the start on every world"));
  h->StepSeconds(1.0);
  EXPECT_TRUE(a.Do([] { return Data::Game::Dungeon()->isStartCountDownOut; }));
  EXPECT_LT(fill().second, 1.0f) << "uncovering once the start is out";

  // Numbers above 0 then "go", each with its sound.
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(W(i).name());
    std::vector<std::string> expected;
    for (const std::string& line : J(i).Of("OnStartCountDown "))
      if (int n = std::stoi(line.substr(line.find(' ') + 1)); n > 0) expected.push_back(std::to_string(n));
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(expected.end() - 3, expected.end()), (std::vector<std::string>{"3", "2", "1"}));
    expected.push_back("go");
    EXPECT_EQ(watches[i].seen, expected);
    int beeps = 0, go = 0;
    W(i).Do([&] {
      for (const auto& s : platform::AudioSystem::Current().started()) {
        beeps += s.clip.find("CountDown_Beep") != std::string::npos;
        go += s.clip.find("CountDown_Go") != std::string::npos;
      }
    });
    EXPECT_EQ(beeps, static_cast<int>(expected.size()) - 1);
    EXPECT_EQ(go, 1);
  }

  // A finger on the controller area, dragged 250 px: the knob stops 100 units
  // out and the racer turns; held still, it keeps steering every frame.
  a.Do([&] {
    UIControllerView* pad = Pad();
    // An ink splash over the screen's middle hides the view, not the touch.
    UIStateManager::Send(Zindle::EventName::OnUnitInk, 1.0f);
    auto centre = platform::UITest::ScreenCenter(kControllerArea);
    ASSERT_TRUE(centre) << centre.message();
    EXPECT_EQ(platform::UITest::PressAt(*centre), pad->gameObject());
    for (int step = 1; step <= 5; ++step) platform::UITest::MoveTo(*centre + Vector2(150, 200) * (step / 5.0f));
    const Vector3 base = pad->goJoyStickBG->transform()->localPosition();
    const Vector3 knob = pad->goJoyStick->transform()->localPosition();
    EXPECT_NEAR((knob - base).magnitude(), 100.0f, 1e-3);
    EXPECT_NEAR(knob.x - base.x, 60.0f, 1e-3);
    GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->IsCurrentState<GameUnitStateMove>());
    EXPECT_NE(mine->UnitModel()->direction, Vector3::zero());
  });
  const Vector3 heading = a.Do([] { return UnitManager::Instance()->GetMinePlayerUnit()->UnitModel()->direction; });
  const Vector3 from = a.Do([] { return UnitManager::Instance()->GetMinePlayerUnit()->transform()->position(); });
  for (int frame = 0; frame < 10; ++frame) {
    a.Do([] { UnitManager::Instance()->GetMinePlayerUnit()->UnitModel()->direction = Vector3::zero(); });
    h->StepRound();
    EXPECT_EQ(a.Do([] { return UnitManager::Instance()->GetMinePlayerUnit()->UnitModel()->direction; }), heading);
  }
  EXPECT_GT(
      (a.Do([] { return UnitManager::Instance()->GetMinePlayerUnit()->transform()->position(); }) - from).magnitude(),
      0.1f);
  a.Do([] {
    auto centre = platform::UITest::ScreenCenter(kControllerArea);
    platform::UITest::ReleaseAt(*centre + Vector2(150, 200));
    EXPECT_TRUE(UnitManager::Instance()->GetMinePlayerUnit()->IsCurrentState<GameUnitStateIdle>());
  });

  // A presses the bubble, then an emoji of the picker: both worlds show it
  // over A's racer, and A's bubble dims for the cool-down.
  const int racerA = a.Do([] { return MineId(); });
  const float cool = a.Do(
      [] { return Zindle::Table::TableAccess::GetDefineValue(Zindle::Table::TableItemKeys::DV_EMOJI_COOL_SECOND); });
  ASSERT_GT(cool, 0);
  a.Do([] {
    auto bubble = platform::UITest::Click(kBubble);
    ASSERT_TRUE(bubble) << bubble.message();
    EXPECT_NE(*bubble, nullptr);
  });
  h->StepRounds(2);
  const std::string picked = a.Do([] {
    auto picker = UIStateManager::Instance()->GetPopupState<UIDungeonEmojiCollentionPopupState>();
    EXPECT_NE(picker, nullptr);
    if (!picker || !picker->View) return std::string();
    UIPvPEmojiElement* element = picker->View->elements.at(1).get();
    auto centre = platform::UITest::ScreenCenter(element->gameObject());
    EXPECT_TRUE(centre) << centre.message();
    if (!centre) return std::string();
    EXPECT_EQ(platform::UITest::ClickAt(*centre), element->gameObject());
    return element->key;
  });
  ASSERT_FALSE(picked.empty());
  ASSERT_TRUE(Until(All([&](HarnessWorld&) {
                      auto shown = Emojis();
                      return shown.size() == 1 && shown[0]->viewID == racerA;
                    }),
                    3, "A's emoji over A's racer on every world"));
  for (size_t i = 0; i < 2; ++i)
    EXPECT_TRUE(W(i).Do([&] {
      const auto* row = Zindle::Table::TableAccess::GetTableEmojiData(picked);
      return row && Emojis()[0]->imageEmoji->sprite() == ResourceManager::GetSprite(row->spriteName());
    })) << W(i).name();
  auto bubbleAlpha = [&](HarnessWorld& w) { return w.Do([] { return EmojiLayer()->canvasGroupBubble->alpha(); }); };
  EXPECT_FLOAT_EQ(bubbleAlpha(a), UIPvPEmojiCollectionView::kCoolingAlpha);
  EXPECT_FLOAT_EQ(bubbleAlpha(W(1)), 1.0f) << "B sent nothing";
  h->StepSeconds(cool + 0.2);
  EXPECT_FLOAT_EQ(bubbleAlpha(a), 1.0f);
  for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(W(i).Do([] { return Emojis().empty(); })) << W(i).name();

  // A peer may send any key: one without an emoji row shows nothing.
  a.Do([] { UnitManager::Instance()->GetMinePlayerUnit()->SendRPC(RPCName::RPC_Emoji, std::string("EMO_NONE")); });
  h->StepSeconds(0.5);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(W(i).Do([] { return Emojis().empty(); })) << W(i).name();
    EXPECT_FALSE(W(i).Do([] { return PoolManager::UIPool()->IsSpawned(UIPvPEmojiCollectionView::kEmojiTemplate); }));
  }

  // The scripted racers drive to the goal; each world's banner ends in its
  // own result request, once, also after a second end.
  Drive();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Until(
      [&] { return ResultCalls(0, "DungeonPersonalResult") == 1 && ResultCalls(1, "DungeonPersonalResult") == 1; }, 400,
      "a personal result from every world"))
      << Progress();
  for (size_t i = 0; i < 2; ++i) W(i).Do([] { UIStateManager::Send(Zindle::EventName::OnEndCountDownOut); });
  h->StepSeconds(3.0);
  std::set<int> ranks;
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(W(i).name());
    EXPECT_EQ(ResultCalls(i, "DungeonPersonalResult"), 1);
    ASSERT_FALSE(watches[i].seen.empty());
    const std::string& last = watches[i].seen.back();
    EXPECT_TRUE(last == "win" || last == "lose") << last;
    // The reply's gold is the table's for the rank this world sent.
    W(i).Do([&] {
      const int rank = Data::Game::Dungeon()->rank;
      ranks.insert(rank);
      const float gain = Zindle::Table::TableAccess::GetDefineValueListItem(
          Zindle::Table::TableItemKeys::DVL_GAME_PERSONAL_GOLD_LIST, rank - 1, -1);
      EXPECT_EQ(Data::User::Main()->gold - gold[i], static_cast<int32_t>(gain)) << "rank " << rank;
    });
  }
  EXPECT_EQ(ranks, (std::set<int>{1, 2}));

  // Pause, then its lobby button: the race is left. The result popup, which
  // covers the HUD once the reply came, is put away first.
  a.Do([] { UIStateManager::Send("ClearPopup", true); });
  h->StepRounds(2);
  a.Do([] {
    auto pause = platform::UITest::Click(kPause);
    ASSERT_TRUE(pause) << pause.message();
    EXPECT_NE(*pause, nullptr);
  });
  h->StepRounds(2);
  a.Do([] {
    auto popup = UIStateManager::Instance()->GetPopupState<UIDungeonPausePopupState>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->View, nullptr);
    platform::Transform* lobby = popup->View->transform()->Find("Body/LobbyButton");
    ASSERT_NE(lobby, nullptr);
    auto centre = platform::UITest::ScreenCenter(lobby->gameObject());
    ASSERT_TRUE(centre) << centre.message();
    EXPECT_EQ(platform::UITest::ClickAt(*centre), lobby->gameObject());
  });
  EXPECT_EQ(J(0).Count("OnDungeonLeave"), 1);
  EXPECT_EQ(J(1).Count("OnDungeonLeave"), 0);
}

TEST_F(HudRace, ATeamRaceOfFourWorldsShowsTheBoardAndSendsOneTeamResultEach) {
  OpenHud(4, RoomFilter::C0Team);
  ASSERT_FALSE(HasFatalFailure());
  RunAndStart(4);
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(W(i).name());
    W(i).Do([] {
      auto board = UIStateManager::Instance()->GetSubState<UITeamBoardState>();
      ASSERT_NE(board, nullptr);
      ASSERT_NE(board->View, nullptr);
      EXPECT_TRUE(board->View->gameObject()->activeSelf());
    });
  }
  Drive();
  ASSERT_FALSE(HasFatalFailure());

  // On A: the side ahead on live scores glows, the other not; the first side
  // to finish a racer shows its secured score from the next refresh on.
  HarnessWorld& a = W(0);
  bool sawLead = false;
  auto board = [&] { return a.Do([] { return UIStateManager::Instance()->GetSubState<UITeamBoardState>(); }); };
  auto watchBoard = [&] {
    a.Do([&] {
      auto state = UIStateManager::Instance()->GetSubState<UITeamBoardState>();
      if (!state || !state->View || !state->Model) return;
      const UITeamBoardModel& m = *state->Model;
      const UITeamBoardView& v = *state->View;
      const bool anyScore = m.myTeamScore > 0 || m.enemyTeamScore > 0;
      EXPECT_EQ(v.goMyTeamPlayTextGlow->activeSelf(), anyScore && m.myTeamScore >= m.enemyTeamScore);
      EXPECT_EQ(v.goEnemyTeamPlayTextGlow->activeSelf(), anyScore && m.enemyTeamScore >= m.myTeamScore);
      if (m.myTeamScore != m.enemyTeamScore && anyScore &&
          v.goMyTeamPlayTextGlow->activeSelf() != v.goEnemyTeamPlayTextGlow->activeSelf())
        sawLead = true;
    });
  };
  bool ally = false;
  ASSERT_TRUE(Until(
      [&] {
        watchBoard();
        return a.Do([&] {
          ally = UnitManager::Instance()->GetTeamScore(true) > 0;
          return ally || UnitManager::Instance()->GetTeamScore(false) > 0;
        });
      },
      400, "a side's first finish on A"));
  EXPECT_TRUE(sawLead) << "a side led on live scores before the first finish";
  const int secured = a.Do([&] { return UnitManager::Instance()->GetTeamScore(ally); });
  h->StepRounds(32);
  {
    auto state = board();
    ASSERT_NE(state, nullptr);
    const UITeamBoardView& v = *state->View;
    platform::GameObject* goal = (ally ? v.goMyTeamGoal : v.goEnemyTeamGoal).get();
    platform::GameObject* play = (ally ? v.goMyTeamPlay : v.goEnemyTeamPlay).get();
    platform::Text* score = (ally ? v.textMyTeamGoalScore : v.textEnemyTeamGoalScore).get();
    EXPECT_TRUE(goal->activeSelf());
    EXPECT_FALSE(play->activeSelf());
    EXPECT_GE(std::stoi(score->text()), secured);
    EXPECT_EQ(score->text(), std::to_string(ally ? state->Model->myGoalScore : state->Model->enemyGoalScore));
  }

  // Every world sends one team result, the same one as its side-mate.
  auto teamCalls = [&](size_t i) {
    return ResultCalls(i, "DungeonTeamResultWin") + ResultCalls(i, "DungeonTeamResultLose");
  };
  ASSERT_TRUE(Until(
      [&] {
        for (size_t i = 0; i < 4; ++i)
          if (teamCalls(i) < 1) return false;
        return true;
      },
      400, "a team result from every world"))
      << Progress();
  h->StepSeconds(2.0);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(teamCalls(i), 1) << W(i).name();
    EXPECT_EQ(ResultCalls(i, "DungeonPersonalResult"), 0) << W(i).name();
  }
  EXPECT_EQ(ResultCalls(0, "DungeonTeamResultWin"), ResultCalls(1, "DungeonTeamResultWin")) << "A and B are Red";
  EXPECT_EQ(ResultCalls(2, "DungeonTeamResultWin"), ResultCalls(3, "DungeonTeamResultWin")) << "C and D are Blue";
  EXPECT_NE(ResultCalls(0, "DungeonTeamResultWin"), ResultCalls(2, "DungeonTeamResultWin")) << "one side wins";
}

}  // namespace
