/*
 * Answers where units may stand on the tutorial field, and switches the fence, goal trigger and
 * particles of its segments. The tutorial root is looked up afresh for each random place, so the
 * answer is zero until that root exists. A segment is closed by SetFence(true) and opened by
 * OnExit, while a goal line only sends an event.
 */
#include "flow/tutorial/TutorialSection.h"

#include "flow/roots/GameAccessManager.h"
#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "platform/physics/Collider.h"
#include "platform/tasks/Timing.h"
#include "racers/unit/GameUnit.h"

namespace {

GameRootTutorial* SectionTutorialRoot() {
  GameAccessManager* access = GameAccessManager::IsValid() ? GameAccessManager::Instance() : nullptr;
  return access ? access->GetRootTutorial() : nullptr;
}

}  // namespace

platform::Vector3 TutorialSection::GetStartPosition() {
  const platform::Transform* start = offsetStart.get();
  return start ? start->position() : platform::Vector3::zero();
}

platform::Vector3 TutorialSection::GetRandomPlacePosition() {
  GameRootTutorial* root = SectionTutorialRoot();
  if (!root) return platform::Vector3::zero();
  const platform::LocalNavMeshBuilder* builder = root->NavMeshBuilder.get();
  // Without a builder the root's own position becomes the centre.
  return GetRandomPlacePosition(builder ? builder->transform()->position() : root->transform()->position());
}

platform::Vector3 TutorialSection::GetRandomPlacePosition(const platform::Vector3& center) {
  // The root only has to exist here; its position plays no part.
  if (!SectionTutorialRoot()) return platform::Vector3::zero();
  return SectionRandomPointNear(center, kNearTries, kNearMin, kNearRange);
}

void TutorialSectionElement::SetFence(bool on) {
  if (platform::GameObject* trigger = goTrigger.get()) trigger->SetActive(on);
  if (platform::GameObject* fence = goFence.get()) fence->SetActive(on);
}

void TutorialSectionElement::OnExit() {
  SetFence(false);
  platform::ParticleSystem* particles = particleFence.get();
  if (!particles) return;
  // The delayed call below leaves this object inactive, so it must be active again before Play.
  particles->gameObject()->SetActive(true);
  particles->Play();
  // The particle system may be destroyed before its duration ends, so the callback looks it up
  // again through the Ref instead of keeping a raw pointer.
  platform::Ref<platform::ParticleSystem> held = particles;
  platform::Timing::Current().CallDelayed(particles->main().duration, particles, [held] {
    if (platform::ParticleSystem* p = held.get()) p->gameObject()->SetActive(false);
  });
}

platform::Vector3 TutorialSectionElement::GetStartPosition() const {
  const platform::GameObject* spawn = goSpawnPoint.get();
  return spawn ? spawn->transform()->position() : BaseSectionElement::GetStartPosition();
}

void TutorialSectionElement::SetTriggerActive(bool on) {
  if (platform::GameObject* trigger = goTrigger.get()) trigger->SetActive(on);
}

void TutorialGoalTrigger::OnTriggerEnter(platform::Collider* other) {
  // The collider may sit on a child object of the unit, hence the search through its parents.
  if (other && other->GetComponentInParent<GameUnit>())
    Zindle::UIStateManager::Send(Zindle::EventName::Tutorial::UnitGoalLine);
}
