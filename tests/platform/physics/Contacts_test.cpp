/*
 * Checks which contact messages physics sends, to whom and in what order. ContactJournal
 * components on the objects append lines to a shared vector, and the tests compare that log after
 * stepping the world. Most trigger tests start from one scene, a ball flying through a static
 * trigger box, and some of them park the ball inside before the first step to hold the contact
 * open. The collision tests look mainly at where bodies end up, since passing through or being
 * stopped shows whether a pair was ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixtures.h"
#include "TestWorld.h"
#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

// The zone is created before the ball and so has the lower instance id, which fixes the order of
// the expected lines.
struct TriggerScene {
  GameObject* zone;
  GameObject* ball;
};

// A static trigger box at the origin and a ball flying through it along x.
TriggerScene FlyThrough(std::vector<std::string>* lines, int zoneLayer = 0, int ballLayer = 0) {
  TriggerScene s;
  s.zone = test::MakeBox("zone", {0, 0, 0}, {2, 2, 2}, zoneLayer);
  s.zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  s.zone->AddComponent<test::ContactJournal>(lines);
  s.ball = test::MakeBall("ball", {-4, 0, 0}, 0.5f, false, ballLayer);
  // From x -4 at 4 m/s the ball touches the box at x -1.5 after about 0.6 s and leaves it at x 1.5
  // after about 1.4 s, so a run of 2 s covers both enter and exit.
  s.ball->GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});
  s.ball->AddComponent<test::ContactJournal>(lines);
  return s;
}

}  // namespace

TEST(Triggers, EnterAndExitReachBothObjectsWithTheOtherCollider) {
  // Declared before the world so that it is destroyed after it: the journals hold a pointer to
  // this vector and may still write while the world is torn down.
  std::vector<std::string> lines;
  test::TestWorld w;
  auto s = FlyThrough(&lines);
  w->StepSeconds(2.0);
  const std::vector<std::string> expected = {
      "zone TriggerEnter ball",
      "ball TriggerEnter zone",  // lower instance id first
      "zone TriggerExit ball",
      "ball TriggerExit zone",
  };
  EXPECT_EQ(lines, expected);
  // Stays every step while inside: ~3 units of overlap at 4 m/s, 0.02 s steps.
  EXPECT_NEAR(s.zone->GetComponent<test::ContactJournal>()->stays, 37, 3);
  EXPECT_EQ(s.zone->GetComponent<test::ContactJournal>()->stays, s.ball->GetComponent<test::ContactJournal>()->stays);
  EXPECT_GT(s.ball->transform()->position().x, 3.0f);  // triggers do not push
}

TEST(Triggers, RespectTheCollisionMatrix) {
  struct Case {
    const char* zoneLayer;
    const char* ballLayer;
    bool ignoreAtStart;  // through Physics::IgnoreLayerCollision
    bool reported;
  };
  const Case cases[] = {
      {"Default", "Default", false, true}, {"Wall", "Ally", false, true}, {"Wall", "Ally", true, false},
      {"UnitGoast", "Ally", false, false},  // ignored by the project's layer settings
      {"UnitGoast", "Wall", false, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    test::TestWorld w;
    int zl = LayerMask::NameToLayer(c.zoneLayer), bl = LayerMask::NameToLayer(c.ballLayer);
    // An unknown layer name must stop the test here, before a negative index is used as a layer.
    ASSERT_GE(zl, 0);
    ASSERT_GE(bl, 0);
    if (c.ignoreAtStart) Physics::IgnoreLayerCollision(zl, bl);
    // Asks with the layers swapped, because an ignored pair has to hold in both directions.
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(bl, zl), !c.reported) << c.zoneLayer << "/" << c.ballLayer;
    FlyThrough(&lines, zl, bl);
    w->StepSeconds(2.0);
    // Four lines are an enter and an exit for both objects.
    EXPECT_EQ(lines.size(), c.reported ? 4u : 0u) << c.zoneLayer << "/" << c.ballLayer;
  }
}

TEST(Triggers, IgnoringLayersWhileInsideEndsTheContact) {
  std::vector<std::string> lines;
  test::TestWorld w;
  auto s = FlyThrough(&lines);
  // The ball is stopped and moved into the zone before any step has run, so the first contact is
  // already an overlap that will not end by itself.
  s.ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  s.ball->transform()->SetPosition({0, 0, 0});
  w->StepSeconds(0.1);
  ASSERT_EQ(lines.size(), 2u);
  // Both objects are on layer 0, so the layer is set to ignore itself. The ball has not moved, so
  // the exits can come from nothing but this change.
  Physics::IgnoreLayerCollision(0, 0);
  w->StepSeconds(0.1);
  EXPECT_EQ(lines, (std::vector<std::string>{"zone TriggerEnter ball", "ball TriggerEnter zone",
                                             "zone TriggerExit ball", "ball TriggerExit zone"}));
}

TEST(Triggers, LeavingTheSimulationEndsContactsAtOnce) {
  // How the ball leaves, and whether the exits arrive inside that call.
  enum class Leave { DisableCollider, Deactivate, DestroyImmediate, Destroy };
  // Every way of leaving gets a fresh world and log, as the ball is gone or switched off
  // afterwards.
  for (Leave how : {Leave::DisableCollider, Leave::Deactivate, Leave::DestroyImmediate, Leave::Destroy}) {
    std::vector<std::string> lines;
    test::TestWorld w;
    auto s = FlyThrough(&lines);
    s.ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    s.ball->transform()->SetPosition({0, 0, 0});
    w->StepSeconds(0.1);
    ASSERT_EQ(lines.size(), 2u);
    switch (how) {
      case Leave::DisableCollider: s.ball->GetComponent<SphereCollider>()->SetEnabled(false); break;
      case Leave::Deactivate: s.ball->SetActive(false); break;
      case Leave::DestroyImmediate: DestroyImmediate(s.ball); break;
      case Leave::Destroy:
        // Destroy is deferred, so a step has to run before the exits are in the log. The other
        // three ways are checked with no step in between, which shows that their exits arrive
        // inside the call.
        Destroy(s.ball);
        w->Step();
        break;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"zone TriggerEnter ball", "ball TriggerEnter zone",
                                               "zone TriggerExit ball", "ball TriggerExit zone"}))
        << static_cast<int>(how);
    // Further steps must not report the same exits a second time.
    w->StepSeconds(0.1);
    EXPECT_EQ(lines.size(), 4u) << static_cast<int>(how);
  }
}

TEST(Triggers, ReenablingInsideEntersAgain) {
  std::vector<std::string> lines;
  test::TestWorld w;
  auto s = FlyThrough(&lines);
  s.ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  s.ball->transform()->SetPosition({0, 0, 0});
  w->StepSeconds(0.1);
  // Switching off and on again with no step between still counts as leaving: two enters, two exits
  // and two new enters make six lines.
  s.zone->SetActive(false);
  s.zone->SetActive(true);
  w->StepSeconds(0.1);
  EXPECT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines.back(), "ball TriggerEnter zone");
}

TEST(Triggers, NeedABodyOnOneSide) {
  std::vector<std::string> lines;
  test::TestWorld w;
  auto* zone = test::MakeBox("zone", {0, 0, 0}, {2, 2, 2});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  zone->AddComponent<test::ContactJournal>(&lines);
  test::MakeBox("static", {0.5f, 0, 0}, {1, 1, 1});  // overlaps, but nothing moves
  // Has no journal, so its contact shows up as the zone's line alone. The static box overlaps the
  // zone as well, but neither of those two has a Rigidbody, so that pair reports nothing.
  auto* kinematic = test::MakeBall("kinematic", {-0.5f, 0, 0}, 0.3f);
  kinematic->GetComponent<Rigidbody>()->SetIsKinematic(true);
  w->StepSeconds(0.1);
  EXPECT_EQ(lines, std::vector<std::string>{"zone TriggerEnter kinematic"});
}

TEST(Triggers, ErrorsInHandlersAreLoggedAndDeliveryGoesOn) {
  class Thrower : public Component {
   public:
    // Thrown in the middle of delivery, after the zone's journal and before the ball's turn. The
    // four lines below show that the ball still gets its enter and that both exits follow.
    void OnTriggerEnter(Collider*) override { throw NullReferenceError("boom"); }
  };
  std::vector<std::string> lines;
  test::TestWorld w;
  LogCapture capture;
  auto s = FlyThrough(&lines);
  s.zone->AddComponent<Thrower>();
  w->StepSeconds(2.0);
  EXPECT_EQ(capture.Count(LogType::Exception, "OnTriggerEnter"), 1);
  EXPECT_EQ(lines.size(), 4u);
}

TEST(Triggers, AHandlerDestroyingTheOtherSideStopsItsDelivery) {
  class Eater : public Component {
   public:
    // Destroys the ball while its enter is still being delivered, so the exits are written from
    // inside this handler. After that s.ball points to a destroyed object and must not be used.
    void OnTriggerEnter(Collider* other) override { DestroyImmediate(other->gameObject()); }
  };
  std::vector<std::string> lines;
  test::TestWorld w;
  auto s = FlyThrough(&lines);
  s.zone->AddComponent<Eater>();  // after the journal: the journal hears the enter first
  w->StepSeconds(2.0);
  // The ball's own enter never comes (it is gone); its removal ends the contact.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"zone TriggerEnter ball", "zone TriggerExit ball", "ball TriggerExit zone"}));
}

TEST(Collisions, EnterAndExitCarryTheContact) {
  std::vector<std::string> lines;
  test::TestWorld w;
  auto* ground = test::MakeBox("ground", {0, -0.5f, 0}, {10, 1, 10});
  ground->AddComponent<test::ContactJournal>(&lines);
  // The ball's underside starts 1.5 above the ground. With a gravity of 9.81 it lands after about
  // 0.55 s at about 5.4 m/s, well within the first second.
  auto* ball = test::MakeBall("ball", {0, 2, 0}, 0.5f, /*gravity=*/true);
  auto* journal = ball->AddComponent<test::ContactJournal>(&lines);
  w->StepSeconds(1.0);
  ASSERT_EQ(lines, (std::vector<std::string>{"ground CollisionEnter ball", "ball CollisionEnter ground"}));
  const Collision& c = journal->lastEnter;
  EXPECT_EQ(c.gameObject(), ground);
  // The ground has a collider but no Rigidbody, so the field is null and handlers have to allow
  // for that.
  EXPECT_EQ(c.rigidbody, nullptr);
  // Has to stop the test when there are no contacts, since the lines below read the first one.
  ASSERT_GT(c.contactCount(), 0);
  EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
  EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.05f);
  EXPECT_GT(c.relativeVelocity.y, 4.0f);  // the ground rising at the ball, seen from the ball

  ball->GetComponent<Rigidbody>()->SetVelocity({0, 5, 0});
  // Short enough that the ball is still in the air: thrown up at 5 m/s it would need about a
  // second to land and add a new enter.
  w->StepSeconds(0.3);
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "ground CollisionExit ball");
}

TEST(Collisions, IgnoreCollisionLetsTwoCollidersPass) {
  for (bool ignore : {false, true}) {
    test::TestWorld w;
    auto* a = test::MakeBall("a", {-2, 0, 0}, 0.5f);
    auto* b = test::MakeBall("b", {2, 0, 0}, 0.5f);
    // The gap between the surfaces is 3 and closes at 6 m/s, so they meet after 0.5 s. If they
    // pass, they end at x 2.5 and -2.5.
    a->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    b->GetComponent<Rigidbody>()->SetVelocity({-3, 0, 0});
    // Also called with false, which must leave the pair colliding. The query below swaps the
    // colliders to show that their order does not matter.
    Physics::IgnoreCollision(a->GetComponent<Collider>(), b->GetComponent<Collider>(), ignore);
    EXPECT_EQ(Physics::GetIgnoreCollision(b->GetComponent<Collider>(), a->GetComponent<Collider>()), ignore);
    w->StepSeconds(1.5);
    bool crossed = a->transform()->position().x > b->transform()->position().x;
    EXPECT_EQ(crossed, ignore);
  }
}

TEST(Collisions, IgnoreCollisionIsPerPair) {
  test::TestWorld w;
  auto* wall = test::MakeBox("wall", {0, 0, 0}, {1, 4, 4});
  auto* other = test::MakeBox("other", {0, 0, 5}, {1, 4, 4});
  auto* ball = test::MakeBall("ball", {-2, 0, 0}, 0.5f);
  auto* ball2 = test::MakeBall("ball2", {-2, 0, 5}, 0.5f);
  Physics::IgnoreCollision(ball->GetComponent<Collider>(), wall->GetComponent<Collider>());
  ball->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
  ball2->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
  w->StepSeconds(1.5);
  EXPECT_GT(ball->transform()->position().x, 1.0f);    // through its ignored wall
  // The wall's face is at x -0.5 and the radius is 0.5, so a stopped ball rests at about -1. The
  // other ball would reach 2.5 unhindered.
  EXPECT_LT(ball2->transform()->position().x, -0.9f);  // stopped by the other one
  (void)other;
}

TEST(Triggers, ReachTheBodysObjectAndDisabledComponents) {
  std::vector<std::string> lines;
  test::TestWorld w;
  auto* zone = test::MakeBox("zone", {0, 0, 0}, {2, 2, 2});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  zone->AddComponent<test::ContactJournal>(&lines)->SetEnabled(false);  // hears all the same
  // The Rigidbody sits on the parent and the collider on the child. The zone is told about the
  // child, whose collider it touched, while both child and parent hear about the zone.
  auto* body = GameObject::Create("body");
  body->transform()->SetPosition({-4, 0, 0});
  auto* rb = body->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  body->AddComponent<test::ContactJournal>(&lines);
  auto* part = GameObject::Create("part");
  // With false the part keeps its local position, the origin, and so lands on the body at x -4.
  part->transform()->SetParent(body->transform(), false);
  part->AddComponent<SphereCollider>()->SetRadius(0.5f);
  part->AddComponent<test::ContactJournal>(&lines);
  rb->SetVelocity({4, 0, 0});
  // Takes the ball to about x -0.8: past the contact at -1.5 but well short of leaving at 1.5, so
  // no exits are logged yet.
  w->StepSeconds(0.8);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"zone TriggerEnter part", "part TriggerEnter zone", "body TriggerEnter zone"}));
  // The body goes first when its object is switched off; the exits still
  // reach all three.
  lines.clear();
  // The exits are compared with no step in between, so they have to arrive inside this call.
  body->SetActive(false);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"zone TriggerExit part", "part TriggerExit zone", "body TriggerExit zone"}));
}

TEST(Collisions, ALayerChangeTakesEffectAtTheNextStep) {
  // A ghosted racer ("UnitGoast") passes through the others; the layer
  // settings say so, and the change applies to a contact already touching.
  for (bool ghost : {false, true}) {
    test::TestWorld w;
    int ally = LayerMask::NameToLayer("Ally"), opponent = LayerMask::NameToLayer("Opponent");
    auto* standing = test::MakeBall("standing", {0, 0, 0}, 0.5f, false, ally);
    // Heavy enough that the runner cannot push it along noticeably, so it serves as a fixed mark
    // for the comparison at the end.
    standing->GetComponent<Rigidbody>()->SetMass(100);
    auto* runner = test::MakeBall("runner", {-1.2f, 0, 0}, 0.5f, false, opponent);
    runner->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
    // The surfaces start 0.2 apart and close at 1 m/s, so they have been touching since about 0.2
    // s when the layer changes.
    w->StepSeconds(0.5);  // touching now
    if (ghost) runner->SetLayer(LayerMask::NameToLayer("UnitGoast"));
    // The contact has slowed the runner, so it gets its speed back in both cases. A ghost then
    // travels from about x -1 to 1, past the standing ball; otherwise it stays blocked behind it.
    runner->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
    w->StepSeconds(1.0);
    EXPECT_EQ(runner->transform()->position().x > standing->transform()->position().x, ghost);
  }
}
