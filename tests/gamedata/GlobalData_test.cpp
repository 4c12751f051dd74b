// The game's preferences: what a fresh device reads and leaves unwritten, what
// a setter stores and saves, which values are cached and which are read every
// time, and the values that outlive the world that made them.
#include "gamedata/settings/GlobalData.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "TestWorld.h"
#include "framework/serialisation/SerializeDateTime.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/core/Json.h"
#include "platform/core/PlayerPrefs.h"

namespace {

using platform::PlayerPrefs;

// A world on a data directory the test keeps, so a second world can open it.
std::unique_ptr<platform::World> WorldOn(const test::TempDir& dir, const char* name) {
  // The directory decides which preferences a world sees, and the name only tells the worlds
  // apart. A second world on the same directory reads what the first one saved.
  return std::make_unique<platform::World>(test::OptionsFor(dir.path(), name));
}

// One row per preference: the key in the store and plain pointers to the static getter and setter,
// so a single test body can run for each of them.
struct BoolPreference {
  const char* key;
  bool (*get)();
  void (*set)(bool);
};
// GoogleTest finds this function by argument lookup and uses it to print the parameter. Without it
// a failure would show the struct as raw bytes.
void PrintTo(const BoolPreference& p, std::ostream* out) { *out << p.key; }

class GlobalDataBools : public ::testing::TestWithParam<BoolPreference> {};

TEST_P(GlobalDataBools, AFreshReadIsFalseAndWritesNothingASetStoresOneAndSaves) {
  const BoolPreference p = GetParam();
  test::TempDir dir;
  {
    auto first = WorldOn(dir, "first");
    platform::World::Scope scope(*first);
    EXPECT_FALSE(p.get());
    // Asked after the getter has run, so it shows that reading a default does not create the key.
    EXPECT_FALSE(PlayerPrefs::HasKey(p.key));
    p.set(true);
    EXPECT_TRUE(p.get());
    EXPECT_EQ(PlayerPrefs::GetInt(p.key), 1);
    EXPECT_FALSE(first->prefs().dirty()) << "the setter saves at once";
  }
  // The first world has been destroyed by now, so the 1 can come only from the data directory and
  // not from a cached value.
  auto second = WorldOn(dir, "second");
  platform::World::Scope scope(*second);
  EXPECT_EQ(PlayerPrefs::GetInt(p.key), 1);
  EXPECT_TRUE(p.get());
  // Clearing stores 0 under the key and does not remove it.
  p.set(false);
  EXPECT_FALSE(p.get());
  EXPECT_EQ(PlayerPrefs::GetInt(p.key), 0);
}

// The key also becomes the test's name, so it has to be unique and made of letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Preferences, GlobalDataBools,
    ::testing::Values(BoolPreference{"Terms", &GlobalData::IsTerms, &GlobalData::SetIsTerms},
                      BoolPreference{"ServiceLogin", &GlobalData::IsServiceLogin, &GlobalData::SetIsServiceLogin},
                      BoolPreference{"FirstPause", &GlobalData::IsFirstPause, &GlobalData::SetIsFirstPause},
                      BoolPreference{"FirstChangeNick", &GlobalData::IsFirstChangeNick,
                                     &GlobalData::SetIsFirstChangeNick}),
    [](const auto& info) { return std::string(info.param.key); });

TEST(GlobalData, AStoredValueAboveZeroCountsAsTrue) {
  test::TestWorld w;
  // The rule is greater than zero, not different from zero: 5 reads as true, while -3 reads as
  // false.
  PlayerPrefs::SetInt("Terms", 5);
  PlayerPrefs::SetInt("FirstPause", -3);
  EXPECT_TRUE(GlobalData::IsTerms());
  EXPECT_FALSE(GlobalData::IsFirstPause());
}

TEST(GlobalData, CachedValuesKeepTheirFirstReadButTableIndexFollowsTheStore) {
  test::TestWorld w;
  // These first reads fill the cache. Without them the reads after the store has changed would be
  // the first ones and would return the new values.
  EXPECT_FALSE(GlobalData::IsFirstChangeNick());
  EXPECT_EQ(GlobalData::EnterTitleScene(), 0);
  EXPECT_EQ(GlobalData::TableIndex(), 0);
  // Another writer changes the store behind the cache.
  PlayerPrefs::SetInt("FirstChangeNick", 1);
  PlayerPrefs::SetInt("EnterTitleScene", 4);
  PlayerPrefs::SetInt("TableIndex", 3);
  EXPECT_FALSE(GlobalData::IsFirstChangeNick());
  EXPECT_EQ(GlobalData::EnterTitleScene(), 0);
  EXPECT_EQ(GlobalData::TableIndex(), 3);
}

TEST(GlobalData, SceneCountersStoreTheGivenValue) {
  test::TestWorld w;
  EXPECT_EQ(GlobalData::EnterTitleScene(), 0);
  EXPECT_EQ(GlobalData::EnterLobbyScene(), 0);
  EXPECT_EQ(GlobalData::EnterPvPScene(), 0);
  // The setter stores what it is given and does not add to it. Counting is up to the caller, who
  // reads 0 here and passes 1.
  GlobalData::SetEnterTitleScene(GlobalData::EnterTitleScene() + 1);
  GlobalData::SetEnterPvPScene(7);
  GlobalData::SetTableIndex(2);
  EXPECT_EQ(GlobalData::EnterTitleScene(), 1);
  EXPECT_EQ(GlobalData::EnterPvPScene(), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("EnterTitleScene"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("EnterPvPScene"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("TableIndex"), 2);
  // This counter was read above but never set, so it must have left no key behind.
  EXPECT_FALSE(PlayerPrefs::HasKey("EnterLobbyScene"));
  EXPECT_FALSE(w->prefs().dirty());
}

TEST(GlobalData, TheGuidIsMadeOnceAndStaysOnItsDataDirectory) {
  test::TempDir dir, elsewhere;
  std::string made;
  {
    auto first = WorldOn(dir, "first");
    platform::World::Scope scope(*first);
    made = GlobalData::Guid();
    // A GUID in text form has 32 hexadecimal digits and 4 hyphens, 36 characters in all. The
    // version digit opens the third group: 8 digits, a hyphen, 4 digits and a hyphen come before
    // it, which puts it at index 14.
    EXPECT_EQ(made.size(), 36u);
    EXPECT_EQ(made[14], '4') << made;  // a random (version 4) GUID
    EXPECT_EQ(PlayerPrefs::GetString("UserGuid"), made);
    EXPECT_EQ(GlobalData::Guid(), made);
  }
  {
    auto second = WorldOn(dir, "second");
    platform::World::Scope scope(*second);
    EXPECT_EQ(GlobalData::Guid(), made);
  }
  // This directory has no stored value, so a new GUID has to be made. An equal one would mean that
  // it came from something shared between worlds.
  auto other = WorldOn(elsewhere, "other");
  platform::World::Scope scope(*other);
  EXPECT_NE(GlobalData::Guid(), made);
}

TEST(GlobalData, AStoredGuidIsKeptAndASetGuidReplacesIt) {
  test::TestWorld w;
  // A stored text is returned as it stands, with no check that it has the form of a GUID.
  PlayerPrefs::SetString("UserGuid", "kept-guid");
  EXPECT_EQ(GlobalData::Guid(), "kept-guid");
  GlobalData::SetGuid("given-guid");
  EXPECT_EQ(GlobalData::Guid(), "given-guid");
  EXPECT_EQ(PlayerPrefs::GetString("UserGuid"), "given-guid");
}

TEST(GlobalData, CloudDatesStartADayBeforeTheGameClockAndStampItsNow) {
  test::TempDir dir;
  const platform::DateTime anchor(2024, 5, 1, 12, 0, 0);
  int64_t firstTicks = 0;
  {
    auto first = WorldOn(dir, "first");
    platform::World::Scope scope(*first);
    // The clock has to be set before the first read, because the default is worked out from it at
    // that moment: noon on 1 May less one day gives noon on 30 April.
    UtilTime::SetTime(anchor);
    EXPECT_EQ(GlobalData::CloudSaveTime(), platform::DateTime(2024, 4, 30, 12, 0, 0));
    // Unlike the flags and counters, a date's first read does write its default. It is stored as
    // JSON text that holds the ticks.
    auto stored = platform::FromJson<Zindle::SerializeDateTime>(PlayerPrefs::GetString("CloudSaveTime"));
    ASSERT_TRUE(stored) << stored.message();
    EXPECT_EQ(stored->Ticks, platform::DateTime(2024, 4, 30, 12, 0, 0).Ticks());
    // The game clock moves on by two seconds. A default worked out anew would give 12:00:02, so
    // the unchanged value shows that the first one is kept.
    first->StepSeconds(2);
    EXPECT_EQ(GlobalData::CloudSaveTime(), platform::DateTime(2024, 4, 30, 12, 0, 0)) << "cached";
    GlobalData::SetCloudLoadTime();
    firstTicks = GlobalData::CloudLoadTime().Ticks();
    // No frame is stepped between the stamp and this line, so the game clock has not moved and the
    // ticks can be compared exactly.
    EXPECT_EQ(firstTicks, UtilTime::Now().Ticks());
  }
  auto second = WorldOn(dir, "second");
  platform::World::Scope scope(*second);
  // This world's clock was never set to the anchor, so equal ticks can come only from the saved
  // preference, and they show that no precision was lost in storing it.
  EXPECT_EQ(GlobalData::CloudLoadTime().Ticks(), firstTicks);
}

}  // namespace
