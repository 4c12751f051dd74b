// The dormant lobby town: random places within the town's place box (none
// before the lobby has a root), a building level shown built or not yet
// built on every renderer of its collection, the UI flow stepping past its
// end, and the town pool's template with its section and two buildings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestWorld.h"
#include "flow/roots/GameAccessManager.h"
#include "flow/town/GameLobbyTownState.h"
#include "flow/town/UILobbyTownState.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace {

// The member w is built before the constructor body runs, so the scene loads into a live world.
// GoogleTest makes a new fixture for each test, so none of them sees objects another one created.
class Town : public ::testing::Test {
 protected:
  Town() { EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene")); }
  test::TestWorld w;
};

TEST_F(Town, RandomPlacesLieWithinThePlaceBoxOnceTheLobbyHasARoot) {
  platform::GameObject* object = platform::GameObject::Create("Town");
  auto* section = object->AddComponent<TownSection>();
  platform::GameObject* place = platform::GameObject::Create("Place");
  place->transform()->SetPosition(platform::Vector3(10, 2, -4));
  place->transform()->SetLocalScale(platform::Vector3(6, 1, 4));
  section->place = place->transform();
  // The place is already set here, so the zero vector comes from the missing game root alone.
  EXPECT_EQ(section->GetRandomPlacePosition(), platform::Vector3::zero());

  platform::GameObject* root = platform::GameObject::Create("LobbyRoot");
  GameAccessManager::Instance()->gameRoot = root->AddComponent<GameRootLobby>();
  // A fixed seed makes the 200 draws repeat from run to run, so the spread checks below cannot
  // pass one time and fail the next.
  platform::Random::InitState(3);
  float spreadX = 0, spreadZ = 0;
  for (int i = 0; i < 200; ++i) {
    const platform::Vector3 p = section->GetRandomPlacePosition();
    // The box is centred on the place and its scale is the full width: 6 on x around 10 allows 7
    // to 13, and 4 on z around -4 allows -6 to -2. The small extra absorbs float rounding, and y
    // stays at the place's own height.
    EXPECT_LE(std::abs(p.x - 10), 3.0f + 1e-4f);
    EXPECT_LE(std::abs(p.z + 4), 2.0f + 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    spreadX = std::max(spreadX, std::abs(p.x - 10));
    spreadZ = std::max(spreadZ, std::abs(p.z + 4));
  }
  // The whole box is used, not a part of it.
  EXPECT_GT(spreadX, 2.5f);
  EXPECT_GT(spreadZ, 1.5f);
}

TEST_F(Town, ALevelShowsItsCollectionBuiltOrNotYetBuiltOnEveryRenderer) {
  platform::GameObject* object = platform::GameObject::Create("Collection");
  platform::GameObject* rotate = platform::GameObject::Create("Rotate");
  rotate->transform()->SetParent(object->transform(), false);
  auto* animator = rotate->AddComponent<platform::Animator>();
  std::vector<platform::Renderer*> renderers;
  // One part is left inactive so that a search which skips inactive objects would find one
  // renderer instead of two.
  for (bool active : {true, false}) {
    platform::GameObject* part = platform::GameObject::Create("Part");
    part->transform()->SetParent(rotate->transform(), false);
    renderers.push_back(part->AddComponent<platform::MeshRenderer>());
    part->SetActive(active);
  }
  platform::GameObject* beacon = platform::GameObject::Create("Beacon");
  beacon->transform()->SetParent(object->transform(), false);
  // Awake runs on an active object as the component is added; its fields
  // are set first, as a template would.
  object->SetActive(false);
  auto* collection = object->AddComponent<TownCollection>();
  collection->animatorRotate = animator;
  collection->goBeacon = beacon;
  object->SetActive(true);
  // The test never fills this list; the collection gathers it from its children once it is
  // activated.
  ASSERT_EQ(collection->renderers.size(), 2u);

  TownBuildingLevel level;
  level.collection = collection;
  const int alpha = platform::Shader::PropertyToID("_Alpha");
  const int fill = platform::Shader::PropertyToID("_FillPhase");
  struct Case {
    bool built;
    float alpha, fill;
    bool beacon;
  };
  // The unbuilt case runs first, so the built case must also undo it: alpha from 0.5 to 1, fill
  // from 1 to 0, and the beacon from shown to hidden.
  for (const Case& c : {Case{false, 0.5f, 1.0f, true}, Case{true, 1.0f, 0.0f, false}}) {
    SCOPED_TRACE(c.built);
    c.built ? level.OnActive() : level.OnDeactive();
    EXPECT_EQ(beacon->activeSelf(), c.beacon);
    for (platform::Renderer* r : renderers) {
      // A new block for each renderer keeps values read from the previous one from hiding a
      // renderer that was missed.
      platform::MaterialPropertyBlock block;
      r->GetPropertyBlock(block);
      EXPECT_FLOAT_EQ(block.GetFloat(alpha), c.alpha);
      EXPECT_FLOAT_EQ(block.GetFloat(fill), c.fill);
    }
  }
}

TEST_F(Town, TheFlowRunsEachStepOnceAndNothingPastTheEnd) {
  Flow flow;
  int ran = 0;
  flow.AddFlow([&] { ++ran; });
  flow.AddFlow(nullptr);
  flow.AddFlow([&] { ran += 10; });
  // Five calls meet three steps, and the null step takes a place without running anything. The sum
  // is 1 + 10 = 11; a repeated step would give 12 or 21. The index stops at 3, the number of
  // steps.
  for (int i = 0; i < 5; ++i) flow.Next();
  EXPECT_EQ(ran, 11);
  EXPECT_EQ(flow.index, 3);
}

TEST_F(Town, TheTownPoolTemplateHoldsTheViewItsSectionAndTwoBuildings) {
  auto* view = platform::Resources::Load<GameLobbyTownView>("Prefab/Town/LobbyTown");
  // The pointer checks that guard a later dereference are ASSERTs, so a missing part ends the test
  // instead of crashing it.
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->townSection.get(), nullptr);
  EXPECT_NE(view->townSection->offsetStart.get(), nullptr);
  EXPECT_NE(view->townSection->place.get(), nullptr);
  ASSERT_EQ(view->builds.size(), 2u);
  for (const auto& ref : view->builds) {
    ASSERT_NE(ref.get(), nullptr);
    EXPECT_FALSE(ref->key.empty());
    ASSERT_EQ(ref->buildLevels.size(), 1u);
    EXPECT_NE(ref->buildLevels[0].collection.get(), nullptr);
    EXPECT_NE(ref->OffsetUI(), nullptr);
  }
}

}  // namespace
