// The sample's save container: its file is exactly the golden one, a first
// start gets the defaults, a reload keeps the counters and forgets the claims,
// and a file or JSON that cannot be read never costs the records.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SampleWorld.h"
#include "framework/save/LocalSave.h"
#include "platform/core/Application.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/tables/ExampleTableItemKeys.h"

namespace Zindle::UserData {
namespace {

using platform::SystemLanguage;
using sampletest::SampleWorld;
using Table::ExampleTableItemKeys;

std::filesystem::path SaveFileOf(const SampleWorld& w) { return w.dataDir() / ExampleUserDatas::FILE_NAME; }

// Keeps the order of the days, so a comparison with the ladder also fails on a swapped, doubled or
// missing day.
std::vector<std::string> DayKeys(const ExampleUserAttendance& attendance) {
  std::vector<std::string> keys;
  for (const auto& day : attendance.datas) keys.push_back(day->key);
  return keys;
}

const std::vector<std::string> kLadder = {
    ExampleTableItemKeys::Attendance_10001, ExampleTableItemKeys::Attendance_10002,
    ExampleTableItemKeys::Attendance_10003, ExampleTableItemKeys::Attendance_10004,
    ExampleTableItemKeys::Attendance_10005, ExampleTableItemKeys::Attendance_10006,
    ExampleTableItemKeys::Attendance_10007};

// A file the framework's save container would write: version, then JSON.
void WriteSaveFile(const SampleWorld& w, const std::string& version, const std::string& json) {
  // Goes through the real save container, so the tests can give a file any version without knowing
  // how the version is laid out in it.
  LocalSave save;
  save.Open(ExampleUserDatas::FILE_NAME, version, true);
  // A fatal assertion leaves only this helper. The calling test goes on, with the failure already
  // recorded.
  ASSERT_TRUE(save.SaveFile(json));
  ASSERT_TRUE(std::filesystem::exists(SaveFileOf(w)));
}

TEST(ExampleUserDatas, TheSaveFileIsTheGoldenFileByteForByte) {
  // The start time and the device language are part of the saved records, so the bytes can only
  // match the golden file while the world's clock and language stay fixed.
  SampleWorld w;  // 2021-09-01 12:00, Korean
  ExampleUserDataManager::Initialize();
  ASSERT_TRUE(ExampleUserDataManager::UserData()->Save());
  auto written = platform::File::ReadAllBytes(SaveFileOf(w).string());
  auto golden = platform::File::ReadAllBytes(std::string(ZINDLE_SOURCE_DIR) + "/tests/samples/ExampleUserDatas.golden");
  ASSERT_TRUE(written);
  ASSERT_TRUE(golden);
  // Both buffers are turned into strings over their full range, so a zero byte would not cut the
  // comparison short.
  EXPECT_EQ(std::string(written->begin(), written->end()), std::string(golden->begin(), golden->end()));
}

TEST(ExampleUserDatas, AFirstStartGetsTheDefaults) {
  SampleWorld w;
  ExampleUserDataManager::Initialize();
  const ExampleUser* user = ExampleUserDataManager::User();
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->level, 1);
  EXPECT_EQ(user->exp, 0);
  EXPECT_EQ(user->gold, 100);
  EXPECT_EQ(user->gem, 1);
  EXPECT_EQ(user->cloudLoadTime.Ticks, 0);
  EXPECT_TRUE(ExampleUserDataManager::Option()->isBGM);
  EXPECT_TRUE(ExampleUserDataManager::Option()->isSFX);
  const ExampleUserDatas& records = *ExampleUserDataManager::UserData();
  EXPECT_EQ(DayKeys(records.attendances), kLadder);
  EXPECT_EQ(records.attendances.curIndex, 0);
  const auto& pass = ExampleUserDataManager::BattlePass()->battlePassData;
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->Star(), 0);
  EXPECT_EQ(pass->Tier(), 1);
  const ExampleUserSystem* system = ExampleUserDataManager::System();
  // The start time is taken from the world's clock and not from the machine's, which makes an
  // exact comparison possible.
  EXPECT_EQ(system->startTime.Ticks, platform::DateTime(2021, 9, 1, 12, 0, 0).Ticks());
  EXPECT_EQ(system->systemLanguage, SystemLanguage::Korean);
  EXPECT_FALSE(std::filesystem::exists(SaveFileOf(w)));  // nothing is saved unasked
}

TEST(ExampleUserDatas, TheDeviceLanguageIsReducedToTheSamplesLanguages) {
  // Each pair is the device's language and the one kept. The first eight stay as they are and the
  // last three fall back to English; Simplified Chinese is among those, although Traditional
  // Chinese is kept.
  const std::pair<SystemLanguage, SystemLanguage> cases[] = {
      {SystemLanguage::French, SystemLanguage::French},
      {SystemLanguage::German, SystemLanguage::German},
      {SystemLanguage::Japanese, SystemLanguage::Japanese},
      {SystemLanguage::Korean, SystemLanguage::Korean},
      {SystemLanguage::Portuguese, SystemLanguage::Portuguese},
      {SystemLanguage::Spanish, SystemLanguage::Spanish},
      {SystemLanguage::ChineseTraditional, SystemLanguage::ChineseTraditional},
      {SystemLanguage::English, SystemLanguage::English},
      {SystemLanguage::Russian, SystemLanguage::English},
      {SystemLanguage::ChineseSimplified, SystemLanguage::English},
      {SystemLanguage::Afrikaans, SystemLanguage::English},
  };
  for (auto [device, kept] : cases) {
    SCOPED_TRACE(static_cast<int>(device));
    EXPECT_EQ(ExampleUserSystem::ReduceLanguage(device), kept);
  }
}

TEST(ExampleUserDatas, AReloadKeepsTheCountersAndForgetsEveryClaim) {
  SampleWorld w;
  ExampleUserDataManager::Initialize();
  // Holding the pointer keeps the first container alive through the second Initialize, so the two
  // can be compared by address and the old records still read.
  std::shared_ptr<ExampleUserDatas> first = ExampleUserDataManager::UserData();
  // The values set from here on differ from the defaults, so a field that was lost on the way
  // would show up as its default after the reload.
  first->user.level = 7;
  first->user.exp = 42;
  first->user.gold = 1234;
  first->user.gem = 56;
  first->user.cloudLoadTime = platform::DateTime(2021, 9, 1);
  first->option.isBGM = false;
  // Two claims are made and the index is set by hand to 2. Only the index is expected back: the
  // JSON of a day holds nothing but its key.
  first->attendances.datas[0]->SetReward();
  first->attendances.datas[1]->SetReward();
  first->attendances.curIndex = 2;
  first->system.systemLanguage = SystemLanguage::Japanese;
  auto& pass = *first->battlepass->battlePassData;
  // The battle pass is not part of the JSON, so the stars and both claimed tiers set here have to
  // read 0 after the reload.
  pass.SetStar(37);
  pass.SetRewardFree(3);
  pass.SetRewardPremium(1);
  ASSERT_TRUE(first->Save());

  // Plays the restart inside the same world: a new container is made and filled from the file just
  // saved.
  ExampleUserDataManager::Initialize();
  std::shared_ptr<ExampleUserDatas> second = ExampleUserDataManager::UserData();
  ASSERT_NE(second, first);
  EXPECT_EQ(second->user.level, 7);
  EXPECT_EQ(second->user.exp, 42);
  EXPECT_EQ(second->user.gold, 1234);
  EXPECT_EQ(second->user.gem, 56);
  EXPECT_EQ(second->user.cloudLoadTime.Ticks, 0);  // never carried over
  EXPECT_FALSE(second->option.isBGM);
  EXPECT_TRUE(second->option.isSFX);
  EXPECT_EQ(second->system.systemLanguage, SystemLanguage::Japanese);
  EXPECT_EQ(second->system.startTime.Ticks, first->system.startTime.Ticks);
  EXPECT_EQ(DayKeys(second->attendances), kLadder);
  EXPECT_EQ(second->attendances.curIndex, 2);
  for (const auto& day : second->attendances.datas) EXPECT_FALSE(day->IsRewarded()) << day->key;
  ASSERT_NE(second->battlepass->battlePassData, nullptr);
  // The new container must have a pass of its own; sharing the old one would bring back its 37
  // stars.
  EXPECT_NE(second->battlepass->battlePassData, first->battlepass->battlePassData);
  EXPECT_EQ(second->battlepass->battlePassData->Star(), 0);
  EXPECT_EQ(second->battlepass->battlePassData->rewardFreeTier, 0);
  EXPECT_EQ(second->battlepass->battlePassData->rewardPrimiumTier, 0);
}

TEST(ExampleUserDatas, AFileOfAnotherVersionIsDeletedAndTheDefaultsUsed) {
  SampleWorld w;
  // Level 9 and gold 999 would be seen below if the records were read in spite of the version; 1
  // and 100 prove that the defaults were used.
  WriteSaveFile(w, "20210901_0002", R"({"user": {"level": 9, "gold": 999}})");
  ExampleUserDataManager::Initialize();
  EXPECT_FALSE(std::filesystem::exists(SaveFileOf(w)));
  EXPECT_EQ(ExampleUserDataManager::User()->level, 1);
  EXPECT_EQ(ExampleUserDataManager::User()->gold, 100);
}

TEST(ExampleUserDatas, AFileOfThisVersionWithUnreadableJsonStartsFromTheDefaults) {
  // Text that is no JSON the save container throws away itself; JSON that is
  // no container of records the records refuse, with an error.
  const struct {
    const char* json;
    // Errors expected from the records. The first text lacks its closing braces and is dropped
    // before it reaches them, so 0. The second is valid JSON with a word where a number belongs
    // and the third is an array, so each gives 1.
    int errors;
  } cases[] = {{R"({"user": {"level": 9)", 0}, {R"({"user": {"level": "nine"}})", 1}, {"[1, 2]", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // A new world for each case, so that no file or record of the case before can satisfy the
    // checks.
    SampleWorld w;
    WriteSaveFile(w, ExampleUserDatas::FILE_VERSION, c.json);
    // Opened after the file is written, so only messages from Initialize are counted.
    platform::LogCapture log;
    ExampleUserDataManager::Initialize();
    EXPECT_EQ(log.Count(platform::LogType::Error, "[ExampleUserDatas] the save file cannot be read"), c.errors);
    EXPECT_EQ(ExampleUserDataManager::User()->level, 1);
    EXPECT_EQ(ExampleUserDataManager::User()->gold, 100);
    EXPECT_EQ(DayKeys(ExampleUserDataManager::UserData()->attendances), kLadder);
    ASSERT_NE(ExampleUserDataManager::BattlePass()->battlePassData, nullptr);
  }
}

TEST(ExampleUserDatas, JsonIsTheRecordsByNameWithoutTheBattlePass) {
  SampleWorld w;
  ExampleUserDataManager::Initialize();
  ExampleUserDatas& records = *ExampleUserDataManager::UserData();
  // Cuts the seven days to two, only to keep the expected text short.
  records.attendances.datas.resize(2);
  // The comparison is on text, so the order of records and fields matters too. The first Ticks
  // value is the world's start, 2021-09-01 12:00, and 23 is the number of the Korean language. A
  // day is written without its claim, which is why a reload forgets it.
  EXPECT_EQ(records.ToJson(),
            R"({"system":{"startTime":{"Ticks":637660944000000000},"version":0,"systemLanguage":23},)"
            R"("user":{"level":1,"exp":0,"gold":100,"gem":1,"cloudLoadTime":{"Ticks":0}},)"
            R"("attendances":{"curIndex":0,"datas":[{"key":"Attendance_10001"},{"key":"Attendance_10002"}]},)"
            R"("option":{"isBGM":true,"isSFX":true}})");
}

TEST(ExampleUserDatas, AnImportOfEmptyOrUnreadableJsonIsRefusedAndTheRecordsKept) {
  SampleWorld w;
  ExampleUserDataManager::Initialize();
  ExampleUserDatas& records = *ExampleUserDataManager::UserData();
  records.user.gold = 777;
  records.attendances.curIndex = 3;
  const auto pass = records.battlepass->battlePassData;
  // The texts are empty, cut off, an array, and an object with a word for the gold. The last one
  // fails only while a field is being read, so the live records must not be filled in as the
  // reading goes along.
  for (const char* text : {"", "{\"user\": ", "[1, 2]", "{\"user\": {\"gold\": \"lots\"}}"}) {
    SCOPED_TRACE(text);
    platform::LogCapture log;
    EXPECT_FALSE(records.FromJson(text));
    // The capture is made anew for each text, so exactly one error is asked of every refusal.
    EXPECT_EQ(log.Count(platform::LogType::Error, "[ExampleUserDatas]"), 1);
    EXPECT_EQ(records.user.gold, 777);
    EXPECT_EQ(records.attendances.curIndex, 3);
    EXPECT_EQ(records.battlepass->battlePassData, pass);
  }
  // Readable JSON (the cloud copy) replaces the records; the battle pass starts afresh.
  EXPECT_TRUE(records.FromJson(R"({"user": {"level": 4, "gold": 12}, "attendances": {"curIndex": 5}})"));
  EXPECT_EQ(records.user.level, 4);
  EXPECT_EQ(records.user.gold, 12);
  EXPECT_EQ(records.attendances.curIndex, 5);
  ASSERT_NE(records.battlepass->battlePassData, nullptr);
  // Unlike a refused import, a successful one replaces the pass, even though this JSON says
  // nothing about it.
  EXPECT_NE(records.battlepass->battlePassData, pass);
}

TEST(ExampleUserDatas, CopyingAContainerReadFromJsonKeepsTheRecordsItLacks) {
  SampleWorld w;
  ExampleUserDataManager::Initialize();
  ExampleUserDatas& records = *ExampleUserDataManager::UserData();
  const auto pass = records.battlepass->battlePassData;
  auto fromJson = platform::FromJson<ExampleUserDatas>(R"({"user": {"level": 3, "gem": 9}})");
  ASSERT_TRUE(fromJson);
  // The battle pass is optional in the container, and after reading JSON it is empty. Copy has to
  // check for that before it reads the source's pass.
  EXPECT_FALSE(fromJson->battlepass.has_value());
  records.Copy(*fromJson);
  EXPECT_EQ(records.user.level, 3);
  EXPECT_EQ(records.user.gem, 9);
  EXPECT_EQ(records.battlepass->battlePassData, pass);

  // A map that lacks records copies nothing into them.
  records.Copy(platform::OrderedMap<std::string, IUserData*>{});
  EXPECT_EQ(records.user.level, 3);
  // A record of another class under a name is no source either.
  ExampleUserOption stray;
  // Set to something other than the default true, so that the copy into the option record can be
  // seen.
  stray.isBGM = false;
  // The same option record stands under both names. Under "user" its class does not fit and it is
  // passed over; under "option" it fits, so isBGM becomes false.
  records.Copy(platform::OrderedMap<std::string, IUserData*>{{"user", &stray}, {"option", &stray}});
  EXPECT_EQ(records.user.level, 3);
  EXPECT_FALSE(records.option.isBGM);
}

TEST(ExampleUserDatas, TheMapFollowsItsContainerAndAnswersByNameAndClass) {
  SampleWorld w;
  ExampleUserDatas records;
  // Fills the map from name to record that GetData searches; this container is built without the
  // manager.
  records.CreateDatas();
  // The answer is the address of the container's own member. A wrong class and an unknown name
  // both give null.
  EXPECT_EQ(records.GetData<ExampleUser>("user"), &records.user);
  EXPECT_EQ(records.GetData<ExampleUserOption>("user"), nullptr);
  EXPECT_EQ(records.GetData<ExampleUser>("nobody"), nullptr);
  // The map holds pointers to members of its container. A move must point them at the new
  // container's members, or they would still lead into the old one.
  ExampleUserDatas moved = std::move(records);
  EXPECT_EQ(moved.GetData<ExampleUser>("user"), &moved.user);
  EXPECT_EQ(moved.GetData<ExampleUserBattlePass>("battlepass"), &*moved.battlepass);
  // The same holds for a copy: its map must lead to its own records, or a change through the copy
  // would land in the source.
  ExampleUserDatas copied = moved;
  EXPECT_EQ(copied.GetData<ExampleUserAttendance>("attendances"), &copied.attendances);
  ExampleUser other;
  // SetData puts an outside record in the map and returns it. From here the name "user" no longer
  // leads to copied.user.
  EXPECT_EQ(copied.SetData("user", &other), &other);
  EXPECT_EQ(copied.GetData<ExampleUser>("user"), &other);
  std::vector<std::string> names;
  for (const auto& [name, record] : copied.datas) names.push_back(name);
  // The names come in the order they were entered, and replacing the user record left it in second
  // place.
  EXPECT_EQ(names, (std::vector<std::string>{"system", "user", "attendances", "battlepass", "option"}));
}

}  // namespace
}  // namespace Zindle::UserData
