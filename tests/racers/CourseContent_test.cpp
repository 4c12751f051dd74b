// The race scenes and their course copies: each scene's course root names a
// copy of "SectionPool" that loads with its "_AI" twin, every segment with a
// spawn box, side walls on "Wall" at least 3 high and an end wall that is a
// "DestTrigger" trigger on the default layer; a racer walking into its
// segment's end wall on PvPScene_1 reaches the next segment.
#include <gtest/gtest.h>

#include <string>

#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "gamedata/common/Layer.h"
#include "gamedata/common/TagName.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "racers/course/DeadGround.h"
#include "racers/course/Section.h"
#include "racers/course/UnitCourse.h"
#include "racers/unit/GameUnitModel.h"

namespace {

using platform::Vector3;

TEST(CourseContent, EachRaceSceneNamesACopyThatLoadsWithItsAITwin) {
  racertest::RacerWorld w;
  for (const auto& [scene, copyName] : {std::pair{"PvPScene_1", "Section_1"}, std::pair{"PvPScene_2", "Section_2"}}) {
    SCOPED_TRACE(scene);
    platform::LogCapture log;
    ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
    w->Step();
    BaseSection* root = BaseSection::Current();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<DungeonSection*>(root), nullptr);
    EXPECT_EQ(root->SectionName(), copyName);
    EXPECT_FALSE(platform::FindObjectsOfType<DeadGroundWater>().empty());
    for (const std::string& name : {std::string(copyName), std::string(copyName) + "_AI"}) {
      SCOPED_TRACE(name);
      auto* copy = PoolManager::SectionPool()->Spawn<DungeonSectionObject>(name);
      ASSERT_NE(copy, nullptr);
      ASSERT_GE(copy->GetSectionCount(), 3);
      for (const auto& element : copy->sectionList) {
        auto* section = dynamic_cast<Section*>(element.get());
        ASSERT_NE(section, nullptr);
        EXPECT_NE(section->goSpawnPoint.get(), nullptr);
        platform::GameObject* end = section->goEndWall.get();
        ASSERT_NE(end, nullptr);
        EXPECT_TRUE(end->CompareTag(TagName::DestTrigger));
        EXPECT_EQ(end->layer(), 0);
        ASSERT_NE(end->GetComponent<platform::Collider>(), nullptr);
        EXPECT_TRUE(end->GetComponent<platform::Collider>()->isTrigger());
        EXPECT_FALSE(section->goStartSideWalls.empty());
        for (const auto& wall : section->goStartSideWalls) {
          EXPECT_EQ(wall->layer(), Layer::LAYER_WALL());
          EXPECT_GE(wall->transform()->localScale().y, 3.0f);
        }
      }
    }
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
  }
}

TEST(CourseContent, ARacerWalkingIntoItsEndWallOnPvPScene1ReachesTheNextSegment) {
  racertest::RacerWorld w;
  Data::Instance()->Initialize();
  ASSERT_TRUE(platform::SceneManager::LoadScene("PvPScene_1"));
  w->Step();
  auto* root = dynamic_cast<DungeonSection*>(BaseSection::Current());
  ASSERT_NE(root, nullptr);
  root->Initialize();
  root->OnGameStart();
  PlayerUnit* unit = racertest::CreateRacer("UNIT_1", root->GetRandomPlacePosition());
  ASSERT_NE(unit, nullptr);
  GameUnitModel* model = unit->UnitModel();
  ASSERT_NE(model->Section, nullptr);
  EXPECT_EQ(model->SectionIndex(), 0);
  // Past the start walls and the segment's obstacles, just before its end wall.
  const float endZ = root->SectionEndPosition(0).z;
  EXPECT_GT(endZ, 10.0f);
  unit->transform()->SetPosition(Vector3(-2, 0, endZ - 3));
  w->Step();
  for (int frame = 0; frame < 240 && model->SectionIndex() == 0; ++frame) {
    model->direction = Vector3(0, 0, 1);
    unit->isGround = true;
    unit->OnMove(model->direction);
    w->Step();
  }
  EXPECT_EQ(model->SectionIndex(), 1);
  EXPECT_EQ(model->Round(), 1);
}

}  // namespace
