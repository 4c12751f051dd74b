/*
 * Converts points between world, viewport and screen space from the camera's transform and lens
 * settings. Viewport x and y run from 0 to 1 across the view, and z is the distance along forward.
 * World and viewport points convert through HalfExtents without the matrices; the screen versions
 * add a scaling by pixel size, and rays are built from two converted points. The frustum planes
 * come from the matrices instead.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/GeometryUtility.h"
#include "platform/core/Mathf.h"

namespace platform {

Camera* Camera::main() {
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  // Zero or less means not set. A screen without height falls back to 1 instead of dividing by
  // zero.
  if (aspect_ > 0) return aspect_;
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // Scale is fixed at one so that a scaled object does not distort the view.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (!orthographic_) return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
  // Orthographic clip matrix for a view looking down +Z.
  float h = orthographicSize_, w = h * aspect();
  Matrix4x4 m = Matrix4x4::zero();
  m(0, 0) = 1.0f / w;
  m(1, 1) = 1.0f / h;
  // Maps depth near..far to -1..1: with near 1 and far 3 the terms are 1 and -2, so z = 1 gives -1
  // and z = 3 gives 1.
  m(2, 2) = 2.0f / (far_ - near_);
  m(2, 3) = -(far_ + near_) / (far_ - near_);
  m(3, 3) = 1.0f;
  return m;
}

namespace {
// Half extents of the view volume at unit distance (perspective) or in
// world units (orthographic).
void HalfExtents(const Camera& c, float& halfW, float& halfH) {
  if (c.orthographic()) {
    halfH = c.orthographicSize();
  } else {
    // Half the vertical angle: 60 degrees gives tan 30, about 0.577.
    halfH = std::tan(c.fieldOfView() * Mathf::Deg2Rad * 0.5f);
  }
  halfW = halfH * c.aspect();
}
}  // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
  float halfW, halfH;
  HalfExtents(*this, halfW, halfH);
  // Perspective divides by depth; a point level with the camera gets scale 0 and lands at the
  // viewport centre. Behind the camera z is negative and x and y come out mirrored, so callers
  // need to check z.
  float scale = orthographic_ ? 1.0f : (local.z != 0.0f ? 1.0f / local.z : 0.0f);
  float nx = local.x * scale / halfW, ny = local.y * scale / halfH;
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  float halfW, halfH;
  HalfExtents(*this, halfW, halfH);
  float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
  // Undoes the perspective divide: at 60 degrees and depth 10 the top edge lies 5.77 above the
  // axis. Orthographic offsets do not grow with depth.
  float depth = orthographic_ ? 1.0f : viewport.z;
  Vector3 local{nx * halfW * depth, ny * halfH * depth, viewport.z};
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // Two depths one unit apart give the direction. The ray starts on the near plane, not at the
  // camera.
  Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, near_});
  Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, near_ + 1.0f});
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::CalculateFrustumPlanes(Plane planes[6]) const {
  // The view matrix applies first, then the projection. The qualifier is needed because this
  // method hides the free function of the same name.
  platform::CalculateFrustumPlanes(projectionMatrix() * worldToCameraMatrix(), planes);
}

}  // namespace platform
