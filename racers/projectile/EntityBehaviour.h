#pragma once
// EntityBehaviour: base of the thrown things of skills. It carries the
// action (AffectData) it applies, the point it was thrown at and a callback
// run once at its end. Only the shooter's client moves it and ends it; the
// end destroys it on every client through the room service, or only here
// when it was made locally (no network view). "R13", which nothing sends,
// hides it, and is taken only from the view's owner.
#include <functional>
#include <memory>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/core/Class.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RemoteCall.h"
#include "racers/actor/AffectData.h"
#include "racers/unit/GameUnit.h"

class EntityBehaviour : public Zindle::ZindleBehaviour {
 public:
  bool isPause = false;
  bool isCompleted = false;
  std::shared_ptr<AffectData> affect;
  platform::Vector3 targetPosition;
  std::function<void()> onComplete;

  virtual void Init(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                    std::function<void()> complete);
  // Once: the callback, then Destroy.
  virtual void OnComplete();
  // Through the room service on every client; a local object only here.
  virtual void Destroy();

  void R13(const platform::room::NetworkMessageInfo& info);

  platform::room::NetworkView* networkView() const;
  // Where the view is mine, or there is no view (a local object).
  bool IsMine() const;

 protected:
  // The touched collider's combat target takes the hit; one without takes nothing.
  Result OnHitOne(platform::Collider* collider);
  // The sender owns this object's view.
  bool FromController(const platform::room::NetworkMessageInfo& info, const char* call) const;
};
ZCLASS(EntityBehaviour, Zindle::ZindleBehaviour, RPCS(RPC("R13", &EntityBehaviour::R13)))
