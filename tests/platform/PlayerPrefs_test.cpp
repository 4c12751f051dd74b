/*
 * Checks that preferences survive a restart and that damage to their file costs as little as
 * possible. A world plays the part of one program run: it reads prefs.json from its data directory
 * and writes it on Save or at shutdown. The tests therefore build a second world on the same
 * directory to see what was really stored. World::Scope picks the world that the static
 * PlayerPrefs calls work on, so it has to come before them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "TestWorld.h"
#include "platform/core/PlayerPrefs.h"

using namespace platform;

TEST(PlayerPrefs, UnsetKeysReadDefaultsAndTypesStayApart) {
  test::TestWorld w;
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  PlayerPrefs::SetInt("k", 3);
  EXPECT_TRUE(PlayerPrefs::HasKey("k"));
  EXPECT_EQ(PlayerPrefs::GetString("k", "other"), "other");  // wrong type reads the default
  PlayerPrefs::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST(PlayerPrefs, SurviveRebuildingTheWorldOnTheSameDataDirectory) {
  // Declared outside the block, so the directory outlives the first world and the second finds its
  // file.
  test::TempDir dir;
  {
    World world(test::OptionsFor(dir.path()));
    World::Scope s(world);
    PlayerPrefs::SetInt("UserGuid", 42);
    // 0.1 has no exact binary form, so the exact comparison below shows that the float loses
    // nothing on its way through the text.
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetString("Name", "Zoë \"quoted\"");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Unsaved", 1);  // saved as the world shuts down
  }
  World world(test::OptionsFor(dir.path()));
  World::Scope s(world);
  EXPECT_EQ(PlayerPrefs::GetInt("UserGuid"), 42);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Zoë \"quoted\"");
  EXPECT_EQ(PlayerPrefs::GetInt("Unsaved"), 1);
}

TEST(PlayerPrefs, DamagedFileIsReportedAndReplaced) {
  // Bad text, and good preferences beside nesting deeper than any JSON we read.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The second text holds x = 3, yet the default 5 is expected: when the file cannot be parsed as
  // a whole, none of it is used.
  for (const std::string& damaged :
       {std::string("{ not json"),
        R"({"format":"zindle-prefs/1","values":{"x":{"type":"int","value":3}},"extra":)" + deep + "}"}) {
    // Cut short because the second text is over 200000 characters long.
    SCOPED_TRACE(damaged.substr(0, 40));
    test::TempDir dir;
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // world reads it.
    std::ofstream(dir.path() / "prefs.json") << damaged;
    World world(test::OptionsFor(dir.path()));
    World::Scope s(world);
    // The warning is caught although the capture starts after the world is built, so the file is
    // read at first use.
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("x", 5), 5);
    EXPECT_EQ(log.Count(LogType::Warning, "damaged"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.damaged"));
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Save();
    // The first world is still alive here, so the value read below must come from Save and not
    // from shutdown.
    World again(test::OptionsFor(dir.path()));
    World::Scope s2(again);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
  }
}

// JSON has no number for NaN or infinity, so these values need a form of their own that reads back
// without a damage warning.
TEST(PlayerPrefs, NonFiniteFloatsSurviveARestartBesideTheOthers) {
  test::TempDir dir;
  {
    World world(test::OptionsFor(dir.path()));
    World::Scope s(world);
    PlayerPrefs::SetFloat("Nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("Up", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("Down", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetInt("Level", 7);
    PlayerPrefs::Save();
  }
  World world(test::OptionsFor(dir.path()));
  World::Scope s(world);
  LogCapture log;
  // NaN is unequal even to itself, hence isnan. The default of 1 tells a stored NaN from a lost
  // key.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Nan", 1)));
  EXPECT_EQ(PlayerPrefs::GetFloat("Up"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(PlayerPrefs::GetFloat("Down"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 7);
  EXPECT_EQ(log.Count(LogType::Warning, "damaged"), 0);
}

// This file parses, so entries are judged one by one. 4294967296 is 2^32 and does not fit an int,
// and 1e300 is far beyond the largest float, about 3.4e38. The bad entries share one warning.
TEST(PlayerPrefs, ADamagedEntryLosesOnlyItself) {
  test::TempDir dir;
  std::ofstream(dir.path() / "prefs.json") << R"({"format":"zindle-prefs/1","values":{
    "good": {"type":"int","value":3},
    "null": {"type":"float","value":null},
    "wide": {"type":"int","value":4294967296},
    "huge": {"type":"float","value":1e300},
    "typo": {"type":"double","value":1},
    "bare": 5,
    "name": {"type":"string","value":"kept"}}})";
  World world(test::OptionsFor(dir.path()));
  World::Scope s(world);
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
  for (const char* key : {"null", "wide", "huge", "typo", "bare"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(log.Count(LogType::Warning, "damaged entries"), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.damaged"));
}
