// The data root and the save file: the first start writes first-start
// defaults completed from the tables (the golden file) and the next one loads
// them; another version, the destroy flag and a damaged body give defaults,
// the damaged body kept aside; the save lock skips saves; the backend's stored
// objects replace only the records they name; each world has its own root,
// and the clock and the action masks read it.
#include "gamedata/Data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "GameDataWorld.h"
#include "TempDir.h"
#include "framework/save/LocalSave.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/core/Log.h"
#include "tables/ActionTargetHook.h"

namespace {

using gamedatatest::DeviceWorld;
using UserData::UserDatas;
namespace fs = std::filesystem;

// Each test gets a fresh temporary directory, and the DeviceWorld a test makes points its data
// directory there. The save file at SavePath() therefore outlives a world, and the next world or
// the next Initialize() on the same directory finds it.
class DataRootTest : public ::testing::Test {
 protected:
  test::TempDir dir;

  fs::path SavePath() const { return dir.path() / "UserDatas"; }
  std::string SavedBytes() const { return gamedatatest::ReadBytes(SavePath()); }
  // A save file in the container's framing with any version and body.
  void WriteSave(const std::string& version, const std::string& body) {
    Zindle::LocalSave save;
    // Only a bare file name is given, so the file lands in the current world's data directory. A
    // DeviceWorld on dir has to be alive before this helper is called.
    save.Init("UserDatas", version, false);
    ASSERT_TRUE(save.SaveFile(body));
  }
  // The pointer is dereferenced unchecked, so the tests use this only after Initialize() has built
  // the root in the current world.
  static UserDatas& User() { return *Data::User::Datas(); }
};

// The second Initialize() stands for a restart. It builds the root again from the file in the same
// world, so a changed value seen after it has travelled through Save() and the load.
TEST_F(DataRootTest, AFirstStartWritesTheGoldenDefaultsAndTheNextOneLoadsThem) {
  DeviceWorld w(dir.path());
  EXPECT_EQ(Data::User::Main(), nullptr) << "nothing before Initialize";
  Data::Instance()->Initialize();
  EXPECT_EQ(User().LastOpen(), UserDatas::OpenResult::Created);
  EXPECT_EQ(User().SavePath(), SavePath().string());
  // No Save() has been called yet, so these bytes show that Initialize() itself writes the
  // defaults. They are taken before any value is changed, which is what makes them comparable with
  // the golden file.
  const std::string first = SavedBytes();
  gamedatatest::ExpectGolden("UserDatas.save", first);

  Data::User::Main()->gold = 1234;
  Data::User::Unit()->GetUnitData("UNIT_3")->lv = 4;
  Data::User::Tutorial()->tutorialDataList.at(0).isComplete = true;
  Data::User::Option()->isPush = false;
  ASSERT_TRUE(User().Save());

  Data::Instance()->Initialize();
  EXPECT_EQ(User().LastOpen(), UserDatas::OpenResult::Loaded);
  EXPECT_EQ(Data::User::Main()->gold, 1234);
  EXPECT_EQ(Data::User::Network()->deviceID, gamedatatest::kDeviceId);
  EXPECT_FALSE(Data::User::Option()->isPush) << "an option survives the reload";
  EXPECT_TRUE(Data::User::Tutorial()->IsTutorialComplete(Zindle::Table::TutorialType::Battle));
  // Unit levels come back from the backend, not from the file.
  EXPECT_EQ(Data::User::Unit()->GetUnitData("UNIT_3")->lv, 1);

  // Nothing changed since: the same bytes again.
  const std::string reloaded = SavedBytes();
  ASSERT_TRUE(User().Save());
  EXPECT_EQ(SavedBytes(), reloaded);
}

TEST_F(DataRootTest, AnotherVersionOrTheDestroyFlagGiveDefaultsWrittenAtOnce) {
  {
    DeviceWorld w(dir.path());
    // The body is well formed and only the version differs, so a gold of 999 after the start would
    // mean that the version had been ignored.
    WriteSave("20210901_0002", R"({"main": {"gold": 999}})");
    Data::Instance()->Initialize();
    EXPECT_EQ(User().LastOpen(), UserDatas::OpenResult::Created);
    EXPECT_EQ(Data::User::Main()->gold, 0);
    gamedatatest::ExpectGolden("UserDatas.save", SavedBytes());
  }
  {
    // The directory is the one used above, so this world opens the defaults file just written.
    // Saving 999 over it leaves a valid file for the flag to discard.
    DeviceWorld w(dir.path());
    Data::Instance()->Initialize();
    Data::User::Main()->gold = 999;
    ASSERT_TRUE(User().Save());
    // The file on disk has the right version and a readable body, so only this flag can explain a
    // gold of 0 after the next Initialize().
    GlobalData::Data()->IsDestroyData = true;
    Data::Instance()->Initialize();
    EXPECT_EQ(User().LastOpen(), UserDatas::OpenResult::Created);
    EXPECT_EQ(Data::User::Main()->gold, 0);
    gamedatatest::ExpectGolden("UserDatas.save", SavedBytes());
  }
}

// A body that does not parse and one that parses but holds text where a number belongs end the
// same way. The old bytes go to UserDatas.damaged, one error names that file, and defaults are
// written in its place.
TEST_F(DataRootTest, ABodyThatDoesNotReadIsKeptAsideAndThePlayerStartsFromDefaults) {
  struct Case {
    const char* what;
    const char* body;
  };
  for (const Case& c : {Case{"not JSON", R"({"main": {"gold": 99)"},
                        Case{"no container", R"({"main": {"gold": "many"}})"}, Case{"cut off", ""}}) {
    SCOPED_TRACE(c.what);
    // All rounds share one directory. Without this removal, the copy left by the round before
    // could satisfy the comparison below.
    fs::remove(dir.path() / "UserDatas.damaged");
    DeviceWorld w(dir.path());
    if (c.body) {
      WriteSave(UserDatas::FILE_VERSION, c.body);
    } else {
      // The version, then a body cut off before its stated length.
      gamedatatest::WriteBytes(SavePath(), std::string("\x0d") + UserDatas::FILE_VERSION + "\x64{\"main\"");
    }
    // Read before Initialize(), which puts defaults in the same path. The copy kept aside must
    // equal the whole file, version framing included, and not just its body.
    const std::string damaged = SavedBytes();
    platform::LogCapture log;
    Data::Instance()->Initialize();
    EXPECT_EQ(User().LastOpen(), UserDatas::OpenResult::SetAside);
    EXPECT_EQ(log.Count(platform::LogType::Error, "UserDatas.damaged"), 1);
    EXPECT_EQ(gamedatatest::ReadBytes(dir.path() / "UserDatas.damaged"), damaged);
    EXPECT_EQ(Data::User::Main()->gold, 0);
    gamedatatest::ExpectGolden("UserDatas.save", SavedBytes());
  }
}

TEST_F(DataRootTest, SavesUnderTheLockAreSkippedAndALockInTheFileIsNotTaken) {
  DeviceWorld w(dir.path());
  Data::Instance()->Initialize();
  const std::string before = SavedBytes();
  // Under the lock Save() returns false and leaves the file's bytes as they were, while gold stays
  // at 50 in memory. The Save() after the unlock then writes that 50.
  User().isLockSaveData = true;
  Data::User::Main()->gold = 50;
  EXPECT_FALSE(User().Save());
  EXPECT_EQ(SavedBytes(), before);
  User().isLockSaveData = false;
  EXPECT_TRUE(User().Save());
  // The comma keeps the search from also matching 500 or 5012. It relies on another member
  // following gold in the printed object.
  EXPECT_NE(SavedBytes().find("\"gold\": 50,"), std::string::npos);
  EXPECT_NE(SavedBytes().find("\"isLockSaveData\": false"), std::string::npos);

  // A file saying the lock was held loads like any other.
  auto body = platform::ParseJson(Zindle::LocalSave::LoadData(SavePath().string()));
  ASSERT_TRUE(body);
  (*body)["isLockSaveData"] = true;
  WriteSave(UserDatas::FILE_VERSION, platform::PrintJson(*body, true));
  Data::Instance()->Initialize();
  EXPECT_EQ(User().LastOpen(), UserDatas::OpenResult::Loaded);
  EXPECT_FALSE(User().isLockSaveData);
  EXPECT_EQ(Data::User::Main()->gold, 50);
}

TEST_F(DataRootTest, StoredObjectsForMainAndUnitLeaveTheOtherSevenRecordsAlone) {
  DeviceWorld w(dir.path());
  Data::Instance()->Initialize();
  // These records are moved away from their defaults first, so that an import which reset them
  // would show up as a difference.
  Data::User::Network()->displayName = "racer";
  Data::User::Option()->isPush = false;
  Data::User::Attendance()->datas.at(0).SetReward();
  // Kept to compare identity as well as content: if the import rebuilt records it was not asked to
  // replace, pointers held elsewhere would no longer lead to the live record.
  UserData::IUserData* const network = User()[UserData::DataName::Network];
  // The container's JSON without the two records the stored objects name.
  auto others = [&] {
    auto json = platform::ParseJson(User().ToJson());
    EXPECT_TRUE(json);
    json->erase("main");
    json->erase("unit");
    (*json)["log"].erase("bestLevel");  // raised by the main record's import
    return platform::PrintJson(*json);
  };
  const std::string othersBefore = others();
  // A stored object may be partial. The unit object lists UNIT_2 alone, yet UNIT_1 still exists
  // afterwards. Level 7 also flows on into the log's bestLevel, which is why others() drops that
  // one field and the test checks it by itself.
  User().SetDataJson({{UserData::DataName::Main, R"({"level": 7, "gold": 300})"},
                      {UserData::DataName::Unit, R"({"units": [{"key": "UNIT_2", "lv": 5}]})"}});
  EXPECT_EQ(Data::User::Main()->level, 7);
  EXPECT_EQ(Data::User::Main()->gold, 300);
  EXPECT_EQ(Data::User::Unit()->GetUnitData("UNIT_2")->lv, 5);
  EXPECT_EQ(Data::User::Unit()->GetUnitData("UNIT_1")->lv, 1) << "a unit the stored object lacks is at level 1";
  EXPECT_EQ(User()[UserData::DataName::Network], network);
  EXPECT_EQ(Data::User::Network()->displayName, "racer");
  EXPECT_FALSE(Data::User::Option()->isPush);
  EXPECT_TRUE(Data::User::Attendance()->datas.at(0).IsRewarded());
  EXPECT_EQ(Data::User::Log()->bestLevel, 7);
  EXPECT_EQ(others(), othersBefore);
}

TEST_F(DataRootTest, TheGenericLookupWantsTheRightName) {
  DeviceWorld w(dir.path());
  Data::Instance()->Initialize();
  EXPECT_EQ(User().GetData<UserData::UserMain>(UserData::DataName::Main), Data::User::Main());
  // A record named Unit exists, but it is not of the type asked for. The lookup gives null then,
  // the same as for an unknown name, so callers must check the result.
  EXPECT_EQ(User().GetData<UserData::UserMain>(UserData::DataName::Unit), nullptr);
  EXPECT_EQ(User().GetData<UserData::UserMain>("Nothing"), nullptr);
  EXPECT_EQ(User()["Nothing"], nullptr);
}

TEST_F(DataRootTest, EachWorldHasItsOwnRootAndTheClockAndMasksReadIt) {
  test::TempDir otherDir;
  DeviceWorld a(dir.path(), platform::TimeSpan(9, 0, 0), "a");
  DeviceWorld b(otherDir.path(), platform::TimeSpan(-5, 0, 0), "b");  // current now
  Data::Instance()->Initialize();
  // The race settings belong to the root of world b, the current one. The action mask and the room
  // filter get no argument here; they find these values through the current world.
  Data::Game::Dungeon()->matchType = Zindle::Table::MatchType::Team;
  Data::Game::Dungeon()->playType = Zindle::Table::PlayType::PvE;
  EXPECT_EQ(UtilTime::LocalTimeOffset(), platform::TimeSpan(-5, 0, 0));
  const Zindle::Table::ActionRace race = Zindle::Table::ActionTargetHook::Current().race;
  EXPECT_EQ(race.matchType, Zindle::Table::MatchType::Team);
  EXPECT_EQ(race.playType, Zindle::Table::PlayType::PvE);
  EXPECT_EQ(RoomFilter::GetC0Code(), "Team");
  {
    // World a is current again until the block ends. Its root has not been initialised, so Main()
    // is null and the race and room values are back at their defaults in spite of what was set in
    // b. Leaving the block makes b current again, which the last check confirms.
    platform::World::Scope inA(a.world());
    EXPECT_EQ(Data::User::Main(), nullptr);
    // The clock takes its offset from the data root and not straight from the device: a's device
    // is at +9 hours, yet the offset reads zero until Initialize() has run in a.
    EXPECT_EQ(UtilTime::LocalTimeOffset(), platform::TimeSpan::Zero());
    EXPECT_EQ(Zindle::Table::ActionTargetHook::Current().race.matchType, Zindle::Table::MatchType::None);
    EXPECT_EQ(RoomFilter::GetC0Code(), "Personal");
    Data::Instance()->Initialize();
    EXPECT_EQ(UtilTime::LocalTimeOffset(), platform::TimeSpan(9, 0, 0));
  }
  EXPECT_EQ(UtilTime::LocalTimeOffset(), platform::TimeSpan(-5, 0, 0));
}

}  // namespace
