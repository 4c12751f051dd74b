#pragma once
// The path "/Root/Child/..." of an object, as the scripted presses find it.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace uitest {

inline std::string PathOf(const platform::GameObject* object) {
  std::string path;
  for (const platform::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    path = "/" + t->gameObject()->name() + path;
  return path;
}

}  // namespace uitest
