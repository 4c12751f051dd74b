/*
 * Passes camera requests on to the current world's source.
 */
#include "framework/MainCamera.h"

#include <utility>

#include "platform/core/World.h"

namespace Zindle {

namespace {
struct MainCameraSlot {
  MainCamera::Source source;
};
}  // namespace

void MainCamera::SetSource(Source source) {
  platform::World::Current().Slot<MainCameraSlot>().source = std::move(source);
}

std::optional<CameraView> MainCamera::Get() {
  const Source& source = platform::World::Current().Slot<MainCameraSlot>().source;
  if (!source) return std::nullopt;
  // The source runs on every call and nothing is cached, so callers get its present answer.
  return source();
}

}  // namespace Zindle
