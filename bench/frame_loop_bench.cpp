// Frame-loop dispatch: one frame (one fixed step, the update and the late
// update) of a world of game objects carrying ten behaviours each, beside a
// raw loop over the same components making the same virtual calls. Of every
// ten behaviours, four update, one steps with physics, one follows in the
// late update, one does all three and three take no frame hook at all, so a
// frame runs nine hook calls per object. "project_ns" and "raw_ns" are per
// hook call; "ratio" is the median per-round ratio (bench/Interleaved.h).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "Interleaved.h"
#include "platform/core/GameObject.h"

namespace {

using namespace platform;

class Spinner : public Component {
 public:
  void Update() override { angle_ += 1.0f; }
  float angle_ = 0;
};

class Pusher : public Component {
 public:
  void FixedUpdate() override { speed_ += 0.5f; }
  float speed_ = 0;
};

class Follower : public Component {
 public:
  void LateUpdate() override { offset_ += 0.25f; }
  float offset_ = 0;
};

class Driver : public Component {
 public:
  void FixedUpdate() override { ++steps_; }
  void Update() override { ++frames_; }
  void LateUpdate() override { ++lates_; }
  int steps_ = 0, frames_ = 0, lates_ = 0;
};

class Settings : public Component {
 public:
  float value_ = 1;
};

void BM_Frame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "zindle-bench-frame";
  WorldOptions options;
  options.dataDirectory = dir;
  World world(options);
  world.application().targetFrameRate = 50;  // one fixed step per frame
  std::vector<Component*> fixed, update, late;
  {
    World::Scope scope(world);
    const int objects = static_cast<int>(state.range(0)) / 10;
    for (int i = 0; i < objects; ++i) {
      auto* go = GameObject::Create("racer part");
      for (int c = 0; c < 4; ++c) update.push_back(go->AddComponent<Spinner>());
      fixed.push_back(go->AddComponent<Pusher>());
      late.push_back(go->AddComponent<Follower>());
      auto* driver = go->AddComponent<Driver>();
      fixed.push_back(driver);
      update.push_back(driver);
      late.push_back(driver);
      for (int c = 0; c < 3; ++c) go->AddComponent<Settings>();
    }
  }
  world.StepFrames(3);  // run the starts
  const double calls = static_cast<double>(fixed.size() + update.size() + late.size());
  constexpr int kFrames = 4;
  bench::Interleave(
      state, calls * kFrames,
      [&] {
        for (int f = 0; f < kFrames; ++f) world.Step();
      },
      [&] {
        for (int f = 0; f < kFrames; ++f) {
          for (Component* c : fixed) c->FixedUpdate();
          for (Component* c : update) c->Update();
          for (Component* c : late) c->LateUpdate();
        }
      });
  state.counters["calls/frame"] = calls;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
