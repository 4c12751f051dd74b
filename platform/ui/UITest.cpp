/*
 * Turns object paths into screen points and feeds them to the event system as a scripted pointer.
 * The path versions go through ScreenCenter, then share the point versions. An error means the
 * point could not be found; a null object in a successful result means nothing took the event.
 */
#include "platform/ui/UITest.h"

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {
namespace {

Result<GameObject*> Find(std::string_view path) {
  GameObject* object = GameObject::Find(path);
  if (!object) return Error{"UITest: no active object at \"" + std::string(path) + "\""};
  return object;
}

}  // namespace

Result<Vector2> UITest::ScreenCenter(const GameObject* object) {
  if (IsNull(object)) return Error{"UITest: the object is null"};
  auto* rt = dynamic_cast<RectTransform*>(object->transform());
  Canvas* canvas = object->GetComponentInParent<Canvas>(true);
  if (!rt || !canvas) return Error{"UITest: \"" + object->name() + "\" is not inside a canvas"};
  // Canvases are updated before the rect is read, so that pending layout changes count in the
  // centre.
  Canvas::ForceUpdateCanvases();
  Vector2 center = rt->rect().center();
  Vector3 world = rt->TransformPoint({center.x, center.y, 0});
  return RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), world);
}

Result<Vector2> UITest::ScreenCenter(std::string_view path) {
  auto object = Find(path);
  if (!object) return object.error();
  return ScreenCenter(*object);
}

// Only looks up the front hit; no pointer event is sent.
GameObject* UITest::Raycast(const Vector2& screenPoint) {
  Canvas::ForceUpdateCanvases();
  auto hits = EventSystem::current().RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front().gameObject.get();
}

GameObject* UITest::PressAt(const Vector2& screenPoint) {
  Canvas::ForceUpdateCanvases();
  return EventSystem::current().ProcessPointer(kPointerId, screenPoint, true, false).pressed.get();
}

void UITest::MoveTo(const Vector2& screenPoint) {
  Canvas::ForceUpdateCanvases();
  EventSystem::current().ProcessPointer(kPointerId, screenPoint, false, false);
}

GameObject* UITest::ReleaseAt(const Vector2& screenPoint) {
  Canvas::ForceUpdateCanvases();
  return EventSystem::current().ProcessPointer(kPointerId, screenPoint, false, true).clicked.get();
}

GameObject* UITest::ClickAt(const Vector2& screenPoint) {
  // Press and release use the same point with no move between them.
  PressAt(screenPoint);
  return ReleaseAt(screenPoint);
}

Result<GameObject*> UITest::Click(std::string_view path) {
  auto at = ScreenCenter(path);
  if (!at) return at.error();
  return ClickAt(*at);
}

Result<GameObject*> UITest::Press(std::string_view path) {
  auto at = ScreenCenter(path);
  if (!at) return at.error();
  return PressAt(*at);
}

Result<GameObject*> UITest::Release(std::string_view path) {
  auto at = ScreenCenter(path);
  if (!at) return at.error();
  // Brings the pointer over the target first, since the press may have happened elsewhere.
  MoveTo(*at);
  return ReleaseAt(*at);
}

Result<GameObject*> UITest::Drag(std::string_view path, const Vector2& screenOffset, int steps) {
  auto at = ScreenCenter(path);
  if (!at) return at.error();
  const Vector2 start = *at;
  Canvas::ForceUpdateCanvases();
  // Calls ProcessPointer itself because PressAt returns the pressed object, not the dragged one.
  // The Ref is held across the moves, whose handlers may destroy the object.
  Ref<GameObject> dragged = EventSystem::current().ProcessPointer(kPointerId, start, true, false).dragged;
  // At least one step, which also keeps the division below from being by zero.
  steps = steps < 1 ? 1 : steps;
  // Each point is computed from the start, so no rounding builds up: an offset of 100 in 5 steps
  // visits 20, 40, 60, 80 and 100.
  for (int i = 1; i <= steps; ++i) MoveTo(start + screenOffset * (static_cast<float>(i) / static_cast<float>(steps)));
  ReleaseAt(start + screenOffset);
  return dragged.get();
}

}  // namespace platform
