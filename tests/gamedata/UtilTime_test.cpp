// The game clock: anchored at login, carried on by unscaled time (so it runs
// while the game is paused at time scale 0), shifted by the main record's
// local-time offset and the developer offset.
#include "gamedata/settings/UtilTime.h"

#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "platform/core/OwnerBound.h"
#include "platform/core/Time.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;

TEST(UtilTime, NowRunsOnUnscaledTimeFromTheAnchor) {
  test::TestWorld w;
  for (int i = 0; i < 6; ++i) w->Step(0.5);  // the anchor counts from the unscaled time when it is set
  const DateTime anchor(2024, 3, 10, 8, 30, 0);
  UtilTime::SetTime(anchor);
  EXPECT_EQ(UtilTime::Now(), anchor);
  platform::Time::SetTimeScale(0);
  for (int i = 0; i < 8; ++i) w->Step(0.25);
  EXPECT_EQ(UtilTime::GetPassTime(), 2000u);
  EXPECT_EQ(UtilTime::Now(), anchor + TimeSpan(0, 0, 2));
}

TEST(UtilTime, TheDeveloperOffsetMovesNowAndNothingElse) {
  test::TestWorld w;
  const DateTime anchor(2024, 3, 10, 8, 30, 0);
  UtilTime::SetTime(anchor);
  UtilTime::AddOffset(TimeSpan(1, 0, 0, 0));
  EXPECT_EQ(UtilTime::Now(), DateTime(2024, 3, 11, 8, 30, 0));
  EXPECT_EQ(UtilTime::GetTime(0), DateTime::UnixEpoch());
  UtilTime::SubOffset(TimeSpan(0, 2, 0, 0));
  EXPECT_EQ(UtilTime::Now(), DateTime(2024, 3, 11, 6, 30, 0));
  EXPECT_EQ(UtilTime::Offset(), TimeSpan(0, 22, 0, 0));
}

TEST(UtilTime, TheLocalOffsetComesFromItsSourceWhileItsOwnerLives) {
  test::TestWorld w;
  const DateTime anchor(2024, 3, 10, 8, 30, 0);
  UtilTime::SetTime(anchor);
  auto owner = std::make_unique<platform::Lifetime>();
  UtilTime::SetLocalTimeOffsetSource(*owner, [] { return TimeSpan(9, 0, 0); });
  EXPECT_EQ(UtilTime::GetTime(0), DateTime(1970, 1, 1, 9, 0, 0));
  EXPECT_EQ(UtilTime::GetTime(86'400'000), DateTime(1970, 1, 2, 9, 0, 0));
  EXPECT_EQ(UtilTime::Now(), DateTime(2024, 3, 10, 17, 30, 0));
  owner.reset();  // the data root is gone: no offset, no dangling call
  EXPECT_EQ(UtilTime::GetTime(0), DateTime::UnixEpoch());
  EXPECT_EQ(UtilTime::Now(), anchor);
}

TEST(UtilTime, AWorldWithoutADataRootCountsTheLocalOffsetAsZero) {
  test::TestWorld w;
  EXPECT_EQ(UtilTime::LocalTimeOffset(), TimeSpan::Zero());
  EXPECT_EQ(UtilTime::GetTime(1'000), DateTime::UnixEpoch() + TimeSpan(0, 0, 1));
  EXPECT_EQ(UtilTime::Now(), DateTime());
}

TEST(UtilTime, EachWorldHasItsOwnClock) {
  test::TestWorld a("a");
  UtilTime::SetTime(DateTime(2024, 1, 1));
  test::TempDir dir;
  platform::World b(test::OptionsFor(dir.path(), "b"));
  {
    platform::World::Scope scope(b);
    EXPECT_EQ(UtilTime::Now(), DateTime());
  }
  EXPECT_EQ(UtilTime::Now(), DateTime(2024, 1, 1));
}

}  // namespace
