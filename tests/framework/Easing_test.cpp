/*
 * Checks easing curves, which map a time from 0 to 1 onto a path between two values. One table
 * drives every listed curve through its type at a known point, then through the function looked up
 * for that type. Further tests cover scaling to a range, overshoot on vectors, Bezier paths,
 * custom curves and the setting that chooses between them. An unknown type or kind falls back to
 * the start value, and for unknown types this is logged.
 */
#include "framework/utilities/Easing.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace {

using platform::Color;
using platform::Quaternion;
using platform::Vector3;
using Zindle::EaseType;
using Zindle::Easing;

struct CurveCase {
  EaseType type;
  float t;
  float expected;  // from 0 to 1
};

// One point inside every curve, reached through the type table.
TEST(Easing, EveryCurveThroughItsTypeAtOnePoint) {
  // The in-out curves are sampled away from the middle, because such symmetric curves pass through
  // 0.5 there and could not be told apart. InOutQuad at 0.75, for example, is 1 - 0.5 * 0.5 / 2 =
  // 0.875.
  const CurveCase cases[] = {
      {EaseType::Linear, 0.3f, 0.3f},
      {EaseType::InQuad, 0.5f, 0.25f},
      {EaseType::OutQuad, 0.5f, 0.75f},
      {EaseType::InOutQuad, 0.75f, 0.875f},
      {EaseType::InQuart, 0.5f, 0.0625f},
      {EaseType::OutQuart, 0.5f, 0.9375f},
      {EaseType::InOutQuart, 0.25f, 0.03125f},
      {EaseType::InQuint, 0.5f, 0.03125f},
      {EaseType::OutQuint, 0.5f, 0.96875f},
      {EaseType::InOutQuint, 0.75f, 0.984375f},
      {EaseType::InCubic, 0.5f, 0.125f},
      {EaseType::OutCubic, 0.5f, 0.875f},
      {EaseType::InOutCubic, 0.75f, 0.9375f},
      {EaseType::InExpo, 0.5f, 0.03125f},
      {EaseType::OutExpo, 0.5f, 0.96875f},
      {EaseType::InOutExpo, 0.25f, 0.015625f},
      {EaseType::InCirc, 0.5f, 0.1339746f},
      {EaseType::OutCirc, 0.5f, 0.8660254f},
      {EaseType::InOutCirc, 0.25f, 0.0669873f},
      {EaseType::InSine, 0.5f, 0.2928932f},
      {EaseType::OutSine, 0.5f, 0.7071068f},
      {EaseType::InOutSine, 0.25f, 0.1464466f},
      {EaseType::InElastic, 0.75f, -0.125f},
      {EaseType::OutElastic, 0.25f, 1.125f},
      {EaseType::InOutElastic, 0.375f, -0.0625f},
      {EaseType::InBounce, 0.5f, 0.234375f},
      {EaseType::OutBounce, 0.5f, 0.765625f},
      {EaseType::InOutBounce, 0.25f, 0.1171875f},
      {EaseType::InBack, 0.5f, -0.0876975f},
      {EaseType::OutBack, 0.5f, 1.0876975f},
      {EaseType::InOutBack, 0.25f, -0.0996818f},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(platform::EnumName(c.type));
    EXPECT_NEAR(Easing::Ease(c.type, 0.0f, 1.0f, c.t), c.expected, 2e-6f);
    // The curve itself clamps t and lands on both ends.
    auto f = Easing::Function(c.type);
    // Stops here when the lookup gives null, since the next lines call the function through this
    // pointer.
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f(3.0f, 5.0f, -1.0f), 3.0f, 1e-5f);
    EXPECT_NEAR(f(3.0f, 5.0f, 2.0f), 5.0f, 1e-5f);
  }
}

TEST(Easing, FloatFormsKeepTheEndsAndScaleToTheRange) {
  // The curve's fraction is scaled to the range: 0.5 squared is 0.25, and 10 + 0.25 * 10 is 12.5.
  EXPECT_FLOAT_EQ(Easing::Ease(EaseType::InQuad, 10, 20, 0.5f), 12.5f);
  EXPECT_FLOAT_EQ(Easing::Ease(EaseType::OutQuad, 10, 20, 0.5f), 17.5f);
  EXPECT_FLOAT_EQ(Easing::Ease(EaseType::Linear, 10, 20, 2.0f), 20.0f);
  EXPECT_FLOAT_EQ(Easing::Ease(EaseType::OutBack, 10, 20, -0.1f), 10.0f);
  // The exact-end curves give the ends themselves, not a near value.
  EXPECT_EQ(Easing::InOutElastic(10, 20, 1.0f), 20.0f);
  // The bare formula 1 - 2^(-10t) reaches only about 0.999 at t = 1, which would give 19.99, so
  // the end needs its own case. InExpo has the same gap at t = 0, where it would give about 10.01.
  EXPECT_EQ(Easing::OutExpo(10, 20, 1.0f), 20.0f);
  EXPECT_EQ(Easing::InExpo(10, 20, 0.0f), 10.0f);
  // The result is 7 - 3; the 100 does not enter into it.
  EXPECT_FLOAT_EQ(Easing::Difference(100, 3, 7), 4.0f);
}

TEST(Easing, VectorRotationAndColourFormsDoNotClampOvershoot) {
  Vector3 v = Easing::Ease(EaseType::InBack, Vector3{0, 0, 0}, Vector3{10, 20, 0}, 0.5f);
  // InBack dips below its start: -0.0876975 times 10 and times 20 gives these values. Clamping the
  // fraction to 0..1 would flatten them to 0.
  EXPECT_NEAR(v.x, -0.876975f, 1e-5f);
  EXPECT_NEAR(v.y, -1.75395f, 1e-5f);
  Color c = Easing::Ease(EaseType::Linear, Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 0.25f);
  EXPECT_FLOAT_EQ(c.a, 0.25f);
  Quaternion q = Easing::Ease(EaseType::Linear, Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0.0f, 0.1f);
  EXPECT_TRUE(Easing::Ease(EaseType::InBack, Vector3{1, 2, 3}, Vector3{}, 0.0f).ExactlyEquals(Vector3{1, 2, 3}));

  Vector3 a{4, 0, 0}, b{0, 8, 0}, d{0, 0, 12};
  // The weights at 0.5 are 0.25, 0.5 and 0.25, so the points contribute 4 * 0.25 = 1, 8 * 0.5 = 4
  // and 12 * 0.25 = 3.
  EXPECT_EQ(Easing::Bezier(EaseType::Linear, a, b, d, 0.5f), (Vector3{1, 4, 3}));
  EXPECT_EQ(Easing::Bezier(EaseType::Linear, a, b, d, 1.5f), d);  // the curve clamps t
}

// Shows that Ease takes any type with an Evaluate(float) method. It returns t unchanged, so 5 to 7
// at 0.5 gives 6.
struct HalfCurve {
  float Evaluate(float t) const { return t; }
};

TEST(Easing, CurveAndSettingForms) {
  EXPECT_FLOAT_EQ(Easing::Ease(HalfCurve{}, 5.0f, 7.0f, 0.5f), 6.0f);
  EXPECT_FLOAT_EQ(Easing::Ease(HalfCurve{}, 5.0f, 7.0f, 1.0f), 7.0f);

  Zindle::EasingType setting;
  setting.ease = EaseType::InQuad;  // ignored while the kind is None
  // Kind None behaves as linear, giving the midpoint 15 where InQuad would give 12.5.
  EXPECT_FLOAT_EQ(Easing::Ease(setting, 10, 20, 0.5f), 15.0f);
  setting.easeKind = Zindle::EasingKind::Ease;
  EXPECT_FLOAT_EQ(Easing::Ease(setting, 10, 20, 0.5f), 12.5f);
  setting.easeKind = Zindle::EasingKind::Curve;
  setting.curve.evaluate = [](float t) { return t * t * t; };
  EXPECT_FLOAT_EQ(Easing::Ease(setting, 0, 8, 0.5f), 1.0f);
  // The curve turns 0.5 into 0.125 before the path is evaluated. The end point's weight is that
  // squared, 1/64.
  EXPECT_EQ(Easing::Bezier(setting, Vector3{}, Vector3{}, Vector3{8, 0, 0}, 0.5f),
            (Vector3{1.0f / 64.0f * 8.0f, 0, 0}));
  setting.easeKind = static_cast<Zindle::EasingKind>(7);
  EXPECT_FLOAT_EQ(Easing::Ease(setting, 10, 20, 0.5f), 10.0f);
  // Enums are stored as numbers, even one outside the known kinds, and the curve is not part of
  // the stored form.
  EXPECT_EQ(platform::ToJson(setting), R"({"easeKind":7,"ease":1})");
}

TEST(Easing, TypeOutsideTheTableIsLoggedAndGivesFrom) {
  test::TestWorld w;
  platform::LogCapture capture(true);
  // This value and -1 below test both sides of the table, so the lookup needs a lower bound check
  // as well as an upper one.
  const auto bad = static_cast<EaseType>(31);
  EXPECT_EQ(Easing::Function(bad), nullptr);
  EXPECT_EQ(Easing::Function(static_cast<EaseType>(-1)), nullptr);
  EXPECT_FLOAT_EQ(Easing::Ease(bad, 3, 9, 0.5f), 3.0f);
  EXPECT_TRUE(Easing::Ease(bad, Vector3{1, 1, 1}, Vector3{}, 0.5f).ExactlyEquals(Vector3{1, 1, 1}));
  // The four calls above leave two entries in total, so adding another bad call may change this
  // count.
  EXPECT_EQ(capture.entries().size(), 2u);
}

}  // namespace
