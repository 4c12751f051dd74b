/*
 * Moves the rig after its target each frame and keeps the set of faded walls in step with what a
 * sphere cast hits. LateUpdate drives both: it lists the faded walls in cachList, AddRenderer
 * strikes off those hit again, and RemoveRenderer fades the rest back in. Zoom and shake run apart
 * from this as tweens on the main camera, which can outlive the call that started them.
 */
#include "gamedata/camera/CameraManager.h"

#include <utility>

#include "gamedata/common/Layer.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "tables/TableAccess.h"

// One target is held at a time: a new one replaces the last, and null stops the following.
void CameraManager::AddTarget(platform::Transform* transform) { target = transform; }

void CameraManager::RemoveTarget(platform::Transform*) { target = nullptr; }

void CameraManager::SetCameraSmoothDuration(float seconds) { smoothDuration = seconds; }

float CameraManager::GetFOV() const {
  const platform::Camera* camera = MainCamera.get();
  return camera ? camera->fieldOfView() : 0.0f;
}

void CameraManager::OnZoom(float fov, float duration, float delay, std::function<void()> endCallback) {
  platform::Camera* camera = MainCamera.get();
  if (camera == nullptr) return;
  // The tween's functions run on later frames, when the camera may be gone, so they hold a Ref and
  // test it each time.
  platform::Ref<platform::Camera> cam(camera);
  platform::Tweens::To([cam] { return cam ? cam->fieldOfView() : 0.0f; },
                       [cam](float v) {
                         if (cam) cam->SetFieldOfView(v);
                       },
                       fov, duration)
      .SetEase(platform::Ease::OutCubic)
      .SetDelay(delay)
      .SetTarget(camera)
      .OnComplete([callback = std::move(endCallback)] {
        if (callback) callback();
      });
}

void CameraManager::OnShake(float, float, float, float randomness, bool snapping, bool fadeOut) {
  using Zindle::Table::TableAccess;
  platform::Camera* camera = MainCamera.get();
  if (camera == nullptr) return;
  // The table value is in tenths: 5 gives a strength of 0.5.
  const float strength = TableAccess::GetDefineValue("DV_CAMERA_SHAKE_POWER") * 0.1f;
  const float duration = TableAccess::GetDefineValue("DV_CAMERA_SHAKE_DURATION");
  const int vibrato = static_cast<int>(TableAccess::GetDefineValue("DV_CAMERA_SHAKE_VIVRATO"));
  platform::Transform* shaken = camera->transform();
  platform::Tweens::Kill(shaken, false);
  platform::Ref<platform::Transform> ref(shaken);
  platform::TweenShakePosition(shaken, duration, strength, vibrato, randomness, snapping, fadeOut)
      .SetEase(platform::Ease::Linear)
      .OnComplete([ref] {
        if (platform::Transform* t = ref.get()) platform::TweenLocalMove(t, platform::Vector3::zero(), 0.1f);
      });
}

platform::Transform* CameraManager::offsetMainCamera() {
  // Looked up once and then kept, so assigning another MainCamera later does not change the result
  // while the first transform lives.
  if (!_offsetMainCamera) {
    if (platform::Camera* camera = MainCamera.get()) _offsetMainCamera = camera->transform();
  }
  return _offsetMainCamera.get();
}

platform::Vector3 CameraManager::GetMainCameraEulerAngles() {
  platform::Transform* t = offsetMainCamera();
  return t ? t->eulerAngles() : platform::Vector3::zero();
}

void CameraManager::AddRenderer(WallAlphaRenderer* wall) {
  const int id = wall->GetInstanceID();
  // A wall already in the map is fading or faded, and starting again each frame would keep
  // restarting its tween.
  if (!renderers.contains(id)) {
    renderers[id] = wall;
    wall->OnInActive();
  }
  // Done for known walls too: being struck off the list is what marks a wall as still hit.
  std::erase(cachList, id);
}

void CameraManager::RemoveRenderer(int instanceId) {
  auto it = renderers.find(instanceId);
  if (it == renderers.end()) return;
  // Moved out before the erase, which destroys the map's own Ref. A wall destroyed meanwhile still
  // loses its entry.
  platform::Ref<WallAlphaRenderer> wall = std::move(it->second);
  renderers.erase(it);
  if (WallAlphaRenderer* w = wall.get()) w->OnActive();
}

void CameraManager::LateUpdate() {
  platform::Transform* followed = target.get();
  if (followed == nullptr) return;
  platform::Transform* rig = transform();
  // SmoothDamp reads and updates velocity, which therefore has to persist between frames.
  rig->SetPosition(platform::Vector3::SmoothDamp(rig->position(), followed->position(), velocity, smoothDuration,
                                                 platform::Mathf::Infinity, platform::Time::deltaTime()));
  if (!isAlpha) return;
  const platform::Camera* camera = MainCamera.get();
  if (camera == nullptr) return;
  const platform::Vector3 from = camera->transform()->position();
  const platform::Vector3 direction = (followed->position() - from).normalized();
  std::vector<platform::RaycastHit> hits =
      platform::Physics::SphereCastAll(from, 1.0f, direction, platform::Physics::kInfinity, Layer::MASK_WALL());
  // With walls 7 and 9 faded and a cast that hits 9 and 12, the list starts as 7, 9; 9 is struck
  // off, 12 is added to the map and fades out, and 7 remains to fade back in.
  for (const auto& [id, wall] : renderers) cachList.push_back(id);
  for (const platform::RaycastHit& hit : hits) {
    platform::Transform* hitTransform = hit.transform();
    if (hitTransform == nullptr) continue;
    if (auto* wall = hitTransform->GetComponent<WallAlphaRenderer>()) AddRenderer(wall);
  }
  for (int id : std::vector<int>(cachList)) RemoveRenderer(id);
  cachList.clear();
}
