#pragma once
// A curve of keys (time, value, in/out tangents, optional weights) kept sorted
// by time: cubic Hermite between keys (Bezier on weighted sides, a step on an
// infinite tangent), wrap modes outside them; no keys evaluates to 0.
// JSON: {"keys": [...], "preWrapMode": n, "postWrapMode": n}.
#include <string_view>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Result.h"

namespace platform {

// Numbered as the engine numbers them; for curves Once, Default and
// ClampForever clamp like Clamp.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  float inWeight = 1.0f / 3.0f;  // used only when weightedMode says so
  float outWeight = 1.0f / 3.0f;
  WeightedMode weightedMode = WeightedMode::None;

  Keyframe() = default;
  Keyframe(float t, float v) : time(t), value(v) {}
  Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
  Keyframe(float t, float v, float in, float out, float inW, float outW)
      : time(t),
        value(v),
        inTangent(in),
        outTangent(out),
        inWeight(inW),
        outWeight(outW),
        weightedMode(WeightedMode::Both) {}
};
ZCLASS(Keyframe, FIELDS(time, value, inTangent, outTangent, inWeight, outWeight, weightedMode))

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line: both tangents the slope.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: an S from start to end.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }
  // Inserts in time order; -1 (and no change) when a key already has that time.
  int AddKey(const Keyframe& key);

  WrapMode preWrapMode() const { return preWrapMode_; }
  void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
  WrapMode postWrapMode() const { return postWrapMode_; }
  void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

  // The serialised form, through the field visitor.
  struct Fields {
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;
  };
  Fields ToFields() const { return {keys_, preWrapMode_, postWrapMode_}; }
  static AnimationCurve FromFields(Fields fields);

 private:
  float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::Clamp;
  WrapMode postWrapMode_ = WrapMode::Clamp;
};
ZCLASS(AnimationCurve::Fields, FIELDS(keys, preWrapMode, postWrapMode))

// Read and written as its Fields record; keys come back sorted by time.
template <>
struct JsonTraits<AnimationCurve> {
  static constexpr const char* TypeName = "AnimationCurve";
  static void Write(JsonValue& out, const AnimationCurve& curve, WriteContext& ctx) {
    WriteJson(out, curve.ToFields(), ctx);
  }
  static Result<void> Read(const JsonValue& in, AnimationCurve& curve, ReadContext& ctx) {
    AnimationCurve::Fields fields = curve.ToFields();
    if (auto r = ReadJson(in, fields, ctx); !r) return r;
    curve = AnimationCurve::FromFields(std::move(fields));
    return Ok();
  }
};

}  // namespace platform
