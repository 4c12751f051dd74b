#pragma once
// CameraManager: the camera rig of one scene (found in the loaded scenes, not
// kept across loads). After every other update of a frame the rig's root
// follows `target` with critically damped smoothing, and while isAlpha is on
// the walls (WallAlphaRenderer on layer "Wall") that a sphere cast from the
// main camera towards the target touches fade out, and fade back in the first
// frame they no longer do. Without a target nothing moves or fades. It also
// zooms and shakes the main camera.
#include <functional>
#include <map>
#include <vector>

#include "framework/singletons/MonoSingleton.h"
#include "gamedata/camera/WallAlphaRenderer.h"
#include "gamedata/common/AnimatorPlayer.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"

class CameraManager : public Zindle::MonoSingleton<CameraManager> {
 public:
  platform::Ref<platform::Transform> target;
  platform::Ref<platform::Camera> MainCamera;
  float smoothDuration = 0.15f;
  float maxFowardValue = 0;
  platform::Ref<AnimatorPlayer> animatorCamera;
  bool isAlpha = false;
  float castRadius = 0.001f;
  // The walls faded out now, by instance id.
  std::map<int, platform::Ref<WallAlphaRenderer>> renderers;
  std::vector<int> cachList;
  platform::Ref<platform::Transform> _offsetMainCamera;
  platform::Vector3 velocity = platform::Vector3::zero();

  void AddTarget(platform::Transform* transform);
  // Stops the following whichever transform is passed; the rig stays put.
  void RemoveTarget(platform::Transform* transform);
  void SetCameraSmoothDuration(float seconds);
  float GetFOV() const;
  // Tweens the main camera's field of view to `fov` (out-cubic) after `delay`,
  // then runs the callback when there is one.
  void OnZoom(float fov, float duration, float delay, std::function<void()> endCallback = {});
  // Shakes the main camera with the strength, duration and vibrato of the
  // define values (the first three arguments are not read), stopping any
  // running shake unfinished, then brings it back to its local origin in 0.1 s.
  void OnShake(float power, float duration, float vivrato, float randomness, bool snapping, bool fadeOut);
  // Each in [0, 360).
  platform::Vector3 GetMainCameraEulerAngles();
  // _offsetMainCamera, which becomes the main camera's transform while empty.
  platform::Transform* offsetMainCamera();
  void AddRenderer(WallAlphaRenderer* wall);
  void RemoveRenderer(int instanceId);
  void ShowGrayScaleAndVignette(bool flag) { (void)flag; }

 protected:
  void LateUpdate() override;
};
ZCLASS(CameraManager, Zindle::ZindleBehaviour,
       FIELDS(target, MainCamera, smoothDuration, maxFowardValue, animatorCamera, isAlpha, castRadius,
              _offsetMainCamera))
