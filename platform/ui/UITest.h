#pragma once
// Presses canvas UI as a person does, for tests and a scripted player: a call finds
// the active object by path ("/Canvas/Popup/Body/OkButton") and sends the pointer
// at its rect's centre through the event system's routing at once, so whatever is
// on top there gets it. A path finding nothing, or no canvas above it, is an error.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Result.h"
#include "platform/core/Vector2.h"

namespace platform {

struct UITest {
  // The pointer scripted presses use (the mouse's left button).
  static constexpr int kPointerId = -1;

  // Down and up at the object's centre: the object that got the click, or
  // null when nothing took it (covered by a non-button, let go elsewhere...).
  static Result<GameObject*> Click(std::string_view path);
  // Down at the centre: the object that took the press (or would take the click).
  static Result<GameObject*> Press(std::string_view path);
  // Up at the centre of `path` (the pointer moves there first): the clicked
  // object, or null.
  static Result<GameObject*> Release(std::string_view path);
  // Down at the centre, then `steps` moves along `screenOffset`, then up at
  // the end: the object that took the drag, or null.
  static Result<GameObject*> Drag(std::string_view path, const Vector2& screenOffset, int steps = 5);

  // The same at screen points.
  static GameObject* ClickAt(const Vector2& screenPoint);
  static GameObject* PressAt(const Vector2& screenPoint);
  static void MoveTo(const Vector2& screenPoint);
  static GameObject* ReleaseAt(const Vector2& screenPoint);

  // Where the object's rect centre is on screen.
  static Result<Vector2> ScreenCenter(std::string_view path);
  static Result<Vector2> ScreenCenter(const GameObject* object);
  // The topmost raycast target at a screen point, or null.
  static GameObject* Raycast(const Vector2& screenPoint);
};

}  // namespace platform
