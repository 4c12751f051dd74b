// Networked effects: every effect the tables name is a template with one kind;
// two worlds in a team room: an owned effect takes its side's layer and a
// team-mate's is drawn half transparent (its team particle at 0.2), an owner
// that is not registered leaves the template alone, an effect without a
// duration stays until its end, an end animation plays on both worlds before
// the one destroy, and a forged pose or animation call is dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "RacerWorld.h"
#include "gamedata/common/Layer.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/room/RoomClient.h"
#include "racers/combat/Combat.h"
#include "racers/effects/EffectManager.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitEvents.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"
#include "tables/TableAbnormal.h"
#include "tables/TableAccess.h"
#include "tables/TableAction.h"

namespace effecttest {

// Test templates beside the game's: an effect without a duration and an
// animated one with an end animation.
class EffectAnimationCounter : public platform::Component {
 public:
  // The animation names received in this world, in order of arrival, so a test can tell one call
  // from two.
  std::vector<std::string> names;
  void OnR7(const std::string& name) { names.push_back(name); }
};
// The counter listens under the same call name, R7, as the effect's own animation call and sits on
// the same object, so it hears what the effect sends. With another name the list would stay empty
// and the waits on it would run out.
ZCLASS(EffectAnimationCounter, platform::Component, RPCS(RPC("R7", &effecttest::EffectAnimationCounter::OnR7)))

}  // namespace effecttest

namespace {

using effecttest::EffectAnimationCounter;
using harness::GameHarness;
using harness::HarnessWorld;
using platform::Vector3;
namespace fs = std::filesystem;

// Reads the alpha from the renderer's property block, where one effect's transparency is set
// without touching the material it shares with others.
float EffectAlphaOf(BaseEffect* effect) {
  platform::MaterialPropertyBlock block;
  effect->renderer->GetPropertyBlock(block);
  return block.GetFloat(platform::Shader::PropertyToID("_Alpha"));
}

// Gathers names from three places: an action's effects, its hit effect and the effect of an
// abnormal status. Empty names mean no effect and are left out, and the set folds a name used by
// several rows into one.
std::set<std::string> EffectNamesOfTheTables() {
  std::set<std::string> names;
  for (const auto& [key, row] : Zindle::Table::TableAccess::GetTableAction()->tableDatas()) {
    for (const std::string& name : row.effectNames())
      if (!name.empty()) names.insert(name);
    if (!row.hitEffectName().empty()) names.insert(row.hitEffectName());
  }
  for (const auto& [key, row] : Zindle::Table::TableAccess::GetTableAbnormal()->tableDatas())
    if (!row.effectName().empty()) names.insert(row.effectName());
  return names;
}

TEST(EffectTemplates, EveryEffectTheTablesNameIsATemplateOfOneKind) {
  racertest::RacerWorld w;
  std::set<std::string> names = EffectNamesOfTheTables();
  // Counts distinct names, so a table row that brings in a new effect or drops the last use of one
  // changes this number, while a row that reuses a name does not.
  EXPECT_EQ(names.size(), 36u);
  // Added after the count, so the 36 stand for the tables alone.
  names.insert("Effect_BuyCollection");
  const int alpha = platform::Shader::PropertyToID("_Alpha");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // The loaded original is examined, not an instance, so nothing a running effect does can alter
    // what is checked.
    auto* original = platform::Resources::Load<platform::GameObject>(std::string(EffectManager::kFolder) + name);
    ASSERT_NE(original, nullptr);
    auto* effect = original->GetComponent<BaseEffect>();
    ASSERT_NE(effect, nullptr);
    // Each matching kind adds 1. A sum of 0 is an effect of none of the three kinds, and 2 would
    // mean that one kind derives from another.
    const int kinds = (dynamic_cast<EffectParticle*>(effect) ? 1 : 0) + (dynamic_cast<EffectTween*>(effect) ? 1 : 0) +
                      (dynamic_cast<EffectAnimation*>(effect) ? 1 : 0);
    EXPECT_EQ(kinds, 1);
    // Both particles are needed: the second is the one faded for a team-mate's effect.
    if (auto* particle = dynamic_cast<EffectParticle*>(effect)) {
      EXPECT_NE(particle->particle.get(), nullptr);
      EXPECT_NE(particle->teamParticle.get(), nullptr);
    }
    if (auto* tween = dynamic_cast<EffectTween*>(effect)) {
      EXPECT_NE(tween->tweener.get(), nullptr);
    }
    ASSERT_NE(effect->renderer.get(), nullptr);
    platform::Material* material = effect->renderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    // The shader has to know this property, or the alpha written for a team-mate's effect would
    // have nothing to act on.
    EXPECT_NE(material->shader().find("_Alpha"), std::string::npos);
    (void)alpha;
    // Passing true takes in inactive children as well. A trigger reports overlaps without blocking
    // what runs into it, so an effect cannot stand in a racer's way.
    for (platform::Collider* c : original->GetComponentsInChildren<platform::Collider>(true))
      EXPECT_TRUE(c->isTrigger());
    // The room client adds the network view.
    EXPECT_EQ(original->GetComponent<platform::room::NetworkView>(), nullptr);
  }
}

// Built once and shared by the animators of both worlds. They are given its address, so it has to
// outlive them, which the static ensures. It starts in "Idle", the state an effect shows until an
// animation call is taken. The states are given no events, so the tests call
// OnEndAnimationComplete themselves.
platform::AnimatorController& EffectTestController() {
  static platform::AnimatorController controller(
      [] {
        std::vector<platform::AnimatorState> states;
        for (const char* name : {"Idle", "Start", "End", "Forged"}) {
          platform::AnimatorState state;
          state.name = name;
          state.loop = true;
          states.push_back(state);
        }
        return states;
      }(),
      "Idle");
  return controller;
}

// False also when the effect or its animator is missing, so it can be asked of a world where the
// effect may not exist.
bool EffectAnimatorIn(EffectAnimation* effect, const char* state) {
  return effect && effect->animator && effect->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Given to the room client of each world as its way of making networked objects, so the creator
// and the other world's copy are built alike. Two paths are assembled by hand and everything else
// comes from the game's resources. A name shown as "TestNone" arrives here as "Effect/TestNone".
// The hand-made ones take the position but leave the rotation as created.
platform::GameObject* EffectTestTemplates(const std::string& path, const Vector3& position,
                                          const platform::Quaternion& rotation) {
  if (path == "Effect/TestNone") {
    platform::GameObject* object = platform::GameObject::Create("TestNone");
    object->transform()->SetPosition(position);
    object->AddComponent<EffectNone>();
    return object;
  }
  if (path == "Effect/TestAnimation") {
    platform::GameObject* object = platform::GameObject::Create("TestAnimation");
    object->transform()->SetPosition(position);
    auto* effect = object->AddComponent<EffectAnimation>();
    auto* animator = object->AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(&EffectTestController());
    // A loaded template brings these links and names with it; here they have to be filled in by
    // hand.
    effect->animator = animator;
    effect->animationStartName = "Start";
    effect->animationEndName = "End";
    object->AddComponent<EffectAnimationCounter>();
    return object;
  }
  return harness::InstantiateFromResources(path, position, rotation);
}

// Two worlds connected to one room. Objects made in one appear in the other as copies under the
// same view id, so the tests hand ids between worlds and look the object up in each.
class EffectRoom : public ::testing::Test {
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
        PoolManager::Instance()->Initialize();
        // Set before connecting, so no networked object can arrive while the test paths are still
        // unknown.
        w->room().SetInstantiateFunction(EffectTestTemplates);
        return w->room().ConnectUsingSettings();
      }));
    }
    // Each world connects in its own time, so the room is entered only when both are ready.
    auto ready = h->StepUntil(Every([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), 10, "connected");
    ASSERT_TRUE(ready) << ready.failure;
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    // MatchKind is virtual and SetUp runs after construction, so a derived fixture's choice is the
    // one used here.
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(MatchKind()))}};
    // One after the other: the first world is inside before the second asks, so the second joins
    // the existing room instead of racing to create it.
    for (HarnessWorld* w : All()) {
      ASSERT_TRUE(w->Do([&] { return w->room().JoinOrCreateRoom("effects", options); }));
      auto joined = h->StepUntil([&] { return w->room().InRoom(); }, 10, "joined");
      ASSERT_TRUE(joined) << joined.failure;
    }
    // Being in the room is not enough: each world must also have learned of the other before
    // objects are shared.
    auto met = h->StepUntil(Every([](HarnessWorld& w) { return w.room().CurrentRoom()->PlayerCount() == 2; }), 10,
                            "two in the room");
    ASSERT_TRUE(met) << met.failure;
  }

  // A team room by default, which makes the racers of A and B allies.
  virtual const char* MatchKind() const { return RoomFilter::C0Team; }
  HarnessWorld& A() { return h->world(0); }
  HarnessWorld& B() { return h->world(1); }
  std::vector<HarnessWorld*> All() { return {&A(), &B()}; }

  // Makes one condition out of a test on a single world, true when it holds in all worlds at the
  // same check. The test is captured by copy, since the condition outlives this call.
  std::function<bool()> Every(std::function<bool(HarnessWorld&)> test) {
    return [this, test] {
      for (size_t i = 0; i < h->size(); ++i)
        if (!test(h->world(i))) return false;
      return true;
    };
  }

  // A racer of world `w`, registered on both worlds.
  int Racer(HarnessWorld& w, const Vector3& at = Vector3(0, 5, 0)) {
    // Gravity is switched off so that the racer stays where it was placed, with no ground beneath
    // it. An id of 0 stands for a racer that could not be made.
    const int id = w.Do([&] {
      PlayerUnit* unit = racertest::CreateRacer("UNIT_1", at);
      if (!unit) return 0;
      unit->SetForceGravity(false);
      return unit->viewID();
    });
    // Waits for the registration and not just the object, because an effect finds its owner's side
    // through the registered racer.
    auto set = h->StepUntil(
        Every([id](HarnessWorld& x) { return x.Do([&] { return UnitManager::Instance()->GetUnit(id) != nullptr; }); }),
        10, "the racer on both worlds");
    EXPECT_TRUE(set) << set.failure;
    return id;
  }

  // The effect of view `viewId` in world `w`, once it exists there.
  template <class T>
  T* EffectIn(HarnessWorld& w, int viewId) {
    // Null means either no such view or a view without this component. The tests use it both to
    // wait for an effect and to see that it is gone.
    platform::room::NetworkView* view = w.room().GetView(viewId);
    return view ? view->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* AwaitEffect(HarnessWorld& w, int viewId) {
    // A failed wait is recorded without stopping the test, since a function that returns a value
    // cannot use ASSERT. The caller has to check for null before using the effect.
    auto made = h->StepUntil([&] { return EffectIn<T>(w, viewId) != nullptr; }, 10, "the effect");
    EXPECT_TRUE(made) << made.failure;
    return EffectIn<T>(w, viewId);
  }

  std::unique_ptr<GameHarness> h;
};

TEST_F(EffectRoom, AnOwnedEffectLiesOnItsSideAndATeamMatesIsHalfTransparent) {
  const int racer = Racer(A());
  Racer(B());  // team-mates are counted against one's own racer
  // A tween effect with a renderer and a particle effect with a team particle, owned by A's racer.
  auto [tweenId, particleId] = A().Do([&] {
    // Only the ids leave this block: the pointers are A's objects, while an id finds the matching
    // effect in either world.
    BaseEffect* tween = EffectManager::Instance()->ShowEffect<BaseEffect>("Effect_HitPow", racer, Vector3(1, 0, 0));
    BaseEffect* particle = EffectManager::Instance()->ShowEffect<BaseEffect>("Effect_HitStar", racer, Vector3(2, 0, 0));
    return std::pair<int, int>(tween ? tween->networkView()->viewID() : 0,
                               particle ? particle->networkView()->viewID() : 0);
  });
  ASSERT_NE(tweenId, 0);
  ASSERT_NE(particleId, 0);
  struct Case {
    HarnessWorld* world;
    float alpha, teamParticleAlpha;
  };
  // On A the effect belongs to its own racer and stays at 1. On B it is a team-mate's: the tween's
  // renderer drops to 0.5 and the team particle to 0.2.
  for (const Case& c : {Case{&A(), 1.0f, 1.0f}, Case{&B(), 0.5f, 0.2f}}) {
    SCOPED_TRACE(c.world->name());
    auto* tween = AwaitEffect<BaseEffect>(*c.world, tweenId);
    auto* particle = AwaitEffect<EffectParticle>(*c.world, particleId);
    ASSERT_TRUE(tween && particle);
    c.world->Do([&] {
      // The same layer in both worlds, as the owner is an ally from either side; only the look
      // differs.
      EXPECT_EQ(tween->gameObject()->layer(), Layer::LAYER_ENTITY_ALLY());
      EXPECT_EQ(particle->gameObject()->layer(), Layer::LAYER_ENTITY_ALLY());
      EXPECT_FLOAT_EQ(EffectAlphaOf(tween), c.alpha);
      // The particle effect is faded through the start colour of its team particle, not through
      // its renderer. Red staying at 1 shows that the alpha changed and not the tint.
      EXPECT_FLOAT_EQ(particle->teamParticle->main().startColor.a, c.teamParticleAlpha);
      EXPECT_FLOAT_EQ(particle->teamParticle->main().startColor.r, 1.0f);
      EXPECT_FALSE(particle->renderer->HasPropertyBlock());  // the particle's renderer keeps its look
    });
  }
}

TEST_F(EffectRoom, AnOwnerThatIsNotARegisteredRacerLeavesTheTemplatesLayerAndLook) {
  Racer(A());
  // The id 987654 belongs to no racer, although one is registered, so the lookup of the owner
  // finds nothing.
  const int id = A().Do([&] {
    BaseEffect* e = EffectManager::Instance()->ShowEffect<BaseEffect>("Effect_HitPow", 987654, Vector3::zero());
    return e ? e->networkView()->viewID() : 0;
  });
  ASSERT_NE(id, 0);
  for (HarnessWorld* w : All()) {
    SCOPED_TRACE(w->name());
    auto* effect = AwaitEffect<BaseEffect>(*w, id);
    ASSERT_NE(effect, nullptr);
    w->Do([&] {
      // The plain entity layer and the absence of a property block show that neither the side nor
      // the transparency was applied, on the creator as well as on the copy.
      EXPECT_EQ(effect->gameObject()->layer(), Layer::LAYER_ENTITY());
      EXPECT_FALSE(effect->renderer->HasPropertyBlock());
    });
  }
  // An empty name makes nothing; a template without the kind asked for returns none.
  A().Do([&] {
    EXPECT_EQ(EffectManager::Instance()->ShowEffect<BaseEffect>("", Vector3::zero()), nullptr);
    EXPECT_EQ(EffectManager::Instance()->ShowEffect<EffectAnimation>("Effect_HitPow", Vector3::zero()), nullptr);
  });
}

TEST_F(EffectRoom, AnEffectWithoutADurationEndsOnlyByItsEndAndOnceEverywhere) {
  auto* effect = A().Do([&] { return EffectManager::Instance()->ShowEffect<EffectNone>("TestNone", Vector3::zero()); });
  ASSERT_NE(effect, nullptr);
  const int id = A().Do([&] { return effect->networkView()->viewID(); });
  int ended = 0;
  // A duration of 0 means no time limit, not an immediate end. The callback counts how often the
  // effect completes.
  A().Do([&] { effect->SetDuration(0)->SetComplete([&ended] { ++ended; })->OnPlay(); });
  ASSERT_NE(AwaitEffect<EffectNone>(B(), id), nullptr);
  // Enough rounds for an effect that wrongly timed out to vanish before the checks.
  h->StepRounds(120);
  EXPECT_NE(EffectIn<EffectNone>(A(), id), nullptr);
  EXPECT_NE(EffectIn<EffectNone>(B(), id), nullptr);
  EXPECT_EQ(ended, 0);
  // Ending twice must complete once: the second call finds the effect already ended, and the
  // counter stays at 1.
  A().Do([&] {
    effect->End();
    effect->End();
  });
  // Only A calls End, yet the copy on B has to go too, so both worlds are watched.
  auto gone = h->StepUntil(Every([&](HarnessWorld& w) { return EffectIn<EffectNone>(w, id) == nullptr; }), 10,
                           "the effect gone");
  ASSERT_TRUE(gone) << gone.failure;
  EXPECT_EQ(ended, 1);

  // With a duration it ends by itself.
  auto* timed = A().Do([&] { return EffectManager::Instance()->ShowEffect<EffectNone>("TestNone", Vector3::zero()); });
  ASSERT_NE(timed, nullptr);
  const int timedId = A().Do([&] { return timed->networkView()->viewID(); });
  // The same kind of effect with 0.2 instead of 0 goes without a call to End, so the duration
  // alone decides.
  A().Do([&] { timed->SetDuration(0.2f)->OnPlay(); });
  auto timedOut = h->StepUntil(Every([&](HarnessWorld& w) { return EffectIn<EffectNone>(w, timedId) == nullptr; }), 10,
                               "the timed effect gone");
  EXPECT_TRUE(timedOut) << timedOut.failure;
}

TEST_F(EffectRoom, AnEndAnimationPlaysOnBothWorldsBeforeTheOneDestroy) {
  auto* effect =
      A().Do([&] { return EffectManager::Instance()->ShowEffect<EffectAnimation>("TestAnimation", Vector3::zero()); });
  ASSERT_NE(effect, nullptr);
  const int id = A().Do([&] { return effect->networkView()->viewID(); });
  // The copy must exist on B before the effect plays, so that its counter is there to hear the
  // start.
  ASSERT_NE(AwaitEffect<EffectAnimation>(B(), id), nullptr);
  A().Do([&] { effect->OnPlay(); });
  // Compares the whole list, so a start that was played twice in either world would never match.
  auto started = h->StepUntil(Every([&](HarnessWorld& w) {
                                auto* counter = EffectIn<EffectAnimationCounter>(w, id);
                                return counter && counter->names == std::vector<std::string>{"Start"};
                              }),
                              10, "the start animation everywhere");
  ASSERT_TRUE(started) << started.failure;
  // End does not destroy at once when there is an end animation: it is played first and the effect
  // stays incomplete until that animation reports its end.
  A().Do([&] { effect->End(); });
  auto ending = h->StepUntil(Every([&](HarnessWorld& w) {
                               auto* counter = EffectIn<EffectAnimationCounter>(w, id);
                               return counter && counter->names.size() == 2 && counter->names[1] == "End";
                             }),
                             10, "the end animation everywhere");
  ASSERT_TRUE(ending) << ending.failure;
  // The call has arrived, but the animators get two more rounds to change state before they are
  // asked.
  h->StepRounds(2);
  for (HarnessWorld* w : All())
    EXPECT_TRUE(w->Do([&] { return EffectAnimatorIn(EffectIn<EffectAnimation>(*w, id), "End"); }));
  EXPECT_FALSE(A().Do([&] { return effect->isComplete; }));
  // The end animation's event on the copy destroys nothing; on the creator it ends the effect.
  B().Do([&] { EffectIn<EffectAnimation>(B(), id)->OnEndAnimationComplete(); });
  h->StepRounds(5);
  EXPECT_NE(EffectIn<EffectAnimation>(A(), id), nullptr);
  A().Do([&] { effect->OnEndAnimationComplete(); });
  auto gone = h->StepUntil(Every([&](HarnessWorld& w) { return EffectIn<EffectAnimation>(w, id) == nullptr; }), 10,
                           "the effect gone");
  EXPECT_TRUE(gone) << gone.failure;
}

TEST_F(EffectRoom, PoseAndAnimationCallsAreTakenOnlyFromTheEffectsController) {
  auto* effect =
      A().Do([&] { return EffectManager::Instance()->ShowEffect<EffectAnimation>("TestAnimation", Vector3::zero()); });
  ASSERT_NE(effect, nullptr);
  const int id = A().Do([&] { return effect->networkView()->viewID(); });
  // B needs its copy first, since the forged calls are sent through that copy's view.
  ASSERT_NE(AwaitEffect<EffectAnimation>(B(), id), nullptr);
  // B forges a pose and an animation on A's effect.
  B().Do([&] {
    platform::room::NetworkView* view = B().room().GetView(id);
    // R5 carries a pose and R7 an animation name. Both come from B, which does not control this
    // effect.
    view->RPC(&BaseEffect::R5, Vector3(40, 0, 0), platform::Quaternion::identity());
    view->RPC(&EffectAnimation::R7, std::string("Forged"));
  });
  // Time for the forged calls to arrive; without it the checks would pass before anything could
  // have changed.
  h->StepRounds(10);
  for (HarnessWorld* w : All()) {
    SCOPED_TRACE(w->name());
    // The effect was never played, so "Idle" is the untouched state and "Forged" would show that
    // the call was taken.
    EXPECT_TRUE(w->Do([&] { return EffectAnimatorIn(EffectIn<EffectAnimation>(*w, id), "Idle"); }));
  }
  A().Do([&] {
    EXPECT_EQ(effect->transform()->position(), Vector3::zero());
    // The synced position is checked as well, since a pose that was taken could show there before
    // the object itself had moved.
    EXPECT_EQ(effect->syncPosition, Vector3::zero());
  });
  // A's own pose reaches B, which jumps to it (10 units or more away).
  A().Do([&] {
    // 30 units from the origin is past the 10 at which a copy jumps instead of gliding, so B can
    // be compared with the exact position.
    effect->transform()->SetPosition(Vector3(30, 0, 0));
    effect->ForceSynchronize();
  });
  auto moved = h->StepUntil(
      [&] {
        return B().Do([&] { return EffectIn<BaseEffect>(B(), id)->transform()->position() == Vector3(30, 0, 0); });
      },
      10, "A's pose on B");
  EXPECT_TRUE(moved) << moved.failure;
  EXPECT_EQ(B().Do([&] { return EffectIn<BaseEffect>(B(), id)->syncPosition; }), Vector3(30, 0, 0));
}

// Two racers in a personal room: each is the other's opponent.
class RacerHitRoom : public EffectRoom {
 protected:
  // Replaces the team room, so a racer of one world can be hit by the other.
  const char* MatchKind() const override { return RoomFilter::C0Personal; }

  // The racer as world `w` has it, its own or a copy; null if the view is unknown there.
  static PlayerUnit* UnitIn(HarnessWorld& w, int viewId) {
    platform::room::NetworkView* view = w.room().GetView(viewId);
    return view ? view->GetComponent<PlayerUnit>() : nullptr;
  }
  // Looks through the states now running on the racer for a status with this key. A racer without
  // an event machine, such as the copy of another world's racer, has no status.
  static bool HasStatus(PlayerUnit* unit, const std::string& key) {
    if (!unit || !unit->EventFSM) return false;
    for (const auto& state : unit->EventFSM->CurrentStates())
      if (auto* status = dynamic_cast<GameUnitEventAbnormal*>(state.get()); status && status->abnormalKey == key)
        return true;
    return false;
  }
  // An action of the racer `viewId` on world `w`, with stats of its own.
  static std::shared_ptr<AffectData> Act(HarnessWorld& w, int viewId, const std::string& key,
                                         const std::map<Zindle::Table::StatType, float>& values) {
    // Starts the action as an event on the racer, with the given stats, so range and durations are
    // fixed by the test. The racer has to exist in `w` already, as it is used without a check for
    // null. The action takes the racer's current layer as its side.
    return w.Do([&] {
      PlayerUnit* unit = UnitIn(w, viewId);
      auto stats = std::make_shared<AbilityData>();
      for (const auto& [stat, value] : values) stats->SetStat(stat, value);
      auto affect = std::make_shared<AffectData>(unit, key, stats, unit->UnitModel()->MyLayer());
      unit->AddEvent(UnitHooks::FindEvent("GameUnitEventAction"), Zindle::CreateEventParam(affect));
      return affect;
    });
  }
};

TEST_F(RacerHitRoom, ASkillsStatusRunsWhereItsTargetRunsAndAGhostIsSeenOnBothAndNotHit) {
  using Zindle::Table::StatType;
  const int a = Racer(A(), Vector3(0, 5, 0));
  const int b = Racer(B(), Vector3(1.5f, 5, 0));
  // The targets are sought on A, against A's copy of B's racer, so that copy has to have received
  // its pose first. The racers then stand 1.5 apart, well within the range of 5.
  auto placed = h->StepUntil([&] { return A().Do([&] { return UnitIn(A(), b)->transform()->position().x > 1.0f; }); },
                             10, "B's pose on A");
  ASSERT_TRUE(placed) << placed.failure;
  // A's knockback around its racer reaches B's racer; the status runs on B only.
  Act(A(), a, "AC_10006",
      {{StatType::AtkRange, 5}, {StatType::KnockbackPower, 2}, {StatType::ReactionMoveDuration, 1}});
  auto hit = h->StepUntil([&] { return B().Do([&] { return HasStatus(UnitIn(B(), b), "ABN_Knockback"); }); }, 10,
                          "the knockback on B");
  ASSERT_TRUE(hit) << hit.failure;
  EXPECT_FALSE(A().Do([&] { return UnitIn(A(), b)->EventFSM != nullptr; }));  // A only shows B's racer
  // The knockback is centred on A's own racer, which must not be caught by it.
  EXPECT_FALSE(A().Do([&] { return HasStatus(UnitIn(A(), a), "ABN_Knockback"); }));

  // B ghosts itself: the layer and transparency show on both worlds.
  Act(B(), b, "AC_10011", {{StatType::NormalDuration, 3}, {StatType::NormalRunSpeedRate, 0.2f}});
  // Both signs are awaited together in both worlds. The probe follows directly, because it only
  // means something while the ghost lasts.
  auto ghosted =
      h->StepUntil(Every([&](HarnessWorld& w) {
                     return w.Do([&] {
                       PlayerUnit* unit = UnitIn(w, b);
                       GameUnitSkin* skin = unit ? unit->UnitView()->unitSkin.get() : nullptr;
                       return unit->gameObject()->layer() == Layer::LAYER_UNIT_GOAST() && skin && skin->Alpha() == 0.5f;
                     });
                   }),
                   10, "B ghosted on both worlds");
  ASSERT_TRUE(ghosted) << ghosted.failure;
  // No target mask holds the ghost layer: A's next knockback finds nothing.
  A().Do([&] {
    // Asks for the targets directly instead of starting another action, so an empty answer is
    // known at once and needs no waiting for a hit that never comes. The key and range match those
    // of the knockback that did hit, leaving the ghost layer as the difference.
    PlayerUnit* unit = UnitIn(A(), a);
    auto stats = std::make_shared<AbilityData>();
    stats->SetStat(StatType::AtkRange, 5);
    AffectData probe(unit, "AC_10006", stats, unit->UnitModel()->MyLayer());
    EXPECT_TRUE(Combat::GetHitTargets(probe).empty());
  });
  // Its end gives the own layer and full opacity back everywhere.
  auto back = h->StepUntil(Every([&](HarnessWorld& w) {
                             return w.Do([&] {
                               PlayerUnit* unit = UnitIn(w, b);
                               return unit->gameObject()->layer() == unit->UnitModel()->MyLayer() &&
                                      unit->UnitView()->unitSkin->Alpha() == 1.0f;
                             });
                           }),
                           10, "B back on both worlds");
  EXPECT_TRUE(back) << back.failure;
}

}  // namespace
