#pragma once
// Shared pieces of the room-service tests: a game client (one world with its
// room client and a callback recorder), a networked test unit, a driver
// that steps several worlds in turn until something holds, and a fixture of
// clients on one in-process server.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RemoteCall.h"
#include "platform/room/RoomClient.h"
#include "platform/room/server/InProcessTransport.h"

namespace roomtest {

using namespace platform;
using namespace platform::room;

// A networked object's component: streams its pose, takes "R5", records
// its creation and pre-destroy notices.
class TestUnit : public Component,
                 public INetworkObservable,
                 public INetworkInstantiateCallback,
                 public INetworkViewCallback {
 public:
  void OnNetworkInstantiate(const NetworkMessageInfo& info) override {
    instantiated = true;
    creatorActor = info.Sender ? info.Sender->actorNumber() : -1;
    data = info.view->instantiationData();
    info.view->AddCallbackTarget(this);
  }
  // The remote call "R5".
  void OnTransform(Vector3 p, const Quaternion& q, const NetworkMessageInfo& i) {
    ++r5Calls;
    r5Sender = i.Sender ? i.Sender->actorNumber() : -1;
    transform()->SetPositionAndRotation(p, q);
  }
  void OnSerializeView(NetworkStream& stream, const NetworkMessageInfo&) override {
    if (stream.IsWriting()) {
      if (silent) return;
      stream.SendNext(transform()->position());
      stream.SendNext(transform()->rotation());
    } else {
      ++streamCalls;
      auto p = stream.ReceiveNextAs<Vector3>();
      auto q = stream.ReceiveNextAs<Quaternion>();
      if (p && q) {
        streamed = *p;
        ++streamReads;
      }
    }
  }
  void OnPreNetDestroy(NetworkView*) override { ++preDestroys; }

  bool silent = false;  // writes nothing to the stream
  int streamCalls = 0;  // reads, with or without a pose
  bool instantiated = false;
  int creatorActor = 0;
  std::vector<Value> data;
  int r5Calls = 0;
  int r5Sender = 0;
  Vector3 streamed;
  int streamReads = 0;
  int preDestroys = 0;
};
ZCLASS(TestUnit, Component, RPCS(RPC("R5", &TestUnit::OnTransform)))

inline GameObject* MakeTestUnit(const std::string& path, const Vector3& position, const Quaternion& rotation) {
  GameObject* go = GameObject::Create(path);
  go->transform()->SetPositionAndRotation(position, rotation);
  go->AddComponent<TestUnit>();
  return go;
}

// Records the callbacks as lines, and whether each change callback found the
// changed values in this client's own cache already.
class Recorder : public RoomCallbacks {
 public:
  explicit Recorder(RoomClient& client) : client_(client) {}
  void OnConnectedToMaster() override { Add("connected"); }
  void OnDisconnected(DisconnectCause cause) override {
    Add(std::string("disconnected:") + DisconnectCauseName(cause));
  }
  void OnJoinedLobby() override { Add("joinedlobby"); }
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
    lastList = rooms;
    Add("roomlist:" + std::to_string(rooms.size()));
  }
  void OnCreatedRoom() override { Add("created"); }
  void OnCreateRoomFailed(int32_t code, const std::string&) override { Add("createfailed:" + std::to_string(code)); }
  void OnJoinedRoom() override { Add("joined"); }
  void OnJoinRoomFailed(int32_t code, const std::string&) override { Add("joinfailed:" + std::to_string(code)); }
  void OnJoinRandomFailed(int32_t code, const std::string&) override { Add("randomfailed:" + std::to_string(code)); }
  void OnLeftRoom() override { Add("left"); }
  void OnPlayerEnteredRoom(const PlayerPtr& p) override { Add("entered:" + std::to_string(p->actorNumber())); }
  void OnPlayerLeftRoom(const PlayerPtr& p) override { Add("playerleft:" + std::to_string(p->actorNumber())); }
  void OnMasterClientSwitched(const PlayerPtr& p) override {
    Add("master:" + std::to_string(p ? p->actorNumber() : 0));
  }
  void OnRoomPropertiesUpdate(const PropertyTable& changed) override {
    std::string keys;
    for (auto& [k, v] : changed) {
      keys += (keys.empty() ? "" : ",") + k;
      auto* room = client_.CurrentRoom();
      auto it = room ? room->CustomProperties().find(k) : PropertyTable::iterator{};
      bool present = room && it != room->CustomProperties().end();
      if (v.IsNull() ? present : (!present || !(it->second == v))) cacheBehind = true;
    }
    Add("roomprops:" + keys);
  }
  void OnPlayerPropertiesUpdate(const PlayerPtr& p, const PropertyTable& changed) override {
    std::string keys;
    for (auto& [k, v] : changed) {
      keys += (keys.empty() ? "" : ",") + k;
      auto it = p->CustomProperties().find(k);
      bool present = it != p->CustomProperties().end();
      if (v.IsNull() ? present : (!present || !(it->second == v))) cacheBehind = true;
    }
    Add("playerprops:" + std::to_string(p->actorNumber()) + ":" + keys);
  }

  bool Has(const std::string& line) const {
    for (auto& l : lines)
      if (l == line) return true;
    return false;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }

  std::vector<std::string> lines;
  std::vector<RoomInfo> lastList;
  bool cacheBehind = false;

 private:
  void Add(std::string line) { lines.push_back(std::move(line)); }
  RoomClient& client_;
};

// One game client: a world, its room client and a recorder.
class GameClient {
 public:
  GameClient(const std::string& name, RoomConnector connector)
      : world_(test::OptionsFor(dir_.path(), name)), client_(RoomClient::Of(world_)), recorder_(client_) {
    client_.SetConnector(std::move(connector));
    client_.SetInstantiateFunction(MakeTestUnit);
    client_.AddCallbackTarget(&recorder_);
    World::Scope scope(world_);
    client_.SetNickName(name);
    client_.SetUserId("user-" + name);
  }
  ~GameClient() { client_.RemoveCallbackTarget(&recorder_); }

  void Step() { world_.Step(); }
  // Runs `f` with this world current (engine calls need it outside frames).
  template <class F>
  auto Do(F&& f) {
    World::Scope scope(world_);
    return f(client_);
  }
  RoomClient& client() { return client_; }
  Recorder& rec() { return recorder_; }
  World& world() { return world_; }
  int actor() const { return client_.LocalPlayer()->actorNumber(); }
  TestUnit* Unit(int viewId) {
    NetworkView* v = client_.GetView(viewId);
    return v ? v->GetComponent<TestUnit>() : nullptr;
  }

 private:
  test::TempDir dir_;
  World world_;
  RoomClient& client_;
  Recorder recorder_;
};

// Steps every client in turn until `done` holds. In-process traffic settles in
// a few rounds; a TCP run also waits for the wire, up to a wall-clock bound.
inline bool StepUntil(std::vector<GameClient*> clients, const std::function<bool()>& done, bool overTcp,
                      int maxRounds = 40) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  for (int round = 0; overTcp ? std::chrono::steady_clock::now() < deadline : round < maxRounds; ++round) {
    if (done()) return true;
    for (auto* c : clients) c->Step();
    if (overTcp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

inline JoinRandomParams MatchParams(const std::string& code) {
  JoinRandomParams p;
  p.typedLobby = TypedLobby{"Lobby", LobbyType::SqlLobby};
  p.sqlLobbyFilter = "C0 = '" + code + "' AND C1 = 'Match'";
  return p;
}

inline RoomOptions MatchOptions(const std::string& code) {
  RoomOptions o;
  o.maxPlayers = 8;
  o.customRoomProperties = {{"C0", Value(code)}, {"C1", Value("Match")}};
  o.customRoomPropertiesForLobby = {"C0", "C1"};
  o.cleanupCacheOnLeave = false;
  return o;
}

// Clients of one in-process server on a settable clock, connected and stepped
// the way every room test does it.
class InProcessRoomTest : public ::testing::Test {
 protected:
  InProcessRoomTest() {
    RoomServerSettings s;
    s.clock = [this] { return clock_; };
    s.log = [](ServerLogLevel, const std::string&) {};
    server_ = std::make_unique<RoomServer>(s);
  }
  GameClient& Add(const std::string& name, bool connect = true) {
    clients_.push_back(std::make_unique<GameClient>(name, InProcessTransport::Connector(*server_)));
    GameClient& g = *clients_.back();
    if (connect) {
      EXPECT_TRUE(g.Do([](RoomClient& rc) { return rc.ConnectUsingSettings(); }));
      EXPECT_TRUE(Settle([&] { return g.client().IsConnectedAndReady(); }));
    }
    return g;
  }
  bool Settle(const std::function<bool()>& done) {
    std::vector<GameClient*> all;
    for (auto& c : clients_) all.push_back(c.get());
    return StepUntil(all, done, false);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      for (auto& c : clients_) c->Step();
  }

  double clock_ = 50;
  std::unique_ptr<RoomServer> server_;
  std::vector<std::unique_ptr<GameClient>> clients_;
};

}  // namespace roomtest
