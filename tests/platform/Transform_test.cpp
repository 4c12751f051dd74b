/*
 * Covers the transform hierarchy: how a change of parent is reported, how world poses follow from
 * local ones, and how setters mark a transform as changed. Objects are created in a test world,
 * linked by SetParent and then read back through world and local accessors. A small component
 * counts parent reports and can act during one, which lets a test change the hierarchy while
 * reports are still going out. Poses are compared within a tolerance because rotations bring
 * rounding errors.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct ParentWatch : Component {
  int heard = 0;
  std::function<void()> onMove;  // runs once, at the next report
  void OnTransformParentChanged() override {
    ++heard;
    // The callback is taken out and the member cleared before the call, so a report that arrives
    // while it runs cannot start it again. Clearing is needed because a moved-from std::function
    // is not guaranteed to be empty.
    std::function<void()> once = std::move(onMove);
    onMove = nullptr;
    if (once) once();
  }
};
}  // namespace

TEST(Transform, ParentChangeReachesTheMovedSubtreeAndMovesMadeThenAreReportedToo) {
  test::TestWorld w;
  GameObject* item = GameObject::Create("item");
  GameObject* part = GameObject::Create("part");
  part->transform()->SetParent(item->transform());
  GameObject* other = GameObject::Create("other");
  // The watchers are added after part was put under item, so that first link is not in their
  // counts.
  auto* onItem = item->AddComponent<ParentWatch>();
  auto* onPart = part->AddComponent<ParentWatch>();
  auto* onOther = other->AddComponent<ParentWatch>();
  Transform* holder = GameObject::Create("holder")->transform();
  // The first report moves another object; the rest of the first move's
  // subtree still hears its own move once.
  onItem->onMove = [&] { other->transform()->SetParent(holder); };
  item->transform()->SetParent(holder);
  EXPECT_EQ(onItem->heard, 1);
  EXPECT_EQ(onPart->heard, 1);
  EXPECT_EQ(onOther->heard, 1);
  // A component destroyed by an earlier report is skipped.
  onItem->onMove = [&] { DestroyImmediate(onPart); };
  item->transform()->SetParent(nullptr);
  EXPECT_EQ(onItem->heard, 2);
  // The watcher behind onPart has been destroyed, so the check asks the object for its component
  // instead of reading the old pointer.
  EXPECT_EQ(part->GetComponent<ParentWatch>(), nullptr);
}

TEST(Transform, WorldPoseComesFromTheParentChain) {
  test::TestWorld w;
  Transform* parent = GameObject::Create("parent")->transform();
  Transform* child = GameObject::Create("child")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  // With false the child keeps its local values, so the parent's position, yaw and scale all apply
  // to it from now on.
  child->SetParent(parent, false);
  child->SetLocalPosition({0, 0, 1});
  // Parent yaw 90 turns local forward into world right; scale doubles it.
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->forward(), {1, 0, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});
  ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4({0, 0, 1}), child->TransformPoint({0, 0, 1}));
  // Traced back to local: minus the parent's position gives (0, 0, 4), undoing the yaw gives (-4,
  // 0, 0), and dividing by the scale of 2 gives (-2, 0, 0).
  child->SetPosition({10, 0, 4});
  ExpectNear(child->localPosition(), {-2, 0, 0});  // world +Z is the parent's local -X
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalPose) {
  test::TestWorld w;
  Transform* parent = GameObject::Create("parent")->transform();
  parent->SetPosition({5, 5, 5});
  parent->SetRotation(Quaternion::Euler(0, 0, 45));
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  a->SetPosition({1, 2, 3});
  b->SetPosition({1, 2, 3});
  // Both start at the same world position under the same turned parent, so the flag alone decides
  // what is kept: true the world position, false the numbers, which are then read as local.
  a->SetParent(parent, true);
  b->SetParent(parent, false);
  ExpectNear(a->position(), {1, 2, 3});
  ExpectNear(b->localPosition(), {1, 2, 3});
  EXPECT_EQ(parent->childCount(), 2);
  EXPECT_EQ(a->GetSiblingIndex(), 0);
  // Moving a to the end shifts b down to index 0, so a is now found at index 1.
  a->SetAsLastSibling();
  EXPECT_EQ(parent->GetChild(1), a);
  EXPECT_EQ(a->root(), parent);
}

TEST(Transform, ParentInsideOwnSubtreeIsRefused) {
  test::TestWorld w;
  LogCapture log;
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  b->SetParent(a);
  // This would close a loop, and walks up the parent chain would never end. The call logs one
  // error and leaves a without a parent.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
  test::TestWorld w;
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* item = GameObject::Create("item");
  item->transform()->SetParent(hidden->transform());
  // The object's own flag is not touched. Activity in the hierarchy also depends on the parents,
  // so it returns by itself once the object leaves the hidden one.
  EXPECT_TRUE(item->activeSelf());
  EXPECT_FALSE(item->activeInHierarchy());
  item->transform()->SetParent(nullptr);
  EXPECT_TRUE(item->activeInHierarchy());
}

TEST(Transform, OnlyANewValueStampsTheTransformThoughEverySetMarksItChanged) {
  test::TestWorld w;
  Transform* t = GameObject::Create("moved")->transform();
  // These are the values the first three cases set again, so they must stay equal to the ones in
  // the table.
  t->SetLocalPosition({1, 2, 3});
  t->SetLocalRotation(Quaternion::Euler(0, 30, 0));
  t->SetLocalScale({2, 2, 2});
  struct Case {
    const char* what;
    std::function<void()> set;
    // Whether the general stamp and the scale stamp are expected to move.
    bool stamped, scaled;
  };
  const Case cases[] = {
      {"same position",
       [t] {
         t->SetLocalPosition({1, 2, 3});
       },
       false, false},
      {"same rotation", [t] { t->SetLocalRotation(Quaternion::Euler(0, 30, 0)); }, false, false},
      {"same scale",
       [t] {
         t->SetLocalScale({2, 2, 2});
       },
       false, false},
      {"new position",
       [t] {
         t->SetLocalPosition({1, 2, 4});
       },
       true, false},
      {"new rotation", [t] { t->SetLocalRotation(Quaternion::Euler(0, 31, 0)); }, true, false},
      {"new scale",
       [t] {
         t->SetLocalScale({2, 3, 2});
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stamps are read anew for each case, since the cases share one transform and earlier ones
    // have moved them.
    const uint64_t change = t->changeStamp(), scale = t->scaleStamp();
    // Cleared first, because the flag is still set from the previous case and would make the check
    // below pass without proving anything.
    t->SetHasChanged(false);
    c.set();
    EXPECT_TRUE(t->hasChanged());
    EXPECT_EQ(t->changeStamp() != change, c.stamped);
    // A new scale moves both stamps, a new position or rotation only the general one, so scale
    // changes can be noticed separately.
    EXPECT_EQ(t->scaleStamp() != scale, c.scaled);
  }
}
