#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

using namespace platform;

namespace {
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetParent(parent->transform(), false);
  return o;
}
}  // namespace

TEST(GameObject, LookupsBySameOrSubclassAndExactType) {
  test::TestWorld w;
  GameObject* go = GameObject::Create("o");
  auto* d = go->AddComponent<Derived>();
  EXPECT_EQ(go->GetComponent<Base>(), d);
  EXPECT_EQ(go->GetComponentExact<Base>(), nullptr);
  EXPECT_EQ(go->GetComponentExact<Derived>(), d);
  EXPECT_EQ(go->GetComponent<Other>(), nullptr);
  EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
  EXPECT_EQ(go->GetComponents<Component>().size(), 2u);
}

TEST(GameObject, ChildrenAreSearchedDepthFirstInSiblingOrder) {
  test::TestWorld w;
  GameObject* root = GameObject::Create("root");
  GameObject* a = Child(root, "a");
  GameObject* a1 = Child(a, "a1");
  GameObject* b = Child(root, "b");
  auto* inB = b->AddComponent<Other>();
  auto* inA1 = a1->AddComponent<Other>();
  EXPECT_EQ(root->GetComponentInChildren<Other>(), inA1);
  EXPECT_EQ(root->GetComponentsInChildren<Other>(), (std::vector<Other*>{inA1, inB}));
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Other>(), inB);
  EXPECT_EQ(root->GetComponentInChildren<Other>(true), inA1);
  // The reused-list form replaces what the list held.
  std::vector<Other*> reused{inB, inB, inB};
  root->GetComponentsInChildren(false, reused);
  EXPECT_EQ(reused, (std::vector<Other*>{inB}));
  root->GetComponentsInChildren(true, reused);
  EXPECT_EQ(reused, (std::vector<Other*>{inA1, inB}));
  auto* up = root->AddComponent<Other>();
  EXPECT_EQ(a1->GetComponentInParent<Other>(true), inA1);
  EXPECT_EQ(b->GetComponentInParent<Base>(), nullptr);
  EXPECT_EQ(Child(b, "deep")->GetComponentInParent<Other>(), inB);
  (void)up;
}

TEST(GameObject, FindByNameAndPathSeesActiveObjectsOnly) {
  test::TestWorld w;
  GameObject* root = GameObject::Create("Root");
  GameObject* panel = Child(root, "Panel");
  GameObject* button = Child(panel, "Button");
  EXPECT_EQ(GameObject::Find("Button"), button);
  EXPECT_EQ(GameObject::Find("/Root/Panel/Button"), button);
  EXPECT_EQ(GameObject::Find("Panel/Button"), button);
  EXPECT_EQ(GameObject::Find("/Panel/Button"), nullptr);  // rooted paths start at a root
  EXPECT_EQ(root->transform()->Find("Panel/Button"), button->transform());
  panel->SetActive(false);
  EXPECT_EQ(GameObject::Find("Button"), nullptr);
  EXPECT_EQ(GameObject::Find("/Root/Panel/Button"), nullptr);
}

TEST(GameObject, FindObjectOfTypeIncludesThePersistentScene) {
  test::TestWorld w;
  GameObject* keeper = GameObject::Create("keeper");
  auto* other = keeper->AddComponent<Other>();
  DontDestroyOnLoad(keeper);
  EXPECT_EQ(keeper->scene(), &w->persistentScene());
  EXPECT_EQ(FindObjectOfType<Other>(), other);
  keeper->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Other>(true), other);
}

TEST(GameObject, UnloadingASceneKeepsPersistentObjects) {
  test::TestWorld w;
  Scene& level = w->CreateScene("Level");
  w->SetActiveScene(level);
  Ref<GameObject> local(GameObject::Create("local"));
  Ref<GameObject> kept(GameObject::Create("kept"));
  DontDestroyOnLoad(kept.get());
  w->UnloadScene(level);
  EXPECT_FALSE(local);
  EXPECT_TRUE(kept);
}

TEST(GameObject, DestroyingAParentDestroysItsSubtree) {
  test::TestWorld w;
  GameObject* root = GameObject::Create("root");
  Ref<GameObject> child(Child(root, "child"));
  Ref<Other> comp(child->AddComponent<Other>());
  DestroyImmediate(root);
  EXPECT_FALSE(child);
  EXPECT_FALSE(comp);
  EXPECT_TRUE(w->AllGameObjects().empty());
}

TEST(GameObject, DestroyingAComponentLeavesTheObject) {
  test::TestWorld w;
  GameObject* go = GameObject::Create("o");
  Ref<Other> comp(go->AddComponent<Other>());
  Destroy(comp.get());
  EXPECT_EQ(go->GetComponent<Other>(), comp.get());
  w->Step();
  EXPECT_FALSE(comp);
  EXPECT_EQ(go->GetComponent<Other>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
}

TEST(GameObject, LayerOutsideRangeIsRefused) {
  test::TestWorld w;
  LogCapture log;
  GameObject* go = GameObject::Create("o");
  go->SetLayer(31);
  go->SetLayer(32);
  EXPECT_EQ(go->layer(), 31);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}
