// An action's target mask by race kind and target bits, and through the
// installed race source with the project's layer table.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "TestWorld.h"
#include "platform/physics/LayerMask.h"
#include "tables/TableAccess.h"

namespace Zindle::Table {
namespace {

TEST(ActionTargetMask, TheBitsAddTheLayersOfTheRace) {
  constexpr int kAlly = 1 << 10, kOpponent = 1 << 11, kAIAlly = 1 << 12, kOwn = 1 << 9;
  auto targets = [](PlayType play, MatchType match) { return ActionTargets{{play, match}, kAlly, kAIAlly, kOpponent}; };
  struct Case {
    PlayType play;
    MatchType match;
    int bits;
    int layer;
    int mask;
  };
  const Case cases[] = {
      {PlayType::PvE, MatchType::Personal, 3, 9, kOwn | kAlly | kAIAlly},
      {PlayType::PvE, MatchType::Personal, 1, 9, kOwn},
      {PlayType::PvE, MatchType::Personal, 2, 9, kAlly | kAIAlly},
      {PlayType::PvE, MatchType::Team, 3, 9, kOwn | kAlly | kOpponent},
      {PlayType::PvE, MatchType::Team, 2, 10, kOpponent},  // the own layer is cleared
      {PlayType::PvE, MatchType::Team, 1, 10, kAlly},
      {PlayType::PvE, MatchType::None, 3, 9, 0},
      {PlayType::PvP, MatchType::Personal, 3, 9, kAlly | kOpponent},
      {PlayType::PvP, MatchType::Team, 1, 9, kAlly},
      {PlayType::None, MatchType::None, 2, 9, kOpponent},
      {PlayType::PvP, MatchType::Team, 0, 9, 0},
      {PlayType::PvE, MatchType::Personal, 0, 9, 0},
      {PlayType::PvE, MatchType::Personal, 3, 31, static_cast<int>(0x80000000u) | kAlly | kAIAlly},
      {PlayType::PvE, MatchType::Personal, 3, 32, 0},  // no such layer
      {PlayType::PvP, MatchType::Personal, 3, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TableActionData::TargetMask(c.bits, c.layer, targets(c.play, c.match)), c.mask)
        << platform::EnumName(c.play) << " " << platform::EnumName(c.match) << " bits " << c.bits << " layer "
        << c.layer;
  }
}

TEST(ActionTargetMask, TheRowReadsTheInstalledRaceAndTheWorldsLayers) {
  test::TestWorld w;  // the project's layer table: Ally 10, Opponent 11, AIAlly 12
  ASSERT_EQ(platform::LayerMask::NameToLayer("Ally"), 10);
  TableActionData row;
  row.SetData({std::string("AC_1"), std::string("3")});
  EXPECT_EQ(row.GetTargetMask(9), (1 << 10) | (1 << 11));  // no race installed: None
  ActionRace race{PlayType::PvE, MatchType::Personal};
  ActionTargetHook::Set([&race] { return race; });
  EXPECT_EQ(row.GetTargetMask(9), (1 << 9) | (1 << 10) | (1 << 12));
  race.matchType = MatchType::Team;
  EXPECT_EQ(row.GetTargetMask(10), (1 << 10) | (1 << 11));
  ActionTargetHook::Set(nullptr);
  EXPECT_EQ(row.GetTargetMask(9), (1 << 10) | (1 << 11));
  EXPECT_EQ(ActionTargetHook::MaskOfLayer(-1), static_cast<int>(0x80000000u));  // a layer the table lacks
}

}  // namespace
}  // namespace Zindle::Table
