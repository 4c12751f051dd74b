// Actions and combat on a physics fixture: Single takes the X-Y nearest (a tie
// the first the engine lists), an apply count stops at the first that
// accepts, a refusing (invincible) target uses no count while a Self action
// still reaches an invincible attacker, a Durability action strikes at most
// once a frame up to its duration, a None duration ends at once, a radius of
// 0 reads 0.5, every success tells "OnAffect"; every action row runs once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RacerWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "racers/combat/Combat.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitModel.h"
#include "tables/TableAccess.h"
#include "tables/TableAction.h"
#include "tables/TableView.h"

namespace combattest {

// A combat target that records the calls it gets and may refuse hits.
class CombatProbeTarget : public platform::Component, public IDamageable {
 public:
  int id = 0;
  bool refuse = false;
  int hits = 0;
  int viewID() const override { return id; }
  void SendRPC(Zindle::EventMessage* msg) override {
    if (msg && msg->Msg == "R3") ++hits;
    if (msg) msg->Remove();
  }
  Result OnAffect(platform::Transform* /*shooter*/, AffectData& /*affect*/) override {
    return refuse ? Result::Failure : Result::Success;
  }
};
ZCLASS(CombatProbeTarget, platform::Component)

}  // namespace combattest

namespace {

using combattest::CombatProbeTarget;
using platform::Vector3;
using racertest::CreateRacer;
using racertest::RacerWorld;
using racertest::ScreenJournal;
using Zindle::Table::StatType;
namespace Table = Zindle::Table;

// A row of the action sheet with some columns replaced, under a key of its own.
void CombatTestRow(const std::string& key, const std::string& base, const std::map<std::string, std::string>& set) {
  racertest::SheetTestRow<Table::TableAction, Table::TableActionData>("Action.tsv", key, base, set);
}

int CombatLowestLayer(int mask) {
  for (int layer = 0; layer < 32; ++layer)
    if (mask & (1 << layer)) return layer;
  return -1;
}

struct CombatFixture {
  RacerWorld w;
  PlayerUnit* attacker = nullptr;
  std::shared_ptr<AbilityData> stats = std::make_shared<AbilityData>();
  std::vector<CombatProbeTarget*> targets;

  CombatFixture() {
    w.Journal();
    attacker = CreateRacer("UNIT_1", Vector3::zero());
    attacker->SetForceGravity(false);
  }
  std::shared_ptr<AffectData> Affect(const std::string& key) {
    return std::make_shared<AffectData>(attacker, key, stats, attacker->UnitModel()->MyLayer());
  }
  CombatProbeTarget* Target(const Vector3& at, int layer, bool refuse = false) {
    platform::GameObject* object = platform::GameObject::Create("Target" + std::to_string(targets.size()));
    object->SetLayer(layer);
    object->transform()->SetPosition(at);
    object->AddComponent<platform::SphereCollider>()->SetRadius(0.1f);
    auto* target = object->AddComponent<CombatProbeTarget>();
    target->id = 9000 + static_cast<int>(targets.size());
    target->refuse = refuse;
    targets.push_back(target);
    return target;
  }
  int Heard(const char* name) const {
    const auto& all = ScreenJournal::Heard();
    return static_cast<int>(std::count(all.begin(), all.end(), std::string(name)));
  }
};

TEST(CombatTargets, SingleTakesTheNearestOnXAndYAndATieTheFirstListed) {
  CombatFixture f;
  ASSERT_NE(f.attacker, nullptr);
  f.stats->SetStat(StatType::AtkRange, 25);
  CombatTestRow("AC_T", "AC_10015", {});  // Single, opponents, apply count 1
  auto affect = f.Affect("AC_T");
  const int layer = CombatLowestLayer(affect->targetMask());
  ASSERT_GE(layer, 0);
  CombatProbeTarget* farInZ = f.Target(Vector3(1, 0, 20), layer);  // 1 away on X-Y
  CombatProbeTarget* nearInX = f.Target(Vector3(2, 0, 0), layer);
  f.w->Step();
  Combat::Offense(affect);
  EXPECT_EQ(farInZ->hits, 1);
  EXPECT_EQ(nearInX->hits, 0);
  EXPECT_EQ(f.Heard("OnAffect"), 1);

  // Two at the same X-Y distance from the origin (which a Position row keeps): the engine's first.
  auto tie = f.Affect("AC_T");
  const Vector3 origin = tie->position();
  CombatProbeTarget* first = f.Target(origin + Vector3(0, 1.5f, 0), layer);
  CombatProbeTarget* second = f.Target(origin + Vector3(-1.5f, 0, 0), layer);
  farInZ->gameObject()->SetActive(false);
  nearInX->gameObject()->SetActive(false);
  f.w->Step();
  auto listed = platform::Physics::OverlapSphere(origin, 25, tie->targetMask());
  ASSERT_EQ(listed.size(), 2u);
  CombatProbeTarget* engineFirst = listed[0]->gameObject()->GetComponent<CombatProbeTarget>();
  Combat::Offense(tie);
  EXPECT_EQ(engineFirst->hits, 1);
  EXPECT_EQ(first->hits + second->hits, 1);
}

TEST(CombatTargets, AnApplyCountStopsAtTheFirstThatAcceptsAndARefusalUsesNone) {
  CombatFixture f;
  ASSERT_NE(f.attacker, nullptr);
  f.stats->SetStat(StatType::AtkRange, 10);
  CombatTestRow("AC_T", "AC_10015", {{"areaType", "Area"}});  // every target in range, apply count 1
  auto affect = f.Affect("AC_T");
  const int layer = CombatLowestLayer(affect->targetMask());
  CombatProbeTarget* invincible = f.Target(Vector3(1, 0, 0), layer, true);
  CombatProbeTarget* second = f.Target(Vector3(2, 0, 0), layer);
  CombatProbeTarget* third = f.Target(Vector3(3, 0, 0), layer);
  f.w->Step();
  Combat::Offense(affect);
  EXPECT_EQ(invincible->hits, 0);
  EXPECT_EQ(second->hits + third->hits, 1);
  EXPECT_EQ(affect->applyCount, 1);
  EXPECT_EQ(f.Heard("OnAffect"), 1);
  // Without the hit list's target again: a second strike of the same affect skips the one already hit.
  Combat::Offense(affect);
  EXPECT_EQ(second->hits + third->hits, 2);
  EXPECT_EQ(affect->applyCount, 2);

  // A Self action reaches its own attacker even while invincible.
  f.attacker->UnitModel()->IsInvincible = true;
  auto self = std::make_shared<AffectData>(f.attacker, "AC_1000001", f.attacker->UnitModel()->unitData,
                                           f.attacker->UnitModel()->MyLayer());
  EXPECT_EQ(f.attacker->OnAffect(nullptr, *self), Result::Failure);  // others are refused
  f.w->Step();
  Combat::Offense(self);
  EXPECT_EQ(self->applyCount, 1);
  EXPECT_EQ(f.Heard("OnAffect"), 3);
}

TEST(CombatTargets, ARadiusOfNothingReadsHalfAUnit) {
  CombatFixture f;
  ASSERT_NE(f.attacker, nullptr);
  CombatTestRow("AC_T", "AC_10015", {{"areaType", "Area"}, {"applyCount", "0"}});
  auto affect = f.Affect("AC_T");  // no AtkRange: 0
  const int layer = CombatLowestLayer(affect->targetMask());
  CombatProbeTarget* inside = f.Target(Vector3(0.55f, 0, 0), layer);
  CombatProbeTarget* outside = f.Target(Vector3(0.7f, 0, 0), layer);
  f.w->Step();
  Combat::Offense(affect);
  EXPECT_EQ(inside->hits, 1);
  EXPECT_EQ(outside->hits, 0);
}

TEST(CombatActions, ADurabilityActionStrikesAtMostOnceAFrameUpToItsDuration) {
  struct Case {
    const char* durationStat;
    int strikes;
  };
  for (const Case& c : {Case{"AtkDuration", 4}, Case{"None", 0}}) {
    SCOPED_TRACE(c.durationStat);
    CombatFixture f;
    ASSERT_NE(f.attacker, nullptr);
    f.stats->SetStat(StatType::AtkRange, 5);
    f.stats->SetStat(StatType::AtkDuration, 2);
    f.stats->SetStat(StatType::AtkDotDuration, 0.5f);
    CombatTestRow("AC_T", "AC_10112",
                  {{"isOverlap", "TRUE"}, {"durationStatType", c.durationStat}, {"effectNames", ""}});
    auto affect = f.Affect("AC_T");
    CombatProbeTarget* target = f.Target(Vector3(1, 0, 0), CombatLowestLayer(affect->targetMask()));
    f.w->Step();
    auto state = f.attacker->AddEvent(UnitHooks::FindEvent("GameUnitEventAction"), Zindle::CreateEventParam(affect));
    ASSERT_NE(state, nullptr);
    f.w->Step(0.1);
    if (c.strikes > 0) {
      EXPECT_EQ(target->hits, 1);  // at its first frame
    }
    for (int i = 0; i < 40; ++i) f.w->Step(0.1);
    EXPECT_EQ(target->hits, c.strikes);
    EXPECT_FALSE(f.attacker->EventFSM->IsCurrentState(state.get()));
  }
}

TEST(CombatActions, EveryActionRowRunsOnce) {
  CombatFixture f;
  ASSERT_NE(f.attacker, nullptr);
  PlayerUnit* other = CreateRacer("UNIT_2", Vector3(1, 0, 0));
  ASSERT_NE(other, nullptr);
  other->SetForceGravity(false);
  other->gameObject()->SetLayer(CombatLowestLayer(
      Table::TableActionData::TargetMask(2, f.attacker->UnitModel()->MyLayer(), Table::ActionTargetHook::Current())));
  f.w->Step();
  int rows = 0;
  for (const auto& [key, row] : Table::TableAccess::GetTableAction()->tableDatas()) {
    SCOPED_TRACE(key);
    ++rows;
    auto affect = std::make_shared<AffectData>(f.attacker, key, f.attacker->UnitModel()->unitData,
                                               f.attacker->UnitModel()->MyLayer());
    auto state = f.attacker->AddEvent(UnitHooks::FindEvent("GameUnitEventAction"), Zindle::CreateEventParam(affect));
    ASSERT_NE(state, nullptr);
    for (int i = 0; i < 100 && f.attacker->EventFSM->IsCurrentState(state.get()); ++i) f.w->Step(0.1);
    f.w->Step(0.1);
    EXPECT_FALSE(f.attacker->EventFSM->IsCurrentState(state.get()));
    f.w->StepSeconds(3);  // the statuses it gave run out
  }
  EXPECT_EQ(rows, 23);
  EXPECT_GT(f.Heard("OnAffect"), 0);
}

}  // namespace
