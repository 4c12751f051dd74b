// The standings: rank table rows handed out in registry order slide to the
// slot of their rank (a crown for rank 1, the local player's row on top,
// frames by match type and side); the team board sums live scores by rank,
// glows on the leading side and switches a side to its goal score once one
// of its racers has finished, refreshing on its 32nd update and every 31st after.
#include <gtest/gtest.h>

#include <vector>

#include "HudWorld.h"
#include "framework/events/EventName.h"
#include "gamedata/room/Teams.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnitModel.h"
#include "tables/TableAccess.h"

namespace {

using hudtest::Shown;
using platform::Vector3;

UIRankScoreElementFrame* FrameOf(const UIRankScoreElement* row) { return row ? row->ShownFrame() : nullptr; }

class RankTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = w.ui->AddSubStateImmediately<UIPvPRankTableState>();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->View.get(), w.table);
    slots = w.table->elemPositions;
    ASSERT_EQ(slots.size(), 8u);
  }
  UIRankScoreElement* Row(size_t i) { return w.table->rankElement[i].get(); }
  // Ends the rows' slides (no frames run: those would rank the racers anew).
  void Slide() {
    for (const auto& row : w.table->rankElement) row->slide.Kill(true);
  }

  hudtest::HudWorld w;
  std::shared_ptr<UIPvPRankTableState> state;
  std::vector<Vector3> slots;
};

TEST_F(RankTableTest, RowsGoInRegistryOrderToTheSlotOfTheirRank) {
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(slots[k], Row(k)->transform()->localPosition()) << k;
  EXPECT_FALSE(Shown(Row(0))) << "the table is empty before any racer";

  PlayerUnit* me = w.Racer("Me", 2);
  w.Racer("Ann", 1, false);
  w.Racer("Bob", 3, false);
  Zindle::UIStateManager::Send(Zindle::EventName::OnRank);
  Slide();
  struct Case {
    size_t row;
    size_t slot;
    const char* nick;
    bool crown;
    bool mineFrame;
  };
  for (const Case& c :
       {Case{0, 1, "Me", false, true}, Case{1, 0, "Ann", true, false}, Case{2, 2, "Bob", false, false}}) {
    UIRankScoreElement* row = Row(c.row);
    ASSERT_TRUE(Shown(row)) << c.row;
    EXPECT_EQ(row->transform()->localPosition(), slots[c.slot]) << c.row;
    UIRankScoreElementFrame* frame = FrameOf(row);
    ASSERT_NE(frame, nullptr) << c.row;
    EXPECT_EQ(frame, (c.mineFrame ? row->frameSoloMine : row->frameSoloOpponent).get()) << c.row;
    EXPECT_EQ(frame->textNick->text(), c.nick);
    EXPECT_EQ(frame->textRank->text(), std::to_string(c.slot + 1));
    EXPECT_EQ(Shown(frame->goCrown.get()), c.crown) << c.row;
  }
  for (size_t k = 3; k < 8; ++k) EXPECT_FALSE(Shown(Row(k))) << k;
  for (const auto& decoration : w.table->rankNumElement) EXPECT_FALSE(Shown(decoration.get()));

  // A shared first place: two crowns in one slot, the local player's row on top.
  me->UnitModel()->rank = 1;
  Zindle::UIStateManager::Send(Zindle::EventName::OnRank);
  Slide();
  EXPECT_EQ(Row(0)->transform()->localPosition(), slots[0]);
  EXPECT_EQ(Row(1)->transform()->localPosition(), slots[0]);
  EXPECT_TRUE(Shown(FrameOf(Row(0))->goCrown.get()));
  EXPECT_TRUE(Shown(FrameOf(Row(1))->goCrown.get()));
  platform::Transform* parent = Row(0)->transform()->parent();
  EXPECT_EQ(parent->GetChild(parent->childCount() - 1), Row(0)->transform());

  // A rank outside 1..8 takes no row; once the racers are gone the table empties.
  me->UnitModel()->rank = 9;
  Zindle::UIStateManager::Send(Zindle::EventName::OnRank);
  EXPECT_EQ(FrameOf(Row(0))->textNick->text(), "Ann");
  EXPECT_FALSE(Shown(Row(2)));
  for (const auto& [id, entry] : UnitManager::Instance()->UnitAllDic) platform::Destroy(entry.unit->gameObject());
  w->Step();
  Zindle::UIStateManager::Send(Zindle::EventName::OnRank);
  EXPECT_FALSE(Shown(Row(0)));
}

TEST(RankTableTeam, TheFrameShowsWhoseSideARacerIsOn) {
  hudtest::HudWorld w(RoomFilter::C0Team);
  auto state = w.ui->AddSubStateImmediately<UIPvPRankTableState>();
  PlayerUnit* me = w.Racer("Me", 1);
  PlayerUnit* ally = w.Racer("Ally", 2, false);
  PlayerUnit* rival = w.Racer("Rival", 3, false);
  const std::string mine = TeamExtensions::GetTeamName(platform::room::RoomClient::Current().LocalPlayer().get());
  me->UnitModel()->unitData->team = ally->UnitModel()->unitData->team = mine;
  rival->UnitModel()->unitData->team = mine == "Red" ? "Blue" : "Red";
  w.table->OnRefreshRank();
  std::vector<UIRankScoreElementFrame*> frames;
  for (size_t i = 0; i < 3; ++i) frames.push_back(FrameOf(w.table->rankElement[i].get()));
  UIRankScoreElement* rows[3] = {w.table->rankElement[0].get(), w.table->rankElement[1].get(),
                                 w.table->rankElement[2].get()};
  EXPECT_EQ(frames[0], rows[0]->frameMine.get());
  EXPECT_EQ(frames[1], rows[1]->frameBlue.get());
  EXPECT_EQ(frames[2], rows[2]->frameRed.get());
}

class TeamBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* list = Zindle::Table::TableAccess::GetDefineValueList("DVL_TEAM_SCORE_LIST");
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->size(), 2u);
    first = static_cast<int>((*list)[0]);
    second = static_cast<int>((*list)[1]);
    ASSERT_GT(first, second);
  }
  // A racer whose side is forced through its team and the local player's.
  PlayerUnit* Racer(int rank, bool ally) {
    PlayerUnit* unit = w.Racer(ally ? "Ally" : "Rival", rank, false);
    unit->UnitModel()->unitData->team = ally ? mine : other;
    return unit;
  }
  void Updates(int n) {
    for (int i = 0; i < n; ++i) state->OnUpdate();
  }

  hudtest::HudWorld w{RoomFilter::C0Team};
  std::shared_ptr<UITeamBoardState> state;
  int first = 0;
  int second = 0;
  std::string mine = TeamExtensions::GetTeamName(platform::room::RoomClient::Current().LocalPlayer().get());
  std::string other = mine == "Red" ? "Blue" : "Red";
};

TEST_F(TeamBoardTest, TheLeadingSideGlowsAndAFinishedSideShowsItsGoalScore) {
  PlayerUnit* me = w.Racer("Me", 4);
  me->UnitModel()->unitData->team = mine;
  ASSERT_TRUE(me->UnitModel()->IsTeam());
  PlayerUnit* ally = Racer(1, true);
  PlayerUnit* rival = Racer(2, false);
  ASSERT_TRUE(ally->UnitModel()->IsTeam());
  ASSERT_FALSE(rival->UnitModel()->IsTeam());
  me->UnitModel()->isHUDRank = false;  // only the two racers count

  w.board->gameObject()->SetActive(false);
  state = w.ui->AddSubStateImmediately<UITeamBoardState>();
  ASSERT_EQ(state->View.get(), w.board);
  EXPECT_TRUE(Shown(w.board));
  UITeamBoardView* b = w.board;
  // Fresh: both live displays, no glow, until the 32nd update.
  Updates(31);
  EXPECT_TRUE(Shown(b->goMyTeamPlay.get()));
  EXPECT_TRUE(Shown(b->goEnemyTeamPlay.get()));
  EXPECT_FALSE(Shown(b->goMyTeamPlayTextGlow.get()));
  EXPECT_FALSE(Shown(b->goEnemyTeamPlayTextGlow.get()));
  Updates(1);
  EXPECT_EQ(state->Model->myTeamScore, first);
  EXPECT_EQ(state->Model->enemyTeamScore, second);
  EXPECT_TRUE(Shown(b->goMyTeamPlayTextGlow.get()));
  EXPECT_FALSE(Shown(b->goEnemyTeamPlayTextGlow.get()));

  // The rival finishes first: its side shows the goal score at the next refresh, 31 updates on.
  ally->UnitModel()->rank = 2;
  rival->UnitModel()->rank = 1;
  rival->UnitModel()->SetRound(rival->UnitModel()->MaxRound() + 1);
  Updates(30);
  EXPECT_FALSE(Shown(b->goEnemyTeamGoal.get()));
  Updates(1);
  EXPECT_TRUE(Shown(b->goEnemyTeamGoal.get()));
  EXPECT_FALSE(Shown(b->goEnemyTeamPlay.get()));
  EXPECT_EQ(b->textEnemyTeamGoalScore->text(), std::to_string(first));
  EXPECT_TRUE(Shown(b->goEnemyTeamPlayTextGlow.get())) << "the glow compares live scores";
  EXPECT_FALSE(Shown(b->goMyTeamPlayTextGlow.get()));
  EXPECT_FALSE(Shown(b->goMyTeamGoal.get()));

  // Nobody ranked: nothing glows.
  ally->UnitModel()->rank = 0;
  rival->UnitModel()->rank = 0;
  state->Model->OnRefreshRank();
  b->OnRefresh();
  EXPECT_FALSE(Shown(b->goMyTeamPlayTextGlow.get()));
  EXPECT_FALSE(Shown(b->goEnemyTeamPlayTextGlow.get()));
}

TEST(TeamBoardScores, ARankOutsideTheListScoresNothing) {
  hudtest::HudWorld w(RoomFilter::C0Team);
  const auto* list = Zindle::Table::TableAccess::GetDefineValueList("DVL_TEAM_SCORE_LIST");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(UITeamBoardModel::RacerScore(0), 0);
  EXPECT_EQ(UITeamBoardModel::RacerScore(1), static_cast<int>((*list)[0]));
  EXPECT_EQ(UITeamBoardModel::RacerScore(static_cast<int>(list->size()) + 1), 0);
}

}  // namespace
