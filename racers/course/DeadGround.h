#pragma once
// Water volumes under the course's gaps: a racer that falls in sinks (the
// Water state, then Dead and a respawn on its segment's spawn box) on the
// client that runs it; the bodies inside are pushed up while below the surface.
#include <map>
#include <utility>
#include <vector>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

class BaseDeadGround : public platform::Component {
 public:
  // A collider's transform instance id to the collider and its body.
  std::map<int, std::pair<platform::Ref<platform::Collider>, platform::Ref<platform::Rigidbody>>> colliderDic;
  std::vector<int> removeKeyList;

  void OnTriggerEnter(platform::Collider* col) override;
  void Update() override;
  void OnTriggerExit(platform::Collider* col) override;
};
ZCLASS(BaseDeadGround, platform::Component)

class DeadGroundWater : public BaseDeadGround {
 public:
  float force = 7;
  float forceLimit = 2;
  float offsetY = 0;  // the water surface
  float gravityRate = 0;

  void Awake() override;
  void Update() override;
};
ZCLASS(DeadGroundWater, BaseDeadGround, FIELDS(force, forceLimit, offsetY))
