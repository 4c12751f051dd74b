/*
 * Builds ready-made tweens on transforms and colours in two ways. Moves, scales and fades hand a
 * getter and setter pair to Tweens::To; shake and punch work out a list of offsets up front, which
 * MakePath plays through a PathTweenCore. The transform lambdas hold a raw pointer, so the target
 * set on the tween is what ties its life to the object.
 */
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Quaternion.h"

namespace platform {
namespace {

// Visits origin + each offset in turn and comes back to the origin, in equal
// parts of the duration.
class PathTweenCore : public detail::TweenCore {
 public:
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  std::vector<Vector3> offsets;
  // Read once at startup. Each step adds an offset to this value, not to the current one, so
  // rounding does not pile up and the path can end exactly here.
  Vector3 origin;

  void Release() override {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
  }

 protected:
  void Startup() override {
    if (getter) origin = getter();
  }
  // Two offsets make three segments: a k of 0.5 gives at = 1.5, so i is 1, frac is 0.5 and the
  // value lies halfway from offsets[0] to offsets[1].
  void Apply(int64_t loopIndex, double local) override {
    const auto segments = static_cast<double>(offsets.size() + 1);
    // Clamped because a negative k could not be cast to an index; an ease that overshoots is held
    // at the ends.
    double k = std::clamp(static_cast<double>(Eased(static_cast<float>(LoopFraction(loopIndex, local)))), 0.0, 1.0);
    double at = k * segments;
    // At k = 1 the plain cast would give one index too many. With two offsets at is 3, i is held
    // at 2 and frac becomes 1, which lands on the zero offset and so on the origin.
    size_t i = std::min(static_cast<size_t>(at), offsets.size());
    auto frac = static_cast<float>(at - static_cast<double>(i));
    Vector3 from = i == 0 ? Vector3::zero() : offsets[i - 1];
    Vector3 to = i == offsets.size() ? Vector3::zero() : offsets[i];
    Vector3 value = origin + Vector3::LerpUnclamped(from, to, frac);
    if (snapping) value = detail::Snap(value);
    if (setter) setter(value);
  }
};

bool Usable(Transform* t) { return !IsNull(t); }

// Rounds to the nearest whole turn, halves upwards: vibrato 10 over 0.25 seconds is 2.5 and gives
// 3. The result is at least 1 even for zero or negative input, so callers can divide by it and
// their offset list is not empty.
int Turns(int vibrato, float duration) {
  return std::max(1,
                  static_cast<int>(std::lround(static_cast<double>(std::max(0, vibrato)) * std::max(0.0f, duration))));
}

enum class PathOf { LocalPosition, LocalScale };

Tween MakePath(Transform* transform, float duration, std::vector<Vector3> offsets, PathOf what) {
  // The core is already playing when Create returns, but it moves only in a manager update, so its
  // fields can still be filled in below.
  auto core = TweenManager::Current().Create<PathTweenCore>();
  if (what == PathOf::LocalScale) {
    core->getter = [transform] { return transform->localScale(); };
    core->setter = [transform](Vector3 v) { transform->SetLocalScale(v); };
  } else {
    core->getter = [transform] { return transform->localPosition(); };
    core->setter = [transform](Vector3 v) { transform->SetLocalPosition(v); };
  }
  core->offsets = std::move(offsets);
  core->duration = std::max(0.0f, duration);
  // Keeps the segments equal in time; any fading of the swing is already in the offsets.
  core->ease = Ease::Linear;
  core->SetTarget(transform);
  return Tween(core);
}

}  // namespace

Tweener<Vector3> TweenMove(Transform* t, const Vector3& end, float duration, bool snapping) {
  if (!Usable(t)) return {};
  return Tweens::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration)
      .SetTarget(t)
      .SetSnapping(snapping);
}

Tweener<Vector3> TweenLocalMove(Transform* t, const Vector3& end, float duration, bool snapping) {
  if (!Usable(t)) return {};
  return Tweens::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration)
      .SetTarget(t)
      .SetSnapping(snapping);
}

Tweener<float> TweenLocalMoveX(Transform* t, float end, float duration, bool snapping) {
  if (!Usable(t)) return {};
  return Tweens::To([t] { return t->localPosition().x; },
                    [t](float x) {
                      // Re-reads the whole position at every step and replaces one axis, so tweens
                      // on the other axes can run at the same time.
                      Vector3 p = t->localPosition();
                      p.x = x;
                      t->SetLocalPosition(p);
                    },
                    end, duration)
      .SetTarget(t)
      .SetSnapping(snapping);
}

Tweener<float> TweenLocalMoveY(Transform* t, float end, float duration, bool snapping) {
  if (!Usable(t)) return {};
  return Tweens::To([t] { return t->localPosition().y; },
                    [t](float y) {
                      Vector3 p = t->localPosition();
                      p.y = y;
                      t->SetLocalPosition(p);
                    },
                    end, duration)
      .SetTarget(t)
      .SetSnapping(snapping);
}

Tweener<Vector3> TweenScale(Transform* t, const Vector3& end, float duration) {
  if (!Usable(t)) return {};
  return Tweens::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration)
      .SetTarget(t);
}

Tweener<Vector3> TweenScale(Transform* t, float end, float duration) {
  return TweenScale(t, Vector3{end, end, end}, duration);
}

Tweener<float> TweenScaleX(Transform* t, float end, float duration) {
  if (!Usable(t)) return {};
  return Tweens::To([t] { return t->localScale().x; },
                    [t](float x) {
                      Vector3 s = t->localScale();
                      s.x = x;
                      t->SetLocalScale(s);
                    },
                    end, duration)
      .SetTarget(t);
}

Tweener<float> TweenFade(Object* target, std::function<Color()> getColor, std::function<void(Color)> setColor,
                         float endAlpha, float duration) {
  // Calling an empty std::function throws, so a missing callback gives an empty handle instead of
  // a tween.
  if (!getColor || !setColor) return {};
  auto get = [getColor] { return getColor().a; };
  auto set = [getColor, setColor](float a) {
    Color c = getColor();
    c.a = a;
    setColor(c);
  };
  return Tweens::To(get, set, endAlpha, duration).SetTarget(target);
}

Tween TweenShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                         bool snapping, bool fadeOut) {
  if (!Usable(t)) return {};
  EngineRandom& random = TweenManager::Current().world()->random();
  const int turns = Turns(vibrato, duration);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vector3> offsets;
  offsets.reserve(static_cast<size_t>(turns));
  // Stays a plain direction without strength or fade, because each turn is derived from the one
  // before.
  Vector3 direction = random.onUnitSphere();
  for (int i = 0; i < turns; ++i) {
    if (i > 0) {
      // Back the other way, turned by up to `randomness` about a random axis.
      Vector3 axis = Vector3::Cross(direction, random.onUnitSphere()).normalized();
      // A random vector parallel to the direction has a zero cross product and gives no axis, so
      // up is tried next.
      if (axis == Vector3::zero()) axis = Vector3::Cross(direction, Vector3::up()).normalized();
      // Reached when the direction is itself vertical; right is then perpendicular to it.
      if (axis == Vector3::zero()) axis = Vector3::right();
      // With randomness 0 each turn is the exact opposite of the last.
      direction = Quaternion::AngleAxis(random.Range(-randomness, randomness), axis) * (-direction);
    }
    // Four turns fade as 1, 0.75, 0.5 and 0.25. The last offset is not zero; the path's closing
    // segment leads back to the start.
    float fade = fadeOut ? static_cast<float>(turns - i) / static_cast<float>(turns) : 1.0f;
    // Scaled per axis, so a zero strength component keeps that axis still.
    offsets.push_back(Vector3::Scale(direction, strength) * fade);
  }
  Tween tween = MakePath(t, duration, std::move(offsets), PathOf::LocalPosition);
  return tween.SetSnapping(snapping);
}

Tween TweenShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
  return TweenShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}

Tween TweenPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  if (!Usable(t)) return {};
  const int turns = Turns(vibrato, duration);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vector3> offsets;
  offsets.reserve(static_cast<size_t>(turns));
  for (int i = 0; i < turns; ++i) {
    float decay = static_cast<float>(turns - i) / static_cast<float>(turns);
    // Even turns go towards the punch, odd ones past the start. A punch of 1 with four turns and
    // elasticity 0.5 gives 1, -0.375, 0.5, -0.125; with elasticity 0 the odd turns just return to
    // the start scale.
    offsets.push_back(i % 2 == 0 ? punch * decay : punch * (-decay * elasticity));
  }
  return MakePath(t, duration, std::move(offsets), PathOf::LocalScale);
}

}  // namespace platform
