// The scripted driver's skill: once the cool-down has passed it holds and
// releases the skill button like a player (the skill fires and its cool-down
// starts again), and it reports each hit and status its racer takes; with
// skills off it only steers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "platform/core/Time.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/GameUnitModel.h"

namespace {

struct DriverRun {
  std::vector<std::string> lines;
  int uses = 0;
};

// A driven racer of `key` for `seconds` in the closed start area (no change of character).
DriverRun DriveFor(const std::string& key, float seconds, bool useSkills) {
  DriverRun run;
  racertest::RacerWorld w;
  Data::Instance()->Initialize();
  RaceHarness race;
  EXPECT_TRUE(race.LoadScene());
  w->Step();
  EXPECT_TRUE(race.CreateRacers());
  PlayerUnit* unit = race.LocalRacer();
  if (!unit) return run;
  unit->SendRPC("R4", key);
  ScriptedRacerDriver* driver = ScriptedRacerDriver::Attach(unit);
  driver->useSkills = useSkills;
  driver->reporter = [&run](const std::string& line) { run.lines.push_back(line); };
  const float start = platform::Time::time();
  while (platform::Time::time() - start < seconds) w->Step(0.02);
  run.uses = driver->SkillUses();
  return run;
}

int Count(const DriverRun& run, const std::string& part) {
  int n = 0;
  for (const std::string& line : run.lines) n += line.find(part) != std::string::npos ? 1 : 0;
  return n;
}

TEST(DriverSkills, ADrivenRacerUsesItsSkillWhenReadyAndReportsWhatItTakes) {
  // A dash of 6 s cool-down after a first one of 2.5 s: two uses in 10 s, each a self hit and a dash.
  const DriverRun run = DriveFor("UNIT_1", 10.0f, true);
  EXPECT_EQ(run.uses, 2);
  EXPECT_EQ(Count(run, " skill: "), 2);
  EXPECT_GE(Count(run, "by itself (AC_10001)"), 2);
  EXPECT_GE(Count(run, " status: "), 1);
  EXPECT_GE(Count(run, "ABN_Dash"), 1);

  const DriverRun steering = DriveFor("UNIT_1", 10.0f, false);
  EXPECT_EQ(steering.uses, 0);
  EXPECT_EQ(Count(steering, " skill: "), 0);
  EXPECT_EQ(Count(steering, "(AC_10001)"), 0);
}

}  // namespace
