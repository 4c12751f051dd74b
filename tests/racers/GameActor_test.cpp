// The networked actor's event states and named events: nothing without the
// machine, re-arming a pending state, the delivery order, the one-item rule,
// and ClearEvent ending only clearable actions. And the unit model's rank
// value against a course, and its IsMine for a room-owned unit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RacerWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "platform/core/GameObject.h"
#include "racers/actor/GameActor.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitModel.h"

namespace racertest {

// The list is a function-local static, so the probes and tests in this program share one journal.
// It is returned by reference: the probes append to it and a test clears it first, since entries
// from an earlier test would otherwise still be there.
std::vector<std::string>& ActorJournal() {
  static std::vector<std::string> journal;
  return journal;
}

class ProbeActor : public GameActor {
 public:
  // Kept after Send returns, so a test can check the tuple type that really arrived.
  Zindle::EventParamPtr lastParams;
  void OnEvent(Zindle::EventMessage& msg) override {
    ActorJournal().push_back("actor " + msg.Msg);
    lastParams = msg.InParams;
  }
};
ZCLASS(ProbeActor, GameActor)

class ProbeStatus : public GameActorEventState {
 public:
  void OnEvent(Zindle::EventMessage& msg) override { ActorJournal().push_back("status " + msg.Msg); }
};

class ProbeShot : public GameActorEventState {
 public:
  void OnEvent(Zindle::EventMessage& msg) override { ActorJournal().push_back("shot " + msg.Msg); }
};

class ProbeAction : public GameActorEventAction {
 public:
  // CanClear answers from this flag, so a test can protect one instance after adding it, while
  // another of the same type stays clearable.
  bool clearable = true;
  bool CanClear() const override { return clearable; }
  void OnForceRemove() override { ActorJournal().push_back("action forced"); }
};

}  // namespace racertest

namespace {

using racertest::ActorJournal;
using racertest::ProbeAction;
using racertest::ProbeActor;
using racertest::ProbeShot;
using racertest::ProbeStatus;

// OnEnterFSM is not called here. Both ways of adding a state then return null, yet Send still
// reaches the actor's own OnEvent.
TEST(ActorEvents, WithoutTheMachineOnlyTheActorHearsEvents) {
  test::TestWorld w;
  ActorJournal().clear();
  auto* actor = platform::GameObject::Create("Actor")->AddComponent<ProbeActor>();
  EXPECT_EQ(actor->AddEvent<ProbeStatus>(), nullptr);
  EXPECT_EQ(actor->AddSingleEvent<ProbeStatus>(), nullptr);
  EXPECT_FALSE(actor->IsContainEvent(Zindle::StateType::Of<ProbeStatus>()));
  actor->Send("Ping");
  EXPECT_EQ(ActorJournal(), std::vector<std::string>{"actor Ping"});
}

TEST(ActorEvents, StatesHearEventsLastFirstAndASingleEventRearmsThePendingOne) {
  test::TestWorld w;
  ActorJournal().clear();
  auto* actor = platform::GameObject::Create("Actor")->AddComponent<ProbeActor>();
  actor->OnEnterFSM();
  auto status = actor->AddEvent<ProbeStatus>(Zindle::CreateEventParam(1));
  ASSERT_NE(status, nullptr);
  // Added this frame, still pending: re-armed, not added twice.
  auto again = actor->AddSingleEvent<ProbeStatus>(Zindle::CreateEventParam(2));
  EXPECT_EQ(again, status);
  // One pending state after two calls shows that the second call reused the first object. The
  // later parameter replaces the earlier one, so item1 reads 2, not 1.
  EXPECT_EQ(actor->EventFSM->NextStates().size(), 1u);
  EXPECT_TRUE(Zindle::IsType<int>(status->StateParams));
  EXPECT_EQ(Zindle::Cast<int>(status->StateParams).item1, 2);
  auto shot = actor->AddEvent<ProbeShot>();
  // Added states wait in NextStates until this update makes them current; the containment check
  // and the messages below come after it.
  actor->UpdateFSM();
  ASSERT_TRUE(actor->IsContainEvent(Zindle::StateType::Of<ProbeStatus>()));

  actor->Send("Hit");
  // The actor hears first, then the states from the newest to the oldest: shot was added after
  // status and so comes before it.
  EXPECT_EQ(ActorJournal(), (std::vector<std::string>{"actor Hit", "shot Hit", "status Hit"}));

  // The one-item rule: a ready tuple passes unchanged, a value is wrapped.
  actor->Send("Pair", Zindle::CreateEventParam(1, std::string("a")));
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((Zindle::IsType<int, std::string>(actor->lastParams)));
  actor->Send("One", 5);
  EXPECT_TRUE(Zindle::IsType<int>(actor->lastParams));
}

TEST(ActorEvents, ClearEventEndsOnlyTheClearableActions) {
  test::TestWorld w;
  ActorJournal().clear();
  auto* actor = platform::GameObject::Create("Actor")->AddComponent<ProbeActor>();
  actor->OnEnterFSM();
  auto clearable = actor->AddEvent<ProbeAction>();
  // AddEvent makes a second state of the same type, where AddSingleEvent would have re-armed the
  // one still pending.
  auto kept = actor->AddEvent<ProbeAction>();
  kept->clearable = false;
  actor->AddEvent<ProbeStatus>();
  actor->UpdateFSM();
  actor->ClearEvent();
  // The results are read after one more update, so the test does not depend on whether the removal
  // happens inside ClearEvent or here.
  actor->UpdateFSM();
  EXPECT_EQ(ActorJournal(), std::vector<std::string>{"action forced"});
  const auto& current = actor->EventFSM->CurrentStates();
  ASSERT_EQ(current.size(), 2u);
  // The survivors keep the order in which they were added. ProbeStatus is no action, so ClearEvent
  // leaves it alone.
  EXPECT_EQ(current[0].get(), kept.get());
  EXPECT_NE(dynamic_cast<ProbeStatus*>(current[1].get()), nullptr);
  // Leaving drops the machine itself, not just its states.
  actor->OnExitFSM();
  EXPECT_EQ(actor->EventFSM, nullptr);
}

// A straight course along +x whose segment i ends at x = 10 (i + 1).
class LineCourse : public IDungeonCourse {
 public:
  std::string SectionName() const override { return "Line"; }
  platform::Vector3 SectionEndPosition(int index) const override {
    return platform::Vector3(10.0f * static_cast<float>(index + 1), 0, 0);
  }
};

TEST(UnitRankValue, ProgressComesFirstThenNearnessToTheSegmentsEnd) {
  racertest::RacerWorld w;
  LineCourse course;
  // The finder is copied before it is replaced. The replacement captures the local course by
  // reference, so the old finder has to be back before the course goes out of scope.
  const UnitHooks::CourseFinder installed = UnitHooks::Course();
  UnitHooks::Course() = [&course]() -> IDungeonCourse* { return &course; };
  PlayerUnit* unit = racertest::CreateRacer("UNIT_1", platform::Vector3(6, 0, 0));
  ASSERT_NE(unit, nullptr);
  GameUnitModel* model = unit->UnitModel();
  model->SetRound(1);
  // Segment 0 ends at x = 10 and the unit stands at 6, so the distance is 4: 100 / 4 = 25, plus
  // 10000 for round 1, gives 10025.
  EXPECT_FLOAT_EQ(static_cast<float>(model->RankValue()), 100.0f / 4 + 10000);
  model->SetSectionIndex(1);
  // Segment 1 ends at x = 20, a distance of 14. Nearness drops from 25 to about 7.14, but the 1000
  // for the segment far outweighs that.
  EXPECT_FLOAT_EQ(static_cast<float>(model->RankValue()), 100.0f / 14 + 1000 + 10000);
  model->unitData->status->goalRank = 3;  // single precision: 8 / 3 x 100000
  // The nesting matters: float addition rounds at each step, so the sum starts with the largest
  // term and adds the smaller ones in this order to match exactly.
  EXPECT_EQ(model->RankValue(),
            static_cast<double>(100.0f / 14.0f + (1000.0f + (10000.0f + (8.0f / 3.0f) * 100000.0f))));
  EXPECT_NE(model->RankValue(), 100.0 / 14 + 1000 + 10000 + 8.0 / 3 * 100000);  // not in double
  unit->transform()->SetPosition(platform::Vector3(20, 0, 0));
  // The distance is 0 here, and 100 / 0 in floating point gives infinity instead of an error.
  EXPECT_TRUE(std::isinf(model->RankValue()));  // on the segment's end
  EXPECT_EQ(model->SectionName(), "Line");
  UnitHooks::Course() = nullptr;
  EXPECT_EQ(model->SectionName(), "");
  UnitHooks::Course() = installed;
}

TEST(ActorView, TheViewIsLookedUpAgainOnceTheFoundOneIsGone) {
  racertest::RacerWorld w;
  platform::GameObject* object = platform::GameObject::Create("actor");
  auto* actor = object->AddComponent<ProbeActor>();
  // A failed lookup is not remembered: the view added next is found by the same call.
  EXPECT_EQ(actor->networkView(), nullptr);
  auto* first = object->AddComponent<platform::room::NetworkView>();
  EXPECT_EQ(actor->networkView(), first);
  auto* second = object->AddComponent<platform::room::NetworkView>();
  // While the found view lives it stays the answer, even with a second one on the object.
  EXPECT_EQ(actor->networkView(), first);
  platform::DestroyImmediate(first);
  EXPECT_EQ(actor->networkView(), second);
  platform::DestroyImmediate(second);
  EXPECT_EQ(actor->networkView(), nullptr);
}

TEST(UnitModel, ARoomOwnedRacerIsNotTheLocalPlayersOwnThoughItsViewIsMine) {
  racertest::RacerWorld w;
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  platform::GameObject* object =
      client.InstantiateRoomObject("Unit/PlayerUnit", platform::Vector3::zero(), platform::Quaternion::identity());
  ASSERT_NE(object, nullptr);
  auto* unit = object->GetComponent<PlayerUnit>();
  auto record = std::make_shared<UserData::UnitData>("UNIT_3");
  // This unit does not come from CreateRacer, so the test hands it its record itself, first
  // through OnEnter and then through "R11".
  unit->OnEnter(record);
  unit->SendRPC("R11", record);
  EXPECT_TRUE(unit->networkView()->IsMine());
  // The view counts as mine although the room owns the object, so the view's answer alone cannot
  // tell which racer is the local player's. The registry search below relies on the same
  // distinction and finds nobody yet.
  EXPECT_FALSE(unit->UnitModel()->IsMine);
  EXPECT_EQ(UnitManager::Instance()->GetMinePlayerUnit(), nullptr);
  PlayerUnit* own = racertest::CreateRacer("UNIT_1");
  EXPECT_TRUE(own->UnitModel()->IsMine);
  EXPECT_EQ(UnitManager::Instance()->GetMinePlayerUnit(), own);
}

}  // namespace
