#pragma once
// A canvas: the root of a tree of UI graphics. A root canvas drives its rect
// transform from the screen (overlay: screen pixels in world space; camera:
// a plane in front of its camera); nested canvases sort with their parent
// unless they override sorting. Nothing is drawn; raycasts use the state.
#include <vector>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace platform {

class RectTransform;

ZENUM(RenderMode, int32_t, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2)

class Canvas : public Component {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  Camera* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d);
  // The canvas scaler's factor when the object has an enabled one, else this.
  float scaleFactor() const;
  void SetScaleFactor(float s);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

  // No canvas above it in the hierarchy.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The camera screen points go through: null for overlay (or a camera
  // canvas without a camera), else the world camera (world space: or the main one).
  Camera* eventCamera() const;
  // The order it sorts by: its own when root or overriding, else its parent canvas's.
  int effectiveSortingOrder() const;

  // Root canvases of the current world re-read the screen and their camera.
  static void ForceUpdateCanvases();
  // Enabled canvases on active objects of the current world, in enabling order.
  static std::vector<Canvas*> ActiveCanvases();
  // Places this canvas's rect transform when it is a root screen-space canvas.
  void UpdateRootRect();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
};
ZCLASS(Canvas, Component,
       FIELDS(FIELD("renderMode", renderMode_), FIELD("sortingOrder", sortingOrder_),
              FIELD("overrideSorting", overrideSorting_), FIELD("worldCamera", worldCamera_),
              FIELD("planeDistance", planeDistance_), FIELD("scaleFactor", scaleFactor_),
              FIELD("referencePixelsPerUnit", referencePixelsPerUnit_)))

}  // namespace platform
