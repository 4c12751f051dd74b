#include "platform/assets/Instantiate.h"

#include <gtest/gtest.h>

#include "AssetTestTypes.h"
#include "platform/core/Log.h"

using namespace platform;
using assettest::AlertView;
using assettest::Label;

namespace {

// Root (at (1,0,0), turned 90 degrees about y, scale 2) > Body > Title (Label);
// the root's view points at Body, Title and at an object outside the tree.
struct Original {
  GameObject* root;
  GameObject* body;
  Label* title;
  AlertView* view;
  GameObject* outside;
};

Original MakeOriginal() {
  Original o;
  o.outside = GameObject::Create("Outside");
  o.root = GameObject::Create("Root");
  o.root->transform()->SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
  o.root->transform()->SetLocalScale({2, 2, 2});
  o.root->SetLayer(3);
  o.body = GameObject::Create("Body");
  o.body->transform()->SetParent(o.root->transform(), false);
  o.body->transform()->SetLocalPosition({0, 1, 0});
  GameObject* titleObject = GameObject::Create("Title");
  titleObject->transform()->SetParent(o.body->transform(), false);
  titleObject->SetTag("Caption");
  o.title = titleObject->AddComponent<Label>();
  o.title->text = "Hi";
  o.view = o.root->AddComponent<AlertView>();
  o.view->title.Reset(o.title);
  o.view->body.Reset(o.body);
  o.view->outside.Reset(o.outside);
  o.view->labels = {Ref<Label>(o.title), Ref<Label>()};
  return o;
}

}  // namespace

TEST(Instantiate, CopiesTheTreeAndPointsInnerReferencesIntoTheClone) {
  test::TestWorld w;
  Original o = MakeOriginal();
  GameObject* clone = Instantiate(o.root);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), "Root(Clone)");
  EXPECT_EQ(clone->layer(), 3);
  Transform* body = clone->transform()->Find("Body");
  ASSERT_NE(body, nullptr);
  Transform* title = body->Find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->gameObject()->tag(), "Caption");
  EXPECT_FLOAT_EQ(body->localPosition().y, 1.0f);
  ASSERT_NE(title->gameObject()->GetComponent<Label>(), nullptr);
  EXPECT_EQ(title->gameObject()->GetComponent<Label>()->text, "Hi");

  auto* view = clone->GetComponent<AlertView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->body.get(), body->gameObject());
  EXPECT_EQ(view->title.get(), title->gameObject()->GetComponent<Label>());
  EXPECT_EQ(view->outside.get(), o.outside);  // outside the tree: the same object
  ASSERT_EQ(view->labels.size(), 2u);
  EXPECT_EQ(view->labels[0].get(), view->title.get());
  EXPECT_EQ(view->labels[1].get(), nullptr);
  EXPECT_EQ(view->awakes, 1);
  EXPECT_TRUE(view->titleSetAtAwake);  // fields were in place before Awake
  EXPECT_EQ(o.view->awakes, 1);

  GameObject* second = Instantiate(clone);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name(), "Root(Clone)(Clone)");
}

TEST(Instantiate, PlacesTheCloneAsAsked) {
  test::TestWorld w;
  Original o = MakeOriginal();
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({0, 0, 10});
  const Vector3 at{5, 6, 7};
  const Quaternion turn = Quaternion::Euler(0, 0, 45);
  Transform* body = o.body->transform();

  struct Case {
    const char* name;
    GameObject* clone;
    Transform* parent;
    Vector3 position;
    Vector3 scale;  // local
  } cases[] = {
      {"as original", Instantiate(o.body), nullptr, body->position(), body->localScale()},
      {"pose", Instantiate(o.body, at, turn), nullptr, at, body->localScale()},
      {"parent, local pose", Instantiate(o.body, parent->transform()), parent->transform(),
       parent->transform()->TransformPoint(body->localPosition()), body->localScale()},
      {"parent, world pose", Instantiate(o.body, parent->transform(), true), parent->transform(), body->position(),
       body->lossyScale()},
      {"pose under parent", Instantiate(o.body, at, turn, parent->transform()), parent->transform(), at,
       body->localScale()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.clone, nullptr);
    EXPECT_EQ(c.clone->transform()->parent(), c.parent);
    EXPECT_NEAR(Vector3::Distance(c.clone->transform()->position(), c.position), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(c.clone->transform()->localScale(), c.scale), 0.0f, 1e-4f);
    EXPECT_EQ(c.clone->scene(), &w->activeScene());
  }
  EXPECT_NEAR(Quaternion::Angle(cases[1].clone->transform()->rotation(), turn), 0.0f, 0.01f);
  EXPECT_NEAR(Quaternion::Angle(cases[3].clone->transform()->rotation(), body->rotation()), 0.0f, 0.01f);
}

TEST(Instantiate, ComponentFormReturnsTheMatchingComponent) {
  test::TestWorld w;
  Original o = MakeOriginal();
  AlertView* view = Instantiate(o.view);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view, o.view);
  EXPECT_EQ(view->gameObject()->name(), "Root(Clone)");

  // A component below the root clones its own object's subtree only.
  Label* title = Instantiate(o.title, Vector3::zero(), Quaternion::identity());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->gameObject()->name(), "Title(Clone)");
  EXPECT_EQ(title->transform()->parent(), nullptr);
  EXPECT_EQ(title->text, "Hi");
}

TEST(Instantiate, KeepsActiveAndEnabledFlagsAndWakesOnlyWhatIsActive) {
  test::TestWorld w;
  Original o = MakeOriginal();
  o.view->SetEnabled(false);
  o.body->SetActive(false);
  GameObject* asleep = GameObject::Create("Asleep");
  asleep->SetActive(false);

  AlertView* view = Instantiate(o.view, asleep->transform());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->enabled());
  EXPECT_EQ(view->awakes, 0);  // its parent is inactive
  EXPECT_FALSE(view->transform()->Find("Body")->gameObject()->activeSelf());
  asleep->SetActive(true);
  EXPECT_EQ(view->awakes, 1);
}

TEST(Instantiate, FailingClonesAnswerNullAndLeaveNothing) {
  test::TestWorld w;
  Original o = MakeOriginal();
  o.body->AddComponent<assettest::Unregistered>();
  const size_t before = w->AllGameObjects().size();
  LogCapture capture;
  EXPECT_EQ(Instantiate(o.root), nullptr);
  EXPECT_EQ(Instantiate(o.view), nullptr);
  EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
  EXPECT_EQ(Instantiate(static_cast<Label*>(nullptr)), nullptr);
  EXPECT_EQ(w->AllGameObjects().size(), before);
  ASSERT_EQ(capture.entries().size(), 4u);
  EXPECT_NE(capture.entries()[0].message.find("AssetTest.Unregistered"), std::string::npos);
  EXPECT_NE(capture.entries()[2].message.find("null"), std::string::npos);
}
