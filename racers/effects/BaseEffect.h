#pragma once
// BaseEffect and its kinds: networked visual effects (skill flashes, status
// auras, hit sparks). The creating client plays, moves and ends an effect;
// the room service destroys it on every client once. Every other client
// follows its streamed pose and its "R5" and "R7" calls, which are taken only
// from the effect view's controller. An effect created with an owner unit's
// view id lies on the physics layer of that unit's side and draws a
// team-mate's effect half transparent.
#include <functional>
#include <string>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RemoteCall.h"
#include "platform/tasks/Timing.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"

class BaseEffect : public Zindle::ZindleBehaviour,
                   public platform::room::INetworkObservable,
                   public platform::room::INetworkInstantiateCallback {
 public:
  static constexpr float kJumpDistanceSquared = 100.0f;

  std::function<void()> endAction;
  float startTime = 0;
  float duration = 0;
  bool isLoop = false;
  bool isComplete = false;
  platform::Ref<platform::Rigidbody> rigidbody;
  platform::Vector3 syncPosition;
  platform::Quaternion syncRotation = platform::Quaternion::identity();
  platform::Ref<platform::Renderer> renderer;
  int shaderPropertyAlpha = 0;
  platform::MaterialPropertyBlock materialPropertyBlock;

  void OnSerializeView(platform::room::NetworkStream& stream, const platform::room::NetworkMessageInfo& info) override;
  void OnNetworkInstantiate(const platform::room::NetworkMessageInfo& info) override;
  virtual void Initialize() {}
  virtual void Play();
  virtual void End();
  virtual void OnRefreshTeamView(bool isMine, bool isTeam);

  BaseEffect* OnPlay() {
    Play();
    return this;
  }
  BaseEffect* SetDuration(float d) {
    duration = d;
    return this;
  }
  BaseEffect* SetComplete(std::function<void()> action) {
    endAction = std::move(action);
    return this;
  }
  BaseEffect* SetLocalPosition(const platform::Vector2& p);
  BaseEffect* SetLoop(bool loop) {
    isLoop = loop;
    return this;
  }

  // "R5" to every member: the current world position and rotation.
  void ForceSynchronize();
  void R5(const platform::Vector3& position, const platform::Quaternion& rotation,
          const platform::room::NetworkMessageInfo& info);

  platform::room::NetworkView* networkView() const;
  // Where the view is mine (or there is no view): this client runs the effect.
  bool IsMine() const;
  // Whether a pose from the controller has arrived or was set at creation.
  bool HasSyncPose() const { return hasSyncPose_; }

 protected:
  void OnCreate() override;
  void Update() override;
  // The sender controls this effect's view.
  bool FromController(const platform::room::NetworkMessageInfo& info, const char* call) const;
  // Runs `action` on this effect after `seconds` of the update segment, unless
  // the effect is gone by then.
  void WaitSecond(float seconds, std::function<void()> action);

 private:
  void ApplyOwnerLayer(int ownerViewId);
  bool hasSyncPose_ = false;
};
ZCLASS(BaseEffect, Zindle::ZindleBehaviour, FIELDS(duration, isLoop, rigidbody, renderer),
       RPCS(RPC("R5", &BaseEffect::R5)))

// Plays for `duration` seconds when that is above 0; otherwise until End.
class EffectNone : public BaseEffect {
 public:
  void Play() override;
};
ZCLASS(EffectNone, BaseEffect)

class EffectParticle : public BaseEffect {
 public:
  platform::Ref<platform::ParticleSystem> particle;
  platform::Ref<platform::ParticleSystem> teamParticle;
  float endDelay = 0;

  void Play() override;
  void OnRefreshTeamView(bool isMine, bool isTeam) override;

 protected:
  void Update() override;

 private:
  enum class EndPhase { None, Duration, Playing, Delay };
  EndPhase phase_ = EndPhase::None;
  float phaseTime_ = 0;
};
ZCLASS(EffectParticle, BaseEffect, FIELDS(particle, teamParticle, endDelay))

class EffectSprite : public BaseEffect {
 public:
  platform::Ref<platform::SpriteRenderer> spriteRenderer;

  void Play() override;
  EffectSprite* SetSprite(platform::Sprite* sprite);
};
ZCLASS(EffectSprite, BaseEffect, FIELDS(spriteRenderer))

class EffectTween : public BaseEffect {
 public:
  platform::Ref<platform::TweenAnimation> tweener;
  float endDelay = 0;

  void Initialize() override;
  void Play() override;
  void End() override;
};
ZCLASS(EffectTween, BaseEffect, FIELDS(tweener, endDelay))

class EffectAnimationText : public EffectTween {
 public:
  platform::Ref<platform::Text> text;
  float scale = 1;

  void Initialize() override;
  void Play() override;
  EffectAnimationText* SetText(const std::string& value);
  EffectAnimationText* SetColor(const platform::Color& color);
  EffectAnimationText* SetScale(float value) {
    scale = value;
    return this;
  }
};
ZCLASS(EffectAnimationText, EffectTween, FIELDS(text, scale))

class EffectAnimation : public BaseEffect {
 public:
  platform::Ref<platform::Animator> animator;
  std::string animationStartName;
  std::string animationEndName;

  void Initialize() override;
  void Play() override;
  void End() override;
  // The animator plays the named state (from the view's controller only).
  void R7(const std::string& name, const platform::room::NetworkMessageInfo& info);
  // The end animation's event: the base end follows.
  void OnEndAnimationComplete();

 protected:
  void Update() override;

 private:
  bool timed_ = false;
};
ZCLASS(EffectAnimation, BaseEffect, FIELDS(animator, animationStartName, animationEndName),
       RPCS(RPC("R7", &EffectAnimation::R7)))

class EffectSkeletal : public BaseEffect {};
ZCLASS(EffectSkeletal, BaseEffect)

// A scene component with empty creation and frame hooks.
class EffectAnimationDamage : public Zindle::ZindleBehaviour {};
ZCLASS(EffectAnimationDamage, Zindle::ZindleBehaviour)

// Effect template names kept for the game's content.
struct EffectName {
  static constexpr const char* EffectMove_Coin = "EffectMove_Coin";
  static constexpr const char* EffectMove_Trophy = "EffectMove_Trophy";
  static constexpr const char* EffectMove_Star = "EffectMove_Star";
  static constexpr const char* EffectMove_Mana = "EffectMove_Mana";
  static constexpr const char* EffectMove_Exp = "EffectMove_Exp";
  static constexpr const char* EffectMove_Crown = "EffectMove_Crown";
  static constexpr const char* EffectMove_PvPStar = "EffectMove_PvPStar";
  static constexpr const char* Effect_Damage = "Effect_Damage";
};
