// A race result through the game's server-side function on a file database:
// the whole call a client makes after every race (session check, the
// player's stored records and ledger, balances, experience, three boards and
// the country ranking written, all in one transaction). The goal is below
// 2 ms a call.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "backend/GameBackend.h"
#include "backend/game/GameFunctions.h"
#include "platform/core/Json.h"

namespace {

void BM_DungeonPersonalResult(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zindle-backend-function-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    // Each call comes a race later than the last, so every one is settled.
    auto now = std::make_shared<std::atomic<int64_t>>(
        platform::ToUnixTimeMilliseconds(platform::DateTime(2026, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc)));
    platform::GameBackendOptions options;
    options.databasePath = (dir / "backend.sqlite3").string();
    options.contentDirectory = ZINDLE_BENCH_CONTENT;
    options.tokenLifetimeSeconds = 100LL * 365 * 24 * 3600;
    options.clock = [now] { return *platform::FromUnixTimeMilliseconds(now->load()); };
    auto backend = platform::GameBackend::Open(options);
    if (!backend) {
      state.SkipWithError(backend.message().c_str());
      return;
    }
    if (auto registered = GameServer::RegisterGameFunctions(**backend); !registered) {
      state.SkipWithError(registered.message().c_str());
      return;
    }
    platform::LoginWithCustomIdRequest login;
    login.TitleId = (*backend)->titleId();
    login.CustomId = "bench-device";
    login.CreateAccount = true;
    auto grant = (*backend)->LoginWithCustomId(platform::BackendCall{"", "KR"}, login);
    if (!grant) {
      state.SkipWithError("login failed");
      return;
    }
    platform::BackendCall call{grant.value().entityToken, "KR", 540};
    platform::ExecuteFunctionRequest init;
    init.FunctionName = "InitUserData";
    (void)(*backend)->ExecuteFunction(call, init);

    platform::ExecuteFunctionRequest result;
    result.FunctionName = "DungeonPersonalResult";
    result.GeneratePlayStreamEvent = true;
    int rank = 0;
    for (auto _ : state) {
      result.FunctionParameter = platform::JsonValue{{"country", "KR"}, {"rank", 1 + rank++ % 8}};
      *now += 61'000;
      auto reply = (*backend)->ExecuteFunction(call, result);
      if (!reply || !reply.value().FunctionResult || (*reply.value().FunctionResult)["ret"] != 0) {
        state.SkipWithError("the race result was refused");
        break;
      }
      benchmark::DoNotOptimize(reply);
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DungeonPersonalResult)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
