// Reward flies and the texture scroll: an amount flies as its number of parts,
// one icon of the effect pool every `delay` seconds of scaled time under the
// lobby's effect parent; the first arrival is told once per fly, every arrival
// is told, and each icon goes back to the pool. A scroll wraps its offset to 0
// past 1 on unscaled time.
#include <gtest/gtest.h>

#include <vector>

#include "UIWorld.h"
#include "framework/sequences/SequenceObject.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "ui/effects/SequenceObjectManager.h"
#include "ui/effects/UVAnimationOffset.h"

namespace {

using Zindle::Table::RewardType;

// Sends reward icons flying in a world with the lobby loaded, and scrolls a texture offset in a
// separate world, moving time on by hand in both. Fly hands over two callbacks that tally into a
// Told, while Flying lists the icons active in the scene. Comparing the two at chosen moments
// shows the spacing, the arrivals and the return to the pool. The scroll test reads its offset
// back from the renderer's property block after each step.
class RewardFlyTest : public ::testing::Test {
 protected:
  RewardFlyTest() : w(false) {
    EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
    EXPECT_TRUE(platform::SceneManager::LoadScene("LobbyScene_2"));
    UIManager::Instance()->OnChangeScene(SceneType::Lobby);
    PoolManager::Instance()->Initialize();
  }
  // The icons flying now.
  static std::vector<Zindle::SequenceObject*> Flying() {
    std::vector<Zindle::SequenceObject*> shown;
    // Icons waiting in the pool still exist but are inactive, so this filter keeps them out of the
    // count.
    for (auto* icon : platform::FindObjectsOfType<Zindle::SequenceObject>())
      if (icon->gameObject()->activeInHierarchy()) shown.push_back(icon);
    return shown;
  }
  struct Told {
    int first = 0;
    int each = 0;
  };
  void Fly(RewardType type, float count, float parts, float delay, Told& told) {
    // Both callbacks hold told by reference and run later, on arrival, so the caller's Told has to
    // outlive the flight.
    SequenceObjectManager::Instance()->Show(
        type, {10, 20, 0}, {300, 400, 0}, count, parts, delay, [&told](platform::GameObject*) { ++told.first; },
        [&told](platform::GameObject*) { ++told.each; });
  }

  uitest::UIWorld w;
};

TEST_F(RewardFlyTest, AnAmountFliesAsItsPartsSpacedOnScaledTimeAndEachArrivalIsTold) {
  Told told;
  Fly(RewardType::Gold, 100, 5, 0.05f, told);
  std::vector<Zindle::SequenceObject*> flying = Flying();
  ASSERT_EQ(flying.size(), 1u) << "the first icon at once";
  platform::Transform* effectRoot = UIManager::Instance()->UIEffectRoot();
  ASSERT_NE(effectRoot, nullptr);
  EXPECT_EQ(flying[0]->transform()->parent(), effectRoot);
  EXPECT_EQ(flying[0]->gameObject()->name(), "SequenceObject_Gold");
  EXPECT_EQ(flying[0]->GetDest(), (platform::Vector3{300, 400, 0}));

  // With icons due at 0, 0.05, 0.10, 0.15 and 0.20 s, the checks fall at 0.03 s (one out), 0.08 s
  // (two) and 0.23 s (all five).
  w.Seconds(0.03);
  EXPECT_EQ(Flying().size(), 1u);
  w.Seconds(0.05);
  EXPECT_EQ(Flying().size(), 2u);
  w.Seconds(0.15);
  EXPECT_EQ(Flying().size(), 5u) << "5 parts, 0.05 s apart";
  EXPECT_EQ(told.each, 0);
  w.Seconds(2);
  EXPECT_EQ(told.first, 1);
  EXPECT_EQ(told.each, 5);
  EXPECT_TRUE(Flying().empty()) << "back in the pool";

  // The pool hands the same icons out again.
  const std::size_t made = platform::FindObjectsOfType<Zindle::SequenceObject>(true).size();
  // Passing true counts the inactive icons too, so this is the number made so far, whether flying
  // or pooled.
  Told again;
  Fly(RewardType::Trophy, 3, 5, 0.05f, again);
  // The five gold icons of the first fly are back in the pool, which covers these two; only the
  // three trophy icons have to be made.
  Fly(RewardType::Gold, 2, 5, 0.05f, again);
  w.Seconds(2);
  EXPECT_EQ(again.first, 2) << "once per fly";
  EXPECT_EQ(again.each, 5) << "3 icons for 3 in 5 parts, 2 for 2";
  EXPECT_EQ(platform::FindObjectsOfType<Zindle::SequenceObject>(true).size(), made + 3)
      << "the gold icons re-used, the trophy icons new";
}

TEST_F(RewardFlyTest, NothingFliesForNoAmountOrATypeWithoutATemplate) {
  Told told;
  Fly(RewardType::Gold, 0, 5, 0.05f, told);
  Fly(RewardType::Exp, 100, 5, 0.05f, told);
  Fly(RewardType::None, 100, 5, 0.05f, told);
  EXPECT_TRUE(Flying().empty());
  // The callbacks stay silent as well: a fly without icons does not report an arrival later on.
  w.Seconds(2);
  EXPECT_EQ(told.first, 0);
  EXPECT_EQ(told.each, 0);
}

TEST_F(RewardFlyTest, TheSpacingStallsAtTimeScaleZero) {
  Told told;
  platform::Time::SetTimeScale(0);
  Fly(RewardType::Gold, 100, 10, 0.1f, told);
  // A full second would be enough for all ten icons at 0.1 s apart, but at scale zero none follows
  // the first.
  w.Seconds(1);
  EXPECT_EQ(Flying().size(), 1u);
  platform::Time::SetTimeScale(1);
  // Once time runs again, 0.25 s covers the icons due at 0.1 and 0.2 s, which makes three with the
  // first.
  w.Seconds(0.25);
  EXPECT_GE(Flying().size(), 3u);
}

TEST(UVAnimationOffset, TheOffsetScrollsOnUnscaledTimeAndWrapsToZeroPastOne) {
  uitest::UIWorld w(false);
  platform::Renderer* renderer = platform::GameObject::Create("Water")->AddComponent<platform::MeshRenderer>();
  // Created dormant so that the renderer and speeds are in place before the component wakes.
  auto* scroll = uitest::Dormant<UVAnimationOffset>("Scroll");
  scroll->renderer = renderer;
  scroll->speedX = 0.6f;
  scroll->speedY = -0.5f;
  uitest::Wake(scroll);
  const int id = platform::Shader::PropertyToID("_MainTex_ST");
  auto applied = [&] {
    platform::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetVector(id);
  };
  // The offset starts at 1 on both axes, so the first step of 0.6 * 0.1 takes x to 1.06 and over
  // the limit.
  EXPECT_EQ(applied(), (platform::Vector4{1, 1, 1, 1}));

  // Scaled time stands still from here on, so any movement of the offset comes from unscaled time.
  platform::Time::SetTimeScale(0);
  std::vector<float> xs;
  for (int i = 0; i < 40; ++i) {
    w->Step(0.1);
    const platform::Vector4 st = applied();
    EXPECT_EQ(st.x, 1);
    EXPECT_EQ(st.y, 1);
    EXPECT_LE(st.z, 1);
    // The y offset falls by 0.05 a step from 1, which brings it to about -1 after the 40 steps.
    EXPECT_GE(st.w, -1);
    xs.push_back(st.z);
  }
  EXPECT_EQ(xs[0], 0) << "1.06 wraps to 0";
  EXPECT_NEAR(xs[1], 0.06f, 1e-4);
  // 0.06 a step from 0: 1.02 on the 18th step, which wraps to 0, not 0.02.
  EXPECT_NEAR(xs[16], 0.96f, 1e-3);
  EXPECT_EQ(xs[17], 0);
  EXPECT_NEAR(xs[18], 0.06f, 1e-4);
}

}  // namespace
