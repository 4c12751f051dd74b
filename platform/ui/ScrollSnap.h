#pragma once
// A carousel on a ScrollRect (same object): the content's active children are
// panels, laid side by side (optional) to sit one at a time in the viewport's
// centre. A drag ends snapping to the nearest (a quick swipe: the next) panel;
// onPanelChanged runs with the current panel when it changes (dragging: nearest).
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class ScrollSnap : public Component, public IBeginDragHandler, public IEndDragHandler {
 public:
  ZENUM_IN_CLASS(MovementAxis, int32_t, Horizontal = 0, Vertical = 1)

  MovementAxis movementAxis() const { return movementAxis_; }
  void SetMovementAxis(MovementAxis axis) { movementAxis_ = axis; }
  int startingPanel() const { return startingPanel_; }
  void SetStartingPanel(int index) { startingPanel_ = index; }
  bool automaticLayout() const { return automaticLayout_; }
  void SetAutomaticLayout(bool on) { automaticLayout_ = on; }
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  // Fraction of the remaining way covered per second of snapping (unscaled).
  float snapSpeed() const { return snapSpeed_; }
  void SetSnapSpeed(float s) { snapSpeed_ = s; }
  // Content units per second above which a release moves one panel on.
  float swipeVelocityThreshold() const { return swipeVelocityThreshold_; }
  void SetSwipeVelocityThreshold(float v) { swipeVelocityThreshold_ = v; }
  UIEvent<int>& onPanelChanged() { return onPanelChanged_; }

  // Re-reads the panels from the content, lays them out when automatic and
  // puts the current panel (the starting one the first time) in the centre at
  // once. No change event.
  void Setup();
  std::vector<RectTransform*> panels() const;
  int numberOfPanels() const { return static_cast<int>(panels().size()); }
  int currentPanel() const { return current_; }
  // Snaps to the panel (clamped); the change event runs at once.
  void GoToPanel(int index);
  void GoToNextPanel() { GoToPanel(current_ + 1); }
  void GoToPreviousPanel() { GoToPanel(current_ - 1); }
  bool isSnapping() const { return snapping_; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void Start() override;
  void LateUpdate() override;

  ZCLASS_FRIEND;

 private:
  int axis() const { return movementAxis_ == MovementAxis::Horizontal ? 0 : 1; }
  RectTransform* Content() const;
  // How far the content must move (its parent's space) to centre the panel.
  float OffsetToCentre(int index) const;
  int NearestPanel() const;
  void Layout();
  void MoveContent(float by);
  void SetCurrent(int index);

  MovementAxis movementAxis_ = MovementAxis::Horizontal;
  int startingPanel_ = 0;
  bool automaticLayout_ = true;
  float spacing_ = 0;
  float snapSpeed_ = 10;
  float swipeVelocityThreshold_ = 100;
  UIEvent<int> onPanelChanged_;

  std::vector<Ref<RectTransform>> panels_;
  bool setUp_ = false;
  int current_ = 0;
  int target_ = 0;
  int dragStartPanel_ = 0;
  bool dragging_ = false;
  bool snapping_ = false;
};
ZCLASS(ScrollSnap, Component,
       FIELDS(FIELD("movementAxis", movementAxis_), FIELD("startingPanel", startingPanel_),
              FIELD("automaticLayout", automaticLayout_), FIELD("spacing", spacing_), FIELD("snapSpeed", snapSpeed_),
              FIELD("swipeVelocityThreshold", swipeVelocityThreshold_), FIELD("onPanelChanged", onPanelChanged_)))

}  // namespace platform
