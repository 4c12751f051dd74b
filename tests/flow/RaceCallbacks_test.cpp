// The race round's wait and the race room callbacks on worlds sharing one
// room, with racers that stand still: the last world to load ends every
// "lps" wait, a human who left is not waited for, a leaver's racer is
// switched off everywhere until the first finisher, the last opponent's
// departure wins the race by leave, a frame across zero still starts the
// race, and a world that missed the end count-down in the background gets
// the end once after it resumes.
// A dropped connection is reported as "OnNetworkDisconnect".
#include <gtest/gtest.h>

#include <algorithm>

#include "RaceRound.h"
#include "flow/roots/GameAccessManager.h"
#include "framework/states/BaseMainState.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/room/NetworkView.h"
#include "racers/unit/GameUnit.h"

namespace {

using flowtest::RaceRound;
using harness::HarnessWorld;
using V = platform::room::Value;

const std::vector<std::string> kRaceStartAll = {"OnStartCountDown 5", "OnStartCountDown 4", "OnStartCountDown 3",
                                                "OnStartCountDown 2", "OnStartCountDown 1", "OnStartCountDownOut",
                                                "OnStartCountDown 0"};

// The global events a world's global main state hears.
class GlobalJournal : public Zindle::BaseMainState {
 public:
  std::vector<std::string> heard;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseMainState::OnEvent(msg);
    heard.push_back(msg.Msg);
  }
};

bool IsWaiting() { return RaceRound::Ready() && RaceRound::Ready()->IsWaiting(); }

// The racer of actor `actor` as this world knows it; null when none.
GameUnit* RacerOf(int actor) {
  GameUnit* found = nullptr;
  for (auto& [id, entry] : UnitManager::Instance()->UnitDic)
    if (entry.record && entry.record->actorNum == actor && entry.unit.get()) found = entry.unit.get();
  return found;
}

bool RoomHas(const char* key) {
  return platform::room::RoomClient::Current().CurrentRoom()->CustomProperties().count(key) > 0;
}

TEST_F(RaceRound, TheLastToLoadEndsEveryWaitAndEveryWorldCountsTheStartTogether) {
  Open(3);
  ASSERT_FALSE(HasFatalFailure());
  RequestRace(W(0));
  RequestRace(W(1));
  auto waiting = h->StepUntil([&] { return W(0).Do(IsWaiting) && W(1).Do(IsWaiting); }, 30, "A and B waiting");
  ASSERT_TRUE(waiting) << waiting.failure;
  h->StepSeconds(2);
  for (int i : {0, 1}) EXPECT_TRUE(W(i).Do(IsWaiting)) << "C has not loaded yet";
  RequestRace(W(2));
  auto run = h->StepUntil(All([](HarnessWorld&) { return InRun(); }), 30, "every world running");
  ASSERT_TRUE(run) << run.failure;
  auto started = h->StepUntil(All([&](HarnessWorld& w) { return J(w.index()).Count("OnStartCountDown 0") == 1; }), 30,
                              "the start counted down");
  ASSERT_TRUE(started) << started.failure;
  double first = 1e300, last = -1;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(W(i).name());
    EXPECT_EQ(J(i).Of("OnStartCountDown"), kRaceStartAll);
    const double out = J(i).TimeOf("OnStartCountDownOut");
    first = std::min(first, out);
    last = std::max(last, out);
    W(i).Do([&] {
      EXPECT_EQ(RacerCount(), 3) << "three racers registered by R11";
      DungeonSection* track = GameAccessManager::GetDungeonSection();
      EXPECT_TRUE(track && track->isStart) << "the start walls opened";
      return true;
    });
  }
  EXPECT_LT(last - first, 1.0) << "every world's start within one network second";
}

TEST_F(RaceRound, AHumanWhoLeftDuringTheWaitIsNotWaitedFor) {
  Open(3);
  ASSERT_FALSE(HasFatalFailure());
  RequestRace(W(0));
  RequestRace(W(1));
  auto waiting = h->StepUntil([&] { return W(0).Do(IsWaiting) && W(1).Do(IsWaiting); }, 30, "A and B waiting");
  ASSERT_TRUE(waiting) << waiting.failure;
  // C drops its connection before it has loaded; its callbacks report it.
  GlobalJournal* global = W(2).Do([] {
    Zindle::GlobalStateManager::Instance()->SetNextStateImmediately<GlobalJournal>();
    return dynamic_cast<GlobalJournal*>(Zindle::GlobalStateManager::Instance()->GetCurState().get());
  });
  ASSERT_NE(global, nullptr);
  W(2).Do([&] {
    W(2).room().Disconnect();
    return true;
  });
  auto run = h->StepUntil([&] { return W(0).Do(InRun) && W(1).Do(InRun); }, 30, "A and B running without C");
  ASSERT_TRUE(run) << run.failure;
  EXPECT_NE(std::find(global->heard.begin(), global->heard.end(), "OnNetworkDisconnect"), global->heard.end());
}

TEST_F(RaceRound, LeaversAreSwitchedOffUntilTheFirstFinisherAndTheLastOpponentWinsByLeave) {
  Open(3);
  ASSERT_FALSE(HasFatalFailure());
  RunAndStart(3);
  ASSERT_FALSE(HasFatalFailure());
  const int actorB = W(1).Do([&] { return W(1).room().LocalPlayer()->actorNumber(); });
  const int actorC = W(2).Do([&] { return W(2).room().LocalPlayer()->actorNumber(); });

  // C leaves mid-race: its racer is switched off on A and B ("R15").
  W(2).Do([&] { return W(2).room().LeaveRoom(false); });
  auto off = h->StepUntil(
      [&] {
        return W(0).Do([&] { return !RacerOf(actorC)->gameObject()->activeSelf(); }) &&
               W(1).Do([&] { return !RacerOf(actorC)->gameObject()->activeSelf(); });
      },
      10, "C's racer off on A and B");
  ASSERT_TRUE(off) << off.failure;

  // A finishes first: the end count-down runs on A and B.
  W(0).Do([&] {
    return RoomExtensions::AddCustomProperties(W(0).room().CurrentRoom(), RoomProperty::Room::GameEndCountDown,
                                               V(W(0).room().Time()));
  });
  auto end = h->StepUntil([&] { return W(0).Do(HasEndCountDown) && W(1).Do(HasEndCountDown); }, 10, "end count-down");
  ASSERT_TRUE(end) << end.failure;

  // B leaves after the first finisher: no "R15", but A, alone, wins by leave.
  W(1).Do([&] { return W(1).room().LeaveRoom(false); });
  auto won = h->StepUntil([&] { return W(0).Do([] { return RoomHas(RoomProperty::Room::LeaveAll); }); }, 10, "rla");
  ASSERT_TRUE(won) << won.failure;
  h->StepSeconds(0.5);
  W(0).Do([&] {
    EXPECT_TRUE(RacerOf(actorB)->gameObject()->activeSelf()) << "no R15 after the first finisher";
    EXPECT_EQ(J(0).Count("OnEndCountDownOut"), 1) << "the local racer heard OnUnitLeaveAll and ended the race";
    EXPECT_FALSE(HasEndCountDown()) << "the racers' hook removed the end count-down";
    return true;
  });
  h->StepSeconds(11);
  EXPECT_EQ(J(0).Count("OnEndCountDownOut"), 1);
}

TEST_F(RaceRound, AFrameAcrossZeroStartsTheRaceAndAWorldBackFromTheBackgroundGetsTheEndOnce) {
  Open(2);
  ASSERT_FALSE(HasFatalFailure());
  for (int i : {0, 1}) RequestRace(W(i));
  auto one = h->StepUntil([&] { return J(1).Count("OnStartCountDown 1") == 1; }, 40, "B at 1");
  ASSERT_TRUE(one) << one.failure;
  // Late in B's second 1, a frame of 1.5 s: it never sees 0 but still starts once.
  h->StepSeconds(0.6);
  W(1).Do([&] {
    W(1).world().Step(1.5);
    return true;
  });
  auto started = h->StepUntil([&] { return J(0).Count("OnStartCountDown 0") == 1; }, 10, "A at 0");
  ASSERT_TRUE(started) << started.failure;
  h->StepSeconds(1);
  EXPECT_EQ(J(1).Count("OnStartCountDownOut"), 1);
  EXPECT_EQ(J(1).Count("OnStartCountDown 0"), 0);
  EXPECT_TRUE(W(1).Do([] { return GameAccessManager::GetDungeonSection()->isStart; }));

  // A finishes; B goes to the background having lost its end count-down.
  W(0).Do([&] {
    return RoomExtensions::AddCustomProperties(W(0).room().CurrentRoom(), RoomProperty::Room::GameEndCountDown,
                                               V(W(0).room().Time()));
  });
  auto end = h->StepUntil([&] { return W(1).Do(HasEndCountDown); }, 10, "B's end count-down");
  ASSERT_TRUE(end) << end.failure;
  W(1).Do([&] {
    Zindle::GameStateManager::Instance()->RemoveSubStateImmediately<GamePvPCountDownEndState>();
    W(1).world().SetPaused(true);
    return true;
  });
  auto done = h->StepUntil(
      [&] { return W(1).Do([] { return RoomHas(RoomProperty::Room::GameEndCountDownComplete); }); }, 15, "rgecdc on B");
  ASSERT_TRUE(done) << done.failure;
  EXPECT_EQ(J(1).Count("OnEndCountDownOut"), 0);
  const double resumed = W(1).Do([&] {
    W(1).world().SetPaused(false);
    return W(1).room().Time();
  });
  auto heard = h->StepUntil([&] { return J(1).Count("OnEndCountDownOut") == 1; }, 2, "B's end after resuming");
  ASSERT_TRUE(heard) << heard.failure;
  const double after = J(1).TimeOf("OnEndCountDownOut") - resumed;
  EXPECT_GE(after, 0.1 - 1e-6);
  EXPECT_LT(after, 0.2);
  h->StepSeconds(1);
  EXPECT_EQ(J(1).Count("OnEndCountDownOut"), 1);
  EXPECT_EQ(J(0).Count("OnEndCountDownOut"), 1);
}

}  // namespace
