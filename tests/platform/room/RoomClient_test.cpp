// The client API against the in-process server: refusals and failures,
// lobbies and room lists, properties, offline mode, the connection's life,
// network destroy and leaver clean-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "OwnerProbe.h"
#include "RoomTestSupport.h"
#include "platform/core/Log.h"
#include "platform/room/TcpTransport.h"

namespace {

using namespace roomtest;

// The fixture's two helpers work as a pair: rooms made from Friend options in the Sql lobby are
// the ones the list test filters by C0 and C1.
class RoomClientTest : public InProcessRoomTest {
 protected:
  // Starts from MatchOptions(code), which puts the code under C0, and adds two room properties. C1
  // turns up in room lists, while "secret" is set only to show that a property can exist in the
  // room and still stay out of the listing.
  static RoomOptions Friend(const std::string& code) {
    RoomOptions o = MatchOptions(code);
    o.customRoomProperties["C1"] = Value("Friend");
    o.customRoomProperties["secret"] = Value("not listed");
    return o;
  }
  // GetCustomRoomList takes a text filter only for a lobby of this type; a default-built
  // TypedLobby is refused.
  static TypedLobby Sql() { return {"Lobby", LobbyType::SqlLobby}; }
};

// A refused request returns false, or null for Instantiate, from the call itself, so no frame has
// to pass. A is never connected; B is, and runs into the refusals that depend on its current
// state.
TEST_F(RoomClientTest, RequestsThatCannotBeSentAreRefusedAtOnce) {
  GameClient& a = Add("A", false);
  a.Do([&](RoomClient& rc) {
    LogCapture capture;
    EXPECT_FALSE(rc.JoinRandomOrCreateRoom(MatchParams("Personal")));
    EXPECT_FALSE(rc.CreateRoom("x"));
    EXPECT_FALSE(rc.GetCustomRoomList(Sql(), "C0 = 'x'"));
    EXPECT_FALSE(rc.LeaveRoom());
    EXPECT_EQ(rc.Instantiate("Unit/PlayerUnit", {}, Quaternion::identity()), nullptr);
    EXPECT_FALSE(rc.CurrentRoom());
    // Adds up both severities: a refusal has to leave some trace in the log, but the test does not
    // fix at which level.
    EXPECT_GT(capture.Count(LogType::Warning) + capture.Count(LogType::Error), 0);
    return 0;
  });
  GameClient& b = Add("B");
  b.Do([&](RoomClient& rc) {
    LogCapture capture;
    EXPECT_FALSE(rc.ConnectUsingSettings());             // connected already
    EXPECT_FALSE(rc.GetCustomRoomList({}, "C0 = 'x'"));  // lists by filter need an SQL lobby
    EXPECT_FALSE(rc.GetCustomRoomList(Sql(), ""));
    EXPECT_FALSE(rc.SetOfflineMode(true));  // not while connected
    // True means only that the request was started. The room exists for this client once InRoom
    // holds, and until then the pending request blocks the JoinRoom below.
    EXPECT_TRUE(rc.CreateRoom("R"));
    EXPECT_FALSE(rc.JoinRoom("R"));  // one request at a time
    return 0;
  });
  ASSERT_TRUE(Settle([&] { return b.client().InRoom(); }));
  b.Do([&](RoomClient& rc) {
    LogCapture capture;
    EXPECT_FALSE(rc.CreateRoom("S"));                                                       // in a room
    EXPECT_EQ(rc.InstantiateRoomObject("x", {}, Quaternion::identity()) != nullptr, true);  // master may
    EXPECT_FALSE(rc.CurrentRoom()->SetCustomProperties({}));                                // nothing to send
    return 0;
  });
}

// These requests pass the client's own checks and return true; the server's refusal arrives later
// as a callback, which the recorder keeps as "kind:code". In between the client is in Joining, and
// afterwards it must be back on the master server, able to send the next request.
TEST_F(RoomClientTest, FailuresComeBackAsCallbacksWithCodes) {
  GameClient& host = Add("Host");
  GameClient& g = Add("Guest");
  RoomOptions two;
  // The host alone fills a room for one player. The same room therefore serves two cases: joining
  // "Full" fails because there is no place left, and creating "Full" fails because the name is
  // taken.
  two.maxPlayers = 1;
  host.Do([&](RoomClient& rc) { return rc.CreateRoom("Full", two); });
  ASSERT_TRUE(Settle([&] { return host.client().InRoom(); }));

  // One refused request and the exact text the recorder must hold once the answer is in.
  struct Step {
    std::function<bool(RoomClient&)> request;
    std::string expected;
  };
  std::vector<Step> steps = {
      {[](RoomClient& rc) { return rc.JoinRoom("Nowhere"); }, "joinfailed:32758"},
      {[](RoomClient& rc) { return rc.JoinRoom("Full"); }, "joinfailed:32765"},
      {[](RoomClient& rc) { return rc.CreateRoom("Full"); }, "createfailed:32766"},
      {[](RoomClient& rc) { return rc.JoinRandomRoom(MatchParams("Personal")); }, "randomfailed:32760"},
      {[](RoomClient& rc) {
         // The filter ends in a word that is no comparison, so the whole request fails. Room
         // options are passed as well, yet no room is created as a fallback: the loop below checks
         // that the guest is still outside a room.
         JoinRandomParams p = MatchParams("Personal");
         p.sqlLobbyFilter = "C0 = 'Personal' AND DROP";
         return rc.JoinRandomOrCreateRoom(p, "", MatchOptions("Personal"));
       },
       "randomfailed:-2"},
      {[](RoomClient& rc) {
         JoinRandomParams p;  // a filter in the default lobby
         p.sqlLobbyFilter = "C0 = 'Personal'";
         return rc.JoinRandomRoom(p);
       },
       "randomfailed:-2"},
  };
  for (const Step& s : steps) {
    // Two steps expect the same "randomfailed:-2". After the first the count is 1, so the second
    // has to wait for 2; merely asking whether the text is present would pass at once on the old
    // entry.
    int before = g.rec().Count(s.expected);
    ASSERT_TRUE(g.Do(s.request)) << s.expected;
    EXPECT_EQ(g.client().NetworkClientState(), ClientState::Joining);
    ASSERT_TRUE(Settle([&] { return g.rec().Count(s.expected) == before + 1; })) << s.expected;
    EXPECT_EQ(g.client().NetworkClientState(), ClientState::ConnectedToMasterServer);  // free to try again
    EXPECT_FALSE(g.client().InRoom());
  }
  // An unnamed room gets a name from the server.
  g.Do([](RoomClient& rc) { return rc.CreateRoom(""); });
  ASSERT_TRUE(Settle([&] { return g.client().InRoom(); }));
  EXPECT_FALSE(g.client().CurrentRoom()->name().empty());
  g.Do([](RoomClient& rc) { return rc.LeaveRoom(); });
  // Waits for both conditions, because the guest must have dropped the room and be ready on the
  // master server before it can send the JoinRoom below.
  ASSERT_TRUE(Settle([&] { return g.client().IsConnectedAndReady() && !g.client().CurrentRoom(); }));

  // A closed room refuses joiners too.
  host.Do([](RoomClient& rc) {
    // The limit goes up first. With one player of four the room is no longer full, so the refusal
    // below can only come from its being closed: 32764, not the 32765 seen earlier.
    rc.CurrentRoom()->SetMaxPlayers(4);
    return rc.CurrentRoom()->SetIsOpen(false);
  });
  // The change comes from the host and the join from the guest, so the host's update needs frames
  // to reach the server before the guest asks.
  Frames(2);
  g.Do([](RoomClient& rc) { return rc.JoinRoom("Full"); });
  ASSERT_TRUE(Settle([&] { return g.rec().Has("joinfailed:32764"); }));
}

// Of the three rooms, "123" and "789" satisfy the filter and "456" fails it on C0. "789" is
// hidden, which leaves a list of one.
TEST_F(RoomClientTest, RoomListsShowMatchingVisibleRoomsWithLobbyPropertiesOnly) {
  GameClient& h1 = Add("H1");
  GameClient& h2 = Add("H2");
  GameClient& h3 = Add("H3");
  GameClient& guest = Add("Guest");
  h1.Do([&](RoomClient& rc) { return rc.CreateRoom("123", Friend("Personal"), Sql()); });
  h2.Do([&](RoomClient& rc) { return rc.CreateRoom("456", Friend("Team"), Sql()); });
  RoomOptions hidden = Friend("Personal");
  hidden.isVisible = false;
  h3.Do([&](RoomClient& rc) { return rc.CreateRoom("789", hidden, Sql()); });
  ASSERT_TRUE(Settle([&] { return h1.client().InRoom() && h2.client().InRoom() && h3.client().InRoom(); }));

  ASSERT_TRUE(
      guest.Do([&](RoomClient& rc) { return rc.GetCustomRoomList(Sql(), "C0 = 'Personal' AND C1 = 'Friend'"); }));
  ASSERT_TRUE(Settle([&] { return guest.rec().Has("roomlist:1"); }));
  const RoomInfo& info = guest.rec().lastList.at(0);
  EXPECT_EQ(info.name, "123");
  EXPECT_EQ(info.playerCount, 1);
  EXPECT_EQ(info.maxPlayers, 8);
  EXPECT_EQ(info.customProperties, (PropertyTable{{"C0", Value("Personal")}, {"C1", Value("Friend")}}));
  // The counters cover the whole server, not the filtered list: the guest is the one player
  // outside a room, and the three hosts sit in three rooms, the hidden one included.
  EXPECT_EQ(guest.client().CountOfPlayersOnMaster(), 1);
  EXPECT_EQ(guest.client().CountOfPlayersInRooms(), 3);
  EXPECT_EQ(guest.client().CountOfRooms(), 3);

  // A bad filter is refused by the server; no list arrives.
  guest.Do([&](RoomClient& rc) {
    LogCapture capture;
    // The client checks only that there is a filter and an SQL lobby, so this call returns true.
    // The refusal is logged while Service handles the answer, which is why Service runs here, with
    // the capture still alive.
    EXPECT_TRUE(rc.GetCustomRoomList(Sql(), "C0 = 'Personal' OR 1; --"));
    rc.Service();
    EXPECT_EQ(capture.Count(LogType::Warning, "GetRoomList failed"), 1);
    return 0;
  });
  EXPECT_EQ(guest.rec().Count("roomlist:1"), 1);

  // In the default lobby, members get the list pushed as rooms change.
  GameClient& watcher = Add("Watcher");
  watcher.Do([](RoomClient& rc) { return rc.JoinLobby(); });
  // The list starts empty although three rooms exist, since those belong to the SQL lobby. Only
  // "Open", created without a lobby, counts here and brings the list to 1.
  ASSERT_TRUE(Settle([&] { return watcher.rec().Has("joinedlobby") && watcher.rec().Has("roomlist:0"); }));
  EXPECT_TRUE(watcher.client().InLobby());
  guest.Do([](RoomClient& rc) { return rc.CreateRoom("Open"); });
  ASSERT_TRUE(Settle([&] { return watcher.rec().Has("roomlist:1"); }));
  EXPECT_EQ(watcher.rec().lastList.at(0).name, "Open");
}

// A creates the room and so is actor 1, B is actor 2. Plain writes show in the writer's cache at
// once; writes with expected values show nowhere until the server has accepted them.
TEST_F(RoomClientTest, PropertiesMergeRemoveAndCompareAndSet) {
  GameClient& a = Add("A");
  GameClient& b = Add("B");
  // Properties set before joining travel with the join.
  a.Do([](RoomClient& rc) { return rc.LocalPlayer()->SetCustomProperties({{"team", Value(uint8_t(2))}}); });
  a.Do([](RoomClient& rc) { return rc.CreateRoom("P"); });
  ASSERT_TRUE(Settle([&] { return a.client().InRoom(); }));
  b.Do([](RoomClient& rc) { return rc.JoinRoom("P"); });
  ASSERT_TRUE(Settle([&] { return b.client().InRoom() && a.rec().Has("entered:2"); }));
  EXPECT_EQ(b.client().CurrentRoom()->GetPlayer(1)->CustomProperties().at("team"), Value(uint8_t(2)));
  a.Do([](RoomClient& rc) {
    rc.SetNickName("Renamed");
    return 0;
  });
  ASSERT_TRUE(Settle([&] { return b.client().CurrentRoom()->GetPlayer(1)->nickName() == "Renamed"; }));

  // Set-if-absent: both try, the server keeps the first; the loser's cache is not touched.
  a.Do([](RoomClient& rc) {
    // The second table holds the values the server must find for the write to go through, and a
    // null Value stands for an absent key. A's write of 10.0 arrives first; when B's 11.0 arrives
    // the key is present, so it is dropped.
    return rc.CurrentRoom()->SetCustomProperties({{"rgecd", Value(10.0)}}, {{"rgecd", Value()}});
  });
  b.Do([](RoomClient& rc) {
    return rc.CurrentRoom()->SetCustomProperties({{"rgecd", Value(11.0)}}, {{"rgecd", Value()}});
  });
  EXPECT_FALSE(a.client().CurrentRoom()->CustomProperties().count("rgecd"));  // waits for the server
  ASSERT_TRUE(Settle([&] { return a.rec().Has("roomprops:rgecd") && b.rec().Has("roomprops:rgecd"); }));
  // The extra frames give a wrongly accepted second write time to show up. Without them the count
  // of 1 could be read too early and prove nothing.
  Frames(3);
  EXPECT_EQ(a.rec().Count("roomprops:rgecd"), 1);
  for (GameClient* g : {&a, &b}) EXPECT_EQ(g->client().CurrentRoom()->CustomProperties().at("rgecd"), Value(10.0));

  // Plain writes: last writer wins for each key; null removes a key everywhere.
  a.Do([](RoomClient& rc) { return rc.CurrentRoom()->SetCustomProperties({{"x", Value(1)}, {"y", Value(1)}}); });
  // Sent after A's write, so the server applies it second: x goes from 1 to 2. This table does not
  // mention y, which therefore keeps A's 1.
  b.Do([](RoomClient& rc) { return rc.CurrentRoom()->SetCustomProperties({{"x", Value(2)}}); });
  EXPECT_EQ(a.client().CurrentRoom()->CustomProperties().at("x"), Value(1));  // the writer's cache at once
  ASSERT_TRUE(Settle([&] { return b.rec().Has("roomprops:x,y"); }));
  Frames(3);
  for (GameClient* g : {&a, &b}) {
    EXPECT_EQ(g->client().CurrentRoom()->CustomProperties().at("x"), Value(2));
    EXPECT_EQ(g->client().CurrentRoom()->CustomProperties().at("y"), Value(1));
  }
  // B removes a property of another player, so the write is not limited to one's own. The key must
  // vanish from A's cache and from the server's record, not linger with a null value.
  b.Do([](RoomClient& rc) { return rc.CurrentRoom()->GetPlayer(1)->SetCustomProperties({{"team", Value()}}); });
  ASSERT_TRUE(Settle([&] { return a.rec().Has("playerprops:1:team"); }));
  EXPECT_FALSE(a.client().LocalPlayer()->CustomProperties().count("team"));
  EXPECT_FALSE(server_->FindRoom("P")->playerProps.at(1).count("team"));
  EXPECT_FALSE(a.rec().cacheBehind);
}

// Offline requests take effect inside the call, while their callbacks wait for the next Step. The
// test reads the state on both sides of that step to pin down the difference.
TEST_F(RoomClientTest, OfflineModeHasOnePlayerRoomsWithTheSameCallbacks) {
  GameClient& a = Add("A");
  a.Do([](RoomClient& rc) {
    // Disconnect only begins the closing. Until a later step finishes it the client still counts
    // as connected, and offline mode is refused; the Settle below waits for that.
    rc.Disconnect();
    LogCapture capture;
    EXPECT_FALSE(rc.SetOfflineMode(true));  // still disconnecting
    return 0;
  });
  ASSERT_TRUE(Settle([&] { return !a.client().IsConnected(); }));
  ASSERT_TRUE(a.Do([](RoomClient& rc) { return rc.SetOfflineMode(true); }));
  EXPECT_TRUE(a.client().OfflineMode());
  RoomOptions tutorial;
  tutorial.customRoomProperties = {{"C0", Value("Personal")}};
  // A closed, hidden room for one player still lets in the player who creates it.
  tutorial.isVisible = tutorial.isOpen = false;
  tutorial.maxPlayers = 1;
  tutorial.cleanupCacheOnLeave = false;
  GameObject* unit = nullptr;
  a.Do([&](RoomClient& rc) {
    EXPECT_TRUE(rc.JoinOrCreateRoom("TutorialRoom", tutorial));
    EXPECT_TRUE(rc.InRoom());  // at once
    EXPECT_FALSE(rc.IsConnectedAndReady());
    EXPECT_FALSE(rc.IsConnected());
    EXPECT_TRUE(rc.IsMasterClient());
    EXPECT_EQ(rc.CurrentRoom()->name(), "TutorialRoom");
    unit = rc.Instantiate("Unit/TownUnit", Vector3(1, 0, 0), Quaternion::identity());
    EXPECT_NE(rc.InstantiateRoomObject("Unit/TownAIUnit", {}, Quaternion::identity()), nullptr);
    return 0;
  });
  ASSERT_NE(unit, nullptr);
  // The Ref is taken while the object is alive and turns false once it is destroyed. The last
  // check needs it, as the raw pointer would by then point to freed memory.
  Ref<GameObject> unitRef(unit);
  NetworkView* view = unit->GetComponent<NetworkView>();
  EXPECT_EQ(view->viewID(), 1001);
  EXPECT_TRUE(view->IsMine());
  EXPECT_EQ(view->owner(), a.client().LocalPlayer());
  // In a one-player room the local player also controls the room object, which is view 1 here.
  EXPECT_TRUE(a.client().GetView(1)->IsMine());
  EXPECT_FALSE(a.rec().Has("joined"));  // callbacks come with the next frame
  a.Step();
  EXPECT_TRUE(a.rec().Has("created") && a.rec().Has("joined"));

  a.Do([&](RoomClient& rc) {
    EXPECT_TRUE(view->RPC(&TestUnit::OnTransform, Vector3(2, 0, 0), Quaternion::identity()));
    EXPECT_TRUE(rc.CurrentRoom()->SetCustomProperties({{"k", Value(true)}}));
    EXPECT_FALSE(rc.JoinRandomOrCreateRoom());  // one room at a time
    return 0;
  });
  // Read before the next Step: the call ran inside RPC itself, with no frame or server in between.
  EXPECT_EQ(unit->GetComponent<TestUnit>()->r5Calls, 1);
  a.Step();
  EXPECT_TRUE(a.rec().Has("roomprops:k"));
  EXPECT_EQ(server_->RoomNames().size(), 0u);  // nothing reached the server

  // A later connect ends offline mode and its room.
  a.Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); });
  EXPECT_FALSE(a.client().OfflineMode());
  EXPECT_FALSE(a.client().InRoom());
  ASSERT_TRUE(Settle([&] { return a.client().IsConnectedAndReady(); }));
  EXPECT_TRUE(a.rec().Has("left"));
  EXPECT_FALSE(unitRef);
}

// Three ways to lose a connection, each reported with its own cause: the client's own request,
// silence for too long, and the server closing it.
TEST_F(RoomClientTest, DisconnectTimeoutAndKickEndTheConnectionWithACause) {
  GameClient& a = Add("A");
  GameClient& b = Add("B");
  std::vector<std::string> states;
  // Added when A is already connected, so the trace begins at Joining and holds nothing of the
  // first connect.
  a.client().AddStateChangedListener([&](ClientState, ClientState now) { states.push_back(ClientStateName(now)); });
  a.Do([](RoomClient& rc) { return rc.CreateRoom("D"); });
  ASSERT_TRUE(Settle([&] { return a.client().InRoom(); }));
  b.Do([](RoomClient& rc) { return rc.JoinRoom("D"); });
  ASSERT_TRUE(Settle([&] { return b.client().InRoom(); }));

  a.Do([](RoomClient& rc) {
    rc.Disconnect();
    return 0;
  });
  EXPECT_EQ(a.client().NetworkClientState(), ClientState::Disconnecting);
  EXPECT_TRUE(a.client().IsConnected());
  a.Step();
  EXPECT_EQ(a.client().NetworkClientState(), ClientState::Disconnected);
  EXPECT_FALSE(a.client().CurrentRoom());
  EXPECT_TRUE(a.rec().Has("left"));
  EXPECT_TRUE(a.rec().Has("disconnected:DisconnectByClientLogic"));
  EXPECT_EQ(states, (std::vector<std::string>{"Joining", "Joined", "Disconnecting", "Disconnected"}));
  // When actor 1 goes, the remaining player is told of the departure and becomes master client
  // itself.
  ASSERT_TRUE(Settle([&] { return b.rec().Has("playerleft:1") && b.rec().Has("master:2"); }));

  // Unserviced past keep-alive plus the time-out: the connection is lost.
  b.Do([](RoomClient& rc) {
    rc.SetKeepAliveInBackground(0.1);
    return 0;
  });
  // 9.0 seconds without service are still within the limit. The step that follows services the
  // client, so the 10.2 seconds after it are a fresh gap, and that one is too long.
  b.world().AdvanceRealTime(9.0);
  b.Step();
  EXPECT_TRUE(b.client().IsConnected());
  b.world().AdvanceRealTime(10.2);
  b.Step();
  EXPECT_TRUE(b.rec().Has("disconnected:ClientTimeout"));
  EXPECT_FALSE(server_->FindRoom("D"));

  // The server closing the connection (abuse) is DisconnectByServerLogic.
  GameClient& c = Add("C");
  RoomServerSettings tight;
  tight.maxStrikes = 1;
  tight.log = [](ServerLogLevel, const std::string&) {};
  RoomServer strict(tight);
  // The connector holds the strict server by reference and hands it to the transports it makes, so
  // the server must live as long as they are in use. Setting a connector leaves the present
  // connection alone; it is used from the next connect on.
  c.client().SetConnector([&strict] {
    struct Broken : InProcessTransport {
      using InProcessTransport::InProcessTransport;
      // The frame is taken by value, so the edit touches this copy alone before it moves on to the
      // real Send. Writing index 4 requires frames of at least five bytes.
      void Send(Bytes frame) override {
        frame[4] = 99;  // a wrong protocol version
        InProcessTransport::Send(std::move(frame));
      }
    };
    return std::make_unique<Broken>(strict);
  });
  // A connected client refuses ConnectUsingSettings, so the old connection has to be closed, and
  // the closing finished by a step, before the new connector can come into play.
  c.Do([](RoomClient& rc) {
    rc.Disconnect();
    return 0;
  });
  c.Step();
  c.Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); });
  {
    // The scope makes C's world current before the capture is built. Locals are destroyed in
    // reverse order, so the capture also ends while that world is still current.
    World::Scope scope(c.world());
    LogCapture capture;
    c.Step();
    c.Step();
  }
  EXPECT_TRUE(c.rec().Has("disconnected:DisconnectByServerLogic"));
}

// A component target that stays registered, and a plain target and a state
// listener bound to an owner: once freed, none of them is called again.
class SelfTarget : public test::OwnerProbe, public RoomCallbacks {
 public:
  // Note writes the probe's label before the text, giving lines such as "kept: roomprops".
  void OnRoomPropertiesUpdate(const PropertyTable&) override { Note("roomprops"); }
};

// Not a component, so it does not die with its owner. It uses the owner without a check and relies
// on the client to skip it once the owner given at registration is gone.
class OwnedTarget : public RoomCallbacks {
 public:
  explicit OwnedTarget(test::OwnerProbe* owner) : owner_(owner) {}
  void OnRoomPropertiesUpdate(const PropertyTable&) override { owner_->Note("owned target roomprops"); }

 private:
  // Not owned; it must be alive whenever the callback runs.
  test::OwnerProbe* owner_;
};

// Three kinds of registration are made for each of two labels, six in all. After the "freed"
// probes are gone just the three "kept" ones may write to the log.
TEST_F(RoomClientTest, TargetsAndListenersOfAFreedOwnerAreSkipped) {
  GameClient& a = Add("A");
  std::vector<std::string> log;
  // Keeps the plain targets alive to the end, so a skipped call is due to the freed owner and not
  // to a missing target. The client gets raw pointers, which stay valid when the vector grows
  // because only the unique_ptrs move.
  std::vector<std::unique_ptr<OwnedTarget>> plainTargets;
  std::vector<test::OwnerProbe*> doomed;
  a.Do([&](RoomClient& rc) {
    for (std::string label : {"kept", "freed"}) {
      auto* self = GameObject::Create(label)->AddComponent<SelfTarget>();
      self->log = &log;
      self->label = label;
      rc.AddCallbackTarget(self);
      test::OwnerProbe* owner = test::MakeOwnerProbe(log, label);
      plainTargets.push_back(std::make_unique<OwnedTarget>(owner));
      rc.AddCallbackTarget(plainTargets.back().get(), owner);
      rc.AddStateChangedListener(owner, [owner](ClientState, ClientState now) {
        // Notes a single state, so that joining and the other changes add nothing to the exact log
        // compared at the end.
        if (now == ClientState::Leaving) owner->Note("leaving");
      });
      if (label == "freed") doomed = {self, owner};
    }
    return rc.CreateRoom("Owners");
  });
  ASSERT_TRUE(Settle([&] { return a.client().InRoom(); }));
  a.Do([&](RoomClient& rc) {
    // The owners are freed just before the property write, while their registrations are still in
    // place, so the update meets targets whose owners no longer exist.
    for (test::OwnerProbe* gone : doomed) test::FreeOwnerProbe(gone);
    return rc.CurrentRoom()->SetCustomProperties({{"lap", Value(1)}});
  });
  ASSERT_TRUE(Settle([&] { return log.size() >= 2; }));
  a.Do([](RoomClient& rc) { return rc.LeaveRoom(); });
  ASSERT_TRUE(Settle([&] { return a.rec().Has("left"); }));
  // Comparing the whole log catches a stray "freed" line as well as a missing or repeated "kept"
  // one.
  EXPECT_EQ(log, (std::vector<std::string>{"kept: roomprops", "kept: owned target roomprops", "kept: leaving"}));
}

TEST_F(RoomClientTest, ConnectingToNoServerFailsWithACause) {
  GameClient& a = Add("A", false);
  a.client().SetConnector(TcpTransport::Connector("127.0.0.1", 1));  // nothing listens on port 1
  // True says that the attempt has begun. The failure to connect arrives later as a disconnect
  // with its cause.
  ASSERT_TRUE(a.Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }));
  World::Scope scope(a.world());
  LogCapture capture;
  ASSERT_TRUE(StepUntil(
      {&a}, [&] { return a.rec().Has("disconnected:ExceptionOnConnect"); }, true));
  EXPECT_EQ(a.client().NetworkClientState(), ClientState::Disconnected);
}

TEST_F(RoomClientTest, NetworkDestroyAndLeaverCleanUp) {
  GameClient& a = Add("A");
  GameClient& b = Add("B");
  GameClient& c = Add("C");
  RoomOptions keep;  // objects of leavers stay
  keep.cleanupCacheOnLeave = false;
  a.Do([&](RoomClient& rc) { return rc.CreateRoom("Keep", keep); });
  ASSERT_TRUE(Settle([&] { return a.client().InRoom(); }));
  for (GameClient* g : {&b, &c}) g->Do([](RoomClient& rc) { return rc.JoinRoom("Keep"); });
  ASSERT_TRUE(Settle([&] { return b.client().InRoom() && c.client().InRoom(); }));
  // IDs are carried between clients, not pointers, since each client has its own copy of an object
  // and the view ID is what the copies share.
  int shot = 0, racer = 0;
  b.Do([&](RoomClient& rc) {
    shot = rc.Instantiate("Projectile/Shot", {}, Quaternion::identity())->GetComponent<NetworkView>()->viewID();
    racer = rc.Instantiate("Unit/PlayerUnit", {}, Quaternion::identity())->GetComponent<NetworkView>()->viewID();
    return 0;
  });
  // Waits for the racer, which was created after the shot, so the shot's copy on A can be taken
  // right below.
  ASSERT_TRUE(Settle([&] { return a.Unit(racer) && c.Unit(racer); }));

  // Only the owner destroys; everyone gets the pre-destroy notice first.
  Ref<TestUnit> copyOnA(a.Unit(shot));
  a.Do([&](RoomClient& rc) {
    LogCapture capture;
    EXPECT_FALSE(rc.Destroy(rc.GetView(shot)));
    return 0;
  });
  TestUnit* own = b.Unit(shot);
  EXPECT_TRUE(b.Do([&](RoomClient& rc) { return rc.Destroy(rc.GetView(shot)); }));
  // Read before another step, while the destroyed object is still there; own is a plain pointer
  // and must not be used after that.
  EXPECT_EQ(own->preDestroys, 1);
  ASSERT_TRUE(Settle([&] { return !a.client().GetView(shot) && !c.client().GetView(shot); }));
  EXPECT_FALSE(copyOnA);

  // B leaves a room without clean-up: its racer stays, owned by nobody here.
  b.Do([](RoomClient& rc) { return rc.LeaveRoom(); });
  ASSERT_TRUE(Settle([&] { return a.rec().Has("playerleft:2") && c.rec().Has("playerleft:2"); }));
  NetworkView* left = a.client().GetView(racer);
  ASSERT_NE(left, nullptr);
  // The view remembers the number 2, but no player with that number is in the room any more, so
  // looking up the owner gives null.
  EXPECT_EQ(left->ownerActorNr(), 2);
  EXPECT_EQ(left->owner(), nullptr);
  EXPECT_FALSE(left->IsMine());
  // The server's own record agrees: the destroyed shot is gone and the racer remains.
  EXPECT_EQ(server_->FindRoom("Keep")->viewIds, std::vector<int32_t>{racer});

  // With clean-up on (the default), a leaver's objects go everywhere.
  a.Do([](RoomClient& rc) { return rc.LeaveRoom(); });
  c.Do([](RoomClient& rc) { return rc.LeaveRoom(); });
  ASSERT_TRUE(Settle([&] { return !a.client().CurrentRoom() && !c.client().CurrentRoom(); }));
  a.Do([](RoomClient& rc) { return rc.CreateRoom("Clean"); });
  ASSERT_TRUE(Settle([&] { return a.client().InRoom(); }));
  c.Do([](RoomClient& rc) { return rc.JoinRoom("Clean"); });
  ASSERT_TRUE(Settle([&] { return c.client().InRoom(); }));
  int mine = c.Do([](RoomClient& rc) {
    return rc.Instantiate("Unit/PlayerUnit", {}, Quaternion::identity())->GetComponent<NetworkView>()->viewID();
  });
  ASSERT_TRUE(Settle([&] { return a.Unit(mine) != nullptr; }));
  Ref<TestUnit> copy(a.Unit(mine));
  c.Do([](RoomClient& rc) { return rc.LeaveRoom(); });
  ASSERT_TRUE(Settle([&] { return a.client().GetView(mine) == nullptr; }));
  // The view lookup can already fail while the object still exists; the extra frame lets its
  // removal finish before the Ref is checked.
  Frames(1);
  EXPECT_FALSE(copy);
}

// RpcWithArgs does not check name or arguments before sending, so it returns true for all three
// calls. They fail when they are to be run, which for the sender's own copy is at once: two
// warnings for the arguments, one for the unknown name, and no handler run.
TEST_F(RoomClientTest, RemoteCallsWithWrongArgumentsOrNamesRunNothing) {
  GameClient& a = Add("A");
  a.Do([](RoomClient& rc) { return rc.CreateRoom("M"); });
  ASSERT_TRUE(Settle([&] { return a.client().InRoom(); }));
  a.Do([&](RoomClient& rc) {
    NetworkView* view = rc.Instantiate("Unit/PlayerUnit", {}, Quaternion::identity())->GetComponent<NetworkView>();
    LogCapture capture;
    EXPECT_TRUE(view->RpcWithArgs("R5", {Value(1), Value(2)}));       // sent, but "R5" takes (Vector3, Quaternion)
    EXPECT_TRUE(view->RpcWithArgs("R5", {Value(Vector3(1, 1, 1))}));  // too few
    EXPECT_TRUE(view->RpcWithArgs("R99", {}));
    EXPECT_EQ(view->GetComponent<TestUnit>()->r5Calls, 0);
    EXPECT_EQ(capture.Count(LogType::Warning, "do not fit"), 2);
    EXPECT_EQ(capture.Count(LogType::Warning, "no method 'R99'"), 1);
    return 0;
  });
}

TEST(RoomValue, TextFormsAreStable) {
  const std::pair<Value, const char*> cases[] = {
      {Value("Team"), "Team"},
      {Value(true), "True"},
      {Value(false), "False"},
      {Value(uint8_t(2)), "2"},
      {Value(int32_t(-7)), "-7"},
      {Value(int64_t(123456789012345)), "123456789012345"},
      {Value(0.1), "0.1"},
      {Value(1.0), "1"},
      {Value(0.1f), "0.1"},
      {Value(-1.5e-7), "-1.5e-07"},
      {Value(std::numeric_limits<double>::quiet_NaN()), "NaN"},
      {Value(-std::numeric_limits<double>::infinity()), "-Infinity"},
      {Value(Vector3(1, 0.5f, -2)), "(1, 0.5, -2)"},
      {Value(Quaternion::identity()), "(0, 0, 0, 1)"},
      {Value(), ""},
  };
  for (auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text) << ValueTypeName(value.type());
  EXPECT_EQ(Value(true).ToString(), Value(true).ToString());
  EXPECT_FALSE(Value(int32_t(1)) == Value(uint8_t(1)));  // equality keeps the type; the text form does not
  EXPECT_EQ(Value(int32_t(1)).ToString(), Value(uint8_t(1)).ToString());
  EXPECT_EQ(ValueAs<float>(Value(1.5f)), 1.5f);
  // A conversion that does not fit gives an empty optional; 1.5 is not cut down to 1.
  EXPECT_FALSE(ValueAs<int32_t>(Value(1.5f)).has_value());
}

}  // namespace

namespace {

// Counts the callbacks it receives. It registers nothing itself and leaves that to the base class,
// which listens only while the component is enabled.
class JoinWatcher : public platform::room::RoomCallbacksBehaviour {
 public:
  void OnJoinedRoom() override { ++joins; }
  void OnLeftRoom() override { ++lefts; }
  int joins = 0, lefts = 0;
};

// Offline mode makes the test independent of a server: room calls succeed at once, and the next
// Step delivers their callbacks.
TEST(RoomCallbacksBehaviour, ListensWhileEnabled) {
  test::TestWorld w;
  auto& rc = platform::room::RoomClient::Of(w.world());
  auto* watcher = platform::GameObject::Create("Callbacks")->AddComponent<JoinWatcher>();
  ASSERT_TRUE(rc.SetOfflineMode(true));
  ASSERT_TRUE(rc.CreateRoom("Solo"));
  w->Step();
  EXPECT_EQ(watcher->joins, 1);
  // Disabled before the room is left, so the callback of that departure finds no listener and
  // lefts stays 0.
  watcher->SetEnabled(false);
  ASSERT_TRUE(rc.LeaveRoom());
  w->Step();
  EXPECT_EQ(watcher->lefts, 0);
  watcher->SetEnabled(true);
  ASSERT_TRUE(rc.CreateRoom("Again"));
  // Destroyed between CreateRoom and the Step that would deliver its callback. The watcher pointer
  // is dangling from here on, so the last check asks the client and not the watcher.
  platform::DestroyImmediate(watcher->gameObject());  // a dead target is skipped, never called
  w->Step();
  EXPECT_TRUE(rc.InRoom());
}

}  // namespace
