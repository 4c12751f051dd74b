/*
 * These tests pin the field names and number formats that the mirror types write to JSON, and
 * check that each one converts to and from its engine type. One record holding every mirror type
 * is filled from engine values, stored, loaded and compared again. The defaults are checked apart,
 * because they differ from the engine's neutral values.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/serialisation/SerializeColor.h"
#include "framework/serialisation/SerializeQuaternion.h"
#include "framework/serialisation/SerializeRengeInt.h"
#include "framework/serialisation/SerializeVector2.h"
#include "framework/serialisation/SerializeVector2Int.h"
#include "framework/serialisation/SerializeVector3.h"
#include "framework/serialisation/SerializeVector3Int.h"
#include "framework/serialisation/SerializeVector4.h"
#include "platform/core/Class.h"
#include "platform/core/Json.h"

namespace {

using namespace platform;
using namespace Zindle;

// A saved record keeps engine values in mirror fields and reads them back
// without naming the conversion.
struct Pose {
  SerializeVector2 v2;
  SerializeVector2Int v2i;
  SerializeVector3 v3;
  SerializeVector3Int v3i;
  SerializeVector4 v4;
  SerializeQuaternion rotation;
  SerializeColor color;
  SerializeRengeInt range;
};
// The JSON expected below carries these names in this order, so renaming a field here changes the
// saved form.
ZCLASS(Pose, FIELDS(v2, v2i, v3, v3i, v4, rotation, color, range))

TEST(SerializeValues, StoredNamesAndRoundTrip) {
  Pose pose;
  // A Vector3 assigned to the two-component mirror loses its z: the 3 is not stored, and reading
  // back as Vector3 gives z = 0.
  pose.v2 = Vector3{1, 2, 3};
  pose.v2i = Vector2Int{-4, 5};
  pose.v3 = Vector3{0.5f, -1, 2};
  pose.v3i = Vector3Int{1, 2, 3};
  pose.v4 = Vector4{1, 2, 3, 4};
  pose.rotation = Quaternion::identity();
  pose.color = Color::red();
  pose.range = RangeInt{3, 7};

  const std::string json = ToJson(pose);
  EXPECT_EQ(json, R"({"v2":{"x":1.0,"y":2.0},"v2i":{"x":-4,"y":5},"v3":{"x":0.5,"y":-1.0,"z":2.0},)"
                  R"("v3i":{"x":1,"y":2,"z":3},"v4":{"x":1.0,"y":2.0,"z":3.0,"w":4.0},)"
                  R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"color":{"r":1.0,"g":0.0,"b":0.0,"a":1.0},)"
                  R"("range":{"start":3,"langth":7}})");

  auto back = FromJson<Pose>(json);
  ASSERT_TRUE(back.ok());
  // Initialising from the field without a cast checks that the conversion is implicit. The casts
  // further down only pick the type to compare.
  Vector3 v3FromV2 = back->v2;
  EXPECT_TRUE(v3FromV2.ExactlyEquals(Vector3{1, 2, 0}));
  EXPECT_EQ(static_cast<Vector2Int>(back->v2i), (Vector2Int{-4, 5}));
  EXPECT_TRUE(static_cast<Vector3>(back->v3).ExactlyEquals(Vector3{0.5f, -1, 2}));
  EXPECT_EQ(static_cast<Vector3Int>(back->v3i), (Vector3Int{1, 2, 3}));
  EXPECT_TRUE(static_cast<Quaternion>(back->rotation).ExactlyEquals(Quaternion::identity()));
  EXPECT_EQ(static_cast<Color>(back->color), Color::red());
  RangeInt range = back->range;
  EXPECT_EQ(range, (RangeInt{3, 7}));
  // The second number is a length and not an end position: 3 + 7 = 10.
  EXPECT_EQ(range.end(), 10);
}

TEST(SerializeValues, DefaultsAreAllZero) {
  // A default rotation has w = 0, so it is not the identity, which has w = 1. Code that needs a
  // neutral rotation must assign one.
  EXPECT_EQ(ToJson(SerializeQuaternion{}), R"({"x":0.0,"y":0.0,"z":0.0,"w":0.0})");
  // Alpha starts at 0 too, so a default colour is fully transparent black.
  EXPECT_EQ(ToJson(SerializeColor{}), R"({"r":0.0,"g":0.0,"b":0.0,"a":0.0})");
  EXPECT_EQ(static_cast<Color>(SerializeColor(0.1f, 0.2f, 0.3f, 0.4f)), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

}  // namespace
