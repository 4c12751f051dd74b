/*
 * Binds the buttons to click handlers while enabled, all of them sharing one spawn timer. A click
 * reads the current positions of button and target and calls Spawn, which replaces the running
 * timer, so spawnsWaited counts for the latest click alone. OnArrivedAsset is separate from that
 * path: it animates the target and removes the object that arrived.
 */
#include "samples/demos/SequenceObjectDemo.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Zindle::Demo {

namespace {

// Takes a Ref because the demo can be destroyed during a wait; it is tested after each one, before
// the counter is touched. With count 10 and delay 0.1 the first step passes after about 0.1 s and
// the last after about 1 s.
platform::Routine SequenceSpawnTimer(platform::Ref<SequenceObjectDemo> demo, int count, float delay) {
  for (int i = 0; i < count; ++i) {
    co_await platform::WaitSeconds{delay};
    if (!demo) co_return;
    // Each flying object would be made here, from the template, and sent on its way.
    ++demo->spawnsWaited;
  }
}

}  // namespace

// Pairs each button with its template and delay. An unassigned button gives a null entry, which
// OnEnable skips.
std::array<SequenceObjectDemo::ButtonPrefab, 12> SequenceObjectDemo::ButtonPrefabs() const {
  return {{{btnStraight.get(), straight.get(), kSpawnDelay},
           {btnStraightScale.get(), straightScale.get(), kSpawnDelay},
           {btnSpreadStraight.get(), spreadStraight.get(), kSpawnDelay},
           {btnCurve.get(), curve.get(), kSpawnDelay},
           {btnCurveRand.get(), curveRand.get(), kSpawnDelay},
           {btnSpreadCurve.get(), spreadCurve.get(), kSpawnDelay},
           {btnJumpStraight.get(), jumpStraight.get(), kSpawnDelay},
           {btnJumpCurve.get(), jumpCurve.get(), kSpawnDelay},
           {btnJumpDelayCurve.get(), jumpDelayCurve.get(), kSpawnDelay},
           {btnSequenceCustom.get(), sequenceCustom.get(), kSpawnDelay},
           {btnBurstSpread.get(), burstSpread.get(), 0.0f},
           {btnBurstJump.get(), burstJump.get(), 0.0f}}};
}

void SequenceObjectDemo::OnEnable() {
  for (const ButtonPrefab& entry : ButtonPrefabs()) {
    if (entry.button == nullptr) continue;
    // The handler captures Refs instead of the raw pointers of the table, since the objects may be
    // gone by the time of a click.
    platform::Ref<platform::Button> button(entry.button);
    platform::Ref<SequenceObject> prefab(entry.prefab);
    const float delay = entry.delay;
    entry.button->onClick().AddListener([this, button, prefab, delay] {
      platform::Image* target = targetImage.get();
      if (!button || target == nullptr) return;
      Spawn(prefab.get(), button->transform()->position(), target->transform()->position(), kSpawnCount, delay);
    });
    buttons.push_back(button);
  }
}

void SequenceObjectDemo::OnDisable() {
  for (const auto& button : buttons) {
    if (button) button->onClick().RemoveAllListeners();
  }
  // Emptied so that the next OnEnable does not list the same buttons twice.
  buttons.clear();
}

void SequenceObjectDemo::Spawn(SequenceObject* /*prefab*/, const platform::Vector3& /*from*/,
                               const platform::Vector3& /*to*/, int count, float delay) {
  // Stopped before the counter is reset, so the old routine cannot add to the new count.
  platform::StopRoutine(spawnRoutine);
  spawnsWaited = 0;
  spawnRoutine =
      platform::StartRoutine(this, SequenceSpawnTimer(platform::Ref<SequenceObjectDemo>(this), count, delay));
}

void SequenceObjectDemo::OnArrivedAsset(platform::GameObject* object) {
  if (platform::Image* target = targetImage.get()) {
    // Ends the tween already on the target, so arrivals in quick succession do not run two punches
    // on one transform.
    platform::Tweens::Kill(target->transform());
    platform::TweenPunchScale(target->transform(), {0.3f, 0.3f, 0.0f}, 0.2f, 5, 0.4f);
  }
  if (object == nullptr) return;
  // Also drops entries whose object is already gone, and does so before the object is destroyed.
  std::erase_if(objects, [object](const auto& flying) { return !flying || flying.get() == object; });
  platform::Destroy(object);
}

}  // namespace Zindle::Demo
