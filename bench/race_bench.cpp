// A whole race on PvPScene_1 on simulated time in one process: two worlds in
// one room of the in-process room server (its clock following simulated time
// and its rate limit raised, since the race runs faster than real time), each
// with a scripted player, and six AI racers of the master; each iteration
// builds the race untimed, then runs it from the start until every world has
// ranked all eight racers. "sim_s_per_wall_s" is simulated race seconds per
// wall second; "allocs_per_frame" the heap allocations (a counting global
// allocator) per round of frames (one frame of each world), over the whole
// race and over its first and last thirds ("_first", "_last"), which show
// whether it grows as the race goes on.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "GameHarness.h"
#include "gamedata/Data.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "platform/core/Log.h"
#include "platform/room/RoomClient.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/PlayerUnit.h"
#include "racers/unit/UnitManager.h"

namespace {

std::atomic<uint64_t> gAllocations{0};

}  // namespace

// The replaced operators pair malloc with free themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using harness::HarnessWorld;
using Clock = std::chrono::steady_clock;

constexpr int kAIRacers = 6;
constexpr int kRacers = 2 + kAIRacers;
constexpr double kRaceLimitSeconds = 600;

// Two worlds in a personal room, the race loaded and its racers made, not started.
struct Race {
  std::unique_ptr<harness::GameHarness> h;
  RaceHarness race[2];

  bool Build() {
    harness::HarnessOptions o;
    o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B")};
    o.contentDirectory = std::filesystem::path(ZINDLE_BENCH_CONTENT);
    o.backend.contentDirectory = o.contentDirectory;
    o.roomServer.maxMessagesPerSecond = 1e9;
    o.roomServer.burstMessages = 1e9;
    o.roomServer.log = [](platform::room::ServerLogLevel, const std::string&) {};
    o.roomServer.clock = [this] { return h ? h->world(0).world().time().unscaledTime : 0.0; };
    auto started = harness::GameHarness::Start(std::move(o));
    if (!started) return false;
    h = std::move(*started);
    for (HarnessWorld* w : {&A(), &B()}) {
      if (!w->Do([&] {
            PoolManager::Instance()->Initialize();
            Data::Instance()->Initialize();
            return w->room().ConnectUsingSettings();
          }))
        return false;
    }
    if (!h->StepUntil([&] { return Both([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }); }, 10))
      return false;
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
    for (HarnessWorld* w : {&A(), &B()}) {
      if (!w->Do([&] { return w->room().JoinOrCreateRoom("race", options); })) return false;
      if (!h->StepUntil([&] { return w->room().InRoom(); }, 10)) return false;
    }
    if (!h->StepUntil([&] { return Both([](HarnessWorld& w) { return w.room().CurrentRoom()->PlayerCount() == 2; }); },
                      10))
      return false;
    for (HarnessWorld* w : {&A(), &B()}) {
      race[w->index()].SetAIUnitCount(kAIRacers);  // only the master adds them
      if (!w->Do([&] {
            RaceHarness& r = race[w->index()];
            return r.LoadScene() && r.CreateRacers() && ScriptedRacerDriver::Attach(r.LocalRacer()) != nullptr;
          }))
        return false;
    }
    return static_cast<bool>(h->StepUntil(
        [&] {
          return Both(
              [](HarnessWorld& w) { return w.Do([] { return UnitManager::Instance()->GetUnitCount() == kRacers; }); });
        },
        10));
  }

  HarnessWorld& A() { return h->world(0); }
  HarnessWorld& B() { return h->world(1); }
  template <class F>
  bool Both(F&& test) {
    return test(A()) && test(B());
  }
  void Start() {
    for (HarnessWorld* w : {&A(), &B()}) w->Do([&] { race[w->index()].Start(); });
  }
  static bool AllRanked(HarnessWorld& w) {
    return w.Do([] {
      int ranked = 0;
      for (const auto& [id, entry] : UnitManager::Instance()->UnitAllDic) {
        const UserData::StatusData* status = entry.record ? entry.record->status.get() : nullptr;
        if (status && status->goalRank >= 1) ++ranked;
      }
      return ranked == kRacers;
    });
  }
  double SimulatedTime() { return A().world().time().unscaledTime; }
};

void BM_WholeRace(benchmark::State& state) {
  double simulated = 0, wall = 0;
  uint64_t allocations = 0, rounds = 0;
  uint64_t firstAllocations = 0, firstRounds = 0, lastAllocations = 0, lastRounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto race = std::make_unique<Race>();
    if (!race->Build()) {
      state.SkipWithError("the race could not be set up");
      break;
    }
    race->Start();
    // Each round's allocations, to split the race into thirds afterwards.
    std::vector<uint32_t> perRound;
    perRound.reserve(1 << 16);
    const double simStart = race->SimulatedTime();
    state.ResumeTiming();
    const auto wallStart = Clock::now();
    while (!(Race::AllRanked(race->A()) && Race::AllRanked(race->B())) &&
           race->SimulatedTime() - simStart < kRaceLimitSeconds) {
      const uint64_t before = gAllocations.load(std::memory_order_relaxed);
      race->h->StepRound();
      perRound.push_back(static_cast<uint32_t>(gAllocations.load(std::memory_order_relaxed) - before));
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - wallStart).count();
    state.PauseTiming();
    if (race->SimulatedTime() - simStart >= kRaceLimitSeconds) {
      state.SkipWithError("the race did not end");
      break;
    }
    simulated += race->SimulatedTime() - simStart;
    wall += elapsed;
    const size_t third = perRound.size() / 3;
    for (size_t i = 0; i < perRound.size(); ++i) {
      allocations += perRound[i];
      if (i < third) firstAllocations += perRound[i], ++firstRounds;
      if (i >= perRound.size() - third) lastAllocations += perRound[i], ++lastRounds;
    }
    rounds += perRound.size();
    race.reset();
    state.ResumeTiming();
  }
  auto ratio = [](uint64_t n, uint64_t d) { return d ? static_cast<double>(n) / static_cast<double>(d) : 0.0; };
  state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
  state.counters["race_sim_s"] = state.iterations() ? simulated / static_cast<double>(state.iterations()) : 0;
  state.counters["allocs_per_frame"] = ratio(allocations, rounds);
  state.counters["allocs_per_frame_first"] = ratio(firstAllocations, firstRounds);
  state.counters["allocs_per_frame_last"] = ratio(lastAllocations, lastRounds);
}
BENCHMARK(BM_WholeRace)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
