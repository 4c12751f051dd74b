/*
 * Tracks the bodies inside a water volume and keeps pushing them up. The trigger callbacks add and
 * remove entries in colliderDic, and the water's Update works through them each frame.
 */
#include "racers/course/DeadGround.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/room/NetworkView.h"
#include "racers/unit/GameUnit.h"

void BaseDeadGround::OnTriggerEnter(platform::Collider* col) {
  if (col == nullptr) return;
  // Another client's racer sinks on that client.
  auto* view = col->GetComponent<platform::room::NetworkView>();
  // A collider without a network view counts as local and carries on.
  if (view && !view->IsMine()) return;
  if (auto* unit = col->GetComponent<GameUnit>()) unit->SetStateImmediately<GameUnitStateWater>();
  if (auto* body = col->GetComponent<platform::Rigidbody>())
    colliderDic.try_emplace(col->transform()->GetInstanceID(), col, body);
}

void BaseDeadGround::Update() {}

void BaseDeadGround::OnTriggerExit(platform::Collider* col) {
  if (col == nullptr) return;
  colliderDic.erase(col->transform()->GetInstanceID());
}

// Gravity is read once, here. A gravity of -20 gives a rate of 0.5, so with force 7 the push is
// 3.5 times the mass, the same acceleration for light and heavy bodies.
void DeadGroundWater::Awake() { gravityRate = std::fabs(platform::Physics::gravity().y / 40.0f); }

void DeadGroundWater::Update() {
  if (colliderDic.empty()) return;
  removeKeyList.clear();
  for (auto& [key, entry] : colliderDic) {
    platform::Collider* col = entry.first.get();
    platform::Rigidbody* body = entry.second.get();
    if (col == nullptr || body == nullptr) {
      // Destroyed entries are erased after the loop, since erasing here would invalidate the
      // iterator in use.
      removeKeyList.push_back(key);
      continue;
    }
    // Once a frame, so the push grows with the frame rate.
    if (col->transform()->position().y < offsetY && body->velocity().y <= forceLimit)
      body->AddForce(platform::Vector3(0, body->mass() * force * gravityRate, 0));
  }
  for (int key : removeKeyList) colliderDic.erase(key);
}
