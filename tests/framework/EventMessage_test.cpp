/*
 * Covers pooled event messages: how they are created, filled with parameters, answered, delivered
 * to a handler and returned for reuse. A manager belonging to the current world hands a message
 * out, and Remove clears it and puts it back in the pool it came from. Delivery wraps that cycle
 * around a handler, turning a failed cast into an error result. The pool count, which covers idle
 * messages only, shows where each message ended up.
 */
#include "framework/events/EventMessage.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "framework/events/EventMessageManager.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"

using namespace Zindle;

namespace {

TEST(EventMessage, ParameterPresence) {
  test::TestWorld w;
  EventMessage* bare = EventMessageManager::CreateMessage("OnRank", nullptr);
  EventMessage* one = EventMessageManager::CreateMessage("OnMenuTab", CreateEventParam(2));
  EXPECT_FALSE(bare->IsInParam(0));
  EXPECT_TRUE(one->IsInParam(0));
  EXPECT_FALSE(one->IsInParam(1));
  EXPECT_FALSE(one->IsOutParam(0));
  // The reply has two values, so index 1 exists from here on; before it there are no out
  // parameters at all.
  one->Response(CreateEventParam(true, 3));
  EXPECT_TRUE(one->IsOutParam(1));
  bare->Remove();
  one->Remove();
}

TEST(EventMessage, RemoveClearsAndTheNextCreateReusesIt) {
  test::TestWorld w;
  auto params = CreateEventParam(1);
  EventMessage* first = EventMessageManager::CreateMessage("ClosePopup", params);
  first->Response(CreateEventParam(2));
  first->Remove();
  EXPECT_EQ(first->Msg, "");
  EXPECT_EQ(first->InParams, nullptr);
  EXPECT_EQ(first->OutParams, nullptr);
  // The test's own pointer is the last owner. A pooled message that kept its parameters would hold
  // them alive for as long as it sat idle.
  EXPECT_EQ(params.use_count(), 1);  // the message let go of the shared tuple

  EventMessage* again = EventMessageManager::CreateMessage("ClearPopup", CreateEventParam(true));
  // The same object comes back, so a pointer kept after Remove may later refer to an unrelated
  // event.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Msg, "ClearPopup");
  EXPECT_TRUE(IsType<bool>(again->InParams));
  EXPECT_EQ(again->OutParams, nullptr);
  again->Remove();
}

// If the second Remove added the message again, two later events would share one object and
// overwrite each other's name and parameters.
TEST(EventMessage, AMessageRemovedTwiceIsHandedOutOnce) {
  test::TestWorld w;
  EventMessage* m = EventMessageManager::CreateMessage("OnRank");
  m->Remove();
  m->Remove();
  EXPECT_EQ(EventMessageManager::Instance()->pool.Count(), 1);
  EventMessage* a = EventMessageManager::CreateMessage("A");
  EventMessage* b = EventMessageManager::CreateMessage("B");
  EXPECT_NE(a, b);
  a->Remove();
  b->Remove();
}

TEST(EventMessage, AMessageGoesBackToThePoolThatOwnsIt) {
  test::TestWorld w;
  EventMessage* m = EventMessageManager::CreateMessage("OnRank");
  // This shared pointer keeps the old manager alive after Clear drops it, so its pool can still
  // receive the message and be inspected.
  std::shared_ptr<EventMessageManager> old = EventMessageManager::Shared();
  old->Clear();
  m->Remove();
  EXPECT_EQ(old->pool.Count(), 1);
  EXPECT_NE(EventMessageManager::Instance(), old.get());
  EXPECT_EQ(EventMessageManager::Instance()->pool.Count(), 0);
}

TEST(EventMessage, EachWorldHasItsOwnPool) {
  test::TempDir dirA, dirB;
  platform::World a(test::OptionsFor(dirA.path(), "a")), b(test::OptionsFor(dirB.path(), "b"));
  EventMessage* fromA;
  {
    platform::World::Scope scope(a);
    fromA = EventMessageManager::CreateMessage("A");
    // Leaves the message idle. If both worlds used one pool, the create in the second world would
    // hand out this very object.
    fromA->Remove();
  }
  platform::World::Scope scope(b);
  EventMessage* fromB = EventMessageManager::CreateMessage("B");
  EXPECT_NE(fromB, fromA);
  fromB->Remove();
}

TEST(EventMessage, DeliveryReturnsTheMessageEvenWhenACastFails) {
  test::TestWorld w;
  platform::LogCapture capture;
  EventMessage* seen = nullptr;
  bool after = false;
  auto result = EventMessageManager::Deliver(EventName::OnMenuTab, CreateEventParam(1.5f), [&](EventMessage& m) {
    seen = &m;
    // The parameter is a float, and the cast does not convert it to int. The failure ends the
    // handler at once, so the flag below stays false.
    Cast<int>(m.InParams);  // the wrong shape
    after = true;
  });
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.message().find("InvalidCastException"), std::string::npos);
  EXPECT_FALSE(after);
  EXPECT_EQ(capture.Count(platform::LogType::Exception, "InvalidCastException"), 1);
  EXPECT_EQ(capture.Count(platform::LogType::Exception, "OnMenuTab"), 1);
  EXPECT_EQ(EventMessageManager::Instance()->pool.Count(), 1);
  // The pointer can still be read because the pool keeps the message; the empty name shows it was
  // cleared on return.
  EXPECT_EQ(seen->Msg, "");

  // Absent parameters fail with a different error from parameters of the wrong type. The pooled
  // message is reused here and returned again, so the count stays at 1.
  auto nullCast = EventMessageManager::Deliver("OnRank", nullptr, [](EventMessage& m) { Cast<bool>(m.InParams); });
  EXPECT_NE(nullCast.message().find("NullReferenceException"), std::string::npos);
  EXPECT_EQ(EventMessageManager::Instance()->pool.Count(), 1);
}

TEST(EventMessage, DeliveryWithoutAutoRemoveLeavesTheReplyToTheCaller) {
  test::TestWorld w;
  EventMessage* m = EventMessageManager::CreateMessage("RES.GetObjects");
  // Passing false keeps the message out of the pool after delivery, so the reply can still be
  // read. The caller must then call Remove.
  auto ok = EventMessageManager::Deliver(m, false, [](EventMessage& msg) { msg.Response(CreateEventParam(4)); });
  EXPECT_TRUE(ok.ok());
  int reply = 0;
  EXPECT_TRUE(TryCast(m->OutParams, reply));
  EXPECT_EQ(reply, 4);
  EXPECT_EQ(EventMessageManager::Instance()->pool.Count(), 0);
  m->Remove();
}

}  // namespace
