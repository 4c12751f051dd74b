/*
 * Exercises the scene queries (rays, sphere casts and sphere overlaps) together with the collider
 * bounds and body links they rely on. Most tests place a few boxes at round coordinates, so that
 * the expected distance follows from centre, half size and radius, then query and compare. Several
 * run a table of cases, with a trace or message naming the one that failed. Queries are often made
 * straight after a transform or collider is changed, with no step between, so they must bring the
 * simulation up to date themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "PhysicsFixtures.h"
#include "TestWorld.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

using namespace platform;

TEST(Raycast, FirstHitWithPointNormalDistanceAndCollider) {
  test::TestWorld w;
  auto* near = test::MakeBox("near", {5, 0, 0}, {1, 1, 1});
  test::MakeBox("far", {9, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit));  // direction need not be unit
  EXPECT_EQ(hit.collider(), near->GetComponent<Collider>());
  EXPECT_EQ(hit.transform(), near->transform());
  EXPECT_EQ(hit.rigidbody(), nullptr);
  // Distance is in world units, not multiples of the direction vector. The near face is at 5 - 0.5
  // = 4.5, and a direction of length 2 must not halve that.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);

  auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(all.size(), 2u);
  // Results are read nearest first: "far" has its near face at 9 - 0.5 = 8.5.
  EXPECT_EQ(all[0].transform()->name(), "near");
  EXPECT_NEAR(all[1].distance, 8.5f, 1e-3f);
}

TEST(Raycast, FiltersAndLimits) {
  test::TestWorld w;
  int wall = LayerMask::NameToLayer("Wall"), ground = LayerMask::NameToLayer("Ground");
  // Everything lies on the +x ray from the origin: ignored from 0.4 to 0.6, trigger from 1 to 2,
  // wall from 2.5 to 3.5, ground from 5.5 to 6.5. Whichever is hit first therefore tells which
  // filters were applied.
  test::MakeBox("wall", {3, 0, 0}, {1, 1, 1}, wall);
  test::MakeBox("ground", {6, 0, 0}, {1, 1, 1}, ground);
  auto* trigger = test::MakeBox("trigger", {1.5f, 0, 0}, {1, 1, 1});
  trigger->GetComponent<Collider>()->SetIsTrigger(true);
  test::MakeBox("ignored", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, LayerMask::NameToLayer("Ignore Raycast"));

  struct Case {
    Vector3 origin, direction;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
  };
  // The wall's face at 2.5 lies between the two short reaches, so 2.4 misses and 2.6 hits. A zero
  // direction and a negative distance are answered with no hit. A ray that starts inside the wall
  // passes on to the ground.
  const Case cases[] = {
      {{0, 0, 0},
       {1, 0, 0},
       Physics::kInfinity,
       Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::UseGlobal,
       "trigger"},
      {{0, 0, 0},
       {1, 0, 0},
       Physics::kInfinity,
       Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::Ignore,
       "wall"},
      {{0, 0, 0}, {1, 0, 0}, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore, "ignored"},
      {{0, 0, 0},
       {1, 0, 0},
       Physics::kInfinity,
       LayerMask::GetMask("Ground"),
       QueryTriggerInteraction::Collide,
       "ground"},
      {{0, 0, 0},
       {1, 0, 0},
       Physics::kInfinity,
       LayerMask::GetMask("Wall", "Ground"),
       QueryTriggerInteraction::UseGlobal,
       "wall"},
      {{0, 0, 0}, {1, 0, 0}, 2.4f, LayerMask::GetMask("Wall"), QueryTriggerInteraction::UseGlobal, nullptr},
      {{0, 0, 0}, {1, 0, 0}, 2.6f, LayerMask::GetMask("Wall"), QueryTriggerInteraction::UseGlobal, "wall"},
      {{0, 0, 0}, {-1, 0, 0}, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, nullptr},
      {{0, 0, 0}, {0, 0, 0}, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, nullptr},
      {{0, 0, 0}, {1, 0, 0}, -1.0f, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, nullptr},
      {{3, 0, 0},
       {1, 0, 0},
       Physics::kInfinity,
       LayerMask::GetMask("Wall", "Ground"),
       QueryTriggerInteraction::UseGlobal,
       "ground"},  // starts inside the wall
      {{0, 0, 1000},
       {0, 0, -1},
       Physics::kInfinity,
       LayerMask::GetMask("Wall"),
       QueryTriggerInteraction::UseGlobal,
       nullptr},
      {{3, 0, 1000},
       {0, 0, -1},
       Physics::kInfinity,
       LayerMask::GetMask("Wall"),
       QueryTriggerInteraction::UseGlobal,
       "wall"},
  };
  int i = 0;
  for (const Case& c : cases) {
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
    EXPECT_EQ(found, c.expected != nullptr) << "case " << i;
    // The name is compared only when a hit was both found and expected, because a null expectation
    // has no text to compare.
    if (found && c.expected) {
      EXPECT_EQ(hit.transform()->name(), c.expected) << "case " << i;
    }
    ++i;
  }
  RaycastHit far;
  ASSERT_TRUE(Physics::Raycast({3, 0, 1000}, {0, 0, -1}, far, Physics::kInfinity, LayerMask::GetMask("Wall")));
  // The wall is one deep around z = 0, so the ray stops at 1000 - 0.5. This guards precision over
  // a long cast.
  EXPECT_NEAR(far.distance, 999.5f, 1e-2f);

  // UseGlobal follows this switch. With it off, the default ray passes the trigger and reaches the
  // wall, while the default layers still leave out "ignored".
  Physics::SetQueriesHitTriggers(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.transform()->name(), "wall");
}

TEST(Raycast, SeesTransformsAsTheyAreNow) {
  test::TestWorld w;
  auto* box = test::MakeBox("box", {5, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  // No frame is stepped between the move and the query, so the ray itself has to pick up the new
  // pose.
  box->transform()->SetPosition({0, 0, 5});
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  box->transform()->SetLocalScale({1, 1, 4});  // now reaches to z = 3
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
  box->GetComponent<BoxCollider>()->SetCenter({0, 0, 0.25f});  // local, scaled: +1
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // The box centre is now at 5 + 0.25 * 4 = 6 and its half depth is 2, so the near face is at 4.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
  box->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// Queries see a collider where every transform up its chain now puts it,
// through a body or not, after frames in which nothing moved.
TEST(Raycast, SeesChangesAnywhereUpTheChain) {
  struct Case {
    const char* what;
    bool onBody;
    std::function<void(GameObject* top, GameObject* middle, GameObject* leaf)> change;
    float distance;  // of the hit along +x from the origin; 0: no hit
  };
  // The box spans 4.5 to 5.5 on x. Moving a parent by 2 gives 6.5, doubling the scale about the
  // origin gives 4.5 * 2 = 9, and a quarter turn about Y swings the box off the x axis. The same
  // changes are repeated with a body on top, where the collider's pose is reached through that
  // body.
  const Case cases[] = {
      {"the top moves", false,
       [](auto* top, auto*, auto*) {
         top->transform()->SetPosition({2, 0, 0});
       },
       6.5f},
      {"the middle moves", false,
       [](auto*, auto* mid, auto*) {
         mid->transform()->SetLocalPosition({1, 0, 0});
       },
       5.5f},
      {"the top grows", false,
       [](auto* top, auto*, auto*) {
         top->transform()->SetLocalScale({2, 2, 2});
       },
       9.0f},
      {"the top turns", false,
       [](auto* top, auto*, auto*) { top->transform()->SetRotation(Quaternion::Euler(0, 90, 0)); }, 0.0f},
      {"the leaf leaves its layer", false, [](auto*, auto*, auto* leaf) { leaf->SetLayer(2); }, 0.0f},
      {"the body moves", true,
       [](auto* top, auto*, auto*) {
         top->transform()->SetPosition({2, 0, 0});
       },
       6.5f},
      {"a part moves on the body", true,
       [](auto*, auto* mid, auto*) {
         mid->transform()->SetLocalPosition({1, 0, 0});
       },
       5.5f},
      {"the body grows", true,
       [](auto* top, auto*, auto*) {
         top->transform()->SetLocalScale({2, 2, 2});
       },
       9.0f},
      {"the body turns", true,
       [](auto* top, auto*, auto*) { top->transform()->SetRotation(Quaternion::Euler(0, 90, 0)); }, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestWorld w;
    auto* top = GameObject::Create("top");
    // Kinematic, so that gravity does not carry the chain away during the stepped frames.
    if (c.onBody) top->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* middle = GameObject::Create("middle");
    middle->transform()->SetParent(top->transform());
    auto* leaf = test::MakeBox("leaf", {5, 0, 0}, {1, 1, 1});  // a box at x 4.5 to 5.5
    // Both parents are still at the origin, unturned and unscaled, so the leaf's local and world
    // positions agree.
    leaf->transform()->SetParent(middle->transform());
    w->StepFrames(3);
    RaycastHit hit;
    // The mask leaves out layer 2, the layer one case moves the leaf to, so that change has to
    // turn a hit into a miss.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f, ~(1 << 2)));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    c.change(top, middle, leaf);
    w->StepFrames(2);
    bool hits = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f, ~(1 << 2));
    // A distance of zero in the table stands for no hit, so it doubles as the flag.
    EXPECT_EQ(hits, c.distance > 0);
    if (hits) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    }
  }
}

TEST(Raycast, GroundCheckUnderAUnit) {
  // The racers' ground check: from 0.05 above the feet, 0.4 down, ground only.
  test::TestWorld w;
  // The mask keeps the ray off the unit's own capsule, which is on another layer.
  int groundMask = LayerMask::GetMask("Ground");
  test::MakeBox("ground", {0, -0.5f, 0}, {10, 1, 10}, LayerMask::NameToLayer("Ground"));
  auto* unit = GameObject::Create("unit");
  unit->SetLayer(LayerMask::NameToLayer("Ally"));
  unit->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
  unit->AddComponent<Rigidbody>();
  // The ray starts 0.05 above the feet and runs 0.4, so it reaches 0.35 below them. Feet at 0.3
  // end the ray at -0.05, under the ground's top at 0; feet at 0.5 end it at 0.15, which is too
  // high.
  for (float feet : {0.0f, 0.3f, 0.5f}) {
    unit->transform()->SetPosition({0, feet, 0});
    bool grounded =
        Physics::Raycast(unit->transform()->position() + Vector3{0, 0.05f, 0}, Vector3::down(), 0.4f, groundMask);
    EXPECT_EQ(grounded, feet < 0.35f) << feet;
  }
}

TEST(Raycast, MeetsBoxFacesExactly) {
  // Slanted faces, a box on a body, and rays that start inside or end short.
  test::TestWorld w;
  auto* diamond = test::MakeBox("diamond", {0, 0, 10}, {2, 2, 2});
  diamond->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  test::MakeBox("slab", {20, 0, 0}, {4, 1, 1});
  auto* rider = test::MakeBox("rider", {-20, 0, 0}, {1, 1, 1});
  rider->AddComponent<Rigidbody>()->SetIsKinematic(true);
  const float r2 = std::sqrt(2.0f);
  struct Case {
    const char* what;
    Vector3 origin, direction;
    float maxDistance;
    const char* expected;  // nullptr: no hit
    float distance;
    Vector3 normal;
  };
  // Turned by 45 degrees, the diamond points an edge at the ray, √2 in front of its centre. At x =
  // 0.3 the slanted face lies 0.3 further back, at about 8.886. The two rays towards the slab's
  // face at distance 4.5 bracket it within 0.0001 on either side.
  const Case cases[] = {
      {"slanted face", {0.3f, 0, 0}, {0, 0, 1}, 20, "diamond", 10 - (r2 - 0.3f), {1 / r2, 0, -1 / r2}},
      {"long face from above", {21.7f, 5, 0}, {0, -1, 0}, 20, "slab", 4.5f, {0, 1, 0}},
      {"reaching the face", {20, 0, 5}, {0, 0, -1}, 4.5001f, "slab", 4.5f, {0, 0, 1}},
      {"ending short of it", {20, 0, 5}, {0, 0, -1}, 4.4999f, nullptr, 0, {}},
      {"starting inside", {20, 0, 0}, {1, 0, 0}, 20, nullptr, 0, {}},
      {"on a body", {-20, 5, 0}, {0, -1, 0}, 20, "rider", 4.5f, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    const bool any = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
    ASSERT_EQ(any, c.expected != nullptr);
    // A miss leaves no distance or normal to compare.
    if (!any) continue;
    EXPECT_EQ(hit.transform()->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 2e-5f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.0f, 1e-3f);
  }
}

TEST(SphereCast, IntoAWallReportsTheWallsNormal) {
  struct Case {
    float yaw;  // wall turned about Y
    Vector3 normal;
  };
  const float s = std::sqrt(0.5f);
  // Turning the wall by an angle a about Y turns the facing normal (-1, 0, 0) into (-cos a, 0, sin
  // a). At -30 degrees, which is 0.5236 radians, that gives z = -0.5.
  const Case cases[] = {{0, {-1, 0, 0}}, {45, {-s, 0, s}}, {-30, {-std::cos(0.5236f), 0, -0.5f}}};
  for (const Case& c : cases) {
    test::TestWorld w;
    // The wall is long and tall enough that the sphere meets its broad face at all three angles,
    // not an edge, where the normal would differ.
    auto* wall = test::MakeBox("wall", {5, 0, 0}, {1, 4, 8}, LayerMask::NameToLayer("Wall"));
    wall->transform()->SetRotation(Quaternion::Euler(0, c.yaw, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 20.0f, LayerMask::GetMask("Wall"))) << c.yaw;
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f) << c.yaw;
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f) << c.yaw;
    EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-3f) << c.yaw;
    EXPECT_EQ(hit.transform(), wall->transform());
    // The point lies on the wall's face, one radius from the sphere's centre.
    Vector3 centre = Vector3{1, 0, 0} * hit.distance;
    EXPECT_NEAR(Vector3::Distance(centre, hit.point), 0.5f, 1e-2f) << c.yaw;
  }
}

TEST(SphereCast, SlidingAlongAWallKeepsTheTangent) {
  // The racers' move step: scale the velocity by (1 - |n|) per axis.
  test::TestWorld w;
  test::MakeBox("wall", {2, 1, 0}, {1, 4, 10}, LayerMask::NameToLayer("Wall"));
  Vector3 d{1, 0, 1};
  RaycastHit hit;
  // The wall's face is at x = 1.5 and the sphere reaches 1.4, so it starts 0.1 clear. A sphere
  // already overlapping the wall would be skipped by this call. The direction is normalized and
  // the length of the step is passed as the distance.
  ASSERT_TRUE(Physics::SphereCast({1, 1, 0}, 0.4f, d.normalized(), hit, d.magnitude(), LayerMask::GetMask("Wall")));
  // The normal is (-1, 0, 0), so x is scaled by 1 - 1 = 0 and z by 1 - 0 = 1: the push into the
  // wall goes and the motion along it stays.
  Vector3 slide{d.x * (1 - std::fabs(hit.normal.x)), 0, d.z * (1 - std::fabs(hit.normal.z))};
  EXPECT_NEAR(slide.x, 0.0f, 1e-3f);
  EXPECT_NEAR(slide.z, 1.0f, 1e-3f);
}

TEST(SphereCast, AllHitsAndStartOverlaps) {
  test::TestWorld w;
  int wall = LayerMask::NameToLayer("Wall");
  test::MakeBox("inside", {0, 0, 0}, {1, 1, 1}, wall);
  // The farther box is made before the nearer one, so creation order cannot pass for distance
  // order. "aside" starts at z = 2.5, out of reach of a sphere of radius 1.
  test::MakeBox("second", {8, 0, 0}, {1, 1, 1}, wall);
  test::MakeBox("first", {4, 0, 0}, {1, 1, 1}, wall);
  test::MakeBox("aside", {4, 0, 3}, {1, 1, 1}, wall);
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1.0f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.transform()->name(), "first");  // "inside" overlaps at the start
  // The face is at 3.5 and the sphere's leading point is 1 ahead of its centre, so the centre
  // travels 2.5.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-2f);

  auto all = Physics::SphereCastAll({0, 0, 0}, 1.0f, {1, 0, 0}, Physics::kInfinity, LayerMask::GetMask("Wall"));
  ASSERT_EQ(all.size(), 3u);
  // Unlike the single cast, the list keeps a collider that overlaps at the start. Such an entry
  // has distance 0, a zero point and a normal opposite to the cast direction, so callers must not
  // read its point as a contact.
  EXPECT_EQ(all[0].transform()->name(), "inside");
  EXPECT_EQ(all[0].distance, 0.0f);
  EXPECT_TRUE(all[0].point.ExactlyEquals(Vector3::zero()));
  EXPECT_EQ(all[0].normal, Vector3(-1, 0, 0));
  EXPECT_EQ(all[1].transform()->name(), "first");
  EXPECT_EQ(all[2].transform()->name(), "second");
  EXPECT_NEAR(all[2].distance, 6.5f, 1e-2f);

  EXPECT_TRUE(Physics::SphereCastAll({0, 5, 0}, 1.0f, {0, 1, 0}).empty());
}

TEST(OverlapSphere, ListsByInstanceIdAndFilters) {
  test::TestWorld w;
  int wall = LayerMask::NameToLayer("Wall");
  // This box spans x 0.7 to 1.7, so a unit sphere reaches it although it is the farthest of the
  // four.
  auto* c = test::MakeBox("c", {1.2f, 0, 0}, {1, 1, 1});  // made first, farthest
  auto* a = test::MakeBall("a", {0, 0, 0.5f}, 0.5f, false, wall);
  auto* b = test::MakeBox("b", {0, 0, -0.5f}, {1, 1, 1});
  auto* t = test::MakeBox("t", {0, 1, 0}, {1, 1, 1});
  t->GetComponent<Collider>()->SetIsTrigger(true);
  test::MakeBox("out", {3, 0, 0}, {1, 1, 1});

  auto names = [](const std::vector<Collider*>& list) {
    std::vector<std::string> out;
    for (auto* col : list) out.push_back(col->name());
    return out;
  };
  // The order is that of creation, not of distance. The trigger "t" is included by default and
  // drops out under Ignore.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"c", "a", "b", "t"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"c", "a", "b"}));
  // Inverting the mask takes out the Wall layer, and with it the ball "a".
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, ~LayerMask::GetMask("Wall"))),
            (std::vector<std::string>{"c", "b", "t"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1.0f).empty());
  (void)a, (void)b, (void)c;
}

// The sphere meets the surface the bodies collide with: a box's edges and
// corners are rounded by Bullet's margin (0.04), faces are flat.
TEST(OverlapSphere, TouchesTheSurfaceBodiesCollideWith) {
  test::TestWorld w;
  test::MakeBox("box", {0, 0, 0}, {2, 2, 2});
  auto* turned = test::MakeBox("turned", {0, 0, 10}, {2, 2, 2});
  turned->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  test::MakeBall("sphere", {20, 0, 0}, 1.0f);
  auto* lying = GameObject::Create("capsule");
  lying->transform()->SetPosition({30, 0, 0});
  auto* capsule = lying->AddComponent<CapsuleCollider>();
  // Direction 0 lays the capsule along x. Height includes the caps, so it ends 1.5 from its
  // centre, at x = 31.5.
  capsule->SetDirection(0);
  capsule->SetRadius(0.5f);
  capsule->SetHeight(3.0f);
  auto* carried = test::MakeBox("carried", {40, 0, 0}, {2, 2, 2});
  carried->AddComponent<Rigidbody>()->SetUseGravity(false);
  auto* floor = GameObject::Create("floor");
  floor->transform()->SetPosition({50, 0, 0});
  floor->AddComponent<MeshCollider>()->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
  // The box has half size 1 and right() has unit length, so this sum lands exactly on the turned
  // face.
  const Vector3 face = Vector3(0, 0, 10) + turned->transform()->right();  // the middle of a turned face
  struct Case {
    const char* what;
    Vector3 centre;
    float radius;
    bool touches;
  };
  // Three equal components of this size make a vector of length 1, so the factors used with it in
  // the table are true distances from the sharp corner.
  const float diagonal = 1.0f / std::sqrt(3.0f);
  // Rounding draws the corner in by 0.04 * (√3 - 1), about 0.029. A sphere of radius 0.3 therefore
  // touches until its centre is about 0.271 from the sharp corner: 0.25 touches and 0.35 does not.
  // Faces are not drawn in, so a radius of 0.3 touches at x = 1.3 and misses at 1.305.
  const Case cases[] = {
      {"box face, just touching", {1.3f, 0, 0}, 0.3f, true},
      {"box face, a hair away", {1.305f, 0, 0}, 0.3f, false},
      {"inside the box", {0.2f, 0.1f, 0}, 0.1f, true},
      {"off a box corner", Vector3(1, 1, 1) + Vector3(diagonal, diagonal, diagonal) * 0.35f, 0.3f, false},
      {"into a box corner", Vector3(1, 1, 1) + Vector3(diagonal, diagonal, diagonal) * 0.25f, 0.3f, true},
      {"turned box, on its turned face", face + turned->transform()->right() * 0.29f, 0.3f, true},
      {"turned box, off its turned face", face + turned->transform()->right() * 0.32f, 0.3f, false},
      {"sphere", {20, 1.2f, 0}, 0.21f, true},
      {"off the sphere", {20, 1.2f, 0}, 0.19f, false},
      {"lying capsule, side", {30.5f, 0.7f, 0}, 0.21f, true},
      {"lying capsule, past its end", {31.75f, 0, 0}, 0.2f, false},
      {"lying capsule, its end", {31.65f, 0, 0}, 0.2f, true},
      {"box on a body", {41.25f, 0, 0}, 0.3f, true},
      {"box on a body, away", {41.35f, 0, 0}, 0.3f, false},
      {"mesh floor, resting in it", {50, 0.19f, 0}, 0.2f, true},
      {"mesh floor, above it", {50, 0.5f, 0}, 0.2f, false},
  };
  for (const Case& c : cases) EXPECT_EQ(!Physics::OverlapSphere(c.centre, c.radius).empty(), c.touches) << c.what;
}

// A sphere cast skips what it starts in, and only that.
TEST(SphereCast, StartsFreeJustOffACorner) {
  test::TestWorld w;
  test::MakeBox("box", {0, 0, 0}, {2, 2, 2});
  const Vector3 out = Vector3(1, 1, 1).normalized();
  RaycastHit hit;
  // The sphere starts 0.4 - 0.3 = 0.1 off the sharp corner. The rounded one lies about 0.029
  // further in, so the cast travels roughly 0.129.
  ASSERT_TRUE(Physics::SphereCast(Vector3(1, 1, 1) + out * 0.4f, 0.3f, -out, hit, 1.0f));
  EXPECT_EQ(hit.transform()->name(), "box");
  EXPECT_NEAR(hit.distance, 0.1f + 0.04f * (std::sqrt(3.0f) - 1.0f), 0.005f);  // to the rounded corner
  // This sphere starts inside the box. The box is skipped and nothing else is there, so the result
  // is a miss even though the cast runs out through a face.
  EXPECT_FALSE(Physics::SphereCast({0.5f, 0, 0}, 0.3f, {1, 0, 0}, hit, 3.0f));
}

// A level box's surface is its core grown by the 0.04 margin, rounded at the
// edges; the reference walks the cast and bisects the first touch of it.
TEST(SphereCast, MeetsLevelBoxesWhereTheyAreRounded) {
  test::TestWorld w;
  auto* box = test::MakeBox("box", {0, 0, 0}, {2, 2, 2});
  auto* tilted = test::MakeBox("tilted", {0, 0, 20}, {3, 1, 2});
  tilted->transform()->SetRotation(Quaternion::Euler(20, 30, 10));
  auto* rider = test::MakeBox("rider", {-20, 0, 0}, {2, 2, 2});
  rider->AddComponent<Rigidbody>()->SetIsKinematic(true);
  const float margin = 0.04f;
  // Signed gap between a sphere and the rounded box. The centre is taken into box space and
  // clamped to the core, which is the half size less the margin; margin and radius are then taken
  // off the distance. For a half size of 1, a centre 1.5 out and r = 0.5, that is 0.54 - 0.04 -
  // 0.5 = 0, a touch. Local lengths equal world lengths here because the boxes are unscaled.
  auto gap = [&](Transform* t, const Vector3& size, const Vector3& centre, float r) {
    Vector3 local = t->InverseTransformPoint(centre), nearest = local;
    for (int i = 0; i < 3; ++i) nearest[i] = std::clamp(local[i], -size[i] / 2 + margin, size[i] / 2 - margin);
    return Vector3::Distance(local, nearest) - margin - r;
  };
  struct Case {
    const char* what;
    GameObject* target;
    Vector3 size, origin, direction;
    float radius, maxDistance;
    bool hits;
    float tolerance;  // of the distance
  };
  // An edge is met when the path passes within 0.5 + 0.04 of the core edge at (0.96, 0.96). The
  // grazing path passes at about 0.481 and the passing one at about 0.587. "ending short" stops
  // with the sphere's front at -1.01, just before the face at -1.
  const Case cases[] = {
      {"a face", box, {2, 2, 2}, {-5, 0.3f, 0.2f}, {1, 0, 0}, 0.5f, 10, true, 1e-4f},
      {"an edge", box, {2, 2, 2}, {5, 5, 0.1f}, {-1, -1, 0}, 0.5f, 10, true, 1e-4f},
      {"a corner", box, {2, 2, 2}, {4, 4.2f, 3.9f}, {-1, -1, -1}, 0.3f, 10, true, 1e-4f},
      {"grazing an edge", box, {2, 2, 2}, {0.3f, 2.3f, 0}, {1, -1, 0}, 0.5f, 4, true, 1e-4f},
      {"passing an edge", box, {2, 2, 2}, {0.375f, 2.375f, 0}, {1, -1, 0}, 0.5f, 4, false, 0},
      {"ending short", box, {2, 2, 2}, {-5, 0, 0}, {1, 0, 0}, 0.5f, 3.49f, false, 0},
      {"a turned box", tilted, {3, 1, 2}, {3, 4, 17}, {-0.5f, -1, 0.8f}, 0.4f, 10, true, 1e-4f},
      {"a box on a body", rider, {2, 2, 2}, {-20, 5, 0.1f}, {0.1f, -1, 0}, 0.5f, 10, true, 2e-3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector3 dir = c.direction.normalized();
    RaycastHit hit;
    const bool any = Physics::SphereCast(c.origin, c.radius, dir, hit, c.maxDistance);
    ASSERT_EQ(any, c.hits);
    if (!any) continue;
    EXPECT_EQ(hit.transform(), c.target->transform());
    Transform* t = c.target->transform();
    // If the walk below finds no touch, hi stays at the full distance and the comparison with the
    // hit would fail.
    float lo = 0, hi = c.maxDistance;
    // Steps of a thousandth find the first touch. Bisecting the whole range at once could go
    // wrong, since a grazing sphere may leave the surface again before the cast ends.
    for (float s = 0; s <= c.maxDistance; s += 1e-3f)
      if (gap(t, c.size, c.origin + dir * s, c.radius) <= 0) {
        hi = s;
        break;
      }
    // The touch lies within the last step, so the bracket starts one step back but not before the
    // origin.
    lo = std::max(0.0f, hi - 1e-3f);
    // Throughout the halving hi is a distance that touches. Forty rounds shrink a bracket of 0.001
    // past the resolution of a float.
    for (int i = 0; i < 40; ++i) {
      const float mid = (lo + hi) / 2;
      (gap(t, c.size, c.origin + dir * mid, c.radius) <= 0 ? hi : lo) = mid;
    }
    EXPECT_NEAR(hit.distance, hi, c.tolerance);
    // The normal points from the surface to the centre, the point lies on the surface.
    const Vector3 centre = c.origin + dir * hit.distance;
    // Point checks get ten times the distance tolerance of their case, so the box on a body is
    // held to 0.02 and the others to 0.001.
    EXPECT_NEAR(Vector3::Distance(centre, hit.point), c.radius, 10 * c.tolerance);
    EXPECT_NEAR(Vector3::Distance((centre - hit.point).normalized(), hit.normal), 0.0f, 1e-2f);
    EXPECT_NEAR(gap(t, c.size, hit.point, 0), 0.0f, 10 * c.tolerance);
  }
}

TEST(Colliders, BoundsFollowPoseAndScale) {
  test::TestWorld w;
  auto* box = test::MakeBox("box", {1, 2, 3}, {2, 2, 2});
  box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  box->transform()->SetLocalScale({1, 3, 1});
  Bounds b = box->GetComponent<Collider>()->bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-4f);
  // A 2 by 2 square turned by 45 degrees reaches √2 from its centre along x. Height is unaffected
  // by the turn and grows with scale: 2 * 3 / 2 = 3.
  EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(b.extents.y, 3, 1e-3f);

  auto* unit = GameObject::Create("unit");
  auto* capsule = unit->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2);
  capsule->SetCenter({0, 1, 0});
  unit->transform()->SetLocalScale({2, 1, 2});  // radius doubles, height stays (clamped to 2r)
  b = capsule->bounds();
  // The radius becomes 0.5 * 2 = 1, so the height of 2 equals the diameter and the capsule has the
  // extents of a ball.
  EXPECT_NEAR(b.extents.x, 1.0f, 1e-3f);
  EXPECT_NEAR(b.extents.y, 1.0f, 1e-3f);
  EXPECT_NEAR(b.center.y, 1.0f, 1e-3f);

  capsule->SetEnabled(false);
  // A disabled collider reports default bounds, not its last ones.
  EXPECT_EQ(capsule->bounds(), Bounds());
}

TEST(Colliders, AttachedRigidbodyIsTheNearestBodyUpTheHierarchy) {
  test::TestWorld w;
  auto* root = GameObject::Create("root");
  auto* rb = root->AddComponent<Rigidbody>();
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(root->transform());
  auto* box = child->AddComponent<BoxCollider>();
  EXPECT_EQ(box->attachedRigidbody(), rb);
  // The immediate form is needed because the next line expects the link to be gone already,
  // without a frame in between.
  DestroyImmediate(rb);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  auto* mesh = root->AddComponent<MeshCollider>();
  root->AddComponent<Rigidbody>();
  EXPECT_EQ(mesh->attachedRigidbody(), nullptr);  // meshes stay static
}

TEST(Colliders, ChildCollidersMoveWithTheirBody) {
  test::TestWorld w;
  auto* root = GameObject::Create("root");
  auto* rb = root->AddComponent<Rigidbody>();
  // Without gravity the body keeps y = 0, which the height check below depends on.
  rb->SetUseGravity(false);
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(root->transform());
  child->transform()->SetLocalPosition({0, 0, 2});
  child->AddComponent<SphereCollider>();
  rb->SetVelocity({1, 0, 0});
  // One second at speed 1 takes the root to x = 1, which puts the child at (1, 0, 2), right under
  // the ray.
  w->StepSeconds(1.0);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 5, 2}, Vector3::down(), hit));
  // The hit names the child that owns the collider, while rigidbody() gives the body on the root.
  // Code looking for the moving object has to tell these apart.
  EXPECT_EQ(hit.transform(), child->transform());
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  EXPECT_EQ(hit.rigidbody(), rb);
}

TEST(MeshCollider, StaticTrianglesStopBodiesAndAnswerQueries) {
  test::TestWorld w;
  auto* floor = GameObject::Create("floor");
  auto* mesh = floor->AddComponent<MeshCollider>();
  // Two triangles, wound so their front faces look up.
  mesh->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 3, 1}, Vector3::down(), hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({1, -3, 1}, Vector3::up()));  // back faces are not hit
  EXPECT_NEAR(mesh->bounds().extents.x, 5.0f, 1e-4f);

  auto* ball = test::MakeBall("ball", {0, 2, 0}, 0.5f, true);
  w->StepSeconds(2.0);
  // The ball comes to rest with its centre one radius above the floor. The tolerance leaves room
  // for the solver's small settling error.
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);

  LogCapture capture;
  // One vertex with an index of 1 is out of range, so this mesh cannot be built.
  mesh->SetMesh({{0, 0, 0}}, {0, 0, 1});
  // Syncing makes the pending mesh change take effect before the error is counted.
  Physics::SyncTransforms();
  EXPECT_EQ(capture.Count(LogType::Error, "MeshCollider"), 1);
  // The earlier floor must not linger after the failed change. The ball rests near the origin, too
  // far from x = 1, z = 1 to be hit instead.
  EXPECT_FALSE(Physics::Raycast({1, 3, 1}, Vector3::down()));
}
