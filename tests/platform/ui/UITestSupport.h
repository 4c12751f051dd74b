/*
 * Builds the canvas and rects that the UI tests work on. MakeCanvas and MakeRect start from a
 * GameObject created with a RectTransform, and MakeWidget adds a component to what MakeRect
 * returns. The callers get raw pointers and keep no ownership here.
 */
#pragma once
// Small builders for canvas UI tests: a 1000 x 1000 screen, overlay canvases
// and rect children placed by anchored position and size.
#include <string>

#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

inline void SetScreen(platform::World& world, int width = 1000, int height = 1000) {
  world.application().screen.width = width;
  world.application().screen.height = height;
}

inline platform::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  platform::GameObject* go = platform::GameObject::CreateWith<platform::RectTransform>(name);
  auto* canvas = go->AddComponent<platform::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

// A centre-anchored child rect.
inline platform::RectTransform* MakeRect(platform::Transform* parent, const std::string& name,
                                         platform::Vector2 anchoredPosition = {}, platform::Vector2 size = {100, 100}) {
  platform::GameObject* go = platform::GameObject::CreateWith<platform::RectTransform>(name);
  // The unchecked cast holds because CreateWith<RectTransform> has just given this object a
  // RectTransform as its transform.
  auto* rt = static_cast<platform::RectTransform*>(go->transform());
  // The parent is set before size and position, so both are written on a rect that is already in
  // its place. A null parent gives a root rect.
  rt->SetParent(parent, false);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchoredPosition);
  return rt;
}

template <class T>
T* MakeWidget(platform::Transform* parent, const std::string& name, platform::Vector2 anchoredPosition = {},
              platform::Vector2 size = {100, 100}) {
  return MakeRect(parent, name, anchoredPosition, size)->gameObject()->AddComponent<T>();
}

}  // namespace uitest
