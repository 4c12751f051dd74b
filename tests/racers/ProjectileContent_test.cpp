// The content the aims and projectiles need: every projectile row names a
// template of the kind the design gives it (and every spawner child is one),
// each with a renderer reading "_Alpha" and no network view of its own; every
// character skin carries the aim visual of its row's indicator type.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "RacerWorld.h"
#include "platform/assets/Resources.h"
#include "racers/aim/Indicator.h"
#include "racers/projectile/ProjectileGroupSpawner.h"
#include "tables/TableAccess.h"
#include "tables/TableProjectile.h"
#include "tables/TableUnit.h"

namespace {

// Returns null both when nothing loads under that name and when the loaded object has no
// Projectile component. Since dynamic_cast of a null pointer is null too, the kind checks below
// fail the same way for a missing template as for one of the wrong class.
Projectile* ProjectileTemplate(const std::string& name) {
  auto* original = platform::Resources::Load<platform::GameObject>(std::string("Projectile/") + name);
  return original ? original->GetComponent<Projectile>() : nullptr;
}

// Needs a non-null p, so callers assert that first. An ASSERT here returns only from this helper:
// the calling loop carries on with the next template, and the failure is still recorded.
void ExpectDrawable(Projectile* p) {
  ASSERT_NE(p->renderer.get(), nullptr);
  platform::Material* material = p->renderer->sharedMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_NE(material->shader().find("_Alpha"), std::string::npos);
  // The room client adds the network view at creation.
  EXPECT_EQ(p->gameObject()->GetComponent<platform::room::NetworkView>(), nullptr);
}

// A projectile that is neither spawner kind gives an empty list. A further spawner class with its
// own spawn list needs a branch here, or its children go unchecked.
std::vector<std::string> ChildrenOf(Projectile* p) {
  std::vector<std::string> names;
  if (auto* a = dynamic_cast<ProjectileGroupSpawner_Angle*>(p))
    for (const auto& d : a->spawnDataList) names.push_back(d.prefabName);
  if (auto* a = dynamic_cast<ProjectileGroupSpawner_AngleDistance*>(p))
    for (const auto& d : a->spawnDataList) names.push_back(d.prefabName);
  return names;
}

TEST(ProjectileTemplates, EveryRowAndSpawnerChildIsAProjectileOfItsDesignedKind) {
  racertest::RacerWorld w;
  const auto* rows = Zindle::Table::TableAccess::GetTableProjectileDictionary();
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->size(), 6u);
  // A set, because several spawn entries may name the same template; the count below is of
  // distinct names, not of entries.
  std::set<std::string> children;
  for (const auto& [key, row] : *rows) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(row.isNetworkSpawn());
    Projectile* p = ProjectileTemplate(row.projectileName());
    ASSERT_NE(p, nullptr) << row.projectileName();
    ExpectDrawable(p);
    for (const std::string& child : ChildrenOf(p)) children.insert(child);
  }
  EXPECT_EQ(children.size(), 3u);
  for (const std::string& child : children) {
    SCOPED_TRACE(child);
    Projectile* p = ProjectileTemplate(child);
    ASSERT_NE(p, nullptr);
    ExpectDrawable(p);
    // A child that spawned again would have children this test never visits, as names are gathered
    // from the table's rows only.
    EXPECT_EQ(dynamic_cast<ProjectileGroupSpawner*>(p), nullptr);
  }

  // The designed kinds.
  auto* banana = dynamic_cast<ProjectileStraight*>(ProjectileTemplate("Projectile_BananaTrap"));
  auto* stink = dynamic_cast<ProjectileStraight*>(ProjectileTemplate("Projectile_StinkCloud"));
  ASSERT_TRUE(banana && stink);
  // The room tests lean on this time: an untouched trap must still exist after 5.5 s and be gone
  // within the next 2 s.
  EXPECT_EQ(banana->duration, 6.0f);
  EXPECT_EQ(banana->type, Projectile::Type::Single);
  EXPECT_EQ(stink->duration, 5.0f);
  EXPECT_EQ(stink->type, Projectile::Type::Multi);
  EXPECT_NE(dynamic_cast<ProjectileNone*>(ProjectileTemplate("Projectile_RocketBlast")), nullptr);

  auto* ink = dynamic_cast<ProjectileGroupSpawner_AngleDistance*>(ProjectileTemplate("Projectile_InkBomb"));
  ASSERT_NE(ink, nullptr);
  ASSERT_EQ(ink->spawnDataList.size(), 1u);
  // The room test relies on this distance: thrown from z = 1 facing +Z, the shell must target z =
  // 7.
  EXPECT_EQ(ink->spawnDataList[0].distance, 6.0f);
  EXPECT_EQ(ink->spawnDataList[0].angle, 0.0f);
  auto* shell = dynamic_cast<ProjectileHowitzer*>(ProjectileTemplate(ink->spawnDataList[0].prefabName));
  ASSERT_NE(shell, nullptr);
  EXPECT_TRUE(shell->contactCollidee);

  auto* fan = dynamic_cast<ProjectileGroupSpawner_Angle*>(ProjectileTemplate("Projectile_SnowballFan"));
  ASSERT_NE(fan, nullptr);
  ASSERT_EQ(fan->spawnDataList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Entry order matters: i = 0, 1, 2 must hold -20, 0 and 20 degrees. These whole numbers are
    // exact in a float, so plain equality is enough.
    EXPECT_EQ(fan->spawnDataList[i].angle, -20.0f + 20.0f * static_cast<float>(i));
    EXPECT_NE(dynamic_cast<ProjectileStraight*>(ProjectileTemplate(fan->spawnDataList[i].prefabName)), nullptr);
  }
  auto* storm = dynamic_cast<ProjectileGroupSpawner_AngleDistance*>(ProjectileTemplate("Projectile_BallStorm"));
  ASSERT_NE(storm, nullptr);
  ASSERT_EQ(storm->spawnDataList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(storm->spawnDataList[i].distance, 5.0f);
    // Gives -25, 0 and 25 degrees, all at the same distance, so the targets lie on an arc.
    EXPECT_EQ(storm->spawnDataList[i].angle, -25.0f + 25.0f * static_cast<float>(i));
    EXPECT_NE(dynamic_cast<ProjectileHowitzer*>(ProjectileTemplate(storm->spawnDataList[i].prefabName)), nullptr);
  }
}

TEST(ProjectileTemplates, EverySkinCarriesTheAimVisualOfItsRow) {
  racertest::RacerWorld w;
  using Zindle::Table::IndicatorType;
  const auto* units = Zindle::Table::TableAccess::GetTableUnitDictionary();
  ASSERT_NE(units, nullptr);
  std::map<IndicatorType, int> seen;
  for (const auto& [key, row] : *units) {
    SCOPED_TRACE(row.viewPrefabName());
    auto* skin = platform::Resources::Load<platform::GameObject>("Unit/Skins/" + row.viewPrefabName());
    ASSERT_NE(skin, nullptr);
    std::vector<Indicator*> all = skin->GetComponentsInChildren<Indicator>(true);
    // Exactly one, so that front() below is unambiguous. A failure ends the whole test, leaving
    // later rows unchecked.
    ASSERT_EQ(all.size(), 1u);
    Indicator* indicator = all.front();
    EXPECT_NE(indicator->gameObject(), skin);  // hiding it never hides the skin
    ++seen[row.indicatorType()];
    switch (row.indicatorType()) {
      // typeid demands the exact class; a dynamic_cast would also accept a class derived from
      // IndicatorNone.
      case IndicatorType::Activate: EXPECT_EQ(typeid(*indicator), typeid(IndicatorNone)); break;
      case IndicatorType::Range: {
        auto* circle = dynamic_cast<IndicatorCircle*>(indicator);
        ASSERT_NE(circle, nullptr);
        EXPECT_NE(circle->circle.get(), nullptr);
        break;
      }
      case IndicatorType::Jump: {
        auto* arc = dynamic_cast<IndicatorParabola*>(indicator);
        ASSERT_NE(arc, nullptr);
        EXPECT_NE(arc->circle.get(), nullptr);
        EXPECT_GE(arc->spheres.size(), 32u);
        EXPECT_EQ(arc->multiCount, 4.0f);
        // The size check alone would let empty references through, so each dot is tested too.
        for (const auto& dot : arc->spheres) EXPECT_NE(dot.get(), nullptr);
        break;
      }
      default: ADD_FAILURE() << "no indicator type";
    }
  }
  EXPECT_EQ(units->size(), 15u);
  // Other types fail in the switch, so three distinct keys mean that Activate, Range and Jump are
  // each used by at least one row.
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
