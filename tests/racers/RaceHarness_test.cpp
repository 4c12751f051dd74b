// The race harness on each race scene: the scene's course root is this
// world's, the local racer is made by the creation protocol in the closed
// start area, the start opens once and marks "rgscdc", and the scripted driver
// takes the racer through every segment of three rounds to the finish in
// about the 90 seconds the courses are laid out for.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "racers/course/Section.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/GameUnitModel.h"

namespace {

using platform::Vector3;

class RaceHarnessScenes : public testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(RaceHarnessScenes, ADrivenRacerFinishesThreeRoundsInAboutNinetySeconds) {
  const auto [scene, segments] = GetParam();
  racertest::RacerWorld w;
  Data::Instance()->Initialize();
  RaceHarness race(scene);
  ASSERT_TRUE(race.LoadScene());
  w->Step();
  ASSERT_EQ(race.Course(), BaseSection::Current());
  ASSERT_TRUE(race.CreateRacers());
  PlayerUnit* unit = race.LocalRacer();
  ASSERT_NE(unit, nullptr);
  GameUnitModel* model = unit->UnitModel();
  EXPECT_EQ(Data::Game::Actor()->GetUnitData(), model->unitData);
  EXPECT_EQ(model->unitData->team, "None");
  EXPECT_TRUE(race.Course()->goStartWalls[0]->activeSelf());
  ScriptedRacerDriver* driver = ScriptedRacerDriver::Attach(unit);
  ASSERT_NE(driver, nullptr);

  // Closed: two seconds of steering leave the racer in the start area.
  for (int frame = 0; frame < 100; ++frame) w->Step(0.02);
  EXPECT_LT(unit->transform()->position().z, -3.5f);
  EXPECT_EQ(model->SectionIndex(), 0);

  race.Start();
  race.Start();
  EXPECT_FALSE(race.Course()->goStartWalls[0]->activeSelf());
  EXPECT_EQ(w.room().CustomProperties().count(RoomProperty::Room::GameStartCountDownComplete), 1u);

  std::vector<std::pair<int, int>> passed;
  const float start = platform::Time::time();
  while (!driver->Finished() && platform::Time::time() - start < 300) {
    w->Step(0.02);
    const std::pair<int, int> now{model->Round(), model->SectionIndex()};
    if (passed.empty() || passed.back() != now) passed.push_back(now);
  }
  const float took = platform::Time::time() - start;
  ASSERT_TRUE(driver->Finished()) << "at " << unit->transform()->position().z << " segment " << model->SectionIndex()
                                  << " round " << model->Round();
  std::vector<std::pair<int, int>> expected;
  for (int round = 1; round <= 3; ++round)
    for (int segment = 0; segment < segments; ++segment) expected.emplace_back(round, segment);
  expected.emplace_back(4, 0);
  EXPECT_EQ(passed, expected);
  EXPECT_TRUE(model->IsGoal());
  EXPECT_EQ(Data::Game::Dungeon()->deadCount, 0);  // no fall into the water on the way
  EXPECT_GT(took, 80.0f);
  EXPECT_LT(took, 100.0f);
  RecordProperty("seconds", static_cast<int>(took));
}

INSTANTIATE_TEST_SUITE_P(RaceHarness, RaceHarnessScenes,
                         testing::Values(std::pair{"PvPScene_1", 3}, std::pair{"PvPScene_2", 4}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
