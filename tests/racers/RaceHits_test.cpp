// Two worlds on PvPScene_1: a racer's skill hits the other world's racer and
// the status runs only on the target's owner, while what it shows (the
// colour flash, the growth's mass and scale, a ghost's layer and alpha) is
// seen on both worlds; a room-owned racer's statuses run on the master, whose
// camera stays still; a ghost passes through another racer on its own course
// copy, keeps its floor and walls, passes its checkpoint and is not hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "RaceRoom.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/common/Layer.h"
#include "platform/core/Transform.h"
#include "racers/actor/AffectData.h"
#include "racers/course/Section.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitEvents.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"

namespace {

using platform::Vector3;
using racertest::RaceRoom;
using Zindle::Table::StatType;

bool HitsHasStatus(GameUnit* unit, const std::string& key) {
  if (!unit || !unit->EventFSM) return false;
  for (const auto& state : unit->EventFSM->CurrentStates())
    if (auto* status = dynamic_cast<GameUnitEventAbnormal*>(state.get()); status && status->abnormalKey == key)
      return true;
  return false;
}

// An action of `unit` with stats of its own (the acting client's side).
void HitsAct(GameUnit* unit, const std::string& key, const std::map<StatType, float>& values) {
  auto stats = std::make_shared<AbilityData>();
  for (const auto& [stat, value] : values) stats->SetStat(stat, value);
  auto affect = std::make_shared<AffectData>(unit, key, stats, unit->UnitModel()->MyLayer());
  unit->AddEvent(UnitHooks::FindEvent("GameUnitEventAction"), Zindle::CreateEventParam(affect));
}

class RaceHits : public RaceRoom {
 protected:
  // Moves the racer `id` on its own world `w` to `at` and waits until the
  // other world shows it there.
  void Place(HarnessWorld& w, int id, const Vector3& at) {
    w.Do([&] {
      UnitIn(w, id)->transform()->SetPosition(at);
      UnitIn(w, id)->rigidbody->SetPosition(at);
    });
    HarnessWorld& other = w.index() == 0 ? B() : A();
    auto shown = h->StepUntil(
        [&] {
          return other.Do([&] { return Vector3::Distance(UnitIn(other, id)->transform()->position(), at) < 0.1f; });
        },
        10, "the racer's pose on the other world");
    ASSERT_TRUE(shown) << shown.failure;
  }
};

TEST_F(RaceHits, ASkillHitsTheOtherWorldsRacerItsStatusRunsThereAndItsLookShowsOnBoth) {
  // UNIT_6's skill knocks back opponents in range; UNIT_7's makes itself big.
  const auto [a, b] = LoadAndCreate("UNIT_6", "UNIT_7");
  ASSERT_FALSE(HasFatalFailure());
  const Vector3 at = A().Do([&] { return UnitIn(A(), a)->transform()->position(); });
  Place(B(), b, at + Vector3(at.x > 0 ? -1.5f : 1.5f, 0, 0));
  ASSERT_FALSE(HasFatalFailure());
  h->StepSeconds(2);  // past the invincibility each new racer starts with

  A().Do([&] { UnitIn(A(), a)->Send("Controller.OnAction"); });
  auto hit = h->StepUntil([&] { return B().Do([&] { return HitsHasStatus(UnitIn(B(), b), "ABN_Knockback"); }); }, 5,
                          "A's knockback on B's racer");
  ASSERT_TRUE(hit) << hit.failure;
  // Only B runs B's racer; A shows it without an event machine.
  EXPECT_FALSE(A().Do([&] { return UnitIn(A(), b)->EventFSM != nullptr; }));
  EXPECT_FALSE(A().Do([&] { return HitsHasStatus(UnitIn(A(), a), "ABN_Knockback"); }));
  // The hit's colour flash lasts a few frames on each world.
  bool flashed[2] = {false, false};
  auto flash = h->StepUntil(
      [&] {
        for (HarnessWorld* w : {&A(), &B()})
          w->Do([&] {
            GameUnitSkin* skin = UnitIn(*w, b)->UnitView()->unitSkin.get();
            if (skin && skin->FillPhase() > 0) flashed[w->index()] = true;
          });
        return flashed[0] && flashed[1];
      },
      1, "the colour flash on both worlds");
  EXPECT_TRUE(flash) << flash.failure;
  auto over = h->StepUntil([&] { return B().Do([&] { return !HitsHasStatus(UnitIn(B(), b), "ABN_Knockback"); }); }, 5,
                           "the knockback's end");
  ASSERT_TRUE(over) << over.failure;

  // B's own skill grows its racer: mass and scale on both worlds.
  B().Do([&] { UnitIn(B(), b)->Send("Controller.OnAction"); });
  auto grown = h->StepUntil(Both([&](HarnessWorld& w) {
                              return w.Do([&] {
                                PlayerUnit* unit = UnitIn(w, b);
                                return unit->rigidbody->mass() > 3.0f && unit->transform()->localScale().x > 1.5f;
                              });
                            }),
                            5, "B's racer big on both worlds");
  ASSERT_TRUE(grown) << grown.failure;
  EXPECT_TRUE(B().Do([&] { return HitsHasStatus(UnitIn(B(), b), "ABN_Big"); }));
  const float mass = B().Do([&] { return UnitIn(B(), b)->UnitModel()->Mass(); });
  EXPECT_FLOAT_EQ(A().Do([&] { return UnitIn(A(), b)->rigidbody->mass(); }), mass);
}

TEST_F(RaceHits, ARoomOwnedRacersStatusRunsOnTheMasterWhoseCameraStaysStill) {
  const auto [a, b] = LoadAndCreate("UNIT_1", "UNIT_6");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(A().Do([&] { return A().room().IsMasterClient(); }));
  Place(A(), a, Vector3(0, 0, 10));  // A's own racer, which the camera follows, out of reach
  ASSERT_FALSE(HasFatalFailure());
  // A test racer owned by the room, made by the master beside B's racer.
  const Vector3 at = B().Do([&] { return UnitIn(B(), b)->transform()->position(); });
  const int bot = A().Do([&] {
    platform::GameObject* object = A().room().InstantiateRoomObject(
        "Unit/PlayerUnit", at + Vector3(at.x > 0 ? -1.5f : 1.5f, 0, 0), platform::Quaternion::identity());
    auto* unit = object ? object->GetComponent<PlayerUnit>() : nullptr;
    if (!unit) return 0;
    auto record = std::make_shared<UserData::UnitData>("UNIT_7");
    record->nickName = "bot";
    record->team = "None";
    unit->OnEnter(record);
    unit->SendRPC("R11", record);
    return unit->viewID();
  });
  ASSERT_NE(bot, 0);
  auto seen =
      h->StepUntil([&] { return B().Do([&] { return UnitIn(B(), bot) && UnitIn(B(), bot)->UnitModel()->unitData; }); },
                   10, "the room's racer on B");
  ASSERT_TRUE(seen) << seen.failure;
  // The test racer is a player's template, whose start took the creating
  // client's camera: it goes back to the master's own racer and settles.
  A().Do([&] { CameraManager::Instance()->AddTarget(UnitIn(A(), a)->transform()); });
  h->StepSeconds(2);
  auto camera = [&] {
    return A().Do([&] {
      CameraManager* manager = CameraManager::Instance();
      return std::make_pair(manager->MainCamera->transform()->position(), manager->GetFOV());
    });
  };
  const auto still = camera();

  // B's knockback hits the room's racer.
  B().Do([&] { UnitIn(B(), b)->Send("Controller.OnAction"); });
  auto hit = h->StepUntil([&] { return A().Do([&] { return HitsHasStatus(UnitIn(A(), bot), "ABN_Knockback"); }); }, 5,
                          "B's knockback on the room's racer");
  ASSERT_TRUE(hit) << hit.failure;
  EXPECT_FALSE(B().Do([&] { return UnitIn(B(), bot)->EventFSM != nullptr; }));
  h->StepSeconds(1);
  // A growth with a camera zoom reaches it as a hit would: it runs on the
  // master and shows on B.
  A().Do([&] {
    sAffect grow;
    grow.vId = bot;
    grow.acKey = "AC_10007";
    grow.abil.type = {StatType::NormalScaleRate, StatType::NormalDuration};
    grow.abil.vals = {1.6f, 3.0f};
    EXPECT_TRUE(UnitIn(A(), bot)->OnAbnormal(grow));
  });
  auto grown = h->StepUntil(
      [&] {
        return A().Do([&] { return HitsHasStatus(UnitIn(A(), bot), "ABN_Big"); }) &&
               B().Do([&] { return UnitIn(B(), bot)->transform()->localScale().x > 1.5f; });
      },
      5, "the room's racer big on the master and on B");
  ASSERT_TRUE(grown) << grown.failure;
  for (int i = 0; i < 60; ++i) {
    h->StepRound();
    const auto now = camera();
    ASSERT_LT(Vector3::Distance(now.first, still.first), 1e-3f) << "frame " << i;
    ASSERT_FLOAT_EQ(now.second, still.second) << "frame " << i;
  }
}

TEST_F(RaceHits, AGhostPassesAnotherRacerKeepsFloorAndWallsPassesItsCheckpointAndIsNotHit) {
  const auto [a, b] = LoadAndCreate("UNIT_1", "UNIT_6");
  ASSERT_FALSE(HasFatalFailure());
  StartBoth();
  // A's racer on its segment 0, past the obstacles on its left and short of the end wall.
  const float endZ = A().Do([] { return BaseSection::Current()->SectionEndPosition(0).z; });
  ASSERT_GT(endZ, 12.0f);
  Place(A(), a, Vector3(-2, 0, endZ - 9));
  ASSERT_FALSE(HasFatalFailure());
  h->StepSeconds(2);  // past the invincibility each new racer starts with
  A().Do([&] { HitsAct(UnitIn(A(), a), "AC_10011", {{StatType::NormalDuration, 10}}); });
  auto ghosted = h->StepUntil(Both([&](HarnessWorld& w) {
                                return w.Do([&] {
                                  PlayerUnit* unit = UnitIn(w, a);
                                  return unit->gameObject()->layer() == Layer::LAYER_UNIT_GOAST() &&
                                         unit->UnitView()->unitSkin->Alpha() == 0.5f;
                                });
                              }),
                              5, "A's racer ghosted on both worlds");
  ASSERT_TRUE(ghosted) << ghosted.failure;

  // B's knockback right beside it finds nothing to hit.
  Place(B(), b, Vector3(-0.5f, 0, endZ - 9));
  ASSERT_FALSE(HasFatalFailure());
  B().Do([&] { UnitIn(B(), b)->Send("Controller.OnAction"); });
  h->StepSeconds(1);
  EXPECT_FALSE(A().Do([&] { return HitsHasStatus(UnitIn(A(), a), "ABN_Knockback"); }));

  // Pushed against its segment's side wall (x -4), it stays inside and on the floor.
  float lowest = 10;
  auto pushing = [&](const platform::Vector2& stick) {
    return [&, stick] {
      A().Do([&] {
        PlayerUnit* unit = UnitIn(A(), a);
        lowest = std::min(lowest, unit->transform()->position().y);
        if (unit->UnitModel()->SectionIndex() == 0) unit->OnMove(stick);
      });
      return A().Do([&] { return UnitIn(A(), a)->UnitModel()->SectionIndex() == 1; });
    };
  };
  EXPECT_FALSE(h->StepUntil(pushing(platform::Vector2(-1, 0)), 1, "never"));
  EXPECT_GT(A().Do([&] { return UnitIn(A(), a)->transform()->position().x; }), -3.8f);

  // Then straight ahead through B's racer standing in its way, to the end wall.
  const float x = A().Do([&] { return UnitIn(A(), a)->transform()->position().x; });
  Place(B(), b, Vector3(x, 0, endZ - 5));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(A().Do([&] { return HitsHasStatus(UnitIn(A(), a), "ABN_Goast"); }));
  auto passed = h->StepUntil(pushing(platform::Vector2(0, 1)), 5, "A's racer at its checkpoint");
  ASSERT_TRUE(passed) << passed.failure;
  EXPECT_GT(lowest, -0.2f);
  EXPECT_NEAR(B().Do([&] { return UnitIn(B(), b)->transform()->position().z; }), endZ - 5, 0.2f);  // not pushed
}

}  // namespace
