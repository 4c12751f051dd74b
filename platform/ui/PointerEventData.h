#pragma once
// What UI event handlers receive: BaseEventData (the event system, a used
// flag), RaycastResult (what a screen point hit) and PointerEventData (one
// pointer's press, drag and release: screen positions, the objects involved).
// Object links are weak: they read null once the object is destroyed.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"

namespace platform {

class EventSystem;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
  virtual ~BaseEventData() = default;

  EventSystem* eventSystem() const { return eventSystem_; }
  GameObject* selectedObject() const;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

struct RaycastResult {
  Ref<GameObject> gameObject;
  // Camera of the hit canvas; null for an overlay canvas.
  Ref<Camera> eventCamera;
  float distance = 0;
  int index = 0;         // place in the sorted hit list
  int depth = 0;         // draw order within its canvas tree
  int sortingOrder = 0;  // the canvas's effective order
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;

  bool isValid() const { return gameObject.get() != nullptr; }
  void Clear() { *this = RaycastResult(); }
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

  int pointerId = -1;  // touches: the finger id; the mouse: -1 (left button)
  InputButton button = InputButton::Left;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // since the previous event of this pointer
  Vector2 pressPosition;  // where it went down
  float clickTime = 0;    // unscaled time of the last press
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // the object that took the press (or would take the click)
  Ref<GameObject> rawPointerPress;  // the object hit at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;

  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace platform
