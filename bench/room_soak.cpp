// Room server soak: the server executable over loopback TCP, and per
// iteration 100 rooms' worth of cycles at once: two members connect and join
// a room, one creates an object and makes a remote call the other receives,
// then both go (one leaves first, one just drops). "rss_kb_per_1k_cycles"
// is how much the server's resident memory grows per 1,000 cycles after a
// warm-up, as the slope over a sample per 1,000 cycles; a server that
// returns what each cycle took keeps it near 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ServerProcess.h"

namespace {

using namespace platform::room;
using roomtest::RawTcpPeer;
using roomtest::ServerProcess;

constexpr int kRooms = 100;

template <class M>
bool Got(RawTcpPeer& peer) {
  return peer.ReadUntil([&] { return peer.Last<M>() != nullptr; });
}

// One cycle in each of kRooms rooms, phase by phase across the rooms.
bool Cycles(uint16_t port, int round) {
  std::vector<std::unique_ptr<RawTcpPeer>> hosts, guests;
  for (int r = 0; r < kRooms; ++r) {
    hosts.push_back(std::make_unique<RawTcpPeer>(port));
    guests.push_back(std::make_unique<RawTcpPeer>(port));
  }
  for (int r = 0; r < kRooms; ++r) {
    const std::string room = "soak-" + std::to_string(round) + "-" + std::to_string(r);
    hosts[r]->Send(HelloMsg{"1.0", "host", "h" + std::to_string(r)});
    hosts[r]->Send(JoinOrCreateRoomMsg{room, {}, {}, {{"team", Value(int32_t{1})}}});
  }
  for (int r = 0; r < kRooms; ++r) {
    if (!Got<JoinedRoomMsg>(*hosts[r])) return false;
    guests[r]->Send(HelloMsg{"1.0", "guest", "g" + std::to_string(r)});
    guests[r]->Send(JoinRoomMsg{hosts[r]->Last<JoinedRoomMsg>()->name, {{"team", Value(int32_t{2})}}});
  }
  for (int r = 0; r < kRooms; ++r) {
    if (!Got<JoinedRoomMsg>(*guests[r])) return false;
    const int32_t view = hosts[r]->Last<JoinedRoomMsg>()->localActor * 1000 + 1;
    hosts[r]->Send(InstantiateMsg{view, "Unit/PlayerUnit", {}, {}, 0, {Value(int32_t{view})}, false});
    hosts[r]->Send(RpcMsg{view, "R5", {Value(platform::Vector3(1, 2, 3)), Value(std::string(64, 'x'))}});
  }
  for (int r = 0; r < kRooms; ++r) {
    if (!Got<RpcRelayMsg>(*guests[r])) return false;
    if (r % 2 == 0) hosts[r]->Send(LeaveRoomMsg{false});
  }
  for (int r = 0; r < kRooms; ++r) {
    if (r % 2 == 0 && !Got<LeftRoomMsg>(*hosts[r])) return false;
    hosts[r]->Close();
    guests[r]->Close();
  }
  return true;
}

void RoomSoak(benchmark::State& state) {
  ServerProcess server;
  if (server.port() == 0) {
    state.SkipWithError("the room server did not start");
    return;
  }
  int round = 0;
  for (int i = 0; i < 10; ++i) {  // warm-up: allocator pools and the server's maps reach their size
    if (!Cycles(server.port(), round++)) {
      state.SkipWithError("a warm-up cycle failed");
      return;
    }
  }
  // RSS after every 1,000 cycles; the growth is the least-squares slope, so
  // that the allocator's ups and downs do not read as a trend.
  std::vector<std::pair<double, double>> samples{{0.0, static_cast<double>(server.RssKb())}};
  int64_t cycles = 0;
  for (auto _ : state) {
    if (!Cycles(server.port(), round++)) {
      state.SkipWithError("a cycle failed");
      return;
    }
    cycles += kRooms;
    if (cycles % 1000 == 0)
      samples.emplace_back(static_cast<double>(cycles) / 1000, static_cast<double>(server.RssKb()));
  }
  double mx = 0, my = 0;
  for (auto& [x, y] : samples) mx += x, my += y;
  mx /= static_cast<double>(samples.size());
  my /= static_cast<double>(samples.size());
  double sxy = 0, sxx = 0;
  for (auto& [x, y] : samples) sxy += (x - mx) * (y - my), sxx += (x - mx) * (x - mx);
  state.counters["cycles"] = static_cast<double>(cycles);
  state.counters["server_rss_kb"] = samples.back().second;
  state.counters["rss_kb_per_1k_cycles"] = sxx > 0 ? sxy / sxx : 0;
  state.counters["cycles_per_s"] = benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate);
}
BENCHMARK(RoomSoak)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
