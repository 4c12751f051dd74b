/*
 * Checks keyframe curves against values worked out by hand: on the keys, between them, outside
 * their range, with weighted or infinite tangents, and after a trip through JSON. The curves are
 * built directly or read from text, so no world or clock takes part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Json.h"
#include "platform/tween/AnimationCurve.h"

using namespace platform;

TEST(AnimationCurve, ThreeFlatKeysPeakAtTheMiddleKeyAndMoveSmoothlyBetween) {
  AnimationCurve curve({Keyframe(0, 0), Keyframe(0.5f, 2), Keyframe(1, 1)});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1);  // Hermite half-way with flat tangents
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 1.5f);
  float previous = curve.Evaluate(0);
  for (float t = 0.01f; t <= 0.5f; t += 0.01f) {
    float v = curve.Evaluate(t);
    EXPECT_GE(v, previous) << t;
    EXPECT_LE(v, 2.0f) << t;
    previous = v;
  }
  // Flat at the peak: neighbours differ from it only to second order.
  EXPECT_NEAR(curve.Evaluate(0.49f), 2, 0.005);
  // At s = 0.02 into a segment, flat-tangent easing has covered 3s² - 2s³ = 0.001184 of its
  // height. That is about 0.0024 on the left, where the curve rises by 2, and 0.0012 here, where
  // it falls by 1.
  EXPECT_NEAR(curve.Evaluate(0.51f), 2, 0.005);
}

TEST(AnimationCurve, Constructors) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // 3 * 0.25² - 2 * 0.25³ = 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  AnimationCurve flat = AnimationCurve::Constant(0, 1, 3);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.3f), 3);
  // A curve without keys gives 0; one with a single key gives that key's value even far before it.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
  EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(1, 7)}).Evaluate(-5), 7);
}

TEST(AnimationCurve, WrapModesBeforeAndAfterTheKeys) {
  struct Case {
    WrapMode mode;
    float time;
    float expected;
  };
  const Case cases[] = {
      {WrapMode::Clamp, -0.25f, 0},       {WrapMode::Clamp, 1.25f, 1},         {WrapMode::ClampForever, 3, 1},
      {WrapMode::Loop, -0.25f, 0.75f},    {WrapMode::Loop, 1.25f, 0.25f},      {WrapMode::Loop, 3.5f, 0.5f},
      {WrapMode::PingPong, 1.25f, 0.75f}, {WrapMode::PingPong, -0.25f, 0.25f}, {WrapMode::PingPong, 2.25f, 0.25f},
  };
  for (const Case& c : cases) {
    // On this line the value equals the time, so each expected number is the wrapped time itself:
    // PingPong turns 1.25 into 2 - 1.25 = 0.75, and Loop turns -0.25 into 1 - 0.25 = 0.75.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.SetPreWrapMode(c.mode);
    curve.SetPostWrapMode(c.mode);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5) << static_cast<int>(c.mode) << " at " << c.time;
  }
}

TEST(AnimationCurve, WeightsAndSteps) {
  // Weights of a third are the plain Hermite curve.
  AnimationCurve plain({Keyframe(0, 0, 0, 2), Keyframe(1, 1, -1, 0)});
  AnimationCurve third({Keyframe(0, 0, 0, 2, 1.0f / 3, 1.0f / 3), Keyframe(1, 1, -1, 0, 1.0f / 3, 1.0f / 3)});
  for (float t : {0.1f, 0.4f, 0.8f}) EXPECT_NEAR(third.Evaluate(t), plain.Evaluate(t), 1e-5) << t;
  // Heavier weights change the shape but not the ends.
  AnimationCurve heavy({Keyframe(0, 0, 0, 2, 0.9f, 0.9f), Keyframe(1, 1, -1, 0, 0.9f, 0.9f)});
  EXPECT_GT(std::fabs(heavy.Evaluate(0.4f) - plain.Evaluate(0.4f)), 0.01f);
  EXPECT_NEAR(heavy.Evaluate(1), 1, 1e-6);
  // An infinite tangent holds the left key's value until the next key.
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
  // The hold excludes its right end: 0.99 still gives 1, and the next key's own time gives 5.
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, ReadsFromJsonWithKeysSorted) {
  // The key at time 0 comes second in the text, so finding it at the front shows the sort. The
  // pre-wrap mode is left out and stays Clamp.
  Result<AnimationCurve> curve = FromJson<AnimationCurve>(R"({
    "keys": [{"time": 1, "value": 1}, {"time": 0, "value": 0}, {"time": 0.5, "value": 2}],
    "postWrapMode": 2})");
  // A failed read must end the test here, because the lines below dereference the result.
  ASSERT_TRUE(curve.ok()) << curve.message();
  EXPECT_FLOAT_EQ(curve->keys().front().time, 0);
  EXPECT_FLOAT_EQ(curve->Evaluate(0.5f), 2);
  EXPECT_EQ(curve->postWrapMode(), WrapMode::Loop);
  EXPECT_EQ(curve->preWrapMode(), WrapMode::Clamp);

  Result<AnimationCurve> back = FromJson<AnimationCurve>(ToJson(*curve));
  ASSERT_TRUE(back.ok());
  EXPECT_FLOAT_EQ(back->Evaluate(1.25f), curve->Evaluate(1.25f));

  Result<AnimationCurve> bad = FromJson<AnimationCurve>(R"({"keys": [{"time": "late"}]})");
  ASSERT_FALSE(bad.ok());
  // The message gives the path to the bad value, list index included.
  EXPECT_NE(bad.message().find("keys[0].time"), std::string::npos) << bad.message();
}
