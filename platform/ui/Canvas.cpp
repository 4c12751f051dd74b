/*
 * Sizes and places root canvases from the screen or a camera, and answers questions that depend on
 * parent canvases by walking up the hierarchy. OnEnable and OnDisable keep a per-world list, which
 * ForceUpdateCanvases walks to run UpdateRootRect on the roots. The setters for mode, camera,
 * plane distance and scale run it too, so their changes show at once. The list holds Refs, and its
 * readers first sweep out those whose canvas is gone.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

struct CanvasSet {
  std::vector<Ref<Canvas>> enabled;
};

CanvasSet& Canvases(World& world) { return world.Slot<CanvasSet>(); }

Canvas* ParentCanvasOf(const Canvas& canvas) {
  // The search starts at the parent object, since from its own object the canvas would find
  // itself.
  Transform* parent = canvas.transform()->parent();
  return parent ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  UpdateRootRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_.Reset(camera);
  UpdateRootRect();
}

void Canvas::SetPlaneDistance(float d) {
  planeDistance_ = d;
  UpdateRootRect();
}

float Canvas::scaleFactor() const {
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
    const ScreenState& screen = world()->application().screen;
    return scaler->ScaleFor(static_cast<float>(screen.width), static_cast<float>(screen.height));
  }
  return scaleFactor_;
}

void Canvas::SetScaleFactor(float s) {
  scaleFactor_ = s;
  UpdateRootRect();
}

bool Canvas::isRootCanvas() const { return ParentCanvasOf(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* at = this;
  while (Canvas* up = ParentCanvasOf(*at)) at = up;
  return const_cast<Canvas*>(at);
}

Camera* Canvas::eventCamera() const {
  // The root's mode and camera decide, whatever a nested canvas has set for itself.
  const Canvas* root = rootCanvas();
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera_.get();
    case RenderMode::WorldSpace: return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
  }
  return nullptr;
}

int Canvas::effectiveSortingOrder() const {
  if (overrideSorting_) return sortingOrder_;
  Canvas* parent = ParentCanvasOf(*this);
  return parent ? parent->effectiveSortingOrder() : sortingOrder_;
}

void Canvas::UpdateRootRect() {
  // Setters may run before the canvas belongs to an object, hence the first test.
  if (!gameObject() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* rt = RectTransform::Require(gameObject());
  const ScreenState& screen = world()->application().screen;
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  // The floor keeps the divisions below finite when the scale is zero or negative.
  const float s = std::max(scaleFactor(), 1e-5f);
  rt->SetAnchorMin(Vector2::zero());
  rt->SetAnchorMax(Vector2::zero());
  rt->SetPivot({0.5f, 0.5f});
  // The size is divided by s and the scale multiplies it back: a 1920 by 1080 screen at s = 2
  // gives a 960 by 540 rect that still covers the screen.
  rt->SetSizeDelta({w / s, h / s});

  float worldScale = s;
  Vector3 position{w / 2, h / 2, 0};
  Quaternion rotation = Quaternion::identity();
  Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
  if (camera) {
    Transform* ct = camera->transform();
    const float frustumHeight = camera->orthographic()
                                    ? 2.0f * camera->orthographicSize()
                                    : 2.0f * planeDistance_ * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // Makes the rect as tall as the camera's view at the plane distance. Orthographic size 5, h =
    // 1000 and s = 2 give 10 * 2 / 1000 = 0.02, and the rect's height of 500 times 0.02 is 10
    // again.
    worldScale = h > 0 ? frustumHeight * s / h : 1.0f;
    position = ct->position() + ct->forward() * planeDistance_;
    rotation = ct->rotation();
  }
  // Set only what changed: the canvas is re-placed every frame.
  if (!(rt->position() == position)) rt->SetPosition(position);
  if (!(rt->rotation() == rotation)) rt->SetRotation(rotation);
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  // Divides the parent's scale out, because only the local scale can be set; a zero parent scale
  // is skipped to avoid dividing by it.
  auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
  const Vector3 scale{div(worldScale, parentScale.x), div(worldScale, parentScale.y), div(worldScale, parentScale.z)};
  if (!rt->localScale().ExactlyEquals(scale)) rt->SetLocalScale(scale);
}

void Canvas::ForceUpdateCanvases() {
  // ActiveCanvases on a stack shared with nested calls: runs every frame
  // without allocating.
  static thread_local std::vector<Canvas*> snapshot;
  const size_t base = snapshot.size();
  auto& set = Canvases(World::Current()).enabled;
  std::erase_if(set, [](const Ref<Canvas>& c) { return !c; });
  for (auto& c : set) snapshot.push_back(c.get());
  const size_t end = snapshot.size();
  // Walks only this call's slice, by index: a nested call may grow the vector and move its
  // storage, but cuts it back to its own base before returning.
  for (size_t i = base; i < end; ++i)
    if (snapshot[i]->isRootCanvas()) snapshot[i]->UpdateRootRect();
  snapshot.resize(base);
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
  std::vector<Canvas*> out;
  auto& set = Canvases(World::Current()).enabled;
  std::erase_if(set, [](const Ref<Canvas>& c) { return !c; });
  for (auto& c : set) out.push_back(c.get());
  return out;
}

void Canvas::Awake() { RectTransform::Require(gameObject()); }

void Canvas::OnEnable() {
  EventSystem::current();  // the world's UI input runs from now on
  Canvases(*world()).enabled.emplace_back(this);
  UpdateRootRect();
}

void Canvas::OnDisable() {
  std::erase_if(Canvases(*world()).enabled, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

}  // namespace platform
