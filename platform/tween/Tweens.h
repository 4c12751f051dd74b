#pragma once
// The tween engine on the current world: value tweens on a getter/setter pair
// (float, int, Vector2, Vector3, Color), sequences, kills by target (any
// pointer; an engine object target also ends its tweens when destroyed).
// Shortcuts for transforms, alpha, shake and punch: TweenShortcuts.h.
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace platform {

struct Tweens {
  // Plays at once (OutQuad unless told otherwise), reads its start from the
  // getter when it starts, is killed when complete unless SetAutoKill(false).
  // T is taken from the end value: To(get, set, 1.0f, 0.5f) is a float tween.
  template <class T>
  requires detail::kTweenValue<T>
  static Tweener<T> To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    auto core = TweenManager::Current().Create<detail::ValueTweenCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end = endValue;
    core->duration = duration > 0 ? duration : 0.0f;
    return Tweener<T>(std::move(core));
  }

  static Sequence CreateSequence();

  // Each returns how many tweens it killed; complete = true first brings each
  // to its end value and fires its completion (not for destroyed targets).
  static int Kill(const void* target, bool complete = false);
  static int Kill(const Object* target, bool complete = false) {
    return Kill(static_cast<const void*>(target), complete);
  }
  static int KillAll(bool complete = false);
  static std::vector<Tween> TweensOf(const void* target);
  static bool IsTweening(const void* target);
};

}  // namespace platform
