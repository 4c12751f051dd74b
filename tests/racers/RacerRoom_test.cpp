// Three worlds in one room of the in-process room server: a racer made by the
// creation protocol is set up on every world by "R11" with its pooled skin,
// its copies follow the stream (gliding under 10 units, jumping from 10),
// "R5" teleports stay, "R4" changes character everywhere, "R15" switches off
// a leaver's racer once however often it comes, and calls from a member that
// does not control the unit are dropped, except "R8".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "RacerWorld.h"
#include "gamedata/common/Layer.h"
#include "platform/core/Json.h"
#include "platform/core/Transform.h"
#include "platform/room/RoomClient.h"
#include "racers/actor/AffectData.h"
#include "racers/effects/EffectManager.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"
#include "tables/TableAccess.h"

namespace {

using harness::GameHarness;
using harness::HarnessWorld;
using platform::Vector3;
namespace fs = std::filesystem;

class RacerRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::HarnessOptions o;
    o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B"), harness::WorldSpec("C")};
    o.contentDirectory = fs::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    auto started = GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      ASSERT_TRUE(w.Do([&] {
        PoolManager::Instance()->Initialize();
        return w.room().ConnectUsingSettings();
      }));
    }
    auto ready = h->StepUntil(Every([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), 10, "connected");
    ASSERT_TRUE(ready) << ready.failure;
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    options.cleanupCacheOnLeave = false;  // a leaver's racer stays, switched off by "R15"
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      ASSERT_TRUE(w.Do([&] { return w.room().JoinOrCreateRoom("race", options); }));
      // One after the other: the first creates the room with its options.
      auto joined = h->StepUntil([&] { return w.room().InRoom(); }, 10, "joined");
      ASSERT_TRUE(joined) << joined.failure;
    }
    auto met = h->StepUntil(Every([](HarnessWorld& w) { return w.room().CurrentRoom()->PlayerCount() == 3; }), 10,
                            "three in the room");
    ASSERT_TRUE(met) << met.failure;
  }
  void TearDown() override { EffectManager::InstallUnitHooks(); }

  HarnessWorld& A() { return h->world(0); }
  HarnessWorld& B() { return h->world(1); }
  HarnessWorld& C() { return h->world(2); }
  std::vector<HarnessWorld*> All() { return {&A(), &B(), &C()}; }

  std::function<bool()> Every(std::function<bool(HarnessWorld&)> test) {
    return [this, test] {
      for (size_t i = 0; i < h->size(); ++i)
        if (!test(h->world(i))) return false;
      return true;
    };
  }

  static PlayerUnit* UnitIn(HarnessWorld& w, int viewId) {
    platform::room::NetworkView* view = w.room().GetView(viewId);
    return view ? view->GetComponent<PlayerUnit>() : nullptr;
  }
  static GameUnitModel* ModelIn(HarnessWorld& w, int viewId) {
    PlayerUnit* unit = UnitIn(w, viewId);
    return unit ? unit->UnitModel() : nullptr;
  }
  static std::string SkinIn(HarnessWorld& w, int viewId) {
    PlayerUnit* unit = UnitIn(w, viewId);
    GameUnitSkin* skin = unit ? unit->UnitView()->unitSkin.get() : nullptr;
    return skin ? skin->gameObject()->name() : std::string();
  }
  std::string PrefabOf(const std::string& key) {
    return A().Do([&] { return Zindle::Table::TableAccess::GetTableUnitData(key)->viewPrefabName(); });
  }

  // The creation protocol on world `w`: a drawn character, or `key`.
  int Create(HarnessWorld& w, const Vector3& at, std::string key = {}) {
    return w.Do([&] {
      if (key.empty()) key = UnitManager::GetRandomUnitKey("", 0);
      PlayerUnit* unit = racertest::CreateRacer(key, at);
      if (!unit) return 0;
      unit->SetForceGravity(false);  // no ground in this room: the racer stays where it is put
      return unit->viewID();
    });
  }
  // Every world has the racer registered with its skin.
  void AwaitSetUp(int viewId) {
    auto set = h->StepUntil(Every([viewId](HarnessWorld& w) {
                              return w.Do([&] { return UnitManager::Instance()->GetUnit(viewId) != nullptr; }) &&
                                     !SkinIn(w, viewId).empty();
                            }),
                            10, "the racer on every world");
    ASSERT_TRUE(set) << set.failure;
  }

  std::unique_ptr<GameHarness> h;
};

TEST_F(RacerRoom, ARacerIsSetUpEverywhereAndItsCopiesFollowTheStream) {
  const int id = Create(A(), Vector3(0, 0, 0));
  ASSERT_NE(id, 0);
  AwaitSetUp(id);
  const std::string key = ModelIn(A(), id)->unitData->key;
  for (HarnessWorld* w : All()) {
    SCOPED_TRACE(w->name());
    GameUnitModel* model = ModelIn(*w, id);
    EXPECT_EQ(model->unitData->key, key);
    EXPECT_EQ(model->NickName(), A().room().NickName());
    EXPECT_EQ(model->IsMine, w == &A());
    EXPECT_EQ(SkinIn(*w, id).rfind(PrefabOf(key), 0), 0u) << SkinIn(*w, id);
    const int constraints = static_cast<int>(UnitIn(*w, id)->rigidbody->constraints());
    EXPECT_EQ(constraints == GameUnit::kCopyConstraints, w != &A());
  }
  EXPECT_NE(UnitIn(A(), id)->StateFSM, nullptr);
  EXPECT_EQ(UnitIn(B(), id)->StateFSM, nullptr);  // copies run no machines

  PlayerUnit* owner = UnitIn(A(), id);
  auto storedIs = [&](const Vector3& p) {
    return [&, p] { return ModelIn(B(), id)->Position() == p && ModelIn(C(), id)->Position() == p; };
  };
  auto copyAt = [&](HarnessWorld& w) { return UnitIn(w, id)->transform()->position(); };

  // 9.9 units: the copies glide.
  const Vector3 glide(9.9f, 0, 0);
  A().Do([&] { owner->transform()->SetPosition(glide); });
  auto streamed = h->StepUntil(storedIs(glide), 10, "the streamed position");
  ASSERT_TRUE(streamed) << streamed.failure << owner->transform()->position().ToString() << " "
                        << ModelIn(B(), id)->Position().ToString() << " " << copyAt(B()).ToString();
  for (HarnessWorld* w : {&B(), &C()}) {
    const float off = (copyAt(*w) - glide).magnitude();
    EXPECT_GT(off, 0.5f) << w->name();
    EXPECT_LT(off, 9.9f) << w->name();
  }
  h->StepSeconds(2);
  for (HarnessWorld* w : {&B(), &C()}) EXPECT_LT((copyAt(*w) - glide).magnitude(), 1e-3f) << w->name();

  // 10 units: they jump.
  const Vector3 jump = glide + Vector3(0, 0, 10);
  A().Do([&] { owner->transform()->SetPosition(jump); });
  streamed = h->StepUntil(storedIs(jump), 10, "the streamed position");
  ASSERT_TRUE(streamed) << streamed.failure;
  for (HarnessWorld* w : {&B(), &C()}) EXPECT_EQ(copyAt(*w), jump) << w->name();

  // A teleport by "R5" stays where it was put.
  const Vector3 teleport(-30, 0, 5);
  A().Do([&] {
    owner->transform()->SetPosition(teleport);
    owner->SendRPC("R5", owner->transform());
  });
  auto moved = h->StepUntil(Every([&](HarnessWorld& w) { return copyAt(w) == teleport; }), 10, "the teleport");
  ASSERT_TRUE(moved) << moved.failure;
  h->StepRounds(30);
  for (HarnessWorld* w : All()) EXPECT_EQ(copyAt(*w), teleport) << w->name();
}

TEST_F(RacerRoom, ACopyStaysPutUntilTheFirstStreamedPoseArrives) {
  // One stream pass a second: the set-up comes well before the first pose.
  A().room().SetSerializationRate(1);
  h->StepSeconds(1.05);
  const Vector3 spawn(3, 0, 4);
  const int id = Create(A(), spawn, "UNIT_1");
  ASSERT_NE(id, 0);
  AwaitSetUp(id);
  h->StepRounds(5);
  for (HarnessWorld* w : {&B(), &C()}) {
    SCOPED_TRACE(w->name());
    PlayerUnit* copy = UnitIn(*w, id);
    ASSERT_FALSE(copy->HasSyncPose());
    EXPECT_EQ(copy->transform()->position(), spawn);
    EXPECT_EQ(copy->transform()->localScale(), Vector3::one());
  }
  auto streamed = h->StepUntil([&] { return UnitIn(B(), id)->HasSyncPose(); }, 3, "the first pose");
  ASSERT_TRUE(streamed) << streamed.failure;
  EXPECT_EQ(UnitIn(B(), id)->transform()->position(), spawn);
}

TEST_F(RacerRoom, AChangeOfCharacterSwapsSkinAndLayerOnEveryWorld) {
  const int id = Create(A(), Vector3(0, 0, 0), "UNIT_1");
  ASSERT_NE(id, 0);
  AwaitSetUp(id);
  A().Do([&] { UnitIn(A(), id)->SendRPC("R4", std::string("UNIT_7")); });
  auto changed = h->StepUntil(Every([&](HarnessWorld& w) { return SkinIn(w, id).rfind(PrefabOf("UNIT_7"), 0) == 0; }),
                              10, "the new skin");
  ASSERT_TRUE(changed) << changed.failure;
  for (HarnessWorld* w : All()) {
    SCOPED_TRACE(w->name());
    EXPECT_EQ(ModelIn(*w, id)->unitData->key, "UNIT_7");
    // A personal race: only the own racer is on the local side.
    const int expected = w->Do([&] { return w == &A() ? Layer::LAYER_ALLY() : Layer::LAYER_OPPONENT(); });
    EXPECT_EQ(UnitIn(*w, id)->gameObject()->layer(), expected);
    EXPECT_EQ(UnitIn(*w, id)->UnitView()->unitSkin->transform()->parent(), UnitIn(*w, id)->UnitView()->transform());
  }
}

TEST_F(RacerRoom, CallsFromAMemberWhoDoesNotControlTheUnitAreDroppedButTheRaceEndIsOpen) {
  const int a = Create(A(), Vector3(0, 0, 0), "UNIT_1");
  const int c = Create(C(), Vector3(5, 0, 0), "UNIT_6");
  ASSERT_TRUE(a && c);
  AwaitSetUp(a);
  AwaitSetUp(c);
  struct Hit {
    std::string world, effect;
  };
  std::vector<Hit> hits;
  UnitHooks::Effect() = [&hits](GameUnit& unit, const std::string& effect, Zindle::Table::UnitPointType) {
    hits.push_back({unit.world()->name(), effect});
  };
  auto hitText = [](int attacker) {
    sAffect affect;
    affect.vId = attacker;
    affect.acKey = "AC_10006";  // a knockback with the hit effect "Effect_HitStar"
    return affect.ToJson();
  };

  // B forges calls on A's and C's racers.
  B().Do([&] {
    platform::room::NetworkView* view = B().room().GetView(a);
    view->RPC(&GameUnit::R4, std::string("UNIT_5"));
    view->RPC(&GameActor::R5, Vector3(50, 0, 0), platform::Quaternion::identity());
    auto record = std::make_shared<UserData::UnitData>("UNIT_9");
    view->RPC(&GameUnit::R11, platform::ToJson(*record));
    B().room().GetView(c)->RPC(&GameActor::R3, hitText(a));  // B does not control the attacker a
  });
  // A, which controls a, hits C's racer.
  A().Do([&] { A().room().GetView(c)->RPC(&GameActor::R3, hitText(a)); });
  auto hit = h->StepUntil([&] { return !hits.empty(); }, 10, "the hit");
  ASSERT_TRUE(hit) << hit.failure;
  h->StepRounds(10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].world, "C");  // run where the target runs
  EXPECT_EQ(hits[0].effect, "Effect_HitStar");
  for (HarnessWorld* w : All()) {
    SCOPED_TRACE(w->name());
    EXPECT_EQ(ModelIn(*w, a)->unitData->key, "UNIT_1");
    EXPECT_EQ(SkinIn(*w, a).rfind(PrefabOf("UNIT_1"), 0), 0u);
    EXPECT_NE(UnitIn(*w, a)->transform()->position(), Vector3(50, 0, 0));
  }

  // Every client sends "R8" at the race end: B's ends A's racer.
  B().Do([&] { B().room().GetView(a)->RPC(&GameUnit::R8, 4, true); });
  auto ended = h->StepUntil(Every([&](HarnessWorld& w) { return ModelIn(w, a)->IsWin; }), 10, "the race end");
  ASSERT_TRUE(ended) << ended.failure;
  EXPECT_TRUE(UnitIn(A(), a)->IsCurrentState<GameUnitStateEnd>());
  for (HarnessWorld* w : All()) EXPECT_EQ(ModelIn(*w, a)->Round(), 4) << w->name();
}

TEST_F(RacerRoom, ALeaversRacerIsSwitchedOffOnceHoweverManyTellIt) {
  const int c = Create(C(), Vector3(0, 0, 0), "UNIT_2");
  ASSERT_NE(c, 0);
  AwaitSetUp(c);
  // Refused while its owner is still in the room.
  A().Do([&] { UnitIn(A(), c)->SendRPC("R15"); });
  h->StepRounds(10);
  for (HarnessWorld* w : All()) EXPECT_TRUE(UnitIn(*w, c)->gameObject()->activeSelf()) << w->name();

  ASSERT_TRUE(C().Do([&] { return C().room().LeaveRoom(); }));
  auto left = h->StepUntil(
      [&] { return A().room().CurrentRoom()->PlayerCount() == 2 && B().room().CurrentRoom()->PlayerCount() == 2; }, 10,
      "C gone");
  ASSERT_TRUE(left) << left.failure;
  for (HarnessWorld* w : {&A(), &B()}) w->Do([&] { UnitIn(*w, c)->SendRPC("R15"); });
  auto off = h->StepUntil(
      [&] { return !UnitIn(A(), c)->gameObject()->activeSelf() && !UnitIn(B(), c)->gameObject()->activeSelf(); }, 10,
      "switched off");
  ASSERT_TRUE(off) << off.failure;
  h->StepRounds(10);
  for (HarnessWorld* w : {&A(), &B()}) {
    SCOPED_TRACE(w->name());
    GameUnitModel* model = ModelIn(*w, c);
    EXPECT_FALSE(UnitIn(*w, c)->gameObject()->activeSelf());
    EXPECT_EQ(model->Round(), 0);
    EXPECT_EQ(model->SectionIndex(), 0);
    EXPECT_FALSE(model->isHUDRank);
    // Still registered until the registry is cleared.
    EXPECT_TRUE(w->Do([&] { return UnitManager::Instance()->GetUnit(c) != nullptr; }));
  }
}

}  // namespace
