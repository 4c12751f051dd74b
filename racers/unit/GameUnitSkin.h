#pragma once
// A unit's pooled character visual (GameUnitSkin, from "ActorViewPool"): its
// animator, its renderer whose property block carries "_Alpha" and
// "_FillPhase" (the material is never changed), its anchors
// (GameUnitOffsetGroup) and its animation-event receiver, which forwards the
// animator's events by name to whoever listens (IAnimationReceiver; the unit).
// An aim-indicator visual, when the skin holds one, is found through
// IUnitIndicatorView.
#include <string>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "tables/TableEnums.h"

class IAnimationReceiver {
 public:
  virtual ~IAnimationReceiver() = default;
  virtual void OnAnimationEvent(const std::string& parameter) = 0;
};

// The skin's aim-indicator visual (the aim-indicator kinds implement it).
class IUnitIndicatorView {
 public:
  virtual ~IUnitIndicatorView() = default;
  virtual void OnEnterIndicator(float value) = 0;
  virtual void OnExitIndicator() = 0;
};

class GameActorAnimationReceiver : public Zindle::ZindleBehaviour {
 public:
  void SetReceiver(IAnimationReceiver* r) { receiver = r; }
  void RemoveReceiver() { receiver = nullptr; }
  IAnimationReceiver* Receiver() const { return receiver; }
  // Called by the animator's events; dropped while no receiver is set.
  void OnAnimationEvent(const std::string& parameter);

 private:
  // The listener clears itself before it goes (GameUnitView::SpawnView, OnExit).
  IAnimationReceiver* receiver = nullptr;
};
ZCLASS(GameActorAnimationReceiver, Zindle::ZindleBehaviour, METHODS(OnAnimationEvent))

class GameUnitOffsetGroup : public Zindle::ZindleBehaviour {
 public:
  platform::Ref<platform::Transform> offsetUI;
  platform::Ref<platform::Transform> offsetHead;
  platform::Ref<platform::Transform> offsetShot;
  platform::Ref<platform::Transform> offsetCenter;
  platform::Ref<platform::Transform> offsetGround;

  // UI, Head, Shot, Center by type; any other type the ground anchor.
  platform::Transform* GetOffset(Zindle::Table::UnitPointType type) const;
  // The anchor's world position, or the group's own without that anchor.
  platform::Vector3 GetOffsetPosition(Zindle::Table::UnitPointType type) const;
};
ZCLASS(GameUnitOffsetGroup, Zindle::ZindleBehaviour,
       FIELDS(offsetUI, offsetHead, offsetShot, offsetCenter, offsetGround))

class GameUnitSkin : public Zindle::ZindleBehaviour {
 public:
  static constexpr int kHitColorFrames = 5;

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Renderer> renderer;
  platform::Ref<GameActorAnimationReceiver> animationRiceiver;
  platform::Ref<GameUnitOffsetGroup> offsetGroup;
  int shaderPropertyAlpha = 0;
  int shaderPropertyFillPhase = 0;
  platform::MaterialPropertyBlock materialPropertyBlock;

  void OnEnter() { OnHideIndicator(); }
  void OnExit() { OnHideIndicator(); }
  void SetAlpha(float alpha);
  // The hit flash: "_FillPhase" = phase now, 0 five frames later (each call its own reset).
  void SetHitColor(float phase);
  void OnDrawIndicator(float value);
  void OnHideIndicator();
  void OnActionEvent() {}
  platform::Transform* GetOffset(Zindle::Table::UnitPointType type) const;
  platform::Vector3 GetOffsetPosition(Zindle::Table::UnitPointType type) const;

  float Alpha() const { return materialPropertyBlock.GetFloat(shaderPropertyAlpha); }
  float FillPhase() const { return materialPropertyBlock.GetFloat(shaderPropertyFillPhase); }

 protected:
  void OnCreate() override;

 private:
  void SetFloat(int id, float value);
  IUnitIndicatorView* Indicator() const;
};
ZCLASS(GameUnitSkin, Zindle::ZindleBehaviour, FIELDS(animator, renderer, animationRiceiver, offsetGroup))
