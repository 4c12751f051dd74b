// Projectiles on two worlds in a "Team" room on PvPScene_1: A's racer throws,
// B's racer (of the other team) is the target. A dropped banana trap never
// moves, stuns B's racer on a direct hit and once more by its contact action,
// and is destroyed once on both worlds; an untouched one vanishes after its
// time without acting; a stink cloud touches each racer once; an ink bomb's
// shell lands on a wall and acts there; an Angle spawner aims around the
// shooter's forward; the layer and the team look follow the shooter's side;
// copies follow the stream (a jump from 10 units) and drop forged calls; a
// row made locally sends nothing over the network.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "RacerWorld.h"
#include "framework/events/EventParam.h"
#include "gamedata/Data.h"
#include "gamedata/common/Layer.h"
#include "gamedata/game/GameDungeon.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "racers/effects/BaseEffect.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/projectile/GameActorEventProjectile.h"
#include "racers/projectile/ProjectileGroupSpawner.h"
#include "racers/unit/GameUnitEvents.h"
#include "racers/unit/GameUnitModel.h"
#include "tables/TableProjectile.h"

namespace projectiletest {

// Counts the hits ("R3") that reach its object.
class ProjectileHitProbe : public platform::Component {
 public:
  int hits = 0;
  void OnR3(const std::string& /*json*/) { ++hits; }
};
ZCLASS(ProjectileHitProbe, platform::Component, RPCS(RPC("R3", &projectiletest::ProjectileHitProbe::OnR3)))

}  // namespace projectiletest

namespace {

using harness::GameHarness;
using harness::HarnessWorld;
using platform::Vector3;
using projectiletest::ProjectileHitProbe;
namespace fs = std::filesystem;

class ProjectileRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::HarnessOptions o;
    o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B")};
    o.contentDirectory = fs::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    auto started = GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    for (HarnessWorld* w : All()) {
      ASSERT_TRUE(w->Do([&] {
        if (!platform::SceneManager::LoadScene("PvPScene_1")) return false;
        PoolManager::Instance()->Initialize();
        Data::Instance()->Initialize();
        Data::Game::Dungeon()->playType = Zindle::Table::PlayType::PvP;
        Data::Game::Dungeon()->matchType = Zindle::Table::MatchType::Team;
        w->room().SetInstantiateFunction(harness::InstantiateFromResources);
        return w->room().ConnectUsingSettings();
      }));
    }
    auto ready = h->StepUntil(Every([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), 10, "connected");
    ASSERT_TRUE(ready) << ready.failure;
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Team))}};
    for (HarnessWorld* w : All()) {
      ASSERT_TRUE(w->Do([&] { return w->room().JoinOrCreateRoom("projectiles", options); }));
      auto joined = h->StepUntil([&] { return w->room().InRoom(); }, 10, "joined");
      ASSERT_TRUE(joined) << joined.failure;
    }
    auto met = h->StepUntil(Every([](HarnessWorld& w) { return w.room().CurrentRoom()->PlayerCount() == 2; }), 10,
                            "two in the room");
    ASSERT_TRUE(met) << met.failure;
    // A's racer is on the local players' side ("None"); B's on another team.
    a = Racer(A(), "UNIT_2", Vector3(0, 0, 0), "None");
    b = Racer(B(), "UNIT_1", Vector3(2.5f, 0, 0), BTeam());
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    probe = B().Do([&] { return UnitIn(B(), b)->gameObject()->AddComponent<ProjectileHitProbe>(); });
  }

  // B's racer is of another team than the local players ("None"), so A's racer's opponent.
  virtual const char* BTeam() const { return "Blue"; }
  HarnessWorld& A() { return h->world(0); }
  HarnessWorld& B() { return h->world(1); }
  std::vector<HarnessWorld*> All() { return {&A(), &B()}; }
  std::function<bool()> Every(std::function<bool(HarnessWorld&)> test) {
    return [this, test] { return test(A()) && test(B()); };
  }

  // A racer of world `w` facing +Z, registered on both worlds.
  int Racer(HarnessWorld& w, const std::string& key, const Vector3& at, const std::string& team) {
    const int id = w.Do([&] {
      platform::GameObject* object = w.room().Instantiate("Unit/PlayerUnit", at, platform::Quaternion::identity());
      auto* unit = object ? object->GetComponent<PlayerUnit>() : nullptr;
      if (!unit) return 0;
      auto record = std::make_shared<UserData::UnitData>(key);
      record->actorNum = unit->networkView()->ownerActorNr();
      record->team = team;
      unit->OnEnter(record);
      unit->SendRPC("R11", record);
      unit->SetForceGravity(false);
      return unit->viewID();
    });
    auto set = h->StepUntil(Every([&](HarnessWorld& x) { return x.Do([&] { return UnitIn(x, id) != nullptr; }); }), 10,
                            "the racer on both worlds");
    EXPECT_TRUE(set) << set.failure;
    return id;
  }
  static PlayerUnit* UnitIn(HarnessWorld& w, int viewId) {
    platform::room::NetworkView* view = w.room().GetView(viewId);
    PlayerUnit* unit = view ? view->GetComponent<PlayerUnit>() : nullptr;
    return unit && unit->UnitModel()->unitData && !unit->UnitModel()->unitData->key.empty() ? unit : nullptr;
  }
  static bool HasStatus(PlayerUnit* unit, const std::string& key) {
    if (!unit || !unit->EventFSM) return false;
    for (const auto& state : unit->EventFSM->CurrentStates())
      if (auto* status = dynamic_cast<GameUnitEventAbnormal*>(state.get()); status && status->abnormalKey == key)
        return true;
    return false;
  }
  // The networked projectiles of a template on world `w`.
  static std::vector<Projectile*> Thrown(HarnessWorld& w, const std::string& name) {
    return w.Do([&] {
      std::vector<Projectile*> found;
      for (Projectile* p : platform::FindObjectsOfType<Projectile>(true)) {
        platform::room::NetworkView* view = p->networkView();
        if (view && view->prefabPath() == "Projectile/" + name) found.push_back(p);
      }
      return found;
    });
  }
  // The view id of the one projectile of `name` once it shows on both worlds.
  int AwaitThrown(const std::string& name) {
    auto made =
        h->StepUntil(Every([&](HarnessWorld& w) { return Thrown(w, name).size() == 1; }), 10, "the projectile thrown");
    EXPECT_TRUE(made) << made.failure;
    auto mine = Thrown(A(), name);
    return mine.empty() ? 0 : A().Do([&] { return mine.front()->networkView()->viewID(); });
  }
  template <class T = Projectile>
  static T* ProjectileIn(HarnessWorld& w, int viewId) {
    platform::room::NetworkView* view = w.room().GetView(viewId);
    return view ? view->GetComponent<T>() : nullptr;
  }
  // A's racer uses the shot state with a projectile row.
  void Throw(const std::string& row) {
    A().Do([&] {
      UnitIn(A(), a)->AddSingleEvent(UnitHooks::FindEvent("GameUnitEventProjectile"), Zindle::CreateEventParam(row));
    });
  }
  // B's racer moves on its own world; A sees it through the stream.
  void MoveB(const Vector3& to) {
    B().Do([&] { UnitIn(B(), b)->transform()->SetPosition(to); });
    auto seen = h->StepUntil(
        [&] { return A().Do([&] { return (UnitIn(A(), b)->transform()->position() - to).magnitude() < 0.05f; }); }, 10,
        "B's racer seen on A");
    EXPECT_TRUE(seen) << seen.failure;
  }

  std::unique_ptr<GameHarness> h;
  int a = 0, b = 0;
  ProjectileHitProbe* probe = nullptr;
};

TEST_F(ProjectileRoom, ADroppedBananaNeverMovesStunsTheRacerRunningIntoItAndGoesOnceFromBoth) {
  const Vector3 dropped = A().Do([&] { return UnitIn(A(), a)->transform()->position(); });
  Throw("PRJ_10002");
  const int trap = AwaitThrown("Projectile_BananaTrap");
  ASSERT_NE(trap, 0);
  // A moves away; the trap stays where it was dropped.
  A().Do([&] { UnitIn(A(), a)->transform()->SetPosition(Vector3(-2.5f, 0, 0)); });
  h->StepSeconds(1);
  for (HarnessWorld* w : All())
    EXPECT_TRUE(w->Do([&] { return (ProjectileIn(*w, trap)->transform()->position() - dropped).magnitude() < 1e-4f; }))
        << w->name();
  EXPECT_TRUE(A().Do([&] { return ProjectileIn(A(), trap)->direction == Vector3::zero(); }));
  EXPECT_EQ(probe->hits, 0);

  MoveB(dropped);
  auto stunned =
      h->StepUntil([&] { return B().Do([&] { return HasStatus(UnitIn(B(), b), "ABN_Stun"); }); }, 10, "B stunned");
  ASSERT_TRUE(stunned) << stunned.failure;
  auto gone = h->StepUntil(Every([&](HarnessWorld& w) { return Thrown(w, "Projectile_BananaTrap").empty(); }), 10,
                           "the trap gone");
  ASSERT_TRUE(gone) << gone.failure;
  h->StepSeconds(0.5);
  // The direct hit, then the contact action's around the trap.
  EXPECT_EQ(probe->hits, 2);
}

TEST_F(ProjectileRoom, AnUntouchedTrapVanishesAfterItsTimeWithoutActing) {
  Throw("PRJ_10002");
  const int trap = AwaitThrown("Projectile_BananaTrap");
  ASSERT_NE(trap, 0);
  A().Do([&] { UnitIn(A(), a)->transform()->SetPosition(Vector3(-2.5f, 0, 0)); });
  h->StepSeconds(5.5);
  EXPECT_EQ(Thrown(B(), "Projectile_BananaTrap").size(), 1u);
  auto gone = h->StepUntil(Every([&](HarnessWorld& w) { return Thrown(w, "Projectile_BananaTrap").empty(); }), 2,
                           "the trap gone after 6 s");
  ASSERT_TRUE(gone) << gone.failure;
  EXPECT_EQ(probe->hits, 0);
  for (HarnessWorld* w : All())
    EXPECT_TRUE(w->Do([] {
      for (BaseEffect* e : platform::FindObjectsOfType<BaseEffect>(true))
        if (e->gameObject()->name().find("BananaSplat") != std::string::npos) return false;
      return true;
    }));
}

TEST_F(ProjectileRoom, AStinkCloudTouchesEachRacerOnce) {
  Throw("PRJ_10013");
  const int cloud = AwaitThrown("Projectile_StinkCloud");
  ASSERT_NE(cloud, 0);
  const Vector3 at = A().Do([&] { return ProjectileIn(A(), cloud)->transform()->position(); });
  A().Do([&] { UnitIn(A(), a)->transform()->SetPosition(Vector3(-2.5f, 0, 0)); });
  h->StepSeconds(1);  // A's copy out of B's way
  MoveB(at + Vector3(0.3f, 0, 0));
  auto smelled =
      h->StepUntil([&] { return B().Do([&] { return HasStatus(UnitIn(B(), b), "ABN_Skunk"); }); }, 10, "B smelled");
  ASSERT_TRUE(smelled) << smelled.failure;
  // B stays inside; the Multi cloud stays too and touches B no more.
  h->StepSeconds(1);
  EXPECT_EQ(probe->hits, 2);
  EXPECT_EQ(Thrown(A(), "Projectile_StinkCloud").size(), 1u);
  EXPECT_EQ(A().Do([&] { return ProjectileIn(A(), cloud)->damagedTargets.size(); }), 1u);
}

TEST_F(ProjectileRoom, AnInkBombsShellLandsOnAWallAndActsThere) {
  // Wall_1 of the scene stands across the track 6 ahead of A's racer; the shell aims 6 ahead of a point 1 behind it.
  A().Do([&] { UnitIn(A(), a)->transform()->SetPosition(Vector3(0, 0, 1)); });
  h->StepRounds(2);
  Throw("PRJ_10003");
  auto flying =
      h->StepUntil([&] { return Thrown(A(), "Projectile_InkBombShell").size() == 1; }, 10, "the shell thrown");
  ASSERT_TRUE(flying) << flying.failure;
  auto* shell = dynamic_cast<ProjectileHowitzer*>(Thrown(A(), "Projectile_InkBombShell").front());
  ASSERT_NE(shell, nullptr);
  EXPECT_TRUE(A().Do([&] { return (shell->targetPosition - Vector3(0, 0, 7)).magnitude() < 1e-4f; }));
  auto splashed = h->StepUntil(
      [&] {
        return A().Do([&] {
          for (BaseEffect* e : platform::FindObjectsOfType<BaseEffect>(true))
            if (e->networkView() && e->networkView()->prefabPath() == "Effect/Effect_InkSplash") return true;
          return false;
        });
      },
      3, "the ink splash");
  ASSERT_TRUE(splashed) << splashed.failure;
  A().Do([&] {
    for (BaseEffect* e : platform::FindObjectsOfType<BaseEffect>(true)) {
      if (!e->networkView() || e->networkView()->prefabPath() != "Effect/Effect_InkSplash") continue;
      const Vector3 p = e->transform()->position();
      EXPECT_GT(p.z, 5.0f);
      EXPECT_LT(p.z, 5.75f);  // at the wall's near face, short of the target
      EXPECT_GT(p.y, 0.5f);
    }
  });
  EXPECT_TRUE(Thrown(A(), "Projectile_InkBombShell").empty());
  // The spawner went from both worlds once its child was thrown.
  for (HarnessWorld* w : All()) EXPECT_TRUE(Thrown(*w, "Projectile_InkBomb").empty()) << w->name();
}

TEST_F(ProjectileRoom, AnAngleSpawnerAimsItsChildrenAroundTheShootersForward) {
  auto* spawner = A().Do([&] {
    platform::GameObject* object =
        A().room().Instantiate("Projectile/Projectile_SnowballFan", Vector3::zero(), platform::Quaternion::identity(),
                               0, {platform::room::Value(static_cast<int32_t>(a))});
    return object ? object->GetComponent<ProjectileGroupSpawner_Angle>() : nullptr;
  });
  ASSERT_NE(spawner, nullptr);
  std::vector<Vector3> targets;
  A().Do([&] {
    spawner->spawnDataList.clear();
    for (float angle : {-30.0f, 0.0f, 30.0f}) {
      ProjectileSpawnData_Angle data;
      data.prefabName = "Projectile_Snowball";
      data.angle = angle;
      spawner->spawnDataList.push_back(data);
    }
    PlayerUnit* shooter = UnitIn(A(), a);
    auto affect = std::make_shared<AffectData>(shooter, "AC_100008", shooter->UnitModel()->unitData,
                                               shooter->UnitModel()->MyLayer());
    spawner->Shot(affect, affect->position(), nullptr);
    EXPECT_EQ(spawner->gameObject()->layer(), Layer::LAYER_ENTITY());
    for (Projectile* p : platform::FindObjectsOfType<Projectile>(true))
      if (dynamic_cast<ProjectileStraight*>(p)) targets.push_back(p->targetPosition - spawner->startPosition);
  });
  ASSERT_EQ(targets.size(), 3u);
  std::vector<float> angles;
  for (const Vector3& t : targets) {
    EXPECT_NEAR(t.magnitude(), 1.0f, 1e-4);
    angles.push_back(std::atan2(t.z, t.x) * platform::Mathf::Rad2Deg);
  }
  std::sort(angles.begin(), angles.end());
  EXPECT_NEAR(angles[0], 60.0f, 1e-3);
  EXPECT_NEAR(angles[1], 90.0f, 1e-3);
  EXPECT_NEAR(angles[2], 120.0f, 1e-3);
}

// Both racers on the local players' side: team-mates.
class TeamMateProjectileRoom : public ProjectileRoom {
 protected:
  const char* BTeam() const override { return "None"; }
};

float ProjectileAlpha(Projectile* p) {
  platform::MaterialPropertyBlock block;
  p->renderer->GetPropertyBlock(block);
  return block.GetFloat(platform::Shader::PropertyToID("_Alpha"));
}

TEST_F(TeamMateProjectileRoom, ATeamMatesProjectileIsHalfSeenAndOnesOwnOpaque) {
  Throw("PRJ_10002");
  const int trap = AwaitThrown("Projectile_BananaTrap");
  ASSERT_NE(trap, 0);
  struct Case {
    HarnessWorld* world;
    float alpha;
  };
  for (const Case& c : {Case{&A(), 1.0f}, Case{&B(), 0.5f}}) {
    SCOPED_TRACE(c.world->name());
    c.world->Do([&] {
      Projectile* p = ProjectileIn(*c.world, trap);
      EXPECT_FLOAT_EQ(ProjectileAlpha(p), c.alpha);
      EXPECT_EQ(p->gameObject()->layer(), Layer::LAYER_ENTITY_ALLY());
    });
  }
}

TEST_F(ProjectileRoom, AnOpponentsProjectileIsOpaqueOnItsSideAndAStrayShooterLeavesTheLayer) {
  Throw("PRJ_10002");
  const int trap = AwaitThrown("Projectile_BananaTrap");
  ASSERT_NE(trap, 0);
  const int ally = A().Do([] { return Layer::LAYER_ENTITY_ALLY(); });
  const int opponent = A().Do([] { return Layer::LAYER_ENTITY_OPPONENT(); });
  struct Case {
    HarnessWorld* world;
    int layer;
  };
  for (const Case& c : {Case{&A(), ally}, Case{&B(), opponent}}) {
    SCOPED_TRACE(c.world->name());
    c.world->Do([&] {
      Projectile* p = ProjectileIn(*c.world, trap);
      EXPECT_FLOAT_EQ(ProjectileAlpha(p), 1.0f);
      EXPECT_EQ(p->gameObject()->layer(), c.layer);
    });
  }
  // A shooter that is not a registered racer leaves the template's layer.
  const int stray = A().Do([&] {
    platform::GameObject* object =
        A().room().Instantiate("Projectile/Projectile_RocketBlast", Vector3(0, 0, 20), platform::Quaternion::identity(),
                               0, {platform::room::Value(static_cast<int32_t>(987654))});
    return object ? object->GetComponent<Projectile>()->networkView()->viewID() : 0;
  });
  ASSERT_NE(stray, 0);
  auto shown =
      h->StepUntil([&] { return B().Do([&] { return ProjectileIn(B(), stray) != nullptr; }); }, 10, "the stray on B");
  ASSERT_TRUE(shown) << shown.failure;
  for (HarnessWorld* w : All())
    EXPECT_TRUE(w->Do([&] { return ProjectileIn(*w, stray)->gameObject()->layer() == Layer::LAYER_ENTITY(); }));
}

TEST_F(ProjectileRoom, CopiesFollowTheOwnersPoseJumpingFromTenUnitsAndDropForgedCalls) {
  Throw("PRJ_10002");
  const int trap = AwaitThrown("Projectile_BananaTrap");
  ASSERT_NE(trap, 0);
  const Vector3 start = A().Do([&] { return ProjectileIn(A(), trap)->transform()->position(); });
  // B forges a pose and a hide on A's trap: both dropped everywhere.
  B().Do([&] {
    platform::room::NetworkView* view = B().room().GetView(trap);
    view->RPC(&Projectile::R5, Vector3(40, 0, 0), platform::Quaternion::identity());
    view->RPC(&EntityBehaviour::R13);
  });
  h->StepRounds(10);
  for (HarnessWorld* w : All()) {
    SCOPED_TRACE(w->name());
    w->Do([&] {
      Projectile* p = ProjectileIn(*w, trap);
      EXPECT_LT((p->transform()->position() - start).magnitude(), 1e-3f);
      EXPECT_TRUE(p->gameObject()->activeSelf());
      EXPECT_FALSE(p->isCompleted);
    });
  }
  // A's trap moved 10 units: B's copy jumps there.
  const Vector3 far = start + Vector3(0, 0, 10);
  A().Do([&] { ProjectileIn(A(), trap)->transform()->SetPosition(far); });
  auto jumped =
      h->StepUntil([&] { return B().Do([&] { return ProjectileIn(B(), trap)->transform()->position() == far; }); }, 0.3,
                   "the copy jumped");
  EXPECT_TRUE(jumped) << jumped.failure;
  // Then 5 units: it glides, never more than 0.99 of the way in a frame.
  const Vector3 near = far + Vector3(0, 0, 5);
  A().Do([&] { ProjectileIn(A(), trap)->transform()->SetPosition(near); });
  auto heard = h->StepUntil([&] { return B().Do([&] { return ProjectileIn(B(), trap)->syncPosition == near; }); }, 1,
                            "the pose");
  ASSERT_TRUE(heard) << heard.failure;
  h->StepRound();
  const float left = B().Do([&] { return (ProjectileIn(B(), trap)->transform()->position() - near).magnitude(); });
  EXPECT_GT(left, 0.0f);
  EXPECT_LT(left, 5.0f);
  // A real "R5" from the owner is taken.
  A().Do([&] {
    Projectile* p = ProjectileIn(A(), trap);
    p->transform()->SetPosition(Vector3(1, 0, 3));
    p->ForceSynchronize();
  });
  auto moved = h->StepUntil(
      [&] { return B().Do([&] { return ProjectileIn(B(), trap)->transform()->position() == Vector3(1, 0, 3); }); }, 1,
      "the owner's R5 on B");
  EXPECT_TRUE(moved) << moved.failure;
}

TEST_F(ProjectileRoom, ALocalRowMakesAProjectileThatActsAndGoesWithoutTheNetwork) {
  // The rocket row made locally: a None burst that acts at once.
  A().Do([] {
    racertest::SheetTestRow<Zindle::Table::TableProjectile, Zindle::Table::TableProjectileData>(
        "Projectile.tsv", "PRJ_LOCAL", "PRJ_10005", {{"isNetworkSpawn", "FALSE"}});
  });
  MoveB(Vector3(1, 0, 0));
  const int shownOnB = B().Do([&] { return static_cast<int>(platform::FindObjectsOfType<Projectile>(true).size()); });
  A().Do([&] {
    PlayerUnit* shooter = UnitIn(A(), a);
    GameUnitEventProjectile shot;
    shot.Init(shooter->EventFSM.get());
    shot.SetParams(Zindle::CreateEventParam(std::string("PRJ_LOCAL")));
    Projectile* made = shot.OnShotProjectile();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->networkView(), nullptr);
    EXPECT_TRUE(made->isCompleted);  // acted and ended at once
  });
  // Its action reaches B's racer; nothing of it shows on B, and it is gone from A.
  auto hit = h->StepUntil([&] { return probe->hits >= 1; }, 10, "the knockback on B");
  EXPECT_TRUE(hit) << hit.failure;
  EXPECT_EQ(B().Do([&] { return static_cast<int>(platform::FindObjectsOfType<Projectile>(true).size()); }), shownOnB);
  EXPECT_TRUE(A().Do([&] {
    for (Projectile* p : platform::FindObjectsOfType<Projectile>(true))
      if (!p->networkView()) return false;
    return true;
  }));
}

}  // namespace
