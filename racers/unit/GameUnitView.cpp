/*
 * Connects a unit's model to a skin borrowed from a pool: SpawnView takes the skin named by the
 * model, later calls pass alpha, hits, anchors and indicator through to it, and ReleaseSkin gives
 * it back. OnEnter has to set the model before SpawnView can do anything. While no skin is held,
 * the forwarding calls do nothing or fall back to the view's own transform.
 */
#include "racers/unit/GameUnitView.h"

#include "gamedata/pools/PoolManager.h"
#include "platform/core/Log.h"
#include "racers/unit/GameUnitModel.h"

GameActorModel* GameUnitView::ActorModel() const { return model.get(); }

void GameUnitView::OnEnter(GameActorModel* m) {
  // A model of another type becomes null here, and SpawnView then leaves the view without a skin.
  model = dynamic_cast<GameUnitModel*>(m);
  OnSetDustEffect(false);
}

void GameUnitView::OnExit() { ReleaseSkin(); }

void GameUnitView::OnRelease() {
  // The skin outlives the unit in its pool: it must not call back into it.
  if (GameActorAnimationReceiver* r = animationReceiver.get()) r->RemoveReceiver();
}

void GameUnitView::ReleaseSkin() {
  // The receiver is cut off before the skin returns to the pool, so its next user's events cannot
  // reach this unit. Clearing both references makes a second call harmless, with no double
  // despawn.
  if (GameActorAnimationReceiver* r = animationReceiver.get()) r->RemoveReceiver();
  animationReceiver = nullptr;
  if (GameUnitSkin* skin = unitSkin.get()) {
    skin->OnExit();
    if (Zindle::Pool* pool = PoolManager::ActorViewPool()) pool->Despawn(skin);
  }
  unitSkin = nullptr;
}

void GameUnitView::SpawnView() {
  // The old skin goes back first, even when no new one can be spawned. This also drops the
  // animation receiver, so SetAnimationReceiver must be called again after each spawn.
  ReleaseSkin();
  GameUnitModel* m = model.get();
  if (!m) return;
  Zindle::Pool* pool = PoolManager::ActorViewPool();
  const std::string name = m->ViewPrefabName();
  GameUnitSkin* skin = pool ? pool->Spawn<GameUnitSkin>(name, transform()) : nullptr;
  if (!skin) {
    platform::Debug::LogError("GameUnitView: no skin \"" + name + "\" in the pool \"ActorViewPool\"");
    return;
  }
  unitSkin = skin;
  skin->OnEnter();
  // A pooled skin keeps its property block, and with it the alpha its last user set.
  SetAlpha(1);
  OnDiscernemt(m->IsTeam(), m->Radius());
  OnRefreshAnimation();
}

void GameUnitView::SetAnimationReceiver(IAnimationReceiver* receiver) {
  GameUnitSkin* skin = unitSkin.get();
  if (!skin) return;
  animationReceiver = skin->animationRiceiver.get();
  if (GameActorAnimationReceiver* r = animationReceiver.get()) r->SetReceiver(receiver);
}

void GameUnitView::OnDiscernemt(bool isTeam, float /*radius*/) {
  if (platform::Transform* root = offsetDiscernemt.get()) root->SetLocalScale(platform::Vector3(2.5f, 2.5f, 2.5f));
  if (platform::GameObject* mine = goMineDiscernemt.get()) mine->SetActive(isTeam);
  if (platform::GameObject* enemy = goEnemyDiscernemt.get()) enemy->SetActive(!isTeam);
}

void GameUnitView::OnRefreshAnimation() {
  GameUnitSkin* skin = unitSkin.get();
  GameUnitModel* m = model.get();
  if (!skin || !m) return;
  const std::string name = m->AnimationName();
  if (platform::Animator* animator = skin->animator.get()) {
    animator->StopPlayback();
    // Layer 0 from time 0: the clip starts over even if it is already playing. An empty name
    // starts nothing, and the dust below stops.
    if (!name.empty()) animator->Play(name, 0, 0);
  }
  OnSetDustEffect(name == "Walk");
}

void GameUnitView::OnSetDustEffect(bool play) {
  platform::ParticleSystem* dust = particleDustEffect.get();
  if (!dust) return;
  if (play) {
    dust->Play();
  } else {
    dust->Stop();
  }
}

void GameUnitView::OnSetDustGroundEffect(bool play) {
  platform::ParticleSystem* dust = particleDustGroundEffect.get();
  // Works as a trigger: true restarts the effect, while false leaves a running one to finish.
  if (!dust || !play) return;
  dust->Stop();
  dust->Play();
}

void GameUnitView::SetAlpha(float alpha) {
  if (GameUnitSkin* skin = unitSkin.get()) skin->SetAlpha(alpha);
}

void GameUnitView::SetHitEffect(float phase) {
  if (GameUnitSkin* skin = unitSkin.get()) skin->SetHitColor(phase);
}

platform::Transform* GameUnitView::GetOffset(Zindle::Table::UnitPointType type) const {
  GameUnitSkin* skin = unitSkin.get();
  return skin ? skin->GetOffset(type) : nullptr;
}

// There is always a position to return: the anchor's, else the offset group's, else the skin's,
// else the view's own. GetOffset returns null in those fallback cases.
platform::Vector3 GameUnitView::GetOffsetPosition(Zindle::Table::UnitPointType type) const {
  GameUnitSkin* skin = unitSkin.get();
  return skin ? skin->GetOffsetPosition(type) : transform()->position();
}

void GameUnitView::OnDrawIndicator(float value) {
  if (GameUnitSkin* skin = unitSkin.get()) skin->OnDrawIndicator(value);
}

void GameUnitView::OnHideIndicator() {
  if (GameUnitSkin* skin = unitSkin.get()) skin->OnHideIndicator();
}
