// A race result's reply as the game stub receives it: the function's JSON
// text parsed, read into the reply record and dispatched to its handler and
// the caller's callback. Goal: at least 100,000 a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/network/BaseNetworkConnect.h"
#include "gamedata/network/GameStub.h"
#include "gamedata/network/PacketGame.h"
#include "platform/core/Json.h"
#include "platform/core/World.h"

namespace {

int32_t benchGold = 0;

class BenchGame_DungeonPersonalResult : public PacketGame {
 public:
  void RES_DungeonPersonalResult(const PacketParam::RESDungeonPersonalResult& reply) { benchGold = reply.gold; }
};
ZPACKET_COMMAND(BenchGame_DungeonPersonalResult,
                PACKET_COMMAND(BenchGame_DungeonPersonalResult, RES_DungeonPersonalResult,
                               Packet::DungeonPersonalResult));

// A reply as the backend writes it: the whole main record, the balances.
constexpr const char* kBenchReply =
    R"({"ret":0,"main":{"level":12,"exp":340,"gold":5230,"trophy":1185,"localTimeOffset":{"Ticks":324000000000},)"
    R"("startTime":1767225600000,"passDay":41,"cNick":true},"gold":5230,"trophy":1185})";

void BM_DispatchRaceResultReply(benchmark::State& state) {
  platform::WorldOptions options;
  options.dataDirectory = std::filesystem::temp_directory_path() / "zindle-dispatch-bench";  // nothing is saved
  platform::World world(options);
  platform::World::Scope scope(world);
  Game_S2C::Stub stub;
  std::vector<std::unique_ptr<PacketGame>> commands;
  BaseNetworkConnect::RegisterCommand(commands, stub);
  int64_t succeeded = 0;
  PacketSuccess<PacketParam::RESDungeonPersonalResult> success = [&](const auto&) { ++succeeded; };
  for (auto _ : state) {
    platform::ExecuteFunctionResult result;
    result.FunctionResult = *platform::ParseJson(kBenchReply);
    stub.ProcessReceived<PacketParam::RESDungeonPersonalResult>(Packet::DungeonPersonalResult, result, success);
  }
  if (succeeded != state.iterations() || benchGold != 5230) state.SkipWithError("the reply did not reach its handler");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchRaceResultReply)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
