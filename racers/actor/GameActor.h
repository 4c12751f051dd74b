#pragma once
// GameActor: a component bound to a network view: a machine of concurrent
// event states (made only on the client that runs the actor; absent, and
// every event operation a no-op, everywhere else), named events to itself and
// those states, and networked calls by short name to every room member (the
// sender's own copy runs at once). GameActorModel and GameActorView are the
// bases of its data and visual components.
// Remote calls are declared once in the classes' ZCLASS; the base sends "R3"
// (a hit's wire form as JSON) and "R5" (world position and rotation).
#include <memory>
#include <string>
#include <string_view>

#include "framework/events/EventMessage.h"
#include "framework/events/EventMessageManager.h"
#include "framework/events/EventParam.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "framework/states/MultiFiniteStateMachine.h"
#include "gamedata/game/UnitData.h"
#include "gamedata/stats/AbilityData.h"
#include "platform/core/Class.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RemoteCall.h"
#include "racers/actor/GameActorEventState.h"

class GameActorModel;
class GameActorView;

class GameActorModel : public Zindle::ZindleBehaviour {
 public:
  virtual UserData::ActorData* ActorData() const { return nullptr; }
  virtual AbilityData* Ability() const { return nullptr; }
  virtual UserData::StatusData* Status() const { return nullptr; }
  virtual int MyLayer() const { return 0; }
  virtual void OnEnter(std::shared_ptr<UserData::ActorData> /*data*/) {}
  virtual void OnExit() {}

  int ActorNum() const;
  int ActorIndex() const { return ActorNum() - 1; }
};
ZCLASS(GameActorModel, Zindle::ZindleBehaviour)

class GameActorView : public Zindle::ZindleBehaviour {
 public:
  virtual GameActorModel* ActorModel() const { return nullptr; }
  virtual void OnEnter(GameActorModel* /*model*/) {}
  virtual void OnExit() {}
};
ZCLASS(GameActorView, Zindle::ZindleBehaviour)

class GameActor : public Zindle::ZindleBehaviour {
 public:
  using EventMachine = Zindle::MultiFiniteStateMachine<GameActor>;
  using EventStatePtr = std::shared_ptr<GameActorEventState>;

  std::unique_ptr<EventMachine> EventFSM;

  virtual GameActorModel* ActorModel() const { return nullptr; }
  virtual GameActorView* ActorView() const { return nullptr; }
  virtual int viewID() const;
  virtual bool IsPlayer() const { return false; }
  // The creating client only: model, view, then the machines.
  virtual void OnEnter(std::shared_ptr<UserData::ActorData> data);
  virtual void OnExit();
  virtual void OnFixedUpdate() { FixedUpdateFSM(); }
  virtual void OnUpdate() { UpdateFSM(); }
  virtual void OnDamage(float /*atk*/) {}
  virtual void OnEvent(Zindle::EventMessage& /*msg*/) {}

  // The actor's own OnEvent, then each current event state from the last to
  // the first; the message goes back to its pool when autoRemove. Null is ignored.
  virtual void Send(Zindle::EventMessage* msg, bool autoRemove);
  void Send(std::string_view name);
  // One item: a ready tuple (or null) is the parameters as it is.
  template <class T1>
  void Send(std::string_view name, const T1& item) {
    Send(Zindle::EventMessageManager::CreateMessage(name, Zindle::WrapEventParam(item)), true);
  }
  template <class T1, class T2>
  void Send(std::string_view name, T1 a, T2 b) {
    Send(Zindle::EventMessageManager::CreateMessage(name, Zindle::CreateEventParam(std::move(a), std::move(b))), true);
  }
  template <class T1, class T2, class T3>
  void Send(std::string_view name, T1 a, T2 b, T3 c) {
    Send(Zindle::EventMessageManager::CreateMessage(name,
                                                    Zindle::CreateEventParam(std::move(a), std::move(b), std::move(c))),
         true);
  }

  // The remote call of the message's name and parameters (see OnRPC), then
  // the message back to its pool.
  virtual void SendRPC(Zindle::EventMessage* msg);
  void SendRPC(std::string_view name);
  template <class T1>
  void SendRPC(std::string_view name, const T1& item) {
    SendRPC(Zindle::EventMessageManager::CreateMessage(name, Zindle::WrapEventParam(item)));
  }
  template <class T1, class T2>
  void SendRPC(std::string_view name, T1 a, T2 b) {
    SendRPC(Zindle::EventMessageManager::CreateMessage(name, Zindle::CreateEventParam(std::move(a), std::move(b))));
  }
  // Turns a message into a remote call on the view; a name it does not know,
  // or parameters of another shape, send nothing. False when nothing was sent.
  virtual bool OnRPC(Zindle::EventMessage& msg);

  // Receivers of the base's calls.
  virtual void R3(const std::string& json, const platform::room::NetworkMessageInfo& info);
  virtual void R5(const platform::Vector3& position, const platform::Quaternion& rotation,
                  const platform::room::NetworkMessageInfo& info);

  virtual void OnEnterFSM();
  virtual void OnExitFSM();
  virtual void ClearFSM();
  virtual void UpdateFSM();
  virtual void LateUpdateFSM();
  virtual void FixedUpdateFSM();

  // --- event states (null or false while the machine is absent) -------------
  EventStatePtr AddEvent(const Zindle::StateType& type, Zindle::EventParamPtr param);
  template <class T>
  std::shared_ptr<T> AddEvent(Zindle::EventParamPtr param = nullptr) {
    return std::dynamic_pointer_cast<T>(AddEvent(Zindle::StateType::Of<T>(), std::move(param)));
  }
  // Re-arms a pending or current state of the type or a subclass, else adds one.
  EventStatePtr AddSingleEvent(const Zindle::StateType& type, Zindle::EventParamPtr param);
  template <class T>
  std::shared_ptr<T> AddSingleEvent(Zindle::EventParamPtr param = nullptr) {
    return std::dynamic_pointer_cast<T>(AddSingleEvent(Zindle::StateType::Of<T>(), std::move(param)));
  }
  // Re-arms that very state when it is current; returns it either way.
  GameActorEventState* AddSingleEvent(GameActorEventState* state, Zindle::EventParamPtr param);
  bool IsContainEvent(const Zindle::StateType& type) const;
  EventStatePtr GetCurrentEvent(const Zindle::StateType& type) const;
  template <class T>
  std::shared_ptr<T> GetCurrentEvent() const {
    return std::dynamic_pointer_cast<T>(GetCurrentEvent(Zindle::StateType::Of<T>()));
  }
  void RemoveEvent(GameActorEventState* state, bool isWarnning);
  void RemoveEvent(const Zindle::StateType& type, bool isWarnning);
  void RemoveEventImmediately(GameActorEventState* state);
  void RemoveEventImmediately(const Zindle::StateType& type);
  // Ends the clearable action states (OnForceRemove, then removal); other event states stay.
  void ClearEvent();

  // The object's first live view; looked up again only once the cached one is gone.
  platform::room::NetworkView* networkView() const;

 protected:
  void Update() override { OnUpdate(); }
  void FixedUpdate() override { OnFixedUpdate(); }

 private:
  mutable platform::Ref<platform::room::NetworkView> networkView_;
};
ZCLASS(GameActor, Zindle::ZindleBehaviour, RPCS(RPC("R3", &GameActor::R3), RPC("R5", &GameActor::R5)))
