// The saved-record lifecycle on a fixture record: a missing record gives
// first-start defaults completed from the tables, a present one is imported,
// and JSON is read into a fresh record of the record's own class.
#include "gamedata/records/UserDataBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "gamedata/records/IData.h"
#include "platform/core/Class.h"
#include "platform/core/Log.h"

namespace recordtest {

// lv starts at 1 so that a JSON entry without an lv still has a known value to check. The key
// lives in the IData base, which is why FIELDS lists lv alone.
struct FixtureEntry : UserData::IData {
  FixtureEntry() = default;
  FixtureEntry(std::string k, int v) : IData(std::move(k)), lv(v) {}
  int lv = 1;
};
ZCLASS(FixtureEntry, UserData::IData, FIELDS(lv))

// Records which lifecycle steps ran; Import copies every field of another fixture.
class FixtureRecord : public UserData::UserDataRecord<FixtureRecord> {
 public:
  int gold = 100;
  std::string nick = "guest";
  std::vector<FixtureEntry> entries;
  std::vector<std::string> steps;  // not saved

  // Sets gold to 0 while the constructor gives 100, so a gold of 0 proves that this step ran. nick
  // is left as it was.
  void Initialize() override {
    steps.push_back("Initialize");
    gold = 0;
    entries.clear();
  }
  // Adds the entry only to an empty list, so entries that are already there stay untouched.
  void OnStart() override {
    steps.push_back("OnStart");
    // Completed from the "tables": one entry per known key.
    if (entries.empty()) entries.push_back(FixtureEntry("U_0001", 1));
  }
  void OnEmpty() override { steps.push_back("OnEmpty"); }
  // The step is noted before the cast, so a call with null or a record of another class still
  // shows up in steps although it copies nothing. steps itself is not copied, which keeps each
  // record's trace its own.
  void Import(UserData::IUserData* data) override {
    steps.push_back("Import");
    auto* other = dynamic_cast<FixtureRecord*>(data);
    if (!other) return;
    gold = other->gold;
    nick = other->nick;
    entries = other->entries;
  }
};
ZCLASS(FixtureRecord, UserData::UserDataBase, FIELDS(gold, nick, entries))

}  // namespace recordtest

namespace {

using recordtest::FixtureRecord;

TEST(UserDataBase, SetDataWithoutARecordGivesDefaultsCompletedByOnStart) {
  test::TestWorld w;
  FixtureRecord record;
  record.SetData(nullptr);
  // Comparing the whole list pins the order too. Were OnStart to run first, Initialize would clear
  // the entry it had just added and the size check below would fail.
  EXPECT_EQ(record.steps, (std::vector<std::string>{"Initialize", "OnStart"}));
  EXPECT_EQ(record.gold, 0);
  ASSERT_EQ(record.entries.size(), 1u);
  EXPECT_EQ(record.entries[0].key, "U_0001");
}

TEST(UserDataBase, SetDataWithARecordImportsItOnly) {
  test::TestWorld w;
  FixtureRecord other;
  other.gold = 7;
  FixtureRecord record;
  record.SetData(&other);
  EXPECT_EQ(record.steps, (std::vector<std::string>{"Import"}));
  EXPECT_EQ(record.gold, 7);
}

TEST(UserDataBase, EmptyJsonChangesNothing) {
  test::TestWorld w;
  FixtureRecord record;
  record.gold = 55;
  record.SetDataJson("");
  EXPECT_TRUE(record.steps.empty());
  EXPECT_EQ(record.gold, 55);
}

TEST(UserDataBase, FieldsTheJsonLacksTakeTheirConstructorValuesInTheImportedCopy) {
  test::TestWorld w;
  FixtureRecord record;
  record.gold = 55;
  record.nick = "racer";
  // The JSON has no nick, so the fresh copy keeps the constructor's "guest", and importing that
  // copy overwrites "racer". The second entry has no lv and stays at 1.
  record.SetDataJson(R"({"gold": 9, "entries": [{"key": "U_0002", "lv": 4}, {"key": "U_0003"}]})");
  EXPECT_EQ(record.steps, (std::vector<std::string>{"Import"}));
  EXPECT_EQ(record.gold, 9);
  EXPECT_EQ(record.nick, "guest");
  ASSERT_EQ(record.entries.size(), 2u);
  EXPECT_EQ(record.entries[0].key, "U_0002");
  EXPECT_EQ(record.entries[0].lv, 4);
  EXPECT_EQ(record.entries[1].lv, 1);
}

TEST(UserDataBase, TextThatIsNoSuchRecordImportsNothingAndSaysWhy) {
  test::TestWorld w;
  platform::LogCapture log;
  FixtureRecord record;
  record.gold = 55;
  // Three kinds of bad text: an object cut short, an array where an object is needed, and a string
  // for the int field gold. Each one must log a single error naming the class, hence the count of
  // 3.
  for (const char* bad : {"{\"gold\": ", "[1, 2]", "{\"gold\": \"many\"}"}) record.SetDataJson(bad);
  EXPECT_TRUE(record.steps.empty());
  EXPECT_EQ(record.gold, 55);
  EXPECT_EQ(log.Count(platform::LogType::Error, "FixtureRecord"), 3);
}

TEST(UserDataBase, PrintLogsTheClassNameAndThePrettyJson) {
  test::TestWorld w;
  platform::LogCapture log;
  FixtureRecord record;
  record.Print();
  ASSERT_EQ(log.entries().size(), 1u);
  const std::string& line = log.entries()[0].message;
  EXPECT_EQ(line.rfind("FixtureRecord\n{", 0), 0u) << line;
  EXPECT_NE(line.find("\n    \"nick\": \"guest\""), std::string::npos) << line;
  // Without arguments the text is logged as it stands, so braces in a plain message survive; with
  // arguments {0} and {1} are filled in.
  UserData::UserDataBase::Log("plain {0}");
  UserData::UserDataBase::Log("gold {0} of {1}", 3, 10);
  EXPECT_TRUE(log.Contains("plain {0}"));
  EXPECT_TRUE(log.Contains("gold 3 of 10"));
}

}  // namespace
