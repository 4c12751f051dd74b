// Physics costs: one fixed step with 16 moving capsules among 300 static
// colliders, and batches of 1,000 sphere casts in the same scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace platform;

constexpr int kWallLayer = 16;
constexpr int kWallMask = 1 << kWallLayer;

// Steers like a racer: a velocity set every physics step, turning slowly.
class Wanderer : public Component {
 public:
  explicit Wanderer(float phase) : angle_(phase) {}
  void FixedUpdate() override {
    angle_ += 0.6f * Time::fixedDeltaTime();
    auto* rb = GetComponent<Rigidbody>();
    rb->SetVelocity({4.0f * std::cos(angle_), rb->velocity().y, 4.0f * std::sin(angle_)});
  }

 private:
  float angle_;
};

struct Scene {
  std::filesystem::path dir;
  std::unique_ptr<World> world;

  Scene() {
    dir = std::filesystem::temp_directory_path() / "zindle-bench-physics";
    WorldOptions options;
    options.dataDirectory = dir;
    world = std::make_unique<World>(options);
    World::Scope scope(*world);
    world->application().targetFrameRate = 50;  // one fixed step per frame
    auto box = [](const Vector3& at, const Vector3& size, int layer) {
      auto* go = GameObject::Create("static");
      go->SetLayer(layer);
      go->transform()->SetPosition(at);
      go->AddComponent<BoxCollider>()->SetSize(size);
    };
    box({0, -0.5f, 0}, {80, 1, 60}, 0);
    // 299 pillars on a grid 3 apart: 300 static colliders with the ground.
    for (int i = 0; i < 299; ++i)
      box({-34.5f + 3.0f * (i % 23), 1.0f, -19.5f + 3.0f * (i / 23)}, {1, 2, 1}, kWallLayer);
    for (int i = 0; i < 16; ++i) {
      auto* unit = GameObject::Create("unit");
      // Between the pillars.
      unit->transform()->SetPosition({-33.0f + 6.0f * (i % 8), 1.0f, -18.0f + 6.0f * (i / 8)});
      auto* capsule = unit->AddComponent<CapsuleCollider>();
      capsule->SetRadius(0.4f);
      capsule->SetHeight(2.0f);
      auto* rb = unit->AddComponent<Rigidbody>();
      rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
      unit->AddComponent<Wanderer>(0.4f * i);
    }
    world->StepFrames(50);  // settle, start the wanderers
  }
  ~Scene() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_PhysicsStep16CapsulesAmong300Statics(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.world->Step(0.02);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep16CapsulesAmong300Statics)->Unit(benchmark::kMicrosecond);

// Arg 0: the racers' move cast (radius 0.4 along a unit direction, walls only).
// Arg 1: the camera's wall cast (radius 1, unlimited distance, every hit).
void BM_1000SphereCasts(benchmark::State& state) {
  Scene scene;
  World::Scope scope(*scene.world);
  const bool all = state.range(0) == 1;
  size_t hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      float a = 0.37f * i;
      Vector3 origin{-30.0f + (i % 40) * 1.5f, 1.0f, -18.0f + (i / 40) * 1.4f};
      Vector3 direction{std::cos(a), all ? -0.3f : 0.0f, std::sin(a)};
      if (all) {
        hits +=
            Physics::SphereCastAll(origin + Vector3{0, 8, 0}, 1.0f, direction, Physics::kInfinity, kWallMask).size();
      } else {
        RaycastHit hit;
        hits += Physics::SphereCast(origin, 0.4f, direction, hit, 1.0f, kWallMask);
      }
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hits/batch"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_1000SphereCasts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
