#pragma once
// GameUnit: the racer: a networked actor with a rigid body, a main state
// machine, an animation machine, stick movement and turning, the skill and
// booster buttons and the entry point of hits. Only the creating client (the
// owner; the master for room-owned AI racers) runs its machines; every other
// client keeps a copy that follows the stream and the remote calls "R1" to
// "R17". Calls only the runner sends are taken only from the view's
// controller; "R3" only from the controller of the attacker's view; "R15"
// only once the unit's owner has left; "R8" from any member. A text that does
// not read as its record changes nothing.
#include <memory>
#include <string>

#include "framework/states/ExploreFiniteStateMachine.h"
#include "framework/states/SingleFiniteStateMachine.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Vector2.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/room/NetworkView.h"
#include "racers/actor/AffectData.h"
#include "racers/actor/GameActor.h"
#include "racers/unit/GameUnitAnimationState.h"
#include "racers/unit/GameUnitSkin.h"
#include "racers/unit/GameUnitState.h"
#include "tables/TableEnums.h"

class GameUnitModel;
class GameUnitView;

enum class Result { Success = 0, Failure = 1 };

// A combat target.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual int viewID() const = 0;
  virtual void SendRPC(Zindle::EventMessage* msg) = 0;
  virtual Result OnAffect(platform::Transform* shooter, AffectData& affectData) = 0;
};

class GameUnit : public GameActor,
                 public IDamageable,
                 public IAnimationReceiver,
                 public platform::room::INetworkObservable,
                 public platform::room::INetworkViewCallback {
 public:
  using StateMachine = Zindle::SingleFiniteStateMachine<GameUnit>;
  using AnimationMachine = Zindle::ExploreFiniteStateMachine<GameUnit>;
  static constexpr float kGroundRayLift = 0.05f;
  static constexpr float kGroundRayLength = 0.4f;
  static constexpr float kJumpDistanceSquared = 100.0f;
  static constexpr int kCopyConstraints = 116;

  platform::Ref<platform::Rigidbody> rigidbody;
  platform::Ref<platform::Collider> collider;
  bool isGround = false;
  bool isForceGravity = true;
  std::unique_ptr<StateMachine> StateFSM;
  std::unique_ptr<AnimationMachine> AnimationFSM;

  // --- the actor's and the interfaces' slots -------------------------------
  GameActorModel* ActorModel() const override;
  GameActorView* ActorView() const override;
  int viewID() const override { return GameActor::viewID(); }
  bool IsPlayer() const override { return true; }
  void SendRPC(Zindle::EventMessage* msg) override { GameActor::SendRPC(msg); }
  using GameActor::SendRPC;
  Result OnAffect(platform::Transform* shooter, AffectData& affectData) override;
  void OnAnimationEvent(const std::string& parameter) override { Send(parameter); }
  void OnPreNetDestroy(platform::room::NetworkView* rootView) override;
  void OnSerializeView(platform::room::NetworkStream& stream, const platform::room::NetworkMessageInfo& info) override;

  virtual GameUnitView* UnitView() const { return nullptr; }
  virtual GameUnitModel* UnitModel() const { return nullptr; }
  virtual void AddUnit();
  virtual void RemoveUnit();
  virtual void StopMove();
  // Applies the status effects of a received hit; true when one was added.
  virtual bool OnAbnormal(const sAffect& affect);
  virtual void OnControl();
  virtual void OnControlEnd();
  virtual void OnBooster();
  virtual void OnInvincible();
  virtual void OnIndicator();
  virtual void RefreshPhysics();
  virtual void OnGroundEnter();
  virtual void InitStateFSM();
  virtual void InitCtrlFSM() {}
  virtual Zindle::StateType GetMappingState(const Zindle::StateType& type) const { return type; }
  // The local player's own racer or town avatar kind (the registry's GetMinePlayerUnit).
  virtual bool IsLocalPlayerKind() const { return false; }

  // --- lifecycle -----------------------------------------------------------
  void OnExit() override;
  void OnEnterFSM() override;
  void OnExitFSM() override;
  void ClearFSM() override;
  void UpdateFSM() override;
  void LateUpdateFSM() override;
  void FixedUpdateFSM() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

  // --- events --------------------------------------------------------------
  // The current main state first, then the actor's delivery.
  void Send(Zindle::EventMessage* msg, bool autoRemove) override;
  using GameActor::Send;
  void OnEvent(Zindle::EventMessage& msg) override;
  void OnDamage(float atk) override;
  void OnGameEndProcess(bool leaveAll);

  // --- input (the local player's unit) -------------------------------------
  void OnMove(const platform::Vector2& stick);
  void OnMoveEnd();
  bool IsMovable() const { return IsStateMovable() && IsAbnormalMovable(); }
  bool IsActionable() const { return IsMovable(); }
  bool IsStateMovable() const;
  bool IsAbnormalMovable() const;
  bool IsRotatable() const { return IsAbnormalRotatable(); }
  bool IsAbnormalRotatable() const;

  // --- physics -------------------------------------------------------------
  void OnMove(const platform::Vector3& direction);
  void SetVelocity(const platform::Vector3& velocity);
  void OnRotate(const platform::Vector3& direction);
  void SetForceGravity(bool force) { isForceGravity = force; }
  // The skin's anchor, or the unit's own position without a view.
  platform::Vector3 GetPosition(Zindle::Table::UnitPointType type) const;
  platform::Vector3 UIPosition() const { return GetPosition(Zindle::Table::UnitPointType::UI); }
  platform::Vector3 HeadPosition() const { return GetPosition(Zindle::Table::UnitPointType::Head); }
  platform::Vector3 ShotPosition() const { return GetPosition(Zindle::Table::UnitPointType::Shot); }
  platform::Vector3 CenterPosition() const { return GetPosition(Zindle::Table::UnitPointType::Center); }
  platform::Vector3 GroundPosition() const { return GetPosition(Zindle::Table::UnitPointType::Ground); }

  // --- main states (null without a machine or when refused) ----------------
  GameUnitState* SetState(const Zindle::StateType& type, Zindle::EventParamPtr param);
  GameUnitState* SetStateImmediately(const Zindle::StateType& type, Zindle::EventParamPtr param);
  GameUnitState* SetForceStateImmediately(const Zindle::StateType& type, Zindle::EventParamPtr param);
  template <class T>
  T* SetState(Zindle::EventParamPtr param = nullptr) {
    return dynamic_cast<T*>(SetState(Zindle::StateType::Of<T>(), std::move(param)));
  }
  template <class T>
  T* SetStateImmediately(Zindle::EventParamPtr param = nullptr) {
    return dynamic_cast<T*>(SetStateImmediately(Zindle::StateType::Of<T>(), std::move(param)));
  }
  template <class T>
  bool IsCurrentState() const {
    GameUnitState* current = GetCurrentState();
    return current && GetMappingState(Zindle::StateType::Of<T>()).IsExactTypeOf(current);
  }
  GameUnitState* GetCurrentState() const;
  GameUnitAnimationState* PlayCurrentAnimation();
  bool IsValidFSM() const { return StateFSM != nullptr; }
  bool IsPreserveNextState() const;

  // --- animation states ----------------------------------------------------
  GameUnitAnimationState* SetAnimation(const Zindle::StateType& type, Zindle::EventParamPtr param);
  GameUnitAnimationState* AddAnimation(const Zindle::StateType& type, Zindle::EventParamPtr param);
  GameUnitAnimationState* AddSingleAnimation(const Zindle::StateType& type, Zindle::EventParamPtr param);
  bool RollbackAnimation(const Zindle::StateType& type);
  template <class T>
  GameUnitAnimationState* PlayAnimation(Zindle::EventParamPtr param = nullptr) {
    if (GameUnitAnimationState* abnormal = PlayAbnormalAnimation()) return abnormal;
    return SetAnimation(Zindle::StateType::Of<T>(), std::move(param));
  }
  GameUnitAnimationState* PlayAbnormalAnimation();

  // --- hits and characters -------------------------------------------------
  void OnExit_Abnormal();
  void OnExit_Indicator();
  void OnEnter_Abnormal() {}
  void OnEnter_Indicator() {}
  bool IsSingle() const { return false; }
  void RefereshSynchronize() {}
  void OnTriggerStartLine();
  // The end wall of the unit's current segment was touched: a checkpoint.
  void OnTriggerDest();
  // "DestTrigger" and "StartLineTrigger" contacts.
  void OnTriggerEnter(platform::Collider* other) override;

  // --- remote calls (receivers) ---------------------------------------------
  bool OnRPC(Zindle::EventMessage& msg) override;
  void R1(int32_t layer, const platform::room::NetworkMessageInfo& info);
  void R2(float alpha, const platform::room::NetworkMessageInfo& info);
  void R3(const std::string& json, const platform::room::NetworkMessageInfo& info) override;
  void R4(const std::string& key, const platform::room::NetworkMessageInfo& info);
  void R5(const platform::Vector3& position, const platform::Quaternion& rotation,
          const platform::room::NetworkMessageInfo& info) override;
  void R6(float mass, const platform::room::NetworkMessageInfo& info);
  void R7(const std::string& animationName, const platform::room::NetworkMessageInfo& info);
  void R8(int32_t round, bool isWin, const platform::room::NetworkMessageInfo& info);
  void R9(int32_t round, int32_t targetIndex, const platform::room::NetworkMessageInfo& info);
  void R11(const std::string& json, const platform::room::NetworkMessageInfo& info);
  void R12(bool isInvincible, const platform::room::NetworkMessageInfo& info);
  void R14(int32_t layer, float alpha, const platform::room::NetworkMessageInfo& info);
  void R15(const platform::room::NetworkMessageInfo& info);
  void R16(const std::string& emojiKey, const platform::room::NetworkMessageInfo& info);
  void R17(float phase, const platform::room::NetworkMessageInfo& info);

  // Each physics step where the view is not mine: follow the streamed pose.
  void FixedUpdateSynchronize();
  // Whether the follow step has a pose to follow (a stream value or "R5" came).
  bool HasSyncPose() const { return hasSyncPose_; }

 protected:
  void OnCreate() override;
  void Start() override;
  void OnRelease() override;

  // The set-up and change of character every receiver runs; the kinds add
  // their own steps after these.
  virtual void OnSpawnUnit(const UserData::UnitData& received);
  virtual void OnChangeUnit(const std::string& key);
  // The steps "R11" and "R4" share: the record for key, the skin, the physics.
  void ApplyUnit(const std::string& key);

  // The sender controls this unit's view.
  bool FromController(const platform::room::NetworkMessageInfo& info, const char* call) const;
  void GroundCheck();

 private:
  bool registeredAsTarget_ = false;
  bool hasSyncPose_ = false;
};
ZCLASS(GameUnit, GameActor, FIELDS(rigidbody, collider),
       RPCS(RPC("R1", &GameUnit::R1), RPC("R2", &GameUnit::R2), RPC("R4", &GameUnit::R4), RPC("R6", &GameUnit::R6),
            RPC("R7", &GameUnit::R7), RPC("R8", &GameUnit::R8), RPC("R9", &GameUnit::R9), RPC("R11", &GameUnit::R11),
            RPC("R12", &GameUnit::R12), RPC("R14", &GameUnit::R14), RPC("R15", &GameUnit::R15),
            RPC("R16", &GameUnit::R16), RPC("R17", &GameUnit::R17)))
