#pragma once
// The sequence-object demo: twelve buttons, each spawning its flying template
// ten times from the button towards the target image (0.1 s apart, the two
// bursts all at once). Making the flying objects is left out of this demo, so
// a click runs only the spawn timer; OnArrivedAsset is what an arriving object
// would call. The buttons are bound while the demo is enabled.
#include <array>
#include <vector>

#include "framework/sequences/SequenceObject.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/tasks/EngineRoutines.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Zindle::Demo {

class SequenceObjectDemo : public platform::Component {
 public:
  static constexpr int kSpawnCount = 10;
  static constexpr float kSpawnDelay = 0.1f;

  platform::Ref<platform::Button> btnStraight;
  platform::Ref<platform::Button> btnStraightScale;
  platform::Ref<platform::Button> btnSpreadStraight;
  platform::Ref<platform::Button> btnCurve;
  platform::Ref<platform::Button> btnCurveRand;
  platform::Ref<platform::Button> btnSpreadCurve;
  platform::Ref<platform::Button> btnJumpStraight;
  platform::Ref<platform::Button> btnJumpCurve;
  platform::Ref<platform::Button> btnJumpDelayCurve;
  platform::Ref<platform::Button> btnSequenceCustom;
  platform::Ref<platform::Button> btnBurstSpread;
  platform::Ref<platform::Button> btnBurstJump;
  platform::Ref<platform::Image> targetImage;
  platform::Ref<SequenceObject> straight;
  platform::Ref<SequenceObject> straightScale;
  platform::Ref<SequenceObject> spreadStraight;
  platform::Ref<SequenceObject> curve;
  platform::Ref<SequenceObject> curveRand;
  platform::Ref<SequenceObject> spreadCurve;
  platform::Ref<SequenceObject> jumpStraight;
  platform::Ref<SequenceObject> jumpCurve;
  platform::Ref<SequenceObject> jumpDelayCurve;
  platform::Ref<SequenceObject> sequenceCustom;
  platform::Ref<SequenceObject> burstSpread;
  platform::Ref<SequenceObject> burstJump;

  std::vector<platform::Ref<platform::Button>> buttons;      // bound so far
  std::vector<platform::Ref<platform::GameObject>> objects;  // flying now
  platform::RoutineHandle spawnRoutine;
  int spawnsWaited = 0;  // spawn steps the running routine has passed

  void OnEnable() override;
  void OnDisable() override;
  // Restarts the spawn timer for `count` objects of `prefab`, `delay` apart.
  void Spawn(SequenceObject* prefab, const platform::Vector3& from, const platform::Vector3& to, int count,
             float delay);
  void OnArrivedAsset(platform::GameObject* object);

 private:
  struct ButtonPrefab {
    platform::Button* button;
    SequenceObject* prefab;
    float delay;
  };
  std::array<ButtonPrefab, 12> ButtonPrefabs() const;
};
ZCLASS(SequenceObjectDemo, platform::Component,
       FIELDS(btnStraight, btnStraightScale, btnSpreadStraight, btnCurve, btnCurveRand, btnSpreadCurve, btnJumpStraight,
              btnJumpCurve, btnJumpDelayCurve, btnSequenceCustom, btnBurstSpread, btnBurstJump, targetImage, straight,
              straightScale, spreadStraight, curve, curveRand, spreadCurve, jumpStraight, jumpCurve, jumpDelayCurve,
              sequenceCustom, burstSpread, burstJump))

}  // namespace Zindle::Demo
