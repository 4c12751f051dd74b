// The ghost layer against the project's collision table: a ghosted racer
// passes through other racers yet stays on its floor, stops at a wall, still
// meets a trigger (a checkpoint, a start line, water) and is in no target mask.
#include <gtest/gtest.h>

#include <string>

#include "RacerWorld.h"
#include "gamedata/common/Layer.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "racers/unit/GameUnitModel.h"
#include "tables/TableAction.h"

namespace goasttest {

class GoastTriggerProbe : public platform::Component {
 public:
  int entered = 0;
  void OnTriggerEnter(platform::Collider* /*other*/) override { ++entered; }
};
ZCLASS(GoastTriggerProbe, platform::Component)

}  // namespace goasttest

namespace {

using platform::Vector3;

platform::GameObject* GoastBox(const char* name, int layer, const Vector3& at, const Vector3& size,
                               bool trigger = false) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->SetLayer(layer);
  object->transform()->SetPosition(at);
  auto* box = object->AddComponent<platform::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return object;
}

TEST(GoastLayer, TheCollisionTableLetsAGhostThroughRacersOnly) {
  racertest::RacerWorld w;
  const int ghost = Layer::LAYER_UNIT_GOAST();
  for (int racers : {Layer::LAYER_UNIT(), Layer::LAYER_ALLY(), Layer::LAYER_OPPONENT(), Layer::LAYER_AIALLY(), ghost})
    EXPECT_TRUE(platform::Physics::GetIgnoreLayerCollision(ghost, racers)) << racers;
  for (int solid : {Layer::LAYER_WALL(), Layer::LAYER_GROUND(), Layer::LAYER_ENTITY(), 0})
    EXPECT_FALSE(platform::Physics::GetIgnoreLayerCollision(ghost, solid)) << solid;
  // No action row's target mask, from any side, holds the ghost layer.
  for (int side : {Layer::LAYER_ALLY(), Layer::LAYER_OPPONENT(), Layer::LAYER_AIALLY()})
    for (int mask : {1, 2, 3})
      EXPECT_EQ(Zindle::Table::TableActionData::TargetMask(mask, side, Zindle::Table::ActionTargetHook::Current()) &
                    Layer::MASK_UNIT_GOAST(),
                0);
}

TEST(GoastLayer, AGhostedRacerPassesAnotherKeepsItsFloorAndWallAndMeetsATrigger) {
  racertest::RacerWorld w;
  PlayerUnit* ghost = racertest::CreateRacer("UNIT_1", Vector3(0, 0.05f, 0));
  PlayerUnit* other = racertest::CreateRacer("UNIT_2", Vector3(3, 0.05f, 0));
  ASSERT_TRUE(ghost && other);
  GoastBox("Floor", Layer::LAYER_GROUND(), Vector3(0, -0.5f, 0), Vector3(100, 1, 20));
  GoastBox("Wall", Layer::LAYER_WALL(), Vector3(10, 2, 0), Vector3(1, 6, 20));
  auto* checkpoint = GoastBox("Checkpoint", 0, Vector3(6, 1, 0), Vector3(0.5f, 4, 20), true)
                         ->AddComponent<goasttest::GoastTriggerProbe>();
  ghost->gameObject()->SetLayer(Layer::LAYER_UNIT_GOAST());
  for (int i = 0; i < 200; ++i) {
    ghost->rigidbody->SetVelocity(Vector3(5, ghost->rigidbody->velocity().y, 0));
    other->rigidbody->SetVelocity(Vector3::zero());
    w->Step(0.02);
  }
  const Vector3 at = ghost->transform()->position();
  EXPECT_GT(at.x, 6.0f);                                      // through the other racer and past the checkpoint
  EXPECT_LT(at.x, 10.0f);                                     // held by the wall
  EXPECT_GT(at.y, -0.2f);                                     // on its floor
  EXPECT_NEAR(other->transform()->position().x, 3.0f, 0.2f);  // not pushed
  EXPECT_GE(checkpoint->entered, 1);
}

}  // namespace
