// Room-service relay throughput: 8 clients in one room, each owning 2 of the
// 16 streamed views (10 stream passes a second) and making 10 remote calls a
// second, at 60 frames a second of simulated time.
// - RoomTcp, RoomInProcess: the whole room, 8 worlds with their room clients
//   and components, over loopback TCP and in-process. A message counts once
//   a client has handled it: a remote call run, or one sender's stream pass
//   applied to its views. Over TCP, beside it runs a minimal raw relay of the
//   same frames (the frames the server relays, byte for byte) on the same
//   frames: a relay thread forwarding each frame to the other connections,
//   one write per connection at a time, and clients that write their frame's
//   messages at once and read once a frame without blocking. In-process has
//   no raw counterpart: nothing raw runs the game's frames.
// - RoomRelayInProcess: the relay alone, the in-process transports and the
//   server, up to the frames in each recipient's inbox, beside a plain queue
//   hand-off: each frame copied into every other client's queue of frames,
//   which that client then takes them from.
// Rounds of 2 simulated seconds alternate between a project side and its raw
// one; "msgs_per_s" is messages handled per second of wall time over all
// rounds, "ratio" the median per-round ratio of the time a message takes in
// the project to the time it takes raw.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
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
using Clock = std::chrono::steady_clock;

constexpr int kClients = 8;
constexpr int kViewsPerClient = 2;
constexpr int kFramesPerCall = 6;    // 10 remote calls a second at 60 frames a second
constexpr int kFramesPerStream = 6;  // 10 stream passes a second
constexpr int kRoundFrames = 120;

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
  uint64_t calls = 0, reads = 0;
};
ZCLASS_NAMED(BenchUnit, "RoomBench.BenchUnit", Component, RPCS(RPC("R5", &BenchUnit::OnTransform)))

// The project: worlds with room clients on one room server.
struct ProjectRoom {
  explicit ProjectRoom(bool tcp) {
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
    root = std::filesystem::temp_directory_path() / ("zindle-bench-room-" + std::to_string(getpid()));
    for (int i = 0; i < kClients; ++i) {
      WorldOptions o;
      o.name = "c" + std::to_string(i);
      o.dataDirectory = root / o.name;
      worlds.push_back(std::make_unique<World>(o));
      RoomClient& rc = RoomClient::Of(*worlds.back());
      rc.SetConnector(connector);
      rc.SetInstantiateFunction([this](const std::string& path, const Vector3& p, const Quaternion& q) {
        GameObject* go = GameObject::Create(path);
        go->transform()->SetPositionAndRotation(p, q);
        units.push_back(go->AddComponent<BenchUnit>());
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
  ~ProjectRoom() {
    worlds.clear();
    if (tcpServer) tcpServer->Stop();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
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
    for (int i = 0; i < kClients; ++i) {
      if ((frame + i) % kFramesPerCall != 0) continue;
      World::Scope scope(*worlds[i]);
      Client(i)
          .GetView(views[i * kViewsPerClient])
          ->RPC(&BenchUnit::OnTransform, Vector3(1, 2, 3), Quaternion::identity());
      ++callsMade;  // each also runs where it is made
    }
  }
  template <class F>
  void StepUntil(F&& done) {
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!done() && Clock::now() < deadline) {
      for (auto& w : worlds) w->Step();
      if (tcpServer) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // Remote calls run and stream passes applied, at the clients they reached.
  uint64_t Handled() const {
    uint64_t calls = 0, reads = 0;
    for (const BenchUnit* u : units) calls += u->calls, reads += u->reads;
    return calls - callsMade + reads / kViewsPerClient;
  }

  std::filesystem::path root;
  std::unique_ptr<RoomServer> server;
  std::unique_ptr<TcpRoomServer> tcpServer;
  std::vector<std::unique_ptr<World>> worlds;
  std::vector<BenchUnit*> units;  // they live as long as the worlds
  std::vector<int> views;
  long frame = 0;
  uint64_t callsMade = 0;
};

// The frames the server relays for the bench's messages, as it encodes them.
struct Frames {
  Bytes call, stream;
  Frames() {
    RpcMsg rpc{1001, "R5", {Value(Vector3(1, 2, 3)), Value(Quaternion::identity())}};
    call = EncodeServer(RpcRelayMsg{1, 12.5, rpc});
    SerializeRelayMsg pass{1, 12.5, {}};
    for (int v = 0; v < kViewsPerClient; ++v)
      pass.entries.push_back(StreamEntry{1001 + v, {Value(Vector3(1, 0, float(v))), Value(Quaternion::identity())}});
    stream = EncodeServer(pass);
  }
};

// What client `i` sends in frame `f`, as the project's clients do.
template <class F>
void Messages(const Frames& frames, long f, int i, F&& send) {
  if (f % kFramesPerStream == 0) send(frames.stream);
  if ((f + i) % kFramesPerCall == 0) send(frames.call);
}

// Counts the whole frames in `bytes` and keeps the rest for later.
uint64_t TakeFrames(std::vector<uint8_t>& bytes) {
  uint64_t n = 0;
  size_t at = 0;
  while (bytes.size() - at >= 4) {
    uint32_t length;
    std::memcpy(&length, bytes.data() + at, 4);
    if (bytes.size() - at - 4 < length) break;
    at += 4 + length;
    ++n;
  }
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return n;
}

// The relay alone, in-process: 8 connections of the in-process transport on
// one room server, in one room, each owning 2 views; each frame every
// connection sends its messages and flushes, then every connection drains
// its inbox, counting the relayed calls and passes by their type byte (what
// a client does with them is the whole room's figure below).
struct RelayInProcess {
  RelayInProcess() {
    RoomServerSettings s;
    s.maxMessagesPerSecond = 1e9;
    s.burstMessages = 1e9;
    s.log = [](ServerLogLevel, const std::string&) {};
    server = std::make_unique<RoomServer>(s);
    for (int i = 0; i < kClients; ++i) {
      peers.push_back({std::make_unique<InProcessTransport>(*server), std::make_shared<TransportInbox>()});
      peers.back().transport->Open(peers.back().inbox);
      Send(i, HelloMsg{"bench", "p" + std::to_string(i), "u" + std::to_string(i)});
      Send(i, JoinOrCreateRoomMsg{"Bench", {}, {}, {}});
      Pump();
    }
    for (int i = 0; i < kClients; ++i)
      for (int v = 1; v <= kViewsPerClient; ++v)
        Send(i, InstantiateMsg{peers[i].actor * 1000 + v, "Unit/PlayerUnit", {}, Quaternion::identity(), 0, {}, false});
    Pump();
    handled = 0;
  }
  struct Peer {
    std::unique_ptr<InProcessTransport> transport;
    std::shared_ptr<TransportInbox> inbox;
    uint32_t seq = 0;
    int32_t actor = 0;
  };
  // As a room client sends.
  void Send(int i, const ClientMessage& m, bool flush = true) {
    peers[i].transport->Send(EncodeClient(++peers[i].seq, m));
    if (flush) peers[i].transport->Flush();
  }
  void Pump() {
    for (auto& p : peers) {
      p.inbox->Drain(batch);
      for (const InboxBatch::Entry& e : batch.entries) {
        if (e.kind != TransportEvent::Kind::Frame || e.size < 2) continue;
        const auto op = static_cast<ServerOp>(batch.Body(e)[1]);
        if (op == ServerOp::Rpc || op == ServerOp::Serialize) {
          ++handled;
        } else if (op == ServerOp::JoinedRoom) {
          auto m = DecodeServer(batch.Body(e), e.size);
          if (m && std::holds_alternative<JoinedRoomMsg>(*m)) p.actor = std::get<JoinedRoomMsg>(*m).localActor;
        }
      }
    }
  }
  void Frame() {
    ++frame;
    for (int i = 0; i < kClients; ++i) {
      Peer& p = peers[i];
      if (frame % kFramesPerStream == 0) {
        SerializeMsg pass;
        for (int v = 1; v <= kViewsPerClient; ++v)
          pass.entries.push_back(
              StreamEntry{p.actor * 1000 + v, {Value(Vector3(1, 0, float(v))), Value(Quaternion::identity())}});
        Send(i, pass, false);
      }
      if ((frame + i) % kFramesPerCall == 0)
        Send(i, RpcMsg{p.actor * 1000 + 1, "R5", {Value(Vector3(1, 2, 3)), Value(Quaternion::identity())}}, false);
      p.transport->Flush();
    }
    Pump();
  }
  uint64_t Handled() const { return handled; }

  std::unique_ptr<RoomServer> server;
  std::vector<Peer> peers;
  InboxBatch batch;
  uint64_t handled = 0;
  long frame = 0;
};

// A plain queue hand-off: each frame copied into every other client's queue
// of frames, which that client then takes them from.
struct RawInProcess {
  Frames frames;
  std::vector<std::deque<Bytes>> queues{kClients};
  uint64_t handled = 0, bytes = 0;
  long frame = 0;
  void Frame() {
    ++frame;
    for (int i = 0; i < kClients; ++i)
      Messages(frames, frame, i, [&](const Bytes& m) {
        for (int j = 0; j < kClients; ++j)
          if (j != i) queues[j].push_back(m);
      });
    for (auto& q : queues)
      while (!q.empty()) {
        bytes += q.front().size();
        q.pop_front();
        ++handled;
      }
  }
  uint64_t Handled() const { return handled; }
};

// A minimal relay over loopback TCP: one I/O thread forwards each frame it
// reads to every other connection, one write per connection at a time.
class RawRelay {
 public:
  RawRelay() : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    Accept();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~RawRelay() {
    asio::post(io_, [this] {
      for (auto& c : connections_) c->socket.close();
      acceptor_.close();
      io_.stop();
    });
    thread_.join();
  }
  uint16_t port() const { return acceptor_.local_endpoint().port(); }

 private:
  struct Connection {
    explicit Connection(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    asio::ip::tcp::socket socket;
    std::array<uint8_t, 16 * 1024> buffer{};
    std::vector<uint8_t> in, out, writing;
  };
  void Accept() {
    acceptor_.async_accept([this](asio::error_code ec, asio::ip::tcp::socket s) {
      if (ec) return;
      s.set_option(asio::ip::tcp::no_delay(true));
      connections_.push_back(std::make_unique<Connection>(std::move(s)));
      Read(*connections_.back());
      Accept();
    });
  }
  void Read(Connection& c) {
    c.socket.async_read_some(asio::buffer(c.buffer), [this, &c](asio::error_code ec, size_t n) {
      if (ec) return;
      c.in.insert(c.in.end(), c.buffer.begin(), c.buffer.begin() + static_cast<std::ptrdiff_t>(n));
      size_t at = 0;
      while (c.in.size() - at >= 4) {
        uint32_t length;
        std::memcpy(&length, c.in.data() + at, 4);
        if (c.in.size() - at - 4 < length) break;
        for (auto& other : connections_)
          if (other.get() != &c)
            other->out.insert(other->out.end(), c.in.begin() + static_cast<std::ptrdiff_t>(at),
                              c.in.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
        at += 4 + length;
      }
      c.in.erase(c.in.begin(), c.in.begin() + static_cast<std::ptrdiff_t>(at));
      for (auto& other : connections_) Write(*other);
      Read(c);
    });
  }
  void Write(Connection& c) {
    if (!c.writing.empty() || c.out.empty()) return;
    c.writing.swap(c.out);
    asio::async_write(c.socket, asio::buffer(c.writing), [this, &c](asio::error_code ec, size_t) {
      c.writing.clear();
      if (!ec) Write(c);
    });
  }

  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::thread thread_;
};

struct RawTcp {
  Frames frames;
  RawRelay relay;
  asio::io_context io;
  std::vector<asio::ip::tcp::socket> sockets;
  std::vector<std::vector<uint8_t>> in{kClients};
  uint64_t handled = 0;
  long frame = 0;
  RawTcp() {
    for (int i = 0; i < kClients; ++i) {
      sockets.emplace_back(io);
      sockets.back().connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), relay.port()));
      sockets.back().set_option(asio::ip::tcp::no_delay(true));
      sockets.back().non_blocking(true);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the relay take every connection
  }
  void Frame() {
    ++frame;
    std::vector<uint8_t> out;
    for (int i = 0; i < kClients; ++i) {
      out.clear();
      Messages(frames, frame, i, [&](const Bytes& m) { out.insert(out.end(), m.begin(), m.end()); });
      size_t sent = 0;
      while (sent < out.size()) {
        asio::error_code ec;
        sent += sockets[i].write_some(asio::buffer(out.data() + sent, out.size() - sent), ec);
        if (ec == asio::error::would_block)
          Receive();  // the relay may wait for us to read
        else if (ec)
          return;
      }
    }
    Receive();
  }
  // One read a socket: what does not fit waits for the next frame.
  void Receive() {
    for (int i = 0; i < kClients; ++i) {
      asio::error_code ec;
      size_t n = sockets[i].read_some(asio::buffer(buffer), ec);
      if (ec) continue;
      in[i].insert(in[i].end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
      handled += TakeFrames(in[i]);
    }
  }
  std::array<uint8_t, 64 * 1024> buffer;
  uint64_t Handled() const { return handled; }
};

template <class Project, class Raw>
void Compare(benchmark::State& state, Project& project, Raw& raw) {
  struct Side {
    double seconds = 0;
    uint64_t handled = 0;
  };
  // One round of a side: its wall time, added to its total with what it handled.
  auto round = [](auto& side, Side& total) {
    uint64_t before = side.Handled();
    auto start = Clock::now();
    for (int f = 0; f < kRoundFrames; ++f) side.Frame();
    Side one{std::chrono::duration<double>(Clock::now() - start).count(), side.Handled() - before};
    total.seconds += one.seconds;
    total.handled += one.handled;
    return one;
  };
  auto perMessage = [](const Side& s) { return s.handled > 0 ? s.seconds / static_cast<double>(s.handled) : 0.0; };
  Side warm, p, r;
  round(project, warm);
  round(raw, warm);
  std::vector<double> ratios;
  bool projectFirst = true;
  for (auto _ : state) {
    Side pr, rr;
    if (projectFirst) {
      pr = round(project, p);
      rr = round(raw, r);
    } else {
      rr = round(raw, r);
      pr = round(project, p);
    }
    projectFirst = !projectFirst;
    state.SetIterationTime(pr.seconds);
    if (perMessage(pr) > 0 && perMessage(rr) > 0) ratios.push_back(perMessage(pr) / perMessage(rr));
  }
  state.counters["msgs_per_s"] = static_cast<double>(p.handled) / p.seconds;
  state.counters["raw_msgs_per_s"] = static_cast<double>(r.handled) / r.seconds;
  state.counters["msgs/round"] = static_cast<double>(p.handled) / static_cast<double>(state.iterations());
  state.counters["raw_msgs/round"] = static_cast<double>(r.handled) / static_cast<double>(state.iterations());
  if (!ratios.empty()) {
    auto mid = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
    std::nth_element(ratios.begin(), mid, ratios.end());
    state.counters["ratio"] = *mid;
  }
  state.SetItemsProcessed(static_cast<int64_t>(p.handled));
}

void BM_RoomRelayInProcess(benchmark::State& state) {
  RelayInProcess project;
  RawInProcess raw;
  Compare(state, project, raw);
}

// The whole room in-process, worlds and components included: no raw
// counterpart runs the game's frames, so it stands alone.
void BM_RoomInProcess(benchmark::State& state) {
  ProjectRoom project(false);
  for (int f = 0; f < kRoundFrames; ++f) project.Frame();
  uint64_t before = project.Handled();
  double seconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    for (int f = 0; f < kRoundFrames; ++f) project.Frame();
    double round = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(round);
    seconds += round;
  }
  const double handled = static_cast<double>(project.Handled() - before);
  state.counters["msgs_per_s"] = handled / seconds;
  state.counters["msgs/round"] = handled / static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<int64_t>(handled));
}

void BM_RoomTcp(benchmark::State& state) {
  ProjectRoom project(true);
  RawTcp raw;
  Compare(state, project, raw);
}

// 50 rounds: 100 simulated seconds of the room on each side.
BENCHMARK(BM_RoomRelayInProcess)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomInProcess)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomTcp)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
