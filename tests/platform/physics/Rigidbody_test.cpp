/*
 * Builds small physics scenes, advances them by simulated time and compares the bodies' velocities
 * and transforms with results worked out by hand. A TestWorld is created before any object is
 * made, and the scene changes only when it is stepped, so each check reads the state left by the
 * calls above it. Expected values rest on a fixed step of 0.02 s, which is why the tolerances are
 * often tighter than the difference between two integration methods. Components attached to a body
 * act on it from FixedUpdate, which ties their motion to physics steps and not to frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixtures.h"
#include "TestWorld.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

// Drives a body with a fixed velocity every physics step, keeping its fall
// speed, as a racer's move step does.
class Pusher : public Component {
 public:
  explicit Pusher(Vector3 v) : v_(v) {}
  void FixedUpdate() override {
    // The result is used without a check, so the object carrying this component needs a Rigidbody
    // before the first physics step.
    auto* rb = GetComponent<Rigidbody>();
    rb->SetVelocity({v_.x, rb->velocity().y, v_.z});
  }

 private:
  Vector3 v_;
};

}  // namespace

TEST(Rigidbody, FallsUnderGravityInFixedSteps) {
  test::TestWorld w;
  auto* ball = test::MakeBall("ball", {0, 10, 0}, 0.5f, /*gravity=*/true);
  auto* rb = ball->GetComponent<Rigidbody>();
  w->StepSeconds(1.0);
  // 50 steps of 0.02 s, semi-implicit Euler: v = g t, y = y0 - g dt^2 n(n+1)/2.
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
  // The sum is 0.0004 * 1275 = 0.51, so the ball drops 5.0031 m to y = 4.9969. The continuous
  // formula g t^2 / 2 would give 5.095, far outside the tolerance, so this line pins the
  // integration method as well as gravity.
  EXPECT_NEAR(ball->transform()->position().y, 10.0f - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
  EXPECT_FLOAT_EQ(rb->position().y, ball->transform()->position().y);

  rb->SetUseGravity(false);
  float vy = rb->velocity().y;
  w->StepSeconds(0.5);
  EXPECT_NEAR(rb->velocity().y, vy, 1e-4f);

  rb->SetUseGravity(true);
  // Without this reset the fall speed from the first second would remain and spoil the check that
  // y stays at zero. From rest, 25 steps at 2 m/s^2 give 1 m/s along x.
  rb->SetVelocity(Vector3::zero());
  Physics::SetGravity({2, 0, 0});
  EXPECT_EQ(Physics::gravity(), Vector3(2, 0, 0));
  w->StepSeconds(0.5);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-5f);
}

TEST(Rigidbody, CapsulePushedIntoAWallSlidesAlongIt) {
  test::TestWorld w;
  // The top of the ground lies at y = -0.5 + 0.5 = 0, so a capsule 2 m tall stands with its centre
  // at y = 1, where it is placed below.
  test::MakeBox("ground", {0, -0.5f, 0}, {40, 1, 40});
  test::MakeBox("wall", {2.5f, 1.5f, 0}, {1, 3, 40});  // face at x = 2
  auto* unit = GameObject::Create("unit");
  unit->transform()->SetPosition({0, 1, 0});
  auto* capsule = unit->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2.0f);
  auto* rb = unit->AddComponent<Rigidbody>();
  // Contact with the wall and ground would otherwise be free to tip the capsule, and the rotation
  // is compared with identity at the end.
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  unit->AddComponent<Pusher>(Vector3{2, 0, 2});

  float deepest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    w->Step();
    // The largest x is kept for every frame because a brief dip into the wall would no longer show
    // in the final position.
    deepest = std::max(deepest, unit->transform()->position().x);
  }
  Vector3 p = unit->transform()->position();
  // The centre touches the wall at 2 - 0.5 = 1.5, so the bound allows 0.06 m of passing overlap.
  EXPECT_LT(deepest, 1.56f);      // never through the wall (face at 2, radius 0.5)
  EXPECT_NEAR(p.x, 1.5f, 0.03f);  // resting against it
  EXPECT_GT(p.z, 3.5f);           // and moving along it, slowed by its friction
  EXPECT_NEAR(p.y, 1.0f, 0.05f);  // standing on the ground
  EXPECT_EQ(unit->transform()->rotation(), Quaternion::identity());
}

TEST(Rigidbody, ConstraintBitsFreezeAxes) {
  test::TestWorld w;
  auto* ball = test::MakeBall("ball", {0, 5, 0}, 0.5f, /*gravity=*/true);
  auto* rb = ball->GetComponent<Rigidbody>();
  // Casting a plain number ties the numeric values of the flags down: renumbering the enum would
  // break the comparison on the next line even if every named flag still worked.
  rb->SetConstraints(static_cast<RigidbodyConstraints>(116));  // position Y + all rotations
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // The upward speed and gravity both act on the frozen axis and neither may move the ball, while
  // the free x axis still covers 1 m in one second.
  rb->SetVelocity({1, 3, 0});
  rb->SetAngularVelocity({0, 0, 5});
  w->StepSeconds(1.0);
  Vector3 p = ball->transform()->position();
  EXPECT_FLOAT_EQ(p.y, 5.0f);
  EXPECT_NEAR(p.x, 1.0f, 1e-3f);
  EXPECT_EQ(ball->transform()->rotation(), Quaternion::identity());

  // Lifting the constraints must give the body back to gravity without it being created again.
  rb->SetConstraints(RigidbodyConstraints::None);
  w->StepSeconds(0.5);
  EXPECT_LT(ball->transform()->position().y, 5.0f);
}

TEST(Rigidbody, ForceModes) {
  // Force and Acceleration act over the step, so the velocity is unchanged right after the call;
  // Impulse and VelocityChange show at once. Force and Impulse divide by the mass: 4 / 2 * 0.02 =
  // 0.04 and 4 / 2 = 2. The other two ignore it: 4 * 0.02 = 0.08 and 4.
  struct Case {
    ForceMode mode;
    Vector3 afterCall;  // velocity right after AddForce
    Vector3 afterStep;  // after one fixed step
  };
  // Mass 2, push (4, 0, 0), step 0.02 s.
  const Case cases[] = {
      {ForceMode::Force, {0, 0, 0}, {0.04f, 0, 0}},
      {ForceMode::Acceleration, {0, 0, 0}, {0.08f, 0, 0}},
      {ForceMode::Impulse, {2, 0, 0}, {2, 0, 0}},
      {ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}},
  };
  for (const Case& c : cases) {
    test::TestWorld w;
    auto* rb = test::MakeBall("ball", {0, 0, 0}, 0.5f)->GetComponent<Rigidbody>();
    rb->SetMass(2);
    rb->AddForce({4, 0, 0}, c.mode);
    EXPECT_NEAR(rb->velocity().x, c.afterCall.x, 1e-5f) << static_cast<int>(c.mode);
    w->Step(0.02);
    EXPECT_NEAR(rb->velocity().x, c.afterStep.x, 1e-5f) << static_cast<int>(c.mode);
    // Forces last one step only.
    w->Step(0.02);
    EXPECT_NEAR(rb->velocity().x, c.afterStep.x, 1e-5f) << static_cast<int>(c.mode);
  }
}

TEST(Rigidbody, DragSlowsAndKinematicIgnoresForces) {
  test::TestWorld w;
  auto* rb = test::MakeBall("ball", {0, 0, 0}, 0.5f)->GetComponent<Rigidbody>();
  rb->SetDrag(1.0f);
  rb->SetVelocity({10, 0, 0});
  w->Step(0.02);
  // Drag divides the speed by 1 + drag * dt, giving 9.8039. Multiplying by 1 - drag * dt would
  // give 9.8, which the tolerance rejects.
  EXPECT_NEAR(rb->velocity().x, 10.0f / 1.02f, 1e-4f);

  auto* k = test::MakeBall("k", {5, 0, 0}, 0.5f)->GetComponent<Rigidbody>();
  k->SetIsKinematic(true);
  // If this were obeyed, 100 m/s over 0.2 s would carry the body 20 m away.
  k->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  w->StepSeconds(0.2);
  EXPECT_FLOAT_EQ(k->transform()->position().x, 5.0f);
}

TEST(Rigidbody, KinematicMovePositionPushesDynamicBodies) {
  test::TestWorld w;
  auto* paddle = test::MakeBox("paddle", {0, 0, 0}, {1, 2, 2});
  auto* k = paddle->AddComponent<Rigidbody>();
  k->SetIsKinematic(true);
  // The paddle's face starts at x = 0.5 and the ball's near side at 1.0, so the paddle travels
  // half a metre before it touches the ball.
  auto* ball = test::MakeBall("ball", {1.5f, 0, 0}, 0.5f);

  class Sweep : public Component {
   public:
    void FixedUpdate() override {
      auto* rb = GetComponent<Rigidbody>();
      // Each target is measured from the body's current position, so 50 steps of 0.04 m add up to
      // 2 m. The face then stands at 2.5 and a ball touching it has its centre at 3.0.
      rb->MovePosition(rb->position() + Vector3{0.04f, 0, 0});  // 2 m/s
    }
  };
  paddle->AddComponent<Sweep>();
  w->StepSeconds(1.0);
  EXPECT_NEAR(paddle->transform()->position().x, 2.0f, 0.05f);
  EXPECT_GT(ball->transform()->position().x, 2.9f);  // pushed ahead of the paddle face
}

TEST(Rigidbody, TransformChangesTeleportTheBody) {
  test::TestWorld w;
  auto* ball = test::MakeBall("ball", {0, 0, 0}, 0.5f);
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->SetVelocity({1, 0, 0});
  w->Step(0.02);
  ball->transform()->SetPosition({10, 0, 0});
  // The body must report the new place before any step has run.
  EXPECT_FLOAT_EQ(rb->position().x, 10.0f);
  w->Step(0.02);
  EXPECT_NEAR(ball->transform()->position().x, 10.02f, 1e-4f);  // velocity kept

  // The same link is checked the other way round: moving the body shows in the transform at once.
  rb->SetPosition({-3, 2, 0});
  EXPECT_FLOAT_EQ(ball->transform()->position().x, -3.0f);
  EXPECT_FLOAT_EQ(rb->position().y, 2.0f);
}

TEST(Rigidbody, KeepsItsStateWhileInactive) {
  test::TestWorld w;
  auto* ball = test::MakeBall("ball", {0, 0, 0}, 0.5f);
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->SetVelocity({1, 0, 0});
  ball->SetActive(false);
  EXPECT_FLOAT_EQ(rb->velocity().x, 1.0f);
  w->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(ball->transform()->position().x, 0.0f);
  ball->SetActive(true);
  // Half a second at the kept 1 m/s gives 0.5 m; the tolerance leaves room for one step of 0.02 m
  // more or less.
  w->StepSeconds(0.5);
  EXPECT_NEAR(ball->transform()->position().x, 0.5f, 0.03f);
}

TEST(Rigidbody, SameInputsGiveTheSameResults) {
  auto run = [] {
    test::TestWorld w;
    test::MakeBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<GameObject*> balls;
    // Neighbouring centres are about 1.14 m apart, so the balls start without overlap, and the
    // sideways offsets make them land unevenly instead of in a straight stack.
    for (int i = 0; i < 8; ++i) balls.push_back(test::MakeBall("b", {0.3f * i, 1.0f + 1.1f * i, 0.1f * i}, 0.5f, true));
    w->StepSeconds(3.0);
    std::vector<Vector3> out;
    // Positions are copied out because the world ends with this lambda, and the object pointers
    // should not outlive it.
    for (auto* b : balls) out.push_back(b->transform()->position());
    return out;
  };
  auto first = run();
  auto second = run();
  ASSERT_EQ(first.size(), second.size());
  // A tolerance would hide small differences that grow with every later contact.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i].ExactlyEquals(second[i])) << i;
}

TEST(Rigidbody, RestingBodiesSleepAndWake) {
  test::TestWorld w;
  test::MakeBox("ground", {0, -0.5f, 0}, {10, 1, 10});
  // The centre is one radius above the ground, so the ball starts in contact and has nothing to
  // fall before it can settle.
  auto* ball = test::MakeBall("ball", {0, 0.5f, 0}, 0.5f, true);
  auto* rb = ball->GetComponent<Rigidbody>();
  EXPECT_FALSE(rb->IsSleeping());
  w->StepSeconds(3.0);
  EXPECT_TRUE(rb->IsSleeping());
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  // A new velocity has to wake the body by itself. The later distance check shows that it really
  // moves: 0.2 m without friction, with 0.1 m as the lower bound.
  rb->SetVelocity({1, 0, 0});
  EXPECT_FALSE(rb->IsSleeping());
  w->StepSeconds(0.2);
  EXPECT_GT(ball->transform()->position().x, 0.1f);
}
