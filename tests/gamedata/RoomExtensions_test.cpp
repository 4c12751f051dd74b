// Room and player properties as three clients on one room server write them:
// a write sends only its own key, Add lets the first writer win on every
// client, a removal reaches the others and an absent key sends nothing; and
// the teams the clients read from the "team" property.
#include "gamedata/room/RoomExtensions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "TestWorld.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/room/Teams.h"
#include "platform/room/RoomCallbacks.h"
#include "platform/room/RoomClient.h"

namespace {

using namespace harness;
using platform::room::PlayerPtr;
using platform::room::PropertyTable;
using platform::room::Value;
using Key = RoomProperty::Room;
namespace fs = std::filesystem;

// What one client heard of property changes.
struct PropertyRecorder : platform::room::RoomCallbacks {
  // One table per callback, in order of arrival. A table holds the changed keys alone, so its size
  // tells how many keys one update carried.
  std::vector<PropertyTable> room;
  std::vector<std::pair<int, PropertyTable>> players;  // actor, changed
  void OnRoomPropertiesUpdate(const PropertyTable& changed) override { room.push_back(changed); }
  void OnPlayerPropertiesUpdate(const PlayerPtr& target, const PropertyTable& changed) override {
    players.push_back({target->actorNumber(), changed});
  }
};

class RoomPropertiesTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so h and its worlds, which were given pointers to
  // these recorders, go first. Moving this below h would leave the clients with pointers to dead
  // recorders during teardown.
  PropertyRecorder heard[3];  // outlive the harness's worlds
  std::unique_ptr<GameHarness> h;

  // Brings three clients into one room in stages, each stage awaited on all three before the next
  // begins: connect, then join, then listen.
  void SetUp() override {
    HarnessOptions o;
    o.worlds = {WorldSpec("A"), WorldSpec("B"), WorldSpec("C")};
    o.contentDirectory = fs::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    auto started = GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(W(i).Do([&] { return W(i).room().ConnectUsingSettings(); }));
    Await([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }, "connected");
    // All three use the same call and the same room name, so it does not matter which client gets
    // there first and creates the room.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(W(i).Do([&] { return W(i).room().JoinOrCreateRoom("props"); }));
    Await([](HarnessWorld& w) { return w.room().InRoom() && w.room().CurrentRoom()->PlayerCount() == 3; },
          "three in one room");
    // The recorders are added once everyone is in, so nothing from the connecting and joining
    // lands in them.
    for (int i = 0; i < 3; ++i) W(i).room().AddCallbackTarget(&heard[i]);
  }

  HarnessWorld& W(int i) { return h->world(i); }
  platform::room::Room* RoomOf(int i) { return W(i).room().CurrentRoom(); }
  platform::room::Player* Me(int i) { return W(i).room().LocalPlayer().get(); }
  // Client i's view of client j's player.
  PlayerPtr PlayerIn(int i, int j) { return RoomOf(i)->GetPlayer(Me(j)->actorNumber()); }

  // Steps the harness until the condition holds for all three clients in the same check, or gives
  // up at the limit of 10 and reports what was awaited. The return type must stay void, because
  // ASSERT_TRUE returns from the function it stands in; a failure here therefore ends this helper
  // and not the calling test.
  void Await(const std::function<bool(HarnessWorld&)>& each, const char* what) {
    auto done = h->StepUntil(
        [&] {
          for (int i = 0; i < 3; ++i)
            if (!each(W(i))) return false;
          return true;
        },
        10, what);
    ASSERT_TRUE(done) << done.failure;
  }
  // Every client's cached room value under `key` reads `text`.
  void AwaitRoomValue(const char* key, const std::string& text) {
    Await(
        [&](HarnessWorld& w) {
          Value v;
          // The comparison is by text, so callers pass the printed form: "12.5" for 12.5, "100"
          // for 100.0 and "True" for true. A key that is still absent counts as not yet there.
          return RoomExtensions::TryGetCustomProperties(w.room().CurrentRoom(), key, v) && v.ToString() == text;
        },
        key);
  }
  // Runs f through client i's world and hands back its result, so that a test can assert directly
  // on what a write returned.
  template <class F>
  auto On(int i, F&& f) {
    return W(i).Do(std::forward<F>(f));
  }
};

// If a write sent the client's whole cached table, A's count-down would carry its stale
// "PvPScene_1" along and undo B's change. The order of the two flushes, B first and then A, sets
// up just that case.
TEST_F(RoomPropertiesTest, ASetSendsOnlyItsKeyAndLeavesAPeersNewerValueStanding) {
  ASSERT_TRUE(On(0, [&] { return RoomExtensions::AddCustomProperties(RoomOf(0), Key::SceneName, "PvPScene_1"); }));
  AwaitRoomValue(Key::SceneName, "PvPScene_1");
  // B changes the scene; A, not yet told, writes the count-down right after.
  On(1, [&] {
    EXPECT_TRUE(RoomExtensions::SetCustomProperties(RoomOf(1), Key::SceneName, "PvPScene_2"));
    W(1).room().Flush();
  });
  On(0, [&] {
    EXPECT_TRUE(RoomExtensions::SetCustomProperties(RoomOf(0), Key::MatchCountDown, 12.5));
    W(0).room().Flush();
  });
  AwaitRoomValue(Key::MatchCountDown, "12.5");
  // The count-down has arrived everywhere by now; the extra rounds give a late overwrite of the
  // scene name time to show before it is checked.
  h->StepRounds(5);
  for (int i = 0; i < 3; ++i) {
    Value scene;
    ASSERT_TRUE(RoomExtensions::TryGetCustomProperties(RoomOf(i), Key::SceneName, scene));
    EXPECT_EQ(scene.ToString(), "PvPScene_2") << W(i).name();
  }
  // From C's side: an update that brings the count-down must hold that one key and no scene name
  // beside it.
  for (const PropertyTable& changed : heard[2].room) {
    if (changed.count(Key::MatchCountDown)) {
      EXPECT_EQ(changed.size(), 1u) << platform::room::ToString(changed);
    }
  }
}

// Add is judged twice. The client refuses a key it already knows, and when two clients both got
// past that check, the value that was sent first stands for all.
TEST_F(RoomPropertiesTest, TheFirstAddOfTheEndCountDownStandsOnEveryClient) {
  On(0, [&] {
    EXPECT_TRUE(RoomExtensions::AddCustomProperties(RoomOf(0), Key::GameEndCountDown, 100.0));
    W(0).room().Flush();
  });
  // No step lies between A's flush and this block, so B's view still lacks the key and its first
  // Add returns true although it will lose. That own Add is enough to refuse B's second one.
  On(1, [&] {
    EXPECT_TRUE(RoomExtensions::AddCustomProperties(RoomOf(1), Key::GameEndCountDown, 200.0))
        << "B has not heard of A's yet";
    EXPECT_FALSE(RoomExtensions::AddCustomProperties(RoomOf(1), Key::GameEndCountDown, 300.0))
        << "a second Add on one client is refused at once";
    W(1).room().Flush();
  });
  // Waiting for "100" on all three includes B, which wrote 200 itself and has to end up with A's
  // value.
  AwaitRoomValue(Key::GameEndCountDown, "100");
  EXPECT_FALSE(On(2, [&] { return RoomExtensions::AddCustomProperties(RoomOf(2), Key::GameEndCountDown, 400.0); }));
  // Ten more rounds leave room for B's losing 200 to turn up late. The check after them compares
  // with Value(100.0) and not with text.
  h->StepRounds(10);
  for (int i = 0; i < 3; ++i) {
    Value end;
    ASSERT_TRUE(RoomExtensions::TryGetCustomProperties(RoomOf(i), Key::GameEndCountDown, end));
    EXPECT_EQ(end, Value(100.0)) << W(i).name();
  }
}

TEST_F(RoomPropertiesTest, ALoadMarkIsAOneKeyWriteOfThePlayer) {
  On(0, [&] {
    EXPECT_TRUE(RoomExtensions::SetCustomProperties(Me(0), RoomProperty::Player::Level, "5"));
    EXPECT_TRUE(RoomExtensions::SetCustomProperties(Me(0), RoomProperty::Player::Contry, "KR"));
  });
  // Both earlier writes must be through before B's record is cleared. The country was written
  // second, so it is the one waited for, on every client.
  Await(
      [&](HarnessWorld& w) {
        Value v;
        PlayerPtr a = w.room().CurrentRoom()->GetPlayer(Me(0)->actorNumber());
        return RoomExtensions::TryGetCustomProperties(a.get(), RoomProperty::Player::Contry, v);
      },
      "A's country");
  // From here on B's record holds nothing but what the load mark causes, which makes the exact
  // count of one update below meaningful.
  heard[1].players.clear();
  ASSERT_TRUE(
      On(0, [&] { return RoomExtensions::SetCustomProperties(Me(0), RoomProperty::Player::LoadPvPScene, true); }));
  Await([&](HarnessWorld& w) { return PlayerIn(w.index(), 0)->CustomProperties().count("lps") != 0; }, "A's lps");
  ASSERT_EQ(heard[1].players.size(), 1u);
  EXPECT_EQ(heard[1].players[0].first, Me(0)->actorNumber());
  // The whole table is compared, so a level or country sent along with the mark would fail the
  // test. The next check shows the other side: the level written earlier is still "5" in B's view.
  EXPECT_EQ(heard[1].players[0].second, (PropertyTable{{"lps", Value(true)}}));
  EXPECT_EQ(PlayerIn(1, 0)->CustomProperties().at("lv"), Value("5"));
}

// Remove answers whether there was something to remove. False means no message went out, which the
// test proves by what the other clients heard and not by the return value alone.
TEST_F(RoomPropertiesTest, RemovingAnAbsentKeySendsNothingAndARemovalReachesEveryClient) {
  heard[1].room.clear();
  heard[2].room.clear();
  EXPECT_FALSE(On(0, [&] { return RoomExtensions::RemoveCustomProperties(RoomOf(0), Key::LeaveAll); }));
  EXPECT_FALSE(On(0, [&] { return RoomExtensions::RemoveCustomProperties(Me(0), Teams::TeamPlayerProp); }));
  // Silence can be checked only after a message would have had time to arrive, hence the ten
  // rounds before looking at the records.
  h->StepRounds(10);
  EXPECT_TRUE(heard[1].room.empty());
  EXPECT_TRUE(heard[2].players.empty());

  ASSERT_TRUE(On(0, [&] { return RoomExtensions::SetCustomProperties(RoomOf(0), Key::FriendRoomStart, true); }));
  AwaitRoomValue(Key::FriendRoomStart, "True");
  ASSERT_TRUE(On(0, [&] { return RoomExtensions::RemoveCustomProperties(RoomOf(0), Key::FriendRoomStart); }));
  // No step has run since the removal, so this reads the remover's own cache. The other clients
  // lose the key later, which is why they are awaited.
  EXPECT_EQ(RoomOf(0)->CustomProperties().count(Key::FriendRoomStart), 0u) << "gone from the cache at once";
  Await([](HarnessWorld& w) { return w.room().CurrentRoom()->CustomProperties().count(Key::FriendRoomStart) == 0; },
        "the removal");
}

// A takes Red, C takes Blue and B sets nothing, so that each of the three lists should get exactly
// one player. The lists are read on B, which knows the other two teams from their properties
// alone.
TEST_F(RoomPropertiesTest, TeamsListEveryPlayerUnderTheTeamItCarries) {
  On(0, [&] { TeamExtensions::SetTeam(Me(0), Teams::Team::Red); });
  On(2, [&] { TeamExtensions::SetTeam(Me(2), Teams::Team::Blue); });
  Await(
      [&](HarnessWorld& w) {
        return TeamExtensions::GetTeam(PlayerIn(w.index(), 0).get()) == Teams::Team::Red &&
               TeamExtensions::GetTeam(PlayerIn(w.index(), 2).get()) == Teams::Team::Blue;
      },
      "the teams");
  On(1, [&] {
    // The lists are filled by this call and not by the property writes themselves, so it has to
    // come before they are read.
    Teams::UpdateTeams();
    Teams::TeamLists& lists = Teams::PlayersPerTeam();
    ASSERT_EQ(lists.size(), 3u);
    ASSERT_EQ(lists[Teams::Team::None].size(), 1u);
    // Each client has its own player objects, so players are matched across clients by actor
    // number and not by pointer.
    EXPECT_EQ(lists[Teams::Team::None][0]->actorNumber(), Me(1)->actorNumber());
    ASSERT_EQ(lists[Teams::Team::Red].size(), 1u);
    EXPECT_EQ(lists[Teams::Team::Red][0]->actorNumber(), Me(0)->actorNumber());
    ASSERT_EQ(lists[Teams::Team::Blue].size(), 1u);
    EXPECT_STREQ(TeamExtensions::GetTeamName(Me(1)), "None");
    EXPECT_STREQ(TeamExtensions::GetTeamName(PlayerIn(1, 0).get()), "Red");
    EXPECT_STREQ(TeamExtensions::GetTeamName(PlayerIn(1, 2).get()), "Blue");
    // Leaving empties the lists. The second half of the test therefore starts with no players in
    // them, and whatever is found there later was put in by the update below.
    Teams::OnLeftRoom();
    for (auto& [team, players] : Teams::PlayersPerTeam()) EXPECT_TRUE(players.empty());
  });

  // A peer's byte that is no team, and a value that is no byte.
  On(0, [&] { RoomExtensions::SetCustomProperties(Me(0), Teams::TeamPlayerProp, static_cast<uint8_t>(3)); });
  // The type matters here and not the number: the team is read from a byte, so an int32_t of 2
  // counts as no team set and C moves to None.
  On(2, [&] { RoomExtensions::SetCustomProperties(Me(2), Teams::TeamPlayerProp, int32_t{2}); });
  Await(
      [&](HarnessWorld& w) {
        // The key can be read with at() because every client already saw both team properties in
        // the wait above; on an absent key at() would throw.
        return PlayerIn(w.index(), 0)->CustomProperties().at("team") == Value(uint8_t{3}) &&
               PlayerIn(w.index(), 2)->CustomProperties().at("team") == Value(int32_t{2});
      },
      "the odd teams");
  On(1, [&] {
    // The changed table is empty on purpose: the lists are rebuilt from the properties the players
    // carry and not from what the callback passes.
    Teams::OnPlayerPropertiesUpdate(PlayerIn(1, 0), {});
    Teams::TeamLists& lists = Teams::PlayersPerTeam();
    // The two odd values end differently. C's non-byte is read as None and joins that list
    // together with B, while A's byte 3 matches no list and A is left out of all of them, though
    // its team name still reads "None".
    EXPECT_EQ(lists[Teams::Team::None].size(), 2u) << "B and C";
    EXPECT_TRUE(lists[Teams::Team::Red].empty());
    EXPECT_TRUE(lists[Teams::Team::Blue].empty());
    EXPECT_EQ(lists.size(), 3u) << "no list for a byte that is no team";
    EXPECT_STREQ(TeamExtensions::GetTeamName(PlayerIn(1, 0).get()), "None");
  });
}

TEST(TeamNames, EveryByteButRedAndBlueIsNone) {
  EXPECT_STREQ(TeamExtensions::ToTeamName(Teams::Team::Red), "Red");
  EXPECT_STREQ(TeamExtensions::ToTeamName(Teams::Team::Blue), "Blue");
  // One byte below, one just above and the largest possible one stand for the rest. The cast makes
  // enum values that have no name, as a peer's byte can.
  for (int b : {0, 3, 255}) EXPECT_STREQ(TeamExtensions::ToTeamName(static_cast<Teams::Team>(b)), "None");
  EXPECT_STREQ(TeamExtensions::GetTeamName(nullptr), "None");
}

// An offline one-player room, as the tutorial uses: writes land in the cache.
TEST(RoomPropertiesOffline, TheTutorialRoomCarriesOnlyItsMatchKind) {
  test::TestWorld w;
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  ASSERT_TRUE(client.SetOfflineMode(true));
  platform::room::RoomOptions options;
  // The room starts with a single property, so the C1 check below meets a key that was not set and
  // must answer false, whatever value it is compared with.
  options.customRoomProperties = {{RoomFilter::C0, Value(RoomFilter::C0Personal)}};
  ASSERT_TRUE(client.CreateRoom("TutorialRoom", options));
  w->Step();
  platform::room::Room* room = client.CurrentRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(RoomExtensions::IsEqualsCustomProperties(room, RoomFilter::C0, RoomFilter::C0Team));
  EXPECT_TRUE(RoomExtensions::IsEqualsCustomProperties(room, RoomFilter::C0, RoomFilter::C0Personal));
  EXPECT_FALSE(RoomExtensions::IsEqualsCustomProperties(room, RoomFilter::C1, RoomFilter::C1Match));

  EXPECT_TRUE(RoomExtensions::AddCustomProperties(room, Key::GameStartCountDownComplete, true));
  // The refusal is about the key and not the value: writing the same true again is turned down as
  // well.
  EXPECT_FALSE(RoomExtensions::AddCustomProperties(room, Key::GameStartCountDownComplete, true));
  EXPECT_TRUE(RoomExtensions::IsEqualsCustomProperties(room, Key::GameStartCountDownComplete, true));
  // Stored as a bool, the value equals both true and the text "True", so the comparison also
  // accepts the printed form.
  EXPECT_TRUE(RoomExtensions::IsEqualsCustomProperties(room, Key::GameStartCountDownComplete, "True"));
  EXPECT_TRUE(RoomExtensions::RemoveCustomProperties(room, Key::GameStartCountDownComplete));
  EXPECT_FALSE(RoomExtensions::IsEqualsCustomProperties(room, Key::GameStartCountDownComplete, true));

  // Offline is not connected: the team helpers leave the player alone.
  TeamExtensions::SetTeam(client.LocalPlayer().get(), Teams::Team::Red);
  EXPECT_EQ(TeamExtensions::GetTeam(client.LocalPlayer().get()), Teams::Team::None);
}

TEST(RoomPropertiesOffline, NoRoomOrPlayerAnswersFalse) {
  // Typed null pointers are needed to pick between the room and the player overloads; a bare
  // nullptr could not choose. Each call must answer false, or Team::None, without touching the
  // pointer.
  platform::room::Room* room = nullptr;
  platform::room::Player* player = nullptr;
  Value v;
  EXPECT_FALSE(RoomExtensions::SetCustomProperties(room, "k", 1));
  EXPECT_FALSE(RoomExtensions::SetCustomProperties(player, "k", 1));
  EXPECT_FALSE(RoomExtensions::AddCustomProperties(room, "k", 1));
  EXPECT_FALSE(RoomExtensions::AddCustomProperties(player, "k", 1));
  EXPECT_FALSE(RoomExtensions::RemoveCustomProperties(room, "k"));
  EXPECT_FALSE(RoomExtensions::RemoveCustomProperties(player, "k"));
  EXPECT_FALSE(RoomExtensions::TryGetCustomProperties(room, "k", v));
  EXPECT_FALSE(RoomExtensions::TryGetCustomProperties(player, "k", v));
  EXPECT_FALSE(RoomExtensions::IsEqualsCustomProperties(room, "k", 1));
  EXPECT_EQ(TeamExtensions::GetTeam(player), Teams::Team::None);
}

}  // namespace
