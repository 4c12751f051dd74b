// Every character of the unit table has its skin in "ActorViewPool": the nine
// animator states, the action's start and end events through the animation
// receiver, a renderer whose property block takes "_Alpha" and "_FillPhase",
// and five anchors.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RacerWorld.h"
#include "gamedata/pools/PoolManager.h"
#include "racers/unit/GameUnitSkin.h"
#include "tables/TableAccess.h"

namespace {

using racertest::RacerWorld;

// Spawns the skins from the view pool and checks that each one offers what a racer uses on it. The
// recorder takes the receiver's place and keeps what it hears in order, so both the events and
// their sequence can be compared as one list. Nothing plays until the test steps the simulated
// world, which lets it look between two events of one clip. The first test walks the unit table
// and hands each skin back before the next row; the second covers a receiver removed before the
// clip plays.
struct SkinEventRecorder : IAnimationReceiver {
  std::vector<std::string> heard;
  void OnAnimationEvent(const std::string& parameter) override { heard.push_back(parameter); }
};

TEST(UnitSkins, EveryUnitRowSpawnsASkinWithItsStatesEventsAndAnchors) {
  RacerWorld w;
  Zindle::Pool* pool = PoolManager::ActorViewPool();
  ASSERT_NE(pool, nullptr);
  const auto* rows = Zindle::Table::TableAccess::GetTableUnitDictionary();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 15u);
  const std::vector<std::string> states = {"Idle A",   "Walk", "Roll", "Action", "Spin/Splash",
                                           "BackRoll", "Jump", "Stun", "Death"};
  // A set, so two rows sharing a prefab would leave the final size below 15.
  std::set<std::string> names;
  for (const auto& [key, row] : *rows) {
    SCOPED_TRACE(key + " " + row.viewPrefabName());
    names.insert(row.viewPrefabName());
    GameUnitSkin* skin = pool->Spawn<GameUnitSkin>(row.viewPrefabName());
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->animator.get(), nullptr);
    for (const std::string& state : states)
      EXPECT_TRUE(skin->animator->HasState(0, platform::Animator::StringToHash(state))) << state;

    SkinEventRecorder recorder;
    ASSERT_NE(skin->animationRiceiver.get(), nullptr);
    skin->animationRiceiver->SetReceiver(&recorder);
    skin->animator->Play("Action", 0, 0);
    // The start event must fall in the first 0.4 seconds and the end event in the next 0.4: an end
    // that comes early would already show in the first comparison.
    w->StepSeconds(0.4);
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"OnActionStart"});
    w->StepSeconds(0.4);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"OnActionStart", "OnActionEnd"}));
    // The recorder dies with this iteration while the skin goes back to the pool, so the receiver
    // has to be cleared first.
    skin->animationRiceiver->RemoveReceiver();

    ASSERT_NE(skin->renderer.get(), nullptr);
    skin->SetAlpha(0.5f);
    skin->SetHitColor(0.8f);
    platform::MaterialPropertyBlock block;
    skin->renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat(platform::Shader::PropertyToID("_Alpha")), 0.5f);
    EXPECT_EQ(block.GetFloat(platform::Shader::PropertyToID("_FillPhase")), 0.8f);
    // The hit colour runs out by itself after this many frames, with no second SetHitColor call;
    // the block is fetched again to read the new value.
    w->StepFrames(GameUnitSkin::kHitColorFrames);
    skin->renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat(platform::Shader::PropertyToID("_FillPhase")), 0.0f);

    ASSERT_NE(skin->offsetGroup.get(), nullptr);
    std::set<platform::Transform*> anchors;
    using Zindle::Table::UnitPointType;
    for (UnitPointType type :
         {UnitPointType::UI, UnitPointType::Head, UnitPointType::Shot, UnitPointType::Center, UnitPointType::Ground})
      anchors.insert(skin->GetOffset(type));
    // Two types sharing a transform would give 4. A single missing anchor would still give 5, with
    // null as one of them, hence the separate null check.
    EXPECT_EQ(anchors.size(), 5u);
    EXPECT_EQ(anchors.count(nullptr), 0u);
    EXPECT_EQ(skin->GetOffset(UnitPointType::None), skin->GetOffset(UnitPointType::Ground));
    pool->Despawn(skin);
  }
  EXPECT_EQ(names.size(), 15u);
}

TEST(UnitSkins, AnEventAfterTheReceiverWasClearedIsDropped) {
  RacerWorld w;
  GameUnitSkin* skin = PoolManager::ActorViewPool()->Spawn<GameUnitSkin>("Unit_Monkey");
  ASSERT_NE(skin, nullptr);
  SkinEventRecorder recorder;
  skin->animationRiceiver->SetReceiver(&recorder);
  skin->animationRiceiver->RemoveReceiver();
  skin->animator->Play("Action", 0, 0);
  // As long as both steps of the test above together, by which time the start and end events would
  // have been heard.
  w->StepSeconds(0.8);
  EXPECT_TRUE(recorder.heard.empty());
}

}  // namespace
