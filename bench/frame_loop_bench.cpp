// Frame-loop dispatch cost with many updating components.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/GameObject.h"

namespace {

class Spinner : public platform::Component {
 public:
  void Update() override { angle_ += 1.0f; }
  float angle_ = 0;
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "zindle-bench-frame";
  platform::WorldOptions options;
  options.dataDirectory = dir;
  platform::World world(options);
  {
    platform::World::Scope scope(world);
    const int count = static_cast<int>(state.range(0));
    // Ten components per object, as game objects carry several behaviours.
    for (int i = 0; i < count / 10; ++i) {
      auto* go = platform::GameObject::Create("spinner");
      for (int c = 0; c < 10; ++c) go->AddComponent<Spinner>();
    }
  }
  world.Step();  // run the starts
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
