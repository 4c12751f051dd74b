/*
 * Tests the Util helpers that work on scene objects: searches by name and path, re-parenting with
 * a chosen pose, switching whole trees on or off, render queues, nearest and farthest picks, and
 * loading. Each test builds a small hierarchy in its own TestWorld, calls a helper and reads the
 * result back from the objects. Null arguments are part of the contract throughout: the helpers
 * tried with them do nothing, or return null or false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/utilities/TransformExtensions.h"
#include "framework/utilities/Util.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace {

using namespace platform;
using Zindle::Util;

// Stands for a UI rect transform: re-parenting keeps its local pose.
class RectLike : public Transform {
 public:
  bool isRectTransform() const override { return true; }
};

// Siblings are ordered by the order of these calls, which the search test depends on.
GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

TEST(UtilObject, FindChildIsDepthFirstInOrder) {
  test::TestWorld w;
  GameObject* root = GameObject::Create("Root");
  GameObject* first = Child(root, "First");
  GameObject* deep = Child(Child(first, "Middle"), "Target");
  Child(root, "Target");
  // The search goes to the bottom of First before it looks at the next sibling. A level-by-level
  // search would return the Target directly under the root instead.
  EXPECT_EQ(Util::FindChild(root->transform(), "Target"), deep->transform());

  // A parent comes before its own children of the same name.
  GameObject* named = Child(root, "Twin");
  Child(named, "Twin");
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetParent(root->transform(), false);
  EXPECT_EQ(Util::FindChild(root->transform(), "Twin"), named->transform());
  EXPECT_EQ(Util::FindChild(root->transform(), "Root"), nullptr);  // descendants only
  EXPECT_EQ(Util::FindChild(root->transform(), "Nobody"), nullptr);
  EXPECT_EQ(Util::FindChild(nullptr, "Target"), nullptr);
}

TEST(UtilObject, SetInstancingObjectRemovesEveryCloneMark) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"Coin(Clone)", "Coin"}, {"Coin(Clone)(Clone)", "Coin"}, {"(Clone)Co(Clone)in", "Coin"}, {"Coin", "Coin"}};
  test::TestWorld w;
  GameObject* parent = GameObject::Create("Parent");
  // The moved and scaled parent tells a kept local pose from a kept world pose. The local position
  // must stay (1, 2, 3); keeping the world position would have turned it into (-4.5, 1, 1.5).
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create(c.name);
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalScale({5, 5, 5});
    Util::SetInstancingObject(go, parent->transform());
    EXPECT_EQ(go->name(), c.expected);
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 2, 3}));  // local pose kept
    // The scale is the exception to the kept pose: 5 is replaced by 1.
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());
  }
  GameObject* loose = GameObject::Create("Loose(Clone)");
  Util::SetInstancingObject(loose, nullptr);
  // Without a parent the call does nothing at all, so even the clone mark stays.
  EXPECT_EQ(loose->name(), "Loose(Clone)");
}

TEST(UtilObject, PosesUnderAParent) {
  test::TestWorld w;
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({5, 0, 0});
  // With the parent turned and shifted, local and world results differ, so the checks below can
  // tell which of the two a helper sets.
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  for (bool rect : {false, true}) {
    SCOPED_TRACE(rect);
    // The same expectations hold for a plain transform and for one that reports itself as a rect
    // transform.
    GameObject* child = rect ? GameObject::CreateWith<RectLike>("Child") : GameObject::Create("Child");
    child->transform()->SetPosition({1, 2, 3});
    child->transform()->SetLocalScale({3, 3, 3});
    Util::TransformIdentityLocal(parent->transform(), child->transform());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(child->transform()->localRotation(), Quaternion::identity());
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());

    // Identity works in world space: the child ends at (0, 7, 0) without rotation although its
    // parent is at x = 5 and turned by 90 degrees. IdentityLocal applies its offset in the
    // parent's space.
    Zindle::TransformExtensions::Identity(child->transform(), parent->transform(), {0, 7, 0});
    EXPECT_EQ(child->transform()->position(), (Vector3{0, 7, 0}));
    EXPECT_EQ(child->transform()->rotation(), Quaternion::identity());
    Zindle::TransformExtensions::IdentityLocal(child->transform(), parent->transform(), {0, 1, 0});
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{0, 1, 0}));
  }

  GameObject* dest = GameObject::Create("Dest");
  Util::CopyTransform(parent->transform(), dest->transform());
  EXPECT_EQ(dest->transform()->localPosition(), (Vector3{5, 0, 0}));
  // Only has to return without touching dest; a null source is accepted.
  Util::CopyTransform(nullptr, dest->transform());  // nothing
}

TEST(UtilObject, PathsAndLines) {
  test::TestWorld w;
  GameObject* root = GameObject::Create("Root");
  GameObject* panel = Child(root, "Panel");
  GameObject* button = Child(panel, "Button");
  GameObject* other = GameObject::Create("Other");
  EXPECT_EQ(Util::GetPathFromSceneObject(button), "/Root/Panel/Button");
  EXPECT_EQ(Util::GetPathFromSceneObject(root), "/Root");
  // The path made above leads back to the same object, leading slash included.
  EXPECT_EQ(Util::GetSceneObjectFromPath("/Root/Panel/Button"), button);

  // The line holds when child is the pivot itself or sits anywhere below it. Looking upwards, into
  // another tree or at a null on either side gives false.
  const struct {
    GameObject* child;
    GameObject* pivot;
    bool line;
  } cases[] = {{button, root, true}, {button, button, true}, {root, button, false},
               {other, root, false}, {nullptr, root, false}, {button, nullptr, false}};
  for (const auto& c : cases) {
    // A null object in the table is passed on as a null transform, since transform() cannot be
    // called on it.
    EXPECT_EQ(Util::IsDirectLine(c.child ? c.child->transform() : nullptr, c.pivot ? c.pivot->transform() : nullptr),
              c.line);
  }
}

TEST(UtilObject, TreeSwitchesReachEveryDescendant) {
  test::TestWorld w;
  GameObject* root = GameObject::Create("Root");
  GameObject* a = Child(root, "A");
  GameObject* b = Child(a, "B");
  // Switched off by itself, so turning on just the root would not make it active in the hierarchy.
  b->SetActive(false);
  Util::SetActiveRecursively(root, true);
  EXPECT_TRUE(b->activeInHierarchy());
  Util::SetActiveRecursively(root, false);
  // activeSelf is read here because activeInHierarchy would already be false from the root alone
  // and would not show that each object was switched.
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());

  Util::SetLayer(root, 5);
  EXPECT_EQ(b->layer(), 5);

  // The root is off at this point from the recursive call, so the change to true comes from here.
  Util::SetParentActive(a, true);  // a's parent is root
  EXPECT_TRUE(root->activeSelf());
  Util::SetParentActive(root, false);  // no parent: nothing
  EXPECT_TRUE(root->activeSelf());
  Util::SetActive(a->transform(), true);
  EXPECT_TRUE(a->activeSelf());
  // The cast picks the GameObject overload; a null object is accepted and nothing happens.
  Util::SetActive(static_cast<GameObject*>(nullptr), true);
}

TEST(UtilObject, SetRenderInfoRewritesQueues) {
  test::TestWorld w;
  GameObject* root = GameObject::Create("Root");
  auto* first = root->AddComponent<MeshRenderer>();
  first->material()->SetRenderQueue(3000);
  auto* second = Child(root, "Second")->AddComponent<MeshRenderer>();
  second->material()->SetRenderQueue(2990);
  auto* sorted = Child(root, "Sorted")->AddComponent<MeshRenderer>();
  // The sorting order moves into the queue: 4000 + 4 = 4004, and the order itself is then reset to
  // 0.
  sorted->SetSortingOrder(4);
  GameObject* hidden = Child(root, "Hidden");
  auto* skipped = hidden->AddComponent<MeshRenderer>();
  // Renderers on inactive objects are passed over, so this one keeps its queue of 2000.
  hidden->SetActive(false);

  Util::SetRenderInfo(root, 4000);
  EXPECT_EQ(first->material()->renderQueue(), 4000);
  EXPECT_EQ(second->material()->renderQueue(), 4010);  // 4000 + (3000 - 2990)
  EXPECT_EQ(sorted->material()->renderQueue(), 4004);
  EXPECT_EQ(sorted->sortingOrder(), 0);
  EXPECT_EQ(skipped->material()->renderQueue(), 2000);

  // With false the queue is set as given: second gets 1000 although it stood 10 above first.
  Util::SetRenderInfo(root, 1000, false);
  EXPECT_EQ(second->material()->renderQueue(), 1000);
}

TEST(UtilObject, NearAndFar) {
  test::TestWorld w;
  GameObject* me = GameObject::Create("Me");
  std::vector<Transform*> items;
  // The distances from the origin are 3, 1, 1 and about 4.47. Along x they are 3, 0, 0 and 4,
  // along y 0, 1, 1 and 2, so the nearest item differs by axis.
  for (Vector3 p : {Vector3{3, 0, 0}, Vector3{0, 1, 0}, Vector3{0, -1, 0}, Vector3{-4, 2, 0}}) {
    GameObject* go = GameObject::Create("Item");
    go->transform()->SetPosition(p);
    items.push_back(go->transform());
  }
  EXPECT_EQ(Util::GetNear(*me->transform(), items), items[1]);  // first of two at 1
  EXPECT_EQ(Util::GetFar(*me->transform(), items), items[3]);
  EXPECT_EQ(Util::GetNearX(*me->transform(), items), items[1]);
  EXPECT_EQ(Util::GetFarX(*me->transform(), items), items[3]);
  EXPECT_EQ(Util::GetNearY(*me->transform(), items), items[0]);
  EXPECT_EQ(Util::GetFarY(*me->transform(), items), items[3]);

  // All at distance 0: no farthest, the first is nearest.
  std::vector<Transform*> here;
  for (int i = 0; i < 2; ++i) here.push_back(GameObject::Create("Here")->transform());
  // A farthest item has to lie at a distance above 0, whereas the nearest may be at 0 and a tie
  // goes to the earlier one.
  EXPECT_EQ(Util::GetFar(*me->transform(), here), nullptr);
  EXPECT_EQ(Util::GetNear(*me->transform(), here), here[0]);
  // This overload takes the measure as a function; an empty list gives null without an item to
  // measure.
  EXPECT_EQ(Util::GetNear(std::vector<Transform*>{}, [](Transform*) { return 1.0f; }), nullptr);
}

TEST(UtilObject, LoadingNothingIsNull) {
  test::TestWorld w;
  LogCapture capture;
  EXPECT_EQ(Util::LoadInstantiate(""), nullptr);
  EXPECT_EQ(Util::LoadInstantiate<Transform>(""), nullptr);
  EXPECT_EQ(Util::LoadTemplate(""), nullptr);
  // Checked before the missing path is tried, so that anything logged by that load cannot count
  // here.
  EXPECT_TRUE(capture.entries().empty());
  EXPECT_EQ(Util::LoadInstantiate("Missing/Thing"), nullptr);
  EXPECT_EQ(Util::Clone(static_cast<const GameObject*>(nullptr)), nullptr);
  EXPECT_EQ(Util::Clone(static_cast<const Transform*>(nullptr)), nullptr);
}

}  // namespace
