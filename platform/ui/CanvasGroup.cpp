/*
 * Combines the groups on and above an object; three queries share one upward walk and differ in
 * what they gather. Without an enabled group the flags are true and the alpha is 1.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace platform {
namespace {

// Visits the enabled groups from `at` upwards until one ignores its parents;
// `visit` returns false to stop early.
template <class F>
void ForGroups(const Transform* at, F&& visit) {
  for (const Transform* t = at; t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!visit(*group) || group->ignoreParentGroups()) stop = true;
    }
    // Tested after the whole object is visited, so other groups beside one that ignores its
    // parents still count.
    if (stop) return;
  }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const Transform* at) {
  bool allowed = true;
  ForGroups(at, [&](const CanvasGroup& g) { return allowed = allowed && g.interactable(); });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Transform* at) {
  bool allowed = true;
  ForGroups(at, [&](const CanvasGroup& g) { return allowed = allowed && g.blocksRaycasts(); });
  return allowed;
}

float CanvasGroup::CombinedAlpha(const Transform* at) {
  float alpha = 1.0f;
  ForGroups(at, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

}  // namespace platform
