// The cheat commands as a tester types them into the console: on two worlds in
// one room of the in-process room service, each with its racer, and against
// the in-process backend with the game's functions (one test account, one
// normal account); the argument helpers; no cheats outside a test build.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevToolsWorld.h"
#include "GameHarness.h"
#include "backend/game/GameFunctions.h"
#include "devtools/cheats/CheatSystem.h"
#include "devtools/console/Console.h"
#include "framework/states/BaseGameState.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/room/RoomClient.h"
#include "racers/RacerWorld.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitState.h"
#include "tables/TableAccess.h"

namespace {

using Brakkel::Console;
using harness::HarnessWorld;
using platform::TimeSpan;

// World A logs in with this id, the one listed in the backend's testCustomIds, and world B with
// the other; the gold test relies on that difference.
constexpr const char* kTester = "cheat-tester";
constexpr const char* kPlayer = "cheat-player";

// Counts the "OnDungeonLeave" that reach the game and the UI side.
int cheatLeavesHeard = 0;
struct CheatLeaveGameProbe : Zindle::BaseGameState {
  void OnEvent(Zindle::EventMessage& msg) override {
    if (msg.Msg == "OnDungeonLeave") ++cheatLeavesHeard;
  }
};
// Installed next to the game-side probe, so a single LeaveDungeon should raise the shared counter
// by two.
struct CheatLeaveUIProbe : Zindle::BaseUISubState<> {
  void OnEvent(Zindle::EventMessage& msg) override {
    // The base handler runs first, so the probe adds to the sub state's normal event handling
    // instead of replacing it.
    BaseUISubState<>::OnEvent(msg);
    if (msg.Msg == "OnDungeonLeave") ++cheatLeavesHeard;
  }
};

// Fixture for the two-world tests. When a test body begins, both worlds are logged in and in the
// same room, each owns a racer that both can look up by view id, and the console and cheats are
// installed in both.
class CheatRace : public ::testing::Test {
 protected:
  // The steps depend on each other: backend functions before login, connection before the room,
  // both players present before racers are created, and the console last. A failed ASSERT here
  // ends SetUp, and gtest then skips the test body, so tests need not check the set-up again.
  void SetUp() override {
    harness::HarnessOptions o;
    o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B")};
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    o.backend.testCustomIds = {kTester};
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    auto registered = GameServer::RegisterGameFunctions(h->backend());
    ASSERT_TRUE(registered) << registered.message();
    // Indexed by world, so a third world in the options would need a third id here.
    const char* ids[] = {kTester, kPlayer};
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      // Work on a world goes through Do, which makes that world the current one; the singletons
      // used inside are then that world's own.
      ASSERT_TRUE(w.Do([&] {
        GlobalData::Data()->IsTestMode = true;
        Data::Instance()->Initialize();
        NetworkManager::Instance()->Initialize();
        NetworkManager::GameProxy()->REQ_Login(ids[i]);
        PoolManager::Instance()->Initialize();
        return w.room().ConnectUsingSettings();
      }));
    }
    // The loop above only starts the logins and connections. Waiting afterwards lets both worlds
    // make progress together, and the room calls below need a ready connection.
    ASSERT_TRUE(Until(Every([](HarnessWorld& w) { return w.backend().IsClientLoggedIn(); }), "logged in"));
    ASSERT_TRUE(Until(Every([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), "connected"));
    platform::room::RoomOptions options;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      ASSERT_TRUE(w.Do([&] { return w.room().JoinOrCreateRoom("cheats", options); }));
      // World A is waited into the room before B tries, so the first call creates "cheats" and the
      // second joins it rather than both racing to create it.
      ASSERT_TRUE(Until([&] { return w.room().InRoom(); }, "joined"));
    }
    // Being in the room is not enough: each client must also have heard of the other.
    ASSERT_TRUE(Until(Every([](HarnessWorld& w) { return w.room().CurrentRoom()->PlayerCount() == 2; }), "met"));
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      racers.push_back(w.Do([&] {
        // The racers start at x = 0 and x = 4, so they do not stand on top of each other.
        PlayerUnit* unit = racertest::CreateRacer(FirstUnitKey(), platform::Vector3(static_cast<float>(i) * 4, 0, 0));
        if (unit) unit->SetForceGravity(false);  // no ground here: the racer stays where it is put
        // 0 stands for a racer that could not be created; the assertion after the call turns it
        // into a set-up failure.
        return unit ? unit->viewID() : 0;
      }));
      ASSERT_NE(racers.back(), 0);
    }
    // A racer created in one world reaches the other through the room, so both ids are looked up
    // in both worlds before a test may compare them.
    ASSERT_TRUE(Until(Every([this](HarnessWorld& w) {
                        return w.Do([&] {
                          for (int id : racers)
                            if (UnitManager::Instance()->GetUnit(id) == nullptr) return false;
                          return true;
                        });
                      }),
                      "both racers everywhere"));
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      // The && keeps the order: the cheats are installed only once the console exists to take
      // their commands.
      ASSERT_TRUE(w.Do([] { return Console::Install() != nullptr && CheatSystem::Install() != nullptr; }));
    }
    h->StepRounds(2);
  }

  HarnessWorld& A() { return h->world(0); }
  HarnessWorld& B() { return h->world(1); }

  // The returned closure holds its own copy of the test and asks each world afresh whenever it is
  // called, which suits a condition polled by Until. It captures the fixture, so it must not
  // outlive it.
  std::function<bool()> Every(std::function<bool(HarnessWorld&)> test) {
    return [this, test] {
      for (size_t i = 0; i < h->size(); ++i)
        if (!test(h->world(i))) return false;
      return true;
    };
  }
  // Steps the harness until the condition holds or the limit of 10 is reached. The result carries
  // the description and the worlds' log report, so a timeout can be read from the test output
  // alone.
  testing::AssertionResult Until(const std::function<bool()>& condition, const char* what) {
    harness::DriveResult r = h->StepUntil(condition, 10, what);
    if (r) return testing::AssertionSuccess();
    return testing::AssertionFailure() << r.failure << "\n" << h->LogReport();
  }

  // The unit table's first and second keys (in the current world).
  static std::string FirstUnitKey() { return Zindle::Table::TableAccess::GetTableUnitDictionary()->begin()->first; }
  // Needs at least two units in the table; with only one, std::next would give the end iterator,
  // which may not be dereferenced.
  std::string SecondUnitKey() {
    return A().Do([] { return std::next(Zindle::Table::TableAccess::GetTableUnitDictionary()->begin())->first; });
  }
  std::string FirstKey() {
    return A().Do([] { return FirstUnitKey(); });
  }
  // The console line run on `w`, the buffer cleared before.
  void Run(HarnessWorld& w, const std::string& line) {
    // The buffer is cleared first, so a later search in Buffer finds only what this line, or
    // something after it, has printed.
    w.Do([&] {
      Console::singleton()->consoleText.clear();
      Console::RunCommand(line);
    });
  }
  std::string Buffer(HarnessWorld& w) {
    return w.Do([] { return Console::singleton()->consoleText; });
  }
  // The key of the unit as this world sees it. A missing unit, model or data gives an empty
  // string, so a polling condition simply stays false until the change has arrived.
  std::string KeyIn(HarnessWorld& w, int viewId) {
    return w.Do([&] {
      GameUnit* unit = UnitManager::Instance()->GetUnit(viewId);
      GameUnitModel* model = unit ? unit->UnitModel() : nullptr;
      return model && model->unitData ? model->unitData->key : std::string();
    });
  }
  int32_t Gold(HarnessWorld& w) {
    // -1 marks a world without user data, so it cannot pass for an empty purse.
    return w.Do([] { return Data::User::Main() ? Data::User::Main()->gold : -1; });
  }

  std::unique_ptr<harness::GameHarness> h;
  // racers[0] belongs to world A and racers[1] to B; the ids are the same in both worlds.
  std::vector<int> racers;
};

// The last word is seconds, then minutes, hours and days going backwards. "1 2 3 4" is 86400 +
// 7200 + 180 + 4 = 93784 seconds. A word that is no number counts as 0 but keeps its place, so "1
// x 5" is 3605 seconds.
TEST_F(CheatRace, TheClockCommandsMoveTheDebugOffsetByTheirWordsFromTheEnd) {
  constexpr int64_t minute = 60, hour = 60 * minute, day = 24 * hour;
  struct Case {
    const char* line;
    int64_t seconds;
  } cases[] = {
      {"AddTime 1 2 3 4", day + 2 * hour + 3 * minute + 4},
      {"AddTime 30", 30},
      {"AddTime 1 x 5", hour + 5},
      {"AddTime 9 1 0 0 0", day},  // words before the last four are ignored
      {"AddTime", 0},
      {"SubTime 1 0", -minute},
      {"AddTimeDay 2", 2 * day},
      {"SubTimeHour 3", -3 * hour},
      {"AddTimeMinute x", 0},
      {"SubTimeSecond 7", -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The offset is carried from case to case, so each one is measured as a difference from its
    // own starting point.
    const TimeSpan before = A().Do([] { return UtilTime::Offset(); });
    Run(A(), c.line);
    EXPECT_EQ((A().Do([] { return UtilTime::Offset(); }) - before).Ticks(), c.seconds * TimeSpan::TicksPerSecond);
  }
  // Past the calendar's end the clock would stand still: refused, with an error.
  const TimeSpan before = A().Do([] { return UtilTime::Offset(); });
  // The largest 32-bit integer still parses as a number, so it is the date range check that has to
  // stop it, not the parser.
  Run(A(), "AddTimeDay 2147483647");
  EXPECT_EQ(A().Do([] { return UtilTime::Offset(); }).Ticks(), before.Ticks());
  EXPECT_NE(Buffer(A()).find("out of its date range"), std::string::npos) << Buffer(A());
  // A million days is about 2738 years; the same check has to hold in the backward direction.
  Run(A(), "SubTimeDay 1000000");
  EXPECT_EQ(A().Do([] { return UtilTime::Offset(); }).Ticks(), before.Ticks());
  // The other world's clock is its own.
  EXPECT_EQ(B().Do([] { return UtilTime::Offset(); }).Ticks(), 0);
}

TEST_F(CheatRace, ChangeUnitTurnsTheLocalRacerEverywhereAndABadWordSendsNothing) {
  // A number picks a unit by its place in the table, counted from 1.
  Run(A(), "ChangeUnit 2");
  ASSERT_TRUE(
      Until([&] { return KeyIn(A(), racers[0]) == SecondUnitKey() && KeyIn(B(), racers[0]) == SecondUnitKey(); },
            "the second unit key on both worlds"));
  EXPECT_EQ(KeyIn(B(), racers[1]), FirstKey());  // the other player's racer stays
  Run(A(), "ChangeUnit 1");
  ASSERT_TRUE(Until([&] { return KeyIn(A(), racers[0]) == FirstKey() && KeyIn(B(), racers[0]) == FirstKey(); },
                    "the first unit key on both worlds"));

  const size_t units = A().Do([] { return Zindle::Table::TableAccess::GetTableUnitDictionary()->size(); });
  // An unknown key and the two numbers just outside the valid range 1 to units, tried with both
  // commands.
  for (const std::string& bad : {std::string("NoSuchUnit"), std::string("0"), std::to_string(units + 1)}) {
    SCOPED_TRACE(bad);
    Run(A(), "ChangeUnit " + bad);
    EXPECT_NE(Buffer(A()).find("ChangeUnit: "), std::string::npos) << Buffer(A());
    Run(A(), "ChangeUnitAll " + bad);
    EXPECT_NE(Buffer(A()).find("ChangeUnitAll: "), std::string::npos) << Buffer(A());
  }
  // Time for a wrongly sent change to cross the room; checked at once, the keys below would look
  // right even if one were on its way.
  h->StepSeconds(0.5);
  EXPECT_EQ(KeyIn(A(), racers[0]), FirstKey());
  EXPECT_EQ(KeyIn(B(), racers[0]), FirstKey());

  // A key is sent as it is; every racer this client controls turns, and only those.
  Run(B(), "ChangeUnitAll " + SecondUnitKey());
  ASSERT_TRUE(Until([&] { return KeyIn(A(), racers[1]) == SecondUnitKey(); }, "B's racer turned on A"));
  // A's racer would turn by a message too, so the check that it stayed needs the same delay.
  h->StepSeconds(0.5);
  EXPECT_EQ(KeyIn(A(), racers[0]), FirstKey());  // A's racer is A's to change
}

TEST_F(CheatRace, ForceStartWritesOnlyTheStartPropertyGoalFinishesAndLeaveDungeonLeaves) {
  // Counted on B before the command, so that the later "+ 1" shows the command added one property
  // and no side entries.
  const size_t propertiesBefore =
      B().Do([] { return platform::room::RoomClient::Current().CurrentRoom()->CustomProperties().size(); });
  Run(A(), "ForceStart PvPScene_2");
  ASSERT_TRUE(Until(
      [&] {
        // Read on B although A typed the command, which shows that the property went through the
        // room and was not just set locally.
        return B().Do([] {
          const auto& props = platform::room::RoomClient::Current().CurrentRoom()->CustomProperties();
          auto it = props.find(RoomProperty::Room::CheatStart);
          return it != props.end() && it->second == platform::room::Value(std::string("PvPScene_2"));
        });
      },
      "\"rms\" on B"));
  EXPECT_EQ(B().Do([] { return platform::room::RoomClient::Current().CurrentRoom()->CustomProperties().size(); }),
            propertiesBefore + 1);

  // A sinking racer may not reach its goal; a running one does at once.
  A().Do([&] { UnitManager::Instance()->GetUnit(racers[0])->SetStateImmediately<GameUnitStateWater>(); });
  Run(A(), "Goal");
  EXPECT_TRUE(
      A().Do([&] { return UnitManager::Instance()->GetUnit(racers[0])->IsCurrentState<GameUnitStateWater>(); }));
  // The racer is put into the entry state, so the next Goal starts from a state that lets it
  // through.
  A().Do([&] {
    UnitManager::Instance()->GetUnit(racers[0])->SetForceStateImmediately(Zindle::StateType::Of<GameUnitStateEntry>(),
                                                                          nullptr);
  });
  Run(A(), "Goal");
  EXPECT_TRUE(A().Do([&] { return UnitManager::Instance()->GetUnit(racers[0])->IsCurrentState<GameUnitStateGoal>(); }));
  // Goal touches the racer of the world it was typed in; B's own racer keeps racing.
  EXPECT_FALSE(
      B().Do([&] { return UnitManager::Instance()->GetUnit(racers[1])->IsCurrentState<GameUnitStateGoal>(); }));

  // The counter is a global shared by both probes, so it starts from zero here.
  cheatLeavesHeard = 0;
  A().Do([] {
    Zindle::GameStateManager::Instance()->SetNextStateImmediately<CheatLeaveGameProbe>();
    Zindle::UIStateManager::Instance()->AddSubStateImmediately<CheatLeaveUIProbe>();
  });
  h->StepRound();
  Run(A(), "LeaveDungeon");
  h->StepRound();
  // One from the game state and one from the UI sub state. A count of 1 would mean that one side
  // never heard the event.
  EXPECT_EQ(cheatLeavesHeard, 2);
}

TEST_F(CheatRace, AddGoldRaisesATestAccountsGoldAndTheBackendRefusesANormalOne) {
  const int32_t before = Gold(A());
  Run(A(), "AddGold 100");
  ASSERT_TRUE(Until([&] { return Gold(A()) == before + 100; }, "100 more gold"));
  // The balance and the console line are waited for separately, so the test does not depend on
  // which comes first.
  ASSERT_TRUE(Until([&] { return Buffer(A()).find("AddGold: gold is now") != std::string::npos; }, "the new balance"));

  const int32_t normal = Gold(B());
  Run(B(), "AddGold 100");
  // The refusal is awaited before the balance is read; otherwise the gold could look unchanged
  // merely because no answer had come yet.
  ASSERT_TRUE(Until([&] { return Buffer(B()).find("AddGold refused") != std::string::npos; }, "the refusal"));
  EXPECT_EQ(Gold(B()), normal);
}

// Empty text gives no list at all, while two spaces in a row give an empty word between them, so
// later words keep their positions.
TEST(CheatArguments, WordsAreSplitAtSingleSpacesAndNumbersAreWholeIntegers) {
  EXPECT_FALSE(CheatBase::GetParams("").has_value());
  EXPECT_EQ(*CheatBase::GetParams("1 x  5"), (std::vector<std::string>{"1", "x", "", "5"}));
  struct Case {
    const char* text;
    int index;
    const char* word;
    int32_t number;
  } cases[] = {
      {"12 abc", 0, "12", 12}, {"12 abc", 1, "abc", 0}, {"12 abc", 2, "", 0},
      {"-7", 0, "-7", -7},     {"5x", 0, "5x", 0},      {"2147483648", 0, "2147483648", 0},
      {"", 0, "", 0},          {"3 4", -1, "", 0},
  };
  // An index outside the words, -1 included, gives "" and 0. A number must fill its whole word and
  // fit 32 bits: "5x" gives 0, and so does 2147483648, one past the maximum.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.index));
    EXPECT_EQ(CheatSystem::ConvertText(c.text, c.index), c.word);
    EXPECT_EQ(CheatSystem::ConvertNumber(c.text, c.index), c.number);
  }
}

TEST(CheatTestBuildsOnly, TheCheatsComeInTheirOrderAfterTheConsoleAndNotAtAllOutsideATestBuild) {
  {
    devtoolstest::ConsoleWorld w;
    ASSERT_NE(CheatSystem::Install(), nullptr);
    w.Step();
    std::vector<std::string> names;
    for (const auto& c : w.console().consoleCommands) names.push_back(c.CommandName());
    // Compared in order, so a cheat that is added, renamed or moved must be changed here as well.
    const std::vector<std::string> cheats{"MineAttack",
                                          "ChangeUnit",
                                          "ChangeUnitAll",
                                          "ForceStart",
                                          "AddGold",
                                          "AddTime",
                                          "AddTimeDay",
                                          "AddTimeHour",
                                          "AddTimeMinute",
                                          "AddTimeSecond",
                                          "SubTime",
                                          "SubTimeDay",
                                          "SubTimeHour",
                                          "SubTimeMinute",
                                          "SubTimeSecond",
                                          "Goal",
                                          "ShowMediationDebugger",
                                          "OpenCollectionAll",
                                          "HideCollectionAll",
                                          "LeaveDungeon"};
    // Without this guard the subtraction below could step before the start of the vector.
    ASSERT_GE(names.size(), cheats.size());
    // Only the tail is compared, so the console's built-in commands in front of the cheats may
    // change freely.
    EXPECT_EQ(std::vector<std::string>(names.end() - static_cast<long>(cheats.size()), names.end()), cheats);
    // Outside a race the racer commands find no racer and do nothing.
    Console::RunCommand("Goal");
    Console::RunCommand("ChangeUnit 1");
    Console::RunCommand("ForceStart");  // outside a room
    w.Step();
    // The commands must also not have brought a UnitManager into being while looking for a racer.
    EXPECT_FALSE(UnitManager::IsValid());
  }
  {
    // The scope above has closed, so its world is gone before this one, with test mode off, is set
    // up.
    devtoolstest::DevToolsWorld w(false);
    EXPECT_EQ(CheatSystem::Install(), nullptr);
    // The template is loaded and instantiated directly, going round Install and its refusal, so
    // the object itself has to notice that it does not belong here.
    const CheatSystem* original = platform::Resources::Load<CheatSystem>(CheatSystem::TemplatePath);
    ASSERT_NE(original, nullptr);
    platform::Instantiate(original);  // placed by mistake: gone at once
    w.Step();
    EXPECT_EQ(platform::FindObjectOfType<CheatSystem>(), nullptr);
  }
}

}  // namespace
