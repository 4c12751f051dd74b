// Room-service relay throughput: 8 clients in one room, each owning 2 of the
// 16 streamed views (10 stream passes a second) and making 10 remote calls a
// second, in-process and over loopback TCP. Each iteration is one frame of
// every client; "relayed" counts messages the server delivered to members.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/core/GameObject.h"
#include "platform/room/RemoteCall.h"
#include "platform/room/RoomClient.h"
#include "platform/room/TcpTransport.h"
#include "platform/room/server/InProcessTransport.h"
#include "platform/room/server/TcpRoomServer.h"

namespace {

using namespace platform;
using namespace platform::room;

class BenchUnit : public Component, public INetworkObservable {
 public:
  void OnTransform(Vector3, Quaternion) { ++calls; }
  void OnSerializeView(NetworkStream& stream, const NetworkMessageInfo&) override {
    if (stream.IsWriting()) {
      transform()->SetPosition(transform()->position() + Vector3(0.1f, 0, 0));
      stream.SendNext(transform()->position());
      stream.SendNext(transform()->rotation());
    } else {
      stream.ReceiveNext();
      stream.ReceiveNext();
      ++reads;
    }
  }
  int calls = 0, reads = 0;
};
ZCLASS_NAMED(BenchUnit, "RoomBench.BenchUnit", Component, RPCS(RPC("R5", &BenchUnit::OnTransform)))

constexpr int kClients = 8;
constexpr int kViewsPerClient = 2;

struct Bench {
  explicit Bench(bool tcp) {
    RoomServerSettings s;
    s.maxMessagesPerSecond = 1e9;  // the bench runs simulated seconds faster than real ones
    s.burstMessages = 1e9;
    s.log = [](ServerLogLevel, const std::string&) {};
    server = std::make_unique<RoomServer>(s);
    RoomConnector connector = InProcessTransport::Connector(*server);
    if (tcp) {
      tcpServer = std::make_unique<TcpRoomServer>(*server);
      uint16_t port = tcpServer->Start("127.0.0.1", 0).value_or(0);
      connector = TcpTransport::Connector("127.0.0.1", port);
    }
    auto root = std::filesystem::temp_directory_path() / ("zindle-bench-room-" + std::to_string(getpid()));
    for (int i = 0; i < kClients; ++i) {
      WorldOptions o;
      o.name = "c" + std::to_string(i);
      o.dataDirectory = root / o.name;
      worlds.push_back(std::make_unique<World>(o));
      RoomClient& rc = RoomClient::Of(*worlds.back());
      rc.SetConnector(connector);
      rc.SetInstantiateFunction([](const std::string& path, const Vector3& p, const Quaternion& q) {
        GameObject* go = GameObject::Create(path);
        go->transform()->SetPositionAndRotation(p, q);
        go->AddComponent<BenchUnit>();
        return go;
      });
      World::Scope scope(*worlds.back());
      rc.ConnectUsingSettings();
    }
    StepUntil([&] { return All([](RoomClient& rc) { return rc.IsConnectedAndReady(); }); });
    for (int i = 0; i < kClients; ++i) {
      Client(i).JoinOrCreateRoom("Bench", {}, {});
      StepUntil([&] { return Client(i).InRoom(); });
    }
    for (int i = 0; i < kClients; ++i) {
      World::Scope scope(*worlds[i]);
      for (int v = 0; v < kViewsPerClient; ++v) {
        GameObject* go =
            Client(i).Instantiate("Unit/PlayerUnit", Vector3(float(i), 0, float(v)), Quaternion::identity());
        views.push_back(go->GetComponent<NetworkView>()->viewID());
      }
    }
    StepUntil([&] {
      return All([&](RoomClient& rc) {
        for (int id : views)
          if (!rc.GetView(id)) return false;
        return true;
      });
    });
  }
  ~Bench() {
    worlds.clear();
    if (tcpServer) tcpServer->Stop();
  }

  RoomClient& Client(int i) { return RoomClient::Of(*worlds[i]); }
  template <class F>
  bool All(F&& f) {
    for (int i = 0; i < kClients; ++i)
      if (!f(Client(i))) return false;
    return true;
  }
  void Frame() {
    for (auto& w : worlds) w->Step();
    ++frame;
    // 10 remote calls a second per client at 60 frames a second, spread out.
    for (int i = 0; i < kClients; ++i) {
      if ((frame + i) % 6 != 0) continue;
      World::Scope scope(*worlds[i]);
      Client(i)
          .GetView(views[i * kViewsPerClient])
          ->RPC(&BenchUnit::OnTransform, Vector3(1, 2, 3), Quaternion::identity());
    }
  }
  template <class F>
  void StepUntil(F&& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      for (auto& w : worlds) w->Step();
      if (tcpServer) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  std::unique_ptr<RoomServer> server;
  std::unique_ptr<TcpRoomServer> tcpServer;
  std::vector<std::unique_ptr<World>> worlds;
  std::vector<int> views;
  long frame = 0;
};

void Run(benchmark::State& state, bool tcp) {
  Bench bench(tcp);
  uint64_t before = bench.server->stats().relayed;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) bench.Frame();
  if (tcp) {  // let the wire drain, bounded
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    uint64_t last = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      uint64_t now = bench.server->stats().messagesReceived;
      if (now == last) break;
      last = now;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double relayed = static_cast<double>(bench.server->stats().relayed - before);
  state.counters["relayed_per_s"] = benchmark::Counter(relayed / seconds);
  state.counters["relayed"] = benchmark::Counter(relayed);
  state.counters["sim_s"] = benchmark::Counter(static_cast<double>(bench.frame) / 60.0);
}

void BM_RoomRelayInProcess(benchmark::State& state) { Run(state, false); }
void BM_RoomRelayTcp(benchmark::State& state) { Run(state, true); }

// 6000 frames: 100 simulated seconds of the room.
BENCHMARK(BM_RoomRelayInProcess)->Iterations(6000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RoomRelayTcp)->Iterations(6000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
