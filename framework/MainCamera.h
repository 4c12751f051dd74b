#pragma once
// What the view helpers read of the main camera: its position and its
// world-to-clip matrix (projection * view, OpenGL clip space, as
// Matrix4x4::Perspective gives). The rendering layer installs a source per
// world; until one is installed (or when it answers nothing) there is no main camera.
#include <functional>
#include <optional>

#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"

namespace Zindle {

struct CameraView {
  platform::Vector3 position;
  platform::Matrix4x4 worldToClip;
};

class MainCamera {
 public:
  using Source = std::function<std::optional<CameraView>()>;

  // On the current world; an empty source removes it.
  static void SetSource(Source source);
  static std::optional<CameraView> Get();
};

}  // namespace Zindle
