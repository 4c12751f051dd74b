#pragma once
// A camera: where the game looks from. Nothing is drawn; the camera answers
// the space conversions and view-volume tests the game makes. Screen points
// are in pixels of the world's screen, origin bottom-left, z = distance along
// the camera's forward axis. The main camera is the first enabled camera on an
// active object tagged "MainCamera".
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Plane.h"
#include "platform/core/Ray.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"

namespace platform {

class Camera : public Component {
 public:
  static Camera* main();
  static std::vector<Camera*> allCameras();

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float half) { orthographicSize_ = half; }
  // Width over height; follows the screen unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  int pixelWidth() const;
  int pixelHeight() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // Left, right, bottom, top, near, far; inward-facing.
  void CalculateFrustumPlanes(Plane planes[6]) const;

  // Fields as scene files name them.
  ZCLASS_FRIEND;

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float aspect_ = 0.0f;
  float depth_ = 0.0f;
  int cullingMask_ = -1;
  Color background_{0.19f, 0.3f, 0.47f, 0.0f};
};
ZCLASS(Camera, Component,
       FIELDS(FIELD("fieldOfView", fieldOfView_), FIELD("nearClipPlane", near_), FIELD("farClipPlane", far_),
              FIELD("orthographic", orthographic_), FIELD("orthographicSize", orthographicSize_),
              FIELD("depth", depth_), FIELD("cullingMask", cullingMask_)))

}  // namespace platform
