#pragma once
// The camera the race HUD projects with: the camera manager's main camera,
// else the engine's main camera; null when the scene has neither.
#include "gamedata/camera/CameraManager.h"
#include "platform/render/Camera.h"

inline platform::Camera* HudMainCamera() {
  if (CameraManager* manager = CameraManager::Instance())
    if (platform::Camera* camera = manager->MainCamera.get()) return camera;
  return platform::Camera::main();
}
