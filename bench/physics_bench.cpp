// Physics costs beside plain Bullet on the same scene: 16 capsules (radius
// 0.4, height 2, rotation frozen) steered like racers among 300 static boxes
// (a ground and 299 pillars). "Step" is one fixed step of a world frame (the
// steering components, the physics step, contacts and hooks) against a raw
// Bullet world of the same shapes, flags and sleeping thresholds whose bodies
// get the same velocities each step; the raw world uses Bullet's default
// collision configuration, one contact point per query. The casts are 1,000
// sphere casts against the pillars, beside Bullet's own convex sweep of the
// same sphere over the same segment in the raw world. "project_ns" and
// "raw_ns" are per step or per cast; "ratio" is the median per-round ratio
// (bench/Interleaved.h).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "Interleaved.h"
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
constexpr float kStep = 0.02f;
constexpr int kUnits = 16;

Vector3 PillarAt(int i) { return {-34.5f + 3.0f * (i % 23), 1.0f, -19.5f + 3.0f * (i / 23)}; }
Vector3 UnitAt(int i) { return {-33.0f + 6.0f * (i % 8), 1.0f, -18.0f + 6.0f * (i / 8)}; }

// Steers like a racer: a velocity set every physics step, turning slowly. It
// finds its body once, as racers keep theirs.
class Wanderer : public Component {
 public:
  explicit Wanderer(float phase) : angle_(phase) {}
  void Start() override { body_ = GetComponent<Rigidbody>(); }
  void FixedUpdate() override {
    angle_ += 0.6f * Time::fixedDeltaTime();
    body_->SetVelocity({4.0f * std::cos(angle_), body_->velocity().y, 4.0f * std::sin(angle_)});
  }

 private:
  float angle_;
  Rigidbody* body_ = nullptr;
};

struct ProjectScene {
  std::filesystem::path dir;
  std::unique_ptr<World> world;

  ProjectScene() {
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
    for (int i = 0; i < 299; ++i) box(PillarAt(i), {1, 2, 1}, kWallLayer);
    for (int i = 0; i < kUnits; ++i) {
      auto* unit = GameObject::Create("unit");
      unit->transform()->SetPosition(UnitAt(i));
      auto* capsule = unit->AddComponent<CapsuleCollider>();
      capsule->SetRadius(0.4f);
      capsule->SetHeight(2.0f);
      auto* rb = unit->AddComponent<Rigidbody>();
      rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
      unit->AddComponent<Wanderer>(0.4f * i);
    }
    world->StepFrames(50);  // settle, start the wanderers
  }
  ~ProjectScene() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Step() { world->Step(kStep); }
};

// The same scene in plain Bullet, written as a Bullet user would.
struct RawScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> units;
  std::vector<float> angles;

  RawScene() {
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0, -9.81f, 0));
    auto box = [&](const Vector3& at, const Vector3& size, int group) {
      shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shapes.back().get());
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      object->forceActivationState(ISLAND_SLEEPING);
      world.addCollisionObject(object.get(), group, -1);
      statics.push_back(std::move(object));
    };
    box({0, -0.5f, 0}, {80, 1, 60}, 1);
    for (int i = 0; i < 299; ++i) box(PillarAt(i), {1, 2, 1}, kWallMask);
    shapes.push_back(std::make_unique<btCapsuleShape>(0.4f, 2.0f - 0.8f));
    btCollisionShape* capsule = shapes.back().get();
    btVector3 inertia(0, 0, 0);
    capsule->calculateLocalInertia(1.0f, inertia);
    for (int i = 0; i < kUnits; ++i) {
      Vector3 p = UnitAt(i);
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, capsule, inertia);
      info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
      auto body = std::make_unique<btRigidBody>(info);
      body->setSleepingThresholds(0.1f, 0.1f);
      body->setAngularFactor(btVector3(0, 0, 0));
      world.addRigidBody(body.get(), 1, -1);
      units.push_back(std::move(body));
      angles.push_back(0.4f * i);
    }
    for (int i = 0; i < 50; ++i) Step();
  }
  ~RawScene() {
    for (auto& b : units) world.removeRigidBody(b.get());
    for (auto& o : statics) world.removeCollisionObject(o.get());
  }
  void Step() {
    for (size_t i = 0; i < units.size(); ++i) {
      angles[i] += 0.6f * kStep;
      btRigidBody& rb = *units[i];
      rb.setLinearVelocity(
          btVector3(4.0f * std::cos(angles[i]), rb.getLinearVelocity().y(), 4.0f * std::sin(angles[i])));
      rb.activate(true);
    }
    world.stepSimulation(kStep, 0, kStep);
  }
};

void BM_Step16CapsulesAmong300Statics(benchmark::State& state) {
  ProjectScene project;
  RawScene raw;
  constexpr int kSteps = 10;
  bench::Interleave(
      state, kSteps,
      [&] {
        for (int i = 0; i < kSteps; ++i) project.Step();
      },
      [&] {
        for (int i = 0; i < kSteps; ++i) raw.Step();
      });
}
BENCHMARK(BM_Step16CapsulesAmong300Statics)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Arg 0: the racers' move cast (radius 0.4 along a unit direction, 1 long,
// nearest hit). Arg 1: the camera's wall cast (radius 1, unlimited distance,
// every hit); the raw sweep collects every hit over the segment the project
// clips the cast to (the world's box, padded by the radius and 1).
struct CastCase {
  Vector3 origin, direction;
};

std::vector<CastCase> Casts(bool all) {
  std::vector<CastCase> casts;
  for (int i = 0; i < 1000; ++i) {
    float a = 0.37f * i;
    Vector3 origin{-30.0f + (i % 40) * 1.5f, 1.0f, -18.0f + (i / 40) * 1.4f};
    Vector3 direction{std::cos(a), all ? -0.3f : 0.0f, std::sin(a)};
    if (all) origin = origin + Vector3{0, 8, 0};
    casts.push_back({origin, direction.normalized()});
  }
  return casts;
}

struct AllHits : btCollisionWorld::ConvexResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
    ++hits;
    return m_closestHitFraction;
  }
  int hits = 0;
};

float ClipLength(const btCollisionWorld& world, const Vector3& origin, const Vector3& direction, float pad) {
  btVector3 lo, hi;
  world.getBroadphase()->getBroadphaseAabb(lo, hi);
  float exit = 1e30f;
  for (int axis = 0; axis < 3; ++axis) {
    float d = direction[axis];
    if (std::fabs(d) < 1e-12f) continue;
    float t0 = (lo[axis] - pad - origin[axis]) / d, t1 = (hi[axis] + pad - origin[axis]) / d;
    exit = std::min(exit, std::max(t0, t1));
  }
  return exit;
}

void BM_1000SphereCasts(benchmark::State& state) {
  ProjectScene project;
  RawScene raw;
  World::Scope scope(*project.world);
  const bool all = state.range(0) == 1;
  const float radius = all ? 1.0f : 0.4f;
  const std::vector<CastCase> casts = Casts(all);
  btSphereShape sphere(radius);
  size_t projectHits = 0, rawHits = 0;
  bench::Interleave(
      state, static_cast<double>(casts.size()),
      [&] {
        for (const CastCase& c : casts) {
          if (all) {
            projectHits += Physics::SphereCastAll(c.origin, radius, c.direction, Physics::kInfinity, kWallMask).size();
          } else {
            RaycastHit hit;
            projectHits += Physics::SphereCast(c.origin, radius, c.direction, hit, 1.0f, kWallMask);
          }
        }
      },
      [&] {
        for (const CastCase& c : casts) {
          float length = all ? ClipLength(raw.world, c.origin, c.direction, radius + 1.0f) : 1.0f;
          Vector3 end = c.origin + c.direction * length;
          btTransform from(btQuaternion::getIdentity(), btVector3(c.origin.x, c.origin.y, c.origin.z));
          btTransform to(btQuaternion::getIdentity(), btVector3(end.x, end.y, end.z));
          if (all) {
            AllHits query;
            query.m_collisionFilterMask = kWallMask;
            raw.world.convexSweepTest(&sphere, from, to, query, 0);
            rawHits += static_cast<size_t>(query.hits);
          } else {
            btCollisionWorld::ClosestConvexResultCallback query(from.getOrigin(), to.getOrigin());
            query.m_collisionFilterMask = kWallMask;
            raw.world.convexSweepTest(&sphere, from, to, query, 0);
            rawHits += query.hasHit();
          }
        }
      });
  const double rounds = static_cast<double>(state.iterations());
  state.counters["hits/batch"] = static_cast<double>(projectHits) / rounds;
  state.counters["raw_hits/batch"] = static_cast<double>(rawHits) / rounds;
}
BENCHMARK(BM_1000SphereCasts)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
