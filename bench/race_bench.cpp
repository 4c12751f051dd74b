// A whole race on PvPScene_1 on simulated time in one process: two worlds in
// one room of the in-process room server (its clock following simulated time
// and its rate limit raised, since the race runs faster than real time), each
// with a scripted player, and six AI racers of the master; each iteration
// builds the race untimed, then runs it from the start until every world has
// ranked all eight racers. "sim_s_per_wall_s" is simulated race seconds per
// wall second; "allocs_per_frame" the heap allocations (a counting global
// allocator) per round of frames (one frame of each world), over the whole
// race and over its first and last thirds ("_first", "_last"), which show
// whether it grows as the race goes on. BM_RaceRound runs the same eight
// racers through the flow's race round instead: from the request of the
// ready state (scene load, the load wait, the racers made from the room's
// players and bot snapshots, the start count-down) until every world hears
// "OnEndCountDownOut".
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "GameHarness.h"
#include "flow/callbacks/GlobalNetworkPvPCallbackState.h"
#include "flow/pvp/GamePvPReadyState.h"
#include "flow/startup/StartGame.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/room/RoomClient.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/PlayerUnit.h"
#include "racers/unit/UnitManager.h"

namespace {

// Atomic because allocations can come from more than one thread; relaxed order is enough, since
// only the total matters. The count only grows, so the benchmarks read it twice and take the
// difference.
std::atomic<uint64_t> gAllocations{0};

}  // namespace

// The replaced operators pair malloc with free themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which here would look like running out of memory and throw, so a
  // request for 0 bytes asks for 1.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once, there.
void* operator new[](std::size_t size) { return ::operator new(size); }
// Counts a request even when it fails, and reports the failure as null instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
// Frees leave the counter alone: the figures are allocations made, not blocks still alive.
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
// The two scripted players and the AI racers. Each world has to hold, and rank, exactly this many.
constexpr int kRacers = 2 + kAIRacers;
// Measured on the simulated clock, so a slow machine does not cut a race short.
constexpr double kRaceLimitSeconds = 600;

// Two worlds in a personal room, the race loaded and its racers made, not started.
struct Race {
  std::unique_ptr<harness::GameHarness> h;
  // Indexed by the world's index(). Declared after h, so these are destroyed before the worlds
  // they work in.
  RaceHarness race[2];

  // Goes through connecting, joining, seeing each other, loading and making racers, in that order,
  // since each stage needs the one before. Returns false at the first stage that fails or does not
  // finish in its StepUntil limit; the Race is then only fit to be destroyed.
  bool Build() {
    harness::HarnessOptions o;
    o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B")};
    o.contentDirectory = std::filesystem::path(ZINDLE_BENCH_CONTENT);
    o.backend.contentDirectory = o.contentDirectory;
    o.roomServer.maxMessagesPerSecond = 1e9;
    o.roomServer.burstMessages = 1e9;
    o.roomServer.log = [](platform::room::ServerLogLevel, const std::string&) {};
    // The server may ask for the time while Start is still running and h is empty, hence the 0.
    // The lambda keeps this, so a Race must stay at one address; the benchmark holds it by
    // unique_ptr.
    o.roomServer.clock = [this] { return h ? h->world(0).world().time().unscaledTime : 0.0; };
    auto started = harness::GameHarness::Start(std::move(o));
    if (!started) return false;
    h = std::move(*started);
    for (HarnessWorld* w : {&A(), &B()}) {
      if (!w->Do([&] {
            platform::Application::SetTargetFrameRate(StartGame::kFrameRate);  // as the game runs
            PoolManager::Instance()->Initialize();
            Data::Instance()->Initialize();
            return w->room().ConnectUsingSettings();
          }))
        return false;
    }
    // ConnectUsingSettings only begins the connection; stepping the worlds completes it. Joining
    // has to wait until both are ready.
    if (!h->StepUntil([&] { return Both([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }); }, 10))
      return false;
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
    // One world at a time: the first is inside the room before the second asks, so the second
    // finds that room instead of both trying to create it.
    for (HarnessWorld* w : {&A(), &B()}) {
      if (!w->Do([&] { return w->room().JoinOrCreateRoom("race", options); })) return false;
      if (!h->StepUntil([&] { return w->room().InRoom(); }, 10)) return false;
    }
    // Being in the room says nothing about what the other world has heard. This waits until each
    // world's own copy of the room lists both players.
    if (!h->StepUntil([&] { return Both([](HarnessWorld& w) { return w.room().CurrentRoom()->PlayerCount() == 2; }); },
                      10))
      return false;
    for (HarnessWorld* w : {&A(), &B()}) {
      race[w->index()].SetAIUnitCount(kAIRacers);  // only the master adds them
      // The && chain fixes the order: the racers need the scene, and the driver needs the local
      // racer. A null driver fails the whole setup.
      if (!w->Do([&] {
            RaceHarness& r = race[w->index()];
            return r.LoadScene() && r.CreateRacers() && ScriptedRacerDriver::Attach(r.LocalRacer()) != nullptr;
          }))
        return false;
    }
    // The AI racers are added by one world and have to reach the other through the room, so the
    // rounds go on until both count eight.
    return static_cast<bool>(h->StepUntil(
        [&] {
          // Asked inside Do because both worlds share the process and Instance() has to be that of
          // w.
          return Both(
              [](HarnessWorld& w) { return w.Do([] { return UnitManager::Instance()->GetUnitCount() == kRacers; }); });
        },
        10));
  }

  HarnessWorld& A() { return h->world(0); }
  HarnessWorld& B() { return h->world(1); }
  // Stops at the first failure: B is not asked when A's answer is false.
  template <class F>
  bool Both(F&& test) {
    return test(A()) && test(B());
  }
  // Call after Build has returned true. No round runs between the two calls, so both worlds start
  // at the same point of simulated time.
  void Start() {
    for (HarnessWorld* w : {&A(), &B()}) w->Do([&] { race[w->index()].Start(); });
  }
  // True when exactly eight entries have a goalRank of 1 or more. With seven ranked and one still
  // driving, the count is 7 and the race goes on; an empty table gives 0 and false.
  static bool AllRanked(HarnessWorld& w) {
    return w.Do([] {
      int ranked = 0;
      for (const auto& [id, entry] : UnitManager::Instance()->UnitAllDic) {
        // An entry may have no record yet; it then counts as not ranked.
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
      // SkipWithError does not leave a range-for loop by itself, so the break is needed.
      state.SkipWithError("the race could not be set up");
      break;
    }
    race->Start();
    // Each round's allocations, to split the race into thirds afterwards.
    std::vector<uint32_t> perRound;
    // Room for 65,536 rounds, so the vector does not regrow and copy inside the timed loop.
    perRound.reserve(1 << 16);
    const double simStart = race->SimulatedTime();
    state.ResumeTiming();
    const auto wallStart = Clock::now();
    // The ranking checks are part of the wall time, but their allocations are not counted, as the
    // counter is read only around StepRound.
    while (!(Race::AllRanked(race->A()) && Race::AllRanked(race->B())) &&
           race->SimulatedTime() - simStart < kRaceLimitSeconds) {
      const uint64_t before = gAllocations.load(std::memory_order_relaxed);
      race->h->StepRound();
      // The counter is read before push_back runs, so the vector's own growth would not show up in
      // the figures either.
      perRound.push_back(static_cast<uint32_t>(gAllocations.load(std::memory_order_relaxed) - before));
    }
    // Taken before PauseTiming, so the cost of pausing stays out of it.
    const double elapsed = std::chrono::duration<double>(Clock::now() - wallStart).count();
    state.PauseTiming();
    // Decided by time alone: a race that reaches the limit in its last round is dropped even if
    // everyone was ranked. The totals below then keep only the earlier races.
    if (race->SimulatedTime() - simStart >= kRaceLimitSeconds) {
      state.SkipWithError("the race did not end");
      break;
    }
    simulated += race->SimulatedTime() - simStart;
    wall += elapsed;
    // Rounded down. With 1,000 rounds a third is 333: the first covers rounds 0 to 332, the last
    // 667 to 999, and the 334 between count only towards the whole. Under three rounds, both
    // thirds are empty.
    const size_t third = perRound.size() / 3;
    for (size_t i = 0; i < perRound.size(); ++i) {
      allocations += perRound[i];
      if (i < third) firstAllocations += perRound[i], ++firstRounds;
      if (i >= perRound.size() - third) lastAllocations += perRound[i], ++lastRounds;
    }
    rounds += perRound.size();
    // Tears the worlds down while timing is paused.
    race.reset();
    state.ResumeTiming();
  }
  // Gives 0 when no race finished and there are no rounds to divide by.
  auto ratio = [](uint64_t n, uint64_t d) { return d ? static_cast<double>(n) / static_cast<double>(d) : 0.0; };
  // A ratio of sums, not a mean of ratios: races of 100 s in 2 s and 200 s in 3 s give 300 / 5 =
  // 60, so longer races weigh more.
  state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
  state.counters["race_sim_s"] = state.iterations() ? simulated / static_cast<double>(state.iterations()) : 0;
  state.counters["allocs_per_frame"] = ratio(allocations, rounds);
  state.counters["allocs_per_frame_first"] = ratio(firstAllocations, firstRounds);
  state.counters["allocs_per_frame_last"] = ratio(lastAllocations, lastRounds);
}
// Three races exactly, instead of a count chosen by the library; real time, since CPU time would
// miss work on other threads.
BENCHMARK(BM_WholeRace)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Hears the end of the race round on its world.
class RoundEndListener : public Zindle::BaseUISubState<> {
 public:
  // Goes to true once and is not reset; each race gets a new listener from Build.
  bool ended = false;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    if (msg.Msg == "OnEndCountDownOut") ended = true;
  }
};

// Two worlds in a personal room with the global scene, the race callbacks and
// six bot snapshots in each race record (the master makes their racers).
struct RoundRace {
  std::unique_ptr<harness::GameHarness> h;
  // Not owned here: the listeners belong to each world's UI state manager, so use them only while
  // h is alive.
  RoundEndListener* ends[2] = {nullptr, nullptr};
  // Set once a world's racer has its driver, so Drive does not attach a second one.
  bool driven[2] = {false, false};

  // Stops short of making racers: it leaves both worlds in the room with their records filled, and
  // the round itself loads the scene and makes the racers after Request.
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
    for (int i : {0, 1}) {
      HarnessWorld& w = h->world(i);
      if (!w.Do([&] {
            platform::Application::SetTargetFrameRate(StartGame::kFrameRate);  // as the game runs
            PoolManager::Instance()->Initialize();
            Data::Instance()->Initialize();
            return platform::SceneManager::LoadScene("GlobalScene") && w.room().ConnectUsingSettings();
          }))
        return false;
    }
    auto both = [&](auto&& test) { return test(h->world(0)) && test(h->world(1)); };
    if (!h->StepUntil([&] { return both([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }); }, 10))
      return false;
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    options.cleanupCacheOnLeave = false;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
    for (int i : {0, 1}) {
      HarnessWorld& w = h->world(i);
      if (!w.Do([&] { return w.room().JoinOrCreateRoom("race", options); })) return false;
      if (!h->StepUntil([&] { return w.room().InRoom(); }, 10)) return false;
    }
    if (!h->StepUntil([&] { return both([](HarnessWorld& w) { return w.room().CurrentRoom()->PlayerCount() == 2; }); },
                      10))
      return false;
    // Each world has its own race record, so players and bots are entered in both. The room's
    // players go in first, which needs the full player list waited for above.
    for (int i : {0, 1}) {
      HarnessWorld& w = h->world(i);
      w.Do([&] {
        Data::Game::Dungeon()->SynchronizePlayer(w.room().CurrentRoom()->Players());
        for (int b = 0; b < kAIRacers; ++b) {
          // Gives Bot1 to Bot6 the numbers 1000 to 1005. No client runs for a bot to report its
          // scene as loaded, so that property is set by hand.
          UserData::PPlayer bot("Bot" + std::to_string(b + 1), 1000 + b, false, true);
          (*bot.CustomProperties)[RoomProperty::Player::LoadPvPScene] = platform::room::Value(true);
          Data::Game::Dungeon()->SetPlayer(bot);
        }
        Zindle::GlobalStateManager::Instance()->AddSubState<GlobalNetworkPvPCallbackState>();
        // Added before Request, so the listener is in place for the whole round.
        ends[i] = Zindle::UIStateManager::Instance()->AddSubStateImmediately<RoundEndListener>().get();
      });
    }
    return true;
  }

  // Only sets the next state in each world; the work of the round happens in the StepRound calls
  // that follow.
  void Request() {
    for (int i : {0, 1})
      h->world(i).Do([] {
        Zindle::GameStateManager::Instance()->SetNextState<GamePvPReadyState>(
            Zindle::CreateEventParam(std::string("PvPScene_1")));
      });
  }
  // Each world's own racer gets its scripted driver once it is made.
  void Drive() {
    // Called after each round. Until the world has made its own racer, the lambda returns false
    // and the next call tries again.
    for (int i : {0, 1}) {
      if (driven[i]) continue;
      driven[i] = h->world(i).Do([] {
        GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
        return mine != nullptr && ScriptedRacerDriver::Attach(mine) != nullptr;
      });
    }
  }
  bool Ended() const { return ends[0] && ends[1] && ends[0]->ended && ends[1]->ended; }
  // Ended only looks for the event, which says nothing about how many racers took part, so this is
  // checked apart from it.
  bool AllRacers() {
    for (int i : {0, 1})
      if (!h->world(i).Do([] { return UnitManager::Instance()->GetUnitCount() == kRacers; })) return false;
    return true;
  }
  double SimulatedTime() { return h->world(0).world().time().unscaledTime; }
};

void BM_RaceRound(benchmark::State& state) {
  double simulated = 0, wall = 0;
  uint64_t allocations = 0, rounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto race = std::make_unique<RoundRace>();
    if (!race->Build()) {
      state.SkipWithError("the room could not be set up");
      break;
    }
    const double simStart = race->SimulatedTime();
    state.ResumeTiming();
    const auto wallStart = Clock::now();
    // Read once, before Request, so the request, the frames and Drive are all counted, unlike in
    // BM_WholeRace, which counts StepRound alone.
    const uint64_t before = gAllocations.load(std::memory_order_relaxed);
    uint64_t n = 0;
    race->Request();
    while (!race->Ended() && race->SimulatedTime() - simStart < kRaceLimitSeconds) {
      race->h->StepRound();
      race->Drive();
      ++n;
    }
    const uint64_t made = gAllocations.load(std::memory_order_relaxed) - before;
    const double elapsed = std::chrono::duration<double>(Clock::now() - wallStart).count();
    state.PauseTiming();
    // Decided by the event, so a round that ends just as the limit is reached still counts.
    if (!race->Ended()) {
      state.SkipWithError("the race round did not end");
      break;
    }
    if (!race->AllRacers()) {
      state.SkipWithError("the race round did not make all eight racers");
      break;
    }
    // Reached only by a complete round, so a failed one adds nothing to the totals.
    simulated += race->SimulatedTime() - simStart;
    wall += elapsed;
    allocations += made;
    rounds += n;
    race.reset();
    state.ResumeTiming();
  }
  state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
  state.counters["race_sim_s"] = state.iterations() ? simulated / static_cast<double>(state.iterations()) : 0;
  state.counters["allocs_per_frame"] = rounds ? static_cast<double>(allocations) / static_cast<double>(rounds) : 0;
}
BENCHMARK(BM_RaceRound)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
