// Named-event cost: create a message with a two-item tuple, deliver it to a
// manager-like owner (a main state and ten sub-states) and remove it. Counts
// heap allocations per event with a replaced global operator new; the goal is
// none after warm-up and at least 5 million events a second.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string_view>

#include "framework/events/EventMessageManager.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/MultiFiniteStateMachine.h"
#include "framework/states/SingleFiniteStateMachine.h"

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

struct Manager;

struct EventState : FiniteState<Manager> {
  virtual void OnEvent(EventMessage& msg) = 0;
};

// Handles the benchmark's event and reads its tuple.
struct MainState : EventState {
  long sum = 0;
  void OnEvent(EventMessage& msg) override {
    int id = 0;
    bool flag = false;
    if (msg.Msg == EventName::OnCharacterCollectionPanelChanged && TryCast(msg.InParams, id, flag))
      sum += flag ? id : 0;
  }
};

// Each sub-state listens to a name of its own and ignores the rest.
template <int N>
struct SubState : EventState {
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

struct Manager {
  SingleFiniteStateMachine<Manager> main{this, false};
  MultiFiniteStateMachine<Manager> sub{this};

  template <int... N>
  void AddSubStates(std::integer_sequence<int, N...>) {
    (sub.SetNextStateImmediately<SubState<N>>(), ...);
  }

  // The game manager's order: the current main state, then sub-states first to last.
  void Deliver(EventMessage& msg) {
    if (auto* s = main.CurrentState().get()) static_cast<EventState*>(s)->OnEvent(msg);
    const auto& states = sub.CurrentStates();
    for (size_t i = 0; i < states.size(); ++i) static_cast<EventState*>(states[i].get())->OnEvent(msg);
  }
  void Send(std::string_view name, int id, bool flag) {
    auto result =
        EventMessageManager::Deliver(name, CreateEventParam(id, flag), [this](EventMessage& m) { Deliver(m); });
    benchmark::DoNotOptimize(result);
  }
};

void BM_SendTwoItemEvent(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "zindle-bench-event";
  platform::WorldOptions options;
  options.dataDirectory = dir;
  {
    platform::World world(options);
    platform::World::Scope scope(world);
    Manager manager;
    auto main = manager.main.SetNextStateImmediately<MainState>();
    manager.AddSubStates(std::make_integer_sequence<int, 10>{});
    for (int i = 0; i < 64; ++i) manager.Send(EventName::OnCharacterCollectionPanelChanged, i, true);  // warm-up

    long before = g_allocations.load(std::memory_order_relaxed);
    int i = 0;
    for (auto _ : state) {
      ++i;
      manager.Send(EventName::OnCharacterCollectionPanelChanged, i, (i & 1) != 0);
    }
    long allocations = g_allocations.load(std::memory_order_relaxed) - before;

    benchmark::DoNotOptimize(main->sum);
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_event"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("sending an event allocated after warm-up");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SendTwoItemEvent);

}  // namespace

BENCHMARK_MAIN();
