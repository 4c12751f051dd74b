/*
 * Drives a NavMeshAgent over meshes built from box scenes, both when it moves its own object
 * during world steps and when an owner moves the object and MovementUpdate keeps the plan in line
 * with it. The usual order is scene, mesh, agent, destination, because a mesh holds what stood
 * there when it was built; the placement test puts the agent before the mesh. The long walks
 * raycast between successive positions, so a shortcut through a wall fails on the frame it
 * happens, and a frame cap ends a walk that gets nowhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "NavFixtures.h"
#include "TestWorld.h"
#include "platform/core/Log.h"
#include "platform/nav/LocalNavMeshBuilder.h"
#include "platform/nav/NavMeshAgent.h"

using namespace platform;

namespace {

// Call this after the boxes are placed, since the build picks up the objects present at that
// moment. The box is centred on the object, so it spans x -11 to 11, y -2 to 4 and z -6 to 6, one
// unit past the floor on each side. The explicit update is needed because the size is set after
// the component was added. A failed build is recorded but the builder is still returned, as ASSERT
// macros cannot be used in a function that returns a value.
LocalNavMeshBuilder* RoomsBuilder() {
  auto* go = GameObject::Create("nav");
  go->transform()->SetPosition({0, 1, 0});
  auto* builder = go->AddComponent<LocalNavMeshBuilder>();
  builder->SetSize({22, 6, 12});
  EXPECT_TRUE(builder->UpdateNavMesh().ok());
  return builder;
}

// The object is put in place before the component is added, so the agent starts out at the given
// position and not at the origin.
NavMeshAgent* MakeAgent(const Vector3& at) {
  auto* go = GameObject::Create("agent");
  go->transform()->SetPosition(at);
  return go->AddComponent<NavMeshAgent>();
}

}  // namespace

TEST(NavMeshAgent, ReachesItsDestinationThroughTheDoor) {
  test::TestWorld w;
  auto rooms = test::BuildTwoRooms();
  RoomsBuilder();
  auto* agent = MakeAgent({-8, 0, 0});
  ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(Vector3::Distance(agent->destination(), {8, 0, 0}), 0.0f, 0.2f);
  float planned = agent->remainingDistance();
  // The straight line is 16 long, but the obstacle covers x 4.5 to 5.5 and z -3 to 3. Even hugging
  // its corners and ignoring the wall takes 12.85 + 1 + 3.91, about 17.8, so a result near 16
  // means the plan cut through it.
  EXPECT_GT(planned, 16.5f);
  NavMeshPath path = agent->path();
  ASSERT_GE(path.corners().size(), 3u);  // start, corners on the way, end
  EXPECT_NEAR(test::Flat(path.corners().front(), {-8, 0, 0}), 0.0f, 1e-3f);
  // The destination is the point snapped to the mesh, not the requested one, so the last corner
  // must match it exactly, while the request is compared with a tolerance.
  EXPECT_TRUE(path.corners().back().ExactlyEquals(agent->destination()));
  EXPECT_FLOAT_EQ(path.length(), planned);

  Vector3 last = agent->transform()->position();
  float travelled = 0, fastest = 0;
  Vector3 heading;
  int frames = 0;
  // The cap of 1200 frames turns an agent that is stuck into a failed check below instead of an
  // endless loop.
  for (; frames < 60 * 20 && agent->remainingDistance() > 1e-3f; ++frames) {
    w->Step();
    Vector3 now = agent->transform()->position();
    ASSERT_FALSE(test::Blocked(last, now, rooms.wallMask)) << "frame " << frames;
    travelled += Vector3::Distance(last, now);
    fastest = std::max(fastest, agent->velocity().magnitude());
    // Near rest the velocity is too small to give a reliable direction, so the last heading above
    // 0.5 is kept for the facing check.
    if (agent->velocity().magnitude() > 0.5f)
      heading = Vector3{agent->velocity().x, 0, agent->velocity().z}.normalized();
    last = now;
  }
  EXPECT_LT(frames, 60 * 20);
  EXPECT_NEAR(test::Flat(agent->transform()->position(), {8, 0, 0}), 0.0f, 1e-3f);
  EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.1f);
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  // Covering about the planned length shows that the agent neither wandered nor cut corners.
  EXPECT_NEAR(travelled, planned, 0.5f);
  EXPECT_LE(fastest, agent->speed() + 1e-3f);
  // It came to rest facing the way it was going.
  w->StepFrames(5);
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  EXPECT_GT(Vector3::Dot(agent->transform()->forward(), heading), 0.9f);
}

TEST(NavMeshAgent, StopsAndResumes) {
  test::TestWorld w;
  test::BuildTwoRooms();
  RoomsBuilder();
  auto* agent = MakeAgent({-8, 0, 0});
  ASSERT_TRUE(agent->SetDestination({-2, 0, 0}));
  w->StepSeconds(0.5);
  agent->SetIsStopped(true);
  // The position is recorded after this second because the agent needs time to brake; the exact
  // comparison that follows would fail on any leftover drift.
  w->StepSeconds(1.0);  // braked to a stand
  Vector3 held = agent->transform()->position();
  w->StepSeconds(1.0);
  EXPECT_TRUE(agent->transform()->position().ExactlyEquals(held));
  EXPECT_EQ(agent->desiredVelocity(), Vector3::zero());
  // Stopping keeps the path, which is why clearing the flag is enough to finish the walk without a
  // new SetDestination.
  EXPECT_TRUE(agent->hasPath());
  agent->SetIsStopped(false);
  w->StepSeconds(4.0);
  EXPECT_NEAR(test::Flat(agent->transform()->position(), {-2, 0, 0}), 0.0f, 1e-3f);
}

TEST(NavMeshAgent, AnOwnerDrivenAgentFollowsItsObject) {
  // The AI racers' way: the agent does not move the object; each frame its
  // movement step runs and the owner moves the object towards the next corner.
  test::TestWorld w;
  auto rooms = test::BuildTwoRooms();
  RoomsBuilder();
  auto* agent = MakeAgent({-8, 0, 0});
  agent->SetUpdatePosition(false);
  agent->SetUpdateRotation(false);
  ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
  Transform* t = agent->transform();
  std::vector<Vector3> remaining, head;
  int frames = 0;
  for (; frames < 60 * 20; ++frames) {
    // Read before the world step, so the check below covers both the step and the explicit
    // MovementUpdate.
    Vector3 before = t->position();
    w->Step();
    float dt = Time::deltaTime();
    agent->MovementUpdate(dt);
    ASSERT_TRUE(t->position().ExactlyEquals(before)) << "the agent moved its object itself";
    agent->GetRemainingPath(remaining);
    // A reader of the first points alone gets the same ones.
    agent->GetRemainingPath(head, 2);
    ASSERT_EQ(head.size(), std::min<size_t>(remaining.size(), 2)) << frames;
    for (size_t i = 0; i < head.size(); ++i) ASSERT_TRUE(head[i].ExactlyEquals(remaining[i])) << frames;
    // Fewer than two points means there is no next corner to walk to. Ending early at a corner on
    // the way would still fail the final position check.
    if (remaining.size() < 2) break;
    Vector3 to = remaining[1] - Vector3{t->position().x, 0, t->position().z};
    to.y = 0;
    if (to.magnitude() < 0.05f) break;
    // The step is clipped to the distance left so the object cannot overshoot a corner: at a dt of
    // 0.02 a full step is 0.06, more than the 0.05 at which the loop ends.
    Vector3 step = to.normalized() * std::min(3.0f * dt, to.magnitude());
    ASSERT_FALSE(test::Blocked(t->position(), t->position() + step, rooms.wallMask)) << frames;
    t->SetPosition(t->position() + step);
  }
  EXPECT_LT(frames, 60 * 20);
  EXPECT_NEAR(Vector3::Distance(t->position(), {8, 0, 0}), 0.0f, 0.1f);
  EXPECT_NEAR(Vector3::Distance(agent->nextPosition(), t->position()), 0.0f, 0.1f);
}

TEST(NavMeshAgent, ObjectsThatJumpAwayFindTheMeshAgain) {
  test::TestWorld w;
  test::BuildTwoRooms();
  RoomsBuilder();
  auto* agent = MakeAgent({-8, 0, 0});
  agent->SetUpdatePosition(false);
  ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
  agent->transform()->SetPosition({7, 0, 4});  // a respawn in the other room
  agent->MovementUpdate(0.02f);
  EXPECT_NEAR(Vector3::Distance(agent->nextPosition(), {7, 0, 4}), 0.0f, 0.6f);
  // From (7, 4) to (8, 0) is about 4.1 in a straight line, while the route from the old place is
  // over 16, so a small value proves the path was planned again from the new position.
  EXPECT_LT(agent->remainingDistance(), 6.0f);
}

TEST(NavMeshAgent, AnObjectMovedFarAlongAMeshOfManyPolygonsStepsOnFromWhereItNowIs) {
  // A long hall with pillars along both sides: the mesh between them is many
  // polygons, more than a corridor takes in at once.
  test::TestWorld w;
  test::StaticBox("hall", {0, -0.5f, 0}, {6, 1, 64}, "Ground");
  for (int i = 0; i < 30; ++i) {
    const float z = -29.0f + 2.0f * static_cast<float>(i);
    // Pillars alternate sides and cover x 2 to 3 or -3 to -2, which leaves the middle of the hall
    // open.
    test::StaticBox("pillar", {i % 2 ? 2.5f : -2.5f, 1.5f, z}, {1, 3, 0.5f}, "Wall");
  }
  auto* go = GameObject::Create("nav");
  auto* builder = go->AddComponent<LocalNavMeshBuilder>();
  builder->SetSize({10, 6, 70});
  ASSERT_TRUE(builder->UpdateNavMesh().ok());
  auto* agent = MakeAgent({0, 0, 28});
  agent->SetUpdatePosition(false);
  ASSERT_TRUE(agent->SetDestination({0, 0, -28}));
  // A respawn at the other end of the hall, then the owner's frames.
  agent->transform()->SetPosition({0, 0, -24});
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    agent->MovementUpdate(0.02f);
    // The agent's own position must be within one step's travel of the object after a jump of 52
    // units. The velocity must not count that jump as movement, which over 0.02 s would read as
    // 2600.
    EXPECT_LT(test::Flat(agent->nextPosition(), agent->transform()->position()), agent->speed() * 0.02f + 0.01f);
    EXPECT_LE(agent->velocity().magnitude(), agent->speed() + 1e-3f);
    EXPECT_LT(agent->remainingDistance(), 5.0f);
  }
}

TEST(NavMeshAgent, AnObjectMovedOffEveryMeshPlansNothing) {
  test::TestWorld w;
  test::BuildTwoRooms();
  RoomsBuilder();
  auto* agent = MakeAgent({-8, 0, 0});
  agent->SetUpdatePosition(false);
  ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
  agent->transform()->SetPosition({40, 0, 0});  // fallen off the floor
  EXPECT_FALSE(agent->SetDestination({8, 0, 0}));
  EXPECT_FALSE(agent->SearchPath());
  // The failed request also drops the path from the earlier successful one, so no stale route is
  // left to follow.
  EXPECT_FALSE(agent->hasPath());
  agent->transform()->SetPosition({7, 0, 4});  // respawned
  EXPECT_TRUE(agent->SetDestination({8, 0, 0}));
}

TEST(NavMeshAgent, WarpAndPlacementRules) {
  test::TestWorld w;
  LogCapture capture;
  test::BuildTwoRooms();
  auto* agent = MakeAgent({-8, 0, 0});
  EXPECT_FALSE(agent->SetDestination({8, 0, 0}));  // no mesh yet
  EXPECT_EQ(capture.Count(LogType::Error, "SetDestination"), 1);
  EXPECT_FALSE(agent->isOnNavMesh());
  RoomsBuilder();
  // The agent was created before there was a mesh and finds it without any call made on it.
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({40, 0, 0}));  // nothing near the target
  EXPECT_TRUE(agent->SetDestination({8, 0, 0}));
  EXPECT_TRUE(agent->Warp({8, 0, 3}));
  EXPECT_FALSE(agent->hasPath());
  // Without a path the remaining distance is infinite, not zero, so it cannot be mistaken for
  // having arrived.
  EXPECT_TRUE(std::isinf(agent->remainingDistance()));
  EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), {8, 0, 3}), 0.0f, 0.1f);
  EXPECT_FALSE(agent->Warp({40, 0, 0}));
  NavMeshPath path;
  EXPECT_TRUE(agent->CalculatePath({-8, 0, 0}, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  EXPECT_FALSE(agent->hasPath());  // only planned, not followed
}

TEST(NavMeshAgent, ARebuiltMeshIsPickedUpOnTheWay) {
  test::TestWorld w;
  auto rooms = test::BuildTwoRooms();
  auto* builder = RoomsBuilder();
  auto* agent = MakeAgent({-8, 0, 0});
  ASSERT_TRUE(agent->SetDestination({-2, 0, 4}));
  // The first plan is the open diagonal from (-8, 0) to (-2, 4), about 7.2 long. The new wall
  // spans z -3 to 5 at x -5, so the way round is the gap at the south side.
  float before = agent->remainingDistance();
  // A wall appears across room A; the builder rebuilds and the agent re-plans around it.
  test::StaticBox("new wall", {-5, 1.5f, 1}, {0.5f, 3, 8}, "Wall");
  ASSERT_TRUE(builder->UpdateNavMesh().ok());
  Vector3 last = agent->transform()->position();
  // No new destination is set after the rebuild. The new wall is on the Wall layer too, so
  // following the old path would fail the raycast.
  for (int frames = 0; frames < 60 * 20 && agent->remainingDistance() > 1e-3f; ++frames) {
    w->Step();
    ASSERT_FALSE(test::Blocked(last, agent->transform()->position(), rooms.wallMask)) << frames;
    last = agent->transform()->position();
  }
  EXPECT_NEAR(test::Flat(agent->transform()->position(), {-2, 0, 4}), 0.0f, 1e-3f);
  EXPECT_GT(before, 0.0f);
}
