#pragma once
// GameUnitView: a unit's visual side: it wears a skin spawned from
// "ActorViewPool" by the model's character (a new one at each change of
// character, the old one back to the pool), binds the skin's animation events
// to the unit, shows the side markers and the dust, and forwards colour,
// alpha, animation and anchor requests to the skin; without a skin they do
// nothing, and an anchor is the view's own position.
#include "platform/assets/ObjectReference.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "racers/actor/GameActor.h"
#include "racers/unit/GameUnitSkin.h"

class GameUnitModel;

class GameUnitView : public GameActorView {
 public:
  platform::Ref<GameUnitModel> model;
  platform::Ref<GameUnitSkin> unitSkin;
  platform::Ref<GameActorAnimationReceiver> animationReceiver;
  platform::Ref<platform::Transform> offsetDiscernemt;
  platform::Ref<platform::GameObject> goMineDiscernemt;
  platform::Ref<platform::GameObject> goEnemyDiscernemt;
  platform::Ref<platform::ParticleSystem> particleDustEffect;
  platform::Ref<platform::ParticleSystem> particleDustGroundEffect;

  GameActorModel* ActorModel() const override;
  void OnEnter(GameActorModel* model) override;
  // The skin back to the pool.
  void OnExit() override;
  virtual void OnRefresh() { OnRefreshAnimation(); }
  virtual void OnRefreshAnimation();
  virtual void OnDiscernemt(bool isTeam, float radius);

  void SpawnView();
  void SetAnimationReceiver(IAnimationReceiver* receiver);
  void OnSetDustEffect(bool play);
  void OnSetDustGroundEffect(bool play);
  void SetAlpha(float alpha);
  void SetHitEffect(float phase);
  platform::Transform* GetOffset(Zindle::Table::UnitPointType type) const;
  platform::Vector3 GetOffsetPosition(Zindle::Table::UnitPointType type) const;
  void OnDrawIndicator(float value);
  void OnHideIndicator();
  void OnDamage(float /*atk*/) {}

 protected:
  void OnRelease() override;

 private:
  void ReleaseSkin();
};
ZCLASS(GameUnitView, GameActorView,
       FIELDS(model, offsetDiscernemt, goMineDiscernemt, goEnemyDiscernemt, particleDustEffect,
              particleDustGroundEffect))
