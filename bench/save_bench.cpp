// The player's whole container of records saved to its file: what every
// record change costs. The write is durable (flushed to disk before it
// replaces the old save), so wall time includes the device's flush; CPU time
// is the save's own cost.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "gamedata/Data.h"
#include "gamedata/records/UserDatas.h"
#include "platform/core/World.h"

namespace {

void BM_UserDatasSave(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zindle-save-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    platform::WorldOptions options;
    options.dataDirectory = dir;
    options.contentDirectory = ZINDLE_BENCH_CONTENT;
    platform::World world(options);
    platform::World::Scope scope(world);
    Data::Instance()->Initialize();
    UserData::UserDatas& user = *Data::User::Datas();
    for (auto _ : state) benchmark::DoNotOptimize(user.Save());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_UserDatasSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
