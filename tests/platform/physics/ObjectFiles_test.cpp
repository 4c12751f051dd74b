/*
 * Loads prefab JSON written on the spot, instantiates it and checks that the authored fields reach
 * live components and that the physics and navigation queries find them. The path is the same in
 * both tests: write the file under Resources, load it by its path without the extension,
 * instantiate, then query. The loaded template is only a source for clones, so the queries that
 * expect hits come after Instantiate.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../AssetTestTypes.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/nav/LocalNavMeshBuilder.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerSettings.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

// Templates and scenes author the physics and navigation components by
// type name, with their fields.
TEST(PhysicsObjectFiles, TemplatesCarryBodiesCollidersAndAgents) {
  assettest::ContentWorld w;
  std::filesystem::create_directories(w.content() / "ProjectSettings");
  // The mask lookup for "Ally" further down needs the project's own layer names, so its settings
  // file is copied in before anything is loaded.
  std::filesystem::copy_file(LayerSettings::FileIn(std::filesystem::path(ZINDLE_SOURCE_DIR) / "content"),
                             LayerSettings::FileIn(w.content()));
  // Constraints are authored as a plain number: 116 is 4 + 112 and must read back as
  // FreezePositionY | FreezeRotation.
  w.Write("Resources/Unit/TestUnit.prefab.json", R"({"layer": 10, "components": [
      {"type": "Rigidbody", "fields": {"mass": 10, "useGravity": false, "constraints": 116}},
      {"type": "CapsuleCollider", "fields": {"center": {"x": 0, "y": 1, "z": 0}, "radius": 0.3, "height": 1.8}},
      {"type": "NavMeshAgent", "fields": {"speed": 5, "stoppingDistance": 0.5}},
      {"type": "CircleCollider2D", "enabled": false, "fields": {"radius": 2}}]})");
  auto* prefab = Resources::Load<GameObject>("Unit/TestUnit");
  ASSERT_NE(prefab, nullptr);
  EXPECT_FALSE(Physics::Raycast({0, 1, -5}, {0, 0, 1}));  // a template stays out of the simulation

  GameObject* unit = Instantiate(prefab, Vector3{0, 0, 0}, Quaternion::identity());
  ASSERT_NE(unit, nullptr);
  auto* rb = unit->GetComponent<Rigidbody>();
  auto* capsule = unit->GetComponent<CapsuleCollider>();
  ASSERT_TRUE(rb && capsule);
  EXPECT_EQ(rb->mass(), 10.0f);
  EXPECT_FALSE(rb->useGravity());
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(capsule->radius(), 0.3f);
  EXPECT_EQ(capsule->attachedRigidbody(), rb);
  EXPECT_EQ(unit->GetComponent<NavMeshAgent>()->speed(), 5.0f);
  // This component was authored with enabled set to false. GetComponent still finds it and its
  // radius is still filled in.
  EXPECT_EQ(unit->GetComponent<CircleCollider2D>()->radius(), 2.0f);
  RaycastHit hit;
  // The capsule's axis is at z = 0 and its radius is 0.3, so a ray from z = -5 meets it after 4.7.
  // The hit also shows that the authored layer 10 is the one named "Ally".
  ASSERT_TRUE(Physics::Raycast({0, 1, -5}, {0, 0, 1}, hit, Physics::kInfinity, LayerMask::GetMask("Ally")));
  EXPECT_NEAR(hit.distance, 4.7f, 1e-3f);

  // A clone is a body of its own.
  GameObject* twin = Instantiate(unit, Vector3{3, 0, 0}, Quaternion::identity());
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->GetComponent<Rigidbody>()->mass(), 10.0f);
  // The first unit stands three units away, so the single result is the twin's own capsule.
  EXPECT_EQ(Physics::OverlapSphere({3, 1, 0}, 0.5f).size(), 1u);
}

TEST(PhysicsObjectFiles, AnAuthoredBuilderAndTriggerWork) {
  assettest::ContentWorld w;
  LogCapture quiet;  // this content has no layer settings
  // The builder sits on the root and the colliders on its children. Its 30 by 10 by 30 volume
  // encloses the 20 by 20 floor, whose top is at y = -0.5 + 0.5 = 0.
  w.Write("Resources/Course/TestCourse.prefab.json", R"({"components": [
      {"type": "LocalNavMeshBuilder", "fields": {"size": {"x": 30, "y": 10, "z": 30},
                                                  "settings": {"agentRadius": 0.4}}}],
    "children": [
      {"name": "Floor", "transform": {"position": {"x": 0, "y": -0.5, "z": 0}},
       "components": [{"type": "BoxCollider", "fields": {"size": {"x": 20, "y": 1, "z": 20}}}]},
      {"name": "Goal", "transform": {"position": {"x": 5, "y": 1, "z": 0}},
       "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 2, "y": 2, "z": 2}}}]}]})");
  auto* course = Resources::Load<GameObject>("Course/TestCourse");
  ASSERT_NE(course, nullptr);
  GameObject* built = Instantiate(course);
  auto* builder = built->GetComponent<LocalNavMeshBuilder>();
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(builder->settings().agentRadius, 0.4f);
  ASSERT_TRUE(builder->UpdateNavMesh().ok());  // the floor joined after the builder woke
  NavMeshHit hit;
  // The point lies on the floor's top, five units in from the edge, well beyond the agent radius
  // of 0.4.
  EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
  auto* goal = built->transform()->Find("Goal")->GetComponent<BoxCollider>();
  EXPECT_TRUE(goal->isTrigger());
  // Collide asks for triggers whatever the global setting is. The sphere reaches down to y = 0.9
  // and the floor ends at y = 0, so the goal is the one collider counted.
  EXPECT_EQ(Physics::OverlapSphere({5, 1, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide).size(), 1u);
}
