#pragma once
// The UI event system of a world, run at each frame start after input sampling:
// it sizes root canvases to the screen and routes each pointer (fingers by id,
// the mouse as -1) to the topmost raycast target, delivering down, up, click and
// drag to the first object up from it that handles them. It holds the selection.
#include <map>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class EventSystem {
 public:
  // The current world's event system, hooked into its frame loop on first use.
  static EventSystem& current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Sends deselect to the old selection and select to the new one; refused
  // (with an error line) while a select or deselect handler is running.
  void SetSelectedGameObject(GameObject* selected);
  // How far (pixels) a pressed pointer must move before a drag begins.
  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

  // Every raycast target under the screen point, topmost first: overlay
  // canvases above camera ones (those by camera depth), then by effective
  // sorting order, then later-created root canvases, then draw order (later
  // siblings on top). Only active, enabled graphics with raycastTarget count,
  // inside enabled canvases and canvas groups that block raycasts. A hit's
  // world position lies on the canvas plane for camera canvases and is the
  // main camera's ScreenToWorldPoint(x, y, 0) for overlay ones.
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;

  // What one pointer step did: the object that took the press, the one that
  // got a click, the one that takes the drag (each null when none).
  struct PointerOutcome {
    Ref<GameObject> pressed;
    Ref<GameObject> clicked;
    Ref<GameObject> dragged;
  };
  // One step of one pointer at `position`: went down this step, went up this
  // step, or neither (moved or held). Device input and UITest both come here.
  PointerOutcome ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released);
  // The live state of a pointer; null when it has none.
  PointerEventData* GetPointerData(int pointerId);

 private:
  void PollInput();
  void ProcessPress(PointerEventData& data, bool pressed, bool released, PointerOutcome& outcome);
  void ProcessDrag(PointerEventData& data);
  void DeselectIfSelectionChanged(GameObject* currentOverGo);

  bool hooked_ = false;
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  int pixelDragThreshold_ = 10;
};

}  // namespace platform
