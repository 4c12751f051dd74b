// Named-event cost through the framework's own path: GameStateManager::Send
// with a two-item tuple creates a pooled message, the manager delivers it to
// its main game state and its ten game sub-states, and returns it. Counts
// heap allocations per event with a replaced global operator new; the goal is
// none after warm-up and at least 5 million events a second.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string_view>

#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// GCC pairs the replaced new with the library delete when it inlines; these
// two are the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace Zindle;

// The main game state handles the benchmark's event and reads its tuple.
struct BenchMainState : BaseGameState {
  long sum = 0;
  void OnEvent(EventMessage& msg) override {
    int id = 0;
    bool flag = false;
    if (msg.Msg == EventName::OnCharacterCollectionPanelChanged && TryCast(msg.InParams, id, flag))
      sum += flag ? id : 0;
  }
};

// Each game sub-state listens to a name of its own and passes over the rest.
template <int N>
struct BenchSubState : BaseGameSubState<> {
  static constexpr std::string_view kNames[] = {EventName::OnFinish,        EventName::OnMenuTab,
                                                EventName::OnRankTab,       EventName::OnUnitInk,
                                                EventName::OnUnitBoosting,  EventName::OnEmojiClick,
                                                EventName::OnShowEmoji,     EventName::OnRefreshGoods,
                                                EventName::OnStartTutorial, EventName::OnCharacterCollectionClick};
  int seen = 0;
  void OnEvent(EventMessage& msg) override {
    if (msg.Msg == kNames[N] && IsType<int, bool>(msg.InParams)) ++seen;
  }
};

template <int... N>
void AddBenchSubStates(GameStateManager& manager, std::integer_sequence<int, N...>) {
  (manager.AddSubStateImmediately<BenchSubState<N>>(), ...);
}

void BM_SendTwoItemEvent(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "zindle-bench-event";
  platform::WorldOptions options;
  options.dataDirectory = dir;
  {
    platform::World world(options);
    platform::World::Scope scope(world);
    GameStateManager* manager = GameStateManager::Instance();
    manager->SetNextStateImmediately<BenchMainState>();
    AddBenchSubStates(*manager, std::make_integer_sequence<int, 10>{});
    auto main = std::dynamic_pointer_cast<BenchMainState>(manager->GetCurrentState());
    if (!main || manager->SubFSM->CurrentStates().size() != 10) {
      state.SkipWithError("the game state manager did not take the states");
      return;
    }
    for (int i = 0; i < 64; ++i)
      GameStateManager::Send(EventName::OnCharacterCollectionPanelChanged, i, true);  // warm-up

    long before = g_allocations.load(std::memory_order_relaxed);
    long expected = main->sum;
    int i = 0;
    for (auto _ : state) {
      ++i;
      GameStateManager::Send(EventName::OnCharacterCollectionPanelChanged, i, (i & 1) != 0);
      if (i & 1) expected += i;
    }
    long allocations = g_allocations.load(std::memory_order_relaxed) - before;

    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_event"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (main->sum != expected) {
      state.SkipWithError("the main state did not get every event");
    } else if (allocations != 0) {
      state.SkipWithError("sending an event allocated after warm-up");
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SendTwoItemEvent);

}  // namespace

BENCHMARK_MAIN();
