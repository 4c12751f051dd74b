/*
 * Runs the shared life of a thrown object: Init arms it with an action, a target and a callback,
 * OnHitOne applies the action to what it touches, and OnComplete ends it once. isCompleted is the
 * flag that ties these together, since Init clears it and the end sets it. Removal depends on the
 * network view, which also decides whose calls are accepted.
 */
#include "racers/projectile/EntityBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/room/RoomClient.h"
#include "racers/actor/RemoteSender.h"
#include "racers/combat/Combat.h"

void EntityBehaviour::Init(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                           std::function<void()> complete) {
  isCompleted = false;
  affect = std::move(affectData);
  targetPosition = target;
  onComplete = std::move(complete);
}

platform::room::NetworkView* EntityBehaviour::networkView() const {
  platform::GameObject* object = gameObject();
  return object ? object->GetComponent<platform::room::NetworkView>() : nullptr;
}

bool EntityBehaviour::IsMine() const {
  platform::room::NetworkView* view = networkView();
  return !view || view->IsMine();
}

bool EntityBehaviour::FromController(const platform::room::NetworkMessageInfo& info, const char* call) const {
  platform::room::NetworkView* view = networkView();
  if (racers::SentByController(view, info)) return true;
  platform::Debug::LogWarning(std::string("Projectile: \"") + call + "\" on view " +
                              std::to_string(view ? view->viewID() : 0) + " from " + racers::SenderText(info) +
                              " refused: not the projectile's owner");
  return false;
}

void EntityBehaviour::OnComplete() {
  if (isCompleted) return;
  // Set before the callback runs, so a callback that calls OnComplete again returns at once.
  isCompleted = true;
  // Moved to a local first, so the callback may replace onComplete without destroying the function
  // that is running.
  std::function<void()> action = std::move(onComplete);
  onComplete = nullptr;
  if (action) action();
  Destroy();
}

void EntityBehaviour::Destroy() {
  platform::GameObject* object = gameObject();
  if (!object) return;
  platform::room::NetworkView* view = networkView();
  if (!view) {
    platform::Destroy(object);
    return;
  }
  // Only the owner removes it; a copy waits for the room service.
  if (view->IsMine()) platform::room::RoomClient::Current().Destroy(view);
}

void EntityBehaviour::R13(const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R13")) return;
  // Marks the end without OnComplete: the callback is not run, and a later OnComplete does
  // nothing.
  isCompleted = true;
  if (platform::GameObject* object = gameObject()) object->SetActive(false);
}

Result EntityBehaviour::OnHitOne(platform::Collider* collider) {
  IDamageable* target = Combat::DamageableOf(collider);
  if (!target || !affect) return Result::Failure;
  return Combat::AffectTo(affect->master.get(), target, affect);
}
