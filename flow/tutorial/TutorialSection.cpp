#include "flow/tutorial/TutorialSection.h"

#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "platform/physics/Collider.h"
#include "platform/tasks/Timing.h"
#include "racers/unit/GameUnit.h"

void TutorialSectionElement::SetFence(bool on) {
  if (platform::GameObject* trigger = goTrigger.get()) trigger->SetActive(on);
  if (platform::GameObject* fence = goFence.get()) fence->SetActive(on);
}

void TutorialSectionElement::OnExit() {
  SetFence(false);
  platform::ParticleSystem* particles = particleFence.get();
  if (!particles) return;
  particles->gameObject()->SetActive(true);
  particles->Play();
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
  if (other && other->GetComponentInParent<GameUnit>())
    Zindle::UIStateManager::Send(Zindle::EventName::Tutorial::UnitGoalLine);
}
