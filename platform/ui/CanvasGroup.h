#pragma once
// Alpha, interactable and raycast-blocking flags for a whole subtree. Groups
// combine down the hierarchy (alpha multiplies, a false flag wins) until a
// group that ignores its parents; a disabled group has no effect.
#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace platform {

class Transform;

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The combined state at an object, from the groups on it and above it.
  static bool AllowsInteraction(const Transform* at);
  static bool AllowsRaycasts(const Transform* at);
  static float CombinedAlpha(const Transform* at);

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};
ZCLASS(CanvasGroup, Component,
       FIELDS(FIELD("alpha", alpha_), FIELD("interactable", interactable_), FIELD("blocksRaycasts", blocksRaycasts_),
              FIELD("ignoreParentGroups", ignoreParentGroups_)))

}  // namespace platform
