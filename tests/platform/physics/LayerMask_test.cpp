/*
 * Checks how layer names turn into numbers and bit masks, how a layer file with faults is loaded,
 * and how 2D colliders derive world bounds. Each test makes a TestWorld before anything else. The
 * mask test uses the static LayerMask calls, while the settings test writes its own file into the
 * world's data directory and reloads it into one LayerSettings object, counting log entries after
 * each load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerSettings.h"

using namespace platform;

TEST(LayerMask, TheGamesLayersExistBelow32WithTheBuiltIns) {
  test::TestWorld w;
  const char* game[] = {"Ignore Raycast", "UI",     "Minimap",    "Unit",           "Ally",
                        "Opponent",       "AIAlly", "EntityAlly", "EntityOpponent", "UnitGoast",
                        "Wall",           "Entity", "Peacock",    "Ground"};
  std::set<int> seen;
  for (const char* name : game) {
    int layer = LayerMask::NameToLayer(name);
    EXPECT_GE(layer, 0) << name;
    EXPECT_LT(layer, 32) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name);
    seen.insert(layer);
  }
  // A set drops repeats, so fourteen entries prove that no two of the names share a layer.
  EXPECT_EQ(seen.size(), 14u);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("wall"), -1);  // case matters
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");

  int wall = LayerMask::NameToLayer("Wall"), ground = LayerMask::NameToLayer("Ground");
  // An unknown name adds no bit. NameToLayer gives -1 for it, which must never be used as a shift
  // count.
  EXPECT_EQ(LayerMask::GetMask("Wall", "Ground", "Missing"), (1 << wall) | (1 << ground));
  EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
  EXPECT_EQ(LayerMask::GetMask(), 0);
  LayerMask mask = LayerMask::GetMask("Wall");
  EXPECT_TRUE(mask.Contains(wall));
  EXPECT_FALSE(mask.Contains(ground));
  // A mask of -1 has all 32 bits set, yet layer -1, the result of a failed lookup, must not count
  // as contained. Layer 31 is the sign bit and must.
  EXPECT_FALSE(LayerMask(-1).Contains(-1));
  EXPECT_TRUE(LayerMask(-1).Contains(31));
}

TEST(LayerSettings, BadEntriesAreReportedAndSkipped) {
  test::TestWorld w;
  auto file = w.dataDir() / "Layers.json";
  std::ofstream(file) << R"({"layers": [
      {"layer": 8, "name": "Good"},
      {"layer": 2, "name": "Renamed"},
      {"layer": 9, "name": "Good"},
      {"layer": 40, "name": "Far"},
      {"layer": 10},
      {"layer": 11, "name": "Other"}],
    "ignoreCollisions": [["Good", "Other"], ["Good", "Nowhere"]]})";
  LogCapture capture;
  LayerSettings settings;
  settings.Load(file);
  EXPECT_EQ(settings.NameToLayer("Good"), 8);
  EXPECT_EQ(settings.NameToLayer("Other"), 11);
  EXPECT_EQ(settings.NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(settings.NameToLayer("Renamed"), -1);
  // One pair in the file sets both directions: 8 ignores 11 and 11 ignores 8.
  EXPECT_EQ(settings.ignoredWith(8), 1u << 11);
  EXPECT_EQ(settings.ignoredWith(11), 1u << 8);
  // The five are the renamed built-in 2, the second "Good", layer 40, the entry with no name and
  // the pair naming "Nowhere".
  EXPECT_EQ(capture.Count(LogType::Error), 5);

  capture.Clear();
  std::ofstream(file) << "{ not json";
  settings.Load(file);
  EXPECT_EQ(settings.NameToLayer("Good"), -1);
  EXPECT_EQ(settings.NameToLayer("UI"), 5);
  EXPECT_EQ(capture.Count(LogType::Error, "not valid JSON"), 1);

  capture.Clear();  // a good layer beside nesting deeper than any JSON we read
  std::ofstream(file) << R"({"layers": [{"layer": 8, "name": "Good"}], "x": )" << std::string(100000, '[')
                      << std::string(100000, ']') << "}";
  // A file that fails to parse contributes nothing, so even the well-formed "Good" entry is
  // absent.
  settings.Load(file);
  EXPECT_EQ(settings.NameToLayer("Good"), -1);
  EXPECT_EQ(capture.Count(LogType::Error, "not valid JSON"), 1);

  settings.Load(w.dataDir() / "missing.json");
  EXPECT_EQ(capture.Count(LogType::Warning, "not found"), 1);
}

TEST(Collider2D, BoundsAndRadiusFollowTheTransform) {
  test::TestWorld w;
  auto* go = GameObject::Create("marker");
  go->transform()->SetPosition({1, 2, 3});
  go->transform()->SetLocalScale({2, 3, 1});
  auto* circle = go->AddComponent<CircleCollider2D>();
  circle->SetRadius(0.5f);
  circle->SetOffset({1, 0});
  Bounds b = circle->bounds();
  // The offset is scaled before it is added: x is 1 + 1 * 2 = 3. The radius takes the larger
  // scale, 0.5 * 3 = 1.5.
  EXPECT_EQ(b.center, Vector3(3, 2, 3));
  EXPECT_EQ(b.extents, Vector3(1.5f, 1.5f, 0));

  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({1, 2});
  b = box->bounds();
  EXPECT_EQ(b.center, Vector3(1, 2, 3));
  // Half of size times scale: 1 * 2 / 2 = 1 and 2 * 3 / 2 = 3. A quarter turn then swaps the two.
  EXPECT_EQ(b.extents, Vector3(1, 3, 0));
  go->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
  b = box->bounds();
  EXPECT_EQ(b.extents, Vector3(3, 1, 0));
}
